#include "biodelimitedtextimport.h"
#include "bioimportcols.h"
#include "importautomatically.h"

#include "../reg/bioregtesting.h"
#include "bioreg.h"
#include "bioterminology.h"
#include "bioterminologysettings.h"
#include "cmnappdescriptor.h"
#include "cmncsvformat.h"
#include "cmnframework.h"
#include "cmnregfieldcontextmask.h"
#include "cmnsystemsettings.h"
#include "cmntextencoding.h"
#include "testsettingsscope.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QTest>

namespace {

const QLatin1String kMisreading("Possible misreading: ");

// The import of the bytes with the columns and format given, as a breeder may
// have set them wrong: what it names as possible misreadings.
QStringList Misreadings(const QByteArray &bytes, const QString &columns, QChar separator, const QString &codec)
{
    CBioImportCols cols;
    cols.SetDefaults();
    if (!cols.FromString(columns))
        qFatal("bad column set");
    CCmnCsvFormat format;
    format.SetSeparator(separator);
    format.SetEscapeFlag(false);
    format.SetHeaderFlag(true);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    CBioReg reg{BioTestDefaultFieldsSettings()};
    QStringList messages;
    const CCmnOutcome result = BioImportDelimitedText(reg, nullptr, messages, CCmnRegFieldContextMask(),
                                                      CCmnTextEncoding(codec, "LOCALE", 0), format, cols, &buffer, 200,
                                                      QString());
    if (!result.IsDone())
        return {QStringLiteral("failed: ") + result.Message()};
    return messages.filter(kMisreading);
}

const QString kIdNameParents = QStringLiteral("0;1:1,1,ID;2:6,1,Name;3:2,1,Sire;4:3,1,Dam");

// Names whose marks belong to a larger token: formulas, web addresses, dates,
// times and paths, each holding "/" or ":" more than once; and plain names.
QString TokenName(QRandomGenerator &random, int row)
{
    static const QStringList kNames{QStringLiteral("Rex"), QStringLiteral("Bella"), QStringLiteral("Duke of Ely"),
                                    QStringLiteral("Br\u00fcnhilde")};
    const QString name = kNames.at(random.bounded(kNames.size())) + QString::number(row);
    switch (random.bounded(6)) {
    case 0:
        return QStringLiteral("=HYPERLINK(\"http://example.invalid/%1\",\"%2\")").arg(row).arg(name);
    case 1:
        return QStringLiteral("%1 https://stud.example/dogs/%2").arg(name).arg(row);
    case 2:
        return QStringLiteral("%1 %2/%3/20%4").arg(name).arg(1 + random.bounded(28)).arg(1 + random.bounded(12))
            .arg(10 + random.bounded(15));
    case 3:
        return QStringLiteral("%1 at 12:%2:05").arg(name).arg(10 + random.bounded(50));
    case 4:
        return QStringLiteral("/home/stud/photos/%1.jpg").arg(name);
    default:
        return name;
    }
}

// A CSV cell as a writer encloses it.
QString CsvCell(const QString &text)
{
    if (!text.contains(u',') && !text.contains(u';') && !text.contains(u'"'))
        return text;
    return u'"' + QString(text).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
}

// A herd of the names, with parents, its cells parted by the separator given.
QByteArray TokenNameHerd(quint32 seed, QChar separator)
{
    QRandomGenerator random(seed);
    const int rows = 4 + random.bounded(9);
    QString text = QStringList{QStringLiteral("ID"), QStringLiteral("Name"), QStringLiteral("Sire"),
                               QStringLiteral("Dam")}.join(separator) + u'\n';
    for (int row = 1; row <= rows; ++row) {
        const QString sire = row > 2 ? QString::number(1 + random.bounded(row - 1)) : QString();
        text += QStringList{QString::number(row), CsvCell(TokenName(random, row)), sire, QString()}.join(separator)
                + u'\n';
    }
    return text.toUtf8();
}

constexpr quint32 kFirstTokenSeed = 7100;
constexpr quint32 kTokenSeeds = 40;

} // namespace

// The check of the finished register, apart from the reading: what a misreading
// leaves in the animals is named with where to change it, and a sound file
// makes no such notice.
class TestBioImportRegisterCheck : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void namesWhatAMisreadingLeaves_data();
    void namesWhatAMisreadingLeaves();
    void keepsQuietOnSoundFiles_data();
    void keepsQuietOnSoundFiles();
    void keepsQuietOnNamesOfLargerTokens();
    void namesAOneColumnReadingOfSuchNames();

private:
    CTestSettingsScope m_Settings;
};

void TestBioImportRegisterCheck::initTestCase()
{
    CmnInitFramework(CCmnAppDescriptor());
    CmnCreateSystemSettings();
}

void TestBioImportRegisterCheck::cleanupTestCase()
{
    CmnDestroySystemSettings();
}

void TestBioImportRegisterCheck::init()
{
    BioInitTermEditableTable();
    BioCreateTerminology();
}

void TestBioImportRegisterCheck::cleanup()
{
    BioDestroyTerminology();
}

void TestBioImportRegisterCheck::namesWhatAMisreadingLeaves_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("columns");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("codec");
    // The whole notice.
    QTest::addColumn<QString>("named");

    const QString page = QStringLiteral(" on the \"%1\" page of the import.");
    QTest::newRow("separator missed")
        << QByteArray("ID;Name;Sire;Dam\n1;Rex;;\n2;Bella;;\n3;Max;1;2\n") << QStringLiteral("0;1:1,1,ID")
        << QChar(u',') << "UTF-8"
        << QStringLiteral("Possible misreading: 3 of the 3 names hold \";\" more than once (such as \"1;Rex;;\" on "
                          "line 2), as the lines of a file read as one column do: the file's separator may have been "
                          "missed. Choose the separator")
               + page.arg("Column Formatting");
    QTest::newRow("separator missed beside web addresses")
        << QByteArray("ID;Name;Web\n1;Rex;http://a/b\n2;Bella;http://c/d\n3;Max;http://e/f\n")
        << QStringLiteral("0;1:1,1,ID") << QChar(u',') << "UTF-8"
        << QStringLiteral("Possible misreading: 3 of the 3 names hold \";\" more than once (such as "
                          "\"1;Rex;http://a/b\" on line 2), as the lines of a file read as one column do: the file's "
                          "separator may have been missed. Choose the separator")
               + page.arg("Column Formatting");
    QTest::newRow("tabs read as one column")
        << QByteArray("ID\tName\n1\tRex\t\n2\tBella\t\n") << QStringLiteral("0;1:1,1,ID") << QChar(u',') << "UTF-8"
        << QStringLiteral("Possible misreading: 2 of the 2 names hold runs of blanks (such as \"1\tRex\" on line 2), "
                          "as the lines of a file read as one column do: the file's separator may have been missed. "
                          "Choose the separator")
               + page.arg("Column Formatting");
    QTest::newRow("parents by name beside a key of numbers")
        << QByteArray("ID,Name,Sire,Dam\n1,Rex,,\n2,Bella,,\n3,Max,,\n4,Moritz,Rex,Bella\n5,Luna,Max,Bella\n")
        << kIdNameParents << QChar(u',') << "UTF-8"
        << QStringLiteral(
               "Possible misreading: the \"Sire\" column is read as the sires, but none of the 2 animals its "
               "values name has a line of the file, while 2 of them are written as the names or keys of "
               "animals that have one (such as \"Rex\"): its values may name them by another column than the "
               "key. Check the key and the parents")
               + page.arg("Columns");
    QTest::newRow("UTF-8 read as Windows-1252")
        << QByteArray("ID,Name\n1,Zo\xc3\xab\n2,M\xc3\xbcller's Rex\n3,Bella\n")
        << QStringLiteral("0;1:1,1,ID;2:6,1,Name") << QChar(u',') << "Windows-1252"
        << QStringLiteral(
               "Possible misreading: 2 names hold the marks of text read in another code page than it was "
               "written in (such as \"Zo\u00c3\u00ab\" on line 2, with \"\u00c3\u00ab\"): the file's encoding "
               "may be another. Choose it on the \"Character Encoding\" page of the import (lines 2 and 3).");
    // The C1 control the euro sign's middle byte reads as is left out with a notice of its own.
    QTest::newRow("UTF-8 read as Latin-1")
        << QByteArray("ID,Name\n1,Rex \xe2\x82\xac\n2,Bella\n") << QStringLiteral("0;1:1,1,ID;2:6,1,Name")
        << QChar(u',') << "ISO-8859-1"
        << QStringLiteral("Possible misreading: 1 name holds the marks of text read in another code page than it was "
                          "written in (such as \"Rex \u00e2\u00ac\" on line 2, with \"\u00e2\u00ac\"): the file's "
                          "encoding may be another. Choose it on the \"Character Encoding\" page of the import (line "
                          "2).");
    QTest::newRow("keys in another letter case")
        << QByteArray("ID,Name\nab1,Rex\nAB1,Max\n") << QStringLiteral("0;1:1,1,ID;2:6,1,Name;cs:1") << QChar(u',')
        << "UTF-8"
        << QStringLiteral(
               "Possible misreading: 1 pair of animals have keys that differ only in letter case, blanks, the "
               "composition of accents or leading zeros (\"ab1\" on line 2 and \"AB1\" on line 3): each may "
               "be one animal written two ways. Check the key and its letter case")
               + page.arg("Columns");
    QTest::newRow("keys with blanks")
        << QByteArray("ID,Name\nNL 123,Rex\nNL123,Max\nNL 124,Bella\n") << QStringLiteral("0;1:1,1,ID;2:6,1,Name")
        << QChar(u',') << "UTF-8"
        << QStringLiteral(
               "Possible misreading: 1 pair of animals have keys that differ only in letter case, blanks, the "
               "composition of accents or leading zeros (\"NL 123\" on line 2 and \"NL123\" on line 3): each "
               "may be one animal written two ways. Check the key and its letter case")
               + page.arg("Columns");
    QTest::newRow("dates in another format")
        << QByteArray("ID,Name,Born\n1,Rex,2018-31-12\n2,Bella,2019-30-11\n")
        << QStringLiteral("0;1:1,1,ID;2:6,1,Name;3:5,2,Born;dateformat:yyyy-mm-dd") << QChar(u',') << "UTF-8"
        << QStringLiteral("Possible misreading: the \"Born\" column holds 2 values in the file (such as \"2018-31-12\" "
                          "on line 2), but the register holds none of them: they may be read as what they are not. "
                          "Check the column's meaning and the date format")
               + page.arg("Columns");
}

void TestBioImportRegisterCheck::namesWhatAMisreadingLeaves()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, columns);
    QFETCH(QChar, separator);
    QFETCH(QString, codec);
    QFETCH(QString, named);
    QCOMPARE(Misreadings(file, columns, separator, codec), QStringList{named});
}

void TestBioImportRegisterCheck::keepsQuietOnSoundFiles_data()
{
    QTest::addColumn<QByteArray>("file");

    QTest::newRow("a herd") << QByteArray("ID,Name,Sire,Dam,Sex,Born\n0101,Rex,,,M,12/03/2015\n0102,Bella,,,F,"
                                          "01/02/2016\n0103,Max,0101,0102,M,05/06/2018\n");
    QTest::newRow("parents all bought in")
        << QByteArray("ID,Name,Sire,Dam\n1,Rex,S1,D1\n2,Bella,S2,D1\n3,Max,S2,D2\n");
    QTest::newRow("initials, particles and hyphens")
        << QByteArray("ID,Name\n1,Ch. A.B. Rex v.d. Hoeve\n2,Jean-Pierre-Paul de l'Ours\n3,\"Bella (\"\"B.\"\")\"\n");
    QTest::newRow("accents read as written")
        << QByteArray("ID,Name\n1,Zo\xc3\xab\n2,M\xc3\xbcller's \xc3\x89" "clair\n3,\xc3\x85sa \xc3\x98stby\n");
    QTest::newRow("tags that differ in leading zeros, each a line")
        << QByteArray("ID,Name,Sire\n0918,Rex,\n918,Max,\n0919,Pup,918\n");
    QTest::newRow("bought-in parents that differ in leading zeros")
        << QByteArray("ID,Name,Sire,Dam\n1,Rex,586A,\n2,Bella,0586A,\n3,Max,,\n");
    QTest::newRow("words for no parent in every form")
        << QByteArray("ID,Name,Sire,Dam\n1,Rex,0,unknown\n2,Bella,-,NA\n3,Max,?,0\n");
    QTest::newRow("a column of one word for nothing") << QByteArray("ID,Name,Weight\n1,Rex,NA\n2,Bella,NA\n");
    // Each season was named as no date when it was read: nothing was dropped unsaid.
    QTest::newRow("a birth-date column of seasons alone")
        << QByteArray("ID,Name,Born\n1,Rex,voorjaar 2011\n2,Bella,\n3,Max,printemps 2016\n");
    QTest::newRow("a sex column of one word no table knows") << QByteArray("ID,Name,Sex\n1,Rex,X\n2,Bella,X\n");
    QTest::newRow("a comma once in each name")
        << QByteArray("ID,Name\n1,\"Rex, Jr\"\n2,\"Bella, II\"\n3,\"Max, Sr\"\n");
    // A mark that recurs inside a larger token is the token's, not a separator missed.
    QTest::newRow("spreadsheet formulas with web addresses")
        << QByteArray("ID,Name\n1,\"=HYPERLINK(\"\"http://a/b\"\",\"\"Rex\"\")\"\n"
                      "2,\"=HYPERLINK(\"\"http://a/b\"\",\"\"Bella\"\")\"\n3,Max\n");
    QTest::newRow("formulas")
        << QByteArray("ID,Name\n1,\"=HYPERLINK(\"\"photos/a/rex.jpg\"\",\"\"Rex\"\")\"\n"
                      "2,\"=HYPERLINK(\"\"photos/a/max.jpg\"\",\"\"Max\"\")\"\n");
    QTest::newRow("web addresses")
        << QByteArray("ID,Name\n1,Rex https://stud.example/dogs/1\n2,Max https://stud.example/dogs/2\n");
    QTest::newRow("dates") << QByteArray("ID,Name\n1,Rex 21/03/2019\n2,Max 1984/3/21\n");
    QTest::newRow("times") << QByteArray("ID,Name\n1,Rex at 12:30:05\n2,Max at 9:05:00\n");
    QTest::newRow("paths")
        << QByteArray("ID,Name\n1,/home/stud/rex.jpg\n2,/home/stud/max.jpg\n3,C:\\stud\\dogs\\luna.jpg\n");
}

// Through the wizard's automatic choices.
void TestBioImportRegisterCheck::keepsQuietOnSoundFiles()
{
    QFETCH(QByteArray, file);
    CBioReg reg{BioTestDefaultFieldsSettings()};
    const COrvAutomaticImport run = OrvImportAutomatically(reg, file);
    QVERIFY2(run.m_Result.IsDone(), qPrintable(run.m_Result.Message()));
    QCOMPARE(run.m_Messages.filter(kMisreading), QStringList());
}

// Generated herds whose names hold marks inside larger tokens, read with the
// wizard's automatic choices: none is said to be one column.
void TestBioImportRegisterCheck::keepsQuietOnNamesOfLargerTokens()
{
    for (quint32 seed = kFirstTokenSeed; seed < kFirstTokenSeed + kTokenSeeds; ++seed) {
        const QByteArray file = TokenNameHerd(seed, u',');
        CBioReg reg{BioTestDefaultFieldsSettings()};
        const COrvAutomaticImport run = OrvImportAutomatically(reg, file);
        QVERIFY2(run.m_Result.IsDone(), qPrintable(run.m_Result.Message()));
        QVERIFY2(run.m_Messages.filter(kMisreading).isEmpty(),
                 qPrintable(QStringLiteral("seed %1: %2\n%3")
                                .arg(seed)
                                .arg(run.m_Messages.filter(kMisreading).join(u'\n'), QString::fromUtf8(file))));
    }
}

// The same herds written with ";" and read as one column: the separator the
// reading missed recurs as often in every line, whatever tokens the names hold.
void TestBioImportRegisterCheck::namesAOneColumnReadingOfSuchNames()
{
    for (quint32 seed = kFirstTokenSeed; seed < kFirstTokenSeed + kTokenSeeds; ++seed) {
        const QByteArray file = TokenNameHerd(seed, u';');
        const QStringList named = Misreadings(file, QStringLiteral("0;1:1,1,ID"), u'|', QStringLiteral("UTF-8"));
        QVERIFY2(named.size() == 1 && named.first().contains(QStringLiteral("names hold \";\" more than once")),
                 qPrintable(QStringLiteral("seed %1: %2\n%3").arg(seed).arg(named.join(u'\n'), QString::fromUtf8(file))));
    }
}

QTEST_GUILESS_MAIN(TestBioImportRegisterCheck)
#include "tst_bioimportregistercheck.moc"
