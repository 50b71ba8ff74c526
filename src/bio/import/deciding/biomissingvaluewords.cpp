#include "biomissingvaluewords.h"

#include "cmntext.h"

#include <QLatin1StringView>

#include <algorithm>
#include <array>

namespace {

// As the writers spell them: R, pandas and Python, databases, spreadsheets in
// English, German, Dutch, Italian and Finnish, Excel's pivot tables, SAS and Stata.
constexpr std::array<QLatin1StringView, 13> kMissingValueWords{
    QLatin1StringView("NA"),    QLatin1StringView("N/A"),     QLatin1StringView("#N/A"),
    QLatin1StringView("NaN"),   QLatin1StringView("<NA>"),    QLatin1StringView("null"),
    QLatin1StringView("None"),  QLatin1StringView("#NV"),     QLatin1StringView("#N/B"),
    QLatin1StringView("#N/D"),  QLatin1StringView("#PUUTTUU"), QLatin1StringView("(blank)"),
    QLatin1StringView(".")};
// The other letter cases writers and people use for them.
constexpr std::array<QLatin1StringView, 5> kMissingValueCases{QLatin1StringView("n/a"), QLatin1StringView("nan"),
                                                              QLatin1StringView("NULL"), QLatin1StringView("Null"),
                                                              QLatin1StringView("(Blank)")};

constexpr qsizetype kLongestMissingValueWord = 8;

// Whether a word of the lists above, in any letter case, may begin with the character.
bool MayBeginMissingValueWord(QChar c)
{
    const char16_t first = c.unicode();
    return first == u'N' || first == u'n' || first == u'#' || first == u'<' || first == u'(' || first == u'.';
}

} // namespace

bool BioIsMissingValueWord(QStringView value)
{
    value = CmnTrimmedView(value);
    // Most cells of a file are no such word: one look at them is enough.
    if (value.isEmpty() || value.size() > kLongestMissingValueWord)
        return false;
    if (!MayBeginMissingValueWord(value.front()))
        return false;
    return std::any_of(kMissingValueWords.cbegin(), kMissingValueWords.cend(),
                       [value](QLatin1StringView word) { return value.compare(word, Qt::CaseInsensitive) == 0; });
}

bool BioIsMissingValueAsWritten(QStringView value)
{
    value = CmnTrimmedView(value);
    // Every cell of a column of text asks: most are turned away by their length
    // or first character before any word is compared.
    if (value.isEmpty() || value.size() > kLongestMissingValueWord || !MayBeginMissingValueWord(value.front()))
        return false;
    const auto written = [value](QLatin1StringView word) { return value == word; };
    return std::any_of(kMissingValueWords.cbegin(), kMissingValueWords.cend(), written)
           || std::any_of(kMissingValueCases.cbegin(), kMissingValueCases.cend(), written);
}
