#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <QStringView>
#include <QTextFormat>
#include <QTextLength>

#include <memory>
#include <vector>

class CCmnProgress;
class QTextDocument;
class QTextTable;

// The room a printed table keeps inside the printable area, in points: two
// centimetres from each edge, as the toolkit's printing keeps. The widths are
// measured for it, and a word processor's page of the table leaves the same.
inline constexpr qreal kCmnPrintTableMarginPoints = 2 / 2.54 * 72;

// A table of texts for printing: its cells' texts and how each is shown, the
// rows under the headings and a note row across all columns. A printout lays
// out a few hundred rows of it at a time; a rich-text table of a large
// register would take its cells' making and freeing in one step of seconds.
// The texts lie end to end in one string, so that a row is added and the
// whole table freed at the cost of a few allocations.
class CCmnPrintTable
{
public:
    enum ECellFlag : quint8 {
        Bold = 1,
        // A text that must not break: a date, a number.
        Whole = 2,
        Italic = 4,
        // The row's only cell, across all columns.
        Spanning = 8,
    };

    // Empties the table and gives it the columns (at least one).
    void Reset(int columns);
    void Clear() { Reset(1); }

    int Columns() const { return m_Columns; }
    int Rows() const { return int(m_Flags.size() / size_t(m_Columns)); }
    bool IsEmpty() const { return m_Flags.empty(); }

    // Adds a row of empty cells, filled then by AddCell from its left.
    void AddRow();
    // Sets the next cell of the last row; cells past the columns are dropped.
    void AddCell(QStringView text, quint8 flags);
    // A row of one text across all columns.
    void AddSpanningRow(QStringView text, quint8 flags);

    QStringView Text(int row, int column) const;
    quint8 Flags(int row, int column) const { return m_Flags[size_t(row) * size_t(m_Columns) + size_t(column)]; }
    bool IsSpanning(int row) const { return Flags(row, 0) & Spanning; }

    // The rows at the top that hold the headings.
    int HeadingRows() const { return m_HeadingRows; }
    void SetHeadingRows(int rows) { m_HeadingRows = rows; }

    // The font of the texts, in which their widths are measured.
    const QFont &Font() const { return m_Font; }
    void SetFont(const QFont &font) { m_Font = font; }

    // Widths the columns were given; none when they are to be sized from their texts.
    const QList<QTextLength> &ColumnWidths() const { return m_ColumnWidths; }
    void SetColumnWidths(const QList<QTextLength> &widths) { m_ColumnWidths = widths; }

    // The table's frame, as every copy of it in a document has it.
    static QTextTableFormat TableFormat();

    // The table of a document (its first row the headings, a cell across all
    // columns a spanning row), for those who hold a document.
    static CCmnPrintTable FromTextTable(const QTextTable &table);
    // The rows given as a table of a document: every cell's text in its format.
    // With a progress, the rows filled count on it; false when it was cancelled,
    // leaving the rest empty.
    bool InsertRows(QTextDocument &document, int first, int count, const QFont *font = nullptr,
                    CCmnProgress *progress = nullptr) const;
    // The whole table as a document, for writers of rich text; none when the
    // progress was cancelled. Uses no layout, so a worker thread may make and
    // write it as long as it alone touches it.
    std::unique_ptr<QTextDocument> ToTextDocument(CCmnProgress *progress = nullptr) const;

private:
    int m_Columns = 1;
    int m_HeadingRows = 1;
    int m_Filled = 0;
    QString m_Chars;
    // Where each cell's text ends in the characters.
    std::vector<qsizetype> m_Ends;
    std::vector<quint8> m_Flags;
    QFont m_Font;
    QList<QTextLength> m_ColumnWidths;
};
