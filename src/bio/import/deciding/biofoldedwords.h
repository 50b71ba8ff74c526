#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <QVarLengthArray>

#include <array>
#include <vector>

// A table of short words looked up with letter case and accents folded ("MÂLE",
// "Male" and "male" are one word), each with a value. It is asked about every
// cell of files of a million rows, most of them no word at all: a value too long
// to be one is turned away at once, and folding uses a small buffer on the stack,
// so a lookup allocates nothing.
class CBioFoldedWords
{
public:
    // The buffer a word is folded into; longer words spill over to the heap.
    using CFoldBuffer = QVarLengthArray<char16_t, 32>;

    // Words come from sources of different precedence (0 first): the first source
    // that gives a word decides it, and where that source gives it two values it
    // is ambiguous and Find answers 0 for it. Finish before the first Find.
    void Add(QStringView word, int value, int source);
    void Finish();

    // The value of the word, trimmed and folded; 0 for no word.
    int Find(QStringView value) const;
    // Whether a trimmed value may be a word, by its length and its first
    // character alone: inline, so that the many cells that are no word are
    // turned away without a call.
    bool MayHold(QStringView trimmed) const
    {
        // Folding never more than doubles a text ("ß" gives "SS") and loses only
        // combining marks: a value several times longer than the longest word is
        // no word, whatever it holds.
        if (trimmed.size() > 4 * m_MaxLength + 4)
            return false;
        // A value that starts with a character below 0x80 starts its fold with
        // that character's fold: most cells (IDs, dates, names) fail here.
        if (trimmed.isEmpty() || !MayStartWith(trimmed.front().unicode()))
            return trimmed.isEmpty();
        // So do its first two characters where both are: most of the rest
        // (names, colours, owners) fail here.
        if (trimmed.size() < 2 || trimmed[0].unicode() >= 0x80 || trimmed[1].unicode() >= 0x80)
            return true;
        const size_t pair = FoldedAscii(trimmed[0].unicode()) * 128U + FoldedAscii(trimmed[1].unicode());
        return (m_FirstAsciiPairs[pair / 64] & (quint64(1) << (pair % 64))) != 0;
    }
    // Whether a word's fold may start with the fold of this character; true
    // for any beyond ASCII.
    bool MayStartWith(char16_t first) const
    {
        if (first >= 0x80)
            return true;
        const char16_t folded = FoldedAscii(first);
        return (m_FirstAscii[folded / 64] & (quint64(1) << (folded % 64))) != 0;
    }
    // Every value any source gives the word, in the order of the sources: where
    // one vocabulary reads a word otherwise than the one that decides it.
    QList<int> FindAll(QStringView value) const;

    // The text upper-cased with accents folded as the register's index keys fold
    // them, combining marks dropped; false, with the buffer part-filled, as soon
    // as more than `limit` characters result.
    static bool Fold(QStringView text, qsizetype limit, CFoldBuffer *folded);
    // The fold of a character below 0x80: the letter upper-cased, else the
    // character itself. Inline: it is the hot path of every fold and hash.
    static constexpr char16_t FoldedAscii(char16_t code)
    {
        return code >= u'a' && code <= u'z' ? char16_t(code - (u'a' - u'A')) : code;
    }

private:
    struct SEntry
    {
        QString m_Word;
        int m_Value;
        int m_Source;
        QList<int> m_All;
    };
    const SEntry *Lookup(QStringView value) const;

    std::vector<SEntry> m_Entries;
    qsizetype m_MaxLength = 0;
    // Bit n set when some word has n characters (bit 63: 63 or more).
    quint64 m_Lengths = 0;
    // Bit c set when some word's fold starts with the character c below 0x80.
    std::array<quint64, 2> m_FirstAscii{};
    // Bit 128 a + b set when some word's fold starts with the characters a and b below 0x80.
    std::array<quint64, 256> m_FirstAsciiPairs{};
};
