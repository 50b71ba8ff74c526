#pragma once

#include "bioimportevidence.h"

#include <QtGlobal>

// What the values of one column show, over the whole file or the sample rows:
// the kinds of its values, how many differ, and the shapes of IDs and dates
// among them. The deduction reads a column's meaning from these where no
// heading gives it.
struct CBioImportColumnFacts
{
    int m_Kinds = 0;
    qsizetype m_Values = 0;
    qsizetype m_Distinct = 0;
    bool m_Capped = false;
    qsizetype m_SexWords = 0;
    qsizetype m_LeadingZeros = 0;
    qsizetype m_WithDigits = 0;
    qsizetype m_Missing = 0;    // words for a missing value ("NA"), which hold no value of the column
    qsizetype m_Dates = 0;      // dates
    qsizetype m_Compact = 0;    // whole numbers that are dates of eight digits (20190305)
    qsizetype m_MonthNames = 0; // the most values one form of month names reads ("Mar 5 2019"), years among them
    qsizetype m_Years = 0;      // whole numbers of four digits, which are years alone where the column holds dates
    qsizetype m_WordedYears = 0; // texts that are no date but a year among words ("spring 2011")
    qsizetype m_UndatedWord = 0; // texts that are no date where all are one word, a file's own for a missing date
    bool m_UndatedLetters = false; // the first text that is no date is of letters alone, one word

    // The facts of the evidence's column c; none where it has no such column.
    static CBioImportColumnFacts Of(const CBioImportEvidence &evidence, qsizetype c);

    bool Has(int kinds) const { return (m_Kinds & kinds) != 0; }
    // Plain values, all different, none empty: what a column of IDs holds.
    bool LooksLikeIds() const { return !Has(CBioImportEvidence::KindEmpty) && LooksLikeIdsWithGaps(); }
    // The same where some rows leave the cell empty: a key the parents point at
    // may miss an animal's ID.
    bool LooksLikeIdsWithGaps() const;
    // Whole numbers hold dates only where every one is a date of eight digits.
    bool AllCompact() const { return m_Compact > 0 && m_Compact == m_Values - m_Missing; }
    // Texts hold dates only where one form of month names reads every value.
    bool AllMonthNames() const { return m_MonthNames > 0 && m_MonthNames == m_Values - m_Missing; }
    bool OnlyDates() const;
    // Dates in four cells of five at least, beside a few texts that are none
    // (a season, a word no list knows for a missing date): a column of dates
    // that its reading names the others of. Years alone and years among words
    // ("spring 2011") count with the dates, where the dates are at least as
    // many as those and at least three. One word that recurs among them and
    // is no date is the file's own for a missing date, whatever its language;
    // where nothing else stands among them, two dates suffice, however often
    // the word stands; one word of letters alone is so where it stands once
    // too. Where every value holds a year, a whole date one of them at
    // least (two beside such a word), the column is of dates however few it
    // writes.
    bool MostlyDates() const;
    // Every value holds a digit, as numbers and tags do (words and colours do not).
    bool AllHoldDigits() const { return m_WithDigits == m_Values; }
};
