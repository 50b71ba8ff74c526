/*
 * Builds and exchanges a single length as one length widget, with its help registered under the
 * prefix plus SingleExtent.
 */
#include "cmnformboxpropsinglemetricctrl.h"

#include "cmnmetricwidget.h"
#include "cmntabordialogorpanelorpagemixin.h"

CCmnFormBoxPropSinglemetricCtrl::CCmnFormBoxPropSinglemetricCtrl(QObject *parent)
    : TCmnFormBoxPropCtrl<CCmnMetric>(parent)
{
}

CCmnLayoutItem CCmnFormBoxPropSinglemetricCtrl::CreateWidgets(const QString &label, qint32 flags, CCmnMetric *value,
                                                             const CCmnMetric &defaultValue)
{
    SetValue(value, defaultValue);
    m_Metric = new CCmnMetricWidget;
    // The widget alone is the control's item; the caller's label names the length.
    return CreateControls(label, flags, {m_Metric});
}

void CCmnFormBoxPropSinglemetricCtrl::RegisterWhatsThis(CCmnTabOrDialogOrPanelOrPageMixin *mixin,
                                                        const QString &prefix)
{
    TCmnFormBoxPropCtrl<CCmnMetric>::RegisterWhatsThis(mixin, prefix);
    SetWidgetHelpName(mixin, m_Metric, prefix + QStringLiteral("SingleExtent"));
}

bool CCmnFormBoxPropSinglemetricCtrl::DataExchange(CCmnDataExchange *context)
{
    // The widget reads or writes the exchanged length itself. On failure the base exchange is
    // skipped.
    if (!CmnExchangeMetric(m_Metric, context, ExchangedValue(context)))
        return false;
    return TCmnFormBoxPropCtrl<CCmnMetric>::DataExchange(context);
}
