/*
 * Default controller that writes nothing: every table call is a no-op, AddDataCells forwards each
 * cell to AddDataCell, and each cell asks for both texts. Only the error state does work: the
 * first error text is kept, and a cancel counts only when no error came first.
 */
#include "cmnexporttablecontroller.h"

#include "cmnoutcome.h"

CCmnExportTableController::CCmnExportTableController(const QString &title, QWidget *parent)
    : m_Parent(parent)
    , m_Title(title)
{
}

CCmnExportTableController::~CCmnExportTableController() = default;

bool CCmnExportTableController::NeedsColumnFormats() const
{
    // With no column formats wanted here, AddColumnFormat and ColumnFormatIndex stay idle.
    return false;
}

void CCmnExportTableController::AddColumnFormat(const CCmnExportCellFormat &) {}

int CCmnExportTableController::ColumnFormatIndex(const CCmnExportCellFormat &)
{
    return 0;
}

void CCmnExportTableController::BeginTable(bool, int, int) {}
void CCmnExportTableController::AddPlainHeaderCell(const QString &) {}
void CCmnExportTableController::BeginHeaderRow() {}
void CCmnExportTableController::AddHeaderCell(const CCmnExportCellFormat &, const QString &) {}
void CCmnExportTableController::AddHeaderNote(const QString &) {}
void CCmnExportTableController::EndHeaderRow() {}
void CCmnExportTableController::HeaderRowsDone() {}
void CCmnExportTableController::BeginDataRow() {}
void CCmnExportTableController::AddDataCell(const CCmnExportCellFormat &, const QString &, const QString &) {}

void CCmnExportTableController::AddDataCells(std::span<const SCmnExportDataCell> cells)
{
    // Each cell's three pointers are dereferenced, so none may be null.
    for (const SCmnExportDataCell &cell : cells)
        AddDataCell(*cell.m_Format, *cell.m_Value, *cell.m_Display);
}

void CCmnExportTableController::EndDataRow() {}
void CCmnExportTableController::DataRowsDone() {}
void CCmnExportTableController::EndTable() {}

int CCmnExportTableController::DataCellTexts(const CCmnExportCellFormat &) const
{
    // Both bits (1 | 2 = 3): the writer fills the value text and the display text.
    return CmnExportCellBothTexts;
}

QString CCmnExportTableController::ValueDateFormat() const
{
    return QString();
}

void CCmnExportTableController::SetErrorText(const QString &text)
{
    if (m_ErrorText.isEmpty())
        m_ErrorText = text;
}

void CCmnExportTableController::Cancel()
{
    // An earlier error stays the reported one, and IsCancelled stays false, so a stop is not
    // blamed on the user.
    if (!m_ErrorText.isEmpty())
        return;
    m_Cancelled = true;
    m_ErrorText = CCmnOutcome::CancelledText();
}
