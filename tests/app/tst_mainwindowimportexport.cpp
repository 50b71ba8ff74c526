/*
 * Runs the main window's import and export end to end and checks what lands in the register, in
 * the window's messages and in the boxes shown. Scopes answer the import wizard, the file chooser,
 * the message boxes and the URL opener in place of a user. Each slot writes its input into a
 * folder that init sets up and cleanup removes, imports it with ImportAutomatically or
 * OrvImportShowingBoxes, then compares pedigree lines, field lists and import notes with exact
 * texts. The round-trip slots export the imported herd with OrvExportTable and import the file
 * again, expecting the same pedigrees. main runs the whole case on a fixed 1366x768 screen.
 */
#include "bioreg.h"
#include "bioregrecord.h"
#include "cmncsvparser.h"
#include "cmnhtmlescape.h"
#include "cmnmessagesdialog.h"
#include "cmncsvformat.h"
#include "cmndate.h"
#include "cmnregvaluekind.h"
#include "cmntextfile.h"
#include "testpedigreefiles.h"
#include "cmnregfieldssettings.h"
#include "cmnreguserfieldset.h"
#include "cmnsystemlocale.h"
#include "nameditemstesting.h"
#include "document.h"
#include "bioregthemedforminterface.h"
#include "cmnregindexlistpanel.h"
#include "documentwidget.h"
#include "mainwindow.h"
#include "mainwindowdocumentfixture.h"
#include "mainwindowtesting.h"
#include "testdialogrunnerscope.h"
#include "testfilechooserscope.h"
#include "testherd.h"
#include "testmessageboxscope.h"
#include "testscreen.h"
#include "usertexts.h"
#include "testurlopenerscope.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QRegularExpression>
#include <QTextCodec>
#include <QTest>

// A breeder's text files through the window's import: the encoding and the columns
// decided from the whole file, what the import leaves out and says; and the tables
// the window exports, which the import reads back as the same herd.
class TestMainWindowImportExport : public QObject, private CMainWindowDocumentFixture
{
    Q_OBJECT
private slots:
    // QTest runs initTestCase once before all slots, and init and cleanup around each slot, so
    // every slot starts with its own folder.
    void initTestCase();
    void init();
    void cleanup();

    // Each _data slot fills rows that QFETCH reads in the slot of the same name, and the slot runs
    // once per row.
    void ownExportsImportAgain_data();
    void ownExportsImportAgain();
    void exportedCoefficientsAreEachAnimals();
    void encodingComesFromTheWholeFile_data();
    void encodingComesFromTheWholeFile();
    void bytesTheEncodingCannotReadStopTheImport();
    void columnsAreDecidedPastTheSample_data();
    void columnsAreDecidedPastTheSample();
    void earTagHerdComesBackWithEveryParent_data();
    void earTagHerdComesBackWithEveryParent();
    void missingColumnSendsToTheColumnsPage();
    void fileWithoutParentsIsAListOfAnimals();
    void createdFileNothingOpensIsNamed();
    void importTellsSharedNamesApartBySex();
    void importNeverMakesAnAnimalItsOwnParent();
    void importSaysWhatItLeftOut_data();
    void importSaysWhatItLeftOut();
    void exportImportExportKeepsTheColumns();
    void importNamesTheDatesItCouldNotRead();
    void importNeverCutsWhatItLeftOut();
    void importCountsEveryColumnBeyondTheUserFields();
    void checkForErrorsNamesTheLoopsMembers();

private:
    // The pedigree to import: a generated herd written into the test's folder, or a
    // shared pedigree file by its set name.
    QString HerdFile(const QString &set);
};

namespace {

// The CSV file as a spreadsheet on a European Windows saves it: ";" between
// fields, quotes only around a field that needs them, Windows-1252, CR LF.
bool SaveAsSpreadsheet(const QString &from, const QString &to)
{
    // The read flag is checked only in the final return, so a file that cannot be read still
    // parses as no lines but makes the copy fail.
    bool read = false;
    const QStringList lines = CmnReadTextFileLines(from, &read);
    // The same settings exportedCoefficientsAreEachAnimals uses to read the window's export:
    // comma-separated, escape flag off.
    CCmnCsvFormat csv;
    csv.SetCommaSeparated(true);
    csv.SetEscapeFlag(false);
    const auto field = [](QString text) {
        if (!text.contains(u';') && !text.contains(u'"') && !text.contains(u'\n'))
            return text;
        return QLatin1Char('"') + text.replace(QLatin1String("\""), QLatin1String("\"\"")) + QLatin1Char('"');
    };
    QString text;
    // The heading is parsed on its own and put before the rows, so the same loop writes it as the
    // first line.
    for (const QStringList &fields :
         QList<QStringList>{CCmnCsvParser(csv).ParseHeader(lines)} + CCmnCsvParser(csv).ParseRows(lines)) {
        QStringList written;
        for (const QString &value : fields)
            written << field(value);
        // Each line ends in CR LF, the last one too.
        text += written.join(u';') + QStringLiteral("\r\n");
    }
    QFile file(to);
    // False when the export could not be read, the copy cannot be opened or no byte was written.
    return read && file.open(QIODevice::WriteOnly)
           && file.write(QTextCodec::codecForName("Windows-1252")->fromUnicode(text)) > 0;
}

// Counts as success only when the whole array was written. An empty array passes once the file
// opens.
bool WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Animals enough to fill the wizard's first 10,000 bytes, parents unknown.
QByteArray Founders(const char *format, int count)
{
    // Each copy has every "%1" replaced by its index, from 0 to count - 1. Founders("Founder
    // %1,,\n", 900) gives "Founder 0,,\n" to "Founder 899,,\n": 10 lines of 12 bytes, 90 of 13 and
    // 800 of 14, 12,490 bytes in all.
    QByteArray text;
    for (int i = 0; i < count; ++i)
        text += QByteArray(format).replace("%1", QByteArray::number(i));
    return text;
}

// The texts of the charts the window shows, as their boxes print them.
QStringList ChartTexts(const QWidget &window)
{
    QStringList texts;
    // Views without a scene are skipped. Callers only filter the list, so the order of the texts
    // does not matter.
    for (const QGraphicsView *view : window.findChildren<QGraphicsView *>()) {
        if (!view->scene())
            continue;
        for (const QGraphicsItem *item : view->scene()->items()) {
            // Only visible text items count, so the text of a box that is hidden cannot match a
            // filter.
            if (const auto *text = dynamic_cast<const QGraphicsTextItem *>(item); text && text->isVisible())
                texts.append(text->toPlainText());
        }
    }
    return texts;
}

} // namespace

void TestMainWindowImportExport::initTestCase()
{
    // Runs once for the whole case, before the first init.
    InitFramework();
}

void TestMainWindowImportExport::init()
{
    // Runs before each slot, so files written by one slot never reach the next; cleanup undoes it
    // after each slot.
    InitFolder();
}

void TestMainWindowImportExport::cleanup()
{
    CleanupFolder();
}

QString TestMainWindowImportExport::HerdFile(const QString &set)
{
    // A set name gives a path into the shared folder, e.g. "pedCows" gives
    // "<TestPedigreeDir>/pedCows.csv".
    if (!set.isEmpty())
        return TestPedigreeDir() + QLatin1Char('/') + set + QStringLiteral(".csv");
    // As a dairy herd's file holds it: founders first, ids as numbers.
    const QString path = PathOf(QStringLiteral("herd.csv"));
    // An empty path comes back when the generated herd cannot be written.
    return WriteTestPedigree(path, MakeTestHerd(3000, 9, 1)) ? path : QString();
}

void TestMainWindowImportExport::ownExportsImportAgain_data()
{
    // A row names the herd, the export's file name, whether a spreadsheet saves a copy, and the
    // codec and separator the import must report.
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("exportName");
    QTest::addColumn<bool>("spreadsheetCopy");
    QTest::addColumn<QString>("codec");
    QTest::addColumn<QString>("separator");
    // The values of a number field of the herd's, one cow after the other; none
    // when the herd has no such field.
    QTest::addColumn<QList<double>>("yields");

    // The shared pedigrees, when they are there, add a real herd of 6,547 cows.
    QStringList sets{QString()};
    // The pedCows rows are added only when the shared folder is set: 4 rows without it, 7 with it.
    if (!TestPedigreeDir().isEmpty())
        sets << QStringLiteral("pedCows");
    for (const QString &set : sets) {
        // The row tag starts with the set name, or "generated herd" for the empty set, e.g.
        // "pedCows, TAB text".
        const QByteArray herd = set.isEmpty() ? QByteArray("generated herd") : set.toLatin1();
        // The export's suffix goes with the separator expected: ".csv" with ",", ".txt" with a
        // tab.
        QTest::addRow("%s, CSV", herd.constData()) << set << "cows.csv" << false << "LOCALE" << "," << QList<double>();
        QTest::addRow("%s, TAB text", herd.constData())
            << set << "cows.txt" << false << "LOCALE" << "\t" << QList<double>();
        // The export opened and saved again by a spreadsheet on a European Windows.
        QTest::addRow("%s, CSV saved by a spreadsheet", herd.constData())
            << set << "cows.csv" << true << "windows-1252" << ";" << QList<double>();
    }
    // Shown with 3 decimals, held with all of them.
    QTest::newRow("generated herd with a number field, CSV")
        << QString() << "cows.csv" << false << "LOCALE" << ","
        << QList<double>{78.0588637919233, 0.1, 1e-7, 123456789.125, 3, -0.5};
}

void TestMainWindowImportExport::ownExportsImportAgain()
{
    QFETCH(QString, set);
    QFETCH(QString, exportName);
    QFETCH(bool, spreadsheetCopy);
    QFETCH(QString, codec);
    QFETCH(QString, separator);
    QFETCH(QList<double>, yields);
    // The file is read apart from the window, so the count the import reaches is checked against a
    // reading of its own.
    const QString herdFile = HerdFile(set);
    const CTestPedigreeFile file = ReadTestPedigree(herdFile);
    QVERIFY2(file.error.isEmpty(), qPrintable(file.error));

    CMainWindow window;
    CImportChoices choices;
    // choices is filled again by the second import, which the checks after it read.
    QVERIFY(ImportAutomatically(window, herdFile, &choices));
    CBioReg &reg = *window.Document()->GetRegister();
    QCOMPARE(reg.GetRecordCount(), file.Count());
    // The herd as a breeder keeps it: names of their own (the file's numbers
    // would equal the record numbers the export writes as IDs), a few dates. The
    // names that need quotes come first and last, in the wizard's sample and
    // far beyond it.
    const QString kennel = u"Bella vom Hause der Langen Wiesen und der Alten M\u00FChle am Schwarzwaldrand, Zuchts"_qs;
    // Fixes the name at 80 characters. Editing the literal to any other length fails here.
    QCOMPARE(kennel.size(), 80);
    const QStringList special{"Smith & Jones <UK>", kennel, u"M\u00FCller's Anna; 2nd"_qs};
    // The ids are sorted so the same cows get the special names in every run: i = 0, 1, 2 take the
    // three names, and the last id takes the quoted one in place of its "Daisy" name.
    QVector<int> ids = reg.GetRecordIds();
    std::sort(ids.begin(), ids.end());
    for (qsizetype i = 0; i < ids.size(); ++i) {
        CBioRegRecord *cow = reg.GetBioRecord(ids.at(i));
        // Every other cow gets "Daisy " before its name, so no name is a bare number that could be
        // taken for a record number.
        cow->m_Name = i < special.size() ? special.at(i) : QStringLiteral("Daisy ") + cow->m_Name;
        if (i == ids.size() - 1)
            cow->m_Name = QStringLiteral("\"Lucky\" of Smith, \"Jones\"");
        // Every seventh cow (i = 0, 7, 14 ...) is born on day 1 + i % 28 of March 2001: i = 7
        // gives 8/03/2001 and i = 28 gives 1/03/2001.
        if (i % 7 == 0)
            cow->SetValue(CBioRegRecord::kDateOfBirthField, CmnRegValueDate,
                          QVariant::fromValue(CCmnDate::Parse(QStringLiteral("%1/03/2001").arg(1 + i % 28),
                                                              QStringLiteral("dd/mm/yyyy"), 1)));
    }
    // Rebuilt after the names and dates change and before the pedigrees are taken as the expected
    // herd.
    reg.RebuildIndexLists();
    // Taken after the edits, so the round trip must bring back the new names and dates, not those
    // of the generated file.
    const QStringList herd = OrvPedigrees(reg);
    // A name of its own: the standard fields' "Weight" is a text, which the
    // import would fill with the texts as written.
    const QString yield = QStringLiteral("Milk Yield");
    QHash<QString, double> yielded;
    if (!yields.isEmpty()) {
        CCmnRegFieldsSettings settings = reg.GetFieldsSettings();
        CCmnRegUserFieldSet fields = settings.GetUserFields();
        // One above the highest user field id, so the new field cannot share an id with a field
        // the herd has.
        const int fieldId = settings.GetMaxUserFieldId() + 1;
        CCmnRegFieldContextMask shown;
        shown.SetContext(1, true);
        QVERIFY(fields.AddField(yield, CCmnRegUserField(fieldId, CCmnRegFieldDef(CmnRegFieldNumber, 0), shown))
                >= 0);
        settings.SetUserFields(fields);
        // The field is placed and the settings applied before any cow gets a value in it.
        settings.PlaceNewFields({CCmnRegNewFieldPlacement{0, 0, fieldId, 0}});
        reg.SetFieldsSettings(settings, false);
        for (qsizetype i = 0; i < ids.size(); ++i) {
            CBioRegRecord *cow = reg.GetBioRecord(ids.at(i));
            cow->SetValue(fieldId, CmnRegValueNumber, yields.at(i % yields.size()));
            // Kept by name, as the second import gives the cows record ids of its own.
            yielded.insert(cow->m_Name, yields.at(i % yields.size()));
        }
    }

    QString path = PathOf(exportName);
    // The only box the export may show is the question whether to view the file; any other box
    // fails the comparison.
    QCOMPARE(OrvExportTable(window, path), QStringList{"Would you like to view the file you just created?"});
    // The spreadsheet copy takes the export's place, so the second import reads the ";" file in
    // Windows-1252.
    if (spreadsheetCopy) {
        path = PathOf(QStringLiteral("cows-excel.csv"));
        QVERIFY2(SaveAsSpreadsheet(PathOf(exportName), path), "the export could not be read back");
    }

    // A second import into the same window, with no wizard step taken by hand.
    QVERIFY(ImportAutomatically(window, path, &choices));
    QVERIFY(choices.m_Automatic);
    QCOMPARE(choices.m_Codec, codec);
    QCOMPARE(choices.m_Separator, separator);
    const CBioReg &again = *window.Document()->GetRegister();
    QCOMPARE(again.GetRecordCount(), file.Count());
    // The pedigree lines must equal those taken before the export, name for name and parent for
    // parent.
    QCOMPARE(OrvPedigrees(again), herd);
    // The founders fill the wizard's sample, so the import finds the parents'
    // names itself, and says so; the file's coefficients are kept apart from the
    // chart's. Nothing differs from the file: no value is left out or unknown.
    // (The record check names the herd's own dates, a parent born after its calf.)
    const QStringList notes = OrvImportNotes(window.Messages());
    // Only notes of the form "The "<word>" column" are compared. A heading with a space, such as
    // "Milk Yield", falls outside this filter.
    QCOMPARE(notes.filter(QRegularExpression(QStringLiteral("^The \"\\w+\" column"))),
             (QStringList{"The \"Sire\" column holds names, not IDs: each sire is the animal of that name.",
                          "The \"Dam\" column holds names, not IDs: each dam is the animal of that name.",
                          "The \"Inbreeding\" column agrees with the coefficients of inbreeding Orvanta computes "
                          "from the parents: it was not kept a second time."}));
    // Any note saying a value was left out, read as unknown, ignored or left empty fails the row.
    QCOMPARE(notes.filter(QRegularExpression(QStringLiteral("left out|read as unknown|ignored|left empty"))),
             QStringList());
    // A number comes back as it was held, not as its field shows it.
    if (yields.isEmpty())
        return;
    const CCmnRegUserFieldSet &fields = again.GetFieldsSettings().GetUserFields();
    const qint32 index = fields.FindField(yield, Qt::CaseSensitive);
    // On failure, the message lists the names of the user fields the import made.
    QVERIFY2(index >= 0, qPrintable(OrvNamedListNames(fields).join(u',')));
    const CCmnRegUserField &field = fields.m_Items.at(index).second;
    QCOMPARE(field.m_Def.m_Type, CmnRegFieldNumber);
    QHash<QString, double> yieldedAgain;
    for (const int id : again.GetRecordIds()) {
        const CBioRegRecord *cow = again.GetBioRecord(id);
        // Values are compared as doubles, so a value rounded to the 3 decimals the field shows
        // would fail.
        yieldedAgain.insert(cow->m_Name, cow->GetValue(field.m_Id, CmnRegValueNumber).toDouble());
    }
    QCOMPARE(yieldedAgain, yielded);
}

void TestMainWindowImportExport::exportedCoefficientsAreEachAnimals()
{
    CMainWindow window;
    CImportChoices choices;
    QVERIFY(ImportAutomatically(window, HerdFile(QString()), &choices));
    CBioReg &reg = *window.Document()->GetRegister();
    // A cow made the daughter of her own daughter: she and all below her are in a loop.
    int mother = 0;
    int daughter = 0;
    for (const int id : reg.GetRecordIds()) {
        const int dam = reg.GetBioRecord(id)->m_Dam;
        if (dam > 0 && reg.GetBioRecord(dam)->m_Dam == 0) {
            mother = dam;
            daughter = id;
            break;
        }
    }
    QVERIFY(mother > 0);
    // The dam is set on the record directly, so the parent index is rebuilt before anything reads
    // it.
    reg.GetBioRecord(mother)->m_Dam = daughter;
    reg.RebuildParentIndex();
    // A short limit cuts most ancestries; eight decimals show what the cut changes.
    CBioInbreedingSettings settings;
    // A two-generation limit with six decimals applies to the texts the loop below reads and to
    // the export.
    settings.m_Generations = 2;
    settings.m_Decimals = 6;
    reg.SetInbreedingSettings(settings);

    // The coefficient of every animal by itself, as a form shows it.
    QHash<QString, QString> expected;
    for (const int id : reg.GetRecordIds()) {
        QString value;
        QString display;
        // The text of field -109 for each animal, in the default cell format, kept under the
        // animal's name.
        QVERIFY(reg.GetSpecialFieldValueText(id, -109, CCmnExportCellFormat(), value, display));
        expected.insert(reg.GetBioRecord(id)->m_Name, value);
    }
    // The daughter's text is "ERROR", so the export must write the same word for her and the
    // computed value for the others.
    QCOMPARE(expected.value(reg.GetBioRecord(daughter)->m_Name), QStringLiteral("ERROR"));

    const QString path = PathOf(QStringLiteral("cows.csv"));
    QCOMPARE(OrvExportTable(window, path), QStringList{"Would you like to view the file you just created?"});
    bool read = false;
    const QStringList lines = CmnReadTextFileLines(path, &read);
    QVERIFY(read);
    CCmnCsvFormat csv;
    csv.SetCommaSeparated(true);
    csv.SetEscapeFlag(false);
    const QStringList header = CCmnCsvParser(csv).ParseHeader(lines);
    // indexOf gives -1 when a label is not in the heading, and the check below then prints the
    // heading.
    const qsizetype nameColumn = header.indexOf(reg.GetFieldLabel(-101, false));
    const qsizetype coefficientColumn = header.indexOf(reg.GetFieldLabel(-109, false));
    QVERIFY2(nameColumn >= 0 && coefficientColumn >= 0, qPrintable(header.join(u',')));
    const QList<QStringList> rows = CCmnCsvParser(csv).ParseRows(lines);
    // One row per animal. Since the expected texts are kept by name, the herd's names must be
    // distinct for the counts to agree.
    QCOMPARE(rows.size(), expected.size());
    for (const QStringList &row : rows)
        QCOMPARE(row.at(coefficientColumn), expected.value(row.at(nameColumn)));
}

void TestMainWindowImportExport::encodingComesFromTheWholeFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("codec");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("messages");

    // The heading's 14 bytes and the founders' 12,490 give 12,504 bytes, all ASCII, past the
    // 10,000 the check asks for.
    const QByteArray founders = "Name,Sire,Dam\n" + Founders("Founder %1,,\n", 900);
    QVERIFY(founders.size() > 10000);
    // The two added lines hold four bytes beyond ASCII, one in the first and three in the second,
    // which the note counts as "(4)". All of them lie past the first 10,000 bytes, so reading only
    // those bytes would find nothing but ASCII.
    QTest::newRow("Windows-1252 accents after the first 10,000 bytes")
        << founders + "Ren\xE9" "e,,\nJos\xE9 M\xFCller,Ren\xE9" "e,\n" << "windows-1252"
        << QStringList{u"Ren\u00E9e"_qs, u"Jos\u00E9 M\u00FCller"_qs}
        << QStringList{u"The file is not UTF-8 and was read as windows-1252, which reads every letter beyond ASCII in "
                       u"it (4) as a letter of Western European languages, where macintosh, the nearest other, reads "
                       u"1 mark between letters and 3 capitals after small letters (\"Jos\u00E9\" would read "
                       u"\"Jos\u00C8\")."_qs};
    QTest::newRow("UTF-8 with a stray byte after 12,000 bytes")
        << "Name,Sire,Dam\nJ\xC3\xB6rg,,\n" + Founders("Founder %1,,\n", 900) + "Smith\x92s Rex,J\xC3\xB6rg,\n"
        << "LOCALE" << QStringList{u"J\u00F6rg"_qs, u"Smith\u2019s Rex"_qs}
        << QStringList{"Line 903 holds a byte that is not UTF-8: it was read as a Windows-1252 character."};
}

void TestMainWindowImportExport::encodingComesFromTheWholeFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, codec);
    QFETCH(QStringList, names);
    QFETCH(QStringList, messages);
    const QString path = PathOf(QStringLiteral("herd.csv"));
    QVERIFY(WriteBytes(path, bytes));

    CMainWindow window;
    CImportChoices choices;
    QVERIFY(ImportAutomatically(window, path, &choices));
    QCOMPARE(choices.m_Codec, codec);
    // Every expected name must be among the animals, and no animal's name may hold U+FFFD.
    const QStringList all = Names(*window.Document()->GetRegister());
    for (const QString &name : names)
        QVERIFY2(all.contains(name), qPrintable(name));
    for (const QString &name : all)
        QVERIFY2(!name.contains(QChar(QChar::ReplacementCharacter)), qPrintable(name));
    // The notes must equal the row's list exactly: nothing more, nothing in another order.
    QCOMPARE(OrvImportNotes(window.Messages()), messages);
}

void TestMainWindowImportExport::bytesTheEncodingCannotReadStopTheImport()
{
    // UTF-16 by its mark, but the last character is cut short.
    const QString path = PathOf(QStringLiteral("herd.txt"));
    const QString text = QStringLiteral("Name\tSire\tDam\r\nRex\t\t\r\nBella\t\t\r\n");
    // The UTF-16 code units follow the FF FE mark as they lie in memory.
    QByteArray bytes = QByteArray("\xFF\xFE")
                       + QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    bytes += 'x';
    QVERIFY(WriteBytes(path, bytes));

    CMainWindow window;
    // A saved document holding only Max, so the failed import can be shown to leave it as it was.
    SaveDocumentAs(window, PathOf(QStringLiteral("kennel.orv")), {QStringLiteral("Max")});
    const QSharedPointer<CDocument> before = window.Document();
    const CTestDialogRunnerScope runner([](QDialog &dialog) { return OrvFinishWizard(dialog); });
    CTestMessageBoxScope boxes;
    // The open must fail and show exactly one box.
    QVERIFY(!window.OpenDocument(path, 0));
    QCOMPARE(boxes.Texts().size(), 1);
    const QString shown = OrvShownRichText(boxes.Texts().first());
    QVERIFY2(shown.startsWith(QStringLiteral("Line 4 holds bytes that the UTF-16LE encoding cannot read. Nothing was "
                                             "imported: choose the file's encoding on the \"Character Encoding\" "
                                             "page of the import.")),
             qPrintable(shown));
    // The same document object is still open, with Max its only animal.
    QCOMPARE(window.Document(), before);
    QCOMPARE(Names(*window.Document()->GetRegister()), QStringList{"Max"});
}

void TestMainWindowImportExport::columnsAreDecidedPastTheSample_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("pup");
    QTest::addColumn<qsizetype>("count");
    QTest::addColumn<QStringList>("messages");

    // Founders first, more than the wizard's first 10,000 bytes hold; the pups
    // name them by their names. German headings decide their columns.
    const QByteArray german = "Name;Vater;Mutter;Geschlecht;Geburt\n" + Founders("Hund %1;;;M;\n", 500)
                              + Founders("H\xC3\xBCndin %1;;;F;\n", 500)
                              + "Welpe;Hund 7;H\xC3\xBCndin 9;F;05.02.2018\n";
    QTest::newRow("German headings, dates with dots")
        << german << u"Welpe: 2, 05/02/2018, Hund 7, H\u00FCndin 9"_qs << qsizetype(1001) << QStringList{};
    // 300 bulls, 300 cows and the calf give 601. The headings say nothing, so the notes say how
    // the values decided each column.
    const QByteArray iso = "Name,P1,P2,Kind,Born\n" + Founders("Bull %1,,,M,2001-03-04\n", 300)
                           + Founders("Cow %1,,,F,\n", 300) + "Calf,Bull 7,Cow 9,M,2019-03-25\n";
    QTest::newRow("ISO dates")
        << iso << "Calf: 1, 25/03/2019, Bull 7, Cow 9" << qsizetype(601)
        << QStringList{"The \"P1\" column was taken as Sire ID: its values name other animals of the file, most of "
                       "them male.",
                       "The \"P2\" column was taken as Dam ID: its values name other animals of the file, most of "
                       "them female.",
                       "The \"Kind\" column was taken as Sex: it holds only the words of the sexes."};
    // Microchip numbers as IDs and in a column of their own: past what a
    // whole-number column holds, they are read as text, none is left out, and
    // every parent is found by them.
    const QByteArray chips = "ID,Sire,Dam,Sex,Chip\n" + Founders("9000000000001%1,,,M,981000000000%1\n", 50)
                             + Founders("9000000000002%1,,,F,982000000000%1\n", 50)
                             + Founders("9000000000003%1,90000000000017,90000000000029,F,983000000000%1\n", 10);
    // Pup i = 5 is 90000000000035, with the male of i = 7 as sire and the female of i = 9 as dam.
    // The 50 + 50 + 10 lines give 110 animals.
    QTest::newRow("15-digit microchip numbers")
        << chips << "90000000000035: 2, , 90000000000017, 90000000000029" << qsizetype(110) << QStringList{};
}

void TestMainWindowImportExport::columnsAreDecidedPastTheSample()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, pup);
    QFETCH(qsizetype, count);
    QFETCH(QStringList, messages);
    const QString path = PathOf(QStringLiteral("zucht.csv"));
    QVERIFY(WriteBytes(path, bytes));

    CMainWindow window;
    CImportChoices choices;
    QVERIFY(ImportAutomatically(window, path, &choices));
    QVERIFY(choices.m_Automatic);
    const QStringList pedigrees = OrvPedigrees(*window.Document()->GetRegister());
    QCOMPARE(pedigrees.size(), count);
    // On failure, the message lists every pedigree line that holds the pup's name.
    QVERIFY2(pedigrees.contains(pup), qPrintable(pedigrees.filter(pup.section(QLatin1Char(':'), 0, 0)).join(u'|')));
    QCOMPARE(OrvImportNotes(window.Messages()), messages);
}

void TestMainWindowImportExport::earTagHerdComesBackWithEveryParent_data()
{
    QTest::addColumn<QString>("exportName");
    QTest::addColumn<QStringList>("tags");
    QTest::addColumn<QStringList>("messages");

    const QStringList byNames{"The \"Sire\" column holds names, not IDs: each sire is the animal of that name.",
                              "The \"Dam\" column holds names, not IDs: each dam is the animal of that name."};
    const QStringList bothReadings{
        "The values of the \"Sire\" column are both IDs and names of animals in the file, of different animals: "
        "they were read as names, as the heading does not say ID.",
        "The values of the \"Dam\" column are both IDs and names of animals in the file, of different animals: "
        "they were read as names, as the heading does not say ID."};
    // Tags 101 to 105 cannot be taken for the numbers 1 to 5, while 1 to 5 in another order can.
    // The reordered rows therefore expect the notes that the values are both IDs and names.
    const QStringList above{"101", "102", "103", "104", "105"};
    const QStringList reordered{"3", "1", "5", "2", "4"};
    QTest::newRow("CSV, tags above the record numbers") << "herd.csv" << above << byNames;
    QTest::newRow("TAB, tags above the record numbers") << "herd.txt" << above << byNames;
    QTest::newRow("CSV, tags 1-5 in another order") << "herd.csv" << reordered << bothReadings;
    QTest::newRow("TAB, tags 1-5 in another order") << "herd.txt" << reordered << bothReadings;
}

void TestMainWindowImportExport::earTagHerdComesBackWithEveryParent()
{
    QFETCH(QString, exportName);
    QFETCH(QStringList, tags);
    QFETCH(QStringList, messages);

    CMainWindow window;
    QVERIFY(OrvNewDocument(window));
    CBioReg &reg = *window.Document()->GetRegister();
    // Two founders, their son and daughter, and a pup of the son and the daughter.
    const int sire = AddAnimal(reg, tags.at(0), 1);
    const int dam = AddAnimal(reg, tags.at(1), 2);
    const int son = AddAnimal(reg, tags.at(2), 1, sire, dam);
    const int daughter = AddAnimal(reg, tags.at(3), 2, sire, dam);
    AddAnimal(reg, tags.at(4), 1, son, daughter);
    const QStringList herd = OrvPedigrees(reg);

    const QString path = PathOf(exportName);
    QCOMPARE(OrvExportTable(window, path), QStringList{"Would you like to view the file you just created?"});
    CImportChoices choices;
    QVERIFY(ImportAutomatically(window, path, &choices));
    QVERIFY(choices.m_Automatic);
    QCOMPARE(OrvPedigrees(*window.Document()->GetRegister()), herd);
    // Every row adds the note about the Inbreeding column after the row's own notes.
    QCOMPARE(OrvImportNotes(window.Messages()),
             messages
                 + QStringList{
                     "The \"Inbreeding\" column agrees with the coefficients of inbreeding Orvanta computes from the "
                     "parents: it was not kept a second time."});
}

void TestMainWindowImportExport::missingColumnSendsToTheColumnsPage()
{
    // Read right (three columns), but no column can tell the animals apart.
    const QString path = PathOf(QStringLiteral("colours.csv"));
    // Three columns and two equal rows, with no column a name or ID could be read from.
    QVERIFY(WriteBytes(path, "Farbe;Gewicht;Box\nblack;31;1\nblack;31;1\n"));
    // Finishes the wizard, then rejects it, so the open ends without a document and the box that
    // explains why can be checked.
    const CTestDialogRunnerScope runner([](QDialog &dialog) {
        OrvFinishWizard(dialog);
        dialog.reject();
        return int(QDialog::Rejected);
    });
    CMainWindow window;
    CTestMessageBoxScope boxes;
    QVERIFY(!window.OpenDocument(path, 0));
    QCOMPARE(boxes.Texts().size(), 1);
    const QString shown = OrvShownRichText(boxes.Texts().first());
    QVERIFY2(shown.startsWith(
                 QStringLiteral("No column is marked \"Animal ID\": one must be, as it tells the animals apart.")),
             qPrintable(shown));
    QVERIFY2(shown.contains(QStringLiteral("The file was read as 3 columns. Click \"Customize\" on this \"Columns\" "
                                           "page and choose \"Animal ID\" in the Field row of the column that holds "
                                           "it.")),
             qPrintable(shown));
    // The text must not point to a "Go Back" button.
    QVERIFY2(!shown.contains(QStringLiteral("Go Back")), qPrintable(shown));
}

void TestMainWindowImportExport::fileWithoutParentsIsAListOfAnimals()
{
    // No column names parents: the animals come in without them. The colour
    // fills the field of that name a new file has; the weight a field of its own.
    const QString path = PathOf(QStringLiteral("colours.csv"));
    QVERIFY(WriteBytes(path, "Name;Farbe;Gewicht\nRex;black;31\nBella;brown;27\n"));
    CMainWindow window;
    CImportChoices choices;
    QVERIFY(ImportAutomatically(window, path, &choices));
    QVERIFY(choices.m_Automatic);
    CBioReg &reg = *window.Document()->GetRegister();
    // Two animals, both of sex 0, with no dates or parents.
    QCOMPARE(OrvPedigrees(reg), (QStringList{"Bella: 0, , , ", "Rex: 0, , , "}));
    const CCmnRegUserFieldSet &fields = reg.GetFieldsSettings().GetUserFields();
    const QString colour = CmnColourWord();
    // Exactly two user fields: the one named by CmnColourWord that a new file has, and one made
    // for Gewicht.
    QCOMPARE(OrvNamedListNames(fields), (QStringList{colour, "Gewicht"}));
    const auto value = [&](const QString &field) {
        // The field's id found by its name, and the first record matching "Rex" of any sex.
        const int id = fields.m_Items.at(fields.FindField(field, Qt::CaseSensitive)).second.m_Id;
        return reg.GetBioRecord(reg.FindMatchingRecords(CBioReg::AllSexes, QStringLiteral("Rex")).value(0))
            ->GetValue(id, CmnRegValueText)
            .toString();
    };
    QCOMPARE(value(colour), QStringLiteral("black"));
    // The summary's first line counts the animals and the links to a sire or dam.
    QCOMPARE(OrvImportSummary(window.Messages()).value(0), QStringLiteral("Read 2 animals from the file, with 0 links "
                                                                          "to a sire or dam."));
}

void TestMainWindowImportExport::createdFileNothingOpensIsNamed()
{
    // The folder's "&", "<" and ">" must reach the warning HTML-escaped.
    QVERIFY(QDir().mkpath(PathOf(QStringLiteral("Smith & Jones <UK>"))));
    const QString path = PathOf(QStringLiteral("Smith & Jones <UK>/herd.csv"));
    CMainWindow window;
    QVERIFY(ShowWithNewDocument(window));
    OrvStoreAnimal(*window.Document()->GetRegister(), QStringLiteral("Rex"), 1);
    // A desktop whose launcher finds no program for the file.
    CTestUrlOpenerScope opener;
    // The opener reports that no program opened the file.
    opener.m_Opens = false;
    const CTestFileChooserScope chooser(path);
    CTestMessageBoxScope boxes;
    // Yes to viewing the file, so the window asks the opener and then shows the warning.
    boxes.Answer(QMessageBox::Yes);
    const CTestDialogRunnerScope runner([](QDialog &dialog) { return OrvFinishWizard(dialog); });
    window.ExportAction()->trigger();

    // Exactly one URL was asked for: the file that was written.
    QCOMPARE(opener.m_Urls, QList<QUrl>{QUrl::fromLocalFile(path)});
    QCOMPARE(boxes.Texts(),
             (QStringList{"Would you like to view the file you just created?",
                          QStringLiteral("<p>No program was found to open the file you just created. It was "
                                         "written to %1.</p>")
                              .arg(CmnHtmlEscape(Native(path)))}));
    // The second box, the one about no program, is a warning.
    QCOMPARE(boxes.Requests().at(1).m_Icon, QMessageBox::Warning);
}

void TestMainWindowImportExport::importTellsSharedNamesApartBySex()
{
    // No ID column: the names are the key. Bella the bitch and Bella the dog
    // are both parents of the pup.
    const QString path = OrvWriteImportFile(*m_Folder, QStringLiteral("bellas.csv"),
                                         "Name,Sex,Sire,Dam\nBella,F,,\nBella,M,,\nPup,M,Bella,bella\n"
                                         "bella,F,,\nRex,M,,\nRex,,,\nPup 2,F,Rex,\n");
    CMainWindow window;
    // No box is shown, only notes.
    QCOMPARE(OrvImportShowingBoxes(window, path), QStringList());
    const CBioReg &reg = *window.Document()->GetRegister();
    QCOMPARE(OrvPedigrees(reg), (QStringList{"Bella: 1, , , ", "Bella: 2, , , ", "Pup 2: 2, , Rex, ",
                                          "Pup: 1, , Bella, Bella", "Rex: 0, , , ", "Rex: 1, , , "}));
    // Every sire found must be male (1) and every dam female (2).
    for (const int id : reg.GetRecordIds()) {
        const CBioRegRecord *animal = reg.GetBioRecord(id);
        if (animal->m_Sire > 0)
            QCOMPARE(reg.GetBioRecord(animal->m_Sire)->m_Sex, 1);
        if (animal->m_Dam > 0)
            QCOMPARE(reg.GetBioRecord(animal->m_Dam)->m_Sex, 2);
    }
    // What differs from the file comes first, then the readings taken.
    QCOMPARE(OrvImportNotes(window.Messages()),
             (QStringList{"Line 5 repeats line 2 (bella): it was left out.",
                          "Line 3, Bella (male) and Bella on line 2 (female) differ in sex: they are two animals.",
                          "Line 7, Rex (unknown) and Rex on line 6 (male) differ in sex: they are two animals.",
                          "Line 8, more than one animal is named Rex (lines 6 and 7): the sire is the one on line 6 "
                          "(the first male of that name, else the first of unknown sex)."}));
}

void TestMainWindowImportExport::importNeverMakesAnAnimalItsOwnParent()
{
    const QString path = OrvWriteImportFile(*m_Folder, QStringLiteral("max.csv"),
                                         "Name,Sex,Sire,Dam\nMax,M,Max,\nBella,F,,\nPup,M,Max,Bella\n"
                                         "Alpha,M,Beta,\nBeta,M,Alpha,\n");
    CMainWindow window;
    QCOMPARE(OrvImportShowingBoxes(window, path), QStringList());
    const CBioReg &reg = *window.Document()->GetRegister();
    // Max loses only his own sire, and the pup keeps Max as sire. Alpha and Beta are kept as each
    // other's sires.
    QCOMPARE(OrvPedigrees(reg), (QStringList{"Alpha: 1, , Beta, ", "Bella: 2, , , ", "Beta: 1, , Alpha, ",
                                          "Max: 1, , , ", "Pup: 1, , Max, Bella"}));
    QCOMPARE(OrvImportNotes(window.Messages()),
             (QStringList{"Line 2, Max is named as its own sire: the sire was left empty.",
                          "Self-parenting loop, imported as the file gives it: Alpha (line 5) -> Beta (line 6) -> "
                          "Alpha (line 5)."}));

    // The pup's chart gives its coefficient, where Max as his own sire made it an error.
    CBioRegThemedFormInterface &forms = *window.DocumentWidget()->FormController();
    // Typing "Pup" into the pedigree list's find box, then waiting until a chart shows a text with
    // "Pup".
    QTest::keyClicks(forms.RecordLists().Panel(CBioRegFormRecordLists::PedigreeList).FindBox(), QStringLiteral("Pup"));
    QTRY_VERIFY(!ChartTexts(window).filter(QStringLiteral("Pup")).isEmpty());
    // Exactly one chart text holds "Inbreeding": the box naming the pup, with a coefficient of
    // 0.00%.
    QCOMPARE(ChartTexts(window).filter(QStringLiteral("Inbreeding")),
             QStringList{"Pedigree Of\nPup\nSex: Male\nInbreeding: 0.00%"});
}

void TestMainWindowImportExport::importSaysWhatItLeftOut_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("animals");
    // The file's path takes the place of %1.
    const QStringList none{QStringLiteral("<p>There are no animals in this file: it is empty or holds only a "
                                          "heading.<br/><br/>File (%1)</p>")};
    // Max's line has six values against four headings: "extra" and "more" are the 2 left out.
    QTest::newRow("values beyond the heading")
        << QByteArray("Name,Sex,Sire,Dam\nMax,M,,,extra,more\nBella,F,,\n") << QStringList()
        << QStringList{"Line 2, 2 values beyond the file's 4 columns were left out."}
        << QStringList{"Bella: 2, , , ", "Max: 1, , , "};
    QTest::newRow("empty") << QByteArray() << none << QStringList() << QStringList();
    QTest::newRow("only a heading") << QByteArray("Name,Sex,Sire,Dam\r\n") << none
                                    << QStringList() << QStringList();
    QTest::newRow("only NUL bytes") << QByteArray(3000, '\0') << none
                                    << QStringList() << QStringList();
    // Both lines lack a name, so no animal is made and the box lists each line ignored.
    QTest::newRow("no line gives an animal")
        << QByteArray("Name,Sex,Sire,Dam\n,M,,\n,F,,\n")
        << QStringList{"<p>No animal could be read from this file:<br/>Line 2, animal with no ID, ignored.<br/>Line 3, "
                       "animal with no ID, ignored.<br/><br/>File (%1)</p>"}
        << QStringList() << QStringList();
}

void TestMainWindowImportExport::importSaysWhatItLeftOut()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, animals);
    // The file is named by the row's tag, e.g. "only a heading.csv".
    const QString path = OrvWriteImportFile(*m_Folder, QString::fromLatin1(QTest::currentDataTag()) + ".csv", file);
    for (QString &box : boxes)
        box = box.arg(QDir::toNativeSeparators(path));
    CMainWindow window;
    QCOMPARE(OrvImportShowingBoxes(window, path), boxes);
    // A document is open only for rows expecting animals, and only then are its pedigrees and
    // notes checked.
    QCOMPARE(window.HasDocument(), !animals.isEmpty());
    if (window.HasDocument()) {
        QCOMPARE(OrvPedigrees(*window.Document()->GetRegister()), animals);
        QCOMPARE(OrvImportNotes(window.Messages()), messages);
    }
}

void TestMainWindowImportExport::exportImportExportKeepsTheColumns()
{
    const QString path = OrvWriteImportFile(*m_Folder, QStringLiteral("herd.csv"),
                                         "Name,Sex,Sire,Dam,Colour\nMax,M,,,Red\nBella,F,,,Black\n"
                                         "Pup,M,Max,Bella,Red\n");
    CMainWindow window;
    QCOMPARE(OrvImportShowingBoxes(window, path), QStringList());
    const QStringList herd = OrvPedigrees(*window.Document()->GetRegister());
    // The file's first line, or an empty string when it cannot be read or is empty.
    const auto heading = [](const QString &file) {
        bool read = false;
        const QStringList lines = CmnReadTextFileLines(file, &read);
        return read && !lines.isEmpty() ? lines.first() : QString();
    };
    const QString first = PathOf(QStringLiteral("first.csv"));
    QCOMPARE(OrvExportTable(window, first), QStringList{"Would you like to view the file you just created?"});
    // The first export must carry both the Colour column and an Inbreeding column.
    QVERIFY2(heading(first).contains(QStringLiteral("Colour")) && heading(first).contains(QStringLiteral("Inbreeding")),
             qPrintable(heading(first)));

    // The export's coefficient comes back as the computed column, not as a field of its own.
    QCOMPARE(OrvImportShowingBoxes(window, first), QStringList());
    const CBioReg &again = *window.Document()->GetRegister();
    QCOMPARE(OrvPedigrees(again), herd);
    // After the second import the only user field is Colour: the Inbreeding column made none.
    QCOMPARE(OrvNamedListNames(again.GetFieldsSettings().GetUserFields()), QStringList{"Colour"});
    QVERIFY2(window.Messages().contains(QStringLiteral(
                 "The \"Inbreeding\" column agrees with the coefficients of inbreeding Orvanta computes from the "
                 "parents: it was not kept a second time.")),
             qPrintable(window.Messages().join(u'\n')));

    // The second export of the same herd has the same columns.
    const QString second = PathOf(QStringLiteral("second.csv"));
    QCOMPARE(OrvExportTable(window, second), QStringList{"Would you like to view the file you just created?"});
    // The export after the round trip writes the very same heading.
    QCOMPARE(heading(second), heading(first));
}

void TestMainWindowImportExport::importNamesTheDatesItCouldNotRead()
{
    const QString path = OrvWriteImportFile(*m_Folder, QStringLiteral("born.csv"),
                                         "Name,Sex,Sire,Dam,Born\nMax,M,,,13/03/2019\nBella,F,,,late spring\n"
                                         "Pup,F,Max,Bella,\n");
    CMainWindow window;
    QCOMPARE(OrvImportShowingBoxes(window, path), QStringList());
    // Max keeps his date, Bella has none since "late spring" is no date, and the pup has an empty
    // cell.
    QCOMPARE(OrvPedigrees(*window.Document()->GetRegister()),
             (QStringList{"Bella: 2, , , ", "Max: 1, 13/03/2019, , ", "Pup: 2, , Max, Bella"}));
    // The message names the format the import used, which the Columns page sets,
    // and the summary counts the value left out.
    const QStringList messages = OrvImportNotes(window.Messages());
    // One note only, and the summary names what was not read.
    QCOMPARE(messages.size(), 1);
    QVERIFY(OrvImportSummary(window.Messages()).contains(QStringLiteral("Not read, as named above: 1 in \"Born\".")));
    // The message must spell out the format used, with its example.
    const QRegularExpression expected(QStringLiteral(
        R"(^Line 3, Bella: "late spring" in the "Born" column is not a date )"
        R"(\(day/month/year, e\.g\. 01/02/2014 = 1 February 2014\) and was left out\.$)"));
    QVERIFY2(expected.match(messages.first()).hasMatch(), qPrintable(messages.first()));
}

void TestMainWindowImportExport::importNeverCutsWhatItLeftOut()
{
    QByteArray file = "Name,Sex,Sire,Dam\nBella,F,,\n";
    for (int i = 0; i < 3000; ++i)
        file += "Max,M,,\n";
    const QString path = OrvWriteImportFile(*m_Folder, QStringLiteral("max.csv"), file);
    CMainWindow window;
    QCOMPARE(OrvImportShowingBoxes(window, path), QStringList());
    QCOMPARE(Names(*window.Document()->GetRegister()), (QStringList{"Bella", "Max"}));
    // Every row left out is named: a cap would hide the very losses.
    const QStringList messages = OrvImportNotes(window.Messages());
    QCOMPARE(messages.size(), 2999);
    QCOMPARE(messages.first(), QStringLiteral("Line 4 repeats line 3 (Max): it was left out."));
    QCOMPARE(messages.last(), QStringLiteral("Line 3002 repeats line 3 (Max): it was left out."));
}

void TestMainWindowImportExport::importCountsEveryColumnBeyondTheUserFields()
{
    // A heading far longer than the wizard's sample: the columns beyond it count too.
    QByteArray heading = "Name,Sex,Sire,Dam";
    QByteArray row = "Max,M,,";
    // Columns 5 to 10002 add 9,998 Note headings to the four, 10,002 columns in all, far beyond
    // the sample.
    for (int column = 5; column <= 10002; ++column) {
        heading += ",Note" + QByteArray::number(column);
        row += ",x";
    }
    const QString path = OrvWriteImportFile(*m_Folder, QStringLiteral("wide.csv"), heading + "\n" + row + "\n");
    CMainWindow window;
    QCOMPARE(OrvImportShowingBoxes(window, path), QStringList());
    // The fields stop at 200.
    QCOMPARE(window.Document()->GetRegister()->GetFieldsSettings().GetUserFields().m_Items.size(), 200);
    // Every column but the fields made and the few built-in ones (name, sex,
    // parents) counts, not only those of the wizard's sample.
    const QRegularExpression limit(QStringLiteral(
        R"(^The number of user defined fields exceeded the maximum allowed with Orvanta;  (\d+) input columns were )"
        R"(discarded\. Orvanta has a maximum of 200 user fields\.$)"));
    const QStringList messages = OrvImportNotes(window.Messages());
    QCOMPARE(messages.size(), 1);
    const QRegularExpressionMatch match = limit.match(messages.first());
    QVERIFY2(match.hasMatch(), qPrintable(messages.first()));
    // Discarded columns plus the 200 fields plus the built-in ones make 10,002: 9,799 discarded
    // leaves 3 built-in, 9,798 leaves 4. Any other count fails.
    const int builtIn = 10002 - 200 - match.captured(1).toInt();
    QVERIFY2(builtIn >= 3 && builtIn <= 4, qPrintable(messages.first()));
}

void TestMainWindowImportExport::checkForErrorsNamesTheLoopsMembers()
{
    // Alpha and Beta sire each other, and neither has a dam: only a walk up from
    // one of them finds the loop.
    const QString path = OrvWriteImportFile(*m_Folder, QStringLiteral("loop.csv"),
                                         "Name,Sex,Sire,Dam\nAlpha,M,Beta,\nBeta,M,Alpha,\n");
    CMainWindow window;
    QCOMPARE(OrvImportShowingBoxes(window, path), QStringList());
    CBioRegThemedFormInterface &forms = *window.DocumentWidget()->FormController();
    // Typing "Alpha" into the find box, then waiting until the check action is enabled.
    QTest::keyClicks(forms.RecordLists().Panel(CBioRegFormRecordLists::PedigreeList).FindBox(),
                     QStringLiteral("Alpha"));
    QTRY_COMPARE(window.findChild<QAction *>(QStringLiteral("Pedigree_CheckRecord"))->isEnabled(), true);

    QStringList found;
    // Keeps the messages of a CCmnMessagesDialog and accepts every dialog, so the check runs
    // without a user.
    const CTestDialogRunnerScope runner([&found](QDialog &dialog) {
        if (auto *findings = qobject_cast<CCmnMessagesDialog *>(&dialog))
            found = findings->Messages();
        return OrvAcceptDialog(dialog);
    });
    CTestMessageBoxScope boxes;
    window.findChild<QAction *>(QStringLiteral("Pedigree_CheckRecord"))->trigger();
    // No box is shown: the findings come only in the messages dialog.
    QCOMPARE(boxes.Texts(), QStringList());
    // One finding, naming both members of the loop from Alpha round to Alpha again.
    QCOMPARE(found, QStringList{"Alpha: self-parenting loop: Alpha -> Beta -> Alpha"});
}

// The window tests run on a common laptop's screen.
int main(int argc, char *argv[])
{
    // Runs the case on a 1366x768 screen.
    return OrvExecOnScreen<TestMainWindowImportExport>(QSize(1366, 768), argc, argv);
}
#include "tst_mainwindowimportexport.moc"
