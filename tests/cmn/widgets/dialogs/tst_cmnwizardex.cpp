/*
 * Tests the wizard framework: own pages, panel pages, ordinary QWizard pages and companion
 * parameter files. CBreedWizard adds three CValuePage pages that share one CBreedData; each page
 * copies the whole data on its first initialisation, saves straight into the shared data on Next
 * or Finish, and on commit writes back its own entry from that copy, so a page left off the final
 * path is rolled back. The tests drive next, back and the buttons, then compare counts of inits,
 * loads, saves and commits, the focus, opened help URLs and captured message box requests. The
 * parameter tests write "herd-orv.txt" beside "herd.csv", which relies on the short name "orv" set
 * in initTestCase.
 */
#include "cmndataexchange.h"
#include "cmndesktopopener.h"
#include "cmnappdescriptor.h"
#include "cmnexchangeflags.h"
#include "cmnmessageboxpresenter.h"
#include "cmnpanel.h"
#include "cmntextfile.h"
#include "cmnwhatsthistexts.h"
#include "cmnwizardex.h"
#include "cmnwizardpageex.h"
#include "cmnwizardpanelpage.h"
#include "acceleratortesting.h"
#include "testdata.h"
#include "testdialogrunnerscope.h"
#include "testmessageboxscope.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {

// helpFollowsThePage expects kLittersHelp to open a URL ending in
// "/help/breed-wizard-litters.html"; panelPageWorksThroughItsPanel expects kColumnsHelp to open
// "/help/csv-columns-panel.html".
const char kLittersHelp[] = "BreedWizard_Litters.html";
const char kColumnsHelp[] = "CsvColumnsPanel.html";

// What the wizard edits: one number per page, and page 1's choice to skip page 2.
struct CBreedData
{
    // Distinct defaults let a test tell an untouched entry apart, for example page 3's 3 in the
    // cancelled row.
    qint32 m_Values[3] = {1, 2, 3};
    bool m_SkipSecond = false;
};

// A page with a required number box (1 to 9) named by its label, and a second
// edit that takes the initial focus. The first page also has the skip choice.
class CValuePage : public CCmnWizardPageEx
{
public:
    CValuePage(CBreedData *data, qint32 index, const QString &helpPage)
        : m_Data(data), m_Index(index)
    {
        // Index 0 gives "Litters 1", the name that message texts quote.
        m_Name = QStringLiteral("Litters %1").arg(index + 1);
        SetHelpPage(helpPage);
        m_Label = new QLabel(m_Name);
        m_Edit = new QLineEdit;
        // The label starts without an ampersand; buildsPagesOnFirstVisitAndLoadsOnEvery shows that
        // 'L' gets marked once the page is first visited.
        m_Label->setBuddy(m_Edit);
        m_Other = new QLineEdit;
        PageLayout()->addWidget(m_Label);
        PageLayout()->addWidget(m_Edit);
        PageLayout()->addWidget(m_Other);
        // Only page 0 gets the skip box. On the other pages m_Skip stays null, so the exchange,
        // commit and nextId all pass over it.
        if (m_Index == 0) {
            m_Skip = new QCheckBox("Skip the next page");
            PageLayout()->addWidget(m_Skip);
        }
        // Not the first control: QWizard's own choice of focus must not win.
        SetInitialFocusWidget(m_Other);
        SetWidgetHelpName(this, m_Edit, "Value");
        ApplyLayout();
    }

    void InitPageData() override
    {
        // Runs once per page, on its first visit: next, back, next leaves page 2's count at 1. The
        // snapshot copies the whole data, entries of other pages included.
        ++m_Inits;
        m_Snapshot = *m_Data;
    }

    void CommitPageData() override
    {
        ++m_Commits;
        // Puts this page's entry back from the snapshot. For example, page 2 saved 7 over its
        // snapshot 2; if Finish is reached by a path that skips it, the commit sets the entry back
        // to 2.
        m_Data->m_Values[m_Index] = m_Snapshot.m_Values[m_Index];
        if (m_Skip)
            m_Data->m_SkipSecond = m_Snapshot.m_SkipSecond;
    }

    bool DataExchange(CCmnDataExchange *context) override
    {
        // Counts loads and saves apart, so a test can see that Back does not load.
        ++(context->m_Save ? m_Saves : m_Loads);
        // Saving writes straight into the shared data and accepts only 1 to 9, so "12" fails and
        // leaves the stored 1.
        if (!context->ExchangeIntLineEdit(&m_Data->m_Values[m_Index], m_Edit, CmnExchangeRequired, 0, 1, 9, m_Name))
            return false;
        if (m_Skip && !context->ExchangeCheckBox(&m_Data->m_SkipSecond, m_Skip))
            return false;
        return CCmnWizardPageEx::DataExchange(context);
    }

    // Reads the shared data, so the skip takes effect only after Next has saved the box. When it
    // is set, the page jumps to m_SkipTo, which is the last page's id.
    int nextId() const override
    {
        if (m_Skip && m_Data->m_SkipSecond)
            return m_SkipTo;
        return CCmnWizardPageEx::nextId();
    }

    CBreedData *m_Data;
    qint32 m_Index;
    CBreedData m_Snapshot;
    QString m_Name;
    QLabel *m_Label;
    QLineEdit *m_Edit;
    QLineEdit *m_Other;
    QCheckBox *m_Skip = nullptr;
    // Stays -1 until CBreedWizard sets it on page 0.
    qint32 m_SkipTo = -1;
    qint32 m_Inits = 0;
    qint32 m_Commits = 0;
    qint32 m_Loads = 0;
    qint32 m_Saves = 0;
};

// Three framework pages; the first one has the help page given.
class CBreedWizard : public CCmnWizardEx
{
public:
    explicit CBreedWizard(const QString &firstHelpPage = QString())
    {
        for (qint32 index = 0; index < 3; ++index) {
            auto *page = new CValuePage(&m_Data, index, index == 0 ? firstHelpPage : QString());
            m_Pages << page;
            // AddOwnPage returns the id that currentId later reports for the page.
            m_Ids << AddOwnPage(page);
        }
        // Skipping from page 0 goes straight to the third page.
        m_Pages.first()->m_SkipTo = m_Ids.last();
    }

    CBreedData m_Data;
    QList<CValuePage *> m_Pages;
    QList<qint32> m_Ids;
};

// An ordinary Qt page, counting QWizard's calls.
class COrdinaryPage : public QWizardPage
{
public:
    // Counting initializePage shows that ordinary pages still get QWizard's own call.
    void initializePage() override { ++m_Inits; }
    qint32 m_Inits = 0;
};

// A panel with a plain edit and, taking the initial focus, a required number box;
// built into its host's layout, it edits the host's number directly.
class CColumnsPanel : public CCmnPanel
{
public:
    // The widgets go into the host page's layout, and the exchange edits the host's number through
    // the pointer.
    CColumnsPanel(QBoxLayout *layout, qint32 *columns)
        : m_Columns(columns)
    {
        SetHelpPage(kColumnsHelp);
        m_First = new QLineEdit;
        m_Edit = new QLineEdit;
        layout->addWidget(m_First);
        layout->addWidget(m_Edit);
        SetInitialFocusWidget(m_Edit);
        SetWidgetHelpName(this, m_Edit, "Columns");
    }

    bool DataExchange(CCmnDataExchange *context) override
    {
        if (!context->ExchangeIntLineEdit(m_Columns, m_Edit, CmnExchangeRequired, 0, 1, 9, "Columns"))
            return false;
        return CCmnPanel::DataExchange(context);
    }

    qint32 *m_Columns;
    QLineEdit *m_First;
    QLineEdit *m_Edit;
};

// A panel page; without a number to edit it gets no panel.
class CColumnsPage : public CCmnWizardPanelPage
{
public:
    explicit CColumnsPage(qint32 *columns)
        : m_Columns(columns)
    {
        setTitle("Columns");
        if (m_Columns) {
            // The page shares ownership of the panel through the QSharedPointer, so m_Panel stays
            // usable in the tests.
            m_Panel = QSharedPointer<CColumnsPanel>::create(PageLayout(), m_Columns);
            SetPanel(m_Panel);
        }
        ApplyLayout();
    }

    // With no number to edit, the snapshot is 0 and commit leaves nothing to restore.
    void InitPageData() override { m_Snapshot = m_Columns ? *m_Columns : 0; }
    void CommitPageData() override
    {
        if (m_Columns)
            *m_Columns = m_Snapshot;
    }

    qint32 *m_Columns;
    qint32 m_Snapshot = 0;
    QSharedPointer<CColumnsPanel> m_Panel;
};

// Reads its settings from the parameters, as the import and export wizards do.
class CParameterWizard : public CCmnWizardEx
{
public:
    // Logs the "columns" value on every ApplyParameters call; after a missing file the value read
    // is an empty string.
    void ApplyParameters() override { m_Applied << GetParameter("columns"); }
    QStringList m_Applied;
};

QList<qint32> Commits(const CBreedWizard &wizard)
{
    // Commit counts in page order, for comparing with lists such as {0, 1, 0}.
    QList<qint32> commits;
    for (const CValuePage *page : wizard.m_Pages)
        commits << page->m_Commits;
    return commits;
}

QList<qint32> Values(const CBreedData &data)
{
    return {data.m_Values[0], data.m_Values[1], data.m_Values[2]};
}

} // namespace

class TestCmnWizardEx : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void buildsPagesOnFirstVisitAndLoadsOnEvery();
    void givesInitialFocusOnFirstShowingOnly();
    void validatesOnNext_data();
    void validatesOnNext();
    void finishSavesTheLastPage();
    void rollsBackPagesLeftByBack_data();
    void rollsBackPagesLeftByBack();
    void runnerAnswersTheRun();
    void helpFollowsThePage();
    void ordinaryPagesKeepQtBehaviour();
    void whatsThisButtonForPageTexts_data();
    void whatsThisButtonForPageTexts();
    void panelPageWorksThroughItsPanel();
    void panelPageWithoutPanel();
    void readsCompanionParameterFile();
    void missingParameterFileClearsParameters();
    void oversizedParameterFileGivesNone_data();
    void oversizedParameterFileGivesNone();
    void getsParameterByExactKey_data();
    void getsParameterByExactKey();

private:
    TCmnWhatsThisTable m_PreviousTexts;
    QString m_PreviousShortName;
};

void TestCmnWizardEx::initTestCase()
{
    m_PreviousTexts = CmnSetWhatsThisTexts({{QString(kLittersHelp) + ":Value", "How many litters the dam had."},
                                            {QString(kColumnsHelp) + ":Columns", "How many columns the file has."}});
    m_PreviousShortName = CmnGetAppDescriptor().m_ShortNameLower;
    CmnGetAppDescriptor().m_ShortNameLower = "orv";
}

void TestCmnWizardEx::cleanupTestCase()
{
    CmnSetWhatsThisTexts(m_PreviousTexts);
    CmnGetAppDescriptor().m_ShortNameLower = m_PreviousShortName;
}

void TestCmnWizardEx::buildsPagesOnFirstVisitAndLoadsOnEvery()
{
    CBreedWizard wizard;
    wizard.Prepare();
    QCOMPARE(wizard.currentId(), wizard.m_Ids[0]);
    QCOMPARE(wizard.m_Pages[0]->m_Edit->text(), QString("1"));
    // Page 2's label has no accelerator yet, because the page has not been built.
    QVERIFY(wizard.m_Pages[1]->m_Label->text().indexOf('&') < 0);

    wizard.next();
    wizard.back();
    wizard.next();
    QCOMPARE(wizard.currentId(), wizard.m_Ids[1]);
    QCOMPARE(wizard.m_Pages[1]->m_Inits, 1);
    // Page 2 is built once and loaded on each of its two visits, while Back shows page 1 again
    // without a load.
    QCOMPARE(wizard.m_Pages[1]->m_Loads, 2);
    // Back shows page 1 again without loading it.
    QCOMPARE(wizard.m_Pages[0]->m_Inits, 1);
    QCOMPARE(wizard.m_Pages[0]->m_Loads, 1);
    QCOMPARE(wizard.InitialisedPages(), (QList<qint32>{wizard.m_Ids[0], wizard.m_Ids[1]}));
    QCOMPARE(OrvMarkedCharacter(wizard.m_Pages[1]->m_Label->text()), QChar('L'));

    // The page never visited is neither built nor, at acceptance, committed.
    wizard.Conclude(QDialog::Accepted);
    QCOMPARE(wizard.m_Pages[2]->m_Inits, 0);
    QCOMPARE(wizard.m_Pages[2]->m_Loads, 0);
    QCOMPARE(wizard.m_Pages[2]->m_Label->text(), QString("Litters 3"));
    QCOMPARE(Commits(wizard), (QList<qint32>{0, 0, 0}));
}

void TestCmnWizardEx::givesInitialFocusOnFirstShowingOnly()
{
    CBreedWizard wizard;
    wizard.Prepare();
    QCOMPARE(wizard.focusWidget(), wizard.m_Pages[0]->m_Other);
    wizard.next();
    QCOMPARE(wizard.focusWidget(), wizard.m_Pages[1]->m_Other);

    // Shown again, the page keeps QWizard's choice: its first control.
    wizard.back();
    wizard.next();
    QCOMPARE(wizard.focusWidget(), wizard.m_Pages[1]->m_Edit);
}

void TestCmnWizardEx::validatesOnNext_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("moves");
    QTest::addColumn<qint32>("value");

    // "" fails as required and "12" as above 9; in both rows the stored value stays at its default
    // 1.
    QTest::newRow("empty") << "" << false << 1;
    QTest::newRow("above maximum") << "12" << false << 1;
    QTest::newRow("good") << "4" << true << 4;
}

void TestCmnWizardEx::validatesOnNext()
{
    QFETCH(QString, text);
    QFETCH(bool, moves);
    QFETCH(qint32, value);

    CTestMessageBoxScope boxes;
    CBreedWizard wizard;
    wizard.Prepare();
    CValuePage *page = wizard.m_Pages[0];
    page->m_Edit->setText(text);
    // Next saves page 1 once whatever the text. On failure one box is requested, parented to the
    // wizard and naming 'Litters 1', the focus goes to the failing edit and page 2 is never built.
    wizard.next();

    QCOMPARE(wizard.currentId(), wizard.m_Ids[moves ? 1 : 0]);
    QCOMPARE(wizard.m_Data.m_Values[0], value);
    QCOMPARE(page->m_Saves, 1);
    QCOMPARE(boxes.Requests().size(), moves ? 0 : 1);
    if (!moves) {
        const CCmnMessageBoxRequest &request = boxes.Requests().first();
        QCOMPARE(request.m_Parent, &wizard);
        QVERIFY2(request.m_Text.contains("'Litters 1'"), qPrintable(request.m_Text));
        QCOMPARE(wizard.focusWidget(), page->m_Edit);
        QCOMPARE(wizard.m_Pages[1]->m_Inits, 0);
    }
}

void TestCmnWizardEx::finishSavesTheLastPage()
{
    CTestMessageBoxScope boxes;
    CBreedWizard wizard;
    wizard.Prepare();
    wizard.next();
    wizard.next();
    QAbstractButton *finish = wizard.button(QWizard::FinishButton);

    // An empty last page makes Finish request a box, keeps the result Rejected and stays on the
    // page; "6" then accepts and saves.
    wizard.m_Pages[2]->m_Edit->clear();
    finish->click();
    QCOMPARE(boxes.Requests().size(), 1);
    QCOMPARE(wizard.result(), int(QDialog::Rejected));
    QCOMPARE(wizard.currentId(), wizard.m_Ids[2]);

    wizard.m_Pages[2]->m_Edit->setText("6");
    finish->click();
    QCOMPARE(wizard.result(), int(QDialog::Accepted));
    QCOMPARE(wizard.m_Data.m_Values[2], 6);
}

void TestCmnWizardEx::rollsBackPagesLeftByBack_data()
{
    QTest::addColumn<bool>("finish");
    QTest::addColumn<QList<qint32>>("values");
    QTest::addColumn<QList<qint32>>("commits");

    // Page 2 lies off the final path: its saved 7 gives way to its snapshot.
    QTest::newRow("finished") << true << QList<qint32>{5, 2, 8} << QList<qint32>{0, 1, 0};
    // Cancelling restores nothing; the creator discards the data.
    QTest::newRow("cancelled") << false << QList<qint32>{5, 7, 3} << QList<qint32>{0, 0, 0};
}

void TestCmnWizardEx::rollsBackPagesLeftByBack()
{
    QFETCH(bool, finish);
    QFETCH(QList<qint32>, values);
    QFETCH(QList<qint32>, commits);

    CBreedWizard wizard;
    wizard.Prepare();
    // Trace: 5 and 7 are saved by the two Next steps, Back twice, then the skip box sends Next
    // straight to page 3, and page 2's 7 stays in the data until Conclude.
    wizard.m_Pages[0]->m_Edit->setText("5");
    wizard.next();
    wizard.m_Pages[1]->m_Edit->setText("7");
    wizard.next();
    wizard.back();
    wizard.back();
    wizard.m_Pages[0]->m_Skip->setChecked(true);
    wizard.next();
    QCOMPARE(wizard.currentId(), wizard.m_Ids[2]);
    QCOMPARE(wizard.m_Data.m_Values[1], 7);

    wizard.m_Pages[2]->m_Edit->setText("8");
    wizard.button(finish ? QWizard::FinishButton : QWizard::CancelButton)->click();
    QCOMPARE(wizard.result(), int(finish ? QDialog::Accepted : QDialog::Rejected));
    // Conclude commits only on Accepted: finished gives {5, 2, 8}, while Cancel runs no exchange,
    // so page 3's 8 is never saved and the values stay {5, 7, 3}.
    wizard.Conclude(wizard.result());

    QCOMPARE(Values(wizard.m_Data), values);
    QCOMPARE(wizard.m_Data.m_SkipSecond, true);
    QCOMPARE(Commits(wizard), commits);
}

// Tests answer a wizard as any other dialog; what it concludes follows the
// runner's answer, as it follows the user's.
void TestCmnWizardEx::runnerAnswersTheRun()
{
    CBreedWizard wizard;
    // The runner stands in for exec and returns the wizard's own result after clicking Finish.
    const CTestDialogRunnerScope runner([&wizard](QDialog &) {
        wizard.next();
        wizard.back();
        wizard.m_Pages[0]->m_Skip->setChecked(true);
        wizard.next();
        wizard.button(QWizard::FinishButton)->click();
        return wizard.result();
    });
    QCOMPARE(wizard.Exec(), int(QDialog::Accepted));
    // Page 2, left by Back and then skipped, gets its snapshot back.
    QCOMPARE(Commits(wizard), (QList<qint32>{0, 1, 0}));
}

void TestCmnWizardEx::helpFollowsThePage()
{
    QList<QUrl> opened;
    const TCmnUrlOpener previous = CmnSetUrlOpener([&opened](const QUrl &url) {
        opened << url;
        return true;
    });
    // Only page 1 has a help page, so Help is disabled on page 2 and enabled again after Back.
    CBreedWizard wizard(kLittersHelp);
    wizard.Prepare();
    QAbstractButton *help = wizard.button(QWizard::HelpButton);
    QVERIFY(help->isEnabled());
    help->click();

    wizard.next();
    const bool enabledOnSecond = help->isEnabled();
    wizard.back();
    const bool enabledAfterBack = help->isEnabled();
    // The opener is put back before the checks that could return early.
    CmnSetUrlOpener(previous);

    QCOMPARE(opened.size(), 1);
    QVERIFY2(opened.first().toString().endsWith(QString("/help/breed-wizard-litters.html")),
             qPrintable(opened.first().toString()));
    QVERIFY(!enabledOnSecond);
    QVERIFY(enabledAfterBack);
}

void TestCmnWizardEx::ordinaryPagesKeepQtBehaviour()
{
    QList<QUrl> opened;
    const TCmnUrlOpener previous = CmnSetUrlOpener([&opened](const QUrl &url) {
        opened << url;
        return true;
    });
    CCmnWizardEx wizard;
    auto *ordinary = new COrdinaryPage;
    wizard.addPage(ordinary);
    CBreedData data;
    auto *own = new CValuePage(&data, 0, kLittersHelp);
    const qint32 ownId = wizard.AddOwnPage(own);
    wizard.Prepare();
    // The current page is the ordinary one, so Help opens nothing. The ordinary page is not
    // counted in InitialisedPages, and OwnPage finds only pages added by AddOwnPage.
    wizard.button(QWizard::HelpButton)->click();
    CmnSetUrlOpener(previous);

    QCOMPARE(ordinary->m_Inits, 1);
    QVERIFY(opened.isEmpty());
    QVERIFY(wizard.InitialisedPages().isEmpty());
    QCOMPARE(wizard.OwnPage(wizard.currentId()), nullptr);
    QCOMPARE(wizard.OwnPage(ownId), own);
}

void TestCmnWizardEx::whatsThisButtonForPageTexts_data()
{
    QTest::addColumn<QString>("helpPage");
    QTest::addColumn<bool>("button");

    // The context help hint depends on whether the help page has a registered What's This text,
    // not on the page having a help page at all.
    QTest::newRow("text registered") << kLittersHelp << true;
    QTest::newRow("no text") << "BreedWizard_Notes.html" << false;
}

void TestCmnWizardEx::whatsThisButtonForPageTexts()
{
    QFETCH(QString, helpPage);
    QFETCH(bool, button);

    CBreedWizard wizard(helpPage);
    wizard.Prepare();
    QCOMPARE(wizard.windowFlags().testFlag(Qt::WindowContextHelpButtonHint), button);
    // Prepare sets up the wizard without showing it.
    QCOMPARE(wizard.isVisible(), false);
}

void TestCmnWizardEx::panelPageWorksThroughItsPanel()
{
    CTestMessageBoxScope boxes;
    QList<QUrl> opened;
    const TCmnUrlOpener previous = CmnSetUrlOpener([&opened](const QUrl &url) {
        opened << url;
        return true;
    });
    // On this page the load, the focus and the help all go through the panel: 2 appears in the
    // panel's edit, the panel's edit gets the focus, and Help opens the panel's help page.
    qint32 columns = 2;
    CBreedData data;
    CCmnWizardEx wizard;
    auto *page = new CColumnsPage(&columns);
    const qint32 pageId = wizard.AddOwnPage(page);
    const qint32 nextId = wizard.AddOwnPage(new CValuePage(&data, 1, QString()));
    wizard.Prepare();
    QVERIFY(wizard.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    QCOMPARE(page->m_Panel->m_Edit->text(), QString("2"));
    QCOMPARE(wizard.focusWidget(), page->m_Panel->m_Edit);
    QVERIFY(wizard.button(QWizard::HelpButton)->isEnabled());
    wizard.button(QWizard::HelpButton)->click();
    CmnSetUrlOpener(previous);
    QCOMPARE(opened.size(), 1);
    QVERIFY2(opened.first().toString().endsWith(QString("/help/csv-columns-panel.html")),
             qPrintable(opened.first().toString()));

    // A failing panel exchange keeps the wizard on this page, with one box parented to the wizard.
    page->m_Panel->m_Edit->clear();
    wizard.next();
    QCOMPARE(wizard.currentId(), pageId);
    QCOMPARE(boxes.Requests().size(), 1);
    QCOMPARE(boxes.Requests().first().m_Parent, &wizard);

    page->m_Panel->m_Edit->setText("5");
    wizard.next();
    QCOMPARE(wizard.currentId(), nextId);
    // The panel saved 5 straight into columns on Next, before any commit.
    QCOMPARE(columns, 5);
}

void TestCmnWizardEx::panelPageWithoutPanel()
{
    // With no panel there is no help and no What's This, and the exchange succeeds; the last two
    // calls run with no panel to forward to.
    CColumnsPage page(nullptr);
    QVERIFY(!page.HasHelp());
    QVERIFY(!page.HasWhatsThis());
    CCmnDataExchange save(true, nullptr, &page);
    QVERIFY(page.DataExchange(&save));
    page.ShowHelp(nullptr);
    page.SetInitialFocus();
}

void TestCmnWizardEx::readsCompanionParameterFile()
{
    // The file being imported need not exist: only its companion is read.
    CParameterWizard wizard;
    // The test data's companion file holds the single line "columns:a,b,c".
    wizard.LoadParameters(OrvTestDataFile("herd.csv"));
    QCOMPARE(wizard.Parameters(), QStringList{"columns:a,b,c"});
    QCOMPARE(wizard.m_Applied, QStringList{"a,b,c"});
}

void TestCmnWizardEx::missingParameterFileClearsParameters()
{
    CTestMessageBoxScope boxes;
    const QTemporaryDir folder;
    CParameterWizard wizard;
    wizard.LoadParameters(OrvTestDataFile("herd.csv"));
    // Loading from an empty folder clears the parameters and applies again, with "columns" read as
    // empty, and no message box.
    wizard.LoadParameters(folder.filePath("herd.csv"));
    QVERIFY(wizard.Parameters().isEmpty());
    QCOMPARE(wizard.m_Applied, (QStringList{"a,b,c", ""}));
    QVERIFY(boxes.Requests().isEmpty());
}

void TestCmnWizardEx::oversizedParameterFileGivesNone_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QStringList>("parameters");
    // The limit is inclusive: a file of exactly kCmnMaxParameterFileBytes bytes is read, and one
    // byte more gives no parameters and no message.
    QTest::newRow("at the limit") << kCmnMaxParameterFileBytes << QStringList{"columns:a,b,c"};
    QTest::newRow("over the limit") << kCmnMaxParameterFileBytes + 1 << QStringList{};
}

void TestCmnWizardEx::oversizedParameterFileGivesNone()
{
    QFETCH(qint64, size);
    QFETCH(QStringList, parameters);
    const QTemporaryDir folder;
    QFile file(folder.filePath("herd-orv.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // One parameter, then a comment that fills the file to the size.
    QByteArray bytes("columns:a,b,c\n#");
    // The prefix is 15 bytes, so the filler is size minus 15 'x' bytes, all inside the comment.
    bytes += QByteArray(size - bytes.size(), 'x');
    QCOMPARE(file.write(bytes), size);
    file.close();

    CTestMessageBoxScope boxes;
    CParameterWizard wizard;
    wizard.LoadParameters(folder.filePath("herd.csv"));
    QCOMPARE(wizard.Parameters(), parameters);
    QVERIFY(boxes.Requests().isEmpty());
}

void TestCmnWizardEx::getsParameterByExactKey_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");

    // Rules traced by the rows: the key must match whole and with the same case, the first of
    // repeated keys wins, the value is everything after the first colon, a line starting with # is
    // no parameter, and a key that is not found gives an empty string.
    QTest::newRow("longer key first") << QByteArray("separator:tab\nsep:comma\n") << "sep" << "comma";
    QTest::newRow("empty value") << QByteArray("sep:\n") << "sep" << "";
    QTest::newRow("first of two") << QByteArray("sep:tab\nsep:comma\n") << "sep" << "tab";
    QTest::newRow("value with colon") << QByteArray("date:dd:mm\n") << "date" << "dd:mm";
    QTest::newRow("case differs") << QByteArray("Sep:tab\n") << "sep" << "";
    QTest::newRow("comment is no parameter") << QByteArray("#sep:tab\n") << "#sep" << "";
}

void TestCmnWizardEx::getsParameterByExactKey()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, key);
    QFETCH(QString, value);

    const QTemporaryDir folder;
    // The companion file for "herd.csv" under the short name "orv".
    QFile parameters(folder.filePath("herd-orv.txt"));
    QVERIFY(parameters.open(QIODevice::WriteOnly));
    QCOMPARE(parameters.write(file), file.size());
    parameters.close();

    CParameterWizard wizard;
    wizard.LoadParameters(folder.filePath("herd.csv"));
    QCOMPARE(wizard.GetParameter(key), value);
}

QTEST_MAIN(TestCmnWizardEx)
#include "tst_cmnwizardex.moc"
