#pragma once

#include "cmnregindexentry.h"
#include "cmnregindexstore.h"

#include <QList>
#include <QVector>

#include <vector>

class CCmnRegIndexListModel;

// A register's records sorted by name, kept in step with record changes by the
// register, and shown by any number of list models, which it tells of every
// change row by row. Its keys fold accents or not as its register says; searches
// use the same choice, so a list is never searched another way than it was filled.
//
// A list may be a part of another list, its whole: a list of some of the
// records the whole lists too (the males of all animals). A part keeps the
// rows of its records in the whole instead of copies of their entries, which a
// large register would otherwise hold twice. The register files a record in a
// whole before its parts; a removal from a whole takes the record out of its
// parts as well.
class CCmnRegIndexList
{
public:
    CCmnRegIndexList() = default;
    // A part of `whole` (none for null), which must outlive it, must not itself
    // be a part, and must list every record of the register.
    explicit CCmnRegIndexList(CCmnRegIndexList *whole);
    // Detaches its models, which then show nothing.
    ~CCmnRegIndexList();
    CCmnRegIndexList(const CCmnRegIndexList &) = delete;
    CCmnRegIndexList &operator=(const CCmnRegIndexList &) = delete;

    // In a part, the entry must be in the whole already.
    void InsertSorted(const CCmnRegIndexEntry &entry);
    // Removes the entry with the same keys and id; nothing when there is none.
    void Remove(const CCmnRegIndexEntry &entry);
    // A whole's parts are emptied with it.
    void Clear();
    // Empties the list (its models reset once) for entries appended and then put
    // in index order. Room is made for `expected` rows, so that a large register
    // is not copied again and again while it is appended. A
    // whole is rebuilt together with its parts, which take their rows after it
    // has its entries.
    void BeginRebuild(bool foldAccents, qsizetype expected = 0);
    void Append(const CCmnRegIndexEntry &entry) { m_Store.Append(entry); }
    // During a rebuild: appends a row of another store, its texts copied as they lie.
    void AppendRowOf(const CCmnRegIndexStore &store, qsizetype row) { m_Store.AppendRowOf(store, row); }
    // During a rebuild: puts the entries appended so far in index order, entry i
    // becoming the one appended at from[i] (`from` is used up).
    void PutInOrder(std::vector<quint32> &from);
    // During a rebuild: takes entries already in index order as the whole list.
    void TakeStore(CCmnRegIndexStore &&store) { m_Store = std::move(store); }
    // During a part's rebuild: the next of its records, by its row in the whole
    // (ascending).
    void AppendRow(quint32 wholeRow) { m_Rows.push_back(wholeRow); }
    void EndRebuild();

    qsizetype Count() const { return m_Whole ? qsizetype(m_Rows.size()) : m_Store.Count(); }
    bool IsEmpty() const { return Count() == 0; }
    // The entry made afresh from the list's compact store; IdAt and NameAt give
    // its parts without making the keys.
    CCmnRegIndexEntry At(qsizetype row) const { return Store().Entry(StoreRow(row)); }
    int IdAt(qsizetype row) const { return Store().Id(StoreRow(row)); }
    QString NameAt(qsizetype row) const { return Store().Name(StoreRow(row)); }
    // Null for a list that is no part.
    const CCmnRegIndexList *Whole() const { return m_Whole; }

    int FindRow(const CCmnRegIndexEntry &entry) const;
    // The row a typed text reaches: the first entry at or after the text's
    // letter-case-free keys, when its keys begin with the text's; -1 otherwise.
    int FindPrefixRow(const QString &text) const;
    // Ids of the entries whose normalised key equals the name's, in index order.
    QVector<int> FindByName(const QString &name) const;

    CCmnRegIndexEntry MakeEntry(const QString &name, int id) const;

private:
    friend class CCmnRegIndexListModel;
    // The first row for which `before(store, storeRow)` is false, where it holds
    // for a leading run of rows.
    template <typename TBefore>
    int FirstRowNotBefore(TBefore before) const;
    const CCmnRegIndexStore &Store() const { return m_Whole ? m_Whole->m_Store : m_Store; }
    qsizetype StoreRow(qsizetype row) const { return m_Whole ? qsizetype(m_Rows[size_t(row)]) : row; }
    int LowerBound(const CCmnRegIndexEntry &entry) const;
    // A part's row of a row of its whole, or where it would go.
    int PartRowOf(quint32 wholeRow) const;
    void InsertRow(int row, const CCmnRegIndexEntry *entry, quint32 wholeRow);
    void RemoveRow(int row);
    // Keeps the parts' rows in the whole in step with a row inserted or removed there.
    void ShiftPartRows(quint32 from, int by);

    CCmnRegIndexStore m_Store;
    CCmnRegIndexList *m_Whole = nullptr;
    std::vector<quint32> m_Rows;
    QList<CCmnRegIndexList *> m_Parts;
    QList<CCmnRegIndexListModel *> m_Models;
    bool m_FoldAccents = true;
};

QVector<int> CmnRegIndexListFindByName(const CCmnRegIndexList &list, const QString &name);
