#include "cmnregindexentry.h"

#include "cmnindexkey.h"
#include "cmnregindexorder.h"

#include <algorithm>
#include <bit>

CCmnRegIndexEntry CmnRegMakeIndexKeys(QString name, bool foldAccents)
{
    const int flags = CmnIndexCollapseSpace | (foldAccents ? CmnIndexFoldAccents : 0);
    // A plain ASCII name upper-cases to its normalised key: the two keys share it.
    if (QString key = CmnPlainAsciiIndexText(name, flags); !key.isNull())
        return CCmnRegIndexEntry{key, key, std::move(name), 0};
    QString key1 = CmnNormaliseIndexText(name, flags);
    QString key2 = CmnUpperCaseText(name);
    if (key2 == key1)
        key2 = key1;
    return CCmnRegIndexEntry{std::move(key1), std::move(key2), std::move(name), 0};
}

bool CmnRegIndexEntryLess(const CCmnRegIndexEntry &a, const CCmnRegIndexEntry &b)
{
    if (const int c = a.m_Key1.compare(b.m_Key1))
        return c < 0;
    if (const int c = a.m_Key2.compare(b.m_Key2))
        return c < 0;
    if (const int c = a.m_Key3.compare(b.m_Key3))
        return c < 0;
    return a.m_Id < b.m_Id;
}

namespace CmnRegIndexOrderDetail {

// A range holds few distinct units (names share their words), so a three-way
// split, which sets all equal handles aside at once, does far less than a plain
// sort. Past a depth that only a crafted file reaches, the plain sort takes
// over, so no input makes it quadratic.
void SortByChunk(THandle *first, THandle *last, int depthLeft)
{
    constexpr qsizetype kSmall = 16;
    while (last - first > kSmall) {
        if (depthLeft-- == 0) {
            std::sort(first, last, ChunkLess);
            return;
        }
        THandle *middle = first + (last - first) / 2;
        const THandle pivot = ChunkLess(*first, *middle)
                                  ? (ChunkLess(*middle, last[-1]) ? *middle
                                                                  : (ChunkLess(*first, last[-1]) ? last[-1] : *first))
                                  : (ChunkLess(*first, last[-1]) ? *first
                                                                 : (ChunkLess(*middle, last[-1]) ? last[-1] : *middle));
        THandle *less = first;
        THandle *greater = last;
        for (THandle *at = first; at < greater;) {
            if (ChunkLess(*at, pivot))
                std::swap(*less++, *at++);
            else if (ChunkLess(pivot, *at))
                std::swap(*at, *--greater);
            else
                ++at;
        }
        // The smaller side first, by recursion, so the stack stays logarithmic.
        if (less - first < last - greater) {
            SortByChunk(first, less, depthLeft);
            first = greater;
        } else {
            SortByChunk(greater, last, depthLeft);
            last = less;
        }
    }
    std::sort(first, last, ChunkLess);
}

} // namespace CmnRegIndexOrderDetail

std::vector<quint32> CmnRegIndexEntryOrder(std::span<const CCmnRegIndexEntry> entries)
{
    struct TKeys
    {
        const void *Place(quint32 at) const { return &entries[at]; }
        const void *TextPlace(quint32 at, quint32 depth) const { return entries[at].m_Key1.constData() + depth; }
        quint32 Load(quint32 at, quint32 depth, char16_t *units, quint32 count) const
        {
            const QString &key = entries[at].m_Key1;
            const quint32 size = quint32(key.size());
            const quint32 length = depth < size ? std::min(size - depth, count) : 0;
            std::copy_n(reinterpret_cast<const char16_t *>(key.constData()) + depth, length, units);
            return length;
        }
        std::span<const CCmnRegIndexEntry> entries;
    };
    return CmnRegIndexOrder(entries.size(), TKeys{entries}, [&entries](quint32 a, quint32 b) {
        return CmnRegIndexEntryLess(entries[a], entries[b]);
    });
}
