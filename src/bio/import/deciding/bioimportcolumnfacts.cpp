#include "bioimportcolumnfacts.h"

#include "bioimportdatereading.h"

#include <algorithm>

CBioImportColumnFacts CBioImportColumnFacts::Of(const CBioImportEvidence &evidence, qsizetype c)
{
    CBioImportColumnFacts facts;
    if (const CBioImportEvidence::SColumn *column = evidence.Column(c)) {
        facts.m_Kinds = column->m_Kinds;
        facts.m_Values = column->m_Values;
        facts.m_Distinct = column->m_Distinct.size();
        facts.m_Capped = column->m_Capped;
        facts.m_SexWords = column->m_SexWords;
        facts.m_LeadingZeros = column->m_LeadingZeros;
        facts.m_WithDigits = column->m_WithDigits;
        facts.m_Missing = column->m_MissingWords;
        facts.m_Dates = column->m_Dates;
        facts.m_Compact = column->m_DateShapes[CBioImportDateReading::ShapeCompact];
        facts.m_MonthNames = CBioImportDateReading::MostReadInMonthNames(column->m_DateShapes);
        facts.m_Years = column->m_DateShapes[CBioImportDateReading::ShapeYear];
        facts.m_WordedYears = column->m_DateShapes.m_WordedYears;
        // A word that stands once may be the file's word for a missing date
        // too, where it is one word of letters alone: a note is words, or
        // names a year or a number.
        const QList<uint> codes = column->m_FirstUndated.toUcs4();
        facts.m_UndatedLetters = column->m_Undated > 0 && std::all_of(codes.cbegin(), codes.cend(), [](uint code) {
                                     return QChar::isLetter(char32_t(code)) || QChar::isMark(char32_t(code));
                                 });
        facts.m_UndatedWord = column->m_UndatedAlike && (column->m_Undated > 1 || facts.m_UndatedLetters)
                                  ? column->m_Undated
                                  : 0;
    }
    return facts;
}

bool CBioImportColumnFacts::LooksLikeIdsWithGaps() const
{
    using CEvidence = CBioImportEvidence;
    // A name a list reads as a sex ("Rüde", "Bull") leaves a column of
    // different values the animals' own: a sex column's words fill most of it.
    const bool sexWords = m_SexWords * 2 > m_Values;
    return m_Values > 0 && Has(CEvidence::KindInteger | CEvidence::KindText)
           && !Has(CEvidence::KindDate | CEvidence::KindDecimal) && !sexWords && (m_Capped || m_Distinct == m_Values)
           && !AllCompact() && !AllMonthNames();
}

bool CBioImportColumnFacts::OnlyDates() const
{
    using CEvidence = CBioImportEvidence;
    constexpr int kDateKinds = CEvidence::KindEmpty | CEvidence::KindDate | CEvidence::KindInteger
                               | CEvidence::KindMissing;
    return AllMonthNames() || ((Has(CEvidence::KindDate) || AllCompact()) && !Has(~kDateKinds));
}

bool CBioImportColumnFacts::MostlyDates() const
{
    using CEvidence = CBioImportEvidence;
    // A few dates among notes or numbers prove nothing.
    constexpr qsizetype kFewestDates = 3;
    const qsizetype values = m_Values - m_Missing - m_UndatedWord;
    const qsizetype years = m_Years + m_WordedYears;
    if (Has(CEvidence::KindDecimal | CEvidence::KindSexWord))
        return false;
    // Where every value is a date, a year or the file's one word for a
    // missing date, nothing in the column is no date: a small file may miss
    // as many births as it knows, and two dates tell the column then.
    constexpr qsizetype kFewestDatesAlone = 2;
    if (m_UndatedWord > 0 && m_Dates >= kFewestDatesAlone && m_Dates >= years && m_Dates + years == values)
        return true;
    // Where every value holds a year, a whole date at least one of them, the
    // seasons and guesses beside it ("ca. 2007") are that date's kind: notes
    // that name a year ("sold 2021") stand among notes that name none. One
    // note of several words that recurs is no word for a missing date beside
    // so few, and beside such a word one date alone tells nothing.
    const qsizetype fewest = m_UndatedWord == 0 ? 1 : m_UndatedLetters ? kFewestDatesAlone : values + 1;
    if (m_Dates >= fewest && values >= kFewestDatesAlone && m_Dates + years == values)
        return true;
    return m_Dates >= kFewestDates && m_Dates >= years + m_UndatedWord && (m_Dates + years) * 5 >= values * 4;
}
