/*
 * Checks that CDocumentImport chooses its import from the file's extension, and what a finished
 * older-format import leaves in the document and its settings. Each test feeds bytes through an
 * in-memory buffer inside a settings scope and a dialog-runner scope, and uses the titles the
 * runner records to tell which import ran. The older extensions give a format error and show no
 * dialog. Other names, including a name with no extension, start the text wizard. The older-format
 * test accepts the import options and compares the settings' fields with the register's.
 */
#include "bioreg.h"
#include "cmnregfieldssettings.h"
#include "document.h"
#include "documentimport.h"
#include "documentsettings.h"
#include "../bio/legacyimport/legacysamplefiles.h"
#include "legacyrecordwriter.h"
#include "outcometesting.h"
#include "testdialogrunnerscope.h"
#include "testsettingsscope.h"

#include <QBuffer>
#include <QTest>

// A file that is no document goes to one of two imports by its extension; only
// a finished import hands its fields to the settings the document is shown with.
class TestDocumentImport : public QObject
{
    Q_OBJECT
private slots:
    void extensionChoosesTheImport_data();
    void extensionChoosesTheImport();
    void legacyImportHandsOverItsFields();
};

namespace {

// Wraps the bytes in a read-only QBuffer, so only the path decides which import runs. The messages
// the import collects are dropped.
CCmnOutcome Import(CDocument &document, CDocumentSettings &settings, const QString &path, const QByteArray &bytes)
{
    QBuffer file;
    file.setData(bytes);
    file.open(QIODevice::ReadOnly);
    QStringList messages;
    return CDocumentImport(nullptr, nullptr).Import(document, path, &file, settings, messages);
}

} // namespace

void TestDocumentImport::extensionChoosesTheImport_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<CCmnOutcome>("result");

    // Both older formats fail with this same sentence and differ only in the program and version
    // range filled into %1.
    const QString unreadable = QStringLiteral(
        "Unable to load file - invalid/unrecognized file format. Please check that the file is a valid pedigree "
        "database created using %1.");
    // Upper-case .BDB still reaches the older import, so the extension is matched without regard
    // to case.
    QTest::newRow("Halvane, capital letters")
        << "/kennel/DOGS.BDB"
        << CCmnOutcome::FromError(unreadable.arg("Halvane (any version between 3.23c and 5.20)"));
    QTest::newRow("Dunmarra") << "/kennel/cats.cpd"
                              << CCmnOutcome::FromError(
                                     unreadable.arg("Dunmarra (any version between 2.07a and 3.20)"));
    // The wizard is cancelled: nothing to say.
    QTest::newRow("text") << "/kennel/dogs.csv" << CCmnOutcome::Cancelled();
    QTest::newRow("no extension") << "/kennel/dogs" << CCmnOutcome::Cancelled();
    // Only the text after the last dot counts here: .bak goes to the cancelled text wizard like
    // .csv, not to a document load.
    QTest::newRow("document name with a further extension") << "/kennel/dogs.orv.bak" << CCmnOutcome::Cancelled();
}

void TestDocumentImport::extensionChoosesTheImport()
{
    QFETCH(QString, path);
    QFETCH(CCmnOutcome, result);

    const CTestSettingsScope store;
    const CTestDialogRunnerScope runner;
    CDocument document(false);
    CDocumentSettings settings;
    const CDocumentSettings before = settings;
    // Every row imports the same one-animal text table, so a different outcome can come only from
    // the path.
    QCOMPARE(Import(document, settings, path, "Name;Sire;Dam\nRex;;\n"), result);
    // The text import runs its wizard; an unreadable older file shows nothing.
    QCOMPARE(runner.Titles().size(), result.IsCancelled() ? 1 : 0);
    // A failed or cancelled import adds no animal and leaves the settings equal to the copy taken
    // before.
    QCOMPARE(document.GetRegister()->GetRecordCount(), 0);
    QVERIFY(settings == before);
}

void TestDocumentImport::legacyImportHandsOverItsFields()
{
    const CTestSettingsScope store;
    const CTestDialogRunnerScope runner([](QDialog &dialog) { return OrvAcceptDialog(dialog); });
    // Two animal records, keyed 3 and 5, plus a header entry. The test expects two records and a
    // Breeder user field to come from them.
    CTestLegacyRecord max;
    max.texts = {{15, "Max"}, {66, "Labrador"}};
    max.booleans = {{17, 2}};
    CTestLegacyRecord pup;
    pup.texts = {{15, "Pup"}};
    pup.references = {{27, 3}, {25, 1}};
    const QByteArray file = LegacyTestFile("dog", 9, {{1, {{96, "Smith & Jones <UK>"}}}}, {{3, max}, {5, pup}});

    CDocument document(false);
    CDocumentSettings settings;
    // A default outcome means the import finished; the runner accepted the one options dialog it
    // showed.
    QCOMPARE(Import(document, settings, QStringLiteral("/kennel/dogs.rdf"), file), CCmnOutcome());
    QCOMPARE(runner.Titles(), QStringList{"Halvane Import Options"});
    QCOMPARE(document.GetRegister()->GetRecordCount(), 2);
    const CCmnRegFieldsSettings &fields = document.GetRegister()->GetFieldsSettings();
    QVERIFY(fields.GetUserFields().FindField(QStringLiteral("Breeder"), Qt::CaseSensitive) >= 0);
    // The settings must take over the register's fields in full, not only the Breeder field
    // checked above.
    CCmnRegFieldsSettings taken = settings.m_FieldsSettings;
    CCmnRegFieldsSettings registered = fields;
    QVERIFY(taken == registered);
}

QTEST_MAIN(TestDocumentImport)
#include "tst_documentimport.moc"
