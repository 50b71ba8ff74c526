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

// Checks one row's animal against its cells; the outside parents it names are
// gathered for the checks over all rows.
class CSheetRowCheck
{
public:
    CSheetRowCheck(const CTestSpreadsheet &sheet, const CBioReg &reg, const QStringList &messages,
                   const QList<int> &rowRecords, QStringList &violations);

    void Check(int row);

    // The records each outside value led to, and the lines that name it.
    QHash<QString, QSet<int>> m_OutsideRecords;
    QHash<QString, QList<int>> m_OutsideLines;

private:
    void Add(const CTestSpreadsheetAnimal &animal, const QString &field, const QString &says, const QString &holds);
    QString Held(int id) const;
    void CheckSex(const CTestSpreadsheetAnimal &animal, const CBioRegRecord &record);
    void CheckParent(const CTestSpreadsheetAnimal &animal, const CTestSpreadsheetParent &parent, int heldId, int sex);
    void CheckBirth(const CTestSpreadsheetAnimal &animal, const CBioRegRecord &record);

    const CTestSpreadsheet &m_Sheet;
    const CBioReg &m_Reg;
    const QStringList &m_Messages;
    const QList<int> &m_RowRecords;
    QStringList &m_Violations;
};
