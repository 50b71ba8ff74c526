#include "cmnrecentfiles.h"

#include "cmnfilenames.h"
#include "cmntext.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QVariant>

namespace {

const QString kRecentFilesKey = QStringLiteral("mainwindow/mru");

} // namespace

// The stored list as far as it makes sense: a damaged entry (no text, or a value
// that is no list at all) reads as no file, and never more than the list holds.
QStringList CCmnRecentFiles::StoredFiles() const
{
    const QVariant value = m_Writer.Value(kRecentFilesKey);
    QStringList files;
    if (value.canConvert<QStringList>())
        files = value.toStringList();
    files.removeAll(QString());
    if (files.size() > CCmnRecentFiles::kMaxFiles)
        files.resize(CCmnRecentFiles::kMaxFiles);
    return files;
}

CCmnRecentFiles::CCmnRecentFiles(QObject *parent)
    : QObject(parent)
{
    for (qint32 i = 0; i < kMaxFiles; ++i) {
        auto *action = new QAction(parent);
        action->setVisible(false);
        connect(action, &QAction::triggered, this,
                [this, action] { Q_EMIT SignalOpenRequested(action->data().toString()); });
        m_Actions << action;
    }
}

void CCmnRecentFiles::Add(const QString &path)
{
    QStringList files = StoredFiles();
    // Names that differ only by letter case are two files where the file system
    // says so.
    const Qt::CaseSensitivity caseSensitivity = CmnFileNameCaseSensitivity();
    files.removeIf([&path, caseSensitivity](const QString &file) {
        return file.compare(path, caseSensitivity) == 0;
    });
    files.prepend(path);
    while (files.size() > kMaxFiles)
        files.removeLast();
    m_Writer.SetValue(kRecentFilesKey, files);
    Refresh();
}

QString CCmnRecentFiles::MostRecent() const
{
    const QStringList files = StoredFiles();
    return files.isEmpty() ? QString() : files.constFirst();
}

void CCmnRecentFiles::AddToMenu(QMenu *menu)
{
    if (!menu->isEmpty())
        m_Separator = menu->addSeparator();
    menu->addActions(m_Actions);
    Refresh();
}

void CCmnRecentFiles::Refresh()
{
    const QStringList files = StoredFiles();
    const qsizetype shown = qMin(qsizetype(kMaxFiles), files.size());
    for (qsizetype i = 0; i < m_Actions.size(); ++i) {
        QAction *action = m_Actions.at(i);
        if (i < shown) {
            const QString &path = files.at(i);
            action->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(CmnMnemonicSafe(QFileInfo(path).fileName())));
            action->setData(path);
            action->setVisible(true);
        } else {
            action->setVisible(false);
        }
    }
    if (m_Separator)
        m_Separator->setVisible(shown > 0);
}
