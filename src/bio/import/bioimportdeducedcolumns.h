#pragma once

#include "bioimportcols.h"
#include "bioimportfilereading.h"

#include <QStringList>

class CBioImportEvidence;
class CBioImportHeadings;
class QThread;

// The columns deduced from the evidence of the whole file where it was read,
// with what they were deduced from: the deduction of a million rows takes a
// tenth of a second and more, which the thread that read the file spends, not
// the window's. The Columns page takes them where it would deduce the same
// again, and deduces anew from anything else.
class CBioImportDeducedColumns
{
public:
    // The columns of `given` (its options kept) that the evidence, gathered with
    // `reading`, shows, as the Columns page deduces them.
    void Deduce(const CBioImportHeadings &headings, const CBioImportCols &given, const CBioImportEvidence &evidence,
                const CBioImportFileReading &reading);

    // Whether these are the columns the page would deduce from `given` and the
    // evidence: the same evidence, still of the reading they were deduced from.
    bool IsFor(const CBioImportCols &given, const CBioImportEvidence *evidence) const;

    const CBioImportCols &Deduced() const { return m_Deduced; }
    const QStringList &Notes() const { return m_Notes; }
    const CBioImportDeductionFacts &Facts() const { return m_Facts; }
    // The thread that deduced them; null before.
    const QThread *DeducedOn() const { return m_DeducedOn; }

private:
    const CBioImportEvidence *m_Evidence = nullptr;
    CBioImportFileReading m_Reading;
    CBioImportCols m_Given;
    CBioImportCols m_Deduced;
    QStringList m_Notes;
    CBioImportDeductionFacts m_Facts;
    const QThread *m_DeducedOn = nullptr;
};
