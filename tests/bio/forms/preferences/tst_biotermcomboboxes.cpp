/*
 * Tests for the factories that build combo boxes of sexes, sex filters and species, where each
 * item carries its numeric code as item data. Each factory takes an optional list of codes
 * (nullopt lists all of them, and a given list keeps its order), a text prefix and a parent
 * widget. Item texts come from the global terminology, which init creates fresh and cleanup
 * destroys around every test.
 */
#include "bioterminology.h"
#include "bioterminologysettings.h"
#include "biotermcomboboxes.h"
#include "cmncombobox.h"

#include <QTest>
#include <QWidget>

namespace {

// Item texts in row order.
QStringList Texts(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// The code in each row's item data, as ints.
QList<int> Codes(const QComboBox *combo)
{
    QList<int> codes;
    for (int i = 0; i < combo->count(); ++i)
        codes << combo->itemData(i).toInt();
    return codes;
}

} // namespace

class TestBioTermComboBoxes : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void sexItemsFollowTheTerminology();
    void filterItemsAndPrefix();
    void speciesItemsAndVisibleCount();
    void speciesFromTheCurrentItem();
};

void TestBioTermComboBoxes::init()
{
    // The editable-term table is reset before the terminology is created, so every test starts
    // from the same words.
    BioInitTermEditableTable();
    BioCreateTerminology();
}

void TestBioTermComboBoxes::cleanup()
{
    BioDestroyTerminology();
}

void TestBioTermComboBoxes::sexItemsFollowTheTerminology()
{
    QWidget parent;
    CBioTerminologySettings people;
    // Under the people defaults, the plain sex items read Unknown, Male and Female, with codes 0,
    // 1 and 2.
    people.ApplySpeciesDefaults(BioSpeciesPeople);
    BioSetTerminology(people);
    const CCmnComboBox *sexes = BioNewSexComboBox(std::nullopt, 0, QString(), &parent);
    QCOMPARE(sexes->parent(), &parent);
    QCOMPARE(Texts(sexes), QStringList({"Unknown", "Male", "Female"}));
    QCOMPARE(Codes(sexes), QList<int>({0, 1, 2}));
    // The code list {2, 1} keeps its order, and BioTermAsParent words the items as parents.
    const CCmnComboBox *parents = BioNewSexComboBox(QList<int>{2, 1}, BioTermAsParent, QString(), &parent);
    QCOMPARE(Texts(parents), QStringList({"Mother", "Father"}));
    QCOMPARE(Codes(parents), QList<int>({2, 1}));
}

void TestBioTermComboBoxes::filterItemsAndPrefix()
{
    QWidget parent;
    // The prefix goes before every item, and the visible-item count equals the four items.
    const CCmnComboBox *filters = BioNewSexFilterComboBox(std::nullopt, 1, QStringLiteral("- "), &parent);
    QCOMPARE(Texts(filters),
             QStringList({"- Show All", "- Show Males Only", "- Show Females Only", "- Show Unknown Sex Only"}));
    QCOMPARE(Codes(filters), QList<int>({0, 1, 2, 3}));
    QCOMPARE(filters->maxVisibleItems(), 4);
}

void TestBioTermComboBoxes::speciesItemsAndVisibleCount()
{
    QWidget parent;
    const CCmnComboBox *species = BioNewSpeciesComboBox(std::nullopt, QString(), &parent);
    // The full species list has 13 codes, 0 to 12, all visible at once.
    QCOMPARE(species->count(), 13);
    QCOMPARE(species->itemText(0), QStringLiteral("Birds"));
    QCOMPARE(species->itemText(7), QStringLiteral("Custom"));
    QCOMPARE(species->itemData(12).toInt(), 12);
    QCOMPARE(species->maxVisibleItems(), 13);
    const CCmnComboBox *some = BioNewSpeciesComboBox(QList<int>{2, 40}, QString(), &parent);
    QCOMPARE(Texts(some), QStringList({"Dogs", "??"}));
}

void TestBioTermComboBoxes::speciesFromTheCurrentItem()
{
    QWidget parent;
    // From codes 3, 20 and -2, a listed code 3 comes back as is, 20 comes back as 12, -2 as 0, and
    // no current item also gives 0.
    CCmnComboBox *combo = BioNewSpeciesComboBox(QList<int>{3, 20, -2}, QString(), &parent);
    combo->setCurrentIndex(0);
    QCOMPARE(BioGetSpeciesFromComboBox(combo), 3);
    combo->setCurrentIndex(1);
    QCOMPARE(BioGetSpeciesFromComboBox(combo), 12);
    combo->setCurrentIndex(2);
    QCOMPARE(BioGetSpeciesFromComboBox(combo), 0);
    combo->setCurrentIndex(-1);
    QCOMPARE(BioGetSpeciesFromComboBox(combo), 0);
}

QTEST_MAIN(TestBioTermComboBoxes)
#include "tst_biotermcomboboxes.moc"
