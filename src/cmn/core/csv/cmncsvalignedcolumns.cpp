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

} // namespace

void CCmnCsvAlignedColumns::Prove(const QStringList &lines, QChar comment)
{
    m_Starts.clear();
    m_Lines = 0;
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
    if (starts.size() < 2)
        return;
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
