/*
 * Edits a box's border style with three widgets stacked in a grid: a pen-style combo, a
 * corner-rounding combo and a thickness metric with a "thick" label. CreateWidgets builds them and
 * hands them to the base's CreateControls. RegisterWhatsThis gives each widget a help name.
 * DataExchange moves the three fields of the exchanged style to and from these widgets before the
 * base's own exchange.
 */
#include "cmnformboxpropborderstylectrl.h"

#include "cmnboxlayout.h"
#include "cmncombobox.h"
#include "cmncontrolfactory.h"
#include "cmnformboxenumcombos.h"
#include "cmnlabel.h"
#include "cmnmetricwidget.h"
#include "cmntabordialogorpanelorpagemixin.h"

CCmnFormBoxPropBorderstyleCtrl::CCmnFormBoxPropBorderstyleCtrl(QObject *parent)
    : TCmnFormBoxPropCtrl<CCmnFormBoxBorderStyle>(parent)
{
}

CCmnLayoutItem CCmnFormBoxPropBorderstyleCtrl::CreateWidgets(const QString &label, qint32 flags,
                                                            CCmnFormBoxBorderStyle *value,
                                                            const CCmnFormBoxBorderStyle &defaultValue)
{
    // The edited value and its default go to the base before any widget is made.
    SetValue(value, defaultValue);
    m_LineStyle = CmnNewPenStyleComboBox(nullptr);
    // The items are all four rounding names, 0 to 3, with no prefix.
    m_Corner = CmnNewFormBoxEnumComboBox(CmnCornerStyleNames(), nullptr, QString(), nullptr);
    m_Thickness = new CCmnMetricWidget;
    // The thickness widget and its label share one row, with stretch and no margins; the row
    // becomes the third grid item.
    QBoxLayout *thicknessRow =
        CmnBoxLayout(CmnBoxLayoutHorizontal | CmnBoxLayoutStretch | CmnBoxLayoutNoMargins,
                     m_Thickness, new CCmnLabel(QStringLiteral("thick")));
    // Grid rows 0, 1 and 2 hold line style, rounding and thickness, all in column 0.
    return CreateControls(label, flags, {},
                          {CCmnGridItem::Widget(m_LineStyle, 0, 0), CCmnGridItem::Widget(m_Corner, 1, 0),
                           CCmnGridItem::Layout(thicknessRow, 2, 0)});
}

void CCmnFormBoxPropBorderstyleCtrl::RegisterWhatsThis(CCmnTabOrDialogOrPanelOrPageMixin *mixin,
                                                       const QString &prefix)
{
    // The base registers first, then each widget gets the prefix plus its own help name.
    TCmnFormBoxPropCtrl<CCmnFormBoxBorderStyle>::RegisterWhatsThis(mixin, prefix);
    SetWidgetHelpName(mixin, m_LineStyle, prefix + QStringLiteral("BorderStyle"));
    SetWidgetHelpName(mixin, m_Corner, prefix + QStringLiteral("BorderRoundness"));
    SetWidgetHelpName(mixin, m_Thickness, prefix + QStringLiteral("BorderThickness"));
}

bool CCmnFormBoxPropBorderstyleCtrl::DataExchange(CCmnDataExchange *context)
{
    CCmnFormBoxBorderStyle *style = ExchangedValue(context);
    // Fields are exchanged in order; the first failure returns false and skips the base's
    // exchange.
    if (!CmnExchangeComboByData(context, &style->m_LineStyle, m_LineStyle)
        || !CmnExchangeComboByData(context, &style->m_CornerStyle, m_Corner)
        || !CmnExchangeMetric(m_Thickness, context, &style->m_Thickness))
        return false;
    return TCmnFormBoxPropCtrl<CCmnFormBoxBorderStyle>::DataExchange(context);
}
