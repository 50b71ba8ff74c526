#include "bioimportrowreader.h"

#include "bioimportcelltext.h"
#include "bioimportcols.h"
#include "bioimportdistinctvalues.h"
#include "bioimportheadings.h"
#include "bioimportreport.h"
#include "bioimportuserfields.h"
#include "biomissingvaluewords.h"
#include "bioreg.h"
#include "bioregrecord.h"
#include "bioterminology.h"
#include "cmncsvformat.h"
#include "cmncsvlinecensus.h"
#include "cmncsvrecordreader.h"
#include "cmncsvtableplace.h"
#include "cmndateformats.h"
#include "cmndatetext.h"
#include "cmnnumbertext.h"
#include "cmnprogress.h"
#include "cmnreglookuplists.h"
#include "cmnregvaluekind.h"
#include "cmnspreadsheettextmark.h"
#include "cmntext.h"
#include "cmntextreader.h"

#include <QIODevice>
#include <QLocale>

#include <algorithm>
#include <climits>
#include <limits>

namespace {

constexpr qsizetype kRowReaderProgressLines = 500;
constexpr int kRowReaderPerMille = 1000;
// Values kept beyond a file's columns, enough to tell empty values that
// spreadsheets leave after the last one from a row that is wider, and to judge
// whether a row is blank by all its values.
constexpr qsizetype kRowReaderFieldsBeyondColumns = CBioImportRowShape::kBlankRowValues;
constexpr qsizetype kRowReaderNoHeading = std::numeric_limits<qsizetype>::max();

// Words met in a column with their lines, in the order first met.
void TallyRowReaderWord(QHash<QString, CBioImportLineList> &words, QStringList &order, QStringView word, int line)
{
    const QString text = word.toString();
    auto found = words.find(text);
    if (found == words.end()) {
        found = words.insert(text, CBioImportLineList());
        order.append(text);
    }
    found->Add(line);
}

// The most values a row stores besides the fields' defaults.
qsizetype ImportValuesPerRow(const CBioImportCols &cols, const CBioImportUserFields &fields)
{
    qsizetype count =
        (fields.KeyField() ? 1 : 0) + (fields.InputIdField() ? 1 : 0) + (fields.LineNumberField() ? 1 : 0);
    for (qsizetype i = 0; i < cols.m_Cols.size(); ++i) {
        count += fields.KeptAsWrittenField(i) ? 1 : 0;
        switch (cols.m_Cols.at(i).m_Field) {
        case BioImportFieldDateOfBirth:
        case BioImportFieldDateOfDeath:
        case BioImportFieldTitle:
        case BioImportFieldSuffix:
            ++count;
            break;
        case BioImportFieldUser:
            count += fields.ColumnField(i) ? 1 : 0;
            break;
        default:
            break;
        }
    }
    return count;
}

// Whether two records keep the same value in the field, of any kind a row stores.
bool RowReaderSameValue(const CBioRegRecord &a, const CBioRegRecord &b, int fieldId)
{
    for (const int kind : {CmnRegValueText, CmnRegValueInteger, CmnRegValueNumber, CmnRegValueDate}) {
        const QVariant x = a.GetValue(fieldId, kind);
        const QVariant y = b.GetValue(fieldId, kind);
        if (x.isValid() != y.isValid())
            return false;
        if (x.isValid())
            return kind == CmnRegValueDate ? x.value<CCmnDate>() == y.value<CCmnDate>() : x == y;
    }
    return true;
}

bool ParentGivenByName(const CBioImportCols &cols, qint32 idField, qint32 nameField)
{
    return cols.IndexOfField(idField) < 0 && cols.IndexOfField(nameField) >= 0;
}

// Whether the heading of the ID column names IDs ("ID", "Tag", "Reg. No."), not
// the animals' names: such values are unique keys whatever the sexes say.
bool ImportIdHeadingNamesIds(const CBioImportCols &cols)
{
    const qint32 column = cols.IndexOfField(BioImportFieldId);
    const QString label = column >= 0 ? cols.m_Cols.at(column).m_Label.trimmed() : QString();
    return !label.isEmpty() && CBioImportHeadings().Meaning(label).m_Field == BioImportFieldId;
}

// By column, whether it is a text column under a heading no table knows, or
// none, in a file without a column of the sex.
std::vector<bool> ImportColumnsOfUnknownWords(const CBioImportCols &cols)
{
    std::vector<bool> unknown(size_t(cols.m_Cols.size()), false);
    if (cols.IndexOfField(BioImportFieldSex) >= 0)
        return unknown;
    const CBioImportHeadings headings;
    for (qsizetype i = 0; i < cols.m_Cols.size(); ++i) {
        const CBioImportCol &col = cols.m_Cols.at(i);
        const QString label = col.m_Label.trimmed();
        unknown[size_t(i)] = col.m_Field == BioImportFieldUser && col.m_Type == BioImportTypeText
                             && (label.isEmpty() || !headings.Meaning(label).IsKnown());
    }
    return unknown;
}

} // namespace

CBioImportRowReader::CBioImportRowReader(CBioReg &reg, const CBioImportCols &cols,
                                         const CBioImportUserFields &fields, CBioImportKeys &keys,
                                         CBioImportReport &report, qsizetype headingColumns, bool cellLineFeeds,
                                         const CCmnCsvLineCensus *census)
    : m_Reg(reg), m_Cols(cols), m_Fields(fields), m_Keys(keys), m_Report(report),
      m_FileColumns(headingColumns > 0 ? std::max(headingColumns, cols.m_Cols.size()) : kRowReaderNoHeading),
      m_FieldsKept((m_FileColumns == kRowReaderNoHeading ? cols.m_Cols.size() : m_FileColumns)
                   + kRowReaderFieldsBeyondColumns),
      m_CellLineFeeds(cellLineFeeds),
      m_SexWords(cols.m_MaleWords, cols.m_FemaleWords), m_NoParent(cols.m_NullId),
      m_NullId(keys.FoldedText(cols.m_NullId.trimmed())), m_UnknownSexWord(GetBioSexText(0)),
      m_ParentCells(cols, keys, report, m_NoParent, m_NullId),
      m_Dates(cols.m_DateFormat, cols.m_TiedDateFormats),
      m_LastTexts(size_t(cols.m_Cols.size())), m_DateTally(cols, report),
      m_Missing(cols.m_Cols.size()),
      m_ValuesPerRow(ImportValuesPerRow(cols, fields)),
      m_NamesAreIds(cols.IndexOfField(BioImportFieldName) < 0),
      m_KeysAreNames(m_NamesAreIds && !ImportIdHeadingNamesIds(cols)),
      m_TableFields(census ? census->TableFields() : 0), m_CensusRows(census ? census->FilledRecords() : 0),
      m_Ledger(census),
      m_IgnoredValues(size_t(cols.m_Cols.size()), 0), m_FewValues(size_t(cols.m_Cols.size())),
      m_KeepsFewValues(ImportColumnsOfUnknownWords(cols))
{
    m_ByName[BioImportSire] = ParentGivenByName(cols, BioImportFieldSireId, BioImportFieldSireName);
    m_ByName[BioImportDam] = ParentGivenByName(cols, BioImportFieldDamId, BioImportFieldDamName);
    // The field that keeps the IDs gets a value a row: its drop-down list makes
    // room for them all at once rather than growing as they come.
    if (m_Fields.KeyField() && m_CensusRows > 0)
        m_Reg.GetLookupLists().ReserveValues(m_Fields.KeyField(), m_CensusRows);
}

bool CBioImportRowReader::Read(const CCmnCsvFormat &format, CCmnTextReader &reader, QIODevice *device,
                               CCmnProgress *progress)
{
    // The bar counts per mille of the file, so that files above 2 GiB fit an int.
    const qint64 size = device->size();
    if (progress) {
        progress->NextPhase(QStringLiteral("Reading rows"));
        progress->SetMaximum(size > 0 ? kRowReaderPerMille : 0);
    }
    CCmnCsvRecordReader records(format, &reader);
    records.SetTableFields(m_TableFields);
    CCmnCsvTablePlace place(format);
    CBioImportRowShape shape(m_TableFields);
    qsizetype shownAt = 0;
    // Views of the record's text: a row keeps copies of only the cells it stores.
    QList<QStringView> cells;
    while (!records.AtEnd()) {
        const qsizetype firstLine = records.LineIndex();
        const int line = int(std::min<qsizetype>(firstLine + 1 + m_LineFeedsInCells, INT_MAX));
        records.NextViews(cells, m_FieldsKept);
        m_FormulaTexts += records.LastFormulaTexts();
        // A line's byte-order mark, and the mark the program's export puts before
        // a text a spreadsheet would run as a formula, are no part of the text.
        const QList<qsizetype> apostrophes = CmnDropSpreadsheetTextMarks(cells);
        if (records.LastRecordHadLineMark()) {
            if (m_MarkedLines++ == 0)
                m_FirstMarkedLine = line;
            m_LastMarkedLine = line;
            m_MarkedLineList.Add(line);
        }
        m_RowValues = records.LastFieldCount();
        qsizetype lines = records.LineIndex() - firstLine;
        if (m_CellLineFeeds) {
            // Where the file's lines end otherwise (CR LF), a line feed inside one
            // still shows as a line of its own.
            const qsizetype feeds = records.LastRecordLineFeeds();
            m_LineFeedsInCells += int(feeds);
            lines += feeds;
        }
        if (lines > 1)
            NoteLongQuotedValue(format, line, lines);
        NoteQuotesReadAsCharacters(records, format, line, cells);
        // A line the format takes for a comment is left out, and named: its first
        // cell may be a tag that begins with the comment mark.
        if (cells.isEmpty() && m_RowValues == 0) {
            m_Ledger.Add(CBioImportLedger::Named, line, lines, m_RowValues);
            m_Report.LineLeftOut(
                CBioImportReport::NoticeReading, line,
                QStringLiteral("Line %1 begins with the comment mark \"%2\": it was left out as a comment")
                    .arg(QString::number(line), QString(format.CommentChar())));
            continue;
        }
        if (CBioImportRowShape::IsBlank(cells, m_RowValues)) {
            m_Ledger.Add(CBioImportLedger::Blank, line, lines, m_RowValues);
            continue;
        }
        const CCmnCsvTablePlace::EPlace at = place.Next(firstLine);
        if (at == CCmnCsvTablePlace::Title) {
            m_Ledger.Add(CBioImportLedger::Title, line, lines, m_RowValues);
            m_Titles.append({line, TitleText(cells)});
            continue;
        }
        if (!m_Titles.isEmpty())
            NameTitles(at == CCmnCsvTablePlace::Heading, line);
        if (at == CCmnCsvTablePlace::Heading) {
            m_Ledger.Add(CBioImportLedger::Heading, line, lines, m_RowValues);
            m_HeadingLine = line;
            m_HeadingRepeat.TakeHeading(cells);
            continue;
        }
        if (m_HeadingRepeat.Repeats(cells)) {
            m_Ledger.Add(CBioImportLedger::Named, line, lines, m_RowValues);
            m_HeadingRepeat.TakeRepeat(cells);
            NameHeadingRepeat(line, cells);
            continue;
        }
        m_HeadingRepeat.Arrange(cells);
        if (shape.Kind(cells, m_RowValues) == CBioImportRowShape::Note) {
            m_Ledger.Add(CBioImportLedger::Named, line, lines, m_RowValues);
            NameNote(line, shape, cells);
            continue;
        }
        TakeRow(line, lines, cells, apostrophes, device, size);
        if (progress && records.LineIndex() / kRowReaderProgressLines != shownAt) {
            shownAt = records.LineIndex() / kRowReaderProgressLines;
            if (size > 0)
                progress->SetProgress(
                    int(std::min<qint64>(kRowReaderPerMille, device->pos() * kRowReaderPerMille / size)));
            if (progress->WasCanceled())
                return false;
        }
    }
    // Titles above a table that never came are named all the same.
    if (!m_Titles.isEmpty())
        NameTitles(false, 0);
    m_Ledger.Finish();
    m_ParentCells.SettleWords(m_Rows, m_ParentNames);
    SettleMissingTexts();
    NoteNamesFromIds();
    return true;
}

// The heading again among the rows, named with the order and the headings it
// reads the rows below by.
void CBioImportRowReader::NameHeadingRepeat(int line, const QList<QStringView> &cells)
{
    QString reading;
    if (m_HeadingRepeat.Rearranges())
        reading = QStringLiteral(", and the rows below it by its order of the columns");
    if (const QString added = m_HeadingRepeat.AddedHeadings(); !added.isEmpty())
        reading += QStringLiteral("; it names columns the heading of line %1 lacks (%2), whose values were read as "
                                  "those of the columns in their place")
                       .arg(QString::number(m_HeadingLine), added);
    m_Report.LineLeftOut(line, QStringLiteral("Line %1, \"%2\", repeats the heading of line %3, as where two "
                                              "files were joined: it was read as a heading, not as %4%5")
                                   .arg(QString::number(line), CBioImportRowShape::FilledText(cells),
                                        QString::number(m_HeadingLine), BioImportAnimalWithArticle(), reading));
}

// A line that is no row of the table, named with what it seemed.
void CBioImportRowReader::NameNote(int line, const CBioImportRowShape &shape, const QList<QStringView> &cells)
{
    const QString text = CBioImportRowShape::FilledText(cells);
    if (shape.LastNoteFilled() <= 1) {
        m_Report.LineLeftOut(line, QStringLiteral("Line %1 holds one value, \"%2\", where the file's rows hold %3: "
                                                  "it was not read as %4")
                                       .arg(QString::number(line), text, QString::number(shape.TableFields()),
                                            BioImportAnimalWithArticle()));
        return;
    }
    m_Report.LineLeftOut(line, QStringLiteral("Line %1, \"%2\", looks like a total, not a row of the table: it was "
                                              "not read as %3")
                                   .arg(QString::number(line), text, BioImportAnimalWithArticle()));
}

// Quotes the reader took for characters of a value, and text after a closing
// quote, are named every time: the file may have meant them otherwise.
void CBioImportRowReader::NoteQuotesReadAsCharacters(const CCmnCsvRecordReader &records, const CCmnCsvFormat &format,
                                                     int line, const QList<QStringView> &cells)
{
    const QChar quote = format.EffectiveQuoteChar();
    const QString quoteName =
        quote == QLatin1Char('"') ? QStringLiteral("double quote") : QStringLiteral("quote %1").arg(quote);
    if (records.LastRecordReadByShape()) {
        const qsizetype taken = records.LastRecordQuotedLines();
        // The line that opened the quote may be a row cut short, its value of
        // many lines swallowing the rows below.
        const QString cutShort = m_RowValues < m_TableFields
                                     ? QStringLiteral(", and line %1 as a row cut short after %2 of the table's %3 "
                                                      "values")
                                           .arg(QString::number(line), QString::number(m_RowValues),
                                                QString::number(m_TableFields))
                                     : QString();
        m_Report.Notice(CBioImportReport::NoticeReading, line,
                        taken > 1 ? QStringLiteral("Line %1: a %2 opens a value that would run to line %3, but each "
                                                   "of those lines is a row of the table: the %2 was read as a "
                                                   "character of the value (\"%4\")%5")
                                        .arg(QString::number(line), quoteName, QString::number(line + taken - 1),
                                             CBioImportRowShape::FilledText(cells), cutShort)
                                  : QStringLiteral("Line %1: its %2s were read as characters where they would give "
                                                   "it another count of values than the table's %3 (\"%4\")")
                                        .arg(QString::number(line), quoteName, QString::number(m_TableFields),
                                             CBioImportRowShape::FilledText(cells)));
    }
    if (records.LastRecordHadUnclosedQuote() && !records.LastRecordReadByShape())
        m_Report.Notice(CBioImportReport::NoticeReading, line,
                        QStringLiteral("Line %1: a %2 opens a value that nothing in the rest of the file closes: it "
                                       "was read as a character of the value (\"%3\")")
                            .arg(QString::number(line), quoteName, CBioImportRowShape::FilledText(cells)));
    for (const qsizetype column : records.LastTextAfterQuote()) {
        if (column >= cells.size() || column >= m_Cols.m_Cols.size())
            continue;
        m_Report.Notice(CBioImportReport::NoticeReading, line,
                        QStringLiteral("Line %1: text follows the closing %2 in the \"%3\" column: it was kept, "
                                       "with its blanks (\"%4\")")
                            .arg(QString::number(line), quoteName, ColumnLabel(column), cells.at(column).toString()));
    }
}

// One of the file's rows, from its first line on.
void CBioImportRowReader::TakeRow(int line, qsizetype lines, const QList<QStringView> &cells,
                                  const QList<qsizetype> &apostrophes, QIODevice *device, qint64 size)
{
    m_Ledger.Add(CBioImportLedger::Row, line, lines, m_RowValues);
    for (const qsizetype column : apostrophes) {
        // Values of columns left out are not read at all.
        if (column >= m_Cols.m_Cols.size() || m_Cols.m_Cols.at(column).m_Field == BioImportFieldIgnore)
            continue;
        m_Report.NamedCells().Mark(line, column);
        m_Report.Notice(CBioImportReport::NoticeReading,
                        QStringLiteral("Line %1: the apostrophe before \"%2\" in the \"%3\" column was read "
                                       "as a spreadsheet's mark for text and left out")
                            .arg(QString::number(line), cells.at(column).toString(), ColumnLabel(column)));
    }
    if (m_Rows.size() == m_Rows.capacity())
        ReserveRows(device->pos(), size);
    ReadRow(line, cells);
}

// A value in quotes over many lines, or in a quote other than the double quote,
// is named: a quote character a name happens to hold would run on to the next.
void CBioImportRowReader::NoteLongQuotedValue(const CCmnCsvFormat &format, int line, qsizetype lines)
{
    constexpr qsizetype kFewLines = 3;
    const QChar quote = format.EffectiveQuoteChar();
    if (lines <= kFewLines && quote == QLatin1Char('"'))
        return;
    m_Report.Notice(CBioImportReport::NoticeReading,
                    QStringLiteral("Line %1: a value enclosed in %2 runs over %3 lines, to line %4")
                        .arg(QString::number(line), quote, QString::number(lines),
                             QString::number(line + lines - 1)));
}

// The text of a title line: its values, as a spreadsheet spreads them over cells.
QString CBioImportRowReader::TitleText(const QList<QStringView> &cells)
{
    QStringList values;
    for (const QStringView cell : cells) {
        if (!CCmnCsvTablePlace::IsBlankField(cell))
            values.append(cell.trimmed().toString());
    }
    return values.join(QLatin1Char(' '));
}

// Titles are named once the line they stand above is known.
void CBioImportRowReader::NameTitles(bool aboveHeadings, int tableLine)
{
    for (const auto &[line, text] : std::as_const(m_Titles)) {
        const QString above = tableLine == 0 ? QStringLiteral("stands before the table")
                              : aboveHeadings ? QStringLiteral("stands before the headings on line %1").arg(tableLine)
                                              : QStringLiteral("stands before the first row on line %1").arg(tableLine);
        m_Report.Change(QStringLiteral("Line %1, \"%2\", %3: it was left out as a title")
                            .arg(QString::number(line), text, above));
    }
    m_Titles.clear();
}


// Room for as many rows as the census counts records that may be rows, at
// once: rows copied into fresh memory at every doubling cost more than their
// reading, most of it the first touch of each new page. Without a census, or
// past its count (where the two readings part), once some rows are read, room
// for as many as the rest of the file holds at that rate. The reader is ahead
// of the rows read, so the guess errs low. A step grows the rows at most
// eightfold: short rows before one huge field must not make the guess ask for
// far more memory than the file needs.
void CBioImportRowReader::ReserveRows(qint64 pos, qint64 size)
{
    constexpr size_t kRowsBeforeGuessing = 4096;
    constexpr double kMostGrowth = 8;
    size_t wanted = std::max<size_t>(m_Rows.size() * 2, 64);
    if (size_t(m_CensusRows) > m_Rows.size()) {
        wanted = size_t(m_CensusRows);
    } else if (m_Rows.size() >= kRowsBeforeGuessing && pos > 0 && size > pos) {
        const double rows = double(m_Rows.size());
        const double guess = std::min(rows * double(size) / double(pos) * 1.05, rows * kMostGrowth);
        wanted = std::max(wanted, size_t(guess));
    }
    m_Rows.reserve(wanted);
    m_Keys.Reserve(qsizetype(std::min<size_t>(wanted, INT_MAX)));
}

void CBioImportRowReader::ReadRow(int line, const QList<QStringView> &cells)
{
    CBioImportRow row;
    row.m_Line = line;
    // One allocation for the record and its count instead of two.
    row.m_Record = QSharedPointer<CBioRegRecord>::create(&m_Reg);
    CBioRegRecord &record = *row.m_Record;
    record.ReserveValues(record.GetValues().size() + m_ValuesPerRow);
    if (m_Fields.LineNumberField())
        record.SetValue(m_Fields.LineNumberField(), CmnRegValueInteger, line);
    if (m_RowValues > m_WidestValues)
        NoteWidth(line, cells);
    if (m_RowValues > m_FileColumns)
        ReportValuesBeyondColumns(line, cells);
    const qsizetype count = std::min(cells.size(), m_Cols.m_Cols.size());
    qsizetype idColumn = -1;
    for (qsizetype i = 0; i < count; ++i) {
        QStringView cell = cells.at(i);
        // A NUL is no character of a name: it comes from a file read in the wrong
        // encoding. Control characters show nothing, or turn a name around on screen.
        QString cleaned;
        const int dropped = BioCleanImportCell(cell, cleaned);
        cell = CmnTrimmedView(cell);
        if (cell.size() > CmnMostShownCharacters) [[unlikely]] {
            SLongCells &longCells = m_LongCells[i];
            longCells.m_Lines.Add(line);
            longCells.m_Longest = std::max(longCells.m_Longest, cell.size());
        }
        if (dropped)
            m_Report.NamedCells().Mark(line, i);
        if (dropped & BioImportCellDroppedNul)
            m_Report.Notice(CBioImportReport::NoticeEncoding, line,
                            QStringLiteral("Line %1 holds NUL characters in the \"%2\" column: they were left out")
                                .arg(QString::number(line), ColumnLabel(i)));
        if (dropped & BioImportCellDroppedControl)
            m_Report.Notice(CBioImportReport::NoticeEncoding, line,
                            QStringLiteral("Line %1 holds control characters in the \"%2\" column: they were left "
                                           "out")
                                .arg(QString::number(line), ColumnLabel(i)));
        // A meaning read from the values keeps them as written too.
        if (const int kept = m_Fields.KeptAsWrittenField(i); kept && !cell.isEmpty())
            record.SetValue(kept, CmnRegValueText, Repeated(i, cell));
        switch (m_Cols.m_Cols.at(i).m_Field) {
        case BioImportFieldId:
            // The null ID stands for no ID, in an animal's own cell too.
            row.m_Id = !m_NullId.isEmpty() && m_Keys.FoldedText(cell.toString()) == m_NullId
                           ? CBioImportKeys::kNone
                           : m_Keys.Key(cell);
            if (m_NamesAreIds) {
                m_Keys.KeepLetters(row.m_Id, cell, true);
                // A name met before may be a duplicate, whose message gives it as this line does.
                if (!m_Keys.LastKeyWasNew())
                    row.m_Name = cell.toString();
            }
            if (m_Fields.KeyField() && row.m_Id != CBioImportKeys::kNone)
                record.SetValue(m_Fields.KeyField(), CmnRegValueText, cell.toString());
            if (m_Fields.InputIdField() && !cell.isEmpty())
                StoreInputId(record, cell, line);
            idColumn = i;
            break;
        case BioImportFieldSireId:
            row.m_Sire = m_ParentCells.Key(m_Rows.size(), i, cell, line);
            break;
        case BioImportFieldDamId:
            row.m_Dam = m_ParentCells.Key(m_Rows.size(), i, cell, line);
            break;
        case BioImportFieldSex:
            ReadSex(record, i, cell, line);
            break;
        case BioImportFieldDateOfBirth:
            StoreDate(record, CBioRegRecord::kDateOfBirthField, i, cell, line);
            break;
        case BioImportFieldDateOfDeath:
            StoreDate(record, CBioRegRecord::kDateOfDeathField, i, cell, line);
            break;
        case BioImportFieldName:
            if (!cell.isEmpty() && !HeldAsMissing(i, cell, line))
                row.m_Name = cell.toString();
            break;
        case BioImportFieldSireName:
        case BioImportFieldDamName:
            if (!cell.isEmpty()) {
                const EBioImportRole role =
                    m_Cols.m_Cols.at(i).m_Field == BioImportFieldSireName ? BioImportSire : BioImportDam;
                if (m_ParentCells.SaysNoParent(cell))
                    m_ParentCells.HoldWord(m_Rows.size(), i, cell, line, role, true);
                else
                    m_ParentNames[role].emplace_back(m_Rows.size(), cell.toString());
            }
            break;
        case BioImportFieldUser:
            if (m_KeepsFewValues[size_t(i)] && !cell.isEmpty())
                m_FewValues[size_t(i)].Add(quint32(m_Rows.size()), CBioImportDistinctValues::Hash(cell), cell);
            if (i == m_Fields.ComputedColumn() && !cell.isEmpty())
                m_ComputedValues.emplace_back(m_Rows.size(), cell.toString());
            else
                StoreUserValue(record, i, cell, line);
            break;
        case BioImportFieldTitle:
            if (!cell.isEmpty() && !HeldAsMissing(i, cell, line))
                record.SetValue(CBioRegRecord::kTitleField, CmnRegValueText, Repeated(i, cell));
            break;
        case BioImportFieldSuffix:
            if (!cell.isEmpty() && !HeldAsMissing(i, cell, line))
                record.SetValue(CBioRegRecord::kNameSuffixField, CmnRegValueText, Repeated(i, cell));
            break;
        case BioImportFieldIgnore:
            m_IgnoredValues[size_t(i)] += cell.isEmpty() ? 0 : 1;
            break;
        default:
            break;
        }
    }
    // A row without a name is named by its ID as it writes it, not as a parent's
    // cell wrote the ID before, nor in the keys' folded letters.
    if (!m_NamesAreIds && row.m_Name.isEmpty() && idColumn >= 0) {
        QStringView ownId = cells.at(idColumn);
        QString cleaned;
        BioCleanImportCell(ownId, cleaned);
        m_Keys.KeepLetters(row.m_Id, ownId.trimmed(), true);
        if (row.m_Id != CBioImportKeys::kNone)
            m_Report.NamedCells().Mark(line, m_Cols.IndexOfField(BioImportFieldName));
    }
    if (record.m_Sex == 0)
        m_SexesUnknown.Add(line);
    if (!m_Unread.empty())
        ReportUnreadValues(row);
    // Each row's values go into the lookup lists as it is read, while its record
    // is in the caches: a pass over a large register afterwards would miss them
    // at every record. The import rebuilds the lists when it drops a row.
    if (row.m_Id != CBioImportKeys::kNone || !row.m_Name.isEmpty())
        m_Reg.GetLookupLists().Update(&record, nullptr, CCmnRegLookupLists::RecordAdded);
    m_Rows.push_back(std::move(row));
}

void CBioImportRowReader::ReadSex(CBioRegRecord &record, qsizetype column, QStringView cell, int line)
{
    if (cell.isEmpty() || ReadAsMissing(column, cell, line))
        return;
    bool gelding = false;
    record.m_Sex = m_SexMemo.Sex(cell, &gelding);
    if (gelding) {
        TallyRowReaderWord(m_GeldingWords, m_GeldingOrder, cell, line);
        // The report says each was read as male.
        m_Report.NamedCells().ExpectSex(line, column, 1);
    }
    if (record.m_Sex != 0)
        return;
    // A word that says the sex is not known is read as written: unknown.
    if (m_NoParent.IsNoParent(cell) || cell.compare(m_UnknownSexWord, Qt::CaseInsensitive) == 0
        || cell.compare(QLatin1String("U"), Qt::CaseInsensitive) == 0)
        return;
    TallyRowReaderWord(m_UnknownSexWords, m_UnknownSexOrder, cell, line);
    m_Report.NamedCells().Mark(line, column);
}

// Empty values after the last one, as spreadsheets leave, make no column.
void CBioImportRowReader::NoteWidth(int line, const QList<QStringView> &cells)
{
    // Values past those kept are counted as they are.
    const bool allKept = m_RowValues == cells.size();
    qsizetype width = m_RowValues;
    while (allKept && width > m_WidestValues && CCmnCsvTablePlace::IsBlankField(cells.at(width - 1)))
        --width;
    if (width > m_WidestValues) {
        m_WidestValues = width;
        m_WidestLine = line;
    }
}

// A row with more values than the file has columns loses the rest; empty values
// after the last one, as spreadsheets leave, carry nothing to lose.
void CBioImportRowReader::ReportValuesBeyondColumns(int line, const QList<QStringView> &cells)
{
    const bool allKept = m_RowValues == cells.size();
    qsizetype last = m_RowValues - 1;
    while (allKept && last >= m_FileColumns && CCmnCsvTablePlace::IsBlankField(cells.at(last)))
        --last;
    const qsizetype beyond = last + 1 - m_FileColumns;
    if (beyond <= 0)
        return;
    m_Report.Change(beyond == 1 ? QStringLiteral("Line %1, 1 value beyond the file's %2 columns was left out")
                                      .arg(line)
                                      .arg(m_FileColumns)
                                : QStringLiteral("Line %1, %2 values beyond the file's %3 columns were left out")
                                      .arg(line)
                                      .arg(beyond)
                                      .arg(m_FileColumns));
}

// The cell's text, shared with the same column's text of the row before when
// the two are equal: owners, colours and titles repeat from row to row, and one
// shared text is one allocation fewer to keep and to free.
const QString &CBioImportRowReader::Repeated(qsizetype column, QStringView cell)
{
    QString &last = m_LastTexts[size_t(column)];
    if (!CmnSameShortText(last, cell))
        last = cell.toString();
    return last;
}

void CBioImportRowReader::StoreDate(CBioRegRecord &record, int fieldId, qsizetype column, QStringView cell,
                                    int line)
{
    if (cell.isEmpty() || ReadAsMissing(column, cell, line))
        return;
    const CBioImportDateReading::SRead read = m_Dates.Read(cell);
    if (read.m_Date.IsEmpty()) {
        m_Unread.push_back(SUnread{column, cell.toString(),
                                   QStringLiteral("a date (%1)").arg(m_Dates.FormatInWords())});
        return;
    }
    record.SetValue(fieldId, CmnRegValueDate, QVariant::fromValue(read.m_Date));
    m_DateTally.Add(read, column, cell, line);
}

void CBioImportRowReader::StoreUserValue(CBioRegRecord &record, qsizetype column, QStringView cell, int line)
{
    const int fieldId = m_Fields.ColumnField(column);
    if (!fieldId || cell.isEmpty())
        return;
    const int type = m_Fields.ColumnFieldType(column);
    if ((type == CmnRegFieldInteger || type == CmnRegFieldNumber) && ReadAsMissing(column, cell, line))
        return;
    bool ok = false;
    switch (type) {
    case CmnRegFieldDate:
        StoreDate(record, fieldId, column, cell, line);
        break;
    case CmnRegFieldInteger:
        if (const int value = cell.toInt(&ok, 10); ok) {
            record.SetValue(fieldId, CmnRegValueInteger, value);
            CheckZerosKept(column, cell, QString::number(value));
        } else {
            m_Unread.push_back(SUnread{column, cell.toString(), QStringLiteral("a whole number")});
        }
        break;
    case CmnRegFieldNumber:
        if (const double value = cell.toDouble(&ok); ok) {
            record.SetValue(fieldId, CmnRegValueNumber, value);
            CheckZerosKept(column, cell, QString::number(value, 'g', QLocale::FloatingPointShortest));
        } else {
            m_Unread.push_back(SUnread{column, cell.toString(), QStringLiteral("a number")});
        }
        break;
    default:
        if (!HeldAsMissing(column, cell, line))
            record.SetValue(fieldId, CmnRegValueText, Repeated(column, cell));
        break;
    }
}

// A cell of a date, number or sex that says only that the value is missing
// ("NA", as R writes it) is empty: named once for its whole column, not line by
// line, where a herdbook holds thousands of them.
bool CBioImportRowReader::ReadAsMissing(qsizetype column, QStringView cell, int line)
{
    if (!BioIsMissingValueWord(cell))
        return false;
    m_Report.NamedCells().Expect(line, column, QString());
    m_Missing.AddMissing(column, cell, line);
    return true;
}

// In a column of text a word for a missing value waits for the whole column,
// which shows whether it is one: it may be a value of its own there.
bool CBioImportRowReader::HeldAsMissing(qsizetype column, QStringView cell, int line)
{
    // A name may be any word: "Na" is a dog's, never a writer's "NA".
    if (!BioIsMissingValueAsWritten(cell)) {
        m_Missing.AddTextValue(column, cell);
        return false;
    }
    // Marked now: a word released as a value after all is stored as written,
    // which the check of the register finds the same; one held is empty.
    m_Report.NamedCells().Expect(line, column, QString());
    m_Missing.Hold(column, cell, line, m_Rows.size());
    return true;
}

void CBioImportRowReader::SettleMissingTexts()
{
    for (qsizetype column = 0; column < m_Cols.m_Cols.size(); ++column) {
        if (!m_Missing.HasHeld(column) || m_Missing.HoldsMissing(column))
            continue;
        for (const CBioImportMissingValues::SHeld &held : m_Missing.Release(column))
            StoreText(m_Rows[held.m_Row], column, held.m_Word);
    }
}

// A text held aside that is a value after all, stored where its column puts it.
void CBioImportRowReader::StoreText(CBioImportRow &row, qsizetype column, const QString &text)
{
    int fieldId = 0;
    switch (m_Cols.m_Cols.at(column).m_Field) {
    case BioImportFieldName:
        row.m_Name = text;
        return;
    case BioImportFieldTitle:
        fieldId = CBioRegRecord::kTitleField;
        break;
    case BioImportFieldSuffix:
        fieldId = CBioRegRecord::kNameSuffixField;
        break;
    default:
        fieldId = m_Fields.ColumnField(column);
        break;
    }
    row.m_Record->SetValue(fieldId, CmnRegValueText, text);
    m_Reg.GetLookupLists().Update(row.m_Record.data(), nullptr, CCmnRegLookupLists::RecordAdded);
}

// The rows of a name column that give no name: the first row of each ID makes an
// animal, which takes its ID as its name.
void CBioImportRowReader::NoteNamesFromIds()
{
    if (m_NamesAreIds)
        return;
    std::vector<bool> seen(size_t(m_Keys.Count()), false);
    for (const CBioImportRow &row : m_Rows) {
        if (row.m_Id == CBioImportKeys::kNone || seen[size_t(row.m_Id)])
            continue;
        seen[size_t(row.m_Id)] = true;
        if (row.m_Name.isEmpty())
            m_NamedByIds.Add(row.m_Line);
    }
}

// A number field holds the value, not how it was written: a tag's or chip's
// leading zeros ("0071") are lost in it. The columns a file's values ask for are
// never such fields; a cell that still meets one is named, and the account of
// the file's cells is short by it.
void CBioImportRowReader::CheckZerosKept(qsizetype column, QStringView cell, const QString &stored)
{
    const QStringView digits = cell.startsWith(u'+') || cell.startsWith(u'-') ? cell.mid(1) : cell;
    if (digits.size() < 2 || digits.front() != u'0' || !digits.at(1).isDigit())
        return;
    m_Unread.push_back(SUnread{column, cell.toString(), stored, true});
    m_Ledger.CellNotKept();
}

void CBioImportRowReader::StoreInputId(CBioRegRecord &record, QStringView cell, int)
{
    if (m_Fields.InputIdType() != CmnRegFieldInteger) {
        record.SetValue(m_Fields.InputIdField(), CmnRegValueText, cell.toString());
        return;
    }
    bool ok = false;
    const qint64 id = cell.toLongLong(&ok, 10);
    if (ok)
        record.SetValue(m_Fields.InputIdField(), CmnRegValueInteger64, id);
    else
        m_Unread.push_back(
            SUnread{m_Cols.IndexOfField(BioImportFieldId), cell.toString(), QStringLiteral("a whole number")});
}

void CBioImportRowReader::StoreOutsideId(CBioRegRecord &record, const QString &id)
{
    if (m_Fields.KeyField()) {
        record.SetValue(m_Fields.KeyField(), CmnRegValueText, id);
        ++m_OutsideIdsKept;
    }
    if (m_Fields.InputIdField() && m_Fields.InputIdType() != CmnRegFieldInteger) {
        record.SetValue(m_Fields.InputIdField(), CmnRegValueText, id);
    } else if (m_Fields.InputIdField()) {
        // A parent's ID that is no whole number is kept as its name alone.
        bool ok = false;
        if (const qint64 value = id.toLongLong(&ok, 10); ok)
            record.SetValue(m_Fields.InputIdField(), CmnRegValueInteger64, value);
    }
    // The parent went into the lookup lists before it had these values.
    if (m_Fields.KeyField() || m_Fields.InputIdField())
        m_Reg.GetLookupLists().Update(&record, nullptr, CCmnRegLookupLists::RecordAdded);
}

QStringList CBioImportRowReader::OtherValuesDiffering(size_t index, size_t otherIndex) const
{
    const CBioRegRecord &a = *m_Rows[index].m_Record;
    const CBioRegRecord &b = *m_Rows[otherIndex].m_Record;
    QStringList labels;
    for (qsizetype column = 0; column < m_Cols.m_Cols.size(); ++column) {
        bool same = true;
        switch (m_Cols.m_Cols.at(column).m_Field) {
        case BioImportFieldDateOfDeath:
            same = a.DateOfDeath() == b.DateOfDeath();
            break;
        case BioImportFieldTitle:
            same = RowReaderSameValue(a, b, CBioRegRecord::kTitleField);
            break;
        case BioImportFieldSuffix:
            same = RowReaderSameValue(a, b, CBioRegRecord::kNameSuffixField);
            break;
        case BioImportFieldUser:
            same = column == m_Fields.ComputedColumn() ? ComputedValue(index) == ComputedValue(otherIndex)
                                                       : RowReaderSameValue(a, b, m_Fields.ColumnField(column));
            break;
        default:
            break;
        }
        // A meaning read from the values keeps them as written: "Gelding" is no "M".
        if (const int kept = m_Fields.KeptAsWrittenField(column); kept && same)
            same = RowReaderSameValue(a, b, kept);
        if (!same)
            labels.append(ColumnLabel(column));
    }
    return labels;
}

qsizetype CBioImportRowReader::ValueColumns() const
{
    return std::count_if(m_Cols.m_Cols.cbegin(), m_Cols.m_Cols.cend(), [](const CBioImportCol &col) {
        return col.m_Field != BioImportFieldId && col.m_Field != BioImportFieldIgnore;
    });
}

QString CBioImportRowReader::ComputedValue(size_t index) const
{
    const auto found = std::lower_bound(m_ComputedValues.cbegin(), m_ComputedValues.cend(), index,
                                        [](const auto &value, size_t i) { return value.first < i; });
    return found != m_ComputedValues.cend() && found->first == index ? found->second : QString();
}

const CBioImportFewValues *CBioImportRowReader::FewValues(qsizetype column) const
{
    return column >= 0 && size_t(column) < m_KeepsFewValues.size() && m_KeepsFewValues[size_t(column)]
               ? &m_FewValues[size_t(column)]
               : nullptr;
}

// The values of the row that did not read as their column's type, named with the
// row's animal once the row is read: nothing is dropped without a word.
void CBioImportRowReader::ReportUnreadValues(const CBioImportRow &row)
{
    for (const SUnread &unread : m_Unread) {
        m_Report.NamedCells().Mark(row.m_Line, unread.m_Column);
        const QString animal = !row.m_Name.isEmpty()                ? row.m_Name
                               : row.m_Id == CBioImportKeys::kNone ? QString()
                                                                   : QString(m_Keys.Letters(row.m_Id));
        // One pass over the text, so that a value holding "%1" stays as it is.
        if (unread.m_Kept) {
            m_Report.Change(QStringLiteral("Line %1, %2: \"%3\" in the \"%4\" column was kept as the number %5: its "
                                           "leading zeros are lost")
                                .arg(QString::number(row.m_Line), animal, unread.m_Cell, ColumnLabel(unread.m_Column),
                                     unread.m_What));
            continue;
        }
        ++m_NotRead[unread.m_Column];
        m_Report.Change(QStringLiteral("Line %1, %2: \"%3\" in the \"%4\" column is not %5 and was left out")
                            .arg(QString::number(row.m_Line), animal, unread.m_Cell, ColumnLabel(unread.m_Column),
                                 unread.m_What));
    }
    m_Unread.clear();
}

QString CBioImportRowReader::LineMarksLeftOut() const
{
    if (m_MarkedLines == 0)
        return QString();
    if (m_MarkedLines == 1)
        return QStringLiteral("Line %1 begins with a byte-order mark: it was left out").arg(m_FirstMarkedLine);
    if (m_MarkedLines == m_LastMarkedLine - m_FirstMarkedLine + 1)
        return QStringLiteral("Lines %1 to %2 begin with a byte-order mark: it was left out of each")
            .arg(m_FirstMarkedLine)
            .arg(m_LastMarkedLine);
    return m_MarkedLineList.WithLines(
        QStringLiteral("%1 lines, from line %2 to line %3, begin with a byte-order mark: it was left out of each")
            .arg(CmnInt64WithThousands(m_MarkedLines), QString::number(m_FirstMarkedLine),
                 QString::number(m_LastMarkedLine)));
}

QString CBioImportRowReader::FormulaTextsRead(const CCmnCsvFormat &format) const
{
    if (!format.FormulaTexts())
        return QString();
    QStringList sentences;
    if (m_FormulaTexts > 0)
        sentences.append(QStringLiteral("%1 %2 written as a spreadsheet's formula of a text (=\"0101\"), as "
                                        "spreadsheets keep leading zeros, %3 read as that text (0101)")
                             .arg(CmnInt64WithThousands(m_FormulaTexts),
                                  m_FormulaTexts == 1 ? QStringLiteral("cell") : QStringLiteral("cells"),
                                  m_FormulaTexts == 1 ? QStringLiteral("was") : QStringLiteral("were")));
    QStringList kept;
    for (const qsizetype column : format.FormulaColumns()) {
        if (column < m_Cols.m_Cols.size())
            kept.append(QStringLiteral("\"%1\"").arg(ColumnLabel(column)));
    }
    if (!kept.isEmpty())
        sentences.append(QStringLiteral("the %1 %2 %3 other formulas too (a sheet's working, =B2+1): every cell of "
                                        "%4 was kept as written, formulas of a text among them")
                             .arg(kept.size() == 1 ? QStringLiteral("column") : QStringLiteral("columns"),
                                  kept.join(QStringLiteral(", ")),
                                  kept.size() == 1 ? QStringLiteral("holds") : QStringLiteral("hold"),
                                  kept.size() == 1 ? QStringLiteral("it") : QStringLiteral("them")));
    if (sentences.isEmpty())
        return QString();
    QString text = sentences.join(QStringLiteral("; "));
    text[0] = text.at(0).toUpper();
    return text;
}

QString CBioImportRowReader::ColumnLabel(qsizetype column) const
{
    return BioImportColumnLabel(m_Cols, column);
}

// A value of megabytes is a damaged file's more often than a breeder's, but no
// value is lost without a word: it is kept whole, and the lists, charts and
// messages that show it cut it to what a screen holds.
void CBioImportRowReader::ReportLongCells()
{
    for (auto it = m_LongCells.cbegin(); it != m_LongCells.cend(); ++it) {
        const qsizetype count = it->m_Lines.Count();
        m_Report.Notice(
            CBioImportReport::NoticeReading,
            it->m_Lines.WithLines(
                QStringLiteral("In the \"%1\" column, %2 longer than the %3 characters a list, chart or message "
                               "shows (the longest %4 characters): kept whole, and shown cut to the first %3")
                    .arg(ColumnLabel(it.key()),
                         count == 1 ? QStringLiteral("1 value is")
                                    : QStringLiteral("%1 values are").arg(CmnInt64WithThousands(count)),
                         CmnInt64WithThousands(CmnMostShownCharacters), CmnInt64WithThousands(it->m_Longest))));
    }
}

void CBioImportRowReader::ReportColumns()
{
    ReportLongCells();
    const QString animals = GetBioTerm(kBioTermAnimal, BioTermPlural | BioTermLowerCase);
    const QString animal = GetBioTerm(kBioTermAnimal, BioTermLowerCase);
    for (const QString &word : std::as_const(m_UnknownSexOrder)) {
        const CBioImportLineList &lines = m_UnknownSexWords[word];
        const qsizetype count = lines.Count();
        m_Report.Change(lines.WithLines(count == 1
                                            ? QStringLiteral("1 %1 has the sex '%2', read as unknown").arg(animal, word)
                                            : QStringLiteral("%1 %2 have the sex '%3', read as unknown")
                                                  .arg(CmnInt64WithThousands(count), animals, word)));
    }
    // The register keeps the sex alone: that the animal was gelded is lost.
    for (const QString &word : std::as_const(m_GeldingOrder)) {
        const CBioImportLineList &lines = m_GeldingWords[word];
        const qsizetype count = lines.Count();
        m_Report.Change(lines.WithLines(
            QStringLiteral("%1 %2 the sex \"%3\", a gelding: read as male")
                .arg(CmnInt64WithThousands(count),
                     count == 1 ? QStringLiteral("%1 has").arg(animal) : QStringLiteral("%1 have").arg(animals),
                     word)));
    }
    m_DateTally.Report();
    std::vector<QString> labels;
    labels.reserve(size_t(m_Cols.m_Cols.size()));
    for (qsizetype column = 0; column < m_Cols.m_Cols.size(); ++column)
        labels.push_back(ColumnLabel(column));
    m_Missing.Report(m_Report, labels);
    m_ParentCells.ReportParentsInAnotherForm();
    if (const qsizetype count = m_NamedByIds.Count(); count > 0)
        m_Report.Change(
            m_NamedByIds.WithLines(count == 1 ? QStringLiteral("1 %1 without a name was named by its ID").arg(animal)
                                              : QStringLiteral("%1 %2 without a name were named by their ID")
                                                    .arg(CmnInt64WithThousands(count), animals)));
    for (auto it = m_NotRead.cbegin(); it != m_NotRead.cend(); ++it)
        m_NotReadByColumn.append({ColumnLabel(it.key()), it.value()});
    std::sort(m_NotReadByColumn.begin(), m_NotReadByColumn.end());
}
