#pragma once

#include "cmndate.h"

// A date as the older programs store it: plain year, month and day; a year of 0 is
// no date.
struct CBioLegacyDate
{
    int year = 0;
    int month = 0;
    int day = 0;

    bool IsEmpty() const { return year == 0; }
    void Clear() { year = month = day = 0; }

    // The Gregorian day, or the whole month for day 0 and the whole year for month 0;
    // a null date for year 0 or for a month or day past its end (31 February).
    CCmnDate ToCmnDate() const;
    // A date that is there but names no day: a month or day past its end.
    bool NamesNoDay() const;
    // Year, month and day as stored, "2001-02-31", for messages about them.
    QString Text() const;

    friend bool operator==(const CBioLegacyDate &a, const CBioLegacyDate &b)
    {
        return a.year == b.year && a.month == b.month && a.day == b.day;
    }
};
