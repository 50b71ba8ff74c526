#pragma once

#include "cmnexporttablecontroller.h"

#include <QStringList>

#include <memory>

class QTextDocument;
class QTextTable;

// Builds the table as a rich-text document, for printing, previewing and
// writing as PDF, PostScript or Open Document text. The table is filled in the
// output document itself, never copied whole; a cancelled table is dropped.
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

    // The output; it holds the table once the table has ended. It is for
    // printing and writing only: it has no layout of its own, so its size and
    // page count are known only to a printed copy.
    QTextDocument *Document() const { return m_Document.get(); }

private:
    // A whole text keeps its line: the paragraph's lines never break.
    void AddCell(const QString &text, bool bold, bool whole);

    std::unique_ptr<QTextDocument> m_Document;
    QTextTable *m_Table = nullptr;
    int m_Row = 0;
    int m_Column = 0;
    // The heading added last, and each heading with its note, written in a
    // row under the headings.
    QString m_LastHeading;
    QStringList m_NoteLines;
};
