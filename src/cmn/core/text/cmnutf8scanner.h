#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

class QIODevice;

// Gathers what a file's bytes tell of their encoding, in one fast pass: a file of
// any size is read once, a piece at a time, and nothing is decoded. A character
// may straddle two pieces. It notes where the first byte that is no UTF-8 stands
// (its offset and its line) and counts the characters beyond ASCII and the bytes
// that are no UTF-8, which tells a UTF-8 file, with or without a stray byte, from
// a file in an 8-bit code page. It also counts the NUL bytes by the parity of
// their offset, since UTF-16 without a mark shows as a NUL at every other byte.
//
// Lines end in LF, or in CR when the bytes before the place hold no LF, as the
// import reads them; a line is numbered from 1.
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
    // The line of that byte, or 0.
    qint64 InvalidLine() const { return m_InvalidLine; }
    // The characters beyond ASCII read, and the bytes that are no part of a character.
    qint64 MultibyteCount() const { return m_Multibyte; }
    qint64 InvalidCount() const { return m_Invalid; }
    // The offset of the lead byte of the first whole character beyond ASCII, or -1,
    // and its line, or 0.
    qint64 MultibyteOffset() const { return m_MultibyteOffset; }
    qint64 MultibyteLine() const { return m_MultibyteLine; }

    // The NUL bytes, those at even and at odd offsets, and the line of the first
    // (0 when there is none).
    qint64 NulCount() const { return m_EvenNuls + m_OddNuls; }
    qint64 EvenNulCount() const { return m_EvenNuls; }
    qint64 OddNulCount() const { return m_OddNuls; }
    qint64 NulLine() const { return m_NulLine; }
    // "UTF-16LE" when most two-byte units of the bytes have a NUL as their second
    // byte and few as their first, as text mostly in Latin letters has in UTF-16
    // little-endian; "UTF-16BE" the other way round; else "".
    QString Utf16CodecName() const;
    // The bytes fed so far.
    qint64 Size() const { return m_Offset; }

    // The lines that hold bytes which are no UTF-8, each ending in LF, up to
    // kHighByteLinesCap bytes: what a detector of code pages needs to weigh,
    // from the whole file rather than its first bytes. A line cut by the end of
    // a piece gives what the piece holds of it.
    static constexpr qsizetype kHighByteLinesCap = 64 * 1024;
    const QByteArray &HighByteLines() const { return m_HighByteLines; }
    // The lines that hold whole UTF-8 characters beyond ASCII, collected alike
    // (a line of both kinds stands in both): whether those characters are
    // UTF-8 or letters of a code page by chance is weighed on them too.
    const QByteArray &Utf8Lines() const { return m_Utf8Lines; }
    // Whether those lines end in CR alone, as old Mac programs write them.
    bool HighByteLinesEndInCr() const { return m_HighByteCrEnds > 0 && m_HighByteLfEnds == 0; }
    // Whether the bytes hold a switch of the 7-bit codes of East Asia (ESC "$",
    // ESC "(" or "~{"), which switch their bytes between ASCII and the letters:
    // such text is valid UTF-8, and garbled read so.
    bool HoldsEscapes() const { return m_Escapes > 0; }
    // The file's first bytes, up to kHighByteLinesCap, as they stand.
    const QByteArray &Head() const { return m_Head; }
    // Whether the bytes hold so many NULs that they are text of two or four
    // bytes a character (UTF-16 or UTF-32 without a mark), whatever its
    // letters: such text must be weighed from its first byte on, as a line
    // ended at a line feed byte would leave the next one out of step.
    // Its NULs run to its end, as its lines do: NULs in the first part of a
    // file alone are no text of it.
    // Its NULs keep its units' places too: UTF-16's stand at one parity of
    // offset, and UTF-32 holds one at least in every four bytes. A NUL that
    // separates fields falls at either parity, as the fields' lengths put it.
    bool HoldsWideText() const
    {
        const bool aligned = m_EvenNuls * 4 < m_OddNuls || m_OddNuls * 4 < m_EvenNuls || NulCount() * 4 >= m_Offset;
        return NulCount() >= kWideTextLeastNuls && NulCount() * kWideTextNulShare > m_Offset
               && (m_Offset - m_LastNulOffset) * kWideTextNulShare < m_Offset && aligned;
    }

private:
    void Invalid(qint64 offset, const char *piece, qsizetype upTo);
    void CollectHighByteLine(const char *piece, qsizetype at);
    void CollectUtf8Lines(const char *piece, qsizetype from, qsizetype to);
    // The line around the byte at into the lines, once, up to the cap; the
    // line's end, or -1 where it is cut by the piece's end.
    qsizetype CollectLine(const char *piece, qsizetype at, QByteArray *into, qint64 *collectedUpTo);
    void FirstMultibyte(const char *piece, qsizetype from);
    void CountNuls(const char *bytes, qsizetype size);
    void CountEscapes(const char *bytes, qsizetype size);
    void CountLineEnds(const char *bytes, qsizetype size);
    // The line of the byte at upTo in the current piece.
    qint64 LineAt(const char *piece, qsizetype upTo) const;

    qint64 m_Offset = 0;          // of the current piece's first byte
    qint64 m_InvalidOffset = -1;
    qint64 m_InvalidLine = 0;
    // Line ends before the current piece; counted only while a first place is
    // still to be found.
    qint64 m_LineFeeds = 0;
    qint64 m_CarriageReturns = 0;
    QByteArray m_Carry;           // a character begun at the end of the last piece
    qint64 m_Multibyte = 0;
    qint64 m_Invalid = 0;
    qint64 m_MultibyteOffset = -1;
    qint64 m_MultibyteLine = 0;
    qint64 m_EvenNuls = 0;
    qint64 m_OddNuls = 0;
    qint64 m_NulLine = 0;
    QByteArray m_HighByteLines;
    QByteArray m_Head;
    qint64 m_Escapes = 0;
    // An ESC or "~" that ended the last piece.
    bool m_EscapePending = false;
    char m_EscapeLead = 0;
    // A text of one byte a character holds a NUL seldom, not one in every few
    // dozen bytes as the separators and digits of a wide text give it.
    static constexpr qint64 kWideTextNulShare = 32;
    // A stray NUL or two in a short file is no wide text.
    static constexpr qint64 kWideTextLeastNuls = 8;
    qint64 m_LastNulOffset = -1;
    // The offset just past the last line collected, so that a line is taken once.
    qint64 m_CollectedUpTo = -1;
    QByteArray m_Utf8Lines;
    qint64 m_Utf8CollectedUpTo = -1;
    qint64 m_HighByteCrEnds = 0;
    qint64 m_HighByteLfEnds = 0;
    // The size of the current piece, for the collection of lines.
    qsizetype m_PieceSize = 0;
};

// Whether the two characters open a switch of the 7-bit codes of East Asia
// from ASCII to their letters: ESC "$" or ESC "(" of ISO-2022, "~{" of HZ.
inline bool CmnOpensSevenBitSwitch(QChar lead, QChar next)
{
    if (lead == QChar(0x1B))
        return next == QLatin1Char('$') || next == QLatin1Char('(');
    return lead == QLatin1Char('~') && next == QLatin1Char('{');
}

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
