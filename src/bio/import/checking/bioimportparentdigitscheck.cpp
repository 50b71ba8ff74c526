/*
 * Reports a parent without a line whose key holds no digit, when every row key of the file holds
 * one. It picks the parent with the most children and says how many more such parents there are.
 * Check returns whether it reported.
 */
#include "bioimportparentdigitscheck.h"

#include "bioimportreport.h"
#include "bioterminology.h"
#include "cmnnumbertext.h"

#include <algorithm>

namespace {

// Fewer keys hold digits by chance too often to tell the file's way of writing them.
constexpr size_t kParentDigitsFewestKeys = 5;

bool HoldsDigit(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); });
}

} // namespace

bool CBioImportParentDigitsCheck::Check(const std::vector<QString> &rowKeys,
                                        const QHash<QString, std::array<qsizetype, 2>> &lineless,
                                        CBioImportReport &report)
{
    // Nothing is checked when there are no parents without a line, fewer than five row keys, or
    // any row key without a digit.
    if (lineless.isEmpty() || rowKeys.size() < kParentDigitsFewestKeys
        || !std::all_of(rowKeys.cbegin(), rowKeys.cend(), HoldsDigit))
        return false;
    QString first;
    qsizetype firstChildren = 0;
    qsizetype words = 0;
    for (auto it = lineless.cbegin(); it != lineless.cend(); ++it) {
        // Blank keys show nothing of the key's shape, so they are skipped along with keys that
        // hold a digit.
        if (it.key().trimmed().isEmpty() || HoldsDigit(it.key()))
            continue;
        ++words;
        // Children are sire and dam counts added together: a parent named 3 times as sire and 2
        // times as dam stands for 5 animals.
        const qsizetype children = it.value()[0] + it.value()[1];
        // The one of most animals, then the first in letter order: the same from run to run.
        if (first.isNull() || children > firstChildren || (children == firstChildren && it.key() < first)) {
            first = it.key();
            firstChildren = children;
        }
    }
    // When every parent without a line holds a digit, there is nothing to report, and false tells
    // the caller so.
    if (words == 0)
        return false;
    report.Notice(
        CBioImportReport::NoticeMisreading,
        QStringLiteral("Possible misreading: \"%1\", which no line of the file gives, is a parent of %2 %3, but it "
                       "holds no digit, while the keys of all %4 rows of the file do%5: it may be the file's word "
                       "for no parent. Check the parents on the \"Columns\" page of the import")
            .arg(first, CmnInt64WithThousands(firstChildren),
                 GetBioTerm(kBioTermAnimal, (firstChildren == 1 ? 0 : BioTermPlural) | BioTermLowerCase),
                 CmnInt64WithThousands(qsizetype(rowKeys.size())),
                 words > 1 ? QStringLiteral(", as %1 more such parents do not").arg(CmnInt64WithThousands(words - 1))
                           : QString()));
    return true;
}
