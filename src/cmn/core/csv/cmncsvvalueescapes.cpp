/*
 * Splits each line plainly at the separator and rejects at the first quoted field or stray
 * backslash; a line is examined only when it holds a backslash or the quote.
 */
#include "cmncsvvalueescapes.h"

#include "cmncsvformat.h"

#include <QStringView>

bool CCmnCsvValueEscapes::Proven(const QStringList &lines, const CCmnCsvFormat &format)
{
    const QChar separator = format.Separator();
    const QChar comment = format.CommentChar();
    const QChar quote = format.QuoteChar();
    qsizetype noValues = 0;
    for (const QString &line : lines) {
        if (!comment.isNull() && line.startsWith(comment))
            continue;
        // A line with neither can hold no escape, no "\N" and no quoted field, so it can neither
        // prove nor disprove the dump.
        if (!line.contains(QChar(kCmnCsvBackslash)) && (quote.isNull() || !line.contains(quote)))
            continue;
        for (QStringView field : QStringView(line).split(separator)) {
            field = field.trimmed();
            if (field == u"\\N") {
                ++noValues;
                continue;
            }
            if (!quote.isNull() && field.size() >= 2 && field.front() == quote && field.back() == quote)
                return false;
            // Steps two past each backslash so that the second one of "\\" is not read as the
            // start of another escape.
            for (qsizetype at = field.indexOf(QChar(kCmnCsvBackslash)); at >= 0;
                 at = field.indexOf(QChar(kCmnCsvBackslash), at + 2)) {
                if (at + 1 == field.size() || !QStringView(u"\\tnrbfv").contains(field[at + 1]))
                    return false;
            }
        }
    }
    return noValues >= kFewestNoValues;
}
