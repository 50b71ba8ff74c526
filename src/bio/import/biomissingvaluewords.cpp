#include "biomissingvaluewords.h"

#include "cmntext.h"

#include <QLatin1StringView>

#include <algorithm>
#include <array>

namespace {

// As the writers spell them: R, pandas and Python, databases, and spreadsheets
// in English, German, Dutch, Italian and Finnish.
constexpr std::array<QLatin1StringView, 11> kMissingValueWords{
    QLatin1StringView("NA"),    QLatin1StringView("N/A"),  QLatin1StringView("#N/A"),
    QLatin1StringView("NaN"),   QLatin1StringView("<NA>"), QLatin1StringView("null"),
    QLatin1StringView("None"),  QLatin1StringView("#NV"),  QLatin1StringView("#N/B"),
    QLatin1StringView("#N/D"),  QLatin1StringView("#PUUTTUU")};

constexpr qsizetype kLongestMissingValueWord = 8;

} // namespace

bool BioIsMissingValueWord(QStringView value)
{
    value = CmnTrimmedView(value);
    // Most cells of a file are no such word: one look at them is enough.
    if (value.isEmpty() || value.size() > kLongestMissingValueWord)
        return false;
    const char16_t first = value.front().unicode();
    if (first != u'N' && first != u'n' && first != u'#' && first != u'<')
        return false;
    return std::any_of(kMissingValueWords.cbegin(), kMissingValueWords.cend(),
                       [value](QLatin1StringView word) { return value.compare(word, Qt::CaseInsensitive) == 0; });
}
