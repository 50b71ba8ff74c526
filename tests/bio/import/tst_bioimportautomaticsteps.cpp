#include "biodelimitedtextimport.h"
#include "bioimportautomaticsteps.h"
#include "bioimportcols.h"
#include "bioimportcolumndeduction.h"
#include "bioimportevidence.h"
#include "bioimportnewdocumentfields.h"
#include "bioreg.h"
#include "importautomatically.h"
#include "importsampletesting.h"
#include "testdata.h"
#include "../reg/bioregtesting.h"
#include "cmncsvformat.h"
#include "cmncsvseparatorchoice.h"
#include "cmntextencoding.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QTest>

namespace {

constexpr qint64 kSampleBytes = CBioImportAutomaticSteps::kSampleBytes;

// What the automatic steps took for a file: the separator, whether the trial
// of the whole file's readings had to take it over the first lines' choice,
// and the sample's lines the choice weighed.
struct STaken
{
    QChar m_Separator;
    QChar m_Proven;
    QStringList m_SampleLines;
    bool m_Whole = false;
    // The first lines' reason for their separator.
    QString m_Note;
};

STaken Take(const QByteArray &bytes)
{
    QByteArray data = bytes;
    QBuffer file(&data);
    file.open(QIODevice::ReadOnly);
    const CBioReg reg{BioTestDefaultFieldsSettings()};
    CBioImportAutomaticSteps steps(&file, reg, BioImportNewDocumentFields());
    CBioImportCols cols;
    cols.SetDefaults();
    const CCmnCsvFormat defaults;
    CBioImportEvidence evidence;
    const CCmnOutcome read = steps.ReadWholeFile({CCmnTextEncoding(), defaults, cols.m_MaleWords, cols.m_FemaleWords},
                                                 true, true, defaults.CommentChar(), steps.GatherInto(&evidence));
    if (!read.IsDone())
        return {};
    STaken taken{steps.FileReading().m_Format.Separator(), steps.ProvenSeparator(),
                 steps.SampleLines(steps.FileReading().m_Encoding), !steps.SampleIsCut(), QString()};
    CCmnCsvSeparatorChoice choice;
    choice.Choose(taken.m_SampleLines, defaults.CommentChar(),
                  [&steps](const QStringList &fields) { return steps.Headings().IsHeadingLine(fields); });
    taken.m_Note = choice.Note(!steps.SampleIsCut());
    return taken;
}

// A herd written with the separator below a preamble of titles and labels (an
// address's point and comma among them), from half the sample's size to twice
// it, so that the sample's end falls at any byte of a line or past the file's:
// names with blanks and apostrophes, empty columns, dates and decimal weights,
// notes holding the other marks or a line break, quoted where they must be.
QByteArray GeneratedHerd(QRandomGenerator &random, QChar separator)
{
    static const QStringList names{"Rex", "Bella", "Grånne du Clos Fleuri", "Xena d'Outre-Mer", "Bernard's Max",
                                   "Olga aus Übersee", "Yuki", "Ares von der Höhe", "Zoë", "Bonnie of the Old Mill"};
    static const QStringList notes{"", "", "", "", "", "", "bought in", "sold, 2019", "v.d. Berg; imported",
                                   "see | below", "x;y;z", "Dr. K. Smith, Bonn", "bought in\nsold \"again\""};
    const QString sep(separator);
    const auto cell = [&sep](const QString &value) {
        if (!value.contains(sep) && !value.contains(QLatin1Char('"')) && !value.contains(QLatin1Char('\n')))
            return value;
        return QLatin1Char('"') + QString(value).replace(QLatin1String("\""), QLatin1String("\"\"")) + QLatin1Char('"');
    };
    const auto line = [&](const QStringList &cells) {
        QStringList written;
        for (const QString &value : cells)
            written.append(cell(value));
        return written.join(sep) + QLatin1Char('\n');
    };
    static const QStringList labels{"Printed:", "Address:", "Kennel:", "Season:", "Contact:", "Breed:"};
    static const QStringList labelValues{"draft", "Holsteiner Verband", "Bree, Ltd.", "export of 3. March",
                                         "+49 228 123456", "vom Lindenhof"};
    static const QStringList titles{"Holsteiner Verband", "export of 3 March", "Hauptstr. 5, 53111 Bonn"};
    QString text;
    for (int i = random.bounded(16); i > 0; --i) {
        const QString label = labels.at(random.bounded(labels.size()));
        const QString value = labelValues.at(random.bounded(labelValues.size()));
        text += random.bounded(4) ? line({label, value}) : titles.at(random.bounded(titles.size())) + QLatin1Char('\n');
    }
    text += line({"ID", "Reg", "", "Name", "Sex", "Sire name", "Dam name", "", "Born", "Weight", "Box", ""});
    const bool decimalComma = separator != QLatin1Char(',') && random.bounded(3) == 0;
    const qsizetype length = random.bounded(int(kSampleBytes / 2), int(2 * kSampleBytes));
    const auto name = [&random] { return names.at(random.bounded(names.size())); };
    const auto parent = [&random, &name] {
        return random.bounded(3) ? name() : random.bounded(2) ? QStringLiteral("NA") : QStringLiteral("Inconnu");
    };
    for (int id = 271; text.size() < length; ++id) {
        const QString weight = QStringLiteral("%1.%2").arg(random.bounded(2, 60)).arg(random.bounded(10));
        const QString reg =
            random.bounded(2)
                ? QStringLiteral("SE%1/20%2").arg(random.bounded(10000, 99999)).arg(random.bounded(10, 25))
                : QString::number(random.bounded(1000, 2000));
        text += line({QString::number(id), reg, QString(), name(),
                      random.bounded(2) ? QStringLiteral("M") : QStringLiteral("F"), parent(), parent(), QString(),
                      QStringLiteral("%1-0%2-1%3")
                          .arg(random.bounded(600, 800))
                          .arg(random.bounded(1, 10))
                          .arg(random.bounded(10)),
                      decimalComma ? QString(weight).replace(QLatin1Char('.'), QLatin1Char(',')) : weight,
                      random.bounded(5) ? QString::number(random.bounded(1, 13)) : QStringLiteral("NA"),
                      notes.at(random.bounded(notes.size()))});
    }
    return text.toUtf8();
}

QByteArray CutInto(const QByteArray &head, const QByteArray &rows, const QByteArray &crossing, qsizetype offset,
                   const QByteArray &rest)
{
    return OrvCutAtSampleEnd(head + rows, crossing, offset, rest, kSampleBytes);
}

// Rows of a TAB table below an address and labels, each weight's point a
// second mark on the rows; "Rex@" pads the first.
QByteArray AddressRows(qsizetype count)
{
    QByteArray rows;
    for (qsizetype i = 1; i <= count; ++i)
        rows += QByteArray::number(i) + (i == 1 ? "\tRex@" : "\tRex") + "\tM\t\t\t2015-04-02\t20.5\n";
    return rows;
}

// A herd whose names hold the separator inside their quotes ("Rex 12, Jr")
// and whose owners hold blanks: the lines' choice of the comma is weighed
// against the other readings by the register of each before the columns are
// deduced.
QByteArray QuotedNamesHerd(int rows)
{
    QByteArray herd("ID,Name,Sire,Dam,Sex,Born,Title,Owner,Colour,Weight\n");
    for (int n = 1; n <= rows; ++n) {
        const int sire = n % 2 ? n - 20 : n - 21;
        const int dam = n % 2 ? n - 21 : n - 20;
        const QByteArray parents = dam > 0 ? QByteArray::number(sire) + ',' + QByteArray::number(dam) : ",";
        herd += QByteArray::number(n) + ",\"Rex " + QByteArray::number(n) + ", Jr\"," + parents + ','
                + (n % 2 ? "M" : "F") + ',' + QByteArray::number(1 + n % 28).rightJustified(2, '0') + "/0"
                + QByteArray::number(1 + n / 28 % 9) + "/20" + QByteArray::number(10 + n / 252)
                + ",Ch,Smith & Jones <UK>,Brindle," + QByteArray::number(n % 40) + ".5\n";
    }
    return herd;
}

} // namespace

// The format is chosen from the lines of the file's first bytes; where the file
// goes on past them, the line their end cuts, and a quoted value they end
// inside, weigh nothing; where they are the whole file, its last line weighs
// like any other, ended or not.
class TestBioImportAutomaticSteps : public QObject
{
    Q_OBJECT
private slots:
    void weighsTheSampleWholeLinesOnly_data();
    void weighsTheSampleWholeLinesOnly();
    void weighsWholeLinesWhereverTheSampleEnds();
    void deducesTheColumnsAsAFreshDeduction_data();
    void deducesTheColumnsAsAFreshDeduction();
};

void TestBioImportAutomaticSteps::weighsTheSampleWholeLinesOnly_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QChar>("separator");
    // The last of the sample's lines the choice weighs.
    QTest::addColumn<QString>("lastWeighed");
    // A text the import's messages must hold: its reason for the separator.
    QTest::addColumn<QString>("note");

    // The sample's end cuts "1190\t1645\t\tAr" short: kept, its four fields made
    // the TAB rows less alike than the points of the address and the weights.
    QFile fixture(OrvTestDataFile(QStringLiteral("address-preamble-weights.tsv")));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    QTest::newRow("a row cut short below an address, among weights")
        << fixture.readAll() << QChar(u'\t')
        << "1189\t1644\t\tBonnie aus dem Grünen Tal\tM\tInès von der Höhe\tZoe vom Lindenhof\t\t720-02-02\t26.9\t6\t"
        << "The lines were read as separated by TABs: 133 of the 134 first lines have 12 fields with them";

    const QByteArray address("Hauptstr. 5, 53111 Bonn\nPrinted:\tdraft\nKennel:\tHolsteiner Verband\n"
                             "ID\tName\tSex\tSire\tDam\tBorn\tWeight\n");
    const QByteArray more("121\tIda\tF\t\t\t2016-01-01\t3.5\n");
    QTest::newRow("a row cut to fewer fields")
        << CutInto(address, AddressRows(119), "120\tMax\tM\t\t\t2015-04-02\t20.5\n", 6, more) << QChar(u'\t')
        << "119\tRex\tM\t\t\t2015-04-02\t20.5"
        << "The lines were read as separated by TABs: each of the first 120 lines has 7 fields with them";
    QTest::newRow("a row cut in a tail of points")
        << CutInto(address, AddressRows(119), "120\tMax\tM\t\t\t2015-04-02\t20.5.1.2.3.4.5.6.7.8.9\n", 40, more)
        << QChar(u'\t') << "119\tRex\tM\t\t\t2015-04-02\t20.5"
        << "The lines were read as separated by TABs: each of the first 120 lines has 7 fields with them";
    QTest::newRow("a row cut in a tail of commas")
        << CutInto(address, AddressRows(119), "120\tMax\tM\t\t\t2015-04-02\t20.5\t,,,,,,,,,,,,,,,,,,,,,\n", 40, more)
        << QChar(u'\t') << "119\tRex\tM\t\t\t2015-04-02\t20.5"
        << "The lines were read as separated by TABs: each of the first 120 lines has 7 fields with them";
    // The sample's end falls just after a line's end: that line is whole.
    QTest::newRow("a sample ending at a line's end")
        << CutInto(address, AddressRows(119), "120\tMax\tM\t\t\t2015-04-02\t20.5\n", 28, more) << QChar(u'\t')
        << "120\tMax\tM\t\t\t2015-04-02\t20.5"
        << "The lines were read as separated by TABs: each of the first 121 lines has 7 fields with them";

    // A note of many lines that no sample closes: the rows end before the
    // line that opened it.
    QByteArray note("\"");
    for (int i = 0; i < 20000; ++i)
        note += "said so on line " + QByteArray::number(i) + ",\n";
    QByteArray commaRows;
    for (int i = 1; i <= 200; ++i)
        commaRows += QByteArray::number(i) + ",Rex,M,2015-04-02,bought in\n";
    QTest::newRow("a sample ending inside a quoted value")
        << "ID,Name,Sex,Born,Notes\n" + commaRows + "201,Max,M,2015-04-02," + note + "\"\n" + commaRows << QChar(u',')
        << "200,Rex,M,2015-04-02,bought in"
        << "The lines were read as separated by commas: each of the first 201 lines has 5 fields with them";

    // The whole file read: its last line is a line though no line end follows.
    const QByteArray exact = CutInto(address, AddressRows(119), "120\tMax\tM\t\t\t2015-04-02\t20.5", 27, QByteArray());
    QCOMPARE(exact.size(), kSampleBytes);
    QTest::newRow("a whole file of the sample's size")
        << exact << QChar(u'\t') << "120\tMax\tM\t\t\t2015-04-02\t20.5"
        << "The lines were read as separated by TABs: every line has 7 fields with them";
    QTest::newRow("a whole file whose last line has no end")
        << QByteArray("ID;Name;Sex\n1;Rex;M\n2;Bella;F") << QChar(u';') << "2;Bella;F"
        << "The lines were read as separated by semicolons: every line has 3 fields with them";
}

void TestBioImportAutomaticSteps::weighsTheSampleWholeLinesOnly()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QChar, separator);
    QFETCH(QString, lastWeighed);
    QFETCH(QString, note);

    const STaken taken = Take(bytes);
    QCOMPARE(taken.m_Separator, separator);
    QCOMPARE(taken.m_Proven, QChar());
    QCOMPARE(taken.m_SampleLines.last(), lastWeighed);
    CBioReg reg{BioTestDefaultFieldsSettings()};
    const COrvAutomaticImport run = OrvImportAutomatically(reg, bytes);
    QCOMPARE(run.m_Result, CCmnOutcome());
    QVERIFY2(run.m_Messages.join(QLatin1Char('\n')).contains(note), qPrintable(run.m_Messages.join(QLatin1Char('\n'))));
}

// Generated herds of each separator, their sample's end falling at any byte of
// a line, or the whole file read: the lines the choice weighs are the file's
// own whole lines, ending outside any quoted value, all of them where the
// sample is the whole file; and the separator taken is the one written, by
// the first lines alone, or a tie the choice says.
void TestBioImportAutomaticSteps::weighsWholeLinesWhereverTheSampleEnds()
{
    QRandomGenerator random(20261215);
    for (int i = 0; i < 120; ++i) {
        const QChar separator = QList<QChar>{u'\t', u';', u',', u'|'}.at(random.bounded(4));
        QByteArray herd = GeneratedHerd(random, separator);
        if (random.bounded(4) == 0)
            herd.chop(1);
        const STaken taken = Take(herd);
        const QString text = QString::fromUtf8(herd);
        const QString weighed = taken.m_SampleLines.join(QLatin1Char('\n'));
        const QString context =
            QStringLiteral("file %1, separated by \"%2\", of %3 bytes").arg(i).arg(separator).arg(herd.size());
        if (taken.m_Whole) {
            QCOMPARE(weighed + (text.endsWith(QLatin1Char('\n')) ? QStringLiteral("\n") : QString()), text);
        } else {
            QVERIFY2(text.startsWith(weighed + QLatin1Char('\n')),
                     qPrintable(context + ": " + taken.m_SampleLines.last()));
            QVERIFY2(weighed.count(QLatin1Char('"')) % 2 == 0, qPrintable(context));
        }
        if (taken.m_Separator != separator || !taken.m_Proven.isNull())
            QVERIFY2(taken.m_Note.contains(QLatin1String(", though ")), qPrintable(context + ": " + taken.m_Note));
    }
}

void TestBioImportAutomaticSteps::deducesTheColumnsAsAFreshDeduction_data()
{
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<QString>("dateFormat");
    QTest::newRow("the column set of the reading") << false << QString();
    QTest::newRow("IDs told apart by letter case") << true << QString();
    QTest::newRow("another date format") << false << QStringLiteral("yyyy-mm-dd");
}

// The separator trial deduces the columns of the reading it weighs; the
// columns deduced next from the same evidence are the same as a deduction of
// their own would make, for the column set given whatever it is.
void TestBioImportAutomaticSteps::deducesTheColumnsAsAFreshDeduction()
{
    QFETCH(bool, caseSensitive);
    QFETCH(QString, dateFormat);
    QByteArray data = QuotedNamesHerd(400);
    QBuffer file(&data);
    file.open(QIODevice::ReadOnly);
    const CBioReg reg{BioTestDefaultFieldsSettings()};
    CBioImportAutomaticSteps steps(&file, reg, BioImportNewDocumentFields());
    CBioImportCols given;
    given.SetDefaults();
    const CCmnCsvFormat defaults;
    CBioImportEvidence evidence;
    QVERIFY(steps
                .ReadWholeFile({CCmnTextEncoding(), defaults, given.m_MaleWords, given.m_FemaleWords}, true, true,
                               defaults.CommentChar(), steps.GatherInto(&evidence))
                .IsDone());
    given.m_CaseSensitiveIds = caseSensitive;
    if (!dateFormat.isEmpty())
        given.m_DateFormat = dateFormat;
    CBioImportCols taken = given;
    CBioTextImportExtras extras;
    steps.DeduceColumns(&taken, &evidence, &extras);
    CBioImportCols fresh = given;
    QStringList notes;
    CBioImportDeductionFacts facts;
    CBioImportColumnDeduction(steps.Headings())
        .Deduce(&fresh, evidence.Headers(), evidence.SpreadRows(), fresh.m_DateFormat, &evidence, &notes, &facts);
    QCOMPARE(taken.ToString(), fresh.ToString());
    QCOMPARE(extras.m_ReadingNotes, notes);
    QCOMPARE(extras.m_Deduction.m_KeyNote, facts.m_KeyNote);
    QCOMPARE(extras.m_Deduction.m_Deduced, facts.m_Deduced);
}

QTEST_GUILESS_MAIN(TestBioImportAutomaticSteps)
#include "tst_bioimportautomaticsteps.moc"
