#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <vector>

class CBioImportCheckReading;
class CBioImportReport;
class CCmnProgressTicker;
class QIODevice;

// The rows of the file against the import's columns: a separator or a quote
// the import read otherwise than the file writes parts every row otherwise,
// so that the check's own reading finds more fields in the rows than the
// import has columns, and most rows parted otherwise or made no animal at all.
// Fewer fields than the import's columns are the check's own reading's
// failing (columns aligned by single blanks, notes over several lines), and
// where most rows are animals of the import's columns it says nothing. Single
// blanks part the rows only where nearly every row holds one count of fields,
// none of them empty: blanks that pad aligned columns or part a note's words
// leave no such rows.
class CBioImportRowSplitCheck
{
public:
    // columns: the columns the import read the file into.
    explicit CBioImportRowSplitCheck(qsizetype columns);

    // A row of the check's own reading, and whether the import made it an animal.
    void TallyRow(int line, const QList<QByteArrayView> &cells, bool animal);
    // alreadyNamed: whether the check named the separator already. Whether it made a notice.
    bool Check(const CBioImportCheckReading &reading, bool alreadyNamed, CBioImportReport &report) const;

    // Where the import made no register at all, as where the columns the
    // program deduced hold no key: the check's own reading of the file from
    // the device's position on. Its notice where nearly every row holds one
    // count of fields beyond the columns, none empty where single blanks part
    // them; empty for none. False when the ticker tells of a Cancel.
    [[nodiscard]] static bool CheckWithoutRegister(QIODevice &file, CCmnProgressTicker &ticker, qsizetype columns,
                                                   QString &finding);

private:
    // The rows of that many fields in a tally by width.
    static qsizetype RowsOfWidth(const std::vector<qsizetype> &byWidth, qsizetype width);

    const qsizetype m_Columns;
    qsizetype m_Rows = 0;
    // Rows, and rows without an empty field, by their count of fields up to a bound.
    std::vector<qsizetype> m_RowsByWidth;
    std::vector<qsizetype> m_FullRowsByWidth;
    // Rows that became animals with cells of the import's columns, empty ones beyond aside.
    qsizetype m_RowsAlike = 0;
    qsizetype m_Animals = 0;
    // The first row parted otherwise, for an example.
    int m_OtherLine = 0;
    qsizetype m_OtherFields = 0;
};
