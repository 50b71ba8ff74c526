/*
 * Routes a box event on a breeding form to the handler for the box the event names. The record
 * boxes of the cover sheet, the pedigree and the trial mating are tried first, from a fixed table,
 * each against the box id its shown form reports. Then, if a form with an ancestry chart is shown,
 * the event is offered to the ancestor cell commands as a cell, as a generation's column, or as
 * the chart's own box. The first handler that answers true ends the search; a false answer means
 * no handler took the event. The dispatcher owns the three command objects built in its
 * constructor.
 */
#include "bioregformboxdispatcher.h"

#include "bioregancestorcellcommands.h"
#include "bioregboxsettingscommands.h"
#include "bioregcoversheet.h"
#include "bioregformcommandhost.h"
#include "bioregpedigree.h"
#include "bioregpedigreestickystate.h"
#include "bioregrecordboxcommands.h"
#include "bioregthemedformwithancestrypanels.h"
#include "bioregtrialmating.h"
#include "bioregtrialmatingstickystate.h"
#include "bioterminology.h"
#include "cmnformboxevent.h"

#include <algorithm>
#include <functional>

CBioRegFormBoxDispatcher::CBioRegFormBoxDispatcher(IBioRegFormCommandHost &host, IBioRegBoxSettingsHost &dialogs)
    : m_Host(host),
      m_RecordBoxes(std::make_unique<CBioRegRecordBoxCommands>(host)),
      m_AncestorCells(std::make_unique<CBioRegAncestorCellCommands>(host)),
      m_BoxSettings(std::make_unique<CBioRegBoxSettingsCommands>(host, dialogs))
{
}

// Defined here, where the command classes are complete types, so that the unique_ptr members can
// be destroyed.
CBioRegFormBoxDispatcher::~CBioRegFormBoxDispatcher() = default;

bool CBioRegFormBoxDispatcher::TrialMatingSirePic(CCmnFormBoxEvent *event)
{
    return m_RecordBoxes->TrialMatingParentPic(event, 1, kBioTermSire, QStringLiteral("TrialMating_NewSireRecord"),
                                               QStringLiteral("TrialMating_SirePicBoxProperties"));
}

bool CBioRegFormBoxDispatcher::TrialMatingDamPic(CCmnFormBoxEvent *event)
{
    return m_RecordBoxes->TrialMatingParentPic(event, 2, kBioTermDam, QStringLiteral("TrialMating_NewDamRecord"),
                                               QStringLiteral("TrialMating_DamPicBoxProperties"));
}

bool CBioRegFormBoxDispatcher::TrialMatingSireDetails(CCmnFormBoxEvent *event)
{
    // A negative record number is clamped to 0; for example, -1 becomes 0.
    return m_RecordBoxes->TrialMatingParentDetails(event, std::max(m_Host.TrialMatingStickyState()->m_SireRecNo, 0),
                                                   kBioTermSire,
                                                   QStringLiteral("TrialMating_SireDetailsBoxProperties"));
}

bool CBioRegFormBoxDispatcher::TrialMatingDamDetails(CCmnFormBoxEvent *event)
{
    return m_RecordBoxes->TrialMatingParentDetails(event, std::max(m_Host.TrialMatingStickyState()->m_DamRecNo, 0),
                                                   kBioTermDam, QStringLiteral("TrialMating_DamDetailsBoxProperties"));
}

bool CBioRegFormBoxDispatcher::Dispatch(CCmnFormBoxEvent *event)
{
    using THandler = std::function<bool(CCmnFormBoxEvent *)>;
    struct CCandidate
    {
        bool m_FormShown;
        qint32 m_BoxId;
        THandler m_Handler;
    };
    // In this order: the first that handles the event ends the search.
    const auto boxId = [](const auto &form, qint32 (std::remove_reference_t<decltype(*form)>::*id)() const) {
        return form ? ((*form).*id)() : 0;
    };
    // `records` and `own` wrap a member handler into a THandler bound to the record box commands
    // or to this dispatcher.
    const auto records = [this](bool (CBioRegRecordBoxCommands::*handler)(CCmnFormBoxEvent *)) {
        return [this, handler](CCmnFormBoxEvent *e) { return ((*m_RecordBoxes).*handler)(e); };
    };
    const auto own = [this](bool (CBioRegFormBoxDispatcher::*handler)(CCmnFormBoxEvent *)) {
        return [this, handler](CCmnFormBoxEvent *e) { return (this->*handler)(e); };
    };
    using CS = CBioRegCoverSheet;
    using PD = CBioRegPedigree;
    using TM = CBioRegTrialMating;
    using R = CBioRegRecordBoxCommands;
    using D = CBioRegFormBoxDispatcher;
    const QSharedPointer<CS> &coverSheet = m_Host.CoverSheet();
    const QSharedPointer<PD> &pedigree = m_Host.Pedigree();
    const QSharedPointer<TM> &trialMating = m_Host.TrialMating();
    // The trial mating's picture and details boxes go through this dispatcher's own methods. Those
    // methods add the side, the term and, for details, the clamped record number before calling
    // the record box commands.
    const CCandidate candidates[] = {
        {bool(coverSheet), boxId(coverSheet, &CS::TitleId), records(&R::CoverSheetTitle)},
        {bool(coverSheet), boxId(coverSheet, &CS::ReverseId), records(&R::CoverSheetReverse)},
        {bool(coverSheet), boxId(coverSheet, &CS::FlapId), records(&R::CoverSheetFlap)},
        {bool(coverSheet), boxId(coverSheet, &CS::PictureId), records(&R::CoverSheetPic)},
        {bool(pedigree), boxId(pedigree, &PD::TitleBoxId), records(&R::PedigreeTitle)},
        {bool(pedigree), boxId(pedigree, &PD::DetailsBoxId), records(&R::PedigreeDetails)},
        {bool(pedigree), boxId(pedigree, &PD::PictureBoxId), records(&R::PedigreePic)},
        {bool(trialMating), boxId(trialMating, &TM::TitleBoxId), records(&R::TrialMatingTitle)},
        {bool(trialMating), boxId(trialMating, &TM::SirePictureBoxId), own(&D::TrialMatingSirePic)},
        {bool(trialMating), boxId(trialMating, &TM::DamPictureBoxId), own(&D::TrialMatingDamPic)},
        {bool(trialMating), boxId(trialMating, &TM::SireDetailsBoxId), own(&D::TrialMatingSireDetails)},
        {bool(trialMating), boxId(trialMating, &TM::DamDetailsBoxId), own(&D::TrialMatingDamDetails)},
    };
    for (const CCandidate &candidate : candidates) {
        // A box the form did not build has id 0, which no event names.
        if (candidate.m_FormShown && candidate.m_BoxId > 0 && candidate.m_BoxId == event->m_BoxId
            && candidate.m_Handler(event))
            return true;
    }
    // Held: a command may replace the form.
    const QSharedPointer<CBioRegThemedFormWithAncestryPanels> chart = m_Host.FormWithAncestryPanels();
    if (!chart)
        return false;
    qint32 childId = 0;
    qint32 which = 0;
    qint32 generation = 0;
    qint32 panelBoxId = 0;
    // On a match, FindAncestryCell fills in the child, side, generation and panel box of the named
    // cell. The out parameter not needed here is skipped with nullptr.
    if (chart->FindAncestryCell(event->m_BoxId, &childId, &which, &generation, nullptr, &panelBoxId)) {
        // The first generation's child is the chart's root: the pedigree's subject.
        if (generation == 0 && chart->PanelHasRecordRoot(panelBoxId))
            childId = std::max(m_Host.PedigreeStickyState()->m_SubjectRecNo, 0);
        // If the cell commands decline, the search goes on to the generation boxes and then to the
        // chart's own box.
        if (m_AncestorCells->CellEvent(event, panelBoxId, childId, which, generation))
            return true;
    }
    // `generation` is overwritten here, since the cell's values are no longer needed.
    if (chart->FindGenerationBox(event->m_BoxId, &generation, &panelBoxId)
        && m_AncestorCells->GenerationBoxEvent(event, generation))
        return true;
    // The chart's own box is tried last; an event on any other box answers false.
    return chart->IsPanelBox(event->m_BoxId) && m_AncestorCells->PanelBoxEvent(event);
}
