/*
 * Tests two in-memory value stores and how they are saved to settings. In CCmnRememberedValues,
 * ExchangeInt and ExchangeString with true read a named value into the variable, or the default
 * when the name is unset, and with false they store the variable. CmnExchangeRememberedValues
 * moves the process-wide copy to or from a settings group. CCmnFileHiddenSettings keys its values
 * by file path and then by name, and its process-wide copy is saved the same way. cleanup destroys
 * both process-wide copies after every test.
 */
#include "cmnfilehiddensettings.h"
#include "cmnrememberedvalues.h"
#include "cmnsettingsexchange.h"
#include "testsettingsscope.h"

#include <QSettings>
#include <QTest>

namespace {

// Builds an exchange for one top-level group; true saves and false loads.
CCmnSettingsExchange GroupExchange(bool save, const QString &group)
{
    return CCmnSettingsExchange(save).Child(group);
}

const QString kRemembered = QStringLiteral("cmnpreferencehiddensettings");
const QString kFileSpecific = QStringLiteral("cmnfilespecifichiddensettings");

} // namespace

class TestCmnRememberedValues : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void exchangeIntReadsDefaultWhenAbsent();
    void valuesLiveInMemoryUntilSaved();
    void rememberedValuesRoundTrip();
    void fileValueOfUnknownFileIsInvalid();
    void fileValuesRoundTripWithLongTablesAndNonAsciiPaths();
};

void TestCmnRememberedValues::cleanup()
{
    CmnDestroyRememberedValues();
    CmnDestroyFileHiddenSettings();
}

void TestCmnRememberedValues::exchangeIntReadsDefaultWhenAbsent()
{
    CCmnRememberedValues values;
    qint32 record = 5;
    // Reading a name that was never set overwrites the caller's 5 with the default -1 instead of
    // leaving the variable alone.
    values.ExchangeInt(true, QStringLiteral("pedigree_sirerecno"), record, -1);
    QCOMPARE(record, -1);
    QString text = QStringLiteral("x");
    values.ExchangeString(true, QStringLiteral("export_dateformat"), text, QStringLiteral("def"));
    QCOMPARE(text, QStringLiteral("def"));
}

void TestCmnRememberedValues::valuesLiveInMemoryUntilSaved()
{
    CTestSettingsScope scope;
    CCmnRememberedValues values;
    qint32 record = 42;
    values.ExchangeInt(false, QStringLiteral("pedigree_sirerecno"), record, -1);
    qint32 readBack = 0;
    values.ExchangeInt(true, QStringLiteral("pedigree_sirerecno"), readBack, -1);
    QCOMPARE(readBack, 42);
    // Nothing reaches QSettings until an exchange saves it.
    QVERIFY(QSettings().allKeys().isEmpty());
}

void TestCmnRememberedValues::rememberedValuesRoundTrip()
{
    CTestSettingsScope scope;
    CmnCreateRememberedValues();
    qint32 record = 17;
    QString fields = QStringLiteral("Name,Sire,Dam");
    CmnGetRememberedValues()->ExchangeInt(false, QStringLiteral("trial_damrecno"), record, -1);
    CmnGetRememberedValues()->ExchangeString(false, QStringLiteral("export_fields"), fields, QString());
    CmnExchangeRememberedValues(GroupExchange(true, kRemembered));
    CmnDestroyRememberedValues();

    CmnCreateRememberedValues();
    // A value set before loading is still there afterwards, so loading adds to the remembered
    // values rather than replacing them.
    CmnGetRememberedValues()->SetValue(QStringLiteral("unsaved"), 3);
    CmnExchangeRememberedValues(GroupExchange(false, kRemembered));
    qint32 recordIn = -1;
    QString fieldsIn;
    CmnGetRememberedValues()->ExchangeInt(true, QStringLiteral("trial_damrecno"), recordIn, -1);
    CmnGetRememberedValues()->ExchangeString(true, QStringLiteral("export_fields"), fieldsIn, QString());
    QCOMPARE(recordIn, 17);
    QCOMPARE(fieldsIn, fields);
    QCOMPARE(CmnGetRememberedValues()->Value(QStringLiteral("unsaved")), QVariant(3));
}

void TestCmnRememberedValues::fileValueOfUnknownFileIsInvalid()
{
    CCmnFileHiddenSettings settings;
    settings.SetValue(QStringLiteral("/a.csv"), QStringLiteral("csvformat"), QStringLiteral("none,1,tab,#,1,1"));
    // An unknown file, or a known file without the requested name, gives an invalid QVariant,
    // which converts to an empty string.
    QVERIFY(!settings.Value(QStringLiteral("/b.csv"), QStringLiteral("csvformat")).isValid());
    QVERIFY(!settings.Value(QStringLiteral("/a.csv"), QStringLiteral("columns")).isValid());
    QCOMPARE(settings.Value(QStringLiteral("/b.csv"), QStringLiteral("csvformat")).toString(), QString());
}

void TestCmnRememberedValues::fileValuesRoundTripWithLongTablesAndNonAsciiPaths()
{
    CTestSettingsScope scope;
    const QString path = QStringLiteral("/home/élevage/Cœur de lion/ČSV data.txt");
    // Sixty Name items joined by commas give a 299-character value, long enough that the saved
    // entry needs more than one part.
    const QString columns = QStringList(60, QStringLiteral("Name")).join(QLatin1Char(','));
    CmnCreateFileHiddenSettings();
    CmnGetFileHiddenSettings()->SetValue(path, QStringLiteral("columns"), columns);
    CmnGetFileHiddenSettings()->SetValue(path, QStringLiteral("textencoding"), QStringLiteral("UTF-8"));
    CmnExchangeFileHiddenSettings(GroupExchange(true, kFileSpecific));
    CmnDestroyFileHiddenSettings();

    {
        QSettings store;
        // More than two keys under data for a single file show that its entry was split into
        // numbered parts plus a count key, as the byte-array tests of the exchange suite check.
        store.beginGroup(kFileSpecific + QStringLiteral("/data"));
        QVERIFY2(store.childKeys().size() > 2, qPrintable(store.childKeys().join(QLatin1Char(' '))));
    }

    CmnCreateFileHiddenSettings();
    // Unlike the remembered values, loading the file settings replaces this in-memory entry, so
    // /replaced.csv reads as invalid afterwards.
    CmnGetFileHiddenSettings()->SetValue(QStringLiteral("/replaced.csv"), QStringLiteral("k"), 1);
    CmnExchangeFileHiddenSettings(GroupExchange(false, kFileSpecific));
    CCmnFileHiddenSettings *loaded = CmnGetFileHiddenSettings();
    QCOMPARE(loaded->Value(path, QStringLiteral("columns")).toString(), columns);
    QCOMPARE(loaded->Value(path, QStringLiteral("textencoding")).toString(), QStringLiteral("UTF-8"));
    QVERIFY(!loaded->Value(QStringLiteral("/replaced.csv"), QStringLiteral("k")).isValid());
}

QTEST_GUILESS_MAIN(TestCmnRememberedValues)
#include "tst_cmnrememberedvalues.moc"
