#include "bioimportsexbyroles.h"

#include "bioimportcols.h"
#include "bioimportevidence.h"
#include "bioimportrolewords.h"
#include "biosexwords.h"
#include "bioterminology.h"

#include <algorithm>

namespace {

// A sex is a word ("hane", "Rüde"), never a phrase or a note that happens to
// split a small file's sires from its dams ("co-owned").
bool IsSexByRolesWord(const QString &word)
{
    constexpr qsizetype kLongestSexWord = 15;
    return !word.isEmpty() && word.size() <= kLongestSexWord
           && std::all_of(word.cbegin(), word.cend(), [](QChar c) { return c.isLetter() || c == u'.'; });
}

// The words of a column of few values that the parents' roles prove.
CBioImportRoleWords SexByRolesWords(const CBioImportEvidence &evidence, const CBioImportCols &cols, qsizetype c)
{
    const auto counts = [&](qint32 idField, qint32 nameField) -> CBioImportEvidence::TFewCounts {
        qint32 parent = cols.IndexOfField(idField);
        qint32 key = cols.IndexOfField(BioImportFieldId);
        if (parent < 0) {
            parent = cols.IndexOfField(nameField);
            key = cols.IndexOfField(BioImportFieldName);
        }
        if (parent < 0 || key < 0)
            return {};
        return evidence.NamedRowsValues(parent, key, c);
    };
    return CBioImportRoleWords(counts(BioImportFieldSireId, BioImportFieldSireName),
                               counts(BioImportFieldDamId, BioImportFieldDamName));
}

} // namespace

CBioImportSexByRoles::CBioImportSexByRoles(const CBioImportEvidence &evidence,
                                           const QList<CBioImportColumnFacts> &facts, const QList<bool> &decided)
    : m_Evidence(evidence)
    , m_Facts(facts)
    , m_Decided(decided)
{
}

// The words of the column that the roles prove, those no list knows apart;
// none where the roles prove nothing or refute what a list says.
CBioImportSexByRoles::SWords CBioImportSexByRoles::ProvenWords(const CBioImportCols &cols, qsizetype c) const
{
    const CBioSexWords listed(cols.m_MaleWords, cols.m_FemaleWords);
    const CBioImportRoleWords roles = SexByRolesWords(m_Evidence, cols, c);
    if (!roles.IsProven())
        return {};
    const CBioImportFewValues &few = m_Evidence.Column(c)->m_Few;
    SWords words;
    for (const int sex : {1, 2}) {
        for (const qsizetype index : sex == 1 ? roles.MaleWords() : roles.FemaleWords()) {
            const QString word = few.Text(index);
            const int read = listed.Sex(word, true);
            // A word listed for the other sex, or one that would split the
            // list, is left to the user.
            if (!IsSexByRolesWord(word) || word.contains(QLatin1Char(',')) || (read != 0 && read != sex))
                return {};
            words.m_Quoted[sex - 1].append(QLatin1Char('"') + word + QLatin1Char('"'));
            if (read == 0)
                words.m_Unlisted[sex - 1].append(word);
        }
    }
    words.m_Proven = true;
    return words;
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
        const qint32 idField = role == 1 ? BioImportFieldSireId : BioImportFieldDamId;
        const qint32 nameField = role == 1 ? BioImportFieldSireName : BioImportFieldDamName;
        qint32 parent = cols.IndexOfField(idField);
        qint32 key = cols.IndexOfField(BioImportFieldId);
        if (parent < 0) {
            parent = cols.IndexOfField(nameField);
            key = cols.IndexOfField(BioImportFieldName);
        }
        if (parent < 0 || key < 0)
            continue;
        const CBioImportEvidence::TFewCounts counts = m_Evidence.NamedRowsValues(parent, key, c);
        for (qsizetype index = 0; index < column->m_Few.Size(); ++index)
            left += sexOf(index) == role ? 0 : counts[size_t(index)];
        left += counts.back();
    }
    return left;
}

CBioImportSexByRoles::SProof CBioImportSexByRoles::Prove(CBioImportCols &cols) const
{
    const qint32 sexColumn = cols.IndexOfField(BioImportFieldSex);
    // The sex column as it stands: its listed words, and those the roles prove.
    SWords current;
    qsizetype currentLeft = -1;
    if (sexColumn >= 0) {
        const CBioImportColumnFacts &facts = m_Facts.at(sexColumn);
        if (facts.m_SexWords != facts.m_Values)
            current = ProvenWords(cols, sexColumn);
        currentLeft = Left(cols, sexColumn, current);
    }
    // Columns of headings the table does not know whose words the roles
    // prove: the one leaving fewest sires and dams of the other sex or of
    // none is the sex, where it leaves fewer than the sex column.
    qsizetype best = -1;
    SWords bestWords;
    qsizetype bestLeft = -1;
    for (qsizetype c = 0; c < m_Decided.size(); ++c) {
        const CBioImportColumnFacts &facts = m_Facts.at(c);
        // Without a sex column, a column of listed words alone was read as the sex already.
        if (c == sexColumn || m_Decided.at(c) || !facts.Has(CBioImportEvidence::KindText)
            || (sexColumn < 0 && facts.m_SexWords == facts.m_Values))
            continue;
        const SWords words = ProvenWords(cols, c);
        if (!words.m_Proven)
            continue;
        const qsizetype left = Left(cols, c, words);
        if (best < 0 || (left >= 0 && (bestLeft < 0 || left < bestLeft))) {
            best = c;
            bestWords = words;
            bestLeft = left;
        }
    }
    const bool replace = best >= 0 && (sexColumn < 0 || (bestLeft >= 0 && currentLeft >= 0 && bestLeft < currentLeft));
    // The sex's column needs no proof of words listed.
    const bool proveCurrent = !replace && sexColumn >= 0 && current.m_Proven
                              && !(current.m_Unlisted[0].isEmpty() && current.m_Unlisted[1].isEmpty());
    if (!replace && !proveCurrent)
        return {};
    const qsizetype column = replace ? best : sexColumn;
    const SWords &words = replace ? bestWords : current;
    for (const QString &word : words.m_Unlisted[0])
        cols.m_MaleWords += (cols.m_MaleWords.isEmpty() ? QString() : QStringLiteral(",")) + word;
    for (const QString &word : words.m_Unlisted[1])
        cols.m_FemaleWords += (cols.m_FemaleWords.isEmpty() ? QString() : QStringLiteral(",")) + word;
    SProof proof;
    proof.m_Column = column;
    proof.m_Reason = QStringLiteral("%1 %2 of the %3 of the file, %4 of the %5")
                         .arg(words.m_Quoted[0].join(QStringLiteral(", ")),
                              words.m_Quoted[0].size() == 1 ? QStringLiteral("is the word")
                                                            : QStringLiteral("are the words"),
                              GetBioTerm(kBioTermSire, BioTermPlural | BioTermLowerCase),
                              words.m_Quoted[1].join(QStringLiteral(", ")),
                              GetBioTerm(kBioTermDam, BioTermPlural | BioTermLowerCase));
    if (replace && sexColumn >= 0) {
        proof.m_Replaced = sexColumn;
        proof.m_Left = bestLeft;
        proof.m_ReplacedLeft = currentLeft;
    }
    return proof;
}
