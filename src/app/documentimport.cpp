#include "documentimport.h"

#include "bioboxkindcatalogue.h"
#include "biolegacydatafiles.h"
#include "biolegacyfileimport.h"
#include "bionewregparams.h"
#include "bioreg.h"
#include "biotextfileimport.h"
#include "cmnfilenames.h"
#include "cmnprogressdialog.h"
#include "cmnregfieldcontextmask.h"
#include "document.h"
#include "documentsettings.h"

namespace {

// The standard fields a new document can hold, which a text column under their
// name fills as the document would have them ("Colour", "Breeder", "Reg. No.").
QList<CBioImportDocumentField> StandardImportFields()
{
    QList<CBioImportDocumentField> fields;
    for (const CBioNewRegStdField &entry : CBioNewRegParams().m_Entries) {
        CCmnRegNewFieldPlacement placement;
        placement.m_Group = entry.m_LayoutGroup;
        placement.m_Order = entry.m_Position;
        placement.m_Flags = (entry.m_Flags & CBioNewRegStdField::MainField) ? int(CCmnRegNewFieldPlacement::JoinFlow)
                                                                             : 0;
        fields.append(CBioImportDocumentField{entry.m_Description, placement});
    }
    return fields;
}

} // namespace

CDocumentImport::CDocumentImport(CCmnProgressDialog *progress, QWidget *parent)
    : m_Progress(progress), m_Parent(parent)
{
}

CCmnOutcome CDocumentImport::Import(CDocument &document, const QString &path, QIODevice *file,
                                    CDocumentSettings &settings, QStringList &messages) const
{
    CBioReg &reg = *document.GetRegister();
    if (BioIsLegacyDataFileExtension(CmnFileExtension(path))) {
        const CCmnOutcome outcome = BioImportLegacyFile(m_Progress, &messages, path, file, reg, m_Parent);
        if (outcome.IsDone())
            settings.m_FieldsSettings = reg.GetFieldsSettings();
        return outcome;
    }
    // User fields from the text start where the title boxes and the trial
    // mating's parent details show them.
    CCmnRegFieldContextMask usage;
    for (int word = 0; word < 2; ++word)
        usage.SetWord(word, BioDefaultFieldContextMask(3).Word(word) | BioDefaultFieldContextMask(0).Word(word));
    return BioImportTextFile(reg, settings.m_FieldsSettings, m_Progress, messages, path, file, usage,
                             StandardImportFields(), m_Parent);
}
