#include "bioimportcols.h"
#include "bioimportfilereading.h"
#include "bioimportheadings.h"
#include "bioimportreadingregister.h"
#include "bioimportseparatortrial.h"
#include "importevidencetesting.h"
#include "sheetgenerator.h"

#include <QTest>

namespace {

// A table of made-up names in one script beneath a preamble of "Label<mark><TAB>value"
// lines, each value again as a title of its own. Read by the mark, each value
// names the row its title makes, as many links as the table's parents make, and
// the table below, unparted, contradicts nothing; read by TABs, the table's dam
// is younger than her son. Its heading stands on the line returned.
QByteArray PreambleOverTable(quint32 seed, QChar mark, qsizetype *headingLine)
{
    CSheetMadeUpWords words{CSheetRandom(seed)};
    QStringList lines;
    for (int label = 0; label < 3; ++label) {
        const QString value = words.Name();
        lines << words.Capitalised() + mark + u'\t' + value << words.Capitalised() << value;
    }
    lines << QString();
    *headingLine = lines.size() + 1;
    lines << QStringLiteral("ID\tName\tSex\tSire\tDam\tBorn");
    QStringList ids;
    for (int animal = 0; animal < 6; ++animal)
        ids << words.RegistryNumber() + QString::number(animal);
    // The sire and dam first, their son third; the dam born after him.
    const QStringList born{QStringLiteral("02.04.2012"), QStringLiteral("12.05.2019"), QStringLiteral("30.03.2016"),
                           QStringLiteral("14.07.2017"), QStringLiteral("09.01.2018"), QStringLiteral("21.06.2015")};
    for (int animal = 0; animal < 6; ++animal) {
        const bool son = animal == 2;
        lines << QStringList{ids.at(animal),
                             words.Name(),
                             animal % 2 == 0 ? QStringLiteral("M") : QStringLiteral("F"),
                             son ? ids.at(0) : QString(),
                             son ? ids.at(1) : QString(),
                             born.at(animal)}
                     .join(u'\t');
    }
    return (lines.join(u'\n') + u'\n').toUtf8();
}

// A preamble of made-up labels, each written three times with another of four
// values after the mark and a TAB ("Contact:<TAB>..."), each value again a
// line of its own, over a small table parted by TABs. Read by the mark, the
// labels become keys whose values name the lines the values make: more links
// than the table's, but every label keys three animals.
QByteArray RecurringLabelsOverTable(quint32 seed, QChar mark, qsizetype *headingLine)
{
    CSheetMadeUpWords words{CSheetRandom(seed)};
    QStringList values;
    for (int value = 0; value < 4; ++value)
        values << words.Name();
    QStringList lines;
    for (int label = 0; label < 3; ++label) {
        const QString word = words.Capitalised();
        for (int again = 0; again < 3; ++again)
            lines << word + mark + u'\t' + values.at((label + again) % values.size());
    }
    lines << values;
    *headingLine = lines.size() + 1;
    lines << QStringLiteral("ID\tName\tSex\tSire\tDam");
    const QString prefix = words.RegistryNumber();
    for (int animal = 1; animal <= 4; ++animal) {
        const bool young = animal > 2;
        lines << QStringList{prefix + QString::number(animal), words.Name(),
                             animal % 2 == 1 ? QStringLiteral("M") : QStringLiteral("F"),
                             young ? prefix + u'1' : QString(), young ? prefix + u'2' : QString()}
                     .join(u'\t');
    }
    return (lines.join(u'\n') + u'\n').toUtf8();
}

// Measures the TAB reading from the heading line and the mark's from the
// first line into the trial, and returns their registers in that order.
QList<CBioImportReadingRegister> MeasureTabsAgainstMark(const QByteArray &bytes, qsizetype headingLine, QChar mark,
                                                        CBioImportSeparatorTrial *trial)
{
    const CBioImportHeadings headings;
    CBioImportCols defaults;
    defaults.SetDefaults();
    QList<CBioImportReadingRegister> registers;
    for (const auto &[separator, tableLine] : {std::pair{QChar(u'\t'), headingLine}, std::pair{mark, qsizetype(1)}}) {
        CBioImportFileReading reading;
        reading.m_Format.SetSeparator(separator);
        reading.m_MaleWords = defaults.m_MaleWords;
        reading.m_FemaleWords = defaults.m_FemaleWords;
        const CBioImportEvidence evidence = OrvGatheredEvidence(bytes, separator, tableLine);
        trial->Measure(evidence, reading);
        registers.append(CBioImportReadingRegister(headings, evidence, reading.m_MaleWords, reading.m_FemaleWords));
    }
    return registers;
}

} // namespace

// The separator of a file whose readings leave it in doubt is the one whose
// register is better: more parents linked, no more contradictions. Columns the
// import would refuse are no register to weigh.
class TestBioImportSeparatorTrial : public QObject
{
    Q_OBJECT
private slots:
    void takesTheReadingItsRegisterProves_data();
    void takesTheReadingItsRegisterProves();
    void keepsTheReadingThatPartsTheFile_data();
    void keepsTheReadingThatPartsTheFile();
    void weighsKeysHeldByOtherAnimalsAgainstTheReading_data();
    void weighsKeysHeldByOtherAnimalsAgainstTheReading();
};

void TestBioImportSeparatorTrial::takesTheReadingItsRegisterProves_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QChar>("first");
    QTest::addColumn<qsizetype>("firstTableLine");
    QTest::addColumn<QChar>("other");
    QTest::addColumn<qsizetype>("otherTableLine");
    QTest::addColumn<QChar>("best");
    QTest::addColumn<QString>("note");

    // Max's parents are of the other sex than their roles. Read by TABs below
    // the address, the register links them with that contradiction; read by
    // the points of the address and the weights, Odin's line twice leaves no
    // column of values to tell the animals apart: no key, nothing to
    // contradict, and the import would refuse it.
    const QByteArray address("Hauptstr. 5, 53111 Bonn\n"
                             "ID\tName\tSex\tSire\tDam\tBorn\tWeight\n"
                             "A1\tRex\tM\t\t\t2015-04-02\t20.5\n"
                             "A2\tBella\tF\t\t\t2016-05-12\t18.2\n"
                             "A3\tMax\tM\tA2\tA1\t2019-03-30\t12.4\n"
                             "A4\tIda\tF\tA1\tA2\t2020-07-14\t11.0\n"
                             "A5\tOdin\tM\tA1\tA2\t2021-01-09\t9.7\n"
                             "A5\tOdin\tM\tA1\tA2\t2021-01-09\t9.7\n");
    QTest::newRow("the lines' choice without a key gives way")
        << address << QChar(u'.') << qsizetype(1) << QChar(u'\t') << qsizetype(2) << QChar(u'\t')
        << QStringLiteral(
               "The lines were read as separated by TABs rather than \".\", which their first lines suggest: "
               "read with \".\", the columns could not be imported (No column is marked \"Animal ID\": one "
               "must be, as it tells the animals apart); read so, the register links 6 of the parents to "
               "animals of the file and holds 2 contradictions");
    QTest::newRow("a rival without a key does not better a contradicted register")
        << address << QChar(u'\t') << qsizetype(2) << QChar(u'.') << qsizetype(1) << QChar(u'\t') << QString();
    // Both readings have a key: the contradiction-free one stands though the
    // other links more, as before.
    const QByteArray keyed("ID\tName\tSex\tSire\tDam\tWeight\n"
                           "A1\tRex\tM\t\t\t20.5\n"
                           "A2\tBella\tF\t\t\t18.2\n"
                           "A3\tMax\tM\tA2\tA1\t12.4\n");
    QTest::newRow("of two keyed readings, the sound one stands")
        << keyed << QChar(u'.') << qsizetype(1) << QChar(u'\t') << qsizetype(1) << QChar(u'.') << QString();
}

void TestBioImportSeparatorTrial::takesTheReadingItsRegisterProves()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QChar, first);
    QFETCH(qsizetype, firstTableLine);
    QFETCH(QChar, other);
    QFETCH(qsizetype, otherTableLine);
    QFETCH(QChar, best);
    QFETCH(QString, note);

    const CBioImportHeadings headings;
    CBioImportSeparatorTrial trial(headings);
    CBioImportCols defaults;
    defaults.SetDefaults();
    for (const auto &[separator, tableLine] : {std::pair{first, firstTableLine}, std::pair{other, otherTableLine}}) {
        CBioImportFileReading reading;
        reading.m_Format.SetSeparator(separator);
        reading.m_MaleWords = defaults.m_MaleWords;
        reading.m_FemaleWords = defaults.m_FemaleWords;
        trial.Measure(OrvGatheredEvidence(bytes, separator, tableLine), reading);
    }
    QCOMPARE(trial.Best(), best);
    QCOMPARE(trial.Note(), note);
}

void TestBioImportSeparatorTrial::keepsTheReadingThatPartsTheFile_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<QChar>("mark");

    for (const QChar mark : {QChar(u':'), QChar(u';'), QChar(u'='), QChar(u'-')}) {
        for (quint32 seed = 1; seed <= 6; ++seed) {
            const QString script = CSheetMadeUpWords(CSheetRandom(seed)).ScriptName();
            QTest::addRow("%s, %s, seed %u", qPrintable(QString(mark)), qPrintable(script), seed) << seed << mark;
        }
    }
}

void TestBioImportSeparatorTrial::keepsTheReadingThatPartsTheFile()
{
    QFETCH(quint32, seed);
    QFETCH(QChar, mark);

    qsizetype headingLine = 0;
    const QByteArray bytes = PreambleOverTable(seed, mark, &headingLine);
    const CBioImportHeadings headings;
    CBioImportSeparatorTrial trial(headings);
    const QList<CBioImportReadingRegister> registers = MeasureTabsAgainstMark(bytes, headingLine, mark, &trial);
    // The readings tie on links, and the mark's holds fewer contradictions.
    QCOMPARE(registers.at(1).Links(), registers.at(0).Links());
    QCOMPARE_LT(registers.at(1).Unsound(), registers.at(0).Unsound());
    QCOMPARE(trial.Best(), QChar(u'\t'));
    QCOMPARE(trial.Note(), QString());
}

void TestBioImportSeparatorTrial::weighsKeysHeldByOtherAnimalsAgainstTheReading_data()
{
    keepsTheReadingThatPartsTheFile_data();
}

void TestBioImportSeparatorTrial::weighsKeysHeldByOtherAnimalsAgainstTheReading()
{
    QFETCH(quint32, seed);
    QFETCH(QChar, mark);

    qsizetype headingLine = 0;
    const QByteArray bytes = RecurringLabelsOverTable(seed, mark, &headingLine);
    const CBioImportHeadings headings;
    CBioImportSeparatorTrial trial(headings);
    const QList<CBioImportReadingRegister> registers = MeasureTabsAgainstMark(bytes, headingLine, mark, &trial);
    QCOMPARE_GT(registers.at(1).Links(), registers.at(0).Links());
    QCOMPARE(registers.at(0).Unsound(), 0);
    QCOMPARE(trial.Best(), QChar(u'\t'));
}

QTEST_GUILESS_MAIN(TestBioImportSeparatorTrial)
#include "tst_bioimportseparatortrial.moc"
