#include "cmnhelpwindow.h"

#include "cmnappdescriptor.h"
#include "cmngeometrykeeper.h"
#include "cmnhelplocator.h"
#include "cmnhelppages.h"
#include "cmnopenwithdesktop.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Narrower than this, a page's lines break every few words.
constexpr int kLeastWidth = 360;

} // namespace

CCmnHelpWindow::CCmnHelpWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_Browser = new QTextBrowser(this);
    // Links to written pages are followed here; others go to the desktop.
    m_Browser->setOpenLinks(false);
    // The pages carry no style of their own; text against the frame is hard to read.
    m_Browser->document()->setDocumentMargin(12);

    auto *bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_BackAction = bar->addAction(tr("Back"), m_Browser, &QTextBrowser::backward);
    m_BackAction->setShortcut(QKeySequence::Back);
    m_BackAction->setEnabled(false);
    m_ForwardAction = bar->addAction(tr("Forward"), m_Browser, &QTextBrowser::forward);
    m_ForwardAction->setShortcut(QKeySequence::Forward);
    m_ForwardAction->setEnabled(false);
    m_IndexAction = bar->addAction(tr("Help Index"), this, &CCmnHelpWindow::Slot_IndexAction_triggered);
    connect(m_Browser, &QTextBrowser::backwardAvailable, m_BackAction, &QAction::setEnabled);
    connect(m_Browser, &QTextBrowser::forwardAvailable, m_ForwardAction, &QAction::setEnabled);
    connect(m_Browser, &QTextBrowser::anchorClicked, this, &CCmnHelpWindow::Slot_Browser_anchorClicked);
    connect(m_Browser, &QTextBrowser::sourceChanged, this, &CCmnHelpWindow::Slot_Browser_sourceChanged);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(m_Browser);
    resize(720, 600);
    setWindowTitle(tr("%1 Help").arg(CmnGetAppDescriptor().m_ProductDisplayName.trimmed()));
}

void CCmnHelpWindow::ShowPage(const QUrl &url)
{
    m_Browser->setSource(url);
}

QUrl CCmnHelpWindow::Page() const
{
    return m_Browser->source();
}

CCmnHelpWindow *CCmnHelpWindow::Find()
{
    // Looked up rather than kept, so that a window closed and deleted is never
    // handed out again.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *help = qobject_cast<CCmnHelpWindow *>(window))
            return help;
    }
    return nullptr;
}

void CCmnHelpWindow::Slot_Browser_anchorClicked(const QUrl &link)
{
    const QUrl url = m_Browser->source().resolved(link);
    if (url.isLocalFile() && QFileInfo(url.toLocalFile()).isFile())
        m_Browser->setSource(url);
    else
        CmnOpenLinkOrWarn(this, url);
}

void CCmnHelpWindow::Slot_Browser_sourceChanged()
{
    const QString product = CmnGetAppDescriptor().m_ProductDisplayName.trimmed();
    const QString page = m_Browser->documentTitle();
    setWindowTitle(page.isEmpty() || page.startsWith(product) ? tr("%1 Help").arg(product)
                                                              : tr("%1 Help - %2").arg(product, page));
}

void CCmnHelpWindow::Slot_IndexAction_triggered()
{
    const QString index = CmnHelpPageUrl(CmnHelpIndexPageName());
    if (!index.isEmpty())
        m_Browser->setSource(QUrl(index));
}

bool CmnShowHelpInWindow(QWidget *asking, const QUrl &url)
{
    QWidget *owner = asking ? asking->window() : nullptr;
    CCmnHelpWindow *help = CCmnHelpWindow::Find();
    const bool made = !help;
    if (made) {
        help = new CCmnHelpWindow(owner);
    } else if (help->parentWidget() != owner && help != owner) {
        // A modal dialog shuts out every window but its own.
        const QRect geometry = help->geometry();
        help->setParent(owner, Qt::Window);
        help->setGeometry(geometry);
    }
    help->ShowPage(url);
    // Over the asking dialog it would hide the controls the page explains, and
    // the buttons that answer the dialog.
    if (owner && help != owner && (made || help->frameGeometry().intersects(owner->frameGeometry())))
        CmnPlaceWindowBeside(help, owner, kLeastWidth);
    help->show();
    help->raise();
    help->activateWindow();
    return true;
}
