#pragma once

#include <QtGlobal>

class CBioImportReport;

// The account of a delimited text file's lines that closes an import: every
// physical line ends as an animal, a further line of a record whose quoted cell
// spans lines, a title above the table, the heading line, a blank line, or a
// line the report names ("1,204 lines: 1,200 animals, 1 heading, 2 blank, 1
// named."). The rows' part is settled by the linker, which makes the animals and
// names the rows it leaves out; where the parts do not add up to the file's lines,
// the report says so, as a fault of the import.
class CBioImportLedger
{
public:
    // How a record's first line ended; the record's further lines are inside its
    // quoted cells.
    enum EKind { Blank, Title, Heading, Row, Named, KindCount };

    void Add(EKind kind, qsizetype lines);
    qsizetype Lines() const { return m_Lines; }

    // Writes the account into the summary, with the animals the rows became and
    // the lines the report names as left out.
    void Settle(qsizetype animals, CBioImportReport &report) const;

private:
    qsizetype m_Lines = 0;
    qsizetype m_InsideQuotes = 0;
    qsizetype m_Kinds[KindCount] = {};
};
