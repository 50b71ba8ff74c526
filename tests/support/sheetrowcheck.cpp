#include "sheetrowcheck.h"

#include "bioreg.h"
#include "bioregrecord.h"
#include "cmndate.h"

#include <QRegularExpression>

#include <algorithm>

QString SheetQuoted(const QString &value)
{
    if (value.isEmpty())
        return QStringLiteral("an empty cell");
    QString shown = value;
    shown.replace(u'\n', QStringLiteral("\\n"));
    return u'\'' + shown + u'\'';
}

namespace {

QString SheetSexText(int sex)
{
    switch (sex) {
    case 0:
        return QStringLiteral("unknown");
    case 1:
        return QStringLiteral("male");
    case 2:
        return QStringLiteral("female");
    default:
        break;
    }
    return QStringLiteral("sex %1").arg(sex);
}

QString SheetDateText(const CCmnDate &date)
{
    return date.IsEmpty() ? QStringLiteral("no date") : date.DefaultText(CmnDateCalendarGregorian);
}

} // namespace

CSheetRowCheck::CSheetRowCheck(const CTestSpreadsheet &sheet, const CBioReg &reg, const QStringList &messages,
                               const QList<int> &rowRecords, QStringList &violations)
    : m_Sheet(sheet)
    , m_Reg(reg)
    , m_Messages(messages)
    , m_RowRecords(rowRecords)
    , m_Violations(violations)
{
}

void CSheetRowCheck::Check(int row)
{
    const CTestSpreadsheetAnimal &animal = m_Sheet.m_Animals.at(row);
    const CBioRegRecord *record = m_Reg.GetBioRecord(m_RowRecords.at(row));
    CheckSex(animal, *record);
    CheckParent(animal, animal.m_Sire, record->m_Sire, 1);
    CheckParent(animal, animal.m_Dam, record->m_Dam, 2);
    CheckBirth(animal, *record);
}

void CSheetRowCheck::Add(const CTestSpreadsheetAnimal &animal, const QString &field, const QString &says,
                         const QString &holds)
{
    m_Violations.append(QStringLiteral("Line %1, %2: the file says %3, the register holds %4")
                            .arg(animal.m_Line)
                            .arg(field, says, holds));
}

QString CSheetRowCheck::Held(int id) const
{
    if (id <= 0)
        return QStringLiteral("no parent");
    const CBioRegRecord *record = m_Reg.GetBioRecord(id);
    return record ? SheetQuoted(record->m_Name) : QStringLiteral("record %1, which it does not hold").arg(id);
}

void CSheetRowCheck::CheckSex(const CTestSpreadsheetAnimal &animal, const CBioRegRecord &record)
{
    const QString cell = SheetQuoted(animal.m_SexCell);
    const QString says =
        animal.m_SexCell.isEmpty() ? cell : QStringLiteral("%1 (%2)").arg(cell, SheetSexText(animal.m_Sex));
    if (record.m_Sex != animal.m_Sex)
        Add(animal, QStringLiteral("sex"), says, SheetSexText(record.m_Sex));
    if (!animal.HasUnknownSexWord())
        return;
    const QString named = u'\'' + animal.m_SexCell + u'\'';
    const bool said = std::any_of(m_Messages.begin(), m_Messages.end(),
                                  [&named](const QString &message) { return message.contains(named); });
    if (!said)
        Add(animal, QStringLiteral("sex"), says + QStringLiteral(", a word no table knows,"),
            SheetSexText(record.m_Sex) + QStringLiteral(" and no message names the word"));
}

void CSheetRowCheck::CheckParent(const CTestSpreadsheetAnimal &animal, const CTestSpreadsheetParent &parent,
                                 int heldId, int sex)
{
    const QString field = sex == 1 ? QStringLiteral("sire") : QStringLiteral("dam");
    const CBioRegRecord *held = heldId > 0 ? m_Reg.GetBioRecord(heldId) : nullptr;
    switch (parent.m_Kind) {
    case CTestSpreadsheetParent::NoParent:
        if (heldId > 0)
            Add(animal, field, SheetQuoted(parent.m_Cell) + QStringLiteral(" (no parent)"), Held(heldId));
        return;
    case CTestSpreadsheetParent::RowParent: {
        const int expected = m_RowRecords.at(parent.m_Row);
        const QString expectedName = m_Sheet.RecordName(parent.m_Row);
        // When the parent's own row has no record of its own, its name tells.
        const bool right = expected > 0 ? heldId == expected : held && held->m_Name == expectedName;
        if (!right)
            Add(animal, field,
                QStringLiteral("%1 (the animal of line %2)")
                    .arg(SheetQuoted(parent.m_Cell))
                    .arg(m_Sheet.m_Animals.at(parent.m_Row).m_Line),
                Held(heldId));
        return;
    }
    case CTestSpreadsheetParent::OutsideParent:
        break;
    }
    const QString says = SheetQuoted(parent.m_Cell) + QStringLiteral(" (an animal outside the file)");
    if (!held || held->m_Name != parent.m_Cell) {
        Add(animal, field, says, Held(heldId));
        return;
    }
    if (held->m_Sex != sex)
        Add(animal, field, says, QStringLiteral("%1 of sex %2").arg(Held(heldId), SheetSexText(held->m_Sex)));
    m_OutsideRecords[parent.m_Cell].insert(heldId);
    m_OutsideLines[parent.m_Cell].append(animal.m_Line);
}

void CSheetRowCheck::CheckBirth(const CTestSpreadsheetAnimal &animal, const CBioRegRecord &record)
{
    const CCmnDate held = record.DateOfBirth();
    const QString field = QStringLiteral("date of birth");
    if (animal.HasNoDateValue()) {
        // The value stays unread or is read some way of the import's own, so long as it says so.
        const QRegularExpression line(QStringLiteral("\\bline\\s+%1\\b").arg(animal.m_Line),
                                      QRegularExpression::CaseInsensitiveOption);
        const bool said = std::any_of(m_Messages.begin(), m_Messages.end(), [&](const QString &message) {
            return message.contains(line) && message.contains(animal.m_BirthCell);
        });
        if (!said)
            Add(animal, field, SheetQuoted(animal.m_BirthCell) + QStringLiteral(", which is no date,"),
                SheetDateText(held) + QStringLiteral(" and no message names the line with the value"));
        return;
    }
    CCmnDate expected;
    if (animal.m_Birth.isValid())
        expected.SetGregorianYmd(animal.m_Birth.day(), animal.m_Birth.month(), animal.m_Birth.year());
    if (held.IsEmpty() != expected.IsEmpty() || held.FirstDay() != expected.FirstDay()
        || held.LastDay() != expected.LastDay()) {
        const QString says = animal.m_Birth.isValid()
                                 ? QStringLiteral("%1 (%2)").arg(SheetQuoted(animal.m_BirthCell),
                                                                 animal.m_Birth.toString(Qt::ISODate))
                                 : SheetQuoted(animal.m_BirthCell);
        Add(animal, field, says, SheetDateText(held));
    }
}
