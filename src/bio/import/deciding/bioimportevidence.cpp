#include "bioimportevidence.h"

#include "bioimportheadingrepeat.h"
#include "cmntext.h"

#include "bioimportcelltext.h"
#include "bioimportcols.h"
#include "bioimportheadings.h"
#include "bioimportrowshape.h"
#include "biomissingvaluewords.h"
#include "bionoparentwords.h"
#include "biosexwordmemo.h"
#include "biosexwords.h"
#include "cmncsvlinecensus.h"
#include "cmncsvrecordreader.h"
#include "cmncsvtableplace.h"
#include "cmndateprovider.h"
#include "cmnfilenames.h"
#include "cmnnumbertext.h"
#include "cmnprogress.h"
#include "cmnspreadsheettextmark.h"
#include "cmntextreader.h"

#include <QIODevice>
#include <QScopeGuard>
#include <QSet>
#include <QVarLengthArray>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

// The values read last in any column, by their hash: a herd's parents are
// mostly named within a few hundred rows of their own.
constexpr size_t kRecentReadings = 2048;
// A column's first values look for their readings there whatever comes of it;
// after these, while at least one in so many found one.
constexpr qsizetype kElsewhereTrial = 64;
constexpr qsizetype kElsewhereShare = 8;

// Whether a text that CmnIsIntegerText accepts reads as an int. Nine ASCII
// digits or fewer always do, and most IDs are such: they are not handed to the
// locale's number parser.
bool ImportIntegerTextFitsInt(QStringView value)
{
    const QStringView trimmed = CmnTrimmedView(value);
    const qsizetype sign = !trimmed.isEmpty() && (trimmed.front() == u'+' || trimmed.front() == u'-') ? 1 : 0;
    if (trimmed.size() - sign <= 9
        && std::all_of(trimmed.cbegin() + sign, trimmed.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return true;
    bool ok = false;
    (void)trimmed.toInt(&ok, 10);
    return ok;
}

// Whether the value is the whole number written as a program writes it, without
// sign or leading zero.
bool ImportValueIsNumber(QStringView value, qsizetype number)
{
    if (value.isEmpty() || (value.size() > 1 && value.front() == u'0'))
        return false;
    // ASCII digits, as nearly every row's number is written, are compared
    // without the locale's number parser, which costs more than the row.
    if (std::all_of(value.cbegin(), value.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; })) {
        for (qsizetype i = value.size(); i-- > 0; number /= 10) {
            if (number % 10 != value[i].unicode() - u'0')
                return false;
        }
        return number == 0;
    }
    bool ok = false;
    const qlonglong read = value.toLongLong(&ok);
    return ok && value.front() != u'+' && read == number;
}

// Widens the column's range of whole numbers by a distinct value written in
// plain digits; signed numbers and those too long to read leave it as it is.
void EvidenceKeepWholeRange(CBioImportEvidence::SColumn &column, QStringView value)
{
    constexpr qsizetype kMostDigits = 18;
    if (value.size() > kMostDigits
        || !std::all_of(value.cbegin(), value.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return;
    qint64 number = 0;
    for (const QChar digit : value)
        number = number * 10 + (digit.unicode() - u'0');
    const bool first = column.m_MostWhole < column.m_LeastWhole;
    column.m_LeastWhole = first ? number : std::min(column.m_LeastWhole, number);
    column.m_MostWhole = first ? number : std::max(column.m_MostWhole, number);
    ++column.m_DistinctWhole;
}

// A text that is no date, and whether it is the column's first such text.
void EvidenceCountUndated(CBioImportEvidence::SColumn &column, QStringView value)
{
    if (column.m_Undated++ == 0)
        column.m_FirstUndated = value.toString();
    else if (column.m_UndatedAlike && value != column.m_FirstUndated)
        column.m_UndatedAlike = false;
}

// Whether the line ends with the separator, blanks after it aside: an empty
// last field written enclosed ("" of R's empty texts) is a field the row
// writes, no separator it ends with. Columns aligned by blanks end nowhere.
bool EvidenceLineEndsWithSeparator(QStringView line, const CCmnCsvFormat &format)
{
    if (format.IsAligned())
        return true;
    const QChar separator = format.Separator();
    qsizetype end = line.size();
    while (end > 0 && line[end - 1] != separator && line[end - 1].isSpace())
        --end;
    return end > 0 && line[end - 1] == separator;
}

// The texts of a record's fields.
QStringList ImportFieldTexts(const QList<QStringView> &fields)
{
    QStringList texts;
    texts.reserve(fields.size());
    for (const QStringView field : fields)
        texts.append(field.toString());
    return texts;
}

} // namespace

int CBioImportEvidence::KindOfValue(QStringView value)
{
    CBioImportDateReading::SShape shapeOf;
    return KindOfValue(value, &shapeOf);
}

int CBioImportEvidence::KindOfValue(QStringView value, CBioImportDateReading::SShape *shapeOf)
{
    if (value.isEmpty())
        return KindEmpty;
    if (BioIsMissingValueWord(value))
        return KindMissing;
    // A whole number has no shape of its own.
    if (CmnIsIntegerText(value))
        return ImportIntegerTextFitsInt(value) ? KindInteger : KindText;
    *shapeOf = CBioImportDateReading::ShapeOf(value);
    if (shapeOf->m_Shape >= 0)
        return KindDate;
    if (CmnIsDecimalNumberText(value))
        return KindDecimal;
    return KindText;
}

// Everything the evidence reads in a value that depends on its text alone.
CBioImportCellReading CBioImportEvidence::ReadCell(QStringView value, bool inSexColumn, const CBioSexWords &sexWords) const
{
    CBioImportCellReading reading;
    // The value's shape is read once, for its kind and for its shape in a date column.
    CBioImportDateReading::SShape shapeOf;
    reading.m_Kind = KindOfValue(value, &shapeOf);
    reading.m_DateCounted =
        reading.m_Kind == KindDate || reading.m_Kind == KindInteger || reading.m_Kind == KindText;
    if (reading.m_DateCounted)
        reading.m_DateShape = CBioImportDateReading::ShapeInDateColumn(value, shapeOf, m_Today);
    reading.m_WithDigits = reading.m_Kind == KindInteger
                           || std::any_of(value.cbegin(), value.cend(), [](QChar c) { return c.isDigit(); });
    // A sex column's words are read by its own memo: none read here.
    reading.m_Sex = reading.m_Kind == KindText && !inSexColumn ? sexWords.Sex(value) : -1;
    return reading;
}

CCmnOutcome CBioImportEvidence::Gather(QIODevice *device, const CCmnTextEncoding &encoding,
                                       const CCmnCsvFormat &format, const QString &maleWords,
                                       const QString &femaleWords, CCmnProgress *progress)
{
    *this = CBioImportEvidence();
    m_Encoding = encoding;
    m_Format = format;
    m_MaleWords = maleWords;
    m_FemaleWords = femaleWords;
    m_Today = CmnGetDateProvider().Today();
    const CBioSexWords sexWords(maleWords, femaleWords);
    const CBioNoParentWords noParent;
    // However the pass ends, the rows it spread are the evidence's.
    const auto spread = qScopeGuard([this] { m_SpreadRows = m_Spread.TakeRows(); });

    // The rows as the import reads them: the table's count of fields, which the
    // census of the file's lines finds, tells them from the lines that are none.
    // The import reuses the census where it reads the file the same way.
    auto taken = std::make_shared<CCmnCsvLineCensus>();
    if (const CCmnOutcome outcome = taken->Take(device, encoding, format, progress); !outcome.IsDone())
        return outcome;
    const CCmnCsvLineCensus &census = *taken;
    m_Census = CBioImportTakenCensus(std::move(taken), encoding, format, device->size());
    if (!device->seek(0))
        return CCmnOutcome::FromError(CmnDeviceReadErrorText(*device));
    m_ExpectedRows = census.FilledRecords();
    CCmnTextReader text;
    if (QString error = text.Open(encoding, device); !error.isEmpty())
        return CCmnOutcome::FromError(error);
    CCmnCsvRecordReader records(format, &text);
    records.SetTableFields(census.TableFields());
    CCmnCsvTablePlace place(format);
    CBioImportRowShape shape(census.TableFields());
    CBioImportHeadingRepeat headingRepeat;
    const qint64 size = qMax<qint64>(device->size(), 1);
    // The column whose heading says it holds the sex, where 1 and 2 are sexes.
    CBioSexWordMemo sexMemo(sexWords);
    CBioImportCellMemo recent(kRecentReadings);
    SRowContext context{sexWords, noParent, -1, sexMemo, recent};
    // Views of the record's text: of most records no field is kept.
    QList<QStringView> fields;
    // The fields that lost characters the import leaves out, made anew.
    QStringList cleaned;
    for (qsizetype row = 0; !records.AtEnd(); ++row) {
        // Enough values to judge a record blank as every step judges it.
        records.NextViews(fields, CBioImportRowShape::kBlankRowValues);
        const qsizetype values = records.LastFieldCount();
        if (values == 0)
            continue;
        // The whole file votes on its quote, line by line as the file has them.
        for (qsizetype line = records.RecordLine(); line < records.LineIndex(); ++line)
            m_QuoteVotes.AddLine(records.RecordLineText(line), format.Separator());
        // The values as the import's rows read them: without a line's byte-order
        // mark, the program's spreadsheet marks and the characters no value holds.
        CmnDropSpreadsheetTextMarks(fields);
        if (CBioImportRowShape::IsBlank(fields, values))
            continue;
        KeepSurveyedFields(fields, cleaned);
        const CCmnCsvTablePlace::EPlace at = place.Next(records.RecordLine());
        if (at == CCmnCsvTablePlace::Title)
            continue;
        if (at == CCmnCsvTablePlace::Heading) {
            headingRepeat.TakeHeading(fields);
            context.m_SexColumn = TakeHeaders(ImportFieldTexts(fields));
            m_HeadingEndsWithSeparator = EvidenceLineEndsWithSeparator(records.RecordLineText(records.LineIndex() - 1),
                                                                       format);
            // A heading one field short of the table's rows heads them from their
            // second field on, as R writes it over its row names.
            if (context.m_SexColumn >= 0 && m_Headers.size() + 1 == census.TableFields())
                ++context.m_SexColumn;
            continue;
        }
        // The heading again, where two exports were joined, is no row: its words
        // would break a column of row numbers.
        if (headingRepeat.Repeats(fields)) {
            headingRepeat.TakeRepeat(fields);
        } else {
            headingRepeat.Arrange(fields);
            const CBioImportRowShape::EKind kind = shape.Kind(fields, values);
            if (kind == CBioImportRowShape::Row && m_RowLinesEndWithSeparator)
                m_RowLinesEndWithSeparator = EvidenceLineEndsWithSeparator(
                    records.RecordLineText(records.LineIndex() - 1), format);
            AddShapedRow(kind, fields, values, context);
        }
        if (progress && row % 4096 == 0) {
            progress->SetProgress(int(device->pos() * 1000 / size));
            if (progress->WasCanceled())
                return CCmnOutcome::Cancelled();
        }
    }
    if (text.HasFailed())
        return CCmnOutcome::FromError(text.ErrorText());
    if (!device->seek(0))
        return CCmnOutcome::FromError(CmnDeviceReadErrorText(*device));
    // Before anything weighs links: the row names' trial below weighs parents
    // by the sexes of the animals they name, and the links are kept as weighed.
    FindSexColumns();
    HeadRowNames();
    m_Gathered = true;
    m_RowEnds = CBioImportRowEndTrial::Decide(*this);
    return CCmnOutcome();
}

void CBioImportEvidence::GatherRows(const QStringList &headers, const QList<QStringList> &rows,
                                    const QString &maleWords, const QString &femaleWords)
{
    *this = CBioImportEvidence();
    m_Today = CmnGetDateProvider().Today();
    m_MaleWords = maleWords;
    m_FemaleWords = femaleWords;
    const CBioSexWords sexWords(maleWords, femaleWords);
    const CBioNoParentWords noParent;
    CBioSexWordMemo sexMemo(sexWords);
    CBioImportCellMemo recent(kRecentReadings);
    SRowContext context{sexWords, noParent, TakeHeaders(headers), sexMemo, recent};
    CBioImportRowShape shape;
    QList<QStringView> fields;
    QStringList cleaned;
    for (const QStringList &row : rows) {
        fields.clear();
        for (qsizetype i = 0; i < std::min(row.size(), CBioImportRowShape::kBlankRowValues); ++i)
            fields.append(row.at(i));
        // Each row as the file's rows are read: its cells cleaned alike, notes and blanks no rows.
        CmnDropSpreadsheetTextMarks(fields);
        KeepSurveyedFields(fields, cleaned);
        AddShapedRow(shape.Kind(fields, row.size()), fields, row.size(), context);
    }
    m_SpreadRows = m_Spread.TakeRows();
    FindSexColumns();
    HeadRowNames();
}

// R's write.table writes no heading over the row names: a heading one field
// short of every row heads the columns from the second on, as write.csv's
// empty first heading does. The shape proves it whatever the first column
// holds: the row numbers of a table R filtered (541, 542, 600 ...) are no
// longer those of the rows, and row names may be words.
void CBioImportEvidence::HeadRowNames()
{
    if (!m_Headers.isEmpty() && RowCount() > 0 && m_NarrowestRow == m_WidestRow
        && m_WidestRow == m_Headers.size() + 1) {
        m_Headers.prepend(QString());
        m_RowLabels = !HoldsRowNumbers(0);
        m_HeadingShort = true;
    }
}

bool CBioImportEvidence::RowsMayEndWithSeparator() const
{
    const SColumn *last = Column(m_WidestRow - 1);
    return m_HeadingShort && m_RowLinesEndWithSeparator && !m_HeadingEndsWithSeparator && m_Headers.size() > 2 && last
           && last->m_Values == 0;
}

void CBioImportEvidence::HeadRowsEndingWithSeparator(bool ending)
{
    if (!m_HeadingShort)
        return;
    if (ending == m_HeadsRowsEnding)
        return;
    m_HeadsRowsEnding = ending;
    if (ending) {
        m_Headers.removeFirst();
        m_Headers.append(QString());
        m_RowLabels = false;
    } else {
        m_Headers.removeLast();
        m_Headers.prepend(QString());
        m_RowLabels = !HoldsRowNumbers(0);
    }
}

// The fields of the columns surveyed, without the characters no value holds;
// those that lost some are made anew in `cleaned`.
void CBioImportEvidence::KeepSurveyedFields(QList<QStringView> &fields, QStringList &cleaned)
{
    if (fields.size() > kMaxColumns)
        fields.resize(kMaxColumns);
    if (cleaned.size() < fields.size())
        cleaned.resize(fields.size());
    for (qsizetype i = 0; i < fields.size(); ++i)
        BioCleanImportCell(fields[i], cleaned[i]);
}

// Notes and blank lines are no rows of the table, for the evidence as for the import.
void CBioImportEvidence::AddShapedRow(CBioImportRowShape::EKind kind, const QList<QStringView> &fields,
                                      qsizetype values, SRowContext &context)
{
    if (kind == CBioImportRowShape::Row)
        AddRow(fields, values, context);
}

void CBioImportEvidence::AddRow(const QList<QStringView> &fields, qsizetype values, const SRowContext &context)
{
    m_NarrowestRow = RowCount() == 0 ? values : qMin(m_NarrowestRow, values);
    m_WidestRow = qMax(m_WidestRow, values);
    AddRow(fields, context.m_SexWords, context.m_NoParent, context.m_SexColumn, context.m_SexMemo, context.m_Recent);
    KeepSpreadRow(fields);
    if (RowCount() == kRowsBeforeSizing && m_ExpectedRows > RowCount())
        SizeDistinctValues();
}

// A column whose values were mostly distinct so far (IDs, names, parents) goes
// on so: its table is sized once for the rows the file holds at that rate,
// where growing by doubling moved every value at each step, most of them into
// memory touched for the first time. Columns of few values keep growing as they go.
void CBioImportEvidence::SizeDistinctValues()
{
    const qsizetype rows = RowCount();
    for (SColumn &column : m_Columns) {
        const qsizetype distinct = column.m_Distinct.size();
        if (distinct * 4 >= rows)
            column.m_Distinct.Reserve(std::min(kMaxDistinct, distinct * m_ExpectedRows / rows));
    }
}

// A column that fills its table after the sizing (parents, named only in the
// rows of later generations) grows to the values the rest of the file holds at
// its rate so far, where doubling moved its values a dozen times, each time into
// fresh memory. Where the rate promises no more than doubling, Count doubles.
void CBioImportEvidence::GrowDistinctValues(SColumn &column, qsizetype rows)
{
    if (m_ExpectedRows > rows)
        column.m_Distinct.Reserve(std::min(kMaxDistinct, column.m_Distinct.size() * m_ExpectedRows / rows));
}

qsizetype CBioImportEvidence::TakeHeaders(QStringList headers)
{
    for (QString &name : headers)
        name = name.trimmed();
    m_Headers = std::move(headers);
    const CBioImportHeadings headings;
    for (qsizetype i = 0; i < m_Headers.size(); ++i) {
        if (headings.Meaning(m_Headers.at(i)).m_Field == BioImportFieldSex)
            return i;
    }
    return -1;
}

void CBioImportEvidence::AddRow(const QList<QStringView> &fields, const CBioSexWords &sexWords,
                                const CBioNoParentWords &noParent, qsizetype sexColumn, CBioSexWordMemo &sexMemo,
                                CBioImportCellMemo &recent)
{
    const auto row = quint32(m_RowCount);
    if (m_Columns.size() < fields.size())
        m_Columns.resize(fields.size());
    // A row's IDs lie anywhere in their columns' tables: each slot is asked for
    // before the first is counted, so that their misses overlap.
    QVarLengthArray<size_t, 32> hashes(fields.size());
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const QStringView value = CmnTrimmedView(fields.at(i));
        hashes[i] = value.isEmpty() ? 0 : CBioImportDistinctValues::Hash(value);
        if (!value.isEmpty())
            m_Columns[i].m_Distinct.Prefetch(hashes[i]);
    }
    for (qsizetype i = 0; i < fields.size(); ++i) {
        SColumn &column = m_Columns[i];
        const QStringView value = CmnTrimmedView(fields.at(i));
        if (row == 0)
            column.m_RowNumbers = value == u"0" || value == u"1";
        else if (column.m_RowNumbers)
            column.m_RowNumbers = ImportValueIsNumber(value, qsizetype(row) + column.m_FirstRowNumber);
        if (row == 0 && column.m_RowNumbers)
            column.m_FirstRowNumber = value == u"1" ? 1 : 0;
        if (value.isEmpty()) {
            column.m_Kinds |= KindEmpty;
            continue;
        }
        ++column.m_Values;
        const size_t hash = hashes[i];
        column.m_Few.Add(row, hash, value);
        if (column.m_Distinct.IsFull() && qsizetype(row) >= kRowsBeforeSizing)
            GrowDistinctValues(column, qsizetype(row) + 1);
        SValue *distinct = column.m_Distinct.Count(hash, kMaxDistinct);
        // A value met before reads as it read then: each text is read once.
        const bool metBefore = distinct && distinct->m_Count > 1;
        const CBioImportCellReading *known = metBefore ? column.m_Memo.Find(hash, value) : nullptr;
        // A value new to the column may have been read in another one lately: a
        // parent in its offspring's rows, named as a key on its own row above.
        // The sex column reads its words apart.
        const bool seekElsewhere = !known && i != sexColumn
                                   && (column.m_ElsewhereSought < kElsewhereTrial
                                       || column.m_ElsewhereFound * kElsewhereShare >= column.m_ElsewhereSought);
        const CBioImportCellReading *readElsewhere = seekElsewhere ? recent.Find(hash, value) : nullptr;
        if (seekElsewhere) {
            ++column.m_ElsewhereSought;
            column.m_ElsewhereFound += readElsewhere ? 1 : 0;
        }
        const CBioImportCellReading reading = known            ? *known
                                              : readElsewhere ? *readElsewhere
                                                              : ReadCell(value, i == sexColumn, sexWords);
        if (!known && !readElsewhere && i != sexColumn)
            recent.KeepRecent(hash, value, reading);
        if (!known && metBefore)
            column.m_Memo.Keep(hash, value, reading);
        else if (!known && distinct)
            column.m_Memo.KeepRecent(hash, value, reading);
        const int kind = reading.m_Kind;
        column.m_Kinds |= kind;
        // Whole numbers and texts are counted as the dates they would be (a year
        // alone, eight digits, a month in words): only the deduction tells which
        // columns hold dates.
        if (reading.m_DateCounted)
            CBioImportDateReading::Count(reading.m_DateShape, &column.m_DateShapes);
        if (kind == KindText && reading.m_DateShape.m_Shape < 0 && !reading.m_DateShape.m_WordedYear)
            EvidenceCountUndated(column, value);
        if (kind == KindInteger && value.size() > 1 && value.front() == QLatin1Char('0'))
            ++column.m_LeadingZeros;
        if (reading.m_WithDigits)
            ++column.m_WithDigits;
        if (kind == KindMissing)
            ++column.m_MissingWords;
        else if (kind == KindDate)
            ++column.m_Dates;
        const bool noParentWord = metBefore ? distinct->m_NoParent : noParent.IsNoParent(value);
        if (noParentWord)
            ++column.m_NoParentWords;
        if (kind == KindText || i == sexColumn) {
            const int read = i == sexColumn ? sexMemo.Sex(value) : reading.m_Sex >= 0 ? reading.m_Sex : sexWords.Sex(value);
            if (read != 0) {
                column.m_Kinds |= KindSexWord;
                ++column.m_SexWords;
                if (const qsizetype index = column.m_Few.IndexOf(hash); index >= 0)
                    column.m_FewSexes[size_t(index)] |= quint8(read);
            }
        }
        if (!distinct) {
            column.m_Capped = true;
        } else if (distinct->m_Count == 1) {
            distinct->m_FirstRow = row;
            distinct->m_Integer = kind == KindInteger;
            if (kind == KindInteger)
                EvidenceKeepWholeRange(column, value);
            distinct->m_NoParent = noParentWord;
            distinct->m_Missing = kind == KindMissing;
        }
    }
    // A column the row does not reach has no number there; the first row bounds
    // the columns that may hold numbers, so that each is cleared once.
    if (row == 0)
        m_RowNumberReach = fields.size();
    for (; m_RowNumberReach > fields.size(); --m_RowNumberReach)
        m_Columns[m_RowNumberReach - 1].m_RowNumbers = false;
    ++m_RowCount;
}

// Every row while there is room, then every second of those kept and of the rows
// to come, and so on: the rows kept stay spread evenly over the file read so far.
void CBioImportEvidence::KeepSpreadRow(const QList<QStringView> &fields)
{
    m_Spread.Offer(RowCount() - 1, fields);
}

bool CBioImportEvidence::IsFor(const CCmnTextEncoding &encoding, const CCmnCsvFormat &format,
                               const QString &maleWords, const QString &femaleWords) const
{
    return m_Gathered && m_Encoding == encoding && m_Format == format && m_MaleWords == maleWords
           && m_FemaleWords == femaleWords;
}

double CBioImportEvidence::ChanceHits(qsizetype column, qsizetype keyColumn) const
{
    return ChanceHits(column, keyColumn, Links(column, keyColumn));
}

double CBioImportEvidence::ChanceHits(qsizetype column, qsizetype keyColumn, const SLinks &links) const
{
    const SColumn *values = Column(column);
    const SColumn *keys = Column(keyColumn);
    if (!values || !keys || values->m_MostWhole < values->m_LeastWhole || keys->m_MostWhole < keys->m_LeastWhole)
        return 0;
    const double span = double(values->m_MostWhole - values->m_LeastWhole) + 1;
    const double keySpan = double(keys->m_MostWhole - keys->m_LeastWhole) + 1;
    const double overlap = double(std::min(values->m_MostWhole, keys->m_MostWhole))
                           - double(std::max(values->m_LeastWhole, keys->m_LeastWhole)) + 1;
    if (overlap <= 0)
        return 0;
    // Capped keys kept fewer distinct values than they hold: as dense as the whole file, at most.
    const double density = std::min(1.0, double(keys->m_Capped ? keys->m_Values : keys->m_DistinctWhole) / keySpan);
    return double(links.m_Cells - links.m_NotWhole) * std::min(1.0, overlap / span) * density;
}

bool CBioImportEvidence::LinksBeyondChance(qsizetype column, qsizetype keyColumn) const
{
    return LinksBeyondChance(column, keyColumn, Links(column, keyColumn));
}

bool CBioImportEvidence::LinksBeyondChance(qsizetype column, qsizetype keyColumn, const SLinks &links) const
{
    constexpr qsizetype kFewestNamed = 3;
    return links.m_Distinct >= kFewestNamed && HitsBeyondChance(column, keyColumn, links);
}

bool CBioImportEvidence::HitsBeyondChance(qsizetype column, qsizetype keyColumn, const SLinks &links) const
{
    constexpr double kTimesChance = 4;
    return double(links.m_Hits) >= kTimesChance * ChanceHits(column, keyColumn, links) + 1;
}

const CBioImportEvidence::SColumn *CBioImportEvidence::Column(qsizetype column) const
{
    return column >= 0 && column < m_Columns.size() ? &m_Columns.at(column) : nullptr;
}

QList<qsizetype> CBioImportEvidence::DistinctValueCounts() const
{
    QList<qsizetype> counts;
    counts.reserve(m_Columns.size());
    for (const SColumn &column : m_Columns)
        counts.append(column.m_Capped ? column.m_Values : column.m_Distinct.size());
    return counts;
}

bool CBioImportEvidence::HoldsRowNumbers(qsizetype column) const
{
    const SColumn *values = Column(column);
    return values && values->m_RowNumbers && values->m_Values == RowCount() && RowCount() > 0;
}

QList<qsizetype> CBioImportEvidence::RepeatedRows(const QList<QStringList> &rows)
{
    QList<qsizetype> repeated;
    QSet<QStringList> met;
    for (qsizetype row = 0; row < rows.size(); ++row) {
        if (met.contains(rows.at(row)))
            repeated.append(row);
        else
            met.insert(rows.at(row));
    }
    return repeated;
}

qsizetype CBioImportEvidence::LinksOnRows(const QList<QStringList> &rows, const QList<qsizetype> &which,
                                          qsizetype column, qsizetype keyColumn) const
{
    const SColumn *keys = Column(keyColumn);
    if (!keys)
        return 0;
    qsizetype hits = 0;
    for (const qsizetype row : which) {
        const QString value = rows.at(row).value(column).trimmed();
        if (!value.isEmpty() && value != rows.at(row).value(keyColumn).trimmed()
            && keys->m_Distinct.constFind(CBioImportDistinctValues::Hash(value)) != keys->m_Distinct.cend())
            ++hits;
    }
    return hits;
}

void CBioImportEvidence::FindSexColumns()
{
    m_SexColumns.clear();
    for (qsizetype c = 0; c < m_Columns.size(); ++c) {
        const SColumn &column = m_Columns.at(c);
        if (column.m_SexWords == 0 || !column.m_Few.IsFew() || !column.m_Few.Repeats())
            continue;
        // A sex column's words are half its values at least ("M", "F", "?");
        // a parent's column of a few sires, one named "Stallion", is none.
        const auto sexed = std::count_if(column.m_FewSexes.cbegin(), column.m_FewSexes.cend(),
                                         [](quint8 sex) { return sex != 0; });
        if (sexed * 2 >= column.m_Few.Size())
            m_SexColumns.append(c);
    }
}

quint8 CBioImportEvidence::RowSex(quint32 row) const
{
    quint8 sex = 0;
    for (const qsizetype c : m_SexColumns) {
        const SColumn &column = m_Columns.at(c);
        if (const qsizetype index = column.m_Few.IndexAt(row); index >= 0)
            sex |= column.m_FewSexes[size_t(index)];
    }
    return sex;
}

CBioImportEvidence::SLinks CBioImportEvidence::Links(qsizetype column, qsizetype keyColumn) const
{
    SLinks links;
    const SColumn *values = Column(column);
    const SColumn *keys = Column(keyColumn);
    if (!values || !keys)
        return links;
    // Both are surveyed columns, fewer than 2^32 each.
    const quint64 pair = quint64(column) << 32 | quint64(keyColumn);
    {
        const std::lock_guard lock(m_LinksMemo.m_Mutex);
        if (const auto known = m_LinksMemo.m_Links.constFind(pair); known != m_LinksMemo.m_Links.cend())
            return *known;
    }
    for (auto it = values->m_Distinct.cbegin(); it != values->m_Distinct.cend(); ++it) {
        if (it->m_Missing)
            links.m_Missing += it->m_Count;
        if (it->m_NoParent || it->m_Missing)
            continue;
        links.m_Cells += it->m_Count;
        if (!it->m_Integer)
            links.m_NotWhole += it->m_Count;
        const auto key = keys->m_Distinct.constFind(it.key());
        if (key == keys->m_Distinct.cend())
            continue;
        links.m_Hits += it->m_Count;
        ++links.m_Distinct;
        // A column of few values keeps each row's: whether the value stands in
        // the row it names at all, not only first ("Pen" 4 in animal 4's row).
        const bool own = values->m_Few.IsFew()
                             ? values->m_Few.IndexAt(key->m_FirstRow) == values->m_Few.IndexOf(it.key())
                             : it->m_FirstRow == key->m_FirstRow;
        if (own)
            ++links.m_OwnRows;
        const quint8 sex = RowSex(key->m_FirstRow);
        if (sex == 1)
            ++links.m_Males;
        else if (sex == 2)
            ++links.m_Females;
    }
    const std::lock_guard lock(m_LinksMemo.m_Mutex);
    m_LinksMemo.m_Links.insert(pair, links);
    return links;
}

CBioImportEvidence::TFewCounts CBioImportEvidence::NamedRowsValues(qsizetype column, qsizetype keyColumn,
                                                                   qsizetype fewColumn,
                                                                   const CCmnProgress *cancel) const
{
    TFewCounts counts{};
    const SColumn *values = Column(column);
    const SColumn *keys = Column(keyColumn);
    const SColumn *few = Column(fewColumn);
    if (!values || !keys || !few || !few->m_Few.IsFew())
        return counts;
    for (auto it = values->m_Distinct.cbegin(); it != values->m_Distinct.cend(); ++it) {
        if (cancel && cancel->WasCanceled())
            break;
        if (it->m_NoParent)
            continue;
        const auto key = keys->m_Distinct.constFind(it.key());
        if (key == keys->m_Distinct.cend())
            continue;
        const qsizetype index = few->m_Few.IndexAt(key->m_FirstRow);
        ++counts[size_t(index < 0 ? CBioImportFewValues::kMostValues : index)];
    }
    return counts;
}
