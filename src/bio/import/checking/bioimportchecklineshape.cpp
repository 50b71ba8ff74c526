/*
 * Decides whether a line of cells names the heading's columns, repeats the heading, or is blank,
 * and reorders rows to the heading's column order. TakeHeading must come first: it stores the
 * trimmed words, the count of filled ones and the ASCII initials that the other checks read. Match
 * pairs each filled cell with the first unused heading column of equal text, ignoring case.
 * TakeRepeat turns those pairs into m_From, which Arrange then applies to each row until the next
 * heading or repeat.
 */
#include "bioimportchecklineshape.h"

#include <algorithm>

namespace {

bool CheckLineShapeIsBlank(QStringView cell)
{
    // An empty cell counts as blank, as does one holding only NUL or whitespace characters.
    return std::all_of(cell.cbegin(), cell.cend(), [](QChar c) { return c.isNull() || c.isSpace(); });
}

char16_t CheckLineShapeLowerAscii(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? c + 32 : c;
}

} // namespace

bool CBioImportCheckLineShape::IsBlank(const QList<QStringView> &cells)
{
    return std::all_of(cells.cbegin(), cells.cend(), CheckLineShapeIsBlank);
}

void CBioImportCheckLineShape::TakeHeading(const QList<QStringView> &cells)
{
    m_Words.clear();
    m_Filled = 0;
    // A new heading drops any earlier repeat's order, so rows are read as the heading stands until
    // a repeat says otherwise.
    m_From.clear();
    m_Initials.reset();
    for (const QStringView cell : cells) {
        const bool blank = CheckLineShapeIsBlank(cell);
        m_Words.append(blank ? QString() : cell.trimmed().toString());
        m_Filled += blank ? 0 : 1;
        if (blank)
            continue;
        const char16_t first = m_Words.last().front().unicode();
        if (first < 0x80)
            m_Initials.set(CheckLineShapeLowerAscii(first));
        else
            m_Initials.set();
    }
}

// Callers pass only filled cells, so the trimmed cell has a first character.
bool CBioImportCheckLineShape::MayBeginWord(QStringView cell) const
{
    // Beyond ASCII a letter may fold to an ASCII one (the Kelvin sign to "k").
    const char16_t first = cell.trimmed().front().unicode();
    return first >= 0x80 || m_Initials.test(CheckLineShapeLowerAscii(first));
}

qsizetype CBioImportCheckLineShape::Match(const QList<QStringView> &cells, bool stopAtOther,
                                         std::vector<qsizetype> &from) const
{
    from.assign(size_t(m_Words.size()), -1);
    qsizetype matched = 0;
    for (qsizetype c = 0; c < cells.size(); ++c) {
        if (CheckLineShapeIsBlank(cells.at(c)))
            continue;
        // A heading written twice is matched once each, from the left.
        const QStringView cell = cells.at(c).trimmed();
        qsizetype h = 0;
        // Comparing lengths first rejects most columns before the case-blind compare; a blank
        // heading column is held as an empty string, so it never matches a filled cell.
        while (h < m_Words.size()
               && (from[size_t(h)] >= 0 || m_Words.at(h).size() != cell.size()
                   || QStringView(m_Words.at(h)).compare(cell, Qt::CaseInsensitive) != 0))
            ++h;
        if (h < m_Words.size()) {
            from[size_t(h)] = c;
            ++matched;
        } else if (stopAtOther) {
            return -1;
        }
    }
    return matched;
}

bool CBioImportCheckLineShape::NamesHeadings(const QList<QStringView> &cells) const
{
    // m_Matched is reused as scratch space, so no vector is allocated for each line.
    return m_Filled >= 2 && Match(cells, false, m_Matched) >= 2;
}

bool CBioImportCheckLineShape::RepeatsHeading(const QList<QStringView> &cells) const
{
    if (m_Filled < 2)
        return false;
    // Every row is asked: most stop at their first filled cell, whose first
    // character begins no word of the heading.
    const auto filled = std::find_if_not(cells.cbegin(), cells.cend(), CheckLineShapeIsBlank);
    if (filled != cells.cend() && !MayBeginWord(*filled))
        return false;
    // Asked of every row: most stop at their first cell, and the room is kept.
    const qsizetype matched = Match(cells, true, m_Matched);
    // With five filled heading words, three matches give 6 >= 5 and count as a repeat; two give 4
    // < 5 and do not.
    return matched >= 2 && matched * 2 >= m_Filled;
}

void CBioImportCheckLineShape::TakeRepeat(const QList<QStringView> &cells)
{
    std::vector<qsizetype> from;
    (void)Match(cells, false, from);
    // The -1 slots left now equal the column indices no heading claimed, so the fill loop below
    // stays inside named.
    from.resize(size_t(std::max(m_Words.size(), cells.size())), -1);
    // The columns no heading names keep their order among themselves.
    std::vector<bool> named(from.size(), false);
    for (const qsizetype c : from) {
        if (c >= 0)
            named[size_t(c)] = true;
    }
    size_t unnamed = 0;
    // Heading [Name, Sex, Born] with the repeat [Born, Name, Sex, Notes] gives [1, 2, 0, -1], and
    // the -1 takes column 3.
    for (qsizetype &c : from) {
        if (c >= 0)
            continue;
        while (named[unnamed])
            ++unnamed;
        c = qsizetype(unnamed++);
    }
    bool inOrder = true;
    for (size_t h = 0; h < from.size(); ++h)
        inOrder = inOrder && from[h] == qsizetype(h);
    // The identity order is stored as empty, so Arrange returns at once.
    m_From = inOrder ? std::vector<qsizetype>() : std::move(from);
}

void CBioImportCheckLineShape::Arrange(QList<QStringView> &cells) const
{
    if (m_From.empty())
        return;
    QList<QStringView> arranged;
    arranged.reserve(std::max(qsizetype(m_From.size()), cells.size()));
    for (const qsizetype c : m_From)
        arranged.append(cells.value(c));
    for (qsizetype c = qsizetype(m_From.size()); c < cells.size(); ++c)
        arranged.append(cells.at(c));
    // With m_From [1, 2, 0, 3] and a row [a, b], this trims [b, empty, a, empty] to [b, empty, a].
    while (arranged.size() > cells.size() && arranged.last().isEmpty())
        arranged.removeLast();
    cells = std::move(arranged);
}
