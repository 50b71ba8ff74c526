/*
 * Builds the property dialog of the box holding an ancestry panel over its layout and data
 * elements. ExecAndApply gives the tab helper the panel box grab's look-ups, so the dialog's
 * automatic values match what that grab applies.
 */
#include "bioregthemedformwithancestrypanelsboxpropertiesdialog.h"

#include "bioregancestrypanelboxgrab.h"

CBioRegThemedFormWithAncestryPanelsBoxPropertiesDialog::CBioRegThemedFormWithAncestryPanelsBoxPropertiesDialog(
    CCmnTheme &theme, const CCmnTheme &defaultTheme, const QString &layoutEltName, const QString &dataEltName,
    const CCmnThemedFormBoxNames &boxNames, const CCmnThemedFormAutoParams &autoParams, QWidget *parent)
    : CCmnThemedFormBoxPropertiesTabDialog(theme, defaultTheme, layoutEltName, boxNames, autoParams, parent)
    , CCmnThemedFormBoxGenericPropertiesTabsMixin(dataEltName)
{
    // The data element joins the layout element in the names the dialog works on.
    m_EltNames.append(dataEltName);
    CreateTabs(this, QStringLiteral("CBioRegThemedFormWithAncestryPanelsBoxPropertiesDialog"));
}

int CBioRegThemedFormWithAncestryPanelsBoxPropertiesDialog::ExecAndApply()
{
    return ExecTabsAndApply(*this, CBioRegAncestryPanelBoxGrab::LayoutAccessors());
}
