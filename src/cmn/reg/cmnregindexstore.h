#pragma once

#include "cmnregindexentry.h"

#include <QString>
#include <QStringView>

#include <vector>

// The entries of an index list in little memory: each row is the record's id
// and where its keys lie in one text buffer that all rows share, instead of
// three texts of its own. A plain name's keys take its units once, its letter
// case a few bits beside them. A removed row's texts stay in the buffer until the
// dead ones are half of it, when the buffer is written afresh in row order, so
// each removal and insertion costs the same on average.
class CCmnRegIndexStore
{
public:
    qsizetype Count() const { return qsizetype(m_Rows.size()); }
    int Id(qsizetype row) const { return m_Rows[size_t(row)].m_Id; }
    QStringView Key1(qsizetype row) const;
    QStringView Key2(qsizetype row) const;
    QString Name(qsizetype row) const;
    CCmnRegIndexEntry Entry(qsizetype row) const;
    // Where the row stands against the entry in index order: < 0, 0 or > 0, as
    // CmnRegIndexEntryLess orders them.
    int Compare(qsizetype row, const CCmnRegIndexEntry &entry) const;
    bool Less(qsizetype a, qsizetype b) const;

    void Insert(qsizetype row, const CCmnRegIndexEntry &entry);
    void Remove(qsizetype row);
    void Append(const CCmnRegIndexEntry &entry);
    // Appends the other store's row, its texts copied as they lie.
    void AppendRowOf(const CCmnRegIndexStore &other, qsizetype row);
    // Appends every row of the other store, which is emptied.
    void AppendAll(CCmnRegIndexStore &&other);
    void Reserve(qsizetype rows, qsizetype textUnits);
    qsizetype TextUnits() const { return qsizetype(m_Texts.size()); }
    void Clear();

    // The rows in index order (see CmnRegIndexOrder).
    std::vector<quint32> Order() const;
    // Row i becomes the one that stood at from[i]; `from` is used up.
    void Permute(std::vector<quint32> &from);

private:
    // A row: the record's id and its block of texts, in steps of kBlockUnits
    // units, so that 32 bits reach further than any buffer this machine holds.
    struct TRow
    {
        quint32 m_Block;
        qint32 m_Id;
    };
    // A block's parts: the normalised key, the upper-case key, and the name
    // (either its units, or the upper-case key's with a mask of its lower-case
    // letters, or none when it is the upper-case key itself).
    struct TBlock
    {
        const char16_t *m_Key1;
        quint32 m_Size1;
        const char16_t *m_Key2;
        quint32 m_Size2;
        quint32 m_NameCode; // 0 the upper-case key, 1 a case mask, 2 its own units
        const char16_t *m_Name; // the mask or the units
        quint32 m_NameSize;     // units of the name (for a mask, the key's)
        quint32 m_End;          // the block's end, as an offset in the buffer
    };
    static constexpr quint32 kBlockUnits = 4;

    TBlock Block(qsizetype row) const { return BlockAt(m_Rows[size_t(row)].m_Block); }
    TBlock BlockAt(quint32 block) const;
    static QString NameOf(const TBlock &block);
    quint32 AppendTexts(const CCmnRegIndexEntry &entry);
    quint32 AppendUnits(const char16_t *units, size_t count);
    void PadToBlock();
    void CompactIfWasteful();

    std::vector<TRow> m_Rows;
    std::vector<char16_t> m_Texts;
    size_t m_DeadUnits = 0;
};
