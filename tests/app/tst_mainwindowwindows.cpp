#include "bioreg.h"
#include "bioregrecord.h"
#include "bioregthemedforminterface.h"
#include "cmnappdescriptor.h"
#include "cmndateprovider.h"
#include "cmncheckbox.h"
#include "cmncombobox.h"
#include "cmndockwidget.h"
#include "cmnfontcombobox.h"
#include "cmnfontctrl.h"
#include "cmnframework.h"
#include "cmnwhatsthistexts.h"
#include "cmnmessageboxex.h"
#include "cmnmessageboxpresenter.h"
#include "cmnpreparedmessagebox.h"
#include "cmnprogressdialog.h"
#include "document.h"
#include "documentwidget.h"
#include "mainwindow.h"
#include "mainwindowtesting.h"
#include "programstartup.h"
#include "rendertesting.h"
#include "testdialogrunnerscope.h"
#include "testmessageboxscope.h"
#include "testprogressdelayscope.h"
#include "testscreen.h"
#include "testsettingsscope.h"
#include "testurlopenerscope.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// A kennel name as long as breeders write them, with the characters that markup
// and mnemonics read.
const QString kKennel = QStringLiteral("Smith & Jones <UK> of the Long Valley Kennels and Working Farm, Est. 1972");

// The width a desktop needs to show a title whole: the title's text, bold in the
// application's font, and the frame's icon and three buttons beside it.
int TitleNeeds(const QString &title)
{
    QFont font = QApplication::font();
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title) + 100;
}

// The visible controls of the window that got less room than they ask for, by
// class, text and size against the hint.
QStringList SquashedControls(QWidget &window)
{
    QStringList squashed;
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        const bool control = qobject_cast<QAbstractButton *>(widget) || qobject_cast<QComboBox *>(widget)
                             || qobject_cast<QLineEdit *>(widget);
        if (!control || !widget->isVisibleTo(&window) || widget->parentWidget()->inherits("QComboBox"))
            continue;
        const QSize hint = widget->sizeHint().expandedTo(widget->minimumSizeHint());
        const QSize wanted(widget->minimumSizeHint().width(), hint.height());
        if (widget->width() < wanted.width() || widget->height() < wanted.height())
            squashed << QStringLiteral("%1 '%2' %3x%4 < %5x%6")
                            .arg(QLatin1String(widget->metaObject()->className()), widget->property("text").toString())
                            .arg(widget->width())
                            .arg(widget->height())
                            .arg(wanted.width())
                            .arg(wanted.height());
    }
    return squashed;
}

// The height of a desktop's title bar. The test screen draws no frames, so a
// window must leave room for one: above it, or below it where the window manager
// puts the frame where the window was to be and pushes the window down.
constexpr int kTitleBarHeight = 30;

// What of a shown window a user of the screen could not see or use: the frame
// off the available area, controls squashed, a title cut.
QStringList WindowFaults(QWidget &window)
{
    QStringList faults = OrvOffScreenParts(window) + SquashedControls(window);
    const QRect available = window.screen()->availableGeometry();
    const QRect framed = window.frameGeometry().adjusted(0, -kTitleBarHeight, 0, kTitleBarHeight);
    if (window.geometry().top() - window.frameGeometry().top() < kTitleBarHeight && !available.contains(framed))
        faults << QStringLiteral("'%1' with its title bar at %2,%3 %4x%5 off %6x%7")
                      .arg(window.windowTitle())
                      .arg(framed.x())
                      .arg(framed.y())
                      .arg(framed.width())
                      .arg(framed.height())
                      .arg(available.width())
                      .arg(available.height());
    if (window.frameGeometry().width() < TitleNeeds(window.windowTitle()))
        faults
            << QStringLiteral("title '%1' cut at %2 px").arg(window.windowTitle()).arg(window.frameGeometry().width());
    return faults;
}

QString ShotName(const QString &title)
{
    QString name = title;
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
    return QStringLiteral("1366x768-%1.png").arg(name);
}

// Shows each dialog the program runs, notes its faults and keeps a picture,
// then cancels it.
class CWindowsLook
{
public:
    // With `accept`, each dialog is answered with OK instead.
    explicit CWindowsLook(bool accept = false)
        : m_Runner([this, accept](QDialog &dialog) {
            dialog.show();
            if (QTest::qWaitForWindowExposed(&dialog)) {
                m_Faults << WindowFaults(dialog);
                OrvKeepForReview(dialog.grab().toImage(), ShotName(dialog.windowTitle()));
            } else {
                m_Faults << dialog.windowTitle() + QStringLiteral(": never shown");
            }
            if (accept)
                return OrvAcceptDialog(dialog);
            dialog.reject();
            return dialog.result();
        })
    {
    }
    const QStringList &Titles() const { return m_Runner.Titles(); }

    QStringList m_Faults;

private:
    CTestDialogRunnerScope m_Runner;
};

} // namespace

class TestMainWindowWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void newParentWindowFitsTheScreen_data();
    void newParentWindowFitsTheScreen();
    void newFileFieldsChoiceFitsTheScreen();
    void messageBoxTitlesAreWhole_data();
    void messageBoxTitlesAreWhole();
    void progressTitleIsWhole_data();
    void progressTitleIsWhole();
    void messagesPaneHeadsItsLinesAndGoesWhenEmpty();
    void designModeNamesTheBaseFont();
    void firstHelpClickShowsTheWrittenPage();

private:
    std::unique_ptr<CTestSettingsScope> m_Settings;
    std::unique_ptr<QTemporaryDir> m_Folder;
};

void TestMainWindowWindows::initTestCase()
{
    CCmnAppDescriptor descriptor;
    FillAppDescriptor(descriptor);
    CmnInitFramework(descriptor);
    CmnLoadWhatsThisTexts();
}

void TestMainWindowWindows::init()
{
    m_Settings = std::make_unique<CTestSettingsScope>();
    CreateProgramSettings();
    m_Folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_Folder->isValid());
}

void TestMainWindowWindows::cleanup()
{
    m_Folder.reset();
    DestroyProgramSettings();
    m_Settings.reset();
}

// The record window of a new parent, opened from the parent's empty box of the
// chart wherever the box lies on the screen.
void TestMainWindowWindows::newParentWindowFitsTheScreen_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<bool>("takeFields");
    QTest::addColumn<int>("fromBottom");
    QTest::newRow("dam, all fields, bottom") << 2 << true << 10;
    QTest::newRow("dam, basic fields, bottom") << 2 << false << 10;
    QTest::newRow("sire, all fields, middle") << 1 << true << 384;
    QTest::newRow("dam, all fields, top") << 2 << true << 750;
}

void TestMainWindowWindows::newParentWindowFitsTheScreen()
{
    QFETCH(int, which);
    QFETCH(bool, takeFields);
    QFETCH(int, fromBottom);
    CMainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(OrvNewDocument(window, takeFields));
    CBioReg &reg = *window.Document()->GetRegister();
    const int pup = OrvStoreAnimal(reg, kKennel + QStringLiteral(" Rex"), 1);
    window.DocumentWidget()->SelectKind(QStringLiteral("PEDIGREE"), false, true);
    CBioRegThemedFormInterface &forms = *window.DocumentWidget()->FormController();
    forms.RecordLists().Panel(CBioRegFormRecordLists::PedigreeList).SelectRecord(&reg, pup, true);

    CTestMessageBoxScope boxes;
    boxes.AnswerWithText(QStringLiteral("Add New %1").arg(which == 1 ? QStringLiteral("Sire") : QStringLiteral("Dam")));
    CWindowsLook look;
    const QRect available = window.screen()->availableGeometry();
    CBioFormViewBoxEvent press(CCmnFormBoxEvent::MousePress, BioFormViewCellBox(*forms.Kinds().Pedigree(), 0, which),
                               QPoint(available.center().x(), available.bottom() - fromBottom));
    forms.HandleBoxEvent(press.Get());
    QVERIFY2(!look.Titles().isEmpty(), qPrintable(boxes.Texts().join(" | ")));
    QCOMPARE(look.m_Faults, QStringList());
}

// The fields of a new file, every one offered, each check box with its room.
void TestMainWindowWindows::newFileFieldsChoiceFitsTheScreen()
{
    CMainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    CTestMessageBoxScope boxes;
    boxes.Answer(QMessageBox::No);
    CWindowsLook look(true);
    QVERIFY(window.NewDocument());
    QCOMPARE(look.Titles().value(0), QStringLiteral("Customize New Data File"));
    QVERIFY2(look.m_Faults.isEmpty(), qPrintable(look.m_Faults.join(QLatin1Char('\n'))));
}

// A short message under a long or a default title, as the program asks them.
void TestMainWindowWindows::messageBoxTitlesAreWhole_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("product name over one word") << QString() << QStringLiteral("Cancelled");
    QTest::newRow("long title") << QStringLiteral("Import of %1.csv").arg(kKennel) << QStringLiteral("Done.");
    QTest::newRow("title longer than the screen") << kKennel.repeated(3) << QStringLiteral("OK");
}

void TestMainWindowWindows::messageBoxTitlesAreWhole()
{
    QFETCH(QString, title);
    QFETCH(QString, text);
    CMainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    CCmnMessageBoxRequest request;
    request.m_Icon = QMessageBox::Information;
    request.m_Parent = &window;
    request.m_Title = CmnMessageBoxTitle(title);
    request.m_Text = text;
    CCmnPreparedMessageBox prepared(request);
    CCmnMessageBoxEx &box = *prepared.Box();
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const int available = box.screen()->availableGeometry().width();
    // A title longer than the screen is cut at the screen, less its borders.
    QVERIFY2(box.frameGeometry().width() >= qMin(TitleNeeds(box.windowTitle()), available - 16),
             qPrintable(QStringLiteral("%1 px for '%2'").arg(box.frameGeometry().width()).arg(box.windowTitle())));
    QCOMPARE(OrvOffScreenParts(box), QStringList());
    OrvKeepForReview(box.grab().toImage(), ShotName(QStringLiteral("box ") + QTest::currentDataTag()));
}

// The progress of work that takes its time, under its title, as the export and
// the import show it.
void TestMainWindowWindows::progressTitleIsWhole_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("label");
    QTest::newRow("preparing data") << QStringLiteral("Preparing Data") << QString();
    QTest::newRow("phases") << QStringLiteral("Reading %1.orv").arg(kKennel) << QStringLiteral("Phase 1");
}

void TestMainWindowWindows::progressTitleIsWhole()
{
    QFETCH(QString, title);
    QFETCH(QString, label);
    const CTestProgressDelayScope progressAtOnce(0);
    CMainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    CCmnProgressDialog progress(&window);
    progress.Setup(title);
    progress.NextPhase(label);
    progress.SetMaximum(10);
    progress.SetProgress(1);
    QVERIFY(progress.isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(&progress));
    QVERIFY2(progress.frameGeometry().width() >= TitleNeeds(title),
             qPrintable(QStringLiteral("%1 px for '%2'").arg(progress.frameGeometry().width()).arg(title)));
    QCOMPARE(WindowFaults(progress), QStringList());
    OrvKeepForReview(progress.grab().toImage(), ShotName(QStringLiteral("progress ") + QTest::currentDataTag()));
    progress.close();
}

// An import's messages under the name of the file and the time, in a pane that
// the next file without messages takes away.
void TestMainWindowWindows::messagesPaneHeadsItsLinesAndGoesWhenEmpty()
{
    const CCmnDateProviderScope today(
        CCmnDateProvider(QDate(2026, 12, 12), QLocale(QLocale::English, QLocale::UnitedKingdom)));
    const QString path = OrvWriteImportFile(*m_Folder, QStringLiteral("Smith & Jones <UK> cows.csv"),
                                            "Name,Sex,Sire,Dam\r\nDaisy,F,Bull,\r\nRosie,F,,Daisy\r\n"
                                            "Rosie,F,,\r\n");
    QVERIFY(!path.isEmpty());
    CMainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.MessagesPanel()->Dock()->isVisible(), false);
    OrvImportShowingBoxes(window, path);
    const QStringList messages = window.Messages();
    const QRegularExpression heading(
        QStringLiteral("^Import of Smith & Jones <UK> cows\\.csv, 12 December 2026 \\d\\d:\\d\\d$"));
    QVERIFY2(heading.match(messages.value(0)).hasMatch(), qPrintable(messages.join(QLatin1Char('\n'))));
    QVERIFY(messages.size() > 1);
    QVERIFY(window.MessagesPanel()->Dock()->isVisible());
    OrvRenderForReview(window, QSize(), ShotName(QStringLiteral("main window with messages")));

    // A file that leaves nothing to say: the pane goes, with its room.
    const int centralHeight = window.centralWidget()->height();
    QVERIFY(OrvNewDocument(window));
    QCOMPARE(window.Messages(), QStringList());
    QCOMPARE(window.MessagesPanel()->Dock()->isVisible(), false);
    QTRY_VERIFY(window.centralWidget()->height() > centralHeight);
}

// Design Mode's base font of the default theme, which sets no face of its own,
// names the face the chart is drawn in beside its size.
void TestMainWindowWindows::designModeNamesTheBaseFont()
{
    CMainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(OrvNewDocument(window));
    OrvStoreAnimal(*window.Document()->GetRegister(), kKennel + QStringLiteral(" Rex"), 1);
    window.DocumentWidget()->SelectKind(QStringLiteral("PEDIGREE"), false, true);
    CBioRegThemedFormInterface &forms = *window.DocumentWidget()->FormController();
    forms.SidePanel().DesignModeCheckBox()->click();
    const CCmnFontCtrl &font = *forms.SidePanel().BaseFontCtrl();
    QTRY_VERIFY(font.FaceComboBox()->isVisible());
    QVERIFY(!font.FaceComboBox()->currentText().isEmpty());
    QVERIFY(!font.SizeComboBox()->currentText().isEmpty());
    QCOMPARE(SquashedControls(window), QStringList());
    OrvRenderForReview(window, QSize(), ShotName(QStringLiteral("design mode")));
}

// Help on each page of the import wizard, clicked once: the page's help is
// written before it is handed to the desktop, and handed over once.
void TestMainWindowWindows::firstHelpClickShowsTheWrittenPage()
{
    const QString path = OrvWriteImportFile(*m_Folder, QStringLiteral("cows.csv"), "Name,Sex\r\nDaisy,F\r\n");
    QVERIFY(!path.isEmpty());
    const CTestUrlOpenerScope cache;
    QStringList opened;
    const TCmnUrlOpener previous = CmnSetUrlOpener([&opened](const QUrl &url) {
        QFile page(url.toLocalFile());
        const bool written = page.open(QIODevice::ReadOnly) && page.readAll().contains("<h2>");
        opened << QStringLiteral("%1%2").arg(url.fileName(), written ? QString() : QStringLiteral(" (not written)"));
        return true;
    });
    const auto restore = qScopeGuard([&previous] { CmnSetUrlOpener(previous); });
    QStringList pages;
    CMainWindow window;
    CTestMessageBoxScope boxes;
    const CTestDialogRunnerScope runner([&](QDialog &dialog) {
        auto &wizard = static_cast<QWizard &>(dialog);
        wizard.show();
        for (;;) {
            opened.clear();
            wizard.button(QWizard::HelpButton)->click();
            pages << QStringLiteral("%1: %2").arg(wizard.currentPage()->title(), opened.join(QStringLiteral(", ")));
            if (wizard.nextId() == -1)
                break;
            wizard.next();
        }
        dialog.reject();
        return dialog.result();
    });
    window.OpenDocument(path, CCmnMainWindowEx::OpenWithoutAsking);
    QVERIFY(!pages.isEmpty());
    for (const QString &page : std::as_const(pages))
        QVERIFY2(page.endsWith(QLatin1String(".html")) && !page.contains(QLatin1String(", ")),
                 qPrintable(pages.join('\n')));
}

int main(int argc, char *argv[])
{
    return OrvExecOnScreen<TestMainWindowWindows>(QSize(1366, 768), argc, argv);
}

#include "tst_mainwindowwindows.moc"
