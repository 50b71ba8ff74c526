#pragma once

#include "bioimportevidence.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <optional>

// Whether a column's values read as a parent's: they are the IDs (or names) of
// other rows of the file, rows nearly all of one sex; and what the register
// would contradict were it read so. The file's own words for no parent are
// weighed as none before the parents' columns are known: a value that stands
// in the column and in another that names animals too, in one row, and names
// no animal itself, is no parent of that row, whatever its letters; a founder's
// word filling most of a dam's column leaves it a dam's column all the same.
class CBioImportParentRole
{
public:
    struct SRole
    {
        qint32 m_Key = -1;
        CBioImportEvidence::SLinks m_Links;
        // 1 where the animals named are mostly male, 2 mostly female, 0 of no known sex.
        int m_Sex = 0;
        // Rows of those looked at that the column would make their own
        // ancestor through others (a litter's number naming the animal whose
        // litter number names this one).
        qsizetype m_Loops = 0;
        // The column names more animals than chance would: parents outside the
        // file may be most of its cells, and the links it makes still prove it.
        bool m_BeyondChance = false;
        // The values left out of the weighing as the file's words for no
        // parent, and the column's cells that hold them.
        QStringList m_NoParentWords;
        qsizetype m_NoParentCells = 0;
        // Weighed with those cells, the column would not read as a parent's.
        bool m_RestsOnNoParentWords = false;
        // What the register would contradict: animals their own parent or
        // ancestor, animals of the other sex. A parent outside the file is none:
        // founders' parents have no line.
        qsizetype Contradictions() const
        {
            return m_Links.m_OwnRows + m_Loops + std::min(m_Links.m_Males, m_Links.m_Females);
        }
    };

    // rows: the rows looked at, in the evidence's columns.
    CBioImportParentRole(const CBioImportEvidence &evidence, const QList<QStringList> &rows);

    // The role of column c by the first of the keys (-1 for none) whose values it names so.
    std::optional<SRole> Of(qsizetype c, const QList<qint32> &keys) const;
    // The same for a column whose links are too few to prove it: it names
    // animals of the file as a parent's column does, never the row it stands
    // in nor animals of both sexes, but in too few of its cells, the rest
    // parents without a line. Only the file's other columns can tell whether
    // it is a parent's column, which none of them may be.
    std::optional<SRole> OfFewLinks(qsizetype c, const QList<qint32> &keys) const;
    // The rows looked at that the columns, naming each row's parents by the
    // key's values, would make their own ancestor through others, or with
    // ownParents their own parent too.
    qsizetype Loops(const QList<qsizetype> &columns, qsizetype key, bool ownParents) const;

private:
    using SLinks = CBioImportEvidence::SLinks;
    // A column's links to a key as written, and without the file's words for
    // no parent that it shares with another column.
    struct SWeighed
    {
        SLinks m_Written;
        SLinks m_Links;
        QStringList m_Words;
    };
    // Nothing where the key is the column itself or its values name no row.
    std::optional<SWeighed> Weigh(qsizetype c, qint32 key, const QList<qint32> &keys) const;
    // 1 where the animals the links name are mostly male, 2 mostly female, else 0.
    static int SexOf(const SLinks &links);
    // Whether links so counted read as a parent's.
    static bool Names(const SLinks &links, bool beyondChance);
    // Whether the animals the links name are as a parent's are, however few.
    static bool NamesAsParents(const SLinks &links);
    // The values that stand in column c and in another column of the same
    // row, each with the columns it shares a row with.
    using TShared = QHash<QString, QList<qsizetype>>;
    // Null where the column shares none.
    const TShared *Shared(qsizetype c) const;
    // The links of column c by the key without the cells of the words.
    SLinks Without(qsizetype c, qsizetype key, const QStringList &words) const;
    // The values of column c that the file writes for no parent: shared in a
    // row with another column that reads as a parent's by the key, naming no
    // animal by any of the keys.
    QStringList FileNoParentWords(qsizetype c, qsizetype key, const QList<qint32> &keys) const;

    const CBioImportEvidence &m_Evidence;
    const QList<QStringList> &m_Rows;
    // Filled once, when first asked: the deduction weighs each column often.
    mutable std::optional<QHash<qsizetype, TShared>> m_Shared;
};
