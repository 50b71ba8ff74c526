#include "cmnregindexstore.h"

#include "cmnregindexorder.h"

#include <algorithm>
#include <utility>

namespace {

// Counts are written 15 bits a unit, lowest first; a set top bit says more follow.
void PutIndexStoreCount(std::vector<char16_t> &texts, size_t count)
{
    while (count >= 0x8000) {
        texts.push_back(char16_t(0x8000 | (count & 0x7fff)));
        count >>= 15;
    }
    texts.push_back(char16_t(count));
}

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

bool SameIndexStoreText(const QString &a, const QString &b)
{
    return a.size() == b.size() && (a.constData() == b.constData() || a == b);
}

// Whether the name is the upper-case key with some ASCII letters in lower case,
// so that a mask of those letters and the key give it back.
bool IndexStoreNameFitsMask(const QString &name, const QString &key2)
{
    if (name.size() != key2.size())
        return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t n = name.at(i).unicode();
        const char16_t k = key2.at(i).unicode();
        if (n != k && !(k >= u'A' && k <= u'Z' && n == k + 32))
            return false;
    }
    return true;
}

} // namespace

CCmnRegIndexStore::TBlock CCmnRegIndexStore::BlockAt(quint32 block) const
{
    TBlock parts{};
    const char16_t *at = m_Texts.data() + size_t(block) * kBlockUnits;
    parts.m_Size1 = TakeIndexStoreCount(at);
    parts.m_Key1 = at;
    at += parts.m_Size1;
    if (const quint32 code = TakeIndexStoreCount(at); code == 0) {
        parts.m_Key2 = parts.m_Key1;
        parts.m_Size2 = parts.m_Size1;
    } else {
        parts.m_Size2 = code - 1;
        parts.m_Key2 = at;
        at += parts.m_Size2;
    }
    const quint32 code = TakeIndexStoreCount(at);
    parts.m_NameCode = std::min(code, 2u);
    parts.m_Name = at;
    if (code == 0) {
        parts.m_NameSize = parts.m_Size2;
    } else if (code == 1) {
        parts.m_NameSize = parts.m_Size2;
        at += (parts.m_Size2 + 15) / 16;
    } else {
        parts.m_NameSize = code - 2;
        at += parts.m_NameSize;
    }
    parts.m_End = quint32(at - m_Texts.data());
    return parts;
}

namespace {

// A name's unit as its block gives it.
inline char16_t IndexStoreNameUnit(const char16_t *key2, quint32 nameCode, const char16_t *name, quint32 i)
{
    switch (nameCode) {
    case 0:
        return key2[i];
    case 1:
        return char16_t(key2[i] + (((name[i / 16] >> (i % 16)) & 1) ? 32 : 0));
    default:
        return name[i];
    }
}

} // namespace

QString CCmnRegIndexStore::NameOf(const TBlock &block)
{
    if (block.m_NameCode == 2)
        return QString(reinterpret_cast<const QChar *>(block.m_Name), qsizetype(block.m_NameSize));
    QString name(qsizetype(block.m_NameSize), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(name.data());
    for (quint32 i = 0; i < block.m_NameSize; ++i)
        out[i] = IndexStoreNameUnit(block.m_Key2, block.m_NameCode, block.m_Name, i);
    return name;
}

QStringView CCmnRegIndexStore::Key1(qsizetype row) const
{
    const TBlock block = Block(row);
    return QStringView(block.m_Key1, qsizetype(block.m_Size1));
}

QStringView CCmnRegIndexStore::Key2(qsizetype row) const
{
    const TBlock block = Block(row);
    return QStringView(block.m_Key2, qsizetype(block.m_Size2));
}

QString CCmnRegIndexStore::Name(qsizetype row) const
{
    return NameOf(Block(row));
}

CCmnRegIndexEntry CCmnRegIndexStore::Entry(qsizetype row) const
{
    const TBlock block = Block(row);
    CCmnRegIndexEntry entry;
    entry.m_Key1 = QStringView(block.m_Key1, qsizetype(block.m_Size1)).toString();
    entry.m_Key2 = block.m_Key2 == block.m_Key1 ? entry.m_Key1
                                                : QStringView(block.m_Key2, qsizetype(block.m_Size2)).toString();
    entry.m_Key3 = NameOf(block);
    entry.m_Id = Id(row);
    return entry;
}

namespace {

int CompareIndexStoreUnits(const char16_t *a, quint32 aSize, const char16_t *b, quint32 bSize)
{
    return QStringView(a, qsizetype(aSize)).compare(QStringView(b, qsizetype(bSize)));
}

} // namespace

int CCmnRegIndexStore::Compare(qsizetype row, const CCmnRegIndexEntry &entry) const
{
    const TBlock block = Block(row);
    if (const int c = QStringView(block.m_Key1, qsizetype(block.m_Size1)).compare(entry.m_Key1))
        return c;
    if (const int c = QStringView(block.m_Key2, qsizetype(block.m_Size2)).compare(entry.m_Key2))
        return c;
    // Names that only differ where the keys cannot see: rare, so compared plainly.
    if (const int c = NameOf(block).compare(entry.m_Key3))
        return c;
    const int id = Id(row);
    return id < entry.m_Id ? -1 : (id > entry.m_Id ? 1 : 0);
}

bool CCmnRegIndexStore::Less(qsizetype a, qsizetype b) const
{
    const TBlock x = Block(a);
    const TBlock y = Block(b);
    if (const int c = CompareIndexStoreUnits(x.m_Key1, x.m_Size1, y.m_Key1, y.m_Size1))
        return c < 0;
    if (const int c = CompareIndexStoreUnits(x.m_Key2, x.m_Size2, y.m_Key2, y.m_Size2))
        return c < 0;
    // Equal keys are common (unnamed animals, repeated names): the names are
    // compared unit by unit where they lie, without making them.
    const quint32 common = std::min(x.m_NameSize, y.m_NameSize);
    for (quint32 i = 0; i < common; ++i) {
        const char16_t u = IndexStoreNameUnit(x.m_Key2, x.m_NameCode, x.m_Name, i);
        const char16_t v = IndexStoreNameUnit(y.m_Key2, y.m_NameCode, y.m_Name, i);
        if (u != v)
            return u < v;
    }
    if (x.m_NameSize != y.m_NameSize)
        return x.m_NameSize < y.m_NameSize;
    return Id(a) < Id(b);
}

quint32 CCmnRegIndexStore::AppendUnits(const char16_t *units, size_t count)
{
    const size_t start = m_Texts.size();
    m_Texts.insert(m_Texts.end(), units, units + count);
    PadToBlock();
    Q_ASSERT(start / kBlockUnits <= 0xffffffffu);
    return quint32(start / kBlockUnits);
}

void CCmnRegIndexStore::PadToBlock()
{
    m_Texts.resize((m_Texts.size() + kBlockUnits - 1) / kBlockUnits * kBlockUnits, char16_t(0));
}

quint32 CCmnRegIndexStore::AppendTexts(const CCmnRegIndexEntry &entry)
{
    const size_t start = m_Texts.size();
    const auto put = [this](const QString &text) {
        const char16_t *units = reinterpret_cast<const char16_t *>(text.constData());
        m_Texts.insert(m_Texts.end(), units, units + text.size());
    };
    PutIndexStoreCount(m_Texts, size_t(entry.m_Key1.size()));
    put(entry.m_Key1);
    if (SameIndexStoreText(entry.m_Key2, entry.m_Key1)) {
        PutIndexStoreCount(m_Texts, 0);
    } else {
        PutIndexStoreCount(m_Texts, size_t(entry.m_Key2.size()) + 1);
        put(entry.m_Key2);
    }
    if (SameIndexStoreText(entry.m_Key3, entry.m_Key2)) {
        PutIndexStoreCount(m_Texts, 0);
    } else if (IndexStoreNameFitsMask(entry.m_Key3, entry.m_Key2)) {
        PutIndexStoreCount(m_Texts, 1);
        const size_t maskAt = m_Texts.size();
        m_Texts.resize(maskAt + size_t(entry.m_Key2.size() + 15) / 16, char16_t(0));
        for (qsizetype i = 0; i < entry.m_Key3.size(); ++i) {
            if (entry.m_Key3.at(i) != entry.m_Key2.at(i))
                m_Texts[maskAt + size_t(i) / 16] |= char16_t(1u << (i % 16));
        }
    } else {
        PutIndexStoreCount(m_Texts, size_t(entry.m_Key3.size()) + 2);
        put(entry.m_Key3);
    }
    PadToBlock();
    Q_ASSERT(start / kBlockUnits <= 0xffffffffu);
    return quint32(start / kBlockUnits);
}

void CCmnRegIndexStore::Insert(qsizetype row, const CCmnRegIndexEntry &entry)
{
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
    const TRow removed = m_Rows[size_t(row)];
    m_Rows.erase(m_Rows.begin() + row);
    const size_t start = size_t(removed.m_Block) * kBlockUnits;
    const size_t end = (size_t(BlockAt(removed.m_Block).m_End) + kBlockUnits - 1) / kBlockUnits * kBlockUnits;
    m_DeadUnits += end - start;
    CompactIfWasteful();
}

void CCmnRegIndexStore::CompactIfWasteful()
{
    if (m_Rows.empty()) {
        m_Texts = std::vector<char16_t>();
        m_DeadUnits = 0;
        return;
    }
    // Rewriting costs the live texts once; waiting until half is dead makes that
    // a constant share of each removal.
    if (m_DeadUnits < 1024 || m_DeadUnits * 2 < m_Texts.size())
        return;
    std::vector<char16_t> texts;
    texts.reserve(m_Texts.size() - m_DeadUnits);
    for (TRow &row : m_Rows) {
        const size_t start = size_t(row.m_Block) * kBlockUnits;
        const size_t end = BlockAt(row.m_Block).m_End;
        row.m_Block = quint32(texts.size() / kBlockUnits);
        texts.insert(texts.end(), m_Texts.begin() + qsizetype(start), m_Texts.begin() + qsizetype(end));
        texts.resize((texts.size() + kBlockUnits - 1) / kBlockUnits * kBlockUnits, char16_t(0));
    }
    m_Texts = std::move(texts);
    m_DeadUnits = 0;
}

void CCmnRegIndexStore::AppendRowOf(const CCmnRegIndexStore &other, qsizetype row)
{
    const TRow source = other.m_Rows[size_t(row)];
    const char16_t *start = other.m_Texts.data() + size_t(source.m_Block) * kBlockUnits;
    const char16_t *end = other.m_Texts.data() + other.BlockAt(source.m_Block).m_End;
    m_Rows.push_back(TRow{AppendUnits(start, size_t(end - start)), source.m_Id});
}

void CCmnRegIndexStore::AppendAll(CCmnRegIndexStore &&other)
{
    PadToBlock();
    const size_t base = m_Texts.size() / kBlockUnits;
    m_Texts.insert(m_Texts.end(), other.m_Texts.cbegin(), other.m_Texts.cend());
    m_Rows.reserve(m_Rows.size() + other.m_Rows.size());
    for (const TRow &row : other.m_Rows)
        m_Rows.push_back(TRow{quint32(base + row.m_Block), row.m_Id});
    m_DeadUnits += other.m_DeadUnits;
    other.Clear();
}

void CCmnRegIndexStore::Reserve(qsizetype rows, qsizetype textUnits)
{
    m_Rows.reserve(size_t(rows));
    m_Texts.reserve(size_t(textUnits));
}

void CCmnRegIndexStore::Clear()
{
    m_Rows = std::vector<TRow>();
    m_Texts = std::vector<char16_t>();
    m_DeadUnits = 0;
}

std::vector<quint32> CCmnRegIndexStore::Order() const
{
    // The normalised keys of the rows, for the index order.
    struct TKeys
    {
        const void *Place(quint32 at) const { return &store->m_Rows[at]; }
        std::pair<const char16_t *, quint32> Key1(quint32 at) const
        {
            const char16_t *units = store->m_Texts.data() + size_t(store->m_Rows[at].m_Block) * kBlockUnits;
            const quint32 size = TakeIndexStoreCount(units);
            return {units, size};
        }
        const CCmnRegIndexStore *store;
    };
    return CmnRegIndexOrder(m_Rows.size(), TKeys{this}, [this](quint32 a, quint32 b) { return Less(a, b); });
}

void CCmnRegIndexStore::Permute(std::vector<quint32> &from)
{
    Q_ASSERT(from.size() == m_Rows.size());
    std::vector<TRow> rows(m_Rows.size());
    for (size_t at = 0; at < rows.size(); ++at)
        rows[at] = m_Rows[from[at]];
    m_Rows = std::move(rows);
    from = std::vector<quint32>();
}
