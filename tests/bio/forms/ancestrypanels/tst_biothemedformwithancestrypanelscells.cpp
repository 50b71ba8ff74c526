/*
 * Checks the stored form and the lookup rules of the ancestor-panel cell texts and cell layouts. A
 * data payload holds one text entry per chart size n from 1 to 6 and generation g below n. A
 * layout payload holds a default level, optional size levels and optional (n, g) levels. Write and
 * Read pass each payload through a stream prepared by CmnPrepareDataStream, and Fuzz feeds them
 * cut and damaged bytes. CThemeFixture builds a theme holding both elements the accessors need, so
 * tests can check each lookup level: generation, size, cell default, form default and built-in
 * value.
 */
#include "bioancestorcellaccessors.h"
#include "biothemedformwithancestrypanelscelldata.h"
#include "biothemedformwithancestrypanelscelllayout.h"

#include "cmndatastream.h"
#include "cmntheme.h"
#include "cmnthemeaccessors.h"
#include "cmnthemedformautoparams.h"
#include "cmnthemedformboxgenericlayoutelt.h"
#include "cmnthemedformboxnames.h"
#include "fuzzmutations.h"
#include "streamtesting.h"

#include <QTest>

namespace {

using CData = CBioThemedFormWithAncestryPanelsCellData;
using CLayout = CBioThemedFormWithAncestryPanelsCellLayout;

// Theme element name of the cell layout; the fixture and CELL_ARGS both look the element up by
// this name.
const QString kCells = QStringLiteral("PEDIGREE-ANCESTORSPANEL0-CELLLAYOUT");

template <typename T>
QByteArray Write(const T &payload)
{
    // Bytes produced by the payload's own Write into a stream set up by the shared helper.
    return CmnTestStreamBytes([&](QDataStream &out) { payload.Write(out); });
}

template <typename T>
QPair<bool, QDataStream::Status> Read(const QByteArray &bytes, T &payload)
{
    // Returns both the payload's verdict and the stream status, so a test can tell a refused
    // payload from a short or damaged stream.
    QDataStream in(bytes);
    CmnPrepareDataStream(in);
    const bool ok = payload.Read(in);
    return {ok, in.status()};
}

QByteArray GenericData(const QString &text)
{
    CCmnThemedFormBoxGenericData data;
    data.SetText(text, false);
    return Write(data);
}

// One stored entry: a byte for the chart size n, a byte for the generation g, then the entry's
// payload; char() keeps only the low byte of each number.
QByteArray Entry(qint8 n, qint8 g, const QByteArray &payload)
{
    return QByteArray(1, char(n)) + QByteArray(1, char(g)) + payload;
}

// Every cut of good bytes and a few thousand random damages end without a crash or
// a hang, and a cut never reads as a whole payload.
template <typename T>
void Fuzz(const QByteArray &good)
{
    // Every strict prefix, the empty one included, must be refused; the loop stops short of the
    // full length, which alone is a whole payload.
    for (qsizetype length = 0; length < good.size(); ++length) {
        T payload;
        QVERIFY2(!Read(good.left(length), payload).first, qPrintable(QString::number(length)));
    }
    // The callback drops the result: for damaged bytes either verdict is allowed, and only ending
    // normally counts.
    OrvFuzzMutations(good, 31, 3000, 0, [](const QByteArray &damaged) {
        T payload;
        (void)Read(damaged, payload);
    });
}

// m_Default carries a generic element under "CMN-DEFAULT" and a cell layout under kCells; m_Theme
// is edited through GetEltForWrite, which is always passed m_Default.
struct CThemeFixture
{
    CThemeFixture()
    {
        m_Default.AddElt(new CCmnThemedFormBoxGenericLayoutElt(QStringLiteral("CMN-DEFAULT")));
        m_Default.AddElt(new CBioThemedFormWithAncestryPanelsCellLayoutElt(kCells));
    }
    // The cast result is used at once, so this relies on the element under kCells having the cell
    // layout type added in the constructor.
    CLayout &Cells() { return dynamic_cast<CBioThemedFormWithAncestryPanelsCellLayoutElt *>(
                                  m_Theme.GetEltForWrite(kCells, m_Default))->m_Payload; }
    CCmnThemedFormBoxGenericLayout &FormDefault()
    {
        return dynamic_cast<CCmnThemedFormBoxGenericLayoutElt *>(
                   m_Theme.GetEltForWrite(QStringLiteral("CMN-DEFAULT"), m_Default))->m_Payload;
    }

    CCmnTheme m_Default;
    CCmnTheme m_Theme;
    CCmnThemedFormBoxNames m_Names;
    CCmnThemedFormAutoParams m_Params;
};

// The five leading arguments every cell accessor takes: theme, default theme, element name, box
// names and auto params.
#define CELL_ARGS(f) (f).m_Theme, (f).m_Default, kCells, (f).m_Names, &(f).m_Params

} // namespace

class TestBioThemedFormWithAncestryPanelsCells : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaultTextsNameTheRecord_data()
    {
        QTest::addColumn<qint32>("n");
        QTest::addColumn<qint32>("g");
        QTest::addColumn<QString>("text");
        // The texts vary with g: the root and (1,0) end the name line with L, later generations
        // use a comma, and (4,3) keeps both parts on one line.
        QTest::newRow("root") << 4 << 0 << QStringLiteral("[#Name]\n[@ * L 70]");
        QTest::newRow("grandparents") << 4 << 2 << QStringLiteral("[#Name]\n[@ * , 70]");
        QTest::newRow("fourth") << 4 << 3 << QStringLiteral("[#Name] [@ * , 70]");
        QTest::newRow("one generation") << 1 << 0 << QStringLiteral("[#Name]\n[@ * L 70]");
    }
    void defaultTextsNameTheRecord()
    {
        QFETCH(qint32, n);
        QFETCH(qint32, g);
        QFETCH(QString, text);
        CData data;
        // A default-built payload already holds these texts, with m_Html off.
        QCOMPARE(data.Entry(n, g)->m_Text.m_Text, text);
        QVERIFY(!data.Entry(n, g)->m_Text.m_Html);
    }

    void defaultDataPayloadWritesEveryEntryInOrder()
    {
        CData data;
        // Expected bytes: the two-byte head, then 21 entries (n from 1 to 6, g from 0 to n - 1, in
        // that order, 1 + 2 + ... + 6 = 21), then one closing byte.
        QByteArray expected = QByteArray::fromHex("6b00");
        for (qint8 n = 1; n <= 6; ++n) {
            for (qint8 g = 0; g < n; ++g)
                expected += Entry(n, g, Write(*data.Entry(n, g)));
        }
        expected += QByteArray::fromHex("7f");
        QCOMPARE(Write(data), expected);
    }

    void dataReaderKeepsDefaultsAndDropsOutsiders()
    {
        // (0,0) and (3,3) break the rule 1 <= n and g < n, so only (4,3) is taken, yet the whole
        // read still succeeds.
        const QByteArray bytes = QByteArray::fromHex("6b00") + Entry(0, 0, GenericData(QStringLiteral("zero")))
                               + Entry(4, 3, GenericData(QStringLiteral("Smith & Jones <UK>")))
                               + Entry(3, 3, GenericData(QStringLiteral("g = n"))) + QByteArray::fromHex("7f");
        CData data;
        // This entry is edited before the read and is absent from the bytes, yet it comes back as
        // the default, so reading resets every entry the stream leaves out.
        data.GetEntry(2, 1).SetText(QStringLiteral("edited"), true);
        QCOMPARE(Read(bytes, data), qMakePair(true, QDataStream::Ok));
        QCOMPARE(data.Entry(4, 3)->m_Text.m_Text, QStringLiteral("Smith & Jones <UK>"));
        QCOMPARE(data.Entry(2, 1)->m_Text.m_Text, CData().Entry(2, 1)->m_Text.m_Text);
        QCOMPARE(data.Entry(3, 2)->m_Text.m_Text, CData().Entry(3, 2)->m_Text.m_Text);

        CData same;
        // Whatever the reader accepted writes back to an equal payload.
        QCOMPARE(Read(Write(data), same), qMakePair(true, QDataStream::Ok));
        QCOMPARE(same, data);
        // A change to either byte of the head makes the read fail; this includes the head that a
        // layout payload writes.
        QCOMPARE(Read(QByteArray::fromHex("6b01" "7f"), same).first, false);
        QCOMPARE(Read(QByteArray::fromHex("6a00" "7f"), same).first, false);
    }

    void defaultLayoutPayloadHasNoLevels()
    {
        CLayout layout;
        // Head, then the default level written as a default generic layout, then a zero size mask,
        // then the closing byte.
        const QByteArray expected = QByteArray::fromHex("6a00") + Write(CCmnThemedFormBoxGenericLayout())
                                  + QByteArray::fromHex("00000000" "7f");
        QCOMPARE(Write(layout), expected);
    }

    void layoutPayloadRoundTripsItsLevels()
    {
        CLayout layout;
        // Two size levels and one (n, g) level; size 5 is created with nothing set and still
        // counts as present.
        layout.GetSizeLayout(2).m_TextSize = {false, QStringLiteral("Arial;9;")};
        layout.GetSizeLayout(5);
        layout.GetGenLayout(6, 5).m_TextScale = {false, -0.5};
        const QByteArray bytes = Write(layout);
        // The mask follows the two head bytes and the default level; 0x24 has bits 2 and 5 set,
        // the two size levels created above.
        const qsizetype maskAt = 2 + Write(CCmnThemedFormBoxGenericLayout()).size();
        QCOMPARE(bytes.mid(maskAt, 4), QByteArray::fromHex("00000024"));
        CLayout read;
        // A level made before the read is gone after it, so reading replaces the levels rather
        // than merging into them.
        read.GetGenLayout(1, 0);
        QCOMPARE(Read(bytes, read), qMakePair(true, QDataStream::Ok));
        QCOMPARE(read, layout);
        QVERIFY(!read.GenLayout(1, 0));
        QVERIFY(!read.SizeLayout(3));

        // Levels are copied with the layout: editing the copy leaves the original at -0.5.
        CLayout copy = layout;
        copy.GetGenLayout(6, 5).m_TextScale.m_Value = 0.25;
        QCOMPARE(layout.GenLayout(6, 5)->m_TextScale.m_Value, -0.5);
    }

    void layoutReaderDropsSizesBeyondSix()
    {
        const QByteArray inherit = Write(CCmnThemedFormBoxGenericLayout());
        // Head, default level, a mask whose set bits all lie outside 1 to 6, two more generic
        // blocks, then entries at (0,0), (3,3) and (3,2); only (3,2) obeys g < n with n between 1
        // and 6.
        const QByteArray bytes = QByteArray::fromHex("6a00") + inherit + QByteArray::fromHex("80000081") + inherit
                               + inherit + Entry(0, 0, inherit) + Entry(3, 3, inherit)
                               + Entry(3, 2, inherit) + QByteArray::fromHex("7f");
        CLayout layout;
        QCOMPARE(Read(bytes, layout), qMakePair(true, QDataStream::Ok));
        // No size level survives, even though the mask names some.
        for (qint32 n = 1; n <= 6; ++n)
            QVERIFY(!layout.SizeLayout(n));
        QVERIFY(layout.GenLayout(3, 2));
    }

    void damagedDataPayloadsEndSafely()
    {
        CData data;
        data.GetEntry(5, 2).SetText(QStringLiteral("Smith & Jones <UK>"), true);
        // The good bytes carry one edited entry among the defaults, so damage also lands inside an
        // entry's text.
        Fuzz<CData>(Write(data));
    }

    void damagedLayoutPayloadsEndSafely()
    {
        CLayout layout;
        // The good bytes hold all three kinds of level: the default, a size level and a generation
        // level.
        layout.DefaultLayout().m_TextFace = {false, QStringLiteral("Serif")};
        layout.GetSizeLayout(3).m_FillColor = {false, QColor(Qt::red)};
        layout.GetGenLayout(4, 1).m_Padding = {false, {}};
        Fuzz<CLayout>(Write(layout));
    }

    void elementReadsIntoAClone()
    {
        CThemeFixture fixture;
        // The whole theme is written and read into a fresh theme; the cell element must come back
        // with its own type and values.
        fixture.Cells().GetSizeLayout(2).m_FillColor = {false, QColor(Qt::yellow)};
        QByteArray stored;
        {
            QDataStream out(&stored, QIODevice::WriteOnly);
            CmnPrepareDataStream(out);
            fixture.m_Theme.Write(out);
        }
        CCmnTheme read;
        QDataStream in(stored);
        CmnPrepareDataStream(in);
        QVERIFY(read.Read(in));
        const auto *element =
            dynamic_cast<const CBioThemedFormWithAncestryPanelsCellLayoutElt *>(read.GetElt(kCells, fixture.m_Default));
        QVERIFY(element);
        QCOMPARE(element->m_Payload.SizeLayout(2)->m_FillColor.m_Value, QColor(Qt::yellow));
        QVERIFY(read.IsEqual(fixture.m_Theme));
    }

    void genericAccessorsReadTheDefaultLevel()
    {
        CThemeFixture fixture;
        fixture.Cells().DefaultLayout().m_TextColor = {false, QColor(Qt::blue)};
        fixture.Cells().GetSizeLayout(4).m_TextColor = {false, QColor(Qt::red)};
        // The generic accessor, given the cell element's name, answers from the cell default level
        // and ignores the size level.
        QCOMPARE(CmnThemeGetTextColor(CELL_ARGS(fixture), false), QColor(Qt::blue));
        QCOMPARE(BioCellLayoutGetTextColor(CELL_ARGS(fixture), 4, 1, false), QColor(Qt::red));
        // Size 3 has no level of its own, so the cell default answers.
        QCOMPARE(BioCellLayoutGetTextColor(CELL_ARGS(fixture), 3, 1, false), QColor(Qt::blue));
    }

    void automaticTextScale_data()
    {
        QTest::addColumn<qint32>("n");
        QTest::addColumn<qint32>("g");
        QTest::addColumn<double>("scale");
        // For n = 4 the value falls by 0.23 per generation; rows such as (5,1) are rounded, hence
        // the 0.00005 tolerance.
        QTest::newRow("(1,0)") << 1 << 0 << 0.0;
        QTest::newRow("(2,0)") << 2 << 0 << 0.88;
        QTest::newRow("(2,1)") << 2 << 1 << 0.0;
        QTest::newRow("(4,0)") << 4 << 0 << 0.44;
        QTest::newRow("(4,1)") << 4 << 1 << 0.21;
        QTest::newRow("(4,2)") << 4 << 2 << -0.02;
        QTest::newRow("(4,3)") << 4 << 3 << -0.25;
        QTest::newRow("(5,1)") << 5 << 1 << 0.0817;
        QTest::newRow("(6,0)") << 6 << 0 << 0.0;
        QTest::newRow("(6,5)") << 6 << 5 << -0.375;
    }
    void automaticTextScale()
    {
        QFETCH(qint32, n);
        QFETCH(qint32, g);
        QFETCH(double, scale);
        QVERIFY(qAbs(BioAncestorCellAutoTextScale(n, g) - scale) < 0.00005);
        CThemeFixture fixture;
        // With nothing set in the theme, the accessor returns exactly the automatic value.
        QCOMPARE(BioCellLayoutGetTextScale(CELL_ARGS(fixture), n, g, false), BioAncestorCellAutoTextScale(n, g));
    }

    void paddingAndGapFollowTheChartSize()
    {
        CThemeFixture fixture;
        // The built-in padding is 0.01 on each side, and the built-in gap for size 2 is 0.05.
        const CCmnFormBoxRectExtents padding = BioCellLayoutGetPadding(CELL_ARGS(fixture), 6, 2, false);
        QVERIFY(qAbs(padding.m_Left.Length() - 0.01) < 1e-9);
        QVERIFY(qAbs(padding.m_Bottom.Length() - 0.01) < 1e-9);
        QVERIFY(qAbs(BioCellSizeLayoutGetBoxGap(CELL_ARGS(fixture), 2, false).Length() - 0.05) < 1e-9);

        // The form default's gap counts, but not for the automatic value.
        fixture.FormDefault().m_SingleExtent = {false, CCmnMetric(0, 0.3)};
        // With the form default's single extent set to 0.3, the gap becomes 0.1; with true as the
        // last argument that value is left out and the gap is still 0.05.
        QVERIFY(qAbs(BioCellSizeLayoutGetBoxGap(CELL_ARGS(fixture), 2, false).Length() - 0.1) < 1e-9);
        QVERIFY(qAbs(BioCellSizeLayoutGetBoxGap(CELL_ARGS(fixture), 2, true).Length() - 0.05) < 1e-9);
        fixture.Cells().GetSizeLayout(2).m_SingleExtent = {false, CCmnMetric(1, 2.0)};
        // A size level's own gap is returned unchanged, its unit included.
        QCOMPARE(BioCellSizeLayoutGetBoxGap(CELL_ARGS(fixture), 2, false), CCmnMetric(1, 2.0));

        fixture.Cells().GetGenLayout(6, 2).m_Padding = {false, {}};
        // An explicit empty padding on the generation level wins; with true the generation level
        // is passed over and the built-in 0.01 comes back.
        QCOMPARE(BioCellLayoutGetPadding(CELL_ARGS(fixture), 6, 2, false), CCmnFormBoxRectExtents());
        QVERIFY(qAbs(BioCellLayoutGetPadding(CELL_ARGS(fixture), 6, 2, true).m_Top.Length() - 0.01) < 1e-9);
    }

    void levelsAreConsultedInOrder()
    {
        CThemeFixture fixture;
        // The levels from the bottom are: built-in transparent, form default, cell default, size
        // level, generation level; each value set below overrides the one before.
        QCOMPARE(BioCellLayoutGetFillColor(CELL_ARGS(fixture), 3, 1, false), QColor(Qt::transparent));
        fixture.FormDefault().m_FillColor = {false, QColor(Qt::gray)};
        QCOMPARE(BioCellLayoutGetFillColor(CELL_ARGS(fixture), 3, 1, false), QColor(Qt::gray));
        fixture.Cells().DefaultLayout().m_FillColor = {false, QColor(Qt::green)};
        QCOMPARE(BioCellLayoutGetFillColor(CELL_ARGS(fixture), 3, 1, false), QColor(Qt::green));
        fixture.Cells().GetSizeLayout(3).m_FillColor = {false, QColor(Qt::cyan)};
        fixture.Cells().GetGenLayout(3, 1).m_FillColor = {false, QColor(Qt::red)};
        QCOMPARE(BioCellLayoutGetFillColor(CELL_ARGS(fixture), 3, 1, false), QColor(Qt::red));
        // true skips the (3,1) level itself and gives what that level would inherit, the size
        // level's cyan; (3,0) has no level of its own and gets the same.
        QCOMPARE(BioCellLayoutGetFillColor(CELL_ARGS(fixture), 3, 1, true), QColor(Qt::cyan));
        QCOMPARE(BioCellLayoutGetFillColor(CELL_ARGS(fixture), 3, 0, false), QColor(Qt::cyan));

        // Border style and picture position never ask "CMN-DEFAULT".
        fixture.FormDefault().m_BorderStyle = {false, {}};
        // The empty border style set on the form default is not used: the thickness stays 0.01.
        QCOMPARE(BioCellLayoutGetBorderStyle(CELL_ARGS(fixture), 3, 1, false).m_Thickness, CCmnMetric(0, 0.01));
        fixture.FormDefault().m_PicturePos = {false, {CCmnMetric(), 3, 0, 100}};
        QCOMPARE(BioCellLayoutGetPicturePos(CELL_ARGS(fixture), 3, 1, false).m_Mode, 0);
        // The text size is the cell layout's own built-in value.
        QCOMPARE(BioCellSizeLayoutGetTextSize(CELL_ARGS(fixture), 3, false), QStringLiteral(";11;"));
    }
};

QTEST_GUILESS_MAIN(TestBioThemedFormWithAncestryPanelsCells)
#include "tst_biothemedformwithancestrypanelscells.moc"
