/*
 * Keeps a column's values only while at most fifteen distinct ones appear. Values are told apart
 * by hash alone, and each row's value is stored as a four-bit code so that two rows share a byte.
 */
#include "bioimportfewvalues.h"

#include <algorithm>

namespace {

constexpr quint32 kFewRowsPerByte = 2;
constexpr int kFewCodeBits = 4;
constexpr quint8 kFewCodeMask = 0xF;

} // namespace

void CBioImportFewValues::Add(quint32 row, size_t hash, QStringView value)
{
    if (m_Many)
        return;
    qsizetype index = 0;
    while (index < Size() && m_Values[size_t(index)].m_Hash != hash)
        ++index;
    if (index == Size()) {
        // A sixteenth distinct value ends the keeping for good. Both vectors are swapped with
        // empty ones so their memory is freed, and every later Add returns at once.
        if (index == kMostValues) {
            m_Many = true;
            std::vector<SValue>().swap(m_Values);
            std::vector<quint8>().swap(m_Codes);
            return;
        }
        m_Values.push_back(SValue{hash, value.toString(), 0});
    }
    ++m_Values[size_t(index)].m_Count;
    const size_t byte = row / kFewRowsPerByte;
    if (m_Codes.size() <= byte)
        m_Codes.resize(byte + 1);
    // The code is the index plus one, so 0 stays free for an empty cell. For example, row 5 with
    // index 2 goes in byte 2, shifted 4 bits, as 0x30.
    m_Codes[byte] |= quint8((index + 1) << (row % kFewRowsPerByte * kFewCodeBits));
}

qsizetype CBioImportFewValues::IndexAt(quint32 row) const
{
    const size_t byte = row / kFewRowsPerByte;
    // Rows beyond the last stored byte, and every row once the values are many, read as empty.
    if (byte >= m_Codes.size())
        return -1;
    return qsizetype((m_Codes[byte] >> (row % kFewRowsPerByte * kFewCodeBits)) & kFewCodeMask) - 1;
}

qsizetype CBioImportFewValues::IndexOf(size_t hash) const
{
    const auto found = std::find_if(m_Values.cbegin(), m_Values.cend(),
                                    [hash](const SValue &value) { return value.m_Hash == hash; });
    return found == m_Values.cend() ? -1 : qsizetype(found - m_Values.cbegin());
}

bool CBioImportFewValues::Repeats() const
{
    return !m_Many && std::any_of(m_Values.cbegin(), m_Values.cend(), [](const SValue &value) {
        return value.m_Count > 1;
    });
}
