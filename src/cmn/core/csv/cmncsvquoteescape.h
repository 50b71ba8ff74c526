#pragma once

#include <QChar>
#include <QStringList>
#include <QStringView>

// Whether a file escapes a quote inside a quoted value with a backslash (R's
// \" of write.table) or doubles it, as its lines prove: the one rule that the
// separator's choice and the format's deduction both read the lines by.
//
// A pair counts only where more of the value follows it (a letter or a digit
// of any script, after blanks perhaps): a backslash that ends a quoted folder
// path ("C:\Photos\") stands right before the closing quote and the separator,
// and proves nothing; nor does an empty quoted value ("") prove doubling. An
// odd run of backslashes escapes; an even one is backslashes alone.
class CCmnCsvQuoteEscape
{
public:
    explicit CCmnCsvQuoteEscape(QChar quote)
        : m_Quote(quote)
    {
    }

    void AddLine(QStringView line);
    // True where the lines escape with a backslash more often than they double.
    bool Backslashed() const { return m_Backslashed > m_Doubled; }

    // The rule over lines, comment lines passed over.
    static bool Backslashed(const QStringList &lines, QChar comment, QChar quote);

private:
    // Whether more of a value follows at `at`: blanks, then a letter or a digit.
    static bool ValueGoesOn(QStringView line, qsizetype at);
    // Whether an odd run of backslashes stands before `at`: the quote there is
    // a value's own, and the quote after it closes ("Rex \"Big\"" of R's
    // write.table), doubling nothing.
    static bool EscapedAt(QStringView line, qsizetype at);

    QChar m_Quote;
    qsizetype m_Backslashed = 0;
    qsizetype m_Doubled = 0;
};
