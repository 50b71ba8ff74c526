#pragma once

#include <QByteArray>

// Bytes whose first `sampleBytes` end `offset` bytes into the crossing line:
// the one '@' of the head is lengthened into a run of letters to put it there.
inline QByteArray OrvCutAtSampleEnd(QByteArray head, const QByteArray &crossing, qsizetype offset,
                                    const QByteArray &rest, qsizetype sampleBytes)
{
    const qsizetype pad = sampleBytes - offset - (head.size() - 1);
    head.replace(head.indexOf('@'), 1, QByteArray(pad, 'x'));
    return head + crossing + rest;
}
