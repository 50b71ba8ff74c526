/*
 * Gathers the cells that hold a word for a missing value ("NA"), column by column, and reports
 * them as one notice per column. Words the reading already accepts are counted with AddMissing. In
 * text columns, such words are held with their row until HoldsMissing decides the case. If the
 * column does hold missing values, the held cells stay counted; otherwise Release takes them back,
 * so that Report does not name them.
 */
#include "bioimportmissingvalues.h"

#include "bioimportreport.h"
#include "cmnnumbertext.h"

#include <QHash>

#include <algorithm>
#include <climits>

// A negative column count gives no columns. Every other call indexes by column without a bounds
// check.
CBioImportMissingValues::CBioImportMissingValues(qsizetype columns) : m_Columns(size_t(std::max<qsizetype>(columns, 0)))
{
}

void CBioImportMissingValues::AddMissing(qsizetype column, QStringView word, int line)
{
    SColumn &missing = m_Columns[size_t(column)];
    // The first word a column uses is what its notice quotes. Across all columns, that word in
    // upper case also becomes a word this writer is known to use.
    if (missing.m_Lines.IsEmpty()) {
        missing.m_FirstWord = word.toString();
        m_WritersWords.insert(missing.m_FirstWord.toUpper());
    }
    missing.m_Lines.Add(line);
}

void CBioImportMissingValues::Hold(qsizetype column, QStringView word, int line, size_t row)
{
    SColumn &missing = m_Columns[size_t(column)];
    if (missing.m_Lines.IsEmpty())
        missing.m_FirstWord = word.toString();
    missing.m_Lines.Add(line);
    missing.m_Held.push_back(SHeld{row, word.toString()});
}

// Distinct values are counted by hash and stop being counted at kDistinctCounted.
void CBioImportMissingValues::AddTextValue(qsizetype column, QStringView value)
{
    SColumn &text = m_Columns[size_t(column)];
    ++text.m_OtherValues;
    if (text.m_Distinct.size() < kDistinctCounted)
        text.m_Distinct.insert(qHash(value));
}

bool CBioImportMissingValues::HoldsMissing(qsizetype column) const
{
    const SColumn &text = m_Columns[size_t(column)];
    if (text.m_Held.empty())
        return false;
    // R writes "NA" in every column: where its numbers show it, its names hold
    // the same word for the same reason.
    const bool writersWord = std::all_of(text.m_Held.cbegin(), text.m_Held.cend(), [this](const SHeld &held) {
        return m_WritersWords.contains(held.m_Word.toUpper());
    });
    if (writersWord)
        return true;
    // Among a few codes repeated over the rows, "NA" may be one of them.
    const qsizetype distinct = text.m_Distinct.size();
    // Otherwise the held words count as missing only if the column has at least kFewestOtherValues
    // distinct values, and either that count has reached the cap or at least half of the other
    // values are distinct.
    return distinct >= kFewestOtherValues && (distinct >= kDistinctCounted || distinct * 2 >= text.m_OtherValues);
}

std::vector<CBioImportMissingValues::SHeld> CBioImportMissingValues::Release(qsizetype column)
{
    // Clearing the lines makes Report skip this column and lets a later Hold record a new first
    // word.
    SColumn &text = m_Columns[size_t(column)];
    text.m_Lines = CBioImportLineList();
    text.m_FirstWord.clear();
    return std::exchange(text.m_Held, {});
}

void CBioImportMissingValues::Report(CBioImportReport &report, const std::vector<QString> &labels) const
{
    for (size_t column = 0; column < m_Columns.size(); ++column) {
        const SColumn &missing = m_Columns[column];
        const qsizetype count = missing.m_Lines.Count();
        if (count == 0)
            continue;
        const QString cells =
            count == 1 ? QStringLiteral("1 cell (%1)").arg(missing.m_Lines.Text())
                       : QStringLiteral("%1 cells (%2)")
                             .arg(CmnIntWithThousands(qint32(std::min<qsizetype>(count, INT_MAX))),
                                  missing.m_Lines.Text());
        // labels must have an entry for each column that has a count, since at() throws otherwise.
        report.Notice(CBioImportReport::NoticeReading,
                      QStringLiteral("The \"%1\" column holds \"%2\" for a missing value in %3: read as empty")
                          .arg(labels.at(column), missing.m_FirstWord, cells));
    }
}
