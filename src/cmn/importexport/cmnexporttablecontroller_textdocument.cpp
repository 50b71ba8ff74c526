#include "cmnexporttablecontroller_textdocument.h"

#include <QTextDocument>

CCmnExportTableController_TextDocument::CCmnExportTableController_TextDocument(const QString &title,
                                                                               QWidget *parent)
    : CCmnExportTableController(title, parent)
{
}

CCmnExportTableController_TextDocument::~CCmnExportTableController_TextDocument() = default;

void CCmnExportTableController_TextDocument::BeginTable(bool leadingCell, int, int columns)
{
    // A table needs a column even when no field was chosen.
    m_Table.Reset(columns + (leadingCell ? 1 : 0));
    m_Table.SetHeadingRows(1);
    m_Table.AddRow();
    m_Begun = true;
}

void CCmnExportTableController_TextDocument::AddPlainHeaderCell(const QString &text)
{
    if (m_Begun)
        m_Table.AddCell(text, CCmnPrintTable::Bold);
}

void CCmnExportTableController_TextDocument::BeginHeaderRow() {}

void CCmnExportTableController_TextDocument::AddHeaderCell(const CCmnExportCellFormat &, const QString &text)
{
    AddPlainHeaderCell(text);
    m_LastHeading = text;
}

void CCmnExportTableController_TextDocument::AddHeaderNote(const QString &note)
{
    m_NoteLines.append(m_LastHeading + QStringLiteral(": ") + note);
}

void CCmnExportTableController_TextDocument::EndHeaderRow()
{
    if (m_NoteLines.isEmpty() || !m_Begun)
        return;
    // The notes in a row of their own under the headings, across the table:
    // it stays one table, which prints a slice of rows at a time.
    m_Table.AddSpanningRow(m_NoteLines.join(QLatin1Char('\n')), CCmnPrintTable::Italic);
    m_Table.SetHeadingRows(2);
    m_NoteLines.clear();
}

void CCmnExportTableController_TextDocument::BeginDataRow()
{
    if (m_Begun)
        m_Table.AddRow();
}

void CCmnExportTableController_TextDocument::AddDataCell(const CCmnExportCellFormat &format, const QString &,
                                                         const QString &displayText)
{
    // A date or a number split over two lines reads as two values.
    if (m_Begun)
        m_Table.AddCell(displayText, format.m_Kind >= 2 && format.m_Kind <= 8 ? CCmnPrintTable::Whole : 0);
}

int CCmnExportTableController_TextDocument::DataCellTexts(const CCmnExportCellFormat &) const
{
    // A printed table is read, as the windows are: "25.00%", "Yes", "12.5 kg".
    return CmnExportCellDisplayText;
}

void CCmnExportTableController_TextDocument::EndDataRow() {}

void CCmnExportTableController_TextDocument::EndTable()
{
    m_Begun = false;
    // A stopped table is no output: what was built goes at once, not printed
    // or written after the Cancel.
    if (!ErrorText().isEmpty())
        m_Table.Clear();
}
