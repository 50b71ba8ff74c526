#pragma once

#include <QStringView>

// Whether a cell holds only a word that statistics programs, databases and
// spreadsheets write for a missing value: "NA" (R), "N/A", "#N/A" (Excel, and
// "#NV", "#N/B", "#N/D", "#PUUTTUU" in German, Dutch, Italian and Finnish),
// "NaN" and "<NA>" (pandas), "None" (Python), "null", "(blank)" (Excel's pivot
// tables) or "." (SAS, Stata), in any letter case, blanks around it aside. In a
// column of dates or numbers such a cell holds no value; in a column of text it
// may be a value like any other.
bool BioIsMissingValueWord(QStringView value);

// Whether the word is spelt as a writer spells it ("NA", "NaN", "NULL", "n/a"),
// not merely in other letters ("Na", "Nan"): in a column of text, where a name
// may be any word, only a writer's spelling can be its mark for a missing value.
bool BioIsMissingValueAsWritten(QStringView value);
