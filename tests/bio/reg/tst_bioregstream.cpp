/*
 * Tests the data-stream format of the animal register and of the name display settings: the exact
 * bytes written, byte-for-byte round trips, and reading of damaged, partial or inconsistent input.
 * Helpers build register blocks by hand. Each block has a header, then each record's id, a fixed
 * prefix and an animal part, and ends with a zero id. While reading, the register collects repair
 * messages, given in id order: parent links to missing records, names with hidden characters, and
 * photo files that cannot be found. A read that fails keeps no records, repairs or parent links.
 */
#include "bioreg.h"
#include "bioregrecord.h"
#include "bioterminology.h"
#include "cmndate.h"
#include "cmnframework.h"
#include "cmnhighlight.h"
#include "cmnregvaluekind.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include "streamtesting.h"

namespace {

// Lets expected byte layouts be written as hex text.
QByteArray Hex(const char *hex)
{
    return QByteArray::fromHex(hex);
}

QByteArray Written(const CBioReg &reg)
{
    // Streams the whole register into a byte array. Used both for exact byte checks and to compare
    // a write made after a read.
    return CmnTestStreamBytes([&](QDataStream &out) { out << reg; });
}

// Reads a register block; the stream must end where the block ends.
bool ReadInto(CBioReg &reg, const QByteArray &bytes)
{
    QDataStream in(bytes);
    CmnPrepareDataStream(in);
    in >> reg;
    // Success needs an Ok status and every byte consumed, so a short read and trailing bytes both
    // fail.
    return in.status() == QDataStream::Ok && in.atEnd();
}

// The animal part of a record (tag 98) with no photo, and the name "A".
QByteArray AnimalPart(qint32 sire, qint32 dam, qint8 sex, const QByteArray &picture = Hex("01" "0a0100000000"))
{
    // Writes tag 98, version 0, then sire and dam as 32-bit ids and sex as one byte. The picture
    // bytes follow, then the name. The first picture byte is the has-picture flag, as the
    // zero-flag test shows.
    return CmnTestStreamBytes([&](QDataStream &out) { out << quint8(98) << quint8(0) << sire << dam << sex; }) +
           picture + Hex("00000002" "0041");
}

// The same with the name given.
QByteArray NamedAnimalPart(const QString &name)
{
    return CmnTestStreamBytes([&](QDataStream &out) {
        // The zero byte after the sex sits where the picture flag goes, so no photo follows before
        // the streamed name.
        out << quint8(98) << quint8(0) << qint32(0) << qint32(0) << qint8(1) << quint8(0) << name;
    });
}

// A register block (tag 99) of records 1..n, each with no values and the given animal part,
// filed under the ids in the order given (by default 1..n).
QByteArray RegisterBlock(const QList<QByteArray> &animalParts, QList<qint32> ids = {})
{
    // With no ids given, records are filed as 1..n.
    if (ids.isEmpty()) {
        for (int i = 0; i < animalParts.size(); ++i)
            ids.append(i + 1);
    }
    const quint32 count = quint32(animalParts.size());
    QByteArray bytes = CmnTestStreamBytes([&](QDataStream &out) {
        // The count is written as a 64-bit value. The next 32-bit word has its low count bits set:
        // 3 records give 7.
        out << quint8(99) << quint8(0) << quint8(9) << quint8(0) << quint8(7) << quint8(0) << qint32(-1)
            << quint8(4) << quint8(0) << qint64(count) << qint32(2) << quint32((1u << count) - 1) << quint32(0);
    });
    for (int i = 0; i < animalParts.size(); ++i) {
        // Each record is its id, a fixed prefix with no values, and its animal part. A zero id
        // after the last record closes the list.
        bytes += CmnTestStreamBytes([&](QDataStream &out) { out << ids.at(i); });
        bytes += Hex("0800" "00000000") + animalParts.at(i);
    }
    return bytes + Hex("00000000");
}

// Presets values that differ from the defaults before reading. A refused header then shows the
// defaults again, which proves that reading resets the settings before parsing. The stream status
// comes back through the pointer.
CBioNameDisplaySettings ReadDisplay(const QByteArray &bytes, QDataStream::Status *status)
{
    CBioNameDisplaySettings settings;
    settings.m_IncludeSuffix = false;
    settings.m_TitleHighlight.m_Bold = true;
    QDataStream in(bytes);
    CmnPrepareDataStream(in);
    in >> settings;
    *status = in.status();
    return settings;
}

} // namespace

class TestBioRegStream : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void writesAnAnimalExactly();
    void readsWhatItWrote();
    void pictureFlagZeroReadsAnEmptyPhoto();
    void sexByteFFIsKeptAsMinusOne();
    void danglingParentsAreClearedAndReported();
    void namesLoseHiddenCharactersAndSaySo_data();
    void namesLoseHiddenCharactersAndSaySo();
    void missingPhotoFilesAreReported_data();
    void missingPhotoFilesAreReported();
    void repairsAreToldInIdOrder();
    void refusesDamagedBlocks_data();
    void refusesDamagedBlocks();
    void everyCutFailsCleanly();
    void roundTripsTenThousandAnimals();
    void roundTripsValuesOfEveryKindByteForByte();
    void nameDisplayDefaultBytes();
    void nameDisplayBlocks_data();
    void nameDisplayBlocks();
};

// Registers the value types and creates the terminology once for all tests. Only the terminology
// is destroyed at the end.
void TestBioRegStream::initTestCase()
{
    CmnRegisterValueTypes();
    BioCreateTerminology();
}

void TestBioRegStream::cleanupTestCase()
{
    BioDestroyTerminology();
}

void TestBioRegStream::writesAnAnimalExactly()
{
    CBioReg reg{CCmnRegFieldsSettings()};
    // Both records are named "A". The first, id 1, becomes the second one's dam.
    const int dam = reg.AddNamedRecord("A", true);
    const int id = reg.AddNamedRecord("A", true);
    CBioRegRecord *record = reg.GetBioRecord(id);
    record->m_Sire = 0;
    record->m_Dam = dam;
    record->m_Sex = 2;
    // The allocator's block comes from the record store; from the first id on
    // every byte is the animal register's.
    const QByteArray records = Hex("00000001" "0800" "00000000") + AnimalPart(0, 0, 0) +
                               Hex("00000002" "0800" "00000000") + AnimalPart(0, 1, 2) + Hex("00000000");
    const QByteArray bytes = Written(reg);
    // The register block opens with its tag and version.
    QCOMPARE(bytes.left(4).toHex(), QByteArray("63000900"));
    QCOMPARE(bytes.right(records.size()).toHex(), records.toHex());
    // The photo block of an animal without a photo, right after the has-picture byte.
    QVERIFY(records.contains(Hex("0201" "0a0100000000" "00000002")));
}

void TestBioRegStream::readsWhatItWrote()
{
    CBioReg reg{CCmnRegFieldsSettings()};
    const int sire = reg.AddNamedRecord("Smith & Jones <UK> Rex", true);
    const int pup = reg.AddNamedRecord(QString(), true);
    reg.GetBioRecord(sire)->m_Sex = 1;
    reg.GetBioRecord(sire)->m_Photo.SetFilePath("/photos/rex.jpg");
    reg.GetBioRecord(sire)->SetValue(-107, CmnRegValueText, "Ch");
    reg.GetBioRecord(pup)->m_Sire = sire;
    const QByteArray bytes = Written(reg);

    CBioReg read{CCmnRegFieldsSettings()};
    // Reading must consume exactly what was written.
    QVERIFY(ReadInto(read, bytes));
    QCOMPARE(read.GetRecordCount(), 2);
    const CBioRegRecord *rex = read.GetBioRecord(sire);
    QCOMPARE(rex->m_Name, QStringLiteral("Smith & Jones <UK> Rex"));
    QCOMPARE(rex->m_Photo, reg.GetBioRecord(sire)->m_Photo);
    QCOMPARE(rex->Title(), QStringLiteral("Ch"));
    // A null name stays null after the round trip rather than becoming an empty string.
    QVERIFY(read.GetBioRecord(pup)->m_Name.isNull());
    // The parent index is rebuilt from the links that were read.
    QCOMPARE(read.GetParentIndex().ParentsOf(pup).sire, sire);
    QCOMPARE(read.IndexListForSex(1).Count(), 1);
    // The photo path does not exist on disk, so reading reports it, naming the animal and its
    // record number.
    QCOMPARE(read.GetReadRepairs(),
             QStringList{"The photo of Smith & Jones <UK> Rex (record 1) could not be found (/photos/rex.jpg)"});
    // The report changes nothing written: the path is kept, and the bytes match the original.
    QCOMPARE(Written(read), bytes);
}

void TestBioRegStream::pictureFlagZeroReadsAnEmptyPhoto()
{
    CBioReg reg{CCmnRegFieldsSettings()};
    reg.AddNamedRecord("Old", true);
    reg.GetBioRecord(1)->m_Photo.SetFilePath("/photos/old.jpg");
    // Reading replaces the register's content, so the old record's name and photo are gone.
    QVERIFY(ReadInto(reg, RegisterBlock({AnimalPart(0, 0, 1, Hex("00"))})));
    QVERIFY(reg.GetBioRecord(1)->m_Photo.IsEmpty());
    QCOMPARE(reg.GetBioRecord(1)->m_Name, QStringLiteral("A"));
}

void TestBioRegStream::sexByteFFIsKeptAsMinusOne()
{
    CBioReg reg{CCmnRegFieldsSettings()};
    // The sex byte is signed, so it is read back as -1.
    QVERIFY(ReadInto(reg, RegisterBlock({AnimalPart(0, 0, qint8(-1))})));
    QCOMPARE(reg.GetBioRecord(1)->m_Sex, -1);
    // Filter 0 lists this animal, and filters 1 to 3 do not.
    QCOMPARE(reg.IndexListForSex(0).Count(), 1);
    for (int filter : {1, 2, 3})
        QVERIFY(reg.IndexListForSex(filter).IsEmpty());
    QCOMPARE(reg.GetBioRecord(1)->SexText(0), QStringLiteral("Unknown"));
}

void TestBioRegStream::danglingParentsAreClearedAndReported()
{
    CBioReg reg{CCmnRegFieldsSettings()};
    // Record 1 names record 2 as sire, which exists. Record 2 names 7 as sire, which is missing,
    // and a negative dam. Record 3 names 1 and 2.
    QVERIFY(ReadInto(reg, RegisterBlock({AnimalPart(2, 0, 1), AnimalPart(7, -4, 2), AnimalPart(1, 2, 0)})));
    QCOMPARE(reg.GetRecord(7), nullptr);
    QCOMPARE(reg.GetRecord(0), nullptr);
    QCOMPARE(reg.GetRecord(-1), nullptr);
    QCOMPARE(reg.GetBioRecord(1)->m_Sire, 2);   // a good link stays
    QCOMPARE(reg.GetBioRecord(2)->m_Sire, 0);
    QCOMPARE(reg.GetBioRecord(2)->m_Dam, 0);    // negative already meant none
    QCOMPARE(reg.GetParentIndex().ParentsOf(2).sire, 0);
    QCOMPARE(reg.GetParentIndex().ParentsOf(3).sire, 1);
    QCOMPARE(reg.GetParentIndex().ParentsOf(3).dam, 2);
    QCOMPARE(reg.GetReadRepairs(),
             QStringList({"A (record 2) named record 7 as its sire, but the file holds no such record: the link "
                          "was removed."}));
    // A new animal takes id 4: nobody names it.
    QCOMPARE(reg.AddNamedRecord("New", true), 4);
    QCOMPARE(reg.GetOffspring(4), QVector<int>());
}

void TestBioRegStream::namesLoseHiddenCharactersAndSaySo_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("read");
    QTest::addColumn<QStringList>("repairs");

    // %1 is the cleaned name and %2 the kind of character removed.
    const QString held = QStringLiteral(
        "The name of the animal '%1' (record 1) held %2 characters: they were left out.");
    QTest::newRow("clean") << "Smith & Jones <UK>" << "Smith & Jones <UK>" << QStringList();
    QTest::newRow("NUL inside") << QStringLiteral("Re%1x").arg(QChar(0)) << "Rex"
                                << QStringList{held.arg("Rex", "NUL")};
    QTest::newRow("NUL between every letter") << QStringLiteral("R%1e%1x%1").arg(QChar(0)) << "Rex"
                                              << QStringList{held.arg("Rex", "NUL")};
    QTest::newRow("bell and right-to-left mark") << QStringLiteral("Rex\a\u202E") << "Rex"
                                                 << QStringList{held.arg("Rex", "control")};
    // Both kinds give one message each, with the NUL message first.
    QTest::newRow("both") << QStringLiteral("%1Rex\x1b").arg(QChar(0)) << "Rex"
                          << QStringList{held.arg("Rex", "NUL"), held.arg("Rex", "control")};
    // When nothing is left of the name, the message shows "?" in its place.
    QTest::newRow("nothing left") << QString(2, QChar(0)) << "" << QStringList{held.arg("?", "NUL")};
}

// What the text import leaves out of a cell is left out of a name read from a
// document too, and the user reads which animal's name was mended.
void TestBioRegStream::namesLoseHiddenCharactersAndSaySo()
{
    QFETCH(QString, stored);
    QFETCH(QString, read);
    QFETCH(QStringList, repairs);

    CBioReg reg{CCmnRegFieldsSettings()};
    QVERIFY(ReadInto(reg, RegisterBlock({NamedAnimalPart(stored)})));
    QCOMPARE(reg.GetBioRecord(1)->m_Name, read);
    QCOMPARE(reg.GetReadRepairs(), repairs);
    // The mended record still enters the index for its sex.
    QCOMPARE(reg.IndexListForSex(1).Count(), 1);
}

void TestBioRegStream::missingPhotoFilesAreReported_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("reported");

    QTest::newRow("file gone") << "gone.jpg" << true;
    QTest::newRow("file there") << "there.jpg" << false;
    QTest::newRow("built into the program") << ":/cmn/pixmaps/none.png" << false;
}

void TestBioRegStream::missingPhotoFilesAreReported()
{
    QFETCH(QString, path);
    QFETCH(bool, reported);

    // Creates an empty "there.jpg" in a temporary folder so one row has a real file. Paths
    // starting with ':' are Qt resource paths and are used unchanged.
    QTemporaryDir folder;
    QFile there(folder.filePath("there.jpg"));
    QVERIFY(there.open(QIODevice::WriteOnly));
    there.close();
    const QString photoPath = path.startsWith(':') ? path : folder.filePath(path);
    CBioReg reg{CCmnRegFieldsSettings()};
    reg.AddNamedRecord("Bella", true);
    const int rex = reg.AddNamedRecord("Rex", true);
    reg.GetBioRecord(rex)->m_Photo.SetFilePath(photoPath);
    // A photo kept inside the file needs no file.
    reg.GetBioRecord(1)->m_Photo.SetImageBytes("image");

    CBioReg read{CCmnRegFieldsSettings()};
    QVERIFY(ReadInto(read, Written(reg)));
    const QStringList expected{
        QStringLiteral("The photo of Rex (record 2) could not be found (%1)").arg(QDir::toNativeSeparators(photoPath))};
    QCOMPARE(read.GetReadRepairs(), reported ? expected : QStringList());
}

void TestBioRegStream::repairsAreToldInIdOrder()
{
    // Records filed 3, 1, 2: the repairs still come by id, a record's sire before its dam.
    CBioReg reg{CCmnRegFieldsSettings()};
    // Parts are given in filing order. Id 3 gets (9, 1), id 1 gets (7, 8) and id 2 gets (3, 1).
    // Record 1 loses both links, record 3 loses its sire 9, and record 2 keeps both.
    QVERIFY(ReadInto(reg, RegisterBlock({AnimalPart(9, 1, 0), AnimalPart(7, 8, 1), AnimalPart(3, 1, 2)}, {3, 1, 2})));
    const QString line = QStringLiteral("A (record %1) named record %2 as its %3, but the file holds no such record: "
                                        "the link was removed.");
    QCOMPARE(reg.GetReadRepairs(), QStringList({line.arg(1).arg(7).arg("sire"), line.arg(1).arg(8).arg("dam"),
                                                line.arg(3).arg(9).arg("sire")}));
    QCOMPARE(reg.GetParentIndex().Highest(), 3);
    QCOMPARE(reg.GetParentIndex().ParentsOf(1), CBioParents());
    QCOMPARE(reg.GetParentIndex().ParentsOf(2), (CBioParents{3, 1}));
    QCOMPARE(reg.GetParentIndex().ParentsOf(3), (CBioParents{0, 1}));
}

void TestBioRegStream::refusesDamagedBlocks_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Each variant spoils one thing in an otherwise good block. The register tag becomes 98 or its
    // version 1, or the animal part gets tag 101, another version or another picture tag. The last
    // variant replaces the six name bytes that AnimalPart appends with a length far beyond the
    // data.
    const QByteArray good = RegisterBlock({AnimalPart(0, 0, 1)});
    QByteArray badTag = good;
    badTag[0] = char(98);
    QByteArray badVersion = good;
    badVersion[1] = char(1);
    QTest::newRow("register tag") << badTag;
    QTest::newRow("register version") << badVersion;
    QTest::newRow("animal tag 101") << RegisterBlock({AnimalPart(0, 0, 1).replace(0, 1, Hex("65"))});
    QTest::newRow("animal version") << RegisterBlock({AnimalPart(0, 0, 1).replace(1, 1, Hex("01"))});
    QTest::newRow("picture tag") << RegisterBlock({AnimalPart(0, 0, 1, Hex("01" "0b0100000000"))});
    QTest::newRow("name longer than the file") << RegisterBlock({AnimalPart(0, 0, 1).chopped(6) + Hex("7ffffffe")});
}

void TestBioRegStream::refusesDamagedBlocks()
{
    QFETCH(QByteArray, bytes);
    CBioReg reg{CCmnRegFieldsSettings()};
    reg.AddNamedRecord("Kept?", true);
    QDataStream in(bytes);
    CmnPrepareDataStream(in);
    in >> reg;
    // Every damaged case, the over-long name included, is reported as corrupt data rather than a
    // read past the end.
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
}

void TestBioRegStream::everyCutFailsCleanly()
{
    // The full file would report one missing photo and one dangling dam.
    CBioReg source{CCmnRegFieldsSettings()};
    for (const char *name : {"Rex", "Bella", "Pup"})
        source.AddNamedRecord(name, true);
    source.GetBioRecord(3)->m_Sire = 1;
    source.GetBioRecord(3)->m_Dam = 2;
    source.GetBioRecord(1)->m_Photo.SetFilePath("/p.jpg");
    // A link to no animal: a cut read must not leave its repair or its parents behind.
    source.GetBioRecord(2)->m_Dam = 9;
    const QByteArray bytes = Written(source);
    // Tries every prefix of a valid file, from empty to one byte short.
    for (int length = 0; length < bytes.size(); ++length) {
        CBioReg reg{CCmnRegFieldsSettings()};
        // A failure names the length at which the read wrongly succeeded.
        QVERIFY2(!ReadInto(reg, bytes.left(length)), qPrintable(QString::number(length)));
        // A cut read keeps no records, repair messages or parent links.
        QCOMPARE(reg.GetRecordCount(), 0);
        QCOMPARE(reg.GetReadRepairs(), QStringList());
        QCOMPARE(reg.GetParentIndex().Highest(), 0);
    }
}

void TestBioRegStream::roundTripsTenThousandAnimals()
{
    CBioReg reg{CCmnRegFieldsSettings()};
    QRandomGenerator random(19);
    const int count = 10000;
    for (int i = 1; i <= count; ++i) {
        // Names draw from 5000 numbers, so many repeat.
        auto record = QSharedPointer<CBioRegRecord>::create(QStringLiteral("Animal %1").arg(random.bounded(5000)),
                                                            &reg);
        record->m_Sex = random.bounded(3);
        if (i > 2) {
            // The upper bound of bounded() is exclusive, so parents always come from ids below i.
            // Every link is valid, and no repairs are expected.
            record->m_Sire = random.bounded(1, i);
            record->m_Dam = random.bounded(1, i);
        }
        if (i % 10 == 0)
            record->SetValue(-107, CmnRegValueText, QStringLiteral("Ch"));
        reg.AddRecord(record, false);
    }
    // The indexes are rebuilt once after the bulk add.
    reg.RebuildIndexLists();
    reg.RebuildParentIndex();
    const QByteArray bytes = Written(reg);

    CBioReg read{CCmnRegFieldsSettings()};
    QVERIFY(ReadInto(read, bytes));
    QCOMPARE(read.GetRecordCount(), count);
    QVERIFY(read.GetReadRepairs().isEmpty());
    for (int id = 1; id <= count; ++id) {
        const CBioRegRecord *a = reg.GetBioRecord(id);
        const CBioRegRecord *b = read.GetBioRecord(id);
        QCOMPARE(b->m_Name, a->m_Name);
        QCOMPARE(b->m_Sex, a->m_Sex);
        QCOMPARE(read.GetParentIndex().ParentsOf(id).sire, a->m_Sire);
        QCOMPARE(read.GetParentIndex().ParentsOf(id).dam, a->m_Dam);
    }
    // Equal texts read share one copy: a large register's memory depends on it.
    const auto title = [&read](int id) {
        // The first stored value counts as a title only when it is field -107.
        const CCmnRegStoredValue value = read.GetBioRecord(id)->GetValues().value(0);
        return value.m_FieldId == -107 ? value.m_Value.m_Value.toString() : QString();
    };
    QCOMPARE(title(10), QStringLiteral("Ch"));
    // Both 10 and 10000 are multiples of ten, so both records hold "Ch".
    QVERIFY(title(10).isSharedWith(title(count)));
    for (int filter = 0; filter < 4; ++filter)
        QCOMPARE(read.IndexListForSex(filter).Count(), reg.IndexListForSex(filter).Count());
    QCOMPARE(Written(read), bytes);
}

// A register of every kind of value a file can hold, each record's values read
// back as written: a save after an open gives the file's bytes again.
void TestBioRegStream::roundTripsValuesOfEveryKindByteForByte()
{
    const QStringList words{"Bella", "Smith & Jones <UK>", QString::fromUtf8("Élan"), "of", "Kennel", "Rex"};
    CCmnHighlight highlight;
    highlight.m_Bold = true;
    QRandomGenerator random(2026);
    // Fourteen cases, with 11 to 13 falling to the default word text. Null and empty strings are
    // kept apart. One date in four stays empty, and fractions are multiples of 1/8. Case 9 stores
    // a highlight under kind 42, and case 10 an integer whose null flag is set.
    const auto randomValue = [&](int &kind) -> QVariant {
        switch (random.bounded(14)) {
        case 0:
            kind = CmnRegValueText;
            return QString();
        case 1:
            kind = CmnRegValueText;
            return QStringLiteral("");
        case 2:
            kind = CmnRegValueText;
            return QString(random.bounded(60, 200), QLatin1Char('w'));
        case 3:
            kind = CmnRegValueBoolean;
            return random.bounded(2) == 1;
        case 4:
            kind = CmnRegValueInteger;
            return int(random.generate());
        case 5:
            kind = CmnRegValueInteger64;
            return qlonglong(random.generate64());
        case 6:
            kind = CmnRegValueNumber;
            return random.generateDouble() * 1e6 - 5e5;
        case 7: {
            kind = CmnRegValueDate;
            CCmnDate date;
            if (random.bounded(4) != 0)
                date.SetGregorianYmd(1 + random.bounded(28), 1 + random.bounded(12), 1900 + random.bounded(130));
            return QVariant::fromValue(date);
        }
        case 8:
            kind = CmnRegValueFraction;
            return float(random.bounded(100)) / 8;
        case 9:
            kind = 42;
            return QVariant::fromValue(highlight);
        case 10:
            kind = CmnRegValueInteger;
            return QVariant(QMetaType::fromType<int>()); // its null flag set
        default:
            kind = CmnRegValueText;
            return words.at(random.bounded(words.size())) + QLatin1Char(' ') + QString::number(random.bounded(50));
        }
    };
    CBioReg reg{CCmnRegFieldsSettings()};
    const int count = 3000;
    for (int i = 1; i <= count; ++i) {
        auto record = QSharedPointer<CBioRegRecord>::create(
            i % 97 == 0 ? QString() : words.at(random.bounded(words.size())) + QString::number(i), &reg);
        record->m_Sex = random.bounded(-1, 4);
        if (i > 2) {
            record->m_Sire = random.bounded(1, i);
            record->m_Dam = random.bounded(1, i);
        }
        // Every 13th record gets a photo path. Otherwise every 29th keeps image bytes in the file.
        if (i % 13 == 0)
            record->m_Photo.SetFilePath(QStringLiteral("/photos/%1.jpg").arg(i));
        else if (i % 29 == 0)
            record->m_Photo.SetImageBytes(QByteArray(random.bounded(1, 40), char(i)));
        const int values = random.bounded(7);
        for (int v = 0; v < values; ++v) {
            int kind = 0;
            const QVariant value = randomValue(kind);
            // Up to six values go under field ids from -108 to 11.
            record->SetValue(random.bounded(-108, 12), kind, value);
        }
        reg.AddRecord(record, false);
    }
    reg.RebuildIndexLists();
    reg.RebuildParentIndex();
    const QByteArray bytes = Written(reg);

    CBioReg read{CCmnRegFieldsSettings()};
    QVERIFY(ReadInto(read, bytes));
    QCOMPARE(read.GetRecordCount(), count);
    // Streams each value with its field id, so kinds, null flags and order all have to match byte
    // for byte.
    const auto valueBytes = [](const CBioRegRecord &record) {
        return CmnTestStreamBytes([&](QDataStream &out) {
            for (const CCmnRegStoredValue &value : record.GetValues())
                out << qint32(value.m_FieldId) << value.m_Value;
        });
    };
    for (int id = 1; id <= count; ++id) {
        const CBioRegRecord *a = reg.GetBioRecord(id);
        const CBioRegRecord *b = read.GetBioRecord(id);
        QCOMPARE(b->GetValues().size(), a->GetValues().size());
        QCOMPARE(valueBytes(*b), valueBytes(*a));
        QCOMPARE(b->m_Photo, a->m_Photo);
    }
    QCOMPARE(Written(read), bytes);
}

void TestBioRegStream::nameDisplayDefaultBytes()
{
    // Default settings write a fixed block and must read back equal to the defaults with an Ok
    // status.
    const QByteArray bytes = CmnTestStreamBytes([](QDataStream &out) { out << CBioNameDisplaySettings(); });
    QCOMPARE(bytes.toHex(), Hex("6400" "00000003" "010004" "01ffffffff000000000000").toHex());
    QDataStream::Status status;
    QCOMPARE(ReadDisplay(bytes, &status), CBioNameDisplaySettings());
    QCOMPARE(status, QDataStream::Ok);
}

void TestBioRegStream::nameDisplayBlocks_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("includeSuffix");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("status");
    // Accepted blocks set the columns shown. The "bad highlight" row keeps the flags it read
    // before the highlight was refused.
    QTest::newRow("flags 1, no highlight") << Hex("6400" "00000001") << true << false << int(QDataStream::Ok);
    QTest::newRow("flags 2, bold") << Hex("6400" "00000002" "010001") << false << true << int(QDataStream::Ok);
    QTest::newRow("tag 101") << Hex("6500" "00000003" "010001") << true << false << int(QDataStream::ReadCorruptData);
    QTest::newRow("version 1") << Hex("6401" "00000003") << true << false << int(QDataStream::ReadCorruptData);
    QTest::newRow("bad highlight") << Hex("6400" "00000002" "020001") << false << false
                                   << int(QDataStream::ReadCorruptData);
    // A block cut short ends in a read past the end, not corrupt data.
    QTest::newRow("cut") << Hex("640000") << true << false << int(QDataStream::ReadPastEnd);
}

void TestBioRegStream::nameDisplayBlocks()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, includeSuffix);
    QFETCH(bool, bold);
    QFETCH(int, status);
    QDataStream::Status readStatus;
    const CBioNameDisplaySettings settings = ReadDisplay(bytes, &readStatus);
    QCOMPARE(int(readStatus), status);
    // Reading starts from the defaults, so a refused header leaves exactly them.
    QCOMPARE(settings.m_IncludeSuffix, includeSuffix);
    QCOMPARE(settings.m_TitleHighlight.m_Bold, bold);
    // Where no bold was read, the highlight colour stays the default red.
    if (!bold)
        QCOMPARE(settings.m_TitleHighlight.m_TextColor, QColor(Qt::red));
}

QTEST_GUILESS_MAIN(TestBioRegStream)
#include "tst_bioregstream.moc"
