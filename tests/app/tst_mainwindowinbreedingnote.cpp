/*
 * Checks where the user meets the note that the inbreeding coefficient was computed over a limited
 * number of generations. One test exports a herd's table in each format. It expects the note in
 * the written file only when the foal's sire line runs deeper than a limit other than all
 * generations, and never in delimited text. The other test shows a foal's pedigree chart, finds
 * the box that carries a hover note and sends a tooltip event at it. Both tests build the herd
 * with AddFoal on a new document, and each test function gets fresh settings and a temporary
 * folder, released in reverse by cleanup.
 */
#include "../bio/reg/bioregtesting.h"
#include "bioregpedigree.h"
#include "bioregthemedforminterface.h"
#include "cmnappdescriptor.h"
#include "cmnform.h"
#include "cmnformbox.h"
#include "cmnframework.h"
#include "cmngraphicsrectitemex.h"
#include "cmnprintpreviewgraphicsview.h"
#include "cmnscenewidget.h"
#include "document.h"
#include "documentwidget.h"
#include "mainwindow.h"
#include "mainwindowtesting.h"
#include "programstartup.h"
#include "rendertesting.h"
#include "testdialogrunnerscope.h"
#include "testfilechooserscope.h"
#include "testmessageboxscope.h"
#include "testpdftools.h"
#include "testsettingsscope.h"

#include <QApplication>
#include <QFile>
#include <QHelpEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <memory>

namespace {

// This is the note's plain text for a limit of 8. The chart test sets no limit and still expects
// this text.
const QString kNote = QStringLiteral("Computed over 8 generations (File > Preferences > Inbreeding).");
// The '&' and '<>' must be escaped by the web page and spreadsheet exports.
const QString kSmithAndJones = QStringLiteral("Smith & Jones <UK>");
const QString kLongKennelName =
    u"Bella vom Hause der Langen Wiesen und der Alten M\u00FChle am Schwarzwaldrand, Zuchts"_qs;

// A foal whose sire's line runs `lines` generations above it, stored as the
// record commands store animals; the foal's id.
int AddFoal(CBioReg &reg, int lines)
{
    // Zero stands for no sire. The loop runs from the top generation down, so each animal stored
    // becomes the sire of the next. With lines = 3: generation 3 has no sire, generation 2 has
    // generation 3, generation 1 has generation 2, and the foal's sire is generation 1, three
    // generations of sires above the foal.
    int sire = 0;
    for (int generation = lines; generation >= 1; --generation)
        sire = OrvStoreAnimal(reg, QStringLiteral("Sire of generation %1").arg(generation), 1, sire);
    // The dam has no parents, so only the sire line reaches the limit.
    const int dam = OrvStoreAnimal(reg, kLongKennelName, 2);
    return OrvStoreAnimal(reg, kSmithAndJones, 2, sire, dam);
}

void SetLimit(CBioReg &reg, int generations)
{
    // The current settings are read and changed in one field, so the other inbreeding settings are
    // kept.
    CBioInbreedingSettings settings = reg.GetInbreedingSettings();
    settings.m_Generations = generations;
    reg.SetInbreedingSettings(settings);
}

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    // An unreadable file gives an empty array, so the content checks then fail instead of reading
    // nothing silently.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The note that the generation limit cut the ancestry, as the user meets it:
// in the exported table of every animal and when pointing at a chart's
// coefficient.
class TestMainWindowInbreedingNote : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void tableNotesTheLimitBesideTheHeading_data();
    void tableNotesTheLimitBesideTheHeading();
    void chartSaysItWhenPointedAt();

private:
    std::unique_ptr<CTestSettingsScope> m_Settings;
    std::unique_ptr<QTemporaryDir> m_Folder;
};

void TestMainWindowInbreedingNote::initTestCase()
{
    CCmnAppDescriptor descriptor;
    FillAppDescriptor(descriptor);
    CmnInitFramework(descriptor);
}

void TestMainWindowInbreedingNote::init()
{
    m_Settings = std::make_unique<CTestSettingsScope>();
    CreateProgramSettings();
    m_Folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_Folder->isValid());
}

void TestMainWindowInbreedingNote::cleanup()
{
    m_Folder.reset();
    DestroyProgramSettings();
    m_Settings.reset();
}

void TestMainWindowInbreedingNote::tableNotesTheLimitBesideTheHeading_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("expected");
    // In the web page, '>' arrives as "&gt;".
    const QString escaped = QStringLiteral("Computed over 8 generations (File &gt; Preferences &gt; Inbreeding).");
    // {label}: the coefficient's heading in the document's words.
    const QString html = QStringLiteral("<p>{label}: %1</p>").arg(escaped);
    // The spreadsheet carries the note as an HTML cell comment in which only '>' is escaped.
    const QString comment = QStringLiteral("<Comment><ss:Data xmlns=\"http://www.w3.org/TR/REC-html40\">%1</ss:Data>"
                                           "</Comment>")
                                .arg(QString(kNote).replace(u'>', QStringLiteral("&gt;")));
    // A sire line of 9 generations is deeper than the limit of 8, so the note is expected; the
    // next row, at exactly 8, expects none.
    QTest::newRow("web page, deeper than the limit") << "herd.html" << 9 << 8 << html;
    QTest::newRow("web page, shallower") << "herd.html" << 8 << 8 << QString();
    // With all generations computed, no ancestry is cut, even for 30 generations.
    QTest::newRow("web page, all generations")
        << "herd.html" << 30 << int(CBioInbreedingSettings::kAllGenerations) << QString();
    QTest::newRow("spreadsheet, deeper than the limit") << "herd.xml" << 9 << 8 << comment;
    QTest::newRow("spreadsheet, shallower") << "herd.xml" << 4 << 8 << QString();
    QTest::newRow("printed table, deeper than the limit")
        << "herd.pdf" << 9 << 8 << QStringLiteral("{label}: %1").arg(kNote);
    QTest::newRow("printed table, shallower") << "herd.pdf" << 8 << 8 << QString();
    // Delimited text carries no note: it must read back as it was written.
    QTest::newRow("delimited text, deeper than the limit") << "herd.csv" << 9 << 8 << QString();
}

void TestMainWindowInbreedingNote::tableNotesTheLimitBesideTheHeading()
{
    QFETCH(QString, file);
    QFETCH(int, lines);
    QFETCH(int, limit);
    QFETCH(QString, expected);
    // The PDF's text is read with poppler's tools, so the PDF rows are skipped without them.
    if (file.endsWith(u".pdf") && !OrvPdfToolsInstalled())
        QSKIP("poppler's tools are not installed");
    CMainWindow window;
    window.show();
    QVERIFY(OrvNewDocument(window));
    CBioReg &reg = *window.Document()->GetRegister();
    // The limit is set before the foal is added.
    SetLimit(reg, limit);
    AddFoal(reg, lines);

    const QString path = m_Folder->filePath(file);
    CTestFileChooserScope chooser(path);
    CTestMessageBoxScope boxes;
    // The view-the-file question is answered No, so no viewer opens.
    boxes.Answer(QMessageBox::No);
    // Wizards are finished and any other dialog is accepted, so the export runs with its defaults.
    const CTestDialogRunnerScope runner([](QDialog &dialog) {
        return qobject_cast<QWizard *>(&dialog) ? OrvFinishWizard(dialog) : OrvAcceptDialog(dialog);
    });
    window.ExportAction()->trigger();
    // The view question must be the only message box the export raises.
    QCOMPARE(boxes.Texts(), QStringList{"Would you like to view the file you just created?"});

    expected.replace(QStringLiteral("{label}"), reg.GetFieldLabel(kBioInbreedingFieldId, false));
    // The spreadsheet's XML is indented: only what lies between its tags counts.
    const QString written = (file.endsWith(u".pdf") ? OrvPdfText(path) : QString::fromUtf8(ReadAll(path)))
                                .replace(QRegularExpression(QStringLiteral(">\\s+<")), QStringLiteral("><"));
    // The printed table lays a name out over lines of its column.
    QVERIFY(written.contains(kSmithAndJones.toHtmlEscaped()) || written.contains(kSmithAndJones)
            || written.contains(QStringLiteral("Smith & Jones")));
    // A page image is kept for review only when a PDF should hold the note.
    if (file.endsWith(u".pdf") && !expected.isEmpty())
        QVERIFY(!OrvRenderPdfPage(path, 80, OrvReviewFilePath(QStringLiteral("inbreeding-note-table.png"))).isNull());
    // When no note is expected, even a differently worded note ("Computed over …") fails the row.
    if (expected.isEmpty())
        QVERIFY2(!written.contains(QStringLiteral("Computed over")), qPrintable(written));
    else
        QVERIFY2(written.contains(expected), qPrintable(written));
}

// The pedigree of an animal whose ancestry the limit cut: its title shows the
// coefficient, and pointing at it tells how far back it was computed.
void TestMainWindowInbreedingNote::chartSaysItWhenPointedAt()
{
    CMainWindow window;
    QVERIFY(OrvNewDocument(window));
    CBioReg &reg = *window.Document()->GetRegister();
    // A sire line of 10 generations is deeper than the limit the note names.
    const int foal = AddFoal(reg, 10);
    CBioRegThemedFormInterface &forms = *window.DocumentWidget()->FormController();
    forms.Host().SetPedigreeSubject(foal);
    window.show();
    window.resize(1366, 768);
    // The chart must be on screen before positions in its view mean anything.
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QSharedPointer<CBioRegPedigree> &pedigree = forms.Kinds().Pedigree();
    QVERIFY(pedigree);
    QSharedPointer<CCmnFormBox> noted;
    // If several boxes carry a note, the last one found is used.
    for (const QSharedPointer<CCmnFormBox> &box : pedigree->Boxes()) {
        if (!box->HoverNote().isEmpty())
            noted = box;
    }
    QVERIFY(noted);
    // The tip wraps the escaped note in a paragraph that does not break lines.
    QCOMPARE(noted->HoverNote(), QStringLiteral("<p style='white-space:nowrap'>%1</p>").arg(kNote.toHtmlEscaped()));

    CCmnPrintPreviewGraphicsView *view = forms.Screen().SceneWidget()->View();
    // The centre of the box's top item is mapped from scene coordinates into the view's viewport,
    // and the event carries the same point in global coordinates.
    const QPoint at = view->mapFromScene(noted->TopItem()->sceneBoundingRect().center());
    QHelpEvent help(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
    QApplication::sendEvent(view->viewport(), &help);
    // The tooltip shows asynchronously, so the comparison is retried until it matches or times
    // out.
    QTRY_COMPARE(QToolTip::text(), noted->HoverNote());

    // The window with the tip drawn where it shows, for a look.
    QImage image = window.grab().toImage();
    // The tip is its own top-level widget and is missing from the window's grab, so it is painted
    // onto the image at its position relative to the window.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("QTipLabel") && widget->isVisible()) {
            QPainter painter(&image);
            painter.drawImage(window.mapFromGlobal(widget->pos()), widget->grab().toImage());
        }
    }
    QVERIFY(OrvKeepForReview(image, QStringLiteral("inbreeding-note-tooltip.png")));
    // The tip is hidden so that it does not stay open after the test.
    QToolTip::hideText();
}

QTEST_MAIN(TestMainWindowInbreedingNote)
#include "tst_mainwindowinbreedingnote.moc"
