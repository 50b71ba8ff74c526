/*
 * Tracks whether a document is open, whether it is modified and how deeply change groups nest. It
 * runs the empty virtual hooks only when that state really changes, so a subclass can react
 * without tracking the state itself. FinishLoad's default marks the document open, and the
 * destructor closes it.
 */
#include "cmndocument.h"

#include "cmnappdescriptor.h"

CCmnDocument::CCmnDocument(quint32 firstMarker, quint32 closingMarker, quint32 flags, QObject *parent)
    : QObject(parent)
    , m_FirstMarker(firstMarker)
    , m_ClosingMarker(closingMarker)
    , m_Flags(flags)
{
}

// Only the base OnClosed runs from here, because a subclass's part is already destroyed when the
// base destructor runs.
CCmnDocument::~CCmnDocument()
{
    Close();
}

void CCmnDocument::ExchangeSettings(const CCmnSettingsExchange &)
{
}

QString CCmnDocument::ExchangeStream(QDataStream &, bool)
{
    return QString();
}

bool CCmnDocument::InitialiseNew(int)
{
    return false;
}

QString CCmnDocument::FinishLoad(CCmnProgress *, QString &, QStringList &)
{
    MarkOpen();
    return QString();
}

void CCmnDocument::OnOpened()
{
}

void CCmnDocument::OnClosed()
{
}

void CCmnDocument::OnBeginModify()
{
}

void CCmnDocument::OnEndModify()
{
}

void CCmnDocument::Close()
{
    m_ModifyDepth = 0;
    m_Open = false;
    OnClosed();
    // Cleared after OnClosed, so the hook can still see whether there were unsaved changes.
    m_Modified = false;
}

void CCmnDocument::Reset()
{
    m_ModifyDepth = 0;
    m_Open = false;
    OnClosed();
}

void CCmnDocument::MarkOpen()
{
    if (m_Open)
        return;
    m_Open = true;
    OnOpened();
}

void CCmnDocument::BeginModify()
{
    // The depth counts even while the document is closed. On an open document, Begin, Begin, End,
    // End runs OnBeginModify at the first call and OnEndModify at the last.
    if (++m_ModifyDepth == 1 && m_Open)
        OnBeginModify();
}

void CCmnDocument::EndModify()
{
    if (--m_ModifyDepth == 0 && m_Open)
        OnEndModify();
}

QString CmnInvalidFileFormatMessage()
{
    const QString description = CmnGetAppDescriptor().DocumentName();
    // "an Orvanta file", "an archive": a vowel takes "an".
    const bool takesAn = !description.isEmpty() && QStringLiteral("AEIOU").contains(description.at(0).toUpper());
    return QStringLiteral("Invalid file format: the file does not appear to be %1 %2.")
        .arg(takesAn ? QStringLiteral("an") : QStringLiteral("a"), description);
}
