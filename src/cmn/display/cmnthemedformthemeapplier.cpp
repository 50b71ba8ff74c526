/*
 * Keeps the theme set a themed form view draws with and pushes edited themes into the view's
 * current form. An edit is first stored in the set as its current theme. Each named element is
 * then offered to the form in turn. The first one the form can only take by rebuilding ends the
 * loop and refreshes the screen's scene widget; otherwise the form's grabs and box layout are
 * redone. Either way the host hears that settings changed and updates its controls.
 */
#include "cmnthemedformthemeapplier.h"

#include "cmnthemedform.h"
#include "cmnthemedformhost.h"
#include "cmnthemedformscreen.h"
#include "cmnthemeset.h"

// Starts with a default-built set, so Themes() and GetCurrentTheme have a set to use before any
// SetThemes call.
CCmnThemedFormThemeApplier::CCmnThemedFormThemeApplier(ICmnThemedFormHost &host)
    : m_Host(host)
    , m_Themes(QSharedPointer<CCmnThemeSet>::create())
{
}

bool CCmnThemedFormThemeApplier::SetThemes(const QSharedPointer<CCmnThemeSet> &themes)
{
    if (!themes)
        return false;
    m_Themes = themes;
    return true;
}

CCmnTheme &CCmnThemedFormThemeApplier::GetCurrentTheme()
{
    return m_Themes->GetCurrentTheme();
}

bool CCmnThemedFormThemeApplier::ApplyThemeChanges(const CCmnTheme &editedTheme, const QStringList &names,
                                                   qint32 source)
{
    m_Themes->StoreCurrentTheme(editedTheme);
    return ReapplyThemeElements(names, source);
}

bool CCmnThemedFormThemeApplier::ApplyThemeChange(const CCmnTheme &editedTheme, const QString &name, qint32 source)
{
    return ApplyThemeChanges(editedTheme, QStringList{name}, source);
}

bool CCmnThemedFormThemeApplier::ReapplyThemeElements(const QStringList &names, qint32 source)
{
    bool rebuilt = false;
    // Kept alive here: a rebuild replaces the current form inside the loop.
    if (const QSharedPointer<CCmnThemedForm> form = m_Host.CurrentForm()) {
        for (const QString &name : names) {
            if (form->ApplyTheme(name, GetCurrentTheme(), m_FallbackTheme, &m_AutoParams, source)) {
                m_Host.Screen().UpdateSceneWidget(m_Host.SceneGate());
                rebuilt = true;
                break;
            }
        }
        if (!rebuilt) {
            form->ApplyGrabs();
            form->LayoutFormBoxes();
        }
    }
    m_Host.ReportSettingsModified();
    m_Host.UpdateControls();
    return rebuilt;
}
