#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The entries of a zip archive (an Open Document file) as the archive's central
// directory lists them, and the bytes of one, stored or deflated; the 64-bit
// fields of an archive past 4 GB are read too. Enough to look into files the
// program writes; not a reader for files from elsewhere.
QStringList OrvZipEntryNames(const QByteArray &archive);
// Empty when the entry is missing or cannot be unpacked.
QByteArray OrvZipEntry(const QByteArray &archive, const QString &name);

// An entry as its directory lists it and as its data unpacks, piece by piece,
// for an entry too large to hold whole.
struct COrvZipEntryCheck
{
    bool m_Found = false;
    quint64 m_ListedSize = 0;
    quint32 m_ListedCrc = 0;
    // -1 where the data does not unpack.
    qint64 m_UnpackedSize = -1;
    quint32 m_UnpackedCrc = 0;
};
COrvZipEntryCheck OrvCheckZipEntry(const QByteArray &archive, const QString &name);
