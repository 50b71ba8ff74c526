/*
 * Tests for CCmnRegRecordValueFinder. The finder is built with a list of (field id, kind) pairs
 * and pointed at one record after another with SetRecord. Value(f) and Position(f) answer for the
 * f-th pair, and the record's own GetValue and Find serve as the reference. Rows feed one finder a
 * run of records whose fields change order, kind, count or repeat from one record to the next.
 * Peek reads a coming record at the current record's positions.
 */
#include "regtesting.h"

#include "cmnregrecordvaluefinder.h"
#include "cmnregvaluekind.h"

#include <QTest>

namespace {

using CValues = QList<CCmnRegStoredValue>;

// Wraps a value and its kind with the field id it is stored under.
CCmnRegStoredValue Stored(int fieldId, int kind, const QVariant &value)
{
    return CCmnRegStoredValue{CCmnRegFieldValue{value, kind}, fieldId};
}

// The fields every record is asked for; the last is never stored.
const QList<std::pair<int, int>> kFields{
    {1, CmnRegValueText}, {2, CmnRegValueInteger}, {3, CmnRegValueDate}, {4, CmnRegValueText}};

} // namespace

class TestCmnRegRecordValueFinder : public QObject
{
    Q_OBJECT
private slots:
    void findsWhatTheRecordFinds_data();
    void findsWhatTheRecordFinds();
    void noRecordHasNoValues();
    void peeksWithinTheComingRecord();
};

void TestCmnRegRecordValueFinder::findsWhatTheRecordFinds_data()
{
    // Each row is a run of records shown to one finder in turn, so every record is read after
    // whatever the previous one left behind.
    QTest::addColumn<QList<CValues>>("records");
    const CValues usual{Stored(1, CmnRegValueText, "a"), Stored(2, CmnRegValueInteger, 7),
                        Stored(3, CmnRegValueDate, "d")};
    QTest::newRow("same shape") << QList<CValues>{
        usual, {Stored(1, CmnRegValueText, "b"), Stored(2, CmnRegValueInteger, 8), Stored(3, CmnRegValueDate, "e")}};
    QTest::newRow("same fields in another order") << QList<CValues>{
        usual, {Stored(3, CmnRegValueDate, "e"), Stored(1, CmnRegValueText, "b"), Stored(2, CmnRegValueInteger, 8)}};
    // A field's type changed after the value was stored: it is not found.
    QTest::newRow("same fields under another kind") << QList<CValues>{
        usual, {Stored(1, CmnRegValueText, "b"), Stored(2, CmnRegValueText, "8"), Stored(3, CmnRegValueDate, "e")}};
    // An Integer64 value stored where an Integer is asked for. The expected answer still comes
    // from the record's own lookup.
    QTest::newRow("64-bit integer answers for an integer") << QList<CValues>{
        usual, {Stored(1, CmnRegValueText, "b"), Stored(2, CmnRegValueInteger64, Q_INT64_C(1) << 40),
                Stored(3, CmnRegValueDate, "e")}};
    // A record with one field, then one with none, then the full shape again.
    QTest::newRow("values missing, then back") << QList<CValues>{
        usual, {Stored(2, CmnRegValueInteger, 8)}, {}, usual};
    // The last record stores field 1 first as an Integer, so a Text request for field 1 must pass
    // it and answer with the later "c".
    QTest::newRow("field stored twice: the first answers") << QList<CValues>{
        usual, {Stored(1, CmnRegValueText, "b"), Stored(1, CmnRegValueText, "c"), Stored(2, CmnRegValueInteger, 8)},
        {Stored(1, CmnRegValueInteger, 1), Stored(1, CmnRegValueText, "c"), Stored(2, CmnRegValueInteger, 8)}};
}

void TestCmnRegRecordValueFinder::findsWhatTheRecordFinds()
{
    QFETCH(QList<CValues>, records);
    CCmnRegRecordValueFinder finder(kFields);
    for (qsizetype r = 0; r < records.size(); ++r) {
        // The test records belong to no register.
        CTestRecord record(nullptr);
        record.SetValues(records.at(r));
        finder.SetRecord(&record);
        for (qsizetype f = 0; f < kFields.size(); ++f) {
            const QVariant &expected = record.GetValue(kFields.at(f).first, kFields.at(f).second);
            QCOMPARE(finder.Value(f), expected);
            // The very value the record finds, not only an equal one.
            QCOMPARE(finder.Position(f), record.StoredValues().Find(kFields.at(f).first, kFields.at(f).second));
        }
    }
}

void TestCmnRegRecordValueFinder::noRecordHasNoValues()
{
    CTestRecord record(nullptr);
    record.SetValues({Stored(1, CmnRegValueText, "a")});
    CCmnRegRecordValueFinder finder(kFields);
    finder.SetRecord(&record);
    // After the record is dropped, Value gives an empty variant rather than the earlier record's
    // value.
    finder.SetRecord(nullptr);
    QCOMPARE(finder.Value(0), QVariant());
}

// A peek at a coming record uses the current record's positions, a guess
// for asking memory early, and never reads past the coming record's values.
void TestCmnRegRecordValueFinder::peeksWithinTheComingRecord()
{
    CTestRecord current(nullptr);
    current.SetValues({Stored(1, CmnRegValueText, "a"), Stored(2, CmnRegValueInteger, 7),
                       Stored(3, CmnRegValueDate, "d")});
    CCmnRegRecordValueFinder finder(kFields);
    finder.SetRecord(&current);
    CTestRecord same(nullptr);
    same.SetValues(
        {Stored(1, CmnRegValueText, "b"), Stored(2, CmnRegValueInteger, 8), Stored(3, CmnRegValueDate, "e")});
    // The date sits at the same position in "same" as in "current", so the peek finds "e".
    QCOMPARE(*finder.Peek(&same, 2), QVariant("e"));
    // The fourth field is not stored in "current", so there is no position to peek at.
    QCOMPARE(finder.Peek(&same, 3), nullptr);
    CTestRecord shorter(nullptr);
    shorter.SetValues({Stored(2, CmnRegValueInteger, 8)});
    // Field 1 was at position 0 in "current", and position 0 of "shorter" holds the integer 8. The
    // peek returns whatever sits there, without checking the field.
    QCOMPARE(*finder.Peek(&shorter, 0), QVariant(8));
    // Position 1 lies past the single value of "shorter", so nothing is returned.
    QCOMPARE(finder.Peek(&shorter, 1), nullptr);
    QCOMPARE(finder.Peek(nullptr, 0), nullptr);
}

QTEST_GUILESS_MAIN(TestCmnRegRecordValueFinder)
#include "tst_cmnregrecordvaluefinder.moc"
