#include "cmnutf8scanner.h"

#include "cmnfilenames.h"

#include <QIODevice>

#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

// The characters of Windows-1252 from 0x80 to 0x9F; the five it leaves undefined
// keep their own number.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QChar Windows1252Char(uchar byte)
{
    return byte >= 0x80 && byte < 0xA0 ? QChar(kWindows1252High[byte - 0x80]) : QChar(byte);
}

// The continuation bytes a lead byte needs and the range of the first of them, as
// the well-formed sequences of Unicode have it (no overlong forms, no surrogates,
// nothing above U+10FFFF); false for a byte that leads nothing.
bool LeadByte(uchar byte, int *need, uchar *low, uchar *high)
{
    *low = 0x80;
    *high = 0xBF;
    if (byte >= 0xC2 && byte <= 0xDF)
        *need = 1;
    else if (byte == 0xE0)
        *need = 2, *low = 0xA0;
    else if (byte == 0xED)
        *need = 2, *high = 0x9F;
    else if (byte >= 0xE1 && byte <= 0xEF)
        *need = 2;
    else if (byte == 0xF0)
        *need = 3, *low = 0x90;
    else if (byte == 0xF4)
        *need = 3, *high = 0x8F;
    else if (byte >= 0xF1 && byte <= 0xF3)
        *need = 3;
    else
        return false;
    return true;
}

} // namespace

qsizetype CmnUtf8ValidPrefix(const char *bytes, qsizetype size, qsizetype *incomplete, qint64 *multibyte)
{
    const auto *p = reinterpret_cast<const uchar *>(bytes);
    *incomplete = 0;
    qsizetype i = 0;
    while (i < size) {
        // ASCII, by far the most of a breeder's file, eight bytes at a time.
        while (size - i >= 8) {
            quint64 word;
            std::memcpy(&word, p + i, 8);
            if (word & 0x8080808080808080ULL)
                break;
            i += 8;
        }
        if (i >= size)
            break;
        if (p[i] < 0x80) {
            ++i;
            continue;
        }
        int need = 0;
        uchar low = 0;
        uchar high = 0;
        if (!LeadByte(p[i], &need, &low, &high))
            return i;
        qsizetype at = i + 1;
        for (int k = 0; k < need; ++k, ++at) {
            if (at >= size) {
                *incomplete = size - i;
                return i;
            }
            if (p[at] < low || p[at] > high)
                return i;
            low = 0x80;
            high = 0xBF;
        }
        ++*multibyte;
        i = at;
    }
    return size;
}

QString CmnDecodeUtf8WithFallback(const char *bytes, qsizetype size)
{
    QString text;
    text.reserve(size);
    qsizetype at = 0;
    while (at < size) {
        qsizetype incomplete = 0;
        qint64 multibyte = 0;
        const qsizetype valid = CmnUtf8ValidPrefix(bytes + at, size - at, &incomplete, &multibyte);
        text += QString::fromUtf8(bytes + at, valid);
        at += valid;
        if (at < size)
            text += Windows1252Char(uchar(bytes[at++]));
    }
    return text;
}

void CCmnUtf8Scanner::Feed(const char *bytes, qsizetype size)
{
    if (size <= 0)
        return;
    m_PieceSize = size;
    // A lead byte found no lead feeds its followers again: they are in already.
    if (const qint64 known = m_Head.size() - m_Offset; m_Head.size() < kHighByteLinesCap && known < size) {
        const qsizetype from = qsizetype(qMax<qint64>(0, known));
        m_Head.append(bytes + from, qMin(size - from, kHighByteLinesCap - m_Head.size()));
    }
    CountNuls(bytes, size);
    CountEscapes(bytes, size);
    qsizetype at = 0;
    if (!m_Carry.isEmpty()) {
        // The character begun before, finished (or not) by the first bytes here;
        // it needs at most three more.
        const qsizetype carried = m_Carry.size();
        const QByteArray joined = m_Carry + QByteArray(bytes, qMin<qsizetype>(size, 4));
        qsizetype incomplete = 0;
        const qint64 multibyteBefore = m_Multibyte;
        const qsizetype valid = CmnUtf8ValidPrefix(joined.constData(), joined.size(), &incomplete, &m_Multibyte);
        m_Carry.clear();
        if (valid >= carried) {
            // The carried lead byte began the first character beyond ASCII; no
            // line ends between it and this piece.
            if (multibyteBefore == 0 && m_Multibyte > 0) {
                m_MultibyteOffset = m_Offset - carried;
                m_MultibyteLine = LineAt(bytes, 0);
            }
            at = valid - carried;
        } else if (incomplete == joined.size()) {
            m_Carry = joined;
            m_Offset += size;
            return;
        } else {
            // Only the lead byte is lost: what follows it is read again.
            Invalid(m_Offset - carried, bytes, 0);
            const QByteArray rest = joined.mid(1, carried - 1);
            m_Offset -= rest.size();
            Feed(rest.constData(), rest.size());
            m_PieceSize = size;
        }
    }
    while (at < size) {
        qsizetype incomplete = 0;
        const qint64 multibyteBefore = m_Multibyte;
        const qsizetype from = at;
        at += CmnUtf8ValidPrefix(bytes + at, size - at, &incomplete, &m_Multibyte);
        if (multibyteBefore == 0 && m_Multibyte > 0)
            FirstMultibyte(bytes, from);
        if (m_Multibyte > multibyteBefore)
            CollectUtf8Lines(bytes, from, at);
        if (at >= size)
            break;
        if (at + incomplete == size) {
            m_Carry = QByteArray(bytes + at, incomplete);
            break;
        }
        Invalid(m_Offset + at, bytes, at);
        ++at;
    }
    // Once every first place is found, the line ends no longer matter.
    if (m_InvalidOffset < 0 || m_MultibyteOffset < 0 || m_NulLine == 0)
        CountLineEnds(bytes, size);
    m_Offset += size;
}

QString CCmnUtf8Scanner::ScanDevice(QIODevice *device)
{
    // Large pieces: the pass costs little beside the reading itself.
    constexpr qint64 kPiece = 1 << 20;
    if (!device->seek(0))
        return CmnDeviceReadErrorText(*device);
    QByteArray piece(kPiece, Qt::Uninitialized);
    for (;;) {
        const qint64 got = device->read(piece.data(), kPiece);
        if (got < 0)
            return CmnDeviceReadErrorText(*device);
        if (got == 0)
            break;
        Feed(piece.constData(), got);
    }
    Finish();
    if (!device->seek(0))
        return CmnDeviceReadErrorText(*device);
    return QString();
}

void CCmnUtf8Scanner::Finish()
{
    if (!m_Carry.isEmpty())
        Invalid(m_Offset - m_Carry.size(), nullptr, 0);
    m_Carry.clear();
}

QString CCmnUtf8Scanner::Utf16CodecName() const
{
    // Most units hold a NUL in one half (the characters up to U+00FF), and a NUL
    // in the other half is rare (U+0100, U+0400 ...); UTF-32 or binary data has
    // many NULs in both.
    const qint64 units = m_Offset / 2;
    const auto oneSided = [units](qint64 nuls, qint64 others) { return nuls * 2 > units && others * 4 < nuls; };
    if (oneSided(m_OddNuls, m_EvenNuls))
        return QStringLiteral("UTF-16LE");
    if (oneSided(m_EvenNuls, m_OddNuls))
        return QStringLiteral("UTF-16BE");
    return QString();
}

void CCmnUtf8Scanner::Invalid(qint64 offset, const char *piece, qsizetype upTo)
{
    ++m_Invalid;
    // A byte carried over from the last piece lies outside this one.
    if (piece && offset >= m_Offset)
        CollectHighByteLine(piece, upTo);
    if (!IsValid())
        return;
    m_InvalidOffset = offset;
    m_InvalidLine = LineAt(piece, upTo);
}

void CCmnUtf8Scanner::CollectHighByteLine(const char *piece, qsizetype at)
{
    const qsizetype end = CollectLine(piece, at, &m_HighByteLines, &m_CollectedUpTo);
    if (end >= 0 && end < m_PieceSize) {
        const bool crAlone = piece[end] == '\r' && (end + 1 >= m_PieceSize || piece[end + 1] != '\n');
        ++(crAlone ? m_HighByteCrEnds : m_HighByteLfEnds);
    }
}

void CCmnUtf8Scanner::CollectUtf8Lines(const char *piece, qsizetype from, qsizetype to)
{
    for (qsizetype at = from; at < to && m_Utf8Lines.size() < kHighByteLinesCap; ++at) {
        if (uchar(piece[at]) >= 0x80 && m_Offset + at >= m_Utf8CollectedUpTo)
            CollectLine(piece, at, &m_Utf8Lines, &m_Utf8CollectedUpTo);
    }
}

qsizetype CCmnUtf8Scanner::CollectLine(const char *piece, qsizetype at, QByteArray *into, qint64 *collectedUpTo)
{
    if (m_Offset + at < *collectedUpTo || into->size() >= kHighByteLinesCap)
        return -1;
    const auto isLineEnd = [](char c) { return c == '\n' || c == '\r'; };
    qsizetype begin = at;
    while (begin > 0 && !isLineEnd(piece[begin - 1]))
        --begin;
    qsizetype end = at;
    while (end < m_PieceSize && !isLineEnd(piece[end]))
        ++end;
    *collectedUpTo = m_Offset + end;
    const qsizetype room = kHighByteLinesCap - into->size();
    into->append(piece + begin, qMin(end - begin, room));
    into->append('\n');
    return end;
}

void CCmnUtf8Scanner::FirstMultibyte(const char *piece, qsizetype from)
{
    // What was read from there is valid UTF-8, so its first byte beyond ASCII
    // leads the first character.
    const auto *p = reinterpret_cast<const uchar *>(piece);
    qsizetype at = from;
    while (p[at] < 0x80)
        ++at;
    m_MultibyteOffset = m_Offset + at;
    m_MultibyteLine = LineAt(piece, at);
}

void CCmnUtf8Scanner::CountNuls(const char *bytes, qsizetype size)
{
    // A text file seldom holds a NUL at all: the library's search skips it fast.
    const auto *found = static_cast<const char *>(std::memchr(bytes, 0, size_t(size)));
    if (!found)
        return;
    qsizetype at = found - bytes;
    for (qsizetype last = size - 1; last >= at; --last) {
        if (bytes[last] == 0) {
            m_LastNulOffset = m_Offset + last;
            break;
        }
    }
    if (m_NulLine == 0)
        m_NulLine = LineAt(bytes, at);
    // UTF-16 has a NUL at every other byte: eight bytes at a time, each zero byte
    // marked by its high bit, counted apart by the parity of its offset.
    constexpr quint64 kLow7 = 0x7F7F7F7F7F7F7F7FULL;
    constexpr quint64 kEvenBytes = 0x0080008000800080ULL;
    qint64 even = 0;
    qint64 odd = 0;
    for (; size - at >= 8; at += 8) {
        quint64 word;
        std::memcpy(&word, bytes + at, 8);
        word = qFromLittleEndian(word);
        const quint64 zeros = ~(((word & kLow7) + kLow7) | word | kLow7);
        const int first = std::popcount(zeros & kEvenBytes);
        const int second = std::popcount(zeros & ~kEvenBytes);
        const bool evenStart = ((m_Offset + at) & 1) == 0;
        even += evenStart ? first : second;
        odd += evenStart ? second : first;
    }
    for (; at < size; ++at) {
        if (bytes[at] == 0)
            ++(((m_Offset + at) & 1) == 0 ? even : odd);
    }
    m_EvenNuls += even;
    m_OddNuls += odd;
}

void CCmnUtf8Scanner::CountEscapes(const char *bytes, qsizetype size)
{
    if (m_EscapePending && CmnOpensSevenBitSwitch(QLatin1Char(m_EscapeLead), QLatin1Char(bytes[0])))
        ++m_Escapes;
    const char *end = bytes + size;
    for (const char lead : {'\x1B', '~'}) {
        for (const char *at = static_cast<const char *>(std::memchr(bytes, lead, size_t(size))); at;
             at = static_cast<const char *>(std::memchr(at + 1, lead, size_t(end - at - 1)))) {
            if (at + 1 < end && CmnOpensSevenBitSwitch(QLatin1Char(lead), QLatin1Char(at[1])))
                ++m_Escapes;
        }
    }
    m_EscapeLead = bytes[size - 1];
    m_EscapePending = m_EscapeLead == '\x1B' || m_EscapeLead == '~';
}

qint64 CCmnUtf8Scanner::LineAt(const char *piece, qsizetype upTo) const
{
    const qint64 lineFeeds = m_LineFeeds + (piece ? std::count(piece, piece + upTo, '\n') : 0);
    if (lineFeeds > 0)
        return lineFeeds + 1;
    return m_CarriageReturns + (piece ? std::count(piece, piece + upTo, '\r') : 0) + 1;
}

void CCmnUtf8Scanner::CountLineEnds(const char *bytes, qsizetype size)
{
    m_LineFeeds += std::count(bytes, bytes + size, '\n');
    if (m_LineFeeds == 0)
        m_CarriageReturns += std::count(bytes, bytes + size, '\r');
}
