/*
 * Qt Test cases for CCmnRegIndexListPanel, the list of a register's records with a count label, a
 * find box and an optional title. Each case fills a CTestReg with named records, points the panel
 * at `reg.m_All` through SetIndexList, and then drives it through EnsureSelection, Find,
 * SelectRecord, key clicks or CreateWidget. The cases check the result codes those calls return
 * and the selection they leave behind. Rows appear in name order rather than in the order they
 * were added: the fallback row is Alfie although Bella was added first. The last case installs a
 * counting style to show that a 5000-row list is not measured one row at a time.
 */
#include "cmnlabel.h"
#include "sizehintcountingstyle.h"
#include "cmnregindexlistmodel.h"
#include "cmnregindexlistpanel.h"
#include "cmnwidget.h"
#include "../reg/regtesting.h"

#include <QItemSelectionModel>
#include <QListView>
#include <QSignalSpy>
#include <QTest>

class TestCmnRegIndexListPanel : public QObject
{
    Q_OBJECT
private slots:
    // The count label groups thousands (1234 gives "1,234") and uses the singular only for exactly
    // one. An empty plural falls back to the singular word, so 3 with no plural gives "3 Animal".
    void countLineGroupsDigitsAndPicksTheWord_data();
    void countLineGroupsDigitsAndPicksTheWord();
    void emptyListSelectsNothing();
    void ensureSelectionFallsBack();
    void findSelectsByPrefixAndIgnoresBlanks();
    void anotherListEmptiesTheFindBoxSilently();
    void enterOnARowIsADoubleClick_data();
    void enterOnARowIsADoubleClick();
    void titleLabelOnlyForATitle();
    void rendersUserNames();
    void longListIsNotMeasuredRowByRow_data();
    void longListIsNotMeasuredRowByRow();
};

void TestCmnRegIndexListPanel::countLineGroupsDigitsAndPicksTheWord_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("plural");
    QTest::addColumn<QString>("expected");
    QTest::newRow("thousands") << 1234 << "Animals" << "1,234 Animals";
    QTest::newRow("one") << 1 << "Animals" << "1 Animal";
    QTest::newRow("none") << 0 << "Animals" << "0 Animals";
    QTest::newRow("no plural") << 3 << "" << "3 Animal";
}

void TestCmnRegIndexListPanel::countLineGroupsDigitsAndPicksTheWord()
{
    // The count comes from the records actually added, not from a number handed to the panel, so
    // the label follows the list's real size.
    QFETCH(int, count);
    QFETCH(QString, plural);
    CTestReg reg;
    for (int i = 0; i < count; ++i)
        reg.Add(QStringLiteral("Dog %1").arg(i));
    CCmnRegIndexListPanel panel;
    panel.SetIndexList(&reg.m_All);
    panel.SetCountWords(QStringLiteral("Animal"), plural);
    QTEST(panel.CountLabel()->text(), "expected");
}

// A record id of 0 means no record. An empty list selects nothing and returns 0 from both
// EnsureSelection and Find.
void TestCmnRegIndexListPanel::emptyListSelectsNothing()
{
    CTestReg reg;
    CCmnRegIndexListPanel panel;
    QCOMPARE(panel.GetCurrentRecordId(), 0);
    panel.SetIndexList(&reg.m_All);
    QCOMPARE(panel.EnsureSelection(&reg, 0), 0);
    QCOMPARE(panel.Find(QStringLiteral("B")), 0);
    QCOMPARE(panel.View()->selectionModel()->selectedIndexes().size(), 0);
    // A null register returns -1, the same code that means the wanted record is already selected.
    QCOMPARE(panel.EnsureSelection(nullptr, 0), -1);
}

// EnsureSelection returns the id it fell back to when it had to choose a row itself. It returns -1
// when the wanted record could be selected and nothing else changed.
void TestCmnRegIndexListPanel::ensureSelectionFallsBack()
{
    CTestReg reg;
    const int bella = reg.Add(QStringLiteral("Bella"));
    const int alfie = reg.Add(QStringLiteral("Alfie"));
    const int cara = reg.Add(QStringLiteral("Cara"));
    CCmnRegIndexListPanel panel;
    panel.SetIndexList(&reg.m_All);

    // Nothing selected and no wanted record: the first row.
    QCOMPARE(panel.EnsureSelection(&reg, 0), alfie);
    QCOMPARE(panel.GetCurrentRecordId(), alfie);
    // The wanted record is shown, and nothing is left to change.
    QCOMPARE(panel.EnsureSelection(&reg, cara), -1);
    QCOMPARE(panel.GetCurrentRecordId(), cara);
    QCOMPARE(panel.View()->selectionModel()->selectedIndexes().size(), 1);
    // A deleted wanted record keeps the selection.
    QVERIFY(reg.DeleteRecord(bella, true));
    // Bella is wanted but deleted, so the current selection (Cara) stays and its id is returned.
    QCOMPARE(panel.EnsureSelection(&reg, bella), cara);
    QCOMPARE(panel.GetCurrentRecordId(), cara);
    // With the selection gone, the first row again.
    panel.View()->selectionModel()->clearSelection();
    QCOMPARE(panel.EnsureSelection(&reg, bella), alfie);
}

// Find trims blanks and ignores case: "  be " selects Bella. An all-blank text returns 0 and
// leaves the selection alone, as the check after it shows.
void TestCmnRegIndexListPanel::findSelectsByPrefixAndIgnoresBlanks()
{
    CTestReg reg;
    reg.Add(QStringLiteral("Alfie"));
    const int bella = reg.Add(QStringLiteral("Bella"));
    reg.Add(QStringLiteral("Cara"));
    CCmnRegIndexListPanel panel;
    panel.SetIndexList(&reg.m_All);
    QCOMPARE(panel.Find(QStringLiteral("  be ")), bella);
    QCOMPARE(panel.Find(QStringLiteral("   ")), 0);
    QCOMPARE(panel.GetCurrentRecordId(), bella);
    // No match leaves the selection where it was.
    QCOMPARE(panel.Find(QStringLiteral("Zz")), bella);
}

// Clearing the find box when a different list arrives must not emit textChanged, so nothing
// connected to the box starts a search.
void TestCmnRegIndexListPanel::anotherListEmptiesTheFindBoxSilently()
{
    CTestReg first;
    first.Add(QStringLiteral("Bella"));
    CTestReg second;
    second.Add(QStringLiteral("Bruno"));
    CCmnRegIndexListPanel panel;
    panel.SetIndexList(&first.m_All);
    panel.FindBox()->setText(QStringLiteral("Be"));
    // The spy is made after the text is typed, so it counts only edits caused by SetIndexList.
    const QSignalSpy edits(panel.FindBox(), &QLineEdit::textChanged);

    // The same list again (a rebuild) keeps what the user typed.
    panel.SetIndexList(&first.m_All);
    QCOMPARE(panel.FindBox()->text(), QStringLiteral("Be"));
    // Another file's list: the old search would find nothing or the wrong animal.
    panel.SetIndexList(&second.m_All);
    QCOMPARE(panel.FindBox()->text(), QString());
    QCOMPARE(edits.count(), 0);
}

void TestCmnRegIndexListPanel::enterOnARowIsADoubleClick_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<int>("opened");

    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier) << true << 1;
    QTest::newRow("Enter of the keypad") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true << 1;
    QTest::newRow("no row selected") << int(Qt::Key_Return) << int(Qt::NoModifier) << false << 0;
    QTest::newRow("Ctrl+Return") << int(Qt::Key_Return) << int(Qt::ControlModifier) << true << 0;
}

// Return or keypad Enter on a selected row emits the view's doubleClicked for that row.
// Ctrl+Return, or Return with no selection, emits nothing.
void TestCmnRegIndexListPanel::enterOnARowIsADoubleClick()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, selected);
    QFETCH(int, opened);

    CTestReg reg;
    reg.Add(QStringLiteral("Alfie"));
    const int bella = reg.Add(QStringLiteral("Bella"));
    CCmnRegIndexListPanel panel;
    panel.SetIndexList(&reg.m_All);
    if (selected)
        panel.SelectRecord(&reg, bella, true);
    const QSignalSpy doubleClicks(panel.View(), &QAbstractItemView::doubleClicked);
    // The data columns hold plain ints, so they are cast back to Qt's key and modifier types here.
    QTest::keyClick(panel.View(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(doubleClicks.count(), opened);
    if (opened)
        QCOMPARE(doubleClicks.first().first().toModelIndex().row(), 1);
}

// The title label exists only when m_Title is set before CreateWidget. It uses plain text, so the
// ampersand and angle brackets appear as typed.
void TestCmnRegIndexListPanel::titleLabelOnlyForATitle()
{
    CCmnRegIndexListPanel untitled;
    // The caller owns the widget CreateWidget returns, so the untitled one is deleted at once.
    delete untitled.CreateWidget();
    QVERIFY(!untitled.TitleLabel());

    CCmnRegIndexListPanel titled;
    titled.m_Title = QStringLiteral("Smith & Jones <UK>");
    std::unique_ptr<CCmnWidget> widget(titled.CreateWidget());
    QVERIFY(titled.TitleLabel());
    QCOMPARE(titled.TitleLabel()->text(), QStringLiteral("Smith & Jones <UK>"));
    QCOMPARE(titled.TitleLabel()->textFormat(), Qt::PlainText);
}

// This case saves a picture of the panel to ORV_RENDER_DIR when that variable is set. Without it,
// the case only checks the count label.
void TestCmnRegIndexListPanel::rendersUserNames()
{
    CTestReg reg;
    reg.Add(QStringLiteral("Smith & Jones <UK>"));
    reg.Add(QStringLiteral("Champion Aldebaran Starlight of the Northern Meadows and Glen"));
    reg.Add(QStringLiteral("Bella"));
    CCmnRegIndexListPanel panel;
    panel.m_Title = QStringLiteral("Sires of Smith & Jones <UK>");
    panel.SetIndexList(&reg.m_All);
    panel.SetCountWords(QStringLiteral("Sire"), QStringLiteral("Sires"));
    std::unique_ptr<CCmnWidget> widget(panel.CreateWidget());
    widget->resize(260, 320);
    QVERIFY(panel.EnsureSelection(&reg, 0) > 0);
    const QString path = qEnvironmentVariable("ORV_RENDER_DIR");
    if (!path.isEmpty())
        QVERIFY(widget->grab().save(path + QStringLiteral("/indexlistpanel.png")));
    QCOMPARE(panel.CountLabel()->text(), QStringLiteral("3 Sires"));
}

// Each row is a change that could make the view re-measure rows: selecting or finding a late row,
// adding or deleting a record, and swapping the list.
void TestCmnRegIndexListPanel::longListIsNotMeasuredRowByRow_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("select the last row") << "last";
    QTest::newRow("find a late row") << "find";
    QTest::newRow("record added") << "add";
    QTest::newRow("record deleted") << "delete";
    QTest::newRow("list swapped") << "swap";
}

// CTestSizeHintCountingStyle counts item size measures in m_ItemMeasures. The list has 5000
// records so that measuring each row would plainly exceed the limit of 100.
void TestCmnRegIndexListPanel::longListIsNotMeasuredRowByRow()
{
    QFETCH(QString, change);
    constexpr int kRows = 5000;
    CTestSizeHintCountingStyle style;
    CTestReg reg;
    int last = 0;
    for (int i = 0; i < kRows; ++i)
        last = reg.Add(QStringLiteral("Dog %1").arg(i, 5, 10, QLatin1Char('0')));
    CCmnRegIndexListPanel panel;
    panel.SetIndexList(&reg.m_All);
    std::unique_ptr<CCmnWidget> widget(panel.CreateWidget());
    widget->resize(260, 320);
    widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget.get()));
    QVERIFY(panel.EnsureSelection(&reg, 0) > 0);
    // The style is installed only after the first show and selection, so the count covers just the
    // change made below.
    panel.View()->setStyle(&style);

    if (change == QLatin1String("last"))
        QCOMPARE(panel.EnsureSelection(&reg, last), -1);
    else if (change == QLatin1String("find"))
        QVERIFY(panel.Find(QStringLiteral("Dog 049")) > 0);
    else if (change == QLatin1String("add"))
        reg.Add(QStringLiteral("Dog 02500a"));
    else if (change == QLatin1String("delete"))
        QVERIFY(reg.DeleteRecord(last, true));
    else {
        // Setting a null list and then the same list again acts as a full reset, unlike passing
        // the same list twice.
        panel.SetIndexList(nullptr);
        panel.SetIndexList(&reg.m_All);
    }
    // Repainting and handling pending events lets any delayed layout run before the count is read.
    widget->repaint();
    QCoreApplication::processEvents();
    // A few rows for the first measure and what is shown; never one per row.
    QVERIFY2(style.m_ItemMeasures < 100, qPrintable(QString::number(style.m_ItemMeasures)));
}

QTEST_MAIN(TestCmnRegIndexListPanel)
#include "tst_cmnregindexlistpanel.moc"
