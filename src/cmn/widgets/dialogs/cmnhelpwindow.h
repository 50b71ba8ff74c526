#pragma once

#include <QWidget>

class QAction;
class QTextBrowser;
class QUrl;

// The program's own window for the written help pages, for desktops where no
// program shows them: the page, its links to other pages, the index, Back and
// Forward. One per program: a new request shows its page in the window there is.
class CCmnHelpWindow : public QWidget
{
    Q_OBJECT
public:
    explicit CCmnHelpWindow(QWidget *parent = nullptr);

    void ShowPage(const QUrl &url);
    QUrl Page() const;

    QTextBrowser *Browser() const { return m_Browser; }
    QAction *BackAction() const { return m_BackAction; }
    QAction *ForwardAction() const { return m_ForwardAction; }
    QAction *IndexAction() const { return m_IndexAction; }

    // The program's help window, if there is one.
    static CCmnHelpWindow *Find();

private:
    void Slot_Browser_anchorClicked(const QUrl &link);
    void Slot_Browser_sourceChanged();
    void Slot_IndexAction_triggered();

    QTextBrowser *m_Browser = nullptr;
    QAction *m_BackAction = nullptr;
    QAction *m_ForwardAction = nullptr;
    QAction *m_IndexAction = nullptr;
};

// Shows the written page in the program's help window, made when there is none,
// and brings the window to the front. The window belongs to the asking window, so
// that a dialog waiting for an answer does not shut it out and it closes with the
// program. True when it shows the page.
bool CmnShowHelpInWindow(QWidget *asking, const QUrl &url);
