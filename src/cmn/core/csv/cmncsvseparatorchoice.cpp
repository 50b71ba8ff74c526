#include "cmncsvseparatorchoice.h"

#include "cmncsvformat.h"
#include "cmncsvlinecensus.h"
#include "cmncsvrecordreader.h"
#include "cmncsvtableplace.h"
#include "cmntext.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr char16_t kSeparatorChoiceQuote = u'"';
// Rows past the table's first line whose cells the comparison of kinds reads.
constexpr qsizetype kSeparatorChoiceRows = 400;
// A column whose values are of one kind but for a quarter at most has a kind.
constexpr qsizetype kSeparatorChoiceKindShare = 4;
constexpr qsizetype kSeparatorChoiceKindValues = 3;
// Lines of the table's count among which its heading may stand.
constexpr qsizetype kSeparatorChoiceHeadingLines = 64;
// How much more consistent another mark's data must be than a common
// separator's to be taken over it.
constexpr double kSeparatorChoiceBetterScore = 0.01;
// The other marks tried, those on the most lines, and the share of the lines
// (one in so many) each must stand on.
constexpr qsizetype kSeparatorChoiceOtherMarks = 4;
constexpr qsizetype kSeparatorChoiceMarkShare = 2;

// The grounds one separator beats another on, in the order they weigh.
enum ESeparatorGround {
    SeparatorGroundNone,
    SeparatorGroundCount,
    SeparatorGroundQuotes,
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

// TAB, ";", "," and the blank: the separators spreadsheets write, which
// another mark must read better than to be taken.
bool SeparatorChoiceIsCommon(QChar separator)
{
    return separator == u',' || separator == u'\t' || separator == u';' || separator == u' ';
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
qsizetype SeparatorChoiceClose(QStringView line, qsizetype at, bool backslash)
{
    const qsizetype from = at;
    for (;;) {
        at = line.indexOf(QChar(kSeparatorChoiceQuote), at);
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
        if (at + 1 < line.size() && line[at + 1] == QChar(kSeparatorChoiceQuote)) {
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
qsizetype SeparatorChoiceQuoteMisfits(QStringView line, QChar separator, bool backslash, bool &open)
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
        const bool quoted = open || (from < line.size() && line[from] == QChar(kSeparatorChoiceQuote));
        if (quoted) {
            const bool runsOn = open;
            const qsizetype start = open ? pos : from;
            const qsizetype close = SeparatorChoiceClose(line, open ? pos : from + 1, backslash);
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
                if (runsOn || line.mid(start, close - start).contains(separator)
                    || after.contains(QChar(kSeparatorChoiceQuote)))
                    ++misfits;
            }
        } else {
            const qsizetype next = line.indexOf(separator, from);
            const qsizetype end = next < 0 ? line.size() : next;
            // Quotes in pairs inside a value (said "good" twice) are its own
            // characters whatever separates; a lone one opened a value that
            // the separator split.
            misfits += line.mid(from, end - from).count(QChar(kSeparatorChoiceQuote)) % 2;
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
    // Another mark than the common four is taken only where its data is
    // plainly more consistent: a date's "-" or "/" stands on every row too.
    if (SeparatorChoiceIsCommon(a.m_Separator) != SeparatorChoiceIsCommon(b.m_Separator)) {
        const int common = SeparatorChoiceIsCommon(a.m_Separator) ? 1 : -1;
        if (a.m_Consistency > b.m_Consistency + kSeparatorChoiceBetterScore)
            return {1, SeparatorGroundConsistency};
        if (b.m_Consistency > a.m_Consistency + kSeparatorChoiceBetterScore)
            return {-1, SeparatorGroundConsistency};
        return {common, SeparatorGroundConsistency};
    }
    if (const int c = by(a.m_Heads, b.m_Heads))
        return {c, SeparatorGroundHeading};
    if (const int c = by(b.Contradicted(), a.Contradicted()))
        return {c, SeparatorGroundKinds};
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

bool CCmnCsvSeparatorChoice::SFit::Consistent() const
{
    constexpr qsizetype kFewAgainst = 20;
    return m_Fields >= 2 && m_Agreeing >= 2 && m_Agreeing * 2 > m_Records && m_AgainstTable * kFewAgainst <= m_Records;
}

CCmnCsvSeparatorChoice::SFit CCmnCsvSeparatorChoice::Fit(const QStringList &lines, QStringView text, QChar separator,
                                                         QChar comment, const THeadingTest &isHeadingLine) const
{
    CCmnCsvFormat tried;
    tried.SetSeparator(separator);
    tried.SetQuoteChar(QChar(kSeparatorChoiceQuote));
    tried.SetEscapeFlag(m_Backslash);
    tried.SetCommentChar(comment);
    tried.SetTrimFlag(separator != QChar(u' '));
    CCmnCsvLineCensus census;
    census.TakeText(text, CmnLineEndingLF, tried);
    SFit result;
    result.m_Separator = separator;
    result.m_Fields = census.FieldsOfMostCells();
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
            result.m_QuoteMisfits += SeparatorChoiceQuoteMisfits(text, separator, m_Backslash, open);
    }
    // A quote that nothing closes encloses no field either.
    result.m_QuoteMisfits += open ? 1 : 0;
    // Heading and kinds weigh only between separators that give one count.
    if (!result.Consistent())
        return result;
    // The heading: a line among the first of the table's count that heads it
    // by its words, below titles perhaps; else the first of that count. The
    // rows of that count below it.
    CCmnCsvRecordReader reader(tried, lines);
    reader.SetTableFields(result.m_Fields);
    std::vector<QStringList> rows;
    qsizetype seen = 0;
    while (!reader.AtEnd() && qsizetype(rows.size()) < kSeparatorChoiceRows) {
        const QStringList fields = reader.Next();
        if (CCmnCsvTablePlace::IsBlank(fields) || fields.size() + 1 < result.m_Fields)
            continue;
        const qsizetype index = seen++;
        if (!result.m_Heads && index < kSeparatorChoiceHeadingLines && isHeadingLine && isHeadingLine(fields)) {
            result.m_Heads = true;
            rows.clear();
            continue;
        }
        if (index > 0 && fields.size() == result.m_Fields)
            rows.push_back(fields);
    }
    result.m_Contradicting = SeparatorChoiceContradictingRows(rows, result.m_Fields);
    result.m_Rows = qsizetype(rows.size());
    result.m_Consistency = SeparatorChoicePatternScore(census) * SeparatorChoicePlainShare(rows);
    return result;
}

bool CCmnCsvSeparatorChoice::Eligible(const SFit &fit) const
{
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
    m_Backslash = ShowsBackslashEscapes(lines, comment);
    m_Records = std::count_if(lines.cbegin(), lines.cend(), [comment](const QString &line) {
        return !CmnTrimmedView(line).isEmpty() && (comment.isNull() || !line.startsWith(comment));
    });
    std::vector<SFit> fits;
    // Joined once for the separators' censuses.
    const QString text = lines.join(QChar(u'\n'));
    for (const QChar separator : Candidates(lines, comment))
        fits.push_back(Fit(lines, text, separator, comment, isHeadingLine));
    // Where another separator gives one count and keeps quoted values as whole
    // as the blank does, the blank is no separator.
    const SFit &blank = fits[3];
    m_AnyConsistentBesidesBlank = std::any_of(fits.cbegin(), fits.cend(), [&blank](const SFit &fit) {
        return fit.m_Separator != QChar(u' ') && fit.Consistent() && fit.m_QuoteMisfits <= blank.m_QuoteMisfits;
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
    m_Aligned = CCmnCsvAlignedColumns();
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
    }
    if (!best)
        return;
    if (tie) {
        // The comma stands where nothing decides; a separator as good is its
        // rival, for a reading of the whole file to weigh.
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

bool CCmnCsvSeparatorChoice::ShowsBackslashEscapes(const QStringList &lines, QChar comment)
{
    qsizetype backslashed = 0;
    qsizetype doubled = 0;
    for (const QString &line : lines) {
        if (!comment.isNull() && line.startsWith(comment))
            continue;
        for (qsizetype at = line.indexOf(QChar(kSeparatorChoiceQuote), 1); at > 0;
             at = line.indexOf(QChar(kSeparatorChoiceQuote), at + 1)) {
            backslashed += line[at - 1] == QChar(kCmnCsvBackslash) ? 1 : 0;
            doubled += line[at - 1] == QChar(kSeparatorChoiceQuote) ? 1 : 0;
        }
    }
    return backslashed > doubled;
}

QList<QChar> CCmnCsvSeparatorChoice::Candidates(const QStringList &lines, QChar comment)
{
    QList<QChar> candidates{QChar(u','), QChar(u'\t'), QChar(u';'), QChar(u' ')};
    // By ASCII mark, the lines it stands on.
    std::array<qsizetype, 128> onLines{};
    qsizetype filled = 0;
    for (const QString &line : lines) {
        if (CmnTrimmedView(line).isEmpty() || (!comment.isNull() && line.startsWith(comment)))
            continue;
        ++filled;
        std::array<bool, 128> seen{};
        for (const QChar c : line) {
            if (c.unicode() < seen.size())
                seen[c.unicode()] = true;
        }
        for (size_t c = 0; c < seen.size(); ++c)
            onLines[c] += seen[c] ? 1 : 0;
    }
    // Quotes enclose and the backslash escapes: neither separates.
    QList<QChar> marks;
    for (char16_t c = 33; c < 127; ++c) {
        const QChar mark(c);
        if (mark.isPunct() || mark.isSymbol()) {
            if (c != u'"' && c != u'\'' && c != kCmnCsvBackslash && mark != comment && !SeparatorChoiceIsCommon(mark)
                && onLines[c] >= 2 && onLines[c] * kSeparatorChoiceMarkShare >= filled)
                marks.append(mark);
        }
    }
    std::stable_sort(marks.begin(), marks.end(),
                     [&onLines](QChar a, QChar b) { return onLines[a.unicode()] > onLines[b.unicode()]; });
    candidates.append(marks.mid(0, kSeparatorChoiceOtherMarks));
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
