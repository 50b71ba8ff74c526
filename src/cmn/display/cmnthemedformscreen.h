#pragma once

#include "cmnscenecontext.h"
#include "cmnscenewidgetcontrols.h"
#include "cmnstackedwidget.h"

#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>

class CCmnGraphicsScene;
class CCmnPageSetup;
class CCmnSceneWidget;
class ICmnThemedFormHost;
class QLabel;

// What a themed form view shows of its current form on the screen: the page
// scene widget with the screen's scene, which it builds anew or drops on the
// view's word, and the page stack beside it with the form's own page or an
// empty one. It answers the scene widget's requests for scenes through the
// view's PopulateScene, keeps the document's page set-up and the form's
// orientation in step with the widget, and keeps the keyboard on the same box
// across rebuilds.
class CCmnThemedFormScreen : public QObject
{
public:
    // The parent is the view that owns it.
    CCmnThemedFormScreen(ICmnThemedFormHost &host, QObject *parent);
    ~CCmnThemedFormScreen() override;

    // Builds the scene widget, whose controls the side panel and the tool bar show.
    void CreateSceneWidget();
    CCmnSceneWidget *SceneWidget() const { return m_SceneWidget; }
    const CCmnSceneWidgetControls &SceneWidgetControls() const { return m_SceneWidgetControls; }
    const QSharedPointer<CCmnGraphicsScene> &ScreenScene() const { return m_ScreenScene; }
    // Drops the screen's scene; the form on it must have gone first.
    void ReleaseScreenScene() { m_ScreenScene.reset(); }

    // Kept, so that the scene widget's changes reach the document's own object.
    void SetPageSetup(const QSharedPointer<CCmnPageSetup> &pageSetup) { m_PageSetup = pageSetup; }

    // Shows the scene widget's screen scene built anew, or drops it.
    void UpdateSceneWidget(bool show);
    // The box of a form about to go that had the keyboard; an empty name keeps
    // the one remembered before.
    void RememberKeyboardBox(const QString &boxName);

    CCmnStackedWidget *PageStack() const { return m_PageStack; }
    QLabel *EmptyPage() const { return m_EmptyPage; }
    // A page of the page stack; a null widget is ignored.
    void AddPage(QWidget *widget);
    void ShowEmptyPage();
    // The page when the stack holds it, else the empty page.
    void ShowFormPage(QWidget *page);

private:
    void AllocateScene(CCmnSceneWidget *sceneWidget, ECmnSceneContextFlags context);
    void PopulateScene(CCmnGraphicsScene *scene, ECmnSceneContextFlags context);
    void StoreOrientation();
    void StorePageSetup();

    ICmnThemedFormHost &m_Host;
    QSharedPointer<CCmnPageSetup> m_PageSetup;
    CCmnSceneWidget *m_SceneWidget = nullptr;
    CCmnSceneWidgetControls m_SceneWidgetControls;
    // The screen's scene, held for as long as the form on it is current. Only
    // shared pointers own scenes: a Qt parent would delete one a second time.
    QSharedPointer<CCmnGraphicsScene> m_ScreenScene;
    // The name of the box that had the keyboard on the form last replaced, so
    // that the keyboard stays on that box of the form built after a command.
    QString m_KeyboardBoxName;
    // Guarded: the host's widgets may go before the view does.
    QPointer<CCmnStackedWidget> m_PageStack;
    QLabel *m_EmptyPage = nullptr;
};
