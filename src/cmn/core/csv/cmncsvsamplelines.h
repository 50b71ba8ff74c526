#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class CCmnTextEncoding;

// The lines of a file's first bytes, the sample a format is deduced from and a
// wizard previews. Where the file goes on past the sample, its end falls
// anywhere: the line it cuts holds as many fields as the cut left, and a quoted
// value it cuts open would swallow the rest. Those are left out, so that only
// whole lines weigh; where the sample is the whole file, its last line is a line
// like any other, ended or not. The decoded text goes to *decoded.
QStringList CmnCsvSampleLines(const QByteArray &sample, const CCmnTextEncoding &encoding, bool wholeFile,
                              QString *decoded);
