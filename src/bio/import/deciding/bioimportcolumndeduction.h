#pragma once

#include "bioimportheadings.h"

#include <QList>
#include <QString>
#include <QStringList>

class CBioImportCols;
class CBioImportEvidence;
class CCmnProgress;
struct CBioImportDeductionFacts;

// The automatic reading of what every input column of a delimited text file holds,
// shown on the import's "Columns" page for the user to accept or change.
//
// Headings decide. A heading the table knows ("Tag", "Vater", "Date of birth",
// "Colour") gives its column's meaning, and the values never override it; where a
// heading leaves open whether a parent's column holds IDs or names ("Sire"),
// the values decide which, as the whole file shows it. Only a column whose heading
// is unknown is read from its values, and then only for what no heading claimed:
// once headings name the parents, no other column (Box, Pen, Litter) becomes a
// parent. A file without any known heading is read from its values alone.
//
// IDs are read as text, as written: "0012" and "12" stay two animals. User
// fields take the type of all their values (a number written with a leading zero
// keeps it as text). A column with neither heading nor value is ignored. Sexes
// in words no list knows ("hane", "hona") are read where the parents prove them:
// nearly all sires hold one word, nearly all dams another; the words then join
// the set's sex words. With the evidence of the whole file, the date format follows
// how its dates are written. Notes name each reading taken where the file allowed
// another, and each value guess that contradicts a heading; one more says which
// column is the key and why. Nothing is taken by its place silently: where no
// column is proven the key, or a parent's column is told from the other's by
// its place alone, the facts name the decision as unproven.
class CBioImportColumnDeduction
{
public:
    explicit CBioImportColumnDeduction(const CBioImportHeadings &headings);

    // Takes the column for the key where the file tells it no better from
    // the one it would elect: the breeder's answer. The parents are decided
    // against it.
    void ChooseKey(qsizetype column) { m_KeyChoice = column; }
    // Stops the deduction early once the progress is cancelled, asked in its
    // passes over the file's values, so that work the window drops ends at
    // once: the columns it leaves are then unfit to take.
    void StopWhenCancelled(const CCmnProgress *progress) { m_Cancel = progress; }

    // Replaces the set's columns and date format; its other options (sex words,
    // null ID, flags) stay as given and are used. Without evidence the sample rows
    // stand for the file.
    // facts: the note of the key column and why it is the key, and the columns
    // whose meaning their values gave, whose values the import keeps as written too.
    void Deduce(CBioImportCols *cols, const QStringList &headers, const QList<QStringList> &sampleRows,
                const QString &dateFormat, const CBioImportEvidence *evidence, QStringList *notes,
                CBioImportDeductionFacts *facts = nullptr) const;

private:
    const CBioImportHeadings &m_Headings;
    qsizetype m_KeyChoice = -1;
    const CCmnProgress *m_Cancel = nullptr;
};
