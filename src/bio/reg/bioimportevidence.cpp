/*
 * Gathers what the import's column guesses need from a delimited file in one pass over its
 * records. For each column it notes the kinds of value seen, the counts of date shapes and sex
 * words, and its distinct values keyed by a case-folded hash, each with the row where it first
 * appeared. It also keeps each row's sex words and a sample of rows spread over the file. Links
 * and ReadingsDiffer then match one column's distinct values against a key column's, and IsFor
 * tells whether the gathered evidence still fits the chosen encoding and format.
 */
#include "bioimportevidence.h"

#include "cmncsvrecordreader.h"
#include "cmnfilenames.h"
#include "cmnnumbertext.h"
#include "cmnprogress.h"
#include "cmntextreader.h"

#include <QIODevice>

namespace {

// The hash of a value as the import compares values: trimmed, letter case folded.
size_t FoldedHash(QStringView value)
{
    size_t hash = 14695981039346656037ULL;
    // Each character is hashed in upper case, so "ab12" and "AB12" fall together; AddRow trims the
    // value before hashing.
    for (const QChar c : value) {
        hash ^= c.toUpper().unicode();
        hash *= 1099511628211ULL;
    }
    return hash;
}

bool AllDigits(QStringView text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

// The numbers between the separators, when the value is digits and that separator only.
QList<QStringView> DigitGroups(QStringView value, QChar separator)
{
    // Empty parts are kept, so "2020--01" has an empty group, which AllDigits rejects, and the
    // value has no grouping at all.
    QList<QStringView> groups = value.split(separator);
    for (const QStringView group : groups) {
        if (!AllDigits(group) || group.size() > 4)
            return {};
    }
    return groups;
}

bool IsDay(QStringView text)
{
    const int day = text.toInt();
    return text.size() <= 2 && day >= 1 && day <= 31;
}

bool IsMonth(QStringView text)
{
    const int month = text.toInt();
    return text.size() <= 2 && month >= 1 && month <= 12;
}

bool IsYear(QStringView text)
{
    // A year is known by its width alone: any four digits count.
    return text.size() == 4;
}

} // namespace

// Gives -1 or the shape index counted in m_DateShapes. For example, "03/04/2020" is
// DateEitherOrder, "13/04/2020" is DateDayFirst, "04/13/2020" is DateMonthFirst, and "04/2020" is
// DateEitherOrder.
int CBioImportEvidence::DateShape(QStringView value)
{
    if (const QList<QStringView> parts = DigitGroups(value, QLatin1Char('-')); parts.size() == 3) {
        return IsYear(parts.at(0)) && IsMonth(parts.at(1)) && IsDay(parts.at(2)) ? DateIso : -1;
    }
    if (const QList<QStringView> parts = DigitGroups(value, QLatin1Char('.')); parts.size() == 3) {
        return IsDay(parts.at(0)) && IsMonth(parts.at(1)) && IsYear(parts.at(2)) ? DateDotted : -1;
    }
    const QList<QStringView> parts = DigitGroups(value, QLatin1Char('/'));
    if (parts.size() == 2)
        return IsMonth(parts.at(0)) && IsYear(parts.at(1)) ? DateEitherOrder : -1;
    // Both leading groups must first pass as days (up to 31) before the code asks which of them
    // can be the month.
    if (parts.size() != 3 || !IsYear(parts.at(2)) || !IsDay(parts.at(0)) || !IsDay(parts.at(1)))
        return -1;
    const bool firstIsMonth = IsMonth(parts.at(0));
    const bool secondIsMonth = IsMonth(parts.at(1));
    if (firstIsMonth && secondIsMonth)
        return DateEitherOrder;
    if (secondIsMonth)
        return DateDayFirst;
    if (firstIsMonth)
        return DateMonthFirst;
    return -1;
}

int CBioImportEvidence::KindOfValue(const QString &value)
{
    if (value.isEmpty())
        return KindEmpty;
    // Whole numbers are tested before dates, and dates before decimals, so "01.02.2020" counts as
    // a date.
    if (CmnIsIntegerText(value))
        return KindInteger;
    if (DateShape(value) >= 0)
        return KindDate;
    if (CmnIsDecimalNumberText(value))
        return KindDecimal;
    return KindText;
}

QString CBioImportEvidence::Gather(QIODevice *device, const CCmnTextEncoding &encoding, const CCmnCsvFormat &format,
                                   const QString &maleWords, const QString &femaleWords, CCmnProgress *progress)
{
    *this = CBioImportEvidence();
    m_Encoding = encoding;
    m_Format = format;
    // Empty words are dropped and the rest trimmed, so "m, Male," gives "M" and "MALE".
    m_MaleWords = maleWords.toUpper().split(QLatin1Char(','), Qt::SkipEmptyParts);
    m_FemaleWords = femaleWords.toUpper().split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (QString &word : m_MaleWords)
        word = word.trimmed();
    for (QString &word : m_FemaleWords)
        word = word.trimmed();

    if (!device->seek(0))
        return CmnDeviceReadErrorText(*device);
    CCmnTextReader text;
    if (QString error = text.Open(encoding, device); !error.isEmpty())
        return error;
    CCmnCsvRecordReader records(format, &text);
    bool header = format.HeaderFlag();
    // The size is raised to at least 1 so that the progress division never divides by zero.
    const qint64 size = qMax<qint64>(device->size(), 1);
    for (qsizetype row = 0; !records.AtEnd(); ++row) {
        QStringList fields = records.Next(kMaxColumns);
        m_WidestRow = qMax(m_WidestRow, records.LastFieldCount());
        if (fields.isEmpty())
            continue;
        // Only the first non-empty record can be the heading, and only when the format says there
        // is one.
        if (header) {
            header = false;
            for (QString &name : fields)
                name = name.trimmed();
            m_Headers = fields;
            continue;
        }
        AddRow(fields);
        KeepSpreadRow(fields);
        // The count also includes the heading and empty records. Progress is in thousandths of the
        // bytes read: at position 500 of 2000 it reports 250.
        if (progress && row % 4096 == 0) {
            progress->SetProgress(int(device->pos() * 1000 / size));
            if (progress->WasCanceled())
                return QStringLiteral("Cancelled");
        }
    }
    if (text.HasFailed())
        return text.ErrorText();
    if (!device->seek(0))
        return CmnDeviceReadErrorText(*device);
    m_Gathered = true;
    return QString();
}

void CBioImportEvidence::AddRow(const QStringList &fields)
{
    // The row is the number of data rows already added, so m_RowSexes and each m_FirstRow share
    // one numbering.
    const auto row = quint32(m_RowSexes.size());
    quint8 sex = 0;
    if (m_Columns.size() < fields.size())
        m_Columns.resize(fields.size());
    for (qsizetype i = 0; i < fields.size(); ++i) {
        SColumn &column = m_Columns[i];
        const QString value = fields.at(i).trimmed();
        if (value.isEmpty()) {
            column.m_Kinds |= KindEmpty;
            continue;
        }
        ++column.m_Values;
        const int kind = KindOfValue(value);
        column.m_Kinds |= kind;
        if (kind == KindDate)
            ++column.m_DateShapes[size_t(DateShape(value))];
        if (kind == KindText) {
            const QString upper = value.toUpper();
            const bool male = m_MaleWords.contains(upper);
            const bool female = m_FemaleWords.contains(upper);
            if (male || female) {
                column.m_Kinds |= KindSexWord;
                ++column.m_SexWords;
            }
            // Bit 1 means male and bit 2 means female; a row holding both words gets 3, which
            // Links counts as neither.
            sex |= (male ? 1 : 0) | (female ? 2 : 0);
        }
        const bool integer = kind == KindInteger;
        const size_t hash = FoldedHash(value);
        // Values already known keep counting after the cap is reached, but new ones are not stored
        // and m_Capped is set.
        auto found = column.m_Distinct.find(hash);
        if (found != column.m_Distinct.end()) {
            ++found->m_Count;
        } else if (column.m_Distinct.size() < kMaxDistinct) {
            column.m_Distinct.insert(hash, SValue{row, 1, integer});
        } else {
            column.m_Capped = true;
        }
    }
    m_RowSexes.push_back(sex);
}

// Every row while there is room, then every second of those kept and of the rows
// to come, and so on: the rows kept stay spread evenly over the file read so far.
void CBioImportEvidence::KeepSpreadRow(const QStringList &fields)
{
    // Were kSpreadRows 2, rows 0 to 3 are kept and then halved to 0 and 2 with stride 2. Row 4 is
    // added, and row 6 makes four again, which halves to 0 and 4 with stride 4.
    const qsizetype row = RowCount() - 1;
    if (row % m_SpreadStride != 0)
        return;
    m_SpreadRows.append(fields);
    if (m_SpreadRows.size() < 2 * kSpreadRows)
        return;
    QList<QStringList> kept;
    kept.reserve(kSpreadRows);
    for (qsizetype i = 0; i < m_SpreadRows.size(); i += 2)
        kept.append(std::move(m_SpreadRows[i]));
    m_SpreadRows = std::move(kept);
    m_SpreadStride *= 2;
}

bool CBioImportEvidence::IsFor(const CCmnTextEncoding &encoding, const CCmnCsvFormat &format) const
{
    return m_Gathered && m_Encoding == encoding && m_Format == format;
}

const CBioImportEvidence::SColumn *CBioImportEvidence::Column(qsizetype column) const
{
    return column >= 0 && column < m_Columns.size() ? &m_Columns.at(column) : nullptr;
}

// m_Cells and m_Hits count cells, but m_Males and m_Females count distinct values. The sex is
// taken from the key row where the value first appeared.
CBioImportEvidence::SLinks CBioImportEvidence::Links(qsizetype column, qsizetype keyColumn) const
{
    SLinks links;
    const SColumn *values = Column(column);
    const SColumn *keys = Column(keyColumn);
    if (!values || !keys)
        return links;
    for (auto it = values->m_Distinct.cbegin(); it != values->m_Distinct.cend(); ++it) {
        links.m_Cells += it->m_Count;
        if (!it->m_Integer)
            links.m_NotWhole += it->m_Count;
        const auto key = keys->m_Distinct.constFind(it.key());
        if (key == keys->m_Distinct.cend())
            continue;
        links.m_Hits += it->m_Count;
        const quint8 sex = m_RowSexes.at(key->m_FirstRow);
        if (sex == 1)
            ++links.m_Males;
        else if (sex == 2)
            ++links.m_Females;
    }
    return links;
}

// True when some value of the column is in both key columns but first appeared in different rows,
// so the two keys would lead to different rows.
bool CBioImportEvidence::ReadingsDiffer(qsizetype column, qsizetype keyColumn, qsizetype otherKeyColumn) const
{
    const SColumn *values = Column(column);
    const SColumn *keys = Column(keyColumn);
    const SColumn *otherKeys = Column(otherKeyColumn);
    if (!values || !keys || !otherKeys)
        return false;
    for (auto it = values->m_Distinct.cbegin(); it != values->m_Distinct.cend(); ++it) {
        const auto key = keys->m_Distinct.constFind(it.key());
        const auto otherKey = otherKeys->m_Distinct.constFind(it.key());
        if (key != keys->m_Distinct.cend() && otherKey != otherKeys->m_Distinct.cend()
            && key->m_FirstRow != otherKey->m_FirstRow)
            return true;
    }
    return false;
}
