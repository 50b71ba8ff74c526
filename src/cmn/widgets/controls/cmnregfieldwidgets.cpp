/*
 * Implements the field row's queries and its placement in the grid. EditorItem picks the one
 * container of the row's editors, and FirstEditorWidget and EditorWidgets expand it into widgets.
 * GridHeight and AddToGrid turn the row's span and label position into grid cells. AddToGrid makes
 * the label through CmnNewFieldLabel and gives the editors help names through the host.
 * ShowSubstitution writes a fixed value into the row's display labels.
 */
#include "cmnregfieldwidgets.h"

#include "cmnboxlayout.h"
#include "cmncheckbox.h"
#include "cmncombobox.h"
#include "cmndoublespinbox.h"
#include "cmnelidedlabel.h"
#include "cmngridlayoutex.h"
#include "cmnlabel.h"
#include "cmnlineedit.h"
#include "cmnregfieldgrid.h"
#include "cmnspinbox.h"
#include "cmntabordialogorpanelorpagemixin.h"
#include "cmntextedit.h"

#include <QBoxLayout>
#include <QLabel>

namespace {

// QGridLayout reads a span of -1 as "to the right edge"; 0 or less would otherwise
// give an item that ends before it starts.
int GridColumnSpan(int columnSpan)
{
    // Example: a span of 2 stays 2, while 0 or -1 becomes -1.
    return columnSpan < 1 ? -1 : columnSpan;
}

} // namespace

// Has-label is taken from the text only here, so a later change to m_Label leaves it as it was
// until Reset rebuilds the row.
CCmnRegFieldWidgets::CCmnRegFieldWidgets(const QString &label, const QString &helpName)
    : m_Label(label)
    , m_HasLabel(!label.isEmpty())
    , m_HelpName(helpName)
{
}

// Rebuilding through the constructor returns every other member to its default, including
// m_RadioButtons, m_ReadOnly and m_ColumnStart; only the pointers are dropped, not the widgets.
void CCmnRegFieldWidgets::Reset()
{
    *this = CCmnRegFieldWidgets(m_Label, m_HelpName);
}

std::pair<QWidget *, QLayout *> CCmnRegFieldWidgets::EditorItem() const
{
    // An editor layout wins over any editor widget set beside it.
    if (m_EditorLayout)
        return {nullptr, m_EditorLayout};
    // Only one widget is returned even when several are set, and AddToGrid places only that one.
    QWidget *const preference[] = {m_LineEdit, m_ComboBox,  m_CheckBox,    m_SpinBox,      m_DoubleSpinBox,
                                   m_ValueLabel, m_TextEdit, m_OtherEditor, m_ReadOnlyLabel};
    for (QWidget *widget : preference) {
        if (widget)
            return {widget, nullptr};
    }
    return {nullptr, nullptr};
}

QWidget *CCmnRegFieldWidgets::FirstEditorWidget() const
{
    const QList<QWidget *> widgets = EditorWidgets();
    // With an editor layout, this is the first widget CmnLayoutWidgets yields from it, such as the
    // first radio button.
    return widgets.isEmpty() ? nullptr : widgets.first();
}

QList<QWidget *> CCmnRegFieldWidgets::EditorWidgets() const
{
    const auto [widget, layout] = EditorItem();
    if (widget)
        return {widget};
    return CmnLayoutWidgets(layout);
}

qint32 CCmnRegFieldWidgets::GridHeight() const
{
    // Example: a span of 0 counts as 1, and a span of 3 with the label above gives 4 grid rows.
    const qint32 span = qBound(1, m_RowSpan, kMaxRowSpan);
    return m_HasLabel && m_LabelAbove ? span + 1 : span;
}

void CCmnRegFieldWidgets::AddToGrid(CCmnGridLayoutEx *grid, CCmnTabOrDialogOrPanelOrPageMixin *host, int row,
                                    int column, int rowSpan, int columnSpan, bool topAlign) const
{
    if (!grid)
        return;
    const auto [editorWidget, editorLayout] = EditorItem();
    // The editors are wrapped as one layout item, widget or layout, so the label-above box can
    // stack them under the label.
    const CCmnLayoutItem editorItem =
        editorWidget ? CCmnLayoutItem(editorWidget) : CCmnLayoutItem::Layout(editorLayout);

    CCmnLabel *label = nullptr;
    if (m_HasLabel)
        label = CmnNewFieldLabel(m_Label, m_BoldLabel, FirstEditorWidget());

    // A text edit keeps all the height the row gets; other editors sit at the top.
    const bool stretchBelow = topAlign && !m_TextEdit;
    const qint32 verticalFlags = CmnBoxLayoutVertical | CmnBoxLayoutNoMargins;
    if (m_LabelAbove) {
        // Label above: the label and the editors stack in one vertical box that covers the whole
        // row and column span, with a trailing stretch only when stretchBelow.
        QBoxLayout *box = CmnBoxLayout(stretchBelow ? verticalFlags | CmnBoxLayoutStretch : verticalFlags,
                                       label, editorItem);
        grid->AddLayout(box, row, column, rowSpan, GridColumnSpan(columnSpan));
    } else {
        // Beside: the label takes one cell at the top of the first column, and the editors start
        // one column to the right with one column less, so a column span of 2 gives them 1.
        if (label)
            grid->AddWidget(label, row, column, 1, 1, Qt::AlignTop);
        const int editorSpan = GridColumnSpan(columnSpan - 1);
        // Always the editor item: a row whose editors have a layout of their own
        // brings that whole layout, not one widget out of it.
        if (stretchBelow)
            grid->AddLayout(CmnBoxLayout(verticalFlags | CmnBoxLayoutStretch, editorItem), row, column + 1,
                            rowSpan, editorSpan);
        else if (editorWidget)
            grid->AddWidget(editorWidget, row, column + 1, rowSpan, editorSpan);
        else
            grid->AddLayout(editorLayout, row, column + 1, rowSpan, editorSpan);
    }

    // Each editor widget gets the same help name, including each radio button inside an editor
    // layout.
    if (host && !host->HelpPage().isEmpty() && !m_HelpName.isEmpty()) {
        const QList<QWidget *> editors = EditorWidgets();
        for (QWidget *editor : editors)
            SetWidgetHelpName(host, editor, m_HelpName);
    }
}

void CCmnRegFieldWidgets::ShowSubstitution(const std::optional<QString> &text,
                                           const std::optional<QString> &html) const
{
    // The read-only label shows only the plain text, and an absent text shows as an empty string.
    if (m_ReadOnlyLabel)
        m_ReadOnlyLabel->SetText(text.value_or(QString()));
    if (m_ValueLabel)
        m_ValueLabel->setText(html ? *html : text.value_or(QString()));
}
