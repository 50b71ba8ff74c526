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

    // Inline, as an export asks them of every cell.
    qsizetype Size() const { return m_Block ? qsizetype(m_Block->m_Size) : 0; }
    bool IsEmpty() const { return Size() == 0; }
    int FieldIdAt(qsizetype i) const
    {
        Q_ASSERT(i >= 0 && i < Size());
        return Slots()[i].m_FieldId;
    }
    int KindAt(qsizetype i) const
    {
        Q_ASSERT(i >= 0 && i < Size());
        const CSlot &slot = Slots()[i];
        return slot.m_Form == kBoxedForm ? slot.m_Boxed->m_Kind : int(slot.m_Kind);
    }
    QVariant ValueAt(qsizetype i) const;
    // The same, but a text comes as a view of the stored characters, its count
    // left alone: for asking memory early, where counting would wait for the
    // memory. Valid while the values are neither changed nor destroyed. Set in
    // place where the variant already holds a value of that type, as AssignTo.
    void PeekInto(qsizetype i, QVariant &target) const;
    // Sets the variant to ValueAt(i), in place where it already holds a value of
    // that type: an export does so for every cell, row after row.
    void AssignTo(qsizetype i, QVariant &target) const;
    // Where the value is a text of characters, sets the text to it (sharing its
    // data, as ValueAt's does) and gives true; false, the text unchanged, for
    // any other. Without a variant: a cell writer asks this of every text cell.
    bool TextAt(qsizetype i, QString &target) const;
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

private:
    // A value's slot: its field, its kind, how it holds the value, and the value
    // or what it points at (a text's shared data, a boxed variant).
    struct CSlot
    {
        qint32 m_FieldId;
        quint8 m_Kind;
        quint8 m_Form;
        quint16 m_TextSize;
        union {
            quint64 m_Bits;
            QArrayData *m_Text;
            CCmnRegFieldValue *m_Boxed;
        };
    };
    // The block's head; the slots follow it.
    struct CBlock
    {
        quint32 m_Size;
        quint32 m_Capacity;
    };
    static constexpr quint8 kBoxedForm = 10;

    static CBlock *Allocate(qsizetype capacity);
    // Fills the slot with the value in a form of its own; false, with the slot
    // undefined, for a value only a box keeps.
    static bool StoreInline(CSlot &slot, int fieldId, int kind, int typeId, quint64 bits, const QString &text);
    static void Store(CSlot &slot, int fieldId, int kind, const QVariant &value);
    static void Release(CSlot &slot);
    static void CopySlot(CSlot &to, const CSlot &from);
    CSlot *Slots() const { return m_Block ? reinterpret_cast<CSlot *>(m_Block + 1) : nullptr; }

    CBlock *m_Block = nullptr;
};
