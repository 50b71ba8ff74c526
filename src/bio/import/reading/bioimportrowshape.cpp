#include "bioimportrowshape.h"

#include "bioterminology.h"
#include "cmncsvtableplace.h"
#include "cmnnumbertext.h"
#include "cmntext.h"

#include <QStringList>

#include <algorithm>
#include <iterator>
#include <optional>

namespace {

// The words a total or a litter's line begins with, as breeders label them.
constexpr QStringView kRowShapeLabelWords[] = {
    u"total",  u"totals",   u"subtotal", u"sub-total", u"sum",   u"summe", u"gesamt", u"zwischensumme",
    u"totaal", u"subtotaal", u"totale",  u"suma",      u"litter", u"wurf", u"nest",   u"worp",
    u"portée", u"camada",   u"count",    u"anzahl",    u"aantal",
};

// The words that head a part of a list: the sexes and the young, in the languages
// of the headings the import knows; the terminology's own are added.
constexpr QStringView kRowShapeHeadingWords[] = {
    u"males",   u"females",  u"dogs",     u"bitches",  u"sires",     u"dams",     u"stallions", u"mares",
    u"geldings", u"bulls",   u"cows",     u"heifers",  u"rams",      u"ewes",     u"bucks",     u"does",
    u"toms",    u"queens",   u"cocks",    u"hens",     u"puppies",   u"pups",     u"foals",     u"kittens",
    u"rüden",   u"hündinnen", u"hengste", u"stuten",   u"wallache",  u"kater",    u"katzen",    u"welpen",
    u"fohlen",  u"mâles",    u"femelles", u"chiens",   u"chiennes",  u"chiots",   u"reuen",     u"teven",
    u"hengsten", u"merries", u"pups",     u"machos",   u"hembras",   u"perros",   u"perras",    u"cachorros",
};

bool RowShapeIsWordOf(QStringView word, const QStringView *words, qsizetype count)
{
    // Letter case folds one code unit for one, so only words of the same length
    // can match: most first cells are passed over without a comparison.
    return std::any_of(words, words + count, [word](QStringView listed) {
        return listed.size() == word.size() && word.compare(listed, Qt::CaseInsensitive) == 0;
    });
}

bool RowShapeIsNumber(QStringView value)
{
    return CmnIsIntegerText(value) || CmnIsDecimalNumberText(value)
           || (value.count(u',') == 1 && CmnIsDecimalNumberText(value.toString().replace(u',', u'.')));
}

// The first word of a cell, up to a blank, a colon or a digit.
QStringView RowShapeFirstWord(QStringView cell)
{
    qsizetype end = 0;
    while (end < cell.size() && cell[end].isLetter())
        ++end;
    return cell.left(end);
}

bool RowShapeBeginsWithLabel(QStringView cell)
{
    const QStringView word = RowShapeFirstWord(cell);
    return !word.isEmpty()
           && (word.size() == cell.size() || !cell[word.size()].isLetter())
           && RowShapeIsWordOf(word, kRowShapeLabelWords, std::size(kRowShapeLabelWords));
}

// "5 pups", "47 Welpen", "Total: 47", "Total 47".
bool RowShapeIsCount(QStringView cell)
{
    qsizetype digits = 0;
    while (digits < cell.size() && cell[digits].isDigit())
        ++digits;
    if (digits > 0 && digits < cell.size() && cell[digits].isSpace())
        return cell.mid(digits).trimmed().front().isLetter();
    const qsizetype colon = cell.indexOf(u':');
    if (colon > 0 && std::any_of(cell.cbegin() + colon, cell.cend(), [](QChar c) { return c.isDigit(); }))
        return true;
    return RowShapeBeginsWithLabel(cell);
}

bool RowShapeIsHeadingWord(QStringView cell)
{
    if (cell.endsWith(u':'))
        cell.chop(1);
    cell = CmnTrimmedView(cell);
    if (RowShapeIsWordOf(cell, kRowShapeHeadingWords, std::size(kRowShapeHeadingWords)))
        return true;
    for (const int term : {kBioTermMale, kBioTermFemale, kBioTermAnimal, kBioTermSire, kBioTermDam}) {
        const std::optional<QString> plural = FindBioTerm(term, BioTermPlural);
        if (plural && !plural->isEmpty() && cell.compare(*plural, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

CBioImportRowShape::CBioImportRowShape(qsizetype tableFields)
    : m_TableFields(tableFields)
{
}

bool CBioImportRowShape::IsBlank(const QList<QStringView> &cells, qsizetype values)
{
    return values <= kBlankRowValues && CCmnCsvTablePlace::IsBlank(cells);
}

QString CBioImportRowShape::FilledText(const QList<QStringView> &cells)
{
    QStringList filled;
    for (const QStringView cell : cells) {
        if (!CCmnCsvTablePlace::IsBlankField(cell))
            filled.append(cell.trimmed().toString());
    }
    return filled.join(QStringLiteral(", "));
}

bool CBioImportRowShape::InTableOfSeveralColumns() const
{
    return m_TableFields > 0 ? m_TableFields >= kNoteColumns : m_WidestRow >= kNoteColumns && m_MostFilled >= 2;
}

CBioImportRowShape::EKind CBioImportRowShape::Kind(const QList<QStringView> &cells, qsizetype values)
{
    if (IsBlank(cells, values))
        return Blank;
    const bool severalColumns = InTableOfSeveralColumns();
    if (values == 1 && severalColumns) {
        m_LastNoteFilled = 1;
        return Note;
    }
    // Most rows are judged by their first filled cell alone: only a label
    // there asks whether the others are numbers.
    qsizetype filled = 0;
    QStringView first;
    bool labelsNumbers = false;
    for (const QStringView cell : cells) {
        if (CCmnCsvTablePlace::IsBlankField(cell))
            continue;
        if (++filled == 1) {
            first = CmnTrimmedView(cell);
            labelsNumbers = severalColumns && RowShapeBeginsWithLabel(first);
        } else if (labelsNumbers) {
            labelsNumbers = RowShapeIsNumber(CmnTrimmedView(cell));
        } else {
            break;
        }
    }
    // Only values past those kept could fill more cells: such a record is a row.
    if (severalColumns && values <= cells.size() && filled > 0) {
        if ((filled == 1 && (RowShapeIsCount(first) || RowShapeIsHeadingWord(first)))
            || (filled >= 2 && labelsNumbers)) {
            m_LastNoteFilled = filled;
            return Note;
        }
    }
    m_WidestRow = std::max(m_WidestRow, values);
    m_MostFilled = std::max(m_MostFilled, filled);
    return Row;
}
