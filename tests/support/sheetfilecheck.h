#pragma once

#include "bioimportheadings.h"
#include "sheetrowcheck.h"
#include "testspreadsheet.h"

#include <QRegularExpressionMatch>
#include <QString>
#include <QStringList>

#include <optional>

class CBioReg;

// Titles longer than this may be named by their beginning.
inline constexpr qsizetype kSheetShownTitle = 200;

// Checks what a register made from a generated spreadsheet, and the import's
// messages, say of the file as a whole: the summary's account of every line,
// titles and a total line, the columns and the fields they make, how a sex column
// under a heading no table knows was read, geldings, byte-order marks at every
// line, control characters, an outside parent written in both roles, and where
// the ID column's values went; lines among the rows that are no animal, stray
// quotes, row numbers, R's NA, sexes taken from the parents' roles, and parents
// written otherwise than their keys.
class CSheetFileCheck
{
public:
    CSheetFileCheck(const CTestSpreadsheet &sheet, const CBioReg &reg, const QStringList &messages,
                    QStringList &violations);

    // How the import read the file where it may choose, and where the columns
    // kept as written went: what the row check needs.
    CSheetReading Reading() const;
    // Where no line of headings names the fields, or two do, the field of each
    // column the reading left without one: the field that holds most of its
    // values, by the rows' records (0 for a row without one).
    void FindFieldsByValues(CSheetReading &reading, const QList<int> &rowRecords) const;
    void CheckLines();
    void CheckColumns(const CSheetReading &reading);
    void CheckWords(const CSheetReading &reading);
    // Once the rows are checked: the outside parents they led to.
    void CheckOutsideParents(const CSheetRowCheck &rows, const CSheetReading &reading);

private:
    // The first message that holds the text; empty for none.
    QString Message(const QString &text) const;
    // The field a column under the heading fills: one so named, or the field of
    // the document's own the heading stands for ("Farbe" fills "Colour"); 0 for none.
    int ColumnField(const QString &heading) const;
    QString FieldName(int fieldId) const;
    // The summary's line that says where the ID column's values were kept: the
    // field, then the counts of the file's animals and of those outside it.
    QRegularExpressionMatch KeyMessage() const;
    void CheckKeySummary(const CSheetReading &reading);
    void CheckRowNumbers(int column);
    void CheckParentsWrittenOtherwise();
    // The summary's line where the heading line again counts as a heading; empty for none.
    QString RepeatedHeadingLedger() const;
    bool NamesTitle(const CTestSpreadsheetLine &title) const;
    void CheckSexesFromRoles();
    void CheckMissingWords();
    void CheckTimesOfDay();
    void CheckSexWords(const CSheetReading &reading);
    void CheckGeldings();
    void CheckControlCharacters();

    const CTestSpreadsheet &m_Sheet;
    const CBioReg &m_Reg;
    const QStringList &m_Messages;
    QStringList &m_Violations;
    // The headings of the import, with the register's fields as the document's own.
    mutable std::optional<CBioImportHeadings> m_Headings;
    // The ID column beside a name column, whose values the check asks to be kept; -1 for none.
    // -1 where the file has none, or where it holds record numbers as the
    // program's own export writes them and a message says they were not kept.
    int m_KeyColumn;
    // The IDs stand under a heading the import does not know and no parent names
    // an animal of the file: nothing tells them from the names, which may be the
    // keys where the import says so, the IDs then kept as a field of their heading.
    bool m_NamesMayBeKeys = false;
};
