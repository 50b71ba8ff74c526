/*
 * Lays out a form's tree of boxes inside the form's rectangle and turns input on their graphics
 * items into box events. Boxes are kept by id in one table. Each root is centred and sized by
 * fractions of the form, and each parent splits its inset interior among its children by its split
 * settings' shares and gap. Layout runs on dirty flags: a box waits for its parent, and processing
 * it dirties its children, so passes repeat until the tree settles. In design mode, dividers
 * between siblings can be dragged to rewrite the shares. Mouse, menu and key input all reach
 * listeners through SignalBoxEvent.
 */
#include "cmnform.h"

#include "cmnformboxevent.h"
#include "cmngraphicsrectitemex.h"

#include <QCursor>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QKeyEvent>

#include <algorithm>

namespace {

constexpr double kDividerZ = 20.0;
constexpr double kDividerOpacity = 0.5;
// A divider is a twentieth of an inch thick, whatever the resolution.
constexpr double kDividerInches = 0.05;

} // namespace

CCmnForm::CCmnForm(const QPointF &position, const QSizeF &size, const QSizeF &resolution, QObject *parent)
    : QObject(parent)
    , m_Position(position)
    , m_Size(size)
    , m_Resolution(resolution)
{
}

CCmnForm::~CCmnForm() = default;

// An id already in the table has its box replaced there. The top item's press, context and key
// events are routed by slot name back to this form, which finds the box again from the item.
void CCmnForm::Register(const QSharedPointer<CCmnFormBox> &box, qint32 id)
{
    box->SetId(id);
    box->TopItem()->SetPressReceiver(this, "Slot_box_mousePressEvent");
    box->TopItem()->SetContextReceiver(this, "Slot_box_contextMenuEvent");
    box->TopItem()->SetKeyReceiver(this, "Slot_box_keyPressEvent");
    m_Boxes.insert(id, box);
}

// The fractions size the root against the form and ProcessBox centres it; e.g. a width fraction of
// 0.8 on a form 1000 wide gives a box 800 wide, 100 in from the form's left edge.
QSharedPointer<CCmnFormBox> CCmnForm::AddRootBox(qint32 id, QGraphicsItem *graphicsParent, double widthFraction,
                                                 double heightFraction, double z)
{
    auto box = QSharedPointer<CCmnFormBox>::create(this, graphicsParent, widthFraction, heightFraction, z);
    Register(box, id);
    return box;
}

QSharedPointer<CCmnFormBox> CCmnForm::AddChildBox(const QSharedPointer<CCmnFormBox> &parent, qint32 id,
                                                  qint32 order, qint32 options, double z)
{
    auto box = QSharedPointer<CCmnFormBox>::create(this, parent.data(), z);
    Register(box, id);
    // Clickable children also get a context menu. If both fill bits are set, FilledWithContent
    // wins. Children are appended with their order, and only SetDesignMode sorts them by it.
    if (options & ChildClickable) {
        box->SetClickable(true);
        box->SetContextMenu(true);
    }
    if (options & ChildFilledWithContent)
        box->SetActiveMode(CmnFormBoxFilledWithContent);
    else if (options & ChildNeverFilled)
        box->SetActiveMode(CmnFormBoxNeverFilled);
    parent->Children().append({box, order});
    return box;
}

// The sort is stable, so children with equal orders keep their insertion order. Dividers are only
// created when turning the mode on: one hidden item per gap between siblings, for boxes whose
// split asks for dividers. PlaceDividers later positions and shows them.
void CCmnForm::SetDesignMode(bool on)
{
    m_DesignMode = on;
    for (const QSharedPointer<CCmnFormBox> &box : std::as_const(m_Boxes)) {
        QList<CCmnFormBoxChild> &children = box->Children();
        std::stable_sort(children.begin(), children.end(),
                         [](const CCmnFormBoxChild &a, const CCmnFormBoxChild &b) { return a.m_Order < b.m_Order; });
        if (!on)
            continue;
        const CCmnFormBoxSplitSettings &split = box->GetSplitSettings();
        if (!split.m_Dividers || children.size() < 2)
            continue;
        for (qint32 i = 0; i + 1 < children.size(); ++i) {
            auto *item = new CCmnGraphicsRectItemEx(box->GraphicsParent());
            item->setZValue(box->Z() + kDividerZ);
            item->setOpacity(kDividerOpacity);
            item->setBrush(QBrush(split.m_DividerColor, Qt::SolidPattern));
            item->setPen(Qt::NoPen);
            item->setVisible(false);
            item->SetLive(split.m_LiveDividers);
            item->SetDividerReceiver(this, "Slot_divider_moved");
            m_Dividers.append({box->Id(), i, item});
        }
    }
    UpdateBoxCursors();
}

void CCmnForm::SetMouseMode(qint32 mode)
{
    m_MouseMode = mode;
    UpdateBoxCursors();
}

void CCmnForm::SetOnScreen(bool on)
{
    // Every box is dirtied so the next LayoutFormBoxes lays out and paints all of them again for
    // the new target.
    m_OnScreen = on;
    for (const QSharedPointer<CCmnFormBox> &box : std::as_const(m_Boxes))
        box->SetDirty(true);
    UpdateBoxCursors();
}

void CCmnForm::UpdateBoxCursors()
{
    for (const QSharedPointer<CCmnFormBox> &box : std::as_const(m_Boxes))
        UpdateBoxCursor(box.data());
}

void CCmnForm::UpdateBoxCursor(CCmnFormBox *box)
{
    // Mouse mode 0 is the pointing mode: only then do clickable boxes forward presses and show the
    // arrow cursor. Boxes with a context menu forward right clicks and take hover events in any
    // mode.
    const bool pointing = box->IsClickable() && m_MouseMode == 0;
    CCmnGraphicsRectItemEx *top = box->TopItem();
    top->SetFilled(box->IsFilled());
    if (pointing || box->HasContextMenu())
        top->setCursor(Qt::ArrowCursor);
    else
        top->unsetCursor();
    top->SetPressForwarding(pointing);
    top->SetContextForwarding(box->HasContextMenu());
    top->setAcceptHoverEvents(pointing || box->HasContextMenu());
    // The boxes a click acts on; containers that are never filled only carry the
    // clicks that miss their children.
    top->setFlag(QGraphicsItem::ItemIsFocusable,
                 m_OnScreen && pointing && box->ActiveMode() != CmnFormBoxNeverFilled);
}

// Each pass processes the dirty boxes whose parents are clean, and each processed box dirties its
// children, so a root, child and grandchild take three passes plus a final pass that finds nothing
// dirty. Dividers are placed only after all the geometry is final, and only for boxes processed
// here.
void CCmnForm::LayoutFormBoxes()
{
    QList<CCmnFormBox *> processed;
    bool anotherPass = true;
    while (anotherPass) {
        anotherPass = false;
        const qsizetype processedBefore = processed.size();
        for (const QSharedPointer<CCmnFormBox> &box : std::as_const(m_Boxes)) {
            if (!box->IsDirty())
                continue;
            anotherPass = true;
            if (box->Parent() && box->Parent()->IsDirty())
                continue;
            ProcessBox(box.data());
            processed.append(box.data());
        }
        // A box whose parent left the table (replaced under its id) would wait
        // for it for ever.
        if (processed.size() == processedBefore)
            break;
    }
    if (!m_DesignMode)
        return;
    for (CCmnFormBox *box : std::as_const(processed))
        PlaceDividers(box);
}

void CCmnForm::ProcessBox(CCmnFormBox *box)
{
    box->SetDirty(false);
    QPointF position = box->Position();
    QSizeF size = box->Size();
    // A root with width fraction 0.5 in a form at x 0 and 400 wide goes to x 100 with width 200. A
    // child keeps the geometry its parent set with SetGeometry.
    if (!box->Parent()) {
        position = QPointF(m_Position.x() + m_Size.width() * (1 - box->WidthFraction()) * 0.5,
                           m_Position.y() + m_Size.height() * (1 - box->HeightFraction()) * 0.5);
        size = QSizeF(m_Size.width() * box->WidthFraction(), m_Size.height() * box->HeightFraction());
    }
    box->LayoutAndPaintBox(position, size, m_Resolution, m_OnScreen);
    PlaceChildren(box);
    UpdateBoxCursor(box);
}

// Children share what is left after the insets and the n-1 gaps along the split direction, and
// take the full inner size across it. E.g. 300 inner width, 3 children, a gap of 10 and shares of
// 1/3 each give 280/3 per child, starting 0, 103.3 and 206.7 past the left inset.
void CCmnForm::PlaceChildren(CCmnFormBox *box)
{
    const QList<CCmnFormBoxChild> &children = box->Children();
    const qint32 n = qint32(children.size());
    if (n == 0)
        return;
    const CCmnFormBoxSplitSettings &split = box->GetSplitSettings();
    const double left = box->GetLeftInset(m_Resolution.width());
    const double top = box->GetTopInset(m_Resolution.height());
    const double right = box->GetRightInset(m_Resolution.width());
    const double bottom = box->GetBottomInset(m_Resolution.height());
    QPointF origin(box->Position().x() + left, box->Position().y() + top);
    const QSizeF inner(box->Size().width() - left - right, box->Size().height() - top - bottom);
    const QList<double> shares = split.Shares(n);
    if (split.m_Horizontal) {
        const double gap = split.m_Gap.ToDevice(m_Resolution.width());
        const double available = inner.width() - (n - 1) * gap;
        for (qint32 i = 0; i < n; ++i) {
            const QSizeF childSize(available * shares.at(i), inner.height());
            children.at(i).m_Box->SetGeometry(origin, childSize);
            origin.rx() += childSize.width() + gap;
        }
    } else {
        const double gap = split.m_Gap.ToDevice(m_Resolution.height());
        const double available = inner.height() - (n - 1) * gap;
        for (qint32 i = 0; i < n; ++i) {
            const QSizeF childSize(inner.width(), available * shares.at(i));
            children.at(i).m_Box->SetGeometry(origin, childSize);
            origin.ry() += childSize.height() + gap;
        }
    }
    // Dirtied so the next pass of LayoutFormBoxes lays out each child inside its new geometry.
    for (const CCmnFormBoxChild &child : children)
        child.m_Box->SetDirty(true);
}

// Each divider sits half a gap before the second child's edge, i.e. in the middle of the gap. Its
// drag range stops a minimum fraction of the box's length, plus half a gap, short of the outer
// edges of the two neighbours. Its thickness is 0.05 inch, e.g. 5 device units at 100 per inch.
void CCmnForm::PlaceDividers(CCmnFormBox *box)
{
    const CCmnFormBoxSplitSettings &split = box->GetSplitSettings();
    const QList<CCmnFormBoxChild> &children = box->Children();
    if (!split.m_Dividers || children.size() < 2)
        return;
    const bool horizontal = split.m_Horizontal;
    const double r = horizontal ? m_Resolution.width() : m_Resolution.height();
    const double thickness = r * kDividerInches;
    const double halfGap = split.m_Gap.ToDevice(r * 0.5);
    const double minimum = split.m_MinimumFraction * (horizontal ? box->Size().width() : box->Size().height());
    for (const CCmnFormDivider &divider : std::as_const(m_Dividers)) {
        // Dividers of other boxes are skipped. So are dividers left from when this box had more
        // children.
        if (divider.m_BoxId != box->Id() || divider.m_Index + 1 >= children.size())
            continue;
        const CCmnFormBox *a = children.at(divider.m_Index).m_Box.data();
        const CCmnFormBox *b = children.at(divider.m_Index + 1).m_Box.data();
        CCmnGraphicsRectItemEx *item = divider.m_Item;
        // Placing a divider is not a drag: a live divider must not report it as one.
        const bool live = item->IsLive();
        item->SetLive(false);
        if (horizontal) {
            item->SetDividerRange(Qt::Horizontal, a->Position().x() + minimum + halfGap,
                                  b->Position().x() + b->Size().width() - minimum - halfGap, a->Position().y());
            item->setRect(-thickness / 2, 0, thickness, b->Size().height());
            item->setPos(b->Position().x() - halfGap, a->Position().y());
        } else {
            item->SetDividerRange(Qt::Vertical, a->Position().y() + minimum + halfGap,
                                  b->Position().y() + b->Size().height() - minimum - halfGap, a->Position().x());
            item->setRect(0, -thickness / 2, b->Size().width(), thickness);
            item->setPos(a->Position().x(), b->Position().y() - halfGap);
        }
        item->SetLive(live);
        item->setVisible(true);
    }
}

// Turns the divider's new position into a share for the child before it and takes the change from
// the child after it, so the other children keep their shares.
void CCmnForm::Slot_divider_moved(QGraphicsItem *item, QPointF position)
{
    if (!m_DesignMode)
        return;
    const auto found = std::find_if(m_Dividers.cbegin(), m_Dividers.cend(),
                                    [item](const CCmnFormDivider &divider) { return divider.m_Item == item; });
    if (found == m_Dividers.cend() || found->m_BoxId == 0)
        return;
    const qint32 boxId = found->m_BoxId;
    const qint32 index = found->m_Index;
    const QSharedPointer<CCmnFormBox> box = GetBox(boxId);
    if (!box)
        return;
    // The built-in default is never changed: only settings some box owns.
    CCmnFormBoxSplitSettings *split = box->FindSplitSettings();
    const QList<CCmnFormBoxChild> &children = box->Children();
    const qint32 n = qint32(children.size());
    if (!split || index + 1 >= n)
        return;
    const QSizeF inner = box->Size() - box->GetInsetSize(m_Resolution);
    const bool horizontal = split->m_Horizontal;
    const double gap = split->m_Gap.ToDevice(horizontal ? m_Resolution.width() : m_Resolution.height());
    const double available = (horizontal ? inner.width() : inner.height()) - (n - 1) * gap;
    // After the gaps there is no length left to take shares of.
    if (available <= 0)
        return;
    const QPointF childPosition = children.at(index).m_Box->Position();
    const double offset = horizontal ? position.x() - childPosition.x() : position.y() - childPosition.y();
    // The shares must describe the children before one can be moved against its
    // neighbour; settings that do not yet do so are brought in line first.
    if (split->Shares(n) != split->m_Proportions)
        split->m_Proportions = split->Shares(n);
    // The offset runs from the near edge of the child before the divider, and half a gap is taken
    // off because the divider sits mid-gap. E.g. offset 150, gap 10 and 280 available give (150 -
    // 5) / 280, about 0.518.
    const double share = (offset - gap * 0.5) / available;
    const double delta = share - split->m_Proportions.at(index);
    split->SetProportion(index, share);
    split->SetProportion(index + 1, split->m_Proportions.at(index + 1) - delta);
    // Only this box is dirtied; the relayout reaches its children through PlaceChildren.
    box->SetDirty(true);
    LayoutFormBoxes();
    Q_EMIT SignalDividerMoved(boxId, index);
}

// A linear search of the table. Null for an item whose box is no longer registered, which the
// slots then ignore.
CCmnFormBox *CCmnForm::BoxOfTopItem(QGraphicsItem *item) const
{
    for (const QSharedPointer<CCmnFormBox> &box : m_Boxes) {
        if (box->TopItem() == item)
            return box.data();
    }
    return nullptr;
}

void CCmnForm::EmitBoxEvent(CCmnFormBox *box, CCmnFormBoxEvent &event)
{
    // The shared pointer comes from the table by id, so listeners get whatever box is registered
    // under that id.
    event.m_BoxId = box->Id();
    event.m_Box = m_Boxes.value(box->Id());
    Q_EMIT SignalBoxEvent(&event);
}

void CCmnForm::Slot_box_mousePressEvent(QGraphicsItem *item, QGraphicsSceneMouseEvent *mouseEvent)
{
    CCmnFormBox *box = BoxOfTopItem(item);
    if (!box)
        return;
    // A click makes a box the keyboard box only if that box can take keyboard focus.
    if (item->flags() & QGraphicsItem::ItemIsFocusable)
        m_KeyboardBoxId = box->Id();
    CCmnFormBoxEvent event;
    event.m_Kind = CCmnFormBoxEvent::MousePress;
    event.m_MouseEvent = mouseEvent;
    EmitBoxEvent(box, event);
}

void CCmnForm::Slot_box_contextMenuEvent(QGraphicsItem *item, QGraphicsSceneContextMenuEvent *contextEvent)
{
    CCmnFormBox *box = BoxOfTopItem(item);
    if (!box)
        return;
    CCmnFormBoxEvent event;
    event.m_Kind = CCmnFormBoxEvent::ContextMenu;
    event.m_ContextEvent = contextEvent;
    EmitBoxEvent(box, event);
}

// Depth first, each parent before its children in child order, so Tab follows the tree. A hidden
// box or one with an empty rect is left out, but its children are still visited.
void CCmnForm::CollectKeyboardBoxes(const CCmnFormBox *box, QList<qint32> &ids) const
{
    const CCmnGraphicsRectItemEx *top = box->TopItem();
    if ((top->flags() & QGraphicsItem::ItemIsFocusable) && top->isVisible() && !top->rect().isEmpty())
        ids << box->Id();
    for (const CCmnFormBoxChild &child : box->Children())
        CollectKeyboardBoxes(child.m_Box.data(), ids);
}

QList<qint32> CCmnForm::KeyboardBoxIds() const
{
    QList<qint32> ids;
    // Roots come in the table's iteration order.
    for (const QSharedPointer<CCmnFormBox> &box : m_Boxes) {
        if (!box->Parent())
            CollectKeyboardBoxes(box.data(), ids);
    }
    return ids;
}

// Fails for an unknown id, for a box not reachable by keyboard now, and for an item in no scene.
bool CCmnForm::FocusKeyboardBox(qint32 id, Qt::FocusReason reason)
{
    const QSharedPointer<CCmnFormBox> box = GetBox(id);
    if (!box || !KeyboardBoxIds().contains(id))
        return false;
    CCmnGraphicsRectItemEx *top = box->TopItem();
    QGraphicsScene *scene = top->scene();
    if (!scene)
        return false;
    scene->setFocusItem(top, reason);
    m_KeyboardBoxId = id;
    top->ensureVisible(top->rect(), 0, 0);
    return true;
}

QString CCmnForm::KeyboardBoxName() const
{
    const QSharedPointer<CCmnFormBox> box = GetBox(m_KeyboardBoxId);
    return box ? box->Name() : QString();
}

// Tab enters at the first box and Backtab at the last. Other reasons try the box with the given
// name first, then the last keyboard box if it is still reachable, else the first.
void CCmnForm::EnterKeyboard(Qt::FocusReason reason, const QString &name)
{
    const QList<qint32> ids = KeyboardBoxIds();
    if (ids.isEmpty())
        return;
    if (reason == Qt::TabFocusReason) {
        FocusKeyboardBox(ids.first(), reason);
        return;
    }
    if (reason == Qt::BacktabFocusReason) {
        FocusKeyboardBox(ids.last(), reason);
        return;
    }
    if (!name.isEmpty()) {
        for (const qint32 id : ids) {
            if (GetBox(id)->Name() == name) {
                FocusKeyboardBox(id, reason);
                return;
            }
        }
    }
    FocusKeyboardBox(ids.contains(m_KeyboardBoxId) ? m_KeyboardBoxId : ids.first(), reason);
}

// Maps the top item's centre to global screen coordinates through the scene's first view; (-1, -1)
// when the item is in no scene or the scene has no view.
QPoint CCmnForm::BoxScreenCentre(const CCmnFormBox *box) const
{
    const CCmnGraphicsRectItemEx *top = box->TopItem();
    const QGraphicsScene *scene = top->scene();
    const QGraphicsView *view = scene && !scene->views().isEmpty() ? scene->views().first() : nullptr;
    if (!view)
        return QPoint(-1, -1);
    const QPointF centre = top->mapToScene(top->rect().center());
    return view->viewport()->mapToGlobal(view->mapFromScene(centre));
}

// Builds a synthetic left press, or a keyboard context-menu request, at the box's centre, so
// listeners handle keyboard activation as they handle the mouse. The events are stack locals,
// valid only while the signal runs. A menu request is dropped for boxes without a context menu.
void CCmnForm::ActivateBox(qint32 id, bool menu)
{
    const QSharedPointer<CCmnFormBox> box = GetBox(id);
    if (!box)
        return;
    const CCmnGraphicsRectItemEx *top = box->TopItem();
    const QPointF centre = top->mapToScene(top->rect().center());
    const QPoint screen = BoxScreenCentre(box.data());
    CCmnFormBoxEvent event;
    if (menu) {
        if (!box->HasContextMenu())
            return;
        QGraphicsSceneContextMenuEvent request(QEvent::GraphicsSceneContextMenu);
        request.setReason(QGraphicsSceneContextMenuEvent::Keyboard);
        request.setScenePos(centre);
        request.setScreenPos(screen);
        event.m_Kind = CCmnFormBoxEvent::ContextMenu;
        event.m_ContextEvent = &request;
        EmitBoxEvent(box.data(), event);
        return;
    }
    QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
    press.setButton(Qt::LeftButton);
    press.setButtons(Qt::LeftButton);
    press.setScenePos(centre);
    press.setScreenPos(screen);
    event.m_Kind = CCmnFormBoxEvent::MousePress;
    event.m_MouseEvent = &press;
    EmitBoxEvent(box.data(), event);
}

// Pressing a key makes this box the keyboard box. The keypad modifier is dropped so keypad Enter
// counts as Enter. Tab and Backtab, or Shift+Tab, move along KeyboardBoxIds; with Ctrl or Alt they
// are left alone. Return, Enter, Space and Select press the box, and Menu or Shift+F10 opens its
// context menu.
void CCmnForm::Slot_box_keyPressEvent(QGraphicsItem *item, QKeyEvent *keyEvent)
{
    CCmnFormBox *box = BoxOfTopItem(item);
    if (!box)
        return;
    m_KeyboardBoxId = box->Id();
    const Qt::KeyboardModifiers modifiers = keyEvent->modifiers() & ~Qt::KeypadModifier;
    const int key = keyEvent->key();
    if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && !(modifiers & (Qt::ControlModifier | Qt::AltModifier))) {
        const bool back = key == Qt::Key_Backtab || (modifiers & Qt::ShiftModifier);
        const QList<qint32> ids = KeyboardBoxIds();
        const qsizetype at = ids.indexOf(box->Id());
        const qsizetype next = at + (back ? -1 : 1);
        // Past either end the keyboard leaves the chart for the window's next control.
        if (at >= 0 && next >= 0 && next < ids.size()) {
            FocusKeyboardBox(ids.at(next), back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
            keyEvent->accept();
        }
        return;
    }
    const bool press = modifiers == Qt::NoModifier
        && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space || key == Qt::Key_Select);
    const bool menu = (key == Qt::Key_Menu && modifiers == Qt::NoModifier)
        || (key == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
    if (!press && !menu)
        return;
    keyEvent->accept();
    // The commands may rebuild the form; the id outlives the box.
    ActivateBox(box->Id(), menu);
}
