#pragma once

#include "bioimportcols.h"
#include "bioimportcolumnfacts.h"
#include "bioimportheadings.h"
#include "bioimportkeyelection.h"
#include "bioimportparentrole.h"
#include "bioimportunlinkedparent.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

class CBioImportEvidence;
class CCmnProgress;

// One deduction: the columns as they are decided, and what decided them.
// The column deduction makes one run for the file, then one more for each
// other column a parent's field may take, and compares what their registers
// would contradict.
class CBioImportColumnDeductionRun
{
public:
    // wholeFile: the evidence is of the whole file, not of the sample rows alone.
    CBioImportColumnDeductionRun(const CBioImportHeadings &headings, CBioImportCols *cols, const QStringList &headers,
                                 const QList<QStringList> &rows, const CBioImportEvidence &evidence, bool wholeFile,
                                 QStringList *notes, CBioImportDeductionFacts *facts);

    void Run();

    // Takes the column for the parent's field where its heading claims it,
    // whatever stronger claim another heading makes.
    void ChooseParent(qint32 idField, qsizetype column) { m_ParentChoice.insert(idField, column); }
    // Takes the column for the parent's field where its values and another's
    // name the file's animals alike.
    void ChooseLinkedParent(qint32 field, qsizetype column) { m_LinkedChoice.insert(field, column); }
    // Takes the column for the key where the file tells it no better from the
    // one elected (the breeder's answer, or the key whose register contradicts
    // least), and decides the parents against it; the tie is settled.
    void ChooseKey(qsizetype column) { m_KeyChoice = column; }
    qsizetype KeyChoice() const { return m_KeyChoice; }
    // Cuts the passes over the file's values short once the progress is
    // cancelled: the columns are then unfit to take.
    void StopWhenCancelled(const CCmnProgress *progress)
    {
        m_Cancel = progress;
        m_Key.StopWhenCancelled(progress);
    }
    const CCmnProgress *CancelledBy() const { return m_Cancel; }
    bool Cancelled() const;
    // The other columns the file tells no better from the key taken.
    const QList<qsizetype> &KeyTie() const { return m_Key.Tie(); }
    // Whether the key was taken by links no more than chance would make.
    bool KeyByChance() const { return m_Key.Unproven(); }

    // The columns of headings the table does not know that read as a parent
    // taken by its values as well as the one taken, with as few contradictions
    // of their own: the register as a whole may tell them apart.
    const QList<std::pair<qint32, qsizetype>> &LinkedAlternatives() const { return m_LinkedAlternatives; }

    // The other columns whose headings claim a parent's field that this run
    // gave to a column by a word inside its heading ("N° SIRE"): the evidence
    // may prove one of them the parent's ("Père"). A heading that names the
    // parent whole ("Sire") decides.
    struct SParentAlternative
    {
        qint32 m_Field;
        qsizetype m_Column;
        // Claimed as strongly as the column taken ("Father" beside "Vater"):
        // where the register does not tell them apart, the user is asked.
        bool m_Even;
    };
    QList<SParentAlternative> ParentAlternatives() const;

    const CBioImportHeadings &Headings() const { return m_Headings; }

    // A column as the messages name it, so that the breeder finds it: its
    // heading; kept as a field of its own, that field's name; else its place
    // on the Columns page. A column not yet decided goes by its place.
    QString Heading(qsizetype c) const;
    // The name of the field that keeps a column's values as written beside a
    // meaning read from them: files store fields by it.
    QString KeptFieldName(qsizetype c) const;

private:
    QString Label(qsizetype c) const { return m_Headers.value(c).trimmed(); }
    CBioImportCol &Col(qsizetype c) { return m_Cols->m_Cols[c]; }
    qint32 IndexOf(qint32 field) const { return m_Cols->IndexOfField(field); }
    bool Has(qint32 field) const { return IndexOf(field) >= 0; }

    void Set(qsizetype c, qint32 field, qint32 type = BioImportTypeText);
    void SetUser(qsizetype c, const QString &label);
    void Unproven(qint32 field, qsizetype c, const QString &why);
    // A doubt written once every column is settled: a column it names that
    // ends kept as a field goes by that field's name, as the breeder finds it.
    void Unproven(qint32 field, qsizetype c, std::function<QString()> why);
    // "the "A" column", "the "A" and "B" columns".
    QString Listed(const QList<qsizetype> &columns) const;
    void Note(const QString &text);
    void NoteTaken(qsizetype c, const QString &reason);
    QString TakenText(qsizetype c, const QString &reason) const;
    // A meaning read from the values rather than the heading: the values are
    // kept as written too.
    void NoteGuessed(qsizetype c, const QString &reason);

    // The columns whose headings name the field, strongest claim first.
    QList<qsizetype> Claims(qint32 field) const;

    // A further column of a meaning already taken keeps its values in a field of
    // its own: a second ID heading ("Tag" beside "ID") or a second title.
    void ClaimsLeftAsFields(const QList<qsizetype> &claims);

    // The first of the claims whose heading reads the parent so; -1 for none.
    qsizetype FirstClaim(const QList<qsizetype> &claims, CBioHeadingMeaning::EParentReading reading) const;
    // The column of a parent's IDs as the headings give it: one that says IDs,
    // else one that leaves IDs or names open; the one chosen for the run where
    // it is among them.
    qsizetype ParentIdClaim(qint32 idField) const;

    void ByHeadings();

    // A column without a heading, or under pandas' "index" or "Unnamed: 0", in a
    // file with headings, whose values are the numbers of the rows: R and pandas
    // write their row names so.
    bool IsRowNumbers(qsizetype c) const;

    // Row numbers are no data of the animals: left out, and said so.
    void LeaveOutRowNumbers();

    using TParentColumns = CBioImportKeyElection::TParentColumns;

    TParentColumns ParentColumns(bool byHeadings) const;

    // The animal's key, elected among the ID and name headings' columns and
    // those of unknown headings whose values could be IDs.
    qsizetype ElectKey(const QList<qsizetype> &ids, const QList<qsizetype> &names);
    // The key chosen for the run where it is the elected one or tied with it; -1 otherwise.
    qsizetype ChosenKey(qsizetype elected, const QList<qsizetype> &tie) const;

    // Columns of unique values in every row whose heading claims a parent by a
    // word inside it, beside another heading that claims the same parent.
    QList<qsizetype> OwnNumbersUnderParentWords() const;

    // Plain values in every row, some of them repeated: the animals of a list
    // that gives some twice, if the parents' values are among them.
    bool RepeatsInEveryRow(qsizetype c) const;

    // Nothing proves a key: no column is taken for it by its place. The
    // columns stay fields, and the Columns page and the report ask for the key.
    void AskForTheKey();

    // The columns read from their values keep them as written too, in a field
    // of the heading's name.
    void KeepGuessesAsWritten();

    // Columns whose headings the table does not know are read from their values,
    // for what no heading claimed.
    void GuessUnknownHeadings(bool parentsNamed);

    // Whether a column of texts under a heading no list knows is proven the
    // names: the parents name the animals by it, or its texts are each
    // different and fill more rows than words that recur would without
    // repeating one. Where not, the decision is stated and the column stays a
    // field.
    bool NamesProven(qsizetype names);

    // A column of sex words only is the sex, one of dates only the date of birth.
    bool GuessByKind(qsizetype c);

    // A column whose values are the IDs (or names) of other rows of the file,
    // rows nearly all of one sex, is a parent's column: the sire's where the
    // animals it names are mostly male, the dam's where mostly female.
    // besideHeadings: headings name a parent, and the column may take only
    // the role they leave.
    bool DecideParentByLinks(qsizetype c, bool besideHeadings);
    // The sex the heading's words give the animals of its column ("Male_Parent",
    // "Mare"): 1 male, 2 female, 0 for none or both.
    int HeadingSex(qsizetype c) const;

    using SLinkedRole = CBioImportParentRole::SRole;
    // Whether the births deny a column's links that only the links speak
    // for, the sex of the animals they name not known: as many of those
    // animals or more are born on or after the rows naming them as before,
    // which no parent is, and a pen's or a box's numbers are by chance. The
    // column stays a field, and a note says why, once.
    bool BirthsDeny(qsizetype c, qsizetype key);
    // What the note of a column taken says where its weighing left out the
    // file's words for no parent, and would not have taken it with them.
    static QString NoParentWordsWeighed(const SLinkedRole &role);
    std::optional<SLinkedRole> LinkedRole(qsizetype c) const;
    // Whether another open column names the same key's animals, of the sex.
    bool SexedRivalOf(qsizetype c, const SLinkedRole &role, int sex) const;
    // Whether the column names many of the animals a parent's column taken
    // already names: then it is not the other parent's.
    bool NamesTheOtherParents(qsizetype c, const SLinkedRole &role) const;
    // Whether another column of a heading the table does not know reads as the
    // same parent and contradicts less: a pen's or a litter's few numbers that
    // happen to name animals of one sex give way to the parent's own column,
    // and a note says why. Rivals with as few are kept as the field's
    // alternatives, for the register as a whole to tell apart.
    bool GivesWayTo(qsizetype c, const SLinkedRole &role, qint32 field);
    // The columns kept as fields whose values name animals of the file as a
    // parent's do, if too few to prove it, and with them the other parent's
    // column taken by its place: a parent's column taken by its place is no
    // better proven than they, and they are asked beside it.
    QList<qsizetype> RivalsOfParentByPlace(qsizetype taken) const;
    // The columns neither decided nor claimed by a heading, row numbers left out.
    QList<qsizetype> OpenColumns() const;
    // Whether, beside the one parent's column taken, another open column that
    // names animals of the file, not this one, shares the file's word for no
    // parent with it as both parents of a row: that one is the other parent,
    // before this one by its place.
    bool SharesNoWordBesideRival(qsizetype c) const;

    // The values that stand in both columns in one row and name no animal of
    // the file, the file's own words rather than numbers or listed words: no
    // animal is both parents of a row, so such a value is its word for none.
    // By pair of the columns (the first before the second), the words they
    // share so and the rows that hold one of them so; one pass over the rows.
    struct SSharedWords
    {
        QStringList m_Words;
        qsizetype m_Rows = 0;
    };
    QMap<std::pair<qsizetype, qsizetype>, SSharedWords> SharedNoParentWords(const QList<qsizetype> &columns) const;
    // A parent's column that names few animals of the file, its other cells
    // parents without a line and the file's word for no parent, reads as no
    // parent by its links; but that word stands in it and in the other
    // parent's column as both parents of a row. Beside a parent taken, the
    // one open column that shares such a word with it is the other parent;
    // where none is taken, two open columns that share one and each name an
    // animal of the file are the two, by their place. The register does not
    // prove it: the values are kept as written too, and the report says so
    // first.
    void TakeParentsByTheirWord();
    // Parents' columns whose links are too few to prove them, under headings
    // no list knows: where a parent's role is left open and as many open
    // columns as roles name animals of the file as parents' columns do (never
    // their own row, animals of both sexes, nor those of the other parent's
    // column), each takes a role, by the sex of its animals where it shows,
    // else beside the other parent's column or by its place. Only parents
    // outside the file fill the rest of their cells, which a few rows cannot
    // tell from chance: the values are kept as written too, and the report
    // says so first. Whether any was taken.
    bool TakeParentsByFewLinks();
    // Where more open columns name animals of the file so than roles are left
    // (an owner's or a breeder's among the parents'), the file proves none:
    // each stays a field, and the report names them all first.
    void DoubtParentsOfFewLinks(const QList<std::pair<qsizetype, SLinkedRole>> &named, qint32 taken, bool sireTaken);
    // Beside a parent's column taken, the other parent's column where no
    // open column names an animal of the file: the one open column whose
    // values are written as the animals' are, recur as a parent's do, and
    // share none with the other parent's (CBioImportUnlinkedParent). Nothing
    // proves it: the values are kept as written too, and the report says so
    // first. Where several are alike, none is taken and the breeder is asked.
    // Where none is written as the animals are, a column whose values hold
    // letters beside a number, as another herd's registry writes its animals,
    // where the file's are written with digits, is taken so, and said so first.
    // Bare numbers beside animals written with letters are as a box's
    // numbers are: the doubt is said first, the column taken by no role.
    void TakeUnlinkedParent();
    // Beside a parent's column that the file does not prove, the open
    // columns that may hold the other parent all the same: those that name
    // no animal of the file, are written unlike its animals and fill no more
    // than half the rows (unlike), those written as its animals are whose
    // values recur less than a parent's in a larger file (alike), and those
    // with a heading and no value. None is taken; the report says first that
    // they may be, and their values stay as written.
    void DoubtOtherParent(qint32 taken, qint32 field, const QList<qsizetype> &open, const QList<qsizetype> &unlike,
                          const QList<qsizetype> &alike);
    // With no parent's column taken, columns of numbers written as the key's
    // are, naming none of its animals, may be the parents' from another
    // herd, or anything numbered: said first, and kept as written.
    void DoubtUnlinkedParents(qint32 key);
    // The column's first value of digits alone, as an example.
    QString FirstValue(qsizetype c) const;
    // How the columns' values are written, where unlike the file's animals.
    QString UnlinkedParentWrittenOtherwise(const QList<qsizetype> &columns, const QString &parent) const;
    // Whether the column names an animal that the parent's column taken names too.
    bool SharesAnimalsWith(qsizetype c, qsizetype key, qsizetype parent) const;
    // Sex words no list knows, proven by the parents' roles.
    void ProveSexByRoles();

    // How the values of a parent column stand among the rows' IDs and names: the
    // cells that are IDs of rows, those that are names, and whether some value is
    // the ID of one row and the name of another. Words for no parent, and cells
    // that are neither (parents outside the file), have no vote.
    struct SVotes
    {
        qsizetype m_Ids = 0;
        qsizetype m_Names = 0;
        bool m_ReadingsDiffer = false;
    };
    SVotes Votes(qsizetype column, qsizetype idColumn, qsizetype nameColumn) const;

    // A parent's column under a heading that may mean its IDs or its names
    // ("Sire"), beside an ID and a name column, holds names when more of its
    // values are names of the rows than IDs of them, as the program's own
    // exports give parents. Where they are as much the one as the other but name
    // other animals read one way than the other, the heading, which does not say
    // ID, reads names, and a note says so.
    void DecideIdsOrNames(qsizetype column, qint32 nameField);

    // A parent's column decided by its heading whose values name animals nearly
    // all of the other sex: the heading stands, and a note says so.
    void NoteContradictions();

    // Most of the column's values hold a letter, as names do: numbers written
    // with a decimal comma ("30,6") or codes of digits and marks hold none.
    bool MostHoldLetters(qsizetype c) const;

    // No heading the table knows: the first column of plain values, all different
    // and none empty, is the ID, else a column taken by its place and said so;
    // the other columns follow from their values.
    void ByValues();

    // Where no heading is known and the parents' links to the first column of
    // unique values are not proven, the column they name most where its links
    // are proven (ParentLinks), else the first as before, else the column they
    // name most all the same, unproven: a list that gives an animal on several
    // lines repeats its key, which is the key all the same. -1 where none.
    struct SNamedKey
    {
        qsizetype m_Key = -1;
        bool m_Proven = true;
        // The columns the parents name as much, the file telling none of them better.
        QList<qsizetype> m_Tie;
        // No column's values name a row by any column that may be the key.
        bool m_Unlinked = false;
    };
    SNamedKey KeyTheParentsName(qsizetype first) const;
    // The columns whose values tell the animals apart, as a key's do: all
    // different and none empty, or repeated only on lines written again whole.
    QList<qsizetype> KeyLikeColumns() const;
    // Why a key the parents' links do not prove was taken.
    static QString KeyByChanceLinks();
    // Where no heading is known, the parents may name the animals by a
    // column of unique texts other than the key (their names): that column is
    // the name, so that the parents' columns are read by it.
    void TakeTheNamesTheParentsName(const QList<qsizetype> &candidates);

    static QString ValueModeLabel(qint32 field);

    // IDs are read as text, as written. A user field takes the type of all its
    // values: whole numbers (none with a leading zero, which a number would
    // lose), numbers, or dates; text otherwise. Words for a missing value are
    // none of its values.
    void CorrectTypes();

    const CBioImportHeadings &m_Headings;
    CBioImportCols *m_Cols;
    const QStringList &m_Headers;
    const QList<QStringList> &m_Rows;
    const CBioImportEvidence *m_Evidence;
    const bool m_WholeFile;
    QStringList *m_Notes;
    // What the import is told besides the columns.
    CBioImportDeductionFacts *m_Told;
    // Columns whose meaning their values gave, in the order taken.
    QList<qsizetype> m_Guessed;
    QList<CBioHeadingMeaning> m_Meanings;
    QList<CBioImportColumnFacts> m_Facts;
    QList<bool> m_Decided;
    // A parent's column was taken by its place, the sexes of the animals it
    // names unknown: its role tells the sex words apart, not which is male.
    bool m_RolesByPlace = false;
    // The sex's column or words were proven by the parents' roles.
    bool m_SexByRoles = false;
    // By a parent's ID field, the column taken for it over the headings' order.
    QHash<qint32, qsizetype> m_ParentChoice;
    // By a parent's field, the column taken for it over others its values read as alike.
    QHash<qint32, qsizetype> m_LinkedChoice;
    QList<std::pair<qint32, qsizetype>> m_LinkedAlternatives;
    qsizetype m_KeyChoice = -1;
    // The parents' columns taken by their place, each with its field.
    QList<std::pair<qint32, qsizetype>> m_ParentsByPlace;
    // Columns whose headings claim a parent that are no parent's: the key.
    QList<qsizetype> m_NotParents;
    // Columns the births deny as parents', each noted once.
    QList<qsizetype> m_DeniedByBirths;
    // The decisions the file does not prove, each with why, written at the end.
    struct SPendingDoubt
    {
        qint32 m_Field = 0;
        qsizetype m_Column = -1;
        std::function<QString()> m_Why;
    };
    QList<SPendingDoubt> m_Unproven;
    const CCmnProgress *m_Cancel = nullptr;
    // The key's election, which keeps why the key is the key for its note.
    CBioImportKeyElection m_Key;
    // Each column weighed as a parent's, with the file's words for no parent
    // found once for the run.
    CBioImportParentRole m_Roles;
};
