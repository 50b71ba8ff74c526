/*
 * Tests the sample chooser on a folder laid out in a temporary directory. config.txt gives the
 * title, the list label and the size as percentages of the screen. Each .info file gives a NAME, a
 * DATA file and, after a blank line, an HTML description. Prepare lists the names sorted, selects
 * the first row and shows its description. OK or a double-click accepts, and ChosenPath joins the
 * folder with the chosen DATA name. A folder with no usable entry falls back to a default title
 * and chooses nothing.
 */
#include "cmnappdescriptor.h"
#include "cmndialogbuttonbox.h"
#include "cmnframework.h"
#include "cmninbuiltsampleselectdialog.h"
#include "cmnlabel.h"
#include "cmnlistwidget.h"
#include "cmntextedit.h"
#include "rendertesting.h"
#include "usertexts.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// True only when the file opened and every byte was written.
bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QStringList ListTexts(const CCmnListWidget *list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

// A folder of three samples laid out as the shipped one is.
struct CSampleFolder
{
    CSampleFolder()
    {
        const QString path = m_Dir.path();
        // The && chain stops at the first failed write, leaving m_Written false, and each test
        // checks it before using the folder.
        m_Written = WriteFile(path + "/config.txt",
                              "TITLE=Sample Pedigrees\nLABEL=Select a sample pedigree\nWIDTHPERCENT=40\n"
                              "HEIGHTPERCENT=40\n")
                    && WriteFile(path + "/dog.info", "NAME Dog Pedigree\nDATA dog.orv\n\n<p>Dogs of Smith &amp; "
                                                     "Jones &lt;UK&gt;.</p>\n")
                    && WriteFile(path + "/cat.info", "NAME Cat Pedigree\nDATA cat.orv\n\n<p>Cats.</p>\n")
                    && WriteFile(path + "/horse.info", "NAME Horse Pedigree\nDATA horse.orv\n\n<p>Horses.</p>\n");
    }

    QTemporaryDir m_Dir;
    bool m_Written = false;
};

} // namespace

class TestCmnInbuiltSampleSelectDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void showsFolderAsConfigured();
    void rowShowsItsDescription();
    void okReturnsChosenPath();
    void doubleClickAccepts();
    void emptyFolderChoosesNothing();
};

void TestCmnInbuiltSampleSelectDialog::initTestCase()
{
    CmnInitFramework(CCmnAppDescriptor());
}

void TestCmnInbuiltSampleSelectDialog::showsFolderAsConfigured()
{
    CSampleFolder folder;
    QVERIFY(folder.m_Written);
    CCmnInbuiltSampleSelectDialog dialog(folder.m_Dir.path());
    dialog.Prepare();

    QCOMPARE(dialog.windowTitle(), QStringLiteral("Sample Pedigrees"));
    const QList<CCmnLabel *> labels = dialog.findChildren<CCmnLabel *>();
    QCOMPARE(labels.size(), 1);
    // The configured LABEL is shown with a colon added after it.
    QCOMPARE(OrvShownMnemonicText(labels.first()->text()), QStringLiteral("Select a sample pedigree:"));
    // Rows are sorted by name, not by the order the files were written.
    QCOMPARE(ListTexts(dialog.ListWidget()), (QStringList{"Cat Pedigree", "Dog Pedigree", "Horse Pedigree"}));
    QCOMPARE(dialog.ListWidget()->currentRow(), 0);
    QCOMPARE(dialog.DescriptionView()->toPlainText(), QStringLiteral("Cats."));
    // 40 % of the offscreen screen's 800 by 800.
    QCOMPARE(dialog.size(), QSize(320, 320));
    // Renders the dialog to an image file for a visual check; the render must succeed.
    QVERIFY(OrvRenderForReview(dialog, QSize(), QStringLiteral("samplechooser-temp.png")));
}

void TestCmnInbuiltSampleSelectDialog::rowShowsItsDescription()
{
    CSampleFolder folder;
    QVERIFY(folder.m_Written);
    CCmnInbuiltSampleSelectDialog dialog(folder.m_Dir.path());
    dialog.Prepare();
    // After sorting, row 1 is Dog, whose entities show decoded as plain text.
    dialog.ListWidget()->setCurrentRow(1);
    QCOMPARE(dialog.DescriptionView()->toPlainText(), QStringLiteral("Dogs of Smith & Jones <UK>."));
}

void TestCmnInbuiltSampleSelectDialog::okReturnsChosenPath()
{
    CSampleFolder folder;
    QVERIFY(folder.m_Written);
    CCmnInbuiltSampleSelectDialog dialog(folder.m_Dir.path());
    dialog.Prepare();
    dialog.ListWidget()->setCurrentRow(1);
    dialog.ButtonBox()->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The DATA name is resolved inside the sample folder.
    QCOMPARE(dialog.ChosenPath(), folder.m_Dir.path() + "/dog.orv");
}

void TestCmnInbuiltSampleSelectDialog::doubleClickAccepts()
{
    CSampleFolder folder;
    QVERIFY(folder.m_Written);
    CCmnInbuiltSampleSelectDialog dialog(folder.m_Dir.path());
    dialog.Prepare();
    dialog.show();
    CCmnListWidget *list = dialog.ListWidget();
    list->setCurrentRow(2);
    // The signal is emitted directly, as a real double-click would emit it.
    emit list->itemDoubleClicked(list->item(2));
    // Accepting hides the dialog.
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.ChosenPath(), folder.m_Dir.path() + "/horse.orv");
}

void TestCmnInbuiltSampleSelectDialog::emptyFolderChoosesNothing()
{
    QTemporaryDir dir;
    // A file with no DATA line gives no entry, and with no config.txt the default title is used.
    QVERIFY(WriteFile(dir.path() + "/broken.info", "NAME Nothing to open\n"));
    CCmnInbuiltSampleSelectDialog dialog(dir.path());
    dialog.Prepare();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Examples"));
    QCOMPARE(dialog.ListWidget()->count(), 0);
    QCOMPARE(dialog.DescriptionView()->toPlainText(), QString());
    dialog.ButtonBox()->button(QDialogButtonBox::Ok)->click();
    // OK still accepts with nothing listed, so an empty ChosenPath is how a caller learns that no
    // sample was chosen.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.ChosenPath(), QString());
}

QTEST_MAIN(TestCmnInbuiltSampleSelectDialog)
#include "tst_cmninbuiltsampleselectdialog.moc"
