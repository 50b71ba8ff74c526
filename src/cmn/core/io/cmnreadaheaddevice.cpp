#include "cmnreadaheaddevice.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

// Bytes the worker has read, handed to the reader whole.
struct CReadAheadPiece
{
    std::unique_ptr<char[]> bytes;
    qint64 size = 0;
};

class CCmnReadAheadDevicePrivate
{
public:
    CCmnReadAheadDevicePrivate(QIODevice *source, qint64 pieceSize, int queuedPieces, qint64 sourceReadSize);

    // False, with the system's reason, when no thread could be started.
    bool Start(QString &error);
    void Stop();
    void Work();
    // Gives the reader the next queued piece, waiting for the worker while the
    // queue is empty; false once nothing more will come.
    bool TakeNextPiece();

    QIODevice *const m_Source;
    const qint64 m_SourceReadSize;
    const qint64 m_PieceSize;
    const size_t m_QueuedPieces;

    std::thread m_Worker;
    // Read by the worker between its calls of the source, so that a close does
    // not wait for a whole piece.
    std::atomic<bool> m_Stop = false;

    std::mutex m_Mutex;
    std::condition_variable m_PieceQueued; // or the worker finished
    std::condition_variable m_PieceTaken;  // or a stop was asked
    // Guarded by the mutex:
    std::deque<CReadAheadPiece> m_Queue;
    std::vector<std::unique_ptr<char[]>> m_Spare; // taken pieces, reused rather than reallocated
    bool m_Finished = false;                      // the worker queues nothing more
    bool m_Failed = false;
    QString m_Error;

    // The reader's own: the piece it is taking bytes from.
    CReadAheadPiece m_Current;
    qint64 m_Offset = 0;
};

CCmnReadAheadDevicePrivate::CCmnReadAheadDevicePrivate(QIODevice *source, qint64 pieceSize, int queuedPieces,
                                                       qint64 sourceReadSize)
    : m_Source(source)
    , m_SourceReadSize(std::max<qint64>(sourceReadSize, 1))
    // Whole calls of the source per piece, so that every call asks for the same size.
    , m_PieceSize(std::max<qint64>((pieceSize + m_SourceReadSize - 1) / m_SourceReadSize, 1) * m_SourceReadSize)
    , m_QueuedPieces(size_t(std::max(queuedPieces, 1)))
{
}

bool CCmnReadAheadDevicePrivate::Start(QString &error)
{
    m_Stop = false;
    m_Finished = false;
    m_Failed = false;
    m_Error.clear();
    try {
        m_Worker = std::thread([this] { Work(); });
    } catch (const std::system_error &failure) {
        error = QStringLiteral("Cannot start a thread to read ahead: %1").arg(QString::fromLocal8Bit(failure.what()));
        return false;
    }
    return true;
}

void CCmnReadAheadDevicePrivate::Stop()
{
    {
        const std::lock_guard lock(m_Mutex);
        m_Stop = true;
    }
    m_PieceTaken.notify_all();
    if (m_Worker.joinable())
        m_Worker.join();
    m_Queue.clear();
    m_Spare.clear();
    m_Current = CReadAheadPiece();
    m_Offset = 0;
}

void CCmnReadAheadDevicePrivate::Work()
{
    for (;;) {
        std::unique_ptr<char[]> bytes;
        {
            std::unique_lock lock(m_Mutex);
            m_PieceTaken.wait(lock, [this] { return m_Stop || m_Queue.size() < m_QueuedPieces; });
            if (m_Stop)
                return;
            if (!m_Spare.empty()) {
                bytes = std::move(m_Spare.back());
                m_Spare.pop_back();
            }
        }
        if (!bytes)
            bytes = std::make_unique_for_overwrite<char[]>(size_t(m_PieceSize));

        qint64 size = 0;
        bool ended = false;
        bool failed = false;
        QString error;
        while (size < m_PieceSize && !m_Stop) {
            // A short read is not the end: a source may give what it has and the
            // end (or its failure) on the next call.
            const qint64 got = m_Source->read(bytes.get() + size, std::min(m_SourceReadSize, m_PieceSize - size));
            if (got < 0) {
                failed = true;
                error = m_Source->errorString();
                break;
            }
            if (got == 0) {
                ended = true;
                break;
            }
            size += got;
        }

        {
            const std::lock_guard lock(m_Mutex);
            if (size > 0)
                m_Queue.push_back({std::move(bytes), size});
            else
                m_Spare.push_back(std::move(bytes));
            if (ended || failed) {
                m_Finished = true;
                m_Failed = failed;
                m_Error = error;
            }
        }
        m_PieceQueued.notify_one();
        if (ended || failed)
            return;
    }
}

bool CCmnReadAheadDevicePrivate::TakeNextPiece()
{
    {
        std::unique_lock lock(m_Mutex);
        if (m_Current.bytes)
            m_Spare.push_back(std::move(m_Current.bytes));
        m_Current = CReadAheadPiece();
        m_Offset = 0;
        m_PieceQueued.wait(lock, [this] { return !m_Queue.empty() || m_Finished; });
        if (m_Queue.empty())
            return false;
        m_Current = std::move(m_Queue.front());
        m_Queue.pop_front();
    }
    m_PieceTaken.notify_one();
    return true;
}

CCmnReadAheadDevice::CCmnReadAheadDevice(QIODevice *source, qint64 pieceSize, int queuedPieces,
                                         qint64 sourceReadSize)
    : d(std::make_unique<CCmnReadAheadDevicePrivate>(source, pieceSize, queuedPieces, sourceReadSize))
{
}

CCmnReadAheadDevice::~CCmnReadAheadDevice()
{
    close();
}

bool CCmnReadAheadDevice::isSequential() const
{
    return true;
}

bool CCmnReadAheadDevice::open(OpenMode mode)
{
    if (isOpen()) {
        qWarning("CCmnReadAheadDevice::open: device already open");
        return false;
    }
    if (!mode.testFlag(ReadOnly) || mode.testFlag(WriteOnly)) {
        qWarning("CCmnReadAheadDevice::open: only the ReadOnly mode is supported");
        return false;
    }
    if (!d->m_Source || !d->m_Source->isReadable()) {
        setErrorString(QStringLiteral("The source device is not open for reading"));
        return false;
    }
    if (!QIODevice::open(mode))
        return false;
    QString error;
    if (!d->Start(error)) {
        QIODevice::close();
        setErrorString(error);
        return false;
    }
    return true;
}

void CCmnReadAheadDevice::close()
{
    if (!isOpen())
        return;
    d->Stop();
    QIODevice::close();
}

qint64 CCmnReadAheadDevice::bytesAvailable() const
{
    if (!isOpen())
        return 0;
    qint64 count = QIODevice::bytesAvailable() + d->m_Current.size - d->m_Offset;
    const std::lock_guard lock(d->m_Mutex);
    for (const CReadAheadPiece &piece : d->m_Queue)
        count += piece.size;
    // Otherwise a reader would take an empty queue for the end.
    if (!d->m_Finished)
        ++count;
    return count;
}

qint64 CCmnReadAheadDevice::readData(char *data, qint64 maxSize)
{
    qint64 done = 0;
    while (done < maxSize) {
        if (d->m_Offset == d->m_Current.size && !d->TakeNextPiece())
            break;
        const qint64 size = std::min(maxSize - done, d->m_Current.size - d->m_Offset);
        std::memcpy(data + done, d->m_Current.bytes.get() + d->m_Offset, size_t(size));
        d->m_Offset += size;
        done += size;
    }
    if (done > 0)
        return done;
    const std::lock_guard lock(d->m_Mutex);
    if (!d->m_Failed)
        return 0;
    setErrorString(d->m_Error);
    return -1;
}

qint64 CCmnReadAheadDevice::writeData(const char *, qint64)
{
    return -1;
}
