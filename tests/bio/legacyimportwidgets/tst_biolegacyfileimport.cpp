/*
 * Runs the legacy pedigree file import end to end through BioImportLegacyFile and checks the
 * register, the messages, the per-path settings left behind and which dialogs appeared. Import
 * feeds in-memory bytes through a read-only buffer. DogFile builds a small file from test records.
 * IdOf, UserFieldNames and StoredKeys read back what the import left. Each test opens a settings
 * scope and a dialog runner scope, so stored choices and modal dialogs stay inside the test. The
 * runner's callback decides how the options dialog ends; with no callback the import reports that
 * it was cancelled.
 */
#include "../legacyimport/legacysamplefiles.h"
#include "../reg/bioregtesting.h"
#include "biolegacydataimportparamsdialog.h"
#include "biolegacyfileimport.h"
#include "biolegacyimportparams.h"
#include "cmncheckbox.h"
#include "cmnprogressdialog.h"
#include "cmnsystemlocale.h"
#include "legacyrecordwriter.h"
#include "outcometesting.h"
#include "testdialogrunnerscope.h"
#include "testsettingsscope.h"

#include <QBuffer>
#include <QSettings>
#include <QTest>
#include <QTimer>

namespace {

// Default path for every import that names none; the remembered options are read back under the
// group derived from this same path.
const QString kPath = QStringLiteral("/kennel/dogs.rdf");

// The buffer is local, so it exists only while this call runs; the importer gets the caller's
// message list, the optional progress dialog and the register to fill.
CCmnOutcome Import(const QByteArray &bytes, CBioReg &reg, QStringList &messages, const QString &path = kPath,
                   CCmnProgressDialog *progress = nullptr)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return BioImportLegacyFile(progress, &messages, path, &buffer, reg, nullptr);
}

// The builder's Halvane dog file: a litter of two by Max out of Bella, a sire that
// names a contact, and a breeder.
QByteArray DogFile(int extraAnimals = 0)
{
    // Three animals under file numbers 3, 4 and 5; the pup's references to 3 and 4 must become its
    // sire and dam in the register.
    CTestLegacyRecord max;
    max.texts = {{15, "Max"}, {66, "Labrador"}};
    max.booleans = {{17, 2}};
    CTestLegacyRecord bella;
    bella.texts = {{15, "Bella"}, {83, "Ch"}};
    bella.booleans = {{17, 1}};
    // Bella points at record 1 under the same key that the pup uses for its sire, and record 1 is
    // the non-animal record, so her sire must stay 0.
    bella.references = {{27, 1}};
    CTestLegacyRecord pup;
    pup.texts = {{15, "Pup"}};
    // The pup's third reference is also to record 1, and the import turns it into the Breeder
    // field's text.
    pup.references = {{27, 3}, {28, 4}, {25, 1}};
    QMap<int, CTestLegacyRecord> animals = {{3, max}, {4, bella}, {5, pup}};
    // Extra animals take file numbers from 100 up and are named by their index; the progress tests
    // ask for 1000 of them to make the conversion long.
    for (int i = 0; i < extraAnimals; ++i) {
        CTestLegacyRecord extra;
        extra.texts = {{15, QByteArray::number(i)}};
        animals.insert(100 + i, extra);
    }
    // Record 1, passed apart from the animal map, is the one that the references to 1 point at.
    return LegacyTestFile("dog", 9, {{1, {{96, "Smith & Jones <UK>"}}}}, animals);
}

// A linear search by name that returns 0 when nothing matches, the same value an unset parent
// holds.
int IdOf(const CBioReg &reg, const QString &name)
{
    for (int id : reg.GetRecordIds())
        if (reg.GetBioRecord(id)->m_Name == name)
            return id;
    return 0;
}

// User field names in stored order, so a comparison also checks their order.
QStringList UserFieldNames(const CBioReg &reg)
{
    QStringList names;
    for (const auto &item : reg.GetFieldsSettings().GetUserFields().m_Items)
        names.append(item.first);
    return names;
}

// All keys under this top-level group, whatever the path; an empty list means the import stored
// nothing.
QStringList StoredKeys()
{
    QSettings store;
    store.beginGroup(QStringLiteral("legacyimportsettings"));
    return store.allKeys();
}

} // namespace

class TestBioLegacyFileImport : public QObject
{
    Q_OBJECT
private slots:
    void acceptedOptionsImportTheFile();
    void cancelledOptionsImportNothing();
    void cancelledConversionChangesNothing();
    void windowKeepsRunningBeforeProgressShows();
    void unreadableFilesNameTheProduct_data();
    void unreadableFilesNameTheProduct();
};

void TestBioLegacyFileImport::acceptedOptionsImportTheFile()
{
    const CTestSettingsScope settings;
    // Unticks Owner before accepting, which shows that an unticked field is left out.
    CTestDialogRunnerScope runner([](QDialog &dialog) {
        auto &options = dynamic_cast<CBioLegacyDataImportParamsDialog &>(dialog);
        for (const CBioLegacyDataImportParamsDialog::CEntry &entry : options.Entries())
            if (entry.m_CheckBox->text() == QLatin1String("Owner"))
                entry.m_CheckBox->setChecked(false);
        return OrvAcceptDialog(dialog);
    });
    CBioReg reg(BioTestDefaultFieldsSettings());
    QStringList messages;
    // A default outcome means success, and the runner must have shown the options dialog alone.
    QCOMPARE(Import(DogFile(), reg, messages), CCmnOutcome());
    QCOMPARE(runner.Titles(), QStringList {QStringLiteral("Halvane Import Options")});

    // Only the three animals become records; record 1 is carried as a field value instead.
    QCOMPARE(reg.GetRecordCount(), 3);
    const CBioRegRecord *pup = reg.GetBioRecord(IdOf(reg, "Pup"));
    QCOMPARE(pup->m_Sire, IdOf(reg, "Max"));
    QCOMPARE(pup->m_Dam, IdOf(reg, "Bella"));
    QCOMPARE(reg.GetBioRecord(IdOf(reg, "Bella"))->m_Sire, 0);
    QCOMPARE(reg.GetBioRecord(IdOf(reg, "Bella"))->Title(), QStringLiteral("Ch"));
    QCOMPARE(messages.size(), 1);
    // Preselected, holding data, or both; not the owner the user unticked.
    QCOMPARE(UserFieldNames(reg),
             (QStringList {"Breed", "Breed No.", "Breeder", CmnColourWord(), "Reg. No."}));
    const CCmnRegUserFieldSet &fields = reg.GetFieldsSettings().GetUserFields();
    // The Breeder field's id is found through its position in the user field list; the value keeps
    // its ampersand and angle brackets unchanged.
    const int breeder = fields.m_Items.at(fields.FindField("Breeder", Qt::CaseSensitive)).second.m_Id;
    QCOMPARE(pup->GetValue(breeder, 0), QVariant(QStringLiteral("Smith & Jones <UK>")));

    // Remembered for the path: the next import starts from this choice.
    QSettings store;
    // The choice is keyed by the path, so it is read back through the same group function the
    // import uses.
    const QString group = BioLegacyImportSettingsGroup(kPath);
    QCOMPARE(store.value(group + QStringLiteral("/reffields")).toString(), QStringLiteral("25"));
}

void TestBioLegacyFileImport::cancelledOptionsImportNothing()
{
    const CTestSettingsScope settings;
    // A runner with no callback does not accept, so the import fails before it touches the
    // register and the pre-existing animal stays the only record.
    const CTestDialogRunnerScope runner;
    CBioReg reg(BioTestDefaultFieldsSettings());
    AddAnimal(reg, QStringLiteral("Kept"), 1);
    QStringList messages;
    QCOMPARE(Import(DogFile(), reg, messages), CCmnOutcome::FromError(QStringLiteral("Import cancelled")));
    QCOMPARE(reg.GetRecordCount(), 1);
    QCOMPARE(StoredKeys(), QStringList());
}

void TestBioLegacyFileImport::cancelledConversionChangesNothing()
{
    const CTestSettingsScope settings;
    const CTestDialogRunnerScope runner([](QDialog &dialog) { return OrvAcceptDialog(dialog); });
    CBioReg reg(BioTestDefaultFieldsSettings());
    AddAnimal(reg, QStringLiteral("Kept"), 1);
    CCmnProgressDialog progress;
    // Cancelled before the import starts, so the conversion returns Cancelled rather than the
    // options error, and it must add no animals, fields or settings even though the options were
    // accepted.
    progress.cancel();
    QStringList messages;
    QCOMPARE(Import(DogFile(1000), reg, messages, kPath, &progress), CCmnOutcome::Cancelled());
    QCOMPARE(reg.GetRecordCount(), 1);
    QCOMPARE(UserFieldNames(reg), QStringList());
    QCOMPARE(StoredKeys(), QStringList());
}

// While the conversion runs unseen, the window behind it keeps painting and its
// timers keep firing; the user's input alone waits, which the platform's queue
// holds and a test cannot post.
void TestBioLegacyFileImport::windowKeepsRunningBeforeProgressShows()
{
    const CTestSettingsScope settings;
    const CTestDialogRunnerScope runner([](QDialog &dialog) { return OrvAcceptDialog(dialog); });
    CBioReg reg(BioTestDefaultFieldsSettings());
    CCmnProgressDialog progress;
    bool fired = false;
    // Queued before the import, this timer can only have fired if the conversion processed events
    // while it ran.
    QTimer::singleShot(0, [&fired] { fired = true; });
    QStringList messages;
    QCOMPARE(Import(DogFile(1000), reg, messages, kPath, &progress), CCmnOutcome());
    // A conversion of this length finishes without showing the progress dialog.
    QVERIFY(!progress.isVisible());
    QVERIFY(fired);
}

void TestBioLegacyFileImport::unreadableFilesNameTheProduct_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("product");
    // The first 200 bytes of a valid file, which must fail with the same message as plain garbage.
    const QByteArray cut = DogFile().left(200);
    QTest::newRow("halvane, garbage") << "/kennel/dogs.rdf" << QByteArray("not a pedigree")
                                      << "Halvane (any version between 3.23c and 5.20)";
    // The product named in the error follows the path, not the contents; two different extensions
    // give the same product, and the empty file under the third path gives the other one.
    QTest::newRow("halvane, cut short") << "/kennel/DOGS.BDB" << cut << "Halvane (any version between 3.23c and 5.20)";
    QTest::newRow("dunmarra") << "/kennel/cats.gpd" << QByteArray() << "Dunmarra (any version between 2.07a and 3.20)";
}

void TestBioLegacyFileImport::unreadableFilesNameTheProduct()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, product);
    const CTestSettingsScope settings;
    const CTestDialogRunnerScope runner;
    CBioReg reg(BioTestDefaultFieldsSettings());
    QStringList messages;
    QCOMPARE(
        Import(bytes, reg, messages, path),
        CCmnOutcome::FromError(
            QStringLiteral("Unable to load file - invalid/unrecognized file format. Please check that the file is a "
                           "valid pedigree database created using %1.")
                .arg(product)));
    // No dialog may appear, because the format check fails before the options dialog.
    QCOMPARE(runner.Titles(), QStringList());
}

QTEST_MAIN(TestBioLegacyFileImport)
#include "tst_biolegacyfileimport.moc"
