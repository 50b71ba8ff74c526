#pragma once

#include <QStringView>

// Whether a cell holds only a word that statistics programs and spreadsheets
// write for a missing value: "NA" (R), "N/A", "#N/A" (Excel) or "NaN" (pandas),
// in any letter case, blanks around it aside. In a column of dates or numbers
// such a cell holds no value; in a column of text it is a value like any other.
bool BioIsMissingValueWord(QStringView value);
