/*
 * Checks that the label and line-edit look functions grey a widget through a style sheet while
 * leaving it enabled, and clear the sheet when called with true. initTestCase puts kGrey into the
 * application's disabled WindowText, and both expected sheets carry that colour. Polishing the
 * widget shows the colour landing in its active palette.
 */
#include "cmnenabledlook.h"
#include "cmnlabel.h"
#include "cmnlineedit.h"

#include <QApplication>
#include <QTest>

class TestCmnEnabledLook : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void greysByStyleSheet_data();
    void greysByStyleSheet();
    void nullWidgetIsIgnored();
};

// Appears as #1234ab in both expected sheets.
static const QColor kGrey(0x12, 0x34, 0xab);

void TestCmnEnabledLook::initTestCase()
{
    // This has to run before any widget is made; every row expects kGrey in its sheet.
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Disabled, QPalette::WindowText, kGrey);
    QApplication::setPalette(palette);
}

void TestCmnEnabledLook::greysByStyleSheet_data()
{
    QTest::addColumn<bool>("lineEdit");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QPalette::ColorRole>("role");   // the role the sheet's colour lands in

    QTest::newRow("label") << false << "QLabel { color: #1234ab; }" << QPalette::WindowText;
    QTest::newRow("line edit") << true << "QLineEdit { color: #1234ab; }" << QPalette::Text;
}

void TestCmnEnabledLook::greysByStyleSheet()
{
    QFETCH(bool, lineEdit);
    QFETCH(QString, expected);
    QFETCH(QPalette::ColorRole, role);

    std::unique_ptr<QWidget> widget;
    if (lineEdit) {
        auto *edit = new CCmnLineEdit;
        edit->setReadOnly(true);
        widget.reset(edit);
    } else {
        widget.reset(new CCmnLabel("Title"));
    }
    // A function pointer lets one test body drive both look functions.
    const auto look = lineEdit ? &CmnSetLineEditEnabledLook : &CmnSetLabelEnabledLook;

    look(widget.get(), false);
    QCOMPARE(widget->styleSheet(), expected);
    QVERIFY(widget->isEnabled());
    // The sheet's selector matches our subclass, so the text really is grey.
    widget->ensurePolished();
    QCOMPARE(widget->palette().color(QPalette::Active, role), kGrey);

    // With true, the sheet is emptied and the widget is still enabled.
    look(widget.get(), true);
    QCOMPARE(widget->styleSheet(), QString());
    QVERIFY(widget->isEnabled());
}

void TestCmnEnabledLook::nullWidgetIsIgnored()
{
    // The test passes as long as null widgets return without a crash.
    CmnSetLabelEnabledLook(nullptr, false);
    CmnSetLineEditEnabledLook(nullptr, true);
}

QTEST_MAIN(TestCmnEnabledLook)
#include "tst_cmnenabledlook.moc"
