/*
 * Flags a parent without a line whose key has one letter shape (all small letters, all capitals,
 * or zeros alone) that no row's name or key shows. The constructor keeps only parents of such a
 * shape, with their sire and dam counts added together. TallyRow is called for each row to note
 * the shapes the rows use. Check then reports the leading candidate whose shape no row had.
 */
#include "bioimportnoparentshapecheck.h"

#include "bioimportreport.h"
#include "bioterminology.h"
#include "cmnnumbertext.h"

#include <algorithm>

namespace {

// Fewer rows' names and keys leave a shape to chance.
constexpr qsizetype kNoParentShapeFewestRows = 5;

} // namespace

CBioImportNoParentShapeCheck::CBioImportNoParentShapeCheck(const QHash<QString, std::array<qsizetype, 2>> &lineless)
{
    for (auto it = lineless.cbegin(); it != lineless.cend(); ++it) {
        const EShape shape = Shape(it.key());
        if (shape == ShapeOther)
            continue;
        m_Candidates.insert(it.key(), it.value()[0] + it.value()[1]);
        m_Shapes.insert(it.key(), shape);
    }
}

// A single letter is an initial or a code, not a word; letters without case
// (most scripts) tell nothing by it.
CBioImportNoParentShapeCheck::EShape CBioImportNoParentShapeCheck::Shape(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return ShapeOther;
    // Zeros alone are tested first, because any digit further down makes the shape ShapeOther:
    // "000" is ShapeZeros, while "0A0" falls through to ShapeOther.
    if (std::all_of(trimmed.cbegin(), trimmed.cend(), [](QChar c) { return c == u'0'; }))
        return ShapeZeros;
    qsizetype lower = 0;
    qsizetype upper = 0;
    for (const QChar c : trimmed) {
        if (c.isDigit())
            return ShapeOther;
        if (!c.isLetter())
            continue;
        if (c.isLower())
            ++lower;
        else if (c.isUpper())
            ++upper;
        else
            return ShapeOther;
    }
    // A shape needs two cased letters, all of one case: "x-y" is ShapeLower, while "Xy" and "X"
    // are ShapeOther.
    if (lower + upper < 2 || (lower > 0 && upper > 0))
        return ShapeOther;
    return lower > 0 ? ShapeLower : ShapeUpper;
}

void CBioImportNoParentShapeCheck::TallyRow(const QString &name, const QString &key)
{
    bool any = false;
    for (const QString *text : {&name, &key}) {
        if (text->trimmed().isEmpty())
            continue;
        any = true;
        // A row named "Rex" with key "A12" marks ShapeOther twice. Only rows with some text count
        // toward m_Rows.
        m_RowShapes[Shape(*text)] = true;
    }
    m_Rows += any ? 1 : 0;
}

void CBioImportNoParentShapeCheck::Check(CBioImportReport &report) const
{
    // Fewer than five rows with a name or key leave the check silent.
    if (m_Rows < kNoParentShapeFewestRows)
        return;
    QString first;
    qsizetype firstChildren = 0;
    qsizetype words = 0;
    for (auto it = m_Candidates.cbegin(); it != m_Candidates.cend(); ++it) {
        // A candidate whose shape some row also has is not odd in this file, so it is passed over.
        if (m_RowShapes[m_Shapes.value(it.key())])
            continue;
        ++words;
        // The one of most animals, then the first in letter order: the same from run to run.
        if (first.isNull() || it.value() > firstChildren || (it.value() == firstChildren && it.key() < first)) {
            first = it.key();
            firstChildren = it.value();
        }
    }
    if (words == 0)
        return;
    const EShape shape = m_Shapes.value(first);
    // The notice names the chosen parent, its number of children and its shape, the rows weighed,
    // and how many other candidates were found.
    report.Notice(CBioImportReport::NoticeMisreading,
                  QStringLiteral("Possible misreading: \"%1\", which no line of the file gives, is a parent of %2 %3, "
                                 "but it is written in %4 alone, as no name or key of the file's %5 rows is%6: it "
                                 "may be the file's word for no parent. Check the parents on the \"Columns\" page "
                                 "of the import")
                      .arg(first, CmnInt64WithThousands(firstChildren),
                           GetBioTerm(kBioTermAnimal, (firstChildren == 1 ? 0 : BioTermPlural) | BioTermLowerCase),
                           shape == ShapeZeros   ? QStringLiteral("zeros")
                           : shape == ShapeLower ? QStringLiteral("small letters")
                                                 : QStringLiteral("capitals"),
                           CmnInt64WithThousands(m_Rows),
                           words > 1
                               ? QStringLiteral(", as %1 more such parents are").arg(CmnInt64WithThousands(words - 1))
                               : QString()));
}
