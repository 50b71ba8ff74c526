#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class CCmnDockWidget;
class CCmnListWidget;
class QAction;
class QMainWindow;

// A main window's messages panel: a dock of lines under bold headings, hidden
// until lines come, with the commands that copy its lines to the clipboard or
// save them to a file, enabled while it holds any.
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
    // empty); shows the panel when asked and there are lines.
    void Add(const QStringList &lines, bool show, const QString &heading = QString());
    // The lines of the panel, in order.
    QStringList Lines() const;

    CCmnDockWidget *Dock() const { return m_Dock; }
    CCmnListWidget *List() const { return m_List; }
    QAction *CopyAction() const { return m_CopyAction; }
    QAction *SaveAction() const { return m_SaveAction; }

private:
    void SaveToFile();

    QMainWindow *m_Window;
    TDocumentPath m_DocumentPath;
    CCmnDockWidget *m_Dock;
    CCmnListWidget *m_List;
    QAction *m_CopyAction;
    QAction *m_SaveAction;
};
