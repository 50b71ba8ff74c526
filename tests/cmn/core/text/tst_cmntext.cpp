/*
 * Tests the general text helpers: letter-case modes for single texts and lists, short sequence
 * labels, hex encoding, integer lists, case-free equality, view-based trimming and searching, line
 * endings, and length units. They also cover menu-text cleanup (ellipsis, mnemonics), truncation
 * for display, adding a full stop, and fitting a rectangle into bounds. Most tests are data-driven
 * with one row per edge case. One test compares the view helpers against the library on texts
 * drawn from a small seeded generator.
 */
#include "cmntext.h"

#include <QTest>

class TestCmnText : public QObject
{
    Q_OBJECT
private slots:
    void letterCase_data();
    void letterCase();
    void letterCaseList_data();
    void letterCaseList();
    void letterCaseName_data();
    void letterCaseName();
    void sequenceLabel_data();
    void sequenceLabel();
    void hexRoundTrip();
    void fromHex_data();
    void fromHex();
    void splitToInts_data();
    void splitToInts();
    void joinInts();
    void equalNoCase();
    void indexOfCharPair_data();
    void indexOfCharPair();
    void trimmedView_data();
    void trimmedView();
    void indexOfInShort_data();
    void indexOfInShort();
    void viewHelpersAgreeWithLibrary();
    void lineEndingText();
    void convertLength_data();
    void convertLength();
    void lengthUnitName_data();
    void lengthUnitName();
    void stripEllipsis_data();
    void stripEllipsis();
    void withoutMnemonics_data();
    void withoutMnemonics();
    void shownText_data();
    void shownText();
    void withFullStop_data();
    void withFullStop();
    void fitRectInto_data();
    void fitRectInto();
};

// Modes are 0 none, 1 upper, 2 lower, 3 title and 4 sentence; any other value leaves the text
// unchanged. In title mode a blank, a hyphen or a digit starts a word. An apostrophe or back quote
// does not, so "o'neil" becomes "O'neil". A letter after a digit is lowered.
void TestCmnText::letterCase_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint32>("mode");
    QTest::addColumn<QString>("expected");
    QTest::newRow("none") << "mIxEd" << 0 << "mIxEd";
    QTest::newRow("upper") << "mIxEd" << 1 << "MIXED";
    QTest::newRow("lower") << "mIxEd" << 2 << "mixed";
    QTest::newRow("unknown mode unchanged") << "mIxEd" << 5 << "mIxEd";
    QTest::newRow("negative mode unchanged") << "mIxEd" << -1 << "mIxEd";
    QTest::newRow("title: upper words") << "ABC DEF" << 3 << "Abc Def";
    QTest::newRow("title: apostrophe and hyphen") << "o'neil smith-jones" << 3
                                                  << "O'neil Smith-Jones";
    QTest::newRow("title: back quote") << "d`ARCY" << 3 << "D`arcy";
    QTest::newRow("title: digit starts word") << "2nd LITTER" << 3 << "2nd Litter";
    QTest::newRow("title: leading blanks") << "  ab" << 3 << "  Ab";
    QTest::newRow("title: empty") << "" << 3 << "";
    // In sentence mode the first letter, and the first letter after a point, are capitalised and
    // all others lowered. Whitespace between keeps the pending capital. Any other mark, such as
    // ")", cancels it, as "a.) b" shows.
    QTest::newRow("sentence: after point") << "hello. WORLD" << 4 << "Hello. World";
    QTest::newRow("sentence: leading blanks") << "  rED dog" << 4 << "  Red dog";
    QTest::newRow("sentence: blanks keep the flag") << "a.\t\n b" << 4 << "A.\t\n B";
    QTest::newRow("sentence: other mark clears it") << "a.) b" << 4 << "A.) b";
    QTest::newRow("sentence: points in a row") << "..x" << 4 << "..X";
}

void TestCmnText::letterCase()
{
    QFETCH(QString, text);
    QFETCH(qint32, mode);
    QFETCH(QString, expected);
    QCOMPARE(CmnApplyLetterCase(text, mode), expected);
}

// In title mode each item is handled alone. In sentence mode the pending capital carries from item
// to item. "BLUE bell." ends with a point, so "red ROSE" becomes "Red rose". That item ends
// without one, so the blank item passes on no capital, and "sir. x" keeps its lower "sir".
void TestCmnText::letterCaseList_data()
{
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<qint32>("mode");
    QTest::addColumn<QStringList>("expected");
    const QStringList names{QStringLiteral("BLUE bell."), QStringLiteral("red ROSE"),
                            QStringLiteral(" "), QStringLiteral("sir. x")};
    QTest::newRow("none") << names << 0 << names;
    QTest::newRow("unknown") << names << 9 << names;
    QTest::newRow("upper") << names << 1
                           << QStringList{"BLUE BELL.", "RED ROSE", " ", "SIR. X"};
    QTest::newRow("lower") << names << 2
                           << QStringList{"blue bell.", "red rose", " ", "sir. x"};
    QTest::newRow("title each item") << names << 3
                                     << QStringList{"Blue Bell.", "Red Rose", " ", "Sir. X"};
    // The point that ends one item capitalises the next; the blank item passes it on.
    QTest::newRow("sentence runs on") << names << 4
                                      << QStringList{"Blue bell.", "Red rose", " ", "sir. X"};
    QTest::newRow("sentence across blank item")
        << QStringList{"one.", "  ", "two"} << 4 << QStringList{"One.", "  ", "Two"};
    QTest::newRow("empty list") << QStringList() << 4 << QStringList();
}

void TestCmnText::letterCaseList()
{
    QFETCH(QStringList, list);
    QFETCH(qint32, mode);
    QFETCH(QStringList, expected);
    QCOMPARE(CmnApplyLetterCaseToList(list, mode), expected);
    // The separate sentence-case list helper must agree with the general one in sentence mode.
    if (mode == CmnLetterCaseSentence)
        QCOMPARE(CmnSentenceCaseList(list), expected);
}

void TestCmnText::letterCaseName_data()
{
    QTest::addColumn<qint32>("mode");
    QTest::addColumn<QString>("expected");
    QTest::newRow("0") << 0 << "None";
    QTest::newRow("1") << 1 << "Upper Case";
    QTest::newRow("2") << 2 << "Lower Case";
    QTest::newRow("3") << 3 << "Title";
    QTest::newRow("4") << 4 << "Sentence";
    QTest::newRow("5") << 5 << "??";
    QTest::newRow("-1") << -1 << "??";
}

void TestCmnText::letterCaseName()
{
    QFETCH(qint32, mode);
    QFETCH(QString, expected);
    QCOMPARE(CmnLetterCaseName(mode), expected);
}

// Numbers 1 to 26 give a to z. After that, each digit width forms a band in which every letter
// takes all numbers of that width in turn. For example, 27 to 35 give a1 to a9 and 36 gives b1.
// The one-digit band ends at 26+26*9=260, so 261 gives a10. The two-digit band ends at
// 260+26*90=2600, so 2601 gives a100.
void TestCmnText::sequenceLabel_data()
{
    QTest::addColumn<qint32>("number");
    QTest::addColumn<QString>("expected");
    QTest::newRow("1") << 1 << "a";
    QTest::newRow("26") << 26 << "z";
    QTest::newRow("27") << 27 << "a1";
    QTest::newRow("35") << 35 << "a9";
    QTest::newRow("36") << 36 << "b1";
    QTest::newRow("260") << 260 << "z9";
    QTest::newRow("261") << 261 << "a10";
    QTest::newRow("351") << 351 << "b10";
    QTest::newRow("2600") << 2600 << "z99";
    QTest::newRow("2601") << 2601 << "a100";
    QTest::newRow("26000") << 26000 << "z999";
    QTest::newRow("26001") << 26001 << "a1000";
    QTest::newRow("35001") << 35001 << "b1000";
    QTest::newRow("260000") << 260000 << "z9999";
    // Beyond the letters, and below 1, the number itself: never a character past "z".
    QTest::newRow("260001") << 260001 << "260001";
    QTest::newRow("0") << 0 << "0";
    QTest::newRow("int min") << std::numeric_limits<qint32>::min() << "-2147483648";
    QTest::newRow("int max") << std::numeric_limits<qint32>::max() << "2147483647";
}

void TestCmnText::sequenceLabel()
{
    QFETCH(qint32, number);
    QFETCH(QString, expected);
    QCOMPARE(CmnShortSequenceLabel(number), expected);
}

// Hex output is all lower case and decodes back to the same bytes, including multi-byte UTF-8.
void TestCmnText::hexRoundTrip()
{
    const QByteArray bytes = QStringLiteral("Zürich/Ålesund").toUtf8();
    const QString hex = CmnToHex(bytes);
    QCOMPARE(hex, hex.toLower());
    QCOMPARE(CmnFromHex(hex), bytes);
}

// Decoding accepts either case and keeps zero bytes. With an odd length the final lone digit is
// dropped, so "abc" gives the single byte ab.
void TestCmnText::fromHex_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("mixed case") << "4a6B" << QByteArray("\x4a\x6b", 2);
    QTest::newRow("odd length") << "abc" << QByteArray("\xab", 1);
    QTest::newRow("zero byte") << "00ff" << QByteArray("\x00\xff", 2);
    QTest::newRow("empty") << "" << QByteArray();
}

void TestCmnText::fromHex()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(CmnFromHex(text), bytes);
}

// Pieces are split on a separator of any length. Empty pieces, non-integers such as "2.5" and
// values outside 32-bit range are dropped rather than failing the whole text.
void TestCmnText::splitToInts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QList<qint32>>("expected");
    QTest::newRow("plain") << "1,2,3" << "," << QList<qint32>{1, 2, 3};
    QTest::newRow("signs") << "-4,+5" << "," << QList<qint32>{-4, 5};
    QTest::newRow("empty pieces dropped") << ",7,,8," << "," << QList<qint32>{7, 8};
    QTest::newRow("non-numbers dropped") << "1;x;2.5;3" << ";" << QList<qint32>{1, 3};
    QTest::newRow("out of range dropped") << "1|2147483648|2" << "|" << QList<qint32>{1, 2};
    QTest::newRow("longer separator") << "10::20" << "::" << QList<qint32>{10, 20};
    QTest::newRow("empty") << "" << "," << QList<qint32>();
}

void TestCmnText::splitToInts()
{
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(QList<qint32>, expected);
    QCOMPARE(CmnSplitToInts(text, separator), expected);
}

// An empty list joins to a null string. Joining and splitting round-trips, including the most
// negative 32-bit value.
void TestCmnText::joinInts()
{
    QCOMPARE(CmnJoinInts({3, -1, 20}, QStringLiteral(", ")), QStringLiteral("3, -1, 20"));
    QCOMPARE(CmnJoinInts({}, QStringLiteral(",")), QString());
    const QList<qint32> values{0, std::numeric_limits<qint32>::min(), 42};
    QCOMPARE(CmnSplitToInts(CmnJoinInts(values, QStringLiteral(";")), QStringLiteral(";")), values);
}

void TestCmnText::equalNoCase()
{
    QVERIFY(CmnEqualNoCase(QStringLiteral("Sire"), QStringLiteral("sIRE")));
    // Two null strings count as equal, and a length difference makes texts unequal even when one
    // is a prefix of the other.
    QVERIFY(CmnEqualNoCase(QString(), QString()));
    QVERIFY(!CmnEqualNoCase(QStringLiteral("Sire"), QStringLiteral("Sires")));
}

// Returns the index of the first adjacent pair, or -1. In "Save && &Close" the pair starts at 5,
// and a lone & never matches.
void TestCmnText::indexOfCharPair_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("expected");
    QTest::newRow("doubled ampersand") << "Save && &Close" << qsizetype(5);
    QTest::newRow("pair at start") << "&&x" << qsizetype(0);
    QTest::newRow("pair at end") << "x&&" << qsizetype(1);
    QTest::newRow("single only") << "&File" << qsizetype(-1);
    QTest::newRow("one character") << "&" << qsizetype(-1);
    QTest::newRow("empty") << "" << qsizetype(-1);
}

void TestCmnText::indexOfCharPair()
{
    QFETCH(QString, text);
    QFETCH(qsizetype, expected);
    QCOMPARE(CmnIndexOfCharPair(text, QLatin1Char('&'), QLatin1Char('&')), expected);
}

// Trimming uses Unicode whitespace, so a no-break space and an em space are removed too. Inner
// runs of blanks are kept.
void TestCmnText::trimmedView_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << "" << "";
    QTest::newRow("no blanks") << "Bella 2" << "Bella 2";
    QTest::newRow("blank before") << " 0918" << "0918";
    QTest::newRow("tab after") << "M\t" << "M";
    QTest::newRow("blanks only") << " \t " << "";
    QTest::newRow("no-break space after") << QStringLiteral("Hektor\u00a0") << "Hektor";
    QTest::newRow("em space before, inner kept") << QStringLiteral("\u2003vom  Hof") << "vom  Hof";
}

void TestCmnText::trimmedView()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    const QStringView trimmed = CmnTrimmedView(text);
    QCOMPARE(trimmed.toString(), expected);
    // A view into the text itself, never a copy.
    if (!expected.isEmpty())
        QCOMPARE(trimmed.utf16() - QStringView(text).utf16(), text.indexOf(expected));
}

// Finds the first comma at or after from. A from past the end, or an empty text, gives -1 rather
// than failing.
void TestCmnText::indexOfInShort_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("from");
    QTest::addColumn<qsizetype>("expected");
    QTest::newRow("first") << "10086,,,M," << qsizetype(0) << qsizetype(5);
    QTest::newRow("at from") << "10086,,,M," << qsizetype(6) << qsizetype(6);
    QTest::newRow("after from") << "10086,,,M," << qsizetype(8) << qsizetype(9);
    QTest::newRow("none after from") << "a,b" << qsizetype(2) << qsizetype(-1);
    QTest::newRow("from past the end") << "a,b" << qsizetype(9) << qsizetype(-1);
    QTest::newRow("empty") << "" << qsizetype(0) << qsizetype(-1);
}

void TestCmnText::indexOfInShort()
{
    QFETCH(QString, text);
    QFETCH(qsizetype, from);
    QFETCH(qsizetype, expected);
    QCOMPARE(CmnIndexOfInShort(text, u',', from), expected);
}

// On generated cells of blanks, separators, letters and a non-ASCII space, the
// helpers give what the library's own trimmed(), indexOf() and == give.
void TestCmnText::viewHelpersAgreeWithLibrary()
{
    const char16_t alphabet[] = {u' ', u'\t', u',', u'a', u'7', u'\u00a0', u'\u00e9', u'\n'};
    quint32 state = 20261214;
    // A small linear congruential generator with a fixed start keeps the texts the same on every
    // run. The shift drops the low bits, which have short cycles.
    const auto next = [&state](quint32 below) {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) % below;
    };
    for (int round = 0; round < 2000; ++round) {
        QString text;
        // Builds texts of 0 to 8 characters from the alphabet.
        for (quint32 n = next(9); n > 0; --n)
            text += QChar(alphabet[next(std::size(alphabet))]);
        const QStringView view(text);
        const QStringView trimmed = CmnTrimmedView(view);
        const QStringView expected = view.trimmed();
        QCOMPARE(trimmed.size(), expected.size());
        // Pointers are compared only for non-empty results, so the trimmed view must start at the
        // same place the library's does.
        if (!expected.isEmpty())
            QCOMPARE(trimmed.utf16(), expected.utf16());
        // from runs up to 10, past the longest text, so past-the-end searches are exercised.
        const qsizetype from = qsizetype(next(11));
        QCOMPARE(CmnIndexOfInShort(view, u',', from), view.indexOf(u',', from));
        // The same text, one character changed, or one fewer at its end.
        QString other = text;
        // Case 0 keeps the same text, case 1 replaces one character (possibly with itself), and
        // case 2 drops the last one. This tests equality on equal, differing and shorter texts.
        if (const quint32 change = next(3); change == 1 && !other.isEmpty())
            other[qsizetype(next(quint32(other.size())))] = QChar(alphabet[next(std::size(alphabet))]);
        else if (change == 2 && !other.isEmpty())
            other.chop(1);
        QCOMPARE(CmnSameShortText(view, other), view == QStringView(other));
    }
}

// The platform choice and an unknown value 7 both give a line feed here.
void TestCmnText::lineEndingText()
{
    QCOMPARE(CmnLineEndingText(CmnLineEndingCR), QStringLiteral("\r"));
    QCOMPARE(CmnLineEndingText(CmnLineEndingLF), QStringLiteral("\n"));
    QCOMPARE(CmnLineEndingText(CmnLineEndingCRLF), QStringLiteral("\r\n"));
    QCOMPARE(CmnLineEndingText(CmnLineEndingPlatform), QStringLiteral("\n"));
    QCOMPARE(CmnLineEndingText(7), QStringLiteral("\n"));
}

// Units are 0 inches, 1 centimetres and 2 millimetres, and unknown units are treated as inches.
// QCOMPARE on doubles is fuzzy, so small rounding differences from factors like 25.4 still pass.
// The same unit on both sides returns the value untouched.
void TestCmnText::convertLength_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<qint32>("from");
    QTest::addColumn<qint32>("to");
    QTest::addColumn<double>("expected");
    QTest::newRow("in to mm") << 1.0 << 0 << 2 << 25.4;
    QTest::newRow("mm to cm") << 25.4 << 2 << 1 << 2.54;
    QTest::newRow("cm to in") << 5.08 << 1 << 0 << 2.0;
    QTest::newRow("cm to mm") << 3.0 << 1 << 2 << 30.0;
    QTest::newRow("same unit untouched") << 1.234 << 1 << 1 << 1.234;
    QTest::newRow("unknown source is inches") << 2.0 << 9 << 1 << 5.08;
    QTest::newRow("unknown target is inches") << 2.54 << 1 << -3 << 1.0;
    QTest::newRow("same unknown unit untouched") << 7.0 << 9 << 9 << 7.0;
}

void TestCmnText::convertLength()
{
    QFETCH(double, value);
    QFETCH(qint32, from);
    QFETCH(qint32, to);
    QFETCH(double, expected);
    QCOMPARE(CmnConvertLength(value, from, to), expected);
}

void TestCmnText::lengthUnitName_data()
{
    QTest::addColumn<qint32>("unit");
    QTest::addColumn<qint32>("style");
    QTest::addColumn<QString>("expected");
    QTest::newRow("inches long") << 0 << 0 << "Inches";
    QTest::newRow("inches short") << 0 << 1 << "in";
    QTest::newRow("cm long") << 1 << 0 << "Centimeters";
    QTest::newRow("cm short") << 1 << 1 << "cm";
    QTest::newRow("mm long, other style") << 2 << 2 << "Millimeters";
    QTest::newRow("mm short") << 2 << 1 << "mm";
    QTest::newRow("unknown short") << 3 << 1 << "??";
    QTest::newRow("unknown long") << -1 << 0 << "??";
}

void TestCmnText::lengthUnitName()
{
    QFETCH(qint32, unit);
    QFETCH(qint32, style);
    QFETCH(QString, expected);
    QCOMPARE(CmnLengthUnitName(unit, style), expected);
}

// Only three ASCII points at the very end are removed, once. So "Wait...." keeps one point, while
// two points, inner points and the single ellipsis character stay.
void TestCmnText::stripEllipsis_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("command") << "Print..." << "Print";
    QTest::newRow("only the ellipsis") << "..." << "";
    QTest::newRow("four points lose three") << "Wait...." << "Wait.";
    QTest::newRow("two points stay") << "Wait.." << "Wait..";
    QTest::newRow("ellipsis character stays") << QStringLiteral("Print\u2026") << QStringLiteral("Print\u2026");
    QTest::newRow("points inside stay") << "a...b" << "a...b";
    QTest::newRow("empty") << "" << "";
}

void TestCmnText::stripEllipsis()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(CmnStripEllipsis(text), expected);
}

// A single & is removed as a mnemonic marker and && shows as one &. In "a&&&b" the pair becomes &
// and the third & is dropped. Escaping a typed name and then removing mnemonics gives the name
// back.
void TestCmnText::withoutMnemonics_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("mark goes") << "&Print" << "Print";
    QTest::newRow("doubled shows one") << "Smith && Jones <UK> Defaults" << "Smith & Jones <UK> Defaults";
    QTest::newRow("three: one shown, the mark goes") << "a&&&b" << "a&b";
    QTest::newRow("trailing mark goes") << "a&" << "a";
    QTest::newRow("round trip of a typed name") << CmnMnemonicSafe("R&D && Co &") << "R&D && Co &";
    QTest::newRow("empty") << "" << "";
}

void TestCmnText::withoutMnemonics()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(CmnWithoutMnemonics(text), expected);
}

// The rectangle is moved, never resized. A rectangle that does not fit keeps its right or bottom
// edge at the bounds. For example, width 1200 in a bound 1000 wide puts x at 1000-1200=-200.
void TestCmnText::fitRectInto_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QRect>("expected");
    // Bounds are 0,0 to 999,799 throughout.
    QTest::newRow("inside untouched") << QRect(10, 20, 100, 50) << QRect(10, 20, 100, 50);
    QTest::newRow("above and left") << QRect(-30, -40, 100, 50) << QRect(0, 0, 100, 50);
    // Its right edge at 1049 is past 999, so x moves to 1000-100=900. Its bottom at 829 is past
    // 799, so y moves to 800-50=750.
    QTest::newRow("below and right") << QRect(950, 780, 100, 50) << QRect(900, 750, 100, 50);
    QTest::newRow("right only") << QRect(990, 300, 20, 20) << QRect(980, 300, 20, 20);
    QTest::newRow("too wide aligns right") << QRect(-50, 10, 1200, 50)
                                           << QRect(-200, 10, 1200, 50);
    QTest::newRow("too tall aligns bottom") << QRect(10, 100, 50, 900) << QRect(10, -100, 50, 900);
}

void TestCmnText::fitRectInto()
{
    QFETCH(QRect, rect);
    QFETCH(QRect, expected);
    QCOMPARE(CmnFitRectInto(rect, QRect(0, 0, 1000, 800)), expected);
}

// Text longer than most is cut so that the result, "..." included, is at most most characters
// long. "Smith & Jones <UK>" has 18, so with 17 it keeps 14 and adds the marker.
void TestCmnText::shownText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("most");
    QTest::addColumn<QString>("shown");

    QTest::newRow("short") << QStringLiteral("Smith & Jones <UK>") << 18 << QStringLiteral("Smith & Jones <UK>");
    QTest::newRow("one over") << QStringLiteral("Smith & Jones <UK>") << 17 << QStringLiteral("Smith & Jones ...");
    QTest::newRow("room for the marker only") << QStringLiteral("Rex of Ash") << 3 << QStringLiteral("...");
    // "Rex " plus three emoji is 10 UTF-16 units. Keeping 5 units would split the first surrogate
    // pair, so only "Rex " is kept before the marker.
    QTest::newRow("no pair split") << (QStringLiteral("Rex ") + QString::fromUcs4(U"\U0001F415\U0001F415\U0001F415"))
                                   << 8 << QStringLiteral("Rex ...");
    // Even a huge text is cut to the fixed upper limit.
    QTest::newRow("a megabyte") << QString(1024 * 1024, QLatin1Char('W')) << int(CmnMostShownCharacters)
                                << QString(CmnMostShownCharacters - 3, QLatin1Char('W')) + QStringLiteral("...");
}

void TestCmnText::shownText()
{
    QFETCH(QString, text);
    QFETCH(int, most);
    QFETCH(QString, shown);
    QCOMPARE(CmnShownText(text, most), shown);
}

// A full stop is added unless the line already ends in a point, question mark, exclamation mark or
// ellipsis character. Trailing whitespace is removed first, so "left out. " gains nothing. A point
// inside a closing quote does not count. Blank and empty lines are returned unchanged.
void TestCmnText::withFullStop_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "Line 4, dog with duplicate ID (Rosie), ignored"
                           << "Line 4, dog with duplicate ID (Rosie), ignored.";
    QTest::newRow("quoted value") << "read as \"Smith & Jones <UK>\"" << "read as \"Smith & Jones <UK>\".";
    QTest::newRow("list") << "a loop: Alpha (line 1) -> Beta (line 2)" << "a loop: Alpha (line 1) -> Beta (line 2).";
    QTest::newRow("count") << "and 1,412 more dates like these" << "and 1,412 more dates like these.";
    QTest::newRow("stop kept") << "Read 2 dogs." << "Read 2 dogs.";
    QTest::newRow("question kept") << "Is it a sire?" << "Is it a sire?";
    QTest::newRow("exclamation kept") << "Stop!" << "Stop!";
    QTest::newRow("ellipsis character kept") << QStringLiteral("Reading\u2026") << QStringLiteral("Reading\u2026");
    QTest::newRow("stop inside a quote at the end") << "named \"Jr.\"" << "named \"Jr.\".";
    QTest::newRow("trailing space goes") << "left out \t " << "left out.";
    QTest::newRow("stop before trailing space") << "left out. " << "left out.";
    QTest::newRow("non-BMP last") << QString::fromUcs4(U"Rex \U0001F415") << QString::fromUcs4(U"Rex \U0001F415.");
    QTest::newRow("blank stays") << "  " << "  ";
    QTest::newRow("empty") << "" << "";
}

void TestCmnText::withFullStop()
{
    QFETCH(QString, line);
    QFETCH(QString, expected);
    QCOMPARE(CmnWithFullStop(line), expected);
}

// Runs the tests with a non-GUI application object.
QTEST_GUILESS_MAIN(TestCmnText)
#include "tst_cmntext.moc"
