/*
 * Shows a page scene in a print preview view, with buttons and lists to save, export, print,
 * preview, choose the printer, paper, orientation and margins, and fit or zoom. The controls go
 * either into rows under the view or into a CCmnSceneWidgetControls sink the owner lays out
 * itself. Scenes are kept one per context slot in m_Scenes: AllocateScene sizes each to the page
 * rect of a printer made from the page setup, and the owner fills it through SignalPopulateScene.
 * Changing the printer, paper, margins or orientation rebuilds the screen scene. Print, preview
 * and export populate their own scenes only while they run, releasing them through scope guards. A
 * CCmnSlotBlocker is held around changes the code makes itself, so slots that check SlotsBlocked
 * ignore them.
 */
#include "cmnscenewidget.h"

#include "cmnappdescriptor.h"
#include "cmncombobox.h"
#include "cmncontrolfactory.h"
#include "cmndialogrunner.h"
#include "cmnfileprompts.h"
#include "cmngraphicsscene.h"
#include "cmnhtmlescape.h"
#include "cmnimagefilewriter.h"
#include "cmnlastfolders.h"
#include "cmnmainwindowex.h"
#include "cmnmessageboxes.h"
#include "cmnoutcome.h"
#include "cmnpagefiles.h"
#include "cmnpagesetupprinter.h"
#include "cmnpapersizes.h"
#include "cmnprintdialog.h"
#include "cmnprinter.h"
#include "cmnprinterprovider.h"
#include "cmnprintmarginsdialog.h"
#include "cmnprintpreviewdialogex.h"
#include "cmnprintpreviewgraphicsview.h"
#include "cmnprogressdialog.h"
#include "cmnpushbutton.h"
#include "cmnsaveimageparamsdialog.h"
#include "cmnsceneprintdialog.h"
#include "cmnscenewidgetcontrols.h"
#include "cmntext.h"
#include "cmntoolbutton.h"
#include "cmnwidgetsetup.h"
#include "cmnzoomcombobox.h"

#include <QButtonGroup>
#include <QGraphicsRectItem>
#include <QHBoxLayout>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include <memory>

namespace {

// Zoom in multiplies by this and zoom out divides by it, so one of each returns to the same zoom:
// 1.0 × 1.1 / 1.1 = 1.0.
constexpr double kZoomStep = 1.1;
// How many entries the printer and paper lists show before they scroll.
constexpr int kMaxVisibleItems = 30;

// The side of an exported image that the image parameters propose.
constexpr int kProposedImageSide = 1024;
// Passed with the offer to open a file that was just exported.
constexpr qint32 kOfferToViewMessageId = 100;
// Turns the dialog's dots per inch into the dots per meter QImage stores: 300 dpi / 0.0254 ≈ 11811
// dots per meter.
constexpr double kMetersPerInch = 0.0254;

// Wraps the scene as the page painter the PDF and PostScript writer calls with its device. The
// scene is captured by reference, so it must outlive the writing call, as it does where this is
// used.
TCmnPagePainter ScenePainter(QGraphicsScene &scene)
{
    return [&scene](QPagedPaintDevice &device) { return CmnDrawScene(device, scene, true); };
}

// Ends a row of controls with a stretch and adds it to the main layout.
void FinishRow(QVBoxLayout *main, QHBoxLayout *row)
{
    // A null row means the controls went into a sink, so there is nothing to lay out.
    if (!row)
        return;
    row->addStretch();
    main->addLayout(row);
}

} // namespace

// Builds the view first, then the controls in order: action buttons, printer and paper lists,
// orientation, margins, fit and zoom. The orientation is normalized: 1 is landscape and any other
// value becomes 0, portrait. No scene is built here, so EnableControls leaves every control
// disabled until RebuildScreenScene finds something drawn.
CCmnSceneWidget::CCmnSceneWidget(const CCmnSceneWidgetParams &params, const CCmnPageSetup &pageSetup,
                                 CCmnSceneWidgetControls *controls, QWidget *parent)
    : CCmnWidget(nullptr, parent)
    , m_Params(params)
    , m_DocumentName(tr("Document"))
    , m_ContentName(tr("Document"))
    , m_PageSetup(pageSetup)
    , m_Orientation(params.m_InitialOrientation == 1 ? 1 : 0)
{
    if (controls)
        controls->Clear();

    auto *mainLayout = new QVBoxLayout;
    mainLayout->setContentsMargins(0, 0, 0, 0);
    m_View = new CCmnPrintPreviewGraphicsView;
    m_View->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    m_View->setBackgroundBrush(QBrush(Qt::lightGray, Qt::SolidPattern));
    // Items take mouse input only when the owner asks for Interactive. With ScrollHandDrag,
    // dragging the background scrolls the page.
    m_View->setInteractive(m_Params.m_Options & CCmnSceneWidgetParams::Interactive);
    m_View->setDragMode(QGraphicsView::ScrollHandDrag);
    m_View->setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    // Each resize fits the page again, but only while a fit mode is on; otherwise ApplyFit returns
    // at once.
    connect(m_View, &CCmnPrintPreviewGraphicsView::resized, this, &CCmnSceneWidget::Slot_resized_GraphicsView);
    mainLayout->addWidget(m_View);

    // Tool and action buttons use the style's toolbar icon size.
    const int extent = style()->pixelMetric(QStyle::PM_ToolBarIconSize);
    const QSize iconSize(extent, extent);

    // Without a sink the controls go into three rows under the view.
    QHBoxLayout *row = controls ? nullptr : new QHBoxLayout;
    // Puts a widget into the sink's list when there is a sink, and into the current row otherwise.
    // The list pointer is null only in the second case.
    auto place = [&](QList<QWidget *> *list, QWidget *widget) {
        if (controls)
            list->append(widget);
        else
            row->addWidget(widget);
    };

    // `which` indexes both m_ActionButtons and the three tables below. SaveButton must therefore
    // be 0, and PdfButton and ImageButton must follow it, in the same order as the entries of each
    // table.
    for (int which = SaveButton; which <= ImageButton; ++which) {
        static constexpr qint32 kOption[] = {CCmnSceneWidgetParams::SaveButton,
                                             CCmnSceneWidgetParams::ExportPdfButton,
                                             CCmnSceneWidgetParams::ExportImageButton};
        static constexpr int kIcon[] = {CCmnSceneWidgetParams::SaveIcon, CCmnSceneWidgetParams::PdfIcon,
                                        CCmnSceneWidgetParams::ImageIcon};
        static constexpr void (CCmnSceneWidget::*kSlot[])(bool) = {
            &CCmnSceneWidget::Slot_clicked_Save, &CCmnSceneWidget::Slot_clicked_SavePDF,
            &CCmnSceneWidget::Slot_clicked_SaveImg};
        if (m_Params.m_Options & kOption[which]) {
            m_ActionButtons[which] = NewActionButton(kIcon[which], iconSize);
            connect(m_ActionButtons[which], &QAbstractButton::clicked, this, kSlot[which]);
            place(controls ? &controls->m_ActionButtons : nullptr, m_ActionButtons[which]);
        }
    }

    const qint32 options = m_Params.m_Options;
    const bool printButton = options & (CCmnSceneWidgetParams::StandardPrintDialog |
                                        CCmnSceneWidgetParams::SimplePrintDialog);
    const bool previewButton = options & CCmnSceneWidgetParams::PrintPreviewButton;
    // One split button serves print and preview only with push buttons, when both commands are
    // asked for and the owner has not opted out. Tool buttons always come as two separate buttons.
    if ((options & CCmnSceneWidgetParams::PushButtons) && !(options & CCmnSceneWidgetParams::NoCombinedPrintButton) &&
        printButton && previewButton) {
        place(controls ? &controls->m_ActionButtons : nullptr,
              m_CombinedPrint.Create(this, this, &CCmnSceneWidget::Slot_triggered_Print,
                                     &CCmnSceneWidget::Slot_triggered_PrintPreview));
    } else {
        if (printButton) {
            m_ActionButtons[PrintButton] = NewActionButton(CCmnSceneWidgetParams::PrintIcon, iconSize);
            connect(m_ActionButtons[PrintButton], &QAbstractButton::clicked, this,
                    &CCmnSceneWidget::Slot_clicked_Print);
            place(controls ? &controls->m_ActionButtons : nullptr, m_ActionButtons[PrintButton]);
        }
        if (previewButton) {
            m_ActionButtons[PreviewButton] = NewActionButton(CCmnSceneWidgetParams::PreviewIcon, iconSize);
            connect(m_ActionButtons[PreviewButton], &QAbstractButton::clicked, this,
                    &CCmnSceneWidget::Slot_clicked_PrintPreview);
            place(controls ? &controls->m_ActionButtons : nullptr, m_ActionButtons[PreviewButton]);
        }
    }
    // Without a sink, the action buttons make up the first row.
    if (!controls) {
        FinishRow(mainLayout, row);
        row = new QHBoxLayout;
    }

    // Printers are loaded before the list is filled, so the Default entry can name the default
    // printer.
    LoadPrinters();
    m_PrinterCombo = new CCmnComboBox(this);
    m_PrinterCombo->setMaxVisibleItems(kMaxVisibleItems);
    const QString printerPrefix = Text(CCmnSceneWidgetParams::PrinterPrefix);
    QString defaultEntry = printerPrefix + tr("Default");
    // Entry 0 is Default, naming the default printer in brackets when there is one. Entry i + 1 is
    // m_Printers[i], an offset that Slot_currentIndexChanged_Printer and UpdatePrinterCombo both
    // rely on.
    if (m_DefaultPrinterIndex >= 0)
        defaultEntry += QStringLiteral(" (") + m_Printers.at(m_DefaultPrinterIndex) + QLatin1Char(')');
    m_PrinterCombo->addItem(defaultEntry);
    for (const QString &printer : std::as_const(m_Printers))
        m_PrinterCombo->addItem(printerPrefix + printer);
    m_PrinterCombo->setToolTip(tr("Select the printer"));
    connect(m_PrinterCombo, &QComboBox::currentIndexChanged, this, &CCmnSceneWidget::Slot_currentIndexChanged_Printer);

    m_PaperSizeCombo = new CCmnComboBox(this);
    m_PaperSizeCombo->setMaxVisibleItems(kMaxVisibleItems);
    m_PaperSizeCombo->setToolTip(tr("Select the paper size"));
    connect(m_PaperSizeCombo, &QComboBox::currentIndexChanged, this,
            &CCmnSceneWidget::Slot_currentIndexChanged_PaperSize);
    if (controls) {
        controls->m_LabelledControls.append({tr("Printer: "), m_PrinterCombo});
        controls->m_LabelledControls.append({tr("Paper Size: "), m_PaperSizeCombo});
    } else {
        row->addWidget(m_PrinterCombo);
        row->addWidget(m_PaperSizeCombo);
        FinishRow(mainLayout, row);
        row = new QHBoxLayout;
    }

    // The orientation and fit buttons are checkable. Zoom in and zoom out auto-repeat while held
    // down.
    m_LandscapeButton = NewToolButton(CCmnSceneWidgetParams::LandscapeToolTip, iconSize, true, false);
    m_PortraitButton = NewToolButton(CCmnSceneWidgetParams::PortraitToolTip, iconSize, true, false);
    connect(m_LandscapeButton, &QAbstractButton::clicked, this, &CCmnSceneWidget::Slot_clicked_Landscape);
    connect(m_PortraitButton, &QAbstractButton::clicked, this, &CCmnSceneWidget::Slot_clicked_Portrait);
    place(controls ? &controls->m_OrientationButtons : nullptr, m_LandscapeButton);
    place(controls ? &controls->m_OrientationButtons : nullptr, m_PortraitButton);
    // The exclusive group keeps exactly one of landscape and portrait checked once one has been
    // checked.
    m_OrientationGroup = new QButtonGroup(this);
    m_OrientationGroup->setExclusive(true);
    m_OrientationGroup->addButton(m_LandscapeButton);
    m_OrientationGroup->addButton(m_PortraitButton);

    m_MarginsButton = NewToolButton(CCmnSceneWidgetParams::MarginsToolTip, iconSize, false, false);
    connect(m_MarginsButton, &QAbstractButton::clicked, this, &CCmnSceneWidget::Slot_clicked_Margins);
    place(controls ? &controls->m_MarginsButtons : nullptr, m_MarginsButton);

    m_FitWidthButton = NewToolButton(CCmnSceneWidgetParams::FitWidthToolTip, iconSize, true, false);
    m_FitPageButton = NewToolButton(CCmnSceneWidgetParams::FitPageToolTip, iconSize, true, false);
    connect(m_FitWidthButton, &QAbstractButton::clicked, this, &CCmnSceneWidget::Slot_clicked_FitWidth);
    connect(m_FitPageButton, &QAbstractButton::clicked, this, &CCmnSceneWidget::Slot_clicked_FitPage);
    place(controls ? &controls->m_FitAndZoomButtons : nullptr, m_FitWidthButton);
    place(controls ? &controls->m_FitAndZoomButtons : nullptr, m_FitPageButton);

    // A sink has no place for the zoom box: its owners do without one.
    if (!(options & CCmnSceneWidgetParams::NoZoomBox) && !controls) {
        m_ZoomBox = CmnCreateZoomComboBox(this);
        m_ZoomBox->setToolTip(tr("Zoom"));
        // Typing a factor and picking a listed one both go through the same slot.
        connect(m_ZoomBox->lineEdit(), &QLineEdit::editingFinished, this,
                &CCmnSceneWidget::Slot_editingFinished_ZoomFactor);
        connect(m_ZoomBox, &QComboBox::currentIndexChanged, this, &CCmnSceneWidget::Slot_editingFinished_ZoomFactor);
        row->addWidget(m_ZoomBox);
    }

    m_ZoomInButton = NewToolButton(CCmnSceneWidgetParams::ZoomInToolTip, iconSize, false, true);
    m_ZoomOutButton = NewToolButton(CCmnSceneWidgetParams::ZoomOutToolTip, iconSize, false, true);
    connect(m_ZoomInButton, &QAbstractButton::clicked, this, &CCmnSceneWidget::Slot_clicked_ZoomIn);
    connect(m_ZoomOutButton, &QAbstractButton::clicked, this, &CCmnSceneWidget::Slot_clicked_ZoomOut);
    place(controls ? &controls->m_FitAndZoomButtons : nullptr, m_ZoomInButton);
    place(controls ? &controls->m_FitAndZoomButtons : nullptr, m_ZoomOutButton);

    {
        // Setting the lists' and buttons' state here would otherwise run their change slots, which
        // rebuild the scene and emit change signals.
        const CCmnSlotBlocker blocker(this);
        UpdatePrinterCombo();
        UpdateOrientationButtons();
    }

    if (!controls)
        FinishRow(mainLayout, row);
    setLayout(mainLayout);
    // Called once every control exists. Controls that were never made are still in its list as
    // null pointers.
    RegisterWhatsThis();
    UpdateActionTexts();
    EnableControls();
}

CCmnSceneWidget::~CCmnSceneWidget()
{
    // The view is deleted here, before this class's members holding the scenes are destroyed, with
    // the blocker turning away any slot the teardown sets off.
    const CCmnSlotBlocker blocker(this);
    delete m_View;
    m_View = nullptr;
}

void CCmnSceneWidget::RegisterWhatsThis()
{
    SetHelpPage(QStringLiteral("CCmnSceneWidget.html"));
    // Some controls share a help name: both orientation buttons, and the zoom box and both zoom
    // buttons.
    const std::pair<QWidget *, const char *> named[] = {
        {m_ActionButtons[SaveButton], "Save"},
        {m_ActionButtons[PdfButton], "ExportPdf"},
        {m_ActionButtons[ImageButton], "ExportImage"},
        {m_ActionButtons[PrintButton], "Print"},
        {m_ActionButtons[PreviewButton], "PrintPreview"},
        {m_CombinedPrint.m_Button, "Print"},
        {m_PrinterCombo, "Printer"},
        {m_PaperSizeCombo, "PaperSize"},
        {m_LandscapeButton, "Orientation"},
        {m_PortraitButton, "Orientation"},
        {m_MarginsButton, "Margins"},
        {m_FitWidthButton, "FitWidth"},
        {m_FitPageButton, "FitPage"},
        {m_ZoomBox, "Zoom"},
        {m_ZoomInButton, "Zoom"},
        {m_ZoomOutButton, "Zoom"},
    };
    for (const auto &[widget, name] : named)
        SetWidgetHelpName(this, widget, QLatin1String(name));
}

QAbstractButton *CCmnSceneWidget::NewActionButton(int iconText, const QSize &iconSize)
{
    // A push button gets its text later from UpdateActionTexts. A tool button takes the icon whose
    // name iconText gives.
    if (m_Params.m_Options & CCmnSceneWidgetParams::PushButtons)
        return new CCmnPushButton(this);
    return CmnNewToolButton(Text(iconText), iconSize, QString(), false, false, this);
}

CCmnToolButton *CCmnSceneWidget::NewToolButton(int toolTipText, const QSize &iconSize, bool checkable,
                                               bool autoRepeat)
{
    // Every tool tip is followed by its icon's base name.
    return CmnNewToolButton(Text(toolTipText + 1), iconSize, Text(toolTipText), checkable, autoRepeat, this);
}

QAbstractButton *CCmnSceneWidget::LandscapeButton() const { return m_LandscapeButton; }
QAbstractButton *CCmnSceneWidget::PortraitButton() const { return m_PortraitButton; }
QAbstractButton *CCmnSceneWidget::MarginsButton() const { return m_MarginsButton; }
QAbstractButton *CCmnSceneWidget::FitWidthButton() const { return m_FitWidthButton; }
QAbstractButton *CCmnSceneWidget::FitPageButton() const { return m_FitPageButton; }
QAbstractButton *CCmnSceneWidget::ZoomInButton() const { return m_ZoomInButton; }
QAbstractButton *CCmnSceneWidget::ZoomOutButton() const { return m_ZoomOutButton; }

void CCmnSceneWidget::SetContentName(const QString &name)
{
    m_ContentName = name;
    UpdateActionTexts();
}

QString CCmnSceneWidget::ProposedFileName() const
{
    const QString name = m_ProposedFileName ? m_ProposedFileName() : QString();
    // m_ProposedFileName is an optional callback. Without it an empty name is passed, with the
    // content name, itself backed by the product name, as the second argument.
    return CmnSafeFileName(name, CmnSafeFileName(m_ContentName, CmnGetAppDescriptor().m_ProductName));
}

void CCmnSceneWidget::SetExportNotice(const QString &html, int messageId)
{
    m_ExportNotice = html;
    m_NoticeMessageId = messageId;
}

void CCmnSceneWidget::SetScene(int contextFlags, const QSharedPointer<CCmnGraphicsScene> &scene)
{
    // Flags are turned into a slot index, so flags that map to the same slot share one scene.
    m_Scenes[CmnSceneContextSlot(contextFlags)] = scene;
}

bool CCmnSceneWidget::HasScene(int contextFlags) const
{
    return !m_Scenes[CmnSceneContextSlot(contextFlags)].isNull();
}

QSharedPointer<CCmnGraphicsScene> CCmnSceneWidget::Scene(int contextFlags) const
{
    return m_Scenes[CmnSceneContextSlot(contextFlags)];
}

void CCmnSceneWidget::SetPageSetup(const CCmnPageSetup &pageSetup)
{
    m_PageSetup = pageSetup;
    const CCmnSlotBlocker blocker(this);
    UpdatePrinterCombo();
}

void CCmnSceneWidget::SetOrientation(int orientation)
{
    m_Orientation = orientation == 1 ? 1 : 0;
    const CCmnSlotBlocker blocker(this);
    UpdateOrientationButtons();
}

// The caller owns the printer. With no stored printer installed, the toolkit's default printer is
// kept, and the provider is asked for its paper under an empty name.
CCmnPrinter *CCmnSceneWidget::CreatePrinter()
{
    auto *printer = new CCmnPrinter(QPrinter::HighResolution);
    const int index = FindPrinterIndex();
    const QString name = index < 0 ? QString() : m_Printers.at(index);
    if (!name.isEmpty())
        printer->setPrinterName(name);
    // The printer's own paper as the provider knows it, so that a printer the
    // toolkit cannot open still lays out its page on the paper it offers.
    const QPageSize paper = CmnPrinterProvider().DefaultPageSize(name);
    if (paper.isValid())
        (void)printer->setPageSize(paper);
    return printer;
}

CCmnPrinter *CCmnSceneWidget::MakePrinter(int contextFlags)
{
    Q_UNUSED(contextFlags) // every context gets the screen's page
    CCmnPrinter *printer = CreatePrinter();
    CmnSetPrinterCreator(*printer);
    QString jobName = CmnGetAppDescriptor().m_ProductDisplayName;
    if (!m_DocumentName.isEmpty())
        jobName += QStringLiteral(" - ") + m_DocumentName;
    printer->setDocName(jobName);
    // The page setup is applied after CreatePrinter sets the provider's paper, so anything it sets
    // takes precedence over that paper.
    CmnApplyPageSetupToPrinter(*printer, m_PageSetup, m_Orientation);
    return printer;
}

// Releases the old screen scene, measures a printer made from the current settings, then allocates
// and populates a new scene. If the owner adds nothing, the slot is emptied again and the view
// shows nothing, which keeps the controls disabled.
void CCmnSceneWidget::RebuildScreenScene()
{
    ReleaseScreenScene();
    {
        const std::unique_ptr<CCmnPrinter> printer(MakePrinter(CmnSceneContextScreen));
        CmnPrinterPageAndPaperRects(*printer, &m_PageRect, &m_PaperRect);
        m_PrinterResolution = QSizeF(printer->logicalDpiX(), printer->logicalDpiY());
        // Printer dots per screen dot. A 1200 dpi printer on a 96 dpi screen gives 12.5, so a view
        // scale of 1 / 12.5 shows the page at 100%.
        m_ScreenRatio = m_PrinterResolution.height() / logicalDpiY();
    }
    AllocateScene(CmnSceneContextScreen);
    const QSharedPointer<CCmnGraphicsScene> scene = Scene(CmnSceneContextScreen);
    // Counted after AllocateScene has added the white sheet, so the sheet alone never counts as a
    // page.
    const qsizetype before = scene->items().size();
    emit SignalPopulateScene(scene.data(), CmnSceneContextScreen);
    if (scene->items().size() == before) {
        // The owner drew nothing: there is no page to show.
        m_Scenes[CmnSceneContextSlot(CmnSceneContextScreen)].reset();
        return;
    }
    m_View->setScene(scene.data());
    // A fit mode chosen earlier is kept across rebuilds; otherwise the zoom already on the view
    // stays.
    if (m_FitFlag)
        ApplyFit(false);
    UpdateZoomText();
    m_View->updateGeometry();
    EnableControls();
}

void CCmnSceneWidget::ReleaseScreenScene()
{
    if (!HasScene(CmnSceneContextScreen))
        return;
    // The view lets go of the scene before the slot does.
    m_View->setScene(nullptr);
    m_Scenes[CmnSceneContextSlot(CmnSceneContextScreen)].reset();
    EnableControls();
}

void CCmnSceneWidget::AllocateScene(int contextFlags)
{
    const ECmnSceneContextFlags context = CmnSceneContextOf(contextFlags);
    // The owner may fill this slot itself during SignalAllocateScene, which receives this widget.
    // Only a slot still empty afterwards gets a new scene.
    QSharedPointer<CCmnGraphicsScene> &slot = m_Scenes[CmnSceneContextSlot(context)];
    // The scene being replaced lives until the new one is in place.
    const QSharedPointer<CCmnGraphicsScene> previous = slot;
    emit SignalAllocateScene(this, context);
    if (slot.isNull())
        slot.reset(new CCmnGraphicsScene(nullptr));
    // Scene units are the printer's device units, taken from RebuildScreenScene's printer. The
    // scene rect is the page, which CmnDrawScene maps onto the printable area.
    slot->setSceneRect(m_PageRect);
    // A printed or exported scene is drawn once, whole: an index of its items
    // would be built for that one drawing and thrown away with the scene.
    if (context != CmnSceneContextScreen)
        slot->setItemIndexMethod(QGraphicsScene::NoIndex);
    // The white sheet: the whole paper on screen, the page where it is printed.
    auto *sheet = slot->addRect(context == CmnSceneContextScreen ? m_PaperRect : m_PageRect, Qt::NoPen,
                                QBrush(Qt::white, Qt::SolidPattern));
    // Below items at the default z of 0, so everything the owner adds draws over the sheet.
    sheet->setZValue(-1);
}

// Mode 1 fits the paper's width, mode 2 the whole paper, and 0 means no fit. Without force it acts
// only while a fit mode is on, as after a resize.
void CCmnSceneWidget::ApplyFit(bool force)
{
    if (!HasScene(CmnSceneContextScreen) || (!force && !m_FitFlag))
        return;
    if (m_FitMode == 1) {
        // A viewport 800 pixels wide over paper 9917 units wide gives a scale of about 0.081.
        const double scale = m_View->viewport()->width() / m_PaperRect.width();
        m_View->setTransform(QTransform::fromScale(scale, scale));
        // True only when a fit button was just clicked. The view then scrolls to the top of the
        // paper and keeps its left and right edges.
        if (force && m_FitFlag) {
            QRectF visible = m_View->viewportTransform().inverted().mapRect(QRectF(m_View->viewport()->rect()));
            visible.moveTop(m_PaperRect.top());
            m_View->ensureVisible(visible, 50, 50);
        }
    } else {
        m_View->fitInView(m_PaperRect, Qt::KeepAspectRatio);
        if (m_FitMode == 2) {
            // One wheel step or Page Down then moves by exactly the paper's height on screen.
            const int step = qRound(m_PaperRect.height() * m_View->transform().m22());
            m_View->verticalScrollBar()->setSingleStep(step);
            m_View->verticalScrollBar()->setPageStep(step);
        }
    }
    // Read back from the view. A scale of 0.08 with a ratio of 12.5 gives 1.0, shown as 100%.
    m_Zoom = m_View->transform().m11() * m_ScreenRatio;
    UpdateZoomText();
}

void CCmnSceneWidget::SetZoom(double zoom)
{
    // Any explicit zoom leaves fit mode. For 150% with a ratio of 12.5, the view scale is 1.5 /
    // 12.5 = 0.12.
    m_FitFlag = false;
    m_FitMode = 0;
    m_Zoom = zoom;
    m_View->setTransform(QTransform::fromScale(zoom / m_ScreenRatio, zoom / m_ScreenRatio));
}

void CCmnSceneWidget::UpdateZoomText()
{
    if (m_ZoomBox)
        m_ZoomBox->lineEdit()->setText(CmnZoomFactorText(m_Zoom));
}

void CCmnSceneWidget::Slot_resized_GraphicsView()
{
    ApplyFit(false);
}

void CCmnSceneWidget::Fit(int mode, QAbstractButton *other)
{
    if (SlotsBlocked())
        return;
    const CCmnSlotBlocker blocker(this);
    // Clicking a checked fit button unchecks it, and still fits again.
    other->setChecked(false);
    m_FitMode = mode;
    m_FitFlag = true;
    ApplyFit(true);
    UpdateZoomText();
}

void CCmnSceneWidget::Slot_clicked_FitWidth(bool checked)
{
    Q_UNUSED(checked)
    Fit(1, m_FitPageButton);
}

void CCmnSceneWidget::Slot_clicked_FitPage(bool checked)
{
    Q_UNUSED(checked)
    Fit(2, m_FitWidthButton);
}

void CCmnSceneWidget::ZoomBy(double factor)
{
    if (SlotsBlocked())
        return;
    const CCmnSlotBlocker blocker(this);
    m_FitWidthButton->setChecked(false);
    m_FitPageButton->setChecked(false);
    m_FitFlag = false;
    m_FitMode = 0;
    // m_Zoom is scaled together with the view, so the two stay in step without reading the
    // transform back.
    m_Zoom *= factor;
    m_View->scale(factor, factor);
    UpdateZoomText();
}

void CCmnSceneWidget::Slot_clicked_ZoomIn(bool checked)
{
    Q_UNUSED(checked)
    ZoomBy(kZoomStep);
}

void CCmnSceneWidget::Slot_clicked_ZoomOut(bool checked)
{
    Q_UNUSED(checked)
    ZoomBy(1.0 / kZoomStep);
}

void CCmnSceneWidget::Slot_editingFinished_ZoomFactor()
{
    if (SlotsBlocked() || !m_ZoomBox)
        return;
    const CCmnSlotBlocker blocker(this);
    double percent = 0.0;
    // Text that does not read as a percentage leaves the zoom, the view and the typed text as they
    // are.
    if (!CmnReadZoomPercent(m_ZoomBox->lineEdit()->text(), &percent))
        return;
    SetZoom(percent / 100.0);
    // Rewritten in the box's own form once accepted.
    m_ZoomBox->setEditText(CmnZoomPercentText(percent));
    m_FitWidthButton->setChecked(false);
    m_FitPageButton->setChecked(false);
}

void CCmnSceneWidget::ChooseOrientation(int orientation, bool checked)
{
    if (SlotsBlocked())
        return;
    const CCmnSlotBlocker blocker(this);
    // The orientation changes only when the button ends up checked; the scene is rebuilt either
    // way.
    if (checked)
        m_Orientation = orientation;
    RebuildScreenScene();
    emit SignalOrientationChanged();
}

void CCmnSceneWidget::Slot_clicked_Landscape(bool checked)
{
    ChooseOrientation(1, checked);
}

void CCmnSceneWidget::Slot_clicked_Portrait(bool checked)
{
    ChooseOrientation(0, checked);
}

void CCmnSceneWidget::UpdateOrientationButtons()
{
    const CCmnSlotBlocker blocker(this);
    m_LandscapeButton->setChecked(m_Orientation == 1);
    m_PortraitButton->setChecked(m_Orientation == 0);
}

void CCmnSceneWidget::Slot_currentIndexChanged_PaperSize(int index)
{
    if (SlotsBlocked())
        return;
    const CCmnSlotBlocker blocker(this);
    // Entry 0 is Default, and the others carry their paper code as item data. Choosing Default
    // keeps the stored code and only sets the flag.
    if (index > 0) {
        m_PageSetup.m_PaperSize = m_PaperSizeCombo->itemData(index).toUInt();
        m_PageSetup.m_UseDefaultPaper = false;
    } else {
        m_PageSetup.m_UseDefaultPaper = true;
    }
    RebuildScreenScene();
    emit SignalPrintParamsChanged();
}

void CCmnSceneWidget::Slot_currentIndexChanged_Printer(int index)
{
    if (SlotsBlocked())
        return;
    const CCmnSlotBlocker blocker(this);
    // Entry 0 is Default and entry i is m_Printers[i - 1]. Index -1, for an emptied list, also
    // clears the name.
    if (index < 1 || index > m_Printers.size())
        m_PageSetup.m_PrinterName.clear();
    else
        m_PageSetup.m_PrinterName = m_Printers.at(index - 1);
    // The paper list is refilled for the new printer before the scene is rebuilt.
    FillPaperSizes();
    RebuildScreenScene();
    emit SignalPrintParamsChanged();
}

void CCmnSceneWidget::Slot_clicked_Margins(bool checked)
{
    Q_UNUSED(checked)
    if (SlotsBlocked())
        return;
    const CCmnSlotBlocker blocker(this);
    CCmnPrintMarginsDialog dialog(m_PageSetup.m_Margins, this);
    // A cancelled dialog leaves the margins and the scene as they were.
    if (dialog.Exec() != QDialog::Accepted)
        return;
    m_PageSetup.m_Margins = dialog.Margins();
    RebuildScreenScene();
    emit SignalPrintParamsChanged();
}

void CCmnSceneWidget::LoadPrinters()
{
    const CCmnPrinterProvider &provider = CmnPrinterProvider();
    m_Printers = provider.PrinterNames();
    m_DefaultPrinterIndex = provider.DefaultPrinterIndex();
    // An index past the list is treated as having no default printer.
    if (m_DefaultPrinterIndex >= m_Printers.size())
        m_DefaultPrinterIndex = -1;
}

int CCmnSceneWidget::FindPrinterIndex() const
{
    if (m_PageSetup.m_PrinterName.isEmpty())
        return -1;
    // Names are matched without regard to case. An empty or uninstalled name gives -1.
    const QString wanted = m_PageSetup.m_PrinterName.toUpper();
    for (int i = 0; i < m_Printers.size(); ++i) {
        if (m_Printers.at(i).toUpper() == wanted)
            return i;
    }
    return -1;
}

// A stored printer that is not installed here shows as "Default" and prints
// there, but its name stays in the page set-up until the user picks another:
// the document may go back to the machine that has it.
void CCmnSceneWidget::UpdatePrinterCombo()
{
    const CCmnSlotBlocker blocker(this);
    // The +1 skips the Default entry, so a printer that is not found (-1) selects Default (0).
    m_PrinterCombo->setCurrentIndex(FindPrinterIndex() + 1);
    FillPaperSizes();
}

// Only shows the page set-up: the stored paper stays chosen until the user
// picks another, also where the printer does not list it (it is printed on
// that paper all the same, so it is shown among the choices).
void CCmnSceneWidget::FillPaperSizes()
{
    const CCmnSlotBlocker blocker(this);
    const int printer = FindPrinterIndex();
    const QString name = printer < 0 ? QString() : m_Printers.at(printer);
    // Without a printer the page goes to PDF and image files, which take any paper.
    const QList<qint32> choices = m_Printers.isEmpty()
        ? CmnStandardPaperSizes()
        : CmnPaperSizeChoices(CmnPrinterProvider().SupportedPageSizes(name));
    // The paper a printer made here takes unless told otherwise, also the
    // toolkit's own when no printer is installed.
    const QPageSize defaultPaper = std::unique_ptr<CCmnPrinter>(CreatePrinter())->pageLayout().pageSize();

    CmnComboRemoveAllItems(m_PaperSizeCombo);
    const QString prefix = Text(CCmnSceneWidgetParams::PaperSizePrefix);
    QString defaultEntry = prefix + tr("Default");
    if (defaultPaper.isValid())
        defaultEntry += QStringLiteral(" (") + CmnPaperSizeName(CmnPaperSizeFromPageSizeId(defaultPaper.id()), false)
            + QLatin1Char(')');
    m_PaperSizeCombo->addItem(defaultEntry);
    for (const qint32 code : choices)
        m_PaperSizeCombo->addItem(prefix + CmnPaperSizeName(code, true), code);

    int selected = 0;
    if (!m_PageSetup.m_UseDefaultPaper) {
        const qint32 stored = qint32(m_PageSetup.m_PaperSize);
        // findData gives -1 for a code that is not listed, which qMax turns into the Default entry
        // at 0.
        selected = qMax(0, m_PaperSizeCombo->findData(stored));
        // A code without a size of its own lays out on the default paper.
        if (selected == 0 && CmnPaperSizeToPageSizeId(stored) != QPageSize::Custom) {
            m_PaperSizeCombo->addItem(prefix + CmnPaperSizeName(stored, true), stored);
            selected = m_PaperSizeCombo->count() - 1;
        }
    }
    m_PaperSizeCombo->setCurrentIndex(selected);
}

void CCmnSceneWidget::EnableControls()
{
    const bool on = HasScene(CmnSceneContextScreen);
    for (QAbstractButton *button : m_ActionButtons) {
        if (button)
            button->setEnabled(on);
    }
    m_CombinedPrint.SetEnabled(on);
    for (QWidget *control : std::initializer_list<QWidget *>{m_FitWidthButton, m_FitPageButton, m_ZoomBox,
                                                             m_ZoomInButton, m_ZoomOutButton, m_LandscapeButton,
                                                             m_PortraitButton, m_MarginsButton}) {
        if (control)
            control->setEnabled(on);
    }
    // A list holding only the Default entry offers nothing to choose.
    m_PrinterCombo->setEnabled(on && m_PrinterCombo->count() > 1);
    m_PaperSizeCombo->setEnabled(on && m_PaperSizeCombo->count() > 1);
}

void CCmnSceneWidget::UpdateActionTexts()
{
    // Push buttons get both a text and a tool tip. Tool buttons get only the tool tip.
    const bool pushButtons = m_Params.m_Options & CCmnSceneWidgetParams::PushButtons;
    struct CActionTexts
    {
        EActionButton m_Button;
        int m_Text;
        int m_ToolTip;
    };
    static constexpr CActionTexts kTexts[] = {
        {SaveButton, CCmnSceneWidgetParams::SaveText, CCmnSceneWidgetParams::SaveToolTip},
        {PdfButton, CCmnSceneWidgetParams::PdfText, CCmnSceneWidgetParams::PdfToolTip},
        {ImageButton, CCmnSceneWidgetParams::ImageText, CCmnSceneWidgetParams::ImageToolTip},
        {PrintButton, CCmnSceneWidgetParams::PrintText, CCmnSceneWidgetParams::PrintToolTip},
        {PreviewButton, CCmnSceneWidgetParams::PreviewText, CCmnSceneWidgetParams::PreviewToolTip},
    };
    for (const CActionTexts &texts : kTexts) {
        QAbstractButton *button = m_ActionButtons.at(texts.m_Button);
        if (!button)
            continue;
        button->setToolTip(Text(texts.m_ToolTip));
        // A letter the main window gave the button stays while its text does.
        if (pushButtons && CmnWithoutMnemonics(button->text()) != CmnWithoutMnemonics(Text(texts.m_Text)))
            button->setText(Text(texts.m_Text));
    }
    m_CombinedPrint.SetText(Text(CCmnSceneWidgetParams::CombinedPrintText));
    m_CombinedPrint.SetPrintStatusTip(Text(CCmnSceneWidgetParams::PrintToolTip));
    m_CombinedPrint.SetPreviewStatusTip(Text(CCmnSceneWidgetParams::PreviewToolTip));
}

// Allocates the context's scene and has the owner fill it. The caller must release it with
// ReleaseScene when done.
CCmnGraphicsScene *CCmnSceneWidget::PopulateScene(ECmnSceneContextFlags context)
{
    AllocateScene(context);
    CCmnGraphicsScene *scene = Scene(context).data();
    emit SignalPopulateScene(scene, context);
    return scene;
}

void CCmnSceneWidget::ReleaseScene(ECmnSceneContextFlags context)
{
    // Drops this widget's hold on the context's scene; an empty slot stays empty.
    m_Scenes[CmnSceneContextSlot(context)].reset();
}

void CCmnSceneWidget::ShowFailure(const QString &message)
{
    // The message is escaped into a paragraph, so a path or printer name holding < or & shows as
    // written.
    ShowRememberedMessage(QMessageBox::Warning, this, CmnGetAppDescriptor().m_ProductDisplayName,
                          CmnHtmlEscapedParagraph(message));
}

void CCmnSceneWidget::Slot_clicked_Save(bool checked)
{
    Q_UNUSED(checked)
    if (SlotsBlocked())
        return;
    // PDF comes first, so Export proposes its extension.
    Export(CmnPdfFileTypes() + CmnImageFileTypes());
}

void CCmnSceneWidget::Slot_clicked_SavePDF(bool checked)
{
    Q_UNUSED(checked)
    if (SlotsBlocked())
        return;
    Export(CmnPdfFileTypes());
}

void CCmnSceneWidget::Slot_clicked_SaveImg(bool checked)
{
    Q_UNUSED(checked)
    if (SlotsBlocked())
        return;
    Export(CmnImageFileTypes());
}

void CCmnSceneWidget::Slot_clicked_Print(bool checked)
{
    Q_UNUSED(checked)
    Slot_triggered_Print();
}

void CCmnSceneWidget::Slot_clicked_PrintPreview(bool checked)
{
    Q_UNUSED(checked)
    Slot_triggered_PrintPreview();
}

// The output commands leave the counter alone: their dialogs call back into
// the widget (the preview asks it to paint) while they run.
void CCmnSceneWidget::Slot_triggered_Print()
{
    if (SlotsBlocked())
        return;
    Print();
}

void CCmnSceneWidget::Slot_triggered_PrintPreview()
{
    if (SlotsBlocked())
        return;
    PrintPreview();
}

void CCmnSceneWidget::Print()
{
    // Without a screen scene the owner drew nothing, and there is nothing to print.
    if (!HasScene(CmnSceneContextScreen))
        return;
    // Populated before the dialog opens, and released on every return by the guard below.
    CCmnGraphicsScene *scene = PopulateScene(CmnSceneContextPrint);
    const auto release = qScopeGuard([this] { ReleaseScene(CmnSceneContextPrint); });
    const std::unique_ptr<CCmnPrinter> printer(MakePrinter(CmnSceneContextPrint));
    const QString title = tr("Print %1").arg(m_ContentName);
    int result = QDialog::Rejected;
    // The standard dialog wins when both flags are set. With neither flag, result stays Rejected
    // and nothing is printed.
    if (m_Params.m_Options & CCmnSceneWidgetParams::StandardPrintDialog) {
        CCmnPrintDialog dialog(printer.get(), this);
        dialog.setWindowTitle(title);
        result = CmnExecDialog(dialog);
    } else if (m_Params.m_Options & CCmnSceneWidgetParams::SimplePrintDialog) {
        CCmnScenePrintDialog dialog(printer.get(), this);
        dialog.setWindowTitle(title);
        result = dialog.Exec();
    }
    if (result != QDialog::Accepted)
        return;
    // Without a printer the toolkit's printer is a PDF printer without a
    // file, which would print nothing and say nothing.
    if (printer->outputFileName().isEmpty() && printer->outputFormat() != QPrinter::NativeFormat) {
        OfferPdfForMissingPrinter();
        return;
    }
    if (const QString error = PrintScene(*printer, *scene); !error.isEmpty())
        ShowFailure(error);
}

void CCmnSceneWidget::OfferPdfForMissingPrinter()
{
    const QString question = QStringLiteral("<p>No printer is installed.</p>")
        + CmnHtmlEscapedParagraph(tr("Would you like to export the %1 as a PDF file instead?")
                                      .arg(m_ContentName.toLower()));
    if (AskYesNo(QMessageBox::Question, false, this, CmnGetAppDescriptor().m_ProductDisplayName, question)
        == QMessageBox::Yes)
        Export(CmnPdfFileTypes());
}

QString CCmnSceneWidget::PrintScene(QPrinter &printer, CCmnGraphicsScene &scene)
{
    // A printer with no output file prints directly. One with a file goes through the PDF or
    // PostScript writer.
    const QString file = printer.outputFileName();
    if (file.isEmpty()) {
        if (CmnDrawScene(printer, scene, true))
            return QString();
        return tr("Failed to print on '%1'").arg(printer.printerName());
    }
    // A copy printed to a file is written whole before it replaces an older one.
    return CmnWritePdfOrPostScriptFile(file, printer.pageLayout(), printer.resolution(), printer.docName(),
                                       ScenePainter(scene));
}

void CCmnSceneWidget::PrintPreview()
{
    if (!HasScene(CmnSceneContextScreen))
        return;
    // With this option, the preview dialog's real printing draws a scene populated for print,
    // while the preview draws its own.
    const bool separatePrintScene = m_Params.m_Options & CCmnSceneWidgetParams::SeparatePrintScene;
    CCmnGraphicsScene *preview = PopulateScene(CmnSceneContextPrintPreview);
    const auto release = qScopeGuard([this] {
        ReleaseScene(CmnSceneContextPrintPreview);
        ReleaseScene(CmnSceneContextPrint);
    });
    if (separatePrintScene)
        PopulateScene(CmnSceneContextPrint);
    if (preview->items().isEmpty())
        return;
    const std::unique_ptr<CCmnPrinter> printer(MakePrinter(CmnSceneContextPrintPreview));
    CCmnPrintPreviewDialogEx dialog(m_Params.m_Options & CmnPrintPreviewSimplePrintDialog, printer.get(), this);
    dialog.setWindowTitle(tr("Print Preview %1").arg(m_ContentName));
    dialog.SetDocumentTitle(m_DocumentName);
    dialog.SetFileStart(ECmnFileKind::Charts, ProposedFileName());
    connect(&dialog, &CCmnPrintPreviewDialogEx::paintRequested, this,
            &CCmnSceneWidget::Slot_paintRequested_printPreview);
    // The scenes stay alive while the dialog runs, because each paint request draws them again;
    // the guard releases them afterwards.
    CmnExecDialog(dialog);
}

void CCmnSceneWidget::Slot_paintRequested_printPreview(QPrinter *printer)
{
    // Drawing for the on-screen preview uses the preview scene and reports no failure. Only real
    // printing shows a failure.
    const bool preview = CmnIsPreviewPrinter(printer);
    const bool separatePrintScene = m_Params.m_Options & CCmnSceneWidgetParams::SeparatePrintScene;
    const QSharedPointer<CCmnGraphicsScene> scene =
        Scene(!preview && separatePrintScene ? CmnSceneContextPrint : CmnSceneContextPrintPreview);
    if (!scene || !printer)
        return;
    if (!CmnDrawScene(*printer, *scene, true) && !preview)
        ShowFailure(tr("Failed to print on '%1'").arg(printer->printerName()));
}

void CCmnSceneWidget::Export(const QList<CCmnFileType> &fileTypes)
{
    if (!HasScene(CmnSceneContextScreen) || fileTypes.isEmpty())
        return;
    const CCmnAppDescriptor &product = CmnGetAppDescriptor();
    // Shown before the file is chosen, whatever the user does next.
    if (!m_ExportNotice.isEmpty()) {
        CCmnMessageBoxOptions options;
        options.m_MessageId = m_NoticeMessageId;
        ShowRememberedMessage(QMessageBox::Information, this, product.m_ProductDisplayName, m_ExportNotice, &options);
    }
    // The first type's extension is the one proposed for the file name.
    const QString extension = fileTypes.constFirst().m_Extension;
    const QString filter = CmnFileTypesFilter(fileTypes);
    // A name of another type is told and asked again, so nothing typed is lost.
    const QString path = CmnChooseFileToWrite(
        this, tr("Export %1").arg(m_ContentName),
        CmnFileDialogStart(ECmnFileKind::Charts, CmnOpenDocumentPath(this),
                           ProposedFileName() + QLatin1Char('.') + extension),
        filter, extension);
    if (path.isEmpty())
        return;
    // The folder is remembered as soon as a path is chosen, even if the export then fails.
    CmnRememberLastFolder(ECmnFileKind::Charts, path);

    // Populated only once a path is chosen, so cancelling the file dialog builds no scene.
    CCmnGraphicsScene *scene = PopulateScene(CmnSceneContextExport);
    const auto release = qScopeGuard([this] { ReleaseScene(CmnSceneContextExport); });
    const QString format = CmnFileExtension(path).toLower();
    CCmnOutcome outcome;
    // The format is chosen by extension: pdf and ps go to the writer, and anything else is
    // exported as an image.
    if (format == QLatin1String("pdf") || format == QLatin1String("ps")) {
        const std::unique_ptr<CCmnPrinter> printer(MakePrinter(CmnSceneContextExport));
        outcome = CCmnOutcome::FromError(CmnWritePdfOrPostScriptFile(
            path, printer->pageLayout(), printer->resolution(), printer->docName(), ScenePainter(*scene)));
    } else {
        outcome = ExportImage(path, CmnSceneContextExport);
    }
    if (outcome.IsCancelled())
        return;
    if (outcome.IsFailed()) {
        ShowFailure(outcome.Message());
        return;
    }
    // After a PostScript file, no offer to view it is made.
    if (format != QLatin1String("ps"))
        CmnOfferToViewCreatedFile(this, path, kOfferToViewMessageId);
}

CCmnOutcome CCmnSceneWidget::ExportImage(const QString &path, ECmnSceneContextFlags context)
{
    // Held by a unique_ptr so it can be torn down while the writer works, before this function
    // returns.
    auto dialog = std::make_unique<CCmnSaveImageParamsDialog>(CCmnSaveImageParamsDialog::QualityRow, this);
    // The proportions of what the image shows: the page, and a border on its
    // edge whole.
    const QRectF drawn = CmnSceneDrawnRect(*Scene(context));
    // A drawn rect of 10000 × 7000 gives a ratio of about 1.43, so the dialog is proposed a width
    // of 1024.
    const double aspectRatio = drawn.width() / drawn.height();
    dialog->m_AspectRatio = aspectRatio;
    if (aspectRatio > 1.0)
        dialog->m_Width = kProposedImageSide;
    else
        dialog->m_Height = kProposedImageSide;
    if (dialog->Exec() != QDialog::Accepted)
        return CCmnOutcome::Cancelled();
    // The file is opened on a worker while the page is drawn here, then encoded
    // and committed there while the dialog and the scene, done with, are torn
    // down here: the user waits for the longer of the two.
    CCmnImageFileWriter writer(path, dialog->m_Quality);
    // A folder that cannot be written, or a name the system refuses, is told
    // before a poster's seconds of drawing, not after them.
    if (QString error = writer.OpenResult(); !error.isEmpty())
        return CCmnOutcome::FromError(error);
    QImage image(dialog->PixelWidth(), dialog->PixelHeight(), QImage::Format_ARGB32_Premultiplied);
    // The file records the chosen resolution, so that the image prints at the
    // size it was made for.
    const int dotsPerMeter = qRound(dialog->m_Resolution / kMetersPerInch);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    // Where the page does not reach (another aspect ratio), a format without
    // transparency would turn clear pixels black.
    image.fill(CmnImageFormatKeepsAlpha(CmnFileExtension(path)) ? QColor(255, 255, 255, 0) : QColor(Qt::white));
    // Every case of the enumeration returns or breaks, so only a drawn image reaches the writer.
    switch (DrawImage(image, *Scene(context))) {
    case ECmnSceneDrawing::Drawn:
        break;
    case ECmnSceneDrawing::Cancelled:
        // The writer, handed no image, leaves any earlier file as it was.
        return CCmnOutcome::Cancelled();
    case ECmnSceneDrawing::Failed:
        return CCmnOutcome::FromError(CmnExportFailedMessage(path));
    }
    writer.Write(image);
    dialog.reset();
    // Released before the writer's result is read; the guard in Export then resets an empty slot.
    ReleaseScene(context);
    return CCmnOutcome::FromError(writer.Result());
}

ECmnSceneDrawing CCmnSceneWidget::DrawImage(QImage &image, QGraphicsScene &scene)
{
    // An image of the proposed size is drawn in a blink; a poster's can take
    // seconds, and shows its progress with Cancel.
    if (CmnSceneDrawingBands(image.size()) == 1)
        return CmnDrawScene(image, scene, false) ? ECmnSceneDrawing::Drawn : ECmnSceneDrawing::Failed;
    // The progress dialog counts the bands, and its Cancel stops the drawing between two of them.
    CCmnProgressDialog progress(this);
    progress.Setup(tr("Export %1").arg(m_ContentName));
    progress.setLabelText(tr("Drawing the image"));
    return CmnDrawSceneInBands(image, scene, progress);
}
