#include "cmnlistwidget.h"
#include "cmnmessagekinds.h"
#include "cmnmessagespanel.h"
#include "mainwindowdocumentfixture.h"
#include "testeventgaprecorder.h"
#include "testfilechooserscope.h"
#include "testprogressdelayscope.h"
#include "testscreen.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QListWidgetItem>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

#include <optional>

// What the window says of an import and how it stops one: the messages of a
// damaged file of many rows come into the panel while the window answers, the
// first of each kind shown and the rest counted; a Cancel on the reading of the
// file stops before the wizard.
class TestMainWindowImportMessages : public QObject, private CMainWindowDocumentFixture
{
    Q_OBJECT
private slots:
    void initTestCase() { InitFramework(); }
    void init() { InitFolder(); }
    void cleanup() { CleanupFolder(); }

    void manyMessagesComeInStepsAndEachKindIsShown();
    void cancelOnTheReadingOpensNoWizard_data();
    void cancelOnTheReadingOpensNoWizard();
};

namespace {

// Rows enough that adding their messages at once held the window for seconds.
constexpr int kRows = 40000;
// No step of the work may hold the events longer than this share of it.
constexpr qint64 kWorkPerGap = 5;
// Nor a step of the adding of the lines to the list, unless the adding is as
// short as one step that no user notices.
constexpr qint64 kAddingPerGap = 2;
constexpr qint64 kAddingAtOnceMs = 100;

// A made-up word of letters no sex list knows, different for every number.
QByteArray MadeUpWord(int number)
{
    QByteArray word("Zu");
    for (int n = number; n > 0; n /= 17)
        word += "bdfgklmnprstvxzqj"[n % 17];
    return word + "o";
}

// The texts of the panel's list, as shown.
QStringList ShownLines(const CCmnMessagesPanel &panel)
{
    QStringList lines;
    for (int i = 0; i < panel.List()->count(); ++i)
        lines << panel.List()->item(i)->text();
    return lines;
}

// A click of the mouse through the button's window, as the window system gives it.
void ClickAsUser(QAbstractButton *button)
{
    QWidget *window = button->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, button->mapTo(window, button->rect().center()));
}

} // namespace

// A file of two joined exports, each row's heading repeated below it and each
// animal of a sex word of its own: two messages a row. The window answers
// while they come into the panel; the panel shows the first of every kind and
// a count of the rest of the two long kinds, and Copy gives every message.
void TestMainWindowImportMessages::manyMessagesComeInStepsAndEachKindIsShown()
{
    QByteArray bytes("ID,Name,Sex\n");
    for (int i = 1; i <= kRows; ++i)
        bytes += QByteArray::number(i) + ",Dog " + QByteArray::number(i) + "," + MadeUpWord(i) + "\nID,Name,Sex\n";
    const QString path = OrvWriteImportFile(*m_Folder, QStringLiteral("joined.csv"), bytes);
    QVERIFY(!path.isEmpty());
    CMainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    CCmnMessagesPanel &panel = *window.MessagesPanel();

    CTestMessageBoxScope boxes;
    // Timed from Finish, as the user waits from there.
    std::optional<CTestEventGapRecorder> gaps;
    const CTestDialogRunnerScope runner([&gaps](QDialog &dialog) {
        const int result = OrvFinishWizard(dialog);
        gaps.emplace();
        return result;
    });
    // And from the first line in the list until the last: the adding alone.
    std::optional<CTestEventGapRecorder> adding;
    QObject::connect(panel.List()->model(), &QAbstractItemModel::rowsInserted, &window, [&adding] {
        if (!adding)
            adding.emplace();
    });
    QVERIFY(window.OpenDocument(path, CCmnMainWindowEx::OpenWithoutAsking));
    QVERIFY(gaps);
    QVERIFY(adding);
    QTRY_VERIFY_WITH_TIMEOUT(!panel.IsAdding(), 60000);
    const qint64 addingGap = adding->LargestGapMs();
    const qint64 addingMs = adding->ElapsedMs();
    const qint64 largestGap = gaps->LargestGapMs();
    const QString describe = QStringLiteral("longest gap %1 ms from %2 ms, of %3 ms from Finish until the panel "
                                            "held every line; while the lines were added, %4 ms of %5 ms")
                                 .arg(largestGap)
                                 .arg(gaps->LargestGapStartMs())
                                 .arg(gaps->ElapsedMs())
                                 .arg(QStringLiteral("%1 (from %2)").arg(addingGap).arg(adding->LargestGapStartMs()))
                                 .arg(addingMs);
    qInfo("%s", qPrintable(describe));
    QCOMPARE(boxes.Texts(), QStringList());
    QCOMPARE(window.Document()->GetRegister()->GetRecordCount(), kRows);
    QVERIFY2(largestGap * kWorkPerGap < gaps->ElapsedMs(), qPrintable(describe));
    QVERIFY2(addingGap * kAddingPerGap < addingMs || addingMs < kAddingAtOnceMs, qPrintable(describe));

    const QStringList messages = window.Messages();
    const QStringList shown = ShownLines(panel);
    QVERIFY2(shown.size() < 1000, qPrintable(QString::number(shown.size())));
    // The first message of every kind is shown, in the order they came.
    CCmnMessageKinds kinds(1);
    qsizetype at = 0;
    for (const QString &message : messages) {
        if (!kinds.Take(message).m_Shown)
            continue;
        const qsizetype found = shown.indexOf(message, at);
        QVERIFY2(found >= 0, qPrintable(message));
        at = found + 1;
    }
    // Of the two long kinds, the rest are counted where the first held back came.
    for (const QString &kind : {QStringLiteral("repeats the heading of line 1"), QStringLiteral("read as unknown")}) {
        const qsizetype all = messages.filter(kind).size();
        QVERIFY2(all >= kRows, qPrintable(kind));
        const qsizetype listed = shown.filter(kind).size();
        QCOMPARE(listed, CCmnMessageKinds::kShownPerKind);
        const qsizetype last = shown.lastIndexOf(shown.filter(kind).constLast());
        const QString counted = shown.value(last + 1);
        const QString count = QStringLiteral("\u2026 and %1 more messages like these, not listed here: Copy Messages "
                                             "and Save Messages... give every message.")
                                  .arg(QLocale(QLocale::English).toString(all - listed));
        QCOMPARE(counted, count);
    }
    window.MessagesPanel()->CopyAction()->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), messages.join(QLatin1Char('\n')));
}

void TestMainWindowImportMessages::cancelOnTheReadingOpensNoWizard_data()
{
    QTest::addColumn<bool>("byImportCommand");
    QTest::newRow("File > Import") << true;
    QTest::newRow("Open of a .csv") << false;
}

// The user chooses a text file, and clicks Cancel on the box that reads it as
// soon as it shows: no wizard, no box, the document as it was.
void TestMainWindowImportMessages::cancelOnTheReadingOpensNoWizard()
{
    QFETCH(bool, byImportCommand);
    // Rows enough that the reading outlasts many polls of its box in any build:
    // the box shows only once the reading has run through one.
    QByteArray herd("ID,Name,Sire,Dam,Born\n");
    for (int i = 1; i <= 100000; ++i)
        herd += QByteArray::number(i) + ",Dog " + QByteArray::number(i) + ",,,01/02/2003\n";
    const QString path = OrvWriteImportFile(*m_Folder, QStringLiteral("large.csv"), herd);
    QVERIFY(!path.isEmpty());
    const CTestProgressDelayScope progressAtOnce(0);
    CMainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(OrvNewDocument(window));
    const CDocument *document = window.Document().data();
    const QString title = window.windowTitle();
    const QStringList messages = window.Messages();

    // Only a box that shows before the wizard is the reading's: the import's
    // own box, which comes after the wizard, is the same dialog.
    bool wizardRan = false;
    bool clicked = false;
    QTimer clicker;
    QObject::connect(&clicker, &QTimer::timeout, [&] {
        if (wizardRan || clicked)
            return;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *progress = qobject_cast<QProgressDialog *>(widget);
            auto *cancel = progress && progress->isVisible() ? progress->findChild<QPushButton *>() : nullptr;
            if (!cancel)
                continue;
            ClickAsUser(cancel);
            clicked = true;
            return;
        }
    });
    clicker.start(1);
    CTestDialogRunnerScope runner([&wizardRan](QDialog &dialog) {
        wizardRan = true;
        return OrvFinishWizard(dialog);
    });
    CTestMessageBoxScope boxes;
    if (byImportCommand) {
        const CTestFileChooserScope chooser(path);
        window.TextImportAction()->trigger();
    } else {
        QVERIFY(!window.OpenDocument(path, CCmnMainWindowEx::OpenWithoutAsking));
    }
    clicker.stop();
    QVERIFY2(clicked, "the reading ended before its box showed");
    QCOMPARE(runner.Titles(), QStringList());
    QCOMPARE(boxes.Texts(), QStringList());
    QCOMPARE(window.Document().data(), document);
    QCOMPARE(window.Document()->GetRegister()->GetRecordCount(), 0);
    QVERIFY(!window.Document()->IsModified());
    QCOMPARE(window.windowTitle(), title);
    QCOMPARE(window.Messages(), messages);
}

int main(int argc, char *argv[])
{
    return OrvExecOnScreen<TestMainWindowImportMessages>(QSize(1366, 768), argc, argv);
}
#include "tst_mainwindowimportmessages.moc"
