#include "cmntextencoding.h"

#include "cmncodepagedetection.h"
#include "cmnfilenames.h"
#include "cmntext.h"
#include "cmnutf8scanner.h"

#include <QIODevice>

#include <QScopedPointer>
#include <QStringList>
#include <QTextCodec>

namespace {

// The deduction decodes the bytes in pieces, so that a large file is never held
// twice over as text.
constexpr qsizetype kDeductionPiece = 64 * 1024;

// Line ends counted over decoded text that arrives in pieces: a CR at the end of
// one piece may pair with an LF at the start of the next.
class CLineEndCounter
{
public:
    void Count(QStringView text)
    {
        for (const QChar c : text) {
            if (m_CrPending) {
                m_CrPending = false;
                if (c == QLatin1Char('\n')) {
                    ++m_Pairs;
                    continue;
                }
                ++m_LoneCr;
            }
            if (c == QLatin1Char('\r'))
                m_CrPending = true;
            else if (c == QLatin1Char('\n'))
                ++m_LoneLf;
        }
    }

    // A CR that ends the text counts nothing.
    QString MajorityName() const
    {
        if (m_Pairs > m_LoneCr && m_Pairs > m_LoneLf)
            return QStringLiteral("CRLF");
        if (m_LoneCr > m_Pairs && m_LoneCr > m_LoneLf)
            return QStringLiteral("CR");
        if (m_LoneLf > m_Pairs && m_LoneLf > m_LoneCr)
            return QStringLiteral("LF");
        return QStringLiteral("LOCALE");
    }

private:
    qint64 m_Pairs = 0;
    qint64 m_LoneCr = 0;
    qint64 m_LoneLf = 0;
    bool m_CrPending = false;
};

} // namespace

QString CCmnTextEncoding::ToText() const
{
    return m_CodecName + QLatin1Char(',') + m_LineEndingName + QLatin1Char(',')
           + (m_ByteOrderMark ? QLatin1Char('1') : QLatin1Char('0'));
}

bool CCmnTextEncoding::FromText(const QString &text)
{
    const QStringList items = text.split(QLatin1Char(','));
    if (items.size() != 3)
        return false;
    m_CodecName = items.at(0);
    m_LineEndingName = items.at(1);
    m_ByteOrderMark = items.at(2).toInt() != 0 ? 1 : 0;
    return true;
}

bool CmnReadsAsUtf8(const CCmnUtf8Scanner &scan)
{
    return CmnReadsAsUtf8(CCmnCodePageDetections(scan));
}

bool CmnReadsAsUtf8(const CCmnCodePageDetections &detections)
{
    const CCmnUtf8Scanner &scan = detections.Scan();
    // Wide text whose every byte is below 0x80 (Armenian in UTF-32) is valid
    // UTF-8 with NULs between its characters.
    if (scan.HoldsWideText())
        return detections.Plain().CodecName() == QLatin1String("UTF-8");
    // Seven bits with the escapes of the codes of East Asia are theirs where
    // one of them reads them best; a code page of one byte reads them as UTF-8.
    if (scan.IsValid() && scan.MultibyteCount() == 0 && scan.HoldsEscapes()) {
        const QTextCodec *codec = CmnCodecForName(detections.Plain().CodecName());
        return !codec || codec->toUnicode(scan.Head()) == QString::fromUtf8(scan.Head());
    }
    if (scan.IsValid())
        return true;
    return scan.MultibyteCount() > 0 && detections.Plain().CodecName() == QLatin1String("UTF-8");
}

std::optional<CCmnCodePageDetection> CmnCodePageChosen(const CCmnUtf8Scanner &scan, const QString &codecName,
                                                       const TCmnKnownWord &known)
{
    return CmnCodePageChosen(CCmnCodePageDetections(scan, known), codecName);
}

std::optional<CCmnCodePageDetection> CmnCodePageChosen(const CCmnCodePageDetections &detections,
                                                       const QString &codecName)
{
    const CCmnUtf8Scanner &scan = detections.Scan();
    if (!scan.HoldsWideText() && !scan.HoldsEscapes() && (scan.IsValid() || scan.HighByteLines().isEmpty()))
        return std::nullopt;
    // A NUL at every other byte proves UTF-16 as it stands.
    if (!scan.Utf16CodecName().isEmpty() && scan.Utf16CodecName() == codecName)
        return std::nullopt;
    const CCmnCodePageDetection &detection = detections.WithKnown();
    const QString taken = detection.CodecName();
    if (taken == codecName)
        return detection;
    // Seven bits that a code page of one byte reads as UTF-8 does are read so.
    const bool sevenBits = scan.IsValid() && scan.MultibyteCount() == 0;
    const QTextCodec *codec = CmnCodecForName(codecName);
    if ((taken == QLatin1String("UTF-8") || sevenBits) && codec && codec->mibEnum() == 106)
        return detection;
    return std::nullopt;
}

QString CmnFindUndecodableLine(QIODevice *device, const CCmnTextEncoding &encoding, qint64 *line)
{
    *line = 0;
    QTextCodec *codec = CmnCodecForName(encoding.m_CodecName);
    if (!codec)
        return CmnCheckCodecName(encoding.m_CodecName);
    if (codec->mibEnum() == 106)
        return QString();
    if (!device->seek(0))
        return CmnDeviceReadErrorText(*device);
    QScopedPointer<QTextDecoder> decoder(codec->makeDecoder());
    // Lines end in line feeds, or in carriage returns alone in a file that has
    // no line feed, as the import's reader takes them.
    qint64 lineFeeds = 0;
    qint64 carriageReturns = 0;
    const auto lineNumber = [&] { return (lineFeeds > 0 ? lineFeeds : carriageReturns) + 1; };
    QByteArray bytes;
    for (;;) {
        const qsizetype held = bytes.size();
        bytes.resize(held + kDeductionPiece);
        const qint64 got = device->read(bytes.data() + held, kDeductionPiece);
        if (got < 0)
            return CmnDeviceReadErrorText(*device);
        bytes.resize(held + got);
        const qsizetype tail = got > 0 ? CmnIncompleteTailLength(codec, bytes.constData(), bytes.size()) : 0;
        const QString text = decoder->toUnicode(bytes.constData(), int(bytes.size() - tail));
        // Not every codec reports its failures: one that does not still puts
        // U+FFFD in place of what it could not read.
        const qsizetype bad = text.indexOf(QChar(QChar::ReplacementCharacter));
        const bool failed = bad >= 0 || decoder->hasFailure() || (got == 0 && decoder->needsMoreData());
        const QStringView read = QStringView(text).first(bad < 0 ? text.size() : bad);
        lineFeeds += read.count(QLatin1Char('\n'));
        carriageReturns += read.count(QLatin1Char('\r'));
        if (failed) {
            *line = lineNumber();
            break;
        }
        bytes = bytes.right(tail);
        if (got == 0)
            break;
    }
    if (!device->seek(0))
        return CmnDeviceReadErrorText(*device);
    return QString();
}

namespace {

CCmnTextEncoding DeduceTextEncoding(const QByteArray &bytes, const CCmnCodePageDetections *wholeFile,
                                    const TCmnKnownWord &known)
{
    CCmnTextEncoding encoding;
    // UTF-32's little-endian mark begins with UTF-16's, so it is tested first.
    if (bytes.startsWith(QByteArrayLiteral("\xFF\xFE\x00\x00")))
        encoding.m_CodecName = QStringLiteral("UTF-32LE");
    else if (bytes.startsWith("\xFF\xFE"))
        encoding.m_CodecName = QStringLiteral("UTF-16");
    else if (bytes.startsWith(QByteArrayLiteral("\x00\x00\xFE\xFF")))
        encoding.m_CodecName = QStringLiteral("UTF-32BE");
    else if (bytes.startsWith("\xFE\xFF"))
        encoding.m_CodecName = QStringLiteral("UTF-16BE");
    else if (bytes.startsWith("\xEF\xBB\xBF"))
        encoding.m_CodecName = QStringLiteral("UTF-8");
    encoding.m_ByteOrderMark = encoding.m_CodecName != QLatin1String("LOCALE") ? 1 : 0;
    if (!encoding.m_ByteOrderMark) {
        // Not finished: a sample of a file's first bytes may end inside a character.
        CCmnUtf8Scanner sample;
        sample.Feed(bytes.constData(), bytes.size());
        const QString utf16 = sample.Utf16CodecName();
        if (!utf16.isEmpty() && (!wholeFile || wholeFile->Scan().Utf16CodecName() == utf16)) {
            // Read without a mark, so the mark flag stays 0.
            encoding.m_CodecName = utf16;
        } else {
            std::optional<CCmnCodePageDetections> ofSample;
            const CCmnCodePageDetections &detections = wholeFile ? *wholeFile : ofSample.emplace(sample, known);
            // The registry's own name, so that the encoding lists show it as one
            // of their entries.
            if (!CmnReadsAsUtf8(detections))
                encoding.m_CodecName = detections.WithKnown().CodecName();
        }
    }

    QTextCodec *codec = CmnCodecForName(encoding.m_CodecName);
    if (!codec)
        return encoding;
    QScopedPointer<QTextDecoder> decoder(codec->makeDecoder());
    CLineEndCounter counter;
    for (qsizetype at = 0; at < bytes.size();) {
        qsizetype size = qMin(kDeductionPiece, bytes.size() - at);
        if (at + size < bytes.size())
            size -= CmnIncompleteTailLength(codec, bytes.constData() + at, size);
        if (size <= 0) // a piece too short to hold one whole character
            size = qMin(kDeductionPiece, bytes.size() - at);
        counter.Count(decoder->toUnicode(bytes.constData() + at, int(size)));
        at += size;
    }
    encoding.m_LineEndingName = counter.MajorityName();
    return encoding;
}

} // namespace

CCmnTextEncoding CmnDeduceTextEncoding(const QByteArray &bytes, const CCmnUtf8Scanner *wholeFile,
                                       const TCmnKnownWord &known)
{
    if (wholeFile)
        return CmnDeduceTextEncoding(bytes, CCmnCodePageDetections(*wholeFile, known));
    return DeduceTextEncoding(bytes, nullptr, known);
}

CCmnTextEncoding CmnDeduceTextEncoding(const QByteArray &bytes, const CCmnCodePageDetections &wholeFile)
{
    return DeduceTextEncoding(bytes, &wholeFile, wholeFile.Known());
}

QTextCodec *CmnCodecForName(const QString &name)
{
    // Qt 6 no longer registers a codec under "System".
    if (name == QLatin1String("LOCALE") || name.compare(QLatin1String("System"), Qt::CaseInsensitive) == 0)
        return QTextCodec::codecForLocale();
    if (name == QLatin1String("UTF-16"))
        return QTextCodec::codecForName("UTF-16LE");
    if (name.isEmpty())
        return nullptr;
    return QTextCodec::codecForName(name.toLatin1());
}

QString CmnCheckCodecName(const QString &name)
{
    if (CmnCodecForName(name))
        return QString();
    return QStringLiteral("unknown/invalid codec '%1'").arg(name);
}

QString CmnCodecDisplayName(const QString &name)
{
    if (name == QLatin1String("LOCALE"))
        return QString::fromLatin1(QTextCodec::codecForLocale()->name());
    if (name == QLatin1String("UTF-16"))
        return QStringLiteral("UTF-16LE");
    return name;
}

qint32 CmnLineEndingCode(const QString &name)
{
    const QString upper = name.toUpper();
    if (upper == QLatin1String("CR"))
        return CmnLineEndingCR;
    if (upper == QLatin1String("LF"))
        return CmnLineEndingLF;
    if (upper == QLatin1String("CRLF"))
        return CmnLineEndingCRLF;
    return CmnLineEndingPlatform;
}

qsizetype CmnIncompleteTailLength(const QTextCodec *codec, const char *bytes, qsizetype size)
{
    if (!codec || size <= 0)
        return 0;
    const auto *data = reinterpret_cast<const uchar *>(bytes);
    switch (codec->mibEnum()) {
    case 106: { // UTF-8: a lead byte among the last four with too few continuation bytes after it
        for (qsizetype back = 1; back <= qMin<qsizetype>(4, size); ++back) {
            const uchar byte = data[size - back];
            if ((byte & 0xC0) == 0x80)
                continue;
            const qsizetype needed = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
            return back < needed ? back : 0;
        }
        return 0;
    }
    case 1013: // UTF-16BE
    case 1014: // UTF-16LE
    case 1015: { // UTF-16 with a mark
        const qsizetype odd = size % 2;
        if (size - odd < 2)
            return odd;
        const uchar *unit = data + size - odd - 2;
        // The big-endian form unless the codec is the little-endian one; the marked
        // form is read here as little-endian, like the rest of the program writes it.
        const uchar high = codec->mibEnum() == 1013 ? unit[0] : unit[1];
        return (high & 0xFC) == 0xD8 ? odd + 2 : odd;
    }
    case 1017: // UTF-32
    case 1018: // UTF-32BE
    case 1019: // UTF-32LE
        return size % 4;
    default:
        return 0;
    }
}

QByteArray CmnByteOrderMark(const QString &codecName)
{
    if (codecName == QLatin1String("UTF-8"))
        return QByteArrayLiteral("\xEF\xBB\xBF");
    if (codecName == QLatin1String("UTF-16") || codecName == QLatin1String("UTF-16LE"))
        return QByteArrayLiteral("\xFF\xFE");
    if (codecName == QLatin1String("UTF-16BE"))
        return QByteArrayLiteral("\xFE\xFF");
    if (codecName == QLatin1String("UTF-32LE"))
        return QByteArrayLiteral("\xFF\xFE\x00\x00");
    if (codecName == QLatin1String("UTF-32BE"))
        return QByteArrayLiteral("\x00\x00\xFE\xFF");
    return QByteArray();
}

bool CmnIsOneByteCodec(const QTextCodec &codec)
{
    // UTF-8 reads each stray byte as a character of its own too.
    const int mib = codec.mibEnum();
    if (mib == 106 || (mib >= 1000 && mib <= 1020))
        return false;
    QByteArray high(128, Qt::Uninitialized);
    for (int i = 0; i < 128; ++i)
        high[i] = char(0x80 + i);
    return codec.toUnicode(high).size() == high.size();
}
