/*
 * Checks the box-layout builders against what can be read back from the finished QBoxLayout:
 * direction, item order, per-item stretch and alignment, margins, and any trailing stretch or
 * filler widget. Each test passes labels or nested layouts as widgets or CCmnLayoutItem values
 * (plain, Layout, Modifier or empty), installs the result on a local window so the window owns
 * everything, and then inspects the layout, mostly through Shape. The flags rows show the flag
 * bits: 1 horizontal, 2 vertical, 4 trailing stretch, 8 zero margins and 0x10 filler.
 */
#include "cmnboxlayout.h"
#include "cmnwidget.h"

#include <QBoxLayout>
#include <QLabel>
#include <QTest>

// What a box layout holds, one letter per item: W a widget, L a layout, S a
// stretch, F the filler widget.
static QString Shape(const QBoxLayout *layout)
{
    QString shape;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        // The filler is told apart from other widgets only by being a CCmnWidget with a Minimum
        // size policy in both directions, so this check must come before the plain widget check;
        // an item of none of the four kinds adds no letter.
        if (auto *filler = qobject_cast<CCmnWidget *>(item->widget());
            filler && filler->sizePolicy() == QSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum))
            shape += QLatin1Char('F');
        else if (item->widget())
            shape += QLatin1Char('W');
        else if (item->layout())
            shape += QLatin1Char('L');
        else if (item->spacerItem())
            shape += QLatin1Char('S');
    }
    return shape;
}

class TestCmnBoxLayout : public QObject
{
    Q_OBJECT
private slots:
    void flags_data();
    void flags();
    void finishOrder();
    void modifiers_data();
    void modifiers();
    void modifierBeforeLayout();
    void emptyItems();
    void simpleItemsIgnoreModifiers();
    void fromWidgets();
    void addToExistingLayout();
    void layoutWidgets();
};

void TestCmnBoxLayout::flags_data()
{
    // Each row gives the flag word, the expected QBoxLayout::Direction as an int, the Shape string
    // and whether all margins are zero. For example, 0x1E is 0x10|8|4|2: vertical, trailing
    // stretch, zero margins and filler, so three widgets give WWWSF.
    QTest::addColumn<qint32>("flags");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("shape");
    QTest::addColumn<bool>("zeroMargins");

    const int ltr = QBoxLayout::LeftToRight;
    const int ttb = QBoxLayout::TopToBottom;
    QTest::newRow("0 horizontal by default") << 0 << ltr << "WWW" << false;
    QTest::newRow("1 horizontal") << 1 << ltr << "WWW" << false;
    QTest::newRow("2 vertical") << 2 << ttb << "WWW" << false;
    QTest::newRow("3 vertical wins") << 3 << ttb << "WWW" << false;
    QTest::newRow("4 trailing stretch") << 4 << ltr << "WWWS" << false;
    QTest::newRow("6 vertical, stretch") << 6 << ttb << "WWWS" << false;
    QTest::newRow("8 zero margins") << 8 << ltr << "WWW" << true;
    QTest::newRow("0x0A vertical, zero margins") << 0x0A << ttb << "WWW" << true;
    QTest::newRow("0x10 filler") << 0x10 << ltr << "WWWF" << false;
    QTest::newRow("0x19 horizontal, margins, filler") << 0x19 << ltr << "WWWF" << true;
    QTest::newRow("0x1E everything") << 0x1E << ttb << "WWWSF" << true;
}

void TestCmnBoxLayout::flags()
{
    QFETCH(qint32, flags);
    QFETCH(QString, shape);
    QFETCH(bool, zeroMargins);

    QWidget window;
    auto *first = new QLabel("Sire");
    auto *second = new QLabel("Dam");
    auto *third = new QLabel("Breeder");
    // The builder is expected to return an unparented layout, which the next line checks, so that
    // setLayout can then take it over.
    QBoxLayout *layout = CmnBoxLayout(flags, first, second, third);
    QCOMPARE(layout->parent(), nullptr);
    window.setLayout(layout);   // the window now owns the layout and its widgets

    // QTEST reads the "direction" column itself, so that column needs no QFETCH.
    QTEST(int(layout->direction()), "direction");
    QCOMPARE(Shape(layout), shape);
    QCOMPARE(layout->itemAt(0)->widget(), first);
    QCOMPARE(layout->itemAt(1)->widget(), second);
    QCOMPARE(layout->itemAt(2)->widget(), third);
    // Widgets passed without a modifier must get stretch 0 and no alignment.
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(layout->stretch(i), 0);
        QCOMPARE(layout->itemAt(i)->alignment(), Qt::Alignment());
    }
    // The stretch item comes right after the three widgets, at index 3, and must carry stretch 1.
    if (shape.contains(QLatin1Char('S')))
        QCOMPARE(layout->stretch(3), 1);
    QCOMPARE(layout->contentsMargins() == QMargins(), zeroMargins);
    // The filler is the last item; its parent being the window shows it is a widget of this layout
    // and was reparented by setLayout.
    if (shape.endsWith(QLatin1Char('F')))
        QCOMPARE(layout->itemAt(layout->count() - 1)->widget()->parentWidget(), &window);
}

void TestCmnBoxLayout::finishOrder()
{
    // Finishing an existing layout: the stretch comes before the filler widget.
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->addWidget(new QLabel("Sire"));
    // 0x1C is 0x10|8|4: stretch, zero margins and filler, with no direction bit because the layout
    // already has a direction.
    CmnFinishBoxLayout(0x1C, layout);
    QCOMPARE(Shape(layout), QStringLiteral("WSF"));
    QCOMPARE(layout->contentsMargins(), QMargins());
    // A null layout must be accepted and change nothing.
    CmnFinishBoxLayout(0x1C, nullptr);   // nothing to finish
}

void TestCmnBoxLayout::modifiers_data()
{
    // Items by letter: W a widget, R a modifier of stretch 2 aligned right, T one
    // of stretch 5 aligned top, M one of stretch 3 without alignment.
    QTest::addColumn<QString>("items");
    // Both expected lists have one entry per widget, because modifiers must not become layout
    // items.
    QTest::addColumn<QList<int>>("stretches");
    QTest::addColumn<QList<int>>("alignments");

    const int none = 0;
    QTest::newRow("modifier applies to the next item only") << "RWW" << QList<int>{2, 0}
                                                            << QList<int>{Qt::AlignRight, none};
    QTest::newRow("modifier in the middle") << "WRWW" << QList<int>{0, 2, 0}
                                            << QList<int>{none, Qt::AlignRight, none};
    QTest::newRow("second modifier replaces the first") << "RTW" << QList<int>{5} << QList<int>{Qt::AlignTop};
    QTest::newRow("last modifier has no effect") << "WR" << QList<int>{0} << QList<int>{none};
    QTest::newRow("stretch without alignment") << "MW" << QList<int>{3} << QList<int>{none};
}

void TestCmnBoxLayout::modifiers()
{
    QFETCH(QString, items);
    QFETCH(QList<int>, stretches);
    QFETCH(QList<int>, alignments);

    QWidget window;
    QList<QWidget *> widgets;
    QList<CCmnLayoutItem> list;
    for (const QChar letter : items) {
        if (letter == QLatin1Char('R')) {
            list.append(CCmnLayoutItem::Modifier(2, Qt::AlignRight));
        } else if (letter == QLatin1Char('T')) {
            list.append(CCmnLayoutItem::Modifier(5, Qt::AlignTop));
        } else if (letter == QLatin1Char('M')) {
            list.append(CCmnLayoutItem::Modifier(3));
        } else {
            widgets.append(new QLabel(QString::number(widgets.size()), &window));
            list.append(widgets.last());
        }
    }

    // Flag 1 alone adds no stretch and no filler, so the layout count must equal the widget count
    // checked below.
    QBoxLayout *layout = CmnBoxLayoutFromList(1, list);
    window.setLayout(layout);
    QCOMPARE(layout->count(), widgets.size());
    QList<int> gotStretches;
    QList<int> gotAlignments;
    for (int i = 0; i < layout->count(); ++i) {
        QCOMPARE(layout->itemAt(i)->widget(), widgets.at(i));
        gotStretches.append(layout->stretch(i));
        gotAlignments.append(int(layout->itemAt(i)->alignment()));
    }
    QCOMPARE(gotStretches, stretches);
    QCOMPARE(gotAlignments, alignments);
}

void TestCmnBoxLayout::modifierBeforeLayout()
{
    // A layout takes the pending stretch, but a layout item has no alignment.
    QWidget window;
    auto *nested = new QVBoxLayout;
    auto *label = new QLabel("Sire");
    QBoxLayout *layout = CmnBoxLayout(1, CCmnLayoutItem::Modifier(4, Qt::AlignBottom), CCmnLayoutItem::Layout(nested),
                                      label);
    window.setLayout(layout);
    QCOMPARE(Shape(layout), QStringLiteral("LW"));
    QCOMPARE(layout->itemAt(0)->layout(), nested);
    // The nested layout at index 0 takes stretch 4 and the label after it gets 0, so the modifier
    // is used up by the layout.
    QCOMPARE(layout->stretch(0), 4);
    QCOMPARE(layout->itemAt(0)->alignment(), Qt::Alignment());
    QCOMPARE(layout->stretch(1), 0);
}

void TestCmnBoxLayout::emptyItems()
{
    QWidget window;
    auto *sire = new QLabel("Sire", &window);
    auto *dam = new QLabel("Dam", &window);

    // The eight-item builder drops empty items first, so the modifier reaches
    // the widget after the gap.
    QBoxLayout *byArguments = CmnBoxLayout(1, CCmnLayoutItem::Modifier(3), CCmnLayoutItem(), sire);
    QCOMPARE(Shape(byArguments), QStringLiteral("W"));
    QCOMPARE(byArguments->stretch(0), 3);
    // This layout was never installed, so it is deleted here; sire stays owned by the window.
    delete byArguments;

    // In a list an item with neither widget nor layout still uses the modifier up.
    QHBoxLayout byList;
    CmnAddItemsToBoxLayout(&byList, {CCmnLayoutItem::Modifier(3), CCmnLayoutItem(), dam});
    QCOMPARE(Shape(&byList), QStringLiteral("W"));
    // Stretch 0 shows that the empty item used up the modifier even though it added nothing to the
    // layout.
    QCOMPARE(byList.stretch(0), 0);
}

void TestCmnBoxLayout::simpleItemsIgnoreModifiers()
{
    QWidget window;
    auto *label = new QLabel("Sire");
    auto *nested = new QHBoxLayout;
    // 6 is vertical plus trailing stretch; the simple builder must add only the widget and the
    // layout, ignore both modifiers and the empty item, and append the stretch, giving WLS.
    QBoxLayout *layout = CmnSimpleBoxLayoutFromList(
        6, {CCmnLayoutItem::Modifier(2, Qt::AlignRight), label, CCmnLayoutItem::Modifier(7),
            CCmnLayoutItem::Layout(nested), CCmnLayoutItem()});
    window.setLayout(layout);
    QCOMPARE(layout->direction(), QBoxLayout::TopToBottom);
    QCOMPARE(Shape(layout), QStringLiteral("WLS"));
    QCOMPARE(layout->stretch(0), 0);
    QCOMPARE(layout->itemAt(0)->alignment(), Qt::Alignment());
    QCOMPARE(layout->stretch(1), 0);
}

void TestCmnBoxLayout::fromWidgets()
{
    QWidget window;
    auto *sire = new QLabel("Sire");
    auto *dam = new QLabel("Dam");
    // 0x19 is 0x10|8|1: horizontal, zero margins and filler; the null entry is skipped, so only
    // two widgets come before the filler.
    QBoxLayout *layout = CmnBoxLayoutFromWidgets(0x19, {sire, nullptr, dam});
    window.setLayout(layout);
    QCOMPARE(layout->direction(), QBoxLayout::LeftToRight);
    QCOMPARE(Shape(layout), QStringLiteral("WWF"));
    // mid(0, 2) drops the filler, which CmnLayoutWidgets also returns, as the third widget.
    QCOMPARE(CmnLayoutWidgets(layout).mid(0, 2), (QList<QWidget *>{sire, dam}));
    QCOMPARE(layout->contentsMargins(), QMargins());
}

void TestCmnBoxLayout::addToExistingLayout()
{
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(new QLabel("Sire"));
    auto *dam = new QLabel("Dam");
    auto *breeder = new QLabel("Breeder");
    // The modifier sits between dam and breeder, so only breeder gets stretch 6 and AlignLeft.
    CmnAddToBoxLayout(layout, dam, CCmnLayoutItem::Modifier(6, Qt::AlignLeft), breeder);
    QCOMPARE(Shape(layout), QStringLiteral("WWW"));   // not finished: no stretch, no filler
    QCOMPARE(layout->itemAt(1)->widget(), dam);
    QCOMPARE(layout->stretch(1), 0);
    QCOMPARE(layout->itemAt(2)->widget(), breeder);
    QCOMPARE(layout->stretch(2), 6);
    QCOMPARE(layout->itemAt(2)->alignment(), Qt::AlignLeft);
    // Margins set before the call are kept, because adding items applies no flags.
    QCOMPARE(layout->contentsMargins(), QMargins(2, 2, 2, 2));
    QCOMPARE(breeder->parentWidget(), &window);
}

void TestCmnBoxLayout::layoutWidgets()
{
    QWidget window;
    auto *a = new QLabel("a");
    auto *b = new QLabel("b");
    auto *c = new QLabel("c");
    auto *d = new QLabel("d");
    auto *inner = new QLabel("inner");
    // A widget with a layout of its own: its children are not the layout's widgets.
    auto *container = new CCmnWidget(CmnBoxLayout(1, inner));
    QBoxLayout *deepest = CmnBoxLayout(1, c);
    QBoxLayout *nested = CmnBoxLayout(6, b, CCmnLayoutItem::Layout(deepest));
    // 0x15 is 0x10|4|1: horizontal with a trailing stretch and a filler; nested uses 6, vertical
    // with its own trailing stretch.
    QBoxLayout *layout = CmnBoxLayout(0x15, a, CCmnLayoutItem::Layout(nested), container, d);
    window.setLayout(layout);

    // The expected order is depth first: a, then b and c from nested and deepest, then container
    // itself without its inner label, then d and the filler. Stretch items add nothing.
    const QList<QWidget *> expected{a, b, c, container, d, layout->itemAt(layout->count() - 1)->widget()};
    QCOMPARE(CmnLayoutWidgets(layout), expected);

    QList<QWidget *> collected{&window};
    // The collector appends to the list it is given, so the window placed there first stays at the
    // front.
    CmnCollectLayoutWidgets(nested, collected);
    QCOMPARE(collected, (QList<QWidget *>{&window, b, c}));
    QCOMPARE(CmnLayoutWidgets(nullptr), QList<QWidget *>());
}

QTEST_MAIN(TestCmnBoxLayout)
#include "tst_cmnboxlayout.moc"
