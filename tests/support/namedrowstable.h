#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

class CSheetRandom;

// How a generated table names its rows: pandas leaves the heading's first
// cell empty over them, R's write.table writes its heading a field short and
// every text in quotes.
enum class ETestNamedRowsWriter { Pandas, R };

// The shape of a table whose rows carry names.
struct STestNamedRowsShape
{
    QChar m_Separator;
    ETestNamedRowsWriter m_Writer = ETestNamedRowsWriter::Pandas;
    int m_Titles = 0;            // titles of a cell each above the heading
    bool m_Blank = false;        // a blank line between them and the heading
    bool m_Groups = false;       // group lines among the rows, a total below them
    int m_GroupsOver = 0;        // group lines between the heading and the first row
    bool m_Trailing = false;     // a separator ending each line
    bool m_NumberedRows = false; // rows named by numbers, not by the seed's draw
};

// R's table, a field short over rows that begin with their numbers, or
// pandas', with `groupsOver` group lines over its first row; titles, a blank
// line, group lines among the rows and a separator ending each line as the
// random draws them.
STestNamedRowsShape DrawTestNamedRowsShape(CSheetRandom &random, ETestNamedRowsWriter writer, QChar separator,
                                           int groupsOver);

// A table drawn from a seed, with the lines its heading stands on.
struct STestNamedRowsTable
{
    QStringList m_Lines;
    qsizetype m_TableLine = 0;   // the format's, from 1: blank lines alone above need none
    qsizetype m_HeadingLine = 0; // the file's line, from 1
    QString m_Script;
};

// A table of the shape in made-up words of the seed's script: the heading's
// words and the rows' values, every word once. The first animal is a founder
// whose parents the file's word for none names, over columns of registry
// numbers, and so fills every cell of its row where the heading leaves its
// name's empty; the group lines over the first row are padded to the table's
// width or not, each as drawn.
STestNamedRowsTable MakeTestNamedRowsTable(quint32 seed, const STestNamedRowsShape &shape);
