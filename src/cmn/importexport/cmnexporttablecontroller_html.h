#pragma once

#include "cmnexporttablecontroller_textfile.h"

#include <QStringList>

// Writes the table as an HTML 4.01 page holding one bordered table.
class CCmnExportTableController_HTML : public CCmnExportTableController_TextFile
{
public:
    CCmnExportTableController_HTML(const QString &title, QWidget *parent);

    void BeginTable(bool leadingCell, int rows, int columns) override;
    void AddPlainHeaderCell(const QString &text) override;
    void BeginHeaderRow() override;
    void AddHeaderCell(const CCmnExportCellFormat &format, const QString &text) override;
    void AddHeaderNote(const QString &note) override;
    void EndHeaderRow() override;
    void BeginDataRow() override;
    void AddDataCell(const CCmnExportCellFormat &format, const QString &valueText,
                     const QString &displayText) override;
    void AddDataCells(std::span<const SCmnExportDataCell> cells) override;
    void EndDataRow() override;
    void EndTable() override;
    int DataCellTexts(const CCmnExportCellFormat &format) const override;

private:
    void AppendDataCell(CCmnExportLineWriter &line, const CCmnExportCellFormat &format, const QString &displayText);

    QStringList m_Cells;
    // By header cell, its note (empty for none); and each heading with its note,
    // for the lines under the table.
    QStringList m_CellNotes;
    QStringList m_NoteLines;
    // The data row being written, its cells appended as they come; null outside one.
    CCmnExportLineWriter *m_Line = nullptr;
    // Whether the row has a cell whose end is still to be written.
    bool m_CellOpen = false;
};
