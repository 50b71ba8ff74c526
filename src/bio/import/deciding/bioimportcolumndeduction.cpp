#include "bioimportcolumndeduction.h"

#include "bioimportcols.h"
#include "bioimportcolumndeductionrun.h"
#include "bioimportcontradictions.h"
#include "bioimportdatereading.h"
#include "bioimportevidence.h"
#include "bioimportfilenoparentwords.h"
#include "bioterminology.h"
#include "cmnnumbertext.h"

#include <algorithm>
#include <array>

namespace {

// "4 parent cells to animals of the file": the links a parent's reading makes.
QString LinkedCells(qsizetype count)
{
    return QStringLiteral("%1 parent %2 to %3 of the file")
        .arg(CmnInt64WithThousands(count), count == 1 ? QStringLiteral("cell") : QStringLiteral("cells"),
             GetBioTerm(kBioTermAnimal, BioTermPlural | BioTermLowerCase));
}

// Whether two columns hold the same value in every row looked at: the same
// parents under two headings, which need no choice.
bool SameValues(const QList<QStringList> &rows, qsizetype a, qsizetype b)
{
    return std::all_of(rows.cbegin(), rows.cend(),
                       [a, b](const QStringList &row) { return row.value(a).trimmed() == row.value(b).trimmed(); });
}

// A parent's column taken by a word inside its heading gives way to another
// the headings claim for it where the register would contradict less. So does
// one taken by its values to another whose values read alike; where the two
// leave as many contradictions, the file does not tell which it means, and the
// user is asked.
void TryParentAlternatives(const CBioImportColumnDeductionRun &run, const CBioImportCols &given,
                           const QStringList &notesGiven, const QStringList &headers, const QList<QStringList> &rows,
                           const CBioImportEvidence &evidence, CBioImportCols *cols, QStringList *notes,
                           CBioImportDeductionFacts *facts)
{
    struct SAlternative
    {
        qint32 m_Field;
        qsizetype m_Column;
        bool m_Linked; // read by its values, not claimed by its heading
        bool m_Even;   // claimed by a heading as strong as the taken column's
    };
    QList<SAlternative> alternatives;
    for (const auto &alternative : run.ParentAlternatives())
        alternatives.append({alternative.m_Field, alternative.m_Column, false, alternative.m_Even});
    for (const auto &[field, column] : run.LinkedAlternatives())
        alternatives.append({field, column, true, false});
    QList<CBioImportUnprovenDecision> unproven;
    CBioImportContradictions least(evidence, rows, *cols);
    QString taken;
    QStringList tieNotes;
    QList<CBioImportColumnTie> ties;
    for (const SAlternative &alternative : std::as_const(alternatives)) {
        if (run.Cancelled())
            return;
        CBioImportCols other = given;
        QStringList otherNotes = notesGiven;
        CBioImportDeductionFacts otherFacts;
        CBioImportColumnDeductionRun otherRun(run.Headings(), &other, headers, rows, evidence, true, &otherNotes,
                                              facts ? &otherFacts : nullptr);
        otherRun.ChooseKey(run.KeyChoice());
        otherRun.StopWhenCancelled(run.CancelledBy());
        if (alternative.m_Linked)
            otherRun.ChooseLinkedParent(alternative.m_Field, alternative.m_Column);
        else
            otherRun.ChooseParent(alternative.m_Field, alternative.m_Column);
        otherRun.Run();
        const qint32 byName = alternative.m_Field == BioImportFieldSireId ? BioImportFieldSireName
                              : alternative.m_Field == BioImportFieldDamId ? BioImportFieldDamName
                                                                           : alternative.m_Field;
        const qint32 before = cols->IndexOfField(alternative.m_Field) >= 0 ? cols->IndexOfField(alternative.m_Field)
                                                                            : cols->IndexOfField(byName);
        // The alternative's run may not take it at all (a parent of the other sex read so).
        if (before < 0 || other.m_Cols.value(alternative.m_Column).m_Field != alternative.m_Field)
            continue;
        const CBioImportContradictions contradictions(evidence, rows, other);
        const QString parent = GetBioTerm(alternative.m_Field == BioImportFieldSireId
                                                  || alternative.m_Field == BioImportFieldSireName
                                              ? kBioTermSire
                                              : kBioTermDam,
                                          BioTermLowerCase);
        using EStanding = CBioImportContradictions::EStanding;
        const EStanding standing = alternative.m_Linked ? contradictions.AsLinkedParentAgainst(least)
                                   : contradictions.Total() < least.Total()                        ? EStanding::Better
                                   : contradictions.Total() == least.Total() && alternative.m_Even ? EStanding::Even
                                                                                                   : EStanding::Worse;
        // Equal counts leave nothing to tell; counts that differ are evidence
        // split between links made and parents left without a line.
        const bool linksDiffer = contradictions.Links() != least.Links();
        if (standing == EStanding::Even && !SameValues(rows, before, alternative.m_Column)) {
            ties.append({alternative.m_Field, before, {alternative.m_Column}});
            unproven.append(CBioImportUnprovenDecision::Of(
                alternative.m_Field, before, run.Heading(before),
                QStringLiteral("as the %1, but the file tells it no better from the \"%2\" column")
                    .arg(parent, run.Heading(alternative.m_Column))));
            const QString alike = alternative.m_Even
                                      ? QStringLiteral("are both headed as the %1's").arg(parent)
                                      : QStringLiteral("both name %1 of the file as a %2 does")
                                            .arg(GetBioTerm(kBioTermAnimal, BioTermPlural | BioTermLowerCase), parent);
            const QString readings = linksDiffer
                                         ? QStringLiteral(
                                               ": read as the %1, the \"%2\" column links %3 and leaves %4; the \"%5\" "
                                               "column links %6 and leaves %7")
                                               .arg(parent, run.Heading(before), LinkedCells(least.Links()),
                                                    least.Text(), run.Heading(alternative.m_Column),
                                                    CmnInt64WithThousands(contradictions.Links()),
                                                    contradictions.Text())
                                         : QStringLiteral(", and read either way the file leaves %1").arg(least.Text());
            tieNotes.append(QStringLiteral("The \"%1\" column and the \"%2\" column %3%4: a tie the file does not "
                                           "break. The \"%1\" column was taken as the %5; where the other is, choose "
                                           "it on the Columns page")
                                .arg(run.Heading(before), run.Heading(alternative.m_Column), alike, readings, parent));
            continue;
        }
        if (standing != EStanding::Better)
            continue;
        const QString why = alternative.m_Linked
                                ? QStringLiteral("whose values name %1 of the file as well")
                                      .arg(GetBioTerm(kBioTermAnimal, BioTermPlural | BioTermLowerCase))
                            : alternative.m_Even
                                ? QStringLiteral("whose heading names the %1 as well").arg(parent)
                                : QStringLiteral("whose heading names the %1 by a word inside it").arg(parent);
        // The links are named where they decided, the contradictions alone
        // not telling the alternative better.
        const QString readings =
            contradictions.Total() >= least.Total()
                ? QStringLiteral("read so, the file links %1 and leaves %2; as taken, it links %3 and leaves %4")
                      .arg(LinkedCells(least.Links()), least.Text(), CmnInt64WithThousands(contradictions.Links()),
                           contradictions.Text())
                : QStringLiteral("read so, the file leaves %1; as taken, %2").arg(least.Text(), contradictions.Text());
        taken = QStringLiteral("The \"%1\" column was taken as the %2 rather than the \"%3\" column, %4: %5")
                    .arg(run.Heading(alternative.m_Column), parent, run.Heading(before), why, readings);
        least = contradictions;
        // Taken by its values over another column, it may hold other numbers
        // that happen to name animals: they are kept as written too.
        if (alternative.m_Linked)
            otherFacts.m_Guesses.append({alternative.m_Column, run.KeptFieldName(alternative.m_Column),
                                         otherRun.Heading(alternative.m_Column)});
        *cols = other;
        if (notes)
            *notes = otherNotes;
        if (facts)
            *facts = otherFacts;
    }
    if (notes && !taken.isEmpty())
        notes->append(taken);
    if (notes)
        notes->append(tieNotes);
    if (facts) {
        facts->m_Ties.append(ties);
        facts->m_Unproven.append(unproven);
    }
}

// Keys the parents name as much, which their links do not tell apart: the
// parents are decided against each, and the register each makes is weighed
// (its links, parents of the other sex, born after their offspring, their
// own ancestors, two animals under one key). The key whose register stands better than every other's is
// taken, and said; where none does, the tie stays, to be asked. Links no more
// than chance would make weigh nothing: that tie is asked as it stands.
void TryKeyAlternatives(const CBioImportColumnDeductionRun &run, const CBioImportCols &given,
                        const QStringList &notesGiven, const QStringList &headers, const QList<QStringList> &rows,
                        const CBioImportEvidence &evidence, CBioImportCols *cols, QStringList *notes,
                        CBioImportDeductionFacts *facts)
{
    const qsizetype taken = cols->IndexOfField(BioImportFieldId);
    if (run.KeyTie().isEmpty() || taken < 0 || run.KeyChoice() >= 0 || run.KeyByChance())
        return;
    struct SReading
    {
        qsizetype m_Key;
        CBioImportCols m_Cols;
        QStringList m_Notes;
        CBioImportDeductionFacts m_Facts;
    };
    QList<SReading> readings;
    QList<CBioImportContradictions> registers;
    for (const qsizetype key : QList<qsizetype>{taken} + run.KeyTie()) {
        if (run.Cancelled())
            return;
        SReading reading{key, given, notesGiven, {}};
        CBioImportDeductionFacts *readingFacts = facts ? &reading.m_Facts : nullptr;
        CBioImportColumnDeductionRun keyRun(run.Headings(), &reading.m_Cols, headers, rows, evidence, true,
                                            &reading.m_Notes, readingFacts);
        keyRun.ChooseKey(key);
        keyRun.StopWhenCancelled(run.CancelledBy());
        keyRun.Run();
        TryParentAlternatives(keyRun, given, notesGiven, headers, rows, evidence, &reading.m_Cols, &reading.m_Notes,
                              readingFacts);
        // A key its run would not take is no reading of it.
        if (reading.m_Cols.IndexOfField(BioImportFieldId) != key)
            return;
        registers.append(CBioImportContradictions::OfKey(evidence, rows, reading.m_Cols));
        readings.append(reading);
    }
    using EStanding = CBioImportContradictions::EStanding;
    const auto wins = [&registers](qsizetype i) {
        for (qsizetype j = 0; j < registers.size(); ++j) {
            if (j != i && registers.at(i).AsKeyAgainst(registers.at(j)) != EStanding::Better)
                return false;
        }
        return true;
    };
    qsizetype winner = 0;
    while (winner < readings.size() && !wins(winner))
        ++winner;
    if (winner == readings.size())
        return;
    QStringList others;
    QStringList readSo;
    for (qsizetype i = 0; i < readings.size(); ++i) {
        if (i == winner)
            continue;
        const QString heading = QStringLiteral("\"%1\"").arg(run.Heading(readings.at(i).m_Key));
        others.append(heading);
        readSo.append(QStringLiteral("with the %1 column as the key, the file links %2 and leaves %3")
                          .arg(heading, LinkedCells(registers.at(i).Links()), registers.at(i).Text()));
    }
    const CBioImportContradictions &least = registers.at(winner);
    SReading &best = readings[winner];
    best.m_Notes.append(QStringLiteral("The \"%1\" column was taken as the key rather than the %2 column%3, which the "
                                       "sires and dams name as much: %4; as taken, it links %5 and leaves %6")
                            .arg(run.Heading(best.m_Key), others.join(QStringLiteral(" and ")),
                                 others.size() == 1 ? QString() : QStringLiteral("s"),
                                 readSo.join(QStringLiteral("; ")), CmnInt64WithThousands(least.Links()),
                                 least.Text()));
    *cols = best.m_Cols;
    if (notes)
        *notes = best.m_Notes;
    if (facts)
        *facts = best.m_Facts;
}

// Words no list knows that the file proves mean no parent: its parents'
// cells holding them are no animals. One that stands in a single row is taken
// as well, but said first, the file proving it less.
void TakeFileNoParentWords(const CBioImportEvidence &evidence, const QList<QStringList> &rows, CBioImportCols *cols,
                           QStringList *notes, CBioImportDeductionFacts *facts)
{
    const QList<CBioImportFileNoParentWords::SWord> words = CBioImportFileNoParentWords::Find(evidence, rows, *cols);
    if (words.isEmpty())
        return;
    for (const CBioImportFileNoParentWords::SWord &word : words) {
        cols->m_NoParentWords.append(word.m_Word);
        if (facts && !word.m_Recurs)
            facts->m_Unproven.append(
                {BioImportFieldSireId, -1,
                 QStringLiteral("The file does not prove that \"%1\" means no parent: it stands as both the %2 and "
                                "the %3 of one row alone, and names no %4 with a line of its own. It was read as no "
                                "parent; where it is an %4, add its line to the file")
                     .arg(word.m_Word, GetBioTerm(kBioTermSire, BioTermLowerCase),
                          GetBioTerm(kBioTermDam, BioTermLowerCase), GetBioTerm(kBioTermAnimal, BioTermLowerCase))});
    }
    if (notes)
        notes->append(CBioImportFileNoParentWords::Note(words));
}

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
    cols->m_TiedDateFormats.clear();
    cols->m_NoParentWords.clear();
    const QList<QStringList> &rows = evidence ? evidence->SpreadRows() : sampleRows;
    // Without the whole file, the sample rows stand for it, read as the file would be.
    CBioImportEvidence sample;
    if (!evidence)
        sample.GatherRows(headers, sampleRows, cols->m_MaleWords, cols->m_FemaleWords);
    const CBioImportCols given = *cols;
    const QStringList notesGiven = notes ? *notes : QStringList();
    CBioImportColumnDeductionRun run(m_Headings, cols, headers, rows, evidence ? *evidence : sample,
                                     evidence != nullptr, notes, facts);
    run.ChooseKey(m_KeyChoice);
    run.StopWhenCancelled(m_Cancel);
    run.Run();
    // A cancelled run decided nothing worth weighing against others.
    if (run.Cancelled())
        return;
    if (evidence) {
        TryParentAlternatives(run, given, notesGiven, headers, rows, *evidence, cols, notes, facts);
        TryKeyAlternatives(run, given, notesGiven, headers, rows, *evidence, cols, notes, facts);
        TakeFileNoParentWords(*evidence, rows, cols, notes, facts);
        // How a heading one field short was read: said, and first where the file does not prove it.
        if (const QString note = CBioImportRowEndTrial::Note(evidence->RowEnds()); notes && !note.isEmpty())
            notes->append(note);
        if (const QString doubt = CBioImportRowEndTrial::Doubt(evidence->RowEnds()); facts && !doubt.isEmpty())
            facts->m_Unproven.prepend({BioImportFieldIgnore, 0, doubt});
    }
    // The format follows the columns read as dates alone: whole numbers are dates
    // only there, and the dates of a column of text are never read as dates.
    if (evidence) {
        CBioImportDateReading::TShapeCounts shapes{};
        for (qsizetype c = 0; c < cols->m_Cols.size(); ++c) {
            const CBioImportEvidence::SColumn *column = evidence->Column(c);
            if (column && cols->m_Cols.at(c).ReadsDates())
                CBioImportDateReading::Add(column->m_DateShapes, &shapes);
        }
        cols->m_DateFormat = CBioImportDateReading::DeduceFormat(shapes, dateFormat);
        cols->m_TiedDateFormats = CBioImportDateReading::TiedLocaleFormats(shapes, cols->m_DateFormat);
    }
    if (facts)
        facts->m_Deduced = true;
}
