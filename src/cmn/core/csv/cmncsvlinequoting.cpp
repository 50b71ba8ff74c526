/*
 * Applies a format's quote, separator, comment, backslash and trim rules to one line at a time,
 * with the settings copied from the format once so every later call depends only on the line. Run
 * walks a line field by field, using Opening to find a field's opening quote, Close to find its
 * end and EndsField to test what follows, and counts separators outside quotes under one of three
 * readings. Plain reads a line without quotes in one pass and tallies the candidate separators.
 */
#include "cmncsvlinequoting.h"

#include "cmncsvformat.h"
#include "cmntext.h"

#include <algorithm>

CCmnCsvLineQuoting::CCmnCsvLineQuoting(const CCmnCsvFormat &format)
    : m_Quote(format.EffectiveQuoteChar())
    , m_Separator(format.Separator())
    , m_Comment(format.CommentChar())
    , m_Backslash(format.EscapesQuoteWithBackslash())
    , m_Trim(format.TrimFlag())
{
}

CCmnCsvLineQuoting::SRun CCmnCsvLineQuoting::Run(QStringView line, qsizetype pos, EReading reading) const
{
    SRun run;
    for (;;) {
        qsizetype textFrom = pos;
        if (const qsizetype quote = Opening(line, pos); quote >= 0) {
            const qsizetype close = Close(line, quote + 1);
            const bool endsField = close >= 0 && EndsField(line, close);
            // Only a quote that does close can clear this: an unclosed quote leaves it as it was.
            run.m_ClosesEndFields = run.m_ClosesEndFields && (close < 0 || endsField);
            // Under AsShape, a closed quote not followed by a separator or the line's end is not
            // skipped, so the separator search runs on from inside it as plain text.
            if (close >= 0 && (reading != AsShape || endsField)) {
                // close lies just after the closing quote, so the length is the value between the
                // quotes: for "ab",x quote is 0 and close is 4, giving mid(1, 2), which is ab.
                run.m_Filled = run.m_Filled || Filled(line.mid(quote + 1, close - quote - 2));
                pos = close;
                textFrom = close;
            } else if (reading == AsRecord && close < 0) {
                run.m_Open = true;
                run.m_Filled = run.m_Filled || Filled(line.mid(quote + 1));
                return run;
            }
        }
        // A field is a few characters: searched inline, not through the library.
        const qsizetype separator = CmnIndexOfInShort(line, m_Separator.unicode(), pos);
        const qsizetype end = separator < 0 ? line.size() : separator;
        run.m_Filled = run.m_Filled || Filled(line.mid(textFrom, end - textFrom));
        if (separator < 0)
            return run;
        ++run.m_Separators;
        pos = separator + 1;
    }
}

bool CCmnCsvLineQuoting::Filled(QStringView text)
{
    // Most values begin with a visible ASCII character: told without a call.
    if (!text.isEmpty() && text.front().unicode() > u' ' && text.front().unicode() < 0x7f)
        return true;
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return !c.isNull() && !c.isSpace(); });
}

qsizetype CCmnCsvLineQuoting::Opening(QStringView line, qsizetype pos) const
{
    if (m_Quote.isNull())
        return -1;
    if (m_Trim) {
        // Whitespace that is itself the separator, such as a tab, is not skipped, so it still
        // parts fields.
        while (pos < line.size() && line[pos] != m_Quote && line[pos] != m_Separator && line[pos].isSpace())
            ++pos;
    }
    return pos < line.size() && line[pos] == m_Quote ? pos : -1;
}

qsizetype CCmnCsvLineQuoting::Close(QStringView line, qsizetype pos) const
{
    for (;;) {
        const qsizetype at = CmnIndexOfInShort(line, m_Quote.unicode(), pos);
        if (at < 0)
            return -1;
        if (m_Backslash) {
            qsizetype run = 0;
            // Only backslashes from pos onward count: an even run leaves the quote unescaped, so
            // it closes the value.
            while (at - run > pos && line[at - run - 1] == QChar(kCmnCsvBackslash))
                ++run;
            pos = at + 1;
            if (run % 2 == 0)
                return at + 1;
            continue;
        }
        // A doubled quote stands for one quote character inside the value, so both are passed
        // over.
        if (at + 1 < line.size() && line[at + 1] == m_Quote) {
            pos = at + 2;
            continue;
        }
        return at + 1;
    }
}

bool CCmnCsvLineQuoting::EndsField(QStringView line, qsizetype pos) const
{
    while (m_Trim && pos < line.size() && line[pos] != m_Separator && line[pos].isSpace())
        ++pos;
    return pos == line.size() || line[pos] == m_Separator;
}

CCmnCsvLineQuoting::SPlain CCmnCsvLineQuoting::Plain(QStringView line) const
{
    SPlain plain;
    const char16_t quote = m_Quote.unicode();
    const char16_t separator = m_Separator.unicode();
    const bool quoted = !m_Quote.isNull();
    // By candidate, from 1; the first counts the characters that are none.
    std::array<qsizetype, CCmnCsvSeparatorTally::kCandidateCount + 1> counts{};
    // The walk stops at the first quote, so the counts are partial and are used only where m_Quote
    // stays false.
    for (const QChar character : line) {
        const char16_t c = character.unicode();
        if (quoted && c == quote) {
            plain.m_Quote = true;
            return plain;
        }
        plain.m_Separators += c == separator ? 1 : 0;
        if (c < CCmnCsvSeparatorTally::kCandidateOf.size())
            ++counts[CCmnCsvSeparatorTally::kCandidateOf[c]];
    }
    // Slot 0 collects characters that are no candidate and is dropped.
    std::copy(counts.cbegin() + 1, counts.cend(), plain.m_Candidates.begin());
    // Most lines show a value in their first character.
    plain.m_Value = std::any_of(line.cbegin(), line.cend(),
                                [separator](QChar c) { return !c.isNull() && !c.isSpace() && c != separator; });
    return plain;
}
