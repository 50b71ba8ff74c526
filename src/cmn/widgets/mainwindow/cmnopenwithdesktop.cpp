#include "cmnopenwithdesktop.h"

#include "cmndesktopopener.h"
#include "cmnhtmlescape.h"
#include "cmnmessageboxes.h"

#include <QLabel>
#include <QUrl>

bool CmnOpenUrlOrWarn(QWidget *parent, const QUrl &url, const QString &what, const QString &program)
{
    const QString error = CmnOpenUrlOrSayWhere(url, what, program);
    if (error.isEmpty())
        return true;
    ShowRememberedMessage(QMessageBox::Warning, parent, QString(), CmnHtmlEscapedParagraph(error));
    return false;
}

bool CmnOpenLinkOrWarn(QWidget *parent, const QUrl &url)
{
    return CmnOpenUrlOrWarn(parent, url,
                            url.isLocalFile() ? QStringLiteral("the help page") : QStringLiteral("the web page"),
                            QStringLiteral("a web browser"));
}

void CmnOpenLabelLinksWithDesktop(QLabel *label)
{
    label->setOpenExternalLinks(false);
    QObject::connect(label, &QLabel::linkActivated, label, [label](const QString &link) {
        CmnOpenLinkOrWarn(label->window(), QUrl(link));
    });
}
