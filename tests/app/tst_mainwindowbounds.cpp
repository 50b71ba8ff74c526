#include "../bio/reg/bioregtesting.h"
#include "biobuiltinfields.h"
#include "bioreg.h"
#include "bioregthemedforminterface.h"
#include "cmnappdescriptor.h"
#include "cmncombobox.h"
#include "cmnframework.h"
#include "cmnlistview.h"
#include "cmnregexportcolumns.h"
#include "cmntext.h"
#include "cmngraphicstextitem.h"
#include "document.h"
#include "documentwidget.h"
#include "mainwindow.h"
#include "mainwindowtesting.h"
#include "programstartup.h"
#include "rendertesting.h"
#include "testdialogrunnerscope.h"
#include "testfilechooserscope.h"
#include "testherd.h"
#include "testmessageboxscope.h"
#include "testprogressdelayscope.h"
#include "testsettingsscope.h"

#include <QApplication>
#include <QComboBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QGraphicsView>
#include <QTest>

#include <memory>
#include <optional>

// What the window does with a user's text far longer than any box or list can
// show (a damaged file's name of a megabyte): it shows what fits, marked as
// cut, and stays at hand.
class TestMainWindowBounds : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void chartOfAHugeNameLaysOutWhatItShows();
    void cancelWhileTheCoefficientsAreComputedStopsTheExport();

private:
    std::unique_ptr<CTestSettingsScope> m_Settings;
    std::unique_ptr<QTemporaryDir> m_Folder;
    std::optional<CTestProgressDelayScope> m_ProgressAtOnce;
};

namespace {

constexpr int kHerdAnimals = 100000;
constexpr int kName = -101;
constexpr int kSire = -105;
constexpr int kDam = -106;
const QString kExportColumnsKey = QStringLiteral("exportdatacolumns");
const QString kCoefficients = QStringLiteral("Computing Coefficients of Inbreeding");
const QString kSmithAndJones = QStringLiteral("Smith & Jones <UK>");
// A kennel name of 80 characters, as long as a breeder's get.
const QString kLongKennelName =
    u"Bella vom Hause der Langen Wiesen und der Alten M\u00FChle am Schwarzwaldrand, Zuchts"_qs;

// A name of a megabyte, words and all, as a damaged file gives one.
QString HugeName()
{
    QString name = kSmithAndJones + QLatin1Char(' ');
    while (name.size() < 1024 * 1024)
        name += kLongKennelName + QLatin1Char(' ');
    return name;
}

// The box texts of the charts the window shows.
QList<const CCmnGraphicsTextItem *> ChartTextItems(const QWidget &window)
{
    QList<const CCmnGraphicsTextItem *> items;
    for (const QGraphicsView *view : window.findChildren<QGraphicsView *>()) {
        if (!view->scene())
            continue;
        for (const QGraphicsItem *item : view->scene()->items()) {
            if (const auto *text = dynamic_cast<const CCmnGraphicsTextItem *>(item); text && text->isVisible())
                items.append(text);
        }
    }
    return items;
}

} // namespace

void TestMainWindowBounds::initTestCase()
{
    CCmnAppDescriptor descriptor;
    FillAppDescriptor(descriptor);
    CmnInitFramework(descriptor);
}

void TestMainWindowBounds::init()
{
    m_Settings = std::make_unique<CTestSettingsScope>();
    CreateProgramSettings();
    m_Folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_Folder->isValid());
    m_ProgressAtOnce.emplace(0);
}

void TestMainWindowBounds::cleanup()
{
    m_ProgressAtOnce.reset();
    m_Folder.reset();
    DestroyProgramSettings();
    m_Settings.reset();
}

void TestMainWindowBounds::chartOfAHugeNameLaysOutWhatItShows()
{
    CMainWindow window;
    window.resize(1366, 768);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(OrvNewDocument(window));
    CBioReg &reg = *window.Document()->GetRegister();
    const QString huge = HugeName();
    const int sire = OrvStoreAnimal(reg, huge, 1);
    const int dam = OrvStoreAnimal(reg, kLongKennelName, 2);
    const int pup = OrvStoreAnimal(reg, huge, 1, sire, dam);
    window.DocumentWidget()->Selector()->setCurrentIndex(0);
    CBioRegThemedFormInterface &forms = *window.DocumentWidget()->FormController();
    forms.RecordLists().Panel(CBioRegFormRecordLists::PedigreeList).SelectRecord(&reg, pup, true);
    QVERIFY(OrvRenderForReview(window, QSize(1366, 768), QStringLiteral("chart-huge-name.png")));

    // The whole chart costs less than one layout of the name would, and the
    // boxes that show it say that it goes on.
    qint64 laidOut = 0;
    int cut = 0;
    for (const CCmnGraphicsTextItem *item : ChartTextItems(window)) {
        laidOut += item->LastFitWork().m_Characters;
        if (item->toPlainText().contains(kSmithAndJones)) {
            QVERIFY(item->toPlainText().endsWith(QStringLiteral("...")));
            ++cut;
        }
    }
    QVERIFY2(laidOut < huge.size(), qPrintable(QString::number(laidOut)));
    // The subject's box and its sire's.
    QCOMPARE(cut, 2);

    // The list's rows show a line of the name, not all of it.
    int rows = 0;
    for (const CCmnListView *view : window.findChildren<CCmnListView *>()) {
        for (int row = 0; view->model() && row < view->model()->rowCount(); ++row, ++rows)
            QVERIFY(view->model()->index(row, 0).data().toString().size() <= CmnMostShownCharacters);
    }
    QVERIFY(rows >= 3);
}

// A CSV export of a large herd with its coefficients: the progress shows
// while they are computed, and a Cancel there stops the export before any
// row, and ends quietly: the user asked for it.
void TestMainWindowBounds::cancelWhileTheCoefficientsAreComputedStopsTheExport()
{
    CMainWindow window;
    window.show();
    QVERIFY(OrvNewDocument(window));
    CBioReg &reg = *window.Document()->GetRegister();
    const CTestPedigreeFile herd = MakeTestHerd(kHerdAnimals, 17, 140);
    QVERIFY(herd.error.isEmpty());
    QVERIFY(AddPedigreeAnimals(reg, herd, herd.Count()));
    reg.RebuildIndexLists();
    reg.RebuildParentIndex();
    CCmnRegExportColumns columns;
    columns.Load(kExportColumnsKey, reg);
    columns.m_FieldIds = {kName, kSire, kDam, kBioInbreedingFieldId};
    columns.Save(kExportColumnsKey, reg);

    const QString path = m_Folder->filePath(QStringLiteral("herd.csv"));
    CTestFileChooserScope chooser(path);
    CTestMessageBoxScope boxes;
    const CTestDialogRunnerScope runner([](QDialog &dialog) { return OrvFinishWizard(dialog); });
    QStringList labels;
    bool cancelled = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *progress = qobject_cast<QProgressDialog *>(widget);
            if (!progress || !progress->isVisible())
                continue;
            if (labels.value(labels.size() - 1) != progress->labelText())
                labels << progress->labelText();
            if (!cancelled && progress->labelText() == kCoefficients) {
                cancelled = true;
                QVERIFY(OrvKeepForReview(progress->grab().toImage(), QStringLiteral("export-coefficients.png")));
                progress->findChild<QPushButton *>()->click();
            }
        }
    });
    poll.start();
    window.ExportAction()->trigger();
    QVERIFY2(cancelled, qPrintable(labels.join(u',')));
    QCOMPARE(labels, QStringList{kCoefficients});
    QCOMPARE(boxes.Texts(), QStringList());
}

QTEST_MAIN(TestMainWindowBounds)
#include "tst_mainwindowbounds.moc"
