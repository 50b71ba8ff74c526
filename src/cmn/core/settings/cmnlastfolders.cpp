/*
 * Gives each file kind its own key among the system settings' strings and reads or writes the
 * folder there. CmnRememberLastFolder stores the folder of a chosen path. CmnLastFolder reads it
 * back only while it still names an existing directory. The two start-location functions build on
 * that result, falling back to the suggested name, the document's folder or the home folder.
 */
#include "cmnlastfolders.h"

#include "cmnsystemsettings.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString SettingName(ECmnFileKind kind)
{
    switch (kind) {
    case ECmnFileKind::Documents:
        return QStringLiteral("CmnLastDocumentFolder");
    case ECmnFileKind::Imports:
        return QStringLiteral("CmnLastImportFolder");
    case ECmnFileKind::Exports:
        return QStringLiteral("CmnLastExportFolder");
    case ECmnFileKind::Pictures:
        // The picture control's own name from before the kinds were shared.
        return QStringLiteral("CmnLastPicFolder");
    case ECmnFileKind::Messages:
        return QStringLiteral("CmnLastMessagesFolder");
    case ECmnFileKind::Charts:
        // Charts uses the return below, which also covers any value outside the listed kinds.
        break;
    }
    return QStringLiteral("CmnLastChartFolder");
}

} // namespace

QString CmnLastFolder(ECmnFileKind kind)
{
    const CCmnSystemSettings *settings = CmnGetSystemSettings();
    const QString folder = settings ? settings->StringValue(SettingName(kind)) : QString();
    // A folder since removed, or on a drive not attached now, would leave the
    // dialog somewhere arbitrary.
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

QString CmnLastFolderStart(ECmnFileKind kind, const QString &suggestedName)
{
    const QString folder = CmnLastFolder(kind);
    if (folder.isEmpty())
        return suggestedName;
    return suggestedName.isEmpty() ? folder : QDir(folder).filePath(QFileInfo(suggestedName).fileName());
}

QString CmnFileDialogStart(ECmnFileKind kind, const QString &documentPath, const QString &proposedName)
{
    QString folder = CmnLastFolder(kind);
    if (folder.isEmpty() && !documentPath.isEmpty()) {
        const QFileInfo document(documentPath);
        // A relative path would again be read against the current folder.
        if (document.isAbsolute() && document.absoluteDir().exists())
            folder = document.absolutePath();
    }
    if (folder.isEmpty())
        folder = QDir::homePath();
    return proposedName.isEmpty() ? folder : QDir(folder).filePath(QFileInfo(proposedName).fileName());
}

void CmnRememberLastFolder(ECmnFileKind kind, const QString &chosenPath)
{
    CCmnSystemSettings *settings = CmnGetSystemSettings();
    if (!settings || chosenPath.isEmpty())
        return;
    // Stores the containing folder, not the path: choosing /a/b.txt remembers /a, and a relative
    // path is first made absolute against the current folder.
    settings->m_Strings.insert(SettingName(kind), QFileInfo(chosenPath).absolutePath());
}
