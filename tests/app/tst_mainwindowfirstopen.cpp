/*
 * Tests the first open of a saved document in a shown main window. OpenFamily shows the window,
 * makes a new document with a sire, a dam and their pup, and selects the pup in the pedigree list.
 * It then saves the document to the test's temporary folder, closes it and opens it again,
 * returning the pup's id or 0 if any step fails. Right after that open, the record list is in
 * place but the pedigree form is still pending; the tests check that it is built once the events
 * run, or at once for a PDF export, a print, keyboard focus in the chart or a choice in the list.
 * init and cleanup give each test its own settings scope and folder.
 */
#include "bioreg.h"
#include "bioregpedigree.h"
#include "bioregpedigreestickystate.h"
#include "bioregthemedforminterface.h"
#include "cmnappdescriptor.h"
#include "cmncheckbox.h"
#include "cmncombobox.h"
#include "cmnframework.h"
#include "cmnprogressdialog.h"
#include "cmnprintpreviewgraphicsview.h"
#include "cmnregindexlistmodel.h"
#include "cmnregindexlistpanel.h"
#include "cmnscenewidget.h"
#include "cmnstackedwidget.h"
#include "document.h"
#include "documentwidget.h"
#include "mainwindow.h"
#include "mainwindowtesting.h"
#include "programstartup.h"
#include "rendertesting.h"
#include "testdialogrunnerscope.h"
#include "testfilechooserscope.h"
#include "testmessageboxscope.h"
#include "testprogressdelayscope.h"
#include "testscreen.h"
#include "testsettingsscope.h"

#include <QAbstractButton>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

// A document's first open in the shown main window: the record list shows at
// once and the chart is built as soon as the events run, or at once for
// whatever needs it before then.
class TestMainWindowFirstOpen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before every test function: the framework is set up from the descriptor
    // FillAppDescriptor fills.
    void initTestCase();
    void init();
    void cleanup();

    void listShowsAtOnceAndChartAfterTheEvents();
    void chartIsBuiltForWhatNeedsItAtOnce_data();
    void chartIsBuiltForWhatNeedsItAtOnce();
    void openThroughTheFileMenuWithProgress();

private:
    // A saved family (the pup the pedigree's subject), opened anew in the
    // window shown and active; its pup's id.
    int OpenFamily(CMainWindow &window);

    std::unique_ptr<CTestSettingsScope> m_Settings;
    std::unique_ptr<QTemporaryDir> m_Folder;
};

void TestMainWindowFirstOpen::initTestCase()
{
    CCmnAppDescriptor descriptor;
    FillAppDescriptor(descriptor);
    CmnInitFramework(descriptor);
}

void TestMainWindowFirstOpen::init()
{
    // The settings scope is made before CreateProgramSettings, and cleanup drops it only after
    // DestroyProgramSettings, so the program's settings always live inside a scope of this test.
    m_Settings = std::make_unique<CTestSettingsScope>();
    m_Folder = std::make_unique<QTemporaryDir>();
    CreateProgramSettings();
}

void TestMainWindowFirstOpen::cleanup()
{
    DestroyProgramSettings();
    // Resetting the QTemporaryDir removes the folder and the family.orv and PDF files written into
    // it, so no test sees another's files.
    m_Folder.reset();
    m_Settings.reset();
}

int TestMainWindowFirstOpen::OpenFamily(CMainWindow &window)
{
    // The same size as the screen main passes to OrvExecOnScreen, so the window fills it.
    window.resize(1366, 768);
    window.show();
    window.activateWindow();
    // 0 is the failure value; a stored animal's id is expected to be above 0, which the callers
    // check with QVERIFY(pup > 0).
    if (!QTest::qWaitForWindowActive(&window) || !OrvNewDocument(window))
        return 0;
    CBioReg &reg = *window.Document()->GetRegister();
    const int sire = OrvStoreAnimal(reg, QStringLiteral("Smith & Jones <UK> Rex"), 1);
    const int dam = OrvStoreAnimal(reg, QStringLiteral("Bella of the Long Meadow"), 2);
    // The pup is stored last with both parents, so the register holds three animals, the row count
    // checked after the open.
    const int pup = OrvStoreAnimal(reg, QStringLiteral("Ace of the Long Meadow"), 1, sire, dam);
    // The tests expect the reopened document to show the pedigree form on the pup, so this
    // selection is what the saved file must carry back.
    window.DocumentWidget()->Selector()->setCurrentIndex(0);
    window.DocumentWidget()
        ->FormController()
        ->RecordLists()
        .Panel(CBioRegFormRecordLists::PedigreeList)
        .SelectRecord(&reg, pup, true);
    // The same file name is chosen again through File > Open in
    // openThroughTheFileMenuWithProgress.
    const QString path = m_Folder->filePath(QStringLiteral("family.orv"));
    if (!window.SaveDocument(path, 0))
        return 0;
    // The document is closed before the open, so OpenDocument reads it from the file as a first
    // open.
    window.CloseAction()->trigger();
    return window.OpenDocument(path, 0) ? pup : 0;
}

void TestMainWindowFirstOpen::listShowsAtOnceAndChartAfterTheEvents()
{
    CMainWindow window;
    const int pup = OpenFamily(window);
    QVERIFY(pup > 0);
    CBioRegThemedFormInterface &forms = *window.DocumentWidget()->FormController();
    QCOMPARE(forms.CurrentKind(), QStringLiteral("PEDIGREE"));
    // Before any event: the list of every animal on its page, on the pup; the
    // chart waits.
    CCmnRegIndexListPanel &list = forms.RecordLists().Panel(CBioRegFormRecordLists::PedigreeList);
    // Three rows, one for each animal stored in OpenFamily.
    QCOMPARE(list.Model()->rowCount(), 3);
    QCOMPARE(list.GetCurrentRecordId(), pup);
    QVERIFY(forms.Screen().PageStack()->currentWidget()->isAncestorOf(list.View()));
    // No event has been processed since OpenDocument returned, so the chart is still waiting and
    // Pedigree() gives null.
    QVERIFY(forms.ScreenFormPending());
    QVERIFY(!forms.Kinds().Pedigree());
    // Rendered before QTRY_VERIFY runs the events, so the picture shows the list alone.
    QVERIFY(OrvRenderForReview(window, QSize(), QStringLiteral("firstopen-list.png")));

    // QTRY_VERIFY processes events until the form exists or the wait times out.
    QTRY_VERIFY(forms.Kinds().Pedigree());
    QVERIFY(!forms.ScreenFormPending());
    // The chart stands for the remembered pup.
    QCOMPARE(forms.Kinds().Pedigree()->StickyState().data(), forms.Kinds().PedigreeStickyState().data());
    QCOMPARE(forms.Kinds().PedigreeStickyState()->m_SubjectRecNo, pup);
    // Building the chart leaves the list's page current.
    QVERIFY(forms.Screen().PageStack()->currentWidget()->isAncestorOf(list.View()));
    // The form's own options follow it.
    QVERIFY(!forms.BioSidePanel().CheckBox(CBioRegFormSidePanel::PedigreeHasTitle)->isHidden());
    // The PDF button is enabled once the form is built.
    QVERIFY(forms.Screen().SceneWidget()->ActionButton(CCmnSceneWidget::PdfButton)->isEnabled());
    QVERIFY(OrvRenderForReview(window, QSize(), QStringLiteral("firstopen-chart.png")));
}

void TestMainWindowFirstOpen::chartIsBuiltForWhatNeedsItAtOnce_data()
{
    // The need picks one of the four branches of the test below.
    QTest::addColumn<QString>("need");
    QTest::newRow("PDF export") << "pdf";
    QTest::newRow("print") << "print";
    QTest::newRow("keyboard into the chart") << "keyboard";
    QTest::newRow("animal chosen in the list") << "list";
}

void TestMainWindowFirstOpen::chartIsBuiltForWhatNeedsItAtOnce()
{
    QFETCH(QString, need);
    CMainWindow window;
    const int pup = OpenFamily(window);
    QVERIFY(pup > 0);
    CBioRegThemedFormInterface &forms = *window.DocumentWidget()->FormController();
    // Each row starts with the form still pending, so the branch's action is what builds it.
    QVERIFY(forms.ScreenFormPending());
    if (need == QLatin1String("pdf")) {
        // The export draws a chart of its own, named after the pup.
        const QString pdf = m_Folder->filePath(QStringLiteral("Ace of the Long Meadow.pdf"));
        const CTestFileChooserScope chooser(pdf);
        // Two answers, Ok then No, are given to the boxes the export shows; every box's text is
        // joined into the failure message so a missing file shows what was asked.
        CTestMessageBoxScope boxes;
        boxes.Answer(QMessageBox::Ok);
        boxes.Answer(QMessageBox::No);
        forms.Screen().SceneWidget()->ActionButton(CCmnSceneWidget::PdfButton)->click();
        // A size above 0 shows the file was written; QFileInfo gives 0 for a missing file.
        QVERIFY2(QFileInfo(pdf).size() > 0, qPrintable(boxes.Texts().join(QLatin1Char('\n'))));
        QCOMPARE(chooser.Requests().size(), 1);
        QVERIFY(chooser.Requests().constFirst().m_Folder.contains(QStringLiteral("Ace of the Long Meadow")));
        QVERIFY(boxes.Texts().constFirst().contains(QStringLiteral("does NOT save your data")));
        return;
    }
    if (need == QLatin1String("print")) {
        // With a printer installed, the print would not be offered as a PDF file, so the row is
        // skipped.
        if (!QPrinterInfo::availablePrinters().isEmpty())
            QSKIP("a printer is installed here");
        // Without a printer the print is offered as a PDF file.
        const QString pdf = m_Folder->filePath(QStringLiteral("printed.pdf"));
        // OrvAcceptDialog answers the dialogs shown, and the runner records their titles: exactly
        // one, the print dialog.
        const CTestDialogRunnerScope runner(OrvAcceptDialog);
        const CTestFileChooserScope chooser(pdf);
        CTestMessageBoxScope boxes;
        boxes.Answer(QMessageBox::Yes);
        boxes.Answer(QMessageBox::Ok);
        boxes.Answer(QMessageBox::No);
        QAbstractButton *print = forms.Screen().SceneWidget()->ActionButton(CCmnSceneWidget::PrintButton);
        QVERIFY(print);
        print->click();
        QCOMPARE(runner.Titles(), QStringList{"Print Pedigree"});
        QFile file(pdf);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(boxes.Texts().join(QLatin1Char('\n'))));
        // A PDF file begins with the bytes "%PDF".
        QVERIFY(file.read(4).startsWith("%PDF"));
        return;
    }
    if (need == QLatin1String("keyboard")) {
        forms.Screen().SceneWidget()->View()->setFocus(Qt::TabFocusReason);
        QVERIFY(forms.Screen().SceneWidget()->View()->hasFocus());
    } else {
        CBioReg &reg = *window.Document()->GetRegister();
        // m_Sire is the sire id stored in OpenFamily, so the list choice moves the chart's subject
        // from the pup to another animal.
        const int sire = reg.GetBioRecord(pup)->m_Sire;
        forms.RecordLists().Panel(CBioRegFormRecordLists::PedigreeList).SelectRecord(&reg, sire, true);
        QCOMPARE(forms.Kinds().PedigreeStickyState()->m_SubjectRecNo, sire);
    }
    // Built at once, without waiting for the events.
    QVERIFY(!forms.ScreenFormPending());
    QVERIFY(forms.Kinds().Pedigree());
    QCOMPARE(forms.Kinds().Pedigree()->StickyState().data(), forms.Kinds().PedigreeStickyState().data());
}

// The breeder's own road: File > Open with the file chosen, its reading shown
// in a progress dialog at once; when the events have run the dialog is gone,
// the window active, the list on the pup and its chart built.
void TestMainWindowFirstOpen::openThroughTheFileMenuWithProgress()
{
    CMainWindow window;
    const int pup = OpenFamily(window);
    QVERIFY(pup > 0);
    // Closes the document OpenFamily left open, so File > Open starts from a window without one.
    window.CloseAction()->trigger();

    // A delay of 0 makes the progress dialog show at once, as the test's comment says.
    const CTestProgressDelayScope progressAtOnce(0);
    // The chooser answers File > Open with the file OpenFamily saved.
    const CTestFileChooserScope chooser(m_Folder->filePath(QStringLiteral("family.orv")));
    window.OpenAction()->trigger();
    // The open has finished by the time trigger() returns.
    QVERIFY(window.Document());

    CBioRegThemedFormInterface &forms = *window.DocumentWidget()->FormController();
    // The list is already on the pup before any event runs; only the chart waits for QTRY below.
    QCOMPARE(forms.RecordLists().Panel(CBioRegFormRecordLists::PedigreeList).GetCurrentRecordId(), pup);
    QTRY_VERIFY(forms.Kinds().Pedigree());
    QCOMPARE(forms.Kinds().PedigreeStickyState()->m_SubjectRecNo, pup);
    // The window becomes active again once the progress dialog is gone.
    QTRY_COMPARE(QApplication::activeWindow(), &window);
    const auto dialogs = window.findChildren<CCmnProgressDialog *>();
    // Progress dialogs may still exist as children of the window; the test only needs none of them
    // visible. std::none_of is true for an empty list too.
    QVERIFY(std::none_of(dialogs.cbegin(), dialogs.cend(), [](const QWidget *dialog) { return dialog->isVisible(); }));
}

int main(int argc, char *argv[])
{
    // Runs the tests on a screen of 1366 x 768, the size OpenFamily gives the window.
    return OrvExecOnScreen<TestMainWindowFirstOpen>(QSize(1366, 768), argc, argv);
}

#include "tst_mainwindowfirstopen.moc"
