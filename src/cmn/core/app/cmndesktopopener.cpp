#include "cmndesktopopener.h"

#include "cmnsanitizerbuild.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#ifdef ORV_ADDRESS_SANITIZER
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// Long enough for a launcher that finds no program to say so; a launcher that
// runs the viewer in the foreground is let go after it.
constexpr int kLauncherWaitMs = 3000;

// A launcher still running is let go on purpose: it deletes itself when it ends,
// and one still running when the program ends stays with the viewer it started.
// The leak checker is told so, as it cannot see an owner.
void LetLauncherGo(QProcess *launcher)
{
    QObject::connect(launcher, &QProcess::finished, launcher, &QObject::deleteLater);
#ifdef ORV_ADDRESS_SANITIZER
    __lsan_ignore_object(launcher);
#endif
}

TCmnUrlOpener &CurrentOpener()
{
    static TCmnUrlOpener opener;
    return opener;
}

} // namespace

bool CmnOpenUrl(const QUrl &url)
{
    const TCmnUrlOpener &opener = CurrentOpener();
    return opener ? opener(url) : CmnOpenUrlWithDesktop(url, kLauncherWaitMs);
}

QString CmnOpenUrlOrSayWhere(const QUrl &url, const QString &what, const QString &program)
{
    if (CmnOpenUrl(url))
        return QString();
    QString text = url.isLocalFile()
        ? QStringLiteral("No program was found to open %1. It was written to %2")
              .arg(what, QDir::toNativeSeparators(url.toLocalFile()))
        : QStringLiteral("No program was found to open %1. Its address is %2").arg(what, url.toString());
    if (!program.isEmpty())
        text += QStringLiteral(": open it with %1").arg(program);
    return text + QLatin1Char('.');
}

TCmnUrlOpener CmnSetUrlOpener(TCmnUrlOpener opener)
{
    return std::exchange(CurrentOpener(), std::move(opener));
}

bool CmnOpenUrlWithDesktop(const QUrl &url, int waitMs)
{
    if (!url.isValid())
        return false;
    const QString launcher = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    // The toolkit starts its launcher detached and so reports success whenever
    // the launcher starts, even when it then finds no program for the file.
    if (launcher.isEmpty())
        return QDesktopServices::openUrl(url);
    // Without a parent: a launcher still running when the program ends is left
    // running, with the viewer it started.
    auto *process = new QProcess;
    process->setProgram(launcher);
    process->setArguments({url.isLocalFile() && !url.hasFragment() ? url.toLocalFile()
                                                                    : url.toString(QUrl::FullyEncoded)});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start();
    if (!process->waitForStarted()) {
        delete process;
        return false;
    }
    if (!process->waitForFinished(waitMs)) {
        LetLauncherGo(process);
        return true;
    }
    const bool opened = process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
    delete process;
    return opened;
}

QUrl CmnCreatedFileUrl(const QString &path)
{
    if (path.isEmpty())
        return QUrl();
    const QFileInfo info(path);
    // A relative path would give a URL that no desktop handler resolves.
    return info.isFile() ? QUrl::fromLocalFile(info.absoluteFilePath()) : QUrl();
}
