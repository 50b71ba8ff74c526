/*
 * Checks the stored paper-size codes 0 to 30 against the toolkit's page-size ids, with one data
 * row for each code. For each code it compares the plain and the dimensioned name, converts the
 * code to an id and back again, and reads the dimensions out of the name to compare them with the
 * toolkit's own size for that id. Codes outside the list must read as "Unknown" and map to Custom.
 * Toolkit ids that have no code map to Custom, and alias ids map to the code of the size they
 * stand for.
 */
#include "cmnpapersizes.h"

#include <QRegularExpression>
#include <QTest>

class TestCmnPaperSizes : public QObject
{
    Q_OBJECT
private slots:
    void everyCode_data();
    void everyCode();
    void nameOutsideList_data();
    void nameOutsideList();
    void idWithoutCodeIsCustom_data();
    void idWithoutCodeIsCustom();
};

void TestCmnPaperSizes::everyCode_data()
{
    QTest::addColumn<qint32>("code");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("withDimensions");

    // The id is kept as the toolkit enum so that each row is typed against it. The data column is
    // an int, so the id is cast with int() when the row is added and cast back in everyCode.
    struct SRow
    {
        qint32 code;
        QPageSize::PageSizeId id;
        const char *name;
        const char *withDimensions;
    };
    // Each row is named by its plain paper name, which is what the QEXPECT_FAIL for "B9" in
    // everyCode matches on. The codes do not follow paper order: B10 is 16, ahead of B2 at 17.
    const SRow rows[] = {
        {0, QPageSize::A4, "A4", "A4 (210 x 297mm)"},
        {1, QPageSize::B5, "B5", "B5 (176 x 250mm)"},
        {2, QPageSize::Letter, "Letter", "Letter (8.5 x 11in)"},
        {3, QPageSize::Legal, "Legal", "Legal (8.5 x 14in)"},
        {4, QPageSize::Executive, "Executive", "Executive (7.5 x 10in)"},
        {5, QPageSize::A0, "A0", "A0 (841 x 1189mm)"},
        {6, QPageSize::A1, "A1", "A1 (594 x 841mm)"},
        {7, QPageSize::A2, "A2", "A2 (420 x 594mm)"},
        {8, QPageSize::A3, "A3", "A3 (297 x 420mm)"},
        {9, QPageSize::A5, "A5", "A5 (148 x 210mm)"},
        {10, QPageSize::A6, "A6", "A6 (105 x 148mm)"},
        {11, QPageSize::A7, "A7", "A7 (74 x 105mm)"},
        {12, QPageSize::A8, "A8", "A8 (52 x 74mm)"},
        {13, QPageSize::A9, "A9", "A9 (37 x 52mm)"},
        {14, QPageSize::B0, "B0", "B0 (1000 x 1414mm)"},
        {15, QPageSize::B1, "B1", "B1 (707 x 1000mm)"},
        {16, QPageSize::B10, "B10", "B10 (31 x 44mm)"},
        {17, QPageSize::B2, "B2", "B2 (500 x 707mm)"},
        {18, QPageSize::B3, "B3", "B3 (353 x 500mm)"},
        {19, QPageSize::B4, "B4", "B4 (250 x 353mm)"},
        {20, QPageSize::B6, "B6", "B6 (125 x 176mm)"},
        {21, QPageSize::B7, "B7", "B7 (88 x 125mm)"},
        {22, QPageSize::B8, "B8", "B8 (62 x 88mm)"},
        {23, QPageSize::B9, "B9", "B9 (33 x 62mm)"},
        {24, QPageSize::C5E, "C5E", "C5E (163 x 229mm)"},
        {25, QPageSize::Comm10E, "U.S. Common 10 Envelope", "U.S. Common 10 Envelope (105 x 241mm)"},
        {26, QPageSize::DLE, "DLE", "DLE (110 x 220mm)"},
        {27, QPageSize::Folio, "Folio", "Folio (210 x 330mm)"},
        {28, QPageSize::Ledger, "Ledger", "Ledger (431.8 x 279.4mm)"},
        {29, QPageSize::Tabloid, "Tabloid", "Tabloid (279.4 x 431.8mm)"},
        {30, QPageSize::Custom, "Custom", "Custom"},
    };
    for (const SRow &row : rows)
        QTest::newRow(row.name) << row.code << int(row.id) << QString::fromLatin1(row.name)
                                << QString::fromLatin1(row.withDimensions);
}

// Names, the stored code to the toolkit id and back, and the named dimensions
// against the toolkit's own size for that id, which catches a row that maps to
// a neighbouring id.
void TestCmnPaperSizes::everyCode()
{
    QFETCH(qint32, code);
    QFETCH(int, id);
    QFETCH(QString, name);
    QFETCH(QString, withDimensions);

    QCOMPARE(CmnPaperSizeName(code, false), name);
    QCOMPARE(CmnPaperSizeName(code, true), withDimensions);
    QCOMPARE(int(CmnPaperSizeToPageSizeId(code)), id);
    QCOMPARE(CmnPaperSizeFromPageSizeId(QPageSize::PageSizeId(id)), code);

    // The pattern takes the two numbers and the unit from the bracketed tail of the name. For
    // example, "Ledger (431.8 x 279.4mm)" gives 431.8, 279.4 and "mm", while "Custom" has no tail
    // and does not match.
    static const QRegularExpression dimensions(QStringLiteral("\\(([\\d.]+) x ([\\d.]+)(mm|in)\\)$"));
    const QRegularExpressionMatch match = dimensions.match(withDimensions);
    if (!match.hasMatch())
        return; // Custom has no dimensions
    const bool inches = match.captured(3) == QLatin1String("in");
    const QSizeF size = QPageSize(QPageSize::PageSizeId(id)).size(inches ? QPageSize::Inch : QPageSize::Millimeter);
    // The tolerance is in the label's own unit. Inch labels such as 8.5 are given to a tenth, so
    // 0.05 in is allowed, and millimetre labels are rounded, so 1 mm is allowed.
    const double tolerance = inches ? 0.05 : 1.0;
    // With Continue, the expected failure covers only the next check, the width, and only in the
    // row named "B9". The height check after it still runs and must pass.
    QEXPECT_FAIL("B9", "the B9 label keeps its long-standing 33 mm width; the sheet is 44 mm wide", Continue);
    QVERIFY2(qAbs(size.width() - match.captured(1).toDouble()) <= tolerance,
             qPrintable(QStringLiteral("toolkit width %1").arg(size.width())));
    QVERIFY2(qAbs(size.height() - match.captured(2).toDouble()) <= tolerance,
             qPrintable(QStringLiteral("toolkit height %1").arg(size.height())));
}

void TestCmnPaperSizes::nameOutsideList_data()
{
    QTest::addColumn<qint32>("code");
    // 31 is the first code above Custom's 30, -1 covers the negative side, and 1000000 covers a
    // far value.
    QTest::newRow("just past Custom") << 31;
    QTest::newRow("negative") << -1;
    QTest::newRow("large") << 1000000;
}

void TestCmnPaperSizes::nameOutsideList()
{
    QFETCH(qint32, code);
    QCOMPARE(CmnPaperSizeName(code, false), QStringLiteral("Unknown"));
    QCOMPARE(CmnPaperSizeName(code, true), QStringLiteral("Unknown"));
    // A code outside the list gives the same id as code 30.
    QCOMPARE(CmnPaperSizeToPageSizeId(code), QPageSize::Custom);
}

void TestCmnPaperSizes::idWithoutCodeIsCustom_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<qint32>("code");
    // A10 and JIS B5 have no stored code, and LastPageSize is the highest id, so all three fall
    // back to CmnPaperSizeCustom.
    QTest::newRow("A10") << int(QPageSize::A10) << qint32(CmnPaperSizeCustom);
    QTest::newRow("JIS B5") << int(QPageSize::JisB5) << qint32(CmnPaperSizeCustom);
    QTest::newRow("last id") << int(QPageSize::LastPageSize) << qint32(CmnPaperSizeCustom);
    // These two rows expect the toolkit's EnvelopeC5 and AnsiB ids to map to the stored C5E and
    // Ledger codes rather than to Custom.
    QTest::newRow("alias of C5E") << int(QPageSize::EnvelopeC5) << qint32(CmnPaperSizeC5E);
    QTest::newRow("alias of Ledger") << int(QPageSize::AnsiB) << qint32(CmnPaperSizeLedger);
}

void TestCmnPaperSizes::idWithoutCodeIsCustom()
{
    QFETCH(int, id);
    QFETCH(qint32, code);
    QCOMPARE(CmnPaperSizeFromPageSizeId(QPageSize::PageSizeId(id)), code);
}

QTEST_GUILESS_MAIN(TestCmnPaperSizes)
#include "tst_cmnpapersizes.moc"
