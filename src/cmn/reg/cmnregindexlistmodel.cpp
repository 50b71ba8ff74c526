/*
 * Shows one index list as a flat, single-column Qt list model of its display names, and maps
 * between its rows, record ids and typed text. The list keeps the model in its m_Models to tell it
 * of changes; SetIndexList and the destructor keep that membership in step, and ListDestroyed
 * drops the list without touching it. While lists are switched, m_RowsHidden makes rowCount report
 * zero so the removal, reset and insertion each see the counts views expect.
 */
#include "cmnregindexlistmodel.h"

#include "cmnreg.h"
#include "cmnregindexlist.h"
#include "cmnregrecord.h"
#include "cmntext.h"

CCmnRegIndexListModel::CCmnRegIndexListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

// Only an attached model is in a list's m_Models; after ListDestroyed m_List is null, so a list
// that is gone is not touched.
CCmnRegIndexListModel::~CCmnRegIndexListModel()
{
    if (m_List)
        m_List->m_Models.removeOne(this);
}

int CCmnRegIndexListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_List || m_RowsHidden ? 0 : int(m_List->Count());
}

int CCmnRegIndexListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 1;
}

QVariant CCmnRegIndexListModel::data(const QModelIndex &index, int role) const
{
    // rowCount() also covers no list and hidden rows, so m_List is never read when null.
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
        return QVariant();
    // A row shows a line; a damaged file's name of a megabyte would be measured
    // whole each time the row is drawn.
    return CmnShownText(m_List->NameAt(index.row()));
}

Qt::ItemFlags CCmnRegIndexListModel::flags(const QModelIndex &index) const
{
    // The root is no row: views expect no flags on it.
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

void CCmnRegIndexListModel::SetIndexList(CCmnRegIndexList *list)
{
    if (list == m_List)
        return;
    if (m_List) {
        m_List->m_Models.removeOne(this);
        if (!m_List->IsEmpty()) {
            // The rows are still counted when the removal begins, then hidden before it ends, so
            // views see the count drop to zero.
            beginRemoveRows(QModelIndex(), 0, int(m_List->Count()) - 1);
            m_RowsHidden = true;
            endRemoveRows();
        }
    }
    beginResetModel();
    m_List = list;
    m_RowsHidden = true;
    endResetModel();
    if (m_List) {
        m_List->m_Models.append(this);
        if (!m_List->IsEmpty()) {
            // m_RowsHidden is still true here, so the count is zero when the insertion begins and
            // the list's count when it ends.
            beginInsertRows(QModelIndex(), 0, int(m_List->Count()) - 1);
            m_RowsHidden = false;
            endInsertRows();
        }
    }
    // Also covers a new list that is empty or null, where no insertion cleared the flag.
    m_RowsHidden = false;
}

void CCmnRegIndexListModel::ListDestroyed()
{
    beginResetModel();
    m_List = nullptr;
    endResetModel();
}

int CCmnRegIndexListModel::RecordIdAtRow(int row) const
{
    // 0 answers a row that does not exist; RowOfRecord likewise takes ids below 1 as none.
    if (!m_List || row < 0 || row >= m_List->Count())
        return 0;
    return m_List->IdAt(row);
}

int CCmnRegIndexListModel::RowOfRecord(const CCmnReg *reg, int recordId) const
{
    if (!m_List || !reg || recordId < 1)
        return -1;
    const CCmnRegRecord *record = reg->GetRecord(recordId);
    // The list makes the entry, so its keys fold accents as the list's own keys do; -1 when the
    // register has no such record.
    return record ? m_List->FindRow(m_List->MakeEntry(record->GetName(), recordId)) : -1;
}

int CCmnRegIndexListModel::RowForText(const QString &text) const
{
    // An empty text reaches no row.
    return m_List && !text.isEmpty() ? m_List->FindPrefixRow(text) : -1;
}
