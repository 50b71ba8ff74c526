#pragma once

#include "bioimportregistermeasure.h"

#include <QList>

class CBioImportEvidence;
class CBioImportHeadings;

// Which fields of the rows a heading line one field short of every row heads,
// where every row's last field is blank: their second on, over row labels in
// front (R's row names, of a table whose last columns are empty), or their
// first on, the rows ending with a separator the heading lacks. Each reading is
// measured by the register it would make: its links less its contradictions,
// and the columns whose values fit the field their heading gives. The one
// better on one measure and no worse on the other is taken; where neither is,
// the file does not tell them apart.
class CBioImportHeadingOffsetTrial
{
public:
    explicit CBioImportHeadingOffsetTrial(const CBioImportHeadings &headings)
        : m_Headings(headings)
    {
    }

    // The register of the evidence as it heads the rows now.
    void Measure(const CBioImportEvidence &evidence, const QString &maleWords, const QString &femaleWords);
    // The reading measured that betters every other, by the order measured;
    // -1 where none does.
    qsizetype Winner() const;

private:
    static bool Betters(const CBioImportRegisterMeasure &one, const CBioImportRegisterMeasure &other);

    const CBioImportHeadings &m_Headings;
    QList<CBioImportRegisterMeasure> m_Measures;
};
