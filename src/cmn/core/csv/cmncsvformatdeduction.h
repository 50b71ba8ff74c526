#pragma once

#include <QChar>
#include <QStringList>

#include <functional>

class CCmnCsvFormat;
class CCmnCsvQuoteVotes;
class CCmnCsvSeparatorChoice;

// Works a delimited text file's format out from sample lines: the separator,
// the quote character and how it is escaped, the backslash escapes of a
// database's dump, the line the table begins on below
// the titles a spreadsheet may put above it, and whether that line is a heading.
// It reads the lines with the record reader and the census, so that it sees them
// as every later reading of the file does.
class CCmnCsvFormatDeduction
{
public:
    using THeadingTest = std::function<bool(const QStringList &fields)>;

    // Sets the format's comment character, deduces separator, quote character,
    // escape flag, the line the table begins on and the header flag from the
    // lines, and turns trimming on; a header flag that no line speaks for stays.
    // A line that the rule of letters and blanks takes for data is still a line
    // of headings when the caller's test of its words says so ("Date of birth"
    // holds blanks): the first such line among the first lines begins the
    // table. The quote is the one the whole file's votes decide, where the
    // caller has them; the sample's otherwise. The separator's choice, with its
    // reason, goes to `separator` where given. A separator that a reading of the
    // whole file proved (`proven`) is taken over the lines' choice. Gives the
    // format back.
    static CCmnCsvFormat &Deduce(CCmnCsvFormat &format, const QStringList &lines, QChar comment,
                                 const THeadingTest &isHeadingLine = THeadingTest(),
                                 const CCmnCsvQuoteVotes *wholeFile = nullptr,
                                 CCmnCsvSeparatorChoice *separator = nullptr, QChar proven = QChar());

private:
    static void DeduceTable(CCmnCsvFormat &format, const QStringList &lines, const THeadingTest &isHeadingLine);
};
