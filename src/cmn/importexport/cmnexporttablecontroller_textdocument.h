#pragma once

#include "cmnexporttablecontroller.h"
#include "cmnprinttable.h"

#include <QStringList>

#include <memory>

class QTextDocument;

// Builds the table of texts that is printed, previewed and written as PDF or
// PostScript, and made a rich-text document for an Open Document text. Its
// rows are kept as plain texts: a large register's table as a document took
// tens of seconds to make in one step, and seconds to free. A cancelled table
// is dropped at once.
class CCmnExportTableController_TextDocument : public CCmnExportTableController
{
public:
    CCmnExportTableController_TextDocument(const QString &title, QWidget *parent);
    ~CCmnExportTableController_TextDocument() override;

    void BeginTable(bool leadingCell, int rows, int columns) override;
    void AddPlainHeaderCell(const QString &text) override;
    void BeginHeaderRow() override;
    void AddHeaderCell(const CCmnExportCellFormat &format, const QString &text) override;
    void AddHeaderNote(const QString &note) override;
    void EndHeaderRow() override;
    void BeginDataRow() override;
    void AddDataCell(const CCmnExportCellFormat &format, const QString &valueText,
                     const QString &displayText) override;
    int DataCellTexts(const CCmnExportCellFormat &format) const override;
    void EndDataRow() override;
    void EndTable() override;

    // The output, once the table has ended.
    const CCmnPrintTable &Table() const { return m_Table; }
    // The output as a rich-text document: a table of the texts in their formats.
    std::unique_ptr<QTextDocument> MakeDocument() const { return m_Table.ToTextDocument(); }

private:
    CCmnPrintTable m_Table;
    bool m_Begun = false;
    // The heading added last, and each heading with its note, written in a
    // row under the headings.
    QString m_LastHeading;
    QStringList m_NoteLines;
};
