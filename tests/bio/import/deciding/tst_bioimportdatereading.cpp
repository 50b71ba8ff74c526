/*
 * Tests how cell texts become dates on import: how one value is classed by shape, how a column's
 * shapes are counted, which format those counts yield, how many values a format leaves unread, and
 * what a reading returns for each value. The two Described helpers turn an SShape or an SRead into
 * short text, so table-driven rows compare plain strings, and Counts or Counted build the
 * TShapeCounts that DeduceFormat and UnreadCount take. initTestCase fixes today's date for the
 * whole run, so two-digit years and dates still to come give the same results on any day; a few
 * tests set a narrower today of their own. Randomised tests use fixed seeds and write dates with
 * generators and with ICU's locale formatters, then check that each one reads back with the
 * expected flags.
 */
#include "bioimportdatereading.h"

#include "cmncalendars.h"
#include "cmndate.h"
#include "cmndateprovider.h"
#include "cmnlocaledates.h"
#include "cmnlocaledatewriter.h"
#include "sheetgenerator.h"

#include <QRandomGenerator>
#include <QSet>
#include <QTest>

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <memory>
#include <optional>

using CReading = CBioImportDateReading;
using TCounts = CReading::TShapeCounts;
// Registers the counts type with Qt's meta-type system, so that QTest::addColumn<TCounts> and
// QFETCH can carry whole counts through data rows.
Q_DECLARE_METATYPE(TCounts)

namespace {

// Bracketed parts are optional, from the outside in. The reads rows show this format taking
// "25/03/2019", then "03/2019" as a month and year, then "2019" as a year alone. deducesTheFormat
// compares the deduction with these texts character for character, so a change to one of them
// changes what those rows expect.
const QString kDayFirst = QStringLiteral("[[dd/]mm/]yyyy");
const QString kMonthFirst = QStringLiteral("[mm/[dd/]]yyyy");
const QString kDashedDayFirst = QStringLiteral("[[dd-]mm-]yyyy");
const QString kDashedMonthFirst = QStringLiteral("[mm-[dd-]]yyyy");
const QString kDotted = QStringLiteral("[[dd.]mm.]yyyy");
// Year first with the brackets opening to the right: "2019-03-05", "2019-03" and "2019" each read,
// while two-digit years or a day-first order give nothing.
const QString kIso = QStringLiteral("yyyy[-mm[-dd]]");
const QString kYearFirst = QStringLiteral("yyyy[/mm[/dd]]");
const QString kMonthNames = QStringLiteral("[[dd ]mmm ]yyyy");
// Digits with no separator, year first: "20120921", "201209" and "2012" read under it, and the
// reads rows show that a slashed value does not.
const QString kCompact = QStringLiteral("yyyy[mm[dd]]");

// "5 Mar 2019", followed by what the reading says of it; empty for no date.
QString Described(const CReading::SRead &read)
{
    // The date is written as "25 Mar 2019", "Mar 2019" or "2019" according to how much of it was
    // read, and an empty date gives empty text. The flags are then added in a fixed order, so an
    // expected string in a row must list them in that order, as in "5 Mar 2019 ambiguous yy
    // midnight".
    QString text = read.m_Date.DefaultText(CmnDateCalendarGregorian);
    if (read.m_OtherOrder)
        text += QLatin1String(" other");
    if (read.m_Ambiguous)
        text += QLatin1String(" ambiguous");
    if (read.m_TwoDigitYear)
        text += QLatin1String(" yy");
    if (read.m_OtherSeparator)
        text += QLatin1String(" separator");
    if (read.m_ShortYear)
        text += QLatin1String(" short year");
    // A time other than midnight wins over the plain timed flag, so each value gets at most one of
    // the two words: "00:00:00" adds "midnight" and "00:00:01" adds "time of day".
    if (read.m_TimeOfDay)
        text += QLatin1String(" time of day");
    else if (read.m_Timed)
        text += QLatin1String(" midnight");
    if (read.m_OtherForm)
        text += QLatin1String(" other form");
    if (read.m_Disputed)
        text += QLatin1String(" disputed");
    return text;
}

// Writes a shape as its name followed by its flags and forms, for example "month name yy:
// [[d-]mmm-]yyyy" for "21-Mar-84", or "none" when no shape was found.
QString Described(const CReading::SShape &shape)
{
    static const char *const kNames[] = {"iso",          "dotted", "day first", "month first",
                                         "either order", "same",   "year",      "compact",
                                         "year first",   "month name",   "locale"};
    // A negative shape means the value has no shape, and this test must come before the table
    // lookup because a negative index would fall outside kNames.
    if (shape.m_Shape < 0)
        return QStringLiteral("none");
    // m_Shape indexes kNames directly, so every non-negative shape value needs an entry at its own
    // position in the table.
    QString text = QLatin1String(kNames[shape.m_Shape]);
    if (shape.m_TwoDigitYear)
        text += QLatin1String(" yy");
    if (shape.m_Dashed)
        text += QLatin1String(" dashed");
    if (shape.m_Timed)
        text += QLatin1String(" timed");
    QStringList forms;
    // Each bit of m_MonthNameForms marks one month-name form that reads the value. For "May 5
    // 2019", May has a single spelling, so both the three-letter form and the whole-name form are
    // listed, separated by a comma.
    for (int form = 0; form < CReading::kMonthNameForms; ++form) {
        if (shape.m_MonthNameForms & (1U << form))
            forms.append(CReading::MonthNameForm(form));
    }
    if (!forms.isEmpty())
        text += QLatin1String(": ") + forms.join(QLatin1String(", "));
    // A locale shape adds the locale form's format text from the shared locale table, giving rows
    // such as "locale: locale:en:MMM d, y" for "Mar 21, 1984".
    if (shape.m_Shape == CReading::ShapeLocale)
        text += QLatin1String(": ") + CCmnLocaleDates::Table().Format(shape.m_LocaleForm);
    return text;
}

// The values' shapes in a column of dates, counted.
TCounts Counted(const QStringList &values)
{
    TCounts counts{};
    for (const QString &value : values)
        CReading::Count(CReading::ShapeInDateColumn(value, CmnGetDateProvider().Today()), &counts);
    return counts;
}

// Builds counts by hand from pairs of slot and count; any slot not listed stays zero. A slot is
// either a shape value or an extra slot such as kDashedSlot, for example Counts({{ShapeDayFirst,
// 3}, {kDashedSlot, 8}}).
TCounts Counts(std::initializer_list<std::pair<size_t, qsizetype>> counts)
{
    TCounts result{};
    for (const auto &[slot, count] : counts)
        result[slot] = count;
    return result;
}

// Whether, of the formats, each of which reads every one of the values in
// its own form, one reads the value at the index as the date and another as
// a different one: what a disputed reading claims.
bool TiedFormsReadOtherwise(const QStringList &values, qsizetype index, const CCmnDate &date,
                            const QString &format, const QStringList &tied)
{
    // These two flags record whether some format read the value at the index as the expected date,
    // and whether another format read it as a different date. Both must be set for a dispute to be
    // confirmed.
    bool asDate = false;
    bool otherwise = false;
    // The deduced format is checked first, then each tied one. The whole check fails as soon as
    // any of these formats reads a value of the column as another form or as no date, because a
    // tie can only hold between formats that each write every value.
    for (const QString &each : QStringList{format} + tied) {
        const CReading reading(each);
        for (const QString &value : values) {
            if (const CReading::SRead read = reading.Read(value); read.m_OtherForm || read.m_Date.IsEmpty())
                return false;
        }
        const CCmnDate read = reading.Read(values.at(index)).m_Date;
        (read == date ? asDate : otherwise) = true;
    }
    return asDate && otherwise;
}

// The runs of letters and of digits of a text, as the import's own check
// compares a cell with the one written back: letter case, leading zeros and
// the marks between them aside.
QStringList Runs(const QString &text)
{
    QStringList runs;
    QString run;
    int kind = 0;
    for (const QChar c : text) {
        // Kind 1 is a digit, 2 is any other letter or number, and 0 is everything else. A change
        // of kind closes the current run, and kind-0 characters are dropped, so "3. März 2013"
        // gives the runs "3", "märz" and "2013".
        const int next = c.isDigit() ? 1 : c.isLetterOrNumber() ? 2 : 0;
        if (next != kind && !run.isEmpty()) {
            // Leading zeros are removed from a digit run, but the last digit is always kept. So
            // "05" and "5" compare equal, and "00" becomes "0" rather than empty.
            while (kind == 1 && run.size() > 1 && run.front().digitValue() == 0)
                run.remove(0, 1);
            runs.append(run);
            run.clear();
        }
        kind = next;
        // Case folding makes "DEZEMBER" and "Dezember" the same run, so written-back text that
        // differs from the original only in letter case still matches.
        if (next)
            run += c.toCaseFolded();
    }
    if (!run.isEmpty())
        runs.append(run);
    return runs;
}

// Writes a day, month and year the way Described writes a read date, so expected and actual texts
// can be compared. The result of setting the date is ignored, so callers pass only days that
// exist, such as ones drawn below the month's length.
QString DateText(int day, int month, int year)
{
    CCmnDate date;
    (void)date.SetGregorianYmd(day, month, year);
    return date.DefaultText(CmnDateCalendarGregorian);
}

} // namespace

// Each private slot is a QTest test function, and each slot ending in _data supplies the rows for
// the slot of the same name without that suffix.
class TestBioImportDateReading : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void shapeOf_data();
    void shapeOf();
    void shapeInADateColumn_data();
    void shapeInADateColumn();
    void deducesTheFormat_data();
    void deducesTheFormat();
    void offersEveryFormatTheDeductionGives();
    void countsTheValuesAFormatLeavesUnread_data();
    void countsTheValuesAFormatLeavesUnread();
    void tellsTheOrderOfAFormat_data();
    void tellsTheOrderOfAFormat();
    void reads_data();
    void reads();
    void readsTwoDigitYearsAsTheLatestPast_data();
    void readsTwoDigitYearsAsTheLatestPast();
    void keepsTwoDigitYearsOutOfTheFuture_data();
    void keepsTwoDigitYearsOutOfTheFuture();
    void readsAsTheDateParserInTheFormatsOrder_data();
    void readsAsTheDateParserInTheFormatsOrder();
    void readsGeneratedDatesBack();
    void readsDatesAsLocalesWriteThem_data();
    void readsDatesAsLocalesWriteThem();
    void readsEveryLocalesDatesBack();
    void agreesWithTheShapesOfGeneratedValues();
    void readsAYearAmongMadeUpWords_data();
    void readsAYearAmongMadeUpWords();
    void readsNoYearInOtherTexts_data();
    void readsNoYearInOtherTexts();

private:
    // Holds the date provider scope for the whole run. It is optional so that initTestCase can
    // create it and cleanupTestCase can destroy it at the right times. Tests that open a scope of
    // their own while this one is alive expect the inner date to apply.
    std::optional<CCmnDateProviderScope> m_Today;
};

void TestBioImportDateReading::initTestCase()
{
    // Fixes today at 15 June 2026 with the C locale. Rows rely on this: "20260616" is a number
    // because it is tomorrow, "20260615" is a compact date, and a two-digit "27" reads as 1927.
    m_Today.emplace(CCmnDateProvider(QDate(2026, 6, 15), QLocale::c()));
}

void TestBioImportDateReading::cleanupTestCase()
{
    // Destroys the scope after the last test, so no fixed today outlives this run.
    m_Today.reset();
}

void TestBioImportDateReading::shapeOf_data()
{
    // ShapeOf classes a single value with no column around it. Its rows show no shape for a year
    // alone, for eight-digit tags and for month names, which only ShapeInDateColumn takes.
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("shape");

    QTest::newRow("iso") << "2019-03-25" << "iso";
    QTest::newRow("iso, one-digit parts") << "2019-3-5" << "iso";
    // Dates are checked for existence, not just for the pattern: 29 February is rejected in 2019
    // and accepted in the leap year 2020.
    QTest::newRow("iso, no such day") << "2019-02-29" << "none";
    QTest::newRow("iso of a leap year") << "2020-02-29" << "iso";
    // Two digits first are not an ISO year, so "19-03-05" is taken as a day-first date with a
    // two-digit year, written with dashes.
    QTest::newRow("iso, two-digit year: day first") << "19-03-05" << "day first yy dashed";
    QTest::newRow("dotted") << "05.03.2019" << "dotted";
    QTest::newRow("dotted, short") << "5.3.19" << "dotted yy";
    QTest::newRow("dotted, day past 12") << "25.03.2019" << "dotted";
    // With dots, only the day-first order counts, so a value that could only be month first has no
    // shape instead of being flagged as the other order.
    QTest::newRow("dotted month first: none") << "03.25.2019" << "none";
    QTest::newRow("decimal") << "3.25" << "none";
    // Two groups separated by a dot are taken as a decimal number, whether they are digits like
    // "3.25" or a month and year.
    QTest::newRow("month and year, dotted: a decimal") << "03.2019" << "none";
    QTest::newRow("day first") << "25/03/2019" << "day first";
    QTest::newRow("month first") << "03/25/2019" << "month first";
    // Either order means both of the first two numbers are 12 or less and differ. "05/05/2019" is
    // marked same, because both orders give 5 May.
    QTest::newRow("either order") << "05/03/2019" << "either order";
    QTest::newRow("same either way") << "05/05/2019" << "same";
    QTest::newRow("one-digit parts") << "5/3/2019" << "either order";
    QTest::newRow("two-digit year") << "25/03/19" << "day first yy";
    QTest::newRow("dashed day first") << "25-03-2019" << "day first dashed";
    QTest::newRow("dashed either order") << "5-3-19" << "either order yy dashed";
    // A month and year between slashes reads alike in either order and counts as same. The
    // two-digit form "3/19" and the dashed "03-2019" have no shape.
    QTest::newRow("month and year") << "03/2019" << "same";
    QTest::newRow("month and year, two-digit year") << "3/19" << "none";
    QTest::newRow("month and year, dashed") << "03-2019" << "none";
    QTest::newRow("year and month: a code") << "2019-03" << "none";
    QTest::newRow("year alone") << "2019" << "none";
    QTest::newRow("tag") << "20190305" << "none";
    // The evidence counts no shape for any whole number without asking.
    QTest::newRow("signed year") << "-2019" << "none";
    QTest::newRow("signed number") << "+12" << "none";
    QTest::newRow("year in Arabic-Indic digits") << QString::fromUtf8("\u0662\u0660\u0661\u0669") << "none";
    QTest::newRow("trimmed") << " 25/03/2019 " << "day first";
    QTest::newRow("April 31st") << "31/04/2019" << "none";
    QTest::newRow("29 Feb of a common year") << "29/02/2019" << "none";
    // A two-digit "00" is taken as 2000, a leap year, so 29 February exists, while "01" gives
    // 2001, where it does not.
    QTest::newRow("29 Feb 00") << "29/02/00" << "day first yy";
    QTest::newRow("29 Feb 01") << "29/02/01" << "none";
    QTest::newRow("neither a day nor a month") << "13/13/2019" << "none";
    QTest::newRow("day 0") << "00/03/2019" << "none";
    QTest::newRow("year 0") << "05/03/0000" << "none";
    QTest::newRow("three-digit year") << "05/03/219" << "none";
    QTest::newRow("three-digit day") << "005/03/2019" << "none";
    QTest::newRow("year first between slashes") << "2019/03/05" << "year first";
    QTest::newRow("year first between slashes, one-digit parts") << "1984/3/1" << "year first";
    QTest::newRow("year first between slashes, no such day") << "2019/02/29" << "none";
    // Year first keeps the month before the day as ISO does, so a second group of 21 is an
    // impossible month and the value has no shape.
    QTest::newRow("year first between slashes, day before month") << "1984/21/03" << "none";
    QTest::newRow("year and month between slashes") << "1984/03" << "none";
    QTest::newRow("mixed separators") << "05/03-2019" << "none";
    QTest::newRow("blanks") << "05 03 2019" << "none";
    QTest::newRow("four groups") << "1.2.3.4" << "none";
    QTest::newRow("trailing separator") << "05/03/2019/" << "none";
    QTest::newRow("leading separator") << "-05-03-2019" << "none";
    QTest::newRow("words") << "5 Mar 2019" << "none";
    QTest::newRow("empty") << "" << "none";

    // R writes the years before 1000 without leading zeros; never a day, a month
    // or a year of two digits, three digits first are a year.
    QTest::newRow("three-digit year first") << "742-04-02" << "iso";
    QTest::newRow("three-digit year first, zero-padded") << "0742-04-02" << "iso";
    QTest::newRow("three-digit year first between slashes") << "742/04/02" << "year first";
    QTest::newRow("three-digit year first, no such day") << "742-02-29" << "none";
    // With one-digit month and day after a three-digit year, the value is taken as a code rather
    // than a date.
    QTest::newRow("three numbers of a code") << "742-4-2" << "none";

    // A time after the date, as databases and pandas write date-times.
    QTest::newRow("iso, midnight") << "2009-03-19 00:00:00" << "iso timed";
    QTest::newRow("iso, T and a fraction") << "2009-03-19T12:30:00.000" << "iso timed";
    QTest::newRow("day first, hours and minutes") << "19/03/2009 0:00" << "day first timed";
    QTest::newRow("dotted, two blanks") << "19.03.2009  23:59:59" << "dotted timed";
    QTest::newRow("either order, short year") << "05/03/09 00:00" << "either order yy timed";
    QTest::newRow("no such hour") << "2009-03-19 24:00" << "none";
    QTest::newRow("no such minute") << "2009-03-19 12:60" << "none";
    QTest::newRow("a minute of one digit") << "2009-03-19 12:5" << "none";
    QTest::newRow("hours alone") << "2009-03-19 12" << "none";
    QTest::newRow("three parts and more") << "2009-03-19 12:30:00:00" << "none";
    QTest::newRow("hours of three digits") << "2009-03-19 120:30" << "none";
    QTest::newRow("a time alone") << "12:30:00" << "none";
    QTest::newRow("glued to the date") << "2009-03-1912:30" << "none";
    QTest::newRow("a comma before the time") << "2009-03-19,12:30" << "none";
    QTest::newRow("no date before the time") << "Rex 12:30:00" << "none";
    QTest::newRow("a time zone") << "2009-03-19T12:30:00Z" << "none";
}

void TestBioImportDateReading::shapeOf()
{
    QFETCH(QString, value);
    QFETCH(QString, shape);

    // The shape is compared through its Described text, so one string covers the shape, its flags
    // and any forms listed.
    QCOMPARE(Described(CReading::ShapeOf(value)), shape);
}

void TestBioImportDateReading::shapeInADateColumn_data()
{
    // Within a date column more is accepted than by ShapeOf: eight digits as a compact date
    // between 1800 and today, four digits as a year, month names in a set of fixed forms, and
    // other layouts through locale forms.
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("shape");

    // Today is 15 June 2026.
    QTest::newRow("compact") << "20120921" << "compact";
    QTest::newRow("compact, trimmed") << " 20120921\t" << "compact";
    QTest::newRow("compact, today") << "20260615" << "compact";
    // A compact value after today is treated as a plain number rather than a date still to come.
    QTest::newRow("compact, tomorrow: a number") << "20260616" << "none";
    QTest::newRow("compact, 1800") << "18000101" << "compact";
    // 1800 is the earliest year accepted, so the last day of 1799 written compactly has no shape.
    QTest::newRow("compact, 1799: a number") << "17991231" << "none";
    QTest::newRow("compact, no 29 Feb") << "20190229" << "none";
    QTest::newRow("compact, no month 13") << "20191301" << "none";
    // The rows for other scripts show that digits of other scripts, and full-width digits, are
    // read like ASCII digits for compact values and years.
    QTest::newRow("compact, digits of another script") << QString::fromUtf8("٢٠١٢٠٩٢١") << "compact";
    QTest::newRow("seven digits") << "2012092" << "none";
    QTest::newRow("nine digits") << "201209210" << "none";
    QTest::newRow("signed") << "+20120921" << "none";
    QTest::newRow("year alone") << "2019" << "year";
    QTest::newRow("year 0") << "0000" << "none";
    QTest::newRow("two digits") << "19" << "none";
    QTest::newRow("five digits") << "10086" << "none";
    QTest::newRow("a letter alone") << "M" << "none";
    QTest::newRow("full-width year") << QString::fromUtf8("\xef\xbc\x92\xef\xbc\x90\xef\xbc\x91\xef\xbc\x99") << "year";
    // The full-width five-digit value has no shape, just like the ASCII "10086" above it.
    QTest::newRow("full-width five digits") << QString::fromUtf8("\xef\xbc\x91\xef\xbc\x90\xef\xbc\x90\xef\xbc\x98\xef\xbc\x96") << "none";
    QTest::newRow("a shape of its own") << "25/03/2019" << "day first";

    // Months in words, as registries and spreadsheets write them.
    QTest::newRow("name, day, year") << "Mar 21 1984" << "month name: [mmm [dd ]]yyyy";
    QTest::newRow("name, day padded with a blank") << "Mar  1 1984" << "month name: [mmm [dd ]]yyyy";
    QTest::newRow("day, name, year") << "21 Mar 1984" << "month name: [[d ]mmm ]yyyy";
    QTest::newRow("day, name, year between dashes") << "21-Mar-1984" << "month name: [[d-]mmm-]yyyy";
    QTest::newRow("two-digit year") << "21-Mar-84" << "month name yy: [[d-]mmm-]yyyy";
    QTest::newRow("two-digit year, one-digit day") << "1-Mar-84" << "month name yy: [[d-]mmm-]yyyy";
    QTest::newRow("name, day, two-digit year") << "Mar 21 84" << "month name yy: [mmm [dd ]]yyyy";
    QTest::newRow("between slashes, name first") << "Mar/21/1984" << "month name: [mmm/[dd/]]yyyy";
    QTest::newRow("the whole name, capitals") << "21 MARCH 1984" << "month name: [[d ]mmmm ]yyyy";
    QTest::newRow("lower case") << "mar 21 1984" << "month name: [mmm [dd ]]yyyy";
    // May is spelled the same in its three-letter and whole forms, so both forms read the value
    // and both are listed.
    QTest::newRow("May, three letters and the whole name")
        << "May 5 2019" << "month name: [mmm [dd ]]yyyy, [mmmm [dd ]]yyyy";
    // Without a day, "Mar 1984" fits the month-first and the day-first forms alike, and both are
    // listed.
    QTest::newRow("month and year: either order")
        << "Mar 1984" << "month name: [mmm [dd ]]yyyy, [[d ]mmm ]yyyy";
    QTest::newRow("29 Feb of a leap year") << "29 Feb 2020" << "month name: [[d ]mmm ]yyyy";
    QTest::newRow("29 Feb of a common year") << "29 Feb 2019" << "none";
    // Day 32 and a three-digit day fail even though the month name is known.
    QTest::newRow("day 32") << "Mar 32 1984" << "none";
    QTest::newRow("day of three digits") << "Mar 021 1984" << "none";
    QTest::newRow("month and two-digit year: a day") << "Mar 21" << "none";
    QTest::newRow("no such month") << "Sept 21 1984" << "none";
    QTest::newRow("a name and a year") << "Rex 2019" << "none";
    QTest::newRow("two words") << "May Queen 2019" << "none";
    // What the program's forms of month names do not take, a locale ICU knows may write.
    QTest::newRow("year first") << "1984 Mar 21" << "locale: locale:kl:y MMM d";
    QTest::newRow("name last") << "21 1984 Mar" << "none";
    QTest::newRow("mixed separators") << "21 Mar-1984" << "none";
    QTest::newRow("a comma") << "Mar 21, 1984" << "locale: locale:en:MMM d, y";
    QTest::newRow("no separator") << "21Mar1984" << "locale: locale:en_001:d MMM y";
    QTest::newRow("year 0") << "21 Mar 0000" << "none";
    // A time after a compact or month-name date sets the timed flag, just as it does for numeric
    // dates.
    QTest::newRow("compact with a time") << "20120921 00:00" << "compact timed";
    QTest::newRow("month name with a time") << "Mar 21 1984 00:00:00" << "month name timed: [mmm [dd ]]yyyy";
}

void TestBioImportDateReading::shapeInADateColumn()
{
    QFETCH(QString, value);
    QFETCH(QString, shape);

    // Classed against the provider's today, which initTestCase fixed for these rows.
    const CReading::SShape got = CReading::ShapeInDateColumn(value, CmnGetDateProvider().Today());
    QCOMPARE(Described(got), shape);
    // A form of month names reads a value where its shape says so, and only there.
    for (int form = 0; form < CReading::kMonthNameForms; ++form) {
        const bool listed = got.m_MonthNameForms & (1U << form);
        // A shape other than month name with no forms listed has nothing to check, so it is
        // skipped. For a month-name shape every form is tried, so a form that reads the value but
        // is missing from the list also fails.
        if (got.m_Shape != CReading::ShapeMonthName && !listed)
            continue;
        const QString format = CReading::MonthNameForm(form);
        const bool read = !CReading(format).Read(value).m_Date.IsEmpty();
        // Both sides of the comparison include the format text, so a failure names the form whose
        // reading and listing disagree.
        QCOMPARE(format + (read ? " reads" : " does not read"), format + (listed ? " reads" : " does not read"));
    }
}

void TestBioImportDateReading::deducesTheFormat_data()
{
    QTest::addColumn<TCounts>("counts");
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("format");

    // kDashedSlot counts the dashed values among the day-first, month-first and either-order
    // values, and it chooses the dashed variant. In the rows, 3 slashed against 2 dashed keeps
    // slashes, 4 against 4 follows the given format, and 8 of 8 dashed picks dashes.
    const size_t dashed = CReading::kDashedSlot;
    QTest::newRow("no dates: given") << TCounts{} << kMonthFirst << kMonthFirst;
    // Unambiguous proofs decide the order by majority: 40 month-first against 1 day-first picks
    // month first, however many either-order values there are.
    QTest::newRow("40 month-first proofs against 1 day-first")
        << Counts({{CReading::ShapeMonthFirst, 40}, {CReading::ShapeDayFirst, 1}, {CReading::ShapeEitherOrder, 200}})
        << kDayFirst << kMonthFirst;
    QTest::newRow("one month-first proof more")
        << Counts({{CReading::ShapeMonthFirst, 3}, {CReading::ShapeDayFirst, 2}}) << kDayFirst << kMonthFirst;
    QTest::newRow("day-first proofs over a month-first given")
        << Counts({{CReading::ShapeDayFirst, 3}, {CReading::ShapeEitherOrder, 50}}) << kMonthFirst << kDayFirst;
    // When the proofs agree with the given format's order, the given text itself is returned, so a
    // user's "[[d/]m/]yy" is kept rather than swapped for a default spelling.
    QTest::newRow("proven order kept in the given's words")
        << Counts({{CReading::ShapeDayFirst, 3}}) << "[[d/]m/]yy" << "[[d/]m/]yy";
    QTest::newRow("no proof: given month first")
        << Counts({{CReading::ShapeEitherOrder, 10}, {CReading::ShapeSameEitherWay, 4}}) << kMonthFirst
        << kMonthFirst;
    QTest::newRow("tie: given")
        << Counts({{CReading::ShapeDayFirst, 2}, {CReading::ShapeMonthFirst, 2}}) << kMonthFirst << kMonthFirst;
    // With no proof and a given format that has no numeric order, such as month names, empty or
    // dashed without dashed values, the deduction falls back to day first with slashes.
    QTest::newRow("no proof, given month names: day first")
        << Counts({{CReading::ShapeEitherOrder, 10}}) << kMonthNames << kDayFirst;
    QTest::newRow("no proof, given empty: day first") << Counts({{CReading::ShapeEitherOrder, 1}}) << "" << kDayFirst;
    QTest::newRow("no proof, given dashed for slashes: day first")
        << Counts({{CReading::ShapeEitherOrder, 10}}) << kDashedMonthFirst << kDayFirst;
    QTest::newRow("dashes") << Counts({{CReading::ShapeDayFirst, 3}, {CReading::ShapeEitherOrder, 5}, {dashed, 8}})
                            << kDayFirst << kDashedDayFirst;
    QTest::newRow("dashes, month first")
        << Counts({{CReading::ShapeMonthFirst, 3}, {dashed, 3}}) << kDayFirst << kDashedMonthFirst;
    QTest::newRow("dashes, no proof: given dashed")
        << Counts({{CReading::ShapeEitherOrder, 4}, {dashed, 4}}) << kDashedMonthFirst << kDashedMonthFirst;
    QTest::newRow("more slashes than dashes")
        << Counts({{CReading::ShapeMonthFirst, 5}, {dashed, 2}}) << kDashedMonthFirst << kMonthFirst;
    QTest::newRow("as many dashes as slashes: given's")
        << Counts({{CReading::ShapeMonthFirst, 4}, {dashed, 2}}) << kDashedMonthFirst << kDashedMonthFirst;
    QTest::newRow("as many dashes as slashes, given slashed")
        << Counts({{CReading::ShapeMonthFirst, 4}, {dashed, 2}}) << kMonthFirst << kMonthFirst;
    QTest::newRow("iso") << Counts({{CReading::ShapeIso, 10}, {CReading::ShapeDayFirst, 3}}) << kDayFirst << kIso;
    QTest::newRow("iso, given iso") << Counts({{CReading::ShapeIso, 10}}) << "yyyy-mm-dd" << "yyyy-mm-dd";
    QTest::newRow("dotted") << Counts({{CReading::ShapeDotted, 10}, {CReading::ShapeIso, 2}}) << kMonthFirst
                            << kDotted;
    // ISO wins only when it outnumbers the slashed values: here 3 ISO against 2 either-order plus
    // 2 month-first, a total of 4, gives month first.
    QTest::newRow("slashes outnumber iso")
        << Counts({{CReading::ShapeIso, 3}, {CReading::ShapeEitherOrder, 2}, {CReading::ShapeMonthFirst, 2}})
        << kDayFirst << kMonthFirst;
    QTest::newRow("iso ties slashes, given slashed")
        << Counts({{CReading::ShapeIso, 3}, {CReading::ShapeEitherOrder, 3}}) << kMonthFirst << kMonthFirst;
    // On a tie between ISO and slashes, a given slashed format is kept; otherwise ISO is picked.
    QTest::newRow("iso ties slashes, given month names")
        << Counts({{CReading::ShapeIso, 3}, {CReading::ShapeEitherOrder, 3}}) << kMonthNames << kIso;
    QTest::newRow("compact") << Counts({{CReading::ShapeCompact, 10}}) << kDayFirst << kCompact;
    QTest::newRow("compact, given compact") << Counts({{CReading::ShapeCompact, 3}}) << "yyyymmdd" << "yyyymmdd";
    QTest::newRow("year first between slashes")
        << Counts({{CReading::ShapeYearFirst, 10}, {CReading::ShapeDayFirst, 3}}) << kDayFirst << kYearFirst;
    QTest::newRow("year first between slashes, given so")
        << Counts({{CReading::ShapeYearFirst, 3}}) << "yyyy/mm/dd" << "yyyy/mm/dd";
    QTest::newRow("year first between slashes ties iso, given iso")
        << Counts({{CReading::ShapeYearFirst, 3}, {CReading::ShapeIso, 3}}) << kIso << kIso;
    // Years alone fit any format, so 50 of them do not outweigh the single compact value.
    QTest::newRow("years alone decide nothing")
        << Counts({{CReading::ShapeYear, 50}, {CReading::ShapeCompact, 1}}) << kDayFirst << kCompact;
    QTest::newRow("slashes outnumber compact")
        << Counts({{CReading::ShapeCompact, 2}, {CReading::ShapeDayFirst, 3}}) << kMonthFirst << kDayFirst;
    // Month-name rows are counted from real values, so the forms that each value fits are recorded
    // as the import records them.
    QTest::newRow("month names, day padded with a blank")
        << Counted({"Mar 21 1984", "Mar  1 1984", "1984"}) << kDayFirst << "[mmm [dd ]]yyyy";
    QTest::newRow("month names, the form that reads the most")
        << Counted({"21-Mar-1984", "1-Apr-84", "Apr 2 1984"}) << kDayFirst << "[[d-]mmm-]yyyy";
    // When two forms read equally many values, the given form is kept in its own spelling, here
    // with a two-digit year field.
    QTest::newRow("month names, the given form where it reads as many")
        << Counted({"May 1984", "Jun 1984"}) << "[[d ]mmm ]yy" << "[[d ]mmm ]yy";
    QTest::newRow("month names, whole")
        << Counted({"21 March 1984", "1 May 1984"}) << kMonthFirst << "[[d ]mmmm ]yyyy";
    // One month-name value loses to two numeric day-first values, so the slashed format wins over
    // the month-first given.
    QTest::newRow("numbers outnumber month names")
        << Counted({"21 Mar 1984", "21/03/1984", "22/03/1984"}) << kMonthFirst << kDayFirst;
}

void TestBioImportDateReading::deducesTheFormat()
{
    QFETCH(TCounts, counts);
    QFETCH(QString, given);
    QFETCH(QString, format);

    // DeduceFormat takes the counts and the given format and returns one format text, compared
    // character for character.
    QCOMPARE(CReading::DeduceFormat(counts, given), format);
}

// The wizard lists the formats to choose from: each one the deduction gives is among them.
void TestBioImportDateReading::offersEveryFormatTheDeductionGives()
{
    // The formats are the plain constants and every month-name form, which together are the
    // formats the deduction rows can return.
    QStringList deduced{kDayFirst, kMonthFirst, kDashedDayFirst, kDashedMonthFirst,
                        kDotted,   kIso,        kYearFirst,      kCompact};
    for (int form = 0; form < CReading::kMonthNameForms; ++form)
        deduced.append(CReading::MonthNameForm(form));
    const QStringList offered = CReading::Formats();
    for (const QString &format : std::as_const(deduced))
        QVERIFY2(offered.contains(format), qPrintable(format));
    // The set size equals the list size only if no format appears twice, for example a month-name
    // form that is the same text as one of the constants.
    QCOMPARE(QSet<QString>(deduced.cbegin(), deduced.cend()).size(), deduced.size());
}

void TestBioImportDateReading::countsTheValuesAFormatLeavesUnread_data()
{
    QTest::addColumn<TCounts>("counts");
    QTest::addColumn<qsizetype>("values");
    // UnreadCount estimates from counts alone how many of the column's values a format leaves
    // unread, and gives -1 when that format's way of writing has no shape to count.
    QTest::addColumn<QString>("format");
    QTest::addColumn<qsizetype>("unread");

    const size_t dashed = CReading::kDashedSlot;
    const TCounts compact = Counts({{CReading::ShapeCompact, 10}, {CReading::ShapeYear, 2}});
    QTest::newRow("compact and years, compact") << compact << qsizetype(12) << kCompact << qsizetype(0);
    // Years read under any format, so day first leaves just the 10 compact values of 12 unread.
    QTest::newRow("compact and years, day first") << compact << qsizetype(12) << kDayFirst << qsizetype(10);
    const TCounts slashed = Counts({{CReading::ShapeDayFirst, 5}, {CReading::ShapeEitherOrder, 3}});
    // 5 day-first and 3 either-order values make 8 shaped values, so the 2 others of 10 are unread
    // under day first.
    QTest::newRow("slashes and two texts") << slashed << qsizetype(10) << kDayFirst << qsizetype(2);
    // Month first reads day-first values too, flagged as the other order, so none of the 8 values
    // is left unread.
    QTest::newRow("slashes, either order") << slashed << qsizetype(8) << kMonthFirst << qsizetype(0);
    QTest::newRow("slashes, dashes") << slashed << qsizetype(8) << kDashedDayFirst << qsizetype(8);
    const TCounts mixed = Counts({{CReading::ShapeDayFirst, 5}, {CReading::ShapeEitherOrder, 3}, {dashed, 6}});
    // Of the 8 order-shaped values, 6 are dashed, so a dashed format leaves the 2 slashed ones
    // unread and a slashed format leaves the 6 dashed ones.
    QTest::newRow("dashes among slashes, dashes") << mixed << qsizetype(8) << kDashedMonthFirst << qsizetype(2);
    QTest::newRow("dashes among slashes, slashes") << mixed << qsizetype(8) << kDayFirst << qsizetype(6);
    const TCounts iso = Counts({{CReading::ShapeIso, 4}});
    QTest::newRow("iso") << iso << qsizetype(4) << kIso << qsizetype(0);
    QTest::newRow("iso, day first") << iso << qsizetype(4) << kDayFirst << qsizetype(4);
    QTest::newRow("dotted, month first")
        << Counts({{CReading::ShapeDotted, 4}}) << qsizetype(4) << "[mm.[dd.]]yyyy" << qsizetype(0);
    const TCounts named = Counted({"Mar 21 1984", "Apr  1 1984", "1984", "21 Mar 1984"});
    // Of 5 values, 4 are counted: two name-first dates, a year and a day-first date. The
    // name-first form leaves the day-first date and the uncounted fifth value unread, giving 2.
    // The day-first form leaves 3, and the slashed form or ISO, which read only the year, leave 4.
    QTest::newRow("month names") << named << qsizetype(5) << "[mmm [dd ]]yyyy" << qsizetype(2);
    QTest::newRow("month names, day first") << named << qsizetype(5) << kMonthNames << qsizetype(3);
    QTest::newRow("month names, another separator") << named << qsizetype(5) << "[mmm/[dd/]]yyyy" << qsizetype(4);
    QTest::newRow("month names, iso") << named << qsizetype(5) << kIso << qsizetype(4);
    // Dates written so have no shape.
    QTest::newRow("month names without a day: cannot tell") << iso << qsizetype(4) << "mmm yyyy" << qsizetype(-1);
    QTest::newRow("blanks: cannot tell") << iso << qsizetype(4) << "[[dd ]mm ]yyyy" << qsizetype(-1);
    // Year first and ISO each read the other's separator, flagged as such, so neither leaves
    // anything unread in the other's column.
    QTest::newRow("iso, year first between slashes") << iso << qsizetype(4) << "yyyy/mm/dd" << qsizetype(0);
    const TCounts yearFirst = Counts({{CReading::ShapeYearFirst, 4}, {CReading::ShapeYear, 1}});
    // 4 year-first values and 1 year out of 6 leave 1 unread; the same counts with 5 values leave
    // none under ISO.
    QTest::newRow("year first between slashes") << yearFirst << qsizetype(6) << kYearFirst << qsizetype(1);
    QTest::newRow("year first between slashes, iso") << yearFirst << qsizetype(5) << kIso << qsizetype(0);
}

void TestBioImportDateReading::countsTheValuesAFormatLeavesUnread()
{
    QFETCH(TCounts, counts);
    QFETCH(qsizetype, values);
    QFETCH(QString, format);
    QFETCH(qsizetype, unread);

    QCOMPARE(CReading::UnreadCount(counts, values, format), unread);
}

void TestBioImportDateReading::tellsTheOrderOfAFormat_data()
{
    // The order comes from where the d and m fields stand in a numeric format, in any letter case
    // and with any separator. Year-first formats, month names, a month with a year only, and the
    // empty text are neither day first nor month first.
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("dayFirst");
    QTest::addColumn<bool>("monthFirst");

    QTest::newRow("day first") << kDayFirst << true << false;
    QTest::newRow("month first") << kMonthFirst << false << true;
    QTest::newRow("short fields, dashes") << "[[d-]m-]yy" << true << false;
    QTest::newRow("short fields, month first") << "[m/[d/]]yy" << false << true;
    QTest::newRow("dotted") << kDotted << true << false;
    QTest::newRow("blanks") << "dd mm yyyy" << true << false;
    QTest::newRow("capitals") << "[[DD/]MM/]YYYY" << true << false;
    QTest::newRow("iso") << kIso << false << false;
    QTest::newRow("year first between slashes") << kYearFirst << false << false;
    QTest::newRow("month names") << kMonthNames << false << false;
    QTest::newRow("month names first") << "[mmmm/[dd/]]yyyy" << false << false;
    QTest::newRow("month and year") << "mm/yyyy" << false << false;
    QTest::newRow("empty") << "" << false << false;
}

void TestBioImportDateReading::tellsTheOrderOfAFormat()
{
    QFETCH(QString, format);
    QFETCH(bool, dayFirst);
    QFETCH(bool, monthFirst);

    QCOMPARE(CReading::IsDayFirst(format), dayFirst);
    QCOMPARE(CReading::IsMonthFirst(format), monthFirst);
}

void TestBioImportDateReading::reads_data()
{
    // Each row reads one value under one format and compares the Described result. Here "other"
    // means only the opposite order reads the value, and "ambiguous" means both orders give valid,
    // different dates.
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("read");

    QTest::newRow("day first") << kDayFirst << "25/03/2019" << "25 Mar 2019";
    QTest::newRow("day first, month-first value") << kDayFirst << "03/25/2019" << "25 Mar 2019 other";
    QTest::newRow("day first, ambiguous") << kDayFirst << "05/03/2019" << "5 Mar 2019 ambiguous";
    // Both orders give 5 May, so the reading is not flagged as ambiguous.
    QTest::newRow("day first, same either way") << kDayFirst << "05/05/2019" << "5 May 2019";
    QTest::newRow("day first, short") << kDayFirst << "5/3/19" << "5 Mar 2019 ambiguous yy";
    QTest::newRow("day first, trimmed") << kDayFirst << " 25/03/2019\t" << "25 Mar 2019";
    // A three-field format also reads two groups as a month and year, and a lone four-digit year,
    // but not 13 as a month or two digits alone.
    QTest::newRow("day first, month and year") << kDayFirst << "03/2019" << "Mar 2019";
    QTest::newRow("day first, month and short year") << kDayFirst << "3/19" << "Mar 2019 yy";
    QTest::newRow("day first, no month 13") << kDayFirst << "13/2019" << "";
    QTest::newRow("day first, year alone") << kDayFirst << "2019" << "2019";
    QTest::newRow("day first, two digits alone") << kDayFirst << "19" << "";
    QTest::newRow("April 31st either way") << kDayFirst << "31/04/2019" << "";
    QTest::newRow("29 Feb of a common year") << kDayFirst << "29/02/2019" << "";
    QTest::newRow("29 Feb of a leap year") << kDayFirst << "29/02/2020" << "29 Feb 2020";
    QTest::newRow("29 Feb, month first") << kDayFirst << "02/29/2020" << "29 Feb 2020 other";
    QTest::newRow("29 Feb 00") << kDayFirst << "29/02/00" << "29 Feb 2000 yy";
    // Under the fixed today in 2026, a two-digit 27 would be next year, so it is read as 1927.
    QTest::newRow("a year to come is last century's") << kDayFirst << "01/02/27" << "1 Feb 1927 ambiguous yy";
    QTest::newRow("neither order") << kDayFirst << "13/13/2019" << "";
    QTest::newRow("other separator") << kDayFirst << "05-03-2019" << "";
    QTest::newRow("iso under day first") << kDayFirst << "2019-03-05" << "";
    QTest::newRow("tag") << kDayFirst << "20190305" << "";
    QTest::newRow("trailing separator") << kDayFirst << "05/03/2019/" << "";
    QTest::newRow("three-digit day") << kDayFirst << "005/03/2019" << "";
    QTest::newRow("three-digit year") << kDayFirst << "05/03/019" << "";
    QTest::newRow("day 0") << kDayFirst << "00/03/2019" << "";
    QTest::newRow("year 0") << kDayFirst << "05/03/0000" << "";
    QTest::newRow("words") << kDayFirst << "5 Mar 2019" << "";
    QTest::newRow("empty") << kDayFirst << "" << "";
    QTest::newRow("digits of another script") << kDayFirst << QString::fromUtf8("٢٥/٠٣/٢٠١٩") << "25 Mar 2019";
    // A cell of a hundred thousand digits gives no date.
    QTest::newRow("a long cell") << kDayFirst << QString(100000, QLatin1Char('1')) << "";
    // Any run of blanks counts as one separator under a blank-separated format, whether it is two
    // blanks as in "25  03 2019" or a hundred thousand.
    QTest::newRow("a long run of blanks") << "[[dd ]mm ]yyyy" << "05" + QString(100000, QLatin1Char(' ')) + "03 2019"
                                          << "5 Mar 2019 ambiguous";

    QTest::newRow("month first") << kMonthFirst << "03/25/2019" << "25 Mar 2019";
    QTest::newRow("month first, day-first value") << kMonthFirst << "25/03/2019" << "25 Mar 2019 other";
    QTest::newRow("month first, ambiguous") << kMonthFirst << "05/03/2019" << "3 May 2019 ambiguous";
    QTest::newRow("month first, month and year") << kMonthFirst << "03/2019" << "Mar 2019";
    QTest::newRow("short fields") << "[m/[d/]]yy" << "12/31/2019" << "31 Dec 2019";

    QTest::newRow("dashes") << kDashedDayFirst << "25-03-2019" << "25 Mar 2019";
    QTest::newRow("dashes, ambiguous") << kDashedDayFirst << "05-03-2019" << "5 Mar 2019 ambiguous";
    QTest::newRow("dashes, month and year") << kDashedDayFirst << "03-2019" << "Mar 2019";
    QTest::newRow("dashes, slashed value") << kDashedDayFirst << "05/03/2019" << "";
    QTest::newRow("dashes, iso value") << kDashedDayFirst << "2019-03-05" << "";

    // Dotted values are always taken as day first, so a value that would be ambiguous between
    // slashes is not flagged. A dotted month-first format, as the last row of this group shows, is
    // flagged.
    QTest::newRow("dotted: day first, not ambiguous") << kDotted << "05.03.2019" << "5 Mar 2019";
    QTest::newRow("dotted, short") << kDotted << "5.3.19" << "5 Mar 2019 yy";
    QTest::newRow("dotted, month-first value") << kDotted << "03.25.2019" << "25 Mar 2019 other";
    QTest::newRow("dotted, month and year") << kDotted << "03.2019" << "Mar 2019";
    QTest::newRow("dotted month first is ambiguous") << "[mm.[dd.]]yyyy" << "05.03.2019" << "3 May 2019 ambiguous";

    QTest::newRow("blanks") << "[[dd ]mm ]yyyy" << "25  03 2019" << "25 Mar 2019";
    QTest::newRow("blanks, month-first value") << "[[dd ]mm ]yyyy" << "03 25 2019" << "25 Mar 2019 other";

    QTest::newRow("iso") << kIso << "2019-03-05" << "5 Mar 2019";
    QTest::newRow("iso, month and year") << kIso << "2019-03" << "Mar 2019";
    QTest::newRow("iso, year alone") << kIso << "2019" << "2019";
    QTest::newRow("iso, no month 13") << kIso << "2019-13-05" << "";
    QTest::newRow("iso, no 30 Feb") << kIso << "2019-02-30" << "";
    QTest::newRow("iso, two-digit year") << kIso << "19-03-05" << "";
    QTest::newRow("iso, day first value") << kIso << "05-03-2019" << "";
    // Without brackets the format still reads a year alone, but no longer a month and year.
    QTest::newRow("bare iso, year alone") << "yyyy-mm-dd" << "2019" << "2019";
    QTest::newRow("bare iso, no month and year") << "yyyy-mm-dd" << "2019-03" << "";
    // A month-and-year format does not read a full date, even one whose last two groups would fit
    // it.
    QTest::newRow("month and year only: no full date") << "mm/yyyy" << "05/03/2019" << "";

    // Year first means month before day, as in ISO: no order to choose.
    QTest::newRow("year first") << kYearFirst << "1984/03/21" << "21 Mar 1984";
    QTest::newRow("year first, one-digit parts") << kYearFirst << "1984/3/1" << "1 Mar 1984";
    QTest::newRow("year first, month and year") << kYearFirst << "1984/03" << "Mar 1984";
    QTest::newRow("year first, year alone") << kYearFirst << "1984" << "1984";
    QTest::newRow("year first, day before month") << kYearFirst << "1984/21/03" << "";
    QTest::newRow("year first, two-digit year") << kYearFirst << "84/03/21" << "";
    // Under year first, a dash reads like a slash but is flagged "separator".
    QTest::newRow("year first, iso value") << kYearFirst << "1984-03-21" << "21 Mar 1984 separator";
    QTest::newRow("day first, year-first value") << kDayFirst << "1984/03/21" << "";

    QTest::newRow("compact") << kCompact << "20120921" << "21 Sep 2012";
    QTest::newRow("compact, month") << kCompact << "201209" << "Sep 2012";
    QTest::newRow("compact, year alone") << kCompact << "2012" << "2012";
    QTest::newRow("compact, no 31 Sep") << kCompact << "20120931" << "";
    QTest::newRow("compact, slashed value") << kCompact << "21/09/2012" << "";
    QTest::newRow("compact, trimmed") << kCompact << " 20120921 " << "21 Sep 2012";

    QTest::newRow("month names") << kMonthNames << "05 Mar 2019" << "5 Mar 2019";
    QTest::newRow("month names, short year") << kMonthNames << "5 Mar 19" << "5 Mar 2019 yy";
    QTest::newRow("month names, month and year to come") << kMonthNames << "Mar 27" << "Mar 1927 yy";
    QTest::newRow("month names, year alone") << kMonthNames << "2019" << "2019";
    QTest::newRow("month names, numbers") << kMonthNames << "05/03/2019" << "";
    QTest::newRow("month names, full form only, year alone") << "dd mmm yyyy" << "2019" << "2019";
    QTest::newRow("month names, full form only, no month and year") << "dd mmm yyyy" << "Mar 2019" << "";
    // A blank pads a one-digit day after a month name, and month names match in any letter case.
    QTest::newRow("month names first, day padded") << "[mmm [dd ]]yyyy" << "Mar  1 1984" << "1 Mar 1984";
    QTest::newRow("month names first, capitals") << "[mmm [dd ]]yyyy" << "MAR 21 1984" << "21 Mar 1984";
    QTest::newRow("month names first, day first value") << "[mmm [dd ]]yyyy" << "21 Mar 1984" << "";
    // The three-letter form does not take a whole month name, and the whole-name form below reads
    // names in lower case.
    QTest::newRow("three letters, whole name") << "[mmm [dd ]]yyyy" << "March 21 1984" << "";
    QTest::newRow("month names between dashes") << "[[d-]mmm-]yyyy" << "21-Mar-84" << "21 Mar 1984 yy";
    QTest::newRow("whole month names") << "[[d ]mmmm ]yyyy" << "21 march 1984" << "21 Mar 1984";

    // Year first, one order whatever separates the numbers, and years as R writes them.
    QTest::newRow("iso, slashed value") << kIso << "1819/05/24" << "24 May 1819 separator";
    // Years with fewer than four digits are read but flagged "short year", while the same year
    // with leading zeros is not flagged. A one-digit year is read as well.
    QTest::newRow("iso, three-digit year") << kIso << "742-04-02" << "2 Apr 0742 short year";
    QTest::newRow("iso, zero-padded year") << kIso << "0742-04-02" << "2 Apr 0742";
    QTest::newRow("iso, one-digit year") << kIso << "7-04-02" << "2 Apr 0007 short year";
    QTest::newRow("iso, three-digit year and month") << kIso << "742-04" << "Apr 0742 short year";
    QTest::newRow("year first, three-digit year, dashes") << kYearFirst << "742-04-02"
                                                           << "2 Apr 0742 separator short year";
    // Year 0 is rejected however many zeros it is written with.
    QTest::newRow("iso, year 0") << kIso << "000-04-02" << "";
    QTest::newRow("day first, three-digit year first") << kDayFirst << "742/04/02" << "";
    // The time is left out, and said; one other than midnight is a value lost.
    QTest::newRow("iso, midnight") << kIso << "2009-03-19 00:00:00" << "19 Mar 2009 midnight";
    QTest::newRow("iso, midnight with a fraction") << kIso << "2009-03-19T00:00:00.000" << "19 Mar 2009 midnight";
    QTest::newRow("iso, a time of day") << kIso << "2009-03-19 12:30:00.000" << "19 Mar 2009 time of day";
    QTest::newRow("iso, a second past midnight") << kIso << "2009-03-19 00:00:01" << "19 Mar 2009 time of day";
    QTest::newRow("iso, a fraction past midnight") << kIso << "2009-03-19 00:00:00.001"
                                                   << "19 Mar 2009 time of day";
    QTest::newRow("day first, ambiguous, midnight") << kDayFirst << "05/03/2019 00:00"
                                                    << "5 Mar 2019 ambiguous midnight";
    QTest::newRow("month names, midnight") << kMonthNames << "21 Mar 1984 00:00" << "21 Mar 1984 midnight";
    // A time after an impossible date does not rescue it.
    QTest::newRow("day first, no date before the time") << kDayFirst << "13/13/2019 00:00" << "";
}

void TestBioImportDateReading::reads()
{
    QFETCH(QString, format);
    QFETCH(QString, value);
    QFETCH(QString, read);

    // The format is parsed when the reading is built, and each Read reports its date together with
    // the flags.
    QCOMPARE(Described(CReading(format).Read(value)), read);
}

void TestBioImportDateReading::readsTwoDigitYearsAsTheLatestPast_data()
{
    // The expected year is the latest year not after this year that ends in the two digits. For
    // 2026, 27 gives 1927; for 2101, 02 gives 2002 because 2102 is still to come; for 2000, 01
    // gives 1901.
    QTest::addColumn<int>("thisYear");
    QTest::addColumn<QString>("twoDigits");
    QTest::addColumn<int>("year");

    QTest::newRow("2026: 19") << 2026 << "19" << 2019;
    QTest::newRow("2026: 26") << 2026 << "26" << 2026;
    QTest::newRow("2026: 27") << 2026 << "27" << 1927;
    QTest::newRow("2026: 99") << 2026 << "99" << 1999;
    QTest::newRow("2026: 00") << 2026 << "00" << 2000;
    QTest::newRow("2000: 00") << 2000 << "00" << 2000;
    QTest::newRow("2000: 01") << 2000 << "01" << 1901;
    QTest::newRow("2099: 99") << 2099 << "99" << 2099;
    QTest::newRow("2101: 02") << 2101 << "02" << 2002;
}

void TestBioImportDateReading::readsTwoDigitYearsAsTheLatestPast()
{
    QFETCH(int, thisYear);
    QFETCH(QString, twoDigits);
    QFETCH(int, year);

    // Today is 31 December of the row's year, so July is already past and only the year rule
    // decides. The scope ends with this test function.
    const CCmnDateProviderScope today(CCmnDateProvider(QDate(thisYear, 12, 31), QLocale::c()));
    const QString expected = QStringLiteral("Jul %1 yy").arg(year);
    // The same two digits are read as a month and year under the numeric format and under the
    // month-name format, and both must give the same year.
    QCOMPARE(Described(CReading(kDayFirst).Read("07/" + twoDigits)), expected);
    QCOMPARE(Described(CReading(kMonthNames).Read("Jul " + twoDigits)), expected);
}

void TestBioImportDateReading::keepsTwoDigitYearsOutOfTheFuture_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("read");
    // Today is 10 March 2025: a day of this year still to come is no birth date yet.
    QTest::newRow("this year, past") << "28/02/25" << "28 Feb 2025 yy";
    QTest::newRow("today") << "10/03/25" << "10 Mar 2025 ambiguous yy";
    // 13 March is after the fixed 10 March, so it falls a hundred years back. "10/03/25" is today,
    // which is not in the future, so it stays in 2025 and is flagged ambiguous because 10 and 3
    // both fit as a month.
    QTest::newRow("this year, to come") << "13/03/25" << "13 Mar 1925 yy";
    QTest::newRow("this month and year alone") << "03/25" << "Mar 2025 yy";
    // For a month and year, the month decides: March 2025 is the current month and stays, while
    // June 2025 is still to come and becomes 1925.
    QTest::newRow("a month to come alone") << "06/25" << "Jun 1925 yy";
}

void TestBioImportDateReading::keepsTwoDigitYearsOutOfTheFuture()
{
    QFETCH(QString, value);
    QFETCH(QString, read);
    const CCmnDateProviderScope today(CCmnDateProvider(QDate(2025, 3, 10), QLocale::c()));
    QCOMPARE(Described(CReading(kDayFirst).Read(value)), read);
}

void TestBioImportDateReading::readsAsTheDateParserInTheFormatsOrder_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("value");

    // Every row is written in its format's own order, so the parser and the reading must agree on
    // the date with no other-order flag.
    QTest::newRow("day first") << kDayFirst << "25/03/2019";
    QTest::newRow("day first, month and year") << kDayFirst << "03/2019";
    QTest::newRow("month first") << kMonthFirst << "3/5/19";
    QTest::newRow("dashes") << kDashedDayFirst << "25-03-2019";
    QTest::newRow("dashes, month and year") << kDashedDayFirst << "03-2019";
    QTest::newRow("dashes, month first") << kDashedMonthFirst << "03-25-2019";
    QTest::newRow("dotted") << kDotted << "5.3.2019";
    QTest::newRow("dotted, month and year") << kDotted << "03.2019";
    QTest::newRow("iso") << kIso << "2019-03-05";
    QTest::newRow("iso, month and year") << kIso << "2019-03";
    QTest::newRow("iso, year alone") << kIso << "2019";
    QTest::newRow("year first between slashes") << kYearFirst << "1984/3/21";
    QTest::newRow("blanks") << "[[dd ]mm ]yyyy" << "25 \t03 2019";
    // A two-digit year field still reads a four-digit year, as the parser does.
    QTest::newRow("two-digit field names, four-digit year") << "[[dd/]mm/]yy" << "05/03/2019";
    QTest::newRow("full month names") << "[[d ]mmmm ]yyyy" << "5 March 2019";
    QTest::newRow("compact") << kCompact << "20190325";
}

// The formats the deduction returns, and those the user picks, read what the
// date parser reads under them where the value reads in the format's order.
void TestBioImportDateReading::readsAsTheDateParserInTheFormatsOrder()
{
    QFETCH(QString, format);
    QFETCH(QString, value);

    // The date parser's result is the reference, so each row must be a value the parser reads at
    // all.
    const CCmnDate parsed = CCmnDate::Parse(value, format, CmnDateCalendarGregorian);
    QVERIFY(!parsed.IsEmpty());
    const CReading::SRead read = CReading(format).Read(value);
    QCOMPARE(read.m_Date.DefaultText(CmnDateCalendarGregorian), parsed.DefaultText(CmnDateCalendarGregorian));
    // A value in the format's own order must never be flagged as read in the other order.
    QVERIFY(!read.m_OtherOrder);
}

// Dates written in every way a file writes them come back under the format the
// way they are written gives, and under the other order where only that reads
// them, with the flags that say so.
void TestBioImportDateReading::readsGeneratedDatesBack()
{
    // The five ways of writing map to separators: dotted uses dots, ISO dashes, year first
    // slashes, and the day-first and month-first ways a slash or a dash chosen at random.
    enum EWriting { WrittenDayFirst, WrittenMonthFirst, WrittenDotted, WrittenIso, WrittenYearFirst };
    QRandomGenerator random(20260615);
    const CReading dayFirst(kDayFirst);
    const CReading monthFirst(kMonthFirst);
    const CReading dashedDayFirst(kDashedDayFirst);
    const CReading dashedMonthFirst(kDashedMonthFirst);
    const CReading dotted(kDotted);
    const CReading iso(kIso);
    const CReading yearFirst(kYearFirst);
    // 20000 values from a fixed seed make every run check the same values.
    for (int i = 0; i < 20000; ++i) {
        const auto writing = EWriting(random.bounded(5));
        const bool yearFirstWritten = writing == WrittenIso || writing == WrittenYearFirst;
        // Two-digit years are only written for day-first, month-first and dotted values, never for
        // year-first ones.
        const bool twoDigits = !yearFirstWritten && random.bounded(2) == 1;
        const bool padded = random.bounded(2) == 1;
        const bool dashed = random.bounded(2) == 1;
        // Two digits stand for the hundred years up to today: a day of this year
        // still to come is a hundred years back.
        int year = twoDigits ? 1927 + random.bounded(100) : 1 + random.bounded(9999);
        const int month = 1 + random.bounded(12);
        // The day is drawn below the length of the month in the chosen year, so every generated
        // date exists and DateText can build it.
        const int day = 1 + random.bounded(CmnGregorianMonthLength(month, year));
        if (twoDigits && QDate(year, month, day) > CmnGetDateProvider().Today())
            year -= 100;

        const QChar fill = QLatin1Char('0');
        const QString dd = QStringLiteral("%1").arg(day, padded ? 2 : 1, 10, fill);
        const QString mm = QStringLiteral("%1").arg(month, padded ? 2 : 1, 10, fill);
        // R writes a year first without its leading zeros.
        const bool unpaddedYear = yearFirstWritten && !padded;
        // The year has two digits, four digits padded with zeros, or, for a year first written
        // unpadded, as many digits as it needs, so 742 is written "742" and 7 is written "7".
        const QString yy =
            QStringLiteral("%1").arg(twoDigits ? year % 100 : year, twoDigits ? 2 : unpaddedYear ? 1 : 4, 10, fill);
        const char separator = writing == WrittenDotted ? '.'
                               : writing == WrittenIso || (dashed && writing != WrittenYearFirst) ? '-'
                                                                                                  : '/';
        const QString value = yearFirstWritten ? QStringList{yy, mm, dd}.join(QLatin1Char(separator))
                              : writing == WrittenMonthFirst ? QStringList{mm, dd, yy}.join(QLatin1Char(separator))
                                                             : QStringList{dd, mm, yy}.join(QLatin1Char(separator));
        const QString date = DateText(day, month, year);
        const QString yyFlag = twoDigits ? QStringLiteral(" yy") : QString();

        // Month is never above 12, so a day of 12 or less that differs from the month makes both
        // orders valid dates.
        const bool bothOrders = day <= 12 && day != month;
        const bool byOrder = writing == WrittenDayFirst || writing == WrittenMonthFirst;
        const CReading &own = writing == WrittenIso        ? iso
                              : writing == WrittenYearFirst ? yearFirst
                              : writing == WrittenDotted ? dotted
                              : writing == WrittenDayFirst ? (dashed ? dashedDayFirst : dayFirst)
                                                           : (dashed ? dashedMonthFirst : monthFirst);
        // Only the day-first and month-first ways have a second order, so dotted, ISO and
        // year-first values are never expected to be flagged ambiguous.
        const QString ambiguous = byOrder && bothOrders ? QStringLiteral(" ambiguous") : QString();
        // Two digits first could be a year of this century: they are not read.
        const bool yearRead = !yearFirstWritten || yy.size() != 2;
        // "short year" is expected for every year written first with fewer than four digits, which
        // happens only when it is unpadded and below 1000.
        const QString shortYear = yearFirstWritten && yy.size() < 4 ? QStringLiteral(" short year") : QString();
        QCOMPARE(value + " -> " + Described(own.Read(value)),
                 value + " -> " + (yearRead ? date + ambiguous + yyFlag + shortYear : QString()));
        if (yearFirstWritten) {
            // Year first, a slash and a dash read alike.
            const CReading &otherSeparator = writing == WrittenIso ? yearFirst : iso;
            QCOMPARE(value + " -> " + Described(otherSeparator.Read(value)),
                     value + " -> " + (yearRead ? date + " separator" + shortYear : QString()));
        }
        // Dotted, ISO and year-first values have no other order to check.
        if (!byOrder)
            continue;

        // Under the other order, the value reads as written where only that
        // order reads it, else in the format's order.
        const CReading &other = writing == WrittenDayFirst ? (dashed ? dashedMonthFirst : monthFirst)
                                                           : (dashed ? dashedDayFirst : dayFirst);
        // Read the other way round, a two-digit year may fall in the future, and so
        // a hundred years back, where the date as written does not.
        int swappedYear = twoDigits ? (year % 100 <= 26 ? 2000 : 1900) + year % 100 : year;
        if (twoDigits && day <= 12 && QDate(swappedYear, day, month) > CmnGetDateProvider().Today())
            swappedYear -= 100;
        // A day above 12 reads only in the written order, flagged "other"; a day equal to the
        // month gives the same date without a flag; otherwise the swapped date is expected,
        // flagged ambiguous.
        const QString otherRead = day > 12       ? date + " other"
                                  : day == month ? date
                                                 : DateText(month, day, swappedYear) + " ambiguous";
        QCOMPARE(value + " -> " + Described(other.Read(value)), value + " -> " + otherRead + yyFlag);
    }
}

void TestBioImportDateReading::readsDatesAsLocalesWriteThem_data()
{
    // Each row is a column of values as one locale writes them, with the date each one should read
    // as under the format the column yields.
    QTest::addColumn<QStringList>("values");
    // Each value's date as read under the format the values give; empty for none.
    QTest::addColumn<QStringList>("dates");

    QTest::newRow("Hungarian, a dot after the day")
        << QStringList{"2014.05.10.", "2013.12.31."} << QStringList{"10 May 2014", "31 Dec 2013"};
    QTest::newRow("Hungarian, the month in words")
        << QStringList{"2015. január 1.", "2016. február 29."} << QStringList{"1 Jan 2015", "29 Feb 2016"};
    QTest::newRow("Japanese, marks of year, month and day")
        << QStringList{"2015年1月1日", "2009年11月30日"} << QStringList{"1 Jan 2015", "30 Nov 2009"};
    QTest::newRow("Russian, a genitive month and the year's mark")
        << QStringList{"1 января 2015 г.", "23 февраля 2011 г."} << QStringList{"1 Jan 2015", "23 Feb 2011"};
    QTest::newRow("English, the month first and a comma")
        << QStringList{"September 25, 2012", "May 1, 2010"} << QStringList{"25 Sep 2012", "1 May 2010"};
    QTest::newRow("German, a dot after the day")
        << QStringList{"21. Dezember 2012", "3. März 2013"} << QStringList{"21 Dec 2012", "3 Mar 2013"};
    QTest::newRow("German, any letter case and blanks")
        << QStringList{"21. DEZEMBER 2012", " 3.märz  2013 "} << QStringList{"21 Dec 2012", "3 Mar 2013"};
    // Written apart, as some systems write accents: the same letters.
    QTest::newRow("Hungarian, accents apart")
        << QStringList{QStringLiteral("2015. janua\u0301r 1."), "2015. július 4."}
        << QStringList{"1 Jan 2015", "4 Jul 2015"};
    // The Arabic row's values use digits of their own script and must read like the others.
    QTest::newRow("Arabic, digits of its own script")
        << QStringList{QStringLiteral("\u0661 \u064a\u0646\u0627\u064a\u0631 \u0662\u0660\u0661\u0665"),
                       QStringLiteral("\u0662\u0663 \u0645\u0627\u0631\u0633 \u0661\u0669\u0669\u0669")}
        << QStringList{"1 Jan 2015", "23 Mar 1999"};
    // Years alone among locale dates read as years and do not change the format chosen.
    QTest::newRow("years alone among them")
        << QStringList{"21. Dezember 2012", "2011", "3. März 2013"}
        << QStringList{"21 Dec 2012", "2011", "3 Mar 2013"};
    // A value written by another locale's form is still read, but flagged "other form".
    QTest::newRow("another locale's form: read, and said")
        << QStringList{"21. Dezember 2012", "3. März 2013", "1 января 2015 г."}
        << QStringList{"21 Dec 2012", "3 Mar 2013", "1 Jan 2015 other form"};
    // Soga writes May as "Maa", Igbo March: both write every value, and the
    // column cannot tell them apart. Both write June "Juu": no dispute there.
    QTest::newRow("two locales tie, a word each reads otherwise: disputed")
        << QStringList{"23 Maa 1881", "17 Jul 1983", "20 Feb 1895", "20 Juu 1998"}
        << QStringList{"23 Mar 1881 disputed", "17 Jul 1983", "20 Feb 1895", "20 Jun 1998"};
    // An impossible day, a missing year or a word before the date gives no date, while the first
    // value still reads.
    QTest::newRow("no such day, no year, a name before: none")
        << QStringList{"21. Dezember 2012", "31. Februar 2013", "21. Dezember", "Rex 21. Dezember 2012"}
        << QStringList{"21 Dec 2012", "", "", ""};
}

// The format the values' shapes give reads each as written.
void TestBioImportDateReading::readsDatesAsLocalesWriteThem()
{
    QFETCH(QStringList, values);
    QFETCH(QStringList, dates);

    // The column is counted, a format is deduced with day first as the given, and the reading is
    // built with the locale forms tied to it. Those tied forms decide whether a value is flagged
    // "other form" or "disputed".
    const TCounts counts = Counted(values);
    const QString format = CReading::DeduceFormat(counts, kDayFirst);
    const CReading reading(format, CReading::TiedLocaleFormats(counts, format));
    QStringList read;
    for (const QString &value : values)
        read.append(Described(reading.Read(value)));
    QCOMPARE(read, dates);
}

// Dates written by ICU's own formatter, in the long and medium patterns of
// every locale it knows, each at random days: each locale's column reads
// back exact under the format its values give, and that format writes the
// dates as written, in their digits, so that they read back exact too.
void TestBioImportDateReading::readsEveryLocalesDatesBack()
{
    // A fixed seed keeps a run repeatable; ORV_LOCALE_DATES_SEED draws others.
    const quint32 seed = qEnvironmentVariable("ORV_LOCALE_DATES_SEED").toUInt();
    QRandomGenerator random(seed);
    int32_t count = 0;
    const icu::Locale *locales = icu::Locale::getAvailableLocales(count);
    // At least 100 locales must be available, or the loop would check too little to mean anything.
    QCOMPARE_GT(count, 100);
    QStringList wrong;
    for (int32_t l = 0; l < count; ++l) {
        icu::Locale locale(locales[l].getName());
        UErrorCode status = U_ZERO_ERROR;
        // The Gregorian calendar is forced so that ICU writes the same calendar dates as the
        // Gregorian dates checked against; the status is not read.
        locale.setKeywordValue("calendar", "gregorian", status);
        for (const icu::DateFormat::EStyle style : {icu::DateFormat::kLong, icu::DateFormat::kMedium}) {
            const std::unique_ptr<icu::DateFormat> icuFormat(icu::DateFormat::createDateInstance(style, locale));
            QVERIFY(icuFormat);
            // Formatting in GMT keeps the text independent of the machine's time zone.
            icuFormat->setTimeZone(*icu::TimeZone::getGMT());
            QStringList values;
            QList<CCmnDate> dates;
            for (int i = 0; i < 6; ++i) {
                // Years 1850 to 2029 with days drawn below the month's length, so every date
                // exists and is after the 1800 bound.
                const int year = 1850 + random.bounded(180);
                const int month = 1 + random.bounded(12);
                const int day = 1 + random.bounded(CmnGregorianMonthLength(month, year));
                CCmnDate date;
                QVERIFY(date.SetGregorianYmd(day, month, year));
                icu::UnicodeString text;
                icuFormat->format(CmnLocaleDateMoment(day, month, year), text);
                // The ICU string's UTF-16 buffer is copied into a QString of the same length.
                values.append(QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length()));
                dates.append(date);
            }
            const TCounts counts = Counted(values);
            const QString format = CReading::DeduceFormat(counts, kDayFirst);
            const QStringList tied = CReading::TiedLocaleFormats(counts, format);
            const CReading reading(format, tied);
            // Only locale formats get a writer; a numeric deduction skips the written-back part of
            // the check.
            const std::optional<CCmnLocaleDateWriter> writer =
                CCmnLocaleDates::IsLocaleFormat(format) ? std::optional<CCmnLocaleDateWriter>(format) : std::nullopt;
            for (qsizetype i = 0; i < values.size(); ++i) {
                const CReading::SRead read = reading.Read(values.at(i));
                // A disputed reading is right only where a tied form truly
                // writes the whole column and reads the value as written; the
                // date it was read as is then the one kept, and written back.
                const bool right = read.m_Disputed ? TiedFormsReadOtherwise(values, i, dates.at(i), format, tied)
                                                   : read.m_Date == dates.at(i);
                const CCmnDate &kept = read.m_Disputed ? read.m_Date : dates.at(i);
                const QString written = writer ? writer->Write(kept) : QString();
                // A value counts as wrong if it is misread or flagged as another form. With a
                // writer, it is also wrong if the written-back text does not read to the kept
                // date, or if its runs of letters and digits differ from the original cell's,
                // ignoring case, leading zeros and punctuation.
                if (!right || read.m_OtherForm
                    || (writer && (!(reading.Read(written).m_Date == kept) || Runs(written) != Runs(values.at(i)))))
                    wrong.append(QStringLiteral("%1: \"%2\" as %3 under %4, written back \"%5\"")
                                     .arg(QLatin1String(locales[l].getName()), values.at(i),
                                          Described(read), format, written));
            }
        }
    }
    // All locales run before the check, and the message gives the seed, the number of misread
    // values and the first ten of them.
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("seed %1, %2 dates misread, the first: %3")
                                             .arg(seed)
                                             .arg(wrong.size())
                                             .arg(wrong.mid(0, 10).join(u'\n'))));
}

// Values cut from digits and one separator at random: whatever shape a value
// shows, the readings in both orders read it and say the same of it.
void TestBioImportDateReading::agreesWithTheShapesOfGeneratedValues()
{
    QRandomGenerator random(7);
    const QString separators = QStringLiteral("/-.");
    const CReading slashedDayFirst(kDayFirst);
    const CReading slashedMonthFirst(kMonthFirst);
    const CReading dashedDayFirst(kDashedDayFirst);
    const CReading dashedMonthFirst(kDashedMonthFirst);
    const CReading dotted(kDotted);
    const CReading iso(kIso);
    const CReading yearFirst(kYearFirst);
    int dates = 0;
    for (int i = 0; i < 50000; ++i) {
        // Each value uses one separator, drawn from slash, dash and dot.
        const QChar separator = separators.at(random.bounded(3));
        QString value;
        for (int groups = 0; groups < 3; ++groups) {
            if (groups > 0)
                value += separator;
            // Short groups mostly, so that many are dates.
            const int length = 1 + random.bounded(groups == 2 ? 4 : random.bounded(4) == 0 ? 4 : 2);
            for (int c = 0; c < length; ++c)
                value += QChar(u'0' + random.bounded(c == 0 && length <= 2 ? 4 : 10));
        }
        const CReading::SShape shape = CReading::ShapeOf(value);
        // The day-first reading matches the separator: dotted for dots, dashed for dashes, slashed
        // otherwise. The month-first reading has no dotted form, so dotted values are read month
        // first between slashes.
        const CReading::SRead dayFirst =
            (separator == u'.' ? dotted : separator == u'-' ? dashedDayFirst : slashedDayFirst).Read(value);
        const CReading::SRead monthFirst = (separator == u'-' ? dashedMonthFirst : slashedMonthFirst).Read(value);
        const CReading::SRead isoRead = iso.Read(value);

        QString expected;
        QString got;
        switch (shape.m_Shape) {
        case CReading::ShapeIso:
            expected = QStringLiteral("iso reads");
            got = isoRead.m_Date.IsEmpty() ? QStringLiteral("iso reads nothing") : QStringLiteral("iso reads");
            break;
        case CReading::ShapeYearFirst:
            expected = QStringLiteral("year first reads");
            got = yearFirst.Read(value).m_Date.IsEmpty() ? QStringLiteral("year first reads nothing")
                                                         : QStringLiteral("year first reads");
            break;
        case CReading::ShapeDotted:
            expected = QStringLiteral("day first");
            got = Described(dayFirst).contains(QLatin1String(" other")) || dayFirst.m_Date.IsEmpty()
                      ? QStringLiteral("not day first")
                      : QStringLiteral("day first");
            break;
        case CReading::ShapeDayFirst:
        case CReading::ShapeMonthFirst:
        case CReading::ShapeEitherOrder:
        case CReading::ShapeSameEitherWay:
            // For an order shape the expected tuple is: the day-first reading flags other only for
            // a month-first shape, the month-first reading flags other only for a day-first shape,
            // and both are flagged ambiguous only for either order. Same-either-way expects every
            // flag false.
            expected = QStringLiteral("%1 %2 %3 %4")
                           .arg(shape.m_Shape == CReading::ShapeMonthFirst)
                           .arg(shape.m_Shape == CReading::ShapeDayFirst)
                           .arg(shape.m_Shape == CReading::ShapeEitherOrder)
                           .arg(shape.m_Shape == CReading::ShapeEitherOrder);
            got = QStringLiteral("%1 %2 %3 %4")
                      .arg(dayFirst.m_OtherOrder)
                      .arg(monthFirst.m_OtherOrder)
                      .arg(dayFirst.m_Ambiguous)
                      .arg(monthFirst.m_Ambiguous);
            // Both readings must return a date, or the row is marked unread and fails against the
            // expected tuple.
            if (dayFirst.m_Date.IsEmpty() || monthFirst.m_Date.IsEmpty())
                got = QStringLiteral("unread");
            break;
        default:
            // No shape: neither order reads three numbers between slashes or dashes.
            expected = QStringLiteral("unread");
            // Dotted values without a shape are left out of this check, so only slashed and dashed
            // ones must stay unread.
            got = separator != u'.' && (!dayFirst.m_Date.IsEmpty() || !monthFirst.m_Date.IsEmpty())
                      ? QStringLiteral("read")
                      : QStringLiteral("unread");
            break;
        }
        if (shape.m_Shape >= 0) {
            ++dates;
            // For any shape, the shape's two-digit flag must match the reading's: the ISO reading
            // for ISO shapes, the day-first reading otherwise.
            const bool readTwoDigits = shape.m_Shape == CReading::ShapeIso ? isoRead.m_TwoDigitYear
                                                                            : dayFirst.m_TwoDigitYear;
            expected += shape.m_TwoDigitYear ? " yy" : "";
            got += readTwoDigits ? " yy" : "";
        }
        QCOMPARE(value + ": " + got, value + ": " + expected);
    }
    // The generator makes dates often enough for the check to mean something.
    QCOMPARE_GT(dates, 5000);
}


namespace {

// Words of made-up syllables in as many scripts as the first seeds draw, one
// generator a script, so that the words are no list's in any language.
QList<CSheetMadeUpWords> MadeUpWordsInScripts()
{
    QList<CSheetMadeUpWords> scripts;
    QSet<QString> seen;
    // Seeds 1 to 200 are tried, and only the first generator seen for each script name is kept, so
    // the list has one generator per script.
    for (quint32 seed = 1; seed <= 200; ++seed) {
        CSheetMadeUpWords words{CSheetRandom(seed)};
        if (!seen.contains(words.ScriptName())) {
            seen.insert(words.ScriptName());
            scripts.append(words);
        }
    }
    return scripts;
}

} // namespace

void TestBioImportDateReading::readsAYearAmongMadeUpWords_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("year");
    // A season or an "about" before the year or after it, a word cut short
    // with a dot, two words, each in a script of its own.
    QList<CSheetMadeUpWords> scripts = MadeUpWordsInScripts();
    QVERIFY(scripts.size() >= 6);
    // Each script gets the next year from 1991 on, so every row has a year of its own.
    int year = 1990;
    for (CSheetMadeUpWords &words : scripts) {
        const QString script = words.ScriptName();
        const QString y = QString::number(++year);
        // A space parts the word from the year, before or after it.
        QTest::addRow("%s, word before", qPrintable(script)) << words.Word() + u' ' + y << year;
        QTest::addRow("%s, word after", qPrintable(script)) << y + u' ' + words.Word() << year;
        // The first two characters of a word and a dot stand for a word cut short.
        QTest::addRow("%s, cut short", qPrintable(script)) << words.Word().left(2) + QStringLiteral(". ") + y << year;
        QTest::addRow("%s, two words", qPrintable(script)) << words.Capitalised() + u' ' + words.Word() + u' ' + y
                                                          << year;
    }
    // 1800 and the fixed today's year are the lower and upper bounds, and both are accepted.
    QTest::addRow("the first year a studbook keeps") << QStringLiteral("xuvo 1800") << 1800;
    QTest::addRow("this year") << QStringLiteral("xuvo 2026") << 2026;
}

// In a date column, such a value reads as its year alone, and says so; the
// column's shapes count it apart from its dates.
void TestBioImportDateReading::readsAYearAmongMadeUpWords()
{
    QFETCH(QString, value);
    QFETCH(int, year);

    const QDate today = CmnGetDateProvider().Today();
    // WordedYear returns the year it finds, given only this year as the upper bound.
    QCOMPARE(CReading::WordedYear(value, today.year()), year);
    const CReading::SShape shape = CReading::ShapeInDateColumn(value, today);
    // Such a value has no date shape but sets m_WordedYear, and Count adds it to m_WordedYears
    // rather than to any shape slot.
    QCOMPARE(shape.m_Shape, -1);
    QVERIFY(shape.m_WordedYear);
    TCounts counts{};
    CReading::Count(shape, &counts);
    QCOMPARE(counts.m_WordedYears, 1);
    // Readings with slashes, dots and dashes must each take the year whatever their separator.
    for (const QString &format : {kDayFirst, kDotted, QStringLiteral("yyyy-mm-dd")}) {
        const CReading::SRead read = CReading(format).Read(value);
        QVERIFY2(read.m_WordedYear, qPrintable(format));
        CCmnDate expected;
        // The expected date has zero day and month, matching a year read without month or day.
        QVERIFY(expected.SetGregorianYmd(0, 0, year));
        QCOMPARE(read.m_Date, expected);
    }
}

void TestBioImportDateReading::readsNoYearInOtherTexts_data()
{
    QTest::addColumn<QString>("value");
    // Registry numbers, tags, notes and names: what beside a year is no word,
    // or more than a few, or the number no year of a studbook.
    CSheetMadeUpWords words{CSheetRandom(7)};
    QTest::addRow("a name alone") << words.Name();
    // A year alone has the year shape in a column and is no worded year.
    QTest::addRow("a year alone") << QStringLiteral("2011");
    QTest::addRow("a registry number") << words.RegistryNumber();
    // A word mixing letters and digits, or a word holding a digit, stops the year from counting.
    QTest::addRow("letters and digits in one word") << QStringLiteral("KC-AB1234/19 2011");
    QTest::addRow("a word holding a digit") << words.Word() + QStringLiteral("7 2011");
    QTest::addRow("two years") << words.Word() + QStringLiteral(" 2010 2011");
    QTest::addRow("a note of four words") << QStringList{words.Word(), words.Word(), words.Word(), words.Word(),
                                                         QStringLiteral("2011")}
                                                 .join(u' ');
    // Years before 1800 or after the fixed today, five-digit numbers and decimals are not years.
    QTest::addRow("before studbooks") << words.Word() + QStringLiteral(" 1799");
    QTest::addRow("a year to come") << words.Word() + QStringLiteral(" 2027");
    QTest::addRow("a number of five digits") << words.Word() + QStringLiteral(" 20110");
    QTest::addRow("a decimal") << words.Word() + QStringLiteral(" 2011.5");
}

void TestBioImportDateReading::readsNoYearInOtherTexts()
{
    QFETCH(QString, value);

    const QDate today = CmnGetDateProvider().Today();
    // WordedYear gives 0 when no year is found, and neither classing nor reading may set the
    // worded-year flag.
    QCOMPARE(CReading::WordedYear(value, today.year()), 0);
    QVERIFY(!CReading::ShapeInDateColumn(value, today).m_WordedYear);
    QVERIFY(!CReading(kDayFirst).Read(value).m_WordedYear);
}

// Builds main without a GUI application. The moc include is needed because a class with Q_OBJECT
// is declared in this file.
QTEST_GUILESS_MAIN(TestBioImportDateReading)
#include "tst_bioimportdatereading.moc"
