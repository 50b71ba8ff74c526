#include "cmnupdateinforequest.h"

#include "cmnappdescriptor.h"
#include "cmndateprovider.h"
#include "cmnsystemsettings.h"
#include "cmnupdateinfo.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <utility>

CCmnUpdateInfoRequest::CCmnUpdateInfoRequest(QObject *parent)
    : QObject(parent)
{
    const CCmnAppDescriptor &app = CmnGetAppDescriptor();
    const QUrl address = CmnUpdateInfoUrl(app.m_UpdateInfoAddress, app.m_CompactDisplayName);
    CCmnSystemSettings *settings = CmnGetSystemSettings();
    // A build without an address keeps no check dates.
    if (!address.isValid() || !settings || !CmnUpdateCheckDue(*settings, CmnGetDateProvider().Today()))
        return;
    m_NetworkAccessManager = new QNetworkAccessManager(this);
    QNetworkRequest request(address);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    m_Reply = m_NetworkAccessManager->get(request);
    QNetworkReply *reply = m_Reply;
    connect(reply, &QNetworkReply::redirected, reply, [reply](const QUrl &target) {
        if (CmnIsAllowedUpdateRedirect(target))
            Q_EMIT reply->redirectAllowed();
        else
            reply->abort();
    });
    connect(reply, &QIODevice::readyRead, this, &CCmnUpdateInfoRequest::ReadReply);
    connect(reply, &QNetworkReply::finished, this, &CCmnUpdateInfoRequest::FinishReply);
}

CCmnUpdateInfoRequest::~CCmnUpdateInfoRequest()
{
    // A reply still on its way goes with the manager, and must not reach the
    // slots of a request that is half gone.
    m_Reply = nullptr;
    delete m_NetworkAccessManager;
}

// Takes what has come, up to the limit; a server that sends more is cut off there
// rather than read for ever.
void CCmnUpdateInfoRequest::ReadReply()
{
    // An aborted reply is closed and has nothing more to give.
    if (!m_Reply || m_ReplyCut || !m_Reply->isOpen())
        return;
    m_Bytes += m_Reply->read(CmnMaxUpdateInfoBytes - m_Bytes.size());
    if (m_Bytes.size() >= CmnMaxUpdateInfoBytes) {
        m_ReplyCut = true;
        m_Reply->abort();
    }
}

void CCmnUpdateInfoRequest::FinishReply()
{
    if (!m_Reply)
        return;
    ReadReply();
    QNetworkReply *reply = std::exchange(m_Reply, nullptr);
    // A cut reply is read as far as it came; any other failure gives no text.
    if (m_ReplyCut || reply->error() == QNetworkReply::NoError)
        m_Text = QString::fromUtf8(m_Bytes);
    m_Bytes.clear();
    reply->deleteLater();
}
