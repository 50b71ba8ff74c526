/*
 * Gives a group of controls one state. The two factories fill a state from a list and flags, and
 * Apply pushes those flags onto each non-null entry of the lists, each time it is called.
 */
#include "cmnwidgetsstate.h"

#include <QAction>
#include <QCheckBox>

void CCmnWidgetsState::Apply() const
{
    for (QWidget *widget : m_Widgets) {
        if (!widget)
            continue;
        widget->setEnabled(m_Enabled);
        widget->setVisible(m_Visible);
        if (m_Checked >= 0) {
            // qobject_cast gives null for any widget that is not a QCheckBox, so other checkable
            // widgets such as tool buttons keep their check state.
            if (auto *checkBox = qobject_cast<QCheckBox *>(widget))
                checkBox->setChecked(m_Checked != 0);
        }
    }
    for (QAction *action : m_Actions) {
        if (!action)
            continue;
        action->setEnabled(m_Enabled);
        if (m_Checked >= 0)
            action->setChecked(m_Checked != 0);
    }
}

CCmnWidgetsState CCmnWidgetsState::OfWidgets(QList<QWidget *> widgets, bool visible, bool enabled, qint32 checked)
{
    CCmnWidgetsState state;
    state.m_Widgets = std::move(widgets);
    state.m_Visible = visible;
    state.m_Enabled = enabled;
    state.m_Checked = checked;
    return state;
}

CCmnWidgetsState CCmnWidgetsState::OfActions(QList<QAction *> actions, bool enabled, qint32 checked)
{
    CCmnWidgetsState state;
    // The state has no widgets, so Apply never reads m_Visible here and it keeps its default of
    // true.
    state.m_Actions = std::move(actions);
    state.m_Enabled = enabled;
    state.m_Checked = checked;
    return state;
}
