#pragma once

#include "bioregancestrypanel.h"
#include "bioregthemedformwithancestrypanels.h"
#include "cmnformboxevent.h"

#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneMouseEvent>
#include <QPoint>

// A press on a box of a breeding form, as its view hands it to the form's
// commands, and the boxes of an ancestry chart's cells.

// The box of the nth cell, from the top, of the chart on the side (1 sire, 2 dam)
// in the generation (0: the parents); 0 when there is none.
inline qint32 BioFormViewCellBox(const CBioRegThemedFormWithAncestryPanels &form, qint32 generation, qint32 which,
                                 int nth = 0)
{
    const CBioRegAncestryPanel &panel = *form.Panels().first().m_Panel;
    for (qint32 p = 1; p <= CBioRegAncestryPanel::CellCount(panel.Generations()); ++p) {
        if (panel.Cell(p)->m_Generation == generation && panel.Cell(p)->m_Sex == which && nth-- == 0)
            return panel.Cell(p)->m_BoxId;
    }
    return 0;
}

// A left-button press or a context-menu request on a box, at a screen point.
class CBioFormViewBoxEvent
{
public:
    CBioFormViewBoxEvent(qint32 kind, qint32 boxId, const QPoint &screenPos = QPoint(300, 200))
    {
        m_Event.m_Kind = kind;
        m_Event.m_BoxId = boxId;
        if (kind == CCmnFormBoxEvent::MousePress) {
            m_Press.setButton(Qt::LeftButton);
            m_Press.setScreenPos(screenPos);
            m_Event.m_MouseEvent = &m_Press;
        } else {
            m_Context.setScreenPos(screenPos);
            m_Event.m_ContextEvent = &m_Context;
        }
    }
    CCmnFormBoxEvent *Get() { return &m_Event; }

private:
    QGraphicsSceneMouseEvent m_Press{QEvent::GraphicsSceneMousePress};
    QGraphicsSceneContextMenuEvent m_Context{QEvent::GraphicsSceneContextMenu};
    CCmnFormBoxEvent m_Event;
};
