#include "cmncsvseparatortally.h"

#include "cmntext.h"

#include <algorithm>

namespace {

// The candidates among the characters, counted in one pass that the compiler
// turns into vector compares: every line of the file passes here. The counts
// are kept as wide as the characters, a block at a time, so that no lane widens.
void SeparatorTallyCount(const char16_t *at, const char16_t *end, CCmnCsvSeparatorTally::TCounts &counts)
{
    static_assert(CCmnCsvSeparatorTally::kCandidateCount == 4);
    constexpr qsizetype kBlock = 0xffff;
    while (at != end) {
        const char16_t *const stop = at + std::min<qsizetype>(end - at, kBlock);
        quint16 tabs = 0;
        quint16 semicolons = 0;
        quint16 commas = 0;
        quint16 bars = 0;
        for (; at != stop; ++at) {
            const char16_t character = *at;
            tabs += character == CCmnCsvSeparatorTally::kCandidates[0];
            semicolons += character == CCmnCsvSeparatorTally::kCandidates[1];
            commas += character == CCmnCsvSeparatorTally::kCandidates[2];
            bars += character == CCmnCsvSeparatorTally::kCandidates[3];
        }
        counts[0] += tabs;
        counts[1] += semicolons;
        counts[2] += commas;
        counts[3] += bars;
    }
}

} // namespace

void CCmnCsvSeparatorTally::Add(QStringView line)
{
    // The stretches between quotes are counted whole, every other one: the
    // quotes are found by the toolkit's search, not character by character.
    TCounts counts{};
    bool inside = false;
    const char16_t *const text = line.utf16();
    for (qsizetype at = 0;;) {
        const qsizetype quote = m_Quote.isNull() ? -1 : CmnIndexOfChar(line, m_Quote.unicode(), at);
        const qsizetype stop = quote < 0 ? line.size() : quote;
        if (!inside)
            SeparatorTallyCount(text + at, text + stop, counts);
        if (quote < 0)
            break;
        inside = !inside;
        at = quote + 1;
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
