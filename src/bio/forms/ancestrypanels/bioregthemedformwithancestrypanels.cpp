/*
 * Keeps an ordered list of ancestry panels, each tied to the form box that holds it, and passes
 * the form's work on to them. AddAncestryPanel appends panels in build order, so a panel's
 * position in the list is the index its column splits are loaded and stored under. ApplyTheme and
 * ApplyGrabs run the base form first, then each panel's holder grab and the panel; RefreshBoxes
 * updates the panels before the base form. Look-ups by box id walk the list and take the first
 * match. The protected helpers name, build, theme and bind the header boxes of derived charts.
 */
#include "bioregthemedformwithancestrypanels.h"

#include "bioreg.h"
#include "bioregthemedformwithancestrypanelssettings.h"
#include "bioregthemedformwithancestrypanelsstickystate.h"
#include "bioterminology.h"
#include "cmnformbox.h"
#include "cmnhtmlescape.h"
#include "cmnthemeaccessors.h"

#include <algorithm>

namespace {

// Display name plus the stem's element names: stem S gives S-LAYOUT and S-DATA.
CCmnThemedFormBoxName Named(const QString &display, const QString &stem)
{
    return {display, stem + QStringLiteral("-LAYOUT"), stem + QStringLiteral("-DATA")};
}

} // namespace

// The settings and sticky state also go to the base form; the typed copies here give access to the
// ancestry-specific members such as the panel splits.
CBioRegThemedFormWithAncestryPanels::CBioRegThemedFormWithAncestryPanels(
    const QString &eltNameBase, const QPointF &position, const QSizeF &size, const QSizeF &dpi,
    const QSharedPointer<CBioReg> &reg, const QSharedPointer<CBioRegThemedFormWithAncestryPanelsSettings> &settings,
    const QSharedPointer<CBioRegThemedFormWithAncestryPanelsStickyState> &stickyState, QWidget *sidePage)
    : CBioRegThemedForm(position, size, dpi, reg, settings, stickyState, sidePage)
    , m_AncestrySettings(settings)
    , m_AncestryStickyState(stickyState)
    , m_LayoutElt(eltNameBase + QStringLiteral("-LAYOUT"))
    , m_DataElt(eltNameBase + QStringLiteral("-DATA"))
    , m_CellLayoutElt(eltNameBase + QStringLiteral("-CELLLAYOUT"))
    , m_CellDataElt(eltNameBase + QStringLiteral("-CELLDATA"))
{
}

void CBioRegThemedFormWithAncestryPanels::AddAncestryPanel(CCmnTheme &theme, const CCmnTheme &defaultTheme,
                                                           const CCmnThemedFormAutoParams *params, qint32 boxId,
                                                           bool rootIsRecord)
{
    const QSharedPointer<CCmnFormBox> holder = GetBox(boxId);
    // A missing box adds no entry, so list indexes count only the panels actually built.
    if (!holder)
        return;
    // The index is read before the append: the first panel uses splits 0, the second splits 1.
    const qint32 panelIndex = qint32(m_Panels.size());
    // Without ancestry settings the panel starts from default splits.
    const CCmnFormBoxSplitSettings split =
        m_AncestrySettings ? m_AncestrySettings->GetPanelSplits(panelIndex) : CCmnFormBoxSplitSettings();
    auto panel = QSharedPointer<CBioRegAncestryPanel>::create(*this, m_AncestrySettings, m_AncestryStickyState,
                                                              m_CellLayoutElt, m_CellDataElt, theme, defaultTheme,
                                                              params, split, holder);
    if (!rootIsRecord) {
        panel->SetEditable(*Reg(), true, false);
        panel->Update(*Reg());
    }
    // The holder box's grab starts default-constructed and is filled by the next ApplyTheme.
    m_Panels.append({boxId, panel, rootIsRecord, {}});
}

CBioRegAncestryPanel *CBioRegThemedFormWithAncestryPanels::GetPanel(qint32 boxId) const
{
    // The pointer is owned by the shared pointer in the list and stays valid only while that entry
    // is kept.
    for (const CBioRegAncestryPanelRef &ref : m_Panels) {
        if (ref.m_BoxId == boxId)
            return ref.m_Panel.data();
    }
    return nullptr;
}

bool CBioRegThemedFormWithAncestryPanels::FindGenerationBox(qint32 boxId, qint32 *generation,
                                                            qint32 *panelBoxId) const
{
    // Outputs are reset first, so a caller reads -1 and 0 after any failure.
    if (generation)
        *generation = -1;
    if (panelBoxId)
        *panelBoxId = 0;
    if (boxId < 1)
        return false;
    // Checks generations 0 up to Generations() - 1 of each panel in list order and stops at the
    // first box that matches.
    for (const CBioRegAncestryPanelRef &ref : m_Panels) {
        for (qint32 g = 0; g < ref.m_Panel->Generations(); ++g) {
            if (ref.m_Panel->GenerationBoxId(g) != boxId)
                continue;
            if (generation)
                *generation = g;
            if (panelBoxId)
                *panelBoxId = ref.m_BoxId;
            return true;
        }
    }
    return false;
}

bool CBioRegThemedFormWithAncestryPanels::IsPanelBox(qint32 boxId) const
{
    return std::any_of(m_Panels.cbegin(), m_Panels.cend(),
                       [boxId](const CBioRegAncestryPanelRef &ref) { return ref.m_BoxId == boxId; });
}

bool CBioRegThemedFormWithAncestryPanels::PanelHasRecordRoot(qint32 boxId) const
{
    for (const CBioRegAncestryPanelRef &ref : m_Panels) {
        if (ref.m_BoxId == boxId)
            return ref.m_RootIsRecord;
    }
    return false;
}

bool CBioRegThemedFormWithAncestryPanels::ApplyTheme(const QString &name, CCmnTheme &theme,
                                                     const CCmnTheme &defaultTheme,
                                                     const CCmnThemedFormAutoParams *params, qint32 source)
{
    // When the base form handles the name, it returns true and no panel is consulted.
    if (CBioRegThemedForm::ApplyTheme(name, theme, defaultTheme, params, source))
        return true;
    // An empty name or the form default means every element, so each holder box grabs both its
    // layout and data elements again.
    const bool all = name.isEmpty() || name == kCmnFormDefault;
    for (CBioRegAncestryPanelRef &ref : m_Panels) {
        if (all || name == m_LayoutElt)
            ref.m_PanelBoxGrab.GrabLayoutElt(theme, defaultTheme, m_LayoutElt, *this, ref.m_BoxId, BoxNames(), params);
        if (all || name == m_DataElt)
            ref.m_PanelBoxGrab.GrabDataElt(theme, defaultTheme, m_DataElt, BoxNames(), params);
        // The first panel that reports the name handled ends the loop, so later panels get no
        // grabs in that call.
        if (ref.m_Panel->ApplyTheme(*Reg(), name, theme, defaultTheme, params, source))
            return true;
    }
    return false;
}

void CBioRegThemedFormWithAncestryPanels::ApplyGrabs()
{
    // The base form's grabs are applied first. Then, for each panel, its holder box gets its grab
    // before the panel applies its own.
    CBioRegThemedForm::ApplyGrabs();
    for (CBioRegAncestryPanelRef &ref : m_Panels) {
        ref.m_PanelBoxGrab.ApplyToBox(*this, ref.m_BoxId);
        ref.m_Panel->ApplyGrabs();
    }
}

void CBioRegThemedFormWithAncestryPanels::RefreshBoxes(qint32 changeId)
{
    // std::as_const keeps the range loop from detaching the implicitly shared QList.
    for (const CBioRegAncestryPanelRef &ref : std::as_const(m_Panels)) {
        ref.m_Panel->MarkDirty();
        ref.m_Panel->Update(*Reg());
    }
    CBioRegThemedForm::RefreshBoxes(changeId);
}

void CBioRegThemedFormWithAncestryPanels::StoreSplitSettings(qint32 boxId)
{
    // The base form stores its own splits even when no panel split is kept.
    CBioRegThemedForm::StoreSplitSettings(boxId);
    if (!m_AncestrySettings)
        return;
    const qint32 n = m_AncestrySettings->m_Generations;
    // Panel splits are kept only for chart sizes from 2 to kMaxGenerations.
    if (n < 2 || n > CBioRegThemedFormWithAncestryPanelsSettings::kMaxGenerations)
        return;
    const QSharedPointer<CCmnFormBox> box = GetBox(boxId);
    if (!box)
        return;
    // The splits are stored under the list index, the same index AddAncestryPanel reads them back
    // from.
    for (qint32 index = 0; index < m_Panels.size(); ++index) {
        if (m_Panels.at(index).m_BoxId == boxId)
            m_AncestrySettings->StorePanelSplits(index, box->GetSplitSettings());
    }
}

void CBioRegThemedFormWithAncestryPanels::HandleRegRecordNotification(qint32 recordId, qint32 code)
{
    for (const CBioRegAncestryPanelRef &ref : std::as_const(m_Panels)) {
        if (code == CCmnReg::RecordDeleted)
            ref.m_Panel->Refill(*Reg());
        else
            ref.m_Panel->HandleRegRecordNotification(*Reg(), recordId, code);
    }
}

bool CBioRegThemedFormWithAncestryPanels::FindAncestryCell(qint32 boxId, qint32 *childRecord, qint32 *sex,
                                                           qint32 *generation, qint32 *pathBits,
                                                           qint32 *panelBoxId) const
{
    // Only panelBoxId is reset on failure; the other outputs hold whatever the panels' FindCell
    // left in them.
    for (const CBioRegAncestryPanelRef &ref : m_Panels) {
        if (ref.m_Panel->FindCell(boxId, childRecord, sex, generation, pathBits)) {
            if (panelBoxId)
                *panelBoxId = ref.m_BoxId;
            return true;
        }
    }
    if (panelBoxId)
        *panelBoxId = 0;
    return false;
}

qint32 CBioRegThemedFormWithAncestryPanels::GetRootParentRecNo(qint32, qint32) const
{
    return 0;
}

bool CBioRegThemedFormWithAncestryPanels::SetRootParentRecNo(qint32, qint32, qint32)
{
    return false;
}

void CBioRegThemedFormWithAncestryPanels::NameChartBoxes(const QString &rootStem)
{
    // Replaces the root and both ornament names and sets the header flag that
    // ApplyThemeToHeaderBoxes checks.
    CCmnThemedFormBoxNames &names = BoxNames();
    names.m_Root = Named(QStringLiteral("Background"), rootStem);
    names.m_HasHeader = true;
    names.m_LeftHeaderOrnament = Named(QStringLiteral("Logo"), QStringLiteral("CMN-LEFTHEADERORNAMENT"));
    names.m_RightHeaderOrnament = Named(QStringLiteral("Right Logo"), QStringLiteral("CMN-RIGHTHEADERORNAMENT"));
}

qint32 CBioRegThemedFormWithAncestryPanels::AddHeaderBox(const QString &name)
{
    const QSharedPointer<CCmnFormBox> header = GetBox(HeaderId());
    // A return of 0 means no box was built; BindBox, UpdatePicturePlaceholder and
    // ApplyThemeToHeaderBoxes all skip ids of 0 or less.
    if (!header || HeaderId() <= 0)
        return 0;
    // Each successful call uses up a new box id.
    const qint32 id = TakeNextBoxId();
    AddChildBox(header, id, 0, CCmnForm::ChildClickable | CCmnForm::ChildFilledWithContent)
        ->SetName(name);
    return id;
}

void CBioRegThemedFormWithAncestryPanels::ApplyThemeToHeaderBoxes(const QString &name, CCmnTheme &theme,
                                                                  const CCmnTheme &defaultTheme,
                                                                  const CCmnThemedFormAutoParams *params,
                                                                  const QList<CHeaderBox> &boxes)
{
    const bool all = name.isEmpty() || name == kCmnFormDefault;
    // A "CMN-HEADER" change regrabs only the header boxes' layout, never their data.
    const bool header = BoxNames().m_HasHeader && name == kCmnHeader;
    for (const CHeaderBox &box : boxes) {
        // Boxes that were never built carry id 0 and are skipped.
        if (box.m_Id <= 0)
            continue;
        const QString layoutElt = box.m_Stem + QStringLiteral("-LAYOUT");
        const QString dataElt = box.m_Stem + QStringLiteral("-DATA");
        if (all || header || name == layoutElt)
            box.m_Grab.GrabLayoutElt(theme, defaultTheme, layoutElt, *this, box.m_Id, BoxNames(), params);
        if (all || name == dataElt) {
            box.m_Grab.GrabDataElt(theme, defaultTheme, dataElt, BoxNames(), params);
            // Binding runs after the new text is grabbed, so it binds the fields that text names.
            box.m_Bind();
        }
    }
}

void CBioRegThemedFormWithAncestryPanels::BindBox(qint32 boxId, CBioRegThemedFormIndividualBoxGrab &grab,
                                                 qint32 recordId)
{
    if (boxId <= 0)
        return;
    // The grab reads the record before it is pushed into the box.
    grab.GrabIndividual(*Reg(), recordId);
    grab.ApplyToBox(*this, boxId);
}

void CBioRegThemedFormWithAncestryPanels::UpdatePicturePlaceholder(qint32 boxId,
                                                                   CBioRegThemedFormIndividualPicBoxGrab &grab,
                                                                   qint32 term, qint32 recordId)
{
    if (boxId <= 0)
        return;
    // With a record id of 0 or less the tooltip is cleared, but the box is still bound.
    SetBoxToolTip(boxId, recordId > 0 ? QStringLiteral("Click to set %1's %2")
                                            .arg(GetBioTerm(term, BioTermLowerCase), QStringLiteral("Photo").toLower())
                                      : QString());
    BindBox(boxId, grab, recordId);
}
