/*
 * Writes a one-screen description for Qt's offscreen platform into the temporary folder, then
 * points QT_QPA_PLATFORM at that file so the application made afterwards reads it.
 */
#include "testscreen.h"

#include <QFile>

bool OrvUseOffscreenScreen(const QTemporaryDir &folder, const QSize &size)
{
    QFile screens(folder.filePath(QStringLiteral("screens.json")));
    const QByteArray description =
        QStringLiteral(R"({"screens": [{"name": "laptop", "x": 0, "y": 0, "width": %1, "height": %2,
                                         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
            .arg(size.width())
            .arg(size.height())
            .toUtf8();
    // The folder's validity is checked before the file is opened, so an invalid folder fails
    // without any write.
    if (!folder.isValid() || !screens.open(QIODevice::WriteOnly) || screens.write(description) < 0)
        return false;
    screens.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens.fileName()));
    return true;
}
