/*
 * Checks each row of a generated spreadsheet against the register record an import made of it, and
 * appends a readable line to a shared violation list for each disagreement. A CSheetRowCheck is
 * built once per sheet from the register, the import's messages, the reading of the columns and
 * the record ID of each row. Check(row) then runs the sex, sire, dam, birth and field checks on
 * that row in turn. A value the import could not keep still passes if a message names its line and
 * text, or names the column's word for a missing value. Outside parents that pass are gathered by
 * cell text, with the records and lines that named them.
 */
#include "sheetrowcheck.h"

#include "bioimportnewdocumentfields.h"
#include "bioreg.h"
#include "bioregrecord.h"
#include "cmndate.h"
#include "cmnreguserfieldset.h"
#include "cmnregvaluekind.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

// A newline is escaped so that a multi-line cell stays on one line of a message, e.g. a\nb shows
// as 'a\nb'. An empty value reads as words rather than as two bare quotes.
QString SheetQuoted(const QString &value)
{
    if (value.isEmpty())
        return QStringLiteral("an empty cell");
    QString shown = value;
    shown.replace(u'\n', QStringLiteral("\\n"));
    return u'\'' + shown + u'\'';
}

bool SheetNamesLine(const QStringList &messages, int line, const QString &value)
{
    const QRegularExpression named(QStringLiteral("\\bline\\s+%1\\b").arg(line),
                                   QRegularExpression::CaseInsensitiveOption);
    return std::any_of(messages.begin(), messages.end(), [&](const QString &message) {
        return message.contains(named) && message.contains(value);
    });
}

namespace {

// Whether a message names the word as the column's missing values, by its
// heading or by the name of the field it fills ("Colour" for "Farbe"); a
// column without a heading as the import names it.
bool SheetNamesMissingWord(const CBioReg &reg, const QStringList &messages, const QString &heading, int fieldId,
                           const QString &word)
{
    // The trimmed heading is tried first, then the name of each register user field with this ID.
    // A message may use either, and an empty heading makes the bare phrase enough.
    QStringList names{heading.trimmed()};
    for (const auto &[name, field] : reg.GetFieldsSettings().GetUserFields().m_Items) {
        if (field.m_Id == fieldId)
            names.append(name);
    }
    const QString said = QStringLiteral(" column holds \"%1\" for a missing value").arg(word);
    return std::any_of(messages.begin(), messages.end(), [&](const QString &message) {
        return std::any_of(names.cbegin(), names.cend(), [&](const QString &name) {
            return message.contains(name.isEmpty() ? said : QStringLiteral("The \"%1\"").arg(name) + said);
        });
    });
}

} // namespace

// Each row's sex comes from how other rows name it as a parent: bit 1 for a sire and bit 2 for a
// dam. A row named as both ends at 3 and is reset to 0. Each parent row index must lie inside the
// animals.
QList<int> SheetRoleSexes(const CTestSpreadsheet &sheet)
{
    QList<int> roles(sheet.m_Animals.size(), 0);
    for (const CTestSpreadsheetAnimal &animal : sheet.m_Animals) {
        if (animal.m_Sire.m_Kind == CTestSpreadsheetParent::RowParent)
            roles[animal.m_Sire.m_Row] |= 1;
        if (animal.m_Dam.m_Kind == CTestSpreadsheetParent::RowParent)
            roles[animal.m_Dam.m_Row] |= 2;
    }
    // Named in both roles, the animal's sex stays unknown.
    for (int &sex : roles)
        sex = sex == 3 ? 0 : sex;
    return roles;
}

// An empty cell matches only a null held text, so an empty cell against empty but non-null text
// fails. Text compares exactly. A number accepts a decimal comma and a tolerance of 1e-9 times the
// larger of 1 and the cell's size, so "2,5" matches 2.5. "007" never matches a number, while "0.5"
// passes the zero test because its second character is no digit.
bool SSheetHeld::Is(const QString &cell) const
{
    if (cell.isEmpty() || m_Text.isNull())
        return cell.isEmpty() && m_Text.isNull();
    if (!m_IsNumber)
        return m_Text == cell;
    // Leading zeros are part of a value as written: a number loses them.
    if (cell.size() > 1 && cell.startsWith(u'0') && cell.at(1).isDigit())
        return false;
    QString number = cell;
    number.replace(u',', u'.');
    bool ok = false;
    const double value = number.toDouble(&ok);
    return ok && std::abs(value - m_Number) <= 1e-9 * std::max(1.0, std::abs(value));
}

QString SSheetHeld::Shown() const
{
    return m_Text.isNull() ? QStringLiteral("nothing") : SheetQuoted(m_Text);
}

// The value kinds are tried in a fixed order (text, integer, 64-bit integer, number, date), and
// the first valid one wins. Only a number is marked for numeric comparison, and its text keeps 15
// significant digits. When no kind is valid, the text stays null, meaning nothing is held.
SSheetHeld SheetHeldValue(const CBioRegRecord &record, int fieldId)
{
    SSheetHeld held;
    if (const QVariant text = record.GetValue(fieldId, CmnRegValueText); text.isValid()) {
        held.m_Text = text.toString();
    } else if (const QVariant whole = record.GetValue(fieldId, CmnRegValueInteger); whole.isValid()) {
        held.m_Text = QString::number(whole.toInt());
    } else if (const QVariant wide = record.GetValue(fieldId, CmnRegValueInteger64); wide.isValid()) {
        held.m_Text = QString::number(wide.toLongLong());
    } else if (const QVariant number = record.GetValue(fieldId, CmnRegValueNumber); number.isValid()) {
        held.m_IsNumber = true;
        held.m_Number = number.toDouble();
        held.m_Text = QString::number(held.m_Number, 'g', 15);
    } else if (const QVariant date = record.GetValue(fieldId, CmnRegValueDate); date.isValid()) {
        held.m_Text = date.value<CCmnDate>().DefaultText(CmnDateCalendarGregorian);
    }
    return held;
}

// Only the first user field with this ID decides the result. It must be a text field whose name,
// in any letter case, is one of the new document's own import fields. An ID the register lacks
// gives false.
bool SheetIsOwnTextField(const CBioReg &reg, int fieldId)
{
    for (const auto &[heldName, field] : reg.GetFieldsSettings().GetUserFields().m_Items) {
        if (field.m_Id != fieldId)
            continue;
        const QString &name = heldName;
        const QList<CBioImportDocumentField> own = BioImportNewDocumentFields();
        return field.m_Def.m_Type == CmnRegFieldText
               && std::any_of(own.cbegin(), own.cend(), [&name](const CBioImportDocumentField &document) {
                      return document.m_Options.m_Name.compare(name, Qt::CaseInsensitive) == 0;
                  });
    }
    return false;
}

namespace {

// The codes here are 0 for unknown, 1 for male and 2 for female, the same codes the parent checks
// pass as the role's sex.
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
                               const CSheetReading &reading, const QList<int> &rowRecords, QStringList &violations)
    : m_Sheet(sheet)
    , m_Reg(reg)
    , m_Messages(messages)
    , m_Reading(reading)
    , m_RowRecords(rowRecords)
    , m_BothRoles(sheet.OutsideInBothRoles())
    , m_Violations(violations)
{
}

// The row's record ID must name a record in the register, because the record is used without a
// null test. The sire is checked against sex 1 and the dam against sex 2.
void CSheetRowCheck::Check(int row)
{
    const CTestSpreadsheetAnimal &animal = m_Sheet.m_Animals.at(row);
    const CBioRegRecord *record = m_Reg.GetBioRecord(m_RowRecords.at(row));
    CheckSex(animal, *record, m_Reading.m_RoleSexes.value(row));
    CheckParent(animal, animal.m_Sire, record->m_Sire, 1);
    CheckParent(animal, animal.m_Dam, record->m_Dam, 2);
    CheckBirth(animal, *record);
    CheckFields(animal, *record);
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
    // An ID of zero or below stands for no parent, and an ID the register lacks is described
    // instead of being looked up.
    if (id <= 0)
        return QStringLiteral("no parent");
    const CBioRegRecord *record = m_Reg.GetBioRecord(id);
    return record ? SheetQuoted(record->m_Name) : QStringLiteral("record %1, which it does not hold").arg(id);
}

void CSheetRowCheck::CheckSex(const CTestSpreadsheetAnimal &animal, const CBioRegRecord &record, int roleSex)
{
    // Words kept as text say no sex; the roles may.
    const int sex = m_Reading.m_SexesFromColumn ? animal.m_Sex : roleSex;
    const QString cell = SheetQuoted(animal.m_SexCell);
    const QString says = animal.m_SexCell.isEmpty() ? cell : QStringLiteral("%1 (%2)").arg(cell, SheetSexText(sex));
    // A colour that tells the sires from the dams may be read as the sex, or the
    // parents' roles taken instead.
    if (m_Sheet.m_SexColourColumn >= 0) {
        const QString &colour = animal.m_Cells.at(m_Sheet.m_SexColourColumn);
        const int told = colour == m_Sheet.m_SireColour ? 1 : colour == m_Sheet.m_DamColour ? 2 : 0;
        if (record.m_Sex != sex && record.m_Sex != told)
            Add(animal, QStringLiteral("sex"),
                QStringLiteral("no sex, the parents' roles %1 and the colour %2 %3")
                    .arg(SheetSexText(sex), SheetQuoted(colour), SheetSexText(told)),
                SheetSexText(record.m_Sex));
        return;
    }
    if (record.m_Sex != sex) {
        Add(animal, QStringLiteral("sex"),
            m_Sheet.m_SexesFromRoles ? QStringLiteral("no sex, the parents' roles %1").arg(SheetSexText(sex)) : says,
            SheetSexText(record.m_Sex));
    }
    // A sex word no table knows must also appear, in single quotes, in some message. This is
    // checked only when the sex is read from the column.
    if (!animal.HasUnknownSexWord() || !m_Reading.m_SexesFromColumn)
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
        // An expected ID of zero or below means the parent's row got no record of its own. The
        // held parent then passes if its name equals the name that row would give a record.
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
    // An outside parent must be held under exactly the cell's text. A mismatch stops here, so it
    // is not gathered below.
    if (!held || held->m_Name != parent.m_Cell) {
        Add(animal, field, says, Held(heldId));
        return;
    }
    // An outside value written as both a sire and a dam may hold either sex.
    if (held->m_Sex != sex && !m_BothRoles.contains(parent.m_Cell))
        Add(animal, field, says, QStringLiteral("%1 of sex %2").arg(Held(heldId), SheetSexText(held->m_Sex)));
    // Record IDs are kept as a set, so rows that share one record add it once. Lines are kept as a
    // list, so there is one entry per row.
    m_OutsideRecords[parent.m_Cell].insert(heldId);
    m_OutsideLines[parent.m_Cell].append(animal.m_Line);
}

void CSheetRowCheck::CheckBirth(const CTestSpreadsheetAnimal &animal, const CBioRegRecord &record)
{
    const CCmnDate held = record.DateOfBirth();
    const QString field = QStringLiteral("date of birth");
    // The birth columns must have at least one entry, because the first one's heading is used.
    // There are two ways to pass. The cell may be the file's missing word with nothing held and
    // the word named for that column. Or a message may name the line with the value.
    if (animal.HasNoDateValue()) {
        // The value stays unread or is read some way of the import's own, so long as it says so;
        // the file's word for a missing value may be named once for the column.
        const QList<int> births = m_Sheet.ColumnsOf(ETestSpreadsheetColumn::Birth);
        const bool missing = animal.m_BirthCell == m_Sheet.m_MissingWord && held.IsEmpty()
                             && SheetNamesMissingWord(m_Reg, m_Messages, m_Sheet.m_Headings.at(births.first()), 0,
                                                      animal.m_BirthCell);
        if (!missing && !SheetNamesLine(m_Messages, animal.m_Line, animal.m_BirthCell))
            Add(animal, field, SheetQuoted(animal.m_BirthCell) + QStringLiteral(", which is no date,"),
                SheetDateText(held) + QStringLiteral(" and no message names the line with the value"));
        return;
    }
    CCmnDate expected;
    // A year alone is the whole year.
    if (animal.m_Birth.isValid() && m_Sheet.m_BirthYears)
        expected.SetGregorianYmd(0, 0, animal.m_Birth.year());
    else if (animal.m_Birth.isValid())
        expected.SetGregorianYmd(animal.m_Birth.day(), animal.m_Birth.month(), animal.m_Birth.year());
    if (held.IsEmpty() != expected.IsEmpty() || held.FirstDay() != expected.FirstDay()
        || held.LastDay() != expected.LastDay()) {
        const QString says = animal.m_Birth.isValid() && !m_Sheet.m_BirthYears
                                 ? QStringLiteral("%1 (%2)").arg(SheetQuoted(animal.m_BirthCell),
                                                                 animal.m_Birth.toString(Qt::ISODate))
                                 : SheetQuoted(animal.m_BirthCell);
        Add(animal, field, says, SheetDateText(held));
    }
}

// Each value of a column kept as written, or, but for an ID, named with its line.
void CSheetRowCheck::CheckFields(const CTestSpreadsheetAnimal &animal, const CBioRegRecord &record)
{
    // Each entry maps a column to the field it fills, and field 0 means the column was not read
    // into a field. The ID column is compared with the animal's ID instead of its cell.
    for (auto it = m_Reading.m_Fields.cbegin(); it != m_Reading.m_Fields.cend(); ++it) {
        const int column = it.key();
        if (it.value() == 0)
            continue;
        const bool id = m_Sheet.m_Columns.at(column) == ETestSpreadsheetColumn::Id;
        const QString &cell = id ? animal.m_Id : animal.m_Cells.at(column);
        const SSheetHeld held = SheetHeldValue(record, it.value());
        // R's NA in a column of numbers is no value, named for the column alone;
        // a field of a new document's own that holds text keeps it as written.
        if (cell == CTestSpreadsheetAnimal::kMissingWord && m_Sheet.m_MissingColumns.contains(column)) {
            // NA with nothing held passes. NA held back as "NA" passes only in a text field of the
            // new document's own.
            if (!held.m_Text.isNull() && !(held.Is(cell) && SheetIsOwnTextField(m_Reg, it.value())))
                Add(animal, QStringLiteral("the \"%1\" column").arg(m_Sheet.m_Headings.at(column)),
                    QStringLiteral("NA (no value)"), held.Shown());
            continue;
        }
        // Only a non-ID, non-empty cell can be excused by a message that names its line and value.
        if (held.Is(cell) || (!id && !cell.isEmpty() && SheetNamesLine(m_Messages, animal.m_Line, cell)))
            continue;
        // In a column of text R's NA, or the file's own word for a missing value,
        // is no value where the file shows it is its word for one; the import
        // then names it once for the column.
        const bool missingWord = cell == CTestSpreadsheetAnimal::kMissingWord
                                 || (!cell.isEmpty() && cell == m_Sheet.m_MissingWord);
        if (missingWord && held.m_Text.isNull()
            && SheetNamesMissingWord(m_Reg, m_Messages, m_Sheet.m_Headings.at(column), it.value(), cell))
            continue;
        Add(animal, QStringLiteral("the \"%1\" column").arg(m_Sheet.m_Headings.at(column)), SheetQuoted(cell),
            held.Shown());
    }
}
