#include "../bio/reg/bioregtesting.h"
#include "bioregpedigreesettings.h"
#include "cmncombobox.h"
#include "cmnthemedformsidepanel.h"
#include "cmncheckbox.h"
#include "cmnlistwidget.h"
#include "cmnlongworkscope.h"
#include "cmnpushbutton.h"
#include "mainwindowdocumentfixture.h"
#include "mainwindowworksize.h"
#include "rendertesting.h"
#include "testherd.h"
#include "testprogressdelayscope.h"
#include "testscreen.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QProgressDialog>
#include <QSignalSpy>
#include <QTimer>
#include <QWizard>

#include <algorithm>

// The forms' commands that change the document (the Record menu, the buttons
// above the chart, the side panel's controls) while the window's import or save
// runs. The work lets events through, so a trigger posted by a timer or a click
// would add or delete an animal under it: the commands stay disabled and do
// nothing until the work ends, and then show what the view gives them for the
// document it shows then.
class TestMainWindowCommandsDuringWork : public QObject, private CMainWindowDocumentFixture
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init() { InitFolder(); }
    void cleanup() { CleanupFolder(); }

    void recordCommandsWaitForTheWork_data();
    void recordCommandsWaitForTheWork();
    void heldCommandsShortcutDoesNotFire();
    void sidePanelWaitsForTheSave_data();
    void sidePanelWaitsForTheSave();

private:
    // Gives the window's new document a file, then the herd, unsaved: a Save writes them all.
    bool GiveHerdToSave(CMainWindow &window) const;

    CTestPedigreeFile m_Herd;
    int m_Animals = 0;
};

namespace {

// Work long enough that the progress, shown early, stays a while in every build:
// the animals a save writes to memory in this time (an import of them takes longer).
constexpr qint64 kWorkMs = 750;
constexpr int kFewestAnimals = 5000;
constexpr int kMostAnimals = 150000;
constexpr int kProgressShownAfterMs = 50;

enum class EWork { Import, Save };
// What changes while the save writes the file, by a road no hold covers.
enum class EChange { Nothing, Settings, Document };

// Whether a progress dialog shows now: the work has run past its minimum duration.
bool ProgressShown()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [](const QWidget *widget) {
        return qobject_cast<const QProgressDialog *>(widget) && widget->isVisible();
    });
}

QList<QAction *> RecordMenuCommands(const CMainWindow &window)
{
    QList<QAction *> commands;
    for (QAction *action : window.NamedMenus().value(QStringLiteral("Record"))->actions()) {
        if (!action->isSeparator())
            commands << action;
    }
    return commands;
}

// The buttons above the chart that carry document commands, shown or not.
QList<CCmnPushButton *> RecordButtons(const CMainWindow &window)
{
    const CBioRegFormSidePanel &panel = window.DocumentWidget()->FormController()->BioSidePanel();
    QList<CCmnPushButton *> buttons;
    for (const char *role : {"Pedigree_NewRecord", "Pedigree_DeleteRecord", "CoverSheet_NewRecord",
                             "CoverSheet_DeleteRecord", "TrialMating_NewSireRecord", "TrialMating_NewDamRecord"})
        buttons << panel.ButtonByRole(QString::fromLatin1(role));
    return buttons;
}

// Each command and button by its text, with whether it is enabled.
QStringList EnabledStates(const CMainWindow &window)
{
    QStringList states;
    for (const QAction *action : RecordMenuCommands(window))
        states << action->text() + (action->isEnabled() ? QStringLiteral(": on") : QStringLiteral(": off"));
    for (const CCmnPushButton *button : RecordButtons(window))
        states << button->objectName() + (button->isEnabled() ? QStringLiteral(": on") : QStringLiteral(": off"));
    return states;
}

// The window with the progress over it, as the user sees it.
QImage ScreenDuringWork(CMainWindow &window)
{
    QImage screen = window.grab().toImage();
    QPainter painter(&screen);
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<QProgressDialog *>(widget) && widget->isVisible())
            painter.drawPixmap(window.mapFromGlobal(widget->pos()), widget->grab());
    }
    return screen;
}

int AnimalCount(const CMainWindow &window)
{
    return window.Document() ? int(window.Document()->GetRegister()->GetRecordIds().size()) : 0;
}

} // namespace

void TestMainWindowCommandsDuringWork::initTestCase()
{
    InitFramework();
    m_Animals = OrvAnimalsSavedIn(kWorkMs, kFewestAnimals, kMostAnimals);
    m_Herd = MakeTestHerd(m_Animals, 15, 61);
    QVERIFY2(m_Herd.error.isEmpty(), qPrintable(m_Herd.error));
}

bool TestMainWindowCommandsDuringWork::GiveHerdToSave(CMainWindow &window) const
{
    if (!window.SaveDocument(PathOf(QStringLiteral("herd.orv")), 0) || !AddHerd(window, m_Herd, m_Animals))
        return false;
    window.Document()->SetModified(true);
    return true;
}

void TestMainWindowCommandsDuringWork::recordCommandsWaitForTheWork_data()
{
    QTest::addColumn<EWork>("work");
    QTest::newRow("import") << EWork::Import;
    QTest::newRow("save") << EWork::Save;
}

void TestMainWindowCommandsDuringWork::recordCommandsWaitForTheWork()
{
    QFETCH(EWork, work);
    const CTestProgressDelayScope earlyProgress(kProgressShownAfterMs);

    CMainWindow window;
    QVERIFY(ShowWithNewDocument(window));
    QString importPath;
    if (work == EWork::Save) {
        QVERIFY(GiveHerdToSave(window));
    } else {
        QByteArray rows("ID,Name,Sex,Sire,Dam\n");
        for (int id = 1; id <= m_Animals; ++id)
            rows += QByteArray::number(id) + ",Dog " + QByteArray::number(id) + ",Male,,\n";
        importPath = OrvWriteImportFile(*m_Folder, QStringLiteral("herd.csv"), rows);
        QVERIFY(!importPath.isEmpty());
    }
    QCoreApplication::processEvents();
    // The pedigree shows no animal: Delete has nothing to delete, before the work and after.
    QAction *deleteCommand =
        window.DocumentWidget()->FormController()->BioSidePanel().ActionByRole(QStringLiteral("Pedigree_DeleteRecord"));
    if (work == EWork::Save)
        QVERIFY(!deleteCommand->isEnabled());
    const QSharedPointer<CDocument> before = window.Document();
    // A control of the side panel that changes the form's settings, clicked once meanwhile.
    QCheckBox *titleBox =
        window.DocumentWidget()->FormController()->BioSidePanel().CheckBox(CBioRegFormSidePanel::PedigreeHasTitle);
    const bool titleShown = titleBox->isChecked();

    int shownTicks = 0;
    // The import's report follows the installed document's view into the
    // window, still within the work: what the view set for the new document
    // waits too.
    QStringList enabledAfterInstall;
    bool installSeen = false;
    connect(window.MessagesPanel()->List()->model(), &QAbstractItemModel::rowsInserted, this, [&] {
        if (!window.LongWork().IsRunning() || window.Document() == before)
            return;
        installSeen = true;
        for (const QString &state : EnabledStates(window)) {
            if (state.endsWith(QLatin1String(": on")))
                enabledAfterInstall << state;
        }
    });
    QStringList enabledDuringWork;
    QTimer tick;
    tick.setInterval(5);
    connect(&tick, &QTimer::timeout, this, [&] {
        if (!window.LongWork().IsRunning() || !ProgressShown())
            return;
        if (shownTicks++ == 0) {
            OrvKeepForReview(ScreenDuringWork(window),
                             work == EWork::Import ? QStringLiteral("record-commands-during-import.png")
                                                   : QStringLiteral("record-commands-during-save.png"));
            titleBox->click();
        }
        for (const QString &state : EnabledStates(window)) {
            if (state.endsWith(QLatin1String(": on")) && !enabledDuringWork.contains(state))
                enabledDuringWork << state;
        }
        // The user's attempts, as they would arrive while events flow; one
        // posted late, after the work, would be a command the user gave then.
        for (QAction *command : RecordMenuCommands(window)) {
            QTimer::singleShot(0, command, [command, &window] {
                if (window.LongWork().IsRunning())
                    command->trigger();
            });
        }
        for (CCmnPushButton *button : RecordButtons(window))
            button->click();
    });
    tick.start();

    CTestMessageBoxScope boxes;
    QStringList dialogs;
    {
        const CTestDialogRunnerScope runner([&](QDialog &dialog) {
            dialogs << dialog.windowTitle();
            return qobject_cast<QWizard *>(&dialog) ? OrvFinishWizard(dialog) : QDialog::Rejected;
        });
        if (work == EWork::Import)
            QVERIFY(window.OpenDocument(importPath, CCmnMainWindowEx::OpenWithoutAsking));
        else
            window.SaveAction()->trigger();
    }
    tick.stop();
    QCoreApplication::processEvents();

    QVERIFY2(shownTicks > 0, "the work ended before its progress showed");
    QCOMPARE(enabledDuringWork, QStringList());
    // Nothing ran: no record window, no question, no animal more or less.
    QCOMPARE(dialogs.size(), work == EWork::Import ? 1 : 0);
    QCOMPARE(boxes.Texts(), QStringList());
    QCOMPARE(AnimalCount(window), m_Animals);
    QCOMPARE(window.Document()->IsModified(), work == EWork::Import);
    // The click went unheard, and the box shows the form's settings again.
    QCOMPARE(titleBox->isChecked(), titleShown);
    QCOMPARE(installSeen, work == EWork::Import);
    QCOMPARE(enabledAfterInstall, QStringList());

    // After the work, the states the view gives for the document it shows.
    const QStringList after = EnabledStates(window);
    window.DocumentWidget()->UpdateCurrentControls();
    QCOMPARE(after, EnabledStates(window));
    QVERIFY(RecordMenuCommands(window).value(0)->isEnabled());
    if (work == EWork::Save)
        QVERIFY(!deleteCommand->isEnabled());
}

// A key of a command held by long work does nothing; the same key runs the
// command once the work has ended.
void TestMainWindowCommandsDuringWork::heldCommandsShortcutDoesNotFire()
{
    CMainWindow window;
    QVERIFY(ShowWithNewDocument(window));
    // The view settles on the new document as events flow.
    QCoreApplication::processEvents();
    QAction *newAnimal = RecordMenuCommands(window).value(0);
    QVERIFY(newAnimal && newAnimal->isEnabled());
    const QKeySequence key(Qt::CTRL | Qt::SHIFT | Qt::Key_F7);
    newAnimal->setShortcut(key);

    // The key itself is heard or not; the command would refuse on its own too.
    const QSignalSpy triggered(newAnimal, &QAction::triggered);
    const CTestDialogRunnerScope runner;
    {
        const CCmnLongWorkScope work(&window);
        QTest::keySequence(&window, key);
        QCOMPARE(triggered.count(), 0);
    }
    QTest::keySequence(&window, key);
    QCOMPARE(triggered.count(), 1);
    QCOMPARE(runner.Titles().size(), 1);
}

void TestMainWindowCommandsDuringWork::sidePanelWaitsForTheSave_data()
{
    QTest::addColumn<EChange>("change");
    QTest::newRow("nothing changes") << EChange::Nothing;
    QTest::newRow("a chart's setting changes") << EChange::Settings;
    QTest::newRow("the register changes") << EChange::Document;
}

// The side panel's switches and lists change the settings the save writes: they
// wait for it as the menus do. The save writes the settings and document as they
// were when it began; a change made meanwhile is not in the file and stays marked.
void TestMainWindowCommandsDuringWork::sidePanelWaitsForTheSave()
{
    QFETCH(EChange, change);
    const CTestProgressDelayScope earlyProgress(kProgressShownAfterMs);

    CMainWindow window;
    QVERIFY(ShowWithNewDocument(window));
    QVERIFY(GiveHerdToSave(window));
    CBioReg &reg = *window.Document()->GetRegister();
    window.DocumentWidget()->SetSettingsModified(true);
    ShowPedigreeOf(window, reg.GetRecordIds().value(0));
    QCoreApplication::processEvents();
    CBioRegThemedFormInterface &forms = *window.DocumentWidget()->FormController();
    QCheckBox *titleBox = forms.BioSidePanel().CheckBox(CBioRegFormSidePanel::PedigreeHasTitle);
    const QList<QWidget *> switches{titleBox, forms.SidePanel().DesignModeCheckBox(),
                                    forms.BioSidePanel().GenerationsCombo()};
    const auto enabled = [&switches] {
        QList<bool> states;
        for (const QWidget *control : switches)
            states << control->isEnabled();
        return states;
    };
    const QList<bool> before = enabled();
    QCOMPARE(before, QList<bool>({true, true, true}));
    const bool titleShown = titleBox->isChecked();

    QList<bool> duringSave;
    QTimer tick;
    tick.setInterval(5);
    connect(&tick, &QTimer::timeout, this, [&] {
        if (!duringSave.isEmpty() || !window.LongWork().IsRunning() || !ProgressShown())
            return;
        duringSave = enabled();
        titleBox->click();
        if (change == EChange::Settings) {
            CBioRegPedigreeSettings &pedigree = *window.DocumentWidget()->Settings().m_PedigreeSettings;
            pedigree.m_ShowTitleBox = !pedigree.m_ShowTitleBox;
            window.DocumentWidget()->Slot_SettingsModified();
        } else if (change == EChange::Document) {
            window.DocumentWidget()->Slot_RegModified(&reg);
        }
    });
    tick.start();
    const CTestMessageBoxScope boxes;
    window.SaveAction()->trigger();
    tick.stop();

    QVERIFY2(!duringSave.isEmpty(), "the save ended before its progress showed");
    QCOMPARE(duringSave, QList<bool>({false, false, false}));
    QCOMPARE(boxes.Texts(), QStringList());
    QCOMPARE(enabled(), before);
    // The click went unheard; a setting changed behind the panel's back shows.
    if (change != EChange::Settings)
        QCOMPARE(titleBox->isChecked(), titleShown);
    QCOMPARE(window.DocumentWidget()->IsSettingsModified(), change == EChange::Settings);
    QCOMPARE(window.Document()->IsModified(), change == EChange::Document);
}

// The window tests run on a common laptop's screen.
int main(int argc, char *argv[])
{
    return OrvExecOnScreen<TestMainWindowCommandsDuringWork>(QSize(1366, 768), argc, argv);
}
#include "tst_mainwindowcommandsduringwork.moc"
