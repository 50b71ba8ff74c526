#pragma once

#include "bioimportdatereading.h"
#include "bioimportlinelist.h"
#include "cmnlocaledatewriter.h"

#include <QDate>
#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

class CBioImportCols;
class CBioImportReport;

// The dates the rows' cells read as, column by column: those written otherwise
// than the column's format (another separator, a short or two-digit year, a
// time after them, the other order, another locale's form) are named, and,
// once every row is read,
// whether the dates proved the format's order of day and month or could be
// read either way.
class CBioImportDateTally
{
public:
    CBioImportDateTally(const CBioImportCols &cols, CBioImportReport &report);

    // A cell of the column on the line, and the date it read as.
    void Add(const CBioImportDateReading::SRead &read, qsizetype column, QStringView cell, int line);
    // What each column's dates showed, once every row is read.
    void Report();

private:
    QString ColumnLabel(qsizetype column) const;
    void ReportDatesWrittenOtherwise(qsizetype column);
    void ReportTimesLeftOut(qsizetype column);
    void ReportLocaleForms(qsizetype column);
    QString Written(const CCmnDate &date) const;

    // Dates a column writes otherwise than its format, though they read: how
    // many, the first of them with its line, and their lines.
    struct SDatesWrittenOtherwise
    {
        qsizetype m_Count = 0;
        QString m_First;
        int m_FirstLine = 0;
        CBioImportLineList m_Lines;

        void Add(QStringView cell, int line);
    };
    struct SDateColumn
    {
        qsizetype m_OtherOrder = 0;
        qsizetype m_Ambiguous = 0;
        qsizetype m_Proving = 0; // read in the format's order, the only one they allow
        QString m_FirstAmbiguous;
        int m_FirstAmbiguousLine = 0;
        CBioImportLineList m_AmbiguousLines;
        SDatesWrittenOtherwise m_OtherSeparator;
        SDatesWrittenOtherwise m_ShortYears;
        // Dates with a time of day after them, and those whose time is not midnight.
        SDatesWrittenOtherwise m_Timed;
        SDatesWrittenOtherwise m_TimesOfDay;
        // Under a locale's format, dates written as another locale writes
        // them, and those another locale reads as another date.
        SDatesWrittenOtherwise m_OtherForms;
        SDatesWrittenOtherwise m_Disputed;
    };

    const CBioImportCols &m_Cols;
    CBioImportReport &m_Report;
    // Today, for the dates the report says two-digit years name.
    const QDate m_Today;
    std::vector<SDateColumn> m_DateColumns;
    // The writer of a locale's format, which the program's formatter cannot write.
    std::optional<CCmnLocaleDateWriter> m_LocaleWriter;
    qsizetype m_TwoDigitYears = 0;
    QString m_FirstTwoDigitYear;
    CBioImportLineList m_TwoDigitYearLines;
};
