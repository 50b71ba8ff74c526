#pragma once

#include "bioimportevidence.h"
#include "bioimportfilereading.h"
#include "cmnbackgroundjob.h"
#include "cmncsvformat.h"
#include "cmnoutcome.h"
#include "cmntextencoding.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class CCmnInlineProgress;
class CCmnProgress;
class QIODevice;

// The evidence of the whole file the Columns page deduces from, read off the GUI
// thread: a large file takes seconds. Before the wizard the reading shows the
// progress dialog; inside it, where a page changes how the file is read, the
// page's own progress bar shows it, as no dialog may open over the wizard.
class CBioImportEvidenceSource : public QObject
{
    Q_OBJECT
public:
    // The file is the caller's and outlives the source; while a reading runs the
    // GUI thread must not use it.
    explicit CBioImportEvidenceSource(QIODevice *file, QObject *parent = nullptr);
    ~CBioImportEvidenceSource() override;

    // Reads the evidence of the reading that `prepare` works out first (from a
    // scan of the file, say), both off the GUI thread where the progress is a
    // dialog, which shows once the work outlasts its minimum duration; on this
    // thread for any other progress (a test's script, or none).
    using TPrepare = std::function<CBioImportFileReading(CCmnProgress &progress)>;
    [[nodiscard]] CCmnOutcome Gather(CCmnProgress *progress, TPrepare prepare);
    // Runs work that reads the file where Gather runs its reading: the steps that
    // decide between readings of a wide file take long too, and a Gather within
    // the work, given the work's progress, reads on the work's thread.
    [[nodiscard]] static CCmnOutcome Run(CCmnProgress *progress, const CCmnBackgroundJob::TWork &work);
    // The evidence of that reading when it is at hand or is read within a
    // moment; else null, while the reading goes on under the progress bar, and
    // SignalReady follows. Null also when the reading failed.
    const CBioImportEvidence *Evidence(const CBioImportFileReading &reading, CCmnInlineProgress *progress);
    // The evidence of that reading when it is at hand, else null; never reads.
    const CBioImportEvidence *Held(const CBioImportFileReading &reading) const
    {
        return IsFor(reading) ? &m_Evidence : nullptr;
    }
    // Lets go of the evidence and stops a reading, before the import fills the register.
    void Release();

Q_SIGNALS:
    // A reading under the progress bar has ended (read, failed or cancelled).
    void SignalReady();

private Q_SLOTS:
    void Slot_SignalFinished_Reading(const CCmnOutcome &result);

private:
    // The work of reading the evidence into its own object.
    std::unique_ptr<class CCmnBackgroundJob> StartReading(const CBioImportFileReading &reading);
    bool IsFor(const CBioImportFileReading &reading) const;
    // Takes the evidence a reading filled, or notes that the reading gave up.
    void Adopt(const CCmnOutcome &result);

    QIODevice *m_File;
    CBioImportEvidence m_Evidence;
    // The evidence a reading fills, apart from the one the page reads.
    std::shared_ptr<CBioImportEvidence> m_Pending;
    CBioImportFileReading m_PendingReading;
    // A reading that was cancelled or failed is not started again by itself:
    // the page then deduces from the file's first rows.
    bool m_HasGivenUp = false;
    CBioImportFileReading m_GivenUp;
    CCmnInlineProgress *m_Progress = nullptr;
};
