#include "biotextfileimport.h"

#include "bioautomaticorcustomimportcols.h"
#include "bioautomaticorcustomimportcolspage.h"
#include "bioautomaticorcustomimportcolspanel.h"
#include "biodelimitedtextimport.h"
#include "bioimportautomaticsteps.h"
#include "bioimportdeducedcolumns.h"
#include "bioimportevidence.h"
#include "bioimportevidencesource.h"
#include "bioimportheadings.h"
#include "bioimportkeyanswerwork.h"
#include "bioreg.h"
#include "cmncsvformatdeduction.h"
#include "cmncsvsamplelines.h"
#include "cmnfilehiddensettings.h"
#include "cmnautomaticorcustomcsvformat.h"
#include "cmnautomaticorcustomtextencoding.h"
#include "cmnimportcsvformatpage.h"
#include "cmnimportcsvformatpanel.h"
#include "cmnimportcsvwizard.h"
#include "cmnimporttextencodingpage.h"
#include "cmnimporttextencodingpanel.h"
#include "cmnregfieldssettings.h"
#include "cmntextfile.h"
#include "cmnreguserfieldset.h"

#include <QDialog>
#include <QIODevice>

#include <utility>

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
    // The rows keep the fields the page's table shows: a string for each cell
    // of a heading of 10,000 columns holds the window's thread at the page's Next.
    constexpr qsizetype kPreviewFields = CBioAutomaticOrCustomImportColsPanel::kMostShownColumns;
    wizard.SetPreviewFields(kPreviewFields);
    panel->SetWholeRows(kPreviewFields,
                        [&wizard]() -> const QList<QStringList> & { return wizard.WholePreviewRows(); });
    CBioImportAutomaticSteps steps(file, reg, documentFields);
    const CBioImportHeadings &headings = steps.Headings();
    const CCmnCsvFormatDeduction::THeadingTest isHeadingLine = [&headings](const QStringList &fields) {
        return headings.IsHeadingLine(fields);
    };
    panel->SetHeadings(&headings);
    wizard.SetHeadingTest(isHeadingLine);

    const QString columnsKey = QString::fromLatin1(kBioImportColumnsKey);
    CCmnFileHiddenSettings *memory = CmnGetFileHiddenSettings();
    if (memory && columns.m_Follow)
        FixColumns(columns, memory->Value(path, columnsKey).toString());

    wizard.SetSampleBytes(steps.Sample(), steps.SampleIsCut());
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
    // The choice between readings runs apart with its readings too: each weighs
    // every column, which a heading of 100,000 of them makes long.
    // So does the format page's deduction from the first lines, and the lines
    // and their rows for the pages, which the pages take while they are read as
    // the whole file says.
    CCmnImportTextEncodingPanel::SDecodedSample pageSample;
    QStringList pageLines;
    QChar pageComment;
    CCmnCsvFormat pageFormat;
    CCmnImportCSVFormatPanel::SParsedPreview pagePreview;
    const bool showWizard = wizard.ShowWizard();
    // The Columns page's deduction from the whole file, made where it was read:
    // the page takes it where it would deduce the same.
    CBioImportDeducedColumns deducedBeforehand;
    const CBioImportCols givenColumns = columns.m_Deduced;
    const CCmnOutcome read = CBioImportEvidenceSource::Run(progress, [&](CCmnProgress &reported) {
        CBioImportFileReading gathered;
        const CCmnOutcome outcome = steps.ReadWholeFile(
            given, encodingChoice.m_Automatic, formatChoice.m_Automatic, formatChoice.m_Deduced.CommentChar(),
            [&](const CBioImportAutomaticSteps::TPrepare &prepare, CCmnOutcome *outcome) {
                CBioImportFileReading reading;
                *outcome = evidence.Gather(&reported, [&](CCmnProgress &) { return reading = prepare(); });
                gathered = reading;
                return outcome->IsDone() ? evidence.Evidence(reading, nullptr) : nullptr;
            });
        if (!outcome.IsDone() || reported.WasCanceled())
            return reported.WasCanceled() ? CCmnOutcome::Cancelled() : outcome;
        // Only the page takes it, and only where the set reads the file with its own sex words.
        const bool pageWouldRead = gathered.m_MaleWords == givenColumns.m_MaleWords
                                   && gathered.m_FemaleWords == givenColumns.m_FemaleWords;
        const CBioImportEvidence *whole = showWizard && pageWouldRead ? evidence.Held(gathered) : nullptr;
        if (whole)
            deducedBeforehand.Deduce(headings, givenColumns, *whole, gathered);
        const CBioImportFileReading &taken = steps.FileReading();
        pageSample.m_Bytes = steps.Sample();
        pageSample.m_Encoding = encodingChoice.m_Automatic ? taken.m_Encoding : encodingChoice.m_Custom;
        pageSample.m_Lines = CmnCsvSampleLines(pageSample.m_Bytes, pageSample.m_Encoding, !steps.SampleIsCut(),
                                               &pageSample.m_Text);
        pageLines = pageSample.m_Lines;
        pageComment = formatChoice.m_Automatic ? taken.m_Format.CommentChar() : formatChoice.m_Deduced.CommentChar();
        // The steps chose the separator from these very lines: weighing every
        // separator again over a wide heading's rows would only repeat it.
        const bool sameLines = formatChoice.m_Automatic && pageSample.m_Encoding == taken.m_Encoding;
        CCmnCsvFormatDeduction::Deduce(pageFormat, pageLines, pageComment, isHeadingLine, &steps.QuoteVotes(), nullptr,
                                       sameLines ? taken.m_Format.Separator() : steps.ProvenSeparator());
        if (showWizard)
            pagePreview = CCmnImportCSVFormatPanel::ParsePreview(pageLines, pageFormat, kPreviewFields);
        return outcome;
    });
    if (!read.IsDone())
        return read;
    // A Cancel clicked as the reading ended, or while the pages' previews were
    // worked out after it, reached no check of the work: it still stops here,
    // before the wizard, with nothing read into the register.
    if (progress && progress->WasCanceled())
        return CCmnOutcome::Cancelled();
    // What the program worked out from the whole file is the wizard's deduction:
    // its pages deduce it again as they are shown, and without them nothing
    // else would, leaving the reading of a file the wizard never looked at.
    if (encodingChoice.m_Automatic)
        wizard.TextEncoding().SetDeduced(steps.FileReading().m_Encoding);
    if (formatChoice.m_Automatic)
        wizard.CsvFormat().SetDeduced(steps.FileReading().m_Format);
    wizard.SetWholeFile(&steps.WholeFile(), steps.KnownHeading());
    wizard.SetWholeFileReading(&steps.QuoteVotes(), steps.ProvenSeparator());
    wizard.EncodingPage()->ChoicePanel()->SetDecodedFor(std::move(pageSample));
    wizard.FormatPage()->ChoicePanel()->SetDeducedFor(pageLines, pageComment, pageFormat);
    wizard.FormatPage()->ChoicePanel()->SetParsedFor(std::move(pagePreview));
    // The columns are deduced from the whole file, read as the earlier pages say.
    const auto readingNow = [&](const QString &maleWords, const QString &femaleWords) {
        return CBioImportFileReading{wizard.TextEncoding().Effective(), wizard.CsvFormat().Effective(), maleWords,
                                     femaleWords};
    };
    panel->SetDeducedBeforehand(&deducedBeforehand);
    panel->SetEvidenceSource([&](const QString &maleWords, const QString &femaleWords) {
        return evidence.Evidence(readingNow(maleWords, femaleWords), panel->InlineProgress());
    });
    QObject::connect(&evidence, &CBioImportEvidenceSource::SignalReady, panel,
                     &CBioAutomaticOrCustomImportColsPanel::RefreshAfterReading);

    const bool accepted = !wizard.ShowWizard() || wizard.Exec() == QDialog::Accepted;
    // The page may still be reading the parents against a key chosen as the
    // wizard was cancelled, from the evidence that goes below.
    panel->KeyAnswer()->Drop();
    if (!accepted)
        return CCmnOutcome::Cancelled();
    // Without the wizard's pages the columns are still read from the whole file.
    CBioTextImportExtras extras;
    if (!wizard.ShowWizard() && columns.m_Automatic) {
        // Apart from the window, as where the wizard's page takes them.
        CBioImportCols deduced = columns.m_Deduced;
        const CBioImportEvidence *whole =
            evidence.Evidence(readingNow(deduced.m_MaleWords, deduced.m_FemaleWords), nullptr);
        const CCmnOutcome deducing = CBioImportEvidenceSource::Run(progress, [&](CCmnProgress &) {
            steps.DeduceColumns(&deduced, whole, &extras);
            return CCmnOutcome();
        });
        if (!deducing.IsDone())
            return deducing;
        columns.SetDeduced(deduced);
    } else if (columns.m_Automatic) {
        // The columns page deduced them while the wizard was shown.
        extras.m_ReadingNotes = panel->DeductionNotes();
        extras.m_Deduction = panel->DeductionFacts();
    }
    if (const CBioImportEvidence *gathered = evidence.Held(
            readingNow(columns.Effective().m_MaleWords, columns.Effective().m_FemaleWords))) {
        extras.m_DistinctValues = gathered->DistinctValueCounts();
        extras.m_Census = gathered->Census();
    }
    // The evidence is let go before the import fills the register.
    evidence.Release();

    // The rows are read, linked and written back apart from the window too: a
    // row of 100,000 cells holds a thread longer than the events may wait, and
    // the register is the new document's alone until it is installed.
    const CCmnTextEncoding encoding = wizard.TextEncoding().Effective();
    const CCmnCsvFormat format = wizard.CsvFormat().Effective();
    const CBioImportCols &cols = columns.Effective();
    const QString encodingPage = wizard.EncodingPage()->title();
    const CCmnOutcome result = CBioImportEvidenceSource::Run(progress, [&](CCmnProgress &reported) {
        return steps.Import(reg, &reported, messages, usageMask, encoding, format, cols, encodingPage,
                            std::move(extras));
    });
    if (!result.IsDone())
        return result;

    wizard.StoreFileSettings();
    if (memory && !columns.m_Automatic)
        memory->SetValue(path, columnsKey, columns.m_Custom.ToString());
    settings = reg.GetFieldsSettings();
    return CCmnOutcome();
}
