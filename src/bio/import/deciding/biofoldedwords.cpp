/*
 * Folds words to upper case, with accents spelled out and combining marks dropped, and finds them
 * by binary search. Add only collects entries; Finish sorts them, merges duplicates by source
 * precedence and builds the length and first-character bitmaps that MayHold and Lookup test before
 * any search. Every Add must therefore come before Finish, and Finish before the first Find or
 * FindAll.
 */
#include "biofoldedwords.h"

#include "cmnindexkey.h"
#include "cmntext.h"

#include <QChar>

#include <algorithm>

namespace {

// Lengths of 63 or more share bit 63, so that bit can pass a long value that no word matches; the
// search then turns it away.
quint64 FoldedWordLengthBit(qsizetype length)
{
    return quint64(1) << std::min<qsizetype>(length, 63);
}

// Shorter words first, then by their UTF-16 code units: most comparisons end on
// the length, without a call into the string library.
bool FoldedWordLess(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return a.size() < b.size();
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i] != b[i])
            return a[i].unicode() < b[i].unicode();
    }
    return false;
}

} // namespace

bool CBioFoldedWords::Fold(QStringView text, qsizetype limit, CFoldBuffer *folded)
{
    folded->clear();
    // put refuses the character that would pass the limit, so Fold stops as soon as the limit is
    // exceeded.
    const auto put = [&](char16_t code) {
        if (folded->size() >= limit)
            return false;
        folded->append(code);
        return true;
    };
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (code < 0x80) {
            if (!put(FoldedAscii(code)))
                return false;
            continue;
        }
        if (const char *spelling = CmnFoldedLatinSpelling(code)) {
            for (; *spelling; ++spelling) {
                if (!put(FoldedAscii(char16_t(*spelling))))
                    return false;
            }
            continue;
        }
        // A letter typed with a separate accent ("e" and U+0301) reads as the letter.
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        if (!put(c.isSurrogate() ? code : QChar::toUpper(code)))
            return false;
    }
    return true;
}

void CBioFoldedWords::Add(QStringView word, int value, int source)
{
    CFoldBuffer folded;
    Fold(word.trimmed(), word.size() * 2 + 1, &folded);
    m_Entries.push_back(
        {QString(reinterpret_cast<const QChar *>(folded.constData()), folded.size()), value, source, {value}});
}

void CBioFoldedWords::Finish()
{
    // The stable sort puts equal words side by side, lowest source first, and keeps one source's
    // entries in the order they were added.
    std::stable_sort(m_Entries.begin(), m_Entries.end(), [](const SEntry &a, const SEntry &b) {
        return a.m_Word != b.m_Word ? FoldedWordLess(a.m_Word, b.m_Word) : a.m_Source < b.m_Source;
    });
    std::vector<SEntry> kept;
    for (const SEntry &entry : m_Entries) {
        if (kept.empty() || kept.back().m_Word != entry.m_Word) {
            kept.push_back(entry);
            continue;
        }
        SEntry &first = kept.back();
        first.m_All.append(entry.m_Value);
        // Only a second, different value from the deciding source clears m_Value; a later source's
        // value goes into m_All alone. For example, "M" given 1 by source 0 and 2 by source 1
        // keeps 1 with m_All {1, 2}, but given 1 and 2 by source 0 it answers 0.
        if (entry.m_Source == first.m_Source && entry.m_Value != first.m_Value)
            first.m_Value = 0;
    }
    m_Entries = std::move(kept);
    m_MaxLength = 0;
    m_Lengths = 0;
    m_FirstAscii = {};
    m_FirstAsciiPairs = {};
    for (const SEntry &entry : m_Entries) {
        const QString &word = entry.m_Word;
        m_MaxLength = std::max(m_MaxLength, word.size());
        m_Lengths |= FoldedWordLengthBit(word.size());
        if (!word.isEmpty() && word.front().unicode() < 0x80)
            m_FirstAscii[word.front().unicode() / 64] |= quint64(1) << (word.front().unicode() % 64);
        if (word.size() >= 2 && word[0].unicode() < 0x80 && word[1].unicode() < 0x80) {
            // For example, "MA" gives 77 * 128 + 65 = 9921, which is bit 1 of word 155; every pair
            // stays below 16384, inside the 256 words.
            const size_t pair = word[0].unicode() * 128U + word[1].unicode();
            m_FirstAsciiPairs[pair / 64] |= quint64(1) << (pair % 64);
        }
    }
}

int CBioFoldedWords::Find(QStringView value) const
{
    const SEntry *entry = Lookup(value);
    return entry ? entry->m_Value : 0;
}

QList<int> CBioFoldedWords::FindAll(QStringView value) const
{
    const SEntry *entry = Lookup(value);
    return entry ? entry->m_All : QList<int>();
}

const CBioFoldedWords::SEntry *CBioFoldedWords::Lookup(QStringView value) const
{
    const QStringView trimmed = CmnTrimmedView(value);
    if (!MayHold(trimmed))
        return nullptr;
    CFoldBuffer folded;
    // The limit m_MaxLength makes Fold fail on any value that folds longer than every word, before
    // any search.
    if (!Fold(trimmed, m_MaxLength, &folded) || !(m_Lengths & FoldedWordLengthBit(folded.size())))
        return nullptr;
    const QStringView key(folded.constData(), folded.size());
    const auto entry = std::lower_bound(m_Entries.begin(), m_Entries.end(), key,
                                        [](const SEntry &e, QStringView k) { return FoldedWordLess(e.m_Word, k); });
    // Only an exact match counts: lower_bound may stop on the next longer or greater word.
    return entry != m_Entries.end() && QStringView(entry->m_Word) == key ? &*entry : nullptr;
}
