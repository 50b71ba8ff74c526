#pragma once

#include "cmntheme.h"
#include "cmnthemedformautoparams.h"

#include <QSharedPointer>
#include <QStringList>

class CCmnThemeSet;
class ICmnThemedFormHost;

// The themes a themed form view draws its forms with: the document's theme set,
// the fallback theme every element lookup ends in, and the application of an
// edited theme to the current form, in place where the form can take it, by
// building the form again where it cannot.
class CCmnThemedFormThemeApplier
{
public:
    explicit CCmnThemedFormThemeApplier(ICmnThemedFormHost &host);

    const QSharedPointer<CCmnThemeSet> &Themes() const { return m_Themes; }
    // A null set is ignored: every form is drawn from a theme set, so the view
    // keeps the one it has. False when ignored.
    bool SetThemes(const QSharedPointer<CCmnThemeSet> &themes);

    // The set's current saved theme, else its base theme.
    CCmnTheme &GetCurrentTheme();
    CCmnTheme &GetFallbackTheme() { return m_FallbackTheme; }
    // Every element lookup falls back to a copy of this theme.
    void SetFallbackTheme(const CCmnTheme &theme) { m_FallbackTheme = theme; }
    CCmnThemedFormAutoParams &AutoParams() { return m_AutoParams; }

    // Stores the edited copy as the current theme and applies the named elements
    // to the form; true when the form had to be built again.
    bool ApplyThemeChanges(const CCmnTheme &editedTheme, const QStringList &names, qint32 source);
    bool ApplyThemeChange(const CCmnTheme &editedTheme, const QString &name, qint32 source);
    // Applies the named elements of the current theme to the form; true when the
    // form could not take one in place and was built again. Always ends with the
    // view's SettingsModified.
    bool ReapplyThemeElements(const QStringList &names, qint32 source);

private:
    ICmnThemedFormHost &m_Host;
    QSharedPointer<CCmnThemeSet> m_Themes;
    CCmnTheme m_FallbackTheme;
    CCmnThemedFormAutoParams m_AutoParams;
};
