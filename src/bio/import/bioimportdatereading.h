#pragma once

#include "cmndate.h"

#include <QString>
#include <QStringView>

#include <array>

// How the dates of a delimited text file are read. The order of day and month is
// the one the file's values prove: only a value such as 25/03/2019 can be read one
// way alone, 05/03/2019 either way. A year of two digits is read as the latest such
// year that is not in the future (today from the date provider). Each value read
// says what was decided for it, so that the import can name it.
class CBioImportDateReading
{
public:
    // How a trimmed value is written, if it is a date; the separators are "/",
    // "-" or "." and a year has four digits, or two where the shape allows it.
    enum EShape : int {
        ShapeIso,           // 2019-03-05
        ShapeDotted,        // 05.03.2019, 5.3.19: day first, as those who write dots do
        ShapeDayFirst,      // 25/03/2019: the day cannot be a month
        ShapeMonthFirst,    // 03/25/2019
        ShapeEitherOrder,   // 05/03/2019: the 5th of March or the 3rd of May
        ShapeSameEitherWay, // 05/05/2019, 03/2019, 2019: the same date in either order
        ShapeCount
    };
    struct SShape
    {
        int m_Shape = -1; // an EShape, or -1 for no date
        bool m_TwoDigitYear = false;
    };
    static SShape ShapeOf(QStringView value);

    using TShapeCounts = std::array<qsizetype, ShapeCount>;
    // The input format of the dates counted by shape over a whole file: ISO or
    // dotted where most dates are written so; for slashes, day first or month
    // first by the majority of the values that can be read only one way; the
    // given format where nothing decides.
    static QString DeduceFormat(const TShapeCounts &shapes, const QString &given);
    // Whether an input format reads day before month ("[[dd/]mm/]yyyy") or month
    // before day ("[mm/[dd/]]yyyy"); false for formats without both.
    static bool IsDayFirst(const QString &format);
    static bool IsMonthFirst(const QString &format);

    explicit CBioImportDateReading(const QString &format);

    struct SRead
    {
        CCmnDate m_Date;             // empty when the value is no date this reading can read
        bool m_OtherOrder = false;   // read in the order the format does not give: the only one it allows
        bool m_Ambiguous = false;    // readable in both orders: read in the format's
        bool m_TwoDigitYear = false; // read as the latest such year not in the future
    };
    // The value trimmed. Gregorian dates.
    SRead Read(const QString &value) const;
};
