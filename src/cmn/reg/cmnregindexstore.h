#pragma once

#include "cmnregindexentry.h"

#include <QString>
#include <QStringView>
#include <QVarLengthArray>

#include <vector>

// The entries of an index list in little memory: each row is the record's id
// and where its keys lie in text buffers that all rows share, instead of three
// texts of its own. A plain name's normalised key takes a byte a unit and its
// name a few bits beside it; accents folded in the key are kept as the few units
// that differ. The buffers are segments, so that stores filled apart (a large
// register's slices, on all cores) join without copying their texts. A removed
// row's texts stay until the dead ones are half of them, when they are written
// afresh in row order, so each removal and insertion costs the same on average.
class CCmnRegIndexStore
{
public:
    qsizetype Count() const { return qsizetype(m_Rows.size()); }
    int Id(qsizetype row) const { return m_Rows[size_t(row)].m_Id; }
    QString Key1(qsizetype row) const;
    // The row's normalised key against the given one, by code units.
    int CompareKey1(qsizetype row, QStringView key1) const;
    QString Key2(qsizetype row) const;
    QString Name(qsizetype row) const;
    CCmnRegIndexEntry Entry(qsizetype row) const;
    // Where the row stands against the entry in index order: < 0, 0 or > 0, as
    // CmnRegIndexEntryLess orders them.
    int Compare(qsizetype row, const CCmnRegIndexEntry &entry) const;
    // The row's normalised and upper-case keys against the given ones, by code units.
    int CompareKeys(qsizetype row, QStringView key1, QStringView key2) const;
    bool Less(qsizetype a, qsizetype b) const;

    void Insert(qsizetype row, const CCmnRegIndexEntry &entry);
    void Remove(qsizetype row);
    void Append(const CCmnRegIndexEntry &entry);
    // Appends the other store's row, its texts copied as they lie.
    void AppendRowOf(const CCmnRegIndexStore &other, qsizetype row);
    // Appends every row of the other store, taking over its texts where it can
    // (so that joining the stores of a register's slices copies no text); the
    // other store is emptied.
    void AppendAll(CCmnRegIndexStore &&other);
    void Reserve(qsizetype rows);
    // Takes the other store's rows into room of their exact size, and empties
    // the other store but keeps its room, for the next rows it is filled with:
    // a thread that fills slice after slice of a register then leaves no room
    // behind that it outgrew.
    void TakeFitted(CCmnRegIndexStore &other);
    qsizetype TextUnits() const;
    void Clear();

    // The rows in index order (see CmnRegIndexOrder).
    std::vector<quint32> Order() const;
    // Row i becomes the one that stood at from[i]; `from` is used up.
    void Permute(std::vector<quint32> &from);

private:
    // A row: the record's id and where its block of texts starts: the segment in
    // the top bits, then the start in steps of kBlockUnits units.
    struct TRow
    {
        quint32 m_Block;
        qint32 m_Id;
    };
    // A block's parts: the normalised key (its units, or one byte a unit where
    // they all fit, the common case); the upper-case key (the normalised
    // one, the normalised one with a few units replaced, or units of its own);
    // and the name (the upper-case key, that key with a mask of the letters in
    // lower case, or units of its own).
    struct TBlock
    {
        const char16_t *m_Key1;
        quint32 m_Size1;
        quint32 m_Key2Code; // 0 the normalised key, 1 replaced units, 2 its own units
        const char16_t *m_Key2; // the replacements (count, then place and unit) or the units
        quint32 m_Size2;
        quint32 m_NameCode; // 0 the upper-case key, 1 a case mask, 2 its own units
        const char16_t *m_Name; // the mask or the units
        quint32 m_NameSize;
        const char16_t *m_End;
    };
    using TScratch = QVarLengthArray<char16_t, 64>;
    static constexpr quint32 kBlockUnits = 4;
    static constexpr quint32 kSegmentShift = 24;
    static constexpr quint32 kMaxSegments = 256;

    const char16_t *BlockStart(quint32 block) const
    {
        return m_Segments[block >> kSegmentShift].data() + size_t(block & ((1u << kSegmentShift) - 1)) * kBlockUnits;
    }
    // The parts of a row's block, a normalised key kept in bytes made in
    // `key1` (without one, only the block's extent is right).
    TBlock Block(qsizetype row, TScratch &key1) const { return BlockAt(m_Rows[size_t(row)].m_Block, &key1); }
    TBlock BlockAt(quint32 block, TScratch *key1) const;
    static QStringView Key2Of(const TBlock &block, TScratch &scratch);
    static QStringView NameOf(const TBlock &block, TScratch &key2Scratch, TScratch &scratch);
    std::vector<char16_t> &SegmentForAppend();
    quint32 AppendTexts(const CCmnRegIndexEntry &entry);
    quint32 AppendUnits(const char16_t *units, size_t count);
    quint32 BlockUnits(quint32 block) const;
    void CompactIfWasteful();

    std::vector<TRow> m_Rows;
    std::vector<std::vector<char16_t>> m_Segments;
    size_t m_DeadUnits = 0;
};
