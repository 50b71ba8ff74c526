/*
 * Tests CCmnEnumRadioSelectDialog. A caller fills its public fields (choices, column count,
 * selected value, header, footer, check box text and state) before Prepare, then reads the
 * selected value and check box state after OK. Choices builds choices whose values are offset from
 * their rows, CRecordingDialog records what OnSelectionLoaded reports, and Checked reads each
 * radio button's state in choice order. The tests cover grid placement, preselection, OK and
 * Cancel, double-click, blocked slots, layout order, link handling and the built-in help texts.
 */
#include "cmncheckbox.h"
#include "cmnappdescriptor.h"
#include "cmndialogbuttonbox.h"
#include "cmnenumradioselectdialog.h"
#include "cmnframework.h"
#include "cmnlabel.h"
#include "cmnradiobutton.h"
#include "cmnslotblocker.h"
#include "cmnwhatsthistexts.h"
#include "testmessageboxscope.h"
#include "testurlopenerscope.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QGridLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// Row and value of each choice the dialog reported as preselected.
using TLoaded = QList<QPair<qint32, qint32>>;

// Values far from the rows, so that a row taken for a value shows.
QList<CCmnEnumSelectChoice> Choices(qsizetype count)
{
    // Choice i gets value 100 + i; for example, row 3 has value 103, so mixing up a row and a
    // value fails the comparison.
    QList<CCmnEnumSelectChoice> choices;
    for (qsizetype i = 0; i < count; ++i)
        choices << CCmnEnumSelectChoice{QStringLiteral("Species %1").arg(i), qint32(100 + i)};
    return choices;
}

// Records what the dialog reports after loading its preselection.
class CRecordingDialog : public CCmnEnumRadioSelectDialog
{
public:
    // Appends one row and value pair per call; the data rows expect no call when no choice
    // matches.
    void OnSelectionLoaded(qint32 row, qint32 value) override { m_Loaded << QPair<qint32, qint32>(row, value); }

    TLoaded m_Loaded;
};

QPushButton *Button(const CCmnDialogEx &dialog, QDialogButtonBox::StandardButton which)
{
    return dialog.ButtonBox()->button(which);
}

QList<bool> Checked(const CCmnEnumRadioSelectDialog &dialog)
{
    QList<bool> checked;
    // Reads states in the order RadioButtons returns them, which the data rows take as choice
    // order.
    for (const CCmnRadioButton *radio : dialog.RadioButtons())
        checked << radio->isChecked();
    return checked;
}

} // namespace

class TestCmnEnumRadioSelectDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void fillsColumnsFirst_data();
    void fillsColumnsFirst();
    void preselectsFirstChoiceWithValue_data();
    void preselectsFirstChoiceWithValue();
    void okTakesCheckedChoiceAndCheckBox();
    void cancelKeepsCallersValues();
    void doubleClickChoosesAndAccepts();
    void blockedDoubleClickDoesNothing();
    void headerFooterAndCheckBoxInOrder();
    void linksOpenOnlyForAnchors_data();
    void linksOpenOnlyForAnchors();
    void builtInHelpForTheControls();
};

void TestCmnEnumRadioSelectDialog::initTestCase()
{
    // Makes the built-in help file readable.
    CmnInitFramework(CCmnAppDescriptor());
}

void TestCmnEnumRadioSelectDialog::fillsColumnsFirst_data()
{
    QTest::addColumn<qint32>("count");
    QTest::addColumn<qint32>("columns");
    // Row and column of each choice, in choice order.
    QTest::addColumn<QList<QPoint>>("cells");
    // Seven choices in two columns give four rows. Column 0 holds choices 0 to 3, then column 1
    // holds choices 4 to 6 in rows 0 to 2.
    QTest::newRow("seven in two columns: four rows")
        << 7 << 2
        << QList<QPoint>{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}, {1, 1}, {2, 1}};
    // A column count of 0 gives one column of three rows.
    QTest::newRow("no columns counts as one") << 3 << 0 << QList<QPoint>{{0, 0}, {1, 0}, {2, 0}};
    // Two choices and three columns give one row, with the third column left empty.
    QTest::newRow("more columns than choices") << 2 << 3 << QList<QPoint>{{0, 0}, {0, 1}};
}

void TestCmnEnumRadioSelectDialog::fillsColumnsFirst()
{
    QFETCH(qint32, count);
    QFETCH(qint32, columns);
    QFETCH(QList<QPoint>, cells);

    CCmnEnumRadioSelectDialog dialog;
    dialog.m_Choices = Choices(count);
    dialog.m_Columns = columns;
    dialog.Prepare();
    auto *grid = dialog.findChild<QGridLayout *>();
    QVERIFY(grid);
    QList<QPoint> found;
    for (CCmnRadioButton *radio : dialog.RadioButtons()) {
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        // The QPoint holds the row in x and the column in y, matching the expected cells.
        grid->getItemPosition(grid->indexOf(radio), &row, &column, &rowSpan, &columnSpan);
        found << QPoint(row, column);
    }
    QCOMPARE(found, cells);
    // The accelerator mark is stripped before comparing the label.
    QCOMPARE(dialog.RadioButtons().first()->text().remove('&'), QString("Species 0"));
    QCOMPARE(dialog.ButtonGroup()->buttons().size(), count);
    QVERIFY(dialog.ButtonGroup()->exclusive());
}

void TestCmnEnumRadioSelectDialog::preselectsFirstChoiceWithValue_data()
{
    QTest::addColumn<QList<qint32>>("values");
    QTest::addColumn<qint32>("selected");
    QTest::addColumn<QList<bool>>("checked");
    QTest::addColumn<TLoaded>("loaded");
    QTest::newRow("value of the third choice")
        << QList<qint32>{5, 9, 2} << 2 << QList<bool>{false, false, true}
        << TLoaded{{2, 2}};
    // With 9 held by rows 1 and 2, only row 1 is checked and reported.
    QTest::newRow("value held twice: the first")
        << QList<qint32>{5, 9, 9} << 9 << QList<bool>{false, true, false}
        << TLoaded{{1, 9}};
    // No choice holds 4, so nothing is checked and OnSelectionLoaded is never called.
    QTest::newRow("value of no choice: nothing checked")
        << QList<qint32>{5, 9, 2} << 4 << QList<bool>{false, false, false} << TLoaded{};
}

void TestCmnEnumRadioSelectDialog::preselectsFirstChoiceWithValue()
{
    QFETCH(QList<qint32>, values);
    QFETCH(qint32, selected);
    QFETCH(QList<bool>, checked);
    QFETCH(TLoaded, loaded);

    CRecordingDialog dialog;
    for (const qint32 value : values)
        dialog.m_Choices << CCmnEnumSelectChoice{QStringLiteral("Choice %1").arg(value), value};
    dialog.m_SelectedValue = selected;
    dialog.Prepare();
    QCOMPARE(Checked(dialog), checked);
    QCOMPARE(dialog.m_Loaded, loaded);

    // OK with nothing checked keeps the value the caller gave.
    Button(dialog, QDialogButtonBox::Ok)->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.m_SelectedValue, selected);
}

void TestCmnEnumRadioSelectDialog::okTakesCheckedChoiceAndCheckBox()
{
    CCmnEnumRadioSelectDialog dialog;
    dialog.m_Choices = Choices(4);
    // 101 preselects row 1; checking row 3 instead should give 103 after OK.
    dialog.m_SelectedValue = 101;
    dialog.m_CheckBoxText = QStringLiteral("Don't show this window in future");
    dialog.Prepare();
    QVERIFY(!dialog.CheckBox()->isChecked());

    dialog.RadioButtons().at(3)->setChecked(true);
    dialog.CheckBox()->setChecked(true);
    Button(dialog, QDialogButtonBox::Ok)->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.m_SelectedValue, 103);
    QCOMPARE(dialog.m_CheckBoxState, true);
}

void TestCmnEnumRadioSelectDialog::cancelKeepsCallersValues()
{
    CCmnEnumRadioSelectDialog dialog;
    dialog.m_Choices = Choices(3);
    dialog.m_SelectedValue = 100;
    dialog.m_CheckBoxText = QStringLiteral("Remember");
    dialog.m_CheckBoxState = true;
    dialog.Prepare();
    QVERIFY(dialog.CheckBox()->isChecked());

    dialog.RadioButtons().at(2)->setChecked(true);
    dialog.CheckBox()->setChecked(false);
    // Cancel must leave both fields as the caller set them, despite the changed controls.
    Button(dialog, QDialogButtonBox::Cancel)->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(dialog.m_SelectedValue, 100);
    QCOMPARE(dialog.m_CheckBoxState, true);
}

void TestCmnEnumRadioSelectDialog::doubleClickChoosesAndAccepts()
{
    CCmnEnumRadioSelectDialog dialog;
    dialog.m_Choices = Choices(7);
    dialog.m_Columns = 2;
    dialog.m_SelectedValue = 100;
    dialog.Prepare();
    QSignalSpy accepted(&dialog, &QDialog::accepted);

    CCmnRadioButton *radio = dialog.RadioButtons().at(5);
    // Double-clicks row 5 at x 5 and half its height. This accepts once and yields value 105.
    QTest::mouseDClick(radio, Qt::LeftButton, {}, QPoint(5, radio->height() / 2));
    QCOMPARE(accepted.count(), 1);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.m_SelectedValue, 105);
}

void TestCmnEnumRadioSelectDialog::blockedDoubleClickDoesNothing()
{
    CCmnEnumRadioSelectDialog dialog;
    dialog.m_Choices = Choices(2);
    dialog.m_SelectedValue = 100;
    dialog.Prepare();
    QSignalSpy accepted(&dialog, &QDialog::accepted);

    // While the blocker lives, the double-click signal below must neither accept nor change the
    // check, so row 0, preselected by 100, stays checked.
    const CCmnSlotBlocker blocker(&dialog);
    Q_EMIT dialog.RadioButtons().at(1)->SignalDoubleClicked(nullptr);
    QCOMPARE(accepted.count(), 0);
    QCOMPARE(Checked(dialog), QList<bool>({true, false}));
}

void TestCmnEnumRadioSelectDialog::headerFooterAndCheckBoxInOrder()
{
    CCmnEnumRadioSelectDialog plain;
    plain.m_Choices = Choices(2);
    plain.Prepare();
    // With no header, footer or check box text, the accessors return null.
    QVERIFY(!plain.HeaderLabel());
    QVERIFY(!plain.FooterLabel());
    QVERIFY(!plain.CheckBox());

    CCmnEnumRadioSelectDialog dialog;
    dialog.m_Header = QStringLiteral("<p>How would you like to start?</p>");
    dialog.m_Choices = Choices(2);
    dialog.m_Footer = QStringLiteral("<p>NOTE</p>");
    dialog.m_CheckBoxText = QStringLiteral("Remember");
    dialog.Prepare();
    QCOMPARE(dialog.HeaderLabel()->text(), dialog.m_Header);
    QCOMPARE(dialog.FooterLabel()->text(), dialog.m_Footer);

    // Header, choices and footer in one box above the buttons; the check box after them.
    QBoxLayout *main = dialog.MainLayout();
    // Three items: the box of header, grid and footer, then the button box, then the check box.
    QCOMPARE(main->count(), 3);
    auto *box = qobject_cast<QBoxLayout *>(main->itemAt(0)->layout());
    QVERIFY(box);
    QCOMPARE(box->itemAt(0)->widget(), dialog.HeaderLabel());
    QVERIFY(qobject_cast<QGridLayout *>(box->itemAt(1)->layout()));
    QCOMPARE(box->itemAt(2)->widget(), dialog.FooterLabel());
    QCOMPARE(main->itemAt(1)->widget(), dialog.ButtonBox());
    QCOMPARE(main->itemAt(2)->widget(), dialog.CheckBox());
}

void TestCmnEnumRadioSelectDialog::linksOpenOnlyForAnchors_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("opens");
    QTest::newRow("anchor") << "<p>See <a href='https://orvanta.example'>the site</a>.</p>" << true;
    QTest::newRow("no anchor") << "<p>See https://orvanta.example</p>" << false;
    // Upper-case tags do not count as an anchor here, so no URL is opened.
    QTest::newRow("anchor in capitals") << "<p><A HREF='https://orvanta.example'>site</A></p>" << false;
}

void TestCmnEnumRadioSelectDialog::linksOpenOnlyForAnchors()
{
    QFETCH(QString, text);
    QFETCH(bool, opens);

    CTestUrlOpenerScope opener;
    // The opener reports failure, so an attempted open should produce one message box.
    opener.m_Opens = false;
    CTestMessageBoxScope boxes;
    CCmnEnumRadioSelectDialog dialog;
    dialog.m_Header = text;
    dialog.m_Footer = text;
    dialog.m_Choices = Choices(1);
    dialog.Prepare();
    // The desktop opener takes the links, so that a link nothing opens is told.
    QVERIFY(!dialog.HeaderLabel()->openExternalLinks());
    QVERIFY(!dialog.FooterLabel()->openExternalLinks());
    // The same URL is emitted whatever the text. It is opened only when the text holds a
    // lower-case anchor.
    Q_EMIT dialog.FooterLabel()->linkActivated(QStringLiteral("https://orvanta.example"));
    QCOMPARE(opener.m_Urls, opens ? QList<QUrl>{QUrl(QStringLiteral("https://orvanta.example"))} : QList<QUrl>());
    QCOMPARE(boxes.Requests().size(), opens ? 1 : 0);
}

void TestCmnEnumRadioSelectDialog::builtInHelpForTheControls()
{
    // Keeps the current table, loads the built-in texts and restores the table right after
    // Prepare. The checks below pass only if Prepare copied the texts into the widgets.
    const TCmnWhatsThisTable previous = CmnWhatsThisTexts();
    CmnLoadWhatsThisTexts();
    CCmnEnumRadioSelectDialog dialog;
    dialog.m_Choices = Choices(2);
    dialog.m_CheckBoxText = QStringLiteral("Remember");
    dialog.Prepare();
    CmnSetWhatsThisTexts(previous);

    QCOMPARE(dialog.HelpPage(), QString("CCmnEnumRadioSelectDialog.html"));
    QVERIFY(!dialog.RadioButtons().at(0)->whatsThis().isEmpty());
    // Every radio button gets the same text.
    QCOMPARE(dialog.RadioButtons().at(1)->whatsThis(), dialog.RadioButtons().at(0)->whatsThis());
    QVERIFY(!dialog.CheckBox()->whatsThis().isEmpty());
    QVERIFY(dialog.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
}

QTEST_MAIN(TestCmnEnumRadioSelectDialog)
#include "tst_cmnenumradioselectdialog.moc"
