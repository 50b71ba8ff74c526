#include "cmncsvsamplelines.h"

#include "cmntextfile.h"

namespace {

// The lines from the one that opened a quote the sample leaves open are part of
// a record that ends past the sample: they would pass for rows of another count.
// A line's quotes are counted alone, so this holds where the sample is cut
// inside a value of many lines, not where a stray quote stands in a line.
void CutAtOpenQuote(QStringList &lines)
{
    bool open = false;
    qsizetype opened = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines.at(i).count(QLatin1Char('"')) % 2 == 0)
            continue;
        open = !open;
        opened = open ? i : opened;
    }
    // Two lines at least stay, a heading and a row.
    if (open && opened >= 2)
        lines.resize(opened);
}

} // namespace

QStringList CmnCsvSampleLines(const QByteArray &sample, const CCmnTextEncoding &encoding, bool wholeFile,
                              QString *decoded)
{
    bool lastLineEnded = true;
    QStringList lines = CmnDecodeTextLines(sample, encoding, decoded, &lastLineEnded);
    if (wholeFile)
        return lines;
    // A line cut short stays only where it is all there is, as in a heading
    // wider than the most a sample reads.
    if (!lastLineEnded && lines.size() > 1)
        lines.removeLast();
    CutAtOpenQuote(lines);
    return lines;
}
