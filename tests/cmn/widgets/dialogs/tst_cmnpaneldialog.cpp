/*
 * Tests the panel dialog, which hosts a CCmnPanel and takes its help page, first focus and data
 * exchange from it. CNumberPanel puts a required number box into the dialog's main layout and
 * names its help, so a non-empty page gives the dialog a Help button and context help. The URL
 * opener and the what's-this table are replaced for the tests and given back afterwards. A dialog
 * with no panel is checked to still exchange.
 */
#include "cmndataexchange.h"
#include "cmndesktopopener.h"
#include "cmndialogbuttonbox.h"
#include "cmnexchangeflags.h"
#include "cmnpanel.h"
#include "cmnpaneldialog.h"
#include "cmnwhatsthistexts.h"
#include "testmessageboxscope.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// A panel with one required number box, built into its host's layout.
class CNumberPanel : public CCmnPanel
{
public:
    // Takes the host's layout, so its edit goes straight into the dialog.
    CNumberPanel(QBoxLayout *layout, const QString &helpPage)
    {
        SetHelpPage(helpPage);
        m_Edit = new QLineEdit;
        layout->addWidget(m_Edit);
        SetInitialFocusWidget(m_Edit);
        // With the page CsvColumnsPanel.html this gives the key set in initTestCase.
        SetWidgetHelpName(this, m_Edit, "Columns");
    }

    bool DataExchange(CCmnDataExchange *context) override
    {
        // A failed exchange returns before the base, so an empty box refuses the accept.
        if (!context->ExchangeIntLineEdit(&m_Value, m_Edit, CmnExchangeRequired, 0, 1, 9, "Columns"))
            return false;
        return CCmnPanel::DataExchange(context);
    }

    QLineEdit *m_Edit;
    // Loaded into the box as "2" when the dialog is prepared.
    qint32 m_Value = 2;
};

class CNumberPanelDialog : public CCmnPanelDialog
{
public:
    explicit CNumberPanelDialog(const QString &helpPage)
    {
        // Built after the dialog's layout exists, since the panel adds its edit to MainLayout.
        m_Panel = QSharedPointer<CNumberPanel>::create(MainLayout(), helpPage);
        SetPanel(m_Panel);
    }

    QSharedPointer<CNumberPanel> m_Panel;
};

} // namespace

class TestCmnPanelDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void takesHelpFromPanel();
    void panelWithoutHelp();
    void exchangesThroughPanel();
    void withoutPanel();

private:
    TCmnWhatsThisTable m_PreviousTexts;
};

void TestCmnPanelDialog::initTestCase()
{
    // The previous table is kept for cleanupTestCase to put back.
    m_PreviousTexts = CmnSetWhatsThisTexts({{"CsvColumnsPanel.html:Columns", "How many columns the file has."}});
}

void TestCmnPanelDialog::cleanupTestCase()
{
    CmnSetWhatsThisTexts(m_PreviousTexts);
}

void TestCmnPanelDialog::takesHelpFromPanel()
{
    QList<QUrl> opened;
    // Records each URL and reports success, so nothing opens; restored before the checks, so a
    // failed check does not leave it in place.
    const TCmnUrlOpener previous = CmnSetUrlOpener([&opened](const QUrl &url) {
        opened << url;
        return true;
    });
    CNumberPanelDialog dialog("CsvColumnsPanel.html");
    dialog.Prepare();
    QVERIFY(dialog.HasHelp());
    QVERIFY(dialog.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    QPushButton *help = dialog.ButtonBox()->button(QDialogButtonBox::Help);
    QVERIFY(help);
    help->click();
    CmnSetUrlOpener(previous);

    QCOMPARE(opened.size(), 1);
    // The page name is turned into csv-columns-panel.html under help; a failure prints the URL.
    QVERIFY2(opened.first().toString().endsWith("/help/csv-columns-panel.html"), qPrintable(opened.first().toString()));
    QCOMPARE(dialog.focusWidget(), dialog.m_Panel->m_Edit);
}

void TestCmnPanelDialog::panelWithoutHelp()
{
    CNumberPanelDialog dialog{QString()};
    dialog.Prepare();
    QVERIFY(!dialog.ButtonBox()->button(QDialogButtonBox::Help));
    QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
}

void TestCmnPanelDialog::exchangesThroughPanel()
{
    CTestMessageBoxScope boxes;
    CNumberPanelDialog dialog{QString()};
    dialog.Prepare();
    QCOMPARE(dialog.m_Panel->m_Edit->text(), QString("2"));
    QSignalSpy accepted(&dialog, &QDialog::accepted);

    dialog.m_Panel->m_Edit->clear();
    // The cleared required box refuses the accept and shows one message parented to the dialog.
    dialog.ButtonBox()->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(accepted.count(), 0);
    QCOMPARE(boxes.Requests().size(), 1);
    QCOMPARE(boxes.Requests().first().m_Parent, &dialog);

    dialog.m_Panel->m_Edit->setText("5");
    dialog.ButtonBox()->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(accepted.count(), 1);
    // The value is written back only by the successful save.
    QCOMPARE(dialog.m_Panel->m_Value, 5);
}

void TestCmnPanelDialog::withoutPanel()
{
    CCmnPanelDialog dialog;
    dialog.Prepare();
    QVERIFY(!dialog.HasHelp());
    QVERIFY(!dialog.ButtonBox()->button(QDialogButtonBox::Help));
    // True makes this a save exchange, which succeeds with no panel.
    CCmnDataExchange save(true, &dialog);
    QVERIFY(dialog.DataExchange(&save));
}

QTEST_MAIN(TestCmnPanelDialog)
#include "tst_cmnpaneldialog.moc"
