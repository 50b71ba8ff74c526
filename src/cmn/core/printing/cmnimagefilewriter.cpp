#include "cmnimagefilewriter.h"

#include "cmnpagefiles.h"

#include <QSaveFile>

#include <system_error>

CCmnImageFileWriter::CCmnImageFileWriter(const QString &path, int quality)
    : m_Path(path)
    , m_Quality(quality)
{
    try {
        m_Worker = std::thread([this] { Work(); });
    } catch (const std::system_error &) {
        // No thread to be had: Write writes the file where it is called.
    }
}

CCmnImageFileWriter::~CCmnImageFileWriter()
{
    Join();
}

QString CCmnImageFileWriter::OpenResult()
{
    if (!m_Worker.joinable()) {
        // Without a worker, the file is tried where the image is written: a
        // file opened and given up here leaves the path as it was.
        QSaveFile file;
        return CmnOpenImageFile(file, m_Path);
    }
    // Once taken, the result stays for later calls.
    m_Opened.acquire();
    m_Opened.release();
    return m_OpenResult;
}

void CCmnImageFileWriter::Write(const QImage &image)
{
    if (m_HasImage)
        return;
    m_Image = image;
    m_HasImage = true;
    if (m_Worker.joinable())
        m_Handed.release();
    else
        m_Result = CmnWriteImageFile(m_Path, m_Image, m_Quality);
}

QString CCmnImageFileWriter::Result()
{
    Join();
    return m_Result;
}

void CCmnImageFileWriter::Join()
{
    if (!m_Worker.joinable())
        return;
    // Without an image the worker gives the file up.
    if (!m_HasImage)
        m_Handed.release();
    m_Worker.join();
}

void CCmnImageFileWriter::Work()
{
    QSaveFile file;
    m_Result = CmnOpenImageFile(file, m_Path);
    m_OpenResult = m_Result;
    m_Opened.release();
    if (!m_Result.isEmpty())
        return;
    m_Handed.acquire();
    // Read only once handed over: the caller set both before the release.
    if (m_HasImage)
        m_Result = CmnFinishImageFile(file, m_Path, m_Image, m_Quality);
}
