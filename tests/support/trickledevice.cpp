/*
 * Serves a byte array in reads of at most the step; unbuffered, so each read reaches readData
 * instead of a larger read-ahead.
 */
#include "trickledevice.h"

#include <algorithm>
#include <cstring>

CTrickleDevice::CTrickleDevice(const QByteArray &data, qint64 step)
    : m_Data(data)
    , m_Step(step)
{
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

qint64 CTrickleDevice::readData(char *data, qint64 maxSize)
{
    // Gives 0 once the data is used up.
    const qint64 size = std::min({maxSize, m_Step, qint64(m_Data.size()) - m_At});
    memcpy(data, m_Data.constData() + m_At, size_t(size));
    m_At += size;
    return size;
}
