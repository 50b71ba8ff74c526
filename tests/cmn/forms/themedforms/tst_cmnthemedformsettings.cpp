/*
 * Unit tests for CCmnThemedFormSettings that check how the ornament flags choose layout strings,
 * how split settings are kept apart per orientation and layout key, and how the settings survive a
 * trip through a QDataStream. Written turns a settings object into bytes, and PedigreeNames
 * supplies a name set with a header, both header ornaments and a left footer ornament, but no
 * right footer ornament. Each test builds its own settings from the constructor, so no state
 * passes between tests.
 */
#include "cmnthemedformboxnames.h"
#include "cmnthemedformsettings.h"

#include "cmndatastream.h"

#include <QDataStream>
#include <QTest>

#include "streamtesting.h"

namespace {

// Collects whatever settings.Write puts on the stream that CmnTestStreamBytes prepares, so that
// tests can compare blocks byte for byte.
QByteArray Written(const CCmnThemedFormSettings &settings)
{
    return CmnTestStreamBytes([&](QDataStream &out) { settings.Write(out); });
}

// No right footer ornament is named, so layoutStrings can show that turning that flag on adds
// nothing when its box has no name.
CCmnThemedFormBoxNames PedigreeNames()
{
    CCmnThemedFormBoxNames names;
    names.m_HasHeader = true;
    names.m_LeftHeaderOrnament = {QStringLiteral("Logo"), QStringLiteral("CMN-LEFTHEADERORNAMENT-LAYOUT"),
                                  QStringLiteral("CMN-LEFTHEADERORNAMENT-DATA")};
    names.m_RightHeaderOrnament = {QStringLiteral("Right Logo"), QStringLiteral("CMN-RIGHTHEADERORNAMENT-LAYOUT"),
                                   QStringLiteral("CMN-RIGHTHEADERORNAMENT-DATA")};
    names.m_LeftFooterOrnament = {QStringLiteral("Signature"), QStringLiteral("PEDIGREE-LEFTFOOTERORNAMENT-LAYOUT"),
                                  QStringLiteral("PEDIGREE-LEFTFOOTERORNAMENT-DATA")};
    return names;
}

} // namespace

class TestCmnThemedFormSettings : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void newSettingsHoldSixRootEntries();
    void layoutStrings_data();
    void layoutStrings();
    void orientationKeepsItsOwnProportions();
    void onePartBoxesStoreNothing();
    void streamRoundTripsByteForByte();
    void refusesDamagedBlocks_data();
    void refusesDamagedBlocks();
};

void TestCmnThemedFormSettings::newSettingsHoldSixRootEntries()
{
    // The test expects the two numbers to become the first and last root proportions, with the
    // middle one taking the rest: 1 - 0.38 - 0.07 = 0.55.
    CCmnThemedFormSettings settings(true, 0.38, 0.07);
    QStringList keys = settings.m_RootGroup.m_Settings.keys();
    // Sorted so that the comparison does not depend on the order in which the container hands back
    // its keys.
    keys.sort();
    // Six keys: each of three root layouts, once under the P- prefix and once under the L- prefix.
    QCOMPARE(keys, (QStringList{"L-H;M", "L-H;M;F", "L-M;F", "P-H;M", "P-H;M;F", "P-M;F"}));
    const CCmnFormBoxSplitSettings &all = settings.m_RootGroup.m_Settings.value(QStringLiteral("P-H;M;F"));
    QCOMPARE(all.m_Proportions.size(), 3);
    QVERIFY(qFuzzyCompare(all.m_Proportions.at(0), 0.38));
    QVERIFY(qFuzzyCompare(all.m_Proportions.at(1), 0.55));
    QVERIFY(qFuzzyCompare(all.m_Proportions.at(2), 0.07));
    QVERIFY(!all.m_Horizontal);
    QVERIFY(all.m_Dividers);
    QVERIFY(!all.m_EqualSplit);
    // The header group starts horizontal and empty, so any header entry seen later must have been
    // added by a getter or a setter.
    QVERIFY(settings.m_HeaderGroup.m_Horizontal);
    QVERIFY(settings.m_HeaderGroup.m_Settings.isEmpty());
}

void TestCmnThemedFormSettings::layoutStrings_data()
{
    QTest::addColumn<bool>("left");
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("footer");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("root");
    // No ornament gives an empty header and a root of just "M", a shown header ornament puts "H;"
    // in front, and the left footer ornament adds ";F".
    QTest::newRow("nothing shown") << false << false << false << QString() << QStringLiteral("M");
    QTest::newRow("left logo") << true << false << false << QStringLiteral("CCmnThemedForm-Leftheaderornament")
                               << QStringLiteral("H;M");
    QTest::newRow("both logos and signature")
        << true << true << true
        << QStringLiteral("CCmnThemedForm-Leftheaderornament;CCmnThemedForm-Rightheaderornament")
        << QStringLiteral("H;M;F");
    QTest::newRow("signature only") << false << false << true << QString() << QStringLiteral("M;F");
}

void TestCmnThemedFormSettings::layoutStrings()
{
    QFETCH(bool, left);
    QFETCH(bool, right);
    QFETCH(bool, footer);
    QFETCH(QString, header);
    QFETCH(QString, root);
    CCmnThemedFormSettings settings(true, 0.38, 0.07);
    settings.m_ShowLeftHeaderOrnament = left;
    settings.m_ShowRightHeaderOrnament = right;
    settings.m_ShowLeftFooterOrnament = footer;
    // The flag is set in every row, and no row's expected strings mention a right footer.
    settings.m_ShowRightFooterOrnament = true; // the form names no right footer ornament
    QCOMPARE(settings.GetHeaderLayout(PedigreeNames()), header);
    QCOMPARE(settings.GetRootLayout(PedigreeNames()), root);
    // An empty name set gives "M" whatever flags are on.
    QCOMPARE(settings.GetRootLayout(CCmnThemedFormBoxNames()), QStringLiteral("M"));
}

void TestCmnThemedFormSettings::orientationKeepsItsOwnProportions()
{
    CCmnThemedFormSettings settings(true, 0.38, 0.07);
    settings.m_ShowLeftHeaderOrnament = true;
    settings.m_ShowRightHeaderOrnament = true;
    const CCmnThemedFormBoxNames names = PedigreeNames();
    // For two header ornaments the default split is two equal halves laid out horizontally, with a
    // fixed divider colour.
    CCmnFormBoxSplitSettings header = settings.GetHeaderSplitSettings(names);
    QCOMPARE(header.m_Proportions, (QList<double>{0.5, 0.5}));
    QVERIFY(header.m_Horizontal);
    QCOMPARE(header.m_DividerColor, QColor(0xB7, 0xB9, 0xFF));
    header.m_Proportions = {0.2, 0.8};
    // Stored under the orientation 0 key; the other orientation does not see the 0.2/0.8 edit.
    settings.SetHeaderSplitSettings(names, header);

    // A lookup at orientation 1 finds default halves, and afterwards an entry exists under the key
    // with the L- prefix.
    settings.m_Orientation = 1;
    QCOMPARE(settings.GetHeaderSplitSettings(names).m_Proportions, (QList<double>{0.5, 0.5}));
    QVERIFY(settings.m_HeaderGroup.m_Settings.contains(
        QStringLiteral("L-CCmnThemedForm-Leftheaderornament;CCmnThemedForm-Rightheaderornament")));
    settings.m_Orientation = 0;
    // Going back to orientation 0 finds the edited proportions again.
    QCOMPARE(settings.GetHeaderSplitSettings(names).m_Proportions, (QList<double>{0.2, 0.8}));
}

void TestCmnThemedFormSettings::onePartBoxesStoreNothing()
{
    CCmnThemedFormSettings settings(true, 0.38, 0.07);
    settings.m_ShowLeftHeaderOrnament = true;
    const CCmnThemedFormBoxNames names = PedigreeNames();
    CCmnFormBoxSplitSettings split;
    // With only the left header ornament shown, the header has a single part, so a one-entry split
    // is all it can have.
    split.m_Proportions = {1.0};
    settings.SetHeaderSplitSettings(names, split);
    // A one-part split is not stored at all, and reading it back returns a default-built
    // CCmnFormBoxSplitSettings.
    QVERIFY(settings.m_HeaderGroup.m_Settings.isEmpty());
    QCOMPARE(settings.GetHeaderSplitSettings(names), CCmnFormBoxSplitSettings());
}

void TestCmnThemedFormSettings::streamRoundTripsByteForByte()
{
    CCmnThemedFormSettings settings(true, 0.27, 0.07);
    settings.m_Orientation = 1;
    settings.m_ShowRightHeaderOrnament = true;
    settings.m_ShowLeftFooterOrnament = true;
    // The result is discarded; only the call's effect on m_FooterGroup matters to the round trip
    // below.
    settings.GetSplitSettingsFor(settings.m_FooterGroup, QStringLiteral("a;b;c"), 0);
    const QByteArray bytes = Written(settings);
    // Pins the start of the written block, so any change to the field order or header of the
    // format shows up here.
    QCOMPARE(bytes.left(7).toHex(' '), QByteArray("25 00 00 00 00 01 26"));

    QDataStream in(bytes);
    CmnPrepareDataStream(in);
    // Built with different constructor values, so a passing IsEqual shows that Read replaced them.
    CCmnThemedFormSettings read(false, 0, 0);
    QVERIFY(read.Read(in));
    QVERIFY(read.IsEqual(settings));
    // Writing what was read must give the very same bytes, and so must a CopyFrom copy.
    QCOMPARE(Written(read), bytes);
    CCmnThemedFormSettings copy(false, 0, 0);
    copy.CopyFrom(settings);
    QVERIFY(copy.IsEqual(settings));
    QCOMPARE(Written(copy), bytes);
}

void TestCmnThemedFormSettings::refusesDamagedBlocks_data()
{
    // Each row damages a copy of a valid block at one place. Changing the byte the row names calls
    // a tag leaves the stream Ok even though Read refuses it. A huge count or a block cut in half
    // sets the stream status to an error.
    const QByteArray good = Written(CCmnThemedFormSettings(true, 0.38, 0.07));
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("streamOk");
    QByteArray tag = good;
    tag[0] = 36;
    QTest::newRow("another tag") << tag << true;
    QByteArray group = good;
    group[6] = 39;
    QTest::newRow("another group tag") << group << true;
    QByteArray count = good;
    count[9] = char(0x7f);
    QTest::newRow("lying count") << count << false;
    QTest::newRow("cut") << good.left(good.size() / 2) << false;
}

void TestCmnThemedFormSettings::refusesDamagedBlocks()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, streamOk);
    QDataStream in(bytes);
    CmnPrepareDataStream(in);
    CCmnThemedFormSettings read(true, 0.38, 0.07);
    // The reader starts with six root entries from its constructor, and every row must make Read
    // return false.
    QVERIFY(!read.Read(in));
    QCOMPARE(in.status() == QDataStream::Ok, streamOk);
    // When the stream itself failed, the test expects the root group to be left empty rather than
    // keeping the constructor's entries.
    if (!streamOk)
        QVERIFY(read.m_RootGroup.m_Settings.isEmpty());
}

QTEST_MAIN(TestCmnThemedFormSettings)
#include "tst_cmnthemedformsettings.moc"
