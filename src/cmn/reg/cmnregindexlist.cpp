/*
 * Keeps an index list in order and tells its attached models about each change. A list without a
 * whole owns a store of entries in index order. A part holds ascending row numbers of its whole
 * list and reaches entries through that list. Inserting or removing a row in the whole shifts
 * every part's numbers past that row, and removing an entry from the whole first drops it from
 * each part that shows it. A rebuild runs BeginRebuild, then the filling and ordering, then
 * EndRebuild, which resets the models.
 */
#include "cmnregindexlist.h"

#include "cmnregindexlistmodel.h"

#include <algorithm>

CCmnRegIndexList::CCmnRegIndexList(CCmnRegIndexList *whole)
    : m_Whole(whole)
{
    if (m_Whole) {
        // Parts nest one level only: a part's whole must itself be a whole.
        Q_ASSERT(!m_Whole->m_Whole);
        m_Whole->m_Parts.append(this);
    }
}

CCmnRegIndexList::~CCmnRegIndexList()
{
    // A part left behind shows nothing rather than rows of a list that is gone.
    for (CCmnRegIndexList *part : std::as_const(m_Parts)) {
        part->Clear();
        part->m_Whole = nullptr;
    }
    if (m_Whole)
        m_Whole->m_Parts.removeOne(this);
    // The loop runs over a copy, so it is not disturbed if ListDestroyed changes m_Models.
    const QList<CCmnRegIndexListModel *> models = m_Models;
    for (CCmnRegIndexListModel *model : models)
        model->ListDestroyed();
}

template <typename TBefore>
int CCmnRegIndexList::FirstRowNotBefore(TBefore before) const
{
    const CCmnRegIndexStore &store = Store();
    qsizetype first = 0;
    qsizetype count = Count();
    // This is a halving search like std::lower_bound, so before must hold for a leading run of
    // rows only. Example: with 5 rows and before true for rows 0 to 2, it tests rows 2, 4 and 3
    // and returns 3.
    while (count > 0) {
        const qsizetype half = count / 2;
        if (before(store, StoreRow(first + half))) {
            first += half + 1;
            count -= half + 1;
        } else {
            count = half;
        }
    }
    return int(first);
}

int CCmnRegIndexList::LowerBound(const CCmnRegIndexEntry &entry) const
{
    return FirstRowNotBefore(
        [&entry](const CCmnRegIndexStore &store, qsizetype row) { return store.Compare(row, entry) < 0; });
}

int CCmnRegIndexList::PartRowOf(quint32 wholeRow) const
{
    // The numbers are ascending, so this gives the part row holding wholeRow, or where it would
    // go.
    return int(std::lower_bound(m_Rows.cbegin(), m_Rows.cend(), wholeRow) - m_Rows.cbegin());
}

void CCmnRegIndexList::InsertSorted(const CCmnRegIndexEntry &entry)
{
    if (!m_Whole) {
        InsertRow(LowerBound(entry), &entry, 0);
        return;
    }
    // A part takes its order from the whole, so the entry must already be in the whole list.
    const int wholeRow = m_Whole->FindRow(entry);
    Q_ASSERT(wholeRow >= 0);
    if (wholeRow >= 0)
        InsertRow(PartRowOf(quint32(wholeRow)), nullptr, quint32(wholeRow));
}

void CCmnRegIndexList::InsertRow(int row, const CCmnRegIndexEntry *entry, quint32 wholeRow)
{
    // Models hear of the row before and after the change, so they never see it half made.
    for (CCmnRegIndexListModel *model : std::as_const(m_Models))
        model->BeginInsert(row, row);
    if (m_Whole) {
        m_Rows.insert(m_Rows.begin() + row, wholeRow);
    } else {
        m_Store.Insert(row, *entry);
        // Whole rows from row onwards move down one. Example: a part holding 2,5 holds 2,6 after
        // an insert at 3.
        ShiftPartRows(quint32(row), 1);
    }
    for (CCmnRegIndexListModel *model : std::as_const(m_Models))
        model->EndInsert();
}

void CCmnRegIndexList::Remove(const CCmnRegIndexEntry &entry)
{
    if (!m_Whole) {
        const int row = FindRow(entry);
        if (row < 0)
            return;
        // Parts drop the row while their numbers still match the whole's rows; the shift in
        // RemoveRow then closes the gap.
        for (CCmnRegIndexList *part : std::as_const(m_Parts)) {
            const int partRow = part->PartRowOf(quint32(row));
            // A part may not show this row, and PartRowOf then gives a neighbour or the end, so
            // the number is checked.
            if (partRow < part->Count() && part->m_Rows[size_t(partRow)] == quint32(row))
                part->RemoveRow(partRow);
        }
        RemoveRow(row);
        return;
    }
    const int row = FindRow(entry);
    if (row >= 0)
        RemoveRow(row);
}

void CCmnRegIndexList::RemoveRow(int row)
{
    for (CCmnRegIndexListModel *model : std::as_const(m_Models))
        model->BeginRemove(row, row);
    if (m_Whole) {
        m_Rows.erase(m_Rows.begin() + row);
    } else {
        m_Store.Remove(row);
        // Example: removing whole row 3 turns part rows 2,5 into 2,4.
        ShiftPartRows(quint32(row) + 1, -1);
    }
    for (CCmnRegIndexListModel *model : std::as_const(m_Models))
        model->EndRemove();
}

void CCmnRegIndexList::ShiftPartRows(quint32 from, int by)
{
    for (CCmnRegIndexList *part : std::as_const(m_Parts)) {
        for (auto at = part->m_Rows.begin() + part->PartRowOf(from); at != part->m_Rows.end(); ++at)
            *at = quint32(qint64(*at) + by);
    }
}

void CCmnRegIndexList::Clear()
{
    // Parts clear first, since their numbers point into rows that are about to go.
    for (CCmnRegIndexList *part : std::as_const(m_Parts))
        part->Clear();
    BeginRebuild(m_FoldAccents);
    EndRebuild();
}

void CCmnRegIndexList::BeginRebuild(bool foldAccents, qsizetype expected)
{
    for (CCmnRegIndexListModel *model : std::as_const(m_Models))
        model->BeginReset();
    if (m_Whole) {
        // Assigning a fresh vector, unlike clear, also releases the old capacity.
        m_Rows = std::vector<quint32>();
        m_Rows.reserve(size_t(expected));
    } else {
        m_Store.Clear();
        m_Store.Reserve(expected);
    }
    m_FoldAccents = foldAccents;
}

void CCmnRegIndexList::PutInOrder(std::vector<quint32> &from)
{
    m_Store.Permute(from);
}

void CCmnRegIndexList::EndRebuild()
{
#ifdef QT_DEBUG
    // Each row must sort strictly after the one before, so no two entries are equal.
    for (qsizetype row = 1; row < m_Store.Count(); ++row)
        Q_ASSERT(m_Store.Less(row - 1, row));
#endif
    Q_ASSERT(std::adjacent_find(m_Rows.cbegin(), m_Rows.cend(), std::greater_equal<quint32>()) == m_Rows.cend());
    Q_ASSERT(m_Rows.empty() || (m_Whole && m_Rows.back() < quint32(m_Whole->Count())));
    for (CCmnRegIndexListModel *model : std::as_const(m_Models))
        model->EndReset();
}

int CCmnRegIndexList::FindRow(const CCmnRegIndexEntry &entry) const
{
    if (m_Whole) {
        // A part finds the entry in the whole, then checks that it holds that row.
        const int wholeRow = m_Whole->FindRow(entry);
        if (wholeRow < 0)
            return -1;
        const int row = PartRowOf(quint32(wholeRow));
        return row < Count() && m_Rows[size_t(row)] == quint32(wholeRow) ? row : -1;
    }
    const int row = LowerBound(entry);
    // Only an equal compare at the lower bound means the entry is present.
    return row < m_Store.Count() && m_Store.Compare(row, entry) == 0 ? row : -1;
}

int CCmnRegIndexList::FindPrefixRow(const QString &text) const
{
    const CCmnRegIndexEntry typed = MakeEntry(text, -1);
    // Text that normalises to nothing matches no name.
    if (typed.m_Key1.isEmpty())
        return -1;
    // The search ignores the exact name, so that a typed text reaches a name that
    // differs from it only in letter case even when that name sorts before it.
    const int row = FirstRowNotBefore([&typed](const CCmnRegIndexStore &store, qsizetype at) {
        return store.CompareKeys(at, typed.m_Key1, typed.m_Key2) < 0;
    });
    if (row == Count())
        return -1;
    const qsizetype reached = StoreRow(row);
    // The first row at or after the typed keys matches only if its keys start with them; an empty
    // upper-case key skips the second test.
    if (!Store().Key1(reached).startsWith(typed.m_Key1)
        || !(typed.m_Key2.isEmpty() || Store().Key2(reached).startsWith(typed.m_Key2)))
        return -1;
    return row;
}

QVector<int> CCmnRegIndexList::FindByName(const QString &name) const
{
    const QString key1 = MakeEntry(name, 0).m_Key1;
    // Rows with equal normalised keys are adjacent, from the first not below key1 to the first
    // above it. Example: matches at rows 4 to 6 return their three ids in index order.
    const int first = FirstRowNotBefore(
        [&key1](const CCmnRegIndexStore &store, qsizetype at) { return store.CompareKey1(at, key1) < 0; });
    const int end = FirstRowNotBefore(
        [&key1](const CCmnRegIndexStore &store, qsizetype at) { return store.CompareKey1(at, key1) <= 0; });
    QVector<int> ids;
    for (int row = first; row < end; ++row)
        ids.append(IdAt(row));
    return ids;
}

CCmnRegIndexEntry CCmnRegIndexList::MakeEntry(const QString &name, int id) const
{
    CCmnRegIndexEntry entry = CmnRegMakeIndexKeys(name, m_FoldAccents);
    entry.m_Id = id;
    return entry;
}

QVector<int> CmnRegIndexListFindByName(const CCmnRegIndexList &list, const QString &name)
{
    return list.FindByName(name);
}
