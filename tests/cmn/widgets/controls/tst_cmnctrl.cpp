/*
 * Checks that CCmnCtrl reports its owner and layout and lists the widgets in that layout. Widgets
 * in nested layouts are listed in the order they were added, and the first of them is the first
 * widget. An empty layout yields no widgets and a null first widget.
 */
#include "cmnctrl.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

class TestCmnCtrl : public QObject
{
    Q_OBJECT
private slots:
    void listsWidgetsOfNestedLayouts();
    void emptyLayoutHasNoFirstWidget();
};

void TestCmnCtrl::listsWidgetsOfNestedLayouts()
{
    QWidget window;
    auto *outer = new QVBoxLayout(&window);
    auto *label = new QLabel("Font");
    auto *inner = new QHBoxLayout;
    auto *family = new QLineEdit;
    auto *size = new QLineEdit;
    outer->addWidget(label);
    outer->addLayout(inner);
    inner->addWidget(family);
    inner->addWidget(size);

    CCmnCtrl control(&window);
    control.SetLayout(outer);
    QCOMPARE(control.Owner(), &window);
    QCOMPARE(control.Layout(), outer);
    // The inner layout's two edits follow the label, in the order they were added to the inner
    // layout.
    QCOMPARE(control.Widgets(), QList<QWidget *>({label, family, size}));
    QCOMPARE(control.FirstWidget(), label);
}

void TestCmnCtrl::emptyLayoutHasNoFirstWidget()
{
    // A control never placed in a window owns its layout.
    CCmnCtrl control;
    control.SetLayout(new QVBoxLayout);
    QVERIFY(control.Widgets().isEmpty());
    QCOMPARE(control.FirstWidget(), nullptr);
}

QTEST_MAIN(TestCmnCtrl)
#include "tst_cmnctrl.moc"
