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

ECmnUrlOpenAnswer CmnOpenUrl(const QUrl &url)
{
    const TCmnUrlOpener &opener = CurrentOpener();
    return opener ? opener(url) : CmnOpenUrlWithDesktop(url, kCmnUrlOpenerWaitMs);
}

QString CmnOpenUrlOrSayWhere(const QUrl &url, const QString &what, const QString &program)
{
    return CmnWhereItIs(url, CmnOpenUrl(url), what, program);
}

QString CmnWhereItIs(const QUrl &url, ECmnUrlOpenAnswer answer, const QString &what, const QString &program)
{
    if (answer == ECmnUrlOpenAnswer::Opened)
        return QString();
    // A launcher that hangs leaves the user with nothing on the screen, as one that
    // fails does; one that runs the viewer in the foreground costs a needless word.
    QString text = answer == ECmnUrlOpenAnswer::NoAnswer
        ? QStringLiteral("The desktop did not say within %1 seconds whether a program opened %2.")
              .arg(kCmnUrlOpenerWaitMs / 1000)
              .arg(what)
        : QStringLiteral("No program was found to open %1.").arg(what);
    text += url.isLocalFile()
        ? QStringLiteral(" It was written to %1").arg(QDir::toNativeSeparators(url.toLocalFile()))
        : QStringLiteral(" Its address is %1").arg(url.toString());
    if (!program.isEmpty()) {
        text += answer == ECmnUrlOpenAnswer::NoAnswer
            ? QStringLiteral(": if it does not show, open it with %1").arg(program)
            : QStringLiteral(": open it with %1").arg(program);
    }
    return text + QLatin1Char('.');
}

TCmnUrlOpener CmnSetUrlOpener(TCmnUrlOpener opener)
{
    return std::exchange(CurrentOpener(), std::move(opener));
}

TCmnUrlOpener CmnSetUrlOpener(const TCmnUrlYesNoOpener &opener)
{
    if (!opener)
        return CmnSetUrlOpener(TCmnUrlOpener());
    return CmnSetUrlOpener([opener](const QUrl &url) {
        return opener(url) ? ECmnUrlOpenAnswer::Opened : ECmnUrlOpenAnswer::NotOpened;
    });
}

ECmnUrlOpenAnswer CmnOpenUrlWithDesktop(const QUrl &url, int waitMs)
{
    if (!url.isValid())
        return ECmnUrlOpenAnswer::NotOpened;
    const QString launcher = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    // The toolkit starts its launcher detached and so reports success whenever
    // the launcher starts, even when it then finds no program for the file.
    if (launcher.isEmpty())
        return QDesktopServices::openUrl(url) ? ECmnUrlOpenAnswer::Opened : ECmnUrlOpenAnswer::NotOpened;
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
        return ECmnUrlOpenAnswer::NotOpened;
    }
    if (!process->waitForFinished(waitMs)) {
        LetLauncherGo(process);
        return ECmnUrlOpenAnswer::NoAnswer;
    }
    const bool opened = process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
    delete process;
    return opened ? ECmnUrlOpenAnswer::Opened : ECmnUrlOpenAnswer::NotOpened;
}

QUrl CmnCreatedFileUrl(const QString &path)
{
    if (path.isEmpty())
        return QUrl();
    const QFileInfo info(path);
    // A relative path would give a URL that no desktop handler resolves.
    return info.isFile() ? QUrl::fromLocalFile(info.absoluteFilePath()) : QUrl();
}
