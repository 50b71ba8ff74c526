/*
 * Tests the delimited-text import of a breeding register, mostly by feeding a file's bytes to
 * BioImportDelimitedText through Import, or to the wizard's automatic path through
 * OrvImportAutomatically, then reading the result back. Helpers in the anonymous namespace turn
 * the register's records, user fields and drop-down lists into short strings such as "Rex/1//", so
 * that one QCOMPARE checks a whole import against the expected text and messages. Generators
 * seeded through QRandomGenerator build pedigrees and files with mixed line endings that repeat
 * exactly for each seed. init builds the dog terminology before every test and cleanup destroys it
 * after, which is why every expected message speaks of dogs. CScriptedProgress records the phases,
 * maximums and values the import reports and can cancel the import in a chosen phase.
 */
#include "biodelimitedtextimport.h"
#include "bioimportcols.h"
#include "bioimportledger.h"
#include "cmncsvlinecensus.h"
#include "cmntext.h"
#include "bioimportreport.h"
#include "bioreg.h"
#include "bioregrecord.h"
#include "../reg/bioregtesting.h"
#include "bioterminology.h"
#include "bioterminologysettings.h"
#include "cmnappdescriptor.h"
#include "cmncsvformat.h"
#include "cmndate.h"
#include "cmnframework.h"
#include "cmnprogress.h"
#include "cmnregfieldlookup.h"
#include "cmnreglookuplists.h"
#include "cmnreguserfieldset.h"
#include "cmnregvaluekind.h"
#include "cmntextencoding.h"
#include "faildevice.h"
#include "importautomatically.h"
#include "importmessagestesting.h"
#include "outcometesting.h"
#include "testeventgaprecorder.h"
#include "testsettingsscope.h"
#include "testspreadsheet.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QRandomGenerator>
#include <QSet>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <optional>

namespace {

// Records what the import reports and cancels once the given phase has begun.
class CScriptedProgress : public CCmnProgress
{
public:
    // Appends, so m_Phases.last() is always the phase the import is in now; SetProgress files
    // values under it and WasCanceled records it as the phase of the cancel.
    void NextPhase(const QString &text) override { m_Phases.append(text); }
    // One entry per call, in call order; countsProgressPerMille compares the whole list, so an
    // extra or missing SetMaximum call in any phase shows up there.
    void SetMaximum(int maximum) override { m_Maximums.append(maximum); }
    // m_Last keeps the latest value whatever the phase, and m_Values files it under the current
    // phase as well, so a test can read one phase's values apart from the others.
    void SetProgress(int value) override
    {
        m_Last = value;
        // A value told before any NextPhase call has no phase to be filed under: only m_Last keeps
        // it.
        if (!m_Phases.isEmpty())
            m_Values[m_Phases.last()].append(value);
    }
    // Once it has answered true it keeps answering true, because m_CancelledIn is then non-empty.
    // Before that it cancels only after the phase named by m_CancelIn has begun, and only while
    // the watched register, if one is given, holds at least one record.
    bool WasCanceled() const override
    {
        if (!m_CancelledIn.isEmpty())
            return true;
        // contains rather than a comparison with the last phase: a check made in a later phase
        // also cancels, and cancelLeavesNoRecords then sees that phase in m_CancelledIn and fails.
        if (m_CancelIn.isEmpty() || !m_Phases.contains(m_CancelIn))
            return false;
        // With a register given, the import is not cancelled until it has stored a record, so the
        // cancel lands while animals are being added whatever the speed of the build.
        if (m_CancelOnceStoredIn && m_CancelOnceStoredIn->GetRecordCount() == 0)
            return false;
        // The current phase at the first cancel; mutable because WasCanceled is const.
        m_CancelledIn = m_Phases.last();
        return true;
    }

    // Empty means the progress never cancels, as in countsProgressPerMille and
    // checkingTellsHowFarItHasCome.
    QString m_CancelIn;
    // Given a register, Cancel waits in the phase until the register holds
    // records: a state of the work, where a count of questions about Cancel
    // would depend on the build's speed.
    const CBioReg *m_CancelOnceStoredIn = nullptr;
    // The phase of the first Cancel.
    mutable QString m_CancelledIn;
    // Every phase named by NextPhase, in order; tests compare it with the expected phase names.
    QStringList m_Phases;
    // Every maximum given by SetMaximum, in the order the import sets them.
    QList<int> m_Maximums;
    // -1 until the first SetProgress call.
    int m_Last = -1;
    // Each value told, by the phase it was told in.
    QHash<QString, QList<int>> m_Values;
};

// The outcome of one import run together with its messages, already split into notes and summary
// by Import.
struct CImportRun
{
    // The tests that expect success compare this with a default-constructed CCmnOutcome; a refusal
    // compares with CCmnOutcome::FromError and a cancel with CCmnOutcome::Cancelled.
    CCmnOutcome m_Result;
    // What differs from the file and the readings taken, then the closing summary.
    QStringList m_Messages;
    // The closing summary; several tests read its second entry (index 1) as the account of the
    // file's lines.
    QStringList m_Summary;
};


// The format most tests use: comma-separated, escape flag off, and the header line only when
// asked; Import uses it without a header unless told otherwise.
CCmnCsvFormat CommaFormat(bool header)
{
    CCmnCsvFormat format;
    format.SetCommaSeparated(true);
    format.SetEscapeFlag(false);
    format.SetHeaderFlag(header);
    return format;
}

// SetDefaults runs first so that settings the text leaves out keep their defaults. A text that
// does not parse stops the whole test binary through qFatal rather than failing one data row, so a
// mistyped column set never passes unseen.
CBioImportCols Columns(const QString &text)
{
    CBioImportCols cols;
    cols.SetDefaults();
    if (!cols.FromString(text))
        qFatal("bad column set");
    return cols;
}

// Wraps the bytes in a read-only QBuffer and runs BioImportDelimitedText with UTF-8 and the
// "LOCALE" line ending, an empty field context mask, a cap of 200 user fields with its note, and
// any extras. Defaults keep most callers to three arguments.
CImportRun Import(CBioReg &reg, const QByteArray &bytes, const CBioImportCols &cols,
                  const CCmnCsvFormat &format = CommaFormat(false), CCmnProgress *progress = nullptr,
                  int maxUserFields = 200, const CBioTextImportExtras &extras = {})
{
    // The buffer lives on this stack frame; the import reads it during the call and nothing keeps
    // it afterwards.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    CImportRun run;
    // The import appends every message it makes to run.m_Messages, notes and summary together, in
    // one list.
    run.m_Result = BioImportDelimitedText(reg, progress, run.m_Messages, CCmnRegFieldContextMask(),
                                          CCmnTextEncoding("UTF-8", "LOCALE", 0), format, cols, &buffer,
                                          maxUserFields, QStringLiteral("Orvanta has a maximum of 200 user fields."),
                                          extras);
    // The summary must be taken from the full list before the next line overwrites m_Messages with
    // the notes alone; swapping the two lines would build the summary from the notes.
    run.m_Summary = OrvImportSummary(run.m_Messages);
    run.m_Messages = OrvImportNotes(run.m_Messages);
    return run;
}

// "name/sex/sire/dam" per animal in id order, parents by name.
QString Animals(const CBioReg &reg)
{
    // One "name/sex/sire/dam" text per record, parents by name, so a whole register compares as
    // one string; the sex is printed as its integer (0, 1 or 2 in these tests).
    QStringList animals;
    QVector<int> ids = reg.GetRecordIds();
    // GetRecordIds gives no order these tests rely on: sorting makes the string follow the record
    // IDs, and so the order in which the import created the animals.
    std::sort(ids.begin(), ids.end());
    // A parent ID of zero or below means no parent and prints as empty, so "Rex/1//" is a male
    // with neither sire nor dam.
    const auto name = [&reg](int id) { return id > 0 ? reg.GetBioRecord(id)->m_Name : QString(); };
    for (const int id : ids) {
        const CBioRegRecord *animal = reg.GetBioRecord(id);
        animals.append(QStringLiteral("%1/%2/%3/%4").arg(animal->m_Name).arg(animal->m_Sex).arg(name(animal->m_Sire),
                                                                                             name(animal->m_Dam)));
    }
    // Joined with single blanks; names holding blanks stay whole inside the string, so callers
    // split it only where the names hold none.
    return animals.join(u' ');
}

// The names of the register's user fields in the order m_Items holds them.
QStringList UserFieldNames(const CBioReg &reg)
{
    QStringList names;
    for (const auto &item : reg.GetFieldsSettings().GetUserFields().m_Items)
        names.append(item.first);
    return names;
}

// The texts of the user field of that name, by animal in id order.
QList<std::pair<QString, QString>> FieldTexts(const CBioReg &reg, const QString &fieldName)
{
    const CCmnRegUserFieldSet &set = reg.GetFieldsSettings().GetUserFields();
    // Case-sensitive: "Owner" and "owner" are different fields here.
    const qint32 index = set.FindField(fieldName, Qt::CaseSensitive);
    QList<std::pair<QString, QString>> texts;
    QVector<int> ids = reg.GetRecordIds();
    std::sort(ids.begin(), ids.end());
    for (const int id : ids) {
        const CBioRegRecord *animal = reg.GetBioRecord(id);
        texts.append({animal->m_Name, index < 0 ? QString()
                                                : animal->GetValue(set.m_Items.at(index).second.m_Id, CmnRegValueText)
                                                      .toString()});
    }
    return texts;
}

// "name=value" per animal in id order, of the user field of that name.
QString FieldValues(const CBioReg &reg, const QString &fieldName)
{
    QStringList values;
    for (const auto &[name, text] : FieldTexts(reg, fieldName))
        values.append(QStringLiteral("%1=%2").arg(name, text));
    return values.join(u' ');
}

// The texts the user field's own drop-down list offers, in list order.
QStringList Offered(CBioReg &reg, const QString &fieldName)
{
    const CCmnRegUserFieldSet &set = reg.GetFieldsSettings().GetUserFields();
    const auto index = set.FindField(fieldName, Qt::CaseSensitive);
    CCmnRegFieldLookup *field = index < 0 ? nullptr : reg.GetLookupLists().FindField(set.m_Items.at(index).second.m_Id);
    CCmnRegLookupList *list = field ? field->PrivateList() : nullptr;
    if (!list)
        return {};
    // The list is flushed before its items are read.
    list->m_List.Flush();
    QStringList texts;
    for (const CCmnStringTriple &triple : list->m_List.Items())
        texts.append(triple.m_Text);
    return texts;
}

// The column sets these tests use most; their constant names give the roles of their columns in
// file order. Data rows append further settings such as ";nullid:0", ";cs:1" or extra columns, and
// Columns parses the joined text.
const QString kIdSireDamName = QStringLiteral("0;1:1,3,;2:2,3,;3:3,3,;4:6,1,");
const QString kTextIds = QStringLiteral("0;1:1,1,;2:2,1,;3:3,1,;4:6,1,");
const QString kIdNameParentNames = QStringLiteral("0;1:1,3,;2:6,1,;3:7,1,;4:8,1,");
// Name, sex, sire, dam: no ID column, so the names are the IDs.
const QString kNameKey = QStringLiteral("0;1:1,1,;2:4,1,;3:2,1,;4:3,1,;male:M;female:F");
// Text IDs, sire, dam and name under headings of their own.
const QString kHeadedTextIds = QStringLiteral("0;1:1,1,ID;2:2,1,Sire;3:3,1,Dam;4:6,1,Name");

// A pedigree as R or pandas writes it, made at random from the seed: row numbers
// under an empty heading (from 0 or 1; R's write.table leaves the heading out),
// numeric IDs that may overlap them under a heading the table lacks, the
// parents' IDs (some outside the file, some none), and maybe the sexes.
struct SRowNumberedPedigree
{
    // The whole file, heading included, as the generator wrote it.
    QByteArray m_Bytes;
    // "ID/sire/dam" of every animal, the parents outside the file as "ID//", sorted.
    QStringList m_Animals;
};

// The row count is 20 to 300 and the style picks the first row number (0 for style 0, else 1). The
// IDs are count distinct numbers taken from the 2 * count consecutive numbers that start at base,
// where base lies between 0 and count: with count 20 and base 5 the pool is 5 to 44, so IDs and
// row numbers may overlap.
SRowNumberedPedigree RowNumberedPedigree(quint32 seed)
{
    QRandomGenerator random(seed);
    const int count = random.bounded(20, 301);
    const int style = random.bounded(3); // pandas, R's write.csv, R's write.table
    const int first = style == 0 ? 0 : 1;
    const bool sexes = random.bounded(2) == 1;
    // Headings the key column may bear; the parents' headings come in sire and dam pairs, one pair
    // picked per file.
    const char *const keys[] = {"Ind", "Lfdnr", "UELN", "Code", "Stamboeknr"};
    const std::pair<const char *, const char *> parents[] = {
        {"Father", "Mother"}, {"Sire", "Dam"}, {"Sire UELN", "Dam UELN"}, {"Vader", "Moeder"},
        {"Stamboeknr vader", "Stamboeknr moeder"}};
    const auto &[sireHeading, damHeading] = parents[random.bounded(5)];
    // IDs from a range that starts at or below the row numbers' end, some skipped.
    const int base = random.bounded(0, count + 1);
    QList<int> pool;
    for (int i = 0; i < 2 * count; ++i)
        pool.append(base + i);
    // The generator itself drives std::shuffle, so the same seed always gives the same IDs.
    std::shuffle(pool.begin(), pool.end(), random);
    QList<int> ids = pool.mid(0, count);
    // Half of the files list the IDs in rising order, half shuffled.
    if (random.bounded(2) == 1)
        std::sort(ids.begin(), ids.end());
    const QSet<int> own(ids.cbegin(), ids.cend());
    // Parents outside the file take numbers no animal has, small ones too.
    QSet<int> outsideUsed[2];
    // Draws numbers in [1, base + 2 * count + 20) until one belongs to no animal of the file and
    // has not been drawn for the other role. An outside parent is therefore never both a sire and
    // a dam, but one may be drawn again for the same role and so shared by several animals.
    const auto outside = [&](int role) {
        for (;;) {
            const int id = random.bounded(1, base + 2 * count + 20);
            if (!own.contains(id) && !outsideUsed[1 - role].contains(id)) {
                outsideUsed[role].insert(id);
                return id;
            }
        }
    };
    // Style 0 writes the cells bare; the other styles enclose them in double quotes.
    const auto quoted = [&](const QByteArray &text) { return style == 0 ? text : '"' + text + '"'; };
    SRowNumberedPedigree pedigree;
    QByteArray &text = pedigree.m_Bytes;
    // The row-number column's heading: an empty quoted heading for style 1, an empty bare one for
    // style 0, and none at all for style 2, whose heading line is then one cell shorter than its
    // rows.
    if (style == 1)
        text += "\"\",";
    else if (style == 0)
        text += ",";
    text += quoted(keys[random.bounded(5)]) + ',' + quoted(sireHeading) + ',' + quoted(damHeading)
            + (sexes ? ',' + quoted("Sex") : QByteArray()) + '\n';
    QList<int> males;
    QList<int> females;
    // A missing parent is written as an empty cell in style 0 and as NA otherwise.
    const QByteArray none = style == 0 ? QByteArray() : QByteArray("NA");
    // Each parent: picks 0 and 1 give none, pick 9 an outside parent, and picks 2 to 8 an earlier
    // animal of the role's sex, or none while there is no such animal yet. Only earlier rows can
    // be parents, so the generated pedigree holds no loop.
    for (int row = 0; row < count; ++row) {
        const bool male = random.bounded(2) == 1;
        int parent[2] = {0, 0};
        for (int role = 0; role < 2; ++role) {
            const QList<int> &candidates = role == 0 ? males : females;
            const int pick = random.bounded(10);
            if (pick < 2 || (pick < 9 && candidates.isEmpty()))
                parent[role] = 0;
            else if (pick == 9)
                parent[role] = outside(role);
            else
                parent[role] = candidates.at(random.bounded(int(candidates.size())));
        }
        // The animal joins the males or females only after its parents were chosen, so it can
        // never be its own parent.
        const int id = ids.at(row);
        (male ? males : females).append(id);
        const auto cell = [&](int value) { return value ? QByteArray::number(value) : none; };
        // The row number is quoted like the other text cells in the quoting styles, while the ID
        // and parents stay bare numbers.
        text += quoted(QByteArray::number(first + row)) + ',' + QByteArray::number(id) + ',' + cell(parent[0]) + ','
                + cell(parent[1]) + (sexes ? ',' + quoted(male ? "M" : "F") : QByteArray()) + '\n';
        const auto name = [](int value) { return value ? QString::number(value) : QString(); };
        // The expected "ID/sire/dam"; linksGeneratedPedigreesWrittenWithRowNumbers compares it
        // with Animals after dropping the sex, since a file without a name column names each
        // animal by its ID.
        pedigree.m_Animals.append(QStringLiteral("%1/%2/%3").arg(id).arg(name(parent[0]), name(parent[1])));
    }
    // Each outside parent is also an animal of the register, with no parents of its own, hence
    // "ID//".
    for (const QSet<int> &used : outsideUsed) {
        for (const int id : used)
            pedigree.m_Animals.append(QStringLiteral("%1//").arg(id));
    }
    // A plain text sort; the test sorts the imported list the same way, so only the content must
    // match.
    pedigree.m_Animals.sort();
    return pedigree;
}

} // namespace

// QtTest calls each private slot as a test function and, where a slot named with "_data" exists,
// once per row that slot adds.
class TestBioRegImport : public QObject
{
    Q_OBJECT
private slots:
    // initTestCase runs once before the first test; init and cleanup run around each test
    // function.
    void initTestCase();
    void init();
    void cleanup();
    // Each "_data" slot fills the rows that the slot of the same name reads with QFETCH.
    void importsRows_data();
    void importsRows();
    void groupedMessagesNameTheirLines_data();
    void groupedMessagesNameTheirLines();
    void duplicateIdSaysWhatWasLeftOut_data();
    void duplicateIdSaysWhatWasLeftOut();
    void sexesFromTheParentsRoles_data();
    void sexesFromTheParentsRoles();
    void accountsForEveryLine_data();
    void accountsForEveryLine();
    void unbalancedAccountIsAFault();
    void readsLineEndsAlike_data();
    void readsLineEndsAlike();
    void readsGeneratedMixesOfLineEndsAlike();
    void keyAccountNamesTheColumnTheParentsName_data();
    void keyAccountNamesTheColumnTheParentsName();
    void accountHoldsTheImportToTheSecondReading_data();
    void accountHoldsTheImportToTheSecondReading();
    void reusesTheEvidenceCensusOnlyOfTheSameReading_data();
    void reusesTheEvidenceCensusOnlyOfTheSameReading();
    void leavesOutWhatNoValueHolds_data();
    void leavesOutWhatNoValueHolds();
    void storesValuesInFields();
    void namesAFieldWithoutHeadingAsTheReportDoes();
    void keepsTheIdsBesideTheNames_data();
    void keepsTheIdsBesideTheNames();
    void keepsOrNamesEveryColumnByItself_data();
    void keepsOrNamesEveryColumnByItself();
    void keepsValuesReadFromThemAsWritten_data();
    void keepsValuesReadFromThemAsWritten();
    void linksGeneratedPedigreesWrittenWithRowNumbers();
    void linksParentsWrittenOtherwise_data();
    void linksParentsWrittenOtherwise();
    void linksGeneratedParentsWrittenOtherwise();
    void wholeFileDecidesTheQuote();
    void readsMissingValuesAsEmpty_data();
    void readsMissingValuesAsEmpty();
    void namesTheColumnsLeftOut_data();
    void namesTheColumnsLeftOut();
    void offersTheKeptRowsValues_data();
    void offersTheKeptRowsValues();
    void limitsUserFields_data();
    void limitsUserFields();
    void namesSharedBySexesAreParentsBySex();
    void parentLoopsStayDataAndWalksEnd();
    void cancelLeavesNoRecords_data();
    void cancelLeavesNoRecords();
    void saysUnprovenDecisionsFirst();
    void changesAreNeverCutNoticesFoldByKind_data();
    void changesAreNeverCutNoticesFoldByKind();
    void foldedNoticesNameTheirLines();
    void foldedRowsWithoutIdAreCountedAsThoseAnimals();
    void fileWithoutAnimalsSaysSo_data();
    void fileWithoutAnimalsSaysSo();
    void refusesBeforeChangingAnything_data();
    void refusesBeforeChangingAnything();
    void reportsAReadError();
    void countsProgressPerMille();
    void checkingTellsHowFarItHasCome();
    void lastPhaseLetsEventsThrough();

private:
    // A data member, so it lives as long as the test object, across every test function.
    CTestSettingsScope m_Settings;
};

void TestBioRegImport::initTestCase()
{
    // Sets up the framework once for the whole run; the product display name set next appears in
    // messages that the expected texts spell out.
    CmnInitFramework(CCmnAppDescriptor());
    CmnGetAppDescriptor().m_ProductDisplayName = "Orvanta";
}

void TestBioRegImport::init()
{
    // Rebuilt before each test and set to the dog defaults, which makes the messages say "dog" and
    // "dogs"; cleanup destroys it, so no test sees another's terminology.
    BioInitTermEditableTable();
    BioCreateTerminology();
    CBioTerminologySettings dogs;
    dogs.ApplySpeciesDefaults(BioSpeciesDogs);
    BioSetTerminology(dogs);
}

void TestBioRegImport::cleanup()
{
    // Pairs with init: every test function starts from a terminology built afresh.
    BioDestroyTerminology();
}

// Each row gives a file, its column set, whether its first line is a heading, the expected animals
// as Animals writes them, and the expected notes in order.
void TestBioRegImport::importsRows_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("columns");
    QTest::addColumn<bool>("header");
    QTest::addColumn<QString>("animals");
    QTest::addColumn<QStringList>("messages");

    // Expected animals hold only the file's dogs, though importsRows adds "Before" first: the
    // import leaves none of the register's earlier records. The third row's ID 1 repeats Rex's and
    // is left out.
    QTest::newRow("first of a duplicate ID stays")
        << QByteArray("1,,,Rex\n2,,,Bella\n1,,,Max\n") << kIdSireDamName << false << "Rex/0// Bella/0//"
        << QStringList{"Line 3, Max has the ID 1 of Rex on line 1, a different dog: it was left out."};
    // A number field holds no leading zeros: a column the user gave one is named,
    // cell by cell, and the account of the cells says it is short.
    QTest::newRow("leading zeros in a number column")
        << QByteArray("1,,,Rex,0071\n2,,,Bella,72\n3,,,Max,-007.5\n") << "0;1:1,1,;2:2,1,;3:3,1,;4:6,1,;5:12,3,Chip"
        << false << "Rex/0// Bella/0// Max/0//"
        << QStringList{"Line 1, Rex: \"0071\" in the \"Chip\" column was kept as the number 71: its leading zeros "
                       "are lost.",
                       "Line 3, Max: \"-007.5\" in the \"Chip\" column is not a whole number and was left out.",
                       "The account of the file's cells is short by 1: the cell named above could not be kept as "
                       "written in the fields of its columns."};
    // Each duplicate is named against the first line with its ID, whatever the order in which the
    // IDs first appear.
    QTest::newRow("duplicates of IDs met before the first one out of order")
        << QByteArray("1,,,A\n5,,,B\n3,,,C\n5,,,D\n1,,,E\n") << kIdSireDamName << false << "A/0// B/0// C/0//"
        << QStringList{"Line 4, D has the ID 5 of B on line 2, a different dog: it was left out.",
                       "Line 5, E has the ID 1 of A on line 1, a different dog: it was left out."};
    // Text IDs ignore letter case by default: "AB1" repeats "ab1", and Bella's sire "aB1" finds
    // Rex, who then turns male from that role.
    QTest::newRow("text IDs ignore letter case")
        << QByteArray("ab1,,,Rex\nAB1,,,Max\nab2,aB1,,Bella\n") << kTextIds << false << "Rex/1// Bella/0/Rex/"
        << QStringList{"Line 2, Max has the ID AB1 of Rex on line 1, a different dog: it was left out."};
    // With ";nullid:0" a cell of "0" is no ID, and an empty parent cell is no parent whatever the
    // null ID is; a row without an ID still becomes a dog, named in the notes.
    QTest::newRow("an empty text parent is no parent whatever the null ID; a named row without ID stays")
        << QByteArray("a,,0,Rex\nb,a,,Max\n,,,NoId\n") << kTextIds + ";nullid:0" << false
        << "Rex/1// Max/0/Rex/ NoId/0//"
        << QStringList{"Line 3, NoId has no ID: the dog was imported, but no line can name it as a parent by its ID."};
    // Told apart as asked, and named as keys that may be one animal's.
    QTest::newRow("case-sensitive text IDs") << QByteArray("ab1,,,Rex\nAB1,,,Max\n") << kTextIds + ";cs:1" << false
                                             << "Rex/0// Max/0//"
                                             << QStringList{"Possible misreading: 1 pair of dogs have keys that "
                                                            "differ only in letter case, blanks, the composition of "
                                                            "accents or leading zeros (\"ab1\" on line 1 and \"AB1\" "
                                                            "on line 2): each may be one dog written two ways. Check "
                                                            "the key and its letter case on the \"Columns\" page of "
                                                            "the import."};
    // Two more columns give the parents' names. Sire 90 takes the first name given, "Odin", and
    // the second, "Thor", is named; dams 80 and 70 have no name cell, so they are named by their
    // IDs.
    QTest::newRow("placeholders named by the first sire name, else as the file writes their IDs")
        << QByteArray("ID,Sire,Dam,Name,Sire Name,Dam Name\n5,90,80,Rex,Odin,\n6,90,70,Max,Thor,\n")
        << kIdSireDamName + ";5:7,1,;6:8,1," << true << "Rex/0/Odin/80 Max/0/Odin/70 Odin/1// 80/2// 70/2//"
        << QStringList{"Line 3, the sire 90 is named \"Thor\" here but \"Odin\" on line 2: it keeps the name "
                       "\"Odin\"."};
    // "x1" and "0x1" are different written values and become two placeholders. The row with ID "A"
    // repeats "a" without regard to case, so its sire qq adds no dog.
    QTest::newRow("one placeholder per value as written; a dropped row's parent is none")
        << QByteArray("b,zz,yy,Rex\na,x1,0x1,Max\nA,qq,,Again\n") << kTextIds << false
        << "Rex/0/zz/yy Max/0/x1/0x1 zz/1// yy/2// x1/1// 0x1/2//"
        << QStringList{"Line 3, Again has the ID A of Max on line 2, a different dog: it was left out, with its "
                       "sire qq and dam none."};
    QTest::newRow("without a name column the ID names")
        << QByteArray("5,90,80\n") << QStringLiteral("0;1:1,3,;2:2,3,;3:3,3,") << false << "5/0/90/80 90/1// 80/2//"
        << QStringList{};
    // The parent cell "asta du bois joli 713" matches the row written with capitals, and the dog
    // keeps its own row's spelling.
    QTest::newRow("names that are the IDs keep their letters, an own row's first")
        << QByteArray("Rex,asta du bois joli 713,Bella\nAsta du Bois Joli 713,,\n")
        << QStringLiteral("0;1:1,1,;2:2,1,;3:3,1,") << false
        << "Rex/0/Asta du Bois Joli 713/Bella Asta du Bois Joli 713/1// Bella/2//" << QStringList{};
    // Parents by name match without regard to case ("rex" is Rex, "NORA" is Nora); names with no
    // row become one placeholder each, after the file's dogs, in the order first met: Nora before
    // Odin.
    QTest::newRow("parents by name: rows of that name, else one placeholder per name")
        << QByteArray("ID,Name,Sire,Dam\n1,Rex,,\n2,Bella,,\n3,Max,rex,Bella\n4,Pup,Max,Nora\n5,Pup 2,Odin,NORA\n")
        << kIdNameParentNames << true
        << "Rex/1// Bella/2// Max/1/Rex/Bella Pup/0/Max/Nora Pup 2/0/Odin/Nora Nora/2// Odin/1//" << QStringList{};
    QTest::newRow("parents by name: a shared name takes the first row")
        << QByteArray("1,Rex %5,,\n2,Rex %5,,\n3,Max,Rex %5,\n3,Again,Rex %5,\n") << kIdNameParentNames << false
        << "Rex %5/1// Rex %5/0// Max/0/Rex %5/"
        << QStringList{"Line 4, Again has the ID 3 of Max on line 3, a different dog: it was left out, with its "
                       "sire Rex %5 and dam none.",
                       "Line 3, more than one dog is named Rex %5 (lines 1 and 2): the sire is the one on line 1 (the "
                       "first male of that name, else the first of unknown sex)."};
    // The columns decide whether parents are IDs or names: a name in a column of
    // IDs is a parent outside the file, named with the row that bears the name.
    QTest::newRow("names in a column of IDs")
        << QByteArray("a1,,,Rex\na2,a1,,Max\na3,Max,,Pup\n") << kTextIds << false
        << "Rex/1// Max/0/Rex/ Pup/0/Max/ Max/1//"
        << QStringList{"Line 3, the sire \"Max\" is no ID of the file but the name of the dog on line 2: a new dog "
                       "\"Max\" was added as the sire; write the sire's ID to link the two."};
    // 7 is the sire of A and the dam of B: one dog made male by its first role, and likewise 8
    // female; the record check then names B's parents of the wrong sex.
    QTest::newRow("a parent takes the sex of the role it is first met in, and the check names the other")
        << QByteArray("1,7,8,A\n2,8,7,B\n") << kIdSireDamName << false << "A/0/7/8 B/0/8/7 7/1// 8/2//"
        << QStringList{"Line 2, \"7\" is named as a sire and as a dam but has no line of its own: one dog was added "
                       "for both, male as the sire on line 1.",
                       "Line 2, \"8\" is named as a sire and as a dam but has no line of its own: one dog was added "
                       "for both, female as the dam on line 1.",
                       "B: sire '8' is female.", "B: dam '7' is male."};
    // IDs near the ends of the 64-bit range, negative as well, must still be told apart and
    // linked.
    QTest::newRow("wide ID range")
        << QByteArray("-9000000000000000000,,,Rex\n9000000000000000000,-9000000000000000000,,Max\n"
                      "9000000000000000000,,,Again\n")
        << kIdSireDamName << false << "Rex/1// Max/0/Rex/"
        << QStringList{"Line 3, Again has the ID 9000000000000000000 of Max on line 2, a different dog: it was "
                       "left out."};
    QTest::newRow("narrow ID range")
        << QByteArray("-9,,,Rex\n9,-9,,Max\n9,,,Again\n") << kIdSireDamName << false << "Rex/1// Max/0/Rex/"
        << QStringList{"Line 3, Again has the ID 9 of Max on line 2, a different dog: it was left out."};
    // Negative IDs, IDs out of order and parents beyond the rows' own: A is male as B's sire, B
    // female as C's dam, -2 male and 5 female as placeholders.
    QTest::newRow("narrow IDs out of order, below zero and beyond the rows' own")
        << QByteArray("3,-2,5,A\n-1,3,,B\n2,-2,-1,C\n") << kIdSireDamName << false
        << "A/1/-2/5 B/2/A/ C/0/-2/B -2/1// 5/2//" << QStringList{};
    QTest::newRow("blank and comment lines count")
        << QByteArray("ID,Sire,Dam,Name\n\n# note\n1,,,Rex\n,,,NoId\n\n1,,,Max\n") << kIdSireDamName << true
        << "Rex/0// NoId/0//"
        << QStringList{"Line 7, Max has the ID 1 of Rex on line 4, a different dog: it was left out.",
                       "Line 3 begins with the comment mark \"#\": it was left out as a comment.",
                       "Line 5, NoId has no ID: the dog was imported, but no line can name it as a parent by its ID."};
    QTest::newRow("a quoted name with a separator and a line break is one record")
        << QByteArray("1,,,\"Smith; \"\"Jones\"\"\nof Kent\"\n2,1,,Max\n2,,,Again\n") << kIdSireDamName << false
        << "Smith; \"Jones\"\nof Kent/1// Max/0/Smith; \"Jones\"\nof Kent/"
        << QStringList{"Line 4, Again has the ID 2 of Max on line 3, a different dog: it was left out."};
    // Only the apostrophe before "=" is dropped and named; "'Tis" and "O'Brien" keep theirs.
    QTest::newRow("an apostrophe before a formula character is a spreadsheet's mark, and named")
        << QByteArray("1,,,'=Rex\n2,,,'Tis Max\n3,,,O'Brien\n") << kIdSireDamName << false
        << "=Rex/0// 'Tis Max/0// O'Brien/0//"
        << QStringList{"Line 1: the apostrophe before \"=Rex\" in the \"Col 4\" column was read as a spreadsheet's "
                       "mark for text and left out."};
    // Even in a column of whole numbers, "x", "y" and "z" act as IDs. With ";nullid:-1" Gone has
    // no ID and Ok's sire "-1" is no parent, so Ok is left with the dam Rex.
    QTest::newRow("IDs are texts in a column of whole numbers too; the null ID is none")
        << QByteArray("1,x,,Rex\n2,x,y,Max\nz,1,,Bella\n-1,,,Gone\n3,-1,1,Ok\n") << kIdSireDamName + ";nullid:-1"
        << false << "Rex/0/x/ Max/0/x/y Bella/0/Rex/ Gone/0// Ok/0//Rex x/1// y/2//"
        << QStringList{"Line 4, Gone has no ID: the dog was imported, but no line can name it as a parent by its ID."};
    // The first row ends before the ID column, so Rex has no ID; the second row's empty parents
    // leave Max with none.
    QTest::newRow("a row with fewer fields has no ID")
        << QByteArray("Rex,\nMax,1,,\n") << "0;1:6,1,;2:1,3,;3:2,3,;4:3,3," << false << "Rex/0// Max/0//"
        << QStringList{"Line 1, Rex has no ID: the dog was imported, but no line can name it as a parent by its ID."};
    QTest::newRow("values beyond the heading are named, trailing empty ones are not")
        << QByteArray("ID,Sire,Dam,Name\n1,,,Rex,x,,y\n2,,,Max,,\n3,,,Odin,z\n") << kIdSireDamName << true
        << "Rex/0// Max/0// Odin/0//"
        << QStringList{"Line 2, 3 values beyond the file's 4 columns were left out.",
                       "Line 4, 1 value beyond the file's 4 columns was left out."};
    // 9000 commas after Rex open 9000 cells past the four columns; the last holds "x", so all 9000
    // are counted.
    QTest::newRow("a row of thousands of values beyond the heading is counted whole")
        << QByteArray("ID,Sire,Dam,Name\n1,,,Rex" + QByteArray(9000, ',') + "x\n2,,,Max\n") << kIdSireDamName << true
        << "Rex/0// Max/0//" << QStringList{"Line 2, 9000 values beyond the file's 4 columns were left out."};
    // A date, a whole number and a number each fail to read on their own line and are named with
    // the dog; Odin's empty cells raise nothing.
    QTest::newRow("values that do not read are named with the line and the animal")
        << QByteArray("1,,,Rex,2019-03-05,x7,2.5\n2,,,Max,05/03/2019,3,heavy %1\n3,,,Odin,,,\n")
        << kIdSireDamName + ";5:5,2,;6:12,3,Count;7:12,4,Weight;dateformat:dd/mm/yyyy" << false
        << "Rex/0// Max/0// Odin/0//"
        << QStringList{"Line 1, Rex: \"2019-03-05\" in the \"Col 5\" column is not a date (day/month/year, "
                       "e.g. 01/02/2014 = 1 February 2014) and was left out.",
                       "Line 1, Rex: \"x7\" in the \"Count\" column is not a whole number and was left out.",
                       "Line 2, Max: \"heavy %1\" in the \"Weight\" column is not a number and was left out.",
                       "The dates of the \"Col 5\" column can be read day first or month first (1 date, the "
                       "first \"05/03/2019\" on line 2): they were read day first (day/month/year, e.g. 01/02/2014 = 1 "
                       "February 2014) (line 2)."};
    // "03/25/2019" and "12/31/2018" can only be month first, so "05/03/2019" is read the same way
    // and the message counts 2 proven and 1 either way.
    QTest::newRow("a column that proves its order says so where dates could be read either way")
        << QByteArray("1,,,Rex,03/25/2019\n2,,,Max,05/03/2019\n3,,,Odin,12/31/2018\n")
        << kIdSireDamName + ";5:5,2,;dateformat:[mm/[dd/]]yyyy" << false << "Rex/0// Max/0// Odin/0//"
        << QStringList{
               "The dates of the \"Col 5\" column were read month first (month/day/year, e.g. "
               "02/01/2014 = 1 February 2014): 2 of them can only be read so, 1 could be read either way (line 2)."};
    // A column that agrees with the coefficients the program computes is not kept a second time.
    QTest::newRow("the program's computed column is kept apart")
        << QByteArray("ID,Sire,Dam,Name,Colour,INBREEDING\n1,,,Rex,red,0.00%\n")
        << kIdSireDamName + ";5:12,1,Colour;6:12,1,INBREEDING" << true << "Rex/0//"
        << QStringList{"The \"INBREEDING\" column agrees with the coefficients of inbreeding Orvanta computes from "
                       "the parents: it was not kept a second time."};
    // Rex's 12.5% differs from the computed 0.00%, so the column is kept in a field of its own and
    // one difference is named.
    QTest::newRow("a registry's coefficients that differ are kept")
        << QByteArray("ID,Sire,Dam,Name,Inbreeding\n1,,,Rex,12.5%\n2,,,Bella,0\n3,1,2,Pup,0.000\n")
        << kIdSireDamName + ";5:12,1,Inbreeding" << true << "Rex/1// Bella/2// Pup/0/Rex/Bella"
        << QStringList{"The \"Inbreeding\" column was kept as the user field \"Inbreeding (from the file)\": 1 of its "
                       "values differ from the coefficients of inbreeding Orvanta computes from the parents in the "
                       "file (Rex: 12.5% in the file, 0.00% here)."};
    // Two columns, ID and name: every dog is imported without parents.
    QTest::newRow("a file without parents' columns is a list of animals")
        << QByteArray("1,Rex\n2,Bella\n") << QStringLiteral("0;1:1,1,;2:6,1,") << false << "Rex/0// Bella/0//"
        << QStringList{};
    QTest::newRow("a heading wider than the columns set up")
        << QByteArray("ID,Sire,Dam,Name,Colour,Owner\n1,,,Rex,red,Smith,x\n") << kIdSireDamName << true << "Rex/0//"
        << QStringList{"The heading has 6 columns, 2 more than the import was set up with: they were left out.",
                       "Line 2, 1 value beyond the file's 6 columns was left out."};
    QTest::newRow("rows wider than the columns set up, without a heading")
        << QByteArray("1,,,Rex,,\n2,,,Max,x,,y,,\n3,,,Odin,z\n") << kIdSireDamName << false
        << "Rex/0// Max/0// Odin/0//"
        << QStringList{"The file has 7 columns (line 2), 3 more than the import was set up with: they were left out."};
    // "Wallach" and "hongre" are read as male and named once per word with their lines;
    // "castrated" is named as unknown.
    QTest::newRow("geldings are males, named once per word")
        << QByteArray("1,,,A,Wallach\n2,,,B,Wallach\n3,,,C,hongre\n4,,,D,castrated\n5,,,E,Wallach\n")
        << kIdSireDamName + ";5:4,1," << false << "A/1// B/1// C/1// D/0// E/1//"
        << QStringList{"1 dog has the sex 'castrated', read as unknown (line 4).",
                       "3 dogs have the sex \"Wallach\", a gelding: read as male (lines 1, 2 and 5).",
                       "1 dog has the sex \"hongre\", a gelding: read as male (line 3)."};
    // The male words include an empty one and the female words start with one: B's empty cell
    // stays unknown, and " dog " with its blanks still matches "DOG".
    QTest::newRow("sex words, empty ones never match")
        << QByteArray("1,,,A,m\n2,,,B,\n3,,,C,B\n4,,,D, dog \n") << kIdSireDamName + ";5:4,1,;male:DOG,M,;female:,B"
        << false << "A/1// B/0// C/2// D/1//" << QStringList{};

    // An animal is never its own parent, however the file names it.
    QTest::newRow("own parent by ID")
        << QByteArray("1,1,,Self\n2,,2,Dam\n2,2,2,Again\n") << kIdSireDamName << false << "Self/0// Dam/0//"
        << QStringList{"Line 1, Self is named as its own sire: the sire was left empty.",
                       "Line 2, Dam is named as its own dam: the dam was left empty.",
                       "Line 3, Again has the ID 2 of Dam on line 2, a different dog: it was left out."};
    QTest::newRow("own parent by name, names as the IDs")
        << QByteArray("Max,M,Max,\nPup,,max,\n") << kNameKey << false << "Max/1// Pup/0/Max/"
        << QStringList{"Line 1, Max is named as its own sire: the sire was left empty."};
    QTest::newRow("own parent by name, another row of the name is the parent")
        << QByteArray("1,Max,,\n2,Max,Max,\n3,Solo,Solo,\n") << kIdNameParentNames << false
        << "Max/1// Max/0/Max/ Solo/0//"
        << QStringList{"Line 3, Solo is named as its own sire: the sire was left empty."};
    // Alpha and Beta are each other's sires: the file's loop is imported as given and named once.
    QTest::newRow("a loop the file makes stays and is named")
        << QByteArray("Alpha,M,Beta,\nBeta,M,Alpha,\nPup,,Alpha,\n") << kNameKey << false
        << "Alpha/1/Beta/ Beta/1/Alpha/ Pup/0/Alpha/"
        << QStringList{"Self-parenting loop, imported as the file gives it: Alpha (line 1) -> Beta (line 2) -> "
                       "Alpha (line 1)."};

    // Names as the key: a name is an animal together with its sex.
    QTest::newRow("a repeated name and sex keeps the first, named as the line gives it")
        << QByteArray("Bella,F,,\nbella,F,,\n") << kNameKey << false << "Bella/2//"
        << QStringList{"Line 2 repeats line 1 (bella): it was left out."};
    // Max of unknown sex and male Max are two dogs; Pup's sire is the male, while Odin, of unknown
    // sex, still serves as Pup 2's sire.
    QTest::newRow("a sire among the males, else those of unknown sex")
        << QByteArray("Max,,,\nMax,M,,\nPup,,Max,\nOdin,,,\nPup 2,,Odin,\n") << kNameKey << false
        << "Max/0// Max/1// Pup/0/Max/ Odin/0// Pup 2/0/Odin/"
        << QStringList{"Line 2, Max (male) and Max on line 1 (unknown) differ in sex: they are two dogs.",
                       "Line 3, more than one dog is named Max (lines 1 and 2): the sire is the one on line 2 (the "
                       "first male of that name, else the first of unknown sex)."};
    // The only Bella is female, so a sire Bella makes a new male Bella after the file's dogs.
    QTest::newRow("a parent whose name only the other sex has is a new animal")
        << QByteArray("Bella,F,,\nPup,,Bella,\n") << kNameKey << false << "Bella/2// Pup/0/Bella/ Bella/1//"
        << QStringList{"Line 2, the sire Bella is not the female of that name (line 1): a new male Bella was added as "
                       "the sire."};
    // Under a heading that says ID the values are unique keys: a sire that is
    // female is still the animal of that ID, for the record check to name.
    QTest::newRow("an ID is one animal whatever the sexes")
        << QByteArray("ID,Sex,Sire,Dam\n4501,F,,\n4502,M,,\n4503,M,4501,4502\n4502,F,,\n")
        << QStringLiteral("0;1:1,1,ID;2:4,1,Sex;3:2,1,Sire;4:3,1,Dam;male:M;female:F") << true
        << "4501/2// 4502/1// 4503/1/4501/4502"
        << QStringList{"Line 5, 4502 has the ID 4502 of 4502 on line 3, a different dog: it was left out.",
                       "4503: sire '4501' is female.", "4503: dam '4502' is male."};
    // One parent outside the file, whichever column names it and whether IDs or names are the keys.
    const QStringList bothRoles{"Line 2, \"Odin\" is named as a sire and as a dam but has no line of its own: one "
                                "dog was added for both, male as the sire on line 1.",
                                "Pup 2: dam 'Odin' is male.", "Pup 3: dam 'Odin' is male."};
    // With names as keys, Odin without a row is sire and dam of different pups and both of Pup 3:
    // one dog, male from the first role met.
    QTest::newRow("a name without a row as sire and dam is one animal")
        << QByteArray("Pup,,Odin,\nPup 2,,,Odin\nPup 3,,Odin,Odin\n") << kNameKey << false
        << "Pup/0/Odin/ Pup 2/0//Odin Pup 3/0/Odin/Odin Odin/1//" << bothRoles;
    // The same with parents given by name beside an ID column.
    QTest::newRow("a parent's name without a row as sire and dam is one animal")
        << QByteArray("1,Pup,Odin,\n2,Pup 2,,Odin\n3,Pup 3,Odin,Odin\n") << kIdNameParentNames << false
        << "Pup/0/Odin/ Pup 2/0//Odin Pup 3/0/Odin/Odin Odin/1//" << bothRoles;
    // The same with parents given by ID.
    QTest::newRow("an ID without a row as sire and dam is one animal")
        << QByteArray("1,Odin,,Pup\n2,,Odin,Pup 2\n3,Odin,Odin,Pup 3\n") << kIdSireDamName << false
        << "Pup/0/Odin/ Pup 2/0//Odin Pup 3/0/Odin/Odin Odin/1//" << bothRoles;
    // The sire column holds IDs and the dam column names, yet "Odin" in both still makes one dog.
    QTest::newRow("a sire by ID and a dam by name, both without a row, is one animal")
        << QByteArray("1,Odin,,Pup\n2,,Odin,Pup 2\n3,Odin,Odin,Pup 3\n")
        << QStringLiteral("0;1:1,1,;2:2,1,;3:8,1,;4:6,1,") << false
        << "Pup/0/Odin/ Pup 2/0//Odin Pup 3/0/Odin/Odin Odin/1//" << bothRoles;
    QTest::newRow("parents by name: the first of the role's sex")
        << QByteArray("1,Rex,,,\n2,Rex,,,M\n3,Rex,,,M\n4,Pup,Rex,,\n5,Bella,,,F\n6,Pup 2,Bella,,\n")
        << kIdNameParentNames + ";5:4,1,;male:M;female:F" << false
        << "Rex/0// Rex/1// Rex/1// Pup/0/Rex/ Bella/2// Pup 2/0/Bella/ Bella/1//"
        << QStringList{"Line 4, more than one dog is named Rex (lines 1, 2 and 3): the sire is the one on line 2 (the "
                       "first male of that name, else the first of unknown sex).",
                       "Line 6, the sire Bella is not the female of that name (line 5): a new male Bella was added as "
                       "the sire."};
    // The second reading tells a heading from a row by the columns of numbers
    // below: where it finds the line taken for the headings a row, it says so.
    QTest::newRow("a first row of IDs taken as the headings")
        << QByteArray("10,0,0,Rex\n11,0,0,Max\n12,11,0,Pup\n") << kIdSireDamName << true << "Max/1// Pup/0/Max/"
        << QStringList{"The import took line 1 as the headings, where the second reading of the file reads it as a "
                       "row, as its value \"10\" in column 1 is a number or a date like the values below it: clear "
                       "\"Has header line\" on the \"Column Formatting\" page of the import if line 1 is a row of "
                       "the table."};
    // Under a heading of words the numeric rows below agree, so nothing is said.
    QTest::newRow("a heading over IDs taken so") << QByteArray("ID,Sire,Dam,Name\n11,0,0,Max\n12,11,0,Pup\n")
                                                 << kIdSireDamName << true << "Max/1// Pup/0/Max/" << QStringList();
    QTest::newRow("a first row of IDs read so") << QByteArray("10,0,0,Rex\n11,0,0,Max\n12,11,0,Pup\n") << kIdSireDamName
                                                << false << "Rex/0// Max/1// Pup/0/Max/" << QStringList();
    // Words over words tell no heading from a row: nothing is said.
    QTest::newRow("a heading over words taken so") << QByteArray("ID,Sire,Dam,Name\nA1,,,Max\nA2,A1,,Pup\n")
                                                   << kIdSireDamName << true << "Max/1// Pup/0/Max/" << QStringList();
    QTest::newRow("a first row of words taken as the headings")
        << QByteArray("A0,-,-,Rex\nA1,-,-,Max\nA2,A1,-,Pup\n") << kIdSireDamName << true << "Max/1// Pup/0/Max/"
        << QStringList();
}

// One import per row into a register that already holds "Before": the outcome, the notes and the
// animals must all match exactly.
void TestBioRegImport::importsRows()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, columns);
    QFETCH(bool, header);
    QFETCH(QString, animals);
    QFETCH(QStringList, messages);
    // BioTestDefaultFieldsSettings gives each test the same field settings to start from.
    CBioReg reg{BioTestDefaultFieldsSettings()};
    // "Before" appears in no expected list, so each row also checks that the import's records
    // replace it.
    AddAnimal(reg, "Before", 1);
    // The summary is not compared here, only the notes.
    const CImportRun run = Import(reg, file, Columns(columns), CommaFormat(header));
    QCOMPARE(run.m_Result, CCmnOutcome());
    QCOMPARE(run.m_Messages, messages);
    QCOMPARE(Animals(reg), animals);
    // The lists are rebuilt: every animal is filed.
    QCOMPARE(reg.IndexListForSex(CBioReg::AllSexes).Count(), reg.GetRecordIds().size());
}

// Each row names one message, in the notes or the summary, that must name its lines in the grouped
// form.
void TestBioRegImport::groupedMessagesNameTheirLines_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("columns");
    // The message, among the notes or the summary, that stands for the lines.
    QTest::addColumn<QString>("message");

    // The column set with a fifth column of sexes; only "M" and "F" are sex words.
    const QString sexes = kIdSireDamName + ";5:4,1,;male:M;female:F";
    QTest::newRow("a sex word no table knows")
        << QByteArray("1,,,A,M\n2,,,B,5\n3,,,C,F\n") << sexes << "1 dog has the sex '5', read as unknown (line 2).";
    // 1500 rows with the sex word "X": the message lists the first ten lines and counts the rest,
    // 1,500 - 10 = 1,490, with a thousands separator.
    QByteArray manyWords;
    for (int i = 1; i <= 1500; ++i)
        manyWords += QByteArray::number(i) + ",,,Dog " + QByteArray::number(i) + ",X\n";
    QTest::newRow("1,500 sex words no table knows") << manyWords << sexes
                                                    << "1,500 dogs have the sex 'X', read as unknown (lines 1, 2, 3, "
                                                       "4, 5, 6, 7, 8, 9, 10 and 1,490 more).";
    QTest::newRow("a gelding") << QByteArray("1,,,A,M\n2,,,B,Wallach\n3,,,C,Wallach\n") << sexes
                               << "2 dogs have the sex \"Wallach\", a gelding: read as male (lines 2 and 3).";
    QTest::newRow("sexes unknown, empty cells and words alike")
        << QByteArray("1,,,A,\n2,,,B,M\n3,,,C,?\n4,,,D,5\n") << sexes << "Sex unknown: 3 dogs (lines 1, 3 and 4).";
    // Both parents of a row are one line; a parent by name counts too.
    QTest::newRow("cells read as no parent")
        << QByteArray("1,0,0,A\n2,,,B\n3,unknown,,C\n") << kIdSireDamName
        << "Read as no parent: 3 cells that say so (such as \"unknown\", \"?\" or \"0\") (lines 1 and 3).";
    // With parents by name, "-" and "?" each count as a cell read as no parent.
    QTest::newRow("parents by name read as no parent")
        << QByteArray("1,A,-,\n2,B,,?\n") << kIdNameParentNames
        << "Read as no parent: 2 cells that say so (such as \"unknown\", \"?\" or \"0\") (lines 1 and 2).";
    // A row's birth and death are two dates of one line.
    QTest::newRow("years of two digits")
        << QByteArray("1,,,A,01/02/19,03/04/20\n2,,,B,01/02/2019,\n3,,,C,05/06/18,\n")
        << kIdSireDamName + ";5:5,2,;6:9,2,;dateformat:dd/mm/yyyy"
        << "3 dates have a year of two digits (such as \"01/02/19\"): each was read in the latest such year that "
           "keeps the date out of the future (lines 1 and 3).";
    // Neither date proves its order, and both are named as read day first, as the format says.
    QTest::newRow("dates read either way, with none to prove the order")
        << QByteArray("1,,,A,05/03/2019\n2,,,B,\n3,,,C,06/07/2018\n")
        << kIdSireDamName + ";5:5,2,;dateformat:dd/mm/yyyy"
        << "The dates of the \"Col 5\" column can be read day first or month first (2 dates, the first "
           "\"05/03/2019\" on line 1): they were read day first (day/month/year, e.g. 01/02/2014 = 1 February 2014) "
           "(lines 1 and 3).";
    // "25/03/2019" can only be day first, so the message counts 1 proven and 2 either way.
    QTest::newRow("dates read either way beside dates that prove the order")
        << QByteArray("1,,,A,05/03/2019\n2,,,B,25/03/2019\n3,,,C,06/07/2018\n")
        << kIdSireDamName + ";5:5,2,;dateformat:dd/mm/yyyy"
        << "The dates of the \"Col 5\" column were read day first (day/month/year, e.g. 01/02/2014 = 1 "
           "February 2014): 1 of them can only be read so, 2 could be read either way (lines 1 and 3).";
    // Twelve rows named Rex, then a pup whose sire is "Rex": the lines list stops at ten and
    // counts 2 more.
    QByteArray sharedName;
    for (int i = 1; i <= 12; ++i)
        sharedName += QByteArray::number(i) + ",Rex,,\n";
    QTest::newRow("a name that twelve rows share")
        << sharedName + "13,Pup,Rex,\n"
        << kIdNameParentNames
        << "Line 13, more than one dog is named Rex (lines 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 and 2 more): the sire is "
           "the one on line 1 (the first male of that name, else the first of unknown sex).";

    // Each dog once: a duplicate of a row without a name makes no dog of its own.
    QTest::newRow("dogs without a name")
        << QByteArray("1,,,Rex\n2,,,\n3,,, \n2,,,\n") << kIdSireDamName
        << "2 dogs without a name were named by their ID (lines 2 and 3).";
    // "742" and "7" have fewer than four digits and are named; "0742" and "1819" are not.
    QTest::newRow("years of three digits first, as R writes them")
        << QByteArray("1,,,A,742-04-02\n2,,,B,1819-05-24\n3,,,C,0742-04-02\n4,,,D,7-04-02\n")
        << kIdSireDamName + ";5:5,2,;dateformat:yyyy[-mm[-dd]]"
        << "The \"Col 5\" column writes 2 dates with a year of fewer than four digits, as R writes the years "
           "before 1000 (the first \"742-04-02\" on line 1): read as that year, which the program writes with four "
           "digits (lines 1 and 4).";
    // Two dates use "-" where the format has "/", and both are read in the format's order.
    QTest::newRow("dashes among slashes, year first")
        << QByteArray("1,,,A,1819/05/24\n2,,,B,1292-06-15\n3,,,C,1984/03/21\n4,,,D,1300-01-02\n")
        << kIdSireDamName + ";5:5,2,;dateformat:yyyy[/mm[/dd]]"
        << "The \"Col 5\" column writes 2 dates with \"-\" between its numbers where its format (year/month/"
           "day, e.g. 2014/02/01 = 1 February 2014) has \"/\" (the first \"1292-06-15\" on line 2): read in the "
           "format's order (lines 2 and 4).";
}

// Notes and summary are searched together, and a failure prints every message so the text can be
// compared by eye.
void TestBioRegImport::groupedMessagesNameTheirLines()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, columns);
    QFETCH(QString, message);
    CBioReg reg{BioTestDefaultFieldsSettings()};
    const CImportRun run = Import(reg, file, Columns(columns));
    QCOMPARE(run.m_Result, CCmnOutcome());
    const QStringList all = run.m_Messages + run.m_Summary;
    QVERIFY2(all.contains(message), qPrintable(all.join(u'\n')));
}

// Each row gives a file whose later line repeats an earlier ID, and the one message naming what
// was left out.
void TestBioRegImport::duplicateIdSaysWhatWasLeftOut_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("columns");
    QTest::addColumn<QString>("message");

    // ID, sire, dam, name, sex, date of birth.
    const QString full = kIdSireDamName + ";5:4,1,;6:5,2,;male:M;female:F;dateformat:dd/mm/yyyy";
    // The row the other lines repeat, with a sire, a dam, a sex and a date of birth.
    const QByteArray rex("1,7,8,Rex,M,01/02/2019\n");
    // An exact copy two lines later is "repeats" with the ID, not "a different dog".
    QTest::newRow("a copy of the row") << rex + "2,,,Bella,F,\n" + rex << full
                                       << "Line 3 repeats line 1 (1): it was left out.";
    // A name differing only in letter case still makes a copy.
    QTest::newRow("a copy with the name in other letter case") << rex + "1,7,8,REX,M,01/02/2019\n"
                                                               << full << "Line 2 repeats line 1 (1): it was left out.";
    // Each of the values that tell an animal; the parents as the dropped row writes them.
    QTest::newRow("another name")
        << rex + "1,7,8,Max,M,01/02/2019\n"
        << full
        << "Line 2, Max has the ID 1 of Rex on line 1, a different dog: it was left out, with its sire 7 and dam 8.";
    // The sex alone differs, and that makes it a different dog, named with its parents.
    QTest::newRow("another sex")
        << rex + "1,7,8,Rex,F,01/02/2019\n"
        << full
        << "Line 2, Rex has the ID 1 of Rex on line 1, a different dog: it was left out, with its sire 7 and dam 8.";
    // "02/01/2019" against "01/02/2019" read day first: a different date of birth.
    QTest::newRow("another date of birth")
        << rex + "1,7,8,Rex,M,02/01/2019\n"
        << full
        << "Line 2, Rex has the ID 1 of Rex on line 1, a different dog: it was left out, with its sire 7 and dam 8.";
    // The dam cell "0" is read as no parent, so the message says "dam none".
    QTest::newRow("another sire, no dam")
        << rex + "1,9,0,Rex,M,01/02/2019\n"
        << full
        << "Line 2, Rex has the ID 1 of Rex on line 1, a different dog: it was left out, with its sire 9 and dam "
           "none.";
    // The dropped row gives no parents, so the message does not name any.
    QTest::newRow("no parents where the first has them")
        << rex + "1,,,Rex,M,01/02/2019\n"
        << full << "Line 2, Rex has the ID 1 of Rex on line 1, a different dog: it was left out.";
    // The first row keeps no parent that is itself: a copy of it is still a copy.
    QTest::newRow("a copy of a row named as its own sire")
        << QByteArray("1,1,,Rex\n1,1,,Rex\n") << kIdSireDamName << "Line 2 repeats line 1 (1): it was left out.";
    // Parents by name are quoted as the dropped row writes them, "Thor" and "Frigg".
    QTest::newRow("parents by name")
        << QByteArray("1,Rex,Odin,\n1,Rex,Thor,Frigg\n") << kIdNameParentNames
        << "Line 2, Rex has the ID 1 of Rex on line 1, a different dog: it was left out, with its sire Thor and dam "
           "Frigg.";
    // "ODIN" and "Odin" differ only in case, so the second line is a copy.
    QTest::newRow("a copy, parents by name") << QByteArray("1,Rex,Odin,\n1,Rex,ODIN,\n") << kIdNameParentNames
                                             << "Line 2 repeats line 1 (1): it was left out.";
    // Where the names are the IDs, the ID as this line writes it.
    QTest::newRow("names as the IDs") << QByteArray("Bella,F,Odin,\nbella,F,,Frigg\n") << kNameKey
                                      << "Line 2, Bella has the ID bella of Bella on line 1, a different dog: it was "
                                         "left out, with its sire none and dam Frigg.";

    // A cow on a line per test day: the same animal, with values of another day.
    const QString tested = full + ";7:12,3,Milk;8:12,2,Tested;9:12,1,Note";
    // A row with three more fields, which another day's values of the same dog may change.
    const QByteArray day("1,7,8,Rex,M,01/02/2019,31,05/03/2020,calm\n");
    QTest::newRow("a test day's other values")
        << day + "1,7,8,Rex,M,01/02/2019,28,05/04/2020,calm\n" << tested
        << "Line 2 gives the dog of line 1 (1) with other values in 2 of its 8 columns (\"Milk\", \"Tested\"): it was "
           "left out, and line 1's values were kept.";
    QTest::newRow("a value where the first line has none")
        << day + "1,7,8,Rex,M,01/02/2019,31,05/03/2020,\n" << tested
        << "Line 2 gives the dog of line 1 (1) with other values in 1 of its 8 columns (\"Note\"): it was left out, "
           "and line 1's values were kept.";
    // The same test day twice is a plain copy.
    QTest::newRow("a copy of a test day") << day + day << tested << "Line 2 repeats line 1 (1): it was left out.";
}

// A row that repeats another's ID is left out and named, with what differs.
void TestBioRegImport::duplicateIdSaysWhatWasLeftOut()
{
    // Exactly one left-out message, equal to the row's; and the second summary entry must count
    // the dropped line as named, ending " 1 named.".
    QFETCH(QByteArray, file);
    QFETCH(QString, columns);
    QFETCH(QString, message);
    CBioReg reg{BioTestDefaultFieldsSettings()};
    const CImportRun run = Import(reg, file, Columns(columns));
    QCOMPARE(run.m_Result, CCmnOutcome());
    QCOMPARE(run.m_Messages.filter(QStringLiteral("it was left out")), QStringList{message});
    QVERIFY2(run.m_Summary.value(1).endsWith(QStringLiteral(" 1 named.")), qPrintable(run.m_Summary.value(1)));
}

// Rows for files without a sex column, where the register takes the sexes from the parents' roles;
// "said" holds every summary line about those sexes.
void TestBioRegImport::sexesFromTheParentsRoles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("columns");
    QTest::addColumn<QString>("animals");
    // What the summary says of the sexes taken from the roles.
    QTest::addColumn<QStringList>("said");

    // Rex only sires and Bella only dams; the pups, never parents, stay unknown.
    QTest::newRow("parents by ID")
        << QByteArray("1,,,Rex\n2,,,Bella\n3,1,2,Pup\n4,1,2,Pip\n") << kIdSireDamName
        << "Rex/1// Bella/2// Pup/0/Rex/Bella Pip/0/Rex/Bella"
        << QStringList{"No column gives the sex: 1 dog named only as sires were read as male, 1 dog named only as "
                       "dams as female."};
    // Pup is both a child and Pip's sire, so he is male too: 2 sires and 2 dams.
    QTest::newRow("parents by name")
        << QByteArray("1,Rex,,\n2,Bella,,\n3,Pup,Rex,Bella\n4,Nora,,\n5,Pip,Pup,Nora\n") << kIdNameParentNames
        << "Rex/1// Bella/2// Pup/1/Rex/Bella Nora/2// Pip/0/Pup/Nora"
        << QStringList{"No column gives the sex: 2 dogs named only as sires were read as male, 2 dogs named only as "
                       "dams as female."};
    // Without an ID column the names are the keys, and the roles still give the sexes.
    QTest::newRow("names as the IDs")
        << QByteArray("Rex,,\nBella,,\nPup,Rex,Bella\n") << QStringLiteral("0;1:1,1,;2:2,1,;3:3,1,")
        << "Rex/1// Bella/2// Pup/0/Rex/Bella"
        << QStringList{"No column gives the sex: 1 dog named only as sires were read as male, 1 dog named only as "
                       "dams as female."};
    // The uses disagree: the file says no sex.
    QTest::newRow("named in both roles")
        << QByteArray("1,,,A\n2,,,B\n3,1,2,C\n4,2,1,D\n5,,,E\n6,5,,F\n") << kIdSireDamName
        << "A/0// B/0// C/0/A/B D/0/B/A E/1// F/0/E/"
        << QStringList{"No column gives the sex: 1 dog named only as sires were read as male, 0 dogs named only as "
                       "dams as female.",
                       "2 dogs named as a sire and as a dam stay of unknown sex (lines 1 and 2)."};
    // A and B are each parent in both roles and stay unknown; with no sire or dam of one role
    // left, no line about sexes read from roles appears.
    QTest::newRow("only in both roles")
        << QByteArray("1,,,A\n2,,,B\n3,1,2,C\n4,2,1,D\n") << kIdSireDamName << "A/0// B/0// C/0/A/B D/0/B/A"
        << QStringList{"2 dogs named as a sire and as a dam stay of unknown sex (lines 1 and 2)."};
    // Only the rows kept name parents: a row left out, or a parent that is the row itself, names none.
    QTest::newRow("a duplicate's parent and an own parent count for nothing")
        << QByteArray("1,,,Rex\n2,,,Bella\n3,1,,Pup\n3,2,,Again\n4,4,,Self\n") << kIdSireDamName
        << "Rex/1// Bella/0// Pup/0/Rex/ Self/0//"
        << QStringList{"No column gives the sex: 1 dog named only as sires were read as male, 0 dogs named only as "
                       "dams as female."};
    // A column of the sex decides alone, an empty cell of it too.
    QTest::newRow("a column of the sex") << QByteArray("1,,,Rex,\n2,,,Bella,F\n3,1,2,Pup,M\n")
                                         << kIdSireDamName + ";5:4,1,;male:M;female:F"
                                         << "Rex/0// Bella/2// Pup/1/Rex/Bella" << QStringList{};
}

// Imports each file, then compares the animals, the summary lines about sexes, and how many
// animals the register files under each sex.
void TestBioRegImport::sexesFromTheParentsRoles()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, columns);
    QFETCH(QString, animals);
    QFETCH(QStringList, said);
    CBioReg reg{BioTestDefaultFieldsSettings()};
    const CImportRun run = Import(reg, file, Columns(columns));
    QCOMPARE(run.m_Result, CCmnOutcome());
    QCOMPARE(Animals(reg), animals);
    // Picks the line about sexes read from roles ("sex: ") and the line about dogs named in both
    // roles ("of unknown sex").
    QCOMPARE(run.m_Summary.filter(QRegularExpression(QStringLiteral("sex: |of unknown sex"))), said);
    // The register files each animal by the sex it was given.
    QCOMPARE(reg.IndexListForSex(CBioReg::MaleSex).Count(), animals.count(QStringLiteral("/1/")));
    QCOMPARE(reg.IndexListForSex(CBioReg::FemaleSex).Count(), animals.count(QStringLiteral("/2/")));
}

// Each row gives a file, a CSV format as text, the expected animals, the account line of the
// summary, and the notes.
void TestBioRegImport::accountsForEveryLine_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("animals");
    QTest::addColumn<QString>("account");
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("titles, a blank line and a total")
        << QByteArray("Herd book of Smith & Jones <UK>\n;;Exported;\n\nID;Name;Sex\n1;Rex;M\n2;Bella;F\nTotal: 2\n")
        << "\",0,;,#,1,1,4" << "Rex/1// Bella/2//"
        << "7 lines: 2 dogs, 2 titles, 1 heading, 1 blank, 1 named."
        << QStringList{"Line 1, \"Herd book of Smith & Jones <UK>\", stands before the headings on line 4: it was left "
                       "out as a title.",
                       "Line 2, \"Exported\", stands before the headings on line 4: it was left out as a title.",
                       "Line 7 holds one value, \"Total: 2\", where the file's rows hold 3: it was not read as a dog."};
    QTest::newRow("a spreadsheet's total under the rows, in cells of its own")
        << QByteArray("ID,Name,Sex\n1,Rex,M\n2,Bella,F\nTotal: 2,,\n\n") << "\",0,comma,#,1,1" << "Rex/1// Bella/2//"
        << "5 lines: 2 dogs, 1 heading, 1 blank, 1 named."
        << QStringList{"Line 4 holds one value, \"Total: 2\", where the file's rows hold 3: it was not read as a dog."};
    // A count between the rows is named like a total: 4 = 2 + 1 + 1.
    QTest::newRow("a count between the rows is named")
        << QByteArray("ID,Name,Sex\n1,Rex,M\nSum: 1,,\n2,Bella,F\n") << "\",0,comma,#,1,1"
        << "Rex/1// Bella/2//" << "4 lines: 2 dogs, 1 heading, 1 named."
        << QStringList{"Line 3 holds one value, \"Sum: 1\", where the file's rows hold 3: it was not read as a dog."};
    // "Males" stands alone, while "Litter A,5" looks like a total: both named, 5 = 2 + 1 + 2.
    QTest::newRow("a total and a heading between the rows are named")
        << QByteArray("ID,Name,Sex\nMales,,\n1,Rex,M\nLitter A,5,\n2,Bella,F\n") << "\",0,comma,#,1,1"
        << "Rex/1// Bella/2//" << "5 lines: 2 dogs, 1 heading, 2 named."
        << QStringList{"Line 2 holds one value, \"Males\", where the file's rows hold 3: it was not read as a dog.",
                       "Line 4, \"Litter A, 5\", looks like a total, not a row of the table: it was not read as a "
                       "dog."};
    // The last row holds only a name, yet it is an animal, not a total.
    QTest::newRow("a last row of a name alone is an animal")
        << QByteArray("ID,Name,Sex\n1,Rex,M\n,Asta du Bois Joli 713,\n") << "\",0,comma,#,1,1"
        << "Rex/1// Asta du Bois Joli 713/0//" << "3 lines: 2 dogs, 1 heading."
        << QStringList{"Line 3, Asta du Bois Joli 713 has no ID: the dog was imported, but no line can name it as a "
                       "parent by its ID."};
    // A one-value line before the rows is not a dog, though the rows that follow are.
    QTest::newRow("a line of one value before the rows is named")
        << QByteArray("ID,Name,Sex\n1\n2,Bella,F\n3,Max,M\n") << "\",0,comma,#,1,1" << "Bella/2// Max/1//"
        << "4 lines: 2 dogs, 1 heading, 1 named."
        << QStringList{"Line 2 holds one value, \"1\", where the file's rows hold 3: it was not read as a dog."};
    // When every row holds one value under a wider heading, the rows are a list of IDs and each is
    // a dog.
    QTest::newRow("a list of IDs alone under a wider heading stays a list")
        << QByteArray("ID,Name,Sex\n1\n2\n3\n") << "\",0,comma,#,1,1" << "1/0// 2/0// 3/0//"
        << "4 lines: 3 dogs, 1 heading."
        << QStringList{"3 dogs without a name were named by their ID (lines 2, 3 and 4)."};
    QTest::newRow("lines inside quoted cells, a long one named")
        << QByteArray("ID,Name,Sex\n1,\"Rex\nof Ely\",M\n2,\"Bella\na\nb\nc\",F\n,,\n")
        << "\",0,comma,#,1,1" << "Rex\nof Ely/1// Bella\na\nb\nc/2//"
        << "8 lines: 2 dogs, 4 inside quoted cells, 1 heading, 1 blank."
        << QStringList{"Line 4: a value enclosed in \" runs over 4 lines, to line 7."};
    // A comment, a duplicate and a row without an ID are each named: 5 = 1 + 1 + 3.
    QTest::newRow("comments and rows left out are named")
        << QByteArray("ID,Name,Sex\n# a note\n1,Rex,M\n1,Rex again,M\n,,F\n") << "\",0,comma,#,1,1"
        << "Rex/1//"
        << "5 lines: 1 dog, 1 heading, 3 named."
        << QStringList{"Line 5, dog with no ID, ignored.",
                       "Line 4, Rex again has the ID 1 of Rex on line 3, a different dog: it was left out.",
                       "Line 2 begins with the comment mark \"#\": it was left out as a comment."};
}

// Every line of the file ends as an animal, part of a quoted cell, a title, the
// heading, a blank line or a named line, and the summary gives the account.
void TestBioRegImport::accountsForEveryLine()
{
    // The format is parsed from its text form, so a row can use any separator; the columns are ID,
    // name and sex.
    QFETCH(QByteArray, file);
    QFETCH(QString, format);
    QFETCH(QString, animals);
    QFETCH(QString, account);
    QFETCH(QStringList, messages);
    CCmnCsvFormat csv;
    QVERIFY(csv.FromText(format));
    CBioReg reg{BioTestDefaultFieldsSettings()};
    const CImportRun run = Import(reg, file, Columns(QStringLiteral("0;1:1,1,;2:6,1,;3:4,1,;male:M;female:F")), csv);
    QCOMPARE(run.m_Result, CCmnOutcome());
    QCOMPARE(Animals(reg), animals);
    QCOMPARE(run.m_Messages, messages);
    // The account stands second in the summary.
    QCOMPARE(run.m_Summary.value(1), account);
}

// A row that made no animal and that no message names leaves the account short.
void TestBioRegImport::unbalancedAccountIsAFault()
{
    CBioImportLedger ledger;
    ledger.Add(CBioImportLedger::Heading, 1, 1, 3);
    ledger.Add(CBioImportLedger::Row, 2, 1, 3);
    ledger.Add(CBioImportLedger::Row, 3, 2, 3);
    CBioImportReport report;
    // One animal for two rows: one row made none and no message names it, so only 3 of 4 lines are
    // accounted and the fault line comes first.
    ledger.Settle(1, report);
    QCOMPARE(report.Lines(), (QStringList{"The account of the file's lines does not add up (3 of 4 lines): the import "
                                          "may have left lines out or read them otherwise than they stand without "
                                          "naming them. Please report this fault with the file.",
                                          "4 lines: 1 dog, 1 inside quoted cells, 1 heading."}));
    CBioImportReport named;
    named.LineLeftOut(2, QStringLiteral("Line 2, dog with duplicate ID (1), ignored"));
    ledger.Settle(1, named);
    QCOMPARE(named.Lines().last(), QStringLiteral("4 lines: 1 dog, 1 inside quoted cells, 1 heading, 1 named."));
}

namespace {

// The import of a file whose lines end in LF, CR LF and lone CRs mixed never
// blames itself, and gives the animals the file gives written with LF alone.
// The empty string where it does; else what went wrong.
QString LineEndsReadAlike(const QByteArray &mixed, const QByteArray &lineFeeds, bool sameAnimals)
{
    // Empty when the mixed file imports like the LF-only one; otherwise a text telling what
    // differed.
    CBioReg reg{BioTestDefaultFieldsSettings()};
    const COrvAutomaticImport run = OrvImportAutomatically(reg, mixed);
    // Percent-encodes the bytes but for commas and quotes, so CRs and LFs show as %0D and %0A in
    // the failure text, followed by the import's messages.
    const QString story = QString::fromUtf8(mixed.toPercentEncoding(",\"", "")) + u'\n' + run.m_Messages.join(u'\n');
    // Any message asking the user to report a fault means the import's own account of the lines
    // did not add up.
    if (!run.m_Messages.filter(QStringLiteral("Please report this fault")).isEmpty())
        return QStringLiteral("blames itself:\n") + story;
    CBioReg plainReg{BioTestDefaultFieldsSettings()};
    // The same lines ended with LF alone, imported into a register of their own.
    const COrvAutomaticImport plain = OrvImportAutomatically(plainReg, lineFeeds);
    // A file of one line but for blank ones is refused alike, its line a heading.
    if (run.m_Result != plain.m_Result)
        return QStringLiteral("\"%1\" against \"%2\" of LF alone\n%3")
            .arg(run.m_Result.Message(), plain.m_Result.Message(), story);
    // Where a line end stands inside a quoted value the names themselves differ, so only the
    // counts of records can be compared.
    if (sameAnimals ? Animals(reg) != Animals(plainReg) : reg.GetRecordCount() != plainReg.GetRecordCount())
        return QStringLiteral("other animals: %1 against %2 of LF alone\n%3")
            .arg(Animals(reg), Animals(plainReg), story);
    return QString();
}

} // namespace

void TestBioRegImport::readsLineEndsAlike_data()
{
    QTest::addColumn<QByteArray>("mixed");
    QTest::addColumn<QByteArray>("lineFeeds");

    // A blank line ended by LF, then three lone CRs, then "b": five line ends in all.
    QTest::newRow("a blank line ended by LF before lone CRs")
        << QByteArray("a\n\n\r\r\rb") << QByteArray("a\n\n\n\n\nb");
    QTest::newRow("the same under a heading")
        << QByteArray("ID\na\n\n\r\r\rb") << QByteArray("ID\na\n\n\n\n\nb");
    // LF lines, then CR LF lines, ending in a lone CR.
    QTest::newRow("two LFs, then CR LF")
        << QByteArray("ID,Sire\n\n1,\r\n2,1\r\n3,1\r") << QByteArray("ID,Sire\n\n1,\n2,1\n3,1\n");
    QTest::newRow("LF after LF in a file of CR LF lines")
        << QByteArray("ID,Sire\r\n1,\n\n2,1\r\n3,1\r\n") << QByteArray("ID,Sire\n1,\n\n2,1\n3,1\n");
    QTest::newRow("blank lines ended by CR between LF lines")
        << QByteArray("ID,Sire\n1,\r\r\n2,1\n3,1") << QByteArray("ID,Sire\n1,\n\n2,1\n3,1");
}

// The fault text is the failure message, so a failing row shows the bytes and messages.
void TestBioRegImport::readsLineEndsAlike()
{
    QFETCH(QByteArray, mixed);
    QFETCH(QByteArray, lineFeeds);
    const QString fault = LineEndsReadAlike(mixed, lineFeeds, true);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// Small files mixing LF, CR LF and lone CRs at random, with blank lines, a last
// line with or without its end, and quoted values holding line ends.
void TestBioRegImport::readsGeneratedMixesOfLineEndsAlike()
{
    // 600 seeds; each makes one small file.
    constexpr quint32 kSeeds = 600;
    const QByteArray ends[] = {"\n", "\r\n", "\r"};
    qsizetype faults = 0;
    for (quint32 seed = 1; seed <= kSeeds; ++seed) {
        QRandomGenerator random(seed);
        // One file in three is a single ID column; only wider files can hold quoted names with
        // line ends.
        const bool oneColumn = random.bounded(3) == 0;
        const bool quotedEnds = !oneColumn && random.bounded(3) == 0;
        // The lines, a quoted value's line end marked by a TAB.
        QList<QByteArray> lines;
        // Files of several columns always have a heading, single-column files only half the time.
        if (!oneColumn || random.bounded(2) == 0)
            lines.append(oneColumn ? "ID" : "ID,Name,Sire");
        // One to six rows, each preceded by blank lines while a one-in-three draw keeps
        // succeeding.
        const int rows = random.bounded(1, 7);
        for (int row = 1; row <= rows; ++row) {
            while (random.bounded(3) == 0)
                lines.append(QByteArray());
            // Single-column IDs start with "A", which keeps them text.
            const QByteArray id = (oneColumn ? "A" : "") + QByteArray::number(row);
            QByteArray name = "N" + QByteArray::number(row);
            if (quotedEnds && random.bounded(2) == 0)
                name = "\"" + name + "\tof Ely\"";
            // A sire only ever names an earlier row.
            const QByteArray sire = row > 1 && random.bounded(2) == 0 ? QByteArray::number(random.bounded(1, row))
                                                                      : QByteArray();
            lines.append(oneColumn ? id : id + ',' + name + ',' + sire);
        }
        while (random.bounded(3) == 0)
            lines.append(QByteArray());
        // Half of the files lack the last line's end.
        const bool lastEnded = random.bounded(2) == 0;
        QByteArray mixed;
        QByteArray lineFeeds;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // Every line but the last is ended, and the last one only when lastEnded.
            const bool ended = i + 1 < lines.size() || lastEnded;
            QByteArray line = lines.at(i);
            const QByteArray &inside = ends[random.bounded(3)];
            // The copy matters: replace works in place, and line is still needed with its TAB for
            // the LF version below. Each TAB inside a quoted name becomes a random line end.
            mixed += QByteArray(line).replace('\t', inside) + (ended ? ends[random.bounded(3)] : QByteArray());
            lineFeeds += line.replace('\t', '\n') + (ended ? "\n" : "");
        }
        // A line end inside quotes stays in the value as written.
        const QString fault = LineEndsReadAlike(mixed, lineFeeds, !quotedEnds);
        // Every fault is counted but only the first three are printed, so the final QCOMPARE gives
        // the total.
        if (!fault.isEmpty() && ++faults <= 3)
            qWarning().noquote() << "seed" << seed << fault;
    }
    QCOMPARE(faults, 0);
}

// The records a faulty step of the import would read, against the census of the
// file: each way of parting from it is named, and the account says it is short.
void TestBioRegImport::accountHoldsTheImportToTheSecondReading_data()
{
    // A letter for the kind (h heading, n named line, anything else a row), the first line, the
    // number of lines and the number of values.
    QTest::addColumn<QString>("records"); // "kind:line:lines:values" of each record read
    QTest::addColumn<QStringList>("changes");

    // The file: a heading, two rows, a one-value note, a row over two lines,
    // and a last line without a line end.
    const QString fine = "h:1:1:4 r:2:1:4 r:3:1:4 n:4:1:1 r:5:2:4 r:7:1:4";
    QTest::newRow("the reading agrees") << fine << QStringList();
    QTest::newRow("the last line dropped")
        << "h:1:1:4 r:2:1:4 r:3:1:4 n:4:1:1 r:5:2:4"
        << QStringList{"Line 7 of the file was not read by the import.",
                       "The account of the file's lines does not add up (6 of 7 lines): the import may have left "
                       "lines out or read them otherwise than they stand without naming them. Please report this "
                       "fault with the file."};
    QTest::newRow("a note made an animal")
        << "h:1:1:4 r:2:1:4 r:3:1:4 r:4:1:1 r:5:2:4 r:7:1:4"
        << QStringList{"Line 4 holds one value where the file's rows hold 4, but the import read it as a dog.",
                       "The account of the file's lines adds up, but the import read the lines named above otherwise "
                       "than a second reading of the file finds them. Please report this fault with the file."};
    QTest::newRow("a quote left open takes the next line")
        << "h:1:1:4 r:2:2:4 n:4:1:1 r:5:2:4 r:7:1:4"
        << QStringList{"The import read 4 values of lines 2 to 3 where the second reading of the file finds 4 "
                       "values of line 2.",
                       "The account of the file's lines adds up, but the import read the lines named above otherwise "
                       "than a second reading of the file finds them. Please report this fault with the file."};
    QTest::newRow("a row split otherwise")
        << "h:1:1:4 r:2:1:3 r:3:1:4 n:4:1:1 r:5:2:4 r:7:1:4"
        << QStringList{"The import read 3 values of line 2 where the second reading of the file finds 4 values of "
                       "line 2.",
                       "The account of the file's lines adds up, but the import read the lines named above otherwise "
                       "than a second reading of the file finds them. Please report this fault with the file."};
}

void TestBioRegImport::accountHoldsTheImportToTheSecondReading()
{
    // The records are fed to a ledger holding a census of the text below, so the ledger compares
    // each with what a second reading finds.
    QFETCH(QString, records);
    QFETCH(QStringList, changes);
    CCmnCsvFormat csv;
    QVERIFY(csv.FromText(QStringLiteral("\",0,comma,#,1,1")));
    CCmnCsvLineCensus census;
    census.TakeText(u"Name,Sex,Sire,Dam\nRex,M,,\nBella,F,,\n5 pups\nPup,\"M\nale\",Rex,Bella\nPip,F,Rex,Bella"_qs,
                    CmnLineEndingLF, csv);
    // The ledger is given the census; the ledger in unbalancedAccountIsAFault has none.
    CBioImportLedger ledger(&census);
    qsizetype animals = 0;
    CBioImportReport report;
    for (const QString &record : records.split(u' ')) {
        const QStringList parts = record.split(u':');
        const QChar kind = parts.at(0).front();
        const int line = parts.at(1).toInt();
        // 'h' and 'n' map to their kinds; every other letter is a row.
        ledger.Add(kind == u'h' ? CBioImportLedger::Heading : kind == u'n' ? CBioImportLedger::Named : CBioImportLedger::Row,
                   line, parts.at(2).toInt(), parts.at(3).toInt());
        // Only rows count as animals, as a run without faults would have them.
        animals += kind == u'r' ? 1 : 0;
        // Each named record gets a LineLeftOut, as the import gives one for every line it names.
        if (kind == u'n')
            report.LineLeftOut(line, QStringLiteral("A note"));
    }
    // Finish before Settle; Settle then writes any differences found and the account to the
    // report.
    ledger.Finish();
    ledger.Settle(animals, report);
    QStringList found = report.Changes();
    // The notes added for the named lines come back as "A note."; removing them leaves only what
    // this test checks.
    found.removeAll(QStringLiteral("A note."));
    QCOMPARE(found, changes);
}

// The census the evidence took is reused only where it read a file of the
// import's size with the import's encoding and format. Each census here is of
// other lines, which the account would find short were it used.
void TestBioRegImport::reusesTheEvidenceCensusOnlyOfTheSameReading_data()
{
    // A census taken beforehand of other bytes, with a given line ending and separator, and
    // whether the import should use it.
    QTest::addColumn<QByteArray>("censusFile");
    QTest::addColumn<QString>("lineEnding");
    QTest::addColumn<bool>("semicolons");
    QTest::addColumn<bool>("used");

    // The import's file is "ID,Sire,Dam\n1,,\n2,1,\n3,1,2\n".
    const QByteArray otherLines("ID,Sire,Dam\n1\n,\n2,1,\n3,1,2\n");
    QTest::newRow("the same reading") << otherLines << "LOCALE" << false << true;
    QTest::newRow("another separator") << otherLines << "LOCALE" << true << false;
    QTest::newRow("another line ending") << otherLines << "CRLF" << false << false;
    // Four more bytes, 31 in all, so the size no longer matches.
    QTest::newRow("a file of another size") << otherLines + "4,,\n" << "LOCALE" << false << false;
}

void TestBioRegImport::reusesTheEvidenceCensusOnlyOfTheSameReading()
{
    QFETCH(QByteArray, censusFile);
    QFETCH(QString, lineEnding);
    QFETCH(bool, semicolons);
    QFETCH(bool, used);
    const QByteArray file("ID,Sire,Dam\n1,,\n2,1,\n3,1,2\n");
    const CBioImportCols cols = Columns(QStringLiteral("0;1:1,1,ID;2:2,1,Sire;3:3,1,Dam"));
    const CCmnCsvFormat format = CommaFormat(true);
    // The census format starts as a copy of the import's and changes only its separator.
    CCmnCsvFormat censusFormat = format;
    if (semicolons)
        censusFormat.SetSeparator(u';');
    QBuffer buffer;
    buffer.setData(censusFile);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    const CCmnTextEncoding censusEncoding("UTF-8", lineEnding, 0);
    auto census = std::make_shared<CCmnCsvLineCensus>();
    // The census must be taken without error, or the row checks nothing.
    QCOMPARE(census->Take(&buffer, censusEncoding, censusFormat), CCmnOutcome());
    CBioTextImportExtras extras;
    // The census travels with the encoding, format and size of what it read; the import compares
    // those with its own.
    extras.m_Census = CBioImportTakenCensus(census, censusEncoding, censusFormat, buffer.size());

    // A run that takes its own census, the reference for the animals and, where the census is not
    // used, for the messages.
    CBioReg ownReg{BioTestDefaultFieldsSettings()};
    const CImportRun own = Import(ownReg, file, cols, format);
    CBioReg reg{BioTestDefaultFieldsSettings()};
    const CImportRun run = Import(reg, file, cols, format, nullptr, 200, extras);
    QCOMPARE(run.m_Result, CCmnOutcome());
    QCOMPARE(Animals(reg), Animals(ownReg));
    // The account's fault message appears exactly when the wrong census was used.
    QCOMPARE(run.m_Messages.filter(QStringLiteral("account of the file's lines")).isEmpty(), !used);
    // An unused census must change nothing, not even a message.
    if (!used)
        QCOMPARE(run.m_Messages, own.m_Messages);
}

// Parents added without a line of their own that are the values of another
// column of unique values name the lines by that column: the key is short.
void TestBioRegImport::keyAccountNamesTheColumnTheParentsName_data()
{
    // Each row gives a file, its column set, and whether the note that the key is short must
    // appear.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("columns");
    QTest::addColumn<bool>("keyShort");

    // R's row numbers, the IDs of the file, the parents and the sex.
    const QByteArray file("\"\",\"Ind\",\"Father\",\"Mother\",\"Sex\"\n\"1\",11,NA,NA,\"M\"\n\"2\",12,NA,NA,\"F\"\n"
                          "\"3\",13,11,12,\"M\"\n\"4\",14,11,12,\"F\"\n\"5\",15,13,14,\"M\"\n");
    // The row numbers are taken as the key: the parents 11 to 14 name no row, become four dogs
    // without a line, and all four are values of "Ind".
    QTest::newRow("the row numbers taken as the key")
        << file << "0;1:1,1,;2:12,3,Ind;3:2,1,Sire;4:3,1,Dam;5:4,1,Sex" << true;
    // With "Ind" as the key every parent links and nothing is said.
    QTest::newRow("the IDs taken as the key") << file << "0;1:13,1,;2:1,1,Ind;3:2,1,Sire;4:3,1,Dam;5:4,1,Sex" << false;
    // Two parents outside the file happen to be boxes of it; the key links more.
    QTest::newRow("boxes that name two outside parents by chance")
        << QByteArray("\"\",\"Ind\",\"Father\",\"Mother\",\"Box\"\n\"1\",11,NA,NA,\"91\"\n\"2\",12,NA,NA,\"92\"\n"
                      "\"3\",13,11,12,\"93\"\n\"4\",14,91,92,\"94\"\n\"5\",15,13,14,\"95\"\n")
        << "0;1:13,1,;2:1,1,Ind;3:2,1,Sire;4:3,1,Dam;5:12,1,Box" << false;
}

// Only the note about the key is compared, in full or as absent.
void TestBioRegImport::keyAccountNamesTheColumnTheParentsName()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, columns);
    QFETCH(bool, keyShort);
    CBioReg reg{BioTestDefaultFieldsSettings()};
    const CImportRun run = Import(reg, file, Columns(columns), CommaFormat(true));
    QCOMPARE(run.m_Result, CCmnOutcome());
    const QStringList said = run.m_Messages.filter(QStringLiteral("The account of the key is short"));
    QCOMPARE(said, keyShort ? QStringList{"The account of the key is short: 4 of the 4 parents added without a line of "
                                       "their own are values of the \"Ind\" column on lines of the file, which the "
                                       "parents may name by it. Choose the key on the \"Columns\" page of the "
                                       "import."}
                         : QStringList());
}

// Each row gives a file, whether it has a heading, the animals, the notes and the summary's lines
// about byte-order marks.
void TestBioRegImport::leavesOutWhatNoValueHolds_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("header");
    QTest::addColumn<QString>("animals");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("marks");

    // The mark of the file's first line is its encoding's, and no line's.
    const QByteArray mark("\xEF\xBB\xBF");
    QTest::newRow("a byte-order mark at every line")
        << mark + "ID,Sire,Dam,Name\n" + mark + "1,,,Rex\n" + mark + "2,,,Bella\n" + mark + "3,1,2,Pup\n"
        << true << "Rex/1// Bella/2// Pup/0/Rex/Bella" << QStringList{}
        << QStringList{"Lines 2 to 4 begin with a byte-order mark: it was left out of each."};
    QTest::newRow("a byte-order mark on some lines, one alone on its line")
        << "1,,,Rex\n" + mark + "2,1,,Max\n" + mark + "\n3,,,Odin\n" + mark + "4,2,,Pup\n"
        << false << "Rex/1// Max/1/Rex/ Odin/0// Pup/0/Max/" << QStringList{}
        << QStringList{"3 lines, from line 2 to line 5, begin with a byte-order mark: it was left out of each (lines "
                       "2, 3 and 5)."};
    QTest::newRow("a byte-order mark alone on a line before the heading")
        << mark + mark + "\nID,Sire,Dam,Name,Colour,Owner\n1,,,Rex,red,Smith\n" << true << "Rex/0//"
        << QStringList{"The heading has 6 columns, 2 more than the import was set up with: they were left out."}
        << QStringList{"Line 1 begins with a byte-order mark: it was left out."};

    // DEL, NEL (C1), a right-to-left override with its pop, isolates, a vertical tab.
    QTest::newRow("control and bidirectional characters, in keys and names alike")
        << QByteArray("1\x7F,,,Re\xC2\x85x\n2,1,,\xE2\x80\xAEMax\xE2\x80\xAC\n"
                      "3,\xE2\x81\xA6"
                      "1\xE2\x81\xA9,2\x01,Pu\x0Bp\n")
        << false << "Rex/1// Max/2/Rex/ Pup/0/Rex/Max"
        << QStringList{"Line 1 holds control characters in the \"Col 1\" column: they were left out.",
                       "Line 1 holds control characters in the \"Col 4\" column: they were left out.",
                       "Line 2 holds control characters in the \"Col 4\" column: they were left out.",
                       "Line 3 holds control characters in the \"Col 2\" column: they were left out.",
                       "Line 3 holds control characters in the \"Col 3\" column: they were left out.",
                       "Line 3 holds control characters in the \"Col 4\" column: they were left out."}
        << QStringList{};
    // The length is given because the NUL inside would otherwise end the literal after "R"; the
    // ten bytes are "1,,,R", NUL, "e", 0x1F, "x" and LF.
    QTest::newRow("NUL and control characters in one cell are named each")
        << QByteArray("1,,,R\0e\x1Fx\n", 10) << false << "Rex/0//"
        << QStringList{"Line 1 holds NUL characters in the \"Col 4\" column: they were left out.",
                       "Line 1 holds control characters in the \"Col 4\" column: they were left out."}
        << QStringList{};
    // These stay in the name as written and nothing is named.
    QTest::newRow("a zero-width space and a TAB stay")
        << QByteArray("1,,,Li\xE2\x80\x8Bly\tII\n") << false << QString::fromUtf8("Li\u200Bly\tII/0//")
        << QStringList{} << QStringList{};
}

// What no value holds is left out of every cell, so that IDs still match, and named.
void TestBioRegImport::leavesOutWhatNoValueHolds()
{
    // Uses kIdSireDamName, so control characters in IDs and parents must go for "1\x7F" to match
    // the parent "1".
    QFETCH(QByteArray, file);
    QFETCH(bool, header);
    QFETCH(QString, animals);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, marks);
    CBioReg reg{BioTestDefaultFieldsSettings()};
    const CImportRun run = Import(reg, file, Columns(kIdSireDamName), CommaFormat(header));
    QCOMPARE(run.m_Result, CCmnOutcome());
    QCOMPARE(Animals(reg), animals);
    QCOMPARE(run.m_Messages, messages);
    // Only the summary's lines about byte-order marks are compared here; the other notes are in
    // messages.
    QCOMPARE(run.m_Summary.filter(QStringLiteral("byte-order mark")), marks);
}

void TestBioRegImport::storesValuesInFields()
{
    CBioReg reg{BioTestDefaultFieldsSettings()};
    CBioImportCols cols = Columns("0;1:1,1,;2:2,1,;3:3,1,;4:5,2,;5:12,3,Count;6:12,4,Weight;7:12,2,Shown;"
                                  "8:12,1,Owner;9:12,1,Owner;10:12,1,;11:14,1,;12:15,1,;13:13,1,;14:9,2,;"
                                  "addidfield:1;addlinenumberfield:1;dateformat:dd/mm/yyyy");
    const CImportRun run = Import(reg, "\n a1 ,,,01/02/2020,7,2.5,03/04/2021,Smith & Jones <UK>,x,y,Ch,II,z,bad\n",
                                  cols);
    QCOMPARE(run.m_Result, CCmnOutcome());
    // Two columns headed "Owner" give "Owner" and "Owner B", a column without heading gives
    // "User1", and the two extras add "Input ID" and "Input Line Number".
    QCOMPARE(UserFieldNames(reg), (QStringList{"Count", "Input ID", "Input Line Number", "Owner", "Owner B", "Shown",
                                               "User1", "Weight"}));
    const CCmnRegFieldsSettings &settings = reg.GetFieldsSettings();
    const auto field = [&settings](const QString &name) {
        const CCmnRegUserFieldSet &set = settings.GetUserFields();
        return set.m_Items.at(set.FindField(name, Qt::CaseSensitive)).second;
    };
    // Each kept column's type becomes its field's type: integer, number, date, text.
    QCOMPARE(field("Count").m_Def.m_Type, int(CmnRegFieldInteger));
    QCOMPARE(field("Weight").m_Def.m_Type, int(CmnRegFieldNumber));
    QCOMPARE(field("Shown").m_Def.m_Type, int(CmnRegFieldDate));
    QCOMPARE(field("Input ID").m_Def.m_Type, int(CmnRegFieldText));
    QCOMPARE(field("Count").m_Mask.Word(0), quint64(6));
    QCOMPARE(field("Input ID").m_Mask.Word(0), quint64(2));

    // The register holds only this one record.
    const CBioRegRecord *rex = reg.GetBioRecord(reg.GetRecordIds().first());
    QCOMPARE(rex->m_Name, QStringLiteral("a1"));
    QCOMPARE(rex->DateOfBirth(), CCmnDate::Parse("01/02/2020", "dd/mm/yyyy", 1));
    QVERIFY(rex->DateOfDeath().IsEmpty());
    QCOMPARE(rex->Title(), QStringLiteral("Ch"));
    QCOMPARE(rex->NameSuffix(), QStringLiteral("II"));
    QCOMPARE(rex->GetValue(field("Count").m_Id, CmnRegValueInteger).toInt(), 7);
    QCOMPARE(rex->GetValue(field("Weight").m_Id, CmnRegValueNumber).toDouble(), 2.5);
    QCOMPARE(rex->GetValue(field("Shown").m_Id, CmnRegValueDate).value<CCmnDate>(),
             CCmnDate::Parse("03/04/2021", "dd/mm/yyyy", 1));
    QCOMPARE(rex->GetValue(field("Owner").m_Id, CmnRegValueText).toString(), QStringLiteral("Smith & Jones <UK>"));
    QCOMPARE(rex->GetValue(field("Owner B").m_Id, CmnRegValueText).toString(), QStringLiteral("x"));
    QCOMPARE(rex->GetValue(field("User1").m_Id, CmnRegValueText).toString(), QStringLiteral("y"));
    QCOMPARE(rex->GetValue(field("Input ID").m_Id, CmnRegValueText).toString(), QStringLiteral("a1"));
    QCOMPARE(rex->GetValue(field("Input Line Number").m_Id, CmnRegValueInteger).toInt(), 2);
}

// A column without a heading, kept as a field, is named in the report as the
// register names its field.
void TestBioRegImport::namesAFieldWithoutHeadingAsTheReportDoes()
{
    // The fifth column has no heading and becomes the field "User1".
    CBioReg reg{BioTestDefaultFieldsSettings()};
    const CImportRun run = Import(reg, "1,Dupont,,,red\n2,Smith,,,black\n3,Dupont,1,2,red\n4,Smith,1,2,black\n",
                                  Columns("0;1:1,1,;2:12,1,Owner;3:2,1,;4:3,1,;5:12,1,"));
    QCOMPARE(run.m_Result, CCmnOutcome());
    QCOMPARE(UserFieldNames(reg), (QStringList{"Owner", "User1"}));
    // The summary names that column by the field's name, with its two words and their counts.
    QCOMPARE(run.m_Summary.filter(QStringLiteral("The \"User1\" column holds 2 words (red 2, black 2)")).size(), 1);
}

void TestBioRegImport::keepsTheIdsBesideTheNames_data()
{
    // Each row gives a file, its heading flag and columns, the field that should hold the IDs, its
    // values, and the summary line about keeping them.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("header");
    QTest::addColumn<QString>("columns");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("values");
    QTest::addColumn<QString>("kept");

    // With the document field "Reg. No." supplied, registry numbers go there, the two outside
    // sires and dams included.
    QTest::newRow("a registry's numbers in the document's field, the parents' outside the file too")
        << QByteArray("Registration number,Name,Sire,Dam\nKC-AB1234/19,Rex,KC-XY0001/15,KC-XY0002/16\n"
                      "KC-AB1235/19,Bella,KC-XY0001/15,\n")
        << true << "0;1:1,1,Registration number;2:6,1,Name;3:2,1,Sire;4:3,1,Dam" << "Reg. No."
        << "Rex=KC-AB1234/19 Bella=KC-AB1235/19 KC-XY0001/15=KC-XY0001/15 KC-XY0002/16=KC-XY0002/16"
        << "The values of the \"Registration number\" column were kept in the field \"Reg. No.\", for 2 dogs of "
           "the file and 2 outside it.";
    // " 0012 " is kept trimmed and the sire "0012" links it; the field takes the heading's name.
    QTest::newRow("ear tags as written, in a field of the heading's name")
        << QByteArray("Ear tag,Name,Sire\n 0012 ,Rex,\nDE 0815/3,Max,0012\n") << true
        << "0;1:1,1,Ear tag;2:6,1,Name;3:2,1,Sire" << "Ear tag" << "Rex=0012 Max=DE 0815/3"
        << "The values of the \"Ear tag\" column were kept in the field \"Ear tag\", for 2 dogs of the file.";
    // Without a heading the field is "ID", and the outside dam 9 gets its own value.
    QTest::newRow("a column without a heading, in a field \"ID\"")
        << QByteArray("1,,,Rex\n2,1,9,Max\n") << false << kIdSireDamName << "ID" << "Rex=1 Max=2 9=9"
        << "The values of the \"Dog ID\" column were kept in the field \"ID\", for 2 dogs of the file and 1 "
           "outside it.";
    // The duplicate's ID and the null ID keep nothing, so NoId's field is empty.
    QTest::newRow("not a duplicate's, nor the null ID")
        << QByteArray("1,,,Rex\n1,,,Again\n0,,,NoId\n") << false << kIdSireDamName + ";nullid:0" << "ID"
        << "Rex=1 NoId=" << "The values of the \"Dog ID\" column were kept in the field \"ID\", for 1 dog of "
                            "the file.";
    // With ";addidfield:1" the outside parent's ID is in "Input ID" too.
    QTest::newRow("the Input ID field keeps the outside parents' too")
        << QByteArray("a1,x9,,Rex\n") << false << kTextIds + ";addidfield:1" << "Input ID" << "Rex=a1 x9=x9"
        << "The values of the \"Dog ID\" column were kept in the field \"ID\", for 1 dog of the file and 1 "
           "outside it.";
    // The program's own export numbers its records under "ID" and gives the
    // parents by name: the new register numbers them anew.
    QTest::newRow("the program's own record numbers")
        << QByteArray("Name,ID,Sire,Dam\nMax,1,,\nBella,2,,\nPup,3,Max,Bella\n") << true
        << "0;1:6,1,Name;2:1,1,ID;3:7,1,Sire;4:8,1,Dam" << "ID" << "Max= Bella= Pup="
        << "The values of the \"ID\" column were not kept: beside parents given by name they are record numbers, "
           "as the program's own export writes them, and the new file numbers its dogs anew.";
    // The same shape as the row above, but "Tag" is not "ID", so its numbers are kept.
    QTest::newRow("ear tags beside parents by name")
        << QByteArray("Name,Tag,Sire,Dam\nMax,1,,\nBella,2,,\nPup,3,Max,Bella\n") << true
        << "0;1:6,1,Name;2:1,1,Tag;3:7,1,Sire;4:8,1,Dam" << "Tag" << "Max=1 Bella=2 Pup=3"
        << "The values of the \"Tag\" column were kept in the field \"Tag\", for 3 dogs of the file.";
    // Without a name column the IDs are the names.
    QTest::newRow("IDs alone")
        << QByteArray("ID,Sire\nRex,Odin\n") << true << "0;1:1,1,ID;2:2,1,Sire" << "ID" << "Rex= Odin=" << "";
}

void TestBioRegImport::keepsTheIdsBesideTheNames()
{
    // Every row also runs with a document field "Reg. No." that has a private list, which only the
    // first row fills.
    QFETCH(QByteArray, file);
    QFETCH(bool, header);
    QFETCH(QString, columns);
    QFETCH(QString, field);
    QFETCH(QString, values);
    QFETCH(QString, kept);
    // The field a new document has for a registry's numbers, here with a list of them.
    CBioTextImportExtras extras;
    // One document field, then its options set on the appended entry.
    extras.m_DocumentFields.append(CBioImportDocumentField());
    extras.m_DocumentFields.back().m_Options.m_Name = QStringLiteral("Reg. No.");
    extras.m_DocumentFields.back().m_Options.m_Flags = CCmnRegNewFieldOptions::PrivateList;
    CBioReg reg{BioTestDefaultFieldsSettings()};
    const CImportRun run = Import(reg, file, Columns(columns), CommaFormat(header), nullptr, 200, extras);
    QCOMPARE(run.m_Result, CCmnOutcome());
    QCOMPARE(FieldValues(reg, field), values);
    // The summary line about the IDs, kept or not, must be the row's text, or absent when the row
    // gives none.
    QCOMPARE(run.m_Summary.filter(QRegularExpression(QStringLiteral("were (not )?kept"))),
             kept.isEmpty() ? QStringList() : QStringList{kept});
    // The field's own list offers every ID kept, the outside parents' too.
    QStringList held;
    for (const auto &[name, text] : FieldTexts(reg, field)) {
        if (!text.isEmpty() && !held.contains(text))
            held.append(text);
    }
    QStringList offered = Offered(reg, field);
    // Both sides are sorted: only what the list offers is compared, not its order.
    held.sort();
    offered.sort();
    QCOMPARE(offered, held);
}

void TestBioRegImport::keepsOrNamesEveryColumnByItself_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("animals");
    QTest::addColumn<QStringList>("columns");

    // Columns 4 and 5 have neither heading nor value and are named as not imported.
    QTest::newRow("empty columns after the last heading")
        << QByteArray("ID,Name,Sex,,\n1,Rex,M,,\n2,Bella,F,,\n") << QStringList{"ID"} << "Rex/1// Bella/2//"
        << QStringList{"The values of the \"ID\" column were kept in the field \"ID\", for 2 dogs of the file.",
                       "Not imported: the \"Col 4\" column, which has neither heading nor value.",
                       "Not imported: the \"Col 5\" column, which has neither heading nor value.",
                       "The \"ID\" column is the key, as its heading says."};
    // The registry numbers are the key as the heading says, and the parents outside the file are
    // added with the numbers as names.
    QTest::newRow("a registry's numbers, its parents outside the file")
        << QByteArray("Reg. No.,Name,Sex,Sire,Dam\nKC-AB1234/19,Rex,M,KC-XY0001/15,KC-XY0002/16\n"
                      "KC-AB1235/19,Bella,F,KC-XY0001/15,KC-XY0002/16\nKC-AB0007/21,Pup,M,KC-AB1234/19,KC-AB1235/19\n")
        << QStringList{"Reg. No."}
        << "Rex/1/KC-XY0001/15/KC-XY0002/16 Bella/2/KC-XY0001/15/KC-XY0002/16 Pup/1/Rex/Bella KC-XY0001/15/1// "
           "KC-XY0002/16/2//"
        << QStringList{"The values of the \"Reg. No.\" column were kept in the field \"Reg. No.\", for 3 dogs of the "
                       "file and 2 outside it.",
                       "The \"Reg. No.\" column is the key, as its heading says; the sires and dams name 2 of the 2 "
                       "parent cells that name an animal of the file."};
    // "Kön" holds "hane" for the two sires and "hona" for the two dams, which chance could give
    // once in 16 files: the column stays a text field, and the sexes come from the parents' roles.
    const QByteArray swedish("Name,Kön,Sire,Dam\nRex,hane,,\nOdin,hane,,\nBella,hona,,\nNora,hona,,\n"
                             "Pup,hona,Rex,Bella\nPip,hane,Odin,Nora\n");
    // Chance parts two sires' and two dams' words so once in 16 files: the
    // column stays a field, and the report says so first.
    QTest::newRow("sexes in words of their own that two pairs cannot prove")
        << swedish << QStringList{"Kön"} << "Rex/1// Odin/1// Bella/2// Nora/2// Pup/0/Rex/Bella Pip/0/Odin/Nora"
        << QStringList{"The file does not prove the Sex column: the \"Kön\" column holds \"hane\" for 2 sires of the "
                       "file and \"hona\" for 2 dams, as a column of the sexes would, but so few parents part a "
                       "column's words so by chance about once in 16 files: it was kept as a field of its own. Choose "
                       "it on the \"Columns\" page of the import.",
                       "No column gives the sex: 2 dogs named only as sires were read as male, 2 dogs named only as "
                       "dams as female.",
                       "The \"Kön\" column holds 2 words (hane 3, hona 3), kept as a text field; sexes unknown: 2 "
                       "(lines 6 and 7).",
                       "No column holds IDs: the \"Name\" column's names are the keys."};
    // With one sire and one dam there is even less proof, and no note about proof is made.
    QTest::newRow("sexes in words of their own that one pair cannot prove")
        << QByteArray("Name,Kön,Sire,Dam\nRex,hane,,\nBella,hona,,\nPup,hona,Rex,Bella\nPip,hane,Rex,Bella\n")
        << QStringList{"Kön"} << "Rex/1// Bella/2// Pup/0/Rex/Bella Pip/0/Rex/Bella"
        << QStringList{"No column gives the sex: 1 dog named only as sires were read as male, 1 dog named only as dams "
                       "as female.",
                       "The \"Kön\" column holds 2 words (hane 2, hona 2), kept as a text field; sexes unknown: 2 "
                       "(lines 4 and 5).",
                       "No column holds IDs: the \"Name\" column's names are the keys."};
    // "Land" holds one word (in two letter cases) and "Färg" four: neither is read as a sex, and
    // both become text fields.
    QTest::newRow("a column of one word, or of many, is no sex")
        << QByteArray("Name,Land,Färg\nRex,SE,röd\nBella,SE,svart\nPup,SE,vit\nPip,se,grå\n")
        << QStringList{"Färg", "Land"} << "Rex/0// Bella/0// Pup/0// Pip/0//"
        << QStringList{"No column holds IDs: the \"Name\" column's names are the keys."};
    // Beside a real sex column a two-word column is only a field.
    QTest::newRow("beside a sex column, two words are no sex")
        << QByteArray("Name,Sex,Shown\nRex,M,yes\nBella,F,no\n") << QStringList{"Shown"} << "Rex/1// Bella/2//"
        << QStringList{"No column holds IDs: the \"Name\" column's names are the keys."};
}

// The wizard's automatic choices: every column of the file lands in a field, or
// the messages name it.
void TestBioRegImport::keepsOrNamesEveryColumnByItself()
{
    // Runs the automatic path, which chooses the columns itself, then checks the fields, the
    // animals and every message naming a column.
    QFETCH(QByteArray, file);
    QFETCH(QStringList, fields);
    QFETCH(QString, animals);
    QFETCH(QStringList, columns);
    CBioReg reg{BioTestDefaultFieldsSettings()};
    const COrvAutomaticImport run = OrvImportAutomatically(reg, file);
    QCOMPARE(run.m_Result, CCmnOutcome());
    QCOMPARE(UserFieldNames(reg), fields);
    QCOMPARE(Animals(reg), animals);
    QCOMPARE(run.m_Messages.filter(QStringLiteral(" column")), columns);
}

// A sex or a date read from a column's values, not its heading, may be a colour
// or a chip number: its values stay as written in a field of the heading's name.
void TestBioRegImport::keepsValuesReadFromThemAsWritten_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("texts");
    QTest::addColumn<QString>("animals");
    QTest::addColumn<QString>("kept");

    // The column as the Columns page shows it, what it was read as, and the field.
    const auto kept = [](const QString &column, const QString &meaning, const QString &field = QString()) {
        return QStringLiteral("The \"%1\" column was read as %2 from its values; its values were kept as written in "
                              "the field \"%3\" too.")
            .arg(column, meaning, field.isEmpty() ? column : field);
    };
    // Eight sires and eight dams, whose colours chance would hardly part so.
    QByteArray colours("ID,Vacht,Sire,Dam\n");
    QStringList colourTexts;
    QStringList colourAnimals;
    for (int i = 0; i < 8; ++i) {
        colours += QStringLiteral("S%1,zwart,,\nD%1,bruin,,\n").arg(i).toUtf8();
        colourTexts << QStringLiteral("S%1=zwart D%1=bruin").arg(i);
        colourAnimals << QStringLiteral("S%1/1// D%1/2//").arg(i);
    }
    for (int i = 0; i < 8; ++i) {
        colours += QStringLiteral("P%1,%2,S%1,D%1\n").arg(i).arg(i % 2 ? "zwart" : "bruin").toUtf8();
        colourTexts << QStringLiteral("P%1=%2").arg(i).arg(i % 2 ? "zwart" : "bruin");
        colourAnimals << QStringLiteral("P%1/%2/S%1/D%1").arg(i).arg(i % 2 ? 1 : 2);
    }
    QTest::newRow("a colour that splits the sires from the dams")
        << colours << "Vacht" << colourTexts.join(u' ') << colourAnimals.join(u' ') << kept("Vacht", "Sex");
    // Chip numbers that all read as dates are taken for the date of birth, and kept as written in
    // "Chip".
    QTest::newRow("chip numbers that are all dates")
        << QByteArray("ID,Sex,Chip\n1,M,20120921\n2,F,\n3,F,20130105\n") << "Chip"
        << "1=20120921 2= 3=20130105"
        << "1/1// 2/2// 3/2//" << kept("Chip", "Date of Birth");
    // "M" and "female" under an unknown heading are taken as the sex and kept in "Art".
    QTest::newRow("sex words under a heading the table lacks") << QByteArray("ID,Art\n1,M\n2,female\n") << "Art"
                                                               << "1=M 2=female"
                                                               << "1/1// 2/2//" << kept("Art", "Sex");
    // The column is "Col 3" on the Columns page but its field is "Column 3".
    QTest::newRow("dates under no heading") << QByteArray("ID,Sex,\n1,M,20120921\n2,F,20130105\n") << "Column 3"
                                            << "1=20120921 2=20130105"
                                            << "1/1// 2/2//" << kept("Col 3", "Date of Birth", "Column 3");
    // Taken over the boxes, whose numbers name females too: were the boxes
    // the dams after all, nothing of the dams' column would be lost.
    QTest::newRow("a parent's column taken over another by its values")
        << QByteArray(",Tattoo,Sex,Box,Dier,Moederdier,Vaderdier\n0,595,w,,4,357A,\n1,677,m,8,9,,-\n2,396,w,10,8,4,9\n"
                      "3,558,m,20,1,357A,9\n4,85,w,2,6,4,-\n5,142,w,6,3,Import 33,9\n6,945,w,4,2,,9\n7,775,w,3,5,4,1\n"
                      "8,0233,m,4,7,3,1\n")
        << "Moederdier"
        << "4=357A 9= 8=4 1=357A 6=4 3=Import 33 2= 5=4 7=3 357A= Import 33="
        << "4/2//357A 9/1// 8/2/9/4 1/1/9/357A 6/2//4 3/2/9/Import 33 2/2/9/ 5/2/1/4 7/1/1/3 357A/2// Import 33/2//"
        << kept("Moederdier", "Dam ID");
}

void TestBioRegImport::keepsValuesReadFromThemAsWritten()
{
    // Uses the automatic path, since these meanings come only from the wizard's own choices.
    QFETCH(QByteArray, file);
    QFETCH(QString, field);
    QFETCH(QString, texts);
    QFETCH(QString, animals);
    QFETCH(QString, kept);
    CBioReg reg{BioTestDefaultFieldsSettings()};
    const COrvAutomaticImport run = OrvImportAutomatically(reg, file);
    QCOMPARE(run.m_Result, CCmnOutcome());
    QCOMPARE(Animals(reg), animals);
    QStringList held;
    // Every animal's name and the text the field holds, in record order.
    for (const auto &[name, text] : FieldTexts(reg, field))
        held.append(name + QLatin1Char('=') + text);
    QCOMPARE(held.join(u' '), texts);
    QCOMPARE(run.m_Messages.filter(QStringLiteral("kept as written")), QStringList{kept});
}

// Pedigrees written with R's or pandas' row numbers, their IDs overlapping the
// row numbers: every sire and dam is the animal whose ID the file gives, and
// every animal is there once.
void TestBioRegImport::linksGeneratedPedigreesWrittenWithRowNumbers()
{
    // 200 seeded pedigrees; every one must import and link each parent to the animal of its ID.
    constexpr quint32 kSeeds = 200;
    for (quint32 seed = 1; seed <= kSeeds; ++seed) {
        const SRowNumberedPedigree pedigree = RowNumberedPedigree(seed);
        CBioReg reg{BioTestDefaultFieldsSettings()};
        const COrvAutomaticImport run = OrvImportAutomatically(reg, pedigree.m_Bytes);
        // IsDone rather than equality with a default outcome: only success is asked of these
        // generated files.
        QVERIFY2(run.m_Result.IsDone(),
                 qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(run.m_Result.Message())));
        QStringList animals = Animals(reg).split(u' ');
        // Without the sex: "ID/sire/dam".
        for (QString &animal : animals)
            animal = animal.section(u'/', 0, 0) + u'/' + animal.section(u'/', 2);
        animals.sort();
        // On a mismatch the file's first 2000 bytes, the chosen columns and the messages are
        // printed before the comparison fails.
        if (animals != pedigree.m_Animals) {
            qWarning().noquote() << pedigree.m_Bytes.left(2000) << "\n" << run.m_Cols.ToString() << "\n"
                                 << run.m_Messages.join(u'\n');
            QCOMPARE(animals, pedigree.m_Animals);
        }
    }
}

// A parent that names no key as written but exactly one written otherwise is
// that key's animal, said once for each column; several such keys leave it to
// none, and a key as written always comes first.
void TestBioRegImport::linksParentsWrittenOtherwise_data()
{
    // Each row gives a file, its columns, the animals, the notes, and the summary line about added
    // parents (empty for none).
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("columns");
    QTest::addColumn<QString>("animals");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("added");

    // Two founders whose IDs the later rows write otherwise.
    const QByteArray founders("ID,Sire,Dam,Name\n100049,,,Rex\n100050,,,Bella\n");
    // "100049.0" and "100049.00" both link to 100049 and are named together with both forms.
    QTest::newRow("whole numbers written as decimals")
        << founders + "100051,100049.0,100050.0,Pup\n100052,100049.00,,Pup 2\n" << kHeadedTextIds
        << "Rex/1// Bella/2// Pup/0/Rex/Bella Pup 2/0/Rex/"
        << QStringList{"In the \"Sire\" column, 2 parents written in 2 forms were linked, each to the one key of the "
                       "file it names written otherwise: 100049.0 to 100049, 100049.00 to 100049 (lines 4 and 5).",
                       "In the \"Dam\" column, 1 parent written as 100050.0 was linked to 100050, each to the one key "
                       "of the file it names written otherwise (line 4)."}
        << QString();
    // Exponent forms link to the IDs whose value they write.
    QTest::newRow("a number's exponent")
        << founders + "100051,1.00049e5,1.0005E+05,Pup\n" << kHeadedTextIds << "Rex/1// Bella/2// Pup/0/Rex/Bella"
        << QStringList{"In the \"Sire\" column, 1 parent written as 1.00049e5 was linked to 100049, each to the one "
                       "key of the file it names written otherwise (line 4).",
                       "In the \"Dam\" column, 1 parent written as 1.0005E+05 was linked to 100050, each to the one "
                       "key of the file it names written otherwise (line 4)."}
        << QString();
    // The reverse: the key column is written as decimals and the parent as a whole number.
    QTest::newRow("the key column written as decimals")
        << QByteArray("ID,Sire,Dam,Name\n100049.0,,,Rex\n100051.0,100049,,Pup\n") << kHeadedTextIds
        << "Rex/1// Pup/0/Rex/"
        << QStringList{"In the \"Sire\" column, 1 parent written as 100049 was linked to 100049.0, each to the one "
                       "key of the file it names written otherwise (line 3)."}
        << QString();
    // "918" links to the key "0918" that lost its leading zero.
    QTest::newRow("leading zeros lost")
        << QByteArray("ID,Sire,Dam,Name\n0918,,,Rex\n0919,918,,Pup\n") << kHeadedTextIds << "Rex/1// Pup/0/Rex/"
        << QStringList{"In the \"Sire\" column, 1 parent written as 918 was linked to 0918, each to the one key of "
                       "the file it names written otherwise (line 3)."}
        << QString();
    // Digits typed in a Japanese input mode, or in Arabic script, beside ASCII keys, and the other way round.
    QTest::newRow("digits of other scripts")
        << QByteArray("ID,Sire,Dam,Name\n123,,,Rex\n124,,,Bella\n125,\xEF\xBC\x91\xEF\xBC\x92\xEF\xBC\x93,"
                      "\xD9\xA1\xD9\xA2\xD9\xA4,Pup\n126,\xEF\xBC\x91\xEF\xBC\x92\xEF\xBC\x93,,Pip\n")
        << kHeadedTextIds << "Rex/1// Bella/2// Pup/0/Rex/Bella Pip/0/Rex/"
        << QStringList{"In the \"Sire\" column, 2 parents written as １２３ were linked to 123, each to the one key of "
                       "the file it names written otherwise (lines 4 and 5).",
                       "In the \"Dam\" column, 1 parent written as ١٢٤ was linked to 124, each to the one key of the "
                       "file it names written otherwise (line 4)."}
        << QString();
    // The key itself is in full-width digits with a leading zero, and the plain "918" still links
    // to it.
    QTest::newRow("a key in full-width digits, its leading zero lost")
        << QByteArray("ID,Sire,Dam,Name\n\xEF\xBC\x90\xEF\xBC\x99\xEF\xBC\x91\xEF\xBC\x98,,,Rex\n0919,918,,Pup\n")
        << kHeadedTextIds << "Rex/1// Pup/0/Rex/"
        << QStringList{"In the \"Sire\" column, 1 parent written as 918 was linked to ０９１８, each to the one key of "
                       "the file it names written otherwise (line 3)."}
        << QString();
    // A key in brackets or after a name links (SZ 2140334, SZ 2140335), which makes Pup a male as
    // a sire; "SZ 17" names no key, so the dam is added as written.
    QTest::newRow("a key inside the cell")
        << QByteArray("ID,Sire,Dam,Name\nSZ 2140334,,,J\xC3\xB6rg\nSZ 2140335,J\xC3\xB6rg vom Lindenhof (SZ 2140334),"
                      "Asta vom Hof (SZ 17),Pup\nSZ 2140336,Odin SZ 2140335,,Pup 2\n")
        << kHeadedTextIds << "Jörg/1// Pup/1/Jörg/Asta vom Hof (SZ 17) Pup 2/0/Pup/ Asta vom Hof (SZ 17)/2//"
        << QStringList{"In the \"Sire\" column, 2 parents written in 2 forms were linked, each to the one key of the "
                       "file it names written otherwise: Jörg vom Lindenhof (SZ 2140334) to SZ 2140334, Odin SZ "
                       "2140335 to SZ 2140335 (lines 3 and 4)."}
        << QStringLiteral("Added 1 dog for parents that have no line of their own, each named as the file writes it: "
                          "Asta vom Hof (SZ 17) (dam, line 3).");
    // A name's small number is no key, nor is a key inside the cells of a column
    // whose other such parents name none.
    QTest::newRow("a key inside few of a column's cells")
        << QByteArray("ID,Sire,Dam,Name\nDE 1234,,,Rex\n2019,,,Bella\nDE 1235,Odin (NL 7777),Asta 2019,Pup\n"
                      "DE 1236,Max (DE 1234),,Pup 2\nDE 1237,Tor (NL 7778),,Pup 3\n")
        << kHeadedTextIds
        << "Rex/0// Bella/0// Pup/0/Odin (NL 7777)/Asta 2019 Pup 2/0/Max (DE 1234)/ Pup 3/0/Tor (NL 7778)/ "
           "Odin (NL 7777)/1// Asta 2019/2// Max (DE 1234)/1// Tor (NL 7778)/1//"
        << QStringList{}
        << QStringLiteral("Added 4 dogs for parents that have no line of their own, each named as the file writes it: "
                          "Odin (NL 7777) (sire, line 4), Asta 2019 (dam, line 4), Max (DE 1234) (sire, line 5), "
                          "Tor (NL 7778) (sire, line 6).");
    // A number set apart in brackets is written as a key; where two keys differ
    // only by their zeros, the one the brackets write exactly.
    QTest::newRow("a number in brackets")
        << QByteArray("ID,Sire,Dam,Name\n0149,,,Nina\n149,,,Max\n0150,Max (149),Nina (0149),Pup\n") << kHeadedTextIds
        << "Nina/2// Max/1// Pup/0/Max/Nina"
        << QStringList{"In the \"Sire\" column, 1 parent written as Max (149) was linked to 149, each to the one key of "
                       "the file it names written otherwise (line 4).",
                       "In the \"Dam\" column, 1 parent written as Nina (0149) was linked to 0149, each to the one key "
                       "of the file it names written otherwise (line 4)."}
        << QString();
    // Even with case-sensitive keys, letter case and doubled blanks link when one key alone
    // matches.
    QTest::newRow("letter case and blanks")
        << QByteArray("ID,Sire,Dam,Name\nSZ 2140334,,,Rex\nSZ 2140335,sz  2140334,,Pup\n") << kHeadedTextIds + ";cs:1"
        << "Rex/1// Pup/0/Rex/"
        << QStringList{"In the \"Sire\" column, 1 parent written as sz  2140334 was linked to SZ 2140334, each to the "
                       "one key of the file it names written otherwise (line 3)."}
        << QString();
    // "918" could be "0918" or "00918": none is taken, a new dog is added, and the pair is named
    // as a possible misreading.
    QTest::newRow("two keys written alike take none")
        << QByteArray("ID,Sire,Dam,Name\n0918,,,Rex\n00918,,,Max\n0919,918,,Pup\n") << kHeadedTextIds
        << "Rex/0// Max/0// Pup/0/918/ 918/1//"
        << QStringList{"Line 4, the sire \"918\" is no key of the file as written but could be 0918 (line 2) or 00918 "
                       "(line 3): none was taken, and a new dog \"918\" was added as the sire.",
                       "Possible misreading: 1 pair of dogs have keys that differ only in letter case, blanks, the "
                       "composition of accents or leading zeros (\"0918\" on line 2 and \"918\" added as a parent): "
                       "each may be one dog written two ways. Check the key and its letter case on the \"Columns\" "
                       "page of the import."}
        << QStringLiteral("Added 1 dog for parents that have no line of their own, each named as the file writes it: "
                          "918 (sire, line 4).");
    // The key "918" as written wins over "0918" written otherwise, so nothing is named.
    QTest::newRow("a key as written comes first")
        << QByteArray("ID,Sire,Dam,Name\n0918,,,Rex\n918,,,Max\n0919,918,,Pup\n") << kHeadedTextIds
        << "Rex/0// Max/1// Pup/0/Max/" << QStringList{}
        << QString();
    // Names as keys: letter case and blanks, and a number's value where the whole
    // name is one; the number in a name is part of it.
    QTest::newRow("names as keys")
        << QByteArray("Bond 007,M,,\nAnna Maria,F,,\nPup,,bond  007,anna  maria\nPup 2,,Bond 7,918.0\n0918,F,,\n")
        << kNameKey << "Bond 007/1// Anna Maria/2// Pup/0/Bond 007/Anna Maria Pup 2/0/Bond 7/0918 0918/2// Bond 7/1//"
        << QStringList{"In the \"Sire ID\" column, 1 parent written as bond  007 was linked to Bond 007, each to the "
                       "one key of the file it names written otherwise (line 3).",
                       "In the \"Dam ID\" column, 2 parents written in 2 forms were linked, each to the one key of "
                       "the file it names written otherwise: anna  maria to Anna Maria, 918.0 to 0918 (lines 3 and "
                       "4)."}
        << QStringLiteral("Added 1 dog for parents that have no line of their own, each named as the file writes it: "
                          "Bond 7 (sire, line 4).");
}

void TestBioRegImport::linksParentsWrittenOtherwise()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, columns);
    QFETCH(QString, animals);
    QFETCH(QStringList, messages);
    QFETCH(QString, added);
    CBioReg reg{BioTestDefaultFieldsSettings()};
    // The "names as keys" row has no heading, the others start with "ID,".
    const bool header = file.startsWith("ID,");
    const CImportRun run = Import(reg, file, Columns(columns), CommaFormat(header));
    QCOMPARE(run.m_Result, CCmnOutcome());
    QCOMPARE(run.m_Messages, messages);
    QCOMPARE(Animals(reg), animals);
    // The summary lists the parents left without a line, and no other.
    QCOMPARE(run.m_Summary.filter(QStringLiteral("no line of their own")).join(u'|'), added);
}

// The keys of generated files, their parents' cells rewritten at random as a
// decimal, without leading zeros, in full-width digits, in other letter case
// or blanks, or inside a name's cell: every link is the one the file written
// plainly makes.
void TestBioRegImport::linksGeneratedParentsWrittenOtherwise()
{
    constexpr quint32 kSeeds = 300;
    // The form these keys are compared in: upper case, no blanks, and no leading zeros when all
    // digits, keeping at least one: "0918" gives "918", " ab 1" gives "AB1", "000" gives "0".
    const auto loose = [](const QString &key) {
        QString form = key.toUpper();
        form.removeIf([](QChar c) { return c.isSpace(); });
        const bool digits = std::all_of(form.cbegin(), form.cend(), [](QChar c) { return c.isDigit(); });
        while (digits && form.size() > 1 && form.startsWith(u'0'))
            form.remove(0, 1);
        return form;
    };
    // Quotes the text and doubles any quote inside it.
    const auto cell = [](const QString &text) {
        return QStringLiteral("\"") + QString(text).replace(u'"', QStringLiteral("\"\"")) + QStringLiteral("\"");
    };
    qsizetype rewritten = 0;
    for (quint32 seed = 1; seed <= kSeeds; ++seed) {
        const CTestSpreadsheet sheet = OrvGenerateSpreadsheet(seed);
        // Only sheets with an ID column and parents by ID test rewritten keys.
        if (!sheet.m_HasIdColumn || sheet.m_ParentsByName)
            continue;
        // A generator of its own with the sheet's seed, so the rewritten forms repeat for each
        // seed.
        QRandomGenerator random(seed);
        // A key that shares its loose form with another is named by neither so.
        QHash<QString, int> forms;
        for (const CTestSpreadsheetAnimal &animal : sheet.m_Animals)
            ++forms[loose(animal.m_Id)];
        // Picks one rewritten form at random for a parent's key. For "0918": "0918.0", "918.00",
        // the full-width digits, "918" and "09  18"; no bracket form, as it has no letter and
        // fewer than five characters.
        const auto writtenOtherwise = [&](const CTestSpreadsheetAnimal &parent) {
            const QString &key = parent.m_Id;
            if (key.isEmpty() || forms.value(loose(key)) != 1)
                return key;
            const bool digits = std::all_of(key.cbegin(), key.cend(), [](QChar c) { return c.isDigit(); });
            const bool letters = std::any_of(key.cbegin(), key.cend(), [](QChar c) { return c.isLetter(); });
            QStringList variants;
            if (digits) {
                QString fullWidth = key;
                for (QChar &c : fullWidth)
                    c = QChar(c.unicode() - u'0' + 0xFF10);
                variants << key + QStringLiteral(".0") << QString::number(key.toLongLong()) + QStringLiteral(".00")
                         << fullWidth;
            }
            // A key of zeros only is left out here, since dropping its zeros would change its
            // value's writing to "0".
            if (digits && key.startsWith(u'0') && key.toLongLong() > 0)
                variants << QString::number(key.toLongLong());
            if (letters)
                variants << key.toLower();
            variants << key.left(key.size() / 2) + QStringLiteral("  ") + key.mid(key.size() / 2);
            if (key.contains(u' '))
                variants << QString(key).remove(u' ');
            // A key in brackets after a name only where it has letters or at least five
            // characters; a name's small number is no key to the import.
            if (letters || key.size() >= 5)
                variants << (parent.m_Name.isEmpty() ? QStringLiteral("Dog") : parent.m_Name) + QStringLiteral(" (")
                                + key + u')';
            // Counts each rewritten parent for the check at the end.
            ++rewritten;
            return variants.at(random.bounded(int(variants.size())));
        };
        QString plain = QStringLiteral("ID,Sire,Dam,Name\n");
        QString otherwise = plain;
        for (const CTestSpreadsheetAnimal &animal : sheet.m_Animals) {
            // line[0] is the plain file, line[1] the rewritten one; both start with the same ID.
            QString line[2] = {cell(animal.m_Id), cell(animal.m_Id)};
            for (const CTestSpreadsheetParent *parent : {&animal.m_Sire, &animal.m_Dam}) {
                // Only a parent of the file's own rows is rewritten; an outside parent is written
                // as its cell in both files, and no parent as an empty cell.
                const bool ofRow = parent->m_Kind == CTestSpreadsheetParent::RowParent;
                const QString asWritten = ofRow ? sheet.m_Animals.at(parent->m_Row).m_Id
                                          : parent->m_Kind == CTestSpreadsheetParent::OutsideParent ? parent->m_Cell
                                                                                                   : QString();
                line[0] += u',' + cell(asWritten);
                line[1] += u',' + cell(ofRow ? writtenOtherwise(sheet.m_Animals.at(parent->m_Row)) : asWritten);
            }
            plain += line[0] + u',' + cell(animal.m_Name) + u'\n';
            otherwise += line[1] + u',' + cell(animal.m_Name) + u'\n';
        }
        CBioReg plainReg{BioTestDefaultFieldsSettings()};
        CBioReg otherwiseReg{BioTestDefaultFieldsSettings()};
        // The plain file must import cleanly; it is the reference for the links.
        QCOMPARE(Import(plainReg, plain.toUtf8(), Columns(kHeadedTextIds), CommaFormat(true)).m_Result, CCmnOutcome());
        const CImportRun run = Import(otherwiseReg, otherwise.toUtf8(), Columns(kHeadedTextIds), CommaFormat(true));
        QCOMPARE(run.m_Result, CCmnOutcome());
        // Both registers must link alike; the seed, the file and the messages are printed before
        // the comparison fails.
        if (Animals(otherwiseReg) != Animals(plainReg)) {
            qWarning().noquote() << "seed" << seed << "\n" << otherwise << "\n" << run.m_Messages.join(u'\n');
            QCOMPARE(Animals(otherwiseReg), Animals(plainReg));
        }
    }
    // The seeds rewrite parents of many files, not a few.
    QVERIFY2(rewritten > 1000, qPrintable(QString::number(rewritten)));
}

void TestBioRegImport::namesTheColumnsLeftOut_data()
{
    // The column set and the summary lines naming the columns not imported.
    QTest::addColumn<QString>("columns");
    QTest::addColumn<QStringList>("leftOut");
    // Columns with headings are named by their headings.
    QTest::newRow("by its heading")
        << kIdSireDamName + ";5:13,1,Unused;6:13,1,Void"
        << QStringList{"Not imported: the \"Unused\" column, which the columns say to ignore.",
                       "Not imported: the \"Void\" column, which the columns say to ignore."};
    // Without headings, column 5 holds "x" and is named as ignored, while column 6 is empty in
    // every row and is named as having neither heading nor value.
    QTest::newRow("by its number") << kIdSireDamName + ";5:13,1,;6:13,1,"
                                   << QStringList{
                                          "Not imported: the \"Col 5\" column, which the columns say to ignore.",
                                          "Not imported: the \"Col 6\" column, which has neither heading nor "
                                          "value."};
}

void TestBioRegImport::namesTheColumnsLeftOut()
{
    QFETCH(QString, columns);
    QFETCH(QStringList, leftOut);
    CBioReg reg{BioTestDefaultFieldsSettings()};
    // Two rows whose fifth cell is "x" once and whose sixth is always empty.
    const CImportRun run = Import(reg, "1,,,Rex,x,\n2,,,Max,,\n", Columns(columns));
    QCOMPARE(run.m_Result, CCmnOutcome());
    QCOMPARE(run.m_Summary.filter(QStringLiteral("Not imported")), leftOut);
}

void TestBioRegImport::offersTheKeptRowsValues_data()
{
    // Each row gives a file, its key columns, and what the "Owner" list offers, in the list's
    // order.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("columns");
    QTest::addColumn<QStringList>("offered");
    // The expected list is alphabetical though the file gives "x" before "w".
    QTest::newRow("every row kept") << QByteArray("1,,,A,x\n2,,,B,x\n3,,,C,w\n") << kIdSireDamName
                                    << QStringList{"w", "x"};
    // The duplicate's "z" is not offered.
    QTest::newRow("not a duplicate's") << QByteArray("1,,,A,x\n2,,,B,y\n1,,,C,z\n") << kIdSireDamName
                                       << QStringList{"x", "y"};
    // "A" repeats "a" without regard to case, so "y" is not offered.
    QTest::newRow("not a duplicate text ID's") << QByteArray("a,,,A,x\nA,,,B,y\n") << kTextIds << QStringList{"x"};
    // A row without an ID but with a name is a dog, so its value is offered.
    QTest::newRow("an ID-less row's with a name") << QByteArray("1,,,A,x\n,,,B,y\n") << kIdSireDamName
                                                  << QStringList{"x", "y"};
    // A row with neither ID nor name is dropped, and so is its value.
    QTest::newRow("not an ID-less row's without a name") << QByteArray("1,,,A,x\n,,,,y\n") << kIdSireDamName
                                                         << QStringList{"x"};

    // Among a few values that repeat, "NA" may be one of them; among values
    // mostly distinct it is none.
    QTest::newRow("a missing value's word among few values")
        << QByteArray("1,,,A,EU\n2,,,B,NA\n3,,,C,EU\n4,,,D,AS\n5,,,E,EU\n6,,,F,NA\n") << kIdSireDamName
        << QStringList{"AS", "EU", "NA"};
    // Among five distinct owners "NA" is no owner and is not offered.
    QTest::newRow("not a missing value's among many")
        << QByteArray("1,,,A,Smith\n2,,,B,NA\n3,,,C,Jones\n4,,,D,Brown\n5,,,E,Berg\n6,,,F,Lund\n") << kIdSireDamName
        << QStringList{"Berg", "Brown", "Jones", "Lund", "Smith"};
}

void TestBioRegImport::offersTheKeptRowsValues()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, columns);
    QFETCH(QStringList, offered);
    CBioReg reg{BioTestDefaultFieldsSettings()};
    // The fifth column of every row is "Owner".
    const CImportRun run = Import(reg, file, Columns(columns + ";5:12,1,Owner"));
    QCOMPARE(run.m_Result, CCmnOutcome());
    QCOMPARE(Offered(reg, "Owner"), offered);
}

void TestBioRegImport::limitsUserFields_data()
{
    // Each row gives the user fields already present, the extras asked for, the values beyond the
    // column set, the fields created, and the notes.
    QTest::addColumn<int>("existing");
    QTest::addColumn<QString>("extras");
    // Values of the row beyond the column set, as where the wizard's sample was narrower than the file.
    QTest::addColumn<int>("beyond");
    QTest::addColumn<int>("created");
    QTest::addColumn<QStringList>("messages");
    // The fixed start of every note about the cap; the note given to Import follows it.
    const QString lead = QStringLiteral(
        "The number of user defined fields exceeded the maximum allowed with Orvanta;  ");
    const QString note = QStringLiteral(" Orvanta has a maximum of 200 user fields.");
    // Beside the name, the IDs are kept in a field "ID" of their own, before the extras.
    QTest::newRow("197 and both extras") << 197 << ";addidfield:1;addlinenumberfield:1" << 0 << 3
                                         << QStringList{lead + "5 input columns were discarded." + note};
    // 198 leaves 2: "ID" and "Input ID"; the line-number field is not made and named.
    QTest::newRow("198 and both extras")
        << 198 << ";addidfield:1;addlinenumberfield:1" << 0 << 2
        << QStringList{lead + "5 input columns were discarded." + note,
                       lead + "the \"Input Line Number\" field was not created." + note};
    // 195 without extras leaves 5: "ID" and four columns, so 1 is discarded.
    QTest::newRow("195 without extras") << 195 << "" << 0 << 5
                                        << QStringList{lead + "1 input column was discarded." + note};
    // The same five fields made, but the three values beyond the column set are discarded too: 1 +
    // 3 = 4.
    QTest::newRow("195, the file wider than the columns")
        << 195 << "" << 3 << 5 << QStringList{lead + "4 input columns were discarded." + note};
    // At the cap nothing is made: the five columns and the "ID" field are named.
    QTest::newRow("200 without extras") << 200 << "" << 0 << 0
                                        << QStringList{lead + "5 input columns were discarded." + note,
                                                       lead + "the \"ID\" field was not created." + note};
    // Room for all six fields, "ID" and five columns, and no note.
    QTest::newRow("100 without extras") << 100 << "" << 0 << 6 << QStringList{};
}

void TestBioRegImport::limitsUserFields()
{
    QFETCH(int, existing);
    QFETCH(QString, extras);
    QFETCH(int, beyond);
    QFETCH(int, created);
    QFETCH(QStringList, messages);
    CCmnRegFieldsSettings settings = BioTestDefaultFieldsSettings();
    CCmnRegUserFieldSet set;
    // Fields named "Old 000" upwards, with IDs from 1.
    for (int i = 0; i < existing; ++i)
        set.AddField(QStringLiteral("Old %1").arg(i, 3, 10, QChar(u'0')), CCmnRegUserField(i + 1, CCmnRegFieldDef()));
    settings.SetUserFields(set);
    CBioReg reg{settings};
    reg.SetFieldsSettings(settings, false);
    // Five values a to e for the five extra columns, then the given number of ",f" cells beyond
    // them.
    const CImportRun run = Import(reg, "1,,,Rex,a,b,c,d,e" + QByteArray(",f").repeated(beyond) + "\n",
                                  Columns(kIdSireDamName + ";5:12,1,;6:12,1,;7:12,1,;8:12,1,;9:12,1," + extras));
    QCOMPARE(run.m_Result, CCmnOutcome());
    QCOMPARE(run.m_Messages, messages);
    // Created fields are counted from the register's field set after the run.
    QCOMPARE(reg.GetFieldsSettings().GetUserFields().m_Items.size(), existing + created);
}

void TestBioRegImport::namesSharedBySexesAreParentsBySex()
{
    // The female and the male Bella of the same pup: without the sexes the male
    // was dropped as a duplicate and the female became both parents.
    CBioReg reg{BioTestDefaultFieldsSettings()};
    // Names are the keys: the female and the male Bella are two dogs, and the pup's sire and dam
    // take each by sex.
    const CImportRun run = Import(reg, "Bella,F,,\nBella,M,,\nPup,,Bella,Bella\n", Columns(kNameKey));
    QCOMPARE(run.m_Result, CCmnOutcome());
    QCOMPARE(run.m_Messages,
             QStringList{"Line 2, Bella (male) and Bella on line 1 (female) differ in sex: they are two dogs."});
    QCOMPARE(Animals(reg), QStringLiteral("Bella/2// Bella/1// Pup/0/Bella/Bella"));
    // Sorted IDs: female Bella first, male Bella second, the pup third.
    QVector<int> ids = reg.GetRecordIds();
    std::sort(ids.begin(), ids.end());
    const CBioRegRecord *pup = reg.GetBioRecord(ids.at(2));
    QCOMPARE(pup->m_Sire, ids.at(1));
    QCOMPARE(pup->m_Dam, ids.at(0));
}

void TestBioRegImport::parentLoopsStayDataAndWalksEnd()
{
    // A and B are each other's sires and Child's parents; Dam has no link.
    CBioReg reg{BioTestDefaultFieldsSettings()};
    const CImportRun run = Import(reg, "1,,,Dam\n2,3,,A\n3,2,,B\n4,2,3,Child\n", Columns(kIdSireDamName));
    QCOMPARE(run.m_Result, CCmnOutcome());
    QCOMPARE(Animals(reg), QStringLiteral("Dam/0// A/1/B/ B/0/A/ Child/0/A/B"));
    // The loop is kept as the file gives it and named once.
    QCOMPARE(run.m_Messages, QStringList{"Self-parenting loop, imported as the file gives it: A (line 2) -> B (line 3) "
                                         "-> A (line 2)."});
    // Sorted IDs: Dam, A, B, Child.
    QVector<int> ids = reg.GetRecordIds();
    std::sort(ids.begin(), ids.end());
    double coefficient = 0;
    // Each of these walks must return despite the loop: no coefficient is given, the loop is
    // found, and Child is reached among A's descendants.
    QVERIFY(!reg.OffspringInbreeding(ids.at(3), ids.at(2), coefficient));
    QVERIFY(!reg.CollectLoopRecords(ids.at(1), ids.at(0)).isEmpty());
    QVERIFY(reg.GetDescendants(ids.at(1), false).contains(ids.at(3)));
}

void TestBioRegImport::cancelLeavesNoRecords_data()
{
    // Each row gives the phase to cancel in and whether the cancel waits for stored records.
    QTest::addColumn<QString>("phase");
    // Cancel waits in the phase until the register holds the import's records.
    QTest::addColumn<bool>("onceStored");
    QTest::newRow("scanning") << "Reading rows" << false;
    QTest::newRow("duplicates") << "Finding duplicate IDs" << false;
    // "Linking parents" right at its start, before any animal is stored.
    QTest::newRow("ID list") << "Linking parents" << false;
    // Once the animals are being added, and after they were.
    QTest::newRow("adding the animals") << "Linking parents" << true;
    QTest::newRow("filing the animals") << "Filing the animals" << false;
}

void TestBioRegImport::cancelLeavesNoRecords()
{
    QFETCH(QString, phase);
    QFETCH(bool, onceStored);
    // "Before" is there first, so the check below also covers the records the register held before
    // the import.
    CBioReg reg{BioTestDefaultFieldsSettings()};
    AddAnimal(reg, "Before", 1);
    QByteArray file;
    // 1200 rows, each with an owner value "x".
    for (int i = 1; i <= 1200; ++i)
        file += QByteArray::number(i) + ",,,Dog" + QByteArray::number(i) + ",x\n";
    CScriptedProgress progress;
    progress.m_CancelIn = phase;
    if (onceStored)
        progress.m_CancelOnceStoredIn = &reg;
    const CImportRun run = Import(reg, file, Columns(kIdSireDamName + ";5:12,1,Owner"), CommaFormat(false), &progress);
    // The cancel was first seen in the phase asked for, and no later phase began.
    QCOMPARE(progress.m_CancelledIn, phase);
    QCOMPARE(run.m_Result, CCmnOutcome::Cancelled());
    QCOMPARE(progress.m_Phases.last(), phase);
    // The register ends with no records at all, "Before" included.
    QCOMPARE(reg.GetRecordIds().size(), 0);
    // The fields made before the cancel remain, while the Owner list offers nothing.
    QCOMPARE(UserFieldNames(reg), (QStringList{"ID", "Owner"}));
    QCOMPARE(Offered(reg, "Owner"), QStringList());
}

// A decision of the columns the file does not prove comes before what differs
// from the file, which may follow from it: a key the file does not prove may drop rows.
void TestBioRegImport::saysUnprovenDecisionsFirst()
{
    // One decision the file did not prove, about the key, handed in as if the deduction had made
    // it.
    CBioTextImportExtras extras;
    extras.m_Deduction.m_Unproven.append(
        CBioImportUnprovenDecision::Of(BioImportFieldId, 0, QStringLiteral("Smith & Jones <UK>"),
                                       QStringLiteral("as the key by its place")));
    CBioReg reg{BioTestDefaultFieldsSettings()};
    const CImportRun run = Import(reg, QByteArray("Smith & Jones <UK>,Name\n1,Rex\n1,Max\n"),
                                  Columns(QStringLiteral("0;1:1,1,Smith & Jones <UK>;2:6,1,Name")), CommaFormat(true),
                                  nullptr, 200, extras);
    QCOMPARE(run.m_Result, CCmnOutcome());
    // The unproven decision comes first, before the duplicate it may have caused.
    QCOMPARE(run.m_Messages.value(0),
             QStringLiteral("The file does not prove the key: the \"Smith & Jones <UK>\" column was taken as the key "
                            "by its place. Where it is another, choose it on the \"Columns\" page of the import."));
    QCOMPARE(run.m_Messages.value(1), QStringLiteral("Line 3, Max has the ID 1 of Rex on line 2, a different dog: it "
                                                     "was left out."));
}

void TestBioRegImport::changesAreNeverCutNoticesFoldByKind_data()
{
    // How many rows repeat ID 1, and how many dates only day-first reading allows.
    QTest::addColumn<int>("duplicates");
    QTest::addColumn<int>("datesOtherWay");
    QTest::newRow("few") << 3 << 2;
    QTest::newRow("many of each") << 1500 << 1200;
}

// A row left out is never hidden by a cap; notices of a reading taken are
// folded kind by kind, so that a thousand dates cannot push them out.
void TestBioRegImport::changesAreNeverCutNoticesFoldByKind()
{
    QFETCH(int, duplicates);
    QFETCH(int, datesOtherWay);
    // Rex's "05/03/2019" reads either way; the other rows' "25/03/2019" can only be day first,
    // against the format's month-first order.
    QByteArray file = "1,,,Rex,05/03/2019\n";
    for (int i = 0; i < datesOtherWay; ++i)
        file += QByteArray::number(i + 2) + ",,,Dog,25/03/2019\n";
    for (int i = 0; i < duplicates; ++i)
        file += "1,,,Again,\n";
    CBioReg reg{BioTestDefaultFieldsSettings()};
    const CImportRun run = Import(reg, file, Columns(kIdSireDamName + ";5:5,2,;dateformat:[mm/[dd/]]yyyy"));
    QCOMPARE(run.m_Result, CCmnOutcome());
    const QStringList dropped = run.m_Messages.filter(
        QStringLiteral("has the ID 1 of Rex on line 1, a different dog: it was left out."));
    QCOMPARE(dropped.size(), duplicates);
    // Rows left out are never folded and come before every notice.
    QCOMPARE(run.m_Messages.indexOf(dropped.first()), 0);
    // Notices of one kind are named up to kNoticesPerKind, the rest folded into one line.
    const qsizetype named = std::min<qsizetype>(datesOtherWay, CBioImportReport::kNoticesPerKind);
    QCOMPARE(run.m_Messages.filter(QStringLiteral("can only be read day first")).size(), named);
    if (datesOtherWay > named)
        // The first date held back stands on the line after the last one named.
        QVERIFY2(run.m_Messages.contains(
                     QStringLiteral("and %1 more dates like these (lines 52, 53, 54, 55, 56, 57, 58, 59, 60, 61 and %2 "
                                    "more).")
                         .arg(QLocale(QLocale::English).toString(datesOtherWay - named),
                              QLocale(QLocale::English).toString(datesOtherWay - named - 10))),
                 qPrintable(run.m_Messages.filter(QStringLiteral("like these")).join(u'\n')));
}

// The notices held back name their lines where each of them gave one: a kind
// that holds notices of no line can only count them.
void TestBioRegImport::foldedNoticesNameTheirLines()
{
    // kNoticesPerKind + 2 notices of each kind, one per line, then one name notice without a line.
    CBioImportReport report;
    for (int line = 1; line <= CBioImportReport::kNoticesPerKind + 2; ++line) {
        report.Notice(CBioImportReport::NoticeDate, line, QStringLiteral("Line %1, a date").arg(line));
        report.Notice(CBioImportReport::NoticeName, line, QStringLiteral("Line %1, a name").arg(line));
    }
    report.Notice(CBioImportReport::NoticeName, QStringLiteral("A name of no line"));
    const QStringList lines = report.Lines();
    QCOMPARE(lines.filter(QStringLiteral("like these")),
             (QStringList{"and 2 more dates like these (lines 51 and 52).", "and 3 more names like these."}));
}

// Rows of the file without an ID are animals of the file, not parents: the line
// that counts those held back says what they are.
void TestBioRegImport::foldedRowsWithoutIdAreCountedAsThoseAnimals()
{
    QByteArray file = "1,,,Rex\n";
    for (int row = 0; row < CBioImportReport::kNoticesPerKind + 2; ++row)
        file += ",,,NoId" + QByteArray::number(row) + "\n";
    CBioReg reg{BioTestDefaultFieldsSettings()};
    const CImportRun run = Import(reg, file, Columns(kIdSireDamName));
    QCOMPARE(run.m_Result, CCmnOutcome());
    QCOMPARE(run.m_Messages.filter(QStringLiteral("like these")),
             QStringList{"and 2 more dogs without an ID like these (lines 52 and 53)."});
}

void TestBioRegImport::fileWithoutAnimalsSaysSo_data()
{
    // Each row gives a file, its heading flag, the line the table starts on, and the error the
    // import must return.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("header");
    QTest::addColumn<int>("tableLine");
    QTest::addColumn<QString>("result");
    const QString none = QStringLiteral("There are no dogs in this file: it is empty or holds only a heading.");
    // Empty, a heading alone, blank lines, and NUL bytes all give the same refusal.
    QTest::newRow("empty") << QByteArray() << true << 1 << none;
    QTest::newRow("only a heading") << QByteArray("ID,Sire,Dam,Name\r\n") << true << 1 << none;
    QTest::newRow("a heading and blank lines") << QByteArray("ID,Sire,Dam,Name\n\n,,,\n  \n") << true << 1 << none;
    // 5000 NUL bytes read as no row.
    QTest::newRow("only NUL bytes") << QByteArray(5000, '\0') << false << 1 << none;
    // The rows are read but none has an ID: the error lists each line that was ignored.
    QTest::newRow("no row with an ID")
        << QByteArray("ID,Sire,Dam,Name\n,,,Rex\n,,,Max\n") << true << 1
        << "No dog could be read from this file:\nLine 2, dog with no ID, ignored.\nLine 3, dog with no ID, ignored.";
    // A line typed on the Column Formatting page below the file's last.
    QTest::newRow("the table set to start below the file")
        << QByteArray("ID,Sire,Dam,Name\n1,,,Rex\n") << true << 9
        << "There are no dogs in this file from line 9 on, where the table is set to start: the lines above it are "
           "taken for titles. Set the line on the \"Column Formatting\" page of the import.";
}

void TestBioRegImport::fileWithoutAnimalsSaysSo()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, header);
    QFETCH(int, tableLine);
    QFETCH(QString, result);
    CBioReg reg{BioTestDefaultFieldsSettings()};
    // "Before" shows whether the register changed.
    AddAnimal(reg, "Before", 1);
    CCmnCsvFormat format = CommaFormat(header);
    // The table is set to start on this line; 9 is below the two-line file.
    format.SetTableLine(tableLine);
    const CImportRun run = Import(reg, file, Columns(kIdSireDamName), format);
    QCOMPARE(run.m_Result, CCmnOutcome::FromError(result));
    // Nothing changes where the file has no row; the rows left out were read.
    QCOMPARE(reg.GetRecordCount(), result.startsWith(QStringLiteral("There are no dogs")) ? 1 : 0);
}

// Refusals made before any record changes: no ID column, and an unknown codec.
void TestBioRegImport::refusesBeforeChangingAnything_data()
{
    QTest::addColumn<QString>("columns");
    QTest::addColumn<QString>("codec");
    QTest::addColumn<QString>("result");
    QTest::newRow("no ID column") << "0;1:6,1,;2:2,1," << "UTF-8"
                                  << "No column is marked \"Dog ID\": one must be, as it tells the animals apart.";
    QTest::newRow("unknown codec") << kIdSireDamName << "x-no-such-codec" << "unknown/invalid codec 'x-no-such-codec'";
}

void TestBioRegImport::refusesBeforeChangingAnything()
{
    QFETCH(QString, columns);
    QFETCH(QString, codec);
    QFETCH(QString, result);
    CBioReg reg{BioTestDefaultFieldsSettings()};
    AddAnimal(reg, "Before", 1);
    QBuffer buffer;
    buffer.setData("1,,,Rex\n");
    buffer.open(QIODevice::ReadOnly);
    QStringList messages;
    // Called directly with a codec of the row's choice, an LF line ending and an empty cap note.
    QCOMPARE(BioImportDelimitedText(reg, nullptr, messages, CCmnRegFieldContextMask(), CCmnTextEncoding(codec, "LF", 0),
                                    CommaFormat(false), Columns(columns), &buffer, 200, QString()),
             CCmnOutcome::FromError(result));
    // "Before" survives both refusals.
    QCOMPARE(Animals(reg), QStringLiteral("Before/1//"));
}

void TestBioRegImport::reportsAReadError()
{
    CBioReg reg{BioTestDefaultFieldsSettings()};
    // A device that fails a read at the position given to it; the file is 20000 rows, and the
    // failure comes halfway through.
    CFailDevice device(0);
    QByteArray file;
    for (int i = 1; i <= 20000; ++i)
        file += QByteArray::number(i) + ",,,Dog\n";
    device.setData(file);
    device.SetReadFailsAt(file.size() / 2);
    QVERIFY(device.open(QIODevice::ReadOnly));
    QStringList messages;
    const CCmnOutcome result = BioImportDelimitedText(reg, nullptr, messages, CCmnRegFieldContextMask(),
                                                      CCmnTextEncoding("UTF-8", "LF", 0), CommaFormat(false),
                                                      Columns(kIdSireDamName), &device, 200, QString());
    // A failed outcome whose message starts with "read error", and no records left.
    QVERIFY(result.IsFailed());
    QVERIFY2(result.Message().startsWith("read error"), qPrintable(result.Message()));
    QCOMPARE(reg.GetRecordIds().size(), 0);
}

void TestBioRegImport::countsProgressPerMille()
{
    CBioReg reg{BioTestDefaultFieldsSettings()};
    QByteArray file;
    // 3000 rows, ID and name only.
    for (int i = 1; i <= 3000; ++i)
        file += QByteArray::number(i) + ",,,Dog\n";
    CScriptedProgress progress;
    QCOMPARE(Import(reg, file, Columns(kIdSireDamName), CommaFormat(false), &progress).m_Result, CCmnOutcome());
    // The five phases in order, each named once.
    QCOMPARE(progress.m_Phases,
             (QStringList{"Reading rows", "Finding duplicate IDs", "Linking parents", "Filing the animals",
                          "Checking the animals"}));
    // The check counts the animals, then the rows written back from them.
    QCOMPARE(progress.m_Maximums, (QList<int>{1000, 3000, 3000, 0, 6000}));
    QCOMPARE(reg.GetRecordIds().size(), 3000);
}

// The check of the animals and the rows written back from them took most of a
// large import's end, and its bar stood at naught meanwhile: it moves on in
// steps of its animals and rows, told a few hundred times at most.
void TestBioRegImport::checkingTellsHowFarItHasCome()
{
    CBioReg reg{BioTestDefaultFieldsSettings()};
    QByteArray file;
    // Every row after the first two has the parents 1 and 2, so the check has links to walk.
    constexpr int kRows = 4000;
    for (int i = 1; i <= kRows; ++i)
        file += QByteArray::number(i) + ',' + (i > 2 ? "1,2" : ",") + ",Dog " + QByteArray::number(i) + '\n';
    CScriptedProgress progress;
    QCOMPARE(Import(reg, file, Columns(kIdSireDamName), CommaFormat(false), &progress).m_Result, CCmnOutcome());
    // Only the values told in "Checking the animals".
    const QList<int> told = progress.m_Values.value(QStringLiteral("Checking the animals"));
    const QString values = [&told] {
        QStringList texts;
        for (const int value : told)
            texts.append(QString::number(value));
        return texts.join(u' ');
    }();
    // Never going back, at most 1000 values, and ending at the phase's maximum, 2 * 4000 = 8000.
    QVERIFY2(std::is_sorted(told.cbegin(), told.cend()), qPrintable(values));
    QVERIFY2(told.size() <= 1000, qPrintable(values));
    QCOMPARE(told.last(), progress.m_Maximums.last());
    // Several values in each half: the animals, then the rows.
    const QSet<int> distinct(told.cbegin(), told.cend());
    const auto between = [&distinct](int from, int to) {
        return std::count_if(distinct.cbegin(), distinct.cend(), [=](int value) { return value > from && value < to; });
    };
    QVERIFY2(between(0, kRows) >= 50, qPrintable(values));
    QVERIFY2(between(kRows, 2 * kRows) >= 50, qPrintable(values));
}

// After the rows are read, the animals are added, linked, searched for loops,
// filed and checked: all of it tells the progress often, which a shown dialog
// takes to process the events.
void TestBioRegImport::lastPhaseLetsEventsThrough()
{
    class CAnsweringProgress : public CScriptedProgress
    {
    public:
        // The gap recorder starts when "Linking parents" begins and runs to the end of the import.
        void NextPhase(const QString &text) override
        {
            CScriptedProgress::NextPhase(text);
            if (text == QStringLiteral("Linking parents"))
                m_Gaps.emplace();
        }
        // Processes the pending events at each value, as a shown dialog would.
        void SetProgress(int value) override
        {
            CScriptedProgress::SetProgress(value);
            QCoreApplication::processEvents();
        }
        std::optional<CTestEventGapRecorder> m_Gaps;
    };
    // 300000 rows; each sire is 60 rows back and each dam 61, so every parent precedes its child.
    constexpr int kRows = 300000;
    QByteArray file;
    for (int i = 1; i <= kRows; ++i) {
        const QByteArray sire = i > 60 ? QByteArray::number(i - 60) : QByteArray();
        const QByteArray dam = i > 61 ? QByteArray::number(i - 61) : QByteArray();
        file += QByteArray::number(i) + ',' + sire + ',' + dam + ",Dog " + QByteArray::number(i) + '\n';
    }
    CBioReg reg{BioTestDefaultFieldsSettings()};
    CAnsweringProgress progress;
    QCOMPARE(Import(reg, file, Columns(kIdSireDamName), CommaFormat(false), &progress).m_Result, CCmnOutcome());
    // The recorder exists only if "Linking parents" was entered.
    QVERIFY(progress.m_Gaps);
    const qint64 largestGap = progress.m_Gaps->LargestGapMs();
    const qint64 lastPhase = progress.m_Gaps->ElapsedMs();
    QCOMPARE(reg.GetRecordIds().size(), kRows);
    // Against the phase's own length, which a slower build or a loaded machine
    // stretches as much as the gaps: no piece of it holds the events for a third
    // of it, as one that let no event through would hold them for all of it.
    QVERIFY2(largestGap < lastPhase / 3,
             qPrintable(QStringLiteral("%1 ms of a last phase of %2 ms").arg(largestGap).arg(lastPhase)));
}

// The first bytes hold no quote; most of the file's lines enclose every text in
// apostrophes. The wizard's own steps read the file again with the quote the
// whole file proves.
void TestBioRegImport::wholeFileDecidesTheQuote()
{
    // About 12000 bytes of plain rows first, then 1500 rows enclosing each text in apostrophes,
    // the owner holding a comma.
    QByteArray file("Name,Sex,Owner\n");
    for (int i = 0; file.size() < 12000; ++i)
        file += "Early " + QByteArray::number(i) + ",M,Brandt\n";
    for (int i = 0; i < 1500; ++i)
        file += "'Late " + QByteArray::number(i) + "','F','Smith, John'\n";
    CBioReg reg{BioTestDefaultFieldsSettings()};
    const COrvAutomaticImport run = OrvImportAutomatically(reg, file);
    QCOMPARE(run.m_Result, CCmnOutcome());
    // The format the automatic path settles on uses the apostrophe as its quote.
    QCOMPARE(run.m_Format.QuoteChar(), QChar(u'\''));
    // Only a reading with that quote keeps "Smith, John" as one value, 1500 times.
    QCOMPARE(FieldValues(reg, QStringLiteral("Owner")).count(QStringLiteral("=Smith, John")), 1500);
}

void TestBioRegImport::readsMissingValuesAsEmpty_data()
{
    // Each row gives a file, the animals, the names with their date of birth and weight, and the
    // notes about words for a missing value.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("animals");
    // "name=date of birth=weight" per animal in id order. The weights stand under
    // "kg": a "Weight" column fills the text field of that name a new document
    // has, which keeps every value as written.
    QTest::addColumn<QString>("values");
    // Every message that names a column's words for a missing value.
    QTest::addColumn<QStringList>("notices");

    // As R's write.csv writes a data frame: its row names first, under an empty heading.
    QTest::newRow("R")
        << QByteArray("\"\",\"id\",\"sire\",\"dam\",\"born\",\"kg\"\n"
                      "\"1\",\"Rex\",NA,NA,1984-03-21,31.5\n"
                      "\"2\",\"Bella\",NA,NA,NA,NA\n"
                      "\"3\",\"Pup\",\"Rex\",\"Bella\",1990-05-01,NA\n"
                      "\"4\",\"Max\",\"Rex\",NA,NA,12\n")
        << "Rex/1// Bella/2// Pup/0/Rex/Bella Max/0/Rex/" << "Rex=21 Mar 1984=31.5 Bella== Pup=1 May 1990= Max==12"
        << QStringList{"The \"born\" column holds \"NA\" for a missing value in 2 cells (lines 3 and 5): read as "
                       "empty.",
                       "The \"kg\" column holds \"NA\" for a missing value in 2 cells (lines 3 and 4): read as "
                       "empty."};
    // As Excel writes a formula's missing value, and pandas a number's, in any letter case.
    QTest::newRow("Excel and pandas")
        << QByteArray("Name,Sex,Born,Kg\nRex,M,#N/A,nan\nBella,F,05.03.2019,27\nMax,NA,#n/a,NaN\n")
        << "Rex/1// Bella/2// Max/0//" << "Rex== Bella=5 Mar 2019=27 Max=="
        << QStringList{"The \"Sex\" column holds \"NA\" for a missing value in 1 cell (line 4): read as empty.",
                       "The \"Born\" column holds \"#N/A\" for a missing value in 2 cells (lines 2 and 4): read as "
                       "empty.",
                       "The \"Kg\" column holds \"nan\" for a missing value in 2 cells (lines 2 and 4): read as "
                       "empty."};
    QByteArray herdbook("ID,Born\n");
    for (int i = 1; i <= 1205; ++i)
        herdbook += QByteArray::number(i) + (i <= 5 ? ",2019-03-05\n" : ",NA\n");
    // Only the note is checked for this row.
    QTest::newRow("a herdbook of many") << herdbook << QString() << QString()
                                        << QStringList{"The \"Born\" column holds \"NA\" for a missing value in 1,200 "
                                                       "cells (lines 7, 8, 9, 10, 11, 12, 13, 14, 15, 16 and 1,190 "
                                                       "more): read as empty."};

    // R writes NA in every column: its numbers prove it the file's word for a
    // missing value in its names and notes too. A dog without its name is named by its ID.
    QTest::newRow("R, names and notes")
        << QByteArray("\"\",\"id\",\"name\",\"sire\",\"dam\",\"born\",\"kg\",\"notes\"\n"
                      "\"1\",\"A1\",\"Rex\",NA,NA,1984-03-21,31.5,\"bought in\"\n"
                      "\"2\",\"A2\",NA,NA,NA,742-04-02,NA,NA\n"
                      "\"3\",\"A3\",\"Pup\",\"A1\",\"A2\",1990-05-01,NA,\"sold\"\n"
                      "\"4\",\"A4\",\"Max\",\"A1\",NA,NA,12,NA\n")
        << "Rex/1// A2/2// Pup/0/Rex/A2 Max/0/Rex/" << "Rex=21 Mar 1984=31.5 A2=2 Apr 0742= Pup=1 May 1990= Max==12"
        << QStringList{"The \"name\" column holds \"NA\" for a missing value in 1 cell (line 3): read as empty.",
                       "The \"born\" column holds \"NA\" for a missing value in 1 cell (line 5): read as empty.",
                       "The \"kg\" column holds \"NA\" for a missing value in 2 cells (lines 3 and 4): read as "
                       "empty.",
                       "The \"Notes\" column holds \"NA\" for a missing value in 2 cells (lines 3 and 5): read as "
                       "empty."};
    // No number or date holds NA, but a column of many owners does: each column
    // of text is judged on its own, and the notes of one value keep theirs.
    QTest::newRow("R, owners of many values prove nothing for a note of one")
        << QByteArray("\"\",\"id\",\"owner\",\"notes\"\n\"1\",\"A1\",\"Smith\",NA\n\"2\",\"A2\",\"Jones\",NA\n"
                      "\"3\",\"A3\",NA,\"sold\"\n\"4\",\"A4\",\"Brown\",NA\n\"5\",\"A5\",\"Berg\",NA\n"
                      "\"6\",\"A6\",\"Lund\",NA\n")
        << QString() << QString()
        << QStringList{"The \"Owner\" column holds \"NA\" for a missing value in 1 cell (line 4): read as empty."};
    // Python's, a database's and spreadsheets' words, in every kind of column:
    // no parent, no sex, no date, no number, and no name among many names.
    QTest::newRow("Python, databases and spreadsheets")
        << QByteArray("ID,Name,Sex,Sire,Dam,Born,Kg\n1,Rex,M,None,null,2019-03-05,31\n2,None,F,NaN,#N/A,null,<NA>\n"
                      "3,Pup,#NV,1,2,2020-01-02,12\n4,Max,M,1,None,#N/A,9\n5,Ida,F,,,,\n6,Eva,F,,,,\n7,Ulf,M,,,,\n")
        << "Rex/1// 2/2// Pup/0/Rex/2 Max/1/Rex/ Ida/2// Eva/2// Ulf/1//"
        << "Rex=5 Mar 2019=31 2== Pup=2 Jan 2020=12 Max==9 Ida== Eva== Ulf=="
        << QStringList{"The \"Name\" column holds \"None\" for a missing value in 1 cell (line 3): read as empty.",
                       "The \"Sex\" column holds \"#NV\" for a missing value in 1 cell (line 4): read as empty.",
                       "The \"Born\" column holds \"null\" for a missing value in 2 cells (lines 3 and 5): read as "
                       "empty.",
                       "The \"Kg\" column holds \"<NA>\" for a missing value in 1 cell (line 3): read as empty."};
}

// Cells of dates and numbers that say the value is missing are empty, named
// once for their column rather than line by line.
void TestBioRegImport::readsMissingValuesAsEmpty()
{
    // The automatic path decides which words stand for a missing value.
    QFETCH(QByteArray, file);
    QFETCH(QString, animals);
    QFETCH(QString, values);
    QFETCH(QStringList, notices);
    CBioReg reg{BioTestDefaultFieldsSettings()};
    const COrvAutomaticImport run = OrvImportAutomatically(reg, file);
    QCOMPARE(run.m_Result, CCmnOutcome());
    // The notes about missing values must match exactly.
    QCOMPARE(run.m_Messages.filter(QStringLiteral("for a missing value")), notices);
    // Nor line by line, nor as a sex or a parent no table knows.
    QStringList others = run.m_Messages;
    others.removeIf([&notices](const QString &message) { return notices.contains(message); });
    QCOMPARE(others.filter(QRegularExpression(QStringLiteral("[\"'](NA|#N/A|nan)[\"']"),
                                              QRegularExpression::CaseInsensitiveOption)),
             QStringList());
    // Rows without animals check the notes alone.
    if (animals.isEmpty())
        return;
    QCOMPARE(Animals(reg), animals);
    const CCmnRegUserFieldSet &set = reg.GetFieldsSettings().GetUserFields();
    // Found without regard to case, since the heading may be "kg" or "Kg".
    const qint32 weight = set.FindField(QStringLiteral("kg"), Qt::CaseInsensitive);
    QVERIFY(weight >= 0);
    // The weights must not be a text field.
    QVERIFY2(set.m_Items.at(weight).second.m_Def.m_Type != CmnRegFieldText, "the weights are text");
    QStringList read;
    QVector<int> ids = reg.GetRecordIds();
    std::sort(ids.begin(), ids.end());
    for (const int id : std::as_const(ids)) {
        const CBioRegRecord *animal = reg.GetBioRecord(id);
        const int field = set.m_Items.at(weight).second.m_Id;
        // Read as an integer first, else as a number, so "12" and "31.5" both come through.
        QVariant kilos = animal->GetValue(field, CmnRegValueInteger);
        if (!kilos.isValid())
            kilos = animal->GetValue(field, CmnRegValueNumber);
        // The date is written in its default text form, empty where there is none.
        read.append(QStringLiteral("%1=%2=%3").arg(animal->m_Name, animal->DateOfBirth().DefaultText(1),
                                                   kilos.isValid() ? kilos.toString() : QString()));
    }
    QCOMPARE(read.join(u' '), values);
}

// Runs the tests with a QCoreApplication and no GUI; lastPhaseLetsEventsThrough needs that
// application to process events.
QTEST_GUILESS_MAIN(TestBioRegImport)
#include "tst_bioregimport.moc"
