#include "bioimportsexbyroles.h"

#include "bioimportcols.h"
#include "bioimportevidence.h"
#include "bioimportkeyvariants.h"
#include "biomissingvaluewords.h"
#include "bioimportrolewords.h"
#include "biosexwords.h"
#include "bioterminology.h"
#include "bionoparentwords.h"
#include "cmnnumbertext.h"

#include <QSet>

#include <algorithm>
#include <numeric>
#include <utility>

namespace {

// A sex is a word or a code ("hane", "オス", "2") of any script, never a
// phrase or a note that happens to split a small file's sires from its dams
// ("co-owned"). Marks belong to the letters of many scripts' words.
bool IsSexByRolesWord(const QString &word)
{
    constexpr qsizetype kLongestSexWord = 15;
    const QList<uint> points = word.toUcs4();
    return !word.isEmpty() && word.size() <= kLongestSexWord && std::all_of(points.cbegin(), points.cend(), [](uint c) {
        return QChar::isLetterOrNumber(char32_t(c)) || QChar::isMark(char32_t(c)) || c == u'.';
    });
}

// A code of digits alone ("1", "02") means a sex only by a registry's
// convention, and registries number the sexes either way.
bool IsSexByRolesCode(const QString &word)
{
    const QList<uint> points = word.toUcs4();
    return !points.isEmpty()
           && std::all_of(points.cbegin(), points.cend(), [](uint c) { return QChar::isDigit(char32_t(c)); });
}

// Takes the words out of a comma-separated list, letter case aside.
void SexByRolesRemoveWords(QString *list, const QStringList &words)
{
    if (words.isEmpty())
        return;
    QStringList items = list->split(QLatin1Char(','));
    items.removeIf([&words](const QString &item) { return words.contains(item.trimmed(), Qt::CaseInsensitive); });
    *list = items.join(QLatin1Char(','));
}

} // namespace

CBioImportSexByRoles::CBioImportSexByRoles(const CBioImportEvidence &evidence,
                                           const QList<CBioImportColumnFacts> &facts, const QList<bool> &decided,
                                           const CCmnProgress *cancel)
    : m_Evidence(evidence)
    , m_Facts(facts)
    , m_Decided(decided)
    , m_Cancel(cancel)
{
}

// By the index of a few value of column c, the rows of one role's parents
// (1 sires, 2 dams) that hold it there, each once; the last count is of those
// whose cell is empty. The evidence matches the parents as written; where they
// are written otherwise than their keys ("918" for "0918"), the rows looked at
// match them as the import will link them, and the larger count stands.
CBioImportEvidence::TFewCounts CBioImportSexByRoles::RoleCounts(const CBioImportCols &cols, int role, qsizetype c) const
{
    qint32 parent = cols.IndexOfField(role == 1 ? BioImportFieldSireId : BioImportFieldDamId);
    qint32 key = cols.IndexOfField(BioImportFieldId);
    if (parent < 0) {
        parent = cols.IndexOfField(role == 1 ? BioImportFieldSireName : BioImportFieldDamName);
        key = cols.IndexOfField(BioImportFieldName);
    }
    if (parent < 0 || key < 0 || !m_Evidence.Column(c))
        return {};
    const bool byName = key == cols.IndexOfField(BioImportFieldName);
    for (const SRoleCounts &known : std::as_const(m_RoleCounts)) {
        if (known.m_Parent == parent && known.m_Key == key && known.m_ByName == byName && known.m_Column == c)
            return known.m_Counts;
    }
    m_RoleCounts.append({parent, key, byName, c, CountRoles(parent, key, byName, c)});
    return m_RoleCounts.constLast().m_Counts;
}

CBioImportEvidence::TFewCounts CBioImportSexByRoles::CountRoles(qint32 parent, qint32 key, bool byName,
                                                                qsizetype c) const
{
    const CBioImportEvidence::SColumn *column = m_Evidence.Column(c);
    const CBioImportEvidence::TFewCounts exact = m_Evidence.NamedRowsValues(parent, key, c, m_Cancel);
    const CBioImportFewValues &few = column->m_Few;
    const QList<QStringList> &rows = m_Evidence.SpreadRows();
    if (!few.IsFew() || rows.isEmpty())
        return exact;
    const auto cell = [&rows](qsizetype row, qsizetype at) { return rows.at(row).value(at).trimmed(); };
    CBioImportKeyVariants keys(byName, [&cell, key](int row) { return cell(row, key); });
    for (qsizetype row = 0; row < rows.size(); ++row) {
        if (const QString value = cell(row, key); !value.isEmpty())
            keys.Add(int(row), value);
    }
    const CBioNoParentWords noParent;
    QSet<int> named;
    CBioImportEvidence::TFewCounts counts{};
    for (qsizetype row = 0; row < rows.size(); ++row) {
        const QString value = cell(row, parent);
        if (value.isEmpty() || noParent.IsNoParent(value) || BioIsMissingValueWord(value))
            continue;
        const CBioImportKeyVariants::SFound found = keys.Find(value);
        if (found.m_Keys.size() != 1 || named.contains(found.m_Keys.front()))
            continue;
        named.insert(found.m_Keys.front());
        const QString text = cell(found.m_Keys.front(), c);
        qsizetype index = few.Size();
        for (qsizetype i = 0; i < few.Size() && !text.isEmpty(); ++i) {
            if (few.Text(i).compare(text, Qt::CaseInsensitive) == 0)
                index = i;
        }
        if (index < few.Size())
            ++counts[size_t(index)];
        else if (text.isEmpty())
            ++counts.back();
    }
    const auto total = [](const CBioImportEvidence::TFewCounts &of) {
        return std::accumulate(of.cbegin(), of.cend(), qsizetype(0));
    };
    return total(counts) > total(exact) ? counts : exact;
}

// The column's words, quoted, that one vocabulary reads as male and another as
// female ("M": a male, or a mare in a stud book), where the column's other words
// do not settle it: beside "F", "M" is a male; beside "S" and "G" alone, words
// of its own length and sex, it may be the only female. Alone, or beside
// "Male", it is what it always was.
QStringList CBioImportSexByRoles::WordsInDoubt(const CBioImportCols &cols, qsizetype c) const
{
    const CBioImportEvidence::SColumn *column = m_Evidence.Column(c);
    if (!column || !column->m_Few.IsFew())
        return {};
    const CBioSexWords listed(cols.m_MaleWords, cols.m_FemaleWords);
    int sexesRead = 0;
    // By sex, the lengths of the words read so alone.
    QList<qsizetype> lengths[2];
    QList<std::pair<QString, int>> bothWays;
    for (qsizetype i = 0; i < column->m_Few.Size(); ++i) {
        const QString &word = column->m_Few.Text(i);
        const int sex = listed.Sex(word, true);
        if (listed.Readings(word, true) == 3) {
            bothWays.append({word, sex});
        } else if (sex != 0) {
            sexesRead |= 1 << (sex - 1);
            lengths[sex - 1].append(word.trimmed().size());
        }
    }
    QStringList words;
    for (const auto &[word, sex] : bothWays) {
        if (sex != 0 && !(sexesRead & (1 << (2 - sex))) && lengths[sex - 1].contains(word.trimmed().size()))
            words.append(QLatin1Char('"') + word + QLatin1Char('"'));
    }
    return words;
}

// The words of the column that the roles prove, those no list knows apart;
// none where the roles prove nothing or refute what a list says of a word, or
// where the words are not what the column mostly holds: a box's or a
// litter's number may part a few parents, but not the animals below them.
CBioImportSexByRoles::SWords CBioImportSexByRoles::ProvenWords(const CBioImportCols &cols, qsizetype c) const
{
    const CBioSexWords listed(cols.m_MaleWords, cols.m_FemaleWords);
    const CBioImportEvidence::TFewCounts sires = RoleCounts(cols, 1, c);
    const CBioImportEvidence::TFewCounts dams = RoleCounts(cols, 2, c);
    const CBioImportRoleWords roles(sires, dams);
    if (!roles.IsProven())
        return {};
    const CBioImportFewValues &few = m_Evidence.Column(c)->m_Few;
    SWords words;
    qsizetype held = 0;
    // By sex, the rows that hold its words.
    qsizetype heldOf[2] = {};
    for (const int sex : {1, 2}) {
        for (const qsizetype index : sex == 1 ? roles.MaleWords() : roles.FemaleWords()) {
            const QString word = few.Text(index);
            const int read = listed.Sex(word, true);
            held += few.Count(index);
            heldOf[sex - 1] += few.Count(index);
            words.m_Parents[sex - 1] += (sex == 1 ? sires : dams)[size_t(index)];
            // A word that would split the list, or one that no vocabulary reads
            // as the role's sex but one reads as the other, is left to the user:
            // "F" for every sire says the parents' columns are mixed up. Where
            // vocabularies part ("M" a male, or a mare in a stud book), or the
            // word is a code, the roles decide.
            const bool overruled = read != 0 && read != sex;
            // The file's word for a missing value ("NA") stands for no sex.
            if (!IsSexByRolesWord(word) || word.contains(QLatin1Char(',')) || BioIsMissingValueAsWritten(word)
                || (overruled && !IsSexByRolesCode(word) && !(listed.Readings(word, true) & (1 << (sex - 1)))))
                return {};
            words.m_Quoted[sex - 1].append(QLatin1Char('"') + word + QLatin1Char('"'));
            if (read != sex)
                words.m_Unlisted[sex - 1].append(word);
            if (overruled) {
                words.m_Overruled[sex - 1].append(word);
                words.m_OverruledRows[sex - 1] += few.Count(index);
            }
        }
    }
    qsizetype values = 0;
    // Registries code two sexes and at most one for unknown: a column of more
    // codes counts something (a litter's size), whatever few parents it parts.
    constexpr qsizetype kMostSexCodes = 3;
    qsizetype codes = 0;
    for (qsizetype index = 0; index < few.Size(); ++index) {
        const QString &word = few.Text(index);
        values += few.Count(index);
        codes += IsSexByRolesCode(word) ? 1 : 0;
        words.m_Listed = words.m_Listed || (!IsSexByRolesCode(word) && listed.Readings(word, true) != 0);
        // A word a list reads as a sex that no parent holds is a sex all the
        // same: geldings ("Wallach", "castrado") sire nothing, and the young
        // have no offspring yet.
        if (sires[size_t(index)] == 0 && dams[size_t(index)] == 0 && !IsSexByRolesCode(word)
            && listed.Readings(word, true) != 0)
            held += few.Count(index);
    }
    if (held * 2 <= values || codes > kMostSexCodes)
        return {};
    words.m_Proven = true;
    // The shares of the animals, each once: a line that repeats another is
    // left out, and its word would count twice.
    const CBioImportEvidence::TFewCounts once = AnimalsHolding(cols, c);
    const qsizetype animals = std::accumulate(once.cbegin(), once.cend() - 1, qsizetype(0));
    if (animals > 0) {
        for (const int sex : {1, 2}) {
            heldOf[sex - 1] = 0;
            for (const qsizetype index : sex == 1 ? roles.MaleWords() : roles.FemaleWords())
                heldOf[sex - 1] += once[size_t(index)];
        }
        values = animals;
    }
    words.m_Chance = CBioImportRoleWords::SplitChance(words.m_Parents[0], double(heldOf[0]) / double(values),
                                                      words.m_Parents[1], double(heldOf[1]) / double(values));
    return words;
}

// By the index of a few value of column c, the rows of the spread rows that
// hold it, each key once; all zero without a key or rows.
CBioImportEvidence::TFewCounts CBioImportSexByRoles::AnimalsHolding(const CBioImportCols &cols, qsizetype c) const
{
    qint32 key = cols.IndexOfField(BioImportFieldId);
    if (key < 0)
        key = cols.IndexOfField(BioImportFieldName);
    const CBioImportEvidence::SColumn *column = m_Evidence.Column(c);
    CBioImportEvidence::TFewCounts counts{};
    if (key < 0 || !column || !column->m_Few.IsFew())
        return counts;
    const CBioImportFewValues &few = column->m_Few;
    QSet<QString> keys;
    for (const QStringList &row : m_Evidence.SpreadRows()) {
        const QString id = row.value(key).trimmed();
        if (!id.isEmpty()) {
            if (keys.contains(id))
                continue;
            keys.insert(id);
        }
        const QString text = row.value(c).trimmed();
        for (qsizetype i = 0; i < few.Size() && !text.isEmpty(); ++i) {
            if (few.Text(i).compare(text, Qt::CaseInsensitive) == 0) {
                ++counts[size_t(i)];
                break;
            }
        }
    }
    return counts;
}

// The sires and dams with lines of their own whose cell of the column, read
// with the words, gives the other sex than their role or none; -1 where the
// column holds too many values to tell.
qsizetype CBioImportSexByRoles::Left(const CBioImportCols &cols, qsizetype c, const SWords &words) const
{
    const CBioImportEvidence::SColumn *column = m_Evidence.Column(c);
    if (!column || !column->m_Few.IsFew())
        return -1;
    const CBioSexWords listed(cols.m_MaleWords, cols.m_FemaleWords);
    const auto sexOf = [&](qsizetype index) {
        const QString &word = column->m_Few.Text(index);
        for (const int sex : {1, 2}) {
            if (words.m_Unlisted[sex - 1].contains(word))
                return sex;
        }
        return listed.Sex(word, true);
    };
    qsizetype left = 0;
    for (const int role : {1, 2}) {
        const CBioImportEvidence::TFewCounts counts = RoleCounts(cols, role, c);
        for (qsizetype index = 0; index < column->m_Few.Size(); ++index)
            left += sexOf(index) == role ? 0 : counts[size_t(index)];
        left += counts.back();
    }
    return left;
}

QString CBioImportSexByRoles::ChanceText(const SWords &words)
{
    const auto parents = [&words](int sex) {
        const qsizetype count = words.m_Parents[sex - 1];
        return QStringLiteral("%1 %2").arg(CmnInt64WithThousands(count),
                                           GetBioTerm(sex == 1 ? kBioTermSire : kBioTermDam,
                                                      (count == 1 ? 0 : BioTermPlural) | BioTermLowerCase));
    };
    const double once = words.m_Chance > 0 ? 1 / words.m_Chance : 0;
    return QStringLiteral("%1 for %2 of the file and %3 for %4, as a column of the sexes would, but so few parents "
                          "part a column's words so by chance about once in %5 files")
        .arg(words.m_Quoted[0].join(QStringLiteral(", ")), parents(1), words.m_Quoted[1].join(QStringLiteral(", ")),
             parents(2), CmnInt64WithThousands(std::max<qint64>(1, qRound64(once))));
}

CBioImportSexByRoles::SProof CBioImportSexByRoles::Prove(CBioImportCols &cols, bool rolesByPlace) const
{
    const qint32 sexColumn = cols.IndexOfField(BioImportFieldSex);
    // The sex column as it stands: its listed words, and those the roles prove.
    SWords current;
    qsizetype currentLeft = -1;
    // Listed words too: a code's sex ("1") is the registry's, which the roles tell.
    if (sexColumn >= 0) {
        current = ProvenWords(cols, sexColumn);
        currentLeft = Left(cols, sexColumn, current);
    }
    // Columns of headings the table does not know whose words the roles
    // prove: the one leaving fewest sires and dams of the other sex or of
    // none is the sex, where it leaves fewer than the sex column.
    qsizetype best = -1;
    SWords bestWords;
    qsizetype bestLeft = -1;
    qsizetype chanced = -1;
    SWords chancedWords;
    for (qsizetype c = 0; c < m_Decided.size(); ++c) {
        const CBioImportColumnFacts &facts = m_Facts.at(c);
        // Without a sex column, a column of listed words alone was read as the sex already.
        if (c == sexColumn || m_Decided.at(c)
            || !facts.Has(CBioImportEvidence::KindText | CBioImportEvidence::KindInteger)
            || facts.Has(CBioImportEvidence::KindDecimal | CBioImportEvidence::KindDate)
            || (sexColumn < 0 && facts.m_SexWords == facts.m_Values))
            continue;
        const SWords words = ProvenWords(cols, c);
        if (!words.m_Proven)
            continue;
        // Words that few parents may part by chance are no sexes on that
        // alone: such a column is the sex only where nothing else gives the
        // sexes and it holds a word a list reads as one.
        if (words.IsByChance() && (sexColumn >= 0 || !words.m_Listed)) {
            if (chanced < 0) {
                chanced = c;
                chancedWords = words;
            }
            continue;
        }
        const qsizetype left = Left(cols, c, words);
        // A split chance would hardly make outranks one it may.
        bool better = best < 0;
        if (!better && bestWords.IsByChance() != words.IsByChance())
            better = bestWords.IsByChance();
        else if (!better)
            better = left >= 0 && (bestLeft < 0 || left < bestLeft);
        if (better) {
            best = c;
            bestWords = words;
            bestLeft = left;
        }
    }
    const bool replace = best >= 0 && (sexColumn < 0 || (bestLeft >= 0 && currentLeft >= 0 && bestLeft < currentLeft));
    // The sex's column needs no proof of words listed.
    const bool proveCurrent = !replace && sexColumn >= 0 && current.m_Proven
                              && !(current.m_Unlisted[0].isEmpty() && current.m_Unlisted[1].isEmpty());
    if (!replace && !proveCurrent) {
        // Words two vocabularies read differently, and no parents to prove which.
        SProof unproven;
        if (sexColumn >= 0 && !current.m_Proven)
            unproven.m_Unproven = WordsInDoubt(cols, sexColumn);
        // The column the roles part that was not taken is named where nothing
        // gives the sexes, or where it would have left fewer sires and dams of
        // the other sex or of none than the sex's column.
        const qsizetype chancedLeft = chanced >= 0 ? Left(cols, chanced, chancedWords) : -1;
        if (chanced >= 0
            && (sexColumn < 0 || (chancedLeft >= 0 && currentLeft >= 0 && chancedLeft < currentLeft))) {
            unproven.m_ByChanceColumn = chanced;
            unproven.m_ByChance = ChanceText(chancedWords);
        }
        return unproven;
    }
    const qsizetype column = replace ? best : sexColumn;
    const SWords &words = replace ? bestWords : current;
    // A word the roles give the other sex than a list leaves that list: a word
    // listed for both sexes would be no sex word at all.
    SexByRolesRemoveWords(&cols.m_MaleWords, words.m_Overruled[1]);
    SexByRolesRemoveWords(&cols.m_FemaleWords, words.m_Overruled[0]);
    for (const QString &word : words.m_Unlisted[0])
        cols.m_MaleWords += (cols.m_MaleWords.isEmpty() ? QString() : QStringLiteral(",")) + word;
    for (const QString &word : words.m_Unlisted[1])
        cols.m_FemaleWords += (cols.m_FemaleWords.isEmpty() ? QString() : QStringLiteral(",")) + word;
    SProof proof;
    proof.m_Column = column;
    proof.m_ByPlace = rolesByPlace && !(words.m_Unlisted[0].isEmpty() && words.m_Unlisted[1].isEmpty());
    if (words.IsByChance())
        proof.m_ByChance = ChanceText(words);
    proof.m_Reason = QStringLiteral("%1 %2 of the %3 of the file, %4 of the %5")
                         .arg(words.m_Quoted[0].join(QStringLiteral(", ")),
                              words.m_Quoted[0].size() == 1 ? QStringLiteral("is the word")
                                                            : QStringLiteral("are the words"),
                              GetBioTerm(kBioTermSire, BioTermPlural | BioTermLowerCase),
                              words.m_Quoted[1].join(QStringLiteral(", ")),
                              GetBioTerm(kBioTermDam, BioTermPlural | BioTermLowerCase));
    // Each word the roles read otherwise than a list, with the animals it gives another sex.
    QStringList outranked;
    for (const int sex : {1, 2}) {
        if (words.m_Overruled[sex - 1].isEmpty())
            continue;
        QStringList quoted;
        for (const QString &word : words.m_Overruled[sex - 1])
            quoted.append(QLatin1Char('"') + word + QLatin1Char('"'));
        const qsizetype rows = words.m_OverruledRows[sex - 1];
        outranked.append(QStringLiteral("%1 as %2 (%3 %4, %5 by the roles)")
                             .arg(quoted.join(QStringLiteral(", ")),
                                  sex == 1 ? QStringLiteral("female") : QStringLiteral("male"),
                                  CmnInt64WithThousands(rows),
                                  GetBioTerm(kBioTermAnimal, (rows == 1 ? 0 : BioTermPlural) | BioTermLowerCase),
                                  sex == 1 ? QStringLiteral("male") : QStringLiteral("female")));
    }
    if (!outranked.isEmpty())
        proof.m_Reason += QStringLiteral("; the roles outrank the list of sex words, which reads %1")
                              .arg(outranked.join(QStringLiteral(" and ")));
    if (replace && sexColumn >= 0) {
        proof.m_Replaced = sexColumn;
        proof.m_Left = bestLeft;
        proof.m_ReplacedLeft = currentLeft;
    }
    return proof;
}
