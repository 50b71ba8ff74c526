/*
 * Ties one animal register to the framework's document. Construction sets up the register's
 * fields, accent folding and field contexts. The stream exchange writes or reads the file version
 * and then the register. Reopen and ApplySettings pass inbreeding settings and file settings into
 * the register.
 */
#include "document.h"

#include "bioboxkindcatalogue.h"
#include "biodefaultregfieldssettings.h"
#include "bioinbreedingsettings.h"
#include "bioreg.h"
#include "cmnappdescriptor.h"
#include "documentsettings.h"
#include "ignoreaccentssetting.h"

#include <QDataStream>

CDocument::CDocument(bool example, QObject *parent)
    : CCmnDocument(kFirstMarker, kClosingMarker, example ? quint32(ExampleFlag) : 0u, parent)
{
    m_Register = QSharedPointer<CBioReg>::create(BioDefaultRegFieldsSettings());
    m_Register->SetIndexKeyFolding(GetIgnoreAccentsSetting());
    m_Register->SetFieldContexts(BoxKindCatalogue());
}

CDocument::~CDocument()
{
    Close();
    // The register is emptied before this document lets go of its pointer, so any other holder of
    // the pointer keeps an empty register.
    m_Register->Reset();
    m_Register.reset();
}

void CDocument::ClearRegister()
{
    Close();
    m_Register->Reset();
}

void CDocument::Reopen()
{
    Reset();
    // With no process-wide inbreeding settings available, the register keeps the ones it has.
    if (const CBioInbreedingSettings *inbreeding = BioGetInbreedingSettings())
        m_Register->SetInbreedingSettings(*inbreeding);
    MarkOpen();
}

void CDocument::ApplySettings(QWidget *, const CDocumentSettings &settings, bool installing)
{
    BeginModify();
    m_Register->SetFieldsSettings(settings.m_FieldsSettings, !installing);
    m_Register->SetNameDisplaySettings(settings.m_GeneralSettings.m_NameDisplay);
    EndModify();
}

void CDocument::WriteStream(QDataStream &stream, CCmnProgress *progress) const
{
    stream << kFileVersion;
    m_Register->WriteBlock(stream, progress);
}

QString CDocument::ExchangeStream(QDataStream &stream, bool write)
{
    if (write) {
        WriteStream(stream, nullptr);
        return QString();
    }
    quint32 version = 0;
    stream >> version;
    // An unread version returns no message: the stream's failed status makes the reader's later
    // closing-marker check report the file corrupt.
    if (stream.status() != QDataStream::Ok)
        return QString();
    // Only a version above kFileVersion is refused, for example 2 against 1; versions 0 and 1 read
    // on.
    if (version > kFileVersion) {
        const QString product = CmnGetAppDescriptor().m_ProductName;
        return QStringLiteral("Unsupported file version.\n\nPossibly you are trying to open a %1 data file that "
                              "was written with a later version; in this case you should upgrade to the current "
                              "version of %1.")
            .arg(product);
    }
    stream >> *m_Register;
    return QString();
}
