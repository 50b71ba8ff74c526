#include "cmnzipwriter.h"
#include "testzipentries.h"

#include <QBuffer>
#include <QTest>

#include <zlib.h>

// The archive writer past the format's 32-bit limits: the content of a register
// of millions of animals with notes passes 4 GB.
class TestCmnZipWriter : public QObject
{
    Q_OBJECT
private slots:
    void entryPastFourGigabytesReadsBack();
};

// An entry a little over 4 GiB written in pieces, as the export writes its rows:
// its size and checksum listed and unpacked match what was written, and the
// entries around it are found.
void TestCmnZipWriter::entryPastFourGigabytesReadsBack()
{
    const QByteArray row("<table:table-row><table:table-cell><text:p>Ch. Smith &amp; Jones Bella</text:p>"
                         "</table:table-cell></table:table-row>");
    QByteArray piece;
    while (piece.size() < (1 << 20))
        piece += row;
    const qint64 pieces = ((qint64(1) << 32) + piece.size()) / piece.size() + 1;
    const qint64 size = pieces * piece.size();
    QVERIFY(size > (qint64(1) << 32));

    QBuffer archive;
    QVERIFY(archive.open(QIODevice::WriteOnly));
    {
        CCmnZipWriter zip(&archive, QDateTime(QDate(2026, 3, 2), QTime(14, 5)));
        QVERIFY(zip.AddStoredEntry(QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.text"));
        QIODevice *entry = zip.BeginDeflatedEntry(QStringLiteral("content.xml"));
        QVERIFY(entry);
        for (qint64 i = 0; i < pieces; ++i)
            QCOMPARE(entry->write(piece), piece.size());
        QVERIFY(zip.EndEntry());
        QVERIFY(zip.AddStoredEntry(QStringLiteral("styles.xml"), "<styles/>"));
        QVERIFY2(zip.Finish(), qPrintable(zip.ErrorText()));
    }
    const uLong pieceCrc = crc32_z(0, reinterpret_cast<const Bytef *>(piece.constData()), size_t(piece.size()));
    uLong crc = crc32(0, nullptr, 0);
    for (qint64 i = 0; i < pieces; ++i)
        crc = crc32_combine64(crc, pieceCrc, piece.size());

    const QByteArray bytes = archive.data();
    QCOMPARE(OrvZipEntryNames(bytes), (QStringList{"mimetype", "content.xml", "styles.xml"}));
    const COrvZipEntryCheck content = OrvCheckZipEntry(bytes, QStringLiteral("content.xml"));
    QCOMPARE(content.m_ListedSize, quint64(size));
    QCOMPARE(content.m_UnpackedSize, size);
    QCOMPARE(content.m_ListedCrc, quint32(crc));
    QCOMPARE(content.m_UnpackedCrc, quint32(crc));
    QCOMPARE(OrvZipEntry(bytes, QStringLiteral("styles.xml")), QByteArray("<styles/>"));
}

QTEST_GUILESS_MAIN(TestCmnZipWriter)
#include "tst_cmnzipwriter.moc"
