#pragma once

#include "cmnformboxevent.h"
#include "cmninterface.h"
#include "cmnscenecontext.h"
#include "cmnsplitter.h"
#include "cmnthemedformboxcommands.h"
#include "cmnthemedformhost.h"
#include "cmnthemedformscreen.h"
#include "cmnthemedformsidepanel.h"
#include "cmnthemedformthemeapplier.h"

#include <QPointer>
#include <QSharedPointer>

#include <memory>

class CCmnComponentStickyState;
class CCmnGraphicsScene;
class CCmnSceneWidget;
class CCmnThemedForm;
class CCmnThemedFormSettings;
class CCmnWidget;
class QGraphicsRectItem;

// The form view of one themed form at a time: the page scene widget showing the
// form of the current kind, a page stack on the left for the kinds' own panels,
// and a right side panel with the mouse mode, themes, printer and paper, design
// mode, the base font and the form's settings commands.
//
// It holds the current kind's settings and remembered state and the current
// form, and coordinates four jobs, each a class of its own: the screen (scene
// widget, screen scene and page stack), the side panel, the box commands (box
// events, box menus, ornament switches and settings dialogs) and the theme
// applier (theme set, fallback theme, application of edits to the form). It
// reports every change made to the document's settings with SettingsModified.
// A subclass decides what settings a kind has and how its form is built. The
// jobs see the view as their host only.
class CCmnThemedFormInterface : public CCmnInterface, public ICmnThemedFormHost
{
    Q_OBJECT
public:
    CCmnThemedFormInterface(const QString &name, QWidget *parentWidget);
    ~CCmnThemedFormInterface() override;

    void Relayout() override;
    void CreateWidgets() override;
    QWidget *GetWidget() override;
    bool CommandsHeld() override;
    QList<CCmnInterfaceToolBarEntry> GetToolBarEntries() override;
    QList<CCmnInterfaceMenu> GetMenus() override;
    // The form settings commands of the side panel.
    QList<QAction *> DocumentCommands() override;
    // The side panel: the theme, the base font, the ornaments' and the chart's
    // switches, the page's paper, margins and orientation.
    QList<QWidget *> DocumentControls() override;
    void UpdateControls() override;
    // Releases the previous kind's form and settings first, also when the kind
    // is refused.
    bool ActivateKind(const QString &kind, const QString &label) override;
    void Deactivate() override;
    // Kept, so that the scene widget's changes reach the document's own object.
    void SetPageSetup(const QSharedPointer<CCmnPageSetup> &pageSetup) override;
    // A null set is ignored: the view keeps the one it has.
    void SetThemes(const QSharedPointer<CCmnThemeSet> &themes) override;
    void SetEnabled(bool enabled) override;
    void SetActive(bool active) override;

    // A kind's settings and remembered state, which its activation makes current.
    struct SKindSettings
    {
        QSharedPointer<CCmnThemedFormSettings> m_Settings;
        QSharedPointer<CCmnComponentStickyState> m_StickyState;
    };
    // Null ones for a kind the view keeps none of.
    virtual SKindSettings KindSettings(const QString &kind) const = 0;
    // Builds a form of the current kind on the scene with the page item as the
    // parent of its boxes; for the screen it ends with SetForm.
    void PopulateScene(CCmnSceneWidget *sceneWidget, CCmnGraphicsScene *scene, ECmnSceneContextFlags context,
                       QGraphicsRectItem *pageItem) override = 0;
    // Drops the current form and shows the empty page.
    void ReleaseForm() override;
    // Handles a press or context menu on a box of the form; true when handled.
    bool HandleBoxEvent(CCmnFormBoxEvent *event) override;

    // After a change of the current settings that changes which boxes exist.
    void NotifySettingsModified() override;
    void ReportSettingsModified() override { emit SettingsModified(); }
    // After the subclass changed a remembered value of the form's own state.
    void StickyStateChanged(const QSharedPointer<CCmnComponentStickyState> &stickyState, qint32 changeId) override;
    // Shows the form and names the settings commands after its boxes.
    void SetForm(const QSharedPointer<CCmnThemedForm> &form);

    const QSharedPointer<CCmnThemedForm> &CurrentForm() const override { return m_CurrentForm; }
    const QSharedPointer<CCmnThemedFormSettings> &CurrentSettings() const override { return m_CurrentSettings; }
    const QSharedPointer<CCmnComponentStickyState> &CurrentStickyState() const { return m_CurrentStickyState; }
    bool HasData() const { return m_HasData; }
    void SetHasData(bool hasData) { m_HasData = hasData; }
    // Whether the screen form is to be shown: active, enabled and with data.
    bool SceneGate() const override;
    QString HelpPageName() const override { return m_HelpPageName; }
    void SetHelpPageName(const QString &page) { m_HelpPageName = page; }
    CCmnSlotBlockingMixin *SlotBlocking() override { return this; }

    // The jobs the view coordinates.
    CCmnThemedFormScreen &Screen() const override { return *m_Screen; }
    CCmnThemedFormSidePanel &SidePanel() const override { return *m_SidePanel; }
    CCmnThemedFormBoxCommands &BoxCommands() const override { return *m_BoxCommands; }
    CCmnThemedFormThemeApplier &ThemeApplier() const override { return *m_ThemeApplier; }

Q_SIGNALS:
    // After every change made to the document's settings and every
    // re-application of the theme.
    void SettingsModified();

private:
    QSharedPointer<CCmnThemedFormSettings> m_CurrentSettings;
    QSharedPointer<CCmnComponentStickyState> m_CurrentStickyState;
    QSharedPointer<CCmnThemedForm> m_CurrentForm;
    bool m_HasData = false;
    QString m_HelpPageName;
    // Guarded: the host's widgets may go before the interface does.
    QPointer<CCmnSplitter> m_Splitter;
    // In the order they are built, each from those before it.
    std::unique_ptr<CCmnThemedFormThemeApplier> m_ThemeApplier;
    std::unique_ptr<CCmnThemedFormScreen> m_Screen;
    std::unique_ptr<CCmnThemedFormSidePanel> m_SidePanel;
    std::unique_ptr<CCmnThemedFormBoxCommands> m_BoxCommands;
};
