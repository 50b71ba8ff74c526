/*
 * Styles the box that holds an ancestry panel. It takes the form root's layout look-ups and
 * changes one of them, then routes the layout grab through that table. The panel box's property
 * dialog is given the same table.
 */
#include "bioregancestrypanelboxgrab.h"

#include "cmnthemedformrootboxgrab.h"

const CCmnThemedFormBoxLayoutAccessors &CBioRegAncestryPanelBoxGrab::LayoutAccessors()
{
    // The table is built once as a constexpr local static, so every call returns the same object
    // and a caller may keep the reference.
    static constexpr CCmnThemedFormBoxLayoutAccessors kAccessors = [] {
        // As the form's root, but the form defaults' text alignment applies.
        CCmnThemedFormBoxLayoutAccessors accessors = CCmnThemedFormRootBoxGrab::kLayoutAccessors;
        accessors.m_TextAlign = CmnThemeGetTextAlignOrFormDefault;
        return accessors;
    }();
    return kAccessors;
}

void CBioRegAncestryPanelBoxGrab::GrabLayoutElt(CCmnTheme &theme, const CCmnTheme &defaultTheme,
                                                const QString &layoutElt, CCmnForm &form, qint32 boxId,
                                                const CCmnThemedFormBoxNames &names,
                                                const CCmnThemedFormAutoParams *params)
{
    GrabLayoutWith(LayoutAccessors(), theme, defaultTheme, layoutElt, form, boxId, names, params);
}
