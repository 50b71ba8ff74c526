#pragma once

#include "bioimportcols.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QVarLengthArray>

#include <array>

#include <vector>

class CBioImportCellWriter;
class CBioImportReport;
class CBioRegRecord;

// A column kept as text, or the sex column the program took, whose few words
// the parents' roles split as the sexes split them, one word on the sires'
// rows and another on the dams', while the register leaves the animals of those words of no sex or of the other one:
// the column's words were the sexes and were not read so. The reading proves
// such words from the same roles; this rule weighs the register's animals
// against the check's own reading of the cells, and only a split that chance
// would hardly make, or seldom where the register read no sex from anything.
// The animals that are no parent hold the two words too, or words the table
// of sex words reads as a sex (a gelding's), as a colour's animals do not.
class CBioImportRoleWordsCheck
{
public:
    // deduction: whether the program deduced the columns, the sex column's
    // among them, and what it stated first as unproven.
    CBioImportRoleWordsCheck(const CBioImportCols &cols, const CBioImportCellWriter &writer,
                             const CBioImportDeductionFacts &deduction = {});

    // A row of the file as the check's own reading parts it, its cells trimmed, and its animal.
    void TallyRow(int line, const QList<QByteArrayView> &values, int recordId, const CBioRegRecord &animal);
    // named: by column, whether the check named it already.
    void Check(const std::vector<bool> &named, CBioImportReport &report) const;

private:
    // Past this many words a column holds notes, names or keys, not sexes.
    static constexpr qsizetype kFewWords = 8;
    struct SColumn
    {
        qsizetype m_Column = 0;
        bool m_Many = false;
        QVarLengthArray<QByteArray, kFewWords> m_Words;
        // By tallied row, the index of its word; -1 for an empty cell.
        std::vector<qint8> m_WordOf;
    };
    struct SRow
    {
        int m_Record = 0;
        int m_Sire = 0;
        int m_Dam = 0;
        int m_Sex = 0;
        int m_Line = 0;
    };
    // By tallied row, whether its animal is a sire (bit 1) or a dam (bit 2) of another.
    std::vector<quint8> RolesOfRows() const;
    void CheckColumn(const SColumn &column, const std::vector<quint8> &roles, CBioImportReport &report) const;
    // The program's sex column whose two words the roles part, none of their animals held of a sex.
    void NoticeUnread(const SColumn &column, size_t male, size_t female,
                      const std::array<qsizetype, kFewWords> &ofSires, const std::array<qsizetype, kFewWords> &ofDams,
                      qsizetype animals, CBioImportReport &report) const;

    // The import said first that the file does not prove its sexes: a split
    // chance makes often is that doubt again, not a misreading of its own.
    bool m_SexInDoubt = false;
    // Whether the program chose the columns, and so weighed the roles of every column.
    bool m_Deduced = false;
    const CBioImportCols &m_Cols;
    std::vector<SColumn> m_Columns;
    std::vector<SRow> m_Rows;
};
