#include "bioimportkeyelection.h"

#include "bioimportcols.h"
#include "bioimportdatereading.h"
#include "bioimportdistinctvalues.h"
#include "bioimportevidence.h"
#include "bioimportkeyvariants.h"
#include "bioimportparentrole.h"
#include "bionoparentwords.h"
#include "bioterminology.h"
#include "cmnnumbertext.h"
#include "cmnprogress.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

CBioImportKeyElection::CBioImportKeyElection(const CBioImportEvidence &evidence, const QList<QStringList> &rows,
                                             const QList<CBioImportColumnFacts> &facts, bool wholeFile,
                                             std::function<QString(qsizetype)> heading)
    : m_Evidence(evidence)
    , m_Rows(rows)
    , m_Facts(facts)
    , m_WholeFile(wholeFile)
    , m_Heading(std::move(heading))
{
}

CBioImportKeyElection::SVotes CBioImportKeyElection::Votes(const TParentColumns &parents, qsizetype key) const
{
    SVotes votes;
    for (const auto &[column, field] : parents) {
        if (column == key)
            continue;
        const CBioImportEvidence::SLinks links = m_Evidence.Links(column, key);
        votes.m_Hits += links.m_Hits;
        votes.m_Firm += m_Candidates.contains(column) ? 0 : links.m_Hits;
        votes.m_Own += links.m_OwnRows;
        votes.m_Distinct += links.m_Distinct;
        votes.m_OtherSex += field == BioImportFieldSireId  ? links.m_Females
                            : field == BioImportFieldDamId ? links.m_Males
                                                           : std::min(links.m_Males, links.m_Females);
    }
    // Parents written otherwise name the key as much as those written as it.
    const SOtherwise otherwise = m_Otherwise.value(key);
    votes.m_Otherwise = otherwise.m_Cells;
    votes.m_Own += otherwise.m_Own;
    votes.m_Hits += otherwise.m_Cells;
    votes.m_Firm += otherwise.m_Cells;
    votes.m_Distinct += otherwise.m_Distinct;
    const CBioImportColumnFacts &facts = m_Facts.at(key);
    votes.m_Whole = facts.m_Values == m_Evidence.RowCount() && facts.m_Missing == 0;
    return votes;
}

// A parent cell that names its own row is no link to the key but a
// contradiction of it: "0210" in the sire's column of the row whose chip is 210.
bool CBioImportKeyElection::SVotes::Beats(const SVotes &other) const
{
    if (WrittenAsAgainstOtherwise(other))
        return true;
    if (other.WrittenAsAgainstOtherwise(*this))
        return false;
    return std::tuple(m_Firm - m_Own, m_Whole, m_Hits - m_Own, -m_Own, -m_OtherSex)
           > std::tuple(other.m_Firm - other.m_Own, other.m_Whole, other.m_Hits - other.m_Own, -other.m_Own,
                        -other.m_OtherSex);
}

// "6" for the sixth animal's 6 is plain proof; "0329" for a chip's 329 holds
// only if the writer dropped the zeros, so it yields where the file names as
// many animals by another column as it stands.
bool CBioImportKeyElection::SVotes::WrittenAsAgainstOtherwise(const SVotes &other) const
{
    return m_Distinct == other.m_Distinct && m_Hits > m_Otherwise && other.NamedOnlyOtherwise();
}

bool CBioImportKeyElection::SVotes::NamedAlike(const SVotes &other) const
{
    return std::tie(m_Firm, m_Whole, m_Hits) == std::tie(other.m_Firm, other.m_Whole, other.m_Hits);
}

// The parent cells, words for no parent left out, whose value is among the
// values of some candidate key: those that name an animal of the file.
qsizetype CBioImportKeyElection::NamedCells(const TParentColumns &parents, const QList<qsizetype> &candidates) const
{
    if (m_LastNamed.m_Named >= 0 && m_LastNamed.m_Parents == parents && m_LastNamed.m_Candidates == candidates)
        return m_LastNamed.m_Named;
    qsizetype named = 0;
    for (const auto &parent : parents) {
        const qsizetype column = parent.first;
        const CBioImportEvidence::SColumn *values = m_Evidence.Column(column);
        if (!values)
            continue;
        for (auto it = values->m_Distinct.cbegin(); it != values->m_Distinct.cend(); ++it) {
            if (m_Cancel && m_Cancel->WasCanceled())
                break;
            if (it->m_NoParent)
                continue;
            const bool found = std::any_of(candidates.cbegin(), candidates.cend(), [&](qsizetype key) {
                if (key == column)
                    return false;
                const CBioImportEvidence::SColumn *keys = m_Evidence.Column(key);
                return keys && keys->m_Distinct.constFind(it.key()) != keys->m_Distinct.cend();
            });
            named += found ? it->m_Count : 0;
        }
    }
    m_LastNamed = SNamedCells{parents, candidates, named};
    return named;
}

bool CBioImportKeyElection::Cancelled() const
{
    return m_Cancel && m_Cancel->WasCanceled();
}

// Whether the parent columns name some parent and every parent they name
// holds a digit. The words for no parent are left out: "0" holds a digit, the
// others none.
bool CBioImportKeyElection::ParentsAllHoldDigits(const TParentColumns &parents) const
{
    qsizetype named = 0;
    for (const auto &[column, field] : parents) {
        const CBioImportEvidence::SColumn *values = m_Evidence.Column(column);
        if (!values || values->m_Capped)
            return false;
        qsizetype withDigits = values->m_WithDigits;
        qsizetype parentsNamed = values->m_Values;
        for (auto it = values->m_Distinct.cbegin(); it != values->m_Distinct.cend(); ++it) {
            if (!it->m_NoParent)
                continue;
            parentsNamed -= it->m_Count;
            withDigits -= it->m_Integer ? it->m_Count : 0;
        }
        if (withDigits < parentsNamed)
            return false;
        named += parentsNamed;
    }
    return named > 0;
}

// Where no heading names a parent: the open columns whose values are mostly
// values of another candidate key, naming animals of one sex, as a parent's
// are. A small file's sires may all differ, and so be a candidate too. Row
// numbers are no such key: any column of small numbers names some. Their role
// is left to the values (field 0).
CBioImportKeyElection::TParentColumns CBioImportKeyElection::ColumnsPointingAt(const SCandidates &given) const
{
    TParentColumns pointing;
    if (!m_WholeFile)
        return pointing;
    for (const qsizetype c : given.m_Open) {
        // A writer's row numbers count the rows: small numbers that name some
        // animals by chance, never a parent.
        if (given.m_RowNumbers.contains(c))
            continue;
        for (const qsizetype key : m_Candidates) {
            if (key == c || given.m_RowNumbers.contains(key))
                continue;
            const CBioImportEvidence::SLinks links = m_Evidence.Links(c, key);
            const qsizetype sexed = links.m_Males + links.m_Females;
            if (links.m_Hits >= 2 && links.m_Hits * 2 > links.m_Cells && links.m_OwnRows * 2 <= links.m_Distinct
                && std::max(links.m_Males, links.m_Females) * 10 >= sexed * 9) {
                pointing.append({c, 0});
                break;
            }
        }
    }
    return pointing;
}

qsizetype CBioImportKeyElection::OwnRowCells(qsizetype column, qsizetype key) const
{
    if (m_Rows.size() < m_Evidence.RowCount())
        return 0;
    const CBioNoParentWords noParent;
    qsizetype own = 0;
    for (const QStringList &row : m_Rows) {
        const QString value = row.value(column).trimmed();
        // The evidence compares values trimmed and in upper case.
        if (!value.isEmpty() && !noParent.IsNoParent(value)
            && value.compare(row.value(key).trimmed(), Qt::CaseInsensitive) == 0)
            ++own;
    }
    return own;
}

// The parent cells that name one of the candidate's values written otherwise
// than it ("100049.0" for 100049, "918" for "0918", "Jörg (SZ 2140334)" for SZ
// 2140334), as the import will link them. The evidence keeps the values' hashes,
// not their texts, so the forms are matched in the rows looked at; beyond them
// the count grows as the cells named as written grow from those rows to the whole
// file. Names match by letter case and blanks alone.
CBioImportKeyElection::SOtherwise CBioImportKeyElection::OtherwiseHits(const TParentColumns &parents, qsizetype c,
                                                                       bool names) const
{
    if (Cancelled())
        return {};
    const CBioNoParentWords noParent;
    const auto cell = [this](qsizetype row, qsizetype column) { return m_Rows.at(row).value(column).trimmed(); };
    CBioImportKeyVariants keys(names, [&cell, c](int row) { return cell(row, c); });
    for (qsizetype row = 0; row < m_Rows.size(); ++row) {
        if (const QString value = cell(row, c); !value.isEmpty())
            keys.Add(int(row), value);
    }
    if (keys.IsEmpty())
        return {};
    qsizetype asWritten = 0;
    qsizetype otherwise = 0;
    qsizetype own = 0;
    QSet<int> named;
    qsizetype wholeAsWritten = 0;
    qsizetype wholeCells = 0;
    for (const auto &[column, field] : parents) {
        if (column == c)
            continue;
        const CBioImportEvidence::SLinks links = m_Evidence.Links(column, c);
        wholeAsWritten += links.m_Hits;
        wholeCells += links.m_Cells;
        for (qsizetype row = 0; row < m_Rows.size(); ++row) {
            if (Cancelled())
                return {};
            const QString value = cell(row, column);
            if (value.isEmpty() || noParent.IsNoParent(value))
                continue;
            const CBioImportKeyVariants::SFound found = keys.Find(value);
            if (found.m_Keys.size() != 1)
                continue;
            // The evidence compares values trimmed and in upper case: those are as written.
            if (cell(found.m_Keys.front(), c).compare(value, Qt::CaseInsensitive) == 0) {
                ++asWritten;
            } else {
                ++otherwise;
                own += found.m_Keys.front() == row ? 1 : 0;
                named.insert(found.m_Keys.front());
            }
        }
    }
    if (otherwise == 0 || m_Rows.size() >= m_Evidence.RowCount())
        return {otherwise, named.size(), own};
    // A parent cell looked at finds its key among the rows looked at as often
    // written otherwise as written: the share of the rows, once for the cell and
    // once for its key, where nothing is named as written.
    const double rows = double(m_Evidence.RowCount()) / double(std::max<qsizetype>(m_Rows.size(), 1));
    const double scale = asWritten > 0 ? double(wholeAsWritten) / double(asWritten) : rows * rows;
    const auto scaled = [scale](qsizetype count) { return qsizetype(double(count) * scale + 0.5); };
    return {std::min(scaled(otherwise), wholeCells - wholeAsWritten),
            std::min(scaled(named.size()), m_Facts.value(c).m_Distinct), std::min(scaled(own), scaled(otherwise))};
}

// The animal's key: the column whose values the parents' values name, where
// the whole file shows them; ties go to the column whose named animals less
// often have the other sex than the parent's, then to an ID heading, then to a column of unique values,
// and names and row numbers come last. An ID heading stands unless another
// column holds clearly more of the parents (more than half of the cells that
// name an animal of the file): files that import well keep their key. Without
// parents that name animals of the file: the ID heading, the name heading
// where its names tell the rows apart, a column of unique values, the name
// heading, row numbers, in that order.
qsizetype CBioImportKeyElection::Elect(const SCandidates &given)
{
    m_Unproven = false;
    const QList<qsizetype> &ids = given.m_Ids;
    const QList<qsizetype> &names = given.m_Names;
    const QList<qsizetype> &unique = given.m_Unique;
    const QList<qsizetype> &rowNumbers = given.m_RowNumbers;
    // A column with empty cells is a key only where the parents point at it.
    QList<qsizetype> candidates = ids + unique + (given.m_Parents.isEmpty() ? QList<qsizetype>() : given.m_WithGaps);
    // Without an ID heading, the name is a key as good as another.
    if (ids.isEmpty() && !names.isEmpty())
        candidates.append(names.front());
    candidates += rowNumbers;
    // A column that repeats some of its values is never the key for want of
    // another, only where the parents' values show it is: those the headings
    // name, or where they name none, the columns that point at it.
    const qsizetype firstCandidate = candidates.value(0, -1);
    if (!given.m_Parents.isEmpty() || !given.m_ParentsNamed)
        candidates += given.m_Repeating;
    m_Candidates = candidates;
    if (candidates.isEmpty())
        return -1;
    // Without parents to tell: an ID heading, else the names where they tell
    // every row apart, else a column of unique values that each hold a digit,
    // as numbers and tags do (words and colours do not), and the names and row
    // numbers last. A box's number may be unique in a small file by chance.
    const auto identifiers = std::find_if(unique.cbegin(), unique.cend(),
                                          [this](qsizetype c) { return m_Facts.at(c).AllHoldDigits(); });
    const auto tellsRowsApart = [this](qsizetype c) {
        const CBioImportColumnFacts &facts = m_Facts.at(c);
        return facts.m_Values == m_Evidence.RowCount() && (facts.m_Capped || facts.m_Distinct == facts.m_Values);
    };
    // Where headings name the parents (by their IDs or names), no other
    // column is taken for a parent's. Where they name only the key, the
    // columns that point at another may still prove that one the key: a
    // trial's plots under "ID", the plants the parents name repeated.
    const TParentColumns &byHeadings = given.m_Parents;
    const TParentColumns parents =
        byHeadings.isEmpty() && !given.m_ParentsNamed ? ColumnsPointingAt(given) : byHeadings;
    // A parent's own column repeats its values as such a key would: it is none.
    for (const auto &[column, field] : parents) {
        if (byHeadings.isEmpty() && given.m_Repeating.contains(column))
            candidates.removeOne(column);
    }
    m_Candidates = candidates;
    // Parents that all lie outside the file still show how they are written:
    // each with a digit, as numbers and tags are, and names are not.
    const bool namesTellRowsApart = !names.isEmpty() && tellsRowsApart(names.front())
                                    && !(identifiers != unique.cend() && ParentsAllHoldDigits(byHeadings));
    const qsizetype namedByParents = NamedByParentHeadings(given);
    const qsizetype fallback = !ids.isEmpty()                 ? ids.front()
                               : namedByParents >= 0          ? namedByParents
                               : namesTellRowsApart           ? names.front()
                               : identifiers != unique.cend() ? *identifiers
                               : !names.isEmpty()             ? names.front()
                                                              : firstCandidate;
    m_Otherwise.clear();
    qsizetype mostOtherwise = 0;
    for (const qsizetype c : std::as_const(candidates)) {
        if (!m_WholeFile || rowNumbers.contains(c))
            continue;
        if (const SOtherwise otherwise = OtherwiseHits(parents, c, names.contains(c)); otherwise.m_Cells > 0) {
            m_Otherwise.insert(c, otherwise);
            mostOtherwise = std::max(mostOtherwise, otherwise.m_Cells);
        }
    }
    const qsizetype named = m_WholeFile ? NamedCells(parents, candidates) + mostOtherwise : 0;
    m_Reason = !ids.isEmpty()                                    ? KeyByHeading
               : ids.isEmpty() && fallback == names.value(0, -1) ? KeyByNames
                                                                 : KeyByValues;
    if (named == 0 && fallback < 0) {
        m_Reason = KeyNone;
        return -1;
    }
    if (named == 0 && fallback == namedByParents) {
        m_Reason = KeyByParentHeadings;
        return fallback;
    }
    if (named == 0) {
        // Unique numbers or tags in several columns, and no parent to tell
        // which the file means: a tie, asked rather than settled by place.
        if (m_Reason == KeyByValues && identifiers != unique.cend() && fallback == *identifiers) {
            for (auto it = identifiers + 1; it != unique.cend(); ++it) {
                if (m_Facts.at(*it).AllHoldDigits())
                    m_Tie.append(*it);
            }
        }
        return fallback;
    }
    const auto elect = [&](bool withRowNumbers, SVotes &bestVotes, const QList<qsizetype> &among) {
        qsizetype best = -1;
        for (const qsizetype c : among) {
            if (!withRowNumbers && rowNumbers.contains(c))
                continue;
            const SVotes votes = Votes(parents, c);
            if (best < 0 || votes.Beats(bestVotes)) {
                best = c;
                bestVotes = votes;
            }
        }
        return best;
    };
    SVotes bestVotes;
    qsizetype best = elect(true, bestVotes, candidates);
    // Any column of small numbers names some row numbers, and parents
    // outside the file may be such numbers too: the row numbers are the key
    // only where no other column holds most of the parents.
    if (rowNumbers.contains(best)) {
        SVotes otherVotes;
        // Parents that may be the key themselves (a column of IDs naming the
        // rows' numbers by chance) tell nothing of it.
        TParentColumns firm = parents;
        firm.removeIf([&candidates](const auto &parent) { return candidates.contains(parent.first); });
        const qsizetype namedFirm = firm.isEmpty() ? named : NamedCells(firm, candidates) + mostOtherwise;
        const qsizetype other = elect(false, otherVotes, candidates);
        if (other >= 0 && (firm.isEmpty() ? otherVotes.m_Hits : otherVotes.m_Firm) * 2 > namedFirm) {
            best = other;
            bestVotes = otherVotes;
        }
    }
    // A column the parents name more, whose links no column of dates puts in
    // order, yields to one named at least half as often whose links the
    // births all put parents first (a parent's tag outside the file that
    // younger animals' chips match by chance); but not to one that makes
    // animals their own parents, or two animals one, where it makes fewer:
    // the order of a few births is no match for those.
    if (best >= 0 && !ids.contains(best)) {
        QList<qsizetype> others = candidates;
        others.removeIf([&](qsizetype c) { return c == best || rowNumbers.contains(c); });
        SVotes otherVotes;
        const qsizetype other = elect(true, otherVotes, others);
        QList<qsizetype> columns;
        for (const auto &[column, field] : parents)
            columns.append(column);
        if (other >= 0 && otherVotes.m_Hits > 0 && otherVotes.m_Hits * 2 >= bestVotes.m_Hits
            && otherVotes.m_Own <= bestVotes.m_Own
            && ConflictingDuplicates(parents, other) <= ConflictingDuplicates(parents, best)
            && BirthsPutFirst(columns, other, best)) {
            best = other;
            bestVotes = otherVotes;
        }
    }
    // Without a key's heading, such a column yields all the same to one the
    // parents name beyond chance whose repeated values hold fewer other
    // parents: each cow on her lines with her own parents.
    if (ids.isEmpty() && best >= 0 && !LinksBeyondChance(parents, best)) {
        const qsizetype conflicts = ConflictingDuplicates(parents, best);
        SVotes rivalVotes;
        qsizetype rival = -1;
        for (const qsizetype c : std::as_const(candidates)) {
            if (c == best || rowNumbers.contains(c) || ConflictingDuplicates(parents, c) >= conflicts
                || !LinksBeyondChance(parents, c))
                continue;
            if (const SVotes votes = Votes(parents, c); rival < 0 || votes.Beats(rivalVotes)) {
                rival = c;
                rivalVotes = votes;
            }
        }
        if (rival >= 0) {
            best = rival;
            bestVotes = rivalVotes;
        }
    }
    // A column of small numbers (days in milk, a pen) that the parents' own
    // small numbers name by chance is no key beside a key's heading: it links
    // no more than chance gives, or its repeated values hold other parents.
    if (!ids.isEmpty() && best != ids.front()) {
        const qsizetype byHeading = Votes(parents, ids.front()).m_Hits;
        if (bestVotes.m_Hits <= byHeading || bestVotes.m_Hits * 2 <= named || !LinksBeyondChance(parents, best)
            || ConflictingDuplicates(parents, ids.front()) < ConflictingDuplicates(parents, best))
            return ids.front();
    }
    m_Reason = ids.contains(best) ? KeyByHeading : names.value(0, -1) == best ? KeyByNames : KeyByValues;
    if (m_Reason == KeyByValues)
        best = BreakTie(parents, given, best, bestVotes);
    // Parents no heading names, linking a key no heading names no more than
    // chance would (animals numbered densely, named by any small numbers):
    // the key is the one they name most all the same, and stated.
    if (m_Reason == KeyByValues && byHeadings.isEmpty() && m_Tie.isEmpty()) {
        QList<qsizetype> columns;
        for (const auto &[column, field] : parents)
            columns.append(column);
        m_Unproven = !ParentLinks(columns, best).m_Proven;
    }
    const SVotes keyVotes = Votes(parents, best);
    for (const qsizetype c : std::as_const(candidates)) {
        if (c != best && keyVotes.WrittenAsAgainstOtherwise(Votes(parents, c)))
            m_OnlyOtherwise.append(c);
    }
    return best;
}

bool CBioImportKeyElection::LinksBeyondChance(const TParentColumns &parents, qsizetype key) const
{
    constexpr double kTimesChance = 4;
    qsizetype hits = 0;
    double chance = 0;
    for (const auto &[column, field] : parents) {
        if (column == key)
            continue;
        hits += m_Evidence.Links(column, key).m_Hits;
        chance += m_Evidence.ChanceHits(column, key);
    }
    return double(hits) >= kTimesChance * chance + 1;
}

qsizetype CBioImportKeyElection::ConflictingDuplicates(const TParentColumns &parents, qsizetype key) const
{
    if (Cancelled())
        return 0;
    return ConflictingDuplicates(m_Rows, parents, key);
}

qsizetype CBioImportKeyElection::ConflictingDuplicates(const QList<QStringList> &rows, const TParentColumns &parents,
                                                       qsizetype key)
{
    QHash<QString, qsizetype> first;
    qsizetype conflicts = 0;
    for (qsizetype row = 0; row < rows.size(); ++row) {
        const QString value = rows.at(row).value(key).trimmed();
        if (value.isEmpty())
            continue;
        const auto met = first.constFind(value);
        if (met == first.cend()) {
            first.insert(value, row);
            continue;
        }
        conflicts += std::any_of(parents.cbegin(), parents.cend(), [&](const auto &parent) {
            return rows.at(row).value(parent.first).trimmed() != rows.at(*met).value(parent.first).trimmed();
        });
    }
    return conflicts;
}

qsizetype CBioImportKeyElection::ConflictingDuplicates(const QList<QStringList> &rows, const CBioImportCols &cols,
                                                       bool byNames)
{
    const qint32 key = cols.IndexOfField(byNames ? BioImportFieldName : BioImportFieldId);
    const std::array<qint32, 2> parentFields = byNames
                                                   ? std::array<qint32, 2>{BioImportFieldSireName,
                                                                           BioImportFieldDamName}
                                                   : std::array<qint32, 2>{BioImportFieldSireId, BioImportFieldDamId};
    TParentColumns parents;
    for (const qint32 field : parentFields) {
        if (const qint32 column = cols.IndexOfField(field); column >= 0)
            parents.append({column, field});
    }
    return key >= 0 && !parents.isEmpty() ? ConflictingDuplicates(rows, parents, key) : 0;
}

qsizetype CBioImportKeyElection::RepeatedLineHits(qsizetype column, qsizetype key) const
{
    if (m_Rows.size() < m_Evidence.RowCount())
        return 0;
    if (!m_RepeatedRows)
        m_RepeatedRows = CBioImportEvidence::RepeatedRows(m_Rows);
    return m_RepeatedRows->isEmpty() ? 0 : m_Evidence.LinksOnRows(m_Rows, *m_RepeatedRows, column, key);
}

// The column of unique values whose heading every parent's heading holds
// beside the parent's word ("UELN" beside "Sire UELN" and "Dam UELN"): the
// registry's key the parents are written by. Of several, the one naming most
// of the parents' headings ("Chip ID" over "Chip" beside "Sire Chip ID"); -1
// for none, or for as long a heading held twice.
qsizetype CBioImportKeyElection::NamedByParentHeadings(const SCandidates &given) const
{
    if (given.m_Parents.isEmpty())
        return -1;
    // Words of any script, not of ASCII alone.
    static const QRegularExpression kBetweenWords(QStringLiteral("[^\\w]+"),
                                                  QRegularExpression::UseUnicodePropertiesOption);
    const auto words = [this](qsizetype c) {
        return m_Heading(c).toCaseFolded().split(kBetweenWords, Qt::SkipEmptyParts);
    };
    // The key's words stand in the parent's heading beside at least one more.
    const auto holds = [](const QStringList &heading, const QStringList &key) {
        for (qsizetype at = 0; !key.isEmpty() && at + key.size() < heading.size() + 1; ++at) {
            if (key.size() < heading.size() && heading.mid(at, key.size()) == key)
                return true;
        }
        return false;
    };
    qsizetype named = -1;
    qsizetype mostWords = 0;
    bool tied = false;
    for (const qsizetype c : given.m_Unique) {
        const QStringList key = words(c);
        if (key.size() < mostWords
            || !std::all_of(given.m_Parents.cbegin(), given.m_Parents.cend(),
                            [&](const auto &parent) { return holds(words(parent.first), key); }))
            continue;
        tied = key.size() == mostWords;
        if (!tied) {
            named = c;
            mostWords = key.size();
        }
    }
    return tied ? -1 : named;
}

void CBioImportKeyElection::TakeByValues(const QList<qsizetype> &candidates, const QList<qsizetype> &tie,
                                         bool byChanceLinks)
{
    m_Reason = KeyByValues;
    m_Candidates = candidates;
    m_Tie = tie;
    m_Unproven = byChanceLinks;
}

CBioImportKeyElection::SParentLinks CBioImportKeyElection::ParentLinks(const QList<qsizetype> &columns,
                                                                       qsizetype key) const
{
    // Less likely than one in two hundred by chance.
    static const double kLogChance = std::log(1.0 / 200);
    QList<std::pair<qsizetype, CBioImportEvidence::SLinks>> linking;
    for (const qsizetype c : columns) {
        if (c == key)
            continue;
        CBioImportEvidence::SLinks links = m_Evidence.Links(c, key);
        // Values that name the row they stand in copy the key; a count's
        // values name males and females alike, where sexes are read. A word
        // that stands in both columns of most rows it names (the file's word
        // for no parent, in the key's column too) names no animal: no animal
        // is its own parent.
        const qsizetype sexed = links.m_Males + links.m_Females;
        const qsizetype ownCells = OwnRowCells(c, key);
        if (links.m_Hits == 0 || (links.m_Hits == 1 && links.m_Missing > 0) || links.m_OwnRows * 2 > links.m_Distinct
            || ownCells * 2 > links.m_Hits || std::max(links.m_Males, links.m_Females) * 10 < sexed * 9
            || LinksOnlyByMark(c, key, links))
            continue;
        links.m_OwnRows = std::max(links.m_OwnRows, ownCells);
        linking.append({c, links});
    }
    QList<qsizetype> linkingColumns;
    for (const auto &[c, links] : std::as_const(linking))
        linkingColumns.append(c);
    // The dates are read only where the sexes do not prove it alone.
    const double bySexes = SexSplitByChance(linkingColumns, key);
    const bool sexesSplit = bySexes <= kLogChance || bySexes + BornBeforeByChance(linkingColumns, key) <= kLogChance;
    // Where nothing proves the links, each counts: the key is then taken by
    // them only for want of another, and stated.
    SParentLinks proven{0, true};
    SParentLinks unproven{0, false};
    TParentColumns provenColumns;
    TParentColumns unprovenColumns;
    for (const auto &[c, links] : std::as_const(linking)) {
        const bool beyondChance = m_Evidence.LinksBeyondChance(c, key);
        const qsizetype hits = std::max<qsizetype>(0, links.m_Hits - links.m_OwnRows - RepeatedLineHits(c, key));
        unproven.m_Hits += hits;
        unprovenColumns.append({c, 0});
        if (beyondChance || sexesSplit) {
            proven.m_Hits += hits;
            provenColumns.append({c, 0});
        }
    }
    SParentLinks &parentLinks = proven.m_Hits > 0 ? proven : unproven;
    const TParentColumns &counted = proven.m_Hits > 0 ? provenColumns : unprovenColumns;
    parentLinks.m_Conflicts = ConflictingDuplicates(counted, key);
    QList<qsizetype> countedColumns;
    for (const auto &[c, field] : counted)
        countedColumns.append(c);
    parentLinks.m_BornAfter = BornAfterLinks(countedColumns, key);
    // Parents are born before their offspring: links the births contradict
    // more often than they agree with prove no key, however unlikely by
    // chance (a sire's column and the key naming each other's values, read
    // the wrong way round).
    if (parentLinks.m_Proven && LinksBornAgainst(countedColumns, key, parentLinks.m_BornAfter))
        parentLinks.m_Proven = false;
    return parentLinks;
}

bool CBioImportKeyElection::BirthsPutFirst(const QList<qsizetype> &columns, qsizetype key, qsizetype rival) const
{
    const auto inOrder = [](const SBirthOrder &order) { return order.m_Before >= 2 && order.m_After == 0; };
    bool keyFirst = false;
    for (qsizetype d = 0; d < m_Facts.size(); ++d) {
        const SBirthOrder rivalOrder = BirthOrder(columns, rival, d);
        const SBirthOrder keyOrder = BirthOrder(columns, key, d);
        if (inOrder(rivalOrder) || keyOrder.m_After > keyOrder.m_Before)
            return false;
        keyFirst = keyFirst || (rivalOrder.m_After > rivalOrder.m_Before && inOrder(keyOrder));
    }
    return keyFirst;
}

bool CBioImportKeyElection::LinksBornAgainst(const QList<qsizetype> &columns, qsizetype key, qsizetype bornAfter) const
{
    if (bornAfter == 0)
        return false;
    for (qsizetype d = 0; d < m_Facts.size(); ++d) {
        const SBirthOrder order = BirthOrder(columns, key, d);
        if (order.m_After == bornAfter && order.m_After > order.m_Before)
            return true;
    }
    return false;
}

// A column whose values all hold digits but for one word without any writes
// that word for a value it lacks, in whatever language ("cêmòvïgę" among pens
// 12, 9 and 2): the file's own mark for a missing value, which other columns
// write too. Where the rows looked at are the whole file, it is known as
// written; beyond them the links it makes stand.
QString CBioImportKeyElection::MarkAmongDigits(qsizetype column) const
{
    static const QRegularExpression kDigit(QStringLiteral("\\d"));
    QString mark;
    QSet<QString> withDigits;
    for (const QStringList &row : m_Rows) {
        const QString value = row.value(column).trimmed();
        if (value.isEmpty())
            continue;
        if (value.contains(kDigit))
            withDigits.insert(value);
        else if (mark.isEmpty())
            mark = value;
        else if (mark != value)
            return {};
    }
    return withDigits.size() >= 2 ? mark : QString();
}

// The file writes its mark for a missing value alike in every column: a word
// one column of digits proves a mark is one in the notes beside it too, and
// links made only by it, in the candidate key or in the column naming it,
// name no animal.
bool CBioImportKeyElection::LinksOnlyByMark(qsizetype column, qsizetype key,
                                            const CBioImportEvidence::SLinks &links) const
{
    if (links.m_Distinct != 1 || m_Rows.size() < m_Evidence.RowCount())
        return false;
    if (!m_Marks) {
        QSet<QString> marks;
        for (qsizetype c = 0; c < m_Facts.size(); ++c) {
            if (const QString mark = MarkAmongDigits(c); !mark.isEmpty())
                marks.insert(mark.toUpper());
        }
        m_Marks = marks;
    }
    if (m_Marks->isEmpty())
        return false;
    // The evidence compares values trimmed and in upper case.
    QSet<QString> keys;
    for (const QStringList &row : m_Rows)
        keys.insert(row.value(key).trimmed().toUpper());
    for (const QStringList &row : m_Rows) {
        const QString value = row.value(column).trimmed().toUpper();
        if (!value.isEmpty() && !m_Marks->contains(value) && keys.contains(value))
            return false;
    }
    return true;
}

bool CBioImportKeyElection::RepeatsOnlyWholeLines(qsizetype column) const
{
    if (!m_WholeFile || m_Rows.size() < m_Evidence.RowCount())
        return false;
    QHash<QString, qsizetype> first;
    bool repeats = false;
    for (qsizetype row = 0; row < m_Rows.size(); ++row) {
        const QString value = m_Rows.at(row).value(column).trimmed();
        // A tab or a line end inside the values is a reading's wrong separator, no key's.
        if (std::any_of(value.cbegin(), value.cend(), [](QChar ch) { return ch.unicode() < 0x20; }))
            return false;
        const auto met = first.constFind(value);
        if (met == first.cend()) {
            first.insert(value, row);
            continue;
        }
        if (m_Rows.at(row) != m_Rows.at(*met))
            return false;
        repeats = true;
    }
    return repeats;
}

const QList<CCmnDate> *CBioImportKeyElection::Births(qsizetype d) const
{
    const CBioImportEvidence::SColumn *column = m_Evidence.Column(d);
    if (!column || !(m_Facts.at(d).OnlyDates() || m_Facts.at(d).MostlyDates()))
        return nullptr;
    // Each candidate key asks the same column's dates again: they are read once.
    auto known = m_Born.constFind(d);
    if (known == m_Born.cend()) {
        const CBioImportDateReading reading(
            CBioImportDateReading::DeduceFormat(column->m_DateShapes, CBioImportDateReading::Formats().value(0)));
        QList<CCmnDate> dates;
        dates.reserve(m_Rows.size());
        for (const QStringList &row : m_Rows)
            dates.append(reading.Read(row.value(d)).m_Date);
        known = m_Born.insert(d, dates);
    }
    return &*known;
}

CBioImportKeyElection::SBirthOrder CBioImportKeyElection::BirthOrder(const QList<qsizetype> &columns, qsizetype key,
                                                                   qsizetype d) const
{
    SBirthOrder order;
    const QList<CCmnDate> *births = d == key || columns.contains(d) ? nullptr : Births(d);
    if (!births)
        return order;
    const QList<CCmnDate> &born = *births;
    QHash<QString, qsizetype> rowOf;
    for (qsizetype row = 0; row < m_Rows.size(); ++row) {
        if (const QString value = m_Rows.at(row).value(key).trimmed(); !value.isEmpty() && !rowOf.contains(value))
            rowOf.insert(value, row);
    }
    for (const qsizetype c : columns) {
        for (qsizetype row = 0; row < m_Rows.size(); ++row) {
            // An animal written again on a later line is told once.
            if (rowOf.value(m_Rows.at(row).value(key).trimmed(), row) != row)
                continue;
            const qsizetype parent = rowOf.value(m_Rows.at(row).value(c).trimmed(), -1);
            if (parent < 0 || parent == row || born.at(parent).IsEmpty() || born.at(row).IsEmpty())
                continue;
            ++order.m_Pairs;
            order.m_Before += born.at(parent) < born.at(row) ? 1 : 0;
            order.m_After += born.at(row) < born.at(parent) ? 1 : 0;
            // A year or a month alone may be a guess ("spring 2008") that
            // orders nothing: only whole days speak.
            const bool days = born.at(parent).FirstDay() == born.at(parent).LastDay()
                              && born.at(row).FirstDay() == born.at(row).LastDay();
            order.m_SurelyBefore += days && born.at(parent).FirstDay() < born.at(row).FirstDay() ? 1 : 0;
            order.m_NotBefore += days && born.at(parent).FirstDay() >= born.at(row).FirstDay() ? 1 : 0;
        }
    }
    return order;
}

CBioImportKeyElection::SBirthOrder CBioImportKeyElection::ParentBirthOrder(qsizetype column, qsizetype key) const
{
    SBirthOrder best;
    for (qsizetype d = 0; d < m_Facts.size(); ++d) {
        const SBirthOrder order = BirthOrder({column}, key, d);
        // The births are the dates that put most parents first; another
        // column of dates (a purchase, a weighing) orders them by chance.
        if (order.m_Pairs > 0
            && (best.m_Pairs == 0 || order.m_SurelyBefore - order.m_NotBefore > best.m_SurelyBefore - best.m_NotBefore))
            best = order;
    }
    return best;
}

// A parent is born before its offspring; a row named by chance is born
// before the row naming it about as often as after.
double CBioImportKeyElection::BornBeforeByChance(const QList<qsizetype> &columns, qsizetype key) const
{
    double least = 0;
    for (qsizetype d = 0; d < m_Facts.size(); ++d) {
        const SBirthOrder order = BirthOrder(columns, key, d);
        const qsizetype pairs = order.m_Pairs;
        const qsizetype before = order.m_Before;
        if (pairs < 2 || before * 10 < pairs * 9)
            continue;
        least = std::min(least, double(pairs) * std::log(0.5) + std::lgamma(double(pairs) + 1)
                                    - std::lgamma(double(before) + 1) - std::lgamma(double(pairs - before) + 1));
    }
    return least;
}

// The links to animals born after the row naming them, by the column of dates
// that finds most: a parent born after its offspring contradicts the key.
qsizetype CBioImportKeyElection::BornAfterLinks(const QList<qsizetype> &columns, qsizetype key) const
{
    qsizetype most = 0;
    for (qsizetype d = 0; d < m_Facts.size(); ++d)
        most = std::max(most, BirthOrder(columns, key, d).m_After);
    return most;
}

// Rows a parent's column names are nearly all of its sex, whatever the words;
// rows named by chance hold each value about as often as the column does.
// Columns that name rows themselves are parents', not sexes.
double CBioImportKeyElection::SexSplitByChance(const QList<qsizetype> &columns, qsizetype key) const
{
    double least = 0;
    for (qsizetype f = 0; f < m_Facts.size(); ++f) {
        const CBioImportEvidence::SColumn *column = m_Evidence.Column(f);
        if (f == key || columns.contains(f) || !column || !column->m_Few.IsFew() || !column->m_Few.Repeats())
            continue;
        const CBioImportFewValues &few = column->m_Few;
        qsizetype filled = 0;
        for (qsizetype i = 0; i < few.Size(); ++i)
            filled += few.Count(i);
        double logChance = 0;
        for (const qsizetype c : columns) {
            const CBioImportEvidence::TFewCounts counts = m_Evidence.NamedRowsValues(c, key, f, m_Cancel);
            qsizetype named = 0;
            qsizetype most = 0;
            qsizetype value = -1;
            for (qsizetype i = 0; i < few.Size(); ++i) {
                named += counts[size_t(i)];
                if (counts[size_t(i)] > most) {
                    most = counts[size_t(i)];
                    value = i;
                }
            }
            if (named < 2 || most * 10 < named * 9)
                continue;
            // The value's share to the power of the rows that hold it, times the ways the others may fall.
            const double share = double(few.Count(value)) / double(filled);
            logChance += double(most) * std::log(share) + std::lgamma(double(named) + 1)
                         - std::lgamma(double(most) + 1) - std::lgamma(double(named - most) + 1);
        }
        least = std::min(least, logChance);
    }
    return least;
}

// Columns whose values the parents name as well as the elected key's: the
// one fewer animals would be their own parent or ancestor by is the key; where that does
// not tell either, the file does not, and the others are kept to be asked.
// The order of the columns decides nothing: the leftmost is taken only
// because one must be.
qsizetype CBioImportKeyElection::BreakTie(const TParentColumns &parents, const SCandidates &given, qsizetype best,
                                          const SVotes &bestVotes)
{
    const CBioImportParentRole roles(m_Evidence, m_Rows);
    // The rows looked at tell each animal once, whether its own parent or
    // ancestor; the whole file's count of own parents stands where it is more.
    const auto ownParents = [&](qsizetype key) {
        qsizetype own = 0;
        QList<qsizetype> parentColumns;
        for (const auto &[column, field] : parents) {
            if (column == key)
                continue;
            own += m_Evidence.Links(column, key).m_OwnRows;
            parentColumns.append(column);
        }
        return Cancelled() ? own : std::max(own, roles.Loops(parentColumns, key, true));
    };
    QList<qsizetype> tied{best};
    for (const qsizetype c : std::as_const(m_Candidates)) {
        const SVotes votes = Votes(parents, c);
        if (c != best && votes.m_Hits == bestVotes.m_Hits && bestVotes.m_Whole && !votes.m_Whole) {
            const CBioImportColumnFacts &facts = m_Facts.at(c);
            m_Gapped.append({c, m_Evidence.RowCount() - facts.m_Values + facts.m_Missing});
        }
        if (c != best && !given.m_RowNumbers.contains(c) && !given.m_Names.contains(c) && votes.NamedAlike(bestVotes))
            tied.append(c);
    }
    if (tied.size() == 1)
        return best;
    qsizetype fewest = ownParents(best);
    for (const qsizetype c : std::as_const(tied))
        fewest = std::min(fewest, ownParents(c));
    for (const qsizetype c : std::as_const(tied)) {
        if (const qsizetype own = ownParents(c); own != fewest)
            m_Rivals.append({c, own});
    }
    tied.removeIf([&](qsizetype c) { return ownParents(c) != fewest; });
    // Of those, the key by which fewer sires are female and fewer dams male.
    // A parent of unknown sex contradicts nothing: a sex read in one column
    // and not in the other is no proof, and the tie is asked.
    qsizetype fewestOtherSex = Votes(parents, tied.front()).m_OtherSex;
    for (const qsizetype c : std::as_const(tied))
        fewestOtherSex = std::min(fewestOtherSex, Votes(parents, c).m_OtherSex);
    tied.removeIf([&](qsizetype c) { return Votes(parents, c).m_OtherSex != fewestOtherSex; });
    std::sort(tied.begin(), tied.end());
    m_Tie = tied.mid(1);
    return tied.front();
}

QString CBioImportKeyElection::TakenText(qsizetype key, const QString &reason) const
{
    return QStringLiteral("The \"%1\" column was taken as %2: %3")
        .arg(m_Heading(key), BioImportFieldCaption(BioImportFieldId), reason);
}

QString CBioImportKeyElection::Note(qsizetype key, const TParentColumns &parents) const
{
    if (key < 0 || m_Reason == KeyNone)
        return {};
    QList<qsizetype> candidates = m_Candidates;
    if (!candidates.contains(key))
        candidates.append(key);
    qsizetype mostOtherwise = 0;
    for (const SOtherwise &otherwise : m_Otherwise)
        mostOtherwise = std::max(mostOtherwise, otherwise.m_Cells);
    const qsizetype named = m_WholeFile ? NamedCells(parents, candidates) + mostOtherwise : 0;
    const SVotes votes = Votes(parents, key);
    // Parents written otherwise than the key count as much as those written as it, and the note says how many.
    const QString otherwise = votes.m_Otherwise == 0 ? QString()
                                                     : QStringLiteral(", %1 of them written otherwise than the key")
                                                           .arg(CmnInt64WithThousands(votes.m_Otherwise));
    QString note;
    if (!m_Tie.isEmpty()) {
        QStringList others;
        for (const qsizetype c : m_Tie)
            others.append(QStringLiteral("\"%1\"").arg(m_Heading(c)));
        const QString plural = others.size() == 1 ? QString() : QStringLiteral("s");
        const QString another = others.size() == 1 ? QStringLiteral("the other") : QStringLiteral("another");
        if (m_Unproven)
            note = QStringLiteral("The \"%1\" column was taken as the key, the column whose values the parents name "
                                  "most, but no more than chance would; the %2 column%3 tell%5 the animals apart as "
                                  "well: a tie the file does not break. Where %4 is the key, choose it on the Columns "
                                  "page")
                       .arg(m_Heading(key), others.join(QStringLiteral(", ")), plural, another,
                            others.size() == 1 ? QStringLiteral("s") : QString());
        else if (named == 0)
            note = QStringLiteral("The \"%1\" column and the %2 column%3 all hold different numbers or tags, and no "
                                  "parent names an animal of the file by either: a tie the file does not break. The "
                                  "\"%1\" column was taken as the key; where %4 is, choose it on the Columns page")
                       .arg(m_Heading(key), others.join(QStringLiteral(", ")), plural, another);
        else
            note = QStringLiteral("The \"%1\" column and the %2 column%3 hold as much of what the sires and dams "
                                  "name (%4 of the %5 parent cells that name an animal of the file): a tie the file "
                                  "does not break. The \"%1\" column was taken as the key; where %6 is, choose it "
                                  "on the Columns page")
                       .arg(m_Heading(key), others.join(QStringLiteral(", ")), plural,
                            CmnInt64WithThousands(votes.m_Hits), CmnInt64WithThousands(named), another);
    } else if (m_Reason == KeyByParentHeadings) {
        QStringList headings;
        for (const auto &[column, field] : parents)
            headings.append(QStringLiteral("\"%1\"").arg(m_Heading(column)));
        note = QStringLiteral("The \"%1\" column is the key, as the parents' headings %2 say")
                   .arg(m_Heading(key), headings.join(QStringLiteral(" and ")));
    } else if (m_Reason == KeyByNames)
        note = QStringLiteral("No column holds IDs: the \"%1\" column's names are the keys").arg(m_Heading(key));
    else if (m_Reason == KeyByHeading && named > 0)
        note = QStringLiteral("The \"%1\" column is the key, as its heading says; the sires and dams name %2 of "
                              "the %3 parent cells that name an animal of the file%4")
                   .arg(m_Heading(key), CmnInt64WithThousands(votes.m_Hits), CmnInt64WithThousands(named), otherwise);
    else if (m_Reason == KeyByHeading)
        note = QStringLiteral("The \"%1\" column is the key, as its heading says").arg(m_Heading(key));
    else if (named > 0)
        note = TakenText(key, QStringLiteral("the sires and dams name %1 of its values (%2 of the %3 parent "
                                             "cells that name an animal of the file%4)")
                                  .arg(CmnInt64WithThousands(votes.m_Distinct), CmnInt64WithThousands(votes.m_Hits),
                                       CmnInt64WithThousands(named), otherwise));
    else if (RepeatsOnlyWholeLines(key))
        note = TakenText(key, QStringLiteral("its values are all different and none is empty, but on lines that "
                                             "repeat another whole"));
    else if (const CBioImportColumnFacts &facts = m_Facts.at(key); !facts.m_Capped && facts.m_Distinct < facts.m_Values)
        note = TakenText(key, QStringLiteral("the parents' values name its values, some of which stand on several lines"));
    else
        note = TakenText(key, QStringLiteral("its values are all different and none is empty"));
    for (const auto &[rival, own] : m_Rivals) {
        note += QStringLiteral("; with the \"%1\" column as the key, %2 %3 would be named as %4 own parent or ancestor")
                    .arg(m_Heading(rival), CmnInt64WithThousands(own),
                         GetBioTerm(kBioTermAnimal, BioTermLowerCase | (own == 1 ? 0 : BioTermPlural)),
                         own == 1 ? QStringLiteral("its") : QStringLiteral("their"));
    }
    for (const qsizetype rival : m_OnlyOtherwise) {
        note += QStringLiteral("; the sires and dams name as many values of the \"%1\" column, but only written "
                               "otherwise than it")
                    .arg(m_Heading(rival));
    }
    for (const auto &[rival, without] : m_Gapped) {
        note += QStringLiteral("; the \"%1\" column, which they name as much, leaves %2 %3 without a value")
                    .arg(m_Heading(rival), CmnInt64WithThousands(without),
                         GetBioTerm(kBioTermAnimal, BioTermLowerCase | (without == 1 ? 0 : BioTermPlural)));
    }
    return note;
}
