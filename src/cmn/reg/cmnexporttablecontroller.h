#pragma once

#include "cmnexportcellformat.h"

#include <QString>

#include <span>

class QWidget;

// One cell of a data row handed over whole: its column's format and its texts.
struct SCmnExportDataCell
{
    const CCmnExportCellFormat *m_Format = nullptr;
    const QString *m_Value = nullptr;
    const QString *m_Display = nullptr;
};

// The texts of a data cell a format writes, as bits. The value text is for files
// that programs read back: a stored number with every digit it holds, a
// fraction rather than a percentage, "1" for yes. The display text is for pages
// a person reads, as the windows show the value: the field's decimals, "25.00%",
// "Yes", a suffix. A format's DataCellTexts says which it writes.
enum ECmnExportCellTexts {
    CmnExportCellValueText = 1,
    CmnExportCellDisplayText = 2,
    CmnExportCellBothTexts = CmnExportCellValueText | CmnExportCellDisplayText,
};

// Turns the calls of the register's table writer into one output format. The
// writer knows nothing of formats: it asks whether the column formats are wanted
// first, then hands over a header row and one row per record, cell by cell, and
// stops at the next row once an error text is set. Every operation does nothing
// here; a format overrides what it needs.
//
// The controller only keeps its error text: the export that runs it tells the
// user, so that the controllers write files without ever asking anything.
class CCmnExportTableController
{
public:
    CCmnExportTableController(const QString &title, QWidget *parent);
    virtual ~CCmnExportTableController();
    CCmnExportTableController(const CCmnExportTableController &) = delete;
    CCmnExportTableController &operator=(const CCmnExportTableController &) = delete;

    virtual bool NeedsColumnFormats() const;
    virtual void AddColumnFormat(const CCmnExportCellFormat &format);
    virtual int ColumnFormatIndex(const CCmnExportCellFormat &format);
    virtual void BeginTable(bool leadingCell, int rows, int columns);
    virtual void AddPlainHeaderCell(const QString &text);
    virtual void BeginHeaderRow();
    virtual void AddHeaderCell(const CCmnExportCellFormat &format, const QString &text);
    // A note on the header cell added last, for whoever reads the column's
    // values (how they were computed). Formats a person reads keep it beside
    // the heading; here it is dropped, so that a delimited file reads back as
    // it was written.
    virtual void AddHeaderNote(const QString &note);
    virtual void EndHeaderRow();
    virtual void HeaderRowsDone();
    virtual void BeginDataRow();
    virtual void AddDataCell(const CCmnExportCellFormat &format, const QString &valueText,
                             const QString &displayText);
    // The data row's cells in one call, in place of AddDataCell for each: here
    // they are handed to AddDataCell in turn. Formats override it where a
    // call for every cell costs more than writing the cell.
    virtual void AddDataCells(std::span<const SCmnExportDataCell> cells);
    virtual void EndDataRow();
    virtual void DataRowsDone();
    // Which texts (ECmnExportCellTexts) the format writes of cells of that
    // format: the writer may leave the other one empty and spare making it.
    virtual int DataCellTexts(const CCmnExportCellFormat &format) const;
    virtual void EndTable();
    // The date format a format needs its date cells' value texts in, whatever the
    // user chose for them; empty when the user's choice stands.
    virtual QString ValueDateFormat() const;

    // Empty while all is well.
    const QString &ErrorText() const { return m_ErrorText; }
    // The first error wins: later ones follow from it.
    void SetErrorText(const QString &text);
    // Stops the table as the user asked; the error text then tells the user so.
    void Cancel();
    // Whether the table stopped at the user's request rather than at an error.
    bool IsCancelled() const { return m_Cancelled; }
    const QString &Title() const { return m_Title; }
    QWidget *Parent() const { return m_Parent; }
    int NumberDecimals() const { return m_NumberDecimals; }
    int PercentDecimals() const { return m_PercentDecimals; }

private:
    QWidget *m_Parent;
    QString m_ErrorText;
    bool m_Cancelled = false;
    QString m_Title;
    int m_NumberDecimals = 6;
    int m_PercentDecimals = 2;
};
