#pragma once

#include "bioimportcols.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QVarLengthArray>

#include <array>
#include <vector>

class CBioImportReport;
class CBioRegRecord;

// The sex column's words each held as the other sex than the table of sex
// words reads them ("1" female, "2" male), where neither parent's heading
// names its role or a sex, so that the program took the parents' columns
// from their values. The reading takes parents'
// columns by their animals' sexes, which the table gives, and proves the
// sexes' words by the parents' roles: a reading that turned the roles round
// turns the words round with them, and the register holds the pair against
// the table and agrees with itself. A file whose code is the table's reversed
// is read so only where a heading proves the roles, or the report says first
// that nothing did.
class CBioImportSexAgainstListCheck
{
public:
    // deduction: whether the program deduced the columns, and what it stated first as unproven.
    CBioImportSexAgainstListCheck(const CBioImportCols &cols, const CBioImportDeductionFacts &deduction);

    // A row of an animal, as the check's own reading parts it: its cells trimmed.
    void TallyRow(const QList<QByteArrayView> &values, const CBioRegRecord &animal);
    void Check(const std::vector<bool> &named, CBioImportReport &report) const;

private:
    // Past this many words a column holds no sexes.
    static constexpr qsizetype kFewWords = 8;
    struct SWord
    {
        QByteArray m_Word;
        // The word's animals by the sex the register holds: none, male, female.
        std::array<qsizetype, 3> m_Sexes{};
    };

    const CBioImportCols &m_Cols;
    // The sex column, where the parents' roles rest on their values alone; -1 otherwise.
    qsizetype m_Column = -1;
    bool m_Many = false;
    QVarLengthArray<SWord, kFewWords> m_Words;
};
