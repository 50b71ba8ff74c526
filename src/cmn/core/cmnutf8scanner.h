#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

class QIODevice;

// Checks whether bytes that arrive in pieces are UTF-8, in one fast pass: a file
// of any size is read once, a piece at a time, and nothing is decoded. A character
// may straddle two pieces. It notes where the first byte that is no UTF-8 stands
// (its offset and its line) and counts the characters beyond ASCII and the bytes
// that are no UTF-8, which tells a UTF-8 file with a stray byte from a file in an
// 8-bit code page.
class CCmnUtf8Scanner
{
public:
    // Feeds the whole of an open device, from its start, and leaves it at its
    // start again. "" or the device's read error.
    [[nodiscard]] QString ScanDevice(QIODevice *device);

    // The next piece of the bytes.
    void Feed(const char *bytes, qsizetype size);
    // The end of the bytes: a character that it cuts short is no UTF-8 either.
    void Finish();

    bool IsValid() const { return m_InvalidOffset < 0; }
    // The offset of the first byte that is no UTF-8 (the lead byte of a damaged
    // character), or -1.
    qint64 InvalidOffset() const { return m_InvalidOffset; }
    // The line (from 1) of that byte, or 0; lines end in LF, or in CR when the
    // bytes before it hold no LF.
    qint64 InvalidLine() const;
    // The characters beyond ASCII read, and the bytes that are no part of a character.
    qint64 MultibyteCount() const { return m_Multibyte; }
    qint64 InvalidCount() const { return m_Invalid; }

private:
    void Invalid(qint64 offset, const char *piece, qsizetype upTo);
    void CountLineEnds(const char *bytes, qsizetype size);

    qint64 m_Offset = 0;          // of the current piece's first byte
    qint64 m_InvalidOffset = -1;
    qint64 m_LineFeeds = 0;
    qint64 m_CarriageReturns = 0;
    QByteArray m_Carry;           // a character begun at the end of the last piece
    qint64 m_Multibyte = 0;
    qint64 m_Invalid = 0;
};

// The length of the longest start of the bytes that is whole UTF-8 characters.
// incomplete gets the number of bytes after it that begin a character the end of
// the bytes cuts short (0 when what follows is no UTF-8); multibyte counts the
// characters beyond ASCII read.
qsizetype CmnUtf8ValidPrefix(const char *bytes, qsizetype size, qsizetype *incomplete, qint64 *multibyte);

// The bytes as UTF-8, except that each byte which is no part of a UTF-8 character
// is read as the Windows-1252 character of that byte (bytes the code page leaves
// undefined as the control character of the same number), so that no byte ever
// becomes U+FFFD.
QString CmnDecodeUtf8WithFallback(const char *bytes, qsizetype size);
