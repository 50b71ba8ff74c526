#include "cmncsvseparatortally.h"

void CCmnCsvSeparatorTally::Add(QStringView line)
{
    // Every line of the file passes here: each character is placed among the
    // candidates by one look in a table, not compared with each of them.
    TCounts counts{};
    bool inside = false;
    const bool quoted = !m_Quote.isNull();
    const char16_t quote = m_Quote.unicode();
    const char16_t *const end = line.utf16() + line.size();
    for (const char16_t *at = line.utf16(); at != end; ++at) {
        const char16_t character = *at;
        if (quoted && character == quote) {
            inside = !inside;
            continue;
        }
        if (inside || character >= kCandidateOf.size())
            continue;
        if (const quint8 candidate = kCandidateOf[character])
            ++counts[candidate - 1];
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
