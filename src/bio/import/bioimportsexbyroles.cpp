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

CBioImportSexByRoles::SProof CBioImportSexByRoles::Prove(CBioImportCols &cols) const
{
    const CBioSexWords listed(cols.m_MaleWords, cols.m_FemaleWords);
    const qint32 sexColumn = cols.IndexOfField(BioImportFieldSex);
    for (qsizetype c = 0; c < m_Decided.size(); ++c) {
        const CBioImportColumnFacts &facts = m_Facts.at(c);
        const bool candidate = sexColumn >= 0 ? c == sexColumn
                                              : !m_Decided.at(c) && facts.Has(CBioImportEvidence::KindText);
        // A column of listed words alone is read as it stands.
        if (!candidate || facts.m_SexWords == facts.m_Values)
            continue;
        const CBioImportRoleWords roles = SexByRolesWords(m_Evidence, cols, c);
        if (!roles.IsProven())
            continue;
        const CBioImportFewValues &few = m_Evidence.Column(c)->m_Few;
        QStringList words[2];
        QStringList unlisted[2];
        bool refuted = false;
        for (const int sex : {1, 2}) {
            for (const qsizetype index : sex == 1 ? roles.MaleWords() : roles.FemaleWords()) {
                const QString word = few.Text(index);
                const int read = listed.Sex(word, true);
                // A word listed for the other sex, or one that would split the
                // list, is left to the user.
                refuted = refuted || !IsSexByRolesWord(word) || word.contains(QLatin1Char(','))
                          || (read != 0 && read != sex);
                words[sex - 1].append(QLatin1Char('"') + word + QLatin1Char('"'));
                if (read == 0)
                    unlisted[sex - 1].append(word);
            }
        }
        // The sex's column needs no proof of words listed.
        if (refuted || (c == sexColumn && unlisted[0].isEmpty() && unlisted[1].isEmpty()))
            continue;
        for (const QString &word : std::as_const(unlisted[0]))
            cols.m_MaleWords += (cols.m_MaleWords.isEmpty() ? QString() : QStringLiteral(",")) + word;
        for (const QString &word : std::as_const(unlisted[1]))
            cols.m_FemaleWords += (cols.m_FemaleWords.isEmpty() ? QString() : QStringLiteral(",")) + word;
        SProof proof;
        proof.m_Column = c;
        proof.m_Reason = QStringLiteral("%1 %2 of the %3 of the file, %4 of the %5")
                             .arg(words[0].join(QStringLiteral(", ")),
                                  words[0].size() == 1 ? QStringLiteral("is the word")
                                                       : QStringLiteral("are the words"),
                                  GetBioTerm(kBioTermSire, BioTermPlural | BioTermLowerCase),
                                  words[1].join(QStringLiteral(", ")),
                                  GetBioTerm(kBioTermDam, BioTermPlural | BioTermLowerCase));
        return proof;
    }
    return {};
}
