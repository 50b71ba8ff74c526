#include "biosexwordmemo.h"

#include "biosexwords.h"
#include "cmntext.h"

int CBioSexWordMemo::Sex(QStringView cell, bool *gelding)
{
    // A sex column writes a handful of words: more than this are looked up each time.
    constexpr size_t kRemembered = 8;
    for (const SEntry &entry : m_Entries) {
        if (CmnSameShortText(entry.m_Cell, cell)) {
            if (gelding)
                *gelding = entry.m_Gelding;
            return entry.m_Sex;
        }
    }
    bool isGelding = false;
    const int sex = m_Words.Sex(cell, true, &isGelding);
    if (m_Entries.size() < kRemembered)
        m_Entries.push_back(SEntry{cell.toString(), sex, isGelding});
    if (gelding)
        *gelding = isGelding;
    return sex;
}
