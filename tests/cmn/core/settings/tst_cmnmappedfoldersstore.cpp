/*
 * Exercises the folder-mapping store and the accessible-folders list of the settings layer.
 * CCmnMappedFoldersStore keeps source and destination pairs, and MapPath rewrites a path through
 * the longest source that matches it as whole folders, leaving other paths as they are. Exchange
 * writes the pairs to a settings group, or reads them back, as two counted lists. The process-wide
 * copies are reached through create, get, assign, exchange and destroy functions, and cleanup
 * destroys both after every test so each test starts with none. Tests that touch QSettings open a
 * CTestSettingsScope first.
 */
#include "cmnaccessiblefolders.h"
#include "cmnmappedfoldersstore.h"
#include "cmnsettingsexchange.h"
#include "testsettingsscope.h"

#include <QSettings>
#include <QTest>

namespace {

// Group names used both for the exchange and for reading the written keys back directly with
// QSettings.
const QString kMappedGroup = QStringLiteral("cmnmappedfoldersettings");
const QString kAccessibleGroup = QStringLiteral("cmnssbf");

// Pairs given flat: source, destination, source, destination ...
CCmnMappedFoldersStore StoreOf(const QStringList &pairs)
{
    CCmnMappedFoldersStore store;
    // Stepping by two while i + 1 < size drops a trailing unpaired item, so {"/a", "/b", "/c"}
    // adds only /a -> /b.
    for (qsizetype i = 0; i + 1 < pairs.size(); i += 2)
        store.AddMapping(pairs.at(i), pairs.at(i + 1));
    return store;
}

// Flattens the store back into the source, destination order that StoreOf takes, so a loaded store
// can be compared with the list it was built from.
QStringList PairsOf(const CCmnMappedFoldersStore &store)
{
    QStringList pairs;
    for (qsizetype i = 0; i < store.PairCount(); ++i)
        pairs << store.PairAt(i).first << store.PairAt(i).second;
    return pairs;
}

} // namespace

class TestCmnMappedFoldersStore : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void mapPath_data();
    void mapPath();
    void mappingFollowsChanges();
    void pairsRoundTripInTheirGroup();
    void unevenStoredListsKeepOnlyWholePairs();
    void processWideStoreIsAssignedAndExchanged();
    void accessibleFoldersRoundTripInTheirGroup();
};

void TestCmnMappedFoldersStore::cleanup()
{
    // Destroying both process-wide stores after each test lets the next test check that its getter
    // starts out null.
    CmnDestroyMappedFoldersStore();
    CmnDestroyAccessibleFolders();
}

void TestCmnMappedFoldersStore::mapPath_data()
{
    QTest::addColumn<QStringList>("pairs");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");

    // Two sources where one lies inside the other; most rows below use this set to show that the
    // deeper source is preferred.
    const QStringList nested{"/p/Data", "/q/Data", "/p/Data/Photos", "/r/Pics"};
    QTest::newRow("no mappings") << QStringList() << "/p/Data/a.orv" << "/p/Data/a.orv";
    QTest::newRow("longer source wins") << nested << "/p/Data/Photos/a.jpg" << "/r/Pics/a.jpg";
    QTest::newRow("longer source wins whatever the order")
        << QStringList{"/p/Data/Photos", "/r/Pics", "/p/Data", "/q/Data"} << "/p/Data/Photos/a.jpg"
        << "/r/Pics/a.jpg";
    QTest::newRow("parent source") << nested << "/p/Data/b.orv" << "/q/Data/b.orv";
    QTest::newRow("exact match has no trailing slash") << nested << "/p/Data" << "/q/Data";
    QTest::newRow("exact match of the subfolder") << nested << "/p/Data/Photos" << "/r/Pics";
    // /data is a string prefix of /database but not a whole folder, so the path stays unchanged; a
    // later row checks the same for /p/DataOld.
    QTest::newRow("sibling not captured") << QStringList{"/data", "/new"} << "/database/x" << "/database/x";
    QTest::newRow("sibling with a suffix not captured") << nested << "/p/DataOld/x.orv" << "/p/DataOld/x.orv";
    QTest::newRow("unrelated path") << nested << "/elsewhere/x.orv" << "/elsewhere/x.orv";
    // A source written with backslashes matches a slash-separated path.
    QTest::newRow("backslash source") << QStringList{"\\p\\Data", "/q/Data"} << "/p/Data/x.orv" << "/q/Data/x.orv";
    // Matching is case-sensitive, both for prefixes and for whole-path matches.
    QTest::newRow("case differs: not mapped") << QStringList{"/Data", "/new"} << "/data/x" << "/data/x";
    QTest::newRow("case differs on exact match") << QStringList{"/Data", "/new"} << "/data" << "/data";
    QTest::newRow("rest keeps its case") << nested << "/p/Data/Sub/X.JPG" << "/q/Data/Sub/X.JPG";
    // The destination's backslash is kept and the remainder is joined with a slash, so /p/x gives
    // D:\Moved/x.
    QTest::newRow("destination used as stored") << QStringList{"/p", "D:\\Moved"} << "/p/x" << "D:\\Moved/x";
    // A trailing slash on the source does not stop a match: /p/Data/x.orv still yields /q/x.orv.
    QTest::newRow("source with trailing slash") << QStringList{"/p/Data/", "/q"} << "/p/Data/x.orv" << "/q/x.orv";
    // The root source / is a prefix of every absolute path, so /home/x.jpg becomes
    // /mnt/old/home/x.jpg; the next row shows that /home still beats it.
    QTest::newRow("root maps every absolute path") << QStringList{"/", "/mnt/old"} << "/home/x.jpg"
                                                   << "/mnt/old/home/x.jpg";
    QTest::newRow("root, a longer source wins") << QStringList{"/", "/r", "/home", "/h"} << "/home/x" << "/h/x";
    QTest::newRow("drive root") << QStringList{"C:/", "/c"} << "C:/Photos/a.jpg" << "/c/Photos/a.jpg";
    // An empty source matches nothing rather than every path.
    QTest::newRow("empty source maps nothing") << QStringList{"", "/all"} << "/x.orv" << "/x.orv";
    // With two equal sources the pair added later decides, so /a/x maps through /2.
    QTest::newRow("later equal source wins") << QStringList{"/a", "/1", "/a", "/2"} << "/a/x" << "/2/x";
}

void TestCmnMappedFoldersStore::mapPath()
{
    QFETCH(QStringList, pairs);
    QFETCH(QString, path);
    QFETCH(QString, expected);
    CCmnMappedFoldersStore store = StoreOf(pairs);
    QCOMPARE(store.MapPath(path), expected);
}

void TestCmnMappedFoldersStore::mappingFollowsChanges()
{
    // Changes take effect at once: adding the deeper /p/s source redirects the same path, and
    // Clear empties the pairs so the path comes back unchanged.
    CCmnMappedFoldersStore store = StoreOf({"/p", "/q"});
    QCOMPARE(store.MapPath(QStringLiteral("/p/s/x")), QStringLiteral("/q/s/x"));
    store.AddMapping(QStringLiteral("/p/s"), QStringLiteral("/r"));
    QCOMPARE(store.MapPath(QStringLiteral("/p/s/x")), QStringLiteral("/r/x"));
    store.Clear();
    QCOMPARE(store.PairCount(), 0);
    QCOMPARE(store.MapPath(QStringLiteral("/p/s/x")), QStringLiteral("/p/s/x"));
}

void TestCmnMappedFoldersStore::pairsRoundTripInTheirGroup()
{
    CTestSettingsScope scope;
    const QStringList pairs{"C:\\Old Photos", "/home/u/Photos", "/p/Data", "/q/Data"};
    CCmnMappedFoldersStore saved = StoreOf(pairs);
    // A saving exchange writes sources and destinations as two lists, each with a _count key and
    // items numbered from 1.
    saved.Exchange(CCmnSettingsExchange(true).Child(kMappedGroup));

    QSettings settings;
    settings.beginGroup(kMappedGroup);
    QCOMPARE(settings.value(QStringLiteral("srcdirs_count")).toInt(), 2);
    QCOMPARE(settings.value(QStringLiteral("srcdirs_1")).toString(), QStringLiteral("C:\\Old Photos"));
    QCOMPARE(settings.value(QStringLiteral("srcdirs_2")).toString(), QStringLiteral("/p/Data"));
    QCOMPARE(settings.value(QStringLiteral("destdirs_count")).toInt(), 2);
    QCOMPARE(settings.value(QStringLiteral("destdirs_1")).toString(), QStringLiteral("/home/u/Photos"));
    QCOMPARE(settings.value(QStringLiteral("destdirs_2")).toString(), QStringLiteral("/q/Data"));

    // Loading replaces what the store held and the mapping uses what was loaded.
    CCmnMappedFoldersStore loaded = StoreOf({"/x", "/y"});
    QCOMPARE(loaded.MapPath(QStringLiteral("/x/1")), QStringLiteral("/y/1"));
    // Loading replaces the earlier /x -> /y pair, so /x/1 is no longer mapped afterwards.
    loaded.Exchange(CCmnSettingsExchange(false).Child(kMappedGroup));
    QCOMPARE(PairsOf(loaded), pairs);
    QCOMPARE(loaded.MapPath(QStringLiteral("/x/1")), QStringLiteral("/x/1"));
    // The stored source C:\Old Photos matches the slash form C:/Old Photos, as in the backslash
    // row of mapPath.
    QCOMPARE(loaded.MapPath(QStringLiteral("C:/Old Photos/a.jpg")), QStringLiteral("/home/u/Photos/a.jpg"));

    CCmnMappedFoldersStore absent = StoreOf({"/x", "/y"});
    // Loading from a group with no keys leaves the store empty instead of keeping its old pair.
    absent.Exchange(CCmnSettingsExchange(false).Child(QStringLiteral("nothing")));
    QCOMPARE(absent.PairCount(), 0);
}

void TestCmnMappedFoldersStore::unevenStoredListsKeepOnlyWholePairs()
{
    CTestSettingsScope scope;
    {
        QSettings settings;
        settings.beginGroup(kMappedGroup);
        // Writes two sources but only one destination, to imitate damaged settings.
        settings.setValue(QStringLiteral("srcdirs_count"), 2);
        settings.setValue(QStringLiteral("srcdirs_1"), QStringLiteral("/a"));
        settings.setValue(QStringLiteral("srcdirs_2"), QStringLiteral("/b"));
        settings.setValue(QStringLiteral("destdirs_count"), 1);
        settings.setValue(QStringLiteral("destdirs_1"), QStringLiteral("/1"));
    }
    CCmnMappedFoldersStore loaded;
    loaded.Exchange(CCmnSettingsExchange(false).Child(kMappedGroup));
    // Only whole pairs load: /b has no destination and is dropped, so it maps nothing, and
    // PairAt(1), past the count, returns a default-constructed pair.
    QCOMPARE(PairsOf(loaded), (QStringList{"/a", "/1"}));
    QCOMPARE(loaded.MapPath(QStringLiteral("/b/x")), QStringLiteral("/b/x"));
    QCOMPARE(loaded.PairAt(1), (QPair<QString, QString>()));
}

void TestCmnMappedFoldersStore::processWideStoreIsAssignedAndExchanged()
{
    CTestSettingsScope scope;
    // Assigning before CmnCreateMappedFoldersStore does not create the store; the getter stays
    // null.
    QVERIFY(!CmnGetMappedFoldersStore());
    CmnAssignMappedFolders(StoreOf({"/a", "/b"}));
    QVERIFY(!CmnGetMappedFoldersStore());

    // A newly created store holds no pairs, so /a/x is returned unchanged until pairs are
    // assigned.
    CmnCreateMappedFoldersStore();
    QVERIFY(CmnGetMappedFoldersStore());
    QCOMPARE(CmnGetMappedFoldersStore()->MapPath(QStringLiteral("/a/x")), QStringLiteral("/a/x"));
    CmnAssignMappedFolders(StoreOf({"/a", "/b"}));
    QCOMPARE(CmnGetMappedFoldersStore()->MapPath(QStringLiteral("/a/x")), QStringLiteral("/b/x"));

    // Saving, destroying and recreating shows that the pairs reach the new process-wide store only
    // through the settings group.
    CmnExchangeMappedFolders(CCmnSettingsExchange(true).Child(kMappedGroup));
    CmnDestroyMappedFoldersStore();
    QVERIFY(!CmnGetMappedFoldersStore());
    CmnCreateMappedFoldersStore();
    CmnExchangeMappedFolders(CCmnSettingsExchange(false).Child(kMappedGroup));
    QCOMPARE(PairsOf(*CmnGetMappedFoldersStore()), (QStringList{"/a", "/b"}));
}

void TestCmnMappedFoldersStore::accessibleFoldersRoundTripInTheirGroup()
{
    CTestSettingsScope scope;
    // The accessible-folders list also starts absent, is created empty, and is written as
    // folders_count plus numbered folders_N keys in its own group.
    QVERIFY(!CmnGetAccessibleFolders());
    CmnCreateAccessibleFolders();
    QCOMPARE(*CmnGetAccessibleFolders(), QStringList());
    const QStringList folders{"/home/u/Dogs", "/media/usb/Photos"};
    CmnSetAccessibleFolders(folders);
    CmnExchangeAccessibleFolders(CCmnSettingsExchange(true).Child(kAccessibleGroup));

    QSettings settings;
    settings.beginGroup(kAccessibleGroup);
    QCOMPARE(settings.value(QStringLiteral("folders_count")).toInt(), 2);
    QCOMPARE(settings.value(QStringLiteral("folders_2")).toString(), QStringLiteral("/media/usb/Photos"));

    // Clearing the list before loading shows that the loaded list comes from the settings and not
    // from what was in memory.
    CmnSetAccessibleFolders({});
    CmnExchangeAccessibleFolders(CCmnSettingsExchange(false).Child(kAccessibleGroup));
    QCOMPARE(*CmnGetAccessibleFolders(), folders);
    QCOMPARE(CmnAccessibleFolderWarning(QStringLiteral("/elsewhere/x.orv")), QString());
    QCOMPARE(CmnIsInAccessibleFolder(QStringLiteral("/home/u/Dogs/x.orv")), false);
}

QTEST_GUILESS_MAIN(TestCmnMappedFoldersStore)
#include "tst_cmnmappedfoldersstore.moc"
