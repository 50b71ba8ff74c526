/*
 * Recognises rows that repeat the heading line. TakeHeading must run first: until it has kept at
 * least two words, Repeats answers false.
 */
#include "bioimportheadingrepeat.h"

#include "cmncsvtableplace.h"
#include "cmntext.h"

#include <algorithm>

void CBioImportHeadingRepeat::TakeHeading(const QList<QStringView> &cells)
{
    m_Words.clear();
    for (const QStringView cell : cells) {
        if (!CCmnCsvTablePlace::IsBlankField(cell))
            m_Words.append(cell.trimmed().toString());
    }
}

bool CBioImportHeadingRepeat::Repeats(const QList<QStringView> &cells) const
{
    if (m_Words.size() < 2)
        return false;
    qsizetype filled = 0;
    for (const QStringView cell : cells) {
        if (CCmnCsvTablePlace::IsBlankField(cell))
            continue;
        // Compared in place: every row is, and few are headings.
        const QStringView word = CmnTrimmedView(cell);
        if (std::none_of(m_Words.cbegin(), m_Words.cend(), [word](const QString &heading) {
                return heading.size() == word.size() && word.compare(heading, Qt::CaseInsensitive) == 0;
            }))
            return false;
        ++filled;
    }
    // A repeat needs two filled cells and at least half of the heading's words. With the heading
    // "ID, Name, Sire, Dam", the row "Sire, Dam" counts as a repeat (2 × 2 ≥ 4), but "Sire" alone
    // does not.
    return filled >= 2 && filled * 2 >= m_Words.size();
}
