/*
 * Writes a CCmnPrintTable as a zipped OpenDocument text document holding one table: the stored
 * mimetype and manifest entries first, then styles.xml with the font, page size, orientation and
 * margins, then content.xml with the column widths, cell and paragraph styles and every row. All
 * XML goes through one CCmnByteWriter per entry device, and CXml only chains appends onto it.
 * Write reports progress every kRowsPerReport rows and returns a cancelled outcome when asked. Any
 * device, writer or archive failure ends it with an error outcome whose reason FailureReason
 * picks.
 */
#include "cmnopendocumenttablewriter.h"

#include "cmnbytewriter.h"
#include "cmnfilenames.h"
#include "cmnoutcome.h"
#include "cmnprinttable.h"
#include "cmnprogress.h"
#include "cmnzipwriter.h"

#include <QDateTime>
#include <QFileDevice>
#include <QIODevice>

#include <string_view>

namespace {

// The content of the first archive entry; it is the same media type the manifest gives for the
// package root.
const QByteArray kMimeType = QByteArrayLiteral("application/vnd.oasis.opendocument.text");
// Rows between two reports to the progress; Cancel is asked at every row.
constexpr int kRowsPerReport = 256;
// The pixel size of a font without a point size, at the screen resolution its
// texts were measured in.
constexpr qreal kPointsPerPixel = 72.0 / 96.0;

// Goes inside the opening root tag of both styles.xml and content.xml, hence the leading space; it
// declares every prefix the two parts use.
constexpr std::string_view kNamespaces = " xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\""
                                         " xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\""
                                         " xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\""
                                         " xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\""
                                         " xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\""
                                         " xmlns:svg=\"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0\""
                                         " office:version=\"1.2\"";

// Lists the package root and the two XML parts that Write adds after it.
constexpr std::string_view kManifest =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\""
    " manifest:version=\"1.2\">"
    "<manifest:file-entry manifest:full-path=\"/\" manifest:version=\"1.2\""
    " manifest:media-type=\"application/vnd.oasis.opendocument.text\"/>"
    "<manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\"/>"
    "<manifest:file-entry manifest:full-path=\"styles.xml\" manifest:media-type=\"text/xml\"/>"
    "</manifest:manifest>\n";

// A cell's paragraph style by its weight and slant (CCmnPrintTable's Bold and
// Italic bits).
constexpr std::string_view kParagraphStyles[] = {"Text", "Bold", "Italic", "BoldItalic"};

// The index into kParagraphStyles: bit 0 for bold, bit 1 for italic, so a bold italic cell gives
// 3, "BoldItalic".
int ParagraphStyle(quint8 flags)
{
    return (flags & CCmnPrintTable::Bold ? 1 : 0) | (flags & CCmnPrintTable::Italic ? 2 : 0);
}

// Always two decimals and the unit: 10 becomes "10.00pt", 595.276 becomes "595.28pt".
void AppendPoints(CCmnByteWriter &out, qreal points)
{
    out.AppendPrintableAscii(QString::number(points, 'f', 2));
    out.Append("pt");
}

// XML of the parts around the table, written through a byte writer.
class CXml
{
public:
    explicit CXml(CCmnByteWriter &out)
        : m_Out(out)
    {
    }

    // Appended unescaped, so only fixed markup goes this way; the font family goes through Text.
    CXml &operator<<(std::string_view bytes)
    {
        m_Out.Append(bytes);
        return *this;
    }
    // Any qreal streamed in becomes a length in points with its unit; plain counts and column
    // numbers use Number instead.
    CXml &operator<<(qreal points)
    {
        AppendPoints(m_Out, points);
        return *this;
    }
    CXml &Text(QStringView text)
    {
        m_Out.AppendXmlText(text);
        return *this;
    }
    CXml &Number(int number)
    {
        m_Out.AppendPrintableAscii(QString::number(number));
        return *this;
    }

private:
    CCmnByteWriter &m_Out;
};

// A cell's text as the paragraphs of a cell: a line break begins a paragraph,
// as it did in the rich-text table; a tab and the spaces that XML would fold
// into one are written as their elements.
void AppendCellParagraphs(CCmnByteWriter &out, QStringView text, std::string_view style)
{
    const auto open = [&out, style] {
        out.Append("<text:p text:style-name=\"");
        out.Append(style);
        out.Append("\">");
    };
    // An empty cell still gets one paragraph, self-closed, carrying its style.
    if (text.isEmpty()) {
        out.Append("<text:p text:style-name=\"");
        out.Append(style);
        out.Append("\"/>");
        return;
    }
    open();
    // plain is where the text not yet written begins; flush writes it, escaped, up to end.
    qsizetype plain = 0;
    const auto flush = [&](qsizetype end) {
        if (end > plain)
            out.AppendXmlText(text.sliced(plain, end - plain));
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Each line break closes the paragraph and opens another with the same style: "a\nb" gives
        // two paragraphs, "a" and "b".
        if (c == u'\n') {
            flush(i);
            out.Append("</text:p>");
            open();
            plain = i + 1;
        } else if (c == u'\t') {
            flush(i);
            out.Append("<text:tab/>");
            plain = i + 1;
        } else if (c == u' ' && (i == 0 || text[i - 1] == u' ' || text[i - 1] == u'\n' || text[i - 1] == u'\t')) {
            // The first space of a run stays a space; the others, and one that
            // begins a line, would be folded away.
            flush(i);
            // In "a   b", i = 1 is an ordinary space; at i = 2 "a " is flushed, run stops at 4,
            // text:c="2" is written and plain becomes 4.
            qsizetype run = i;
            while (run < text.size() && text[run] == u' ')
                ++run;
            out.Append("<text:s text:c=\"");
            out.AppendPrintableAscii(QString::number(run - i));
            out.Append("\"/>");
            plain = run;
            // The loop's increment then lands on the first character after the run.
            i = run - 1;
        }
    }
    // Writes what follows the last break, tab or space run.
    flush(text.size());
    out.Append("</text:p>");
}

} // namespace

// Widths are kept only when there is one per column; otherwise the list is empty and neither the
// table nor its columns get a width.
CCmnOpenDocumentTableWriter::CCmnOpenDocumentTableWriter(const CCmnPrintTable &table, const QPageLayout &layout,
                                                         const QList<QTextLength> &columnWidths)
    : m_Table(table)
    , m_Layout(layout)
    , m_ColumnWidths(columnWidths.size() == table.Columns() ? columnWidths : QList<QTextLength>())
{
}

namespace {

// Why the archive failed: the device's own reason where it gives one (a full
// disk), else the archive's.
QString FailureReason(QIODevice &device, const CCmnZipWriter &zip)
{
    if (auto *file = qobject_cast<QFileDevice *>(&device); file && file->error() != QFileDevice::NoError)
        return CmnGivenUpFileWriteErrorText(*file);
    return zip.ErrorText().isEmpty() ? CmnDeviceWriteErrorText(device) : zip.ErrorText();
}

} // namespace

CCmnOutcome CCmnOpenDocumentTableWriter::Write(QIODevice &device, CCmnProgress *progress) const
{
    CCmnZipWriter zip(&device, QDateTime::currentDateTime());
    // Each failure path builds its outcome through this, so the reason is read at the moment the
    // step failed.
    const auto failed = [&device, &zip] { return CCmnOutcome::FromError(FailureReason(device, zip)); };

    // First and stored: readers know the file by these bytes at a fixed place.
    if (!zip.AddStoredEntry(QStringLiteral("mimetype"), kMimeType)
        || !zip.AddStoredEntry(QStringLiteral("META-INF/manifest.xml"),
                               QByteArray(kManifest.data(), qsizetype(kManifest.size()))))
        return failed();

    const QFont &font = m_Table.Font();
    // The point size when set, else the pixel size at 96 per inch (12 px gives 9 pt), else 10 pt.
    const qreal fontPoints = font.pointSizeF() > 0  ? font.pointSizeF()
                             : font.pixelSize() > 0 ? font.pixelSize() * kPointsPerPixel
                                                    : 10;
    {
        // In its own scope, so this entry's byte writer is gone before content.xml's entry is
        // begun.
        QIODevice *entry = zip.BeginDeflatedEntry(QStringLiteral("styles.xml"));
        if (!entry)
            return failed();
        CCmnByteWriter out(entry);
        CXml xml(out);
        // Both in points; each margin written below is widened by kCmnPrintTableMarginPoints.
        const QRectF page = m_Layout.fullRect(QPageLayout::Point);
        const QMarginsF margins = m_Layout.margins(QPageLayout::Point);
        xml << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-styles" << kNamespaces << ">"
            << "<office:font-face-decls><style:font-face style:name=\"Table\" svg:font-family=\"&apos;";
        // The family is escaped and set in &apos; quotes inside the attribute, so a family name
        // with spaces stays one name.
        xml.Text(font.family())
            << "&apos;\"/></office:font-face-decls>"
            << "<office:styles><style:default-style style:family=\"paragraph\">"
            << "<style:text-properties style:font-name=\"Table\" fo:font-size=\"" << fontPoints << "\"/>"
            << "</style:default-style></office:styles>"
            << "<office:automatic-styles><style:page-layout style:name=\"Page\">"
            << "<style:page-layout-properties fo:page-width=\"" << page.width() << "\" fo:page-height=\""
            << page.height() << "\" style:print-orientation=\""
            << (m_Layout.orientation() == QPageLayout::Landscape ? "landscape" : "portrait") << "\" fo:margin-left=\""
            << margins.left() + kCmnPrintTableMarginPoints << "\" fo:margin-right=\""
            << margins.right() + kCmnPrintTableMarginPoints << "\" fo:margin-top=\""
            << margins.top() + kCmnPrintTableMarginPoints << "\" fo:margin-bottom=\""
            << margins.bottom() + kCmnPrintTableMarginPoints << "\"/>"
            << "</style:page-layout></office:automatic-styles>"
            << "<office:master-styles><style:master-page style:name=\"Standard\" style:page-layout-name=\"Page\"/>"
            << "</office:master-styles></office:document-styles>\n";
        // The writer buffers, so it is flushed before the entry is ended; either step failing
        // gives the failure outcome.
        if (!out.Flush() || !zip.EndEntry())
            return failed();
    }

    QIODevice *entry = zip.BeginDeflatedEntry(QStringLiteral("content.xml"));
    if (!entry)
        return failed();
    CCmnByteWriter out(entry);
    CXml xml(out);
    const int columns = m_Table.Columns();
    xml << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-content" << kNamespaces << ">"
        << "<office:automatic-styles>";
    // The sum of the raw values, taken as points whatever their type: widths 100 and 150 give a
    // table 250pt wide.
    qreal tableWidth = 0;
    for (const QTextLength &width : m_ColumnWidths)
        tableWidth += width.rawValue();
    xml << "<style:style style:name=\"Table\" style:family=\"table\"><style:table-properties";
    // With no widths the table carries no width of its own.
    if (tableWidth > 0)
        xml << " style:width=\"" << tableWidth << "\"";
    xml << " table:align=\"left\"/></style:style>";
    // One style per column, numbered from 1 ("Column1", "Column2", ...), matching the names the
    // column elements below refer to.
    for (int column = 0; column < m_ColumnWidths.size(); ++column) {
        xml << "<style:style style:name=\"Column";
        xml.Number(column + 1)
            << "\" style:family=\"table-column\"><style:table-column-properties style:column-width=\""
            << m_ColumnWidths.at(column).rawValue() << "\"/></style:style>";
    }
    // The frame and padding of the printed table.
    xml << "<style:style style:name=\"Cell\" style:family=\"table-cell\"><style:table-cell-properties"
        << " fo:padding=\"2pt\" fo:border=\"0.5pt solid #000000\"/></style:style>"
        << "<style:style style:name=\"Text\" style:family=\"paragraph\"/>"
        << "<style:style style:name=\"Bold\" style:family=\"paragraph\">"
        << "<style:text-properties fo:font-weight=\"bold\"/></style:style>"
        << "<style:style style:name=\"Italic\" style:family=\"paragraph\">"
        << "<style:text-properties fo:font-style=\"italic\"/></style:style>"
        << "<style:style style:name=\"BoldItalic\" style:family=\"paragraph\">"
        << "<style:text-properties fo:font-weight=\"bold\" fo:font-style=\"italic\"/></style:style>"
        << "</office:automatic-styles><office:body><office:text>"
        << "<table:table table:name=\"Table1\" table:style-name=\"Table\">";
    // Exactly one column element per table column, styled only when widths were kept.
    for (int column = 0; column < columns; ++column) {
        if (m_ColumnWidths.isEmpty()) {
            xml << "<table:table-column/>";
            continue;
        }
        xml << "<table:table-column table:style-name=\"Column";
        xml.Number(column + 1) << "\"/>";
    }

    const int rows = m_Table.Rows();
    // Clamped so a count above the row count still closes the header element after the last row,
    // and a negative count opens none.
    const int headingRows = qBound(0, m_Table.HeadingRows(), rows);
    if (progress) {
        progress->NextPhase(QStringLiteral("Writing Data"));
        progress->SetMaximum(rows);
    }
    for (int row = 0; row < rows; ++row) {
        if (progress) {
            // Reported at rows 0, 256, 512 and so on, while cancelling is checked at every row.
            if (row % kRowsPerReport == 0)
                progress->SetProgress(row);
            if (progress->WasCanceled())
                return CCmnOutcome::Cancelled();
        }
        // With two heading rows, rows 0 and 1 sit inside the header element, which is closed after
        // row 1 below.
        if (row == 0 && headingRows > 0)
            xml << "<table:table-header-rows>";
        xml << "<table:table-row>";
        const bool spanning = m_Table.IsSpanning(row);
        // A spanning row writes a single cell from column 0's text and flags.
        for (int column = 0; column < (spanning ? 1 : columns); ++column) {
            xml << "<table:table-cell table:style-name=\"Cell\" office:value-type=\"string\"";
            // The span is written only when there is more than one column to cover.
            if (spanning && columns > 1) {
                xml << " table:number-columns-spanned=\"";
                xml.Number(columns) << "\"";
            }
            xml << ">";
            // Each cell's paragraphs take the style picked from that cell's own flags.
            AppendCellParagraphs(out, m_Table.Text(row, column),
                                 kParagraphStyles[ParagraphStyle(m_Table.Flags(row, column))]);
            xml << "</table:table-cell>";
        }
        // A spanning row adds one covered cell for each column after the first, so every row
        // accounts for all columns.
        for (int column = 1; spanning && column < columns; ++column)
            xml << "<table:covered-table-cell/>";
        xml << "</table:table-row>";
        if (row + 1 == headingRows)
            xml << "</table:table-header-rows>";
        // Checked at every row so a device that stopped taking bytes ends the loop there, not
        // after the whole table.
        if (out.Failed())
            return failed();
    }
    xml << "</table:table></office:text></office:body></office:document-content>\n";
    // The rest of the buffer is flushed, the entry closed and the archive completed, in that
    // order; any step failing gives the failure outcome.
    if (!out.Flush() || !zip.EndEntry() || !zip.Finish())
        return failed();
    // A last report at the maximum, since the loop reports only every kRowsPerReport rows.
    if (progress)
        progress->SetProgress(rows);
    return CCmnOutcome();
}
