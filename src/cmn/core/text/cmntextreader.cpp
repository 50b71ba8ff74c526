#include "cmntextreader.h"

#include "cmnfilenames.h"
#include "cmntext.h"
#include "cmntextencoding.h"
#include "cmnutf8scanner.h"

#include <QIODevice>
#include <QTextCodec>

#include <algorithm>

namespace {

// Large files are decoded this many bytes at a time, never held whole as text.
constexpr qint64 kChunkSize = 10000;
constexpr int kUtf8Mib = 106;

} // namespace

CCmnTextReader::CCmnTextReader()
    : m_LineEndingCode(CmnLineEndingCRLF)
{
}

CCmnTextReader::~CCmnTextReader() = default;

QString CCmnTextReader::Open(const CCmnTextEncoding &encoding, QIODevice *device)
{
    // A failed open must not leave an earlier device's text behind.
    m_Device = nullptr;
    m_Buffer.clear();
    m_Position = 0;
    m_NextCr = m_NextLf = -1;
    m_ExpectedMark.clear();
    m_HeldBack.clear();
    m_ErrorText.clear();

    const QString codecError = CmnCheckCodecName(encoding.m_CodecName);
    if (!codecError.isEmpty())
        return codecError;
    m_Codec = CmnCodecForName(encoding.m_CodecName);
    m_Decoder.reset(m_Codec->makeDecoder());
    if (!m_Decoder)
        return QStringLiteral("internal error, cannot create text decoder");
    m_LineEndingCode = CmnLineEndingCode(encoding.m_LineEndingName);
    m_Device = device;
    if (encoding.m_ByteOrderMark)
        m_ExpectedMark = CmnByteOrderMark(encoding.m_CodecName);
    ReadChunk();
    m_ExpectedMark.clear();
    return QString();
}

void CCmnTextReader::OpenString(qint32 lineEndingCode, const QString &text)
{
    m_Device = nullptr;
    const bool known = lineEndingCode >= CmnLineEndingCR && lineEndingCode <= CmnLineEndingPlatform;
    m_LineEndingCode = known ? lineEndingCode : qint32(CmnLineEndingPlatform);
    m_Buffer = text;
    m_Position = 0;
    m_NextCr = m_NextLf = -1;
    m_ExpectedMark.clear();
    m_HeldBack.clear();
    m_ErrorText.clear();
}

void CCmnTextReader::ReadChunk()
{
    m_Position = 0;
    m_NextCr = m_NextLf = -1;
    m_Buffer.clear();
    if (!m_Device || !m_Decoder || HasFailed())
        return;
    // Bytes that decode to nothing (only the mark, or the first part of one
    // character from a device that hands out little at a time) are not the end.
    while (m_Buffer.isEmpty()) {
        QByteArray bytes = m_HeldBack;
        m_HeldBack.clear();
        const qsizetype held = bytes.size();
        bytes.resize(held + kChunkSize);
        const qint64 got = m_Device->read(bytes.data() + held, kChunkSize);
        if (got < 0) {
            m_ErrorText = CmnDeviceReadErrorText(*m_Device);
            return;
        }
        bytes.resize(held + got);
        if (got == 0) {
            // A UTF-8 character cut off by the end of the data is read like any
            // other byte that is no UTF-8; in other codecs it still shows as damaged.
            if (IsUtf8()) {
                m_Buffer = CmnDecodeUtf8WithFallback(bytes.constData(), bytes.size());
                return;
            }
            if (!bytes.isEmpty())
                m_Buffer = m_Decoder->toUnicode(bytes);
            if (m_Decoder->needsMoreData()) {
                m_Buffer += QChar(QChar::ReplacementCharacter);
                m_Decoder.reset(m_Codec->makeDecoder());
            }
            return;
        }
        // The toolkit's Unicode decoders also drop a leading mark of their own, so
        // a mark cut short by a small first read is not left in the text.
        if (!m_ExpectedMark.isEmpty()) {
            if (bytes.startsWith(m_ExpectedMark))
                bytes.remove(0, m_ExpectedMark.size());
            m_ExpectedMark.clear();
        }
        const qsizetype tail = CmnIncompleteTailLength(m_Codec, bytes.constData(), bytes.size());
        m_HeldBack = bytes.right(tail);
        bytes.chop(tail);
        m_Buffer = m_Decoder->toUnicode(bytes);
        // Bytes that are no UTF-8 never become U+FFFD: the piece is read again
        // with those bytes in Windows-1252. The import says where they stand.
        if (IsUtf8() && m_Decoder->hasFailure()) {
            m_Buffer = CmnDecodeUtf8WithFallback(bytes.constData(), bytes.size());
            m_Decoder.reset(m_Codec->makeDecoder());
        }
    }
}

bool CCmnTextReader::IsUtf8() const
{
    return m_Codec && m_Codec->mibEnum() == kUtf8Mib;
}

bool CCmnTextReader::HasMoreText()
{
    if (m_Position >= m_Buffer.size())
        ReadChunk();
    return m_Position < m_Buffer.size();
}

void CCmnTextReader::SkipLineFeedAfterCr()
{
    if (m_Position >= m_Buffer.size())
        ReadChunk();
    if (m_Position < m_Buffer.size() && m_Buffer.at(m_Position) == QLatin1Char('\n'))
        ++m_Position;
}

QString CCmnTextReader::ReadText()
{
    if (m_Position >= m_Buffer.size())
        ReadChunk();
    QString text = m_Position == 0 ? m_Buffer : m_Buffer.mid(m_Position);
    m_Position = m_Buffer.size();
    return text;
}

qsizetype CCmnTextReader::NextBreak(qsizetype from)
{
    const auto find = [this, from](char16_t c) {
        const qsizetype at = CmnIndexOfChar(m_Buffer, c, from);
        return at < 0 ? m_Buffer.size() : at;
    };
    if (m_NextCr < from)
        m_NextCr = find(u'\r');
    if (m_NextLf < from)
        m_NextLf = find(u'\n');
    return std::min(m_NextCr, m_NextLf);
}

QStringView CCmnTextReader::ReadLineView(QString &holder)
{
    if (m_Position < m_Buffer.size()) {
        const qsizetype start = m_Position;
        const qsizetype end = m_Buffer.size();
        const qsizetype at = NextBreak(start);
        // Only a line ending that lies whole in this piece, and that ends the
        // line as the code reads it; ReadLine settles every other case.
        qsizetype after = -1;
        if (at < end) {
            const char16_t c = m_Buffer.at(at).unicode();
            const bool crLf = c == u'\r' && at + 1 < end && m_Buffer.at(at + 1) == QLatin1Char('\n');
            switch (m_LineEndingCode) {
            case CmnLineEndingCR:
                after = c == u'\r' ? at + 1 : -1;
                break;
            case CmnLineEndingLF:
                after = c == u'\n' ? at + 1 : -1;
                break;
            case CmnLineEndingCRLF:
                after = crLf ? at + 2 : -1;
                break;
            case CmnLineEndingPlatform:
                after = c == u'\n' ? at + 1 : crLf ? at + 2 : c == u'\r' && at + 1 < end ? at + 1 : -1;
                break;
            default:
                break;
            }
        }
        if (after >= 0) {
            m_Position = after;
            m_LastLineEnded = true;
            m_LastLineMayHoldBreak = false;
            // An empty line stays null, as ReadLine gives it.
            holder = at > start ? m_Buffer : QString();
            return at > start ? QStringView(holder).mid(start, at - start) : QStringView();
        }
    }
    holder = ReadLine();
    return holder;
}

QString CCmnTextReader::ReadLine()
{
    QString line;
    // Most lines are one run: made at their size at once, not grown.
    const auto appendRun = [&line](const QChar *run, qsizetype size) {
        if (line.isNull() && size > 0)
            line = QString(run, size);
        else
            line.append(run, size);
    };
    bool crPending = false;
    m_LastLineEnded = true;
    m_LastLineMayHoldBreak = false;
    for (;;) {
        if (m_Position >= m_Buffer.size()) {
            ReadChunk();
            if (m_Buffer.isEmpty()) {
                if (crPending) {
                    line.append(QLatin1Char('\r'));
                    m_LastLineMayHoldBreak = true;
                }
                m_LastLineEnded = false;
                return line;
            }
        }
        // Ordinary characters are copied a run at a time, not one by one.
        const QChar *data = m_Buffer.constData();
        const qsizetype end = m_Buffer.size();
        qsizetype runStart = m_Position;
        while (m_Position < end) {
            // The characters up to the next CR or LF belong to the line as they stand.
            if (!crPending) {
                m_Position = NextBreak(m_Position);
                if (m_Position >= end)
                    break;
            }
            const char16_t c = data[m_Position].unicode();
            if (c == u'\r') {
                if (m_LineEndingCode == CmnLineEndingCR) {
                    appendRun(data + runStart, m_Position - runStart);
                    ++m_Position;
                    return line;
                }
                if (m_LineEndingCode == CmnLineEndingCRLF) {
                    // Held back until the next character shows whether it starts
                    // the line ending; a lone CR is data (in an enclosed field,
                    // say) and stays.
                    appendRun(data + runStart, m_Position - runStart);
                    if (crPending) {
                        line.append(QLatin1Char('\r'));
                        m_LastLineMayHoldBreak = true;
                    }
                    ++m_Position;
                    runStart = m_Position;
                    crPending = true;
                    continue;
                }
                if (m_LineEndingCode == CmnLineEndingPlatform) {
                    appendRun(data + runStart, m_Position - runStart);
                    ++m_Position;
                    SkipLineFeedAfterCr();
                    return line;
                }
            } else if (c == u'\n') {
                if (m_LineEndingCode == CmnLineEndingLF || m_LineEndingCode == CmnLineEndingPlatform
                    || (m_LineEndingCode == CmnLineEndingCRLF && crPending)) {
                    appendRun(data + runStart, m_Position - runStart);
                    ++m_Position;
                    return line;
                }
            }
            if (crPending) {
                line.append(QLatin1Char('\r'));
                crPending = false;
            }
            // A CR or LF that ended no line stays in it.
            m_LastLineMayHoldBreak = true;
            ++m_Position;
        }
        appendRun(data + runStart, end - runStart);
    }
}
