#pragma once

#include <QChar>
#include <QStringView>

// The evidence of a file's lines for the character that encloses its fields,
// gathered line by line, over a sample or over the whole file alike, so that both
// decide by one rule.
//
// The double quote of RFC 4180 is taken unless the lines prove another. Only a
// field enclosed at both ends speaks for the apostrophe, and only where at least
// half of the lines hold one and the fields so enclosed hold several texts, as
// where a program encloses every text: breeders' names begin and end with
// apostrophes ("'t Zandje Bella", "Ann of the Smiths'", "'Lucky'" on its own line
// and its pups'), and one such name taken for a quote makes the reader run across
// lines to the next apostrophe of the file.
class CCmnCsvQuoteVotes
{
public:
    // The fewest lines enclosing fields in apostrophes, and the fewest different
    // texts so enclosed, that make it the quote.
    static constexpr qsizetype kFewestApostropheLines = 2;
    static constexpr qsizetype kFewestApostropheTexts = 3;

    // Counts one line that is no comment, split plainly at the separator. Lines
    // of fewer than three fields say nothing of quoting.
    void AddLine(QStringView line, QChar separator);
    // The apostrophe or the double quote.
    QChar Decide() const;

    friend bool operator==(const CCmnCsvQuoteVotes &, const CCmnCsvQuoteVotes &) = default;

private:
    void NoteApostropheText(QStringView piece);

    qsizetype m_ApostropheLines = 0;
    // Hashes of the first different texts enclosed in apostrophes, as many as it takes.
    size_t m_ApostropheTexts[kFewestApostropheTexts] = {};
    qsizetype m_ApostropheTextCount = 0;
    qsizetype m_DoubleQuoteLines = 0;
    // Lines of at least three fields.
    qsizetype m_Lines = 0;
};
