#include "cmnthemedformthemeapplier.h"

#include "cmnthemedform.h"
#include "cmnthemedforminterface.h"
#include "cmnthemedformscreen.h"
#include "cmnthemeset.h"

CCmnThemedFormThemeApplier::CCmnThemedFormThemeApplier(CCmnThemedFormInterface &view)
    : m_View(view)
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
    if (const QSharedPointer<CCmnThemedForm> form = m_View.CurrentForm()) {
        for (const QString &name : names) {
            if (form->ApplyTheme(name, GetCurrentTheme(), m_FallbackTheme, &m_AutoParams, source)) {
                m_View.Screen().UpdateSceneWidget(m_View.SceneGate());
                rebuilt = true;
                break;
            }
        }
        if (!rebuilt) {
            form->ApplyGrabs();
            form->LayoutFormBoxes();
        }
    }
    emit m_View.SettingsModified();
    m_View.UpdateControls();
    return rebuilt;
}
