/*
 * Holds the generation count and, for each panel index, the stored splits of every
 * size-and-orientation slot. GetPanelSplits and StorePanelSplits choose the slot from the current
 * generations and orientation, so changing either one changes which stored split is used. Write
 * emits the entries sorted by index, each after an entry marker, with an end marker at the close,
 * and Read rebuilds the hash from that list.
 */
#include "bioregthemedformwithancestrypanelssettings.h"

#include "cmnformvalueblock.h"

#include <QDataStream>

#include <algorithm>

namespace {
constexpr quint8 kAncestryPanelsSettingsTag = 97;
constexpr quint8 kAncestryPanelsSettingsVersion = 0;
constexpr quint8 kEntryMarker = 0;
constexpr quint8 kEndMarker = 1;
} // namespace

CCmnFormBoxSplitSettings CBioRegThemedFormWithAncestryPanelsSettings::GetPanelSplits(qint32 panelIndex) const
{
    const qint32 slot = CBioRegAncestryPanelSplits::SlotFor(m_Generations, m_Orientation);
    // A negative slot means the current size needs no division, and an empty split is returned for
    // it.
    if (slot < 0)
        return CCmnFormBoxSplitSettings();
    const auto found = m_PanelSplits.constFind(panelIndex);
    if (found == m_PanelSplits.cend())
        return CBioRegAncestryPanelSplits::DefaultSlot(slot);
    return found->m_Slots[size_t(slot)];
}

void CBioRegThemedFormWithAncestryPanelsSettings::StorePanelSplits(qint32 panelIndex,
                                                                   const CCmnFormBoxSplitSettings &split)
{
    const qint32 slot = CBioRegAncestryPanelSplits::SlotFor(m_Generations, m_Orientation);
    if (slot >= 0)
        m_PanelSplits[panelIndex].m_Slots[size_t(slot)] = split;
}

void CBioRegThemedFormWithAncestryPanelsSettings::CopyFrom(const CBioRegThemedFormWithAncestryPanelsSettings &other)
{
    CBioRegThemedFormSettings::CopyFrom(other);
    m_Generations = other.m_Generations;
    m_PanelSplits = other.m_PanelSplits;
}

bool CBioRegThemedFormWithAncestryPanelsSettings::IsEqual(
    const CBioRegThemedFormWithAncestryPanelsSettings &other) const
{
    return CBioRegThemedFormSettings::IsEqual(other) && m_Generations == other.m_Generations
        && m_PanelSplits == other.m_PanelSplits;
}

void CBioRegThemedFormWithAncestryPanelsSettings::Write(QDataStream &out) const
{
    CBioRegThemedFormSettings::Write(out);
    out << kAncestryPanelsSettingsTag << kAncestryPanelsSettingsVersion << quint8(m_Generations);
    // Ascending, so that the same settings always give the same bytes.
    QList<qint32> indexes = m_PanelSplits.keys();
    std::sort(indexes.begin(), indexes.end());
    for (qint32 index : std::as_const(indexes)) {
        out << kEntryMarker << index;
        m_PanelSplits.value(index).Write(out);
    }
    out << kEndMarker;
}

bool CBioRegThemedFormWithAncestryPanelsSettings::Read(QDataStream &in)
{
    if (!CBioRegThemedFormSettings::Read(in))
        return false;
    if (!CmnReadTagAndVersion(in, kAncestryPanelsSettingsTag, kAncestryPanelsSettingsVersion))
        return false;
    quint8 generations = 0;
    in >> generations;
    // Example: a stored 0 becomes 1 and a stored 9 becomes 6.
    m_Generations = std::clamp(qint32(generations), kMinGenerations, kMaxGenerations);
    // Cleared before the entries are read so old and new panels never mix. The members are already
    // changed at this point, which is why callers read into a fresh object.
    m_PanelSplits.clear();
    for (;;) {
        quint8 marker = 0xFF;
        in >> marker;
        // Running out of bytes before the end marker leaves a non-Ok status and returns false
        // without calling CmnFailBlock.
        if (in.status() != QDataStream::Ok)
            return false;
        if (marker == kEndMarker)
            return true;
        if (marker != kEntryMarker)
            return CmnFailBlock(in);
        qint32 index = 0;
        in >> index;
        CBioRegAncestryPanelSplits splits;
        if (in.status() != QDataStream::Ok || !splits.Read(in))
            return CmnFailBlock(in);
        // insert replaces an existing key, so when an index repeats, its last entry is the one
        // kept.
        m_PanelSplits.insert(index, splits);
    }
}
