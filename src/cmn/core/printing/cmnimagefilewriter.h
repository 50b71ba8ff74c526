#pragma once

#include <QImage>
#include <QString>

#include <semaphore>
#include <thread>

// Writes an image file as CmnWriteImageFile does, on a worker thread: the file
// is opened there while the caller draws the image, then encoded and committed
// there while the caller does other work (tears down the scene it drew from,
// say), so that the user waits for the longer of the two rather than for both.
// Only the image, its writer and the file are touched on the worker; the file
// and every message are those of CmnWriteImageFile. Where no thread can be
// started, Write writes the file on the caller's thread instead.
class CCmnImageFileWriter
{
public:
    // Starts the worker, which opens the file and waits for the image.
    CCmnImageFileWriter(const QString &path, int quality);
    // Waits as Result does: nothing is left half written.
    ~CCmnImageFileWriter();

    CCmnImageFileWriter(const CCmnImageFileWriter &) = delete;
    CCmnImageFileWriter &operator=(const CCmnImageFileWriter &) = delete;

    // Waits until the file is opened, and gives the message of a file that
    // could not be (a folder missing or not writable, a name the system
    // refuses): asked before drawing, a failure costs no drawing. Empty once
    // the file is open.
    [[nodiscard]] QString OpenResult();
    // Hands the drawn image over to be written, once. The image is shared with
    // the worker: nobody paints on it until the writing ends.
    void Write(const QImage &image);
    // Waits until the file is written, or given up when no image was handed
    // over: empty on success, else the message naming the file and the
    // system's reason.
    [[nodiscard]] QString Result();

private:
    void Work();
    void Join();

    const QString m_Path;
    const int m_Quality;
    // A thread of its own, started from the caller's, sees the files as the
    // caller does (a mount made for the caller's thread alone, say); a pooled
    // thread made earlier might not.
    std::thread m_Worker;
    // The standard library's, whose ordering of the two threads' fields a
    // thread checker sees, as it cannot see the toolkit's inside its library.
    // Released once the image is handed over or given up.
    std::binary_semaphore m_Handed{0};
    // Released once the worker has tried to open the file.
    std::binary_semaphore m_Opened{0};
    QString m_OpenResult;
    bool m_HasImage = false;
    QImage m_Image;
    QString m_Result;
};
