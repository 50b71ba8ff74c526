#pragma once

#include "bioimportevidence.h"

#include <QList>
#include <QStringList>

#include <algorithm>
#include <optional>

// Whether a column's values read as a parent's: they are the IDs (or names) of
// other rows of the file, rows nearly all of one sex; and what the register
// would contradict were it read so.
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
    // The rows looked at that the columns, naming each row's parents by the
    // key's values, would make their own ancestor through others, or with
    // ownParents their own parent too.
    qsizetype Loops(const QList<qsizetype> &columns, qsizetype key, bool ownParents) const;

private:
    const CBioImportEvidence &m_Evidence;
    const QList<QStringList> &m_Rows;
};
