#pragma once

#include "cmncsvseparatortally.h"

#include <QChar>
#include <QStringView>

#include <array>

class CCmnCsvFormat;

// The rules of a format's quotes, applied to one line at a time, for the line
// census's reading of each line.
// They are the record reader's rules, written apart on purpose: the census
// checks the reader's account, so it must not share the reader's faults.
class CCmnCsvLineQuoting
{
public:
    explicit CCmnCsvLineQuoting(const CCmnCsvFormat &format);

    // How a quote that opens a field is read: as the record reader first reads
    // it (one the line does not close leaves the record open), as it reads it
    // once nothing closes it (a character), or as the shape of the table asks
    // (enclosing only where it closes right before a separator or the line's end).
    enum EReading { AsRecord, AsLine, AsShape };

    // Separators outside quotes from `pos`, the start of a field, to the line's
    // end; whether a quote stays open there; whether some field holds more than
    // blanks.
    struct SRun
    {
        qsizetype m_Separators = 0;
        bool m_Open = false;
        bool m_Filled = false;
        // Every quote that closed did so right before a separator or the line's
        // end: the reading by shape then walks the line alike.
        bool m_ClosesEndFields = true;
    };
    SRun Run(QStringView line, qsizetype pos, EReading reading) const;

    static bool Filled(QStringView text);

    // Where the field at pos opens with the quote, blanks before it aside when
    // they are trimmed; -1 where it does not.
    qsizetype Opening(QStringView line, qsizetype pos) const;

    // Just after the quote that closes a quoted value read from pos; -1 where
    // none does on the line.
    qsizetype Close(QStringView line, qsizetype pos) const;

    bool EndsField(QStringView line, qsizetype pos) const;

    bool IsComment(QStringView line) const { return !m_Comment.isNull() && line.startsWith(m_Comment); }

    QChar Separator() const { return m_Separator; }
    bool HasQuote(QStringView line) const { return !m_Quote.isNull() && line.contains(m_Quote); }

    // A line read in one walk, as far as its first quote: whether it has one;
    // where it has none, its separators, whether it holds more than blanks and
    // separators, and its count of each separator the census reads on its own.
    struct SPlain
    {
        bool m_Quote = false;
        bool m_Value = false;
        qsizetype m_Separators = 0;
        CCmnCsvSeparatorTally::TCounts m_Candidates{};
    };
    SPlain Plain(QStringView line) const;

private:
    QChar m_Quote;
    QChar m_Separator;
    QChar m_Comment;
    bool m_Backslash;
    bool m_Trim;
};
