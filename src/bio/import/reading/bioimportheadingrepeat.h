#pragma once

#include "biofoldedwords.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <vector>

// The table's heading line and its repeats among the rows: a line whose filled
// cells, two at least, are words of the heading in any letter case or order
// (but for a few it adds, none a figure) is the heading again (two exports
// pasted one under the other), not an animal whose parents are "Sire" and
// "Dam". The rows below a repeat in another order are read by its order: each
// of its columns goes to the first heading's column of the same heading. Every
// step that reads the rows judges and arranges them alike.
class CBioImportHeadingRepeat
{
public:
    void TakeHeading(const QList<QStringView> &cells);
    bool Repeats(const QList<QStringView> &cells) const;
    // Takes a repeat's order for the rows below it, until the next.
    void TakeRepeat(const QList<QStringView> &cells);
    // Whether the rows are read in another order than they stand in.
    bool Rearranges() const { return !m_Order.empty(); }
    // Puts a row's cells in the first heading's order, where the last repeat's
    // was another; no cell is lost, those past the columns stay behind them.
    // Inline: every row is arranged, and few files repeat their heading.
    void Arrange(QList<QStringView> &cells)
    {
        if (!m_Order.empty())
            Rearrange(cells);
    }
    // The last repeat's headings the first lacks, joined by ", "; empty for none.
    QString AddedHeadings() const { return m_Added.join(QStringLiteral(", ")); }

private:
    void Rearrange(QList<QStringView> &cells);
    // The heading's column of the trimmed text not yet taken; -1 for none.
    qsizetype HeadingColumn(QStringView word, const bool *taken) const;
    // Whether the cell may be one of the heading's words, by its first
    // character alone. Inline: every cell of every row is asked.
    bool MayBeHeading(QStringView cell) const
    {
        if (cell.isEmpty())
            return false;
        // A blank or a character beyond ASCII may lead to a heading's word once
        // trimmed or folded: only printable ASCII is judged here.
        const char16_t first = cell.front().unicode();
        if (first <= 0x20 || first >= 0x80)
            return true;
        const char16_t folded = CBioFoldedWords::FoldedAscii(first);
        return (m_FirstAscii[folded / 64] & (quint64(1) << (folded % 64))) != 0;
    }
    static quint64 LengthBit(qsizetype length);

    // By column, the heading's text trimmed; empty for a blank cell.
    QStringList m_Words;
    qsizetype m_Filled = 0;
    // A bit for each length of the heading's words.
    quint64 m_Lengths = 0;
    // A bit for each printable ASCII character, upper-cased, that starts a
    // heading's word; all set where one starts otherwise, which letter case
    // beyond ASCII may match.
    std::array<quint64, 2> m_FirstAscii{};
    // By column of the rows as read, the repeat's column each is read from;
    // empty where the order is the heading's.
    std::vector<qsizetype> m_Order;
    QStringList m_Added;
    QList<QStringView> m_Arranged;
};
