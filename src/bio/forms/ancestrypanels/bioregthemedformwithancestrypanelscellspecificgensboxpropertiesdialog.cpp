/*
 * Builds and runs the dialog that edits the ancestor cells of one chart size. The constructor adds
 * the data element next to the layout element handed to the base, and SetGens stores n and sets
 * the title. ExecAndApply then reads the layout payload, adds one control per cell property of
 * size level n, runs the dialog and writes the payload back only when it is accepted. SetGens must
 * be called before ExecAndApply: until then m_Gens is -1, and ExecAndApply rejects it.
 */
#include "bioregthemedformwithancestrypanelscellspecificgensboxpropertiesdialog.h"

#include "bioancestorcellaccessors.h"
#include "biothemedformwithancestrypanelscelllayout.h"

#include <QtDebug>

CBioRegThemedFormWithAncestryPanelsCellSpecificGensBoxPropertiesDialog::
    CBioRegThemedFormWithAncestryPanelsCellSpecificGensBoxPropertiesDialog(
        CCmnTheme &theme, const CCmnTheme &defaultTheme, const QString &layoutEltName, const QString &dataEltName,
        const CCmnThemedFormBoxNames &boxNames, const CCmnThemedFormAutoParams &autoParams, QWidget *parent)
    : CCmnThemedFormBoxPropertiesDialog(theme, defaultTheme, layoutEltName, boxNames, autoParams, parent)
{
    // The layout element goes to the base constructor; only the data element is added to
    // m_EltNames here.
    m_EltNames.append(dataEltName);
    SetHelpPage(QStringLiteral("CBioRegThemedFormWithAncestryPanelsCellSpecificGensBoxPropertiesDialog.html"));
}

void CBioRegThemedFormWithAncestryPanelsCellSpecificGensBoxPropertiesDialog::SetGens(qint32 n)
{
    m_Gens = n;
    setWindowTitle(QStringLiteral("Ancestor Cell Settings - %1G Specific").arg(n));
}

int CBioRegThemedFormWithAncestryPanelsCellSpecificGensBoxPropertiesDialog::ExecAndApply()
{
    const qint32 n = m_Gens;
    // n must lie between 1 and kBioCellChartSizes. For example -1, the value before SetGens,
    // returns Rejected without showing the dialog.
    if (n < 1 || n > kBioCellChartSizes) {
        qWarning() << "No chart size" << n << "to edit";
        return QDialog::Rejected;
    }
    // The payload is held by value in this optional, so the controls edit a local copy. A missing
    // payload ends as Rejected.
    std::optional<CBioThemedFormWithAncestryPanelsCellLayout> cells =
        PayloadForRead<CBioThemedFormWithAncestryPanelsCellLayout>(m_LayoutEltName);
    if (!cells)
        return QDialog::Rejected;
    // layout refers into the local copy, so no edit reaches the element before WritePayload below.
    CCmnThemedFormBoxGenericLayout &layout = cells->GetSizeLayout(n);
    CCmnFormBoxPropertiesPanel &panel = *Panel();
    // What the cells show now, and what they would show if size n set nothing.
    const auto add = [&](const auto &ctrl, auto accessor, const QString &label = {}) {
        // The accessor is called twice with the same arguments except the last flag: false gives
        // the value shown now, true the fallback. Both go to AddThemedValueCtrl together with the
        // optional label.
        AddThemedValueCtrl(panel, layout, ctrl,
                           accessor(m_Theme, m_DefaultTheme, m_LayoutEltName, m_BoxNames, &m_AutoParams, n, false),
                           accessor(m_Theme, m_DefaultTheme, m_LayoutEltName, m_BoxNames, &m_AutoParams, n, true),
                           {}, label);
    };
    add(kCmnThemedBorderStyle, BioCellSizeLayoutGetBorderStyle);
    add(kCmnThemedBorderColor, BioCellSizeLayoutGetBorderColor);
    add(kCmnThemedTextFace, BioCellSizeLayoutGetTextFace);
    add(kCmnThemedFillStyle, BioCellSizeLayoutGetFillStyle);
    add(kCmnThemedFillColor, BioCellSizeLayoutGetFillColor);
    // The two labelled controls replace the default caption of their control kind.
    add(kCmnThemedTextSize, BioCellSizeLayoutGetTextSize, QStringLiteral("Base Font Size (Pre-Scaled)"));
    add(kCmnThemedPicturePos, BioCellSizeLayoutGetPicturePos);
    add(kCmnThemedSingleExtent, BioCellSizeLayoutGetBoxGap, QStringLiteral("Box Gap"));
    add(kCmnThemedTextColor, BioCellSizeLayoutGetTextColor);
    add(kCmnThemedTextAlign, BioCellSizeLayoutGetTextAlign);
    // Only an Accepted result writes the edited copy back to the layout element.
    const int result = ExecAndStore();
    if (result == QDialog::Accepted)
        WritePayload(m_LayoutEltName, *cells);
    return result;
}
