/*
 * Sets the shared font control to face and style only, without stretch or margins, named TextFace.
 */
#include "cmnformboxproptextfacectrl.h"

#include "cmnfontctrl.h"

CCmnFormBoxPropTextfaceCtrl::CCmnFormBoxPropTextfaceCtrl(QObject *parent)
    : CCmnFormBoxPropFontCtrl(parent, CmnFontCtrlFace | CmnFontCtrlStyle | CmnFontCtrlNoStretch | CmnFontCtrlNoMargins,
                              QStringLiteral("TextFace"))
{
}
