#include "cmndocumentlock.h"
#include "testchildprocess.h"
#include "testfullfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMap>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

// The document's lock against the locks other instances leave beside it: one
// running here is obeyed, one that died here is taken over, and one this machine
// cannot check is the user's to decide, never a block for good.
class TestCmnDocumentLock : public QObject
{
    Q_OBJECT
private slots:
    void lockFoundDecidesTheState_data();
    void lockFoundDecidesTheState();
    void takingOverReplacesTheLockFound_data();
    void takingOverReplacesTheLockFound();
    void lockChangedSinceItWasReadIsNotRemoved();
    void deadHoldersLockOnAReadOnlyMountIsTheUsersToDecide();
};

namespace {

// A process id no system gives out.
constexpr qint64 kEndedPid = 2147480000;

// The lock file as QLockFile writes it; the holder runs on this machine unless
// the computer or machine id says otherwise.
QByteArray LockLines(qint64 pid, const QByteArray &program,
                     const QByteArray &host = QSysInfo::machineHostName().toUtf8(),
                     const QByteArray &machine = QSysInfo::machineUniqueId(),
                     const QByteArray &boot = QSysInfo::bootUniqueId())
{
    return QByteArray::number(pid) + '\n' + program + '\n' + host + '\n' + machine + '\n' + boot + '\n';
}

void PutLock(const QString &path, const QByteArray &bytes, const QDateTime &time)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
    // Written before the time is set, which the write would undo.
    QVERIFY(file.flush());
    QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
}

QDateTime AWeekAgo()
{
    // Whole seconds: some file systems keep no finer time.
    return QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch() - 7 * 24 * 3600);
}

} // namespace

void TestCmnDocumentLock::lockFoundDecidesTheState_data()
{
    QTest::addColumn<QString>("lock");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("holder");
    QTest::addColumn<QDateTime>("since");

    const QDateTime weekAgo = AWeekAgo();
    // Before any machine running the test started.
    const QDateTime longAgo(QDate(2001, 5, 14), QTime(9, 30), Qt::UTC);
    const QDateTime now = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch());
    const int held = CCmnDocumentLock::Held;
    const int unknown = CCmnDocumentLock::HolderUnknown;
    QTest::newRow("none") << "none" << held << int(CCmnLockHolder::NoLock) << weekAgo;
    QTest::newRow("a program running here") << "running" << int(CCmnDocumentLock::HeldByAnother)
                                            << int(CCmnLockHolder::RunningHere) << weekAgo;
    QTest::newRow("this very process") << "this process" << int(CCmnDocumentLock::NotHeld)
                                       << int(CCmnLockHolder::ThisProcess) << weekAgo;
    QTest::newRow("a process that ended here") << "ended" << held << int(CCmnLockHolder::NoLock) << weekAgo;
    QTest::newRow("another program under a dead holder's id") << "id taken" << held << int(CCmnLockHolder::NoLock)
                                                              << weekAgo;
    QTest::newRow("written before this machine restarted") << "rebooted" << held << int(CCmnLockHolder::NoLock)
                                                           << longAgo;
    QTest::newRow("ended here, an older toolkit's three lines") << "ended, three lines" << held
                                                                << int(CCmnLockHolder::NoLock) << weekAgo;
    QTest::newRow("another computer's name, an older toolkit's three lines")
        << "other computer" << unknown << int(CCmnLockHolder::OtherComputer) << weekAgo;
    QTest::newRow("another computer of the same name") << "other machine" << unknown
                                                       << int(CCmnLockHolder::OtherComputer) << weekAgo;
    // Set up from this one's image: the same machine id, a boot of its own.
    QTest::newRow("a clone of this computer under its own name")
        << "clone" << unknown << int(CCmnLockHolder::OtherComputer) << weekAgo;
    QTest::newRow("a clone of this computer's name, since this computer started")
        << "rebooted" << unknown << int(CCmnLockHolder::OtherComputer) << now;
    QTest::newRow("empty") << "empty" << unknown << int(CCmnLockHolder::Unnamed) << weekAgo;
    QTest::newRow("not a lock file") << "garbage" << unknown << int(CCmnLockHolder::Unnamed) << weekAgo;
}

void TestCmnDocumentLock::lockFoundDecidesTheState()
{
    QFETCH(QString, lock);
    QFETCH(int, state);
    QFETCH(int, holder);
    QFETCH(QDateTime, since);

    // A program that runs while the test does, to stand for another instance.
    CTestChildProcess sleeper;
    QVERIFY(sleeper.Start(QStandardPaths::findExecutable(QStringLiteral("sleep")), {QStringLiteral("60")}));
    const qint64 self = QCoreApplication::applicationPid();
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    const QMap<QString, QByteArray> locks{
        {"running", LockLines(sleeper.ProcessId(), "sleep")},
        {"this process", LockLines(self, QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8())},
        {"ended", LockLines(kEndedPid, "sleep")},
        {"id taken", LockLines(sleeper.ProcessId(), "orvanta")},
        {"rebooted", LockLines(sleeper.ProcessId(), "sleep", host, QSysInfo::machineUniqueId(), "another boot")},
        {"ended, three lines", QByteArray::number(kEndedPid) + "\nsleep\n" + host + '\n'},
        {"clone", LockLines(sleeper.ProcessId(), "sleep", "kennel-pc-2", QSysInfo::machineUniqueId(), "another boot")},
        {"other computer", "4242\norvanta\nkennel-pc-2\n"},
        {"other machine", LockLines(sleeper.ProcessId(), "sleep", host, "another machine")},
        {"empty", QByteArray()},
        {"garbage", QByteArray("\x89PNG\r\n\x1a\n", 8)},
    };
    const QTemporaryDir folder;
    const QString document = folder.filePath(QStringLiteral("kennel.orv"));
    const QString lockPath = CCmnDocumentLock::LockPath(document);
    QCOMPARE(lockPath, folder.filePath(QStringLiteral(".kennel.orv.lock")));
    if (lock != QLatin1String("none"))
        PutLock(lockPath, locks.value(lock), since);

    CCmnDocumentLock documentLock(document);
    QCOMPARE(int(documentLock.TryHold()), state);
    QCOMPARE(int(documentLock.Holder().Kind()), holder);
    // Who holds it, since when: a week-old lock says so, never blocks for its age
    // alone, and is never taken over for it where its holder runs here.
    if (holder != CCmnLockHolder::NoLock)
        QCOMPARE(documentLock.Holder().Since(), since.toUTC());
    if (holder == CCmnLockHolder::RunningHere)
        QCOMPARE(documentLock.Holder().Description(),
                 QStringLiteral("process %1 on %2").arg(sleeper.ProcessId()).arg(QString::fromUtf8(host)));
    if (lock == QLatin1String("other computer"))
        QCOMPARE(documentLock.Holder().Description(), QStringLiteral("process 4242 on kennel-pc-2"));
    if (holder == CCmnLockHolder::Unnamed)
        QCOMPARE(documentLock.Holder().Description(), QString());
    if (state == CCmnDocumentLock::Held)
        QCOMPARE(CCmnLockHolder::Read(lockPath).Kind(), CCmnLockHolder::ThisProcess);
    else
        QCOMPARE(CCmnLockHolder::Read(lockPath).Kind(), CCmnLockHolder::EKind(holder));
}

void TestCmnDocumentLock::takingOverReplacesTheLockFound_data()
{
    QTest::addColumn<QByteArray>("lock");

    QTest::newRow("another computer's") << QByteArray("4242\norvanta\nkennel-pc-2\n");
    QTest::newRow("empty") << QByteArray();
}

void TestCmnDocumentLock::takingOverReplacesTheLockFound()
{
    QFETCH(QByteArray, lock);

    const QTemporaryDir folder;
    const QString document = folder.filePath(QStringLiteral("kennel.orv"));
    PutLock(CCmnDocumentLock::LockPath(document), lock, AWeekAgo());
    CCmnDocumentLock documentLock(document);
    QCOMPARE(documentLock.TryHold(), CCmnDocumentLock::HolderUnknown);
    QCOMPARE(documentLock.TakeOver(), CCmnDocumentLock::Held);
    QCOMPARE(CCmnLockHolder::Read(CCmnDocumentLock::LockPath(document)).Kind(), CCmnLockHolder::ThisProcess);
    // Another instance, here, now meets this one's lock.
    QLockFile other(CCmnDocumentLock::LockPath(document));
    other.setStaleLockTime(0);
    QVERIFY(!other.tryLock(0));
}

void TestCmnDocumentLock::lockChangedSinceItWasReadIsNotRemoved()
{
    // Between the question and the answer another computer's instance took the
    // document again: the user agreed to set aside the lock they were told of only.
    const QTemporaryDir folder;
    const QString document = folder.filePath(QStringLiteral("kennel.orv"));
    const QString lockPath = CCmnDocumentLock::LockPath(document);
    PutLock(lockPath, "4242\norvanta\nkennel-pc-2\n", AWeekAgo());
    CCmnDocumentLock documentLock(document);
    QCOMPARE(documentLock.TryHold(), CCmnDocumentLock::HolderUnknown);
    PutLock(lockPath, "4343\norvanta\nkennel-pc-2\n", QDateTime::currentDateTime());
    QCOMPARE(documentLock.TakeOver(), CCmnDocumentLock::NotHeld);
    QCOMPARE(CCmnLockHolder::Read(lockPath).Pid(), 4343);
}

void TestCmnDocumentLock::deadHoldersLockOnAReadOnlyMountIsTheUsersToDecide()
{
    CTestFullFolder disk;
    if (!disk.Failure().isEmpty())
        QSKIP(qPrintable(disk.Failure()));
    const QString document = disk.FilePath(QStringLiteral("kennel.orv"));
    const QString lockPath = CCmnDocumentLock::LockPath(document);
    PutLock(lockPath, LockLines(kEndedPid, "orvanta"), AWeekAgo());
    QVERIFY(disk.MakeReadOnly());

    CCmnDocumentLock documentLock(document);
    QCOMPARE(documentLock.TryHold(), CCmnDocumentLock::HolderUnknown);
    QCOMPARE(documentLock.Holder().Kind(), CCmnLockHolder::EndedHere);
    QCOMPARE(documentLock.Holder().Pid(), kEndedPid);
    // Opened anyway, the document has no lock: none can be made there.
    QCOMPARE(documentLock.TakeOver(), CCmnDocumentLock::NotHeld);
    QVERIFY(QFileInfo::exists(lockPath));
}

QTEST_GUILESS_MAIN(TestCmnDocumentLock)
#include "tst_cmndocumentlock.moc"
