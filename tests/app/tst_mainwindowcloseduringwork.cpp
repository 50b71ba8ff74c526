#include "mainwindowdocumentfixture.h"
#include "mainwindowworksize.h"
#include "rendertesting.h"
#include "testfilechooserscope.h"
#include "testprogressdelayscope.h"
#include "testscreen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProgressDialog>
#include <QTimer>
#include <QWindow>

#include <algorithm>

#include <functional>

// A close that reaches the window while its import or export runs. The work lets
// events through, so a close the desktop posts, the Close command a timer fires
// or a timer's close() arrive in its middle: none may pull the document from
// under the work, nor let an import fill a closed window. A close of the window
// is carried out once the work has ended; the commands wait meanwhile. The
// user's own close, from the title bar or with the Exit key while the progress
// stands over the window, is heard too and carried out then.
class TestMainWindowCloseDuringWork : public QObject, private CMainWindowDocumentFixture
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init() { InitFolder(); }
    void cleanup() { CleanupFolder(); }

    void closeWaitsForTheWork_data();
    void closeWaitsForTheWork();

private:
    int m_Animals = 0;
};

namespace {

enum class EWork { Import, Export };
// The user's closes come while the progress shows: through the window's own
// window, as the desktop's close of the title bar, and as the Exit key pressed
// on the progress, which has the keyboard then.
enum class EClose { PostedEvent, CloseCommand, TimerClose, TitleBarClose, ExitKey };

// Work long enough that the progress, shown early, stays a while in every build:
// the animals a save writes in this time (an import or export of them takes longer).
constexpr qint64 kWorkMs = 750;
constexpr int kFewestAnimals = 5000;
constexpr int kMostAnimals = 150000;
// An export writes its rows several times faster than a save writes them: an
// optimised build exported the most animals above in 130 ms, too short for a
// user's Exit key on its progress. Exports take this many times the animals.
constexpr int kExportedPerSaved = 4;
constexpr int kProgressShownAfterMs = 50;
const QString kChangedQuestion = QStringLiteral("has changed");

bool IsUsersClose(EClose close)
{
    return close == EClose::TitleBarClose || close == EClose::ExitKey;
}

QWidget *ShownProgress()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto shown = std::find_if(windows.begin(), windows.end(), [](const QWidget *widget) {
        return qobject_cast<const QProgressDialog *>(widget) && widget->isVisible();
    });
    return shown != windows.end() ? *shown : nullptr;
}

// Sends the close as it would come from outside, to arrive when events are next let through.
void SendClose(CMainWindow &window, EClose close)
{
    switch (close) {
    case EClose::PostedEvent:
        QCoreApplication::postEvent(&window, new QCloseEvent);
        break;
    case EClose::CloseCommand:
        QTimer::singleShot(0, window.CloseAction(), &QAction::trigger);
        break;
    case EClose::TimerClose:
        QTimer::singleShot(0, &window, &QWidget::close);
        break;
    case EClose::TitleBarClose:
        QCoreApplication::postEvent(window.windowHandle(), new QCloseEvent);
        break;
    case EClose::ExitKey: {
        // The desktop's key for it; one that has none gets the common one.
        QAction *exit = window.ExitAction();
        if (exit->shortcut().isEmpty())
            exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
        QTest::keySequence(QApplication::activeWindow(), exit->shortcut());
        break;
    }
    }
}

// Calls the function when the window hides.
class CHideWatch : public QObject
{
public:
    explicit CHideWatch(std::function<void()> hidden) : m_Hidden(std::move(hidden)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide)
            m_Hidden();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_Hidden;
};

// The File menu as the user would see it now, over the window, for a look.
void KeepFileMenuForReview(CMainWindow &window)
{
    auto *file = qobject_cast<QMenu *>(window.CloseAction()->associatedObjects().value(0));
    if (!file)
        return;
    file->popup(window.mapToGlobal(QPoint(0, window.menuBar()->height())));
    QImage screen = window.grab().toImage();
    QPainter painter(&screen);
    painter.drawPixmap(window.mapFromGlobal(file->pos()), file->grab());
    painter.end();
    file->hide();
    OrvKeepForReview(screen, QStringLiteral("file-menu-during-import.png"));
}

int AnimalCount(const CMainWindow &window)
{
    return window.Document() ? int(window.Document()->GetRegister()->GetRecordIds().size()) : 0;
}

} // namespace

void TestMainWindowCloseDuringWork::initTestCase()
{
    InitFramework();
    m_Animals = OrvAnimalsSavedIn(kWorkMs, kFewestAnimals, kMostAnimals);
}

void TestMainWindowCloseDuringWork::closeWaitsForTheWork_data()
{
    QTest::addColumn<EWork>("work");
    QTest::addColumn<EClose>("close");
    for (const auto &[workName, work] : {std::pair{"import", EWork::Import}, std::pair{"export", EWork::Export}}) {
        QTest::addRow("%s, close posted", workName) << work << EClose::PostedEvent;
        QTest::addRow("%s, Close command", workName) << work << EClose::CloseCommand;
        QTest::addRow("%s, timer closes", workName) << work << EClose::TimerClose;
        QTest::addRow("%s, title bar's close", workName) << work << EClose::TitleBarClose;
        QTest::addRow("%s, Exit key", workName) << work << EClose::ExitKey;
    }
}

void TestMainWindowCloseDuringWork::closeWaitsForTheWork()
{
    QFETCH(EWork, work);
    QFETCH(EClose, close);
    const CTestProgressDelayScope earlyProgress(kProgressShownAfterMs);
    const int animals = work == EWork::Export ? m_Animals * kExportedPerSaved : m_Animals;

    CMainWindow window;
    QVERIFY(ShowWithNewDocument(window));
    // A changed document: closing it asks first.
    AddAnimal(*window.Document()->GetRegister(), QStringLiteral("Rex"), 1);
    window.Document()->SetModified(true);

    QByteArray rows("ID,Name,Sire,Dam\n");
    for (int id = 1; id <= animals; ++id)
        rows += QByteArray::number(id) + ",Dog " + QByteArray::number(id) + ",,\n";
    const QString importPath = OrvWriteImportFile(*m_Folder, QStringLiteral("herd.csv"), rows);
    QVERIFY(!importPath.isEmpty());
    const QString exportPath = PathOf(QStringLiteral("table.csv"));
    if (work == EWork::Export) {
        CBioReg &reg = *window.Document()->GetRegister();
        for (int animal = 1; animal < animals; ++animal)
            reg.AddNamedRecord(QStringLiteral("Dog %1").arg(animal), false);
        reg.RebuildIndexLists();
    }
    // The work's result, as the window has it at a moment.
    const auto workDone = [&] {
        return work == EWork::Import ? AnimalCount(window) == animals && window.Document()->IsModified()
                                     : QFile::exists(exportPath) && AnimalCount(window) == animals;
    };

    bool doneWhenHidden = false;
    CHideWatch hideWatch([&] { doneWhenHidden = workDone(); });
    window.installEventFilter(&hideWatch);
    CTestFileChooserScope chooser(exportPath);
    // No to the offer to view the table, and No to saving the changed document.
    CTestMessageBoxScope boxes;
    boxes.Answer(QMessageBox::No);
    boxes.Answer(QMessageBox::No);
    // The user closes once the progress stands over the window; nothing modal
    // may block the window then, or the toolkit drops the desktop's close.
    bool userClosed = false;
    QStringList blockedBy;
    QTimer look;
    look.setInterval(5);
    connect(&look, &QTimer::timeout, this, [&] {
        QWidget *progress = ShownProgress();
        if (!IsUsersClose(close) || userClosed || !window.LongWork().IsRunning() || !progress)
            return;
        // A desktop gives the keyboard to the dialog that shows.
        if (close == EClose::ExitKey && QApplication::activeWindow() != progress) {
            progress->activateWindow();
            return;
        }
        userClosed = true;
        if (QWindow *modal = QGuiApplication::modalWindow())
            blockedBy << modal->title();
        SendClose(window, close);
    });
    look.start();
    {
        // The close is sent once the work's questions are answered: it arrives as the work runs.
        const CTestDialogRunnerScope runner([&](QDialog &dialog) {
            const int result = OrvFinishWizard(dialog);
            if (!IsUsersClose(close))
                SendClose(window, close);
            if (work == EWork::Import && close == EClose::CloseCommand)
                KeepFileMenuForReview(window);
            return result;
        });
        if (work == EWork::Import)
            QVERIFY(window.OpenDocument(importPath, CCmnMainWindowEx::OpenWithoutAsking));
        else
            window.ExportAction()->trigger();
    }
    look.stop();
    QCOMPARE(userClosed, IsUsersClose(close));
    QCOMPARE(blockedBy, QStringList());
    // Nothing closed while the work ran: no question about the changed document.
    QVERIFY2(!boxes.Texts().join(QString()).contains(kChangedQuestion), qPrintable(boxes.Texts().join('\n')));
    QVERIFY(workDone());

    if (close == EClose::CloseCommand) {
        // The command waited out the work; now it closes the document.
        QVERIFY(window.CloseAction()->isEnabled());
        window.CloseAction()->trigger();
        QVERIFY(!window.HasDocument());
        QVERIFY(window.isVisible());
    } else {
        // The close comes as the events run again, and asks about the changes.
        QTRY_VERIFY(!window.isVisible());
        QVERIFY(doneWhenHidden);
    }
    QVERIFY2(boxes.Texts().join(QString()).contains(kChangedQuestion), qPrintable(boxes.Texts().join('\n')));
}

// The window tests run on a common laptop's screen.
int main(int argc, char *argv[])
{
    return OrvExecOnScreen<TestMainWindowCloseDuringWork>(QSize(1366, 768), argc, argv);
}
#include "tst_mainwindowcloseduringwork.moc"
