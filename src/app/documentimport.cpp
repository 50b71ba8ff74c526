/*
 * Fills a document's register from a foreign file. A legacy data file, picked by its path's
 * extension, goes through the legacy importer. Any other file goes through the text import, with a
 * mask of the field contexts that new user fields start in.
 */
#include "documentimport.h"

#include "bioboxkindcatalogue.h"
#include "bioimportnewdocumentfields.h"
#include "biolegacydatafiles.h"
#include "biolegacyfileimport.h"
#include "bioreg.h"
#include "biotextfileimport.h"
#include "cmnfilenames.h"
#include "cmnprogressdialog.h"
#include "cmnregfieldcontextmask.h"
#include "document.h"
#include "documentsettings.h"

CDocumentImport::CDocumentImport(CCmnProgressDialog *progress, QWidget *parent)
    : m_Progress(progress), m_Parent(parent)
{
}

CCmnOutcome CDocumentImport::Import(CDocument &document, const QString &path, QIODevice *file,
                                    CDocumentSettings &settings, QStringList &messages) const
{
    CBioReg &reg = *document.GetRegister();
    // The extension alone decides the route; the file's content is not looked at here.
    if (BioIsLegacyDataFileExtension(CmnFileExtension(path))) {
        const CCmnOutcome outcome = BioImportLegacyFile(m_Progress, &messages, path, file, reg, m_Parent);
        if (outcome.IsDone())
            settings.m_FieldsSettings = reg.GetFieldsSettings();
        return outcome;
    }
    // User fields from the text start where the title boxes and the trial
    // mating's parent details show them.
    CCmnRegFieldContextMask usage;
    // The mask is two words wide; each word is the bitwise OR of the same word of the two default
    // masks.
    for (int word = 0; word < 2; ++word)
        usage.SetWord(word, BioDefaultFieldContextMask(3).Word(word) | BioDefaultFieldContextMask(0).Word(word));
    return BioImportTextFile(reg, settings.m_FieldsSettings, m_Progress, messages, path, file, usage,
                             BioImportNewDocumentFields(), m_Parent);
}
