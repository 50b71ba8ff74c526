#include "bioimportleftoutdatecheck.h"

#include "cmndate.h"
#include "cmndatetext.h"
#include "cmnnumbertext.h"

#include <QDate>

#include <algorithm>

namespace {

// The places of the day, the month and the year among a cell's three numbers.
struct SDateOrder
{
    int m_Day;
    int m_Month;
    int m_Year;
    const char *m_Name;
};

constexpr std::array<SDateOrder, 6> kDateOrders{{
    {0, 1, 2, "day, month, year"},
    {1, 0, 2, "month, day, year"},
    {2, 1, 0, "year, month, day"},
    {1, 2, 0, "year, day, month"},
    {0, 2, 1, "day, year, month"},
    {2, 0, 1, "month, year, day"},
}};

// Fewer held dates prove no order of the column's own.
constexpr qsizetype kLeftOutDateFewestHeld = 2;
// The cells kept as examples and weighed; more left out is lost dates enough.
constexpr size_t kLeftOutDatesKept = 64;

bool YearIs(int written, int digits, int year)
{
    return digits > 2 ? written == year : written == year % 100;
}

} // namespace

CBioImportLeftOutDateCheck::CBioImportLeftOutDateCheck(qsizetype columns)
    : m_Columns(size_t(columns))
{
}

bool CBioImportLeftOutDateCheck::Numbers(QByteArrayView cell, SNumbers &numbers)
{
    int found = 0;
    qsizetype i = 0;
    while (i < cell.size() && found < 3) {
        if (cell.at(i) < '0' || cell.at(i) > '9') {
            ++i;
            continue;
        }
        int value = 0;
        int digits = 0;
        for (; i < cell.size() && cell.at(i) >= '0' && cell.at(i) <= '9'; ++i, ++digits)
            value = digits < 6 ? value * 10 + (cell.at(i) - '0') : value;
        numbers.m_Values[size_t(found)] = value;
        numbers.m_Digits[size_t(found)] = digits;
        ++found;
    }
    return found == 3;
}

void CBioImportLeftOutDateCheck::TallyHeld(qsizetype column, QByteArrayView cell, const CCmnDate &held)
{
    SNumbers numbers;
    if (held.IsEmpty() || !Numbers(cell, numbers))
        return;
    const CCmnDateFields fields = held.Fields(CmnDateCalendarGregorian);
    // A year or a month alone proves no place of a day.
    if (fields.m_Day == 0 || fields.m_Month == 0)
        return;
    int order = -1;
    for (int o = 0; o < int(kDateOrders.size()); ++o) {
        const SDateOrder &each = kDateOrders[size_t(o)];
        if (numbers.m_Values[size_t(each.m_Day)] != fields.m_Day
            || numbers.m_Values[size_t(each.m_Month)] != fields.m_Month
            || !YearIs(numbers.m_Values[size_t(each.m_Year)], numbers.m_Digits[size_t(each.m_Year)], fields.m_Year))
            continue;
        // The 5th of May proves no order of day and month.
        if (order >= 0)
            return;
        order = o;
    }
    if (order >= 0)
        ++m_Columns[size_t(column)].m_Orders[size_t(order)];
}

void CBioImportLeftOutDateCheck::TallyLeftOut(qsizetype column, int line, QByteArrayView cell)
{
    SColumn &tally = m_Columns[size_t(column)];
    SLeftOut leftOut;
    if (!Numbers(cell, leftOut.m_Numbers))
        return;
    if (tally.m_LeftOut.size() >= kLeftOutDatesKept)
        return;
    leftOut.m_Line = line;
    leftOut.m_Cell = QString::fromUtf8(cell);
    tally.m_LeftOut.push_back(std::move(leftOut));
}

bool CBioImportLeftOutDateCheck::IsDay(const SNumbers &numbers, int order)
{
    const SDateOrder &each = kDateOrders[size_t(order)];
    const int day = numbers.m_Values[size_t(each.m_Day)];
    const int month = numbers.m_Values[size_t(each.m_Month)];
    const int year = numbers.m_Values[size_t(each.m_Year)];
    if (numbers.m_Digits[size_t(each.m_Year)] > 2)
        return QDate::isValid(year, month, day);
    // A year of two digits is a day in either century: "29.02.00" is one in 2000 alone.
    return QDate::isValid(1900 + year, month, day) && QDate::isValid(2000 + year, month, day);
}

QString CBioImportLeftOutDateCheck::Finding(qsizetype column) const
{
    const SColumn &tally = m_Columns[size_t(column)];
    if (tally.m_LeftOut.empty())
        return QString();
    const auto best = std::max_element(tally.m_Orders.cbegin(), tally.m_Orders.cend());
    qsizetype proving = 0;
    for (const qsizetype votes : tally.m_Orders)
        proving += votes;
    // The column's own order: the one most of its held dates are written in.
    if (*best < kLeftOutDateFewestHeld || *best * 2 <= proving)
        return QString();
    const int order = int(best - tally.m_Orders.cbegin());
    const SLeftOut *first = nullptr;
    qsizetype days = 0;
    for (const SLeftOut &leftOut : tally.m_LeftOut) {
        if (!IsDay(leftOut.m_Numbers, order))
            continue;
        if (days++ == 0)
            first = &leftOut;
    }
    if (!first)
        return QString();
    return QStringLiteral("writes \"%1\" on line %2, a day of the calendar in the order of %3 that %4 of its dates "
                          "held in the register are written in, but the report says it is no date and left it out, "
                          "as it says of %5 such days of the column: they may be read in another format")
        .arg(first->m_Cell, QString::number(first->m_Line), QLatin1String(kDateOrders[size_t(order)].m_Name),
             CmnInt64WithThousands(*best), CmnInt64WithThousands(days));
}
