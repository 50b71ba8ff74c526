/*
 * Parses the shape names for the generator, answers questions about a generated spreadsheet's
 * rows, and checks a register imported from it. The check first collects the import's own
 * findings, then runs CSheetFileCheck's file-level checks and matches each row to the single
 * register record bearing its name. CSheetRowCheck then checks the matched rows. Outside parents
 * found as several records, and records nothing accounts for, are reported last. For files of
 * made-up words, the violations are finally filtered against the decisions the import's report
 * states first.
 */
#include "testspreadsheet.h"

#include "bioimportcols.h"
#include "bioreg.h"
#include "bioregrecord.h"
#include "bioterminology.h"
#include "cmnnumbertext.h"
#include "sheetfilecheck.h"
#include "sheetgenerator.h"
#include "sheetrowcheck.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

// One entry of the name table: a shape mask and the name OrvTestSpreadsheetShapes accepts for it.
struct SShapeName
{
    quint64 m_Shape;
    const char *m_Name;
};

// Lookup is linear and exact, so letter case matters and a later entry of the same name would win.
// "writerforms" sets several bits at once. The error message lists the names in this order.
constexpr SShapeName kShapeNames[] = {
    {TestSheetApostropheNames, "apostrophes"}, {TestSheetTitles, "titles"},
    {TestSheetTotalLine, "total"},             {TestSheetEmptyColumns, "empty-columns"},
    {TestSheetRegistryIds, "registry-ids"},    {TestSheetCompactDates, "compact-dates"},
    {TestSheetForeignSex, "foreign-sex"},      {TestSheetGeldings, "geldings"},
    {TestSheetLineMarks, "line-marks"},        {TestSheetControlChars, "control-chars"},
    {TestSheetBothRoles, "both-roles"},        {TestSheetNamelessRows, "nameless-rows"},
    {TestSheetLedger, "ledger"},               {TestSheetKeyField, "key-field"},
    {TestSheetRCsv, "rcsv"},                   {TestSheetPandas, "pandas"},
    {TestSheetCalcQuoted, "calcquoted"},       {TestSheetWordyDates, "wordydates"},
    {TestSheetRowNumbers, "rownumbers"},       {TestSheetUnknownKey, "unknownkey"},
    {TestSheetNotRows, "notrows"},             {TestSheetStrayQuotes, "strayquotes"},
    {TestSheetLateZeros, "latezeros"},         {TestSheetNoSex, "nosex"},
    {TestSheetColourSex, "coloursex"},         {TestSheetPandasFloats, "pandasfloats"},
    {TestSheetLostZeros, "lostzeros"},         {TestSheetKeyInCell, "keyincell"},
    {TestSheetPandasIndex, "pandasindex"},     {TestSheetEarlyYears, "earlyyears"},
    {TestSheetClubSex, "clubsex"},             {TestSheetBirthYears, "byear"},
    {TestSheetRepeatedHeading, "repeatedheading"}, {TestSheetSqlite, "sqlite"},
    {TestSheetFilteredRows, "filteredrows"},
    {TestSheetWriterForms, "writerforms"},
    {TestSheetMadeUp, "madeup"},
};

// What a violation finds different: a row's "name", "sire", "dam" or "sex",
// the sex column's words as "sex" too; "animal" for an animal of the register
// that no row or outside parent accounts for, "outside animal" where it bears
// an outside parent's name but no row names it in the role it has; empty for
// what no decision of the columns explains.
QString SheetDifferenceKind(const CTestSpreadsheet &sheet, const QString &violation)
{
    // Each pattern is static, so it is compiled once. The stray and twice patterns must match the
    // texts built in OrvCheckImportedSpreadsheet; if either wording changes, the match fails and
    // the kind comes back empty.
    static const QRegularExpression rowField(QStringLiteral("^Line \\d+, (name|sire|dam|sex): "));
    static const QRegularExpression sexWords(
        QStringLiteral("^The (?:parents' roles (?:do not )?prove the words|summary says the \"[^\"]*\" column holds)"));
    static const QRegularExpression stray(
        QStringLiteral("^The register holds (.*), which is neither a row nor an outside parent$"));
    static const QRegularExpression twice(
        QStringLiteral("^Lines [\\d, ]+: the outside parent .* is \\d+ animals in the register, not one$"));
    if (const QRegularExpressionMatch match = rowField.match(violation); match.hasMatch())
        return match.captured(1);
    if (sexWords.match(violation).hasMatch())
        return QStringLiteral("sex");
    // The capture is the record's name as SheetQuoted wrote it, so each outside parent's cell is
    // quoted the same way before comparing. One match in any row, as sire or dam, makes it an
    // outside animal.
    if (const QRegularExpressionMatch match = stray.match(violation); match.hasMatch()) {
        bool outside = false;
        for (const CTestSpreadsheetAnimal &animal : sheet.m_Animals) {
            for (const CTestSpreadsheetParent *parent : {&animal.m_Sire, &animal.m_Dam})
                outside = outside
                          || (parent->m_Kind == CTestSpreadsheetParent::OutsideParent
                              && SheetQuoted(parent->m_Cell) == match.captured(1));
        }
        return outside ? QStringLiteral("outside animal") : QStringLiteral("animal");
    }
    // A parent found as several records counts as "animal". Anything else gives an empty kind,
    // which no decision adds to the set, so it always stays a violation.
    return twice.match(violation).hasMatch() ? QStringLiteral("animal") : QString();
}

// The violations no decision stated in the report's first lines explains:
// which column is the key decides every animal and link; which is a parent's,
// the parents, the sexes their roles give and the roles outside parents are
// met in; which is the sex, the sexes. A file of made-up words may leave these
// to the breeder, so long as the report says so before all else.
QStringList SheetUnexplained(const CTestSpreadsheet &sheet, const QStringList &violations, const QStringList &messages)
{
    // The captions are built with GetBioTerm and BioImportFieldCaption, and a stated decision
    // counts only when it equals one of them exactly.
    const QString sire = QStringLiteral("the %1's column").arg(GetBioTerm(kBioTermSire, BioTermLowerCase));
    const QString dam = QStringLiteral("the %1's column").arg(GetBioTerm(kBioTermDam, BioTermLowerCase));
    const QString sex = QStringLiteral("the %1 column").arg(BioImportFieldCaption(BioImportFieldSex));
    QSet<QString> explained;
    // "the key" explains all six kinds and a parent's column explains four. The sex column
    // explains only "sex", and any other decision, such as "the code page", explains nothing.
    for (const QString &decision : OrvStatedDecisions(messages)) {
        if (decision == u"the key")
            explained.unite({QStringLiteral("name"), QStringLiteral("sire"), QStringLiteral("dam"),
                             QStringLiteral("sex"), QStringLiteral("animal"), QStringLiteral("outside animal")});
        else if (decision == sire || decision == dam)
            explained.unite({QStringLiteral("sire"), QStringLiteral("dam"), QStringLiteral("sex"),
                             QStringLiteral("outside animal")});
        else if (decision == sex)
            explained.insert(QStringLiteral("sex"));
    }
    QStringList unexplained;
    // The violations keep their order; only those whose kind is missing from the set are kept.
    for (const QString &violation : violations) {
        if (!explained.contains(SheetDifferenceKind(sheet, violation)))
            unexplained.append(violation);
    }
    return unexplained;
}

} // namespace

quint64 OrvTestSpreadsheetShapes(const QString &text, QString *error)
{
    quint64 shapes = 0;
    QStringList unknown;
    // Empty pieces between commas are skipped, so "titles,,total" reads as "titles,total".
    for (QString name : text.split(u',', Qt::SkipEmptyParts)) {
        name = name.trimmed();
        const bool without = name.startsWith(u'-');
        if (without)
            name.remove(0, 1);
        // Names apply from left to right. "all,-ledger" sets every bit of 0x7FFFFFFFF and then
        // clears 0x1000, while "-ledger,all" ends with everything set. "all" lacks
        // TestSheetMadeUp's bit 0x800000000.
        quint64 named = name == u"all"       ? quint64(TestSheetAllShapes)
                        : name == u"default" ? quint64(TestSheetDefaultShapes)
                                             : 0;
        for (const SShapeName &shape : kShapeNames) {
            if (name == QLatin1String(shape.m_Name))
                named = shape.m_Shape;
        }
        // "none" yields 0 without being unknown, so on its own it changes nothing. An unknown name
        // also leaves the mask unchanged.
        if (named == 0 && name != u"none")
            unknown.append(name);
        shapes = without ? shapes & ~named : shapes | named;
    }
    // The mask is returned even when some names were unknown; with a null error pointer the
    // message is simply dropped.
    if (error && !unknown.isEmpty()) {
        QStringList known{QStringLiteral("all"), QStringLiteral("default"), QStringLiteral("none")};
        for (const SShapeName &shape : kShapeNames)
            known.append(QLatin1String(shape.m_Name));
        *error = QStringLiteral("Unknown shapes %1; the shapes are %2")
                     .arg(unknown.join(QStringLiteral(", ")), known.join(QStringLiteral(", ")));
    }
    return shapes;
}

QString CTestSpreadsheet::RecordName(int row) const
{
    const CTestSpreadsheetAnimal &animal = m_Animals.at(row);
    // Falls back to the ID where there is no name column or the row's name is empty.
    return m_HasNameColumn && !animal.m_Name.isEmpty() ? animal.m_Name : animal.m_Id;
}

int CTestSpreadsheet::LinesInsideCells() const
{
    int lines = 0;
    for (const CTestSpreadsheetAnimal &animal : m_Animals) {
        // Each LF inside a cell adds one physical line; cells hold their breaks as LF whatever the
        // file's line ends, so a CRLF counts once.
        for (const QString &cell : animal.m_Cells)
            lines += int(cell.count(u'\n'));
    }
    return lines;
}

QString CTestSpreadsheet::LedgerText() const
{
    const auto count = [](qsizetype value) { return CmnInt64WithThousands(value); };
    const qsizetype animals = m_Animals.size();
    // The singular term is used only for exactly one animal, and zero animals take the plural. The
    // animals part is always present; each later part appears only when its count is above zero.
    QStringList parts{count(animals) + u' '
                      + GetBioTerm(kBioTermAnimal, (animals == 1 ? 0 : BioTermPlural) | BioTermLowerCase)};
    if (const int inside = LinesInsideCells(); inside > 0)
        parts.append(QStringLiteral("%1 inside quoted cells").arg(count(inside)));
    // A line of headings over the heading line stands before it as a title does.
    if (const qsizetype titles = m_Titles.size() + (m_UpperHeading.m_Line > 0 ? 1 : 0); titles > 0)
        parts.append(titles == 1 ? QStringLiteral("1 title") : QStringLiteral("%1 titles").arg(count(titles)));
    if (m_HeadingLine > 0)
        parts.append(QStringLiteral("1 heading"));
    if (!m_BlankLines.isEmpty())
        parts.append(QStringLiteral("%1 blank").arg(count(m_BlankLines.size())));
    // Lines among the rows that are no animal are added to a total line; two subtotals and a total
    // give "3 named".
    if (const qsizetype named = m_NotRows.size() + (m_Total.m_Line > 0 ? 1 : 0); named > 0)
        parts.append(QStringLiteral("%1 named").arg(count(named)));
    return QStringLiteral("%1 lines: %2.").arg(count(m_LineCount), parts.join(QStringLiteral(", ")));
}

ETestSpreadsheetSexProof CTestSpreadsheet::SexProof() const
{
    // Sets keep each parent once however many rows name it. Only row parents enter, since an
    // outside parent has no sex cell.
    QSet<int> sires;
    QSet<int> dams;
    for (const CTestSpreadsheetAnimal &animal : m_Animals) {
        if (animal.m_Sire.m_Kind == CTestSpreadsheetParent::RowParent)
            sires.insert(animal.m_Sire.m_Row);
        if (animal.m_Dam.m_Kind == CTestSpreadsheetParent::RowParent)
            dams.insert(animal.m_Dam.m_Row);
    }
    // Fewer than two distinct row sires or row dams never proves anything.
    if (sires.size() < 2 || dams.size() < 2)
        return ETestSpreadsheetSexProof::Unproven;
    // The share of the rows that write a word of the sex, in tenths: fewest with
    // empty cells counted against it, most without them.
    const auto tenths = [this](const QSet<int> &rows, int sex, bool countEmpty) {
        int same = 0;
        int all = 0;
        for (const int row : rows) {
            const QString &cell = m_Animals.at(row).m_SexCell;
            if (cell.isEmpty() && !countEmpty)
                continue;
            ++all;
            same += SexOfWord(cell) == sex ? 1 : 0;
        }
        return all == 0 ? 0.0 : 10.0 * same / all;
    };
    // The weaker role decides. Take 10 sires, 9 with the male word and 1 empty: they score 9.0
    // counting empties and 10.0 without. With dams at 10 both ways, fewest is 9.0, which is not
    // above 9, and most is 10, which is not below 9, so the result is Either.
    const double fewest = std::min(tenths(sires, 1, true), tenths(dams, 2, true));
    const double most = std::min(tenths(sires, 1, false), tenths(dams, 2, false));
    if (fewest > 9)
        return ETestSpreadsheetSexProof::Proven;
    // A share of exactly nine tenths is neither above nor below 9, so it never yields Proven from
    // fewest or Unproven from most.
    return most < 9 ? ETestSpreadsheetSexProof::Unproven : ETestSpreadsheetSexProof::Either;
}

double CTestSpreadsheet::SexSplitChance() const
{
    // Index 0 holds the row indexes of the sires and index 1 those of the dams, each once.
    QSet<int> parents[2];
    for (const CTestSpreadsheetAnimal &animal : m_Animals) {
        if (animal.m_Sire.m_Kind == CTestSpreadsheetParent::RowParent)
            parents[0].insert(animal.m_Sire.m_Row);
        if (animal.m_Dam.m_Kind == CTestSpreadsheetParent::RowParent)
            parents[1].insert(animal.m_Dam.m_Row);
    }
    qsizetype filled = 0;
    qsizetype held[2] = {};
    // filled counts every non-empty sex cell, unknown words included, so unknown words lower both
    // shares. held counts the cells of each sex word.
    for (const CTestSpreadsheetAnimal &animal : m_Animals) {
        if (animal.m_SexCell.isEmpty())
            continue;
        ++filled;
        if (const int sex = SexOfWord(animal.m_SexCell); sex != 0)
            ++held[sex - 1];
    }
    double chance = 1;
    for (const int sex : {1, 2}) {
        qsizetype holding = 0;
        // Only the parents of this role whose own cell holds the role's word enter the power.
        for (const int row : parents[sex - 1])
            holding += SexOfWord(m_Animals.at(row).m_SexCell) == sex ? 1 : 0;
        // This is the chance that that many independent draws all give the word. Take 20 filled
        // cells: 10 male words with 3 sires holding one give 0.5^3 = 0.125, and 8 female words
        // with 2 dams give 0.4^2 = 0.16, for 0.02 in all. With no filled cell the factor is 1.
        chance *= filled == 0 ? 1 : std::pow(double(held[sex - 1]) / double(filled), double(holding));
    }
    return chance;
}

QList<int> CTestSpreadsheet::ColumnsOf(ETestSpreadsheetColumn column) const
{
    QList<int> columns;
    for (int c = 0; c < m_Columns.size(); ++c) {
        if (m_Columns.at(c) == column)
            columns.append(c);
    }
    return columns;
}

int CTestSpreadsheet::SexFromRoles(int row) const
{
    bool sire = false;
    bool dam = false;
    for (const CTestSpreadsheetAnimal &animal : m_Animals) {
        sire = sire || (animal.m_Sire.m_Kind == CTestSpreadsheetParent::RowParent && animal.m_Sire.m_Row == row);
        dam = dam || (animal.m_Dam.m_Kind == CTestSpreadsheetParent::RowParent && animal.m_Dam.m_Row == row);
    }
    // Both roles, or neither, give 0.
    return sire == dam ? 0 : sire ? 1 : 2;
}

QSet<QString> CTestSpreadsheet::OutsideInBothRoles() const
{
    QSet<QString> sires;
    QSet<QString> dams;
    for (const CTestSpreadsheetAnimal &animal : m_Animals) {
        if (animal.m_Sire.m_Kind == CTestSpreadsheetParent::OutsideParent)
            sires.insert(animal.m_Sire.m_Cell);
        if (animal.m_Dam.m_Kind == CTestSpreadsheetParent::OutsideParent)
            dams.insert(animal.m_Dam.m_Cell);
    }
    // Cells are compared exactly as written, so values differing only in case stay apart.
    return sires.intersect(dams);
}

int CTestSpreadsheet::ParentsWrittenOtherwise(int column) const
{
    return int(ParentCellsWrittenOtherwise(column).size());
}

QStringList CTestSpreadsheet::ParentCellsWrittenOtherwise(int column) const
{
    const ETestSpreadsheetColumn kind = m_Columns.at(column);
    // Any other kind of column gives an empty list, so ParentsWrittenOtherwise returns 0 for it.
    if (kind != ETestSpreadsheetColumn::Sire && kind != ETestSpreadsheetColumn::Dam)
        return {};
    QStringList cells;
    for (const CTestSpreadsheetAnimal &animal : m_Animals) {
        const CTestSpreadsheetParent &parent = kind == ETestSpreadsheetColumn::Sire ? animal.m_Sire : animal.m_Dam;
        if (parent.m_Kind != CTestSpreadsheetParent::RowParent)
            continue;
        const CTestSpreadsheetAnimal &named = m_Animals.at(parent.m_Row);
        // Compares against the parent row's name or ID, as m_ParentsByName says. A cell "918"
        // naming the row with ID "0918" is listed, once for each row that writes it so.
        if (parent.m_Cell != (m_ParentsByName ? named.m_Name : named.m_Id))
            cells.append(parent.m_Cell);
    }
    return cells;
}

int CTestSpreadsheet::SexOfWord(const QString &cell) const
{
    // Each pair is male/female, and the first pair that matches wins. A pair without exactly one
    // slash matches nothing, and the comparison is exact and case-sensitive.
    for (const QString &pair : {m_SexWords, m_OtherSexWords}) {
        const QStringList words = pair.split(u'/');
        if (words.size() == 2 && cell == words.first())
            return 1;
        if (words.size() == 2 && cell == words.last())
            return 2;
    }
    return 0;
}

QString CTestSpreadsheet::Report() const
{
    QString report = m_Description + u'\n';
    // Each LF is written as \n and also begins a new report line, so the dump keeps the file's
    // line shape. Backslashes are doubled so the escapes stay unambiguous. Other bytes outside
    // 0x20 to 0x7E become lowercase two-digit hex, so byte 0xE9 becomes \xe9.
    for (const char byte : m_Bytes) {
        const auto code = uchar(byte);
        if (byte == '\r')
            report += QStringLiteral("\\r");
        else if (byte == '\n')
            report += QStringLiteral("\\n\n");
        else if (byte == '\t')
            report += QStringLiteral("\\t");
        else if (byte == '\\')
            report += QStringLiteral("\\\\");
        else if (code >= 0x20 && code < 0x7F)
            report += QLatin1Char(byte);
        else
            report += QStringLiteral("\\x%1").arg(int(code), 2, 16, QLatin1Char('0'));
    }
    return report;
}

CTestSpreadsheet OrvGenerateSpreadsheet(quint32 seed, quint64 shapes, const QDate &today)
{
    return CSheetGenerator(seed, shapes, today).Make();
}

QStringList OrvStatedDecisions(const QStringList &messages)
{
    // The lazy capture stops at the first ": ", so a decision holding a colon and a space is cut
    // there.
    static const QRegularExpression stated(QStringLiteral("^The file does not prove (.+?): "));
    static const QLatin1String codePageInDoubt("The file is not UTF-8 and its code page is in doubt: ");
    QStringList decisions;
    for (const QString &message : messages) {
        // The code-page message counts only as the very first decision; met later, it fails the
        // pattern and ends the scan.
        if (decisions.isEmpty() && message.startsWith(codePageInDoubt)) {
            decisions.append(QStringLiteral("the code page"));
            continue;
        }
        const QRegularExpressionMatch match = stated.match(message);
        // Scanning stops at the first message that states no decision, so only the report's
        // opening run counts.
        if (!match.hasMatch())
            break;
        decisions.append(match.captured(1));
    }
    return decisions;
}

QStringList OrvCheckImportedSpreadsheet(const CTestSpreadsheet &sheet, const CBioReg &reg, const QStringList &messages)
{
    // The import's own verdict on its reading comes first: its lines and columns
    // say where to look.
    QStringList violations = messages.filter(QLatin1String("The import's own check found"));
    // The file's second reading takes the sheet's own separator and heading line,
    // which a right reading takes too: no disagreement is told.
    violations += messages.filter(QLatin1String("The second reading of the file finds"));
    // What is wrong with the whole file comes next: it often explains the rows.
    CSheetFileCheck file(sheet, reg, messages, violations);
    CSheetReading reading = file.Reading();

    // Each register name maps to every record ID bearing it, so a duplicated name shows as a list
    // longer than one.
    QHash<QString, QList<int>> byName;
    const QVector<int> ids = reg.GetRecordIds();
    for (const int id : ids)
        byName[reg.GetBioRecord(id)->m_Name].append(id);

    const int rows = int(sheet.m_Animals.size());
    // Holds the record ID found for each row, or 0 where none was found exactly once; only rows
    // above 0 are checked further.
    QList<int> rowRecords(rows, 0);
    QSet<int> accounted;
    QStringList unfound;
    for (int row = 0; row < rows; ++row) {
        const QString name = sheet.RecordName(row);
        const QList<int> found = byName.value(name);
        // Animals named as a row but found more than once are told of here alone.
        accounted.unite(QSet<int>(found.begin(), found.end()));
        // No match, or several matches, give a violation naming the row's line and the count
        // found.
        if (found.size() == 1) {
            rowRecords[row] = found.first();
        } else {
            unfound.append(QStringLiteral("Line %1, name: the file says %2, the register holds %3 animals so named")
                               .arg(sheet.m_Animals.at(row).m_Line)
                               .arg(SheetQuoted(name))
                               .arg(found.size()));
        }
    }
    // Without one line of headings to name the fields, their values tell which column each keeps.
    if (sheet.m_HeadingLine == 0 || sheet.m_UpperHeading.m_Line > 0)
        file.FindFieldsByValues(reading, rowRecords);
    file.CheckLines();
    file.CheckColumns(reading);
    file.CheckWords(reading);
    // unfound is appended only after the file's checks, so anything those checks add comes before
    // the name findings.
    violations += unfound;

    CSheetRowCheck check(sheet, reg, messages, reading, rowRecords, violations);
    for (int row = 0; row < rows; ++row) {
        if (rowRecords.at(row) > 0)
            check.Check(row);
    }
    for (auto it = check.m_OutsideRecords.cbegin(); it != check.m_OutsideRecords.cend(); ++it) {
        if (it.value().size() > 1) {
            QStringList lines;
            for (const int line : check.m_OutsideLines.value(it.key()))
                lines.append(QString::number(line));
            violations.append(QStringLiteral("Lines %1: the outside parent %2 is %3 animals in the register, not one")
                                  .arg(lines.join(QStringLiteral(", ")), SheetQuoted(it.key()))
                                  .arg(it.value().size()));
        }
        accounted.unite(it.value());
    }
    file.CheckOutsideParents(check, reading);
    // Records that were neither matched to a row nor found as an outside parent are reported by
    // name, in GetRecordIds order.
    for (const int id : ids) {
        if (!accounted.contains(id))
            violations.append(QStringLiteral("The register holds %1, which is neither a row nor an outside parent")
                                  .arg(SheetQuoted(reg.GetBioRecord(id)->m_Name)));
    }
    // Only with TestSheetMadeUp are the violations filtered by the stated decisions; otherwise all
    // of them are returned.
    return sheet.m_Shapes & TestSheetMadeUp ? SheetUnexplained(sheet, violations, messages) : violations;
}
