#pragma once

#include <QPoint>
#include <QString>

#include <functional>

class CCmnDialog;
class CCmnTheme;
class CCmnThemedFormBoxPropertiesDialogOrTabMixin;
class ICmnThemedFormHost;
class CCmnThemedFormThemeApplier;
struct CCmnThemedFormBoxName;
struct CCmnThemedFormBoxNames;

// The settings commands of a themed form's skeleton (its defaults, root box,
// header, footer and ornaments): each opens its box's property dialog on a copy
// of the view's current theme, centred on the position (none when a coordinate
// is negative), and on OK makes the copy current and applies the edited
// elements to the form through the view's theme applier.
class CCmnThemedFormBoxSettingsCommands
{
public:
    explicit CCmnThemedFormBoxSettingsCommands(ICmnThemedFormHost &host);

    // True when the dialog was shown, accepted or not; false when the view has
    // no form or theme set, or the form lacks the box.
    bool EditFormDefaults(const QPoint &position);
    bool EditRootSettings(const QPoint &position);
    bool EditHeaderSettings(const QPoint &position);
    bool EditFooterSettings(const QPoint &position);
    bool EditHeaderOrnamentSettings(const QPoint &position, const CCmnThemedFormBoxName &names);
    bool EditFooterOrnamentSettings(const QPoint &position, const CCmnThemedFormBoxName &names);

    // Titles (an empty title keeps the dialog's own), places and runs a settings
    // dialog; on OK stores the copy it edited as the current theme and applies
    // its elements with the source. True when it was accepted.
    bool ExecThemeDialog(CCmnDialog &dialog, const CCmnThemedFormBoxPropertiesDialogOrTabMixin &elements,
                         const CCmnTheme &edited, const QString &title, const QPoint &position,
                         const std::function<int()> &run, qint32 source = 0);
    // After an accepted dialog that gave a box a picture.
    void WarnPictureCropping(const QPoint &position, const QString &whatWasSet, const QString &whatItMustMatch);

private:
    template <typename TDialog>
    bool EditHeaderOrFooter(const QPoint &position, bool CCmnThemedFormBoxNames::*flag);
    template <typename TDialog>
    bool EditOrnament(const QPoint &position, const CCmnThemedFormBoxName &names);

    ICmnThemedFormHost &m_Host;
    CCmnThemedFormThemeApplier &m_Themes;
};
