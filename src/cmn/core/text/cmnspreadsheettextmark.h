#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// The mark that keeps a text cell of an exported table from being run as a
// formula by a spreadsheet that opens the file, and its removal when the program
// reads such a file back.
//
// Spreadsheets run a cell that begins with "=", "+", "-" or "@" as a formula,
// from delimited text and from HTML tables alike, and some drop a leading TAB or
// line break first. The usual remedy, a leading apostrophe, is no remedy here:
// LibreOffice Calc keeps the apostrophe of delimited text and HTML as part of the
// cell's text, whatever its import options, so the breeder would see "'=Rex". A
// leading blank is no remedy either: with "Trim spaces" chosen, Calc drops it and
// runs the formula. A zero-width space before the text (U+200B) is neither a
// formula character nor white space to any spreadsheet's trimming, and shows
// nothing: the cell reads as the plain text. Only an encoding that cannot hold
// it (Latin-1, Windows-1252 ...) takes the apostrophe instead, which is visible
// but safe.
//
// A text that already begins with a mark followed by a formula character or
// another mark gets a mark as well, so that reading back, which drops one mark
// before either, gives every text back as it was. A file made by hand whose cell
// holds "'=x" is read as "=x": the apostrophe there is a spreadsheet's own sign
// for text. An apostrophe before anything else ("'Tis Rex") stays.

inline constexpr char16_t kCmnSpreadsheetTextMark = u'\u200B';
inline constexpr char16_t kCmnSpreadsheetApostrophe = u'\'';

// Whether a cell that begins with this character can need a mark: a quick test
// for writers that look at every cell.
inline bool CmnMayNeedSpreadsheetTextMark(QChar first)
{
    switch (first.unicode()) {
    case u'=':
    case u'+':
    case u'-':
    case u'@':
    case u'\t':
    case u'\r':
    case u'\n':
    case kCmnSpreadsheetTextMark:
    case kCmnSpreadsheetApostrophe:
        return true;
    default:
        return false;
    }
}

// Whether the text, as a text cell, is written with a mark before it. A plain
// number with its sign ("-5", "+0.25") can run nothing and is left as it is.
bool CmnNeedsSpreadsheetTextMark(QStringView text);

// The text as the cell is written: the mark and the text where it needs one.
QString CmnWithSpreadsheetTextMark(const QString &text, char16_t mark);

// A cell read back without the one mark that the writing put before it.
QStringView CmnWithoutSpreadsheetTextMark(QStringView cell);
// The same for each cell of a record, blanks around the mark aside; a cell that
// loses its mark loses those blanks too. Gives the cells that lost an apostrophe:
// unlike the invisible mark, one the user may see in the file, so the import
// names them.
QList<qsizetype> CmnDropSpreadsheetTextMarks(QList<QStringView> &cells);

// The mark a file in that encoding is written with: the zero-width space where
// the codec can encode it, else the apostrophe.
char16_t CmnSpreadsheetTextMarkFor(const QString &codecName);
