/*
 * Turns the bytes of one stored record into typed values on an entity. LegacyDecodeRecord checks
 * the header against the entity's schema, then walks the seven groups in enum order. For each
 * group it takes the schema's current list, or the entity's list for an older version, and passes
 * it to a decoder that returns the bytes it used, with 0 meaning failure. Booleans and references
 * are bit-packed. The other groups start with a presence bitmap, are first filled with
 * placeholders, and are then decoded field by field.
 */
#include "biolegacyrecorddecoder.h"

#include "biolegacybitreader.h"
#include "biolegacydataimport_ent.h"
#include "biolegacypackedtext.h"
#include "biolegacytokenstores.h"

const char kLegacySixBitAlphabet[65] = " abcdefghijklmnopqrstuvwyABCDEFGHIJKLMNOPRSTUVWY0123456789,.+;\n\r";

namespace {

// A decoded integer equal to this is read as null, not as a value.
constexpr qint64 kNullInteger = 1000000000;

// Little-endian: the bytes 0x34 0x12 give 0x1234.
quint16 Word(const uchar *bytes)
{
    return quint16(bytes[0] | (bytes[1] << 8));
}

// Assembled as unsigned and then cast, so the bytes FF FF FF FF give -1 with no signed shift
// overflow.
qint32 SignedDWord(const uchar *bytes)
{
    return qint32(quint32(bytes[0]) | (quint32(bytes[1]) << 8) | (quint32(bytes[2]) << 16)
                  | (quint32(bytes[3]) << 24));
}

void MarkNull(CBioLegacyDataImport_Ent &entity, int id)
{
    // Only a value that already exists is marked; a missing slot stays missing.
    if (CBioLegacyDataImport_FieldVal *value = entity.FindValue(id))
        value->SetNull(true);
}

template<typename Value>
Value *TypedValue(CBioLegacyDataImport_Ent &entity, int id, EBioLegacyValueKind kind)
{
    // Gives null on a kind mismatch, so the caller fails instead of writing through a wrong cast.
    CBioLegacyDataImport_FieldVal *value = entity.GetValue(id);
    return value && value->Kind() == kind ? static_cast<Value *>(value) : nullptr;
}

qint64 DecodeBooleans(CBioLegacyDataImport_Ent &entity, const CBioLegacyDataImport_FieldIdSet &ids,
                      const uchar *bytes, qint64 left)
{
    // Each field takes two bits: 0 marks it null, 1 sets false, 2 sets true, and 3 leaves the
    // current value as it is. Five fields take 10 bits, which spill into a second byte.
    CBioLegacyBitReader reader(bytes, left);
    for (const int id : ids.Ids()) {
        quint32 code = 0;
        if (!reader.ReadBits(code, 2))
            return 0;
        if (code == 0) {
            MarkNull(entity, id);
        } else if (code != 3) {
            auto *value = TypedValue<CBioLegacyDataImport_BOOLFieldVal>(entity, id, EBioLegacyValueKind::Bool);
            if (!value)
                return 0;
            value->value = code == 2;
            value->SetNull(false);
        }
    }
    // An empty list would report 0 bytes, which reads as failure, so the caller skips empty
    // groups.
    return reader.BytesTouched();
}

qint64 DecodeReferences(CBioLegacyDataImport_Ent &entity, const CBioLegacyDataImport_FieldIdSet &ids,
                        const uchar *bytes, qint64 left)
{
    // Each field has a presence bit, followed by a 20-bit record id when it is present, so ids run
    // from 0 to 1048575 and are never negative.
    CBioLegacyBitReader reader(bytes, left);
    for (const int id : ids.Ids()) {
        quint32 present = 0;
        if (!reader.ReadBits(present, 1))
            return 0;
        if (!present) {
            MarkNull(entity, id);
            continue;
        }
        quint32 recordId = 0;
        auto *value = TypedValue<CBioLegacyDataImport_RefFieldVal>(entity, id, EBioLegacyValueKind::Ref);
        // The slot is checked before the id is read, so a missing or wrongly typed slot fails the
        // group even when bits remain.
        if (!value || !reader.ReadBits(recordId, 20))
            return 0;
        value->value = qint32(recordId);
        value->SetNull(false);
    }
    return reader.BytesTouched();
}

// Gives a value the placeholder of its kind that the second pass overwrites.
bool SetPlaceholder(CBioLegacyDataImport_FieldVal &value)
{
    // Booleans and references have no placeholder and give false here, which fails any bitmap
    // group that holds them.
    switch (value.Kind()) {
    case EBioLegacyValueKind::Text:
        static_cast<CBioLegacyDataImport_TextFieldVal &>(value).text = "x";
        break;
    case EBioLegacyValueKind::Date:
        static_cast<CBioLegacyDataImport_DateFieldVal &>(value).date = CBioLegacyDate {1999, 1, 1};
        break;
    case EBioLegacyValueKind::TimeOfDay:
        static_cast<CBioLegacyDataImport_TimeOfDayFieldVal &>(value).SetMinutes(0);
        break;
    case EBioLegacyValueKind::Currency: {
        auto &currency = static_cast<CBioLegacyDataImport_CurrencyFieldVal &>(value);
        currency.amount = 0;
        currency.set = 1;
        break;
    }
    case EBioLegacyValueKind::Int:
        static_cast<CBioLegacyDataImport_IntFieldVal &>(value).value = 0;
        break;
    default:
        return false;
    }
    // The null flag is cleared after the switch, so even a time placeholder that SetMinutes marked
    // null counts as present in the second pass.
    value.SetNull(false);
    return true;
}

qint64 DecodeValue(CBioLegacyDataImport_FieldVal &value, const CBioLegacyTokenStores &dictionary, const uchar *bytes,
                   qint64 left)
{
    // Only the five kinds that have a placeholder are handled; any other kind gives 0 and fails
    // the group.
    switch (value.Kind()) {
    case EBioLegacyValueKind::Text:
        return LegacyDecodeText(static_cast<CBioLegacyDataImport_TextFieldVal &>(value), dictionary, bytes, left);
    case EBioLegacyValueKind::Date:
        return LegacyDecodeDate(static_cast<CBioLegacyDataImport_DateFieldVal &>(value), bytes, left);
    case EBioLegacyValueKind::TimeOfDay:
        return LegacyDecodeTimeOfDay(static_cast<CBioLegacyDataImport_TimeOfDayFieldVal &>(value), bytes, left);
    case EBioLegacyValueKind::Currency:
        return LegacyDecodeCurrency(static_cast<CBioLegacyDataImport_CurrencyFieldVal &>(value), bytes, left);
    case EBioLegacyValueKind::Int:
        return LegacyDecodeInt(static_cast<CBioLegacyDataImport_IntFieldVal &>(value), bytes, left);
    default:
        return 0;
    }
}

qint64 DecodeBitmapGroup(CBioLegacyDataImport_Ent &entity, const CBioLegacyDataImport_FieldIdSet &ids,
                         const CBioLegacyTokenStores &dictionary, const uchar *bytes, qint64 left)
{
    // One presence bit per field, rounded up to whole bytes: 9 fields need 2 bytes.
    const qint64 bitmapBytes = (qint64(ids.Count()) + 7) / 8;
    if (bitmapBytes > left)
        return 0;
    for (int i = 0; i < ids.Count(); ++i) {
        const int id = ids.At(i);
        // Bits are read from the high end of each byte: field 0 is 0x80 of byte 0, and field 9 is
        // 0x40 of byte 1.
        if (bytes[i / 8] & (0x80 >> (i % 8))) {
            CBioLegacyDataImport_FieldVal *value = entity.GetValue(id);
            if (!value || !SetPlaceholder(*value))
                return 0;
        } else {
            MarkNull(entity, id);
        }
    }
    qint64 taken = bitmapBytes;
    // Fields whose bit was clear were marked null in the first pass and take no bytes here; the
    // present values follow the bitmap in list order.
    for (const int id : ids.Ids()) {
        CBioLegacyDataImport_FieldVal *value = entity.FindValue(id);
        if (!value || value->IsNull())
            continue;
        const qint64 used = DecodeValue(*value, dictionary, bytes + taken, left - taken);
        // None of these decoders succeeds with 0 bytes, so 0 always means a failure.
        if (used == 0)
            return 0;
        taken += used;
    }
    return taken;
}

} // namespace

qint64 LegacyDecodeDate(CBioLegacyDataImport_DateFieldVal &value, const uchar *bytes, qint64 left)
{
    // A zero year word is a null date that takes 2 bytes; any other date needs all 4.
    if (left < 2)
        return 0;
    const int year = Word(bytes);
    if (year == 0) {
        value.date.Clear();
        value.SetNull(true);
        return 2;
    }
    if (left < 4)
        return 0;
    // Day before month, unlike the dates of saved searches.
    value.date = CBioLegacyDate {year, bytes[3], bytes[2]};
    value.SetNull(false);
    return 4;
}

qint64 LegacyDecodeTimeOfDay(CBioLegacyDataImport_TimeOfDayFieldVal &value, const uchar *bytes, qint64 left)
{
    if (left < 2)
        return 0;
    // Stored as minutes plus one, with 0 for null: 91 gives 90 minutes, which is hour 1, minute
    // 30.
    const int stored = Word(bytes);
    if (stored == 0) {
        value.SetMinutes(-1);
        return 2;
    }
    const int minutes = stored - 1;
    CBioLegacyTimeOfDay time;
    // Minutes that time.Set rejects fail the value instead of wrapping.
    if (!time.Set(minutes / 60, minutes % 60))
        return 0;
    value.SetMinutes(time.Minutes());
    return 2;
}

qint64 LegacyDecodeCurrency(CBioLegacyDataImport_CurrencyFieldVal &value, const uchar *bytes, qint64 left)
{
    if (left < 1)
        return 0;
    // A zero lead byte is a null amount in one byte; otherwise a 4-byte signed little-endian
    // amount follows the lead.
    if (bytes[0] == 0) {
        value.SetNull(true);
        return 1;
    }
    if (left < 5)
        return 0;
    value.amount = SignedDWord(bytes + 1);
    value.set = 1;
    value.SetNull(false);
    return 5;
}

qint64 LegacyDecodeInt(CBioLegacyDataImport_IntFieldVal &value, const uchar *bytes, qint64 left)
{
    if (left < 1)
        return 0;
    const quint8 lead = bytes[0];
    qint64 magnitude = 0;
    qint64 taken = 1;
    // Bits 5 and 6 of the lead pick the form and bit 7 gives the sign. 0x00 keeps a 5-bit
    // magnitude in the lead, 0x20 is null, 0x40 adds 32 times the next byte, and 0x60 takes a
    // 4-byte word. For example, lead 0xC3 followed by 0x02 has magnitude 3 + 64 = 67, which gives
    // -67.
    switch (lead & 0x60) {
    case 0x00:
        magnitude = lead & 0x1F;
        break;
    case 0x20:
        value.SetNull(true);
        return 1;
    case 0x40:
        if (left < 2)
            return 0;
        magnitude = (lead & 0x1F) + 32 * qint64(bytes[1]);
        taken = 2;
        break;
    default:
        if (left < 5)
            return 0;
        magnitude = SignedDWord(bytes + 1);
        taken = 5;
        break;
    }
    // In 64 bits, so that negating the most negative stored number is defined; its
    // negation wraps back to that number, as the older programs showed it.
    const qint64 number = (lead & 0x80) ? -magnitude : magnitude;
    // The check comes after the sign is applied, so only a positive match is null, and only the
    // 4-byte form can reach it.
    if (number == kNullInteger) {
        value.SetNull(true);
        return taken;
    }
    // Narrowing through unsigned types keeps exactly the low 32 bits.
    value.value = qint32(quint32(quint64(number)));
    value.SetNull(false);
    return taken;
}

qint64 LegacyDecodeText(CBioLegacyDataImport_TextFieldVal &value, const CBioLegacyTokenStores &dictionary,
                        const uchar *bytes, qint64 left)
{
    // A field with a token store is packed text expanded against that store; an expansion that
    // yields no bytes counts as null.
    if (const CBioLegacyDataImport_TokenStore *store = dictionary.StoreOf(value.FieldId())) {
        CBioLegacyPackedText packed;
        const qint64 taken = packed.Parse(bytes, left);
        if (taken == 0 || !packed.Expand(value.text, *store))
            return 0;
        value.SetNull(value.text.isEmpty());
        return taken;
    }
    if (left < 1)
        return 0;
    const quint8 lead = bytes[0];
    if (lead == 0) {
        value.text.clear();
        value.SetNull(true);
        return 1;
    }
    // Lead 255 is followed by a 4-byte length and then raw bytes. A lead from 128 to 254 holds the
    // length itself, so 0x83 takes 3 raw bytes and 4 in all. A lead from 1 to 127 counts six-bit
    // characters.
    if (lead == 255) {
        if (left < 5)
            return 0;
        // The length is read as unsigned, so a word with its high bit set fails the bound check
        // instead of going negative.
        const qint64 length = quint32(SignedDWord(bytes + 1));
        if (length > left - 5)
            return 0;
        value.text = QByteArray(reinterpret_cast<const char *>(bytes + 5), length);
        value.SetNull(false);
        return 5 + length;
    }
    if (lead >= 128) {
        const qint64 length = lead - 128;
        if (length > left - 1)
            return 0;
        value.text = QByteArray(reinterpret_cast<const char *>(bytes + 1), length);
        value.SetNull(false);
        return 1 + length;
    }
    // Lead 1 gives empty text that is not null, unlike lead 0. Each character takes 6 bits as an
    // index into the 64-character alphabet, so lead 5 gives 4 characters in 3 bytes, 4 bytes in
    // all.
    const int characters = lead - 1;
    CBioLegacyBitReader reader(bytes + 1, left - 1);
    QByteArray text;
    text.reserve(characters);
    for (int i = 0; i < characters; ++i) {
        quint32 symbol = 0;
        if (!reader.ReadBits(symbol, 6))
            return 0;
        text.append(kLegacySixBitAlphabet[symbol]);
    }
    value.text = text;
    value.SetNull(false);
    return 1 + reader.BytesTouched();
}

bool LegacyDecodeRecord(CBioLegacyDataImport_Ent &entity, const CBioLegacyTokenStores &dictionary,
                        const QByteArray &data, qint64 start, qint64 length)
{
    // The bounds are compared by subtraction, so start plus length cannot overflow.
    if (start < 0 || length <= 0 || start > data.size() || length > data.size() - start)
        return false;
    const CBioLegacyDataImport_EntSchema &schema = *entity.Schema();
    const uchar *bytes = reinterpret_cast<const uchar *>(data.constData()) + start;
    qint64 left = length;
    // The length check above guarantees at least one byte, so bytes[0] can be read before left is
    // checked against 2.
    if (bytes[0] != schema.RecordKindByte() || left < 2)
        return false;
    const quint8 version = bytes[1];
    if (version > schema.NewestVersion())
        return false;
    qint64 pos = 2;
    quint8 integerFlag = 0;
    // Only versions past the threshold carry an extra byte, 0 or 1, and it must be 1 when the
    // record has integers. Older versions leave it at 0, so an integer group in such a record
    // fails.
    if (version > schema.ThresholdVersion()) {
        if (pos >= left || bytes[pos] > 1)
            return false;
        integerFlag = bytes[pos++];
    }

    bool ok = true;
    for (int group = 0; group < BioLegacyGroupCount && ok; ++group) {
        const EBioLegacyGroup which = EBioLegacyGroup(group);
        const CBioLegacyDataImport_FieldIdSet &ids = version < schema.NewestVersion()
            ? entity.RecordVersionFields(which, version)
            : schema.Group(which);
        if (ids.IsEmpty())
            continue;
        if (which == BioLegacyGroupIntegers && integerFlag != 1) {
            ok = false;
            break;
        }
        qint64 taken = 0;
        if (which == BioLegacyGroupBooleans)
            taken = DecodeBooleans(entity, ids, bytes + pos, left - pos);
        else if (which == BioLegacyGroupReferences)
            taken = DecodeReferences(entity, ids, bytes + pos, left - pos);
        else
            taken = DecodeBitmapGroup(entity, ids, dictionary, bytes + pos, left - pos);
        // A failed group stops the loop, and values from earlier groups stay in place.
        ok = taken > 0;
        pos += taken;
    }
    // Runs after a failure too, so a partly decoded entity still gets its defaults.
    entity.ApplyDefaults();
    // Leftover bytes fail the record: for example, a 40-byte record whose groups use 39 bytes.
    return ok && pos == left;
}
