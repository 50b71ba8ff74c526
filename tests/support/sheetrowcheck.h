#pragma once

#include "testspreadsheet.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class CBioReg;
class CBioRegRecord;

// A value as a violation quotes it, its line breaks shown.
QString SheetQuoted(const QString &value);

// Whether a message names the line together with the value.
bool SheetNamesLine(const QStringList &messages, int line, const QString &value);

// By row, the sex the import takes from the roles the file names the row's
// animal in where no column gives the sex: male named only as a sire, female
// only as a dam, else unknown.
QList<int> SheetRoleSexes(const CTestSpreadsheet &sheet);

// What a record holds in a field, as text; null for nothing. Numbers that are no
// whole numbers compare by value: a cell "35,4" may be held as 35.4.
struct SSheetHeld
{
    QString m_Text;
    bool m_IsNumber = false;
    double m_Number = 0;

    bool Is(const QString &cell) const;
    QString Shown() const;
};
SSheetHeld SheetHeldValue(const CBioRegRecord &record, int fieldId);
// Whether the field is one of a new document's own that holds text ("Weight"):
// a column the import pours into it keeps its values as written, R's NA too.
bool SheetIsOwnTextField(const CBioReg &reg, int fieldId);

// How the file was read where the import may take one of two readings, and the
// fields that keep columns' values as written.
struct CSheetReading
{
    // The sex column's words give the sexes; else they stay text and the sexes
    // are those the roles give.
    bool m_SexesFromColumn = true;
    // By row, where the sexes are not the column's: male for an animal named
    // only as a sire, female only as a dam, else unknown.
    QList<int> m_RoleSexes;
    // By column, the field that keeps the column's values as written: extra
    // columns, the ID column beside a name column, a sex column kept as text. 0
    // where the register has none, which the check of the columns names.
    QHash<int, int> m_Fields;
};

// Checks one row's animal against its cells; the outside parents it names are
// gathered for the checks over all rows.
class CSheetRowCheck
{
public:
    CSheetRowCheck(const CTestSpreadsheet &sheet, const CBioReg &reg, const QStringList &messages,
                   const CSheetReading &reading, const QList<int> &rowRecords, QStringList &violations);

    void Check(int row);

    // The records each outside value led to, and the lines that name it.
    QHash<QString, QSet<int>> m_OutsideRecords;
    QHash<QString, QList<int>> m_OutsideLines;

private:
    void Add(const CTestSpreadsheetAnimal &animal, const QString &field, const QString &says, const QString &holds);
    QString Held(int id) const;
    void CheckSex(const CTestSpreadsheetAnimal &animal, const CBioRegRecord &record, int roleSex);
    void CheckParent(const CTestSpreadsheetAnimal &animal, const CTestSpreadsheetParent &parent, int heldId, int sex);
    void CheckBirth(const CTestSpreadsheetAnimal &animal, const CBioRegRecord &record);
    void CheckFields(const CTestSpreadsheetAnimal &animal, const CBioRegRecord &record);

    const CTestSpreadsheet &m_Sheet;
    const CBioReg &m_Reg;
    const QStringList &m_Messages;
    const CSheetReading &m_Reading;
    const QList<int> &m_RowRecords;
    // Outside values written as a sire and as a dam: their animal's sex is the import's choice.
    const QSet<QString> m_BothRoles;
    QStringList &m_Violations;
};
