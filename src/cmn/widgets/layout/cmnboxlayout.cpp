/*
 * Builds Qt box layouts in one call from lists of widget, layout and modifier items. Each builder
 * creates the layout with CmnNewBoxLayout, fills it through one of three adders and then calls
 * CmnFinishBoxLayout, so any stretch or filler comes after the items. The eight-argument forms
 * first drop empty items through NonEmptyItems. Every layout is returned without a parent; one
 * that is never placed can be freed, with its parentless widgets, through CmnDeleteUnplacedLayout.
 */
#include "cmnboxlayout.h"

#include "cmnwidget.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// Copies the pointed-to items in argument order and skips the empty ones, so the default {}
// arguments of the eight-item forms add nothing.
QList<CCmnLayoutItem> NonEmptyItems(std::initializer_list<const CCmnLayoutItem *> items)
{
    QList<CCmnLayoutItem> result;
    for (const CCmnLayoutItem *item : items) {
        if (!item->IsEmpty())
            result.append(*item);
    }
    return result;
}

} // namespace

QBoxLayout *CmnNewBoxLayout(qint32 flags)
{
    if (flags & CmnBoxLayoutVertical)
        return new QVBoxLayout;
    return new QHBoxLayout;
}

void CmnFinishBoxLayout(qint32 flags, QBoxLayout *layout)
{
    if (!layout)
        return;
    // The stretch goes in before the filler, so flags 0x14 end the layout with the stretch and
    // then the filler widget.
    if (flags & CmnBoxLayoutStretch)
        layout->addStretch(1);
    if (flags & CmnBoxLayoutNoMargins)
        layout->setContentsMargins(0, 0, 0, 0);
    if (flags & CmnBoxLayoutFiller) {
        // The filler has no parent until the layout is installed on a widget;
        // CmnDeleteUnplacedLayout frees it if that never happens.
        auto *filler = new CCmnWidget;
        filler->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
        layout->addWidget(filler);
    }
}

QBoxLayout *CmnBoxLayout(qint32 flags, const CCmnLayoutItem &item1, const CCmnLayoutItem &item2,
                         const CCmnLayoutItem &item3, const CCmnLayoutItem &item4, const CCmnLayoutItem &item5,
                         const CCmnLayoutItem &item6, const CCmnLayoutItem &item7, const CCmnLayoutItem &item8)
{
    return CmnBoxLayoutFromList(
        flags, NonEmptyItems({&item1, &item2, &item3, &item4, &item5, &item6, &item7, &item8}));
}

QBoxLayout *CmnBoxLayoutFromList(qint32 flags, const QList<CCmnLayoutItem> &items)
{
    QBoxLayout *layout = CmnNewBoxLayout(flags);
    CmnAddItemsToBoxLayout(layout, items);
    CmnFinishBoxLayout(flags, layout);
    return layout;
}

QBoxLayout *CmnSimpleBoxLayoutFromList(qint32 flags, const QList<CCmnLayoutItem> &items)
{
    QBoxLayout *layout = CmnNewBoxLayout(flags);
    CmnAddSimpleItemsToBoxLayout(layout, items);
    CmnFinishBoxLayout(flags, layout);
    return layout;
}

QBoxLayout *CmnBoxLayoutFromWidgets(qint32 flags, const QList<QWidget *> &widgets)
{
    QBoxLayout *layout = CmnNewBoxLayout(flags);
    CmnAddWidgetsToBoxLayout(layout, widgets);
    CmnFinishBoxLayout(flags, layout);
    return layout;
}

void CmnAddToBoxLayout(QBoxLayout *layout, const CCmnLayoutItem &item1, const CCmnLayoutItem &item2,
                       const CCmnLayoutItem &item3, const CCmnLayoutItem &item4, const CCmnLayoutItem &item5,
                       const CCmnLayoutItem &item6, const CCmnLayoutItem &item7, const CCmnLayoutItem &item8)
{
    CmnAddItemsToBoxLayout(layout,
                           NonEmptyItems({&item1, &item2, &item3, &item4, &item5, &item6, &item7, &item8}));
}

void CmnAddItemsToBoxLayout(QBoxLayout *layout, const QList<CCmnLayoutItem> &items)
{
    if (!layout)
        return;
    // Points into items, which does not change during the loop. Example: {Modifier(2,
    // Qt::AlignTop), w1, w2} adds w1 with stretch 2 and top alignment, and w2 with stretch 0;
    // {Modifier(1), Modifier(3), w} gives w stretch 3.
    const CCmnLayoutItem *pending = nullptr;
    for (const CCmnLayoutItem &item : items) {
        if (item.m_Modifier) {
            pending = &item;
            continue;
        }
        const int stretch = pending ? pending->m_Stretch : 0;
        const Qt::Alignment alignment = pending ? pending->m_Alignment : Qt::Alignment();
        pending = nullptr;
        if (item.m_Widget)
            layout->addWidget(item.m_Widget, stretch, alignment);
        else if (item.m_Layout)
            layout->addLayout(item.m_Layout, stretch);
    }
}

void CmnAddSimpleItemsToBoxLayout(QBoxLayout *layout, const QList<CCmnLayoutItem> &items)
{
    if (!layout)
        return;
    for (const CCmnLayoutItem &item : items) {
        if (item.m_Modifier)
            continue;
        if (item.m_Widget)
            layout->addWidget(item.m_Widget);
        else if (item.m_Layout)
            layout->addLayout(item.m_Layout);
    }
}

void CmnAddWidgetsToBoxLayout(QBoxLayout *layout, const QList<QWidget *> &widgets)
{
    if (!layout)
        return;
    for (QWidget *widget : widgets) {
        if (widget)
            layout->addWidget(widget);
    }
}

QList<QWidget *> CmnLayoutWidgets(const QLayout *layout)
{
    QList<QWidget *> widgets;
    CmnCollectLayoutWidgets(layout, widgets);
    return widgets;
}

void CmnDeleteUnplacedLayout(QLayout *layout)
{
    if (!layout || layout->parent())
        return;
    // Collected first because deleting the layout also deletes its items and nested layouts, after
    // which the widgets could no longer be reached; the widgets themselves survive that deletion.
    const QList<QWidget *> widgets = CmnLayoutWidgets(layout);
    delete layout;
    for (QWidget *widget : widgets) {
        // A widget with a parent belongs to that parent and is left for it to free.
        if (!widget->parent())
            delete widget;
    }
}

void CmnCollectLayoutWidgets(const QLayout *layout, QList<QWidget *> &widgets)
{
    if (!layout)
        return;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        // Spacer items, such as the stretch from CmnFinishBoxLayout, hold neither a widget nor a
        // layout and are passed over.
        if (QWidget *widget = item->widget())
            widgets.append(widget);
        else if (const QLayout *nested = item->layout())
            CmnCollectLayoutWidgets(nested, widgets);
    }
}
