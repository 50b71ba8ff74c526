#pragma once

#include "cmnregfieldvalue.h"

#include <QList>
#include <QVariant>

// One stored value of a record: the field it belongs to and the value.
struct CCmnRegStoredValue
{
    // Overlapping: the field id lies in the value's padding, 40 bytes instead of 48.
    [[no_unique_address]] CCmnRegFieldValue m_Value;
    int m_FieldId = 0;
};

// The values one record stores, in one heap block: a register holds millions of
// them, and a variant each (40 bytes with its field id) was the largest part of
// an open register. Each value takes a 16-byte slot: its field id, its kind, and
// the value itself (a number, a flag or a date) or a text's shared data, counted
// as a QString counts it, so equal texts still share one copy. Anything else (a
// long text, a highlight, a value read with its null flag set) keeps its variant
// in a box of its own: ValueAt gives back exactly the variant that was stored.
class CCmnRegRecordValues
{
public:
    CCmnRegRecordValues() = default;
    CCmnRegRecordValues(const CCmnRegRecordValues &other);
    CCmnRegRecordValues(CCmnRegRecordValues &&other) noexcept : m_Block(std::exchange(other.m_Block, nullptr)) {}
    CCmnRegRecordValues &operator=(const CCmnRegRecordValues &other);
    CCmnRegRecordValues &operator=(CCmnRegRecordValues &&other) noexcept;
    ~CCmnRegRecordValues();

    qsizetype Size() const;
    bool IsEmpty() const { return Size() == 0; }
    int FieldIdAt(qsizetype i) const;
    int KindAt(qsizetype i) const;
    QVariant ValueAt(qsizetype i) const;
    CCmnRegStoredValue At(qsizetype i) const;

    // The first value of the field stored under a kind that answers the one
    // asked (only a 64-bit integer answers for an integer besides the kind
    // itself), -1 for none.
    qsizetype Find(int fieldId, int kind) const;
    // The first value of the field whatever its kind, -1 for none.
    qsizetype IndexOfField(int fieldId) const;

    void Append(int fieldId, int kind, const QVariant &value);
    // The same for a value as the register's reader decodes it, without a
    // variant made and thrown away for each.
    void AppendDecoded(int fieldId, const CCmnRegDecodedValue &value);
    void Replace(qsizetype i, int kind, const QVariant &value);
    void RemoveAt(qsizetype i);
    // Room for that many values in all.
    void Reserve(qsizetype count);
    void Clear();

    QList<CCmnRegStoredValue> ToList() const;
    static CCmnRegRecordValues FromList(const QList<CCmnRegStoredValue> &values);

    // The block's bytes, for asking memory early; null when there are no values.
    const void *Data() const { return m_Block; }
    qsizetype DataBytes() const;

private:
    struct CSlot;
    struct CBlock;

    static CBlock *Allocate(qsizetype capacity);
    // Fills the slot with the value in a form of its own; false, with the slot
    // undefined, for a value only a box keeps.
    static bool StoreInline(CSlot &slot, int fieldId, int kind, int typeId, quint64 bits, const QString &text);
    static void Store(CSlot &slot, int fieldId, int kind, const QVariant &value);
    static void Release(CSlot &slot);
    static void CopySlot(CSlot &to, const CSlot &from);
    CSlot *Slots() const;

    CBlock *m_Block = nullptr;
};
