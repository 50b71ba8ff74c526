/*
 * Tests how CCmnDate is written as text under a format code, read back from text, and read from
 * GEDCOM-style strings, over calendar codes 1 to 5 (Gregorian, dual-year, Hebrew, French
 * Republican and Julian, going by the row names). Before each test, init pins the date provider to
 * a fixed day and a US English locale, and cleanup drops it, so two-digit years and locale
 * defaults never follow the machine. Single tests push their own CCmnDateProviderScope on top of
 * that. The anonymous-namespace helpers build dates, runs of days through the stream form, and
 * seeded random formats and typed texts. The pinned text files are compared line by line with
 * these, so the seeds and the order of random() draws must not change.
 */
#include "cmncalendars.h"
#include "cmndatastream.h"
#include "cmndate.h"
#include "cmndateparser.h"
#include "cmndatetostring.h"
#include "cmndateprovider.h"
#include "cmndatetext.h"
#include "cmnframework.h"
#include "testdata.h"

#include <QDataStream>
#include <QFile>
#include <QTest>

#include <memory>
#include <random>

namespace {

// Month-first default input format. Brackets mark optional leading groups, so it accepts
// 05/17/2001, 5/2001 or 2001.
const QString kMonthFirst = QStringLiteral("[mm/[dd/]]yyyy");
// The day group sits inside the month group, so a day can be written only together with a month.
const QString kDayFirst = QStringLiteral("[[dd/]mm/]yyyy");

// A day or month of 0 leaves that part out: day 0 gives the whole month, and day and month both 0
// give the whole year. A refused value only warns and returns the empty date, so the test
// comparing against it fails instead of stopping here.
CCmnDate Ymd(int calendar, int day, int month, int year)
{
    CCmnDate date;
    if (!date.SetYmd(calendar, day, month, year))
        qWarning("test date %d-%d-%d in calendar %d cannot be set", year, month, day, calendar);
    return date;
}

// A run of days that no setter makes, through the stream form.
CCmnDate Range(quint32 first, quint32 last)
{
    // Builds a date spanning an arbitrary run of day numbers by writing its stream form and
    // reading it back, since Ymd can only make a day, month or year.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    CmnPrepareDataStream(out);
    // The calendar code is shifted into the top four bits of the last-day word (<< binds tighter
    // than |). Last must therefore stay below 2^28, or its high bits would merge with the code.
    out << quint8(0) << first << (last | quint32(CmnDateCalendarGregorian) << 28);
    QDataStream in(bytes);
    // The read side gets the same preparation as the write side, so the bytes are read with the
    // settings they were written with.
    CmnPrepareDataStream(in);
    CCmnDate date;
    in >> date;
    return date;
}

// A single day (half the time), a run of days within a month, or a longer run.
CCmnDate RandomDate(std::mt19937 &random)
{
    // Gives day numbers from 1000000 to 2699999.
    const quint32 first = 1000000 + random() % 1700000;
    const quint32 kind = random() % 4;
    // Kinds 0 and 1 give a single day, kind 2 adds 1 to 99 days, and kind 3 adds 100 to 399. Width
    // is drawn even for a single day, so every call takes exactly three draws and later draws stay
    // aligned with the pinned files.
    const quint32 width = random();
    return Range(first, first + (kind < 2 ? 0 : kind == 2 ? 1 + width % 99 : 100 + width % 300));
}

// One random case: the date, the calendar code to write or read it in, and the format text.
struct RandomFormatCase
{
    CCmnDate date;
    int calendar = 0;
    QString format;
};

// Formats strung together from field names in either case, unknown names, separators,
// digits, non-ASCII letters and stray brackets, over single days, months and years in
// every calendar code. mt19937's raw output is the same on every platform.
QList<RandomFormatCase> RandomFormatCases(int count)
{
    // Sixteen names mixing real codes with odd-cased, unknown and non-ASCII ones, so the pinned
    // file also fixes what the formatter does with names it does not know.
    static const char16_t *const kNames[] = {u"d",    u"dd",   u"m",  u"mm",   u"mmm", u"mmmm", u"MMM", u"Mmmm",
                                             u"mMmM", u"yy",   u"yyyy", u"YYYY", u"Dd",  u"q",    u"ddd", u"\u00e9"};
    static const char16_t *const kOthers[] = {u"/", u"-", u" ", u"  ", u", ", u".", u"[", u"]", u"1", u"\u00df"};
    // The seed, the case count and the draw order must match the ones the pinned files were
    // written with. Otherwise every line after the first change shifts.
    std::mt19937 random(20261211);
    QList<RandomFormatCase> cases;
    for (int i = 0; i < count; ++i) {
        RandomFormatCase c;
        c.date = RandomDate(random);
        // Draws codes 0 to 5, which includes 0. The input-format cases draw only from 1 to 5.
        c.calendar = int(random() % 6);
        const int pieces = 1 + int(random() % 9);
        for (int p = 0; p < pieces; ++p)
            c.format += QString::fromUtf16(random() % 2 ? kNames[random() % std::size(kNames)]
                                                        : kOthers[random() % std::size(kOthers)]);
        cases.append(c);
    }
    return cases;
}

// Typed texts for the random formats: what each writes, then that text changed as a
// typist might change it (letter case, blanks, a character lost or doubled, other
// digits), so that both readings that succeed and readings that fail are covered.
QStringList RandomTypedTexts(const RandomFormatCase &c, std::mt19937 &random)
{
    // The first text is the unchanged writing of the case's own date and calendar, and the three
    // variants below start from it.
    const QString written = c.date.Format(c.format, c.calendar);
    QStringList texts{written};
    for (int i = 0; i < 3; ++i) {
        QString text = written;
        // A position inside the text. An empty written text uses 0, which avoids a modulo by zero.
        const qsizetype at = text.isEmpty() ? 0 : qsizetype(random() % quint32(text.size()));
        // The position is drawn before the kind of change even when that kind ignores it, which
        // keeps the draw order fixed.
        switch (random() % 6) {
        case 0:
            text = text.toLower();
            break;
        case 1:
            text = QStringLiteral("  ") + text + QLatin1Char(' ');
            break;
        case 2:
            text.remove(at, 1);
            break;
        case 3:
            // Doubles the character at the position. On empty text a blank is inserted instead,
            // since at(0) would be out of range.
            text.insert(at, text.isEmpty() ? QChar(u' ') : text.at(at));
            break;
        case 4:
            for (QChar &ch : text) {
                if (ch.isDigit())
                    ch = QChar(u'0' + int(random() % 10));
            }
            break;
        default:
            // Adds a blank and a stray digit, giving the parser one number more than the format
            // expects.
            text.insert(at, QStringLiteral(" 7"));
            break;
        }
        texts.append(text);
    }
    return texts;
}

// Input formats as users write them: day, month and year in some order, optional
// groups, names or digits of either width, letter case and separators at random.
QList<RandomFormatCase> RandomInputFormatCases(int count)
{
    // Capital day and year codes are included because parsing accepts them like lower-case codes
    // (see the capitals row in parse_data).
    static const char16_t *const kDays[] = {u"d", u"dd", u"D", u"DD"};
    static const char16_t *const kMonths[] = {u"m", u"mm", u"mmm", u"mmmm", u"MMM", u"Mmmm"};
    static const char16_t *const kYears[] = {u"yy", u"yyyy", u"YYYY"};
    static const char16_t *const kSeparators[] = {u"/", u"-", u" ", u"  ", u". ", u".", u" / "};
    // %1 day, %2 month, %3 year, %4 separator.
    static const char16_t *const kShapes[] = {u"[%2%4[%1%4]]%3", u"[[%1%4]%2%4]%3", u"%3[%4%2[%4%1]]", u"%1%4%2%4%3",
                                              u" [%2%4]%3 "};
    // Uses its own seed, so these cases differ from the free-form ones that share the parse file.
    std::mt19937 random(20261213);
    QList<RandomFormatCase> cases;
    for (int i = 0; i < count; ++i) {
        RandomFormatCase c;
        c.date = RandomDate(random);
        // Calendar codes 1 to 5 only.
        c.calendar = 1 + int(random() % 5);
        const QString day = QString::fromUtf16(kDays[random() % std::size(kDays)]);
        const QString month = QString::fromUtf16(kMonths[random() % std::size(kMonths)]);
        const QString year = QString::fromUtf16(kYears[random() % std::size(kYears)]);
        const QString sep = QString::fromUtf16(kSeparators[random() % std::size(kSeparators)]);
        // The four-string arg fills %1 to %4 in a single pass, so substituted text is not scanned
        // again. For example, shape 0 with d, mm, yyyy and / gives [mm/[d/]]yyyy.
        c.format = QString::fromUtf16(kShapes[random() % std::size(kShapes)]).arg(day, month, year, sep);
        cases.append(c);
    }
    return cases;
}

// A date as its day numbers and calendar, "-" when empty.
QString DateLine(const CCmnDate &date)
{
    if (date.IsEmpty())
        return QStringLiteral("-");
    // The line form of the parse file: first and last day number, then the calendar code. A single
    // day shows the same number twice.
    return QStringLiteral("%1 %2 %3").arg(date.FirstDay()).arg(date.LastDay()).arg(date.Calendar());
}

} // namespace

class TestCmnDateText : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void defaultInputFormatsFollowTheLocale_data();
    void defaultInputFormatsFollowTheLocale();
    void parse_data();
    void parse();
    void twoDigitYearsFollowTheClock_data();
    void twoDigitYearsFollowTheClock();
    void format_data();
    void format();
    void defaultText_data();
    void defaultText();
    void yearText_data();
    void yearText();
    void expandFormat_data();
    void expandFormat();
    void monthKeys_data();
    void monthKeys();
    void monthNames_data();
    void monthNames();
    void parseGedcom_data();
    void parseGedcom();
    void gedcomTokensReportWordsUsed_data();
    void gedcomTokensReportWordsUsed();
    void formattedTextReadsBack();
    void randomFormatsWriteTheirPinnedTexts();
    void parserReadsThePinnedDates();
    void oneParserReadsTextsInTurn_data();
    void oneParserReadsTextsInTurn();
    void parserReadsTheClockAtEachDate();

private:
    // Owns the per-test provider scope. Resetting it in cleanup ends the pinning before the next
    // init makes a new one.
    std::unique_ptr<CCmnDateProviderScope> m_Clock;
};

// Two-digit years are read against 2024 in every test.
void TestCmnDateText::init()
{
    // The locale is pinned together with the day, so locale-driven defaults do not follow the
    // machine either.
    m_Clock = std::make_unique<CCmnDateProviderScope>(
        CCmnDateProvider(QDate(2024, 6, 1), QLocale(QLocale::English, QLocale::UnitedStates)));
}

void TestCmnDateText::cleanup()
{
    m_Clock.reset();
}

void TestCmnDateText::defaultInputFormatsFollowTheLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("format");
    QTest::newRow("United States") << QLocale(QLocale::English, QLocale::UnitedStates) << kMonthFirst;
    QTest::newRow("United Kingdom") << QLocale(QLocale::English, QLocale::UnitedKingdom) << kDayFirst;
    QTest::newRow("Germany") << QLocale(QLocale::German, QLocale::Germany) << kDayFirst;
}

void TestCmnDateText::defaultInputFormatsFollowTheLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, format);
    // This scope sits on top of the one from init and ends at the closing brace, before cleanup
    // runs.
    const CCmnDateProviderScope scope(CCmnDateProvider(QDate(2024, 6, 1), locale));
    // The locale is read back from the provider instead of being used directly, which also proves
    // the scope took effect.
    const QLocale pinned = CmnGetDateProvider().Locale();
    // The US short format puts the month first and maps to kMonthFirst. The UK and German ones put
    // the day first.
    QCOMPARE(CmnDateInputFormatForShortDateFormat(pinned.dateFormat(QLocale::ShortFormat)), format);
}

void TestCmnDateText::parse_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("calendar");
    QTest::addColumn<CCmnDate>("date");
    // The empty date is the expected result for every refused text.
    const CCmnDate none;
    const CCmnDate may17 = Ymd(1, 17, 5, 2001);
    const CCmnDate may = Ymd(1, 0, 5, 2001);
    const CCmnDate year = Ymd(1, 0, 0, 2001);

    QTest::newRow("mdy full") << kMonthFirst << "05/17/2001" << 1 << may17;
    QTest::newRow("mdy short year") << kMonthFirst << "5/17/01" << 1 << may17;
    QTest::newRow("mdy month") << kMonthFirst << "5/2001" << 1 << may;
    QTest::newRow("mdy year") << kMonthFirst << "2001" << 1 << year;
    // Under month-first, 17 is refused as a month. The text is not tried again day-first.
    QTest::newRow("mdy day first refused") << kMonthFirst << "17/05/2001" << 1 << none;
    QTest::newRow("mdy 31 Feb refused") << kMonthFirst << "02/31/2001" << 1 << none;
    // A typed 0 for a month or day is refused, although 0 is how Ymd leaves those parts out.
    QTest::newRow("mdy month 0") << kMonthFirst << "0/2001" << 1 << none;
    QTest::newRow("mdy day 0") << kMonthFirst << "5/0/2001" << 1 << none;
    // A year needs two or four digits here: 1 and 201 are refused, while 01 is read as a two-digit
    // year.
    QTest::newRow("mdy one-digit year") << kMonthFirst << "5/17/1" << 1 << none;
    QTest::newRow("mdy three-digit year") << kMonthFirst << "5/17/201" << 1 << none;
    QTest::newRow("mdy trailing text") << kMonthFirst << "5/17/2001x" << 1 << none;
    QTest::newRow("mdy empty") << kMonthFirst << "" << 1 << none;
    QTest::newRow("dmy full") << kDayFirst << "17/5/2001" << 1 << may17;
    QTest::newRow("dmy month") << kDayFirst << "5/2001" << 1 << may;
    QTest::newRow("dmy year in blanks") << kDayFirst << "  2001  " << 1 << year;
    // 2000 is divisible by 400 and so has 29 February. 1900 is divisible by 100 but not 400, so
    // the next row is refused.
    QTest::newRow("dmy 29 Feb 2000") << kDayFirst << "29/02/2000" << 1 << Ymd(1, 29, 2, 2000);
    QTest::newRow("dmy 29 Feb 1900 refused") << kDayFirst << "29/02/1900" << 1 << none;
    QTest::newRow("dmy 31 Feb refused") << kDayFirst << "31/02/2001" << 1 << none;
    // Calendar 5 accepts 4/10/1582, so the text is checked by that calendar's rules and not
    // Gregorian ones.
    QTest::newRow("dmy julian") << kDayFirst << "4/10/1582" << 5 << Ymd(5, 4, 10, 1582);
    // A plain year read under code 2 keeps that code; parse checks the calendar separately.
    QTest::newRow("dmy dual") << kDayFirst << "1751" << 2 << Ymd(2, 0, 0, 1751);
    QTest::newRow("dmy format in capitals") << "[[DD/]MM/]YYYY" << "17/5/2001" << 1 << may17;
    QTest::newRow("full month name") << "mmmm yyyy" << "May 2001" << 1 << may;
    QTest::newRow("abbreviated month name") << "mmm yyyy" << "May 2001" << 1 << may;
    // mmm matches only abbreviated names, so April is refused. May passes above because its full
    // and short names are the same.
    QTest::newRow("full name under mmm") << "mmm yyyy" << "April 2001" << 1 << none;
    QTest::newRow("lower-case name") << "mmmm yyyy" << "april 2001" << 1 << Ymd(1, 0, 4, 2001);
    QTest::newRow("unknown name") << "mmm yyyy" << "Maj 2001" << 1 << none;
    // A run of blanks in the text matches a single blank in the format.
    QTest::newRow("white space run") << "dd mm yyyy" << "17   5 2001" << 1 << may17;
    QTest::newRow("separator mismatch") << "dd.mm.yyyy" << "17/05/2001" << 1 << none;
    // The blank between two numeric fields is required: 175 is not split into 17 and 5.
    QTest::newRow("blank needed") << "dd mm yyyy" << "175 2001" << 1 << none;
    // A day needs a month, so a format with only day and year reads nothing.
    QTest::newRow("day without month") << "dd yyyy" << "17 2001" << 1 << none;
    QTest::newRow("unknown field") << "dd/mm/yyy" << "17/05/200" << 1 << none;
    // Without separators, field widths split the digits. yyyy takes four, mm two and dd two, so
    // 20010517 gives 2001, 05, 17, and the optional groups allow the shorter texts below.
    QTest::newRow("compact") << "yyyy[mm[dd]]" << "20010517" << 1 << may17;
    QTest::newRow("compact month") << "yyyy[mm[dd]]" << "200105" << 1 << may;
    QTest::newRow("compact year") << "yyyy[mm[dd]]" << "2001" << 1 << year;
    QTest::newRow("compact day first") << "ddmmyyyy" << "17052001" << 1 << may17;
    QTest::newRow("compact, a digit too many") << "yyyymmdd" << "200105170" << 1 << none;
    QTest::newRow("compact 31 Feb refused") << "yyyymmdd" << "20010231" << 1 << none;
    // q is no field code, and abutting the fields it makes the text unreadable even though the
    // digits alone fit yyyymm.
    QTest::newRow("abutting unknown name") << "yyyymmq" << "200105" << 1 << none;
    // Ads is the abbreviation for Hebrew month 7, which 5784 has.
    QTest::newRow("hebrew Adar Sheni") << "d mmm yyyy" << "15 Ads 5784" << 3 << Ymd(3, 15, 7, 5784);
    QTest::newRow("hebrew whole Adar I") << "mmmm yyyy" << "Adar 5784" << 3 << Ymd(3, 0, 6, 5784);
    // Day 30 of month 6 in 5783 is refused, while month 6 of 5784 reads above.
    QTest::newRow("hebrew 30 Adar common refused") << "d mmmm yyyy" << "30 Adar 5783" << 3 << none;
    QTest::newRow("french") << "d mmm yyyy" << "1 Vend 0001" << 4 << Ymd(4, 1, 1, 1);
    QTest::newRow("french comp") << "d mmmm yyyy" << "6 Jourcomplementairs 0003" << 4 << Ymd(4, 6, 13, 3);
    // The full name of month 13 is matched with or without its inner blank.
    QTest::newRow("french comp as written") << "d mmmm yyyy" << "6 Jour Complementairs 0003" << 4
                                            << Ymd(4, 6, 13, 3);
    // Year 15 is refused in calendar 4, whereas years 1 and 3 above are read.
    QTest::newRow("french year 15") << "yyyy" << "0015" << 4 << none;
    // Eight optional groups still work. A ninth makes the whole format unusable, even for text
    // that needs no group, which matches the nine-group row in expandFormat_data.
    QTest::newRow("eight groups") << "[d/][d/][d/][d/][d/][d/][d/][d/]yyyy" << "2001" << 1 << year;
    QTest::newRow("nine groups refused") << "[d/][d/][d/][d/][d/][d/][d/][d/][d/]yyyy" << "2001" << 1 << none;
}

void TestCmnDateText::parse()
{
    QFETCH(QString, format);
    QFETCH(QString, text);
    QFETCH(int, calendar);
    QFETCH(CCmnDate, date);
    // The calendar is compared on its own line, so a result with the right days but the wrong
    // calendar code still fails.
    const CCmnDate parsed = CCmnDate::Parse(text, format, calendar);
    QCOMPARE(parsed, date);
    QCOMPARE(parsed.Calendar(), date.Calendar());
}

void TestCmnDateText::twoDigitYearsFollowTheClock_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("year");
    // In 2024, a two-digit year up to 24 lands in this century and a larger one in the previous:
    // 24 gives 2024 and 25 gives 1925.
    QTest::newRow("yy this year") << QDate(2024, 1, 1) << "yy" << "24" << 2024;
    QTest::newRow("yy next year is last century") << QDate(2024, 1, 1) << "yy" << "25" << 1925;
    QTest::newRow("yy 00") << QDate(2024, 1, 1) << "yy" << "00" << 2000;
    // yy still takes four digits as written. Three digits are refused, and the expected 0 is what
    // Year(1) reports for the empty result.
    QTest::newRow("yy four digits") << QDate(2024, 1, 1) << "yy" << "1750" << 1750;
    QTest::newRow("yy three digits refused") << QDate(2024, 1, 1) << "yy" << "750" << 0;
    // yyyy applies the same rule when only two digits are typed.
    QTest::newRow("yyyy 00") << QDate(2024, 1, 1) << "yyyy" << "00" << 2000;
    QTest::newRow("yy in 2031") << QDate(2031, 1, 1) << "yy" << "30" << 2030;
    QTest::newRow("yy in 2099") << QDate(2099, 12, 31) << "yy" << "99" << 2099;
    QTest::newRow("yyyy 00 in 2000") << QDate(2000, 1, 1) << "yyyy" << "00" << 2000;
    // In 2000 the limit is 00, so 01 already falls back to 1901.
    QTest::newRow("yy 01 in 2000") << QDate(2000, 1, 1) << "yy" << "01" << 1901;
}

void TestCmnDateText::twoDigitYearsFollowTheClock()
{
    QFETCH(QDate, today);
    QFETCH(QString, format);
    QFETCH(QString, text);
    QFETCH(int, year);
    // Only the day of this scope matters here; the locale is plain C.
    const CCmnDateProviderScope scope(CCmnDateProvider(today, QLocale::c()));
    QCOMPARE(CCmnDate::Parse(text, format, 1).Year(1), year);
}

void TestCmnDateText::format_data()
{
    QTest::addColumn<CCmnDate>("date");
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("calendar");
    QTest::addColumn<QString>("text");
    const CCmnDate may17 = Ymd(1, 17, 5, 2001);
    const CCmnDate may = Ymd(1, 0, 5, 2001);
    const CCmnDate year = Ymd(1, 0, 0, 2001);
    // Day number of 1 January 2001, used to build the two spans below.
    const quint32 jan1 = CmnGregorianToJdn(1, 1, 2001);

    QTest::newRow("mdy day") << may17 << kMonthFirst << 1 << "05/17/2001";
    QTest::newRow("mdy month") << may << kMonthFirst << 1 << "05/2001";
    QTest::newRow("mdy year") << year << kMonthFirst << 1 << "2001";
    QTest::newRow("dmy day") << may17 << kDayFirst << 1 << "17/05/2001";
    QTest::newRow("dmy month") << may << kDayFirst << 1 << "05/2001";
    QTest::newRow("dmy year") << year << kDayFirst << 1 << "2001";
    // A separator outside any group is written even when the field before it is left out, which
    // gives the leading slash.
    QTest::newRow("separator outside group") << may << "dd/mm/yyyy" << 1 << "/05/2001";
    // DD writes nothing when formatting, although parse_data reads DD as the day.
    QTest::newRow("DD writes nothing") << may17 << "DD/mm/yyyy" << 1 << "/05/2001";
    // Month codes starting with a capital M write the name in capitals. mmmm writes the name as
    // the list has it.
    QTest::newRow("MMM upper") << may << "MMM yyyy" << 1 << "MAY 2001";
    QTest::newRow("Mmmm upper") << may17 << "Mmmm d, yyyy" << 1 << "MAY 17, 2001";
    QTest::newRow("mmmm as listed") << may17 << "mmmm d, yyyy" << 1 << "May 17, 2001";
    QTest::newRow("short fields") << Ymd(1, 5, 4, 2001) << "d/m/yy" << 1 << "5/4/01";
    QTest::newRow("compact") << may17 << "yyyy[mm[dd]]" << 1 << "20010517";
    QTest::newRow("compact month") << may << "yyyy[mm[dd]]" << 1 << "200105";
    // The span ends on jan1 + 99 (10 April) and writes month 04. One more day gives the bare year.
    QTest::newRow("99 days shows month") << Range(jan1, jan1 + 99) << kMonthFirst << 1 << "04/2001";
    QTest::newRow("100 days shows year") << Range(jan1, jan1 + 100) << kMonthFirst << 1 << "2001";
    QTest::newRow("hebrew") << Ymd(3, 15, 7, 5784) << "dd mmmm yyyy" << 3 << "15 AdarSheni 5784";
    // The same Hebrew date written with calendar argument 1 comes out in Gregorian terms.
    QTest::newRow("hebrew day in gregorian") << Ymd(3, 15, 7, 5784) << "dd mmmm yyyy" << 1 << "25 March 2024";
    QTest::newRow("french comp") << Ymd(4, 3, 13, 3) << "d mmmm yyyy" << 4 << "3 Jour Complementairs 0003";
    QTest::newRow("french Ther") << Ymd(4, 9, 11, 2) << "d mmm yyyy" << 4 << "9 Ther 0002";
    // A Gregorian day in 2000 written as French gives 0000.
    QTest::newRow("outside french years") << Ymd(1, 1, 1, 2000) << kMonthFirst << 4 << "0000";
    QTest::newRow("julian day in gregorian") << Ymd(5, 4, 10, 1582) << "dd/mm/yyyy" << 1 << "14/10/1582";
    // Dual writes the year before, a slash and the year's last two digits. Asked in calendar 1,
    // the same date writes the plain year.
    QTest::newRow("dual year") << Ymd(2, 0, 0, 1751) << "yyyy" << 2 << "1750/51";
    QTest::newRow("dual asked as plain") << Ymd(2, 0, 0, 1751) << "yyyy" << 1 << "1751";
    // A year before 1 is written by its size, padded to four digits, with B.C. appended and no
    // blank.
    QTest::newRow("B.C.") << Ymd(5, 15, 3, -44) << "dd/mm/yyyy" << 5 << "15/03/0044B.C.";
    // An unclosed group is dropped from the output, not written.
    QTest::newRow("unclosed group dropped") << may17 << "yyyy[/mm" << 1 << "2001";
    QTest::newRow("empty date") << CCmnDate() << kMonthFirst << 1 << "";
    QTest::newRow("empty format") << may17 << "" << 1 << "";
    // Nesting this deep writes nothing, whether closed or unclosed, while the four levels of the
    // last row still write the year.
    QTest::newRow("unclosed nesting") << may17 << QString(100000, QLatin1Char('[')) + "yyyy" << 1 << "";
    QTest::newRow("deep nesting") << may17
                                  << QString(100000, QLatin1Char('[')) + "yyyy" + QString(100000, QLatin1Char(']'))
                                  << 1 << "";
    QTest::newRow("nesting that real formats use") << may17 << "[[[[yyyy]]]]" << 1 << "2001";
}

void TestCmnDateText::format()
{
    QFETCH(CCmnDate, date);
    QFETCH(QString, format);
    QFETCH(int, calendar);
    QFETCH(QString, text);
    QCOMPARE(date.Format(format, calendar), text);
}

void TestCmnDateText::defaultText_data()
{
    QTest::addColumn<CCmnDate>("date");
    QTest::addColumn<int>("calendar");
    QTest::addColumn<QString>("text");
    // The default text is the day, the abbreviated month and the year padded to four digits, with
    // each part left out when the date leaves it out.
    QTest::newRow("day") << Ymd(1, 5, 4, 2001) << 1 << "5 Apr 2001";
    QTest::newRow("month") << Ymd(1, 0, 4, 2001) << 1 << "Apr 2001";
    QTest::newRow("year") << Ymd(1, 0, 0, 2001) << 1 << "2001";
    // Dual day 5 Feb 1751 writes its year as 1750/51.
    QTest::newRow("dual day") << Ymd(2, 5, 2, 1751) << 2 << "5 Feb 1750/51";
    QTest::newRow("hebrew") << Ymd(3, 15, 7, 5784) << 3 << "15 Ads 5784";
    // Month 13 of the French calendar abbreviates to Comp.
    QTest::newRow("french") << Ymd(4, 3, 13, 3) << 4 << "3 Comp 0003";
    QTest::newRow("julian B.C.") << Ymd(5, 15, 3, -44) << 5 << "15 Mar 0044B.C.";
    QTest::newRow("outside french years") << Ymd(1, 1, 1, 2000) << 4 << "0000";
    QTest::newRow("empty") << CCmnDate() << 1 << "";
}

void TestCmnDateText::defaultText()
{
    QFETCH(CCmnDate, date);
    QFETCH(int, calendar);
    QFETCH(QString, text);
    QCOMPARE(date.DefaultText(calendar), text);
}

void TestCmnDateText::yearText_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("dual");
    QTest::addColumn<QString>("text");
    // Width pads or cuts the year: 44 at width 4 gives 0044, 2001 at width 2 keeps 01, and 12345
    // at width 4 keeps all five digits.
    QTest::newRow("44 BC width 4") << -44 << 4 << false << "0044B.C.";
    QTest::newRow("44 BC width 2") << -44 << 2 << false << "44B.C.";
    QTest::newRow("44 width 4") << 44 << 4 << false << "0044";
    QTest::newRow("44 width 2") << 44 << 2 << false << "44";
    QTest::newRow("2001 width 2") << 2001 << 2 << false << "01";
    QTest::newRow("five digits") << 12345 << 4 << false << "12345";
    QTest::newRow("dual 1751") << 1751 << 4 << true << "1750/51";
    QTest::newRow("dual 1701") << 1701 << 4 << true << "1700/01";
    // Dual writes the year minus one, a slash and the last two digits, so 1700 gives 1699/00.
    QTest::newRow("dual 1700") << 1700 << 4 << true << "1699/00";
    // A negative year ignores the dual flag.
    QTest::newRow("dual BC written plainly") << -5 << 4 << true << "0005B.C.";
}

void TestCmnDateText::yearText()
{
    QFETCH(int, year);
    QFETCH(int, width);
    QFETCH(bool, dual);
    QFETCH(QString, text);
    QCOMPARE(CmnDateYearText(year, width, dual), text);
}

void TestCmnDateText::expandFormat_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QStringList>("forms");
    // Forms run from the most groups kept to the fewest, dropping inner groups first: mm/dd/yyyy,
    // mm/yyyy, yyyy.
    QTest::newRow("month first") << kMonthFirst << QStringList{"mm/dd/yyyy", "mm/yyyy", "yyyy"};
    QTest::newRow("day first") << kDayFirst << QStringList{"dd/mm/yyyy", "mm/yyyy", "yyyy"};
    QTest::newRow("no group") << "yyyy" << QStringList{"yyyy"};
    // An unclosed group runs to the end of the format.
    QTest::newRow("unclosed group") << "dd[/mm" << QStringList{"dd/mm", "dd"};
    // Nine groups give no forms at all.
    QTest::newRow("nine groups") << "[a][b][c][d][e][f][g][h][i]" << QStringList();
}

void TestCmnDateText::expandFormat()
{
    QFETCH(QString, format);
    QFETCH(QStringList, forms);
    QCOMPARE(CmnExpandDateFormat(format), forms);
    // Checked once per row with a fixed format: only the brackets go, and every field and
    // separator stays.
    QCOMPARE(CmnStripDateFormatBrackets(kDayFirst), QStringLiteral("dd/mm/yyyy"));
}

void TestCmnDateText::monthKeys_data()
{
    QTest::addColumn<int>("calendar");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("wholeWord");
    QTest::addColumn<bool>("full");
    QTest::addColumn<int>("month");
    // For the Gregorian lookup, wholeWord asks for an exact name and full picks full names over
    // abbreviations.
    QTest::newRow("greg full") << 1 << "MAY" << true << true << 5;
    // With full false only abbreviations are keys, so APRIL as a whole word fails. As a prefix
    // (next row) it matches APR.
    QTest::newRow("greg full name not abbreviated") << 1 << "APRIL" << true << false << 0;
    QTest::newRow("greg prefix") << 1 << "APRIL" << false << false << 4;
    // A prefix shorter than the abbreviation matches nothing.
    QTest::newRow("greg short prefix") << 1 << "AP" << false << false << 0;
    QTest::newRow("greg must start with letter") << 1 << "4APR" << false << false << 0;
    QTest::newRow("fr prefix") << 4 << "VENDEMIAIRE" << false << false << 1;
    QTest::newRow("fr comp full") << 4 << "JOURCOMPLEMENTAIRS" << true << true << 13;
    QTest::newRow("fr typo kept") << 4 << "THERMINDOR" << true << true << 11;
    // Keys match the name list exactly, so a different spelling finds no month.
    QTest::newRow("fr correct spelling is not a key") << 4 << "THERMIDOR" << true << true << 0;
    QTest::newRow("heb abbreviated") << 3 << "ADS" << true << false << 7;
    QTest::newRow("heb full") << 3 << "ADARSHENI" << true << true << 7;
    QTest::newRow("heb full in abbreviated set") << 3 << "ADARSHENI" << true << false << 0;
}

void TestCmnDateText::monthKeys()
{
    QFETCH(int, calendar);
    QFETCH(QString, text);
    QFETCH(bool, wholeWord);
    QFETCH(bool, full);
    QFETCH(int, month);
    switch (calendar) {
    // The Hebrew lookup takes no whole-word flag, so its rows ignore wholeWord.
    case 3: QCOMPARE(CmnHebrewMonthFromName(text, full), month); break;
    case 4: QCOMPARE(CmnFrenchRepublicanMonthFromName(text, wholeWord, full), month); break;
    default: QCOMPARE(CmnGregorianMonthFromName(text, wholeWord, full), month); break;
    }
}

void TestCmnDateText::monthNames_data()
{
    QTest::addColumn<int>("calendar");
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("abbreviated");
    QTest::addColumn<QString>("full");
    QTest::newRow("gregorian") << 1 << 9 << "Sep" << "September";
    QTest::newRow("julian shares") << 5 << 5 << "May" << "May";
    QTest::newRow("hebrew Av") << 3 << 12 << "Aav" << "Av";
    QTest::newRow("french Thermindor") << 4 << 11 << "Ther" << "Thermindor";
    QTest::newRow("french comp") << 4 << 13 << "Comp" << "Jour Complementairs";
    // Month 0 gives empty names. Past the table, both names are a question mark.
    QTest::newRow("month 0") << 1 << 0 << "" << "";
    QTest::newRow("gregorian month 13") << 1 << 13 << "?" << "?";
}

void TestCmnDateText::monthNames()
{
    QFETCH(int, calendar);
    QFETCH(int, month);
    QFETCH(QString, abbreviated);
    QFETCH(QString, full);
    const CCmnMonthNames names = CmnGetMonthNames(calendar, month);
    QCOMPARE(names.m_Abbreviated, abbreviated);
    QCOMPARE(names.m_Full, full);
}

void TestCmnDateText::parseGedcom_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<CCmnDate>("date");
    const CCmnDate none;
    // A calendar escape at the start picks the calendar. Without one, the text is read as
    // Gregorian, or as dual when the year has a slash part.
    QTest::newRow("julian reform eve") << "@#DJULIAN@ 4 OCT 1582" << Ymd(5, 4, 10, 1582);
    QTest::newRow("hebrew Adar I") << "@#DHEBREW@ ADR 5784" << Ymd(3, 0, 6, 5784);
    QTest::newRow("french") << "@#DFRENCH R@ 1 VEND 1" << Ymd(4, 1, 1, 1);
    // The French escape needs R@ after its blank. Without it the text is refused.
    QTest::newRow("french without R@") << "@#DFRENCH 1" << none;
    // The slash part must be exactly the two digits that follow the first year: 1750/51 reads as
    // 1751, but /52 or /5100 fail.
    QTest::newRow("dual year") << "1750/51" << Ymd(2, 0, 0, 1751);
    QTest::newRow("dual day") << "11 FEB 1731/32" << Ymd(2, 11, 2, 1732);
    QTest::newRow("dual digits mismatch") << "1750/52" << none;
    QTest::newRow("dual with more digits") << "1750/5100" << none;
    // A lone number after a month is the year, so MAY 17 is May of year 17.
    QTest::newRow("month and small year") << "MAY 17" << Ymd(1, 0, 5, 17);
    QTest::newRow("day month year") << "17 MAY 2001" << Ymd(1, 17, 5, 2001);
    // With a year following, the number after the month is read as the day.
    QTest::newRow("month day year") << "MAY 17 2001" << Ymd(1, 17, 5, 2001);
    QTest::newRow("lower case, blanks") << "  may   2001 " << Ymd(1, 0, 5, 2001);
    QTest::newRow("full month name") << "17 MARCH 2001" << Ymd(1, 17, 3, 2001);
    QTest::newRow("gregorian escape") << "@#DGREGORIAN@ 2001" << Ymd(1, 0, 0, 2001);
    // B.C. must be attached to the year, and B.C, BC and B.C. all give a negative year. With a
    // blank in between, or as BCE, the text fails.
    QTest::newRow("B.C.") << "44B.C." << Ymd(1, 0, 0, -44);
    QTest::newRow("BC") << "@#DJULIAN@ 15 MAR 44BC" << Ymd(5, 15, 3, -44);
    QTest::newRow("B.C") << "@#DJULIAN@ 44B.C" << Ymd(5, 0, 0, -44);
    QTest::newRow("B.C. as a word refused") << "44 B.C." << none;
    QTest::newRow("bad B.C. mark") << "44BCE" << none;
    QTest::newRow("words left over") << "17 MAY 2001 EXTRA" << none;
    QTest::newRow("bad year after month day") << "MAY 17 2001X" << none;
    QTest::newRow("31 Feb refused") << "31 FEB 2001" << none;
    QTest::newRow("hebrew 30 Adar common refused") << "@#DHEBREW@ 30 ADR 5783" << none;
    QTest::newRow("month without year") << "MAY" << none;
    // A leading word that is not part of a date makes the whole text fail.
    QTest::newRow("phrase") << "ABT 1850" << none;
    // A year too long to hold is refused.
    QTest::newRow("endless digits") << "99999999999999999999" << none;
    QTest::newRow("empty") << "" << none;
}

void TestCmnDateText::parseGedcom()
{
    QFETCH(QString, text);
    QFETCH(CCmnDate, date);
    const CCmnDate parsed = CCmnDate::ParseGedcom(text);
    QCOMPARE(parsed, date);
    QCOMPARE(parsed.Calendar(), date.Calendar());
}

void TestCmnDateText::gedcomTokensReportWordsUsed_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<int>("start");
    QTest::addColumn<CCmnDate>("date");
    QTest::addColumn<int>("count");
    // start indexes the word list, and used reports how many words the date took. Here start 1
    // uses 17 MAY 2001, three words, leaving AND at index 4.
    const QStringList between = {"BET", "17", "MAY", "2001", "AND", "1802"};
    QTest::newRow("date inside a phrase") << between << 1 << Ymd(1, 17, 5, 2001) << 3;
    QTest::newRow("second date") << between << 5 << Ymd(1, 0, 0, 1802) << 1;
    QTest::newRow("keyword is no date") << between << 0 << CCmnDate() << 0;
    // Starts outside the list give the empty date and 0 words.
    QTest::newRow("start past end") << between << 6 << CCmnDate() << 0;
    QTest::newRow("negative start") << between << -1 << CCmnDate() << 0;
    QTest::newRow("julian escape counts") << QStringList{"@#DJULIAN@", "1582", "TO"} << 0
                                          << Ymd(5, 0, 0, 1582) << 2;
    // The French escape spans two words and counts both, so four in all.
    QTest::newRow("french escape counts") << QStringList{"@#DFRENCH", "R@", "VEND", "3"} << 0
                                          << Ymd(4, 0, 1, 3) << 4;
    QTest::newRow("failed escape counts nothing") << QStringList{"@#DHEBREW@", "X"} << 0 << CCmnDate() << 0;
}

void TestCmnDateText::gedcomTokensReportWordsUsed()
{
    QFETCH(QStringList, words);
    QFETCH(int, start);
    QFETCH(CCmnDate, date);
    QFETCH(int, count);
    // Starts at -1 so the check proves the call writes the count even when nothing is read.
    int used = -1;
    QCOMPARE(CCmnDate::ParseGedcomTokens(words, start, &used), date);
    QCOMPARE(used, count);
}

// What the program writes under either default input format, it must read back as the
// same date in every calendar.
void TestCmnDateText::formattedTextReadsBack()
{
    // One day, one month and one year per calendar, including 29 Feb 1700 in the Julian calendar
    // and month 13 of the French one.
    const QList<CCmnDate> dates = {Ymd(1, 17, 5, 2001), Ymd(1, 0, 2, 2000), Ymd(1, 0, 0, 1066),
                                   Ymd(2, 0, 0, 1751) /* written as 1750/51: not typeable */,
                                   Ymd(5, 29, 2, 1700), Ymd(3, 30, 6, 5784), Ymd(3, 0, 7, 5784),
                                   Ymd(4, 6, 13, 3), Ymd(4, 0, 13, 14)};
    for (const QString &format :
         {kMonthFirst, kDayFirst, QStringLiteral("[[d ]mmm ]yyyy"), QStringLiteral("[[d ]mmmm ]yyyy")}) {
        for (const CCmnDate &date : dates) {
            // Each date is written and read in its own calendar.
            const int calendar = date.Calendar();
            const QString text = date.Format(format, calendar);
            const CCmnDate back = CCmnDate::Parse(text, format, calendar);
            // Dual years are written with a slash that these formats cannot read back, so an empty
            // result is required.
            if (calendar == CmnDateCalendarGregorianDual)
                QVERIFY2(back.IsEmpty(), qPrintable(text));
            else
                QVERIFY2(back == date, qPrintable(format + QStringLiteral(" wrote ") + text));
        }
    }
}

// The texts were written by an earlier formatter; any change to what a format writes
// shows here first.
void TestCmnDateText::randomFormatsWriteTheirPinnedTexts()
{
    QFile file(OrvTestDataFile(QStringLiteral("random-date-format-texts.txt")));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
    // The file ends in a newline, so splitting gives one more line than there are cases, as the
    // size check requires.
    const QStringList texts = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // Cases are rebuilt from the seed, so this count must equal the number of lines the file was
    // written for.
    const QList<RandomFormatCase> cases = RandomFormatCases(3000);
    QCOMPARE(texts.size(), cases.size() + 1);
    for (qsizetype i = 0; i < cases.size(); ++i) {
        const RandomFormatCase &c = cases.at(i);
        // The format leads each side so that a failure names it.
        const QString lead = c.format + QStringLiteral(" -> ");
        QCOMPARE(lead + c.date.Format(c.format, c.calendar), lead + texts.at(i));
    }
}

// The dates were read by the parser that read the format again for every text;
// one parser per format must read each text as that one did, in turn.
void TestCmnDateText::parserReadsThePinnedDates()
{
    QFile file(OrvTestDataFile(QStringLiteral("random-date-parses.txt")));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // Free-form cases first, then input-format cases, in the file's line order.
    const QList<RandomFormatCase> cases = RandomFormatCases(3000) + RandomInputFormatCases(3000);
    QCOMPARE(lines.size(), cases.size() + 1);
    // One generator drives the typed texts for all cases, so each case's texts depend on every
    // earlier case's draws.
    std::mt19937 random(20261212);
    for (qsizetype i = 0; i < cases.size(); ++i) {
        const RandomFormatCase &c = cases.at(i);
        // Made once per format and reused for that case's four texts.
        const CCmnDateParser parser(c.format);
        QStringList dates;
        for (const QString &text : RandomTypedTexts(c, random))
            dates << DateLine(parser.Parse(text, c.calendar));
        const QString lead = c.format + QStringLiteral(" -> ");
        // Four DateLine results joined by commas form one file line, for example a case read once
        // and refused three times.
        QCOMPARE(lead + dates.join(QLatin1Char(',')), lead + lines.at(i));
    }
}

// An import reads every row's date with one parser: what one text matched, or
// failed to, must not carry over to the next.
void TestCmnDateText::oneParserReadsTextsInTurn_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<CCmnDate>>("dates");
    const CCmnDate none;
    const CCmnDate may17 = Ymd(1, 17, 5, 2001);
    const CCmnDate may = Ymd(1, 0, 5, 2001);
    const CCmnDate year = Ymd(1, 0, 0, 2001);
    QTest::newRow("day, then less")
        << kDayFirst << QStringList{"17/5/2001", "5/2001", "2001", "17/5/2001"} << QList{may17, may, year, may17};
    // Failures and an empty text between successes must leave no fields behind for the next text.
    QTest::newRow("failures between")
        << kDayFirst << QStringList{"17/5/2001", "31/2/2001", "", "x", "5/2001"} << QList{may17, none, none, none, may};
    QTest::newRow("names and blanks") << "[[d ]mmm ]yyyy" << QStringList{" 17  May 2001", "Maj 2001", "may 2001 "}
                                      << QList{may17, none, may};
    // A format of blanks only has no fields, so even a bare year is refused, and a second reading
    // gives the same result.
    QTest::newRow("format read once, blank")
        << "   " << QStringList{"2001", ""} << QList{none, none};
}

void TestCmnDateText::oneParserReadsTextsInTurn()
{
    QFETCH(QString, format);
    QFETCH(QStringList, texts);
    QFETCH(QList<CCmnDate>, dates);
    // Made once, outside the loop, the way an import reuses it.
    const CCmnDateParser parser(format);
    QList<CCmnDate> read;
    for (const QString &text : texts)
        read << parser.Parse(text, CmnDateCalendarGregorian);
    QCOMPARE(read, dates);
}

// The century of a two-digit year follows the clock at each date read, not the
// clock when the parser was made, nor when a single reading last used the format.
void TestCmnDateText::parserReadsTheClockAtEachDate()
{
    const CCmnDateParser parser(QStringLiteral("yy"));
    // Under the clock from init, 30 is above 24 and gives 1930.
    QCOMPARE(parser.Parse(QStringLiteral("30"), CmnDateCalendarGregorian).Year(1), 1930);
    QCOMPARE(CCmnDate::Parse(QStringLiteral("30"), QStringLiteral("yy"), CmnDateCalendarGregorian).Year(1), 1930);
    // This scope lives to the end of the function and covers the last two checks. The same parser
    // then gives 2030, so the century is taken when Parse runs.
    const CCmnDateProviderScope later(CCmnDateProvider(QDate(2031, 1, 1), QLocale::c()));
    QCOMPARE(parser.Parse(QStringLiteral("30"), CmnDateCalendarGregorian).Year(1), 2030);
    QCOMPARE(CCmnDate::Parse(QStringLiteral("30"), QStringLiteral("yy"), CmnDateCalendarGregorian).Year(1), 2030);
}

QTEST_GUILESS_MAIN(TestCmnDateText)
#include "tst_cmndatetext.moc"
