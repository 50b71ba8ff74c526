#include "biobuiltinfields.h"
#include "cmnregexportcolumns.h"
#include "mainwindowdocumentfixture.h"
#include "rendertesting.h"
#include "testfilechooserscope.h"
#include "testherd.h"
#include "testmessageboxscope.h"
#include "testprogressdelayscope.h"

#include <QApplication>
#include <QMap>
#include <QProgressDialog>
#include <QPushButton>
#include <QWizard>

#include <functional>

namespace {

// Enough animals for every phase of the export to reach its dialog.
constexpr int kAnimals = 3000;

// Where the progress stood on the screen at one phase.
struct CPhaseLook
{
    QRect m_Frame;
    // Empty where the phase has no Cancel.
    QRect m_Cancel;

    friend bool operator==(const CPhaseLook &, const CPhaseLook &) = default;
};

QString Describe(const QMap<QString, QList<CPhaseLook>> &looks)
{
    QString text;
    QDebug debug(&text);
    for (auto it = looks.cbegin(); it != looks.cend(); ++it) {
        for (const CPhaseLook &look : it.value())
            debug << it.key() << look.m_Frame << look.m_Cancel << "\n";
    }
    return text;
}

// Hands every event of the program to the function, before its receiver.
class CEventWatch : public QObject
{
public:
    explicit CEventWatch(std::function<void(QObject *, QEvent *)> seen)
        : m_Seen(std::move(seen))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        m_Seen(watched, event);
        return false;
    }

private:
    std::function<void(QObject *, QEvent *)> m_Seen;
};

} // namespace

// The export's progress as the user watches it: one box that keeps its size and
// its Cancel under the pointer from phase to phase.
class TestMainWindowExportProgress : public QObject, private CMainWindowDocumentFixture
{
    Q_OBJECT
private slots:
    void initTestCase() { InitFramework(); }
    void init() { InitFolder(); }
    void cleanup() { CleanupFolder(); }

    void boxStaysPutAcrossPhases_data();
    void boxStaysPutAcrossPhases();
};

void TestMainWindowExportProgress::boxStaysPutAcrossPhases_data()
{
    QTest::addColumn<QString>("file");
    // The phases the box shows at least, however fast the machine: those the
    // window's own thread runs. A web page is written in one phase.
    QTest::addColumn<int>("phases");
    QTest::newRow("delimited text") << "herd.csv" << 1;
    QTest::newRow("PDF") << "herd.pdf" << 2;
    QTest::newRow("OpenDocument") << "herd.odt" << 1;
}

void TestMainWindowExportProgress::boxStaysPutAcrossPhases()
{
    QFETCH(QString, file);
    QFETCH(int, phases);
    const CTestPedigreeFile herd = MakeTestHerd(kAnimals, 17, 85);
    QVERIFY2(herd.error.isEmpty(), qPrintable(herd.error));
    CMainWindow window;
    QVERIFY(ShowWithNewDocument(window));
    QVERIFY(AddHerd(window, herd, kAnimals));
    CBioReg &reg = *window.Document()->GetRegister();
    CCmnRegExportColumns columns;
    const QString key = QStringLiteral("exportdatacolumns");
    columns.Load(key, reg);
    // The coefficients are computed first, under a phase of a long name.
    columns.m_FieldIds = {-101, -102, -105, -106, kBioInbreedingFieldId};
    columns.Save(key, reg);

    const CTestProgressDelayScope delay(0);
    CTestFileChooserScope chooser(PathOf(file));
    CTestMessageBoxScope boxes;
    boxes.Answer(QMessageBox::No);
    const CTestDialogRunnerScope runner([](QDialog &dialog) {
        return qobject_cast<QWizard *>(&dialog) ? OrvFinishWizard(dialog) : OrvAcceptDialog(dialog);
    });
    // Each phase by its label: the places the box stood in, and a picture of the
    // first. Taken whenever a box paints, so that no phase passes unseen however
    // fast it runs.
    QMap<QString, QList<CPhaseLook>> looks;
    // The picture paints the box again.
    bool grabbing = false;
    CEventWatch watch([&](QObject *object, QEvent *event) {
        if (grabbing)
            return;
        // What is painted stands where the user sees it: a box that moves or
        // changes size paints again. Shows and moves come before the box is placed.
        const QEvent::Type type = event->type();
        const auto *widget = qobject_cast<QWidget *>(object);
        auto *progress = widget ? qobject_cast<QProgressDialog *>(widget->window()) : nullptr;
        if (!progress || !progress->isVisible() || type != QEvent::Paint)
            return;
        const auto *cancel = progress->findChild<QPushButton *>();
        CPhaseLook seen{progress->frameGeometry(), {}};
        if (cancel && cancel->isVisibleTo(progress))
            seen.m_Cancel = QRect(progress->mapToGlobal(cancel->geometry().topLeft()), cancel->size());
        QList<CPhaseLook> &phase = looks[progress->labelText()];
        if (phase.contains(seen))
            return;
        if (phase.isEmpty()) {
            const QString name =
                QStringLiteral("export-progress-%1-%2.png").arg(QFileInfo(file).suffix()).arg(looks.size());
            grabbing = true;
            OrvKeepForReview(progress->grab().toImage(), name);
            grabbing = false;
        }
        phase.append(seen);
    });
    window.ExportAction()->trigger();
    QCOMPARE(boxes.Texts(), QStringList{"Would you like to view the file you just created?"});

    // The phases the user saw, each where the first one stood.
    QVERIFY2(looks.size() >= phases, qPrintable(Describe(looks)));
    const CPhaseLook first = looks.first().first();
    for (const QList<CPhaseLook> &phase : std::as_const(looks)) {
        for (const CPhaseLook &seen : phase) {
            QVERIFY2(seen.m_Frame == first.m_Frame, qPrintable(Describe(looks)));
            QVERIFY2(seen.m_Cancel.isEmpty() || seen.m_Cancel == first.m_Cancel, qPrintable(Describe(looks)));
        }
    }
}

QTEST_MAIN(TestMainWindowExportProgress)
#include "tst_mainwindowexportprogress.moc"
