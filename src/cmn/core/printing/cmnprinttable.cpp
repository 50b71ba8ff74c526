/*
 * Keeps a table's cells row by row in flat storage: all texts end to end in one string, each
 * cell's end offset, and one flag byte per cell. Rows are built by AddRow followed by AddCell
 * calls from the left, and Text reads a cell back through the offsets. FromTextTable reads a
 * document table into this form, and InsertRows and ToTextDocument write rows back as a document
 * table in the shared TableFormat.
 */
#include "cmnprinttable.h"

#include "cmnprogress.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

void CCmnPrintTable::Reset(int columns)
{
    // Keeping at least one column means Rows() never divides by zero.
    m_Columns = qMax(1, columns);
    m_Filled = 0;
    // Swapped with empties, so that the memory goes, not only the contents.
    QString().swap(m_Chars);
    std::vector<qsizetype>().swap(m_Ends);
    std::vector<quint8>().swap(m_Flags);
    m_ColumnWidths.clear();
}

void CCmnPrintTable::AddRow()
{
    // Every new cell ends at the current end of the characters, so it reads as empty until AddCell
    // fills it.
    m_Ends.insert(m_Ends.end(), size_t(m_Columns), m_Chars.size());
    m_Flags.insert(m_Flags.end(), size_t(m_Columns), 0);
    m_Filled = 0;
}

void CCmnPrintTable::AddCell(QStringView text, quint8 flags)
{
    // A cell with no row to go in, or past the last column, is dropped.
    if (m_Flags.empty() || m_Filled >= m_Columns)
        return;
    m_Chars.append(text);
    // This is the index of the last row's first cell.
    const size_t first = m_Flags.size() - size_t(m_Columns);
    // The cells after it are empty still: they end where it does.
    for (size_t cell = first + size_t(m_Filled); cell < m_Flags.size(); ++cell)
        m_Ends[cell] = m_Chars.size();
    m_Flags[first + size_t(m_Filled)] = flags;
    ++m_Filled;
}

void CCmnPrintTable::AddSpanningRow(QStringView text, quint8 flags)
{
    AddRow();
    AddCell(text, quint8(flags | Spanning));
    // Marking the row full makes later AddCell calls drop their cells. The other cells stay empty
    // but carry Spanning.
    m_Filled = m_Columns;
    for (int column = 1; column < m_Columns; ++column)
        m_Flags[m_Flags.size() - size_t(column)] = Spanning;
}

QStringView CCmnPrintTable::Text(int row, int column) const
{
    const size_t cell = size_t(row) * size_t(m_Columns) + size_t(column);
    // A cell starts where the one before it ends, across rows too. For ends of 3, 3 and 7, cell 2
    // holds characters 3 to 7.
    const qsizetype start = cell == 0 ? 0 : m_Ends[cell - 1];
    return QStringView(m_Chars).mid(start, m_Ends[cell] - start);
}

QTextTableFormat CCmnPrintTable::TableFormat()
{
    QTextTableFormat format;
    // The fitting of column widths subtracts this padding and border from each column's room, so
    // changing them changes the widths.
    format.setCellPadding(2);
    format.setCellSpacing(0);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    return format;
}

CCmnPrintTable CCmnPrintTable::FromTextTable(const QTextTable &table)
{
    CCmnPrintTable plain;
    plain.Reset(table.columns());
    if (table.document())
        plain.SetFont(table.document()->defaultFont());
    const QList<QTextLength> widths = table.format().columnWidthConstraints();
    // Widths are kept only when there is one per column; otherwise the columns are sized from
    // their texts.
    if (widths.size() == table.columns())
        plain.SetColumnWidths(widths);
    for (int row = 0; row < table.rows(); ++row) {
        const QTextTableCell first = table.cellAt(row, 0);
        // Only a first cell that spans every column makes a note row. Any other row is read cell
        // by cell.
        const bool spanning = first.columnSpan() > 1 && first.columnSpan() == table.columns();
        if (!spanning)
            plain.AddRow();
        for (int column = 0; column < (spanning ? 1 : table.columns()); ++column) {
            const QTextTableCell cell = table.cellAt(row, column);
            QString text;
            quint8 flags = 0;
            // The cell's blocks are joined by newlines. Any non-breaking block makes the whole
            // cell Whole. Bold and Italic come from each block's first fragment, or from the
            // block's own format when the block is empty.
            for (QTextFrame::iterator it = cell.begin(); !it.atEnd(); ++it) {
                const QTextBlock block = it.currentBlock();
                if (!text.isEmpty())
                    text += QLatin1Char('\n');
                text += block.text();
                if (block.blockFormat().nonBreakableLines())
                    flags |= Whole;
                const QTextCharFormat format = block.begin().atEnd() ? block.charFormat()
                                                                     : block.begin().fragment().charFormat();
                if (format.fontWeight() >= QFont::Bold)
                    flags |= Bold;
                if (format.fontItalic())
                    flags |= Italic;
            }
            if (spanning)
                plain.AddSpanningRow(text, flags);
            else
                plain.AddCell(text, flags);
        }
    }
    return plain;
}

bool CCmnPrintTable::InsertRows(QTextDocument &document, int first, int count, const QFont *font,
                                CCmnProgress *progress) const
{
    if (progress)
        progress->SetMaximum(count);
    // The table always gets at least one row, so a count of zero gives one empty row.
    QTextTable *table = QTextCursor(&document).insertTable(qMax(1, count), m_Columns, TableFormat());
    QTextBlockFormat whole;
    whole.setNonBreakableLines(true);
    for (int row = 0; row < count; ++row) {
        if (progress) {
            // Before each row, the rows already done are reported. On cancel, the remaining rows
            // stay empty.
            progress->SetProgress(row);
            if (progress->WasCanceled())
                return false;
        }
        if (IsSpanning(first + row))
            table->mergeCells(row, 0, 1, m_Columns);
        for (int column = 0; column < (IsSpanning(first + row) ? 1 : m_Columns); ++column) {
            const quint8 flags = Flags(first + row, column);
            QTextCharFormat format;
            format.setFontWeight(flags & Bold ? QFont::Bold : QFont::Normal);
            if (flags & Italic)
                format.setFontItalic(true);
            // A copied text keeps its source's font as its own: the size the
            // widths were measured in is set on every text.
            if (font && font->pointSizeF() > 0)
                format.setFontPointSize(font->pointSizeF());
            else if (font)
                format.setProperty(QTextFormat::FontPixelSize, font->pixelSize());
            QTextCursor cursor = table->cellAt(row, column).firstCursorPosition();
            if (flags & Whole)
                cursor.mergeBlockFormat(whole);
            cursor.insertText(Text(first + row, column).toString(), format);
        }
    }
    return true;
}

std::unique_ptr<QTextDocument> CCmnPrintTable::ToTextDocument(CCmnProgress *progress) const
{
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(m_Font);
    // With no font given, the texts take the document's default font, m_Font.
    if (!InsertRows(*document, 0, Rows(), nullptr, progress))
        return nullptr;
    if (m_ColumnWidths.size() == m_Columns) {
        // The table is the root frame's first child, the one InsertRows made.
        QTextTable *table = qobject_cast<QTextTable *>(document->rootFrame()->childFrames().constFirst());
        QTextTableFormat format = table->format();
        format.setColumnWidthConstraints(m_ColumnWidths);
        table->setFormat(format);
    }
    return document;
}
