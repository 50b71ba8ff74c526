#include "bioimportheadingrepeat.h"

#include "cmncsvtableplace.h"
#include "cmnnumbertext.h"
#include "cmntext.h"

#include <QVarLengthArray>

#include <algorithm>

void CBioImportHeadingRepeat::TakeHeading(const QList<QStringView> &cells)
{
    m_Words.clear();
    m_Filled = 0;
    m_Lengths = 0;
    m_FirstAscii = {};
    m_Order.clear();
    m_Added.clear();
    for (const QStringView cell : cells) {
        const bool blank = CCmnCsvTablePlace::IsBlankField(cell);
        m_Words.append(blank ? QString() : cell.trimmed().toString());
        m_Filled += blank ? 0 : 1;
        if (blank)
            continue;
        m_Lengths |= LengthBit(m_Words.last().size());
        const char16_t first = m_Words.last().front().unicode();
        if (first < 0x80) {
            const char16_t folded = CBioFoldedWords::FoldedAscii(first);
            m_FirstAscii[folded / 64] |= quint64(1) << (folded % 64);
        } else {
            m_FirstAscii.fill(~quint64(0));
        }
    }
}


quint64 CBioImportHeadingRepeat::LengthBit(qsizetype length)
{
    // The last bit stands for every length past it.
    return quint64(1) << std::min<qsizetype>(length, 63);
}

qsizetype CBioImportHeadingRepeat::HeadingColumn(QStringView word, const bool *taken) const
{
    // Compared in place: every row is, and few are headings; most cells are
    // of no heading's length.
    if ((m_Lengths & LengthBit(word.size())) == 0)
        return -1;
    for (qsizetype c = 0; c < m_Words.size(); ++c) {
        const QString &heading = m_Words.at(c);
        if (!heading.isEmpty() && !taken[size_t(c)] && heading.size() == word.size()
            && word.compare(heading, Qt::CaseInsensitive) == 0)
            return c;
    }
    return -1;
}

bool CBioImportHeadingRepeat::Repeats(const QList<QStringView> &cells) const
{
    if (m_Filled < 2)
        return false;
    // A repeat matches two of the heading's words and half of them at least:
    // most rows have too few cells that may be one to count further.
    qsizetype mayMatch = 0;
    for (const QStringView cell : cells)
        mayMatch += MayBeHeading(cell) ? 1 : 0;
    if (mayMatch < 2 || mayMatch * 2 < m_Filled)
        return false;
    // On the stack: every row is asked.
    QVarLengthArray<bool, 64> taken(m_Words.size(), false);
    qsizetype matched = 0;
    qsizetype added = 0;
    for (const QStringView cell : cells) {
        if (CCmnCsvTablePlace::IsBlankField(cell))
            continue;
        const QStringView word = CmnTrimmedView(cell);
        const qsizetype column = HeadingColumn(word, taken.constData());
        if (column >= 0) {
            taken[column] = true;
            ++matched;
            continue;
        }
        // A heading the first lacks is a word, never a row's figure.
        if (CmnIsNumberOrDigitDateText(word))
            return false;
        ++added;
    }
    return matched >= 2 && matched * 2 >= m_Filled && added * 2 < matched;
}

void CBioImportHeadingRepeat::TakeRepeat(const QList<QStringView> &cells)
{
    m_Added.clear();
    const qsizetype columns = std::max(m_Words.size(), cells.size());
    QVarLengthArray<bool, 64> taken(m_Words.size(), false);
    // By the heading's column, the repeat's column of its text.
    std::vector<qsizetype> order(size_t(columns), -1);
    std::vector<bool> used(size_t(columns), false);
    for (qsizetype c = 0; c < cells.size(); ++c) {
        if (CCmnCsvTablePlace::IsBlankField(cells.at(c)))
            continue;
        if (const qsizetype column = HeadingColumn(CmnTrimmedView(cells.at(c)), taken.constData()); column >= 0) {
            taken[column] = true;
            order[size_t(column)] = c;
            used[size_t(c)] = true;
        } else {
            m_Added.append(cells.at(c).trimmed().toString());
        }
    }
    // The columns no heading text pairs (blank headings, those the first
    // lacks) keep their order among themselves: every cell stays read.
    qsizetype free = 0;
    for (qsizetype c = 0; c < columns; ++c) {
        if (order[size_t(c)] >= 0)
            continue;
        while (used[size_t(free)])
            ++free;
        order[size_t(c)] = free;
        used[size_t(free)] = true;
    }
    bool same = true;
    for (qsizetype c = 0; c < columns && same; ++c)
        same = order[size_t(c)] == c;
    m_Order = same ? std::vector<qsizetype>() : std::move(order);
}

void CBioImportHeadingRepeat::Rearrange(QList<QStringView> &cells)
{
    const qsizetype columns = qsizetype(m_Order.size());
    m_Arranged.resize(std::max(columns, cells.size()));
    for (qsizetype c = 0; c < columns; ++c)
        m_Arranged[c] = cells.value(m_Order[size_t(c)]);
    for (qsizetype c = columns; c < cells.size(); ++c)
        m_Arranged[c] = cells.at(c);
    // A row short of the columns stays as short where its trailing cells are blank.
    qsizetype size = m_Arranged.size();
    while (size > cells.size() && m_Arranged.at(size - 1).isEmpty())
        --size;
    m_Arranged.resize(size);
    cells.swap(m_Arranged);
}
