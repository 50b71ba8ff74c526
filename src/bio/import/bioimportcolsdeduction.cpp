#include "bioimportcolsdeduction.h"

#include "bioimportcols.h"
#include "bioimportevidence.h"
#include "bioterminology.h"
#include "bioterminologysettings.h"
#include "cmncalendars.h"
#include "cmndate.h"
#include "cmndateparser.h"
#include "cmnnumbertext.h"

#include <QHash>
#include <QRegularExpression>

#include <array>
#include <initializer_list>
#include <optional>

namespace {

// What the sample values of one column were seen to be.
enum EValueFlag : int {
    ValueEmpty = 0x01,
    ValueDate = 0x02,
    ValueDecimal = 0x04,
    ValueInteger = 0x08,
    ValueText = 0x10,
    ValueSexWord = 0x20,
};

QString Term(int term)
{
    return GetBioTerm(term, BioTermUpperCase);
}

bool EqualsAny(const QString &header, std::initializer_list<const char *> words)
{
    for (const char *word : words) {
        if (header == QLatin1String(word))
            return true;
    }
    return false;
}

bool ContainsAny(const QString &header, std::initializer_list<const char *> words)
{
    for (const char *word : words) {
        if (header.contains(QLatin1String(word)))
            return true;
    }
    return false;
}

bool IsIdWord(const QString &header)
{
    return EqualsAny(header, {"ID", "IDSELF", "SELFID", "NO", "NUM", "KEY"});
}

bool IsSexWord(const QString &header)
{
    return EqualsAny(header, {"SEX", "GENDER"}) || header == Term(BioTermSex);
}

bool IsSuffixWord(const QString &header)
{
    return EqualsAny(header, {"SUFFIX", "NAME SUFFIX"}) || header == Term(BioTermSuffix);
}

bool IsIgnoreWord(const QString &header)
{
    return EqualsAny(header, {"UNUSED", "IGNORE", "VOID"});
}

// A heading that is one of the words or the term's word, or that holds one word of
// each of the two groups ("SIRE" and "ID" in "SIRE REG NO").
bool MatchesKeywords(const QString &header, std::initializer_list<const char *> words, int term,
                     std::initializer_list<const char *> subjectWords, std::initializer_list<const char *> kindWords)
{
    return EqualsAny(header, words) || header == Term(term)
           || (ContainsAny(header, kindWords) && ContainsAny(header, subjectWords));
}

class CFoundFields
{
public:
    bool Has(qint32 field) const { return m_Found.at(field); }
    void Set(qint32 field) { m_Found.at(field) = true; }

private:
    std::array<bool, BioImportFieldSuffix + 1> m_Found{};
};

// The field and type the first matching rule gives a heading; false when none does.
bool HeaderRule(const QString &upper, bool secondPass, bool separateName, const CFoundFields &found,
                CBioImportCol *col)
{
    const auto give = [col](qint32 field, qint32 type) {
        col->m_Field = field;
        col->m_Type = type;
        return true;
    };
    if (!found.Has(BioImportFieldTitle) && BioIsTitleHeader(upper))
        return give(BioImportFieldTitle, BioImportTypeText);
    if (!found.Has(BioImportFieldId) && (IsIdWord(upper) || (!separateName && BioIsNameHeader(upper))))
        return give(BioImportFieldId, BioImportTypeText);
    if (separateName && found.Has(BioImportFieldId) && !found.Has(BioImportFieldName) && BioIsNameHeader(upper))
        return give(BioImportFieldName, BioImportTypeText);
    if (!found.Has(BioImportFieldSireId)
        && (BioIsSireIdHeader(upper) || (!separateName && BioIsSireNameHeader(upper))))
        return give(BioImportFieldSireId, BioImportTypeText);
    if (separateName && found.Has(BioImportFieldSireId) && !found.Has(BioImportFieldSireName)
        && BioIsSireNameHeader(upper))
        return give(BioImportFieldSireName, BioImportTypeText);
    if (!found.Has(BioImportFieldDamId) && (BioIsDamIdHeader(upper) || (!separateName && BioIsDamNameHeader(upper))))
        return give(BioImportFieldDamId, BioImportTypeText);
    if (separateName && found.Has(BioImportFieldDamId) && !found.Has(BioImportFieldDamName)
        && BioIsDamNameHeader(upper))
        return give(BioImportFieldDamName, BioImportTypeText);
    if (!found.Has(BioImportFieldSex) && IsSexWord(upper))
        return give(BioImportFieldSex, BioImportTypeText);
    if (!found.Has(BioImportFieldDateOfBirth) && BioIsDateOfBirthHeader(upper))
        return give(BioImportFieldDateOfBirth, BioImportTypeDate);
    if (!found.Has(BioImportFieldDateOfDeath) && BioIsDateOfDeathHeader(upper))
        return give(BioImportFieldDateOfDeath, BioImportTypeDate);
    if (!found.Has(BioImportFieldSuffix) && IsSuffixWord(upper))
        return give(BioImportFieldSuffix, BioImportTypeText);
    if (!secondPass)
        return false;
    return give(IsIgnoreWord(upper) ? BioImportFieldIgnore : BioImportFieldUser, BioImportTypeText);
}

// Named by the headings: two passes, so that a name heading standing before its
// ID heading still becomes the name once the ID is found. With a separate name
// the headings hold both an ID and a name; without one a name serves as the ID.
// Columns whose heading no rule knows become user fields; undecided marks them.
void DeduceFromHeaders(CBioImportCols *cols, const QStringList &headers, bool separateName, QList<bool> *undecided)
{
    undecided->fill(false, headers.size());
    QList<bool> done(headers.size(), false);
    cols->m_Cols.fill(CBioImportCol(), headers.size());
    CFoundFields found;
    for (const bool secondPass : {false, true}) {
        for (qsizetype i = 0; i < headers.size(); ++i) {
            if (done.at(i))
                continue;
            const QString trimmed = headers.at(i).trimmed();
            CBioImportCol &col = cols->m_Cols[i];
            if (!HeaderRule(trimmed.toUpper(), secondPass, separateName, found, &col))
                continue;
            col.m_Label = trimmed;
            done[i] = true;
            found.Set(col.m_Field);
            (*undecided)[i] = secondPass && col.m_Field == BioImportFieldUser;
        }
    }
}

// dates is null when no date format is given.
int ValueFlag(const QString &value, const CCmnDateParser *dates, const QStringList &sexWords)
{
    if (value.isEmpty())
        return ValueEmpty;
    // Whole numbers first: with a date format that allows a year alone, every
    // number of two or four digits would otherwise be a date.
    if (CmnIsIntegerText(value))
        return CBioImportEvidence::IsWholeNumber(value) ? ValueInteger : ValueText;
    if (dates && !dates->Parse(value, CmnDateCalendarGregorian).IsEmpty())
        return ValueDate;
    if (CmnIsDecimalNumberText(value))
        return ValueDecimal;
    return sexWords.contains(value.toUpper()) ? ValueText | ValueSexWord : ValueText;
}

// Classified by the sample values: the first column of plain IDs becomes the ID
// column, and the others follow from what their values are.
void DeduceFromValues(CBioImportCols *cols, const QStringList &headers, const QList<QStringList> &rows,
                      const QString &dateFormat)
{
    qsizetype count = 0;
    for (const QStringList &row : rows)
        count = qMax(count, row.size());
    const QStringList sexWords =
        cols->m_MaleWords.toUpper().split(QLatin1Char(',')) + cols->m_FemaleWords.toUpper().split(QLatin1Char(','));
    // The format is read once for all the sample values.
    std::optional<CCmnDateParser> dates;
    if (!dateFormat.isEmpty())
        dates.emplace(dateFormat);
    QList<int> flags(count, 0);
    for (const QStringList &row : rows) {
        for (qsizetype i = 0; i < row.size(); ++i)
            flags[i] |= ValueFlag(row.at(i), dates ? &*dates : nullptr, sexWords);
    }

    qsizetype idColumn = -1;
    for (qsizetype i = 0; i < count && idColumn < 0; ++i) {
        const bool plain = (flags.at(i) & (ValueInteger | ValueText)) != 0;
        if (plain && !(flags.at(i) & (ValueEmpty | ValueDate | ValueDecimal | ValueSexWord)))
            idColumn = i;
    }
    if (idColumn < 0)
        return;
    const bool numericIds = !(flags.at(idColumn) & ValueText);

    CFoundFields found;
    qint32 userCounter = 1;
    const auto userField = [&](qsizetype i, qint32 type) {
        QString label;
        if (i < headers.size()) {
            label = headers.at(i).trimmed();
        } else {
            label = QStringLiteral("User%1").arg(userCounter);
            ++userCounter;
        }
        return CBioImportCol{BioImportFieldUser, type, label};
    };
    const auto field = [&found](qint32 code, qint32 type, const QString &label) {
        found.Set(code);
        return CBioImportCol{code, type, label};
    };
    for (qsizetype i = 0; i < count; ++i) {
        const int f = flags.at(i);
        CBioImportCol col;
        if (i == idColumn) {
            col = field(BioImportFieldId, BioImportTypeText, QStringLiteral("ID"));
        } else if (f & ValueText) {
            if ((f & ValueSexWord) && !found.Has(BioImportFieldSex))
                col = field(BioImportFieldSex, BioImportTypeText, Term(BioTermSex));
            else if ((f & ValueDate) && !found.Has(BioImportFieldDateOfBirth))
                col = field(BioImportFieldDateOfBirth, BioImportTypeDate, Term(BioTermDateOfBirth));
            else if (numericIds && !found.Has(BioImportFieldName))
                col = field(BioImportFieldName, BioImportTypeText, QStringLiteral("NAME"));
            else if (!numericIds && !found.Has(BioImportFieldSireId))
                col = field(BioImportFieldSireId, BioImportTypeText, Term(BioTermSire) + QStringLiteral(" ID"));
            else if (!numericIds && !found.Has(BioImportFieldDamId))
                col = field(BioImportFieldDamId, BioImportTypeText, Term(BioTermDam) + QStringLiteral(" ID"));
            else
                col = userField(i, BioImportTypeText);
        } else {
            // A column that holds dates is no parent ID, even where some of its
            // values are years alone.
            const bool parentIds = (f & ValueInteger) && !(f & (ValueDecimal | ValueDate)) && numericIds;
            if (parentIds && !found.Has(BioImportFieldSireId))
                col = field(BioImportFieldSireId, BioImportTypeInteger, Term(BioTermSire));
            else if (parentIds && !found.Has(BioImportFieldDamId))
                col = field(BioImportFieldDamId, BioImportTypeInteger, Term(BioTermDam));
            else if ((f & ValueDate) && !found.Has(BioImportFieldDateOfBirth))
                col = field(BioImportFieldDateOfBirth, BioImportTypeDate, Term(BioTermDateOfBirth));
            else if ((f & ValueDate) && !(f & ValueDecimal))
                // Read as numbers, every date of the column would be dropped.
                col = userField(i, BioImportTypeDate);
            else
                col = userField(i, (f & ValueDecimal) ? BioImportTypeNumber : BioImportTypeInteger);
        }
        cols->m_Cols.append(col);
    }
}

bool IsIdField(qint32 field)
{
    return field == BioImportFieldId || field == BioImportFieldSireId || field == BioImportFieldDamId;
}

// The kinds of values each column holds (CBioImportEvidence::EValueKind), over
// the whole file when it was surveyed, else over the sample rows.
QList<int> ColumnKinds(qsizetype count, const QList<QStringList> &rows, const CBioImportEvidence *evidence)
{
    QList<int> kinds(count, 0);
    for (qsizetype i = 0; i < count; ++i) {
        if (evidence) {
            const CBioImportEvidence::SColumn *column = evidence->Column(i);
            kinds[i] = column ? column->m_Kinds : CBioImportEvidence::KindEmpty;
            continue;
        }
        for (const QStringList &row : rows)
            kinds[i] |= CBioImportEvidence::KindOfValue(row.value(i).trimmed());
    }
    return kinds;
}

// ID columns become Integer when every value of every one of them is a whole
// number; user fields take the type of their values unless one is text.
void CorrectTypes(CBioImportCols *cols, const QList<int> &kinds)
{
    constexpr int kWhole = CBioImportEvidence::KindEmpty | CBioImportEvidence::KindInteger;
    bool allIntegers = true;
    for (qsizetype i = 0; i < cols->m_Cols.size(); ++i) {
        if (IsIdField(cols->m_Cols.at(i).m_Field) && (kinds.value(i) & ~kWhole))
            allIntegers = false;
    }
    for (qsizetype i = 0; i < cols->m_Cols.size(); ++i) {
        CBioImportCol &col = cols->m_Cols[i];
        if (allIntegers && IsIdField(col.m_Field))
            col.m_Type = BioImportTypeInteger;
        // A date column keeps its type: read as numbers, its dates would be dropped.
        if (col.m_Field != BioImportFieldUser || col.m_Type == BioImportTypeDate)
            continue;
        const int kind = kinds.value(i);
        if (kind & ~(kWhole | CBioImportEvidence::KindDecimal))
            continue;
        col.m_Type = (kind & CBioImportEvidence::KindDecimal) ? BioImportTypeNumber : BioImportTypeInteger;
    }
}

// How the values of a parent column stand among the rows' IDs and names: votes
// by cell, and whether some value is the ID of one row and the name of another.
struct SParentVotes
{
    qsizetype m_Names = 0;
    qsizetype m_Ids = 0;
    bool m_ReadingsDiffer = false;
};

SParentVotes VotesFromRows(qsizetype column, qsizetype idColumn, qsizetype nameColumn,
                           const QList<QStringList> &rows)
{
    QHash<QString, qsizetype> ids;
    QHash<QString, qsizetype> names;
    bool wholeIds = true;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        // Each value stands for the first row that has it, as in the evidence.
        if (const QString id = rows.at(r).value(idColumn).trimmed().toUpper(); !id.isEmpty()) {
            if (!ids.contains(id))
                ids.insert(id, r);
            wholeIds = wholeIds && CBioImportEvidence::IsWholeNumber(id);
        }
        const QString name = rows.at(r).value(nameColumn).trimmed().toUpper();
        if (!name.isEmpty() && !names.contains(name))
            names.insert(name, r);
    }
    SParentVotes votes;
    for (const QStringList &row : rows) {
        const QString value = row.value(column).trimmed().toUpper();
        if (value.isEmpty())
            continue;
        const auto id = ids.constFind(value);
        const auto name = names.constFind(value);
        if (name != names.cend() || (wholeIds && !CBioImportEvidence::IsWholeNumber(value)))
            ++votes.m_Names;
        if (id != ids.cend())
            ++votes.m_Ids;
        if (id != ids.cend() && name != names.cend() && *id != *name)
            votes.m_ReadingsDiffer = true;
    }
    return votes;
}

SParentVotes VotesFromEvidence(qsizetype column, qsizetype idColumn, qsizetype nameColumn,
                               const CBioImportEvidence &evidence)
{
    SParentVotes votes;
    const CBioImportEvidence::SColumn *values = evidence.Column(column);
    const CBioImportEvidence::SColumn *ids = evidence.Column(idColumn);
    const CBioImportEvidence::SColumn *names = evidence.Column(nameColumn);
    if (!values || !ids || !names)
        return votes;
    constexpr int kWhole = CBioImportEvidence::KindEmpty | CBioImportEvidence::KindInteger;
    const bool wholeIds = !(ids->m_Kinds & ~kWhole);
    for (auto it = values->m_Distinct.cbegin(); it != values->m_Distinct.cend(); ++it) {
        const auto id = ids->m_Distinct.constFind(it.key());
        const auto name = names->m_Distinct.constFind(it.key());
        if (name != names->m_Distinct.cend() || (wholeIds && !it->m_Integer))
            votes.m_Names += it->m_Count;
        if (id != ids->m_Distinct.cend())
            votes.m_Ids += it->m_Count;
        if (id != ids->m_Distinct.cend() && name != names->m_Distinct.cend() && id->m_FirstRow != name->m_FirstRow)
            votes.m_ReadingsDiffer = true;
    }
    return votes;
}

bool HasIdKindWord(const QString &upper)
{
    const QStringList words = upper.split(QRegularExpression(QStringLiteral("[^A-Z0-9]+")), Qt::SkipEmptyParts);
    for (const char *word : {"ID", "NO", "NUM", "NR", "KEY"}) {
        if (words.contains(QLatin1String(word)))
            return true;
    }
    return false;
}

// With an ID and a separate name column, a parent column under a heading that
// may mean its IDs or its names ("Sire") holds names when more of its values are
// names of the rows than IDs of them, as the program's own exports give parents.
// Where every ID is a whole number, a value that is none can only be a name.
// Where the values are as much the one as the other but name other animals read
// one way than the other (ear tags that are also record numbers), the heading
// decides: one that says ID reads IDs, any other names, and a note says so.
void FindParentNames(CBioImportCols *cols, const QStringList &headers, const QList<QStringList> &rows,
                     const CBioImportEvidence *evidence, QStringList *notes)
{
    const qint32 idColumn = cols->IndexOfField(BioImportFieldId);
    const qint32 nameColumn = cols->IndexOfField(BioImportFieldName);
    if (idColumn < 0 || nameColumn < 0)
        return;
    struct SRole
    {
        qint32 m_IdField;
        qint32 m_NameField;
        int m_Term;
        bool (*m_NameHeading)(const QString &);
    };
    for (const SRole &role :
         {SRole{BioImportFieldSireId, BioImportFieldSireName, BioTermSire, BioIsSireNameHeader},
          SRole{BioImportFieldDamId, BioImportFieldDamName, BioTermDam, BioIsDamNameHeader}}) {
        const qint32 column = cols->IndexOfField(role.m_IdField);
        const QString heading = headers.value(column).trimmed();
        if (column < 0 || cols->IndexOfField(role.m_NameField) >= 0 || !role.m_NameHeading(heading.toUpper()))
            continue;
        const SParentVotes votes = evidence ? VotesFromEvidence(column, idColumn, nameColumn, *evidence)
                                            : VotesFromRows(column, idColumn, nameColumn, rows);
        const QString parent = GetBioTerm(role.m_Term, BioTermLowerCase);
        const QString animal = GetBioTerm(BioTermAnimal, BioTermLowerCase);
        if (votes.m_Names > votes.m_Ids) {
            cols->m_Cols[column].m_Field = role.m_NameField;
            if (notes)
                notes->append(QStringLiteral("The \"%1\" column holds names, not IDs: each %2 is the %3 of that name")
                                  .arg(heading, parent, animal));
            continue;
        }
        if (votes.m_Names == 0 || votes.m_Names < votes.m_Ids || !votes.m_ReadingsDiffer)
            continue;
        const bool byName = !HasIdKindWord(heading.toUpper());
        if (byName)
            cols->m_Cols[column].m_Field = role.m_NameField;
        if (notes)
            notes->append(
                byName ? QStringLiteral("The values of the \"%1\" column are both IDs and names of animals in the "
                                        "file, of different animals: they were read as names, as the heading "
                                        "does not say ID")
                             .arg(heading)
                       : QStringLiteral("The values of the \"%1\" column are both IDs and names of animals in the "
                                        "file, of different animals: they were read as IDs, as the heading says")
                             .arg(heading));
    }
}

// A column whose heading said nothing, decided by its values over the whole file:
// one whose values are the IDs (or names) of other rows, where they are sexed
// nearly all of one sex, is a parent column, the sire's where the animals it
// names are mostly male, the dam's where mostly female; one of sex words only is
// the sex; one of dates the date of birth.
void DecideFromEvidence(CBioImportCols *cols, const QList<bool> &undecided, const CBioImportEvidence &evidence,
                        QStringList *notes)
{
    const auto has = [cols](qint32 field) { return cols->IndexOfField(field) >= 0; };
    const qint32 idColumn = cols->IndexOfField(BioImportFieldId);
    const qint32 nameColumn = cols->IndexOfField(BioImportFieldName);
    for (qsizetype c = 0; c < undecided.size() && c < cols->m_Cols.size(); ++c) {
        const CBioImportEvidence::SColumn *column = evidence.Column(c);
        if (!undecided.at(c) || !column || column->m_Values == 0)
            continue;
        CBioImportCol &col = cols->m_Cols[c];
        QString reason;
        for (const qint32 key : {idColumn, nameColumn}) {
            if (key < 0 || key == c)
                continue;
            const CBioImportEvidence::SLinks links = evidence.Links(c, key);
            if (links.m_Hits == 0 || links.m_Hits * 2 <= links.m_Cells)
                continue;
            // Values that name the row they stand in are a copy of the key
            // ("Reg no" beside "ID"), and ones naming males and females alike
            // are counts or measures that happen to equal IDs ("Litter size").
            const qsizetype sexed = links.m_Males + links.m_Females;
            if (links.m_OwnRows * 2 > links.m_Distinct
                || qMax(links.m_Males, links.m_Females) * 10 < sexed * 9)
                continue;
            const bool byId = key == idColumn;
            const qint32 sireField = byId ? BioImportFieldSireId : BioImportFieldSireName;
            const qint32 damField = byId ? BioImportFieldDamId : BioImportFieldDamName;
            const bool sireFree = !has(BioImportFieldSireId) && !has(BioImportFieldSireName);
            const bool damFree = !has(BioImportFieldDamId) && !has(BioImportFieldDamName);
            QString most;
            qint32 field = 0;
            if (links.m_Males > links.m_Females) {
                most = QStringLiteral(", most of them male");
                field = sireFree ? sireField : 0;
            } else if (links.m_Females > links.m_Males) {
                most = QStringLiteral(", most of them female");
                field = damFree ? damField : 0;
            } else {
                field = sireFree ? sireField : damFree ? damField : 0;
            }
            if (field == 0)
                break;
            col.m_Field = field;
            col.m_Type = BioImportTypeText;
            reason = QStringLiteral("its values name other %1s of the file%2")
                         .arg(GetBioTerm(BioTermAnimal, BioTermLowerCase), most);
            break;
        }
        if (reason.isEmpty()) {
            constexpr int kYears = CBioImportEvidence::KindEmpty | CBioImportEvidence::KindInteger;
            const bool dates = (column->m_Kinds & CBioImportEvidence::KindDate)
                               && !(column->m_Kinds & ~(kYears | CBioImportEvidence::KindDate));
            if (column->m_SexWords == column->m_Values && !has(BioImportFieldSex)) {
                col.m_Field = BioImportFieldSex;
                col.m_Type = BioImportTypeText;
                reason = QStringLiteral("it holds only the words of the sexes");
            } else if (dates && !has(BioImportFieldDateOfBirth)) {
                col.m_Field = BioImportFieldDateOfBirth;
                col.m_Type = BioImportTypeDate;
                reason = QStringLiteral("it holds dates");
            } else if (dates) {
                col.m_Type = BioImportTypeDate;
            }
        }
        if (notes && !reason.isEmpty())
            notes->append(QStringLiteral("The \"%1\" column was taken as %2: %3")
                              .arg(col.m_Label, BioImportFieldCaption(col.m_Field), reason));
    }
}

// The date format the file's dates are written in, where they show it: the way
// most of them are written (ISO, with dots, with slashes), and for slashes the
// order that values past 12 prove. Where the values do not decide, the given
// format stays, and a note says so when the file's dates read differently in the
// other order.
QString DeduceDateFormat(const CBioImportEvidence &evidence, const QStringList &headers, const QString &given,
                         QStringList *notes)
{
    std::array<qsizetype, CBioImportEvidence::DateShapeCount> shapes{};
    qsizetype ambiguousColumn = -1;
    for (qsizetype c = 0; const CBioImportEvidence::SColumn *column = evidence.Column(c); ++c) {
        for (size_t s = 0; s < shapes.size(); ++s)
            shapes[s] += column->m_DateShapes[s];
        if (ambiguousColumn < 0 && column->m_DateShapes[CBioImportEvidence::DateEitherOrder] > 0)
            ambiguousColumn = c;
    }
    const qsizetype iso = shapes[CBioImportEvidence::DateIso];
    const qsizetype dotted = shapes[CBioImportEvidence::DateDotted];
    const qsizetype dayFirst = shapes[CBioImportEvidence::DateDayFirst];
    const qsizetype monthFirst = shapes[CBioImportEvidence::DateMonthFirst];
    const qsizetype slashed = dayFirst + monthFirst + shapes[CBioImportEvidence::DateEitherOrder]
                              + shapes[CBioImportEvidence::DateSameEitherWay];
    if (iso > dotted && iso > slashed)
        return QStringLiteral("yyyy-mm-dd");
    if (dotted > iso && dotted > slashed)
        return QStringLiteral("[[dd.]mm.]yyyy");
    if (slashed == 0 || slashed < iso || slashed < dotted)
        return given;
    const bool givenSlashed = given.contains(QLatin1Char('/'));
    const bool givenMonthFirst = given.startsWith(QLatin1String("[m"));
    if (dayFirst > 0 && monthFirst == 0 && (!givenSlashed || givenMonthFirst))
        return QStringLiteral("[[dd/]mm/]yyyy");
    if (monthFirst > 0 && dayFirst == 0 && (!givenSlashed || !givenMonthFirst))
        return QStringLiteral("[mm/[dd/]]yyyy");
    const QString taken = givenSlashed ? given : QStringLiteral("[[dd/]mm/]yyyy");
    if (notes && dayFirst == 0 && monthFirst == 0 && ambiguousColumn >= 0)
        notes->append(QStringLiteral("The dates of the \"%1\" column can be read day first or month first: they "
                                     "were read as %2")
                          .arg(headers.value(ambiguousColumn).trimmed(), taken));
    return taken;
}

} // namespace

void BioDeduceImportCols(CBioImportCols *cols, const QStringList &headers, const QList<QStringList> &sampleRows,
                         const QString &dateFormat, const CBioImportEvidence *evidence, QStringList *notes)
{
    cols->SetDefaults();
    cols->m_DateFormat = evidence ? DeduceDateFormat(*evidence, headers, dateFormat, notes) : dateFormat;
    const QList<QStringList> &rows = evidence ? evidence->SpreadRows() : sampleRows;

    bool hasId = false;
    bool hasName = false;
    for (const QString &header : headers) {
        const QString upper = header.trimmed().toUpper();
        hasId = hasId || IsIdWord(upper);
        hasName = hasName || BioIsNameHeader(upper);
    }
    if (hasId || hasName) {
        QList<bool> undecided;
        DeduceFromHeaders(cols, headers, hasId && hasName, &undecided);
        if (evidence)
            DecideFromEvidence(cols, undecided, *evidence, notes);
        if (hasId && hasName)
            FindParentNames(cols, headers, rows, evidence, notes);
    } else {
        DeduceFromValues(cols, headers, rows, cols->m_DateFormat);
    }

    if (!cols->m_Cols.isEmpty()) {
        CorrectTypes(cols, ColumnKinds(cols->m_Cols.size(), rows, evidence));
        return;
    }
    cols->m_Cols = {
        {BioImportFieldId, BioImportTypeText, QStringLiteral("ID")},
        {BioImportFieldSireId, BioImportTypeText, Term(BioTermSire)},
        {BioImportFieldDamId, BioImportTypeText, Term(BioTermDam)},
        {BioImportFieldSex, BioImportTypeText, Term(BioTermSex)},
        {BioImportFieldDateOfBirth, BioImportTypeDate, Term(BioTermDateOfBirth)},
    };
}

bool BioIsTitleHeader(const QString &header)
{
    return header == Term(BioTermTitle) || header.contains(QLatin1String("TITLE"));
}

bool BioIsNameHeader(const QString &header)
{
    const QString animal = Term(BioTermAnimal);
    return EqualsAny(header, {"NAME", "SELF"}) || header == animal || header == QStringLiteral("NAME OF ") + animal
           || header == animal + QStringLiteral(" NAME");
}

bool BioIsSireIdHeader(const QString &header)
{
    return MatchesKeywords(header, {"SIRE", "S", "FATHER", "F"}, BioTermSire, {"SIRE", "FATHER"},
                          {"ID", "NO", "NUM", "KEY"});
}

bool BioIsSireNameHeader(const QString &header)
{
    return MatchesKeywords(header, {"SIRE", "S", "FATHER", "F"}, BioTermSire, {"SIRE", "FATHER"}, {"NAME"});
}

bool BioIsDamIdHeader(const QString &header)
{
    return MatchesKeywords(header, {"DAM", "D", "MOTHER", "M"}, BioTermDam, {"DAM", "MOTHER"},
                          {"ID", "NO", "NUM", "KEY"});
}

bool BioIsDamNameHeader(const QString &header)
{
    return MatchesKeywords(header, {"DAM", "D", "MOTHER", "M"}, BioTermDam, {"DAM", "MOTHER"}, {"NAME"});
}

bool BioIsDateOfBirthHeader(const QString &header)
{
    return MatchesKeywords(header, {"DOB", "DATE OF BIRTH", "BORN", "BIRTH", "YEAR"}, BioTermDateOfBirth,
                          {"BIRTH", "BORN"}, {"DATE"});
}

bool BioIsDateOfDeathHeader(const QString &header)
{
    return MatchesKeywords(header, {"DOD", "DATE OF DEATH", "DIED", "DEATH"}, BioTermDateOfDeath, {"DEATH", "DIED"},
                          {"DATE"});
}
