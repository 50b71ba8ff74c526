/*
 * Implements the composite-control base: the constructor records the parent as owner, SetLayout
 * caches the layout's widgets and their first entry, and the destructor passes the layout to
 * CmnDeleteUnplacedLayout.
 */
#include "cmnctrl.h"

#include "cmnboxlayout.h"

#include <QLayout>
#include <QWidget>

CCmnCtrl::CCmnCtrl(QObject *parent)
    : QObject(parent)
    , m_Owner(parent)
{
}

CCmnCtrl::~CCmnCtrl()
{
    CmnDeleteUnplacedLayout(m_Layout.data());
}

void CCmnCtrl::SetLayout(QLayout *layout)
{
    m_Layout = layout;
    m_Widgets = CmnLayoutWidgets(layout);
    m_FirstWidget = m_Widgets.isEmpty() ? nullptr : m_Widgets.first();
}

void CCmnCtrl::RegisterWhatsThis(CCmnTabOrDialogOrPanelOrPageMixin *, const QString &)
{
}
