/*
 * Tests how settings names become keys. CmnSanitiseSettingsName replaces characters, and
 * CmnSettingsKeyForName hands each name the key "prefix/number", where the number is the name's
 * place in a list kept under the prefix plus "list". Each test that touches the store first makes
 * a CTestSettingsScope and works through the scope's settings file. Some tests write raw text into
 * that file to stand in for a damaged list. The last test points the native settings path at a
 * folder that cannot be made, to check that a key still comes back when nothing can be written.
 */
#include "cmnsettingskeys.h"
#include "testsettingsscope.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTest>

namespace {

// Prefix passed to every call; the keys come back as this text, a "/", then the name's number.
const QString kPrefix = QStringLiteral("legacyimportsettings");
// Key of the stored list; a name's index in it is the number in its key.
const QString kListKey = QStringLiteral("legacyimportsettingslist");

QStringList StoredList()
{
    // A fresh QSettings reads what the store holds; an absent key gives an empty list.
    return QSettings().value(kListKey).toStringList();
}

// Puts raw text into the settings file before any settings object has read it, as
// a damaged or foreign file would hold it.
void WriteSettingsFile(const CTestSettingsScope &scope, const QByteArray &lines)
{
    QFile file(scope.SettingsFile());
    // The scope's folder may not exist yet when no settings object has written anything.
    QVERIFY(QFileInfo(file).dir().mkpath(QStringLiteral(".")));
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
    // 11 is the length of "[General]\n" (10) plus the closing '\n' (1); the count check catches a
    // short write.
    QCOMPARE(file.write("[General]\n" + lines + '\n'), qint64(lines.size() + 11));
}

// Gives "n0, n1, ..., n<count-1>", the comma form a settings file holds a list in, so "n19999"
// sits at index 19999.
QByteArray HugeList(int count)
{
    QByteArrayList entries;
    entries.reserve(count);
    for (int i = 0; i < count; ++i)
        entries << "n" + QByteArray::number(i);
    return entries.join(", ");
}

} // namespace

class TestCmnSettingsKeys : public QObject
{
    Q_OBJECT
private slots:
    void sanitise_data();
    void sanitise();
    void keysFollowFirstSight_data();
    void keysFollowFirstSight();
    void newNameIsWrittenToTheFileAtOnce();
    void damagedListStillGivesKeys_data();
    void damagedListStillGivesKeys();
    void unwritableStoreStillGivesTheKey();
};

// '.' stays, while ':', '\\', '/', blanks and "-+()" each become one '_', so the length never
// changes; letters and digits of other scripts stay.
void TestCmnSettingsKeys::sanitise_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("sanitised");

    QTest::newRow("windows path") << "D:\\Data\\my dogs.txt" << "D__Data_my_dogs.txt";
    QTest::newRow("unix path, accented letter")
        << "/home/u/H\u00fcndin 2.csv" << "_home_u_H\u00fcndin_2.csv";
    QTest::newRow("punctuation") << "a-b+c(1)" << "a_b_c_1_";
    QTest::newRow("other script digits stay") << "x\u0663" << "x\u0663";
    QTest::newRow("empty") << "" << "";
}

void TestCmnSettingsKeys::sanitise()
{
    QFETCH(QString, name);
    QFETCH(QString, sanitised);
    QCOMPARE(CmnSanitiseSettingsName(name), sanitised);
}

// A name gets the next number the first time it is seen, and its old number after that. Names are
// compared after sanitising, so "my file.txt", "my_file.txt" and "my?file.txt" all share 1 and
// only "my_file.txt" is stored. An empty name is stored as "" and keeps 0.
void TestCmnSettingsKeys::keysFollowFirstSight_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("stored");

    QTest::newRow("two new names")
        << QStringList{"A", "B"} << QStringList{"legacyimportsettings/0", "legacyimportsettings/1"}
        << QStringList{"A", "B"};
    QTest::newRow("asked again")
        << QStringList{"A", "B", "A", "B"}
        << QStringList{"legacyimportsettings/0", "legacyimportsettings/1",
                       "legacyimportsettings/0", "legacyimportsettings/1"}
        << QStringList{"A", "B"};
    QTest::newRow("differ only in replaced characters")
        << QStringList{"x", "my file.txt", "my_file.txt", "my?file.txt"}
        << QStringList{"legacyimportsettings/0", "legacyimportsettings/1",
                       "legacyimportsettings/1", "legacyimportsettings/1"}
        << QStringList{"x", "my_file.txt"};
    QTest::newRow("letter case matters")
        << QStringList{"dogs.txt", "Dogs.txt"}
        << QStringList{"legacyimportsettings/0", "legacyimportsettings/1"}
        << QStringList{"dogs.txt", "Dogs.txt"};
    QTest::newRow("empty name keeps its number")
        << QStringList{"", "a", ""}
        << QStringList{"legacyimportsettings/0", "legacyimportsettings/1",
                       "legacyimportsettings/0"}
        << QStringList{"", "a"};
}

void TestCmnSettingsKeys::keysFollowFirstSight()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, stored);

    // Every row expects numbering to start at 0, so each row needs a store of its own.
    CTestSettingsScope scope;
    QStringList given;
    for (const QString &name : names)
        given << CmnSettingsKeyForName(kPrefix, name);
    QCOMPARE(given, keys);
    QCOMPARE(StoredList(), stored);
}

void TestCmnSettingsKeys::newNameIsWrittenToTheFileAtOnce()
{
    CTestSettingsScope scope;
    QCOMPARE(CmnSettingsKeyForName(kPrefix, QStringLiteral("D:\\a b.txt")),
             QStringLiteral("legacyimportsettings/0"));
    QCOMPARE(CmnSettingsKeyForName(kPrefix, QStringLiteral("c.txt")),
             QStringLiteral("legacyimportsettings/1"));

    // Read back from the file, not from the store's cache of it.
    QFile file(scope.SettingsFile());
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
    // The list holds sanitised names ("D:\\a b.txt" became "D__a_b.txt"), joined with ", ".
    QVERIFY2(file.readAll().contains("legacyimportsettingslist=D__a_b.txt, c.txt"),
             qPrintable(scope.SettingsFile()));
}

// storedSize is the list's length after the call. With "a, b, b", the first "b" keeps 1 and the
// duplicate adds nothing, so the size stays 3. With "@ByteArray(b), a, @Variant(...)", the entries
// hold indexes 0 to 2, so a new "b" gets 3 and the size becomes 4. A whole value that is no list
// at all starts an empty one: "b" gets 0 and the size is 1.
void TestCmnSettingsKeys::damagedListStillGivesKeys_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("storedSize");

    QTest::newRow("one entry, stored as a text")
        << QByteArray("legacyimportsettingslist=a") << "b" << "legacyimportsettings/1" << 2;
    QTest::newRow("duplicates: the first counts")
        << QByteArray("legacyimportsettingslist=a, b, b") << "b" << "legacyimportsettings/1" << 3;
    // The bytes "b" are no name; the entry keeps its place so "a" keeps number 1.
    QTest::newRow("entry that is not text")
        << QByteArray("legacyimportsettingslist=@ByteArray(b), a, @Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)")
        << "b" << "legacyimportsettings/3" << 4;
    QTest::newRow("entry that is not text keeps numbers")
        << QByteArray("legacyimportsettingslist=@ByteArray(b), a") << "a"
        << "legacyimportsettings/1" << 2;
    QTest::newRow("no list at all")
        << QByteArray("legacyimportsettingslist=@ByteArray(zz)") << "b" << "legacyimportsettings/0" << 1;
    QTest::newRow("undecodable value")
        << QByteArray("legacyimportsettingslist=@Variant(\\xff\\xff\\xff)") << "b"
        << "legacyimportsettings/0" << 1;
    QTest::newRow("invalid value")
        << QByteArray("legacyimportsettingslist=@Invalid()") << "b" << "legacyimportsettings/0" << 1;
    QTest::newRow("huge list, new name")
        << "legacyimportsettingslist=" + HugeList(20000) << "b" << "legacyimportsettings/20000"
        << 20001;
    QTest::newRow("huge list, known name")
        << "legacyimportsettingslist=" + HugeList(20000) << "n19999" << "legacyimportsettings/19999"
        << 20000;
}

void TestCmnSettingsKeys::damagedListStillGivesKeys()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, name);
    QFETCH(QString, key);
    QFETCH(int, storedSize);

    CTestSettingsScope scope;
    // Written before the first key call, so that call reads the damaged value.
    WriteSettingsFile(scope, line);
    QCOMPARE(CmnSettingsKeyForName(kPrefix, name), key);
    // size() is a qsizetype; QCOMPARE needs both sides of one type.
    QCOMPARE(StoredList().size(), qsizetype(storedSize));
    // Asked again, the name keeps the number it was given.
    QCOMPARE(CmnSettingsKeyForName(kPrefix, name), key);
}

void TestCmnSettingsKeys::unwritableStoreStillGivesTheKey()
{
    CTestSettingsScope scope;
    // A folder cannot be made under a plain file, whoever runs the test.
    const QString blocker = scope.Path() + QStringLiteral("/blocker");
    QFile file(blocker);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
    file.close();
    // The user settings path now lies under a plain file, so the settings folder can never be
    // made.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, blocker + QStringLiteral("/sub"));

    QCOMPARE(CmnSettingsKeyForName(kPrefix, QStringLiteral("A")),
             QStringLiteral("legacyimportsettings/0"));
    // Key given, yet no settings file was created under the blocked path.
    QVERIFY(!QFile::exists(QSettings().fileName()));
}

QTEST_GUILESS_MAIN(TestCmnSettingsKeys)
#include "tst_cmnsettingskeys.moc"
