/*
 * Turns a page set-up into bytes and back. Write puts out the tag and version, the printer name,
 * the default-paper flag, the paper code, an extension byte of 0 and then the margins block. Read
 * starts from the defaults, checks the header, clamps the paper code, skips any extension fields
 * and reads the margins. FromByteArray reads into a scratch object so that a failed read leaves
 * this one as it was.
 */
#include "cmnpagesetup.h"

#include "cmndatastream.h"
#include "cmnpapersizes.h"

#include <QDataStream>
#include <QIODevice>

namespace {

constexpr quint8 kPageSetupTag = 11;
constexpr quint8 kPageSetupVersion = 0;

} // namespace

bool CCmnPageSetup::operator==(const CCmnPageSetup &other) const
{
    return m_PrinterName == other.m_PrinterName && m_UseDefaultPaper == other.m_UseDefaultPaper
           && m_PaperSize == other.m_PaperSize && m_Margins == other.m_Margins;
}

QByteArray CCmnPageSetup::ToByteArray() const
{
    return CmnStreamBytes([this](QDataStream &out) { Write(out); });
}

bool CCmnPageSetup::FromByteArray(const QByteArray &bytes)
{
    QDataStream in(bytes);
    CmnPrepareDataStream(in);
    // Read resets and partly fills its object before it may fail, so only a complete read is
    // copied over this one.
    CCmnPageSetup read;
    if (!read.Read(in))
        return false;
    *this = read;
    return true;
}

void CCmnPageSetup::Write(QDataStream &out) const
{
    // The extension flag was meant for fields that never came; always 0.
    out << kPageSetupTag << kPageSetupVersion << m_PrinterName << m_UseDefaultPaper << m_PaperSize << quint8(0);
    m_Margins.Write(out);
}

bool CCmnPageSetup::Read(QDataStream &in)
{
    *this = CCmnPageSetup();
    if (!CmnReadBlockHeader(in, kPageSetupTag, kPageSetupVersion, nullptr))
        return false;
    CmnReadString(in, m_PrinterName);
    in >> m_UseDefaultPaper >> m_PaperSize;
    // A code beyond the list names no paper; Custom is what the toolkit makes of it.
    if (m_PaperSize > quint32(CmnPaperSizeCustom))
        m_PaperSize = CmnPaperSizeCustom;
    quint8 extension = 0;
    in >> extension;
    // A nonzero extension byte is followed by a flag and a value. They are read and dropped so
    // that the margins block is read from where it starts.
    if (extension != 0) {
        bool unusedFlag = false;
        quint32 unusedValue = 0;
        in >> unusedFlag >> unusedValue;
    }
    if (in.status() != QDataStream::Ok || !m_Margins.Read(in))
        return false;
    return in.status() == QDataStream::Ok;
}
