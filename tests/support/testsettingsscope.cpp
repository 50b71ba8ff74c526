/*
 * Redirects every QSettings format and scope to a temporary folder and sets the test's
 * organisation and application names. The constructor records each value before changing it, and
 * the destructor puts the values back, paths first and names afterwards.
 */
#include "testsettingsscope.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// QSettings has no getter for its paths: the file it would use for a made-up
// organisation and application lies two levels below the path.
QString CurrentSettingsFolder(QSettings::Format format, QSettings::Scope scope)
{
    const QString file = QSettings(format, scope, QStringLiteral("o"), QStringLiteral("a")).fileName();
    return QFileInfo(QFileInfo(file).path()).path();
}

} // namespace

CTestSettingsScope::CTestSettingsScope(const QString &applicationName)
    : m_OldOrganizationName(QCoreApplication::organizationName())
    , m_OldOrganizationDomain(QCoreApplication::organizationDomain())
    , m_OldApplicationName(QCoreApplication::applicationName())
    , m_OldTestMode(QStandardPaths::isTestModeEnabled())
{
    // Test mode is switched on first so that any QStandardPaths location asked for during the
    // scope points at the test folders.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("Orvanta Software"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("orvanta.example"));
    QCoreApplication::setApplicationName(applicationName);
    // next runs from 0 to 3 over two formats by two scopes, filling each slot of the four-entry
    // array; a format's old folders are read before setPath changes that format.
    size_t next = 0;
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
            m_OldPaths.at(next++) = {format, scope, CurrentSettingsFolder(format, scope)};
        QSettings::setPath(format, QSettings::UserScope, m_Folder.path());
        // The system scope gets a subfolder so that a format's user and system files never share a
        // path.
        QSettings::setPath(format, QSettings::SystemScope, m_Folder.path() + QStringLiteral("/system"));
    }
}

CTestSettingsScope::~CTestSettingsScope()
{
    // The paths come back before the names, the reverse of the constructor's order.
    for (const SPath &path : m_OldPaths)
        QSettings::setPath(path.m_Format, path.m_Scope, path.m_Folder);
    QCoreApplication::setApplicationName(m_OldApplicationName);
    QCoreApplication::setOrganizationDomain(m_OldOrganizationDomain);
    QCoreApplication::setOrganizationName(m_OldOrganizationName);
    QStandardPaths::setTestModeEnabled(m_OldTestMode);
}

QString CTestSettingsScope::SettingsFile() const
{
    // A default-constructed QSettings takes the names set in the constructor and the default
    // format's user-scope path set there.
    return QSettings().fileName();
}
