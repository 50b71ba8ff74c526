#pragma once

#include <QList>
#include <QStringView>

// Which records of a delimited text file are rows an animal can be made of,
// judged alike by every step of the import (the evidence, the check for rows,
// the row reader): a blank line is blank for all of them, and a line of one value
// under rows of several is a note, never an animal: a line without a separator
// wherever it stands, and a line of one filled cell that labels a count among
// empty ones ("Total: 47,,,,", as a spreadsheet saves its total) where no row
// follows it. Before
// any row of several values such lines stay rows: a list of IDs alone under a
// wider heading is still a list of animals.
class CBioImportRowShape
{
public:
    // Values of a record judged for blanks: a record of more is never blank, so
    // that no value past those kept goes unseen, and every step judges a record
    // alike whatever it keeps.
    static constexpr qsizetype kBlankRowValues = 4096;
    // The fewest values of a file's rows for which a line of one value is a note.
    static constexpr qsizetype kNoteColumns = 3;

    // A Tail is a note where no row follows it, else a row: the caller holds it
    // until it knows.
    enum EKind { Blank, Note, Tail, Row };

    // The record's cells as kept, and how many values it had in all.
    EKind Kind(const QList<QStringView> &cells, qsizetype values);
    // The most values a row had so far.
    qsizetype WidestRow() const { return m_WidestRow; }

    static bool IsBlank(const QList<QStringView> &cells, qsizetype values);

private:
    qsizetype m_WidestRow = 0;
    // The most cells a row filled so far.
    qsizetype m_MostFilled = 0;
};
