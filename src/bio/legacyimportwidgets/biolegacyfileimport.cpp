/*
 * Runs the import of one legacy file. It loads the document, discovers its fields and lets the
 * user choose among them in the options dialog. It then hands the document and the choices to the
 * register import, using the progress dialog, if any, to report progress. The remembered settings
 * for the path are exchanged before the dialog is shown and stored again only after a done import.
 */
#include "biolegacyfileimport.h"

#include "bioboxkindcatalogue.h"
#include "biolegacydatafiles.h"
#include "biolegacydataimport_hvdoc.h"
#include "biolegacydataimportparamsdialog.h"
#include "biolegacyimportparams.h"
#include "biolegacyregimport.h"
#include "cmnprogressdialog.h"

#include <QFileInfo>

#include <memory>

namespace {

// The conversion's progress on the window's progress dialog.
class CProgressOnDialog : public CBioLegacyImportProgress
{
public:
    explicit CProgressOnDialog(CCmnProgressDialog &dialog) : m_Dialog(dialog) {}

    // The dialog lets the events through, without the user's input until it shows.
    void NextPhase(const QString &text, int maximum) override
    {
        m_Dialog.NextPhase(text);
        m_Dialog.SetMaximum(maximum);
    }
    void SetProgress(int value) override { m_Dialog.SetProgress(value); }
    bool WasCanceled() override { return m_Dialog.WasCanceled(); }

private:
    CCmnProgressDialog &m_Dialog;
};

} // namespace

CCmnOutcome BioImportLegacyFile(CCmnProgressDialog *progress, QStringList *messages, const QString &path,
                                QIODevice *file, CBioReg &reg, QWidget *parent)
{
    CBioLegacyDataImport_HvDoc document;
    const QString error = document.Load(file);
    if (!error.isEmpty()) {
        // The product named in the message is chosen by the path's extension alone.
        const bool halvane = BioIsHvDataFileExtension(QFileInfo(path).suffix());
        return CCmnOutcome::FromError(
            halvane ? QObject::tr("Unable to load file - %1. Please check that the file is a valid pedigree "
                                  "database created using Halvane (any version between 3.23c and 5.20).")
                          .arg(error)
                    : QObject::tr("Unable to load file - %1. Please check that the file is a valid pedigree "
                                  "database created using Dunmarra (any version between 2.07a and 3.20).")
                          .arg(error));
    }

    CBioLegacyImportParams params;
    params.DiscoverFields(document, BioDefaultFieldContextMask(0), BioDefaultFieldContextMask(1),
                          BioDefaultFieldContextMask(2), BioDefaultFieldContextMask(3), BioDefaultFieldContextMask(4));
    params.ExchangeSettings(false, path);
    {
        // Exec shows the normal cursor while the dialog waits for the user.
        CBioLegacyDataImportParamsDialog dialog(params, parent);
        // Any result other than 1 counts as cancelled.
        if (dialog.Exec() != 1)
            return CCmnOutcome::FromError(QObject::tr("Import cancelled"));
        // The dialog's edited copy replaces the local parameters before the dialog is destroyed at
        // the end of the block.
        params = dialog.Params();
    }

    std::unique_ptr<CProgressOnDialog> onDialog;
    // Without a progress dialog, the import gets a null progress object.
    if (progress)
        onDialog = std::make_unique<CProgressOnDialog>(*progress);
    const CCmnOutcome result = BioRegImportLegacyData(reg, onDialog.get(), messages, document, params);
    // A cancelled import leaves everything as it was, the remembered choice too.
    if (result.IsDone())
        params.ExchangeSettings(true, path);
    return result;
}
