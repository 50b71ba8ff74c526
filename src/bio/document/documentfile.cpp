#include "documentfile.h"

#include "bioreg.h"
#include "cmndatastream.h"
#include "cmndocumentfilewriter.h"
#include "cmnfilenames.h"
#include "cmniocompressor.h"
#include "cmnprogress.h"
#include "cmnreadaheaddevice.h"
#include "document.h"
#include "documentsettings.h"

#include <QDataStream>
#include <QFileDevice>

#include <algorithm>

namespace {

QString WriteError(const QString &reason)
{
    if (reason.isEmpty())
        return QStringLiteral("Write error");
    return QStringLiteral("Write error\n\n") + reason;
}

} // namespace

TCmnByteArrayHash CDocumentFile::ReadSettingsTable(QDataStream &in)
{
    TCmnByteArrayHash table;
    quint32 count = 0;
    in >> count;
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        QString key;
        QByteArray block;
        CmnReadString(in, key);
        CmnReadByteArray(in, block);
        if (in.status() == QDataStream::Ok)
            table.insert(key, block);
    }
    if (in.status() != QDataStream::Ok)
        table.clear();
    return table;
}

void CDocumentFile::WriteSettingsTable(QDataStream &out, const TCmnByteArrayHash &table)
{
    QStringList keys = table.keys();
    std::sort(keys.begin(), keys.end());
    out << quint32(keys.size());
    for (const QString &key : keys)
        out << key << table.value(key);
}

QString CDocumentFile::CorruptedMessage()
{
    return QStringLiteral("File is corrupted");
}

QString CDocumentFile::Write(QIODevice &file, CDocument &document, const CDocumentSettings &settings)
{
    return Write(file, document, settings.ToHash(), nullptr);
}

QString CDocumentFile::Write(QIODevice &file, const CDocument &document, const TCmnByteArrayHash &settingsTable,
                             CCmnProgress *progress)
{
    CCmnIOCompressor device(&file, kCompressionLevel, kBufferSize);
    if (!device.open(QIODevice::WriteOnly))
        return WriteError(device.errorString());
    QDataStream out(&device);
    CmnPrepareDataStream(out);
    out << document.FirstMarker();
    document.WriteStream(out, progress);
    if (progress && progress->WasCanceled())
        return CCmnOutcome::CancelledText();
    WriteSettingsTable(out, settingsTable);
    out << document.ClosingMarker();
    if (out.status() != QDataStream::Ok)
        return WriteError(device.errorString());
    if (!device.Finish())
        return WriteError(device.errorString());
    device.close();
    return QString();
}

CCmnOutcome CDocumentFile::Save(CCmnDocumentFileWriter &writer, const CDocument &document,
                                const TCmnByteArrayHash &settingsTable, CCmnProgress &progress)
{
    progress.NextPhase(QStringLiteral("Writing animals"));
    bool cancelled = false;
    const QString error = writer.Write([&](QIODevice &file) {
        QString streamError = Write(file, document, settingsTable, &progress);
        if (streamError.isEmpty()) {
            progress.NextPhase(QStringLiteral("Writing the file to the disk"));
            // No steps to count: the bar shows that the work goes on.
            progress.SetMaximum(0);
            // Synced here, where a Cancel still gives the file up: a slow disk takes
            // seconds, and the writer's own sync after this finds nothing left to do.
            if (auto *onDisk = qobject_cast<QFileDevice *>(&file); onDisk && onDisk->flush())
                (void)CmnSystemFileCommitSteps().m_Sync(onDisk->handle());
        }
        // Any message makes the writer give the file up; this one is never shown.
        cancelled = progress.WasCanceled();
        return cancelled ? CCmnOutcome::CancelledText() : streamError;
    });
    return cancelled ? CCmnOutcome::Cancelled() : CCmnOutcome::FromError(error);
}

QString CDocumentFile::Read(QIODevice &file, CDocument &document, CDocumentSettings &settings,
                            CCmnProgress *progress, QString &warning, QStringList &messages)
{
    CCmnIOCompressor inflating(&file, kCompressionLevel, kBufferSize);
    if (!inflating.open(QIODevice::ReadOnly))
        return CmnInvalidFileFormatMessage();
    // Inflated on a worker thread while the register reads, in calls of the size
    // the reader's buffered reads make, so that a damaged file stops where it did.
    // Declared after the compressor: closed (the worker joined) before it.
    CCmnReadAheadDevice ahead(&inflating);
    QIODevice *device = &inflating;
    // A small file is inflated sooner than a thread starts and hands it over.
    // Where no thread can be started the file is read on this one.
    if ((file.isSequential() || file.bytesAvailable() >= kReadAheadFromFileSize) && ahead.open(QIODevice::ReadOnly))
        device = &ahead;
    QDataStream in(device);
    CmnPrepareDataStream(in);

    quint32 marker = 0;
    in >> marker;
    if (in.status() != QDataStream::Ok || marker != document.FirstMarker())
        return CmnInvalidFileFormatMessage();

    const QString error = document.ExchangeStream(in, false);
    if (!error.isEmpty())
        return error;

    const TCmnByteArrayHash table = ReadSettingsTable(in);
    CDocumentSettings read;
    QStringList notTaken;
    if (!read.FromHash(table, &notTaken)) {
        // The blocks read before the damaged one are kept; saying which fell back
        // lets the user check them before saving over the file.
        messages.append(QStringLiteral("These settings of the file could not be read and have their defaults: %1.")
                            .arg(notTaken.join(QStringLiteral(", "))));
    }
    // Checked on whatever fields settings were taken, a damaged later block included.
    const QString limit = DocumentUserFieldLimitMessage(read);
    if (!limit.isEmpty())
        return limit;
    read.RefreshBuiltInFields();

    // Nothing after the closing marker is read.
    in >> marker;
    if (in.status() != QDataStream::Ok || marker != document.ClosingMarker())
        return CorruptedMessage();
    // Whatever follows is not inflated in vain while the load finishes.
    ahead.close();

    // Links the register dropped while reading (a parent the file does not hold)
    // are told, so that the user can mend them.
    messages.append(document.GetRegister()->GetReadRepairs());
    const QString finished = document.FinishLoad(progress, warning, messages);
    if (finished.isEmpty())
        settings = read;
    return finished;
}
