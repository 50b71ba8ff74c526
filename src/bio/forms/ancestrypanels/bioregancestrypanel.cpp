/*
 * Keeps a fixed binary tree of ancestor cells in one list, with position 0 standing for the root,
 * and builds one form column per generation with one box per cell. Cells can be found by position,
 * by key (generation shifted above bit 16, path bits below) or by box id. FillAncestors writes
 * records into cells by walking parent links from a key. RefreshCell and Update push each cell's
 * record and highlight colour into its box through the cell's grab, and the notification and theme
 * handlers choose which of these to run. Highlight colours are cached per record id and worked out
 * again only when m_Dirty is set.
 */
#include "bioregancestrypanel.h"

#include "bioancestorcellaccessors.h"
#include "bioancestorhighlight.h"
#include "bioancestoroccurrences.h"
#include "bioreg.h"
#include "bioregrecord.h"
#include "bioregthemedformwithancestrypanelssettings.h"
#include "bioregthemedformwithancestrypanelsstickystate.h"
#include "bioterminology.h"
#include "cmnformbox.h"
#include "cmnhtmlescape.h"
#include "cmnthemedform.h"

#include <QBrush>
#include <QColor>

#include <algorithm>

namespace {

// Keys hold the generation from bit 16 up and the path bits in the low 16; GenerationOfKey and the
// 0xFFFF mask in FillAncestors take them apart again.
constexpr qint32 kGenerationShift = 16;
constexpr double kHighlightOpacity = 0.7;

qint32 GenerationOfKey(qint32 key)
{
    return key >> kGenerationShift;
}

// The record the walk may put in a cell: none for ids that name no animal in
// use (below 1 is kept as it is, so that a damaged link still shows as such).
qint32 UsableRecord(const CBioReg &reg, qint32 recordId)
{
    // Id 12 with no record gives 0, while id -3 stays -3; the walk looks up only ids above 0, so
    // -3 still counts as no animal there.
    return recordId > 0 && !reg.GetBioRecord(recordId) ? 0 : recordId;
}

} // namespace

CBioRegAncestryPanel::CBioRegAncestryPanel(
    CCmnThemedForm &form, const QSharedPointer<CBioRegThemedFormWithAncestryPanelsSettings> &settings,
    const QSharedPointer<CBioRegThemedFormWithAncestryPanelsStickyState> &stickyState, const QString &cellLayoutElt,
    const QString &cellDataElt, CCmnTheme &theme, const CCmnTheme &defaultTheme, const CCmnThemedFormAutoParams *params,
    const CCmnFormBoxSplitSettings &panelSplit, const QSharedPointer<CCmnFormBox> &holder)
    : m_Settings(settings)
    , m_StickyState(stickyState)
    , m_Form(&form)
    , m_CellLayoutElt(cellLayoutElt)
    , m_CellDataElt(cellDataElt)
{
    using Settings = CBioRegThemedFormWithAncestryPanelsSettings;
    // The settings reader keeps n in range, but the panel's cell count and its
    // walks depend on it, so it is kept in range here as well.
    m_Generations = std::clamp(settings ? settings->m_Generations : 4, Settings::kMinGenerations,
                               Settings::kMaxGenerations);
    const qint32 n = m_Generations;
    // The gap is read once here with automatic off and fixed into both splits, which is why
    // ApplyTheme asks for a rebuild when a whole chart size changes.
    const CCmnMetric gap =
        BioCellSizeLayoutGetBoxGap(theme, defaultTheme, m_CellLayoutElt, form.BoxNames(), params, n, false);

    CCmnFormBoxSplitSettings ownPanelSplit = panelSplit;
    ownPanelSplit.m_Gap = gap;
    CCmnFormBoxSplitSettings columnSplit;
    columnSplit.m_Gap = gap;

    // Slot 0 is a null placeholder for the root, so real positions start at 1 and 0 can mean none;
    // n = 4 reserves 30 cells plus that slot.
    m_Cells.reserve(CellCount(n) + 1);
    m_Cells.append(nullptr);
    for (qint32 g = 0; g < n; ++g) {
        // Generation g has 2 << g cells: 2 parents, then 4 grandparents, and so on.
        for (qint32 i = 0; i < (2 << g); ++i) {
            auto cell = QSharedPointer<CBioRegAncestryPanelCell>::create(n, g);
            // Even indexes are sires and odd ones dams, so each pair of parents sits side by side.
            cell->m_Sex = (i % 2) ? 2 : 1;
            cell->m_Index = i;
            cell->m_PathBits = PathBits(g, i);
            const qint32 position = qint32(m_Cells.size());
            m_PositionByGenerationIndex.insert((g << kGenerationShift) | i, position);
            m_PositionByKey.insert(Key(g, cell->m_PathBits), position);
            m_Cells.append(cell);
        }
    }
    for (qint32 position = 1; position < m_Cells.size(); ++position) {
        CBioRegAncestryPanelCell &cell = *m_Cells[position];
        const qint32 g = cell.m_Generation;
        const qint32 i = cell.m_Index;
        // Parents are at 2i and 2i + 1 one generation up, so the child is at i / 2 one down; for
        // example, (2, 5) is the dam of (1, 2), whose sire is (2, 4).
        cell.m_ChildPosition = g == 0 ? 0 : Position(g - 1, i / 2);
        // The last generation keeps sire and dam positions of 0, which ends RefreshCell's
        // recursion.
        if (g < n - 1) {
            cell.m_SirePosition = Position(g + 1, 2 * i);
            cell.m_DamPosition = Position(g + 1, 2 * i + 1);
        }
    }

    holder->SetSplitSettings(ownPanelSplit);
    holder->SetClickable(true);
    holder->SetActiveMode(CmnFormBoxNeverFilled);

    // Box ids are taken in order, a column and then its cells, generation by generation, and each
    // cell's box is a child of its generation's column.
    for (qint32 g = 0; g < n; ++g) {
        const qint32 columnId = form.TakeNextBoxId();
        const QSharedPointer<CCmnFormBox> column =
            form.AddChildBox(holder, columnId, 0, CCmnForm::ChildClickable | CCmnForm::ChildNeverFilled);
        column->SetName(QStringLiteral("ancestrypanel-gen-%1").arg(g));
        column->SetSplitSettings(columnSplit);
        m_GenerationBoxIds[size_t(g)] = columnId;
        for (qint32 i = 0; i < (2 << g); ++i) {
            const qint32 position = Position(g, i);
            CBioRegAncestryPanelCell &cell = *m_Cells[position];
            cell.m_BoxId = form.TakeNextBoxId();
            const QSharedPointer<CCmnFormBox> box = form.AddChildBox(
                column, cell.m_BoxId, 0, CCmnForm::ChildClickable | CCmnForm::ChildFilledWithContent);
            box->SetName(QStringLiteral("ancestrypanel-cell-%1-%2").arg(g).arg(i));
            box->SetToolTip(QStringLiteral("Click to set %1").arg(CmnHtmlEscape(GetBioGenerationWord(g, cell.m_Sex))));
            m_PositionByBoxId.insert(cell.m_BoxId, position);
        }
    }
}

// n = 4 gives 32 - 2 = 30, that is 2 + 4 + 8 + 16.
qint32 CBioRegAncestryPanel::CellCount(qint32 generations)
{
    return (2 << generations) - 2;
}

qint32 CBioRegAncestryPanel::Position(qint32 generation, qint32 index)
{
    // Earlier generations hold 2^(g+1) - 2 cells and slot 0 adds one, so (0, 0) is 1, (0, 1) is 2
    // and (1, 0) is 3.
    return (2 << generation) - 1 + index;
}

// Reads the index from its top bit down: bit g - k of the index is 0 for a sire at generation k,
// and a sire sets bit k. For (1, 1), index 01, generation 0 is a sire, so bit 0 is set; the cell
// itself is a dam, so bit 1 is not, and the result is 1.
qint32 CBioRegAncestryPanel::PathBits(qint32 generation, qint32 index)
{
    qint32 bits = 0;
    for (qint32 k = 0; k <= generation; ++k) {
        if (((index >> (generation - k)) & 1) == 0)
            bits |= 1 << k;
    }
    return bits;
}

const CBioRegAncestryPanelCell *CBioRegAncestryPanel::Cell(qint32 position) const
{
    return position > 0 && position < m_Cells.size() ? m_Cells.at(position).data() : nullptr;
}

qint32 CBioRegAncestryPanel::GenerationBoxId(qint32 generation) const
{
    return generation >= 0 && generation < qint32(m_GenerationBoxIds.size()) ? m_GenerationBoxIds[size_t(generation)]
                                                                               : 0;
}

qint32 CBioRegAncestryPanel::RecordAtKey(qint32 key) const
{
    const CBioRegAncestryPanelCell *cell = Cell(PositionOfKey(key));
    return cell ? cell->m_Record : 0;
}

// Only the placeholder display reads m_Editable, and the change shows on the next refresh.
void CBioRegAncestryPanel::SetEditable(const CBioReg &reg, bool editable, bool refresh)
{
    m_Editable = editable;
    if (refresh)
        Update(reg);
}

void CBioRegAncestryPanel::SetRootParents(const CBioReg &reg, qint32 sireId, qint32 damId, bool refresh)
{
    // The sire's key has path bit 0 set and the dam's has none. Each walk rewrites its whole side
    // and clears the cells above an unknown parent to 0.
    FillAncestors(reg, Key(0, 1), sireId);
    FillAncestors(reg, Key(0, 0), damId);
    // The set of ancestors changed, so the colours must be worked out again before Update uses
    // them.
    m_Dirty = true;
    if (refresh)
        Update(reg);
}

void CBioRegAncestryPanel::SetRootSire(const CBioReg &reg, qint32 recordId, bool refresh)
{
    FillAncestors(reg, Key(0, 1), recordId);
    m_Dirty = true;
    if (refresh)
        Update(reg);
}

void CBioRegAncestryPanel::SetRootDam(const CBioReg &reg, qint32 recordId, bool refresh)
{
    FillAncestors(reg, Key(0, 0), recordId);
    m_Dirty = true;
    if (refresh)
        Update(reg);
}

void CBioRegAncestryPanel::SetRootParent(const CBioReg &reg, qint32 sex, qint32 recordId, bool refresh)
{
    if (sex == 1)
        SetRootSire(reg, recordId, refresh);
    else if (sex == 2)
        SetRootDam(reg, recordId, refresh);
}

void CBioRegAncestryPanel::FillAncestors(const CBioReg &reg, qint32 key, qint32 recordId)
{
    // An explicit stack: at most one pair per generation side is waiting, and
    // the walk ends at the last generation shown whatever the links say.
    QVector<std::pair<qint32, qint32>> stack;
    // The key may name any cell, not only a root parent; the notification handler starts walks
    // from inner cells.
    stack.append({recordId, key});
    while (!stack.isEmpty()) {
        const auto [requested, cellKey] = stack.takeLast();
        // A key outside the chart maps to position 0 and is dropped.
        const qint32 position = PositionOfKey(cellKey);
        if (position == 0)
            continue;
        const qint32 record = UsableRecord(reg, requested);
        // Every cell reached is written, so an unknown animal leaves zeros all the way up its
        // branch.
        m_Cells[position]->m_Record = record;
        const qint32 g = GenerationOfKey(cellKey);
        if (g >= m_Generations - 1)
            continue;
        const CBioRegRecord *animal = record > 0 ? reg.GetBioRecord(record) : nullptr;
        const qint32 pathBits = cellKey & 0xFFFF;
        // The sire's key sets the next path bit, so the root's sire Key(0, 1) leads to Key(1, 3).
        stack.append({animal ? animal->m_Sire : 0, Key(g + 1, pathBits | (1 << (g + 1)))});
        // The dam's key keeps the path bits and adds one to the generation, so Key(0, 1) leads to
        // Key(1, 1).
        stack.append({animal ? animal->m_Dam : 0, cellKey + (1 << kGenerationShift)});
    }
}

void CBioRegAncestryPanel::Refill(const CBioReg &reg)
{
    // Reads the root parents from their cells before the walks overwrite them.
    SetRootParents(reg, RecordAtKey(Key(0, 1)), RecordAtKey(Key(0, 0)), true);
}

void CBioRegAncestryPanel::ComputeHighlightColours(const CBioReg &reg)
{
    m_HighlightColours.clear();
    // Dirty is cleared even with highlighting off; the map then stays empty and no cell gets a
    // colour.
    m_Dirty = false;
    if (!m_StickyState || m_StickyState->m_HighlightMode == BioHighlightNone)
        return;
    QVector<CBioAncestorOccurrences> occurrences;
    QVector<int> ids;
    // Colours are kept only when the collection succeeds; otherwise the map stays empty.
    if (reg.GetParentIndex().CollectAncestors(m_Generations, RecordAtKey(Key(0, 1)), RecordAtKey(Key(0, 0)),
                                              &occurrences, &ids, nullptr))
        m_HighlightColours = BioAssignAncestorHighlightColours(m_StickyState->m_HighlightMode, occurrences, ids);
}

void CBioRegAncestryPanel::Update(const CBioReg &reg)
{
    if (m_Dirty)
        ComputeHighlightColours(reg);
    for (qint32 position = 1; position < m_Cells.size(); ++position)
        RefreshCell(reg, position, false);
}

void CBioRegAncestryPanel::RefreshCell(const CBioReg &reg, qint32 position, bool recursive)
{
    if (position < 1 || position >= m_Cells.size())
        return;
    CBioRegAncestryPanelCell &cell = *m_Cells[position];
    // Six levels at most: the last generation has no parent cells.
    if (recursive) {
        if (cell.m_SirePosition > 0)
            RefreshCell(reg, cell.m_SirePosition, true);
        if (cell.m_DamPosition > 0)
            RefreshCell(reg, cell.m_DamPosition, true);
    }
    if (const QSharedPointer<CCmnFormBox> box = m_Form->GetBox(cell.m_BoxId)) {
        // The child counts as known when it is the root or holds a record above 0. This means an
        // editable chart offers open cells only one generation past the known animals.
        const bool childKnown = cell.m_ChildPosition == 0 || m_Cells[cell.m_ChildPosition]->m_Record > 0;
        box->SetShowPlaceholder(cell.m_Record == 0 && m_Editable && childKnown);
    }
    cell.m_Grab.GrabIndividual(reg, cell.m_Record);
    // Empty and unknown cells are never coloured, even if the map held their id.
    const auto colour = cell.m_Record > 0 ? m_HighlightColours.constFind(cell.m_Record) : m_HighlightColours.cend();
    if (colour != m_HighlightColours.cend()) {
        cell.m_Grab.m_FillOverride = true;
        cell.m_Grab.m_FillOverrideStyle = Qt::SolidPattern;
        cell.m_Grab.m_FillOverrideColor = QColor(*colour);
        cell.m_Grab.m_FillOverrideOpacity = kHighlightOpacity;
    } else {
        // Clearing the override keeps a colour from an earlier refresh from staying on a cell that
        // lost its highlight.
        cell.m_Grab.m_FillOverride = false;
    }
    cell.m_Grab.ApplyToBox(*m_Form, cell.m_BoxId);
}

void CBioRegAncestryPanel::HandleRegRecordNotification(const CBioReg &reg, qint32 recordId, qint32 code)
{
    if (recordId < 1)
        return;
    if (code == CCmnReg::RecordChanged) {
        // A changed animal may fill several cells, for example when it is reached on both sides;
        // each is redrawn without a new walk.
        for (qint32 position = 1; position < m_Cells.size(); ++position) {
            if (m_Cells[position]->m_Record == recordId)
                RefreshCell(reg, position, false);
        }
        return;
    }
    if (code != CCmnReg::SireSet && code != CCmnReg::DamSet)
        return;
    const CBioRegRecord *record = reg.GetBioRecord(recordId);
    // A missing record counts as parent 0, which clears the branch above.
    const qint32 parent = record ? (code == CCmnReg::SireSet ? record->m_Sire : record->m_Dam) : 0;
    const bool highlighting = m_StickyState && m_StickyState->m_HighlightMode != BioHighlightNone;
    bool shown = false;
    // Every cell showing the animal gets its sire or dam side walked again.
    for (qint32 position = 1; position < m_Cells.size(); ++position) {
        const CBioRegAncestryPanelCell &cell = *m_Cells[position];
        if (cell.m_Record != recordId)
            continue;
        shown = true;
        const qint32 side = code == CCmnReg::SireSet ? cell.m_SirePosition : cell.m_DamPosition;
        // A cell in the last generation has no parent cells to fill.
        if (side == 0)
            continue;
        const CBioRegAncestryPanelCell &sideCell = *m_Cells[side];
        FillAncestors(reg, Key(sideCell.m_Generation, sideCell.m_PathBits), parent);
        // Without highlighting, only the cell and the walked branch change, so they are redrawn in
        // place. With highlighting, any colour may change, so one full Update follows the loop.
        if (!highlighting) {
            RefreshCell(reg, position, false);
            RefreshCell(reg, side, true);
        }
    }
    if (highlighting && shown) {
        m_Dirty = true;
        Update(reg);
    }
}

bool CBioRegAncestryPanel::ApplyTheme(const CBioReg &reg, const QString &filter, CCmnTheme &theme,
                                      const CCmnTheme &defaultTheme, const CCmnThemedFormAutoParams *params,
                                      qint32 source)
{
    // A change to the form-wide default asks for a rebuild.
    if (filter == QLatin1String("CMN-DEFAULT"))
        return true;
    const bool layout = filter == m_CellLayoutElt;
    const bool data = filter == m_CellDataElt;
    qint32 first = 0;
    qint32 last = m_Generations - 1;
    if (layout || data) {
        // A whole chart size changed, among it the gap fixed when the panel was built.
        if (layout && source == -1)
            return true;
        // For example, a source of 2 limits the grabs to generation 2; a source at or past n
        // leaves first above last, so no cell is grabbed.
        if (source >= 0) {
            first = source;
            last = std::min(source, m_Generations - 1);
        }
    }
    const auto inRange = [&](const CBioRegAncestryPanelCell &cell) {
        return cell.m_Generation >= first && cell.m_Generation <= last;
    };
    // An empty filter reloads both elements for every cell. A filter naming neither element grabs
    // nothing and returns false.
    if (filter.isEmpty() || layout) {
        for (qint32 position = 1; position < m_Cells.size(); ++position) {
            CBioRegAncestryPanelCell &cell = *m_Cells[position];
            if (inRange(cell))
                cell.m_Grab.GrabLayoutElt(theme, defaultTheme, m_CellLayoutElt, *m_Form, cell.m_BoxId,
                                          m_Form->BoxNames(), params);
        }
        // A layout change stops here, without reloading the data element.
        if (layout)
            return false;
    }
    if (filter.isEmpty() || data) {
        for (qint32 position = 1; position < m_Cells.size(); ++position) {
            CBioRegAncestryPanelCell &cell = *m_Cells[position];
            if (!inRange(cell))
                continue;
            cell.m_Grab.GrabDataElt(theme, defaultTheme, m_CellDataElt, m_Form->BoxNames(), params);
            // The animal is grabbed again after the data element is reloaded.
            cell.m_Grab.GrabIndividual(reg, cell.m_Record);
        }
    }
    return false;
}

void CBioRegAncestryPanel::ApplyGrabs()
{
    // Pushes the existing grabs into the boxes without grabbing anything new.
    for (qint32 position = 1; position < m_Cells.size(); ++position)
        m_Cells[position]->m_Grab.ApplyToBox(*m_Form, m_Cells[position]->m_BoxId);
}

bool CBioRegAncestryPanel::FindCell(qint32 boxId, qint32 *childRecord, qint32 *sex, qint32 *generation,
                                    qint32 *pathBits) const
{
    if (boxId < 1)
        return false;
    const qint32 position = PositionOfBox(boxId);
    if (position == 0)
        return false;
    const CBioRegAncestryPanelCell &cell = *m_Cells[position];
    // Cells of the first generation report child record 0, since their child is the root, which
    // has no cell.
    if (childRecord)
        *childRecord = cell.m_ChildPosition > 0 ? m_Cells[cell.m_ChildPosition]->m_Record : 0;
    if (sex)
        *sex = cell.m_Sex;
    if (generation)
        *generation = cell.m_Generation;
    if (pathBits)
        *pathBits = cell.m_PathBits;
    return true;
}
