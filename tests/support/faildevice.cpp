/*
 * A QBuffer whose writes are cut to a byte budget and then refused or stalled, and whose reads
 * stop short of a set offset and then fail there.
 */
#include "faildevice.h"

CFailDevice::CFailDevice(qint64 failAfterBytes, QObject *parent)
    : QBuffer(parent)
    , m_Remaining(failAfterBytes)
{
}

qint64 CFailDevice::readData(char *data, qint64 maxSize)
{
    if (m_ReadFailsAt < 0)
        return QBuffer::readData(data, maxSize);
    if (pos() >= m_ReadFailsAt) {
        setErrorString(QStringLiteral("FAILDEVICE"));
        return -1;
    }
    // A read that spans the offset is cut short. For example, at position 90 with the offset at
    // 100 and maxSize 30, it returns 10 bytes, and the next read fails.
    return QBuffer::readData(data, qMin(maxSize, m_ReadFailsAt - pos()));
}

qint64 CFailDevice::writeData(const char *data, qint64 size)
{
    if (m_Remaining <= 0) {
        if (m_Stall)
            return 0;
        setErrorString(m_WriteFailureText);
        return -1;
    }
    // A write larger than the budget is taken in part. With 5 bytes left and a write of 8, it
    // takes 5 and returns 5, and the next write is refused.
    const qint64 taken = qMin(size, m_Remaining);
    m_Remaining -= taken;
    return QBuffer::writeData(data, taken);
}
