/*
 * Checks that a mapped path rewrites its folder only while the process-wide mapped-folders store
 * exists, and how its message text shows both the original and the mapped path. Tests create the
 * store and add one mapping from /p/Data to /q. Cleanup destroys the store so that no mapping
 * reaches the next test.
 */
#include "cmnmappedfoldersstore.h"
#include "cmnmappedpath.h"

#include <QTest>

class TestCmnMappedPath : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void pathIsMappedOnlyWithAStore();
    void messageText_data();
    void messageText();
};

void TestCmnMappedPath::cleanup()
{
    CmnDestroyMappedFoldersStore();
}

void TestCmnMappedPath::pathIsMappedOnlyWithAStore()
{
    const QString path = QStringLiteral("/p/Data/a.orv");
    const CCmnMappedPath withoutStore(path);
    QCOMPARE(withoutStore.m_Path, path);
    QCOMPARE(withoutStore.m_MappedPath, path);
    QVERIFY(!withoutStore.m_Device);

    CmnCreateMappedFoldersStore();
    CmnGetMappedFoldersStore()->AddMapping(QStringLiteral("/p/Data"), QStringLiteral("/q"));
    const CCmnMappedPath withStore(path);
    QCOMPARE(withStore.m_Path, path);
    // The /p/Data prefix is replaced by /q, so /p/Data/a.orv becomes /q/a.orv, while m_Path keeps
    // the path as given.
    QCOMPARE(withStore.m_MappedPath, QStringLiteral("/q/a.orv"));
}

void TestCmnMappedPath::messageText_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("mapped");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("text");

    QTest::newRow("unmapped")
        << "/home/u/a.orv" << false << "" << "Cannot open (/home/u/a.orv)";
    QTest::newRow("unmapped with detail")
        << "/home/u/a.orv" << false << "read error" << "Cannot open (/home/u/a.orv), read error";
    QTest::newRow("mapped")
        << "/p/Data/a.orv" << true << "" << "Cannot open (/p/Data/a.orv [mapped to /q/a.orv])";
    QTest::newRow("mapped with detail")
        << "/p/Data/a.orv" << true << "open error"
        << "Cannot open (/p/Data/a.orv [mapped to /q/a.orv]), open error";
    // With an empty path only the message is given, and the detail is dropped even though a store
    // exists.
    QTest::newRow("empty path drops the detail") << "" << true << "read error" << "Cannot open";
}

void TestCmnMappedPath::messageText()
{
    QFETCH(QString, path);
    QFETCH(bool, mapped);
    QFETCH(QString, detail);
    QFETCH(QString, text);
    // Only the mapped rows create the store, so the unmapped rows see none.
    if (mapped) {
        CmnCreateMappedFoldersStore();
        CmnGetMappedFoldersStore()->AddMapping(QStringLiteral("/p/Data"), QStringLiteral("/q"));
    }
    QCOMPARE(CCmnMappedPath(path).MessageText(QStringLiteral("Cannot open"), detail), text);
}

QTEST_GUILESS_MAIN(TestCmnMappedPath)
#include "tst_cmnmappedpath.moc"
