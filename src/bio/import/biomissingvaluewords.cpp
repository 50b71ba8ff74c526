#include "biomissingvaluewords.h"

#include <QLatin1StringView>

#include <algorithm>
#include <array>

bool BioIsMissingValueWord(QStringView value)
{
    static constexpr std::array<QLatin1StringView, 4> kWords{
        QLatin1StringView("NA"), QLatin1StringView("N/A"), QLatin1StringView("#N/A"), QLatin1StringView("NaN")};
    value = value.trimmed();
    return std::any_of(kWords.cbegin(), kWords.cend(),
                       [value](QLatin1StringView word) { return value.compare(word, Qt::CaseInsensitive) == 0; });
}
