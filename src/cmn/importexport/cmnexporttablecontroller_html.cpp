#include "cmnexporttablecontroller_html.h"

#include "cmnhtmlescape.h"
#include "cmnspreadsheettextmark.h"

#include <string_view>

namespace {

// Sized when compiled: a character literal would have its length counted for
// every cell.
constexpr std::string_view kHtmlRowStart = "<tr>";
constexpr std::string_view kHtmlRowEnd = "</tr>";
constexpr std::string_view kHtmlCellStart = "<td>";
constexpr std::string_view kHtmlNextCell = "</td><td>";
constexpr std::string_view kHtmlLastCellEnd = "</td></tr>";
constexpr std::string_view kHtmlEmptyCell = "&nbsp;";
// Spreadsheets that open the page run a cell that reads as a formula: such a
// text cell begins with a zero-width space, as an entity so that every
// encoding holds it.
constexpr std::string_view kHtmlTextMark = "&#8203;";

} // namespace

CCmnExportTableController_HTML::CCmnExportTableController_HTML(const QString &title, QWidget *parent)
    : CCmnExportTableController_TextFile(title, parent)
{
}

void CCmnExportTableController_HTML::BeginTable(bool, int, int)
{
    WriteLine(QStringLiteral("<!DOCTYPE HTML PUBLIC"));
    WriteLine(QStringLiteral("  \"-//W3C//DTD HTML 4.01//EN\""));
    WriteLine(QStringLiteral("  \"http://www.w3.org/TR/html4/strict.dtd\">"));
    WriteLine(QStringLiteral("<html><head><meta http-equiv=\"Content-Type\" content=\"text/html;charset=utf-8\" />"
                             "</head><body><table border='1'>"));
}

void CCmnExportTableController_HTML::AddPlainHeaderCell(const QString &text)
{
    m_Cells.append(text);
    m_CellNotes.append(QString());
}

void CCmnExportTableController_HTML::BeginHeaderRow()
{
    m_Cells.clear();
    m_CellNotes.clear();
}

void CCmnExportTableController_HTML::AddHeaderCell(const CCmnExportCellFormat &, const QString &text)
{
    m_Cells.append(text);
    m_CellNotes.append(QString());
}

void CCmnExportTableController_HTML::AddHeaderNote(const QString &note)
{
    if (m_Cells.isEmpty())
        return;
    m_CellNotes.last() = note;
    m_NoteLines.append(m_Cells.last() + QStringLiteral(": ") + note);
}

void CCmnExportTableController_HTML::EndHeaderRow()
{
    QString line = QStringLiteral("<tr>");
    for (qsizetype i = 0; i < m_Cells.size(); ++i) {
        // A heading with a note shows it when pointed at, and under the table.
        const QString &text = m_Cells.at(i);
        const QString &note = m_CellNotes.at(i);
        line += note.isEmpty() ? QStringLiteral("<th>")
                               : QStringLiteral("<th title=\"") + CmnHtmlEscape(note) + QStringLiteral("\">");
        if (CmnNeedsSpreadsheetTextMark(text))
            line += QLatin1String(kHtmlTextMark);
        line += CmnHtmlEscape(text) + QStringLiteral("</th>");
    }
    WriteLine(line + QStringLiteral("</tr>"));
}

void CCmnExportTableController_HTML::BeginDataRow()
{
    m_Line = &BeginLine();
    m_Line->AppendMarkup(kHtmlRowStart);
    m_CellOpen = false;
}

void CCmnExportTableController_HTML::AddDataCell(const CCmnExportCellFormat &format, const QString &,
                                                 const QString &displayText)
{
    if (m_Line)
        AppendDataCell(*m_Line, format, displayText);
}

void CCmnExportTableController_HTML::AddDataCells(std::span<const SCmnExportDataCell> cells)
{
    if (!m_Line)
        return;
    for (const SCmnExportDataCell &cell : cells)
        AppendDataCell(*m_Line, *cell.m_Format, *cell.m_Display);
}

void CCmnExportTableController_HTML::AppendDataCell(CCmnExportLineWriter &line, const CCmnExportCellFormat &format,
                                                    const QString &displayText)
{
    // A cell's end goes in with the next cell's start. Apart, each markup's
    // size is known where it is copied.
    if (m_CellOpen)
        line.AppendMarkup(kHtmlNextCell);
    else
        line.AppendMarkup(kHtmlCellStart);
    m_CellOpen = true;
    // An empty cell would lose its border in older browsers.
    if (displayText.isEmpty()) {
        line.AppendMarkup(kHtmlEmptyCell);
        return;
    }
    // A number column's cells stay numbers.
    if (!format.IsNumber() && CmnMayNeedSpreadsheetTextMark(displayText.front())
        && CmnNeedsSpreadsheetTextMark(displayText))
        line.AppendMarkup(kHtmlTextMark);
    CmnAppendHtmlEscaped(line, displayText);
}

void CCmnExportTableController_HTML::EndDataRow()
{
    if (!m_Line)
        return;
    m_Line->AppendMarkup(m_CellOpen ? kHtmlLastCellEnd : kHtmlRowEnd);
    EndLine();
    m_Line = nullptr;
}

int CCmnExportTableController_HTML::DataCellTexts(const CCmnExportCellFormat &) const
{
    return CmnExportCellDisplayText;
}

void CCmnExportTableController_HTML::EndTable()
{
    if (m_NoteLines.isEmpty()) {
        WriteLine(QStringLiteral("</table></body></html>"));
        return;
    }
    WriteLine(QStringLiteral("</table>"));
    for (const QString &line : std::as_const(m_NoteLines))
        WriteLine(QStringLiteral("<p>") + CmnHtmlEscape(line) + QStringLiteral("</p>"));
    WriteLine(QStringLiteral("</body></html>"));
}
