#include "bioboxkindcatalogue.h"
#include "bioreg.h"
#include "bioregpedigree.h"
#include "bioregrecord.h"
#include "bioregthemedforminterface.h"
#include "cmnappdescriptor.h"
#include "cmnform.h"
#include "cmnformbox.h"
#include "cmnframework.h"
#include "cmnprintpreviewdialogex.h"
#include "cmnregfieldssettings.h"
#include "cmnregvaluekind.h"
#include "cmnscenewidget.h"
#include "cmnthemedformscreen.h"
#include "document.h"
#include "documentsettings.h"
#include "documentwidget.h"
#include "mainwindow.h"
#include "mainwindowtesting.h"
#include "programstartup.h"
#include "rendertesting.h"
#include "testdialogrunnerscope.h"
#include "testfilechooserscope.h"
#include "testmessageboxscope.h"
#include "testpdftools.h"
#include "testsettingsscope.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>

#include <memory>

namespace {

const QString kTag = QStringLiteral("DE 0829572776");
const QString kFieldValue = QStringLiteral("Sunny Elsa");
const QString kSmithAndJones = QStringLiteral("Smith & Jones <UK>");
const QString kLongKennelName =
    u"Bella vom Hause der Langen Wiesen und der Alten M\u00FChle am Schwarzwaldrand, Zuchts"_qs;

// Adds a text field of the label to the window's document as File Settings does,
// shown where the import shows a column's field: in the title boxes and the trial
// mating's parent details; its id.
int AddUserField(CMainWindow &window, const QString &label)
{
    CDocumentSettings edited;
    window.DocumentWidget()->GetSettings(edited);
    CCmnRegFieldsSettings &settings = edited.m_FieldsSettings;
    CCmnRegUserFieldSet fields = settings.GetUserFields();
    CCmnRegUserField field = fields.m_DefaultValue;
    field.m_Id = settings.GetMaxUserFieldId() + 1;
    for (int word = 0; word < 2; ++word)
        field.m_Mask.SetWord(word, BioDefaultFieldContextMask(3).Word(word) | BioDefaultFieldContextMask(0).Word(word));
    if (fields.AddField(label, field) < 0)
        return 0;
    settings.SetUserFields(fields);
    window.DocumentWidget()->SetSettings(&window, edited);
    return field.m_Id;
}

// The text a box shows, its paragraphs on lines.
QString PlainText(const CCmnFormBox &box)
{
    return QTextDocumentFragment::fromHtml(box.Text()).toPlainText();
}

} // namespace

// A chart prints each field's own label and value, whatever its label shares
// with a built-in field's in any letter case.
class TestMainWindowChartFields : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void chartPrintsTheFieldsOwnValue_data();
    void chartPrintsTheFieldsOwnValue();

private:
    std::unique_ptr<CTestSettingsScope> m_Settings;
    std::unique_ptr<QTemporaryDir> m_Folder;
};

void TestMainWindowChartFields::initTestCase()
{
    CCmnAppDescriptor descriptor;
    FillAppDescriptor(descriptor);
    CmnInitFramework(descriptor);
}

void TestMainWindowChartFields::init()
{
    m_Settings = std::make_unique<CTestSettingsScope>();
    CreateProgramSettings();
    m_Folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_Folder->isValid());
}

void TestMainWindowChartFields::cleanup()
{
    m_Folder.reset();
    DestroyProgramSettings();
    m_Settings.reset();
}

void TestMainWindowChartFields::chartPrintsTheFieldsOwnValue_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("pdf");
    // Built-in labels in several letter cases, and labels no list knows.
    QTest::newRow("NAME") << "NAME" << true;
    QTest::newRow("Name") << "Name" << false;
    QTest::newRow("name") << "name" << false;
    QTest::newRow("SIRE") << "SIRE" << false;
    QTest::newRow("Sex") << "Sex" << false;
    QTest::newRow("made up") << "Vorkelind" << false;
    QTest::newRow("made up, Cyrillic") << u"\u0416\u0443\u0432\u0435\u043B\u043A"_qs << false;
    QTest::newRow("marks") << kSmithAndJones << true;
}

void TestMainWindowChartFields::chartPrintsTheFieldsOwnValue()
{
    QFETCH(QString, label);
    QFETCH(bool, pdf);
    // The file made and saved in one window, opened in another as the breeder
    // comes back to it.
    const QString saved = m_Folder->filePath(QStringLiteral("herd.orv"));
    {
        CMainWindow making;
        QVERIFY(OrvNewDocument(making));
        const int field = AddUserField(making, label);
        CBioReg &reg = *making.Document()->GetRegister();
        QVERIFY(field > 0);
        const int sire = OrvStoreAnimal(reg, kSmithAndJones, 1);
        const int dam = OrvStoreAnimal(reg, kLongKennelName, 2);
        CBioRegRecord cow(kTag, &reg);
        cow.m_Sex = 2;
        cow.m_Sire = sire;
        cow.m_Dam = dam;
        cow.SetValue(field, CmnRegValueText, kFieldValue);
        reg.StoreNewRecord(cow);
        QVERIFY(making.SaveDocument(saved, 0));
    }
    CMainWindow window;
    QVERIFY(window.OpenDocument(saved, CCmnMainWindowEx::OpenWithoutAsking));
    const CBioReg &opened = *window.Document()->GetRegister();
    int subject = 0;
    for (const int id : opened.GetRecordIds()) {
        if (opened.GetBioRecord(id)->m_Name == kTag)
            subject = id;
    }
    QVERIFY(subject > 0);

    CBioRegThemedFormInterface &forms = *window.DocumentWidget()->FormController();
    forms.Host().SetPedigreeSubject(subject);
    window.show();
    window.resize(1366, 768);
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // On screen: the title names the cow by her built-in name, and the list of
    // her fields gives the field's label with its own value.
    const QSharedPointer<CBioRegPedigree> &pedigree = forms.Kinds().Pedigree();
    QVERIFY(pedigree);
    QString shown;
    for (const QSharedPointer<CCmnFormBox> &box : pedigree->Boxes())
        shown += PlainText(*box) + u'\n';
    QVERIFY2(shown.contains(label + QStringLiteral(": ") + kFieldValue), qPrintable(shown));
    QVERIFY2(shown.contains(kTag), qPrintable(shown));
    QVERIFY2(!shown.contains(label + QStringLiteral(": ") + kTag), qPrintable(shown));
    QVERIFY(OrvKeepForReview(window.grab().toImage(),
                             QStringLiteral("chart-field-%1.png").arg(QString::number(qHash(label), 16))));

    // On paper, through the chart's PDF button and through Print Preview.
    if (!pdf)
        return;
    if (!OrvPdfToolsInstalled())
        QSKIP("poppler's tools are not installed");
    const QString path = m_Folder->filePath(QStringLiteral("chart.pdf"));
    CTestFileChooserScope chooser(path);
    CTestMessageBoxScope boxes;
    boxes.Answer(QMessageBox::Ok);
    boxes.Answer(QMessageBox::No);
    forms.Screen().SceneWidget()->ActionButton(CCmnSceneWidget::PdfButton)->click();
    const QString printed = OrvPdfText(path).simplified();
    QVERIFY2(printed.contains(label + QStringLiteral(": ") + kFieldValue), qPrintable(printed));
    QVERIFY2(!printed.contains(label + QStringLiteral(": ") + kTag), qPrintable(printed));
    QVERIFY(!OrvRenderPdfPage(path, 80, OrvReviewFilePath(QStringLiteral("chart-field-pdf.png"))).isNull());

    // In Print Preview: the pages the preview shows, printed to a file from it.
    const QString previewPath = m_Folder->filePath(QStringLiteral("preview.pdf"));
    {
        const CTestDialogRunnerScope runner([&previewPath](QDialog &dialog) {
            auto *preview = qobject_cast<CCmnPrintPreviewDialogEx *>(&dialog);
            if (!preview)
                return int(QDialog::Rejected);
            preview->resize(1000, 800);
            preview->show();
            if (!QTest::qWaitForWindowExposed(preview))
                return int(QDialog::Rejected);
            QTest::qWait(200); // the preview lays its pages out after it is shown
            OrvKeepForReview(preview->grab().toImage(), QStringLiteral("chart-field-preview.png"));
            QPrinter *printer = preview->Printer();
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(previewPath);
            emit preview->paintRequested(printer);
            return int(QDialog::Rejected);
        });
        forms.Screen().SceneWidget()->ActionButton(CCmnSceneWidget::PreviewButton)->click();
        QCOMPARE(runner.Titles().size(), 1);
    }
    const QString previewed = OrvPdfText(previewPath).simplified();
    QVERIFY2(previewed.contains(label + QStringLiteral(": ") + kFieldValue), qPrintable(previewed));
    QVERIFY2(!previewed.contains(label + QStringLiteral(": ") + kTag), qPrintable(previewed));
}

QTEST_MAIN(TestMainWindowChartFields)
#include "tst_mainwindowchartfields.moc"
