#include "cmntexthash.h"

#include <QHash>

namespace {

// Texts of up to this many UTF-16 units are hashed here, in registers.
constexpr qsizetype kShortTextUnits = 8;

// The 128-bit product of two words folded to 64 bits: every bit of each input
// reaches the result.
quint64 TextHashMix(quint64 a, quint64 b)
{
    const unsigned __int128 product = static_cast<unsigned __int128>(a) * b;
    return quint64(product) ^ quint64(product >> 64);
}

// The hash of a text of at most kShortTextUnits units, keyed by the seed. IDs
// are mostly that short, and the toolkit's hash of fewer than 16 bytes took over
// a hundred nanoseconds on the processors we measured (its short path leaves the
// vector instructions of the longer one for older ones), where the whole of a
// longer text took five: for an import that looks up three IDs a row it was most
// of the cost of the look-ups.
size_t ShortTextHash(QStringView text, size_t seed)
{
    quint64 words[4] = {0, 0, 0, 0};
    for (qsizetype i = 0; i < text.size(); ++i)
        words[i / 4] |= quint64(text[i].unicode()) << (16 * (i % 4));
    return CmnPackedTextHash(words, text.size(), seed);
}

} // namespace

size_t CmnPackedTextHash(const quint64 (&words)[4], qsizetype units, size_t seed)
{
    const quint64 key = quint64(seed);
    const quint64 otherKey = TextHashMix(key ^ 0x9E3779B97F4A7C15ULL, 0xD6E8FEB86659FD93ULL);
    quint64 mixed = TextHashMix(words[0] ^ key, words[1] ^ otherKey);
    // The second pair goes through a product of its own, chained to the first.
    if (units > 8)
        mixed = TextHashMix(mixed ^ words[2] ^ 0xA0761D6478BD642FULL, words[3] ^ otherKey ^ 0xE7037ED1A0B428DBULL);
    // The length keeps "12" apart from "12" followed by NUL characters.
    return size_t(TextHashMix(mixed ^ quint64(units), otherKey ^ 0x8BB84B93962EACC9ULL));
}

size_t CmnTextHash(QStringView text, size_t seed)
{
    return text.size() <= kShortTextUnits ? ShortTextHash(text, seed) : qHash(text, seed);
}
