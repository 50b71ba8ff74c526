#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;

// Fetches the update information once, when a check is due, while the window
// runs: the text received, cut at a size limit, and none at all on a failure.
class CCmnUpdateInfoRequest : public QObject
{
    Q_OBJECT
public:
    // Sends the request when a check is due and the build has an address.
    explicit CCmnUpdateInfoRequest(QObject *parent);
    ~CCmnUpdateInfoRequest() override;

    // Empty until the whole reply came.
    const QString &Text() const { return m_Text; }

private:
    void ReadReply();
    void FinishReply();

    // Made only when the update information is asked for.
    QNetworkAccessManager *m_NetworkAccessManager = nullptr;
    QNetworkReply *m_Reply = nullptr;
    QByteArray m_Bytes;
    // The reply reached the size limit and was cut there.
    bool m_ReplyCut = false;
    QString m_Text;
};
