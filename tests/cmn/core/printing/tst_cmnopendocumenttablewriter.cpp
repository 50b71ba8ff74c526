/*
 * Writes a small register table through CCmnOpenDocumentTableWriter and checks the OpenDocument
 * text archive it produces: its entries and their order, the stored mimetype at its head, and
 * cells that read back as they went in. MakeTable builds the table and records its texts, and
 * ReadCells parses content.xml back into the same shape so that the two can be compared whole.
 * Further tests check that a progress that cancels stops the writing with no entries in the
 * archive. They also check that a device failing partway passes its error text up as the outcome's
 * message.
 */
#include "cmnopendocumenttablewriter.h"
#include "cmnprinttable.h"
#include "cmnprogress.h"
#include "faildevice.h"
#include "testzipentries.h"

#include <QBuffer>
#include <QPageSize>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// Must equal the bytes the test finds right after the mimetype's name in the archive's first local
// header.
const QByteArray kMimeType("application/vnd.oasis.opendocument.text");

using TRows = QList<QStringList>;

// A register's table as the export makes it: bold headings, a note row across
// the table, then rows with what breeders' names and notes hold.
CCmnPrintTable MakeTable(TRows *cells)
{
    *cells = {
        {QStringLiteral("Name"), QStringLiteral("Born"), QStringLiteral("Notes")},
        {QStringLiteral("Name: as registered\nBorn: day of birth")},
        {QStringLiteral("Smith & Jones <UK>"), QStringLiteral("15/03/2020"), QStringLiteral("First line\nsecond line")},
        {u"\u00C6r\u00F8 \u00D8sterg\u00E5rd"_qs, QString(), QStringLiteral("  padded  ")},
        {u"\u5F20\u4F1F \u0399\u03BA\u03B1\u03C1\u03BF\u03C2"_qs, QStringLiteral("1/1/2021"),
         QStringLiteral("tab\there, \"quoted\" and 'single'   spaced")},
        {QString(), QString(), QString()},
    };
    CCmnPrintTable table;
    // Reset(3) comes before any row, and the 3 matches the three headings and the span of 3 that
    // the archive test looks for.
    table.Reset(3);
    table.AddRow();
    for (const QString &heading : cells->at(0))
        table.AddCell(heading, CCmnPrintTable::Bold);
    // The note row's text is its only entry in cells, so reading back must also give exactly one
    // cell for that row.
    table.AddSpanningRow(cells->at(1).constFirst(), CCmnPrintTable::Italic);
    // Both the heading row and the note row count as headings, and the archive test expects them
    // inside a single table-header-rows element.
    table.SetHeadingRows(2);
    // Starts at 2 because the first two entries of cells are already in the table.
    for (qsizetype row = 2; row < cells->size(); ++row) {
        table.AddRow();
        for (const QString &text : cells->at(row))
            table.AddCell(text, CCmnPrintTable::Whole);
    }
    return table;
}

QPageLayout A4()
{
    // 10-point margins on every side; the page width checked in styles.xml comes from this
    // layout's full rect, margins included.
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10), QPageLayout::Point);
}

// The cells of the document's table as a word processor reads them: a
// paragraph a line, spaces, tabs and line ends in the text folded into one
// space and dropped at a paragraph's start, the spaces and tabs that elements
// give kept.
TRows ReadCells(const QByteArray &content, QString *error)
{
    TRows rows;
    QXmlStreamReader xml(content);
    QString cell;
    bool firstParagraph = true;
    // Starts true so that spaces, tabs and line ends at a paragraph's start in the text are
    // dropped.
    bool afterSpace = true;
    while (!xml.atEnd()) {
        xml.readNext();
        const QStringView name = xml.qualifiedName();
        if (xml.isStartElement()) {
            if (name == u"table:table-row") {
                rows.append(QStringList());
            } else if (name == u"table:table-cell") {
                cell.clear();
                firstParagraph = true;
            } else if (name == u"text:p") {
                // A cell's second and later paragraphs are joined with a line end, so "First
                // line\nsecond line" reads back from two text:p elements.
                if (!firstParagraph)
                    cell += QLatin1Char('\n');
                firstParagraph = false;
                afterSpace = true;
            } else if (name == u"text:s") {
                // An absent text:c reads as 0 and qMax makes it one space, while text:c="3" gives
                // three. Setting afterSpace false lets a raw space right after it add one more.
                cell += QString(qMax(1, xml.attributes().value(QStringLiteral("text:c")).toInt()), QLatin1Char(' '));
                afterSpace = false;
            } else if (name == u"text:tab") {
                cell += QLatin1Char('\t');
                afterSpace = false;
            }
        } else if (xml.isCharacters()) {
            for (const QChar c : xml.text()) {
                // Each run of whitespace in the text becomes one space, so "a \n b" gives "a b"; a
                // run right after a paragraph start adds nothing.
                const bool space = c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
                if (space && !afterSpace)
                    cell += QLatin1Char(' ');
                else if (!space)
                    cell += c;
                afterSpace = space;
            }
        } else if (xml.isEndElement() && name == u"table:table-cell") {
            // Only table:table-cell elements are collected, so elements under the span with other
            // names add no entries.
            rows.last().append(cell);
        }
    }
    // A parse error keeps the rows read so far and sets the error, which the test checks before it
    // compares.
    if (xml.hasError())
        *error = xml.errorString();
    return rows;
}

// Cancels once the writer has asked about it the given number of times.
class CCancelAfter : public CCmnProgress
{
public:
    explicit CCancelAfter(int questions)
        : m_Questions(questions)
    {
    }
    void NextPhase(const QString &) override {}
    void SetMaximum(int) override {}
    void SetProgress(int) override {}
    // m_Asked is mutable so the const query can count. With 3, the first three calls answer false
    // and the fourth true, which leaves Asked() at 4.
    bool WasCanceled() const override { return ++m_Asked > m_Questions; }
    int Asked() const { return m_Asked; }

private:
    int m_Questions;
    mutable int m_Asked = 0;
};

} // namespace

class TestCmnOpenDocumentTableWriter : public QObject
{
    Q_OBJECT
private slots:
    void archiveHoldsEveryCellAsWritten();
    void cancelStopsTheWriting();
    void failingDeviceGivesItsReason_data();
    void failingDeviceGivesItsReason();
};

void TestCmnOpenDocumentTableWriter::archiveHoldsEveryCellAsWritten()
{
    TRows cells;
    const CCmnPrintTable table = MakeTable(&cells);
    // Fixed lengths in points; 60.5 must come out with two decimals as 60.50pt.
    const QList<QTextLength> widths{QTextLength(QTextLength::FixedLength, 180),
                                    QTextLength(QTextLength::FixedLength, 60.5),
                                    QTextLength(QTextLength::FixedLength, 120)};
    QBuffer buffer;
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    const CCmnOutcome outcome = CCmnOpenDocumentTableWriter(table, A4(), widths).Write(buffer, nullptr);
    QVERIFY2(outcome.IsDone(), qPrintable(outcome.Message()));
    const QByteArray archive = buffer.data();

    QCOMPARE(OrvZipEntryNames(archive),
             (QStringList{"mimetype", "META-INF/manifest.xml", "styles.xml", "content.xml"}));
    // Readers know the format by its first bytes: the mimetype's name and text at
    // fixed places, stored, with no extra field.
    QCOMPARE(archive.left(4), QByteArray("PK\x03\x04"));
    // Bytes 8 and 9 of the first local header hold the compression method, and zero means stored.
    // The name starts at 30, and its data starts at 38 only when the extra field is empty.
    QCOMPARE(archive.mid(8, 2), QByteArray(2, '\0'));
    QCOMPARE(archive.mid(30, 8), QByteArray("mimetype"));
    QCOMPARE(archive.mid(38, kMimeType.size()), kMimeType);
    QVERIFY(OrvZipEntry(archive, QStringLiteral("META-INF/manifest.xml")).contains("full-path=\"content.xml\""));

    const QByteArray content = OrvZipEntry(archive, QStringLiteral("content.xml"));
    QString error;
    const TRows read = ReadCells(content, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Compares the whole grid, so padding, tabs, quotes, non-Latin text and the all-empty row must
    // all survive the writing.
    QCOMPARE(read, cells);
    // The name's &, < and > must appear escaped in the XML.
    QVERIFY(content.contains("Smith &amp; Jones &lt;UK&gt;"));
    QVERIFY(content.contains("table:number-columns-spanned=\"3\""));
    QCOMPARE(content.count("<table:table-header-rows>"), 1);
    QVERIFY(content.contains("style:column-width=\"60.50pt\""));

    const QByteArray styles = OrvZipEntry(archive, QStringLiteral("styles.xml"));
    QXmlStreamReader stylesXml(styles);
    while (!stylesXml.atEnd())
        stylesXml.readNext();
    QVERIFY2(!stylesXml.hasError(), qPrintable(stylesXml.errorString()));
    // Two decimals to match the writer's format; a width of 595, for example, would be looked for
    // as 595.00pt.
    const QByteArray pageWidth = QByteArray::number(A4().fullRect(QPageLayout::Point).width(), 'f', 2);
    QVERIFY2(styles.contains("fo:page-width=\"" + pageWidth + "pt\""), styles.constData());
}

// Cancel is asked at every row: the writing stops at the first answer.
void TestCmnOpenDocumentTableWriter::cancelStopsTheWriting()
{
    TRows cells;
    const CCmnPrintTable table = MakeTable(&cells);
    QBuffer buffer;
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    CCancelAfter progress(3);
    const CCmnOutcome outcome = CCmnOpenDocumentTableWriter(table, A4(), {}).Write(buffer, &progress);
    QVERIFY(outcome.IsCancelled());
    // Four questions: three answered false, then one true, and nothing is asked after it.
    QCOMPARE(progress.Asked(), 4);
    // The cancelled output yields no readable entries, rather than a partial archive.
    QVERIFY(OrvZipEntryNames(buffer.data()).isEmpty());
}

void TestCmnOpenDocumentTableWriter::failingDeviceGivesItsReason_data()
{
    // Where the device fails, in hundredths of the whole archive.
    QTest::addColumn<int>("share");
    QTest::newRow("in the mimetype") << 1;
    QTest::newRow("in the styles") << 40;
    QTest::newRow("in the content") << 80;
    QTest::newRow("in the directory") << 99;
}

void TestCmnOpenDocumentTableWriter::failingDeviceGivesItsReason()
{
    QFETCH(int, share);
    TRows cells;
    const CCmnPrintTable table = MakeTable(&cells);
    const CCmnOpenDocumentTableWriter writer(table, A4(), {});
    QBuffer whole;
    QVERIFY(whole.open(QIODevice::WriteOnly));
    // A first, full write into memory gives the archive's size, so the failure points below scale
    // with whatever the writer produces.
    QVERIFY(writer.Write(whole, nullptr).IsDone());
    // size() is a 64-bit count multiplied before dividing, so a small share does not round to
    // zero; a 5000-byte archive at share 40 gives 2000.
    CFailDevice device(whole.size() * share / 100);
    device.SetWriteFailureText(QStringLiteral("No space left on device"));
    QVERIFY(device.open(QIODevice::WriteOnly));
    const CCmnOutcome outcome = writer.Write(device, nullptr);
    QVERIFY(outcome.IsFailed());
    // The outcome carries the device's own error text unchanged.
    QCOMPARE(outcome.Message(), QStringLiteral("No space left on device"));
}

// The table's font needs the GUI application.
QTEST_MAIN(TestCmnOpenDocumentTableWriter)
#include "tst_cmnopendocumenttablewriter.moc"
