#pragma once

#include "cmndate.h"
#include "cmndateparser.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <vector>

// How the dates of a delimited text file are read. The order of day and month is
// the one the file's values prove: only a value such as 25/03/2019 can be read one
// way alone, 05/03/2019 either way. A year of two digits is read as the latest such
// year that does not put the date in the future (today from the date provider). Each value read
// says what was decided for it, so that the import can name it.
class CBioImportDateReading
{
public:
    // How a trimmed value is written, if it is a date; the separators are "/",
    // "-" or "." and a year has four digits, or two where the shape allows it, or
    // three first, before a month and a day of two ("742-04-02", as R writes it).
    // A whole number has no shape, not even a year alone: a column of IDs from
    // 1000 up would otherwise look like dates. Read() still reads a year of four
    // digits alone in a date column. Month and year ("03/2019") take slashes and a
    // four-digit year: "2019-03" or "3/19" are as often a litter's code or a score.
    // Whole numbers take the shapes of a year alone and of eight digits only where
    // the column holds dates, and so do months in words.
    enum EShape : int {
        ShapeIso,           // 2019-03-05
        ShapeDotted,        // 05.03.2019, 5.3.19: day first, as those who write dots do
        ShapeDayFirst,      // 25/03/2019: the day cannot be a month
        ShapeMonthFirst,    // 03/25/2019
        ShapeEitherOrder,   // 05/03/2019: the 5th of March or the 3rd of May
        ShapeSameEitherWay, // 05/05/2019, 03/2019: the same date in either order
        ShapeYear,          // 2019: a year alone, which every format reads
        ShapeCompact,       // 20190305: year, month and day in eight digits, as registries write them
        ShapeYearFirst,     // 2019/03/05: year first between slashes, as Gnumeric writes dates; month before day
        ShapeMonthName,     // Mar 5 2019, 5 March 2019, 5-Mar-19: the month in English words
        ShapeLocale,        // 21. Dezember 2012, 2015年1月1日, 2014.05.10.: as a locale ICU knows writes dates
        ShapeCount
    };
    // The formats of the program's list that read a month in words: the name first
    // or after the day, three letters or the whole name, and "/", ":", "-" or blanks
    // between the parts. A value of month and year alone reads in either order.
    static constexpr int kMonthNameForms = 16;
    // A form by its bit, as the program's list of input formats writes it.
    static QString MonthNameForm(int form);
    struct SShape
    {
        int m_Shape = -1; // an EShape, or -1 for no date
        bool m_TwoDigitYear = false;
        bool m_Dashed = false; // day and month between dashes, "05-03-2019" (not ISO)
        quint16 m_MonthNameForms = 0; // of a month in words, the forms that read it, a bit each
        bool m_Timed = false; // a time of day after the date ("2009-03-19 00:00:00")
        int m_LocaleForm = -1;    // of a locale's date, the first form of CCmnLocaleDates that writes it so
        int m_LocaleCut = -1;     // and its cut's readings the numbers fit, whose forms it counts for
        quint32 m_LocaleFitting = 0;
        char32_t m_LocaleZero = 0; // the zero of its digits' script
        bool m_WordedYear = false; // no date, but a year among words ("spring 2011"), see WordedYear()
    };
    // A date with a time of day after it, as databases and pandas write them:
    // a blank or a "T", hours and minutes, and seconds with a fraction or none
    // ("2009-03-19 00:00:00", "19/03/2009 00:00", "2009-03-19T12:30:00.000").
    // The date before the time, trimmed, and whether there was a time and
    // whether it was midnight; the value itself where it ends in no time.
    static QStringView WithoutTime(QStringView value, bool *timed, bool *midnight = nullptr);
    // A day past the end of its month is no date; a two-digit year is taken in
    // this century for the length of February.
    static SShape ShapeOf(QStringView value);
    // The shape of a value of a column that holds dates: that of ShapeOf, or for a
    // whole number a year alone, or eight digits that write a day from 1800 up to
    // today (of the date provider) year first. Elsewhere such numbers are IDs,
    // tags or chip numbers. A value that names its month in English words (any
    // letter case) with a day and a year of two or four digits, or with a year
    // alone, is a date too where a form of month names reads it: it says which.
    // So is one written as any locale ICU knows writes a date, with its month
    // names, its marks of year and day, or a dot after the day: it says the
    // form. Elsewhere such a value is text, a name such as "May 2019" among them.
    static SShape ShapeInDateColumn(QStringView value, const QDate &today);
    // The same where the value's ShapeOf is known, as where its kind was just read.
    static SShape ShapeInDateColumn(QStringView value, const SShape &shapeOf, const QDate &today);

    // A file's dates counted by shape; the place after the shapes counts those of
    // them written with dashes between day and month, which picks the separator of
    // the format, the places after it the dates each form of month names reads,
    // and the last the dates any locale writes, in English words among them.
    // Apart, for each form of CCmnLocaleDates, the locales' dates it writes as
    // written: a locale shares some of its month names with others, and only the
    // form that writes all of a column's dates writes each of them.
    static constexpr size_t kDashedSlot = ShapeCount;
    static constexpr size_t kMonthNameSlot = kDashedSlot + 1;
    static constexpr size_t kLocaleSlot = kMonthNameSlot + kMonthNameForms;
    struct TShapeCounts : std::array<qsizetype, kLocaleSlot + 1>
    {
        std::vector<qsizetype> m_LocaleForms; // empty where no value is a locale's date
        qsizetype m_WordedYears = 0;          // values that are no date but a year among words
    };
    // Of a value that is no date, the year it writes among words, as breeders
    // note a birth they know no better than a season or "about" of ("spring
    // 2011", "ca. 2011", in any language and script): one number of four digits
    // from 1800 up to the latest year, beside one to three words of letters
    // alone, each perhaps ending in a dot. 0 for any other value. The words are
    // no list's: a column of dates proves them, where most of its values are
    // dates and the others such years.
    static int WordedYear(QStringView value, int latestYear);
    // Counts one value's shape, and its dashes; nothing for no date but a year among words.
    static void Count(const SShape &shape, TShapeCounts *counts);
    // Adds one column's counts to those of others.
    static void Add(const TShapeCounts &counts, TShapeCounts *sum);
    // The most of the values counted that one form of month names, or the
    // locales' forms, read, years alone among them; 0 where no value names its
    // month in words or is written as a locale writes dates.
    static qsizetype MostReadInMonthNames(const TShapeCounts &shapes);
    // The input format of the dates counted by shape over a whole file: ISO,
    // dotted, compact or year first between slashes where most dates are written
    // so; where most name their month in words, the form of month names that
    // reads the most of them; for slashes, day first or month first by the
    // majority of the values that can be read only one way, with the separator
    // most of them use; where most are written as a locale writes dates, the
    // form most of them share; the given format where nothing decides, and
    // wherever it reads the way decided (its separator and order).
    static QString DeduceFormat(const TShapeCounts &shapes, const QString &given);
    // Beside a locale's format, the other locales' forms that write as many of
    // the dates counted: where it is one of those the most write, the values
    // cannot tell it from them, and a cell they read as other dates is
    // disputed. Empty for any other format.
    static QStringList TiedLocaleFormats(const TShapeCounts &shapes, const QString &format);
    // How many of a column's values (the non-empty ones, their dates counted by
    // shape) the format leaves unread; -1 where the shapes cannot tell: under
    // numbers between blanks or colons, which no shape counts, or a month name in
    // a form other than the list's. Month and year alone ("03/2019") count as read
    // under a format of day, month and year; year first, slashes and dashes read alike.
    static qsizetype UnreadCount(const TShapeCounts &shapes, qsizetype values, const QString &format);
    // The formats a file's dates can be read in, for the user to choose from: the
    // usual ones first (those the deduction gives: day, month and year between
    // slashes in either order, ISO, year first between slashes, dotted, compact),
    // then the program's input formats, each only where it reads otherwise than
    // every one before it ("d" and "dd" read alike, as do "yy" and "yyyy").
    static QStringList Formats();
    // Whether an input format reads day before month before year ("[[dd/]mm/]yyyy")
    // or month before day before year ("[mm/[dd/]]yyyy"), all three as numbers;
    // false for other formats (a month name leaves no order to choose).
    static bool IsDayFirst(const QString &format);
    static bool IsMonthFirst(const QString &format);

    // Today's year, for two-digit years, is the date provider's when the reading
    // is made.
    // Under a locale's format, a cell that one of the tied formats (see
    // TiedLocaleFormats) reads as another date is disputed.
    explicit CBioImportDateReading(const QString &format, const QStringList &tiedFormats = {});

    struct SRead
    {
        CCmnDate m_Date;             // empty when the value is no date this reading can read
        bool m_OtherOrder = false;   // read in the order the format does not give: the only one it allows
        bool m_Ambiguous = false;    // readable in both orders: read in the format's
        bool m_TwoDigitYear = false; // read as the latest such year that keeps the date out of the future
        bool m_Proving = false;      // read in the format's order, the only one it allows (25/03/2019)
        bool m_OtherSeparator = false; // a slash for the format's dash, or the other way round
        bool m_ShortYear = false;      // a year of fewer than four digits first ("742-04-02")
        bool m_Timed = false;          // a time of day after the date, left out
        bool m_TimeOfDay = false;      // that time other than midnight: a value the register does not keep
        bool m_OtherForm = false;      // under a locale's format, written as another locale's form writes dates,
                                       // or in digits of another script
        bool m_Disputed = false;       // that form's words read as another date by a tied form, or where the
                                       // format does not write them, by another locale: the first's reading
        bool m_WordedYear = false;     // no date but a year among words (see WordedYear()): read as that year
                                       // alone, the words not kept
    };
    // The value trimmed. Gregorian dates. Under a format of day, month and year as
    // numbers, a value reads when it is written as a form of the format is, with
    // its separator (year first, a slash and a dash alike), day and month in
    // either order, a year first of one, three or four digits; a year of four digits alone
    // always reads, one of two digits alone never (more often an age or a count).
    // Day-first dotted dates are never ambiguous: those who write dots put the day
    // first. Other formats (month names) read as CCmnDate::Parse reads them,
    // without order flags, and under a locale's format as CCmnLocaleDates reads
    // them, that locale's reading first. A time of day after the date is left
    // out, and said. A value no form reads that writes a year among words
    // reads as that year alone.
    SRead Read(QStringView value) const;
    // The format in words, for the messages that name a cell it leaves unread.
    const QString &FormatInWords() const { return m_FormatInWords; }

private:
    enum EOrder : quint8 { OrderNone, OrderDayMonthYear, OrderMonthDayYear, OrderYearMonthDay };
    // What a format reads, where every form of it is numeric with one separator.
    struct SNumericFormat
    {
        bool m_Numeric = false;
        EOrder m_Order = OrderNone;  // of the form with day, month and year
        bool m_MonthYear = false;    // a form of month and year alone
        bool m_YearFirst = false;    // the year before the month
        char16_t m_Separator = 0;    // a blank one stands for any run of white space
    };
    static SNumericFormat Analyse(const QString &format);
    static SShape ShapeOfDate(QStringView value);
    static SShape ShapeOfWholeNumber(QStringView text, const QDate &today);

    static bool IsSlashOrDash(char16_t separator);
    int ExpandedYear(int twoDigits) const;
    void KeepOutOfTheFuture(CCmnDate *date) const;
    SRead ReadByParser(QStringView value) const;
    SRead ReadDate(QStringView text) const;
    SRead ReadInLocale(QStringView text) const;

    SNumericFormat m_Format;
    bool m_FlagsAmbiguity = true;
    QDate m_Today;
    int m_ThisYear = 0;
    CCmnDateParser m_Parser;
    bool m_InLocale = false;
    int m_LocaleForm = -1;
    std::vector<int> m_TiedLocaleForms; // in the table's order
    QString m_FormatInWords;
};
