/*
 * Builds the page stack with its empty page when constructed, and builds the page scene widget
 * later in CreateSceneWidget; UpdateSceneWidget does nothing until then. The scene widget asks for
 * scenes by signal: AllocateScene creates each scene as a shared pointer, and for the screen
 * context it releases the host's form before replacing the held screen scene. PopulateScene then
 * adds an invisible page item and has the host build the form on it. Orientation and page set-up
 * changes flow back into the form's settings and the shared page set-up object, except while the
 * host's slots are blocked.
 */
#include "cmnthemedformscreen.h"

#include "cmngraphicsscene.h"
#include "cmnpagesetup.h"
#include "cmnprintpreviewgraphicsview.h"
#include "cmnscenewidget.h"
#include "cmnscenewidgetparams.h"
#include "cmnslotblocker.h"
#include "cmnstackedwidget.h"
#include "cmnthemedform.h"
#include "cmnthemedformhost.h"
#include "cmnthemedformsettings.h"

#include <QGraphicsRectItem>
#include <QLabel>

namespace {

// The options of the page scene widget: separate Print and Print Preview push
// buttons, PDF and image export, interactive, no zoom box, a print scene of its own.
constexpr qint32 kSceneWidgetOptions = 0x6F7;

} // namespace

CCmnThemedFormScreen::CCmnThemedFormScreen(ICmnThemedFormHost &host, QObject *parent)
    : QObject(parent)
    , m_Host(host)
    , m_PageSetup(QSharedPointer<CCmnPageSetup>::create())
{
    // The view's splitter takes it; the view frees it only when it was never built.
    m_PageStack = new CCmnStackedWidget;
    m_EmptyPage = new QLabel(QString(), m_PageStack);
    m_PageStack->addWidget(m_EmptyPage);
    m_PageStack->setCurrentWidget(m_EmptyPage);
}

CCmnThemedFormScreen::~CCmnThemedFormScreen() = default;

void CCmnThemedFormScreen::CreateSceneWidget()
{
    CCmnSceneWidgetParams params;
    params.m_Options = kSceneWidgetOptions;
    params.m_InitialOrientation = 1;
    params.m_Texts[CCmnSceneWidgetParams::PdfText] = ICmnThemedFormHost::tr("PDF");
    params.m_Texts[CCmnSceneWidgetParams::ImageText] = ICmnThemedFormHost::tr("JPEG");
    params.m_Texts[CCmnSceneWidgetParams::PrintText] = ICmnThemedFormHost::tr("Print");
    params.m_Texts[CCmnSceneWidgetParams::PreviewText] = ICmnThemedFormHost::tr("Print Preview");
    m_SceneWidget = new CCmnSceneWidget(params, *m_PageSetup, &m_SceneWidgetControls);
    connect(m_SceneWidget, &CCmnSceneWidget::SignalAllocateScene, this, &CCmnThemedFormScreen::AllocateScene);
    connect(m_SceneWidget, &CCmnSceneWidget::SignalPopulateScene, this, &CCmnThemedFormScreen::PopulateScene);
    connect(m_SceneWidget, &CCmnSceneWidget::SignalOrientationChanged, this, &CCmnThemedFormScreen::StoreOrientation);
    connect(m_SceneWidget, &CCmnSceneWidget::SignalPrintParamsChanged, this, &CCmnThemedFormScreen::StorePageSetup);
    // A chart's boxes take the keyboard once its view has it.
    connect(m_SceneWidget->View(), &CCmnPrintPreviewGraphicsView::focusEntered, this, [this](Qt::FocusReason reason) {
        // Focus can reach the view when no form is shown, hence the check.
        if (m_Host.CurrentForm())
            m_Host.CurrentForm()->EnterKeyboard(reason, m_KeyboardBoxName);
    });
}

void CCmnThemedFormScreen::UpdateSceneWidget(bool show)
{
    // Blocking the host's slots during the rebuild keeps the scene widget's orientation and page
    // set-up signals from being written back as user changes.
    const CCmnSlotBlocker blocker(m_Host.SlotBlocking());
    if (!m_SceneWidget)
        return;
    if (!show) {
        m_SceneWidget->ReleaseScreenScene();
        return;
    }
    const QSharedPointer<CCmnThemedFormSettings> &settings = m_Host.CurrentSettings();
    // A kind with no current settings gets orientation 0.
    m_SceneWidget->SetOrientation(settings ? qint32(settings->m_Orientation) : 0);
    m_SceneWidget->SetPageSetup(*m_PageSetup);
    m_SceneWidget->RebuildScreenScene();
    const QSharedPointer<CCmnThemedForm> &form = m_Host.CurrentForm();
    // The new boxes take the form's pointer.
    if (form)
        form->SetMouseMode(form->MouseMode());
    // A keyboard user's box keeps the keyboard on the form built anew.
    if (form && m_SceneWidget->View()->hasFocus())
        form->EnterKeyboard(Qt::OtherFocusReason, m_KeyboardBoxName);
}

void CCmnThemedFormScreen::RememberKeyboardBox(const QString &boxName)
{
    if (!boxName.isEmpty())
        m_KeyboardBoxName = boxName;
}

void CCmnThemedFormScreen::AllocateScene(CCmnSceneWidget *sceneWidget, ECmnSceneContextFlags context)
{
    // Created without a parent: only shared pointers own scenes.
    const auto scene = QSharedPointer<CCmnGraphicsScene>::create(nullptr);
    sceneWidget->SetScene(context, scene);
    if (CmnSceneContextOf(context) != CmnSceneContextScreen)
        return;
    // The host's form is released before the old screen scene is dropped by the assignment below,
    // because the form's boxes refer to that scene's items.
    m_Host.ReleaseForm();
    m_ScreenScene = scene;
}

void CCmnThemedFormScreen::PopulateScene(CCmnGraphicsScene *scene, ECmnSceneContextFlags context)
{
    // An item with no pen and no brush, so it draws nothing; it only gives the form's boxes the
    // page rectangle as their parent.
    auto *page = new QGraphicsRectItem(m_SceneWidget->GetPageRect());
    page->setPen(Qt::NoPen);
    page->setBrush(Qt::NoBrush);
    scene->addItem(page);
    m_Host.PopulateScene(m_SceneWidget, scene, context, page);
}

void CCmnThemedFormScreen::StoreOrientation()
{
    if (!m_Host.CurrentForm() || m_Host.SlotBlocking()->SlotsBlocked())
        return;
    const CCmnSlotBlocker blocker(m_Host.SlotBlocking());
    m_Host.CurrentForm()->Settings()->m_Orientation = quint32(m_SceneWidget->GetOrientation());
    m_Host.ReportSettingsModified();
}

void CCmnThemedFormScreen::StorePageSetup()
{
    if (m_Host.SlotBlocking()->SlotsBlocked())
        return;
    const CCmnSlotBlocker blocker(m_Host.SlotBlocking());
    *m_PageSetup = m_SceneWidget->GetPageSetup();
    m_Host.ReportSettingsModified();
}

void CCmnThemedFormScreen::AddPage(QWidget *widget)
{
    if (widget)
        m_PageStack->addWidget(widget);
}

void CCmnThemedFormScreen::ShowEmptyPage()
{
    m_PageStack->setCurrentWidget(m_EmptyPage);
}

void CCmnThemedFormScreen::ShowFormPage(QWidget *page)
{
    // A page the stack does not hold, or a null page, falls back to the empty page.
    if (page && m_PageStack->indexOf(page) >= 0)
        m_PageStack->setCurrentWidget(page);
    else
        ShowEmptyPage();
}
