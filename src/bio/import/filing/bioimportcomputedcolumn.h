#pragma once

#include <QString>

#include <utility>
#include <vector>

class CBioImportReport;
class CBioReg;
class CCmnRegFieldContextMask;

// A column of a value the program computes itself, the coefficient of inbreeding.
// Its values are kept where they say something the register's parents do not: a
// registry's figures over more generations, or for founders whose ancestry the
// file leaves out. Where every value agrees with the coefficient computed from the
// file's parents (the program's own export read back), the column is not kept a
// second time. Either way the report says which.
class CBioImportComputedColumn
{
public:
    // The column's heading, and each value with the record of its row.
    CBioImportComputedColumn(QString label, std::vector<std::pair<int, QString>> values);

    // Compares the values with the coefficients of the register, filed and
    // linked; where one differs, makes the user field "<label> (from the file)"
    // with every value as written.
    void Settle(CBioReg &reg, const CCmnRegFieldContextMask &usageMask, CBioImportReport &report) const;

    // The coefficient a cell writes, as a fraction: "0.125", "12.5%", "12,5 %";
    // decimals gets the tolerance its rounding leaves. False for no number.
    static bool ReadCoefficient(const QString &text, double *coefficient, double *tolerance);

private:
    QString m_Label;
    std::vector<std::pair<int, QString>> m_Values;
};
