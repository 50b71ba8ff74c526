/*
 * Keeps one record per top-level row beside the standard items. The row signals renumber the
 * record keys and the group lists when rows are inserted or removed, and a reset drops every
 * record. SetItem also sets the item's flags and check state to match the kind of record.
 */
#include "cmncheckcombomodel.h"

CCmnCheckComboModel::CCmnCheckComboModel(QObject *parent)
    : QStandardItemModel(parent)
{
    connect(this, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &parent, int first, int last) {
                // Only top-level rows have records; changes to child rows leave the records alone.
                if (!parent.isValid())
                    RenumberRows(first, last - first + 1, true);
            });
    connect(this, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex &parent, int first, int last) {
                if (!parent.isValid())
                    RenumberRows(first, last - first + 1, false);
            });
    connect(this, &QAbstractItemModel::modelReset, this, [this]() { m_Items.clear(); });
}

const CCmnCheckComboItem &CCmnCheckComboModel::Item(int row) const
{
    const auto it = m_Items.constFind(row);
    // Rows without a record get a reference to the default record, so a later SetDefaultItem
    // changes what those rows read.
    return it != m_Items.constEnd() ? it.value() : m_DefaultItem;
}

void CCmnCheckComboModel::SetItem(int row, const CCmnCheckComboItem &item)
{
    QStandardItem *standardItem = this->item(row);
    if (!standardItem)
        return;
    m_Items.insert(row, item);
    if (item.m_Flags & CCmnCheckComboItem::FlagNotCheckable) {
        standardItem->setFlags(Qt::ItemIsEnabled);
        standardItem->setData(QVariant(), Qt::CheckStateRole);
    } else {
        standardItem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        // An existing check state is kept, so giving a ticked row a new record leaves it ticked.
        if (!standardItem->data(Qt::CheckStateRole).isValid())
            standardItem->setCheckState(Qt::Unchecked);
    }
}

void CCmnCheckComboModel::RenumberRows(int first, int count, bool inserted)
{
    // The new index of an old row, or -1 for a removed one.
    const auto renumbered = [first, count, inserted](int row) {
        // For example, removing 2 rows at 3 keeps rows 0-2, maps rows 3 and 4 to -1, and moves row
        // 7 to 5. Inserting 2 rows at 3 moves row 7 to 9.
        if (row < first)
            return row;
        if (inserted)
            return row + count;
        return row < first + count ? -1 : row - count;
    };
    const auto renumberGroup = [&renumbered](CCmnCheckComboItem &item) {
        QList<int> group;
        group.reserve(item.m_Group.size());
        for (const int row : std::as_const(item.m_Group)) {
            const int newRow = renumbered(row);
            if (newRow >= 0)
                group.append(newRow);
        }
        item.m_Group = group;
    };

    // A new map is built because the keys change. Removed rows lose their records and are dropped
    // from every group.
    QMap<int, CCmnCheckComboItem> items;
    for (auto it = m_Items.cbegin(); it != m_Items.cend(); ++it) {
        const int row = renumbered(it.key());
        if (row < 0)
            continue;
        CCmnCheckComboItem item = it.value();
        renumberGroup(item);
        items.insert(row, item);
    }
    m_Items = items;
    // The default record's group follows the rows as well.
    renumberGroup(m_DefaultItem);
}
