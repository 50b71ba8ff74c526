#include "bioimportdatereading.h"

#include "cmncalendars.h"
#include "cmndateformats.h"
#include "cmndateprovider.h"
#include "cmndatetext.h"
#include "cmnlocaledates.h"
#include "cmntext.h"

#include <QSet>

#include <algorithm>

namespace {

// Registries began keeping studbooks in the nineteenth century: an eight-digit
// number of an earlier year is no birth date but an ID.
constexpr int kEarliestCompactYear = 1800;

// The value of a digit, those of other scripts read as the date parser reads them; -1 for no digit.
int DateReadingDigit(QChar c)
{
    const char16_t u = c.unicode();
    return u >= u'0' && u <= u'9' ? u - u'0' : u >= 0x80 && c.isDigit() ? c.digitValue() : -1;
}

// A value cut into groups of digits: at most three groups of at most four digits,
// all between one and the same separator, a run of white space counting as one
// blank. Bounded, so that no cell of a hostile file costs more than a look at it.
struct SDateReadingGroups
{
    std::array<int, 3> m_Numbers{};
    std::array<int, 3> m_Lengths{};
    int m_Count = 0;
    char16_t m_Separator = 0;
};

bool DateReadingCut(QStringView value, SDateReadingGroups *groups)
{
    int length = 0;
    int number = 0;
    const qsizetype size = value.size();
    for (qsizetype i = 0;; ++i) {
        if (i < size) {
            const int digit = DateReadingDigit(value[i]);
            if (digit >= 0) {
                if (++length > 4)
                    return false;
                number = number * 10 + digit;
                continue;
            }
        }
        if (length == 0 || groups->m_Count == 3)
            return false;
        groups->m_Numbers[size_t(groups->m_Count)] = number;
        groups->m_Lengths[size_t(groups->m_Count)] = length;
        ++groups->m_Count;
        length = 0;
        number = 0;
        if (i >= size)
            return true;
        char16_t separator = value[i].unicode();
        if (value[i].isSpace()) {
            separator = u' ';
            while (i + 1 < size && value[i + 1].isSpace())
                ++i;
        }
        if (groups->m_Count == 1)
            groups->m_Separator = separator;
        else if (separator != groups->m_Separator)
            return false;
    }
}

bool DateReadingIsDay(int day, int month, int year)
{
    return month >= 1 && month <= 12 && day >= 1 && day <= CmnGregorianMonthLength(month, year);
}

QString DateReadingDayFirst(QChar separator)
{
    return QStringLiteral("[[dd%1]mm%1]yyyy").arg(separator);
}

QString DateReadingMonthFirst(QChar separator)
{
    return QStringLiteral("[mm%1[dd%1]]yyyy").arg(separator);
}

QString DateReadingIso()
{
    return QStringLiteral("yyyy[-mm[-dd]]");
}

QString DateReadingYearFirst()
{
    return QStringLiteral("yyyy[/mm[/dd]]");
}

QString DateReadingCompact()
{
    return QStringLiteral("yyyy[mm[dd]]");
}

// Whether the format reads year, month and day as eight digits, whatever its
// brackets leave out.
bool DateReadingIsCompact(const QString &format)
{
    return CmnStripDateFormatBrackets(format.toLower()) == u"yyyymmdd";
}

// The format as the reading takes it: letter case aside, "d" and "dd" alike, "m"
// and "mm" alike, and "yy" and "yyyy" (the parser reads either width under either name).
QString DateReadingKey(const QString &format)
{
    const QString lower = format.toLower();
    QString key;
    for (qsizetype start = 0, end = 0; start < lower.size(); start = end) {
        const QChar c = lower.at(start);
        while (end < lower.size() && lower.at(end) == c)
            ++end;
        const qsizetype size = end - start;
        if (((c == u'd' || c == u'm') && size <= 2) || (c == u'y' && (size == 2 || size == 4)))
            key += c;
        else
            key += QStringView(lower).mid(start, size);
    }
    return key;
}

// A value that names its month in words, cut into its parts: the word and one or
// two groups of at most four digits, between one and the same separator (a run
// of white space counting as one blank). Bounded like the cut into numbers.
struct SDateReadingWordParts
{
    std::array<int, 3> m_Numbers{}; // by place; none at the word's
    std::array<int, 3> m_Lengths{};
    qsizetype m_WordStart = 0;
    qsizetype m_WordLength = 0;
    int m_WordAt = -1;
    int m_Count = 0;
    char16_t m_Separator = 0;
};

bool DateReadingCutWords(QStringView value, SDateReadingWordParts *parts)
{
    constexpr qsizetype kLongestMonthName = 9; // September
    const qsizetype size = value.size();
    for (qsizetype i = 0;;) {
        if (parts->m_Count == 3)
            return false;
        const qsizetype start = i;
        if (i < size && value[i].isLetter()) {
            if (parts->m_WordAt >= 0)
                return false;
            while (i < size && value[i].isLetter()) {
                if (++i - start > kLongestMonthName)
                    return false;
            }
            parts->m_WordAt = parts->m_Count;
            parts->m_WordStart = start;
            parts->m_WordLength = i - start;
        } else {
            int number = 0;
            for (int digit = 0; i < size && (digit = DateReadingDigit(value[i])) >= 0; ++i) {
                if (i - start == 4)
                    return false;
                number = number * 10 + digit;
            }
            if (i == start)
                return false;
            parts->m_Numbers[size_t(parts->m_Count)] = number;
            parts->m_Lengths[size_t(parts->m_Count)] = int(i - start);
        }
        ++parts->m_Count;
        if (i >= size)
            return parts->m_WordAt >= 0;
        char16_t separator = value[i].unicode();
        if (value[i].isSpace()) {
            separator = u' ';
            while (i + 1 < size && value[i + 1].isSpace())
                ++i;
        } else if (separator != u'/' && separator != u':' && separator != u'-') {
            return false;
        }
        ++i;
        if (parts->m_Count == 1)
            parts->m_Separator = separator;
        else if (separator != parts->m_Separator)
            return false;
    }
}

// The separators of the forms of month names, in the order of their bits.
constexpr QStringView kDateReadingNameSeparators = u"/:- ";

// The shape of a value that names its month in words, with the forms that read it.
// Month and year alone take a year of four digits: "Mar 21" is as often a day.
CBioImportDateReading::SShape DateReadingMonthNameShape(QStringView value)
{
    CBioImportDateReading::SShape shape;
    SDateReadingWordParts parts;
    if (!DateReadingCutWords(value, &parts) || parts.m_Count == 1)
        return shape;
    const size_t yearAt = size_t(parts.m_Count - 1);
    const int yearLength = parts.m_Lengths[yearAt];
    const int yearNumber = parts.m_Numbers[yearAt];
    if (parts.m_WordAt == int(yearAt) || (yearLength != 4 && (yearLength != 2 || parts.m_Count == 2))
        || (yearLength == 4 && yearNumber == 0))
        return shape;
    const QString word = value.mid(parts.m_WordStart, parts.m_WordLength).toString().toUpper();
    const int abbreviated = CmnGregorianMonthFromName(word, true, false);
    const int full = CmnGregorianMonthFromName(word, true, true);
    const int month = abbreviated != 0 ? abbreviated : full;
    if (month == 0)
        return shape;
    if (parts.m_Count == 3) {
        const size_t dayAt = parts.m_WordAt == 0 ? 1 : 0;
        const int year = yearLength == 2 ? 2000 + yearNumber : yearNumber;
        if (parts.m_Lengths[dayAt] > 2 || !DateReadingIsDay(parts.m_Numbers[dayAt], month, year))
            return shape;
    }
    const int separator = int(kDateReadingNameSeparators.indexOf(QChar(parts.m_Separator)));
    for (const int dayFirst : {0, 1}) {
        // Month and year alone read in either order.
        if (parts.m_Count == 3 && (parts.m_WordAt == 1) != bool(dayFirst))
            continue;
        for (const int fullName : {0, 1}) {
            if (fullName ? full != 0 : abbreviated != 0)
                shape.m_MonthNameForms |= quint16(1U << (dayFirst * 8 + fullName * 4 + separator));
        }
    }
    shape.m_Shape = CBioImportDateReading::ShapeMonthName;
    shape.m_TwoDigitYear = yearLength == 2;
    return shape;
}

// The bit of the form of month names the format reads as, -1 for none.
int DateReadingMonthNameFormOf(const QString &format)
{
    const QString key = DateReadingKey(format);
    for (int form = 0; form < CBioImportDateReading::kMonthNameForms; ++form) {
        if (DateReadingKey(CBioImportDateReading::MonthNameForm(form)) == key)
            return form;
    }
    return -1;
}

// The form that writes the most of the locales' dates counted as written, the
// first in the table's order of those that write as many; -1 for none.
int DateReadingVotedLocaleForm(const CBioImportDateReading::TShapeCounts &shapes)
{
    const std::vector<qsizetype> &forms = shapes.m_LocaleForms;
    const auto most = std::max_element(forms.cbegin(), forms.cend());
    return most == forms.cend() || *most == 0 ? -1 : int(most - forms.cbegin());
}

// A date with its month in words holds a word, a year and a separator
// between each two parts: "May 2019" or "1-May-19" at the shortest. Most cells
// of a file (IDs, sex words) are shorter, and not looked at further.
constexpr qsizetype kShortestMonthNameDate = 6;

} // namespace

QStringView CBioImportDateReading::WithoutTime(QStringView value, bool *timed, bool *midnight)
{
    *timed = false;
    if (midnight)
        *midnight = true;
    // The shortest: a date of six characters, a blank and "0:00". Most cells
    // end in no digit, or hold no colon, and cost no more than that look.
    const qsizetype size = value.size();
    if (size < 10 || DateReadingDigit(value.back()) < 0)
        return value;
    const qsizetype colon = value.indexOf(u':');
    if (colon < 2)
        return value;
    qsizetype start = colon;
    while (start > 0 && colon - start < 3 && DateReadingDigit(value[start - 1]) >= 0)
        --start;
    if (start == 0 || colon - start < 1 || colon - start > 2 || (value[start - 1] != u' ' && value[start - 1] != u'T'))
        return value;
    // Hours, minutes and seconds, each within its range, and a fraction of a second.
    std::array<int, 3> parts{};
    int count = 0;
    bool zero = true;
    qsizetype i = start;
    for (; count < 3; ++count) {
        const qsizetype first = i;
        int number = 0;
        for (; i < size && i - first < 2 && DateReadingDigit(value[i]) >= 0; ++i)
            number = number * 10 + DateReadingDigit(value[i]);
        if (i == first || (count > 0 && i - first != 2))
            return value;
        parts[size_t(count)] = number;
        zero = zero && number == 0;
        if (i == size || value[i] != u':')
            break;
        ++i;
    }
    if (count == 2 && i < size && value[i] == u'.') {
        for (++i; i < size && DateReadingDigit(value[i]) >= 0; ++i)
            zero = zero && DateReadingDigit(value[i]) == 0;
    }
    if (i != size || count == 0 || parts[0] > 23 || parts[1] > 59 || parts[2] > 59)
        return value;
    const QStringView date = CmnTrimmedView(value.left(start - 1));
    if (date.isEmpty())
        return value;
    *timed = true;
    if (midnight)
        *midnight = zero;
    return date;
}

CBioImportDateReading::SShape CBioImportDateReading::ShapeOf(QStringView value)
{
    bool timed = false;
    const QStringView date = WithoutTime(CmnTrimmedView(value), &timed);
    SShape shape = ShapeOfDate(date);
    shape.m_Timed = timed && shape.m_Shape >= 0;
    return shape;
}

int CBioImportDateReading::WordedYear(QStringView value, int latestYear)
{
    // Longer than four words and a year is a note, not a date.
    constexpr qsizetype kLongest = 64;
    constexpr int kMostWords = 3;
    if (value.size() > kLongest)
        return 0;
    int year = 0;
    int words = 0;
    qsizetype i = 0;
    const qsizetype size = value.size();
    while (i < size) {
        if (value[i].isSpace()) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < size && !value[end].isSpace())
            ++end;
        const QStringView token = value.sliced(i, end - i);
        i = end;
        if (token.size() == 4 && std::all_of(token.cbegin(), token.cend(), [](QChar c) { return DateReadingDigit(c) >= 0; })) {
            if (year > 0)
                return 0;
            for (const QChar c : token)
                year = year * 10 + DateReadingDigit(c);
            if (year < kEarliestCompactYear || year > latestYear)
                return 0;
            continue;
        }
        // A word of letters, its accents apart or not, perhaps cut short with a dot ("ca.").
        const QStringView letters = token.endsWith(u'.') ? token.chopped(1) : token;
        if (letters.isEmpty() || !letters.front().isLetter() || ++words > kMostWords
            || !std::all_of(letters.cbegin(), letters.cend(), [](QChar c) { return c.isLetter() || c.isMark(); }))
            return 0;
    }
    return words > 0 ? year : 0;
}

CBioImportDateReading::SShape CBioImportDateReading::ShapeOfDate(QStringView value)
{
    SShape shape;
    SDateReadingGroups groups;
    if (!DateReadingCut(value, &groups) || groups.m_Count == 1)
        return shape;
    const auto &n = groups.m_Numbers;
    const auto &len = groups.m_Lengths;
    const char16_t separator = groups.m_Separator;
    if (groups.m_Count == 2) {
        if (separator == u'/' && len[0] <= 2 && n[0] >= 1 && n[0] <= 12 && len[1] == 4 && n[1] > 0)
            shape.m_Shape = ShapeSameEitherWay;
        return shape;
    }
    // A year of four digits first is followed by the month, as in ISO. So is one
    // of three, as R writes the years before 1000 ("742-04-02"), never a day, a
    // month or a year of two digits; its month and day take two digits each, as
    // R writes them, lest a code of three numbers pass for a date.
    if ((separator == u'-' || separator == u'/') && len[0] >= 3) {
        const bool parts = len[0] == 4 ? len[1] <= 2 && len[2] <= 2 : len[1] == 2 && len[2] == 2;
        if (n[0] > 0 && parts && DateReadingIsDay(n[2], n[1], n[0]))
            shape.m_Shape = separator == u'-' ? ShapeIso : ShapeYearFirst;
        return shape;
    }
    if ((separator != u'/' && separator != u'-' && separator != u'.') || len[0] > 2 || len[1] > 2
        || (len[2] != 2 && len[2] != 4) || (len[2] == 4 && n[2] == 0))
        return shape;
    // The length of February alone depends on the year: "00" is 2000 for as long
    // as anyone reading this lives, and the other two-digit years share their
    // leap years with this century.
    const int year = len[2] == 2 ? 2000 + n[2] : n[2];
    const bool dayFirst = DateReadingIsDay(n[0], n[1], year);
    const bool monthFirst = DateReadingIsDay(n[1], n[0], year);
    if (separator == u'.') {
        if (dayFirst)
            shape.m_Shape = ShapeDotted;
    } else if (dayFirst && monthFirst) {
        shape.m_Shape = n[0] == n[1] ? ShapeSameEitherWay : ShapeEitherOrder;
    } else if (dayFirst) {
        shape.m_Shape = ShapeDayFirst;
    } else if (monthFirst) {
        shape.m_Shape = ShapeMonthFirst;
    }
    if (shape.m_Shape >= 0) {
        shape.m_TwoDigitYear = len[2] == 2;
        shape.m_Dashed = separator == u'-';
    }
    return shape;
}

CBioImportDateReading::SShape CBioImportDateReading::ShapeInDateColumn(QStringView value, const QDate &today)
{
    return ShapeInDateColumn(value, ShapeOf(value), today);
}

CBioImportDateReading::SShape CBioImportDateReading::ShapeInDateColumn(QStringView value, const SShape &shapeOf,
                                                                      const QDate &today)
{
    if (shapeOf.m_Shape >= 0)
        return shapeOf;
    // Shorter than a date with its month in words, and not a year: no date,
    // with a time after it or not. Most IDs and sex words of a file.
    const QStringView trimmed = CmnTrimmedView(value);
    if (trimmed.size() < kShortestMonthNameDate && trimmed.size() != 4)
        return SShape();
    bool timed = false;
    const QStringView text = WithoutTime(trimmed, &timed);
    SShape shape = ShapeOfWholeNumber(text, today);
    // What no shape of the program's own reads may be a locale's, and so may a
    // month in English words: a column may write some of its months as English
    // does, the others not. The table is asked only then, and only of values of
    // two or three numbers, a year among them.
    if ((shape.m_Shape < 0 || shape.m_Shape == ShapeMonthName) && CCmnLocaleDates::MayBeLocaleDate(text)) {
        if (const CCmnLocaleDates::SRead read = CCmnLocaleDates::Table().Read(text); read.m_Form >= 0) {
            if (shape.m_Shape < 0)
                shape.m_Shape = ShapeLocale;
            shape.m_LocaleForm = read.m_Form;
            shape.m_LocaleCut = read.m_Cut;
            shape.m_LocaleFitting = read.m_Fitting;
            shape.m_LocaleZero = read.m_Zero;
        }
    }
    shape.m_Timed = timed && shape.m_Shape >= 0;
    shape.m_WordedYear = shape.m_Shape < 0 && WordedYear(trimmed, today.year()) > 0;
    return shape;
}

CBioImportDateReading::SShape CBioImportDateReading::ShapeOfWholeNumber(QStringView text, const QDate &today)
{
    SShape shape;
    if (text.size() != 4 && text.size() != 8)
        return text.size() < kShortestMonthNameDate ? shape : DateReadingMonthNameShape(text);
    std::array<int, 3> parts{}; // year, month, day
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int digit = DateReadingDigit(text[i]);
        if (digit < 0)
            return DateReadingMonthNameShape(text);
        int &part = parts[size_t(i < 4 ? 0 : i < 6 ? 1 : 2)];
        part = part * 10 + digit;
    }
    const auto [year, month, day] = parts;
    if (text.size() == 4) {
        if (year > 0)
            shape.m_Shape = ShapeYear;
    } else if (year >= kEarliestCompactYear && DateReadingIsDay(day, month, year)
               && QDate(year, month, day) <= today) {
        shape.m_Shape = ShapeCompact;
    }
    return shape;
}

void CBioImportDateReading::Count(const SShape &shape, TShapeCounts *counts)
{
    if (shape.m_WordedYear)
        ++counts->m_WordedYears;
    if (shape.m_Shape < 0 || shape.m_Shape >= ShapeCount)
        return;
    ++(*counts)[size_t(shape.m_Shape)];
    if (shape.m_Dashed)
        ++(*counts)[kDashedSlot];
    for (size_t form = 0; form < kMonthNameForms; ++form) {
        if (shape.m_MonthNameForms & (1U << form))
            ++(*counts)[kMonthNameSlot + form];
    }
    if (shape.m_LocaleCut >= 0) {
        ++(*counts)[kLocaleSlot];
        CCmnLocaleDates::SRead read;
        read.m_Cut = shape.m_LocaleCut;
        read.m_Fitting = shape.m_LocaleFitting;
        read.m_Zero = shape.m_LocaleZero;
        CCmnLocaleDates::Table().CountForms(read, &counts->m_LocaleForms);
    }
}

void CBioImportDateReading::Add(const TShapeCounts &counts, TShapeCounts *sum)
{
    for (size_t s = 0; s < counts.size(); ++s)
        (*sum)[s] += counts[s];
    if (sum->m_LocaleForms.size() < counts.m_LocaleForms.size())
        sum->m_LocaleForms.resize(counts.m_LocaleForms.size());
    for (size_t form = 0; form < counts.m_LocaleForms.size(); ++form)
        sum->m_LocaleForms[form] += counts.m_LocaleForms[form];
    sum->m_WordedYears += counts.m_WordedYears;
}

// The bits run over the separators first, then the name's length, then its place.
QString CBioImportDateReading::MonthNameForm(int form)
{
    const QChar separator = kDateReadingNameSeparators.at(form % 4);
    const QString name = form / 4 % 2 ? QStringLiteral("mmmm") : QStringLiteral("mmm");
    return form / 8 ? QStringLiteral("[[d%1]%2%1]yyyy").arg(separator, name)
                    : QStringLiteral("[%2%1[dd%1]]yyyy").arg(separator, name);
}

qsizetype CBioImportDateReading::MostReadInMonthNames(const TShapeCounts &shapes)
{
    const int form = DateReadingVotedLocaleForm(shapes);
    qsizetype most = form >= 0 ? shapes.m_LocaleForms[size_t(form)] : 0;
    if (shapes[ShapeMonthName] > 0) {
        const auto forms = shapes.cbegin() + kMonthNameSlot;
        most = std::max(most, *std::max_element(forms, forms + kMonthNameForms));
    }
    return most == 0 ? 0 : most + shapes[ShapeYear];
}

QString CBioImportDateReading::DeduceFormat(const TShapeCounts &shapes, const QString &given)
{
    enum EStyle {
        StyleIso, StyleDotted, StyleOrdered, StyleCompact, StyleYearFirst, StyleMonthName, StyleLocale, StyleNone
    };
    const qsizetype dayFirst = shapes[ShapeDayFirst];
    const qsizetype monthFirst = shapes[ShapeMonthFirst];
    const qsizetype ordered = dayFirst + monthFirst + shapes[ShapeEitherOrder] + shapes[ShapeSameEitherWay];
    // The locales' dates weigh as many as one form writes as written: where
    // the months in English words read as many, those stay.
    const int localeForm = DateReadingVotedLocaleForm(shapes);
    const std::array<qsizetype, StyleNone> styles{shapes[ShapeIso],       shapes[ShapeDotted],
                                                  ordered,                shapes[ShapeCompact],
                                                  shapes[ShapeYearFirst], shapes[ShapeMonthName],
                                                  localeForm >= 0 ? shapes.m_LocaleForms[size_t(localeForm)] : 0};
    const qsizetype most = *std::max_element(styles.cbegin(), styles.cend());
    if (most == 0)
        return given;

    const SNumericFormat givenFormat = Analyse(given);
    const int givenForm = DateReadingMonthNameFormOf(given);
    EStyle givenStyle = StyleNone;
    if (CCmnLocaleDates::IsLocaleFormat(given)) {
        givenStyle = StyleLocale;
    } else if (givenForm >= 0) {
        givenStyle = StyleMonthName;
    } else if (DateReadingIsCompact(given)) {
        givenStyle = StyleCompact;
    } else if (givenFormat.m_Numeric) {
        const char16_t separator = givenFormat.m_Separator;
        if (givenFormat.m_Order == OrderYearMonthDay && separator == u'-')
            givenStyle = StyleIso;
        else if (givenFormat.m_Order == OrderYearMonthDay && separator == u'/')
            givenStyle = StyleYearFirst;
        else if (givenFormat.m_Order == OrderDayMonthYear && separator == u'.')
            givenStyle = StyleDotted;
        else if ((givenFormat.m_Order == OrderDayMonthYear || givenFormat.m_Order == OrderMonthDayYear)
                 && (separator == u'/' || separator == u'-'))
            givenStyle = StyleOrdered;
    }
    // Where two ways of writing tie, the one the user gave stays.
    EStyle style = StyleIso;
    if (givenStyle != StyleNone && styles[givenStyle] == most)
        style = givenStyle;
    else
        while (styles[style] != most)
            style = EStyle(style + 1);
    // A column of months in English words that one locale's form writes
    // throughout, while no one form of the program's reads them all ("June"
    // and "Sept" beside "Jan"), is that locale's.
    if (style == StyleMonthName) {
        const auto forms = shapes.cbegin() + kMonthNameSlot;
        if (styles[StyleLocale] > *std::max_element(forms, forms + kMonthNameForms))
            style = StyleLocale;
    }

    if (style == StyleIso)
        return givenStyle == StyleIso ? given : DateReadingIso();
    if (style == StyleDotted)
        return givenStyle == StyleDotted ? given : DateReadingDayFirst(QLatin1Char('.'));
    if (style == StyleCompact)
        return givenStyle == StyleCompact ? given : DateReadingCompact();
    if (style == StyleYearFirst)
        return givenStyle == StyleYearFirst ? given : DateReadingYearFirst();
    if (style == StyleMonthName) {
        // The form that reads the most of them; the given one where it reads as many.
        const auto forms = shapes.cbegin() + kMonthNameSlot;
        const auto best = std::max_element(forms, forms + kMonthNameForms);
        if (givenForm >= 0 && forms[givenForm] == *best)
            return given;
        return MonthNameForm(int(best - forms));
    }
    if (style == StyleLocale) {
        const CCmnLocaleDates &table = CCmnLocaleDates::Table();
        // The given form stays where it writes as many as written.
        const int givenLocaleForm = givenStyle == StyleLocale ? table.FormOf(given) : -1;
        if (givenLocaleForm >= 0 && size_t(givenLocaleForm) < shapes.m_LocaleForms.size()
            && shapes.m_LocaleForms[size_t(givenLocaleForm)] == most)
            return given;
        return table.Format(localeForm);
    }

    const bool givenOrdered = givenStyle == StyleOrdered;
    const qsizetype dashed = std::min(shapes[kDashedSlot], ordered);
    char16_t separator = u'/';
    if (dashed * 2 > ordered || (dashed * 2 == ordered && givenOrdered && givenFormat.m_Separator == u'-'))
        separator = u'-';
    const bool givenFits = givenOrdered && givenFormat.m_Separator == separator;
    EOrder order = OrderDayMonthYear;
    if (monthFirst > dayFirst || (monthFirst == dayFirst && givenFits && givenFormat.m_Order == OrderMonthDayYear))
        order = OrderMonthDayYear;
    if (givenFits && givenFormat.m_Order == order)
        return given;
    return order == OrderDayMonthYear ? DateReadingDayFirst(QChar(separator))
                                      : DateReadingMonthFirst(QChar(separator));
}

QStringList CBioImportDateReading::TiedLocaleFormats(const TShapeCounts &shapes, const QString &format)
{
    QStringList tied;
    if (!CCmnLocaleDates::IsLocaleFormat(format))
        return tied;
    const CCmnLocaleDates &table = CCmnLocaleDates::Table();
    const std::vector<qsizetype> &forms = shapes.m_LocaleForms;
    const int own = table.FormOf(format);
    if (own < 0 || size_t(own) >= forms.size() || forms[size_t(own)] == 0
        || forms[size_t(own)] != *std::max_element(forms.cbegin(), forms.cend()))
        return tied;
    for (size_t form = 0; form < forms.size(); ++form) {
        if (int(form) != own && forms[form] == forms[size_t(own)])
            tied.append(table.Format(int(form)));
    }
    return tied;
}

qsizetype CBioImportDateReading::UnreadCount(const TShapeCounts &shapes, qsizetype values, const QString &format)
{
    qsizetype read = shapes[ShapeYear];
    if (CCmnLocaleDates::IsLocaleFormat(format)) {
        // Any locale's form reads under any other's: only a cut two locales
        // read as two dates reads otherwise, and that is said.
        read += shapes[kLocaleSlot];
    } else if (const int form = DateReadingMonthNameFormOf(format); form >= 0) {
        read += shapes[kMonthNameSlot + size_t(form)];
    } else if (DateReadingIsCompact(format)) {
        read += shapes[ShapeCompact];
    } else {
        const SNumericFormat numeric = Analyse(format);
        if (!numeric.m_Numeric)
            return -1;
        const bool ordered = numeric.m_Order == OrderDayMonthYear || numeric.m_Order == OrderMonthDayYear;
        const qsizetype byOrder = shapes[ShapeDayFirst] + shapes[ShapeMonthFirst] + shapes[ShapeEitherOrder]
                                  + shapes[ShapeSameEitherWay];
        const qsizetype dashed = std::min(shapes[kDashedSlot], byOrder);
        // Year first, dashes and slashes read alike.
        if (IsSlashOrDash(numeric.m_Separator) && numeric.m_Order == OrderYearMonthDay)
            read += shapes[ShapeIso] + shapes[ShapeYearFirst];
        else if (numeric.m_Separator == u'-' && ordered)
            read += dashed;
        else if (numeric.m_Separator == u'/' && ordered)
            read += byOrder - dashed;
        else if (numeric.m_Separator == u'.' && ordered)
            read += shapes[ShapeDotted];
        else
            return -1;
    }
    return std::max<qsizetype>(values - read, 0);
}

QStringList CBioImportDateReading::Formats()
{
    QStringList formats{DateReadingDayFirst(QLatin1Char('/')), DateReadingMonthFirst(QLatin1Char('/')),
                        DateReadingIso(), DateReadingYearFirst(), DateReadingDayFirst(QLatin1Char('.')),
                        DateReadingCompact()};
    QSet<QString> readings;
    for (const QString &format : std::as_const(formats))
        readings.insert(DateReadingKey(format));
    for (const QString &format : CmnGetDateInputFormats()) {
        if (!readings.contains(DateReadingKey(format))) {
            readings.insert(DateReadingKey(format));
            formats.append(format);
        }
    }
    return formats;
}

bool CBioImportDateReading::IsDayFirst(const QString &format)
{
    return Analyse(format).m_Order == OrderDayMonthYear;
}

bool CBioImportDateReading::IsMonthFirst(const QString &format)
{
    return Analyse(format).m_Order == OrderMonthDayYear;
}

// Takes the format apart as the date parser does: runs of letters and digits are
// fields, anything between them a separator, trimmed, a blank one a space.
CBioImportDateReading::SNumericFormat CBioImportDateReading::Analyse(const QString &format)
{
    SNumericFormat result;
    bool monthYear = false;
    bool yearMonth = false;
    const QStringList forms = CmnExpandDateFormat(format.toLower());
    for (const QString &form : forms) {
        const QStringView text = QStringView(form).trimmed();
        QString fields;
        qsizetype i = 0;
        while (i < text.size()) {
            const qsizetype start = i;
            if (!text[i].isLetterOrNumber()) {
                // A separator before the first field, or after the last, reads
                // nothing a numeric date is written with.
                if (fields.isEmpty())
                    return {};
                while (i < text.size() && !text[i].isLetterOrNumber())
                    ++i;
                if (i == text.size())
                    return {};
                const QStringView separator = text.mid(start, i - start).trimmed();
                if (separator.size() > 1)
                    return {};
                const char16_t c = separator.isEmpty() ? u' ' : separator[0].unicode();
                if (result.m_Separator != 0 && result.m_Separator != c)
                    return {};
                result.m_Separator = c;
                continue;
            }
            while (i < text.size() && text[i].isLetterOrNumber())
                ++i;
            const QStringView field = text.mid(start, i - start);
            if (field == u"d" || field == u"dd")
                fields += QLatin1Char('D');
            else if (field == u"m" || field == u"mm")
                fields += QLatin1Char('M');
            else if (field == u"yy" || field == u"yyyy")
                fields += QLatin1Char('Y');
            else
                return {};
        }
        EOrder order = OrderNone;
        if (fields == u"DMY")
            order = OrderDayMonthYear;
        else if (fields == u"MDY")
            order = OrderMonthDayYear;
        else if (fields == u"YMD")
            order = OrderYearMonthDay;
        if (order != OrderNone) {
            if (result.m_Order != OrderNone && result.m_Order != order)
                return {};
            result.m_Order = order;
        } else if (fields == u"MY") {
            monthYear = true;
        } else if (fields == u"YM") {
            yearMonth = true;
        } else if (fields != u"Y") {
            return {};
        }
    }
    // Month and year alone come in the order the full form gives them.
    const bool yearFirst = result.m_Order == OrderYearMonthDay || (result.m_Order == OrderNone && yearMonth);
    if ((monthYear && yearFirst) || (yearMonth && !yearFirst))
        return {};
    result.m_MonthYear = monthYear || yearMonth;
    result.m_YearFirst = yearFirst;
    result.m_Numeric = true;
    return result;
}

CBioImportDateReading::CBioImportDateReading(const QString &format, const QStringList &tiedFormats)
    : m_Format(Analyse(format)),
      m_Today(CmnGetDateProvider().Today()),
      m_ThisYear(m_Today.year()),
      m_Parser(format),
      m_InLocale(CCmnLocaleDates::IsLocaleFormat(format)),
      m_LocaleForm(m_InLocale ? CCmnLocaleDates::Table().FormOf(format) : -1),
      m_FormatInWords(CmnDateFormatInWords(format))
{
    m_FlagsAmbiguity = !(m_Format.m_Order == OrderDayMonthYear && m_Format.m_Separator == u'.');
    if (m_LocaleForm < 0)
        return;
    for (const QString &tied : tiedFormats) {
        if (const int form = CCmnLocaleDates::Table().FormOf(tied); form >= 0 && form != m_LocaleForm)
            m_TiedLocaleForms.push_back(form);
    }
    std::sort(m_TiedLocaleForms.begin(), m_TiedLocaleForms.end());
}

bool CBioImportDateReading::IsSlashOrDash(char16_t separator)
{
    return separator == u'/' || separator == u'-';
}

// The latest year not after this one that ends in the two digits.
int CBioImportDateReading::ExpandedYear(int twoDigits) const
{
    return m_ThisYear - ((m_ThisYear % 100 - twoDigits + 100) % 100);
}

CBioImportDateReading::SRead CBioImportDateReading::Read(QStringView value) const
{
    bool timed = false;
    bool midnight = true;
    const QStringView trimmed = CmnTrimmedView(value);
    SRead read = ReadDate(WithoutTime(trimmed, &timed, &midnight));
    if (timed && !read.m_Date.IsEmpty()) {
        read.m_Timed = true;
        read.m_TimeOfDay = !midnight;
    }
    // The year is what the value says of the date; the words around it are
    // said to be left out where the cell is read. A month in words is a date
    // the format does not read, not a year among words.
    if (read.m_Date.IsEmpty() && ShapeInDateColumn(trimmed, m_Today).m_WordedYear
        && read.m_Date.SetGregorianYmd(0, 0, WordedYear(trimmed, m_ThisYear)))
        read.m_WordedYear = true;
    return read;
}

CBioImportDateReading::SRead CBioImportDateReading::ReadDate(QStringView text) const
{
    if (m_InLocale)
        return ReadInLocale(text);
    if (!m_Format.m_Numeric)
        return ReadByParser(text);
    SRead read;
    SDateReadingGroups groups;
    if (!DateReadingCut(text, &groups))
        return read;
    const auto &n = groups.m_Numbers;
    const auto &len = groups.m_Lengths;
    if (groups.m_Count == 1) {
        if (len[0] == 4)
            (void)read.m_Date.SetGregorianYmd(0, 0, n[0]);
        return read;
    }
    // Year first, a date has one order whatever parts it, so a column that mixes
    // slashes and dashes reads both ("1819/05/24" and "1292-06-15"). Day or month
    // first, two separators may be two writers of two orders.
    const bool otherSeparator = groups.m_Separator != m_Format.m_Separator;
    if (otherSeparator
        && !(m_Format.m_YearFirst && IsSlashOrDash(groups.m_Separator) && IsSlashOrDash(m_Format.m_Separator)))
        return read;
    const bool yearFirst = m_Format.m_YearFirst;
    // The year: one, three or four digits first, as R writes the years before
    // 1000 unpadded ("742-04-02"); two or four last. Two digits first could be
    // a year of this century as well as one of the first.
    const size_t yearAt = yearFirst ? 0 : size_t(groups.m_Count - 1);
    if (yearFirst ? len[yearAt] == 2 : len[yearAt] != 2 && len[yearAt] != 4)
        return read;
    const bool twoDigitYear = len[yearAt] == 2;
    const int year = twoDigitYear ? ExpandedYear(n[yearAt]) : n[yearAt];
    const size_t first = yearFirst ? 1 : 0;
    if (len[first] > 2 || (groups.m_Count == 3 && len[first + 1] > 2))
        return read;

    bool ok = false;
    if (groups.m_Count == 2) {
        ok = m_Format.m_MonthYear && read.m_Date.SetGregorianYmd(0, n[first], year);
    } else if (m_Format.m_Order == OrderYearMonthDay) {
        ok = read.m_Date.SetGregorianYmd(n[2], n[1], year);
    } else if (m_Format.m_Order != OrderNone) {
        const bool dayFirst = m_Format.m_Order == OrderDayMonthYear;
        const int day = dayFirst ? n[0] : n[1];
        const int month = dayFirst ? n[1] : n[0];
        const bool own = DateReadingIsDay(day, month, year);
        const bool other = DateReadingIsDay(month, day, year);
        if (own) {
            ok = read.m_Date.SetGregorianYmd(day, month, year);
            read.m_Ambiguous = other && day != month && m_FlagsAmbiguity;
            read.m_Proving = !other;
        } else if (other) {
            ok = read.m_Date.SetGregorianYmd(month, day, year);
            read.m_OtherOrder = true;
        }
    }
    if (!ok)
        return SRead();
    read.m_OtherSeparator = otherSeparator;
    read.m_ShortYear = yearFirst && len[yearAt] < 4;
    read.m_TwoDigitYear = twoDigitYear;
    if (twoDigitYear)
        KeepOutOfTheFuture(&read.m_Date);
    return read;
}

// As the locales write dates, the format's own form first, disputed where a
// tied form reads the cell otherwise; a year alone as every format reads it.
CBioImportDateReading::SRead CBioImportDateReading::ReadInLocale(QStringView text) const
{
    SRead read;
    if (const CCmnLocaleDates::SRead locale = CCmnLocaleDates::Table().Read(text, m_LocaleForm, m_TiedLocaleForms);
        locale.m_Form >= 0 && read.m_Date.SetGregorianYmd(locale.m_Day, locale.m_Month, locale.m_Year)) {
        read.m_OtherForm = locale.m_Form != m_LocaleForm || locale.m_OtherDigits;
        read.m_Disputed = locale.m_Disputed;
        return read;
    }
    SDateReadingGroups groups;
    if (DateReadingCut(text, &groups) && groups.m_Count == 1 && groups.m_Lengths[0] == 4)
        (void)read.m_Date.SetGregorianYmd(0, 0, groups.m_Numbers[0]);
    return read;
}

// A two-digit year of this year whose day is still to come was written a
// century ago: no animal is born in the future.
void CBioImportDateReading::KeepOutOfTheFuture(CCmnDate *date) const
{
    const CCmnDateFields fields = date->Fields(CmnDateCalendarGregorian);
    if (fields.m_Year != m_ThisYear || !fields.m_MonthKnown)
        return;
    const int day = fields.m_DayKnown ? fields.m_Day : 1;
    if (QDate(fields.m_Year, fields.m_Month, day) <= m_Today)
        return;
    (void)date->SetGregorianYmd(fields.m_DayKnown ? fields.m_Day : 0, fields.m_Month, fields.m_Year - 100);
}

// Formats the numeric reading does not take (month names, for one) go to the date
// parser; a two-digit year is then set by this reading's rule, whatever the parser
// made of it.
CBioImportDateReading::SRead CBioImportDateReading::ReadByParser(QStringView text) const
{
    SRead read;
    const QString value = text.toString();
    read.m_Date = m_Parser.Parse(value, CmnDateCalendarGregorian);
    if (read.m_Date.IsEmpty()) {
        SDateReadingGroups groups;
        if (DateReadingCut(text, &groups) && groups.m_Count == 1 && groups.m_Lengths[0] == 4)
            (void)read.m_Date.SetGregorianYmd(0, 0, groups.m_Numbers[0]);
        return read;
    }
    const CCmnDateFields fields = read.m_Date.Fields(CmnDateCalendarGregorian);
    // Days are at most two digits, so a value whose year was written with four
    // holds that year's four digits, and one whose year was written with two not.
    QString yearText;
    CmnAppendDateNumber(yearText, fields.m_Year, 4);
    if (value.contains(yearText))
        return read;
    read.m_TwoDigitYear = true;
    const int year = ExpandedYear(fields.m_Year % 100);
    if (year != fields.m_Year
        && !read.m_Date.SetGregorianYmd(fields.m_DayKnown ? fields.m_Day : 0, fields.m_MonthKnown ? fields.m_Month : 0,
                                        year))
        return SRead();
    KeepOutOfTheFuture(&read.m_Date);
    return read;
}
