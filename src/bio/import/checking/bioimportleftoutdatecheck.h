#pragma once

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#include <array>
#include <vector>

class CCmnDate;

// Dates of a column that the report names as no date and left out, weighed
// against the order of day, month and year that the dates the register holds
// of the same column prove. A cell that the column's own order reads as a day
// of the calendar is a date the reading refused, however it names it: a
// reading that misjudges a month's length or a year's leap day names its
// refusals one by one, and each looks said. Cells that are no day in that
// order (a day and month written the other way round, a 31st of a short month)
// stay the reading's own to name.
class CBioImportLeftOutDateCheck
{
public:
    explicit CBioImportLeftOutDateCheck(qsizetype columns);

    // A cell of a date column, three runs of digits, and the date the register holds for it.
    void TallyHeld(qsizetype column, QByteArrayView cell, const CCmnDate &held);
    // A cell of a date column, three runs of digits, that the report names as
    // left out, the register holding no date for it.
    void TallyLeftOut(qsizetype column, int line, QByteArrayView cell);
    // What the column's cells show, as the rest of a sentence that begins with
    // the column ("writes ..."); empty where nothing is amiss.
    QString Finding(qsizetype column) const;

    // A cell's three numbers in their order, and how many digits each has:
    // a year of two digits is any century's.
    struct SNumbers
    {
        std::array<int, 3> m_Values{};
        std::array<int, 3> m_Digits{};
    };
    // The cell's first three runs of digits; false where it holds fewer.
    static bool Numbers(QByteArrayView cell, SNumbers &numbers);

private:
    struct SLeftOut
    {
        int m_Line = 0;
        QString m_Cell;
        SNumbers m_Numbers;
    };
    struct SColumn
    {
        // Held dates by the one order of day, month and year their cell writes them in.
        std::array<qsizetype, 6> m_Orders{};
        std::vector<SLeftOut> m_LeftOut;
    };
    // Whether the numbers, in the order, name a day of the calendar.
    static bool IsDay(const SNumbers &numbers, int order);

    std::vector<SColumn> m_Columns;
};
