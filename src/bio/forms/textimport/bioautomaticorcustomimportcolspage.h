#pragma once

#include "bioautomaticorcustomimportcols.h"
#include "bioautomaticorcustomimportcolspanel.h"
#include "tcmnimportexportchoicepage.h"

// The import wizard's last page, "Columns": how each input column is imported,
// deduced or customised. It works on a copy of the caller's column choice and
// gives it back when the wizard is finished without the page having been shown.
class CBioAutomaticOrCustomImportColsPage
    : public TCmnImportExportChoicePage<CBioAutomaticOrCustomImportCols, CBioAutomaticOrCustomImportColsPanel>
{
public:
    // The header texts and sample rows are the wizard's and outlive the page.
    CBioAutomaticOrCustomImportColsPage(CBioAutomaticOrCustomImportCols *choice, const QStringList *headers,
                                        const QList<QStringList> *rows, QWidget *parent = nullptr);

    // Not while the whole file is still being read for the columns.
    bool isComplete() const override;
    // Finish while the parents are read against a key the breeder chose
    // finishes once they are: the answer is imported, not the columns before it.
    bool validatePage() override;

private:
    bool m_FinishWhenAnswered = false;
};
