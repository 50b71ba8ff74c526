#pragma once

#include <QIODevice>

#include <memory>

class CCmnReadAheadDevicePrivate;

// A read-only sequential device that reads another device ahead on a worker
// thread, so that making the bytes (inflating a file, say) overlaps with using
// them. The worker reads the source in calls of a fixed size and hands the bytes
// over in pieces through a queue of a few pieces: memory stays bounded however
// long the stream. From open until close the source belongs to the worker (its
// reads, and anything it does to its own underlying device on the way); the
// caller touches it again only after close, which stops and joins the worker.
class CCmnReadAheadDevice : public QIODevice
{
    Q_OBJECT
public:
    static constexpr qint64 kDefaultPieceSize = 64 * 1024;
    static constexpr int kDefaultQueuedPieces = 4;
    // The toolkit's own read size for a buffered device: a source read in calls of
    // this size sees the same calls as when its reader used it directly through
    // the buffer, so a source that drops what one call made before it failed
    // fails at the same byte.
    static constexpr qint64 kDefaultSourceReadSize = 16 * 1024;

    // The source is not owned; it must be open for reading when this device opens.
    explicit CCmnReadAheadDevice(QIODevice *source, qint64 pieceSize = kDefaultPieceSize,
                                 int queuedPieces = kDefaultQueuedPieces,
                                 qint64 sourceReadSize = kDefaultSourceReadSize);
    ~CCmnReadAheadDevice() override;

    bool isSequential() const override;
    // Read-only; starts the worker. False, the error string saying why and the
    // source untouched, when the system cannot start a thread: read it directly.
    bool open(OpenMode mode) override;
    // Stops the worker, also when it waits on a full queue, and joins it.
    void close() override;
    // The bytes ready now, plus one while the worker may still give more.
    qint64 bytesAvailable() const override;

protected:
    // Waits for the worker only while the request is not filled; bytes read
    // before a failure of the source come first, the failure (-1, with the
    // source's error string) on the next call, the end as 0.
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    std::unique_ptr<CCmnReadAheadDevicePrivate> d;
};
