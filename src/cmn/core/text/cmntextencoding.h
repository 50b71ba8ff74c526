#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

#include "cmncodepagedetection.h"
#include "cmncodepagedetections.h"

class CCmnUtf8Scanner;
class QIODevice;
class QTextCodec;

// How a text file is encoded: the codec's name, the line ending's name and whether
// a byte-order mark is written (or skipped when reading). The import and export
// wizards remember a user's choice per file under its one-line text form.
class CCmnTextEncoding
{
public:
    CCmnTextEncoding() = default;
    CCmnTextEncoding(const QString &codecName, const QString &lineEndingName, quint8 byteOrderMark)
        : m_CodecName(codecName)
        , m_LineEndingName(lineEndingName)
        , m_ByteOrderMark(byteOrderMark)
    {
    }

    // "codec,line ending,flag", the flag as "0" or "1": LOCALE,LOCALE,1 by default.
    QString ToText() const;
    // Accepts exactly three comma-separated items, the flag a decimal integer (any
    // value but 0 meaning 1); anything else returns false and changes nothing.
    bool FromText(const QString &text);

    bool operator==(const CCmnTextEncoding &other) const = default;

    // "LOCALE" for the system's codec, "UTF-8", "UTF-16" (little-endian with a
    // mark), "UTF-16LE", "UTF-16BE" or any name the codec registry knows.
    QString m_CodecName = QStringLiteral("LOCALE");
    // "CR", "LF", "CRLF", "SYSTEM" or "LOCALE", in any letter case.
    QString m_LineEndingName = QStringLiteral("LOCALE");
    // 0 or 1: write the codec's mark before the text, skip it when reading.
    quint8 m_ByteOrderMark = 1;
};

// The encoding that the bytes' byte-order mark names and the line ending used by
// most of their line ends ("LOCALE" on a tie or when there are none). Without a
// mark, the flag is 0 and the encoding "UTF-16LE" or "UTF-16BE" when the bytes
// hold a NUL at every other byte (see CCmnUtf8Scanner::Utf16CodecName),
// the single-byte code page their lines beyond ASCII read best in when they are no
// UTF-8 (see CmnReadsAsUtf8 and CCmnCodePageDetection), else "LOCALE".
//
// The bytes are a file's first; a scan of the whole file, when given, decides
// with them whether it is UTF-16 and alone whether it is UTF-8. known: the
// reader's words, which settle a code page the letters leave in doubt.
CCmnTextEncoding CmnDeduceTextEncoding(const QByteArray &bytes, const CCmnUtf8Scanner *wholeFile = nullptr,
                                       const TCmnKnownWord &known = {});
// The same, with the detections of the whole file's scan kept for the questions
// that follow.
CCmnTextEncoding CmnDeduceTextEncoding(const QByteArray &bytes, const CCmnCodePageDetections &wholeFile);
// Whether bytes with that scan are read as UTF-8, with the bytes that are no UTF-8
// among them in Windows-1252, rather than in a code page throughout: where they
// hold one whole UTF-8 character beyond ASCII, unless their lines read better in
// a code page (see CCmnCodePageDetection), as where two letters of a code page
// happen to make a UTF-8 character of another alphabet. Names pasted in UTF-8
// into a Windows-1252 file then read as written, and the Windows-1252 bytes as
// well, while Windows-1252 would garble the names.
bool CmnReadsAsUtf8(const CCmnUtf8Scanner &scan);
bool CmnReadsAsUtf8(const CCmnCodePageDetections &detections);

// The detection of the code page of bytes with that scan, where the codec is the
// one it took for them: the code page it chose, or UTF-8 (or the system's
// codec, "LOCALE") where it read the bytes as UTF-8 with the others in
// Windows-1252. None for bytes that are all UTF-8 or a codec the user chose.
std::optional<CCmnCodePageDetection> CmnCodePageChosen(const CCmnUtf8Scanner &scan, const QString &codecName,
                                                       const TCmnKnownWord &known = {});
std::optional<CCmnCodePageDetection> CmnCodePageChosen(const CCmnCodePageDetections &detections,
                                                       const QString &codecName);

// The line (from 1) of the first bytes of an open device that the encoding cannot
// decode, or 0 when it decodes them all; the device is read from its start and
// left there. UTF-8 decodes every byte (see CCmnTextReader). "" or the device's
// read error, or the codec's.
[[nodiscard]] QString CmnFindUndecodableLine(QIODevice *device, const CCmnTextEncoding &encoding, qint64 *line);

// The registry's codec for an encoding's codec name, or null for an unknown name.
// "LOCALE" and "System" give the system's codec, "UTF-16" the little-endian one.
QTextCodec *CmnCodecForName(const QString &name);

// "" when the registry has a codec for the name, else "unknown/invalid codec '%1'".
[[nodiscard]] QString CmnCheckCodecName(const QString &name);

// The name shown for a codec name: the system codec's own name for "LOCALE",
// "UTF-16LE" for "UTF-16", any other name unchanged.
QString CmnCodecDisplayName(const QString &name);

// The ECmnLineEnding code of a line-ending name, in any letter case: "CR" 0, "LF"
// 1, "CRLF" 2; "SYSTEM", "LOCALE" and any other name the platform's line ending.
qint32 CmnLineEndingCode(const QString &name);

// How many bytes at the end of the bytes begin a character that they do not
// finish, in the codec's Unicode encodings (0 for every other codec). Decoding in
// pieces holds these back for the next piece: the toolkit's decoders lose a byte
// when a piece ends inside a sequence that turns out to be invalid.
qsizetype CmnIncompleteTailLength(const QTextCodec *codec, const char *bytes, qsizetype size);

// Whether the codec is a code page of one byte per character, as Windows-1252 or
// ISO-8859-1: it reads each byte of a UTF-8 character as a character of its
// own. A code of two-byte characters (Shift_JIS, GBK ...) and the Unicode forms
// are not.
bool CmnIsOneByteCodec(const QTextCodec &codec);

// The mark written before text in the named codec (the name compared exactly,
// letter case included); empty for a codec that has none.
QByteArray CmnByteOrderMark(const QString &codecName);
