/*
 * Passes the given path through the process-wide mapped folders store, when there is one, and
 * keeps both forms so that messages can name the file as given and where it really is. Without a
 * store the mapped path stays equal to the given path.
 */
#include "cmnmappedpath.h"

#include "cmnmappedfoldersstore.h"

#include <QDir>
#include <QIODevice>

CCmnMappedPath::CCmnMappedPath(const QString &path)
    : m_Path(path)
    , m_MappedPath(path)
{
    if (CCmnMappedFoldersStore *store = CmnGetMappedFoldersStore())
        m_MappedPath = store->MapPath(path);
}

QString CCmnMappedPath::MessageText(const QString &message, const QString &detail) const
{
    if (m_MappedPath.isEmpty())
        return message;
    QString text = message + QStringLiteral(" (") + QDir::toNativeSeparators(m_Path);
    // For message "Cannot open", path a.txt mapped to b.txt and detail x, the result is "Cannot
    // open (a.txt [mapped to b.txt]), x".
    if (m_MappedPath != m_Path)
        text += QStringLiteral(" [mapped to ") + QDir::toNativeSeparators(m_MappedPath) + QLatin1Char(']');
    text += QLatin1Char(')');
    if (!detail.isEmpty())
        text += QStringLiteral(", ") + detail;
    return text;
}
