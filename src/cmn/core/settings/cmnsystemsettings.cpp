/*
 * Keeps one process-wide CCmnSystemSettings behind create, get, assign, exchange and destroy
 * functions, and moves its members to and from a settings store through CCmnSettingsExchange, one
 * Exchange serving both load and save. Get returns null before create and after destroy; assign
 * and exchange then do nothing. Don't-ask-again answers travel as one text, and named strings as a
 * sorted, comma-joined name list plus one entry per name.
 */
#include "cmnsystemsettings.h"

#include "cmnappdescriptor.h"
#include "cmnframework.h"
#include "cmnsettingsexchange.h"
#include "cmnsystemlocale.h"

#include <QStringList>

#include <algorithm>
#include <memory>

namespace {

constexpr qint32 kLastLengthUnit = 2;

std::unique_ptr<CCmnSystemSettings> &SystemSettingsInstance()
{
    // Function-local static, so it exists on first use; it stays empty until
    // CmnCreateSystemSettings fills it.
    static std::unique_ptr<CCmnSystemSettings> instance;
    return instance;
}

} // namespace

CCmnSystemSettings::CCmnSystemSettings()
    : m_DateInputFormat(CmnDefaultDateInputFormat())
    , m_MeasurementUnits(CmnSystemLocale().measurementSystem() == QLocale::MetricSystem ? 1 : 0)
    , m_FirstRun(true)
{
}

void CCmnSystemSettings::Exchange(const CCmnSettingsExchange &exchange, const CCmnSystemSettings &defaults)
{
    exchange.ExchangeString(QStringLiteral("inputdateformat"), m_DateInputFormat,
                            defaults.m_DateInputFormat, CCmnSettingsExchange::EmptyIsDefault);

    exchange.ExchangeInt(QStringLiteral("measurementunits"), m_MeasurementUnits, defaults.m_MeasurementUnits);
    // A stored value such as 5 or -1 is replaced by the default rather than kept.
    if (m_MeasurementUnits < 0 || m_MeasurementUnits > kLastLengthUnit)
        m_MeasurementUnits = defaults.m_MeasurementUnits;

    // On save this text is what gets written; on load the exchange overwrites it with the stored
    // text, which is then parsed back.
    QString answers = CmnDontAskAgainResultsToText(m_DontAskAgainResults);
    exchange.ExchangeString(QStringLiteral("dontaskagainresults"), answers, QString());
    if (!exchange.IsSave())
        m_DontAskAgainResults = CmnDontAskAgainResultsFromText(answers);

    exchange.ExchangeBool(QStringLiteral("firsttimerun"), m_FirstRun, defaults.m_FirstRun);

    QStringList names = m_Strings.keys();
    // Sorting keeps the saved list stable: keys "b" and "a" write "a,b". Loading adds or
    // overwrites only listed names; other entries stay.
    std::sort(names.begin(), names.end());
    QString joinedNames = names.join(QLatin1Char(','));
    exchange.ExchangeString(QStringLiteral("strings"), joinedNames, QString());
    if (!exchange.IsSave())
        names = joinedNames.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &name : std::as_const(names)) {
        // operator[] creates an empty entry for each listed name, which the exchange then fills on
        // load.
        QString &text = m_Strings[name];
        exchange.ExchangeString(QStringLiteral("string_") + name, text, QString());
    }
}

QString CCmnSystemSettings::StringValue(const QString &name, const QString &defaultValue) const
{
    return m_Strings.value(name, defaultValue);
}

qint32 CCmnSystemSettings::GetDontAskAgainResult(qint32 messageId) const
{
    return m_DontAskAgainResults.value(messageId, 0);
}

void CCmnSystemSettings::SetDontAskAgainResult(qint32 messageId, qint32 answer)
{
    // Zero means no answer, so it is removed rather than stored; the getter returns 0 for a
    // missing id anyway.
    if (answer == 0)
        m_DontAskAgainResults.remove(messageId);
    else
        m_DontAskAgainResults.insert(messageId, answer);
}

QString CmnDontAskAgainResultsToText(const QHash<qint32, qint32> &results)
{
    QList<qint32> ids = results.keys();
    // Sorted ids give one text for equal hashes: {7:2, 3:1} gives "3,1;7,2".
    std::sort(ids.begin(), ids.end());
    QStringList pieces;
    for (const qint32 id : std::as_const(ids))
        pieces << QStringLiteral("%1,%2").arg(id).arg(results.value(id));
    return pieces.join(QLatin1Char(';'));
}

QHash<qint32, qint32> CmnDontAskAgainResultsFromText(const QString &text)
{
    QHash<qint32, qint32> results;
    // Empty text splits into one empty piece of one part, which is skipped, so it gives an empty
    // hash; a repeated id keeps its last answer.
    for (const QString &piece : text.split(QLatin1Char(';'))) {
        const QStringList parts = piece.split(QLatin1Char(','));
        if (parts.size() == 2)
            results.insert(parts.at(0).toInt(), parts.at(1).toInt());
    }
    return results;
}

void CmnCreateSystemSettings()
{
    // A second call keeps the existing instance and its values.
    if (!SystemSettingsInstance())
        SystemSettingsInstance() = std::make_unique<CCmnSystemSettings>();
}

CCmnSystemSettings *CmnGetSystemSettings()
{
    return SystemSettingsInstance().get();
}

void CmnAssignSystemSettings(const CCmnSystemSettings &settings)
{
    if (SystemSettingsInstance())
        *SystemSettingsInstance() = settings;
}

void CmnExchangeSystemSettings(const CCmnSettingsExchange &exchange)
{
    CCmnSystemSettings *settings = CmnGetSystemSettings();
    if (!settings)
        return;
    // Cleared before writing so the store holds false; it also stays false in memory.
    if (exchange.IsSave())
        settings->m_FirstRun = false;
    // A freshly built instance supplies the defaults, so the unit default reads the current
    // locale.
    settings->Exchange(exchange, CCmnSystemSettings());
}

void CmnDestroySystemSettings()
{
    SystemSettingsInstance().reset();
}

QString CmnPreferencesMenuText()
{
    return QStringLiteral("<b>%1</b> (on the <b>File</b> menu)").arg(CCmnAppDescriptor::PreferencesName());
}
