/*
 * Tests the two name checks for named items and the runner that chains validators. The duplicate
 * check runs the same rows against five name sources: a map, a hash, a sorted list, an unsorted
 * list and names added one at a time. Every source must therefore give the same verdict. The
 * reserved-name check reads a map whose plain keys are reserved names with an optional
 * explanation, and whose "?"-prefixed keys hold notes. The runner tests use a stub validator that
 * counts its calls and keeps the last value, to show where the runner stops and which note it
 * passes on. initTestCase sets the product name that reserved-name messages quote, and QTest runs
 * it before any row.
 */
#include "cmnappdescriptor.h"
#include "cmnnameditemsinternalnamestoavoidvalidator.h"
#include "cmnnameditemsterminology.h"
#include "tcmnnameditemsvalidator.h"

#include <QTest>

namespace {

using CList = TCmnNamedItemsSortedList<int>;
using CValidator = TCmnNamedItemsValidator<int>;

// Chooses which container the duplicate validator is built over; it is a data column, hence the
// metatype declaration below.
enum ESource { KeyedSet, HashedSet, SortedList, AnyOrderList, TakenNames };

// The singular word "Field" is what opens the duplicate message, as in "Field 'Coat' already
// exists".
CCmnNamedItemsTerminology FieldWords()
{
    CCmnNamedItemsTerminology words;
    words.Set(QStringLiteral("Field"), QStringLiteral("Fields"), QStringLiteral("Name"));
    return words;
}

// Plain keys are reserved names, matched regardless of case by the rows below. DAM's non-empty
// value replaces the generic "used internally" wording, while SIRE's empty one keeps it. "?DAM"
// gives the note shown for DAM, and "?SIRE" gives SIRE an empty note.
QMap<QString, QString> ReservedNames()
{
    return {
        {QStringLiteral("SIRE"), QString()},
        {QStringLiteral("DAM"), QStringLiteral("names the mother of each animal")},
        {QStringLiteral("?DAM"), QStringLiteral("Try \"Mother\" instead.")},
        {QStringLiteral("?SIRE"), QString()},
    };
}

// A validator that always objects and writes a note, to see what the runner passes on.
class CObjecting : public CCmnValidator
{
public:
    CObjecting(const QString &message, const QString &note) : m_Message(message), m_Note(note) {}
    // Returns m_Message, which is empty for a stub meant to pass, and writes m_Note only when a
    // note pointer is given.
    QString Validate(const QVariant &value, QString *note) const override
    {
        ++m_Calls;
        m_LastValue = value;
        if (note)
            *note = m_Note;
        return m_Message;
    }
    QString m_Message;
    QString m_Note;
    // Mutable because Validate is const, so calls can be counted on the const stubs the runner
    // receives.
    mutable int m_Calls = 0;
    mutable QVariant m_LastValue;
};

} // namespace

// Lets ESource be used as a QTest data column.
Q_DECLARE_METATYPE(ESource)

class TestCmnNamedItemsValidators : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void duplicates_data();
    void duplicates();
    void reservedNames_data();
    void reservedNames();
    void reservedOldNamePasses();
    void runValidatorsStopsAtFirstMessage();
    void runValidatorsDuplicateBeforeReserved();
};

void TestCmnNamedItemsValidators::initTestCase()
{
    // Reserved-name messages quote the product name from the app descriptor, so the expected texts
    // in the reserved-name tests depend on this value.
    CmnGetAppDescriptor().m_ProductName = QStringLiteral("Orvanta");
}

void TestCmnNamedItemsValidators::duplicates_data()
{
    QTest::addColumn<ESource>("source");
    QTest::addColumn<QString>("oldName");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");
    const QString taken =
        QStringLiteral("Field 'Coat' already exists - please choose a different name.");
    // Each source gets the same six rows: case-sensitive matching, exemption of the item's own old
    // name and empty input must agree across containers.
    for (ESource source : {KeyedSet, HashedSet, SortedList, AnyOrderList, TakenNames}) {
        const QByteArray prefix = source == KeyedSet ? "keyed set: "
            : source == HashedSet                    ? "hashed set: "
            : source == SortedList                   ? "sorted list: "
            : source == AnyOrderList                 ? "any order: "
                                                     : "taken names: ";
        QTest::newRow(prefix + "taken") << source << "" << "Coat" << taken;
        QTest::newRow(prefix + "free") << source << "" << "Colour" << "";
        // Matching is case sensitive: "coat" does not collide with "Coat".
        QTest::newRow(prefix + "other case is free") << source << "" << "coat" << "";
        // An item being renamed may keep its own old name; the next row shows that an old name of
        // "Eyes" does not exempt "Coat".
        QTest::newRow(prefix + "own old name") << source << "Coat" << "Coat" << "";
        QTest::newRow(prefix + "taken by another") << source << "Eyes" << "Coat" << taken;
        QTest::newRow(prefix + "empty passes") << source << "" << "" << "";
    }
}

void TestCmnNamedItemsValidators::duplicates()
{
    QFETCH(ESource, source);
    QFETCH(QString, oldName);
    QFETCH(QString, value);
    QFETCH(QString, message);
    const CCmnNamedItemsTerminology words = FieldWords();
    // "Coat" last in the any-order list, where a search by halves would miss it.
    CList list;
    for (const char *name : {"Eyes", "Breed", "Coat"})
        list.m_Items.append({QString::fromLatin1(name), 0});
    const QMap<QString, int> set{{QStringLiteral("Coat"), 0}, {QStringLiteral("Eyes"), 0}};
    // Built through InsertSorted so the list is in the order the sorted lookup relies on.
    const CList sorted = [] {
        CList l;
        l.InsertSorted(QStringLiteral("Coat"), 0);
        l.InsertSorted(QStringLiteral("Eyes"), 0);
        return l;
    }();
    const QHash<QString, int> hashed{{QStringLiteral("Coat"), 0}, {QStringLiteral("Eyes"), 0}};
    // The hash has its own constructor. The other sources share one taking a map, a sorted list
    // and an unsorted list, of which at most one is non-null per row. For TakenNames all three are
    // null and the names come only from AddTakenName.
    CValidator validator = source == HashedSet
        ? CValidator(&words, &hashed, oldName)
        : CValidator(&words, source == KeyedSet ? &set : nullptr, source == SortedList ? &sorted : nullptr,
                     source == AnyOrderList ? &list : nullptr, oldName);
    if (source == TakenNames) {
        validator.AddTakenName(QStringLiteral("Coat"));
        validator.AddTakenName(QStringLiteral("Eyes"));
    }
    // The duplicate check must not touch the note, so this sentinel must survive every row.
    QString note = QStringLiteral("untouched");
    QCOMPARE(validator.Validate(value, &note), message);
    QCOMPARE(note, QStringLiteral("untouched"));
}

void TestCmnNamedItemsValidators::reservedNames_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("note");
    const QString internal =
        QStringLiteral("'%1' is used internally within Orvanta. Please choose a different name.");
    QTest::newRow("upper case") << "SIRE" << internal.arg("SIRE") << "";
    // The match ignores case, but the message quotes the name exactly as typed.
    QTest::newRow("quoted as typed") << "sIrE" << internal.arg("sIrE") << "";
    // DAM's explanation takes the place of the "used internally" wording, and the "?DAM" entry
    // supplies the note.
    QTest::newRow("own explanation and note")
        << "Dam"
        << "'Dam' names the mother of each animal. Please choose a different name."
        << "Try \"Mother\" instead.";
    // Only a whole-name match counts; "Sires" merely contains a reserved name.
    QTest::newRow("not reserved") << "Sires" << "" << "";
    QTest::newRow("empty") << "" << "" << "";
    // The "?" keys hold notes; a name typed like one is not reserved.
    QTest::newRow("note key is no name") << "?dam" << "" << "";
}

void TestCmnNamedItemsValidators::reservedNames()
{
    QFETCH(QString, value);
    QFETCH(QString, message);
    QFETCH(QString, note);
    const CCmnNamedItemsTerminology words = FieldWords();
    const CCmnNamedItemsInternalNamesToAvoidValidator validator(&words, ReservedNames());
    QString gotNote;
    QCOMPARE(validator.Validate(value, &gotNote), message);
    QCOMPARE(gotNote, note);
    // The note may be left out.
    QCOMPARE(validator.Validate(value, nullptr), message);
}

void TestCmnNamedItemsValidators::reservedOldNamePasses()
{
    // An item named before its name was reserved keeps it, exactly as it is.
    const CCmnNamedItemsTerminology words = FieldWords();
    // The third argument is the item's old name. Only that exact spelling is exempt, so "DAM"
    // below is still refused.
    const CCmnNamedItemsInternalNamesToAvoidValidator validator(&words, ReservedNames(), "Dam");
    QCOMPARE(validator.Validate(QStringLiteral("Dam"), nullptr), QString());
    QCOMPARE(validator.Validate(QStringLiteral("DAM"), nullptr),
             QStringLiteral("'DAM' names the mother of each animal. Please choose a different name."));
    // "Sire" is not the old name, and SIRE has no explanation, so the generic wording is used.
    QCOMPARE(validator.Validate(QStringLiteral("Sire"), nullptr),
             QStringLiteral("'Sire' is used internally within Orvanta. Please choose a different name."));
}

void TestCmnNamedItemsValidators::runValidatorsStopsAtFirstMessage()
{
    const CObjecting passes{QString(), QString()};
    const CObjecting first(QStringLiteral("first"), QStringLiteral("first note"));
    const CObjecting second(QStringLiteral("second"), QStringLiteral("second note"));
    QString note = QStringLiteral("stale");
    // The "passes" stub returns an empty message, so the runner moves on. "first" objects and ends
    // the run, so "second" is never called.
    QCOMPARE(CmnRunValidators({&passes, &first, &second}, QStringLiteral("x"), &note),
             QStringLiteral("first"));
    QCOMPARE(note, QStringLiteral("first note"));
    QCOMPARE(passes.m_Calls, 1);
    QCOMPARE(passes.m_LastValue, QVariant(QStringLiteral("x")));
    QCOMPARE(second.m_Calls, 0);

    // When every validator passes, the stale note is cleared to empty rather than left as it was.
    note = QStringLiteral("stale");
    QCOMPARE(CmnRunValidators({&passes}, QStringLiteral("x"), &note), QString());
    QCOMPARE(note, QString());
    // An empty list gives no message, and a null note pointer is accepted.
    QCOMPARE(CmnRunValidators({}, QStringLiteral("x"), nullptr), QString());
}

void TestCmnNamedItemsValidators::runValidatorsDuplicateBeforeReserved()
{
    const CCmnNamedItemsTerminology words = FieldWords();
    CList list;
    list.InsertSorted(QStringLiteral("Dam"), 0);
    // The old name "Coat" differs from the listed "Dam", so "Dam" counts as taken.
    const CValidator duplicates(&words, nullptr, &list, nullptr, QStringLiteral("Coat"));
    const CCmnNamedItemsInternalNamesToAvoidValidator reserved(&words, ReservedNames());
    QString note;
    // Both checks would object to "Dam". The duplicate check runs first and wins, and it writes no
    // note.
    QCOMPARE(CmnRunValidators({&duplicates, &reserved}, QStringLiteral("Dam"), &note),
             QStringLiteral("Field 'Dam' already exists - please choose a different name."));
    QCOMPARE(note, QString());
    // "DAM" differs in case from the listed "Dam", so the duplicate check passes and the reserved
    // check gives both the message and the note.
    QCOMPARE(CmnRunValidators({&duplicates, &reserved}, QStringLiteral("DAM"), &note),
             QStringLiteral("'DAM' names the mother of each animal. Please choose a different "
                            "name."));
    QCOMPARE(note, QStringLiteral("Try \"Mother\" instead."));
}

QTEST_GUILESS_MAIN(TestCmnNamedItemsValidators)
#include "tst_cmnnameditemsvalidators.moc"
