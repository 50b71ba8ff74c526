/*
 * Builds a sire, a dam and their pup in a new window, shows the pup's chart and saves it as a PNG
 * through the scene's image button, with every question answered by test scopes. The file chooser
 * returns a fixed path, message boxes get Ok and then No, and the dialog runner types the row's
 * width into the image parameters before accepting. The saved picture is then checked for its
 * width and for the ink at its four edges.
 */
#include "bioreg.h"
#include "bioregthemedforminterface.h"
#include "cmnappdescriptor.h"
#include "cmncombobox.h"
#include "cmnframework.h"
#include "cmnsaveimageparamsdialog.h"
#include "cmnscenewidget.h"
#include "document.h"
#include "edgetesting.h"
#include "documentwidget.h"
#include "mainwindow.h"
#include "mainwindowtesting.h"
#include "programstartup.h"
#include "rendertesting.h"
#include "testdialogrunnerscope.h"
#include "testfilechooserscope.h"
#include "testmessageboxscope.h"
#include "testscreen.h"
#include "testsettingsscope.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

// The chart of an animal written as a picture through the window: the picture
// holds the whole chart, its outer border with background beyond it.
class TestMainWindowChartImage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void chartPictureHoldsItsBorder_data();
    void chartPictureHoldsItsBorder();

private:
    // Made in init before the program settings and reset in cleanup after they are destroyed, so
    // those settings always live inside this scope.
    std::unique_ptr<CTestSettingsScope> m_Settings;
};

void TestMainWindowChartImage::initTestCase()
{
    CCmnAppDescriptor descriptor;
    FillAppDescriptor(descriptor);
    CmnInitFramework(descriptor);
}

void TestMainWindowChartImage::init()
{
    m_Settings = std::make_unique<CTestSettingsScope>();
    CreateProgramSettings();
}

void TestMainWindowChartImage::cleanup()
{
    DestroyProgramSettings();
    m_Settings.reset();
}

void TestMainWindowChartImage::chartPictureHoldsItsBorder_data()
{
    // A string because it is typed into the width edit as text and compared with the image's width
    // turned into text.
    QTest::addColumn<QString>("width");
    QTest::newRow("proposed size") << "1024";
    // Some 6 megapixels: drawn in bands.
    QTest::newRow("poster") << "3000";
}

void TestMainWindowChartImage::chartPictureHoldsItsBorder()
{
    QFETCH(QString, width);
    CMainWindow window;
    window.resize(1366, 768);
    QVERIFY(OrvNewDocument(window));
    CBioReg &reg = *window.Document()->GetRegister();
    const int sire = OrvStoreAnimal(reg, QStringLiteral("Smith & Jones <UK>"), 1);
    const int dam = OrvStoreAnimal(
        reg, QStringLiteral("Bella vom Hause der Langen Wiesen und der Alten M\u00FChle am Schwarzwaldrand, Zuchts"),
        2);
    const int pup = OrvStoreAnimal(reg, QStringLiteral("Rex of Smith & Jones <UK>"), 1, sire, dam);
    window.DocumentWidget()->Selector()->setCurrentIndex(0);
    CBioRegThemedFormInterface &forms = *window.DocumentWidget()->FormController();
    // Selecting the pup makes its chart the one that the image button writes.
    forms.RecordLists().Panel(CBioRegFormRecordLists::PedigreeList).SelectRecord(&reg, pup, true);
    QVERIFY(OrvRenderForReview(window, QSize(1366, 768), QStringLiteral("chart-window.png")));

    QTemporaryDir folder;
    // The file name keeps the sire's ampersand and angle brackets.
    const QString path = folder.filePath(QStringLiteral("Smith & Jones <UK>.png"));
    CTestFileChooserScope chooser(path);
    CTestMessageBoxScope boxes;
    boxes.Answer(QMessageBox::Ok);
    boxes.Answer(QMessageBox::No);
    // Only the image parameters dialog gets the width; any other dialog is accepted as it stands.
    const CTestDialogRunnerScope runner([&width](QDialog &dialog) {
        if (auto *parameters = qobject_cast<CCmnSaveImageParamsDialog *>(&dialog))
            parameters->WidthEdit()->setText(width);
        return OrvAcceptDialog(dialog);
    });
    forms.Screen().SceneWidget()->ActionButton(CCmnSceneWidget::ImageButton)->click();
    const QImage image(path);
    // On failure, the message boxes' texts show what stopped the save.
    QVERIFY2(!image.isNull(), qPrintable(boxes.Texts().join(QLatin1Char('\n'))));
    QCOMPARE(QString::number(image.width()), width);
    QVERIFY(OrvKeepForReview(image, QStringLiteral("chart-%1.png").arg(width)));
    // Ink is any pixel that is not fully transparent and has a channel below 160: (200, 150, 220)
    // counts, while (200, 200, 200) does not.
    const TOrvInk ink = [](const QColor &colour) {
        return colour.alpha() > 0 && std::min({colour.red(), colour.green(), colour.blue()}) < 160;
    };
    // The boxes' borders are the chart's outermost lines: on every side
    // background lies beyond them, and they are as wide as on the others (a
    // pixel apart, as lines of a fractional width fall on the pixels).
    const QString edges = OrvEdgesText(image, ink);
    // Starting at the image's width lets the first edge set the minimum.
    int narrowest = image.width();
    int widest = 0;
    for (const Qt::Edge side : {Qt::LeftEdge, Qt::TopEdge, Qt::RightEdge, Qt::BottomEdge}) {
        const COrvEdge edge = OrvEdgeOf(image, side, ink);
        QVERIFY2(edge.m_Background >= 1, qPrintable(edges));
        narrowest = std::min(narrowest, edge.m_Ink);
        widest = std::max(widest, edge.m_Ink);
    }
    // For example, ink widths of 2, 2, 3 and 2 pass, while 1 and 3 fail.
    QVERIFY2(narrowest >= 1 && widest - narrowest <= 1, qPrintable(edges));
}

int main(int argc, char *argv[])
{
    return OrvExecOnScreen<TestMainWindowChartImage>(QSize(1366, 768), argc, argv);
}

#include "tst_mainwindowchartimage.moc"
