#pragma once

#include "bioimportdatereading.h"

#include <QStringView>
#include <QtGlobal>

#include <vector>

// What the evidence reads in one cell's text, whatever the row: its kind, its
// shape were the column one of dates, whether it holds a digit, and the sex
// its words give outside a sex column.
struct CBioImportCellReading
{
    int m_Kind = 0;
    // Whether the value counts among the column's date shapes at all.
    bool m_DateCounted = false;
    bool m_WithDigits = false;
    // 1 male, 2 female, 0 none; -1 where not read (a sex column's cells, no texts).
    int m_Sex = -1;
    CBioImportDateReading::SShape m_DateShape;
};

// The readings of one column's values that come again, by their exact text: a
// column of sexes, dates, colours or weights writes few values on many rows,
// and each is read once. A value is kept from its second sighting on, and a
// column whose kept values seldom come back (IDs, parents named twice) stops
// keeping them; the values and their texts are bounded, so a column costs
// little memory whatever the file holds. The values met last are kept apart
// a while, a few by their hash, each over the one before: a parent named
// again on the rows that follow (its offspring, born together) is read once.
// A memo of more recent values, kept for every column at once, reads a parent
// once where its own row named it as a key a few generations of rows before.

class CBioImportCellMemo
{
public:
    // Values longer than this are read each time: they seldom repeat.
    static constexpr qsizetype kLongestText = 32;
    static constexpr qsizetype kMostValues = 4096;
    // The recent values kept by default: a column's.
    static constexpr size_t kRecentSlots = 64;

    explicit CBioImportCellMemo(size_t recentSlots = kRecentSlots) : m_RecentSlots(recentSlots) {}

    // The reading of that text under the hash the distinct values give it; null
    // where it is not kept.
    const CBioImportCellReading *Find(size_t hash, QStringView text);
    // Keeps the reading of a value met before, while there is room and the
    // column's kept values come back.
    void Keep(size_t hash, QStringView text, const CBioImportCellReading &reading);
    // Keeps the reading of a value met for the first time among the last few.
    void KeepRecent(size_t hash, QStringView text, const CBioImportCellReading &reading);

private:
    struct SEntry
    {
        size_t m_Hash = 0;
        quint32 m_Text = 0;
        quint32 m_Length = 0;
        CBioImportCellReading m_Reading;
    };
    struct SRecent
    {
        size_t m_Hash = 0;
        qsizetype m_Length = -1; // -1: free
        char16_t m_Text[kLongestText] = {};
        CBioImportCellReading m_Reading;
    };
    bool Same(const SEntry &entry, QStringView text) const;
    const CBioImportCellReading *FindRecent(size_t hash, QStringView text) const;
    void Rehash(size_t size);

    std::vector<SEntry> m_Entries;
    // Open addressing by the hash: 1 plus the entry's index, 0 for a free slot.
    std::vector<quint32> m_Slots;
    std::vector<char16_t> m_Texts;
    qsizetype m_Hits = 0;
    // Made at the first value kept among them.
    std::vector<SRecent> m_Recent;
    size_t m_RecentSlots;
};
