/*
 * Checks how CCmnAutoOrManualCtrl builds an automatic-or-manual choice and keeps it in step with
 * its manual widgets. CNumberCtrl is a small subclass with one spin box and one note label. It
 * feeds a bound number or an automatic number into the spin box, logs each exchange and ties the
 * note's enabling to the spin box value, so the tests can see when the base class saves, reloads
 * and enables. The helpers place the returned layout item in a window, run a load exchange, make
 * the manual choice with a click and find a widget's grid cell. The tests cover the widgets built
 * for each flags value, where row and grid items land, save-then-load on switching, SetAutomatic
 * before MarkLoaded, radio state on load, the control without a choice, and What's This
 * registration.
 */
#include "cmnautoormanualctrl.h"

#include "cmndataexchange.h"
#include "cmngroupbox.h"
#include "cmnpanel.h"
#include "cmnradiobutton.h"
#include "cmnwhatsthistexts.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>
#include <QTest>

namespace {

// A control over one number, the way the box property controls are made: a spin
// box in the row beside the choice, and a note on the grid below that is enabled
// only while the number is above 0. The log records every exchange it runs.
class CNumberCtrl : public CCmnAutoOrManualCtrl
{
public:
    // Keeps a non-owning pointer to the caller's number and the value to show while automatic. It
    // then builds the spin box, with a range of -100 to 100 so that a negative number such as -3
    // in withoutChoiceIsInert survives the load. The spin box is the only row item and the note is
    // a grid item at row 0, column 1. The result is either a group box widget or a grid layout,
    // depending on the flags, which is why Place handles both.
    CCmnLayoutItem Create(const QString &name, qint32 flags, qint32 *value, qint32 automaticValue)
    {
        m_Value = value;
        m_AutomaticValue = automaticValue;
        m_SpinBox = new QSpinBox;
        m_SpinBox->setRange(-100, 100);
        m_Note = new QLabel("above zero");
        return CreateControls(name, flags, {m_SpinBox}, {CCmnGridItem::Widget(m_Note, 0, 1)});
    }

    bool DataExchange(CCmnDataExchange *context) override
    {
        m_Log.append(context->m_Save ? "save" : "load");
        // While the control shows the automatic value, a load puts m_AutomaticValue into the spin
        // box instead of the bound number. A save always writes into *m_Value, through the first
        // arm of the ternary below. In switchingSavesThenReloads this is how the typed 9 is kept
        // before the switch and 42 is shown after it.
        qint32 shown = ShowsAutomaticValue() ? m_AutomaticValue : *m_Value;
        if (!context->ExchangeSpinBox(context->m_Save ? m_Value : &shown, m_SpinBox))
            return false;
        // Reached only when the spin box exchange succeeds. A refused number returns false at once
        // and skips the base class's exchange.
        return CCmnAutoOrManualCtrl::DataExchange(context);
    }

    bool IsManualWidgetEnabled(QWidget *widget) const override
    {
        // Only the note has its own rule: it is enabled only while the spin box holds a positive
        // number. Every other manual widget answers true and leaves the decision to the base
        // class. In withoutChoiceIsInert, -3 keeps the note disabled and 4 enables it.
        return widget != m_Note || m_SpinBox->value() > 0;
    }

    // Points at a number owned by the test; it must outlive every exchange.
    qint32 *m_Value = nullptr;
    qint32 m_AutomaticValue = 0;
    QSpinBox *m_SpinBox = nullptr;
    QLabel *m_Note = nullptr;
    // Tests clear the log just before a click, so it then holds only the exchanges that click
    // caused.
    QStringList m_Log;
};

// Puts the control's layout item into a window, as a host does.
void Place(QWidget *window, const CCmnLayoutItem &item)
{
    // The box layout is installed on the window, so the control's widget or layout is taken into
    // the window and owned by it from here on.
    auto *layout = new QVBoxLayout(window);
    if (item.m_Widget)
        layout->addWidget(item.m_Widget);
    else
        layout->addLayout(item.m_Layout);
}

void Load(CCmnAutoOrManualCtrl *control)
{
    CCmnDataExchange load(false);
    // A load context, with m_Save false. QVERIFY in a void helper returns only from the helper on
    // failure, and the calling test still records the failure.
    QVERIFY(control->DataExchange(&load));
}

// The user's click that makes the control manual.
void ClickManual(CCmnAutoOrManualCtrl *control)
{
    // With a radio pair, manual is chosen by clicking the Custom radio. With a check box, clicking
    // the automatic box itself unchecks it.
    if (control->CustomRadio())
        control->CustomRadio()->click();
    else
        control->AutomaticButton()->click();
}

// The cell of a widget, or of the layout that holds it, in the grid.
QList<int> CellOf(const QGridLayout *grid, QWidget *widget)
{
    // Matches a widget placed directly in the grid, or one held directly by a layout in a grid
    // cell (indexOf only looks one level down). If nothing matches it returns an empty list, which
    // never equals an expected four-number cell.
    for (int i = 0; i < grid->count(); ++i) {
        QLayoutItem *item = grid->itemAt(i);
        const bool holds = item->widget() == widget || (item->layout() && item->layout()->indexOf(widget) >= 0);
        if (holds) {
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
            return {row, column, rowSpan, columnSpan};
        }
    }
    return {};
}

} // namespace

class TestCmnAutoOrManualCtrl : public QObject
{
    Q_OBJECT
private slots:
    void buildsChoiceForFlags_data();
    void buildsChoiceForFlags();
    void placesItemsBelowChoice_data();
    void placesItemsBelowChoice();
    void switchingSavesThenReloads_data();
    void switchingSavesThenReloads();
    void setAutomaticBeforeLoadedOnlyStores();
    void radioPairShowsStateOnLoad();
    void withoutChoiceIsInert();
    void registersAutomaticHelpName();
};

void TestCmnAutoOrManualCtrl::buildsChoiceForFlags_data()
{
    QTest::addColumn<qint32>("flags");
    QTest::addColumn<QString>("groupTitle");  // empty: the result is the grid
    QTest::addColumn<QString>("automaticText");
    QTest::addColumn<QString>("customText");  // empty: no radio pair
    QTest::addColumn<bool>("hasChoice");

    // Each row pairs a flags value with the layout it should produce. Inside a group box the label
    // becomes the title and the button text shortens to "Automatic". Without one, the label joins
    // the button text, and the Custom radio reads "Custom Border:".
    QTest::newRow("check box in group box") << 6 << "Border" << "Automatic" << "" << true;
    QTest::newRow("check box") << 2 << "" << "Automatic Border" << "" << true;
    QTest::newRow("radio pair") << 1 << "" << "Automatic Border" << "Custom Border:" << true;
    QTest::newRow("radio pair in group box") << 5 << "Border" << "Automatic" << "Custom:" << true;
    QTest::newRow("no choice") << 0 << "" << "Automatic Border" << "" << false;
    QTest::newRow("no choice in group box") << 4 << "Border" << "Automatic" << "" << false;
}

void TestCmnAutoOrManualCtrl::buildsChoiceForFlags()
{
    QFETCH(qint32, flags);
    QFETCH(QString, groupTitle);
    QFETCH(QString, automaticText);
    QFETCH(QString, customText);
    QFETCH(bool, hasChoice);

    QWidget window;
    qint32 value = 3;
    CNumberCtrl control;
    // The bound value 3 and the automatic value 0 are never shown, because no load runs in this
    // test.
    const CCmnLayoutItem item = control.Create("Border", flags, &value, 0);
    Place(&window, item);

    auto *groupBox = qobject_cast<QGroupBox *>(item.m_Widget);
    QCOMPARE(groupBox ? groupBox->title() : QString(), groupTitle);
    // Exactly one of the two results is set: a titled group box has no layout, and the grid case
    // has no widget.
    QCOMPARE(item.m_Layout == nullptr, !groupTitle.isEmpty());
    if (groupBox)
        QVERIFY(!groupBox->isCheckable());
    QCOMPARE(control.AutomaticButton()->text(), automaticText);
    // The automatic button is a radio button exactly in the rows that expect Custom text.
    QCOMPARE(qobject_cast<QRadioButton *>(control.AutomaticButton()) != nullptr, !customText.isEmpty());
    QCOMPARE(control.CustomRadio() ? control.CustomRadio()->text() : QString(), customText);
    QCOMPARE(control.HasChoice(), hasChoice);
    QCOMPARE(control.Flags(), flags);
    // Row items come first, then grid items, each in the order given to CreateControls.
    QCOMPARE(control.ManualWidgets(), QList<QWidget *>({control.m_SpinBox, control.m_Note}));
    // The automatic button is the first widget even in the rows without a choice.
    QCOMPARE(control.FirstWidget(), control.AutomaticButton());
    // A fresh control starts automatic and not yet loaded.
    QVERIFY(control.IsAutomatic());
    QVERIFY(!control.IsLoaded());
}

void TestCmnAutoOrManualCtrl::placesItemsBelowChoice_data()
{
    QTest::addColumn<qint32>("flags");
    QTest::addColumn<bool>("withRowItem");
    QTest::addColumn<QList<int>>("choiceCell");  // row, column, row span, column span
    QTest::addColumn<QList<int>>("gridItemCell");
    QTest::addColumn<int>("stretchedRow");

    // Traced cells: with a check box, grid row 1 lands on row 2 and the next row, 3, is stretched.
    // With the radio pair and a row item, it lands on row 4 and row 5 is stretched. With the pair
    // alone it lands on row 3 and row 4 is stretched. The choice always takes row 0 across three
    // columns.
    QTest::newRow("check box row") << 2 << true << QList<int>{0, 0, 1, 3} << QList<int>{2, 1, 1, 2} << 3;
    QTest::newRow("radio pair and row") << 1 << true << QList<int>{0, 0, 1, 3} << QList<int>{4, 1, 1, 2} << 5;
    QTest::newRow("radio pair alone") << 1 << false << QList<int>{0, 0, 1, 3} << QList<int>{3, 1, 1, 2} << 4;
}

void TestCmnAutoOrManualCtrl::placesItemsBelowChoice()
{
    QFETCH(qint32, flags);
    QFETCH(bool, withRowItem);
    QFETCH(QList<int>, choiceCell);
    QFETCH(QList<int>, gridItemCell);
    QFETCH(int, stretchedRow);

    QWidget window;
    auto *rowWidget = new QSpinBox;
    auto *gridWidget = new QLabel("wide");
    QList<CCmnLayoutItem> rowItems;
    if (withRowItem)
        rowItems.append(rowWidget);
    // The base class used directly, without a subclass.
    CCmnAutoOrManualCtrl control;
    // The grid item takes columns 1 and 2, so the choice spans three columns.
    const CCmnLayoutItem item =
        control.CreateControls("Size", flags, rowItems, {CCmnGridItem::Widget(gridWidget, 1, 1, 1, 2)});
    Place(&window, item);
    // The unused row widget was never given to the control or the window, so nothing else would
    // delete it.
    if (!withRowItem)
        delete rowWidget;

    auto *grid = qobject_cast<QGridLayout *>(item.m_Layout);
    QVERIFY(grid);
    QCOMPARE(CellOf(grid, control.AutomaticButton()), choiceCell);
    if (withRowItem) {
        QList<int> rowCell = CellOf(grid, rowWidget);
        // Row items share row 0 with the check box, or sit on row 2 below the radio pair. Either
        // way they span all three columns.
        QCOMPARE(rowCell.value(0), control.CustomRadio() ? 2 : 0);
        QCOMPARE(rowCell.value(3), 3);
    }
    QCOMPARE(CellOf(grid, gridWidget), gridItemCell);
    // Only the row just after the last grid item stretches; the grid item's own row does not.
    QCOMPARE(grid->rowStretch(stretchedRow), 1);
    QCOMPARE(grid->rowStretch(stretchedRow - 1), 0);
}

void TestCmnAutoOrManualCtrl::switchingSavesThenReloads_data()
{
    QTest::addColumn<qint32>("flags");
    QTest::newRow("check box in group box") << 6;
    QTest::newRow("check box") << 2;
    QTest::newRow("radio pair") << 1;
}

void TestCmnAutoOrManualCtrl::switchingSavesThenReloads()
{
    QFETCH(qint32, flags);

    QWidget window;
    qint32 value = 7;
    CNumberCtrl control;
    Place(&window, control.Create("Size", flags, &value, 42));
    // Setting manual before MarkLoaded only stores the state. The Load that follows then shows the
    // bound 7, enables the spin box and leaves the automatic button unchecked.
    control.SetAutomatic(false);
    control.MarkLoaded();
    Load(&control);
    QCOMPARE(control.m_SpinBox->value(), 7);
    QVERIFY(control.m_SpinBox->isEnabled());
    QVERIFY(!control.AutomaticButton()->isChecked());

    // Leaving manual keeps the number the user typed, then shows the automatic one.
    control.m_SpinBox->setValue(9);
    control.m_Log.clear();
    // Leaving manual runs a save and then a load. The typed 9 reaches the bound number, the spin
    // box shows 42, and both manual widgets are disabled.
    control.AutomaticButton()->click();
    QVERIFY(control.IsAutomatic());
    QCOMPARE(control.m_Log, QStringList({"save", "load"}));
    QCOMPARE(value, 9);
    QCOMPARE(control.m_SpinBox->value(), 42);
    QVERIFY(!control.m_SpinBox->isEnabled());
    QVERIFY(!control.m_Note->isEnabled());

    // Back to manual: nothing to save, the manual number comes back.
    control.m_Log.clear();
    // From automatic there is no manual number to keep, so only a load runs. It brings back 9, and
    // the note is enabled because 9 is above 0.
    ClickManual(&control);
    QVERIFY(!control.IsAutomatic());
    QCOMPARE(control.m_Log, QStringList({"load"}));
    QCOMPARE(value, 9);
    QCOMPARE(control.m_SpinBox->value(), 9);
    QVERIFY(control.m_SpinBox->isEnabled());
    QVERIFY(control.m_Note->isEnabled());
}

void TestCmnAutoOrManualCtrl::setAutomaticBeforeLoadedOnlyStores()
{
    QWidget window;
    qint32 value = 5;
    CNumberCtrl control;
    Place(&window, control.Create("Size", 6, &value, 42));
    // Before MarkLoaded no call runs an exchange. The spin box keeps its initial 0, while the
    // button state and enabling follow the last call, which is manual.
    control.SetAutomatic(false);
    control.SetAutomatic(true);
    control.SetAutomatic(false);

    QVERIFY(!control.IsAutomatic());
    QVERIFY(control.m_Log.isEmpty());
    QCOMPARE(control.m_SpinBox->value(), 0);
    QVERIFY(!control.AutomaticButton()->isChecked());
    QVERIFY(control.m_SpinBox->isEnabled());

    control.MarkLoaded();
    // Once loaded, the stored manual state holds and the bound 5 is shown.
    Load(&control);
    QCOMPARE(control.m_SpinBox->value(), 5);
    QVERIFY(!control.AutomaticButton()->isChecked());
    QVERIFY(control.m_SpinBox->isEnabled());
}

void TestCmnAutoOrManualCtrl::radioPairShowsStateOnLoad()
{
    QWidget window;
    qint32 value = 1;
    CNumberCtrl control;
    Place(&window, control.Create("Size", 1, &value, 42));
    // A fresh control is automatic, so loading checks the Automatic radio and leaves Custom
    // unchecked.
    control.MarkLoaded();
    Load(&control);
    QVERIFY(control.AutomaticButton()->isChecked());
    QVERIFY(!control.CustomRadio()->isChecked());

    // A fresh pair shown as manual selects the Custom radio, not nothing.
    CNumberCtrl manual;
    QWidget other;
    Place(&other, manual.Create("Size", 1, &value, 42));
    // Stored before MarkLoaded, so the Load that follows is the first to show the manual state on
    // the radios.
    manual.SetAutomatic(false);
    manual.MarkLoaded();
    Load(&manual);
    QVERIFY(!manual.AutomaticButton()->isChecked());
    QVERIFY(manual.CustomRadio()->isChecked());
}

void TestCmnAutoOrManualCtrl::withoutChoiceIsInert()
{
    QWidget window;
    qint32 value = -3;
    CNumberCtrl control;
    Place(&window, control.Create("Size", 0, &value, 42));
    control.MarkLoaded();
    Load(&control);
    // Without a choice the manual value shows and the widgets stay enabled, each
    // as far as its own rule allows.
    QCOMPARE(control.m_SpinBox->value(), -3);
    QVERIFY(control.m_SpinBox->isEnabled());
    QVERIFY(!control.m_Note->isEnabled());

    control.m_Log.clear();
    // Without a choice, neither the click nor SetAutomatic(false) changes the state. The control
    // stays automatic, and no exchange runs.
    control.AutomaticButton()->click();
    control.SetAutomatic(false);
    QVERIFY(control.IsAutomatic());
    QVERIFY(control.m_Log.isEmpty());
    QVERIFY(control.m_SpinBox->isEnabled());

    control.m_SpinBox->setValue(4);
    // UpdateEnabling asks IsManualWidgetEnabled again, so the note follows the new value 4.
    control.UpdateEnabling();
    QVERIFY(control.m_Note->isEnabled());
}

void TestCmnAutoOrManualCtrl::registersAutomaticHelpName()
{
    // Installs a What's This table with a single entry, keyed by the help page and the base name
    // plus "Automatic". The returned previous table is put back at the end of the test.
    const TCmnWhatsThisTable previous =
        CmnSetWhatsThisTexts({{"BoxDialog.html:TextSizeAutomatic", "Leave the size to the form."}});
    CCmnPanel host;
    host.SetHelpPage("BoxDialog.html");

    for (const qint32 flags : {2, 1}) {
        QWidget window;
        qint32 value = 0;
        CNumberCtrl control;
        Place(&window, control.Create("Size", flags, &value, 0));
        // Given the base name "TextSize" and the host's page, this finds the single entry for the
        // automatic button and, when present, the Custom radio. The spin box gets nothing because
        // the table holds no other entry.
        control.RegisterWhatsThis(&host, "TextSize");
        QVERIFY(control.AutomaticButton()->whatsThis().contains("Leave the size to the form."));
        if (control.CustomRadio())
            QVERIFY(control.CustomRadio()->whatsThis().contains("Leave the size to the form."));
        QVERIFY(control.m_SpinBox->whatsThis().isEmpty());
    }
    CmnSetWhatsThisTexts(previous);
}

// QTEST_MAIN builds the application object that widget tests need and runs each private slot in
// turn. The moc include after it supplies the meta-object code for the Q_OBJECT class declared in
// this source file.
QTEST_MAIN(TestCmnAutoOrManualCtrl)
#include "tst_cmnautoormanualctrl.moc"
