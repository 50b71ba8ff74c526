/*
 * Measures the register one reading of a file would make, for the heading offset trial to weigh
 * readings against each other. Of deduces the columns from a default column set with the given sex
 * words, then counts links (those the contradictions count plus parent cells naming one key
 * written otherwise), contradictions, unproven decisions, columns whose values fit their field,
 * and the import's refusal. The helpers here read only the evidence's spread rows and the deduced
 * columns.
 */
#include "bioimportregistermeasure.h"

#include "bioimportcols.h"
#include "bioimportcolumndeduction.h"
#include "bioimportcontradictions.h"
#include "bioimportevidence.h"
#include "bioimportkeyvariants.h"
#include "bionoparentwords.h"
#include "biosexwords.h"
#include "cmntext.h"

#include <QSet>

#include <tuple>

namespace {

// Parent cells of the rows looked at that name one key written otherwise than
// it ("Anouk (DE 0877447866)" for DE 0877447866), as the import links them: the
// evidence counts the values as written alone.
qsizetype RegisterMeasureOtherwiseLinks(const QList<QStringList> &rows, const CBioImportCols &cols)
{
    const CBioNoParentWords noParent;
    qsizetype links = 0;
    // Two passes: the ID key with its sire and dam ID columns, then the name key with its sire and
    // dam name columns; a key no column holds skips its pass.
    for (const auto &[keyField, sire, dam] :
         {std::tuple{BioImportFieldId, BioImportFieldSireId, BioImportFieldDamId},
          std::tuple{BioImportFieldName, BioImportFieldSireName, BioImportFieldDamName}}) {
        const qint32 key = cols.IndexOfField(keyField);
        if (key < 0)
            continue;
        const auto keyText = [&rows, key](int row) { return rows.at(row).value(key).trimmed(); };
        // The first argument tells the variants whether the key is a name; every row with a filled
        // key cell is added under its row index.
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
                // Counted only where the value finds exactly one key row and that key differs from
                // the value beyond letter case: a value matching as written is left to the
                // contradictions' count, and one finding several rows links none.
                if (found.m_Keys.size() == 1 && keyText(found.m_Keys.front()).compare(value, Qt::CaseInsensitive) != 0)
                    ++links;
            }
        }
    }
    return links;
}

// Whether most of the column's filled cells among the rows pass the test; a
// column without any does not fit.
template <class TTest>
bool RegisterMeasureMostly(const QList<QStringList> &rows, qsizetype column, TTest &&test)
{
    qsizetype filled = 0;
    qsizetype passed = 0;
    for (const QStringList &row : rows) {
        const QStringView value = CmnTrimmedView(row.value(column));
        if (value.isEmpty())
            continue;
        ++filled;
        passed += test(value) ? 1 : 0;
    }
    // Strictly more than half: of 6 filled cells, 3 passing do not fit and 4 do.
    return filled > 0 && passed * 2 > filled;
}

// The columns taken whose values are what their field is: the sex's words,
// dates, and a key whose values each stand in one row.
qsizetype RegisterMeasureFits(const QList<QStringList> &rows, const CBioImportCols &cols,
                              const CBioSexWords &sexWords)
{
    qsizetype fits = 0;
    for (qsizetype c = 0; c < cols.m_Cols.size(); ++c) {
        const CBioImportCol &col = cols.m_Cols.at(c);
        if (col.m_Field == BioImportFieldSex) {
            // Each fitting column adds 1 to the count, a column that does not fit adds 0.
            fits += RegisterMeasureMostly(rows, c, [&sexWords](QStringView v) { return sexWords.Sex(v, true) != 0; });
        } else if (col.m_Type == BioImportTypeDate) {
            fits += RegisterMeasureMostly(
                rows, c, [](QStringView v) { return CBioImportEvidence::KindOfValue(v) == CBioImportEvidence::KindDate; });
        } else if (col.m_Field == BioImportFieldId) {
            // Fresh for each key column: a value passes only the first time it is seen, compared
            // exactly. Of 10 filled cells holding 6 distinct values, 6 pass and the key fits; with
            // 5 distinct values, 5 of 10 is not more than half.
            QSet<QString> seen;
            fits += RegisterMeasureMostly(rows, c, [&seen](QStringView v) {
                const qsizetype before = seen.size();
                seen.insert(v.toString());
                return seen.size() > before;
            });
        }
    }
    return fits;
}

} // namespace

CBioImportRegisterMeasure CBioImportRegisterMeasure::Of(const CBioImportHeadings &headings,
                                                        const CBioImportEvidence &evidence, const QString &maleWords,
                                                        const QString &femaleWords)
{
    CBioImportCols cols;
    cols.SetDefaults();
    cols.m_MaleWords = maleWords;
    cols.m_FemaleWords = femaleWords;
    QStringList notes;
    CBioImportDeductionFacts facts;
    // The deduction fills the columns and facts; its notes are not kept, and of the facts only the
    // count of unproven decisions is.
    CBioImportColumnDeduction(headings).Deduce(&cols, evidence.Headers(), evidence.SpreadRows(), cols.m_DateFormat,
                                               &evidence, &notes, &facts);
    const CBioImportContradictions contradictions(evidence, evidence.SpreadRows(), cols);
    CBioImportRegisterMeasure measure;
    measure.m_Links = contradictions.Links() + RegisterMeasureOtherwiseLinks(evidence.SpreadRows(), cols);
    measure.m_Unsound = contradictions.Unsound();
    measure.m_Unproven = facts.m_Unproven.size();
    measure.m_Fits = RegisterMeasureFits(evidence.SpreadRows(), cols, CBioSexWords(maleWords, femaleWords));
    // Empty where the import takes the columns; the trial ranks any reading so taken above one it
    // refuses.
    measure.m_Refusal = BioValidateImportCols(cols.m_Cols);
    return measure;
}
