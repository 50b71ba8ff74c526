/*
 * Sets the shared font control to point size only, without stretch or margins, named TextSize.
 */
#include "cmnformboxproptextsizectrl.h"

#include "cmnfontctrl.h"

CCmnFormBoxPropTextsizeCtrl::CCmnFormBoxPropTextsizeCtrl(QObject *parent)
    : CCmnFormBoxPropFontCtrl(parent, CmnFontCtrlSize | CmnFontCtrlNoStretch | CmnFontCtrlNoMargins,
                              QStringLiteral("TextSize"))
{
}
