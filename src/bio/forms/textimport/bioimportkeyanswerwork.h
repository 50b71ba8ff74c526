#pragma once

#include "bioimportcols.h"
#include "bioimportheadings.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

class CBioImportEvidence;
class CCmnInlineProgress;
class CCmnOutcome;

// The answer to the "Columns" page's question of the key: with the column the
// breeder made the key, the columns are deduced again off the window's thread
// under the page's progress, as over the evidence of a million rows that takes
// longer than a window may hold its events. One answer at a time: a new one
// drops the one under way. A key chosen while the page's bar reads the file
// waits for the file's evidence.
class CBioImportKeyAnswerWork : public QObject
{
    Q_OBJECT
public:
    // column: the key chosen; deduced: the columns as deduced when it was
    // chosen; again: deduced anew with it.
    using TTake = std::function<void(qsizetype column, const CBioImportCols &deduced, const CBioImportCols &again)>;

    // The progress is the page's, which shows the work and offers its Cancel;
    // it outlives the work. take: puts an answer given into the set the
    // breeder edits.
    CBioImportKeyAnswerWork(CCmnInlineProgress *progress, TTake take, QObject *parent = nullptr);

    // The breeder made the column the key. Where it is a column the deduction
    // could not tell from its key (facts), `deduced` is deduced again from the
    // evidence and the sample rows with it as the key, which stay until the
    // answer is given or dropped; else the answer under way is dropped.
    // Without evidence, nothing is read.
    void Answer(qsizetype column, const CBioImportDeductionFacts &facts, const CBioImportCols &deduced,
                const CBioImportHeadings &headings, const CBioImportEvidence *evidence, const QList<QStringList> &rows);
    // Stops the answer under way without giving it, leaving its key to wait
    // for the next evidence: before the evidence goes.
    void Postpone();
    // The key waiting to be answered, which no longer waits; -1 for none.
    qsizetype TakeWaiting();
    // Stops the answer under way without giving it, and forgets a key waiting.
    void Drop();
    [[nodiscard]] bool IsWorking() const { return m_Column >= 0; }

Q_SIGNALS:
    // An answer was given and taken into the set the breeder edits, where the
    // column is still the key there.
    void SignalAnswered();
    // An answer was started, given, cancelled or dropped.
    void SignalWorkingChanged();

private Q_SLOTS:
    void Slot_SignalFinished_Progress(const CCmnOutcome &result);

private:
    void Start(qsizetype column, const CBioImportCols &deduced, const CBioImportHeadings &headings,
               const CBioImportEvidence &evidence, const QList<QStringList> &rows);
    // The column of the answer stopped; -1 where none was under way.
    qsizetype Stop();

    CCmnInlineProgress *m_Progress;
    const TTake m_Take;
    qsizetype m_Column = -1;
    // A key chosen whose parents are still to be read: its reading was dropped
    // as the deduction changed, or waits for the file's.
    qsizetype m_Waiting = -1;
    CBioImportCols m_Deduced;
    // Filled by the work; read here only once it has finished.
    std::shared_ptr<CBioImportCols> m_Again;
};
