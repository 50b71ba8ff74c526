/*
 * Tests the options dialog's Reset All button: its presence and text, the question it asks, and
 * what each answer does. CTestMessageBoxScope records message box requests and answers them, so no
 * real box blocks a case. CTestOptionsDialog counts ResetAll calls and holds a tab whose save
 * always fails. An accept that went through data exchange would therefore show as a save or a
 * refused accept. Every case calls Prepare before looking for buttons.
 */
#include "cmnappdescriptor.h"
#include "cmndataexchange.h"
#include "cmndialogbuttonbox.h"
#include "cmnoptionsdialog.h"
#include "cmntab.h"
#include "testmessageboxscope.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// A tab whose save always fails, so that any validation on Reset All would show.
class CRefusingTab : public CCmnTab
{
public:
    // No controls; the tab exists only for its DataExchange.
    void CreateControls() override { FinishLayout(); }

    bool DataExchange(CCmnDataExchange *context) override
    {
        // Counts save attempts and refuses each one; loads go to the base.
        if (context->m_Save) {
            ++m_Saves;
            return false;
        }
        return CCmnTab::DataExchange(context);
    }

    int m_Saves = 0;
};

class CTestOptionsDialog : public CCmnOptionsDialog
{
public:
    CTestOptionsDialog()
    {
        AddTab(m_Tab, "General");
    }

    CRefusingTab *m_Tab = new CRefusingTab;
    int m_Resets = 0;

protected:
    void ResetAll() override { ++m_Resets; }
};

// Finds the first ActionRole button in the box, or null if there is none, which
// resetButtonCanBeLeftOut relies on.
QPushButton *ResetButton(const CCmnOptionsDialog &dialog)
{
    for (QAbstractButton *button : dialog.ButtonBox()->buttons()) {
        if (dialog.ButtonBox()->buttonRole(button) == QDialogButtonBox::ActionRole)
            return qobject_cast<QPushButton *>(button);
    }
    return nullptr;
}

} // namespace

class TestCmnOptionsDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void offersResetAll();
    void resetAnsweredNoChangesNothing();
    void resetAnsweredYesAcceptsWithoutExchange();
    void resetButtonCanBeLeftOut();
};

void TestCmnOptionsDialog::initTestCase()
{
    // Sets the product name so the question's title can be compared with it.
    CmnGetAppDescriptor().m_ProductDisplayName = "Orvanta";
}

void TestCmnOptionsDialog::offersResetAll()
{
    CTestOptionsDialog dialog;
    dialog.Prepare();
    QCOMPARE(dialog.windowTitle(), QString("Preferences"));
    QVERIFY(dialog.windowFlags().testFlag(Qt::WindowTitleHint));
    QVERIFY(dialog.windowFlags().testFlag(Qt::WindowSystemMenuHint));
    QPushButton *reset = ResetButton(dialog);
    QVERIFY(reset);
    QCOMPARE(reset->text(), QString("Reset All"));
}

void TestCmnOptionsDialog::resetAnsweredNoChangesNothing()
{
    CTestMessageBoxScope boxes;
    boxes.Answer(QMessageBox::No);
    CTestOptionsDialog dialog;
    dialog.Prepare();
    QSignalSpy finished(&dialog, &QDialog::finished);

    ResetButton(dialog)->click();
    QCOMPARE(boxes.Requests().size(), 1);
    const CCmnMessageBoxRequest &question = boxes.Requests().first();
    QCOMPARE(question.m_Icon, QMessageBox::Question);
    QCOMPARE(question.m_Title, QString("Orvanta"));
    QCOMPARE(question.m_Text, QString("<p>This will reset all preferences to their default settings.</p>"
                                      "<p>Are you sure about that?</p>"));
    QCOMPARE(question.m_Parent, &dialog);
    // m_DefaultButton indexes m_Buttons; No as the default means pressing Enter does not reset.
    QCOMPARE(question.m_Buttons.at(question.m_DefaultButton).m_StandardButton, qint32(QMessageBox::No));
    QCOMPARE(dialog.m_Resets, 0);
    QVERIFY(!dialog.ResetDone());
    QCOMPARE(finished.count(), 0);
}

void TestCmnOptionsDialog::resetAnsweredYesAcceptsWithoutExchange()
{
    CTestMessageBoxScope boxes;
    boxes.Answer(QMessageBox::Yes);
    CTestOptionsDialog dialog;
    dialog.Prepare();
    QSignalSpy accepted(&dialog, &QDialog::accepted);

    ResetButton(dialog)->click();
    QCOMPARE(dialog.m_Resets, 1);
    QVERIFY(dialog.ResetDone());
    QCOMPARE(accepted.count(), 1);
    // No saves shows the accept bypassed the tabs' exchange, which the refusing tab would
    // otherwise have stopped.
    QCOMPARE(dialog.m_Tab->m_Saves, 0);
    QCOMPARE(boxes.Requests().size(), 1);
}

void TestCmnOptionsDialog::resetButtonCanBeLeftOut()
{
    CTestOptionsDialog dialog;
    // Set before Prepare, which builds the buttons.
    dialog.SetShowResetButton(false);
    dialog.Prepare();
    QVERIFY(!ResetButton(dialog));
}

QTEST_MAIN(TestCmnOptionsDialog)
#include "tst_cmnoptionsdialog.moc"
