/*
 * Packs a record's values into one malloc'd block: an 8-byte header holding size and capacity,
 * followed by 16-byte slots. Each slot names its field and kind, and its form byte says what it
 * holds: the raw bits of a flag, a number or a date; a counted reference to a text's shared data;
 * or a pointer to a boxed variant. Store and StoreInline choose the form, while ValueAt, AssignTo,
 * PeekInto and TextAt read values back. Release and CopySlot manage what a slot owns. Slots own
 * their texts and boxes, so growing the block moves them as bytes, and only copying the whole
 * store takes new references.
 */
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

// The largest size that the slot's 16-bit text size can hold; longer texts are boxed.
constexpr qsizetype kRecordValueMaxInlineText = 0xFFFF;

// A date is kept as the raw bytes of the slot's 64-bit field, so it must be plain bytes that fit
// in it.
static_assert(std::is_trivially_copyable_v<CCmnDate> && sizeof(CCmnDate) <= sizeof(quint64));

bool RecordValueKindAnswers(int storedKind, int askedKind)
{
    // A value asked for as an integer can be stored as a 64-bit integer, but not the other way
    // round.
    return storedKind == askedKind
           || (askedKind == CmnRegValueInteger && storedKind == CmnRegValueInteger64);
}

// The toolkit's type of a number's, a flag's or a date's form.
int RecordValueTypeId(ERecordValueForm form)
{
    switch (form) {
    case RecordValueBool: return QMetaType::Bool;
    case RecordValueInt: return QMetaType::Int;
    case RecordValueUInt: return QMetaType::UInt;
    case RecordValueLongLong: return QMetaType::LongLong;
    case RecordValueULongLong: return QMetaType::ULongLong;
    case RecordValueDouble: return QMetaType::Double;
    // Only the number, flag and date forms reach this function, so every other form is taken to be
    // a date.
    default: return QMetaType::fromType<CCmnDate>().id();
    }
}

char16_t *RecordValueTextStart(QArrayData *data)
{
    // Where the characters of a text block with the given header begin, at the standard alignment
    // the string type uses.
    return CRecordValueTextData::dataStart(data, alignof(CRecordValueTextData::AlignmentDummy));
}

// The text's shared data when the slot can name the text by it alone: data that
// is counted (not a literal's), whose characters start the block, of a size the
// slot can hold. Null otherwise.
QArrayData *RecordValueSharedText(const QString &text)
{
    const QString::DataPointer &data = text.data_ptr();
    // data_ptr is only reachable through a const reference here; the header pointer is null for a
    // literal's or a raw view's characters.
    QArrayData *shared = const_cast<QString::DataPointer &>(data).d_ptr();
    // Rejected when the text has no counted block, is longer than 0xFFFF units, or is a slice that
    // starts partway into its block.
    if (!shared || text.size() > kRecordValueMaxInlineText || RecordValueTextStart(shared) != data.data())
        return nullptr;
    return shared;
}

} // namespace

CCmnRegRecordValues::CBlock *CCmnRegRecordValues::Allocate(qsizetype capacity)
{
    // The block layout depends on these sizes, and on the boxed form having the number the header
    // expects.
    static_assert(sizeof(CSlot) == 16 && sizeof(CBlock) == 8 && kBoxedForm == RecordValueBoxed);
    // Plain malloc is used because slots are moved with memcpy and freed with free; a failed
    // allocation throws through qBadAlloc.
    void *memory = std::malloc(sizeof(CBlock) + size_t(capacity) * sizeof(CSlot));
    if (!memory)
        qBadAlloc();
    CBlock *block = static_cast<CBlock *>(memory);
    block->m_Size = 0;
    block->m_Capacity = quint32(capacity);
    return block;
}

bool CCmnRegRecordValues::StoreInline(CSlot &slot, int fieldId, int kind, int typeId, quint64 bits,
                                      const QString &text)
{
    // The slot's kind is one byte, so a kind outside 0 to 255 returns false and the caller boxes
    // the value.
    if (kind < 0 || kind > 0xFF)
        return false;
    slot.m_FieldId = fieldId;
    slot.m_Kind = quint8(kind);
    // Text size stays 0 for every form except a shared text.
    slot.m_TextSize = 0;
    slot.m_Bits = bits;
    switch (typeId) {
    case QMetaType::Bool:
        slot.m_Form = RecordValueBool;
        return true;
    case QMetaType::Int:
        slot.m_Form = RecordValueInt;
        return true;
    case QMetaType::UInt:
        slot.m_Form = RecordValueUInt;
        return true;
    case QMetaType::LongLong:
        slot.m_Form = RecordValueLongLong;
        return true;
    case QMetaType::ULongLong:
        slot.m_Form = RecordValueULongLong;
        return true;
    case QMetaType::Double:
        slot.m_Form = RecordValueDouble;
        return true;
    case QMetaType::QString: {
        slot.m_Bits = 0;
        if (text.isNull()) {
            slot.m_Form = RecordValueNullText;
            return true;
        }
        if (text.isEmpty()) {
            slot.m_Form = RecordValueEmptyText;
            return true;
        }
        QArrayData *shared = RecordValueSharedText(text);
        QString copy;
        // A literal's or a slice's text is copied, and the copy's characters begin its own block,
        // so the second check succeeds for it.
        if (!shared && text.size() <= kRecordValueMaxInlineText) {
            // A literal's or a slice's text: a copy of its own starts its block.
            copy = QString(text.constData(), text.size());
            shared = RecordValueSharedText(copy);
        }
        // Only a text longer than 0xFFFF units is left here; false makes the caller box it.
        if (!shared)
            return false;
        // The slot takes its own reference; the local copy, if one was made, drops its reference
        // when it goes out of scope, leaving the slot as sole owner.
        shared->ref();
        slot.m_Form = RecordValueText;
        slot.m_TextSize = quint16(text.size());
        slot.m_Text = shared;
        return true;
    }
    default:
        // Any other type returns false and is boxed.
        if (typeId != QMetaType::fromType<CCmnDate>().id())
            return false;
        slot.m_Form = RecordValueDate;
        return true;
    }
}

void CCmnRegRecordValues::Store(CSlot &slot, int fieldId, int kind, const QVariant &value)
{
    // A variant whose null flag is set only a box keeps.
    if (!value.isNull()) {
        const int typeId = value.metaType().id();
        const void *data = value.constData();
        quint64 bits = 0;
        switch (typeId) {
        case QMetaType::Bool:
            bits = *static_cast<const bool *>(data) ? 1 : 0;
            break;
        case QMetaType::Int:
            // An int is kept as its 32-bit pattern, so -1 becomes 0xFFFFFFFF, and AssignTo reads
            // it back as int(quint32(bits)), giving -1.
            bits = quint32(*static_cast<const int *>(data));
            break;
        case QMetaType::UInt:
            bits = *static_cast<const uint *>(data);
            break;
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
            // Eight-byte values are copied bit for bit, so a double comes back exactly.
            std::memcpy(&bits, data, sizeof bits);
            break;
        case QMetaType::QString:
            // If the text cannot go inline, the break skips the second StoreInline, since the type
            // is text, and boxes the value.
            if (StoreInline(slot, fieldId, kind, typeId, 0, *static_cast<const QString *>(data)))
                return;
            break;
        default:
            // Types other than a date leave bits at 0; StoreInline then returns false and the
            // value is boxed.
            if (value.metaType() == QMetaType::fromType<CCmnDate>())
                std::memcpy(&bits, data, sizeof(CCmnDate));
            break;
        }
        if (typeId != QMetaType::QString && StoreInline(slot, fieldId, kind, typeId, bits, QString()))
            return;
    }
    slot.m_FieldId = fieldId;
    // A boxed slot's kind byte stays 0; the kind is kept in the box next to the value.
    slot.m_Kind = 0;
    slot.m_TextSize = 0;
    slot.m_Form = RecordValueBoxed;
    // The slot owns the box, and Release deletes it.
    slot.m_Boxed = new CCmnRegFieldValue{value, kind};
}

void CCmnRegRecordValues::AppendDecoded(int fieldId, const CCmnRegDecodedValue &value)
{
    const qsizetype size = Size();
    // Capacity grows by half, with at least one slot: 0, 1, 2, 3, 4, 6, 9.
    if (!m_Block || m_Block->m_Size == m_Block->m_Capacity)
        Reserve(size < 2 ? size + 1 : size + size / 2);
    // A decoded value is stored straight from its bits. Only if that fails is it turned into a
    // variant and appended the usual way.
    if (!StoreInline(Slots()[size], fieldId, value.m_Kind, value.m_TypeId, value.m_Bits, value.m_Text)) {
        Append(fieldId, value.m_Kind, CmnRegDecodedValueVariant(value));
        return;
    }
    // The size is raised only after the slot has been filled.
    m_Block->m_Size = quint32(size + 1);
}

void CCmnRegRecordValues::Release(CSlot &slot)
{
    if (slot.m_Form == RecordValueText) {
        // Dropping the last reference frees the text block.
        if (!slot.m_Text->deref())
            CRecordValueTextData::deallocate(slot.m_Text);
    } else if (slot.m_Form == RecordValueBoxed) {
        delete slot.m_Boxed;
    }
}

void CCmnRegRecordValues::CopySlot(CSlot &to, const CSlot &from)
{
    // The bytes are copied first; then a shared text gains a reference and a box is copied deeply,
    // so each slot owns what it points at.
    to = from;
    if (from.m_Form == RecordValueText)
        from.m_Text->ref();
    else if (from.m_Form == RecordValueBoxed)
        to.m_Boxed = new CCmnRegFieldValue(*from.m_Boxed);
}

CCmnRegRecordValues::CCmnRegRecordValues(const CCmnRegRecordValues &other)
{
    const qsizetype size = other.Size();
    // Copying an empty store leaves it with no block.
    if (size == 0)
        return;
    // The copy gets exactly as much room as there are values.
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
        // Releases this store's values and frees its block before taking over the other's block.
        Clear();
        std::free(m_Block);
        m_Block = std::exchange(other.m_Block, nullptr);
    }
    return *this;
}

CCmnRegRecordValues::~CCmnRegRecordValues()
{
    // Clear releases each slot's text or box; the block itself is freed afterwards.
    Clear();
    std::free(m_Block);
}

QVariant CCmnRegRecordValues::ValueAt(qsizetype i) const
{
    Q_ASSERT(i >= 0 && i < Size());
    const CSlot &slot = Slots()[i];
    switch (slot.m_Form) {
    case RecordValueBool:
    case RecordValueInt:
    case RecordValueUInt:
    case RecordValueLongLong:
    case RecordValueULongLong:
    case RecordValueDouble:
    case RecordValueDate:
        return CmnRegVariantFromBits(RecordValueTypeId(ERecordValueForm(slot.m_Form)), slot.m_Bits);
    case RecordValueNullText:
        // A null text and an empty text are kept apart, each with its own form.
        return QVariant(QString());
    case RecordValueEmptyText:
        return QVariant(QStringLiteral(""));
    case RecordValueText: {
        // The variant takes its own reference; the text it copies only borrows
        // the slot's, and is never destroyed, which saves a pair of atomic counts
        // on every value an export or a save asks for.
        auto *data = static_cast<CRecordValueTextData *>(slot.m_Text);
        // The borrowed string is built in raw storage without taking a reference and is never
        // destroyed, so the slot's count stays balanced; only the variant's copy counts.
        alignas(QString) unsigned char place[sizeof(QString)];
        const QString *borrowed =
            new (place) QString(QString::DataPointer(data, RecordValueTextStart(data), slot.m_TextSize));
        return QVariant(*borrowed);
    }
    default:
        // Boxed values, with or without a null flag, come back as they were stored.
        return slot.m_Boxed->m_Value;
    }
}

void CCmnRegRecordValues::PeekInto(qsizetype i, QVariant &target) const
{
    Q_ASSERT(i >= 0 && i < Size());
    const CSlot &slot = Slots()[i];
    // Values other than shared texts are read by AssignTo.
    if (slot.m_Form != RecordValueText) {
        AssignTo(i, target);
        return;
    }
    const char16_t *text = RecordValueTextStart(slot.m_Text);
    // The raw view takes no reference on the text block.
    QString view = QString::fromRawData(reinterpret_cast<const QChar *>(text), slot.m_TextSize);
    // A view holds no count, so rewriting one in place costs no more than its pointer.
    if (target.metaType().id() == QMetaType::QString)
        *static_cast<QString *>(target.data()) = std::move(view);
    else
        target = QVariant(std::move(view));
}

void CCmnRegRecordValues::AssignTo(qsizetype i, QVariant &target) const
{
    Q_ASSERT(i >= 0 && i < Size());
    const CSlot &slot = Slots()[i];
    // A target whose null flag is set is treated as holding nothing, so it always gets a full
    // assignment.
    const int held = target.isNull() ? QMetaType::UnknownType : target.metaType().id();
    switch (slot.m_Form) {
    case RecordValueInt:
    case RecordValueDouble:
    case RecordValueDate: {
        // Bits are rewritten in place only when the target already holds the same type; otherwise
        // the code falls through to the full assignment at the end.
        if (held != RecordValueTypeId(ERecordValueForm(slot.m_Form)))
            break;
        // Numbers and dates lie in the variant itself: their bits are rewritten.
        if (slot.m_Form == RecordValueInt)
            *static_cast<int *>(target.data()) = int(quint32(slot.m_Bits));
        else
            std::memcpy(target.data(), &slot.m_Bits, sizeof slot.m_Bits);
        return;
    }
    case RecordValueText: {
        if (held != QMetaType::QString)
            break;
        auto *data = static_cast<CRecordValueTextData *>(slot.m_Text);
        alignas(QString) unsigned char place[sizeof(QString)];
        const QString *borrowed =
            new (place) QString(QString::DataPointer(data, RecordValueTextStart(data), slot.m_TextSize));
        *static_cast<QString *>(target.data()) = *borrowed;
        return;
    }
    default:
        break;
    }
    // Every other form, and any mismatch of held type, builds a whole new variant.
    target = ValueAt(i);
}

bool CCmnRegRecordValues::TextAt(qsizetype i, QString &target) const
{
    Q_ASSERT(i >= 0 && i < Size());
    const CSlot &slot = Slots()[i];
    // Null and empty texts and boxed strings return false and leave the target untouched.
    if (slot.m_Form != RecordValueText)
        return false;
    auto *data = static_cast<CRecordValueTextData *>(slot.m_Text);
    alignas(QString) unsigned char place[sizeof(QString)];
    const QString *borrowed =
        new (place) QString(QString::DataPointer(data, RecordValueTextStart(data), slot.m_TextSize));
    target = *borrowed;
    return true;
}

CCmnRegStoredValue CCmnRegRecordValues::At(qsizetype i) const
{
    return CCmnRegStoredValue{CCmnRegFieldValue{ValueAt(i), KindAt(i)}, FieldIdAt(i)};
}

qsizetype CCmnRegRecordValues::Find(int fieldId, int kind) const
{
    const CSlot *held = Slots();
    for (qsizetype i = 0, size = Size(); i < size; ++i) {
        // The first slot of the field whose kind answers is the one returned, so a later duplicate
        // is never found.
        if (held[i].m_FieldId == fieldId && RecordValueKindAnswers(KindAt(i), kind))
            return i;
    }
    return -1;
}

qsizetype CCmnRegRecordValues::IndexOfField(int fieldId) const
{
    const CSlot *held = Slots();
    // Matches by field alone, whatever the kind.
    for (qsizetype i = 0, size = Size(); i < size; ++i) {
        if (held[i].m_FieldId == fieldId)
            return i;
    }
    return -1;
}

void CCmnRegRecordValues::Reserve(qsizetype count)
{
    const qsizetype size = Size();
    // Reserve never shrinks: a count within the current capacity does nothing.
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
    // The slot is filled before the size is raised to include it.
    Store(Slots()[size], fieldId, kind, value);
    m_Block->m_Size = quint32(size + 1);
}

void CCmnRegRecordValues::Replace(qsizetype i, int kind, const QVariant &value)
{
    Q_ASSERT(i >= 0 && i < Size());
    CSlot &slot = Slots()[i];
    // The new value is stored before the old one is released, so a text shared by both never drops
    // to zero references in between.
    CSlot replaced;
    Store(replaced, slot.m_FieldId, kind, value);
    Release(slot);
    // The slot keeps its field id and its position.
    slot = replaced;
}

void CCmnRegRecordValues::RemoveAt(qsizetype i)
{
    Q_ASSERT(i >= 0 && i < Size());
    CSlot *held = Slots();
    Release(held[i]);
    const qsizetype after = Size() - i - 1;
    // The slots after the removed one shift down by one, keeping their order; memmove is needed
    // because the ranges overlap.
    if (after > 0)
        std::memmove(static_cast<void *>(held + i), held + i + 1, size_t(after) * sizeof(CSlot));
    // Capacity is unchanged; the block is kept.
    --m_Block->m_Size;
}

void CCmnRegRecordValues::Clear()
{
    CSlot *held = Slots();
    for (qsizetype i = 0, size = Size(); i < size; ++i)
        Release(held[i]);
    // The block is kept, so refilling the store needs no new allocation.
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
    // One allocation covers every value in the list.
    stored.Reserve(values.size());
    for (const CCmnRegStoredValue &value : values)
        stored.Append(value.m_FieldId, value.m_Value.m_Kind, value.m_Value.m_Value);
    return stored;
}
