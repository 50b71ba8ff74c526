/*
 * Holds one folder list behind a single static pointer. Creating it makes the list once and
 * destroying it frees the list. Reading, exchanging or setting does nothing while the list is
 * absent. The path checks ignore their argument and report nothing.
 */
#include "cmnaccessiblefolders.h"

#include "cmnsettingsexchange.h"

#include <memory>

namespace {

std::unique_ptr<QStringList> &AccessibleFoldersInstance()
{
    static std::unique_ptr<QStringList> instance;
    return instance;
}

} // namespace

void CmnCreateAccessibleFolders()
{
    // A second call keeps the existing list and its folders.
    if (!AccessibleFoldersInstance())
        AccessibleFoldersInstance() = std::make_unique<QStringList>();
}

QStringList *CmnGetAccessibleFolders()
{
    return AccessibleFoldersInstance().get();
}

void CmnExchangeAccessibleFolders(const CCmnSettingsExchange &exchange)
{
    if (QStringList *folders = CmnGetAccessibleFolders())
        exchange.ExchangeStringList(QStringLiteral("folders"), *folders, QStringList());
}

void CmnSetAccessibleFolders(const QStringList &folders)
{
    // Before creation, the folders given are dropped.
    if (AccessibleFoldersInstance())
        *AccessibleFoldersInstance() = folders;
}

void CmnDestroyAccessibleFolders()
{
    AccessibleFoldersInstance().reset();
}

QString CmnAccessibleFolderWarning(const QString &path)
{
    Q_UNUSED(path);
    return QString();
}

bool CmnIsInAccessibleFolder(const QString &path)
{
    Q_UNUSED(path);
    return false;
}
