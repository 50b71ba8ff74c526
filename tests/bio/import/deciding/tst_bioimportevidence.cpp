#include "bioimportcols.h"
#include "bioimportevidence.h"
#include "biosexwords.h"
#include "cmndateprovider.h"
#include "cmncsvlinecensus.h"
#include "importevidencetesting.h"
#include "outcometesting.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QTest>

// The evidence of a whole file: its tables of distinct values, sized for the
// file once some rows are read and grown to the rate of each column, keep every
// value with the count, first row and kind that a table grown one value at a
// time keeps.
class TestBioImportEvidence : public QObject
{
    Q_OBJECT
private slots:
    void sizingKeepsEveryDistinctValue_data();
    void sizingKeepsEveryDistinctValue();
    void keepsTheCensusOfItsReading();
    void linksFollowTheLatestGathering();
    void tellsRowNumbersAsWritten_data();
    void tellsRowNumbersAsWritten();
    void readsEachCellAsAloneItWould_data();
    void readsEachCellAsAloneItWould();
};

void TestBioImportEvidence::sizingKeepsEveryDistinctValue_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("founders");

    // Parents named from the first row; only after the sizing, as a pedigree's
    // later generations name them; in a file read whole before any sizing.
    QTest::newRow("parents throughout") << 20000 << 50;
    QTest::newRow("parents after the sizing") << 20000 << 6000;
    QTest::newRow("fewer rows than the sizing") << 3000 << 500;
}

void TestBioImportEvidence::sizingKeepsEveryDistinctValue()
{
    QFETCH(int, rows);
    QFETCH(int, founders);

    QRandomGenerator random(20261214);
    const QStringList headers{"id", "sire", "dam", "sex"};
    QList<QStringList> table;
    QByteArray bytes = headers.join(u',').toUtf8() + '\n';
    for (int n = 0; n < rows; ++n) {
        const auto parent = [&](int sex) {
            if (n < founders)
                return QString();
            // Parents of the right sex among the animals before, some of them often.
            const int limit = random.bounded(4) == 0 ? std::min(n, 40) : n;
            const int chosen = random.bounded(limit / 2) * 2 + sex;
            return chosen < n ? QStringLiteral("A%1").arg(chosen) : QString();
        };
        const QStringList row{QStringLiteral("A%1").arg(n), parent(0), parent(1), n % 2 ? u"F"_qs : u"M"_qs};
        table.append(row);
        bytes += row.join(u',').toUtf8() + '\n';
    }
    const CBioImportEvidence sized = OrvGatheredEvidence(bytes);
    CBioImportCols defaults;
    defaults.SetDefaults();
    CBioImportEvidence grown;
    grown.GatherRows(headers, table, defaults.m_MaleWords, defaults.m_FemaleWords);

    QCOMPARE(sized.RowCount(), qsizetype(rows));
    QCOMPARE(grown.RowCount(), qsizetype(rows));
    for (qsizetype c = 0; c < headers.size(); ++c) {
        const CBioImportDistinctValues &values = sized.Column(c)->m_Distinct;
        const CBioImportDistinctValues &reference = grown.Column(c)->m_Distinct;
        QCOMPARE(values.size(), reference.size());
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            const auto found = reference.constFind(it.key());
            QVERIFY(found != reference.cend());
            if (it->m_Count != found->m_Count || it->m_FirstRow != found->m_FirstRow
                || it->m_Integer != found->m_Integer || it->m_NoParent != found->m_NoParent) {
                QCOMPARE(it->m_Count, found->m_Count);
                QCOMPARE(it->m_FirstRow, found->m_FirstRow);
                QCOMPARE(it->m_Integer, found->m_Integer);
                QCOMPARE(it->m_NoParent, found->m_NoParent);
            }
        }
    }
}

// The census the gathering took is kept for an import that reads the file the
// same way, and is the one that import would take itself.
void TestBioImportEvidence::keepsTheCensusOfItsReading()
{
    QByteArray bytes("Kennel notes\nID,Sire,Dam,Name\n1,,,\"Rex\nthe first\"\n2,1,,Bella\n3 pups\n");
    QBuffer file(&bytes);
    QVERIFY(file.open(QIODevice::ReadOnly));
    CCmnCsvFormat format;
    format.SetCommaSeparated(true);
    format.SetHeaderFlag(true);
    const CCmnTextEncoding encoding(QStringLiteral("UTF-8"), QStringLiteral("LF"), 0);
    CBioImportEvidence evidence;
    QCOMPARE(evidence.Gather(&file, encoding, format, QStringLiteral("M"), QStringLiteral("F")), CCmnOutcome());
    CCmnCsvLineCensus own;
    QCOMPARE(own.Take(&file, encoding, format), CCmnOutcome());

    const std::shared_ptr<const CCmnCsvLineCensus> kept = evidence.Census().For(encoding, format, file.size());
    QVERIFY(kept);
    QCOMPARE(kept->Lines(), own.Lines());
    QCOMPARE(kept->TableFields(), own.TableFields());
    QCOMPARE(kept->Records().size(), own.Records().size());
    QCOMPARE(kept->HeadingDisagreement(format), own.HeadingDisagreement(format));
}

// The links between two columns are counted once and remembered: gathering
// again, from a file or from rows, forgets those of the reading before.
void TestBioImportEvidence::linksFollowTheLatestGathering()
{
    const QByteArray threeSires("ID,Sire\n1,\n2,1\n3,1\n4,2\n5,9\n");
    const QStringList headers{"ID", "Sire"};
    const QList<QStringList> oneSire{{"1", ""}, {"2", "1"}, {"3", "8"}};
    CBioImportCols defaults;
    defaults.SetDefaults();

    CBioImportEvidence evidence = OrvGatheredEvidence(threeSires);
    QCOMPARE(evidence.Links(1, 0).m_Hits, qsizetype(3));
    evidence.GatherRows(headers, oneSire, defaults.m_MaleWords, defaults.m_FemaleWords);
    QCOMPARE(evidence.Links(1, 0).m_Hits, qsizetype(1));
    QCOMPARE(evidence.Links(1, 0).m_Cells, qsizetype(2));
    QByteArray bytes = threeSires;
    QBuffer file(&bytes);
    QVERIFY(file.open(QIODevice::ReadOnly));
    CCmnCsvFormat format;
    format.SetCommaSeparated(true);
    format.SetHeaderFlag(true);
    QCOMPARE(evidence.Gather(&file, CCmnTextEncoding(QStringLiteral("UTF-8"), QStringLiteral("LF"), 0), format,
                             defaults.m_MaleWords, defaults.m_FemaleWords),
             CCmnOutcome());
    QCOMPARE(evidence.Links(1, 0).m_Hits, qsizetype(3));
    QCOMPARE(evidence.Links(1, 0).m_Distinct, qsizetype(2));
}

void TestBioImportEvidence::tellsRowNumbersAsWritten_data()
{
    QTest::addColumn<QStringList>("numbers");
    QTest::addColumn<bool>("rowNumbers");

    QTest::newRow("from 1") << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"} << true;
    QTest::newRow("from 0") << QStringList{"0", "1", "2"} << true;
    QTest::newRow("blanks around") << QStringList{"1", " 2", "3 "} << true;
    QTest::newRow("one skipped") << QStringList{"1", "2", "4"} << false;
    QTest::newRow("a digit more") << QStringList{"1", "2", "30"} << false;
    QTest::newRow("a digit less") << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "1"} << false;
    QTest::newRow("leading zero") << QStringList{"1", "02", "3"} << false;
    QTest::newRow("sign") << QStringList{"1", "+2", "3"} << false;
    QTest::newRow("decimal") << QStringList{"1", "2.0", "3"} << false;
    QTest::newRow("Arabic-Indic digits") << QStringList{"1", QString(QChar(0x0662)), "3"} << false;
    QTest::newRow("from 2") << QStringList{"2", "3", "4"} << false;
}

// A first column of R's or pandas' row numbers counts the rows as a program
// writes numbers: a number written otherwise is a value of its own.
void TestBioImportEvidence::tellsRowNumbersAsWritten()
{
    QFETCH(QStringList, numbers);
    QFETCH(bool, rowNumbers);

    QList<QStringList> table;
    for (const QString &number : numbers)
        table.append({number, QStringLiteral("A%1").arg(table.size())});
    CBioImportCols defaults;
    defaults.SetDefaults();
    CBioImportEvidence evidence;
    evidence.GatherRows({"", "id"}, table, defaults.m_MaleWords, defaults.m_FemaleWords);

    QCOMPARE(evidence.HoldsRowNumbers(0), rowNumbers);
}


namespace {

// A made-up word of one to three syllables in the script of `base`.
QString EvidenceMadeUpWord(QRandomGenerator &random, char16_t base)
{
    QString word;
    const int syllables = 1 + random.bounded(3);
    for (int s = 0; s < syllables; ++s)
    {
        word += QChar(char16_t(base + random.bounded(20)));
        word += QChar(char16_t(base + 20 + random.bounded(5)));
    }
    return word;
}

// The same text in another letter case, here and there.
QString EvidenceOtherCase(QRandomGenerator &random, const QString &text)
{
    QString other = text;
    for (QChar &c : other) {
        if (random.bounded(2))
            c = c.isUpper() ? c.toLower() : c.toUpper();
    }
    return other;
}

// A value a column may hold: words of any script and their case variants,
// sex and missing-value words in any case, numbers, dates of every shape.
QString EvidenceCell(QRandomGenerator &random)
{
    static const QStringList fixed{"M", "m", "F", "f", "male", "MALE", "NA", "na", "n/a", "0", "007", "2019",
                                   "20190305", "Mar 5 2019", "MAR 5 2019", "5 mai 2019", "21. Dezember 2012",
                                   "05/03/2019", "25/03/2019", "2019-03-05", "5.3.19", "1.5", "-", "?", "unknown",
                                   "Unknown", "x\u0301"};
    switch (random.bounded(5)) {
    case 0: return fixed.at(random.bounded(fixed.size()));
    case 1: return QString::number(random.bounded(1, 40)) + (random.bounded(2) ? QString() : QStringLiteral(".5"));
    case 2: {
        static const char16_t bases[] = {u'a', u'A', 0x430, 0x3b1, 0x4e00};
        return EvidenceOtherCase(random, EvidenceMadeUpWord(random, bases[random.bounded(5)]));
    }
    case 3: return QStringLiteral("%1/%2/%3").arg(random.bounded(1, 29)).arg(random.bounded(1, 13)).arg(random.bounded(1990, 2024));
    default: return QStringLiteral("K%1X").arg(random.bounded(100000));
    }
}

} // namespace

void TestBioImportEvidence::readsEachCellAsAloneItWould_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("distinct");
    QTest::addColumn<bool>("onePool");
    // Columns of a handful of values, of a few hundred, and of values nearly all new;
    // and columns that write one another's values, as parents name keys.
    QTest::newRow("few values") << 1u << 12 << false;
    QTest::newRow("hundreds of values") << 2u << 600 << false;
    QTest::newRow("mostly new values") << 3u << 0 << false;
    QTest::newRow("one pool, few values") << 4u << 12 << true;
    QTest::newRow("one pool, hundreds of values") << 5u << 600 << true;
}

// A value met again is read as it was the first time, by its exact text: the
// column's kinds, dates, digits, missing words and sex words are those of each
// cell read alone, whatever letter case or accents its repeats are written in.
void TestBioImportEvidence::readsEachCellAsAloneItWould()
{
    QFETCH(quint32, seed);
    QFETCH(int, distinct);
    QFETCH(bool, onePool);
    const CCmnDateProviderScope today(CCmnDateProvider(QDate(2025, 3, 10), QLocale(QLocale::English)));
    QRandomGenerator random(seed);
    constexpr int kColumns = 4;
    QList<QStringList> pools(kColumns);
    for (QStringList &pool : pools) {
        for (int n = 0; n < distinct; ++n)
            pool.append(EvidenceCell(random));
    }
    if (onePool)
        pools.fill(pools.front());
    QList<QStringList> table;
    for (int row = 0; row < 6000; ++row) {
        QStringList cells;
        for (const QStringList &pool : std::as_const(pools)) {
            const QString cell = pool.isEmpty() ? EvidenceCell(random) : pool.at(random.bounded(pool.size()));
            // Repeats in another letter case now and then.
            cells.append(random.bounded(8) == 0 ? EvidenceOtherCase(random, cell) : cell);
        }
        table.append(cells);
    }
    CBioImportCols defaults;
    defaults.SetDefaults();
    CBioImportEvidence evidence;
    evidence.GatherRows({"a", "b", "c", "d"}, table, defaults.m_MaleWords, defaults.m_FemaleWords);
    const CBioSexWords sexWords(defaults.m_MaleWords, defaults.m_FemaleWords);
    const QDate date = CmnGetDateProvider().Today();
    for (qsizetype c = 0; c < kColumns; ++c) {
        int kinds = 0;
        qsizetype dates = 0, missing = 0, digits = 0, sexes = 0;
        CBioImportDateReading::TShapeCounts shapes{};
        for (const QStringList &row : std::as_const(table)) {
            const QStringView value = QStringView(row.at(c)).trimmed();
            if (value.isEmpty())
                continue;
            const int kind = CBioImportEvidence::KindOfValue(value);
            kinds |= kind;
            dates += kind == CBioImportEvidence::KindDate ? 1 : 0;
            missing += kind == CBioImportEvidence::KindMissing ? 1 : 0;
            digits += kind == CBioImportEvidence::KindInteger
                              || std::any_of(value.cbegin(), value.cend(), [](QChar ch) { return ch.isDigit(); })
                          ? 1
                          : 0;
            if (kind == CBioImportEvidence::KindDate || kind == CBioImportEvidence::KindInteger
                || kind == CBioImportEvidence::KindText)
                CBioImportDateReading::Count(CBioImportDateReading::ShapeInDateColumn(value, date), &shapes);
            if (kind == CBioImportEvidence::KindText && sexWords.Sex(value) != 0) {
                kinds |= CBioImportEvidence::KindSexWord;
                ++sexes;
            }
        }
        const CBioImportEvidence::SColumn *column = evidence.Column(c);
        QVERIFY(column);
        QCOMPARE(column->m_Kinds, kinds);
        QCOMPARE(column->m_Dates, dates);
        QCOMPARE(column->m_MissingWords, missing);
        QCOMPARE(column->m_WithDigits, digits);
        QCOMPARE(column->m_SexWords, sexes);
        using TShapes = std::array<qsizetype, CBioImportDateReading::kLocaleSlot + 1>;
        QCOMPARE(static_cast<const TShapes &>(column->m_DateShapes), static_cast<const TShapes &>(shapes));
        QCOMPARE(column->m_DateShapes.m_LocaleForms, shapes.m_LocaleForms);
    }
}

QTEST_GUILESS_MAIN(TestBioImportEvidence)
#include "tst_bioimportevidence.moc"
