/*
 * Counts nested long work and, at the outermost Begin, disables a group of held commands and a
 * list of held controls and holds the window's input; the matching outermost End releases them in
 * reverse and emits SignalEnded.
 */
#include "cmnlongworkhold.h"

#include "cmnwindowinputhold.h"

#include <QAction>
#include <QActionGroup>
#include <QWidget>

#include <utility>

CCmnLongWorkHold::CCmnLongWorkHold(QWidget *window, TOwnCommands ownCommands)
    : m_Window(window)
    , m_OwnCommands(std::move(ownCommands))
    , m_Commands(new QActionGroup(this))
{
    m_Commands->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
}

CCmnLongWorkHold::~CCmnLongWorkHold()
{
    m_InputHold.reset();
}

void CCmnLongWorkHold::Begin()
{
    // Only the first Begin holds anything; a second Begin at depth 1 just counts to 2, and its End
    // only counts back.
    if (m_Depth++ > 0)
        return;
    if (m_OwnCommands)
        HoldCommands(m_OwnCommands());
    m_Commands->setEnabled(false);
    for (QWidget *control : std::as_const(m_Controls)) {
        if (control)
            control->setEnabled(false);
    }
    m_InputHold = std::make_unique<CCmnWindowInputHold>(m_Window);
}

void CCmnLongWorkHold::End()
{
    // An End with no Begin before it finds depth 0 and does nothing, so the depth never goes
    // negative.
    if (m_Depth == 0 || --m_Depth > 0)
        return;
    m_InputHold.reset();
    m_Commands->setEnabled(true);
    for (QWidget *control : std::as_const(m_Controls)) {
        if (control)
            control->setEnabled(true);
    }
    Q_EMIT SignalEnded();
}

void CCmnLongWorkHold::HoldCommands(const QList<QAction *> &commands)
{
    for (QAction *action : commands) {
        if (action)
            m_Commands->addAction(action);
    }
}

void CCmnLongWorkHold::HoldControls(const QList<QWidget *> &controls)
{
    for (QWidget *control : controls) {
        if (control && !m_Controls.contains(control))
            m_Controls << control;
    }
}
