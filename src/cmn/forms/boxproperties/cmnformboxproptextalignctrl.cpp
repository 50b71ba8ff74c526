/*
 * Builds the text-alignment property control from two enum combo boxes, horizontal then vertical,
 * and lays them out through the base's CreateControls. CreateWidgets must run first, since
 * RegisterWhatsThis and DataExchange use the combos it makes. DataExchange moves each half of the
 * alignment through its combo's item data and then hands over to the base.
 */
#include "cmnformboxproptextalignctrl.h"

#include "cmncombobox.h"
#include "cmnformboxenumcombos.h"
#include "cmntabordialogorpanelorpagemixin.h"

CCmnFormBoxPropTextalignCtrl::CCmnFormBoxPropTextalignCtrl(QObject *parent)
    : TCmnFormBoxPropCtrl<CCmnFormBoxTextAlign>(parent)
{
}

CCmnLayoutItem CCmnFormBoxPropTextalignCtrl::CreateWidgets(const QString &label, qint32 flags,
                                                          CCmnFormBoxTextAlign *value,
                                                          const CCmnFormBoxTextAlign &defaultValue)
{
    // Stores the edited value's address and the automatic copy first, so that ExchangedValue can
    // later pick between them.
    SetValue(value, defaultValue);
    m_Horizontal = CmnNewFormBoxEnumComboBox(CmnHorzTextAlignNames(), nullptr, QString(), nullptr);
    m_Vertical = CmnNewFormBoxEnumComboBox(CmnVertTextAlignNames(), nullptr, QString(), nullptr);
    return CreateControls(label, flags, {m_Horizontal, m_Vertical});
}

void CCmnFormBoxPropTextalignCtrl::RegisterWhatsThis(CCmnTabOrDialogOrPanelOrPageMixin *mixin, const QString &prefix)
{
    TCmnFormBoxPropCtrl<CCmnFormBoxTextAlign>::RegisterWhatsThis(mixin, prefix);
    SetWidgetHelpName(mixin, m_Horizontal, prefix + QStringLiteral("TextAlignHorz"));
    SetWidgetHelpName(mixin, m_Vertical, prefix + QStringLiteral("TextAlignVert"));
}

bool CCmnFormBoxPropTextalignCtrl::DataExchange(CCmnDataExchange *context)
{
    CCmnFormBoxTextAlign *align = ExchangedValue(context);
    // A refusal from either combo stops the exchange before the base runs; the horizontal combo
    // goes first, so refusing it leaves the vertical one unexchanged.
    if (!CmnExchangeComboByData(context, &align->m_Horizontal, m_Horizontal)
        || !CmnExchangeComboByData(context, &align->m_Vertical, m_Vertical))
        return false;
    return TCmnFormBoxPropCtrl<CCmnFormBoxTextAlign>::DataExchange(context);
}
