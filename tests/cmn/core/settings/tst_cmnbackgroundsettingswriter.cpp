#include "cmnbackgroundsettingswriter.h"
#include "testsettingsscope.h"

#include <QFile>
#include <QHash>
#include <QRandomGenerator>
#include <QSemaphore>
#include <QSettings>
#include <QTest>
#include <QThreadPool>

#include <memory>

namespace {

// The settings file's own bytes: what reached the disk, apart from any cache.
QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool FileHolds(const QString &path, const QString &key, const QString &value)
{
    return FileBytes(path).contains(QStringLiteral("%1=%2\n").arg(key, value).toUtf8());
}

} // namespace

// Settings values stored off the calling thread, read back from memory until written.
class TestCmnBackgroundSettingsWriter : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void latestValueReadsBackAtOnceAndReachesTheDisk();
    void destructionWaitsForTheWrites();
    void valueGoesToTheSettingsOfItsMoment();

private:
    std::unique_ptr<CTestSettingsScope> m_Settings;
};

void TestCmnBackgroundSettingsWriter::init()
{
    m_Settings = std::make_unique<CTestSettingsScope>();
}

void TestCmnBackgroundSettingsWriter::cleanup()
{
    m_Settings.reset();
}

// Values given in quick runs over a few keys, with waits between some runs:
// each reads back as given at once, and the disk ends with the last of each.
void TestCmnBackgroundSettingsWriter::latestValueReadsBackAtOnceAndReachesTheDisk()
{
    QRandomGenerator random(20261215);
    const QStringList keys{"mainwindow/mru", "mainwindow/state", "import/last", "other"};
    QHash<QString, QString> given;
    CCmnBackgroundSettingsWriter writer;
    for (int step = 0; step < 300; ++step) {
        const QString &key = keys.at(random.bounded(int(keys.size())));
        const QString value = QStringLiteral("value-%1").arg(step);
        writer.SetValue(key, value);
        given.insert(key, value);
        const QString &readKey = keys.at(random.bounded(int(keys.size())));
        QCOMPARE(writer.Value(readKey).toString(), given.value(readKey));
        if (random.bounded(40) == 0)
            writer.WaitForWrites();
    }
    writer.WaitForWrites();
    for (auto it = given.cbegin(); it != given.cend(); ++it) {
        QVERIFY2(FileHolds(m_Settings->SettingsFile(), it.key().section(u'/', -1), it.value()),
                 qPrintable(it.key() + QStringLiteral(" not written as ") + it.value()));
        QCOMPARE(QSettings().value(it.key()).toString(), it.value());
    }
}

void TestCmnBackgroundSettingsWriter::destructionWaitsForTheWrites()
{
    {
        CCmnBackgroundSettingsWriter writer;
        writer.SetValue(QStringLiteral("first"), QStringLiteral("one"));
        writer.SetValue(QStringLiteral("second"), QStringLiteral("two"));
    }
    QVERIFY(FileHolds(m_Settings->SettingsFile(), QStringLiteral("first"), QStringLiteral("one")));
    QVERIFY(FileHolds(m_Settings->SettingsFile(), QStringLiteral("second"), QStringLiteral("two")));
}

// Settings pointed elsewhere before the write (another test's folder) leave
// the value where it was given.
void TestCmnBackgroundSettingsWriter::valueGoesToTheSettingsOfItsMoment()
{
    const QString givenFile = m_Settings->SettingsFile();
    // The pool's one thread held until the settings point elsewhere.
    QThreadPool *pool = QThreadPool::globalInstance();
    const int threads = pool->maxThreadCount();
    pool->setMaxThreadCount(1);
    QSemaphore held;
    pool->start([&held] { held.acquire(); });
    CCmnBackgroundSettingsWriter writer;
    writer.SetValue(QStringLiteral("kept"), QStringLiteral("here"));
    const CTestSettingsScope elsewhere;
    held.release();
    QCOMPARE(writer.Value(QStringLiteral("kept")), QVariant());
    writer.WaitForWrites();
    QVERIFY(FileHolds(givenFile, QStringLiteral("kept"), QStringLiteral("here")));
    QVERIFY(!FileHolds(elsewhere.SettingsFile(), QStringLiteral("kept"), QStringLiteral("here")));
    pool->setMaxThreadCount(threads);
}

QTEST_GUILESS_MAIN(TestCmnBackgroundSettingsWriter)
#include "tst_cmnbackgroundsettingswriter.moc"
