/*
 * Builds the automatic/manual choice of a control and keeps its manual widgets' enabled state in
 * step with it. CreateControls stores the flags, makes a check box or an Automatic/Custom radio
 * pair, places the row and grid items on one grid, and gathers the grid's widgets other than the
 * choice buttons as the manual widgets. A click reaches SetAutomatic through
 * Slot_Automatic_Clicked. Once MarkLoaded has run, SetAutomatic saves the manual value when
 * leaving manual, then reloads the widgets through DataExchange and updates the enabling.
 */
#include "cmnautoormanualctrl.h"

#include "cmnboxlayout.h"
#include "cmncheckbox.h"
#include "cmndataexchange.h"
#include "cmngridlayoutex.h"
#include "cmngroupbox.h"
#include "cmnradiobutton.h"
#include "cmntabordialogorpanelorpagemixin.h"

#include <QBoxLayout>
#include <QButtonGroup>

#include <algorithm>

CCmnAutoOrManualCtrl::CCmnAutoOrManualCtrl(QObject *parent)
    : CCmnCtrl(parent)
{
}

CCmnAutoOrManualCtrl::~CCmnAutoOrManualCtrl() = default;

bool CCmnAutoOrManualCtrl::HasChoice() const
{
    // Only the radio-pair or check-box bit counts, so flags of CmnAutoOrManualGroupBox alone give
    // false.
    return (m_Flags & (CmnAutoOrManualRadioPair | CmnAutoOrManualCheckBox)) != 0;
}

CCmnLayoutItem CCmnAutoOrManualCtrl::CreateControls(const QString &name, qint32 flags,
                                                    const QList<CCmnLayoutItem> &rowItems,
                                                    const QList<CCmnGridItem> &gridItems)
{
    // While the blocker lives, Slot_Automatic_Clicked returns at once, so nothing done during
    // building reaches SetAutomatic.
    const CCmnSlotBlocker blocker(this);
    m_Flags = flags;

    // The choice spans every grid column the items take, so that it does not
    // widen the first column alone.
    int span = 1;
    // E.g. one item at column 1 with span 2 gives span 3, so the choice covers columns 0 to 2.
    for (const CCmnGridItem &item : gridItems)
        span = std::max(span, item.m_Column + item.m_ColumnSpan);

    const bool inGroupBox = (flags & CmnAutoOrManualGroupBox) != 0;
    // With name "Color" and no group box the texts are "Automatic Color" and "Custom Color:"; in a
    // group box the title carries the name.
    const QString automaticText = inGroupBox ? QStringLiteral("Automatic") : QStringLiteral("Automatic %1").arg(name);
    const QString customText = inGroupBox ? QStringLiteral("Custom:") : QStringLiteral("Custom %1:").arg(name);

    auto *grid = new CCmnGridLayoutEx;
    const qint32 rowFlags = CmnBoxLayoutHorizontal | CmnBoxLayoutStretch | CmnBoxLayoutNoMargins;
    int firstGridRow = 0;
    if (flags & CmnAutoOrManualRadioPair) {
        auto *automaticRadio = new CCmnRadioButton(automaticText);
        m_CustomRadio = new CCmnRadioButton(customText);
        m_AutomaticButton = automaticRadio;
        connect(automaticRadio, &QAbstractButton::clicked, this, &CCmnAutoOrManualCtrl::Slot_Automatic_Clicked);
        // Both radios feed the same slot, which reads the Automatic radio, so a click on Custom
        // yields manual.
        connect(m_CustomRadio, &QAbstractButton::clicked, this, &CCmnAutoOrManualCtrl::Slot_Automatic_Clicked);
        m_ButtonGroup = new QButtonGroup(this);
        m_ButtonGroup->addButton(automaticRadio);
        m_ButtonGroup->addButton(m_CustomRadio);
        grid->AddWidget(automaticRadio, 0, 0, 1, span);
        grid->AddWidget(m_CustomRadio, 1, 0, 1, span);
        // The radios take rows 0 and 1 and the row items row 2, so a grid item at m_Row 0 lands on
        // grid row 3 when row items exist.
        firstGridRow = 2;
        if (!rowItems.isEmpty()) {
            grid->AddLayout(CmnBoxLayoutFromList(rowFlags, rowItems), 2, 0, 1, span);
            firstGridRow = 3;
        }
    } else {
        auto *checkBox = new CCmnCheckBox(automaticText);
        m_AutomaticButton = checkBox;
        connect(checkBox, &QAbstractButton::clicked, this, &CCmnAutoOrManualCtrl::Slot_Automatic_Clicked);
        // The check box leads the single horizontal row, ahead of the row items.
        QList<CCmnLayoutItem> row{checkBox};
        row += rowItems;
        grid->AddLayout(CmnBoxLayoutFromList(rowFlags, row), 0, 0, 1, span);
        firstGridRow = 1;
    }

    for (const CCmnGridItem &item : gridItems) {
        const int row = item.m_Row + firstGridRow;
        // An item with neither a widget nor a layout is skipped.
        if (item.m_Widget)
            grid->AddWidget(item.m_Widget, row, item.m_Column, item.m_RowSpan, item.m_ColumnSpan, item.m_Alignment);
        else if (item.m_Layout)
            grid->AddLayout(item.m_Layout, row, item.m_Column, item.m_RowSpan, item.m_ColumnSpan, item.m_Alignment);
    }
    // The empty row after the last one takes the extra height, keeping the controls at the top.
    grid->setRowStretch(grid->LastUsedRow() + 1, 1);

    m_ManualWidgets = CmnLayoutWidgets(grid);
    // Removing the choice buttons keeps UpdateEnabling from ever disabling the choice itself.
    m_ManualWidgets.removeAll(m_AutomaticButton);
    m_ManualWidgets.removeAll(m_CustomRadio);
    SetLayout(grid);

    if (inGroupBox)
        return CmnNewGroupBox(CCmnLayoutItem::Layout(grid), name);
    return CCmnLayoutItem::Layout(grid);
}

void CCmnAutoOrManualCtrl::SetAutomatic(bool automatic)
{
    // An unchanged state returns early, so no save and reload round trip happens.
    if (!HasChoice() || automatic == m_Automatic)
        return;
    // Before MarkLoaded the widgets hold no value of the host's, so nothing is saved.
    if (m_Loaded && !m_Automatic) {
        // The manual value must survive the switch: the widgets are about to show
        // the automatic one. A refusal keeps the manual value as it was.
        CCmnDataExchange save(true);
        static_cast<void>(DataExchange(&save));
    }
    m_Automatic = automatic;
    // The load now runs with the new state, so a derived DataExchange shows the automatic or the
    // manual value to match.
    if (m_Loaded) {
        CCmnDataExchange load(false);
        static_cast<void>(DataExchange(&load));
        UpdateEnabling();
    }
}

void CCmnAutoOrManualCtrl::RegisterWhatsThis(CCmnTabOrDialogOrPanelOrPageMixin *mixin, const QString &name)
{
    const QString helpName = name + QStringLiteral("Automatic");
    SetWidgetHelpName(mixin, m_AutomaticButton, helpName);
    SetWidgetHelpName(mixin, m_CustomRadio, helpName);
}

bool CCmnAutoOrManualCtrl::DataExchange(CCmnDataExchange *context)
{
    // A save stores nothing here: m_Automatic already follows each click, not the buttons' checked
    // state.
    if (context->m_Save)
        return true;
    const CCmnSlotBlocker blocker(this);
    if (HasChoice() && m_AutomaticButton) {
        m_AutomaticButton->setChecked(m_Automatic);
        // In an exclusive pair unchecking one radio selects nothing: check the
        // other, so that the pair always shows the state.
        if (m_CustomRadio)
            m_CustomRadio->setChecked(!m_Automatic);
    }
    // Also without a choice, so that dependent widgets follow IsManualWidgetEnabled.
    UpdateEnabling();
    return true;
}

void CCmnAutoOrManualCtrl::MarkLoaded()
{
    m_Loaded = true;
}

void CCmnAutoOrManualCtrl::UpdateEnabling()
{
    // Without a choice ShowsAutomaticValue is false even though m_Automatic starts true, so the
    // widgets stay editable.
    const bool allDisabled = ShowsAutomaticValue();
    for (QWidget *widget : std::as_const(m_ManualWidgets))
        widget->setEnabled(!allDisabled && IsManualWidgetEnabled(widget));
}

bool CCmnAutoOrManualCtrl::IsManualWidgetEnabled(QWidget *) const
{
    return true;
}

void CCmnAutoOrManualCtrl::Slot_Automatic_Clicked(bool)
{
    if (SlotsBlocked() || !HasChoice() || !m_AutomaticButton)
        return;
    // The Automatic button's state is read rather than the parameter, because a click on Custom
    // also arrives with checked true.
    SetAutomatic(m_AutomaticButton->isChecked());
}
