#include "cmncsvseparatortally.h"

void CCmnCsvSeparatorTally::Add(QStringView line)
{
    TCounts counts{};
    bool inside = false;
    for (const QChar character : line) {
        if (character == m_Quote && !m_Quote.isNull()) {
            inside = !inside;
            continue;
        }
        if (inside)
            continue;
        for (size_t c = 0; c < kCandidates.size(); ++c)
            counts[c] += character == kCandidates[c] ? 1 : 0;
    }
    // A line that a quoted value runs into or out of holds part of a
    // record: its count tells nothing of the table's.
    if (!inside)
        AddCounts(counts);
}

void CCmnCsvSeparatorTally::AddCounts(const TCounts &counts)
{
    for (size_t c = 0; c < kCandidates.size(); ++c) {
        const qsizetype count = counts[c];
        // Lines come in long runs of one count: each run is tallied once.
        SRun &run = m_Runs[c];
        const quint32 fields = Fields(count);
        if (fields != run.m_Fields) {
            if (run.m_Lines > 0)
                m_Counts[c][run.m_Fields] += run.m_Lines;
            run = SRun{fields, 0};
        }
        ++run.m_Lines;
    }
}

CCmnCsvSeparatorTally::TLinesByFields CCmnCsvSeparatorTally::Finish()
{
    for (size_t c = 0; c < kCandidates.size(); ++c) {
        if (m_Runs[c].m_Lines > 0)
            m_Counts[c][m_Runs[c].m_Fields] += m_Runs[c].m_Lines;
        m_Runs[c] = SRun();
    }
    return std::move(m_Counts);
}
