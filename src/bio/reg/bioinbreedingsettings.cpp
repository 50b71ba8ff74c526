/*
 * Keeps the application's one inbreeding settings object in a function-local static that the free
 * functions create, replace, load or save, and destroy. Loading clamps each value into its range.
 * The remaining members turn a coefficient or the generation limit into the text that windows and
 * notes show. Exchange and Set write through the instance, so they need
 * BioCreateInbreedingSettings first.
 */
#include "bioinbreedingsettings.h"

#include "cmnnumbertext.h"
#include "cmnsettingsexchange.h"

#include <QString>

#include <algorithm>
#include <memory>

namespace {

std::unique_ptr<CBioInbreedingSettings> &InbreedingSettingsInstance()
{
    // Constructed on the first call and null until BioCreateInbreedingSettings fills it.
    static std::unique_ptr<CBioInbreedingSettings> instance;
    return instance;
}

} // namespace

void CBioInbreedingSettings::Exchange(const CCmnSettingsExchange &exchange, const CBioInbreedingSettings &defaults)
{
    exchange.ExchangeInt(QStringLiteral("inbreedinggens"), m_Generations, defaults.m_Generations);
    exchange.ExchangeInt(QStringLiteral("inbreedingdecimals"), m_Decimals, defaults.m_Decimals);
    // Saving stores the values as they are; only loaded values are clamped, so a stored 100
    // generations loads as 24 and 12 decimals as 8.
    if (exchange.IsSave())
        return;
    m_Generations = std::clamp(m_Generations, kMinGenerations, kMaxGenerations);
    m_Decimals = std::clamp(m_Decimals, kMinDecimals, kMaxDecimals);
}

void BioCreateInbreedingSettings()
{
    InbreedingSettingsInstance() = std::make_unique<CBioInbreedingSettings>();
}

CBioInbreedingSettings *BioGetInbreedingSettings()
{
    return InbreedingSettingsInstance().get();
}

void BioExchangeInbreedingSettings(const CCmnSettingsExchange &exchange)
{
    // A freshly constructed object supplies the defaults, so absent keys load as 8 generations and
    // 2 decimals.
    InbreedingSettingsInstance()->Exchange(exchange.Child(QStringLiteral("inbreeding")), CBioInbreedingSettings());
}

void BioSetInbreedingSettings(const CBioInbreedingSettings &settings)
{
    *InbreedingSettingsInstance() = settings;
}

void BioDestroyInbreedingSettings()
{
    InbreedingSettingsInstance().reset();
}

QString CBioInbreedingSettings::PercentText(double coefficient) const
{
    return CmnPercentToString(coefficient, m_Decimals);
}

QString CBioInbreedingSettings::PreferenceTabTitle()
{
    return QStringLiteral("Inbreeding");
}

QString CBioInbreedingSettings::GenerationsLabel()
{
    return QStringLiteral("Coefficients of inbreeding over:");
}

QString CBioInbreedingSettings::GenerationsText(int generations)
{
    // Any negative count reads as every ancestor: -1 gives "all generations", 8 gives "8
    // generations".
    return generations < 0 ? QStringLiteral("all generations") : QStringLiteral("%1 generations").arg(generations);
}

QString CBioInbreedingSettings::LimitNote() const
{
    if (m_Generations < 0)
        return QString();
    return QStringLiteral("Computed over %1 (File > Preferences > %2).")
        .arg(GenerationsText(m_Generations), PreferenceTabTitle());
}
