#pragma once

#include <QSettings>
#include <QTemporaryDir>

#include <array>

// Points every settings object of the process at a fresh temporary folder for
// the scope's lifetime, with the organisation and application names a test
// gives, so that no test reads or writes the user's real settings. Its end gives
// back the paths and names in force before it: a settings object written after
// the end (a dialog's geometry, an outer scope's test) would otherwise make the
// removed folder again and leave it behind.
class CTestSettingsScope
{
public:
    explicit CTestSettingsScope(const QString &applicationName = QStringLiteral("OrvantaTest"));
    ~CTestSettingsScope();

    QString Path() const { return m_Folder.path(); }
    // The INI file that default-constructed settings objects write.
    QString SettingsFile() const;

    CTestSettingsScope(const CTestSettingsScope &) = delete;
    CTestSettingsScope &operator=(const CTestSettingsScope &) = delete;

private:
    struct SPath
    {
        QSettings::Format m_Format;
        QSettings::Scope m_Scope;
        QString m_Folder;
    };

    QTemporaryDir m_Folder;
    QString m_OldOrganizationName;
    QString m_OldOrganizationDomain;
    QString m_OldApplicationName;
    bool m_OldTestMode = false;
    std::array<SPath, 4> m_OldPaths;
};
