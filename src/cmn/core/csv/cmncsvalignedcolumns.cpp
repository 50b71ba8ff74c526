#include "cmncsvalignedcolumns.h"

#include "cmncsvformat.h"
#include "cmntext.h"

#include <vector>

namespace {

bool IsBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// A line without its byte-order mark, which takes no column's place.
QStringView WithoutMark(QStringView line)
{
    return line.startsWith(QChar(kCmnCsvLineMark)) ? line.mid(1) : line;
}

bool HoldsBlankRun(QStringView cell)
{
    for (qsizetype at = 0; at < cell.size(); ++at) {
        if (cell.at(at) == u'\t' || (at > 0 && cell.at(at) == u' ' && cell.at(at - 1) == u' '))
            return true;
    }
    return false;
}

struct SSpan
{
    qsizetype m_From = 0;
    qsizetype m_To = 0; // past the last position
};

// Whether every line's cell within the span begins at its first position, or
// every one ends at its last.
bool AlignedWithin(const std::vector<QStringView> &records, SSpan span)
{
    bool left = true;
    bool right = true;
    for (const QStringView line : records) {
        const qsizetype to = std::min(span.m_To, line.size());
        qsizetype first = span.m_From;
        while (first < to && IsBlank(line.at(first)))
            ++first;
        if (first >= to)
            continue;
        qsizetype last = to - 1;
        while (IsBlank(line.at(last)))
            --last;
        left = left && first == span.m_From;
        right = right && last == span.m_To - 1;
        if (!left && !right)
            return false;
    }
    return true;
}

// The column starts that single blanks part, as the class says; empty where
// the lines do not prove them.
QList<qsizetype> SingleBlankStarts(const std::vector<QStringView> &records, const std::vector<bool> &blankEverywhere)
{
    // A TAB parts values as a separator, and pads to no width a position
    // could tell: printers that align by single blanks write none.
    if (std::any_of(records.cbegin(), records.cend(), [](QStringView line) { return line.contains(u'\t'); }))
        return {};
    // Nor do they quote a value: quoted values of one width (a writer's
    // tags and numbers, parted by single blanks) line up by themselves, and
    // their blanks are the separator.
    if (std::any_of(records.cbegin(), records.cend(), [](QStringView line) { return line.contains(u'"'); }))
        return {};
    std::vector<SSpan> spans;
    for (qsizetype at = 0; at < qsizetype(blankEverywhere.size()); ++at) {
        if (blankEverywhere[size_t(at)])
            continue;
        if (spans.empty() || spans.back().m_To != at)
            spans.push_back(SSpan{at, at + 1});
        else
            spans.back().m_To = at + 1;
    }
    const QStringView heading = records.front();
    std::vector<size_t> headed;
    for (size_t i = 0; i < spans.size(); ++i) {
        const QStringView words = heading.mid(std::min(spans[i].m_From, heading.size()),
                                              std::max<qsizetype>(0, std::min(spans[i].m_To, heading.size())
                                                                         - spans[i].m_From));
        // A heading's word is one: two words over a column are two columns
        // a single blank parts, as every line's may be.
        const QStringView word = CmnTrimmedView(words);
        if (word.contains(u' ') || word.contains(u'\t'))
            return {};
        if (!word.isEmpty())
            headed.push_back(i);
    }
    if (headed.size() < 2)
        return {};
    const auto joined = [&spans](size_t from, size_t to) { return SSpan{spans[from].m_From, spans[to - 1].m_To}; };
    QList<qsizetype> starts;
    // The spans between two columns of heading words (before the first, the
    // rows' labels) go to the one on the left up to a point, the rest to the
    // one on the right: exactly one point may leave both aligned.
    size_t leftFrom = 0;
    for (size_t k = 0; k < headed.size(); ++k) {
        const size_t right = headed[k];
        const size_t lowest = k == 0 ? 0 : headed[k - 1] + 1;
        // Before the first, labels of their own come before none: R
        // prints its row names so, and a first column right-aligned over
        // them would read as well.
        qsizetype found = -1;
        bool none = false;
        for (size_t split = lowest; split <= right; ++split) {
            const bool leftFits = k == 0 ? (split == 0 || AlignedWithin(records, joined(0, split)))
                                         : AlignedWithin(records, joined(leftFrom, split));
            if (!leftFits || !AlignedWithin(records, joined(split, right + 1)))
                continue;
            if (k == 0 && split == 0) {
                none = true;
                continue;
            }
            if (found >= 0)
                return {};
            found = qsizetype(split);
        }
        if (found < 0 && none)
            found = 0;
        if (found < 0)
            return {};
        // Row labels hold a value on most lines.
        if (k == 0 && found > 0) {
            const SSpan labels = joined(0, size_t(found));
            const auto labelled = std::count_if(records.cbegin(), records.cend(), [&labels](QStringView line) {
                return !CmnTrimmedView(line.mid(std::min(labels.m_From, line.size()),
                                                std::max<qsizetype>(0, std::min(labels.m_To, line.size()) - labels.m_From)))
                            .isEmpty();
            });
            if (qsizetype(labelled) * 2 <= qsizetype(records.size()))
                return {};
            starts.append(0);
        }
        starts.append(starts.isEmpty() ? 0 : spans[size_t(found)].m_From);
        leftFrom = size_t(found);
    }
    // The spans after the last heading's word are its column's.
    if (!AlignedWithin(records, joined(leftFrom, spans.size())))
        return {};
    return starts;
}

} // namespace

void CCmnCsvAlignedColumns::Prove(const QStringList &lines, QChar comment)
{
    m_Starts.clear();
    m_Lines = 0;
    m_SingleBlanks = false;
    std::vector<QStringView> records;
    qsizetype width = 0;
    for (const QString &line : lines) {
        const QStringView text = WithoutMark(line);
        if (CmnTrimmedView(text).isEmpty() || (!comment.isNull() && text.startsWith(comment)))
            continue;
        records.push_back(text);
        width = std::max(width, text.size());
    }
    if (records.size() < 2)
        return;
    // Per position: whether every line is blank there (or ends before), and
    // how many lines hold a value there.
    std::vector<bool> blankEverywhere(size_t(width), true);
    std::vector<qsizetype> filled(size_t(width), 0);
    for (const QStringView line : records) {
        for (qsizetype at = 0; at < line.size(); ++at) {
            if (!IsBlank(line.at(at))) {
                blankEverywhere[size_t(at)] = false;
                ++filled[size_t(at)];
            }
        }
    }
    QList<qsizetype> starts{0};
    for (qsizetype at = 2; at < width; ++at) {
        if (blankEverywhere[size_t(at - 1)] && blankEverywhere[size_t(at - 2)] && !blankEverywhere[size_t(at)])
            starts.append(at);
    }
    if (starts.size() < 2) {
        m_Starts = SingleBlankStarts(records, blankEverywhere);
        m_SingleBlanks = !m_Starts.isEmpty();
        m_Lines = m_SingleBlanks ? qsizetype(records.size()) : 0;
        return;
    }
    const QStringView first = records.front();
    const qsizetype rows = qsizetype(records.size());
    for (qsizetype column = 0; column < starts.size(); ++column) {
        const qsizetype from = starts.at(column);
        const qsizetype to = column + 1 < starts.size() ? starts.at(column + 1) : width;
        // A column holds a value on the first line, or on most lines: a stray
        // value with blanks all round is no column of the table.
        bool onFirst = false;
        qsizetype lines = 0;
        for (const QStringView line : records) {
            const QStringView cell = line.mid(std::min(from, line.size()), std::max<qsizetype>(
                                                                                 0, std::min(to, line.size()) - from));
            if (HoldsBlankRun(CmnTrimmedView(cell)))
                return;
            if (!CmnTrimmedView(cell).isEmpty()) {
                ++lines;
                onFirst = onFirst || line.data() == first.data();
            }
        }
        if (!onFirst && lines * 2 <= rows)
            return;
    }
    m_Starts = starts;
    m_Lines = rows;
}

QString CCmnCsvAlignedColumns::Note(bool wholeFile) const
{
    if (m_Starts.isEmpty())
        return QString();
    QStringList positions;
    for (const qsizetype start : m_Starts)
        positions.append(QString::number(start + 1));
    const QString lines = wholeFile ? QStringLiteral("every one of the %1 lines").arg(m_Lines)
                                    : QStringLiteral("each of the first %1 lines").arg(m_Lines);
    if (m_SingleBlanks)
        return QStringLiteral("The lines were read as columns aligned by blanks: %1 has its %2 columns starting at "
                              "characters %3, with a blank or more between them, each column's values beginning "
                              "or ending where its heading does; choose a separator on the \"Column Formatting\" "
                              "page of the import if the file has other columns")
            .arg(lines, QString::number(m_Starts.size()), positions.join(QStringLiteral(", ")));
    return QStringLiteral("The lines were read as columns aligned by blanks: %1 has its %2 columns starting at "
                          "characters %3, with two blanks or more between them; choose a separator on the "
                          "\"Column Formatting\" page of the import if the file has other columns")
        .arg(lines, QString::number(m_Starts.size()), positions.join(QStringLiteral(", ")));
}

bool CCmnCsvAlignedColumns::Fits(QStringView line, const QList<qsizetype> &starts)
{
    const QStringView text = WithoutMark(line);
    for (qsizetype column = 1; column < starts.size(); ++column) {
        const qsizetype before = starts.at(column) - 1;
        if (before < text.size() && !IsBlank(text.at(before)))
            return false;
    }
    return true;
}
