/*
 * Edits a header ornament through its layout and data elements. The constructor records the data
 * element's name after the layout one and builds all three tabs. ExecAndApply fills those tabs
 * through the header ornament grab's accessors.
 */
#include "cmnthemedformheaderornamentboxpropertiesdialog.h"

#include "cmnthemedformheaderornamentboxgrab.h"

CCmnThemedFormHeaderOrnamentBoxPropertiesDialog::CCmnThemedFormHeaderOrnamentBoxPropertiesDialog(
    CCmnTheme &theme, const CCmnTheme &defaultTheme, const QString &layoutEltName, const QString &dataEltName,
    const CCmnThemedFormBoxNames &boxNames, const CCmnThemedFormAutoParams &autoParams, QWidget *parent)
    : CCmnThemedFormBoxPropertiesTabDialog(theme, defaultTheme, layoutEltName, boxNames, autoParams, parent)
    , CCmnThemedFormBoxGenericPropertiesTabsMixin(dataEltName)
{
    // Runs after the base constructor has seeded the list with the layout element, so EltNames
    // lists the layout and then the data element.
    m_EltNames.append(dataEltName);
    CreateTabs(this, QStringLiteral("CCmnThemedFormHeaderOrnamentBoxPropertiesDialog"));
}

int CCmnThemedFormHeaderOrnamentBoxPropertiesDialog::ExecAndApply()
{
    return ExecTabsAndApply(*this, CCmnThemedFormHeaderOrnamentBoxGrab::kLayoutAccessors);
}
