/*
 * Shared fixtures for the export tests: field settings with four user fields, a small register
 * built on them, and helpers for columns and files. FieldsSettings adds a multi-line note, two
 * integers and a number, all shown in context 1. AddExportAnimal fills those user ids, so it needs
 * a register made from these settings or from settings that extend them. NewRegister ties the two
 * together into a three-animal register.
 */
#pragma once

#include "../../bio/reg/bioregtesting.h"

#include "cmndate.h"
#include "cmnregexportcolumns.h"
#include "cmnregvaluekind.h"

#include <QFile>

// An animal register to export: names with the characters that delimited text,
// markup and comments give a meaning of their own, a multi-line note, numbers,
// dates and the coefficient of inbreeding.
namespace OrvExport {

// FieldsSettings does not add the negative ids; it adds only the four positive ones below as user
// fields. Both kinds go into the export column lists.
constexpr int kName = -101;
constexpr int kBorn = -103;
constexpr int kCoefficient = -109;
constexpr int kNotes = 1;
constexpr int kLitters = 2;
constexpr int kWeight = 3;
constexpr int kShows = 4;

inline CCmnRegFieldsSettings FieldsSettings()
{
    CCmnRegFieldsSettings settings = BioTestDefaultFieldsSettings();
    // One mask with context 1 switched on is shared by all four fields, so each of them is shown.
    CCmnRegFieldContextMask shown;
    shown.SetContext(1, true);
    CCmnRegUserFieldSet user;
    user.AddField(QStringLiteral("Notes"),
                  CCmnRegUserField(kNotes, CCmnRegFieldDef(CmnRegFieldMultilineText, 0), shown));
    user.AddField(QStringLiteral("Litters"), CCmnRegUserField(kLitters, CCmnRegFieldDef(CmnRegFieldInteger, 0), shown));
    user.AddField(QStringLiteral("Weight"), CCmnRegUserField(kWeight, CCmnRegFieldDef(CmnRegFieldNumber, 0), shown));
    user.AddField(QStringLiteral("Shows"), CCmnRegUserField(kShows, CCmnRegFieldDef(CmnRegFieldInteger, 0), shown));
    settings.SetUserFields(user);
    return settings;
}

// The text must be in day/month/year order, as in "15/03/2020", and is read in the Gregorian
// calendar.
inline CCmnDate Date(const QString &dayMonthYear)
{
    return CCmnDate::Parse(dayMonthYear, QStringLiteral("dd/mm/yyyy"), CmnDateCalendarGregorian);
}

// An animal with a note, a litter count and a date of birth (each left out when empty).
inline int AddExportAnimal(CBioReg &reg, const QString &name, const QString &notes = QString(), int litters = -1,
                           const QString &born = QString())
{
    // The defaults (empty text, -1, empty date) mean "not given", and such a field is never set. A
    // litter count of 0 is still stored.
    const int id = AddAnimal(reg, name, 0);
    ReplaceWith(reg, id, [&](CBioRegRecord &record) {
        if (!notes.isEmpty())
            record.SetValue(kNotes, CmnRegValueText, notes);
        if (litters >= 0)
            record.SetValue(kLitters, CmnRegValueInteger, litters);
        if (!born.isEmpty())
            record.SetValue(kBorn, CmnRegValueDate, QVariant::fromValue(Date(born)));
    });
    return id;
}

inline QSharedPointer<CBioReg> NewRegister()
{
    // The first animal has every value, the second none, and the third a padded note and a litter
    // count of nought.
    auto reg = QSharedPointer<CBioReg>::create(FieldsSettings());
    AddExportAnimal(*reg, QStringLiteral("Smith, \"Bo\""), QStringLiteral("First line\nsecond line"), 3,
                    QStringLiteral("15/03/2020"));
    AddExportAnimal(*reg, QStringLiteral("#1"));
    AddExportAnimal(*reg, QStringLiteral("Smith & Jones <UK>"), QStringLiteral("  padded  "), 0);
    return reg;
}

inline CCmnRegExportColumns Columns(const QList<int> &ids)
{
    CCmnRegExportColumns columns;
    columns.m_FieldIds = ids;
    return columns;
}

// A file that cannot be opened gives an empty array, the same as an empty file.
inline QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only when every byte went out; a short write counts as a failure.
inline bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace OrvExport
