/*
 * Checks that a nested settings scope, once it ends, restores the application name and settings
 * file location set by the enclosing scope and removes its own folder, for native and INI formats
 * in user and system scope.
 */
#include "testsettingsscope.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>

// The isolated settings every test relies on: a scope that ends must leave the
// process as it found it, or later writes land in (and remake) its removed folder.
class TestTestSettingsScope : public QObject
{
    Q_OBJECT

private slots:
    void endGivesBackTheStoreBeforeIt_data();
    void endGivesBackTheStoreBeforeIt();
};

void TestTestSettingsScope::endGivesBackTheStoreBeforeIt_data()
{
    QTest::addColumn<QSettings::Format>("format");
    QTest::addColumn<QSettings::Scope>("scope");
    QTest::newRow("native user") << QSettings::NativeFormat << QSettings::UserScope;
    QTest::newRow("native system") << QSettings::NativeFormat << QSettings::SystemScope;
    QTest::newRow("ini user") << QSettings::IniFormat << QSettings::UserScope;
    QTest::newRow("ini system") << QSettings::IniFormat << QSettings::SystemScope;
}

void TestTestSettingsScope::endGivesBackTheStoreBeforeIt()
{
    QFETCH(QSettings::Format, format);
    QFETCH(QSettings::Scope, scope);
    // The outer scope's file name is taken before the inner scope exists, as the value the end of
    // the inner scope must bring back.
    const CTestSettingsScope outer(QStringLiteral("Outer"));
    const QString outerFile =
        QSettings(format, scope, QCoreApplication::organizationName(), QCoreApplication::applicationName()).fileName();
    QString innerFolder;
    {
        const CTestSettingsScope inner(QStringLiteral("Inner"));
        innerFolder = inner.Path();
        // Arbitrary organization and application names must also resolve under the inner folder,
        // so the scope redirects the settings path itself, not only the application name.
        QVERIFY(QSettings(format, scope, QStringLiteral("o"), QStringLiteral("a")).fileName().startsWith(innerFolder));
    }
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Outer"));
    QSettings after(format, scope, QCoreApplication::organizationName(), QCoreApplication::applicationName());
    QCOMPARE(after.fileName(), outerFile);
    // In user scope a real write and sync must succeed at the restored location.
    if (scope == QSettings::UserScope) {
        after.setValue(QStringLiteral("written"), true);
        after.sync();
        QCOMPARE(after.status(), QSettings::NoError);
    }
    // The inner folder must be gone, and the write above must not have recreated it.
    QVERIFY2(!QDir(innerFolder).exists(), qPrintable(innerFolder));
}

QTEST_GUILESS_MAIN(TestTestSettingsScope)
#include "tst_testsettingsscope.moc"
