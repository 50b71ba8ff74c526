#include "biotextfileimport.h"

#include "bioautomaticorcustomimportcols.h"
#include "bioautomaticorcustomimportcolspage.h"
#include "bioautomaticorcustomimportcolspanel.h"
#include "biodelimitedtextimport.h"
#include "bioimportcolumndeduction.h"
#include "bioimportevidence.h"
#include "bioimportevidencesource.h"
#include "bioimportheadings.h"
#include "bioreg.h"
#include "cmnappdescriptor.h"
#include "cmnfilehiddensettings.h"
#include "cmnautomaticorcustomcsvformat.h"
#include "cmnautomaticorcustomtextencoding.h"
#include "cmnimportcsvwizard.h"
#include "cmnimporttextencodingpage.h"
#include "cmnregfieldssettings.h"
#include "cmnreguserfieldset.h"
#include "cmntextencoding.h"
#include "cmntextencodingnotes.h"
#include "cmntextfile.h"
#include "cmnutf8scanner.h"

#include <QDialog>
#include <QIODevice>

namespace {

constexpr qint64 kSampleBytes = 10000;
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

// Where the encoding chosen cannot read the file, nothing is imported: every
// name after such a byte would be wrong. Lines that read differently in another
// encoding are named in the notes.
QString CheckEncoding(QIODevice *file, const CCmnTextEncoding &encoding, const CCmnUtf8Scanner &wholeFile,
                      const QString &encodingPage, QStringList *notes)
{
    qint64 line = 0;
    if (QString error = CmnFindUndecodableLine(file, encoding, &line); !error.isEmpty())
        return error;
    if (line > 0)
        return QStringLiteral("Line %1 holds bytes that the %2 encoding cannot read. Nothing was imported: choose "
                              "the file's encoding on the \"%3\" page of the import.")
            .arg(line)
            .arg(CmnCodecDisplayName(encoding.m_CodecName), encodingPage);
    *notes = CmnTextEncodingNotes(wholeFile, encoding, file, encodingPage);
    return QString();
}

} // namespace

QString BioImportTextFile(CBioReg &reg, CCmnRegFieldsSettings &settings, CCmnProgress *progress, QString &warning,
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

    const QByteArray sample = file->read(kSampleBytes);
    file->seek(0);
    wizard.SetSampleBytes(sample);
    wizard.LoadTextFile(path);
    FixColumns(columns, wizard.GetParameter(columnsKey));
    // The memory is stored only after the import has completed.
    wizard.LoadFileSettings();

    // The whole file is read once before the wizard, as its pages will read it
    // unless the user changes them: whether it is UTF-8, and what its columns
    // hold. The first bytes alone only feed the pages' previews.
    CCmnUtf8Scanner wholeFile;
    CBioImportEvidenceSource evidence(file);
    const CCmnAutomaticOrCustomTextEncoding encodingChoice = wizard.TextEncoding();
    const CCmnAutomaticOrCustomCsvFormat formatChoice = wizard.CsvFormat();
    const CBioImportCols &words = columns.Effective();
    const QString read = evidence.Gather(progress, [&](CCmnProgress &) {
        CBioImportFileReading reading{encodingChoice.m_Custom, formatChoice.m_Custom, words.m_MaleWords,
                                      words.m_FemaleWords};
        if (!wholeFile.ScanDevice(file).isEmpty())
            return reading;
        if (encodingChoice.m_Automatic)
            reading.m_Encoding = CmnDeduceTextEncoding(sample, &wholeFile);
        if (formatChoice.m_Automatic) {
            QString decoded;
            reading.m_Format = CCmnCsvFormat().Deduce(CmnDecodeTextLines(sample, reading.m_Encoding, &decoded),
                                                      formatChoice.m_Deduced.CommentChar(), isHeadingLine);
        }
        return reading;
    });
    if (!read.isEmpty())
        return read;
    wizard.SetWholeFile(&wholeFile);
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
        return QStringLiteral("!");
    // Without the wizard's pages the columns are still read from the whole file.
    if (!wizard.ShowWizard() && columns.m_Automatic) {
        CBioImportCols deduced = columns.m_Deduced;
        QStringList notes;
        const CBioImportEvidence *found =
            evidence.Evidence(readingNow(deduced.m_MaleWords, deduced.m_FemaleWords), nullptr);
        CBioImportColumnDeduction(headings).Deduce(&deduced, found ? found->Headers() : QStringList(),
                                                   found ? found->SpreadRows() : QList<QStringList>(),
                                                   deduced.m_DateFormat, found, &notes);
        columns.SetDeduced(deduced);
        panel->SetDeductionNotes(notes);
    }
    // The evidence is let go before the import fills the register.
    evidence.Release();

    CBioTextImportExtras extras;
    extras.m_DocumentFields = documentFields;
    const CCmnTextEncoding encoding = wizard.TextEncoding().Effective();
    if (QString error = CheckEncoding(file, encoding, wholeFile, wizard.EncodingPage()->title(),
                                      &extras.m_EncodingNotes);
        !error.isEmpty())
        return error;
    if (columns.m_Automatic)
        extras.m_ReadingNotes = panel->DeductionNotes();

    const QString limitNote = QStringLiteral("%1 has a maximum of %2 user fields.")
                                  .arg(CmnGetAppDescriptor().m_ProductName)
                                  .arg(kBioMaxUserFields);
    const QString result =
        BioImportDelimitedText(reg, progress, warning, messages, usageMask, encoding, wizard.CsvFormat().Effective(),
                               columns.Effective(), file, kBioMaxUserFields, limitNote, extras);
    if (!result.isEmpty())
        return result;

    wizard.StoreFileSettings();
    if (memory && !columns.m_Automatic)
        memory->SetValue(path, columnsKey, columns.m_Custom.ToString());
    settings = reg.GetFieldsSettings();
    return QString();
}
