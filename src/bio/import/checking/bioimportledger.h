#pragma once

#include <QStringList>
#include <QtGlobal>

class CBioImportReport;
class CCmnCsvLineCensus;

// The account of a delimited text file's lines that closes an import: every
// physical line ends as an animal, a further line of a record whose quoted cell
// spans lines, a title above the table, the heading line, a blank line, or a
// line the report names ("1,204 lines: 1,200 animals, 1 heading, 2 blank, 1
// named."). The rows' part is settled by the linker, which makes the animals and
// names the rows it leaves out.
//
// The lines are those of the census, a second reading of the file apart from the
// import's: each record the import reads must begin where a record of the census
// begins and take its lines and fields, no line may be passed over, and no line
// the census finds of one value in a table of several becomes an animal. Where the
// import goes against it, or the parts do not add up to the file's lines, the
// report says so, as a fault of the import.
class CBioImportLedger
{
public:
    // How a record's first line ended; the record's further lines are inside its
    // quoted cells.
    enum EKind { Blank, Title, Heading, Row, Named, KindCount };

    // Without a census the account is of the lines the import read.
    explicit CBioImportLedger(const CCmnCsvLineCensus *census = nullptr);

    // A record the import read: its first line (from 1), the lines and the
    // values it took.
    void Add(EKind kind, qint64 line, qsizetype lines, qsizetype values);
    // After the import's last record: the census's records past it were never read.
    void Finish();
    // A cell kept otherwise than written (a number's leading zeros lost).
    void CellNotKept() { ++m_CellsNotKept; }
    qint64 Lines() const;

    // Writes the account into the summary, with the animals the rows became and
    // the lines the report names as left out.
    void Settle(qsizetype animals, CBioImportReport &report) const;

private:
    void Disagree(const QString &message);
    void PassOver(qint64 upTo);

    const CCmnCsvLineCensus *const m_Census;
    qint64 m_LinesRead = 0;
    qsizetype m_InsideQuotes = 0;
    qsizetype m_Kinds[KindCount] = {};
    // The census's next record, and where the import and the census parted.
    size_t m_NextRecord = 0;
    QStringList m_Disagreements;
    qsizetype m_MoreDisagreements = 0;
    qsizetype m_CellsNotKept = 0;
};
