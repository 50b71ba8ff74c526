/*
 * Counts the contradictions that one decided set of columns leaves in the file, so that two
 * deductions can be weighed against each other. It counts animals named as their own parent or
 * ancestor, parent cells that name no animal with a line of its own, parents born in a later year
 * than their offspring, and parents of the other sex than their role. The constructor counts over
 * both the ID key and the name key, and OfKey adds the lines that clash on the key. The two
 * comparisons look first at Unsound() and then at links and cells without a line, and Text words
 * the counts for the report.
 */
#include "bioimportcontradictions.h"

#include "bioimportcols.h"
#include "bioimportevidence.h"
#include "bioimportkeyelection.h"
#include "bioimportparentrole.h"
#include "bioterminology.h"
#include "cmnnumbertext.h"

#include <QHash>
#include <QStringList>
#include <QStringView>

#include <tuple>

namespace {

// The year a birth cell writes in three or four digits (R writes the years
// before 1000 with three: "612-02-23"), which no day or month has; 0 where it
// writes none.
int ContradictionsBirthYear(QStringView cell)
{
    // Scans runs of digits and returns the first run of three or four. For "2019-03-05" it returns
    // 2019, and for "05/03/19" every run has two digits, so it returns 0. The step to end + 1
    // skips the one character after a run, or a lone non-digit where the run is empty.
    for (qsizetype at = 0; at < cell.size();) {
        qsizetype end = at;
        while (end < cell.size() && cell[end] >= u'0' && cell[end] <= u'9')
            ++end;
        if (end - at == 4 || end - at == 3)
            return cell.mid(at, end - at).toInt();
        at = end + 1;
    }
    return 0;
}

// Offspring whose parent (named as the key writes it, among the rows) was
// born in a later year: a column of pens or litters read as a parent's
// names animals of any age, a parent's own column the older ones.
qsizetype ContradictionsYoungerParents(const QList<QStringList> &rows, qint32 key, qint32 birth,
                                       const QList<qsizetype> &parents)
{
    // Maps each trimmed key to its birth year, leaving out rows with no year. Where a key repeats,
    // the later row's year replaces the earlier one.
    QHash<QString, int> years;
    for (const QStringList &row : rows) {
        if (const int year = ContradictionsBirthYear(row.value(birth)); year > 0)
            years.insert(row.value(key).trimmed(), year);
    }
    qsizetype younger = 0;
    // Each parent cell counts once per parent column. A value that is no key reads 0 from the
    // hash, so it never counts. Example: a row born in 2015 whose sire's own row is born in 2018
    // adds 1.
    for (const QStringList &row : rows) {
        const int year = ContradictionsBirthYear(row.value(birth));
        if (year == 0)
            continue;
        for (const qsizetype parent : parents) {
            if (const QString value = row.value(parent).trimmed(); !value.isEmpty() && years.value(value) > year)
                ++younger;
        }
    }
    return younger;
}

} // namespace

CBioImportContradictions::CBioImportContradictions(const CBioImportEvidence &evidence, const QList<QStringList> &rows,
                                                   const CBioImportCols &cols)
{
    // A negative index means no column holds the field. Every use below checks for this first.
    const qint32 ids = cols.IndexOfField(BioImportFieldId);
    const qint32 names = cols.IndexOfField(BioImportFieldName);
    const CBioImportParentRole roles(evidence, rows);
    // A line written again whole is one animal, left out: its parents link once.
    const QList<qsizetype> repeated = rows.size() < evidence.RowCount() ? QList<qsizetype>()
                                                                        : CBioImportEvidence::RepeatedRows(rows);
    // Two passes run: the IDs with the sires' and dams' IDs, then the names with their names. A
    // parent is looked for only under the key written the same way.
    for (const auto &[key, sire, dam] : {std::tuple{ids, BioImportFieldSireId, BioImportFieldDamId},
                                         std::tuple{names, BioImportFieldSireName, BioImportFieldDamName}}) {
        QList<qsizetype> parents;
        for (const qint32 field : {sire, dam}) {
            if (const qint32 column = cols.IndexOfField(field); column >= 0)
                parents.append(column);
        }
        if (key >= 0 && !parents.isEmpty())
            m_OwnAncestors += roles.Loops(parents, key, false);
        if (const qint32 birth = cols.IndexOfField(BioImportFieldDateOfBirth); key >= 0 && birth >= 0)
            m_YoungerParents += ContradictionsYoungerParents(rows, key, birth, parents);
    }
    // Each parent field pairs with the sex its role needs, 1 for a sire and 2 for a dam. A sire's
    // column then counts the females it names as other-sex parents, and a dam's column counts the
    // males.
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
        // Links count only where a key column exists. The links on the repeated rows are taken
        // away, so a line written again whole adds its parents' links once.
        if (key >= 0)
            m_Links += links.m_Hits - evidence.LinksOnRows(rows, repeated, column, key);
        m_OwnParents += links.m_OwnRows;
        m_OtherSex += sex == 1 ? links.m_Females : links.m_Males;
    }
}

CBioImportContradictions CBioImportContradictions::OfKey(const CBioImportEvidence &evidence,
                                                         const QList<QStringList> &rows, const CBioImportCols &cols)
{
    CBioImportContradictions contradictions(evidence, rows, cols);
    // Only OfKey fills the key clashes, so use it to compare deductions of different keys.
    contradictions.m_KeyClashes = CBioImportKeyElection::ConflictingDuplicates(rows, cols, false);
    return contradictions;
}

CBioImportContradictions::EStanding
CBioImportContradictions::AsLinkedParentAgainst(const CBioImportContradictions &other) const
{
    // Fewer unsound contradictions decide the comparison before links are looked at.
    if (Unsound() != other.Unsound())
        return Unsound() < other.Unsound() ? EStanding::Better : EStanding::Worse;
    const bool linksMore = m_Links > other.m_Links;
    const bool linksFewer = m_Links < other.m_Links;
    const bool leavesFewer = m_WithoutLine < other.m_WithoutLine;
    const bool leavesMore = m_WithoutLine > other.m_WithoutLine;
    // Example: 10 links against 8, with 5 cells without a line on each side, is Better. 10 against
    // 8 with 7 cells against 5 meets neither test and is Even.
    if ((linksMore && !leavesMore) || (!linksFewer && leavesFewer))
        return EStanding::Better;
    if ((linksFewer && !leavesFewer) || (!linksMore && leavesMore))
        return EStanding::Worse;
    return EStanding::Even;
}

CBioImportContradictions::EStanding CBioImportContradictions::AsKeyAgainst(const CBioImportContradictions &other) const
{
    // A key that is less unsound is Better only where it links at least as many animals as the
    // other. Otherwise it is Even and the tie stays open.
    if (Unsound() < other.Unsound())
        return m_Links >= other.m_Links ? EStanding::Better : EStanding::Even;
    if (Unsound() > other.Unsound())
        return m_Links <= other.m_Links ? EStanding::Worse : EStanding::Even;
    return AsLinkedParentAgainst(other);
}

QString CBioImportContradictions::Text() const
{
    // Gives the singular term for one and the plural for any other count, zero included.
    const auto plural = [](int term, qsizetype n) {
        return GetBioTerm(term, BioTermLowerCase | (n == 1 ? 0 : BioTermPlural));
    };
    QStringList parts;
    if (m_OwnParents > 0)
        parts.append(QStringLiteral("%1 %2 named as %3 own parent")
                         .arg(CmnInt64WithThousands(m_OwnParents), plural(kBioTermAnimal, m_OwnParents),
                              m_OwnParents == 1 ? QStringLiteral("its") : QStringLiteral("their")));
    if (m_OwnAncestors > 0)
        parts.append(QStringLiteral("%1 %2 named as %3 own ancestor")
                         .arg(CmnInt64WithThousands(m_OwnAncestors), plural(kBioTermAnimal, m_OwnAncestors),
                              m_OwnAncestors == 1 ? QStringLiteral("its") : QStringLiteral("their")));
    if (m_KeyClashes > 0)
        parts.append(QStringLiteral("%1 %2 writing another line's key with other parents")
                         .arg(CmnInt64WithThousands(m_KeyClashes),
                              m_KeyClashes == 1 ? QStringLiteral("line") : QStringLiteral("lines")));
    if (m_WithoutLine > 0)
        parts.append(QStringLiteral("%1 parent %2 naming no %3 with a line of its own")
                         .arg(CmnInt64WithThousands(m_WithoutLine),
                              m_WithoutLine == 1 ? QStringLiteral("cell") : QStringLiteral("cells"),
                              GetBioTerm(kBioTermAnimal, BioTermLowerCase)));
    if (m_YoungerParents > 0)
        parts.append(QStringLiteral("%1 %2 born in a later year than %3 offspring")
                         .arg(CmnInt64WithThousands(m_YoungerParents),
                              m_YoungerParents == 1 ? QStringLiteral("parent") : QStringLiteral("parents"),
                              m_YoungerParents == 1 ? QStringLiteral("its") : QStringLiteral("their")));
    if (m_OtherSex > 0)
        parts.append(QStringLiteral("%1 %2 of the other sex than %3 role")
                         .arg(CmnInt64WithThousands(m_OtherSex),
                              m_OtherSex == 1 ? QStringLiteral("parent") : QStringLiteral("parents"),
                              m_OtherSex == 1 ? QStringLiteral("its") : QStringLiteral("their")));
    // Reads "no contradiction" only where every count is zero.
    return parts.isEmpty() ? QStringLiteral("no contradiction") : parts.join(QStringLiteral(", "));
}
