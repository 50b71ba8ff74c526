/*
 * Shows a printer's pages in a preview widget under a tool bar held in an inner main window, and
 * turns each tool bar action into calls on that widget or on the printer. The constructor makes
 * only the actions its option bits ask for and stores them in m_Actions; BuildToolBar then lays
 * them out, and actions left out stay null, so every handler of an optional group checks its
 * option first. The preview reports changes through previewChanged, which refreshes the page
 * number, page count and zoom text. Printing goes through a print dialog to the printer, or to a
 * PDF or PostScript file written from pages the preview records again.
 */
#include "cmnprintpreviewdialogex.h"

#include "cmnappdescriptor.h"
#include "cmncombobox.h"
#include "cmncontrolfactory.h"
#include "cmndialogrunner.h"
#include "cmnfilenames.h"
#include "cmnfileprompts.h"
#include "cmnmainwindowex.h"
#include "cmngeometrykeeper.h"
#include "cmnhtmlescape.h"
#include "cmnlabel.h"
#include "cmnlineedit.h"
#include "cmnmessageboxes.h"
#include "cmnpagefiles.h"
#include "cmnprintdialog.h"
#include "cmnprinter.h"
#include "cmnprintpreviewgraphicsview.h"
#include "cmnprintpreviewwidgetex.h"
#include "cmnsceneprintdialog.h"
#include "cmntabledocumentprinter.h"
#include "cmntoolbar.h"
#include "cmnzoomcombobox.h"

#include <QAction>
#include <QActionGroup>
#include <QFormLayout>
#include <QIntValidator>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Zoom in multiplies the factor by this and zoom out divides by it, so one step in and one out
// comes back to the start: 100% goes to 110%, then to 121%.
constexpr double kPreviewZoomStep = 1.1;
// A held zoom button first repeats after this many milliseconds, then keeps repeating at the same
// pace.
constexpr int kRepeatMs = 200;

// Where the printer's pages go: to the printer itself, or into a file that the
// program writes (the toolkit writes no PostScript; a ".ps" name asks for it).
enum EOutput { NativeOutput, PdfOutput, PostScriptOutput };

// A ".ps" name decides first, whatever the format; any other file name, or a non-native format,
// means PDF. A printer set to PDF with the name "a.ps" therefore gives PostScript.
EOutput OutputOf(const QPrinter &printer)
{
    if (CmnIsPostScriptFileName(printer.outputFileName()))
        return PostScriptOutput;
    if (printer.outputFormat() != QPrinter::NativeFormat || !printer.outputFileName().isEmpty())
        return PdfOutput;
    return NativeOutput;
}

} // namespace

CCmnPrintPreviewMainWindow::CCmnPrintPreviewMainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    // A main window is a window of its own unless told otherwise.
    setWindowFlags(Qt::Widget);
}

// With no menu returned, right-clicking the tool bar offers no list of tool bars to hide.
QMenu *CCmnPrintPreviewMainWindow::createPopupMenu()
{
    return nullptr;
}

// The initializer of m_Printer reads m_OwnPrinter, which works because m_OwnPrinter is declared
// first in the class. The preview is made before anything else since the slots wired below all
// call into it, and BuildToolBar, which places the actions, edits and preview, runs only once they
// all exist.
CCmnPrintPreviewDialogEx::CCmnPrintPreviewDialogEx(qint32 options, QPrinter *printer, QWidget *parent,
                                                   Qt::WindowFlags flags)
    : CCmnDialog(parent, flags)
    , m_Options(options)
    , m_OwnPrinter(printer ? nullptr : std::make_unique<CCmnPrinter>(QPrinter::ScreenResolution))
    , m_Printer(printer ? printer : m_OwnPrinter.get())
{
    m_Preview = new CCmnPrintPreviewWidgetEx(m_Printer, this);
    connect(m_Preview, &CCmnPrintPreviewWidgetEx::paintRequested, this, &CCmnPrintPreviewDialogEx::paintRequested);
    connect(m_Preview, &CCmnPrintPreviewWidgetEx::previewChanged, this,
            &CCmnPrintPreviewDialogEx::Slot_previewChanged_PreviewWidget);

    // Not exclusive: the page buttons are plain triggers, and none of them stays checked.
    m_NavGroup = new QActionGroup(this);
    m_NavGroup->setExclusive(false);
    if (m_Options & CmnPrintPreviewNavigation) {
        NewAction(NextPageAction, m_NavGroup, tr("Next page"), "go-next", false);
        NewAction(PreviousPageAction, m_NavGroup, tr("Previous page"), "go-previous", false);
        NewAction(FirstPageAction, m_NavGroup, tr("First page"), "go-first", false);
        NewAction(LastPageAction, m_NavGroup, tr("Last page"), "go-last", false);
        connect(m_NavGroup, &QActionGroup::triggered, this, &CCmnPrintPreviewDialogEx::Slot_triggered_NavGroup);
    }

    // Exclusive, so only one of the two fit modes can be checked; the preview starts by fitting
    // the whole page.
    m_FitGroup = new QActionGroup(this);
    NewAction(FitWidthAction, m_FitGroup, tr("Fit width"), "fit-width", true)
        ->setObjectName(QStringLiteral("m_pAction_FitWidth"));
    NewAction(FitPageAction, m_FitGroup, tr("Fit page"), "fit-page", true)
        ->setObjectName(QStringLiteral("m_pAction_FitPage"));
    // Checked directly, so no triggered signal fires and the preview keeps its own starting zoom
    // mode.
    m_Actions[FitPageAction]->setChecked(true);
    connect(m_FitGroup, &QActionGroup::triggered, this, &CCmnPrintPreviewDialogEx::Slot_triggered_FitGroup);

    // Only gathers the two zoom actions; zooming is wired to their tool buttons in BuildToolBar,
    // not to this group.
    m_ZoomGroup = new QActionGroup(this);
    m_ZoomGroup->setExclusive(false);
    NewAction(ZoomInAction, m_ZoomGroup, tr("Zoom in"), "zoom-in", false);
    NewAction(ZoomOutAction, m_ZoomGroup, tr("Zoom out"), "zoom-out", false);

    m_OrientationGroup = new QActionGroup(this);
    if (m_Options & CmnPrintPreviewOrientation) {
        NewAction(PortraitAction, m_OrientationGroup, tr("Portrait"), "layout-portrait", true);
        NewAction(LandscapeAction, m_OrientationGroup, tr("Landscape"), "layout-landscape", true);
        connect(m_Actions[PortraitAction], &QAction::triggered, this,
                &CCmnPrintPreviewDialogEx::Slot_triggered_OrientationPortrait);
        connect(m_Actions[LandscapeAction], &QAction::triggered, this,
                &CCmnPrintPreviewDialogEx::Slot_triggered_OrientationLandscape);
        // The checked button matches the orientation of the printer as it was handed in.
        const bool landscape = m_Printer->pageLayout().orientation() == QPageLayout::Landscape;
        m_Actions[landscape ? LandscapeAction : PortraitAction]->setChecked(true);
    }

    m_ModeGroup = new QActionGroup(this);
    if (m_Options & CmnPrintPreviewPageModes) {
        NewAction(SinglePageAction, m_ModeGroup, tr("Show single page"), "view-page-one", true)
            ->setObjectName(QStringLiteral("m_pAction_ModeSingle"));
        NewAction(FacingPagesAction, m_ModeGroup, tr("Show facing pages"), "view-page-sided", true)
            ->setObjectName(QStringLiteral("m_pAction_ModeFacing"));
        NewAction(AllPagesAction, m_ModeGroup, tr("Show overview of all pages"), "view-page-multi", true)
            ->setObjectName(QStringLiteral("m_pAction_ModeOverview"));
        m_Actions[SinglePageAction]->setChecked(true);
        connect(m_ModeGroup, &QActionGroup::triggered, this, &CCmnPrintPreviewDialogEx::Slot_triggered_ModeGroup);
    }

    m_PrinterGroup = new QActionGroup(this);
    m_PrinterGroup->setExclusive(false);
    NewAction(PrintAction, m_PrinterGroup, tr("Print"), "print", false);
    connect(m_Actions[PrintAction], &QAction::triggered, this, &CCmnPrintPreviewDialogEx::Slot_triggered_PrinterPrint);
    if (m_Options & CmnPrintPreviewPageSetup) {
        NewAction(PageSetupAction, m_PrinterGroup, tr("Page setup"), "page-setup", false);
        connect(m_Actions[PageSetupAction], &QAction::triggered, this,
                &CCmnPrintPreviewDialogEx::Slot_triggered_PrinterPageSetup);
    }

    if (m_Options & CmnPrintPreviewNavigation) {
        m_PageNumberEdit = new CCmnLineEdit;
        m_PageNumberEdit->SetKeepLastGoodText(true);
        m_PageNumberEdit->setContextMenuPolicy(Qt::NoContextMenu);
        m_PageNumberEdit->setAlignment(Qt::AlignRight);
        m_PageNumberEdit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        connect(m_PageNumberEdit, &QLineEdit::returnPressed, m_PageNumberEdit, &CCmnLineEdit::Slot_this_returnPressed);
        // Finishing an edit jumps to the typed page.
        connect(m_PageNumberEdit, &QLineEdit::editingFinished, this,
                &CCmnPrintPreviewDialogEx::Slot_editingFinished_PageNum);
        m_PageCountLabel = new CCmnLabel;
    }

    // Typing a percent and picking an entry both end in the same slot, which reads the line edit's
    // text either way.
    m_ZoomBox = CmnCreateZoomComboBox(this);
    connect(m_ZoomBox->lineEdit(), &QLineEdit::editingFinished, this,
            &CCmnPrintPreviewDialogEx::Slot_editingFinished_ZoomFactor);
    connect(m_ZoomBox, &QComboBox::currentIndexChanged, this,
            &CCmnPrintPreviewDialogEx::Slot_editingFinished_ZoomFactor);

    BuildToolBar();

    QString title = tr("Print Preview");
    // A printer without a document name leaves the bare title.
    if (!m_Printer->docName().isEmpty())
        title += QStringLiteral(": ") + m_Printer->docName();
    setWindowTitle(title);

    // The slot is null when the page set-up option is off. Page set-up is enabled only for a valid
    // printer printing natively, so a printer already set to PDF leaves it disabled.
    if (m_Actions[PageSetupAction])
        m_Actions[PageSetupAction]->setEnabled(m_Printer->isValid()
                                               && m_Printer->outputFormat() == QPrinter::NativeFormat);
    // The preview takes the keyboard first.
    m_Preview->setFocus();
    // Size and place are remembered under this key; without a remembered one the dialog takes
    // three quarters of the screen each way.
    CCmnGeometryKeeper keeper;
    keeper.SetKeyRememberGeometry(QStringLiteral("printpreviewdialog")).SetScreenFractions(0.75, 0.75);
    SetGeometryKeeper(keeper);
}

// The preview goes before the printer it shows.
CCmnPrintPreviewDialogEx::~CCmnPrintPreviewDialogEx()
{
    delete m_Preview;
}

// The dialog parents the action, and its slot in m_Actions is what Action() and BuildToolBar read
// later; the icon is given by name.
QAction *CCmnPrintPreviewDialogEx::NewAction(EAction which, QActionGroup *group, const QString &text,
                                             const char *icon, bool checkable)
{
    auto *action = new QAction(text, this);
    CmnSetToolButtonIcon(action, QLatin1String(icon));
    action->setCheckable(checkable);
    group->addAction(action);
    m_Actions[which] = action;
    return action;
}

// Adds only the buttons whose options are on, matching the null slots the constructor left; the
// page number edit sits between the previous and next buttons.
void CCmnPrintPreviewDialogEx::BuildToolBar()
{
    m_MainWindow = new CCmnPrintPreviewMainWindow(this);
    m_ToolBar = new CCmnToolBar(m_MainWindow);
    m_ToolBar->addAction(m_Actions[FitWidthAction]);
    m_ToolBar->addAction(m_Actions[FitPageAction]);
    m_ToolBar->addSeparator();
    m_ToolBar->addWidget(m_ZoomBox);
    m_ToolBar->addAction(m_Actions[ZoomOutAction]);
    m_ToolBar->addAction(m_Actions[ZoomInAction]);
    if (m_Options & CmnPrintPreviewOrientation) {
        m_ToolBar->addSeparator();
        m_ToolBar->addAction(m_Actions[PortraitAction]);
        m_ToolBar->addAction(m_Actions[LandscapeAction]);
    }
    if (m_Options & CmnPrintPreviewNavigation) {
        m_ToolBar->addSeparator();
        m_ToolBar->addAction(m_Actions[FirstPageAction]);
        m_ToolBar->addAction(m_Actions[PreviousPageAction]);
        // The page number edit and the "/ count" label share one row, centred in a column so they
        // line up with the buttons around them.
        m_PageNumberWidget = new QWidget;
        auto *column = new QVBoxLayout(m_PageNumberWidget);
        column->setContentsMargins(0, 0, 0, 0);
        auto *row = new QFormLayout;
        row->addRow(m_PageNumberEdit, m_PageCountLabel);
        column->addLayout(row);
        column->setAlignment(row, Qt::AlignVCenter);
        m_ToolBar->addWidget(m_PageNumberWidget);
        m_ToolBar->addAction(m_Actions[NextPageAction]);
        m_ToolBar->addAction(m_Actions[LastPageAction]);
    }
    if (m_Options & CmnPrintPreviewPageModes) {
        m_ToolBar->addSeparator();
        m_ToolBar->addAction(m_Actions[SinglePageAction]);
        m_ToolBar->addAction(m_Actions[FacingPagesAction]);
        m_ToolBar->addAction(m_Actions[AllPagesAction]);
    }
    m_ToolBar->addSeparator();
    if (m_Options & CmnPrintPreviewPageSetup)
        m_ToolBar->addAction(m_Actions[PageSetupAction]);
    m_ToolBar->addAction(m_Actions[PrintAction]);

    // Holding a zoom button keeps zooming.
    for (const auto &[which, slot] : {std::pair{ZoomInAction, &CCmnPrintPreviewDialogEx::Slot_clicked_ZoomIn},
                                      std::pair{ZoomOutAction, &CCmnPrintPreviewDialogEx::Slot_clicked_ZoomOut}}) {
        // The tool bar made a tool button for the action; auto-repeat emits clicked again and
        // again while it is held, and each click zooms one step.
        if (auto *button = qobject_cast<QToolButton *>(m_ToolBar->widgetForAction(m_Actions[which]))) {
            button->setAutoRepeat(true);
            button->setAutoRepeatDelay(kRepeatMs);
            button->setAutoRepeatInterval(kRepeatMs);
            connect(button, &QToolButton::clicked, this, slot);
        }
    }

    m_MainWindow->addToolBar(m_ToolBar);
    // The preview becomes the main window's central widget under the tool bar, and the main window
    // fills the dialog with no margins.
    m_MainWindow->setCentralWidget(m_Preview);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_MainWindow);
}

// Read only by PrintToFile, to pick the chooser's start folder and proposed name.
void CCmnPrintPreviewDialogEx::SetFileStart(ECmnFileKind kind, const QString &proposedName)
{
    m_FileKind = kind;
    m_ProposedName = proposedName;
}

void CCmnPrintPreviewDialogEx::SetDocumentTitle(const QString &title)
{
    m_Preview->SetDocumentTitle(title);
}

// A unique connection: setting both a document and a table, or one of them twice, still paints
// once per request.
void CCmnPrintPreviewDialogEx::SetTextDocument(QTextDocument *document)
{
    m_Document = document;
    connect(this, &CCmnPrintPreviewDialogEx::paintRequested, this,
            &CCmnPrintPreviewDialogEx::Slot_paintRequested_printPreviewTextDocument, Qt::UniqueConnection);
}

void CCmnPrintPreviewDialogEx::SetPrintTable(const CCmnPrintTable *table)
{
    m_Table = table;
    connect(this, &CCmnPrintPreviewDialogEx::paintRequested, this,
            &CCmnPrintPreviewDialogEx::Slot_paintRequested_printPreviewTextDocument, Qt::UniqueConnection);
}

// A table wins over a document; with neither, the pages stay blank.
void CCmnPrintPreviewDialogEx::Slot_paintRequested_printPreviewTextDocument(QPrinter *printer)
{
    if (m_Table)
        CCmnTableDocumentPrinter(*m_Table).Print(*printer);
    else if (m_Document)
        CCmnTableDocumentPrinter(*m_Document).Print(*printer);
}

// Only the first show initializes and builds the preview, so pages are painted after the setters
// have run; later shows and every hide go straight to the dialog.
void CCmnPrintPreviewDialogEx::setVisible(bool visible)
{
    if (visible && m_FirstShow) {
        m_FirstShow = false;
        m_Preview->SetInitialized(true);
        m_Preview->RebuildPreview();
        m_Preview->View()->updateGeometry();
    }
    CCmnDialog::setVisible(visible);
}

// Fitting means the group is exclusive with one fit mode checked. Turning it off makes the group
// non-exclusive so both buttons can stay unchecked while a custom zoom shows. Turning it on keeps
// fit width if it is checked, else checks fit page: clicking Fit width while off checks it first,
// so it is the one kept.
void CCmnPrintPreviewDialogEx::SetFitChecked(bool on)
{
    QAction *fitWidth = m_Actions[FitWidthAction];
    QAction *fitPage = m_Actions[FitPageAction];
    const bool fitting = m_FitGroup->isExclusive() && (fitWidth->isChecked() || fitPage->isChecked());
    if (fitting == on)
        return;
    m_FitGroup->setExclusive(on);
    if (!on) {
        fitWidth->setChecked(false);
        fitPage->setChecked(false);
        return;
    }
    QAction *checked = fitWidth->isChecked() ? fitWidth : fitPage;
    checked->setChecked(true);
    // A group that just became exclusive may not know its checked action yet.
    if (m_FitGroup->checkedAction() != checked) {
        m_FitGroup->removeAction(checked);
        m_FitGroup->addAction(checked);
    }
}

// The buttons show fitting before the preview fits in the mode of the action clicked.
void CCmnPrintPreviewDialogEx::Slot_triggered_FitGroup(QAction *action)
{
    SetFitChecked(true);
    m_Preview->SetFitting(true);
    m_Preview->SetZoomMode(action == m_Actions[FitPageAction] ? CmnPreviewFitPage : CmnPreviewFitWidth);
    m_Preview->FitCurrentPage(true);
}

// The view is scaled by the same factor on top of its transform, so the view and the stored factor
// move together: 1.0 becomes 1.1 and the view grows by a tenth.
void CCmnPrintPreviewDialogEx::ZoomBy(double factor)
{
    SetFitChecked(false);
    m_Preview->SetFitting(false);
    m_Preview->SetZoomMode(CmnPreviewCustomZoom);
    m_Preview->SetZoomFactor(m_Preview->ZoomFactor() * factor);
    m_Preview->View()->scale(factor, factor);
    UpdateZoomText();
}

void CCmnPrintPreviewDialogEx::Slot_clicked_ZoomIn()
{
    ZoomBy(kPreviewZoomStep);
}

void CCmnPrintPreviewDialogEx::Slot_clicked_ZoomOut()
{
    ZoomBy(1.0 / kPreviewZoomStep);
}

void CCmnPrintPreviewDialogEx::UpdateZoomText()
{
    m_ZoomBox->lineEdit()->setText(CmnZoomFactorText(m_Preview->ZoomFactor()));
}

// Text that doesn't read as a percent changes nothing. Unlike ZoomBy, the transform is set
// outright from the factor times the dialog's dpi over the printer's: 150% with 96 on screen and
// 600 on the printer scales by 0.24. The box's text is then rewritten from the percent.
void CCmnPrintPreviewDialogEx::Slot_editingFinished_ZoomFactor()
{
    double percent = 0.0;
    if (!CmnReadZoomPercent(m_ZoomBox->lineEdit()->text(), &percent))
        return;
    m_Preview->SetFitting(false);
    m_Preview->SetZoomMode(CmnPreviewCustomZoom);
    m_Preview->SetZoomFactor(percent / 100.0);
    const double scale = m_Preview->ZoomFactor() * logicalDpiY() / m_Printer->logicalDpiY();
    m_Preview->View()->setTransform(QTransform::fromScale(scale, scale));
    m_ZoomBox->setEditText(CmnZoomPercentText(percent));
    SetFitChecked(false);
}

// UpdateNavigation runs afterwards and enables or disables the buttons for the new page.
void CCmnPrintPreviewDialogEx::Slot_triggered_NavGroup(QAction *action)
{
    if (!(m_Options & CmnPrintPreviewNavigation))
        return;
    const qint32 current = m_Preview->CurrentPage();
    if (action == m_Actions[PreviousPageAction])
        m_Preview->GoToPage(current - 1);
    else if (action == m_Actions[NextPageAction])
        m_Preview->GoToPage(current + 1);
    else if (action == m_Actions[FirstPageAction])
        m_Preview->GoToPage(1);
    else if (action == m_Actions[LastPageAction])
        m_Preview->GoToPage(m_Preview->PageCount());
    UpdateNavigation();
}

// Text that isn't a whole number, such as an empty edit, leaves the page where it is.
void CCmnPrintPreviewDialogEx::Slot_editingFinished_PageNum()
{
    if (!(m_Options & CmnPrintPreviewNavigation))
        return;
    bool ok = false;
    const int page = m_PageNumberEdit->text().toInt(&ok);
    if (ok)
        m_Preview->GoToPage(page);
}

// Needs the option, since the edit and label exist only with it.
void CCmnPrintPreviewDialogEx::EnableNavigation(bool enabled)
{
    if (!(m_Options & CmnPrintPreviewNavigation))
        return;
    m_NavGroup->setEnabled(enabled);
    m_PageNumberEdit->setEnabled(enabled);
    m_PageCountLabel->setEnabled(enabled);
}

// The overview shows every page at once, so fitting is switched off and disabled and paging is
// disabled; the other two modes switch both back on and return to fitting.
void CCmnPrintPreviewDialogEx::Slot_triggered_ModeGroup(QAction *action)
{
    if (!(m_Options & CmnPrintPreviewPageModes))
        return;
    if (action == m_Actions[AllPagesAction]) {
        m_Preview->SetPageMode(CmnPreviewAllPages);
        SetFitChecked(false);
        m_FitGroup->setEnabled(false);
        EnableNavigation(false);
        return;
    }
    m_Preview->SetPageMode(action == m_Actions[FacingPagesAction] ? CmnPreviewFacingPages : CmnPreviewSinglePage);
    m_FitGroup->setEnabled(true);
    EnableNavigation(true);
    SetFitChecked(true);
}

// The preview is rebuilt so the pages are painted again on the turned paper.
void CCmnPrintPreviewDialogEx::SetOrientation(bool landscape)
{
    m_Printer->setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    m_Preview->RebuildPreview();
}

void CCmnPrintPreviewDialogEx::Slot_triggered_OrientationPortrait(bool checked)
{
    Q_UNUSED(checked)
    SetOrientation(false);
}

void CCmnPrintPreviewDialogEx::Slot_triggered_OrientationLandscape(bool checked)
{
    Q_UNUSED(checked)
    SetOrientation(true);
}

// Rejecting the dialog leaves everything as it was; accepting makes the orientation buttons follow
// the orientation it chose.
void CCmnPrintPreviewDialogEx::Slot_triggered_PrinterPageSetup()
{
    QPageSetupDialog dialog(m_Printer, this);
    if (CmnExecDialog(dialog) != QDialog::Accepted)
        return;
    if (m_Options & CmnPrintPreviewOrientation) {
        const bool landscape = m_Printer->pageLayout().orientation() == QPageLayout::Landscape;
        m_Actions[landscape ? LandscapeAction : PortraitAction]->setChecked(true);
        m_Printer->setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    }
    // Whatever the page set-up changed shows at once.
    m_Preview->RebuildPreview();
}

// Runs whenever the preview changes, so the page, count and zoom texts follow it.
void CCmnPrintPreviewDialogEx::Slot_previewChanged_PreviewWidget()
{
    UpdateNavigation();
    UpdatePageCount();
    UpdateZoomText();
}

// Next and last need a later page, previous and first an earlier one: page 3 of 5 enables all
// four, page 1 of 1 none.
void CCmnPrintPreviewDialogEx::UpdateNavigation()
{
    if (!(m_Options & CmnPrintPreviewNavigation))
        return;
    const qint32 current = m_Preview->CurrentPage();
    const qint32 count = m_Preview->PageCount();
    m_Actions[NextPageAction]->setEnabled(current < count);
    m_Actions[LastPageAction]->setEnabled(current < count);
    m_Actions[PreviousPageAction]->setEnabled(current > 1);
    m_Actions[FirstPageAction]->setEnabled(current > 1);
    m_PageNumberEdit->setText(QString::number(current));
}

// The edit is sized for as many wide '8' digits as the count has, fixed both ways, so 120 pages
// leave room for "888". The old validator is deleted and a new one accepts 1 to the count.
void CCmnPrintPreviewDialogEx::UpdatePageCount()
{
    if (!(m_Options & CmnPrintPreviewNavigation))
        return;
    const qint32 count = m_Preview->PageCount();
    m_PageCountLabel->setText(QStringLiteral("/ %1").arg(count));
    const QString digits = QString::number(count);
    const int width = m_PageNumberEdit->minimumSizeHint().width()
        + fontMetrics().horizontalAdvance(QString(digits.size(), QLatin1Char('8')));
    m_PageNumberEdit->setMinimumWidth(width);
    m_PageNumberEdit->setMaximumWidth(width);
    delete m_PageNumberEdit->validator();
    m_PageNumberEdit->setValidator(new QIntValidator(1, count, m_PageNumberEdit));
}

// File output skips the print dialog and goes straight to the file chooser. Otherwise one of the
// two print dialogs is shown, and leaving it without accepting keeps the preview open.
void CCmnPrintPreviewDialogEx::Slot_triggered_PrinterPrint()
{
    const EOutput output = OutputOf(*m_Printer);
    if (output != NativeOutput) {
        PrintToFile(output == PostScriptOutput);
        return;
    }
    int result = QDialog::Rejected;
    if (m_Options & CmnPrintPreviewSimplePrintDialog) {
        CCmnScenePrintDialog dialog(m_Printer, this);
        result = dialog.Exec();
    } else {
        CCmnPrintDialog dialog(m_Printer, this);
        result = CmnExecDialog(dialog);
    }
    if (result != QDialog::Accepted)
        return;
    // The print dialog may have sent the pages to a file instead ("Print to
    // File"): that file is written whole before it replaces an older one.
    if (!m_Printer->outputFileName().isEmpty()) {
        if (WriteFile(m_Printer->outputFileName()))
            accept();
        return;
    }
    // The preview prints to the printer, then the dialog closes.
    m_Preview->print();
    accept();
}

// The start name is the printer's own file name if it has one, else the kind's folder with the
// proposed name, a dot and the first type's extension.
void CCmnPrintPreviewDialogEx::PrintToFile(bool postScript)
{
    // Both types are offered, the printer's own first; the chosen name's
    // extension decides what is written, so a ".ps" file is PostScript.
    const QList<CCmnFileType> types = postScript ? CmnPostScriptFileTypes() + CmnPdfFileTypes()
                                                 : CmnPdfFileTypes() + CmnPostScriptFileTypes();
    const QString filter = CmnFileTypesFilter(types);
    const QString caption = postScript ? tr("Export to PostScript") : tr("Export to PDF");
    QString start = m_Printer->outputFileName();
    if (start.isEmpty()) {
        start = CmnFileDialogStart(
            m_FileKind, CmnOpenDocumentPath(this),
            m_ProposedName.isEmpty() ? QString() : m_ProposedName + QLatin1Char('.') + types.constFirst().m_Extension);
    }
    // A name of another type is told and the chooser comes back on it.
    const QString path = CmnChooseFileToWrite(this, caption, start, filter, types.constFirst().m_Extension);
    // Cancelled: nothing is written and the preview stays.
    if (path.isEmpty())
        return;
    // The folder is remembered and the name kept on the printer, so the next print starts there
    // and OutputOf sees its type.
    CmnRememberLastFolder(m_FileKind, path);
    m_Printer->setOutputFileName(path);
    // A failed write has already been reported, and the preview stays open.
    if (!WriteFile(path))
        return;
    accept();
    // Only after a successful write is the parent offered the created file.
    CmnOfferToViewCreatedFile(parentWidget(), path, 100);
}

bool CCmnPrintPreviewDialogEx::WriteFile(const QString &path)
{
    // The preview records its pages again into a printer of its own, and these are written with
    // the dialog's printer's layout, resolution and document name. An error text is escaped into a
    // warning, and false keeps the caller's dialog open.
    const std::unique_ptr<CCmnPrinter> pages = m_Preview->RecordPrint();
    const QString error =
        CmnWritePdfOrPostScriptFile(path, m_Printer->pageLayout(), m_Printer->resolution(), m_Printer->docName(),
                                    CmnRecordedPagesPainter(pages->RecordedPages()));
    if (error.isEmpty())
        return true;
    ShowRememberedMessage(QMessageBox::Warning, this, CmnGetAppDescriptor().m_ProductDisplayName,
                          CmnHtmlEscapedParagraph(error));
    return false;
}
