/*
 * Keeps index entries compactly: each entry's normalised key, upper-case key and name are encoded
 * into one padded block of char16_t units in a segment, and each row holds only the block's handle
 * and the record id. Blocks are always appended to the last segment, whatever their row, so
 * insertion and Permute move only row records, while removal leaves dead text that
 * CompactIfWasteful rewrites away. Readers decode a block with BlockAt, then Key2Of and NameOf
 * rebuild the upper-case key and name in caller scratch, which must outlive the views returned.
 * Order feeds the normalised keys to CmnRegIndexOrder, and Permute applies its result.
 */
#include "cmnregindexstore.h"

#include "cmnbackgroundrelease.h"
#include "cmnregindexorder.h"

#include <algorithm>
#include <utility>

namespace {

// Counts are written 15 bits a unit, lowest first; a set top bit says more follow.
void PutIndexStoreCount(std::vector<char16_t> &texts, size_t count)
{
    // Example: 40000 is written as 0x8000 | 7232, then 1; reading gives 7232 + (1 << 15) = 40000.
    // Counts below 0x8000 take one unit.
    while (count >= 0x8000) {
        texts.push_back(char16_t(0x8000 | (count & 0x7fff)));
        count >>= 15;
    }
    texts.push_back(char16_t(count));
}

// Moves `at` past the count's units; it reads on while the top bit is set, so `at` must point at a
// count written by PutIndexStoreCount.
quint32 TakeIndexStoreCount(const char16_t *&at)
{
    quint32 count = 0;
    for (int shift = 0;; shift += 15) {
        const char16_t unit = *at++;
        count |= quint32(unit & 0x7fff) << shift;
        if (!(unit & 0x8000))
            return count;
    }
}

bool SameIndexStoreText(QStringView a, QStringView b)
{
    // The pointer test spares comparing units when both views lie in the same data.
    return a.size() == b.size() && (a.data() == b.data() || a == b);
}

// Whether the name unit is the upper-case unit's lower-case letter, one of the
// ASCII or Latin-1 letters whose cases lie 32 apart.
bool IndexStoreLowerCaseOf(char16_t name, char16_t upper)
{
    // Example: 'a' (0x61) is the lower case of 'A' (0x41). 0xd7, the multiplication sign, lies in
    // the range but has no case pair.
    return name == upper + 32
           && ((upper >= u'A' && upper <= u'Z') || (upper >= 0xc0 && upper <= 0xde && upper != 0xd7));
}

// Whether the name is the upper-case key with some letters in lower case, so
// that a mask of those letters and the key give it back.
bool IndexStoreNameFitsMask(QStringView name, QStringView key2)
{
    // Equal lengths are needed because the mask keeps one bit for each unit of the upper-case key.
    if (name.size() != key2.size())
        return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t n = name[i].unicode();
        const char16_t k = key2[i].unicode();
        if (n != k && !IndexStoreLowerCaseOf(n, k))
            return false;
    }
    return true;
}

// The units where the upper-case key differs from the normalised key of the
// same length (accents kept in one, folded in the other); -1 when it differs in
// length or in too many units for replacing them to be shorter.
qsizetype IndexStoreReplacedUnits(QStringView key1, QStringView key2)
{
    if (key1.size() != key2.size())
        return -1;
    qsizetype differ = 0;
    for (qsizetype i = 0; i < key1.size(); ++i)
        differ += key1[i] != key2[i];
    // Replacing costs a count, then a place and a unit for each differing unit, against a count
    // and every unit when stored whole. Example: 10 units with 3 differing gives 7 < 10, so 3;
    // with 5 differing, 11 is not below 10 and -1 keeps the key whole.
    return 2 * differ + 1 < key2.size() ? differ : -1;
}

} // namespace

CCmnRegIndexStore::TBlock CCmnRegIndexStore::BlockAt(quint32 block, TScratch *key1) const
{
    TBlock parts{};
    const char16_t *at = BlockStart(block);
    // code1 is the normalised key's length times two, its low bit set when its units are packed
    // two to a char16_t, low byte first.
    const quint32 code1 = TakeIndexStoreCount(at);
    parts.m_Size1 = code1 >> 1;
    if (code1 & 1) {
        // Packed units can only be read after unpacking into scratch; without scratch m_Key1 stays
        // null and only sizes and m_End may be used, as in BlockUnits and AppendRowOf.
        if (key1) {
            key1->resize(qsizetype(parts.m_Size1));
            for (quint32 i = 0; i < parts.m_Size1; ++i)
                (*key1)[qsizetype(i)] = char16_t((at[i / 2] >> (8 * (i % 2))) & 0xff);
            parts.m_Key1 = key1->constData();
        }
        // Five packed units take (5 + 1) / 2 = 3 units.
        at += (parts.m_Size1 + 1) / 2;
    } else {
        parts.m_Key1 = at;
        at += parts.m_Size1;
    }
    const quint32 code2 = TakeIndexStoreCount(at);
    // code2 0: the upper-case key is the normalised key itself; 1: it is that key with listed
    // units replaced, so m_Key2 points at the replacement list, which is stepped over here; any
    // higher code is the length plus two of a key stored whole.
    if (code2 == 0) {
        parts.m_Key2Code = 0;
        parts.m_Key2 = parts.m_Key1;
        parts.m_Size2 = parts.m_Size1;
    } else if (code2 == 1) {
        parts.m_Key2Code = 1;
        parts.m_Key2 = at;
        parts.m_Size2 = parts.m_Size1;
        const quint32 replaced = TakeIndexStoreCount(at);
        for (quint32 i = 0; i < replaced; ++i) {
            TakeIndexStoreCount(at);
            ++at;
        }
    } else {
        parts.m_Key2Code = 2;
        parts.m_Size2 = code2 - 2;
        parts.m_Key2 = at;
        at += parts.m_Size2;
    }
    // The name's code follows the same scheme: 0 is the upper-case key itself, 1 a mask of one bit
    // per unit in (size + 15) / 16 units, any higher the length plus two of a name stored whole.
    const quint32 code3 = TakeIndexStoreCount(at);
    parts.m_NameCode = std::min(code3, 2u);
    parts.m_Name = at;
    if (code3 == 0) {
        parts.m_NameSize = parts.m_Size2;
    } else if (code3 == 1) {
        parts.m_NameSize = parts.m_Size2;
        at += (parts.m_Size2 + 15) / 16;
    } else {
        parts.m_NameSize = code3 - 2;
        at += parts.m_NameSize;
    }
    // m_End is the first unit after the data, before the padding that rounds the block to
    // kBlockUnits.
    parts.m_End = at;
    return parts;
}

QStringView CCmnRegIndexStore::Key2Of(const TBlock &block, TScratch &scratch)
{
    if (block.m_Key2Code != 1)
        return QStringView(block.m_Key2, qsizetype(block.m_Size2));
    // Under code 1 both keys have the same length, so the normalised key is copied, then each
    // (place, unit) pair overwrites one unit.
    scratch.resize(qsizetype(block.m_Size1));
    std::copy(block.m_Key1, block.m_Key1 + block.m_Size1, scratch.begin());
    const char16_t *at = block.m_Key2;
    const quint32 replaced = TakeIndexStoreCount(at);
    for (quint32 i = 0; i < replaced; ++i) {
        const quint32 place = TakeIndexStoreCount(at);
        scratch[qsizetype(place)] = *at++;
    }
    return QStringView(scratch.constData(), scratch.size());
}

QStringView CCmnRegIndexStore::NameOf(const TBlock &block, TScratch &key2Scratch, TScratch &scratch)
{
    if (block.m_NameCode == 2)
        return QStringView(block.m_Name, qsizetype(block.m_NameSize));
    // With name code 0 the returned view may lie in key2Scratch, so that scratch must live as long
    // as the view.
    const QStringView key2 = Key2Of(block, key2Scratch);
    if (block.m_NameCode == 0)
        return key2;
    // A set bit i makes unit i the letter 32 above the upper-case unit, the pairing
    // IndexStoreLowerCaseOf checked when the mask was written.
    scratch.resize(key2.size());
    for (qsizetype i = 0; i < key2.size(); ++i) {
        const bool lower = (block.m_Name[i / 16] >> (i % 16)) & 1;
        scratch[i] = char16_t(key2[i].unicode() + (lower ? 32 : 0));
    }
    return QStringView(scratch.constData(), scratch.size());
}

QString CCmnRegIndexStore::Key1(qsizetype row) const
{
    TScratch key1;
    const TBlock block = Block(row, key1);
    return QStringView(block.m_Key1, qsizetype(block.m_Size1)).toString();
}

int CCmnRegIndexStore::CompareKey1(qsizetype row, QStringView key) const
{
    TScratch key1;
    const TBlock block = Block(row, key1);
    return QStringView(block.m_Key1, qsizetype(block.m_Size1)).compare(key);
}

QString CCmnRegIndexStore::Key2(qsizetype row) const
{
    TScratch key1;
    TScratch scratch;
    return Key2Of(Block(row, key1), scratch).toString();
}

QString CCmnRegIndexStore::Name(qsizetype row) const
{
    TScratch key1;
    TScratch key2;
    TScratch name;
    return NameOf(Block(row, key1), key2, name).toString();
}

CCmnRegIndexEntry CCmnRegIndexStore::Entry(qsizetype row) const
{
    TScratch key1;
    const TBlock block = Block(row, key1);
    TScratch key2;
    TScratch name;
    CCmnRegIndexEntry entry;
    entry.m_Key1 = QStringView(block.m_Key1, qsizetype(block.m_Size1)).toString();
    // Code 0 reuses the normalised key's string instead of building another.
    entry.m_Key2 = block.m_Key2Code == 0 ? entry.m_Key1 : Key2Of(block, key2).toString();
    entry.m_Key3 = NameOf(block, key2, name).toString();
    entry.m_Id = Id(row);
    return entry;
}

// Only the two keys are compared, so every row whose keys match gives 0 whatever its name or id.
int CCmnRegIndexStore::CompareKeys(qsizetype row, QStringView key1, QStringView key2) const
{
    TScratch key1Scratch;
    const TBlock block = Block(row, key1Scratch);
    if (const int c = QStringView(block.m_Key1, qsizetype(block.m_Size1)).compare(key1))
        return c;
    TScratch scratch;
    return Key2Of(block, scratch).compare(key2);
}

int CCmnRegIndexStore::Compare(qsizetype row, const CCmnRegIndexEntry &entry) const
{
    TScratch key1;
    const TBlock block = Block(row, key1);
    if (const int c = QStringView(block.m_Key1, qsizetype(block.m_Size1)).compare(entry.m_Key1))
        return c;
    TScratch key2;
    TScratch name;
    if (const int c = Key2Of(block, key2).compare(entry.m_Key2))
        return c;
    if (const int c = NameOf(block, key2, name).compare(entry.m_Key3))
        return c;
    const int id = Id(row);
    // The order of Less: normalised key, upper-case key, name, then id; negative when the row
    // sorts before the entry.
    return id < entry.m_Id ? -1 : (id > entry.m_Id ? 1 : 0);
}

bool CCmnRegIndexStore::Less(qsizetype a, qsizetype b) const
{
    TScratch key1x;
    TScratch key1y;
    const TBlock x = Block(a, key1x);
    const TBlock y = Block(b, key1y);
    if (const int c = QStringView(x.m_Key1, qsizetype(x.m_Size1)).compare(QStringView(y.m_Key1, qsizetype(y.m_Size1))))
        return c < 0;
    // Equal normalised keys are common (unnamed animals, repeated names): the
    // rest is made in scratch space on the stack, never on the heap.
    TScratch key2x;
    TScratch key2y;
    if (const int c = Key2Of(x, key2x).compare(Key2Of(y, key2y)))
        return c < 0;
    TScratch namex;
    TScratch namey;
    if (const int c = NameOf(x, key2x, namex).compare(NameOf(y, key2y, namey)))
        return c < 0;
    return Id(a) < Id(b);
}

std::vector<char16_t> &CCmnRegIndexStore::SegmentForAppend()
{
    // A segment takes new blocks while their starts fit in its bits. Past the
    // count of segments (many small ones joined), the texts are written afresh
    // into full segments, far fewer than that on any machine.
    const auto full = [this]() { return m_Segments.back().size() / kBlockUnits >= (1u << kSegmentShift); };
    // Compaction writes every live block into fresh segments, each filled to its limit before the
    // next, so far fewer than kMaxSegments remain; dead texts are dropped and m_DeadUnits starts
    // from zero.
    if (!m_Segments.empty() && m_Segments.size() >= kMaxSegments && full()) {
        CCmnRegIndexStore compact;
        compact.Reserve(Count());
        for (qsizetype row = 0; row < Count(); ++row)
            compact.AppendRowOf(*this, row);
        *this = std::move(compact);
    }
    if (m_Segments.empty() || full())
        m_Segments.emplace_back();
    return m_Segments.back();
}

quint32 CCmnRegIndexStore::AppendUnits(const char16_t *units, size_t count)
{
    std::vector<char16_t> &texts = SegmentForAppend();
    const size_t start = texts.size();
    // The start must fit below kSegmentShift bits of the handle, which the full() test in
    // SegmentForAppend keeps true.
    Q_ASSERT(start / kBlockUnits < (1u << kSegmentShift));
    texts.insert(texts.end(), units, units + count);
    // Padding to whole kBlockUnits lets a handle name a block by its start divided by kBlockUnits.
    texts.resize((texts.size() + kBlockUnits - 1) / kBlockUnits * kBlockUnits, char16_t(0));
    // The handle holds the segment's index above kSegmentShift bits and the block's place, in
    // kBlockUnits, below them.
    return quint32(((m_Segments.size() - 1) << kSegmentShift) | (start / kBlockUnits));
}

quint32 CCmnRegIndexStore::AppendTexts(const CCmnRegIndexEntry &entry)
{
    std::vector<char16_t> &texts = SegmentForAppend();
    const size_t start = texts.size();
    Q_ASSERT(start / kBlockUnits < (1u << kSegmentShift));
    const auto put = [&texts](QStringView text) {
        const char16_t *units = text.utf16();
        texts.insert(texts.end(), units, units + text.size());
    };
    const QStringView key1 = entry.m_Key1;
    const QStringView key2 = entry.m_Key2;
    const QStringView name = entry.m_Key3;
    // Most normalised keys are plain letters: their units take a byte each.
    const bool bytes = std::all_of(key1.cbegin(), key1.cend(), [](QChar unit) { return unit.unicode() < 0x100; });
    // Example: "AB" is all bytes, so the code is 2 * 2 + 1 = 5 and one unit, 0x4241, follows with
    // 'A' in the low byte. An empty key counts as bytes, with code 1 and no units.
    PutIndexStoreCount(texts, size_t(key1.size()) * 2 + (bytes ? 1 : 0));
    if (bytes) {
        const size_t packedAt = texts.size();
        texts.resize(packedAt + size_t(key1.size() + 1) / 2, char16_t(0));
        for (qsizetype i = 0; i < key1.size(); ++i)
            texts[packedAt + size_t(i) / 2] |= char16_t(key1[i].unicode() << (8 * (i % 2)));
    } else {
        put(key1);
    }
    if (SameIndexStoreText(key2, key1)) {
        PutIndexStoreCount(texts, 0);
    } else if (const qsizetype replaced = IndexStoreReplacedUnits(key1, key2); replaced >= 0) {
        PutIndexStoreCount(texts, 1);
        PutIndexStoreCount(texts, size_t(replaced));
        for (qsizetype i = 0; i < key2.size(); ++i) {
            if (key1[i] != key2[i]) {
                PutIndexStoreCount(texts, size_t(i));
                texts.push_back(key2[i].unicode());
            }
        }
    } else {
        PutIndexStoreCount(texts, size_t(key2.size()) + 2);
        put(key2);
    }
    if (SameIndexStoreText(name, key2)) {
        PutIndexStoreCount(texts, 0);
    } else if (IndexStoreNameFitsMask(name, key2)) {
        PutIndexStoreCount(texts, 1);
        const size_t maskAt = texts.size();
        // The mask starts cleared; bits are set only where the name differs from the upper-case
        // key, which IndexStoreNameFitsMask proved to be lower-case letters.
        texts.resize(maskAt + size_t(key2.size() + 15) / 16, char16_t(0));
        for (qsizetype i = 0; i < name.size(); ++i) {
            if (name[i] != key2[i])
                texts[maskAt + size_t(i) / 16] |= char16_t(1u << (i % 16));
        }
    } else {
        PutIndexStoreCount(texts, size_t(name.size()) + 2);
        put(name);
    }
    texts.resize((texts.size() + kBlockUnits - 1) / kBlockUnits * kBlockUnits, char16_t(0));
    return quint32(((m_Segments.size() - 1) << kSegmentShift) | (start / kBlockUnits));
}

quint32 CCmnRegIndexStore::BlockUnits(quint32 block) const
{
    // The block's units up to m_End, rounded up to whole kBlockUnits, which is what AppendTexts
    // took; Remove adds this to m_DeadUnits.
    const size_t units = size_t(BlockAt(block, nullptr).m_End - BlockStart(block));
    return quint32((units + kBlockUnits - 1) / kBlockUnits * kBlockUnits);
}

void CCmnRegIndexStore::Insert(qsizetype row, const CCmnRegIndexEntry &entry)
{
    // The row record alone is inserted in place, shifting the later rows; its texts go to the end
    // of the last segment.
    const quint32 block = AppendTexts(entry);
    m_Rows.insert(m_Rows.begin() + row, TRow{block, qint32(entry.m_Id)});
}

void CCmnRegIndexStore::Append(const CCmnRegIndexEntry &entry)
{
    const quint32 block = AppendTexts(entry);
    m_Rows.push_back(TRow{block, qint32(entry.m_Id)});
}

void CCmnRegIndexStore::Remove(qsizetype row)
{
    // The block stays in its segment as dead units; only the row record goes.
    m_DeadUnits += BlockUnits(m_Rows[size_t(row)].m_Block);
    m_Rows.erase(m_Rows.begin() + row);
    CompactIfWasteful();
}

void CCmnRegIndexStore::CompactIfWasteful()
{
    // An emptied store releases everything at once, dead texts included.
    if (m_Rows.empty()) {
        Clear();
        return;
    }
    // Rewriting costs the live texts once; waiting until half is dead makes that
    // a constant share of each removal.
    if (m_DeadUnits < 1024 || m_DeadUnits * 2 < size_t(TextUnits()))
        return;
    // Example: 3000 units held with 1600 dead gives 3200, not below 3000, so the 1400 live units
    // are rewritten; under 1024 dead units nothing is.
    CCmnRegIndexStore compact;
    compact.Reserve(Count());
    for (qsizetype row = 0; row < Count(); ++row)
        compact.AppendRowOf(*this, row);
    *this = std::move(compact);
}

void CCmnRegIndexStore::AppendRowOf(const CCmnRegIndexStore &other, qsizetype row)
{
    // The block is copied as it lies, with no decoding or re-encoding; only its handle is new,
    // pointing into this store's last segment.
    const TRow source = other.m_Rows[size_t(row)];
    const char16_t *start = other.BlockStart(source.m_Block);
    m_Rows.push_back(
        TRow{AppendUnits(start, size_t(other.BlockAt(source.m_Block, nullptr).m_End - start)), source.m_Id});
}

void CCmnRegIndexStore::AppendAll(CCmnRegIndexStore &&other)
{
    // Moving the segments would pass kMaxSegments, so the rows are copied instead, which fills
    // segments to their limit.
    if (m_Segments.size() + other.m_Segments.size() > kMaxSegments) {
        for (qsizetype row = 0; row < other.Count(); ++row)
            AppendRowOf(other, row);
        other.Clear();
        return;
    }
    // The handles keep their offsets; adding base raises each segment index by this store's
    // segment count, e.g. with 3 segments here, other's segment 0 becomes segment 3.
    const quint32 base = quint32(m_Segments.size()) << kSegmentShift;
    for (std::vector<char16_t> &segment : other.m_Segments)
        m_Segments.push_back(std::move(segment));
    m_Rows.reserve(m_Rows.size() + other.m_Rows.size());
    for (const TRow &row : other.m_Rows)
        m_Rows.push_back(TRow{base + row.m_Block, row.m_Id});
    // The moved segments still hold other's dead blocks, so they count toward compaction here.
    m_DeadUnits += other.m_DeadUnits;
    other.Clear();
}

void CCmnRegIndexStore::Reserve(qsizetype rows)
{
    m_Rows.reserve(size_t(rows));
}

void CCmnRegIndexStore::TakeFitted(CCmnRegIndexStore &other)
{
    // Own contents are released first; other's rows and segments are then copied into vectors
    // built from their contents.
    Clear();
    m_Rows.assign(other.m_Rows.cbegin(), other.m_Rows.cend());
    for (const std::vector<char16_t> &segment : other.m_Segments)
        m_Segments.emplace_back(segment.cbegin(), segment.cend());
    m_DeadUnits = other.m_DeadUnits;
    other.m_Rows.clear();
    // other is left with no rows and at most one segment, emptied but keeping its capacity.
    other.m_Segments.resize(std::min<size_t>(other.m_Segments.size(), 1));
    if (!other.m_Segments.empty())
        other.m_Segments.front().clear();
    other.m_DeadUnits = 0;
}

qsizetype CCmnRegIndexStore::TextUnits() const
{
    size_t units = 0;
    for (const std::vector<char16_t> &segment : m_Segments)
        units += segment.size();
    return qsizetype(units);
}

void CCmnRegIndexStore::Clear()
{
    // The keys of a million records are tens of megabytes, whose unmapping
    // would hold the windows' thread as a document is replaced.
    qsizetype bytes = qsizetype(m_Rows.capacity() * sizeof(TRow));
    // Capacities, not sizes, are counted, as that is the memory held.
    for (const std::vector<char16_t> &segment : m_Segments)
        bytes += qsizetype(segment.capacity() * sizeof(char16_t));
    // Both containers are moved out and left empty before being handed over, so the store is
    // usable at once.
    CCmnBackgroundRelease::ReleaseLarge(std::pair(std::exchange(m_Rows, {}), std::exchange(m_Segments, {})), bytes);
    m_DeadUnits = 0;
}

std::vector<quint32> CCmnRegIndexStore::Order() const
{
    // The normalised keys of the rows, for the index order.
    struct TKeys
    {
        const void *Place(quint32 at) const { return &store->m_Rows[at]; }
        // Only an address to fetch early: it lies depth / 2 units past the block start whether the
        // key is packed or not.
        const void *TextPlace(quint32 at, quint32 depth) const
        {
            return store->BlockStart(store->m_Rows[at].m_Block) + depth / 2;
        }
        quint32 Load(quint32 at, quint32 depth, char16_t *units, quint32 count) const
        {
            const char16_t *texts = store->BlockStart(store->m_Rows[at].m_Block);
            const quint32 code = TakeIndexStoreCount(texts);
            const quint32 size = code >> 1;
            // Past the key's end no units are loaded and 0 is returned; e.g. a 10-unit key at
            // depth 8 with count 8 gives 2 units.
            const quint32 length = depth < size ? std::min(size - depth, count) : 0;
            for (quint32 i = 0; i < length; ++i) {
                const quint32 place = depth + i;
                units[i] = (code & 1) ? char16_t((texts[place / 2] >> (8 * (place % 2))) & 0xff) : texts[place];
            }
            return length;
        }
        const CCmnRegIndexStore *store;
    };
    // Less decides between keys alike in every loaded unit, by the other keys, the name and the
    // id.
    return CmnRegIndexOrder(m_Rows.size(), TKeys{this}, [this](quint32 a, quint32 b) { return Less(a, b); });
}

void CCmnRegIndexStore::Permute(std::vector<quint32> &from)
{
    Q_ASSERT(from.size() == m_Rows.size());
    // Example: from {2, 0, 1} makes old row 2 the first row; only row records move, blocks stay
    // where they lie, and `from` is released.
    std::vector<TRow> rows(m_Rows.size());
    for (size_t at = 0; at < rows.size(); ++at)
        rows[at] = m_Rows[from[at]];
    m_Rows = std::move(rows);
    from = std::vector<quint32>();
}
