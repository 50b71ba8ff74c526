#pragma once

#include "bioimportcolumnfacts.h"
#include "bioimportevidence.h"
#include "bioimportrolewords.h"

#include <QList>
#include <QString>
#include <QStringList>

class CBioImportCols;
class CCmnProgress;

// The sexes where the file writes them in words no list knows ("hane" and
// "hona", "オス" and "メス"), alone or beside listed ones ("M" and "hane"), or
// in codes a list reads the other way ("2" for the sires), in a column under a
// heading the table does not know or under the sex's own: the sires and dams of
// the file prove which word is which. The words join the set's sex words, so
// that every row is read with them, parent or not.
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
        // The words no list reads so took their sexes from parents' columns
        // taken by their place: the roles prove the words two sexes, not which
        // is male.
        bool m_ByPlace = false;
        // Where so few parents part the words that chance may have, as it
        // parts a box's numbers: the words, the parents and the chance, of
        // the column taken, or of the column m_ByChanceColumn that was not
        // taken as the sex for it (m_Column -1).
        QString m_ByChance;
        qsizetype m_ByChanceColumn = -1;
    };

    // decided: by column, whether the deduction decided it; one left open is of a heading the table does not know.
    // cancel: cuts the passes over the parents' values short once cancelled,
    // the proof then unfit to take.
    CBioImportSexByRoles(const CBioImportEvidence &evidence, const QList<CBioImportColumnFacts> &facts,
                         const QList<bool> &decided, const CCmnProgress *cancel = nullptr);

    // Proves the words of the set's sex column, or of an open column where the
    // set has none or where the open column leaves fewer sires and dams of the
    // other sex or of none than the set's; adds the words no list knows to the
    // set's sex words. rolesByPlace: the parents' columns were taken by their
    // place, so that the sexes the words take are not proven.
    SProof Prove(CBioImportCols &cols, bool rolesByPlace) const;

private:
    struct SWords
    {
        bool m_Proven = false;
        QStringList m_Quoted[2];   // by sex, the words proven, quoted for the note
        QStringList m_Unlisted[2]; // by sex, those no list knows as that sex
        QStringList m_Overruled[2]; // by sex, those a list reads as the other sex
        qsizetype m_OverruledRows[2] = {}; // by sex, the rows that hold those
        // How often the sires and dams that hold the words would part so by
        // chance, and how many they are, by sex.
        double m_Chance = 1;
        qsizetype m_Parents[2] = {};
        // Whether the column holds a word a list reads as a sex, not a code.
        bool m_Listed = false;

        bool IsByChance() const { return m_Chance > CBioImportRoleWords::kMostChance; }
    };
    // The words, the parents that hold them and how often chance would part them so.
    static QString ChanceText(const SWords &words);
    CBioImportEvidence::TFewCounts RoleCounts(const CBioImportCols &cols, int role, qsizetype c) const;
    CBioImportEvidence::TFewCounts CountRoles(qint32 parent, qint32 key, bool byName, qsizetype c) const;
    CBioImportEvidence::TFewCounts AnimalsHolding(const CBioImportCols &cols, qsizetype c) const;
    SWords ProvenWords(const CBioImportCols &cols, qsizetype c) const;
    QStringList WordsInDoubt(const CBioImportCols &cols, qsizetype c) const;
    qsizetype Left(const CBioImportCols &cols, qsizetype c, const SWords &words) const;

    const CBioImportEvidence &m_Evidence;
    const QList<CBioImportColumnFacts> &m_Facts;
    const QList<bool> &m_Decided;
    const CCmnProgress *m_Cancel;
    // The counts by parent column, key column and column counted: a column's
    // proof and what it leaves ask for the same counts, each a pass over the rows.
    struct SRoleCounts
    {
        qint32 m_Parent;
        qint32 m_Key;
        bool m_ByName;
        qsizetype m_Column;
        CBioImportEvidence::TFewCounts m_Counts;
    };
    mutable QList<SRoleCounts> m_RoleCounts;
};
