#include "cmncsvquotevotes.h"

#include "cmncsvformat.h"

#include <QHashFunctions>

#include <algorithm>

namespace {

constexpr char16_t kVoteApostrophe = 39;
constexpr char16_t kVoteDoubleQuote = 34;

bool VoteIsEnclosedBy(QStringView field, char16_t quote)
{
    return field.size() >= 2 && field.front() == quote && field.back() == quote;
}

// A piece a separator cut from a field enclosed in double quotes begins or ends
// with one.
bool VoteOpensOrCloses(QStringView piece, char16_t quote)
{
    return !piece.isEmpty() && (piece.front() == quote || piece.back() == quote);
}

// The separators of a line that holds neither quote character, -1 for one that
// holds either: one look at each character, in a loop kept inline.
qsizetype VoteSeparatorsOfUnquotedLine(QStringView line, char16_t separator)
{
    qsizetype separators = 0;
    for (const QChar c : line) {
        const char16_t code = c.unicode();
        if (code == kVoteApostrophe || code == kVoteDoubleQuote)
            return -1;
        if (code == separator)
            ++separators;
    }
    return separators;
}

} // namespace

void CCmnCsvQuoteVotes::AddLine(QStringView line, QChar separator)
{
    if (line.startsWith(QChar(kCmnCsvLineMark)))
        line = line.mid(1);
    // Most lines hold no quote at all: they count by their fields alone.
    if (const qsizetype separators = VoteSeparatorsOfUnquotedLine(line, separator.unicode()); separators >= 0) {
        if (separators + 1 >= 3)
            ++m_Lines;
        return;
    }
    qsizetype fields = 0;
    qsizetype apostrophes = 0;
    qsizetype doubleQuotes = 0;
    for (qsizetype start = 0;; ++fields) {
        qsizetype end = line.indexOf(separator, start);
        if (end < 0)
            end = line.size();
        const QStringView piece = line.mid(start, end - start).trimmed();
        if (VoteIsEnclosedBy(piece, kVoteApostrophe)) {
            ++apostrophes;
            NoteApostropheText(piece);
        }
        else if (VoteIsEnclosedBy(piece, kVoteDoubleQuote) || VoteOpensOrCloses(piece, kVoteDoubleQuote))
            ++doubleQuotes;
        if (end == line.size())
            break;
        start = end + 1;
    }
    if (fields + 1 < 3)
        return;
    ++m_Lines;
    if (apostrophes > doubleQuotes)
        ++m_ApostropheLines;
    else if (doubleQuotes > apostrophes)
        ++m_DoubleQuoteLines;
}

void CCmnCsvQuoteVotes::NoteApostropheText(QStringView piece)
{
    if (m_ApostropheTextCount == kFewestApostropheTexts)
        return;
    const size_t hash = qHash(piece);
    const auto end = m_ApostropheTexts + m_ApostropheTextCount;
    if (std::find(m_ApostropheTexts, end, hash) == end)
        m_ApostropheTexts[m_ApostropheTextCount++] = hash;
}

QChar CCmnCsvQuoteVotes::Decide() const
{
    const bool most = m_ApostropheLines >= kFewestApostropheLines && m_ApostropheLines * 2 >= m_Lines
                      && m_ApostropheTextCount == kFewestApostropheTexts;
    return most && m_ApostropheLines > m_DoubleQuoteLines ? QChar(kVoteApostrophe) : QChar(kVoteDoubleQuote);
}
