#pragma once

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <algorithm>

class QFontMetrics;

// Free functions for display text: letter case, short labels, hexadecimal, line
// endings, length units and a few helpers for sizing and placing windows. None
// keeps state.

// Letter-case mode of a field's display and of name lists, stored as a 32-bit integer.
enum ECmnLetterCase {
    CmnLetterCaseNone = 0,
    CmnLetterCaseUpper = 1,
    CmnLetterCaseLower = 2,
    CmnLetterCaseTitle = 3,
    CmnLetterCaseSentence = 4,
};

// Unit of lengths, stored as a 32-bit integer.
enum ECmnLengthUnit {
    CmnLengthUnitInches = 0,
    CmnLengthUnitCentimeters = 1,
    CmnLengthUnitMillimeters = 2,
};

// Line ending written after each line of a text file.
enum ECmnLineEnding {
    CmnLineEndingCR = 0,
    CmnLineEndingLF = 1,
    CmnLineEndingCRLF = 2,
    // The platform's own: written as LF here; reading accepts CR LF, LF and CR alike,
    // since a file of unknown origin may use any of them.
    CmnLineEndingPlatform = 3,
};

// "None", "Upper Case", "Lower Case", "Title", "Sentence"; "??" for another mode.
QString CmnLetterCaseName(qint32 mode);

// The text in the given ECmnLetterCase mode; another mode leaves it unchanged.
QString CmnApplyLetterCase(const QString &text, qint32 mode);

// Each item on its own, except sentence case, which runs on from item to item.
QStringList CmnApplyLetterCaseToList(const QStringList &list, qint32 mode);

// Title case: the first letter or digit of every word upper case, the rest lower.
// Apostrophes and back quotes stay inside a word ("o'neil" gives "O'neil").
QString CmnTitleCase(const QString &text);

// Sentence case: the first non-blank character and the first after every "."
// upper case, every other character lower case.
QString CmnSentenceCase(const QString &text);

// Sentence case over the items in order, as if they were one text: an item that
// ends with "." makes the next one start with a capital.
QStringList CmnSentenceCaseList(const QStringList &list);

bool CmnEqualNoCase(const QString &a, const QString &b);

// Whether the character is printable ASCII other than the blank, so never
// white space: the common case told by two comparisons, with no look at the
// tables that the rest of Unicode needs.
Q_ALWAYS_INLINE constexpr bool CmnIsAsciiGraphic(char16_t c)
{
    return c > u' ' && c < 0x7f;
}

// QStringView::trimmed, out of line: the rare case of CmnTrimmedView.
QStringView CmnTrimmedViewSlow(QStringView text);

// The text trimmed as QString::trimmed does it, without a call into the library
// when neither end is white space, as in nearly every cell of a file: the import
// trims every cell it reads.
inline QString CmnTrimmed(const QString &text)
{
    if (text.isEmpty() || (!text.front().isSpace() && !text.back().isSpace()))
        return text;
    return text.trimmed();
}

// The same for a view. Kept to a test of both ends, inlined even into the
// large loops of a reader, where the compiler would otherwise call it: a call
// per cell is dearer than the test.
Q_ALWAYS_INLINE QStringView CmnTrimmedView(QStringView text)
{
    if (text.isEmpty() || (CmnIsAsciiGraphic(text.front().unicode()) && CmnIsAsciiGraphic(text.back().unicode())))
        return text;
    return CmnTrimmedViewSlow(text);
}

// Where the character first stands in the text from `from` (not negative) on,
// or -1: the library's vectorised search of a character, called straight. A
// line of a file is searched several times; through QStringView::indexOf, the
// dispatch of the general search costs more than the search of a short line.
inline qsizetype CmnIndexOfChar(QStringView text, char16_t c, qsizetype from = 0)
{
    if (from >= text.size())
        return -1;
    const char16_t *const begin = text.utf16();
    const char16_t *const found = QtPrivate::qustrchr(text.sliced(from), c);
    return found == begin + text.size() ? -1 : found - begin;
}

// Where the character first stands in the text from `from` on, or -1: a loop
// the compiler keeps inline, cheaper than the library's search over the few
// characters of a cell, where that search costs more to call than to run.
inline qsizetype CmnIndexOfInShort(QStringView text, char16_t c, qsizetype from = 0)
{
    const char16_t *data = text.utf16();
    for (qsizetype i = std::max<qsizetype>(from, 0); i < text.size(); ++i) {
        if (data[i] == c)
            return i;
    }
    return -1;
}

// Whether two texts of a few characters (a cell, a word) are the same: compared
// inline, where the library's comparison costs more to call than to run.
inline bool CmnSameShortText(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    const char16_t *x = a.utf16();
    const char16_t *y = b.utf16();
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (x[i] != y[i])
            return false;
    }
    return true;
}

// The text without the white space at its end; that at its start stays.
inline QStringView CmnTrimmedEnd(QStringView text)
{
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

// The integers of the pieces between separators, in order; a piece that is not a
// decimal integer (an empty one included) is left out.
QList<qint32> CmnSplitToInts(const QString &text, const QString &separator);
QString CmnJoinInts(const QList<qint32> &values, const QString &separator);

// Position of the first place where first is immediately followed by second, or -1.
qsizetype CmnIndexOfCharPair(const QString &text, QChar first, QChar second);

// A short label for a positive sequence number: "a" to "z" up to 26, then a
// letter and one to four digits ("a1", "a10", "a100", "a1000"). Numbers outside
// the labels' range (below 1 or above 260000) are written as plain digits.
QString CmnShortSequenceLabel(qint32 number);

// Two lower-case hexadecimal digits per byte, high nibble first.
QString CmnToHex(const QByteArray &bytes);

// One byte per pair of characters; an odd last character is ignored and the
// characters are not validated (the reverse of CmnToHex for its own output).
QByteArray CmnFromHex(const QString &text);

// The characters of an ECmnLineEnding code; the platform's line ending (line feed
// here) for CmnLineEndingPlatform, line feed for an unknown code.
QString CmnLineEndingText(qint32 code);

// Width in pixels for n characters in an edit field: the width of "x" times n + 2.
int CmnWidthForChars(const QFontMetrics &metrics, int n);

// The length in another ECmnLengthUnit, by way of inches; an unknown unit counts as inches.
double CmnConvertLength(double value, qint32 fromUnit, qint32 toUnit);

// The unit's short name ("in", "cm", "mm") for style 1, else its long name
// ("Inches", "Centimeters", "Millimeters"); "??" for an unknown unit.
QString CmnLengthUnitName(qint32 unit, qint32 style);

// The text with every "&" doubled, for a widget that reads "&" as the mark of its
// keyboard mnemonic (buttons, radio and check boxes, menu entries, labels with a
// buddy): a name the user typed then shows exactly as typed and marks nothing.
QString CmnMnemonicSafe(const QString &text);
// The text such a widget shows: a doubled "&" becomes one and a single "&"
// (the mark of a mnemonic) goes, for a window title made from a command's text.
QString CmnWithoutMnemonics(const QString &text);

// The text without a trailing "..." (a command's "Print..." shown on a push
// button as "Print"); the single ellipsis character is left alone.
QString CmnStripEllipsis(const QString &text);

// The line as a sentence: a full stop after its last character that is not
// white space, unless that already ends one (".", "!", "?" or an ellipsis
// character); trailing white space goes, and a blank line stays as it is.
QString CmnWithFullStop(const QString &line);

// The most characters a line of a list, a tool tip or a label shows of a
// user's text: more than any screen holds on a line, far fewer than a damaged
// file's name may have, every one of which a widget measures each time it
// draws.
constexpr qsizetype CmnMostShownCharacters = 1000;
// The text cut to at most that many characters, the cut marked by "...";
// never between the halves of a character outside the basic plane.
QString CmnShownText(const QString &text, qsizetype most = CmnMostShownCharacters);

// The rectangle moved, never resized, so that it lies inside the bounds where it
// can; one larger than the bounds ends aligned to their right or bottom edge.
QRect CmnFitRectInto(const QRect &rect, const QRect &bounds);
