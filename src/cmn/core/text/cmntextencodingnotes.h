#pragma once

#include <QString>
#include <QStringList>

#include "cmncodepagedetection.h"
#include "cmncodepagedetections.h"

class CCmnTextEncoding;
class CCmnUtf8Scanner;
class QIODevice;

// The notes an import shows for the encoding it read a file in, each naming the
// line where the file reads otherwise than written, and what became of it:
// - the code page a file that is no UTF-8 was read in where the program chose
//   it, and why, or that it is in doubt (see CCmnCodePageDetection);
// - a file that looks like UTF-16 (a NUL at every other byte) read in another
//   encoding;
// - text written in UTF-8 read in an 8-bit code page, with the first such word as
//   written and as the code page reads it;
// - bytes that are no UTF-8 in a file read as UTF-8 (read as Windows-1252);
// - NUL characters, which the import leaves out of every cell (not in UTF-16 or
//   UTF-32, where NUL bytes are parts of characters).
// wholeFile is the scan of the whole file; encodingPage the title of the page on
// which the encoding is chosen. The file is read again, and left at its start,
// only for the word of the UTF-8 note; when it cannot be read, the note goes
// without the word. No notes for a codec the registry does not know.
// known: the reader's words, as the encoding's deduction weighed them.
// A code page in doubt is no note but a decision the file does not prove:
// CmnTextEncodingDoubt says it.
QStringList CmnTextEncodingNotes(const CCmnUtf8Scanner &wholeFile, const CCmnTextEncoding &taken, QIODevice *file,
                                 const QString &encodingPage, const TCmnKnownWord &known = {});
QString CmnTextEncodingDoubt(const CCmnCodePageDetections &wholeFile, const CCmnTextEncoding &taken,
                             const QString &encodingPage);
// The same, from the detections of the whole file's scan, kept for the
// questions that follow.
QStringList CmnTextEncodingNotes(const CCmnCodePageDetections &wholeFile, const CCmnTextEncoding &taken,
                                 QIODevice *file, const QString &encodingPage);

// Where the program chose the encoding and the bytes leave it in doubt, the
// sentence that says so: what was taken, what else reads them nearly as well
// or what the reading holds that no name does, and the page to change it;
// else "".
QString CmnTextEncodingDoubt(const CCmnUtf8Scanner &wholeFile, const CCmnTextEncoding &taken,
                             const QString &encodingPage, const TCmnKnownWord &known = {});
QString CmnTextEncodingDoubt(const CCmnCodePageDetections &wholeFile, const CCmnTextEncoding &taken,
                             const QString &encodingPage);
