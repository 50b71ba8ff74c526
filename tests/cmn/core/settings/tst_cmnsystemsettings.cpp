/*
 * Tests the system settings: how dont-ask-again results are parsed from "key,value;key,value" text
 * and saved back, the first-run flag, defaults taken for empty or out-of-range stored values, and
 * named strings. The global object is made by CmnCreateSystemSettings, read through
 * CmnGetSystemSettings and exchanged by CmnExchangeSystemSettings. cleanup destroys it after each
 * test, so every test creates its own. A CCmnSettingsExchange built with true saves and one built
 * with false loads; Child narrows it to the group whose keys the tests read back with QSettings.
 */
#include "cmnsettingsexchange.h"
#include "cmnsystemsettings.h"
#include "testsettingsscope.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTest>

namespace {

const QString kGroup = QStringLiteral("cmnsystemsettings");

// Save or load within the "cmnsystemsettings" group, the prefix of every key checked here.
CCmnSettingsExchange GroupExchange(bool save)
{
    return CCmnSettingsExchange(save).Child(kGroup);
}

} // namespace

class TestCmnSystemSettings : public QObject
{
    Q_OBJECT
private slots:
    // Runs after every test, including those that created no global settings.
    void cleanup();
    void dontAskAgainTextParses_data();
    void dontAskAgainTextParses();
    void dontAskAgainResultsSaveAsText();
    void setDontAskAgainResultZeroForgets();
    void firstSaveEndsFirstRun();
    void emptyDateFormatLoadsDefault();
    void namedStringsUseOneKeyEach();
    void outOfRangeUnitsLoadDefault();
};

void TestCmnSystemSettings::cleanup()
{
    CmnDestroySystemSettings();
}

// Pieces are split at ';' and then at ','. Only two-part pieces count, so "" and "7" are dropped
// and so is "1,2,3". A part that is no number reads 0, giving key 0 for "x,5".
void TestCmnSystemSettings::dontAskAgainTextParses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("pairs");
    QTest::newRow("one pair") << "106,1024" << QList<int>{106, 1024};
    QTest::newRow("empty and one-part pieces ignored") << "106,1024;;7" << QList<int>{106, 1024};
    QTest::newRow("non-number reads 0") << "x,5" << QList<int>{0, 5};
    QTest::newRow("three parts ignored") << "1,2,3;4,5" << QList<int>{4, 5};
    QTest::newRow("empty") << "" << QList<int>{};
}

void TestCmnSystemSettings::dontAskAgainTextParses()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, pairs);
    QHash<qint32, qint32> expected;
    // The pairs column lists key, value, key, value; a trailing odd entry is skipped.
    for (int i = 0; i + 1 < pairs.size(); i += 2)
        expected.insert(pairs.at(i), pairs.at(i + 1));
    QCOMPARE(CmnDontAskAgainResultsFromText(text), expected);
}

void TestCmnSystemSettings::dontAskAgainResultsSaveAsText()
{
    CTestSettingsScope scope;
    CmnCreateSystemSettings();
    // Result 1024 for question 106 is saved as the text "106,1024".
    CmnGetSystemSettings()->SetDontAskAgainResult(106, 1024);
    CmnExchangeSystemSettings(GroupExchange(true));
    QCOMPARE(QSettings().value(kGroup + QStringLiteral("/dontaskagainresults")).toString(),
             QStringLiteral("106,1024"));

    // A result of 0 removes the entry, so the saved text becomes empty.
    CmnGetSystemSettings()->SetDontAskAgainResult(106, 0);
    CmnExchangeSystemSettings(GroupExchange(true));
    QCOMPARE(QSettings().value(kGroup + QStringLiteral("/dontaskagainresults")).toString(), QString());

    CmnGetSystemSettings()->SetDontAskAgainResult(5, 1);
    // Loading replaces the in-memory results with the stored ones, so the unsaved 5→1 is lost.
    CmnExchangeSystemSettings(GroupExchange(false));
    // The extra parentheses stop the macro from splitting the braced hash at a comma.
    QCOMPARE(CmnGetSystemSettings()->m_DontAskAgainResults, (QHash<qint32, qint32>{}));
}

void TestCmnSystemSettings::setDontAskAgainResultZeroForgets()
{
    CCmnSystemSettings settings;
    settings.SetDontAskAgainResult(103, 1024);
    // A second set replaces the first value instead of adding to it.
    settings.SetDontAskAgainResult(103, 65536);
    QCOMPARE(settings.GetDontAskAgainResult(103), 65536);
    settings.SetDontAskAgainResult(103, 0);
    // An absent question reads 0, the same as a forgotten one.
    QCOMPARE(settings.GetDontAskAgainResult(103), 0);
    QVERIFY(settings.m_DontAskAgainResults.isEmpty());
}

void TestCmnSystemSettings::firstSaveEndsFirstRun()
{
    CTestSettingsScope scope;
    CmnCreateSystemSettings();
    // An empty store loads as a first run.
    CmnExchangeSystemSettings(GroupExchange(false));
    QCOMPARE(CmnGetSystemSettings()->m_FirstRun, true);

    CmnExchangeSystemSettings(GroupExchange(true));
    // Saving writes firsttimerun as false, so only the first load sees true.
    QCOMPARE(QSettings().value(kGroup + QStringLiteral("/firsttimerun")).toBool(), false);

    CmnDestroySystemSettings();
    QVERIFY(!CmnGetSystemSettings());
    CmnCreateSystemSettings();
    CmnExchangeSystemSettings(GroupExchange(false));
    QCOMPARE(CmnGetSystemSettings()->m_FirstRun, false);
}

void TestCmnSystemSettings::emptyDateFormatLoadsDefault()
{
    CTestSettingsScope scope;
    QSettings().setValue(kGroup + QStringLiteral("/inputdateformat"), QString());
    CCmnSystemSettings defaults;
    defaults.m_DateInputFormat = QStringLiteral("[[dd/]mm/]yyyy");
    CCmnSystemSettings loaded;
    loaded.m_DateInputFormat = QStringLiteral("something else");
    // The stored empty format is not taken: the default's value replaces the object's own.
    loaded.Exchange(GroupExchange(false), defaults);
    QCOMPARE(loaded.m_DateInputFormat, QStringLiteral("[[dd/]mm/]yyyy"));
}

void TestCmnSystemSettings::namedStringsUseOneKeyEach()
{
    CTestSettingsScope scope;
    CCmnSystemSettings saved;
    saved.m_Strings = {{QStringLiteral("a"), QStringLiteral("x")}, {QStringLiteral("b"), QStringLiteral("y")}};
    // Saves "a,b" under "strings" and one "string_<name>" key per entry.
    saved.Exchange(GroupExchange(true), CCmnSystemSettings());
    QSettings store;
    QCOMPARE(store.value(kGroup + QStringLiteral("/strings")).toString(), QStringLiteral("a,b"));
    QCOMPARE(store.value(kGroup + QStringLiteral("/string_a")).toString(), QStringLiteral("x"));
    QCOMPARE(store.value(kGroup + QStringLiteral("/string_b")).toString(), QStringLiteral("y"));

    CCmnSystemSettings loaded;
    loaded.m_Strings.insert(QStringLiteral("kept"), QStringLiteral("k"));
    // Loading adds the stored strings to the ones held, so "kept" survives; StringValue's second
    // argument comes back for an absent name.
    loaded.Exchange(GroupExchange(false), CCmnSystemSettings());
    QCOMPARE(loaded.StringValue(QStringLiteral("a")), QStringLiteral("x"));
    QCOMPARE(loaded.StringValue(QStringLiteral("b")), QStringLiteral("y"));
    QCOMPARE(loaded.StringValue(QStringLiteral("kept")), QStringLiteral("k"));
    QCOMPARE(loaded.StringValue(QStringLiteral("absent"), QStringLiteral("def")), QStringLiteral("def"));
}

void TestCmnSystemSettings::outOfRangeUnitsLoadDefault()
{
    CTestSettingsScope scope;
    // 9 lies outside the units loading accepts, so the default 2 is taken.
    QSettings().setValue(kGroup + QStringLiteral("/measurementunits"), 9);
    CCmnSystemSettings defaults;
    defaults.m_MeasurementUnits = 2;
    CCmnSystemSettings loaded;
    loaded.Exchange(GroupExchange(false), defaults);
    QCOMPARE(loaded.m_MeasurementUnits, 2);
}

QTEST_GUILESS_MAIN(TestCmnSystemSettings)
#include "tst_cmnsystemsettings.moc"
