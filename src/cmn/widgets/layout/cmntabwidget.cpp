#include "cmntabwidget.h"

#include <QApplication>
#include <QKeyEvent>
#include <QShortcut>
#include <QTabBar>

namespace {

struct CCmnTabPageKey
{
    QKeyCombination m_Keys;
    int m_Step;
};

// Ctrl+Shift+Tab arrives as Backtab on some platforms and as Tab on others.
const CCmnTabPageKey kCmnTabPageKeys[] = {
    {Qt::CTRL | Qt::Key_PageDown, 1},
    {Qt::CTRL | Qt::Key_PageUp, -1},
    {Qt::CTRL | Qt::Key_Tab, 1},
    {Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, -1},
    {Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, -1},
};

} // namespace

CCmnTabWidget::CCmnTabWidget(QWidget *parent)
    : QTabWidget(parent)
{
    // Shortcuts come before the focused control's own handling of the key, which
    // for a combo box or a spin box would change its value.
    for (const CCmnTabPageKey &key : kCmnTabPageKeys) {
        auto *shortcut = new QShortcut(QKeySequence(key.m_Keys), this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        const int step = key.m_Step;
        connect(shortcut, &QShortcut::activated, this, [this, step] { TurnPageOfFocus(step); });
        // Nested tab widgets share the keys; whichever hears them turns the right one.
        connect(shortcut, &QShortcut::activatedAmbiguously, this, [this, step] { TurnPageOfFocus(step); });
    }
    // A click on a tab keeps the focus out of the page, as the keys do.
    connect(tabBar(), &QTabBar::tabBarClicked, this, [this](int index) {
        if (index >= 0)
            tabBar()->setFocus(Qt::MouseFocusReason);
    });
}

void CCmnTabWidget::TurnPage(int step)
{
    // The tabs take the focus first: were it still inside the page being left,
    // the toolkit would carry it into the new page's last-focused field.
    tabBar()->setFocus(Qt::ShortcutFocusReason);
    const int pages = count();
    int page = currentIndex();
    for (int pass = 0; pass < pages; ++pass) {
        page = ((page + step) % pages + pages) % pages;
        if (isTabEnabled(page) && isTabVisible(page)) {
            setCurrentIndex(page);
            break;
        }
    }
    tabBar()->setFocus(Qt::ShortcutFocusReason);
}

bool CCmnTabWidget::TabsHaveFocus() const
{
    return window()->focusWidget() == tabBar();
}

void CCmnTabWidget::TurnPageOfFocus(int step)
{
    for (QWidget *widget = QApplication::focusWidget(); widget; widget = widget->parentWidget()) {
        if (auto *tabs = qobject_cast<CCmnTabWidget *>(widget)) {
            tabs->TurnPage(step);
            return;
        }
    }
    TurnPage(step);
}

void CCmnTabWidget::keyPressEvent(QKeyEvent *event)
{
    // Ctrl+Tab passed up by a control that does not use it.
    const bool control = event->modifiers() & Qt::ControlModifier;
    if (control && (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)) {
        const bool back = event->key() == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier);
        TurnPage(back ? -1 : 1);
        event->accept();
        return;
    }
    QTabWidget::keyPressEvent(event);
}
