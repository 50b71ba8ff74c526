/*
 * Fills a box from one animal record: field references first, then the filled flag, picture,
 * substitutions and inbreeding note. The picture variant also turns unfilled when no photo loads.
 */
#include "bioregthemedformindividualboxgrab.h"

#include "bioreg.h"
#include "bioregrecord.h"

void CBioRegThemedFormIndividualBoxGrab::GrabIndividual(const CBioReg &reg, qint32 recordId)
{
    RefreshFieldReferences(reg);
    // For example, id 0, or 7 on a register without record 7, leaves the box unfilled.
    m_Filled = recordId > 0 && reg.HasRecNo(recordId);
    // Cleared before the early return, so an unfilled box keeps no photo from an earlier record.
    if (m_ShowsRecordPicture)
        m_Picture = CCmnPicture();
    if (!m_Filled)
        return;
    // A record of another type gives null: it still gets substitutions, but no photo and no
    // inbreeding note.
    const auto *record = dynamic_cast<const CBioRegRecord *>(reg.GetRecord(recordId));
    if (m_ShowsRecordPicture && record)
        m_Picture = record->m_Photo;
    TakeSubstitutions(reg, recordId);
    // The note concerns this animal's own parents.
    if (record)
        TakeInbreedingNote(reg, record->m_Sire, record->m_Dam);
}

void CBioRegThemedFormIndividualPicBoxGrab::GrabIndividual(const CBioReg &reg, qint32 recordId)
{
    CBioRegThemedFormIndividualBoxGrab::GrabIndividual(reg, recordId);
    // Loaded here so that an absent or unloadable photo leaves the whole box, caption included,
    // unfilled.
    m_Picture.EnsureLoaded();
    if (!m_Picture.HasPixmap())
        m_Filled = false;
}

void CBioRegThemedFormIndividualPicBoxGrab::GrabLayoutElt(CCmnTheme &theme, const CCmnTheme &defaultTheme,
                                                          const QString &layoutElt, CCmnForm &form, qint32 boxId,
                                                          const CCmnThemedFormBoxNames &names,
                                                          const CCmnThemedFormAutoParams *params)
{
    GrabLayoutWith(PictureLayout(), theme, defaultTheme, layoutElt, form, boxId, names, params);
}
