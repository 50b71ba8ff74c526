#pragma once

#include "bioimportreadingregister.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QtGlobal>

class CBioImportEvidence;
class CBioImportHeadings;
struct CBioImportFileReading;

// The separator of a file whose readings leave it in doubt (the census of the
// whole file's lines finds another than the first lines' choice, or another
// gives the table's lines one count too), chosen by the register each reading
// would make: the columns deduced from its evidence, the parents it links to
// animals of the file and the contradictions it leaves that sound links never
// do (animals their own parent or ancestor, parents of the other sex or younger
// than their offspring). Another
// separator is taken only where its register is better on one and no worse on
// the other; else the first stands, as the lines chose it. Where the links tie,
// fewer contradictions prove nothing of a reading that parts less of the file
// into cells: it reads less (a preamble's "Label:<TAB>value" lines parted by
// their colons), and what it leaves unread contradicts nothing. A reading whose
// columns the import refuses (no key among them) gives way to any it takes.
class CBioImportSeparatorTrial
{
public:
    explicit CBioImportSeparatorTrial(const CBioImportHeadings &headings)
        : m_Headings(headings)
    {
    }

    // The register of the evidence gathered with the reading; the first
    // measured is the lines' own choice.
    void Measure(const CBioImportEvidence &evidence, const CBioImportFileReading &reading);
    // Whether the register of the first measured links no parent, holds
    // contradictions that sound links never do, or rests on a decision the
    // file does not prove.
    bool FirstInDoubt() const
    {
        if (m_Registers.isEmpty())
            return false;
        const CBioImportReadingRegister &first = m_Registers.first().m_Register;
        return first.Links() == 0 || first.Unsound() > 0 || first.Unproven() > 0;
    }
    // The separator taken: the first measured, unless another betters it.
    QChar Best() const;
    // The register of the first measured, the lines' own choice; null before any.
    const CBioImportReadingRegister *First() const
    {
        return m_Registers.isEmpty() ? nullptr : &m_Registers.first().m_Register;
    }
    // Why another was taken over the lines' choice, a sentence without its full
    // stop; empty where the lines' choice stands.
    QString Note() const;
    // Where the lines' choice stands though the columns aligned by single
    // blanks made a register as good, that tie in a sentence without its full
    // stop, for the report's first lines; empty otherwise.
    QString AlignedTie() const;

private:
    struct SRegister
    {
        QChar m_Separator;
        // Read by the columns of single blanks, the blank's own reading.
        bool m_Aligned = false;
        // The cells of the lines the reading parts (CCmnCsvLineCensus::PartedCells).
        qint64 m_PartedCells = 0;
        CBioImportReadingRegister m_Register;
    };
    static bool Outweighs(const SRegister &reading, const SRegister &other);
    const SRegister *BestRegister() const;

    const CBioImportHeadings &m_Headings;
    QList<SRegister> m_Registers;
};
