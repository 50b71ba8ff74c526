#pragma once

#include "bioimportlinelist.h"

#include <QSet>
#include <QString>
#include <QStringView>

#include <vector>

class CBioImportReport;

// The cells of a file's columns that hold a word for a missing value ("NA",
// "#N/A"), named once per column. In a column of dates or numbers, or of sexes,
// such a word holds no value. In a column of text it may be a value like any
// other ("NA" among a few codes of regions), so it is held aside until the
// whole column is seen: it is missing where the file shows it is its writer's
// mark for a missing value, that is where it stands among numbers alone, or
// among many other values, most of them distinct, as names, notes and measures
// are, or where a column of dates or numbers holds the same word. Each column of
// text is judged on its own values.
class CBioImportMissingValues
{
public:
    // The distinct other values a column of text needs, half of its other values
    // at least, before a word for a missing value among them is read as one.
    static constexpr qsizetype kFewestOtherValues = 5;
    // Distinct values counted per column; past them a column holds many, and
    // counting stops, so that a column of names costs a look-up a value no longer.
    static constexpr qsizetype kDistinctCounted = 256;

    struct SHeld
    {
        size_t m_Row = 0;
        QString m_Word;
    };

    explicit CBioImportMissingValues(qsizetype columns);

    // A word for a missing value in a column of dates or numbers: read as empty.
    void AddMissing(qsizetype column, QStringView word, int line);
    // A word for a missing value in a column of text, held aside with its row.
    void Hold(qsizetype column, QStringView word, int line, size_t row);
    // Any other value of a column of text.
    void AddTextValue(qsizetype column, QStringView value);
    // Once every row is read, whether the words a column of text holds are
    // missing values; where not, Release gives them back as values.
    bool HoldsMissing(qsizetype column) const;
    std::vector<SHeld> Release(qsizetype column);
    bool HasHeld(qsizetype column) const { return !m_Columns[size_t(column)].m_Held.empty(); }

    // One line per column that held a word for a missing value, with its lines.
    void Report(CBioImportReport &report, const std::vector<QString> &labels) const;

private:
    struct SColumn
    {
        QString m_FirstWord;
        CBioImportLineList m_Lines;
        std::vector<SHeld> m_Held;
        qsizetype m_OtherValues = 0;
        QSet<size_t> m_Distinct;
        // The value counted last, kept while values are counted.
        QString m_LastCounted;
        bool m_OthersAllNumbers = true;

        bool AmongManyValues() const;
    };
    std::vector<SColumn> m_Columns;
    // The words, upper-cased, that columns of dates or numbers hold for a missing value.
    QSet<QString> m_WritersWords;
};
