#include "misreadingnoticestesting.h"
#include "biodelimitedtextimport.h"
#include "bioimportcols.h"
#include "importautomatically.h"

#include "../reg/bioregtesting.h"
#include "bioreg.h"
#include "bioregrecord.h"
#include "bioterminology.h"
#include "bioterminologysettings.h"
#include "cmnappdescriptor.h"
#include "cmncsvformat.h"
#include "cmndate.h"
#include "cmndatetext.h"
#include "cmnframework.h"
#include "cmnregfieldcontextmask.h"
#include "cmnregfieldssettings.h"
#include "cmnreguserfieldset.h"
#include "cmnregvaluekind.h"
#include "cmnsystemsettings.h"
#include "cmntextencoding.h"
#include "cmnspreadsheettextmark.h"
#include "testsettingsscope.h"

#include <QBuffer>
#include <QHash>
#include <QRandomGenerator>
#include <QTest>
#include <QTextCodec>

#include <functional>

namespace {


using TChange = std::function<void(CBioReg &)>;

// The import of the bytes with the columns and format given, as a breeder may
// have set them wrong, its register changed by `change` before its check: what
// it names as possible misreadings.
// deduced: whether the columns stand as the program deduced them, not as the
// user set them.
QStringList Misreadings(const QByteArray &bytes, const QString &columns, QChar separator, const QString &codec,
                        const TChange &change = {}, bool heading = true, bool deduced = false)
{
    CBioImportCols cols;
    cols.SetDefaults();
    if (!cols.FromString(columns))
        qFatal("bad column set");
    CCmnCsvFormat format;
    format.SetSeparator(separator);
    format.SetEscapeFlag(false);
    format.SetHeaderFlag(heading);
    CBioTextImportExtras extras;
    extras.m_BeforeOwnCheck = change;
    extras.m_Deduction.m_Deduced = deduced;
    return OrvMisreadingNotices(bytes, cols, format, extras, codec);
}

const QString kIdNameParents = QStringLiteral("0;1:1,1,ID;2:6,1,Name;3:2,1,Sire;4:3,1,Dam");

// Names whose marks belong to a larger token: formulas, web addresses, dates,
// times and paths, each holding "/" or ":" more than once; and plain names.
QString TokenName(QRandomGenerator &random, int row)
{
    static const QStringList kNames{QStringLiteral("Rex"), QStringLiteral("Bella"), QStringLiteral("Duke of Ely"),
                                    QStringLiteral("Br\u00fcnhilde")};
    const QString name = kNames.at(random.bounded(kNames.size())) + QString::number(row);
    switch (random.bounded(6)) {
    case 0:
        return QStringLiteral("=HYPERLINK(\"http://example.invalid/%1\",\"%2\")").arg(row).arg(name);
    case 1:
        return QStringLiteral("%1 https://stud.example/dogs/%2").arg(name).arg(row);
    case 2:
        return QStringLiteral("%1 %2/%3/20%4").arg(name).arg(1 + random.bounded(28)).arg(1 + random.bounded(12))
            .arg(10 + random.bounded(15));
    case 3:
        return QStringLiteral("%1 at 12:%2:05").arg(name).arg(10 + random.bounded(50));
    case 4:
        return QStringLiteral("/home/stud/photos/%1.jpg").arg(name);
    default:
        return name;
    }
}

// A CSV cell as a writer encloses it.
QString CsvCell(const QString &text)
{
    if (!text.contains(u',') && !text.contains(u';') && !text.contains(u'"'))
        return text;
    return u'"' + QString(text).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
}

// A herd of the names, with parents, its cells parted by the separator given.
QByteArray TokenNameHerd(quint32 seed, QChar separator)
{
    QRandomGenerator random(seed);
    const int rows = 4 + random.bounded(9);
    QString text = QStringList{QStringLiteral("ID"), QStringLiteral("Name"), QStringLiteral("Sire"),
                               QStringLiteral("Dam")}.join(separator) + u'\n';
    for (int row = 1; row <= rows; ++row) {
        const QString sire = row > 2 ? QString::number(1 + random.bounded(row - 1)) : QString();
        text += QStringList{QString::number(row), CsvCell(TokenName(random, row)), sire, QString()}.join(separator)
                + u'\n';
    }
    return text.toUtf8();
}

constexpr quint32 kFirstTokenSeed = 7100;
constexpr quint32 kTokenSeeds = 40;

// Letters of scripts to make up words in, consonants and vowels; words of them
// are in no list. The first has the letters Latin-2 writes that Latin-1 has not.
struct SScript
{
    const char16_t *m_Consonants;
    const char16_t *m_Vowels;
};
constexpr SScript kScripts[] = {
    {u"b\u0161d\u017ek\u0142m\u015bn\u017ar\u017ct\u010d", u"a\u0105e\u0119io\u00f3u"},
    {u"\u0431\u0432\u0433\u0434\u0436\u0437\u043a\u043b\u043c\u043d\u043f\u0440\u0441\u0442",
     u"\u0430\u0435\u0438\u043e\u0443\u044b\u044f"},
    {u"\u03b2\u03b3\u03b4\u03b8\u03ba\u03bb\u03bc\u03bd\u03c0\u03c1\u03c3\u03c4", u"\u03b1\u03b5\u03b7\u03b9\u03bf\u03c9"},
    {u"\u10d1\u10d2\u10d3\u10d5\u10d6\u10d7\u10d9\u10da\u10db\u10dc", u"\u10d0\u10d4\u10d8\u10dd\u10e3"},
    {u"\u5c71\u5ddd\u7530\u4e2d\u6728\u6797\u68ee\u82b1\u9ce5\u98a8\u6708\u661f", u""},
    {u"\u0628\u062a\u062c\u062f\u0631\u0632\u0633\u0634\u0641\u0642\u0643\u0644\u0645\u0646", u"\u0627\u0648\u064a"},
    {u"bdfgklmnprstvz", u"aeiou"},
};

QString MadeUpWord(QRandomGenerator &random, const SScript &script)
{
    const QString consonants = QString::fromUtf16(script.m_Consonants);
    const QString vowels = QString::fromUtf16(script.m_Vowels);
    QString word;
    for (int syllable = 2 + random.bounded(2); syllable > 0; --syllable) {
        word += consonants.at(random.bounded(consonants.size()));
        if (!vowels.isEmpty())
            word += vowels.at(random.bounded(vowels.size()));
    }
    return word;
}

// A name of made-up words: one alone, two parted by two blanks, or three parted
// by a mark that recurs, as stud names are written.
QString MadeUpName(QRandomGenerator &random, const SScript &script, int row)
{
    static const QString kMarks = QStringLiteral("*#/+~!=^_:");
    const QString first = MadeUpWord(random, script) + QString::number(row);
    switch (random.bounded(3)) {
    case 0:
        return first;
    case 1:
        return first + QStringLiteral("  ") + MadeUpWord(random, script);
    default: {
        const QChar mark = kMarks.at(random.bounded(kMarks.size()));
        return first + mark + MadeUpWord(random, script) + mark + MadeUpWord(random, script);
    }
    }
}

// A herd of made-up names with sexes, births and parents by ID, its cells
// parted by the separator given: four founders, two of each sex, and their
// offspring; half the births write their year with two digits.
// geldings: the offspring's males, which sire nothing, written with a gelding's word.
QByteArray MadeUpHerd(quint32 seed, const SScript &script, QChar separator, bool colour, bool geldings = false)
{
    static const QStringList kGeldingWords{QStringLiteral("gelding"), QStringLiteral("Wallach"),
                                           QStringLiteral("hongre")};
    QRandomGenerator random(seed);
    const int rows = 8 + random.bounded(8);
    QStringList heading{QStringLiteral("ID"), QStringLiteral("Name"), QStringLiteral("Sex"), QStringLiteral("Born"),
                        QStringLiteral("Sire"), QStringLiteral("Dam")};
    if (colour)
        heading.append(QStringLiteral("Colour"));
    QString text = heading.join(separator) + u'\n';
    const auto id = [](int row) { return QStringLiteral("HX%1").arg(100 + row); };
    for (int row = 0; row < rows; ++row) {
        const bool male = row < 4 ? row % 2 == 0 : random.bounded(2) == 0;
        const QString name = MadeUpName(random, script, row);
        QString sire;
        QString dam;
        if (row >= 4) {
            sire = id(2 * random.bounded(2));
            dam = id(1 + 2 * random.bounded(2));
        }
        const int year = 2004 + random.bounded(16);
        const QString born = QStringLiteral("%1/%2/%3")
                                 .arg(1 + random.bounded(28), 2, 10, QLatin1Char('0'))
                                 .arg(1 + random.bounded(12), 2, 10, QLatin1Char('0'))
                                 .arg(row % 2 == 0 ? year % 100 : year, row % 2 == 0 ? 2 : 4, 10, QLatin1Char('0'));
        const QString sex = !male ? QStringLiteral("F")
                            : geldings && row >= 4 ? kGeldingWords.at(int(seed % kGeldingWords.size()))
                                                   : QStringLiteral("M");
        QStringList cells{id(row), name, sex, born, sire, dam};
        if (colour)
            cells.append(MadeUpWord(random, script));
        text += cells.join(separator) + u'\n';
    }
    return text.toUtf8();
}

// A small herd keyed by its names, parents by name, every text quoted and
// parted by the separator given, with CR LF line ends: each name either
// written behind a spreadsheet's mark before a formula's character, as the
// program's export writes one, or of two lines, which the register holds
// parted by LF. A right reading holds few of its cells byte for byte.
QByteArray MarkedNamesHerd(quint32 seed, const SScript &script, QChar separator)
{
    static const QString kFormulaLeads = QStringLiteral("=+-@");
    QRandomGenerator random(seed);
    const auto quoted = [](const QString &text) { return u'"' + text + u'"'; };
    QString text =
        QStringList{QStringLiteral("Name"), QStringLiteral("Sex"), QStringLiteral("Sire"), QStringLiteral("Dam")}.join(
            separator)
        + QStringLiteral("\r\n");
    QString lastMale;
    QString lastFemale;
    for (int row = 0, rows = 5 + random.bounded(3); row < rows; ++row) {
        const QString word = MadeUpWord(random, script) + QString::number(row);
        const QString name = random.bounded(3) == 0
                                 ? word + QStringLiteral("\r\n") + MadeUpWord(random, script)
                                 : QString(QChar(kCmnSpreadsheetTextMark)) + kFormulaLeads.at(random.bounded(4)) + word;
        const bool male = row % 2 == 0;
        text += QStringList{quoted(name), male ? QStringLiteral("M") : QStringLiteral("F"),
                            lastMale.isEmpty() ? QString() : quoted(lastMale),
                            lastFemale.isEmpty() ? QString() : quoted(lastFemale)}
                    .join(separator)
                + QStringLiteral("\r\n");
        (male ? lastMale : lastFemale) = name;
    }
    return text.toUtf8();
}

// A herd of made-up names parted by TABs in which pairs of rows, a female's
// and the male's below it, begin their names with a quote left open, as a
// slip of the breeder's: each quote would run to the next, yet each line is
// a row of its own, whatever its line ends.
QByteArray StrayQuoteHerd(quint32 seed, const SScript &script, const QString &lineEnd)
{
    QRandomGenerator random(seed);
    const int rows = 12 + random.bounded(6);
    QString text = QStringLiteral("ID\tName\tSex\tBorn\tSire\tDam") + lineEnd;
    const auto id = [](int row) { return QStringLiteral("QX%1").arg(100 + row); };
    for (int row = 0; row < rows; ++row) {
        const bool paired = row >= 4 && row % 3 != 0;
        const bool male = row < 4 ? row % 2 == 0 : paired ? row % 3 == 2 : random.bounded(2) == 0;
        const QString name = (paired ? QStringLiteral("\"") : QString()) + MadeUpName(random, script, row);
        const QString born = QStringLiteral("%1/%2/%3")
                                 .arg(1 + random.bounded(28), 2, 10, QLatin1Char('0'))
                                 .arg(1 + random.bounded(12), 2, 10, QLatin1Char('0'))
                                 .arg(2004 + random.bounded(16));
        const QString sire = row >= 4 ? id(2 * random.bounded(2)) : QString();
        const QString dam = row >= 4 ? id(1 + 2 * random.bounded(2)) : QString();
        text += QStringList{id(row), name, male ? QStringLiteral("M") : QStringLiteral("F"), born, sire, dam}.join(u'\t')
                + lineEnd;
    }
    return text.toUtf8();
}

// Made-up letters whose words look like UTF-8 read in a western code page: a
// letter UTF-8 leads with ("\u00e8", "\u00df") before those the code page
// writes for its trailing bytes ("\u017e", "\u0153"), as "\u00e8\u017e\u0153" or "\u00df\u0153".
constexpr SScript kMarkLikeScript{u"bdlmnr\u0161\u017e\u00df", u"ae\u00e8\u00ec\u00ed\u00ee\u0153"};

// A herd as a spreadsheet writes it, ";" between the cells and quotes around
// every text: keys of leading zeros quoted as texts among plain numbers, names
// some of which run over two lines, and notes that hold a comma once, as a line
// of a file parted by commas would.
QByteArray QuotedNotesHerd(quint32 seed)
{
    QRandomGenerator random(seed);
    const int rows = 6 + random.bounded(6);
    QString text = QStringLiteral("\"ID\";\"Name\";\"Notes\";\"Sire\";\"Owner\"\r\n");
    QStringList keys;
    const auto quoted = [](const QString &cell) { return u'"' + cell + u'"'; };
    for (int row = 0; row < rows; ++row) {
        const int number = 600 + row + random.bounded(3) * 10;
        const QString key = random.bounded(2) == 0 ? quoted(QStringLiteral("0%1").arg(number)) : QString::number(number);
        QString name = MadeUpWord(random, kScripts[6]);
        if (random.bounded(3) == 0)
            name += u'\n' + MadeUpWord(random, kScripts[6]);
        const QString note = MadeUpWord(random, kScripts[6]) + QStringLiteral(", ") + MadeUpWord(random, kScripts[6])
                             + QStringLiteral("; ") + MadeUpWord(random, kScripts[6]);
        const QString sire = keys.isEmpty() || random.bounded(2) == 0 ? QString() : keys.at(random.bounded(keys.size()));
        text += QStringList{key, quoted(name), quoted(note), sire, quoted(MadeUpWord(random, kScripts[6]))}.join(u';')
                + QStringLiteral("\r\n");
        keys.append(key);
    }
    return text.toUtf8();
}

const QString kHerdColumns = QStringLiteral("0;1:1,1,ID;2:6,1,Name;3:4,1,Sex;4:5,2,Born;5:2,1,Sire;6:3,1,Dam;"
                                            "7:12,1,Colour;addidfield:1;dateformat:dd/mm/yyyy");

// Every animal of the register.
QList<CBioRegRecord *> Animals(CBioReg &reg)
{
    QList<CBioRegRecord *> animals;
    for (const int id : reg.GetRecordIds())
        animals.append(reg.GetBioRecord(id));
    return animals;
}

// What a misreading would have left in the register, made after a right import.
enum ECorruption {
    CorruptNothing,
    CorruptShiftNames,
    CorruptEmptyDates,
    CorruptOneDateLost,
    CorruptSexesUnknown,
    CorruptSexesSwapped,
    CorruptLatin2AsLatin1,
    CorruptUtf8AsLatin1,
    CorruptCyrillicAsLatin1,
    CorruptCyrillicAsLatin1Half,
    CorruptCyrillicAsLatin1Most,
    CorruptLatin2AsUtf8,
    CorruptDropColumn,
    CorruptBreakLinks,
    CorruptCentury,
    CorruptCenturyLater,
    CorruptDayMonthTraded,
    CorruptParentsSwapped,
    CorruptParentsKeptApart,
    CorruptNoParentWordAnimal,
    CorruptNoParentWordInBothColumns,
    CorruptNoParentMarksAnimal,
};

void Corrupt(CBioReg &reg, int corruption)
{
    if (corruption == CorruptNoParentWordInBothColumns) {
        // A word for no parent read as an animal, written in the sires' column
        // of some offspring and the dams' of others, beside their other parent.
        const int word = reg.StoreNewRecord(CBioRegRecord(QStringLiteral("kx"), &reg));
        int offspring = 0;
        for (CBioRegRecord *animal : Animals(reg)) {
            if (animal->m_Sire > 0 && animal->m_Sire != word)
                (offspring++ % 2 == 0 ? animal->m_Sire : animal->m_Dam) = word;
        }
        return;
    }
    if (corruption == CorruptNoParentMarksAnimal) {
        // A run of marks for no parent read as an animal, written once: one
        // added, the sire of the first founder.
        const int marks = reg.StoreNewRecord(CBioRegRecord(QStringLiteral("?~?"), &reg));
        for (const int id : reg.GetRecordIds()) {
            CBioRegRecord *animal = reg.GetBioRecord(id);
            if (id != marks && animal->m_Sire == 0 && animal->m_Dam == 0) {
                animal->m_Sire = marks;
                return;
            }
        }
        return;
    }
    if (corruption == CorruptNoParentWordAnimal) {
        // A word for no parent read as an animal: one added, both parents of every other offspring.
        const int word = reg.StoreNewRecord(CBioRegRecord(QStringLiteral("kx"), &reg));
        int offspring = 0;
        for (CBioRegRecord *animal : Animals(reg)) {
            if (animal->m_Sire > 0 && offspring++ % 2 == 0)
                animal->m_Sire = animal->m_Dam = word;
        }
        return;
    }
    if (corruption == CorruptParentsKeptApart) {
        // The sires' and dams' columns read the other way round, each parent
        // kept apart from its row as a new animal of the role's sex, as the
        // import keeps a parent of the other sex: no parent links a line.
        QHash<int, int> keptApart;
        const auto apart = [&reg, &keptApart](int id, int sex) {
            if (id <= 0)
                return 0;
            if (!keptApart.contains(id)) {
                CBioRegRecord copy(*reg.GetBioRecord(id));
                copy.m_Sex = sex;
                copy.m_Sire = copy.m_Dam = 0;
                keptApart.insert(id, reg.StoreNewRecord(copy));
            }
            return keptApart.value(id);
        };
        for (CBioRegRecord *animal : Animals(reg)) {
            const int sire = animal->m_Sire;
            animal->m_Sire = apart(animal->m_Dam, 1);
            animal->m_Dam = apart(sire, 2);
        }
        return;
    }
    if (corruption == CorruptOneDateLost) {
        // One day of the calendar lost unsaid, as a reading that refuses a
        // month's last day leaves it: the rest of the column stands.
        for (CBioRegRecord *animal : Animals(reg)) {
            if (!animal->DateOfBirth().IsEmpty()) {
                animal->SetValue(CBioRegRecord::kDateOfBirthField, CmnRegValueDate, QVariant());
                return;
            }
        }
        return;
    }
    if (corruption == CorruptCyrillicAsLatin1Half || corruption == CorruptCyrillicAsLatin1Most) {
        // Some of the names only, as where another writer added lines: the
        // rest stand as written.
        const QList<CBioRegRecord *> animals = Animals(reg);
        const qsizetype changed = animals.size() / 2 + (corruption == CorruptCyrillicAsLatin1Most ? 1 : 0);
        for (qsizetype a = 0; a < changed; ++a)
            animals.at(a)->m_Name =
                QString::fromLatin1(QTextCodec::codecForName("windows-1251")->fromUnicode(animals.at(a)->m_Name));
        return;
    }
    QTextCodec *latin2 = QTextCodec::codecForName("ISO-8859-2");
    QTextCodec *cyrillic = QTextCodec::codecForName("windows-1251");
    bool swappedMale = false;
    bool swappedFemale = false;
    for (CBioRegRecord *animal : Animals(reg)) {
        switch (corruption) {
        case CorruptShiftNames:
            animal->m_Name = animal->m_Sex == 1 ? QStringLiteral("M") : QStringLiteral("F");
            break;
        case CorruptEmptyDates:
            animal->SetValue(CBioRegRecord::kDateOfBirthField, CmnRegValueDate, QVariant());
            break;
        case CorruptSexesUnknown:
            animal->m_Sex = 0;
            break;
        case CorruptSexesSwapped:
            // Every other male and every other female.
            if (animal->m_Sex == 1 && (swappedMale = !swappedMale))
                animal->m_Sex = 2;
            else if (animal->m_Sex == 2 && (swappedFemale = !swappedFemale))
                animal->m_Sex = 1;
            break;
        case CorruptLatin2AsLatin1:
            animal->m_Name = QString::fromLatin1(latin2->fromUnicode(animal->m_Name));
            break;
        case CorruptUtf8AsLatin1:
            animal->m_Name = QString::fromLatin1(animal->m_Name.toUtf8());
            break;
        case CorruptLatin2AsUtf8:
            animal->m_Name = QString::fromUtf8(latin2->fromUnicode(animal->m_Name));
            break;
        case CorruptCyrillicAsLatin1:
            animal->m_Name = QString::fromLatin1(cyrillic->fromUnicode(animal->m_Name));
            break;
        case CorruptDropColumn: {
            const CCmnRegUserFieldSet &fields = reg.GetFieldsSettings().GetUserFields();
            const int colour = fields.m_Items.at(fields.FindField(QStringLiteral("Colour"), Qt::CaseSensitive)).second.m_Id;
            animal->SetValue(colour, CmnRegValueText, QVariant());
            break;
        }
        case CorruptBreakLinks:
            animal->m_Sire = 0;
            animal->m_Dam = 0;
            break;
        case CorruptCentury:
        case CorruptCenturyLater: {
            const CCmnDateFields born = animal->DateOfBirth().Fields(CmnDateCalendarGregorian);
            const int year = born.m_Year + (corruption == CorruptCentury ? -100 : 100);
            CCmnDate moved;
            if (born.m_Year > 0 && moved.SetGregorianYmd(born.m_Day, born.m_Month, year))
                animal->SetValue(CBioRegRecord::kDateOfBirthField, CmnRegValueDate, QVariant::fromValue(moved));
            break;
        }
        case CorruptDayMonthTraded: {
            const CCmnDateFields born = animal->DateOfBirth().Fields(CmnDateCalendarGregorian);
            CCmnDate traded;
            if (born.m_Day <= 12 && born.m_Day != born.m_Month
                && traded.SetGregorianYmd(born.m_Month, born.m_Day, born.m_Year))
                animal->SetValue(CBioRegRecord::kDateOfBirthField, CmnRegValueDate, QVariant::fromValue(traded));
            break;
        }
        case CorruptParentsSwapped:
            std::swap(animal->m_Sire, animal->m_Dam);
            break;
        default:
            break;
        }
    }
}

constexpr quint32 kFirstHerdSeed = 9300;
constexpr quint32 kHerdSeeds = 12;

// Shapes of a file that the check's own reading must part as the import does.
enum EHerdShape {
    // A name opens a quote that nothing closes.
    ShapeStrayQuote,
    // TABs: a column empty on every row, and R's row labels under no heading.
    ShapeTabRuns,
    // Commas, below titles of words parted by a blank, with a column of date-times.
    ShapeDateTimesBelowTitles,
    // TABs, below titles of a word or two, some ending in a figure.
    ShapeTitles,
    // Commas, the last column empty on every row and its separator left out.
    ShapeRowsCutShort,
    // Single blanks, every text quoted (R's way), below more titles than rows,
    // each a value padded with blanks, as a sheet saved as text pads them.
    ShapePaddedTitles,
};

// A generated herd of made-up words in a shape, the columns and format it is
// read with (the heading taken at its line where `heading`).
struct SShapedHerd
{
    QByteArray m_Bytes;
    QString m_Columns;
    CCmnCsvFormat m_Format;
};

SShapedHerd ShapedHerd(quint32 seed, int shape, bool heading)
{
    const SScript &script = kScripts[seed % std::size(kScripts)];
    const QChar separator = shape == ShapeDateTimesBelowTitles || shape == ShapeRowsCutShort ? u','
                            : shape == ShapePaddedTitles                                     ? u' '
                                                                                             : u'\t';
    QStringList lines = QString::fromUtf8(
                            MadeUpHerd(seed, script, shape == ShapePaddedTitles ? u'\t' : separator, true))
                            .split(u'\n', Qt::SkipEmptyParts);
    QRandomGenerator random(seed * 31 + quint32(shape));
    QString columns = kHerdColumns;
    QStringList titles;
    switch (shape) {
    case ShapeStrayQuote:
        lines[2].insert(lines[2].indexOf(separator) + 1, u'"');
        break;
    case ShapeTabRuns:
        columns = QStringLiteral("0;1:13,1,;2:1,1,ID;3:12,1,Note;4:6,1,Name;5:4,1,Sex;6:5,2,Born;7:2,1,Sire;"
                                 "8:3,1,Dam;9:12,1,Colour;addidfield:1;dateformat:dd/mm/yyyy");
        for (qsizetype l = 0; l < lines.size(); ++l) {
            QStringList cells = lines.at(l).split(separator);
            cells.insert(1, l == 0 ? QStringLiteral("Note") : QString());
            if (l > 0)
                cells.prepend(QString::number(l + 40));
            lines[l] = cells.join(separator);
        }
        break;
    case ShapeDateTimesBelowTitles:
        columns.replace(QStringLiteral("7:12,1,Colour;"), QStringLiteral("7:12,1,Colour;8:12,1,Weighed;"));
        for (qsizetype l = 0; l < lines.size(); ++l) {
            lines[l] += u','
                        + (l == 0 ? QStringLiteral("Weighed")
                                  : QStringLiteral("20%1-0%2-1%3 %4:%5")
                                        .arg(10 + random.bounded(15))
                                        .arg(1 + random.bounded(9))
                                        .arg(random.bounded(10))
                                        .arg(random.bounded(24))
                                        .arg(10 + random.bounded(50)));
        }
        for (qsizetype t = 1; t < lines.size(); ++t)
            titles.append(MadeUpWord(random, script) + u' ' + MadeUpWord(random, script));
        break;
    case ShapeTitles:
        for (int t = 0; t < 5; ++t) {
            titles.append(MadeUpWord(random, script) + u':' + separator + MadeUpWord(random, script) + u' '
                          + (t % 2 == 0 ? MadeUpWord(random, script) : QString::number(1 + random.bounded(90))));
        }
        break;
    case ShapeRowsCutShort:
        for (qsizetype l = 1; l < lines.size(); ++l)
            lines[l].truncate(lines.at(l).lastIndexOf(separator));
        break;
    case ShapePaddedTitles:
        for (QString &line : lines) {
            QStringList cells = line.split(u'\t');
            for (QString &cell : cells)
                cell = u'"' + cell + u'"';
            line = cells.join(separator);
        }
        for (qsizetype t = 0; t < lines.size() + 2; ++t) {
            titles.append(QStringLiteral("\"%1 %2\"").arg(MadeUpWord(random, script), MadeUpWord(random, script))
                          + QString(2 + random.bounded(6), u' '));
        }
        break;
    }
    SShapedHerd herd{(titles + lines).join(u'\n').toUtf8() + '\n', columns, CCmnCsvFormat()};
    herd.m_Format.SetSeparator(separator);
    if (shape == ShapePaddedTitles)
        herd.m_Format.SetQuoteChar(u'"');
    herd.m_Format.SetEscapeFlag(false);
    herd.m_Format.SetHeaderFlag(heading);
    herd.m_Format.SetTableLine(titles.size() + 1);
    return herd;
}

// The file imported with the wizard's automatic choices: "" where the check
// raises nothing, else what it raised, with the seed and the file.
QString MisreadingsOfSoundFile(quint32 seed, const QByteArray &file)
{
    CBioReg reg{BioTestDefaultFieldsSettings()};
    const COrvAutomaticImport run = OrvImportAutomatically(reg, file);
    if (!run.m_Result.IsDone())
        return run.m_Result.Message();
    const QStringList misread = run.m_Messages.filter(kOrvMisreading);
    return misread.isEmpty() ? QString()
                             : QStringLiteral("seed %1: %2\n%3").arg(seed).arg(misread.join(u'\n'), QString::fromUtf8(file));
}

} // namespace

// The check of the finished register, apart from the reading: what a misreading
// leaves in the animals is named with where to change it, and a sound file
// makes no such notice.
class TestBioImportRegisterCheck : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void namesWhatAMisreadingLeaves_data();
    void namesWhatAMisreadingLeaves();
    void keepsQuietOnSoundFiles_data();
    void keepsQuietOnSoundFiles();
    void keepsQuietOnNamesOfLargerTokens();
    void keepsQuietOnCellsTheReportNames_data();
    void keepsQuietOnCellsTheReportNames();
    void namesEachCorruption_data();
    void namesEachCorruption();
    void keepsQuietOnRightImports_data();
    void keepsQuietOnRightImports();
    void keepsQuietOnNamesLikeAnotherCodePage();
    void keepsQuietOnCellsARightReadingChanges_data();
    void keepsQuietOnCellsARightReadingChanges();
    void keepsQuietOnNotesHoldingAnotherSeparator();
    void namesTextDecodedInAnotherCodePage_data();
    void namesTextDecodedInAnotherCodePage();
    void keepsQuietOnRowsAStrayQuoteWouldJoin_data();
    void keepsQuietOnRowsAStrayQuoteWouldJoin();
    void namesAMisplacedHeading_data();
    void namesAMisplacedHeading();
    void namesAOneColumnReadingOfSuchNames();
    void namesASexReadOtherwiseThanSaid_data();
    void namesASexReadOtherwiseThanSaid();
    void namesASexWordHeldAsBothSexes_data();
    void namesASexWordHeldAsBothSexes();
    void namesAColumnLeftOut_data();
    void namesAColumnLeftOut();
    void namesAColumnOfMadeUpWordsLeftOut_data();
    void namesAColumnOfMadeUpWordsLeftOut();
    void namesDaysKeptAsText_data();
    void namesDaysKeptAsText();
    void namesDaysOfMadeUpHerdsKeptAsText();
    void namesParentsByNameLeftUnlinked();
    void namesParentsKeptApartFromRowsOfTheirKey();
    void namesDatesWithDayAndMonthTraded_data();
    void namesDatesWithDayAndMonthTraded();
    void namesParentsUnlinkedOnMostRows_data();
    void namesParentsUnlinkedOnMostRows();
    void namesParentsWrittenAsNumbersLeftUnlinked_data();
    void namesParentsWrittenAsNumbersLeftUnlinked();
    void readsTheFileAsTheImportWhateverItsShape_data();
    void readsTheFileAsTheImportWhateverItsShape();

private:
    CTestSettingsScope m_Settings;
};

void TestBioImportRegisterCheck::initTestCase()
{
    CmnInitFramework(CCmnAppDescriptor());
    CmnCreateSystemSettings();
}

void TestBioImportRegisterCheck::cleanupTestCase()
{
    CmnDestroySystemSettings();
}

void TestBioImportRegisterCheck::init()
{
    BioInitTermEditableTable();
    BioCreateTerminology();
}

void TestBioImportRegisterCheck::cleanup()
{
    BioDestroyTerminology();
}

void TestBioImportRegisterCheck::namesWhatAMisreadingLeaves_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("columns");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("codec");
    // The whole notice.
    QTest::addColumn<QString>("named");

    const QString page = QStringLiteral(" on the \"%1\" page of the import.");
    QTest::newRow("separator missed")
        << QByteArray("ID;Name;Sire;Dam\n1;Rex;;\n2;Bella;;\n3;Max;1;2\n") << QStringLiteral("0;1:1,1,ID")
        << QChar(u',') << "UTF-8"
        << QStringLiteral("Possible misreading: 3 of the 3 names hold \";\" more than once (such as \"1;Rex;;\" on "
                          "line 2), as the lines of a file read as one column do: the file's separator may have been "
                          "missed. Choose the separator")
               + page.arg("Column Formatting");
    QTest::newRow("separator missed beside web addresses")
        << QByteArray("ID;Name;Web\n1;Rex;http://a/b\n2;Bella;http://c/d\n3;Max;http://e/f\n")
        << QStringLiteral("0;1:1,1,ID") << QChar(u',') << "UTF-8"
        << QStringLiteral("Possible misreading: 3 of the 3 names hold \";\" more than once (such as "
                          "\"1;Rex;http://a/b\" on line 2), as the lines of a file read as one column do: the file's "
                          "separator may have been missed. Choose the separator")
               + page.arg("Column Formatting");
    QTest::newRow("tabs read as one column")
        << QByteArray("ID\tName\n1\tRex\t\n2\tBella\t\n") << QStringLiteral("0;1:1,1,ID") << QChar(u',') << "UTF-8"
        << QStringLiteral("Possible misreading: 2 of the 2 names hold runs of blanks (such as \"1\tRex\" on line 2), "
                          "as the lines of a file read as one column do: the file's separator may have been missed. "
                          "Choose the separator")
               + page.arg("Column Formatting");
    QTest::newRow("columns aligned by blanks read as one")
        << QByteArray("ID  Name  Sire\n1  Rex  \n2  Bella  \n3  Max  1\n") << QStringLiteral("0;1:1,1,ID")
        << QChar(u',') << "UTF-8"
        << QStringLiteral("Possible misreading: 3 of the 3 names hold runs of blanks (such as \"1  Rex\" on line 2), "
                          "as the lines of a file read as one column do: the file's separator may have been missed. "
                          "Choose the separator")
               + page.arg("Column Formatting");
    // A mark the names repeat is theirs; the separator parts each line once.
    QTest::newRow("two columns read as one")
        << QByteArray("ID;Name\n1;Rex*of*Ely\n2;Bella*von*Au\n3;Max*the*First\n") << QStringLiteral("0;1:1,1,ID")
        << QChar(u',') << "UTF-8"
        << QStringLiteral("Possible misreading: the file's rows hold 2 fields parted by \";\", but the import read "
                          "them as one column, and 3 of the rows hold values beyond it (such as \"Rex*of*Ely\" on "
                          "line 2). Choose the separator")
               + page.arg("Column Formatting");
    // Half the names hold the separator twice, the rest once: no more than half is no separator missed in names.
    QTest::newRow("separator twice in half the names")
        << QByteArray("ID;Name\n1;Rex;x\n2;Bella;y\n3;Max\n4;Luna\n") << QStringLiteral("0;1:1,1,ID") << QChar(u',')
        << "UTF-8"
        << QStringLiteral("Possible misreading: the file's rows hold 2 fields parted by \";\", but the import read "
                          "them as one column, and 4 of the rows hold values beyond it (such as \"Rex\" on line 2). "
                          "Choose the separator")
               + page.arg("Column Formatting");
    QTest::newRow("parents by name beside a key of numbers")
        << QByteArray("ID,Name,Sire,Dam\n1,Rex,,\n2,Bella,,\n3,Max,,\n4,Moritz,Rex,Bella\n5,Luna,Max,Bella\n")
        << kIdNameParents << QChar(u',') << "UTF-8"
        << QStringLiteral(
               "Possible misreading: the \"Sire\" column is read as the sires, but none of the 2 animals its "
               "values name has a line of the file, while 2 of them are written as the names or keys of "
               "animals that have one (such as \"Rex\"): its values may name them by another column than the "
               "key. Check the key and the parents")
               + page.arg("Columns");
    QTest::newRow("UTF-8 read as Windows-1252")
        << QByteArray("ID,Name\n1,Zo\xc3\xab\n2,M\xc3\xbcller's Rex\n3,Bella\n")
        << QStringLiteral("0;1:1,1,ID;2:6,1,Name") << QChar(u',') << "Windows-1252"
        << QStringLiteral(
               "Possible misreading: 2 names hold the marks of text read in another code page than it was "
               "written in (such as \"Zo\u00c3\u00ab\" on line 2, with \"\u00c3\u00ab\"): the file's encoding "
               "may be another. Choose it on the \"Character Encoding\" page of the import (lines 2 and 3).");
    // The C1 control the euro sign's middle byte reads as is left out with a notice of its own.
    QTest::newRow("UTF-8 read as Latin-1")
        << QByteArray("ID,Name\n1,Rex \xe2\x82\xac\n2,Bella\n") << QStringLiteral("0;1:1,1,ID;2:6,1,Name")
        << QChar(u',') << "ISO-8859-1"
        << QStringLiteral("Possible misreading: 1 name holds the marks of text read in another code page than it was "
                          "written in (such as \"Rex \u00e2\u00ac\" on line 2, with \"\u00e2\u00ac\"): the file's "
                          "encoding may be another. Choose it on the \"Character Encoding\" page of the import (line "
                          "2).");
    QTest::newRow("keys in another letter case")
        << QByteArray("ID,Name\nab1,Rex\nAB1,Max\n") << QStringLiteral("0;1:1,1,ID;2:6,1,Name;cs:1") << QChar(u',')
        << "UTF-8"
        << QStringLiteral(
               "Possible misreading: 1 pair of animals have keys that differ only in letter case, blanks, the "
               "composition of accents or leading zeros (\"ab1\" on line 2 and \"AB1\" on line 3): each may "
               "be one animal written two ways. Check the key and its letter case")
               + page.arg("Columns");
    // Each compared with the first key it looks like, not with the last.
    QTest::newRow("three keys alike")
        << QByteArray("ID,Name\nNL 123,Rex\nNL123,Max\nnl123,Bella\n")
        << QStringLiteral("0;1:1,1,ID;2:6,1,Name;cs:1") << QChar(u',') << "UTF-8"
        << QStringLiteral(
               "Possible misreading: 2 pairs of animals have keys that differ only in letter case, blanks, the "
               "composition of accents or leading zeros (\"NL 123\" on line 2 and \"NL123\" on line 3, \"NL 123\" "
               "on line 2 and \"nl123\" on line 4): each may be one animal written two ways. Check the key and its "
               "letter case")
               + page.arg("Columns");
    // The Kelvin sign is a "K" once composed: a key beyond ASCII meets the
    // ASCII key it folds to.
    QTest::newRow("keys alike within and beyond ASCII")
        << QByteArray("ID,Name\nK7X,Rex\n\xe2\x84\xaa" "7x,Max\n") << QStringLiteral("0;1:1,1,ID;2:6,1,Name;cs:1")
        << QChar(u',') << "UTF-8"
        << QStringLiteral(
               "Possible misreading: 1 pair of animals have keys that differ only in letter case, blanks, the "
               "composition of accents or leading zeros (\"K7X\" on line 2 and \"\u212a7x\" on line 3): each may "
               "be one animal written two ways. Check the key and its letter case")
               + page.arg("Columns");
    {
        // Many keys, each met again in another letter case: every one is
        // found, however the table placed the keys before it.
        QByteArray many("ID,Name\n");
        for (int n = 1; n <= 300; ++n)
            many += "K" + QByteArray::number(n) + "X,Rex " + QByteArray::number(n) + "\n";
        for (int n = 1; n <= 300; ++n)
            many += "k" + QByteArray::number(n) + "x,Max " + QByteArray::number(n) + "\n";
        QTest::newRow("many keys in another letter case")
            << many << QStringLiteral("0;1:1,1,ID;2:6,1,Name;cs:1") << QChar(u',') << "UTF-8"
            << QStringLiteral(
                   "Possible misreading: 300 pairs of animals have keys that differ only in letter case, blanks, "
                   "the composition of accents or leading zeros (\"K1X\" on line 2 and \"k1x\" on line 302, "
                   "\"K2X\" on line 3 and \"k2x\" on line 303, \"K3X\" on line 4 and \"k3x\" on line 304, 297 "
                   "more): each may be one animal written two ways. Check the key and its letter case")
                   + page.arg("Columns");
    }
    QTest::newRow("keys with blanks")
        << QByteArray("ID,Name\nNL 123,Rex\nNL123,Max\nNL 124,Bella\n") << QStringLiteral("0;1:1,1,ID;2:6,1,Name")
        << QChar(u',') << "UTF-8"
        << QStringLiteral(
               "Possible misreading: 1 pair of animals have keys that differ only in letter case, blanks, the "
               "composition of accents or leading zeros (\"NL 123\" on line 2 and \"NL123\" on line 3): each "
               "may be one animal written two ways. Check the key and its letter case")
               + page.arg("Columns");
    // Latin-2's "\u015b" is Latin-1's pilcrow, which no name holds between letters.
    QTest::newRow("Latin-2 read as Latin-1")
        << QByteArray("ID,Name\n1,Wi\xb6niewska\n2,Rex\n") << QStringLiteral("0;1:1,1,ID;2:6,1,Name")
        << QChar(u',') << "ISO-8859-1"
        << QStringLiteral("Possible misreading: 1 name holds the marks of text read in another code page than it was "
                          "written in (such as \"Wi\u00b6niewska\" on line 2, with \"\u00b6\"): the file's encoding "
                          "may be another. Choose it on the \"Character Encoding\" page of the import (line 2).");
    QTest::newRow("names from a sex column")
        << QByteArray("ID,Name,Sex\n1,Rex,M\n2,Bella,F\n3,Max,M\n4,Luna,F\n5,Bob,M\n6,Ann,F\n")
        << QStringLiteral("0;1:1,1,ID;2:12,1,Called;3:6,1,Sex") << QChar(u',') << "UTF-8"
        << QStringLiteral("Possible misreading: the \"Sex\" column is read as the names, but its 6 values are 2 words "
                          "recurring (such as \"M\" on line 2), as a sex column's are. Check the columns' meanings")
               + page.arg("Columns");
    // A sex column of three words, as one of unknown sexes has.
    QTest::newRow("names from a sex column of three words")
        << QByteArray("ID,Name,Sex\n1,Rex,M\n2,Bella,F\n3,Max,U\n4,Luna,F\n5,Bob,M\n6,Ann,U\n7,Ida,F\n8,Eva,M\n")
        << QStringLiteral("0;1:1,1,ID;2:12,1,Called;3:6,1,Sex") << QChar(u',') << "UTF-8"
        << QStringLiteral("Possible misreading: the \"Sex\" column is read as the names, but its 8 values are 3 words "
                          "recurring (such as \"M\" on line 2), as a sex column's are. Check the columns' meanings")
               + page.arg("Columns");
    QTest::newRow("names from a date column")
        << QByteArray("ID,Name,Born\n1,Rex,01/02/2015\n2,Bella,03/04/2016\n3,Max,05/06/2017\n")
        << QStringLiteral("0;1:1,1,ID;2:12,1,Called;3:6,1,Born") << QChar(u',') << "UTF-8"
        << QStringLiteral("Possible misreading: the \"Born\" column is read as the names, but 3 of its 3 values are "
                          "dates (such as \"01/02/2015\" on line 2). Check the columns' meanings")
               + page.arg("Columns");
    QTest::newRow("sexes from a key column")
        << QByteArray("ID,Name,Tag\n1,Rex,T11\n2,Bella,T12\n3,Max,T13\n4,Luna,T14\n5,Bob,T15\n6,Ann,T16\n"
                      "7,Ida,T17\n8,Eva,T18\n")
        << QStringLiteral("0;1:1,1,ID;2:6,1,Name;3:4,1,Tag") << QChar(u',') << "UTF-8"
        << QStringLiteral("Possible misreading: the \"Tag\" column is read as the sexes, but its values hardly recur "
                          "(such as \"T11\" on line 2), as keys and names do not. Check the columns' meanings")
               + page.arg("Columns");
    QTest::newRow("dates in another format")
        << QByteArray("ID,Name,Born\n1,Rex,2018-31-12\n2,Bella,2019-30-11\n")
        << QStringLiteral("0;1:1,1,ID;2:6,1,Name;3:5,2,Born;dateformat:yyyy-mm-dd") << QChar(u',') << "UTF-8"
        << QStringLiteral("Possible misreading: the \"Born\" column holds 2 dates in the file, but the register "
                          "lacks 2 of them (such as \"2018-31-12\" on line 2): they may be read in another format. "
                          "Check the columns' meanings")
               + page.arg("Columns");
}

void TestBioImportRegisterCheck::namesWhatAMisreadingLeaves()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, columns);
    QFETCH(QChar, separator);
    QFETCH(QString, codec);
    QFETCH(QString, named);
    QCOMPARE(Misreadings(file, columns, separator, codec), QStringList{named});
}

void TestBioImportRegisterCheck::keepsQuietOnSoundFiles_data()
{
    QTest::addColumn<QByteArray>("file");

    QTest::newRow("a herd") << QByteArray("ID,Name,Sire,Dam,Sex,Born\n0101,Rex,,,M,12/03/2015\n0102,Bella,,,F,"
                                          "01/02/2016\n0103,Max,0101,0102,M,05/06/2018\n");
    QTest::newRow("parents all bought in")
        << QByteArray("ID,Name,Sire,Dam\n1,Rex,S1,D1\n2,Bella,S2,D1\n3,Max,S2,D2\n");
    QTest::newRow("initials, particles and hyphens")
        << QByteArray("ID,Name\n1,Ch. A.B. Rex v.d. Hoeve\n2,Jean-Pierre-Paul de l'Ours\n3,\"Bella (\"\"B.\"\")\"\n");
    QTest::newRow("accents read as written")
        << QByteArray("ID,Name\n1,Zo\xc3\xab\n2,M\xc3\xbcller's \xc3\x89" "clair\n3,\xc3\x85sa \xc3\x98stby\n");
    QTest::newRow("tags that differ in leading zeros, each a line")
        << QByteArray("ID,Name,Sire\n0918,Rex,\n918,Max,\n0919,Pup,918\n");
    QTest::newRow("bought-in parents that differ in leading zeros")
        << QByteArray("ID,Name,Sire,Dam\n1,Rex,586A,\n2,Bella,0586A,\n3,Max,,\n");
    QTest::newRow("words for no parent in every form")
        << QByteArray("ID,Name,Sire,Dam\n1,Rex,0,unknown\n2,Bella,-,NA\n3,Max,?,0\n");
    QTest::newRow("a column of one word for nothing") << QByteArray("ID,Name,Weight\n1,Rex,NA\n2,Bella,NA\n");
    // Each season was named as no date when it was read: nothing was dropped unsaid.
    QTest::newRow("a birth-date column of seasons alone")
        << QByteArray("ID,Name,Born\n1,Rex,voorjaar 2011\n2,Bella,\n3,Max,printemps 2016\n");
    QTest::newRow("a sex column of one word no table knows") << QByteArray("ID,Name,Sex\n1,Rex,X\n2,Bella,X\n");
    // Marks a file parted by tabs holds in its names are the names' own.
    QTest::newRow("two blanks in every name of a TAB file")
        << QByteArray("ID\tName\tSire\n1\tRex  of Ely\t\n2\tBella  Donna\t\n3\tMax  Junior\t1\n");
    QTest::newRow("a mark recurring in every name")
        << QByteArray("ID,Name,Sire\n1,Rex*of*Ely,\n2,Bella*von*Au,\n3,Max*the*First,1\n");
    QTest::newRow("a comma once in each name")
        << QByteArray("ID,Name\n1,\"Rex, Jr\"\n2,\"Bella, II\"\n3,\"Max, Sr\"\n");
    // A mark that recurs inside a larger token is the token's, not a separator missed.
    QTest::newRow("spreadsheet formulas with web addresses")
        << QByteArray("ID,Name\n1,\"=HYPERLINK(\"\"http://a/b\"\",\"\"Rex\"\")\"\n"
                      "2,\"=HYPERLINK(\"\"http://a/b\"\",\"\"Bella\"\")\"\n3,Max\n");
    QTest::newRow("formulas")
        << QByteArray("ID,Name\n1,\"=HYPERLINK(\"\"photos/a/rex.jpg\"\",\"\"Rex\"\")\"\n"
                      "2,\"=HYPERLINK(\"\"photos/a/max.jpg\"\",\"\"Max\"\")\"\n");
    QTest::newRow("web addresses")
        << QByteArray("ID,Name\n1,Rex https://stud.example/dogs/1\n2,Max https://stud.example/dogs/2\n");
    QTest::newRow("dates") << QByteArray("ID,Name\n1,Rex 21/03/2019\n2,Max 1984/3/21\n");
    QTest::newRow("times") << QByteArray("ID,Name\n1,Rex at 12:30:05\n2,Max at 9:05:00\n");
    QTest::newRow("paths")
        << QByteArray("ID,Name\n1,/home/stud/rex.jpg\n2,/home/stud/max.jpg\n3,C:\\stud\\dogs\\luna.jpg\n");
}

// Through the wizard's automatic choices.
void TestBioImportRegisterCheck::keepsQuietOnSoundFiles()
{
    QFETCH(QByteArray, file);
    CBioReg reg{BioTestDefaultFieldsSettings()};
    const COrvAutomaticImport run = OrvImportAutomatically(reg, file);
    QVERIFY2(run.m_Result.IsDone(), qPrintable(run.m_Result.Message()));
    QCOMPARE(run.m_Messages.filter(kOrvMisreading), QStringList());
}

// Generated herds whose names hold marks inside larger tokens, read with the
// wizard's automatic choices: none is said to be one column.
void TestBioImportRegisterCheck::keepsQuietOnNamesOfLargerTokens()
{
    for (quint32 seed = kFirstTokenSeed; seed < kFirstTokenSeed + kTokenSeeds; ++seed) {
        const QString misread = MisreadingsOfSoundFile(seed, TokenNameHerd(seed, u','));
        QVERIFY2(misread.isEmpty(), qPrintable(misread));
    }
}

// The same herds written with ";" and read as one column: the separator the
// reading missed recurs as often in every line, whatever tokens the names hold.
void TestBioImportRegisterCheck::namesAOneColumnReadingOfSuchNames()
{
    for (quint32 seed = kFirstTokenSeed; seed < kFirstTokenSeed + kTokenSeeds; ++seed) {
        const QByteArray file = TokenNameHerd(seed, u';');
        const QStringList named = Misreadings(file, QStringLiteral("0;1:1,1,ID"), u'|', QStringLiteral("UTF-8"));
        QVERIFY2(named.size() == 1 && named.first().contains(QStringLiteral("names hold \";\" more than once")),
                 qPrintable(QStringLiteral("seed %1: %2\n%3").arg(seed).arg(named.join(u'\n'), QString::fromUtf8(file))));
    }
}

void TestBioImportRegisterCheck::keepsQuietOnCellsTheReportNames_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("columns");

    // Each is its own sire: the report names every such cell, left unlinked.
    QTest::newRow("animals their own sires")
        << QByteArray("ID,Name,Sire\nA1,Rex,A1\nA2,Bella,A2\nA3,Max,A3\nA4,Luna,A4\n")
        << QStringLiteral("0;1:1,1,ID;2:6,1,Name;3:2,1,Sire");
    // An outside parent written once in the other parent's column: a slip the
    // import names, not a word for no parent.
    QTest::newRow("an outside sire once a dam")
        << QByteArray("ID,Name,Sire,Dam\nA1,Rex,X9,\nA2,Bella,X9,\nA3,Max,,X9\n")
        << QStringLiteral("0;1:1,1,ID;2:6,1,Name;3:2,1,Sire;4:3,1,Dam");
    // One number repeated, named as no date on each line.
    QTest::newRow("a birth-date column of one number")
        << QByteArray("ID,Name,Born\nA1,Rex,0\nA2,Bella,0\nA3,Max,0\nA4,Luna,0\n")
        << QStringLiteral("0;1:1,1,ID;2:6,1,Name;3:5,2,Born;dateformat:dd/mm/yyyy");
    // Two sires that are females of the file: an error of the file, which the import names.
    QTest::newRow("two females in the sires' column")
        << QByteArray("ID,Name,Sex,Sire\nA1,Bella,F,\nA2,Luna,F,\nA3,Max,M,A1\nA4,Ida,F,A2\n")
        << QStringLiteral("0;1:1,1,ID;2:6,1,Name;3:4,1,Sex;4:2,1,Sire");
    // The register holds the one date: a column of which it holds a value was not dropped.
    QTest::newRow("a birth-date column of one date among numbers")
        << QByteArray("ID,Name,Born\nA1,Rex,0\nA2,Bella,7\nA3,Max,12/03/2015\nA4,Luna,0\n")
        << QStringLiteral("0;1:1,1,ID;2:6,1,Name;3:5,2,Born;dateformat:dd/mm/yyyy");
    // A two-digit year as far from the file's years in either century: neither is nearer.
    QTest::newRow("a two-digit year halfway between centuries")
        << QByteArray("ID,Name,Born\nA1,Rex,01/02/1990\nA2,Bella,01/02/2010\nA3,Max,01/02/50\n")
        << QStringLiteral("0;1:1,1,ID;2:6,1,Name;3:5,2,Born;dateformat:dd/mm/yyyy");
}

// Cells the report names, each as what it is, are no misreading for the check.
void TestBioImportRegisterCheck::keepsQuietOnCellsTheReportNames()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, columns);
    QCOMPARE(Misreadings(file, columns, u',', QStringLiteral("UTF-8")), QStringList());
}

void TestBioImportRegisterCheck::namesEachCorruption_data()
{
    QTest::addColumn<int>("corruption");
    // What the notice says; empty where none is due.
    QTest::addColumn<QString>("named");
    // The script of the names, Latin-2's letters where not said.
    QTest::addColumn<int>("script");
    // The file's code page, UTF-8 where not said.
    QTest::addColumn<QString>("codec");

    QTest::newRow("nothing changed") << int(CorruptNothing) << QString() << 0 << QStringLiteral("UTF-8");
    QTest::newRow("nothing changed, Cyrillic") << int(CorruptNothing) << QString() << 1 << QStringLiteral("UTF-8");
    // Windows-1251's letters are all letters of Latin-1: only the file's bytes tell.
    QTest::newRow("Cyrillic read as Windows-1252") << int(CorruptCyrillicAsLatin1)
                                                   << QStringLiteral("the file's encoding may be another") << 1 << QStringLiteral("UTF-8");
    QTest::newRow("Cyrillic read as Windows-1252 in most names")
        << int(CorruptCyrillicAsLatin1Most) << QStringLiteral("the file's encoding may be another") << 1
        << QStringLiteral("UTF-8");
    // No more than half the cells held otherwise is no code page of the file.
    QTest::newRow("Cyrillic read as Windows-1252 in half the names")
        << int(CorruptCyrillicAsLatin1Half) << QString() << 1 << QStringLiteral("UTF-8");
    QTest::newRow("names shifted a column") << int(CorruptShiftNames)
                                            << QStringLiteral("the value the file writes in the column after it") << 0 << QStringLiteral("UTF-8");
    QTest::newRow("a date column emptied") << int(CorruptEmptyDates)
                                           << QStringLiteral("dates in the file, but the register lacks") << 0 << QStringLiteral("UTF-8");
    QTest::newRow("one date lost") << int(CorruptOneDateLost)
                                   << QStringLiteral("but the register lacks it, as it lacks 1 of the column's") << 0
                                   << QStringLiteral("UTF-8");
    QTest::newRow("sexes read from the names") << int(CorruptSexesUnknown)
                                               << QStringLiteral("the sexes may be read from another column") << 0 << QStringLiteral("UTF-8");
    QTest::newRow("sexes swapped") << int(CorruptSexesSwapped)
                                   << QStringLiteral("the sexes may be read from another column") << 0 << QStringLiteral("UTF-8");
    QTest::newRow("Latin-2 read as Latin-1") << int(CorruptLatin2AsLatin1)
                                             << QStringLiteral("the file's encoding may be another") << 0 << QStringLiteral("UTF-8");
    // Bytes UTF-8 cannot read leave the replacement character; in a file of
    // Latin-2, only the names show it.
    QTest::newRow("Latin-2 read as UTF-8") << int(CorruptLatin2AsUtf8)
                                           << QStringLiteral("the file's encoding may be another") << 0
                                           << QStringLiteral("ISO-8859-2");
    QTest::newRow("UTF-8 read as Latin-1") << int(CorruptUtf8AsLatin1)
                                           << QStringLiteral("the file's encoding may be another") << 0 << QStringLiteral("UTF-8");
    QTest::newRow("a column dropped") << int(CorruptDropColumn)
                                      << QStringLiteral("\"Colour\" column holds") << 0 << QStringLiteral("UTF-8");
    QTest::newRow("links broken") << int(CorruptBreakLinks) << QStringLiteral("links no parent on") << 0 << QStringLiteral("UTF-8");
    QTest::newRow("day and month traded") << int(CorruptDayMonthTraded)
                                          << QStringLiteral("the day and the month the other way round") << 0
                                          << QStringLiteral("UTF-8");
    QTest::newRow("sires and dams swapped") << int(CorruptParentsSwapped)
                                            << QStringLiteral("the sires' and the dams' columns may be the other way round")
                                            << 0 << QStringLiteral("UTF-8");
    QTest::newRow("sires and dams swapped, each kept apart")
        << int(CorruptParentsKeptApart)
        << QStringLiteral("links are females of the file, or kept apart from one") << 0 << QStringLiteral("UTF-8");
    QTest::newRow("a word for no parent made an animal") << int(CorruptNoParentWordAnimal)
                                                         << QStringLiteral("the file's word for no parent") << 0
                                                         << QStringLiteral("UTF-8");
    QTest::newRow("a word for no parent in both columns made an animal")
        << int(CorruptNoParentWordInBothColumns) << QStringLiteral("it may be the file's word for no parent") << 0
        << QStringLiteral("UTF-8");
    QTest::newRow("marks for no parent made a sire")
        << int(CorruptNoParentMarksAnimal) << QStringLiteral("holds no letter or digit, is a parent of") << 0
        << QStringLiteral("UTF-8");
    QTest::newRow("a century swapped") << int(CorruptCentury)
                                       << QStringLiteral("the century of its two-digit years may be another") << 0 << QStringLiteral("UTF-8");
    QTest::newRow("a century later") << int(CorruptCenturyLater)
                                     << QStringLiteral("the century of its two-digit years may be another") << 0
                                     << QStringLiteral("UTF-8");
}

// A right import of generated herds, its register then changed as a misreading
// would leave it, one kind at a time: the check names each, and nothing where
// nothing changed.
void TestBioImportRegisterCheck::namesEachCorruption()
{
    QFETCH(int, corruption);
    QFETCH(QString, named);
    QFETCH(int, script);
    QFETCH(QString, codec);
    for (quint32 seed = kFirstHerdSeed; seed < kFirstHerdSeed + kHerdSeeds; ++seed) {
        const QByteArray utf8 = MadeUpHerd(seed, kScripts[script], u',', true);
        const QByteArray file =
            codec == u"UTF-8" ? utf8 : QTextCodec::codecForName(codec.toLatin1())->fromUnicode(QString::fromUtf8(utf8));
        const QStringList said = Misreadings(file, kHerdColumns, u',', codec,
                                             [corruption](CBioReg &reg) { Corrupt(reg, corruption); });
        const bool right = named.isEmpty() ? said.isEmpty() : !said.filter(named).isEmpty();
        QVERIFY2(right, qPrintable(QStringLiteral("seed %1: %2\n%3")
                                       .arg(seed)
                                       .arg(said.join(u'\n'), QString::fromUtf8(utf8))));
    }
}

void TestBioImportRegisterCheck::keepsQuietOnRightImports_data()
{
    QTest::addColumn<int>("script");
    for (int script = 0; script < int(std::size(kScripts)); ++script)
        QTest::addRow("script %d", script) << script;
}

// Generated herds in a script of made-up words, names with two blanks and
// recurring marks, TAB between the cells, read with the wizard's automatic
// choices: the check raises nothing.
void TestBioImportRegisterCheck::keepsQuietOnRightImports()
{
    QFETCH(int, script);
    for (quint32 seed = kFirstHerdSeed; seed < kFirstHerdSeed + kHerdSeeds; ++seed) {
        const QString misread = MisreadingsOfSoundFile(seed, MadeUpHerd(seed, kScripts[script], u'\t', false));
        QVERIFY2(misread.isEmpty(), qPrintable(misread));
    }
}

// Generated herds of made-up names whose letters look like another code
// page's marks, read right as UTF-8: the file's bytes write them as held.
void TestBioImportRegisterCheck::keepsQuietOnNamesLikeAnotherCodePage()
{
    for (quint32 seed = kFirstHerdSeed; seed < kFirstHerdSeed + kHerdSeeds; ++seed) {
        for (const QChar separator : {u'\t', u','}) {
            const QString misread = MisreadingsOfSoundFile(seed, MadeUpHerd(seed, kMarkLikeScript, separator, false));
            QVERIFY2(misread.isEmpty(), qPrintable(misread));
        }
    }
}

void TestBioImportRegisterCheck::keepsQuietOnCellsARightReadingChanges_data()
{
    QTest::addColumn<int>("script");
    QTest::addColumn<QChar>("separator");
    for (int script = 0; script < int(std::size(kScripts)); ++script) {
        QTest::addRow("script %d, TAB", script) << script << QChar(u'\t');
        QTest::addRow("script %d, comma", script) << script << QChar(u',');
    }
}

// Generated herds whose names the reading changes as it should, a formula's
// mark dropped and a line end held as LF, read with the wizard's automatic
// choices: the check raises nothing.
void TestBioImportRegisterCheck::keepsQuietOnCellsARightReadingChanges()
{
    QFETCH(int, script);
    QFETCH(QChar, separator);
    for (quint32 seed = kFirstHerdSeed; seed < kFirstHerdSeed + kHerdSeeds; ++seed) {
        const QString misread = MisreadingsOfSoundFile(seed, MarkedNamesHerd(seed, kScripts[script], separator));
        QVERIFY2(misread.isEmpty(), qPrintable(misread));
    }
}

// Generated herds parted by ";" whose quoted notes hold one comma each: the
// check's own reading parts them by ";", and finds the heading where it is.
void TestBioImportRegisterCheck::keepsQuietOnNotesHoldingAnotherSeparator()
{
    for (quint32 seed = kFirstTokenSeed; seed < kFirstTokenSeed + kTokenSeeds; ++seed) {
        const QString misread = MisreadingsOfSoundFile(seed, QuotedNotesHerd(seed));
        QVERIFY2(misread.isEmpty(), qPrintable(misread));
    }
}

void TestBioImportRegisterCheck::namesTextDecodedInAnotherCodePage_data()
{
    QTest::addColumn<int>("script");
    // The code page the file is written in, and the one it is read in.
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("read");
    // -1 for the made-up letters that look like another code page's marks.
    for (int script = -1; script < int(std::size(kScripts)) - 1; ++script)
        QTest::addRow("script %d, UTF-8 read as Windows-1252", script) << script << "UTF-8" << "Windows-1252";
    QTest::newRow("script 1, UTF-8 read as Latin-1") << 1 << "UTF-8" << "ISO-8859-1";
    QTest::newRow("script -1, UTF-8 read as Latin-1") << -1 << "UTF-8" << "ISO-8859-1";
    QTest::newRow("script 0, Latin-2 read as Latin-1") << 0 << "ISO-8859-2" << "ISO-8859-1";
}

// Generated herds of made-up names in any script, their bytes read in another
// code page than they were written in by the import itself: named, whatever
// the names' letters.
void TestBioImportRegisterCheck::namesTextDecodedInAnotherCodePage()
{
    QFETCH(int, script);
    QFETCH(QString, written);
    QFETCH(QString, read);
    for (quint32 seed = kFirstHerdSeed; seed < kFirstHerdSeed + kHerdSeeds; ++seed) {
        const QByteArray utf8 = MadeUpHerd(seed, script < 0 ? kMarkLikeScript : kScripts[script], u',', true);
        const QByteArray file =
            written == u"UTF-8" ? utf8 : QTextCodec::codecForName(written.toLatin1())->fromUnicode(QString::fromUtf8(utf8));
        const QStringList said = Misreadings(file, kHerdColumns, u',', read);
        QVERIFY2(said.filter(QStringLiteral(" the marks of text read in another code page")).size() == 1,
                 qPrintable(QStringLiteral("seed %1: %2\n%3").arg(seed).arg(said.join(u'\n'), QString::fromUtf8(utf8))));
    }
}

void TestBioImportRegisterCheck::keepsQuietOnRowsAStrayQuoteWouldJoin_data()
{
    keepsQuietOnRightImports_data();
}

// Generated herds whose names open quotes that no cell closes, read with the
// wizard's automatic choices, which read each such quote as a character: a
// record of the check's own reading that runs over rows of the import holds
// the sexes of the rows below, and tells nothing of its animal.
void TestBioImportRegisterCheck::keepsQuietOnRowsAStrayQuoteWouldJoin()
{
    QFETCH(int, script);
    for (quint32 seed = kFirstHerdSeed; seed < kFirstHerdSeed + kHerdSeeds; ++seed) {
        // A line end of CR alone is one as well inside the record that runs on.
        for (const QString &lineEnd : {QStringLiteral("\n"), QStringLiteral("\r")}) {
            const QString misread = MisreadingsOfSoundFile(seed, StrayQuoteHerd(seed, kScripts[script], lineEnd));
            QVERIFY2(misread.isEmpty(), qPrintable(misread));
        }
    }
}

void TestBioImportRegisterCheck::namesAMisplacedHeading_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("columns");
    QTest::addColumn<bool>("heading");
    // Empty where nothing is due.
    QTest::addColumn<QString>("named");

    QTest::newRow("a heading read as a row")
        << QByteArray("ID,Name,Sire\nA1,Rex,\nA2,Bella,A1\nA3,Max,A1\n")
        << QStringLiteral("0;1:1,1,ID;2:6,1,Name;3:2,1,Sire") << false
        << QStringLiteral("line 1 reads as the file's heading, its cells words over the figures of the rows below, but "
                          "it became an animal (\"Name\")");
    // Names alone, no heading: the first line of names is a row like the others.
    QTest::newRow("a first row of names alone")
        << QByteArray("Rex,,\nBella,,\nMax,Rex,Bella\nLuna,Rex,Bella\nIda,Max,Luna\n")
        << QStringLiteral("0;1:1,1,Name;2:2,1,Sire;3:3,1,Dam") << false << QString();
}

// Where the heading line stands against the rows, as the check's own reading finds it.
void TestBioImportRegisterCheck::namesAMisplacedHeading()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, columns);
    QFETCH(bool, heading);
    QFETCH(QString, named);
    const QStringList said = Misreadings(file, columns, u',', QStringLiteral("UTF-8"), {}, heading);
    QVERIFY2(named.isEmpty() ? said.isEmpty() : said.filter(named).size() == 1, qPrintable(said.join(u'\n')));
}

void TestBioImportRegisterCheck::namesASexReadOtherwiseThanSaid_data()
{
    // The sex the register holds the geldings as; -1 for as read.
    QTest::addColumn<int>("held");
    // Empty where nothing is due.
    QTest::addColumn<QString>("named");
    // Whether the geldings' rows lack their last cell, which the check's own
    // reading then does not weigh cell by cell.
    QTest::addColumn<bool>("shortRows");

    QTest::newRow("geldings held male, as said") << -1 << QString() << false;
    QTest::newRow("geldings held female")
        << 2 << QStringLiteral("which the report says was read as male, but the register holds its animal female")
        << false;
    QTest::newRow("geldings held of no sex")
        << 0 << QStringLiteral("which the report says was read as male, but the register holds its animal of no sex")
        << false;
    QTest::newRow("geldings on short rows held male, as said") << -1 << QString() << true;
    QTest::newRow("geldings on short rows held female")
        << 2 << QStringLiteral("which the report says was read as male, but the register holds its animal female")
        << true;
}

// Generated herds whose males among the offspring are geldings, which the
// report says were read as male: the check holds each to it.
void TestBioImportRegisterCheck::namesASexReadOtherwiseThanSaid()
{
    QFETCH(int, held);
    QFETCH(QString, named);
    QFETCH(bool, shortRows);
    // A gelding's word read otherwise: the offspring's males, all geldings, held so.
    const TChange geldingsHeld = [held](CBioReg &reg) {
        for (CBioRegRecord *animal : Animals(reg)) {
            if (animal->m_Sex == 1 && animal->m_Sire > 0)
                animal->m_Sex = held;
        }
    };
    for (quint32 seed = kFirstHerdSeed; seed < kFirstHerdSeed + kHerdSeeds; ++seed) {
        QByteArray file = MadeUpHerd(seed, kScripts[seed % std::size(kScripts)], u',', true, true);
        if (!file.contains("gelding") && !file.contains("Wallach") && !file.contains("hongre"))
            continue;
        if (shortRows) {
            QList<QByteArray> lines = file.split('\n');
            for (QByteArray &line : lines) {
                if (line.contains(",gelding,") || line.contains(",Wallach,") || line.contains(",hongre,"))
                    line.truncate(line.lastIndexOf(','));
            }
            file = lines.join('\n');
        }
        const QStringList said = Misreadings(file, kHerdColumns, u',', QStringLiteral("UTF-8"),
                                             held >= 0 ? geldingsHeld : TChange());
        const bool right = named.isEmpty() ? said.isEmpty() : said.filter(named).size() == 1;
        QVERIFY2(right, qPrintable(QStringLiteral("seed %1: %2\n%3").arg(seed).arg(said.join(u'\n'), QString::fromUtf8(file))));
    }
}

void TestBioImportRegisterCheck::namesASexWordHeldAsBothSexes_data()
{
    QTest::addColumn<QByteArray>("file");
    // How many of the animals written "M", none a parent, the register holds female.
    QTest::addColumn<int>("changed");
    // Empty where nothing is due.
    QTest::addColumn<QString>("named");

    const QByteArray three("ID,Name,Sex,Sire,Dam\nA1,Rex,M,,\nA2,Bella,F,,\nA3,Max,M,A1,A2\nA4,Luna,F,A1,A2\n"
                           "A5,Bob,M,A1,A2\n");
    const QByteArray five = three + "A6,Otto,M,A1,A2\nA7,Udo,M,A1,A2\n";
    QTest::newRow("none") << five << 0 << QString();
    // One may be an animal the parents' roles proved of the other sex.
    QTest::newRow("one of three") << three << 1 << QString();
    QTest::newRow("two of five")
        << five << 2
        << QStringLiteral("the \"Sex\" column writes \"M\" for 5 animals, but the register holds 3 of them male "
                          "and 2 female");
}

// A word of the sexes whose animals the register holds of both sexes, in
// earnest, was not read as the sex.
void TestBioImportRegisterCheck::namesASexWordHeldAsBothSexes()
{
    QFETCH(QByteArray, file);
    QFETCH(int, changed);
    QFETCH(QString, named);
    const TChange change = [changed](CBioReg &reg) {
        int left = changed;
        for (CBioRegRecord *animal : Animals(reg)) {
            // Offspring only: a sire held female is a parent of the other sex, which another rule names.
            if (left > 0 && animal->m_Sex == 1 && animal->m_Sire > 0) {
                animal->m_Sex = 2;
                --left;
            }
        }
    };
    const QStringList said = Misreadings(file, QStringLiteral("0;1:1,1,ID;2:6,1,Name;3:4,1,Sex;4:2,1,Sire;5:3,1,Dam"),
                                         u',', QStringLiteral("UTF-8"), change);
    QVERIFY2(named.isEmpty() ? said.isEmpty() : said.filter(named).size() == 1, qPrintable(said.join(u'\n')));
}

void TestBioImportRegisterCheck::namesAColumnLeftOut_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("columns");
    // Whether the program deduced the columns, rather than the user setting them.
    QTest::addColumn<bool>("deduced");
    // Empty where nothing is due.
    QTest::addColumn<QString>("named");

    const QString idNameX = QStringLiteral("0;1:1,1,ID;2:6,1,Name;3:13,1,X");
    const QString xIdName = QStringLiteral("0;1:13,1,X;2:1,1,ID;3:6,1,Name");
    const QString notImported = QStringLiteral("the \"X\" column is not imported, though its 3 values are neither "
                                               "row numbers nor the file's line numbers (such as \"%1\" on line %2)");
    QTest::newRow("words") << QByteArray("ID,Name,X\nA1,Rex,brown\nA2,Bella,black\nA3,Max,brown\n") << idNameX
                           << true << notImported.arg("brown").arg(2);
    QTest::newRow("one word") << QByteArray("ID,Name,X\nA1,Rex,\nA2,Bella,brown\nA3,Max,\n") << idNameX << true
                              << QStringLiteral("the \"X\" column is not imported, though its 1 value is neither "
                                                "row numbers nor the file's line numbers (such as \"brown\" on line 3)");
    QTest::newRow("numbers that count nothing")
        << QByteArray("ID,Name,X\nA1,Rex,12\nA2,Bella,7\nA3,Max,30\n") << idNameX << true
        << notImported.arg("12").arg(2);
    QTest::newRow("row numbers but one")
        << QByteArray("X,ID,Name\n1,A1,Rex\n2,A2,Bella\n4,A3,Max\n") << xIdName << true
        << notImported.arg("4").arg(4);
    QTest::newRow("row numbers from 1") << QByteArray("X,ID,Name\n1,A1,Rex\n2,A2,Bella\n3,A3,Max\n") << xIdName
                                        << true << QString();
    QTest::newRow("row numbers from 0") << QByteArray("X,ID,Name\n0,A1,Rex\n1,A2,Bella\n2,A3,Max\n") << xIdName
                                        << true << QString();
    // A blank line is no row: the count goes on from the row before.
    QTest::newRow("row numbers over a blank line")
        << QByteArray("X,ID,Name\n1,A1,Rex\n\n2,A2,Bella\n3,A3,Max\n") << xIdName << true << QString();
    QTest::newRow("the file's line numbers")
        << QByteArray("X,ID,Name\n2,A1,Rex\n3,A2,Bella\n4,A3,Max\n") << xIdName << true << QString();
    QTest::newRow("the file's line numbers past a blank line")
        << QByteArray("X,ID,Name\n2,A1,Rex\n\n4,A2,Bella\n5,A3,Max\n") << xIdName << true << QString();
    QTest::newRow("row labels under no heading")
        << QByteArray("ID,Name\n541,A1,Rex\n542,A2,Bella\n600,A3,Max\n") << QStringLiteral("0;1:13,1,;2:1,1,ID;3:6,1,Name")
        << true << QString();
    QTest::newRow("names as row labels under no heading")
        << QByteArray("ID,Name\nfirst,A1,Rex\nsecond,A2,Bella\nthird,A3,Max\n")
        << QStringLiteral("0;1:13,1,;2:1,1,ID;3:6,1,Name") << true << QString();
    QTest::newRow("numbers that rise under an empty heading")
        << QByteArray(",ID,Name\n541,A1,Rex\n542,A2,Bella\n600,A3,Max\n")
        << QStringLiteral("0;1:13,1,;2:1,1,ID;3:6,1,Name") << true << QString();
    QTest::newRow("numbers that fall under an empty heading")
        << QByteArray(",ID,Name\n600,A1,Rex\n542,A2,Bella\n541,A3,Max\n")
        << QStringLiteral("0;1:13,1,;2:1,1,ID;3:6,1,Name") << true
        << QStringLiteral("column 1 is not imported, though its 3 values are neither row numbers nor the file's line "
                          "numbers (such as \"600\" on line 2)");
    QTest::newRow("a column beyond those the user set up")
        << QByteArray("ID,Name,X\nA1,Rex,brown\nA2,Bella,black\nA3,Max,brown\n") << QStringLiteral("0;1:1,1,ID;2:6,1,Name")
        << false << QString();
    QTest::newRow("words the user left out")
        << QByteArray("ID,Name,X\nA1,Rex,brown\nA2,Bella,black\nA3,Max,brown\n") << idNameX << false << QString();
}

void TestBioImportRegisterCheck::namesAColumnLeftOut()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, columns);
    QFETCH(bool, deduced);
    QFETCH(QString, named);
    const QStringList said = Misreadings(file, columns, u',', QStringLiteral("UTF-8"), {}, true, deduced);
    QVERIFY2(named.isEmpty() ? said.isEmpty() : said.filter(named).size() == 1, qPrintable(said.join(u'\n')));
}

void TestBioImportRegisterCheck::namesAColumnOfMadeUpWordsLeftOut_data()
{
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("named");
    QTest::newRow("under its heading") << QStringLiteral("Colour") << QStringLiteral("the \"Colour\" column");
    QTest::newRow("without a heading") << QString() << QStringLiteral("column 7");
}

// Generated herds whose column of made-up words, in any script, the program
// left out: each is named, whatever its words, with a heading or none.
void TestBioImportRegisterCheck::namesAColumnOfMadeUpWordsLeftOut()
{
    QFETCH(QString, heading);
    QFETCH(QString, named);
    const QString columns =
        QString(kHerdColumns).replace(QStringLiteral("7:12,1,Colour"), QStringLiteral("7:13,1,") + heading);
    for (quint32 seed = kFirstHerdSeed; seed < kFirstHerdSeed + kHerdSeeds; ++seed) {
        const QByteArray file = MadeUpHerd(seed, kScripts[seed % std::size(kScripts)], u',', true)
                                    .replace(",Colour\n", QByteArray(",") + heading.toUtf8() + '\n');
        const QStringList said = Misreadings(file, columns, u',', QStringLiteral("UTF-8"), {}, true, true);
        QVERIFY2(
            said.size() == 1 && said.first().contains(named + QStringLiteral(" is not imported")),
            qPrintable(QStringLiteral("seed %1: %2\n%3").arg(seed).arg(said.join(u'\n'), QString::fromUtf8(file))));
    }
}

void TestBioImportRegisterCheck::namesDaysKeptAsText_data()
{
    QTest::addColumn<QByteArray>("file");
    // Whether the program deduced the columns, rather than the user setting them.
    QTest::addColumn<bool>("deduced");
    // Empty where nothing is due.
    QTest::addColumn<QString>("named");

    const QByteArray days("ID,Name,Born\nA1,Rex,31/01/2007\nA2,Bella,30/04/08\nA3,Max,spring 2006\n");
    QTest::newRow("most values days") << days << true
                                      << QStringLiteral("the \"Born\" column is kept as text, but 2 of its 3 values "
                                                        "are days of the calendar (such as \"31/01/2007\" on line 2)");
    QTest::newRow("most values days, kept as text by the user") << days << false << QString();
    QTest::newRow("half the values days")
        << QByteArray("ID,Name,Born\nA1,Rex,31/01/2007\nA2,Bella,30/04/2008\nA3,Max,spring 2006\nA4,Ida,late\n") << true
        << QString();
    QTest::newRow("numbers in a date's shape that name no day")
        << QByteArray("ID,Name,Born\nA1,Rex,31/02/2007\nA2,Bella,30/13/2008\nA3,Max,12/05/2009\n") << true << QString();
}

void TestBioImportRegisterCheck::namesDaysKeptAsText()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, deduced);
    QFETCH(QString, named);
    const QStringList said = Misreadings(file, QStringLiteral("0;1:1,1,ID;2:6,1,Name;3:12,1,Born"), u',',
                                         QStringLiteral("UTF-8"), {}, true, deduced);
    QVERIFY2(named.isEmpty() ? said.isEmpty() : said.filter(named).size() == 1, qPrintable(said.join(u'\n')));
}

// Generated herds whose dates of birth the program kept as text, as a reading
// that refuses some of a column's dates leaves them: each is named.
void TestBioImportRegisterCheck::namesDaysOfMadeUpHerdsKeptAsText()
{
    const QString columns = QString(kHerdColumns).replace(QStringLiteral("4:5,2,Born"), QStringLiteral("4:12,1,Born"));
    for (quint32 seed = kFirstHerdSeed; seed < kFirstHerdSeed + kHerdSeeds; ++seed) {
        const QByteArray file = MadeUpHerd(seed, kScripts[seed % std::size(kScripts)], u',', true);
        const QStringList said = Misreadings(file, columns, u',', QStringLiteral("UTF-8"), {}, true, true);
        QVERIFY2(
            said.size() == 1 && said.first().contains(QStringLiteral("the \"Born\" column is kept as text")),
            qPrintable(QStringLiteral("seed %1: %2\n%3").arg(seed).arg(said.join(u'\n'), QString::fromUtf8(file))));
    }
}

// Parents given by name whose links the register lost: their cells are the
// names of animals of the file, as the check finds them among the names.
void TestBioImportRegisterCheck::namesParentsByNameLeftUnlinked()
{
    const QByteArray file("ID,Name,Sire,Dam\n1,Rex,,\n2,Bella,,\n3,Max,Rex,Bella\n4,Luna,Rex,Bella\n5,Ida,Max,Luna\n");
    const QStringList said = Misreadings(file, QStringLiteral("0;1:1,1,ID;2:6,1,Name;3:7,1,Sire;4:8,1,Dam"), u',',
                                         QStringLiteral("UTF-8"), [](CBioReg &reg) { Corrupt(reg, CorruptBreakLinks); });
    QVERIFY2(said.filter(QStringLiteral("the \"Sire\" column links no parent on 3 of its 3 rows")).size() == 1,
             qPrintable(said.join(u'\n')));
}

void TestBioImportRegisterCheck::namesDatesWithDayAndMonthTraded_data()
{
    QTest::addColumn<QByteArray>("file");
    // How many of the dates whose day could be the month the register holds traded.
    QTest::addColumn<int>("traded");
    // Empty where nothing is due.
    QTest::addColumn<QString>("named");

    const QByteArray one("ID,Name,Born\nA1,Rex,03/04/2015\nA2,Bella,25/06/2016\nA3,Max,28/05/2017\n");
    // One alone is named too where the column's other dates refute the order it is held in.
    QTest::newRow("one of one") << one << 1
                                << QStringLiteral("the \"Born\" column holds 1 of its dates that either order of day "
                                                  "and month reads in the order of month, day, year");
    QTest::newRow("two of two") << one + "A4,Ida,05/06/2018\n" << 2 << QStringLiteral("the \"Born\" column holds 2 of its dates with the day and the month "
                                                "the other way round from the file");
}

// Births the register holds with the day and the month traded, where the file
// writes each as either could be: named, by the file's own text where two are
// traded, by the column's other dates where one is.
void TestBioImportRegisterCheck::namesDatesWithDayAndMonthTraded()
{
    QFETCH(QByteArray, file);
    QFETCH(int, traded);
    QFETCH(QString, named);
    const TChange trade = [traded](CBioReg &reg) {
        int left = traded;
        for (CBioRegRecord *animal : Animals(reg)) {
            const CCmnDateFields born = animal->DateOfBirth().Fields(CmnDateCalendarGregorian);
            CCmnDate other;
            if (left > 0 && born.m_Day <= 12 && other.SetGregorianYmd(born.m_Month, born.m_Day, born.m_Year)) {
                animal->SetValue(CBioRegRecord::kDateOfBirthField, CmnRegValueDate, QVariant::fromValue(other));
                --left;
            }
        }
    };
    const QStringList said = Misreadings(file, QStringLiteral("0;1:1,1,ID;2:6,1,Name;3:5,2,Born;dateformat:dd/mm/yyyy"),
                                         u',', QStringLiteral("UTF-8"), trade);
    QVERIFY2(named.isEmpty() ? said.isEmpty() : said.filter(named).size() == 1, qPrintable(said.join(u'\n')));
}

void TestBioImportRegisterCheck::namesParentsUnlinkedOnMostRows_data()
{
    // How many of the four sires' cells the register leaves unlinked.
    QTest::addColumn<int>("unlinked");
    // Empty where nothing is due.
    QTest::addColumn<QString>("named");

    QTest::newRow("half") << 2 << QString();
    QTest::newRow("most") << 3 << QStringLiteral("the \"Sire\" column links no parent on 3 of its 4 rows");
}

// Parents' links the register lost on more than half a column's rows, the
// cells naming animals of the file: named; on half of them, no column's reading.
void TestBioImportRegisterCheck::namesParentsUnlinkedOnMostRows()
{
    QFETCH(int, unlinked);
    QFETCH(QString, named);
    const QByteArray file("ID,Name,Sire,Dam\n1,Rex,,\n2,Bella,,\n3,Max,1,2\n4,Luna,1,2\n5,Ida,3,4\n6,Bob,3,4\n");
    const TChange unlink = [unlinked](CBioReg &reg) {
        int left = unlinked;
        for (CBioRegRecord *animal : Animals(reg)) {
            if (left > 0 && animal->m_Sire > 0) {
                animal->m_Sire = 0;
                --left;
            }
        }
    };
    const QStringList said = Misreadings(file, kIdNameParents, u',', QStringLiteral("UTF-8"), unlink);
    QVERIFY2(named.isEmpty() ? said.isEmpty() : said.filter(named).size() == 1, qPrintable(said.join(u'\n')));
}

// With the names as the keys, the import keeps each dam the sires' column names
// apart from her row, as a new male of her name without a line of his own, and
// each sire the dams' column names likewise: only the rows' keys tell.
void TestBioImportRegisterCheck::namesParentsKeptApartFromRowsOfTheirKey()
{
    const QByteArray file("Name,Sex,Sire,Dam\nRex,M,,\nBella,F,,\nMax,M,,\nLuna,F,,\nMoritz,M,Bella,Rex\n"
                          "Anna,F,Luna,Max\nOtto,M,Bella,Max\nIda,F,Luna,Rex\n");
    const QString notice = QStringLiteral(
        "Possible misreading: the \"%1\" column is read as the %2s, but 4 of the 4 parents it links are %3s of the "
        "file, or kept apart from one (such as \"%4\" on line 6): the sires' and the dams' columns may be the other "
        "way round. Check the parents on the \"Columns\" page of the import.");
    QCOMPARE(Misreadings(file, QStringLiteral("0;1:1,1,Name;2:4,1,Sex;3:2,1,Sire;4:3,1,Dam"), u',',
                         QStringLiteral("UTF-8")),
             QStringList({notice.arg("Sire", "sire", "female", "Bella"), notice.arg("Dam", "dam", "male", "Rex")}));
}

void TestBioImportRegisterCheck::namesParentsWrittenAsNumbersLeftUnlinked_data()
{
    // How the parents' keys are written; "" leaves them linked.
    QTest::addColumn<QString>("form");
    // Empty where nothing is due.
    QTest::addColumn<QString>("named");

    const QString named = QStringLiteral("parents added without a line of the file are written as the keys of "
                                         "animals that have one, written as another number");
    // How many parents are kept apart so; -1 for all.
    QTest::addColumn<int>("parents");
    QTest::newRow("linked") << QString() << QString() << -1;
    QTest::newRow("as decimals") << QStringLiteral("%1.0") << named << -1;
    QTest::newRow("in full-width digits") << QStringLiteral("fullwidth") << named << -1;
    // Another key altogether is an outside parent, as bought-in sires are.
    QTest::newRow("as other numbers") << QStringLiteral("9%1") << QString() << -1;
    // One alone may be one the file writes so by chance.
    QTest::newRow("one as a decimal") << QStringLiteral("%1.0") << QString() << 1;
    // Leading zeros part two rows, or two parents, as two animals; a parent
    // without a line from a row, never: the look-alike keys name it.
    QTest::newRow("with leading zeros")
        << QStringLiteral("00%1")
        << QStringLiteral("have keys that differ only in letter case, blanks, the composition of accents or leading "
                          "zeros")
        << -1;
}

// Generated herds of numbered animals whose parents the register keeps apart
// from their rows, added without a line under their keys written otherwise.
void TestBioImportRegisterCheck::namesParentsWrittenAsNumbersLeftUnlinked()
{
    QFETCH(QString, form);
    QFETCH(QString, named);
    QFETCH(int, parents);
    const TChange unlink = [form, parents](CBioReg &reg) {
        const CCmnRegUserFieldSet &fields = reg.GetFieldsSettings().GetUserFields();
        const int idField = fields.m_Items.at(fields.FindField(QStringLiteral("ID"), Qt::CaseSensitive)).second.m_Id;
        const auto written = [&form](const QString &key) {
            if (form != u"fullwidth")
                return form.arg(key);
            QString wide;
            for (const QChar c : key)
                wide += QChar(c.unicode() - u'0' + 0xFF10);
            return wide;
        };
        QHash<int, int> apart;
        for (CBioRegRecord *animal : Animals(reg)) {
            for (int *parent : {&animal->m_Sire, &animal->m_Dam}) {
                if (*parent <= 0 || (!apart.contains(*parent) && parents >= 0 && apart.size() >= parents))
                    continue;
                if (!apart.contains(*parent)) {
                    CBioRegRecord copy(*reg.GetBioRecord(*parent));
                    copy.m_Sire = copy.m_Dam = 0;
                    copy.SetValue(idField, CmnRegValueText,
                                  written(copy.GetValue(idField, CmnRegValueText).toString()));
                    apart.insert(*parent, reg.StoreNewRecord(copy));
                }
                *parent = apart.value(*parent);
            }
        }
    };
    for (quint32 seed = kFirstTokenSeed; seed < kFirstTokenSeed + kTokenSeeds / 4; ++seed) {
        const QByteArray file = TokenNameHerd(seed, u',');
        const QStringList said = Misreadings(file, kIdNameParents + QStringLiteral(";addidfield:1"), u',',
                                             QStringLiteral("UTF-8"), form.isEmpty() ? TChange() : unlink);
        const bool right = named.isEmpty() ? said.filter(QStringLiteral("another number")).isEmpty()
                                           : said.filter(named).size() == 1;
        QVERIFY2(right, qPrintable(QStringLiteral("seed %1: %2\n%3").arg(seed).arg(said.join(u'\n'), QString::fromUtf8(file))));
    }
}

void TestBioImportRegisterCheck::readsTheFileAsTheImportWhateverItsShape_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("corruption");
    // Whether the import took the heading line as the heading.
    QTest::addColumn<bool>("heading");
    // Whether the program's deduction left the colours out, as for want of a meaning.
    QTest::addColumn<bool>("leftOut");
    // What the notice says; empty where none is due.
    QTest::addColumn<QString>("named");

    const QString shifted = QStringLiteral("the value the file writes in the column after it");
    const struct
    {
        const char *m_Name;
        EHerdShape m_Shape;
    } shapes[] = {{"a stray quote", ShapeStrayQuote},
                  {"runs of TABs", ShapeTabRuns},
                  {"date-times below titles", ShapeDateTimesBelowTitles},
                  {"titles", ShapeTitles},
                  {"rows cut short", ShapeRowsCutShort},
                  {"padded titles", ShapePaddedTitles}};
    for (const auto &[name, shape] : shapes) {
        QTest::addRow("%s, nothing changed", name) << int(shape) << int(CorruptNothing) << true << false << QString();
        QTest::addRow("%s, names shifted a column", name)
            << int(shape) << int(CorruptShiftNames) << true << false << shifted;
        // Rows cut short hold no colours to lose.
        if (shape != ShapeRowsCutShort) {
            QTest::addRow("%s, a column left out", name) << int(shape) << int(CorruptNothing) << true << true
                                                         << QStringLiteral("the \"Colour\" column is not imported");
        }
    }
    QTest::newRow("titles, the heading made an animal")
        << int(ShapeTitles) << int(CorruptNothing) << false << false << QStringLiteral("reads as the file's heading");
}

// Generated herds of made-up words in shapes that mislead a reading (a quote
// that closes nothing, empty cells between TABs, blanks inside date-times,
// titles above the heading, titles padded with blanks, rows cut short),
// imported right and then changed as a misreading would leave the register, or
// a column left out as for want of a meaning: the check's own reading parts
// each as the import does, so it names the change, and nothing else.
void TestBioImportRegisterCheck::readsTheFileAsTheImportWhateverItsShape()
{
    QFETCH(int, shape);
    QFETCH(int, corruption);
    QFETCH(bool, heading);
    QFETCH(bool, leftOut);
    QFETCH(QString, named);
    for (quint32 seed = kFirstHerdSeed; seed < kFirstHerdSeed + kHerdSeeds; ++seed) {
        const SShapedHerd herd = ShapedHerd(seed, shape, heading);
        CBioImportCols cols;
        cols.SetDefaults();
        QVERIFY(cols.FromString(
            leftOut ? QString(herd.m_Columns).replace(QStringLiteral("12,1,Colour"), QStringLiteral("13,1,Colour"))
                    : herd.m_Columns));
        CBioTextImportExtras extras;
        extras.m_BeforeOwnCheck = [corruption](CBioReg &reg) { Corrupt(reg, corruption); };
        extras.m_Deduction.m_Deduced = leftOut;
        const QStringList said = OrvMisreadingNotices(herd.m_Bytes, cols, herd.m_Format, extras);
        const bool right = named.isEmpty() ? said.isEmpty() : said.filter(named).size() == 1;
        QVERIFY2(
            right,
            qPrintable(
                QStringLiteral("seed %1: %2\n%3").arg(seed).arg(said.join(u'\n'), QString::fromUtf8(herd.m_Bytes))));
    }
}

QTEST_GUILESS_MAIN(TestBioImportRegisterCheck)
#include "tst_bioimportregistercheck.moc"

