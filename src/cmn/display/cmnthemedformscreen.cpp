#include "cmnthemedformscreen.h"

#include "cmngraphicsscene.h"
#include "cmnpagesetup.h"
#include "cmnprintpreviewgraphicsview.h"
#include "cmnscenewidget.h"
#include "cmnscenewidgetparams.h"
#include "cmnslotblocker.h"
#include "cmnstackedwidget.h"
#include "cmnthemedform.h"
#include "cmnthemedforminterface.h"
#include "cmnthemedformsettings.h"

#include <QGraphicsRectItem>
#include <QLabel>

namespace {

// The options of the page scene widget: separate Print and Print Preview push
// buttons, PDF and image export, interactive, no zoom box, a print scene of its own.
constexpr qint32 kSceneWidgetOptions = 0x6F7;

} // namespace

CCmnThemedFormScreen::CCmnThemedFormScreen(CCmnThemedFormInterface &view)
    : QObject(&view)
    , m_View(view)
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
    params.m_Texts[CCmnSceneWidgetParams::PdfText] = CCmnThemedFormInterface::tr("PDF");
    params.m_Texts[CCmnSceneWidgetParams::ImageText] = CCmnThemedFormInterface::tr("JPEG");
    params.m_Texts[CCmnSceneWidgetParams::PrintText] = CCmnThemedFormInterface::tr("Print");
    params.m_Texts[CCmnSceneWidgetParams::PreviewText] = CCmnThemedFormInterface::tr("Print Preview");
    m_SceneWidget = new CCmnSceneWidget(params, *m_PageSetup, &m_SceneWidgetControls);
    connect(m_SceneWidget, &CCmnSceneWidget::SignalAllocateScene, this, &CCmnThemedFormScreen::AllocateScene);
    connect(m_SceneWidget, &CCmnSceneWidget::SignalPopulateScene, this, &CCmnThemedFormScreen::PopulateScene);
    connect(m_SceneWidget, &CCmnSceneWidget::SignalOrientationChanged, this, &CCmnThemedFormScreen::StoreOrientation);
    connect(m_SceneWidget, &CCmnSceneWidget::SignalPrintParamsChanged, this, &CCmnThemedFormScreen::StorePageSetup);
    // A chart's boxes take the keyboard once its view has it.
    connect(m_SceneWidget->View(), &CCmnPrintPreviewGraphicsView::focusEntered, this, [this](Qt::FocusReason reason) {
        if (m_View.CurrentForm())
            m_View.CurrentForm()->EnterKeyboard(reason, m_KeyboardBoxName);
    });
}

void CCmnThemedFormScreen::UpdateSceneWidget(bool show)
{
    const CCmnSlotBlocker blocker(&m_View);
    if (!m_SceneWidget)
        return;
    if (!show) {
        m_SceneWidget->ReleaseScreenScene();
        return;
    }
    const QSharedPointer<CCmnThemedFormSettings> &settings = m_View.CurrentSettings();
    m_SceneWidget->SetOrientation(settings ? qint32(settings->m_Orientation) : 0);
    m_SceneWidget->SetPageSetup(*m_PageSetup);
    m_SceneWidget->RebuildScreenScene();
    const QSharedPointer<CCmnThemedForm> &form = m_View.CurrentForm();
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
    const auto scene = QSharedPointer<CCmnGraphicsScene>::create(nullptr);
    sceneWidget->SetScene(context, scene);
    if (CmnSceneContextOf(context) != CmnSceneContextScreen)
        return;
    m_View.ReleaseForm();
    m_ScreenScene = scene;
}

void CCmnThemedFormScreen::PopulateScene(CCmnGraphicsScene *scene, ECmnSceneContextFlags context)
{
    auto *page = new QGraphicsRectItem(m_SceneWidget->GetPageRect());
    page->setPen(Qt::NoPen);
    page->setBrush(Qt::NoBrush);
    scene->addItem(page);
    m_View.PopulateScene(m_SceneWidget, scene, context, page);
}

void CCmnThemedFormScreen::StoreOrientation()
{
    if (!m_View.CurrentForm() || m_View.SlotsBlocked())
        return;
    const CCmnSlotBlocker blocker(&m_View);
    m_View.CurrentForm()->Settings()->m_Orientation = quint32(m_SceneWidget->GetOrientation());
    emit m_View.SettingsModified();
}

void CCmnThemedFormScreen::StorePageSetup()
{
    if (m_View.SlotsBlocked())
        return;
    const CCmnSlotBlocker blocker(&m_View);
    *m_PageSetup = m_SceneWidget->GetPageSetup();
    emit m_View.SettingsModified();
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
    if (page && m_PageStack->indexOf(page) >= 0)
        m_PageStack->setCurrentWidget(page);
    else
        ShowEmptyPage();
}
