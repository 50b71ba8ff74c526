#include "bioautomaticorcustomimportcolspage.h"
#include "bioreg.h"
#include "bioregrecord.h"
#include "bioterminology.h"
#include "bioterminologysettings.h"
#include "biotextfileimport.h"
#include "bioimportcols.h"
#include "bioimportcolumnquestions.h"
#include "cmnappdescriptor.h"
#include "cmncheckbox.h"
#include "cmnfilehiddensettings.h"
#include "cmnframework.h"
#include "cmnimportcsvformatpage.h"
#include "cmnimportcsvwizard.h"
#include "cmnlineedit.h"
#include "cmnprogress.h"
#include "cmninlineprogress.h"
#include "cmncombobox.h"
#include "cmnlabel.h"
#include "cmnpushbutton.h"
#include "cmnregfieldcontextmask.h"
#include "cmnregfieldssettings.h"
#include "cmntablewidget.h"
#include "testdialogrunnerscope.h"
#include "outcometesting.h"
#include "rendertesting.h"
#include "testmessageboxscope.h"
#include "testprogressdelayscope.h"
#include "usertexts.h"
#include "testsettingsscope.h"

#include <QAbstractButton>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// However long the build takes to read the file: the test function's own time
// limit still stops a reading that never ends.
void WaitForTheReading(const CBioAutomaticOrCustomImportColsPanel *panel)
{
    while (panel->IsReadingFile())
        QTest::qWait(10);
}

// A club's list of dogs from a spreadsheet saved on Windows: semicolons, cp1252.
const QByteArray kDogs("ID;Name;Sire;Dam;Owner\r\n1;Rex;;;Smith & Jones <UK>\r\n2;M\xFCller;1;;Brandt\r\n"
                       "3;Bella;1;2;\r\n");

// Cancels once the scanning has begun.
// Cancels once the given phase has begun; never with none.
class CCancellingProgress : public CCmnProgress
{
public:
    void NextPhase(const QString &text) override { m_Phases.append(text); }
    void SetMaximum(int) override {}
    void SetProgress(int) override {}
    bool WasCanceled() const override { return !m_CancelIn.isEmpty() && m_Phases.contains(m_CancelIn); }

    QString m_CancelIn;
    QStringList m_Phases;
};

struct CRun
{
    CCmnOutcome m_Result;
    QStringList m_Messages;
    bool m_CustomizeTicked = false;
    bool m_DialogShown = false;
};

// The wizard as the user goes through it: Next to the "Columns" page, the
// page's own change, then Finish; or Cancel on the first page.
CRun Run(CBioReg &reg, const QString &path, bool finish,
         const std::function<void(CCmnImportCSVWizard &, CBioAutomaticOrCustomImportColsPanel *)> &onColumns,
         CCmnProgress *progress = nullptr)
{
    CRun run;
    CTestDialogRunnerScope dialogs([&](QDialog &dialog) {
        auto &wizard = static_cast<CCmnImportCSVWizard &>(dialog);
        if (!finish)
            return int(QDialog::Rejected);
        wizard.next();
        wizard.next();
        auto *page = dynamic_cast<CBioAutomaticOrCustomImportColsPage *>(wizard.currentPage());
        if (!page)
            return int(QDialog::Rejected);
        run.m_CustomizeTicked = page->ChoicePanel()->CheckBox()->isChecked();
        if (onColumns)
            onColumns(wizard, page->ChoicePanel());
        wizard.button(QWizard::FinishButton)->click();
        return wizard.result();
    });
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot open the test file");
    CCmnRegFieldsSettings settings;
    run.m_Result = BioImportTextFile(reg, settings, progress, run.m_Messages, path, &file, CCmnRegFieldContextMask(),
                                     {}, nullptr);
    return run;
}

QStringList Names(const CBioReg &reg)
{
    QStringList names;
    QVector<int> ids = reg.GetRecordIds();
    std::sort(ids.begin(), ids.end());
    for (const int id : ids)
        names.append(reg.GetBioRecord(id)->m_Name);
    return names;
}

} // namespace

class TestBioTextFileImport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void importsAndRemembersTheCustomColumns();
    void hiddenWizardImportsWithTheRememberedColumns();
    void hiddenWizardReadsAsTheWholeFileShows_data();
    void hiddenWizardReadsAsTheWholeFileShows();
    void returningToTheFormatRebuildsTheColumns();
    void changedReadingIsReadOffThePage();
    void missingIdColumnsNameHowTheFileWasRead();
    void pagesShowTheirContentAtTheDefaultSize();
    void statementsLeaveTheTableItsRoom_data();
    void statementsLeaveTheTableItsRoom();
    void returnEndsALabelEditOnly();
    void cancelledImportRemembersNothing_data();
    void cancelledImportRemembersNothing();

private:
    // The bytes as a file of the name in the test's folder; its path.
    QString WriteFile(const QString &name, const QByteArray &bytes);
    QString WriteDogs();
    // Imports the file at `path` (stem.csv) with a parameter file beside it
    // (stem-orv.txt) that hides the wizard.
    CRun ImportWithoutTheWizard(CBioReg &reg, CCmnRegFieldsSettings &settings, const QString &path);

    CTestSettingsScope m_Settings;
    QTemporaryDir m_Folder;
};

void TestBioTextFileImport::initTestCase()
{
    CCmnAppDescriptor descriptor;
    descriptor.SetProductName(QStringLiteral("Orvanta"));
    descriptor.m_ShortName = QStringLiteral("ORV");
    descriptor.m_ShortNameLower = QStringLiteral("orv");
    CmnInitFramework(descriptor);
}

void TestBioTextFileImport::init()
{
    CmnCreateFileHiddenSettings();
    BioInitTermEditableTable();
    BioCreateTerminology();
}

void TestBioTextFileImport::cleanup()
{
    BioDestroyTerminology();
    CmnDestroyFileHiddenSettings();
}

QString TestBioTextFileImport::WriteFile(const QString &name, const QByteArray &bytes)
{
    const QString path = m_Folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(name));
    return path;
}

CRun TestBioTextFileImport::ImportWithoutTheWizard(CBioReg &reg, CCmnRegFieldsSettings &settings, const QString &path)
{
    CRun run;
    QFile parameters(path.chopped(4) + QStringLiteral("-orv.txt"));
    QFile text(path);
    if (!parameters.open(QIODevice::WriteOnly) || parameters.write("showwizard:0\n") < 0
        || !text.open(QIODevice::ReadOnly)) {
        run.m_Result = CCmnOutcome::FromError(QStringLiteral("cannot write the parameter file or read the data"));
        return run;
    }
    parameters.close();
    const CTestDialogRunnerScope dialogs([&run](QDialog &) {
        run.m_DialogShown = true;
        return int(QDialog::Rejected);
    });
    run.m_Result = BioImportTextFile(reg, settings, nullptr, run.m_Messages, path, &text, CCmnRegFieldContextMask(), {},
                                     nullptr);
    return run;
}

QString TestBioTextFileImport::WriteDogs()
{
    const QString path = WriteFile("dogs.csv", kDogs);
    // The user chose the encoding and the separator for this file before.
    CmnGetFileHiddenSettings()->SetValue(path, "textencoding", "Windows-1252,CRLF,1");
    CmnGetFileHiddenSettings()->SetValue(path, "csvformat", "\",0,;,#,1,1");
    return path;
}

void TestBioTextFileImport::importsAndRemembersTheCustomColumns()
{
    const QString path = WriteDogs();
    CBioReg reg{CCmnRegFieldsSettings()};
    const CRun first = Run(reg, path, true, [](CCmnImportCSVWizard &, CBioAutomaticOrCustomImportColsPanel *panel) {
        panel->CheckBox()->click();
        panel->Table()->item(2, 4)->setText("Breeder");
    });
    QCOMPARE(first.m_Result, CCmnOutcome());
    QVERIFY(!first.m_CustomizeTicked);
    QCOMPARE(Names(reg), (QStringList{"Rex", u"M\u00FCller"_qs, "Bella"}));
    QCOMPARE(reg.GetBioRecord(reg.GetRecordIds().at(2))->m_Sire, reg.GetRecordIds().at(0));
    const QString remembered = CmnGetFileHiddenSettings()->Value(path, "columns").toString();
    QVERIFY2(remembered.contains("Breeder"), qPrintable(remembered));

    CBioReg again{CCmnRegFieldsSettings()};
    const CRun second = Run(again, path, true, {});
    QCOMPARE(second.m_Result, CCmnOutcome());
    QVERIFY(second.m_CustomizeTicked);
    QCOMPARE(again.GetFieldsSettings().GetUserFields().m_Items.value(0).first, QStringLiteral("Breeder"));
}

void TestBioTextFileImport::hiddenWizardImportsWithTheRememberedColumns()
{
    const QString path = m_Folder.filePath("hidden.csv");
    QFile text(path);
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write(kDogs);
    text.close();
    CmnGetFileHiddenSettings()->SetValue(path, "textencoding", "Windows-1252,CRLF,1");
    CmnGetFileHiddenSettings()->SetValue(path, "csvformat", "\",0,;,#,1,1");
    CBioReg first{CCmnRegFieldsSettings()};
    QCOMPARE(Run(first, path, true,
                 [](CCmnImportCSVWizard &, CBioAutomaticOrCustomImportColsPanel *panel) {
                     panel->CheckBox()->click();
                     panel->Table()->item(2, 4)->setText("Breeder");
                 })
                 .m_Result,
             CCmnOutcome());

    // The parameter file beside the data asks for no wizard: no page is shown,
    // and the columns are the ones the user set up last time.
    CBioReg again{CCmnRegFieldsSettings()};
    CCmnRegFieldsSettings settings;
    const CRun hidden = ImportWithoutTheWizard(again, settings, path);
    QCOMPARE(hidden.m_Result, CCmnOutcome());
    QVERIFY(!hidden.m_DialogShown);
    QCOMPARE(Names(again), (QStringList{"Rex", u"M\u00FCller"_qs, "Bella"}));
    QCOMPARE(settings.GetUserFields().m_Items.value(0).first, QStringLiteral("Breeder"));
}

void TestBioTextFileImport::hiddenWizardReadsAsTheWholeFileShows_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("commas") << QByteArray("ID,Name,Sire,Dam\n1,Rex vom Berg,,\n2,Smith & Jones <UK> Bella,,\n"
                                          "3,Pup,1,2\n")
                            << QStringList{"Rex vom Berg", "Smith & Jones <UK> Bella", "Pup"};
    QTest::newRow("semicolons, Windows-1252") << kDogs << QStringList{"Rex", u"M\u00FCller"_qs, "Bella"};
    // The first lines alone would read two fields a comma apart.
    QTest::newRow("TABs, a decimal comma in every row and stray quotes")
        << QByteArray("Name\tSire\tDam\tID\tWeight\nOdin\t\t\tDE 04\t40,1\nUschi\t\t\tDE 05\t49,8\n"
                      "\"Lucky Hektor\tOdin (DE 04)\tUschi (DE 05)\tDE 08\t55,0\n")
        << QStringList{"Odin", "Uschi", "\"Lucky Hektor"};
    // Padded to each column's width, one blank where a value fills it: ";"
    // in every row parts no columns.
    QTest::newRow("columns aligned by single blanks")
        << QByteArray("id  name          sire dam note\n"
                      "101 Rex           -    -   a;b\n"
                      "102 Smith & Jones -    -   c;d\n"
                      "103 Pup           101  102 e;f\n")
        << QStringList{"Rex", "Smith & Jones", "Pup"};
}

// A parameter file that hides the wizard leaves the reading to the program:
// the file is read as the program worked it out, not as the pages' defaults.
void TestBioTextFileImport::hiddenWizardReadsAsTheWholeFileShows()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, names);
    CBioReg reg{CCmnRegFieldsSettings()};
    CCmnRegFieldsSettings settings;
    const CRun run = ImportWithoutTheWizard(reg, settings, WriteFile("scripted.csv", bytes));
    QCOMPARE(run.m_Result, CCmnOutcome());
    QVERIFY(!run.m_DialogShown);
    QCOMPARE(Names(reg), names);
    QCOMPARE(run.m_Messages.filter(QStringLiteral("The second reading of the file finds")), QStringList());
}

void TestBioTextFileImport::returningToTheFormatRebuildsTheColumns()
{
    const QString path = WriteFile("semicolons.csv", kDogs);
    CBioReg reg{CCmnRegFieldsSettings()};
    QList<int> columns;
    const CRun run = Run(reg, path, true,
                         [&](CCmnImportCSVWizard &wizard, CBioAutomaticOrCustomImportColsPanel *panel) {
                             // The user tries the comma, then goes back to the deduced semicolon.
                             columns << panel->Table()->columnCount();
                             CCmnImportCSVFormatPanel *format = wizard.FormatPage()->ChoicePanel();
                             wizard.back();
                             format->CheckBox()->click();
                             format->SeparatorEdit()->setText(",");
                             wizard.next();
                             columns << panel->Table()->columnCount();
                             wizard.back();
                             format->CheckBox()->click();
                             wizard.next();
                             columns << panel->Table()->columnCount();
                         });
    QCOMPARE(run.m_Result, CCmnOutcome());
    QCOMPARE(columns, (QList<int>{5, 1, 5}));
    QCOMPARE(Names(reg), (QStringList{"Rex", u"M\u00FCller"_qs, "Bella"}));
}

void TestBioTextFileImport::changedReadingIsReadOffThePage()
{
    // Every animal of the file after the first bytes, where the columns are decided.
    QByteArray herd("Name;Sex;Sire;Dam\n");
    for (int i = 1; i <= 20000; ++i)
        herd += "Dog " + QByteArray::number(i) + ";M;;\n";
    const QString path = WriteFile("many.csv", herd);
    // No wait on the page: the reading is the page's at once.
    const CTestProgressDelayScope progressAtOnce(0);
    CBioReg reg{CCmnRegFieldsSettings()};
    QList<bool> readingShown;
    QList<bool> finishOffered;
    QList<int> columns;
    const CRun run = Run(
        reg, path, true, [&](CCmnImportCSVWizard &wizard, CBioAutomaticOrCustomImportColsPanel *panel) {
            // Read before the wizard as the pages take it: nothing to read again.
            readingShown << panel->IsReadingFile();
            // The user tries the comma: the whole file is read again, on the page.
            CCmnImportCSVFormatPanel *format = wizard.FormatPage()->ChoicePanel();
            wizard.back();
            format->CheckBox()->click();
            format->SeparatorEdit()->setText(",");
            wizard.next();
            readingShown << (panel->IsReadingFile() && panel->InlineProgress()->isVisibleTo(panel->Table()->window()));
            OrvKeepForReview(wizard.grab().toImage(), QStringLiteral("columns-page-reading.png"));
            finishOffered << wizard.button(QWizard::FinishButton)->isEnabled();
            WaitForTheReading(panel);
            finishOffered << wizard.button(QWizard::FinishButton)->isEnabled();
            columns << panel->Table()->columnCount();
            // Back to the semicolon, whose reading is at hand.
            wizard.back();
            format->CheckBox()->click();
            wizard.next();
            WaitForTheReading(panel);
            columns << panel->Table()->columnCount();
        });
    QCOMPARE(readingShown, (QList<bool>{false, true}));
    QCOMPARE(finishOffered, (QList<bool>{false, true}));
    QCOMPARE(columns, (QList<int>{1, 4}));
    QCOMPARE(run.m_Result, CCmnOutcome());
    QCOMPARE(reg.GetRecordCount(), 20000);
}

void TestBioTextFileImport::missingIdColumnsNameHowTheFileWasRead()
{
    // The breeder gives the comma where the file parts its cells by the broken
    // bar: every line is one column.
    const QString path =
        WriteFile("pipes.txt", QStringLiteral("ID\u00A6Name\u00A6Sire\u00A6Dam\n1\u00A6Rex\u00A6\u00A6\n"
                                              "2\u00A6Smith & Jones <UK>\u00A61\u00A6\n")
                                   .toUtf8());
    CBioReg reg{CCmnRegFieldsSettings()};
    CTestMessageBoxScope boxes;
    bool stayed = false;
    const CRun run = Run(reg, path, true, [&](CCmnImportCSVWizard &wizard, CBioAutomaticOrCustomImportColsPanel *) {
        const int columnsPage = wizard.currentId();
        wizard.back();
        wizard.FormatPage()->ChoicePanel()->CheckBox()->click();
        wizard.FormatPage()->ChoicePanel()->SeparatorEdit()->setText(QStringLiteral(","));
        wizard.next();
        wizard.button(QWizard::FinishButton)->click();
        stayed = wizard.result() == 0 && wizard.currentId() == columnsPage;
        // As the message says: back to the format, where the user gives the separator.
        wizard.back();
        wizard.FormatPage()->ChoicePanel()->SeparatorEdit()->setText(QStringLiteral("\u00A6"));
        wizard.next();
    });
    QVERIFY(stayed);
    QCOMPARE(boxes.Texts().size(), 1);
    QCOMPARE(OrvShownRichText(boxes.Texts().constFirst()),
             QStringLiteral("The file was read as one column, whose texts hold what may be its separator.\n"
                            "The file was read as columns separated by the comma (,), in the UTF-8 encoding. Go Back "
                            "to the \"Column Formatting\" page to change the separator, or to the \"Character "
                            "Encoding\" page to change the encoding."));
    QCOMPARE(run.m_Result, CCmnOutcome());
    QCOMPARE(Names(reg), (QStringList{"Rex", "Smith & Jones <UK>"}));
}

void TestBioTextFileImport::pagesShowTheirContentAtTheDefaultSize()
{
    QByteArray kennel("ID;Name;Sire;Dam;Sex;Born;Owner\r\n"
                      "1;Bella vom Hause der Langen Wiesen und der Alten M\xFChle am Schwarzwaldrand, Zuchts;;;F;"
                      "3/4/2015;Smith & Jones <UK>\r\n");
    for (int i = 2; i <= 14; ++i)
        kennel += QByteArray::number(i) + ";Dog " + QByteArray::number(i) + ";;1;M;1/2/2019;Smith & Jones <UK>\r\n";
    const QString path = WriteFile("kennel.csv", kennel);
    CBioReg reg{CCmnRegFieldsSettings()};
    QList<QSize> sizes;
    const CRun run = Run(
        reg, path, true, [&](CCmnImportCSVWizard &wizard, CBioAutomaticOrCustomImportColsPanel *panel) {
            // The wizard as it first opens, then each page as the user steps through.
            wizard.show();
            wizard.restart();
            for (int page = 1; page <= 3; ++page) {
                QVERIFY(
                    OrvKeepForReview(wizard.grab().toImage(), QStringLiteral("import-wizard-page%1.png").arg(page)));
                sizes << wizard.size();
                if (page < 3)
                    wizard.next();
            }
            CCmnTableWidget *table = panel->Table();
            // The preview under the three rows of the mapping shows some of the file.
            const int previewTop = table->rowViewportPosition(CBioAutomaticOrCustomImportColsPanel::PreviewRow);
            QVERIFY2(
                previewTop >= 0 && previewTop + 3 * table->rowHeight(0) <= table->viewport()->height(),
                qPrintable(QStringLiteral("preview at %1 of %2").arg(previewTop).arg(table->viewport()->height())));
            // Each column's field shows its whole name.
            for (int column = 0; column < table->columnCount(); ++column) {
                const QWidget *field = table->indexWidget(table->model()->index(0, column));
                QVERIFY(field);
                QVERIFY2(field->width() >= field->sizeHint().width(),
                         qPrintable(QStringLiteral("column %1: %2 of %3 pixels")
                                        .arg(column)
                                        .arg(field->width())
                                        .arg(field->sizeHint().width())));
            }
        });
    QCOMPARE(run.m_Result, CCmnOutcome());
    QCOMPARE(reg.GetRecordCount(), 14);
}

void TestBioTextFileImport::statementsLeaveTheTableItsRoom_data()
{
    QTest::addColumn<int>("dateColumns"); // each with a date no format reads: a statement each
    // Doubts said once the page shows, as a file read again brings them.
    QTest::addColumn<int>("laterDoubts");
    QTest::addColumn<int>("statements");
    QTest::newRow("two statements") << 1 << 0 << 2;
    QTest::newRow("three statements") << 2 << 0 << 3;
    QTest::newRow("five statements, two once the page shows") << 2 << 2 << 5;
}

// The page's statements, long and naming the file's headings as written, take
// the room they need at the wizard's default size, or scroll: the table keeps
// its rows of the mapping and some of the file under them, and nothing lies
// over another control or the wizard's buttons.
void TestBioTextFileImport::statementsLeaveTheTableItsRoom()
{
    QFETCH(int, dateColumns);
    QFETCH(int, laterDoubts);
    QFETCH(int, statements);
    // Two columns the parents name alike ask which is the key.
    QByteArray heading = "Smith & Jones <UK>;Kennel number of the Smith & Jones <UK> breeding register, as the club "
                         "writes;Sire;Dam";
    QList<QByteArray> rows{"1;2;;", "2;1;;", "3;4;1;2", "4;3;1;2", "5;6;1;2"};
    for (int column = 1; column <= dateColumns; ++column) {
        heading += column == 1 ? ";Born" : ";Died";
        for (qsizetype row = 0; row < rows.size(); ++row)
            rows[row] += row == 0 ? ";23/4/2015" : row == 1 ? ";x" : ";23/4/2019";
    }
    const QString path = WriteFile("kennel.csv", heading + '\n' + rows.join('\n') + '\n');
    CBioReg reg{CCmnRegFieldsSettings()};
    const CRun run = Run(reg, path, true, [&](CCmnImportCSVWizard &wizard, CBioAutomaticOrCustomImportColsPanel *panel) {
        // The wizard as it first opens, and the user's Next to the page.
        wizard.show();
        wizard.restart();
        wizard.next();
        wizard.next();
        WaitForTheReading(panel);
        CBioImportColumnQuestions *questions = panel->Questions();
        if (laterDoubts > 0) {
            CBioImportDeductionFacts facts = panel->DeductionFacts();
            // Each of its own field, shown in the column the doubt names.
            const qint32 fields[] = {BioImportFieldId, BioImportFieldName, BioImportFieldSex};
            for (int doubt = 1; doubt <= laterDoubts; ++doubt)
                facts.m_Unproven.append(CBioImportUnprovenDecision::Of(
                    fields[doubt], doubt,
                    QStringLiteral("Kennel name %1 of the Smith & Jones <UK> breeding register, as the club writes it")
                        .arg(doubt),
                    QStringLiteral("by its place, as no heading tells the names from the kennels")));
            const auto heading = [panel](qsizetype column) { return panel->FileHeaders().value(column); };
            questions->ShowTies(facts, heading, [&fields](qint32 field) -> qsizetype {
                return std::find(std::begin(fields), std::end(fields), field) - std::begin(fields);
            });
        }
        qsizetype shown = 0;
        for (const CCmnLabel *label :
             {questions->UnshownColumnsLabel(), questions->TieQuestionLabel(), questions->DateWarningLabel()})
            shown += label->isHidden() ? 0 : label->text().split(u'\n').size();
        QCOMPARE(shown, statements);
        // Past any delay the toolkit takes to lay the window out.
        QTest::qWait(50);
        QVERIFY(OrvKeepForReview(wizard.grab().toImage(),
                                 QStringLiteral("import-columns-%1-statements.png").arg(statements)));
        const auto place = [&wizard](const QWidget *widget) {
            return QRect(widget->mapTo(&wizard, QPoint(0, 0)), widget->size());
        };
        CCmnTableWidget *table = panel->Table();
        const int previewTop = table->rowViewportPosition(CBioAutomaticOrCustomImportColsPanel::PreviewRow);
        QVERIFY2(previewTop >= 0 && previewTop + 3 * table->rowHeight(0) <= table->viewport()->height(),
                 qPrintable(QStringLiteral("preview at %1 of %2").arg(previewTop).arg(table->viewport()->height())));
        // From the top down, each below the one before.
        const QList<const QWidget *> order{table, panel->ColumnButton(CBioAutomaticOrCustomImportColsPanel::AddColumn),
                                           questions, panel->DateFormatComboBox(),
                                           wizard.button(QWizard::FinishButton)};
        for (qsizetype i = 1; i < order.size(); ++i)
            QVERIFY2(place(order.at(i - 1)).bottom() < place(order.at(i)).top(),
                     qPrintable(QStringLiteral("%1 reaches %2, %3 begins at %4")
                                    .arg(order.at(i - 1)->metaObject()->className())
                                    .arg(place(order.at(i - 1)).bottom())
                                    .arg(order.at(i)->metaObject()->className())
                                    .arg(place(order.at(i)).top())));
        // The first statements read without scrolling.
        QVERIFY2(questions->height() >= 2 * questions->fontMetrics().lineSpacing(),
                 qPrintable(QStringLiteral("%1 pixels").arg(questions->height())));
    });
    QCOMPARE(run.m_Result, CCmnOutcome());
}

void TestBioTextFileImport::returnEndsALabelEditOnly()
{
    const QString path = WriteFile("labels.csv", "ID,Name,Sire,Dam,Owner\n1,Rex,,,Smith & Jones <UK>\n");
    CBioReg reg{CCmnRegFieldsSettings()};
    bool stayed = false;
    const CRun run = Run(reg, path, true,
                         [&](CCmnImportCSVWizard &wizard, CBioAutomaticOrCustomImportColsPanel *panel) {
                             wizard.show();
                             panel->CheckBox()->click();
                             QTableWidgetItem *label = panel->Table()->item(2, 4);
                             panel->Table()->editItem(label);
                             auto *edit = panel->Table()->findChild<CCmnLineEdit *>();
                             QVERIFY(edit);
                             edit->setText("Breeder");
                             QTest::keyClick(edit, Qt::Key_Return);
                             QTRY_COMPARE(label->text(), QStringLiteral("Breeder"));
                             stayed = wizard.isVisible() && wizard.result() == 0;
                         });
    QVERIFY(stayed);
    QCOMPARE(run.m_Result, CCmnOutcome());
    QCOMPARE(reg.GetFieldsSettings().GetUserFields().m_Items.value(0).first, QStringLiteral("Breeder"));
}

void TestBioTextFileImport::cancelledImportRemembersNothing_data()
{
    QTest::addColumn<QString>("cancelIn");
    QTest::addColumn<bool>("finishWizard");
    QTest::addColumn<CCmnOutcome>("result");
    QTest::addColumn<QStringList>("phases");
    const QString reading = QStringLiteral("Reading the whole file...");
    // A Cancel of the work and a closed wizard alike end cancelled, with nothing to tell.
    const CCmnOutcome cancelled = CCmnOutcome::Cancelled();
    QTest::newRow("reading the file cancelled") << reading << true << cancelled << QStringList{reading};
    QTest::newRow("wizard cancelled") << QString() << false << CCmnOutcome::Cancelled() << QStringList{reading};
    QTest::newRow("scanning cancelled") << "Reading rows" << true << cancelled << QStringList{reading, "Reading rows"};
}

void TestBioTextFileImport::cancelledImportRemembersNothing()
{
    QFETCH(QString, cancelIn);
    QFETCH(bool, finishWizard);
    QFETCH(CCmnOutcome, result);
    QFETCH(QStringList, phases);
    QByteArray herd("ID,Name,Sire,Dam\n");
    for (int id = 1; id <= 1200; ++id)
        herd += QByteArray::number(id) + ",Rex,,\n";
    const QString path = WriteFile("herd.csv", herd);
    CBioReg reg{CCmnRegFieldsSettings()};
    CCancellingProgress progress;
    progress.m_CancelIn = cancelIn;
    const CRun run = Run(
        reg, path, finishWizard,
        [](CCmnImportCSVWizard &, CBioAutomaticOrCustomImportColsPanel *panel) { panel->CheckBox()->click(); },
        &progress);
    QCOMPARE(run.m_Result, result);
    for (const char *key : {"columns", "textencoding", "csvformat"})
        QVERIFY2(!CmnGetFileHiddenSettings()->Value(path, key).isValid(), key);
    QCOMPARE(progress.m_Phases, phases);
}

QTEST_MAIN(TestBioTextFileImport)
#include "tst_biotextfileimport.moc"
