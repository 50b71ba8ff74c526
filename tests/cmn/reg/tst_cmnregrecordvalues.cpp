#include "cmnbytecursor.h"
#include "cmndate.h"
#include "cmnframework.h"
#include "cmnhighlight.h"
#include "cmnregrecordvalues.h"
#include "cmnregvaluekind.h"

#include <QDataStream>
#include <QRandomGenerator>
#include <QTest>

#include <limits>

#include "streamtesting.h"

namespace {

// A stored value as the register's stream writes it: the same bytes mean the
// same type, null flag and value, NaN and -0.0 included.
QByteArray StoredBytes(int fieldId, int kind, const QVariant &value)
{
    return CmnTestStreamBytes([&](QDataStream &out) { out << qint32(fieldId) << CCmnRegFieldValue{value, kind}; });
}

QByteArray StoredBytes(const CCmnRegRecordValues &values, qsizetype i)
{
    return StoredBytes(values.FieldIdAt(i), values.KindAt(i), values.ValueAt(i));
}

QByteArray StoredBytes(const CCmnRegStoredValue &value)
{
    return StoredBytes(value.m_FieldId, value.m_Value.m_Kind, value.m_Value.m_Value);
}

CCmnDate Day(int day, int month, int year)
{
    CCmnDate date;
    date.SetGregorianYmd(day, month, year);
    return date;
}

// A text whose characters start past the beginning of its block: erasing the
// front of a text only moves its start.
QString TextStartingLate()
{
    QString text = QStringLiteral("Smith & Jones <UK>");
    text.detach();
    text.remove(0, 8);
    return text;
}

// One value of every form, with a kind for it.
QList<CCmnRegStoredValue> EveryForm()
{
    CCmnHighlight highlight;
    highlight.m_Bold = true;
    return {
        {{QVariant(QString()), CmnRegValueText}, 1},
        {{QVariant(QStringLiteral("")), CmnRegValueText}, 2},
        {{QVariant(QString::fromUtf8("Élan of Kennel")), CmnRegValueText}, 3},
        {{QVariant(QStringLiteral("a literal")), CmnRegValueText}, 4},
        {{QVariant(TextStartingLate()), CmnRegValueText}, 5},
        {{QVariant(QString(70000, QLatin1Char('x'))), CmnRegValueText}, 6},
        {{QVariant(true), CmnRegValueBoolean}, 7},
        {{QVariant(false), CmnRegValueBoolean}, 8},
        {{QVariant(std::numeric_limits<int>::min()), CmnRegValueInteger}, 9},
        {{QVariant(std::numeric_limits<uint>::max()), CmnRegValueInteger}, 10},
        {{QVariant(qlonglong(-(Q_INT64_C(1) << 40))), CmnRegValueInteger64}, 11},
        {{QVariant(std::numeric_limits<qulonglong>::max()), CmnRegValueInteger64}, 12},
        {{QVariant(-0.0), CmnRegValueNumber}, 13},
        {{QVariant(std::numeric_limits<double>::quiet_NaN()), CmnRegValueNumber}, 14},
        {{QVariant(1.5f), CmnRegValueFraction}, 15},
        {{QVariant::fromValue(Day(29, 2, 2024)), CmnRegValueDate}, 16},
        {{QVariant::fromValue(CCmnDate()), CmnRegValueDate}, 17},
        {{QVariant::fromValue(highlight), 42}, 18},
        {{QVariant(QMetaType::fromType<int>()), CmnRegValueInteger}, 19}, // its null flag set
        {{QVariant(), CmnRegValueText}, 20},
        {{QVariant(7), 300}, -21}, // a kind beyond a byte
    };
}

} // namespace

class TestCmnRegRecordValues : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { CmnRegisterValueTypes(); }
    void keepsEachValueExactly_data();
    void keepsEachValueExactly();
    void keepsEachDecodedValueExactly_data() { keepsEachValueExactly_data(); }
    void keepsEachDecodedValueExactly();
    void textsShareTheirCopyAndStayApart();
    void textAtGivesOnlyTexts_data() { keepsEachValueExactly_data(); }
    void textAtGivesOnlyTexts();
    void followsAListThroughEdits();
};

void TestCmnRegRecordValues::keepsEachValueExactly_data()
{
    QTest::addColumn<CCmnRegStoredValue>("value");
    for (const CCmnRegStoredValue &value : EveryForm())
        QTest::newRow(
            qPrintable(QStringLiteral("field %1, %2").arg(value.m_FieldId).arg(value.m_Value.m_Value.typeName())))
            << value;
}

void TestCmnRegRecordValues::keepsEachValueExactly()
{
    QFETCH(CCmnRegStoredValue, value);
    CCmnRegRecordValues values;
    values.Append(value.m_FieldId, value.m_Value.m_Kind, value.m_Value.m_Value);
    const CCmnRegRecordValues copy = values;

    for (const CCmnRegRecordValues *stored : {static_cast<const CCmnRegRecordValues *>(&values), &copy}) {
        QCOMPARE(stored->Size(), 1);
        QCOMPARE(stored->FieldIdAt(0), value.m_FieldId);
        QCOMPARE(stored->KindAt(0), value.m_Value.m_Kind);
        QCOMPARE(stored->ValueAt(0).metaType(), value.m_Value.m_Value.metaType());
        QCOMPARE(stored->ValueAt(0).isNull(), value.m_Value.m_Value.isNull());
        QCOMPARE(StoredBytes(*stored, 0), StoredBytes(value));
    }
}

// The reader's way: the bytes decoded without a variant, where the decoder
// takes them, and stored as the variant itself would be.
void TestCmnRegRecordValues::keepsEachDecodedValueExactly()
{
    QFETCH(CCmnRegStoredValue, value);
    const QByteArray bytes = CmnTestStreamBytes([&](QDataStream &out) { out << value.m_Value; });
    CCmnByteCursor cursor(bytes.constData(), bytes.size());
    CCmnRegDecodedValue decoded;
    if (!CmnDecodeRegFieldValueParts(cursor, decoded))
        QSKIP("left to the stream's reader");
    CCmnRegRecordValues values;
    values.AppendDecoded(value.m_FieldId, decoded);
    QCOMPARE(values.Size(), 1);
    QCOMPARE(values.ValueAt(0).metaType(), value.m_Value.m_Value.metaType());
    QCOMPARE(StoredBytes(values, 0), StoredBytes(value.m_FieldId, quint8(value.m_Value.m_Kind), value.m_Value.m_Value));
}

// A cell writer takes a stored text without its variant: the same text, and
// nothing for any other value.
void TestCmnRegRecordValues::textAtGivesOnlyTexts()
{
    QFETCH(CCmnRegStoredValue, value);
    CCmnRegRecordValues values;
    values.Append(value.m_FieldId, value.m_Value.m_Kind, value.m_Value.m_Value);
    values.Append(value.m_FieldId + 1, CmnRegValueText, QVariant(QStringLiteral("Rex") + QString::number(7)));
    QString text = QStringLiteral("before");
    if (values.TextAt(0, text)) {
        QCOMPARE(values.ValueAt(0).metaType(), QMetaType::fromType<QString>());
        QCOMPARE(text, values.ValueAt(0).toString());
        QVERIFY(!text.isEmpty());
    } else {
        // Left to the variant: numbers, dates, empty texts and texts held in a box.
        QCOMPARE(text, QStringLiteral("before"));
    }
    QVERIFY(values.TextAt(1, text));
    QCOMPARE(text, QStringLiteral("Rex7"));
}

void TestCmnRegRecordValues::textsShareTheirCopyAndStayApart()
{
    QString text = QStringLiteral("Bella");
    text.detach();
    CCmnRegRecordValues values;
    values.Append(1, CmnRegValueText, text);
    QVERIFY(values.ValueAt(0).toString().isSharedWith(text));

    // Changing either side's text leaves the other as it was.
    text[0] = QLatin1Char('X');
    QCOMPARE(values.ValueAt(0).toString(), QStringLiteral("Bella"));
    QString given = values.ValueAt(0).toString();
    given[0] = QLatin1Char('Y');
    QCOMPARE(values.ValueAt(0).toString(), QStringLiteral("Bella"));
}

// Random edits of the values and of a plain list side by side, with copies
// taken and edited on the way: both hold the same values after every step.
void TestCmnRegRecordValues::followsAListThroughEdits()
{
    const QList<CCmnRegStoredValue> forms = EveryForm();
    QRandomGenerator random(79);
    CCmnRegRecordValues values;
    QList<CCmnRegStoredValue> expected;
    QVariant assigned;
    for (int step = 0; step < 3000; ++step) {
        const CCmnRegStoredValue form = forms.at(random.bounded(forms.size()));
        const int fieldId = random.bounded(-4, 8);
        const int size = int(expected.size());
        switch (random.bounded(8)) {
        case 0:
        case 1:
        case 2:
            values.Append(fieldId, form.m_Value.m_Kind, form.m_Value.m_Value);
            expected.append({form.m_Value, fieldId});
            break;
        case 3:
            if (size > 0) {
                const int at = random.bounded(size);
                values.Replace(at, form.m_Value.m_Kind, form.m_Value.m_Value);
                expected[at].m_Value = form.m_Value;
            }
            break;
        case 4:
            if (size > 0) {
                const int at = random.bounded(size);
                values.RemoveAt(at);
                expected.removeAt(at);
            }
            break;
        case 5: {
            // The copy goes on; the original, edited, then dropped, must not touch it.
            CCmnRegRecordValues copy(values);
            values.Append(fieldId, form.m_Value.m_Kind, form.m_Value.m_Value);
            values = std::move(copy);
            break;
        }
        case 6:
            values.Reserve(size + random.bounded(4));
            break;
        default:
            if (random.bounded(20) == 0) {
                values.Clear();
                expected.clear();
            } else {
                values = CCmnRegRecordValues::FromList(values.ToList());
            }
            break;
        }
        QCOMPARE(values.Size(), expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i) {
            QCOMPARE(values.FieldIdAt(i), expected.at(i).m_FieldId);
            QCOMPARE(StoredBytes(values, i), StoredBytes(expected.at(i)));
        }
        // A variant rewritten in place, value after value, as an export's are.
        if (!expected.isEmpty()) {
            const int at = random.bounded(int(expected.size()));
            values.AssignTo(at, assigned);
            QCOMPARE(assigned.metaType(), expected.at(at).m_Value.m_Value.metaType());
            QCOMPARE(StoredBytes(values.FieldIdAt(at), values.KindAt(at), assigned), StoredBytes(expected.at(at)));
        }
        const int asked = random.bounded(-4, 8);
        const int kind = forms.at(random.bounded(forms.size())).m_Value.m_Kind;
        qsizetype first = -1;
        for (qsizetype i = 0; i < expected.size() && first < 0; ++i) {
            const int stored = expected.at(i).m_Value.m_Kind;
            if (expected.at(i).m_FieldId == asked
                && (stored == kind || (kind == CmnRegValueInteger && stored == CmnRegValueInteger64)))
                first = i;
        }
        QCOMPARE(values.Find(asked, kind), first);
    }
}

QTEST_GUILESS_MAIN(TestCmnRegRecordValues)
#include "tst_cmnregrecordvalues.moc"
