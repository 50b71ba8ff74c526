#include "../bio/reg/bioregtesting.h"
#include "cmnappdescriptor.h"
#include "cmnframework.h"
#include "cmnregexportcolsdialog.h"
#include "cmnregexportcolumns.h"
#include "document.h"
#include "mainwindow.h"
#include "mainwindowtesting.h"
#include "programstartup.h"
#include "testdialogrunnerscope.h"
#include "testfilechooserscope.h"
#include "testmessageboxscope.h"
#include "testpdftools.h"
#include "testherd.h"
#include "testsettingsscope.h"
#include "rendertesting.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

// The record table written as PDF through the window's File > Export Data...,
// from a register as large as a breeder's: the column dialog is gone before
// the work starts, the work shows its progress with Cancel, a cancel keeps the
// older file, and the pages show whole headings and the coefficients as the
// windows do.
class TestMainWindowTableExport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void cancelledPdfKeepsTheOlderFile();
    void pdfShowsWholeHeadingsAndPercentages();

private:
    QString PathOf(const QString &name) const { return m_Folder->filePath(name); }

    std::unique_ptr<CTestSettingsScope> m_Settings;
    std::unique_ptr<QTemporaryDir> m_Folder;
};

namespace {

constexpr int kName = -101;
constexpr int kSex = -102;
constexpr int kBorn = -103;
constexpr int kDied = -104;
constexpr int kSire = -105;
constexpr int kDam = -106;
constexpr int kCoefficient = -109;
const QString kExportColumnsKey = QStringLiteral("exportdatacolumns");
const QString kSmithAndJones = QStringLiteral("Smith & Jones <UK>");
// A kennel name of 80 characters, as long as a breeder's get.
const QString kLongKennelName =
    u"Bella vom Hause der Langen Wiesen und der Alten M\u00FChle am Schwarzwaldrand, Zuchts"_qs;

// A herd as large as a breeder's, in 17 generations, in a new document of the
// window, its first animals named as breeders name theirs.
constexpr int kHerdAnimals = 41523;

bool FillWithHerd(CMainWindow &window, const QStringList &firstNames)
{
    if (!OrvNewDocument(window))
        return false;
    const CTestPedigreeFile pedigree = MakeTestHerd(kHerdAnimals, 17, 140);
    CBioReg &reg = *window.Document()->GetRegister();
    if (!pedigree.error.isEmpty() || !AddPedigreeAnimals(reg, pedigree, pedigree.Count()))
        return false;
    for (int id = 1; id <= firstNames.size() && id <= pedigree.Count(); ++id)
        reg.GetBioRecord(id)->m_Name = firstNames.at(id - 1);
    reg.RebuildIndexLists();
    reg.RebuildParentIndex();
    return true;
}

// The columns the export's column dialog offers chosen, as the user chose them before.
void ChooseExportColumns(const CBioReg &reg, const QList<int> &ids)
{
    CCmnRegExportColumns columns;
    columns.Load(kExportColumnsKey, reg);
    columns.m_FieldIds = ids;
    columns.Save(kExportColumnsKey, reg);
}

// What the user saw while the export ran, looked at every few milliseconds
// that the work lets the window system in: the progress dialog's texts, and
// whether the column dialog still stood anywhere while progress showed.
struct CProgressWatch
{
    QStringList m_Labels;
    bool m_ColumnsDialogWithProgress = false;
    bool m_Cancelled = false;
};

// Exports the table as the file through File > Export Data..., accepting the
// columns and declining to view the file; with a cancel text, presses Cancel
// once the progress shows it. The messages shown.
QStringList ExportAsUser(CMainWindow &window, const QString &path, CProgressWatch &watch,
                         const QString &cancelAt = QString())
{
    CTestFileChooserScope chooser(path);
    CTestMessageBoxScope boxes;
    if (cancelAt.isEmpty())
        boxes.Answer(QMessageBox::No);
    const CTestDialogRunnerScope runner([](QDialog &dialog) { return OrvAcceptDialog(dialog); });
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *progress = qobject_cast<QProgressDialog *>(widget);
            if (!progress || !progress->isVisible())
                continue;
            if (watch.m_Labels.value(watch.m_Labels.size() - 1) != progress->labelText())
                watch.m_Labels << progress->labelText();
            if (!window.findChildren<CCmnRegExportColsDialog *>().isEmpty())
                watch.m_ColumnsDialogWithProgress = true;
            if (!watch.m_Cancelled && progress->labelText() == cancelAt) {
                watch.m_Cancelled = true;
                progress->findChild<QPushButton *>()->click();
            }
        }
    });
    poll.start();
    window.ExportAction()->trigger();
    return boxes.Texts();
}

} // namespace

void TestMainWindowTableExport::initTestCase()
{
    CCmnAppDescriptor descriptor;
    FillAppDescriptor(descriptor);
    CmnInitFramework(descriptor);
}

void TestMainWindowTableExport::init()
{
    m_Settings = std::make_unique<CTestSettingsScope>();
    CreateProgramSettings();
    m_Folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_Folder->isValid());
}

void TestMainWindowTableExport::cleanup()
{
    m_Folder.reset();
    DestroyProgramSettings();
    m_Settings.reset();
}

// Cancel while the pages are written: the older PDF stays as it was, no part
// of the new one is left beside it, and the export ends quietly as a cancel of
// the rows does, not as a failure.
void TestMainWindowTableExport::cancelledPdfKeepsTheOlderFile()
{
    CMainWindow window;
    window.show();
    QVERIFY(FillWithHerd(window, {}));
    QCOMPARE(window.Document()->GetRegister()->GetRecordCount(), kHerdAnimals);
    const QString path = PathOf(QStringLiteral("herd.pdf"));
    const QByteArray older("%PDF-1.4 the breeder's older table");
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(older), older.size());
    }

    CProgressWatch watch;
    QCOMPARE(ExportAsUser(window, path, watch, QStringLiteral("Writing Pages")), QStringList());
    QVERIFY2(watch.m_Cancelled, qPrintable(watch.m_Labels.join(u',')));
    QVERIFY(!watch.m_ColumnsDialogWithProgress);
    QCOMPARE(watch.m_Labels.constLast(), QStringLiteral("Writing Pages"));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), older);
    QCOMPARE(QDir(m_Folder->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"herd.pdf"});
}

// The pages of the whole register: every heading's words whole even in the
// narrowest column, and the coefficients as percentages.
void TestMainWindowTableExport::pdfShowsWholeHeadingsAndPercentages()
{
    if (!OrvPdfToolsInstalled())
        QSKIP("poppler's tools are not installed");
    CMainWindow window;
    window.show();
    const QStringList names{kSmithAndJones, kLongKennelName};
    QVERIFY(FillWithHerd(window, names));
    const CBioReg &reg = *window.Document()->GetRegister();
    const QList<int> columns{kName, kSex, kBorn, kDied, kSire, kDam, kCoefficient};
    ChooseExportColumns(reg, columns);
    const QString path = PathOf(QStringLiteral("herd.pdf"));

    CProgressWatch watch;
    QCOMPARE(ExportAsUser(window, path, watch),
             QStringList{"Would you like to view the file you just created?"});
    QVERIFY(!watch.m_ColumnsDialogWithProgress);
    QCOMPARE(watch.m_Labels.value(watch.m_Labels.size() - 1), QStringLiteral("Writing Pages"));

    QVERIFY(!OrvRenderPdfPage(path, 60, OrvReviewFilePath(QStringLiteral("herd-table.png"))).isNull());
    const QString text = OrvPdfText(path);
    QVERIFY(!text.isEmpty());
    for (const int id : columns) {
        for (const QString &word : reg.GetFieldLabel(id, false).split(u' ')) {
            const QRegularExpression whole(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(word)));
            QVERIFY2(text.contains(whole), qPrintable(word));
        }
    }
    const QRegularExpression percent(QStringLiteral("\\b\\d+\\.\\d\\d%"));
    const QRegularExpression fraction(QStringLiteral("\\b0\\.\\d{4}\\b"));
    QVERIFY(text.count(percent) >= reg.GetRecordCount());
    QCOMPARE(text.count(fraction), 0);
    // The name's markup characters printed as they are; it may wrap at its
    // words, the headings taking their lines first.
    QStringList words;
    for (const SOrvPdfWord &word : OrvPdfWords(path))
        words << word.m_Text;
    QVERIFY2(words.join(u' ').contains(kSmithAndJones), qPrintable(words.mid(0, 60).join(u' ')));
}

QTEST_MAIN(TestMainWindowTableExport)
#include "tst_mainwindowtableexport.moc"
