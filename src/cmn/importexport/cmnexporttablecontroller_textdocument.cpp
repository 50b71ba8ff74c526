#include "cmnexporttablecontroller_textdocument.h"

#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <QTextCursor>
#include <QTextTable>

namespace {

// The layout of a document that is printed or written but never shown: it
// lays out nothing. Printing lays out a copy of the document for the printer
// with the toolkit's own layout; the toolkit would otherwise first lay out the
// whole table of the document itself for the screen (a sixth of a table's
// printing time), only to throw it away. The table holds text only, so the
// copy needs no object handlers from this layout.
class CUnshownDocumentLayout : public QAbstractTextDocumentLayout
{
public:
    using QAbstractTextDocumentLayout::QAbstractTextDocumentLayout;

    void draw(QPainter *, const PaintContext &) override {}
    int hitTest(const QPointF &, Qt::HitTestAccuracy) const override { return -1; }
    int pageCount() const override { return 0; }
    QSizeF documentSize() const override { return {}; }
    QRectF frameBoundingRect(QTextFrame *) const override { return {}; }
    QRectF blockBoundingRect(const QTextBlock &) const override { return {}; }

protected:
    void documentChanged(int, int, int) override {}
};

} // namespace

CCmnExportTableController_TextDocument::CCmnExportTableController_TextDocument(const QString &title,
                                                                               QWidget *parent)
    : CCmnExportTableController(title, parent)
    , m_Document(std::make_unique<QTextDocument>())
{
    m_Document->setDocumentLayout(new CUnshownDocumentLayout(m_Document.get()));
}

CCmnExportTableController_TextDocument::~CCmnExportTableController_TextDocument() = default;

void CCmnExportTableController_TextDocument::BeginTable(bool leadingCell, int rows, int columns)
{
    QTextTableFormat format;
    format.setCellPadding(2);
    format.setCellSpacing(0);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    // Every row at once: a table grown by rows works out its grid of cells
    // anew each time, which costs the square of a large register's rows. A
    // table needs a column even when no field was chosen.
    const int cells = qMax(1, columns + (leadingCell ? 1 : 0));
    m_Table = QTextCursor(m_Document.get()).insertTable(rows + 1, cells, format);
    m_Row = 0;
    m_Column = 0;
}

void CCmnExportTableController_TextDocument::AddCell(const QString &text, bool bold, bool whole)
{
    if (!m_Table || m_Row >= m_Table->rows() || m_Column >= m_Table->columns())
        return;
    QTextCharFormat format;
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    QTextCursor cursor = m_Table->cellAt(m_Row, m_Column++).firstCursorPosition();
    if (whole) {
        QTextBlockFormat lines;
        lines.setNonBreakableLines(true);
        cursor.mergeBlockFormat(lines);
    }
    cursor.insertText(text, format);
}

void CCmnExportTableController_TextDocument::AddPlainHeaderCell(const QString &text)
{
    AddCell(text, true, false);
}

void CCmnExportTableController_TextDocument::BeginHeaderRow()
{
    m_Column = 0;
}

void CCmnExportTableController_TextDocument::AddHeaderCell(const CCmnExportCellFormat &, const QString &text)
{
    AddCell(text, true, false);
    m_LastHeading = text;
}

void CCmnExportTableController_TextDocument::AddHeaderNote(const QString &note)
{
    m_NoteLines.append(m_LastHeading + QStringLiteral(": ") + note);
}

void CCmnExportTableController_TextDocument::EndHeaderRow()
{
    ++m_Row;
    if (m_NoteLines.isEmpty() || !m_Table)
        return;
    // The notes in a row of their own under the headings, across the table:
    // the document stays one table, which prints a slice of rows at a time.
    m_Table->insertRows(m_Row, 1);
    m_Table->mergeCells(m_Row, 0, 1, m_Table->columns());
    QTextCursor cursor = m_Table->cellAt(m_Row, 0).firstCursorPosition();
    QTextCharFormat format;
    format.setFontItalic(true);
    cursor.insertText(m_NoteLines.join(QLatin1Char('\n')), format);
    m_NoteLines.clear();
    ++m_Row;
}

void CCmnExportTableController_TextDocument::BeginDataRow()
{
    m_Column = 0;
}

void CCmnExportTableController_TextDocument::AddDataCell(const CCmnExportCellFormat &format, const QString &,
                                                         const QString &displayText)
{
    // A date or a number split over two lines reads as two values.
    AddCell(displayText, false, format.m_Kind >= 2 && format.m_Kind <= 8);
}

int CCmnExportTableController_TextDocument::DataCellTexts(const CCmnExportCellFormat &) const
{
    // A printed table is read, as the windows are: "25.00%", "Yes", "12.5 kg".
    return CmnExportCellDisplayText;
}

void CCmnExportTableController_TextDocument::EndDataRow()
{
    ++m_Row;
}

void CCmnExportTableController_TextDocument::EndTable()
{
    if (!m_Table)
        return;
    m_Table = nullptr;
    // A stopped table is no output: what was built goes at once, not printed
    // or written after the Cancel.
    if (!ErrorText().isEmpty())
        m_Document->clear();
}
