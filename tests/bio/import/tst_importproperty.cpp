#include "importautomatically.h"

#include "../reg/bioregtesting.h"
#include "bioreg.h"
#include "bioterminology.h"
#include "bioterminologysettings.h"
#include "cmnappdescriptor.h"
#include "cmndateprovider.h"
#include "cmnframework.h"
#include "cmnsystemsettings.h"
#include "testsettingsscope.h"
#include "testspreadsheet.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTest>

namespace {

// How many seeds a run takes, and from which: the suite's few thousand by
// default; ORV_IMPORT_PROPERTY_SEEDS and ORV_IMPORT_PROPERTY_FIRST_SEED make a
// longer run (see tests/README.md).
quint32 PropertySetting(const char *name, quint32 fallback)
{
    bool ok = false;
    const quint32 value = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? value : fallback;
}

// Failing seeds whose whole story goes to the log; later ones get a line each.
constexpr int kToldInFull = 3;
constexpr int kNamedInSummary = 10;

QLocale PropertyLocale()
{
    return QLocale(QLocale::English, QLocale::UnitedKingdom);
}

// Where ORV_IMPORT_PROPERTY_FILES names a folder, each seed's file goes there
// with a line of "separators.tsv" (seed, writer, codec, the file's separator
// and the import's, as code points), for bench/dialect-score.py to weigh the
// import's separator against another detector's on the same files.
void WritePropertyFile(const CTestSpreadsheet &sheet, const COrvAutomaticImport &run)
{
    const QString folder = qEnvironmentVariable("ORV_IMPORT_PROPERTY_FILES");
    if (folder.isEmpty())
        return;
    QFile file(QDir(folder).filePath(QStringLiteral("seed-%1.csv").arg(sheet.m_Seed)));
    QFile table(QDir(folder).filePath(QStringLiteral("separators.tsv")));
    QVERIFY2(file.open(QIODevice::WriteOnly) && file.write(sheet.m_Bytes) == sheet.m_Bytes.size(),
             qPrintable(file.errorString()));
    QVERIFY2(table.open(QIODevice::Append), qPrintable(table.errorString()));
    table.write(QStringLiteral("%1\t%2\t%3\t%4\t%5\n")
                    .arg(sheet.m_Seed)
                    .arg(sheet.m_Writer, sheet.m_Codec)
                    .arg(sheet.m_Separator.unicode())
                    .arg(run.m_Format.Separator().unicode())
                    .toUtf8());
}

// Where ORV_IMPORT_PROPERTY_FAILED names a file, each failing seed goes there
// with its first fault, one a line: the summary names only the first few, and
// two builds are compared seed by seed.
void WriteFailedSeed(quint32 seed, const QString &fault)
{
    const QString path = qEnvironmentVariable("ORV_IMPORT_PROPERTY_FAILED");
    if (path.isEmpty())
        return;
    QFile file(path);
    QVERIFY2(file.open(QIODevice::Append), qPrintable(file.errorString()));
    file.write(QStringLiteral("%1\t%2\n").arg(seed).arg(QString(fault).replace(u'\n', u' ')).toUtf8());
}

// Where ORV_IMPORT_PROPERTY_REPORTS names a file, each seed's decisions, report
// and faults go there: two builds that must decide alike are compared byte for
// byte.
void WriteSeedReport(quint32 seed, const COrvAutomaticImport &run, const QStringList &faults)
{
    const QString path = qEnvironmentVariable("ORV_IMPORT_PROPERTY_REPORTS");
    if (path.isEmpty())
        return;
    QFile file(path);
    QVERIFY2(file.open(QIODevice::Append), qPrintable(file.errorString()));
    file.write(QStringLiteral("seed %1\nformat: %2\ncolumns: %3\n%4\nfaults:\n%5\n\n")
                   .arg(seed)
                   .arg(run.m_Format.ToText(), run.m_Cols.ToString(), run.m_Messages.join(u'\n'), faults.join(u'\n'))
                   .toUtf8());
}

// What a run of seeds gave: the seeds that fail, each with its first fault;
// by kind of fault, the seeds whose first fault it is and those it turns up
// in at all; and the seeds that came in with a decision the report states
// the file does not prove.
struct SImportPropertyRun
{
    QStringList m_Failed;
    QMap<QString, QList<quint32>> m_FirstKinds;
    QMap<QString, QList<quint32>> m_Kinds;
    QList<quint32> m_Stated;
    // Failing seeds whose register the import's own check named as possibly
    // misread: a fault the breeder is told of, though not a sound import.
    QList<quint32> m_NamedByCheck;

    // The kinds, most seeds first, each with its count and its first seed.
    static QString Tally(const QMap<QString, QList<quint32>> &seeds)
    {
        QList<QPair<qsizetype, QString>> kinds;
        for (auto it = seeds.cbegin(); it != seeds.cend(); ++it)
            kinds.append({it.value().size(), it.key()});
        std::stable_sort(kinds.begin(), kinds.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
        QStringList lines;
        for (const auto &[count, kind] : std::as_const(kinds))
            lines.append(QStringLiteral("%1 seeds (seed %2): %3").arg(count).arg(seeds.value(kind).first()).arg(kind));
        return lines.join(u'\n');
    }
};

// A fault as its kind: its values and numbers left out, and the decisions
// the report stated first, which may explain it.
QString ImportPropertyFaultKind(const QString &fault, const QStringList &messages)
{
    static const QRegularExpression quoted(QStringLiteral("'[^'\\n]*'|\"[^\"\\n]*\""));
    static const QRegularExpression numbers(QStringLiteral("\\d+(?:,\\d{3})*"));
    // The words a message lists in brackets, and the month of a date.
    static const QRegularExpression words(QStringLiteral("\\([^()]* for sires, [^()]* for dams\\)"));
    static const QRegularExpression month(QStringLiteral("\\bN [A-Z][a-z]{2} N\\b"));
    QString kind = fault;
    kind.replace(quoted, QStringLiteral("\"\u2026\"")).replace(words, QStringLiteral("(\u2026)"));
    kind.replace(numbers, QStringLiteral("N")).replace(month, QStringLiteral("a date"));
    QStringList decisions = OrvStatedDecisions(messages);
    decisions.removeDuplicates();
    return (decisions.isEmpty() ? QString() : QStringLiteral("[stated: %1] ").arg(decisions.join(QStringLiteral(", "))))
           + kind.left(160);
}

// The code pages the report's first message names beside the one taken,
// where it states that the file's code page is in doubt.
QStringList CodePagesOfStatedDoubt(const QStringList &messages)
{
    static const QRegularExpression doubt(
        QStringLiteral("^The file is not UTF-8 and its code page is in doubt: it was read as .+?, but (.+?) reads? it "
                       "nearly as well"));
    const QRegularExpressionMatch match = doubt.match(messages.value(0));
    if (!match.hasMatch())
        return {};
    QStringList pages = match.captured(1).split(QStringLiteral(", "));
    const QString lastTwo = pages.takeLast();
    return pages + lastTwo.split(QStringLiteral(" and "));
}

// A sheet imported as the wizard does with its automatic choices, or with the
// encoding the breeder chose, and what its check found.
struct SImportedSheet
{
    COrvAutomaticImport m_Run;
    QStringList m_Faults;
    // The import's own checks named the register as possibly misread.
    bool m_NamedByCheck = false;
};

SImportedSheet ImportSheet(const CTestSpreadsheet &sheet, CBioReg &reg,
                           const CCmnTextEncoding &encoding = CCmnTextEncoding())
{
    SImportedSheet imported;
    // Where the file leaves the key or a parent's column to the breeder, the
    // breeder names the sheet's own: its IDs, or its names where it has none.
    const qsizetype ids = sheet.m_Columns.indexOf(ETestSpreadsheetColumn::Id);
    imported.m_Run = OrvImportAutomatically(reg, sheet.m_Bytes, false,
                                            {ids >= 0 ? ids : sheet.m_Columns.indexOf(ETestSpreadsheetColumn::Name),
                                             sheet.m_Columns.indexOf(ETestSpreadsheetColumn::Sire),
                                             sheet.m_Columns.indexOf(ETestSpreadsheetColumn::Dam)},
                                            encoding);
    const COrvAutomaticImport &run = imported.m_Run;
    QStringList &faults = imported.m_Faults;
    faults = run.m_Result.IsDone() ? OrvCheckImportedSpreadsheet(sheet, reg, run.m_Messages)
                                   : QStringList{QStringLiteral("The import failed: ") + run.m_Result.Message()};
    // Each sheet is read as written: the check of the finished register finds nothing misread.
    const QStringList misreadings = run.m_Messages.filter(QStringLiteral("Possible misreading: "));
    const bool roundTripFound = std::any_of(run.m_Messages.cbegin(), run.m_Messages.cend(), [](const QString &m) {
        return m.startsWith(QStringLiteral("The import's own check found "));
    });
    imported.m_NamedByCheck = !faults.isEmpty() && (!misreadings.isEmpty() || roundTripFound);
    for (const QString &misread : misreadings)
        faults.append(QStringLiteral("A sound sheet is said to be misread: ") + misread);
    return imported;
}

// A sheet whose code page the report stated in doubt, naming the sheet's own
// among those that read it nearly as well, comes in exact when the breeder
// chooses that one on the encoding page as the report advises.
bool ComesInByStatedCodePage(const CTestSpreadsheet &sheet, const QStringList &messages)
{
    if (!CodePagesOfStatedDoubt(messages).contains(sheet.m_Codec))
        return false;
    CBioReg reg{BioTestDefaultFieldsSettings()};
    return ImportSheet(sheet, reg, CCmnTextEncoding(sheet.m_Codec, QStringLiteral("LOCALE"), 0)).m_Faults.isEmpty();
}

// Imports the seeds' files of the shapes as the wizard does with its
// automatic choices, and checks each against what its rows say.
SImportPropertyRun RunImportProperty(quint32 first, quint32 seeds, quint64 shapes)
{
    SImportPropertyRun result;
    for (quint32 seed = first; seed < first + seeds; ++seed) {
        const CTestSpreadsheet sheet = OrvGenerateSpreadsheet(seed, shapes);
        const CCmnDateProviderScope today(CCmnDateProvider(sheet.m_Today, PropertyLocale()));
        CBioReg reg{BioTestDefaultFieldsSettings()};
        const SImportedSheet imported = ImportSheet(sheet, reg);
        const COrvAutomaticImport &run = imported.m_Run;
        const QStringList &faults = imported.m_Faults;
        WritePropertyFile(sheet, run);
        WriteSeedReport(seed, run, faults);
        if (!faults.isEmpty() && ComesInByStatedCodePage(sheet, run.m_Messages)) {
            result.m_Stated.append(seed);
            continue;
        }
        if (imported.m_NamedByCheck)
            result.m_NamedByCheck.append(seed);
        if (faults.isEmpty()) {
            if (!OrvStatedDecisions(run.m_Messages).isEmpty())
                result.m_Stated.append(seed);
            continue;
        }
        // The test's own message is cut short: the whole story goes to the log.
        if (result.m_Failed.size() < kToldInFull)
            qWarning().noquote() << faults.join(QLatin1Char('\n')) << "\n\nformat:" << run.m_Format.ToText()
                                 << "\ncolumns:" << run.m_Cols.ToString()
                                 << "\nmessages:\n" << run.m_Messages.join(QLatin1Char('\n')) << "\n"
                                 << sheet.Report();
        else if (result.m_Failed.size() < kToldInFull + kNamedInSummary)
            qWarning().noquote() << sheet.m_Description << "\n" << faults.first();
        result.m_Failed.append(QStringLiteral("seed %1: %2").arg(seed).arg(faults.first()));
        WriteFailedSeed(seed, faults.first());
        result.m_FirstKinds[ImportPropertyFaultKind(faults.first(), run.m_Messages)].append(seed);
        QSet<QString> kinds;
        for (const QString &fault : std::as_const(faults))
            kinds.insert(ImportPropertyFaultKind(fault, run.m_Messages));
        for (const QString &kind : std::as_const(kinds))
            result.m_Kinds[kind].append(seed);
    }
    return result;
}

} // namespace

// Every cell of a breeder's spreadsheet, generated at random, arrives in the
// register as written, or the import's messages name it.
class TestImportProperty : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void everyCellArrivesOrIsNamed();
    void seedsFarOutArriveOrAreNamed_data();
    void seedsFarOutArriveOrAreNamed();
    void madeUpWordsArriveOrAreAsked();
    void madeUpSeedsFarOutArriveOrAreAsked_data();
    void madeUpSeedsFarOutArriveOrAreAsked();

private:
    CTestSettingsScope m_Settings;
};

void TestImportProperty::initTestCase()
{
    const CCmnDateProviderScope locale(CCmnDateProvider(QDate(2025, 3, 10), PropertyLocale()));
    CmnInitFramework(CCmnAppDescriptor());
    // The record check that ends an import writes dates (a parent born after its
    // offspring) in the format the program's settings hold from its start.
    CmnCreateSystemSettings();
}

void TestImportProperty::cleanupTestCase()
{
    CmnDestroySystemSettings();
}

void TestImportProperty::init()
{
    BioInitTermEditableTable();
    BioCreateTerminology();
}

void TestImportProperty::cleanup()
{
    BioDestroyTerminology();
}

void TestImportProperty::everyCellArrivesOrIsNamed()
{
    const quint32 first = PropertySetting("ORV_IMPORT_PROPERTY_FIRST_SEED", 1);
    const quint32 seeds = PropertySetting("ORV_IMPORT_PROPERTY_SEEDS", 3000);
    QString unknown;
    // The shapes the import reads today unless ORV_IMPORT_PROPERTY_SHAPES names others ("all", "rcsv").
    const QString shapeNames = qEnvironmentVariable("ORV_IMPORT_PROPERTY_SHAPES", QStringLiteral("default"));
    const quint64 shapes = OrvTestSpreadsheetShapes(shapeNames, &unknown);
    QVERIFY2(unknown.isEmpty(), qPrintable(unknown));

    const SImportPropertyRun run = RunImportProperty(first, seeds, shapes);
    QVERIFY2(run.m_Failed.isEmpty(),
             qPrintable(QStringLiteral("%1 of %2 seeds fail (shapes %3; the check named %4 of them):\n%5")
                            .arg(run.m_Failed.size())
                            .arg(seeds)
                            .arg(shapeNames)
                            .arg(run.m_NamedByCheck.size())
                            .arg(run.m_Failed.mid(0, kNamedInSummary).join(u'\n'))));
}

void TestImportProperty::seedsFarOutArriveOrAreNamed_data()
{
    QTest::addColumn<quint32>("seed");
    // Files of ranges the suite does not run, that once came in wrong or were
    // called misread: pandas' index beside titles whose marks misled the
    // check's own reading of the columns; geldings beside sex words no list
    // knows, which the roles' words left no more than half the column; a
    // formula's doubled quotes around a line end, and quotes left open over
    // rows, that the check's own reading took otherwise; R's row names of a
    // filtered table over a column without heading, whose headings' sex words
    // and dates tell them from rows ending with the separator; boxes whose
    // numbers part the file's five parents as sexes would, as so few parents'
    // words may by chance; R's TABs below a title, a name beginning with an
    // apostrophe on every row, whose lines the apostrophes left open; R's
    // blanks, a filtered table's row names among the IDs before a last
    // column written ""; R's row numbers where every line, the heading's too,
    // ends with the separator; a short file of Latin words below ten
    // labelled lines, whose only capitals beyond ASCII ("RÜDE") Windows-1256
    // read as its tatweel among Latin letters; a short file whose long name, a
    // parent of several rows, gave them more blanks than commas; short
    // Windows-1252 files whose one letter that Windows-1250 reads otherwise
    // ("ø", "å") no other letter of the file places: read in the other page,
    // the doubt stated first with the cell, and right in the page it names; a
    // five-row file whose names, nearly all behind a formula's mark or of two
    // lines, the check's count of cells held as written took for a misreading;
    // a six-row file of TABs below eighteen titles padded with TABs, labels
    // ending with a colon among them, whose colons parted the titles alone
    // and linked their values as parents, where a parent of both sexes
    // contradicted the TABs' register; pandas' heading, its index's cell
    // empty, below a title and a blank line, over a first row that fills
    // every cell and so outnumbered its words; a file whose parents all lie
    // outside it, written under "Sire Chip ID" and "Dam Chip ID", beside unique
    // numbers under "Chip" before the chips under "Chip ID"; an outside
    // parent's tag that a younger animal's chip matches, naming more animals by
    // the chips than the animal numbers do, its links born before their parent;
    // a small table of TABs below nineteen lines of labels with colons, the
    // same labels over other values, whose colons made more links of them.
    // Two columns of numbers the parents name as much, a litter's and the key,
    // where the parents were decided against the litter's: sires read as the
    // dams; the parents decided against each key tell them. A first row whose
    // marks for no parent ("-", ".") stand over columns of parents' codes,
    // which the second reading took for a heading's words below the heading.
    // A column of boxes the parents name as much as the key, one box holding
    // two animals of other parents, taken as the key over the unique one. A
    // sex column under a heading no table knows that writes geldings alone.
    // Pens the parents name half as often as the animals' numbers, whose
    // links chips written as dates put in order by chance, the births not.
    // Litters and pens the chips put in order all the same, though they made
    // two animals one or an animal its own dam; an R print with row names
    // whose parents' columns were weighed before the sexes were read; a short
    // table below a long preamble whose commas the second reading took. A
    // Spanish file in Windows-1252 that a Baltic code page read as well once
    // its letters no listed language writes weighed as any Latin letter.
    for (const quint32 seed :
         {150013295u,  150015868u,  150024636u,  150073849u,  150073979u,  150097976u,  150098258u,
          140028310u,  150051862u,  150052562u,  150072153u,  150074830u,  150093244u,  150093319u,
          150099257u,  170039650u,  170076780u,  912381398u,  912416856u,  371067683u,  957341435u,
          957369194u,  975037148u,  653063514u,  980002606u,  985079251u,  986000208u,  987043234u,
          991074824u,  993045218u,  992019738u,  989004704u,  1000011317u, 1001087505u, 1002039788u,
          1003000846u, 1006061992u, 1006073044u, 1006079430u, 1006127562u, 1007009507u, 1008044794u})
        QTest::addRow("%u", seed) << seed;
}

void TestImportProperty::seedsFarOutArriveOrAreNamed()
{
    QFETCH(quint32, seed);
    const SImportPropertyRun run = RunImportProperty(seed, 1, OrvTestSpreadsheetShapes(QStringLiteral("default"), nullptr));
    QVERIFY2(run.m_Failed.isEmpty(), qPrintable(run.m_Failed.join(u'\n')));
}

// Files no list can read: headings, names, sex words and words for no parent
// of made-up syllables. Each comes in as written, or with the decision the
// file does not prove stated first in the report and asked. The import does
// not read them all yet: the run is asked for with a count of seeds, and
// tells its faults by kind.
void TestImportProperty::madeUpWordsArriveOrAreAsked()
{
    const quint32 seeds = PropertySetting("ORV_IMPORT_PROPERTY_MADEUP_SEEDS", 0);
    if (seeds == 0)
        QSKIP("ORV_IMPORT_PROPERTY_MADEUP_SEEDS asks for files of made-up words, which the import does not read "
              "whole yet (see tests/README.md)");
    const quint32 first = PropertySetting("ORV_IMPORT_PROPERTY_MADEUP_FIRST_SEED", 1);
    QString unknown;
    // Made-up words mixed with other shapes where ORV_IMPORT_PROPERTY_MADEUP_SHAPES names them.
    const QString shapeNames = qEnvironmentVariable("ORV_IMPORT_PROPERTY_MADEUP_SHAPES", QStringLiteral("madeup"));
    const quint64 shapes = OrvTestSpreadsheetShapes(shapeNames, &unknown) | TestSheetMadeUp;
    QVERIFY2(unknown.isEmpty(), qPrintable(unknown));

    const SImportPropertyRun run = RunImportProperty(first, seeds, shapes);
    // The test's message is cut short: the tallies go to the log.
    if (!run.m_Failed.isEmpty())
        qWarning().noquote() << "By first fault:\n"
                             << SImportPropertyRun::Tally(run.m_FirstKinds) << "\n\nBy every fault:\n"
                             << SImportPropertyRun::Tally(run.m_Kinds);
    QVERIFY2(run.m_Failed.isEmpty(),
             qPrintable(QStringLiteral("%1 of %2 seeds fail (shapes %3; the check named %4 of them; %5 came in with "
                                       "a decision stated):\n%6")
                            .arg(run.m_Failed.size())
                            .arg(seeds)
                            .arg(shapeNames)
                            .arg(run.m_NamedByCheck.size())
                            .arg(run.m_Stated.size())
                            .arg(run.m_Failed.mid(0, kNamedInSummary).join(u'\n'))));
}

void TestImportProperty::madeUpSeedsFarOutArriveOrAreAsked_data()
{
    QTest::addColumn<quint32>("seed");
    // Files of made-up words beyond the seeds a long run takes, that once
    // came in with a column kept as a field and no word of it: beside sires
    // taken by their place, a dams' column naming a dam or two from outside
    // in a few rows, written unlike the animals; a dams' heading over no
    // value at all. Files that came in wrong: a line of made-up headings
    // over the line of headings, each of its words over a column, read as
    // the heading and the lower line as an animal; without a heading line,
    // a box's small numbers taken for parents naming a column of tags, which
    // became the names, though they name animals born after their own.
    // Files whose key was taken by the order of the columns, no word said:
    // where no parent names a row by any column, the first of the columns
    // that tell the animals apart (small numbers of a box, registry numbers,
    // numbers repeated only on lines written again whole) beside the IDs or
    // the names. Files without a heading line whose doubt, stated first,
    // named columns by their place ("Col 8") where they were kept as fields
    // the register names by their order ("User5"): the parents from outside
    // that share a word for none, the dams beside sires taken by their place.
    // A file keyed by names, the parents by them, whose names the breeder's
    // answer to the key's tie took from the parents. Files whose parents all
    // come from outside, no value naming an animal of the file, kept as
    // fields and no word of them: a sire of most rows written with the
    // letters beside a number that one animal's key is written with, which
    // filled every row as a sex column's few words do, beside two dams by
    // their numbers; without a heading line, two columns of names with rows
    // left empty, one recurring, while the key stood in a tie with the names.
    // A file whose dams' column, the file's word for no parent filling its
    // gaps, was taken for the key over the animals' own numbers, whose links
    // the births denied: its few links split the sexes and the births as
    // chance may, though its values repeated on more rows of other parents
    // than it had links, and those rows were left out. A key tied with a
    // box's small numbers, which a parent's value names on a line written
    // three times, where the breeder's answer left the parents read against
    // the box.
    // A file keyed by names, without dates, whose box numbers named a column of
    // tags no more often than small numbers fall on the tags' by chance, which
    // became the names. A file whose dams' column the sires named by chance, by
    // the words for none both write, taken as the key without asking for the
    // numbers that tell the animals apart but on a line written again whole. A
    // line of made-up headings over a few columns, one of its words the file's
    // word for no parent, over the line of headings: the lower read as an animal.
    // A file whose parents' columns, no sex telling them apart, were taken by
    // their place, the dams' for the sires' and an owner's column sharing an
    // animal's name for the dams', while the sires' column, naming one animal of
    // the file, was kept as a field and not asked. Files whose key the
    // parents named no more than chance would, in a tie with the names or
    // another column, where the ties' registers were weighed as if their
    // chance links proved anything: one key was taken, and the question that
    // offered the others was lost.
    // Tiny files whose stated doubts missed the column concerned: the words
    // for no parent filling both parents' columns, in the same rows, taken as
    // the key over the IDs or names written again whole; three columns
    // naming an animal or two each, the owners' among them, where two roles
    // were open, none taken and none named; beside a parent's column taken by
    // place, the other parents from outside written as the animals are, on
    // too few rows to recur. A file whose box numbers, between the sires' and
    // the dams' columns, took the dams' role by place, though the dams'
    // column shared the file's word for no parent with the sires'. A file
    // whose word for no parent, filling cells of both parents' columns, made
    // the dams' column the key. A small file whose dams from outside, a
    // registry's letters beside their numbers, stayed a field unnamed.
    for (const quint32 seed :
         {12021u, 18310u, 22544u, 29167u,    10443u,    15860u,    21764u,    13401u,    22718u,    28181u,
          13530u, 27600u, 22282u, 11330u,    21462u,    16737u,    19013u,    18445u,    24332u,    20984u,
          15804u, 12423u, 20957u, 50001323u, 50005693u, 50006464u, 50000199u, 50000207u, 50009682u, 51019395u})
        QTest::addRow("%u", seed) << seed;
}

void TestImportProperty::madeUpSeedsFarOutArriveOrAreAsked()
{
    QFETCH(quint32, seed);
    const SImportPropertyRun run = RunImportProperty(
        seed, 1, OrvTestSpreadsheetShapes(QStringLiteral("madeup"), nullptr) | TestSheetMadeUp);
    QVERIFY2(run.m_Failed.isEmpty(), qPrintable(run.m_Failed.join(u'\n')));
}

QTEST_GUILESS_MAIN(TestImportProperty)
#include "tst_importproperty.moc"
