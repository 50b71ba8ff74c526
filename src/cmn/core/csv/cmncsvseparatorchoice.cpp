#include "cmncsvseparatorchoice.h"

#include "cmncsvformat.h"
#include "cmncsvlinecensus.h"
#include "cmncsvquoteescape.h"
#include "cmncsvquotevotes.h"
#include "cmncsvrecordreader.h"
#include "cmncsvtableplace.h"
#include "cmntext.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <limits>
#include <tuple>
#include <vector>

namespace {

constexpr char16_t kSeparatorChoiceQuote = u'"';
// Rows past the table's first line whose cells the comparison of kinds reads.
constexpr qsizetype kSeparatorChoiceRows = 400;
// A column whose values are of one kind but for a quarter at most has a kind.
constexpr qsizetype kSeparatorChoiceKindShare = 4;
constexpr qsizetype kSeparatorChoiceKindValues = 3;
// The fewest typed values that make a column of such values.
constexpr qsizetype kSeparatorChoiceTypedValues = 2;
// Lines of the table's count among which its heading may stand.
constexpr qsizetype kSeparatorChoiceHeadingLines = 64;
// How much more consistent another mark's data must be than a common
// separator's to be taken over it.
constexpr double kSeparatorChoiceBetterScore = 0.01;
// The other marks tried, those on the most lines, and the share of the lines
// (one in so many) each must stand on.
constexpr qsizetype kSeparatorChoiceOtherMarks = 4;
constexpr qsizetype kSeparatorChoiceMarkShare = 2;
// A mark splits a reading's typed values where it stands in them on one row
// read in so many at least.
constexpr qsizetype kSeparatorChoiceSplitShare = 4;

// The grounds one separator beats another on, in the order they weigh.
enum ESeparatorGround {
    SeparatorGroundNone,
    SeparatorGroundCount,
    SeparatorGroundQuotes,
    SeparatorGroundTypedValues,
    SeparatorGroundConsistency,
    SeparatorGroundHeading,
    SeparatorGroundKinds,
    SeparatorGroundCells
};

// A value of digits and the marks of numbers and dates, else text.
bool SeparatorChoiceIsFigure(QStringView value)
{
    bool digit = false;
    for (const QChar c : value) {
        if (c.isDigit())
            digit = true;
        else if (c != u'/' && c != u'-' && c != u'.' && c != u',' && c != u':' && c != u'+')
            return false;
    }
    return digit;
}

// Reads a value as a number, a date or a time, in the shapes spreadsheets and
// programs write them: each step takes what it reads, or nothing.
class CSeparatorChoiceTypedValue
{
public:
    explicit CSeparatorChoiceTypedValue(QStringView value)
        : m_Value(value)
    {
    }

    // "12", "-12.5", "12,5", "1,234,567.5", "1 234,5".
    bool IsNumber()
    {
        m_At = 0;
        if (!Take(u'+'))
            Take(u'-');
        const qsizetype wholeStart = m_At;
        if (!Digits(1, kMost))
            return false;
        if (m_At - wholeStart <= 3) {
            for (const QChar mark : {QChar(u','), QChar(u'.'), QChar(u' '), QChar(u'\'')}) {
                while (ThousandsGroup(mark)) {
                }
            }
        }
        const qsizetype beforeFraction = m_At;
        if (!((Take(u'.') || Take(u',')) && Digits(1, kMost)))
            m_At = beforeFraction;
        return AtEnd();
    }

    // "2011-03-04", "04.03.2011", "1984/03/21", "742-04-02", "21-Mar-1984",
    // "Mar 21 1984", "Mar 21, 1984", each perhaps with a time after a blank or
    // a "T" ("1984-03-21 00:00:00", "1984-03-21T12:30:00.000").
    bool IsDate()
    {
        m_At = 0;
        if (MonthWord()) {
            if (!(Blanks() && Digits(1, 2)))
                return false;
            Take(u',');
            if (!(Blanks() && Digits(4, 4)))
                return false;
        } else {
            if (!Digits(1, kMost))
                return false;
            const QChar mark = Peek();
            if (!QStringView(u"/-. ").contains(mark) || !Take(mark))
                return false;
            const bool word = MonthWord();
            if (!(word || (mark != u' ' && Digits(1, 2))) || !Take(mark) || !Digits(1, kMost))
                return false;
        }
        const qsizetype beforeTime = m_At;
        if (!((Take(u' ') || Take(u'T')) && Time()))
            m_At = beforeTime;
        return AtEnd();
    }

    // "12:30", "12:30:00", "12:30:00.000".
    bool IsTime()
    {
        m_At = 0;
        return Time() && AtEnd();
    }

private:
    static constexpr qsizetype kMost = std::numeric_limits<qsizetype>::max();

    bool AtEnd() const { return m_At == m_Value.size(); }
    QChar Peek() const { return AtEnd() ? QChar() : m_Value[m_At]; }
    bool Take(QChar c)
    {
        if (AtEnd() || m_Value[m_At] != c)
            return false;
        ++m_At;
        return true;
    }
    // A run of digits of that many, all taken.
    bool Digits(qsizetype fewest, qsizetype most)
    {
        qsizetype end = m_At;
        while (end < m_Value.size() && m_Value[end].isDigit())
            ++end;
        if (end - m_At < fewest || end - m_At > most)
            return false;
        m_At = end;
        return true;
    }
    bool Blanks()
    {
        const qsizetype start = m_At;
        while (Take(u' ')) {
        }
        return m_At > start;
    }
    bool ThousandsGroup(QChar mark)
    {
        const qsizetype start = m_At;
        if (Take(mark) && Digits(3, 3))
            return true;
        m_At = start;
        return false;
    }
    // A month's short name, as "21-Mar-1984" spells it.
    bool MonthWord()
    {
        static constexpr std::array<QStringView, 12> kMonths{u"jan", u"feb", u"mar", u"apr", u"may", u"jun",
                                                             u"jul", u"aug", u"sep", u"oct", u"nov", u"dec"};
        const QStringView word = m_Value.sliced(m_At).first(std::min<qsizetype>(3, m_Value.size() - m_At));
        const qsizetype end = m_At + word.size();
        if (word.size() < 3 || (end < m_Value.size() && m_Value[end].isLetter())
            || std::none_of(kMonths.cbegin(), kMonths.cend(),
                            [word](QStringView month) { return word.compare(month, Qt::CaseInsensitive) == 0; }))
            return false;
        m_At = end;
        return true;
    }
    bool Time()
    {
        if (!(Digits(1, 2) && Take(u':') && Digits(2, 2)))
            return false;
        const qsizetype beforeSeconds = m_At;
        if (!(Take(u':') && Digits(2, 2))) {
            m_At = beforeSeconds;
            return true;
        }
        const qsizetype beforeFraction = m_At;
        if (!(Take(u'.') && Digits(1, kMost)))
            m_At = beforeFraction;
        return true;
    }

    QStringView m_Value;
    qsizetype m_At = 0;
};

// The kinds of typed values. A date or a time is the stronger proof of the two:
// any two numbers split at a comma or a point read as one with a decimal mark.
enum ESeparatorChoiceType { SeparatorChoiceUntyped, SeparatorChoiceNumber, SeparatorChoiceDate };

ESeparatorChoiceType SeparatorChoiceTypeOf(QStringView value)
{
    CSeparatorChoiceTypedValue typed(value);
    if (typed.IsDate() || typed.IsTime())
        return SeparatorChoiceDate;
    return typed.IsNumber() ? SeparatorChoiceNumber : SeparatorChoiceUntyped;
}

// The marks that stand inside the typed values of the rows' columns of such
// values, with the rows that hold each, in a date or in any, and its first
// value. A column is typed where most of its values with digits are, and half
// of all at least: a date column holds "ca. 2005" and "spring 2005" beside its
// dates, and words without a digit ("NA", "unknown") say there is no value.
// `lines`: each row's line, from 1; `heading`: the line above the rows, which
// names their columns where it holds no typed value.
QList<CCmnCsvSeparatorChoice::SFit::STypedMark> SeparatorChoiceTypedMarks(const std::vector<QStringList> &rows,
                                                                          const std::vector<qsizetype> &lines,
                                                                          const QStringList &heading, qsizetype fields)
{
    std::vector<qsizetype> values(size_t(fields), 0);
    std::vector<qsizetype> withDigits(size_t(fields), 0);
    std::vector<qsizetype> typed(size_t(fields), 0);
    for (const QStringList &row : rows) {
        for (qsizetype c = 0; c < fields; ++c) {
            const QStringView value = CmnTrimmedView(row.at(c));
            if (CCmnCsvTablePlace::IsBlankField(value))
                continue;
            ++values[size_t(c)];
            withDigits[size_t(c)] += std::any_of(value.cbegin(), value.cend(), [](QChar ch) { return ch.isDigit(); });
            typed[size_t(c)] += SeparatorChoiceTypeOf(value) != SeparatorChoiceUntyped ? 1 : 0;
        }
    }
    std::vector<qsizetype> typedColumns;
    for (qsizetype c = 0; c < fields; ++c) {
        const qsizetype n = typed[size_t(c)];
        if (n >= kSeparatorChoiceTypedValues
            && n * 2 > withDigits[size_t(c)]
            && n * 2 >= values[size_t(c)])
            typedColumns.push_back(c);
    }
    // A heading one field short lacks the row names' field.
    const qsizetype shift = heading.size() + 1 == fields ? 1 : 0;
    const bool heads = std::none_of(heading.cbegin(), heading.cend(), [](const QString &cell) {
        return SeparatorChoiceTypeOf(CmnTrimmedView(cell)) != SeparatorChoiceUntyped;
    });
    const auto columnName = [&heading, heads, shift](qsizetype c) {
        const QString name = c >= shift && c - shift < heading.size() ? heading.at(c - shift).trimmed() : QString();
        return !heads || name.isEmpty()
                   ? QStringLiteral("column %1").arg(c + 1)
                   : QStringLiteral("the \"%1\" column").arg(CmnShownText(name));
    };
    QList<CCmnCsvSeparatorChoice::SFit::STypedMark> marks;
    for (size_t r = 0; r < rows.size(); ++r) {
        // A row counts once for each mark, in however many of its values.
        std::array<bool, 128> seen{};
        std::array<bool, 128> seenInDate{};
        for (const qsizetype c : typedColumns) {
            const QStringView value = CmnTrimmedView(rows[r].at(c));
            const ESeparatorChoiceType type = SeparatorChoiceTypeOf(value);
            if (type == SeparatorChoiceUntyped)
                continue;
            for (const QChar mark : value) {
                const char16_t at = mark.unicode();
                if (at >= seen.size() || mark.isLetterOrNumber()
                    || (seen[at] && (seenInDate[at] || type != SeparatorChoiceDate)))
                    continue;
                auto it = std::find_if(marks.begin(), marks.end(), [mark](const auto &m) { return m.m_Mark == mark; });
                if (it == marks.end())
                    it = marks.insert(marks.end(),
                                      {mark, 0, 0, CmnShownText(value.toString()), lines[r], columnName(c)});
                it->m_Rows += seen[at] ? 0 : 1;
                it->m_DateRows += type == SeparatorChoiceDate ? 1 : 0;
                seen[at] = true;
                seenInDate[at] = seenInDate[at] || type == SeparatorChoiceDate;
            }
        }
    }
    return marks;
}

// A typed value that a mark splits, for a message: the value, its column and
// line.
QString SeparatorChoiceSplitExample(const CCmnCsvSeparatorChoice::SFit::STypedMark &split)
{
    return QStringLiteral("\"%1\" in %2 on line %3").arg(split.m_Value, split.m_Column, QString::number(split.m_Line));
}

// TAB, ";", "," and the blank: the separators spreadsheets write, which
// another mark must read better than to be taken.
bool SeparatorChoiceIsCommon(QChar separator)
{
    return separator == u',' || separator == u'\t' || separator == u';' || separator == u' ';
}

// Whether a character may separate beside the common four: no letter, digit or
// mark of a value's words, no line end, neither quote (they enclose), the
// backslash (it escapes) nor the byte-order mark.
bool SeparatorChoiceMayBeMark(QChar c)
{
    return !c.isLetterOrNumber() && !c.isMark() && !c.isSurrogate() && !SeparatorChoiceIsCommon(c) && c != u'\n'
           && c != u'\r' && c != u'"' && c != u'\'' && c != QChar(kCmnCsvBackslash) && c != QChar(kCmnCsvLineMark);
}

// Whether the comment mark comments: a line begins with it that it splits
// into another count of fields than most lines that do not ("#" separating,
// a row whose first cell is empty begins with it too).
bool SeparatorChoiceComments(const QStringList &lines, QChar comment)
{
    if (comment.isNull())
        return false;
    QHash<qsizetype, qsizetype> others;
    QList<qsizetype> beginning;
    for (const QString &line : lines) {
        const qsizetype count = line.count(comment);
        if (line.startsWith(comment))
            beginning.append(count);
        else if (!CmnTrimmedView(line).isEmpty())
            ++others[count];
    }
    if (beginning.isEmpty())
        return false;
    qsizetype most = 0;
    for (auto it = others.cbegin(); it != others.cend(); ++it) {
        if (it.value() > others.value(most))
            most = it.key();
    }
    return most == 0
           || std::any_of(beginning.cbegin(), beginning.cend(), [most](qsizetype count) { return count != most; });
}

// A cell of a plain kind: blank, a figure, or words of letters and digits with
// the marks names and tags hold ("O'Brien", "KC-AB1234/19", "Rex (2019)"). A
// cell that holds another mark is most likely cells the separator failed to part.
bool SeparatorChoiceIsPlainCell(QStringView value)
{
    if (CCmnCsvTablePlace::IsBlankField(value) || SeparatorChoiceIsFigure(value))
        return true;
    return std::all_of(value.cbegin(), value.cend(), [](QChar c) {
        return c.unicode() >= 128 || c.isLetterOrNumber() || c.isSpace() || QStringView(u".-'/()&+:#_").contains(c);
    });
}

// The share of the rows' cells of a plain kind.
double SeparatorChoicePlainShare(const std::vector<QStringList> &rows)
{
    qint64 cells = 0;
    qint64 plain = 0;
    for (const QStringList &row : rows) {
        for (const QString &value : row) {
            ++cells;
            plain += SeparatorChoiceIsPlainCell(CmnTrimmedView(value)) ? 1 : 0;
        }
    }
    return cells > 0 ? double(plain) / double(cells) : 1.0;
}

// The share of records in rows of one length: by each count of fields, its
// records times one less than the count over the count, summed and averaged
// over the counts, over all the records. One count of many fields scores near
// 1; many counts, or one field a line, near 0.
double SeparatorChoicePatternScore(const CCmnCsvLineCensus &census)
{
    QHash<quint32, qsizetype> lengths;
    qsizetype records = 0;
    for (const CCmnCsvLineCensus::SRecord &record : census.Records()) {
        if (record.IsBlank() || record.IsComment())
            continue;
        ++lengths[record.m_Fields];
        ++records;
    }
    if (records == 0)
        return 0;
    double sum = 0;
    for (auto it = lengths.cbegin(); it != lengths.cend(); ++it)
        sum += double(it.value()) * double(it.key() - 1) / double(std::max<quint32>(it.key(), 1));
    return sum / double(lengths.size()) / double(records);
}

// Just after the quote that closes a quoted value read from `at`, a doubled
// quote being one character of it; -1 where none does on the line.
qsizetype SeparatorChoiceClose(QStringView line, qsizetype at, QChar quote, bool backslash)
{
    const qsizetype from = at;
    for (;;) {
        at = line.indexOf(quote, at);
        if (at < 0)
            return -1;
        if (backslash) {
            qsizetype run = 0;
            while (at - run > from && line[at - run - 1] == QChar(kCmnCsvBackslash))
                ++run;
            if (run % 2 == 1) {
                ++at;
                continue;
            }
            return at + 1;
        }
        if (at + 1 < line.size() && line[at + 1] == quote) {
            at += 2;
            continue;
        }
        return at + 1;
    }
}

// Quotes of the line that enclose no field as the separator splits it: one
// that closes where neither the separator nor the line's end follows, unless
// plain text does ("Big" Amélie), or a lone one inside a field that no quote
// opens. `open`: a quoted value runs on from the
// line before, and on to the next.
qsizetype SeparatorChoiceQuoteMisfits(QStringView line, QChar separator, QChar quote, bool backslash, bool &open)
{
    const bool trim = separator != u' ';
    const auto skipBlanks = [&](qsizetype at) {
        while (trim && at < line.size() && line[at] != separator && line[at].isSpace())
            ++at;
        return at;
    };
    qsizetype misfits = 0;
    qsizetype pos = 0;
    for (;;) {
        qsizetype from = skipBlanks(pos);
        const bool quoted = open || (from < line.size() && line[from] == quote);
        if (quoted) {
            const bool runsOn = open;
            const qsizetype start = open ? pos : from;
            const qsizetype close = SeparatorChoiceClose(line, open ? pos : from + 1, quote, backslash);
            open = close < 0;
            if (open)
                return misfits;
            from = skipBlanks(close);
            // Text after the closing quote ("Big" Amélie) is read as the
            // value's own where the quotes, opened on this line, held no
            // separator and no quote follows.
            if (from < line.size() && line[from] != separator) {
                const qsizetype next = line.indexOf(separator, from);
                const QStringView after = line.mid(from, (next < 0 ? line.size() : next) - from);
                if (runsOn || line.mid(start, close - start).contains(separator) || after.contains(quote))
                    ++misfits;
            }
        } else {
            const qsizetype next = line.indexOf(separator, from);
            const qsizetype end = next < 0 ? line.size() : next;
            // Quotes in pairs inside a value (said "good" twice) are its own
            // characters whatever separates; a lone one opened a value that
            // the separator split.
            misfits += line.mid(from, end - from).count(quote) % 2;
        }
        const qsizetype next = line.indexOf(separator, from);
        if (next < 0)
            return misfits;
        pos = next + 1;
    }
}

// The rows with a cell of the other kind in a column whose values are nearly
// all figures, or nearly all text.
qsizetype SeparatorChoiceContradictingRows(const std::vector<QStringList> &rows, qsizetype fields)
{
    std::vector<std::array<qsizetype, 2>> kinds(size_t(fields), {0, 0});
    for (const QStringList &row : rows) {
        for (qsizetype c = 0; c < fields; ++c) {
            const QString value = row.at(c).trimmed();
            if (!CCmnCsvTablePlace::IsBlankField(value))
                ++kinds[size_t(c)][SeparatorChoiceIsFigure(value) ? 1 : 0];
        }
    }
    // By column, the kind that contradicts it: -1 for none.
    std::vector<int> against(size_t(fields), -1);
    for (qsizetype c = 0; c < fields; ++c) {
        const auto [texts, figures] = kinds[size_t(c)];
        const qsizetype values = texts + figures;
        if (values < kSeparatorChoiceKindValues)
            continue;
        if (figures * kSeparatorChoiceKindShare >= values * (kSeparatorChoiceKindShare - 1))
            against[size_t(c)] = 0;
        else if (texts * kSeparatorChoiceKindShare >= values * (kSeparatorChoiceKindShare - 1))
            against[size_t(c)] = 1;
    }
    return std::count_if(rows.cbegin(), rows.cend(), [&](const QStringList &row) {
        for (qsizetype c = 0; c < fields; ++c) {
            const QString value = row.at(c).trimmed();
            if (against[size_t(c)] >= 0 && !CCmnCsvTablePlace::IsBlankField(value)
                && int(SeparatorChoiceIsFigure(value)) == against[size_t(c)])
                return true;
        }
        return false;
    });
}

// Reads the table's rows, below its heading: a line among the first of the
// table's count that heads it by its words, below titles perhaps; else the
// first of that count. Sets whether the fit's table has a heading, the rows that
// contradict its columns' kinds and the marks its typed values hold; gives the
// share of the rows' cells of a plain kind.
double SeparatorChoiceReadTable(CCmnCsvRecordReader &reader, const CCmnCsvSeparatorChoice::THeadingTest &isHeadingLine,
                                CCmnCsvSeparatorChoice::SFit &fit)
{
    std::vector<QStringList> rows;
    std::vector<qsizetype> rowLines;
    QStringList heading;
    qsizetype seen = 0;
    while (!reader.AtEnd() && qsizetype(rows.size()) < kSeparatorChoiceRows) {
        const QStringList fields = reader.Next();
        if (CCmnCsvTablePlace::IsBlank(fields) || fields.size() + 1 < fit.m_Fields)
            continue;
        const qsizetype index = seen++;
        if (!fit.m_Heads && index < kSeparatorChoiceHeadingLines && isHeadingLine && isHeadingLine(fields)) {
            fit.m_Heads = true;
            rows.clear();
            rowLines.clear();
            heading = fields;
            continue;
        }
        if (index == 0) {
            heading = fields;
        } else if (fields.size() == fit.m_Fields) {
            rows.push_back(fields);
            rowLines.push_back(reader.RecordLine() + 1);
        }
    }
    fit.m_Contradicting = SeparatorChoiceContradictingRows(rows, fit.m_Fields);
    fit.m_Rows = qsizetype(rows.size());
    fit.m_TypedMarks = SeparatorChoiceTypedMarks(rows, rowLines, heading, fit.m_Fields);
    return SeparatorChoicePlainShare(rows);
}

// The first ground on which one fit beats the other, and which: positive where
// `a` does, negative where `b` does.
std::pair<int, ESeparatorGround> SeparatorChoiceCompare(const CCmnCsvSeparatorChoice::SFit &a,
                                                        const CCmnCsvSeparatorChoice::SFit &b)
{
    const auto by = [](auto better, auto worse) { return better > worse ? 1 : better < worse ? -1 : 0; };
    if (const int c = by(a.Consistent(), b.Consistent()))
        return {c, SeparatorGroundCount};
    if (const int c = by(b.m_QuoteMisfits, a.m_QuoteMisfits))
        return {c, SeparatorGroundQuotes};
    // A mark that splits the dates or numbers another reads whole in their
    // columns is no separator beside it, however alike in length the pieces
    // make the rows. Where each splits the other's, the plainly more
    // consistent data decides; data as consistent tie.
    const auto splits = [](const CCmnCsvSeparatorChoice::SFit &splitter, const CCmnCsvSeparatorChoice::SFit &reader,
                           bool dates) { return reader.SplitBy(splitter.m_Separator, dates) != nullptr; };
    if (const int c = by(splits(b, a, false), splits(a, b, false))) {
        // Numbers alone are weak proof: a stud book's "KC-AB1234/19" and the
        // box number after it, read by "/", make "19,12". Where no date is
        // split, the plainly more consistent data of the splitter decides.
        const CCmnCsvSeparatorChoice::SFit &keeper = c > 0 ? a : b;
        const CCmnCsvSeparatorChoice::SFit &splitter = c > 0 ? b : a;
        if (!splits(splitter, keeper, true)
            && splitter.m_Consistency > keeper.m_Consistency + kSeparatorChoiceBetterScore)
            return {-c, SeparatorGroundConsistency};
        return {c, SeparatorGroundTypedValues};
    }
    if (const int c = by(splits(b, a, true), splits(a, b, true)))
        return {c, SeparatorGroundTypedValues};
    if (splits(a, b, false) && std::abs(a.m_Consistency - b.m_Consistency) <= kSeparatorChoiceBetterScore)
        return {0, SeparatorGroundTypedValues};
    // Another mark than the common four is taken only where its data is
    // plainly more consistent: a date's "-" or "/" stands on every row too.
    // Between two other marks ("|" and the "-" of "KC-AB1234/19"), the plainly
    // more consistent data decides as well.
    const bool aCommon = SeparatorChoiceIsCommon(a.m_Separator);
    const bool bCommon = SeparatorChoiceIsCommon(b.m_Separator);
    const auto moreConsistent = [&a, &b] {
        return a.m_Consistency > b.m_Consistency + kSeparatorChoiceBetterScore   ? 1
               : b.m_Consistency > a.m_Consistency + kSeparatorChoiceBetterScore ? -1
                                                                                 : 0;
    };
    if (!aCommon || !bCommon) {
        if (const int c = moreConsistent())
            return {c, SeparatorGroundConsistency};
        if (const int c = by(aCommon, bCommon))
            return {c, SeparatorGroundConsistency};
    }
    if (const int c = by(a.m_Heads, b.m_Heads))
        return {c, SeparatorGroundHeading};
    if (const int c = by(b.Contradicted(), a.Contradicted()))
        return {c, SeparatorGroundKinds};
    // Between two common ones that neither a heading nor the kinds tell apart
    // too: commas that leave the ";" of "KC-AB1234/19;56,3" inside their cells
    // read worse.
    if (const int c = moreConsistent())
        return {c, SeparatorGroundConsistency};
    if (const int c = by(a.Cells(), b.Cells()))
        return {c, SeparatorGroundCells};
    return {by(a.m_Fields, b.m_Fields), SeparatorGroundCells};
}

} // namespace

// One count for the table's lines: most lines have it, and lines of another
// count of several fields are a few at most, the sample's last perhaps cut
// short among them.
// Rows that read so put values in columns of another kind often, not as one
// outside value in a column of IDs does.
bool CCmnCsvSeparatorChoice::SFit::Contradicted() const
{
    constexpr qsizetype kShare = 4;
    return m_Contradicting > 0 && m_Contradicting * kShare >= m_Rows;
}

const CCmnCsvSeparatorChoice::SFit::STypedMark *CCmnCsvSeparatorChoice::SFit::SplitBy(QChar mark, bool dates) const
{
    const auto it = std::find_if(m_TypedMarks.cbegin(), m_TypedMarks.cend(),
                                 [mark](const STypedMark &typed) { return typed.m_Mark == mark; });
    if (it == m_TypedMarks.cend())
        return nullptr;
    return (dates ? it->m_DateRows : it->m_Rows) * kSeparatorChoiceSplitShare >= m_Rows ? &*it : nullptr;
}

bool CCmnCsvSeparatorChoice::SFit::PartsOnlyTitlesAbove(const SFit &table) const
{
    // The blank parts the words of prose and names: it proves no table.
    if (table.m_Separator == u' ' || !table.Consistent() || table.m_Fields <= m_Fields)
        return false;
    const auto lastParted = std::find_if(m_RecordFields.crbegin(), m_RecordFields.crend(),
                                         [](const SRecordFields &record) { return record.m_Fields >= 2; });
    if (lastParted == m_RecordFields.crend())
        return false;
    const auto parted = [&table](qint64 line) {
        const auto at = std::lower_bound(
            table.m_RecordFields.cbegin(), table.m_RecordFields.cend(), line,
            [](const SRecordFields &record, qint64 wanted) { return record.m_Line < wanted; });
        return at != table.m_RecordFields.cend() && at->m_Line == line && at->m_Fields >= 2;
    };
    qsizetype mine = 0;
    qsizetype both = 0;
    for (const SRecordFields &record : m_RecordFields) {
        if (record.m_Fields >= 2) {
            ++mine;
            both += parted(record.m_Line) ? 1 : 0;
        }
    }
    if (both * 2 <= mine)
        return false;
    qsizetype below = 0;
    qsizetype rows = 0;
    for (const SRecordFields &record : table.m_RecordFields) {
        if (record.m_Line <= lastParted->m_Line)
            continue;
        ++below;
        rows += record.m_Fields == table.m_Fields || record.m_Fields + 1 == table.m_Fields ? 1 : 0;
    }
    return rows >= 2 && rows * 2 > below;
}

bool CCmnCsvSeparatorChoice::SFit::Consistent() const
{
    constexpr qsizetype kFewAgainst = 20;
    return m_Fields >= 2 && m_Agreeing >= 2 && m_Agreeing * 2 > m_Records && m_AgainstTable * kFewAgainst <= m_Records;
}

CCmnCsvSeparatorChoice::SFit CCmnCsvSeparatorChoice::Fit(const QStringList &lines, QStringView text, QChar separator,
                                                         QChar comment, QChar quote, bool backslash,
                                                         const THeadingTest &isHeadingLine) const
{
    CCmnCsvFormat tried;
    tried.SetSeparator(separator);
    tried.SetQuoteChar(quote);
    tried.SetEscapeFlag(backslash);
    tried.SetCommentChar(comment);
    tried.SetTrimFlag(separator != QChar(u' '));
    CCmnCsvLineCensus census;
    census.TakeText(text, CmnLineEndingLF, tried);
    SFit result;
    result.m_Separator = separator;
    result.m_Fields = census.FieldsOfMostCells();
    for (const CCmnCsvLineCensus::SRecord &record : census.Records()) {
        if (!record.IsBlank() && !record.IsComment())
            result.m_RecordFields.push_back({record.m_Line, record.m_Fields});
    }
    // The table starts at the first line of its count, or one fewer (a
    // heading without the row names' field, which may stand below titles
    // padded to the table's width); titles may stand above it.
    bool started = false;
    bool shortHeading = false;
    for (const CCmnCsvLineCensus::SRecord &record : census.Records()) {
        if (record.IsBlank() || record.IsComment())
            continue;
        const qsizetype fields = record.m_Fields;
        // A title of a value or two above the table is no line of it: a long
        // preamble of "Printed:";"3 March" must not outvote the table below.
        if (!started && fields < 3 && fields + 1 < result.m_Fields)
            continue;
        ++result.m_Records;
        if (fields == result.m_Fields) {
            ++result.m_Agreeing;
        } else if (fields + 1 == result.m_Fields && !shortHeading) {
            ++result.m_Agreeing;
            shortHeading = true;
            result.m_ShortHeading = true;
        } else if ((started && fields >= 2) || fields >= 3) {
            ++result.m_AgainstTable;
        }
        started = started || fields + 1 >= result.m_Fields;
    }
    if (result.m_Fields < 2)
        return result;
    bool open = false;
    for (const QString &line : lines) {
        // A byte-order mark that begins a line is no part of its first field.
        const QStringView text = QStringView(line).mid(line.startsWith(QChar(kCmnCsvLineMark)) ? 1 : 0);
        if (open || comment.isNull() || !text.startsWith(comment))
            result.m_QuoteMisfits += SeparatorChoiceQuoteMisfits(text, separator, quote, backslash, open);
    }
    // A quote that nothing closes encloses no field either.
    result.m_QuoteMisfits += open ? 1 : 0;
    // Heading and kinds weigh only between separators that give one count.
    if (!result.Consistent())
        return result;
    CCmnCsvRecordReader reader(tried, lines);
    reader.SetTableFields(result.m_Fields);
    result.m_Consistency = SeparatorChoicePatternScore(census)
                           * SeparatorChoiceReadTable(reader, isHeadingLine, result);
    return result;
}

bool CCmnCsvSeparatorChoice::Eligible(const SFit &fit) const
{
    if (fit.m_TitlesOnly)
        return false;
    if (fit.m_Separator != QChar(u' '))
        return fit.m_Fields >= 2;
    // Names and notes hold blanks: a blank's table must hold with one line
    // against it at most, the sample's last, which may be cut short, and no
    // other separator may give the lines one count.
    constexpr qsizetype kFewestBlankFields = 3;
    return !m_AnyConsistentBesidesBlank && fit.m_Fields >= kFewestBlankFields && fit.m_Agreeing >= kFewestBlankFields
           && fit.m_AgainstTable <= 1;
}

void CCmnCsvSeparatorChoice::Choose(const QStringList &lines, QChar comment, const THeadingTest &isHeadingLine)
{
    // The double quote, escaped as the lines prove; another quote where the
    // lines split by a separator prove it (apostrophes enclosing values that
    // hold it), with its own escape.
    const bool doubleQuoteBackslash = CCmnCsvQuoteEscape::Backslashed(lines, comment, QChar(kSeparatorChoiceQuote));
    const bool commenting = SeparatorChoiceComments(lines, comment);
    m_Records = std::count_if(lines.cbegin(), lines.cend(), [comment](const QString &line) {
        return !CmnTrimmedView(line).isEmpty() && (comment.isNull() || !line.startsWith(comment));
    });
    std::vector<SFit> fits;
    // Joined once for the separators' censuses.
    const QString text = lines.join(QChar(u'\n'));
    for (const QChar separator : Candidates(lines, comment)) {
        // A comment mark no line begins with may separate: it comments nothing.
        const QChar lineComment = separator == comment && !commenting ? QChar() : comment;
        CCmnCsvQuoteVotes votes;
        for (const QString &line : lines) {
            if (lineComment.isNull() || !line.startsWith(lineComment))
                votes.AddLine(line, separator);
        }
        const QChar quote = votes.Decide();
        const bool backslash = quote == QChar(kSeparatorChoiceQuote)
                                   ? doubleQuoteBackslash
                                   : CCmnCsvQuoteEscape::Backslashed(lines, lineComment, quote);
        fits.push_back(Fit(lines, text, separator, lineComment, quote, backslash, isHeadingLine));
    }
    // A mark that parts the titles above a table and none of its rows ("Label:"
    // over a table of TABs) is no separator, however alike its lines.
    for (SFit &fit : fits) {
        fit.m_TitlesOnly = std::any_of(fits.cbegin(), fits.cend(), [&fit](const SFit &table) {
            return &table != &fit && fit.PartsOnlyTitlesAbove(table);
        });
    }
    // Where another separator gives one count and keeps quoted values as whole
    // as the blank does, the blank is no separator; unless it cuts the dates or
    // numbers the blank reads whole in their columns: the "." of R's
    // 2013.11.24 between quoted texts gives every row one count too, the
    // heading above it a title of one field.
    const SFit &blank = fits[3];
    m_AnyConsistentBesidesBlank = std::any_of(fits.cbegin(), fits.cend(), [&blank](const SFit &fit) {
        return fit.m_Separator != QChar(u' ') && fit.Consistent() && fit.m_QuoteMisfits <= blank.m_QuoteMisfits
               && !blank.SplitBy(fit.m_Separator);
    });
    const SFit *best = nullptr;
    bool tie = false;
    for (const SFit &fit : fits) {
        if (!Eligible(fit))
            continue;
        const int order = best ? SeparatorChoiceCompare(fit, *best).first : 1;
        tie = order == 0 || (order < 0 && tie);
        if (order > 0)
            best = &fit;
    }
    m_Taken = SFit();
    m_Rival = SFit{QChar()};
    m_Tie = tie && best;
    m_TieOnTypedValues = false;
    m_Aligned = CCmnCsvAlignedColumns();
    m_AlignedRival.clear();
    // Runs of blanks that pad aligned columns give the blank a count of fields
    // too, and a TAB mixed with them fewer columns than the alignment shows:
    // columns the lines prove read the padding as padding.
    const bool blankOrTab = best && (best->m_Separator == u' ' || best->m_Separator == u'\t');
    if (!best || best->m_Fields < 2 || blankOrTab) {
        m_Aligned.Prove(lines, comment);
        if (best && best->m_Separator == u'\t' && best->m_Fields >= m_Aligned.Starts().size())
            m_Aligned = CCmnCsvAlignedColumns();
        if (!m_Aligned.Starts().isEmpty()) {
            m_Tie = false;
            return;
        }
    } else if (AlignedColumnsReadBetter(lines, comment, isHeadingLine, *best)) {
        m_Tie = false;
        return;
    }
    if (!best)
        return;
    if (tie) {
        // Two that each split the other's dates or numbers the first of them
        // stands for; where they tie on every ground, the comma does. A
        // separator as good is the rival, for a reading of the whole file to
        // weigh.
        const auto tied = std::find_if(fits.cbegin(), fits.cend(), [&](const SFit &fit) {
            return &fit != best && Eligible(fit) && SeparatorChoiceCompare(fit, *best).first == 0;
        });
        m_TieOnTypedValues = tied != fits.cend()
                             && SeparatorChoiceCompare(*tied, *best).second == SeparatorGroundTypedValues;
        if (m_TieOnTypedValues)
            m_Taken = *best;
        for (const SFit &fit : fits) {
            if (fit.m_Separator != m_Taken.m_Separator && Eligible(fit)
                && SeparatorChoiceCompare(fit, *best).first == 0) {
                m_Rival = fit;
                break;
            }
        }
        return;
    }
    m_Taken = *best;
    // The rival named is the best of those that gave one count too.
    for (const SFit &fit : fits) {
        if (&fit == best || !Eligible(fit) || !fit.Consistent() || !m_Taken.Consistent())
            continue;
        if (m_Rival.m_Separator.isNull() || SeparatorChoiceCompare(fit, m_Rival).first > 0)
            m_Rival = fit;
    }
}

bool CCmnCsvSeparatorChoice::AlignedColumnsReadBetter(const QStringList &lines, QChar comment,
                                                           const THeadingTest &isHeadingLine, const SFit &best)
{
    m_Aligned.Prove(lines, comment);
    if (m_Aligned.Starts().isEmpty())
        return false;
    CCmnCsvFormat format;
    format.SetColumnStarts(m_Aligned.Starts());
    format.SetCommentChar(comment);
    format.SetTrimFlag(true);
    CCmnCsvRecordReader reader(format, lines);
    SFit aligned{QChar(u' ')};
    aligned.m_Fields = m_Aligned.Starts().size();
    // Columns the lines prove read every line at their count: their data is
    // as consistent as their cells are plain. Another mark than the common
    // four ("-" and "/" of stud-book numbers on most lines) gives way to it.
    const double plain = SeparatorChoiceReadTable(reader, isHeadingLine, aligned);
    const double consistency = plain * double(aligned.m_Fields - 1) / double(aligned.m_Fields);
    if ((aligned.SplitBy(best.m_Separator) && !best.SplitBy(QChar(u' ')))
        || (!SeparatorChoiceIsCommon(best.m_Separator)
            && consistency > best.m_Consistency + kSeparatorChoiceBetterScore))
        return true;
    // A single blank parts the columns as well as the mark does ("a;b" in
    // a column of every row): the registers of both readings weigh them.
    if (m_Aligned.BySingleBlanks())
        m_AlignedRival = m_Aligned.Starts();
    m_Aligned = CCmnCsvAlignedColumns();
    return false;
}

QList<QChar> CCmnCsvSeparatorChoice::Candidates(const QStringList &lines, QChar comment)
{
    QList<QChar> candidates{QChar(u','), QChar(u'\t'), QChar(u';'), QChar(u' ')};
    // By mark, the lines it stands on and the lines of each count of it: ASCII
    // marks by their code, the rest (a NUL, "¦", "§") apart.
    struct SMarkLines
    {
        qsizetype m_Lines = 0;
        QHash<qsizetype, qsizetype> m_ByCount;
    };
    QHash<char16_t, SMarkLines> marks;
    std::array<qsizetype, 128> ascii{};
    QHash<char16_t, qsizetype> others;
    qsizetype filled = 0;
    for (const QString &line : lines) {
        if (CmnTrimmedView(line).isEmpty() || (!comment.isNull() && line.startsWith(comment)))
            continue;
        ++filled;
        ascii.fill(0);
        others.clear();
        for (const QChar c : line) {
            if (c.unicode() < ascii.size())
                ++ascii[c.unicode()];
            else if (SeparatorChoiceMayBeMark(c))
                ++others[c.unicode()];
        }
        const auto note = [&marks](char16_t c, qsizetype count) {
            SMarkLines &mark = marks[c];
            ++mark.m_Lines;
            ++mark.m_ByCount[count];
        };
        for (char16_t c = 0; c < ascii.size(); ++c) {
            if (ascii[c] > 0 && SeparatorChoiceMayBeMark(QChar(c)))
                note(c, ascii[c]);
        }
        for (auto it = others.cbegin(); it != others.cend(); ++it)
            note(it.key(), it.value());
    }
    // A mark that splits most lines into one count of fields comes first: any
    // character may separate, the letters and digits of values aside; those on
    // half the lines at least are tried, the most consistent of them.
    struct SMark
    {
        QChar m_Mark;
        qsizetype m_Lines = 0;
        qsizetype m_OfOneCount = 0;
    };
    const bool commenting = SeparatorChoiceComments(lines, comment);
    QList<SMark> tried;
    for (auto it = marks.cbegin(); it != marks.cend(); ++it) {
        const SMarkLines &counted = it.value();
        if (counted.m_Lines < 2 || counted.m_Lines * kSeparatorChoiceMarkShare < filled
            || (commenting && it.key() == comment.unicode()))
            continue;
        const qsizetype ofOneCount = *std::max_element(counted.m_ByCount.cbegin(), counted.m_ByCount.cend());
        tried.append(SMark{QChar(it.key()), counted.m_Lines, ofOneCount});
    }
    std::sort(tried.begin(), tried.end(), [](const SMark &a, const SMark &b) {
        return std::tie(b.m_OfOneCount, b.m_Lines, a.m_Mark) < std::tie(a.m_OfOneCount, a.m_Lines, b.m_Mark);
    });
    for (qsizetype i = 0; i < tried.size() && i < kSeparatorChoiceOtherMarks; ++i)
        candidates.append(tried.at(i).m_Mark);
    return candidates;
}

QString CCmnCsvSeparatorChoice::RivalClause() const
{
    if (m_Rival.m_Separator.isNull())
        return QString();
    const QString with = CCmnCsvFormat::SeparatorWords(m_Rival.m_Separator);
    switch (SeparatorChoiceCompare(m_Taken, m_Rival).second) {
    case SeparatorGroundQuotes:
        return QStringLiteral("; with %1, quoted values would break apart").arg(with);
    case SeparatorGroundTypedValues:
        if (const SFit::STypedMark *split = m_Taken.SplitBy(m_Rival.m_Separator))
            return QStringLiteral("; with %1, %2 of the %3 rows would split their dates or numbers, such as %4")
                .arg(with, QString::number(split->m_Rows), QString::number(m_Taken.m_Rows),
                     SeparatorChoiceSplitExample(*split));
        return QString();
    case SeparatorGroundConsistency:
        return QStringLiteral("; with %1, the rows would be less alike in length or hold more cells of no plain kind "
                              "(a consistency of %2 against %3)")
            .arg(with, QString::number(m_Rival.m_Consistency, 'f', 2), QString::number(m_Taken.m_Consistency, 'f', 2));
    case SeparatorGroundHeading:
        return QStringLiteral("; with %1, the first line would not head the columns").arg(with);
    case SeparatorGroundKinds:
        return QStringLiteral("; with %1, %2 of %3 rows would put values in columns of another kind")
            .arg(with, QString::number(m_Rival.m_Contradicting), QString::number(m_Rival.m_Rows));
    default:
        return QString();
    }
}

QString CCmnCsvSeparatorChoice::Note(bool wholeFile) const
{
    // Nothing proves the separator taken: said, with where to choose another.
    const QString choose = QStringLiteral("choose the separator on the \"Column Formatting\" page of the import");
    if (!ColumnStarts().isEmpty())
        return m_Aligned.Note(wholeFile);
    const SFit::STypedMark *takenSplits = m_Rival.SplitBy(m_Taken.m_Separator);
    const SFit::STypedMark *rivalSplits = m_Taken.SplitBy(m_Rival.m_Separator);
    if (m_Tie && m_TieOnTypedValues && takenSplits && rivalSplits)
        return QStringLiteral("The lines were read as separated by %1, though %2 read them as well: each splits dates "
                              "or numbers that the other reads whole (%1 split %3; %2 would split %4), and the rows "
                              "are as consistent with either (a consistency of %5 against %6): %7 if %1 are wrong")
            .arg(CCmnCsvFormat::SeparatorWords(Separator()), CCmnCsvFormat::SeparatorWords(m_Rival.m_Separator),
                 SeparatorChoiceSplitExample(*takenSplits), SeparatorChoiceSplitExample(*rivalSplits),
                 QString::number(m_Taken.m_Consistency, 'f', 2), QString::number(m_Rival.m_Consistency, 'f', 2),
                 choose);
    if (m_Tie && !m_Rival.m_Separator.isNull())
        return QStringLiteral("The lines were read as separated by %1, though nothing in them tells %1 from %2, which "
                              "give them as many fields alike: %3 if %1 are wrong")
            .arg(CCmnCsvFormat::SeparatorWords(Separator()), CCmnCsvFormat::SeparatorWords(m_Rival.m_Separator),
                 choose);
    if (m_Taken.m_Fields < 2 && m_Records >= 2)
        return QStringLiteral("No separator gives the lines two fields alike, neither TABs, semicolons, commas, "
                              "blanks nor another mark: each line was read as one value; %1 if the file has columns")
            .arg(choose);
    if (m_Taken.m_Fields < 2)
        return QString();
    const QString taken =
        QStringLiteral("The lines were read as separated by %1: ").arg(CCmnCsvFormat::SeparatorWords(Separator()));
    const QString fields = QString::number(m_Taken.m_Fields);
    QString why;
    if (m_Taken.m_Agreeing == m_Taken.m_Records)
        why = (wholeFile ? QStringLiteral("every line has %1 fields with them").arg(fields)
                         : QStringLiteral("each of the first %1 lines has %2 fields with them")
                               .arg(QString::number(m_Taken.m_Records), fields))
              + (m_Taken.m_ShortHeading ? QStringLiteral(", or one fewer") : QString());
    else
        why = QStringLiteral("%1 of the %2 %3lines have %4 fields with them")
                  .arg(QString::number(m_Taken.m_Agreeing), QString::number(m_Taken.m_Records),
                       wholeFile ? QString() : QStringLiteral("first "), fields);
    return taken + why + RivalClause();
}
