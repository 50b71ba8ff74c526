/*
 * Runs the register's record check, either directly or behind a progress dialog. The dialog is
 * used only when every record is checked and the register holds more records than the threshold.
 */
#include "bioregcheckrunner.h"

#include "bioreg.h"
#include "bioterminology.h"
#include "cmnprogressdialog.h"

#include <memory>

bool BioRunRecordChecks(const CBioReg &reg, QStringList &messages, const CBioRegCheckOptions &options,
                        int recordId, int sireId, int damId, QWidget *parent, int threshold)
{
    // All ids 0 means no form record is in view, so the check covers every record even without the
    // all-records option.
    const bool everyRecord = options.m_AllRecords || (recordId == 0 && sireId == 0 && damId == 0);
    // A check within the form, or a register of, say, 1500 records against the default 2000, runs
    // at once with no dialog and cannot be cancelled.
    if (!everyRecord || reg.GetRecordCount() <= threshold) {
        reg.RunChecks(messages, options, recordId, sireId, damId);
        return true;
    }
    auto progress = std::make_unique<CCmnProgressDialog>(parent);
    progress->Setup(QStringLiteral("Checking %1").arg(GetBioTerm(0, BioTermPlural)));
    bool cancelled = false;
    // The callback's return value tells RunChecks whether to go on: false once Cancel has been
    // pressed.
    reg.RunChecks(messages, options, recordId, sireId, damId, [&](int done, int total) {
        // The first report, with nothing done yet, sizes the bar to the total.
        if (done == 0)
            progress->SetMaximum(total);
        progress->SetProgress(done);
        cancelled = progress->WasCanceled();
        return !cancelled;
    });
    return !cancelled;
}
