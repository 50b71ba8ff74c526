#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class CCmnWindowInputHold;
class QAction;
class QActionGroup;
class QWidget;

// What a window's long work (an import, an export, a save) holds while it runs.
// Long work lets events through, so a command sent by a timer or another
// program would run in its middle and pull the document from under it: while
// any work runs, the commands and controls that could close or change the
// document are disabled and the user's input to the window goes unheard.
// Nested work counts once; CCmnLongWorkScope pairs the calls.
class CCmnLongWorkHold : public QObject
{
    Q_OBJECT
public:
    // The window's own commands are asked for as the work begins: the window
    // may build them after the hold. The window outlives the hold.
    using TOwnCommands = std::function<QList<QAction *>()>;
    CCmnLongWorkHold(QWidget *window, TOwnCommands ownCommands);
    ~CCmnLongWorkHold() override;

    void Begin();
    void End();
    bool IsRunning() const { return m_Depth > 0; }

    // Adds commands that could close or change the document to those the work
    // holds. Their owners go on setting their states meanwhile; each command
    // shows the state it was last given once the work ends.
    void HoldCommands(const QList<QAction *> &commands);
    // The same for controls that change the document without a command: a
    // panel that holds them, which its owner never disables itself, is disabled
    // with all it holds; what the owner enables in it meanwhile shows once the
    // work ends.
    void HoldControls(const QList<QWidget *> &controls);

Q_SIGNALS:
    // The last long work ended and the held commands and controls are back.
    void SignalEnded();

private:
    QWidget *m_Window;
    TOwnCommands m_OwnCommands;
    qint32 m_Depth = 0;
    // A group keeps each command's own state apart from the hold's: what the
    // command is given during the work shows when the group is enabled again.
    QActionGroup *m_Commands;
    QList<QPointer<QWidget>> m_Controls;
    std::unique_ptr<CCmnWindowInputHold> m_InputHold;
};
