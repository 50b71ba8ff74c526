#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

class CBioImportEvidence;

// A parent's column that names no animal of the file: each of its values a
// parent without a line of its own, as where a breeder lists the animals of
// her own sires and the dams came from outside. No link proves it, and its
// heading is in no list; only how its values are written and recur can tell it
// from a column of notes, colours or owners, and only beside the other
// parent's column. A parent is written as the file writes its animals (the
// key's values or the other parent's: "0117" beside "1153"); a parent has
// offspring in several rows; no animal is a sire and a dam; a column of as
// few words as a sex column's that fills every row is the sexes' kind where
// the other parent's animals all hold one of its words. Where the file writes
// its animals by numbers, a parent from another herd may be written with
// its registry's letters beside a number ("Import 52", "VDH/5858" beside
// "931"): unlike the file's animals, but unlike a column of colours, notes,
// owners or boxes too, whose values are words alone or bare numbers. The
// reverse, bare numbers beside animals written with letters, is how another
// herd's registry may write a parent, but a box's or a pen's numbers too:
// such a column is told apart, not taken.
class CBioImportUnlinkedParent
{
public:
    struct SCandidate
    {
        qsizetype m_Column = -1;
        // Cells holding a value, and the distinct values among them.
        qsizetype m_Cells = 0;
        qsizetype m_Values = 0;
        // The rows looked at, a line written again whole counted once.
        qsizetype m_Rows = 0;
        // No more values than half the rows: some recur, as a parent of
        // several offspring does, or few rows hold any, as where most
        // parents are unknown. A registry's numbers fill more, each once.
        bool m_Recurs = false;
        // Half its values or more are written as the animals' keys or the other parent's values are.
        bool m_Shaped = false;
        // Half its values or more hold letters and digits both, where the
        // animals' keys are written with digits.
        bool m_Tagged = false;
        // Half its values or more are digits alone.
        bool m_Digits = false;
        // So, where most of the animals' keys hold letters: another herd's
        // numbers, or a box's.
        bool m_Bare = false;
        // It fills every row with as few words as a sex column's, which the
        // other parent's animals do not tell from one.
        bool m_SexesKind = false;
    };

    // rows: the rows looked at, in the evidence's columns.
    CBioImportUnlinkedParent(const CBioImportEvidence &evidence, const QList<QStringList> &rows);

    // The columns among the open ones that may be the other parent's:
    // naming no animal by the animals' columns (the key, the names; -1 for
    // none), sharing no value with the parent's column taken, no dates nor
    // decimals; whether they recur and are of the sexes' kind is told.
    QList<SCandidate> Candidates(const QList<qsizetype> &open, const QList<qsizetype> &animals, qsizetype other) const;

    // How a value is written: each run of letters as "a", or "A" where it
    // begins with a capital, the first after the name of its script (one
    // for both kana); each digit as "9"; other marks as they are. Leading
    // zeros pad a number to a width: unless written, they are left out.
    // "Import 99" and "Vdh 12" are written alike, "0117" and "1153" too, and
    // "0117" and "153" but for the zero; "12" and "153" not.
    static QString Shape(QStringView value, bool written);
    // Whether the value holds a letter and a digit, in any script.
    static bool HoldsLettersAndDigits(QStringView value);
    // Whether the value is digits alone, in any script.
    static bool DigitsAlone(QStringView value);

private:
    // Whether a column that fills every row with count words is as a sex
    // column is: few words, and the animals the other parent's column names
    // all holding one of them.
    bool SexesKind(qsizetype column, qsizetype count, const QList<qsizetype> &animals, qsizetype other) const;
    // The cells of the column that hold a value: not empty, nor a word for
    // no parent or a missing value that the evidence read.
    QStringList Values(qsizetype column, qsizetype *gaps) const;

    const CBioImportEvidence &m_Evidence;
    const QList<QStringList> &m_Rows;
};
