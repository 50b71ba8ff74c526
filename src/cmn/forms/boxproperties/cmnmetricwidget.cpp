/*
 * Implements the length spin box and the helper that moves a CCmnMetric between it and the data,
 * keeping the loaded length exact when it is left alone.
 */
#include "cmnmetricwidget.h"

#include "cmndataexchange.h"
#include "cmnsystemsettings.h"
#include "cmnwidgetsetup.h"

CCmnMetricWidget::CCmnMetricWidget(QWidget *parent)
    : QDoubleSpinBox(parent)
{
}

void CCmnMetricWidget::ShowMetric(const CCmnMetric &metric, qint32 unit)
{
    // Setup runs only while the suffix is empty, so a later call with another unit keeps the first
    // setup.
    if (suffix().isEmpty())
        CmnSetupLengthSpinBox(this, unit, -1.0, -1.0, 0.0, 0);
    // Converts a copy, so m_Loaded keeps the length in its own unit.
    CCmnMetric shown = metric;
    shown.SetUnit(unit);
    setValue(shown.Length());
    m_Loaded = metric;
    m_ShownUnit = unit;
    // What the spin box made of it after rounding to its decimals and range.
    m_ShownLength = value();
}

CCmnMetric CCmnMetricWidget::ShownMetric() const
{
    // An exact comparison: a number edited and then set back to what was shown also counts as
    // unchanged.
    if (value() == m_ShownLength)
        return m_Loaded;
    return {m_ShownUnit, value()};
}

bool CmnExchangeMetric(CCmnMetricWidget *spinBox, const CCmnDataExchange *exchange, CCmnMetric *metric)
{
    if (exchange->m_Save)
        *metric = spinBox->ShownMetric();
    else
        spinBox->ShowMetric(*metric, CmnGetSystemSettings()->m_MeasurementUnits);
    // This exchange never refuses.
    return true;
}
