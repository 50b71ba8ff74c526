/*
 * Edits the "CMN-DEFAULT" layout element as "Form Defaults". ExecAndApply adds six controls:
 * padding, fill style, box gap and the border, fill and text colours. It reads them through the
 * plain accessors and then runs the shared ExecAndStore.
 */
#include "cmnthemedformdefaultboxpropertiesdialog.h"

#include "cmnthemeaccessors.h"

CCmnThemedFormDefaultBoxPropertiesDialog::CCmnThemedFormDefaultBoxPropertiesDialog(
    CCmnTheme &theme, const CCmnTheme &defaultTheme, const CCmnThemedFormBoxNames &boxNames,
    const CCmnThemedFormAutoParams &autoParams, QWidget *parent)
    : CCmnThemedFormBoxPropertiesDialog(theme, defaultTheme, QStringLiteral("CMN-DEFAULT"), boxNames, autoParams,
                                        parent)
{
    setWindowTitle(QStringLiteral("Form Defaults"));
    SetHelpPage(QStringLiteral("CCmnThemedFormDefaultBoxPropertiesDialog.html"));
}

int CCmnThemedFormDefaultBoxPropertiesDialog::ExecAndApply()
{
    // Fetching for writing copies the element into the theme before the dialog is shown; if
    // neither theme has it, nothing is shown.
    CCmnThemedFormBoxGenericLayout *layout = LayoutForWrite();
    if (!layout)
        return QDialog::Rejected;
    CCmnFormBoxPropertiesPanel &panel = *Panel();
    // The plain accessors: the automatic value of the form defaults is the built-in one.
    AddThemedCtrl(panel, *layout, kCmnThemedPadding, CmnThemeGetPadding);
    AddThemedCtrl(panel, *layout, kCmnThemedFillStyle, CmnThemeGetFillStyle);
    // The single-extent property is shown under the label "Box Gap", in the default grid cell.
    AddThemedCtrl(panel, *layout, kCmnThemedSingleExtent, CmnThemeGetSingleExtent, {}, QStringLiteral("Box Gap"));
    AddThemedCtrl(panel, *layout, kCmnThemedBorderColor, CmnThemeGetBorderColor);
    AddThemedCtrl(panel, *layout, kCmnThemedFillColor, CmnThemeGetFillColor);
    AddThemedCtrl(panel, *layout, kCmnThemedTextColor, CmnThemeGetTextColor);
    // Returns the dialog's result; the values are stored only when it is accepted.
    return ExecAndStore();
}
