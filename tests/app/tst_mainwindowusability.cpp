/*
 * Each test builds its own CMainWindow on the fixture's folder, fills a register through
 * OrvStoreAnimal and then works the window as a user would. Scope objects stand in for the user
 * where the window would wait: CTestDialogRunnerScope hands every modal dialog to a lambda and
 * keeps its title, CTestMessageBoxScope answers message boxes and keeps their texts, and
 * CTestFileChooserScope answers file choosers and keeps the folder each request started in. QtTest
 * calls initTestCase once, then init and cleanup around every test function. main runs the whole
 * class through OrvExecOnScreen on a 1366 x 768 screen.
 */
#include "bioreg.h"
#include "bioregrecordgeneraltab.h"
#include "bioregrecordselectdialog.h"
#include "bioregrecordtabdialog.h"
#include "cmncheckbox.h"
#include "cmncombobox.h"
#include "cmnregindexlistmodel.h"
#include "cmnwhatsthistexts.h"
#include "cmnscenewidget.h"
#include "cmnlineedit.h"
#include "cmnlistview.h"
#include "document.h"
#include "bioregthemedforminterface.h"
#include "cmnregindexlistpanel.h"
#include "documentwidget.h"
#include "mainwindow.h"
#include "mainwindowdocumentfixture.h"
#include "mainwindowtesting.h"
#include "rendertesting.h"
#include "testdialogrunnerscope.h"
#include "testfilechooserscope.h"
#include "testmessageboxscope.h"
#include "testscreen.h"
#include "sizehintcountingstyle.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

// The window on a 1366 x 768 laptop, as a breeder works it with the mouse and the
// keyboard: the record windows a chart and its list open, What's This on every
// control, the find boxes, the dialogs on the screen, the folders the file choosers
// start in, and lists of a large register.
class TestMainWindowUsability : public QObject, private CMainWindowDocumentFixture
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void largeRegisterListsAreNotMeasuredRowByRow();
    void selectSireLeavesOutTheAnimalItself();
    void newAnimalWindowTabsThroughEveryField();
    void enterOnTheListOpensTheAnimal();
    void whatsThisAnswersForEveryControl();
    void findBoxStartsEmptyForAnotherFile();
    void dialogsOpenOnTheScreen();
    void fileDialogsStartInTheLastFolderOfTheirKind();
    void noCommandReadsAPlaceholder();
};

void TestMainWindowUsability::initTestCase()
{
    InitFramework();
}

// Runs before each test function, so every test starts from the folder InitFolder prepares, not
// from the files an earlier test left.
void TestMainWindowUsability::init()
{
    InitFolder();
}

void TestMainWindowUsability::cleanup()
{
    CleanupFolder();
}

// The register is written and saved by one window, then opened by a second under a style that
// counts item measurements, so only the open and the later edits are counted.
void TestMainWindowUsability::largeRegisterListsAreNotMeasuredRowByRow()
{
    constexpr int kAnimals = 3000;
    const QString path = PathOf(QStringLiteral("large.orv"));
    {
        // The writer lives only in this block, so it is destroyed before counting starts and its
        // own list views add nothing to the count.
        CMainWindow writer;
        QVERIFY(OrvNewDocument(writer));
        CBioReg &reg = *writer.Document()->GetRegister();
        for (int i = 0; i < kAnimals; ++i)
            reg.AddNamedRecord(QStringLiteral("Dog %1").arg(i, 5, 10, QLatin1Char('0')), false);
        reg.RebuildIndexLists();
        QVERIFY(writer.SaveDocument(path, 0));
    }
    // Every record list of every form, counted from the open on.
    const QString styleName = QApplication::style()->name();
    auto *style = new CTestSizeHintCountingStyle(styleName);
    QApplication::setStyle(style);
    const auto restoreStyle = qScopeGuard([&styleName] { QApplication::setStyle(styleName); });

    CMainWindow window;
    window.setWindowState(Qt::WindowNoState);
    window.resize(1200, 850);
    window.show();
    QVERIFY(window.OpenDocument(path, 0));
    CBioReg &reg = *window.Document()->GetRegister();
    // Adding a record and deleting it again after the open makes the lists change while the
    // counting style is in place; the count stays at 3000, as the check below confirms.
    const int added = OrvStoreAnimal(reg, QStringLiteral("Dog 01500a"), 1);
    QVERIFY(reg.DeleteRecordAndNotify(added));
    for (const QString &kind :
         {QStringLiteral("PEDIGREE"), QStringLiteral("COVERSHEET"), QStringLiteral("TRIALMATING")}) {
        // Each kind's form is shown in turn, and repaint paints it at once, so every form's lists
        // lay out and measure while the test is still running.
        window.DocumentWidget()->SelectKind(kind, false, true);
        window.repaint();
    }
    QCOMPARE(reg.GetRecordIds().size(), kAnimals);
    // The lists measure a row or two each, and the few other item views theirs.
    QVERIFY2(style->m_ItemMeasures < kAnimals / 10, qPrintable(QString::number(style->m_ItemMeasures)));
}

void TestMainWindowUsability::selectSireLeavesOutTheAnimalItself()
{
    CMainWindow window;
    QVERIFY(ShowWithNewDocument(window));
    CBioReg &reg = *window.Document()->GetRegister();
    // First in the list of males, where the window used to put its cursor.
    const int pup = OrvStoreAnimal(reg, QStringLiteral("Aaron of Smith & Jones <UK>"), 1);
    const int duke = OrvStoreAnimal(reg, QStringLiteral("Duke"), 1);
    OrvStoreAnimal(reg, QStringLiteral("Bella"), 2);
    CBioRegThemedFormInterface &forms = ShowPedigreeOf(window, pup);
    QList<int> offered;
    int current = 0;
    CTestMessageBoxScope boxes;
    boxes.AnswerWithText(QStringLiteral("Select"));
    // While the selection dialog is modal, the lambda collects the ids of the rows that are not
    // hidden and the id of the current row, then accepts, so the current record is the one chosen.
    const CTestDialogRunnerScope runner([&](QDialog &dialog) {
        auto &select = dynamic_cast<CBioRegRecordSelectDialog &>(dialog);
        select.show();
        for (int row = 0; row < select.Model()->rowCount(); ++row)
            if (!select.ListView()->isRowHidden(row))
                offered << select.GetRecordIdAt(row);
        current = select.GetRecordIdAt(select.ListView()->currentIndex().row());
        return OrvAcceptDialog(dialog);
    });
    // A mouse press on the pedigree cell box at 0, 1 is the gesture that opens Select Sire, as the
    // title check shows.
    CBioFormViewBoxEvent press(CCmnFormBoxEvent::MousePress, BioFormViewCellBox(*forms.Kinds().Pedigree(), 0, 1));
    QVERIFY(forms.HandleBoxEvent(press.Get()));

    QCOMPARE(runner.Titles(), QStringList{"Select Sire"});
    // Only Duke may be offered: the pup is hidden from its own list and Bella is left out. The
    // current row must be Duke, not the hidden pup, and accepting makes Duke the pup's sire.
    QCOMPARE(offered, QList<int>{duke});
    QCOMPARE(current, duke);
    QCOMPARE(reg.GetBioRecord(pup)->m_Sire, duke);
}

void TestMainWindowUsability::newAnimalWindowTabsThroughEveryField()
{
    CMainWindow window;
    window.show();
    QVERIFY(OrvNewDocument(window, true));
    CBioRegThemedFormInterface &forms = ShowPedigreeOf(window, 0);
    // Where on the screen each control stands, in the order Tab reaches them.
    QList<QPoint> walked;
    // Counts the widgets Tab can reach: visible, enabled, with TabFocus and with no focus proxy,
    // since a proxied widget passes its focus on to the proxy.
    qsizetype fields = 0;
    const CTestDialogRunnerScope runner([&](QDialog &dialog) {
        auto &record = dynamic_cast<CBioRegRecordTabDialog &>(dialog);
        record.show();
        // If the dialog never becomes active, key clicks could not move the focus. Returning
        // leaves fields at 0, so the fields > 8 check fails.
        if (!QTest::qWaitForWindowActive(&record))
            return int(QDialog::Rejected);
        for (const QWidget *widget : record.GeneralTab()->findChildren<QWidget *>())
            if (widget->isVisibleTo(&record) && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus)
                && !widget->focusProxy())
                ++fields;
        record.GeneralTab()->NameEdit()->setFocus();
        // The walk stops once focus leaves the general tab. The limit of 2 * fields steps ends a
        // Tab cycle that never leaves the tab, and the size check then sees more stops than
        // fields.
        for (qsizetype step = 0; step < 2 * fields && record.GeneralTab()->isAncestorOf(QApplication::focusWidget());
             ++step) {
            walked << QApplication::focusWidget()->mapToGlobal(QPoint(0, 0));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        OrvKeepForReview(record.grab().toImage(), QStringLiteral("new-animal-1366x768.png"));
        // Rejected, so no animal is created by the walk.
        record.reject();
        return record.result();
    });
    forms.BioSidePanel().ButtonByRole(QStringLiteral("Pedigree_NewRecord"))->click();

    QCOMPARE(runner.Titles(), QStringList{"New Animal"});
    QVERIFY(fields > 8);
    // Each reachable field is stopped at exactly once between the name box and leaving the tab.
    QCOMPARE(walked.size(), fields);
    // Down each column as shown, then on to the top of the next column.
    for (qsizetype i = 2; i < walked.size(); ++i) {
        const QPoint before = walked.at(i - 1);
        const QPoint next = walked.at(i);
        QVERIFY2(next.x() > before.x() + 10 || (qAbs(next.x() - before.x()) <= 10 && next.y() > before.y()),
                 qPrintable(QStringLiteral("stop %1 at %2,%3 after %4,%5")
                                .arg(i)
                                .arg(next.x())
                                .arg(next.y())
                                .arg(before.x())
                                .arg(before.y())));
    }
}

void TestMainWindowUsability::enterOnTheListOpensTheAnimal()
{
    CMainWindow window;
    QVERIFY(ShowWithNewDocument(window));
    CBioReg &reg = *window.Document()->GetRegister();
    OrvStoreAnimal(reg, QStringLiteral("Bella"), 2);
    const int rex = OrvStoreAnimal(reg, QStringLiteral("Smith & Jones <UK> Rex"), 1);
    CBioRegThemedFormInterface &forms = ShowPedigreeOf(window, rex);
    QListView *list = forms.RecordLists().Panel(CBioRegFormRecordLists::PedigreeList).View();
    QString name;
    const CTestDialogRunnerScope runner([&](QDialog &dialog) {
        name = dynamic_cast<CBioRegRecordTabDialog &>(dialog).GeneralTab()->NameEdit()->text();
        dialog.reject();
        return dialog.result();
    });
    // The list needs keyboard focus so that Return goes to it rather than to another control.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(runner.Titles().size(), 1);
    QCOMPARE(name, QStringLiteral("Smith & Jones <UK> Rex"));
    // As a double-click on the row does.
    const QRect row = list->visualRect(list->currentIndex());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row.center());
    QCOMPARE(runner.Titles().size(), 2);
    QCOMPARE(runner.Titles().at(1), runner.Titles().at(0));
}

void TestMainWindowUsability::whatsThisAnswersForEveryControl()
{
    // The texts are loaded before the window is built, so the window's controls are created after
    // loading.
    CmnLoadWhatsThisTexts();
    CMainWindow window;
    QVERIFY(ShowWithNewDocument(window));
    OrvStoreAnimal(*window.Document()->GetRegister(), QStringLiteral("Rex"), 1);
    const QStringList kinds{QStringLiteral("PEDIGREE"), QStringLiteral("COVERSHEET"), QStringLiteral("TRIALMATING")};
    QStringList silent;
    for (const QString &kind : kinds) {
        window.DocumentWidget()->SelectKind(kind, false, true);
        // Lets the newly selected form build and show, because only visible controls are checked.
        QCoreApplication::processEvents();
        for (QWidget *control : window.findChildren<QWidget *>()) {
            const bool input = qobject_cast<QAbstractButton *>(control) || qobject_cast<QComboBox *>(control)
                || qobject_cast<QLineEdit *>(control) || qobject_cast<QAbstractSpinBox *>(control)
                || qobject_cast<QAbstractItemView *>(control);
            // Parts of a combo box or spin box answer through it.
            const bool part = qobject_cast<QComboBox *>(control->parentWidget())
                || qobject_cast<QAbstractSpinBox *>(control->parentWidget());
            // Each control without What's This help is listed by kind, class name and text
            // property, which is empty for controls that have none.
            if (input && !part && control->isVisible() && control->whatsThis().isEmpty())
                silent << QStringLiteral("%1 %2 '%3'")
                              .arg(kind, QString::fromLatin1(control->metaObject()->className()),
                                   control->property("text").toString());
        }
    }
    // Two silent controls of one class with one text in the same kind give one entry instead of
    // two.
    silent.removeDuplicates();
    QCOMPARE(silent, QStringList());
    CBioRegThemedFormInterface &forms = *window.DocumentWidget()->FormController();
    window.DocumentWidget()->SelectKind(QStringLiteral("PEDIGREE"), false, true);
    // These controls must hold rich help with a paragraph tag, not just some non-empty text.
    for (QWidget *control : std::initializer_list<QWidget *>{
             window.DocumentWidget()->Selector(),
             forms.BioSidePanel().ButtonByRole(QStringLiteral("Pedigree_NewRecord")),
             forms.RecordLists().Panel(CBioRegFormRecordLists::PedigreeList).FindBox(),
             forms.RecordLists().Panel(CBioRegFormRecordLists::PedigreeList).View(),
             forms.BioSidePanel().GenerationsCombo(), forms.BioSidePanel().AncestorHighlightCombo()})
        QVERIFY2(control->whatsThis().contains(QLatin1String("<p>")),
                 qPrintable(QString::fromLatin1(control->metaObject()->className()) + control->whatsThis()));
}

void TestMainWindowUsability::findBoxStartsEmptyForAnotherFile()
{
    const QString csv = PathOf(QStringLiteral("dogs.csv"));
    QVERIFY(WriteDogsCsv(csv));
    CMainWindow window;
    QVERIFY(ShowWithNewDocument(window));
    OrvStoreAnimal(*window.Document()->GetRegister(), QStringLiteral("Rosie"), 2);
    CBioRegThemedFormInterface &forms = ShowPedigreeOf(window, 0);
    // Two find boxes are given "Ro" before the import, so a box that kept its text into the
    // imported file would show up below.
    QTest::keyClicks(forms.RecordLists().Panel(CBioRegFormRecordLists::PedigreeList).FindBox(), QStringLiteral("Ro"));
    QTest::keyClicks(forms.RecordLists().Panel(CBioRegFormRecordLists::DamsList).FindBox(), QStringLiteral("Ro"));
    CImportChoices choices;
    QVERIFY(ImportAutomatically(window, csv, &choices));
    for (CCmnRegIndexListPanel *panel : {&forms.RecordLists().Panel(CBioRegFormRecordLists::CoverSheetList),
                                         &forms.RecordLists().Panel(CBioRegFormRecordLists::PedigreeList),
                                         &forms.RecordLists().Panel(CBioRegFormRecordLists::SiresList),
                                         &forms.RecordLists().Panel(CBioRegFormRecordLists::DamsList)})
        QCOMPARE(panel->FindBox()->text(), QString());
    // Three rows, the number of records the CSV import gives in the later test; a list still
    // filtered by "Ro" would show only matching rows.
    QCOMPARE(forms.RecordLists().Panel(CBioRegFormRecordLists::PedigreeList).Model()->rowCount(), 3);
}

void TestMainWindowUsability::dialogsOpenOnTheScreen()
{
    const QString csv = PathOf(QStringLiteral("dogs.csv"));
    QVERIFY(WriteDogsCsv(csv));
    CMainWindow window;
    // Confirms that main placed the window on the 1366 x 768 screen before any dialog is measured
    // against it.
    QCOMPARE(window.screen()->availableGeometry().size(), QSize(1366, 768));
    const auto [titles, offScreen] = OrvShowDialogsOfTheRoad(window, csv);
    QCOMPARE(offScreen, QStringList());
    for (const char *title : {"Customize New Data File", "New Animal", "Select Sire", "Preferences", "File Settings"})
        QVERIFY2(titles.contains(QString::fromLatin1(title)), qPrintable(titles.join(", ")));
    // Beyond the five named titles, at least eight dialogs in all must be shown.
    QVERIFY2(titles.size() >= 8, qPrintable(titles.join(", ")));
}

void TestMainWindowUsability::fileDialogsStartInTheLastFolderOfTheirKind()
{
    const QStringList kinds{"documents", "imports", "exports", "charts"};
    for (const QString &kind : kinds)
        QVERIFY(QDir().mkpath(PathOf(kind)));
    const QString csv = PathOf(QStringLiteral("imports/dogs.csv"));
    QVERIFY(WriteDogsCsv(csv));
    CMainWindow window;
    QVERIFY(ShowWithNewDocument(window));
    const int rex = OrvStoreAnimal(*window.Document()->GetRegister(), QStringLiteral("Rex"), 1);
    // Past the question that comes first, if any: the warning before Save As, or
    // whether to keep the changes of an import.
    const auto askedFolder = [](const std::function<void()> &command, int answer = QMessageBox::Ok) {
        const CTestFileChooserScope chooser{QString()};
        CTestMessageBoxScope boxes;
        boxes.Answer(answer);
        command();
        return chooser.Requests().isEmpty() ? QStringLiteral("(none)") : chooser.Requests().last().m_Folder;
    };
    {
        // Saving into documents makes that the folder of the document kind.
        const CTestFileChooserScope chooser(PathOf(QStringLiteral("documents/herd.orv")));
        window.SaveAction()->trigger();
    }
    CBioRegThemedFormInterface &forms = ShowPedigreeOf(window, rex);
    CCmnSceneWidget *scene = forms.Screen().SceneWidget();
    {
        const CTestFileChooserScope chooser(PathOf(QStringLiteral("charts/rex.pdf")));
        CTestMessageBoxScope boxes;
        boxes.Answer(QMessageBox::Ok);
        boxes.Answer(QMessageBox::No);
        scene->ActionButton(CCmnSceneWidget::PdfButton)->click();
    }
    QVERIFY(QFileInfo::exists(PathOf(QStringLiteral("charts/rex.pdf"))));
    // The table export is sent to exports; its only question is whether to view the new file.
    QCOMPARE(OrvExportTable(window, PathOf(QStringLiteral("exports/herd.csv"))),
             QStringList{"Would you like to view the file you just created?"});

    QCOMPARE(askedFolder([&] { window.OpenAction()->trigger(); }), PathOf(QStringLiteral("documents")));
    // Save As and the table propose the document's name, the chart its animal's.
    QCOMPARE(askedFolder([&] { window.SaveAsAction()->trigger(); }), PathOf(QStringLiteral("documents/herd.orv")));
    QCOMPARE(askedFolder([&] { window.ExportAction()->trigger(); }), PathOf(QStringLiteral("exports/herd")));
    // The chart proposes charts/Rex.pdf, from the animal's name "Rex", not the earlier rex.pdf
    // file name.
    QCOMPARE(askedFolder([&] { scene->ActionButton(CCmnSceneWidget::PdfButton)->click(); }),
             PathOf(QStringLiteral("charts/Rex.pdf")));
    // Nothing imported yet: the chooser starts beside the document.
    QCOMPARE(askedFolder([&] { window.TextImportAction()->trigger(); }), PathOf(QStringLiteral("documents")));
    CImportChoices choices;
    {
        const CTestFileChooserScope chooser(csv);
        CTestMessageBoxScope boxes;
        boxes.Answer(QMessageBox::No);
        // The import wizard is run to its end by OrvFinishWizard.
        const CTestDialogRunnerScope runner([](QDialog &dialog) { return OrvFinishWizard(dialog); });
        window.TextImportAction()->trigger();
    }
    QCOMPARE(window.Document()->GetRegister()->GetRecordCount(), 3);
    // No answers the question about keeping the import's changes, and the chooser then starts in
    // imports, the folder of the last import.
    QCOMPARE(askedFolder([&] { window.TextImportAction()->trigger(); }, QMessageBox::No),
             PathOf(QStringLiteral("imports")));
    QCOMPARE(askedFolder([&] { window.OpenAction()->trigger(); }, QMessageBox::No),
             PathOf(QStringLiteral("documents")));
}

// The window tests run on a common laptop's screen.
int main(int argc, char *argv[])
{
    // Runs the test class on a 1366 x 768 screen.
    return OrvExecOnScreen<TestMainWindowUsability>(QSize(1366, 768), argc, argv);
}
#include "tst_mainwindowusability.moc"

// Every command and button of the breeding forms reads as a name from the
// start, shown or not: a menu or a later form may show any of them.
void TestMainWindowUsability::noCommandReadsAPlaceholder()
{
    CMainWindow window;
    QVERIFY(ShowWithNewDocument(window));
    CBioRegThemedFormInterface &forms = *window.DocumentWidget()->FormController();
    const CBioRegFormSidePanel &panel = forms.BioSidePanel();
    // Only actions whose objectName the side panel maps back to that same action are counted.
    // Unless all 30 are seen, the result is a one-entry list, so the compare cannot pass because
    // nothing was found.
    const auto placeholders = [&window, &panel] {
        QStringList found;
        int seen = 0;
        for (const QAction *action : window.findChildren<QAction *>()) {
            if (panel.ActionByRole(action->objectName()) != action)
                continue;
            ++seen;
            // An empty text or a single "!" counts as a placeholder.
            if (action->text().isEmpty() || action->text() == QLatin1String("!"))
                found << action->objectName();
        }
        // Buttons count only when the panel maps their objectName back to them and their text is
        // "!".
        for (const QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
            if (panel.ButtonByRole(button->objectName()) == button && button->text() == QLatin1String("!"))
                found << button->objectName();
        }
        // The nine record commands and the 21 box settings commands.
        return seen == 9 + 21 ? found : QStringList{QStringLiteral("commands not found")};
    };
    QCOMPARE(placeholders(), QStringList());
    // Design mode is switched on, and every kind in the selector is then shown and checked again.
    forms.SidePanel().DesignModeCheckBox()->click();
    for (int kind = 0; kind < window.DocumentWidget()->Selector()->count(); ++kind) {
        window.DocumentWidget()->Selector()->setCurrentIndex(kind);
        QCOMPARE(placeholders(), QStringList());
    }
}
