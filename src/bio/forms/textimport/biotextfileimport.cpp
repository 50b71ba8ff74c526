#include "biotextfileimport.h"

#include "bioautomaticorcustomimportcols.h"
#include "bioautomaticorcustomimportcolspage.h"
#include "bioautomaticorcustomimportcolspanel.h"
#include "biodelimitedtextimport.h"
#include "bioimportautomaticsteps.h"
#include "bioimportevidence.h"
#include "bioimportevidencesource.h"
#include "bioimportheadings.h"
#include "bioreg.h"
#include "cmnappdescriptor.h"
#include "cmnfilehiddensettings.h"
#include "cmnautomaticorcustomcsvformat.h"
#include "cmnautomaticorcustomtextencoding.h"
#include "cmncsvquotevotes.h"
#include "cmnimportcsvwizard.h"
#include "cmnimporttextencodingpage.h"
#include "cmnregfieldssettings.h"
#include "cmnreguserfieldset.h"

#include <QDialog>
#include <QIODevice>

namespace {

constexpr qint32 kFormatPageFlags = 0x1C;

// A column set's text that reads becomes the custom set, which then stops
// following the deduction.
void FixColumns(CBioAutomaticOrCustomImportCols &choice, const QString &text)
{
    CBioImportCols cols;
    cols.SetDefaults();
    if (!text.isEmpty() && cols.FromString(text))
        choice.FixCustom(cols);
}

// The user who cancels the work the wizard leads to is told so, as after a
// cancelled export; only a wizard closed before it goes without a word.
CCmnOutcome CancelTold(const CCmnOutcome &outcome)
{
    return outcome.IsCancelled() ? CCmnOutcome::FromError(CCmnOutcome::CancelledText()) : outcome;
}

} // namespace

CCmnOutcome BioImportTextFile(CBioReg &reg, CCmnRegFieldsSettings &settings, CCmnProgress *progress,
                              QStringList &messages, const QString &path, QIODevice *file,
                              const CCmnRegFieldContextMask &usageMask,
                              const QList<CBioImportDocumentField> &documentFields, QWidget *parent)
{
    CCmnImportCSVWizard wizard(path, 0, kFormatPageFlags, parent);
    CBioAutomaticOrCustomImportCols columns;
    columns.m_Deduced.SetDefaults();
    columns.m_Custom = columns.m_Deduced;
    auto *columnsPage =
        new CBioAutomaticOrCustomImportColsPage(&columns, &wizard.HeaderNames(), &wizard.PreviewRows());
    wizard.AddOwnPage(columnsPage);
    CBioAutomaticOrCustomImportColsPanel *panel = columnsPage->ChoicePanel();
    const CBioImportHeadings headings(BioImportDocumentFieldNames(reg, documentFields));
    const CCmnCsvFormat::THeadingTest isHeadingLine = [&headings](const QStringList &fields) {
        return headings.IsHeadingLine(fields);
    };
    panel->SetHeadings(&headings);
    wizard.SetHeadingTest(isHeadingLine);

    const QString columnsKey = QString::fromLatin1(kBioImportColumnsKey);
    CCmnFileHiddenSettings *memory = CmnGetFileHiddenSettings();
    if (memory && columns.m_Follow)
        FixColumns(columns, memory->Value(path, columnsKey).toString());

    CBioImportAutomaticSteps steps(file, headings);
    wizard.SetSampleBytes(steps.Sample());
    wizard.LoadTextFile(path);
    FixColumns(columns, wizard.GetParameter(columnsKey));
    // The memory is stored only after the import has completed.
    wizard.LoadFileSettings();

    // The whole file is read once before the wizard, as its pages will read it
    // unless the user changes them: whether it is UTF-8, and what its columns
    // hold. The first bytes alone only feed the pages' previews.
    CBioImportEvidenceSource evidence(file);
    const CCmnAutomaticOrCustomTextEncoding encodingChoice = wizard.TextEncoding();
    const CCmnAutomaticOrCustomCsvFormat formatChoice = wizard.CsvFormat();
    const CBioImportCols &words = columns.Effective();
    const CBioImportFileReading given{encodingChoice.m_Custom, formatChoice.m_Custom, words.m_MaleWords,
                                      words.m_FemaleWords};
    CBioImportFileReading reading = given;
    CCmnOutcome read = evidence.Gather(progress, [&](CCmnProgress &) {
        if (steps.ScanWholeFile().isEmpty())
            reading = steps.Reading(given, encodingChoice.m_Automatic, formatChoice.m_Automatic,
                                    formatChoice.m_Deduced.CommentChar());
        return reading;
    });
    // The whole file decides the quote that its first bytes only suggested.
    CCmnCsvQuoteVotes quoteVotes;
    if (const CBioImportEvidence *found = read.IsDone() ? evidence.Evidence(reading, nullptr) : nullptr) {
        quoteVotes = found->QuoteVotes();
        if (formatChoice.m_Automatic && steps.ReconsiderQuote(&reading, *found))
            read = evidence.Gather(progress, [&](CCmnProgress &) { return reading; });
    }
    if (!read.IsDone())
        return CancelTold(read);
    wizard.SetWholeFile(&steps.WholeFile());
    wizard.SetWholeFileQuoteVotes(&quoteVotes);
    // The columns are deduced from the whole file, read as the earlier pages say.
    const auto readingNow = [&](const QString &maleWords, const QString &femaleWords) {
        return CBioImportFileReading{wizard.TextEncoding().Effective(), wizard.CsvFormat().Effective(), maleWords,
                                     femaleWords};
    };
    panel->SetEvidenceSource([&](const QString &maleWords, const QString &femaleWords) {
        return evidence.Evidence(readingNow(maleWords, femaleWords), panel->InlineProgress());
    });
    QObject::connect(&evidence, &CBioImportEvidenceSource::SignalReady, panel,
                     &CBioAutomaticOrCustomImportColsPanel::RefreshAfterReading);

    if (wizard.ShowWizard() && wizard.Exec() != QDialog::Accepted)
        return CCmnOutcome::Cancelled();
    // Without the wizard's pages the columns are still read from the whole file.
    if (!wizard.ShowWizard() && columns.m_Automatic) {
        CBioImportCols deduced = columns.m_Deduced;
        QStringList notes;
        steps.DeduceColumns(&deduced,
                            evidence.Evidence(readingNow(deduced.m_MaleWords, deduced.m_FemaleWords), nullptr), &notes,
                            panel->MutableDeductionFacts());
        columns.SetDeduced(deduced);
        panel->SetDeductionNotes(notes);
    }
    // The evidence is let go before the import fills the register.
    evidence.Release();

    CBioTextImportExtras extras;
    extras.m_DocumentFields = documentFields;
    const CCmnTextEncoding encoding = wizard.TextEncoding().Effective();
    if (QString error = steps.CheckEncoding(encoding, wizard.EncodingPage()->title(), &extras.m_EncodingNotes);
        !error.isEmpty())
        return CCmnOutcome::FromError(error);
    if (columns.m_Automatic) {
        extras.m_ReadingNotes = panel->DeductionNotes();
        extras.m_Deduction = panel->DeductionFacts();
    }

    const QString limitNote = QStringLiteral("%1 has a maximum of %2 user fields.")
                                  .arg(CmnGetAppDescriptor().m_ProductName)
                                  .arg(kBioMaxUserFields);
    const CCmnOutcome result =
        BioImportDelimitedText(reg, progress, messages, usageMask, encoding, wizard.CsvFormat().Effective(),
                               columns.Effective(), file, kBioMaxUserFields, limitNote, extras);
    if (!result.IsDone())
        return CancelTold(result);

    wizard.StoreFileSettings();
    if (memory && !columns.m_Automatic)
        memory->SetValue(path, columnsKey, columns.m_Custom.ToString());
    settings = reg.GetFieldsSettings();
    return CCmnOutcome();
}
