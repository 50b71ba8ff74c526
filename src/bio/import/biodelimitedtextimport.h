#pragma once

#include "bioimportcols.h"
#include "bioimporttakencensus.h"
#include "bioimportuserfields.h"
#include "cmnoutcome.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class CBioImportNamedCells;
class CBioReg;
class CCmnCsvFormat;
class CCmnProgress;
class CCmnRegFieldContextMask;
class CCmnTextEncoding;
class QIODevice;

// What an import of delimited text takes besides the file, its reading and its columns.
struct CBioTextImportExtras
{
    // The fields of a new document's own that a column of their name fills.
    QList<CBioImportDocumentField> m_DocumentFields;
    // How the file was read where it allowed another reading, found before the
    // rows are: lines that read differently in another encoding, and the columns'
    // deduction.
    QStringList m_EncodingNotes;
    // The encoding the program chose where the bytes leave it in doubt, said
    // before all else; "" where they prove it.
    QString m_EncodingDoubt;
    QStringList m_ReadingNotes;
    // The separator the program chose for the file, and why, which the summary
    // says with the other choices of the reading; empty where the user chose it.
    QString m_SeparatorNote;
    // Where the columns were deduced: which column is the key and why, and the
    // columns read from their values, whose values are kept as written too.
    CBioImportDeductionFacts m_Deduction;
    // By column of the file, the distinct values its evidence counted, where it
    // was at hand: the drop-down lists the columns fill make room for them at once.
    QList<qsizetype> m_DistinctValues;
    // The census of the file's lines its evidence took, which the import reuses
    // where it was taken with the import's encoding and format of a file of its size.
    CBioImportTakenCensus m_Census;
    // For tests: changes the register made before the import checks it against
    // the file, as a fault of the reading would.
    std::function<void(CBioReg &)> m_BeforeOwnCheck;
    // The same where the fault names the cells it changed, as a reading that
    // refuses a value says so cell by cell: the report holds them as said.
    std::function<void(CBioReg &, CBioImportNamedCells &)> m_BeforeOwnCheckNaming;
};

// Fills the register, emptied first, from the rows of delimited text read with the
// column set: one user field per User Field column (a field the register or a new
// document has of that name is filled instead; new ones count towards the most
// user fields the register may hold, the ID and line-number fields too; columns
// beyond it are discarded with a message ending in the note), one animal per row,
// a placeholder for each parent value without a row of its own, and names for all.
// Beside a name column, the IDs as written are kept in a field of their own, the
// placeholders' too.
// Every cell goes into the register as written or is named in the messages: first
// what differs from the file, then the readings taken, then a summary of what was
// read, linked, added and left out, and what the record check finds in the new
// animals. Last, each row is written back from the register and compared with its
// line: a difference that no message names is reported as the import's own
// fault, with its line and column. Done, cancelled, or failed with the column set's or the reader's
// message; before the reading nothing is changed, and a Cancel leaves no animal.
// To its end the progress is told at short intervals and asked about Cancel.
[[nodiscard]] CCmnOutcome BioImportDelimitedText(CBioReg &reg, CCmnProgress *progress, QStringList &messages,
                                                 const CCmnRegFieldContextMask &usageMask,
                                                 const CCmnTextEncoding &encoding, const CCmnCsvFormat &format,
                                                 const CBioImportCols &cols, QIODevice *device, int maxUserFields,
                                                 const QString &limitNote, const CBioTextImportExtras &extras = {});
