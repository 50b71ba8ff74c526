/*
 * Holds the tab's top layout from construction until FinishLayout installs it on the widget;
 * derived tabs fill TopLayout() and then call FinishLayout. The What's This link clicks are
 * handled here before any other event processing.
 */
#include "cmntab.h"

#include "cmnwidgetaccelerators.h"

#include <QBoxLayout>

// The layout is created without a parent, so the tab owns it until setLayout hands it to the
// widget; the destructor relies on that parent to tell the two cases apart.
CCmnTab::CCmnTab(QWidget *parent, Qt::Orientation layoutKind)
    : CCmnWidget(nullptr, parent)
    , m_Layout(layoutKind == Qt::Vertical ? static_cast<QBoxLayout *>(new QVBoxLayout)
                                          : static_cast<QBoxLayout *>(new QHBoxLayout))
{
}

CCmnTab::~CCmnTab()
{
    // A tab whose controls were never made still holds its layout.
    if (!m_Layout->parent())
        delete m_Layout;
}

bool CCmnTab::DataExchange(CCmnDataExchange *context)
{
    return CCmnTabOrDialogOrPanelOrPageMixin::DataExchange(context);
}

bool CCmnTab::HasHelp() const
{
    return !HelpPage().isEmpty();
}

void CCmnTab::ShowHelp(QWidget *parent)
{
    CCmnTabOrDialogOrPanelOrPageMixin::ShowHelp(parent);
}

void CCmnTab::SetInitialFocus()
{
    CCmnTabOrDialogOrPanelOrPageMixin::SetInitialFocus();
}

void CCmnTab::OnShown()
{
}

void CCmnTab::FinishLayout()
{
    // setLayout reparents the layout to the tab, after which the destructor leaves it alone;
    // accelerators are assigned last, once every label and button exists.
    setLayout(m_Layout);
    AssignDialogAccelerators(this);
}

bool CCmnTab::event(QEvent *event)
{
    // A click on a What's This link is consumed here; every other event goes to the widget base.
    if (CmnOpenWhatsThisLink(event, this))
        return true;
    return CCmnWidget::event(event);
}
