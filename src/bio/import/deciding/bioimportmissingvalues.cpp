#include "bioimportmissingvalues.h"

#include "bioimportreport.h"
#include "cmnnumbertext.h"
#include "cmntext.h"

#include <QHash>

#include <algorithm>

CBioImportMissingValues::CBioImportMissingValues(qsizetype columns) : m_Columns(size_t(std::max<qsizetype>(columns, 0)))
{
}

void CBioImportMissingValues::AddMissing(qsizetype column, QStringView word, int line)
{
    SColumn &missing = m_Columns[size_t(column)];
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

void CBioImportMissingValues::AddTextValue(qsizetype column, QStringView value)
{
    SColumn &text = m_Columns[size_t(column)];
    ++text.m_OtherValues;
    // A column repeats its value over runs of rows: the value counted last
    // is not weighed and hashed again.
    if (!text.m_Distinct.isEmpty() && CmnSameShortText(value, text.m_LastCounted))
        return;
    text.m_OthersAllNumbers =
        text.m_OthersAllNumbers && (CmnIsIntegerText(value) || CmnIsDecimalNumberText(value));
    if (text.m_Distinct.size() < kDistinctCounted) {
        text.m_Distinct.insert(qHash(value));
        // Written into the room it has: values that take turns make no string each.
        text.m_LastCounted.resize(0);
        text.m_LastCounted.append(value);
    }
}

// Among a few codes repeated over the rows, "NA" may be one of them; among
// many values, most of them distinct, it is no code.
bool CBioImportMissingValues::SColumn::AmongManyValues() const
{
    const qsizetype distinct = m_Distinct.size();
    return !m_Held.empty() && distinct >= kFewestOtherValues
           && (distinct >= kDistinctCounted || distinct * 2 >= m_OtherValues);
}

bool CBioImportMissingValues::HoldsMissing(qsizetype column) const
{
    const SColumn &text = m_Columns[size_t(column)];
    if (text.m_Held.empty())
        return false;
    // Among numbers alone, a word is no number: it stands for a missing one.
    if (text.AmongManyValues() || (text.m_OtherValues > 0 && text.m_OthersAllNumbers))
        return true;
    // R writes "NA" in every column: where its numbers show it, a column of few
    // values holds the same word for the same reason. Another column of text
    // proves nothing here: a dog named "NA" among many names is no writer's mark
    // for the kennel codes of North America.
    const auto writers = [this](const QString &word) { return m_WritersWords.contains(word.toUpper()); };
    return std::all_of(text.m_Held.cbegin(), text.m_Held.cend(),
                       [&writers](const SHeld &held) { return writers(held.m_Word); });
}

std::vector<CBioImportMissingValues::SHeld> CBioImportMissingValues::Release(qsizetype column)
{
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
                       : QStringLiteral("%1 cells (%2)").arg(CmnInt64WithThousands(count), missing.m_Lines.Text());
        report.Notice(CBioImportReport::NoticeReading,
                      QStringLiteral("The \"%1\" column holds \"%2\" for a missing value in %3: read as empty")
                          .arg(labels.at(column), missing.m_FirstWord, cells));
    }
}
