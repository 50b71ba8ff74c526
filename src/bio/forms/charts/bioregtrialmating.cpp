/*
 * The trial-mating chart draws the ancestry of an offspring that does not exist yet, built from a
 * sire and a dam held in the sticky state, with optional header boxes for a title naming the pair
 * and each parent's photo and details. BuildBoxes stores the ids of the header boxes the settings
 * switch on. ApplyTheme gives each box its element and a way to fill its grab for the current
 * parents, and ApplyGrabs pushes every grab into its box. A parent changed through
 * SetRootParentRecNo or a register notification is written to the sticky state, then RefreshBoxes
 * runs with that parent's change id, which re-roots the panel and rebinds the header.
 */
#include "bioregtrialmating.h"

#include "bioboxkind.h"
#include "bioreg.h"
#include "bioregtrialmatingsettings.h"
#include "bioregtrialmatingstickystate.h"
#include "bioterminologysettings.h"
#include "cmnformbox.h"

#include <tuple>

namespace {
// The element name handed to the base class for the one ancestry panel, which sits in the content
// box.
const QString kTrialMatingPanelElement = QStringLiteral("TRIALMATING-ANCESTORSPANEL0");
} // namespace

// The static is shared by every caller, so ids never repeat: the first call gives 1, the next 2,
// and so on.
qint32 BioTakeFormChangeId()
{
    // The one process-wide counter every form change id is taken from.
    static qint32 counter = 0;
    return ++counter;
}

// Function-local statics take an id from the shared counter only the first time each parent is
// asked for, then keep it for the process. Its value depends on what took ids before: if two ids
// were already taken and the dam is asked for first, the dam gets 3 and the sire a later number.
// Any other value returns 0 and takes nothing.
qint32 BioTrialMatingParentChangeId(qint32 which)
{
    if (which == 1) {
        static const qint32 sire = BioTakeFormChangeId();
        return sire;
    }
    if (which == 2) {
        static const qint32 dam = BioTakeFormChangeId();
        return dam;
    }
    return 0;
}

CBioRegTrialMating::CBioRegTrialMating(const QPointF &position, const QSizeF &size, const QSizeF &dpi,
                                       const QSharedPointer<CBioReg> &reg,
                                       const QSharedPointer<CBioRegTrialMatingSettings> &settings,
                                       const QSharedPointer<CBioRegTrialMatingStickyState> &stickyState,
                                       QWidget *sidePage)
    : CBioRegThemedFormWithAncestryPanels(kTrialMatingPanelElement, position, size, dpi, reg, settings, stickyState,
                                          sidePage)
    , m_Settings(settings)
    , m_StickyState(stickyState)
    , m_TitleGrab(BioBoxTrialMatingTitle)
    , m_SirePictureGrab(BioBoxTrialMatingSirePic)
    , m_SireDetailsGrab(BioBoxTrialMatingSireDetails)
    , m_DamPictureGrab(BioBoxTrialMatingDamPic)
    , m_DamDetailsGrab(BioBoxTrialMatingDamDetails)
{
    NameChartBoxes(QStringLiteral("TRIALMATING-ROOT"));
}

void CBioRegTrialMating::BuildBoxes(CCmnTheme &theme, const CCmnTheme &defaultTheme,
                                    const CCmnThemedFormAutoParams *params, QGraphicsItem *pageItem)
{
    // The base class's boxes come first; the header boxes and then the panel are added after them,
    // in that order.
    CBioRegThemedFormWithAncestryPanels::BuildBoxes(theme, defaultTheme, params, pageItem);
    const CBioRegTrialMatingSettings &settings = *m_Settings;
    // Each row ties a setting to the id member it fills, held by reference, so the loop writes
    // straight into the members. A box that is switched off keeps its id as it was, 0 on a first
    // build.
    const std::tuple<bool, qint32 &, const char *> boxes[] = {
        {settings.m_ShowTitleBox, m_TitleBoxId, "title"},
        {settings.m_ShowSirePictureBox, m_SirePictureBoxId, "sirepic"},
        {settings.m_ShowSireDetailsBox, m_SireDetailsBoxId, "siredetails"},
        {settings.m_ShowDamPictureBox, m_DamPictureBoxId, "dampic"},
        {settings.m_ShowDamDetailsBox, m_DamDetailsBoxId, "damdetails"}};
    for (const auto &[shown, id, boxName] : boxes) {
        if (shown)
            id = AddHeaderBox(QLatin1String(boxName));
    }
    // The panel goes into the content box, which is the only box id that GetRootParentRecNo and
    // SetRootParentRecNo accept.
    AddAncestryPanel(theme, defaultTheme, params, ContentId(), false);
}

bool CBioRegTrialMating::ApplyTheme(const QString &name, CCmnTheme &theme, const CCmnTheme &defaultTheme,
                                    const CCmnThemedFormAutoParams *params, qint32 source)
{
    // A true result from the base ends the call at once, without theming the header boxes.
    if (CBioRegThemedFormWithAncestryPanels::ApplyTheme(name, theme, defaultTheme, params, source))
        return true;
    // The parents are read once and captured by value, so every binding grabs the records that
    // were the sire and dam when this call ran.
    const qint32 sire = m_StickyState->SireRecNo();
    const qint32 dam = m_StickyState->DamRecNo();
    // Makes one callable per individual box: the grab is a member, captured by reference, and the
    // record id is captured by value.
    const auto bind = [this](CBioRegThemedFormIndividualBoxGrab &grab, qint32 recordId) {
        return [this, &grab, recordId] { grab.GrabIndividual(*Reg(), recordId); };
    };
    // The title grabs the pairing of both parents; each picture and details box grabs only its own
    // parent.
    ApplyThemeToHeaderBoxes(
        name, theme, defaultTheme, params,
        {{m_TitleBoxId, QStringLiteral("TRIALMATING-TITLE"), m_TitleGrab,
          [this, sire, dam] { m_TitleGrab.GrabPairing(*Reg(), sire, dam); }},
         {m_SirePictureBoxId, QStringLiteral("TRIALMATING-SIREPIC"), m_SirePictureGrab, bind(m_SirePictureGrab, sire)},
         {m_SireDetailsBoxId, QStringLiteral("TRIALMATING-SIREDETAILS"), m_SireDetailsGrab,
          bind(m_SireDetailsGrab, sire)},
         {m_DamPictureBoxId, QStringLiteral("TRIALMATING-DAMPIC"), m_DamPictureGrab, bind(m_DamPictureGrab, dam)},
         {m_DamDetailsBoxId, QStringLiteral("TRIALMATING-DAMDETAILS"), m_DamDetailsGrab,
          bind(m_DamDetailsGrab, dam)}});
    return false;
}

void CBioRegTrialMating::ApplyGrabs()
{
    // The base's grabs are applied before the header grabs. A box that was not built is passed
    // with id 0.
    CBioRegThemedFormWithAncestryPanels::ApplyGrabs();
    m_TitleGrab.ApplyToBox(*this, m_TitleBoxId);
    m_SirePictureGrab.ApplyToBox(*this, m_SirePictureBoxId);
    m_SireDetailsGrab.ApplyToBox(*this, m_SireDetailsBoxId);
    m_DamPictureGrab.ApplyToBox(*this, m_DamPictureBoxId);
    m_DamDetailsGrab.ApplyToBox(*this, m_DamDetailsBoxId);
}

void CBioRegTrialMating::RefreshBoxes(qint32 changeId)
{
    // Without a panel in the content box, the header is still rebound below. Only the second call
    // passes true, so whatever that flag triggers happens once, after both parents are in place.
    if (CBioRegAncestryPanel *panel = GetPanel(ContentId())) {
        panel->SetRootSire(*Reg(), m_StickyState->SireRecNo(), false);
        panel->SetRootDam(*Reg(), m_StickyState->DamRecNo(), true);
    }
    // Every header box is rebound from the sticky state before the base refresh runs with the
    // change id.
    RebindTitle();
    UpdateSirePicturePlaceholder();
    RebindSireDetails();
    UpdateDamPicturePlaceholder();
    RebindDamDetails();
    CBioRegThemedFormWithAncestryPanels::RefreshBoxes(changeId);
}

void CBioRegTrialMating::HandleRegRecordNotification(qint32 recordId, qint32 code)
{
    // The base sees every notification first. An id of 0 or less never counts as a parent, so an
    // empty parent slot (0) is never matched.
    CBioRegThemedFormWithAncestryPanels::HandleRegRecordNotification(recordId, code);
    const bool sire = recordId > 0 && recordId == m_StickyState->SireRecNo();
    const bool dam = recordId > 0 && recordId == m_StickyState->DamRecNo();
    // A changed record matters only when it is one of the parents. SireSet and DamSet always go on
    // to rebind the title, even for an unrelated record.
    switch (code) {
    case CCmnReg::RecordChanged:
        if (!sire && !dam)
            return;
        break;
    case CCmnReg::SireSet:
    case CCmnReg::DamSet:
        break;
    case CCmnReg::RecordDeleted:
        // The deletion cleared the links to the record without telling anyone,
        // and its id may come back for another animal: a deleted parent is no
        // parent, and the panel walks again from the pair.
        if (!sire && !dam)
            return;
        // Example: deleting record 17 while the sire is 17 sets the sire to 0 and refreshes with
        // the sire's change id. The return skips the rebinding below, because RefreshBoxes has
        // already rebound every header box.
        if (sire)
            m_StickyState->m_SireRecNo = 0;
        if (dam)
            m_StickyState->m_DamRecNo = 0;
        RefreshBoxes(BioTrialMatingParentChangeId(sire ? 1 : 2));
        return;
    // Any other code needs nothing beyond what the base did.
    default:
        return;
    }
    // The title names both parents, so it is rebound for every change that gets here; each
    // parent's boxes are rebound only when that parent matches.
    RebindTitle();
    if (sire) {
        UpdateSirePicturePlaceholder();
        RebindSireDetails();
    }
    if (dam) {
        UpdateDamPicturePlaceholder();
        RebindDamDetails();
    }
}

// Only the content box's panel has root parents, so any other box, or a content box without a
// panel, gives 0.
qint32 CBioRegTrialMating::GetRootParentRecNo(qint32 panelBoxId, qint32 sex) const
{
    if (panelBoxId != ContentId() || !GetPanel(panelBoxId))
        return 0;
    return sex == 2 ? m_StickyState->DamRecNo() : m_StickyState->SireRecNo();
}

bool CBioRegTrialMating::SetRootParentRecNo(qint32 panelBoxId, qint32 sex, qint32 recordId)
{
    if (panelBoxId != ContentId() || !GetPanel(panelBoxId))
        return false;
    // Sex is read the same way as in GetRootParentRecNo: 2 is the dam, any other value the sire.
    const bool isDam = sex == 2;
    if (recordId == (isDam ? m_StickyState->DamRecNo() : m_StickyState->SireRecNo()))
        return false;
    (isDam ? m_StickyState->m_DamRecNo : m_StickyState->m_SireRecNo) = recordId;
    // The refresh carries the fixed change id of the parent that changed.
    RefreshBoxes(BioTrialMatingParentChangeId(isDam ? 2 : 1));
    return true;
}

void CBioRegTrialMating::SetTitleToolTip(const QString &text)
{
    SetBoxToolTip(m_TitleBoxId, text);
}

void CBioRegTrialMating::UpdateSirePicturePlaceholder()
{
    UpdatePicturePlaceholder(m_SirePictureBoxId, m_SirePictureGrab, BioTermSire, m_StickyState->SireRecNo());
}

void CBioRegTrialMating::UpdateDamPicturePlaceholder()
{
    UpdatePicturePlaceholder(m_DamPictureBoxId, m_DamPictureGrab, BioTermDam, m_StickyState->DamRecNo());
}

void CBioRegTrialMating::RebindTitle()
{
    // A title box that was not built keeps id 0, so there is nothing to bind.
    if (m_TitleBoxId <= 0)
        return;
    // Here the grab is filled and pushed into its box in one step.
    m_TitleGrab.GrabPairing(*Reg(), m_StickyState->SireRecNo(), m_StickyState->DamRecNo());
    m_TitleGrab.ApplyToBox(*this, m_TitleBoxId);
}

void CBioRegTrialMating::RebindSireDetails()
{
    // The details boxes go through the base's BindBox with a single record. The title needs both
    // parents through GrabPairing, so it is bound separately above.
    BindBox(m_SireDetailsBoxId, m_SireDetailsGrab, m_StickyState->SireRecNo());
}

void CBioRegTrialMating::RebindDamDetails()
{
    BindBox(m_DamDetailsBoxId, m_DamDetailsGrab, m_StickyState->DamRecNo());
}
