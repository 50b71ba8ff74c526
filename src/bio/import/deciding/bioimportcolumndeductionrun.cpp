#include "bioimportcolumndeductionrun.h"

#include "bioimportdistinctvalues.h"
#include "bioimportevidence.h"
#include "bioimportsexbyroles.h"
#include "biosexwords.h"
#include "bioterminology.h"
#include "cmnnumbertext.h"
#include "cmnprogress.h"

#include <QRegularExpression>

#include <algorithm>
#include <tuple>

namespace {

using CEvidence = CBioImportEvidence;

QString DeductionTerm(int term)
{
    return GetBioTerm(term, BioTermLowerCase);
}

// Why a column of some values that are no dates was taken for dates: the
// years alone and among words count with the dates, and the report says how
// many of each.
QString DeductionMostlyDatesReason(const CBioImportColumnFacts &facts)
{
    // Half the values or fewer are dates only where the others are all years or the file's word for none.
    QString reason = (facts.m_Dates * 2 > facts.m_Values
                          ? QStringLiteral("most of its values are dates (%1 of %2)")
                          : QStringLiteral("its values are dates wherever a date is written (%1 of %2)"))
                         .arg(CmnInt64WithThousands(facts.m_Dates), CmnInt64WithThousands(facts.m_Values));
    if (facts.m_Years > 0)
        reason += QStringLiteral(", %1 a year alone").arg(CmnInt64WithThousands(facts.m_Years));
    if (facts.m_WordedYears > 0)
        reason += QStringLiteral(", %1 a year among words, read as that year alone")
                      .arg(CmnInt64WithThousands(facts.m_WordedYears));
    if (facts.m_UndatedWord > 0)
        reason += QStringLiteral(", %1 one word that is no date, as a file writes for a missing date")
                      .arg(CmnInt64WithThousands(facts.m_UndatedWord));
    return reason;
}

} // namespace

CBioImportColumnDeductionRun::CBioImportColumnDeductionRun(const CBioImportHeadings &headings, CBioImportCols *cols,
                                                           const QStringList &headers, const QList<QStringList> &rows,
                                                           const CBioImportEvidence &evidence, bool wholeFile,
                                                           QStringList *notes, CBioImportDeductionFacts *facts)
    : m_Headings(headings), m_Cols(cols), m_Headers(headers), m_Rows(rows), m_Evidence(&evidence),
      m_WholeFile(wholeFile), m_Notes(notes), m_Told(facts),
      m_Key(evidence, rows, m_Facts, wholeFile, [this](qsizetype c) { return Heading(c); }),
      m_Roles(evidence, rows)
{
}

void CBioImportColumnDeductionRun::Run()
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
        m_Facts.append(CBioImportColumnFacts::Of(*m_Evidence, c));
    // A column with neither heading nor value has nothing to keep: it makes no field.
    for (qsizetype c = 0; c < count; ++c) {
        if (Label(c).isEmpty() && m_Facts.at(c).m_Values == 0)
            Set(c, BioImportFieldIgnore);
    }
    if (anyKnown)
        ByHeadings();
    else
        ByValues();
    if (!Has(BioImportFieldId) && !m_Cols->m_Cols.isEmpty())
        AskForTheKey();
    // A file without a column has nothing to take by place: its one column
    // is the key, and the import says it holds no animals.
    if (m_Cols->m_Cols.isEmpty())
        m_Cols->m_Cols.append(CBioImportCol{BioImportFieldId, BioImportTypeText, ValueModeLabel(BioImportFieldId)});
    CorrectTypes();
    if (!m_Key.Tie().isEmpty())
        Unproven(
            BioImportFieldId, IndexOf(BioImportFieldId),
            QStringLiteral("as the key, but the file tells it no better from the %1").arg(Listed(m_Key.Tie())));
    if (m_Told) {
        *m_Told = CBioImportDeductionFacts();
        m_Told->m_KeyNote = m_Key.Note(IndexOf(BioImportFieldId), ParentColumns(false));
        if (!m_Key.Tie().isEmpty())
            m_Told->m_Ties.append({BioImportFieldId, IndexOf(BioImportFieldId), m_Key.Tie()});
        for (const auto &[field, c] : std::as_const(m_ParentsByPlace)) {
            if (const QList<qsizetype> rivals = RivalsOfParentByPlace(c); Col(c).m_Field == field && !rivals.isEmpty())
                m_Told->m_Ties.append({field, c, rivals});
        }
        KeepGuessesAsWritten();
        for (const SPendingDoubt &doubt : std::as_const(m_Unproven))
            m_Told->m_Unproven.append(CBioImportUnprovenDecision::Of(
                doubt.m_Field, doubt.m_Column, doubt.m_Column < 0 ? QString() : Heading(doubt.m_Column),
                doubt.m_Why()));
    }
}

bool CBioImportColumnDeductionRun::Cancelled() const
{
    return m_Cancel && m_Cancel->WasCanceled();
}

QList<CBioImportColumnDeductionRun::SParentAlternative> CBioImportColumnDeductionRun::ParentAlternatives() const
{
    QList<SParentAlternative> alternatives;
    for (const qint32 idField : {BioImportFieldSireId, BioImportFieldDamId}) {
        const qint32 nameField = idField == BioImportFieldSireId ? BioImportFieldSireName : BioImportFieldDamName;
        const qint32 taken = Has(idField) ? IndexOf(idField) : IndexOf(nameField);
        if (taken < 0 || m_Meanings.value(taken).m_Field != idField)
            continue;
        const bool takenWhole = m_Headings.NamesWhole(Label(taken));
        for (const qsizetype c : Claims(idField)) {
            const CBioHeadingMeaning &meaning = m_Meanings.at(c);
            const bool even = takenWhole && m_Headings.NamesWhole(Label(c))
                              && meaning.m_ParentReading == m_Meanings.at(taken).m_ParentReading;
            if (c != taken && meaning.m_ParentReading != CBioHeadingMeaning::ParentNames && (!takenWhole || even))
                alternatives.append({idField, c, even});
        }
    }
    return alternatives;
}

QString CBioImportColumnDeductionRun::Heading(qsizetype c) const
{
    return Label(c).isEmpty() && !m_Decided.value(c) ? BioImportColumnPlace(c)
                                                     : BioImportColumnName(Label(c), *m_Cols, c);
}

QString CBioImportColumnDeductionRun::KeptFieldName(qsizetype c) const
{
    return Label(c).isEmpty() ? QStringLiteral("Column %1").arg(c + 1) : Label(c);
}

void CBioImportColumnDeductionRun::Set(qsizetype c, qint32 field, qint32 type)
{
    Col(c).m_Field = field;
    Col(c).m_Type = type;
    m_Decided[c] = true;
}

void CBioImportColumnDeductionRun::SetUser(qsizetype c, const QString &label)
{
    Set(c, BioImportFieldUser);
    Col(c).m_Label = label;
}

void CBioImportColumnDeductionRun::Unproven(qint32 field, qsizetype c, const QString &why)
{
    Unproven(field, c, [why] { return why; });
}

void CBioImportColumnDeductionRun::Unproven(qint32 field, qsizetype c, std::function<QString()> why)
{
    m_Unproven.append({field, c, std::move(why)});
}

QString CBioImportColumnDeductionRun::Listed(const QList<qsizetype> &columns) const
{
    QStringList headings;
    for (const qsizetype c : columns)
        headings.append(QStringLiteral("\"%1\"").arg(Heading(c)));
    return QStringLiteral("%1 column%2")
        .arg(headings.join(QStringLiteral(" and ")), columns.size() == 1 ? QString() : QStringLiteral("s"));
}

void CBioImportColumnDeductionRun::Note(const QString &text)
{
    if (m_Notes)
        m_Notes->append(text);
}

void CBioImportColumnDeductionRun::NoteTaken(qsizetype c, const QString &reason)
{
    Note(TakenText(c, reason));
}

QString CBioImportColumnDeductionRun::TakenText(qsizetype c, const QString &reason) const
{
    return QStringLiteral("The \"%1\" column was taken as %2: %3")
        .arg(Heading(c), BioImportFieldCaption(m_Cols->m_Cols.at(c).m_Field), reason);
}

void CBioImportColumnDeductionRun::NoteGuessed(qsizetype c, const QString &reason)
{
    NoteTaken(c, reason);
    if (!m_Guessed.contains(c))
        m_Guessed.append(c);
}

QList<qsizetype> CBioImportColumnDeductionRun::Claims(qint32 field) const
{
    QList<qsizetype> claims;
    const bool parent = field == BioImportFieldSireId || field == BioImportFieldDamId;
    for (qsizetype c = 0; c < m_Meanings.size() && c < m_Decided.size(); ++c) {
        if (m_Meanings.at(c).m_Field == field && !(parent && m_NotParents.contains(c)))
            claims.append(c);
    }
    std::stable_sort(claims.begin(), claims.end(), [this](qsizetype a, qsizetype b) {
        return m_Meanings.at(a).m_Rank < m_Meanings.at(b).m_Rank;
    });
    return claims;
}

void CBioImportColumnDeductionRun::ClaimsLeftAsFields(const QList<qsizetype> &claims)
{
    for (const qsizetype c : claims) {
        if (!m_Decided.at(c))
            SetUser(c, m_Meanings.at(c).m_DocumentField.isEmpty() ? Label(c) : m_Meanings.at(c).m_DocumentField);
    }
}

qsizetype CBioImportColumnDeductionRun::FirstClaim(const QList<qsizetype> &claims,
                                                   CBioHeadingMeaning::EParentReading reading) const
{
    for (const qsizetype c : claims) {
        if (m_Meanings.at(c).m_ParentReading == reading)
            return c;
    }
    return -1;
}

qsizetype CBioImportColumnDeductionRun::ParentIdClaim(qint32 idField) const
{
    const QList<qsizetype> claims = Claims(idField);
    if (const qsizetype chosen = m_ParentChoice.value(idField, -1); claims.contains(chosen))
        return chosen;
    const qsizetype byIds = FirstClaim(claims, CBioHeadingMeaning::ParentIds);
    return byIds >= 0 ? byIds : FirstClaim(claims, CBioHeadingMeaning::ParentEither);
}

void CBioImportColumnDeductionRun::ByHeadings()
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
    TakeParentsByTheirWord();
    if (TakeParentsByFewLinks())
        TakeParentsByTheirWord();
    TakeUnlinkedParent();
    for (const auto &[column, nameField] : openParents)
        DecideIdsOrNames(column, nameField);
    ProveSexByRoles();
    NoteContradictions();
}

bool CBioImportColumnDeductionRun::IsRowNumbers(qsizetype c) const
{
    return !m_Headers.isEmpty()
           && ((CBioImportHeadings::IsRowNumberHeading(Label(c)) && m_Evidence->HoldsRowNumbers(c))
               || m_Evidence->HoldsRowLabels(c));
}

void CBioImportColumnDeductionRun::LeaveOutRowNumbers()
{
    for (qsizetype c = 0; c < m_Decided.size(); ++c) {
        if (m_Decided.at(c) || !IsRowNumbers(c))
            continue;
        Set(c, BioImportFieldIgnore);
        if (m_Evidence->HoldsRowLabels(c)) {
            Note(QStringLiteral("The \"%1\" column holds a label in front of every row, as R writes row names: "
                                "the heading line has one field fewer than every row, so its headings were taken "
                                "for the columns after it, and the labels were left out")
                     .arg(Heading(c)));
            continue;
        }
        const int first = m_Evidence->Column(c)->m_FirstRowNumber;
        const QString column = QStringLiteral("The \"%1\" column%2")
                                   .arg(Heading(c),
                                        Label(c).isEmpty() ? QStringLiteral(", without a heading,") : QString());
        Note(QStringLiteral("%1 holds the numbers %2 to %3 in the order of the rows, as R and pandas write row "
                            "numbers: it was left out")
                 .arg(column, QString::number(first), QString::number(first + m_Evidence->RowCount() - 1)));
    }
}

CBioImportColumnDeductionRun::TParentColumns CBioImportColumnDeductionRun::ParentColumns(bool byHeadings) const
{
    TParentColumns parents;
    for (const qint32 field : {BioImportFieldSireId, BioImportFieldDamId}) {
        const qsizetype column = byHeadings ? ParentIdClaim(field) : IndexOf(field);
        if (column >= 0)
            parents.append({column, field});
    }
    return parents;
}

qsizetype CBioImportColumnDeductionRun::ElectKey(const QList<qsizetype> &ids, const QList<qsizetype> &names)
{
    CBioImportKeyElection::SCandidates candidates;
    candidates.m_Ids = ids;
    candidates.m_Names = names;
    for (qsizetype c = 0; c < m_Decided.size(); ++c) {
        if (m_Decided.at(c) || m_Meanings.value(c).IsKnown())
            continue;
        candidates.m_Open.append(c);
        if (m_Facts.at(c).LooksLikeIds())
            (IsRowNumbers(c) ? candidates.m_RowNumbers : candidates.m_Unique).append(c);
        else if (m_Facts.at(c).LooksLikeIdsWithGaps())
            candidates.m_WithGaps.append(c);
        else if (RepeatsInEveryRow(c))
            candidates.m_Repeating.append(c);
    }
    candidates.m_ParentsNamed =
        !Claims(BioImportFieldSireId).isEmpty() || !Claims(BioImportFieldDamId).isEmpty();
    // A registry's own number under a heading with a parent's word inside
    // it ("N° SIRE") may be the key the other parents' values point at:
    // read as the parent, it would name each row itself.
    m_NotParents = OwnNumbersUnderParentWords();
    candidates.m_Unique += m_NotParents;
    candidates.m_Parents = ParentColumns(true);
    qsizetype key = m_Key.Elect(candidates);
    if (const qsizetype chosen = ChosenKey(key, m_Key.Tie()); chosen >= 0) {
        key = chosen;
        m_Key.Settle();
    }
    m_NotParents.removeIf([key](qsizetype c) { return c != key; });
    if (key >= 0 && m_Key.Unproven())
        Unproven(BioImportFieldId, key, KeyByChanceLinks());
    return key;
}

qsizetype CBioImportColumnDeductionRun::ChosenKey(qsizetype elected, const QList<qsizetype> &tie) const
{
    return m_KeyChoice >= 0 && (m_KeyChoice == elected || tie.contains(m_KeyChoice)) ? m_KeyChoice : -1;
}

QList<qsizetype> CBioImportColumnDeductionRun::OwnNumbersUnderParentWords() const
{
    QList<qsizetype> own;
    for (const qint32 field : {BioImportFieldSireId, BioImportFieldDamId}) {
        const QList<qsizetype> claims = Claims(field);
        for (const qsizetype c : claims) {
            if (claims.size() > 1 && !m_Decided.at(c) && !m_Headings.NamesWhole(Label(c))
                && m_Facts.at(c).LooksLikeIds() && !IsRowNumbers(c))
                own.append(c);
        }
    }
    return own;
}

bool CBioImportColumnDeductionRun::RepeatsInEveryRow(qsizetype c) const
{
    const CBioImportColumnFacts &facts = m_Facts.at(c);
    return facts.m_Values == m_Evidence->RowCount() && facts.m_Distinct < facts.m_Values && !facts.m_Capped
           && facts.Has(CEvidence::KindInteger | CEvidence::KindText)
           && !facts.Has(CEvidence::KindEmpty | CEvidence::KindDate | CEvidence::KindDecimal
                         | CEvidence::KindSexWord | CEvidence::KindMissing);
}

QString CBioImportColumnDeductionRun::KeyByChanceLinks()
{
    return QStringLiteral("as the key, the column whose values the parents name most, but they name them no more "
                          "than chance would, and neither the sexes nor the births of the animals they name tell "
                          "it");
}

void CBioImportColumnDeductionRun::AskForTheKey()
{
    Unproven(BioImportFieldId, -1,
             QStringLiteral("no column's values tell the animals apart, and no parent's values point at one"));
}

void CBioImportColumnDeductionRun::KeepGuessesAsWritten()
{
    for (const qsizetype c : std::as_const(m_Guessed)) {
        if (!BioImportKeepsGuessedValues(Col(c).m_Field))
            continue;
        m_Told->m_Guesses.append({c, KeptFieldName(c), Heading(c)});
    }
}

void CBioImportColumnDeductionRun::GuessUnknownHeadings(bool parentsNamed)
{
    const auto unknown = [this](qsizetype c) { return !m_Decided.at(c); };
    for (qsizetype c = 0; c < m_Decided.size(); ++c) {
        if (!unknown(c))
            continue;
        if (DecideParentByLinks(c, parentsNamed))
            continue;
        GuessByKind(c);
    }
    // Names under a heading no list knows ("Кличка"): beside a key of numbers,
    // the one column of texts, each different, that most rows fill, few of
    // them with a digit as tags, pens and codes have. Two such leave it open,
    // and neither is taken.
    const qint32 key = IndexOf(BioImportFieldId);
    if (!m_Evidence || Has(BioImportFieldName) || key < 0 || m_Facts.at(key).Has(CEvidence::KindText))
        return;
    qsizetype names = -1;
    for (qsizetype c = 0; c < m_Decided.size(); ++c) {
        const CBioImportColumnFacts &facts = m_Facts.at(c);
        const qsizetype filled = facts.m_Values - facts.m_Missing;
        if (!unknown(c) || !facts.LooksLikeIdsWithGaps() || !facts.Has(CEvidence::KindText) || filled < 2
            || filled * 2 <= m_Evidence->RowCount() || facts.m_WithDigits * 10 > facts.m_Values)
            continue;
        if (names >= 0)
            return;
        names = c;
    }
    if (names < 0 || !NamesProven(names))
        return;
    Set(names, BioImportFieldName);
    NoteGuessed(names, QStringLiteral("by its values, texts each different beside the numbers of the key, as the "
                                      "animals' names are, though its heading is in no list"));
    // Parents by name link to the names only now.
    for (qsizetype c = 0; c < m_Decided.size() && !parentsNamed; ++c) {
        if (unknown(c))
            DecideParentByLinks(c, false);
    }
}

bool CBioImportColumnDeductionRun::NamesProven(qsizetype names)
{
    // Parents that name the animals by the column's values prove it the names.
    const CBioImportParentRole &roles = m_Roles;
    for (qsizetype c = 0; c < m_Decided.size(); ++c) {
        const qint32 field = Col(c).m_Field;
        const bool parent = field == BioImportFieldSireId || field == BioImportFieldDamId;
        if (c != names && (parent || !m_Decided.at(c)) && roles.Of(c, {qint32(names)}))
            return true;
    }
    const CBioImportColumnFacts &facts = m_Facts.at(names);
    const qsizetype filled = facts.m_Values - facts.m_Missing;
    // Texts some of which recur are what notes, colours and owners are: the
    // rows they fill prove nothing, however many, and only the parents could.
    // The file's word for a missing value recurs in names too.
    qsizetype different = 0;
    const CEvidence::SColumn *column = m_Evidence ? m_Evidence->Column(names) : nullptr;
    if (column) {
        for (auto it = column->m_Distinct.cbegin(); it != column->m_Distinct.cend(); ++it)
            different += it->m_Missing ? 0 : 1;
    }
    if (column && !facts.m_Capped && different < filled) {
        Unproven(BioImportFieldName, -1, [this, names, different, filled] {
            return QStringLiteral("the \"%1\" column holds texts, as names do, but only %2 different ones in %3 "
                                  "cells, and no parent names an animal by them: it was kept as a field of its own")
                .arg(Heading(names), CmnInt64WithThousands(different), CmnInt64WithThousands(filled));
        });
        return false;
    }
    // Texts each different prove names only over more rows than a column of
    // words that recur (colours, owners, notes, a third sex word) would fill
    // without repeating one: a few rows of five colours are five different
    // words too.
    constexpr qsizetype kRowsThatTellNames = 15;
    if (filled >= kRowsThatTellNames)
        return true;
    // Its values stay in a field of its heading, as written, and the breeder
    // is told where to take them for the names.
    Unproven(BioImportFieldName, -1, [this, names, filled] {
        return QStringLiteral("the \"%1\" column holds texts each different, as names do, but %2 rows are too few "
                              "to tell them from words that recur, such as colours, and its heading is in no list: it "
                              "was kept as a field of its own")
            .arg(Heading(names), CmnInt64WithThousands(filled));
    });
    return false;
}

bool CBioImportColumnDeductionRun::GuessByKind(qsizetype c)
{
    const CBioImportColumnFacts &facts = m_Facts.at(c);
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
    if (facts.MostlyDates() && !Has(BioImportFieldDateOfBirth)) {
        Set(c, BioImportFieldDateOfBirth, BioImportTypeDate);
        NoteGuessed(c, DeductionMostlyDatesReason(facts));
        return true;
    }
    return false;
}

bool CBioImportColumnDeductionRun::DecideParentByLinks(qsizetype c, bool besideHeadings)
{
    const bool sireFree = !Has(BioImportFieldSireId) && !Has(BioImportFieldSireName);
    const bool damFree = !Has(BioImportFieldDamId) && !Has(BioImportFieldDamName);
    if (!sireFree && !damFree)
        return false;
    const std::optional<SLinkedRole> role = LinkedRole(c);
    if (!role)
        return false;
    const bool byId = role->m_Key == IndexOf(BioImportFieldId);
    const qint32 sireField = byId ? BioImportFieldSireId : BioImportFieldSireName;
    const qint32 damField = byId ? BioImportFieldDamId : BioImportFieldDamName;
    // Beside a parent the headings name, a pen's or a group's few numbers
    // may name animals by chance: the column takes the other parent's role
    // only where its links are more than chance gives, or the animals it
    // names are of one sex.
    constexpr qsizetype kFewestSexed = 3;
    const bool sexed = role->m_Sex != 0 && role->m_Links.m_Males + role->m_Links.m_Females >= kFewestSexed;
    if (besideHeadings && !role->m_BeyondChance && !sexed)
        return false;
    if (role->m_Sex == 0 && HeadingSex(c) == 0 && BirthsDeny(c, role->m_Key))
        return false;
    QString most;
    qint32 field = 0;
    bool byPlace = false;
    if (role->m_Sex == 1) {
        most = QStringLiteral(", most of them male");
        field = sireFree ? sireField : 0;
    } else if (role->m_Sex == 2) {
        most = QStringLiteral(", most of them female");
        field = damFree ? damField : 0;
    } else if (const int told = HeadingSex(c); told != 0) {
        // The animals' sex is not written, but the heading's own word for
        // it tells the role ("Male_Parent").
        most = QStringLiteral(", of no known sex, but its heading says %1")
                   .arg(told == 1 ? QStringLiteral("male") : QStringLiteral("female"));
        field = told == 1 ? (sireFree ? sireField : 0) : (damFree ? damField : 0);
    } else if (sireFree != damFree && !m_RolesByPlace && !NamesTheOtherParents(c, *role)) {
        // The other parent's column, taken by its heading or its animals'
        // sex, holds the other animals: this one is the parent it leaves.
        const qint32 other = sireFree ? std::max(IndexOf(BioImportFieldDamId), IndexOf(BioImportFieldDamName))
                                      : std::max(IndexOf(BioImportFieldSireId), IndexOf(BioImportFieldSireName));
        most = QStringLiteral(", of no known sex, other than those the \"%1\" column names").arg(Heading(other));
        field = sireFree ? sireField : damField;
    } else {
        // No sex tells the sires' column from the dams': the first is
        // taken for the sires', as files write them, and proves no sex. A
        // column whose animals' sex does tell takes its role first.
        field = sireFree && !SexedRivalOf(c, *role, 1)  ? sireField
                : damFree && !SexedRivalOf(c, *role, 2) ? damField
                                                        : 0;
        if (field != 0 && SharesNoWordBesideRival(c))
            return false;
        most = QStringLiteral(", of no known sex: taken by its place");
        byPlace = true;
    }
    if (field == 0)
        return false;
    if (const qsizetype chosen = m_LinkedChoice.value(field, -1); chosen >= 0 ? chosen != c : GivesWayTo(c, *role, field))
        return false;
    Set(c, field);
    if (byPlace) {
        m_RolesByPlace = true;
        m_ParentsByPlace.append({field, c});
        // The rivals are known once every column is decided.
        Unproven(field, c, [this, c] {
            const QString animals = GetBioTerm(kBioTermAnimal, BioTermPlural | BioTermLowerCase);
            QString why = QStringLiteral("by its place: its values name %1 of the file of no known sex, which does "
                                         "not tell the %2' column from the %3'")
                              .arg(animals, GetBioTerm(kBioTermSire, BioTermPlural | BioTermLowerCase),
                                   GetBioTerm(kBioTermDam, BioTermPlural | BioTermLowerCase));
            QList<qsizetype> kept = RivalsOfParentByPlace(c);
            kept.removeIf([this](qsizetype rival) { return m_Cols->m_Cols.at(rival).m_Field != BioImportFieldUser; });
            if (!kept.isEmpty())
                why += QStringLiteral("; the %1, kept as %2, name%3 %4 of the file too")
                           .arg(Listed(kept), kept.size() == 1 ? QStringLiteral("a field") : QStringLiteral("fields"),
                                kept.size() == 1 ? QStringLiteral("s") : QString(), animals);
            return why;
        });
    }
    NoteTaken(c, QStringLiteral("its values name other %1 of the file%2%3")
                     .arg(GetBioTerm(kBioTermAnimal, BioTermPlural | BioTermLowerCase), most,
                          role->m_RestsOnNoParentWords ? NoParentWordsWeighed(*role) : QString()));
    return true;
}

QList<qsizetype> CBioImportColumnDeductionRun::OpenColumns() const
{
    QList<qsizetype> open;
    for (qsizetype c = 0; c < m_Decided.size(); ++c) {
        if (!m_Decided.at(c) && !m_Meanings.value(c).IsKnown() && !IsRowNumbers(c))
            open.append(c);
    }
    return open;
}

bool CBioImportColumnDeductionRun::SharesNoWordBesideRival(qsizetype c) const
{
    const qint32 sire = std::max(IndexOf(BioImportFieldSireId), IndexOf(BioImportFieldSireName));
    const qint32 dam = std::max(IndexOf(BioImportFieldDamId), IndexOf(BioImportFieldDamName));
    if ((sire >= 0) == (dam >= 0))
        return false;
    const qint32 taken = std::max(sire, dam);
    QList<qsizetype> partners;
    const auto shared = SharedNoParentWords(OpenColumns() + QList<qsizetype>{taken});
    for (auto it = shared.cbegin(); it != shared.cend(); ++it) {
        if (it.key().first == taken || it.key().second == taken)
            partners.append(it.key().first == taken ? it.key().second : it.key().first);
    }
    return partners.size() == 1 && partners.front() != c && LinkedRole(partners.front());
}

QList<qsizetype> CBioImportColumnDeductionRun::RivalsOfParentByPlace(qsizetype taken) const
{
    QList<qsizetype> rivals;
    const QList<qint32> keys{IndexOf(BioImportFieldId), IndexOf(BioImportFieldName)};
    for (qsizetype c = 0; c < m_Cols->m_Cols.size(); ++c) {
        if (c != taken && !IsRowNumbers(c) && m_Cols->m_Cols.at(c).m_Field == BioImportFieldUser
            && (LinkedRole(c) || m_Roles.OfFewLinks(c, keys)))
            rivals.append(c);
    }
    // Beside such a column, the roles of the parents' columns taken by their
    // place are open among the three: the other parent's may be this one's.
    // Alone, the two stand or swap together, which the doubt says already;
    // so they do where their roles gave the sex words, with those words.
    if (!rivals.isEmpty() && !m_SexByRoles) {
        for (const auto &[field, c] : m_ParentsByPlace) {
            if (c != taken)
                rivals.append(c);
        }
    }
    return rivals;
}

bool CBioImportColumnDeductionRun::BirthsDeny(qsizetype c, qsizetype key)
{
    const CBioImportKeyElection::SBirthOrder births = m_Key.ParentBirthOrder(c, key);
    // A writing error may date a parent after its offspring now and then;
    // chance does so for half the links. A quarter of them or more is chance.
    if (births.m_NotBefore == 0 || births.m_NotBefore * 3 < births.m_SurelyBefore)
        return false;
    if (!m_DeniedByBirths.contains(c)) {
        m_DeniedByBirths.append(c);
        Note(QStringLiteral("The \"%1\" column names %2 of the file, but was kept as a field: read as a parent's, "
                            "%3 of its links between %2 with a date of birth name a parent born on or after its "
                            "offspring, and %4 one born before, as values that name %2 by chance do; no sex tells "
                            "it a parent's")
                 .arg(Heading(c), GetBioTerm(kBioTermAnimal, BioTermPlural | BioTermLowerCase),
                      CmnInt64WithThousands(births.m_NotBefore), CmnInt64WithThousands(births.m_SurelyBefore)));
    }
    return true;
}

QString CBioImportColumnDeductionRun::NoParentWordsWeighed(const SLinkedRole &role)
{
    QStringList quoted;
    for (const QString &word : role.m_NoParentWords)
        quoted.append(QStringLiteral("\"%1\"").arg(word));
    return QStringLiteral("; its %1 of %2 were weighed as no parent: %3 stands as both the %4 and the %5 of a row, "
                          "and names no %6 with a line of its own")
        .arg(role.m_NoParentCells == 1 ? QStringLiteral("1 cell")
                                       : QStringLiteral("%1 cells").arg(CmnInt64WithThousands(role.m_NoParentCells)),
             quoted.join(QStringLiteral(" and ")), quoted.size() == 1 ? QStringLiteral("it") : QStringLiteral("each"),
             DeductionTerm(kBioTermSire), DeductionTerm(kBioTermDam), DeductionTerm(kBioTermAnimal));
}

int CBioImportColumnDeductionRun::HeadingSex(qsizetype c) const
{
    static const QRegularExpression kBetweenHeadingWords(QStringLiteral("[^\\p{L}\\p{N}]+"));
    const CBioSexWords words(m_Cols->m_MaleWords, m_Cols->m_FemaleWords);
    int readings = 0;
    for (const QString &word : Label(c).split(kBetweenHeadingWords, Qt::SkipEmptyParts)) {
        // A single letter ("M", "F") is a sex word only in a sex column's cells.
        if (word.size() > 1)
            readings |= words.Readings(word);
    }
    return readings == 1 ? 1 : readings == 2 ? 2 : 0;
}

bool CBioImportColumnDeductionRun::NamesTheOtherParents(qsizetype c, const SLinkedRole &role) const
{
    for (const qint32 field :
         {BioImportFieldSireId, BioImportFieldDamId, BioImportFieldSireName, BioImportFieldDamName}) {
        const qint32 other = IndexOf(field);
        if (other >= 0 && m_Evidence->Links(c, other).m_Distinct * 10 > role.m_Links.m_Distinct)
            return true;
    }
    return false;
}

std::optional<CBioImportColumnDeductionRun::SLinkedRole> CBioImportColumnDeductionRun::LinkedRole(qsizetype c) const
{
    if (!m_WholeFile)
        return std::nullopt;
    return m_Roles.Of(c, {IndexOf(BioImportFieldId), IndexOf(BioImportFieldName)});
}

bool CBioImportColumnDeductionRun::SexedRivalOf(qsizetype c, const SLinkedRole &role, int sex) const
{
    for (qsizetype other = 0; other < m_Decided.size(); ++other) {
        if (other == c || m_Decided.at(other) || m_Meanings.value(other).IsKnown())
            continue;
        const std::optional<SLinkedRole> rival = LinkedRole(other);
        if (rival && rival->m_Key == role.m_Key && rival->m_Sex == sex)
            return true;
    }
    return false;
}

bool CBioImportColumnDeductionRun::GivesWayTo(qsizetype c, const SLinkedRole &role, qint32 field)
{
    QList<std::pair<qint32, qsizetype>> alike;
    for (qsizetype other = 0; other < m_Decided.size(); ++other) {
        if (other == c || m_Decided.at(other) || m_Meanings.value(other).IsKnown())
            continue;
        const std::optional<SLinkedRole> rival = LinkedRole(other);
        // Without sexes, the columns' places tell the sires' from the dams'.
        if (!rival || role.m_Sex == 0 || rival->m_Sex != role.m_Sex || rival->m_Key != role.m_Key
            || rival->Contradictions() > role.Contradictions())
            continue;
        if (rival->Contradictions() == role.Contradictions()) {
            alike.append({field, other});
            continue;
        }
        const qsizetype count = role.Contradictions();
        Note(QStringLiteral("The \"%1\" column names %2 of the file too, but was kept as a field: read as the "
                            "parent, it leaves %3 contradiction%4 (animals their own parent or ancestor, parents "
                            "of the other sex), the \"%5\" column %6")
                 .arg(Heading(c), GetBioTerm(kBioTermAnimal, BioTermPlural | BioTermLowerCase),
                      CmnInt64WithThousands(count), count == 1 ? QString() : QStringLiteral("s"), Heading(other),
                      CmnInt64WithThousands(rival->Contradictions())));
        return true;
    }
    m_LinkedAlternatives.append(alike);
    return false;
}

QMap<std::pair<qsizetype, qsizetype>, CBioImportColumnDeductionRun::SSharedWords>
CBioImportColumnDeductionRun::SharedNoParentWords(const QList<qsizetype> &columns) const
{
    QMap<std::pair<qsizetype, qsizetype>, SSharedWords> shared;
    const auto namesAnAnimal = [this](size_t hash) {
        for (const qint32 field : {BioImportFieldId, BioImportFieldName}) {
            const CEvidence::SColumn *animals = m_Evidence->Column(IndexOf(field));
            if (animals && animals->m_Distinct.constFind(hash) != animals->m_Distinct.cend())
                return true;
        }
        return false;
    };
    // Each value is weighed once, by the first column met in.
    QHash<QString, bool> weighed;
    const auto isWord = [&](const QString &value, qsizetype column) {
        if (const auto known = weighed.constFind(value); known != weighed.cend())
            return *known;
        bool word = false;
        if (const CEvidence::SColumn *values = m_Evidence->Column(column)) {
            const size_t hash = CBioImportDistinctValues::Hash(value);
            const auto found = values->m_Distinct.constFind(hash);
            // Listed words are none already; numbers that agree in a row are
            // as often a pen's and a litter's.
            word = found != values->m_Distinct.cend() && !found->m_NoParent && !found->m_Missing
                   && !found->m_Integer && !namesAnAnimal(hash);
        }
        weighed.insert(value, word);
        return word;
    };
    QHash<QString, QList<qsizetype>> cells;
    for (const QStringList &row : m_Rows) {
        cells.clear();
        for (qsizetype c = 0; c < row.size(); ++c) {
            if (const QString value = row.at(c).trimmed(); !value.isEmpty())
                cells[value].append(c);
        }
        for (auto it = cells.cbegin(); it != cells.cend(); ++it) {
            // A value in a third cell of the row too is a writer's filler for
            // any missing value, not the two parents.
            if (it->size() != 2 || !columns.contains(it->at(0)) || !columns.contains(it->at(1))
                || !isWord(it.key(), it->at(0)))
                continue;
            SSharedWords &pair = shared[{it->at(0), it->at(1)}];
            if (!pair.m_Words.contains(it.key()))
                pair.m_Words.append(it.key());
            ++pair.m_Rows;
        }
    }
    for (SSharedWords &pair : shared)
        pair.m_Words.sort();
    return shared;
}

void CBioImportColumnDeductionRun::TakeParentsByTheirWord()
{
    const qint32 key = IndexOf(BioImportFieldId);
    if (!m_WholeFile || key < 0)
        return;
    const qint32 sire = std::max(IndexOf(BioImportFieldSireId), IndexOf(BioImportFieldSireName));
    const qint32 dam = std::max(IndexOf(BioImportFieldDamId), IndexOf(BioImportFieldDamName));
    if (sire >= 0 && dam >= 0)
        return;
    const QList<qsizetype> open = OpenColumns();
    const auto quoted = [](const QStringList &words) {
        QStringList list;
        for (const QString &word : words)
            list.append(QStringLiteral("\"%1\"").arg(word));
        return list.join(QStringLiteral(" and "));
    };
    const auto take = [this](qsizetype c, qint32 field, const QString &why) {
        Set(c, field);
        Unproven(field, c, why);
        NoteGuessed(c, QStringLiteral("it shares the file's word for no parent with the other parent's column, and "
                                      "the report says why first"));
    };
    const QString animals = GetBioTerm(kBioTermAnimal, BioTermPlural | BioTermLowerCase);
    const QString none = QStringLiteral("no %1 can be both parents of a row, and none names an %1 of the file")
                             .arg(GetBioTerm(kBioTermAnimal, BioTermLowerCase));
    if (sire >= 0 || dam >= 0) {
        const qint32 taken = sire >= 0 ? sire : dam;
        const qint32 takenField = Col(taken).m_Field;
        const bool byName = takenField == BioImportFieldSireName || takenField == BioImportFieldDamName;
        qsizetype partner = -1;
        QStringList words;
        const auto shared = SharedNoParentWords(open + QList<qsizetype>{taken});
        for (auto it = shared.cbegin(); it != shared.cend(); ++it) {
            if (it.key().first != taken && it.key().second != taken)
                continue;
            // Two columns alike leave the role to the breeder.
            if (partner >= 0)
                return;
            partner = it.key().first == taken ? it.key().second : it.key().first;
            words = it->m_Words;
        }
        if (partner < 0)
            return;
        const qint32 field = sire >= 0 ? (byName ? BioImportFieldDamName : BioImportFieldDamId)
                                       : (byName ? BioImportFieldSireName : BioImportFieldSireId);
        const qsizetype named =
            m_Evidence->Links(partner, byName ? IndexOf(BioImportFieldName) : key).m_Distinct;
        take(partner, field,
             QStringLiteral("as the %1's by %2, which %3 in it and in the \"%4\" column as both parents of a "
                            "row, the file's word for no parent: %5; its other values name %6 of the file, too few "
                            "to prove it")
                 .arg(DeductionTerm(sire >= 0 ? kBioTermDam : kBioTermSire), quoted(words),
                      words.size() == 1 ? QStringLiteral("stands") : QStringLiteral("each stand"), Heading(taken),
                      none,
                      QStringLiteral("%1 %2").arg(CmnInt64WithThousands(named),
                                                  GetBioTerm(kBioTermAnimal, (named == 1 ? 0 : BioTermPlural)
                                                                                 | BioTermLowerCase))));
        return;
    }
    // Neither parent taken: a pair of columns that share the word, each
    // naming an animal of the file by the key, or each by the names; or one
    // of them naming one, where the word stands as both in two rows or more,
    // as founders write it.
    const auto shared = SharedNoParentWords(open);
    for (auto it = shared.cbegin(); it != shared.cend(); ++it) {
        const qsizetype a = it.key().first;
        const qsizetype b = it.key().second;
        const QStringList &words = it->m_Words;
        const qsizetype rows = it->m_Rows;
        qint32 by = -1;
        for (const qint32 animals : {key, IndexOf(BioImportFieldName)}) {
            const auto names = [&](qsizetype c) {
                const CEvidence::SLinks links = m_Evidence->Links(c, animals);
                return links.m_Hits > 0 && links.m_OwnRows * 2 <= links.m_Distinct;
            };
            if (by < 0 && animals >= 0 && (names(a) || names(b)) && ((names(a) && names(b)) || rows >= 2))
                by = animals;
        }
        if (by < 0)
            continue;
        const bool byName = by != key;
        const QString why =
            QStringLiteral("by its place, as the first of the \"%1\" and \"%2\" columns, which name %3 of the "
                           "file between them and share %4 as both parents of a row, the file's word for no "
                           "parent: %5; no sex tells the %6' column from the %7', and their links are too few to "
                           "prove them")
                .arg(Heading(a), Heading(b), animals, quoted(words), none,
                     GetBioTerm(kBioTermSire, BioTermPlural | BioTermLowerCase),
                     GetBioTerm(kBioTermDam, BioTermPlural | BioTermLowerCase));
        take(a, byName ? BioImportFieldSireName : BioImportFieldSireId, why);
        take(b, byName ? BioImportFieldDamName : BioImportFieldDamId,
             QString(why).replace(QStringLiteral("as the first of"), QStringLiteral("as the second of")));
        m_RolesByPlace = true;
        return;
    }
    // Where neither names an animal of the file, the parents may all be from
    // outside, or the pair anything that writes a word twice in a row; but a
    // word both stand in as the two parents of a row is how a file writes
    // its founders' parents. No link proves a role: the columns stay fields,
    // and the report says so first.
    if (!shared.isEmpty()) {
        const auto it = shared.cbegin();
        const QList<qsizetype> pair{it.key().first, it.key().second};
        const QString words = quoted(it->m_Words);
        const QString rows = it->m_Rows == 1 ? QStringLiteral("a row")
                                             : QStringLiteral("%1 rows").arg(CmnInt64WithThousands(it->m_Rows));
        Unproven(BioImportFieldSireId, -1, [this, pair, words, rows] {
            return QStringLiteral("the %1 may hold the %2 and %3: they share %4 as both parents of %5, as a file "
                                  "writes its word for no parent, but no value of theirs names an %6 of the file: "
                                  "kept as written in fields of their own")
                .arg(Listed(pair), GetBioTerm(kBioTermSire, BioTermPlural | BioTermLowerCase),
                     GetBioTerm(kBioTermDam, BioTermPlural | BioTermLowerCase), words, rows,
                     DeductionTerm(kBioTermAnimal));
        });
    }
}

bool CBioImportColumnDeductionRun::SharesAnimalsWith(qsizetype c, qsizetype key, qsizetype parent) const
{
    const CEvidence::SColumn *values = m_Evidence->Column(c);
    const CEvidence::SColumn *animals = m_Evidence->Column(key);
    const CEvidence::SColumn *other = m_Evidence->Column(parent);
    if (!values || !animals || !other)
        return false;
    for (auto it = values->m_Distinct.cbegin(); it != values->m_Distinct.cend(); ++it) {
        if (!it->m_NoParent && animals->m_Distinct.constFind(it.key()) != animals->m_Distinct.cend()
            && other->m_Distinct.constFind(it.key()) != other->m_Distinct.cend())
            return true;
    }
    return false;
}

bool CBioImportColumnDeductionRun::TakeParentsByFewLinks()
{
    const qint32 key = IndexOf(BioImportFieldId);
    if (!m_WholeFile || key < 0)
        return false;
    const qint32 sire = std::max(IndexOf(BioImportFieldSireId), IndexOf(BioImportFieldSireName));
    const qint32 dam = std::max(IndexOf(BioImportFieldDamId), IndexOf(BioImportFieldDamName));
    if (sire >= 0 && dam >= 0)
        return false;
    const qint32 taken = std::max(sire, dam);
    QList<std::pair<qsizetype, SLinkedRole>> named;
    for (qsizetype c = 0; c < m_Decided.size(); ++c) {
        if (m_Decided.at(c) || m_Meanings.value(c).IsKnown() || IsRowNumbers(c))
            continue;
        const std::optional<SLinkedRole> role = m_Roles.OfFewLinks(c, {key, IndexOf(BioImportFieldName)});
        // No animal is both a sire and a dam.
        if (role && !(taken >= 0 && SharesAnimalsWith(c, role->m_Key, taken))
            && !(role->m_Sex == 0 && HeadingSex(c) == 0 && BirthsDeny(c, role->m_Key)))
            named.append({c, *role});
    }
    // More such columns than roles left: the file tells none of them from the
    // others, so none is taken, and the breeder is told first.
    if (named.size() > (taken >= 0 ? 1 : 2)) {
        DoubtParentsOfFewLinks(named, taken, sire >= 0);
        return false;
    }
    if (named.isEmpty())
        return false;
    // 1 for the sires, 2 for the dams, 0 for none: the sex of the animals a
    // column names where they have one, else its heading's word for it.
    QList<int> told;
    for (const auto &[c, role] : std::as_const(named))
        told.append(role.m_Sex != 0 ? role.m_Sex : HeadingSex(c));
    if (taken >= 0 && told.front() != 0 && told.front() != (sire >= 0 ? 2 : 1))
        return false;
    if (told.size() == 2 && told.front() != 0 && told.front() == told.back())
        return false;
    // The sires' column first: the one whose sex tells, else the first by its place.
    if (told.size() == 2 && (told.front() == 2 || told.back() == 1)) {
        std::swap(named.front(), named.back());
        std::swap(told.front(), told.back());
    }
    const bool byPlace = taken < 0 && std::all_of(told.cbegin(), told.cend(), [](int sex) { return sex == 0; });
    const QString animals = GetBioTerm(kBioTermAnimal, BioTermPlural | BioTermLowerCase);
    const QString sires = GetBioTerm(kBioTermSire, BioTermPlural | BioTermLowerCase);
    const QString dams = GetBioTerm(kBioTermDam, BioTermPlural | BioTermLowerCase);
    for (qsizetype i = 0; i < named.size(); ++i) {
        const auto &[c, role] = named.at(i);
        const bool isSire = taken >= 0 ? sire < 0 : i == 0 && (told.front() != 2);
        const bool byName = role.m_Key != key;
        const qint32 field = isSire ? (byName ? BioImportFieldSireName : BioImportFieldSireId)
                                    : (byName ? BioImportFieldDamName : BioImportFieldDamId);
        const QString links =
            QStringLiteral("%1 %2 of the file in %3 of its %4 cells, too few to prove it, its other values parents "
                           "without a line of their own")
                .arg(CmnInt64WithThousands(role.m_Links.m_Distinct),
                     GetBioTerm(kBioTermAnimal, (role.m_Links.m_Distinct == 1 ? 0 : BioTermPlural) | BioTermLowerCase),
                     CmnInt64WithThousands(role.m_Links.m_Hits), CmnInt64WithThousands(role.m_Links.m_Cells));
        const QString parent = DeductionTerm(isSire ? kBioTermSire : kBioTermDam);
        const QString sex = DeductionTerm(isSire ? kBioTermMale : kBioTermFemale);
        const qsizetype other = named.size() == 2 ? named.at(1 - i).first : taken;
        QString why;
        if (role.m_Sex != 0)
            why = QStringLiteral("as the %1's, as the %2 its values name are %3: %4").arg(parent, animals, sex, links);
        else if (told.at(i) != 0)
            why = QStringLiteral("as the %1's, as its heading says %2: its values name %3").arg(parent, sex, links);
        else if (!byPlace)
            why = QStringLiteral("as the %1's beside the \"%2\" column, the one other column whose values name %3 "
                                 "of the file: its values name %4")
                      .arg(parent, Heading(other), animals, links);
        else if (named.size() == 1)
            why = QStringLiteral("by its place, the one column whose values name %1 of the file: %2; no sex tells "
                                 "whether they are %3 or %4")
                      .arg(animals, links, sires, dams);
        else
            why = QStringLiteral("by its place, as the %1 of the two columns whose values name %2 of the file: %3; "
                                 "no sex tells the %4' column from the %5'")
                      .arg(i == 0 ? QStringLiteral("first") : QStringLiteral("second"), animals, links, sires, dams);
        Set(c, field);
        Unproven(field, c, why);
        NoteGuessed(c, QStringLiteral("its values name %1 of the file, too few to prove it, and the report says why "
                                      "first")
                           .arg(animals));
    }
    if (byPlace)
        m_RolesByPlace = true;
    return true;
}

void CBioImportColumnDeductionRun::DoubtParentsOfFewLinks(const QList<std::pair<qsizetype, SLinkedRole>> &named,
                                                          qint32 taken, bool sireTaken)
{
    QList<qsizetype> columns;
    for (const auto &[c, role] : named)
        columns.append(c);
    const QString parents = taken < 0
                                ? QStringLiteral("%1 and %2")
                                      .arg(GetBioTerm(kBioTermSire, BioTermPlural | BioTermLowerCase),
                                           GetBioTerm(kBioTermDam, BioTermPlural | BioTermLowerCase))
                                : GetBioTerm(sireTaken ? kBioTermDam : kBioTermSire, BioTermPlural | BioTermLowerCase);
    Unproven(taken < 0 || !sireTaken ? BioImportFieldSireId : BioImportFieldDamId, -1, [this, columns, parents] {
        return QStringLiteral("the %1 may hold the %2: each names %3 of the file, too few to prove it, and more of "
                              "them do so than roles are left: kept as written in fields of their own")
            .arg(Listed(columns), parents, GetBioTerm(kBioTermAnimal, BioTermPlural | BioTermLowerCase));
    });
}

void CBioImportColumnDeductionRun::TakeUnlinkedParent()
{
    const qint32 key = IndexOf(BioImportFieldId);
    const qint32 sire = std::max(IndexOf(BioImportFieldSireId), IndexOf(BioImportFieldSireName));
    const qint32 dam = std::max(IndexOf(BioImportFieldDamId), IndexOf(BioImportFieldDamName));
    if (!m_WholeFile || key < 0 || (sire >= 0 && dam >= 0))
        return;
    if (sire < 0 && dam < 0) {
        DoubtUnlinkedParents(key);
        return;
    }
    const qint32 taken = std::max(sire, dam);
    const qint32 takenField = Col(taken).m_Field;
    const bool byName = takenField == BioImportFieldSireName || takenField == BioImportFieldDamName;
    const QList<qsizetype> open = OpenColumns();
    const CBioImportUnlinkedParent unlinked(*m_Evidence, m_Rows);
    QList<qsizetype> shaped;
    QList<qsizetype> tagged;
    QList<qsizetype> bare;
    QList<qsizetype> unlike;
    // Written as the animals are, or as another herd's registry writes its
    // own, some value on several rows, but recurring less than a parent of
    // several offspring does in a larger file: a few rows' parents may each
    // have one offspring or two, so such a column is named beside the one
    // taken.
    QList<qsizetype> shapedOnce;
    for (const CBioImportUnlinkedParent::SCandidate &candidate :
         unlinked.Candidates(open, {key, IndexOf(BioImportFieldName)}, taken)) {
        if (!candidate.m_Recurs && (candidate.m_Shaped || candidate.m_Tagged) && !candidate.m_SexesKind
            && candidate.m_Values < candidate.m_Cells)
            shapedOnce.append(candidate.m_Column);
        // Values in more than half the rows, each in one, are as a
        // registry's numbers are, not parents of several offspring or
        // founders' gaps.
        if (!candidate.m_Recurs || candidate.m_SexesKind)
            continue;
        if (candidate.m_Shaped)
            shaped.append(candidate.m_Column);
        else if (candidate.m_Tagged)
            tagged.append(candidate.m_Column);
        else if (candidate.m_Bare)
            bare.append(candidate.m_Column);
        // Parents from outside, most of them unknown, leave most rows
        // empty; notes and colours that recur fill more.
        else if (candidate.m_Cells * 2 <= candidate.m_Rows)
            unlike.append(candidate.m_Column);
    }
    const QString parent = DeductionTerm(sire >= 0 ? kBioTermDam : kBioTermSire);
    const qint32 field = sire >= 0 ? (byName ? BioImportFieldDamName : BioImportFieldDamId)
                                   : (byName ? BioImportFieldSireName : BioImportFieldSireId);
    const QString parents = GetBioTerm(sire >= 0 ? kBioTermDam : kBioTermSire, BioTermPlural | BioTermLowerCase);
    // Bare numbers beside animals written with letters may be another
    // herd's numbers for its parents, or a box's or pen's: nothing in the
    // file tells them, so the breeder is told first and the values stay.
    if (shaped.isEmpty() && tagged.isEmpty() && !bare.isEmpty()) {
        Unproven(field, -1, [this, bare, parents, parent] {
            return QStringLiteral("the %1 may hold the %2, written with digits alone (such as \"%3\"), as a "
                                  "registry may write a %4 from another herd, unlike the %5 of the file, written with "
                                  "letters; but boxes and pens are written so too, and no value names an %6 of the "
                                  "file: kept as written in a field of %7 own")
                .arg(Listed(bare), parents, FirstValue(bare.front()), parent,
                     GetBioTerm(kBioTermAnimal, BioTermPlural | BioTermLowerCase), DeductionTerm(kBioTermAnimal),
                     bare.size() == 1 ? QStringLiteral("its") : QStringLiteral("their"));
        });
        return;
    }
    const QString animals = GetBioTerm(kBioTermAnimal, BioTermPlural | BioTermLowerCase);
    const QString written = shaped.isEmpty()
                                ? UnlinkedParentWrittenOtherwise(tagged, parent)
                                : QStringLiteral("written as the %1 of the file and the \"%2\" column's are, some of "
                                                 "them in several rows, as a %3 of several offspring is")
                                      .arg(animals, Heading(taken), parent);
    if (shaped.isEmpty())
        shaped = tagged;
    if (shaped.isEmpty()) {
        DoubtOtherParent(taken, field, open, unlike, shapedOnce);
        return;
    }
    if (shaped.size() > 1) {
        Unproven(field, -1, [this, shaped, parents, written] {
            return QStringLiteral("the %1 may hold the %2, but no value of theirs names an %3 of the file: each is "
                                  "%4; they were kept as fields of their own")
                .arg(Listed(shaped), parents, DeductionTerm(kBioTermAnimal), written);
        });
        return;
    }
    const qsizetype c = shaped.front();
    Set(c, field);
    const QString others =
        shapedOnce.isEmpty()
            ? QStringLiteral("no other column's are so")
            : QStringLiteral("the %1, kept as %2, write%3 %4 values so too, but they recur less, as the %5 of so "
                             "few rows may")
                  .arg(Listed(shapedOnce),
                       shapedOnce.size() == 1 ? QStringLiteral("a field") : QStringLiteral("fields"),
                       shapedOnce.size() == 1 ? QStringLiteral("s") : QString(),
                       shapedOnce.size() == 1 ? QStringLiteral("its") : QStringLiteral("their"), parents);
    Unproven(field, c,
             QStringLiteral("as the %1's beside the \"%2\" column, though no value of it names an %3 of the file, "
                            "all %4 without a line of their own: its values are %5, and %6")
                 .arg(parent, Heading(taken), DeductionTerm(kBioTermAnimal), parents, written, others));
    NoteGuessed(c, QStringLiteral("its values name no %1 of the file, and the report says why first")
                       .arg(DeductionTerm(kBioTermAnimal)));
}

void CBioImportColumnDeductionRun::DoubtOtherParent(qint32 taken, qint32 field, const QList<qsizetype> &open,
                                                    const QList<qsizetype> &unlike, const QList<qsizetype> &alike)
{
    // Beside a parent's column the file proves, a column that names none of
    // its animals and is not written as they are is a field like any other.
    const bool takenUnproven = std::any_of(m_Unproven.cbegin(), m_Unproven.cend(),
                                           [taken](const SPendingDoubt &d) { return d.m_Column == taken; });
    if (!takenUnproven)
        return;
    // Beside one the file does not prove, nothing tells the other parent's
    // either: a few dams from outside, or none known at all, leave their
    // column as sparse or as empty as this.
    QList<qsizetype> empty;
    for (const qsizetype c : open) {
        if (!Label(c).isEmpty() && m_Facts.at(c).m_Values == 0)
            empty.append(c);
    }
    if (unlike.isEmpty() && empty.isEmpty() && alike.isEmpty())
        return;
    const QString parents = GetBioTerm(field == BioImportFieldSireId || field == BioImportFieldSireName ? kBioTermSire
                                                                                                        : kBioTermDam,
                                       BioTermPlural | BioTermLowerCase);
    Unproven(field, -1, [this, taken, unlike, empty, alike, parents] {
        QStringList may;
        if (!alike.isEmpty())
            may.append(
                QStringLiteral("the %1 may hold the %2 from outside the file: %3 written as its %4 or another "
                               "herd's are, some of them in several rows, but no more often than a file this "
                               "small shows of any words")
                    .arg(Listed(alike), parents,
                         alike.size() == 1 ? QStringLiteral("its values are") : QStringLiteral("their values are"),
                         GetBioTerm(kBioTermAnimal, BioTermPlural | BioTermLowerCase)));
        if (!unlike.isEmpty())
            may.append(
                QStringLiteral("the %1 may hold the %2 from outside the file: %3 no %4 of the file, and are "
                               "written unlike its %5")
                    .arg(Listed(unlike), parents,
                         unlike.size() == 1 ? QStringLiteral("its values name") : QStringLiteral("their values name"),
                         DeductionTerm(kBioTermAnimal), GetBioTerm(kBioTermAnimal, BioTermPlural | BioTermLowerCase)));
        if (!empty.isEmpty())
            may.append(QStringLiteral("the %1 hold%2 no value, as the %3' column does where none of them is known")
                           .arg(Listed(empty), empty.size() == 1 ? QStringLiteral("s") : QString(), parents));
        return QStringLiteral("%1; and the \"%2\" column beside, the other parent's, is not proven either: kept as "
                              "written in a field of %3 own")
            .arg(may.join(QStringLiteral("; ")), Heading(taken),
                 unlike.size() + empty.size() + alike.size() == 1 ? QStringLiteral("its") : QStringLiteral("their"));
    });
}

void CBioImportColumnDeductionRun::DoubtUnlinkedParents(qint32 key)
{
    // Columns a doubt names already, by the word for no parent they share, are said once.
    if (std::any_of(m_Unproven.cbegin(), m_Unproven.cend(), [](const SPendingDoubt &doubt) {
            return doubt.m_Column < 0 && doubt.m_Field == BioImportFieldSireId;
        }))
        return;
    const QList<qsizetype> open = OpenColumns();
    // The file writes its animals as the key does, or as any column it tells
    // the key no better from: the breeder may take that one.
    const QList<qsizetype> animals = QList<qsizetype>{key, IndexOf(BioImportFieldName)} + m_Key.Tie();
    const CBioImportUnlinkedParent unlinked(*m_Evidence, m_Rows);
    QList<qsizetype> written;
    QList<qsizetype> worded;
    // No sex is written with letters beside a number, as the animals are
    // ("NL 4230" beside "NL 2216"): one sire of most rows may fill a column
    // with as few values as a sex column's.
    const auto possible = [](const CBioImportUnlinkedParent::SCandidate &candidate) {
        return candidate.m_Shaped && (!candidate.m_SexesKind || candidate.m_Tagged);
    };
    for (const CBioImportUnlinkedParent::SCandidate &candidate : unlinked.Candidates(open, animals, -1)) {
        if (!candidate.m_Recurs || !possible(candidate))
            continue;
        // Numbers written as the animals' are; words so only where some rows
        // leave them empty, as a parent's column does where some are unknown:
        // a note or a colour fills its column as often as not.
        if (candidate.m_Digits)
            written.append(candidate.m_Column);
        else if (candidate.m_Cells < candidate.m_Rows)
            worded.append(candidate.m_Column);
    }
    // Beside one such column, the other parent's may be any written as the
    // animals are that leaves some rows empty and shares no value with it,
    // each value once or not.
    const QList<qsizetype> found = written + worded;
    if (found.size() == 1) {
        for (const CBioImportUnlinkedParent::SCandidate &candidate :
             unlinked.Candidates(open, animals, found.front())) {
            if (candidate.m_Column != found.front() && possible(candidate) && candidate.m_Cells < candidate.m_Rows)
                (candidate.m_Digits ? written : worded).append(candidate.m_Column);
        }
    }
    // Words that recur are written as names are, and notes and owners recur
    // as parents do: words alone are said only where two columns stand as a
    // sire's and a dam's would.
    if (written.isEmpty() && worded.size() < 2)
        return;
    written += worded;
    std::sort(written.begin(), written.end());
    Unproven(BioImportFieldSireId, -1, [this, written] {
        return QStringLiteral("the %1 may hold the %2 and %3: %4 written as the %5 of the file are, some of them in "
                              "several rows, as a parent of several offspring is; but no value names an %6 of the "
                              "file, and no parent's column does: kept as written in a field of %7 own")
            .arg(Listed(written), GetBioTerm(kBioTermSire, BioTermPlural | BioTermLowerCase),
                 GetBioTerm(kBioTermDam, BioTermPlural | BioTermLowerCase),
                 written.size() == 1 ? QStringLiteral("its values are") : QStringLiteral("their values are"),
                 GetBioTerm(kBioTermAnimal, BioTermPlural | BioTermLowerCase), DeductionTerm(kBioTermAnimal),
                 written.size() == 1 ? QStringLiteral("its") : QStringLiteral("their"));
    });
}

QString CBioImportColumnDeductionRun::FirstValue(qsizetype c) const
{
    for (const QStringList &row : m_Rows) {
        const QString value = row.value(c).trimmed();
        if (CBioImportUnlinkedParent::DigitsAlone(value))
            return value;
    }
    return QString();
}

QString CBioImportColumnDeductionRun::UnlinkedParentWrittenOtherwise(const QList<qsizetype> &columns,
                                                                     const QString &parent) const
{
    if (columns.isEmpty())
        return QString();
    // An example from the first column: the breeder sees what was read as a parent.
    QString example;
    const qsizetype c = columns.front();
    for (const QStringList &row : m_Rows) {
        const QString value = row.value(c).trimmed();
        if (CBioImportUnlinkedParent::HoldsLettersAndDigits(value)) {
            example = value;
            break;
        }
    }
    return QStringLiteral("written with letters beside a number (such as \"%2\"), as a registry may write a %3 from "
                          "another herd, unlike the %1 of the file, written with digits alone")
        .arg(GetBioTerm(kBioTermAnimal, BioTermPlural | BioTermLowerCase), example, parent);
}

void CBioImportColumnDeductionRun::ProveSexByRoles()
{
    const qint32 sexColumn = IndexOf(BioImportFieldSex);
    const CBioImportSexByRoles::SProof proof =
        CBioImportSexByRoles(*m_Evidence, m_Facts, m_Decided, m_Cancel).Prove(*m_Cols, m_RolesByPlace);
    if (!proof.m_Unproven.isEmpty()) {
        const CBioSexWords listed(m_Cols->m_MaleWords, m_Cols->m_FemaleWords);
        const bool male = listed.Sex(proof.m_Unproven.front().mid(1).chopped(1), true) == 1;
        Note(QStringLiteral("The \"%1\" column holds %2, which one list of sex words reads as male and another as "
                            "female, and no %3 or %4 of the file prove which: read as %5. Change the words of "
                            "\"Male sex\" and \"Female sex\" on the \"Columns\" page where they say otherwise")
                 .arg(Heading(IndexOf(BioImportFieldSex)), proof.m_Unproven.join(QStringLiteral(", ")),
                      GetBioTerm(kBioTermSire, BioTermPlural | BioTermLowerCase),
                      GetBioTerm(kBioTermDam, BioTermPlural | BioTermLowerCase),
                      proof.m_Unproven.size() == 1 ? (male ? QStringLiteral("male") : QStringLiteral("female"))
                                                   : QStringLiteral("the list says")));
    }
    // The column stays a field of its own: its words may be a box's numbers.
    const qsizetype byChance = proof.m_ByChanceColumn;
    const QString byChanceWords = proof.m_ByChance;
    if (byChance >= 0 && sexColumn < 0)
        Unproven(BioImportFieldSex, -1, [this, byChance, byChanceWords] {
            return QStringLiteral("the \"%1\" column holds %2: it was kept as a field of its own")
                .arg(Heading(byChance), byChanceWords);
        });
    else if (byChance >= 0)
        Unproven(BioImportFieldSex, sexColumn, [this, byChance, byChanceWords] {
            return QStringLiteral("as the sex, as its heading says; the \"%1\" column holds %2: it was kept as a "
                                  "field of its own")
                .arg(Heading(byChance), byChanceWords);
        });
    if (proof.m_Column < 0)
        return;
    m_SexByRoles = true;
    if (proof.m_Replaced >= 0) {
        // The heading's column keeps its values as written in a field of its own.
        SetUser(proof.m_Replaced, Label(proof.m_Replaced));
        Note(QStringLiteral("The \"%1\" column was taken as the sex rather than the \"%2\" column, whose heading "
                            "names the sex: read so, %3 of the %4 and %5 with a line of their own are of the "
                            "other sex or of none; as the heading says, %6")
                 .arg(Heading(proof.m_Column), Heading(proof.m_Replaced), CmnInt64WithThousands(proof.m_Left),
                      GetBioTerm(kBioTermSire, BioTermPlural | BioTermLowerCase),
                      GetBioTerm(kBioTermDam, BioTermPlural | BioTermLowerCase),
                      CmnInt64WithThousands(proof.m_ReplacedLeft)));
    }
    if (proof.m_Column != sexColumn) {
        Set(proof.m_Column, BioImportFieldSex);
        NoteGuessed(proof.m_Column, proof.m_Reason);
    } else {
        NoteTaken(proof.m_Column, proof.m_Reason);
    }
    if (!proof.m_ByChance.isEmpty())
        Unproven(BioImportFieldSex, proof.m_Column, QStringLiteral("as the sex: it holds %1").arg(proof.m_ByChance));
    if (proof.m_ByPlace)
        Unproven(BioImportFieldSex, proof.m_Column,
                 QStringLiteral("as the sex by the %1' and %2' columns, which its words tell apart; but those were "
                                "taken by their place, so which word is male is not proven")
                     .arg(GetBioTerm(kBioTermSire, BioTermPlural | BioTermLowerCase),
                          GetBioTerm(kBioTermDam, BioTermPlural | BioTermLowerCase)));
}

CBioImportColumnDeductionRun::SVotes CBioImportColumnDeductionRun::Votes(qsizetype column, qsizetype idColumn,
                                                                         qsizetype nameColumn) const
{
    SVotes votes;
    const CEvidence::SColumn *values = m_Evidence->Column(column);
    const CEvidence::SColumn *ids = m_Evidence->Column(idColumn);
    const CEvidence::SColumn *names = m_Evidence->Column(nameColumn);
    if (!values || !ids || !names)
        return votes;
    for (auto it = values->m_Distinct.cbegin(); it != values->m_Distinct.cend(); ++it) {
        if (Cancelled())
            break;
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

void CBioImportColumnDeductionRun::DecideIdsOrNames(qsizetype column, qint32 nameField)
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

void CBioImportColumnDeductionRun::NoteContradictions()
{
    // The evidence counted the sexes with the words in force before the
    // parents' roles proved others: its males may be the mares.
    if (!m_WholeFile || m_SexByRoles)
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

void CBioImportColumnDeductionRun::ByValues()
{
    // Row numbers are the ID only where no other column could be.
    qsizetype idColumn = -1;
    for (const bool rowNumbers : {false, true}) {
        for (qsizetype c = 0; c < m_Facts.size() && idColumn < 0; ++c) {
            if (m_Facts.at(c).LooksLikeIds() && IsRowNumbers(c) == rowNumbers)
                idColumn = c;
        }
    }
    SNamedKey named = KeyTheParentsName(idColumn);
    if (named.m_Key >= 0)
        idColumn = named.m_Key;
    // Where no parent names any, values that tell the animals apart but on
    // lines written again whole, which are one animal each: numbers or tags
    // before names.
    for (const bool digits : {true, false}) {
        for (qsizetype c = 0; c < m_Facts.size() && idColumn < 0; ++c) {
            if (RepeatsInEveryRow(c) && (!digits || m_Facts.at(c).AllHoldDigits()) && !IsRowNumbers(c)
                && m_Key.RepeatsOnlyWholeLines(c))
                idColumn = c;
        }
    }
    if (idColumn < 0) {
        qint32 userCounter = 1;
        for (qsizetype c = 0; c < m_Facts.size(); ++c) {
            if (!m_Decided.at(c))
                SetUser(c, Label(c).isEmpty() ? BioImportUnnamedFieldName(userCounter++) : Label(c));
        }
        return;
    }
    // Where no parent names a row by any column, the file tells the key no
    // better from the other columns that tell the animals apart: it was taken
    // by its place, and the others are asked.
    if (named.m_Unlinked) {
        named.m_Tie = KeyLikeColumns();
        named.m_Tie.removeAll(idColumn);
    }
    if (const qsizetype chosen = ChosenKey(idColumn, named.m_Tie); chosen >= 0) {
        idColumn = chosen;
        named.m_Tie.clear();
    }
    Set(idColumn, BioImportFieldId);
    QList<qsizetype> candidates;
    for (qsizetype c = 0; c < m_Facts.size(); ++c) {
        if (m_Facts.at(c).LooksLikeIds() || c == idColumn)
            candidates.append(c);
    }
    m_Key.TakeByValues(candidates, named.m_Tie, !named.m_Proven);
    if (!named.m_Proven && named.m_Tie.isEmpty())
        Unproven(BioImportFieldId, idColumn, KeyByChanceLinks());
    LeaveOutRowNumbers();
    const bool numericIds = !m_Facts.at(idColumn).Has(CEvidence::KindText);
    TakeTheNamesTheParentsName(candidates);
    // With the whole file, parents are the columns whose values name rows.
    for (qsizetype c = 0; c < m_Facts.size(); ++c) {
        if (!m_Decided.at(c))
            DecideParentByLinks(c, false);
    }
    TakeParentsByTheirWord();
    if (TakeParentsByFewLinks())
        TakeParentsByTheirWord();
    TakeUnlinkedParent();
    ProveSexByRoles();
    // The sample rows alone cannot show which columns name other rows: there
    // the columns after the ID are the parents by their place. The whole
    // file shows it, and a column that names no row is no parent.
    const bool parentsByPlace = !m_WholeFile;
    qint32 userCounter = 1;
    for (qsizetype c = 0; c < m_Facts.size(); ++c) {
        if (m_Decided.at(c))
            continue;
        const CBioImportColumnFacts &facts = m_Facts.at(c);
        if (GuessByKind(c))
            continue;
        // The name it keeps where it stays a field of its own, which a doubt
        // about it names before it is kept.
        const QString kept = Label(c).isEmpty() ? BioImportUnnamedFieldName(userCounter) : Label(c);
        const bool text = facts.Has(CEvidence::KindText);
        const bool parentIds = parentsByPlace && facts.Has(CEvidence::KindInteger)
                               && !facts.Has(CEvidence::KindDecimal | CEvidence::KindDate) && numericIds;
        // Names are words, most of them different: texts most of which hold
        // digits, some of them plain numbers (a registry's beside the key:
        // "AB-123456", "7007599"), are no names, nor a few colours each on
        // many rows; "Rex 12" may be one.
        // Decimals with a comma ("30,6") are texts without a letter, as no names are.
        const bool words = (!facts.Has(CEvidence::KindInteger) || facts.m_WithDigits * 2 <= facts.m_Values)
                           && (facts.m_Capped || facts.m_Distinct * 2 >= facts.m_Values) && MostHoldLetters(c);
        // Texts beside a key of numbers are the names only where the file
        // proves it, with a heading line or without: an owner's, a colour's
        // or a note's few words differ on most of a few rows too, and no
        // heading tells them from names where there is none. Where not, they
        // stay a field, said.
        if (text && words && numericIds && !Has(BioImportFieldName) && (!m_WholeFile || NamesProven(c))) {
            Set(c, BioImportFieldName);
            if (m_WholeFile)
                NoteGuessed(c, QStringLiteral("by its values, texts beside the numbers of the key, as the "
                                              "animals' names are"));
        } else if (parentsByPlace && (text ? !numericIds : parentIds) && !Has(BioImportFieldSireId)) {
            Set(c, BioImportFieldSireId);
            Unproven(BioImportFieldSireId, c, QStringLiteral("by its place, from the first lines alone"));
        } else if (parentsByPlace && (text ? !numericIds : parentIds) && !Has(BioImportFieldDamId)) {
            Set(c, BioImportFieldDamId);
            Unproven(BioImportFieldDamId, c, QStringLiteral("by its place, from the first lines alone"));
        } else {
            SetUser(c, kept);
            userCounter += Label(c).isEmpty() ? 1 : 0;
            continue;
        }
    }
    // Columns without a heading are labelled by what they were taken for.
    for (qsizetype c = 0; c < m_Facts.size(); ++c) {
        if (Label(c).isEmpty() && Col(c).m_Field != BioImportFieldUser && Col(c).m_Field != BioImportFieldIgnore)
            Col(c).m_Label = ValueModeLabel(Col(c).m_Field);
    }
}

QList<qsizetype> CBioImportColumnDeductionRun::KeyLikeColumns() const
{
    QList<qsizetype> columns;
    for (qsizetype c = 0; c < m_Facts.size(); ++c) {
        if (!m_Decided.at(c) && !IsRowNumbers(c)
            && (m_Facts.at(c).LooksLikeIds() || (RepeatsInEveryRow(c) && m_Key.RepeatsOnlyWholeLines(c))))
            columns.append(c);
    }
    return columns;
}

bool CBioImportColumnDeductionRun::MostHoldLetters(qsizetype c) const
{
    qsizetype values = 0;
    qsizetype lettered = 0;
    for (const QStringList &row : m_Rows) {
        const QString value = row.value(c).trimmed();
        if (value.isEmpty())
            continue;
        ++values;
        lettered += std::any_of(value.cbegin(), value.cend(), [](QChar ch) { return ch.isLetter(); }) ? 1 : 0;
    }
    return lettered * 2 > values;
}

CBioImportColumnDeductionRun::SNamedKey CBioImportColumnDeductionRun::KeyTheParentsName(qsizetype first) const
{
    SNamedKey named{first, true, {}};
    if (!m_WholeFile)
        return named;
    QList<qsizetype> open;
    for (qsizetype c = 0; c < m_Facts.size(); ++c) {
        if (!m_Decided.at(c))
            open.append(c);
    }
    // The first column's links are those the parents' columns are read by
    // anyway; others are weighed only where its links are not proven, which
    // spares a large file the links of every pair of columns.
    const CBioImportKeyElection::SParentLinks firstLinks =
        first >= 0 ? m_Key.ParentLinks(open, first) : CBioImportKeyElection::SParentLinks{};
    if (firstLinks.m_Proven)
        return named;
    // Links no more than chance gives (the days of dates cut in two naming
    // the months, small numbers naming a key numbered densely) stand only
    // where nothing the file proves does, and are stated.
    QList<std::pair<qsizetype, CBioImportKeyElection::SParentLinks>> weighed;
    for (qsizetype c = 0; c < m_Facts.size(); ++c) {
        const bool keyLike = m_Facts.at(c).LooksLikeIds() || RepeatsInEveryRow(c);
        if (c == first || m_Decided.at(c) || IsRowNumbers(c) || !keyLike)
            continue;
        if (const CBioImportKeyElection::SParentLinks links = m_Key.ParentLinks(open, c); links.m_Hits > 0)
            weighed.append({c, links});
    }
    // Proven links first; of as much proof, the column whose repeated values
    // keep their parents (one animal written again), then the one named most
    // by links the births do not contradict. Each repeated row with other
    // parents contradicts the key as a link supports it: links no more than
    // those rows prove nothing, however they split the sexes.
    const auto proven = [](const CBioImportKeyElection::SParentLinks &links) {
        return links.m_Proven && links.m_Conflicts < links.Uncontradicted();
    };
    const auto better = [&proven](const CBioImportKeyElection::SParentLinks &a,
                                  const CBioImportKeyElection::SParentLinks &b) {
        return std::tuple(proven(a), -a.m_Conflicts, a.Uncontradicted())
               > std::tuple(proven(b), -b.m_Conflicts, b.Uncontradicted());
    };
    std::stable_sort(weighed.begin(), weighed.end(),
                     [&better](const auto &a, const auto &b) { return better(a.second, b.second); });
    if (weighed.isEmpty()) {
        named.m_Unlinked = firstLinks.m_Hits == 0;
        return named;
    }
    const auto alike = [&better](const auto &a, const auto &b) { return !better(a, b) && !better(b, a); };
    // The unique values keep the key where no column's links are better, as
    // before; where as good, the file tells neither, and asks.
    if (first >= 0 && !better(weighed.front().second, firstLinks)) {
        for (const auto &[c, links] : std::as_const(weighed)) {
            if (alike(links, firstLinks) && links.m_Hits > 0)
                named.m_Tie.append(c);
        }
        return named;
    }
    const CBioImportKeyElection::SParentLinks &best = weighed.front().second;
    named = {weighed.front().first, best.m_Proven, {}};
    for (qsizetype i = 1; i < weighed.size() && alike(best, weighed.at(i).second); ++i)
        named.m_Tie.append(weighed.at(i).first);
    // Links no more than chance gives tell no column that tells the animals
    // apart a worse key, whether its values are unique or repeat only on
    // lines written again whole.
    if (!best.m_Proven) {
        for (const qsizetype c : KeyLikeColumns()) {
            if (c != named.m_Key && !named.m_Tie.contains(c))
                named.m_Tie.append(c);
        }
    }
    return named;
}

void CBioImportColumnDeductionRun::TakeTheNamesTheParentsName(const QList<qsizetype> &candidates)
{
    if (!m_WholeFile || Has(BioImportFieldName))
        return;
    const qint32 key = IndexOf(BioImportFieldId);
    const CBioImportParentRole &roles = m_Roles;
    for (const qsizetype names : candidates) {
        if (m_Decided.at(names) || IsRowNumbers(names) || !m_Facts.at(names).Has(CEvidence::KindText))
            continue;
        for (qsizetype c = 0; c < m_Decided.size(); ++c) {
            if (c == names || m_Decided.at(c))
                continue;
            const std::optional<SLinkedRole> role = roles.Of(c, {qint32(names)});
            if (!role || role->m_Links.m_Hits <= m_Evidence->Links(c, key).m_Hits)
                continue;
            // Small numbers (a box's, a litter's) name unique values by
            // chance as well: a parent is born before the animals naming it,
            // and where no date tells, the links must beat what chance gives
            // the numbers among the values.
            if (BirthsDeny(c, names) || !m_Evidence->HitsBeyondChance(c, names, role->m_Links))
                continue;
            Set(names, BioImportFieldName);
            NoteGuessed(names, QStringLiteral("the \"%1\" column names %2 of the file by it")
                                   .arg(Heading(c), GetBioTerm(kBioTermAnimal, BioTermPlural | BioTermLowerCase)));
            return;
        }
    }
}

QString CBioImportColumnDeductionRun::ValueModeLabel(qint32 field)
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

void CBioImportColumnDeductionRun::CorrectTypes()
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
        const CBioImportColumnFacts &facts = m_Facts.at(c);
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
