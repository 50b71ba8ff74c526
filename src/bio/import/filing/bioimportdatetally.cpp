/*
 * Gathers, for each date column, what the date reading flagged in each cell, and turns the counts
 * into report notices once every row has been read. Add is called for each cell that was read. It
 * files the cell's line under each of its flags and names the cell with the date as the column's
 * format would write it back. A worded year or a date in the other order gets its own notice at
 * once. Report is called after the last row: it writes the summary notices of each column, then
 * one notice for two-digit years across all columns. The day is taken once at construction, so
 * every two-digit year is settled against the same date.
 */
#include "bioimportdatetally.h"

#include "bioimportcols.h"
#include "bioimportreport.h"
#include "cmncalendars.h"
#include "cmndateformats.h"
#include "cmndateprovider.h"
#include "cmnlocaledates.h"
#include "cmnnumbertext.h"

namespace {

// The date a two-digit year names by the rule the report states: the latest year
// ending in its digits that keeps the date out of the future. Worked out apart
// from the date reading, so that the check holds the reading to its own notice.
CCmnDate DateTallyOutOfTheFuture(const CCmnDate &read, const QDate &today)
{
    const CCmnDateFields fields = read.Fields(CmnDateCalendarGregorian);
    // Adding 100 before the second remainder keeps the digits in 0 to 99 even for a negative year.
    const int digits = (fields.m_Year % 100 + 100) % 100;
    // This gives the latest year up to today's that ends in those digits. With today in 2024, the
    // digits 25 give 2024 - (24 - 25 + 100) % 100 = 1925, and the digits 03 give 2003.
    int year = today.year() - (today.year() % 100 - digits + 100) % 100;
    // A date in the current century that still lies ahead drops back a century. The digits 24 with
    // month 12, compared on a day in May 2024, give 1924. With no day known, the first of the
    // month is compared; with no month known, the year always stands.
    if (fields.m_MonthKnown && QDate(year, fields.m_Month, fields.m_DayKnown ? fields.m_Day : 1) > today)
        year -= 100;
    CCmnDate date;
    (void)date.SetGregorianYmd(fields.m_DayKnown ? fields.m_Day : 0, fields.m_MonthKnown ? fields.m_Month : 0, year);
    return date;
}

QString DateTallyOrderWords(bool dayFirst)
{
    return dayFirst ? QStringLiteral("day first") : QStringLiteral("month first");
}

} // namespace

// The tally holds one entry for each column of the column list, so every column index given to Add
// must lie within that list.
CBioImportDateTally::CBioImportDateTally(const CBioImportCols &cols, CBioImportReport &report)
    : m_Cols(cols), m_Report(report), m_Today(CmnGetDateProvider().Today()), m_DateColumns(size_t(cols.m_Cols.size()))
{
    // A locale format is written by its own writer; any other format is written by
    // CCmnDate::Format.
    if (CCmnLocaleDates::IsLocaleFormat(cols.m_DateFormat))
        m_LocaleWriter.emplace(cols.m_DateFormat);
}

// A date as the column's format writes it back.
QString CBioImportDateTally::Written(const CCmnDate &date) const
{
    return m_LocaleWriter ? m_LocaleWriter->Write(date) : date.Format(m_Cols.m_DateFormat, CmnDateCalendarGregorian);
}

void CBioImportDateTally::Add(const CBioImportDateReading::SRead &read, qsizetype column, QStringView cell, int line)
{
    // The flags below are independent: one cell may be filed under several of them.
    SDateColumn &tally = m_DateColumns[size_t(column)];
    if (read.m_OtherSeparator)
        tally.m_OtherSeparator.Add(cell, line);
    if (read.m_ShortYear)
        tally.m_ShortYears.Add(cell, line);
    if (read.m_Timed)
        tally.m_Timed.Add(cell, line);
    if (read.m_TimeOfDay)
        tally.m_TimesOfDay.Add(cell, line);
    if (read.m_OtherForm)
        tally.m_OtherForms.Add(cell, line);
    if (read.m_Disputed)
        tally.m_Disputed.Add(cell, line);
    // A worded year is named and reported on its own line and then leaves. It counts toward no
    // tally, order or two-digit summary.
    if (read.m_WordedYear) {
        // Each line of its own: a season or an "about" is what the breeder knew of that animal.
        m_Report.NamedCells().Expect(line, column, Written(read.m_Date));
        m_Report.Notice(CBioImportReport::NoticeDate, line,
                        QStringLiteral("Line %1, \"%2\" in the \"%3\" column is no date but a year among words: the "
                                       "date holds the year %4 alone, without the words")
                            .arg(QString::number(line), cell.toString(), ColumnLabel(column),
                                 QString::number(read.m_Date.Fields(CmnDateCalendarGregorian).m_Year)));
        return;
    }
    // Only cells whose written form will differ from the file's are named, each with the date the
    // export would write.
    if (read.m_TwoDigitYear || read.m_OtherOrder || read.m_OtherSeparator || read.m_ShortYear || read.m_Timed
        || read.m_OtherForm)
        m_Report.NamedCells().Expect(
            line, column, Written(read.m_TwoDigitYear ? DateTallyOutOfTheFuture(read.m_Date, m_Today) : read.m_Date));
    if (read.m_TwoDigitYear) {
        // The first two-digit cell is kept as the summary's example, and all its lines are
        // gathered across every column.
        if (m_TwoDigitYears++ == 0)
            m_FirstTwoDigitYear = cell.toString();
        m_TwoDigitYearLines.Add(line);
    }
    // The chain counts each cell under at most one of other order, ambiguous or proving. The
    // other-order notice gives the file's order first and the column's second, so the order words
    // are swapped.
    if (read.m_OtherOrder) {
        ++tally.m_OtherOrder;
        const bool dayFirst = CBioImportDateReading::IsDayFirst(m_Cols.m_DateFormat);
        m_Report.Notice(CBioImportReport::NoticeDate, line,
                        QStringLiteral("Line %1, \"%2\" in the \"%3\" column can only be read %4, while the "
                                       "column's dates are read %5: it was read as %6")
                            .arg(QString::number(line), cell.toString(), ColumnLabel(column),
                                 DateTallyOrderWords(!dayFirst), DateTallyOrderWords(dayFirst),
                                 // Month in words: the message is about which number is the month.
                                 read.m_Date.Format(QStringLiteral("dd mmmm yyyy"), CmnDateCalendarGregorian)));
    } else if (read.m_Ambiguous) {
        // The first ambiguous cell and its line are kept for the column's summary.
        if (tally.m_Ambiguous++ == 0) {
            tally.m_FirstAmbiguous = cell.toString();
            tally.m_FirstAmbiguousLine = line;
        }
        tally.m_AmbiguousLines.Add(line);
    } else if (read.m_Proving) {
        ++tally.m_Proving;
    }
}

void CBioImportDateTally::SDatesWrittenOtherwise::Add(QStringView cell, int line)
{
    // Every entry keeps its count, its first cell and line for the message, and every line.
    if (m_Count++ == 0) {
        m_First = cell.toString();
        m_FirstLine = line;
    }
    m_Lines.Add(line);
}

// Dates that read but would not be written back as the file writes them: the
// export writes the format's separator and a year of four digits.
void CBioImportDateTally::ReportDatesWrittenOtherwise(qsizetype column)
{
    const SDateColumn &tally = m_DateColumns[size_t(column)];
    const QString label = ColumnLabel(column);
    // The format's separator is taken as "/" whenever it holds one and as "-" otherwise, and the
    // message names the other of the two as the file's.
    const QChar separator = m_Cols.m_DateFormat.contains(u'/') ? u'/' : u'-';
    if (const SDatesWrittenOtherwise &other = tally.m_OtherSeparator; other.m_Count > 0)
        m_Report.Notice(
            CBioImportReport::NoticeReading,
            other.m_Lines.WithLines(
                QStringLiteral("The \"%1\" column writes %2 with \"%3\" between its numbers where its "
                               "format (%4) has \"%5\" (the first \"%6\" on line %7): read in the "
                               "format's order")
                    .arg(label,
                         other.m_Count == 1 ? QStringLiteral("1 date")
                                            : QStringLiteral("%1 dates").arg(CmnInt64WithThousands(other.m_Count)),
                         QString(separator == u'/' ? u'-' : u'/'), CmnDateFormatInWords(m_Cols.m_DateFormat),
                         QString(separator), other.m_First, QString::number(other.m_FirstLine))));
    if (const SDatesWrittenOtherwise &shortYears = tally.m_ShortYears; shortYears.m_Count > 0)
        m_Report.Notice(CBioImportReport::NoticeReading,
                        shortYears.m_Lines.WithLines(
                            QStringLiteral("The \"%1\" column writes %2 with a year of fewer than four digits, as R "
                                           "writes the years before 1000 (the first \"%3\" on line %4): read as "
                                           "that year, which the program writes with four digits")
                                .arg(label,
                                     shortYears.m_Count == 1
                                         ? QStringLiteral("1 date")
                                         : QStringLiteral("%1 dates").arg(CmnInt64WithThousands(shortYears.m_Count)),
                                     shortYears.m_First, QString::number(shortYears.m_FirstLine))));
    // The notices come in this order: separators, short years, times, then locale forms.
    ReportTimesLeftOut(column);
    ReportLocaleForms(column);
}

// A locale's dates written as another locale writes them read all the same,
// and are written back in the format's form; a cut two locales read as two
// dates was read as the first of them writes it, which the file did not prove.
void CBioImportDateTally::ReportLocaleForms(qsizetype column)
{
    const SDateColumn &tally = m_DateColumns[size_t(column)];
    const auto dates = [](qsizetype count) {
        return count == 1 ? QStringLiteral("1 date") : QStringLiteral("%1 dates").arg(CmnInt64WithThousands(count));
    };
    if (const SDatesWrittenOtherwise &other = tally.m_OtherForms; other.m_Count > 0)
        m_Report.Notice(CBioImportReport::NoticeReading,
                        other.m_Lines.WithLines(
                            QStringLiteral("The \"%1\" column writes %2 otherwise than its format (%3), as another "
                                           "locale writes dates (the first \"%4\" on line %5): read as that locale "
                                           "reads them, and kept in the column's format")
                                .arg(ColumnLabel(column), dates(other.m_Count),
                                     CmnDateFormatInWords(m_Cols.m_DateFormat), other.m_First,
                                     QString::number(other.m_FirstLine))));
    // A disputed cell is one that two locales read as two dates; it is reported apart from the
    // cells that were merely written as another locale writes.
    if (const SDatesWrittenOtherwise &disputed = tally.m_Disputed; disputed.m_Count > 0)
        m_Report.Notice(CBioImportReport::NoticeReading,
                        disputed.m_Lines.WithLines(
                            QStringLiteral("The \"%1\" column writes %2 whose words two locales read as two "
                                           "different dates, and the column does not tell which (the first "
                                           "\"%3\" on line %4): each was read as its format (%5) reads it, or "
                                           "as the first locale that writes it where that format does not; "
                                           "check them")
                                .arg(ColumnLabel(column), dates(disputed.m_Count), disputed.m_First,
                                     QString::number(disputed.m_FirstLine),
                                     CmnDateFormatInWords(m_Cols.m_DateFormat))));
}

// The register keeps a date without a time: where every time is midnight, as
// databases write a date, nothing is lost, and the lines are named all the same;
// a time of day is lost, and its lines are named.
void CBioImportDateTally::ReportTimesLeftOut(qsizetype column)
{
    const SDateColumn &tally = m_DateColumns[size_t(column)];
    const SDatesWrittenOtherwise &timed = tally.m_Timed;
    // A column with no timed date gets no notice.
    if (timed.m_Count == 0)
        return;
    const SDatesWrittenOtherwise &times = tally.m_TimesOfDay;
    const QString dates = timed.m_Count == 1 ? QStringLiteral("1 date")
                                             : QStringLiteral("%1 dates").arg(CmnInt64WithThousands(timed.m_Count));
    // When no timed date has a time of day, every time was midnight: the notice names all the
    // timed lines and returns.
    if (times.m_Count == 0) {
        m_Report.Notice(CBioImportReport::NoticeReading,
                        timed.m_Lines.WithLines(
                            QStringLiteral("The \"%1\" column writes %2 with a time, midnight each (the first \"%3\" "
                                           "on line %4): read as dates, the times left out")
                                .arg(ColumnLabel(column), dates, timed.m_First, QString::number(timed.m_FirstLine))));
        return;
    }
    // Here only the lines that lose a time of day are named, while the count of all timed dates is
    // still given.
    m_Report.Notice(
        CBioImportReport::NoticeReading,
        times.m_Lines.WithLines(
            QStringLiteral("The \"%1\" column writes %2 with a time, %3 other than midnight (the first "
                           "\"%4\" on line %5): read as dates, the times left out, as the register keeps "
                           "the date alone")
                .arg(ColumnLabel(column), dates,
                     times.m_Count == 1 ? QStringLiteral("1 of them")
                                        : QStringLiteral("%1 of them").arg(CmnInt64WithThousands(times.m_Count)),
                     times.m_First, QString::number(times.m_FirstLine))));
}

void CBioImportDateTally::Report()
{
    // The ambiguity summary applies only to a format whose order is day first or month first; for
    // any other format it is skipped.
    const bool dayFirst = CBioImportDateReading::IsDayFirst(m_Cols.m_DateFormat);
    const bool ordered = dayFirst || CBioImportDateReading::IsMonthFirst(m_Cols.m_DateFormat);
    for (size_t column = 0; column < m_DateColumns.size(); ++column) {
        ReportDatesWrittenOtherwise(qsizetype(column));
        const SDateColumn &tally = m_DateColumns[column];
        // Each column's written-otherwise notices are given even when it has no ambiguous date.
        if (!ordered || tally.m_Ambiguous == 0)
            continue;
        const QString label = ColumnLabel(qsizetype(column));
        // When no cell proved the column's order and none showed the other order, the notice says
        // only which order was assumed. Otherwise it gives how many cells could only be read that
        // way beside the ambiguous count.
        if (tally.m_Proving == 0 && tally.m_OtherOrder == 0)
            m_Report.Notice(CBioImportReport::NoticeReading,
                            tally.m_AmbiguousLines.WithLines(
                                QStringLiteral("The dates of the \"%1\" column can be read day first or month first "
                                               "(%2, the first \"%3\" on line %4): they were read %5 (%6)")
                                    .arg(label,
                                         tally.m_Ambiguous == 1 ? QStringLiteral("1 date")
                                                                : QStringLiteral("%1 dates").arg(tally.m_Ambiguous),
                                         tally.m_FirstAmbiguous, QString::number(tally.m_FirstAmbiguousLine),
                                         DateTallyOrderWords(dayFirst), CmnDateFormatInWords(m_Cols.m_DateFormat))));
        else
            m_Report.Notice(
                CBioImportReport::NoticeReading,
                tally.m_AmbiguousLines.WithLines(
                    QStringLiteral("The dates of the \"%1\" column were read %2 (%3): %4 of them can "
                                   "only be read so, %5 could be read either way")
                        .arg(label, DateTallyOrderWords(dayFirst), CmnDateFormatInWords(m_Cols.m_DateFormat),
                             QString::number(tally.m_Proving), QString::number(tally.m_Ambiguous))));
    }
    // A single notice covers the two-digit years of all columns, with the first such cell as its
    // example.
    if (m_TwoDigitYears > 0)
        m_Report.Notice(CBioImportReport::NoticeReading,
                        m_TwoDigitYearLines.WithLines(
                            QStringLiteral("%1 dates have a year of two digits (such as \"%2\"): each was read in "
                                           "the latest such year that keeps the date out of the future")
                                .arg(QString::number(m_TwoDigitYears), m_FirstTwoDigitYear)));
}

QString CBioImportDateTally::ColumnLabel(qsizetype column) const
{
    return BioImportColumnLabel(m_Cols, column);
}
