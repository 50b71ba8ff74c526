#pragma once

#include "bioimportreadingregister.h"

#include <QString>

class CBioImportEvidence;

// A heading line one field short of every row whose last field is empty on
// every one reads two ways, from the same bytes: rows that each end with the
// separator, the empty field after it no column, or R's row names before the
// rows (a heading of write.table), the heading over the columns from the second
// on and the last column written empty. The register each reading makes
// decides: row names are each row's own, so a first column with an empty or
// repeated value holds none; else the reading that links more parents with no
// more contradictions, where those links are more than chance gives, or else
// puts more sex words and dates under the headings that name them. A tie
// keeps the row names and is said.
class CBioImportRowEndTrial
{
public:
    struct SOutcome
    {
        // Whether the lines had the shape at all: the trial was run.
        bool m_Tried = false;
        bool m_RowsEnd = false;
        // Whether the file proves the reading taken.
        bool m_Proven = true;
        // The first column holds an empty or repeated value: no row names.
        bool m_NoRowNames = false;
        CBioImportReadingRegister m_RowNames;
        CBioImportReadingRegister m_Ending;
    };

    // Heads the evidence's columns as its register proves, where its lines
    // have the shape; the outcome says how.
    static SOutcome Decide(CBioImportEvidence &evidence);
    // What the import states of the reading taken, a sentence without its full
    // stop; empty where the rows do not end with the separator.
    static QString Note(const SOutcome &outcome);
    // Where the file proves neither reading, the doubt and where to change it,
    // a sentence without its full stop; empty where it does.
    static QString Doubt(const SOutcome &outcome);
};
