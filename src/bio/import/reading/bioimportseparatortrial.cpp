#include "bioimportseparatortrial.h"

#include "bioimportcols.h"
#include "bioimportcolumndeduction.h"
#include "bioimportcontradictions.h"
#include "bioimportevidence.h"
#include "bioimportfilereading.h"
#include "bioimportkeyvariants.h"
#include "bionoparentwords.h"
#include "cmncsvformat.h"
#include "cmnnumbertext.h"

#include <tuple>

namespace {

// Parent cells of the rows looked at that name one key written otherwise than
// it ("Anouk (DE 0877447866)" for DE 0877447866), as the import links them: the
// evidence counts the values as written alone.
qsizetype SeparatorTrialOtherwiseLinks(const QList<QStringList> &rows, const CBioImportCols &cols)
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

} // namespace

void CBioImportSeparatorTrial::Measure(const CBioImportEvidence &evidence, const CBioImportFileReading &reading)
{
    CBioImportCols cols;
    cols.SetDefaults();
    cols.m_MaleWords = reading.m_MaleWords;
    cols.m_FemaleWords = reading.m_FemaleWords;
    QStringList notes;
    CBioImportDeductionFacts facts;
    CBioImportColumnDeduction(m_Headings)
        .Deduce(&cols, evidence.Headers(), evidence.SpreadRows(), cols.m_DateFormat, &evidence, &notes, &facts);
    const CBioImportContradictions contradictions(evidence, evidence.SpreadRows(), cols);
    const qsizetype links = contradictions.Links() + SeparatorTrialOtherwiseLinks(evidence.SpreadRows(), cols);
    m_Registers.append(
        SRegister{reading.m_Format.Separator(), links, contradictions.Unsound(), facts.m_Unproven.size(),
                  BioValidateImportCols(cols.m_Cols)});
}

bool CBioImportSeparatorTrial::SRegister::Betters(const SRegister &other) const
{
    // Columns the import refuses (no key, a field in two columns) make no
    // register: any it takes betters them, whatever its contradictions.
    if (m_Refusal.isEmpty() != other.m_Refusal.isEmpty())
        return m_Refusal.isEmpty();
    return (m_Links > other.m_Links && m_Unsound <= other.m_Unsound)
           || (m_Links >= other.m_Links && m_Unsound < other.m_Unsound);
}

const CBioImportSeparatorTrial::SRegister *CBioImportSeparatorTrial::BestRegister() const
{
    if (m_Registers.isEmpty())
        return nullptr;
    const SRegister *best = &m_Registers.first();
    for (const SRegister &other : m_Registers) {
        // Each other is held to the lines' choice, and to the best so far.
        if (other.Betters(m_Registers.first()) && other.Betters(*best))
            best = &other;
    }
    return best;
}

QChar CBioImportSeparatorTrial::Best() const
{
    const SRegister *best = BestRegister();
    return best ? best->m_Separator : QChar();
}

QString CBioImportSeparatorTrial::Note() const
{
    const SRegister *best = BestRegister();
    if (!best || best == &m_Registers.first())
        return QString();
    const SRegister &first = m_Registers.first();
    if (!first.m_Refusal.isEmpty()) {
        QString refusal = first.m_Refusal;
        if (refusal.endsWith(u'.'))
            refusal.chop(1);
        return QStringLiteral("The lines were read as separated by %1 rather than %2, which their first lines "
                              "suggest: read with %2, the columns could not be imported (%3); read so, the register "
                              "links %4 of the parents to animals of the file and holds %5 contradictions")
            .arg(CCmnCsvFormat::SeparatorWords(best->m_Separator), CCmnCsvFormat::SeparatorWords(first.m_Separator),
                 refusal, CmnInt64WithThousands(best->m_Links), CmnInt64WithThousands(best->m_Unsound));
    }
    return QStringLiteral("The lines were read as separated by %1 rather than %2, which their first lines suggest: "
                          "read so, the register links %3 of the parents to animals of the file and holds %4 "
                          "contradictions (animals their own parent or ancestor, parents of the other sex or "
                          "younger than their offspring), where with %2 it links %5 and holds %6")
        .arg(CCmnCsvFormat::SeparatorWords(best->m_Separator), CCmnCsvFormat::SeparatorWords(first.m_Separator),
             CmnInt64WithThousands(best->m_Links), CmnInt64WithThousands(best->m_Unsound),
             CmnInt64WithThousands(first.m_Links), CmnInt64WithThousands(first.m_Unsound));
}
