/*
 * Wraps the file chooser, the extension checks and the text writer in the questions and warnings
 * around them. CmnChooseFileToWrite loops over CmnGetSaveFileNameWithSuffix and
 * CmnCheckFileExtension until the name suits the filter or the user cancels.
 * CmnWriteChosenTextFile writes the chosen file and CmnOfferToViewCreatedFile then asks whether to
 * open it. Warnings go through ShowRememberedMessage and questions through AskYesNo and
 * AskYesNoCancel.
 */
#include "cmnfileprompts.h"

#include "cmnappdescriptor.h"
#include "cmndesktopopener.h"
#include "cmnfilechooser.h"
#include "cmnfilenames.h"
#include "cmnhtmlescape.h"
#include "cmnmessageboxes.h"
#include "cmnopenwithdesktop.h"
#include "cmntextencoding.h"
#include "cmntextfile.h"

#include <QDir>
#include <QFileInfo>

bool CmnCheckFileExtension(const QString &extension, const QString &filter, QWidget *parent)
{
    // An empty mismatch text means the extension suits; any other text is shown as the warning
    // itself.
    const QString mismatch = CmnFileExtensionMismatch(extension, filter);
    if (mismatch.isEmpty())
        return true;
    ShowRememberedMessage(QMessageBox::Warning, parent, CmnGetAppDescriptor().m_ProductDisplayName,
                          mismatch);
    return false;
}

void CmnOfferToViewCreatedFile(QWidget *parent, const QString &path, qint32 messageId,
                               const QPoint &position)
{
    const QUrl url = CmnCreatedFileUrl(path);
    // An empty URL ends the offer before any question is asked.
    if (url.isEmpty())
        return;

    CCmnMessageBoxOptions options;
    options.m_MessageId = messageId;
    options.m_Position = position;
    const QString title = CmnGetAppDescriptor().m_ProductDisplayName;
    const QString text = QStringLiteral("Would you like to view the file you just created?");
    // Only the three-way question can remember its answer; No is the default of both.
    const qint32 answer = messageId > 0
        ? AskYesNoCancel(QMessageBox::Question, 1, parent, title, text, &options)
        : AskYesNo(QMessageBox::Question, true, parent, title, text, &options);
    // Cancel, No or closing the box all leave the file unopened.
    if (answer == QMessageBox::Yes)
        CmnOpenUrlOrWarn(parent, url, QStringLiteral("the file you just created"), QString());
}

QString CmnGetSaveFileNameWithSuffix(QWidget *parent, const QString &caption, const QString &start,
                                     const QString &filter, const QString &suffix, QString *chosenFilter)
{
    QString path = CmnGetSaveFileName(parent, caption, start, filter, suffix, chosenFilter);
    // The caller's suffix is used unless a chosen filter names extensions; then the first
    // extension of the picked type replaces it.
    QString added = suffix;
    // An empty suffix stays empty even with a chosen filter, so a caller that gives none never has
    // one added.
    if (chosenFilter && !suffix.isEmpty()) {
        const QStringList typeExtensions = CmnFileDialogFilterExtensions(*chosenFilter);
        if (!typeExtensions.isEmpty())
            added = typeExtensions.constFirst();
    }
    // A cancel, nothing to add, or a name that already has an extension comes back unchanged; with
    // added 'txt', 'report.csv' stays as it is while 'report' becomes 'report.txt'.
    if (path.isEmpty() || added.isEmpty() || !CmnFileExtension(path).isEmpty())
        return path;
    path += QLatin1Char('.') + added;
    // The chooser confirmed another name than the one that is now written.
    if (QFileInfo::exists(path)
        && AskYesNo(QMessageBox::Warning, true, parent, CmnGetAppDescriptor().m_ProductDisplayName,
                    QStringLiteral("<p>The file '%1' already exists.</p><p>Do you want to replace it?</p>")
                        .arg(CmnHtmlEscape(QDir::toNativeSeparators(path))))
            != QMessageBox::Yes)
        return QString();
    return path;
}

QString CmnChooseFileToWrite(QWidget *parent, const QString &caption, const QString &start,
                             const QString &filter, const QString &suffix, QString *chosenFilter)
{
    // Each later round opens the chooser on the name just rejected instead of on start.
    QString next = start;
    for (;;) {
        const QString path = CmnGetSaveFileNameWithSuffix(parent, caption, next, filter, suffix, chosenFilter);
        // A cancel ends the loop at once; a name of the wrong type is warned about inside
        // CmnCheckFileExtension before the chooser opens again.
        if (path.isEmpty() || CmnCheckFileExtension(CmnFileExtension(path), filter, parent))
            return path;
        next = path;
    }
}

bool CmnWriteChosenTextFile(QWidget *parent, const QString &title, const QString &path,
                            const QStringList &lines)
{
    const QString error = CmnWriteTextFileLines(path, lines, CCmnTextEncoding());
    // An empty error string is success; any other text is the writer's reason, quoted in the
    // warning under the caller's title.
    if (error.isEmpty())
        return true;
    ShowRememberedMessage(QMessageBox::Warning, parent, title,
                          CmnHtmlEscapedParagraph(QStringLiteral("Failed to write '%1', %2)").arg(path, error)));
    return false;
}
