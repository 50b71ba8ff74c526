/*
 * Implements the protocol the hosts share: flags recording the first load and the first focus, a
 * help page used both to open help and as the prefix of What's This keys, and helpers that wrap
 * help texts as styled HTML and open linked pages, warning when a page fails. Hosts call
 * DataExchange last, so IsFirstLoad is true only during their first load.
 */
#include "cmntabordialogorpanelorpagemixin.h"

#include "cmndataexchange.h"
#include "cmnhelplocator.h"
#include "cmnhelpwindow.h"
#include "cmnhtmlescape.h"
#include "cmnmessageboxes.h"
#include "cmnwhatsthistexts.h"

#include <QWhatsThisClickedEvent>
#include <QWidget>

namespace {

// Style sheet embedded in each What's This text that SetWhatsThisHtml builds.
const char kHelpStyleSheet[] =
    "body { color: #4C2626; }"
    "div.example { background-color: #E5F3E5; }"
    "span.example { background-color: #E5F3E5; }"
    "table.flushbullet { border-top:0px; border-right:0px; border-bottom:0px; border-left:0px; }"
    "span.e1, span.e7, span.e9, span.e11 { font-weight: bold; font-style: italic; }"
    "span.e2 { color: red; font-weight: bold; }"
    "span.e3, span.e4, span.e5, span.e6, span.e8, span.e10 { font-weight: bold; }";

} // namespace

QWidget *CCmnTabOrDialogOrPanelOrPageMixin::InitialFocusWidget() const
{
    // Held in a QPointer, so a widget destroyed before focus is given reads as null.
    return m_InitialFocusWidget;
}

void CCmnTabOrDialogOrPanelOrPageMixin::SetInitialFocusWidget(QWidget *widget)
{
    m_InitialFocusWidget = widget;
}

bool CCmnTabOrDialogOrPanelOrPageMixin::DataExchange(const CCmnDataExchange *context)
{
    // A save never clears the flag; once a load has set it, it stays set for the host's lifetime.
    if (!context->m_Save)
        m_Loaded = true;
    return true;
}

bool CCmnTabOrDialogOrPanelOrPageMixin::IsFirstLoad(const CCmnDataExchange *context) const
{
    // For example, during the first load the base has not yet run, so this is true; once the
    // host's exchange has ended in the base, every later load gives false.
    return !context->m_Save && !m_Loaded;
}

void CCmnTabOrDialogOrPanelOrPageMixin::SetInitialFocus()
{
    if (m_FocusGiven)
        return;
    m_FocusGiven = true;
    if (m_InitialFocusWidget)
        m_InitialFocusWidget->setFocus(Qt::OtherFocusReason);
}

void CCmnTabOrDialogOrPanelOrPageMixin::ShowHelp(QWidget *parent) const
{
    CmnShowHelpPageOrWarn(parent, m_HelpPage);
}

void CCmnTabOrDialogOrPanelOrPageMixin::SetWhatsThisHtml(QWidget *widget, const QString &text)
{
    // The help texts name their images as the help pages do; the same images are
    // built into the program.
    const QString html = QString(text).replace(QLatin1String("src='images/"), QLatin1String("src=':/cmn/pixmaps/"));
    // The copy in html leaves the caller's text untouched; src='images/a.png' becomes
    // src=':/cmn/pixmaps/a.png'. Both placeholders are filled in one arg call, so a '%' sequence
    // inside the help text is not taken as a placeholder.
    widget->setWhatsThis(QStringLiteral("<html><style type=\"text/css\">%1</style><body>%2</body></html>")
                             .arg(QLatin1String(kHelpStyleSheet), html));
    // The flag is set whatever the text holds; it records only that a text was attached.
    m_HasWhatsThis = true;
}

void SetWidgetHelpName(CCmnTabOrDialogOrPanelOrPageMixin *mixin, QWidget *widget, const QString &name)
{
    // Names holding "!" mark controls whose help is deliberately left out.
    if (!mixin || !widget || name.isEmpty() || name.contains(QLatin1Char('!')) || mixin->HelpPage().isEmpty())
        return;
    // Key example: help page "CCmnSystemSettingsTab.html" and name "DateFormat" give
    // "CCmnSystemSettingsTab.html:DateFormat"; a key with no text attaches nothing.
    const QString text = CmnWhatsThisTexts().value(mixin->HelpPage() + QLatin1Char(':') + name);
    if (!text.isEmpty())
        mixin->SetWhatsThisHtml(widget, text);
}

bool CmnOpenWhatsThisLink(QEvent *event, QWidget *parent)
{
    if (event->type() != QEvent::WhatsThisClicked)
        return false;
    // The cast matches the event type checked above; the link's target is opened as a help page.
    CmnShowHelpPageOrWarn(parent, static_cast<QWhatsThisClickedEvent *>(event)->href());
    return true;
}

void CmnShowHelpPageOrWarn(QWidget *parent, const QString &page)
{
    // The page is titled after the window the help was asked in.
    const QString title = parent ? parent->window()->windowTitle() : QString();
    // CmnShowHelpPage is given a callback that shows the resolved URL in a help window under the
    // same parent; a non-empty result is an error text.
    const QString error =
        CmnShowHelpPage(title, page, [parent](const QUrl &url) { return CmnShowHelpInWindow(parent, url); });
    // The error is HTML-escaped into a paragraph before it is shown.
    if (!error.isEmpty())
        ShowRememberedMessage(QMessageBox::Warning, parent, QString(), CmnHtmlEscapedParagraph(error));
}
