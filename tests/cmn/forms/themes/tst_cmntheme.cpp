/*
 * Tests for CCmnTheme, which keeps elements read from a stream as raw entries (Stored) until a
 * lookup turns one into an element (Elements), falls back to a default theme on lookup, and writes
 * back the same bytes it read. ThemeBytes and ThemeFrom wrap the stream operators. CThemeFixture
 * gives a default theme and the bytes of an edited theme that tests read again and again. Other
 * tests cover layout flag bytes, copies owning their elements, equality across stored and
 * materialised entries, damaged input, and CCmnThemeOld reading against a template theme.
 */
#include "cmntheme.h"
#include "cmnthemedformboxgenericdataelt.h"
#include "cmnthemedformboxgenericlayoutelt.h"
#include "cmnthemeold.h"

#include "cmndatastream.h"

#include <QDataStream>
#include <QTest>

#include "streamtesting.h"

namespace {

QByteArray ThemeBytes(const CCmnTheme &theme)
{
    return CmnTestStreamBytes([&](QDataStream &out) { out << theme; });
}

// The stream status is not checked here; callers pass only bytes that are known to be valid.
CCmnTheme ThemeFrom(const QByteArray &bytes)
{
    QDataStream in(bytes);
    CmnPrepareDataStream(in);
    CCmnTheme theme;
    in >> theme;
    return theme;
}

CCmnThemedFormBoxGenericLayout TextColorLayout(const QColor &color)
{
    CCmnThemedFormBoxGenericLayout layout;
    // The braces set the inherit flag to false and the value to color, so only the text colour
    // stops inheriting.
    layout.m_TextColor = {false, color};
    return layout;
}

// A default theme with one layout and one data element, and a document theme
// that stores edited versions of both as bytes.
class CThemeFixture
{
public:
    CThemeFixture()
    {
        m_Default.AddElt(new CCmnThemedFormBoxGenericLayoutElt(QStringLiteral("CMN-DEFAULT")));
        CCmnThemedFormBoxGenericData data;
        data.SetText(QStringLiteral("Smith & Jones <UK>"), false);
        m_Default.AddElt(new CCmnThemedFormBoxGenericDataElt(QStringLiteral("CMN-LEFTHEADERORNAMENT-DATA"), data));

        CCmnTheme edited;
        edited.AddElt(new CCmnThemedFormBoxGenericLayoutElt(QStringLiteral("CMN-DEFAULT"), TextColorLayout(Qt::red)));
        // The same data object is reused with new text and flag, so the stored data entry differs
        // from the default one.
        data.SetText(QStringLiteral("Logo"), true);
        edited.AddElt(new CCmnThemedFormBoxGenericDataElt(QStringLiteral("CMN-LEFTHEADERORNAMENT-DATA"), data));
        // Only the bytes outlive the constructor; edited is destroyed when it returns.
        m_Bytes = ThemeBytes(edited);
    }

    CCmnTheme m_Default;
    QByteArray m_Bytes;
};

} // namespace

class TestCmnTheme : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void emptyThemeBytes();
    void rereadThemeWritesTheSameBytes();
    void layoutFlagWords_data();
    void layoutFlagWords();
    void inheritingValuesAreNotStored();
    void lookupFallsBackUntilWritten();
    void materialisesStoredBytesOnFirstLookup();
    void unreadableBytesAreKept();
    void isEqualLeavesStoredBytesAlone();
    void refusesDamagedThemes_data();
    void refusesDamagedThemes();
    void oldThemeReadsByTemplate();
};

void TestCmnTheme::emptyThemeBytes()
{
    const QByteArray bytes = ThemeBytes(CCmnTheme());
    // An empty theme writes a fixed three-byte block, and reading it back gives neither stored
    // entries nor elements.
    QCOMPARE(bytes.toHex(' '), QByteArray("22 00 00"));
    const CCmnTheme read = ThemeFrom(bytes);
    QVERIFY(read.Elements().isEmpty());
    QVERIFY(read.Stored().isEmpty());
}

void TestCmnTheme::rereadThemeWritesTheSameBytes()
{
    CThemeFixture fixture;
    CCmnTheme theme = ThemeFrom(fixture.m_Bytes);
    // Reading keeps both entries as bytes, and writing them out reproduces the input exactly.
    QCOMPARE(theme.Stored().size(), 2);
    QCOMPARE(ThemeBytes(theme), fixture.m_Bytes);
    // Materialising an element changes nothing in what is written.
    QVERIFY(theme.GetElt(QStringLiteral("CMN-DEFAULT"), fixture.m_Default));
    // A lookup materialises only the entry it asks for, so one element exists and the other entry
    // stays stored.
    QCOMPARE(theme.Elements().size(), 1);
    QCOMPARE(ThemeBytes(theme), fixture.m_Bytes);
}

void TestCmnTheme::layoutFlagWords_data()
{
    QTest::addColumn<CCmnThemedFormBoxGenericLayout>("layout");
    QTest::addColumn<QByteArray>("expected");
    // The expected bytes are fixed; the second row also appends the colour exactly as QDataStream
    // writes a QColor.
    QTest::newRow("all inherit") << CCmnThemedFormBoxGenericLayout() << QByteArray::fromHex("240000000fff");
    QColor red(Qt::red);
    QTest::newRow("text colour only") << TextColorLayout(red)
                                      << QByteArray::fromHex("2400" "00000f7f" "3200" "1200" "00")
                                             + CmnTestStreamBytes([&](QDataStream &out) { out << red; });
}

void TestCmnTheme::layoutFlagWords()
{
    QFETCH(CCmnThemedFormBoxGenericLayout, layout);
    QFETCH(QByteArray, expected);
    const QByteArray bytes = CmnTestStreamBytes([&](QDataStream &out) { layout.Write(out); });
    QCOMPARE(bytes.toHex(' '), expected.toHex(' '));
    QDataStream in(bytes);
    CmnPrepareDataStream(in);
    CCmnThemedFormBoxGenericLayout read;
    QVERIFY(read.Read(in));
    // Reading the written bytes must give a layout equal to the one written.
    QCOMPARE(read, layout);
}

void TestCmnTheme::inheritingValuesAreNotStored()
{
    CCmnThemedFormBoxGenericLayout layout;
    layout.SetBorderStyle({CCmnMetric(0, 0.1), 1, 1}); // the value of an inheriting property
    // Padding stops inheriting, so its value must survive the trip, while the border style value
    // is dropped.
    layout.m_Padding.m_Inherit = false;
    layout.m_Padding.m_Value.m_Left = CCmnMetric(2, 3);
    const QByteArray bytes = CmnTestStreamBytes([&](QDataStream &out) { layout.Write(out); });
    QDataStream in(bytes);
    CmnPrepareDataStream(in);
    CCmnThemedFormBoxGenericLayout read;
    QVERIFY(read.Read(in));
    QCOMPARE(read.m_Padding, layout.m_Padding);
    // The reader gets a default border style, and so the layouts as a whole differ.
    QCOMPARE(read.m_BorderStyle.m_Value, CCmnFormBoxBorderStyle());
    QVERIFY(!(read == layout));
}

void TestCmnTheme::lookupFallsBackUntilWritten()
{
    CThemeFixture fixture;
    CCmnTheme theme;
    const QString name = QStringLiteral("CMN-DEFAULT");
    // The default theme resolves the name to its own element, and an empty theme hands back that
    // same pointer. An unknown name gives null.
    const CCmnThemeElt *fallback = fixture.m_Default.GetElt(name, fixture.m_Default);
    QCOMPARE(theme.GetElt(name, fixture.m_Default), fallback);
    QVERIFY(!theme.GetElt(QStringLiteral("NO-SUCH-LAYOUT"), fixture.m_Default));

    // GetEltForWrite makes a copy that the theme owns, so editing it leaves the default element
    // still inheriting its text colour.
    auto *own = static_cast<CCmnThemedFormBoxGenericLayoutElt *>(theme.GetEltForWrite(name, fixture.m_Default));
    QVERIFY(own && own != fallback);
    own->m_Payload.m_TextColor = {false, Qt::blue};
    // Once the theme owns an element, lookups return it instead of the fallback.
    QCOMPARE(theme.GetElt(name, fixture.m_Default), own);
    QVERIFY(static_cast<const CCmnThemedFormBoxGenericLayoutElt *>(fallback)->m_Payload.m_TextColor.m_Inherit);

    // A copy owns its elements: editing the original leaves it alone.
    const CCmnTheme copy(theme);
    own->m_Payload.m_TextColor.m_Value = Qt::green;
    // copy was taken while the colour was blue, so the green edit made later must not reach it.
    CCmnTheme copyForLookup(copy);
    const auto *copied =
        static_cast<const CCmnThemedFormBoxGenericLayoutElt *>(copyForLookup.GetElt(name, fixture.m_Default));
    QCOMPARE(copied->m_Payload.m_TextColor.m_Value, QColor(Qt::blue));
}

void TestCmnTheme::materialisesStoredBytesOnFirstLookup()
{
    CThemeFixture fixture;
    CCmnTheme theme = ThemeFrom(fixture.m_Bytes);
    // dynamic_cast checks that the stored bytes became a data element, not just some element.
    const auto *data = dynamic_cast<const CCmnThemedFormBoxGenericDataElt *>(
        theme.GetElt(QStringLiteral("CMN-LEFTHEADERORNAMENT-DATA"), fixture.m_Default));
    QVERIFY(data);
    QCOMPARE(data->m_Payload.m_Text, (CCmnFormBoxText{QStringLiteral("Logo"), true}));
    // One entry stays stored (the layout) and one has been materialised (the data).
    QCOMPARE(theme.Stored().size(), 1);
    QCOMPARE(theme.Elements().size(), 1);
}

void TestCmnTheme::unreadableBytesAreKept()
{
    CThemeFixture fixture;
    // The bytes of a data element under the name of a layout element.
    CCmnTheme wrongKind;
    // A data element written under a layout's name, which a later layout lookup cannot read.
    wrongKind.AddElt(new CCmnThemedFormBoxGenericDataElt(QStringLiteral("CMN-DEFAULT")));
    const QByteArray bytes = ThemeBytes(wrongKind);
    CCmnTheme theme = ThemeFrom(bytes);
    const QString name = QStringLiteral("CMN-DEFAULT");
    // The failed lookup must warn, and the message must contain the element's name.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("CMN-DEFAULT"));
    // The unreadable entry falls back to the default element, and a second lookup does the same.
    QCOMPARE(theme.GetElt(name, fixture.m_Default), fixture.m_Default.GetElt(name, fixture.m_Default));
    QCOMPARE(theme.GetElt(name, fixture.m_Default), fixture.m_Default.GetElt(name, fixture.m_Default));
    // The entry that could not be read is still written out unchanged.
    QCOMPARE(ThemeBytes(theme), bytes);

    // An edit replaces them.
    QVERIFY(theme.GetEltForWrite(name, fixture.m_Default));
    // Asking to write gives a fresh element and drops the unreadable stored bytes.
    QVERIFY(theme.Stored().isEmpty());
}

void TestCmnTheme::isEqualLeavesStoredBytesAlone()
{
    CThemeFixture fixture;
    CCmnTheme first = ThemeFrom(fixture.m_Bytes);
    CCmnTheme second = ThemeFrom(fixture.m_Bytes);
    QVERIFY(first.IsEqual(second));
    // Materialising one entry in first must not affect equality in either direction.
    first.GetElt(QStringLiteral("CMN-DEFAULT"), fixture.m_Default);
    QVERIFY(first.IsEqual(second));
    QVERIFY(second.IsEqual(first));
    // Comparing must not materialise anything in second: both entries are still bytes.
    QCOMPARE(second.Stored().size(), 2);
    QCOMPARE(second.Elements().size(), 0);

    auto *edited = static_cast<CCmnThemedFormBoxGenericLayoutElt *>(
        first.GetEltForWrite(QStringLiteral("CMN-DEFAULT"), fixture.m_Default));
    edited->m_Payload.m_TextColor.m_Value = Qt::blue;
    // Once an element is edited, the themes differ, and an empty theme differs from a filled one.
    QVERIFY(!first.IsEqual(second));
    QVERIFY(!CCmnTheme().IsEqual(second));
}

void TestCmnTheme::refusesDamagedThemes_data()
{
    CThemeFixture fixture;
    QTest::addColumn<QByteArray>("bytes");
    // storedAfter is Stored plus Elements after the failed read. When the first or second byte is
    // changed, only "KEPT" is left (1). Without the final byte, both entries have been read (2). A
    // cut inside an entry leaves nothing (0).
    QTest::addColumn<int>("storedAfter");
    QByteArray tag = fixture.m_Bytes;
    tag[0] = 33;
    QTest::newRow("another tag") << tag << 1;
    QByteArray version = fixture.m_Bytes;
    version[1] = 1;
    QTest::newRow("another version") << version << 1;
    QTest::newRow("no end byte") << fixture.m_Bytes.chopped(1) << 2;
    QTest::newRow("cut inside an entry") << fixture.m_Bytes.left(20) << 0;
}

void TestCmnTheme::refusesDamagedThemes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, storedAfter);
    CCmnTheme theme;
    // Tells apart a read that leaves the theme alone from one that cleared or refilled it.
    theme.AddElt(new CCmnThemedFormBoxGenericLayoutElt(QStringLiteral("KEPT")));
    QDataStream in(bytes);
    CmnPrepareDataStream(in);
    in >> theme;
    QVERIFY(in.status() != QDataStream::Ok);
    QCOMPARE(theme.Stored().size() + theme.Elements().size(), storedAfter);
}

void TestCmnTheme::oldThemeReadsByTemplate()
{
    CCmnThemeOld templateTheme;
    templateTheme.AddElt(new CCmnThemedFormBoxGenericLayoutElt(QStringLiteral("A-LAYOUT")));
    // The template holds the same name twice plus a data element; the stored theme has an edited
    // A-LAYOUT and an UNKNOWN name.
    templateTheme.AddElt(new CCmnThemedFormBoxGenericLayoutElt(QStringLiteral("A-LAYOUT")));
    templateTheme.AddElt(new CCmnThemedFormBoxGenericDataElt(QStringLiteral("B-DATA")));
    CCmnTheme stored;
    stored.AddElt(new CCmnThemedFormBoxGenericLayoutElt(QStringLiteral("A-LAYOUT"), TextColorLayout(Qt::red)));
    stored.AddElt(new CCmnThemedFormBoxGenericLayoutElt(QStringLiteral("UNKNOWN")));
    const QByteArray bytes = ThemeBytes(stored);
    QDataStream in(bytes);
    CmnPrepareDataStream(in);
    CCmnThemeOld old;
    QVERIFY(old.Read(in, templateTheme));
    // The result follows the template: three elements, and the UNKNOWN entry adds none.
    QCOMPARE(old.Elements().size(), 3);
    const auto *first = static_cast<const CCmnThemedFormBoxGenericLayoutElt *>(old.Elements().at(0));
    QCOMPARE(first->m_Payload.m_TextColor.m_Value, QColor(Qt::red));

    // Only the first element with the old name is renamed; the duplicate keeps A-LAYOUT.
    old.RenameElt(QStringLiteral("A-LAYOUT"), QStringLiteral("C-LAYOUT"));
    QCOMPARE(old.Elements().at(0)->Name(), QStringLiteral("C-LAYOUT"));
    QCOMPARE(old.Elements().at(1)->Name(), QStringLiteral("A-LAYOUT"));
    // Removing B-DATA leaves the two layout elements.
    old.RemoveElt(QStringLiteral("B-DATA"));
    QCOMPARE(old.Elements().size(), 2);
}

QTEST_MAIN(TestCmnTheme)
#include "tst_cmntheme.moc"
