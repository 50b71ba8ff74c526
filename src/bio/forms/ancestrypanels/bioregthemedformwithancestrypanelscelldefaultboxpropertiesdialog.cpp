/*
 * Edits the default level of the chart's cell layout payload. ExecAndApply reads the payload as a
 * copy and binds one themed control per property to that level's layout. After the dialog runs,
 * the whole payload is written back only if it was accepted.
 */
#include "bioregthemedformwithancestrypanelscelldefaultboxpropertiesdialog.h"

#include "biothemedformwithancestrypanelscelllayout.h"
#include "cmnthemeaccessors.h"

CBioRegThemedFormWithAncestryPanelsCellDefaultBoxPropertiesDialog::
    CBioRegThemedFormWithAncestryPanelsCellDefaultBoxPropertiesDialog(CCmnTheme &theme, const CCmnTheme &defaultTheme,
                                                                      const QString &layoutEltName,
                                                                      const QString &dataEltName,
                                                                      const CCmnThemedFormBoxNames &boxNames,
                                                                      const CCmnThemedFormAutoParams &autoParams,
                                                                      QWidget *parent)
    : CCmnThemedFormBoxPropertiesDialog(theme, defaultTheme, layoutEltName, boxNames, autoParams, parent)
{
    m_EltNames.append(dataEltName);
    setWindowTitle(QStringLiteral("Ancestor Cell Settings - Default"));
    SetHelpPage(QStringLiteral("CBioRegThemedFormWithAncestryPanelsCellDefaultBoxPropertiesDialog.html"));
}

int CBioRegThemedFormWithAncestryPanelsCellDefaultBoxPropertiesDialog::ExecAndApply()
{
    std::optional<CBioThemedFormWithAncestryPanelsCellLayout> cells =
        PayloadForRead<CBioThemedFormWithAncestryPanelsCellLayout>(m_LayoutEltName);
    // With no readable payload the dialog is never shown and the result is Rejected.
    if (!cells)
        return QDialog::Rejected;
    // A reference into the copy: the controls edit the copy, so Cancel leaves the theme element as
    // it was.
    CCmnThemedFormBoxGenericLayout &layout = cells->DefaultLayout();
    CCmnFormBoxPropertiesPanel &panel = *Panel();
    // The default level's look-ups, which the cells' size level falls back on.
    AddThemedCtrl(panel, layout, kCmnThemedBorderStyle, CmnThemeGetBorderStyle);
    AddThemedCtrl(panel, layout, kCmnThemedFillStyle, CmnThemeGetFillStyleOrFormDefault);
    AddThemedCtrl(panel, layout, kCmnThemedTextAlign, CmnThemeGetTextAlign);
    AddThemedCtrl(panel, layout, kCmnThemedBorderColor, CmnThemeGetBorderColorOrFormDefault);
    AddThemedCtrl(panel, layout, kCmnThemedFillColor, CmnThemeGetFillColorOrFormDefault);
    AddThemedCtrl(panel, layout, kCmnThemedTextColor, CmnThemeGetTextColorOrFormDefault);
    AddThemedCtrl(panel, layout, kCmnThemedTextFace, CmnThemeGetTextFaceOrFormDefault);
    // The size is labelled pre-scaled because each cell's text scale, taken from its own level, is
    // applied on top of it.
    AddThemedCtrl(panel, layout, kCmnThemedTextSize, CmnThemeGetTextSizeOrFormDefault, {},
                  QStringLiteral("Base Font Size (Pre-Scaled)"));
    // ExecAndStore stores the controls' values into the layout copy. The copy reaches the theme
    // only through the write below.
    const int result = ExecAndStore();
    if (result == QDialog::Accepted)
        WritePayload(m_LayoutEltName, *cells);
    return result;
}
