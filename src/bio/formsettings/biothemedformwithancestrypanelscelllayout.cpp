/*
 * Keeps the ancestor cells' layout at three levels: a default, up to six per-size layouts and up
 * to 21 per-size-and-generation layouts, the last two optional. The Get accessors create a missing
 * layout on demand. SizeLayout and GenLayout return null for a missing one, which is how Write
 * skips absent levels. Read sets all three levels anew from the stream.
 */
#include "biothemedformwithancestrypanelscelllayout.h"

#include "cmnformvalueblock.h"

#include <QDataStream>

namespace {
constexpr quint8 kCellLayoutTag = 106;
constexpr quint8 kCellLayoutVersion = 0;
constexpr qint32 kMaskBits = 32;
} // namespace

CCmnThemedFormBoxGenericLayout &CBioThemedFormWithAncestryPanelsCellLayout::GetSizeLayout(qint32 n)
{
    Q_ASSERT(n >= 1 && n <= kBioCellChartSizes);
    std::optional<CCmnThemedFormBoxGenericLayout> &layout = m_SizeLayouts[size_t(n - 1)];
    if (!layout)
        layout.emplace();
    return *layout;
}

CCmnThemedFormBoxGenericLayout &CBioThemedFormWithAncestryPanelsCellLayout::GetGenLayout(qint32 n, qint32 g)
{
    Q_ASSERT(BioIsCellEntry(n, g));
    std::optional<CCmnThemedFormBoxGenericLayout> &layout = m_GenLayouts[BioCellEntryIndex(n, g)];
    if (!layout)
        layout.emplace();
    return *layout;
}

const CCmnThemedFormBoxGenericLayout *CBioThemedFormWithAncestryPanelsCellLayout::SizeLayout(qint32 n) const
{
    // An out-of-range n yields null here, where GetSizeLayout asserts instead.
    if (n < 1 || n > kBioCellChartSizes)
        return nullptr;
    const auto &layout = m_SizeLayouts[size_t(n - 1)];
    return layout ? &*layout : nullptr;
}

const CCmnThemedFormBoxGenericLayout *CBioThemedFormWithAncestryPanelsCellLayout::GenLayout(qint32 n, qint32 g) const
{
    if (!BioIsCellEntry(n, g))
        return nullptr;
    const auto &layout = m_GenLayouts[BioCellEntryIndex(n, g)];
    return layout ? &*layout : nullptr;
}

void CBioThemedFormWithAncestryPanelsCellLayout::Write(QDataStream &out) const
{
    out << kCellLayoutTag << kCellLayoutVersion;
    m_DefaultLayout.Write(out);
    quint32 mask = 0;
    for (qint32 n = 1; n <= kBioCellChartSizes; ++n) {
        if (SizeLayout(n))
            mask |= 1U << n;
    }
    out << mask;
    // Layouts follow in ascending n, the same order in which Read walks the mask bits.
    for (qint32 n = 1; n <= kBioCellChartSizes; ++n) {
        if (const CCmnThemedFormBoxGenericLayout *layout = SizeLayout(n))
            layout->Write(out);
    }
    for (qint32 n = 1; n <= kBioCellChartSizes; ++n) {
        for (qint32 g = 0; g < n; ++g) {
            if (const CCmnThemedFormBoxGenericLayout *layout = GenLayout(n, g)) {
                out << qint8(n) << qint8(g);
                layout->Write(out);
            }
        }
    }
    out << kBioCellEntriesEnd;
}

bool CBioThemedFormWithAncestryPanelsCellLayout::Read(QDataStream &in)
{
    if (!CmnReadTagAndVersion(in, kCellLayoutTag, kCellLayoutVersion))
        return false;
    CmnReadThemedFormBoxGenericLayout(in, m_DefaultLayout);
    quint32 mask = 0;
    in >> mask;
    // This check also catches a failure inside the default layout read just before.
    if (in.status() != QDataStream::Ok)
        return false;
    // All bits from 1 to 31 are walked, so a layout set for a size above 6 is still consumed and
    // the stream stays aligned; only k up to 6 is stored.
    for (qint32 k = 1; k < kMaskBits; ++k) {
        const bool present = (mask & (1U << k)) != 0;
        std::optional<CCmnThemedFormBoxGenericLayout> layout;
        if (present) {
            layout.emplace();
            CmnReadThemedFormBoxGenericLayout(in, *layout);
            if (in.status() != QDataStream::Ok)
                return false;
        }
        // A clear bit stores an empty optional, so a size layout held before Read is dropped.
        if (k <= kBioCellChartSizes)
            m_SizeLayouts[size_t(k - 1)] = layout;
    }
    // Write omits absent generation layouts, so every slot is cleared before the entries refill
    // it.
    m_GenLayouts.fill(std::nullopt);
    return BioReadCellEntries(in, [&](qint32 n, qint32 g) {
        CCmnThemedFormBoxGenericLayout layout;
        CmnReadThemedFormBoxGenericLayout(in, layout);
        if (in.status() == QDataStream::Ok && BioIsCellEntry(n, g))
            m_GenLayouts[BioCellEntryIndex(n, g)] = layout;
    });
}
