/*
 * Checks the spreadsheet generator that the import's property test feeds on, and the check that
 * judges an import. initTestCase generates the files of the first kSeeds seeds once, of all shapes
 * and of made-up words, and most tests read those lists, so it must run first. SplitDifference
 * re-reads each file's bytes with the program's delimited-text reader against the generator's
 * account of its lines. ImportByHand builds the register and messages a right import would give,
 * which OrvCheckImportedSpreadsheet must accept. MakeFileFault and MakeFault then damage that
 * register one way at a time, and the check must name each damage in its violations.
 */
#include "bioreg.h"
#include "bioregrecord.h"
#include "bioimportcols.h"
#include "bioimportheadings.h"
#include "biomissingvaluewords.h"
#include "bionoparentwords.h"
#include "biosexwords.h"
#include "bioterminology.h"
#include "cmncsvformat.h"
#include "cmncsvrecordreader.h"
#include "cmndate.h"
#include "cmnnumbertext.h"
#include "cmnregfieldssettings.h"
#include "cmnreguserfieldset.h"
#include "cmnregvaluekind.h"
#include "cmntextencoding.h"
#include "cmntextreader.h"
#include "sheetrowcheck.h"
#include "sheetvocabulary.h"
#include "testspreadsheet.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <memory>

namespace {

// Seeds generated per list in initTestCase, so 300 files of all shapes and 300 of made-up words;
// eachShapeComesAlone takes a third of this, 100 seeds per shape.
constexpr quint32 kSeeds = 300;
// Files a fault must be made in, and the seeds that may take.
constexpr int kFaultsMade = 20;
// Beyond the first kSeeds, faultyImportIsNamed generates further files one by one up to this seed,
// only while fewer than kFaultsMade files have taken the fault.
constexpr quint32 kRareSeeds = 3000;

// The lines of the bytes as an editor counts them: CR LF, LF and CR each end one,
// and a final line end begins none.
int EditorLines(const QByteArray &bytes)
{
    // Counts line ends one at a time. For "a\r\nb\rc\n" the LF at index 2 counts, the CR at index
    // 1 does not (an LF follows it), the CR at index 4 does and the last LF does: 3 ends.
    int ends = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // A CR counts only when it is the last byte or no LF follows it, so CR LF is counted once,
        // at its LF.
        if (bytes.at(i) == '\n' || (bytes.at(i) == '\r' && (i + 1 == bytes.size() || bytes.at(i + 1) != '\n')))
            ++ends;
    }
    // A last line without an end adds one line: "a\nb" has 1 end and 2 lines, "a\nb\n" has 2 of
    // each. Empty bytes have no lines at all.
    const bool ended = bytes.endsWith('\n') || bytes.endsWith('\r');
    return ends + (bytes.isEmpty() || ended ? 0 : 1);
}

// What the program's delimited-text reader makes of the bytes, against what the
// generator says it wrote: empty when every record, cell and line agrees. Titles,
// the blank line and the total may be padded with empty cells as wide as the rows.
QString SplitDifference(const CTestSpreadsheet &sheet)
{
    // A copy, so that marks can be removed before reading without changing the sheet the other
    // tests read.
    QByteArray bytes = sheet.m_Bytes;
    // With a mark on each line, the file must begin with one and hold exactly one per line that is
    // not a continuation of a quoted cell.
    if (sheet.m_LineMarks) {
        // A mark begins every line but those inside a quoted cell, and nothing else holds one.
        const qsizetype marks = bytes.count("\xEF\xBB\xBF");
        // Lines inside cells are the second and later lines of a cell holding line breaks: a
        // 10-line file with one cell over two lines must hold 9 marks.
        const int lines = sheet.m_LineCount - sheet.LinesInsideCells();
        if (!bytes.startsWith("\xEF\xBB\xBF") || marks != lines)
            return QStringLiteral("%1 byte-order marks for %2 lines that are no lines of a cell")
                .arg(marks)
                .arg(lines);
        // The marks go before the line count and the reader, so both see the file as it would be
        // without them.
        bytes.replace("\xEF\xBB\xBF", "");
    }
    // The editor's count of lines must match the generator's own count before the records are
    // compared.
    if (const int lines = EditorLines(bytes); lines != sheet.m_LineCount)
        return QStringLiteral("the file has %1 lines, the generator counts %2").arg(lines).arg(sheet.m_LineCount);
    // Every line is exactly one part of the ledger: an animal, a line inside a cell, a title, the
    // heading, the upper heading, a blank line, the total or a line that is no row. One title, one
    // blank line, a heading, 20 animals and a total must make a file of 24 lines.
    const int parts = int(sheet.m_Animals.size()) + sheet.LinesInsideCells() + int(sheet.m_Titles.size())
                      + (sheet.m_HeadingLine > 0 ? 1 : 0) + (sheet.m_UpperHeading.m_Line > 0 ? 1 : 0)
                      + int(sheet.m_BlankLines.size()) + (sheet.m_Total.m_Line > 0 ? 1 : 0)
                      + int(sheet.m_NotRows.size());
    if (parts != sheet.m_LineCount)
        return QStringLiteral("the ledger's parts add up to %1 lines of %2").arg(parts).arg(sheet.m_LineCount);

    // The reader reads the bytes left after marks were removed from an in-memory buffer.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    CCmnTextReader text;
    // Lines as an editor counts them: CR LF, LF and CR alike, also inside a cell.
    const bool mark = sheet.m_ByteOrderMark && !sheet.m_LineMarks;
    // The encoding's byte-order mark flag is set only for a single mark at the start; with a mark
    // on every line they were all removed above, and none is left to skip.
    const QString error = text.Open(CCmnTextEncoding(sheet.m_Codec, QStringLiteral("LOCALE"), mark), &buffer);
    if (!error.isEmpty())
        return error;
    // The format splits exactly as written: the sheet's separator, no escape character, no comment
    // character and no trimming, so cells compare with the generator's to the character.
    CCmnCsvFormat format;
    format.SetCommaSeparated(true);
    format.SetEscapeFlag(false);
    format.SetSeparator(sheet.m_Separator);
    format.SetCommentChar(QChar());
    format.SetTrimFlag(false);
    // A file that encloses nothing is split at every separator, its quotes kept.
    const bool plain = sheet.m_Writer == u"plain";
    // A plain writer encloses nothing, so no quote character is set and quotes stay inside the
    // cells.
    if (plain)
        format.SetQuoteChar(QChar());
    CCmnCsvRecordReader records(format, &text);

    // Each expected record as the line it begins on and its cells, gathered from every part of the
    // ledger and sorted by line below.
    QList<QPair<int, QStringList>> expected;
    // A line the generator wrote as one text, without cells, is expected as a single cell holding
    // that text.
    const auto lineCells = [](const CTestSpreadsheetLine &line) {
        return line.m_Cells.isEmpty() ? QStringList{line.m_Text} : line.m_Cells;
    };
    for (const CTestSpreadsheetLine &title : sheet.m_Titles)
        expected.append({title.m_Line, lineCells(title)});
    // A blank line reads as one empty cell.
    for (const int blank : sheet.m_BlankLines)
        expected.append({blank, {QString()}});
    if (sheet.m_UpperHeading.m_Line > 0)
        expected.append({sheet.m_UpperHeading.m_Line, sheet.m_UpperHeading.m_Cells});
    // Where the heading line writes no cell over the row-number column, its first heading is not
    // expected on the line.
    if (sheet.m_HeadingLine > 0)
        expected.append(
            {sheet.m_HeadingLine, sheet.m_HeadingSkipsRowNumbers ? sheet.m_Headings.mid(1) : sheet.m_Headings});
    for (const CTestSpreadsheetAnimal &animal : sheet.m_Animals) {
        QStringList cells = animal.m_Cells;
        // A stray quote stays in the cell as written, so the written text replaces the generator's
        // value in the expected cells.
        for (const CTestSpreadsheetStrayQuote &stray : sheet.m_StrayQuotes) {
            if (stray.m_Line == animal.m_Line)
                cells[stray.m_Column] = stray.m_Written;
        }
        // Below the heading again in another order, a row is written in it.
        QList<int> order;
        // The order of a repeated heading above the row applies; where several lie above it, the
        // last of them in m_NotRows wins, since each match overwrites order.
        for (const CTestSpreadsheetLine &notRow : sheet.m_NotRows) {
            if (notRow.m_Kind == CTestSpreadsheetLine::RepeatedHeading && notRow.m_Line < animal.m_Line)
                order = notRow.m_Order;
        }
        // Cell c takes the value at order[c] of the copy: with order {2, 0, 1}, cells {A, B, C}
        // are expected as {C, A, B}. An empty order leaves the row as generated.
        const QStringList read = cells;
        for (qsizetype c = 0; c < order.size() && c < cells.size(); ++c)
            cells[c] = read.at(order.at(c));
        expected.append({animal.m_Line, cells});
    }
    for (const CTestSpreadsheetLine &notRow : sheet.m_NotRows)
        expected.append({notRow.m_Line, lineCells(notRow)});
    if (sheet.m_Total.m_Line > 0)
        expected.append({sheet.m_Total.m_Line, {sheet.m_Total.m_Text}});
    // Sorted by line, with ties kept in their order, so the expected records line up one for one
    // with the reader's.
    std::stable_sort(expected.begin(), expected.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &[line, cells] : expected) {
        if (records.AtEnd())
            return QStringLiteral("the records end before line %1").arg(line);
        // Taken before Next(), so it is the line where the record about to be read begins, the
        // number the expected line is compared with.
        const int read = int(records.LineIndex()) + 1;
        QStringList fields = records.Next();
        // A line of one cell padded as wide as the rows.
        if (cells.size() == 1 && fields.size() == sheet.m_Headings.size()
            && std::all_of(fields.begin() + 1, fields.end(), [](const QString &field) { return field.isEmpty(); }))
            fields = fields.mid(0, 1);
        // Both the line and every cell must agree; the first record that differs is the one
        // reported, with both readings joined by "|".
        if (read != line || fields != cells)
            return QStringLiteral("line %1 reads [%2] at line %3, written [%4]")
                .arg(line)
                .arg(fields.join(u'|'))
                .arg(read)
                .arg(cells.join(u'|'));
    }
    // A record left after the last expected line means the reader split the file into more records
    // than the generator wrote.
    if (!records.AtEnd())
        return QStringLiteral("a record follows the last row: [%1]").arg(records.Next().join(u'|'));
    return QString();
}

// The register an import that does all right makes of a spreadsheet, with the
// messages it gives for what it cannot store as written.
struct CHandImport
{
    // The register starts from default field settings; MakeHandFields adds the text fields the
    // file's columns need.
    std::unique_ptr<CBioReg> m_Reg = std::make_unique<CBioReg>(CCmnRegFieldsSettings());
    QStringList m_Messages;
    // Indexed by the row's place in sheet.m_Animals, so parents given by row and faults given by
    // row find their record.
    QList<int> m_Rows;             // record id by row
    // One placeholder record per distinct outside value, made the first time a row names it.
    QHash<QString, int> m_Outside; // record id by outside value
    // Column index to the user field id that holds its values; columns that have no field are
    // absent.
    QHash<int, int> m_Fields;      // by column, the field that keeps its values
};

// A text field named as each column's heading that keeps its values: the extra
// columns, those left empty under a heading, the IDs beside the names, and a sex
// column whose words are not proven.
QHash<int, int> MakeHandFields(const CTestSpreadsheet &sheet, bool sexes, CBioReg &reg)
{
    // Builds the fields a right import makes for the columns it keeps as text, in column order,
    // and stores them in the register's settings.
    QHash<int, int> fields;
    CCmnRegFieldsSettings settings = reg.GetFieldsSettings();
    CCmnRegUserFieldSet set = settings.GetUserFields();
    // New field ids start above the largest id in use, so none collides with an existing field.
    int next = settings.GetMaxUserFieldId() + 1;
    for (int c = 0; c < sheet.m_Columns.size(); ++c) {
        const ETestSpreadsheetColumn column = sheet.m_Columns.at(c);
        const QString &heading = sheet.m_Headings.at(c);
        // A column is kept as text when it holds extra values, is empty under a heading, holds IDs
        // beside a name column (the names then name the records), or holds sex words that are not
        // read as sexes.
        const bool kept = column == ETestSpreadsheetColumn::Extra
                          || (column == ETestSpreadsheetColumn::Empty && !heading.isEmpty())
                          || (column == ETestSpreadsheetColumn::Id && sheet.m_HasNameColumn)
                          || (column == ETestSpreadsheetColumn::Sex && !sexes);
        if (!kept)
            continue;
        // A column of a file without a heading line is named by its place.
        const QString name = heading.isEmpty() ? QStringLiteral("Column %1").arg(c + 1) : heading;
        set.AddField(name, CCmnRegUserField(next, CCmnRegFieldDef()));
        fields.insert(c, next++);
    }
    settings.SetUserFields(set);
    // The whole field set is written back once, after every kept column has been added.
    reg.SetFieldsSettings(settings, false);
    return fields;
}

// What a right import says of the file as a whole.
QStringList HandFileMessages(const CTestSpreadsheet &sheet, bool sexes)
{
    // Builds the messages a right import gives for the file as a whole, in the wording
    // OrvCheckImportedSpreadsheet accepts, as rightImportPasses tests.
    QStringList messages;
    const QList<int> sexColumns = sheet.ColumnsOf(ETestSpreadsheetColumn::Sex);
    const QString sexHeading = sexColumns.isEmpty() ? QString() : sheet.m_Headings.at(sexColumns.first());
    // Every non-empty sex cell is counted by its word; geldings counts only the words found in
    // kSheetGeldingWords.
    QMap<QString, int> words;
    QMap<QString, int> geldings;
    for (const CTestSpreadsheetAnimal &animal : sheet.m_Animals) {
        if (!animal.m_SexCell.isEmpty())
            ++words[animal.m_SexCell];
        if (std::any_of(std::begin(kSheetGeldingWords), std::end(kSheetGeldingWords),
                        [&animal](const char16_t *word) { return animal.m_SexCell == QStringView(word); }))
            ++geldings[animal.m_SexCell];
        for (int c = 0; c < animal.m_Cells.size(); ++c) {
            const QString &cell = animal.m_Cells.at(c);
            // One message per cell holding a control character, naming the line and the column's
            // heading.
            if (std::any_of(cell.begin(), cell.end(), SheetIsControlChar))
                messages.append(QStringLiteral("Line %1 holds control characters in the \"%2\" column: they were "
                                               "left out.")
                                    .arg(QString::number(animal.m_Line), sheet.m_Headings.at(c)));
        }
    }
    // Under an unknown heading whose words are read, the message spells out the words: "a/b" in
    // m_SexWords gives "a for males, b for females".
    if (!sheet.m_SexHeadingKnown && sexes) {
        messages.append(QStringLiteral("The \"%1\" column was read as the sex: %2.")
                            .arg(sexHeading, sheet.m_SexWords.split(u'/').join(QStringLiteral(" for males, "))
                                                 + QStringLiteral(" for females")));
    } else if (!sheet.m_SexHeadingKnown) {
        QStringList counted;
        for (auto it = words.cbegin(); it != words.cend(); ++it)
            counted.append(QStringLiteral("%1 %2").arg(it.key()).arg(it.value()));
        // The count takes the singular form for one word and the plural otherwise.
        const QString count = CmnCountText(qint32(words.size()), QStringLiteral("word"), QStringLiteral("words"));
        messages.append(QStringLiteral("The \"%1\" column holds %2 (%3), kept as a text field; sexes unknown: %4.")
                            .arg(sexHeading, count, counted.join(QStringLiteral(", ")))
                            .arg(SheetRoleSexes(sheet).count(0)));
    }
    // Geldings are named only where the sexes are read, one message per word, "1 animal has" for a
    // single animal.
    for (auto it = geldings.cbegin(); sexes && it != geldings.cend(); ++it)
        messages.append(QStringLiteral("%1 the sex \"%2\", a gelding: read as male.")
                            .arg(it.value() == 1 ? QStringLiteral("1 animal has")
                                                 : QStringLiteral("%1 animals have").arg(it.value()),
                                 it.key()));
    if (const QList<int> births = sheet.ColumnsOf(ETestSpreadsheetColumn::Birth); !births.isEmpty()) {
        // Counts birth cells with a time that is not midnight: a cell ending with "00:00:00" is
        // not counted, and no message follows when none is left.
        const auto timesOfDay = std::count_if(sheet.m_Animals.begin(), sheet.m_Animals.end(), [](const auto &animal) {
            return animal.m_BirthCell.contains(u':') && !animal.m_BirthCell.endsWith(QStringLiteral("00:00:00"));
        });
        if (timesOfDay > 0)
            messages.append(QStringLiteral("The \"%1\" column writes dates with a time, %2 of them other than "
                                           "midnight: read as dates, the times left out.")
                                .arg(sheet.m_Headings.at(births.first()))
                                .arg(timesOfDay));
    }
    // One message for all lines' byte-order marks, not one per line.
    if (sheet.m_LineMarks)
        messages.append(QStringLiteral("Every line begins with a byte-order mark (U+FEFF): it was left out."));
    // Each title is named with its own line and the heading's line.
    for (const CTestSpreadsheetLine &title : sheet.m_Titles)
        messages.append(QStringLiteral("Line %1, \"%2\", stands before the headings on line %3: it was left out as "
                                       "a title.")
                            .arg(QString::number(title.m_Line), title.m_Text, QString::number(sheet.m_HeadingLine)));
    // The total is named with its text and the number of the file's columns.
    if (sheet.m_Total.m_Line > 0)
        messages.append(QStringLiteral("Line %1 holds one value, \"%2\", where the file's rows hold %3: it was not "
                                       "read as an animal.")
                            .arg(QString::number(sheet.m_Total.m_Line), sheet.m_Total.m_Text,
                                 QString::number(sheet.m_Columns.size())));
    // Each line that is no row gets the message of its kind; a repeated row names the line of the
    // animal at its m_Row.
    for (const CTestSpreadsheetLine &notRow : sheet.m_NotRows) {
        if (notRow.m_Kind == CTestSpreadsheetLine::RepeatedHeading)
            messages.append(QStringLiteral("Line %1 repeats the headings of line %2: it was not read as an animal.")
                                .arg(notRow.m_Line)
                                .arg(sheet.m_HeadingLine));
        else if (notRow.m_Kind == CTestSpreadsheetLine::RepeatedRow)
            messages.append(QStringLiteral("Line %1 repeats line %2: it was left out.")
                                .arg(notRow.m_Line)
                                .arg(sheet.m_Animals.at(notRow.m_Row).m_Line));
        else
            messages.append(QStringLiteral("Line %1, \"%2\", has not the shape of a row: it was not read as an "
                                           "animal.")
                                .arg(QString::number(notRow.m_Line), notRow.m_Text));
    }
    // A stray quote inside a cell gives no message; unclosed and leading quotes do.
    for (const CTestSpreadsheetStrayQuote &stray : sheet.m_StrayQuotes) {
        if (stray.m_Kind != CTestSpreadsheetStrayQuote::Inside)
            messages.append(QStringLiteral("Line %1 holds a quote that encloses nothing: read as written.")
                                .arg(stray.m_Line));
    }
    for (const int column : sheet.m_MissingColumns)
        messages.append(QStringLiteral("The \"%1\" column writes NA for no value: read as empty.")
                            .arg(sheet.m_Headings.at(column)));
    if (sheet.m_SexesFromRoles)
        messages.append(QStringLiteral("No column holds the sex: an animal only a sire is male, only a dam female."));
    // Columns without a heading are named by their place, counted from 1: the third column is "Col
    // 3".
    for (int c = 0; c < sheet.m_Columns.size(); ++c) {
        if (sheet.m_Columns.at(c) == ETestSpreadsheetColumn::Empty && sheet.m_Headings.at(c).isEmpty())
            messages.append(
                QStringLiteral("Not imported: the \"Col %1\" column, which has neither heading nor value.").arg(c + 1));
        // Row names of a filtered table get their own message, since they are no run of numbers.
        if (sheet.m_Columns.at(c) == ETestSpreadsheetColumn::RowNumber && sheet.m_FilteredRowNames) {
            messages.append(QStringLiteral("The \"Col %1\" column holds a label in front of every row, as R writes "
                                           "row names: it was left out.")
                                .arg(c + 1));
        } else if (sheet.m_Columns.at(c) == ETestSpreadsheetColumn::RowNumber) {
            // Assumes at least one animal. A column whose first cell is "0" runs from 0: with 12
            // rows the message says "0 to 11", otherwise "1 to 12".
            const qsizetype rows = sheet.m_Animals.size();
            const bool fromZero = sheet.m_Animals.first().m_Cells.at(c) == u"0";
            const QString &heading = sheet.m_Headings.at(c);
            messages.append(QStringLiteral("The \"%1\" column%2 holds the numbers %3 to %4 in the order of the rows, "
                                           "as R and pandas write row numbers: it was left out.")
                                .arg(heading.isEmpty() ? QStringLiteral("Col %1").arg(c + 1) : heading)
                                .arg(heading.isEmpty() ? QStringLiteral(", without a heading,") : QString())
                                .arg(fromZero ? 0 : 1)
                                .arg(fromZero ? rows - 1 : rows));
        }
        // The count is taken before duplicates go, so the message gives every parent written
        // otherwise and then each distinct value once.
        if (QStringList otherwise = sheet.ParentCellsWrittenOtherwise(c); !otherwise.isEmpty()) {
            const qsizetype count = otherwise.size();
            otherwise.removeDuplicates();
            messages.append(QStringLiteral("The \"%1\" column: %2 parents written otherwise than their keys were "
                                           "linked to the animals the keys name: %3.")
                                .arg(sheet.m_Headings.at(c))
                                .arg(count)
                                .arg(otherwise.join(QStringLiteral(", "))));
        }
    }
    // Sorted so that the messages come in the same order whatever the set's order.
    QStringList both = sheet.OutsideInBothRoles().values();
    both.sort();
    for (const QString &value : std::as_const(both))
        messages.append(QStringLiteral("\"%1\" is written as a sire and as a dam: it is one animal.").arg(value));
    // Where IDs stand beside names, one message counts the animals whose IDs were kept and the
    // distinct outside parents given by ID; with parents given by name none are counted as
    // outside.
    if (sheet.m_HasIdColumn && sheet.m_HasNameColumn) {
        QSet<QString> outside;
        for (const CTestSpreadsheetAnimal &animal : sheet.m_Animals) {
            for (const CTestSpreadsheetParent *parent : {&animal.m_Sire, &animal.m_Dam}) {
                if (parent->m_Kind == CTestSpreadsheetParent::OutsideParent && !sheet.m_ParentsByName)
                    outside.insert(parent->m_Cell);
            }
        }
        const QString heading = sheet.m_Headings.at(sheet.ColumnsOf(ETestSpreadsheetColumn::Id).first());
        messages.append(QStringLiteral("The values of the \"%1\" column were kept in the field \"%1\", for %2 "
                                       "animals of the file and %3 outside it.")
                            .arg(heading)
                            .arg(sheet.m_Animals.size())
                            .arg(outside.size()));
    }
    // The ledger's account of the file's lines closes the file's messages; LedgerMiscounted finds
    // it again by its exact text.
    messages.append(sheet.LedgerText());
    return messages;
}

// Makes the register a right import makes of the sheet, field by field and record by record, with
// its per-row messages followed by the file's.
CHandImport ImportByHand(const CTestSpreadsheet &sheet)
{
    CHandImport made;
    CBioReg &reg = *made.m_Reg;
    // Sexes are read from the sex column when its heading is known or when its words are not
    // unproven; otherwise they come from the parents' roles below.
    const bool sexes = sheet.m_SexHeadingKnown || sheet.SexProof() != ETestSpreadsheetSexProof::Unproven;
    made.m_Fields = MakeHandFields(sheet, sexes, reg);
    const int idColumn = int(sheet.m_Columns.indexOf(ETestSpreadsheetColumn::Id));
    QMap<QString, int> unknownWords;
    for (int row = 0; row < sheet.m_Animals.size(); ++row) {
        const CTestSpreadsheetAnimal &animal = sheet.m_Animals.at(row);
        // Records are added in row order, so m_Rows gives each row's record id.
        const int id = reg.AddNamedRecord(sheet.RecordName(row), false);
        CBioRegRecord *record = reg.GetBioRecord(id);
        // Without read sexes every record starts at 0, unknown, until the roles fill it in after
        // the parents are linked.
        record->m_Sex = sexes ? animal.m_Sex : 0;
        if (animal.m_Birth.isValid()) {
            CCmnDate born;
            // A year of birth alone is stored with day and month 0; BirthYearReadAsDay checks that
            // the check tells it from 1 January.
            if (sheet.m_BirthYears)
                born.SetGregorianYmd(0, 0, animal.m_Birth.year());
            else
                born.SetGregorianYmd(animal.m_Birth.day(), animal.m_Birth.month(), animal.m_Birth.year());
            record->SetValue(CBioRegRecord::kDateOfBirthField, CmnRegValueDate, QVariant::fromValue(born));
        }
        for (auto it = made.m_Fields.cbegin(); it != made.m_Fields.cend(); ++it) {
            // The ID column's field takes the animal's ID, every other field the cell as written.
            const QString value = it.key() == idColumn ? animal.m_Id : animal.m_Cells.at(it.key());
            // NA in a column that writes NA for no value leaves the field empty, as does an empty
            // cell.
            const bool missing =
                value == CTestSpreadsheetAnimal::kMissingWord && sheet.m_MissingColumns.contains(it.key());
            if (!value.isEmpty() && !missing)
                record->SetValue(it.value(), CmnRegValueText, value);
        }
        // Unknown sex words are counted per word, so three animals with one word give one message
        // saying 3 animals.
        if (animal.HasUnknownSexWord() && sexes)
            ++unknownWords[animal.m_SexCell];
        if (animal.HasNoDateValue())
            made.m_Messages.append(QStringLiteral("Line %1: the date of birth '%2' is no date, left empty.")
                                       .arg(animal.m_Line)
                                       .arg(animal.m_BirthCell));
        made.m_Rows.append(id);
    }
    for (auto it = unknownWords.cbegin(); it != unknownWords.cend(); ++it)
        made.m_Messages.append(
            QStringLiteral("%1 animals have the sex '%2', read as unknown.").arg(it.value()).arg(it.key()));
    // Outside parents' placeholders keep their value in the ID field only when IDs stand beside
    // names and parents are given by ID; otherwise keyField is 0 and nothing is stored.
    const int keyField = sheet.m_HasNameColumn && !sheet.m_ParentsByName ? made.m_Fields.value(idColumn) : 0;
    // A row parent is that row's record; an outside parent is one placeholder per distinct cell,
    // made on first use with the sex of that use (1 as sire, 2 as dam) and reused afterwards, so a
    // value in both roles is one record.
    const auto parentId = [&](const CTestSpreadsheetParent &parent, int sex) {
        switch (parent.m_Kind) {
        case CTestSpreadsheetParent::NoParent:
            return 0;
        case CTestSpreadsheetParent::RowParent:
            return made.m_Rows.at(parent.m_Row);
        case CTestSpreadsheetParent::OutsideParent:
            break;
        }
        if (!made.m_Outside.contains(parent.m_Cell)) {
            const int id = reg.AddNamedRecord(parent.m_Cell, false);
            reg.GetBioRecord(id)->m_Sex = sex;
            if (keyField)
                reg.GetBioRecord(id)->SetValue(keyField, CmnRegValueText, parent.m_Cell);
            made.m_Outside.insert(parent.m_Cell, id);
        }
        return made.m_Outside.value(parent.m_Cell);
    };
    // Parents are linked in a second pass, once every row has its record, since a parent's row may
    // come after its child's.
    for (int row = 0; row < sheet.m_Animals.size(); ++row) {
        CBioRegRecord *record = reg.GetBioRecord(made.m_Rows.at(row));
        record->m_Sire = parentId(sheet.m_Animals.at(row).m_Sire, 1);
        record->m_Dam = parentId(sheet.m_Animals.at(row).m_Dam, 2);
    }
    // Without a column read as the sex, the parents' roles give it.
    const QList<int> roleSexes = SheetRoleSexes(sheet);
    // Only where the sex column was not read do the roles' sexes replace every row's sex, 0 where
    // the roles tell nothing.
    for (int row = 0; !sexes && row < sheet.m_Animals.size(); ++row)
        reg.GetBioRecord(made.m_Rows.at(row))->m_Sex = roleSexes.at(row);
    // The file's messages come after the per-row messages on dates and unknown sex words.
    made.m_Messages += HandFileMessages(sheet, sexes);
    return made;
}

// The faults an import could make, each done to a register made by hand.
enum EImportFault {
    SireChanged,
    DamDropped,
    SexChanged,
    DateChanged,
    NameChanged,
    PlaceholderShared,
    PlaceholderOfTheOtherSex,
    OutsideParentDropped,
    NoParentWordMadeAnAnimal,
    ParentRowDoubled,
    UnknownSexWordUnnamed,
    NoDateValueUnnamed,
    StrayAnimal,
    NoteCutAtItsLineBreak,
    ExtraValueDropped,
    NamelessRowLosesItsZeros,
    KeptIdLosesItsZeros,
    OutsideIdNotKept,
    KeySummaryMissing,
    LedgerMiscounted,
    TitleUnnamed,
    TotalReadAsAnimal,
    EmptyColumnMadeAField,
    EmptyColumnUnnamed,
    UnprovenSexWordsRead,
    SexWordsSummaryMiscounted,
    GeldingReadAsUnknown,
    GeldingUnnamed,
    TimeOfDayUnnamed,
    ControlCharactersKept,
    ControlCharactersUnnamed,
    LineMarksUnnamed,
    BothRolesDoubled,
    BothRolesUnnamed,
    NotRowUnnamed,
    RowNumbersUnnamed,
    MissingWordPerLine,
    MissingNumberKept,
    StrayLineUnnamed,
    ZerosLostAsNumber,
    SexesFromRolesUnnamed,
    ColourSexMisread,
    LedgerUnbalanced,
    ParentsRelinkedUnsaid,
    ParentWrittenOtherwiseInvented,
    IndexMadeAField,
    IndexUnnamed,
    RepeatedHeadingUnnamed,
    BirthYearReadAsDay,
};

// The name of a record no row of any file gives, added by StrayAnimal and looked for in quotes in
// the violations.
const QString kStrayName = QStringLiteral("Stray from another file");

// The rows in an order of the seed's own, so that a fault lands on rows of every kind.
QList<int> ShuffledRows(const CTestSpreadsheet &sheet)
{
    // Rows in an order fixed by the seed: the same sheet always gives the same order, and the
    // fault makers change the first row in it that the fault applies to.
    QList<int> rows;
    for (int row = 0; row < sheet.m_Animals.size(); ++row)
        rows.append(row);
    QRandomGenerator random(sheet.m_Seed);
    // A shuffle from the last place down: each place i swaps with a place drawn from 0 to i, so
    // every order is possible.
    for (qsizetype i = rows.size() - 1; i > 0; --i)
        std::swap(rows[i], rows[random.bounded(int(i + 1))]);
    return rows;
}

// Drops the messages that hold the text; whether there were any.
bool Unsay(CHandImport &made, const QString &text)
{
    // removeIf returns how many messages went; false means the text was in no message and the
    // fault had nothing to drop.
    return made.m_Messages.removeIf([&text](const QString &message) { return message.contains(text); }) > 0;
}

// Does to the register or its messages what a fault of the whole file does: what
// the violations must then hold, empty when the spreadsheet has nothing to do it to.
QString MakeFileFault(EImportFault fault, const CTestSpreadsheet &sheet, CHandImport &made)
{
    // Returns the text the violations must hold after the change, or empty where the sheet gives
    // the fault nothing to change; faults of single rows reach the default and return empty, so
    // MakeFault goes on to the rows.
    CBioReg &reg = *made.m_Reg;
    switch (fault) {
    case KeySummaryMissing:
        // The key summary is dropped wherever a right import gave one.
        return Unsay(made, QStringLiteral("The values of the")) ? QStringLiteral("No message says where") : QString();
    case LedgerMiscounted: {
        // The ledger text HandFileMessages appended is found by its exact text, and its count of
        // one heading becomes two.
        const qsizetype at = made.m_Messages.indexOf(sheet.LedgerText());
        made.m_Messages[at].replace(QStringLiteral(" 1 heading"), QStringLiteral(" 2 headings"));
        return QStringLiteral("The summary says");
    }
    case TitleUnnamed:
        return !sheet.m_Titles.isEmpty() && Unsay(made, QStringLiteral("as a title"))
                   ? QStringLiteral("Line %1, title").arg(sheet.m_Titles.first().m_Line)
                   : QString();
    case TotalReadAsAnimal:
        if (sheet.m_Total.m_Line == 0)
            return QString();
        // The total's message is dropped and a record made of its text, as an import that reads it
        // as an animal would.
        Unsay(made, QStringLiteral("holds one value"));
        reg.AddNamedRecord(sheet.m_Total.m_Text, false);
        return QStringLiteral("Line %1, total").arg(sheet.m_Total.m_Line);
    case EmptyColumnMadeAField: {
        if (!sheet.m_Columns.contains(ETestSpreadsheetColumn::Empty))
            return QString();
        CCmnRegFieldsSettings settings = reg.GetFieldsSettings();
        CCmnRegUserFieldSet set = settings.GetUserFields();
        // A field named "User1" with the next free id, as an empty column made a field would be;
        // applies wherever the sheet has an empty column.
        set.AddField(QStringLiteral("User1"), CCmnRegUserField(settings.GetMaxUserFieldId() + 1, CCmnRegFieldDef()));
        settings.SetUserFields(set);
        reg.SetFieldsSettings(settings, false);
        return QStringLiteral("the field \"User1\"");
    }
    case EmptyColumnUnnamed:
        // The first empty column without a heading whose message a right import gave; its message
        // is dropped and the column's place, counted from 1, is what the check must name.
        for (int c = 0; c < sheet.m_Columns.size(); ++c) {
            const QString named = QStringLiteral("Not imported: the \"Col %1\" column,").arg(c + 1);
            if (Unsay(made, named))
                return QStringLiteral("Column %1 has neither").arg(c + 1);
        }
        return QString();
    case SexWordsSummaryMiscounted:
        for (QString &message : made.m_Messages) {
            if (message.contains(QStringLiteral("kept as a text field"))) {
                // A digit 1 goes before the count of unknown sexes, so 4 becomes 14 and the
                // summary no longer agrees with the register.
                message.replace(QStringLiteral("sexes unknown: "), QStringLiteral("sexes unknown: 1"));
                return QStringLiteral("The summary says the");
            }
        }
        return QString();
    case GeldingUnnamed:
        return Unsay(made, QStringLiteral("a gelding: read as male")) ? QStringLiteral("a gelding, and no message")
                                                                       : QString();
    case TimeOfDayUnnamed:
        return Unsay(made, QStringLiteral("other than midnight")) ? QStringLiteral("dates with a time of day")
                                                                   : QString();
    case LineMarksUnnamed:
        return Unsay(made, QStringLiteral("byte-order mark")) ? QStringLiteral("byte-order mark") : QString();
    case BothRolesUnnamed:
        return Unsay(made, QStringLiteral("as a sire and as a dam")) ? QStringLiteral("and no message names it")
                                                                       : QString();
    case NotRowUnnamed: {
        // The first line that is no row and no repeated heading; Unsay drops every message of that
        // shape, and the returned text names that line's kind.
        const auto notRow = std::find_if(sheet.m_NotRows.begin(), sheet.m_NotRows.end(), [](const auto &line) {
            return line.m_Kind != CTestSpreadsheetLine::RepeatedHeading;
        });
        return notRow != sheet.m_NotRows.end() && Unsay(made, QStringLiteral("has not the shape of a row"))
                   ? QStringLiteral("Line %1, %2").arg(notRow->m_Line)
                         .arg(notRow->m_Kind == CTestSpreadsheetLine::OneValue   ? "one value"
                              : notRow->m_Kind == CTestSpreadsheetLine::Subtotal ? "subtotal"
                                                                                 : "sub-heading")
                   : QString();
    }
    case LedgerUnbalanced:
        // A right import's ledger adds up, so this appended claim that it does not is itself the
        // fault the check must name.
        made.m_Messages.append(QStringLiteral("The account of the file's lines does not add up (3 of 4 lines): the "
                                              "import may have left lines out. Please report this fault with the "
                                              "file."));
        return QStringLiteral("the import's account is short");
    case RowNumbersUnnamed:
        // The two row-number wordings are tried in turn; the second is dropped only when the first
        // was not found.
        return Unsay(made, QStringLiteral("as R and pandas write row numbers"))
                       || Unsay(made, QStringLiteral("as R writes row names"))
                   ? QStringLiteral("holds the rows' numbers")
                   : QString();
    case MissingWordPerLine:
        // Adds a message for the first NA cell found, in a column whose field is not the
        // register's own text field, where a right import names NA once per column.
        for (const int column : sheet.m_MissingColumns) {
            // A new document's own field of text keeps NA as written, unnamed.
            if (SheetIsOwnTextField(*made.m_Reg, made.m_Fields.value(column)))
                continue;
            for (const CTestSpreadsheetAnimal &animal : sheet.m_Animals) {
                if (animal.m_Cells.at(column) != CTestSpreadsheetAnimal::kMissingWord)
                    continue;
                made.m_Messages.append(QStringLiteral("Line %1: the \"%2\" cell NA is no value.")
                                           .arg(QString::number(animal.m_Line), sheet.m_Headings.at(column)));
                return QStringLiteral("holds NA for no value, and 2 messages");
            }
        }
        return QString();
    case StrayLineUnnamed:
        return Unsay(made, QStringLiteral("encloses nothing")) ? QStringLiteral("with a stray quote, and no message")
                                                               : QString();
    case SexesFromRolesUnnamed:
        return Unsay(made, QStringLiteral("No column holds the sex")) ? QStringLiteral("no message says how the sexes")
                                                                       : QString();
    case ParentsRelinkedUnsaid:
        return Unsay(made, QStringLiteral("written otherwise than their keys"))
                   ? QStringLiteral("parents otherwise than their keys, and 0 messages")
                   : QString();
    case IndexMadeAField:
    // Both index faults need a row-number column under a heading; a column without one leaves them
    // nothing to change.
    case IndexUnnamed: {
        const QList<int> index = sheet.ColumnsOf(ETestSpreadsheetColumn::RowNumber);
        const QString heading = index.isEmpty() ? QString() : sheet.m_Headings.at(index.first());
        if (heading.isEmpty())
            return QString();
        // IndexUnnamed only drops the message; IndexMadeAField instead adds a field named as the
        // index's heading with the next free id.
        if (fault == IndexUnnamed)
            return Unsay(made, QStringLiteral("as R and pandas write row numbers"))
                       ? QStringLiteral("holds the rows' numbers, and no message names it")
                       : QString();
        CCmnRegFieldsSettings settings = reg.GetFieldsSettings();
        CCmnRegUserFieldSet set = settings.GetUserFields();
        set.AddField(heading, CCmnRegUserField(settings.GetMaxUserFieldId() + 1, CCmnRegFieldDef()));
        settings.SetUserFields(set);
        reg.SetFieldsSettings(settings, false);
        return QStringLiteral("the field \"%1\"").arg(heading);
    }
    case RepeatedHeadingUnnamed:
        return Unsay(made, QStringLiteral("repeats the headings")) ? QStringLiteral("the headings again: the file says")
                                                                    : QString();
    default:
        break;
    }
    return QString();
}

// Does the fault to the register: what the violations must then hold, empty when
// the spreadsheet has nothing to do it to.
QString MakeFault(EImportFault fault, const CTestSpreadsheet &sheet, CHandImport &made)
{
    // A fault of the whole file is made first; only when it returns empty are single rows tried.
    if (const QString named = MakeFileFault(fault, sheet, made); !named.isEmpty())
        return named;
    CBioReg &reg = *made.m_Reg;
    const auto record = [&](int row) { return reg.GetBioRecord(made.m_Rows.at(row)); };
    const auto &animals = sheet.m_Animals;
    // Each case below leaves the switch when its row does not fit, so the loop moves on to the
    // next row; the first row that fits is changed and the function returns.
    const QList<int> rows = ShuffledRows(sheet);
    const auto line = [&animals](int row) { return QStringLiteral("Line %1,").arg(animals.at(row).m_Line); };
    // The rows naming the value as an outside sire or dam; a row naming it in both roles appears
    // twice.
    const auto outsideChildren = [&](const QString &value) {
        QList<int> children;
        for (int row = 0; row < animals.size(); ++row) {
            for (const CTestSpreadsheetParent *parent : {&animals.at(row).m_Sire, &animals.at(row).m_Dam}) {
                if (parent->m_Kind == CTestSpreadsheetParent::OutsideParent && parent->m_Cell == value)
                    children.append(row);
            }
        }
        return children;
    };
    const int idColumn = int(sheet.m_Columns.indexOf(ETestSpreadsheetColumn::Id));
    const QSet<QString> both = sheet.OutsideInBothRoles();
    for (const int row : rows) {
        const CTestSpreadsheetAnimal &animal = animals.at(row);
        CBioRegRecord *own = record(row);
        switch (fault) {
        case SireChanged:
            // The sire becomes the record of another row that is not already its sire, so the link
            // changes even where a sire was present.
            for (const int other : rows) {
                if (other != row && made.m_Rows.at(other) != own->m_Sire) {
                    own->m_Sire = made.m_Rows.at(other);
                    return line(row);
                }
            }
            break;
        case DamDropped:
            if (own->m_Dam > 0) {
                own->m_Dam = 0;
                return line(row);
            }
            break;
        case SexChanged:
            if (own->m_Sex != 0) {
                // 3 minus the sex turns 1 into 2 and 2 into 1; rows of unknown sex are skipped.
                own->m_Sex = 3 - own->m_Sex;
                return line(row);
            }
            break;
        case DateChanged: {
            if (!sheet.m_Columns.contains(ETestSpreadsheetColumn::Birth) || animal.HasNoDateValue())
                break;
            CCmnDate changed;
            // The birth moves one day later; a row without a birth under a birth column gets 3 Feb
            // 2001, a date where the file has none.
            const QDate day = animal.m_Birth.isValid() ? animal.m_Birth.addDays(1) : QDate(2001, 2, 3);
            changed.SetGregorianYmd(day.day(), day.month(), day.year());
            own->SetValue(CBioRegRecord::kDateOfBirthField, CmnRegValueDate, QVariant::fromValue(changed));
            return line(row);
        }
        case NameChanged:
            own->m_Name += QStringLiteral(" II");
            return line(row);
        case PlaceholderShared:
            for (auto it = made.m_Outside.cbegin(); it != made.m_Outside.cend(); ++it) {
                // Skips the entry of the row's own outside sire and rows whose sire is not from
                // outside; any other placeholder is the one kept.
                if (it.key() == animal.m_Sire.m_Cell || animal.m_Sire.m_Kind != CTestSpreadsheetParent::OutsideParent)
                    continue;
                // The children of one value get the other's placeholder; theirs goes.
                const int kept = it.value();
                const int gone = made.m_Outside.value(animal.m_Sire.m_Cell);
                for (const int child : outsideChildren(animal.m_Sire.m_Cell)) {
                    CBioRegRecord *childRecord = record(child);
                    if (childRecord->m_Sire == gone)
                        childRecord->m_Sire = kept;
                    if (childRecord->m_Dam == gone)
                        childRecord->m_Dam = kept;
                }
                reg.DeleteRecord(gone, false);
                return line(row);
            }
            break;
        case PlaceholderOfTheOtherSex:
            // Values in both roles are left out, since their one record's sex is taken from
            // whichever role came first.
            if (animal.m_Dam.m_Kind == CTestSpreadsheetParent::OutsideParent && !both.contains(animal.m_Dam.m_Cell)) {
                reg.GetBioRecord(own->m_Dam)->m_Sex = 1;
                return line(row);
            }
            break;
        case OutsideParentDropped:
            if (animal.m_Sire.m_Kind == CTestSpreadsheetParent::OutsideParent) {
                own->m_Sire = 0;
                return line(row);
            }
            break;
        case NoParentWordMadeAnAnimal:
            if (animal.m_Dam.m_Kind == CTestSpreadsheetParent::NoParent) {
                // An empty cell for no parent makes a record named "Unknown", the cell's own word
                // otherwise.
                const QString name = animal.m_Dam.m_Cell.isEmpty() ? QStringLiteral("Unknown") : animal.m_Dam.m_Cell;
                own->m_Dam = reg.AddNamedRecord(name, false);
                reg.GetBioRecord(own->m_Dam)->m_Sex = 2;
                return line(row);
            }
            break;
        case ParentRowDoubled:
            // Which of the two is the row's animal cannot be told: the row is wronged.
            if (animal.m_Sire.m_Kind == CTestSpreadsheetParent::RowParent) {
                // A second record named as the parent's row becomes the sire; the line returned is
                // the parent's row, not the child's.
                own->m_Sire = reg.AddNamedRecord(sheet.RecordName(animal.m_Sire.m_Row), false);
                reg.GetBioRecord(own->m_Sire)->m_Sex = 1;
                return line(animal.m_Sire.m_Row);
            }
            break;
        case UnknownSexWordUnnamed:
            // The unknown word's message is found by the word in apostrophes, as ImportByHand
            // writes it.
            if (animal.HasUnknownSexWord() && Unsay(made, u'\'' + animal.m_SexCell + u'\''))
                return line(row);
            break;
        case NoDateValueUnnamed:
            if (animal.HasNoDateValue()) {
                // Drops every message that begins with the row's line, the no-date message among
                // them.
                const QString said = QStringLiteral("Line %1:").arg(animal.m_Line);
                made.m_Messages.removeIf([&said](const QString &message) { return message.startsWith(said); });
                return line(row);
            }
            break;
        // Applies on the first row in the shuffled order, so it is made in every file with an
        // animal.
        case StrayAnimal:
            reg.AddNamedRecord(kStrayName, false);
            return u'\'' + kStrayName + u'\'';
        case NoteCutAtItsLineBreak:
        case ExtraValueDropped:
            // The first extra column holding a value in the row, not one that writes NA;
            // NoteCutAtItsLineBreak also needs a line break in the cell and keeps its first line
            // only.
            for (auto it = made.m_Fields.cbegin(); it != made.m_Fields.cend(); ++it) {
                const QString &cell = animal.m_Cells.at(it.key());
                if (sheet.m_Columns.at(it.key()) != ETestSpreadsheetColumn::Extra || cell.isEmpty()
                    || sheet.m_MissingColumns.contains(it.key())
                    || (fault == NoteCutAtItsLineBreak && !cell.contains(u'\n')))
                    continue;
                if (fault == NoteCutAtItsLineBreak)
                    own->SetValue(it.value(), CmnRegValueText, cell.section(u'\n', 0, 0));
                else
                    own->SetValue(it.value(), CmnRegValueText, QVariant());
                return line(row);
            }
            break;
        case NamelessRowLosesItsZeros:
        case KeptIdLosesItsZeros: {
            const bool nameless = fault == NamelessRowLosesItsZeros;
            // The ID must begin with a zero and have a field; NamelessRowLosesItsZeros also needs
            // a row without a name, whose record is named by its ID.
            if (!animal.m_Id.startsWith(u'0') || (nameless && !animal.m_Name.isEmpty())
                || !made.m_Fields.contains(idColumn))
                break;
            QString bare = animal.m_Id;
            // The zeros go but the last character stays: "007" becomes "7", "000" becomes "0".
            while (bare.size() > 1 && bare.startsWith(u'0'))
                bare.remove(0, 1);
            if (nameless)
                own->m_Name = bare;
            else
                own->SetValue(made.m_Fields.value(idColumn), CmnRegValueText, bare);
            return line(row);
        }
        case OutsideIdNotKept:
            if (made.m_Fields.contains(idColumn) && !sheet.m_ParentsByName
                && animal.m_Sire.m_Kind == CTestSpreadsheetParent::OutsideParent) {
                // The outside sire's placeholder loses the ID kept in its field; the check must
                // name it by its value.
                reg.GetBioRecord(own->m_Sire)->SetValue(made.m_Fields.value(idColumn), CmnRegValueText, QVariant());
                return QStringLiteral("the outside parent '%1' holds nothing").arg(animal.m_Sire.m_Cell);
            }
            break;
        case UnprovenSexWordsRead:
            // In a file of unknown heading and unproven words, the row's sex is set from the
            // file's words where a right import left it otherwise.
            if (!sheet.m_SexHeadingKnown && sheet.SexProof() == ETestSpreadsheetSexProof::Unproven && animal.m_Sex != 0
                && own->m_Sex != animal.m_Sex) {
                own->m_Sex = animal.m_Sex;
                return line(row);
            }
            break;
        case GeldingReadAsUnknown:
            // A gelding a right import read as male becomes unknown.
            if (animal.m_Sex == 1 && own->m_Sex == 1
                && std::any_of(std::begin(kSheetGeldingWords), std::end(kSheetGeldingWords),
                               [&animal](const char16_t *word) { return animal.m_SexCell == QStringView(word); })) {
                own->m_Sex = 0;
                return line(row);
            }
            break;
        case ControlCharactersKept:
        case ControlCharactersUnnamed: {
            // Applies where the name column holds a control character: Kept makes the raw cell the
            // record's name, Unnamed drops the line's message instead.
            const int column = int(sheet.m_Columns.indexOf(ETestSpreadsheetColumn::Name));
            const QString cell = column < 0 ? QString() : animal.m_Cells.at(column);
            if (animal.m_Name.isEmpty() || std::none_of(cell.begin(), cell.end(), SheetIsControlChar))
                break;
            if (fault == ControlCharactersKept)
                own->m_Name = animal.m_Cells.at(column);
            else
                Unsay(made, QStringLiteral("Line %1 holds control characters").arg(animal.m_Line));
            return line(row);
        }
        case MissingNumberKept:
            // The first extra column where this row writes NA and whose field is not the
            // register's own text field gets NA stored as text.
            for (const int column : sheet.m_MissingColumns) {
                if (sheet.m_Columns.at(column) == ETestSpreadsheetColumn::Extra
                    && animal.m_Cells.at(column) == CTestSpreadsheetAnimal::kMissingWord
                    && !SheetIsOwnTextField(*made.m_Reg, made.m_Fields.value(column))) {
                    own->SetValue(made.m_Fields.value(column), CmnRegValueText, QStringLiteral("NA"));
                    return line(row);
                }
            }
            break;
        case ZerosLostAsNumber:
            for (const int column : sheet.ColumnsOf(ETestSpreadsheetColumn::Extra)) {
                const QString &cell = animal.m_Cells.at(column);
                // A cell such as "0042" that reads as a positive number is stored as the number 42
                // instead of its text, and its zeros are lost.
                if (cell.size() > 1 && cell.startsWith(u'0') && cell.at(1).isDigit() && cell.toDouble() > 0) {
                    own->SetValue(made.m_Fields.value(column), CmnRegValueText, QVariant());
                    own->SetValue(made.m_Fields.value(column), CmnRegValueNumber, cell.toDouble());
                    return line(row);
                }
            }
            break;
        case ParentWrittenOtherwiseInvented:
            // As an import that takes the cell for an animal of its own does.
            if (animal.m_Sire.m_Kind == CTestSpreadsheetParent::RowParent
                && animal.m_Sire.m_Cell != animals.at(animal.m_Sire.m_Row).m_Id && !sheet.m_ParentsByName) {
                // A new male record named as the cell becomes the sire, so the row is linked to an
                // animal no row holds.
                own->m_Sire = reg.AddNamedRecord(animal.m_Sire.m_Cell, false);
                reg.GetBioRecord(own->m_Sire)->m_Sex = 1;
                return line(row);
            }
            break;
        case BirthYearReadAsDay:
            // A year of birth alone becomes 1 January of that year.
            if (sheet.m_BirthYears && animal.m_Birth.isValid()) {
                CCmnDate day;
                day.SetGregorianYmd(1, 1, animal.m_Birth.year());
                own->SetValue(CBioRegRecord::kDateOfBirthField, CmnRegValueDate, QVariant::fromValue(day));
                return line(row);
            }
            break;
        case ColourSexMisread:
            // A sire in a file whose colour column tells the sexes is read as female.
            if (sheet.m_SexColourColumn >= 0 && animal.m_Sex == 1) {
                own->m_Sex = 2;
                return line(row);
            }
            break;
        case BothRolesDoubled:
            // A value in both roles gets a second record as the dam, so one outside animal becomes
            // two.
            if (animal.m_Dam.m_Kind == CTestSpreadsheetParent::OutsideParent && both.contains(animal.m_Dam.m_Cell)) {
                own->m_Dam = reg.AddNamedRecord(animal.m_Dam.m_Cell, false);
                reg.GetBioRecord(own->m_Dam)->m_Sex = 2;
                return QStringLiteral("the outside parent '%1' is 2 animals").arg(animal.m_Dam.m_Cell);
            }
            break;
        default:
            break;
        }
    }
    return QString();
}

// The cases of the writers: R's functions, pandas and Calc, and numeric IDs
// beside either's row numbers.
QSet<QString> WriterCases(const CTestSpreadsheet &sheet)
{
    // The case names match those listed in eachShapeComesAlone_data and filesHoldEveryCase.
    QSet<QString> seen;
    const QList<int> rowNumbers = sheet.ColumnsOf(ETestSpreadsheetColumn::RowNumber);
    const bool numericIds = sheet.m_NumericIds;
    // Numeric IDs beside row numbers are named for the writer of the numbers; otherwise
    // write.table by its separator, then R's other functions, pandas and Calc by the writer's
    // name.
    if (numericIds && !rowNumbers.isEmpty())
        seen.insert(sheet.m_Writer == u"pandas" ? QStringLiteral("numeric IDs beside pandas' index")
                                                : QStringLiteral("numeric IDs beside R's row numbers"));
    else if (sheet.m_Writer == u"R write.table")
        seen.insert(sheet.m_Separator == u'\t' ? QStringLiteral("R write.table TAB")
                                               : QStringLiteral("R write.table blank"));
    else if (sheet.m_Writer.startsWith(QStringLiteral("R ")) || sheet.m_Writer == u"pandas"
             || sheet.m_Writer == u"Calc")
        seen.insert(sheet.m_Writer);
    // NA as no value counts as a case only in files without numeric IDs.
    if (!sheet.m_MissingColumns.isEmpty() && !numericIds)
        seen.insert(QStringLiteral("NA as no value"));
    return seen;
}

// What the shapes of other writers and columns promise the import: headings it
// cannot know, stray quotes few and apart, zeros only further down, colours that
// tell every sire from every dam.
QStringList NewShapePromises(const CTestSpreadsheet &sheet, const CBioImportHeadings &headings)
{
    // Each broken promise is a line of text; an empty list means the file keeps them all.
    QStringList broken;
    QStringList unknown;
    // The colour column's heading and chip headings must be unknown to the import's table, and an
    // extra column's first cell must not begin with a zero before a digit.
    for (const int c : sheet.ColumnsOf(ETestSpreadsheetColumn::Extra)) {
        const QString &heading = sheet.m_Headings.at(c);
        if (c == sheet.m_SexColourColumn
            || std::any_of(std::begin(kSheetChipHeadings), std::end(kSheetChipHeadings),
                           [&heading](const char16_t *chip) { return heading == QStringView(chip); }))
            unknown.append(heading);
        const QString &first = sheet.m_Animals.first().m_Cells.at(c);
        if (first.size() > 1 && first.startsWith(u'0') && first.at(1).isDigit())
            broken.append(QStringLiteral("the \"%1\" column begins with leading zeros").arg(heading));
    }
    // The numeric IDs' heading is one the table lacks, but where another column's
    // small numbers are IDs as often: then the heading names the key.
    const QList<int> idColumns = sheet.ColumnsOf(ETestSpreadsheetColumn::Id);
    const QString idHeading = idColumns.isEmpty() ? QString() : sheet.m_Headings.at(idColumns.first());
    // The ID heading is renamed when it equals the first word of any entry of
    // kSheetUnknownIdHeadings.
    const bool idHeadingRenamed = std::any_of(std::begin(kSheetUnknownIdHeadings), std::end(kSheetUnknownIdHeadings),
                                              [&](const auto &words) { return idHeading == QStringView(words[0]); });
    if (sheet.m_KeyHeadingUnknown || (sheet.m_NumericIds && idHeadingRenamed))
        unknown.append(idHeading);
    for (const QString &heading : std::as_const(unknown)) {
        if (headings.Meaning(heading).IsKnown())
            broken.append(QStringLiteral("the import's table knows the heading \"%1\"").arg(heading));
    }
    // The rows holding stray quotes, sorted: rows 4 and 5 break the promise, rows 4 and 6 do not,
    // and two quotes on one row also count as neighbours.
    QList<int> strayRows;
    for (const CTestSpreadsheetStrayQuote &stray : sheet.m_StrayQuotes) {
        for (int row = 0; row < sheet.m_Animals.size(); ++row) {
            if (sheet.m_Animals.at(row).m_Line == stray.m_Line)
                strayRows.append(row);
        }
    }
    std::sort(strayRows.begin(), strayRows.end());
    for (qsizetype i = 1; i < strayRows.size(); ++i) {
        if (strayRows.at(i) - strayRows.at(i - 1) < 2)
            broken.append(QStringLiteral("stray quotes on rows next to each other"));
    }
    // More than three rows with stray quotes break the promise.
    if (strayRows.size() > 3)
        broken.append(QStringLiteral("%1 stray quotes").arg(strayRows.size()));
    // Every animal the roles make a sire or dam must carry that sex's colour; animals of no role
    // are not checked.
    for (int row = 0; sheet.m_SexColourColumn >= 0 && row < sheet.m_Animals.size(); ++row) {
        const int sex = sheet.SexFromRoles(row);
        const QString &colour = sheet.m_Animals.at(row).m_Cells.at(sheet.m_SexColourColumn);
        if ((sex == 1 && colour != sheet.m_SireColour) || (sex == 2 && colour != sheet.m_DamColour))
            broken.append(QStringLiteral("line %1, a parent, has the colour %2").arg(sheet.m_Animals.at(row).m_Line).arg(colour));
    }
    return broken;
}

// Whether a parent's cell names the key in one of the writers' forms: pandas'
// float, the number without its leading zeros, or the name with the key in brackets.
bool NamesKeyOtherwise(const QString &cell, const QString &key)
{
    // For key "0042": "0042.0", "42" and "Rex (0042)" name it otherwise, "0042" itself does not;
    // the zeros go down to the last character.
    QString bare = key;
    while (bare.size() > 1 && bare.startsWith(u'0'))
        bare.remove(0, 1);
    return cell != key
           && (cell == key + QStringLiteral(".0") || cell == bare || cell.endsWith(QStringLiteral(" (%1)").arg(key)));
}

// The cases of the writers' forms a file holds.
QSet<QString> WriterFormCases(const CTestSpreadsheet &sheet)
{
    // Only parents given by row and by ID can be written otherwise; the suffix of the cell tells
    // which form.
    QSet<QString> seen;
    for (const CTestSpreadsheetAnimal &animal : sheet.m_Animals) {
        for (const CTestSpreadsheetParent *parent : {&animal.m_Sire, &animal.m_Dam}) {
            if (parent->m_Kind != CTestSpreadsheetParent::RowParent || sheet.m_ParentsByName)
                continue;
            const QString &key = sheet.m_Animals.at(parent->m_Row).m_Id;
            if (!NamesKeyOtherwise(parent->m_Cell, key))
                continue;
            seen.insert(parent->m_Cell.endsWith(QStringLiteral(".0")) ? QStringLiteral("parents as floats")
                        : parent->m_Cell.endsWith(u')')              ? QStringLiteral("parents as name and key")
                                                                      : QStringLiteral("parents without leading zeros"));
        }
        // A year before 1000 is a case of its own, and with another animal born from 1000 on, a
        // second case.
        if (animal.m_Birth.isValid() && animal.m_Birth.year() < 1000)
            seen.insert(QStringLiteral("years before 1000"));
    }
    if (seen.contains(QStringLiteral("years before 1000"))
        && std::any_of(sheet.m_Animals.begin(), sheet.m_Animals.end(),
                       [](const CTestSpreadsheetAnimal &animal) { return animal.m_Birth.year() >= 1000; }))
        seen.insert(QStringLiteral("years before and after 1000"));
    for (const int c : sheet.ColumnsOf(ETestSpreadsheetColumn::RowNumber)) {
        if (!sheet.m_Headings.at(c).isEmpty())
            seen.insert(QStringLiteral("index under ") + sheet.m_Headings.at(c));
    }
    for (const int c : sheet.ColumnsOf(ETestSpreadsheetColumn::Sex)) {
        const QString &heading = sheet.m_Headings.at(c);
        // Club sex headings: Sukupuoli by whether the parents' headings stand beside it, Sesso by
        // its mixed words, others by the description.
        if (heading == u"Sukupuoli")
            seen.insert(sheet.m_Headings.contains(u"Is\u00E4"_qs) ? u"Sukupuoli beside Is\u00E4/Em\u00E4"_qs
                                                                 : QStringLiteral("Sukupuoli uros/narttu"));
        else if (heading == u"Sesso")
            seen.insert(QStringLiteral("Sesso %1 mixed with %2").arg(sheet.m_SexWords, sheet.m_OtherSexWords));
        else if (sheet.m_Description.contains(QStringLiteral("club's sex words")))
            seen.insert(heading + u' ' + sheet.m_SexWords);
    }
    if (sheet.m_BirthYears)
        seen.insert(QStringLiteral("years of birth alone"));
    for (const CTestSpreadsheetLine &line : sheet.m_NotRows) {
        if (line.m_Kind != CTestSpreadsheetLine::RepeatedHeading)
            continue;
        seen.insert(QStringLiteral("the headings again"));
        // A repeated heading is in another order when it has an order, and in lower case when its
        // cells differ from the headings, without the skipped first one.
        if (!line.m_Order.isEmpty())
            seen.insert(QStringLiteral("the headings again in another order"));
        else if (line.m_Cells != sheet.m_Headings.mid(sheet.m_HeadingSkipsRowNumbers ? 1 : 0))
            seen.insert(QStringLiteral("the headings again in lower case"));
    }
    if (sheet.m_Writer.startsWith(QStringLiteral("sqlite3")))
        seen.insert(sheet.m_Writer);
    if (sheet.m_FilteredRowNames)
        seen.insert(QStringLiteral("R row names of a filtered table"));
    return seen;
}

// What the writers' forms promise the import: a parent written otherwise names
// exactly one key, its row's, and is no key itself; pandas writes floats only beside a gap in
// the column, its index from 0 under its own heading; a year before 1000 stands
// unpadded; a year of birth alone is a number; the club's sex words are proven by
// the parents' roles.
QStringList WriterFormPromises(const CTestSpreadsheet &sheet)
{
    // Every animal's ID is a key; parents' cells equal to a key need no other form.
    QStringList broken;
    QSet<QString> keys;
    for (const CTestSpreadsheetAnimal &animal : sheet.m_Animals)
        keys.insert(animal.m_Id);
    // Over each parents' column, gap and floats are tracked over every row, and each cell that is
    // no key is checked against the keys.
    for (const int c : sheet.ColumnsOf(ETestSpreadsheetColumn::Sire) + sheet.ColumnsOf(ETestSpreadsheetColumn::Dam)) {
        bool floats = false;
        bool gap = false;
        for (const CTestSpreadsheetAnimal &animal : sheet.m_Animals) {
            const QString &cell = animal.m_Cells.at(c);
            gap = gap || cell.isEmpty();
            floats = floats || cell.endsWith(QStringLiteral(".0"));
            if (cell.isEmpty() || keys.contains(cell) || sheet.m_ParentsByName)
                continue;
            // A row parent must name exactly one key otherwise, its own row's; an outside parent
            // must name none, so outside "42" beside a key "0042" breaks the promise.
            const auto named = std::count_if(keys.begin(), keys.end(),
                                             [&cell](const QString &key) { return NamesKeyOtherwise(cell, key); });
            const CTestSpreadsheetParent &parent = sheet.m_Columns.at(c) == ETestSpreadsheetColumn::Sire
                                                       ? animal.m_Sire
                                                       : animal.m_Dam;
            const bool row = parent.m_Kind == CTestSpreadsheetParent::RowParent;
            if (row ? named != 1 || !NamesKeyOtherwise(cell, sheet.m_Animals.at(parent.m_Row).m_Id) : named != 0)
                broken.append(QStringLiteral("line %1: %2 names %3 keys").arg(animal.m_Line).arg(cell).arg(named));
        }
        // A column of floats must also hold an empty cell somewhere.
        if (floats && !gap)
            broken.append(QStringLiteral("the \"%1\" column writes floats without a gap").arg(sheet.m_Headings.at(c)));
    }
    for (const int c : sheet.ColumnsOf(ETestSpreadsheetColumn::RowNumber)) {
        if (sheet.m_Headings.at(c).isEmpty())
            continue;
        // An index under a heading must come from pandas and begin at 0.
        if (sheet.m_Writer != u"pandas" || sheet.m_Animals.first().m_Cells.at(c) != u"0")
            broken.append(QStringLiteral("an index under \"%1\" not as pandas writes it").arg(sheet.m_Headings.at(c)));
    }
    for (const CTestSpreadsheetAnimal &animal : sheet.m_Animals) {
        if (!animal.m_Birth.isValid())
            continue;
        const QDate &born = animal.m_Birth;
        // The expected writing: a year alone as a plain number, else year-month-day with month and
        // day padded, so 5 March 812 is "812-03-05"; only years before 1000 and years alone are
        // checked.
        const QString written = sheet.m_BirthYears ? QString::number(born.year())
                                                   : QStringLiteral("%1-%2-%3")
                                                         .arg(born.year())
                                                         .arg(born.month(), 2, 10, QLatin1Char('0'))
                                                         .arg(born.day(), 2, 10, QLatin1Char('0'));
        if ((born.year() < 1000 || sheet.m_BirthYears) && animal.m_BirthCell != written)
            broken.append(QStringLiteral("line %1: born %2, written %3")
                              .arg(animal.m_Line)
                              .arg(born.toString(Qt::ISODate), animal.m_BirthCell));
    }
    // A club's sex heading requires sex words the roles prove.
    const bool club = std::any_of(sheet.m_Headings.begin(), sheet.m_Headings.end(), [](const QString &heading) {
        return heading == u"Sukupuoli" || heading == u"Sesso";
    });
    if (club && sheet.SexProof() != ETestSpreadsheetSexProof::Proven)
        broken.append(QStringLiteral("the parents' roles do not prove the club's sex words"));
    return broken;
}

// The cases of the shapes a file holds.
QSet<QString> ShapeCases(const CTestSpreadsheet &sheet)
{
    // Starts from the writer's forms and takes in the writers' cases last, so one set holds every
    // case the file shows.
    QSet<QString> seen = WriterFormCases(sheet);
    // Stud-book numbers have the shape "KC-AB1234/56": two capitals, four digits, a slash and two
    // digits.
    static const QRegularExpression studBook(QStringLiteral("^KC-[A-Z]{2}\\d{4}/\\d{2}$"));
    for (const CTestSpreadsheetAnimal &animal : sheet.m_Animals) {
        if (animal.m_Id.contains(studBook))
            seen.insert(QStringLiteral("stud-book number"));
        if (sheet.m_HasNameColumn && animal.m_Name.isEmpty())
            seen.insert(animal.m_Id.startsWith(u'0') ? QStringLiteral("no name, ID with leading zeros")
                                                     : QStringLiteral("no name"));
        const QString &name = animal.m_Name;
        // A name counts once, in the first form it fits: enclosed in apostrophes, beginning with
        // "'t " or "'s ", or ending with an apostrophe.
        if (name.size() > 2 && name.startsWith(u'\'') && name.endsWith(u'\''))
            seen.insert(QStringLiteral("name in apostrophes"));
        else if (name.startsWith(QStringLiteral("'t ")) || name.startsWith(QStringLiteral("'s ")))
            seen.insert(QStringLiteral("name beginning with an apostrophe"));
        else if (name.endsWith(u'\''))
            seen.insert(QStringLiteral("name ending with an apostrophe"));
        for (int c = 0; c < animal.m_Cells.size(); ++c) {
            for (const QChar ch : animal.m_Cells.at(c)) {
                // Characters below U+0020 other than LF count as control characters, and U+200E to
                // U+2069 as bidirectional marks.
                if (ch.unicode() < 0x20 && ch != u'\n')
                    seen.insert(QStringLiteral("control character"));
                else if (ch.unicode() >= 0x200E && ch.unicode() <= 0x2069)
                    seen.insert(QStringLiteral("bidirectional mark"));
            }
        }
        if (std::any_of(std::begin(kSheetGeldingWords), std::end(kSheetGeldingWords),
                        [&animal](const char16_t *word) { return animal.m_SexCell == QStringView(word); }))
            seen.insert(QStringLiteral("gelding"));
    }
    if (!sheet.OutsideInBothRoles().isEmpty())
        seen.insert(sheet.m_ParentsByName ? QStringLiteral("outside parent in both roles by name")
                                          : QStringLiteral("outside parent in both roles by ID"));
    // Only lines of the Title kind count here; preambles are named further down.
    const auto titles = std::count_if(sheet.m_Titles.begin(), sheet.m_Titles.end(), [](const auto &title) {
        return title.m_Kind == CTestSpreadsheetLine::Title;
    });
    if (titles > 0)
        seen.insert(QStringLiteral("%1 title(s) and a blank line").arg(titles));
    if (sheet.m_Total.m_Line > 0)
        seen.insert(QStringLiteral("total line"));
    for (int c = 0; c < sheet.m_Columns.size(); ++c) {
        if (sheet.m_Columns.at(c) != ETestSpreadsheetColumn::Empty)
            continue;
        // An empty column is named by its heading, else by whether it is the last column.
        seen.insert(!sheet.m_Headings.at(c).isEmpty()  ? QStringLiteral("empty column under a heading")
                    : c + 1 < sheet.m_Columns.size() ? QStringLiteral("empty column without a heading")
                                                       : QStringLiteral("empty column last"));
    }
    if (sheet.m_DateFormat == u"yyyymmdd")
        seen.insert(QStringLiteral("dates of eight digits"));
    if (!sheet.m_SexHeadingKnown)
        seen.insert(sheet.SexProof() == ETestSpreadsheetSexProof::Unproven
                        ? QStringLiteral("sex heading unknown, words unproven")
                        : QStringLiteral("sex heading unknown, words proven"));
    if (sheet.m_LineMarks)
        seen.insert(QStringLiteral("byte-order mark at every line"));
    seen.unite(WriterCases(sheet));
    for (const CTestSpreadsheetLine &title : sheet.m_Titles) {
        // A preamble over 3000 characters counts as a title of a few KB.
        if (title.m_Kind == CTestSpreadsheetLine::Preamble)
            seen.insert(title.m_Text.size() > 3000 ? QStringLiteral("title of a few KB") : QStringLiteral("preamble"));
    }
    for (const CTestSpreadsheetLine &notRow : sheet.m_NotRows) {
        if (notRow.m_Kind == CTestSpreadsheetLine::RepeatedHeading)
            continue;
        if (notRow.m_Kind == CTestSpreadsheetLine::RepeatedRow) {
            seen.insert(QStringLiteral("a row again"));
            continue;
        }
        seen.insert(notRow.m_Kind == CTestSpreadsheetLine::OneValue ? QStringLiteral("one value among the rows")
                    : notRow.m_Kind == CTestSpreadsheetLine::Subtotal ? QStringLiteral("subtotal among the rows")
                                                                      : QStringLiteral("sub-heading"));
    }
    for (const CTestSpreadsheetStrayQuote &stray : sheet.m_StrayQuotes) {
        seen.insert(stray.m_Kind == CTestSpreadsheetStrayQuote::Unclosed  ? QStringLiteral("unclosed quote")
                    : stray.m_Kind == CTestSpreadsheetStrayQuote::Leading ? QStringLiteral("quoted nickname")
                                                                          : QStringLiteral("quote inside a note"));
    }
    if (sheet.m_DateFormat.contains(QStringLiteral("Mon")) || sheet.m_DateFormat == u"yyyy/mm/dd")
        seen.insert(QStringLiteral("dates ") + sheet.m_DateFormat);
    if (sheet.m_KeyHeadingUnknown)
        seen.insert(QStringLiteral("key under an unknown heading"));
    // Files of made-up words add their script, their heading lines, their keys and their word for
    // a missing value.
    if (!sheet.m_Script.isEmpty()) {
        seen.insert(QStringLiteral("made-up words in ") + sheet.m_Script);
        seen.insert(sheet.m_HeadingLine == 0          ? QStringLiteral("no heading line")
                    : sheet.m_UpperHeading.m_Line > 0 ? QStringLiteral("two heading lines")
                                                      : QStringLiteral("one heading line"));
        seen.insert(sheet.m_ParentsByName ? QStringLiteral("made-up names as keys") : QStringLiteral("IDs as keys"));
        if (!sheet.m_MissingWord.isEmpty())
            seen.insert(QStringLiteral("a made-up word for a missing value"));
    }
    // Sexes from roles is named by whether a colour column stands in for the sex.
    if (sheet.m_SexesFromRoles)
        seen.insert(sheet.m_SexColourColumn < 0 ? QStringLiteral("no sex column")
                                                : QStringLiteral("colour that tells the sexes"));
    for (const int c : sheet.ColumnsOf(ETestSpreadsheetColumn::Extra)) {
        const QString &heading = sheet.m_Headings.at(c);
        if (std::any_of(std::begin(kSheetChipHeadings), std::end(kSheetChipHeadings),
                        [&heading](const char16_t *chip) { return heading == QStringView(chip); }))
            seen.insert(QStringLiteral("chips like dates"));
        // Leading zeros count here anywhere in an extra column; NewShapePromises keeps them off
        // the first row.
        if (std::any_of(sheet.m_Animals.begin(), sheet.m_Animals.end(), [c](const CTestSpreadsheetAnimal &animal) {
                const QString &cell = animal.m_Cells.at(c);
                return cell.size() > 1 && cell.startsWith(u'0') && cell.at(1).isDigit();
            }))
            seen.insert(QStringLiteral("leading zeros further down"));
    }
    return seen;
}

} // namespace

// Tests the generator's files, its shape names and the import check, each test reading the files
// generated once in initTestCase.
class TestTestSpreadsheet : public QObject
{
    Q_OBJECT
private slots:
    // Creates the terminology the register needs and generates both lists, seed 1 at index 0.
    void initTestCase();
    // The terminology lasts for all tests and is destroyed only here.
    void cleanupTestCase() { BioDestroyTerminology(); }
    void sameSeedSameFile();
    void shapesAreNamed_data();
    void shapesAreNamed();
    void eachShapeComesAlone_data();
    void eachShapeComesAlone();
    void readerSplitsWhatWasWritten();
    void filesKeepTheirPromises();
    void filesHoldEveryCase();
    void rightImportPasses();
    void faultyImportIsNamed_data();
    void faultyImportIsNamed();
    void madeUpWordsAreInNoList();
    void madeUpFilesHoldEveryCase();
    void unstatedDecisionIsAFault_data();
    void unstatedDecisionIsAFault();

private:
    // The files of the first seeds, which every test reads; and those of made-up words.
    QList<CTestSpreadsheet> m_Sheets;
    // Files of made-up words for the same seeds, in the same order as m_Sheets.
    QList<CTestSpreadsheet> m_MadeUpSheets;
};

void TestTestSpreadsheet::initTestCase()
{
    BioCreateTerminology();
    // Each seed gives one file of all shapes and one of made-up words.
    for (quint32 seed = 1; seed <= kSeeds; ++seed) {
        m_Sheets.append(OrvGenerateSpreadsheet(seed, TestSheetAllShapes));
        m_MadeUpSheets.append(OrvGenerateSpreadsheet(seed, TestSheetMadeUp));
    }
}

void TestTestSpreadsheet::sameSeedSameFile()
{
    // Generation must depend on the seed alone: seed 7 twice gives the same bytes and description,
    // and seed 8 different bytes.
    const CTestSpreadsheet first = OrvGenerateSpreadsheet(7);
    QCOMPARE(OrvGenerateSpreadsheet(7).m_Bytes, first.m_Bytes);
    QCOMPARE(OrvGenerateSpreadsheet(7).m_Description, first.m_Description);
    QVERIFY(OrvGenerateSpreadsheet(8).m_Bytes != first.m_Bytes);
}

void TestTestSpreadsheet::shapesAreNamed_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<quint64>("shapes");
    QTest::addColumn<bool>("error");
    // Names are read from a comma-separated list, "all" and "none" included; "-ledger" takes one
    // shape out of all.
    QTest::newRow("all") << "all" << quint64(TestSheetAllShapes) << false;
    QTest::newRow("none") << "none" << quint64(0) << false;
    QTest::newRow("two") << "titles, total" << quint64(TestSheetTitles | TestSheetTotalLine) << false;
    QTest::newRow("all but one") << "all,-ledger" << quint64(TestSheetAllShapes & ~TestSheetLedger) << false;
    // An unknown name is reported while the known ones around it still count.
    QTest::newRow("unknown") << "titles,tittles" << quint64(TestSheetTitles) << true;
    // These shapes lie above bit 31, so the flags must travel as 64 bits.
    QTest::newRow("writers' forms beyond 32 bits")
        << "byear,repeatedheading" << quint64(TestSheetBirthYears | TestSheetRepeatedHeading) << false;
}

void TestTestSpreadsheet::shapesAreNamed()
{
    QFETCH(QString, text);
    QFETCH(quint64, shapes);
    QFETCH(bool, error);
    QString unknown;
    // The unknown name must be in the text returned exactly when the row expects an error.
    QCOMPARE(OrvTestSpreadsheetShapes(text, &unknown), shapes);
    QCOMPARE(unknown.contains(QStringLiteral("tittles")), error);
}

// A shape asked for alone turns up, and no other does: each can be tried alone.
void TestTestSpreadsheet::eachShapeComesAlone_data()
{
    QTest::addColumn<quint64>("shape");
    QTest::addColumn<QStringList>("cases");
    // Each row lists every case its shape may make; eachShapeComesAlone requires at least one of
    // them and no other.
    QTest::newRow("apostrophes") << quint64(TestSheetApostropheNames)
                                 << QStringList{"name in apostrophes", "name beginning with an apostrophe",
                                                "name ending with an apostrophe"};
    QTest::newRow("titles") << quint64(TestSheetTitles)
                            << QStringList{"1 title(s) and a blank line", "2 title(s) and a blank line"};
    QTest::newRow("total") << quint64(TestSheetTotalLine) << QStringList{"total line"};
    QTest::newRow("empty columns") << quint64(TestSheetEmptyColumns)
                                   << QStringList{"empty column under a heading", "empty column without a heading",
                                                  "empty column last"};
    QTest::newRow("registry IDs") << quint64(TestSheetRegistryIds) << QStringList{"stud-book number"};
    QTest::newRow("compact dates") << quint64(TestSheetCompactDates) << QStringList{"dates of eight digits"};
    QTest::newRow("foreign sex") << quint64(TestSheetForeignSex)
                                 << QStringList{"sex heading unknown, words unproven",
                                                "sex heading unknown, words proven"};
    QTest::newRow("geldings") << quint64(TestSheetGeldings) << QStringList{"gelding"};
    QTest::newRow("line marks") << quint64(TestSheetLineMarks) << QStringList{"byte-order mark at every line"};
    QTest::newRow("control characters") << quint64(TestSheetControlChars)
                                        << QStringList{"control character", "bidirectional mark"};
    QTest::newRow("both roles") << quint64(TestSheetBothRoles)
                                << QStringList{"outside parent in both roles by name",
                                               "outside parent in both roles by ID"};
    QTest::newRow("nameless rows") << quint64(TestSheetNamelessRows)
                                   << QStringList{"no name", "no name, ID with leading zeros"};
    QTest::newRow("rcsv") << quint64(TestSheetRCsv)
                          << QStringList{"R write.csv", "R write.csv2", "R write.table blank", "R write.table TAB",
                                         "NA as no value"};
    QTest::newRow("pandas") << quint64(TestSheetPandas) << QStringList{"pandas"};
    QTest::newRow("calcquoted") << quint64(TestSheetCalcQuoted) << QStringList{"Calc"};
    QTest::newRow("wordydates") << quint64(TestSheetWordyDates)
                                << QStringList{"dates yyyy/mm/dd", "dates Mon dd yyyy", "dates dd-Mon-yyyy"};
    QTest::newRow("rownumbers") << quint64(TestSheetRowNumbers)
                                << QStringList{"numeric IDs beside R's row numbers", "numeric IDs beside pandas' index"};
    QTest::newRow("unknownkey") << quint64(TestSheetUnknownKey) << QStringList{"key under an unknown heading"};
    QTest::newRow("notrows") << quint64(TestSheetNotRows)
                             << QStringList{"one value among the rows", "subtotal among the rows", "sub-heading",
                                            "preamble", "title of a few KB"};
    QTest::newRow("strayquotes") << quint64(TestSheetStrayQuotes)
                                 << QStringList{"unclosed quote", "quoted nickname", "quote inside a note"};
    QTest::newRow("latezeros") << quint64(TestSheetLateZeros) << QStringList{"leading zeros further down"};
    QTest::newRow("nosex") << quint64(TestSheetNoSex) << QStringList{"no sex column"};
    QTest::newRow("coloursex") << quint64(TestSheetColourSex)
                               << QStringList{"colour that tells the sexes", "chips like dates"};
    QTest::newRow("pandasfloats") << quint64(TestSheetPandasFloats) << QStringList{"pandas", "parents as floats"};
    QTest::newRow("lostzeros") << quint64(TestSheetLostZeros) << QStringList{"parents without leading zeros"};
    QTest::newRow("keyincell") << quint64(TestSheetKeyInCell) << QStringList{"parents as name and key"};
    QTest::newRow("pandasindex") << quint64(TestSheetPandasIndex)
                                 << QStringList{"pandas", "index under Unnamed: 0", "index under index"};
    QTest::newRow("earlyyears") << quint64(TestSheetEarlyYears)
                                << QStringList{"years before 1000", "years before and after 1000"};
    QTest::newRow("clubsex") << quint64(TestSheetClubSex)
                             << QStringList{"Sukupuoli uros/narttu", u"Sukupuoli beside Is\u00E4/Em\u00E4"_qs,
                                            "Sesso maschio/femmina mixed with M/F",
                                            "sex heading unknown, words proven", "Sex pes/fena", "Sex pies/suka",
                                            u"Sex \u043A\u043E\u0431\u0435\u043B\u044C/\u0441\u0443\u043A\u0430"_qs,
                                            u"Sexo macho/f\u00EAmea"_qs, "Sex S/M"};
    QTest::newRow("byear") << quint64(TestSheetBirthYears) << QStringList{"years of birth alone"};
    QTest::newRow("repeatedheading") << quint64(TestSheetRepeatedHeading)
                                     << QStringList{"the headings again", "the headings again in lower case",
                                                    "the headings again in another order"};
    QTest::newRow("sqlite") << quint64(TestSheetSqlite)
                            << QStringList{"sqlite3 .mode list", "sqlite3 .mode csv", "sqlite3 .mode tabs"};
    // The made-up shape's cases, plus one for each script in kSheetScripts.
    QStringList madeUp{"no heading line", "one heading line", "two heading lines", "made-up names as keys",
                       "IDs as keys", "a made-up word for a missing value", "a row again", "empty column last",
                       "sex heading unknown, words proven", "sex heading unknown, words unproven"};
    for (const SSheetScript &script : kSheetScripts)
        madeUp.append(QStringLiteral("made-up words in ") + QString::fromUtf16(script.m_Name));
    QTest::newRow("madeup") << quint64(TestSheetMadeUp) << madeUp;
    // Only R's write.table writes row names without a heading.
    QTest::newRow("filteredrows") << quint64(TestSheetRCsv | TestSheetFilteredRows)
                                  << QStringList{"R write.csv", "R write.csv2", "R write.table blank",
                                                 "R write.table TAB", "NA as no value",
                                                 "R row names of a filtered table"};
}

void TestTestSpreadsheet::eachShapeComesAlone()
{
    QFETCH(quint64, shape);
    QFETCH(QStringList, cases);
    QSet<QString> seen;
    // The shape alone over 100 seeds, their cases gathered.
    for (quint32 seed = 1; seed <= kSeeds / 3; ++seed)
        seen.unite(ShapeCases(OrvGenerateSpreadsheet(seed, shape)));
    // Any case outside the row's list means the shape brings another with it, or ShapeCases names
    // a case no shape made.
    QSet<QString> others = seen;
    others.subtract(QSet<QString>(cases.begin(), cases.end()));
    QCOMPARE(others, QSet<QString>());
    QVERIFY2(seen.intersects(QSet<QString>(cases.begin(), cases.end())), qPrintable(cases.join(u'|')));
}

void TestTestSpreadsheet::readerSplitsWhatWasWritten()
{
    // Both lists are read; a difference is reported with the generator's report of the file.
    for (const CTestSpreadsheet &sheet : m_Sheets + m_MadeUpSheets) {
        const QString difference = SplitDifference(sheet);
        QVERIFY2(difference.isEmpty(), qPrintable(difference + u'\n' + sheet.Report()));
    }
}

// What an import may rely on: a file that broke it would fail the import for
// the generator's fault.
void TestTestSpreadsheet::filesKeepTheirPromises()
{
    // Each file is checked against what an import may rely on, its broken promises gathered and
    // reported together.
    const CBioImportHeadings headings;
    for (const CTestSpreadsheet &sheet : std::as_const(m_Sheets)) {
        QStringList broken;
        QSet<QString> keys;
        QSet<QString> outside;
        qsizetype values = 0;
        int provingDays = 0;
        int dates = 0;
        int enclosed = 0;
        for (int row = 0; row < sheet.m_Animals.size(); ++row) {
            const CTestSpreadsheetAnimal &animal = sheet.m_Animals.at(row);
            // Names and IDs, case-folded, must all differ: a name "Rex" beside an ID "REX" gives
            // one key for two values, and the counts part.
            for (const QString &value : {animal.m_Name, animal.m_Id}) {
                if (!value.isEmpty())
                    keys.insert(value.toCaseFolded());
                values += value.isEmpty() ? 0 : 1;
            }
            // The comparison adds 1 for a name enclosed in apostrophes.
            enclosed += animal.m_Name.size() > 2 && animal.m_Name.startsWith(u'\'') && animal.m_Name.endsWith(u'\'');
            for (const auto &[parent, sex] : {std::pair{animal.m_Sire, 1}, std::pair{animal.m_Dam, 2}}) {
                // A parent given by row must have the sex of its role; a parent given by name must
                // have a name.
                if (parent.m_Kind == CTestSpreadsheetParent::RowParent && sheet.m_Animals.at(parent.m_Row).m_Sex != sex)
                    broken.append(QStringLiteral("line %1 has a parent of the wrong sex").arg(animal.m_Line));
                if (parent.m_Kind == CTestSpreadsheetParent::RowParent && sheet.m_ParentsByName
                    && sheet.m_Animals.at(parent.m_Row).m_Name.isEmpty())
                    broken.append(QStringLiteral("line %1 names a parent that has no name").arg(animal.m_Line));
                if (parent.m_Kind == CTestSpreadsheetParent::OutsideParent)
                    outside.insert(parent.m_Cell.toCaseFolded());
                // The cell outside the lambda: a structured binding is no variable it may capture.
                const QString parentSex =
                    parent.m_Kind == CTestSpreadsheetParent::RowParent ? sheet.m_Animals.at(parent.m_Row).m_SexCell
                                                                       : QString();
                // No gelding may be a sire of the file's rows.
                if (sex == 1 && parent.m_Kind == CTestSpreadsheetParent::RowParent
                    && std::any_of(std::begin(kSheetGeldingWords), std::end(kSheetGeldingWords),
                                   [&parentSex](const char16_t *word) { return parentSex == QStringView(word); }))
                    broken.append(QStringLiteral("line %1 has a gelding as its sire").arg(animal.m_Line));
            }
            if (animal.m_Birth > sheet.m_Today)
                broken.append(QStringLiteral("line %1 is born after today").arg(animal.m_Line));
            if (animal.m_Birth.isValid()) {
                ++dates;
                // A day above 12 proves the order of day and month; slashes need at least three
                // such days, or as many as the file's dates where fewer: 2 dates need 2.
                provingDays += animal.m_Birth.day() > 12 ? 1 : 0;
            }
        }
        if (keys.size() != values)
            broken.append(QStringLiteral("a name or an ID twice, letter case aside, or a name that is an ID"));
        // Several would make the apostrophe a quote.
        if (enclosed > 1)
            broken.append(QStringLiteral("%1 names enclosed in apostrophes").arg(enclosed));
        // Marks on every line are promised only in UTF-8 files, and no outside parent may be a
        // row's name or ID.
        if (sheet.m_LineMarks && sheet.m_Codec != u"UTF-8")
            broken.append(QStringLiteral("byte-order marks in a file of %1").arg(sheet.m_Codec));
        if (keys.intersects(outside))
            broken.append(QStringLiteral("an outside parent that is a row"));
        broken += NewShapePromises(sheet, headings);
        broken += WriterFormPromises(sheet);
        // Slashes leave the order of day and month to the values.
        const bool slashes = sheet.m_DateFormat.contains(u'/') && !sheet.m_DateFormat.startsWith(u'y');
        if (slashes && provingDays < std::min(dates, 3))
            broken.append(QStringLiteral("too few days above 12"));
        QVERIFY2(broken.isEmpty(), qPrintable(broken.join(u'\n') + u'\n' + sheet.Report()));
    }
}

// The cases the files are made for turn up among the seeds the tests run.
void TestTestSpreadsheet::filesHoldEveryCase()
{
    // Cases seen in any of the first files; each expected one must turn up at least once.
    QSet<QString> seen;
    for (const CTestSpreadsheet &sheet : std::as_const(m_Sheets)) {
        QSet<QString> ids;
        for (const CTestSpreadsheetAnimal &animal : sheet.m_Animals) {
            ids.insert(animal.m_Id);
            if (animal.m_Cells.join(u'|').contains(u'\n'))
                seen.insert(QStringLiteral("line break in a cell"));
            for (const int c : sheet.ColumnsOf(ETestSpreadsheetColumn::Extra)) {
                if (animal.m_Cells.at(c).contains(u'\n'))
                    seen.insert(QStringLiteral("note of two lines"));
            }
            if (animal.HasUnknownSexWord())
                seen.insert(QStringLiteral("unknown sex word"));
            if (animal.HasNoDateValue())
                seen.insert(QStringLiteral("no date"));
            if (animal.m_Sire.m_Kind == CTestSpreadsheetParent::OutsideParent)
                seen.insert(QStringLiteral("outside parent"));
            if (animal.m_Name == u"Smith & Jones <UK>")
                seen.insert(QStringLiteral("markup"));
            if (animal.m_Name.size() == 80)
                seen.insert(QStringLiteral("80 characters"));
            if (animal.m_Name != animal.m_Name.normalized(QString::NormalizationForm_C))
                seen.insert(QStringLiteral("name with accents apart"));
        }
        // Leading zeros are counted up to the last character, so "007" beside "7" counts, and
        // "000" is checked against "0".
        for (const QString &id : std::as_const(ids)) {
            qsizetype zeros = 0;
            while (zeros + 1 < id.size() && id.at(zeros) == u'0')
                ++zeros;
            if (zeros > 0 && ids.contains(id.mid(zeros)))
                seen.insert(QStringLiteral("tag with and without leading zeros"));
        }
        if (sheet.m_DateFormat.endsWith(QStringLiteral("/yy")) || sheet.m_DateFormat.endsWith(QStringLiteral(".yy")))
            seen.insert(QStringLiteral("two-digit years"));
        seen.insert(sheet.m_Language);
        seen.insert(sheet.m_Codec + (sheet.m_ByteOrderMark ? QStringLiteral(" BOM") : QString()));
        // The file's line ending paired with the line break written inside cells.
        seen.insert(sheet.m_LineEnding + u'/' + sheet.m_CellLineBreak);
        seen.insert(QStringLiteral("separator ") + sheet.m_Separator);
        // Files are told apart by the first two characters of their date format.
        seen.insert(sheet.m_DateFormat.isEmpty() ? QStringLiteral("no dates") : sheet.m_DateFormat.left(2));
        seen.insert(sheet.m_SexWords.toLower());
        seen.insert(sheet.m_QuotesAroundText ? QStringLiteral("quotes around text")
                                             : QStringLiteral("quotes where needed"));
        seen.insert(!sheet.m_ParentsByName       ? QStringLiteral("parents by ID")
                    : sheet.m_HasIdColumn        ? QStringLiteral("parents by name beside IDs")
                                                 : QStringLiteral("names alone"));
        if (sheet.m_Animals.size() > 60)
            seen.insert(QStringLiteral("more than 60 animals"));

        seen.unite(ShapeCases(sheet));
    }
    // Every case the generator is made for must turn up among the first kSeeds files.
    const QStringList expected{
        "English", "German", "French", "Dutch", "Spanish", "mixed", "UTF-8", "UTF-8 BOM", "windows-1252", "CRLF/CRLF",
        "CRLF/LF", "LF/LF", "separator ,", "separator ;", "separator \t", "dd", "mm", "yy", "d/", "m/", "d.",
        "no dates", "two-digit years", "m/f", "male/female", "m/w", "1/2", "dog/bitch", "stallion/mare",
        u"r\u00FCde/h\u00FCndin"_qs, u"m\u00E2le/femelle"_qs, "macho/hembra", "quotes around text",
        "quotes where needed", "parents by ID", "parents by name beside IDs", "names alone", "more than 60 animals",
        "line break in a cell", "unknown sex word", "no date", "outside parent", "markup", "80 characters",
        "tag with and without leading zeros", "stud-book number", "no name", "no name, ID with leading zeros",
        "name in apostrophes", "name beginning with an apostrophe", "name ending with an apostrophe",
        "control character", "bidirectional mark", "note of two lines", "gelding",
        "outside parent in both roles by name", "outside parent in both roles by ID", "1 title(s) and a blank line",
        "2 title(s) and a blank line", "total line", "empty column under a heading", "empty column without a heading",
        "empty column last", "dates of eight digits", "sex heading unknown, words unproven",
        "sex heading unknown, words proven", "byte-order mark at every line", "R write.csv", "R write.csv2",
        "R write.table blank", "R write.table TAB", "NA as no value", "pandas", "Calc", "dates yyyy/mm/dd",
        "dates Mon dd yyyy", "dates dd-Mon-yyyy", "numeric IDs beside R's row numbers",
        "numeric IDs beside pandas' index", "key under an unknown heading", "one value among the rows",
        "subtotal among the rows", "sub-heading", "preamble", "title of a few KB", "unclosed quote",
        "quoted nickname", "quote inside a note", "leading zeros further down", "no sex column",
        "colour that tells the sexes", "chips like dates", "parents as floats", "parents without leading zeros",
        "parents as name and key", "index under Unnamed: 0", "index under index", "years before 1000",
        "years before and after 1000", "Sukupuoli uros/narttu", u"Sukupuoli beside Is\u00E4/Em\u00E4"_qs,
        "Sesso maschio/femmina mixed with M/F", "years of birth alone", "the headings again",
        "name with accents apart", "the headings again in lower case", "the headings again in another order",
        "sqlite3 .mode list", "sqlite3 .mode csv", "sqlite3 .mode tabs", "R row names of a filtered table"};
    for (const QString &item : expected)
        QVERIFY2(seen.contains(item), qPrintable(QStringLiteral("no file has: ") + item));
}

void TestTestSpreadsheet::rightImportPasses()
{
    // The hand import of each file, with its messages, must give no violation; faultyImportIsNamed
    // relies on this, since any violation there would then come from the fault.
    for (const CTestSpreadsheet &sheet : m_Sheets + m_MadeUpSheets) {
        const CHandImport made = ImportByHand(sheet);
        const QStringList violations = OrvCheckImportedSpreadsheet(sheet, *made.m_Reg, made.m_Messages);
        QVERIFY2(violations.isEmpty(), qPrintable(violations.join(u'\n') + u'\n' + sheet.Report()));
    }
}

void TestTestSpreadsheet::faultyImportIsNamed_data()
{
    QTest::addColumn<int>("fault");
    QTest::newRow("sire changed") << int(SireChanged);
    QTest::newRow("dam dropped") << int(DamDropped);
    QTest::newRow("sex changed") << int(SexChanged);
    QTest::newRow("date changed") << int(DateChanged);
    QTest::newRow("name changed") << int(NameChanged);
    QTest::newRow("one placeholder for two outside values") << int(PlaceholderShared);
    QTest::newRow("placeholder of the other sex") << int(PlaceholderOfTheOtherSex);
    QTest::newRow("outside parent read as none") << int(OutsideParentDropped);
    QTest::newRow("word for no parent made an animal") << int(NoParentWordMadeAnAnimal);
    QTest::newRow("parent row doubled by a placeholder") << int(ParentRowDoubled);
    QTest::newRow("unknown sex word not named") << int(UnknownSexWordUnnamed);
    QTest::newRow("value that is no date not named") << int(NoDateValueUnnamed);
    QTest::newRow("stray animal") << int(StrayAnimal);
    QTest::newRow("note cut at its line break") << int(NoteCutAtItsLineBreak);
    QTest::newRow("extra value dropped") << int(ExtraValueDropped);
    QTest::newRow("row without a name loses its ID's zeros") << int(NamelessRowLosesItsZeros);
    QTest::newRow("kept ID loses its zeros") << int(KeptIdLosesItsZeros);
    QTest::newRow("outside parent's ID not kept") << int(OutsideIdNotKept);
    QTest::newRow("kept IDs not summed up") << int(KeySummaryMissing);
    QTest::newRow("lines miscounted") << int(LedgerMiscounted);
    QTest::newRow("title not named") << int(TitleUnnamed);
    QTest::newRow("total read as an animal") << int(TotalReadAsAnimal);
    QTest::newRow("empty column made a field") << int(EmptyColumnMadeAField);
    QTest::newRow("empty column not named") << int(EmptyColumnUnnamed);
    QTest::newRow("unproven sex words read") << int(UnprovenSexWordsRead);
    QTest::newRow("sex words kept as text miscounted") << int(SexWordsSummaryMiscounted);
    QTest::newRow("gelding read as unknown") << int(GeldingReadAsUnknown);
    QTest::newRow("gelding not named") << int(GeldingUnnamed);
    QTest::newRow("time of day not named") << int(TimeOfDayUnnamed);
    QTest::newRow("control characters kept") << int(ControlCharactersKept);
    QTest::newRow("control characters not named") << int(ControlCharactersUnnamed);
    QTest::newRow("byte-order marks not named") << int(LineMarksUnnamed);
    QTest::newRow("outside parent in both roles doubled") << int(BothRolesDoubled);
    QTest::newRow("outside parent in both roles not named") << int(BothRolesUnnamed);
    QTest::newRow("line among the rows not named") << int(NotRowUnnamed);
    QTest::newRow("row numbers not named") << int(RowNumbersUnnamed);
    QTest::newRow("NA named line by line") << int(MissingWordPerLine);
    QTest::newRow("NA kept in a column of numbers") << int(MissingNumberKept);
    QTest::newRow("stray quote's line not named") << int(StrayLineUnnamed);
    QTest::newRow("leading zeros lost to a number") << int(ZerosLostAsNumber);
    QTest::newRow("sexes from roles not said") << int(SexesFromRolesUnnamed);
    QTest::newRow("sire of the dams' colour") << int(ColourSexMisread);
    QTest::newRow("lines said not to add up") << int(LedgerUnbalanced);
    QTest::newRow("parents written otherwise linked unsaid") << int(ParentsRelinkedUnsaid);
    QTest::newRow("parent written otherwise made an animal") << int(ParentWrittenOtherwiseInvented);
    QTest::newRow("pandas' named index made a field") << int(IndexMadeAField);
    QTest::newRow("pandas' named index not named") << int(IndexUnnamed);
    QTest::newRow("heading line again not named") << int(RepeatedHeadingUnnamed);
    QTest::newRow("year of birth read as a day") << int(BirthYearReadAsDay);
}

void TestTestSpreadsheet::faultyImportIsNamed()
{
    QFETCH(int, fault);
    // How many files took the fault.
    int done = 0;
    // A fault of a rare shape takes more seeds than the first.
    for (quint32 seed = 1; seed <= kSeeds || (done < kFaultsMade && seed <= kRareSeeds); ++seed) {
        // The first seeds come from the list made in initTestCase; later ones are generated of all
        // shapes.
        const CTestSpreadsheet sheet = seed <= kSeeds ? m_Sheets.at(seed - 1) : OrvGenerateSpreadsheet(seed, TestSheetAllShapes);
        CHandImport made = ImportByHand(sheet);
        // Empty means the file gives the fault nothing to change, and it is not counted.
        const QString named = MakeFault(EImportFault(fault), sheet, made);
        if (named.isEmpty())
            continue;
        ++done;
        const QString violations = OrvCheckImportedSpreadsheet(sheet, *made.m_Reg, made.m_Messages).join(u'\n');
        // The violations must hold the text the fault maker returned, a line number, a field or a
        // message.
        QVERIFY2(violations.contains(named),
                 qPrintable(QStringLiteral("nothing names %1 in:\n%2\n%3").arg(named, violations, sheet.Report())));
    }
    // A fault made in too few files fails the test, so a fault that stops applying is noticed.
    QVERIFY2(done >= kFaultsMade, qPrintable(QStringLiteral("the fault was made in %1 files only").arg(done)));
}

// A file of made-up words holds no heading, sex word or word for no parent or
// a missing value that any list of the import knows, and its words are of the
// file's one script: only the file's own evidence can read it.
void TestTestSpreadsheet::madeUpWordsAreInNoList()
{
    // The script each made-up file names, to the Unicode scripts its letters may be of; kana
    // allows both hiragana and katakana.
    const QHash<QString, QList<QChar::Script>> scripts{
        {QStringLiteral("Latin"), {QChar::Script_Latin}},
        {QStringLiteral("Cyrillic"), {QChar::Script_Cyrillic}},
        {QStringLiteral("Greek"), {QChar::Script_Greek}},
        {QStringLiteral("Armenian"), {QChar::Script_Armenian}},
        {QStringLiteral("Georgian"), {QChar::Script_Georgian}},
        {QStringLiteral("Hebrew"), {QChar::Script_Hebrew}},
        {QStringLiteral("Arabic"), {QChar::Script_Arabic}},
        {QStringLiteral("Devanagari"), {QChar::Script_Devanagari}},
        {QStringLiteral("kana"), {QChar::Script_Hiragana, QChar::Script_Katakana}},
        {QStringLiteral("hangul"), {QChar::Script_Hangul}},
        {QStringLiteral("CJK"), {QChar::Script_Han}},
    };
    const CBioImportHeadings headings;
    CBioImportCols cols;
    cols.SetDefaults();
    // The sex words are read with the import's default male and female words.
    const CBioSexWords sexWords(cols.m_MaleWords, cols.m_FemaleWords);
    const CBioNoParentWords noParent;
    for (const CTestSpreadsheet &sheet : std::as_const(m_MadeUpSheets)) {
        QStringList listed;
        QStringList words = sheet.m_Headings + sheet.m_UpperHeading.m_Cells;
        for (const QString &heading : std::as_const(words)) {
            if (headings.Meaning(heading).IsKnown())
                listed.append(QStringLiteral("the heading ") + heading);
        }
        QSet<QString> sexCells;
        for (const CTestSpreadsheetAnimal &animal : sheet.m_Animals)
            sexCells.insert(animal.m_SexCell);
        for (const QString &cell : std::as_const(sexCells)) {
            // A non-zero reading means some list of the import reads the word as a sex.
            if (sexWords.Readings(cell, true) != 0)
                listed.append(QStringLiteral("the sex word ") + cell);
        }
        for (const QString &word : sheet.m_NoParentWords) {
            if (!word.isEmpty() && noParent.IsNoParent(word))
                listed.append(QStringLiteral("the word for no parent ") + word);
        }
        if (BioIsMissingValueWord(sheet.m_MissingWord))
            listed.append(QStringLiteral("the word for a missing value ") + sheet.m_MissingWord);
        // Every word of the file is then checked for letters of another script; a file whose
        // script is missing from the map fails too.
        words += QStringList(sexCells.begin(), sexCells.end()) + sheet.m_NoParentWords
                 + QStringList{sheet.m_MissingWord};
        const QList<QChar::Script> ofFile = scripts.value(sheet.m_Script);
        for (const QString &word : std::as_const(words)) {
            for (const QChar c : word) {
                if (c.isLetter() && !ofFile.contains(c.script()))
                    listed.append(QStringLiteral("the word %1 of another script than %2").arg(word, sheet.m_Script));
            }
        }
        QVERIFY2(!ofFile.isEmpty() && listed.isEmpty(), qPrintable(listed.join(u'\n') + u'\n' + sheet.Report()));
    }
}

// The cases files of made-up words are made for turn up among the seeds the tests run.
void TestTestSpreadsheet::madeUpFilesHoldEveryCase()
{
    QSet<QString> seen;
    for (const CTestSpreadsheet &sheet : std::as_const(m_MadeUpSheets))
        seen.unite(ShapeCases(sheet));
    // The same cases the made-up shape lists in eachShapeComesAlone_data.
    QStringList expected{"no heading line", "one heading line", "two heading lines", "made-up names as keys",
                         "IDs as keys", "a made-up word for a missing value", "a row again", "empty column last",
                         "sex heading unknown, words proven", "sex heading unknown, words unproven"};
    for (const SSheetScript &script : kSheetScripts)
        expected.append(QStringLiteral("made-up words in ") + QString::fromUtf16(script.m_Name));
    for (const QString &item : std::as_const(expected))
        QVERIFY2(seen.contains(item), qPrintable(QStringLiteral("no file has: ") + item));
}

// A file of made-up words may leave to the breeder what it does not prove,
// so long as the report says so before all else: a register whose parents or
// sexes differ from the file is a fault unless the report's first lines state
// the decision that explains it.
// What a test of the stated decisions changes in a right import.
enum EUnstatedChange { UnstatedParentsSwapped, UnstatedSexWordsUnnamed, UnstatedDateChanged };

// A swap of parents is excused by a stated sire's, dam's or key column among the first lines, but
// not by a stated sex or a statement last; unnamed sex words are excused by a stated dam's column;
// a changed date never is.
void TestTestSpreadsheet::unstatedDecisionIsAFault_data()
{
    QTest::addColumn<int>("change");
    // decision is a field of the import that the statement names, or 0 for no statement.
    QTest::addColumn<int>("decision"); // the field stated, 0 for none
    QTest::addColumn<bool>("first");   // stated among the report's first lines
    QTest::addColumn<bool>("fault");
    QTest::newRow("parents swapped unsaid") << int(UnstatedParentsSwapped) << 0 << true << true;
    QTest::newRow("parents swapped, the sire's column stated")
        << int(UnstatedParentsSwapped) << int(BioImportFieldSireId) << true << false;
    QTest::newRow("parents swapped, the dam's column stated")
        << int(UnstatedParentsSwapped) << int(BioImportFieldDamName) << true << false;
    QTest::newRow("parents swapped, the key stated")
        << int(UnstatedParentsSwapped) << int(BioImportFieldId) << true << false;
    QTest::newRow("parents swapped, the sex stated")
        << int(UnstatedParentsSwapped) << int(BioImportFieldSex) << true << true;
    QTest::newRow("parents swapped, stated last")
        << int(UnstatedParentsSwapped) << int(BioImportFieldSireId) << false << true;
    QTest::newRow("sex words unnamed") << int(UnstatedSexWordsUnnamed) << 0 << true << true;
    QTest::newRow("sex words unnamed, the dam's column stated")
        << int(UnstatedSexWordsUnnamed) << int(BioImportFieldDamId) << true << false;
    QTest::newRow("date changed, the key stated") << int(UnstatedDateChanged) << int(BioImportFieldId) << true << true;
}

void TestTestSpreadsheet::unstatedDecisionIsAFault()
{
    QFETCH(int, change);
    QFETCH(int, decision);
    QFETCH(bool, first);
    QFETCH(bool, fault);
    int done = 0;
    for (const CTestSpreadsheet &sheet : std::as_const(m_MadeUpSheets)) {
        // A file with a sire of its own rows, sex words its roles prove and a date tells every change.
        const bool linked = std::any_of(sheet.m_Animals.begin(), sheet.m_Animals.end(), [](const auto &animal) {
            return animal.m_Sire.m_Kind == CTestSpreadsheetParent::RowParent;
        });
        const auto dated = std::find_if(sheet.m_Animals.begin(), sheet.m_Animals.end(),
                                        [](const auto &animal) { return animal.m_Birth.isValid(); });
        const bool proven = !sheet.m_SexHeadingKnown && sheet.SexProof() == ETestSpreadsheetSexProof::Proven;
        // Files lacking any of the three are skipped, and no more than kFaultsMade are taken;
        // QCOMPARE below requires exactly that many among the made-up files.
        if (!linked || !proven || dated == sheet.m_Animals.end() || done == kFaultsMade)
            continue;
        ++done;
        CHandImport made = ImportByHand(sheet);
        if (change == UnstatedParentsSwapped) {
            // Sire and dam swap on every row's record, so each link contradicts the file.
            for (const int id : std::as_const(made.m_Rows)) {
                CBioRegRecord *record = made.m_Reg->GetBioRecord(id);
                std::swap(record->m_Sire, record->m_Dam);
            }
        } else if (change == UnstatedSexWordsUnnamed) {
            // The message that names the column read as the sex is dropped.
            made.m_Messages.removeIf([](const QString &message) { return message.contains(u"was read as the sex"); });
        } else {
            CCmnDate born;
            // The first dated row is born on 1 January of the year before its own.
            born.SetGregorianYmd(1, 1, dated->m_Birth.year() - 1);
            made.m_Reg->GetBioRecord(made.m_Rows.at(int(dated - sheet.m_Animals.begin())))
                ->SetValue(CBioRegRecord::kDateOfBirthField, CmnRegValueDate, QVariant::fromValue(born));
        }
        if (decision != 0) {
            // The statement is the doubt CBioImportUnprovenDecision gives for the field, the
            // second column and its heading, taken "by its place", with a full stop; it needs at
            // least two headings.
            const QString stated = CBioImportUnprovenDecision::Of(decision, 1, sheet.m_Headings.at(1),
                                                                  QStringLiteral("by its place"))
                                       .m_Doubt
                                   + u'.';
            // First puts the statement before every message; otherwise it comes after them all.
            if (first)
                made.m_Messages.prepend(stated);
            else
                made.m_Messages.append(stated);
        }
        const QStringList violations = OrvCheckImportedSpreadsheet(sheet, *made.m_Reg, made.m_Messages);
        // Violations must be found exactly when the row expects a fault.
        QVERIFY2(violations.isEmpty() != fault, qPrintable(violations.join(u'\n') + u'\n' + sheet.Report()));
    }
    QCOMPARE(done, kFaultsMade);
}

QTEST_GUILESS_MAIN(TestTestSpreadsheet)
#include "tst_testspreadsheet.moc"
