/*
 * Converts between Julian day numbers and (day, month, year) in the Gregorian, Julian, French
 * republican and arithmetic Hebrew calendars. Each ...ToJdn checks the day against the matching
 * ...MonthLength and returns 0 for anything refused. Each ...FromJdn returns a zero CCmnYmd
 * outside its range, so callers test one value. Gregorian and Julian use closed integer formulas,
 * and the French calendar is a 1461-day four-year pattern held to years 1 to 14. A Hebrew date is
 * found from the molad of Tishri: CmnHebrewYearStart or CmnHebrewFindTishriMolad place it,
 * CmnHebrewTishri1 applies the postponements, and months are counted forward or back from two
 * consecutive 1 Tishri days.
 */
#include "cmncalendars.h"

// All arithmetic is done in 64 bits: years come from typed or stored text and may be
// anything an int holds, and day numbers from streams anything a quint32 holds.

namespace {

// Day 0 is kept to mean invalid. The Gregorian, Julian and Hebrew conversions pass each result
// through this range check before narrowing it to quint32.
bool IsDayNumber(qint64 jdn)
{
    return jdn >= 1 && jdn <= qint64(CmnLastDayNumber);
}

// Historical years have no year 0, so 1 B.C. (-1) is the year before 1. The leap-year
// rules and the day-number arithmetic work on the astronomical year, where 1 B.C. is 0:
// 1 B.C., 5 B.C. ... are leap years.
qint64 AstronomicalYear(int year)
{
    return year < 0 ? qint64(year) + 1 : qint64(year);
}

// A month outside 1 to 12 gets length 0, so the ...ToJdn checks refuse every day of it.
int MonthLength(int month, bool leap)
{
    switch (month) {
    case 2:
        return leap ? 29 : 28;
    case 4: case 6: case 9: case 11:
        return 30;
    default:
        return month >= 1 && month <= 12 ? 31 : 0;
    }
}

constexpr qint64 kFrenchFirstDay = 2375840;   // 1 Vendemiaire year 1, 22 September 1792
constexpr qint64 kFrenchLastDay = 2380952;    // last complementary day of year 14

// A day is 24 hours of 1080 parts. A month of 765433 parts is 29 days and 13753 parts.
constexpr qint64 kPartsPerDay = 25920;
constexpr qint64 kPartsPerMonth = 765433;
// One 19-year cycle is 235 months (kMonthsBefore[18] + 13) of kPartsPerMonth each.
constexpr qint64 kPartsPerCycle = 179876755;
constexpr qint64 kFirstMolad = 31524;
constexpr qint64 kHebrewEpoch = 347997;       // day number of day count 0

// 13 marks a leap year of the cycle. kMonthsBefore is the running sum, so year p's molad of Tishri
// lies kMonthsBefore[p] months after its cycle's first.
constexpr int kMonthsInYear[19] = {12, 12, 13, 12, 12, 13, 12, 13, 12, 12,
                                   13, 12, 12, 13, 12, 12, 13, 12, 13};
constexpr int kMonthsBefore[19] = {0, 12, 24, 37, 49, 61, 74, 86, 99, 111,
                                   123, 136, 148, 160, 173, 185, 197, 210, 222};

bool IsLeapPlace(int place)
{
    return kMonthsInYear[place] == 13;
}

qint64 Tishri1Of(const CCmnHebrewMolad &molad)
{
    return CmnHebrewTishri1(molad.m_Place, molad.m_Day, molad.m_Parts);
}

// Day count of day 1 of a Hebrew month, given the year's and the next year's 1 Tishri.
qint64 HebrewMonthStart(int month, qint64 tishri, qint64 nextTishri, bool leap)
{
    const qint64 length = nextTishri - tishri;
    const qint64 extra = leap ? 59 : 29;
    switch (month) {
    case 1: return tishri;
    case 2: return tishri + 30;
    case 3: return tishri + (length == 355 || length == 385 ? 60 : 59);
    case 4: return nextTishri + 1 - extra - 237;
    case 5: return nextTishri + 1 - extra - 208;
    case 6: return nextTishri + 1 - extra - 178;
    // From here the starts are nextTishri - 206, -177, -147, -118, -88, -59 and -29. That makes
    // Adar Sheni 29 days, then Nisan to Elul alternate 30 and 29.
    case 7: return nextTishri + 1 - 207;
    case 8: return nextTishri + 1 - 178;
    case 9: return nextTishri + 1 - 148;
    case 10: return nextTishri + 1 - 119;
    case 11: return nextTishri + 1 - 89;
    case 12: return nextTishri + 1 - 60;
    default: return nextTishri + 1 - 30;
    }
}

// The day after the end of a Hebrew month: Adar I ends before Adar Sheni only in a
// 13-month year; in a 12-month year months 6 and 7 are the same days, ending before Nisan.
qint64 HebrewMonthEnd(int month, qint64 tishri, qint64 nextTishri, bool leap)
{
    if (month == 13)
        return nextTishri;
    if (month == 6 && !leap)
        return HebrewMonthStart(8, tishri, nextTishri, leap);
    return HebrewMonthStart(month + 1, tishri, nextTishri, leap);
}

// Months 2 and 3, once the year's 1 Tishri and the next are known: Cheshvan has 30
// days in a complete year (355 or 385 days), else 29.
CCmnYmd HebrewCheshvanOrKislev(qint64 dayCount, qint64 tishri, qint64 nextTishri, int year)
{
    const qint64 length = nextTishri - tishri;
    // e counts from the day before 1 Cheshvan, so dayCount must lie at least 30 days past tishri.
    // For example, tishri + 59 gives e = 30: Cheshvan 30 in a 355- or 385-day year, else Kislev 1.
    const qint64 e = dayCount - tishri - 29;
    const qint64 cheshvan = length == 355 || length == 385 ? 30 : 29;
    if (e <= cheshvan)
        return {year, 2, int(e)};
    return {year, 3, int(e - cheshvan)};
}

} // namespace

quint32 CmnGregorianToJdn(int day, int month, int year)
{
    // Refusing years below -4714 keeps c at 86 or more. The truncating divisions below then act as
    // floor divisions.
    if (year == 0 || year < -4714 || month < 1 || month > 12 || day < 1
        || day > CmnGregorianMonthLength(month, year))
        return 0;
    // Days before 25 November 4714 B.C. are refused here. That day works out to day number 1.
    if (year == -4714 && (month <= 10 || (month == 11 && day < 25)))
        return 0;
    // Historical B.C. years are shifted one further to skip year 0. January and February count in
    // the year before, so the leap day ends the counted year.
    qint64 c = qint64(year) + (year >= 0 ? 4800 : 4801);
    if (month < 3)
        --c;
    // Example, 1 January 2000: c = 6799, giving 2447124 + 36159 + 1532 / 5 (306) + 1 - 32045 =
    // 2451545.
    const qint64 jdn = ((c / 100) * 146097) / 4 + ((c % 100) * 1461) / 4
                       + (153 * month - 457 + (month < 3 ? 1836 : 0)) / 5 + day - 32045;
    return IsDayNumber(jdn) ? quint32(jdn) : 0;
}

CCmnYmd CmnGregorianFromJdn(quint32 jdn)
{
    if (!IsDayNumber(jdn))
        return {};
    // Example, 2451545: b = 9934359 and c = 145863, then e = 306 and t = 1532. k = 10 gives month
    // 1, day 1 and y = 1 + 6700 + 99 = 6800, which is year 2000.
    const qint64 b = 4 * qint64(jdn) + 128179;
    const qint64 c = ((b % 146097) / 4) * 4 + 3;
    const qint64 e = (c % 1461) / 4;
    const qint64 t = 5 * e + 2;
    const qint64 k = t / 153;
    const qint64 y = (k > 9 ? 1 : 0) + (b / 146097) * 100 + c / 1461;
    CCmnYmd ymd;
    ymd.m_Day = int((t % 153) / 5 + 1);
    ymd.m_Month = int(k > 9 ? k - 9 : k + 3);
    // y of 4800 is astronomical year 0 (1 B.C.), so it and every lower y step down one more.
    ymd.m_Year = int(y - 4800 > 0 ? y - 4800 : y - 4801);
    return ymd;
}

int CmnGregorianMonthLength(int month, int year)
{
    const qint64 y = AstronomicalYear(year);
    return MonthLength(month, y % 4 == 0 && (y % 100 != 0 || y % 400 == 0));
}

quint32 CmnJulianToJdn(int day, int month, int year)
{
    // Years below -4713 are refused, which keeps c positive for the divisions below.
    if (year == 0 || year < -4713 || month < 1 || month > 12 || day < 1
        || day > CmnJulianMonthLength(month, year))
        return 0;
    const qint64 c = qint64(year) + (year >= 0 ? 4800 : 4801);
    const qint64 jdn = ((c - (month < 3 ? 1 : 0)) * 1461) / 4
                       + (153 * month - 457 + (month < 3 ? 1836 : 0)) / 5 + day - 32083;
    // Example, 1 January 4713 B.C.: (87 * 1461) / 4 = 31776, plus 306 and 1, minus 32083, gives 0.
    // That day is refused, so day 1 is 2 January 4713 B.C.
    return IsDayNumber(jdn) ? quint32(jdn) : 0;   // 1 January 4713 B.C. is day 0
}

CCmnYmd CmnJulianFromJdn(quint32 jdn)
{
    if (!IsDayNumber(jdn))
        return {};
    const qint64 b = 4 * qint64(jdn) + 128331;
    const qint64 c = b / 1461;
    const qint64 e = (b % 1461) / 4;
    const qint64 t = 5 * e + 2;
    const qint64 k = t / 153;
    const qint64 a = c - 4800 + (k >= 10 ? 1 : 0);
    CCmnYmd ymd;
    ymd.m_Day = int((t % 153) / 5 + 1);
    ymd.m_Month = int(k < 10 ? k + 3 : k - 9);
    // a is the astronomical year. 0 and below step down one to skip year 0.
    ymd.m_Year = int(a > 0 ? a : a - 1);
    return ymd;
}

int CmnJulianMonthLength(int month, int year)
{
    return MonthLength(month, AstronomicalYear(year) % 4 == 0);
}

quint32 CmnFrenchRepublicanToJdn(int day, int month, int year)
{
    // The month length is 0 outside years 1 to 14 and months 1 to 13, so this one test checks year
    // and month too.
    if (day < 1 || day > CmnFrenchRepublicanMonthLength(month, year))
        return 0;
    // Example: 1/1/1 gives 1 + 365 + 30 + 2375444 = 2375840, kFrenchFirstDay. Day 5 of month 13,
    // year 14, gives 5 + 5113 + 390 + 2375444 = 2380952, kFrenchLastDay.
    return quint32(day + (year * 1461) / 4 + 30 * month + 2375444);
}

CCmnYmd CmnFrenchRepublicanFromJdn(quint32 jdn)
{
    if (jdn < kFrenchFirstDay || jdn > kFrenchLastDay)
        return {};
    // b counts quarter days, so b / 1461 is the year and r / 120 the 30-day month index. Example:
    // 2375840 gives b = 1463 and r = 2, which is year 1, month 1, day 1.
    const qint64 b = 4 * qint64(jdn) - 9501897;
    const qint64 r = b % 1461;
    CCmnYmd ymd;
    ymd.m_Year = int(b / 1461);
    ymd.m_Month = int(r / 120 + 1);
    ymd.m_Day = int(r / 4 - (r / 120) * 30 + 1);
    return ymd;
}

int CmnFrenchRepublicanMonthLength(int month, int year)
{
    if (year < 1 || year > 14 || month < 1 || month > 13)
        return 0;
    if (month <= 12)
        return 30;
    // (year + 1) % 4 == 0 holds for years 3, 7 and 11 within 1 to 14.
    return (year + 1) % 4 == 0 ? 6 : 5;
}

qint64 CmnHebrewTishri1(int place, qint64 moladDay, qint64 moladParts)
{
    qint64 day = moladDay;
    qint64 weekday = day % 7;
    const bool leap = IsLeapPlace(place);
    const bool afterLeap = IsLeapPlace((place + 18) % 19);
    // Three cases move 1 Tishri one day past its molad day. The first is a molad at or after 19440
    // parts (18 hours). The second is a molad on weekday value 2 at or after 9924 parts in a
    // common year. The third is a molad on weekday value 1 at or after 16789 parts in the year
    // after a leap year; (place + 18) % 19 is the previous place.
    if (moladParts >= 19440 || (!leap && weekday == 2 && moladParts >= 9924)
        || (afterLeap && weekday == 1 && moladParts >= 16789)) {
        ++day;
        weekday = (weekday + 1) % 7;
    }
    // Weekday values 0, 3 and 5 never begin a year. This step can follow the one above, moving the
    // day two in all.
    if (weekday == 0 || weekday == 3 || weekday == 5)
        ++day;
    return day;
}

CCmnHebrewMolad CmnHebrewYearStart(qint64 year, qint64 *tishri1)
{
    CCmnHebrewMolad molad;
    // Example: year 20 is place 0 of cycle 1, so its molad lies exactly kPartsPerCycle after
    // kFirstMolad.
    molad.m_Cycle = (year - 1) / 19;
    molad.m_Place = int((year - 1) % 19);
    const qint64 parts = kFirstMolad + molad.m_Cycle * kPartsPerCycle
                         + kMonthsBefore[molad.m_Place] * kPartsPerMonth;
    molad.m_Day = parts / kPartsPerDay;
    molad.m_Parts = parts % kPartsPerDay;
    if (tishri1)
        *tishri1 = Tishri1Of(molad);
    return molad;
}

CCmnHebrewMolad CmnHebrewFindTishriMolad(qint64 dayCount)
{
    CCmnHebrewMolad molad;
    // The estimate is clamped at cycle 0 and only ever corrected upward. The loop steps whole
    // cycles until the cycle's first molad is no more than 6630 days before dayCount.
    molad.m_Cycle = (dayCount + 310) / 6940;
    if (molad.m_Cycle < 0)
        molad.m_Cycle = 0;
    qint64 parts = kFirstMolad + molad.m_Cycle * kPartsPerCycle;
    while (parts / kPartsPerDay < dayCount - 6630) {
        ++molad.m_Cycle;
        parts += kPartsPerCycle;
    }
    // Each step adds that year's months, stopping at the first molad later than 74 days before
    // dayCount or at place 18.
    while (molad.m_Place < 18 && parts / kPartsPerDay <= dayCount - 74) {
        parts += kMonthsInYear[molad.m_Place] * kPartsPerMonth;
        ++molad.m_Place;
    }
    molad.m_Day = parts / kPartsPerDay;
    molad.m_Parts = parts % kPartsPerDay;
    return molad;
}

bool CmnHebrewIsLeapYear(int year)
{
    // Years below 1 are never leap, which also keeps the table index non-negative.
    return year >= 1 && IsLeapPlace((year - 1) % 19);
}

namespace {

// Day counts of a Hebrew month's first day and of the day after its last.
struct SHebrewMonthSpan
{
    qint64 m_Start = 0;
    qint64 m_End = 0;
};

SHebrewMonthSpan HebrewMonthSpan(int month, int year)
{
    qint64 tishri = 0;
    qint64 nextTishri = 0;
    // Both this and the next 1 Tishri are needed, since Kislev's end and Cheshvan's length depend
    // on the year's length.
    CmnHebrewYearStart(year, &tishri);
    CmnHebrewYearStart(qint64(year) + 1, &nextTishri);
    const bool leap = CmnHebrewIsLeapYear(year);
    return {HebrewMonthStart(month, tishri, nextTishri, leap), HebrewMonthEnd(month, tishri, nextTishri, leap)};
}

} // namespace

int CmnHebrewMonthLength(int month, int year)
{
    if (year < 1 || month < 1 || month > 13)
        return 0;
    const SHebrewMonthSpan span = HebrewMonthSpan(month, year);
    return int(span.m_End - span.m_Start);
}

quint32 CmnHebrewToJdn(int day, int month, int year)
{
    // A day over 30 is refused before any year arithmetic. It is then checked against the month's
    // real length, so 30 Elul gives 0.
    if (year < 1 || month < 1 || month > 13 || day < 1 || day > 30)
        return 0;
    const SHebrewMonthSpan span = HebrewMonthSpan(month, year);
    if (day > span.m_End - span.m_Start)
        return 0;
    const qint64 jdn = span.m_Start + day - 1 + kHebrewEpoch;
    return IsDayNumber(jdn) ? quint32(jdn) : 0;
}

CCmnYmd CmnHebrewFromJdn(quint32 jdn)
{
    // Day numbers up to kHebrewEpoch have day counts of 0 or below, before year 1.
    if (jdn <= kHebrewEpoch || !IsDayNumber(jdn))
        return {};
    const qint64 k = qint64(jdn) - kHebrewEpoch;
    // The year found is the one whose molad lies less than 74 days before k, or the last of its
    // cycle. k may still lie before that year's 1 Tishri.
    const CCmnHebrewMolad molad = CmnHebrewFindTishriMolad(k);
    qint64 tishri = Tishri1Of(molad);

    if (k >= tishri) {
        // Years are numbered from 1, so cycle c, place p is year 19c + p + 1.
        const int year = int(molad.m_Cycle * 19 + molad.m_Place + 1);
        if (k < tishri + 30)
            return {year, 1, int(k - tishri + 1)};
        if (k < tishri + 59)
            return {year, 2, int(k - tishri - 29)};
        // Past Tishri and Cheshvan's first 29 days, the split between Cheshvan 30 and Kislev needs
        // next year's 1 Tishri. That molad is this one plus this year's months.
        const qint64 parts = molad.m_Day * kPartsPerDay + molad.m_Parts
                             + kMonthsInYear[molad.m_Place] * kPartsPerMonth;
        const qint64 nextTishri = CmnHebrewTishri1((molad.m_Place + 1) % 19, parts / kPartsPerDay,
                                                   parts % kPartsPerDay);
        return HebrewCheshvanOrKislev(k, tishri, nextTishri, year);
    }

    // The day lies in the year before the one whose Tishri was found.
    const int year = int(molad.m_Cycle * 19 + molad.m_Place);
    // From Nisan to Elul the month lengths are fixed. Each row gives how far before 1 Tishri a
    // month's day 0 lies; for example, k = tishri - 1 is Elul 29.
    if (k >= tishri - 177) {
        static constexpr struct { qint64 after; int month; } kTail[] = {
            {30, 13}, {60, 12}, {89, 11}, {119, 10}, {148, 9}};
        for (const auto &row : kTail) {
            if (k > tishri - row.after)
                return {year, row.month, int(k - tishri + row.after)};
        }
        return {year, 8, int(k - tishri + 178)};
    }
    // Leap-ness is that of the previous year, the year the day falls in.
    const bool leap = IsLeapPlace((molad.m_Place + 18) % 19);
    // Example: k = tishri - 206 gives day 1 of Adar Sheni in a leap year, or of Adar in a common
    // one. Each step below moves one month back by its length.
    qint64 day = k - tishri + 207;
    int month = leap ? 7 : 6;
    if (leap && day <= 0) {
        month = 6;
        day += 30;
    }
    if (day <= 0) {
        month = 5;
        day += 30;
    }
    if (day <= 0) {
        month = 4;
        day += 29;
    }
    if (day > 0)
        return {year, month, int(day)};
    const qint64 nextTishri = tishri;
    // Earlier still, the day is in Cheshvan or Kislev. Its year's 1 Tishri is found by searching
    // about a year before the current molad.
    tishri = Tishri1Of(CmnHebrewFindTishriMolad(molad.m_Day - 365));
    return HebrewCheshvanOrKislev(k, tishri, nextTishri, year);
}
