/*
 * Peeks ahead of a QDataStream's device into its own buffer for a byte cursor, then skips exactly
 * the bytes decoded. Only a stream with a device, at Qt 4.6, big-endian and in double precision,
 * is looked at.
 */
#include "cmnstreamwindow.h"

#include <QDataStream>
#include <QIODevice>

#include <algorithm>

CCmnStreamWindow::CCmnStreamWindow(QDataStream &stream, qsizetype size)
    : m_Stream(stream),
      m_Size(size),
      m_Usable(stream.device() && stream.version() == QDataStream::Qt_4_6
               && stream.byteOrder() == QDataStream::BigEndian
               && stream.floatingPointPrecision() == QDataStream::DoublePrecision)
{
}

CCmnByteCursor CCmnStreamWindow::Look()
{
    qint64 got = 0;
    if (m_Usable && m_Stream.status() == QDataStream::Ok) {
        m_Bytes.resize(m_Size);
        // A failed peek returns -1, which becomes an empty cursor below.
        got = m_Stream.device()->peek(m_Bytes.data(), m_Size);
    }
    return CCmnByteCursor(m_Bytes.constData(), qsizetype(std::max<qint64>(got, 0)));
}

void CCmnStreamWindow::Take(qsizetype size)
{
    // A skip shorter than asked leaves the stream ReadPastEnd.
    if (size > 0 && m_Stream.device()->skip(size) != size)
        m_Stream.setStatus(QDataStream::ReadPastEnd);
}
