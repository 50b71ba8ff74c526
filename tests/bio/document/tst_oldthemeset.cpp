/*
 * Tests the reader for the older theme format and its conversion to today's themes. A single
 * COldTheme acts as a template of 45 named elements with built-in values. Bytes written by the
 * test helpers are read back, then converted into a CCmnTheme or CCmnThemeSet whose old contents
 * must be replaced. The remaining slots feed damaged, cut and mutated blocks and require that a
 * read either fails and keeps nothing, or yields a set under the name "Default".
 */
#include "oldtheme.h"
#include "oldthemeset.h"

#include "biothemedformwithancestrypanelscelldata.h"
#include "cmndatastream.h"
#include "cmntheme.h"
#include "cmnthemedformboxgenericdataelt.h"
#include "cmnthemedformboxgenericlayoutelt.h"
#include "cmnthemeset.h"
#include "documentsettings.h"
#include "fuzzmutations.h"

#include <QDataStream>
#include <QSet>
#include <QTest>

#include "oldthemetesting.h"

namespace {

// Every read in this file goes through this one call, so the tests share a single entry point into
// the set reader.
bool ReadSet(const QByteArray &bytes, COldThemeSet &set)
{
    return set.FromByteArray(bytes);
}

} // namespace

class TestOldThemeSet : public QObject
{
    Q_OBJECT

private slots:
    void templateHoldsTheOlderElements();
    void convertsToTodaysNamesKeepingStoredValues();
    void convertsNamedThemesUnderDefaultName();
    void rejectsDamagedBlocks_data();
    void rejectsDamagedBlocks();
    void rejectsEveryCutOfAGoodBlock();
    void damagedBlocksLeaveTheDefaultThemes();
};

void TestOldThemeSet::templateHoldsTheOlderElements()
{
    const COldTheme theme;
    // The template must hold 45 elements with 45 distinct names, so no element is shadowed by
    // another of the same name.
    QCOMPARE(theme.Elements().size(), 45);
    QSet<QString> names;
    for (const CCmnThemeElt *element : theme.Elements())
        names.insert(element->Name());
    QCOMPARE(names.size(), 45);
    QCOMPARE(theme.Elements().first()->Name(), QStringLiteral("CMN-DEFAULT"));
    QCOMPARE(theme.Elements().last()->Name(), QStringLiteral("TRIALMATING-DAMDETAILS-DATA"));

    // Element 5 is a layout whose text size is set to ";24;" while its text face is inherited.
    const auto *logo = theme.Elements().at(5)->GenericLayout();
    QCOMPARE(theme.Elements().at(5)->Name(), QStringLiteral("BIO-REGRECORD-LEFTHEADERORNAMENT-LAYOUT"));
    QVERIFY(logo);
    QCOMPARE(logo->m_TextSize.m_Inherit, false);
    QCOMPARE(logo->m_TextSize.m_Value, QStringLiteral(";24;"));
    QCOMPARE(logo->m_TextFace.m_Inherit, true);

    // Element 28 must be a generic data element holding the certification footer as plain text,
    // not HTML.
    const auto *footer = dynamic_cast<const CCmnThemedFormBoxGenericDataElt *>(theme.Elements().at(28));
    QVERIFY(footer);
    QCOMPARE(footer->m_Payload.m_Text.m_Text,
             QStringLiteral("I certify this pedigree to be true.  Signed: ......................"));
    QCOMPARE(footer->m_Payload.m_Text.m_Html, false);
    QVERIFY(dynamic_cast<const CBioThemedFormWithAncestryPanelsCellDataElt *>(theme.Elements().at(36)));
}

void TestOldThemeSet::convertsToTodaysNamesKeepingStoredValues()
{
    const QByteArray bytes = WriteTestOldTheme(EditedOldTheme(QStringLiteral("Smith & Jones <UK>")));
    COldTheme old;
    QVERIFY(CmnReadStreamBytes(bytes, [&](QDataStream &in) { return old.Read(in); }));
    CCmnTheme converted;
    // A leftover element is placed in the target first, so the name check below shows that the
    // conversion replaces the theme's contents rather than adding to them.
    converted.AddElt(new CCmnThemedFormBoxGenericLayoutElt(QStringLiteral("LEFT-OVER")));
    old.ConvertTo(converted);

    // After conversion there are still 45 elements, and none carries the older "BIO-" prefix.
    QCOMPARE(converted.Elements().size(), 45);
    for (const QString &name : converted.Elements().keys())
        QVERIFY2(!name.startsWith(QLatin1String("BIO-")) && name != QLatin1String("LEFT-OVER"), qPrintable(name));

    // The stored logo values come through under the element's new "CMN-" name, the older element
    // 5.
    const auto *logo = ThemeLayout(converted, "CMN-LEFTHEADERORNAMENT-LAYOUT");
    QVERIFY(logo);
    QCOMPARE(logo->m_TextSize.m_Value, QStringLiteral(";24;"));
    QCOMPARE(logo->m_TextFace.m_Value, QStringLiteral("Serif;;"));
    QCOMPARE(logo->m_TextColor.m_Value, QColor(Qt::red));
    QCOMPARE(ThemeDataText(converted, "PEDIGREE-TITLE-DATA"), QStringLiteral("Smith & Jones <UK>"));
    // Not stored: the template's element under its new name.
    QCOMPARE(ThemeDataText(converted, "COVERSHEET-REVERSE-DATA"),
             QStringLiteral("Click to edit reverse (back page) text\n[$ * T]"));
    QCOMPARE(
        ThemeDataText(converted, "TRIALMATING-TITLE-DATA"),
        QStringLiteral("{S 120}Trial Mating Of{/S}\n{S 150}[#Sire]{/S}\nx\n{S 150}[#Dam]{/S}\n{S 50}[$b * L]{/S}"));
    // Elements absent from the written bytes still exist after conversion, taken from the
    // template.
    QVERIFY(ThemeElement(converted, "PEDIGREE-ANCESTORSPANEL0-CELLDATA"));
    QVERIFY(ThemeElement(converted, "TRIALMATING-DAMDETAILS-DATA"));
}

void TestOldThemeSet::convertsNamedThemesUnderDefaultName()
{
    CTestOldThemeSet written;
    written.current = EditedOldTheme(QStringLiteral("Base title"));
    written.currentName = QStringLiteral("Show");
    // The three named themes include one with an empty name and one left at the helper's defaults.
    written.named = {{QStringLiteral("Show"), EditedOldTheme(QStringLiteral("Show title"))},
                     {QString(), EditedOldTheme(QStringLiteral("Nameless title"))},
                     {QStringLiteral("Sale"), CTestOldTheme()}};
    COldThemeSet old;
    QVERIFY(ReadSet(WriteTestOldThemeSet(written), old));
    QCOMPARE(old.m_NamedThemes.size(), 3);

    CCmnThemeSet converted;
    // A stale current name and named theme are set first, so the checks show the conversion
    // replaces both.
    converted.m_CurrentThemeName = QStringLiteral("Stale");
    converted.m_NamedThemes.insert(QStringLiteral("Stale"), CCmnTheme());
    old.ConvertTo(converted);

    QCOMPARE(converted.m_CurrentThemeName, QStringLiteral("Default"));
    QCOMPARE(converted.m_SecondText, QString());
    QCOMPARE(converted.m_ThirdText, QString());
    // Two keys are left, "Show" and "Sale"; the stale entry is gone.
    QCOMPARE(converted.m_NamedThemes.keys().size(), 2);
    QCOMPARE(ThemeDataText(converted.m_BaseTheme, "PEDIGREE-TITLE-DATA"), QStringLiteral("Base title"));
    QCOMPARE(ThemeDataText(converted.m_NamedThemes[QStringLiteral("Show")], "PEDIGREE-TITLE-DATA"),
             QStringLiteral("Show title"));
    // "Sale" was written with default content, so its footer is the template's text.
    QCOMPARE(ThemeDataText(converted.m_NamedThemes[QStringLiteral("Sale")], "PEDIGREE-LEFTFOOTERORNAMENT-DATA"),
             QStringLiteral("I certify this pedigree to be true.  Signed: ......................"));
}

void TestOldThemeSet::rejectsDamagedBlocks_data()
{
    QTest::addColumn<QByteArray>("bytes");

    CTestOldThemeSet good;
    good.named = {{QStringLiteral("Show"), EditedOldTheme(QStringLiteral("t"))}};
    const QByteArray goodBytes = WriteTestOldThemeSet(good);

    // Each row changes one thing in an otherwise good block, so each failure comes from that
    // change alone.
    QByteArray wrongTag = goodBytes;
    wrongTag[0] = 6;
    QTest::newRow("tag") << wrongTag;
    QByteArray wrongVersion = goodBytes;
    wrongVersion[1] = 1;
    QTest::newRow("version") << wrongVersion;

    CTestOldThemeSet noTrailer = good;
    noTrailer.current.trailer = false;
    QTest::newRow("current theme without trailer") << WriteTestOldThemeSet(noTrailer);
    CTestOldThemeSet namedNoTrailer = good;
    namedNoTrailer.named[0].second.trailer = false;
    QTest::newRow("named theme without trailer") << WriteTestOldThemeSet(namedNoTrailer);

    CTestOldThemeSet tooMany = good;
    tooMany.namedCount = 0x7fffffff;
    QTest::newRow("count beyond the block") << WriteTestOldThemeSet(tooMany);
    CTestOldThemeSet oneMore = good;
    // Only one named theme is written, so a count of 2 makes the reader run past the block's end.
    oneMore.namedCount = 2;
    QTest::newRow("count one too many") << WriteTestOldThemeSet(oneMore);

    CTestOldThemeSet badElement;
    // A single element entry whose bytes do not read as that element.
    badElement.current.entries = {{QStringLiteral("CMN-DEFAULT"), QByteArray("\x24\x00\xff", 3)}};
    QTest::newRow("damaged element") << WriteTestOldThemeSet(badElement);
}

void TestOldThemeSet::rejectsDamagedBlocks()
{
    QFETCH(QByteArray, bytes);
    COldThemeSet old;
    QCOMPARE(ReadSet(bytes, old), false);
    // A failed read must leave no named themes behind.
    QCOMPARE(old.m_NamedThemes.size(), 0);
}

void TestOldThemeSet::rejectsEveryCutOfAGoodBlock()
{
    CTestOldThemeSet good;
    good.current = EditedOldTheme(QStringLiteral("t"));
    good.named = {{QStringLiteral("Show"), EditedOldTheme(QStringLiteral("u"))}};
    const QByteArray bytes = WriteTestOldThemeSet(good);
    COldThemeSet old;
    QVERIFY(ReadSet(bytes, old));
    // Every strict prefix, from empty up to one byte short, must fail even though the set object
    // is reused after a good read.
    for (qsizetype length = 0; length < bytes.size(); ++length)
        QVERIFY2(!ReadSet(bytes.left(length), old), qPrintable(QString::number(length)));
}

// Whatever the block holds, the settings either take a converted set or keep
// the themes they had.
void TestOldThemeSet::damagedBlocksLeaveTheDefaultThemes()
{
    CTestOldThemeSet good;
    good.current = EditedOldTheme(QStringLiteral("t"));
    good.named = {{QStringLiteral("Show"), EditedOldTheme(QStringLiteral("u"))}};
    const QByteArray seed = WriteTestOldThemeSet(good);
    const CDocumentSettings defaults;
    int taken = 0;
    int refused = 0;
    const auto run = [&](const QByteArray &bytes) {
        CDocumentSettings settings;
        // Each input is tried on fresh settings, so a refusal can be compared with untouched
        // defaults.
        if (settings.FromHash({{QStringLiteral("THEMES"), bytes}})) {
            ++taken;
            // An accepted block always converts under the name "Default".
            QCOMPARE(settings.m_Themes->m_CurrentThemeName, QStringLiteral("Default"));
        } else {
            ++refused;
            // A refused block must leave the themes equal to those of default settings.
            QCOMPARE(*settings.m_Themes, *defaults.m_Themes);
        }
    };
    OrvFuzzCutsAndByteChanges(seed, 0, run);
    OrvFuzzMutations(seed, 0x7E3E5, 400, 0, run);
    // Both counts must be nonzero, so the inputs reach both outcomes and neither branch goes
    // untested.
    QVERIFY(taken > 0);
    QVERIFY(refused > 0);
}

QTEST_MAIN(TestOldThemeSet)
#include "tst_oldthemeset.moc"
