/*
 * Round-trips documents through CDocumentFile::Write and Read over in-memory buffers, and checks
 * the byte frame, equal read-back, the refusal messages for damaged input and the fallback of
 * settings blocks. Helpers in the anonymous namespace write a file, read one into a document and
 * settings, and inflate or deflate the inner stream with the same compressor arguments, so a test
 * can edit the inner stream and wrap it again. EmptyDocumentParts gives the head and settings
 * table of an empty document; tests splice these with a closing word to build files by hand.
 * initTestCase must run first: it sets the product name and document noun that the expected
 * messages contain, and it creates the accent setting that cleanupTestCase destroys.
 */
#include "bioreg.h"
#include "bioregcoversheetsettings.h"
#include "bioregpedigreesettings.h"
#include "bioregtrialmatingsettings.h"
#include "cmnthemeset.h"
#include "bioregrecord.h"
#include "cmnappdescriptor.h"
#include "cmndatastream.h"
#include "cmndocument.h"
#include "cmniocompressor.h"
#include "cmnpagesetup.h"
#include "document.h"
#include "documentfile.h"
#include "documentsettings.h"
#include "faildevice.h"
#include "ignoreaccentssetting.h"
#include "oldthemetesting.h"
#include "testherd.h"
#include "../reg/bioregtesting.h"

#include <QBuffer>
#include <QDataStream>
#include <QRandomGenerator>
#include <QtTest>

namespace {

// Expected for bytes that are not a document at all: an empty input, input that is not zlib, or a
// wrong opening marker, as the rows of badFilesGiveTheirMessage pair them.
const QString kInvalid = QStringLiteral("Invalid file format: the file does not appear to be an Orvanta file.");
// Expected when the frame is recognised but its contents fail: a wrong register tag, a cut or
// hostile table, or a wrong or missing closing marker.
const QString kCorrupted = QStringLiteral("File is corrupted");

// Returns the buffer's bytes even when Write reports an error, which is only logged. A test that
// needs the failure itself calls Write directly, as failingDeviceIsAlwaysAnError does.
QByteArray WriteFile(CDocument &document, const CDocumentSettings &settings)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const QString error = CDocumentFile::Write(buffer, document, settings);
    if (!error.isEmpty())
        qWarning() << error;
    return buffer.data();
}

// The refusal text, empty when the document loaded, and the notes Read gathers about settings that
// fell back or parent links it dropped.
struct CReadResult
{
    QString error;
    QStringList messages;
};

// Reads through a read-only buffer with nullptr as the fourth argument. The warning that Read
// fills is discarded, so tests see only the error and the messages.
CReadResult ReadFile(const QByteArray &bytes, CDocument &document, CDocumentSettings &settings)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    CReadResult result;
    QString warning;
    result.error = CDocumentFile::Read(buffer, document, settings, nullptr, warning, result.messages);
    return result;
}

// For tests that check only the outcome: reads into a throwaway document and default settings.
CReadResult ReadFile(const QByteArray &bytes)
{
    CDocument document(false);
    CDocumentSettings settings;
    return ReadFile(bytes, document, settings);
}

// Gives the inner stream of a file. The two numbers passed to the compressor match those in
// Deflate, so Deflate and Inflate undo each other.
QByteArray Inflate(const QByteArray &file)
{
    QBuffer buffer;
    buffer.setData(file);
    buffer.open(QIODevice::ReadOnly);
    CCmnIOCompressor device(&buffer, 6, 65500);
    device.open(QIODevice::ReadOnly);
    return device.readAll();
}

// Wraps an inner stream as a file. Finish is called before close, and a failure there is only
// logged, so the bytes produced so far are still returned.
QByteArray Deflate(const QByteArray &inner)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    CCmnIOCompressor device(&buffer, 6, 65500);
    device.open(QIODevice::WriteOnly);
    device.write(inner);
    if (!device.Finish())
        qWarning() << device.errorString();
    device.close();
    return buffer.data();
}

// A quint32 as QDataStream writes it, big-endian: the marker 0x70640398 gives 70 64 03 98, as
// emptyDocumentHasFixedFrame confirms.
QByteArray Word(quint32 value)
{
    return CmnStreamBytes([value](QDataStream &out) { out << value; });
}

// The inflated stream of an empty document up to the settings table, and the
// table as the writer puts it.
struct CInnerParts
{
    QByteArray head;  // marker, version, register
    QByteArray table; // count, then key and block per entry
};

// Builds a settings table by hand in the writer's layout, with the key and block of each entry
// written in the given order, so tests choose the keys, their order and damaged blocks. Table({})
// is just a four-byte count of 0.
QByteArray Table(const QList<QPair<QString, QByteArray>> &entries)
{
    return CmnStreamBytes([&entries](QDataStream &out) {
        out << quint32(entries.size());
        for (const auto &entry : entries)
            out << entry.first << entry.second;
    });
}

// Rebuilds what the writer puts before the table: the marker word, then the empty document's
// ExchangeStream output. An error text from ExchangeStream marks the stream failed. The table
// comes from WriteSettingsTable over the settings' hash.
CInnerParts EmptyDocumentParts(const CDocumentSettings &settings)
{
    CDocument document(false);
    CInnerParts parts;
    parts.head = CmnStreamBytes([&document](QDataStream &out) {
        out << quint32(0x70640398);
        if (!document.ExchangeStream(out, true).isEmpty())
            out.setStatus(QDataStream::WriteFailed);
    });
    parts.table = CmnStreamBytes(
        [&settings](QDataStream &out) { CDocumentFile::WriteSettingsTable(out, settings.ToHash()); });
    return parts;
}

// Makes count user fields numbered from 1 and named with three-digit zero padding, e.g. 7 gives
// "Field 007", so the names stay distinct and sort in numeric order.
CCmnRegUserFieldSet UserFields(int count)
{
    CCmnRegUserFieldSet fields;
    for (int i = 1; i <= count; ++i)
        fields.AddField(QStringLiteral("Field %1").arg(i, 3, 10, QChar(u'0')), CCmnRegUserField(i, CCmnRegFieldDef()));
    return fields;
}

// A file of an earlier release: an empty register and the settings table as given.
QByteArray EarlierReleaseFile(const QList<QPair<QString, QByteArray>> &entries)
{
    // The head always comes from an empty document with default settings; only the table differs
    // between callers.
    return Deflate(EmptyDocumentParts(CDocumentSettings()).head + Table(entries) + Word(0x55329FDE));
}

// The bytes QDataStream writes for a string: a length word, then the text. contains() therefore
// finds a key as it is stored, and "THEMES" does not match inside "THEMES2", whose length word
// differs.
QByteArray StoredText(const QString &text)
{
    return CmnStreamBytes([&text](QDataStream &out) { out << text; });
}

} // namespace

// QtTest runs each private slot as a test case in declaration order; a slot ending in _data
// supplies the rows for the slot of the same name.
class TestDocumentFile : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void emptyDocumentHasFixedFrame();
    void sameDocumentGivesSameBytes();
    void realPedigreeReadsBackEqual_data();
    void realPedigreeReadsBackEqual();
    void olderFileVersionLoads();
    void fileWithFiveSettingsBlocksKeepsDefaultsForTheOthers();
    void badFilesGiveTheirMessage_data();
    void badFilesGiveTheirMessage();
    void tooManyUserFieldsAreRefused();
    void bytesAfterClosingMarkerAreIgnored();
    void damagedMiddleBlockKeepsEarlierBlocksAndSaysWhichFellBack();
    void limitIsCheckedWhenALaterBlockIsDamaged();
    void parentLinksToMissingAnimalsAreDroppedAndTold();
    void everyCutOfTheInflatedStreamFails();
    void everyCutOfTheFileFails();
    void changedFileByteNeverLoadsOtherData();
    void largeFileReadAheadEndsAsAnyRead_data();
    void largeFileReadAheadEndsAsAnyRead();
    void failingDeviceIsAlwaysAnError_data();
    void failingDeviceIsAlwaysAnError();
    void olderThemesAreConverted();
    void earlierReleaseFileLoadsItsFiveEntries_data();
    void earlierReleaseFileLoadsItsFiveEntries();
    void damagedOlderThemesFallBack_data();
    void damagedOlderThemesFallBack();
};

// The product name goes into both the public field and the setter. The accent setting is created
// once here for every test.
void TestDocumentFile::initTestCase()
{
    CCmnAppDescriptor &descriptor = CmnGetAppDescriptor();
    descriptor.m_ProductName = QStringLiteral("Orvanta");
    descriptor.SetProductName(QStringLiteral("Orvanta"));
    descriptor.m_DocumentNoun = QStringLiteral("file");
    CreateIgnoreAccentsSetting();
}

void TestDocumentFile::cleanupTestCase()
{
    DestroyIgnoreAccentsSetting();
}

// Pins the exact framing of an empty document: the zlib header 78 9c, the marker, then version 1
// in bytes 4 to 7, then the register's bytes from the tag 63, and the closing word last. The final
// compare proves that the stream holds head, table and closing word and nothing else, which the
// hand-built files in later tests rely on.
void TestDocumentFile::emptyDocumentHasFixedFrame()
{
    CDocument document(false);
    const QByteArray file = WriteFile(document, CDocumentSettings());
    QCOMPARE(file.left(2).toHex(' '), QByteArray("78 9c"));
    const QByteArray inner = Inflate(file);
    QCOMPARE(inner.left(12).toHex(' '), QByteArray("70 64 03 98 00 00 00 01 63 00 09 00"));
    QCOMPARE(inner.right(4).toHex(' '), QByteArray("55 32 9f de"));
    const CInnerParts parts = EmptyDocumentParts(CDocumentSettings());
    QCOMPARE(inner, parts.head + parts.table + Word(0x55329FDE));
}

// Writing the same document twice, the second time with a copy of the settings, must give
// identical bytes, so the output depends only on content. Ten named themes and a record give the
// writer more than the bare frame.
void TestDocumentFile::sameDocumentGivesSameBytes()
{
    CDocumentSettings settings;
    for (int i = 0; i < 10; ++i)
        settings.m_Themes->m_NamedThemes.insert(QStringLiteral("Theme %1").arg(i), CCmnTheme());
    CDocument document(false);
    document.GetRegister()->AddNamedRecord(QStringLiteral("Smith & Jones <UK>"), true);
    const QByteArray first = WriteFile(document, settings);
    const CDocumentSettings copy = settings;
    QCOMPARE(WriteFile(document, copy), first);
}

// The generated herd row always runs. The real pedigree row is added only when TestPedigreeDir
// finds the shared files, so the test also passes without them.
void TestDocumentFile::realPedigreeReadsBackEqual_data()
{
    QTest::addColumn<QString>("set");
    QTest::newRow("generated herd") << QString();
    // The largest shared pedigree, when it is there: 41,523 animals.
    if (!TestPedigreeDir().isEmpty())
        QTest::newRow("genea140") << QStringLiteral("genea140");
}

void TestDocumentFile::realPedigreeReadsBackEqual()
{
    QFETCH(QString, set);
    // Either source gives a CTestPedigreeFile whose sires, dams, sexes and births are indexed from
    // 1 and whose ids are indexed from 0, as the loops below use them.
    const CTestPedigreeFile pedigree = set.isEmpty() ? MakeTestHerd(6000, 15, 7)
                                                     : ReadTestPedigree(TestPedigreeDir() + '/' + set + ".csv");
    QVERIFY2(pedigree.error.isEmpty(), qPrintable(pedigree.error));

    CDocumentSettings settings;
    CCmnRegUserFieldSet fields;
    fields.AddField(QStringLiteral("Breeder"), CCmnRegUserField(1, CCmnRegFieldDef()));
    fields.AddField(QStringLiteral("Born in"), CCmnRegUserField(2, CCmnRegFieldDef(3, 0)));
    settings.m_FieldsSettings.SetUserFields(fields);
    // As the window holds them: a new user-field set starts from a bare prototype.
    settings.RefreshBuiltInFields();
    settings.m_GeneralSettings.m_NameDisplay.m_TitleHighlight.m_Bold = true;
    settings.m_GeneralSettings.m_NameDisplay.m_TitleHighlight.m_TextColor = QColor(0, 128, 0);

    CDocument document(false);
    // The settings are applied before the animals are added. Records then get values in user
    // fields 1 and 2, the numbers given to Breeder and Born in above.
    document.ApplySettings(nullptr, settings, true);
    const QSharedPointer<CBioReg> reg = document.GetRegister();
    QVERIFY(AddPedigreeAnimals(*reg, pedigree, pedigree.Count()));
    for (int n = 1; n <= pedigree.Count(); ++n) {
        CBioRegRecord *record = reg->GetBioRecord(n);
        record->SetValue(1, 0, QStringLiteral("Smith & Jones <UK>"));
        // Only animals with a birth above 0 get a value in field 2, so the read-back must keep set
        // and unset values apart.
        if (pedigree.births.at(n) > 0)
            record->SetValue(2, 4, pedigree.births.at(n));
    }
    reg->RebuildParentIndex();
    const QByteArray file = WriteFile(document, settings);

    CDocument read(false);
    CDocumentSettings readSettings;
    const CReadResult result = ReadFile(file, read, readSettings);
    QCOMPARE(result.error, QString());
    // No messages are expected: every parent link points at an animal in the file, and every
    // settings block reads.
    QCOMPARE(result.messages, QStringList());
    QVERIFY(readSettings == settings);
    QCOMPARE(read.IsOpen(), true);
    const QSharedPointer<CBioReg> readReg = read.GetRegister();
    QCOMPARE(readReg->GetRecordCount(), pedigree.Count());
    for (int n = 1; n <= pedigree.Count(); ++n) {
        const CBioRegRecord *record = readReg->GetBioRecord(n);
        QVERIFY(record);
        QCOMPARE(record->m_Name, pedigree.ids.at(n - 1));
        QCOMPARE(record->m_Sire, pedigree.sires.at(n));
        QCOMPARE(record->m_Dam, pedigree.dams.at(n));
        QCOMPARE(record->m_Sex, pedigree.sexes.at(n));
        QCOMPARE(record->GetValue(1, 0).toString(), QStringLiteral("Smith & Jones <UK>"));
    }
    // Everything the file held is in what was read: it writes the same bytes.
    QCOMPARE(WriteFile(read, readSettings), file);
}

// Bytes 4 to 7 of the inner stream hold the version, which is 1 for today's writer. Version 0 must
// still load without error, while version 2 is refused in badFilesGiveTheirMessage.
void TestDocumentFile::olderFileVersionLoads()
{
    const CInnerParts parts = EmptyDocumentParts(CDocumentSettings());
    QByteArray inner = parts.head + parts.table + Word(0x55329FDE);
    inner.replace(4, 4, Word(0));
    QCOMPARE(ReadFile(Deflate(inner)).error, QString());
}

void TestDocumentFile::fileWithFiveSettingsBlocksKeepsDefaultsForTheOthers()
{
    // As the built-in samples of earlier releases were written.
    CDocumentSettings written;
    written.m_GeneralSettings.m_EmbedPhotos = true;
    written.m_PedigreeSettings->m_Generations = 5;
    written.m_CoverSheetSettings->m_FoldStyle = 2;
    written.m_TrialMatingSettings->m_ShowTitleBox = false;
    const TCmnByteArrayHash table = written.ToHash();
    QList<QPair<QString, QByteArray>> entries;
    // Only these five keys go into the table. The cover sheet and trial mating blocks are absent,
    // so they keep their defaults and produce no message, unlike a damaged block.
    for (const char *key :
         {"GENERAL", "FIELDSSETTINGS", "PRINTPARAMS", "THEMES2", "BIOREGTHEMEDFORMINTERFACE_PEDIGREE"})
        entries.append({QLatin1String(key), table.value(QLatin1String(key))});
    const CInnerParts parts = EmptyDocumentParts(CDocumentSettings());

    CDocument document(false);
    CDocumentSettings settings;
    const CReadResult result = ReadFile(Deflate(parts.head + Table(entries) + Word(0x55329FDE)), document, settings);
    QCOMPARE(result.error, QString());
    QCOMPARE(result.messages, QStringList());
    const CDocumentSettings defaults;
    QCOMPARE(settings.m_GeneralSettings.m_EmbedPhotos, true);
    QCOMPARE(settings.m_PedigreeSettings->m_Generations, 5);
    QVERIFY(*settings.m_CoverSheetSettings == *defaults.m_CoverSheetSettings);
    QVERIFY(*settings.m_TrialMatingSettings == *defaults.m_TrialMatingSettings);
}

// Each row starts from the good empty file and changes one thing. Rows expect kInvalid when the
// bytes are not a document, and kCorrupted when the frame is recognised but its contents fail.
void TestDocumentFile::badFilesGiveTheirMessage_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("error");
    const CInnerParts parts = EmptyDocumentParts(CDocumentSettings());
    const QByteArray closing = Word(0x55329FDE);
    const QByteArray good = parts.head + parts.table + closing;

    QTest::newRow("empty") << QByteArray() << kInvalid;
    QTest::newRow("not zlib") << QByteArray("id,sire,dam\n1,,\n") << kInvalid;
    QTest::newRow("wrong marker") << Deflate(QByteArray(good).replace(0, 4, Word(0x70640399))) << kInvalid;
    QTest::newRow("version 2") << Deflate(QByteArray(good).replace(4, 4, Word(2)))
                               << QStringLiteral("Unsupported file version.\n\nPossibly you are trying to open a "
                                                 "Orvanta data file that was written with a later version; in this "
                                                 "case you should upgrade to the current version of Orvanta.");
    // The byte 0x62 replaces the register's tag byte 0x63 at offset 8.
    QTest::newRow("register tag") << Deflate(QByteArray(good).replace(8, 1, "\x62")) << kCorrupted;
    QTest::newRow("cut table") << Deflate(parts.head + parts.table.left(parts.table.size() / 2)) << kCorrupted;
    // A count of 0xFFFFFFFF over the few real entries of the default table; the read must end with
    // kCorrupted.
    QTest::newRow("hostile table count")
        << Deflate(parts.head + QByteArray(parts.table).replace(0, 4, Word(0xFFFFFFFF)) + closing) << kCorrupted;
    // One entry whose block length word claims 0x7FFFFFF0 bytes, with only the closing word behind
    // it. The count word from Table({}) is replaced by 1.
    QTest::newRow("hostile block length")
        << Deflate(parts.head + Table({}).replace(0, 4, Word(1)) + CmnStreamBytes([](QDataStream &out) {
               out << QStringLiteral("GENERAL") << quint32(0x7FFFFFF0);
           }) + closing)
        << kCorrupted;
    QTest::newRow("wrong closing marker") << Deflate(parts.head + parts.table + Word(0x55329FDF)) << kCorrupted;
    QTest::newRow("no closing marker") << Deflate(parts.head + parts.table) << kCorrupted;
}

// The printer name is set before reading to expose partial loading. A refused file must leave the
// settings as they were and the document closed.
void TestDocumentFile::badFilesGiveTheirMessage()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, error);
    CDocument document(false);
    CDocumentSettings settings;
    settings.m_PrintParams->m_PrinterName = QStringLiteral("untouched");
    QCOMPARE(ReadFile(file, document, settings).error, error);
    QCOMPARE(settings.m_PrintParams->m_PrinterName, QStringLiteral("untouched"));
    QCOMPARE(document.IsOpen(), false);
}

// 201 user fields, one more than the 200 the message names. The writer accepts them, and the read
// is refused with the message built for these settings.
void TestDocumentFile::tooManyUserFieldsAreRefused()
{
    CDocumentSettings settings;
    settings.m_FieldsSettings.SetUserFields(UserFields(201));
    CDocument document(false);
    const QByteArray file = WriteFile(document, settings);
    const CReadResult result = ReadFile(file);
    QCOMPARE(result.error, DocumentUserFieldLimitMessage(settings));
    QVERIFY(result.error.contains(QStringLiteral("200")));
}

// Reading stops at the closing marker, so anything after it neither fails the read nor adds a
// message.
void TestDocumentFile::bytesAfterClosingMarkerAreIgnored()
{
    const CInnerParts parts = EmptyDocumentParts(CDocumentSettings());
    const QByteArray inner = parts.head + parts.table + Word(0x55329FDE) + QByteArray("trailing bytes");
    const CReadResult result = ReadFile(Deflate(inner));
    QCOMPARE(result.error, QString());
    QCOMPARE(result.messages, QStringList());
}

// The table is written in the hash's order with PRINTPARAMS replaced by a one-byte block. The
// expected message lists PRINTPARAMS and the four keys after it, GENERAL and FIELDSSETTINGS still
// load, and the pedigree generations revert to the default. So blocks are applied in a fixed
// order, and every block from the damaged one onwards falls back.
void TestDocumentFile::damagedMiddleBlockKeepsEarlierBlocksAndSaysWhichFellBack()
{
    CDocumentSettings written;
    written.m_GeneralSettings.m_EmbedPhotos = true;
    written.m_FieldsSettings.SetUserFields(UserFields(3));
    written.m_PedigreeSettings->m_Generations = 5;
    TCmnByteArrayHash table = written.ToHash();
    table.insert(QStringLiteral("PRINTPARAMS"), QByteArray("\x0b"));
    QList<QPair<QString, QByteArray>> entries;
    for (auto it = table.cbegin(); it != table.cend(); ++it)
        entries.append({it.key(), it.value()});
    const CInnerParts parts = EmptyDocumentParts(CDocumentSettings());

    CDocument document(false);
    CDocumentSettings settings;
    const CReadResult result = ReadFile(Deflate(parts.head + Table(entries) + Word(0x55329FDE)), document, settings);
    QCOMPARE(result.error, QString());
    QCOMPARE(result.messages,
             QStringList({"These settings of the file could not be read and have their defaults: PRINTPARAMS, "
                          "THEMES2, BIOREGTHEMEDFORMINTERFACE_COVERSHEET, BIOREGTHEMEDFORMINTERFACE_PEDIGREE, "
                          "BIOREGTHEMEDFORMINTERFACE_TRIALMATING."}));
    QCOMPARE(settings.m_GeneralSettings.m_EmbedPhotos, true);
    QCOMPARE(settings.UserFieldCount(), 3);
    QCOMPARE(settings.m_PedigreeSettings->m_Generations, CDocumentSettings().m_PedigreeSettings->m_Generations);
}

// FIELDSSETTINGS with 201 fields precedes a THEMES2 block holding the bytes "damaged". The user
// field limit error must still be the result, instead of a fallback message on a loaded document.
void TestDocumentFile::limitIsCheckedWhenALaterBlockIsDamaged()
{
    CDocumentSettings written;
    written.m_FieldsSettings.SetUserFields(UserFields(201));
    TCmnByteArrayHash table = written.ToHash();
    const CInnerParts parts = EmptyDocumentParts(CDocumentSettings());
    const QByteArray inner = parts.head
                             + Table({{"FIELDSSETTINGS", table.value("FIELDSSETTINGS")}, {"THEMES2", "damaged"}})
                             + Word(0x55329FDE);
    QCOMPARE(ReadFile(Deflate(inner)).error, DocumentUserFieldLimitMessage(written));
}

// The foal gets sire 99, a number no record has, and a real dam. Reading must clear only the sire,
// keep the dam, and give one message naming the foal and the missing number.
void TestDocumentFile::parentLinksToMissingAnimalsAreDroppedAndTold()
{
    CDocument written(false);
    const QSharedPointer<CBioReg> reg = written.GetRegister();
    const int dam = reg->AddNamedRecord(QStringLiteral("Dam"), true);
    const int foal = reg->AddNamedRecord(QStringLiteral("Smith & Jones <UK>"), true);
    reg->GetBioRecord(foal)->m_Sire = 99;
    reg->GetBioRecord(foal)->m_Dam = dam;

    CDocument document(false);
    CDocumentSettings settings;
    const CReadResult result = ReadFile(WriteFile(written, CDocumentSettings()), document, settings);
    QCOMPARE(result.error, QString());
    QCOMPARE(result.messages.size(), 1);
    QVERIFY2(result.messages.at(0).contains(QStringLiteral("Smith & Jones <UK>")), qPrintable(result.messages.at(0)));
    QVERIFY2(result.messages.at(0).contains(QStringLiteral("99")), qPrintable(result.messages.at(0)));
    QCOMPARE(document.GetRegister()->GetBioRecord(foal)->m_Sire, 0);
    QCOMPARE(document.GetRegister()->GetBioRecord(foal)->m_Dam, dam);
}

// Each proper prefix of the inner stream, from length 0, is wrapped again as a valid zlib file and
// must be refused. The one animal makes the stream longer than 100 bytes, so the cuts also fall
// inside the register.
void TestDocumentFile::everyCutOfTheInflatedStreamFails()
{
    CDocument document(false);
    document.GetRegister()->AddNamedRecord(QStringLiteral("Smith & Jones <UK>"), true);
    const QByteArray inner = Inflate(WriteFile(document, CDocumentSettings()));
    QVERIFY(inner.size() > 100);
    for (int length = 0; length < inner.size(); ++length) {
        const QString error = ReadFile(Deflate(inner.left(length))).error;
        QVERIFY2(error == kInvalid || error == kCorrupted, qPrintable(QString::number(length) + ": " + error));
    }
}

// Cuts the compressed file itself at each length from 0. Prefixes that load whole are counted and
// capped at 10 below; every other prefix must be refused with one of the two errors.
void TestDocumentFile::everyCutOfTheFileFails()
{
    CDocument document(false);
    const QByteArray file = WriteFile(document, CDocumentSettings());
    const QByteArray inner = Inflate(file);
    int loaded = 0;
    for (int length = 0; length < file.size(); ++length) {
        const QString error = ReadFile(file.left(length)).error;
        // A cut in the end code or the checksum can still give every byte up to
        // the closing marker, and nothing after it is read.
        if (error.isEmpty() && Inflate(file.left(length)) == inner) {
            ++loaded;
            continue;
        }
        QVERIFY2(error == kInvalid || error == kCorrupted, qPrintable(QString::number(length) + ": " + error));
    }
    // Caps how many of the shortest cuts may still load, so a reader that accepted a cut losing
    // real data would fail here.
    QVERIFY(loaded <= 10);
}

// Animals with names that compress poorly, so that the file outgrows the
// compressor's buffer and is written while the stream is still being made.
void AddAnimals(CDocument &document, int count)
{
    // The fixed seed 7 makes the names, and so the file size, the same on every run, which the
    // size check in the read-ahead data relies on.
    QRandomGenerator random(7);
    for (int i = 0; i < count; ++i) {
        QString name;
        for (int c = 0; c < 12; ++c)
            name += QChar(u'A' + random.bounded(26));
        document.GetRegister()->AddNamedRecord(name, false);
    }
}

// A flipped bit inside the deflated data can decode to a different but readable
// stream; only the zlib checksum tells, and it must not go unchecked.
void TestDocumentFile::changedFileByteNeverLoadsOtherData()
{
    CDocument source(false);
    AddAnimals(source, 40);
    const QByteArray file = WriteFile(source, CDocumentSettings());
    // Each byte in turn has its lowest bit flipped. A file that still loads must write back
    // exactly the original bytes, so any change that got through would show. Otherwise the error
    // must be one of the two known messages.
    for (int at = 0; at < file.size(); ++at) {
        QByteArray changed = file;
        changed[at] = char(changed.at(at) ^ 0x01);
        CDocument document(false);
        CDocumentSettings settings;
        const QString error = ReadFile(changed, document, settings).error;
        if (error.isEmpty())
            QVERIFY2(WriteFile(document, settings) == file, qPrintable(QString::number(at)));
        else
            QVERIFY2(error == kInvalid || error == kCorrupted, qPrintable(QString::number(at) + ": " + error));
    }
}

// A large file is inflated on a second thread while the register reads it:
// read whole it gives the document, damaged or failing it gives a message.
void TestDocumentFile::largeFileReadAheadEndsAsAnyRead_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<qint64>("readFailsAt");
    QTest::addColumn<bool>("readable");
    CDocument source(false);
    AddAnimals(source, 20000);
    const QByteArray file = WriteFile(source, CDocumentSettings());
    // The file must be larger than kReadAheadFromFileSize, or Read would not take the read-ahead
    // path these rows test. The 20,000 random names give that size.
    QVERIFY2(file.size() > CDocumentFile::kReadAheadFromFileSize, qPrintable(QString::number(file.size())));
    // Returns a copy of the file with 0x20 XORed into the byte at the given offset.
    const auto flipped = [&file](qsizetype at) {
        QByteArray changed = file;
        changed[at] = char(changed.at(at) ^ 0x20);
        return changed;
    };
    QTest::newRow("whole") << file << qint64(-1) << true;
    QTest::newRow("changed a third in") << flipped(file.size() / 3) << qint64(-1) << false;
    // size - 2 falls inside the four-byte zlib trailer, so the inflated data is intact and only
    // the checksum can catch the change.
    QTest::newRow("changed in the checksum") << flipped(file.size() - 2) << qint64(-1) << false;
    QTest::newRow("cut in half") << file.left(file.size() / 2) << qint64(-1) << false;
    // readFailsAt is the offset where CFailDevice starts failing reads. Rows with -1 include the
    // readable whole file, so -1 leaves the device reading normally.
    QTest::newRow("disk fails at once") << file << qint64(0) << false;
    QTest::newRow("disk fails midway") << file << file.size() / 2 << false;
}

void TestDocumentFile::largeFileReadAheadEndsAsAnyRead()
{
    QFETCH(QByteArray, file);
    QFETCH(qint64, readFailsAt);
    QFETCH(bool, readable);
    CFailDevice input(0);
    input.setData(file);
    input.SetReadFailsAt(readFailsAt);
    input.open(QIODevice::ReadOnly);
    CDocument document(false);
    CDocumentSettings settings;
    QString warning;
    QStringList messages;
    const QString error = CDocumentFile::Read(input, document, settings, nullptr, warning, messages);
    // A readable file must write back byte-equal, which shows that the read-ahead path delivered
    // every animal.
    if (readable) {
        QCOMPARE(error, QString());
        QCOMPARE(WriteFile(document, settings), file);
    } else {
        QVERIFY2(error == kInvalid || error == kCorrupted, qPrintable(error));
    }
}

// Two sizes, empty and 20,000 animals, each with four failure points: at once, after the two-byte
// header, halfway, and one byte short of the full size. The size is measured by first writing the
// same document to a buffer.
void TestDocumentFile::failingDeviceIsAlwaysAnError_data()
{
    QTest::addColumn<int>("animals");
    QTest::addColumn<qint64>("failAfter");
    for (int animals : {0, 20000}) {
        CDocument document(false);
        AddAnimals(document, animals);
        const qint64 size = WriteFile(document, CDocumentSettings()).size();
        const QByteArray kind = animals ? "large, " : "empty, ";
        QTest::newRow(kind + "nothing taken") << animals << qint64(0);
        QTest::newRow(kind + "header only") << animals << qint64(2);
        QTest::newRow(kind + "half") << animals << size / 2;
        // Everything but the last byte: only the final flush fails.
        QTest::newRow(kind + "all but the last byte") << animals << size - 1;
    }
}

// Whatever the failure point, Write must return text that starts with "Write error" and contains
// FAILDEVICE.
void TestDocumentFile::failingDeviceIsAlwaysAnError()
{
    QFETCH(int, animals);
    QFETCH(qint64, failAfter);
    CDocument document(false);
    AddAnimals(document, animals);
    CFailDevice device(failAfter);
    device.open(QIODevice::WriteOnly);
    const QString error = CDocumentFile::Write(device, document, CDocumentSettings());
    QVERIFY2(error.startsWith(QStringLiteral("Write error")), qPrintable(error));
    QVERIFY2(error.contains(QStringLiteral("FAILDEVICE")), qPrintable(error));
}

// An earlier release's THEMES block built by WriteTestOldThemeSet: an edited current theme named
// Show, and three named themes, one of them with an empty name. Reading must convert it into
// today's theme set without a message.
void TestDocumentFile::olderThemesAreConverted()
{
    CTestOldThemeSet older;
    older.current = EditedOldTheme(QStringLiteral("Pedigree of Smith & Jones <UK>"));
    older.currentName = QStringLiteral("Show");
    older.named = {{QStringLiteral("Show"), EditedOldTheme(QStringLiteral("Show title"))},
                   {QString(), EditedOldTheme(QStringLiteral("Nameless title"))},
                   {QStringLiteral("Sale"), CTestOldTheme()}};
    const QByteArray general = CDocumentSettings().ToHash().value(QStringLiteral("GENERAL"));
    CDocument document(false);
    CDocumentSettings settings;
    const CReadResult result = ReadFile(
        EarlierReleaseFile({{"GENERAL", general}, {"THEMES", WriteTestOldThemeSet(older)}}), document, settings);
    QCOMPARE(result.error, QString());
    QCOMPARE(result.messages, QStringList());

    const CCmnThemeSet &themes = *settings.m_Themes;
    // The edited logo layout of the old current theme lands in the base theme with its text size,
    // face and colour, and its title text carries over.
    const CCmnThemedFormBoxGenericLayout *logo = ThemeLayout(themes.m_BaseTheme, "CMN-LEFTHEADERORNAMENT-LAYOUT");
    QVERIFY(logo);
    QCOMPARE(logo->m_TextSize.m_Value, QStringLiteral(";24;"));
    QCOMPARE(logo->m_TextFace.m_Value, QStringLiteral("Serif;;"));
    QCOMPARE(logo->m_TextColor.m_Value, QColor(Qt::red));
    QCOMPARE(ThemeDataText(themes.m_BaseTheme, "PEDIGREE-TITLE-DATA"),
             QStringLiteral("Pedigree of Smith & Jones <UK>"));
    QCOMPARE(ThemeDataText(themes.m_BaseTheme, "COVERSHEET-REVERSE-DATA"),
             QStringLiteral("Click to edit reverse (back page) text\n[$ * T]"));
    // The record form's ornament layout must not appear in the base theme.
    QVERIFY(!ThemeElement(themes.m_BaseTheme, "BIO-REGRECORD-LEFTHEADERORNAMENT-LAYOUT"));
    // The current name becomes Default rather than Show, and the nameless theme is dropped, which
    // leaves Sale and Show.
    QCOMPARE(themes.m_CurrentThemeName, QStringLiteral("Default"));
    QStringList names = themes.m_NamedThemes.keys();
    names.sort();
    QCOMPARE(names, QStringList({"Sale", "Show"}));

    // Saved, the themes go under today's key alone and read back equal.
    const QByteArray saved = WriteFile(document, settings);
    const QByteArray inner = Inflate(saved);
    QVERIFY(inner.contains(StoredText(QStringLiteral("THEMES2"))));
    QVERIFY(!inner.contains(StoredText(QStringLiteral("THEMES"))));
    CDocument reopened(false);
    CDocumentSettings reopenedSettings;
    QCOMPARE(ReadFile(saved, reopened, reopenedSettings).error, QString());
    QCOMPARE(reopenedSettings, settings);
}

// The pedigree block is stored under today's key or under the older one, and both must load into
// the same settings.
void TestDocumentFile::earlierReleaseFileLoadsItsFiveEntries_data()
{
    QTest::addColumn<QString>("pedigreeKey");
    QTest::newRow("today's pedigree key") << QStringLiteral("BIOREGTHEMEDFORMINTERFACE_PEDIGREE");
    QTest::newRow("older pedigree key") << QStringLiteral("BIOREGRECORDANIPEDFORMCONF");
}

// The file holds only the four general blocks and the pedigree block. The five stored blocks must
// write back byte-equal, while the cover sheet and trial mating settings, written with non-default
// values, must come back as defaults.
void TestDocumentFile::earlierReleaseFileLoadsItsFiveEntries()
{
    QFETCH(QString, pedigreeKey);
    CDocumentSettings written;
    written.m_GeneralSettings.m_EmbedPhotos = true;
    written.m_FieldsSettings.SetUserFields(UserFields(2));
    written.RefreshBuiltInFields();
    written.m_PrintParams->m_PrinterName = QStringLiteral("Kennel printer");
    written.m_Themes->m_NamedThemes.insert(QStringLiteral("Show"), CCmnTheme());
    written.m_PedigreeSettings->m_Generations = 5;
    written.m_CoverSheetSettings->m_FoldStyle = 2;
    written.m_TrialMatingSettings->m_ShowSireDetailsBox = true;
    const TCmnByteArrayHash table = written.ToHash();
    QList<QPair<QString, QByteArray>> entries;
    for (const char *key : {"GENERAL", "FIELDSSETTINGS", "PRINTPARAMS", "THEMES2"})
        entries.append({QLatin1String(key), table.value(QLatin1String(key))});
    entries.append({pedigreeKey, table.value(QStringLiteral("BIOREGTHEMEDFORMINTERFACE_PEDIGREE"))});

    CDocument document(false);
    CDocumentSettings settings;
    const CReadResult result = ReadFile(EarlierReleaseFile(entries), document, settings);
    QCOMPARE(result.error, QString());
    QCOMPARE(result.messages, QStringList());
    const TCmnByteArrayHash read = settings.ToHash();
    const TCmnByteArrayHash defaults = CDocumentSettings().ToHash();
    for (const char *key :
         {"GENERAL", "FIELDSSETTINGS", "PRINTPARAMS", "THEMES2", "BIOREGTHEMEDFORMINTERFACE_PEDIGREE"})
        QCOMPARE(read.value(QLatin1String(key)), table.value(QLatin1String(key)));
    for (const char *key : {"BIOREGTHEMEDFORMINTERFACE_COVERSHEET", "BIOREGTHEMEDFORMINTERFACE_TRIALMATING"})
        QCOMPARE(read.value(QLatin1String(key)), defaults.value(QLatin1String(key)));
    QCOMPARE(settings.m_PedigreeSettings->m_Generations, 5);
}

// THEMES blocks with a flag telling whether each one should load. One good set, then four kinds of
// damage: a current or a named theme missing its trailer, a named count of 0x7fffffff, and the
// good block with its last seven bytes removed.
void TestDocumentFile::damagedOlderThemesFallBack_data()
{
    QTest::addColumn<QByteArray>("themes");
    QTest::addColumn<bool>("taken");

    CTestOldThemeSet good;
    good.current = EditedOldTheme(QStringLiteral("Pedigree of Smith & Jones <UK>"));
    good.named = {{QStringLiteral("Show"), EditedOldTheme(QStringLiteral("Show title"))}};
    // Its themes hold entries no template element has; they are skipped.
    QTest::newRow("entries unknown to the template") << WriteTestOldThemeSet(good) << true;

    CTestOldThemeSet cut = good;
    cut.current.trailer = false;
    QTest::newRow("theme cut before its trailer") << WriteTestOldThemeSet(cut) << false;
    CTestOldThemeSet namedCut = good;
    namedCut.named[0].second.trailer = false;
    QTest::newRow("named theme cut before its trailer") << WriteTestOldThemeSet(namedCut) << false;
    CTestOldThemeSet tooMany = good;
    tooMany.namedCount = 0x7fffffff;
    QTest::newRow("theme count larger than the block") << WriteTestOldThemeSet(tooMany) << false;
    QTest::newRow("block cut short") << WriteTestOldThemeSet(good).chopped(7) << false;
}

// The pedigree block follows THEMES in the table. When THEMES is refused, the message names both
// blocks and the generations revert to 4, while GENERAL, which comes before THEMES, keeps its
// value.
void TestDocumentFile::damagedOlderThemesFallBack()
{
    QFETCH(QByteArray, themes);
    QFETCH(bool, taken);
    CDocumentSettings written;
    written.m_GeneralSettings.m_EmbedPhotos = true;
    written.m_PedigreeSettings->m_Generations = 5;
    const TCmnByteArrayHash table = written.ToHash();
    CDocument document(false);
    CDocumentSettings settings;
    const CReadResult result = ReadFile(
        EarlierReleaseFile({{"GENERAL", table.value(QStringLiteral("GENERAL"))},
                            {"THEMES", themes},
                            {"BIOREGTHEMEDFORMINTERFACE_PEDIGREE",
                             table.value(QStringLiteral("BIOREGTHEMEDFORMINTERFACE_PEDIGREE"))}}),
        document, settings);
    QCOMPARE(result.error, QString());
    QCOMPARE(settings.m_GeneralSettings.m_EmbedPhotos, true);
    if (taken) {
        QCOMPARE(result.messages, QStringList());
        QCOMPARE(ThemeDataText(settings.m_Themes->m_BaseTheme, "PEDIGREE-TITLE-DATA"),
                 QStringLiteral("Pedigree of Smith & Jones <UK>"));
        QCOMPARE(settings.m_PedigreeSettings->m_Generations, 5);
    } else {
        QCOMPARE(result.messages, QStringList({"These settings of the file could not be read and have their "
                                               "defaults: THEMES, BIOREGTHEMEDFORMINTERFACE_PEDIGREE."}));
        QCOMPARE(*settings.m_Themes, *CDocumentSettings().m_Themes);
        QCOMPARE(settings.m_PedigreeSettings->m_Generations, 4);
    }
}

// Creates the application object that QtTest needs and runs every slot. The moc include supplies
// the meta-object for a class declared in this .cpp file.
QTEST_MAIN(TestDocumentFile)
#include "tst_documentfile.moc"
