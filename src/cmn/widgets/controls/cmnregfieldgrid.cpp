/*
 * Lays register-field rows into a grid, orders their Tab stops and makes their labels.
 * CmnNewColumnsGridLayout first measures each column's height from the rows' GridHeight. It then
 * places the full-width rows across every column and the column rows below them, adding each
 * column's shortfall to its last row. CmnSetFieldsTabOrder walks the same two lists in the same
 * order, gathers each editor's focus stops through TabStops and chains them. CmnNewFieldLabel
 * makes the label that a row's AddToGrid puts above or beside its editors.
 */
#include "cmnregfieldgrid.h"

#include "cmngridlayoutex.h"
#include "cmnhtmlescape.h"
#include "cmnhtmltags.h"
#include "cmnlabel.h"
#include "cmnregfieldwidgets.h"
#include "cmntext.h"

#include <QWidget>

#include <algorithm>

namespace {

// The widgets inside an editor that Tab stops at, in the editor's own order; a
// widget that hands its focus to another is no stop of its own.
QList<QWidget *> TabStops(QWidget *editor)
{
    QList<QWidget *> stops;
    const auto isStop = [](const QWidget *widget) {
        // A stop has the TabFocus bit set, so StrongFocus also counts, and has no focus proxy; a
        // widget with a proxy passes its focus on and is skipped.
        return (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !widget->focusProxy();
    };
    if (isStop(editor))
        stops << editor;
    // The walk follows the focus chain from the editor and ends at the first widget outside the
    // editor or on wrapping back to it, so a child that is not right after the editor in the chain
    // is not found.
    for (QWidget *widget = editor->nextInFocusChain(); widget != editor && editor->isAncestorOf(widget);
         widget = widget->nextInFocusChain()) {
        if (isStop(widget))
            stops << widget;
    }
    return stops;
}

} // namespace

CCmnGridLayoutEx *CmnNewColumnsGridLayout(CCmnTabOrDialogOrPanelOrPageMixin *host,
                                          const QList<CCmnRegFieldWidgets> &fullWidthRows,
                                          const QList<CCmnRegFieldWidgets> &columnRows)
{
    auto *grid = new CCmnGridLayoutEx;

    // A column-start flag on the first column row opens nothing: it is the first column anyway.
    QList<int> columnHeights;
    // Example: rows of heights 1, 2, 1 and 3, where the third has the column-start flag, give
    // columnHeights {3, 4} and tallest 4.
    for (qsizetype i = 0; i < columnRows.size(); ++i) {
        if (i == 0 || columnRows[i].m_ColumnStart)
            columnHeights.append(0);
        columnHeights.last() += columnRows[i].GridHeight();
    }
    const int columns = int(columnHeights.size());
    // With no column rows there are no columns and tallest is 0, since max_element of an empty
    // list would have nothing to dereference.
    const int tallest = columns == 0 ? 0 : *std::max_element(columnHeights.cbegin(), columnHeights.cend());

    int row = 0;
    for (const CCmnRegFieldWidgets &fieldRow : fullWidthRows) {
        const int height = fieldRow.GridHeight();
        // Each full-width row spans 2 grid columns per column, a label and an editor each; with no
        // columns the span is 0, which AddToGrid turns into "to the right edge", and only then is
        // the row top-aligned.
        fieldRow.AddToGrid(grid, host, row, 0, height, 2 * columns, columns == 0);
        row += height;
    }

    const int firstColumnRow = row;
    int column = -1;
    for (qsizetype i = 0; i < columnRows.size(); ++i) {
        const CCmnRegFieldWidgets &fieldRow = columnRows[i];
        // Each new column restarts at the first row below the full-width rows and takes grid
        // columns 2*column and 2*column+1.
        if (i == 0 || fieldRow.m_ColumnStart) {
            ++column;
            row = firstColumnRow;
        }
        // A row is last in its column when the list ends or the next row opens a new column.
        const bool last = i + 1 == columnRows.size() || columnRows[i + 1].m_ColumnStart;
        const int height = fieldRow.GridHeight();
        // In the example above, the first column's last row has height 2 and spans 2 + 4 - 3 = 3
        // rows, so both columns end on the same grid row.
        const int rowSpan = last ? height + tallest - columnHeights[column] : height;
        // Only a column's last row is top-aligned, so its editors sit at the top of the stretched
        // span.
        fieldRow.AddToGrid(grid, host, row, 2 * column, rowSpan, 2, last);
        row += height;
    }

    // Only the odd, editor grid columns stretch; one is always set, so a grid of full-width rows
    // alone still stretches grid column 1.
    for (int k = 0; k < std::max(columns, 1); ++k)
        grid->setColumnStretch(2 * k + 1, 1);
    return grid;
}

void CmnSetFieldsTabOrder(const QList<CCmnRegFieldWidgets> &fullWidthRows,
                          const QList<CCmnRegFieldWidgets> &columnRows)
{
    QList<QWidget *> stops;
    // Full-width rows come first, then the column rows in list order, which is the order the grid
    // places them in.
    for (const QList<CCmnRegFieldWidgets> *rows : {&fullWidthRows, &columnRows}) {
        for (const CCmnRegFieldWidgets &row : *rows) {
            const QList<QWidget *> editors = row.EditorWidgets();
            for (QWidget *editor : editors)
                stops << TabStops(editor);
        }
    }
    // The editors are made in the order of the fields' definitions, and the rows
    // put first after them; the focus chain follows the making.
    for (qsizetype i = 1; i < stops.size(); ++i) {
        // QWidget::setTabOrder needs both widgets in one window, so a pair that crosses windows is
        // left unchained.
        if (stops.at(i - 1)->window() == stops.at(i)->window())
            QWidget::setTabOrder(stops.at(i - 1), stops.at(i));
    }
}

CCmnLabel *CmnNewFieldLabel(const QString &text, bool bold, QWidget *buddy)
{
    // Only this branch sets a buddy; a bold label gets none even when a buddy is passed.
    if (buddy && !bold) {
        auto *label = new CCmnLabel(CmnMnemonicSafe(text + QLatin1Char(':')));
        label->setTextFormat(Qt::PlainText);
        label->setBuddy(buddy);
        return label;
    }
    // The colon is escaped with the name, and the bold tags wrap the escaped text, so only they
    // are read as markup.
    const QString escaped = CmnHtmlEscape(text + QLatin1Char(':'));
    auto *label = new CCmnLabel(bold ? CmnHtmlBold(escaped) : escaped);
    label->setTextFormat(Qt::RichText);
    return label;
}
