#include "bioimportcols.h"
#include "bioimportcolumndeduction.h"
#include "bioimportcontradictions.h"
#include "bioimportevidence.h"
#include "bioimportheadings.h"
#include "importevidencetesting.h"
#include "sheetgenerator.h"
#include "bioterminology.h"
#include "bioterminologysettings.h"

#include "cmnprogress.h"
#include "cmndate.h"

#include <QHash>
#include <QSet>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <functional>
#include <optional>

#include <time.h>

namespace {

const QString kDayFirst = QStringLiteral("[[dd/]mm/]yyyy");

// A column set at its defaults deduced as the import does, with the headings of
// the terminology as it stands and no fields of the document's own.
void Deduce(CBioImportCols *cols, const QStringList &headers, const QList<QStringList> &rows,
            const QString &dateFormat, const CBioImportEvidence *evidence = nullptr, QStringList *notes = nullptr,
            CBioImportDeductionFacts *facts = nullptr)
{
    cols->SetDefaults();
    const CBioImportHeadings headings;
    CBioImportColumnDeduction(headings).Deduce(cols, headers, rows, dateFormat, evidence, notes, facts);
}

// What the import deduces from the evidence of a whole file, with no sample rows.
struct CDeducedFromFile
{
    CBioImportCols m_Cols;
    QStringList m_Notes;
    CBioImportDeductionFacts m_Facts;
};

CDeducedFromFile DeducedFromFile(const QByteArray &file, const QString &dateFormat = kDayFirst)
{
    const CBioImportEvidence evidence = OrvGatheredEvidence(file);
    CDeducedFromFile deduced;
    Deduce(&deduced.m_Cols, evidence.Headers(), {}, dateFormat, &evidence, &deduced.m_Notes, &deduced.m_Facts);
    return deduced;
}

using CRows = QList<QStringList>;

// "field,type,label" per column, so that a failure shows the whole set.
QStringList Described(const CBioImportCols &cols)
{
    QStringList columns;
    for (const CBioImportCol &col : cols.m_Cols)
        columns.append(QStringLiteral("%1,%2,%3").arg(col.m_Field).arg(col.m_Type).arg(col.m_Label));
    return columns;
}

// Rows of a herd whose IDs run from the first number up, with a name, a date of
// birth and a show date.
CRows NumberedHerd(int first, int count)
{
    CRows rows;
    for (int i = 0; i < count; ++i)
        rows.append({QString::number(first + i), QStringLiteral("Rex %1").arg(i),
                     QStringLiteral("%1/03/2001").arg(1 + i % 28), i % 3 ? QStringLiteral("5/6/2004") : QString()});
    return rows;
}


// A breeder's own list: founders first (more of them than a sample holds),
// then animals whose parents are named by the names of the rows.
QByteArray FoundersFirst()
{
    QByteArray text("Name;Vater;Mutter;Geschlecht;Geburt\n");
    for (int i = 0; i < 300; ++i)
        text += QStringLiteral("Gr\u00FCnder %1;;;%2;\n").arg(i).arg(i % 2 ? "F" : "M").toUtf8();
    for (int i = 0; i < 40; ++i)
        text += QStringLiteral("Welpe %1;Gr\u00FCnder %2;Gr\u00FCnder %3;M;%4.02.2018\n")
                    .arg(i)
                    .arg(2 * i)
                    .arg(2 * i + 1)
                    .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                    .toUtf8();
    return text;
}

// A Swedish breeder's list, the sexes in words no list knows: sires and dams
// with rows of their own, then a pup of each pair. A row whose ID the last
// argument holds has the sex given there instead.
QByteArray SwedishHerd(int pairs, const QByteArray &heading = "Kön", const QHash<QByteArray, QByteArray> &sexes = {})
{
    QByteArray text("ID,Name," + heading + ",Sire,Dam\n");
    const auto row = [&](const QByteArray &id, const QByteArray &name, const QByteArray &sex,
                         const QByteArray &parents) {
        text += id + ',' + name + ',' + sexes.value(id, sex) + ',' + parents + '\n';
    };
    for (int i = 0; i < pairs; ++i) {
        const QByteArray n = QByteArray::number(i);
        row("S" + n, "Sire " + n, "hane", ",");
        row("D" + n, "Dam " + n, "hona", ",");
    }
    for (int i = 0; i < pairs; ++i) {
        const QByteArray n = QByteArray::number(i);
        row("P" + n, "Pup " + n, i % 2 ? "hane" : "hona", "S" + n + ",D" + n);
    }
    return text;
}

// A pedigree as R's write.csv (first 1) or pandas' to_csv (first 0) writes it:
// row numbers under an empty heading, then IDs that overlap them, under headings
// a genealogy writes. The later rows' parents are earlier rows, and two of them
// are parents whose IDs lie beyond the row numbers.
QByteArray WrittenWithRowNames(int first, bool sexes)
{
    QByteArray text(first == 1 ? "\"\",\"Ind\",\"Father\",\"Mother\"" : ",Ind,Father,Mother");
    text += sexes ? ",Sex\n" : "\n";
    const int fathers[] = {0, 0, 0, 0, 5, 5, 9, 7};
    const int mothers[] = {0, 0, 0, 0, 6, 6, 10, 8};
    for (int i = 0; i < 8; ++i) {
        const QByteArray rowName = QByteArray::number(first + i);
        text += (first == 1 ? '"' + rowName + '"' : rowName) + ',' + QByteArray::number(i + 5) + ','
                + (fathers[i] ? QByteArray::number(fathers[i]) : "NA") + ','
                + (mothers[i] ? QByteArray::number(mothers[i]) : "NA") + (sexes ? (i % 2 ? ",F\n" : ",M\n") : "\n");
    }
    return text;
}

// What the one column beside a key of numbers holds, under a heading of
// made-up words.
enum class EBesideTheKey { Words, ParentsNames, PlainNumbers, LettersAndDigits, ScriptRegistry };

// A herd of count rows from the seed: "ID" numbers, the column beside them
// under a made-up heading, a sex, and parents by the IDs under "Sire" and
// "Dam", or by the column's words under made-up headings. Its words, headings
// and registry numbers are of a made-up script no list holds.
QByteArray HerdBesideTheKey(EBesideTheKey beside, int count, quint32 seed)
{
    CSheetRandom random(seed);
    CSheetMadeUpWords words(random);
    QSet<QString> taken;
    const auto fresh = [&taken](const std::function<QString()> &make) {
        QString value;
        do
            value = make();
        while (taken.contains(value.toCaseFolded()));
        taken.insert(value.toCaseFolded());
        return value;
    };
    const bool byNames = beside == EBesideTheKey::ParentsNames;
    const QString heading = fresh([&words] { return words.Name(); });
    QStringList lines{QStringList{QStringLiteral("ID"), heading, QStringLiteral("Sex"),
                                  byNames ? fresh([&words] { return words.Name(); }) : QStringLiteral("Sire"),
                                  byNames ? fresh([&words] { return words.Name(); }) : QStringLiteral("Dam")}
                          .join(u',')};
    QStringList values;
    for (int row = 0; row < count; ++row) {
        const QString digits = QString::number(1000000 + random.Roll(9000000));
        values.append(fresh([&] {
            switch (beside) {
            case EBesideTheKey::Words:
            case EBesideTheKey::ParentsNames:
                return words.Word();
            case EBesideTheKey::PlainNumbers:
                return QString::number(1000000 + random.Roll(9000000));
            case EBesideTheKey::LettersAndDigits:
                return QStringLiteral("%1%2-%3")
                    .arg(QChar(char16_t(u'A' + random.Roll(26))), QChar(char16_t(u'A' + random.Roll(26))), digits);
            case EBesideTheKey::ScriptRegistry:
                break;
            }
            return words.RegistryNumber();
        }));
    }
    for (int row = 0; row < count; ++row) {
        // The first two are the founders, a sire and a dam; every later one their offspring.
        const QString sire = row < 2 ? QString() : byNames ? values.at(0) : QStringLiteral("101");
        const QString dam = row < 2 ? QString() : byNames ? values.at(1) : QStringLiteral("102");
        const QString sex = row == 0 ? QStringLiteral("M")
                            : row == 1 ? QStringLiteral("F")
                                       : QString(QStringLiteral("MF").at(row % 2));
        lines.append(QStringList{QString::number(101 + row), values.at(row), sex, sire, dam}.join(u','));
    }
    return lines.join(u'\n').toUtf8() + '\n';
}

// A herd whose parents' columns stand under made-up headings, the dams' left
// of the sires', so that only the sexes of the animals they name tell them
// apart: plain, or as R's write.table prints it, a row name before each row
// under a heading one field short, and an empty last column that ends each
// row with the separator.
QByteArray HerdOfUnnamedParents(quint32 seed, bool rowNames, bool sexCodes, QString *damHeading, QString *sireHeading)
{
    CSheetRandom random(seed);
    CSheetMadeUpWords words(random);
    *damHeading = words.Name();
    do
        *sireHeading = words.Name();
    while (sireHeading->compare(*damHeading, Qt::CaseInsensitive) == 0);
    const QString male = sexCodes ? QStringLiteral("1") : QStringLiteral("m");
    const QString female = sexCodes ? QStringLiteral("2") : QStringLiteral("f");
    QStringList lines{
        QStringList{QStringLiteral("ID"), QStringLiteral("Sex"), *damHeading, *sireHeading, QStringLiteral("Notes")}
            .join(u',')};
    QStringList males;
    QStringList females;
    const int count = 16 + random.Roll(16);
    for (int row = 0; row < count; ++row) {
        const QString id = QString::number(100 + 7 * row + random.Roll(7));
        const bool isMale = row == 0 || (row != 1 && random.Roll(2) == 0);
        QString sire;
        QString dam;
        if (row >= 4) {
            sire = males.at(int(random.Roll(int(males.size()))));
            dam = females.at(int(random.Roll(int(females.size()))));
        }
        (isMale ? males : females).append(id);
        const QString line = QStringList{id, isMale ? male : female, dam, sire, QString()}.join(u',');
        lines.append(rowNames ? QString::number(row + 1) + u',' + line : line);
    }
    return lines.join(u'\n').toUtf8() + '\n';
}

// A herd whose key the file leaves in doubt, as the Columns page asks about
// it: two columns under made-up headings number the rows, the second with each
// pair swapped, and the sires and dams (odd and even rows, after the first
// tenth bought in) name rows before theirs by number, as soundly by either.
QByteArray KeyInDoubtHerd(quint32 seed, int animals)
{
    CSheetRandom random(seed);
    CSheetMadeUpWords words{CSheetRandom(seed + 1)};
    QStringList lines{QStringList{words.Capitalised() + QStringLiteral("1"), words.Capitalised() + QStringLiteral("2"),
                                  words.Capitalised(), QStringLiteral("Sire"), QStringLiteral("Dam")}
                          .join(u',')};
    for (int n = 1; n <= animals; ++n) {
        const int other = n % 2 ? std::min(n + 1, animals) : n - 1;
        const int pairs = (n - 2) / 2;
        const bool bought = n <= animals / 10 || pairs < 1;
        const QString sire = bought ? QString() : QString::number(2 * random.Roll(pairs) + 1);
        const QString dam = bought ? QString() : QString::number(2 * random.Roll(pairs) + 2);
        lines.append(QStringList{QString::number(n), QString::number(other), words.Name(), sire, dam}.join(u','));
    }
    return lines.join(u'\n').toUtf8() + '\n';
}

// The process's CPU time: the deduction's own length, whatever else the machine runs.
qint64 ProcessCpuUs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

// A Cancel that comes once the process has spent the CPU time given, as the
// breeder's comes at any moment of the work, whether the work asks then or not.
class CCancelAtCpu : public CCmnProgress
{
public:
    explicit CCancelAtCpu(qint64 atUs)
        : m_AtUs(atUs)
    {
    }

    void NextPhase(const QString &) override {}
    void SetMaximum(int) override {}
    void SetProgress(int) override {}
    bool WasCanceled() const override
    {
        m_Cancelled = m_Cancelled || ProcessCpuUs() >= m_AtUs;
        return m_Cancelled;
    }

private:
    const qint64 m_AtUs;
    mutable bool m_Cancelled = false;
};

// The parents read again against the second numbering column of such a herd,
// as the page's answer of the key reads them; the CPU time it took.
qint64 AnswerKeyCpuUs(const CBioImportEvidence &evidence, const CCmnProgress *cancel, CBioImportCols *cols)
{
    cols->SetDefaults();
    const qint64 start = ProcessCpuUs();
    const CBioImportHeadings headings;
    CBioImportColumnDeduction deduction(headings);
    deduction.ChooseKey(1);
    deduction.StopWhenCancelled(cancel);
    deduction.Deduce(cols, evidence.Headers(), {}, kDayFirst, &evidence, nullptr);
    return ProcessCpuUs() - start;
}

} // namespace

class TestBioImportColumnDeduction : public QObject
{
    Q_OBJECT
private:
    // A large herd's evidence, gathered for the first test that needs it.
    std::optional<CBioImportEvidence> m_KeyInDoubt;

private slots:
    void init();
    void cleanup();
    void deducesColumns_data();
    void deducesColumns();
    void keepsOptionsAndGivenDateFormat();
    void deducesFromTheWholeFile_data();
    void deducesFromTheWholeFile();
    void electsTheKeyTheParentsName_data();
    void electsTheKeyTheParentsName();
    void takesTheParentColumnTheRegisterBacks_data();
    void takesTheParentColumnTheRegisterBacks();
    void placesUnnamedParentsByTheirSexes_data();
    void placesUnnamedParentsByTheirSexes();
    void neverTakesAParentColumnThatLinksFewerAsSound();
    void weighsTwoAnimalsUnderOneKeyAgainstAKey();
    void statesEveryDecisionTheFileDoesNotProve_data();
    void statesEveryDecisionTheFileDoesNotProve();
    void takesTheWordsBesideTheKeyForNamesWhereTheFileProvesIt_data();
    void takesTheWordsBesideTheKeyForNamesWhereTheFileProvesIt();
    void provesSexWordsByTheParents_data();
    void provesSexWordsByTheParents();
    void takesTheSexColumnLeavingFewestContradictions_data();
    void takesTheSexColumnLeavingFewestContradictions();
    void deducesTheDateFormat_data();
    void deducesTheDateFormat();
    void takesDatesBesideYearsAmongWords_data();
    void takesDatesBesideYearsAmongWords();
    void evidenceStaysBounded_data();
    void evidenceStaysBounded();
    void stopsSoonOnceCancelled_data();
    void stopsSoonOnceCancelled();
};

void TestBioImportColumnDeduction::init()
{
    BioInitTermEditableTable();
    BioCreateTerminology();
}

void TestBioImportColumnDeduction::cleanup()
{
    BioDestroyTerminology();
}

void TestBioImportColumnDeduction::deducesColumns_data()
{
    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<CRows>("rows");
    QTest::addColumn<QStringList>("columns");

    // Named by the headings; IDs are read as written, as text.
    QTest::newRow("name serves as ID, numbers")
        << QStringList{"Name", "Sire", "Dam"} << CRows{{"1", "2", "3"}, {"4", "", ""}}
        << QStringList{"1,1,Name", "2,1,Sire", "3,1,Dam"};
    QTest::newRow("name serves as ID, texts")
        << QStringList{"Name", "Sire", "Dam"} << CRows{{"Rex", "Max", "5"}}
        << QStringList{"1,1,Name", "2,1,Sire", "3,1,Dam"};
    QTest::newRow("separate names")
        << QStringList{"ID", "Name", "Sire ID", "Sire Name", "Dam ID", "Dam Name"}
        << CRows{{"A1", "Rex", "A2", "Max", "A3", "Bella"}}
        << QStringList{"1,1,ID", "6,1,Name", "2,1,Sire ID", "7,1,Sire Name", "3,1,Dam ID", "8,1,Dam Name"};
    QTest::newRow("name before its ID")
        << QStringList{"Name", " ID ", "Sire"} << CRows{{"Rex", "7", "3"}}
        << QStringList{"6,1,Name", "1,1,ID", "2,1,Sire"};
    QTest::newRow("parent names serve as IDs")
        << QStringList{"ID", "Sire Name", "Dam Name"} << CRows{{"Rex", "Max", "Bella"}}
        << QStringList{"1,1,ID", "2,1,Sire Name", "3,1,Dam Name"};
    QTest::newRow("dates of eight digits in the sample")
        << QStringList{"ID", "Wann", "Tag"} << CRows{{"1", "20120921", "20120921"}, {"2", "20130105", "12345678"}}
        << QStringList{"1,1,ID", "5,2,Wann", "12,3,Tag"};
    QTest::newRow("own export: parents by name")
        << QStringList{"ID", "Name", "Sex", "Date of Birth", "Sire", "Dam"}
        << CRows{{"1", "Rex", "Male", "1/2/2003", "", ""}, {"2", "Bella", "Female", "", "", ""},
                 {"3", "Max", "Male", "", "Rex", "Bella"}, {"4", "Pup", "", "", "Max", "Nora"}}
        << QStringList{"1,1,ID", "6,1,Name", "4,1,Sex", "5,2,Date of Birth", "7,1,Sire", "8,1,Dam"};
    QTest::newRow("parents by ID stay IDs")
        << QStringList{"ID", "Name", "Sire", "Dam"} << CRows{{"1", "Rex", "", ""}, {"2", "Max", "1", ""}}
        << QStringList{"1,1,ID", "6,1,Name", "2,1,Sire", "3,1,Dam"};
    QTest::newRow("text IDs: a parent column of the rows' names")
        << QStringList{"ID", "Name", "Sire", "Dam"} << CRows{{"A1", "Rex", "", ""}, {"A2", "Max", "rex", "A9"}}
        << QStringList{"1,1,ID", "6,1,Name", "7,1,Sire", "3,1,Dam"};
    QTest::newRow("a heading that says ID keeps its column")
        << QStringList{"ID", "Name", "Sire ID"} << CRows{{"1", "Rex", ""}, {"2", "Max", "Rex"}}
        << QStringList{"1,1,ID", "6,1,Name", "2,1,Sire ID"};
    QTest::newRow("keywords")
        << QStringList{"ID", "Show Title", "Year", "Dam No", "Notes", "Unused"}
        << CRows{{"7", "Ch.", "1998", "3", "friendly", "x"}, {"8", "", "1999", "", "", ""}}
        << QStringList{"1,1,ID", "14,1,Show Title", "5,2,Year", "3,1,Dam No", "12,1,Notes", "13,1,Unused"};
    // A column with neither heading nor value makes no field; one with either does.
    QTest::newRow("second title, empty heading")
        << QStringList{"ID", "Title", "Title", ""} << CRows{{"x1", "Ch.", "Smith & Jones <UK>", ""}}
        << QStringList{"1,1,ID", "14,1,Title", "12,1,Title", "13,1,"};
    QTest::newRow("empty columns after the last heading")
        << QStringList{"ID", "Name", "Sex", "", "", "Notes", ""} << CRows{{"1", "Rex", "M", "", " ", "", "x"}}
        << QStringList{"1,1,ID", "6,1,Name", "4,1,Sex", "13,1,", "13,1,", "12,3,Notes", "12,1,"};
    QTest::newRow("sex, dates, suffix")
        << QStringList{"Key", "Gender", "Date of Birth", "Died", "Suffix", "Weight"}
        << CRows{{"1", "M", "1/2/2003", "", "II", "12.5"}, {"2", "F", "", "", "", "9"}}
        << QStringList{"1,1,Key", "4,1,Gender", "5,2,Date of Birth", "9,2,Died", "15,1,Suffix", "12,4,Weight"};
    // Headings decide whether or not one says ID or Name.
    QTest::newRow("parents' headings in the other order")
        << QStringList{"Tag", "Dam", "Sire", "Sex", "Born"} << CRows{{"1", "", "", "M", "1/2/2003"}}
        << QStringList{"1,1,Tag", "3,1,Dam", "2,1,Sire", "4,1,Sex", "5,2,Born"};
    QTest::newRow("a known heading before the parents'")
        << QStringList{"Tag", "Colour", "Sire", "Dam", "Sex"} << CRows{{"1", "Black", "", "", "M"}}
        << QStringList{"1,1,Tag", "12,1,Colour", "2,1,Sire", "3,1,Dam", "4,1,Sex"};
    QTest::newRow("a column of numbers under an unknown heading is no parent")
        << QStringList{"ID", "Box", "Sire", "Dam"} << CRows{{"1", "2", "", ""}, {"2", "1", "", ""}}
        << QStringList{"1,1,ID", "12,3,Box", "2,1,Sire", "3,1,Dam"};
    QTest::newRow("German headings")
        << QStringList{"Ohrmarke", "Vater", "Mutter", "Geschlecht", "Geburt"} << CRows{{"007", "", "", "m", "1.2.2003"}}
        << QStringList{"1,1,Ohrmarke", "2,1,Vater", "3,1,Mutter", "4,1,Geschlecht", "5,2,Geburt"};
    QTest::newRow("leading zeros keep a user field text")
        << QStringList{"ID", "Tattoo", "Litter"} << CRows{{"1", "007", "3"}, {"2", "12", "3"}}
        << QStringList{"1,1,ID", "12,1,Tattoo", "12,3,Litter"};
    QTest::newRow("leading zeros further down keep a user field text")
        << QStringList{"ID", "Tattoo", "Litter"} << CRows{{"1", "12", "3"}, {"2", "13", "3"}, {"3", "0071", "4"}}
        << QStringList{"1,1,ID", "12,1,Tattoo", "12,3,Litter"};
    // A column of texts under a heading nobody knows is kept as written, never
    // guessed to be the names: remarks look much like names.
    QTest::newRow("texts beside IDs of numbers stay a field of their own")
        << QStringList{"Number", "Called", "Born", "Shown"} << NumberedHerd(1, 3)
        << QStringList{"1,1,Number", "12,1,Called", "5,2,Born", "12,2,Shown"};

    // Two sires and two dams prove no sexes' words: chance parts so few
    // parents' words so as often as the sexes do.
    QTest::newRow("sexes the sample's few parents cannot prove")
        << QStringList{"ID", "Name", "Kön", "Sire", "Dam"}
        << CRows{{"S1", "Rex", "hane", "", ""}, {"S2", "Max", "hane", "", ""}, {"D1", "Bella", "hona", "", ""},
                 {"D2", "Nora", "hona", "", ""}, {"P1", "Pup", "hona", "S1", "D1"}, {"P2", "Odin", "hane", "S2", "D2"}}
        << QStringList{"1,1,ID", "6,1,Name", "12,1,Kön", "2,1,Sire", "3,1,Dam"};

    // Classified by the values.
    QTest::newRow("names as IDs")
        << QStringList{} << CRows{{"Rex", "Max", "Bella"}, {"Max", "Odin", "Freya"}}
        << QStringList{"1,1,ID", "2,1,SIRE ID", "3,1,DAM ID"};
    QTest::newRow("number IDs")
        << QStringList{} << CRows{{"1", "Rex", "0", "0", "M"}, {"2", "Bella", "1", "0", "F"}}
        << QStringList{"1,1,ID", "6,1,NAME", "2,1,SIRE ID", "3,1,DAM ID", "4,1,SEX"};
    QTest::newRow("IDs 1000 to 1060 are no years")
        << QStringList{} << NumberedHerd(1000, 61) << QStringList{"1,1,ID", "6,1,NAME", "5,2,DATE OF BIRTH",
                                                                   "12,2,User1"};
    QTest::newRow("IDs 10 to 99 are no years")
        << QStringList{} << NumberedHerd(10, 90) << QStringList{"1,1,ID", "6,1,NAME", "5,2,DATE OF BIRTH",
                                                                 "12,2,User1"};
    QTest::newRow("unknown headings label user fields")
        << QStringList{"Nummero", "Called", "Gebohren", "Shown"} << NumberedHerd(1, 3)
        << QStringList{"1,1,Nummero", "6,1,Called", "5,2,Gebohren", "12,2,Shown"};
    // Most of them hold digits and some are plain numbers: no names, though texts each different.
    QTest::newRow("registry numbers beside numeric IDs are no names")
        << QStringList{}
        << CRows{{"1", "7007599"}, {"2", "AB-42630028"}, {"3", "98883596"}, {"4", "CD 4844101"}, {"5", "645686"}}
        << QStringList{"1,1,ID", "12,1,User1"};
    // A few words each on many rows are no animals' names.
    QTest::newRow("colours beside numeric IDs are no names")
        << QStringList{}
        << CRows{{"1", "red"}, {"2", "black"}, {"3", "red"}, {"4", "red"}, {"5", "black"}, {"6", "red"}}
        << QStringList{"1,1,ID", "12,1,User1"};
    QTest::newRow("column of years and dates is no parent ID")
        << QStringList{} << CRows{{"1", "Rex", "1998"}, {"2", "Max", "12/3/1999"}}
        << QStringList{"1,1,ID", "6,1,NAME", "5,2,DATE OF BIRTH"};
    QTest::newRow("missing value keeps the ID column")
        << QStringList{} << CRows{{"1", "Rex"}, {"2"}} << QStringList{"1,1,ID", "6,1,NAME"};
    QTest::newRow("empty value passes it on")
        << QStringList{} << CRows{{"", "Rex"}, {"2", "Max"}} << QStringList{"12,3,User1", "1,1,ID"};
    // Nothing proves a key: no column is taken for it, nor for a parent, by its place.
    QTest::newRow("every column has an empty value")
        << QStringList{} << CRows{{"", "a"}, {"1", ""}} << QStringList{"12,3,User1", "12,1,User2"};
    QTest::newRow("nothing at all") << QStringList{} << CRows{} << QStringList{"1,1,ID"};
    QTest::newRow("empty and blank columns")
        << QStringList{} << CRows{{"1", "Rex", "", " ", "x"}, {"2", "Max", "", " ", ""}}
        << QStringList{"1,1,ID", "6,1,NAME", "13,1,", "13,1,", "12,1,User1"};
    QTest::newRow("decimal user field")
        << QStringList{} << CRows{{"1", "2.5"}, {"2", "3"}} << QStringList{"1,1,ID", "12,4,User1"};
    QTest::newRow("15-digit IDs are text")
        << QStringList{}
        << CRows{{"981000000000001", "", ""}, {"981000000000002", "981000000000001", "981000000000003"}}
        << QStringList{"1,1,ID", "2,1,SIRE ID", "3,1,DAM ID"};
}

void TestBioImportColumnDeduction::deducesColumns()
{
    QFETCH(QStringList, headers);
    QFETCH(CRows, rows);
    QFETCH(QStringList, columns);
    CBioImportCols cols;
    Deduce(&cols, headers, rows, kDayFirst);
    QCOMPARE(Described(cols), columns);
}

void TestBioImportColumnDeduction::keepsOptionsAndGivenDateFormat()
{
    CBioImportCols cols;
    cols.SetDefaults();
    cols.m_NullId = "0";
    cols.m_CaseSensitiveIds = true;
    const CBioImportHeadings headings;
    CBioImportColumnDeduction(headings).Deduce(&cols, {"ID"}, {}, "yyyy-mm-dd", nullptr, nullptr);
    QCOMPARE(cols.m_DateFormat, QStringLiteral("yyyy-mm-dd"));
    QCOMPARE(cols.m_NullId, QStringLiteral("0"));
    QVERIFY(cols.m_CaseSensitiveIds);
    QCOMPARE(cols.m_MaleWords, QStringLiteral("M,MALE"));
}

void TestBioImportColumnDeduction::deducesFromTheWholeFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<QStringList>("notes");

    QTest::newRow("founders first, German headings")
        << FoundersFirst() << ";" << QStringList{"1,1,Name", "2,1,Vater", "3,1,Mutter", "4,1,Geschlecht", "5,2,Geburt"}
        << QStringList{};
    QTest::newRow("founders first, headings nobody knows")
        << FoundersFirst().replace("Name;Vater;Mutter;Geschlecht;Geburt", "Wer;P1;P2;Art;Wann") << ";"
        << QStringList{"1,1,Wer", "2,1,P1", "3,1,P2", "4,1,Art", "5,2,Wann"}
        << QStringList{"The \"P1\" column was taken as Sire ID: its values name other animals of the file, most "
                       "of them male",
                       "The \"P2\" column was taken as Dam ID: its values name other animals of the file, most "
                       "of them female",
                       "The \"Art\" column was taken as Sex: it holds only the words of the sexes",
                       "The \"Wann\" column was taken as Date of Birth: it holds dates"};
    QTest::newRow("geldings under a heading nobody knows are sexes")
        << FoundersFirst()
               .replace("Name;Vater;Mutter;Geschlecht;Geburt", "Wer;P1;P2;Art;Wann")
               .replace(";M;", ";Wallach;")
               .replace(";F;", ";Stute;")
        << ";" << QStringList{"1,1,Wer", "2,1,P1", "3,1,P2", "4,1,Art", "5,2,Wann"}
        << QStringList{"The \"P1\" column was taken as Sire ID: its values name other animals of the file, most "
                       "of them male",
                       "The \"P2\" column was taken as Dam ID: its values name other animals of the file, most "
                       "of them female",
                       "The \"Art\" column was taken as Sex: it holds only the words of the sexes",
                       "The \"Wann\" column was taken as Date of Birth: it holds dates"};
    QTest::newRow("unknown headings beside known ones are read from their values")
        << FoundersFirst().replace("Name;Vater;Mutter;Geschlecht;Geburt", "Name;Vater;Mutter;Art;Wann") << ";"
        << QStringList{"1,1,Name", "2,1,Vater", "3,1,Mutter", "4,1,Art", "5,2,Wann"}
        << QStringList{"The \"Art\" column was taken as Sex: it holds only the words of the sexes",
                       "The \"Wann\" column was taken as Date of Birth: it holds dates"};
    // Whole numbers that name other rows under a heading the table does not know
    // are no parents once headings name the parents.
    QTest::newRow("pens beside named parents")
        << QByteArray("ID,Sex,Box,Sire,Dam\n1,M,3,,\n2,F,3,,\n3,M,1,1,2\n4,M,1,1,2\n5,F,1,3,2\n") << ","
        << QStringList{"1,1,ID", "4,1,Sex", "12,3,Box", "2,1,Sire", "3,1,Dam"} << QStringList{};
    // Words for no parent and parents outside the file never turn a column of IDs into names.
    QTest::newRow("a few words among parents' IDs")
        << QByteArray("ID,Name,Sire,Dam\n1,Rex,,\n2,Bella,unknown,?\n3,Max,1,2\n4,Pup,DE-4711,2\n5,Odin,1,-\n")
        << "," << QStringList{"1,1,ID", "6,1,Name", "2,1,Sire", "3,1,Dam"} << QStringList{};
    // No heading says ID: the column whose values the parents name is the ID,
    // not the names beside it; one that they do not name leaves the names the key.
    const QByteArray numbered("Lfd,Name,Sex,Sire,Dam\n1,Rex,M,,\n2,Bella,F,,\n3,Pup,M,1,2\n4,Max,M,unknown,2\n"
                              "5,Odin,M,DE-4711,2\n");
    QTest::newRow("a numbered list whose parents are numbers")
        << numbered << "," << QStringList{"1,1,Lfd", "6,1,Name", "4,1,Sex", "2,1,Sire", "3,1,Dam"}
        << QStringList{};
    // Each line begins with a byte-order mark, the heading too (the file's own first mark is the encoding's).
    QTest::newRow("a numbered list of lines with a byte-order mark each")
        << "\xEF\xBB\xBF\xEF\xBB\xBF" + QByteArray(numbered).replace("\n", "\n\xEF\xBB\xBF").chopped(3) << ","
        << QStringList{"1,1,Lfd", "6,1,Name", "4,1,Sex", "2,1,Sire", "3,1,Dam"}
        << QStringList{};
    QTest::newRow("a numbered list with control characters in its numbers")
        << QByteArray(numbered).replace("\n1,", "\n1\x7F,").replace(",2\n", ",\xE2\x80\x8F" "2\n") << ","
        << QStringList{"1,1,Lfd", "6,1,Name", "4,1,Sex", "2,1,Sire", "3,1,Dam"}
        << QStringList{};
    QTest::newRow("a numbered list whose parents are names")
        << QByteArray(numbered).replace(",1,2\n", ",Rex,Bella\n").replace(",2\n", ",Bella\n") << ","
        << QStringList{"12,3,Lfd", "1,1,Name", "4,1,Sex", "2,1,Sire", "3,1,Dam"} << QStringList{};
    // No heading known and no column naming other rows: a list of animals.
    QTest::newRow("texts that name no row are no parents")
        << QByteArray("Tier,Fell,Zwinger\nRex,black,Vom Berg\nBella,brown,Am See\nMax,black,Vom Berg\n") << ","
        << QStringList{"1,1,Tier", "12,1,Fell", "12,1,Zwinger"} << QStringList{};
    QTest::newRow("a sire column of females is read as the heading says, with a note")
        << QByteArray("ID,Sex,Sire,Dam\n1,F,,\n2,M,,\n3,F,,\n4,M,,\n5,F,,\n6,M,,\n7,F,1,2\n8,F,3,4\n9,M,5,6\n")
        << "," << QStringList{"1,1,ID", "4,1,Sex", "2,1,Sire", "3,1,Dam"}
        << QStringList{"The \"Sire\" column names mostly female animals (3 of the 3 that have a sex): it was read "
                       "as the sires, as its heading says",
                       "The \"Dam\" column names mostly male animals (3 of the 3 that have a sex): it was read as "
                       "the dams, as its heading says"};
    // Ear tags that are also record numbers: read as IDs, each parent would be
    // another animal, and animal 5 its own sire.
    const QByteArray earTags("ID,Name,Sex,Sire,Dam\n1,3,M,,\n2,1,F,,\n3,5,M,3,1\n4,2,F,3,1\n5,4,M,5,2\n");
    QTest::newRow("ear tags 1-5 in another order than the records")
        << earTags << "," << QStringList{"1,1,ID", "6,1,Name", "4,1,Sex", "7,1,Sire", "8,1,Dam"}
        << QStringList{"The values of the \"Sire\" column are both IDs and names of animals in the file, of "
                       "different animals: they were read as names, as the heading does not say ID",
                       "The values of the \"Dam\" column are both IDs and names of animals in the file, of "
                       "different animals: they were read as names, as the heading does not say ID"};
    QTest::newRow("a heading that says ID reads IDs")
        << QByteArray(earTags).replace("Sire,Dam", "Sire No,Dam No") << ","
        << QStringList{"1,1,ID", "6,1,Name", "4,1,Sex", "2,1,Sire No", "3,1,Dam No"} << QStringList{};
    QTest::newRow("ear tags above the record numbers")
        << QByteArray("ID,Name,Sex,Sire,Dam\n1,101,M,,\n2,102,F,,\n3,103,M,101,102\n") << ","
        << QStringList{"1,1,ID", "6,1,Name", "4,1,Sex", "7,1,Sire", "8,1,Dam"}
        << QStringList{"The \"Sire\" column holds names, not IDs: each sire is the animal of that name",
                       "The \"Dam\" column holds names, not IDs: each dam is the animal of that name"};
    QTest::newRow("ear tags that are their own records' numbers")
        << QByteArray("ID,Name,Sire,Dam\n1,1,,\n2,2,,\n3,3,1,2\n") << ","
        << QStringList{"1,1,ID", "6,1,Name", "2,1,Sire", "3,1,Dam"} << QStringList{};
    // Whole numbers that equal IDs but name males and females alike, or the
    // row they stand in, name no parents.
    QByteArray litters("ID,Sex,Litter size\n");
    QByteArray copies("ID,Reg no\n");
    for (int i = 1; i <= 20; ++i) {
        litters += QByteArray::number(i) + (i % 2 ? ",M," : ",F,") + QByteArray::number(i % 10 + 1) + '\n';
        copies += QByteArray::number(i) + ',' + QByteArray::number(i) + '\n';
    }
    QTest::newRow("litter sizes that equal IDs")
        << litters << "," << QStringList{"1,1,ID", "4,1,Sex", "12,3,Litter size"} << QStringList{};
    QTest::newRow("a copy of the IDs")
        << copies << "," << QStringList{"1,1,ID", "12,3,Reg no"} << QStringList{};
    // Microchip numbers are more than the import reads as whole numbers.
    QTest::newRow("15-digit IDs and chips are text")
        << QByteArray("ID,Sire,Dam,Chip\n981000000000001,,,1\n981000000000002,981000000000001,,"
                      "981000000000009\n")
        << "," << QStringList{"1,1,ID", "2,1,Sire", "3,1,Dam", "12,1,Chip"} << QStringList{};
    // Eight digits are dates where every value is one, else numbers.
    QTest::newRow("dates of eight digits under a heading nobody knows")
        << QByteArray("ID,Name,Wann\n1,Rex,20120921\n2,Bella,20130105\n3,Max,20120921\n") << ","
        << QStringList{"1,1,ID", "6,1,Name", "5,2,Wann"}
        << QStringList{"The \"Wann\" column was taken as Date of Birth: it holds dates"};
    QTest::newRow("eight digits that are not all dates")
        << QByteArray("ID,Name,Tag\n1,Rex,20120921\n2,Bella,20121350\n3,Max,20130105\n") << ","
        << QStringList{"1,1,ID", "6,1,Name", "12,3,Tag"} << QStringList{};
    QTest::newRow("dates of eight digits before the IDs")
        << QByteArray("Wann,Lfd,Sex\n20120921,1,M\n20130105,2,F\n20100101,3,M\n") << ","
        << QStringList{"5,2,Wann", "1,1,Lfd", "4,1,Sex"}
        << QStringList{"The \"Wann\" column was taken as Date of Birth: it holds dates"};
    // Months in words are dates where one form reads every value of the column.
    QTest::newRow("month names under a heading nobody knows, before the IDs")
        << QByteArray("Wann,Lfd,Sex,Shown\nMar 21 1984,1,M,\nApr  1 1985,2,F,May 2 1990\nMay 5 1986,3,M,1991\n")
        << "," << QStringList{"5,2,Wann", "1,1,Lfd", "4,1,Sex", "12,2,Shown"}
        << QStringList{"The \"Wann\" column was taken as Date of Birth: it holds dates"};
    QTest::newRow("month names in two forms are text")
        << QByteArray("ID,Name,Wann\n1,Rex,Mar 21 1984\n2,Bella,21 Apr 1984\n") << ","
        << QStringList{"1,1,ID", "6,1,Name", "12,1,Wann"} << QStringList{};
    QTest::newRow("month names and a value that is no date are text")
        << QByteArray("ID,Name,Wann\n1,Rex,Mar 21 1984\n2,Bella,Apr 1 1984\n3,Max,soon\n") << ","
        << QStringList{"1,1,ID", "6,1,Name", "12,1,Wann"} << QStringList{};
    // Words for a missing value, as R, pandas and Excel write them, are no values:
    // a column of dates and such words holds dates, one of numbers numbers.
    QTest::newRow("words for a missing value change no column's kind")
        << QByteArray("ID,Wann,Gewicht,Anzahl,Gezeigt,Notiz\n1,2019-03-05,31.5,3,Mar 21 2019,NA\n"
                      "2,NA,NaN,na,NA,calm\n3,2018-01-02,27,#N/A,Apr  2 2020,N/A\n")
        << "," << QStringList{"1,1,ID", "5,2,Wann", "12,4,Gewicht", "12,3,Anzahl", "12,2,Gezeigt", "12,1,Notiz"}
        << QStringList{"The \"Wann\" column was taken as Date of Birth: it holds dates"};
    QTest::newRow("dates of eight digits and a word for a missing value")
        << QByteArray("ID,Name,Wann\n1,Rex,20120921\n2,Bella,NA\n3,Max,20130105\n") << ","
        << QStringList{"1,1,ID", "6,1,Name", "5,2,Wann"}
        << QStringList{"The \"Wann\" column was taken as Date of Birth: it holds dates"};
    // A text ID beyond the sample makes every ID column text.
    QTest::newRow("text ID far into the file")
        << QByteArray("ID,Sire,Dam\n") + QByteArray("1,,\n").repeated(3000) + "A7,1,1\n" << ","
        << QStringList{"1,1,ID", "2,1,Sire", "3,1,Dam"} << QStringList{};
}

// Under a heading no list knows, a column of dates of which some are a year
// among words ("spring 2011", "ca. 2011") holds dates: the words are made-up
// syllables in several scripts, which no list holds. The same column with
// words that hold no year is not.
void TestBioImportColumnDeduction::takesDatesBesideYearsAmongWords_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<QStringList>("notes");
    QSet<QString> scripts;
    for (quint32 seed = 1; seed <= 200 && scripts.size() < 6; ++seed) {
        CSheetMadeUpWords words{CSheetRandom(seed)};
        if (scripts.contains(words.ScriptName()))
            continue;
        scripts.insert(words.ScriptName());
        const QString heading = words.Capitalised();
        const QStringList dated{QStringLiteral("4.3.2008"), QStringLiteral("29.6.2014"), words.Word() + QStringLiteral(" 2012"),
                                QStringLiteral("6.8.2011"), words.Word().left(2) + QStringLiteral(". 2010"),
                                QStringLiteral("5.2.2008")};
        QStringList noted = dated;
        noted[2] = words.Word() + u' ' + words.Word();
        noted[4] = words.Name();
        const auto file = [&heading](const QStringList &values) {
            QString text = QStringLiteral("Nr;") + heading + u'\n';
            for (qsizetype row = 0; row < values.size(); ++row)
                text += QString::number(row + 1) + u';' + values.at(row) + u'\n';
            return text.toUtf8();
        };
        QTest::addRow("%s, years among words", qPrintable(words.ScriptName()))
            << file(dated) << QStringList{"1,1,Nr", "5,2," + heading}
            << QStringList{QStringLiteral("The \"%1\" column was taken as Date of Birth: most of its values are dates "
                                          "(4 of 6), 2 a year among words, read as that year alone")
                               .arg(heading)};
        QTest::addRow("%s, words without a year", qPrintable(words.ScriptName()))
            << file(noted) << QStringList{"1,1,Nr", "12,1," + heading} << QStringList{};
        // A word of the file's own where dates are missing, again and again; a
        // different word each time is notes.
        const QString missing = words.Word();
        QStringList undated = dated;
        undated[2] = undated[4] = missing;
        undated.append({QStringLiteral("7.9.2016"), missing});
        QTest::addRow("%s, one word for a missing date", qPrintable(words.ScriptName()))
            << file(undated) << QStringList{"1,1,Nr", "5,2," + heading}
            << QStringList{QStringLiteral("The \"%1\" column was taken as Date of Birth: most of its values are dates "
                                          "(5 of 8), 3 one word that is no date, as a file writes for a missing date")
                               .arg(heading)};
        undated[2] = words.Word() + u'1';
        undated[4] = words.Word() + u'2';
        QTest::addRow("%s, a word for each missing date", qPrintable(words.ScriptName()))
            << file(undated) << QStringList{"1,1,Nr", "12,1," + heading} << QStringList{};
        // A small file that misses as many births as it knows: where nothing
        // but dates, a year and the word stands in the column, two dates tell
        // it; a note beside them, or one date alone, does not.
        const QStringList halfMissing{dated.at(0), missing, dated.at(2), missing, dated.at(1)};
        QTest::addRow("%s, as many missing dates as dates", qPrintable(words.ScriptName()))
            << file(halfMissing) << QStringList{"1,1,Nr", "5,2," + heading}
            << QStringList{QStringLiteral("The \"%1\" column was taken as Date of Birth: its values are dates "
                                          "wherever a date is written (2 of 5), 1 a year among words, read as that "
                                          "year alone, 2 one word that is no date, as a file writes for a missing "
                                          "date")
                               .arg(heading)};
        QStringList halfNoted = halfMissing;
        halfNoted[2] = words.Word() + u' ' + words.Word();
        QTest::addRow("%s, as many missing dates as dates, and a note", qPrintable(words.ScriptName()))
            << file(halfNoted) << QStringList{"1,1,Nr", "12,1," + heading} << QStringList{};
        QTest::addRow("%s, one date among missing ones", qPrintable(words.ScriptName()))
            << file({dated.at(0), missing, missing, dated.at(2)}) << QStringList{"1,1,Nr", "12,1," + heading}
            << QStringList{};
    }
}

void TestBioImportColumnDeduction::takesDatesBesideYearsAmongWords()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, columns);
    QFETCH(QStringList, notes);

    const CBioImportEvidence evidence = OrvGatheredEvidence(file, u';');
    QVERIFY(evidence.IsGathered());
    CBioImportCols cols;
    QStringList taken;
    Deduce(&cols, evidence.Headers(), evidence.SpreadRows(), kDayFirst, &evidence, &taken);
    QCOMPARE(Described(cols), columns);
    QCOMPARE(taken, notes);
}

void TestBioImportColumnDeduction::deducesFromTheWholeFile()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, separator);
    QFETCH(QStringList, columns);
    QFETCH(QStringList, notes);

    const CBioImportEvidence evidence = OrvGatheredEvidence(file, separator.at(0));
    QVERIFY(evidence.IsGathered());
    // The sample the wizard reads holds the first rows only.
    CBioImportCols cols;
    QStringList taken;
    Deduce(&cols, evidence.Headers(), evidence.SpreadRows().first(1), kDayFirst, &evidence, &taken);
    QCOMPARE(Described(cols), columns);
    QCOMPARE(taken, notes);
}

void TestBioImportColumnDeduction::electsTheKeyTheParentsName_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("columns");
    // The note that names the key column and why, and the other notes.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("notes");
    // The columns whose values are kept as written beside the meaning guessed.
    QTest::addColumn<QStringList>("kept");

    const QString rowNumbers = QStringLiteral(
        "The \"Col 1\" column, without a heading, holds the numbers %1 to %2 "
        "in the order of the rows, as R and pandas write row numbers: it was left out");
    const QString byInd = QStringLiteral("The \"Ind\" column was taken as Animal ID: the sires and dams name 6 of its "
                                         "values (8 of the 8 parent cells that name an animal of the file)");
    QTest::newRow("R's row numbers beside numeric IDs")
        << WrittenWithRowNames(1, false) << QStringList{"13,1,", "1,1,Ind", "2,1,Father", "3,1,Mother"}
        << byInd << QStringList{rowNumbers.arg(1).arg(8)} << QStringList{};
    QTest::newRow("R's row numbers beside numeric IDs and the sexes")
        << WrittenWithRowNames(1, true) << QStringList{"13,1,", "1,1,Ind", "2,1,Father", "3,1,Mother", "4,1,Sex"}
        << byInd << QStringList{rowNumbers.arg(1).arg(8)} << QStringList{};
    QTest::newRow("pandas' row numbers from 0")
        << WrittenWithRowNames(0, true) << QStringList{"13,1,", "1,1,Ind", "2,1,Father", "3,1,Mother", "4,1,Sex"}
        << byInd << QStringList{rowNumbers.arg(0).arg(7)} << QStringList{};
    // write.table writes no heading over the row names.
    QTest::newRow("R's row numbers without a heading of their own")
        << WrittenWithRowNames(1, true).replace("\"\",", "")
        << QStringList{"13,1,", "1,1,Ind", "2,1,Father", "3,1,Mother", "4,1,Sex"}
        << byInd << QStringList{rowNumbers.arg(1).arg(8)} << QStringList{};
    // A number skipped is no row numbering: the column is a field of its own.
    QTest::newRow("numbers that skip one are no row numbers")
        << WrittenWithRowNames(1, false).replace("\n\"3\",", "\n\"9\",")
        << QStringList{"12,3,", "1,1,Ind", "2,1,Father", "3,1,Mother"} << byInd << QStringList{} << QStringList{};
    QTest::newRow("the parents point at the row numbers")
        << QByteArray(",Name,Sire,Dam\n1,Rex,,\n2,Bella,,\n3,Pup,1,2\n4,Pip,1,2\n")
        << QStringList{"1,1,", "6,1,Name", "2,1,Sire", "3,1,Dam"}
        << "The \"Col 1\" column was taken as Animal ID: the sires and dams name 2 of its values (4 of the 4 parent "
           "cells that name an animal of the file)"
        << QStringList{} << QStringList{};
    // The same numbers in two columns, the row's and the animal's: the sexes
    // of the animals the parents name tell which the parents mean.
    QTest::newRow("the parents' sexes break a tie")
        << QByteArray("Lfd,Ind,Sex,Father,Mother\n1,6,M,,\n2,5,F,,\n3,4,M,6,5\n4,3,F,6,5\n5,2,M,,\n6,1,F,,\n")
        << QStringList{"12,3,Lfd", "1,1,Ind", "4,1,Sex", "2,1,Father", "3,1,Mother"}
        << "The \"Ind\" column was taken as Animal ID: the sires and dams name 2 of its values (4 of the 4 parent "
           "cells that name an animal of the file)"
        << QStringList{} << QStringList{};
    // Where the row's numbers would make animals their own parents too, that
    // weighs before the sexes, and the note says so.
    QTest::newRow("own parents weigh before the parents' sexes")
        << QByteArray("Lfd,Ind,Sex,Father,Mother\n1,6,M,,\n2,5,F,,\n3,4,M,6,5\n4,3,F,6,5\n5,2,M,6,5\n6,1,F,6,5\n")
        << QStringList{"12,3,Lfd", "1,1,Ind", "4,1,Sex", "2,1,Father", "3,1,Mother"}
        << "The \"Ind\" column was taken as Animal ID: the sires and dams name 2 of its values (8 of the 8 parent "
           "cells that name an animal of the file); with the \"Lfd\" column as the key, 2 animals would be named as "
           "their own parent or ancestor"
        << QStringList{} << QStringList{};
    // A pen's 3 names its own row, a gelding's; the animals' 3 a dog of a
    // sex no list knows: a parent of the wrong sex is less than one's own parent.
    QTest::newRow("a pen that makes an animal its own sire")
        << QByteArray("Name,Tier,Pen,Sire ID,K\xc3\xb6n\nLuna,5,B1,n/a,hane\nPia,3,10,n/a,hane\nMax,1,9,n/a,hona\n"
                      "Lucky,2,3,3,castrado\nBrun,4,11,NL 5698,castrado\n")
        << QStringList{"6,1,Name", "1,1,Tier", "12,1,Pen", "2,1,Sire ID", "12,1,K\u00f6n"}
        << "The \"Tier\" column was taken as Animal ID: the sires and dams name 1 of its values (1 of the 1 parent "
           "cells that name an animal of the file); with the \"Pen\" column as the key, 1 animal would be named as "
           "its own parent or ancestor"
        << QStringList{} << QStringList{};
    // "0210" names chip 210 written otherwise, once in chip 210's own row: that
    // cell is no link but a contradiction, and the IDs' two links stand.
    QTest::newRow("leading zeros naming a chip in its own row")
        << QByteArray("ID,Sire,Dam,Chip\nA1,,,45\nA2,,,805\nA3,0210,,210\nA4,A1,0210,867\nA5,0210,A2,428\n")
        << QStringList{"1,1,ID", "2,1,Sire", "3,1,Dam", "12,3,Chip"}
        << "The \"ID\" column is the key, as its heading says; the sires and dams name 2 of the 5 parent cells that "
           "name an animal of the file"
        << QStringList{} << QStringList{};
    const QString byUeln = QStringLiteral("The \"%1\" column was taken as Animal ID: the sires and dams name 3 of its "
                                          "values (5 of the 5 parent cells that name an animal of the file)");
    const QByteArray ueln("UELN,Name,Sex,Sire UELN,Dam UELN\n528003199900001,Rex,M,,\n528003199900002,Bella,F,,\n"
                          "528003201500003,Pup,M,528003199900001,528003199900002\n"
                          "528003201600004,Pip,F,528003199900001,528003199900002\n"
                          "528003201700005,Odin,M,528003201500003,528003200000099\n");
    QTest::newRow("a registry's key and its parents' under a heading the table lacks")
        << ueln << QStringList{"1,1,UELN", "6,1,Name", "4,1,Sex", "2,1,Sire UELN", "3,1,Dam UELN"}
        << byUeln.arg("UELN") << QStringList{} << QStringList{};
    QTest::newRow("a Dutch studbook's numbers")
        << QByteArray(ueln).replace("UELN,Name,Sex,Sire UELN,Dam UELN",
                                    "Stamboeknr,Naam,Geslacht,Stamboeknr vader,Stamboeknr moeder")
        << QStringList{"1,1,Stamboeknr", "6,1,Naam", "4,1,Geslacht", "2,1,Stamboeknr vader",
                       "3,1,Stamboeknr moeder"}
        << byUeln.arg("Stamboeknr") << QStringList{} << QStringList{};
    // The record numbers under "ID" name no parent: the registry's numbers are the key.
    QTest::newRow("an ID heading the parents do not point at")
        << QByteArray(ueln).replace("UELN,Name", "ID,UELN,Name").replace("\n528", "\n#,528")
               .replace("#", "1").replace("\n1,528003199900002", "\n2,528003199900002")
               .replace("\n1,528003201500003", "\n3,528003201500003").replace("\n1,528003201600004", "\n4,528003201600004")
               .replace("\n1,528003201700005", "\n5,528003201700005")
        << QStringList{"12,3,ID", "1,1,UELN", "6,1,Name", "4,1,Sex", "2,1,Sire UELN", "3,1,Dam UELN"}
        << byUeln.arg("UELN") << QStringList{} << QStringList{};
    QTest::newRow("an ID heading the parents point at, beside unique chips")
        << QByteArray("ID,Chip,Sire,Dam\n1,981000000000011,,\n2,981000000000012,,\n3,981000000000013,1,2\n"
                      "4,981000000000014,1,2\n")
        << QStringList{"1,1,ID", "12,1,Chip", "2,1,Sire", "3,1,Dam"}
        << "The \"ID\" column is the key, as its heading says; the sires and dams name 4 of the 4 parent cells that "
           "name an animal of the file"
        << QStringList{} << QStringList{};
    // An ID heading stands unless another column clearly holds more of the parents.
    QTest::newRow("an ID heading against a tie the sexes favour another column in")
        << QByteArray("ID,Ind,Sex,Father,Mother\n1,6,M,,\n2,5,F,,\n3,4,M,6,5\n4,3,F,6,5\n5,2,M,6,5\n6,1,F,6,5\n")
        << QStringList{"1,1,ID", "12,3,Ind", "4,1,Sex", "2,1,Father", "3,1,Mother"}
        << "The \"ID\" column is the key, as its heading says; the sires and dams name 8 of the 8 parent cells that "
           "name an animal of the file"
        << QStringList{} << QStringList{};
    QTest::newRow("an ID heading against columns that hold no more than half the parents")
        << QByteArray("ID,Chip,Tattoo,Sire,Dam\n1,101,201,,\n2,102,202,,\n3,103,203,,\n4,104,204,1,201\n"
                      "5,105,205,101,202\n6,106,206,102,203\n7,107,207,103,\n")
        << QStringList{"1,1,ID", "12,3,Chip", "12,3,Tattoo", "2,1,Sire", "3,1,Dam"}
        << "The \"ID\" column is the key, as its heading says; the sires and dams name 1 of the 7 parent cells that "
           "name an animal of the file"
        << QStringList{} << QStringList{};
    QTest::newRow("names are the keys")
        << QByteArray("Name,Sire,Dam\nRex,,\nBella,,\nPup,Rex,Bella\n") << QStringList{"1,1,Name", "2,1,Sire", "3,1,Dam"}
        << "No column holds IDs: the \"Name\" column's names are the keys" << QStringList{} << QStringList{};
    // Parents that all lie outside the file name no column; how they are written
    // still tells numbers from names.
    QTest::newRow("outside parents written as numbers point at the unique numbers")
        << QByteArray("Tier,Name,Vater,Mutter\n4,Rex,DE-9820,0\n3,Bella,,DE-9820\n5,Max,Import 47,\n")
        << QStringList{"1,1,Tier", "6,1,Name", "2,1,Vater", "3,1,Mutter"}
        << "The \"Tier\" column was taken as Animal ID: its values are all different and none is empty"
        << QStringList{} << QStringList{};
    QTest::newRow("outside parents written as names keep the names the keys")
        << QByteArray("Tier,Name,Vater,Mutter\n4,Rex,Odin,0\n3,Bella,,Freya\n5,Max,Import 47,\n")
        << QStringList{"12,3,Tier", "1,1,Name", "2,1,Vater", "3,1,Mutter"}
        << "No column holds IDs: the \"Name\" column's names are the keys" << QStringList{} << QStringList{};
    QTest::newRow("an ID heading without parents")
        << QByteArray("ID,Name\n1,Rex\n2,Bella\n") << QStringList{"1,1,ID", "6,1,Name"}
        << "The \"ID\" column is the key, as its heading says" << QStringList{} << QStringList{};
    // A meaning read from the values keeps the values as written too.
    // Eight sires and eight dams, whose colours chance would hardly part so.
    QByteArray colours("ID,Vacht,Sire,Dam\n");
    for (int i = 0; i < 8; ++i)
        colours += "S" + QByteArray::number(i) + ",zwart,,\nD" + QByteArray::number(i) + ",bruin,,\n";
    for (int i = 0; i < 8; ++i)
        colours += "P" + QByteArray::number(i) + (i % 2 ? ",zwart,S" : ",bruin,S") + QByteArray::number(i) + ",D"
                   + QByteArray::number(i) + "\n";
    QTest::newRow("a colour column that splits the sires from the dams")
        << colours << QStringList{"1,1,ID", "4,1,Vacht", "2,1,Sire", "3,1,Dam"}
        << "The \"ID\" column is the key, as its heading says; the sires and dams name 16 of the 16 parent cells "
           "that name an animal of the file"
        << QStringList{"The \"Vacht\" column was taken as Sex: \"zwart\" is the word of the sires of the file, "
                       "\"bruin\" of the dams"}
        << QStringList{"1:Vacht"};
    QTest::newRow("chip numbers that are all dates of eight digits")
        << QByteArray("ID,Name,Sex,\n1,Rex,M,20120921\n2,Bella,F,20130105\n3,Max,M,20120922\n")
        << QStringList{"1,1,ID", "6,1,Name", "4,1,Sex", "5,2,"} << "The \"ID\" column is the key, as its heading says"
        << QStringList{"The \"Col 4\" column was taken as Date of Birth: it holds dates"} << QStringList{"3:Column 4"};
    QTest::newRow("sex words under a heading the table lacks")
        << QByteArray("ID,Art\n1,M\n2,F\n") << QStringList{"1,1,ID", "4,1,Art"}
        << "The \"ID\" column is the key, as its heading says"
        << QStringList{"The \"Art\" column was taken as Sex: it holds only the words of the sexes"}
        << QStringList{"1:Art"};

    // pandas heads its row numbers "Unnamed: 0" once read back, "index" once reset.
    for (const char *heading : {"Unnamed: 0", "index"}) {
        QTest::newRow(qPrintable(QStringLiteral("pandas' row numbers under \"%1\"").arg(heading)))
            << QByteArray(heading) + WrittenWithRowNames(0, true)
            << QStringList{"13,1," + QString::fromLatin1(heading), "1,1,Ind", "2,1,Father", "3,1,Mother", "4,1,Sex"}
            << byInd
            << QStringList{QStringLiteral("The \"%1\" column holds the numbers 0 to 7 in the order of the rows, as R "
                                          "and pandas write row numbers: it was left out")
                               .arg(heading)}
            << QStringList{};
    }
    // A registry's own number under a heading with the parent's word inside it
    // ("N° SIRE", SIRE the registry's name) names no parent of the file: the
    // sire's whole heading beside it does.
    const QByteArray registry("Nom,N\xC2\xB0 SIRE,Sexe,P\xC3\xA8re,M\xC3\xA8re\nGaloubet,72001234A,M,,\n"
                              "Nadia,81004321B,F,,\nQuidam,84005678C,M,Galoubet,Nadia\n"
                              "Rosalie,85006789D,F,Galoubet,Nadia\nSultan,90001111E,M,Quidam,Rosalie\n");
    QTest::newRow("a registry's number under its name beside the sire's heading")
        << registry
        << QStringList{"1,1,Nom", u"12,1,N\u00B0 SIRE"_qs, "4,1,Sexe", u"2,1,P\u00E8re"_qs, u"3,1,M\u00E8re"_qs}
        << "No column holds IDs: the \"Nom\" column's names are the keys"
        << QStringList{u"The \"P\u00E8re\" column was taken as the sire rather than the \"N\u00B0 SIRE\" column, "
                       "whose heading names the sire by a word inside it: read so, the file leaves 5 parent cells "
                       "naming no animal with a line of its own; as taken, no contradiction"_qs}
        << QStringList{};
    // Where the heading's column names animals of the file as well, it stands.
    QTest::newRow("a heading with the sire's word inside, backed by the file")
        << QByteArray(registry)
               .replace("N\xC2\xB0 SIRE", "N\xC2\xB0 du p\xC3\xA8re")
               .replace(",72001234A,", ",,")
               .replace(",81004321B,", ",,")
               .replace(",84005678C,", ",Galoubet,")
               .replace(",85006789D,", ",Galoubet,")
               .replace(",90001111E,", ",Quidam,")
        << QStringList{"1,1,Nom", u"2,1,N\u00B0 du p\u00E8re"_qs, "4,1,Sexe", u"12,1,P\u00E8re"_qs,
                       u"3,1,M\u00E8re"_qs}
        << "No column holds IDs: the \"Nom\" column's names are the keys" << QStringList{} << QStringList{};
    // Two columns of unique values that both hold every parent the file names,
    // as often of each sex and none its own parent: nothing tells which is the
    // key, and the note says so rather than claim a proof.
    QTest::newRow("two columns the parents name alike")
        << QByteArray("Lfd,Stall,Sire,Dam\n1,2,,\n2,1,,\n3,4,1,2\n4,3,1,2\n5,5,1,2\n")
        << QStringList{"1,1,Lfd", "12,3,Stall", "2,1,Sire", "3,1,Dam"}
        << "The \"Lfd\" column and the \"Stall\" column hold as much of what the sires and dams name (6 of the 6 "
           "parent cells that name an animal of the file): a tie the file does not break. The \"Lfd\" column was "
           "taken as the key; where the other is, choose it on the Columns page"
        << QStringList{} << QStringList{};
    // The same tie, where the sires' 1 is a gelding by one column and an
    // animal of a sex no list knows by the other: a sex unknown contradicts
    // nothing, so the gelding proves nothing either.
    QTest::newRow("two columns the parents name alike, one of them naming animals of unknown sex")
        << QByteArray("Lfd,Stall,Kj\xc3\xb8nn,Sire,Dam\n1,2,hann,,\n2,1,Wallach,,\n3,4,hunn,1,?\n4,3,hunn,1,?\n"
                      "5,5,hann,1,?\n")
        << QStringList{"1,1,Lfd", "12,3,Stall", u"12,1,Kj\u00f8nn"_qs, "2,1,Sire", "3,1,Dam"}
        << "The \"Lfd\" column and the \"Stall\" column hold as much of what the sires and dams name (3 of the 3 "
           "parent cells that name an animal of the file): a tie the file does not break. The \"Lfd\" column was "
           "taken as the key; where the other is, choose it on the Columns page"
        << QStringList{} << QStringList{};
    // The same tie, where one reading makes animals their own parents: the other is the key.
    QTest::newRow("two columns the parents name alike, one making an animal its own parent")
        << QByteArray("Stall,Lfd,Sire,Dam\n3,1,,\n4,2,,\n1,3,1,2\n2,4,1,2\n")
        << QStringList{"12,3,Stall", "1,1,Lfd", "2,1,Sire", "3,1,Dam"}
        << "The \"Lfd\" column was taken as Animal ID: the sires and dams name 2 of its values (4 of the 4 parent "
           "cells that name an animal of the file); with the \"Stall\" column as the key, 2 animals would be "
           "named as their own parent or ancestor"
        << QStringList{} << QStringList{};
    // The same tie, where one reading makes two animals each other's sire.
    QTest::newRow("two columns the parents name alike, one making a loop")
        << QByteArray("Stall,Lfd,Sire,Dam\n3,1,,\n4,2,,\n2,3,1,\n1,4,2,\n")
        << QStringList{"12,3,Stall", "1,1,Lfd", "2,1,Sire", "3,1,Dam"}
        << "The \"Lfd\" column was taken as Animal ID: the sires and dams name 2 of its values (2 of the 2 parent "
           "cells that name an animal of the file); with the \"Stall\" column as the key, 2 animals would be "
           "named as their own parent or ancestor"
        << QStringList{} << QStringList{};
    // Two columns of unique numbers, and parents that all lie outside the file.
    QTest::newRow("two columns of unique numbers, no parent in the file")
        << QByteArray("Chip,Individu,Sire,Dam\n725,5,X-1,0230\n376,4,X-1,\n0301,3,,0230\n")
        << QStringList{"1,1,Chip", "12,3,Individu", "2,1,Sire", "3,1,Dam"}
        << "The \"Chip\" column and the \"Individu\" column all hold different numbers or tags, and no parent names "
           "an animal of the file by either: a tie the file does not break. The \"Chip\" column was taken as the key; "
           "where the other is, choose it on the Columns page"
        << QStringList{} << QStringList{};
    // Parents written otherwise than the key count with those written as it:
    // a stall's number that one parent happens to write as it stands does not
    // take the key from the column the others name written otherwise.
    QTest::newRow("parents as pandas' floats beside a stall one parent names")
        << QByteArray("Tier,Stall,Sire,Dam,Sex\n100041,3,,,M\n100042,7,,,F\n100043,9,100041.0,100042.0,M\n"
                      "100044,12,100041.0,100042.0,F\n100045,15,100043.0,7,M\n")
        << QStringList{"1,1,Tier", "12,3,Stall", "2,1,Sire", "3,1,Dam", "4,1,Sex"}
        << "The \"Tier\" column was taken as Animal ID: the sires and dams name 3 of its values (5 of the 6 parent "
           "cells that name an animal of the file, 5 of them written otherwise than the key)"
        << QStringList{} << QStringList{};
    // As many animals named either way: a chip's 329 named only as "0329"
    // yields to the animal numbers "6" names as they stand.
    QTest::newRow("parents written otherwise yield to as many written as the key")
        << QByteArray("Chip,Dier,Vader,Moeder\n861,5,0329,\n67,4,0329,0855\n329,6,,\n739,1,0901,\n690,2,,0855\n"
                      "0460,3,VDH/2172,6\n")
        << QStringList{"12,1,Chip", "1,1,Dier", "2,1,Vader", "3,1,Moeder"}
        << "The \"Dier\" column was taken as Animal ID: the sires and dams name 1 of its values (1 of the 3 parent "
           "cells that name an animal of the file); the sires and dams name as many values of the \"Chip\" column, "
           "but only written otherwise than it"
        << QStringList{} << QStringList{};
    QTest::newRow("lost leading zeros under the ID heading beside a stall one parent names")
        << QByteArray("ID,Stall,Sire,Dam,Sex\n0918,3,,,M\n0919,7,,,F\n0920,9,918,919,M\n0921,12,918,919,F\n"
                      "0922,15,920,7,M\n")
        << QStringList{"1,1,ID", "12,3,Stall", "2,1,Sire", "3,1,Dam", "4,1,Sex"}
        << "The \"ID\" column is the key, as its heading says; the sires and dams name 5 of the 6 parent cells that "
           "name an animal of the file, 5 of them written otherwise than the key"
        << QStringList{} << QStringList{};
    QTest::newRow("keys inside the parents' cells beside a stall one parent names")
        << QByteArray("Reg,Stall,Sire,Dam,Sex\nSZ 2140334,3,,,M\nSZ 2140335,7,,,F\n"
                      "SZ 2140336,9,J\xC3\xB6rg (SZ 2140334),Anka (SZ 2140335),M\n"
                      "SZ 2140337,12,J\xC3\xB6rg (SZ 2140334),7,F\n")
        << QStringList{"1,1,Reg", "12,3,Stall", "2,1,Sire", "3,1,Dam", "4,1,Sex"}
        << "The \"Reg\" column is the key, as its heading says; the sires and dams name 3 of the 4 parent cells that "
           "name an animal of the file, 3 of them written otherwise than the key"
        << QStringList{} << QStringList{};
    // No parent names an animal of the file; the parents' headings name the key.
    QTest::newRow("parents' headings that name the key beside names")
        << QByteArray("UELN,Name,Sire UELN,Dam UELN\n276001,Alba,Unknown,Unknown\n276002,C\xC3\xA4sar,Unknown,NA\n"
                      "276003,Lotte,NA,NA\n")
        << QStringList{"1,1,UELN", "6,1,Name", "2,1,Sire UELN", "3,1,Dam UELN"}
        << "The \"UELN\" column is the key, as the parents' headings \"Sire UELN\" and \"Dam UELN\" say"
        << QStringList{} << QStringList{};
    // "0708", a parent outside the file written as sire and dam, is also the
    // chip of a younger animal: read by the chips, four of its five links would
    // be born before their parent; the animal numbers' links stand.
    QTest::newRow("a chip matching an outside parent, its links born first")
        << QByteArray("Vusk,Born,Tolm,Madre,Padre\n947,2011-12-23,1,,0708\n906,2010-02-06,9,,\n622,2015-08-16,4,,0708\n"
                      "530,2014-02-05,6,X/72,\n468,2013-03-21,7,9,0708\n756,2014-06-29,3,0708,\n417,2018-04-16,5,,\n"
                      "0708,2017-09-10,2,X/72,6\n0077,2018-12-31,8,9,0708\n")
        << QStringList{"12,1,Vusk", "5,2,Born", "1,1,Tolm", "3,1,Madre", "2,1,Padre"}
        << "The \"Tolm\" column was taken as Animal ID: the sires and dams name 2 of its values (3 of the 8 parent "
           "cells that name an animal of the file)"
        << QStringList{} << QStringList{};
    // Both a shorter heading and a longer one stand in the parents' headings:
    // the longer names the parents' key, whichever column comes first.
    for (const auto &[first, second] : {std::pair{"Zelm", "Orak"}, {"\xD0\x91\xD1\x80\xD0\xBE\xD0\xBA", "Tesh"},
                                        {"\xCE\xBA\xCF\x81\xCE\xB9", "\xCE\xBB\xCE\xBF"}}) {
        const QByteArray shorter(first);
        const QByteArray longer = shorter + ' ' + second;
        const QByteArray rows("\n731,Alba,X 98,VDH/1,276001\n312,Bero,X 98,VDH/1,276002\n860,Cora,0126,VDH/1,276003\n");
        const QString note = QStringLiteral("The \"%1\" column is the key, as the parents' headings \"Sire %1\" and "
                                            "\"Dam %1\" say")
                                 .arg(QString::fromUtf8(longer));
        QTest::addRow("parents' headings holding \"%s\" and \"%s\"", first, longer.constData())
            << shorter + ",Name,Sire " + longer + ",Dam " + longer + ',' + longer + rows
            << QStringList{"12,3," + QString::fromUtf8(shorter), "6,1,Name", "2,1,Sire " + QString::fromUtf8(longer),
                           "3,1,Dam " + QString::fromUtf8(longer), "1,1," + QString::fromUtf8(longer)}
            << note << QStringList{} << QStringList{};
        QByteArray swapped = longer + ",Name,Sire " + longer + ",Dam " + longer + ',' + shorter + rows;
        QTest::addRow("parents' headings holding \"%s\" before \"%s\"", longer.constData(), first)
            << swapped
            << QStringList{"1,1," + QString::fromUtf8(longer), "6,1,Name", "2,1,Sire " + QString::fromUtf8(longer),
                           "3,1,Dam " + QString::fromUtf8(longer), "12,3," + QString::fromUtf8(shorter)}
            << note << QStringList{} << QStringList{};
    }
    // A small herd: its few sires all differ, and its founders' parents are a
    // writer's word for a missing value (R's NA, a spreadsheet's #N/A); neither
    // the key nor the parents have a heading the table knows.
    for (const char *missing : {"NA", "#N/A"}) {
        QTest::addRow("%s for founders' parents, the sires all different", missing)
            << QByteArray("Pat,Naam,Box,Sexe,Mat,Ind\n%1,Rosie,2,M,0,7\n801A,Bella,3,F,0,12\n7,Lotte,20,M,12,13\n"
                          "%1,Maelle,12,F,0902,14\n13,Bonnie,9,F,12,19\n")
                   .replace("%1", missing)
            << QStringList{"2,1,Pat", "6,1,Naam", "12,3,Box", "4,1,Sexe", "3,1,Mat", "1,1,Ind"}
            << "The \"Ind\" column was taken as Animal ID: the sires and dams name 3 of its values (4 of the 4 "
               "parent cells that name an animal of the file)"
            << QStringList{"The \"Pat\" column was taken as Sire ID: its values name other animals of the file, "
                           "most of them male",
                           "The \"Mat\" column was taken as Dam ID: its values name other animals of the file, "
                           "most of them female"}
            << QStringList{};
    }
    // A litter's numbers that name males as a sire's would, standing before the
    // sires' column: read so, animals 5 and 6 would be each other's sire. The
    // sires' own column names one sire outside the file, which contradicts nothing.
    QTest::newRow("litters that loop before the sires' column")
        << QByteArray("Nr,Litter,P1,P2,Art\n1,,,,M\n2,,,,F\n3,,,,M\n4,,,,F\n5,6,1,2,M\n6,5,X9,4,M\n7,3,3,4,F\n")
        << QStringList{"1,1,Nr", "12,3,Litter", "2,1,P1", "3,1,P2", "4,1,Art"}
        << "The \"Nr\" column is the key, as its heading says; the sires and dams name 5 of the 5 parent cells that "
           "name an animal of the file"
        << QStringList{"The \"Litter\" column names animals of the file too, but was kept as a field: read as the "
                       "parent, it leaves 2 contradictions (animals their own parent or ancestor, parents of the other "
                       "sex), the \"P1\" column 0",
                       "The \"P1\" column was taken as Sire ID: its values name other animals of the file, most of "
                       "them male",
                       "The \"P2\" column was taken as Dam ID: its values name other animals of the file, most of "
                       "them female",
                       "The \"Art\" column was taken as Sex: it holds only the words of the sexes"}
        << QStringList{"4:Art"};
    // Litters and animals both named by the sires' "5": the litter's 5 a
    // gelding, the animal's 5 of a sex no list knows. A key names every
    // animal; the litters leave one without.
    QTest::newRow("litters with a gap, named as the key is")
        << QByteArray("Litter,Kj\xc3\xb8nn,Vader,Moeder,Dier\n2,hann,0249,0265,5\n5,Wallach,?,0265,6\n"
                      "NA,castrated,5,0265,7\n4,X,5,NA,8\n15,hongre,5,0249,14\n11,hunn,NA,LOF 9041,16\n")
        << QStringList{"12,3,Litter", "12,1,Kj\u00f8nn", "2,1,Vader", "3,1,Moeder", "1,1,Dier"}
        << "The \"Dier\" column was taken as Animal ID: the sires and dams name 1 of its values (3 of the 3 parent "
           "cells that name an animal of the file); the \"Litter\" column, which they name as much, leaves 1 animal "
           "without a value"
        << QStringList{} << QStringList{};
    // R's row numbers 0 to 6 name four of the boxes, all of males: counted as
    // a parent's column, they outvoted the sires and dams.
    QTest::newRow("R's row numbers that name boxes by chance")
        << QByteArray(",Ind,Sex,Pat,Box,Mat\n0,6,Dog,Import 65,3,\n1,7,Bitch,?,17,\n2,8,Dog,6,5,7\n3,9,Dog,6,6,?\n"
                      "4,10,Dog,6,16,7\n5,11,Dog,?,13,KC-4744\n6,12,Dog,?,2,7\n")
        << QStringList{"13,1,", "1,1,Ind", "4,1,Sex", "2,1,Pat", "12,3,Box", "3,1,Mat"}
        << "The \"Ind\" column was taken as Animal ID: the sires and dams name 2 of its values (6 of the 6 parent "
           "cells that name an animal of the file)"
        << QStringList{rowNumbers.arg(0).arg(6),
                       "The \"Pat\" column was taken as Sire ID: its values name other animals of the file, most of "
                       "them male",
                       "The \"Mat\" column was taken as Dam ID: its values name other animals of the file, most of "
                       "them female"}
        << QStringList{};
    // Boxes whose numbers happen to name females, left of the dams' own
    // column: read as the dam, box 8 makes animal 9 its own grandsire through
    // the sires. The dams' column names more outside the file, which
    // contradicts less than a loop of ancestors. Taken by its values over
    // another column, the dams' column keeps them as written too.
    QTest::newRow("boxes that make animals their own ancestors")
        << QByteArray(",Tattoo,Sex,Box,Dier,Moederdier,Vaderdier\n0,595,w,,4,357A,\n1,677,m,8,9,,-\n2,396,w,10,8,4,9\n"
                      "3,558,m,20,1,357A,9\n4,85,w,2,6,4,-\n5,142,w,6,3,Import 33,9\n6,945,w,4,2,,9\n7,775,w,3,5,4,1\n"
                      "8,0233,m,4,7,3,1\n")
        << QStringList{"13,1,", "12,1,Tattoo", "4,1,Sex", "12,3,Box", "1,1,Dier", "3,1,Moederdier", "2,1,Vaderdier"}
        << "The \"Dier\" column was taken as Animal ID: the sires and dams name 4 of its values (10 of the 10 parent "
           "cells that name an animal of the file)"
        << QStringList{rowNumbers.arg(0).arg(8),
                       "The \"Moederdier\" column was taken as Dam ID: its values name other animals of the file, "
                       "most of them female",
                       "The \"Vaderdier\" column was taken as Sire ID: its values name other animals of the file, "
                       "most of them male",
                       "The \"Moederdier\" column was taken as the dam rather than the \"Box\" column, whose values "
                       "name animals of the file as well: read so, the file leaves 2 animals named as their own "
                       "ancestor, 2 parent cells naming no animal with a line of its own; as taken, 3 parent cells "
                       "naming no animal with a line of its own"}
        << QStringList{"5:Moederdier"};
    // The animals' numbers, 1 to 5 in another order, name R's row numbers
    // and some boxes as a dam's would: a column that may be the key itself
    // tells nothing of which is; the sires and dams do.
    QTest::newRow("IDs that name the row numbers and boxes")
        << QByteArray("\"\",\"Sex\",\"Pater\",\"Mater\",\"Individu\",\"Box\"\n\"1\",\"Male\",\"Import 13\",NA,3,NA\n"
                      "\"2\",\"Female\",\"0420\",\"Import 13\",4,2\n\"3\",\"Female\",\"3\",NA,5,1\n"
                      "\"4\",\"Female\",\"3\",\"4\",1,3\n\"5\",\"Male\",\"3\",\"4\",2,19\n")
        << QStringList{"13,1,", "4,1,Sex", "2,1,Pater", "3,1,Mater", "1,1,Individu", "12,3,Box"}
        << "The \"Individu\" column was taken as Animal ID: the sires and dams name 2 of its values (5 of the 5 "
           "parent cells that name an animal of the file)"
        << QStringList{rowNumbers.arg(1).arg(5),
                       "The \"Pater\" column was taken as Sire ID: its values name other animals of the file, most of "
                       "them male",
                       "The \"Mater\" column was taken as Dam ID: its values name other animals of the file, most "
                       "of them female"}
        << QStringList{};
    // Pens whose few numbers happen to name females: animal 4 stands in pen 4.
    // The dams' own column, under a heading the table lacks as well, names them
    // without a contradiction.
    QTest::newRow("pens that name females before the dams' column")
        << QByteArray("Nr,Pen,P1,P2,Art\n1,2,,,M\n2,4,,,F\n3,2,,,M\n4,4,,,F\n5,2,1,2,M\n6,4,3,4,F\n"
                      "7,2,1,4,M\n")
        << QStringList{"1,1,Nr", "12,3,Pen", "2,1,P1", "3,1,P2", "4,1,Art"}
        << "The \"Nr\" column is the key, as its heading says; the sires and dams name 6 of the 6 parent cells that "
           "name an animal of the file"
        << QStringList{"The \"Pen\" column names animals of the file too, but was kept as a field: read as the parent, "
                       "it leaves 1 contradiction (animals their own parent or ancestor, parents of the other sex), the "
                       "\"P2\" column 0",
                       "The \"P1\" column was taken as Sire ID: its values name other animals of the file, most of "
                       "them male",
                       "The \"P2\" column was taken as Dam ID: its values name other animals of the file, most of "
                       "them female",
                       "The \"Art\" column was taken as Sex: it holds only the words of the sexes"}
        << QStringList{"4:Art"};
    // A litter's small numbers, named by the parents as often as half the
    // animals' own numbers, whose few links a column of chips that read as
    // dates happens to put in order: two animals under one litter, an animal
    // its own dam. The animals' numbers make neither, though one dam is born
    // after her daughter, as the file has it.
    QTest::newRow("litters the chips put in order, two animals under one")
        << QByteArray("\"\",\"Capa\",\"Individuo\",\"M\xc3\xa8re\",\"Sire\",\"Litter\",\"byear\",\"Microchip\"\n"
                      "\"1\",\"bay\",9,\"0\",\"0\",12,\"spring 2011\",20200228\n"
                      "\"2\",\"bay\",3,\"0232\",\"?\",1,\"2013\",20201029\n"
                      "\"3\",\"grey\",6,\"?\",\"0359\",11,\"2013\",20230507\n"
                      "\"4\",\"white\",7,\"6\",\"3\",10,\"2015\",20110522\n"
                      "\"5\",\"grey\",8,\"0232\",\"9\",8,\"2014\",20200223\n"
                      "\"6\",\"white\",2,\"6\",\"9\",9,\"2014\",20110423\n"
                      "\"7\",\"grey\",4,\"8\",\"9\",9,\"2019\",20090103\n"
                      "\"8\",\"bay\",10,\"8\",\"0\",5,\"2019\",20230724\n"
                      "\"9\",\"blue\",5,\"4\",\"0\",4,\"spring 2014\",20161205\n"
                      "\"10\",\"sable\",1,\"0232\",\"10\",9,\"2020\",20070312\n")
        << QStringList{"13,1,",    "12,1,Capa",   "1,1,Individuo", "3,1,M\u00e8re",
                       "2,1,Sire", "12,3,Litter", "5,2,byear",     "12,1,Microchip"}
        << "The \"Individuo\" column was taken as Animal ID: the sires and dams name 6 of its values (10 of the 10 "
           "parent cells that name an animal of the file)"
        << QStringList{rowNumbers.arg(1).arg(10)} << QStringList{};
}

void TestBioImportColumnDeduction::electsTheKeyTheParentsName()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, columns);
    QFETCH(QString, key);
    QFETCH(QStringList, notes);
    QFETCH(QStringList, kept);

    const CDeducedFromFile deduced = DeducedFromFile(file);
    QCOMPARE(Described(deduced.m_Cols), columns);
    QCOMPARE(deduced.m_Facts.m_KeyNote, key);
    QCOMPARE(deduced.m_Notes, notes);
    QStringList guessed;
    for (const CBioImportValueGuess &guess : deduced.m_Facts.m_Guesses)
        guessed.append(QStringLiteral("%1:%2").arg(guess.m_Column).arg(guess.m_FieldName));
    QCOMPARE(guessed, kept);
}

void TestBioImportColumnDeduction::takesTheParentColumnTheRegisterBacks_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<QStringList>("notes");
    // As field:taken:others.
    QTest::addColumn<QStringList>("ties");

    // A litter's numbers name males as the sires' own column does, without a
    // loop of their own, but one names no animal of the file.
    QTest::newRow("litters that name a parent without a line")
        << QByteArray("Nr,Litter,P1,P2,Art\n1,,,,M\n2,,,,F\n3,,,,M\n4,,,,F\n5,1,1,2,M\n6,3,3,4,F\n7,3,1,4,M\n"
                      "8,12,3,2,F\n")
        << QStringList{"1,1,Nr", "12,3,Litter", "2,1,P1", "3,1,P2", "4,1,Art"}
        << QStringList{"The \"P1\" column was taken as Sire ID: its values name other animals of the file, most of "
                       "them male",
                       "The \"P2\" column was taken as Dam ID: its values name other animals of the file, most of "
                       "them female",
                       "The \"Art\" column was taken as Sex: it holds only the words of the sexes",
                       "The \"P1\" column was taken as the sire rather than the \"Litter\" column, whose values name "
                       "animals of the file as well: read so, the file leaves 1 parent cell naming no animal with a "
                       "line of its own; as taken, no contradiction"}
        << QStringList{};
    // Nothing tells the two apart: the column taken is the first, and the
    // Columns page asks.
    QTest::newRow("litters that name the sires alike")
        << QByteArray("Nr,Litter,P1,P2,Art\n1,,,,M\n2,,,,F\n3,,,,M\n4,,,,F\n5,1,1,2,M\n6,3,3,4,F\n7,3,1,4,M\n"
                      "8,1,3,2,F\n")
        << QStringList{"1,1,Nr", "2,1,Litter", "12,3,P1", "3,1,P2", "4,1,Art"}
        << QStringList{"The \"Litter\" column was taken as Sire ID: its values name other animals of the file, most "
                       "of them male",
                       "The \"P2\" column was taken as Dam ID: its values name other animals of the file, most of "
                       "them female",
                       "The \"Art\" column was taken as Sex: it holds only the words of the sexes",
                       "The \"Litter\" column and the \"P1\" column both name animals of the file as a sire does, "
                       "and read either way the file leaves no contradiction: a tie the file does not break. The "
                       "\"Litter\" column was taken as the sire; where the other is, choose it on the Columns page"}
        << QStringList{"2:1:2"};
    // As alike but for the years: the litter's numbers name males born after
    // the animals of their rows.
    const QStringList youngerSires{
        "The \"P1\" column was taken as Sire ID: its values name other animals of the file, most of them male",
        "The \"P2\" column was taken as Dam ID: its values name other animals of the file, most of them female",
        "The \"Art\" column was taken as Sex: it holds only the words of the sexes",
        "The \"P1\" column was taken as the sire rather than the \"Litter\" column, whose values name animals of the "
        "file as well: read so, the file leaves 2 parents born in a later year than their offspring; as taken, no "
        "contradiction"};
    QTest::newRow("litters that name sires younger than their offspring")
        << QByteArray("Nr,Litter,P1,P2,Art,Born\n1,,,,M,2010\n2,,,,F,2010\n3,,,,M,2010\n4,,,,F,2010\n"
                      "5,7,1,2,M,2015\n6,7,3,4,F,2015\n7,3,1,4,M,2016\n8,3,3,2,F,2016\n")
        << QStringList{"1,1,Nr", "12,3,Litter", "2,1,P1", "3,1,P2", "4,1,Art", "5,2,Born"}
        << youngerSires
        << QStringList{};
    // The same, born before the year 1000 as R writes such years: in three digits.
    QTest::newRow("litters that name sires younger than their offspring, years of three digits")
        << QByteArray("Nr,Litter,P1,P2,Art,Born\n1,,,,M,610-01-02\n2,,,,F,610-01-02\n3,,,,M,610-01-02\n"
                      "4,,,,F,610-01-02\n5,7,1,2,M,615-01-02\n6,7,3,4,F,615-01-02\n7,3,1,4,M,616-01-02\n"
                      "8,3,3,2,F,616-01-02\n")
        << QStringList{"1,1,Nr", "12,3,Litter", "2,1,P1", "3,1,P2", "4,1,Art", "5,2,Born"}
        << youngerSires
        << QStringList{};
    // Boxes whose few numbers happen to name females, beside the dams' own
    // column, which names more of the file's animals and, as pedigrees do,
    // dams from outside it by their stud-book numbers: that the boxes leave
    // no parent without a line does not outweigh the links they lack.
    QTest::newRow("boxes that leave fewer parents without a line but link fewer")
        << QByteArray("Nr,Art,Moederdier,Box\n1,F,,\n2,F,,\n3,M,,\n4,F,1,2\n5,F,2,\n6,M,KR/77,1\n7,F,SB-12,\n"
                      "8,M,4,\n")
        << QStringList{"1,1,Nr", "4,1,Art", "3,1,Moederdier", "12,3,Box"}
        << QStringList{"The \"Art\" column was taken as Sex: it holds only the words of the sexes",
                       "The \"Moederdier\" column was taken as Dam ID: its values name other animals of the file, "
                       "most of them female",
                       "The \"Moederdier\" column and the \"Box\" column both name animals of the file as a dam "
                       "does: read as the dam, the \"Moederdier\" column links 3 parent cells to animals of the file "
                       "and leaves 2 parent cells naming no animal with a line of its own; the \"Box\" column links 2 "
                       "and leaves no contradiction: a tie the file does not break. The \"Moederdier\" column was "
                       "taken as the dam; where the other is, choose it on the Columns page"}
        << QStringList{"3:2:3"};
    // A litter's numbers name only an animal of no known sex; the sires' own
    // column, standing after it, names males.
    QTest::newRow("litters naming an animal of no sex before the sires")
        << QByteArray("Nr,Litter,P1,P2,Art\n1,,,,\n2,,,,F\n3,,,,M\n4,,,,F\n5,1,3,2,M\n6,1,3,4,F\n7,1,3,4,M\n")
        << QStringList{"1,1,Nr", "12,3,Litter", "2,1,P1", "3,1,P2", "4,1,Art"}
        << QStringList{"The \"P1\" column was taken as Sire ID: its values name other animals of the file, most of "
                       "them male",
                       "The \"P2\" column was taken as Dam ID: its values name other animals of the file, most of "
                       "them female",
                       "The \"Art\" column was taken as Sex: it holds only the words of the sexes"}
        << QStringList{};
}

void TestBioImportColumnDeduction::takesTheParentColumnTheRegisterBacks()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, columns);
    QFETCH(QStringList, notes);
    QFETCH(QStringList, ties);

    const CDeducedFromFile deduced = DeducedFromFile(file);
    QCOMPARE(Described(deduced.m_Cols), columns);
    QCOMPARE(deduced.m_Notes, notes);
    QStringList asked;
    for (const CBioImportColumnTie &tie : deduced.m_Facts.m_Ties) {
        QStringList others;
        for (const qsizetype column : tie.m_Others)
            others.append(QString::number(column));
        asked.append(QStringLiteral("%1:%2:%3").arg(tie.m_Field).arg(tie.m_Taken).arg(others.join(u',')));
    }
    QCOMPARE(asked, ties);
}

// Herds whose dams' column, under a heading the table lacks, names founders of
// the file and dams from outside it, beside boxes of small numbers, some of
// which name animals. Whichever is taken as the dam without asking, the other
// never links more of the file's animals unless it holds more unsound
// contradictions: outside parents alone never decide.
void TestBioImportColumnDeduction::placesUnnamedParentsByTheirSexes_data()
{
    QTest::addColumn<bool>("rowNames");
    QTest::addColumn<bool>("sexCodes");
    QTest::addColumn<quint32>("seed");
    for (const bool rowNames : {false, true}) {
        for (const bool sexCodes : {false, true}) {
            for (quint32 seed = 1; seed <= 3; ++seed)
                QTest::addRow("%s, sexes %s, %u", rowNames ? "row names" : "plain", sexCodes ? "1/2" : "m/f", seed)
                    << rowNames << sexCodes << seed;
        }
    }
}

// Whichever way the rows are read apart, the animals the parents' columns
// name are weighed with their sexes: the row names' trial weighs the parents
// before the rows are done with, and must see the sexes already.
void TestBioImportColumnDeduction::placesUnnamedParentsByTheirSexes()
{
    QFETCH(bool, rowNames);
    QFETCH(bool, sexCodes);
    QFETCH(quint32, seed);
    QString damHeading;
    QString sireHeading;
    const CDeducedFromFile deduced = DeducedFromFile(
        HerdOfUnnamedParents(seed, rowNames, sexCodes, &damHeading, &sireHeading));
    const QString described = Described(deduced.m_Cols).join(u'|') + u'\n' + deduced.m_Notes.join(u'\n');
    QVERIFY2(deduced.m_Cols.m_Cols.size() >= 5, qPrintable(described));
    for (const CBioImportCol &col : deduced.m_Cols.m_Cols) {
        if (col.m_Label == damHeading)
            QVERIFY2(col.m_Field == BioImportFieldDamId, qPrintable(described));
        else if (col.m_Label == sireHeading)
            QVERIFY2(col.m_Field == BioImportFieldSireId, qPrintable(described));
    }
}

void TestBioImportColumnDeduction::neverTakesAParentColumnThatLinksFewerAsSound()
{
    QRandomGenerator random(20261215);
    int split = 0;
    for (int file = 0; file < 200; ++file) {
        const int founders = 4 + int(random.bounded(5));
        const int offspring = 3 + int(random.bounded(8));
        QByteArray text("Nr,Art,Moederdier,Box\n");
        for (int i = 1; i <= founders; ++i)
            text += QByteArray::number(i) + (i % 3 ? ",F,," : ",M,,") + '\n';
        // Most of the dams' cells name the file's animals, as a parent's column
        // read by its values does; the rest name dams from outside.
        int linked = 0;
        int outside = 0;
        for (int i = founders + 1; i <= founders + offspring; ++i) {
            quint32 dam = random.bounded(3);
            if (dam == 1 && outside + 1 >= linked)
                dam = 2;
            linked += dam == 2;
            outside += dam == 1;
            const QByteArray damCell = dam == 0   ? QByteArray()
                                       : dam == 1 ? "SB-" + QByteArray::number(random.bounded(100, 999))
                                                  : QByteArray::number(1 + random.bounded(founders));
            const QByteArray box = random.bounded(2) ? QByteArray::number(1 + random.bounded(founders + 2)) : "";
            text += QByteArray::number(i) + (random.bounded(2) ? ",F," : ",M,") + damCell + ',' + box + '\n';
        }
        const CBioImportEvidence evidence = OrvGatheredEvidence(text);
        const CDeducedFromFile deduced = DeducedFromFile(text);
        const qint32 taken = deduced.m_Cols.IndexOfField(BioImportFieldDamId);
        const bool asked = std::any_of(
            deduced.m_Facts.m_Ties.cbegin(), deduced.m_Facts.m_Ties.cend(),
            [](const CBioImportColumnTie &tie) { return tie.m_Field == BioImportFieldDamId; });
        split += asked;
        if (asked || (taken != 2 && taken != 3) || deduced.m_Cols.m_Cols.value(5 - taken).m_Field != BioImportFieldUser)
            continue;
        CBioImportCols other = deduced.m_Cols;
        other.m_Cols[taken].m_Field = BioImportFieldUser;
        other.m_Cols[5 - taken].m_Field = BioImportFieldDamId;
        const CBioImportContradictions asTaken(evidence, evidence.SpreadRows(), deduced.m_Cols);
        const CBioImportContradictions otherwise(evidence, evidence.SpreadRows(), other);
        QVERIFY2(asTaken.Links() >= otherwise.Links() || asTaken.Unsound() < otherwise.Unsound(),
                 qPrintable(QStringLiteral("%1\nas taken: %2 links, %3; otherwise: %4 links, %5")
                                .arg(QString::fromUtf8(text))
                                .arg(asTaken.Links())
                                .arg(asTaken.Text())
                                .arg(otherwise.Links())
                                .arg(otherwise.Text())));
    }
    // The generator reaches the evidence split between links and parents without a line.
    QVERIFY2(split > 0, "no file asked which column is the dam");
}

// Two columns the parents name as much: the key, and the same numbers in
// another order with one written again on a row of other parents, where a
// number no parent names stood. Read by the rival, two animals share a key,
// which counts against it however the rest weighs, and decides alone where
// the plain contradictions tie.
void TestBioImportColumnDeduction::weighsTwoAnimalsUnderOneKeyAgainstAKey()
{
    QRandomGenerator random(20261217);
    int decidedByTheClash = 0;
    for (int file = 0; file < 200; ++file) {
        const int animals = 5 + int(random.bounded(8));
        QList<int> keys;
        while (keys.size() < animals) {
            if (const int key = int(random.bounded(10, 99)); !keys.contains(key))
                keys.append(key);
        }
        QList<int> sires(animals, -1);
        QList<int> dams(animals, -1);
        for (int i = 2; i < animals; ++i) {
            sires[i] = int(random.bounded(i));
            dams[i] = random.bounded(2) ? int(random.bounded(i)) : -1;
        }
        QSet<int> named;
        for (int i = 0; i < animals; ++i) {
            for (const int parent : {sires.at(i), dams.at(i)}) {
                if (parent >= 0)
                    named.insert(keys.at(parent));
            }
        }
        QList<int> rival = keys;
        std::shuffle(rival.begin(), rival.end(), random);
        // The rival's number no parent names, written over by another row's,
        // of another sire: the first such pair of rows.
        qsizetype lost = -1;
        qsizetype copied = -1;
        for (qsizetype i = 0; i < animals && lost < 0; ++i) {
            for (qsizetype j = 0; j < animals && lost < 0 && !named.contains(rival.at(i)); ++j) {
                if (j != i && sires.at(j) != sires.at(i)) {
                    lost = i;
                    copied = j;
                }
            }
        }
        if (lost < 0)
            continue;
        rival[lost] = rival.at(copied);
        QByteArray text("Nr,Box,Sire,Dam\n");
        const auto cell = [&keys](int parent) {
            return parent < 0 ? QByteArray() : QByteArray::number(keys.at(parent));
        };
        for (int i = 0; i < animals; ++i)
            text += QByteArray::number(keys.at(i)) + ',' + QByteArray::number(rival.at(i)) + ',' + cell(sires.at(i))
                    + ',' + cell(dams.at(i)) + '\n';
        const CBioImportEvidence evidence = OrvGatheredEvidence(text);
        const auto readBy = [](qint32 key) {
            CBioImportCols cols;
            for (qint32 c = 0; c < 4; ++c) {
                const qint32 field = c < 2 ? (c == key ? BioImportFieldId : BioImportFieldUser)
                                           : (c == 2 ? BioImportFieldSireId : BioImportFieldDamId);
                cols.m_Cols.append(CBioImportCol{field, BioImportTypeText, QString::number(c)});
            }
            return cols;
        };
        const CBioImportCols byKey = readBy(0);
        const CBioImportCols byRival = readBy(1);
        const CBioImportContradictions key = CBioImportContradictions::OfKey(evidence, evidence.SpreadRows(), byKey);
        const CBioImportContradictions other = CBioImportContradictions::OfKey(evidence, evidence.SpreadRows(),
                                                                               byRival);
        QVERIFY2(key.AsKeyAgainst(other) == CBioImportContradictions::EStanding::Better,
                 qPrintable(QStringLiteral("%1\nby the key: %2 links, %3; by the rival: %4 links, %5")
                                .arg(QString::fromUtf8(text))
                                .arg(key.Links())
                                .arg(key.Text())
                                .arg(other.Links())
                                .arg(other.Text())));
        QVERIFY2(other.Text().contains(QStringLiteral("1 line writing another line's key with other parents")),
                 qPrintable(other.Text()));
        const CBioImportContradictions plainKey(evidence, evidence.SpreadRows(), byKey);
        const CBioImportContradictions plainOther(evidence, evidence.SpreadRows(), byRival);
        decidedByTheClash += plainKey.AsKeyAgainst(plainOther) == CBioImportContradictions::EStanding::Even;
    }
    QVERIFY2(decidedByTheClash > 0, "no file whose keys the shared key alone tells apart");
}

void TestBioImportColumnDeduction::statesEveryDecisionTheFileDoesNotProve_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("columns");
    // As field:column, then the first decision's sentence; none where the file proves them all.
    QTest::addColumn<QStringList>("unproven");

    const QByteArray twoTrees("1,0,0\n2,0,0\n3,2,1\n4,2,1\n5,4,3\n6,0,0\n7,0,0\n8,7,6\n9,7,6\n");
    QTest::newRow("a key that repeats, which the parents name")
        << "Ind,Mum,Dad\n" + twoTrees + twoTrees << QStringList{"1,1,Ind", "3,1,Mum", "2,1,Dad"} << QStringList();
    QTest::newRow("a key that repeats beside R's row numbers")
        << ",Ind,Ma,Pa\n" + QByteArray("1,1,0,0\n2,2,0,0\n3,3,2,1\n4,1,0,0\n5,2,0,0\n6,3,2,1\n")
        << QStringList{"13,1,", "1,1,Ind", "3,1,Ma", "2,1,Pa"} << QStringList();
    QTest::newRow("a sire headed Pa beside a Dam")
        << QByteArray("Name,Sex,Pa,Dam\nRex,M,,\nBella,F,,\nPup,M,Rex,Bella\n")
        << QStringList{"1,1,Name", "4,1,Sex", "2,1,Pa", "3,1,Dam"} << QStringList();
    QTest::newRow("two sire headings, one naming no animal of the file")
        << QByteArray("ID,Sex,Vater,Father,Mother\n1,M,,,\n2,F,,,\n3,M,,,\n4,F,DE 9,1,2\n5,M,DE 8,3,2\n")
        << QStringList{"1,1,ID", "4,1,Sex", "12,1,Vater", "2,1,Father", "3,1,Mother"} << QStringList();
    QTest::newRow("two sire headings the file reads alike")
        << QByteArray("ID,Sex,Vater,Father,Mother\n1,M,,,\n2,F,,,\n3,M,,,\n4,F,1,3,2\n5,M,3,1,2\n")
        << QStringList{"1,1,ID", "4,1,Sex", "2,1,Vater", "12,3,Father", "3,1,Mother"}
        << QStringList{"2:2", "The file does not prove the sire's column: the \"Vater\" column was taken as the sire, "
                              "but the file tells it no better from the \"Father\" column. Where it is another, "
                              "choose it on the \"Columns\" page of the import"};
    QTest::newRow("the same sire under two headings")
        << QByteArray("ID,Sex,Vater,Father,Mother\n1,M,,,\n2,F,,,\n3,M,,,\n4,F,1,1,2\n5,M,3,3,2\n")
        << QStringList{"1,1,ID", "4,1,Sex", "2,1,Vater", "12,3,Father", "3,1,Mother"} << QStringList();
    QTest::newRow("a registry's numbers under N\u00B0 SIRE that the parents name")
        << QByteArray("Nom,N\xC2\xB0 SIRE,Sexe,P\xC3\xA8re,M\xC3\xA8re\nGaloubet,72001234A,M,,\n"
                      "Nadia,81004321B,F,,\nQuidam,84005678C,M,72001234A,81004321B\n"
                      "Rosalie,85006789D,F,72001234A,81004321B\nSultan,90001111E,M,84005678C,85006789D\n")
        << QStringList{"6,1,Nom", u"1,1,N\u00B0 SIRE"_qs, "4,1,Sexe", u"2,1,P\u00E8re"_qs, u"3,1,M\u00E8re"_qs}
        << QStringList();
    QTest::newRow("parents of no known sex")
        << QByteArray("Nr,P1,P2\n1,,\n2,,\n3,1,2\n4,1,2\n")
        << QStringList{"1,1,Nr", "2,1,P1", "3,1,P2"}
        << QStringList{"2:1", "3:2",
                       "The file does not prove the sire's column: the \"P1\" column was taken by its place: its "
                       "values name animals of the file of no known sex, which does not tell the sires' column from "
                       "the dams'. Where it is another, choose it on the \"Columns\" page of the import"};
    QTest::newRow("two keys the parents name alike")
        << QByteArray("Lfd,Stall,Sire,Dam\n1,2,,\n2,1,,\n3,4,1,2\n4,3,1,2\n5,5,1,2\n")
        << QStringList{"1,1,Lfd", "12,3,Stall", "2,1,Sire", "3,1,Dam"}
        << QStringList{"1:0", "The file does not prove the key: the \"Lfd\" column was taken as the key, but the file "
                              "tells it no better from the \"Stall\" column. Where it is another, choose it on the "
                              "\"Columns\" page of the import"};
    QTest::newRow("nothing that tells the animals apart")
        << QByteArray("Tier,Farbe,Besitzer\nRex,Black,Smith\nRex,Black,Smith\nBella,White,Jones\n")
        << QStringList{"12,1,Tier", "12,1,Farbe", "12,1,Besitzer"} << QStringList{"1:-1"};
}

void TestBioImportColumnDeduction::statesEveryDecisionTheFileDoesNotProve()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, columns);
    QFETCH(QStringList, unproven);

    const CDeducedFromFile deduced = DeducedFromFile(file);
    QCOMPARE(Described(deduced.m_Cols), columns);
    QStringList stated;
    for (const CBioImportUnprovenDecision &decision : deduced.m_Facts.m_Unproven)
        stated.append(QStringLiteral("%1:%2").arg(decision.m_Field).arg(decision.m_Column));
    if (!deduced.m_Facts.m_Unproven.isEmpty() && unproven.size() > stated.size())
        stated.append(deduced.m_Facts.m_Unproven.front().m_Doubt);
    QCOMPARE(stated, unproven);
}

void TestBioImportColumnDeduction::takesTheWordsBesideTheKeyForNamesWhereTheFileProvesIt_data()
{
    QTest::addColumn<int>("beside");
    QTest::addColumn<int>("count");
    QTest::addColumn<quint32>("seed");
    // The fields the "ID" column and the column beside it are taken for,
    // and whether a name decision the file does not prove is stated.
    QTest::addColumn<qint32>("idField");
    QTest::addColumn<qint32>("field");
    QTest::addColumn<bool>("stated");
    // Whether the key is stated: five rows whose parents each name one animal
    // prove no key beyond chance.
    QTest::addColumn<bool>("keyStated");

    struct SCase
    {
        const char *m_Name;
        EBesideTheKey m_Beside;
        int m_Count;
        qint32 m_IdField;
        qint32 m_Field;
        bool m_Stated;
        bool m_KeyStated = false;
    };
    // Five words each different are five colours as well as five names: the
    // column stays a field, and the report says so first. Over many rows they
    // are the names; named by the parents, the key; codes and numbers never
    // are names.
    const SCase cases[] = {
        {"few words", EBesideTheKey::Words, 5, BioImportFieldId, BioImportFieldUser, true},
        {"words on fewer rows than tell names", EBesideTheKey::Words, 14, BioImportFieldId, BioImportFieldUser, true},
        {"words on rows enough to tell names", EBesideTheKey::Words, 15, BioImportFieldId, BioImportFieldName, false},
        {"many words", EBesideTheKey::Words, 40, BioImportFieldId, BioImportFieldName, false},
        {"few words the parents name, the key", EBesideTheKey::ParentsNames, 5, BioImportFieldUser, BioImportFieldId, false,
         true},
        {"few plain numbers", EBesideTheKey::PlainNumbers, 5, BioImportFieldId, BioImportFieldUser, false},
        {"many plain numbers", EBesideTheKey::PlainNumbers, 40, BioImportFieldId, BioImportFieldUser, false},
        {"few letters and digits", EBesideTheKey::LettersAndDigits, 5, BioImportFieldId, BioImportFieldUser, false},
        {"many letters and digits", EBesideTheKey::LettersAndDigits, 40, BioImportFieldId, BioImportFieldUser, false},
        {"few registry numbers of the script", EBesideTheKey::ScriptRegistry, 5, BioImportFieldId, BioImportFieldUser, false},
        {"many registry numbers of the script", EBesideTheKey::ScriptRegistry, 40, BioImportFieldId, BioImportFieldUser, false},
    };
    for (const SCase &shape : cases) {
        for (quint32 seed = 1; seed <= 6; ++seed)
            QTest::addRow("%s, seed %u", shape.m_Name, seed)
                << int(shape.m_Beside) << shape.m_Count << seed << shape.m_IdField << shape.m_Field << shape.m_Stated
                << shape.m_KeyStated;
    }
}

// The one column of words each different beside a key of numbers, under a
// heading no list knows, is the names only where the file proves it: the
// parents name the animals by it, or it fills more rows than words that recur
// would without repeating one. Elsewhere its values stay a field of its own,
// and the decision is stated, never taken in silence.
void TestBioImportColumnDeduction::takesTheWordsBesideTheKeyForNamesWhereTheFileProvesIt()
{
    QFETCH(int, beside);
    QFETCH(int, count);
    QFETCH(quint32, seed);
    QFETCH(qint32, idField);
    QFETCH(qint32, field);
    QFETCH(bool, stated);
    QFETCH(bool, keyStated);

    const QByteArray file = HerdBesideTheKey(EBesideTheKey(beside), count, seed);
    const CDeducedFromFile deduced = DeducedFromFile(file);
    const QString described = Described(deduced.m_Cols).join(u' ') + u'\n' + QString::fromUtf8(file);
    QVERIFY2(deduced.m_Cols.m_Cols.size() == 5, qPrintable(described));
    QCOMPARE(deduced.m_Cols.m_Cols.at(0).m_Field, idField);
    QVERIFY2(deduced.m_Cols.m_Cols.at(1).m_Field == field, qPrintable(described));
    QStringList names;
    for (const CBioImportUnprovenDecision &decision : deduced.m_Facts.m_Unproven) {
        if (decision.m_Field == BioImportFieldName)
            names.append(decision.m_Doubt);
    }
    QCOMPARE(names.size(), stated ? 1 : 0);
    if (stated)
        QVERIFY2(names.first().startsWith(QStringLiteral("The file does not prove the Name column: the \"%1\" column")
                                              .arg(deduced.m_Cols.m_Cols.at(1).m_Label)),
                 qPrintable(names.first()));
    // The parents are proven either way: only the names, or the key, are left open.
    QCOMPARE(deduced.m_Facts.m_Unproven.size(), names.size() + (keyStated ? 1 : 0));
}

void TestBioImportColumnDeduction::provesSexWordsByTheParents_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("sex");
    QTest::addColumn<QString>("maleWords");
    QTest::addColumn<QString>("femaleWords");
    QTest::addColumn<QStringList>("notes");

    const QString proven = QStringLiteral("The \"%1\" column was taken as Sex: \"hane\" is the word of the sires of "
                                          "the file, \"hona\" of the dams");
    // Eight sires and eight dams: chance would hardly part so many so.
    QTest::newRow("under a heading no table knows")
        << SwedishHerd(8) << "4,1,Kön" << "M,MALE,hane" << "F,FEMALE,hona" << QStringList{proven.arg("Kön")};
    QTest::newRow("under the sex's heading")
        << SwedishHerd(3, "Sex") << "4,1,Sex" << "M,MALE,hane" << "F,FEMALE,hona" << QStringList{proven.arg("Sex")};
    // A spreadsheet dropped the parents' leading zeros: the roles still prove the words.
    QByteArray lostZeros = SwedishHerd(8);
    for (const char *n : {"0", "1", "2"}) {
        const QByteArray d(n);
        lostZeros.replace("S" + d + ",D" + d + "\n", "91" + d + ",92" + d + "\n")
            .replace("\nS" + d + ",", "\n091" + d + ",")
            .replace("\nD" + d + ",", "\n092" + d + ",")
            .replace("\nP" + d + ",", "\n093" + d + ",");
    }
    QTest::newRow("parents written without the keys' leading zeros")
        << lostZeros << "4,1,Kön" << "M,MALE,hane" << "F,FEMALE,hona" << QStringList{proven.arg("Kön")};
    // Nine sires in ten share the word, and nine dams in ten the other.
    QTest::newRow("one sire in ten of the other word")
        << SwedishHerd(10, "Kön", {{"S0", "hona"}}) << "4,1,Kön" << "M,MALE,hane" << "F,FEMALE,hona"
        << QStringList{proven.arg("Kön")};
    // Words no sex is known by stand beside the two, as breeders write them.
    QTest::newRow("beside stray words")
        << SwedishHerd(8, "Kön", {{"P0", "X"}, {"P1", "castrated"}, {"P2", "?"}}) << "4,1,Kön" << "M,MALE,hane"
        << "F,FEMALE,hona" << QStringList{proven.arg("Kön")};
    QTest::newRow("one sire in five of the other word")
        << SwedishHerd(5, "Kön", {{"S0", "hona"}}) << "12,1,Kön" << "M,MALE" << "F,FEMALE" << QStringList{};
    QTest::newRow("a sire without a word of its own")
        << SwedishHerd(5, "Kön", {{"S0", ""}}) << "12,1,Kön" << "M,MALE" << "F,FEMALE" << QStringList{};
    QTest::newRow("one sire and one dam prove nothing")
        << SwedishHerd(1) << "12,1,Kön" << "M,MALE" << "F,FEMALE" << QStringList{};
    QTest::newRow("sires and dams of one word")
        << SwedishHerd(3, "Kön", {{"D0", "hane"}, {"D1", "hane"}, {"D2", "hane"}}) << "12,1,Kön" << "M,MALE"
        << "F,FEMALE" << QStringList{};
    // Listed words need no proof; a word listed for the other sex is not overruled.
    QTest::newRow("words the lists know")
        << SwedishHerd(3).replace("hane", "M").replace("hona", "F") << "4,1,Kön" << "M,MALE" << "F,FEMALE"
        << QStringList{"The \"Kön\" column was taken as Sex: it holds only the words of the sexes"};
    QTest::newRow("words the lists know, and another, under the sex's heading")
        << SwedishHerd(3, "Sex", {{"P0", "U"}}).replace("hane", "M").replace("hona", "F") << "4,1,Sex" << "M,MALE"
        << "F,FEMALE" << QStringList{};
    QTest::newRow("the sires' word listed female")
        << SwedishHerd(2, "Sex").replace("hane", "Female") << "4,1,Sex" << "M,MALE" << "F,FEMALE"
        << QStringList{};
    // Two vocabularies in one column: each word is proven on its own.
    QTest::newRow("words the lists know beside words they do not")
        << SwedishHerd(3, "Sex", {{"S0", "M"}, {"D0", "F"}}) << "4,1,Sex" << "M,MALE,hane" << "F,FEMALE,hona"
        << QStringList{"The \"Sex\" column was taken as Sex: \"M\", \"hane\" are the words of the sires of the file, "
                       "\"F\", \"hona\" of the dams"};
    // A stud book's "M" is the mare: the sexes the default words read ("M" male)
    // are no contradiction of the dams' heading once the roles prove the words.
    QTest::newRow("a stud book's S and M, M for the dams")
        << SwedishHerd(3, "Sex").replace("hane", "S").replace("hona", "M") << "4,1,Sex" << "MALE" << "F,FEMALE,M"
        << QStringList{"The \"Sex\" column was taken as Sex: \"S\" is the word of the sires of the file, \"M\" of the "
                       "dams; the roles outrank the list of sex words, which reads \"M\" as male (5 animals, female "
                       "by the roles)"};
}

void TestBioImportColumnDeduction::provesSexWordsByTheParents()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, sex);
    QFETCH(QString, maleWords);
    QFETCH(QString, femaleWords);
    QFETCH(QStringList, notes);

    const CDeducedFromFile deduced = DeducedFromFile(file);
    QCOMPARE(Described(deduced.m_Cols).value(2), sex);
    QCOMPARE(deduced.m_Cols.m_MaleWords, maleWords);
    QCOMPARE(deduced.m_Cols.m_FemaleWords, femaleWords);
    QCOMPARE(deduced.m_Notes, notes);
}

// The column read as the sex is the one whose words leave fewest sires and
// dams of the other sex or of none; the heading's column stands on a tie.
void TestBioImportColumnDeduction::takesTheSexColumnLeavingFewestContradictions_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<QString>("maleWords");
    QTest::addColumn<QStringList>("notes");

    // Eight sires and eight dams, whose words chance would hardly part so.
    const QByteArray herd = SwedishHerd(8, "Status").replace(",hane,", ",intact,").replace(",hona,", ",intact,");
    // Beside it, "Kön" gives each animal's sex; "bothRead" writes it in "Status" too.
    QByteArray withKoen;
    QByteArray bothRead;
    for (const QByteArray &line : herd.split('\n')) {
        if (line.isEmpty())
            continue;
        const QByteArray id = line.left(line.indexOf(','));
        const bool male = id.startsWith('S') || id == "P1";
        withKoen += line + ',' + (id == "ID" ? "K\xC3\xB6n" : male ? "hane" : "hona") + '\n';
        bothRead += QByteArray(line).replace("intact", male ? "M" : "F") + ','
                    + (id == "ID" ? "K\xC3\xB6n" : male ? "hane" : "hona") + '\n';
    }
    QTest::newRow("the sex's heading over words no role proves")
        << QByteArray(withKoen).replace("Status", "Sex")
        << QStringList{"1,1,ID", "6,1,Name", "12,1,Sex", "2,1,Sire", "3,1,Dam", u"4,1,K\u00F6n"_qs} << "M,MALE,hane"
        << QStringList{u"The \"K\u00F6n\" column was taken as the sex rather than the \"Sex\" column, whose heading "
                       "names the sex: read so, 0 of the sires and dams with a line of their own are of the other sex "
                       "or of none; as the heading says, 16"_qs,
                       u"The \"K\u00F6n\" column was taken as Sex: \"hane\" is the word of the sires of the file, "
                       "\"hona\" of the dams"_qs};
    QTest::newRow("the sex's heading over listed words in another column")
        << QByteArray(withKoen).replace("Status", "Sex").replace("hane", "uros").replace("hona", "narttu")
        << QStringList{"1,1,ID", "6,1,Name", "12,1,Sex", "2,1,Sire", "3,1,Dam", u"4,1,K\u00F6n"_qs} << "M,MALE"
        << QStringList{u"The \"K\u00F6n\" column was taken as the sex rather than the \"Sex\" column, whose heading "
                       "names the sex: read so, 0 of the sires and dams with a line of their own are of the other sex "
                       "or of none; as the heading says, 16"_qs,
                       u"The \"K\u00F6n\" column was taken as Sex: \"uros\" is the word of the sires of the file, "
                       "\"narttu\" of the dams"_qs};
    // Both columns read every sire and dam as its role: the heading decides.
    QTest::newRow("a tie stays with the sex's heading")
        << QByteArray(bothRead).replace("Status", "Sex")
        << QStringList{"1,1,ID", "6,1,Name", "4,1,Sex", "2,1,Sire", "3,1,Dam", u"12,1,K\u00F6n"_qs} << "M,MALE"
        << QStringList{};
}

void TestBioImportColumnDeduction::takesTheSexColumnLeavingFewestContradictions()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, columns);
    QFETCH(QString, maleWords);
    QFETCH(QStringList, notes);

    const CDeducedFromFile deduced = DeducedFromFile(file);
    QCOMPARE(Described(deduced.m_Cols), columns);
    QCOMPARE(deduced.m_Cols.m_MaleWords, maleWords);
    QCOMPARE(deduced.m_Notes, notes);
}

void TestBioImportColumnDeduction::deducesTheDateFormat_data()
{
    QTest::addColumn<QStringList>("dates");
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("allRead");

    const QString monthFirst = QStringLiteral("[mm/[dd/]]yyyy");
    QTest::newRow("ISO") << QStringList{"2019-03-05", "2018-12-24"} << kDayFirst << "yyyy[-mm[-dd]]" << true;
    QTest::newRow("dotted") << QStringList{"05.02.2018", "5.3.2019"} << kDayFirst << "[[dd.]mm.]yyyy" << true;
    QTest::newRow("year first between slashes")
        << QStringList{"1984/03/21", "2019/3/5", "05/03/2019"} << kDayFirst << "yyyy[/mm[/dd]]" << false;
    QTest::newRow("slashes, a day past 12 first") << QStringList{"05/03/2019", "25/03/2019"} << monthFirst
                                                  << kDayFirst << true;
    QTest::newRow("slashes, a day past 12 second") << QStringList{"05/03/2019", "03/25/2019"} << kDayFirst
                                                   << monthFirst << true;
    // One value written day first among many month first: the majority decides.
    QTest::newRow("the order most values prove")
        << QStringList{"03/25/2019", "04/30/2018", "12/31/2017", "25/03/2019", "05/03/2019"} << kDayFirst
        << monthFirst << false;
    QTest::newRow("slashes that do not tell keep the preference")
        << QStringList{"05/03/2019", "03/2019"} << monthFirst << monthFirst << true;
    QTest::newRow("slashes the same in either order") << QStringList{"05/05/2019", "03/2019"} << kDayFirst
                                                      << kDayFirst << true;
    QTest::newRow("slashes against a preference with dashes")
        << QStringList{"05/03/2019"} << "[[dd-]mm-]yyyy" << kDayFirst << true;
    QTest::newRow("most dates decide") << QStringList{"2019-03-05", "2018-12-24", "05.02.2018"} << kDayFirst
                                       << "yyyy[-mm[-dd]]" << false;
    QTest::newRow("no dates") << QStringList{"1998", ""} << "[[dd-]mm-]yyyy" << "[[dd-]mm-]yyyy" << true;
    QTest::newRow("eight digits, year first")
        << QStringList{"20120921", "20190305", "2019", ""} << kDayFirst << "yyyy[mm[dd]]" << true;
    QTest::newRow("month names, a day padded with a blank")
        << QStringList{"Mar 21 1984", "Mar  1 1984", ""} << kDayFirst << "[mmm [dd ]]yyyy" << true;
    QTest::newRow("month names between dashes, a two-digit year")
        << QStringList{"21-Mar-1984", "1-apr-85"} << kDayFirst << "[[d-]mmm-]yyyy" << true;
    // The heading claims the column: the value no form reads is named as the import reads it.
    QTest::newRow("month names and a value that is no date")
        << QStringList{"21 March 1984", "1 April 1984", "soon"} << kDayFirst << "[[d ]mmmm ]yyyy" << false;
    QTest::newRow("eight digits among slashes: most decide")
        << QStringList{"20120921", "05/03/2019", "25/03/2019"} << kDayFirst << kDayFirst << false;
}

void TestBioImportColumnDeduction::deducesTheDateFormat()
{
    QFETCH(QStringList, dates);
    QFETCH(QString, given);
    QFETCH(QString, format);
    QFETCH(bool, allRead);

    // Beside them tags of eight digits, some of which could be dates: outside a
    // column of dates they are numbers, and sway no format.
    QByteArray file("ID,Born,Tag\n");
    for (qsizetype i = 0; i < dates.size(); ++i)
        file += QByteArray::number(i + 1) + ',' + dates.at(i).toUtf8() + (i % 2 ? ",99999999\n" : ",20120921\n");
    const CDeducedFromFile deduced = DeducedFromFile(file, given);
    QCOMPARE(deduced.m_Cols.m_DateFormat, format);
    // The import names the dates each column could read either way, as it reads them.
    QCOMPARE(deduced.m_Notes, QStringList());
    // Every date of the file reads in the format taken, where they agree.
    for (const QString &date : allRead ? dates : QStringList()) {
        if (!date.isEmpty())
            QVERIFY2(!CCmnDate::Parse(date, format, 1).IsEmpty(), qPrintable(date + QLatin1Char(' ') + format));
    }
}

void TestBioImportColumnDeduction::evidenceStaysBounded_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<qsizetype>("rows");
    QTest::addColumn<qsizetype>("widest");

    QTest::newRow("a line of 200,000 fields")
        << QByteArray("ID\n") + QByteArray("1,").repeated(199999) + "1\n" << qsizetype(1) << qsizetype(200000);
    QTest::newRow("a quote never closed")
        << QByteArray("ID,Name\n1,\"Rex\n") + QByteArray("2,Max\n").repeated(50000) << qsizetype(50001)
        << qsizetype(2);
    QTest::newRow("many rows") << QByteArray("ID,Name\n") + QByteArray("7,Rex\n").repeated(100000) << qsizetype(100000)
                               << qsizetype(2);
}

void TestBioImportColumnDeduction::evidenceStaysBounded()
{
    QFETCH(QByteArray, file);
    QFETCH(qsizetype, rows);
    QFETCH(qsizetype, widest);

    const CBioImportEvidence evidence = OrvGatheredEvidence(file);
    QCOMPARE(evidence.RowCount(), rows);
    QCOMPARE(evidence.WidestRow(), widest);
    QVERIFY(evidence.SpreadRows().size() <= 2 * CBioImportEvidence::kSpreadRows);
    qsizetype widestKept = 0;
    for (const QStringList &row : evidence.SpreadRows())
        widestKept = qMax(widestKept, row.size());
    QVERIFY(widestKept <= CBioImportEvidence::kMaxColumns);
    QVERIFY(!evidence.Column(CBioImportEvidence::kMaxColumns));
}

void TestBioImportColumnDeduction::stopsSoonOnceCancelled_data()
{
    QTest::addColumn<int>("percent");
    for (const int percent : {0, 15, 30, 45, 60, 75})
        QTest::addRow("cancelled at %d%% of the deduction", percent) << percent;
}

// The window waits for the answer of a key it drops as the breeder chooses
// again or leaves the page: wherever the deduction stands when cancelled, it
// ends within a small share of its own length, in CPU time, as the machine's
// load stretches the wall clock.
void TestBioImportColumnDeduction::stopsSoonOnceCancelled()
{
    QFETCH(int, percent);
    if (!m_KeyInDoubt)
        m_KeyInDoubt.emplace(OrvGatheredEvidence(KeyInDoubtHerd(20261217, 80000)));
    CBioImportCols whole;
    const qint64 wholeUs = AnswerKeyCpuUs(*m_KeyInDoubt, nullptr, &whole);
    QCOMPARE(whole.IndexOfField(BioImportFieldId), 1);

    CBioImportCols cut;
    const qint64 cancelUs = wholeUs * percent / 100;
    const CCancelAtCpu cancel(ProcessCpuUs() + cancelUs);
    const qint64 cutUs = AnswerKeyCpuUs(*m_KeyInDoubt, &cancel, &cut);
    QVERIFY(cutUs >= cancelUs);
    const qint64 afterUs = cutUs - cancelUs;
    QVERIFY2(afterUs * 5 <= wholeUs, qPrintable(QStringLiteral("%1 ms of CPU after the cancel of a deduction of %2 ms")
                                                    .arg(double(afterUs) / 1000, 0, 'f', 1)
                                                    .arg(double(wholeUs) / 1000, 0, 'f', 1)));
}

QTEST_GUILESS_MAIN(TestBioImportColumnDeduction)
#include "tst_bioimportcolumndeduction.moc"
