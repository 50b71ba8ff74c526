#include "bioimportkeyanswerwork.h"

#include "bioimportcolumndeduction.h"
#include "bioimportevidence.h"
#include "cmnbackgroundjob.h"
#include "cmninlineprogress.h"

#include <algorithm>
#include <utility>

CBioImportKeyAnswerWork::CBioImportKeyAnswerWork(CCmnInlineProgress *progress, TTake take, QObject *parent)
    : QObject(parent)
    , m_Progress(progress)
    , m_Take(std::move(take))
{
    connect(m_Progress, &CCmnInlineProgress::SignalFinished, this,
            &CBioImportKeyAnswerWork::Slot_SignalFinished_Progress);
}

void CBioImportKeyAnswerWork::Answer(qsizetype column, const CBioImportDeductionFacts &facts,
                                     const CBioImportCols &deduced, const CBioImportHeadings &headings,
                                     const CBioImportEvidence *evidence, const QList<QStringList> &rows)
{
    const QList<CBioImportColumnTie> &ties = facts.m_Ties;
    const bool answers = std::any_of(ties.cbegin(), ties.cend(), [column](const CBioImportColumnTie &tie) {
        return tie.m_Field == BioImportFieldId && tie.m_Others.contains(column);
    });
    // A key chosen anew supersedes the answer under way.
    if (!answers || !evidence) {
        Drop();
        return;
    }
    m_Waiting = -1;
    // The bar is reading the file for the page: the key is read against what it finds.
    if (m_Progress->IsWatching() && !IsWorking()) {
        m_Waiting = column;
        return;
    }
    Start(column, deduced, headings, *evidence, rows);
}

void CBioImportKeyAnswerWork::Start(qsizetype column, const CBioImportCols &deduced, const CBioImportHeadings &headings,
                                    const CBioImportEvidence &evidence, const QList<QStringList> &rows)
{
    m_Deduced = deduced;
    m_Again = std::make_shared<CBioImportCols>(deduced);
    // Copies the work owns: the page may change its rows and headings while it runs.
    auto job = std::make_unique<CCmnBackgroundJob>(
        [again = m_Again, headings, evidence = &evidence, rows, column](CCmnProgress &progress) {
            progress.NextPhase(QStringLiteral("Reading the parents against the key chosen..."));
            CBioImportColumnDeduction deduction(headings);
            deduction.ChooseKey(column);
            deduction.StopWhenCancelled(&progress);
            QStringList notes;
            deduction.Deduce(again.get(), evidence->Headers(), rows, again->m_DateFormat, evidence, &notes);
            return progress.WasCanceled() ? CCmnOutcome::Cancelled() : CCmnOutcome();
        });
    // The answer under way is dropped before the new one counts, as its end reports nothing.
    m_Column = -1;
    m_Progress->Watch(std::move(job));
    m_Column = column;
    emit SignalWorkingChanged();
}

void CBioImportKeyAnswerWork::Postpone()
{
    if (const qsizetype column = Stop(); column >= 0)
        m_Waiting = column;
}

qsizetype CBioImportKeyAnswerWork::TakeWaiting()
{
    return std::exchange(m_Waiting, -1);
}

void CBioImportKeyAnswerWork::Drop()
{
    m_Waiting = -1;
    (void)Stop();
}

qsizetype CBioImportKeyAnswerWork::Stop()
{
    const qsizetype column = std::exchange(m_Column, -1);
    if (column < 0)
        return -1;
    m_Progress->Watch(nullptr);
    m_Again.reset();
    emit SignalWorkingChanged();
    return column;
}

void CBioImportKeyAnswerWork::Slot_SignalFinished_Progress(const CCmnOutcome &result)
{
    // The bar also shows the reading of the whole file, whose end is not this one's.
    const qsizetype column = std::exchange(m_Column, -1);
    if (column < 0)
        return;
    const std::shared_ptr<CBioImportCols> again = std::move(m_Again);
    if (result.IsDone()) {
        m_Take(column, m_Deduced, *again);
        emit SignalAnswered();
    }
    emit SignalWorkingChanged();
}
