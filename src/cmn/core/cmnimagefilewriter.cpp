/*
 * Writes an image file on a worker thread started at construction; Result joins it, or writes on
 * the caller's thread when no worker started.
 */
#include "cmnimagefilewriter.h"

#include "cmnpagefiles.h"

#include <system_error>

CCmnImageFileWriter::CCmnImageFileWriter(const QString &path, const QImage &image, int quality)
    : m_Path(path)
    , m_Image(image)
    , m_Quality(quality)
{
    try {
        // The worker starts in the constructor body, after every member that Write uses is built.
        m_Worker = std::thread([this] { Write(); });
    } catch (const std::system_error &) {
        // No thread to be had: Result writes the file where it is asked.
    }
}

CCmnImageFileWriter::~CCmnImageFileWriter()
{
    if (m_Worker.joinable())
        m_Worker.join();
}

QString CCmnImageFileWriter::Result()
{
    // Without a worker, m_Written keeps a second call from writing the file again.
    if (m_Worker.joinable())
        m_Worker.join();
    else if (!m_Written)
        Write();
    return m_Result;
}

void CCmnImageFileWriter::Write()
{
    m_Result = CmnWriteImageFile(m_Path, m_Image, m_Quality);
    m_Written = true;
}
