#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// The columns of lines aligned by blanks (fixed width, as databases and old
// programs print tables), where the lines themselves prove them: a column
// starts where every line has at least two blanks (or its end) before, and its
// values on the first line or on most lines. A single blank is part of a value
// ("Rex of Lindenhof"); a TAB counts as a blank. Proven only where every line
// fits those starts, there are two columns at least, and no cell read so holds
// two blanks running (two columns that one long value bridged).
//
// Where two blanks prove none, columns parted by a single blank (as Miller's
// pretty print and R's print of a data frame pad them, one blank where a value
// fills its column) are proven by the positions blank on every line and the
// first line's words: each column of those positions holds a word of that
// heading, and each column's cells, the heading's among them, all begin at its
// first position or all end at its last (names left-aligned, numbers
// right-aligned). Positions blank on every line inside a column's values
// ("Smith & Jones" over short names) go to the column beside them whose cells
// stay aligned so; where both or neither would, nothing is proven. A column
// without a heading's word before the first is the rows' own labels.
class CCmnCsvAlignedColumns
{
public:
    // Blank lines and comment lines pass unseen.
    void Prove(const QStringList &lines, QChar comment);

    // The starts proven, from 0; empty where the lines prove none.
    const QList<qsizetype> &Starts() const { return m_Starts; }
    // The reading in a sentence without its full stop; empty where not proven.
    // wholeFile: the lines were all the file's, not its first ones alone.
    QString Note(bool wholeFile) const;

    // Whether the line's values stay within the columns: a blank or the line's
    // end right before each start past the first.
    static bool Fits(QStringView line, const QList<qsizetype> &starts);
    // Whether the columns proven are parted by a single blank somewhere.
    bool BySingleBlanks() const { return m_SingleBlanks; }

private:
    QList<qsizetype> m_Starts;
    bool m_SingleBlanks = false;
    qsizetype m_Lines = 0;
};
