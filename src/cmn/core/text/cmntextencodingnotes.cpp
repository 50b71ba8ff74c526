#include "cmntextencodingnotes.h"

#include "cmncodepagedetection.h"
#include "cmncodepagedetections.h"
#include "cmntextencoding.h"
#include "cmnutf8scanner.h"

#include <QIODevice>
#include <QTextCodec>

namespace {

constexpr int kNotesUtf8Mib = 106;
// The bytes read on each side of the first UTF-8 character for the word shown: a
// word beyond them is shown cut.
constexpr qint64 kNotesWordReach = 40;

// False where a zero byte is part of a wider character (UTF-16, UTF-32).
bool ReadsZeroByteAsNul(const QTextCodec &codec)
{
    return codec.toUnicode(QByteArray(1, '\0')) == QString(QChar(0));
}

// Where a word of a breeder's file ends: blanks, control characters, quotes and
// the usual separators.
bool IsWordStop(char byte)
{
    const auto b = uchar(byte);
    return b <= 0x20 || b == 0x7F || b == '"' || b == ',' || b == ';' || b == '|';
}

// The bytes of the word around the character at the offset, read from the file,
// which is then left at its start; empty when it cannot be read.
QByteArray ReadWordAround(QIODevice *file, qint64 offset)
{
    if (!file)
        return QByteArray();
    const qint64 from = qMax<qint64>(0, offset - kNotesWordReach);
    QByteArray window;
    if (file->seek(from))
        window = file->read(offset - from + kNotesWordReach);
    if (!file->seek(0))
        return QByteArray();
    const qsizetype at = qsizetype(offset - from);
    if (at >= window.size())
        return QByteArray();
    // The character at the offset is the file's first beyond ASCII, so what lies
    // before it is ASCII or stray bytes: a cut there splits no character.
    qsizetype begin = at;
    while (begin > 0 && !IsWordStop(window.at(begin - 1)))
        --begin;
    qsizetype end = at + 1;
    while (end < window.size() && !IsWordStop(window.at(end)))
        ++end;
    if (end == window.size())
        end -= CmnIncompleteTailLength(QTextCodec::codecForMib(kNotesUtf8Mib), window.constData(), end);
    return window.sliced(begin, end - begin);
}

QString Utf16Note(const CCmnUtf8Scanner &wholeFile, const QTextCodec &codec, const QString &codecName,
                  const QString &encodingPage)
{
    const QString looks = wholeFile.Utf16CodecName();
    const QTextCodec *looksCodec = looks.isEmpty() ? nullptr : CmnCodecForName(looks);
    if (!looksCodec || looksCodec->mibEnum() == codec.mibEnum())
        return QString();
    return QStringLiteral("Line %1 holds a NUL at every other byte, as text written in %2 does, but the file was "
                          "read as %3: choose %2 on the \"%4\" page to read it as written")
        .arg(wholeFile.NulLine())
        .arg(looks, CmnCodecDisplayName(codecName), encodingPage);
}

// Whether the bytes that form UTF-8 characters were written so: in a file that
// is all UTF-8, or where the reading with them in UTF-8 is the one the
// detection takes. Two letters of another code page form a UTF-8 character by
// chance ("λΆ" in Greek is UTF-8's "Ά"): no advice to read them so; where the
// detection is in doubt, its note names UTF-8 among the others.
bool Utf8Stands(const CCmnCodePageDetections &wholeFile)
{
    if (wholeFile.Scan().IsValid())
        return true;
    return wholeFile.WithKnown().CodecName() == QLatin1String("UTF-8");
}

QString Utf8InCodePageNote(const CCmnUtf8Scanner &wholeFile, const QTextCodec &codec, const QString &codecName,
                           QIODevice *file, const QString &encodingPage)
{
    const QByteArray word = ReadWordAround(file, wholeFile.MultibyteOffset());
    if (word.isEmpty()) {
        return QStringLiteral("Line %1 holds text written in UTF-8, which the %2 encoding reads otherwise: choose "
                              "UTF-8 on the \"%3\" page to read it as written")
            .arg(wholeFile.MultibyteLine())
            .arg(CmnCodecDisplayName(codecName), encodingPage);
    }
    return QStringLiteral("Line %1 holds text written in UTF-8 (\"%2\"), which the %3 encoding reads as \"%4\": "
                          "choose UTF-8 on the \"%5\" page to read it as written")
        .arg(wholeFile.MultibyteLine())
        .arg(CmnDecodeUtf8WithFallback(word.constData(), word.size()), CmnCodecDisplayName(codecName),
             codec.toUnicode(word), encodingPage);
}

// The code page a file that is no UTF-8 was read in, and why, where the program
// chose it clearly: the detection's own choice, not one the user made. Read as
// UTF-8 with its other bytes in Windows-1252, the note on the bytes that are no
// UTF-8 says the rest.
QString CodePageNote(const CCmnCodePageDetections &wholeFile, const CCmnTextEncoding &taken,
                     const QString &encodingPage)
{
    const std::optional<CCmnCodePageDetection> detection = CmnCodePageChosen(wholeFile, taken.m_CodecName);
    if (!detection || detection->IsInDoubt() || detection->CodecName() == QLatin1String("UTF-8"))
        return QString();
    return detection->Note(encodingPage);
}

QString NotUtf8Note(const CCmnUtf8Scanner &wholeFile)
{
    if (wholeFile.InvalidCount() == 1)
        return QStringLiteral("Line %1 holds a byte that is not UTF-8: it was read as a Windows-1252 character")
            .arg(wholeFile.InvalidLine());
    return QStringLiteral("Line %1 holds the first of %2 bytes that are not UTF-8: they were read as Windows-1252 "
                          "characters")
        .arg(wholeFile.InvalidLine())
        .arg(wholeFile.InvalidCount());
}

QString NulNote(const CCmnUtf8Scanner &wholeFile)
{
    if (wholeFile.NulCount() == 1)
        return QStringLiteral("Line %1 holds a NUL character: it was left out").arg(wholeFile.NulLine());
    return QStringLiteral("Line %1 holds NUL characters (%2 in all in the file): they were left out")
        .arg(wholeFile.NulLine())
        .arg(wholeFile.NulCount());
}

} // namespace

QStringList CmnTextEncodingNotes(const CCmnUtf8Scanner &wholeFile, const CCmnTextEncoding &taken, QIODevice *file,
                                 const QString &encodingPage, const TCmnKnownWord &known)
{
    return CmnTextEncodingNotes(CCmnCodePageDetections(wholeFile, known), taken, file, encodingPage);
}

QStringList CmnTextEncodingNotes(const CCmnCodePageDetections &detections, const CCmnTextEncoding &taken,
                                 QIODevice *file, const QString &encodingPage)
{
    const CCmnUtf8Scanner &wholeFile = detections.Scan();
    const QTextCodec *codec = CmnCodecForName(taken.m_CodecName);
    if (!codec)
        return QStringList();
    QStringList notes;
    if (const QString note = CodePageNote(detections, taken, encodingPage); !note.isEmpty())
        notes.append(note);
    if (const QString note = Utf16Note(wholeFile, *codec, taken.m_CodecName, encodingPage); !note.isEmpty())
        notes.append(note);
    if (wholeFile.MultibyteCount() > 0 && CmnIsOneByteCodec(*codec) && Utf8Stands(detections))
        notes.append(Utf8InCodePageNote(wholeFile, *codec, taken.m_CodecName, file, encodingPage));
    if (codec->mibEnum() == kNotesUtf8Mib && !wholeFile.IsValid())
        notes.append(NotUtf8Note(wholeFile));
    if (wholeFile.NulCount() > 0 && ReadsZeroByteAsNul(*codec))
        notes.append(NulNote(wholeFile));
    return notes;
}

QString CmnTextEncodingDoubt(const CCmnUtf8Scanner &wholeFile, const CCmnTextEncoding &taken,
                             const QString &encodingPage, const TCmnKnownWord &known)
{
    return CmnTextEncodingDoubt(CCmnCodePageDetections(wholeFile, known), taken, encodingPage);
}

QString CmnTextEncodingDoubt(const CCmnCodePageDetections &wholeFile, const CCmnTextEncoding &taken,
                             const QString &encodingPage)
{
    if (!CmnCodecForName(taken.m_CodecName))
        return QString();
    const std::optional<CCmnCodePageDetection> detection = CmnCodePageChosen(wholeFile, taken.m_CodecName);
    if (!detection || !detection->IsInDoubt())
        return QString();
    return detection->Note(encodingPage);
}
