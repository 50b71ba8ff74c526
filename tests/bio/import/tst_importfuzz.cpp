#include "cmnsanitizerbuild.h"
#include "fuzzmutations.h"
#include "importfuzzharness.h"
#include "testpart.h"
#include "testspreadsheet.h"

#include <QRandomGenerator>
#include <QTest>
#include <QTextCodec>

// The thread sanitizer's build runs the import some ten times slower than the
// debug build, where this program already takes minutes. It looks for races
// between the import's threads, which every input meets alike: there a fifth of
// the random inputs run, and the other builds run them all.
#if defined(ORV_THREAD_SANITIZER)
constexpr int kRandomInputShare = 5;
#else
constexpr int kRandomInputShare = 1;
#endif

namespace {

using THarness = int (*)(const QByteArray &);

QByteArray InUtf16WithMark(const QString &text)
{
    QByteArray bytes("\xFF\xFE");
    for (const QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

// A herd of a club's export, up to the sample size: quoted names, empty parents,
// dates and a decimal column.
QByteArray HerdSample()
{
    QByteArray herd("ID,Name,Sire,Dam,Born,Weight,Owner\r\n");
    for (int id = 1000; herd.size() < kImportFuzzSampleBytes; ++id)
        herd += QStringLiteral("%1,\"Rex %1, Jr\",%2,%3,%4/3/2001,%5.5,\"Smith & Jones <UK>\"\r\n")
                    .arg(id)
                    .arg(id > 1001 ? QString::number(id - 2) : QString())
                    .arg(id > 1002 ? QString::number(id - 1) : QString())
                    .arg(1 + id % 28)
                    .arg(id % 40)
                    .toLatin1();
    return herd.left(kImportFuzzSampleBytes);
}

QByteArray RandomBytes(qsizetype size)
{
    QRandomGenerator random(0xB1A5);
    QByteArray bytes(size, '\0');
    for (char &byte : bytes)
        byte = char(random.bounded(256));
    return bytes;
}

// The fuzz target that runs the harness.
QString TargetName(THarness harness)
{
    if (harness == ImportFuzzColumnSet)
        return QStringLiteral("fuzz_importcolumnset");
    if (harness == ImportFuzzParameterFile)
        return QStringLiteral("fuzz_importparameterfile");
    if (harness == ImportFuzzSample)
        return QStringLiteral("fuzz_importsample");
    return QStringLiteral("fuzz_importdelimitedtext");
}

} // namespace

// Replays the import's fuzz harnesses over seeds, their cuts, single-byte changes
// and a fixed run of random mutations: none may crash, hang or break the column
// set's text form.
class TestImportFuzz : public QObject
{
    Q_OBJECT
private slots:
    void seedsAndMutationsHold_data();
    void seedsAndMutationsHold();
    void generatedSpreadsheetsHold();
};

void TestImportFuzz::seedsAndMutationsHold_data()
{
    QTest::addColumn<void *>("harness");
    QTest::addColumn<QByteArray>("seed");
    QTest::addColumn<int>("expected");  // the seed's own answer; -2 for any answer that holds

    qsizetype row = 0;
    const auto add = [&row](const char *name, THarness harness, const QByteArray &seed, int expected) {
        if (OrvInTestPart(row++))
            QTest::newRow(name) << reinterpret_cast<void *>(harness) << seed << expected;
    };
    add("column set", ImportFuzzColumnSet,
        "0;1:1,3,ID;2:12,1,Owner;cs:0;addidfield:0;addlinenumberfield:0;nullid:0;male:M,MALE;female:F,FEMALE;"
        "dateformat:[[dd/]mm/]yyyy",
        2);
    add("column set with gaps and junk", ImportFuzzColumnSet,
        "0;3:1,1,ID;1:12,1,a:b, c ; x ;2:;255:13,4, y ;CS:1;nullid: 0 ;female:F;256:1,1,z", 255);
    QByteArray wide("0");
    for (int column = 1; column <= 300; ++column)
        wide += QByteArray(";") + QByteArray::number(column) + ":12,4,Weight " + QByteArray::number(column);
    add("300 columns", ImportFuzzColumnSet, wide, 255);
    add("parameter file", ImportFuzzParameterFile,
        "# scripted import\r\nshowwizard:0\r\ntextencoding:Windows-1252,CRLF\r\n+,0\r\n"
        "csvformat:\",0,;,#,1,1\r\ncolumns:0;1:1,3,ID;2:12,1,Owner\r\n",
        4);
    add("parameter file in UTF-16", ImportFuzzParameterFile,
        InUtf16WithMark("textencoding:UTF-16,LF,1\ncsvformat:none,1,tab,#,0,1\n"), 2);
    // One semicolon on every line gives every line two fields: the semicolon separates.
    add("Windows-1252 sample", ImportFuzzSample,
        QByteArrayLiteral("\x00Name;Owner\r\nM\xFCller;Brandt\r\nRex;Smith & Jones <UK>\r\n"), 2);
    add("Windows-1252 sample customised", ImportFuzzSample,
        QByteArrayLiteral("\x01Name;Owner\r\nM\xFCller;Brandt\r\nRex;Smith & Jones <UK>\r\n"), 2);
    add("quoted line breaks", ImportFuzzSample,
        QByteArrayLiteral("\x40ID,Name,Sire,Dam,DOB\n1,\"Rex, Jr\",0,0,12/03/2001\n2,\"Max\nII\",1,0,\"5/6/2004\"\n"),
        5);
    add("UTF-16 sample", ImportFuzzSample, '\x00' + InUtf16WithMark("ID\tName\tSire\r\n1\tRex\t0\r\n"), 3);
    add("herd of the sample size", ImportFuzzSample, '\x00' + HerdSample(), 7);
    add("binary", ImportFuzzSample, '\x00' + RandomBytes(kImportFuzzSampleBytes), -2);
    add("whole file, numeric IDs", ImportFuzzDelimitedText,
        QByteArrayLiteral("\x32ID,Sire,Dam,Name,Sex,Born,SireName,Litter,Owner\n1,,,\"Rex, Jr\",M,12/03/2001,,3,A\n"
                          "2,1,9,\"Max\nII\",F,,Odin,x,\"Smith & Jones <UK>\"\n2,x,,Again\n"),
        3);
    add("whole file, text IDs in UTF-16", ImportFuzzDelimitedText,
        '\x03' + InUtf16WithMark("a,b,c,Rex,M\nb,a,,Max,F\nc,,,\"Bella\",\n"), 3);
    add("whole file, every choice deduced", ImportFuzzDelimitedText,
        QByteArrayLiteral("\x00ID;Name;Sex;Sire;Dam;Born\r\nA1;Rex;M;;;01.02.2019\r\nA2;Bella;F;0;unknown;\r\n"
                          "A3;\"Max\nII\";M;A1;Z9;06.05.2021\r\n"),
        4);
    // Findings: a row without a name took the letters of a parent's cell that named
    // its ID first, or the name a parent's name column gave it.
    add("whole file, ID first written as a parent", ImportFuzzDelimitedText,
        QByteArrayLiteral("\x22ID,Sire,Dam,Name\nb,A,,Bella\na,,,\n"), 2);
    add("whole file, unnamed row named as a sire", ImportFuzzDelimitedText,
        QByteArrayLiteral("\x22ID,Sire,Dam,Name,Sex,Born,SireName\n1,,,,M\n2,1,,Max,F,,Odin\n"), 2);
    // A finding: a row whose only value lay past those the import keeps was taken for blank.
    add("whole file, value far past the columns", ImportFuzzDelimitedText,
        "\x22ID,Sire,Dam,Name\n" + QByteArray(5000, ',') + "x\n1,,,Rex\n", 1);
    add("whole file of the sample size", ImportFuzzDelimitedText, '\x22' + HerdSample(), -2);
    add("whole file, binary", ImportFuzzDelimitedText, '\x12' + RandomBytes(4000), -2);
}

void TestImportFuzz::seedsAndMutationsHold()
{
    // A part of the run may hold none of the seeds: the toolkit then calls the test once without a row.
    if (!QTest::currentDataTag())
        QSKIP("No seed falls in this part of the run");
    QFETCH(void *, harness);
    QFETCH(QByteArray, seed);
    QFETCH(int, expected);
    const auto run = reinterpret_cast<THarness>(harness);
    const QString written = OrvFuzzWriteSeed(TargetName(run), QString::fromLatin1(QTest::currentDataTag()), seed);
    QVERIFY2(written.isEmpty(), qPrintable(written));
    const int answer = run(seed);
    if (expected == -2)
        QVERIFY(answer >= 0);
    else
        QCOMPARE(answer, expected);

    QList<QByteArray> broken;
    const auto check = [&](const QByteArray &input) {
        if (run(input) < 0 && broken.size() < 3)
            broken.append(input);
    };
    const bool small = seed.size() <= 512;
    if (small) {
        OrvFuzzCutsAndByteChanges(seed, 0, check, QByteArray("\x00\xFF;,\":\n", 7));
    } else {
        for (qsizetype length = 0; length < seed.size(); length += seed.size() / 64)
            check(seed.left(length));
    }
    OrvFuzzMutations(seed, 0x1A9027, (small ? 1500 : 60) / kRandomInputShare, 0, check);
    const QString fault = broken.isEmpty() ? QString()
                          : QString::fromLatin1(broken.first().toPercentEncoding())
                                + (run == ImportFuzzDelimitedText ? u'\n' + ImportFuzzDelimitedTextFault(broken.first())
                                                                  : QString());
    QVERIFY2(broken.isEmpty(), qPrintable(fault));
}

// A breeder's spreadsheets, generated at random, their cuts and a few random
// mutations of each through the whole import, every choice left to it: every
// cell is accounted for. The fixed columns read each whole file too, though they
// fit none of them.
void TestImportFuzz::generatedSpreadsheetsHold()
{
    constexpr quint32 kSheets = 300 / kRandomInputShare;
    constexpr int kCuts = 6;
    constexpr int kMutations = 6;
    QStringList faults;
    const auto check = [&faults](const QByteArray &input) {
        if (faults.size() < 3)
            if (const QString fault = ImportFuzzDelimitedTextFault(input); !fault.isEmpty())
                faults.append(fault + u'\n' + QString::fromLatin1(input.toPercentEncoding()));
    };
    for (quint32 seed = 1; seed <= kSheets; ++seed) {
        if (!OrvInTestPart(seed))
            continue;
        const CTestSpreadsheet sheet = OrvGenerateSpreadsheet(seed);
        // The deduced encoding: the automatic import.
        const QByteArray input = '\x00' + sheet.m_Bytes;
        const QString written = OrvFuzzWriteSeed(QStringLiteral("fuzz_importdelimitedtext"),
                                                 QStringLiteral("spreadsheet %1").arg(seed), input);
        QVERIFY2(written.isEmpty(), qPrintable(written));
        check(input);
        for (int cut = 1; cut < kCuts; ++cut)
            check(input.left(1 + sheet.m_Bytes.size() * cut / kCuts));
        OrvFuzzMutations(input, seed, kMutations, 1, check);
        // UTF-8 or Windows-1252 with LF or CR LF line ends, text IDs, a header.
        const char fixed = char((sheet.m_Codec == QLatin1String("UTF-8") ? 0x32 : 0x31)
                                | (sheet.m_LineEnding == QLatin1String("CRLF") ? 0xC0 : 0x40));
        check(fixed + sheet.m_Bytes);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

QTEST_GUILESS_MAIN(TestImportFuzz)
#include "tst_importfuzz.moc"
