#include "cmnzipwriter.h"

#include "cmnfilenames.h"

#include <QByteArray>
#include <QIODevice>

#include <zip.h>

#include <limits>

namespace {

constexpr int kZipCompressionLevel = 6;
// The most bytes minizip takes in one call.
constexpr qint64 kZipMaxChunk = std::numeric_limits<unsigned>::max();

} // namespace

// The device as minizip's file: every write and seek goes to it until the device
// fails or the archive is given up. From then on they are swallowed, the failing
// one too: minizip frees what an entry holds only where its steps succeed, and
// a file's later seek would clear the reason of the failed write. The writer
// asks Failed() after each of minizip's steps instead.
class CCmnZipWriter::CArchiveDevice
{
public:
    explicit CArchiveDevice(QIODevice *device)
        : m_Device(device)
    {
        m_Functions.zopen64_file = &Open;
        m_Functions.zread_file = &Read;
        m_Functions.zwrite_file = &Write;
        m_Functions.ztell64_file = &Tell;
        m_Functions.zseek64_file = &Seek;
        m_Functions.zclose_file = &Close;
        m_Functions.zerror_file = &Error;
        m_Functions.opaque = this;
    }

    zlib_filefunc64_def *Functions() { return &m_Functions; }
    void GiveUp() { m_GivenUp = true; }
    bool Failed() const { return !m_Failure.isEmpty(); }
    // Why the archive failed: the device's reason where it refused, else minizip's.
    QString FailureText() const
    {
        return m_Failure.isEmpty() ? QStringLiteral("the archive could not be written") : m_Failure;
    }

private:
    static CArchiveDevice *Of(voidpf opaque) { return static_cast<CArchiveDevice *>(opaque); }

    static voidpf ZCALLBACK Open(voidpf opaque, const void *, int) { return opaque; }
    static uLong ZCALLBACK Read(voidpf, voidpf, void *, uLong) { return 0; }
    static uLong ZCALLBACK Write(voidpf opaque, voidpf, const void *bytes, uLong size)
    {
        CArchiveDevice *self = Of(opaque);
        if (!self->Swallows() && !CmnWriteAll(*self->m_Device, static_cast<const char *>(bytes), qint64(size)))
            self->m_Failure = CmnDeviceWriteErrorText(*self->m_Device);
        return size;
    }
    static ZPOS64_T ZCALLBACK Tell(voidpf opaque, voidpf)
    {
        const qint64 position = Of(opaque)->m_Device->pos();
        return position < 0 ? ZPOS64_T(-1) : ZPOS64_T(position);
    }
    static long ZCALLBACK Seek(voidpf opaque, voidpf, ZPOS64_T offset, int origin)
    {
        CArchiveDevice *self = Of(opaque);
        if (self->Swallows())
            return 0;
        QIODevice *device = self->m_Device;
        qint64 base = 0;
        if (origin == ZLIB_FILEFUNC_SEEK_CUR)
            base = device->pos();
        else if (origin == ZLIB_FILEFUNC_SEEK_END)
            base = device->size();
        // Moving back over bytes not yet written writes them first.
        if (!device->seek(base + qint64(offset)))
            self->m_Failure = CmnDeviceWriteErrorText(*device);
        return 0;
    }
    // The device stays open: it is the caller's.
    static int ZCALLBACK Close(voidpf, voidpf) { return 0; }
    static int ZCALLBACK Error(voidpf, voidpf) { return 0; }

    bool Swallows() const { return m_GivenUp || Failed(); }

    QIODevice *m_Device;
    zlib_filefunc64_def m_Functions{};
    bool m_GivenUp = false;
    QString m_Failure;
};

// An entry's bytes, handed to minizip as they come, which deflates them in pieces.
class CCmnZipWriter::CEntryDevice : public QIODevice
{
public:
    CEntryDevice(zipFile zip, const CArchiveDevice *archive)
        : m_Zip(zip)
        , m_Archive(archive)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        for (qint64 done = 0; done < size;) {
            const unsigned chunk = unsigned(qMin(size - done, kZipMaxChunk));
            if (zipWriteInFileInZip(m_Zip, data + done, chunk) != ZIP_OK || m_Archive->Failed()) {
                setErrorString(QStringLiteral("the archive could not be written"));
                return -1;
            }
            done += chunk;
        }
        return size;
    }

private:
    zipFile m_Zip;
    const CArchiveDevice *m_Archive;
};

CCmnZipWriter::CCmnZipWriter(QIODevice *device, const QDateTime &modified)
    : m_Modified(modified)
{
    if (!device || !device->isWritable() || device->isSequential()) {
        Fail(QStringLiteral("the archive's device cannot be written at any position"));
        return;
    }
    m_Archive = std::make_unique<CArchiveDevice>(device);
    // The device stands for the file name, which only the opening function sees.
    m_Zip = zipOpen2_64(device, APPEND_STATUS_CREATE, nullptr, m_Archive->Functions());
    if (!m_Zip)
        Fail(CmnDeviceWriteErrorText(*device));
}

CCmnZipWriter::~CCmnZipWriter()
{
    if (!m_Zip)
        return;
    m_Entry.reset();
    m_Archive->GiveUp();
    zipClose(m_Zip, nullptr);
}

bool CCmnZipWriter::Fail(const QString &error)
{
    if (m_Error.isEmpty())
        m_Error = error;
    return false;
}

bool CCmnZipWriter::OpenEntry(const QString &name, bool deflated)
{
    if (!m_Error.isEmpty() || m_Entry || !m_Zip)
        return Fail(QStringLiteral("an entry was added out of turn"));
    zip_fileinfo info{};
    // minizip counts months from 0; a date the format cannot hold becomes its first.
    const QDate date = m_Modified.date();
    if (date.isValid() && date.year() >= 1980 && date.year() < 2108) {
        const QTime time = m_Modified.time();
        info.tmz_date = tm_zip{uInt(time.second()), uInt(time.minute()), uInt(time.hour()),
                               uInt(date.day()),    uInt(date.month() - 1), uInt(date.year())};
    } else {
        info.tmz_date = tm_zip{0, 0, 0, 1, 0, 1980};
    }
    // The 64-bit sizes only where the size is not known before: a stored entry's
    // header stays as plain as readers that sniff it expect.
    const int result = zipOpenNewFileInZip4_64(m_Zip, name.toUtf8().constData(), &info, nullptr, 0, nullptr, 0,
                                               nullptr, deflated ? Z_DEFLATED : 0,
                                               deflated ? kZipCompressionLevel : 0, 0, -MAX_WBITS, DEF_MEM_LEVEL,
                                               Z_DEFAULT_STRATEGY, nullptr, 0, 0, 0, deflated ? 1 : 0);
    if (result != ZIP_OK)
        return Fail(m_Archive->FailureText());
    // Open in minizip now: closed by EndEntry, or by the archive's end.
    m_Entry = std::make_unique<CEntryDevice>(m_Zip, m_Archive.get());
    return !m_Archive->Failed() || Fail(m_Archive->FailureText());
}

bool CCmnZipWriter::AddStoredEntry(const QString &name, const QByteArray &bytes)
{
    if (!OpenEntry(name, false))
        return false;
    if (!bytes.isEmpty() && m_Entry->write(bytes) != bytes.size())
        return Fail(m_Archive->FailureText());
    return EndEntry();
}

QIODevice *CCmnZipWriter::BeginDeflatedEntry(const QString &name)
{
    return OpenEntry(name, true) ? m_Entry.get() : nullptr;
}

bool CCmnZipWriter::EndEntry()
{
    if (!m_Entry)
        return Fail(QStringLiteral("no entry was begun"));
    m_Entry.reset();
    return (zipCloseFileInZip(m_Zip) == ZIP_OK && !m_Archive->Failed()) || Fail(m_Archive->FailureText());
}

bool CCmnZipWriter::Finish()
{
    if (m_Entry)
        return Fail(QStringLiteral("an entry was left open"));
    if (!m_Error.isEmpty() || !m_Zip)
        return false;
    const int result = zipClose(m_Zip, nullptr);
    m_Zip = nullptr;
    return (result == ZIP_OK && !m_Archive->Failed()) || Fail(m_Archive->FailureText());
}
