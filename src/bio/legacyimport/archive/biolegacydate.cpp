#include "biolegacydate.h"

CCmnDate CBioLegacyDate::ToCmnDate() const
{
    CCmnDate date;
    if (year == 0)
        return date;
    // A day of 0 gives the whole month and a month of 0 the whole year: the breeder
    // knew no more, and the register keeps such dates as they are. A failed setter
    // leaves the date empty.
    date.SetGregorianYmd(day, month, year);
    return date;
}

bool CBioLegacyDate::NamesNoDay() const
{
    return !IsEmpty() && ToCmnDate().IsEmpty();
}

QString CBioLegacyDate::Text() const
{
    return QStringLiteral("%1-%2-%3")
        .arg(year, 4, 10, QLatin1Char('0'))
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(day, 2, 10, QLatin1Char('0'));
}
