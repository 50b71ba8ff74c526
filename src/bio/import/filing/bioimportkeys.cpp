#include "bioimportkeys.h"

#include "cmncomposedtext.h"

#include <algorithm>

namespace {

// Units below U+0300, where the combining marks begin, compose as they are
// written: most keys are told so in a loop that stays inline.
bool KeysComposeAsWritten(QStringView cell)
{
    return std::all_of(cell.utf16(), cell.utf16() + cell.size(), [](char16_t c) { return c < 0x300; });
}

} // namespace

CBioImportKeys::CBioImportKeys(bool caseSensitive)
    : m_Numbers(caseSensitive)
{
}

int CBioImportKeys::Key(QStringView cell)
{
    m_LastWasNew = false;
    if (cell.isEmpty())
        return kNone;
    const qsizetype before = m_Numbers.Count();
    // "Zoë" written with its accent apart, as Mac programs write it, is the
    // same key as "Zoë" written whole.
    const int number = !KeysComposeAsWritten(cell) && CmnMayChangeWhenComposed(cell)
                           ? m_Numbers.NumberOf(CmnComposed(cell))
                           : m_Numbers.NumberOf(cell);
    m_LastWasNew = m_Numbers.Count() != before;
    return number;
}

void CBioImportKeys::Reserve(qsizetype keys)
{
    m_Numbers.Reserve(keys);
    m_Letters.reserve(size_t(std::max<qsizetype>(keys, 0)));
}

void CBioImportKeys::KeepLetters(int key, QStringView cell, bool own)
{
    if (key == kNone)
        return;
    if (size_t(key) >= m_Letters.size())
        m_Letters.resize(size_t(key) + 1);
    SLetters &letters = m_Letters[size_t(key)];
    if (letters.m_Text.isNull() || (own && !letters.m_Own)) {
        // Letters written as they fold share the key's text.
        const QString &folded = Folded(key);
        letters = SLetters{folded == cell ? folded : cell.toString(), own};
    }
}

const QString &CBioImportKeys::Letters(int key) const
{
    const auto index = size_t(key);
    return index < m_Letters.size() && !m_Letters[index].m_Text.isNull() ? m_Letters[index].m_Text : Folded(key);
}

int CBioImportKeys::SexVariant(int key, int sex)
{
    const QString letters = Letters(key);
    const int variant =
        m_Numbers.Number(QLatin1Char(' ') + Folded(key) + QLatin1Char(' ') + QString::number(sex));
    KeepLetters(variant, letters, true);
    return variant;
}
