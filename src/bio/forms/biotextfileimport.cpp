/*
 * Imports a delimited text file into the register through a CSV wizard. First the whole file is
 * scanned for UTF-8. The wizard then gets a sample and its remembered settings, and an own page
 * offers deduced or custom columns. After the wizard, the chosen encoding is checked against the
 * file before BioImportDelimitedText does the work. A column set remembered per file is read
 * before the wizard and stored only after a successful import, together with the wizard's file
 * settings. An empty return means success, "!" means the wizard was cancelled, and any other text
 * is an error.
 */
#include "biodelimitedtextimport.h"
#include "biotextfileimport.h"

#include "bioautomaticorcustomimportcols.h"
#include "bioautomaticorcustomimportcolspage.h"
#include "bioautomaticorcustomimportcolspanel.h"
#include "bioimportevidence.h"
#include "bioreg.h"
#include "cmnappdescriptor.h"
#include "cmnfilehiddensettings.h"
#include "cmnimportcsvwizard.h"
#include "cmnimporttextencodingpage.h"
#include "cmntextencoding.h"
#include "cmnutf8scanner.h"
#include "cmnregfieldssettings.h"

#include <QDialog>
#include <QIODevice>

namespace {

// The wizard's preview gets at most the first 10000 bytes.
constexpr qint64 kSampleBytes = 10000;
constexpr qint32 kFormatPageFlags = 0x1C;

// A column set's text that reads becomes the custom set, which then stops
// following the deduction.
void FixColumns(CBioAutomaticOrCustomImportCols &choice, const QString &text)
{
    // Starting from defaults means FromString only overwrites what the text carries. An empty or
    // unparsable text leaves the choice untouched.
    CBioImportCols cols;
    cols.SetDefaults();
    if (!text.isEmpty() && cols.FromString(text))
        choice.FixCustom(cols);
}

// Where the encoding chosen cannot read the file, nothing is imported: every
// name after such a byte would be wrong. Where UTF-8 meets bytes that are none,
// they are read in Windows-1252, and the messages say where.
QString CheckEncoding(QIODevice *file, const CCmnTextEncoding &encoding, const CCmnUtf8Scanner &wholeFile,
                      const QString &encodingPage, QStringList *notes)
{
    // A failure to read the device comes back as the returned text. The first undecodable line
    // comes back through line, which stays 0 when every line decodes.
    qint64 line = 0;
    if (QString error = CmnFindUndecodableLine(file, encoding, &line); !error.isEmpty())
        return error;
    if (line > 0)
        return QStringLiteral("Line %1 holds bytes that the %2 encoding cannot read. Nothing was imported: choose "
                              "the file's encoding on the \"%3\" page of the import.")
            .arg(line)
            .arg(CmnCodecDisplayName(encoding.m_CodecName), encodingPage);
    if (CmnIsUtf8Codec(encoding.m_CodecName) && !wholeFile.IsValid()) {
        notes->append(wholeFile.InvalidCount() == 1
                          ? QStringLiteral("Line %1 holds a byte that is not UTF-8: it was read as a Windows-1252 "
                                           "character")
                                .arg(wholeFile.InvalidLine())
                          : QStringLiteral("Line %1 holds the first of %2 bytes that are not UTF-8: they were read "
                                           "as Windows-1252 characters")
                                .arg(wholeFile.InvalidLine())
                                .arg(wholeFile.InvalidCount()));
    }
    // Empty lets the import go on; notes may still have been added.
    return QString();
}

} // namespace

QString BioImportTextFile(CBioReg &reg, CCmnRegFieldsSettings &settings, CCmnProgress *progress, QString &warning,
                          QStringList &messages, const QString &path, QIODevice *file,
                          const CCmnRegFieldContextMask &usageMask, QWidget *parent)
{
    // The whole file decides whether it is UTF-8, not its first bytes alone.
    CCmnUtf8Scanner wholeFile;
    // A device that cannot be scanned ends the import before any dialog appears.
    if (QString error = wholeFile.ScanDevice(file); !error.isEmpty())
        return error;

    CCmnImportCSVWizard wizard(path, 0, kFormatPageFlags, parent);
    wizard.SetWholeFile(&wholeFile);
    CBioAutomaticOrCustomImportCols columns;
    columns.m_Deduced.SetDefaults();
    // The custom set starts as a copy of the defaulted deduction, so choosing custom without
    // editing gives the default columns.
    columns.m_Custom = columns.m_Deduced;
    auto *columnsPage =
        new CBioAutomaticOrCustomImportColsPage(&columns, &wizard.HeaderNames(), &wizard.PreviewRows());
    wizard.AddOwnPage(columnsPage);
    // The columns are deduced from the whole file, read as the earlier pages say.
    CBioImportEvidence evidence;
    // Evidence is gathered lazily and cached. It is gathered again only when the wizard's
    // effective encoding or format differs from the cached ones, and a failed gathering gives
    // null. The lambda captures locals by reference, so it must not run after this function
    // returns.
    columnsPage->ChoicePanel()->SetEvidenceSource([&]() -> const CBioImportEvidence * {
        const CCmnTextEncoding encoding = wizard.TextEncoding().Effective();
        const CCmnCsvFormat format = wizard.CsvFormat().Effective();
        if (!evidence.IsFor(encoding, format)
            && !evidence.Gather(file, encoding, format, columns.m_Deduced.m_MaleWords,
                                columns.m_Deduced.m_FemaleWords)
                    .isEmpty())
            return nullptr;
        return &evidence;
    });

    const QString columnsKey = QString::fromLatin1(kBioImportColumnsKey);
    CCmnFileHiddenSettings *memory = CmnGetFileHiddenSettings();
    // The remembered column text is applied only when a file settings store exists and the choice
    // still follows the deduction.
    if (memory && columns.m_Follow)
        FixColumns(columns, memory->Value(path, columnsKey).toString());

    // The sample is read from the current position, then the device is rewound for every later
    // reader.
    wizard.SetSampleBytes(file->read(kSampleBytes));
    file->seek(0);
    wizard.LoadTextFile(path);
    // A column set among the wizard's parameters is applied after the remembered one, without the
    // follow check.
    FixColumns(columns, wizard.GetParameter(columnsKey));

    // The memory is stored only after the import has completed.
    wizard.LoadFileSettings();
    // When the wizard is not shown, its loaded settings are used as they are. When it is shown,
    // any result but Accepted returns the "!" marker.
    if (wizard.ShowWizard() && wizard.Exec() != QDialog::Accepted)
        return QStringLiteral("!");

    QStringList notes;
    const CCmnTextEncoding encoding = wizard.TextEncoding().Effective();
    // The encoding is final only after the wizard, and an error here stops the import before the
    // register is filled.
    if (QString error = CheckEncoding(file, encoding, wholeFile, wizard.EncodingPage()->title(), &notes);
        !error.isEmpty())
        return error;
    // Deduction notes are added only when the automatic columns were used.
    if (columns.m_Automatic)
        notes += columnsPage->ChoicePanel()->DeductionNotes();
    // The evidence is let go before the import fills the register.
    evidence = CBioImportEvidence();

    const QString limitNote = QStringLiteral("%1 has a maximum of %2 user fields.")
                                  .arg(CmnGetAppDescriptor().m_ProductName)
                                  .arg(kBioMaxUserFields);
    // The import gets the effective encoding, format and column set, plus the user-field limit and
    // the message that goes with it.
    const QString result = BioImportDelimitedText(reg, progress, warning, messages, usageMask, encoding, wizard.CsvFormat().Effective(), columns.Effective(), file,
        kBioMaxUserFields, limitNote);
    if (!result.isEmpty())
        return result;
    // Encoding and deduction notes come before the import's own messages.
    messages = notes + messages;

    // Reached only after success. Custom columns are remembered per path, while automatic ones
    // leave the stored entry unchanged.
    wizard.StoreFileSettings();
    if (memory && !columns.m_Automatic)
        memory->SetValue(path, columnsKey, columns.m_Custom.ToString());
    // The caller's settings receive the register's field settings as they stand after the import.
    settings = reg.GetFieldsSettings();
    return QString();
}
