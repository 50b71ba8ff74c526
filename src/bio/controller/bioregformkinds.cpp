/*
 * Holds each kind's settings and remembered animals, the register, and the form on the page cast
 * to every typed view. The constructor fills all three kinds with fresh defaults. Later,
 * TakeSettings and TakeStickyState replace only the object whose runtime type matches. SetForm
 * recasts the form each time, so a typed pointer is null wherever the form is not of that type.
 * The file also provides the title box hints, which follow the saved "don't ask again" answer, and
 * the change ids, each fixed on first use.
 */
#include "bioregformkinds.h"

#include "bioreg.h"
#include "bioregcoversheet.h"
#include "bioregcoversheetsettings.h"
#include "bioregcoversheetstickystate.h"
#include "bioregpedigree.h"
#include "bioregpedigreesettings.h"
#include "bioregpedigreestickystate.h"
#include "bioregrecord.h"
#include "bioregthemedformwithancestrypanels.h"
#include "bioregtrialmating.h"
#include "bioregtrialmatingsettings.h"
#include "bioregtrialmatingstickystate.h"
#include "bioterminology.h"
#include "bioterminologysettings.h"
#include "cmnsystemsettings.h"

#include <QMessageBox>

namespace {

// The question of the empty title box's menu: select an existing animal or add one.
constexpr qint32 kSelectOrAddMessageId = 201;

// An empty title box says what a click does once the user chose for good.
QString TitleHint(const QString &lastCase)
{
    // The answer is read on every call, so the hint follows the latest saved choice. Yes gives the
    // select text, No gives the add text, and anything else gives the form's own text.
    const qint32 answer = CmnGetSystemSettings()->GetDontAskAgainResult(kSelectOrAddMessageId);
    const QString animal = GetBioTerm(BioTermAnimal, BioTermLowerCase);
    if (answer == QMessageBox::Yes)
        return QStringLiteral("Click to select a %1").arg(animal);
    if (answer == QMessageBox::No)
        return QStringLiteral("Click to add a new %1").arg(animal);
    return lastCase;
}

} // namespace

// The static local calls BioTakeFormChangeId once, on the first call, and returns that same value
// on every later call. Its initialisation is thread-safe in C++11.
qint32 BioCoverSheetSubjectChangeId()
{
    static const qint32 id = BioTakeFormChangeId();
    return id;
}

qint32 BioPedigreeSubjectChangeId()
{
    static const qint32 id = BioTakeFormChangeId();
    return id;
}

qint32 BioAncestorHighlightChangeId()
{
    static const qint32 id = BioTakeFormChangeId();
    return id;
}

// The match is exact and case-sensitive; for example, "Pedigree" gives NoKind.
CBioRegFormKinds::EKind CBioRegFormKinds::KindOf(const QString &kind)
{
    if (kind == QLatin1String("COVERSHEET"))
        return CoverSheetKind;
    if (kind == QLatin1String("PEDIGREE"))
        return PedigreeKind;
    if (kind == QLatin1String("TRIALMATING"))
        return TrialMatingKind;
    return NoKind;
}

// Both resets run here so that all six settings and state pointers are non-null from the start.
// SubjectName dereferences the sticky states without a check.
CBioRegFormKinds::CBioRegFormKinds()
{
    ResetSettings();
    ResetStickyStates();
}

CBioRegFormKinds::~CBioRegFormKinds() = default;

// Returns the kind's settings as the base type. NoKind, or any value outside the enum, gives a
// null pointer.
QSharedPointer<CCmnThemedFormSettings> CBioRegFormKinds::SettingsOf(EKind kind) const
{
    switch (kind) {
    case CoverSheetKind:
        return m_CoverSheetSettings;
    case PedigreeKind:
        return m_PedigreeSettings;
    case TrialMatingKind:
        return m_TrialMatingSettings;
    case NoKind:
        break;
    }
    return {};
}

QSharedPointer<CCmnComponentStickyState> CBioRegFormKinds::StickyStateOf(EKind kind) const
{
    switch (kind) {
    case CoverSheetKind:
        return m_CoverSheetStickyState;
    case PedigreeKind:
        return m_PedigreeStickyState;
    case TrialMatingKind:
        return m_TrialMatingStickyState;
    case NoKind:
        break;
    }
    return {};
}

void CBioRegFormKinds::ResetSettings()
{
    m_CoverSheetSettings.reset(new CBioRegCoverSheetSettings);
    m_PedigreeSettings.reset(new CBioRegPedigreeSettings);
    m_TrialMatingSettings.reset(new CBioRegTrialMatingSettings);
}

// objectCast checks the runtime type. The first match wins, in the order cover sheet, pedigree,
// trial mating. A null pointer or settings of another type change nothing.
void CBioRegFormKinds::TakeSettings(const QSharedPointer<CCmnComponentSettings> &settings)
{
    if (auto coverSheet = settings.objectCast<CBioRegCoverSheetSettings>())
        m_CoverSheetSettings = coverSheet;
    else if (auto pedigree = settings.objectCast<CBioRegPedigreeSettings>())
        m_PedigreeSettings = pedigree;
    else if (auto trialMating = settings.objectCast<CBioRegTrialMatingSettings>())
        m_TrialMatingSettings = trialMating;
}

void CBioRegFormKinds::ResetStickyStates()
{
    m_CoverSheetStickyState.reset(new CBioRegCoverSheetStickyState);
    m_PedigreeStickyState.reset(new CBioRegPedigreeStickyState);
    m_TrialMatingStickyState.reset(new CBioRegTrialMatingStickyState);
}

void CBioRegFormKinds::TakeStickyState(const QSharedPointer<CCmnComponentStickyState> &state)
{
    if (auto coverSheet = state.objectCast<CBioRegCoverSheetStickyState>())
        m_CoverSheetStickyState = coverSheet;
    else if (auto pedigree = state.objectCast<CBioRegPedigreeStickyState>())
        m_PedigreeStickyState = pedigree;
    else if (auto trialMating = state.objectCast<CBioRegTrialMatingStickyState>())
        m_TrialMatingStickyState = trialMating;
}

// An id of 0 or below, a missing register, or an unknown record each give an empty name. Every
// kind other than cover sheet and pedigree, NoKind included, gives the trial mating pair.
QString CBioRegFormKinds::SubjectName(EKind kind) const
{
    const auto animalName = [this](qint32 id) {
        const CBioRegRecord *animal = id > 0 && m_BioReg ? m_BioReg->GetBioRecord(id) : nullptr;
        return animal ? animal->m_Name : QString();
    };
    if (kind == CoverSheetKind)
        return animalName(m_CoverSheetStickyState->m_SubjectRecNo);
    if (kind == PedigreeKind)
        return animalName(m_PedigreeStickyState->m_SubjectRecNo);
    const QString sire = animalName(m_TrialMatingStickyState->m_SireRecNo);
    const QString dam = animalName(m_TrialMatingStickyState->m_DamRecNo);
    // For example, sire "Ash" with no dam gives "Ash"; both give "Ash x Bee"; neither gives an
    // empty string.
    return sire.isEmpty() || dam.isEmpty() ? sire + dam : sire + QStringLiteral(" x ") + dam;
}

QString CBioRegFormKinds::GetCoverSheetTitleHint() const
{
    return TitleHint(QStringLiteral("Click to start a new cover sheet"));
}

QString CBioRegFormKinds::GetPedigreeTitleHint() const
{
    return TitleHint(QStringLiteral("Click to start a new pedigree"));
}

// Unlike the other two hints, this text does not depend on the saved answer.
QString CBioRegFormKinds::GetTrialMatingTitleHint() const
{
    return QStringLiteral("Click to start a new trial mating");
}

// A null form makes every pointer null. A form with ancestry panels may also be one of the three
// kinds, so two typed pointers can be set at once.
void CBioRegFormKinds::SetForm(const QSharedPointer<CBioRegThemedForm> &form)
{
    m_BioForm = form;
    m_CoverSheet = form.objectCast<CBioRegCoverSheet>();
    m_Pedigree = form.objectCast<CBioRegPedigree>();
    m_TrialMating = form.objectCast<CBioRegTrialMating>();
    m_FormWithAncestryPanels = form.objectCast<CBioRegThemedFormWithAncestryPanels>();
}
