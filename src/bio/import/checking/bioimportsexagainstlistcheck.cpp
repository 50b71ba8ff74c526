#include "bioimportsexagainstlistcheck.h"

#include "bioimportcellwriter.h"
#include "bioimportcheckreading.h"
#include "bioimportreport.h"
#include "bioimportheadings.h"
#include "biosexwords.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// A's share of A and B is at least nine in ten: a slip or two of the file's
// stands beside a word read against the table in earnest.
bool SexAgainstListNearlyAll(qsizetype a, qsizetype b)
{
    return a > 0 && a * 10 >= (a + b) * 9;
}

} // namespace

CBioImportSexAgainstListCheck::CBioImportSexAgainstListCheck(const CBioImportCols &cols,
                                                             const CBioImportDeductionFacts &deduction)
    : m_Cols(cols)
{
    const qsizetype sex = cols.IndexOfField(BioImportFieldSex);
    if (!deduction.m_Deduced || sex < 0)
        return;
    // A heading that names a parent's role ("Sire", "Mutter"), or holds a sex's
    // word ("Male parent"), proves the roles, and the words against the table with them.
    const CBioImportHeadings headings;
    const CBioSexWords table{QString(), QString()};
    static const QRegularExpression notWord(QStringLiteral("[^\\p{L}\\p{N}]+"));
    for (const auto &[id, name] : {std::pair{BioImportFieldSireId, BioImportFieldSireName},
                                   std::pair{BioImportFieldDamId, BioImportFieldDamName}}) {
        const qsizetype parent = cols.IndexOfField(id) >= 0 ? cols.IndexOfField(id) : cols.IndexOfField(name);
        if (parent < 0)
            return;
        const QString &heading = cols.m_Cols.at(parent).m_Label;
        const qint32 meaning = headings.Meaning(heading).m_Field;
        if (meaning == BioImportFieldSireId || meaning == BioImportFieldDamId || meaning == BioImportFieldSireName
            || meaning == BioImportFieldDamName)
            return;
        const QStringList words = heading.split(notWord, Qt::SkipEmptyParts);
        if (std::any_of(words.cbegin(), words.cend(), [&table](const QString &word) { return table.Sex(word) != 0; }))
            return;
    }
    if (std::any_of(deduction.m_Unproven.cbegin(), deduction.m_Unproven.cend(),
                    [](const CBioImportUnprovenDecision &doubt) {
                        return doubt.m_Field == BioImportFieldSireId || doubt.m_Field == BioImportFieldDamId
                               || doubt.m_Field == BioImportFieldSireName || doubt.m_Field == BioImportFieldDamName;
                    }))
        return;
    m_Column = sex;
}

void CBioImportSexAgainstListCheck::TallyRow(const QList<QByteArrayView> &values, const CBioRegRecord &animal)
{
    if (m_Column < 0 || m_Many || values.size() != m_Cols.m_Cols.size())
        return;
    const QByteArrayView value = values.at(m_Column);
    if (value.isEmpty())
        return;
    auto word = std::find_if(m_Words.begin(), m_Words.end(), [value](const SWord &w) { return w.m_Word == value; });
    if (word == m_Words.end()) {
        if (m_Words.size() == kFewWords) {
            m_Many = true;
            return;
        }
        m_Words.append(SWord{value.toByteArray(), {}});
        word = m_Words.end() - 1;
    }
    ++word->m_Sexes[size_t(CBioImportCellWriter::Sex(animal))];
}

void CBioImportSexAgainstListCheck::Check(const std::vector<bool> &named, CBioImportReport &report) const
{
    if (m_Column < 0 || m_Many || (size_t(m_Column) < named.size() && named[size_t(m_Column)]))
        return;
    // The table alone, not the words the column set lists: the reading adds
    // the words it proved there.
    const CBioSexWords table{QString(), QString()};
    // By the sex the register holds, the first word the table reads as the other one alone.
    std::array<const SWord *, 3> against{};
    for (const SWord &word : m_Words) {
        const QString text = QString::fromUtf8(word.m_Word);
        const int readings = table.Readings(text, true);
        // A gelding's word is a male's whatever the roles say: geldings sire nothing.
        bool gelding = false;
        if ((readings != 1 && readings != 2) || (table.Sex(text, true, &gelding) != 0 && gelding))
            continue;
        const int listed = readings;
        const int other = 3 - listed;
        // A word the register holds as the table reads it stands for the table.
        if (!SexAgainstListNearlyAll(word.m_Sexes[size_t(other)], word.m_Sexes[size_t(listed)]))
            return;
        if (!against[size_t(other)])
            against[size_t(other)] = &word;
    }
    if (!against[1] || !against[2])
        return;
    report.Notice(CBioImportReport::NoticeMisreading,
                  QStringLiteral("Possible misreading: the \"%1\" column's words are each held as the other sex than "
                                 "the table of sex words reads them (\"%2\" as male, \"%3\" as female), and no "
                                 "heading names the parents' roles: the sires' and the dams' columns may be the "
                                 "other way round, and the sexes with them. Check the "
                                 "parents and the words of \"Male sex\" and \"Female sex\" on the \"Columns\" page "
                                 "of the import")
                      .arg(BioImportColumnLabel(m_Cols, m_Column), QString::fromUtf8(against[1]->m_Word),
                           QString::fromUtf8(against[2]->m_Word)));
}
