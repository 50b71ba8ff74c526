/*
 * Reads n bits, from 1 to 32, into value, most significant first, starting a new byte of the run
 * whenever the current one is used up.
 */
#include "biolegacybitreader.h"

bool CBioLegacyBitReader::ReadBits(quint32 &value, int n)
{
    value = 0;
    if (n < 1 || n > 32)
        return false;
    while (n > 0) {
        if (m_BitsLeft == 0) {
            if (m_Left <= 0)
                return false;
            m_Current = *m_Next++;
            --m_Left;
            ++m_Touched;
            m_BitsLeft = 8;
        }
        const int take = qMin(n, m_BitsLeft);
        // From 10110010 with 8 bits left, taking 3 gives 101, that is 5.
        const quint32 bits = (quint32(m_Current) >> (m_BitsLeft - take)) & ((1u << take) - 1);
        value = (value << take) | bits;
        m_BitsLeft -= take;
        n -= take;
    }
    return true;
}
