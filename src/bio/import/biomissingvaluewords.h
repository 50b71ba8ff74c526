#pragma once

#include <QStringView>

// Whether a cell holds only a word that statistics programs, databases and
// spreadsheets write for a missing value: "NA" (R), "N/A", "#N/A" (Excel, and
// "#NV", "#N/B", "#N/D", "#PUUTTUU" in German, Dutch, Italian and Finnish),
// "NaN" and "<NA>" (pandas), "None" (Python) or "null", in any letter case,
// blanks around it aside. In a column of dates or numbers such a cell holds no
// value; in a column of text it may be a value like any other.
bool BioIsMissingValueWord(QStringView value);
