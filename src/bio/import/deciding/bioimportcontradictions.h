#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class CBioImportCols;
class CBioImportEvidence;

// What the register a column set would make contradicts, counted from the
// evidence of the whole file before any row is read: animals that are their own
// parent, or (among the rows looked at) their own ancestor through others,
// parent cells that name no animal with a line of its own, parents of the
// other sex than their role, and (among the rows looked at) parents born in a
// later year than their offspring. A reading is a claim the register must back: of
// two readings, the one that leaves fewer contradictions is the better.
class CBioImportContradictions
{
public:
    // rows: the rows looked at, in the evidence's columns.
    CBioImportContradictions(const CBioImportEvidence &evidence, const QList<QStringList> &rows,
                             const CBioImportCols &cols);
    // The same, for a reading weighed by its key against readings by other
    // keys: lines that repeat another line's key with other parents count as
    // well, two animals under one key being what no sound key makes.
    static CBioImportContradictions OfKey(const CBioImportEvidence &evidence, const QList<QStringList> &rows,
                                          const CBioImportCols &cols);

    qsizetype Total() const { return Unsound() + m_WithoutLine; }
    // The contradictions a file of sound links never holds: all but parents
    // without a line, which a pedigree's founders are.
    qsizetype Unsound() const { return m_OwnParents + m_OwnAncestors + m_OtherSex + m_YoungerParents + m_KeyClashes; }
    // Parent cells that name an animal with a line of its own, once for a line written again whole.
    qsizetype Links() const { return m_Links; }

    enum class EStanding { Better, Worse, Even };
    // How this reading of a parent's column stands against another that
    // reads a column of the file's animals too. Unsound contradictions weigh
    // first; then the links made, since a pedigree's outside parents make
    // cells without a line a weak sign: fewer of those alone never beat more
    // links. Evidence split between the two (one links more, the other leaves
    // fewer without a line) is Even, as are equal counts.
    EStanding AsLinkedParentAgainst(const CBioImportContradictions &other) const;
    // How this reading, made with one key, stands against another made with
    // another key the parents name as much. Fewer unsound contradictions
    // tell only with as many links: a key that links nothing contradicts
    // nothing. Then as a parent's column is weighed.
    EStanding AsKeyAgainst(const CBioImportContradictions &other) const;
    // The counts in words ("49 animals their own sire or dam, 2 parents of the
    // other sex"), "no contradiction" for none.
    QString Text() const;

private:
    qsizetype m_OwnParents = 0;
    qsizetype m_OwnAncestors = 0;
    qsizetype m_WithoutLine = 0;
    qsizetype m_OtherSex = 0;
    // Parents born in a later year than their offspring, among the rows looked at.
    qsizetype m_YoungerParents = 0;
    // Lines repeating another's key with other parents; counted by OfKey alone.
    qsizetype m_KeyClashes = 0;
    qsizetype m_Links = 0;
};
