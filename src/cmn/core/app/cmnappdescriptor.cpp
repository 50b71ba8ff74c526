/*
 * Fills and derives the process-wide application descriptor. The constructor sets maker and
 * start-up defaults. SetProductName derives the compact name and icon resource from the display
 * name. The document-type setters build file-dialog filters, with AddDocumentTypes appending
 * filters and collecting lower-cased extensions. CmnGetAppDescriptor hands out the single instance
 * every caller shares.
 */
#include "cmnappdescriptor.h"

#include "cmnfilenames.h"
#include "cmntext.h"

namespace {

const char *const kWebScheme = "https://";

} // namespace

CCmnAppDescriptor::CCmnAppDescriptor()
    : m_MakersCompanyName(QStringLiteral("Orvanta Software"))
    , m_MakersWebDomain(QStringLiteral("orvanta.example"))
    , m_FirstYear(2026)
    , m_OpenDialogAtStartup(true)
    , m_ReopenLastDocument(false)
    , m_WelcomeDialog(false)
    , m_CompressedDocumentStream(true)
    , m_KeepsDocumentSettings(true)
    , m_SettingsInsideDocument(true)
    , m_NewAlwaysOffered(false)
    , m_NewWithExtension(true)
{
}

void CCmnAppDescriptor::SetProductName(const QString &name)
{
    // E.g. " My App " is stored as "My App", giving compact name "myapp" and icon
    // ":/MyApp-96x96.png".
    m_ProductDisplayName = name.trimmed();
    m_CompactDisplayName = ProductNameWithoutBlanks().toLower();
    m_IconResource = QStringLiteral(":/%1-96x96.png").arg(ProductNameWithoutBlanks());
}

QString CCmnAppDescriptor::ProductNameWithoutBlanks() const
{
    QString result = m_ProductDisplayName;
    return result.remove(QLatin1Char(' '));
}

void CCmnAppDescriptor::SetDocumentType(const QString &extension, const QString &description)
{
    m_DocumentExtension = extension.toLower();
    m_MainDocumentFileFilter = CmnFileDialogFilterOne(m_DocumentExtension, description);
}

void CCmnAppDescriptor::AddDocumentType(const QString &extension, const QString &description)
{
    AddDocumentTypes({extension}, description);
}

void CCmnAppDescriptor::AddDocumentTypes(const QStringList &extensions, const QString &description)
{
    // ";;" separates filters in a Qt file dialog filter string.
    if (!m_DocumentFileFilter.isEmpty())
        m_DocumentFileFilter += QStringLiteral(";;");
    m_DocumentFileFilter += CmnFileDialogFilter(extensions, description);
    for (const QString &extension : extensions)
        m_DocumentExtensions << extension.toLower();
}

void CCmnAppDescriptor::SetHomePageUrl(const QString &address)
{
    m_HomePage = address;
    // The scheme-prefixed address is set only while still empty; later calls change m_HomePage
    // alone.
    if (m_HomePageWithScheme.isEmpty())
        m_HomePageWithScheme = QLatin1String(kWebScheme) + address;
}

QString CCmnAppDescriptor::DocumentName() const
{
    // A nonempty override replaces the composed "product noun" name.
    if (!m_DocumentNameOverride.isEmpty())
        return m_DocumentNameOverride;
    return m_ProductDisplayName + QLatin1Char(' ') + m_DocumentNoun;
}

QString CCmnAppDescriptor::DocumentSettingsTitle(bool plainForFile) const
{
    // The noun is compared in lower case, so "File" also gives the plain "Settings".
    if (plainForFile && m_DocumentNoun.toLower() == QLatin1String("file"))
        return QStringLiteral("Settings");
    return QStringLiteral("%1 Settings").arg(CmnTitleCase(m_DocumentNoun));
}

QString CCmnAppDescriptor::PreferencesName()
{
    return QStringLiteral("Preferences");
}

CCmnAppDescriptor &CmnGetAppDescriptor()
{
    // A function-local object is built on first use, so it exists for every
    // caller however early, including static initialisers of other files.
    static CCmnAppDescriptor descriptor;
    return descriptor;
}
