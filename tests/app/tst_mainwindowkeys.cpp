#include "../bio/reg/bioregtesting.h"
#include "bioreg.h"
#include "testherd.h"
#include "testfilechooserscope.h"
#include "testmessageboxscope.h"
#include "testprogressdelayscope.h"
#include "bioregcheckdialog.h"
#include "bioregpedigree.h"
#include "cmnscenewidget.h"
#include "cmnprintpreviewgraphicsview.h"
#include <QGraphicsView>
#include "cmnmessageboxpresenter.h"
#include "cmnradiobutton.h"
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include "bioregrecordgeneraltab.h"
#include "bioregrecordtabdialog.h"
#include "cmnappdescriptor.h"
#include "cmncombobox.h"
#include "cmnframework.h"
#include "cmnlineedit.h"
#include "cmntabwidget.h"
#include "cmntextedit.h"
#include "mainwindow.h"
#include "mainwindowtesting.h"
#include "programstartup.h"
#include "rendertesting.h"
#include "testdialogrunnerscope.h"
#include "testscreen.h"
#include "testsettingsscope.h"

#include <QApplication>
#include <QPainter>
#include <QTabBar>
#include <QTest>

#include <functional>
#include <memory>

// The program driven from the keyboard alone, through the main window: the
// animal window's multi-line boxes and pages, the charts' boxes, and the
// question that follows long work.
class TestMainWindowKeys : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void multiLineBoxesMoveOnWithTabAndTypeWithCtrlTab();
    void pageKeysTurnPagesFromEveryControl_data();
    void pageKeysTurnPagesFromEveryControl();
    void turnedPageLeavesTheNameAlone();
    void chartBoxesTakeTheKeyboardInOrder();
    void enterOrSpaceOnAnEmptyParentBoxActsAsAClick_data();
    void enterOrSpaceOnAnEmptyParentBoxActsAsAClick();
    void checkResultHasTheKeyboard();
    void questionAfterLongExportHasTheKeyboard();
    void everyAnimalWindowOpensOverTheMainWindow();

private:
    std::unique_ptr<CTestSettingsScope> m_Settings;
};

namespace {

const QString kSmithAndJones = QStringLiteral("Smith & Jones <UK>");
// A kennel name of 80 characters, as long as a breeder's get.
const QString kLongKennelName =
    u"Bella vom Hause der Langen Wiesen und der Alten M\u00FChle am Schwarzwaldrand, Zuchts"_qs;

// Shows the window with a new document that keeps the offered fields.
bool ShowWithFields(CMainWindow &window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window) && OrvNewDocument(window, true);
}

// Shows the dialog and waits until it holds the keyboard, as a user's does.
bool ShowActive(QWidget &dialog)
{
    dialog.show();
    dialog.activateWindow();
    return QTest::qWaitFor([&dialog] { return QGuiApplication::focusWindow() == dialog.windowHandle(); });
}

// Opens the animal's record window with Enter on the list of the pedigree
// form (a new animal's for 0) and runs `act` in it while shown; then OK, or
// Cancel for a new animal. The titles of the dialogs run.
QStringList InRecordWindow(CMainWindow &window, int animal, const std::function<void(CBioRegRecordTabDialog &)> &act)
{
    window.DocumentWidget()->Selector()->setCurrentIndex(0);
    CBioRegThemedFormInterface &forms = *window.DocumentWidget()->FormController();
    const CTestDialogRunnerScope runner([&act, animal](QDialog &dialog) {
        auto &record = dynamic_cast<CBioRegRecordTabDialog &>(dialog);
        if (ShowActive(record))
            act(record);
        if (animal != 0)
            return OrvAcceptDialog(record);
        record.reject();
        return record.result();
    });
    if (animal == 0) {
        forms.BioSidePanel().ButtonByRole(QStringLiteral("Pedigree_NewRecord"))->click();
    } else {
        QListView *list = forms.RecordLists().Panel(CBioRegFormRecordLists::PedigreeList).View();
        forms.RecordLists()
            .Panel(CBioRegFormRecordLists::PedigreeList)
            .SelectRecord(window.Document()->GetRegister().data(), animal, true);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Return);
    }
    return runner.Titles();
}

// The controls of the page a user reaches with Tab.
QList<QWidget *> TabStops(QWidget *page)
{
    QList<QWidget *> stops;
    for (QWidget *widget : page->findChildren<QWidget *>()) {
        if (widget->isVisibleTo(page) && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus)
            && !widget->focusProxy())
            stops << widget;
    }
    return stops;
}

QString Describe(const QWidget *widget)
{
    return widget ? QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ') + widget->objectName()
                  : QStringLiteral("nothing");
}

// For its lifetime: progress dialogs show at once, and every message box is
// answered with its default (No to a question) after noting, at the moment it is
// asked, its text, the window it stands over, the window that has the keyboard
// and how many progress dialogs are on the screen; how many progress dialogs
// showed meanwhile.
class CQuestionWatch
{
public:
    CQuestionWatch()
    {
        m_Previous = CmnSetMessageBoxPresenter([this](const CCmnMessageBoxRequest &request) {
            const auto name = [](const QWidget *widget) {
                return widget ? QString::fromLatin1(widget->metaObject()->className()) : QStringLiteral("nothing");
            };
            m_Seen << QStringLiteral("%1 over %2, active %3, progress shown %4")
                          .arg(request.m_Text, name(request.m_Parent ? request.m_Parent->window() : nullptr),
                               name(QApplication::activeWindow()))
                          .arg(VisibleProgress());
            return m_Previous(request);
        });
        m_Poll.setInterval(0);
        QObject::connect(&m_Poll, &QTimer::timeout, [this] { m_ProgressShown += VisibleProgress(); });
        m_Poll.start();
    }
    ~CQuestionWatch() { CmnSetMessageBoxPresenter(m_Previous); }
    CQuestionWatch(const CQuestionWatch &) = delete;
    CQuestionWatch &operator=(const CQuestionWatch &) = delete;

    QStringList m_Seen;
    int m_ProgressShown = 0;

private:
    static int VisibleProgress()
    {
        const QList<QWidget *> windows = QApplication::topLevelWidgets();
        return int(std::count_if(windows.cbegin(), windows.cend(), [](const QWidget *widget) {
            return qobject_cast<const QProgressDialog *>(widget) && widget->isVisible();
        }));
    }

    CTestMessageBoxScope m_Boxes;
    TCmnMessageBoxPresenter m_Previous;
    QTimer m_Poll;
    CTestProgressDelayScope m_ProgressAtOnce{0};
};

} // namespace

void TestMainWindowKeys::initTestCase()
{
    CCmnAppDescriptor descriptor;
    FillAppDescriptor(descriptor);
    CmnInitFramework(descriptor);
}

void TestMainWindowKeys::init()
{
    m_Settings = std::make_unique<CTestSettingsScope>();
    CreateProgramSettings();
}

void TestMainWindowKeys::cleanup()
{
    DestroyProgramSettings();
    m_Settings.reset();
}

// Every multi-line box of the animal window (Additional Titles, Notes): Tab and
// Shift+Tab leave it untouched for the neighbouring control, Ctrl+Tab types a
// tab into it and keeps the page.
void TestMainWindowKeys::multiLineBoxesMoveOnWithTabAndTypeWithCtrlTab()
{
    CMainWindow window;
    QVERIFY(ShowWithFields(window));
    QStringList faults;
    qsizetype boxes = 0;
    const QStringList titles = InRecordWindow(window, 0, [&](CBioRegRecordTabDialog &record) {
        QTabWidget *tabs = record.TabWidget();
        const QList<CCmnTextEdit *> edits = record.findChildren<CCmnTextEdit *>();
        boxes = edits.size();
        for (CCmnTextEdit *edit : edits) {
            for (int page = 0; page < tabs->count(); ++page) {
                if (tabs->widget(page)->isAncestorOf(edit))
                    tabs->setCurrentIndex(page);
            }
            const int page = tabs->currentIndex();
            edit->setPlainText(kSmithAndJones);
            for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
                edit->setFocus(Qt::OtherFocusReason);
                QTest::keyClick(edit, key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
                if (QApplication::focusWidget() == edit || !record.isAncestorOf(QApplication::focusWidget()))
                    faults << QStringLiteral("key %1 went to %2").arg(key).arg(Describe(QApplication::focusWidget()));
            }
            edit->setFocus(Qt::OtherFocusReason);
            edit->moveCursor(QTextCursor::End);
            QTest::keyClick(edit, Qt::Key_Tab, Qt::ControlModifier);
            if (edit->toPlainText() != kSmithAndJones + QLatin1Char('\t') || tabs->currentIndex() != page
                || QApplication::focusWidget() != edit)
                faults << QStringLiteral("Ctrl+Tab gave '%1' on page %2")
                              .arg(edit->toPlainText())
                              .arg(tabs->currentIndex());
        }
    });
    QCOMPARE(titles, QStringList{"New Animal"});
    QVERIFY(boxes >= 2);
    QCOMPARE(faults, QStringList());
}

void TestMainWindowKeys::pageKeysTurnPagesFromEveryControl_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("step");

    QTest::newRow("Ctrl+PageDown") << int(Qt::Key_PageDown) << int(Qt::ControlModifier) << 1;
    QTest::newRow("Ctrl+PageUp") << int(Qt::Key_PageUp) << int(Qt::ControlModifier) << -1;
    QTest::newRow("Ctrl+Tab") << int(Qt::Key_Tab) << int(Qt::ControlModifier) << 1;
    QTest::newRow("Ctrl+Shift+Tab") << int(Qt::Key_Backtab) << int(Qt::ControlModifier | Qt::ShiftModifier) << -1;
}

// From each control of each page of an animal's window the key turns the page,
// leaves the focus on the tabs, and changes nothing: OK stores the animal as it was.
void TestMainWindowKeys::pageKeysTurnPagesFromEveryControl()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, step);

    CMainWindow window;
    QVERIFY(ShowWithFields(window));
    CBioReg &reg = *window.Document()->GetRegister();
    const int sire = OrvStoreAnimal(reg, QStringLiteral("Duke"), 1);
    const int dam = OrvStoreAnimal(reg, QStringLiteral("Bella"), 2);
    const int rex = OrvStoreAnimal(reg, kSmithAndJones + QStringLiteral(" Rex"), 1, sire, dam);
    const QStringList before = OrvPedigrees(reg);
    QStringList faults;
    qsizetype controls = 0;
    const QStringList titles = InRecordWindow(window, rex, [&](CBioRegRecordTabDialog &record) {
        QTabWidget *tabs = record.TabWidget();
        const int pages = tabs->count();
        for (int page = 0; page < pages; ++page) {
            tabs->setCurrentIndex(page);
            for (QWidget *control : TabStops(tabs->widget(page))) {
                // The multi-line boxes type Ctrl+Tab.
                if (qobject_cast<CCmnTextEdit *>(control) && (key == Qt::Key_Tab || key == Qt::Key_Backtab))
                    continue;
                ++controls;
                tabs->setCurrentIndex(page);
                control->setFocus(Qt::TabFocusReason);
                QTest::keyClick(control, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
                const int expected = (page + step + pages) % pages;
                if (tabs->currentIndex() != expected || QApplication::focusWidget() != tabs->tabBar())
                    faults << QStringLiteral("%1 on page %2: page %3, focus on %4")
                                  .arg(Describe(control))
                                  .arg(page)
                                  .arg(tabs->currentIndex())
                                  .arg(Describe(QApplication::focusWidget()));
            }
        }
    });
    QCOMPARE(titles.size(), 1);
    QVERIFY(controls > 8);
    QCOMPARE(faults, QStringList());
    QCOMPARE(OrvPedigrees(reg), before);
}

// The breeder's slip: from the Notes on the last page, Ctrl+PageDown turns round
// to General, where the name had the focus before; what is typed next is not
// appended to the name.
void TestMainWindowKeys::turnedPageLeavesTheNameAlone()
{
    CMainWindow window;
    QVERIFY(ShowWithFields(window));
    CBioReg &reg = *window.Document()->GetRegister();
    const int rex = OrvStoreAnimal(reg, kSmithAndJones + QStringLiteral(" Rex"), 1);
    int generalPage = -1;
    const QStringList titles = InRecordWindow(window, rex, [&](CBioRegRecordTabDialog &record) {
        QTabWidget *tabs = record.TabWidget();
        generalPage = tabs->indexOf(record.GeneralTab());
        record.GeneralTab()->NameEdit()->setFocus(Qt::TabFocusReason);
        CCmnTextEdit *notes = record.findChildren<CCmnTextEdit *>().value(0);
        if (!notes)
            return;
        tabs->setCurrentIndex(tabs->count() - 1);
        notes->setFocus(Qt::TabFocusReason);
        QTest::keyClick(notes, Qt::Key_PageDown, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("abc"));
        generalPage = generalPage == tabs->currentIndex() ? generalPage : -2;
        OrvKeepForReview(record.grab().toImage(), QStringLiteral("record-turned-page-1366x768.png"));
    });
    QCOMPARE(titles.size(), 1);
    QCOMPARE(generalPage, 0);
    QCOMPARE(reg.GetBioRecord(rex)->m_Name, kSmithAndJones + QStringLiteral(" Rex"));
}

namespace {

// The pedigree form of the main window with the animal shown, as a click in its list shows it.
CBioRegThemedFormInterface &ShowPedigreeOf(CMainWindow &window, int animal)
{
    window.DocumentWidget()->Selector()->setCurrentIndex(0);
    CBioRegThemedFormInterface &forms = *window.DocumentWidget()->FormController();
    forms.RecordLists()
        .Panel(CBioRegFormRecordLists::PedigreeList)
        .SelectRecord(window.Document()->GetRegister().data(), animal, true);
    return forms;
}

QGraphicsView *ChartView(CBioRegThemedFormInterface &forms)
{
    return forms.Screen().SceneWidget() ? forms.Screen().SceneWidget()->View() : nullptr;
}

} // namespace

// Tab from the window's controls into the chart reaches each box a click acts
// on, the parents before the grandparents, and leaves the chart after the last;
// Shift+Tab goes back the same way.
void TestMainWindowKeys::chartBoxesTakeTheKeyboardInOrder()
{
    CMainWindow window;
    QVERIFY(ShowWithFields(window));
    CBioReg &reg = *window.Document()->GetRegister();
    const int rex = OrvStoreAnimal(reg, kSmithAndJones + QStringLiteral(" Rex"), 1);
    CBioRegThemedFormInterface &forms = ShowPedigreeOf(window, rex);
    QGraphicsView *view = ChartView(forms);
    QVERIFY(view);
    const CBioRegPedigree &chart = *forms.Kinds().Pedigree();
    const QList<qint32> order = chart.KeyboardBoxIds();
    const qint32 sire = BioFormViewCellBox(chart, 0, 1);
    const qint32 dam = BioFormViewCellBox(chart, 0, 2);
    const qint32 grandsire = BioFormViewCellBox(chart, 1, 1);
    QVERIFY(sire > 0 && grandsire > 0);
    QVERIFY(order.indexOf(sire) >= 0);
    QVERIFY(order.indexOf(sire) < order.indexOf(dam));
    QVERIFY(order.indexOf(dam) < order.indexOf(grandsire));

    view->setFocus(Qt::TabFocusReason);
    QList<qint32> walked;
    for (qsizetype step = 0; step <= order.size() && view->hasFocus(); ++step) {
        walked << chart.KeyboardBoxId();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(walked, order);
    QVERIFY(!view->hasFocus());

    view->setFocus(Qt::BacktabFocusReason);
    QList<qint32> back;
    for (qsizetype step = 0; step <= order.size() && view->hasFocus(); ++step) {
        back.prepend(chart.KeyboardBoxId());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    }
    QCOMPARE(back, order);
}

void TestMainWindowKeys::enterOrSpaceOnAnEmptyParentBoxActsAsAClick_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("title");

    QTest::newRow("Enter on the sire") << int(Qt::Key_Return) << 1 << "New Sire";
    QTest::newRow("Space on the dam") << int(Qt::Key_Space) << 2 << "New Dam";
}

// The keyboard's way to a parent: Tab to the empty parent's box, then the key
// opens what a click opens; after it the box still has the keyboard.
void TestMainWindowKeys::enterOrSpaceOnAnEmptyParentBoxActsAsAClick()
{
    QFETCH(int, key);
    QFETCH(int, which);
    QFETCH(QString, title);

    CMainWindow window;
    QVERIFY(ShowWithFields(window));
    CBioReg &reg = *window.Document()->GetRegister();
    const int rex = OrvStoreAnimal(reg, kLongKennelName, 1);
    CBioRegThemedFormInterface &forms = ShowPedigreeOf(window, rex);
    QGraphicsView *view = ChartView(forms);
    QVERIFY(view);
    const qint32 parent = BioFormViewCellBox(*forms.Kinds().Pedigree(), 0, which);
    view->setFocus(Qt::TabFocusReason);
    for (qsizetype step = 0; step < 50 && forms.Kinds().Pedigree()->KeyboardBoxId() != parent; ++step)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(forms.Kinds().Pedigree()->KeyboardBoxId(), parent);
    OrvKeepForReview(window.grab().toImage(), QStringLiteral("chart-focus-%1-1366x768.png").arg(which));

    CTestMessageBoxScope boxes;
    const CTestDialogRunnerScope runner;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));

    QCOMPARE(runner.Titles(), QStringList{title});
    QCOMPARE(QApplication::focusWidget(), view);
    QCOMPARE(forms.Kinds().Pedigree()->KeyboardBoxId(), parent);
}

// The check of a register large enough for progress: the answer that follows
// (a clean herd: "No errors found.") stands over the program's window, which
// holds the keyboard again once the progress has gone.
void TestMainWindowKeys::checkResultHasTheKeyboard()
{
    CMainWindow window;
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(OrvNewDocument(window));
    CBioReg &reg = *window.Document()->GetRegister();
    for (int i = 0; i < 2100; ++i)
        OrvStoreAnimal(reg, QStringLiteral("%1 %2").arg(kSmithAndJones).arg(i), 1 + i % 2);
    window.DocumentWidget()->Selector()->setCurrentIndex(0);
    CBioRegThemedFormInterface &forms = *window.DocumentWidget()->FormController();
    forms.RecordLists().Panel(CBioRegFormRecordLists::PedigreeList).SelectRecord(&reg, 1, true);
    const CTestDialogRunnerScope runner([](QDialog &dialog) {
        if (auto *choices = dynamic_cast<CBioRegCheckDialog *>(&dialog))
            choices->AllRecordsRadio()->setChecked(true);
        return OrvAcceptDialog(dialog);
    });
    const CQuestionWatch watch;
    forms.BioSidePanel().ActionByRole(QStringLiteral("Pedigree_CheckRecord"))->trigger();

    QCOMPARE(runner.Titles().size(), 1);
    QCOMPARE(watch.m_Seen, QStringList{"No errors found. over CMainWindow, active CMainWindow, progress shown 0"});
    QVERIFY(watch.m_ProgressShown > 0);
}

// A table written as PDF with its progress shown: the question comes while the
// program's window has the keyboard again, with no progress left standing.
void TestMainWindowKeys::questionAfterLongExportHasTheKeyboard()
{
    CMainWindow window;
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(OrvNewDocument(window));
    const CTestPedigreeFile pedigree = MakeTestHerd(2500, 10, 140);
    CBioReg &reg = *window.Document()->GetRegister();
    QVERIFY(AddPedigreeAnimals(reg, pedigree, pedigree.Count()));
    reg.RebuildIndexLists();
    QTemporaryDir folder;
    const CTestFileChooserScope chooser(folder.filePath(QStringLiteral("herd.pdf")));
    const CTestDialogRunnerScope runner([](QDialog &dialog) { return OrvAcceptDialog(dialog); });
    const CQuestionWatch watch;
    window.ExportAction()->trigger();

    QCOMPARE(watch.m_Seen, QStringList{"Would you like to view the file you just created? over CMainWindow, "
                                       "active CMainWindow, progress shown 0"});
    QVERIFY(watch.m_ProgressShown > 0);
}

// Enter on the list gives no point to open at; the first animal window leaves
// its size remembered, and a later one opened at the screen's top-left corner.
void TestMainWindowKeys::everyAnimalWindowOpensOverTheMainWindow()
{
    CMainWindow window;
    QVERIFY(ShowWithFields(window));
    CBioReg &reg = *window.Document()->GetRegister();
    const int rex = OrvStoreAnimal(reg, kSmithAndJones, 1);
    const int bella = OrvStoreAnimal(reg, QStringLiteral("Bella"), 2);
    QList<QRect> frames;
    QImage screen(window.screen()->size(), QImage::Format_RGB32);
    for (const int animal : {rex, bella, rex}) {
        InRecordWindow(window, animal, [&](CBioRegRecordTabDialog &record) {
            frames << record.frameGeometry();
            // The screen as the user sees it: the animal window over the main window.
            QPainter painter(&screen);
            painter.drawPixmap(window.geometry().topLeft(), window.grab());
            painter.drawPixmap(record.geometry().topLeft(), record.grab());
        });
    }
    QVERIFY(OrvKeepForReview(screen, QStringLiteral("animal-window-over-main-window.png")));

    QCOMPARE(frames.size(), 3);
    const QPoint centre = window.frameGeometry().center();
    const QRect available = window.screen()->availableGeometry();
    for (const QRect &frame : std::as_const(frames)) {
        const QString where = QStringLiteral("%1,%2 %3x%4 over a window centred at %5,%6")
                                  .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())
                                  .arg(centre.x()).arg(centre.y());
        QVERIFY2((frame.center() - centre).manhattanLength() <= 4, qPrintable(where));
        QVERIFY2(available.contains(frame), qPrintable(where));
    }
}

int main(int argc, char *argv[])
{
    return OrvExecOnScreen<TestMainWindowKeys>(QSize(1366, 768), argc, argv);
}
#include "tst_mainwindowkeys.moc"
