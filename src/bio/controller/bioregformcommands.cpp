/*
 * Builds a table that maps each side-panel role to the form it needs and the work it does, then
 * connects each panel action to that work. Commands are registered through Add in a fixed order,
 * and the connections are made only after the whole table exists. Run looks up a role and passes
 * its work to the host's RunDocumentCommand, together with whether its form is shown. The work
 * reads the host's menu position when it runs, not when it is built, so a command chosen from a
 * box menu acts at that menu's point.
 */
#include "bioregformcommands.h"

#include "bioregboxsettingscommands.h"
#include "bioregcoversheet.h"
#include "bioregcoversheetstickystate.h"
#include "bioregformboxdispatcher.h"
#include "bioregformrecordcommands.h"
#include "bioregformsidepanel.h"
#include "bioregformviewhost.h"
#include "bioregpedigree.h"
#include "bioregpedigreestickystate.h"
#include "bioregthemedformwithancestrypanels.h"
#include "bioregtrialmating.h"
#include "bioregtrialmatingstickystate.h"

#include <QAction>

CBioRegFormCommands::CBioRegFormCommands(CBioRegFormViewHost &host, CBioRegFormBoxDispatcher &boxes,
                                         CBioRegFormSidePanel &panel, QObject *context)
    : m_Host(host), m_Boxes(boxes)
{
    using B = CBioRegBoxSettingsCommands;
    // Turns a pointer to a box settings member into a command that calls it at the current menu
    // position and discards its result.
    const auto settings = [this](bool (B::*edit)(const QPoint &)) {
        return [this, edit] { (void)(m_Boxes.BoxSettings().*edit)(m_Host.MenuPosition()); };
    };
    // Adds a new animal with 0 as the second argument. Only an id of 1 or more becomes the
    // subject; any other result leaves the subject unchanged.
    const auto newSubject = [this](void (CBioRegFormViewHost::*setSubject)(qint32)) {
        return [this, setSubject] {
            const int recordId = m_Host.RecordCommands().AddNew(m_Host.MenuPosition(), 0);
            if (recordId >= 1)
                (m_Host.*setSubject)(recordId);
        };
    };
    // Takes a pointer to the host's sticky-state getter and reads the subject id only when the
    // command runs, so it deletes whichever animal is the subject at that moment.
    const auto deleteSubject = [this](auto stickyState) {
        return [this, stickyState] {
            (void)m_Host.RecordCommands().Delete(m_Host.MenuPosition(), (m_Host.*stickyState)()->m_SubjectRecNo);
        };
    };
    // The subject's id goes in the slot that the trial mating's check fills with 0. The two slots
    // that hold sire and dam there get 0 here.
    const auto checkSubject = [this](auto stickyState) {
        return [this, stickyState] {
            m_Host.RecordCommands().Check(QStringLiteral("pedigree"), (m_Host.*stickyState)()->m_SubjectRecNo, 0, 0);
        };
    };
    using H = CBioRegFormViewHost;

    // The order of these calls is the order that Roles() lists and that the actions are connected
    // in. Add asserts that each role appears only once.
    Add(QStringLiteral("CoverSheet_NewRecord"), CoverSheetForm, newSubject(&H::SetCoverSheetSubject));
    Add(QStringLiteral("CoverSheet_DeleteRecord"), CoverSheetForm, deleteSubject(&H::CoverSheetStickyState));
    Add(QStringLiteral("CoverSheet_CheckRecord"), CoverSheetForm, checkSubject(&H::CoverSheetStickyState));
    Add(QStringLiteral("CoverSheet_TitleBoxProperties"), CoverSheetForm, settings(&B::CoverSheetTitle));
    Add(QStringLiteral("CoverSheet_ReverseBoxProperties"), CoverSheetForm, settings(&B::CoverSheetReverse));
    Add(QStringLiteral("CoverSheet_FlapBoxProperties"), CoverSheetForm, settings(&B::CoverSheetFlap));
    Add(QStringLiteral("CoverSheet_PicBoxProperties"), CoverSheetForm, settings(&B::CoverSheetPic));
    Add(QStringLiteral("Pedigree_NewRecord"), PedigreeForm, newSubject(&H::SetPedigreeSubject));
    Add(QStringLiteral("Pedigree_DeleteRecord"), PedigreeForm, deleteSubject(&H::PedigreeStickyState));
    Add(QStringLiteral("Pedigree_CheckRecord"), PedigreeForm, checkSubject(&H::PedigreeStickyState));
    Add(QStringLiteral("Pedigree_TitleBoxProperties"), PedigreeForm, settings(&B::PedigreeTitle));
    Add(QStringLiteral("Pedigree_DetailsBoxProperties"), PedigreeForm, settings(&B::PedigreeDetails));
    Add(QStringLiteral("Pedigree_PicBoxProperties"), PedigreeForm, settings(&B::PedigreePic));
    // 1 selects the sire and 2 the dam, both as the sex of the new animal and as the parent slot.
    Add(QStringLiteral("TrialMating_NewSireRecord"), TrialMatingForm, [this] { AddNewTrialMatingParent(1); });
    Add(QStringLiteral("TrialMating_NewDamRecord"), TrialMatingForm, [this] { AddNewTrialMatingParent(2); });
    Add(QStringLiteral("TrialMating_CheckRecord"), TrialMatingForm, [this] {
        m_Host.RecordCommands().Check(QStringLiteral("trial mating"), 0, m_Host.TrialMatingStickyState()->m_SireRecNo,
                                      m_Host.TrialMatingStickyState()->m_DamRecNo);
    });
    Add(QStringLiteral("TrialMating_TitleBoxProperties"), TrialMatingForm, settings(&B::TrialMatingTitle));
    Add(QStringLiteral("TrialMating_SirePicBoxProperties"), TrialMatingForm, settings(&B::TrialMatingSirePic));
    Add(QStringLiteral("TrialMating_DamPicBoxProperties"), TrialMatingForm, settings(&B::TrialMatingDamPic));
    Add(QStringLiteral("TrialMating_SireDetailsBoxProperties"), TrialMatingForm,
        settings(&B::TrialMatingSireDetails));
    Add(QStringLiteral("TrialMating_DamDetailsBoxProperties"), TrialMatingForm, settings(&B::TrialMatingDamDetails));
    Add(QStringLiteral("ThemedFormWithAncestryPanels_PanelProperties"), AncestryForm, settings(&B::AncestorsBox));
    Add(QStringLiteral("ThemedFormWithAncestryPanels_CellDefaultProperties"), AncestryForm,
        settings(&B::AncestorCellDefault));
    Add(QStringLiteral("ThemedFormWithAncestryPanels_SpecificGensProperties"), AncestryForm,
        settings(&B::AncestorCellGens));
    // Adds one command per generation, from 0 up to kGenerationCommands - 1. Each lambda captures
    // its own generation by value.
    for (int generation = 0; generation < CBioRegFormSidePanel::kGenerationCommands; ++generation)
        Add(CBioRegFormSidePanel::GenOfGensRole(generation), AncestryForm, [this, generation] {
            (void)m_Boxes.BoxSettings().AncestorCellGenOfGens(m_Host.MenuPosition(), generation);
        });

    // The panel must hold an action for every registered role. Each connection uses the context as
    // its receiver, so it ends when the context is destroyed. The result of Run is ignored here.
    for (const QString &role : std::as_const(m_Order)) {
        QAction *action = panel.ActionByRole(role);
        Q_ASSERT(action);
        QObject::connect(action, &QAction::triggered, context, [this, role] { (void)Run(role); });
    }
}

// m_Order keeps the registration order, which the QHash does not keep.
void CBioRegFormCommands::Add(const QString &role, EForm form, std::function<void()> work)
{
    Q_ASSERT(!m_Commands.contains(role));
    m_Commands.insert(role, {form, std::move(work)});
    m_Order.append(role);
}

// A form counts as shown when the host's pointer of that type is non-null. AncestryForm covers any
// form with ancestry panels. A value outside the enum gives false.
bool CBioRegFormCommands::Shown(EForm form) const
{
    switch (form) {
    case CoverSheetForm:
        return !m_Host.CoverSheet().isNull();
    case PedigreeForm:
        return !m_Host.Pedigree().isNull();
    case TrialMatingForm:
        return !m_Host.TrialMating().isNull();
    case AncestryForm:
        return !m_Host.FormWithAncestryPanels().isNull();
    }
    return false;
}

// An unknown role returns false without calling the host. A known role returns true whether or not
// its work then runs, because the shown flag only goes to the host.
bool CBioRegFormCommands::Run(const QString &role)
{
    const auto command = m_Commands.constFind(role);
    if (command == m_Commands.cend())
        return false;
    m_Host.RunDocumentCommand(Shown(command->m_Form), command->m_Work);
    return true;
}

// which is both the sex passed to AddNew and the slot passed to SetTrialMatingParent. For example,
// 2 creates a new animal and makes it the dam; an id below 1 changes nothing.
void CBioRegFormCommands::AddNewTrialMatingParent(qint32 which)
{
    const int recordId = m_Host.RecordCommands().AddNew(m_Host.MenuPosition(), which);
    if (recordId >= 1)
        m_Host.SetTrialMatingParent(which, recordId);
}
