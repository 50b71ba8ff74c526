#include "cmnappdescriptor.h"
#include "cmncheckbox.h"
#include "cmnframework.h"
#include "cmncombobox.h"
#include "cmngraphicsscene.h"
#include "cmnpagesetupprinter.h"
#include "cmnpapersizes.h"
#include "cmnprinter.h"
#include "cmnprinterprovider.h"
#include "cmnprintmarginsdialog.h"
#include "cmnprintpreviewgraphicsview.h"
#include "cmnpushbutton.h"
#include "cmnscenewidget.h"
#include "cmnscenewidgetcontrols.h"
#include "cmnsystemsettings.h"
#include "cmntext.h"
#include "cmnwhatsthistexts.h"
#include "cmnzoomcombobox.h"
#include "rendertesting.h"
#include "testdialogrunnerscope.h"
#include "testprinterproviderscope.h"

#include <QAbstractButton>
#include <QGraphicsRectItem>
#include <QLineEdit>
#include <QPrinter>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Two printers; "Office" is the system's default and takes Letter unless told
// otherwise. Its sizes end in forms without a paper code of their own.
class CTestPrinters : public CCmnPrinterProvider
{
public:
    // "Office" is entry 0, and the default index points at it; OfficeA4 stores it as lower-case
    // "office", which lets printersFromTheProvider check that names match without regard to case.
    QStringList PrinterNames() const override { return {"Office", "Smith & Jones <UK> Laser"}; }
    int DefaultPrinterIndex() const override { return 0; }
    // The printer name is ignored, so both printers offer the same list; printersFromTheProvider
    // expects Letter, A4 and Legal here, followed by one Custom entry standing for all three
    // trailing sizes.
    QList<QPageSize> SupportedPageSizes(const QString &) const override
    {
        return {QPageSize(QPageSize::Letter), QPageSize(QPageSize::A4), QPageSize(QPageSize::Legal),
                QPageSize(QPageSize::A10), QPageSize(QPageSize::JisB5), QPageSize(QPageSize::Custom)};
    }
    // Letter for every printer; the paper combo's first entry reads "Default (" plus Letter's name
    // plus ")".
    QPageSize DefaultPageSize(const QString &) const override { return QPageSize(QPageSize::Letter); }
};

// The owner: answers the two scene signals as a form interface does and logs them.
class COwner : public QObject
{
public:
    // Must be built before RebuildScreenScene, since the widget emits both signals from inside
    // that call; with draws false the populate handler adds nothing, and the widget then keeps no
    // screen scene.
    explicit COwner(CCmnSceneWidget *widget, bool draws = true)
        : m_Draws(draws)
    {
        // Logs the context as a plain integer, so "allocate 8" is the screen context, then hands
        // the widget a new shared scene for that same context.
        QObject::connect(widget, &CCmnSceneWidget::SignalAllocateScene, this,
                         [this](CCmnSceneWidget *w, ECmnSceneContextFlags context) {
                             m_Log << QStringLiteral("allocate %1").arg(int(context));
                             w->SetScene(context, QSharedPointer<CCmnGraphicsScene>::create(nullptr));
                         });
        QObject::connect(widget, &CCmnSceneWidget::SignalPopulateScene, this,
                         [this](CCmnGraphicsScene *scene, ECmnSceneContextFlags context) {
                             // Logs every populate request, whether or not it draws, so the log
                             // shows allocate and populate in the order the widget asked.
                             m_Log << QStringLiteral("populate %1").arg(int(context));
                             // m_Draws is read at each signal, so a test can flip it between two
                             // rebuilds of the same widget.
                             if (m_Draws)
                                 scene->addText(QStringLiteral("Smith & Jones <UK>"));
                         });
    }

    // Public so that a test can change whether the next populate draws.
    bool m_Draws;
    // Cleared by tests before the step whose requests they want to see.
    QStringList m_Log;
};

// The stored setup most tests start from: an explicit A4 sheet rather than the printer's default
// paper, on a printer named in a different case from the provider's "Office".
CCmnPageSetup OfficeA4()
{
    CCmnPageSetup setup;
    setup.m_PrinterName = QStringLiteral("office");
    setup.m_UseDefaultPaper = false;
    setup.m_PaperSize = CmnPaperSizeA4;
    return setup;
}

// The page the widget shows, read back from the printer it makes for a context.
QRectF PrinterPage(CCmnSceneWidget &widget, int context, QRectF *paper = nullptr)
{
    // MakePrinter hands over a printer that this function owns and deletes on return; only the
    // rectangles read from it survive.
    const std::unique_ptr<CCmnPrinter> printer(widget.MakePrinter(context));
    QRectF page;
    // paper is passed through unchanged, so callers that need only the page leave it at its null
    // default.
    CmnPrinterPageAndPaperRects(*printer, &page, paper);
    return page;
}

// The white sheet: the one rectangle item the widget puts into a scene.
QRectF SheetRect(const CCmnGraphicsScene &scene)
{
    // Returns the first rectangle item found, which relies on the owner adding only text; a scene
    // without one gives an empty QRectF.
    for (QGraphicsItem *item : scene.items()) {
        if (auto *rect = qgraphicsitem_cast<QGraphicsRectItem *>(item))
            return rect->rect();
    }
    return QRectF();
}

// Seven buttons must all match, plus the zoom box, which counts as matching when the widget has
// none, as it lacks one when built with a controls sink.
bool AllControlsEnabled(CCmnSceneWidget &widget, bool enabled)
{
    for (QWidget *control : std::initializer_list<QWidget *>{
             widget.LandscapeButton(), widget.PortraitButton(), widget.MarginsButton(), widget.FitWidthButton(),
             widget.FitPageButton(), widget.ZoomInButton(), widget.ZoomOutButton()}) {
        if (control->isEnabled() != enabled)
            return false;
    }
    // Only consulted after every button agreed.
    return !widget.ZoomBox() || widget.ZoomBox()->isEnabled() == enabled;
}

} // namespace

class TestCmnSceneWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void ownerAllocatesThenPopulatesEachContext();
    void ownerDrawingNothingLeavesNoScene();
    void landscapeA4WithHalfInchMargins();
    void everyContextGetsTheScreensPage();
    void marginFlagsChooseThePage();
    void typedZoom_data();
    void typedZoom();
    void zoomStepsAndFits();
    void resizeRefitsOnlyWhileFitting();
    void printersFromTheProvider();
    void storedPrinterAndPaperAreKept_data();
    void storedPrinterAndPaperAreKept();
    void withoutPrintersEveryStandardPaper_data();
    void withoutPrintersEveryStandardPaper();
    void orientationButtonsRebuildAndTell();
    void paperAndPrinterChoicesRebuildAndTell();
    void marginsCommand();
    void actionTextsFollowTheContent();
    void rendersWithIconsAndHelp();

private:
    // Replaced before each test by init and destroyed by cleanup, so no provider outlives the test
    // that used it.
    std::unique_ptr<CTestPrinterProviderScope> m_Provider;
};

void TestCmnSceneWidget::initTestCase()
{
    // Done once, before any widget is built, in this order: framework, then system settings, then
    // the What's This texts that rendersWithIconsAndHelp expects to find non-empty.
    CmnInitFramework(CCmnAppDescriptor());
    CmnCreateSystemSettings();
    CmnLoadWhatsThisTexts();
}

void TestCmnSceneWidget::init()
{
    m_Provider = std::make_unique<CTestPrinterProviderScope>(std::make_shared<CTestPrinters>());
}

void TestCmnSceneWidget::cleanup()
{
    m_Provider.reset();
}

void TestCmnSceneWidget::ownerAllocatesThenPopulatesEachContext()
{
    // A null controls sink leaves the widget to build and hold its own controls, zoom box
    // included.
    CCmnSceneWidget widget(CCmnSceneWidgetParams(), OfficeA4(), nullptr);
    COwner owner(&widget);
    widget.RebuildScreenScene();
    // One allocate, then one populate, both for the screen context 8.
    QCOMPARE(owner.m_Log, (QStringList{"allocate 8", "populate 8"}));
    QVERIFY(widget.HasScene(CmnSceneContextScreen));
    QCOMPARE(widget.View()->scene(), widget.Scene(CmnSceneContextScreen).data());
    // The screen scene spans the printable page, while its sheet item spans the whole paper, which
    // reaches beyond the page by the margins.
    QCOMPARE(widget.Scene(CmnSceneContextScreen)->sceneRect(), widget.GetPageRect());
    QCOMPARE(SheetRect(*widget.Scene(CmnSceneContextScreen)), widget.GetPaperRect());
    QVERIFY(AllControlsEnabled(widget, true));

    // Several bits: the first of screen, print, preview, export.
    owner.m_Log.clear();
    // Each combined mask is served as a single context: 2|4 (6) is allocated as 2, and 1|4 (5) as
    // 1.
    for (const int flags : {1, 2, 4, 2 | 4, 1 | 4})
        widget.AllocateScene(flags);
    QCOMPARE(owner.m_Log, (QStringList{"allocate 1", "allocate 2", "allocate 4", "allocate 2", "allocate 1"}));
    for (const int context : {1, 2, 4}) {
        QCOMPARE(widget.Scene(context)->sceneRect(), widget.GetPageRect());
        // Outside the screen context there is no margin border: the sheet item is the page itself,
        // not the paper.
        QCOMPARE(SheetRect(*widget.Scene(context)), widget.GetPageRect());
    }
}

void TestCmnSceneWidget::ownerDrawingNothingLeavesNoScene()
{
    CCmnSceneWidget widget(CCmnSceneWidgetParams(), OfficeA4(), nullptr);
    // A new widget with no scene yet has every view control disabled.
    QVERIFY(AllControlsEnabled(widget, false));
    COwner owner(&widget, false);
    widget.RebuildScreenScene();
    // Populating nothing leaves no scene behind, so the view shows none at all.
    QVERIFY(!widget.HasScene(CmnSceneContextScreen));
    QCOMPARE(widget.View()->scene(), nullptr);
    QVERIFY(AllControlsEnabled(widget, false));
    // The printer choice is disabled along with the other controls.
    QVERIFY(!widget.PrinterCombo()->isEnabled());

    // A scene nobody answered for is the widget's own.
    CCmnSceneWidget unanswered(CCmnSceneWidgetParams(), OfficeA4(), nullptr);
    // No owner is connected here, yet a scene still results.
    unanswered.AllocateScene(CmnSceneContextExport);
    QVERIFY(unanswered.HasScene(CmnSceneContextExport));

    // The same owner now draws, so the next rebuild keeps a scene and enables the controls.
    owner.m_Draws = true;
    widget.RebuildScreenScene();
    QVERIFY(AllControlsEnabled(widget, true));
    // Releasing the screen scene disables the controls again.
    widget.ReleaseScreenScene();
    QVERIFY(!widget.HasScene(CmnSceneContextScreen));
    QVERIFY(AllControlsEnabled(widget, false));
}

void TestCmnSceneWidget::landscapeA4WithHalfInchMargins()
{
    CCmnSceneWidgetParams params;
    // 1 is landscape and 0 portrait, as GetOrientation reports after each button click below.
    params.m_InitialOrientation = 1;
    CCmnSceneWidget widget(params, OfficeA4(), nullptr);
    COwner owner(&widget);
    widget.RebuildScreenScene();
    // The printer's resolution is square, so a single dpi value converts both axes.
    const double dpi = widget.GetPrinterResolution().width();
    QVERIFY(dpi > 0);
    QCOMPARE(widget.GetPrinterResolution().height(), dpi);
    // A4 across, half an inch off each side: 10.69 x 7.27 inches, within the
    // point to which the toolkit rounds paper sizes (A4 is 842 x 595 points, so
    // 7.26 here), and to a dot against the sheet the printer holds.
    const QRectF page = widget.GetPageRect();
    QCOMPARE(page.topLeft(), QPointF(0, 0));
    // At 600 dpi, for example, the expected width is 10.693 × 600 = 6415.7 dots, with one point
    // (600 / 72 = 8.3 dots) of slack.
    QVERIFY2(qAbs(page.width() - (297.0 / 25.4 - 1.0) * dpi) <= dpi / 72.0, qPrintable(QString::number(page.width())));
    QVERIFY(qAbs(page.height() - (210.0 / 25.4 - 1.0) * dpi) <= dpi / 72.0);
    const QRectF paper = widget.GetPaperRect();
    // The paper rectangle is given in page coordinates, so its corner sits half an inch up and to
    // the left of the origin, and the paper is one inch larger than the page both ways.
    QVERIFY(qAbs(paper.left() + 0.5 * dpi) <= 1.0);
    QVERIFY(qAbs(paper.top() + 0.5 * dpi) <= 1.0);
    QVERIFY(qAbs(paper.width() - page.width() - dpi) <= 1.0);
    QVERIFY(qAbs(paper.height() - page.height() - dpi) <= 1.0);

    // Switching to portrait swaps width and height exactly.
    widget.PortraitButton()->click();
    QCOMPARE(widget.GetOrientation(), 0);
    QCOMPARE(widget.GetPageRect().size(), page.size().transposed());
}

void TestCmnSceneWidget::everyContextGetsTheScreensPage()
{
    CCmnSceneWidget widget(CCmnSceneWidgetParams(), OfficeA4(), nullptr);
    COwner owner(&widget);
    widget.RebuildScreenScene();
    // Set after the rebuild, yet still picked up by the next MakePrinter call; the surrounding
    // spaces are dropped from the document name.
    CmnGetAppDescriptor().SetProductName(" Orvanta ");
    const std::unique_ptr<CCmnPrinter> printer(widget.MakePrinter(CmnSceneContextPrint));
    QCOMPARE(printer->docName(), QString("Orvanta - Document"));
    // The print, preview and export printers get exactly the screen's page and paper.
    for (const int context : {1, 2, 4}) {
        QRectF paper;
        QCOMPARE(PrinterPage(widget, context, &paper), widget.GetPageRect());
        QCOMPARE(paper, widget.GetPaperRect());
    }
}

void TestCmnSceneWidget::marginFlagsChooseThePage()
{
    CCmnPageSetup setup = OfficeA4();
    // Full page: no margins, so the page is the whole paper, moved to the origin.
    setup.m_Margins.m_FullPage = true;
    CCmnSceneWidget widget(CCmnSceneWidgetParams(), setup, nullptr);
    COwner owner(&widget);
    widget.RebuildScreenScene();
    QCOMPARE(widget.GetPageRect(), widget.GetPaperRect().translated(-widget.GetPaperRect().topLeft()));
    QCOMPARE(widget.GetPaperRect().topLeft(), QPointF(0, 0));

    // The printer's own margins: the page is what the printer can reach.
    setup.m_Margins.m_FullPage = false;
    // With the printer's own margins on, the stored three-inch left margin is ignored.
    setup.m_Margins.m_UsePrinterDefaultMargins = true;
    setup.m_Margins.m_Left = CCmnMetric(CmnLengthUnitInches, 3.0);
    widget.SetPageSetup(setup);
    widget.RebuildScreenScene();
    // A fresh high-resolution PDF printer on A4 serves as the reference for what a printer can
    // reach; the page size call's bool result is deliberately discarded.
    QPrinter untouched(QPrinter::HighResolution);
    untouched.setOutputFormat(QPrinter::PdfFormat);
    (void)untouched.setPageSize(QPageSize(QPageSize::A4));
    QRectF printable;
    CmnPrinterPageAndPaperRects(untouched, &printable, nullptr);
    QCOMPARE(widget.GetPageRect(), printable);
}

void TestCmnSceneWidget::typedZoom_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("zoom");
    // Typed values are clamped to the 1% to 1000% range; the zoom is the percentage divided by
    // 100.
    QTest::newRow("above the limit") << "5000" << "1000%" << 10.0;
    QTest::newRow("below the limit") << "0.5" << "1%" << 0.01;
    QTest::newRow("percent signs anywhere") << "%250%" << "250%" << 2.5;
    QTest::newRow("fraction") << "12.5" << "12.5%" << 0.125;
    // Text with no number stays as typed and leaves the zoom, the transform and page fitting
    // exactly as they were.
    QTest::newRow("no number") << "abc" << "abc" << -1.0;
}

void TestCmnSceneWidget::typedZoom()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(double, zoom);
    CCmnSceneWidget widget(CCmnSceneWidgetParams(), OfficeA4(), nullptr);
    COwner owner(&widget);
    widget.resize(500, 600);
    widget.RebuildScreenScene();
    // Fitting first lets the no-number case show that a bad entry does not switch fitting off.
    widget.FitPageButton()->click();
    const double fitted = widget.Zoom();
    const QTransform transform = widget.View()->transform();

    widget.ZoomBox()->lineEdit()->setText(typed);
    // Called directly, as though editing had finished in the line edit.
    widget.Slot_editingFinished_ZoomFactor();
    QCOMPARE(widget.ZoomBox()->currentText(), shown);
    if (zoom < 0) {
        QCOMPARE(widget.Zoom(), fitted);
        QCOMPARE(widget.View()->transform(), transform);
        QVERIFY(widget.FitFlag());
        QVERIFY(widget.FitPageButton()->isChecked());
        return;
    }
    QCOMPARE(widget.Zoom(), zoom);
    QVERIFY(!widget.FitFlag());
    // A typed zoom switches fitting off, and the fit mode drops to 0.
    QCOMPARE(widget.FitMode(), 0);
    QVERIFY(!widget.FitPageButton()->isChecked());
    // The zoom is the physical size: printer dots are scaled down to screen pixels.
    const double ratio = widget.GetPrinterResolution().height() / widget.logicalDpiY();
    // Printer dots are drawn at zoom divided by the dpi ratio: a 600 dpi printer on a 96 dpi
    // screen gives a ratio of 6.25, so 250% becomes a scale of 0.4.
    QCOMPARE(widget.View()->transform().m11(), zoom / ratio);
}

void TestCmnSceneWidget::zoomStepsAndFits()
{
    CCmnSceneWidget widget(CCmnSceneWidgetParams(), OfficeA4(), nullptr);
    COwner owner(&widget);
    widget.resize(500, 600);
    widget.RebuildScreenScene();
    widget.ZoomBox()->lineEdit()->setText("100");
    // Starts from exactly 100% so the steps below have known results.
    widget.Slot_editingFinished_ZoomFactor();

    widget.ZoomInButton()->click();
    // One step in from 100% gives 110.0%, and one step out returns to 100.0%; stepped values show
    // one decimal.
    QCOMPARE(widget.ZoomBox()->lineEdit()->text(), QString("110.0%"));
    widget.ZoomOutButton()->click();
    QCOMPARE(widget.ZoomBox()->lineEdit()->text(), QString("100.0%"));

    // Fit page: the whole sheet in the view.
    widget.FitPageButton()->click();
    QVERIFY(widget.FitPageButton()->isChecked());
    // Fit page is mode 2, as opposed to 0 for a typed zoom.
    QCOMPARE(widget.FitMode(), 2);
    const QRectF shown = widget.View()->mapFromScene(widget.GetPaperRect()).boundingRect();
    // Two pixels of slack on each side allow for rounding of the mapped sheet.
    QVERIFY(widget.View()->viewport()->rect().adjusted(-2, -2, 2, 2).contains(shown.toRect()));
    const double fitted = widget.Zoom();
    QCOMPARE(widget.ZoomBox()->lineEdit()->text(), CmnZoomFactorText(fitted));

    // Clicking it again unchecks it and still fits.
    widget.ZoomInButton()->click();
    QVERIFY(!widget.FitPageButton()->isChecked());
    // Checked first, so the click below toggles the button off; the fit is applied anyway and the
    // fit flag is set.
    widget.FitPageButton()->setChecked(true);
    widget.FitPageButton()->click();
    QVERIFY(!widget.FitPageButton()->isChecked());
    QCOMPARE(widget.Zoom(), fitted);
    QVERIFY(widget.FitFlag());

    // Fit width: the sheet's width fills the viewport.
    widget.FitWidthButton()->click();
    QVERIFY(widget.FitWidthButton()->isChecked());
    QVERIFY(!widget.FitPageButton()->isChecked());
    // Fit width makes the scaled paper width equal the viewport width exactly.
    QCOMPARE(widget.View()->transform().m11() * widget.GetPaperRect().width(),
             double(widget.View()->viewport()->width()));
}

void TestCmnSceneWidget::resizeRefitsOnlyWhileFitting()
{
    CCmnSceneWidget widget(CCmnSceneWidgetParams(), OfficeA4(), nullptr);
    COwner owner(&widget);
    widget.resize(500, 600);
    widget.show();
    // The window must be exposed so that later resizes reach the view and trigger a refit.
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    widget.RebuildScreenScene();
    // A rebuild starts out fitted, so a larger window must yield a larger zoom; QTRY waits for the
    // refit to happen.
    const double small = widget.Zoom();
    widget.resize(800, 1000);
    QTRY_VERIFY(widget.Zoom() > small);

    // Stepping out ends fitting, so the resize below must leave the zoom alone.
    widget.ZoomOutButton()->click();
    const double zoomed = widget.Zoom();
    QSignalSpy resized(widget.View(), &CCmnPrintPreviewGraphicsView::resized);
    widget.resize(400, 500);
    // Waits for the view to report its resize, so the comparison only runs after the view has
    // handled it.
    QTRY_VERIFY(resized.count() > 0);
    QCOMPARE(widget.Zoom(), zoomed);
}

void TestCmnSceneWidget::printersFromTheProvider()
{
    CCmnSceneWidgetParams params;
    // The prefix goes before every printer entry, the default entry included.
    params.m_Texts[CCmnSceneWidgetParams::PrinterPrefix] = "Printer ";
    CCmnSceneWidget widget(params, OfficeA4(), nullptr);
    COwner owner(&widget);
    widget.RebuildScreenScene();
    // The default entry followed by the two printers.
    QCOMPARE(widget.PrinterCombo()->count(), 3);
    QCOMPARE(widget.PrinterCombo()->itemText(0), QString("Printer Default (Office)"));
    QCOMPARE(widget.PrinterCombo()->itemText(2), QString("Printer Smith & Jones <UK> Laser"));
    // The stored name matches without regard to case.
    QCOMPARE(widget.PrinterCombo()->currentIndex(), 1);
    // Enabled because the provider lists printers; with none it stays disabled.
    QVERIFY(widget.PrinterCombo()->isEnabled());

    // The default entry names the default printer's default paper.
    QCOMPARE(widget.PaperSizeCombo()->itemText(0),
             QString("Default (%1)").arg(CmnPaperSizeName(CmnPaperSizeLetter, false)));
    QList<qint32> codes;
    for (int i = 1; i < widget.PaperSizeCombo()->count(); ++i)
        codes << widget.PaperSizeCombo()->itemData(i).toInt();
    // The forms without a code at the end show once, as "Custom".
    QCOMPARE(codes, (QList<qint32>{CmnPaperSizeLetter, CmnPaperSizeA4, CmnPaperSizeLegal, CmnPaperSizeCustom}));
    // The stored A4 is selected, not the default entry.
    QCOMPARE(widget.PaperSizeCombo()->currentData().toInt(), int(CmnPaperSizeA4));
    QVERIFY(widget.PaperSizeCombo()->isEnabled());

    // The printer's first size is selected, not taken for the default.
    CCmnPageSetup letter = OfficeA4();
    // Letter is also the printer's default size, yet storing it explicitly selects the Letter
    // entry at index 1, and the default-paper flag stays false.
    letter.m_PaperSize = CmnPaperSizeLetter;
    widget.SetPageSetup(letter);
    QCOMPARE(widget.PaperSizeCombo()->currentIndex(), 1);
    QVERIFY(!widget.GetPageSetup().m_UseDefaultPaper);
}

void TestCmnSceneWidget::storedPrinterAndPaperAreKept_data()
{
    QTest::addColumn<QString>("printer");
    QTest::addColumn<qint32>("paper");
    QTest::addColumn<int>("choices");
    // Five choices: the default entry, Letter, A4, Legal and Custom; a stored paper that no
    // printer offers is added as a sixth.
    QTest::newRow("printer not installed, paper offered") << "Gone Away" << qint32(CmnPaperSizeLegal) << 5;
    // Not among the printers' sizes: added, since the page is laid out on it.
    QTest::newRow("printer not installed, paper not offered") << "Gone Away" << qint32(CmnPaperSizeB5) << 6;
    // An empty stored printer name means the default printer.
    QTest::newRow("default printer, paper not offered") << "" << qint32(CmnPaperSizeB5) << 6;
}

// What the document stores comes back unchanged until the user changes it,
// also when this machine has neither its printer nor its paper.
void TestCmnSceneWidget::storedPrinterAndPaperAreKept()
{
    QFETCH(QString, printer);
    QFETCH(qint32, paper);
    QFETCH(int, choices);
    CCmnPageSetup setup = OfficeA4();
    setup.m_PrinterName = printer;
    setup.m_PaperSize = quint32(paper);
    // A non-default margin, so the comparison of the whole setup below would catch any change made
    // to it.
    setup.m_Margins.m_Left = CCmnMetric(CmnLengthUnitMillimeters, 20.0);
    CCmnSceneWidget widget(CCmnSceneWidgetParams(), setup, nullptr);
    COwner owner(&widget);
    // Connected before the rebuild: only the margins change below may emit, so a count of 1 also
    // shows that building the widget emits nothing.
    QSignalSpy changed(&widget, &CCmnSceneWidget::SignalPrintParamsChanged);
    widget.RebuildScreenScene();
    // An unknown printer name selects the default entry but is kept unchanged in the stored setup.
    QCOMPARE(widget.PrinterCombo()->currentIndex(), 0);
    QCOMPARE(widget.PaperSizeCombo()->count(), choices);
    QCOMPARE(widget.PaperSizeCombo()->currentData().toInt(), paper);
    QVERIFY(widget.PaperSizeCombo()->isEnabled());
    QCOMPARE(widget.GetPageSetup().ToByteArray(), setup.ToByteArray());
    const double dpi = widget.GetPrinterResolution().width();
    // The sheet is sized from the stored paper, not the printer's, converting millimetres by dpi /
    // 25.4; a 210 mm width at 600 dpi gives 4960.6 dots.
    const QSizeF sheet = QPageSize(CmnPaperSizeToPageSizeId(paper)).size(QPageSize::Millimeter) * dpi / 25.4;
    QVERIFY2(qAbs(widget.GetPaperRect().width() - sheet.width()) <= dpi / 72.0,
             qPrintable(QStringLiteral("%1 against %2").arg(widget.GetPaperRect().width()).arg(sheet.width())));

    // A margins change stores the margins and nothing else.
    const CTestDialogRunnerScope fullPage([](QDialog &dialog) {
        // The runner gets hold of the modal margins dialog, ticks full page and accepts it.
        static_cast<CCmnPrintMarginsDialog &>(dialog).UseFullPageCheckBox()->setChecked(true);
        return OrvAcceptDialog(dialog);
    });
    widget.MarginsButton()->click();
    CCmnPageSetup expected = setup;
    expected.m_Margins.m_FullPage = true;
    // One signal, and the stored setup differs only in the full-page flag.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(widget.GetPageSetup().ToByteArray(), expected.ToByteArray());

    // Choosing the default paper is a change the user makes.
    widget.PaperSizeCombo()->setCurrentIndex(0);
    // Choosing the default paper keeps the stored printer name, even one that is not installed.
    QVERIFY(widget.GetPageSetup().m_UseDefaultPaper);
    QCOMPARE(widget.GetPageSetup().m_PrinterName, printer);
}

void TestCmnSceneWidget::withoutPrintersEveryStandardPaper_data()
{
    QTest::addColumn<qint32>("paper");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSizeF>("points");
    QTest::newRow("Letter across") << qint32(CmnPaperSizeLetter) << 1 << QSizeF(792, 612);
    QTest::newRow("A5 upright") << qint32(CmnPaperSizeA5) << 0 << QSizeF(419.5, 595.3);
    QTest::newRow("Tabloid across") << qint32(CmnPaperSizeTabloid) << 1 << QSizeF(1224, 792);
}

// A machine that only makes PDF and image files: the standard papers are
// offered, and the stored one lays out the page.
void TestCmnSceneWidget::withoutPrintersEveryStandardPaper()
{
    QFETCH(qint32, paper);
    QFETCH(int, orientation);
    QFETCH(QSizeF, points);
    // A nested provider with no printers, for this test only, on top of the one init installed.
    const CTestPrinterProviderScope none(std::make_shared<CTestNoPrinters>());
    CCmnPageSetup setup = OfficeA4();
    setup.m_PrinterName = "Kennel Office Laser";
    setup.m_PaperSize = quint32(paper);
    CCmnSceneWidgetParams params;
    params.m_InitialOrientation = orientation;
    CCmnSceneWidget widget(params, setup, nullptr);
    COwner owner(&widget);
    widget.RebuildScreenScene();
    // A single disabled "Default" entry, while the stored printer name is still kept in the setup.
    QCOMPARE(widget.PrinterCombo()->count(), 1);
    QCOMPARE(widget.PrinterCombo()->itemText(0), QString("Default"));
    QVERIFY(!widget.PrinterCombo()->isEnabled());
    QVERIFY(widget.PaperSizeCombo()->isEnabled());
    // The default entry plus one entry for every standard size.
    QCOMPARE(widget.PaperSizeCombo()->count(), 1 + CmnStandardPaperSizes().size());
    QCOMPARE(widget.PaperSizeCombo()->currentData().toInt(), paper);
    QCOMPARE(widget.GetPageSetup().ToByteArray(), setup.ToByteArray());
    // Dots back to points through 72 / dpi: Letter across is 11 × 8.5 inches, so 792 × 612 points.
    const QSizeF sheet = widget.GetPaperRect().size() * 72.0 / widget.GetPrinterResolution().width();
    QVERIFY2(qAbs(sheet.width() - points.width()) <= 1.0 && qAbs(sheet.height() - points.height()) <= 1.0,
             qPrintable(QStringLiteral("%1 x %2").arg(sheet.width()).arg(sheet.height())));
}

void TestCmnSceneWidget::orientationButtonsRebuildAndTell()
{
    CCmnSceneWidgetParams params;
    params.m_InitialOrientation = 1;
    CCmnSceneWidget widget(params, OfficeA4(), nullptr);
    COwner owner(&widget);
    // Already checked before any scene has been built.
    QVERIFY(widget.LandscapeButton()->isChecked());
    QSignalSpy orientation(&widget, &CCmnSceneWidget::SignalOrientationChanged);
    // Named with a trailing underscore to avoid clashing with the params variable.
    QSignalSpy params_(&widget, &CCmnSceneWidget::SignalPrintParamsChanged);
    widget.RebuildScreenScene();
    owner.m_Log.clear();

    // Clicking the already-checked button still rebuilds the screen scene and emits the
    // orientation signal once.
    widget.LandscapeButton()->click();
    QVERIFY(widget.LandscapeButton()->isChecked());
    QCOMPARE(widget.GetOrientation(), 1);
    QCOMPARE(owner.m_Log, (QStringList{"allocate 8", "populate 8"}));
    QCOMPARE(orientation.count(), 1);

    widget.PortraitButton()->click();
    QCOMPARE(widget.GetOrientation(), 0);
    QVERIFY(!widget.LandscapeButton()->isChecked());
    QCOMPARE(orientation.count(), 2);

    // The owner's own calls tell nobody.
    widget.SetOrientation(1);
    // The owner's own calls update the buttons without emitting either signal.
    QVERIFY(widget.LandscapeButton()->isChecked());
    widget.SetPageSetup(OfficeA4());
    QCOMPARE(orientation.count(), 2);
    QCOMPARE(params_.count(), 0);
}

void TestCmnSceneWidget::paperAndPrinterChoicesRebuildAndTell()
{
    CCmnSceneWidget widget(CCmnSceneWidgetParams(), OfficeA4(), nullptr);
    COwner owner(&widget);
    widget.RebuildScreenScene();
    const QRectF a4 = widget.GetPageRect();
    QSignalSpy changed(&widget, &CCmnSceneWidget::SignalPrintParamsChanged);

    // Chosen by paper code; Legal is 14 inches tall against A4's 11.69, so the page grows taller.
    widget.PaperSizeCombo()->setCurrentIndex(widget.PaperSizeCombo()->findData(int(CmnPaperSizeLegal)));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(widget.GetPageSetup().m_PaperSize, quint32(CmnPaperSizeLegal));
    QVERIFY(widget.GetPageRect().height() > a4.height());

    widget.PaperSizeCombo()->setCurrentIndex(0);
    // The default entry sets the flag and counts as a change.
    QVERIFY(widget.GetPageSetup().m_UseDefaultPaper);
    QCOMPARE(changed.count(), 2);

    // Index 2 is the second printer; index 0, the default entry, stores an empty name.
    widget.PrinterCombo()->setCurrentIndex(2);
    QCOMPARE(widget.GetPageSetup().m_PrinterName, QString("Smith & Jones <UK> Laser"));
    QCOMPARE(changed.count(), 3);
    widget.PrinterCombo()->setCurrentIndex(0);
    QCOMPARE(widget.GetPageSetup().m_PrinterName, QString());
    // The default printer's papers.
    QVERIFY(widget.PaperSizeCombo()->isEnabled());
    QCOMPARE(changed.count(), 4);
}

void TestCmnSceneWidget::marginsCommand()
{
    CCmnSceneWidget widget(CCmnSceneWidgetParams(), OfficeA4(), nullptr);
    COwner owner(&widget);
    widget.RebuildScreenScene();
    const QRectF before = widget.GetPageRect();
    QSignalSpy changed(&widget, &CCmnSceneWidget::SignalPrintParamsChanged);

    {
        // No dialog handler is given, and the checks below show the click changed nothing.
        const CTestDialogRunnerScope cancel;
        widget.MarginsButton()->click();
    }
    QCOMPARE(changed.count(), 0);
    QCOMPARE(widget.GetPageRect(), before);

    const CTestDialogRunnerScope fullPage([](QDialog &dialog) {
        static_cast<CCmnPrintMarginsDialog &>(dialog).UseFullPageCheckBox()->setChecked(true);
        return OrvAcceptDialog(dialog);
    });
    widget.MarginsButton()->click();
    // Records the title of each dialog shown: exactly one, "Margins".
    QCOMPARE(fullPage.Titles(), QStringList{"Margins"});
    QCOMPARE(changed.count(), 1);
    QVERIFY(widget.GetPageSetup().m_Margins.m_FullPage);
    // Full page puts the paper at the origin, with no margin before it.
    QCOMPARE(widget.GetPaperRect().topLeft(), QPointF(0, 0));
}

void TestCmnSceneWidget::actionTextsFollowTheContent()
{
    CCmnSceneWidgetParams params;
    params.m_Options = 0x6F7;
    params.m_Texts[CCmnSceneWidgetParams::PrintText] = "Print";
    CCmnSceneWidgetControls controls;
    // A stale entry in the sink; the count of four below shows the sink was emptied before the
    // widget filled it.
    controls.m_ActionButtons << nullptr;
    CCmnSceneWidget widget(params, OfficeA4(), &controls);
    // The content name is filled into texts and tips: title case in the texts, lower case in the
    // tips, so "Pedigree" becomes "Export the pedigree as a PDF file".
    widget.SetContentName("Pedigree");
    QAbstractButton *pdf = widget.ActionButton(CCmnSceneWidget::PdfButton);
    QCOMPARE(pdf->text(), QString("Export Pedigree As PDF"));
    QCOMPARE(pdf->toolTip(), QString("Export the pedigree as a PDF file"));
    QVERIFY(!widget.ActionButton(CCmnSceneWidget::SaveButton));
    // Never combined: separate print and preview buttons.
    QCOMPARE(widget.ActionButton(CCmnSceneWidget::PrintButton)->text(), QString("Print"));
    QCOMPARE(widget.ActionButton(CCmnSceneWidget::PreviewButton)->text(), QString("Print Preview Pedigree"));
    QCOMPARE(widget.ActionButton(CCmnSceneWidget::PreviewButton)->toolTip(), QString("Print preview the pedigree"));
    // Print and preview stay separate here, so there is no combined button.
    QVERIFY(!widget.CombinedPrintButton().m_Button);
    // Everything went to the sink, which was emptied first; no zoom box.
    QCOMPARE(controls.m_ActionButtons.size(), 4);
    QCOMPARE(controls.m_LabelledControls.size(), 2);
    // Labels come with their controls; the printer's comes first.
    QCOMPARE(controls.m_LabelledControls.at(0).first, QString("Printer: "));
    QCOMPARE(controls.m_OrientationButtons.size(), 2);
    QCOMPARE(controls.m_MarginsButtons.size(), 1);
    QCOMPARE(controls.m_FitAndZoomButtons.size(), 4);
    QCOMPARE(widget.ZoomBox(), nullptr);

    // Push buttons with print and preview combine them into one.
    params.m_Options = 0x34;
    // With no texts given, the combined button's text is built from the content name: "Print Cover
    // Sheet".
    params.m_Texts = {};
    CCmnSceneWidget combined(params, OfficeA4(), nullptr);
    combined.SetContentName("Cover Sheet");
    QCOMPARE(combined.CombinedPrintButton().m_Button->text(), QString("Print Cover Sheet"));
    // The status tip uses the name in lower case.
    QCOMPARE(combined.CombinedPrintButton().m_PrintAction->statusTip(), QString("Print the cover sheet"));
    QVERIFY(!combined.ActionButton(CCmnSceneWidget::PrintButton));
}

void TestCmnSceneWidget::rendersWithIconsAndHelp()
{
    CCmnSceneWidgetParams params;
    params.m_Options = 0x734;
    CCmnSceneWidget widget(params, OfficeA4(), nullptr);
    widget.SetContentName("Pedigree");
    COwner owner(&widget);
    widget.resize(640, 720);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    widget.RebuildScreenScene();
    // A heading a third of an inch high, as a form would draw it in printer dots.
    QFont font;
    // A third of an inch in printer dots: 200 pixels at 600 dpi.
    font.setPixelSize(qRound(widget.GetPrinterResolution().height() / 3));
    // Added straight into the screen scene after the owner has populated it, so the grab shows
    // both texts.
    widget.Scene(CmnSceneContextScreen)->addText("Smith & Jones <UK> Champion Bloodlines", font);
    // Checks that each of these buttons has an icon.
    for (QAbstractButton *button : {widget.LandscapeButton(), widget.MarginsButton(), widget.ZoomInButton()})
        QVERIFY(!button->icon().isNull());
    // Each control must carry a What's This text; the class name identifies the one that failed.
    for (QWidget *control : std::initializer_list<QWidget *>{
             widget.PrinterCombo(), widget.PaperSizeCombo(), widget.PortraitButton(), widget.MarginsButton(),
             widget.FitPageButton(), widget.ZoomBox(), widget.ActionButton(CCmnSceneWidget::PdfButton)})
        QVERIFY2(!control->whatsThis().isEmpty(), control->metaObject()->className());
    // The grabbed widget image is handed to OrvKeepForReview, whose success the test requires.
    QVERIFY(OrvKeepForReview(widget.grab().toImage(), "scenewidget.png"));
}

// Creates the application object and runs each private slot as a test; the moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestCmnSceneWidget)
#include "tst_cmnscenewidget.moc"
