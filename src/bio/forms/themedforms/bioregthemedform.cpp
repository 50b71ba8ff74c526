/*
 * Keeps the animal register alongside the common register form's settings and sticky state, and
 * sets box tool tips from plain text.
 */
#include "bioregthemedform.h"

#include "bioreg.h"
#include "bioregthemedformsettings.h"
#include "bioregthemedformstickystate.h"
#include "cmnformbox.h"
#include "cmnhtmlescape.h"

CBioRegThemedForm::CBioRegThemedForm(const QPointF &position, const QSizeF &size, const QSizeF &dpi,
                                     const QSharedPointer<CBioReg> &reg,
                                     const QSharedPointer<CBioRegThemedFormSettings> &settings,
                                     const QSharedPointer<CBioRegThemedFormStickyState> &stickyState,
                                     QWidget *sidePage)
    : CCmnRegThemedForm(position, size, dpi, settings, stickyState, sidePage)
    , m_Reg(reg)
{
}

void CBioRegThemedForm::SetBoxToolTip(qint32 boxId, const QString &text)
{
    // A box id of 0 or less, or one GetBox does not return, gets no tip; the text is escaped so
    // that characters such as < show as written.
    if (const QSharedPointer<CCmnFormBox> box = GetBox(boxId); box && boxId > 0)
        box->SetToolTip(CmnHtmlEscape(text));
}
