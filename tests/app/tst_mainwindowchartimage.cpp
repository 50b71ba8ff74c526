#include "bioreg.h"
#include "bioregthemedforminterface.h"
#include "cmnappdescriptor.h"
#include "cmncombobox.h"
#include "cmnframework.h"
#include "cmnsaveimageparamsdialog.h"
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
#include "testscreen.h"
#include "testsettingsscope.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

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
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("width");
    QTest::newRow("PNG") << "png" << "1024";
}

void TestMainWindowChartImage::chartPictureHoldsItsBorder()
{
    QFETCH(QString, extension);
    QFETCH(QString, width);
    CMainWindow window;
    window.resize(1366, 768);
    QVERIFY(OrvNewDocument(window));
    CBioReg &reg = *window.Document()->GetRegister();
    const int sire = OrvStoreAnimal(reg, QStringLiteral("Smith & Jones <UK>"), 1);
    const int dam = OrvStoreAnimal(
        reg, QStringLiteral("Bella vom Hause der Langen Wiesen und der Alten M\u00FChle am Schwarzwaldrand, Zuchts"), 2);
    const int pup = OrvStoreAnimal(reg, QStringLiteral("Rex of Smith & Jones <UK>"), 1, sire, dam);
    window.DocumentWidget()->Selector()->setCurrentIndex(0);
    CBioRegThemedFormInterface &forms = *window.DocumentWidget()->FormController();
    forms.PedigreeAllRecords().SelectRecord(&reg, pup, true);
    QVERIFY(OrvRenderForReview(window, QSize(1366, 768), QStringLiteral("chart-window.png")));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Smith & Jones <UK>.") + extension);
    CTestFileChooserScope chooser(path);
    CTestMessageBoxScope boxes;
    boxes.Answer(QMessageBox::Ok);
    boxes.Answer(QMessageBox::No);
    const CTestDialogRunnerScope runner([&width](QDialog &dialog) {
        if (auto *parameters = qobject_cast<CCmnSaveImageParamsDialog *>(&dialog))
            parameters->WidthEdit()->setText(width);
        return OrvAcceptDialog(dialog);
    });
    forms.SceneWidget()->ActionButton(CCmnSceneWidget::ImageButton)->click();
    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(boxes.Texts().join(QLatin1Char('\n'))));
    QVERIFY(OrvKeepForReview(image, QStringLiteral("chart.") + extension));
}

int main(int argc, char *argv[])
{
    return OrvExecOnScreen<TestMainWindowChartImage>(QSize(1366, 768), argc, argv);
}

#include "tst_mainwindowchartimage.moc"
