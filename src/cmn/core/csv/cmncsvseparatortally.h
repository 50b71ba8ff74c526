#pragma once

#include <QChar>
#include <QHash>
#include <QStringView>

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>

// A count of each separator a file may have, outside quotes, line by line: the
// line census's own reading of the separator, which owes nothing to the import's.
class CCmnCsvSeparatorTally
{
public:
    // The vertical bar of database dumps too.
    static constexpr std::array<char16_t, 4> kCandidates{u'\t', u';', u',', u'|'};
    static constexpr size_t kCandidateCount = kCandidates.size();

    // The most fields a line is counted with: sums over a record's lines stay
    // within their type.
    static constexpr quint32 kMostFields = std::numeric_limits<quint32>::max() / 2;
    // The fields of a line with so many separators, at most kMostFields.
    static quint32 Fields(qsizetype separators) { return quint32(std::min<qsizetype>(separators + 1, kMostFields)); }

    // Of the ASCII characters, which of the candidates each is: 1 plus its place
    // among them, 0 for none.
    static constexpr std::array<quint8, 128> kCandidateOf = [] {
        std::array<quint8, 128> of{};
        for (size_t k = 0; k < kCandidates.size(); ++k)
            of[kCandidates[k]] = quint8(k + 1);
        return of;
    }();

    using TCounts = std::array<qsizetype, kCandidateCount>;
    // By candidate, the lines of each count of fields.
    using TLinesByFields = std::array<QHash<quint32, qsizetype>, kCandidateCount>;

    explicit CCmnCsvSeparatorTally(QChar quote)
        : m_Quote(quote)
    {
    }

    void Add(QStringView line);
    // A line's count of each candidate outside quotes, counted by the caller.
    void AddCounts(const TCounts &counts);
    TLinesByFields Finish();

private:
    struct SRun
    {
        quint32 m_Fields = 0;
        qsizetype m_Lines = 0;
    };
    const QChar m_Quote;
    std::array<SRun, kCandidateCount> m_Runs;
    TLinesByFields m_Counts;
};
