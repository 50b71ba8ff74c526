/*
 * Holds one optional text entry per chart size and generation in a flat 36-slot array, of which
 * the 21 slots with g < n are used. The constructor and Reset fill those slots with default texts.
 * Write streams each present slot behind its (n, g) pair, and Read overlays the streamed entries
 * on a fresh set of defaults.
 */
#include "biothemedformwithancestrypanelscelldata.h"

#include "bioterminology.h"
#include "cmnformvalueblock.h"

#include <QDataStream>

namespace {
constexpr quint8 kCellDataTag = 107;
constexpr quint8 kCellDataVersion = 0;
} // namespace

CBioThemedFormWithAncestryPanelsCellData::CBioThemedFormWithAncestryPanelsCellData()
{
    SetDefaultTexts();
}

CCmnThemedFormBoxGenericData &CBioThemedFormWithAncestryPanelsCellData::GetEntry(qint32 n, qint32 g)
{
    Q_ASSERT(BioIsCellEntry(n, g));
    // This is row n - 1, column g of a table six wide: n = 3, g = 2 gives slot 14.
    std::optional<CCmnThemedFormBoxGenericData> &entry = m_Entries[BioCellEntryIndex(n, g)];
    if (!entry)
        entry.emplace();
    return *entry;
}

const std::optional<CCmnThemedFormBoxGenericData> &CBioThemedFormWithAncestryPanelsCellData::Entry(qint32 n,
                                                                                                  qint32 g) const
{
    Q_ASSERT(BioIsCellEntry(n, g));
    return m_Entries[BioCellEntryIndex(n, g)];
}

void CBioThemedFormWithAncestryPanelsCellData::Reset()
{
    m_Entries.fill(std::nullopt);
    SetDefaultTexts();
}

void CBioThemedFormWithAncestryPanelsCellData::SetDefaultTexts()
{
    const QString name = QStringLiteral("[#%1]").arg(GetBioTerm(kBioTermName, BioTermBuiltIn));
    for (qint32 n = 1; n <= kBioCellChartSizes; ++n) {
        for (qint32 g = 0; g < n; ++g) {
            // Generations 0 to 2 break the line after the name; from g = 3 on, a space joins the
            // name and the record's line instead.
            const QString text = name + (g < 3 ? QStringLiteral("\n") : QStringLiteral(" "))
                               + (g == 0 ? QStringLiteral("[@ * L 70]") : QStringLiteral("[@ * , 70]"));
            GetEntry(n, g).SetText(text, false);
        }
    }
}

void CBioThemedFormWithAncestryPanelsCellData::Write(QDataStream &out) const
{
    out << kCellDataTag << kCellDataVersion;
    for (qint32 n = 1; n <= kBioCellChartSizes; ++n) {
        for (qint32 g = 0; g < n; ++g) {
            if (const auto &entry = Entry(n, g)) {
                out << qint8(n) << qint8(g);
                entry->Write(out);
            }
        }
    }
    // 127 is no chart size, so Read can tell the end from another entry.
    out << kBioCellEntriesEnd;
}

bool CBioThemedFormWithAncestryPanelsCellData::Read(QDataStream &in)
{
    if (!CmnReadTagAndVersion(in, kCellDataTag, kCellDataVersion))
        return false;
    Reset();
    return BioReadCellEntries(in, [&](qint32 n, qint32 g) {
        // The entry is read into a local first, so one outside the table is still taken from the
        // stream and the next (n, g) pair is read in place.
        CCmnThemedFormBoxGenericData data;
        CmnReadThemedFormBoxGenericData(in, data);
        if (in.status() == QDataStream::Ok && BioIsCellEntry(n, g))
            m_Entries[BioCellEntryIndex(n, g)] = data;
    });
}
