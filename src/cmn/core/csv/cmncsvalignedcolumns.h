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

private:
    QList<qsizetype> m_Starts;
    qsizetype m_Lines = 0;
};
