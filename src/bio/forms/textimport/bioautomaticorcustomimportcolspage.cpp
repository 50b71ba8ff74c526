/*
 * Wires the Columns wizard page to its choice panel. Completeness follows the panel's file
 * reading, and Finish waits while a key answer is at work. validatePage then sets
 * m_FinishWhenAnswered instead of leaving the page. The answer's arrival consumes the flag and
 * accepts the wizard, and a reading change with no answer at work clears it.
 */
#include "bioautomaticorcustomimportcolspage.h"

#include "bioimportkeyanswerwork.h"
#include "cmnimportcsvwizard.h"
#include "cmnkeyeventeater.h"

#include <QWizard>

#include <utility>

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
    connect(ChoicePanel()->KeyAnswer(), &CBioImportKeyAnswerWork::SignalAnswered, this, [this] {
        // std::exchange clears the flag before accepting, so a later answer cannot accept again,
        // and without a wizard nothing is accepted.
        if (std::exchange(m_FinishWhenAnswered, false) && wizard())
            wizard()->accept();
    });
    // An answer cancelled or dropped leaves the wizard to the breeder; a newer one is waited for.
    connect(ChoicePanel(), &CBioAutomaticOrCustomImportColsPanel::SignalReadingChanged, this, [this] {
        if (!ChoicePanel()->KeyAnswer()->IsWorking())
            m_FinishWhenAnswered = false;
    });
    // The panel asks for the note only when needed, and outside a CSV import wizard it gets an
    // empty text.
    ChoicePanel()->SetReadingNote([this] {
        const auto *importWizard = qobject_cast<const CCmnImportCSVWizard *>(wizard());
        return importWizard ? importWizard->ReadingNote() : QString();
    });
}

bool CBioAutomaticOrCustomImportColsPage::isComplete() const
{
    // Reading the file blocks Finish, but a key answer at work does not, since IsReadingFile
    // excludes it, so validatePage can wait for the answer instead.
    return !ChoicePanel()->IsReadingFile() && TCmnImportExportChoicePage::isComplete();
}

bool CBioAutomaticOrCustomImportColsPage::validatePage()
{
    if (ChoicePanel()->KeyAnswer()->IsWorking()) {
        m_FinishWhenAnswered = true;
        return false;
    }
    return TCmnImportExportChoicePage::validatePage();
}
