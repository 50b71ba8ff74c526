#pragma once

#include "bioimportcolumnfacts.h"
#include "bioimportevidence.h"

#include <QList>
#include <QString>
#include <QStringList>

class CBioImportCols;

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
        // The column the headings took for the sex that this one replaces (-1
        // for none), and the sires and dams each leaves of the other sex or of none.
        qsizetype m_Replaced = -1;
        qsizetype m_Left = 0;
        qsizetype m_ReplacedLeft = 0;
        // Without a proof, the sex column's words that one vocabulary reads as
        // male and another as female, quoted: read as the list says, unproven.
        QStringList m_Unproven;
    };

    // decided: by column, whether the deduction decided it; one left open is of a heading the table does not know.
    CBioImportSexByRoles(const CBioImportEvidence &evidence, const QList<CBioImportColumnFacts> &facts,
                         const QList<bool> &decided);

    // Proves the words of the set's sex column, or of an open column where the
    // set has none or where the open column leaves fewer sires and dams of the
    // other sex or of none than the set's; adds the words no list knows to the
    // set's sex words.
    SProof Prove(CBioImportCols &cols) const;

private:
    struct SWords
    {
        bool m_Proven = false;
        QStringList m_Quoted[2];   // by sex, the words proven, quoted for the note
        QStringList m_Unlisted[2]; // by sex, those no list knows as that sex
        QStringList m_Overruled[2]; // by sex, those a list reads as the other sex
    };
    CBioImportEvidence::TFewCounts RoleCounts(const CBioImportCols &cols, int role, qsizetype c) const;
    SWords ProvenWords(const CBioImportCols &cols, qsizetype c) const;
    QStringList WordsInDoubt(const CBioImportCols &cols, qsizetype c) const;
    qsizetype Left(const CBioImportCols &cols, qsizetype c, const SWords &words) const;

    const CBioImportEvidence &m_Evidence;
    const QList<CBioImportColumnFacts> &m_Facts;
    const QList<bool> &m_Decided;
};
