#pragma once

#include "cmniocompressor.h"

#include <QByteArray>

// The bytes the program's own compressor makes of `data`; empty when it fails.
QByteArray CmnTestCompress(const QByteArray &data, ECmnIOCompressorFormat format = ECmnIOCompressorFormat::Zlib,
                           quint32 bufferSize = 65500);

// Bytes that do not compress, the same for the same seed.
QByteArray CmnTestRandomBytes(qsizetype size, quint32 seed);

struct CCmnTestReadResult
{
    QByteArray data;
    qint64 lastResult = 0; // the read that ended it: 0 or -1
};

// Reads in requests of `request` bytes until the device gives 0 or -1. A peeking
// reader looks first and then takes what it saw, as the register's reader does.
CCmnTestReadResult CmnTestReadToEnd(QIODevice &device, qint64 request = 3000, bool peek = false);
