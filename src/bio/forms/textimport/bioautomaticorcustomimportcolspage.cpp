#include "bioautomaticorcustomimportcolspage.h"

#include "cmnimportcsvwizard.h"
#include "cmnkeyeventeater.h"

CBioAutomaticOrCustomImportColsPage::CBioAutomaticOrCustomImportColsPage(CBioAutomaticOrCustomImportCols *choice,
                                                                         const QStringList *headers,
                                                                         const QList<QStringList> *rows,
                                                                         QWidget *parent)
    : TCmnImportExportChoicePage(QStringLiteral("Columns"), parent, 0, choice, headers, rows)
{
    SetHelpPage(QStringLiteral("CBioAutomaticOrCustomImportColsPage.html"));
    installEventFilter(ChoicePanel()->ReturnEater());
    connect(ChoicePanel(), &CBioAutomaticOrCustomImportColsPanel::SignalReadingChanged, this,
            &QWizardPage::completeChanged);
    ChoicePanel()->SetReadingNote([this] {
        const auto *importWizard = qobject_cast<const CCmnImportCSVWizard *>(wizard());
        return importWizard ? importWizard->ReadingNote() : QString();
    });
}

bool CBioAutomaticOrCustomImportColsPage::isComplete() const
{
    return !ChoicePanel()->IsReadingFile() && TCmnImportExportChoicePage::isComplete();
}
