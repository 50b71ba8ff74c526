#pragma once

#include "cmnmessagekinds.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

class CCmnDockWidget;
class CCmnListWidget;
class QAction;
class QListWidgetItem;
class QMainWindow;

// A main window's messages panel: a dock of lines under bold headings, hidden
// until lines come, with the commands that copy its lines to the clipboard or
// save them to a file, enabled while it holds any.
// An import of a damaged file may say something of each of 100,000 rows: the
// list shows the first lines of each kind and counts the rest in a line of its
// own, while Copy and Save give every line; and the lines go into the list a
// few at a time, between the window's events, so that it answers meanwhile.
class CCmnMessagesPanel : public QObject
{
    Q_OBJECT
public:
    // The path of the window's document, where the file dialog of Save starts.
    using TDocumentPath = std::function<QString()>;
    // Docks the hidden panel in the window: where the window's stored state
    // puts it, else at the bottom.
    CCmnMessagesPanel(QMainWindow *window, TDocumentPath documentPath);

    // Empties the panel and hides it: an empty panel takes no room.
    void Clear();
    // Adds the lines under the heading (what they belong to, in bold; none when
    // empty); shows the panel when asked and there are lines. The kinds of the
    // lines are counted apart from those of earlier calls.
    void Add(const QStringList &lines, bool show, const QString &heading = QString());
    // The lines of the panel, in order, each whole: also those the list only
    // counts, and those it has yet to show.
    QStringList Lines() const { return m_Lines; }
    // Whether lines added wait to go into the list.
    bool IsAdding() const { return m_Shown < m_Lines.size(); }

    CCmnDockWidget *Dock() const { return m_Dock; }
    CCmnListWidget *List() const { return m_List; }
    QAction *CopyAction() const { return m_CopyAction; }
    QAction *SaveAction() const { return m_SaveAction; }

private:
    void SaveToFile();
    // Puts lines into the list for a moment, then lets the events through.
    void ShowSomeLines();
    void UpdateHeldLines();

    QMainWindow *m_Window;
    TDocumentPath m_DocumentPath;
    CCmnDockWidget *m_Dock;
    CCmnListWidget *m_List;
    QAction *m_CopyAction;
    QAction *m_SaveAction;

    QStringList m_Lines;
    // The headings among the lines, and where each call's lines begin.
    QSet<qsizetype> m_Headings;
    QSet<qsizetype> m_Starts;
    // How many of the lines have gone into the list, shown or counted.
    qsizetype m_Shown = 0;
    CCmnMessageKinds m_Kinds;
    // Of each kind of the lines being shown, the line that counts those held
    // back, and the kinds whose count changed since the list was last updated.
    struct SHeld
    {
        QListWidgetItem *m_Item = nullptr;
        qsizetype m_Count = 0;
    };
    QHash<qsizetype, SHeld> m_Held;
    QSet<qsizetype> m_HeldChanged;
    QTimer m_NextLines;
};
