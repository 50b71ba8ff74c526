/*
 * Writes the export table as delimited text lines through the text-file base. Open picks the text
 * mark from the encoding's codec, then opens the file. Header cells gather in m_Cells and go out
 * as one joined line at the row's end, and only when the format's header flag is set. Data cells
 * go straight onto the open line: number cells from their value text, all others from their
 * display text, which DataCellTexts tells the caller to supply.
 */
#include "cmnexporttablecontroller_csv.h"

#include "cmnspreadsheettextmark.h"

namespace {

// Numbers go out plain, so that a spreadsheet reads them as numbers.
bool WritesValueText(const CCmnExportCellFormat &format)
{
    return format.IsNumber();
}

} // namespace

CCmnExportTableController_CSV::CCmnExportTableController_CSV(const QString &title, QWidget *parent)
    : CCmnExportTableController_TextFile(title, parent)
{
}

bool CCmnExportTableController_CSV::Open(const QString &fileName, const CCmnAutomaticOrCustomTextEncoding &encoding,
                                         const CCmnAutomaticOrCustomCsvFormat &format)
{
    m_Format = format;
    // The mark depends on the effective encoding's codec, so it is chosen before the base opens
    // the file in that encoding.
    m_TextMark = CmnSpreadsheetTextMarkFor(encoding.Effective().m_CodecName);
    return CCmnExportTableController_TextFile::Open(fileName, encoding);
}

void CCmnExportTableController_CSV::AddPlainHeaderCell(const QString &text)
{
    // Dropped when the format has no header line; AddHeaderCell appends regardless, because
    // EndHeaderRow decides for the whole row.
    if (Format().HeaderFlag())
        m_Cells.append(CmnWithSpreadsheetTextMark(text, m_TextMark));
}

void CCmnExportTableController_CSV::BeginHeaderRow()
{
    m_Cells.clear();
}

void CCmnExportTableController_CSV::AddHeaderCell(const CCmnExportCellFormat &, const QString &text)
{
    m_Cells.append(CmnWithSpreadsheetTextMark(text, m_TextMark));
}

void CCmnExportTableController_CSV::EndHeaderRow()
{
    if (Format().HeaderFlag())
        WriteLine(Format().JoinFields(m_Cells));
}

void CCmnExportTableController_CSV::BeginDataRow()
{
    m_Line = &BeginLine();
    m_FirstCell = true;
}

void CCmnExportTableController_CSV::AddDataCell(const CCmnExportCellFormat &format, const QString &valueText,
                                                const QString &displayText)
{
    // One cell as a span of one; the qualified call avoids another virtual call.
    const SCmnExportDataCell cell{&format, &valueText, &displayText};
    CCmnExportTableController_CSV::AddDataCells({&cell, 1});
}

void CCmnExportTableController_CSV::AddDataCells(std::span<const SCmnExportDataCell> cells)
{
    // An empty span leaves m_FirstCell as it was, so the next cell is still taken as the row's
    // first.
    if (cells.empty())
        return;
    // Outside a row, with m_Line null, the cells are dropped.
    if (m_Line) {
        const CCmnCsvFormat &format = Format();
        for (const SCmnExportDataCell &cell : cells) {
            if (WritesValueText(*cell.m_Format)) {
                format.AppendFieldTo(*m_Line, *cell.m_Value, m_FirstCell);
            } else {
                // Text cells only: a number column's texts are numbers, which
                // spreadsheets must go on reading as numbers.
                const QString &text = *cell.m_Display;
                // Only a text whose first character may start a formula goes through the mark
                // function; an empty text never does.
                if (!text.isEmpty() && CmnMayNeedSpreadsheetTextMark(text.front()))
                    format.AppendFieldTo(*m_Line, CmnWithSpreadsheetTextMark(text, m_TextMark), m_FirstCell);
                else
                    format.AppendFieldTo(*m_Line, text, m_FirstCell);
            }
            m_FirstCell = false;
        }
    }
    m_FirstCell = false;
}

int CCmnExportTableController_CSV::DataCellTexts(const CCmnExportCellFormat &format) const
{
    return WritesValueText(format) ? CmnExportCellValueText : CmnExportCellDisplayText;
}

void CCmnExportTableController_CSV::EndDataRow()
{
    if (m_Line)
        EndLine();
    m_Line = nullptr;
}
