#include "cmnregfieldvalue.h"

#include "cmnbytecursor.h"
#include "cmndate.h"
#include "cmntextpool.h"

#include <QDataStream>
#include <QIODevice>
#include <QtEndian>

#include <bit>
#include <cstring>
#include <type_traits>

namespace {

constexpr quint8 kFieldValueVersion = 0;

static_assert(std::is_trivially_copyable_v<CCmnDate> && sizeof(CCmnDate) == sizeof(quint64));

// Streams before 5.0 number user types and the types added after 4.x the old way.
constexpr quint32 kOldUserType = 127;
constexpr quint32 kOldFloat = 135;

// The value types a field stores; anything else in a field value is damage.
bool IsFlatType(quint32 typeId, bool oldNumbers)
{
    switch (typeId) {
    case QMetaType::UnknownType:
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::QString:
        return true;
    default:
        return typeId == (oldNumbers ? kOldFloat : quint32(QMetaType::Float));
    }
}

// The framework's own value types, whose readers check what they read.
bool IsFrameworkValueType(const QByteArray &name)
{
    return name == "CCmnDate" || name == "CCmnHighlight";
}

quint32 PeekUInt32(const QDataStream &in, const QByteArray &bytes, qsizetype at)
{
    const uchar *data = reinterpret_cast<const uchar *>(bytes.constData()) + at;
    return in.byteOrder() == QDataStream::BigEndian ? qFromBigEndian<quint32>(data)
                                                    : qFromLittleEndian<quint32>(data);
}

} // namespace

bool CmnNextVariantIsFlatValue(QDataStream &in)
{
    QIODevice *device = in.device();
    if (!device || in.version() < QDataStream::Qt_4_0)
        return false;   // older streams number types another way and never held field values
    const bool oldNumbers = in.version() < QDataStream::Qt_5_0;
    const qsizetype nullFlagBytes = in.version() >= QDataStream::Qt_4_2 ? 1 : 0;
    const QByteArray longestName("CCmnHighlight");
    const QByteArray head = device->peek(4 + nullFlagBytes + 4 + longestName.size() + 1);
    if (head.size() < 4)
        return true;

    const quint32 typeId = PeekUInt32(in, head, 0);
    if (typeId != (oldNumbers ? kOldUserType : quint32(QMetaType::User)))
        return IsFlatType(typeId, oldNumbers);

    const qsizetype nameAt = 4 + nullFlagBytes + 4;
    if (head.size() < nameAt)
        return true;
    const quint32 nameLength = PeekUInt32(in, head, nameAt - 4);
    if (nameLength > quint32(longestName.size() + 1))
        return false;
    if (head.size() < nameAt + qsizetype(nameLength))
        return true;
    QByteArray name = head.mid(nameAt, nameLength);
    if (name.endsWith('\0'))
        name.chop(1);
    return IsFrameworkValueType(name);
}

QDataStream &operator<<(QDataStream &out, const CCmnRegFieldValue &value)
{
    out << kFieldValueVersion << quint8(value.m_Kind) << value.m_Value;
    return out;
}

QDataStream &operator>>(QDataStream &in, CCmnRegFieldValue &value)
{
    quint8 version = 0;
    in >> version;
    if (in.status() != QDataStream::Ok)
        return in;
    if (version != kFieldValueVersion) {
        in.setStatus(QDataStream::ReadCorruptData);
        return in;
    }

    quint8 kind = 0;
    in >> kind;
    if (in.status() != QDataStream::Ok)
        return in;
    if (!CmnNextVariantIsFlatValue(in)) {
        in.setStatus(QDataStream::ReadCorruptData);
        return in;
    }
    QVariant variant;
    in >> variant;
    if (in.status() == QDataStream::Ok) {
        value.m_Kind = kind;
        value.m_Value = variant;
    }
    return in;
}

bool CmnDecodeRegFieldValueParts(CCmnByteCursor &cursor, CCmnRegDecodedValue &value, CCmnTextPool *texts)
{
    const quint8 version = cursor.U8();
    const quint8 kind = cursor.U8();
    const quint32 typeId = cursor.U32();
    // A set null flag survives only in the toolkit's own variant, which this
    // cannot make: such a value is left to the stream's reader.
    const qint8 isNull = cursor.I8();
    if (!cursor.Ok() || version != kFieldValueVersion || isNull != 0)
        return false;
    int decodedType = int(typeId);
    quint64 bits = 0;
    QString text;
    switch (typeId) {
    case QMetaType::Bool:
        bits = cursor.U8() != 0 ? 1 : 0;
        break;
    case QMetaType::Int:
        bits = quint32(cursor.I32());
        break;
    case QMetaType::UInt:
        bits = cursor.U32();
        break;
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        bits = cursor.U64();
        break;
    case QMetaType::Double:
        bits = std::bit_cast<quint64>(cursor.Double());
        break;
    case QMetaType::QString:
        text = texts ? texts->Read(cursor) : cursor.String();
        break;
    case kOldUserType: {
        // The stream names a user type with its terminating NUL. The stream's
        // reader knows the date only once it is registered under its name.
        static constexpr char kDateName[] = "CCmnDate";
        const char *name = cursor.U32() == sizeof kDateName ? cursor.Take(sizeof kDateName) : nullptr;
        CCmnDate date;
        if (!name || std::memcmp(name, kDateName, sizeof kDateName) != 0 || !date.Read(cursor))
            return false;
        // Looked up once: the registry's look-up takes a lock and a hash probe,
        // and a large register has a date in nearly every record. Until the
        // name is registered it is asked again, so an early read cannot pin a
        // miss.
        static const QMetaType registered = QMetaType::fromName(kDateName);
        const QMetaType type = registered.isValid() ? registered : QMetaType::fromName(kDateName);
        if (type != QMetaType::fromType<CCmnDate>())
            return false;
        decodedType = type.id();
        std::memcpy(&bits, &date, sizeof date);
        break;
    }
    default:
        return false;
    }
    if (!cursor.Ok())
        return false;
    value.m_Kind = kind;
    value.m_TypeId = decodedType;
    value.m_Bits = bits;
    value.m_Text = std::move(text);
    return true;
}

QVariant CmnRegVariantFromBits(int typeId, quint64 bits)
{
    switch (typeId) {
    case QMetaType::Bool:
        return QVariant(bits != 0);
    case QMetaType::Int:
        return QVariant(int(quint32(bits)));
    case QMetaType::UInt:
        return QVariant(uint(bits));
    case QMetaType::LongLong:
        return QVariant(qlonglong(bits));
    case QMetaType::ULongLong:
        return QVariant(qulonglong(bits));
    case QMetaType::Double:
        return QVariant(std::bit_cast<double>(bits));
    default: {
        CCmnDate date;
        std::memcpy(static_cast<void *>(&date), &bits, sizeof date);
        return QVariant::fromValue(date);
    }
    }
}

QVariant CmnRegDecodedValueVariant(const CCmnRegDecodedValue &value)
{
    return value.m_TypeId == QMetaType::QString ? QVariant(value.m_Text)
                                                : CmnRegVariantFromBits(value.m_TypeId, value.m_Bits);
}

bool CmnDecodeRegFieldValue(CCmnByteCursor &cursor, CCmnRegFieldValue &value, CCmnTextPool *texts)
{
    CCmnRegDecodedValue decoded;
    if (!CmnDecodeRegFieldValueParts(cursor, decoded, texts))
        return false;
    value.m_Kind = decoded.m_Kind;
    value.m_Value = CmnRegDecodedValueVariant(decoded);
    return true;
}
