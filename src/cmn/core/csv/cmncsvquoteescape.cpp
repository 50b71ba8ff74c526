/*
 * Counts, over the lines given, each quote pair that a backslash escapes against each that is
 * doubled, only where more of the value follows the pair; the static Backslashed feeds every line
 * that is no comment to one counter and compares the two counts.
 */
#include "cmncsvquoteescape.h"

#include "cmncsvformat.h"

void CCmnCsvQuoteEscape::AddLine(QStringView line)
{
    // Without a quote character nothing is counted, so Backslashed() stays false.
    if (m_Quote.isNull())
        return;
    // The search starts at 1, as a quote at 0 has nothing before it.
    for (qsizetype at = line.indexOf(m_Quote, 1); at > 0; at = line.indexOf(m_Quote, at + 1)) {
        if (!ValueGoesOn(line, at + 1))
            continue;
        qsizetype run = 0;
        while (at - run > 0 && line[at - run - 1] == QChar(kCmnCsvBackslash))
            ++run;
        // Example: in `a\""b` the second quote follows a quote that EscapedAt finds escaped, so it
        // counts as no doubling.
        if (run % 2 == 1)
            ++m_Backslashed;
        else if (run == 0 && line[at - 1] == m_Quote && !EscapedAt(line, at - 1))
            ++m_Doubled;
    }
}

bool CCmnCsvQuoteEscape::EscapedAt(QStringView line, qsizetype at)
{
    qsizetype run = 0;
    while (at - run > 0 && line[at - run - 1] == QChar(kCmnCsvBackslash))
        ++run;
    return run % 2 == 1;
}

bool CCmnCsvQuoteEscape::Backslashed(const QStringList &lines, QChar comment, QChar quote)
{
    CCmnCsvQuoteEscape escape(quote);
    for (const QString &line : lines) {
        if (comment.isNull() || !line.startsWith(comment))
            escape.AddLine(line);
    }
    return escape.Backslashed();
}

bool CCmnCsvQuoteEscape::ValueGoesOn(QStringView line, qsizetype at)
{
    while (at < line.size() && line[at] == QChar(u' '))
        ++at;
    return at < line.size() && line[at].isLetterOrNumber();
}
