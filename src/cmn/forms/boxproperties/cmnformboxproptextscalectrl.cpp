/*
 * Edits a text scale stored as an offset from normal size through a percent spin box. A load turns
 * the offset into a fraction for the spin box. A save gives back the loaded scale unrounded when
 * the shown percentage is unchanged, and otherwise derives the offset from the new percentage.
 */
#include "cmnformboxproptextscalectrl.h"

#include "cmncontrolfactory.h"
#include "cmndoublespinbox.h"
#include "cmntabordialogorpanelorpagemixin.h"

CCmnFormBoxPropTextscaleCtrl::CCmnFormBoxPropTextscaleCtrl(QObject *parent)
    : TCmnFormBoxPropCtrl<double>(parent)
{
}

CCmnLayoutItem CCmnFormBoxPropTextscaleCtrl::CreateWidgets(const QString &label, qint32 flags, double *value,
                                                          double defaultValue)
{
    SetValue(value, defaultValue);
    m_Percent = CmnNewPercentSpinBox(0.01, 1, 0.01, 20.0, nullptr);
    return CreateControls(label, flags, {m_Percent});
}

void CCmnFormBoxPropTextscaleCtrl::RegisterWhatsThis(CCmnTabOrDialogOrPanelOrPageMixin *mixin, const QString &prefix)
{
    TCmnFormBoxPropCtrl<double>::RegisterWhatsThis(mixin, prefix);
    SetWidgetHelpName(mixin, m_Percent, prefix + QStringLiteral("TextScale"));
}

bool CCmnFormBoxPropTextscaleCtrl::DataExchange(CCmnDataExchange *context)
{
    double *scale = ExchangedValue(context);
    // The exchange works on the fraction of normal size: a scale of 0.25 becomes 1.25, which is
    // 125 %.
    double fraction = *scale + 1.0;
    if (!context->ExchangePercentSpinBoxDouble(&fraction, m_Percent))
        return false;
    if (context->m_Save) {
        // From the percentage itself: 80 % gives -0.2, where 0.8 - 1 would not.
        const double percent = m_Percent->value();
        *scale = percent == m_ShownPercent ? m_LoadedScale : (percent - 100.0) / 100.0;
    } else {
        // Recorded on each load after the spin box has rounded the value, so that the next save
        // can tell whether the user changed the number.
        m_LoadedScale = *scale;
        m_ShownPercent = m_Percent->value();
    }
    // The base runs only when the spin box did not refuse.
    return TCmnFormBoxPropCtrl<double>::DataExchange(context);
}
