#include "bioimportdateordercheck.h"

#include "bioimportleftoutdatecheck.h"
#include "cmndate.h"
#include "cmnnumbertext.h"

#include <QDate>

namespace {

constexpr int kDayFirst = 0;
constexpr int kMonthFirst = 1;
constexpr const char *kOrderNames[] = {"day, month, year", "month, day, year"};
// A month's number never passes this, a day's often does.
constexpr int kMonths = 12;

} // namespace

CBioImportDateOrderCheck::CBioImportDateOrderCheck(qsizetype columns)
    : m_Columns(size_t(columns))
{
}

void CBioImportDateOrderCheck::TallyHeld(qsizetype column, int line, QByteArrayView cell, const CCmnDate &held)
{
    CBioImportLeftOutDateCheck::SNumbers numbers;
    if (held.IsEmpty() || !CBioImportLeftOutDateCheck::Numbers(cell, numbers))
        return;
    const CCmnDateFields fields = held.Fields(CmnDateCalendarGregorian);
    const auto &[first, second, year] = numbers.m_Values;
    const auto &digits = numbers.m_Digits;
    // Day and month before the year, as both orders write them; the 5th of
    // May proves no order.
    if (fields.m_Day == 0 || fields.m_Month == 0 || digits[0] > 2 || digits[1] > 2 || first == second
        || year != (digits[2] > 2 ? fields.m_Year : fields.m_Year % 100))
        return;
    int order = -1;
    if (first == fields.m_Day && second == fields.m_Month)
        order = kDayFirst;
    else if (first == fields.m_Month && second == fields.m_Day)
        order = kMonthFirst;
    if (order < 0)
        return;
    SColumn &tally = m_Columns[size_t(column)];
    // Where neither number passes a month's, the other order reads a day too.
    const bool either = first <= kMonths && second <= kMonths;
    qsizetype &count = (either ? tally.m_Either : tally.m_Proven)[size_t(order)];
    if (count++ == 0) {
        (either ? tally.m_FirstEither : tally.m_FirstProven)[size_t(order)] = SExample{
            line, QString::fromUtf8(cell), QDate(fields.m_Year, fields.m_Month, fields.m_Day).toString(Qt::ISODate)};
    }
}

QString CBioImportDateOrderCheck::Finding(qsizetype column) const
{
    const SColumn &tally = m_Columns[size_t(column)];
    for (const int taken : {kDayFirst, kMonthFirst}) {
        const int other = 1 - taken;
        // The dates either order reads are held mostly in one order, which
        // more of the dates only one order reads refute than bear out. One
        // such date is enough: the import reads a column in one order, so a
        // date held against the column's own is a reading, not a slip.
        if (tally.m_Either[size_t(taken)] <= tally.m_Either[size_t(other)]
            || tally.m_Proven[size_t(other)] <= tally.m_Proven[size_t(taken)])
            continue;
        const SExample &either = tally.m_FirstEither[size_t(taken)];
        const SExample &proven = tally.m_FirstProven[size_t(other)];
        return QStringLiteral("holds %1 of its dates that either order of day and month reads in the order of %2 "
                              "(such as \"%3\" on line %4, held as %5), but %6 of its dates only the order of %7 "
                              "reads (such as \"%8\" on line %9) against %10 that only the order of %2 reads: they "
                              "may be read in another order")
            .arg(CmnInt64WithThousands(tally.m_Either[size_t(taken)]), QLatin1String(kOrderNames[taken]), either.m_Cell,
                 QString::number(either.m_Line), either.m_Held, CmnInt64WithThousands(tally.m_Proven[size_t(other)]),
                 QLatin1String(kOrderNames[other]), proven.m_Cell, QString::number(proven.m_Line))
            .arg(CmnInt64WithThousands(tally.m_Proven[size_t(taken)]));
    }
    return QString();
}
