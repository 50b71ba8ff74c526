#pragma once

#include <QList>
#include <QStringView>

// Which records of a delimited text file are rows an animal can be made of,
// judged alike by every step of the import (the evidence, the check for rows,
// the row reader): a blank line is blank for all of them, and a line of one value
// after rows of several ("Total: 47" under a spreadsheet's rows) is a note, never
// an animal. A line of one value before any such row stays a row: a list of IDs
// alone under a wider heading is still a list of animals.
class CBioImportRowShape
{
public:
    // Values of a record judged for blanks: a record of more is never blank, so
    // that no value past those kept goes unseen, and every step judges a record
    // alike whatever it keeps.
    static constexpr qsizetype kBlankRowValues = 4096;
    // The fewest values of a file's rows for which a line of one value is a note.
    static constexpr qsizetype kNoteColumns = 3;

    enum EKind { Blank, Note, Row };

    // The record's cells as kept, and how many values it had in all.
    EKind Kind(const QList<QStringView> &cells, qsizetype values);
    // The most values a row had so far.
    qsizetype WidestRow() const { return m_WidestRow; }

    static bool IsBlank(const QList<QStringView> &cells, qsizetype values);

private:
    qsizetype m_WidestRow = 0;
};
