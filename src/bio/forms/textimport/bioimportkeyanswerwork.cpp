#include "bioimportkeyanswerwork.h"

#include "bioimportcolumndeduction.h"
#include "bioimportevidence.h"
#include "cmnbackgroundjob.h"
#include "cmninlineprogress.h"

#include <utility>

CBioImportKeyAnswerWork::CBioImportKeyAnswerWork(CCmnInlineProgress *progress, QObject *parent)
    : QObject(parent)
    , m_Progress(progress)
{
    connect(m_Progress, &CCmnInlineProgress::SignalFinished, this,
            &CBioImportKeyAnswerWork::Slot_SignalFinished_Progress);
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

qsizetype CBioImportKeyAnswerWork::Drop()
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
    if (result.IsDone())
        emit SignalAnswered(column, m_Deduced, *again);
    emit SignalWorkingChanged();
}
