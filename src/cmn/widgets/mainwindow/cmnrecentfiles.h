#pragma once

#include "cmnbackgroundsettingswriter.h"

#include <QList>
#include <QObject>
#include <QString>

class QAction;
class QMenu;

// The files most recently opened or saved, newest first, as the settings keep
// them, and their entries in the File menu. Choosing an entry asks for its file
// to be opened. The list is written to the settings off the windows' thread, at
// the end of each open, and shown from memory at once.
class CCmnRecentFiles : public QObject
{
    Q_OBJECT
public:
    // The list never holds more than this.
    static constexpr qint32 kMaxFiles = 5;

    // The entries are built hidden, with the parent, until the menu gets them.
    explicit CCmnRecentFiles(QObject *parent);

    // Puts the path first in the stored list.
    void Add(const QString &path);
    // Returns once the list is on disk.
    void WaitForWrites() const { m_Writer.WaitForWrites(); }
    // The first stored file; empty when there is none.
    QString MostRecent() const;
    // The entries after a separator at the menu's end (none in an empty menu),
    // showing the stored files.
    void AddToMenu(QMenu *menu);
    // Shows the stored files in the entries.
    void Refresh();

    const QList<QAction *> &Actions() const { return m_Actions; }
    // Null until the entries are in a menu that had entries before them.
    QAction *Separator() const { return m_Separator; }

Q_SIGNALS:
    // An entry was chosen.
    void SignalOpenRequested(const QString &path);

private:
    QStringList StoredFiles() const;

    CCmnBackgroundSettingsWriter m_Writer;
    QList<QAction *> m_Actions;
    QAction *m_Separator = nullptr;
};
