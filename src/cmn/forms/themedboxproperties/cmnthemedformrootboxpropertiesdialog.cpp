/*
 * Sets up the property dialog for a form's root box over a layout element and a data element, and
 * runs it, writing the results back through the root grab's layout accessors.
 */
#include "cmnthemedformrootboxpropertiesdialog.h"

#include "cmnthemedformrootboxgrab.h"

CCmnThemedFormRootBoxPropertiesDialog::CCmnThemedFormRootBoxPropertiesDialog(
    CCmnTheme &theme, const CCmnTheme &defaultTheme, const QString &layoutEltName, const QString &dataEltName,
    const CCmnThemedFormBoxNames &boxNames, const CCmnThemedFormAutoParams &autoParams, QWidget *parent)
    : CCmnThemedFormBoxPropertiesTabDialog(theme, defaultTheme, layoutEltName, boxNames, autoParams, parent)
    , CCmnThemedFormBoxGenericPropertiesTabsMixin(dataEltName)
{
    // The data element joins the layout element in the edited list before the tabs are created.
    m_EltNames.append(dataEltName);
    CreateTabs(this, QStringLiteral("CCmnThemedFormRootBoxPropertiesDialog"));
}

int CCmnThemedFormRootBoxPropertiesDialog::ExecAndApply()
{
    return ExecTabsAndApply(*this, CCmnThemedFormRootBoxGrab::kLayoutAccessors);
}
