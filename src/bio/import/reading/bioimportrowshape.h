#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// Which records of a delimited text file are rows an animal can be made of,
// judged alike by every step of the import (the evidence, the check for rows,
// the row reader): a blank line is blank for all of them, and in a table of
// several columns a line that is no row is a note, never an animal: a line of
// one value ("5 pups", "Males") wherever it stands, a line of one filled cell
// that counts or heads what follows ("Total: 47,,,,", "Litter A,,,,",
// "Females,,,,"), and a line that labels numbers ("Total,15,,,,", "Litter A,5,,,,31.5,").
// A list of IDs alone under a wider heading is still a list of animals: the
// table's count of fields is that of its rows.
class CBioImportRowShape
{
public:
    // Values of a record judged for blanks: a record of more is never blank, so
    // that no value past those kept goes unseen, and every step judges a record
    // alike whatever it keeps.
    static constexpr qsizetype kBlankRowValues = 4096;
    // The fewest fields of a table in which a line of one value is a note.
    static constexpr qsizetype kNoteColumns = 3;

    enum EKind { Blank, Note, Row };

    // tableFields: the fields most of the file's records have (the census's
    // count); 0 where it is not known, and the rows read so far stand for it.
    explicit CBioImportRowShape(qsizetype tableFields = 0);

    // The record's cells as kept, and how many values it had in all.
    EKind Kind(const QList<QStringView> &cells, qsizetype values);
    // The filled cells of the last record judged a note: one, or a total's several.
    qsizetype LastNoteFilled() const { return m_LastNoteFilled; }
    // The most values a row had so far.
    qsizetype WidestRow() const { return m_WidestRow; }
    // The table's count of fields where known, else the widest row's.
    qsizetype TableFields() const { return m_TableFields > 0 ? m_TableFields : m_WidestRow; }

    static bool IsBlank(const QList<QStringView> &cells, qsizetype values);
    // The filled cells of a record, trimmed and joined, as a note names them.
    static QString FilledText(const QList<QStringView> &cells);

private:
    bool InTableOfSeveralColumns() const;

    const qsizetype m_TableFields;
    qsizetype m_WidestRow = 0;
    // The most cells a row filled so far.
    qsizetype m_MostFilled = 0;
    qsizetype m_LastNoteFilled = 0;
};
