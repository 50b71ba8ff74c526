#pragma once

#include "bioimportcolumnfacts.h"
#include "cmndate.h"

#include <QHash>
#include <QSet>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

class CBioImportCols;

class CBioImportEvidence;
class CCmnProgress;

// Elects the animal's key among the columns that may be it: the column whose
// values the parents' values name, where the whole file shows them, else the
// ID heading, the names where they tell the rows apart, a column of unique
// numbers or tags. A tie the file does not break is kept to be asked, never
// settled by the order of the columns; the note says which column is the key
// and why.
class CBioImportKeyElection
{
public:
    // Parent columns, each with its ID field; 0 where its role is left to its values.
    using TParentColumns = QList<std::pair<qsizetype, qint32>>;

    // The columns that may be the key, as the headings and values show them.
    struct SCandidates
    {
        QList<qsizetype> m_Ids;        // under ID headings, strongest claim first
        QList<qsizetype> m_Names;      // under name headings, strongest claim first
        QList<qsizetype> m_Unique;     // of unknown headings: plain values, all different, none empty
        QList<qsizetype> m_WithGaps;   // the same where some cells are empty
        QList<qsizetype> m_RowNumbers; // writers' row numbers with unique values
        // Of unknown headings: plain values in every row, some repeated (a list
        // that gives some animals twice): a key only where the parents point at it.
        QList<qsizetype> m_Repeating;
        QList<qsizetype> m_Open;       // undecided columns of unknown headings, which may be parents
        TParentColumns m_Parents;      // the parents' ID columns the headings claim
        bool m_ParentsNamed = false;   // some heading names a parent, by its IDs or names
    };

    // heading: a column's heading as notes name it.
    CBioImportKeyElection(const CBioImportEvidence &evidence, const QList<QStringList> &rows,
                          const QList<CBioImportColumnFacts> &facts, bool wholeFile,
                          std::function<QString(qsizetype)> heading);

    // Cuts the passes over the parents' values short once the progress is
    // cancelled: the election is then unfit to take.
    void StopWhenCancelled(const CCmnProgress *progress) { m_Cancel = progress; }
    // The key's column; -1 for none.
    qsizetype Elect(const SCandidates &candidates);
    // Where no heading is known, the first column of IDs was taken by its values alone;
    // tie: the columns the file tells it no better from; byChanceLinks: taken
    // as the column the parents' values name most, no more than chance would.
    void TakeByValues(const QList<qsizetype> &candidates, const QList<qsizetype> &tie = {}, bool byChanceLinks = false);

    // How the columns' values name the rows of a candidate key, as parents do.
    struct SParentLinks
    {
        qsizetype m_Hits = 0;  // cells of the columns that name another row, as a parent's do
        bool m_Proven = false; // more than chance makes: the links beat the key's density, or the sexes split
        // Rows looked at that repeat another's value of the key with other
        // parents: one animal on several lines has the same parents on each.
        qsizetype m_Conflicts = 0;
        // Of the hits, links to an animal born after the row naming it, which
        // a parent is not: a key the births contradict links by chance.
        qsizetype m_BornAfter = 0;

        // The hits the births do not contradict.
        qsizetype Uncontradicted() const { return m_Hits - m_BornAfter; }
    };
    // The links of the columns whose values name other rows of the key's, as
    // parents' do: not their own row, nor males and females alike. A key
    // numbered densely 1..N is named by any column of small numbers, so the
    // links are proven where they beat its density, or where chance would
    // hardly make the rows each column names nearly all of one value of a
    // column of few values (a sex, in words no list knows), by that column's
    // own shares of its values, and born before the rows naming them; the
    // hits then are those of the proving columns. Where nothing proves them,
    // every link counts, unproven; so do links that name animals born after
    // the rows naming them more often than before.
    SParentLinks ParentLinks(const QList<qsizetype> &columns, qsizetype key) const;
    // Whether each value the column repeats stands on a line that repeats a
    // line before it whole: one animal written again, the column telling the
    // animals apart all the same; no value holds a tab or a line end. Known
    // only where the rows are the whole file.
    bool RepeatsOnlyWholeLines(qsizetype column) const;
    // The links the columns make to rows of the key whose dates in a column both hold one.
    struct SBirthOrder
    {
        qsizetype m_Pairs = 0;
        qsizetype m_Before = 0; // the row named born before the row naming it
        qsizetype m_After = 0;  // born after it
        // Of the pairs whose dates are whole days, those where the row named
        // is born on the day of the row naming it or later, as no parent is,
        // and those where it is born first.
        qsizetype m_NotBefore = 0;
        qsizetype m_SurelyBefore = 0;
    };
    // A parent's column by the key, against the column of dates that orders
    // its links best: a parent is born before its offspring, while a row
    // named by chance (a pen's or a box's number) is born on or after the
    // row naming it about as often as before. Nothing where no column of
    // dates dates both ends of a link.
    SBirthOrder ParentBirthOrder(qsizetype column, qsizetype key) const;
    // The other columns that may be the key as well as the one elected, where the file does not tell.
    const QList<qsizetype> &Tie() const { return m_Tie; }
    // The tie was settled (the breeder's answer, or the registers the keys make): none is asked.
    void Settle() { m_Tie.clear(); }
    // The key elected by the parents' values no heading names, though their links are not proven.
    bool Unproven() const { return m_Unproven; }
    // Of the rows, those that repeat an earlier row's value of the key with
    // other parents: one animal on several lines has the same parents on each,
    // two animals under one key, or a count rows share by chance, have not.
    static qsizetype ConflictingDuplicates(const QList<QStringList> &rows, const TParentColumns &parents,
                                           qsizetype key);
    // The same for the key and parents the columns take: the IDs, or the names
    // where byNames; none where the columns take no such key or parent.
    static qsizetype ConflictingDuplicates(const QList<QStringList> &rows, const CBioImportCols &cols, bool byNames);
    // The one note that says which column is the key and why; parents as the deduction took them.
    QString Note(qsizetype key, const TParentColumns &parents) const;

private:
    // How the parents' values stand among a candidate key's values.
    struct SVotes
    {
        qsizetype m_Hits = 0;      // parent cells that are its values
        qsizetype m_Distinct = 0;  // its values that parents name
        qsizetype m_OtherSex = 0;  // of them, of the other sex than the parent's
        qsizetype m_Otherwise = 0; // of the hits, cells that name its values written otherwise
        qsizetype m_Firm = 0;      // of the hits, those of parent columns that may not be the key themselves
        bool m_Whole = false;      // it names every row: a key leaves no animal without one
        qsizetype m_Own = 0;       // of the hits, cells naming their own row

        bool NamedOnlyOtherwise() const { return m_Hits > 0 && m_Otherwise == m_Hits; }
        // Of two columns the parents name as many values of, one named as
        // written and one only written otherwise.
        bool WrittenAsAgainstOtherwise(const SVotes &other) const;

        // Of as many values named, the column the parents write as it stands
        // before one they name only written otherwise; else named by as many
        // parents that are no candidate key themselves, a key that names every
        // animal before one that leaves some without, then the one named by
        // more in all, then the one that makes fewer animals their own parent,
        // then the one that makes fewer sires female and dams male. An animal
        // of unknown sex tells neither way.
        bool Beats(const SVotes &other) const;
        // Named by as many parents, whatever they contradict.
        bool NamedAlike(const SVotes &other) const;
    };
    SVotes Votes(const TParentColumns &parents, qsizetype key) const;
    // The natural log of the chance that the rows the columns name by the key
    // hold, in some column of few values, as nearly one value each as they do;
    // 0 where they do not.
    double SexSplitByChance(const QList<qsizetype> &columns, qsizetype key) const;
    // The same for the rows they name born before the rows naming them, by a
    // column of dates: 0 where not nearly all are.
    double BornBeforeByChance(const QList<qsizetype> &columns, qsizetype key) const;
    // The links to rows born after the rows naming them, by the column of dates that finds most.
    qsizetype BornAfterLinks(const QList<qsizetype> &columns, qsizetype key) const;
    // Whether the births contradict the links more often than they agree with
    // them, by the column of dates that finds most parents born after.
    bool LinksBornAgainst(const QList<qsizetype> &columns, qsizetype key, qsizetype bornAfter) const;
    // Whether a column of dates puts every parent the key's links name before
    // its offspring and most of the rival's after, while none puts the
    // rival's parents wholly first, nor most of the key's after (chips that
    // read as dates order them by chance, the births otherwise).
    bool BirthsPutFirst(const QList<qsizetype> &columns, qsizetype key, qsizetype rival) const;
    // Each row's date as the column of dates reads it; null for a column of no dates.
    const QList<CCmnDate> *Births(qsizetype d) const;
    SBirthOrder BirthOrder(const QList<qsizetype> &columns, qsizetype key, qsizetype d) const;
    // The one word without a digit a column writes among values that all hold
    // digits, as its mark for a missing value; empty for none.
    QString MarkAmongDigits(qsizetype column) const;
    // Whether the column's links to the key are made only by such a mark of any column.
    bool LinksOnlyByMark(qsizetype column, qsizetype key, const CBioImportEvidence::SLinks &links) const;
    // The column's cells, words for no parent left out, that hold their own
    // row's value of the key. Known only where the rows are the whole file.
    qsizetype OwnRowCells(qsizetype column, qsizetype key) const;
    qsizetype NamedCells(const TParentColumns &parents, const QList<qsizetype> &candidates) const;
    bool ParentsAllHoldDigits(const TParentColumns &parents) const;
    // Whether the parents name more of the key's values than chance would.
    bool LinksBeyondChance(const TParentColumns &parents, qsizetype key) const;
    // Rows looked at that repeat another's value of the key with other parents.
    qsizetype ConflictingDuplicates(const TParentColumns &parents, qsizetype key) const;
    // Of the column's links to the key, those on lines that write an earlier
    // line again whole: one animal, whose parents link once. Known only
    // where the rows are the whole file.
    qsizetype RepeatedLineHits(qsizetype column, qsizetype key) const;
    qsizetype NamedByParentHeadings(const SCandidates &given) const;
    TParentColumns ColumnsPointingAt(const SCandidates &candidates) const;
    // Parent cells that name a candidate's values written otherwise than it, and the values they name.
    struct SOtherwise
    {
        qsizetype m_Cells = 0;
        qsizetype m_Distinct = 0;
        qsizetype m_Own = 0; // of the cells, those naming their own row
    };
    SOtherwise OtherwiseHits(const TParentColumns &parents, qsizetype c, bool names) const;
    qsizetype BreakTie(const TParentColumns &parents, const SCandidates &given, qsizetype best,
                       const SVotes &bestVotes);
    QString TakenText(qsizetype key, const QString &reason) const;
    // The passes over the rows looked at are each short, but many: a
    // cancelled election makes none.
    bool Cancelled() const;

    const CBioImportEvidence &m_Evidence;
    const QList<QStringList> &m_Rows;
    const QList<CBioImportColumnFacts> &m_Facts;
    const bool m_WholeFile;
    std::function<QString(qsizetype)> m_Heading;
    const CCmnProgress *m_Cancel = nullptr;
    enum EReason { KeyNone, KeyByHeading, KeyByParentHeadings, KeyByNames, KeyByValues };
    EReason m_Reason = KeyNone;
    // By candidate, the parent cells that name its values written otherwise.
    QHash<qsizetype, SOtherwise> m_Otherwise;
    QList<qsizetype> m_Candidates;
    QList<qsizetype> m_Tie;
    bool m_Unproven = false;
    // Columns the parents name as much as the key's, by how many animals they would make their own parent.
    QList<std::pair<qsizetype, qsizetype>> m_Rivals;
    // Columns the parents name as much as the key's, by how many animals they leave without a value.
    QList<std::pair<qsizetype, qsizetype>> m_Gapped;
    // Columns whose values the parents name as many of as the key's, but only written otherwise.
    QList<qsizetype> m_OnlyOtherwise;
    // The last count of named cells: the note asks again what the election counted.
    struct SNamedCells
    {
        TParentColumns m_Parents;
        QList<qsizetype> m_Candidates;
        qsizetype m_Named = -1;
    };
    mutable SNamedCells m_LastNamed;
    // By column of dates, each row's date as that column's format reads it.
    mutable QHash<qsizetype, QList<CCmnDate>> m_Born;
    // The rows that write an earlier row again whole; found once.
    mutable std::optional<QList<qsizetype>> m_RepeatedRows;
    // The marks for a missing value the columns write among digits, upper-cased; read once.
    mutable std::optional<QSet<QString>> m_Marks;
};
