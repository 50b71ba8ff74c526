#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <bitset>
#include <vector>

// The check's own judgement of a record's shape, written apart from the
// reading's, so that a fault in how the reading knows a blank line, the
// heading again among the rows or the order a repeat gives the rows below it
// is not shared by the check that follows it: the round trip arranges the
// rows as this class says, and names a line the register made an animal that
// repeats the heading.
class CBioImportCheckLineShape
{
public:
    // The fewest fields of a table in which a line of one value is no row.
    static constexpr qsizetype kNoteColumns = 3;

    // No cell holds anything but blanks.
    static bool IsBlank(const QList<QStringView> &cells);

    void TakeHeading(const QList<QStringView> &cells);
    // A line that names two heading columns at least, each by its heading in
    // any letter case: where the reading did not take it for a row, the
    // heading again, whose order the rows below it follow.
    bool NamesHeadings(const QList<QStringView> &cells) const;
    // Nothing but the heading's words, in any letter case or order, half of
    // them at least and two at least: never an animal.
    bool RepeatsHeading(const QList<QStringView> &cells) const;
    // The rows below are read in the repeat's order, until the next.
    void TakeRepeat(const QList<QStringView> &cells);
    // The row's cells in the heading's order; cells past the order's columns
    // stay behind them, and a row ends where its own last cell did.
    void Arrange(QList<QStringView> &cells) const;

private:
    // How many of the line's filled cells name a heading column, and by the
    // heading's column the line's column that names it (-1 for none); -1 where
    // stopAtOther and a filled cell names none.
    qsizetype Match(const QList<QStringView> &cells, bool stopAtOther, std::vector<qsizetype> &from) const;

    // Whether a filled cell's first character may begin one of the heading's
    // words, as the words compare in any letter case.
    bool MayBeginWord(QStringView cell) const;

    // By column, the heading's text trimmed; empty for a blank cell.
    QStringList m_Words;
    // The ASCII characters the words begin with, in lower case; all are taken
    // where a word begins beyond ASCII, whose letter may fold into ASCII.
    std::bitset<128> m_Initials;
    qsizetype m_Filled = 0;
    // By the heading's column, the column of the rows it is read from; empty
    // while the rows stand in the heading's order.
    std::vector<qsizetype> m_From;
    mutable std::vector<qsizetype> m_Matched;
};
