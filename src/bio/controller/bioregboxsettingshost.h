#pragma once

#include <QPoint>
#include <QSharedPointer>
#include <QString>

#include <functional>

class CCmnDialog;
class CCmnTheme;
class CCmnThemeSet;
class CCmnThemedFormAutoParams;
class CCmnThemedFormBoxPropertiesDialogOrTabMixin;

// What the box settings dialogs of the breeding forms need from the view that
// owns them: the themes a dialog edits a copy of, and the run of a dialog that
// makes its copy current. The box settings commands know the view's themes only
// through this.
class IBioRegBoxSettingsHost
{
public:
    virtual ~IBioRegBoxSettingsHost() = default;

    // The themes a box settings dialog edits a copy of.
    virtual const QSharedPointer<CCmnThemeSet> &Themes() const = 0;
    virtual CCmnTheme &GetCurrentTheme() = 0;
    virtual CCmnTheme &GetFallbackTheme() = 0;
    virtual CCmnThemedFormAutoParams &AutoParams() = 0;
    // Titles, places and runs a box settings dialog; on OK makes the edited copy
    // current and applies its elements, the source telling the form how much they
    // concern. True when it was accepted.
    virtual bool RunBoxSettingsDialog(CCmnDialog &dialog, const CCmnThemedFormBoxPropertiesDialogOrTabMixin &elements,
                                      const CCmnTheme &edited, const QString &title, const QPoint &position,
                                      const std::function<int()> &run, qint32 source) = 0;
    // After an accepted dialog that gave a box a picture.
    virtual void WarnBoxPictureCropping(const QPoint &position, const QString &whatWasSet,
                                        const QString &whatItMustMatch) = 0;
};
