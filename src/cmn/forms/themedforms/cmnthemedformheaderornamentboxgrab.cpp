/*
 * Styles a header ornament box through the header fallback chain in kLayoutAccessors, then
 * measures its text the way the base grab does.
 */
#include "cmnthemedformheaderornamentboxgrab.h"

void CCmnThemedFormHeaderOrnamentBoxGrab::GrabLayoutElt(CCmnTheme &theme, const CCmnTheme &defaultTheme,
                                               const QString &layoutElt, CCmnForm &form, qint32 boxId,
                                               const CCmnThemedFormBoxNames &names,
                                               const CCmnThemedFormAutoParams *params)
{
    GrabLayoutWith(kLayoutAccessors, theme, defaultTheme, layoutElt, form, boxId, names, params);
}
