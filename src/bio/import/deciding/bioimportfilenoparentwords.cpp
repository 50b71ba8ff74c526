/*
 * Finds the file's own words for no parent. A word qualifies when it stands as both the sire and
 * the dam of a row. It must not be read already by the lists as no parent or a missing value, and
 * it must not be a value of the animal's ID or name column anywhere in the file. The counts come
 * from the evidence gathered over the whole file, while the rows looked at may be fewer. Note
 * turns the words found into one sentence for the user.
 */
#include "bioimportfilenoparentwords.h"

#include "bioimportcols.h"
#include "bioimportdistinctvalues.h"
#include "bioimportevidence.h"
#include "biomissingvaluewords.h"
#include "bionoparentwords.h"
#include "bioterminology.h"
#include "cmnnumbertext.h"

#include <algorithm>

namespace {

// The column of the parent's IDs, else of its names; -1 for none.
qsizetype FileNoParentColumn(const CBioImportCols &cols, qint32 idField, qint32 nameField)
{
    // An ID column is preferred; the name column is used only when no ID column was deduced.
    const qint32 ids = cols.IndexOfField(idField);
    return ids >= 0 ? ids : cols.IndexOfField(nameField);
}

// How often the column holds the value, over the whole file.
qsizetype FileNoParentCount(const CBioImportEvidence &evidence, qsizetype column, size_t hash)
{
    const CBioImportEvidence::SColumn *values = evidence.Column(column);
    if (!values)
        return 0;
    // The hash matches only as the distinct values keep it. A value left out past the cap counts
    // 0.
    const auto found = values->m_Distinct.constFind(hash);
    return found == values->m_Distinct.cend() ? 0 : qsizetype(found->m_Count);
}

} // namespace

QList<CBioImportFileNoParentWords::SWord> CBioImportFileNoParentWords::Find(const CBioImportEvidence &evidence,
                                                                          const QList<QStringList> &rows,
                                                                          const CBioImportCols &cols)
{
    QList<SWord> words;
    const qsizetype sire = FileNoParentColumn(cols, BioImportFieldSireId, BioImportFieldSireName);
    const qsizetype dam = FileNoParentColumn(cols, BioImportFieldDamId, BioImportFieldDamName);
    // A word can only stand as both parents where both parents' columns exist.
    if (sire < 0 || dam < 0)
        return words;
    // The animals a parent's value may name: the key's values, and the names'.
    QList<qsizetype> animals;
    for (const qint32 field : {BioImportFieldId, BioImportFieldName}) {
        if (const qint32 column = cols.IndexOfField(field); column >= 0)
            animals.append(column);
    }
    const CBioNoParentWords listed(cols.m_NullId);
    QStringList seen;
    for (const QStringList &row : rows) {
        const QString word = row.value(sire).trimmed();
        // Each word is judged once, at the first row where the sire and dam cells hold the same
        // trimmed text.
        if (word.isEmpty() || word != row.value(dam).trimmed() || seen.contains(word))
            continue;
        seen.append(word);
        // The word goes into seen before the lists are asked, so a listed word is not looked up
        // again on later rows.
        if (listed.IsNoParent(word) || BioIsMissingValueWord(word))
            continue;
        const size_t hash = CBioImportDistinctValues::Hash(word);
        // A value that names an animal in the key or name column may be a real parent, so it is
        // not taken.
        if (std::any_of(animals.cbegin(), animals.cend(),
                        [&](qsizetype column) { return FileNoParentCount(evidence, column, hash) > 0; }))
            continue;
        const qsizetype cells = FileNoParentCount(evidence, sire, hash) + FileNoParentCount(evidence, dam, hash);
        // One row where the word is both parents gives 2 cells. More than 2, such as 4 from two
        // such rows, means it stands beyond that row.
        words.append({word, cells, cells > 2});
    }
    return words;
}

QString CBioImportFileNoParentWords::Note(const QList<SWord> &words)
{
    QStringList quoted;
    qsizetype cells = 0;
    for (const SWord &word : words) {
        quoted.append(QStringLiteral("\"%1\"").arg(word.m_Word));
        cells += word.m_Cells;
    }
    // For example, three words read as "A", "B" and "C", while one word stands alone.
    const QString listed = quoted.size() == 1 ? quoted.constFirst()
                                              : quoted.mid(0, quoted.size() - 1).join(QStringLiteral(", "))
                                                    + QStringLiteral(" and ") + quoted.constLast();
    // The verb and the cell count agree in number with the words and cells. The sire, dam and
    // animal words come from the user's terminology.
    return QStringLiteral("%1 %2 read as no parent in %3 of the parents' columns: each stands as both the %4 and "
                          "the %5 of a row, which no %6 can be, and names no %6 with a line of its own")
        .arg(listed, quoted.size() == 1 ? QStringLiteral("was") : QStringLiteral("were"),
             cells == 1 ? QStringLiteral("1 cell") : QStringLiteral("%1 cells").arg(CmnInt64WithThousands(cells)),
             GetBioTerm(kBioTermSire, BioTermLowerCase), GetBioTerm(kBioTermDam, BioTermLowerCase),
             GetBioTerm(kBioTermAnimal, BioTermLowerCase));
}
