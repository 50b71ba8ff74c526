#include "bioimportevidencesource.h"

#include "cmnbackgroundjob.h"
#include "cmnbackgroundrelease.h"
#include "cmninlineprogress.h"
#include "cmnprogressdialog.h"
#include "cmnrunwithprogressdialog.h"

#include <QIODevice>

#include <algorithm>
#include <utility>

namespace {

// A reading that ends within this time needs no progress of its own: the page
// waits for it, as for any short work, though never longer than a progress
// dialog would wait before it shows.
constexpr int kEvidenceWaitMs = 400;

int EvidenceWaitMs()
{
    return std::min(kEvidenceWaitMs, CCmnProgressDialog::NewDialogsMinimumDuration());
}

} // namespace

CBioImportEvidenceSource::CBioImportEvidenceSource(QIODevice *file, QObject *parent)
    : QObject(parent), m_File(file)
{
}

CBioImportEvidenceSource::~CBioImportEvidenceSource()
{
    Release();
}

bool CBioImportEvidenceSource::IsFor(const CBioImportFileReading &reading) const
{
    return m_Evidence.IsFor(reading.m_Encoding, reading.m_Format, reading.m_MaleWords, reading.m_FemaleWords);
}

std::unique_ptr<CCmnBackgroundJob> CBioImportEvidenceSource::StartReading(const CBioImportFileReading &reading)
{
    m_Pending = std::make_shared<CBioImportEvidence>();
    return std::make_unique<CCmnBackgroundJob>(
        [evidence = m_Pending, file = m_File, reading](CCmnProgress &progress) {
            progress.NextPhase(QStringLiteral("Reading the whole file..."));
            progress.SetMaximum(1000);
            return evidence->Gather(file, reading, &progress);
        });
}

CCmnOutcome CBioImportEvidenceSource::Gather(CCmnProgress *progress, TPrepare prepare)
{
    Release();
    auto evidence = std::make_shared<CBioImportEvidence>();
    const auto work = [evidence, file = m_File, prepare = std::move(prepare)](CCmnProgress &reported) {
        reported.NextPhase(QStringLiteral("Reading the whole file..."));
        reported.SetMaximum(1000);
        const CBioImportFileReading reading = prepare(reported);
        if (reported.WasCanceled())
            return CCmnOutcome::Cancelled();
        return evidence->Gather(file, reading, &reported);
    };
    const CCmnOutcome result = Run(progress, work);
    if (result.IsDone())
        m_Evidence = std::move(*evidence);
    return result;
}

CCmnOutcome CBioImportEvidenceSource::Run(CCmnProgress *progress, const CCmnBackgroundJob::TWork &work)
{
    // Only a dialog can be shown from the GUI thread while the work runs apart;
    // any other progress hears the work where it runs.
    if (auto *dialog = dynamic_cast<CCmnProgressDialog *>(progress))
        return CmnRunWithProgressDialog(dialog, work);
    if (progress)
        return work(*progress);
    CCmnBackgroundJob job(work);
    job.Wait(-1);
    return job.Result();
}

const CBioImportEvidence *CBioImportEvidenceSource::Evidence(const CBioImportFileReading &reading,
                                                             CCmnInlineProgress *progress)
{
    if (IsFor(reading))
        return &m_Evidence;
    if (m_HasGivenUp && m_GivenUp == reading)
        return nullptr;
    if (m_Pending && m_PendingReading == reading)
        return nullptr;
    // A new reading makes the one under way out of date: it stops before the
    // next one reads the file.
    if (m_Progress && m_Progress->IsWatching())
        m_Progress->Watch(nullptr);
    m_PendingReading = reading;
    std::unique_ptr<CCmnBackgroundJob> job = StartReading(reading);
    if (job->Wait(EvidenceWaitMs()) || !progress) {
        job->Wait(-1);
        const CCmnOutcome result = job->Result();
        job.reset();
        Adopt(result);
        return IsFor(reading) ? &m_Evidence : nullptr;
    }
    if (m_Progress != progress) {
        if (m_Progress)
            disconnect(m_Progress, nullptr, this, nullptr);
        m_Progress = progress;
        connect(progress, &CCmnInlineProgress::SignalFinished, this,
                &CBioImportEvidenceSource::Slot_SignalFinished_Reading);
    }
    progress->Watch(std::move(job));
    return nullptr;
}

void CBioImportEvidenceSource::Slot_SignalFinished_Reading(const CCmnOutcome &result)
{
    if (!m_Pending)
        return;
    Adopt(result);
    emit SignalReady();
}

void CBioImportEvidenceSource::Adopt(const CCmnOutcome &result)
{
    if (result.IsDone()) {
        m_Evidence = std::move(*m_Pending);
    } else {
        m_HasGivenUp = true;
        m_GivenUp = m_PendingReading;
    }
    m_Pending.reset();
}

void CBioImportEvidenceSource::Release()
{
    // The bar's job reads the file: it stops before the file is used again.
    if (m_Progress && m_Progress->IsWatching())
        m_Progress->Watch(nullptr);
    m_Pending.reset();
    // The distinct values of a million rows take a while to free: the pool lets go of them.
    const qsizetype rows = m_Evidence.RowCount();
    CCmnBackgroundRelease::Release(std::exchange(m_Evidence, CBioImportEvidence()), rows);
}
