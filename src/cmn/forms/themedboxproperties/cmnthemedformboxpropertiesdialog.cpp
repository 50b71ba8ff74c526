/*
 * Runs the single-panel dialogs for the form defaults, the header and the footer. A caller first
 * adds controls to the one panel through AddThemedCtrl; each control registers a step that stores
 * its value. ExecAndStore then runs the dialog and replays those steps on acceptance. The layout
 * element is fetched with LayoutForWrite before the dialog is shown, so the theme holds its own
 * copy of the element even when the user cancels.
 */
#include "cmnthemedformboxpropertiesdialog.h"

#include "cmnthemeaccessors.h"

CCmnThemedFormBoxPropertiesDialog::CCmnThemedFormBoxPropertiesDialog(CCmnTheme &theme, const CCmnTheme &defaultTheme,
                                                                     const QString &layoutEltName,
                                                                     const CCmnThemedFormBoxNames &boxNames,
                                                                     const CCmnThemedFormAutoParams &autoParams,
                                                                     QWidget *parent)
    : CCmnFormBoxPropertiesDialog(parent)
    , CCmnThemedFormBoxPropertiesDialogOrTabMixin(theme, defaultTheme, layoutEltName, boxNames, autoParams)
{
}

CCmnThemedFormBoxPropertiesDialog::~CCmnThemedFormBoxPropertiesDialog() = default;

int CCmnThemedFormBoxPropertiesDialog::ExecHeaderOrFooter()
{
    CCmnThemedFormBoxGenericLayout *layout = LayoutForWrite();
    // With no element in either theme, the dialog is never shown and the caller sees a rejection.
    if (!layout)
        return QDialog::Rejected;
    CCmnFormBoxPropertiesPanel &panel = *Panel();
    // The form defaults set no border style, so it falls back to the built-in one.
    AddThemedCtrl(panel, *layout, kCmnThemedBorderStyle, CmnThemeGetBorderStyle);
    // These accessors take the automatic value from the form defaults rather than from the
    // built-in values.
    AddThemedCtrl(panel, *layout, kCmnThemedFillStyle, CmnThemeGetFillStyleOrFormDefault);
    AddThemedCtrl(panel, *layout, kCmnThemedPadding, CmnThemeGetPaddingOrFormDefault);
    AddThemedCtrl(panel, *layout, kCmnThemedBorderColor, CmnThemeGetBorderColorOrFormDefault);
    AddThemedCtrl(panel, *layout, kCmnThemedFillColor, CmnThemeGetFillColorOrFormDefault);
    AddThemedCtrl(panel, *layout, kCmnThemedTextColor, CmnThemeGetTextColorOrFormDefault);
    AddThemedCtrl(panel, *layout, kCmnThemedTextFace, CmnThemeGetTextFaceOrFormDefault);
    AddThemedCtrl(panel, *layout, kCmnThemedTextSize, CmnThemeGetTextSizeOrFormDefault);
    AddThemedCtrl(panel, *layout, kCmnThemedTextAlign, CmnThemeGetTextAlignOrFormDefault);
    // Every control must already be added at this point, since the store steps are registered as
    // the controls are added.
    return ExecAndStore();
}

int CCmnThemedFormBoxPropertiesDialog::ExecAndStore()
{
    const int result = Exec();
    // Only an accepted dialog writes anything back; on a rejection the controls' values are
    // dropped.
    if (result == QDialog::Accepted)
        StoreThemedCtrls();
    return result;
}
