/*
 * Builds the main window's Help commands as QActions parented to that window, and lists them in a
 * Help menu. Commands for support, the FAQ, the user guide, the release notes and the revision
 * history are built only when their page or guide is found; the help index, What's This and About
 * are built each time. Members of commands that were not built stay null, and AddMenu skips them.
 * Page commands open their page through CmnShowHelpPageOrWarn, and About builds an HTML message
 * from the application descriptor.
 */
#include "cmnhelpcommands.h"

#include "cmnappdescriptor.h"
#include "cmndate.h"
#include "cmnhelplocator.h"
#include "cmnhtmlescape.h"
#include "cmnmessageboxes.h"
#include "cmntabordialogorpanelorpagemixin.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QWhatsThis>

namespace {

// Given to CCmnDate's Parse and Format as their last argument in ShowAbout.
constexpr int kHelpCommandsGregorian = 1;

// A command the window did not build (a help page that is not there) leaves no
// entry.
void AddHelpCommandIfBuilt(QMenu *menu, QAction *action)
{
    if (action)
        menu->addAction(action);
}

} // namespace

// Parenting to the window deletes this object along with the window, which ends the connections
// made through it.
CCmnHelpCommands::CCmnHelpCommands(QMainWindow *window)
    : QObject(window)
    , m_Window(window)
{
    const QString product = CmnGetAppDescriptor().m_ProductDisplayName;
    m_AboutAction = MakeAction(tr("About %1...").arg(product), tr("Show information about %1").arg(product),
                               [this] { ShowAbout(); });
    m_HelpIndexAction = MakePageAction(QStringLiteral("index.html"), tr("Help Index..."), tr("Show application help"));
    // Gives the index command the platform's standard help-contents shortcut.
    m_HelpIndexAction->setShortcut(QKeySequence::HelpContents);
    // Desktops without a "?" title button reach the controls' help only through it.
    m_WhatsThisAction = QWhatsThis::createAction(window);
    if (CmnHelpPageExists(QStringLiteral("support.html")))
        m_SupportAction =
            MakePageAction(QStringLiteral("support.html"), tr("Product Support..."), tr("%1 support").arg(product));
    if (CmnHelpPageExists(QStringLiteral("faq.html")))
        m_FaqAction = MakePageAction(QStringLiteral("faq.html"), tr("Frequently Asked Questions..."),
                                     tr("Frequently asked questions"));
    if (CmnUserGuideExists()) {
        // An empty string from CmnShowUserGuide means the guide opened; any other text is shown
        // over the window as a warning with no title, escaped into a paragraph.
        m_UserGuideAction = MakeAction(tr("Display User Guide (PDF)..."), tr("Display User Guide"), [this] {
            const QString error = CmnShowUserGuide();
            if (!error.isEmpty())
                ShowRememberedMessage(QMessageBox::Warning, m_Window, QString(), CmnHtmlEscapedParagraph(error));
        });
    }
    if (CmnHelpPageExists(QStringLiteral("revisionhistory.html")))
        m_RevisionHistoryAction = MakePageAction(QStringLiteral("revisionhistory.html"), tr("Revision History..."),
                                                 tr("Displays product revision history (changes)"));
    if (CmnHelpPageExists(QStringLiteral("releasenotes.html")))
        m_ReleaseNotesAction = MakePageAction(QStringLiteral("releasenotes.html"), tr("Release Notes..."),
                                              tr("Displays product release notes"));
}

QAction *CCmnHelpCommands::MakeAction(const QString &text, const QString &statusTip, const std::function<void()> &run)
{
    // The window, not this object, is the action's parent, so the window can hold the action in
    // its menus and deletes it with itself.
    auto *action = new QAction(text, m_Window);
    action->setStatusTip(statusTip);
    // With this object as the context, the connection ends if this object is destroyed before the
    // action.
    connect(action, &QAction::triggered, this, run);
    return action;
}

QAction *CCmnHelpCommands::MakePageAction(const QString &page, const QString &text, const QString &statusTip)
{
    // The page name is captured by value, so each command keeps its own copy.
    return MakeAction(text, statusTip, [this, page] { CmnShowHelpPageOrWarn(m_Window, page); });
}

void CCmnHelpCommands::AddMenu()
{
    // The menu is created only once; a later call reuses it, so each call appends a further set of
    // commands.
    if (!m_Menu) {
        m_Window->menuBar()->addSeparator();
        m_Menu = m_Window->menuBar()->addMenu(tr("&Help"));
    }
    QMenu *menu = m_Menu;
    // On an empty menu the first group starts without a leading separator.
    if (!menu->isEmpty())
        menu->addSeparator();
    // A help page that is not there leaves its entry out; the separators stay, so
    // that the groups keep their places.
    AddHelpCommandIfBuilt(menu, m_HelpIndexAction);
    AddHelpCommandIfBuilt(menu, m_WhatsThisAction);
    AddHelpCommandIfBuilt(menu, m_FaqAction);
    AddHelpCommandIfBuilt(menu, m_UserGuideAction);
    menu->addSeparator();
    AddHelpCommandIfBuilt(menu, m_SupportAction);
    menu->addSeparator();
    AddHelpCommandIfBuilt(menu, m_AboutAction);
    AddHelpCommandIfBuilt(menu, m_ReleaseNotesAction);
    AddHelpCommandIfBuilt(menu, m_RevisionHistoryAction);
}

void CCmnHelpCommands::ShowAbout()
{
    const CCmnAppDescriptor &app = CmnGetAppDescriptor();
    QStringList paragraphs;
    // The name and version are plain text placed into HTML, so they are escaped before being
    // wrapped in paragraphs.
    paragraphs << CmnHtmlEscape(QStringLiteral("%1, v%2").arg(app.m_ProductDisplayName, app.m_FullVersion));
    paragraphs << tr("Pedigrees, coefficients of inbreeding and breeding records for animal breeders.");
    paragraphs << CmnHtmlEscape(tr("Copyright %1 %2").arg(app.m_FirstYear).arg(app.m_MakersCompanyName));
    // The descriptor holds the release date in the pattern yyyy/mm/dd, and it is shown only when
    // the formatted text is not empty.
    const CCmnDate released =
        CCmnDate::Parse(app.m_ReleaseDate, QStringLiteral("yyyy/mm/dd"), kHelpCommandsGregorian);
    const QString releasedText = released.Format(QStringLiteral("dd mmmm yyyy"), kHelpCommandsGregorian);
    if (!releasedText.isEmpty())
        paragraphs << tr("Released %1").arg(releasedText);
    // The toolkit this build was made with, and the one it runs on when another.
    QString toolkit = QStringLiteral(QT_VERSION_STR);
    // QT_VERSION_STR is fixed at build time and qVersion() is read at run time, so a difference
    // shows both, joined by a slash.
    if (toolkit != QLatin1String(qVersion()))
        toolkit += QLatin1Char('/') + QLatin1String(qVersion());
    paragraphs << QStringLiteral("(Qt %1)").arg(toolkit);

    QString body;
    // std::as_const keeps the range loop from detaching the list.
    for (const QString &paragraph : std::as_const(paragraphs))
        body += QStringLiteral("<p>%1</p>").arg(paragraph);
    CCmnMessageBoxOptions options;
    // The window's icon, at 64 by 64 pixels, goes in through the options, and NoIcon leaves out
    // the box's standard icon.
    options.m_IconPixmap = m_Window->windowIcon().pixmap(64, 64);
    ShowRememberedMessage(QMessageBox::NoIcon, m_Window, tr("About %1").arg(app.m_ProductDisplayName), body,
                          &options);
}
