/*
 * Checks byte for byte how CBioRegThemedFormWithAncestryPanelsSettings writes and reads its
 * stream, and how its panel splits and sticky highlight mode behave. The stream is the inherited
 * themed-form block, then a two-byte tag and version of the breeding layer, then this layer's own
 * tag and version, a generations byte and a run of panel entries. Each entry opens with a 00
 * marker and a four-byte index, and a 01 marker closes the run. Helpers write the full settings or
 * just a base layer, and read back both the reader's answer and the stream status, since a refused
 * tag must leave the stream Ok while damage must not.
 */
#include "bioregthemedformwithancestrypanelssettings.h"
#include "bioregthemedformwithancestrypanelsstickystate.h"

#include "cmndatastream.h"
#include "cmnrememberedvalues.h"
#include "streamtesting.h"

#include <QTest>

namespace {

using CSettings = CBioRegThemedFormWithAncestryPanelsSettings;

// Hex text to raw bytes, so expected streams can be spelled out.
QByteArray Bytes(const char *hex)
{
    return QByteArray::fromHex(hex);
}

QByteArray WriteSettings(const CSettings &settings)
{
    return CmnTestStreamBytes([&](QDataStream &out) { settings.Write(out); });
}

// Only the CCmnThemedFormSettings part, through the qualified call; every expected stream starts
// with it.
QByteArray ThemedFormBlock(const CSettings &settings)
{
    return CmnTestStreamBytes([&](QDataStream &out) { settings.CCmnThemedFormSettings::Write(out); });
}

// The reader's answer and the stream's status afterwards.
QPair<bool, QDataStream::Status> ReadSettings(const QByteArray &bytes, CSettings &settings)
{
    QDataStream in(bytes);
    CmnPrepareDataStream(in);
    const bool ok = settings.Read(in);
    return {ok, in.status()};
}

// Reads with the breeding-layer class alone, so only the themed-form block and the two bytes after
// it are consumed.
QPair<bool, QDataStream::Status> ReadBreedingBlock(const QByteArray &bytes)
{
    CBioRegThemedFormSettings settings(true, 0.35, 0.07);
    QDataStream in(bytes);
    CmnPrepareDataStream(in);
    const bool ok = settings.Read(in);
    return {ok, in.status()};
}

} // namespace

class TestBioRegThemedFormWithAncestryPanelsSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Remembered values must exist before the highlight-mode test stores into them.
    void initTestCase() { CmnCreateRememberedValues(); }

    void breedingBlockFollowsTheThemedFormBlock()
    {
        const CSettings settings(true, 0.35, 0.07);
        const QByteArray block37 = ThemedFormBlock(settings);
        const QByteArray bytes = CmnTestStreamBytes(
            [&](QDataStream &out) { settings.CBioRegThemedFormSettings::Write(out); });
        // The breeding layer writes the themed-form block and then only the two bytes 67 00.
        QCOMPARE(bytes, block37 + Bytes("6700"));
        QCOMPARE(ReadBreedingBlock(bytes), qMakePair(true, QDataStream::Ok));
        // Another version or tag is refused without marking the stream.
        QCOMPARE(ReadBreedingBlock(block37 + Bytes("6701")), qMakePair(false, QDataStream::Ok));
        QCOMPARE(ReadBreedingBlock(block37 + Bytes("6800")), qMakePair(false, QDataStream::Ok));
        // Cut three bytes short of the themed-form block, the read fails; the status is not
        // checked here.
        QCOMPARE(ReadBreedingBlock(block37.left(block37.size() - 3)).first, false);
    }

    void defaultSettingsWriteNoPanelEntry()
    {
        const CSettings settings(true, 0.35, 0.07);
        // Four generations by default, the 04 in the expected bytes; with no panel stored the
        // closing 01 follows at once.
        QCOMPARE(settings.m_Generations, 4);
        const QByteArray bytes = WriteSettings(settings);
        QCOMPARE(bytes, ThemedFormBlock(settings) + Bytes("6700" "61000401"));
    }

    void draggedDividerWritesOneEntryWithTenSlots()
    {
        CSettings settings(true, 0.35, 0.07);
        // At four generations the split has four proportions; storing it for panel 0 fills slot 4
        // of that panel's entry, the other slots staying default.
        CCmnFormBoxSplitSettings dragged = settings.GetPanelSplits(0);
        QCOMPARE(dragged.m_Proportions.size(), 4);
        dragged.m_Proportions = {0.1, 0.2, 0.3, 0.4};
        settings.StorePanelSplits(0, dragged);

        CBioRegAncestryPanelSplits expected;
        expected.m_Slots[4] = dragged;
        const QByteArray slotBytes = CmnTestStreamBytes([&](QDataStream &out) {
            for (const CCmnFormBoxSplitSettings &split : expected.m_Slots)
                split.Write(out);
        });
        // One entry: marker 00, index 0, the splits' own 69 00 tag and version, every slot, then
        // the closing 01.
        QCOMPARE(WriteSettings(settings),
                 ThemedFormBlock(settings) + Bytes("6700" "6100" "04" "00000000006900") + slotBytes + Bytes("01"));

        CSettings read(true, 0.35, 0.07);
        QCOMPARE(ReadSettings(WriteSettings(settings), read), qMakePair(true, QDataStream::Ok));
        QVERIFY(read.IsEqual(settings));
        QCOMPARE(read.GetPanelSplits(0), dragged);
        // Orientation 1 selects slot 5 of the same panel, still default, so the slot depends on
        // orientation as well as generations.
        read.m_Orientation = 1;
        QCOMPARE(read.GetPanelSplits(0), CBioRegAncestryPanelSplits::DefaultSlot(5));
    }

    // The same settings give the same bytes: panels by ascending index. On
    // reading, a later entry of an index replaces an earlier one.
    void panelsAreWrittenInAscendingIndex()
    {
        CSettings settings(true, 0.35, 0.07);
        CCmnFormBoxSplitSettings dragged = settings.GetPanelSplits(0);
        dragged.m_Proportions = {0.1, 0.2, 0.3, 0.4};
        // Enough keys that a hash's own order is unlikely to pass for sorted.
        for (qint32 index : {7, 0, 300, 3, 12, 1})
            settings.StorePanelSplits(index, dragged);
        // One entry: marker 00, the four-byte index given in hex, then the panel's splits.
        const auto entry = [&](const char *index, const CBioRegAncestryPanelSplits &splits) {
            return Bytes("00") + Bytes(index)
                 + CmnTestStreamBytes([&](QDataStream &out) { splits.Write(out); });
        };
        const CBioRegAncestryPanelSplits stored = settings.m_PanelSplits.value(0);
        const QByteArray head = ThemedFormBlock(settings) + Bytes("6700" "6100" "04");
        QByteArray expected = head;
        // Sorted indices 0, 1, 3, 7, then 0x0c = 12 and 0x12c = 300, so the 300 stored third comes
        // last.
        for (const char *index : {"00000000", "00000001", "00000003", "00000007", "0000000c", "0000012c"})
            expected += entry(index, stored);
        QCOMPARE(WriteSettings(settings), expected + Bytes("01"));

        CSettings read(true, 0.35, 0.07);
        // Two entries for index 0: the dragged split, then a default one that must replace it.
        const QByteArray twice =
            head + entry("00000000", stored) + entry("00000000", CBioRegAncestryPanelSplits()) + Bytes("01");
        QCOMPARE(ReadSettings(twice, read), qMakePair(true, QDataStream::Ok));
        QCOMPARE(read.m_PanelSplits.keys(), QList<qint32>{0});
        // The later default entry won, so panel 0 reads the default slot 4.
        QCOMPARE(read.GetPanelSplits(0), CBioRegAncestryPanelSplits::DefaultSlot(4));
    }

    void panelSplitsFollowChartSizeAndOrientation_data()
    {
        QTest::addColumn<qint32>("generations");
        QTest::addColumn<quint32>("orientation");
        QTest::addColumn<QList<double>>("proportions");
        // Default proportions for panel 3 with nothing stored: one per generation, none for a
        // single generation.
        QTest::newRow("two, portrait") << 2 << 0u << QList<double>{0.4, 0.6};
        QTest::newRow("three, landscape") << 3 << 1u << QList<double>{0.25, 0.3, 0.45};
        QTest::newRow("six") << 6 << 0u << QList<double>{0.13, 0.15, 0.16, 0.17, 0.18, 0.21};
        QTest::newRow("one has no columns to divide") << 1 << 0u << QList<double>{};
    }
    void panelSplitsFollowChartSizeAndOrientation()
    {
        QFETCH(qint32, generations);
        QFETCH(quint32, orientation);
        QFETCH(QList<double>, proportions);
        CSettings settings(true, 0.35, 0.07);
        settings.m_Generations = generations;
        settings.m_Orientation = orientation;
        const CCmnFormBoxSplitSettings split = settings.GetPanelSplits(3);
        QCOMPARE(split.m_Proportions.size(), proportions.size());
        for (qsizetype i = 0; i < proportions.size(); ++i)
            QVERIFY(qAbs(split.m_Proportions.at(i) - proportions.at(i)) < 1e-9);
        // A single generation has no dividers and falls back to an equal split.
        QCOMPARE(split.m_Horizontal, generations > 1);
        QCOMPARE(split.m_Dividers, generations > 1);
        QCOMPARE(split.m_EqualSplit, generations == 1);
    }

    void damagedEntriesAreCorrupt_data()
    {
        QTest::addColumn<QByteArray>("tail");
        QTest::addColumn<QDataStream::Status>("status");
        // Each tail follows a valid head: an unknown marker or a bad splits tag or version marks
        // the data corrupt, while stopping right after a valid splits header reads past the end.
        QTest::newRow("marker 2") << Bytes("6100" "04" "02") << QDataStream::ReadCorruptData;
        QTest::newRow("splits tag") << Bytes("6100" "04" "00" "00000000" "6800") << QDataStream::ReadCorruptData;
        QTest::newRow("splits version") << Bytes("6100" "04" "00" "00000000" "6901") << QDataStream::ReadCorruptData;
        QTest::newRow("no slots") << Bytes("6100" "04" "00" "00000000" "6900") << QDataStream::ReadPastEnd;
    }
    void damagedEntriesAreCorrupt()
    {
        QFETCH(QByteArray, tail);
        QFETCH(QDataStream::Status, status);
        CSettings settings(true, 0.35, 0.07);
        const QByteArray head = ThemedFormBlock(settings) + Bytes("6700");
        QCOMPARE(ReadSettings(head + tail, settings), qMakePair(false, status));
    }

    void wrongTagOrVersionLeavesTheStreamAlone()
    {
        CSettings settings(true, 0.35, 0.07);
        const QByteArray head = ThemedFormBlock(settings) + Bytes("6700");
        // A changed layer tag (6000) or version (6101) is refused with the status left Ok.
        QCOMPARE(ReadSettings(head + Bytes("600004" "01"), settings), qMakePair(false, QDataStream::Ok));
        QCOMPARE(ReadSettings(head + Bytes("610104" "01"), settings), qMakePair(false, QDataStream::Ok));
    }

    // A damaged count of generations must not make the panel build 2^41 cells.
    void generationsAreBroughtIntoRange_data()
    {
        // Stored generations byte and the value it must read as: brought into 1..6.
        QTest::addColumn<quint8>("stored");
        QTest::addColumn<qint32>("read");
        QTest::newRow("0") << quint8(0) << 1;
        QTest::newRow("1") << quint8(1) << 1;
        QTest::newRow("6") << quint8(6) << 6;
        QTest::newRow("7") << quint8(7) << 6;
        QTest::newRow("40") << quint8(40) << 6;
        QTest::newRow("255") << quint8(255) << 6;
    }
    void generationsAreBroughtIntoRange()
    {
        QFETCH(quint8, stored);
        QFETCH(qint32, read);
        CSettings settings(true, 0.35, 0.07);
        // Layer tag and version, then the generations byte and an immediate 01, so no panel entry
        // follows.
        QByteArray bytes = ThemedFormBlock(settings) + Bytes("6700" "6100");
        bytes.append(char(stored));
        bytes.append('\x01');
        QCOMPARE(ReadSettings(bytes, settings), qMakePair(true, QDataStream::Ok));
        QCOMPARE(settings.m_Generations, read);
    }

    void everyCutFails()
    {
        CSettings settings(true, 0.35, 0.07);
        // Stores a panel so the cut points also fall inside an entry.
        settings.StorePanelSplits(2, settings.GetPanelSplits(2));
        const QByteArray bytes = WriteSettings(settings);
        // Every proper prefix, from empty up to one byte short, must be refused.
        for (qsizetype length = 0; length < bytes.size(); ++length) {
            CSettings read(true, 0.35, 0.07);
            QVERIFY2(!ReadSettings(bytes.left(length), read).first, qPrintable(QString::number(length)));
        }
    }

    void copyAndEquality()
    {
        CSettings settings(true, 0.35, 0.07);
        // Generations and one stored panel both differ from a fresh object, so CopyFrom must bring
        // both over.
        settings.m_Generations = 5;
        settings.StorePanelSplits(0, CCmnFormBoxSplitSettings());
        CSettings copy(true, 0.35, 0.07);
        QVERIFY(!copy.IsEqual(settings));
        copy.CopyFrom(settings);
        QVERIFY(copy.IsEqual(settings));
        // One flag in one slot breaks equality, so IsEqual compares down to the slots.
        copy.m_PanelSplits[0].m_Slots[0].m_Dividers = false;
        QVERIFY(!copy.IsEqual(settings));
    }

    void highlightModeIsRememberedUnderTheDoubledPrefix_data()
    {
        // Remembered value and what the sticky state must load: 7 comes down to 2 and -3 up to 0.
        QTest::addColumn<qint32>("stored");
        QTest::addColumn<qint32>("loaded");
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("common") << 2 << 2;
        QTest::newRow("7") << 7 << 2;
        QTest::newRow("-3") << -3 << 0;
    }
    void highlightModeIsRememberedUnderTheDoubledPrefix()
    {
        QFETCH(qint32, stored);
        QFETCH(qint32, loaded);
        const QString prefix = QStringLiteral("C:/Smith & Jones <UK>.orv_aniped_b");
        // The key is the prefix twice followed by _anchighlight; the key with the prefix once must
        // stay unset.
        CmnGetRememberedValues()->SetValue(prefix + prefix + QStringLiteral("_anchighlight"), stored);
        CBioRegThemedFormWithAncestryPanelsStickyState state;
        // true loads from the remembered values and false saves into them, as the two calls here
        // show.
        state.ExchangeRememberedValues(true, prefix);
        QCOMPARE(state.m_HighlightMode, loaded);

        state.m_HighlightMode = 1;
        state.ExchangeRememberedValues(false, prefix);
        QCOMPARE(CmnGetRememberedValues()->Value(prefix + prefix + QStringLiteral("_anchighlight")).toInt(), 1);
        QVERIFY(!CmnGetRememberedValues()->Value(prefix + QStringLiteral("_anchighlight")).isValid());
        // Reset returns the highlight mode to 0.
        state.Reset();
        QCOMPARE(state.m_HighlightMode, 0);
    }
};

// GUI-less: only streams and remembered values are used.
QTEST_GUILESS_MAIN(TestBioRegThemedFormWithAncestryPanelsSettings)
#include "tst_bioregthemedformwithancestrypanelssettings.moc"
