/*
 * Opens the property dialogs of a themed form's skeleton and applies the edits they accept. Each
 * Edit method checks for a theme set, a form and the box, holds the form with a strong pointer,
 * and builds the box's dialog on a copy of the current theme. It then hands that dialog to
 * ExecThemeDialog with a lambda that runs it. ExecThemeDialog titles and anchors the dialog, runs
 * it, and on acceptance passes the edited copy and the dialog's element names to the theme
 * applier. Header and footer share one template, as do the two ornaments.
 */
#include "cmnthemedformboxsettingscommands.h"

#include "cmnpicctrl.h"
#include "cmntext.h"
#include "cmnthemedform.h"
#include "cmnthemedformdefaultboxpropertiesdialog.h"
#include "cmnthemedformfooterboxpropertiesdialog.h"
#include "cmnthemedformfooterornamentboxpropertiesdialog.h"
#include "cmnthemedformheaderboxpropertiesdialog.h"
#include "cmnthemedformheaderornamentboxpropertiesdialog.h"
#include "cmnthemedformhost.h"
#include "cmnthemedformrootboxpropertiesdialog.h"
#include "cmnthemedformsidepanel.h"
#include "cmnthemedformthemeapplier.h"
#include "cmnthemeset.h"

#include <QAction>

// The reference is taken at construction, so the host's theme applier must already exist.
// CCmnThemedFormInterface builds its applier before the box commands that own this object.
CCmnThemedFormBoxSettingsCommands::CCmnThemedFormBoxSettingsCommands(ICmnThemedFormHost &host)
    : m_Host(host)
    , m_Themes(host.ThemeApplier())
{
}

bool CCmnThemedFormBoxSettingsCommands::ExecThemeDialog(CCmnDialog &dialog,
                                                        const CCmnThemedFormBoxPropertiesDialogOrTabMixin &elements,
                                                        const CCmnTheme &edited, const QString &title,
                                                        const QPoint &position, const std::function<int()> &run,
                                                        qint32 source)
{
    // An empty title keeps the dialog's own title, which is what the header and footer commands
    // rely on by passing QString().
    if (!title.isEmpty())
        dialog.setWindowTitle(title);
    // Anchors the dialog's centre at the given position.
    dialog.SetGeometryKeeper(CCmnGeometryKeeper().SetAnchor(CCmnGeometryKeeper::AnchorCentre, position));
    // The lambda supplies the dialog's own way of running, ExecAndApply or ExecHeaderOrFooter. Any
    // result but Accepted leaves the current theme untouched and returns false.
    if (run() != QDialog::Accepted)
        return false;
    (void)m_Themes.ApplyThemeChanges(edited, elements.EltNames(), source);
    return true;
}

void CCmnThemedFormBoxSettingsCommands::WarnPictureCropping(const QPoint &position, const QString &whatWasSet,
                                                            const QString &whatItMustMatch)
{
    // The warning belongs to the host's window and points to the host's help page.
    CmnShowPhotoCropWarning(m_Host.GetWidget(), position, m_Host.HelpPageName(), whatWasSet, whatItMustMatch);
}

bool CCmnThemedFormBoxSettingsCommands::EditFormDefaults(const QPoint &position)
{
    if (!m_Host.CurrentForm() || !m_Themes.Themes())
        return false;
    // Held: an accepted dialog may build the form again.
    const QSharedPointer<CCmnThemedForm> form = m_Host.CurrentForm();
    CCmnTheme edited = m_Themes.GetCurrentTheme();
    // Edits the copy, against the fallback theme, the form's box names and the applier's auto
    // parameters.
    CCmnThemedFormDefaultBoxPropertiesDialog dialog(edited, m_Themes.GetFallbackTheme(), form->BoxNames(),
                                                    m_Themes.AutoParams(), m_Host.GetWidget());
    // The title comes from the side panel's Default action text, passed through CmnStripEllipsis
    // and CmnWithoutMnemonics, so the dialog and the action share one name.
    const QAction *action = m_Host.SidePanel().PropsAction(CCmnThemedFormSidePanel::PropsDefault);
    const QString title = CmnWithoutMnemonics(CmnStripEllipsis(action->text()));
    (void)ExecThemeDialog(dialog, dialog, edited, title, position, [&dialog] { return dialog.ExecAndApply(); });
    // True once the dialog was shown, whether or not it was accepted.
    return true;
}

bool CCmnThemedFormBoxSettingsCommands::EditRootSettings(const QPoint &position)
{
    if (!m_Themes.Themes() || !m_Host.CurrentForm() || !m_Host.CurrentForm()->BoxNames().m_Root.Exists())
        return false;
    const QSharedPointer<CCmnThemedForm> form = m_Host.CurrentForm();
    // Copied because accepting may rebuild the form and its BoxNames with it.
    const CCmnThemedFormBoxName root = form->BoxNames().m_Root;
    CCmnTheme edited = m_Themes.GetCurrentTheme();
    CCmnThemedFormRootBoxPropertiesDialog dialog(edited, m_Themes.GetFallbackTheme(), root.m_LayoutElt, root.m_DataElt,
                                                 form->BoxNames(), m_Themes.AutoParams(), m_Host.GetWidget());
    const QString title = ICmnThemedFormHost::tr("%1 Settings").arg(root.m_DisplayName);
    // For a root named "Page" the title is "Page Settings". The cropping warning follows only when
    // the dialog was accepted and gave the box a picture.
    if (ExecThemeDialog(dialog, dialog, edited, title, position, [&dialog] { return dialog.ExecAndApply(); })
        && dialog.HasPicture())
        WarnPictureCropping(position,
                            ICmnThemedFormHost::tr("a background %1").arg(ICmnThemedFormHost::tr("photo")),
                            ICmnThemedFormHost::tr("the paper"));
    return true;
}

template <typename TDialog>
bool CCmnThemedFormBoxSettingsCommands::EditHeaderOrFooter(const QPoint &position,
                                                           bool CCmnThemedFormBoxNames::*flag)
{
    // flag is a member pointer, &m_HasHeader or &m_HasFooter, that picks which bool of the form's
    // BoxNames is tested. When it is false, nothing opens.
    if (!m_Themes.Themes() || !m_Host.CurrentForm() || !(m_Host.CurrentForm()->BoxNames().*flag))
        return false;
    const QSharedPointer<CCmnThemedForm> form = m_Host.CurrentForm();
    CCmnTheme edited = m_Themes.GetCurrentTheme();
    // Unlike the root and ornament dialogs, the header and footer dialogs take no layout or data
    // element.
    TDialog dialog(edited, m_Themes.GetFallbackTheme(), form->BoxNames(), m_Themes.AutoParams(), m_Host.GetWidget());
    (void)ExecThemeDialog(dialog, dialog, edited, QString(), position,
                          [&dialog] { return dialog.ExecHeaderOrFooter(); });
    return true;
}

bool CCmnThemedFormBoxSettingsCommands::EditHeaderSettings(const QPoint &position)
{
    return EditHeaderOrFooter<CCmnThemedFormHeaderBoxPropertiesDialog>(position,
                                                                       &CCmnThemedFormBoxNames::m_HasHeader);
}

bool CCmnThemedFormBoxSettingsCommands::EditFooterSettings(const QPoint &position)
{
    return EditHeaderOrFooter<CCmnThemedFormFooterBoxPropertiesDialog>(position,
                                                                       &CCmnThemedFormBoxNames::m_HasFooter);
}

template <typename TDialog>
bool CCmnThemedFormBoxSettingsCommands::EditOrnament(const QPoint &position, const CCmnThemedFormBoxName &names)
{
    // names may point into the form's BoxNames, so it is checked before the form is held and
    // copied below.
    if (!m_Themes.Themes() || !m_Host.CurrentForm() || !names.Exists())
        return false;
    const QSharedPointer<CCmnThemedForm> form = m_Host.CurrentForm();
    // A copy: the names may belong to the form, which an accepted dialog may replace.
    const CCmnThemedFormBoxName box = names;
    CCmnTheme edited = m_Themes.GetCurrentTheme();
    TDialog dialog(edited, m_Themes.GetFallbackTheme(), box.m_LayoutElt, box.m_DataElt, form->BoxNames(),
                   m_Themes.AutoParams(), m_Host.GetWidget());
    const QString title = ICmnThemedFormHost::tr("%1 Settings").arg(box.m_DisplayName);
    // For an ornament named "Seal", the warning reads "a seal photo" against "the box in which it
    // is displayed".
    if (ExecThemeDialog(dialog, dialog, edited, title, position, [&dialog] { return dialog.ExecAndApply(); })
        && dialog.HasPicture())
        WarnPictureCropping(position,
                            ICmnThemedFormHost::tr("a %1 %2")
                                .arg(box.m_DisplayName.toLower(), ICmnThemedFormHost::tr("photo")),
                            ICmnThemedFormHost::tr("the box in which it is displayed"));
    return true;
}

bool CCmnThemedFormBoxSettingsCommands::EditHeaderOrnamentSettings(const QPoint &position,
                                                                   const CCmnThemedFormBoxName &names)
{
    return EditOrnament<CCmnThemedFormHeaderOrnamentBoxPropertiesDialog>(position, names);
}

bool CCmnThemedFormBoxSettingsCommands::EditFooterOrnamentSettings(const QPoint &position,
                                                                   const CCmnThemedFormBoxName &names)
{
    return EditOrnament<CCmnThemedFormFooterOrnamentBoxPropertiesDialog>(position, names);
}

