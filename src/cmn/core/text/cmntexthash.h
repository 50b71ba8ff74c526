#pragma once

#include <QStringView>
#include <QtGlobal>

#include <algorithm>

// The hash every table of texts of ours uses, keyed by a seed (the process's,
// QHashSeed::globalSeed(), as Qt's own hashes are) so that a hostile file cannot
// aim its texts at one slot, nor find two texts that share a hash for every run.
// Texts of up to eight UTF-16 units, which IDs and most names are, are hashed
// here in registers; longer ones by the toolkit.
size_t CmnTextHash(QStringView text, size_t seed);

// The most units CmnPackedTextHash takes.
constexpr qsizetype kCmnPackedTextUnits = 16;

// The hash of a text of at most kCmnPackedTextUnits units packed four to a word,
// the first unit lowest, the words past the text zero: a table whose keys are
// texts changed as they are read (folded) hashes them in the pass that reads
// them, without a copy.
size_t CmnPackedTextHash(const quint64 (&words)[4], qsizetype units, size_t seed);

// Whether the text is ASCII without a letter a to z, which upper case and every
// fold leave as it is: IDs, numbers and dates mostly are, and a table keyed by
// folded texts hashes them without a folded copy.
inline bool CmnIsAsciiWithoutLowerCase(QStringView text)
{
    return std::none_of(text.cbegin(), text.cend(), [](QChar c) {
        const char16_t code = c.unicode();
        return code >= 0x80 || (code >= u'a' && code <= u'z');
    });
}
