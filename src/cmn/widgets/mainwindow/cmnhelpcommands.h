#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QMenu;
class QMainWindow;

// The Help commands of a main window and its Help menu: the help index, What's
// This, the frequently asked questions, the user guide, product support, About,
// the release notes and the revision history. A command whose help page is not
// there is not built.
class CCmnHelpCommands : public QObject
{
    Q_OBJECT
public:
    // Builds the commands; the window owns them and shows their questions.
    explicit CCmnHelpCommands(QMainWindow *window);

    // The Help menu at the end of the window's menu bar, added on the first
    // call; each call appends the commands after a separator.
    void AddMenu();

    // Null when not built.
    QMenu *Menu() const { return m_Menu; }
    QAction *AboutAction() const { return m_AboutAction; }
    QAction *HelpIndexAction() const { return m_HelpIndexAction; }
    QAction *WhatsThisAction() const { return m_WhatsThisAction; }
    QAction *FaqAction() const { return m_FaqAction; }
    QAction *UserGuideAction() const { return m_UserGuideAction; }

private:
    QAction *MakeAction(const QString &text, const QString &statusTip, const std::function<void()> &run);
    // The command that opens the help page, or says why it cannot.
    QAction *MakePageAction(const QString &page, const QString &text, const QString &statusTip);
    void ShowAbout();

    QMainWindow *m_Window;
    QMenu *m_Menu = nullptr;
    QAction *m_AboutAction = nullptr;
    QAction *m_HelpIndexAction = nullptr;
    QAction *m_WhatsThisAction = nullptr;
    QAction *m_SupportAction = nullptr;
    QAction *m_FaqAction = nullptr;
    QAction *m_UserGuideAction = nullptr;
    QAction *m_ReleaseNotesAction = nullptr;
    QAction *m_RevisionHistoryAction = nullptr;
};
