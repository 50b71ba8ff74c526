/*
 * Opens URLs and links with the desktop and turns any error text a call returns into a warning
 * box. Existing local files are handed to the help page opener with a callback that shows the page
 * in the help window.
 */
#include "cmnopenwithdesktop.h"

#include "cmndesktopopener.h"
#include "cmnhelplocator.h"
#include "cmnhelpwindow.h"
#include "cmnhtmlescape.h"
#include "cmnmessageboxes.h"

#include <QFileInfo>
#include <QLabel>
#include <QUrl>

namespace {

// An empty error means the opening worked: returns true and shows nothing. Otherwise the error is
// shown as an escaped HTML paragraph and the result is false.
bool WarnUnlessEmpty(QWidget *parent, const QString &error)
{
    if (error.isEmpty())
        return true;
    ShowRememberedMessage(QMessageBox::Warning, parent, QString(), CmnHtmlEscapedParagraph(error));
    return false;
}

} // namespace

bool CmnOpenUrlOrWarn(QWidget *parent, const QUrl &url, const QString &what, const QString &program)
{
    return WarnUnlessEmpty(parent, CmnOpenUrlOrSayWhere(url, what, program));
}

bool CmnOpenLinkOrWarn(QWidget *parent, const QUrl &url)
{
    // The links of the program's own texts to local files lead to written help pages;
    // one to a file not there is only named.
    if (url.isLocalFile() && QFileInfo(url.toLocalFile()).isFile()) {
        return WarnUnlessEmpty(
            parent, CmnOpenHelpPageUrl(url, [parent](const QUrl &page) { return CmnShowHelpInWindow(parent, page); }));
    }
    // A missing local file is named as the help page, and anything else as a web page.
    return CmnOpenUrlOrWarn(parent, url,
                            url.isLocalFile() ? QStringLiteral("the help page") : QStringLiteral("the web page"),
                            QStringLiteral("a web browser"));
}

void CmnOpenLabelLinksWithDesktop(QLabel *label)
{
    // Links are opened here so that a failure reaches the warning.
    label->setOpenExternalLinks(false);
    QObject::connect(label, &QLabel::linkActivated, label, [label](const QString &link) {
        CmnOpenLinkOrWarn(label->window(), QUrl(link));
    });
}
