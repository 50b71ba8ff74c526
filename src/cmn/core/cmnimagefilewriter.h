#pragma once

#include <QImage>
#include <QString>

#include <thread>

// Writes an image file as CmnWriteImageFile does, on a worker thread, so that
// the caller's thread can do other work meanwhile (tear down the scene the
// image was drawn from, say) and the user waits for the longer of the two
// rather than for both. Only the image, its writer and the file are touched
// on the worker; the file and every message are those of CmnWriteImageFile.
// Where no thread can be started, Result writes the file on the caller's
// thread instead.
class CCmnImageFileWriter
{
public:
    // Starts writing at once. The image is shared with the worker: nobody
    // paints on it until the writing ends.
    CCmnImageFileWriter(const QString &path, const QImage &image, int quality);
    // Waits for the worker: no file is left half written behind the caller.
    ~CCmnImageFileWriter();

    CCmnImageFileWriter(const CCmnImageFileWriter &) = delete;
    CCmnImageFileWriter &operator=(const CCmnImageFileWriter &) = delete;

    // Waits until the file is written or given up: empty on success, else the
    // message naming the file and the system's reason.
    [[nodiscard]] QString Result();

private:
    void Write();

    const QString m_Path;
    const QImage m_Image;
    const int m_Quality;
    // A thread of its own, started from the caller's, sees the files as the
    // caller does (a mount made for the caller's thread alone, say); a pooled
    // thread made earlier might not.
    std::thread m_Worker;
    bool m_Written = false;
    QString m_Result;
};
