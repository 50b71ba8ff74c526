/*
 * Hosts the themed form interface for a document, with Pedigree, Cover Sheet and Trial Mating
 * kinds, and holds the current document with its settings and sticky states. InstallDocument swaps
 * these in, pushes settings and sticky states to the host, and hands the register to the form
 * controller; the register's and controller's signals then mark the document or its settings
 * modified. RefreshInterfaces enables the interfaces only while a document is present and
 * reselects the remembered kind. Printing and export act on the current document, and a drop
 * passes its path on by signal.
 */
#include "documentwidget.h"

#include "bioboxkindcatalogue.h"
#include "biodefaultregfieldssettings.h"
#include "bioreg.h"
#include "bioregcoversheetsettings.h"
#include "bioregcoversheetstickystate.h"
#include "bioregpedigreesettings.h"
#include "bioregpedigreestickystate.h"
#include "bioregthemedforminterface.h"
#include "bioregtrialmatingsettings.h"
#include "bioregtrialmatingstickystate.h"
#include "cmndroppedfiles.h"
#include "cmnmainwindowex.h"
#include "cmnmessageboxes.h"
#include "cmnpagesetup.h"
#include "cmnregtableexport.h"
#include "cmnshellvalues.h"
#include "cmnslotblocker.h"
#include "cmnthemeset.h"
#include "document.h"

#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QScopeGuard>

namespace {

const QString kFormInterface = QStringLiteral("BIOREGTHEMEDFORMINTERFACE");

} // namespace

CDocumentWidget::CDocumentWidget(CCmnMainWindowEx *mainWindow, const QList<CCmnLayoutItem> &extraTopBarItems)
    : CCmnInterfaceHostWidget(mainWindow)
    , m_MainWindow(mainWindow)
{
    setAcceptDrops(true);
    // Slots stay blocked while the kinds are registered and the interfaces built.
    const CCmnSlotBlocker blocker(this);
    RegisterKind(QStringLiteral("Pedigree"), kFormInterface, QStringLiteral("PEDIGREE"));
    RegisterKind(QStringLiteral("Cover Sheet"), kFormInterface, QStringLiteral("COVERSHEET"));
    RegisterKind(QStringLiteral("Trial Mating"), kFormInterface, QStringLiteral("TRIALMATING"));
    CreateInterfaces(extraTopBarItems);
}

// The members go in reverse order, the controller first and the document
// last, while the host part still holds its interfaces.
CDocumentWidget::~CDocumentWidget() = default;

void CDocumentWidget::Relayout()
{
    RelayoutAll();
}

void CDocumentWidget::SetSettingsModified(bool modified)
{
    m_SettingsModified = modified;
}

bool CDocumentWidget::HasDocument() const
{
    return !m_Document.isNull();
}

void CDocumentWidget::GetSettings(CDocumentSettings &settings) const
{
    settings = m_Settings;
}

void CDocumentWidget::SetMenuTables(const QHash<QString, QMenu *> &menus,
                                    const QHash<QString, QList<CCmnMenuEntry>> &actions)
{
    // Only stored here; they reach the host at the next InstallDocument's SetMenuTargets call.
    m_Menus = menus;
    m_Actions = actions;
}

void CDocumentWidget::InstallDocument(QWidget *parent, const QSharedPointer<CDocument> &document,
                                      const CDocumentSettings &settings, const CDocumentStickyStates &stickyStates)
{
    // A window on screen shows the record list first and builds the chart
    // right after its paint: on a large register the chart's build would hold
    // the window up. One not yet shown builds it at once.
    if (m_FormController && isVisible())
        m_FormController->SetScreenFormDeferred(true);
    // Runs on every return from this function, after RefreshInterfaces, and turns deferral off
    // even where it was never turned on.
    const auto buildChartAfterPaint = qScopeGuard([this] {
        if (m_FormController)
            m_FormController->SetScreenFormDeferred(false);
    });
    DeactivateAll();
    SetMenuTargets(m_Menus, m_Actions);
    SetInterfacesEnabled(false);

    // Only this widget's connections to the old register are dropped.
    if (m_Document) {
        // The outgoing register may live on elsewhere; its signals must not
        // mark the next document modified.
        disconnect(m_Document->GetRegister().data(), nullptr, this, nullptr);
    }
    m_Document = document;
    m_Settings = settings;
    m_StickyStates = stickyStates;

    if (m_Document) {
        m_Document->ApplySettings(parent, m_Settings, true);
        m_Document->Reopen();
    }
    UpdateTexts();
    PushSettings();
    PushStickyStates();

    if (m_FormController) {
        const QSharedPointer<CBioReg> reg = m_Document ? m_Document->GetRegister() : QSharedPointer<CBioReg>();
        m_FormController->SetRegister(reg);
        if (reg) {
            // UniqueConnection keeps a reinstall of the same register from connecting twice.
            connect(reg.data(), &CCmnReg::RegModified, this, &CDocumentWidget::Slot_RegModified,
                    Qt::UniqueConnection);
            connect(reg.data(), &CCmnReg::RegRecordNotification, this, &CDocumentWidget::Slot_RegRecordNotification,
                    Qt::UniqueConnection);
        }
    }
    // Cleared last, so nothing raised while the new settings were pushed counts as a change.
    m_SettingsModified = false;
    RefreshInterfaces();
}

void CDocumentWidget::SetSettings(QWidget *parent, const CDocumentSettings &settings)
{
    DeactivateAll();
    // Only operator== is used. An unchanged value neither marks the settings modified nor
    // reapplies them, but they are still pushed and the interfaces refreshed.
    if (!(settings == m_Settings)) {
        m_Settings = settings;
        SetSettingsModified(true);
        if (m_Document)
            m_Document->ApplySettings(parent, m_Settings, false);
    }
    PushSettings();
    RefreshInterfaces();
}

void CDocumentWidget::ApplyAppSettings(bool check)
{
    DeactivateAll();
    if (m_Document)
        m_Document->Reopen();
    UpdateTexts();
    RefreshInterfaces();
    if (!check)
        return;

    QString report;
    if (m_Document) {
        report = m_Document->GetRegister()->CheckTerminologyAndFieldNames(m_Settings.m_FieldsSettings);
    } else {
        // Without a document, the check runs on a throwaway register of the default fields.
        CBioReg reg(BioDefaultRegFieldsSettings());
        reg.SetFieldContexts(BoxKindCatalogue());
        report = reg.CheckTerminologyAndFieldNames(m_Settings.m_FieldsSettings);
    }
    // An empty report means there is nothing to warn about.
    if (!report.isEmpty())
        ShowRememberedMessage(QMessageBox::Warning, this, QString(), report);
}

void CDocumentWidget::ExportData()
{
    // Export and printing do nothing without a document.
    if (m_Document)
        CCmnRegTableExport::ExportData(*m_Document->GetRegister(), m_Document->FileName(),
                                       CCmnRegTableExport::AllFormats, this);
}

void CDocumentWidget::PrintPreviewData()
{
    PrintTable(true);
}

void CDocumentWidget::PrintData()
{
    PrintTable(false);
}

void CDocumentWidget::PrintTable(bool preview)
{
    if (m_Document)
        CCmnRegTableExport::PrintData(*m_Document->GetRegister(), m_Document->FileName(), this, preview);
}

void CDocumentWidget::Slot_RegModified(CCmnReg *reg)
{
    // Signals from any register other than the current document's are ignored.
    if (m_Document && reg == m_Document->GetRegister().data())
        m_Document->SetModified(true);
}

void CDocumentWidget::Slot_RegRecordNotification(CCmnReg *reg, int recordId, int code)
{
    HandleRegRecordNotification(reg, recordId, code);
}

void CDocumentWidget::Slot_SettingsModified()
{
    SetSettingsModified(true);
}

void CDocumentWidget::dragEnterEvent(QDragEnterEvent *event)
{
    CmnDragEnterAcceptDocument(event);
}

void CDocumentWidget::dragMoveEvent(QDragMoveEvent *event)
{
    CmnDragMoveAcceptCopy(event);
}

void CDocumentWidget::dragLeaveEvent(QDragLeaveEvent *event)
{
    event->accept();
}

void CDocumentWidget::dropEvent(QDropEvent *event)
{
    // An empty path, from a drop that holds no document, emits nothing.
    const QString path = CmnDroppedDocumentPath(event);
    if (!path.isEmpty())
        Q_EMIT SignalFileNameDropped(path);
}

QSharedPointer<CCmnInterface> CDocumentWidget::CreateInterface(const QString &interfaceName, QWidget *parent)
{
    // Only the form interface is built here; every other name goes to the host.
    if (interfaceName != kFormInterface)
        return CCmnInterfaceHostWidget::CreateInterface(interfaceName, parent);
    auto controller = QSharedPointer<CBioRegThemedFormInterface>::create(QStringLiteral("biothemedforminterface"),
                                                                         parent);
    controller->setObjectName(QStringLiteral("biothemedforminterface"));
    // Kept so that InstallDocument can give it the register and switch deferral on and off.
    m_FormController = controller;
    connect(controller.data(), &CBioRegThemedFormInterface::SettingsModified, this,
            &CDocumentWidget::Slot_SettingsModified);
    controller->SetHelpPageName(QStringLiteral("design_croppingpics.html"));
    return controller;
}

void CDocumentWidget::KindActivated(const QString &interfaceName, const QString &kind)
{
    // The kind recorded here is what RefreshInterfaces selects again.
    Q_UNUSED(interfaceName)
    m_StickyStates.m_SelectedKind = kind;
}

void CDocumentWidget::PushSettings()
{
    // A global flag, so the last installed or changed settings decide it for all code that reads
    // it.
    CmnEmbedPictures = m_Settings.m_GeneralSettings.m_EmbedPhotos;
    SetPageSetup(m_Settings.m_PrintParams);
    SetThemes(m_Settings.m_Themes);
    // Cleared first, so none of the previous document's component settings survive.
    ResetComponentSettings();
    SetComponentSettings(m_Settings.m_CoverSheetSettings);
    SetComponentSettings(m_Settings.m_PedigreeSettings);
    SetComponentSettings(m_Settings.m_TrialMatingSettings);
}

void CDocumentWidget::PushStickyStates()
{
    // Cleared first, like the component settings.
    ResetStickyStates();
    SetStickyState(m_StickyStates.m_CoverSheet);
    SetStickyState(m_StickyStates.m_Pedigree);
    SetStickyState(m_StickyStates.m_TrialMating);
}

void CDocumentWidget::RefreshInterfaces()
{
    const CCmnSlotBlocker blocker(this);
    // Whether the enabled state changed is passed on to SelectKind.
    const bool changed = SetInterfacesEnabled(HasDocument());
    if (HasDocument()) {
        SelectKind(m_StickyStates.m_SelectedKind, changed, true);
        UpdateCurrentControls();
    } else {
        DeactivateAll();
    }
}
