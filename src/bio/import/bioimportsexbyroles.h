#pragma once

#include "bioimportcolumnfacts.h"

#include <QList>
#include <QString>

class CBioImportCols;
class CBioImportEvidence;

// The sexes where the file writes them in words no list knows ("hane" and
// "hona"), alone or beside listed ones ("M" and "hane"), in a column under a
// heading the table does not know or under the sex's own: the sires and dams of
// the file prove which word is which. The words join the set's sex words, so
// that the rows are read with them.
class CBioImportSexByRoles
{
public:
    // What the roles proved: the column read as the sex (-1 for none) and why.
    struct SProof
    {
        qsizetype m_Column = -1;
        QString m_Reason;
    };

    // decided: by column, whether the deduction decided it; one left open is of a heading the table does not know.
    CBioImportSexByRoles(const CBioImportEvidence &evidence, const QList<CBioImportColumnFacts> &facts,
                         const QList<bool> &decided);

    // Proves the words of the set's sex column, or of an open column where the
    // set has none, and adds those no list knows to the set's sex words.
    SProof Prove(CBioImportCols &cols) const;

private:
    const CBioImportEvidence &m_Evidence;
    const QList<CBioImportColumnFacts> &m_Facts;
    const QList<bool> &m_Decided;
};
