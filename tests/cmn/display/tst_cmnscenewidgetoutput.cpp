/*
 * Drives the page scene widget's outputs (PDF, PostScript, raster images, printing and print
 * preview) from end to end and checks the files and dialogs they produce. CSceneFixture builds the
 * widget and a CFormOwner, which answers the widget's allocate and populate signals and lays the
 * same themed form out on every scene it is given. Each test swaps the file chooser, dialog
 * runner, message boxes, printers, URL opener or file commit steps for test scopes, triggers an
 * output, and then reads back the result. The result can be the written file, the boxes asked, the
 * log of scene contexts, or probe paint counts. The per-test settings scope and temporary folder
 * are created in init and torn down in cleanup, so every test starts from empty settings and an
 * empty folder.
 */
#include "cmnappdescriptor.h"
#include "cmncheckbox.h"
#include "cmnfilechooser.h"
#include "cmnfilenames.h"
#include "cmnframework.h"
#include "cmngraphicsscene.h"
#include "cmnlineedit.h"
#include "cmnprintdialog.h"
#include "cmnprintpreviewdialogex.h"
#include "cmnprintpreviewwidgetex.h"
#include "cmnsaveimageparamsdialog.h"
#include "cmnscenewidget.h"
#include "cmnsceneprintdialog.h"
#include "cmnslider.h"
#include "cmnsystemsettings.h"
#include "cmntheme.h"
#include "cmnthemedform.h"
#include "cmnthemedformautoparams.h"
#include "cmnthemedformsettings.h"
#include "cmnthemedformstickystate.h"
#include "edgetesting.h"
#include "rendertesting.h"
#include "testdialogrunnerscope.h"
#include "testfilechooserscope.h"
#include "testfullfolder.h"
#include "testmessageboxscope.h"
#include "testpdftools.h"
#include "testprinterproviderscope.h"
#include "testprogressdelayscope.h"
#include "testsettingsscope.h"
#include "testurlopenerscope.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QGraphicsRectItem>
#include <QImage>
#include <QPrinterInfo>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cmath>
#include <map>
#include <memory>

namespace {

// None of these colours is near black under IsBlack, so a black pixel in an export can only be
// background the drawing left unpainted; kFrame is also the colour IsFrame matches.
const QColor kCellFill(0xE8, 0xF0, 0xE0);
const QColor kInk(0x1F, 0x4E, 0xB4);
const QColor kRule(0x2F, 0x8F, 0x43);
const QColor kFrame(0xB0, 0x20, 0x80);
// The width of the frame some charts draw on the page's edge, in inches.
constexpr double kFrameInches = 0.04;
// A file type list holding only this entry makes Export write PostScript; the third string is the
// suffix the exported file is expected to carry.
const CCmnFileType kPostScript{QStringLiteral("PostScript files (*.ps)"), QStringLiteral("PostScript files"),
                               QStringLiteral("ps")};

// Counts how often it is painted: shows which scene a page was drawn from.
class CProbeItem : public QGraphicsItem
{
public:
    // A 10 by 10 rectangle at the scene origin, so the item is painted whenever the page's corner
    // is drawn.
    QRectF boundingRect() const override { return QRectF(0, 0, 10, 10); }
    // Only counts the call; nothing is drawn, so the probe leaves no mark on any output it is
    // counted in.
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override { ++m_Paints; }
    int m_Paints = 0;
};

// Counts its paints into a counter that outlives the scene it is drawn in.
class CPaintCounter : public QGraphicsItem
{
public:
    // The counter is held by reference, so the caller's int must live at least as long as the
    // scene that owns the item.
    explicit CPaintCounter(int &paints)
        : m_Paints(paints)
    {
    }
    // At 4000 by 4000 scene units the item reaches into any band of a banded image, so a single
    // drawn band is enough to raise the count.
    QRectF boundingRect() const override { return QRectF(0, 0, 4000, 4000); }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override { ++m_Paints; }
    int &m_Paints;
};

// The owner of the page: like a form interface it answers the widget's two
// scene signals, laying out on every scene a themed form of boxes: a title and
// three generations of ancestors, drawn in colours without any black.
class CFormOwner : public QObject
{
public:
    explicit CFormOwner(CCmnSceneWidget &widget)
        : m_Widget(widget)
    {
        // Allocation hands the widget a fresh scene for the context asked for; the log records the
        // context as its integer, which the tests compare as text, for example "allocate 4" after
        // a PDF export.
        QObject::connect(&widget, &CCmnSceneWidget::SignalAllocateScene, this,
                         [this](CCmnSceneWidget *w, ECmnSceneContextFlags context) {
                             m_Log << QStringLiteral("allocate %1").arg(int(context));
                             w->SetScene(context, QSharedPointer<CCmnGraphicsScene>::create(nullptr));
                         });
        // Population follows allocation on the same scene; each call replaces the form, cell
        // rectangle and probe recorded for that context.
        QObject::connect(&widget, &CCmnSceneWidget::SignalPopulateScene, this,
                         [this](CCmnGraphicsScene *scene, ECmnSceneContextFlags context) {
                             m_Log << QStringLiteral("populate %1").arg(int(context));
                             Populate(*scene, context);
                         });
    }

    // The scene rectangle of a form's cell, to look for its colour.
    QRectF CellRect(ECmnSceneContextFlags context) const { return m_CellRects.at(context); }
    // Lays the form out on a scene of the test's own, as on the widget's.
    void PopulateOwnScene(CCmnGraphicsScene &scene, ECmnSceneContextFlags context) { Populate(scene, context); }

    // Cleared by CSceneFixture after the screen scene is built, so the tests see only the
    // allocations and populations their outputs cause.
    QStringList m_Log;
    // Not owned here: each probe belongs to the scene it was added to, so it must not be read once
    // that scene is gone.
    std::map<ECmnSceneContextFlags, CProbeItem *> m_Probes;
    // Draws a frame in kFrame on the page's edge, half of its pen beyond it.
    bool m_Frame = false;

private:
    // Builds the form inside the whole scene rectangle: the root and content boxes are styled
    // first, then three columns of 2, 4 and 8 cells (14 cells in all) are added, and finally the
    // form is laid out. The first cell's laid-out rectangle is what the PDF test looks up by
    // context.
    void Populate(CCmnGraphicsScene &scene, ECmnSceneContextFlags context)
    {
        const QRectF page = scene.sceneRect();
        // A penless rectangle over the page becomes the parent of the form's boxes, so they all
        // belong to the scene through it.
        auto *pageItem = new QGraphicsRectItem(page);
        pageItem->setPen(Qt::NoPen);
        scene.addItem(pageItem);
        // The printer resolution sets the form's scale, so scene units are the widget's printer
        // dots.
        auto form = std::make_unique<CCmnThemedForm>(page.topLeft(), page.size(), m_Widget.GetPrinterResolution(),
                                                     m_Settings, QSharedPointer<CCmnThemedFormStickyState>::create(),
                                                     nullptr);
        form->BuildBoxes(m_Theme, m_DefaultTheme, &m_Params, pageItem);
        const QSharedPointer<CCmnFormBox> root = form->GetBox(form->RootId());
        root->SetBorderColor(kRule);
        root->SetTextColor(kInk);
        root->SetTextFace(QStringLiteral("DejaVu Sans;10;"));
        const QSharedPointer<CCmnFormBox> content = form->GetBox(form->ContentId());
        CCmnFormBoxSplitSettings columns;
        // Content splits horizontally into the generation columns, while each column below keeps a
        // default split for its cells.
        columns.m_Horizontal = true;
        columns.m_Gap = CCmnMetric(0, 0.1);
        content->SetSplitSettings(columns);
        // Every cell gets the same fill, border and ink, so a colour sample taken anywhere inside
        // a cell reads kCellFill.
        const auto addBox = [&form](const QSharedPointer<CCmnFormBox> &parent, qint32 order, const QString &html) {
            const QSharedPointer<CCmnFormBox> box = form->AddChildBox(parent, form->TakeNextBoxId(), order, 0);
            box->SetBorderColor(kRule);
            box->SetBorderStyle({CCmnMetric(0, 0.02), 1, Qt::SolidLine});
            box->SetFillColor(kCellFill);
            box->SetFillStyle({Qt::SolidPattern, 100});
            box->SetTextColor(kInk);
            box->SetText(html);
            return box;
        };
        QSharedPointer<CCmnFormBox> firstCell;
        // Generation g holds 1 << g cells: 2, 4 and 8.
        for (int generation = 1; generation <= 3; ++generation) {
            const QSharedPointer<CCmnFormBox> column = form->AddChildBox(content, form->TakeNextBoxId(), generation, 0);
            CCmnFormBoxSplitSettings cells;
            cells.m_Gap = CCmnMetric(0, 0.05);
            column->SetSplitSettings(cells);
            for (int i = 0; i < (1 << generation); ++i) {
                // The number in the text is generation * 10 + i, so the third cell of generation 2
                // reads 22; the escaped ampersand and angle brackets test HTML in box text.
                const QSharedPointer<CCmnFormBox> cell = addBox(
                    column, i,
                    QStringLiteral("<b>Ch. Brackenfield Silver Whisper %1</b><br/>Smith &amp; Jones &lt;UK&gt;")
                        .arg(generation * 10 + i));
                // Keeps the first cell of generation 1, which the form lays out at the top left of
                // the content.
                if (!firstCell)
                    firstCell = cell;
            }
        }
        // Only the screen context is marked as on screen; every output context lays out as for
        // paper.
        form->SetOnScreen(context == CmnSceneContextScreen);
        form->SetDesignMode(false);
        form->LayoutFormBoxes();
        // Read only after LayoutFormBoxes, since the cell's position and size are set by the
        // layout.
        m_CellRects[context] = QRectF(firstCell->Position(), firstCell->Size());
        if (m_Frame) {
            // The pen width in scene units is kFrameInches times the printer resolution: at 300
            // dots per inch it is 12 units, and half of it falls outside the page rectangle
            // because the rectangle is the pen's centre line.
            auto *frame = scene.addRect(page, QPen(kFrame, kFrameInches * m_Widget.GetPrinterResolution().width()));
            // A z value of 1 puts the frame above the boxes, which stay at the default of 0.
            frame->setZValue(1);
        }
        auto *probe = new CProbeItem;
        scene.addItem(probe);
        m_Probes[context] = probe;
        // Stores the form so it outlives this call; a later population of the same context
        // replaces it and destroys the previous form.
        m_Forms[context] = std::move(form);
    }

    // A reference to the widget, so the fixture destroys the owner before the widget.
    CCmnSceneWidget &m_Widget;
    CCmnTheme m_Theme;
    CCmnTheme m_DefaultTheme;
    CCmnThemedFormAutoParams m_Params;
    // A single settings object shared by every form the owner builds.
    QSharedPointer<CCmnThemedFormSettings> m_Settings = QSharedPointer<CCmnThemedFormSettings>::create(true, 0.2, 0.1);
    std::map<ECmnSceneContextFlags, std::unique_ptr<CCmnThemedForm>> m_Forms;
    std::map<ECmnSceneContextFlags, QRectF> m_CellRects;
};

// The page scene widget as the themed form interface sets it up, on A4 across
// with half-inch margins, showing a form.
class CSceneFixture
{
public:
    // Each test that needs a print dialog or a separate print scene passes these default options
    // with one more flag ORed in; orientation 1 gives the landscape page and 0 the portrait one,
    // as the image size test shows.
    explicit CSceneFixture(qint32 options = 0x6F7, int orientation = 1)
        : m_Printers(std::make_shared<CTestNoPrinters>())
    {
        CCmnSceneWidgetParams params;
        params.m_Options = options;
        params.m_InitialOrientation = orientation;
        params.m_Texts[CCmnSceneWidgetParams::PdfText] = QStringLiteral("PDF");
        params.m_Texts[CCmnSceneWidgetParams::ImageText] = QStringLiteral("JPEG");
        params.m_Texts[CCmnSceneWidgetParams::PrintText] = QStringLiteral("Print");
        params.m_Texts[CCmnSceneWidgetParams::PreviewText] = QStringLiteral("Print Preview");
        // The content name shows up in captions such as "Export Pedigree" and in proposed file
        // names such as "Pedigree.pdf".
        m_Widget = std::make_unique<CCmnSceneWidget>(params, CCmnPageSetup(), nullptr);
        m_Widget->SetContentName(QStringLiteral("Pedigree"));
        // The owner must exist before RebuildScreenScene, or the screen scene's allocate and
        // populate signals would have no handler.
        m_Owner = std::make_unique<CFormOwner>(*m_Widget);
        m_Widget->resize(800, 600);
        m_Widget->RebuildScreenScene();
        m_Owner->m_Log.clear();
    }

    QAbstractButton *Button(CCmnSceneWidget::EActionButton which) const { return m_Widget->ActionButton(which); }
    // True while any output scene survives; each test checks this is false after an output, to
    // show the widget releases its print, preview and export scenes.
    bool AnyOutputScene() const
    {
        return m_Widget->HasScene(CmnSceneContextPrint) || m_Widget->HasScene(CmnSceneContextPrintPreview)
            || m_Widget->HasScene(CmnSceneContextExport);
    }

    CTestPrinterProviderScope m_Printers;
    std::unique_ptr<CCmnSceneWidget> m_Widget;
    // Declared after the widget, so it is destroyed first and its reference to the widget never
    // dangles.
    std::unique_ptr<CFormOwner> m_Owner;
};

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    // An unreadable or missing file yields an empty array, so comparisons fail as a mismatch
    // instead of aborting the test.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Scans every request the box scope recorded; the tests use it with 100, the id of the question
// offering to view the new file.
bool Asked(const CTestMessageBoxScope &boxes, qint32 messageId)
{
    for (const CCmnMessageBoxRequest &request : boxes.Requests()) {
        if (request.m_Options.m_MessageId == messageId)
            return true;
    }
    return false;
}

// Accepts the image parameters, first taking the size the test wants.
TCmnDialogRunner ImageSize(const QString &width, const QString &height, QStringList *proposed = nullptr)
{
    // Captures by value, so the returned runner holds its own copies of the arguments after
    // ImageSize returns.
    return [=](QDialog &dialog) {
        auto &parameters = static_cast<CCmnSaveImageParamsDialog &>(dialog);
        if (proposed)
            *proposed << parameters.WidthEdit()->text() << parameters.HeightEdit()->text();
        // An empty width accepts the proposal unchanged; otherwise the lock is cleared first, so
        // that setting one side does not recompute the other.
        if (!width.isEmpty()) {
            parameters.LockCheckBox()->setChecked(false);
            parameters.WidthEdit()->setText(width);
            parameters.HeightEdit()->setText(height);
        }
        return OrvAcceptDialog(dialog);
    };
}

// A file where the export will write, as an earlier export left it.
bool WriteEarlierExport(const QString &path)
{
    QFile file(path);
    // True only if the file opened, received bytes and flushed, so a test that depends on an
    // earlier file fails at setup instead of later.
    return file.open(QIODevice::WriteOnly) && file.write("an earlier export") > 0 && file.flush();
}

// A pixel of the frame, as a lossy format may shade it.
bool IsFrame(const QColor &colour)
{
    // Opacity above half and each channel within 64 of kFrame: wide enough for JPEG shading and
    // antialiasing, while still excluding the cell fill, ink and white.
    return colour.alpha() > 128 && std::abs(colour.red() - kFrame.red()) < 64
        && std::abs(colour.green() - kFrame.green()) < 64 && std::abs(colour.blue() - kFrame.blue()) < 64;
}

// The frame is whole on every side of the picture: background lies beyond it,
// and it is `width` pixels wide there, as a pen of that width draws it.
QString FrameCut(const QImage &image, double width, double tolerance)
{
    // Stops at the first failing side and returns a description of all edges for the failure
    // message; an empty string means all four sides passed.
    for (const Qt::Edge side : {Qt::LeftEdge, Qt::TopEdge, Qt::RightEdge, Qt::BottomEdge}) {
        const COrvEdge edge = OrvEdgeOf(image, side, IsFrame);
        // A side fails if no background lies beyond the frame (the frame reaches the picture's
        // border, so part of it is missing) or if the frame's width differs from the expected
        // width by more than the tolerance.
        if (edge.m_Background < 1 || std::abs(edge.m_Ink - width) > tolerance)
            return QStringLiteral("%1 (a frame %2 pixels wide)").arg(OrvEdgesText(image, IsFrame)).arg(width);
    }
    return QString();
}

bool IsBlack(const QColor &colour)
{
    // Below 48 on every channel; alpha is ignored.
    return colour.red() < 48 && colour.green() < 48 && colour.blue() < 48;
}

} // namespace

// QTest runs each private slot as a test, calling init before it and cleanup after it; a slot
// named with the suffix _data supplies the rows for the slot of the same name.
class TestCmnSceneWidgetOutput : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void exportsTheFormAsPdf();
    void exportsPostScriptThroughTheHelper();
    void failedExportNamesTheFile_data();
    void failedExportNamesTheFile();
    void nearlyFullDiskNamesTheReason_data();
    void nearlyFullDiskNamesTheReason();
    void existingFileIsNotReplacedUnasked();
    void imageExportProposesTheLongerSide_data();
    void imageExportProposesTheLongerSide();
    void imageOutsideThePageIsNotBlack_data();
    void imageOutsideThePageIsNotBlack();
    void imageRecordsTheChosenResolution_data();
    void imageRecordsTheChosenResolution();
    void imageIsThePageDrawnWhole_data();
    void imageIsThePageDrawnWhole();
    void imageHoldsTheFrameWhole_data();
    void imageHoldsTheFrameWhole();
    void paperHoldsTheFrameWhole_data();
    void paperHoldsTheFrameWhole();
    void imageIsCommittedWhileTheSceneIsTornDown_data();
    void imageIsCommittedWhileTheSceneIsTornDown();
    void cancelledImageParametersWriteNothing();
    void cancelledPosterKeepsTheOlderFile();
    void unwritableTargetFailsBeforeDrawing_data();
    void unwritableTargetFailsBeforeDrawing();
    void printWithoutAPrinterOffersPdf();
    void printsToAFile();
    void previewShowsThePreviewSceneAndPrintsThePrintScene();

private:
    std::unique_ptr<CTestSettingsScope> m_Settings;
    std::unique_ptr<QTemporaryDir> m_Folder;
};

// Runs once before all tests: the product name given here is what the PDF tests later read back as
// the file's Creator.
void TestCmnSceneWidgetOutput::initTestCase()
{
    CCmnAppDescriptor descriptor;
    descriptor.SetProductName(QStringLiteral("Orvanta Pedigree"));
    CmnInitFramework(descriptor);
}

// A fresh settings scope comes before system settings are created, so they are built on the test's
// own empty store.
void TestCmnSceneWidgetOutput::init()
{
    m_Settings = std::make_unique<CTestSettingsScope>();
    CmnCreateSystemSettings();
    m_Folder = std::make_unique<QTemporaryDir>();
}

// Tears down in the reverse order of init: the folder and its files first, then the system
// settings, and last the scope they were created in.
void TestCmnSceneWidgetOutput::cleanup()
{
    m_Folder.reset();
    CmnDestroySystemSettings();
    m_Settings.reset();
}

void TestCmnSceneWidgetOutput::exportsTheFormAsPdf()
{
    // The checks below read the file with external PDF tools, so without them the test is skipped
    // rather than failed.
    if (!OrvPdfToolsInstalled())
        QSKIP("poppler's tools are not installed");
    CSceneFixture fixture;
    // The notice text escapes an ampersand and angle brackets; 206 is the message id that the
    // first box is checked against.
    fixture.m_Widget->SetExportNotice(QStringLiteral("<p>Smith &amp; Jones &lt;UK&gt; ask to be credited.</p>"), 206);
    CTestMessageBoxScope boxes;
    // Answers are queued in order: Ok closes the notice, and Yes accepts the offer to view the
    // file.
    boxes.Answer(QMessageBox::Ok);
    boxes.Answer(QMessageBox::Yes);
    CTestUrlOpenerScope opener;
    QList<CCmnFileChooserRequest> requests;
    qsizetype boxesBeforeChoosing = -1;
    // The chooser returns a name with no suffix that includes characters special in HTML and in
    // file names; the widget is expected to append ".pdf".
    const QString chosen = m_Folder->filePath(QStringLiteral("Smith & Jones <UK>"));
    const TCmnFileChooser previous = CmnSetFileChooser([&](const CCmnFileChooserRequest &request) {
        requests << request;
        // Recorded at choosing time: a value of 1 proves that exactly the notice came before the
        // chooser.
        boxesBeforeChoosing = boxes.Requests().size();
        return chosen;
    });
    // The click returns only after the whole export has finished, so every check below sees the
    // finished file.
    fixture.Button(CCmnSceneWidget::PdfButton)->click();
    // Restores the chooser that was installed before, so later tests are not affected.
    CmnSetFileChooser(previous);

    // The notice came first, then the name: what the widget shows, at home
    // where nothing was chosen before.
    QCOMPARE(boxesBeforeChoosing, 1);
    QCOMPARE(boxes.Requests().constFirst().m_Options.m_MessageId, 206);
    QCOMPARE(boxes.Requests().constFirst().m_Icon, QMessageBox::Information);
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.constFirst().m_Caption, QStringLiteral("Export Pedigree"));
    QCOMPARE(requests.constFirst().m_Folder, QDir::home().filePath(QStringLiteral("Pedigree.pdf")));
    QCOMPARE(requests.constFirst().m_Filter, QStringLiteral("PDF files (*.pdf)"));
    QCOMPARE(requests.constFirst().m_DefaultSuffix, QStringLiteral("pdf"));
    // Only the export context (4) was allocated and populated; the screen scene's entries were
    // cleared by the fixture.
    QCOMPARE(fixture.m_Owner->m_Log, (QStringList{"allocate 4", "populate 4"}));
    QVERIFY(!fixture.AnyOutputScene());

    const QString path = chosen + QStringLiteral(".pdf");
    QCOMPARE(OrvPdfInfoField(path, QStringLiteral("Pages")), QStringLiteral("1"));
    QCOMPARE(OrvPdfInfoField(path, QStringLiteral("Creator")), QStringLiteral("Orvanta Pedigree"));
    QCOMPARE(OrvPdfInfoField(path, QStringLiteral("Title")), QStringLiteral("Orvanta Pedigree - Document"));
    // The toolkit writes page sizes in whole points: A4 is 841.89 x 595.276.
    QCOMPARE(OrvPdfInfoField(path, QStringLiteral("Page size")), QStringLiteral("842 x 595 pts (A4)"));

    // At 72 dots per inch the page starts half an inch in; the first cell of
    // the form lands where the scene has it.
    const QImage page = OrvRenderPdfPage(path, 72, OrvReviewFilePath(QStringLiteral("exported-form.png")));
    QCOMPARE(page.size(), QSize(842, 595));
    // Converts printer dots to points: at 300 dots per inch the scale is 0.24, and a cell at scene
    // (1000, 500) lands at (240 + 36, 120 + 36) = (276, 156).
    const double scale = 72.0 / fixture.m_Widget->GetPrinterResolution().width();
    const QPointF cell = fixture.m_Owner->CellRect(CmnSceneContextExport).topLeft() * scale + QPointF(36, 36);
    // 8 points inside the cell's corner lies in its fill, while 3 points up and to the left of it
    // lies outside the cell, on white paper.
    QCOMPARE(page.pixelColor((cell + QPointF(8, 8)).toPoint()), kCellFill);
    QCOMPARE(page.pixelColor((cell - QPointF(3, 3)).toPoint()), QColor(Qt::white));
    // (10, 10) lies in the half-inch margin, which must stay white.
    QCOMPARE(page.pixelColor(10, 10), QColor(Qt::white));

    // Only now, written, the file is offered to view.
    QCOMPARE(boxes.Requests().size(), 2);
    QCOMPARE(boxes.Requests().at(1).m_Text, QStringLiteral("Would you like to view the file you just created?"));
    QCOMPARE(boxes.Requests().at(1).m_Options.m_MessageId, 100);
    // The opener received exactly the written file's URL, following the Yes answer.
    QCOMPARE(opener.m_Urls, QList<QUrl>{QUrl::fromLocalFile(path)});
}

void TestCmnSceneWidgetOutput::exportsPostScriptThroughTheHelper()
{
    CSceneFixture fixture;
    CTestMessageBoxScope boxes;
    CTestFileChooserScope chooser(m_Folder->filePath(QStringLiteral("pedigree.ps")));
    // Export called directly with one file type, skipping the button.
    fixture.m_Widget->Export({kPostScript});
    const QByteArray postScript = ReadAll(m_Folder->filePath(QStringLiteral("pedigree.ps")));
    // On failure the first 40 bytes are shown, to reveal what was written instead.
    QVERIFY2(postScript.startsWith("%!PS-Adobe-3.0"), postScript.left(40).constData());
    QVERIFY(postScript.contains("\n%%Pages: 1\n"));
    // The media line gives the landscape A4 size in whole points, 842 by 595.
    QVERIFY(postScript.contains("\n%%DocumentMedia: 297x209mm 842 595"));
    // Nothing offers to view a PostScript file.
    QCOMPARE(boxes.Requests().size(), 0);
    QVERIFY(!fixture.AnyOutputScene());
}

void TestCmnSceneWidgetOutput::failedExportNamesTheFile_data()
{
    QTest::addColumn<QString>("extension");
    QTest::newRow("PDF") << "pdf";
    QTest::newRow("PostScript") << "ps";
    QTest::newRow("JPEG") << "jpg";
}

void TestCmnSceneWidgetOutput::failedExportNamesTheFile()
{
    QFETCH(QString, extension);
    CSceneFixture fixture;
    const QString path = m_Folder->filePath(QStringLiteral("no such folder/pedigree.") + extension);
    CTestFileChooserScope chooser(path);
    // An empty width makes the runner accept the proposed image size, which is needed only for the
    // JPEG row.
    CTestDialogRunnerScope runner(ImageSize(QString(), QString()));
    CTestMessageBoxScope boxes;
    // Offering every type lets the chooser's suffix pick the format for each row.
    fixture.m_Widget->Export(CmnPdfFileTypes() + CmnImageFileTypes() + QList<CCmnFileType>{kPostScript});
    QCOMPARE(boxes.Requests().size(), 1);
    QCOMPARE(boxes.Requests().constFirst().m_Icon, QMessageBox::Warning);
    QCOMPARE(boxes.Requests().constFirst().m_Text,
             QStringLiteral("<p>Failed to export to '%1': the folder '%2' does not exist.</p>")
                 .arg(path, QFileInfo(path).absolutePath()));
    QVERIFY(!Asked(boxes, 100));
    QVERIFY(!fixture.AnyOutputScene());
}

void TestCmnSceneWidgetOutput::nearlyFullDiskNamesTheReason_data()
{
    QTest::addColumn<QString>("extension");
    QTest::newRow("PDF") << "pdf";
    QTest::newRow("PostScript") << "ps";
    QTest::newRow("PNG") << "png";
    QTest::newRow("JPEG") << "jpg";
}

void TestCmnSceneWidgetOutput::nearlyFullDiskNamesTheReason()
{
    QFETCH(QString, extension);
    CTestFullFolder disk;
    // A folder that cannot be filled on this system reports why, and the test skips with that
    // text.
    if (!disk.Failure().isEmpty())
        QSKIP(qPrintable(disk.Failure()));
    // A few kilobytes free: the chart's first bytes go in, the rest fails.
    QVERIFY(disk.Fill(4096));
    CSceneFixture fixture;
    const QString path = disk.FilePath(QStringLiteral("pedigree.") + extension);
    CTestFileChooserScope chooser(path);
    CTestDialogRunnerScope runner(ImageSize(QString(), QString()));
    CTestMessageBoxScope boxes;
    // Every file type is offered, so the extension alone decides which writer meets the full disk.
    fixture.m_Widget->Export(CmnPdfFileTypes() + CmnImageFileTypes() + QList<CCmnFileType>{kPostScript});
    QCOMPARE(boxes.Requests().size(), 1);
    QCOMPARE(boxes.Requests().constFirst().m_Text,
             QStringLiteral("<p>Failed to export to '%1': No space left on device.</p>").arg(path));
    // Only the filler is left: the failed export removes its partial file.
    QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files), QStringList{"filler"});
}

void TestCmnSceneWidgetOutput::existingFileIsNotReplacedUnasked()
{
    CSceneFixture fixture;
    const QString existing = m_Folder->filePath(QStringLiteral("x.pdf"));
    QVERIFY(WriteEarlierExport(existing));
    // The chooser returns "x" with no suffix; the widget appends ".pdf" and so hits the existing
    // x.pdf.
    CTestFileChooserScope chooser(m_Folder->filePath(QStringLiteral("x")));
    CTestMessageBoxScope boxes;
    // Declines the replacement question, which must be the only box asked.
    boxes.Answer(QMessageBox::No);
    fixture.Button(CCmnSceneWidget::PdfButton)->click();
    QCOMPARE(boxes.Requests().size(), 1);
    QVERIFY(boxes.Requests().constFirst().m_Text.contains(QStringLiteral("already exists")));
    QCOMPARE(ReadAll(existing), QByteArray("an earlier export"));
    // An empty log shows that no export scene was even allocated before asking.
    QVERIFY(fixture.m_Owner->m_Log.isEmpty());
}

void TestCmnSceneWidgetOutput::imageExportProposesTheLongerSide_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QStringList>("proposed");
    QTest::addColumn<QSize>("size");
    // A4 with half-inch margins: 10.69 x 7.27 inches.
    QTest::newRow("landscape") << 1 << QStringList{"1024", "696"} << QSize(1024, 696);
    QTest::newRow("portrait") << 0 << QStringList{"696", "1024"} << QSize(696, 1024);
}

void TestCmnSceneWidgetOutput::imageExportProposesTheLongerSide()
{
    QFETCH(int, orientation);
    QFETCH(QStringList, proposed);
    QFETCH(QSize, size);
    CSceneFixture fixture(0x6F7, orientation);
    const QString path = m_Folder->filePath(QStringLiteral("pedigree.jpg"));
    CTestFileChooserScope chooser(path);
    QStringList shown;
    CTestDialogRunnerScope runner(ImageSize(QString(), QString(), &shown));
    CTestMessageBoxScope boxes;
    // No declines the offer to view the written image.
    boxes.Answer(QMessageBox::No);
    fixture.Button(CCmnSceneWidget::ImageButton)->click();
    // With nothing chosen before, the proposed name is built from the content name and the chosen
    // suffix, in the home folder.
    QCOMPARE(chooser.Requests().constFirst().m_Folder, QDir::home().filePath(QStringLiteral("Pedigree.jpg")));
    QCOMPARE(runner.Titles(), QStringList{"Image File Parameters"});
    QCOMPARE(shown, proposed);
    QCOMPARE(QImage(path).size(), size);
    QVERIFY(Asked(boxes, 100));
}

void TestCmnSceneWidgetOutput::imageOutsideThePageIsNotBlack_data()
{
    QTest::addColumn<QString>("extension");
    QTest::addColumn<bool>("transparent");
    QTest::newRow("JPEG") << "jpg" << false;
    QTest::newRow("BMP") << "bmp" << false;
    // PNG keeps an alpha channel, so the unpainted rows must stay fully transparent instead of
    // white.
    QTest::newRow("PNG keeps it clear") << "png" << true;
}

void TestCmnSceneWidgetOutput::imageOutsideThePageIsNotBlack()
{
    QFETCH(QString, extension);
    QFETCH(bool, transparent);
    CSceneFixture fixture;
    const QString path = m_Folder->filePath(QStringLiteral("pedigree.") + extension);
    CTestFileChooserScope chooser(path);
    // A little taller than the page (1024 x 696): the page fills the top, and
    // the rows below it are left unpainted.
    CTestDialogRunnerScope runner(ImageSize(QStringLiteral("1024"), QStringLiteral("700")));
    CTestMessageBoxScope boxes;
    fixture.m_Widget->Export(CmnImageFileTypes());
    const QImage image(path);
    QCOMPARE(image.size(), QSize(1024, 700));
    QCOMPARE(image.hasAlphaChannel(), transparent);
    // (512, 699) is in the last row, below the 696 rows of the page.
    const QColor outside = image.pixelColor(512, 699);
    if (transparent) {
        QCOMPARE(outside.alpha(), 0);
        // Row 2 is inside the page, which is painted opaque.
        QCOMPARE(image.pixelColor(512, 2).alpha(), 255);
        return;
    }
    // Counts black pixels over the whole image; because the form draws no black, any hit is
    // unpainted background filled with black by a format without alpha.
    int black = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            black += IsBlack(image.pixelColor(x, y));
    }
    QCOMPARE(black, 0);
    // The unpainted rows must be near white, allowing for JPEG shading.
    QVERIFY(outside.red() > 240 && outside.green() > 240 && outside.blue() > 240);
}

void TestCmnSceneWidgetOutput::imageRecordsTheChosenResolution_data()
{
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("resolution");
    // Each row sets only the resolution; the width stays at the proposed 1024, so the pixel size
    // is unaffected by the value chosen.
    QTest::newRow("PNG at 300 dpi") << "png" << "300";
    QTest::newRow("PNG at 72 dpi") << "png" << "72";
    QTest::newRow("JPEG at 600 dpi") << "jpg" << "600";
}

void TestCmnSceneWidgetOutput::imageIsThePageDrawnWhole_data()
{
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<int>("quality");
    QTest::addColumn<bool>("frame");
    // The background is transparent white for PNG and opaque white for JPEG, the colour the
    // reference image starts from before drawing.
    QTest::newRow("PNG") << "png" << QColor(255, 255, 255, 0) << 75 << false;
    QTest::newRow("JPEG at quality 90") << "jpg" << QColor(Qt::white) << 90 << false;
    QTest::newRow("PNG of a page framed on its edge") << "png" << QColor(255, 255, 255, 0) << 75 << true;
}

// The export's scene keeps no index of its items, as it is drawn once: the image
// is pixel for pixel what a scene with the toolkit's index draws of the page
// and of what reaches beyond it, and
// its file is that drawing written at the chosen quality and resolution, byte
// for byte, although it is written on a worker thread.
void TestCmnSceneWidgetOutput::imageIsThePageDrawnWhole()
{
    QFETCH(QString, extension);
    QFETCH(QColor, background);
    QFETCH(int, quality);
    QFETCH(bool, frame);
    CSceneFixture fixture;
    fixture.m_Owner->m_Frame = frame;
    const QString path = m_Folder->filePath(QStringLiteral("pedigree.") + extension);
    CTestFileChooserScope chooser(path);
    // Only the quality is changed; the proposed size and the dialog's 300 dots per inch are kept.
    CTestDialogRunnerScope runner([quality](QDialog &dialog) {
        static_cast<CCmnSaveImageParamsDialog &>(dialog).QualitySlider()->setValue(quality);
        return OrvAcceptDialog(dialog);
    });
    CTestMessageBoxScope boxes;
    boxes.Answer(QMessageBox::No);
    fixture.m_Widget->Export(CmnImageFileTypes());
    // Converted to the reference's format, so the PNG comparison is pixel against pixel.
    const QImage exported = QImage(path).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(exported.width(), 1024);

    const QRectF page = fixture.m_Widget->GetPageRect();
    CCmnGraphicsScene indexed(nullptr);
    // The reference scene keeps the toolkit's default index, unlike the export's scene; matching
    // pixels shows the two draw the same items.
    QCOMPARE(indexed.itemIndexMethod(), QGraphicsScene::BspTreeIndex);
    indexed.setSceneRect(page);
    // A white rectangle under the page, at z -1, below every item of the form.
    indexed.addRect(page, Qt::NoPen, QBrush(Qt::white))->setZValue(-1);
    // The same owner lays out the same form with the export context, including the frame when the
    // row asks for it.
    fixture.m_Owner->PopulateOwnScene(indexed, CmnSceneContextExport);
    QImage drawn(exported.size(), QImage::Format_ARGB32_Premultiplied);
    drawn.fill(background);
    QPainter painter(&drawn);
    // What reaches beyond the page is drawn too.
    indexed.render(&painter, QRectF(drawn.rect()), CmnSceneImageSource(indexed, drawn.size()), Qt::IgnoreAspectRatio);
    painter.end();
    // Pixels are compared only for PNG, because JPEG is lossy and its decoded pixels differ from
    // the drawing.
    if (extension == QLatin1String("png"))
        QCOMPARE(exported, drawn);
    // 300 dots per inch, the dialog's own.
    drawn.setDotsPerMeterX(11811);
    drawn.setDotsPerMeterY(11811);
    QBuffer written;
    QVERIFY(written.open(QIODevice::WriteOnly));
    // Encoding the reference with the same format, quality and resolution must give the exported
    // file byte for byte, JPEG included.
    QVERIFY(drawn.save(&written, qPrintable(extension), quality));
    QCOMPARE(ReadAll(path), written.data());
}

void TestCmnSceneWidgetOutput::imageHoldsTheFrameWhole_data()
{
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("width");
    QTest::addColumn<double>("tolerance");
    // A lossy format shades the frame's edges.
    QTest::newRow("PNG") << "png" << "1024" << 1.0;
    QTest::newRow("JPEG") << "jpg" << "1024" << 1.5;
    QTest::newRow("BMP") << "bmp" << "1024" << 1.0;
    // Some 11 megapixels: drawn in bands.
    QTest::newRow("PNG in bands") << "png" << "4000" << 1.0;
    QTest::newRow("JPEG in bands") << "jpg" << "4000" << 1.5;
    QTest::newRow("BMP in bands") << "bmp" << "4000" << 1.0;
}

// A frame on the page's edge has half of its pen beyond the page: the picture
// shows that half too, with background beyond it, on every side, in every
// format and drawn whole or in bands.
void TestCmnSceneWidgetOutput::imageHoldsTheFrameWhole()
{
    QFETCH(QString, extension);
    QFETCH(QString, width);
    QFETCH(double, tolerance);
    CSceneFixture fixture;
    fixture.m_Owner->m_Frame = true;
    const QString path = m_Folder->filePath(QStringLiteral("Smith & Jones <UK>.") + extension);
    CTestFileChooserScope chooser(path);
    CTestDialogRunnerScope runner([&width](QDialog &dialog) {
        auto &parameters = static_cast<CCmnSaveImageParamsDialog &>(dialog);
        // Quality 100 keeps JPEG shading of the frame as small as it gets.
        parameters.QualitySlider()->setValue(100);
        parameters.WidthEdit()->setText(width);
        return OrvAcceptDialog(dialog);
    });
    CTestMessageBoxScope boxes;
    boxes.Answer(QMessageBox::No);
    fixture.m_Widget->Export(CmnImageFileTypes());
    const QImage image(path);
    // Only the width is set; the height is left for the dialog to decide, and only the width is
    // checked.
    QCOMPARE(QString::number(image.width()), width);
    QVERIFY(OrvKeepForReview(image, QStringLiteral("framed-%1.%2").arg(width, extension)));
    // The frame's pen in scene units, scaled to the image's pixels: 0.04 inch across a 10.69-inch
    // page is 0.04 * 1024 / 10.69, about 3.8 pixels at width 1024 and about 15 at width 4000.
    const double frame = kFrameInches * fixture.m_Widget->GetPrinterResolution().width() * image.width()
                         / fixture.m_Widget->GetPageRect().width();
    const QString cut = FrameCut(image, frame, tolerance);
    QVERIFY2(cut.isEmpty(), qPrintable(cut));
}

void TestCmnSceneWidgetOutput::paperHoldsTheFrameWhole_data()
{
    QTest::addColumn<bool>("print");
    QTest::newRow("exported as PDF") << false;
    QTest::newRow("printed to a file") << true;
}

// On paper the page keeps its place and scale, and the frame's outer half is
// drawn into the margin.
void TestCmnSceneWidgetOutput::paperHoldsTheFrameWhole()
{
    QFETCH(bool, print);
    if (!OrvPdfToolsInstalled())
        QSKIP("poppler's tools are not installed");
    // The standard print dialog option makes the runner below receive a CCmnPrintDialog whose
    // printer it can point at a file.
    CSceneFixture fixture(0x6F7 | CCmnSceneWidgetParams::StandardPrintDialog);
    fixture.m_Owner->m_Frame = true;
    const QString path = m_Folder->filePath(QStringLiteral("Smith & Jones <UK>.pdf"));
    CTestFileChooserScope chooser(path);
    // Used only by the print row; the export row gets the same path from the file chooser.
    CTestDialogRunnerScope runner([&path](QDialog &dialog) {
        static_cast<CCmnPrintDialog &>(dialog).printer()->setOutputFileName(path);
        return int(QDialog::Accepted);
    });
    CTestMessageBoxScope boxes;
    boxes.Answer(QMessageBox::No);
    if (print)
        fixture.Button(CCmnSceneWidget::PrintButton)->click();
    else
        fixture.m_Widget->Export(CmnPdfFileTypes());
    constexpr int kDotsPerInch = 144;
    const QImage page = OrvRenderPdfPage(path, kDotsPerInch, OrvReviewFilePath(QStringLiteral("framed-paper.png")));
    // Landscape A4 at 144 dots per inch, twice the 842 by 595 points.
    QCOMPARE(page.size(), QSize(1684, 1190));
    // At 144 dots per inch the frame is 0.04 * 144 = 5.76 pixels wide.
    const QString cut = FrameCut(page, kFrameInches * kDotsPerInch, 1.0);
    QVERIFY2(cut.isEmpty(), qPrintable(cut));
    // The page starts half an inch in, as it did.
    QCOMPARE(OrvEdgeOf(page, Qt::LeftEdge, IsFrame).m_Background,
             qRound((0.5 - kFrameInches / 2) * kDotsPerInch));
}

void TestCmnSceneWidgetOutput::imageIsCommittedWhileTheSceneIsTornDown_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("reason");
    // The first row lets the commit succeed; the second makes the sync step fail with ENOSPC.
    QTest::newRow("written") << 0 << "";
    QTest::newRow("sync fails") << ENOSPC << "No space left on device";
}

// The image's file is committed while the drawn scene is torn down, so that the
// user waits for one of them, not both; a failure there still reaches the user
// naming the file, and the earlier file stays whole.
void TestCmnSceneWidgetOutput::imageIsCommittedWhileTheSceneIsTornDown()
{
    QFETCH(int, error);
    QFETCH(QString, reason);
    CSceneFixture fixture;
    const QString path = m_Folder->filePath(QStringLiteral("pedigree.jpg"));
    QVERIFY(WriteEarlierExport(path));
    // Released once the export's scene and its items are gone.
    QSemaphore tornDown;
    // The handler is connected after the owner's, so by the time it runs the export scene has been
    // allocated; it watches only the export context.
    QObject::connect(fixture.m_Widget.get(), &CCmnSceneWidget::SignalPopulateScene, fixture.m_Widget.get(),
                     [&tornDown](CCmnGraphicsScene *scene, ECmnSceneContextFlags context) {
                         if (context == CmnSceneContextExport)
                             QObject::connect(scene, &QObject::destroyed, [&tornDown] { tornDown.release(); });
                     });
    // Set where the file is synced, read once the export has returned. Waiting
    // there for the teardown would time out if the two came one after the other.
    bool syncedAfterTeardown = false;
    TCmnFileCommitSteps steps = CmnSystemFileCommitSteps();
    // The lambda captures the original sync before steps.m_Sync is replaced, so it calls the
    // system step and not itself.
    steps.m_Sync = [&, sync = steps.m_Sync](int handle) {
        // Waits up to 10 seconds for the scene to be destroyed: if the teardown ran only after the
        // commit, the wait would time out and leave the flag false.
        syncedAfterTeardown = tornDown.tryAcquire(1, 10000);
        if (error == 0)
            return sync(handle);
        // Sets errno for the failure, so the widget's message names the matching system reason.
        errno = error;
        return false;
    };
    const TCmnFileCommitSteps before = CmnSetFileCommitSteps(steps);
    // Puts the previous commit steps back even when a check returns early.
    const auto restore = qScopeGuard([&before] { CmnSetFileCommitSteps(before); });
    CTestFileChooserScope chooser(path);
    CTestDialogRunnerScope runner(ImageSize(QString(), QString()));
    CTestMessageBoxScope boxes;
    // Only a successful export offers to view the file; in the failing row no box answer is
    // queued.
    if (error == 0)
        boxes.Answer(QMessageBox::No);
    fixture.m_Widget->Export(CmnImageFileTypes());
    QVERIFY(syncedAfterTeardown);
    QVERIFY(!fixture.AnyOutputScene());
    if (error == 0) {
        QCOMPARE(boxes.Texts(), QStringList{"Would you like to view the file you just created?"});
        QCOMPARE(QImage(path).size(), QSize(1024, 696));
        return;
    }
    QCOMPARE(boxes.Texts(), QStringList{QStringLiteral("<p>Failed to export to '%1': %2.</p>")
                                            .arg(path, reason.arg(QFileInfo(path).absolutePath()))});
    // The failed commit left the earlier file whole.
    QCOMPARE(ReadAll(path), QByteArray("an earlier export"));
    // No temporary or partial file stays next to the target.
    QCOMPARE(QDir(m_Folder->path()).entryList(QDir::Files), QStringList{"pedigree.jpg"});
}

void TestCmnSceneWidgetOutput::cancelledImageParametersWriteNothing()
{
    CSceneFixture fixture;
    const QString path = m_Folder->filePath(QStringLiteral("pedigree.jpg"));
    CTestFileChooserScope chooser(path);
    // Without a runner of its own, the scope cancels every dialog.
    CTestDialogRunnerScope runner;
    CTestMessageBoxScope boxes;
    fixture.m_Widget->Export(CmnImageFileTypes());
    // The parameters dialog was shown and cancelled, so no box was asked, no file was written and
    // no output scene remains.
    QCOMPARE(runner.Titles(), QStringList{"Image File Parameters"});
    QCOMPARE(boxes.Requests().size(), 0);
    QCOMPARE(QDir(m_Folder->path()).entryList(QDir::Files), QStringList());
    QVERIFY(!fixture.AnyOutputScene());
}

// A poster's image takes seconds to draw, and shows its progress with Cancel;
// a cancel writes nothing, says nothing and leaves the earlier file as it was.
void TestCmnSceneWidgetOutput::cancelledPosterKeepsTheOlderFile()
{
    CSceneFixture fixture;
    const QString path = m_Folder->filePath(QStringLiteral("pedigree.jpg"));
    QVERIFY(WriteEarlierExport(path));
    // The progress shows at once instead of after the toolkit's seconds.
    const CTestProgressDelayScope progressAtOnce(0);
    CTestFileChooserScope chooser(path);
    // Some 11 megapixels: three bands.
    CTestDialogRunnerScope runner(ImageSize(QStringLiteral("4000"), QStringLiteral("2720")));
    CTestMessageBoxScope boxes;
    QStringList shown;
    // The timer can only fire while Export lets the event loop run, as the shown progress dialog
    // does during drawing.
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&shown] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *progress = qobject_cast<QProgressDialog *>(widget);
            // Checking wasCanceled makes each dialog get recorded and clicked once, even though
            // the timer keeps firing.
            if (progress && progress->isVisible() && !progress->wasCanceled()) {
                shown << progress->windowTitle() << progress->labelText();
                // The progress dialog's push button is taken to be its Cancel button.
                progress->findChild<QPushButton *>()->click();
            }
        }
    });
    poll.start();
    fixture.m_Widget->Export(CmnImageFileTypes());
    // One progress dialog was seen, with the export caption and the drawing label.
    QCOMPARE(shown, (QStringList{"Export Pedigree", "Drawing the image"}));
    QCOMPARE(boxes.Requests().size(), 0);
    QCOMPARE(ReadAll(path), QByteArray("an earlier export"));
    QCOMPARE(QDir(m_Folder->path()).entryList(QDir::Files), QStringList{"pedigree.jpg"});
    QVERIFY(!fixture.AnyOutputScene());
}

void TestCmnSceneWidgetOutput::unwritableTargetFailsBeforeDrawing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    // %1: the folder.
    QTest::newRow("no such folder") << "no such folder/pedigree.png" << "the folder '%1' does not exist";
    QTest::newRow("read-only folder") << "read-only/pedigree.png" << "the folder '%1' is not writable";
    // 300 characters plus ".png" is a 304-character name, longer than the 255-byte name limit of
    // common file systems.
    QTest::newRow("name too long") << QString(300, u'p') + QStringLiteral(".png") << "File name too long";
}

// A poster's image takes seconds to draw: a target that cannot be written is
// told, naming the file and why, before any of it is drawn.
void TestCmnSceneWidgetOutput::unwritableTargetFailsBeforeDrawing()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    const QString readOnly = m_Folder->filePath(QStringLiteral("read-only"));
    QVERIFY(QDir().mkpath(readOnly));
    // Drops the owner's write permission, so creating a file in the folder fails.
    QVERIFY(QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // Restores write permission on the way out, so the temporary folder and its contents can be
    // removed.
    const auto writable = qScopeGuard([&readOnly] {
        QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });
    // A user who can still write into a folder without the write bit (root, for example) cannot
    // meet this failure, so the row is skipped.
    if (name.startsWith(QLatin1String("read-only")) && QFileInfo(readOnly).isWritable())
        QSKIP("this user writes into a read-only folder");
    CSceneFixture fixture;
    int paints = 0;
    // Adds a paint counter to the export scene only; its large bounds mean any drawn band would
    // raise the count.
    QObject::connect(fixture.m_Widget.get(), &CCmnSceneWidget::SignalPopulateScene, fixture.m_Widget.get(),
                     [&paints](CCmnGraphicsScene *scene, ECmnSceneContextFlags context) {
                         if (context == CmnSceneContextExport)
                             scene->addItem(new CPaintCounter(paints));
                     });
    const QString path = m_Folder->filePath(name);
    CTestFileChooserScope chooser(path);
    // Some 11 megapixels: drawn in bands.
    CTestDialogRunnerScope runner(ImageSize(QStringLiteral("4000"), QStringLiteral("2720")));
    CTestMessageBoxScope boxes;
    fixture.m_Widget->Export(CmnImageFileTypes());
    QCOMPARE(boxes.Texts(), QStringList{QStringLiteral("<p>Failed to export to '%1': %2.</p>")
                                            .arg(path, reason.arg(QFileInfo(path).absolutePath()))});
    // Zero paints shows the target was checked before any band was drawn.
    QCOMPARE(paints, 0);
    QVERIFY(!fixture.AnyOutputScene());
}

// The file says how large the image prints: its pixels at the chosen resolution.
void TestCmnSceneWidgetOutput::imageRecordsTheChosenResolution()
{
    QFETCH(QString, extension);
    QFETCH(QString, resolution);
    CSceneFixture fixture;
    const QString path = m_Folder->filePath(QStringLiteral("pedigree.") + extension);
    CTestFileChooserScope chooser(path);
    CTestDialogRunnerScope runner([&resolution](QDialog &dialog) {
        static_cast<CCmnSaveImageParamsDialog &>(dialog).ResolutionEdit()->setText(resolution);
        return OrvAcceptDialog(dialog);
    });
    CTestMessageBoxScope boxes;
    boxes.Answer(QMessageBox::No);
    fixture.m_Widget->Export(CmnImageFileTypes());
    const QImage image(path);
    QVERIFY(!image.isNull());
    QCOMPARE(image.width(), 1024);
    // Dots per metre times 0.0254 gives dots per inch: at 300 the file holds 11811, and 11811 *
    // 0.0254 = 299.9994, which rounds to 300.
    QCOMPARE(QString::number(qRound(image.dotsPerMeterX() * 0.0254)), resolution);
    QCOMPARE(QString::number(qRound(image.dotsPerMeterY() * 0.0254)), resolution);
}

void TestCmnSceneWidgetOutput::printWithoutAPrinterOffersPdf()
{
    // Skips when the real system lists printers, since the test needs the no-printer path.
    if (!QPrinterInfo::availablePrinters().isEmpty())
        QSKIP("a printer is installed here");
    CSceneFixture fixture;
    CTestDialogRunnerScope runner(OrvAcceptDialog);
    CTestFileChooserScope chooser(m_Folder->filePath(QStringLiteral("pedigree.pdf")));
    CTestMessageBoxScope boxes;
    // Yes accepts the offer to export a PDF instead, and No declines the later offer to view it.
    boxes.Answer(QMessageBox::Yes);
    boxes.Answer(QMessageBox::No);
    fixture.Button(CCmnSceneWidget::PrintButton)->click();
    QCOMPARE(runner.Titles(), QStringList{"Print Pedigree"});
    QCOMPARE(boxes.Requests().size(), 2);
    QCOMPARE(boxes.Requests().constFirst().m_Text,
             QStringLiteral("<p>No printer is installed.</p>"
                            "<p>Would you like to export the pedigree as a PDF file instead?</p>"));
    QCOMPARE(chooser.Requests().size(), 1);
    QVERIFY(ReadAll(m_Folder->filePath(QStringLiteral("pedigree.pdf"))).startsWith("%PDF"));
    QCOMPARE(boxes.Requests().at(1).m_Options.m_MessageId, 100);
    // The print scene (1) was built for the print dialog before the fallback built the export
    // scene (4).
    QCOMPARE(fixture.m_Owner->m_Log, (QStringList{"allocate 1", "populate 1", "allocate 4", "populate 4"}));
    QVERIFY(!fixture.AnyOutputScene());

    // Declined, nothing more happens.
    CTestMessageBoxScope declined;
    declined.Answer(QMessageBox::No);
    fixture.Button(CCmnSceneWidget::PrintButton)->click();
    QCOMPARE(declined.Requests().size(), 1);
    // The chooser count is unchanged, so declining neither chose a file nor exported.
    QCOMPARE(chooser.Requests().size(), 1);
}

void TestCmnSceneWidgetOutput::printsToAFile()
{
    if (!OrvPdfToolsInstalled())
        QSKIP("poppler's tools are not installed");
    // The standard print dialog, printing to a PDF file.
    CSceneFixture fixture(0x6F7 | CCmnSceneWidgetParams::StandardPrintDialog);
    const QString path = m_Folder->filePath(QStringLiteral("printed.pdf"));
    // Points the dialog's printer at a PDF file and accepts it without showing anything.
    CTestDialogRunnerScope runner([&path](QDialog &dialog) {
        auto &print = static_cast<CCmnPrintDialog &>(dialog);
        print.printer()->setOutputFileName(path);
        return int(QDialog::Accepted);
    });
    CTestMessageBoxScope boxes;
    fixture.Button(CCmnSceneWidget::PrintButton)->click();
    QCOMPARE(runner.Titles(), QStringList{"Print Pedigree"});
    // Printing to a file asks nothing, not even whether to view it.
    QCOMPARE(boxes.Requests().size(), 0);
    QCOMPARE(OrvPdfInfoField(path, QStringLiteral("Pages")), QStringLiteral("1"));
    QCOMPARE(OrvPdfInfoField(path, QStringLiteral("Creator")), QStringLiteral("Orvanta Pedigree"));
    QVERIFY(!fixture.AnyOutputScene());
}

void TestCmnSceneWidgetOutput::previewShowsThePreviewSceneAndPrintsThePrintScene()
{
    // With a separate print scene, the preview draws from its own scene and printing from the
    // print scene.
    CSceneFixture fixture(0x6F7 | CCmnSceneWidgetParams::SeparatePrintScene);
    const QString path = m_Folder->filePath(QStringLiteral("previewed.pdf"));
    CTestFileChooserScope chooser(path);
    CTestMessageBoxScope boxes;
    boxes.Answer(QMessageBox::No);
    int pages = -1;
    int previewPaints = -1;
    int printPaints = -1;
    int printedPaints = -1;
    CTestDialogRunnerScope runner([&](QDialog &dialog) {
        auto &preview = static_cast<CCmnPrintPreviewDialogEx &>(dialog);
        // Shows the dialog so that the preview draws its page before the counts are taken.
        dialog.show();
        pages = preview.PreviewWidget()->PageCount();
        // Probes are read for each context, so a nonzero count names the scene that a page was
        // drawn from.
        previewPaints = fixture.m_Owner->m_Probes.at(CmnSceneContextPrintPreview)->m_Paints;
        printPaints = fixture.m_Owner->m_Probes.at(CmnSceneContextPrint)->m_Paints;
        // The preview's printer has no printer behind it: it prints to a file.
        preview.Action(CCmnPrintPreviewDialogEx::PrintAction)->trigger();
        printedPaints = fixture.m_Owner->m_Probes.at(CmnSceneContextPrint)->m_Paints;
        // Returns whatever result the dialog holds after printing, so the runner does not force
        // accept or reject.
        return dialog.result();
    });
    fixture.Button(CCmnSceneWidget::PreviewButton)->click();
    QCOMPARE(runner.Titles(), QStringList{"Print Preview Pedigree"});
    // Preview (2) is allocated and populated before print (1).
    QCOMPARE(fixture.m_Owner->m_Log,
             (QStringList{"allocate 2", "populate 2", "allocate 1", "populate 1"}));
    QCOMPARE(pages, 1);
    QVERIFY(previewPaints > 0);
    // Zero before printing and positive after it: the preview never drew from the print scene, and
    // printing did.
    QCOMPARE(printPaints, 0);
    QVERIFY(printedPaints > 0);
    QVERIFY(ReadAll(path).startsWith("%PDF"));
    QVERIFY(Asked(boxes, 100));
    QVERIFY(!fixture.AnyOutputScene());
}

// Creates the application object and runs every test slot in declaration order; the moc include
// supplies the meta-object code for the Q_OBJECT class defined in this file.
QTEST_MAIN(TestCmnSceneWidgetOutput)
#include "tst_cmnscenewidgetoutput.moc"
