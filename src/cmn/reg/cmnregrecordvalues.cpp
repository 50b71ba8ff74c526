#include "cmnregrecordvalues.h"

#include "cmndate.h"
#include "cmnregvaluekind.h"

#include <bit>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>

namespace {

// How a slot holds its value.
enum ERecordValueForm : quint8 {
    RecordValueBool,
    RecordValueInt,
    RecordValueUInt,
    RecordValueLongLong,
    RecordValueULongLong,
    RecordValueDouble,
    RecordValueDate,
    RecordValueNullText,
    RecordValueEmptyText,
    RecordValueText,   // a text's shared data, starting at its block's first character
    RecordValueBoxed,  // any other variant, in a box of its own
};

using CRecordValueTextData = QTypedArrayData<char16_t>;

constexpr qsizetype kRecordValueMaxInlineText = 0xFFFF;

static_assert(std::is_trivially_copyable_v<CCmnDate> && sizeof(CCmnDate) <= sizeof(quint64));

bool RecordValueKindAnswers(int storedKind, int askedKind)
{
    return storedKind == askedKind
           || (askedKind == CmnRegValueInteger && storedKind == CmnRegValueInteger64);
}

char16_t *RecordValueTextStart(QArrayData *data)
{
    return CRecordValueTextData::dataStart(data, alignof(CRecordValueTextData::AlignmentDummy));
}

// The text's shared data when the slot can name the text by it alone: data that
// is counted (not a literal's), whose characters start the block, of a size the
// slot can hold. Null otherwise.
QArrayData *RecordValueSharedText(const QString &text)
{
    const QString::DataPointer &data = text.data_ptr();
    QArrayData *shared = const_cast<QString::DataPointer &>(data).d_ptr();
    if (!shared || text.size() > kRecordValueMaxInlineText || RecordValueTextStart(shared) != data.data())
        return nullptr;
    return shared;
}

} // namespace

struct CCmnRegRecordValues::CSlot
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

struct CCmnRegRecordValues::CBlock
{
    quint32 m_Size;
    quint32 m_Capacity;
};

CCmnRegRecordValues::CBlock *CCmnRegRecordValues::Allocate(qsizetype capacity)
{
    static_assert(sizeof(CSlot) == 16 && sizeof(CBlock) == 8);
    void *memory = std::malloc(sizeof(CBlock) + size_t(capacity) * sizeof(CSlot));
    if (!memory)
        qBadAlloc();
    CBlock *block = static_cast<CBlock *>(memory);
    block->m_Size = 0;
    block->m_Capacity = quint32(capacity);
    return block;
}

CCmnRegRecordValues::CSlot *CCmnRegRecordValues::Slots() const
{
    return m_Block ? reinterpret_cast<CSlot *>(m_Block + 1) : nullptr;
}

void CCmnRegRecordValues::Store(CSlot &slot, int fieldId, int kind, const QVariant &value)
{
    slot.m_FieldId = fieldId;
    slot.m_Kind = quint8(kind);
    slot.m_TextSize = 0;
    slot.m_Bits = 0;
    const auto box = [&] {
        slot.m_Form = RecordValueBoxed;
        slot.m_Boxed = new CCmnRegFieldValue{value, kind};
    };
    // A kind beyond a byte, or a variant whose null flag is set, only a box keeps.
    if (kind < 0 || kind > 0xFF || value.isNull()) {
        box();
        return;
    }
    switch (value.metaType().id()) {
    case QMetaType::Bool:
        slot.m_Form = RecordValueBool;
        slot.m_Bits = value.toBool() ? 1 : 0;
        return;
    case QMetaType::Int:
        slot.m_Form = RecordValueInt;
        slot.m_Bits = quint32(*static_cast<const int *>(value.constData()));
        return;
    case QMetaType::UInt:
        slot.m_Form = RecordValueUInt;
        slot.m_Bits = *static_cast<const uint *>(value.constData());
        return;
    case QMetaType::LongLong:
        slot.m_Form = RecordValueLongLong;
        slot.m_Bits = quint64(*static_cast<const qlonglong *>(value.constData()));
        return;
    case QMetaType::ULongLong:
        slot.m_Form = RecordValueULongLong;
        slot.m_Bits = *static_cast<const qulonglong *>(value.constData());
        return;
    case QMetaType::Double:
        slot.m_Form = RecordValueDouble;
        slot.m_Bits = std::bit_cast<quint64>(*static_cast<const double *>(value.constData()));
        return;
    case QMetaType::QString: {
        const QString &text = *static_cast<const QString *>(value.constData());
        if (text.isNull()) {
            slot.m_Form = RecordValueNullText;
            return;
        }
        if (text.isEmpty()) {
            slot.m_Form = RecordValueEmptyText;
            return;
        }
        QArrayData *shared = RecordValueSharedText(text);
        QString copy;
        if (!shared && text.size() <= kRecordValueMaxInlineText) {
            // A literal's or a slice's text: a copy of its own starts its block.
            copy = QString(text.constData(), text.size());
            shared = RecordValueSharedText(copy);
        }
        if (!shared) {
            box();
            return;
        }
        shared->ref();
        slot.m_Form = RecordValueText;
        slot.m_TextSize = quint16(text.size());
        slot.m_Text = shared;
        return;
    }
    default:
        if (value.metaType() == QMetaType::fromType<CCmnDate>()) {
            slot.m_Form = RecordValueDate;
            std::memcpy(&slot.m_Bits, value.constData(), sizeof(CCmnDate));
            return;
        }
        box();
        return;
    }
}

void CCmnRegRecordValues::Release(CSlot &slot)
{
    if (slot.m_Form == RecordValueText) {
        if (!slot.m_Text->deref())
            CRecordValueTextData::deallocate(slot.m_Text);
    } else if (slot.m_Form == RecordValueBoxed) {
        delete slot.m_Boxed;
    }
}

void CCmnRegRecordValues::CopySlot(CSlot &to, const CSlot &from)
{
    to = from;
    if (from.m_Form == RecordValueText)
        from.m_Text->ref();
    else if (from.m_Form == RecordValueBoxed)
        to.m_Boxed = new CCmnRegFieldValue(*from.m_Boxed);
}

CCmnRegRecordValues::CCmnRegRecordValues(const CCmnRegRecordValues &other)
{
    const qsizetype size = other.Size();
    if (size == 0)
        return;
    m_Block = Allocate(size);
    const CSlot *from = other.Slots();
    CSlot *to = Slots();
    for (qsizetype i = 0; i < size; ++i)
        CopySlot(to[i], from[i]);
    m_Block->m_Size = quint32(size);
}

CCmnRegRecordValues &CCmnRegRecordValues::operator=(const CCmnRegRecordValues &other)
{
    if (this != &other)
        *this = CCmnRegRecordValues(other);
    return *this;
}

CCmnRegRecordValues &CCmnRegRecordValues::operator=(CCmnRegRecordValues &&other) noexcept
{
    if (this != &other) {
        Clear();
        std::free(m_Block);
        m_Block = std::exchange(other.m_Block, nullptr);
    }
    return *this;
}

CCmnRegRecordValues::~CCmnRegRecordValues()
{
    Clear();
    std::free(m_Block);
}

qsizetype CCmnRegRecordValues::Size() const
{
    return m_Block ? qsizetype(m_Block->m_Size) : 0;
}

qsizetype CCmnRegRecordValues::DataBytes() const
{
    return m_Block ? qsizetype(sizeof(CBlock) + m_Block->m_Size * sizeof(CSlot)) : 0;
}

int CCmnRegRecordValues::FieldIdAt(qsizetype i) const
{
    Q_ASSERT(i >= 0 && i < Size());
    return Slots()[i].m_FieldId;
}

int CCmnRegRecordValues::KindAt(qsizetype i) const
{
    Q_ASSERT(i >= 0 && i < Size());
    const CSlot &slot = Slots()[i];
    return slot.m_Form == RecordValueBoxed ? slot.m_Boxed->m_Kind : int(slot.m_Kind);
}

QVariant CCmnRegRecordValues::ValueAt(qsizetype i) const
{
    Q_ASSERT(i >= 0 && i < Size());
    const CSlot &slot = Slots()[i];
    switch (slot.m_Form) {
    case RecordValueBool:
        return QVariant(slot.m_Bits != 0);
    case RecordValueInt:
        return QVariant(int(quint32(slot.m_Bits)));
    case RecordValueUInt:
        return QVariant(uint(slot.m_Bits));
    case RecordValueLongLong:
        return QVariant(qlonglong(slot.m_Bits));
    case RecordValueULongLong:
        return QVariant(qulonglong(slot.m_Bits));
    case RecordValueDouble:
        return QVariant(std::bit_cast<double>(slot.m_Bits));
    case RecordValueDate: {
        CCmnDate date;
        std::memcpy(static_cast<void *>(&date), &slot.m_Bits, sizeof(CCmnDate));
        return QVariant::fromValue(date);
    }
    case RecordValueNullText:
        return QVariant(QString());
    case RecordValueEmptyText:
        return QVariant(QStringLiteral(""));
    case RecordValueText: {
        slot.m_Text->ref();
        auto *data = static_cast<CRecordValueTextData *>(slot.m_Text);
        return QVariant(QString(QString::DataPointer(data, RecordValueTextStart(data), slot.m_TextSize)));
    }
    default:
        return slot.m_Boxed->m_Value;
    }
}

CCmnRegStoredValue CCmnRegRecordValues::At(qsizetype i) const
{
    return CCmnRegStoredValue{CCmnRegFieldValue{ValueAt(i), KindAt(i)}, FieldIdAt(i)};
}

qsizetype CCmnRegRecordValues::Find(int fieldId, int kind) const
{
    const CSlot *held = Slots();
    for (qsizetype i = 0, size = Size(); i < size; ++i) {
        if (held[i].m_FieldId == fieldId && RecordValueKindAnswers(KindAt(i), kind))
            return i;
    }
    return -1;
}

qsizetype CCmnRegRecordValues::IndexOfField(int fieldId) const
{
    const CSlot *held = Slots();
    for (qsizetype i = 0, size = Size(); i < size; ++i) {
        if (held[i].m_FieldId == fieldId)
            return i;
    }
    return -1;
}

void CCmnRegRecordValues::Reserve(qsizetype count)
{
    const qsizetype size = Size();
    if (count <= (m_Block ? qsizetype(m_Block->m_Capacity) : 0))
        return;
    CBlock *grown = Allocate(count);
    // Slots own what they point at, so moving them is a copy of their bytes.
    if (size > 0)
        std::memcpy(static_cast<void *>(grown + 1), Slots(), size_t(size) * sizeof(CSlot));
    grown->m_Size = quint32(size);
    std::free(m_Block);
    m_Block = grown;
}

void CCmnRegRecordValues::Append(int fieldId, int kind, const QVariant &value)
{
    const qsizetype size = Size();
    if (!m_Block || m_Block->m_Size == m_Block->m_Capacity)
        Reserve(size < 2 ? size + 1 : size + size / 2);
    Store(Slots()[size], fieldId, kind, value);
    m_Block->m_Size = quint32(size + 1);
}

void CCmnRegRecordValues::Replace(qsizetype i, int kind, const QVariant &value)
{
    Q_ASSERT(i >= 0 && i < Size());
    CSlot &slot = Slots()[i];
    CSlot replaced;
    Store(replaced, slot.m_FieldId, kind, value);
    Release(slot);
    slot = replaced;
}

void CCmnRegRecordValues::RemoveAt(qsizetype i)
{
    Q_ASSERT(i >= 0 && i < Size());
    CSlot *held = Slots();
    Release(held[i]);
    const qsizetype after = Size() - i - 1;
    if (after > 0)
        std::memmove(static_cast<void *>(held + i), held + i + 1, size_t(after) * sizeof(CSlot));
    --m_Block->m_Size;
}

void CCmnRegRecordValues::Clear()
{
    CSlot *held = Slots();
    for (qsizetype i = 0, size = Size(); i < size; ++i)
        Release(held[i]);
    if (m_Block)
        m_Block->m_Size = 0;
}

QList<CCmnRegStoredValue> CCmnRegRecordValues::ToList() const
{
    QList<CCmnRegStoredValue> list;
    list.reserve(Size());
    for (qsizetype i = 0, size = Size(); i < size; ++i)
        list.append(At(i));
    return list;
}

CCmnRegRecordValues CCmnRegRecordValues::FromList(const QList<CCmnRegStoredValue> &values)
{
    CCmnRegRecordValues stored;
    stored.Reserve(values.size());
    for (const CCmnRegStoredValue &value : values)
        stored.Append(value.m_FieldId, value.m_Value.m_Kind, value.m_Value.m_Value);
    return stored;
}
