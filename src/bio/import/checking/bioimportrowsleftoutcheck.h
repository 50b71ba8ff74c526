#pragma once

#include <QByteArrayView>
#include <QList>
#include <QSet>
#include <QString>
#include <QtGlobal>

class CBioImportNamedCells;
class CBioImportReport;
class CCmnProgressTicker;
class QIODevice;

// The rows of the check's own reading that lie among the file's animals,
// against the lines the report leaves out whole: a reading of another
// separator, quote or key names each row it cannot use as a line left out (a
// row of one value, a duplicate of its key), so that every line looks
// accounted for while most of the table is lost. A right reading leaves out
// a total, a note or a duplicate here and there, and a row that repeats
// another whole is left out by any reading; most other rows among the
// import's own are animals. Titles above the first line the import read as a
// row and notes below the last are no rows of the table, whatever their count.
// Where every row was left out, no register is left to check, but the check's
// own reading of the file still tells a table from a file of notes.
class CBioImportRowsLeftOutCheck
{
public:
    // The first and the last line the import read as a row, whether it made
    // an animal or not; named: the cells the report names.
    CBioImportRowsLeftOutCheck(int firstRow, int lastRow, const CBioImportNamedCells &named);

    // A row of the check's own reading, in the order of the lines: its
    // cells trimmed, whether the import made it an animal, and whether the
    // report leaves its line out whole.
    void TallyRow(int line, const QList<QByteArrayView> &values, bool animal, bool leftOut);
    // The notice, empty for none.
    QString Finding() const;
    // Whether it made a notice.
    bool Check(CBioImportReport &report) const;

    // Where the import made no animal at all: the rows of the check's own
    // reading of the file, from the device's position on, weighed against the
    // lines the report leaves out whole. finding: the notice made, empty for
    // none. False when the ticker tells of a Cancel.
    [[nodiscard]] static bool CheckWithoutAnimals(QIODevice &file, CCmnProgressTicker &ticker, int firstRow,
                                                  int lastRow, const CBioImportNamedCells &named,
                                                  CBioImportReport &report, QString &finding);

private:
    const int m_FirstRow;
    const int m_LastRow;
    // Whether the report leaves out enough lines among the rows for a notice:
    // most reports leave out none, and the rows' hashes are then spared.
    const bool m_MayFind;
    qsizetype m_Animals = 0;
    qsizetype m_LeftOut = 0;
    int m_FirstLeftOut = 0;
    // The rows met so far, by a hash of their cells.
    QSet<size_t> m_Rows;
};
