/*
 * Builds, writes and reads the ten split settings of the ancestry panel, one per chart size and
 * orientation. The constructor fills every slot from DefaultSlot, which takes the size's row of
 * default proportions; Write and Read use the same tag, version and slot order.
 */
#include "bioancestrypanelsplits.h"

#include "cmnformvalueblock.h"

#include <QDataStream>

namespace {

// Read fails on a tag or version that differs from these.
constexpr quint8 kAncestryPanelSplitsTag = 105;
constexpr quint8 kAncestryPanelSplitsVersion = 0;

// Proportions of charts of 2 to 6 generations, from the root side.
const QList<double> &DefaultProportions(qint32 generations)
{
    static const QList<QList<double>> proportions{
        {0.4, 0.6},
        {0.25, 0.3, 0.45},
        {0.16, 0.22, 0.27, 0.35},
        {0.15, 0.18, 0.21, 0.22, 0.24},
        {0.13, 0.15, 0.16, 0.17, 0.18, 0.21},
    };
    // Row generations - 2: 2 generations takes row 0 and 6 takes row 4.
    return proportions.at(generations - 2);
}

} // namespace

CBioRegAncestryPanelSplits::CBioRegAncestryPanelSplits()
{
    for (qint32 slot = 0; slot < kSlotCount; ++slot)
        m_Slots[size_t(slot)] = DefaultSlot(slot);
}

qint32 CBioRegAncestryPanelSplits::SlotFor(qint32 generations, quint32 orientation)
{
    if (generations < 2 || generations > 6)
        return -1;
    // For example, 4 generations with any non-zero orientation: 2 * (4 - 2) + 1 = 5.
    return 2 * (generations - 2) + (orientation == 0 ? 0 : 1);
}

CCmnFormBoxSplitSettings CBioRegAncestryPanelSplits::DefaultSlot(qint32 slot)
{
    // Inverts SlotFor: slots 4 and 5 both give 4 generations, so orientation does not change the
    // defaults.
    const qint32 generations = slot / 2 + 2;
    CCmnFormBoxSplitSettings split;
    split.m_Horizontal = true;
    split.m_Dividers = true;
    split.m_EqualSplit = false;
    split.m_DividerColor = QColor(0xB7, 0xB9, 0xFF);
    split.m_MinimumFraction = 0.01;
    split.m_Proportions = DefaultProportions(generations);
    split.NormaliseSplitProportions(generations);
    return split;
}

void CBioRegAncestryPanelSplits::Write(QDataStream &out) const
{
    out << kAncestryPanelSplitsTag << kAncestryPanelSplitsVersion;
    for (const CCmnFormBoxSplitSettings &split : m_Slots)
        split.Write(out);
}

bool CBioRegAncestryPanelSplits::Read(QDataStream &in)
{
    if (!CmnReadTagAndVersion(in, kAncestryPanelSplitsTag, kAncestryPanelSplitsVersion))
        return CmnFailBlock(in);
    // A slot that fails stops the read; slots read before it keep their new values.
    for (CCmnFormBoxSplitSettings &split : m_Slots) {
        if (!split.Read(in))
            return CmnFailBlock(in);
    }
    // True only if the stream is still good after the last slot.
    return in.status() == QDataStream::Ok;
}
