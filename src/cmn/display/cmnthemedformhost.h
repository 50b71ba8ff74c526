#pragma once

#include "cmnscenecontext.h"

#include <QCoreApplication>
#include <QSharedPointer>
#include <QString>

class CCmnComponentStickyState;
class CCmnFormBoxEvent;
class CCmnGraphicsScene;
class CCmnSceneWidget;
class CCmnSlotBlockingMixin;
class CCmnThemedForm;
class CCmnThemedFormBoxCommands;
class CCmnThemedFormScreen;
class CCmnThemedFormSettings;
class CCmnThemedFormSidePanel;
class CCmnThemedFormThemeApplier;
class QGraphicsRectItem;
class QWidget;

// What the jobs of a themed form view (its screen, side panel, box commands and
// theme applier, and a subclass's jobs) need from the view that owns them: the
// form shown and its settings, the view's own steps and change reports, its slot
// blocking and window, and the other jobs. The jobs know the view only through
// this, so the view may own them without the two depending on each other.
class ICmnThemedFormHost
{
    // The jobs' texts keep the view's translation context.
    Q_DECLARE_TR_FUNCTIONS(CCmnThemedFormInterface)

public:
    virtual ~ICmnThemedFormHost() = default;

    // The form shown and its settings; null while there is none.
    virtual const QSharedPointer<CCmnThemedForm> &CurrentForm() const = 0;
    virtual const QSharedPointer<CCmnThemedFormSettings> &CurrentSettings() const = 0;
    // Whether the screen form is to be shown: active, enabled and with data.
    virtual bool SceneGate() const = 0;
    // The help page the view's questions point to.
    virtual QString HelpPageName() const = 0;

    // Builds a form of the current kind on the scene, with the page item as the
    // parent of its boxes.
    virtual void PopulateScene(CCmnSceneWidget *sceneWidget, CCmnGraphicsScene *scene,
                               ECmnSceneContextFlags context, QGraphicsRectItem *pageItem) = 0;
    // Drops the current form and shows the empty page.
    virtual void ReleaseForm() = 0;
    // A press or context menu on a box of the form; true when handled.
    virtual bool HandleBoxEvent(CCmnFormBoxEvent *event) = 0;
    virtual void UpdateControls() = 0;

    // After a change of the current settings that changes which boxes exist:
    // shown anew and reported.
    virtual void NotifySettingsModified() = 0;
    // Reports a change made to the document's settings, which the form already shows.
    virtual void ReportSettingsModified() = 0;
    // After a remembered value of the form's own state changed.
    virtual void StickyStateChanged(const QSharedPointer<CCmnComponentStickyState> &stickyState,
                                    qint32 changeId) = 0;

    // The view's slot blocking, which the jobs raise around their changes.
    virtual CCmnSlotBlockingMixin *SlotBlocking() = 0;
    // While the window's long work runs, the user's changes to the document
    // wait: a control moved meanwhile shows the form's state again afterwards.
    virtual bool CommandsHeld() = 0;
    // The window questions and dialogs belong to.
    virtual QWidget *GetWidget() = 0;

    // The jobs, for those that use one another.
    virtual CCmnThemedFormScreen &Screen() const = 0;
    virtual CCmnThemedFormSidePanel &SidePanel() const = 0;
    virtual CCmnThemedFormBoxCommands &BoxCommands() const = 0;
    virtual CCmnThemedFormThemeApplier &ThemeApplier() const = 0;
};
