#include "bioimportreadingregister.h"

#include "bioimportcols.h"
#include "bioimportcolumndeduction.h"
#include "bioimportcontradictions.h"
#include "bioimportevidence.h"
#include "bioimportheadings.h"
#include "bioimportkeyelection.h"
#include "bioimportkeyvariants.h"
#include "bionoparentwords.h"

#include <tuple>

namespace {

// Parent cells of the rows looked at that name one key written otherwise than
// it ("Anouk (DE 0877447866)" for DE 0877447866), as the import links them: the
// evidence counts the values as written alone.
qsizetype ReadingRegisterOtherwiseLinks(const QList<QStringList> &rows, const CBioImportCols &cols)
{
    const CBioNoParentWords noParent;
    qsizetype links = 0;
    for (const auto &[keyField, sire, dam] :
         {std::tuple{BioImportFieldId, BioImportFieldSireId, BioImportFieldDamId},
          std::tuple{BioImportFieldName, BioImportFieldSireName, BioImportFieldDamName}}) {
        const qint32 key = cols.IndexOfField(keyField);
        if (key < 0)
            continue;
        const auto keyText = [&rows, key](int row) { return rows.at(row).value(key).trimmed(); };
        CBioImportKeyVariants keys(keyField == BioImportFieldName, keyText);
        for (qsizetype row = 0; row < rows.size(); ++row) {
            if (const QString text = keyText(int(row)); !text.isEmpty())
                keys.Add(int(row), text);
        }
        for (const qint32 field : {sire, dam}) {
            const qint32 column = cols.IndexOfField(field);
            for (qsizetype row = 0; column >= 0 && row < rows.size(); ++row) {
                const QString value = rows.at(row).value(column).trimmed();
                if (value.isEmpty() || noParent.IsNoParent(value))
                    continue;
                const CBioImportKeyVariants::SFound found = keys.Find(value);
                if (found.m_Keys.size() == 1 && keyText(found.m_Keys.front()).compare(value, Qt::CaseInsensitive) != 0)
                    ++links;
            }
        }
    }
    return links;
}

// How the parents' columns name the key: links of a column that holds the
// rows' own numbers in order, as R writes row names, which name the key's small
// numbers by chance and never a parent; and whether any column names the key
// more often than chance would.
struct SReadingRegisterChance
{
    qsizetype m_RowNumberLinks = 0;
    bool m_BeyondChance = false;
};

SReadingRegisterChance ReadingRegisterChance(const CBioImportEvidence &evidence, const CBioImportCols &cols)
{
    SReadingRegisterChance chance;
    for (const auto &[keyField, sire, dam] :
         {std::tuple{BioImportFieldId, BioImportFieldSireId, BioImportFieldDamId},
          std::tuple{BioImportFieldName, BioImportFieldSireName, BioImportFieldDamName}}) {
        const qint32 key = cols.IndexOfField(keyField);
        if (key < 0)
            continue;
        for (const qint32 field : {sire, dam}) {
            const qint32 column = cols.IndexOfField(field);
            if (column < 0)
                continue;
            if (evidence.HoldsRowNumbers(column))
                chance.m_RowNumberLinks += evidence.Links(column, key).m_Hits;
            else if (evidence.LinksBeyondChance(column, key))
                chance.m_BeyondChance = true;
        }
    }
    return chance;
}

} // namespace

CBioImportReadingRegister::CBioImportReadingRegister(const CBioImportHeadings &headings,
                                                     const CBioImportEvidence &evidence, const QString &maleWords,
                                                     const QString &femaleWords)
{
    CBioImportCols cols;
    cols.SetDefaults();
    cols.m_MaleWords = maleWords;
    cols.m_FemaleWords = femaleWords;
    QStringList notes;
    CBioImportDeductionFacts facts;
    m_Given = cols;
    CBioImportColumnDeduction(headings).Deduce(&cols, evidence.Headers(), evidence.SpreadRows(), cols.m_DateFormat,
                                               &evidence, &notes, &facts);
    const CBioImportContradictions contradictions(evidence, evidence.SpreadRows(), cols);
    const SReadingRegisterChance chance = ReadingRegisterChance(evidence, cols);
    m_Links = contradictions.Links() + ReadingRegisterOtherwiseLinks(evidence.SpreadRows(), cols)
              - chance.m_RowNumberLinks;
    // Rows whose key an earlier row holds with other parents: two animals
    // under one key, of which the register keeps the first alone. A reading
    // that makes keys of a preamble's labels ("Contact:", "Phone:") makes many.
    m_Unsound = contradictions.Unsound()
                + CBioImportKeyElection::ConflictingDuplicates(evidence.SpreadRows(), cols, false)
                + CBioImportKeyElection::ConflictingDuplicates(evidence.SpreadRows(), cols, true);
    m_Unproven = facts.m_Unproven.size();
    m_BeyondChance = chance.m_BeyondChance;
    m_Refusal = BioValidateImportCols(cols.m_Cols);
    for (qsizetype c = 0; c < cols.m_Cols.size(); ++c) {
        const CBioImportEvidence::SColumn *column = evidence.Column(c);
        if (!column)
            break;
        const CBioImportCol &col = cols.m_Cols.at(c);
        if (col.m_Field != headings.Meaning(evidence.Headers().value(c)).m_Field)
            continue;
        if (col.m_Field == BioImportFieldSex)
            m_Fitting += column->m_SexWords;
        else if (col.ReadsDates())
            m_Fitting += column->m_Dates;
    }
    m_Deduced = cols;
    m_Notes = std::move(notes);
    m_Facts = std::move(facts);
}

bool CBioImportReadingRegister::Betters(const CBioImportReadingRegister &other) const
{
    if (m_Refusal.isEmpty() != other.m_Refusal.isEmpty())
        return m_Refusal.isEmpty();
    return (m_Links > other.m_Links && m_Unsound <= other.m_Unsound)
           || (m_Links >= other.m_Links && m_Unsound < other.m_Unsound);
}
