/*
 * Checks the ancestor highlight combo box. The factory gives three entries in order and shows up
 * to twenty items, and BioGetAncestorHighlightMode reads the selected mode back. The data-driven
 * case puts out-of-range data on the first entry to show that the mode is clamped to 0..2.
 */
#include "bioancestorhighlightcombobox.h"
#include "cmncombobox.h"

#include <QTest>

class TestBioAncestorHighlightComboBox : public QObject
{
    Q_OBJECT
private slots:
    void offersTheThreeModes();
    void modeIsClamped_data();
    void modeIsClamped();
};

void TestBioAncestorHighlightComboBox::offersTheThreeModes()
{
    std::unique_ptr<CCmnComboBox> combo(BioNewAncestorHighlightComboBox(nullptr));
    QCOMPARE(combo->count(), 3);
    QCOMPARE(combo->itemText(0), QStringLiteral("No Highlight"));
    QCOMPARE(combo->itemText(1), QStringLiteral("Highlight Repeat Ancestors"));
    QCOMPARE(combo->itemText(2), QStringLiteral("Highlight Common Ancestors"));
    QCOMPARE(combo->maxVisibleItems(), 20);
    combo->setCurrentIndex(2);
    QCOMPARE(BioGetAncestorHighlightMode(combo.get()), 2);
}

void TestBioAncestorHighlightComboBox::modeIsClamped_data()
{
    QTest::addColumn<QVariant>("data");
    QTest::addColumn<int>("mode");
    QTest::newRow("5") << QVariant(5) << 2;
    QTest::newRow("-1") << QVariant(-1) << 0;
    QTest::newRow("1") << QVariant(1) << 1;
}

void TestBioAncestorHighlightComboBox::modeIsClamped()
{
    QFETCH(QVariant, data);
    std::unique_ptr<CCmnComboBox> combo(BioNewAncestorHighlightComboBox(nullptr));
    // With entry 0's data set to 5, -1 or 1, the mode reads 2, 0 and 1: values above 2 fall to 2
    // and values below 0 rise to 0. With no selection (index -1) the mode reads 0.
    combo->setItemData(0, data);
    combo->setCurrentIndex(0);
    QTEST(BioGetAncestorHighlightMode(combo.get()), "mode");
    combo->setCurrentIndex(-1);
    QCOMPARE(BioGetAncestorHighlightMode(combo.get()), 0);
}

QTEST_MAIN(TestBioAncestorHighlightComboBox)
#include "tst_bioancestorhighlightcombobox.moc"
