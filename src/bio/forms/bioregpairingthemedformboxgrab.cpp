#include "bioregpairingthemedformboxgrab.h"

#include "bioreg.h"
#include "bioregrecord.h"

void CBioRegPairingThemedFormBoxGrab::GrabPairing(CBioReg &reg, qint32 sireId, qint32 damId)
{
    RefreshFieldReferences(reg);
    // A parent that names no record is no parent: the offspring's text must not
    // follow a link to nothing.
    if (!reg.HasRecNo(sireId))
        sireId = 0;
    if (!reg.HasRecNo(damId))
        damId = 0;
    m_Filled = sireId > 0 || damId > 0;
    m_Picture = CCmnPicture();
    if (!m_Filled)
        return;
    auto offspring = QSharedPointer<CBioRegRecord>::create(&reg);
    offspring->m_Sire = sireId;
    offspring->m_Dam = damId;
    reg.UseTemporaryRecord(offspring, [&](int id) { TakeSubstitutions(reg, id); });
    // Asked with the offspring gone: the parent index is as it was, and what
    // was worked out from it still holds.
    TakeInbreedingNote(reg, sireId, damId);
}

void CBioRegTrialMatingTitleBoxGrab::GrabLayoutElt(CCmnTheme &theme, const CCmnTheme &defaultTheme,
                                                   const QString &layoutElt, CCmnForm &form, qint32 boxId,
                                                   const CCmnThemedFormBoxNames &names,
                                                   const CCmnThemedFormAutoParams *params)
{
    GrabLayoutWith(TitleLayout(), theme, defaultTheme, layoutElt, form, boxId, names, params);
}
