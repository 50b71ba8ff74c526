/*
 * Builds the named-items list control: the constructor makes the list widget and one push button
 * for each flag bit set, wires every click and list signal to a slot, lays them out and sets the
 * buttons' first states. Each slot returns at once while slots are blocked and otherwise hands on
 * to a virtual operation that derived controls define. Rows show the name with a trailing "*" when
 * tagged and keep the bare name under Qt::UserRole, so TakeItemName and UpdateItem work on the
 * name, not the shown text. Within this file only the constructor calls UpdateButtons, so after
 * rows or the current row change the button states stay as they were until it is called again.
 */
#include "cmnnameditemslistctrl.h"

#include "cmnboxlayout.h"
#include "cmnlistwidget.h"
#include "cmnpushbutton.h"
#include "cmntabordialogorpanelorpagemixin.h"

#include <QBoxLayout>

CCmnNamedItemsListCtrl::CCmnNamedItemsListCtrl(QObject *parent, quint32 flags, qint32 maxItemCount,
                                               const CCmnNamedItemsButtonWords &buttonWords,
                                               QLayout *extraLayout)
    : CCmnCtrl(parent)
    , m_ListFlags(flags)
    , m_MaxItemCount(maxItemCount)
    , m_ButtonWords(buttonWords)
{
    // The list widget is created without a parent; the layout built below places it. Single
    // selection keeps at most one row selected, matching the one current row that UpdateButtons
    // reads.
    m_ListWidget = new CCmnListWidget;
    m_ListWidget->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(m_ListWidget, &QListWidget::currentRowChanged, this, &CCmnNamedItemsListCtrl::Slot_currentRowChanged);
    connect(m_ListWidget, &QListWidget::itemDoubleClicked, this, &CCmnNamedItemsListCtrl::Slot_itemDoubleClicked);

    // NewButton returns null for a clear flag, so any button pointer may be null from here on;
    // every later use in this file checks it, and the layout helpers are given the same pointers,
    // null ones included.
    m_AddButton = NewButton(CmnNamedItemsListAdd, m_ButtonWords.m_Add, &CCmnNamedItemsListCtrl::Slot_clicked_Add);
    m_DeleteButton =
        NewButton(CmnNamedItemsListDelete, m_ButtonWords.m_Delete, &CCmnNamedItemsListCtrl::Slot_clicked_Delete);
    m_EditButton = NewButton(CmnNamedItemsListEdit, m_ButtonWords.m_Edit, &CCmnNamedItemsListCtrl::Slot_clicked_Update);
    m_RenameButton =
        NewButton(CmnNamedItemsListRename, m_ButtonWords.m_Rename, &CCmnNamedItemsListCtrl::Slot_clicked_Rename);
    // Up and Down share the one UpDown flag, so either both buttons exist or neither does.
    m_UpButton = NewButton(CmnNamedItemsListUpDown, m_ButtonWords.m_Up, &CCmnNamedItemsListCtrl::Slot_clicked_MoveUp);
    m_DownButton =
        NewButton(CmnNamedItemsListUpDown, m_ButtonWords.m_Down, &CCmnNamedItemsListCtrl::Slot_clicked_MoveDown);
    // Its text tells what a click does to the current row; UpdateButtons sets it.
    m_TagButton = NewButton(CmnNamedItemsListTag, QString(), &CCmnNamedItemsListCtrl::Slot_clicked_ToggleTag);

    // The layout is built before UpdateButtons reads the current row; with no rows yet that row is
    // -1, so Delete, Rename, Edit, Up and Down start disabled and Tag shows its Tag word, while
    // Add follows CanAdd.
    SetLayout(BuildLayout(extraLayout));
    UpdateButtons();
}

CCmnPushButton *CCmnNamedItemsListCtrl::NewButton(quint32 flag, const QString &text,
                                                  void (CCmnNamedItemsListCtrl::*slot)())
{
    // Example: flags 0x30 (Add and Delete) give buttons for those two only; the Edit bit 0x80 is
    // clear, so the Edit call returns null.
    if (!(m_ListFlags & flag))
        return nullptr;
    auto *button = new CCmnPushButton(text);
    // The member-function pointer connects the click straight to its slot, which checks the
    // blocking counter itself.
    connect(button, &QAbstractButton::clicked, this, slot);
    return button;
}

QLayout *CCmnNamedItemsListCtrl::BuildLayout(QLayout *extraLayout)
{
    const qint32 columnFlags = CmnBoxLayoutVertical | CmnBoxLayoutStretch;
    QLayout *buttons = nullptr;
    // Two columns side by side: Add, Delete, Edit and Rename in the first, Up, Down and Tag in the
    // second; an extra layout then goes beneath both columns in an outer vertical box.
    if (m_ListFlags & CmnNamedItemsListTwoColumns) {
        QBoxLayout *first =
            CmnBoxLayoutFromWidgets(columnFlags, {m_AddButton, m_DeleteButton, m_EditButton, m_RenameButton});
        QBoxLayout *second = CmnBoxLayoutFromWidgets(columnFlags, {m_UpButton, m_DownButton, m_TagButton});
        QBoxLayout *columns = CmnBoxLayout(CmnBoxLayoutHorizontal, CCmnLayoutItem::Layout(first),
                                           CCmnLayoutItem::Layout(second));
        if (extraLayout)
            buttons = CmnBoxLayout(columnFlags, CCmnLayoutItem::Layout(columns), CCmnLayoutItem::Layout(extraLayout));
        else
            buttons = columns;
    } else {
        // One column holds all seven buttons; the extra layout is appended to it before
        // CmnFinishBoxLayout is given the vertical and stretch flags.
        QBoxLayout *column = CmnBoxLayoutFromWidgets(
            CmnBoxLayoutVertical,
            {m_AddButton, m_DeleteButton, m_EditButton, m_RenameButton, m_UpButton, m_DownButton, m_TagButton});
        if (extraLayout)
            column->addLayout(extraLayout);
        CmnFinishBoxLayout(columnFlags, column);
        buttons = column;
    }
    return CmnBoxLayout(CmnBoxLayoutHorizontal, CCmnLayoutItem::Modifier(1), m_ListWidget,
                        CCmnLayoutItem::Layout(buttons));
}

void CCmnNamedItemsListCtrl::RegisterWhatsThis(CCmnTabOrDialogOrPanelOrPageMixin *mixin, const QString &prefix)
{
    // Each name is the prefix plus a fixed suffix, so a prefix of "Filters" gives
    // "FiltersListWidget", "FiltersAdd" and so on.
    SetWidgetHelpName(mixin, m_ListWidget, prefix + QLatin1String("ListWidget"));
    SetWidgetHelpName(mixin, m_AddButton, prefix + QLatin1String("Add"));
    SetWidgetHelpName(mixin, m_DeleteButton, prefix + QLatin1String("Delete"));
    SetWidgetHelpName(mixin, m_EditButton, prefix + QLatin1String("Edit"));
    SetWidgetHelpName(mixin, m_RenameButton, prefix + QLatin1String("Rename"));
    SetWidgetHelpName(mixin, m_UpButton, prefix + QLatin1String("MoveUpDown"));
    SetWidgetHelpName(mixin, m_DownButton, prefix + QLatin1String("MoveUpDown"));
    SetWidgetHelpName(mixin, m_TagButton, prefix + QLatin1String("ToggleTag"));
}

QString CCmnNamedItemsListCtrl::ItemText(const QString &name, bool tagged)
{
    // Example: "Red" tagged is shown as "Red*"; a name that already ends in "*" gets a second one
    // when tagged, and only Qt::UserRole keeps the true name.
    return tagged ? name + QLatin1Char('*') : name;
}

void CCmnNamedItemsListCtrl::AppendItem(const QString &name, bool tagged)
{
    // Appending is inserting at the row count, one past the last row.
    InsertItem(m_ListWidget->count(), name, tagged);
}

void CCmnNamedItemsListCtrl::InsertItem(qint32 row, const QString &name, bool tagged)
{
    auto *item = new QListWidgetItem(ItemText(name, tagged));
    // The bare name is kept under Qt::UserRole so readers never have to strip the "*" from the
    // shown text.
    item->setData(Qt::UserRole, name);
    m_ListWidget->insertItem(row, item);
}

QString CCmnNamedItemsListCtrl::TakeItemName(qint32 row)
{
    // A negative row is turned away here, and a row at or past the count makes takeItem return
    // null; both give an empty name.
    QListWidgetItem *item = row >= 0 ? m_ListWidget->takeItem(row) : nullptr;
    if (!item)
        return QString();
    const QString name = item->data(Qt::UserRole).toString();
    // takeItem hands the item to the caller, so it is deleted here once its name has been read.
    delete item;
    return name;
}

void CCmnNamedItemsListCtrl::UpdateItem(qint32 row, const QString &name, bool tagged)
{
    // item() returns null for a row outside the list, so such a row changes nothing.
    QListWidgetItem *item = m_ListWidget->item(row);
    if (!item)
        return;
    // Name and shown text are set together, which keeps the two in step.
    item->setData(Qt::UserRole, name);
    item->setText(ItemText(name, tagged));
}

void CCmnNamedItemsListCtrl::UpdateButtons()
{
    // currentRow is -1 when there is no current row, which makes hasRow false.
    const qint32 row = m_ListWidget->currentRow();
    const bool hasRow = row >= 0;
    if (m_AddButton)
        m_AddButton->setEnabled(CanAdd());
    if (m_DeleteButton)
        m_DeleteButton->setEnabled(hasRow);
    if (m_RenameButton)
        m_RenameButton->setEnabled(hasRow);
    if (m_EditButton)
        m_EditButton->setEnabled(hasRow);
    // Up needs a row above and Down a row below: with 3 rows, row 0 enables only Down, row 2 only
    // Up and row 1 both.
    if (m_UpButton)
        m_UpButton->setEnabled(row > 0);
    if (m_DownButton)
        m_DownButton->setEnabled(hasRow && row < m_ListWidget->count() - 1);
    // Nothing here changes the Tag button's enabled state; only its text follows the row, showing
    // the Untag word when IsTagged reports the current row tagged.
    if (m_TagButton)
        m_TagButton->setText(hasRow && IsTagged(row) ? m_ButtonWords.m_Untag : m_ButtonWords.m_Tag);
}

bool CCmnNamedItemsListCtrl::CanAdd() const
{
    // A negative maximum means no limit; with a maximum of 5, a list of 5 rows disables Add. A
    // missing list widget refuses every add.
    return m_ListWidget && (m_MaxItemCount < 0 || m_ListWidget->count() < m_MaxItemCount);
}

QWidget *CCmnNamedItemsListCtrl::OwnerWidget() const
{
    // qobject_cast gives null both when there is no owner and when the owner is not a QWidget.
    return qobject_cast<QWidget *>(Owner());
}

void CCmnNamedItemsListCtrl::Slot_clicked_Add()
{
    // Each slot first checks the blocking counter, so while slots are blocked no click or list
    // signal reaches a virtual operation.
    if (SlotsBlocked())
        return;
    OnAdd();
}

void CCmnNamedItemsListCtrl::Slot_clicked_Delete()
{
    if (SlotsBlocked())
        return;
    OnDelete();
}

void CCmnNamedItemsListCtrl::Slot_clicked_Rename()
{
    if (SlotsBlocked())
        return;
    OnRename();
}

void CCmnNamedItemsListCtrl::Slot_clicked_Update()
{
    if (SlotsBlocked())
        return;
    OnUpdate();
}

void CCmnNamedItemsListCtrl::Slot_clicked_MoveUp()
{
    if (SlotsBlocked())
        return;
    OnMoveUp();
}

void CCmnNamedItemsListCtrl::Slot_clicked_MoveDown()
{
    if (SlotsBlocked())
        return;
    OnMoveDown();
}

void CCmnNamedItemsListCtrl::Slot_currentRowChanged(int row)
{
    if (SlotsBlocked())
        return;
    OnCurrentRowChanged(row);
}

void CCmnNamedItemsListCtrl::Slot_itemDoubleClicked(QListWidgetItem *item)
{
    if (SlotsBlocked())
        return;
    // The item is mapped back to its row; a null item or one not in the list gives -1, and then no
    // call is made.
    const qint32 row = item ? m_ListWidget->row(item) : -1;
    if (row >= 0)
        OnItemDoubleClicked(row);
}

void CCmnNamedItemsListCtrl::Slot_clicked_ToggleTag()
{
    if (SlotsBlocked())
        return;
    OnToggleTag();
}
