#include "misreadingnoticestesting.h"
#include "biodelimitedtextimport.h"
#include "bioimportcols.h"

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
#include "sheetgenerator.h"
#include "testsettingsscope.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <utility>

namespace {

const QLatin1String kNamed("the file's separator or quote may be another");

QString RowSplitWord(QRandomGenerator &random)
{
    QString made;
    for (int syllable = 2 + random.bounded(2); syllable > 0; --syllable) {
        made += QChar(u"bdfgklmnprstvz"[random.bounded(14)]);
        made += QChar(u"aeiou"[random.bounded(5)]);
    }
    return made;
}

// A herd parted by the separator given: ID (a registry's tag written with
// "-"), name, birth, sire and dam by ID; names of made-up syllables.
// noted: rows whose last field is followed by a note beyond the table.
// Parted by single blanks, as R writes a table: every text in quotes, the
// names of two words. emptyBeyond: empty fields after every line's last, as
// a spreadsheet writes the columns of its sheet beyond the table.
QByteArray RowSplitHerd(quint32 seed, QChar separator, int noted = 0, int emptyBeyond = 0)
{
    QRandomGenerator random(seed);
    const int rows = 12 + random.bounded(20);
    const bool blanks = separator == u' ';
    const auto text = [blanks](const QString &value) {
        return blanks && !value.isEmpty() ? QStringLiteral("\"%1\"").arg(value) : value;
    };
    QStringList heading{QStringLiteral("ID"), QStringLiteral("Name"), QStringLiteral("Born"), QStringLiteral("Sire"),
                        QStringLiteral("Dam")};
    std::transform(heading.begin(), heading.end(), heading.begin(), text);
    const QString beyond(emptyBeyond, separator);
    QString file = heading.join(separator) + beyond + u'\n';
    const auto word = [&random, blanks]() {
        return blanks ? RowSplitWord(random) + u' ' + RowSplitWord(random) : RowSplitWord(random);
    };
    QStringList keys;
    for (int row = 0; row < rows; ++row) {
        keys.append(QStringLiteral("DE-%1-%2").arg(100 + row).arg(QChar(u'A' + random.bounded(26))));
        const QString name = word();
        const QString born = QStringLiteral("%1.%2.%3")
                                 .arg(2000 + random.bounded(20))
                                 .arg(1 + random.bounded(12), 2, 10, QLatin1Char('0'))
                                 .arg(1 + random.bounded(28), 2, 10, QLatin1Char('0'));
        // R writes a missing value as NA, never as nothing.
        const QString none = blanks ? QStringLiteral("NA") : QString();
        const QString sire = row >= 4 ? text(keys.at(2 * random.bounded(2))) : none;
        const QString dam = row >= 4 ? text(keys.at(1 + 2 * random.bounded(2))) : none;
        QStringList cells{text(keys.last()), text(name), born, sire, dam};
        if (row >= 4 && row < 4 + noted)
            cells.append(text(word()));
        file += cells.join(separator) + beyond + u'\n';
    }
    return file.toUtf8();
}

// Keys and notes of made-up words parted by ":", each note of its own count of words.
QByteArray RowSplitNotes(quint32 seed)
{
    QRandomGenerator random(seed);
    QString file = QStringLiteral("ID:Note\n");
    for (int row = 0, rows = 12 + random.bounded(20); row < rows; ++row) {
        QStringList words;
        for (int each = 1 + random.bounded(8); each > 0; --each)
            words.append(RowSplitWord(random));
        file += QStringLiteral("K%1:%2\n").arg(100 + row).arg(words.join(u' '));
    }
    return file.toUtf8();
}

// A herd parted by commas, of made-up words of the script given, whose
// names are the key: its first animal's name of that many words sires every
// later one. Each row then holds one count of blanks, and more of them than
// of commas; the heading's words hold none. The columns to read it by into
// `columns`.
QByteArray RowSplitLongNameHerd(const QString &script, int rows, int words, QString &columns)
{
    quint32 seed = 1;
    while (CSheetMadeUpWords(CSheetRandom(seed)).ScriptName() != script)
        ++seed;
    CSheetMadeUpWords made{CSheetRandom(seed)};
    CSheetRandom random(seed + 1);
    QStringList used;
    const auto fresh = [&made, &used]() {
        for (;;) {
            const QString word = made.Capitalised();
            if (!used.contains(word, Qt::CaseInsensitive)) {
                used.append(word);
                return word;
            }
        }
    };
    QStringList heading;
    for (int c = 0; c < 5; ++c)
        heading.append(fresh());
    columns = QStringLiteral("0;1:1,1,%1;2:4,1,%2;3:2,1,%3;4:3,1,%4;5:12,1,%5")
                  .arg(heading.at(0), heading.at(1), heading.at(2), heading.at(3), heading.at(4));
    QStringList sireWords;
    for (int w = 0; w < words; ++w)
        sireWords.append(fresh());
    const QString sire = sireWords.join(u' ');
    const auto weight = [&random]() { return QStringLiteral("%1.%2").arg(10 + random.Roll(40)).arg(random.Roll(10)); };
    QString file = heading.join(u',') + u'\n' + sire + QStringLiteral(",M,0,0,") + weight() + u'\n';
    QStringList dams;
    for (int row = 1; row < rows; ++row) {
        const QString name = fresh();
        const bool female = random.Chance(50);
        const QString dam = dams.isEmpty() ? QStringLiteral("0") : dams.at(random.Roll(int(dams.size())));
        file += QStringList{name, female ? QStringLiteral("F") : QStringLiteral("M"), sire, dam, weight()}.join(u',')
                + u'\n';
        if (female)
            dams.append(name);
    }
    return file.toUtf8();
}

// The herd imported with the separator and columns given, as a reading that
// took another separator leaves it: what the check names as possible misreadings.
QStringList RowSplitMisreadings(const QByteArray &bytes, QChar separator, const QString &columns, bool deduced = false)
{
    CBioImportCols cols;
    cols.SetDefaults();
    if (!cols.FromString(columns))
        qFatal("bad column set");
    CCmnCsvFormat format;
    format.SetSeparator(separator);
    format.SetEscapeFlag(false);
    format.SetHeaderFlag(true);
    CBioTextImportExtras extras;
    extras.m_Deduction.m_Deduced = deduced;
    return OrvMisreadingNotices(bytes, cols, format, extras);
}

const QString kHerdColumns = QStringLiteral("0;1:1,1,ID;2:6,1,Name;3:12,1,Born;4:2,1,Sire;5:3,1,Dam");
// What a reading by "-" makes of the tags: the number between its marks the key.
const QString kByMarkColumns = QStringLiteral("0;1:12,1,Head;2:1,1,ID;3:12,1,Rest");

constexpr quint32 kFirstRowSplitSeed = 7700;
constexpr quint32 kRowSplitSeeds = 8;

} // namespace

// A file read by a separator its rows do not part their fields by, into
// fewer columns than the check's own reading finds: named. The right
// separator, or a few rows with a note beyond the table: nothing said.
class TestBioImportRowSplitCheck : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void namesRowsPartedOtherwise_data();
    void namesRowsPartedOtherwise();
    void keepsQuietOnNotesOfWords();
    void namesDeducedColumnsWithoutAKey_data();
    void namesDeducedColumnsWithoutAKey();
    void weighsBlanksOfLongNamesAgainstTheSeparator_data();
    void weighsBlanksOfLongNamesAgainstTheSeparator();

private:
    CTestSettingsScope m_Settings;
};

void TestBioImportRowSplitCheck::initTestCase()
{
    CmnInitFramework(CCmnAppDescriptor());
    CmnCreateSystemSettings();
}

void TestBioImportRowSplitCheck::cleanupTestCase()
{
    CmnDestroySystemSettings();
}

void TestBioImportRowSplitCheck::init()
{
    BioInitTermEditableTable();
    BioCreateTerminology();
}

void TestBioImportRowSplitCheck::cleanup()
{
    BioDestroyTerminology();
}

void TestBioImportRowSplitCheck::namesRowsPartedOtherwise_data()
{
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QChar>("read");
    QTest::addColumn<QString>("columns");
    QTest::addColumn<int>("noted");
    QTest::addColumn<int>("emptyBeyond");
    QTest::addColumn<bool>("named");

    for (const QChar separator : {QChar(u';'), QChar(u'\t'), QChar(u'|'), QChar(u' ')}) {
        const QString name = separator == u'\t'  ? QStringLiteral("tab")
                             : separator == u' ' ? QStringLiteral("blank")
                                                 : QString(separator);
        // A right reading of R's blanks is the property test's to show.
        if (separator != u' ') {
            QTest::addRow("%s read as written", qPrintable(name))
                << separator << separator << kHerdColumns << 0 << 0 << false;
            QTest::addRow("%s, a few rows with a note beyond", qPrintable(name))
                << separator << separator << kHerdColumns << 3 << 0 << false;
            // Every line wider than the columns, by fields that hold nothing.
            QTest::addRow("%s, empty fields beyond every line", qPrintable(name))
                << separator << separator << kHerdColumns << 0 << 2 << false;
        }
        QTest::addRow("%s read by a mark of its cells", qPrintable(name))
            << separator << QChar(u'-') << kByMarkColumns << 0 << 0 << true;
    }
}

// Notes of a few words each, parted from their keys by a mark the check's own
// reading does not try: single blanks part them into no one count of fields.
void TestBioImportRowSplitCheck::keepsQuietOnNotesOfWords()
{
    for (quint32 seed = kFirstRowSplitSeed; seed < kFirstRowSplitSeed + kRowSplitSeeds; ++seed) {
        const QByteArray file = RowSplitNotes(seed);
        const QStringList said = RowSplitMisreadings(file, u':', QStringLiteral("0;1:1,1,ID;2:12,1,Note"));
        QVERIFY2(
            said.isEmpty(),
            qPrintable(QStringLiteral("seed %1: %2\n%3").arg(seed).arg(said.join(u'\n'), QString::fromUtf8(file))));
    }
}

void TestBioImportRowSplitCheck::namesRowsPartedOtherwise()
{
    QFETCH(QChar, separator);
    QFETCH(QChar, read);
    QFETCH(QString, columns);
    QFETCH(int, noted);
    QFETCH(int, emptyBeyond);
    QFETCH(bool, named);
    for (quint32 seed = kFirstRowSplitSeed; seed < kFirstRowSplitSeed + kRowSplitSeeds; ++seed) {
        const QByteArray file = RowSplitHerd(seed, separator, noted, emptyBeyond);
        const QStringList said = RowSplitMisreadings(file, read, columns);
        const bool right = named ? said.filter(kNamed).size() == 1 : said.isEmpty();
        QVERIFY2(
            right,
            qPrintable(QStringLiteral("seed %1: %2\n%3").arg(seed).arg(said.join(u'\n'), QString::fromUtf8(file))));
    }
}

void TestBioImportRowSplitCheck::namesDeducedColumnsWithoutAKey_data()
{
    QTest::addColumn<bool>("notes");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<bool>("deduced");
    QTest::addColumn<bool>("named");
    for (const QChar separator : {QChar(u';'), QChar(u'\t'), QChar(u' ')}) {
        const QString name = separator == u'\t'  ? QStringLiteral("tab")
                             : separator == u' ' ? QStringLiteral("blank")
                                                 : QString(separator);
        QTest::addRow("%s read by a mark of its cells", qPrintable(name)) << false << separator << true << true;
        // Columns the breeder set are the breeder's to mend: the page says what is missing.
        QTest::addRow("%s read by a mark of its cells, columns set by hand", qPrintable(name))
            << false << separator << false << false;
    }
    // Single blanks part notes of words into no one count of fields.
    QTest::newRow("notes of words") << true << QChar(u':') << true << false;
}

// Columns the program deduced from a reading by another separator, which
// hold no key: no register is made, and the failure says what the file's
// own reading finds where nearly every row holds one count of fields.
void TestBioImportRowSplitCheck::namesDeducedColumnsWithoutAKey()
{
    QFETCH(bool, notes);
    QFETCH(QChar, separator);
    QFETCH(bool, deduced);
    QFETCH(bool, named);
    for (quint32 seed = kFirstRowSplitSeed; seed < kFirstRowSplitSeed + kRowSplitSeeds; ++seed) {
        const QByteArray file = notes ? RowSplitNotes(seed) : RowSplitHerd(seed, separator);
        const QStringList said =
            notes ? RowSplitMisreadings(file, u':', QStringLiteral("0;1:12,1,ID;2:12,1,Note"), deduced)
                  : RowSplitMisreadings(file, u'-', QStringLiteral("0;1:12,1,Head;2:12,1,Middle;3:12,1,Rest"), deduced);
        QCOMPARE(said.size(), 1);
        QVERIFY2(said.first().startsWith(QStringLiteral("failed: No column is marked")), qPrintable(said.first()));
        QVERIFY2(said.first().contains(kNamed) == named,
                 qPrintable(QStringLiteral("seed %1: %2\n%3").arg(seed).arg(said.first(), QString::fromUtf8(file))));
    }
}

void TestBioImportRowSplitCheck::weighsBlanksOfLongNamesAgainstTheSeparator_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("words");
    QTest::addColumn<bool>("misread");
    for (const QString &script :
         {QStringLiteral("Latin"), QStringLiteral("Cyrillic"), QStringLiteral("Georgian"), QStringLiteral("Arabic")}) {
        for (const auto &[rows, words] : {std::pair{4, 13}, std::pair{7, 6}, std::pair{12, 9}}) {
            QTest::addRow("%s, %d rows, a name of %d words", qPrintable(script), rows, words)
                << script << rows << words << false;
            QTest::addRow("%s, %d rows, a name of %d words, read by the weights' point", qPrintable(script), rows,
                          words)
                << script << rows << words << true;
        }
    }
}

// A short file whose one long name recurs as every row's sire: the rows'
// blanks outnumber their commas, yet the commas part every line alike. Read
// by its commas, nothing is said; read by a mark inside its cells, so that
// its rows make no animals of the file's fields, the rows parted otherwise are named.
void TestBioImportRowSplitCheck::weighsBlanksOfLongNamesAgainstTheSeparator()
{
    QFETCH(QString, script);
    QFETCH(int, rows);
    QFETCH(int, words);
    QFETCH(bool, misread);
    QString columns;
    const QByteArray file = RowSplitLongNameHerd(script, rows, words, columns);
    const QStringList said = misread ? RowSplitMisreadings(file, u'.', QStringLiteral("0;1:12,1,Head;2:1,1,Tail"))
                                     : RowSplitMisreadings(file, u',', columns);
    const bool right = misread ? said.filter(kNamed).size() == 1 : said.isEmpty();
    QVERIFY2(right, qPrintable(said.join(u'\n') + u'\n' + QString::fromUtf8(file)));
}

QTEST_GUILESS_MAIN(TestBioImportRowSplitCheck)
#include "tst_bioimportrowsplitcheck.moc"
