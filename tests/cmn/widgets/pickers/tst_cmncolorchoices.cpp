/*
 * Checks the two shared colour palettes and the lookups on them. Each palette getter hands back
 * one object on every call, with a fixed count and order of named entries, and the pale palette
 * lists its tints before the basic colours. Data-driven rows look colours up by value with
 * IndexOfNamed and ItemText. The last test copies the basic palette, adds custom values to the
 * copy, and checks IndexOfCustom and the "Custom N" text.
 */
#include "cmncolorchoices.h"

#include <QTest>

class TestCmnColorChoices : public QObject
{
    Q_OBJECT
private slots:
    void palettesAreFilledOnceInOrder();
    void namedColours_data();
    void namedColours();
    void itemTextNamesCustomValues_data();
    void itemTextNamesCustomValues();
};

void TestCmnColorChoices::palettesAreFilledOnceInOrder()
{
    TCmnItemChoices<QColor> *basic = CmnGetBasicColors();
    // Equal pointers from two calls show the palette is built once and then shared.
    QCOMPARE(CmnGetBasicColors(), basic);
    QCOMPARE(basic->NamedChoices().size(), 17);
    QCOMPARE(basic->NamedChoices().first().m_Name, QStringLiteral("Aqua"));
    QCOMPARE(basic->NamedChoices().last().m_Name, QStringLiteral("Yellow"));
    QCOMPARE(basic->ItemsPerRow(), -1);
    QCOMPARE(basic->NoCustom(), false);
    QCOMPARE(basic->DefaultValue(), QColor(Qt::black));
    QVERIFY(basic->CustomValues().isEmpty());

    TCmnItemChoices<QColor> *pale = CmnGetPaleAndBasicColors();
    QCOMPARE(CmnGetPaleAndBasicColors(), pale);
    // 115 is 98 tints at indexes 0 to 97, followed by the 17 basic colours at 98 to 114.
    QCOMPARE(pale->NamedChoices().size(), 115);
    QCOMPARE(pale->NamedChoices().at(0).m_Name, QStringLiteral("#FEECEC"));
    QCOMPARE(pale->NamedChoices().at(97).m_Name, QStringLiteral("#F6FBFA"));
    QCOMPARE(pale->NamedChoices().at(98).m_Name, QStringLiteral("Aqua"));
    QCOMPARE(pale->NamedChoices().at(114).m_Name, QStringLiteral("Yellow"));
    QCOMPARE(pale->DefaultValue(), QColor(Qt::black));
}

void TestCmnColorChoices::namedColours_data()
{
    QTest::addColumn<bool>("pale");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");

    // The index column is the place in NamedChoices, so basic Orange sits at 10 of 17.
    QTest::newRow("orange") << false << "#FFA500" << 10 << "Orange";
    QTest::newRow("gray") << false << "#808080" << 4 << "Gray";
    QTest::newRow("navy") << false << "#000080" << 8 << "Navy";
    QTest::newRow("white") << false << "#FFFFFF" << 15 << "White";
    QTest::newRow("tint named by its code") << true << "#F3D2F4" << 8 << "#F3D2F4";
    // Repeated tints answer with their first place.
    QTest::newRow("repeated tint") << true << "#EDEEFF" << 14 << "#EDEEFF";
    QTest::newRow("tint repeated far apart") << true << "#FEFDFF" << 53 << "#FEFDFF";
    // Red is at 12 in the basic list, and 98 tints come before it, so 12 + 98 gives 110.
    QTest::newRow("basic colour after the tints") << true << "#FF0000" << 110 << "Red";
    // A colour in no list gets -1 for its index and an empty string for its text.
    QTest::newRow("in no list") << false << "#123456" << -1 << "";
}

void TestCmnColorChoices::namedColours()
{
    QFETCH(bool, pale);
    QFETCH(QString, code);
    QFETCH(int, index);
    QFETCH(QString, name);

    // The same row data serves both palettes; the pale flag picks which one is searched.
    const TCmnItemChoices<QColor> *choices = pale ? CmnGetPaleAndBasicColors() : CmnGetBasicColors();
    QCOMPARE(choices->IndexOfNamed(QColor(code)), index);
    QCOMPARE(choices->ItemText(QColor(code)), name);
}

void TestCmnColorChoices::itemTextNamesCustomValues_data()
{
    QTest::addColumn<QColor>("value");
    QTest::addColumn<int>("customIndex");
    QTest::addColumn<QString>("text");

    // A named colour is no custom value, so it gets -1 here but still has its name as text.
    QTest::newRow("named") << QColor(Qt::red) << -1 << "Red";
    // Custom text is "Custom" plus the one-based place, so custom index 0 reads "Custom 1".
    QTest::newRow("first custom") << QColor(1, 2, 3) << 0 << "Custom 1";
    QTest::newRow("third custom") << QColor(7, 8, 9) << 2 << "Custom 3";
    // Equality is exact: the alpha channel counts.
    QTest::newRow("custom with alpha") << QColor(1, 2, 3, 100) << 3 << "Custom 4";
    QTest::newRow("unknown") << QColor(9, 9, 9) << -1 << "";
}

void TestCmnColorChoices::itemTextNamesCustomValues()
{
    QFETCH(QColor, value);
    QFETCH(int, customIndex);
    QFETCH(QString, text);

    // A palette of the test's own, so that the shared ones stay untouched.
    TCmnItemChoices<QColor> choices = *CmnGetBasicColors();
    // Four values are added. The first and last differ only in alpha, so both are kept as separate
    // entries, 0 and 3.
    for (const QColor &custom : {QColor(1, 2, 3), QColor(4, 5, 6), QColor(7, 8, 9), QColor(1, 2, 3, 100)})
        choices.AddCustomValue(custom);

    QCOMPARE(choices.IndexOfCustom(value), customIndex);
    QCOMPARE(choices.ItemText(value), text);
}

QTEST_GUILESS_MAIN(TestCmnColorChoices)
#include "tst_cmncolorchoices.moc"
