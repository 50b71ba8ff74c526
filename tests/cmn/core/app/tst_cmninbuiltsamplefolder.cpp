/*
 * Tests CCmnInbuiltSampleFolder. ApplyConfigLines fills the folder's title, label and window
 * fractions from key=value lines. ParseInfoLines turns the lines of one sample description into a
 * CCmnInbuiltSample. Read scans a whole folder, applies its config file and collects the samples
 * from its description files in sorted order. Table-driven cases pin the parsing rules line by
 * line, a temporary folder checks file selection, sorting and the skipping of damaged files, and a
 * fuzz case sends mutated bytes through both parsers to check that their range and non-empty
 * guarantees hold for any input.
 */
#include "cmninbuiltsamplefolder.h"
#include "cmntextfile.h"
#include "fuzzmutations.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// True only when the file opens for writing and every byte is written, so a short write fails the
// QVERIFY around each call instead of leaving a truncated fixture.
bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Keeps the samples in their order, so comparing the result with a list checks the sort done by
// Read, not just which samples were found.
QStringList Names(const QList<CCmnInbuiltSample> &samples)
{
    QStringList names;
    for (const CCmnInbuiltSample &sample : samples)
        names << sample.m_Name;
    return names;
}

} // namespace

class TestCmnInbuiltSampleFolder : public QObject
{
    Q_OBJECT
private slots:
    void configLines_data();
    void configLines();
    void infoLines_data();
    void infoLines();
    void readsFolderSortedSkippingDamage();
    void emptyFolderKeepsDefaults();
    void damagedFilesNeverCrash();
};

void TestCmnInbuiltSampleFolder::configLines_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("label");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");

    // With no lines every field keeps its default: the two strings shown here and half the screen
    // in each direction.
    QTest::newRow("none") << QStringList() << "Examples" << "Select an example" << 0.5 << 0.5;
    // Percent values become fractions, so 40 gives 0.4.
    QTest::newRow("shipped") << QStringList{"TITLE=Sample Pedigrees", "LABEL=Select a sample pedigree",
                                            "WIDTHPERCENT=40", "HEIGHTPERCENT=40"}
                             << "Sample Pedigrees" << "Select a sample pedigree" << 0.4 << 0.4;
    // A width below ten percent is raised to 0.1, while the untouched height stays at 0.5.
    QTest::newRow("below ten") << QStringList{"WIDTHPERCENT=5"} << "Examples" << "Select an example" << 0.1 << 0.5;
    // Values are capped at a whole screen, so 250 and 100 both give 1.0.
    QTest::newRow("above hundred") << QStringList{"WIDTHPERCENT=250", "HEIGHTPERCENT=100"} << "Examples"
                                   << "Select an example" << 1.0 << 1.0;
    // A value that is not a plain number, including one with a percent sign, ends at the 0.1 floor
    // rather than keeping the default.
    QTest::newRow("not a number") << QStringList{"WIDTHPERCENT=abc", "HEIGHTPERCENT=40%"} << "Examples"
                                  << "Select an example" << 0.1 << 0.1;
    // Keys match in any case and both sides are trimmed. Only the first '=' splits, so the title
    // keeps its inner ' = '. An empty value is taken as given and clears the label.
    QTest::newRow("keys in any case, blanks trimmed")
        << QStringList{"  title = A = B ", "Label=", "heightpercent= 60"} << "A = B" << "" << 0.5 << 0.6;
    // Lines without '=', unknown keys and an empty key are skipped. A repeated key overwrites, so
    // the title ends as the last one.
    QTest::newRow("later line wins, other lines skipped")
        << QStringList{"TITLE=One", "no equals sign", "COLOUR=red", "=x", "TITLE=Two"} << "Two"
        << "Select an example" << 0.5 << 0.5;
}

void TestCmnInbuiltSampleFolder::configLines()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, title);
    QFETCH(QString, label);
    QFETCH(double, width);
    QFETCH(double, height);

    CCmnInbuiltSampleFolder folder;
    folder.ApplyConfigLines(lines);
    QCOMPARE(folder.m_Title, title);
    QCOMPARE(folder.m_Label, label);
    QCOMPARE(folder.m_WidthFraction, width);
    QCOMPARE(folder.m_HeightFraction, height);
}

void TestCmnInbuiltSampleFolder::infoLines_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("sortKey");
    QTest::addColumn<QString>("description");

    // Keyword lines are taken out and the rest form the description. The empty line right after
    // DATA is dropped while the one between paragraphs stays, and with no SORT line the sort key
    // copies the name.
    QTest::newRow("shipped form") << QStringList{"NAME Dog Pedigree", "DATA dog.orv", "", "<p>Dogs.</p>", "",
                                                 "<p>More.</p>"}
                                  << true << "Dog Pedigree" << "dog.orv" << "Dog Pedigree"
                                  << "<p>Dogs.</p>\n\n<p>More.</p>";
    // A sample needs both a NAME value and a DATA value. Without either, ParseInfoLines returns
    // false and the other fields are not checked.
    QTest::newRow("no DATA line") << QStringList{"NAME Dog Pedigree", "<p>Dogs.</p>"} << false << "" << ""
                                  << "" << "";
    QTest::newRow("no NAME line") << QStringList{"DATA dog.orv"} << false << "" << "" << "" << "";
    // Once a key has its value, a further line with that key is ordinary description text, kept in
    // order and joined with a newline.
    QTest::newRow("second NAME joins the description")
        << QStringList{"NAME One", "NAME Two", "DATA one.orv", "DATA two.orv"} << true << "One" << "one.orv"
        << "One" << "NAME Two\nDATA two.orv";
    // Keys match in any case and values are trimmed, so the blanks around the data name are lost.
    // SORT sets the sort key in place of the name.
    QTest::newRow("keys in lower case") << QStringList{"name dog", "data  dog.orv ", "sort 01"} << true << "dog"
                                        << "dog.orv" << "01" << "";
    // A key line with a blank value sets nothing and does not become description, so a later NAME
    // line can still supply the name.
    QTest::newRow("empty value keeps looking")
        << QStringList{"NAME   ", "DATA x.orv", "NAME Late"} << true << "Late" << "x.orv" << "Late" << "";
    // A key counts only when a blank follows it, so the other two spellings fall into the
    // description.
    QTest::newRow("key without its blank is text") << QStringList{"NAME:Dog", "NAMEDog", "NAME Dog", "DATA d"}
                                                   << true << "Dog" << "d" << "Dog" << "NAME:Dog\nNAMEDog";
    // Description lines are not trimmed.
    QTest::newRow("description lines keep their blanks")
        << QStringList{"NAME A", "DATA a", "  <p>x</p>  "} << true << "A" << "a" << "A" << "  <p>x</p>  ";
}

void TestCmnInbuiltSampleFolder::infoLines()
{
    QFETCH(QStringList, lines);
    QFETCH(bool, valid);
    QFETCH(QString, name);
    QFETCH(QString, data);
    QFETCH(QString, sortKey);
    QFETCH(QString, description);

    CCmnInbuiltSample sample;
    // The sample's fields are compared only on success, since the test makes no claim about what a
    // failed parse leaves in them.
    QCOMPARE(CCmnInbuiltSampleFolder::ParseInfoLines(lines, &sample), valid);
    if (!valid)
        return;
    QCOMPARE(sample.m_Name, name);
    QCOMPARE(sample.m_DataFileName, data);
    QCOMPARE(sample.m_SortKey, sortKey);
    QCOMPARE(sample.m_Description, description);
}

void TestCmnInbuiltSampleFolder::readsFolderSortedSkippingDamage()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.path();
    // The config file name matches in any case, and CRLF line ends are handled.
    QVERIFY(WriteFile(path + "/Config.TXT", "TITLE=Mine\r\nWIDTHPERCENT=70\r\n"));
    QVERIFY(WriteFile(path + "/b.info", "NAME beagle\nDATA b.orv\n"));
    QVERIFY(WriteFile(path + "/c.INFO", "NAME Collie\nDATA c.orv\n"));
    QVERIFY(WriteFile(path + "/a.info", "NAME Akita\nDATA a.orv\n"));
    // SORT 0 puts this sample first, although its name would sort last.
    QVERIFY(WriteFile(path + "/z.info", "NAME Zebu\nDATA z.orv\nSORT 0\n"));
    // Damaged or foreign files: binary, no document, too large, not an ".info".
    QVERIFY(WriteFile(path + "/binary.info", QByteArray("\xff\xfe\x00\xd8NAME x", 10)));
    QVERIFY(WriteFile(path + "/nodata.info", "NAME Lonely\n\n<p>No document.</p>\n"));
    // Valid lines followed by two megabytes of filler. Read drops a file this large even though
    // its first lines would parse.
    QVERIFY(WriteFile(path + "/huge.info", "NAME Huge\nDATA h.orv\n" + QByteArray(2 * 1024 * 1024, 'x')));
    QVERIFY(WriteFile(path + "/other.txt", "NAME Other\nDATA o.orv\n"));
    // A directory with the .info suffix must not be read as a sample file.
    QVERIFY(QDir(path).mkdir("folder.info"));

    CCmnInbuiltSampleFolder folder;
    folder.Read(path);
    QCOMPARE(folder.m_Title, QStringLiteral("Mine"));
    QCOMPARE(folder.m_WidthFraction, 0.7);
    // Character codes: upper case before lower case.
    QCOMPARE(Names(folder.m_Samples), (QStringList{"Zebu", "Akita", "Collie", "beagle"}));
    // Checks that the data file name stays with its own sample after sorting.
    QCOMPARE(folder.m_Samples.at(1).m_DataFileName, QStringLiteral("a.orv"));
}

void TestCmnInbuiltSampleFolder::emptyFolderKeepsDefaults()
{
    CCmnInbuiltSampleFolder folder;
    // Stale values put in first show that Read resets the folder before scanning, so an empty
    // folder leaves defaults rather than leftovers.
    folder.m_Title = QStringLiteral("Stale");
    folder.m_Samples.append({"k", "n", "d", "x"});
    QTemporaryDir dir;
    folder.Read(dir.path());
    QCOMPARE(folder.m_Title, QStringLiteral("Examples"));
    QVERIFY(folder.m_Samples.isEmpty());
    // A folder that does not exist is read without error and also gives no samples.
    folder.Read(dir.path() + "/missing");
    QVERIFY(folder.m_Samples.isEmpty());
}

// Cuts and mutations of a good ".info" and "config.txt", read as the folder reads
// its files: whatever the bytes, the size stays in range and a sample always has
// a name, a document and a sort key.
void TestCmnInbuiltSampleFolder::damagedFilesNeverCrash()
{
    // One seed serves both parsers. Its sample lines end in CRLF and its config lines push the
    // height to 250 percent, so mutants start near the clamp.
    const QByteArray seed("\xef\xbb\xbfNAME Dog Pedigree\r\nDATA dog.orv\r\nSORT 1\r\n\r\n<p>Dogs.</p>\r\n"
                          "TITLE=Samples\nLABEL=Pick\nWIDTHPERCENT=40\nHEIGHTPERCENT=250\n");
    // An empty result means the seed was saved; any other string is the message shown on failure.
    const QString written = OrvFuzzWriteSeed(QStringLiteral("fuzz_cmninbuiltsamplefolder"), QStringLiteral("file"),
                                             seed);
    QVERIFY2(written.isEmpty(), qPrintable(written));
    qsizetype samples = 0;
    const auto run = [&samples](const QByteArray &bytes) {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        // Lines come from the shared text reader over an in-memory buffer, so no file is written
        // for each mutant.
        const QStringList lines = CmnReadTextDeviceLines(buffer);
        CCmnInbuiltSampleFolder folder;
        folder.ApplyConfigLines(lines);
        QVERIFY(folder.m_WidthFraction >= 0.1 && folder.m_WidthFraction <= 1.0);
        QVERIFY(folder.m_HeightFraction >= 0.1 && folder.m_HeightFraction <= 1.0);
        CCmnInbuiltSample sample;
        if (CCmnInbuiltSampleFolder::ParseInfoLines(lines, &sample)) {
            QVERIFY(!sample.m_Name.isEmpty() && !sample.m_DataFileName.isEmpty() && !sample.m_SortKey.isEmpty());
            ++samples;
        }
    };
    OrvFuzzCutsAndByteChanges(seed, 0, run, QByteArray("\n\r =AD0\xff\x00", 9));
    OrvFuzzMutations(seed, 50, 3000, 0, run);
    // At least one mutant must still parse as a sample, or the check on the non-empty fields was
    // never exercised.
    QVERIFY(samples > 0);
}

QTEST_GUILESS_MAIN(TestCmnInbuiltSampleFolder)
#include "tst_cmninbuiltsamplefolder.moc"
