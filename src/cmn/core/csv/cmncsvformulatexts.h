#pragma once

#include <QList>
#include <QStringList>

class CCmnCsvFormat;

// Whether a file's lines write values as a spreadsheet's formulas of a text
// alone (="0101", or "=""0101""" inside a quoted field), which is how a
// spreadsheet is told to keep a value's leading zeros, as their own evidence
// proves: such cells on two lines at least, since one could be a breeder's
// note. A column that holds other formulas too (=B2+1, ="a"&C2) is a sheet's
// working, not values so written: its cells all stay as written.
class CCmnCsvFormulaTexts
{
public:
    // The fewest lines with such cells that prove it.
    static constexpr qsizetype kFewestLines = 2;

    // Reads the lines as the format reads them; sets the format's reading and
    // the columns whose cells stay as written, or clears them.
    static void Prove(const QStringList &lines, CCmnCsvFormat &format);
};
