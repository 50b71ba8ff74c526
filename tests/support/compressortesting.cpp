/*
 * Shared helpers for compressor tests. CmnTestCompress writes data through CCmnIOCompressor into a
 * memory buffer and returns the bytes it produced. CmnTestRandomBytes makes seeded data that does
 * not compress. CmnTestReadToEnd drains a device in fixed-size requests, either by reading or by
 * peeking and then skipping.
 */
#include "compressortesting.h"

#include <QBuffer>
#include <QRandomGenerator>

QByteArray CmnTestCompress(const QByteArray &data, ECmnIOCompressorFormat format, quint32 bufferSize)
{
    QBuffer buffer;
    CCmnIOCompressor device(&buffer, 6, bufferSize);
    device.SetStreamFormat(format);
    // A failed open, a short write or a failed Finish all give an empty array, so a caller cannot
    // tell which step failed.
    if (!device.open(QIODevice::WriteOnly) || device.write(data) != data.size() || !device.Finish())
        return {};
    device.close();
    return buffer.data();
}

QByteArray CmnTestRandomBytes(qsizetype size, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &byte : bytes)
        byte = char(random.bounded(256));
    return bytes;
}

CCmnTestReadResult CmnTestReadToEnd(QIODevice &device, qint64 request, bool peek)
{
    CCmnTestReadResult result;
    QByteArray block(request, Qt::Uninitialized);
    // The guard caps a run at a million requests, so a device that never returns 0 or -1 cannot
    // hang the test.
    for (int guard = 0; guard < 1000000; ++guard) {
        result.lastResult = peek ? device.peek(block.data(), request) : device.read(block.data(), request);
        if (result.lastResult <= 0)
            break;
        result.data.append(block.constData(), result.lastResult);
        // A device that cannot give back what it showed is as bad as a failure.
        if (peek && device.skip(result.lastResult) != result.lastResult) {
            result.lastResult = -1;
            break;
        }
    }
    return result;
}
