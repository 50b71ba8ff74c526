#include "cmncsvquotevotes.h"

#include "cmncsvformat.h"
#include "cmntext.h"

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

// The piece without the blanks around it, as QStringView::trimmed() has it,
// told without a call where it begins and ends with a visible ASCII character.
QStringView VoteTrimmed(QStringView piece)
{
    const auto plain = [](QChar c) { return c.unicode() > u' ' && c.unicode() < 0x7f; };
    if (piece.isEmpty() || (plain(piece.front()) && plain(piece.back())))
        return piece;
    return piece.trimmed();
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
        if (separators + 1 < kFewFields)
            ++m_FewUnquotedFields[size_t(separators + 1)];
        else
            ++m_UnquotedFields[separators + 1];
        return;
    }
    qsizetype fields = 0;
    qsizetype apostrophes = 0;
    qsizetype doubleQuotes = 0;
    for (qsizetype start = 0;; ++fields) {
        // A piece is a few characters: searched and trimmed inline, not
        // through the library, on every line that holds a quoted name.
        qsizetype end = CmnIndexOfInShort(line, separator.unicode(), start);
        if (end < 0)
            end = line.size();
        const QStringView piece = VoteTrimmed(line.sliced(start, end - start));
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
    if (m_EnclosedCounts.size() < kKeptCounts) {
        const SEnclosedCounts counts{fields + 1, FieldsEnclosedBy(line, separator, kVoteApostrophe),
                                     FieldsEnclosedBy(line, separator, kVoteDoubleQuote)};
        if (counts.m_Apostrophes != counts.m_Plain || counts.m_DoubleQuotes != counts.m_Plain)
            m_EnclosedCounts.append(counts);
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

qsizetype CCmnCsvQuoteVotes::FieldsEnclosedBy(QStringView line, QChar separator, char16_t quote)
{
    qsizetype fields = 0;
    bool open = false;
    for (const QStringView piece : line.split(separator)) {
        const QStringView trimmed = piece.trimmed();
        if (!open) {
            ++fields;
            open = !trimmed.isEmpty() && trimmed.front() == quote;
            if (open && trimmed.size() >= 2 && trimmed.back() == quote)
                open = false;
        } else if (!trimmed.isEmpty() && trimmed.back() == quote) {
            open = false;
        }
    }
    // A quote that nothing closes on the line encloses nothing it proves.
    return open ? -1 : fields;
}

QChar CCmnCsvQuoteVotes::Decide() const
{
    const bool most = m_ApostropheLines >= kFewestApostropheLines && m_ApostropheLines * 2 >= m_Lines
                      && m_ApostropheTextCount == kFewestApostropheTexts;
    if (most && m_ApostropheLines > m_DoubleQuoteLines)
        return QChar(kVoteApostrophe);
    // The lines without quotes give the table's count, lines of fewer than
    // three fields (titles above a table) aside; the lines that reach it only
    // with one quote enclosing vote for it.
    qsizetype table = 0;
    qsizetype tableLines = 0;
    const auto weigh = [&table, &tableLines](qsizetype fields, qsizetype lines) {
        if (fields < 3 || lines == 0)
            return;
        if (lines > tableLines || (lines == tableLines && fields > table)) {
            table = fields;
            tableLines = lines;
        }
    };
    for (qsizetype fields = 0; fields < kFewFields; ++fields)
        weigh(fields, m_FewUnquotedFields[size_t(fields)]);
    for (auto it = m_UnquotedFields.cbegin(); it != m_UnquotedFields.cend(); ++it)
        weigh(it.key(), it.value());
    // A line that apostrophes enclosing leave with a count neither the table's
    // nor its own speaks against them: names that begin or end with one ("'t
    // Hofje", "of the Millers'") join fields at random, and a heading one
    // field short (R's row names) gives a count such a join may meet by chance.
    // So does a line they leave open at its end: a name that begins with one
    // ("'+Jos\u00e9", a formula's mark) opens a field that no name closes.
    qsizetype byApostrophes = 0;
    qsizetype againstApostrophes = 0;
    qsizetype byDoubleQuotes = 0;
    for (const SEnclosedCounts &counts : m_EnclosedCounts) {
        if (table < 3 || counts.m_Plain == table)
            continue;
        byApostrophes += counts.m_Apostrophes == table ? 1 : 0;
        againstApostrophes += counts.m_Apostrophes < 0
                                      || (counts.m_Apostrophes != table && counts.m_Apostrophes != counts.m_Plain)
                                  ? 1
                                  : 0;
        byDoubleQuotes += counts.m_DoubleQuotes == table ? 1 : 0;
    }
    return byApostrophes > byDoubleQuotes && byApostrophes > m_DoubleQuoteLines && byApostrophes > againstApostrophes
               ? QChar(kVoteApostrophe)
               : QChar(kVoteDoubleQuote);
}
