/*
 * Keeps one process-wide table of per-file values, reached through the free functions: create
 * makes it once, get returns it or null, exchange passes it to a settings exchange, and destroy
 * releases it. Each group maps to its own hash of keys and variants, and the whole table is stored
 * under the name "data".
 */
#include "cmnfilehiddensettings.h"

#include <memory>

namespace {

std::unique_ptr<CCmnFileHiddenSettings> &FileHiddenSettingsInstance()
{
    static std::unique_ptr<CCmnFileHiddenSettings> instance;
    return instance;
}

} // namespace

void CCmnFileHiddenSettings::SetValue(const QString &group, const QString &key, const QVariant &value)
{
    // operator[] creates the group on its first use, so setting any key makes the group exist.
    m_Groups[group].insert(key, value);
}

QVariant CCmnFileHiddenSettings::Value(const QString &group, const QString &key) const
{
    const auto it = m_Groups.constFind(group);
    return it == m_Groups.cend() ? QVariant() : it->value(key);
}

void CCmnFileHiddenSettings::Exchange(const CCmnSettingsExchange &exchange)
{
    // The default is empty, so loading when no "data" group is stored leaves the table empty.
    exchange.ExchangeVariantHashHash(QStringLiteral("data"), m_Groups, {});
}

void CmnCreateFileHiddenSettings()
{
    if (!FileHiddenSettingsInstance())
        FileHiddenSettingsInstance() = std::make_unique<CCmnFileHiddenSettings>();
}

CCmnFileHiddenSettings *CmnGetFileHiddenSettings()
{
    return FileHiddenSettingsInstance().get();
}

void CmnExchangeFileHiddenSettings(const CCmnSettingsExchange &exchange)
{
    if (CCmnFileHiddenSettings *settings = CmnGetFileHiddenSettings())
        settings->Exchange(exchange);
}

void CmnDestroyFileHiddenSettings()
{
    FileHiddenSettingsInstance().reset();
}
