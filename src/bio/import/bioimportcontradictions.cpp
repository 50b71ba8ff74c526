/*
 * Counts the contradictions in a file's parentage and words them for the import. The constructor
 * tallies them once, from the evidence and the rows: parents that lead back to their own row or an
 * ancestor, parent cells matching no row's key, and parents of the sex opposite to their column's
 * role. Text then joins the tallies that are not zero into one phrase.
 */
#include "bioimportcontradictions.h"

#include "bioimportcols.h"
#include "bioimportevidence.h"
#include "bioimportparentrole.h"
#include "bioterminology.h"
#include "cmnnumbertext.h"

#include <QStringList>

#include <climits>
#include <tuple>

CBioImportContradictions::CBioImportContradictions(const CBioImportEvidence &evidence, const QList<QStringList> &rows,
                                                   const CBioImportCols &cols)
{
    const qint32 ids = cols.IndexOfField(BioImportFieldId);
    const qint32 names = cols.IndexOfField(BioImportFieldName);
    const CBioImportParentRole roles(evidence, rows);
    // Two passes: the ID key with the sire and dam ID columns, and the name key with the name
    // columns. A pass adds nothing when its key column is missing or neither of its parent columns
    // is present.
    for (const auto &[key, sire, dam] : {std::tuple{ids, BioImportFieldSireId, BioImportFieldDamId},
                                         std::tuple{names, BioImportFieldSireName, BioImportFieldDamName}}) {
        QList<qsizetype> parents;
        for (const qint32 field : {sire, dam}) {
            if (const qint32 column = cols.IndexOfField(field); column >= 0)
                parents.append(column);
        }
        if (key >= 0 && !parents.isEmpty())
            m_OwnAncestors += roles.Loops(parents, key, false);
    }
    // Sex 1 marks a sire column, whose parents should be male, and 2 a dam column. For example, a
    // Sire ID column with 100 filled cells, of which 95 match a row's ID and 3 name females, adds
    // 5 without line and 3 of the other sex.
    for (const auto &[field, byName, sex] :
         {std::tuple{BioImportFieldSireId, false, 1}, std::tuple{BioImportFieldDamId, false, 2},
          std::tuple{BioImportFieldSireName, true, 1}, std::tuple{BioImportFieldDamName, true, 2}}) {
        const qint32 column = cols.IndexOfField(field);
        if (column < 0)
            continue;
        const qint32 key = byName ? names : ids;
        const CBioImportEvidence::SLinks links = evidence.Links(column, key);
        // A key of no column leaves every parent without a line.
        m_WithoutLine += key < 0 ? links.m_Cells : links.m_Cells - links.m_Hits;
        if (key >= 0)
            m_Links += links.m_Hits;
        m_OwnParents += links.m_OwnRows;
        m_OtherSex += sex == 1 ? links.m_Females : links.m_Males;
    }
}

// Each tally above zero becomes one clause, using the terminology's word for an animal, and the
// clauses are joined by commas; the result is "no contradiction" when all four tallies are zero.
QString CBioImportContradictions::Text() const
{
    // Counts past INT_MAX are shown as INT_MAX, because the thousands formatter takes a 32-bit
    // int.
    const auto count = [](qsizetype n) { return CmnIntWithThousands(qint32(std::min<qsizetype>(n, INT_MAX))); };
    const auto plural = [](int term, qsizetype n) {
        return GetBioTerm(term, BioTermLowerCase | (n == 1 ? 0 : BioTermPlural));
    };
    QStringList parts;
    if (m_OwnParents > 0)
        parts.append(QStringLiteral("%1 %2 named as %3 own parent")
                         .arg(count(m_OwnParents), plural(kBioTermAnimal, m_OwnParents),
                              m_OwnParents == 1 ? QStringLiteral("its") : QStringLiteral("their")));
    if (m_OwnAncestors > 0)
        parts.append(QStringLiteral("%1 %2 named as %3 own ancestor")
                         .arg(count(m_OwnAncestors), plural(kBioTermAnimal, m_OwnAncestors),
                              m_OwnAncestors == 1 ? QStringLiteral("its") : QStringLiteral("their")));
    if (m_WithoutLine > 0)
        parts.append(QStringLiteral("%1 parent %2 naming no %3 with a line of its own")
                         .arg(count(m_WithoutLine),
                              m_WithoutLine == 1 ? QStringLiteral("cell") : QStringLiteral("cells"),
                              GetBioTerm(kBioTermAnimal, BioTermLowerCase)));
    if (m_OtherSex > 0)
        parts.append(QStringLiteral("%1 %2 of the other sex than %3 role")
                         .arg(count(m_OtherSex), m_OtherSex == 1 ? QStringLiteral("parent") : QStringLiteral("parents"),
                              m_OtherSex == 1 ? QStringLiteral("its") : QStringLiteral("their")));
    return parts.isEmpty() ? QStringLiteral("no contradiction") : parts.join(QStringLiteral(", "));
}
