#include "bioreg.h"
#include "bioregrecord.h"
#include "bioterminology.h"
#include "cmncsvformat.h"
#include "cmncsvrecordreader.h"
#include "cmndate.h"
#include "cmnregfieldssettings.h"
#include "cmnregvaluekind.h"
#include "cmntextencoding.h"
#include "cmntextreader.h"
#include "testspreadsheet.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>

#include <memory>

namespace {

constexpr quint32 kSeeds = 300;

// What the program's delimited-text reader makes of the bytes, against what the
// generator says it wrote: empty when every record, cell and line agrees.
QString SplitDifference(const CTestSpreadsheet &sheet)
{
    QBuffer buffer;
    buffer.setData(sheet.m_Bytes);
    buffer.open(QIODevice::ReadOnly);
    CCmnTextReader text;
    // Lines as an editor counts them: CR LF, LF and CR alike, also inside a cell.
    const QString error = text.Open(CCmnTextEncoding(sheet.m_Codec, QStringLiteral("LOCALE"), sheet.m_ByteOrderMark),
                                    &buffer);
    if (!error.isEmpty())
        return error;
    CCmnCsvFormat format;
    format.SetCommaSeparated(true);
    format.SetEscapeFlag(false);
    format.SetSeparator(sheet.m_Separator);
    format.SetCommentChar(QChar());
    format.SetTrimFlag(false);
    CCmnCsvRecordReader records(format, &text);

    QList<QPair<int, QStringList>> expected{{1, sheet.m_Headings}};
    for (const CTestSpreadsheetAnimal &animal : sheet.m_Animals)
        expected.append({animal.m_Line, animal.m_Cells});
    for (const auto &[line, cells] : expected) {
        if (records.AtEnd())
            return QStringLiteral("the records end before line %1").arg(line);
        const int read = int(records.LineIndex()) + 1;
        const QStringList fields = records.Next();
        if (read != line || fields != cells)
            return QStringLiteral("line %1 reads [%2] at line %3, written [%4]")
                .arg(line)
                .arg(fields.join(u'|'))
                .arg(read)
                .arg(cells.join(u'|'));
    }
    if (!records.AtEnd())
        return QStringLiteral("a record follows the last row: [%1]").arg(records.Next().join(u'|'));
    return QString();
}

// The register an import that does all right makes of a spreadsheet, with the
// messages it gives for what it cannot store as written.
struct CHandImport
{
    std::unique_ptr<CBioReg> m_Reg = std::make_unique<CBioReg>(CCmnRegFieldsSettings());
    QStringList m_Messages;
    QList<int> m_Rows;             // record id by row
    QHash<QString, int> m_Outside; // record id by outside value
};

CHandImport ImportByHand(const CTestSpreadsheet &sheet)
{
    CHandImport made;
    CBioReg &reg = *made.m_Reg;
    QMap<QString, int> unknownWords;
    for (int row = 0; row < sheet.m_Animals.size(); ++row) {
        const CTestSpreadsheetAnimal &animal = sheet.m_Animals.at(row);
        const int id = reg.AddNamedRecord(sheet.RecordName(row), false);
        CBioRegRecord *record = reg.GetBioRecord(id);
        record->m_Sex = animal.m_Sex;
        if (animal.m_Birth.isValid()) {
            CCmnDate born;
            born.SetGregorianYmd(animal.m_Birth.day(), animal.m_Birth.month(), animal.m_Birth.year());
            record->SetValue(CBioRegRecord::kDateOfBirthField, CmnRegValueDate, QVariant::fromValue(born));
        }
        if (animal.HasUnknownSexWord())
            ++unknownWords[animal.m_SexCell];
        if (animal.HasNoDateValue())
            made.m_Messages.append(QStringLiteral("Line %1: the date of birth '%2' is no date, left empty.")
                                       .arg(animal.m_Line)
                                       .arg(animal.m_BirthCell));
        made.m_Rows.append(id);
    }
    for (auto it = unknownWords.cbegin(); it != unknownWords.cend(); ++it)
        made.m_Messages.append(
            QStringLiteral("%1 animals have the sex '%2', read as unknown.").arg(it.value()).arg(it.key()));
    const auto parentId = [&](const CTestSpreadsheetParent &parent, int sex) {
        switch (parent.m_Kind) {
        case CTestSpreadsheetParent::NoParent:
            return 0;
        case CTestSpreadsheetParent::RowParent:
            return made.m_Rows.at(parent.m_Row);
        case CTestSpreadsheetParent::OutsideParent:
            break;
        }
        if (!made.m_Outside.contains(parent.m_Cell)) {
            const int id = reg.AddNamedRecord(parent.m_Cell, false);
            reg.GetBioRecord(id)->m_Sex = sex;
            made.m_Outside.insert(parent.m_Cell, id);
        }
        return made.m_Outside.value(parent.m_Cell);
    };
    for (int row = 0; row < sheet.m_Animals.size(); ++row) {
        CBioRegRecord *record = reg.GetBioRecord(made.m_Rows.at(row));
        record->m_Sire = parentId(sheet.m_Animals.at(row).m_Sire, 1);
        record->m_Dam = parentId(sheet.m_Animals.at(row).m_Dam, 2);
    }
    return made;
}

// The faults an import could make, each done to a register made by hand.
enum EImportFault {
    SireChanged,
    DamDropped,
    SexChanged,
    DateChanged,
    NameChanged,
    PlaceholderShared,
    PlaceholderOfTheOtherSex,
    OutsideParentDropped,
    NoParentWordMadeAnAnimal,
    ParentRowDoubled,
    UnknownSexWordUnnamed,
    NoDateValueUnnamed,
    StrayAnimal,
};

const QString kStrayName = QStringLiteral("Stray from another file");

// The rows in an order of the seed's own, so that a fault lands on rows of every kind.
QList<int> ShuffledRows(const CTestSpreadsheet &sheet)
{
    QList<int> rows;
    for (int row = 0; row < sheet.m_Animals.size(); ++row)
        rows.append(row);
    QRandomGenerator random(sheet.m_Seed);
    for (qsizetype i = rows.size() - 1; i > 0; --i)
        std::swap(rows[i], rows[random.bounded(int(i + 1))]);
    return rows;
}

// Does the fault to the register: the line of the row it wrongs, -1 when it wrongs
// no row, 0 when the spreadsheet has nothing to do it to.
int MakeFault(EImportFault fault, const CTestSpreadsheet &sheet, CHandImport &made)
{
    CBioReg &reg = *made.m_Reg;
    const auto record = [&](int row) { return reg.GetBioRecord(made.m_Rows.at(row)); };
    const auto &animals = sheet.m_Animals;
    const QList<int> rows = ShuffledRows(sheet);
    const auto outsideChildren = [&](const QString &value) {
        QList<int> children;
        for (int row = 0; row < animals.size(); ++row) {
            for (const CTestSpreadsheetParent *parent : {&animals.at(row).m_Sire, &animals.at(row).m_Dam}) {
                if (parent->m_Kind == CTestSpreadsheetParent::OutsideParent && parent->m_Cell == value)
                    children.append(row);
            }
        }
        return children;
    };
    for (const int row : rows) {
        const CTestSpreadsheetAnimal &animal = animals.at(row);
        CBioRegRecord *own = record(row);
        switch (fault) {
        case SireChanged:
            for (const int other : rows) {
                if (other != row && made.m_Rows.at(other) != own->m_Sire) {
                    own->m_Sire = made.m_Rows.at(other);
                    return animal.m_Line;
                }
            }
            break;
        case DamDropped:
            if (own->m_Dam > 0) {
                own->m_Dam = 0;
                return animal.m_Line;
            }
            break;
        case SexChanged:
            if (own->m_Sex != 0) {
                own->m_Sex = 3 - own->m_Sex;
                return animal.m_Line;
            }
            break;
        case DateChanged: {
            if (!sheet.m_Columns.contains(ETestSpreadsheetColumn::Birth) || animal.HasNoDateValue())
                break;
            CCmnDate changed;
            const QDate day = animal.m_Birth.isValid() ? animal.m_Birth.addDays(1) : QDate(2001, 2, 3);
            changed.SetGregorianYmd(day.day(), day.month(), day.year());
            own->SetValue(CBioRegRecord::kDateOfBirthField, CmnRegValueDate, QVariant::fromValue(changed));
            return animal.m_Line;
        }
        case NameChanged:
            own->m_Name += QStringLiteral(" II");
            return animal.m_Line;
        case PlaceholderShared:
            for (auto it = made.m_Outside.cbegin(); it != made.m_Outside.cend(); ++it) {
                if (it.key() == animal.m_Sire.m_Cell || animal.m_Sire.m_Kind != CTestSpreadsheetParent::OutsideParent)
                    continue;
                // The children of one value get the other's placeholder; theirs goes.
                const int kept = it.value();
                const int gone = made.m_Outside.value(animal.m_Sire.m_Cell);
                for (const int child : outsideChildren(animal.m_Sire.m_Cell)) {
                    CBioRegRecord *childRecord = record(child);
                    if (childRecord->m_Sire == gone)
                        childRecord->m_Sire = kept;
                    if (childRecord->m_Dam == gone)
                        childRecord->m_Dam = kept;
                }
                reg.DeleteRecord(gone, false);
                return animal.m_Line;
            }
            break;
        case PlaceholderOfTheOtherSex:
            if (animal.m_Dam.m_Kind == CTestSpreadsheetParent::OutsideParent) {
                reg.GetBioRecord(own->m_Dam)->m_Sex = 1;
                return animal.m_Line;
            }
            break;
        case OutsideParentDropped:
            if (animal.m_Sire.m_Kind == CTestSpreadsheetParent::OutsideParent) {
                own->m_Sire = 0;
                return animal.m_Line;
            }
            break;
        case NoParentWordMadeAnAnimal:
            if (animal.m_Dam.m_Kind == CTestSpreadsheetParent::NoParent) {
                const QString name = animal.m_Dam.m_Cell.isEmpty() ? QStringLiteral("Unknown") : animal.m_Dam.m_Cell;
                own->m_Dam = reg.AddNamedRecord(name, false);
                reg.GetBioRecord(own->m_Dam)->m_Sex = 2;
                return animal.m_Line;
            }
            break;
        case ParentRowDoubled:
            // Which of the two is the row's animal cannot be told: the row is wronged.
            if (animal.m_Sire.m_Kind == CTestSpreadsheetParent::RowParent) {
                own->m_Sire = reg.AddNamedRecord(sheet.RecordName(animal.m_Sire.m_Row), false);
                reg.GetBioRecord(own->m_Sire)->m_Sex = 1;
                return animals.at(animal.m_Sire.m_Row).m_Line;
            }
            break;
        case UnknownSexWordUnnamed:
            if (animal.HasUnknownSexWord()) {
                const QString named = u'\'' + animal.m_SexCell + u'\'';
                made.m_Messages.removeIf([&named](const QString &message) { return message.contains(named); });
                return animal.m_Line;
            }
            break;
        case NoDateValueUnnamed:
            if (animal.HasNoDateValue()) {
                const QString line = QStringLiteral("Line %1:").arg(animal.m_Line);
                made.m_Messages.removeIf([&line](const QString &message) { return message.startsWith(line); });
                return animal.m_Line;
            }
            break;
        case StrayAnimal:
            reg.AddNamedRecord(kStrayName, false);
            return -1;
        }
    }
    return 0;
}

} // namespace

class TestTestSpreadsheet : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { BioCreateTerminology(); }
    void cleanupTestCase() { BioDestroyTerminology(); }
    void sameSeedSameFile();
    void readerSplitsWhatWasWritten();
    void filesKeepTheirPromises();
    void filesHoldEveryCase();
    void rightImportPasses();
    void faultyImportIsNamedByLine_data();
    void faultyImportIsNamedByLine();
};

void TestTestSpreadsheet::sameSeedSameFile()
{
    const CTestSpreadsheet first = OrvGenerateSpreadsheet(7);
    QCOMPARE(OrvGenerateSpreadsheet(7).m_Bytes, first.m_Bytes);
    QCOMPARE(OrvGenerateSpreadsheet(7).m_Description, first.m_Description);
    QVERIFY(OrvGenerateSpreadsheet(8).m_Bytes != first.m_Bytes);
}

void TestTestSpreadsheet::readerSplitsWhatWasWritten()
{
    for (quint32 seed = 1; seed <= kSeeds; ++seed) {
        const CTestSpreadsheet sheet = OrvGenerateSpreadsheet(seed);
        const QString difference = SplitDifference(sheet);
        QVERIFY2(difference.isEmpty(), qPrintable(difference + u'\n' + sheet.Report()));
    }
}

// What an import may rely on: a file that broke it would fail the import for
// the generator's fault.
void TestTestSpreadsheet::filesKeepTheirPromises()
{
    for (quint32 seed = 1; seed <= kSeeds; ++seed) {
        const CTestSpreadsheet sheet = OrvGenerateSpreadsheet(seed);
        QStringList broken;
        QSet<QString> keys;
        QSet<QString> outside;
        int provingDays = 0;
        int dates = 0;
        for (int row = 0; row < sheet.m_Animals.size(); ++row) {
            const CTestSpreadsheetAnimal &animal = sheet.m_Animals.at(row);
            for (const QString &value : {sheet.RecordName(row), animal.m_Id}) {
                if (!value.isEmpty())
                    keys.insert(value.toCaseFolded());
            }
            for (const auto &[parent, sex] : {std::pair{animal.m_Sire, 1}, std::pair{animal.m_Dam, 2}}) {
                if (parent.m_Kind == CTestSpreadsheetParent::RowParent && sheet.m_Animals.at(parent.m_Row).m_Sex != sex)
                    broken.append(QStringLiteral("line %1 has a parent of the wrong sex").arg(animal.m_Line));
                if (parent.m_Kind == CTestSpreadsheetParent::OutsideParent)
                    outside.insert(parent.m_Cell.toCaseFolded());
            }
            if (animal.m_Birth > sheet.m_Today)
                broken.append(QStringLiteral("line %1 is born after today").arg(animal.m_Line));
            if (animal.m_Birth.isValid()) {
                ++dates;
                provingDays += animal.m_Birth.day() > 12 ? 1 : 0;
            }
        }
        if (keys.size() != sheet.m_Animals.size() * (sheet.m_HasIdColumn && sheet.m_HasNameColumn ? 2 : 1))
            broken.append(QStringLiteral("a name or an ID twice, letter case aside, or a name that is an ID"));
        if (keys.intersects(outside))
            broken.append(QStringLiteral("an outside parent that is a row"));
        // Slashes leave the order of day and month to the values.
        const bool slashes = sheet.m_DateFormat.contains(u'/') && !sheet.m_DateFormat.startsWith(u'y');
        if (slashes && provingDays < std::min(dates, 3))
            broken.append(QStringLiteral("too few days above 12"));
        QVERIFY2(broken.isEmpty(), qPrintable(broken.join(u'\n') + u'\n' + sheet.Report()));
    }
}

// The cases the files are made for turn up among the seeds the tests run.
void TestTestSpreadsheet::filesHoldEveryCase()
{
    QSet<QString> seen;
    for (quint32 seed = 1; seed <= kSeeds; ++seed) {
        const CTestSpreadsheet sheet = OrvGenerateSpreadsheet(seed);
        QSet<QString> ids;
        for (const CTestSpreadsheetAnimal &animal : sheet.m_Animals) {
            ids.insert(animal.m_Id);
            if (animal.m_Cells.join(u'|').contains(u'\n'))
                seen.insert(QStringLiteral("line break in a cell"));
            if (animal.HasUnknownSexWord())
                seen.insert(QStringLiteral("unknown sex word"));
            if (animal.HasNoDateValue())
                seen.insert(QStringLiteral("no date"));
            if (animal.m_Sire.m_Kind == CTestSpreadsheetParent::OutsideParent)
                seen.insert(QStringLiteral("outside parent"));
            if (animal.m_Name == u"Smith & Jones <UK>")
                seen.insert(QStringLiteral("markup"));
            if (animal.m_Name.size() == 80)
                seen.insert(QStringLiteral("80 characters"));
        }
        for (const QString &id : std::as_const(ids)) {
            qsizetype zeros = 0;
            while (zeros + 1 < id.size() && id.at(zeros) == u'0')
                ++zeros;
            if (zeros > 0 && ids.contains(id.mid(zeros)))
                seen.insert(QStringLiteral("tag with and without leading zeros"));
        }
        if (sheet.m_DateFormat.endsWith(QStringLiteral("/yy")) || sheet.m_DateFormat.endsWith(QStringLiteral(".yy")))
            seen.insert(QStringLiteral("two-digit years"));
        seen.insert(sheet.m_Language);
        seen.insert(sheet.m_Codec + (sheet.m_ByteOrderMark ? QStringLiteral(" BOM") : QString()));
        seen.insert(sheet.m_LineEnding + u'/' + sheet.m_CellLineBreak);
        seen.insert(QStringLiteral("separator ") + sheet.m_Separator);
        seen.insert(sheet.m_DateFormat.isEmpty() ? QStringLiteral("no dates") : sheet.m_DateFormat.left(2));
        seen.insert(sheet.m_SexWords.toLower());
        seen.insert(sheet.m_QuotesAroundText ? QStringLiteral("quotes around text")
                                             : QStringLiteral("quotes where needed"));
        seen.insert(!sheet.m_ParentsByName       ? QStringLiteral("parents by ID")
                    : sheet.m_HasIdColumn        ? QStringLiteral("parents by name beside IDs")
                                                 : QStringLiteral("names alone"));
        if (sheet.m_Animals.size() > 60)
            seen.insert(QStringLiteral("more than 60 animals"));
    }
    const QStringList expected{
        "English", "German", "French", "Dutch", "Spanish", "mixed", "UTF-8", "UTF-8 BOM", "windows-1252", "CRLF/CRLF",
        "CRLF/LF", "LF/LF", "separator ,", "separator ;", "separator \t", "dd", "mm", "yy", "d/", "m/", "d.",
        "no dates", "two-digit years", "m/f", "male/female", "m/w", "1/2", "dog/bitch", "stallion/mare",
        u"r\u00FCde/h\u00FCndin"_qs, u"m\u00E2le/femelle"_qs, "macho/hembra", "quotes around text",
        "quotes where needed", "parents by ID", "parents by name beside IDs", "names alone", "more than 60 animals",
        "line break in a cell", "unknown sex word", "no date", "outside parent", "markup", "80 characters",
        "tag with and without leading zeros"};
    for (const QString &item : expected)
        QVERIFY2(seen.contains(item), qPrintable(QStringLiteral("no file has: ") + item));
}

void TestTestSpreadsheet::rightImportPasses()
{
    for (quint32 seed = 1; seed <= kSeeds; ++seed) {
        const CTestSpreadsheet sheet = OrvGenerateSpreadsheet(seed);
        const CHandImport made = ImportByHand(sheet);
        const QStringList violations = OrvCheckImportedSpreadsheet(sheet, *made.m_Reg, made.m_Messages);
        QVERIFY2(violations.isEmpty(), qPrintable(violations.join(u'\n') + u'\n' + sheet.Report()));
    }
}

void TestTestSpreadsheet::faultyImportIsNamedByLine_data()
{
    QTest::addColumn<int>("fault");
    QTest::newRow("sire changed") << int(SireChanged);
    QTest::newRow("dam dropped") << int(DamDropped);
    QTest::newRow("sex changed") << int(SexChanged);
    QTest::newRow("date changed") << int(DateChanged);
    QTest::newRow("name changed") << int(NameChanged);
    QTest::newRow("one placeholder for two outside values") << int(PlaceholderShared);
    QTest::newRow("placeholder of the other sex") << int(PlaceholderOfTheOtherSex);
    QTest::newRow("outside parent read as none") << int(OutsideParentDropped);
    QTest::newRow("word for no parent made an animal") << int(NoParentWordMadeAnAnimal);
    QTest::newRow("parent row doubled by a placeholder") << int(ParentRowDoubled);
    QTest::newRow("unknown sex word not named") << int(UnknownSexWordUnnamed);
    QTest::newRow("value that is no date not named") << int(NoDateValueUnnamed);
    QTest::newRow("stray animal") << int(StrayAnimal);
}

void TestTestSpreadsheet::faultyImportIsNamedByLine()
{
    QFETCH(int, fault);
    int done = 0;
    for (quint32 seed = 1; seed <= kSeeds; ++seed) {
        const CTestSpreadsheet sheet = OrvGenerateSpreadsheet(seed);
        CHandImport made = ImportByHand(sheet);
        const int line = MakeFault(EImportFault(fault), sheet, made);
        if (line == 0)
            continue;
        ++done;
        const QString violations = OrvCheckImportedSpreadsheet(sheet, *made.m_Reg, made.m_Messages).join(u'\n');
        const QString named = line > 0 ? QStringLiteral("Line %1,").arg(line) : u'\'' + kStrayName + u'\'';
        QVERIFY2(violations.contains(named),
                 qPrintable(QStringLiteral("nothing names %1 in:\n%2\n%3").arg(named, violations, sheet.Report())));
    }
    QVERIFY2(done >= 20, qPrintable(QStringLiteral("the fault was made in %1 files only").arg(done)));
}

QTEST_GUILESS_MAIN(TestTestSpreadsheet)
#include "tst_testspreadsheet.moc"
