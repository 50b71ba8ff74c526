#pragma once

#include <QChar>
#include <QHash>
#include <QList>
#include <QStringView>

#include <array>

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
//
// Where a program encloses only the values that hold the separator (csvkit's
// 'Smith; Jones'), a few lines prove the apostrophe otherwise: read with
// apostrophes enclosing, such a line has the count of fields of the lines
// without quotes, which split plainly it has not.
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
    // The line's count of fields read with the quote enclosing: a piece that
    // begins with it runs to the first piece from it on that ends with it; -1
    // where one runs to the line's end.
    static qsizetype FieldsEnclosedBy(QStringView line, QChar separator, char16_t quote);

    // The lines that prove a quote by their count of fields are kept, as many
    // as it takes, until the count of the lines without quotes is known.
    static constexpr qsizetype kKeptCounts = 64;
    struct SEnclosedCounts
    {
        qsizetype m_Plain = 0;
        qsizetype m_Apostrophes = 0;
        qsizetype m_DoubleQuotes = 0;
        friend bool operator==(const SEnclosedCounts &, const SEnclosedCounts &) = default;
    };
    QList<SEnclosedCounts> m_EnclosedCounts;
    // By count of fields, the lines without quotes: the few fields of most
    // tables counted in place, as every line of a file adds one, the rest by hash.
    static constexpr qsizetype kFewFields = 32;
    std::array<qsizetype, kFewFields> m_FewUnquotedFields{};
    QHash<qsizetype, qsizetype> m_UnquotedFields;

    qsizetype m_ApostropheLines = 0;
    // Hashes of the first different texts enclosed in apostrophes, as many as it takes.
    size_t m_ApostropheTexts[kFewestApostropheTexts] = {};
    qsizetype m_ApostropheTextCount = 0;
    qsizetype m_DoubleQuoteLines = 0;
    // Lines of at least three fields.
    qsizetype m_Lines = 0;
};
