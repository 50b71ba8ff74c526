#pragma once

#include "bioimportcols.h"
#include "bioimportheadings.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <memory>

class CBioImportEvidence;
class CCmnInlineProgress;
class CCmnOutcome;

// The columns deduced again with the key the breeder chose on the "Columns"
// page, worked out off the window's thread under the page's progress: over the
// evidence of a million rows it takes longer than a window may hold its events.
// One answer at a time: a new one drops the one under way.
class CBioImportKeyAnswerWork : public QObject
{
    Q_OBJECT
public:
    // The progress is the page's, which shows the work and offers its Cancel;
    // it outlives the work.
    explicit CBioImportKeyAnswerWork(CCmnInlineProgress *progress, QObject *parent = nullptr);

    // Deduces `deduced` again from the evidence and the sample rows with the
    // column as the key. The evidence stays until the answer is given or dropped.
    void Start(qsizetype column, const CBioImportCols &deduced, const CBioImportHeadings &headings,
               const CBioImportEvidence &evidence, const QList<QStringList> &rows);
    // Stops the answer under way without giving it, waiting for the deduction
    // to end: the column it answered, -1 for none.
    qsizetype Drop();
    [[nodiscard]] bool IsWorking() const { return m_Column >= 0; }

Q_SIGNALS:
    // column: the key chosen; deduced: the columns as deduced when it was
    // chosen; again: deduced anew with it.
    void SignalAnswered(qsizetype column, const CBioImportCols &deduced, const CBioImportCols &again);
    // An answer was started, given, cancelled or dropped.
    void SignalWorkingChanged();

private Q_SLOTS:
    void Slot_SignalFinished_Progress(const CCmnOutcome &result);

private:
    CCmnInlineProgress *m_Progress;
    qsizetype m_Column = -1;
    CBioImportCols m_Deduced;
    // Filled by the work; read here only once it has finished.
    std::shared_ptr<CBioImportCols> m_Again;
};
