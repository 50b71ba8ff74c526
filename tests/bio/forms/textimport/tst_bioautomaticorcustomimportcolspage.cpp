/*
 * Qt tests of the import wizard's Columns page, which shows the input columns deduced from a
 * file's headings and sample rows and lets the user switch to a custom set. CColumnsPage owns the
 * choice, headings and rows the page points at. Exchange(false) loads and deduces, as when the
 * page is shown; Exchange(true) saves and validates, as when the user goes on. The panel's table
 * has a Field row, a Type row and a Label row, then preview rows of the file. Where whole-file
 * evidence matters, the tests hand the panel an evidence source that returns a CBioImportEvidence
 * built from raw file bytes. init rebuilds the dog terminology before each test, and cleanup
 * destroys it.
 */
#include "bioautomaticorcustomimportcolspage.h"
#include "bioimportcols.h"
#include "bioimportcolumnquestions.h"
#include "bioimportdatereading.h"
#include "bioimportevidence.h"
#include "importevidencetesting.h"
#include "bioterminology.h"
#include "bioterminologysettings.h"
#include "cmnappdescriptor.h"
#include "cmncheckbox.h"
#include "cmncombobox.h"
#include "cmndataexchange.h"
#include "cmndateprovider.h"
#include "cmnframework.h"
#include "cmnkeyeventeater.h"
#include "cmnlabel.h"
#include "cmnlineedit.h"
#include "cmnpushbutton.h"
#include "cmntablewidget.h"
#include "cmnwhatsthistexts.h"
#include "rendertesting.h"
#include "testmessageboxscope.h"
#include "testsettingsscope.h"
#include "usertexts.h"

#include <QCompleter>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

using Panel = CBioAutomaticOrCustomImportColsPanel;

// A page over a choice, header texts and sample rows of its own, as the wizard drives it.
struct CColumnsPage
{
    // Members are built in declaration order, so m_Choice, m_Headers and m_Rows exist before
    // m_Page takes their addresses; m_Page is declared last and is therefore destroyed first.
    CColumnsPage(const QStringList &headers, const QList<QStringList> &rows)
        : m_Headers(headers), m_Rows(rows), m_Page(&m_Choice, &m_Headers, &m_Rows)
    {
    }

    CBioAutomaticOrCustomImportColsPanel *Panel() const { return m_Page.ChoicePanel(); }
    CCmnTableWidget *Table() const { return Panel()->Table(); }
    // false loads the page and deduces; true saves it and returns false when the page refuses the
    // set, as refusesAnInvalidSet expects.
    bool Exchange(bool save)
    {
        CCmnDataExchange context(save);
        return m_Page.DataExchange(&context);
    }
    // Clicks only when unticked, so calling it twice leaves Customize ticked instead of toggling
    // it off.
    void Customize()
    {
        if (!Panel()->CheckBox()->isChecked())
            Panel()->CheckBox()->click();
    }
    // Chooses a field for a column through its editor, as the user does.
    void ChooseField(int column, qint32 field) { Choose(0, column, field); }
    // Row 1 is the Type row; row 0, used by ChooseField, is the Field row.
    void ChooseType(int column, qint32 type) { Choose(1, column, type); }
    // setCurrentIndex alone does not emit activated, so the signal is emitted by hand, as a user's
    // pick would. A missing combo fails the test and returns from this helper only.
    void Choose(int row, int column, qint32 value)
    {
        auto *combo = qobject_cast<QComboBox *>(Table()->cellWidget(row, column));
        QVERIFY(combo);
        combo->setCurrentIndex(combo->findData(value));
        emit combo->activated(combo->currentIndex());
    }
    QString Text(int row, int column) const
    {
        const QTableWidgetItem *item = Table()->item(row, column);
        return item ? item->text() : QStringLiteral("<none>");
    }
    // Assumes every row has a vertical header item, which the page sets for its three edit rows
    // and each preview row.
    QStringList RowLabels() const
    {
        QStringList labels;
        for (int row = 0; row < Table()->rowCount(); ++row)
            labels.append(Table()->verticalHeaderItem(row)->text());
        return labels;
    }
    // Reads the field of each shown column through the panel rather than from the combo texts.
    QList<qint32> Fields() const
    {
        QList<qint32> fields;
        for (int column = 0; column < Table()->columnCount(); ++column)
            fields.append(Panel()->FieldAt(column));
        return fields;
    }

    CBioAutomaticOrCustomImportCols m_Choice;
    QStringList m_Headers;
    QList<QStringList> m_Rows;
    CBioAutomaticOrCustomImportColsPage m_Page;
};

// The last heading names no known field and holds &, < and >; the deduction makes it a user field
// whose label is this heading.
const QStringList kHeaders{"ID", "Name", "Sire", "Dam", "Smith & Jones <UK>"};

// Ids 1..count, names "Rex 1" and on, empty sire and dam cells, and the last heading repeated as
// the fifth value.
QList<QStringList> Rows(int count)
{
    QList<QStringList> rows;
    for (int i = 1; i <= count; ++i)
        rows.append({QString::number(i), QStringLiteral("Rex %1").arg(i), "", "", "Smith & Jones <UK>"});
    return rows;
}


} // namespace

class TestBioAutomaticOrCustomImportColsPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void showsTheDeductionReadOnly();
    void previewRows_data();
    void previewRows();
    void readsTheWholeRowsPastTheKeptFields_data();
    void readsTheWholeRowsPastTheKeptFields();
    void fieldChoiceAdjustsTypeAndLabel();
    void parentIdTakesTheIdColumnsType_data();
    void parentIdTakesTheIdColumnsType();
    void buttonsAddDeleteAndMove();
    void savesTheCustomSet();
    void wideSetShowsItsFirstColumnsAndKeepsTheRest();
    void givesBackARememberedSetUnchanged();
    void dateChoicesShowNoFormatCode_data();
    void dateChoicesShowNoFormatCode();
    void offersEachDateFormatOnceTheUsualFirst();
    void findsADateFormatByTyping();
    void saysWhichDatesTheFormatLeavesUnread_data();
    void saysWhichDatesTheFormatLeavesUnread();
    void warnsOfTheColumnsTheUserMakesDates();
    void asksWhichColumnWhereTheFileDoesNotTell_data();
    void asksWhichColumnWhereTheFileDoesNotTell();
    void saysWhichSexWordsThePlacesTell();
    void answeredQuestionGoes();
    void explanationSaysWhereTheColumnsComeFrom();
    void newSexWordsReadTheFileAgain();
    void refusesAnInvalidSet_data();
    void refusesAnInvalidSet();
    void choosingAFieldAnotherColumnHoldsMovesIt_data();
    void choosingAFieldAnotherColumnHoldsMovesIt();
    void choicesAtRandomLeaveEachFieldInOneColumn();
    void refusesARememberedSetWithAFieldTwice();
    void clearingCustomizeKeepsTheColumns();
    void columnsChosenSurviveTheNextPageAndBack();
    void labelEditTakesTheReturnKey();
    void controlsHaveHelp();
    void rendersUserNames();

private:
    // A member of the test object, so one settings scope spans every test function QTEST_MAIN
    // runs.
    CTestSettingsScope m_Settings;
};

void TestBioAutomaticOrCustomImportColsPage::initTestCase()
{
    // The product name set here is the "Orvanta" the explanation text in controlsHaveHelp starts
    // with.
    CCmnAppDescriptor descriptor;
    descriptor.SetProductName(QStringLiteral("Orvanta"));
    CmnInitFramework(descriptor);
}

void TestBioAutomaticOrCustomImportColsPage::init()
{
    // The terminology is rebuilt for each test with dog defaults, which give captions such as "Dog
    // ID" and the species' sex words, so no test sees another's changes.
    BioInitTermEditableTable();
    BioCreateTerminology();
    CBioTerminologySettings dogs;
    dogs.ApplySpeciesDefaults(BioSpeciesDogs);
    BioSetTerminology(dogs);
}

void TestBioAutomaticOrCustomImportColsPage::cleanup()
{
    BioDestroyTerminology();
}

// Without Customize the page shows the deduction read-only. Row 0 shows the field caption, row 2
// the label, and the fifth heading "Col 5". Saving in this state keeps m_Automatic and leaves
// m_Custom as it was.
void TestBioAutomaticOrCustomImportColsPage::showsTheDeductionReadOnly()
{
    CColumnsPage page(kHeaders, Rows(3));
    QVERIFY(page.Exchange(false));
    QCOMPARE(page.m_Page.title(), QStringLiteral("Columns"));
    QCOMPARE(page.Fields(), (QList<qint32>{BioImportFieldId, BioImportFieldName, BioImportFieldSireId,
                                           BioImportFieldDamId, BioImportFieldUser}));
    QCOMPARE(page.Text(0, 0), QStringLiteral("Dog ID"));
    QCOMPARE(page.Text(2, 4), QStringLiteral("Smith & Jones <UK>"));
    QCOMPARE(page.Table()->horizontalHeaderItem(4)->text(), QStringLiteral("Col 5"));
    QVERIFY(!page.Table()->isEnabled());
    QVERIFY(!page.Panel()->ColumnButton(Panel::AddColumn)->isEnabled());
    QVERIFY(!page.Panel()->NullIdEdit()->isEnabled());
    const CBioImportCols custom = page.m_Choice.m_Custom;
    QVERIFY(page.Exchange(true));
    QVERIFY(page.m_Choice.m_Automatic);
    QCOMPARE(page.m_Choice.m_Custom, custom);
    // The custom set follows the deduction: ticking Customize shows the same, editable.
    page.Customize();
    QCOMPARE(page.Fields().size(), 5);
    QVERIFY(page.Table()->isEnabled());
    QVERIFY(page.Panel()->ColumnButton(Panel::AddColumn)->isEnabled());
}

void TestBioAutomaticOrCustomImportColsPage::previewRows_data()
{
    QTest::addColumn<bool>("header");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("dataRows");
    QTest::addColumn<QString>("last");
    // Twelve rows show ten data rows and an eleventh "..." row; ten rows fit whole, so the last
    // shows "10". Every case expects the last row in blue.
    QTest::newRow("twelve rows") << true << 12 << 11 << "...";
    QTest::newRow("ten rows") << true << 10 << 10 << "10";
    QTest::newRow("no header") << false << 2 << 2 << "2";
}

void TestBioAutomaticOrCustomImportColsPage::previewRows()
{
    QFETCH(bool, header);
    QFETCH(int, rows);
    QFETCH(int, dataRows);
    QFETCH(QString, last);
    // With no headings, no "Input Header" row is added. Row 3, column 1 then holds the first data
    // row's name instead of the heading "Name".
    CColumnsPage page(header ? kHeaders : QStringList(), Rows(rows));
    QVERIFY(page.Exchange(false));
    QStringList labels{"Field", "Type", "Label"};
    if (header)
        labels.append("Input Header");
    for (int i = 0; i < dataRows; ++i)
        labels.append("Input Data");
    QCOMPARE(page.RowLabels(), labels);
    const int lastRow = page.Table()->rowCount() - 1;
    QCOMPARE(page.Text(lastRow, 0), last);
    QCOMPARE(page.Table()->item(lastRow, 0)->foreground().color(), QColor(Qt::blue));
    if (header)
        QCOMPARE(page.Text(3, 1), QStringLiteral("Name"));
    else
        QCOMPARE(page.Text(3, 1), QStringLiteral("Rex 1"));
}

// The page is built from rows cut to this many fields and must show and deduce what the full rows
// give.
void TestBioAutomaticOrCustomImportColsPage::readsTheWholeRowsPastTheKeptFields_data()
{
    QTest::addColumn<int>("kept"); // the fields the sample rows keep

    QTest::newRow("rows cut before the table's last columns") << 2;
    QTest::newRow("rows holding every column the table shows") << 5;
}

// Rows that keep only their first fields show and deduce as the whole rows do:
// without the whole file's evidence the deduction weighs every field.
void TestBioAutomaticOrCustomImportColsPage::readsTheWholeRowsPastTheKeptFields()
{
    QFETCH(int, kept);
    QList<QStringList> whole = Rows(3);
    // A value unlike the other rows' in the last column. A cut of 2 drops it from the sample, so
    // only the whole rows can show it.
    whole[1][4] = QStringLiteral("M");
    CColumnsPage wholePage(kHeaders, whole);
    QVERIFY(wholePage.Exchange(false));

    QList<QStringList> cut;
    for (const QStringList &row : std::as_const(whole))
        cut.append(row.mid(0, kept));
    CColumnsPage page(kHeaders, cut);
    int asks = 0;
    // whole is declared before page, so the reference the callback returns stays valid as long as
    // the page can call it.
    page.Panel()->SetWholeRows(kept, [&asks, &whole]() -> const QList<QStringList> & {
        ++asks;
        return whole;
    });
    QVERIFY(page.Exchange(false));
    // The callback must be called at least once, or the page would have deduced from the cut rows
    // alone.
    QVERIFY(asks > 0);
    QCOMPARE(page.Fields(), wholePage.Fields());
    QCOMPARE(page.Table()->rowCount(), wholePage.Table()->rowCount());
    // From the first preview row on, every cell must match the page built from the whole rows.
    for (int row = CBioAutomaticOrCustomImportColsPanel::PreviewRow; row < page.Table()->rowCount(); ++row)
        for (int column = 0; column < page.Table()->columnCount(); ++column)
            QCOMPARE(page.Text(row, column), wholePage.Text(row, column));
}

// Choosing a date field makes the column's type Date. The Type row then shows plain text with no
// combo, and the label shows a fixed, read-only "N/A".
void TestBioAutomaticOrCustomImportColsPage::fieldChoiceAdjustsTypeAndLabel()
{
    CColumnsPage page(kHeaders, Rows(3));
    QVERIFY(page.Exchange(false));
    page.Customize();
    page.ChooseField(4, BioImportFieldDateOfBirth);
    QCOMPARE(page.Panel()->TypeAt(4), qint32(BioImportTypeDate));
    QCOMPARE(page.Text(1, 4), QStringLiteral("Date"));
    QCOMPARE(page.Table()->cellWidget(1, 4), nullptr);
    QCOMPARE(page.Text(2, 4), QStringLiteral("N/A"));
    QVERIFY(!(page.Table()->item(2, 4)->flags() & Qt::ItemIsEditable));

    // Made a user field again, the column takes its label back, its heading.
    page.ChooseField(4, BioImportFieldUser);
    // The type stays Date, but the user field offers a choice of types again, so the combo
    // returns, and the label cell becomes editable with the heading.
    QCOMPARE(page.Panel()->TypeAt(4), qint32(BioImportTypeDate));
    QVERIFY(page.Table()->cellWidget(1, 4));
    QCOMPARE(page.Text(2, 4), QStringLiteral("Smith & Jones <UK>"));
    QVERIFY(page.Table()->item(2, 4)->flags() & Qt::ItemIsEditable);
}

void TestBioAutomaticOrCustomImportColsPage::parentIdTakesTheIdColumnsType_data()
{
    QTest::addColumn<QString>("firstId");
    QTest::addColumn<qint32>("type");
    // IDs are read as text, as written; a user who makes them whole numbers
    // makes a new parent's column follow.
    QTest::newRow("read as text") << "1" << qint32(BioImportTypeText);
    // Both rows use the same first id; only the type the user gives the ID column differs.
    QTest::newRow("made whole numbers") << "1" << qint32(BioImportTypeInteger);
}

void TestBioAutomaticOrCustomImportColsPage::parentIdTakesTheIdColumnsType()
{
    QFETCH(QString, firstId);
    QFETCH(qint32, type);
    QList<QStringList> rows = Rows(3);
    rows[0][0] = firstId;
    CTestMessageBoxScope boxes;
    CColumnsPage page(kHeaders, rows);
    QVERIFY(page.Exchange(false));
    page.Customize();
    // The ID and Dam columns are both made whole numbers before the sire is moved.
    if (type == BioImportTypeInteger) {
        page.ChooseType(0, BioImportTypeInteger);
        page.ChooseType(3, BioImportTypeInteger);
    }
    // The user's own column of sires, a text column before.
    page.ChooseField(2, BioImportFieldIgnore);
    QCOMPARE(page.Panel()->TypeAt(4), qint32(BioImportTypeText));
    page.ChooseField(4, BioImportFieldSireId);
    // The text column takes the ID column's type, Text or Integer, and the save shows no message.
    QCOMPARE(page.Panel()->TypeAt(4), type);
    QVERIFY(page.Exchange(true));
    QCOMPARE(boxes.Texts(), QStringList());
}

void TestBioAutomaticOrCustomImportColsPage::buttonsAddDeleteAndMove()
{
    // A file of one row, "1" and "Rex", with no headings, so row 3 is the first data row.
    CColumnsPage page({}, {{"1", "Rex"}});
    QVERIFY(page.Exchange(false));
    page.Customize();
    CBioAutomaticOrCustomImportColsPanel *panel = page.Panel();
    const int n = page.Table()->columnCount();
    QVERIFY(n > 1);
    QCOMPARE(panel->CurrentColumn(), 0);
    QVERIFY(!panel->ColumnButton(Panel::MoveColumnLeft)->isEnabled());
    QVERIFY(panel->ColumnButton(Panel::MoveColumnRight)->isEnabled());
    // Selecting the last column makes it current, and moving right is then disabled.
    page.Table()->selectColumn(n - 1);
    QVERIFY(!panel->ColumnButton(Panel::MoveColumnRight)->isEnabled());

    // A new column is added at the end and becomes current. It is a text user field labelled "New
    // Column", headed "Col n+1".
    panel->ColumnButton(Panel::AddColumn)->click();
    QCOMPARE(page.Table()->columnCount(), n + 1);
    QCOMPARE(panel->CurrentColumn(), n);
    QCOMPARE(panel->ReadColumn(n), (CBioImportCol{BioImportFieldUser, BioImportTypeText, "New Column"}));
    QCOMPARE(page.Table()->horizontalHeaderItem(n)->text(), QStringLiteral("Col %1").arg(n + 1));
    QVERIFY(!panel->ColumnButton(Panel::MoveColumnRight)->isEnabled());

    panel->ColumnButton(Panel::MoveColumnLeft)->click();
    QCOMPARE(panel->CurrentColumn(), n - 1);
    QCOMPARE(panel->ReadColumn(n - 1).m_Label, QStringLiteral("New Column"));
    // The preview stays with the file's columns.
    QCOMPARE(page.Text(3, 1), QStringLiteral("Rex"));
    // Moving right again returns the new column to the end, its label with it.
    panel->ColumnButton(Panel::MoveColumnRight)->click();
    QCOMPARE(panel->CurrentColumn(), n);
    QCOMPARE(panel->ReadColumn(n).m_Label, QStringLiteral("New Column"));

    // Deleting the current column makes the one before it current.
    panel->ColumnButton(Panel::DeleteColumn)->click();
    QCOMPARE(panel->CurrentColumn(), n - 1);
    while (page.Table()->columnCount() > 0)
        panel->ColumnButton(Panel::DeleteColumn)->click();
    // With no columns left, nothing is current and only Add stays enabled; adding then gives one
    // column, current at 0.
    QCOMPARE(panel->CurrentColumn(), -1);
    QVERIFY(!panel->ColumnButton(Panel::DeleteColumn)->isEnabled());
    QVERIFY(!panel->ColumnButton(Panel::MoveColumnLeft)->isEnabled());
    QVERIFY(!panel->ColumnButton(Panel::MoveColumnRight)->isEnabled());
    panel->ColumnButton(Panel::AddColumn)->click();
    QCOMPARE(page.Table()->columnCount(), 1);
    QCOMPARE(panel->CurrentColumn(), 0);
}

void TestBioAutomaticOrCustomImportColsPage::savesTheCustomSet()
{
    CColumnsPage page(kHeaders, Rows(3));
    QVERIFY(page.Exchange(false));
    page.Customize();
    page.ChooseField(1, BioImportFieldTitle);
    // The null id is saved trimmed, "-1"; the male words are saved as typed, the trailing comma
    // included.
    page.Panel()->NullIdEdit()->setText("  -1 ");
    page.Panel()->MaleWordsEdit()->setText("D,M,");
    // Each click turns its option on; the asserts below show both were off before.
    page.Panel()->CaseSensitiveCheckBox()->click();
    page.Panel()->LineNumberCheckBox()->click();
    QVERIFY(page.Exchange(true));
    QVERIFY(!page.m_Choice.m_Automatic);
    const CBioImportCols &custom = page.m_Choice.m_Custom;
    // A built-in field needs no label, but the column keeps its heading.
    QCOMPARE(custom.m_Cols.at(1), (CBioImportCol{BioImportFieldTitle, BioImportTypeText, "Name"}));
    QCOMPARE(custom.m_Cols.at(4).m_Label, QStringLiteral("Smith & Jones <UK>"));
    QCOMPARE(custom.m_NullId, QStringLiteral("-1"));
    QCOMPARE(custom.m_MaleWords, QStringLiteral("D,M,"));
    QVERIFY(custom.m_CaseSensitiveIds);
    QVERIFY(custom.m_CreateLineNumberField);
    QVERIFY(!custom.m_CreateIdField);
    // The date format, untouched under Customize, is the deduced one.
    QCOMPARE(custom.m_DateFormat, page.m_Choice.m_Deduced.m_DateFormat);
}

// A heading of thousands of columns would build a box a cell: the table shows
// the first columns, says so, and the set keeps the others through a save.
void TestBioAutomaticOrCustomImportColsPage::wideSetShowsItsFirstColumnsAndKeepsTheRest()
{
    // The file is forty columns wider than the table will show.
    constexpr int kShown = CBioAutomaticOrCustomImportColsPanel::kMostShownColumns;
    const int columns = kShown + 40;
    QStringList headers;
    QStringList row;
    CBioImportCols remembered;
    remembered.SetDefaults();
    for (int column = 1; column <= columns; ++column) {
        headers.append(QStringLiteral("Measure %1").arg(column));
        row.append(QString::number(column));
        // The columns beyond the table hold what no deduction gives, so that a
        // save that lost or moved them shows.
        remembered.m_Cols.append(column == 1 ? CBioImportCol{BioImportFieldId, BioImportTypeText, QString()}
                                             : CBioImportCol{column % 2 ? BioImportFieldIgnore : BioImportFieldUser,
                                                             BioImportTypeText, QStringLiteral("Own %1").arg(column)});
    }
    CColumnsPage page(headers, {row});
    // FixCustom hands the page this set in place of the deduction.
    page.m_Choice.FixCustom(remembered);
    // A column has its boxes once its field has one and its type has one where
    // the field offers a choice of types.
    const auto columnsWithBoxes = [table = page.Table()] {
        int count = 0;
        for (int column = 0; column < table->columnCount(); ++column) {
            using Panel = CBioAutomaticOrCustomImportColsPanel;
            const QTableWidgetItem *type = table->item(Panel::TypeRow, column);
            // A type cell that is not editable needs no combo, so it counts as having its box.
            const bool typeBox = !(type->flags() & Qt::ItemIsEditable)
                                 || table->indexWidget(table->model()->index(Panel::TypeRow, column));
            count += table->indexWidget(table->model()->index(Panel::FieldRow, column)) && typeBox ? 1 : 0;
        }
        return count;
    };
    QVERIFY(page.Exchange(false));
    QCOMPARE(page.Table()->columnCount(), kShown);
    // The first columns' boxes come with the page, the others as the events go on.
    QCOMPARE(columnsWithBoxes(), CBioAutomaticOrCustomImportColsPanel::kColumnsOfBoxesAtOnce);
    QVERIFY(page.Panel()->Questions()->UnshownColumnsLabel()->isVisibleTo(&page.m_Page));
    // %L1 formats the count with the locale's digit grouping, as the label does.
    QVERIFY2(page.Panel()->Questions()->UnshownColumnsLabel()->text().contains(QStringLiteral("%L1 columns").arg(columns)),
             qPrintable(page.Panel()->Questions()->UnshownColumnsLabel()->text()));
    page.ChooseField(1, BioImportFieldName);
    QVERIFY(page.Exchange(true));
    QList<CBioImportCol> expected = remembered.m_Cols;
    expected[1] = CBioImportCol{BioImportFieldName, BioImportTypeText, expected.at(1).m_Label};
    // Saved before the later columns had their boxes: the table's items hold the set.
    QCOMPARE(page.m_Choice.m_Custom.m_Cols, expected);
    // QTRY_COMPARE spins the event loop until every shown column has its boxes.
    QTRY_COMPARE(columnsWithBoxes(), kShown);
}

void TestBioAutomaticOrCustomImportColsPage::givesBackARememberedSetUnchanged()
{
    CColumnsPage page(kHeaders, Rows(3));
    CBioImportCols remembered;
    remembered.SetDefaults();
    (void)remembered.FromString("0;1:1,1,ID;2:2,1,;3:3,1,;4:12,4,Smith & Jones <UK>;5:13,2,;cs:1;nullid: 0 ;"
                                "male:Rüde,M,;female:;dateformat:yyyy.mm.dd");
    page.m_Choice.FixCustom(remembered);
    QVERIFY(page.Exchange(false));
    // A remembered set opens with Customize ticked.
    QVERIFY(page.Panel()->CheckBox()->isChecked());
    QVERIFY(page.Exchange(true));
    QCOMPARE(page.m_Choice.m_Custom.m_DateFormat, remembered.m_DateFormat);
    // Every column keeps its label, though the table shows "N/A" where none is needed.
    QCOMPARE(page.m_Choice.m_Custom.m_Cols, remembered.m_Cols);
    QCOMPARE(page.m_Choice.m_Custom.m_MaleWords, remembered.m_MaleWords);
    QCOMPARE(page.m_Choice.m_Custom.m_CaseSensitiveIds, true);
}

void TestBioAutomaticOrCustomImportColsPage::dateChoicesShowNoFormatCode_data()
{
    QTest::addColumn<QString>("dateFormat");
    // A format among those offered; the other rows are deduced formats and remembered ones the
    // list may not offer.
    QTest::newRow("offered, day first") << "[[dd/]mm/]yyyy";
    // Formats the deduction takes, and one that no item offers, which comes in beside them.
    QTest::newRow("deduced, dotted") << "[[dd.]mm.]yyyy";
    QTest::newRow("deduced, year first") << "yyyy[-mm[-dd]]";
    QTest::newRow("remembered, written by hand") << "yyyy.mm.dd";
    QTest::newRow("remembered, read as one offered") << "[[d/]MMM/]yy";
}

// Every date format the page offers reads in words, whatever format the
// columns came with, and the chosen one is kept as it was stored.
void TestBioAutomaticOrCustomImportColsPage::dateChoicesShowNoFormatCode()
{
    QFETCH(QString, dateFormat);
    CColumnsPage page(kHeaders, Rows(3));
    CBioImportCols columns;
    columns.SetDefaults();
    // A stored set whose only option is the date format under test.
    QVERIFY(columns.FromString("0;1:1,1,ID;2:6,1,Name;dateformat:" + dateFormat));
    page.m_Choice.FixCustom(columns);
    QVERIFY(page.Exchange(false));
    const CCmnComboBox *combo = page.Panel()->DateFormatComboBox();
    QCOMPARE(combo->currentData().toString(), dateFormat);
    // An item may be added beside the offered formats, so the count is at least the number of
    // formats read.
    QCOMPARE_GE(combo->count(), CBioImportDateReading::Formats().size());
    // Matches brackets or a date code as a whole word in any case, such as "dd" or "MMM"; no item
    // text may contain one.
    const QRegularExpression code(QStringLiteral("[\\[\\]]|\\b(d|dd|m|mm|mmm|mmmm|yy|yyyy)\\b"),
                                  QRegularExpression::CaseInsensitiveOption);
    for (int i = 0; i < combo->count(); ++i) {
        const QString text = combo->itemText(i);
        QVERIFY2(!text.contains(code), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral(", e.g. ")), qPrintable(text));
    }
    QVERIFY(page.Exchange(true));
    // The stored string is saved back as it was, even "[[d/]MMM/]yy", which the combo reads as an
    // offered format.
    QCOMPARE(page.m_Choice.m_Custom.m_DateFormat, dateFormat);
}

// Formats that read alike ("d" and "dd", "mmm" and "MMM") are one choice, whose
// text would show twice on a day and month of two digits.
void TestBioAutomaticOrCustomImportColsPage::offersEachDateFormatOnceTheUsualFirst()
{
    // A fixed today's date and the C locale keep the example dates in the item texts the same on
    // every run.
    const CCmnDateProviderScope today(CCmnDateProvider(QDate(2026, 12, 13), QLocale::c()));
    CColumnsPage page(kHeaders, Rows(3));
    const CCmnComboBox *combo = page.Panel()->DateFormatComboBox();
    QStringList firsts;
    QSet<QString> texts;
    QSet<QString> formats;
    for (int i = 0; i < combo->count(); ++i) {
        if (i < 6)
            firsts.append(combo->itemData(i).toString());
        texts.insert(combo->itemText(i));
        formats.insert(combo->itemData(i).toString().toLower());
    }
    QCOMPARE(firsts, (QStringList{"[[dd/]mm/]yyyy", "[mm/[dd/]]yyyy", "yyyy[-mm[-dd]]", "yyyy[/mm[/dd]]",
                                  "[[dd.]mm.]yyyy", "yyyy[mm[dd]]"}));
    // No two items share a text, and no two formats differ only in letter case.
    QCOMPARE(texts.size(), combo->count());
    QCOMPARE(formats.size(), combo->count());
    QVERIFY(combo->findData(QStringLiteral("[[d ]mmmm ]yyyy")) >= 0);
}

// Any part of a choice's text finds it, in any letter case; a text that names
// no choice leaves the one made.
void TestBioAutomaticOrCustomImportColsPage::findsADateFormatByTyping()
{
    CColumnsPage page(kHeaders, Rows(3));
    QVERIFY(page.Exchange(false));
    page.Customize();
    CCmnComboBox *combo = page.Panel()->DateFormatComboBox();
    QVERIFY(combo->isEditable());
    QCompleter *completer = combo->completer();
    // The prefix is upper case and matches inside the item text; exactly one item must match.
    completer->setCompletionPrefix(QStringLiteral("DAY.MONTH"));
    QCOMPARE(completer->completionCount(), 1);
    QVERIFY(completer->setCurrentRow(0));
    emit completer->activated(completer->currentIndex());
    QCOMPARE(combo->currentData().toString(), QStringLiteral("[[dd.]mm.]yyyy"));

    combo->lineEdit()->setText(QStringLiteral("no such format"));
    // Text that names no item reverts, on editingFinished, to the current item's text; the dotted
    // choice is kept and saved.
    emit combo->lineEdit()->editingFinished();
    QCOMPARE(combo->currentText(), combo->itemText(combo->currentIndex()));
    QVERIFY(page.Exchange(true));
    QCOMPARE(page.m_Choice.m_Custom.m_DateFormat, QStringLiteral("[[dd.]mm.]yyyy"));
}

void TestBioAutomaticOrCustomImportColsPage::saysWhichDatesTheFormatLeavesUnread_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("chosen"); // under Customize; empty for the deduced set
    QTest::addColumn<QString>("warning"); // empty while hidden

    QByteArray compact("ID,Born\n");
    // 1200 rows alternating two eight-digit dates.
    for (int i = 1; i <= 1200; ++i)
        compact += QByteArray::number(i) + (i % 2 ? ",20120921\n" : ",20130105\n");
    QTest::newRow("eight digits, deduced") << compact << "" << "";
    // Choosing day-first slash dates under Customize leaves all 1200 unread. The count is shown
    // with its group separator, and the text omits "tick Customize" because it is already ticked.
    QTest::newRow("eight digits, day first chosen")
        << compact << "[[dd/]mm/]yyyy"
        << "None of the 1,200 dates of the \"Born\" column reads as dd/mm/yyyy: choose their format below.";
    // Without Customize the warning also says to tick it.
    QTest::newRow("no format reads them")
        << QByteArray("ID,Born\n1,spring 2019\n2,unknown\n") << ""
        << "None of the 2 dates of the \"Born\" column reads as dd/mm/yyyy: tick Customize and choose their "
           "format below.";
    QTest::newRow("month names, deduced")
        << QByteArray("ID,Born\n1,5 Mar 2019\n2,unknown\n") << ""
        << "1 of the 2 dates of the \"Born\" column does not read as d mmm yyyy and will be left out.";
    QTest::newRow("month names, another form chosen")
        << QByteArray("ID,Born\n1,5 Mar 2019\n2,unknown\n") << "[mmm [dd ]]yyyy"
        << "None of the 2 dates of the \"Born\" column reads as mmm dd yyyy: choose their format below.";
    // Under this choice no warning shows, as the row's name says: the shapes cannot tell these
    // dates apart.
    QTest::newRow("numbers between blanks chosen: the shapes cannot tell")
        << QByteArray("ID,Born\n1,5 Mar 2019\n2,unknown\n") << "[[dd ]mm ]yyyy" << "";
    // "NA" and "#N/A" mark a missing value and are not counted as dates, so the one real date
    // leaves nothing unread.
    QTest::newRow("words for a missing value are no dates")
        << QByteArray("ID,Born\n1,25/03/2019\n2,NA\n3,#N/A\n") << "" << "";
    // "?" is counted as a date, giving 1 of 3 left out.
    QTest::newRow("one that no format reads")
        << QByteArray("ID,Born\n1,25/03/2019\n2,05/03/2019\n3,?\n") << ""
        << "1 of the 3 dates of the \"Born\" column does not read as dd/mm/yyyy and will be left out.";
    // Named as the table heads it.
    QTest::newRow("no heading")
        << QByteArray("ID,\n1,20120921\n2,20130105\n") << "[[dd/]mm/]yyyy"
        << "None of the 2 dates of the \"Col 2\" column reads as dd/mm/yyyy: choose their format below.";
    // A single unread date takes the singular wording: "The date ... its format".
    QTest::newRow("two columns")
        << QByteArray("ID,Born,Died\n1,2019-03-25,20200101\n2,2019-03-05,\n") << ""
        << "The date of the \"Died\" column does not read as yyyy-mm-dd: tick Customize and choose its format "
           "below.";
}

// By the evidence of the whole file, before Finish, and with each format chosen.
void TestBioAutomaticOrCustomImportColsPage::saysWhichDatesTheFormatLeavesUnread()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, chosen);
    QFETCH(QString, warning);
    const CBioImportEvidence evidence = OrvGatheredEvidence(file);
    CColumnsPage page(evidence.Headers(), evidence.SpreadRows());
    // Presets the deduced format; the rows whose dates no format reads expect the warning to name
    // this one.
    page.m_Choice.m_Deduced.m_DateFormat = QStringLiteral("[[dd/]mm/]yyyy");
    // The source ignores the sex words it is given and always returns the same evidence.
    page.Panel()->SetEvidenceSource([&evidence](const QString &, const QString &) { return &evidence; });
    QVERIFY(page.Exchange(false));
    if (!chosen.isEmpty()) {
        page.Customize();
        CCmnComboBox *combo = page.Panel()->DateFormatComboBox();
        const int index = combo->findData(chosen);
        QVERIFY2(index >= 0, qPrintable(chosen));
        // The index is set directly, without emitting activated, so the warning must follow the
        // combo's change of index.
        combo->setCurrentIndex(index);
    }
    const CCmnLabel *label = page.Panel()->Questions()->DateWarningLabel();
    // A hidden label counts as an empty warning. The label must stay enabled even while the page
    // is read-only.
    QCOMPARE(label->isHidden() ? QString() : label->text(), warning);
    QVERIFY(label->isEnabled());
}

void TestBioAutomaticOrCustomImportColsPage::warnsOfTheColumnsTheUserMakesDates()
{
    // One value reads as a date and one does not, and the deduction does not make the "Wann"
    // column a date, so no warning shows at first.
    const CBioImportEvidence evidence = OrvGatheredEvidence("ID,Wann\n1,20120921\n2,x\n");
    CColumnsPage page(evidence.Headers(), evidence.SpreadRows());
    page.m_Choice.m_Deduced.m_DateFormat = QStringLiteral("[[dd/]mm/]yyyy");
    page.Panel()->SetEvidenceSource([&evidence](const QString &, const QString &) { return &evidence; });
    QVERIFY(page.Exchange(false));
    page.Customize();
    const CCmnLabel *label = page.Panel()->Questions()->DateWarningLabel();
    QVERIFY(label->isHidden());
    // Making the column a date shows the warning at once; ignoring it hides the warning again.
    page.ChooseType(1, BioImportTypeDate);
    QCOMPARE(label->text(), QStringLiteral("None of the 2 dates of the \"Wann\" column reads as dd/mm/yyyy: choose "
                                           "their format below."));
    QVERIFY(!label->isHidden());
    page.ChooseField(1, BioImportFieldIgnore);
    QVERIFY(label->isHidden());
}

void TestBioAutomaticOrCustomImportColsPage::asksWhichColumnWhereTheFileDoesNotTell_data()
{
    QTest::addColumn<QByteArray>("file");
    // Empty while hidden; %1 is the field as the species names it.
    QTest::addColumn<QString>("question");
    QTest::addColumn<qint32>("field");

    // Lfd and Stall both hold unique values, and sire 1 and dam 2 match a value in each, so
    // neither is proven the key; the first is taken and the question is asked.
    QTest::newRow("two columns the parents name alike")
        << QByteArray("Lfd,Stall,Sire,Dam\n1,2,,\n2,1,,\n3,4,1,2\n4,3,1,2\n5,5,1,2\n")
        << "Which column is the key? The \"Lfd\" column and the \"Stall\" column each tell the animals apart, the "
           "sires and dams naming none of them more than the others, and the file does not tell which it means; the "
           "\"Lfd\" column was taken. Where it "
           "is another, tick \"Customize\" and choose \"%1\" in the Field row of that column."
        << qint32(BioImportFieldId);
    // Here the sires and dams, 1 and 2, match Lfd values but no Stall value (7, 8, 9), so Lfd is
    // proven and no question shows.
    QTest::newRow("one column the parents name")
        << QByteArray("Lfd,Stall,Sire,Dam\n1,7,,\n2,8,,\n3,9,1,2\n") << "" << qint32(BioImportFieldId);
    QTest::newRow("two columns that name the sires alike")
        << QByteArray("Nr,Litter,P1,P2,Art\n1,,,,M\n2,,,,F\n3,,,,M\n4,,,,F\n5,1,1,2,M\n6,3,3,4,F\n7,3,1,4,M\n"
                      "8,1,3,2,F\n")
        << "Which column is the sire? The values of the \"Litter\" column and of the \"P1\" column name dogs of "
           "the file as a sire does, and the file does not tell which it means; the \"Litter\" column was taken. "
           "Where it is another, tick \"Customize\" and choose \"%1\" in the Field row of that column."
        << qint32(BioImportFieldSireId);
    // The headings stay as written, markup and all, and the long one wraps.
    const QByteArray kennel = "Kennel number of the Smith & Jones <UK> breeding register, as the club writes it";
    QTest::newRow("headings a breeder wrote")
        << QByteArray("Smith & Jones <UK>,\"" + kennel + "\",Sire,Dam\n1,2,,\n2,1,,\n3,4,1,2\n4,3,1,2\n5,5,1,2\n")
        << "Which column is the key? The \"Smith & Jones <UK>\" column and the \"" + QString::fromLatin1(kennel)
               + "\" column each tell the animals apart, the sires and dams naming none of them more than the "
                 "others, and the file does not tell which it "
                 "means; the \"Smith & Jones <UK>\" column was taken. Where it is another, tick \"Customize\" and "
                 "choose "
                 "\"%1\" in the Field row of that column."
        << qint32(BioImportFieldId);
    // Vater and Father both hold values found among the ids, so neither is proven the sire.
    QTest::newRow("two sire headings the file reads alike")
        << QByteArray("ID,Sex,Vater,Father,Mother\n1,M,,,\n2,F,,,\n3,M,,,\n4,F,1,3,2\n5,M,3,1,2\n")
        << "Which column is the sire? The values of the \"Vater\" column and of the \"Father\" column name dogs of "
           "the file as a sire does, and the file does not tell which it means; the \"Vater\" column was taken. "
           "Where it is another, tick \"Customize\" and choose \"%1\" in the Field row of that column."
        << qint32(BioImportFieldSireId);
    // Not a tie but no key at all: the page says why none was taken.
    QTest::newRow("no key the file proves")
        << QByteArray("Tier,Farbe,Besitzer\nRex,Black,Smith\nRex,Black,Smith\nBella,White,Jones\n")
        << "The file does not prove the key: no column's values tell the animals apart, and no parent's values point "
           "at one. Choose it on the \"Columns\" page of the import."
        << qint32(BioImportFieldId);
}

void TestBioAutomaticOrCustomImportColsPage::asksWhichColumnWhereTheFileDoesNotTell()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, question);
    QFETCH(qint32, field);
    const CBioImportEvidence evidence = OrvGatheredEvidence(file);
    CColumnsPage page(evidence.Headers(), evidence.SpreadRows());
    page.Panel()->SetEvidenceSource([&evidence](const QString &, const QString &) { return &evidence; });
    QVERIFY(page.Exchange(false));
    const CCmnLabel *label = page.Panel()->Questions()->TieQuestionLabel();
    // arg is applied only to a question, filling %1 with the caption of the field the question
    // names.
    QCOMPARE(label->isHidden() ? QString() : label->text(),
             question.isEmpty() ? question : question.arg(BioImportFieldCaption(field)));
    // Plain text, so headings holding & or <> show as written.
    QCOMPARE(label->textFormat(), Qt::PlainText);
    // Renders a review image per data row, named by the data tag with spaces turned to dashes.
    QVERIFY(OrvRenderForReview(page.m_Page, QSize(900, 560),
                               QStringLiteral("bioimportcolspage-key-%1.png").arg(QTest::currentDataTag()).replace(u' ', u'-')));
}

// Parents' columns under headings no table knows are taken by their place:
// the page says that the sex words they tell apart are not proven either.
void TestBioAutomaticOrCustomImportColsPage::saysWhichSexWordsThePlacesTell()
{
    // Eight sires and eight dams, whose words chance would hardly part so.
    QByteArray file("ID,Kyn,Fa\xC3\xB0ir,M\xC3\xB3\xC3\xB0ir\n");
    // Ids 1 to 16: odd ids carry one word in the second column and even ids the other.
    for (int i = 1; i <= 16; ++i)
        file += QByteArray::number(i) + (i % 2 ? ",hestur,,\n" : ",hryssa,,\n");
    // Ids 17 to 24 name sire 2i+1 and dam 2i+2: i = 0 gives sire 1 and dam 2; i = 7 gives sire 15
    // and dam 16. Every sire is odd and every dam even, so the two words split them.
    for (int i = 0; i < 8; ++i)
        file += QByteArray::number(17 + i) + (i % 2 ? ",hestur," : ",hryssa,") + QByteArray::number(2 * i + 1) + ','
                + QByteArray::number(2 * i + 2) + '\n';
    const CBioImportEvidence evidence = OrvGatheredEvidence(file);
    CColumnsPage page(evidence.Headers(), evidence.SpreadRows());
    page.Panel()->SetEvidenceSource([&evidence](const QString &, const QString &) { return &evidence; });
    QVERIFY(page.Exchange(false));
    const CCmnLabel *label = page.Panel()->Questions()->TieQuestionLabel();
    QVERIFY(!label->isHidden());
    // The label may hold several questions, one per line; only the line about the Sex column is
    // compared.
    QCOMPARE(label->text().split(u'\n').filter(QStringLiteral("the Sex column")),
             QStringList{"The file does not prove the Sex column: the \"Kyn\" column was taken as the sex by the sires' "
                         "and dams' columns, which its words tell apart; but those were taken by their place, so which "
                         "word is male is not proven. Where it is another, choose it on the \"Columns\" page of the "
                         "import."});
}

// The user who does as the question says has answered it: it goes, and
// comes back with the deduced set.
void TestBioAutomaticOrCustomImportColsPage::answeredQuestionGoes()
{
    const CBioImportEvidence evidence =
        OrvGatheredEvidence("ID,Sex,Vater,Father,Mother\n1,M,,,\n2,F,,,\n3,M,,,\n4,F,1,3,2\n5,M,3,1,2\n");
    CColumnsPage page(evidence.Headers(), evidence.SpreadRows());
    page.Panel()->SetEvidenceSource([&evidence](const QString &, const QString &) { return &evidence; });
    QVERIFY(page.Exchange(false));
    const CCmnLabel *label = page.Panel()->Questions()->TieQuestionLabel();
    QVERIFY(!label->isHidden());
    page.Customize();
    QVERIFY(!label->isHidden());
    // Choosing sire in the Father column moves the field from the Vater column, which becomes a
    // user field, and that answers the question.
    page.ChooseField(3, BioImportFieldSireId);
    QCOMPARE(page.Panel()->FieldAt(2), qint32(BioImportFieldUser));
    QVERIFY(label->isHidden());
    // Unticking Customize shows the deduced set again, and the question with it.
    page.Panel()->CheckBox()->click();
    QVERIFY(!label->isHidden());
}

void TestBioAutomaticOrCustomImportColsPage::explanationSaysWhereTheColumnsComeFrom()
{
    CColumnsPage deduced(kHeaders, Rows(3));
    QVERIFY(deduced.Exchange(false));
    QVERIFY2(deduced.Panel()->ExplanationLabel()->text().contains(QStringLiteral("has deduced the input columns")),
             qPrintable(deduced.Panel()->ExplanationLabel()->text()));

    CColumnsPage remembered(kHeaders, Rows(3));
    CBioImportCols columns;
    columns.SetDefaults();
    QVERIFY(columns.FromString("0;1:1,1,ID;2:6,1,Name"));
    remembered.m_Choice.FixCustom(columns);
    QVERIFY(remembered.Exchange(false));
    QVERIFY2(remembered.Panel()->ExplanationLabel()->text().contains(
                 QStringLiteral("chosen when a file of this name was last imported")),
             qPrintable(remembered.Panel()->ExplanationLabel()->text()));
}

void TestBioAutomaticOrCustomImportColsPage::newSexWordsReadTheFileAgain()
{
    CColumnsPage page(kHeaders, Rows(3));
    QStringList asked;
    page.Panel()->SetEvidenceSource([&asked](const QString &male, const QString &female) {
        asked << male + QLatin1Char('/') + female;
        // No evidence is given back; the callback only records the words it is asked with.
        return static_cast<const CBioImportEvidence *>(nullptr);
    });
    QVERIFY(page.Exchange(false));
    page.Customize();
    page.Panel()->MaleWordsEdit()->setText(QStringLiteral("R,R\u00DCDE"));
    emit page.Panel()->MaleWordsEdit()->editingFinished();
    // The same words again read nothing.
    emit page.Panel()->MaleWordsEdit()->editingFinished();
    // One ask when the page loads and one for the new male words; the second editingFinished with
    // the same words adds none.
    QCOMPARE(asked.size(), 2);
    // The words go as typed, with the deduced female words, joined here with "/".
    QCOMPARE(asked.last(), u"R,R\u00DCDE/"_qs + page.m_Choice.m_Deduced.m_FemaleWords);
    QCOMPARE(page.m_Choice.m_Deduced.m_MaleWords, u"R,R\u00DCDE"_qs);
}

void TestBioAutomaticOrCustomImportColsPage::refusesAnInvalidSet_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<qint32>("field");
    QTest::addColumn<QString>("message");
    // A field chosen twice moves rather than being refused; a sire's name
    // without the animals' names is refused still.
    QTest::newRow("sire name without names")
        << 1 << qint32(BioImportFieldSireName) << "A column marked \"Sire Name\" needs one marked \"Name\" too.";
    // Ignoring the ID column leaves no key. The message counts the file's 5 columns and names the
    // species' ID caption.
    QTest::newRow("no ID")
        << 0 << qint32(BioImportFieldIgnore)
        << "No column is marked \"Dog ID\": one must be, as it tells the animals apart.\nThe file was read as 5 "
           "columns. Click \"Customize\" on this \"Columns\" page and choose \"Dog ID\" in the "
           "Field row of the column that holds it.";
}

void TestBioAutomaticOrCustomImportColsPage::refusesAnInvalidSet()
{
    QFETCH(int, column);
    QFETCH(qint32, field);
    QFETCH(QString, message);
    CTestMessageBoxScope boxes;
    CColumnsPage page(kHeaders, Rows(3));
    QVERIFY(page.Exchange(false));
    page.Customize();
    // An option set before the refused save; below, it must not reach m_Custom.
    page.Panel()->NullIdEdit()->setText("-1");
    page.ChooseField(column, field);
    QVERIFY(!page.Exchange(true));
    QCOMPARE(boxes.Requests().size(), 1);
    // The message box text is compared as it shows, with its rich-text markup rendered.
    QCOMPARE(OrvShownRichText(boxes.Requests().first().m_Text), message);
    // The columns are kept, the options not.
    QCOMPARE(page.m_Choice.m_Custom.m_Cols.at(column).m_Field, field);
    QCOMPARE(page.m_Choice.m_Custom.m_NullId, QString());
    QVERIFY(page.m_Choice.m_Automatic);
}

void TestBioAutomaticOrCustomImportColsPage::choosingAFieldAnotherColumnHoldsMovesIt_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<qint32>("field");
    QTest::addColumn<QList<qint32>>("fields");
    // The deduced set: ID, Name, Sire ID, Dam ID, a user field.
    QTest::newRow("the key") << 4 << qint32(BioImportFieldId)
                             << QList<qint32>{BioImportFieldUser, BioImportFieldName, BioImportFieldSireId,
                                              BioImportFieldDamId, BioImportFieldId};
    QTest::newRow("the sire") << 4 << qint32(BioImportFieldSireId)
                              << QList<qint32>{BioImportFieldId, BioImportFieldName, BioImportFieldUser,
                                               BioImportFieldDamId, BioImportFieldSireId};
    // The Dam ID moves left to column 1: the Name column becomes Dam ID, and column 3, which gave
    // it up, becomes a user field.
    QTest::newRow("the dam, to the left") << 1 << qint32(BioImportFieldDamId)
                                          << QList<qint32>{BioImportFieldId, BioImportFieldDamId, BioImportFieldSireId,
                                                           BioImportFieldUser, BioImportFieldUser};
    QTest::newRow("the name") << 4 << qint32(BioImportFieldName)
                              << QList<qint32>{BioImportFieldId, BioImportFieldUser, BioImportFieldSireId,
                                               BioImportFieldDamId, BioImportFieldName};
    // Sex is held by no column, so nothing else changes.
    QTest::newRow("a field no column holds")
        << 4 << qint32(BioImportFieldSex)
        << QList<qint32>{BioImportFieldId, BioImportFieldName, BioImportFieldSireId, BioImportFieldDamId,
                         BioImportFieldSex};
    // Columns may share these.
    QTest::newRow("a second user field") << 1 << qint32(BioImportFieldUser)
                                         << QList<qint32>{BioImportFieldId, BioImportFieldUser, BioImportFieldSireId,
                                                          BioImportFieldDamId, BioImportFieldUser};
    QTest::newRow("a column ignored") << 1 << qint32(BioImportFieldIgnore)
                                      << QList<qint32>{BioImportFieldId, BioImportFieldIgnore, BioImportFieldSireId,
                                                       BioImportFieldDamId, BioImportFieldUser};
}

// Following the page's own advice ("choose it in the Field row of that
// column") must not leave two columns marked alike for Finish to refuse, nor
// drop the values of the column that gave the field up: they stay as text.
void TestBioAutomaticOrCustomImportColsPage::choosingAFieldAnotherColumnHoldsMovesIt()
{
    QFETCH(int, column);
    QFETCH(qint32, field);
    QFETCH(QList<qint32>, fields);
    CTestMessageBoxScope boxes;
    CColumnsPage page(kHeaders, Rows(3));
    QVERIFY(page.Exchange(false));
    page.Customize();
    page.ChooseField(column, field);
    QCOMPARE(page.Fields(), fields);
    // Shown at once in the column that gave the field up, its label kept.
    for (int other = 0; other < fields.size(); ++other) {
        // Every column's field combo must show its caption at once, the column that gave the field
        // up included.
        const auto *combo = qobject_cast<QComboBox *>(page.Table()->cellWidget(0, other));
        QVERIFY(combo);
        QCOMPARE(combo->currentText(), BioImportFieldCaption(fields.at(other)));
    }
    // When the sire moves, column 2 keeps the label it was deduced with.
    if (field == BioImportFieldSireId)
        QCOMPARE(page.Panel()->LabelAt(2), page.m_Choice.m_Deduced.m_Cols.at(2).m_Label);
    QVERIFY(page.Exchange(true));
    QCOMPARE(boxes.Texts(), QStringList());
    QList<qint32> saved;
    for (const CBioImportCol &col : std::as_const(page.m_Choice.m_Custom.m_Cols))
        saved.append(col.m_Field);
    QCOMPARE(saved, fields);
}

// Whatever the user picks, in whatever order, no field that one column at most
// may feed is left in two, and the column picked holds what was picked.
void TestBioAutomaticOrCustomImportColsPage::choicesAtRandomLeaveEachFieldInOneColumn()
{
    QList<qint32> offered;
    // Offered fields are those in the range that have a caption.
    for (qint32 field = BioImportFieldId; field <= BioImportFieldSuffix; ++field) {
        if (!BioImportFieldCaption(field).isEmpty())
            offered.append(field);
    }
    CColumnsPage page(kHeaders, Rows(3));
    QVERIFY(page.Exchange(false));
    page.Customize();
    // A fixed seed makes the 300 picks the same on every run, so a failing step can be repeated;
    // each step's text names the pick.
    QRandomGenerator random(20251215);
    for (int choice = 0; choice < 300; ++choice) {
        const int column = int(random.bounded(page.Table()->columnCount()));
        const qint32 field = offered.at(random.bounded(int(offered.size())));
        const QList<qint32> before = page.Fields();
        page.ChooseField(column, field);
        const QList<qint32> after = page.Fields();
        const QString step = QStringLiteral("choice %1: %2 in column %3").arg(choice).arg(field).arg(column);
        QVERIFY2(after.at(column) == field, qPrintable(step));
        for (int other = 0; other < after.size(); ++other) {
            if (other == column)
                continue;
            // Only a field limited to one column that this other column held is given up, and that
            // column becomes a user field; every other column must stay as it was.
            const bool gaveUp = BioImportFieldTakesOneColumn(field) && before.at(other) == field;
            QVERIFY2(after.at(other) == (gaveUp ? qint32(BioImportFieldUser) : before.at(other)), qPrintable(step));
        }
        for (const qint32 once : std::as_const(offered))
            QVERIFY2(!BioImportFieldTakesOneColumn(once) || after.count(once) <= 1, qPrintable(step));
    }
}

// A set remembered from an older version, or given by a parameter file, may
// still hold a field twice: Finish says so.
void TestBioAutomaticOrCustomImportColsPage::refusesARememberedSetWithAFieldTwice()
{
    CTestMessageBoxScope boxes;
    CColumnsPage page(kHeaders, Rows(3));
    CBioImportCols columns;
    columns.SetDefaults();
    // A stored set that marks two columns with the same one-column field. Loading accepts it, but
    // the save refuses it and the message names the repeated field.
    QVERIFY(columns.FromString("0;1:1,1,ID;2:6,1,Name;3:2,1,Sire;4:2,1,Dam;5:12,1,Owner"));
    page.m_Choice.FixCustom(columns);
    QVERIFY(page.Exchange(false));
    QVERIFY(!page.Exchange(true));
    QCOMPARE(boxes.Requests().size(), 1);
    QCOMPARE(OrvShownRichText(boxes.Requests().first().m_Text),
             QStringLiteral("More than one column is marked \"Sire ID\": only one can be."));
}

void TestBioAutomaticOrCustomImportColsPage::clearingCustomizeKeepsTheColumns()
{
    CTestMessageBoxScope boxes;
    CColumnsPage page(kHeaders, Rows(3));
    QVERIFY(page.Exchange(false));
    page.Customize();
    page.ChooseField(4, BioImportFieldIgnore);
    // Unticking shows the deduced set (column 4 a user field) without a message, while m_Custom
    // keeps the user's choice, which ticking again brings back.
    page.Panel()->CheckBox()->click();
    QCOMPARE(boxes.Requests().size(), 0);
    QCOMPARE(page.Panel()->FieldAt(4), qint32(BioImportFieldUser));
    QCOMPARE(page.m_Choice.m_Custom.m_Cols.at(4).m_Field, qint32(BioImportFieldIgnore));
    page.Customize();
    QCOMPARE(page.Panel()->FieldAt(4), qint32(BioImportFieldIgnore));

    // An invalid table says why, and the deduced set shows all the same.
    page.ChooseField(0, BioImportFieldIgnore);
    // With no ID column, unticking shows one message. Customize ends unticked and the deduced ID
    // shows, but m_Custom still holds the ignored column.
    page.Panel()->CheckBox()->click();
    QCOMPARE(boxes.Requests().size(), 1);
    QVERIFY(!page.Panel()->CheckBox()->isChecked());
    QCOMPARE(page.Panel()->FieldAt(0), qint32(BioImportFieldId));
    QCOMPARE(page.m_Choice.m_Custom.m_Cols.at(0).m_Field, qint32(BioImportFieldIgnore));
}

// The page deduces again each time it is shown; the user's columns, ticked or
// cleared meanwhile, are not replaced by the guesses.
void TestBioAutomaticOrCustomImportColsPage::columnsChosenSurviveTheNextPageAndBack()
{
    CTestMessageBoxScope boxes;
    CColumnsPage page(kHeaders, Rows(3));
    QVERIFY(page.Exchange(false));
    page.Customize();
    page.ChooseField(4, BioImportFieldIgnore);
    // Leaving and reloading keeps Customize ticked and the user's field. After unticking, leaving
    // and reloading, ticking again still brings it back; no message is shown.
    QVERIFY(page.Exchange(true));
    QVERIFY(page.Exchange(false));
    QVERIFY(page.Panel()->CheckBox()->isChecked());
    QCOMPARE(page.Panel()->FieldAt(4), qint32(BioImportFieldIgnore));

    page.Panel()->CheckBox()->click();
    QVERIFY(page.Exchange(true));
    QVERIFY(page.Exchange(false));
    page.Customize();
    QCOMPARE(page.Panel()->FieldAt(4), qint32(BioImportFieldIgnore));
    QCOMPARE(boxes.Requests().size(), 0);
}

void TestBioAutomaticOrCustomImportColsPage::labelEditTakesTheReturnKey()
{
    CColumnsPage page(kHeaders, Rows(3));
    QVERIFY(page.Exchange(false));
    page.Customize();
    // The page is shown so the table can open a real line editor for the item.
    page.m_Page.show();
    QTableWidgetItem *label = page.Table()->item(2, 4);
    page.Table()->editItem(label);
    auto *edit = page.Table()->findChild<CCmnLineEdit *>();
    QVERIFY(edit);
    // The return eater is on while the label is edited, so Return ends the edit rather than
    // reaching the page.
    QVERIFY(page.Panel()->ReturnEater()->IsEnabled());
    edit->setText("Breeder & Co");
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(label->text(), QStringLiteral("Breeder & Co"));
    // The eater turns off after the edit ends, through the event loop, so QTRY_VERIFY waits for
    // it.
    QTRY_VERIFY(!page.Panel()->ReturnEater()->IsEnabled());
    QCOMPARE(page.Panel()->ReadColumn(4).m_Label, QStringLiteral("Breeder & Co"));
}

void TestBioAutomaticOrCustomImportColsPage::controlsHaveHelp()
{
    // An empty what's-this table is swapped in, the texts are loaded, and the page is built; the
    // previous table is then restored so later tests see it unchanged.
    const TCmnWhatsThisTable previous = CmnSetWhatsThisTexts({});
    CmnLoadWhatsThisTexts();
    CColumnsPage page(kHeaders, Rows(3));
    CmnSetWhatsThisTexts(previous);
    CBioAutomaticOrCustomImportColsPanel *panel = page.Panel();
    // Each listed control must carry help text; on failure its object name is printed.
    for (const QWidget *widget :
         QList<const QWidget *>{panel->CheckBox(), panel->Table(), panel->ColumnButton(Panel::AddColumn),
                                panel->ColumnButton(Panel::DeleteColumn), panel->ColumnButton(Panel::MoveColumnLeft),
                                panel->ColumnButton(Panel::MoveColumnRight), panel->CaseSensitiveCheckBox(),
                                panel->NullIdEdit(), panel->IdFieldCheckBox(), panel->MaleWordsEdit(),
                                panel->FemaleWordsEdit(), panel->DateFormatComboBox(), panel->LineNumberCheckBox()})
        QVERIFY2(!widget->whatsThis().isEmpty(), qPrintable(widget->objectName()));
    QVERIFY(page.m_Page.HasHelp());
    QCOMPARE(panel->ExplanationLabel()->text(),
             QStringLiteral("<p>Orvanta has deduced the input columns as shown below. If you need to make changes, "
                            "click <b>Customize</b>. Note the input columns must match the structure of your import "
                            "file.</p>"));
}

void TestBioAutomaticOrCustomImportColsPage::rendersUserNames()
{
    QList<QStringList> rows = Rows(12);
    // A long name with &, < and > in the first data row.
    rows[0][1] = "A very long kennel name that goes on and on, Smith & Jones <UK> Champion";
    CColumnsPage page(kHeaders, rows);
    QVERIFY(page.Exchange(false));
    page.Customize();
    QVERIFY(OrvRenderForReview(page.m_Page, QSize(900, 560), "bioimportcolspage.png"));
    QCOMPARE(page.Text(2, 4), QStringLiteral("Smith & Jones <UK>"));
    // The preview's cells cut long names short; their tips show them whole, as written.
    const QTableWidgetItem *name = page.Table()->item(CBioAutomaticOrCustomImportColsPanel::PreviewRow + 1, 1);
    QVERIFY(name);
    QCOMPARE(OrvShownRichText(name->toolTip()), rows[0][1]);
    QCOMPARE(OrvShownRichText(page.Table()->item(CBioAutomaticOrCustomImportColsPanel::PreviewRow, 4)->toolTip()),
             QStringLiteral("Smith & Jones <UK>"));
    // The species' sex words show whole, not scrolled.
    for (const CCmnLineEdit *words : {page.Panel()->MaleWordsEdit(), page.Panel()->FemaleWordsEdit()})
        QVERIFY2(words->width() >= words->fontMetrics().horizontalAdvance(words->text()),
                 qPrintable(words->text() + QStringLiteral(" in %1 px").arg(words->width())));
}

QTEST_MAIN(TestBioAutomaticOrCustomImportColsPage)
#include "tst_bioautomaticorcustomimportcolspage.moc"
