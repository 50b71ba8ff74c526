#include "bioimportcolumndeduction.h"

#include "bioimportcols.h"
#include "bioimportcontradictions.h"
#include "bioimportdatereading.h"
#include "bioimportevidence.h"
#include "bioimportkeyvariants.h"
#include "bioimportrolewords.h"
#include "bionoparentwords.h"
#include "biosexwords.h"
#include "bioterminology.h"
#include "cmndateprovider.h"
#include "cmnnumbertext.h"

#include <algorithm>
#include <array>
#include <climits>
#include <optional>

namespace {

using CEvidence = CBioImportEvidence;

// What the values of one column show, over the whole file or the sample rows.
struct SDeductionFacts
{
    int m_Kinds = 0;
    qsizetype m_Values = 0;
    qsizetype m_Distinct = 0;
    bool m_Capped = false;
    qsizetype m_SexWords = 0;
    qsizetype m_LeadingZeros = 0;
    qsizetype m_WithDigits = 0;
    qsizetype m_Missing = 0; // words for a missing value ("NA"), which hold no value of the column
    qsizetype m_Compact = 0; // whole numbers that are dates of eight digits (20190305)
    qsizetype m_MonthNames = 0; // the most values one form of month names reads ("Mar 5 2019"), years among them

    bool Has(int kinds) const { return (m_Kinds & kinds) != 0; }
    // Plain values, all different, none empty: what a column of IDs holds.
    bool LooksLikeIds() const { return !Has(CEvidence::KindEmpty) && LooksLikeIdsWithGaps(); }
    // The same where some rows leave the cell empty: a key the parents point at
    // may miss an animal's ID.
    bool LooksLikeIdsWithGaps() const
    {
        return m_Values > 0 && Has(CEvidence::KindInteger | CEvidence::KindText)
               && !Has(CEvidence::KindDate | CEvidence::KindDecimal | CEvidence::KindSexWord)
               && (m_Capped || m_Distinct == m_Values) && !AllCompact() && !AllMonthNames();
    }
    // Whole numbers hold dates only where every one is a date of eight digits.
    bool AllCompact() const { return m_Compact > 0 && m_Compact == m_Values - m_Missing; }
    // Texts hold dates only where one form of month names reads every value.
    bool AllMonthNames() const { return m_MonthNames > 0 && m_MonthNames == m_Values - m_Missing; }
    bool OnlyDates() const
    {
        constexpr int kDateKinds =
            CEvidence::KindEmpty | CEvidence::KindDate | CEvidence::KindInteger | CEvidence::KindMissing;
        return AllMonthNames() || ((Has(CEvidence::KindDate) || AllCompact()) && !Has(~kDateKinds));
    }
};

QString DeductionTerm(int term)
{
    return GetBioTerm(term, BioTermLowerCase);
}

QString DeductionCount(qsizetype count)
{
    return CmnIntWithThousands(qint32(std::min<qsizetype>(count, INT_MAX)));
}

// One deduction: the columns as they are decided, and what decided them.
class CColumnDeductionRun
{
public:
    // wholeFile: the evidence is of the whole file, not of the sample rows alone.
    CColumnDeductionRun(const CBioImportHeadings &headings, CBioImportCols *cols, const QStringList &headers,
                        const QList<QStringList> &rows, const CBioImportEvidence &evidence, bool wholeFile,
                        QStringList *notes, CBioImportDeductionFacts *facts)
        : m_Headings(headings), m_Cols(cols), m_Headers(headers), m_Rows(rows), m_Evidence(&evidence),
          m_WholeFile(wholeFile), m_Notes(notes), m_Told(facts)
    {
    }

    void Run()
    {
        for (const QString &header : m_Headers)
            m_Meanings.append(m_Headings.Meaning(header));
        const bool anyKnown = std::any_of(m_Meanings.cbegin(), m_Meanings.cend(),
                                          [](const CBioHeadingMeaning &meaning) { return meaning.IsKnown(); });
        qsizetype count = m_Headers.size();
        if (!anyKnown) {
            count = std::min(m_Evidence->WidestRow(), CEvidence::kMaxColumns);
            for (const QStringList &row : m_Rows)
                count = std::max(count, row.size());
        }
        m_Decided.fill(false, count);
        m_Cols->m_Cols.clear();
        for (qsizetype c = 0; c < count; ++c)
            m_Cols->m_Cols.append(CBioImportCol{BioImportFieldUser, BioImportTypeText, Label(c)});
        for (qsizetype c = 0; c < count; ++c)
            m_Facts.append(FactsOf(c));
        // A column with neither heading nor value has nothing to keep: it makes no field.
        for (qsizetype c = 0; c < count; ++c) {
            if (Label(c).isEmpty() && m_Facts.at(c).m_Values == 0)
                Set(c, BioImportFieldIgnore);
        }
        if (anyKnown)
            ByHeadings();
        else
            ByValues();
        CorrectTypes();
        if (m_Told) {
            *m_Told = CBioImportDeductionFacts();
            m_Told->m_KeyNote = KeyNote();
            m_Told->m_KeyTie = m_KeyTie;
            KeepGuessesAsWritten();
        }
    }

    // Takes the column for the parent's field where its heading claims it,
    // whatever stronger claim another heading makes.
    void ChooseParent(qint32 idField, qsizetype column) { m_ParentChoice.insert(idField, column); }

    // The other columns whose headings claim a parent's field that this run
    // gave to a column by a word inside its heading ("N° SIRE"): the evidence
    // may prove one of them the parent's ("Père"). A heading that names the
    // parent whole ("Sire") decides.
    QList<std::pair<qint32, qsizetype>> ParentAlternatives() const
    {
        QList<std::pair<qint32, qsizetype>> alternatives;
        for (const qint32 idField : {BioImportFieldSireId, BioImportFieldDamId}) {
            const qint32 nameField = idField == BioImportFieldSireId ? BioImportFieldSireName : BioImportFieldDamName;
            const qint32 taken = Has(idField) ? IndexOf(idField) : IndexOf(nameField);
            if (taken < 0 || m_Meanings.value(taken).m_Field != idField || m_Headings.NamesWhole(Label(taken)))
                continue;
            for (const qsizetype c : Claims(idField)) {
                if (c != taken && m_Meanings.at(c).m_ParentReading != CBioHeadingMeaning::ParentNames)
                    alternatives.append({idField, c});
            }
        }
        return alternatives;
    }

    QString Heading(qsizetype c) const
    {
        return Label(c).isEmpty() ? QStringLiteral("Column %1").arg(c + 1) : Label(c);
    }

private:
    QString Label(qsizetype c) const { return m_Headers.value(c).trimmed(); }
    CBioImportCol &Col(qsizetype c) { return m_Cols->m_Cols[c]; }
    qint32 IndexOf(qint32 field) const { return m_Cols->IndexOfField(field); }
    bool Has(qint32 field) const { return IndexOf(field) >= 0; }

    void Set(qsizetype c, qint32 field, qint32 type = BioImportTypeText)
    {
        Col(c).m_Field = field;
        Col(c).m_Type = type;
        m_Decided[c] = true;
    }
    void SetUser(qsizetype c, const QString &label)
    {
        Set(c, BioImportFieldUser);
        Col(c).m_Label = label;
    }
    void Note(const QString &text)
    {
        if (m_Notes)
            m_Notes->append(text);
    }
    void NoteTaken(qsizetype c, const QString &reason) { Note(TakenText(c, reason)); }
    QString TakenText(qsizetype c, const QString &reason) const
    {
        return QStringLiteral("The \"%1\" column was taken as %2: %3")
            .arg(Heading(c), BioImportFieldCaption(m_Cols->m_Cols.at(c).m_Field), reason);
    }
    // A meaning read from the values rather than the heading: the values are
    // kept as written too.
    void NoteGuessed(qsizetype c, const QString &reason)
    {
        NoteTaken(c, reason);
        if (!m_Guessed.contains(c))
            m_Guessed.append(c);
    }

    SDeductionFacts FactsOf(qsizetype c) const
    {
        SDeductionFacts facts;
        if (const CEvidence::SColumn *column = m_Evidence->Column(c)) {
            facts.m_Kinds = column->m_Kinds;
            facts.m_Values = column->m_Values;
            facts.m_Distinct = column->m_Distinct.size();
            facts.m_Capped = column->m_Capped;
            facts.m_SexWords = column->m_SexWords;
            facts.m_LeadingZeros = column->m_LeadingZeros;
            facts.m_WithDigits = column->m_WithDigits;
            facts.m_Missing = column->m_MissingWords;
            facts.m_Compact = column->m_DateShapes[CBioImportDateReading::ShapeCompact];
            facts.m_MonthNames = CBioImportDateReading::MostReadInMonthNames(column->m_DateShapes);
        }
        return facts;
    }

    // The columns whose headings name the field, strongest claim first.
    QList<qsizetype> Claims(qint32 field) const
    {
        QList<qsizetype> claims;
        for (qsizetype c = 0; c < m_Meanings.size() && c < m_Decided.size(); ++c) {
            if (m_Meanings.at(c).m_Field == field)
                claims.append(c);
        }
        std::stable_sort(claims.begin(), claims.end(), [this](qsizetype a, qsizetype b) {
            return m_Meanings.at(a).m_Rank < m_Meanings.at(b).m_Rank;
        });
        return claims;
    }

    // A further column of a meaning already taken keeps its values in a field of
    // its own: a second ID heading ("Tag" beside "ID") or a second title.
    void ClaimsLeftAsFields(const QList<qsizetype> &claims)
    {
        for (const qsizetype c : claims) {
            if (!m_Decided.at(c))
                SetUser(c, m_Meanings.at(c).m_DocumentField.isEmpty() ? Label(c) : m_Meanings.at(c).m_DocumentField);
        }
    }

    // The first of the claims whose heading reads the parent so; -1 for none.
    qsizetype FirstClaim(const QList<qsizetype> &claims, CBioHeadingMeaning::EParentReading reading) const
    {
        for (const qsizetype c : claims) {
            if (m_Meanings.at(c).m_ParentReading == reading)
                return c;
        }
        return -1;
    }
    // The column of a parent's IDs as the headings give it: one that says IDs,
    // else one that leaves IDs or names open; the one chosen for the run where
    // it is among them.
    qsizetype ParentIdClaim(qint32 idField) const
    {
        const QList<qsizetype> claims = Claims(idField);
        if (const qsizetype chosen = m_ParentChoice.value(idField, -1); claims.contains(chosen))
            return chosen;
        const qsizetype byIds = FirstClaim(claims, CBioHeadingMeaning::ParentIds);
        return byIds >= 0 ? byIds : FirstClaim(claims, CBioHeadingMeaning::ParentEither);
    }

    void ByHeadings()
    {
        // The animal itself: the column the parents' values point at, else the
        // strongest ID heading; the strongest name heading is the name, or the
        // key where nothing else is.
        const QList<qsizetype> ids = Claims(BioImportFieldId);
        const QList<qsizetype> names = Claims(BioImportFieldName);
        const qsizetype key = ElectKey(ids, names);
        if (key >= 0)
            Set(key, BioImportFieldId);
        if (!names.isEmpty() && names.front() != key)
            Set(names.front(), BioImportFieldName);
        ClaimsLeftAsFields(ids);
        ClaimsLeftAsFields(names);
        LeaveOutRowNumbers();
        const bool separateName = Has(BioImportFieldName);

        QList<std::pair<qsizetype, qint32>> openParents;
        for (const qint32 idField : {BioImportFieldSireId, BioImportFieldDamId}) {
            const qint32 nameField = idField == BioImportFieldSireId ? BioImportFieldSireName : BioImportFieldDamName;
            const QList<qsizetype> claims = Claims(idField);
            const qsizetype byNames = FirstClaim(claims, CBioHeadingMeaning::ParentNames);
            const qsizetype either = FirstClaim(claims, CBioHeadingMeaning::ParentEither);
            const qsizetype idColumn = ParentIdClaim(idField);
            if (idColumn >= 0) {
                Set(idColumn, idField);
                if (idColumn == either && separateName)
                    openParents.append({idColumn, nameField});
            }
            if (byNames >= 0 && separateName)
                Set(byNames, nameField);
            else if (byNames >= 0 && idColumn < 0)
                Set(byNames, idField);
            ClaimsLeftAsFields(claims);
        }
        for (const auto &[field, type] : {std::pair{BioImportFieldSex, BioImportTypeText},
                                          std::pair{BioImportFieldDateOfBirth, BioImportTypeDate},
                                          std::pair{BioImportFieldDateOfDeath, BioImportTypeDate},
                                          std::pair{BioImportFieldTitle, BioImportTypeText},
                                          std::pair{BioImportFieldSuffix, BioImportTypeText}}) {
            const QList<qsizetype> claims = Claims(field);
            if (!claims.isEmpty())
                Set(claims.front(), field, type);
            ClaimsLeftAsFields(claims);
        }
        for (qsizetype c = 0; c < m_Meanings.size(); ++c) {
            const CBioHeadingMeaning &meaning = m_Meanings.at(c);
            if (meaning.m_Field == BioImportFieldIgnore)
                Set(c, BioImportFieldIgnore);
            else if (meaning.m_Field == BioImportFieldUser)
                SetUser(c, meaning.m_DocumentField.isEmpty() ? Label(c) : meaning.m_DocumentField);
        }
        const bool parentsNamed = !Claims(BioImportFieldSireId).isEmpty() || !Claims(BioImportFieldDamId).isEmpty();
        GuessUnknownHeadings(parentsNamed);
        for (const auto &[column, nameField] : openParents)
            DecideIdsOrNames(column, nameField);
        ProveSexByRoles();
        NoteContradictions();
    }

    // A column without a heading, or under pandas' "index" or "Unnamed: 0", in a
    // file with headings, whose values are the numbers of the rows: R and pandas
    // write their row names so.
    bool IsRowNumbers(qsizetype c) const
    {
        return !m_Headers.isEmpty() && CBioImportHeadings::IsRowNumberHeading(Label(c))
               && m_Evidence->HoldsRowNumbers(c);
    }

    // Row numbers are no data of the animals: left out, and said so.
    void LeaveOutRowNumbers()
    {
        for (qsizetype c = 0; c < m_Decided.size(); ++c) {
            if (m_Decided.at(c) || !IsRowNumbers(c))
                continue;
            Set(c, BioImportFieldIgnore);
            const int first = m_Evidence->Column(c)->m_FirstRowNumber;
            const QString column = Label(c).isEmpty()
                                       ? QStringLiteral("Column %1, without a heading,").arg(c + 1)
                                       : QStringLiteral("The \"%1\" column").arg(Label(c));
            Note(QStringLiteral("%1 holds the numbers %2 to %3 in the order of the rows, as R and pandas write row "
                                "numbers: it was left out")
                     .arg(column, QString::number(first), QString::number(first + m_Evidence->RowCount() - 1)));
        }
    }

    // The columns of the parents' IDs, each with its field.
    using TParentColumns = QList<std::pair<qsizetype, qint32>>;

    // How the parents' values stand among a candidate key's values.
    struct SKeyVotes
    {
        qsizetype m_Hits = 0;     // parent cells that are its values
        qsizetype m_Distinct = 0; // its values that parents name
        qsizetype m_Sexed = 0;    // of them, of the parent's sex
    };
    SKeyVotes KeyVotes(const TParentColumns &parents, qsizetype key) const
    {
        SKeyVotes votes;
        for (const auto &[column, field] : parents) {
            const CEvidence::SLinks links = m_Evidence->Links(column, key);
            votes.m_Hits += links.m_Hits;
            votes.m_Distinct += links.m_Distinct;
            votes.m_Sexed += field == BioImportFieldSireId   ? links.m_Males
                             : field == BioImportFieldDamId ? links.m_Females
                                                            : std::max(links.m_Males, links.m_Females);
        }
        return votes;
    }

    // The parent cells, words for no parent left out, whose value is among the
    // values of some candidate key: those that name an animal of the file.
    qsizetype NamedCells(const TParentColumns &parents, const QList<qsizetype> &candidates) const
    {
        qsizetype named = 0;
        for (const auto &[column, field] : parents) {
            const CEvidence::SColumn *values = m_Evidence->Column(column);
            if (!values)
                continue;
            for (auto it = values->m_Distinct.cbegin(); it != values->m_Distinct.cend(); ++it) {
                if (it->m_NoParent)
                    continue;
                const bool found = std::any_of(candidates.cbegin(), candidates.cend(), [&](qsizetype key) {
                    const CEvidence::SColumn *keys = m_Evidence->Column(key);
                    return keys && keys->m_Distinct.constFind(it.key()) != keys->m_Distinct.cend();
                });
                named += found ? it->m_Count : 0;
            }
        }
        return named;
    }

    // Whether the parent columns name some parent and every parent they name
    // holds a digit. The words for no parent are left out: "0" holds a digit, the
    // others none.
    bool ParentsAllHoldDigits(const TParentColumns &parents) const
    {
        qsizetype named = 0;
        for (const auto &[column, field] : parents) {
            const CEvidence::SColumn *values = m_Evidence->Column(column);
            if (!values || values->m_Capped)
                return false;
            qsizetype withDigits = values->m_WithDigits;
            qsizetype parentsNamed = values->m_Values;
            for (auto it = values->m_Distinct.cbegin(); it != values->m_Distinct.cend(); ++it) {
                if (!it->m_NoParent)
                    continue;
                parentsNamed -= it->m_Count;
                withDigits -= it->m_Integer ? it->m_Count : 0;
            }
            if (withDigits < parentsNamed)
                return false;
            named += parentsNamed;
        }
        return named > 0;
    }

    // Where no heading names a parent: the columns of headings the table does not
    // know whose values are mostly values of a candidate key, naming animals of
    // one sex, as a parent's are. Row numbers are no such key: any column of
    // small numbers names some. Their role is left to the values (field 0).
    TParentColumns ColumnsPointingAt(const QList<qsizetype> &candidates) const
    {
        TParentColumns pointing;
        if (!m_WholeFile)
            return pointing;
        for (qsizetype c = 0; c < m_Decided.size(); ++c) {
            if (m_Decided.at(c) || m_Meanings.value(c).IsKnown() || candidates.contains(c))
                continue;
            for (const qsizetype key : candidates) {
                if (IsRowNumbers(key))
                    continue;
                const CEvidence::SLinks links = m_Evidence->Links(c, key);
                const qsizetype sexed = links.m_Males + links.m_Females;
                if (links.m_Hits >= 2 && links.m_Hits * 2 > links.m_Cells && links.m_OwnRows * 2 <= links.m_Distinct
                    && std::max(links.m_Males, links.m_Females) * 10 >= sexed * 9) {
                    pointing.append({c, 0});
                    break;
                }
            }
        }
        return pointing;
    }

    TParentColumns ParentColumns(bool byHeadings) const
    {
        TParentColumns parents;
        for (const qint32 field : {BioImportFieldSireId, BioImportFieldDamId}) {
            const qsizetype column = byHeadings ? ParentIdClaim(field) : IndexOf(field);
            if (column >= 0)
                parents.append({column, field});
        }
        return parents;
    }

    // Of the candidates, the one whose values the parent cells of the rows
    // looked at name most where written otherwise, as the import will link
    // them; -1 where they name none. Names match by letter case and blanks alone.
    qsizetype KeyWrittenOtherwise(const TParentColumns &parents, const QList<qsizetype> &candidates,
                                  const QList<qsizetype> &names)
    {
        const CBioNoParentWords noParent;
        const auto cell = [this](qsizetype row, qsizetype column) { return m_Rows.at(row).value(column).trimmed(); };
        qsizetype best = -1;
        m_KeyWrittenOtherwiseCells = 0;
        for (const qsizetype c : candidates) {
            if (IsRowNumbers(c))
                continue;
            CBioImportKeyVariants keys(names.contains(c), [&cell, c](int row) { return cell(row, c); });
            for (qsizetype row = 0; row < m_Rows.size(); ++row) {
                if (const QString value = cell(row, c); !value.isEmpty())
                    keys.Add(int(row), value);
            }
            qsizetype found = 0;
            for (const auto &[column, field] : parents) {
                for (qsizetype row = 0; row < m_Rows.size(); ++row) {
                    const QString value = cell(row, column);
                    if (!value.isEmpty() && !noParent.IsNoParent(value) && keys.Find(value).m_Keys.size() == 1)
                        ++found;
                }
            }
            if (found > m_KeyWrittenOtherwiseCells) {
                best = c;
                m_KeyWrittenOtherwiseCells = found;
            }
        }
        return best;
    }

    // The animal's key: the column whose values the parents' values name, where
    // the whole file shows them; ties go to the column whose named animals have
    // the parent's sex, then to an ID heading, then to a column of unique values,
    // and names and row numbers come last. An ID heading stands unless another
    // column holds clearly more of the parents (more than half of the cells that
    // name an animal of the file): files that import well keep their key. Without
    // parents that name animals of the file: the ID heading, the name heading
    // where its names tell the rows apart, a column of unique values, the name
    // heading, row numbers, in that order. -1 for none.
    qsizetype ElectKey(const QList<qsizetype> &ids, const QList<qsizetype> &names)
    {
        QList<qsizetype> unique;
        QList<qsizetype> withGaps;
        QList<qsizetype> rowNumbers;
        for (qsizetype c = 0; c < m_Decided.size(); ++c) {
            if (m_Decided.at(c) || m_Meanings.value(c).IsKnown())
                continue;
            if (m_Facts.at(c).LooksLikeIds())
                (IsRowNumbers(c) ? rowNumbers : unique).append(c);
            else if (m_Facts.at(c).LooksLikeIdsWithGaps())
                withGaps.append(c);
        }
        // A column with empty cells is a key only where the parents point at it.
        QList<qsizetype> candidates = ids + unique + (ParentColumns(true).isEmpty() ? QList<qsizetype>() : withGaps);
        // Without an ID heading, the name is a key as good as another.
        if (ids.isEmpty() && !names.isEmpty())
            candidates.append(names.front());
        candidates += rowNumbers;
        m_KeyCandidates = candidates;
        if (candidates.isEmpty())
            return -1;
        // Without parents to tell: an ID heading, else the names where they tell
        // every row apart, else a column of unique values that each hold a digit,
        // as numbers and tags do (words and colours do not), and the names and row
        // numbers last. A box's number may be unique in a small file by chance.
        const auto identifiers = std::find_if(unique.cbegin(), unique.cend(), [this](qsizetype c) {
            return m_Facts.at(c).m_WithDigits == m_Facts.at(c).m_Values;
        });
        const auto tellsRowsApart = [this](qsizetype c) {
            const SDeductionFacts &facts = m_Facts.at(c);
            return facts.m_Values == m_Evidence->RowCount() && (facts.m_Capped || facts.m_Distinct == facts.m_Values);
        };
        // Where headings name the parents (by their IDs or names) or the key,
        // no other column is taken for a parent's.
        const TParentColumns byHeadings = ParentColumns(true);
        const bool parentsNamed = !Claims(BioImportFieldSireId).isEmpty() || !Claims(BioImportFieldDamId).isEmpty();
        const TParentColumns parents =
            byHeadings.isEmpty() && !parentsNamed && ids.isEmpty() ? ColumnsPointingAt(candidates) : byHeadings;
        // Parents that all lie outside the file still show how they are written:
        // each with a digit, as numbers and tags are, and names are not.
        const bool namesTellRowsApart =
            !names.isEmpty() && tellsRowsApart(names.front())
            && !(identifiers != unique.cend() && ParentsAllHoldDigits(byHeadings));
        const qsizetype fallback = !ids.isEmpty()                           ? ids.front()
                                   : namesTellRowsApart                     ? names.front()
                                   : identifiers != unique.cend()           ? *identifiers
                                   : !names.isEmpty()                       ? names.front()
                                                                            : candidates.front();
        const qsizetype named = m_WholeFile ? NamedCells(parents, candidates) : 0;
        m_KeyReason = !ids.isEmpty()                                    ? KeyByHeading
                      : ids.isEmpty() && fallback == names.value(0, -1) ? KeyByNames
                                                                        : KeyByValues;
        if (named == 0) {
            // No parent names a value as written, but they may name them
            // written otherwise (pandas' "100049.0" for 100049): without an ID
            // heading, the column whose values they name so is the key.
            const qsizetype otherwise =
                ids.isEmpty() && m_WholeFile ? KeyWrittenOtherwise(parents, candidates, names) : -1;
            if (otherwise >= 0) {
                m_KeyReason = KeyByValuesWrittenOtherwise;
                return otherwise;
            }
            // Unique numbers or tags in several columns, and no parent to tell
            // which the file means: a tie, asked rather than settled by place.
            if (m_KeyReason == KeyByValues && identifiers != unique.cend() && fallback == *identifiers) {
                for (auto it = identifiers + 1; it != unique.cend(); ++it) {
                    if (m_Facts.at(*it).m_WithDigits == m_Facts.at(*it).m_Values)
                        m_KeyTie.append(*it);
                }
            }
            return fallback;
        }
        const auto elect = [&](bool withRowNumbers, SKeyVotes &bestVotes) {
            qsizetype best = -1;
            for (const qsizetype c : std::as_const(candidates)) {
                if (!withRowNumbers && rowNumbers.contains(c))
                    continue;
                const SKeyVotes votes = KeyVotes(parents, c);
                if (best < 0 || votes.m_Hits > bestVotes.m_Hits
                    || (votes.m_Hits == bestVotes.m_Hits && votes.m_Sexed > bestVotes.m_Sexed)) {
                    best = c;
                    bestVotes = votes;
                }
            }
            return best;
        };
        SKeyVotes bestVotes;
        qsizetype best = elect(true, bestVotes);
        // Any column of small numbers names some row numbers, and parents
        // outside the file may be such numbers too: the row numbers are the key
        // only where no other column holds most of the parents.
        if (rowNumbers.contains(best)) {
            SKeyVotes otherVotes;
            if (const qsizetype other = elect(false, otherVotes); other >= 0 && otherVotes.m_Hits * 2 > named) {
                best = other;
                bestVotes = otherVotes;
            }
        }
        if (!ids.isEmpty() && best != ids.front()) {
            const qsizetype byHeading = KeyVotes(parents, ids.front()).m_Hits;
            if (bestVotes.m_Hits <= byHeading || bestVotes.m_Hits * 2 <= named)
                return ids.front();
        }
        m_KeyReason = ids.contains(best) ? KeyByHeading : names.value(0, -1) == best ? KeyByNames : KeyByValues;
        if (m_KeyReason == KeyByValues)
            best = BreakKeyTie(parents, candidates, rowNumbers, best, bestVotes);
        return best;
    }

    // Columns whose values the parents name as well as the elected key's: the
    // one fewer animals would be their own parent by is the key; where that
    // does not tell either, the file does not, and the others are kept to be
    // asked. The order of the columns decides nothing: the leftmost is taken
    // only because one must be.
    qsizetype BreakKeyTie(const TParentColumns &parents, const QList<qsizetype> &candidates,
                          const QList<qsizetype> &rowNumbers, qsizetype best, const SKeyVotes &bestVotes)
    {
        const auto ownParents = [&](qsizetype key) {
            qsizetype own = 0;
            for (const auto &[column, field] : parents)
                own += m_Evidence->Links(column, key).m_OwnRows;
            return own;
        };
        QList<qsizetype> tied{best};
        for (const qsizetype c : candidates) {
            const SKeyVotes votes = KeyVotes(parents, c);
            if (c != best && !rowNumbers.contains(c) && m_Meanings.value(c).m_Field != BioImportFieldName
                && votes.m_Hits == bestVotes.m_Hits && votes.m_Sexed == bestVotes.m_Sexed)
                tied.append(c);
        }
        if (tied.size() == 1)
            return best;
        qsizetype fewest = ownParents(best);
        for (const qsizetype c : std::as_const(tied))
            fewest = std::min(fewest, ownParents(c));
        for (const qsizetype c : std::as_const(tied)) {
            if (const qsizetype own = ownParents(c); own != fewest)
                m_KeyRivals.append({c, own});
        }
        tied.removeIf([&](qsizetype c) { return ownParents(c) != fewest; });
        std::sort(tied.begin(), tied.end());
        m_KeyTie = tied.mid(1);
        return tied.front();
    }

    // The one note that says which column is the key and why.
    QString KeyNote() const
    {
        const qint32 key = IndexOf(BioImportFieldId);
        if (key < 0 || m_KeyReason == KeyNone)
            return {};
        QList<qsizetype> candidates = m_KeyCandidates;
        if (!candidates.contains(key))
            candidates.append(key);
        const TParentColumns parents = ParentColumns(false);
        const qsizetype named = m_WholeFile ? NamedCells(parents, candidates) : 0;
        const SKeyVotes votes = KeyVotes(parents, key);
        QString note;
        if (!m_KeyTie.isEmpty() && named == 0) {
            QStringList others;
            for (const qsizetype c : m_KeyTie)
                others.append(QStringLiteral("\"%1\"").arg(Heading(c)));
            note = QStringLiteral("The \"%1\" column and the %2 column%3 all hold different numbers or tags, and no "
                                  "parent names an animal of the file by either: a tie the file does not break. The "
                                  "\"%1\" column was taken as the key; where %4 is, choose it on the Columns page")
                       .arg(Heading(key), others.join(QStringLiteral(", ")),
                            others.size() == 1 ? QString() : QStringLiteral("s"),
                            others.size() == 1 ? QStringLiteral("the other") : QStringLiteral("another"));
        } else if (!m_KeyTie.isEmpty()) {
            QStringList others;
            for (const qsizetype c : m_KeyTie)
                others.append(QStringLiteral("\"%1\"").arg(Heading(c)));
            note = QStringLiteral("The \"%1\" column and the %2 column%3 hold as much of what the sires and dams "
                                  "name (%4 of the %5 parent cells that name an animal of the file): a tie the file "
                                  "does not break. The \"%1\" column was taken as the key; where %6 is, choose it "
                                  "on the Columns page")
                       .arg(Heading(key), others.join(QStringLiteral(", ")),
                            others.size() == 1 ? QString() : QStringLiteral("s"), DeductionCount(votes.m_Hits),
                            DeductionCount(named),
                            others.size() == 1 ? QStringLiteral("the other") : QStringLiteral("another"));
        } else if (m_KeyReason == KeyByNames)
            note = QStringLiteral("No column holds IDs: the \"%1\" column's names are the keys").arg(Heading(key));
        else if (m_KeyReason == KeyByHeading && named > 0)
            note = QStringLiteral("The \"%1\" column is the key, as its heading says; the sires and dams name %2 of "
                                  "the %3 parent cells that name an animal of the file")
                       .arg(Heading(key), DeductionCount(votes.m_Hits), DeductionCount(named));
        else if (m_KeyReason == KeyByHeading)
            note = QStringLiteral("The \"%1\" column is the key, as its heading says").arg(Heading(key));
        else if (m_KeyReason == KeyByValuesWrittenOtherwise)
            note = TakenText(key, QStringLiteral("%1 parent cells of the %2 rows looked at name its values written "
                                                 "otherwise")
                                      .arg(DeductionCount(m_KeyWrittenOtherwiseCells), DeductionCount(m_Rows.size())));
        else if (named > 0)
            note = TakenText(
                key, QStringLiteral("the sires and dams name %1 of its values (%2 of the %3 parent "
                                    "cells that name an animal of the file)")
                         .arg(DeductionCount(votes.m_Distinct), DeductionCount(votes.m_Hits), DeductionCount(named)));
        else
            note = TakenText(key, QStringLiteral("its values are all different and none is empty"));
        for (const auto &[rival, own] : m_KeyRivals) {
            note += QStringLiteral("; with the \"%1\" column as the key, %2 %3 would be named as %4 own parent")
                        .arg(Heading(rival), DeductionCount(own),
                             GetBioTerm(kBioTermAnimal, BioTermLowerCase | (own == 1 ? 0 : BioTermPlural)),
                             own == 1 ? QStringLiteral("its") : QStringLiteral("their"));
        }
        return note;
    }

    // The columns read as a sex or a date from their values keep them as
    // written too, in a field of the heading's name.
    void KeepGuessesAsWritten()
    {
        for (const qsizetype c : std::as_const(m_Guessed)) {
            const qint32 field = Col(c).m_Field;
            if (field != BioImportFieldSex && field != BioImportFieldDateOfBirth && field != BioImportFieldDateOfDeath)
                continue;
            m_Told->m_Guesses.append({c, Heading(c)});
        }
    }

    // Columns whose headings the table does not know are read from their values,
    // for what no heading claimed.
    void GuessUnknownHeadings(bool parentsNamed)
    {
        const auto unknown = [this](qsizetype c) { return !m_Decided.at(c); };
        for (qsizetype c = 0; c < m_Decided.size(); ++c) {
            if (!unknown(c))
                continue;
            if (!parentsNamed && DecideParentByLinks(c))
                continue;
            GuessByKind(c);
        }
    }

    // A column of sex words only is the sex, one of dates only the date of birth.
    bool GuessByKind(qsizetype c)
    {
        const SDeductionFacts &facts = m_Facts.at(c);
        if (!Has(BioImportFieldSex) && facts.m_Values > 0 && facts.m_SexWords == facts.m_Values) {
            Set(c, BioImportFieldSex);
            NoteGuessed(c, QStringLiteral("it holds only the words of the sexes"));
            return true;
        }
        if (facts.OnlyDates() && !Has(BioImportFieldDateOfBirth)) {
            Set(c, BioImportFieldDateOfBirth, BioImportTypeDate);
            NoteGuessed(c, QStringLiteral("it holds dates"));
            return true;
        }
        return false;
    }

    // A column whose values are the IDs (or names) of other rows of the file,
    // rows nearly all of one sex, is a parent's column: the sire's where the
    // animals it names are mostly male, the dam's where mostly female.
    bool DecideParentByLinks(qsizetype c)
    {
        const std::optional<SLinkedRole> role = LinkedRole(c);
        if (!role)
            return false;
        const bool byId = role->m_Key == IndexOf(BioImportFieldId);
        const qint32 sireField = byId ? BioImportFieldSireId : BioImportFieldSireName;
        const qint32 damField = byId ? BioImportFieldDamId : BioImportFieldDamName;
        const bool sireFree = !Has(BioImportFieldSireId) && !Has(BioImportFieldSireName);
        const bool damFree = !Has(BioImportFieldDamId) && !Has(BioImportFieldDamName);
        QString most;
        qint32 field = 0;
        if (role->m_Sex == 1) {
            most = QStringLiteral(", most of them male");
            field = sireFree ? sireField : 0;
        } else if (role->m_Sex == 2) {
            most = QStringLiteral(", most of them female");
            field = damFree ? damField : 0;
        } else {
            // No sex tells the sires' column from the dams': the first is
            // taken for the sires', as files write them, and proves no sex.
            field = sireFree ? sireField : damFree ? damField : 0;
            most = QStringLiteral(", of no known sex: taken by its place");
            m_RolesByPlace = true;
        }
        if (field == 0 || GivesWayTo(c, *role))
            return false;
        Set(c, field);
        NoteTaken(c, QStringLiteral("its values name other %1 of the file%2")
                         .arg(GetBioTerm(kBioTermAnimal, BioTermPlural | BioTermLowerCase), most));
        return true;
    }

    // A column read as a parent's by the animals its values name.
    struct SLinkedRole
    {
        qint32 m_Key = -1;
        CEvidence::SLinks m_Links;
        // 1 where the animals named are mostly male, 2 mostly female, 0 of no known sex.
        int m_Sex = 0;
        // What the register would contradict: cells naming no animal of the
        // file, animals their own parent, animals of the other sex.
        qsizetype Contradictions() const
        {
            return m_Links.m_Cells - m_Links.m_Hits + m_Links.m_OwnRows + std::min(m_Links.m_Males, m_Links.m_Females);
        }
    };
    // Whether the column's values are the IDs (or names) of other rows of the
    // file, rows nearly all of one sex, as a parent's are.
    std::optional<SLinkedRole> LinkedRole(qsizetype c) const
    {
        if (!m_WholeFile)
            return std::nullopt;
        for (const qint32 key : {IndexOf(BioImportFieldId), IndexOf(BioImportFieldName)}) {
            if (key < 0 || key == c)
                continue;
            const CEvidence::SLinks links = m_Evidence->Links(c, key);
            if (links.m_Hits == 0 || links.m_Hits * 2 <= links.m_Cells)
                continue;
            // Values that name the row they stand in are a copy of the key ("Reg
            // no" beside "ID"), and ones naming males and females alike are counts
            // or measures that happen to equal IDs ("Litter size").
            const qsizetype sexed = links.m_Males + links.m_Females;
            if (links.m_OwnRows * 2 > links.m_Distinct || std::max(links.m_Males, links.m_Females) * 10 < sexed * 9)
                continue;
            const int sex = links.m_Males > links.m_Females ? 1 : links.m_Females > links.m_Males ? 2 : 0;
            return SLinkedRole{key, links, sex};
        }
        return std::nullopt;
    }
    // Whether another column of a heading the table does not know reads as the
    // same parent and contradicts less: a pen's or a litter's few numbers that
    // happen to name animals of one sex give way to the parent's own column,
    // and a note says why.
    bool GivesWayTo(qsizetype c, const SLinkedRole &role)
    {
        for (qsizetype other = 0; other < m_Decided.size(); ++other) {
            if (other == c || m_Decided.at(other) || m_Meanings.value(other).IsKnown())
                continue;
            const std::optional<SLinkedRole> rival = LinkedRole(other);
            // Without sexes, the columns' places tell the sires' from the dams'.
            if (!rival || role.m_Sex == 0 || rival->m_Sex != role.m_Sex || rival->m_Key != role.m_Key
                || rival->Contradictions() >= role.Contradictions())
                continue;
            const qsizetype count = role.Contradictions();
            Note(QStringLiteral("The \"%1\" column names %2 of the file too, but was kept as a field: read as the "
                                "parent, it leaves %3 contradiction%4 (animals their own parent, parents without a "
                                "line or of the other sex), the \"%5\" column %6")
                     .arg(Heading(c), GetBioTerm(kBioTermAnimal, BioTermPlural | BioTermLowerCase),
                          DeductionCount(count), count == 1 ? QString() : QStringLiteral("s"), Heading(other),
                          DeductionCount(rival->Contradictions())));
            return true;
        }
        return false;
    }

    // The words of a column of few values that the parents' roles prove.
    CBioImportRoleWords RoleWords(qsizetype c) const
    {
        const auto counts = [&](qint32 idField, qint32 nameField) -> CEvidence::TFewCounts {
            qint32 parent = IndexOf(idField);
            qint32 key = IndexOf(BioImportFieldId);
            if (parent < 0) {
                parent = IndexOf(nameField);
                key = IndexOf(BioImportFieldName);
            }
            if (parent < 0 || key < 0)
                return {};
            return m_Evidence->NamedRowsValues(parent, key, c);
        };
        return CBioImportRoleWords(counts(BioImportFieldSireId, BioImportFieldSireName),
                                   counts(BioImportFieldDamId, BioImportFieldDamName));
    }

    static bool IsSexLikeWord(const QString &word)
    {
        constexpr qsizetype kLongestSexWord = 15;
        return !word.isEmpty() && word.size() <= kLongestSexWord
               && std::all_of(word.cbegin(), word.cend(), [](QChar c) { return c.isLetter() || c == u'.'; });
    }

    // The sexes where the file writes them in words no list knows ("hane" and
    // "hona"), alone or beside listed ones ("M" and "hane"), in a column under a
    // heading the table does not know or under the sex's own: the sires and dams
    // of the file prove which word is which. The words join the set's sex words,
    // so that the rows are read with them.
    void ProveSexByRoles()
    {
        if (m_RolesByPlace)
            return;
        const CBioSexWords listed(m_Cols->m_MaleWords, m_Cols->m_FemaleWords);
        const qint32 sexColumn = IndexOf(BioImportFieldSex);
        for (qsizetype c = 0; c < m_Decided.size(); ++c) {
            const SDeductionFacts &facts = m_Facts.at(c);
            // A column left undecided is one of a heading the table does not know.
            const bool candidate =
                sexColumn >= 0 ? c == sexColumn : !m_Decided.at(c) && facts.Has(CEvidence::KindText);
            // A column of listed words alone is read as it stands.
            if (!candidate || facts.m_SexWords == facts.m_Values)
                continue;
            const CBioImportRoleWords roles = RoleWords(c);
            if (!roles.IsProven())
                continue;
            const CBioImportFewValues &few = m_Evidence->Column(c)->m_Few;
            QStringList words[2];
            QStringList unlisted[2];
            bool refuted = false;
            for (const int sex : {1, 2}) {
                for (const qsizetype index : sex == 1 ? roles.MaleWords() : roles.FemaleWords()) {
                    const QString word = few.Text(index);
                    const int read = listed.Sex(word, true);
                    // A sex is a word ("hane", "Rüde"), never a phrase or a note that
                    // happens to split a small file's sires from its dams
                    // ("co-owned"); a word listed for the other sex, or one that
                    // would split the list, is left to the user.
                    refuted = refuted || !IsSexLikeWord(word) || word.contains(QLatin1Char(','))
                              || (read != 0 && read != sex);
                    words[sex - 1].append(QLatin1Char('"') + word + QLatin1Char('"'));
                    if (read == 0)
                        unlisted[sex - 1].append(word);
                }
            }
            // The sex's column needs no proof of words listed.
            if (refuted || (c == sexColumn && unlisted[0].isEmpty() && unlisted[1].isEmpty()))
                continue;
            for (const QString &word : std::as_const(unlisted[0]))
                m_Cols->m_MaleWords += (m_Cols->m_MaleWords.isEmpty() ? QString() : QStringLiteral(",")) + word;
            for (const QString &word : std::as_const(unlisted[1]))
                m_Cols->m_FemaleWords += (m_Cols->m_FemaleWords.isEmpty() ? QString() : QStringLiteral(",")) + word;
            const QString reason = QStringLiteral("%1 %2 of the %3 of the file, %4 of the %5")
                                       .arg(words[0].join(QStringLiteral(", ")),
                                            words[0].size() == 1 ? QStringLiteral("is the word")
                                                                 : QStringLiteral("are the words"),
                                            GetBioTerm(kBioTermSire, BioTermPlural | BioTermLowerCase),
                                            words[1].join(QStringLiteral(", ")),
                                            GetBioTerm(kBioTermDam, BioTermPlural | BioTermLowerCase));
            if (c != sexColumn) {
                Set(c, BioImportFieldSex);
                NoteGuessed(c, reason);
            } else {
                NoteTaken(c, reason);
            }
            return;
        }
    }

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
    SVotes Votes(qsizetype column, qsizetype idColumn, qsizetype nameColumn) const
    {
        SVotes votes;
        const CEvidence::SColumn *values = m_Evidence->Column(column);
        const CEvidence::SColumn *ids = m_Evidence->Column(idColumn);
        const CEvidence::SColumn *names = m_Evidence->Column(nameColumn);
        if (!values || !ids || !names)
            return votes;
        for (auto it = values->m_Distinct.cbegin(); it != values->m_Distinct.cend(); ++it) {
            if (it->m_NoParent)
                continue;
            const auto id = ids->m_Distinct.constFind(it.key());
            const auto name = names->m_Distinct.constFind(it.key());
            if (name != names->m_Distinct.cend())
                votes.m_Names += it->m_Count;
            if (id != ids->m_Distinct.cend())
                votes.m_Ids += it->m_Count;
            if (id != ids->m_Distinct.cend() && name != names->m_Distinct.cend() && id->m_FirstRow != name->m_FirstRow)
                votes.m_ReadingsDiffer = true;
        }
        return votes;
    }

    // A parent's column under a heading that may mean its IDs or its names
    // ("Sire"), beside an ID and a name column, holds names when more of its
    // values are names of the rows than IDs of them, as the program's own
    // exports give parents. Where they are as much the one as the other but name
    // other animals read one way than the other, the heading, which does not say
    // ID, reads names, and a note says so.
    void DecideIdsOrNames(qsizetype column, qint32 nameField)
    {
        const qint32 idColumn = IndexOf(BioImportFieldId);
        const qint32 nameColumn = IndexOf(BioImportFieldName);
        if (idColumn < 0 || nameColumn < 0 || Has(nameField))
            return;
        const SVotes votes = Votes(column, idColumn, nameColumn);
        const QString heading = Label(column);
        const bool sire = nameField == BioImportFieldSireName;
        if (votes.m_Names > votes.m_Ids) {
            Col(column).m_Field = nameField;
            Note(QStringLiteral("The \"%1\" column holds names, not IDs: each %2 is the %3 of that name")
                     .arg(heading, DeductionTerm(sire ? kBioTermSire : kBioTermDam), DeductionTerm(kBioTermAnimal)));
            return;
        }
        if (votes.m_Names == 0 || votes.m_Names < votes.m_Ids || !votes.m_ReadingsDiffer)
            return;
        Col(column).m_Field = nameField;
        Note(QStringLiteral("The values of the \"%1\" column are both IDs and names of animals in the file, of "
                            "different animals: they were read as names, as the heading does not say ID")
                 .arg(heading));
    }

    // A parent's column decided by its heading whose values name animals nearly
    // all of the other sex: the heading stands, and a note says so.
    void NoteContradictions()
    {
        if (!m_WholeFile)
            return;
        constexpr qsizetype kFewestSexed = 3;
        for (const qint32 field :
             {BioImportFieldSireId, BioImportFieldDamId, BioImportFieldSireName, BioImportFieldDamName}) {
            const qint32 column = IndexOf(field);
            const bool byName = field == BioImportFieldSireName || field == BioImportFieldDamName;
            const qint32 key = IndexOf(byName ? BioImportFieldName : BioImportFieldId);
            if (column < 0 || key < 0)
                continue;
            const CEvidence::SLinks links = m_Evidence->Links(column, key);
            const bool sire = field == BioImportFieldSireId || field == BioImportFieldSireName;
            const qsizetype sexed = links.m_Males + links.m_Females;
            const qsizetype other = sire ? links.m_Females : links.m_Males;
            if (sexed < kFewestSexed || other * 10 < sexed * 9)
                continue;
            Note(QStringLiteral("The \"%1\" column names mostly %2 %3 (%4 of the %5 that have a sex): it was read "
                                "as the %6, as its heading says")
                     .arg(Label(column), DeductionTerm(sire ? kBioTermFemale : kBioTermMale),
                          GetBioTerm(kBioTermAnimal, BioTermPlural | BioTermLowerCase), QString::number(other),
                          QString::number(sexed),
                          GetBioTerm(sire ? kBioTermSire : kBioTermDam, BioTermPlural | BioTermLowerCase)));
        }
    }

    // No heading the table knows: the first column of plain values, all different
    // and none empty, is the ID; the other columns follow from their values.
    void ByValues()
    {
        // Row numbers are the ID only where no other column could be.
        qsizetype idColumn = -1;
        for (const bool rowNumbers : {false, true}) {
            for (qsizetype c = 0; c < m_Facts.size() && idColumn < 0; ++c) {
                if (m_Facts.at(c).LooksLikeIds() && IsRowNumbers(c) == rowNumbers)
                    idColumn = c;
            }
        }
        if (idColumn < 0) {
            // Without an ID nothing is read: the set starts from its defaults.
            m_Cols->m_Cols.clear();
            return;
        }
        Set(idColumn, BioImportFieldId);
        m_KeyReason = KeyByValues;
        for (qsizetype c = 0; c < m_Facts.size(); ++c) {
            if (m_Facts.at(c).LooksLikeIds())
                m_KeyCandidates.append(c);
        }
        LeaveOutRowNumbers();
        const bool numericIds = !m_Facts.at(idColumn).Has(CEvidence::KindText);
        // With the whole file, parents are the columns whose values name rows.
        for (qsizetype c = 0; c < m_Facts.size(); ++c) {
            if (!m_Decided.at(c))
                DecideParentByLinks(c);
        }
        ProveSexByRoles();
        // The sample rows alone cannot show which columns name other rows: there
        // the columns after the ID are the parents by their place. The whole
        // file shows it, and a column that names no row is no parent.
        const bool parentsByPlace = !m_WholeFile;
        qint32 userCounter = 1;
        for (qsizetype c = 0; c < m_Facts.size(); ++c) {
            if (m_Decided.at(c))
                continue;
            const SDeductionFacts &facts = m_Facts.at(c);
            if (GuessByKind(c))
                continue;
            const bool text = facts.Has(CEvidence::KindText);
            const bool parentIds = parentsByPlace && facts.Has(CEvidence::KindInteger)
                                   && !facts.Has(CEvidence::KindDecimal | CEvidence::KindDate) && numericIds;
            if (text && numericIds && !Has(BioImportFieldName)) {
                Set(c, BioImportFieldName);
            } else if (text && !numericIds && parentsByPlace && !Has(BioImportFieldSireId)) {
                Set(c, BioImportFieldSireId);
            } else if (text && !numericIds && parentsByPlace && !Has(BioImportFieldDamId)) {
                Set(c, BioImportFieldDamId);
            } else if (!text && parentIds && !Has(BioImportFieldSireId)) {
                Set(c, BioImportFieldSireId);
            } else if (!text && parentIds && !Has(BioImportFieldDamId)) {
                Set(c, BioImportFieldDamId);
            } else {
                SetUser(c, Label(c).isEmpty() ? QStringLiteral("User%1").arg(userCounter++) : Label(c));
                continue;
            }
        }
        // Columns without a heading are labelled by what they were taken for.
        for (qsizetype c = 0; c < m_Facts.size(); ++c) {
            if (Label(c).isEmpty() && Col(c).m_Field != BioImportFieldUser && Col(c).m_Field != BioImportFieldIgnore)
                Col(c).m_Label = ValueModeLabel(Col(c).m_Field);
        }
    }

    static QString ValueModeLabel(qint32 field)
    {
        const auto term = [](int index) { return GetBioTerm(index, BioTermUpperCase); };
        switch (field) {
        case BioImportFieldId:
            return QStringLiteral("ID");
        case BioImportFieldName:
            return QStringLiteral("NAME");
        case BioImportFieldSex:
            return term(kBioTermSex);
        case BioImportFieldDateOfBirth:
            return term(kBioTermDateOfBirth);
        case BioImportFieldSireId:
            return term(kBioTermSire) + QStringLiteral(" ID");
        case BioImportFieldDamId:
            return term(kBioTermDam) + QStringLiteral(" ID");
        default:
            return BioImportFieldCaption(field);
        }
    }

    // IDs are read as text, as written. A user field takes the type of all its
    // values: whole numbers (none with a leading zero, which a number would
    // lose), numbers, or dates; text otherwise. Words for a missing value are
    // none of its values.
    void CorrectTypes()
    {
        constexpr int kWhole = CEvidence::KindEmpty | CEvidence::KindInteger | CEvidence::KindMissing;
        for (qsizetype c = 0; c < m_Cols->m_Cols.size(); ++c) {
            CBioImportCol &col = Col(c);
            if (col.m_Field == BioImportFieldId || col.m_Field == BioImportFieldSireId
                || col.m_Field == BioImportFieldDamId) {
                col.m_Type = BioImportTypeText;
                continue;
            }
            if (col.m_Field != BioImportFieldUser)
                continue;
            const SDeductionFacts &facts = m_Facts.at(c);
            // Numbers of eight digits are dates only where a heading or the date
            // of birth asks for them: in a field of their own they are chip or
            // tag numbers as often, kept as written.
            if (facts.AllCompact())
                col.m_Type = BioImportTypeText;
            else if (facts.OnlyDates())
                col.m_Type = BioImportTypeDate;
            else if (!facts.Has(~kWhole))
                col.m_Type = facts.m_LeadingZeros > 0 ? BioImportTypeText : BioImportTypeInteger;
            else if (!facts.Has(~(kWhole | CEvidence::KindDecimal)))
                col.m_Type = facts.m_LeadingZeros > 0 ? BioImportTypeText : BioImportTypeNumber;
            else
                col.m_Type = BioImportTypeText;
        }
    }

    const CBioImportHeadings &m_Headings;
    CBioImportCols *m_Cols;
    const QStringList &m_Headers;
    const QList<QStringList> &m_Rows;
    const CBioImportEvidence *m_Evidence;
    const bool m_WholeFile;
    QStringList *m_Notes;
    // What the import is told besides the columns.
    CBioImportDeductionFacts *m_Told;
    // Why the key is the key, and the columns that stood for it.
    enum EKeyReason { KeyNone, KeyByHeading, KeyByNames, KeyByValues, KeyByValuesWrittenOtherwise };
    EKeyReason m_KeyReason = KeyNone;
    // Where the parents name the key's values written otherwise: the parent cells that do.
    qsizetype m_KeyWrittenOtherwiseCells = 0;
    QList<qsizetype> m_KeyCandidates;
    // The other columns that may be the key as well as the one taken; those
    // the parents name as much, by how many animals they would make their own parent.
    QList<qsizetype> m_KeyTie;
    QList<std::pair<qsizetype, qsizetype>> m_KeyRivals;
    // Columns whose meaning their values gave, in the order taken.
    QList<qsizetype> m_Guessed;
    QList<CBioHeadingMeaning> m_Meanings;
    QList<SDeductionFacts> m_Facts;
    QList<bool> m_Decided;
    // A parent's column was taken by its place, the sexes of the animals it
    // names unknown: its role proves no sex word.
    bool m_RolesByPlace = false;
    // By a parent's ID field, the column taken for it over the headings' order.
    QHash<qint32, qsizetype> m_ParentChoice;
};

} // namespace

CBioImportColumnDeduction::CBioImportColumnDeduction(const CBioImportHeadings &headings)
    : m_Headings(headings)
{
}

void CBioImportColumnDeduction::Deduce(CBioImportCols *cols, const QStringList &headers,
                                       const QList<QStringList> &sampleRows, const QString &dateFormat,
                                       const CBioImportEvidence *evidence, QStringList *notes,
                                       CBioImportDeductionFacts *facts) const
{
    cols->m_DateFormat = dateFormat;
    const QList<QStringList> &rows = evidence ? evidence->SpreadRows() : sampleRows;
    // Without the whole file, the sample rows stand for it, read as the file would be.
    CBioImportEvidence sample;
    if (!evidence)
        sample.GatherRows(headers, sampleRows, cols->m_MaleWords, cols->m_FemaleWords);
    const CBioImportCols given = *cols;
    const QStringList notesGiven = notes ? *notes : QStringList();
    CColumnDeductionRun run(m_Headings, cols, headers, rows, evidence ? *evidence : sample, evidence != nullptr, notes,
                            facts);
    run.Run();
    // A parent's column taken by a word inside its heading gives way to another
    // the headings claim for it where the register would contradict less.
    if (evidence) {
        CBioImportContradictions least(*evidence, *cols);
        QString taken;
        for (const auto &[field, column] : run.ParentAlternatives()) {
            CBioImportCols other = given;
            QStringList otherNotes = notesGiven;
            CBioImportDeductionFacts otherFacts;
            CColumnDeductionRun alternative(m_Headings, &other, headers, rows, *evidence, true, &otherNotes,
                                            facts ? &otherFacts : nullptr);
            alternative.ChooseParent(field, column);
            alternative.Run();
            const CBioImportContradictions contradictions(*evidence, other);
            if (contradictions.Total() >= least.Total())
                continue;
            const qint32 before = cols->IndexOfField(field) >= 0
                                      ? cols->IndexOfField(field)
                                      : cols->IndexOfField(field == BioImportFieldSireId ? BioImportFieldSireName
                                                                                         : BioImportFieldDamName);
            taken = QStringLiteral("The \"%1\" column was taken as the %2 rather than the \"%3\" column, whose "
                                   "heading names the %2 by a word inside it: read so, the file leaves %4; as "
                                   "taken, %5")
                        .arg(run.Heading(column), GetBioTerm(field == BioImportFieldSireId ? kBioTermSire : kBioTermDam,
                                                             BioTermLowerCase),
                             run.Heading(before), least.Text(), contradictions.Text());
            least = contradictions;
            *cols = other;
            if (notes)
                *notes = otherNotes;
            if (facts)
                *facts = otherFacts;
        }
        if (notes && !taken.isEmpty())
            notes->append(taken);
    }
    if (cols->m_Cols.isEmpty()) {
        const auto term = [](int index) { return GetBioTerm(index, BioTermUpperCase); };
        cols->m_Cols = {
            {BioImportFieldId, BioImportTypeText, QStringLiteral("ID")},
            {BioImportFieldSireId, BioImportTypeText, term(kBioTermSire)},
            {BioImportFieldDamId, BioImportTypeText, term(kBioTermDam)},
            {BioImportFieldSex, BioImportTypeText, term(kBioTermSex)},
            {BioImportFieldDateOfBirth, BioImportTypeDate, term(kBioTermDateOfBirth)},
        };
    }
    // The format follows the columns read as dates alone: whole numbers are dates
    // only there, and the dates of a column of text are never read as dates.
    if (evidence) {
        CBioImportDateReading::TShapeCounts shapes{};
        for (qsizetype c = 0; c < cols->m_Cols.size(); ++c) {
            const CEvidence::SColumn *column = evidence->Column(c);
            for (size_t s = 0; column && cols->m_Cols.at(c).ReadsDates() && s < shapes.size(); ++s)
                shapes[s] += column->m_DateShapes[s];
        }
        cols->m_DateFormat = CBioImportDateReading::DeduceFormat(shapes, dateFormat);
    }
}
