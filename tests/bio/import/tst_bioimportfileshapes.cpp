#include "bioimportcols.h"
#include "bioreg.h"
#include "bioregrecord.h"
#include "importautomatically.h"
#include "../reg/bioregtesting.h"
#include "bioterminology.h"
#include "cmnappdescriptor.h"
#include "cmndate.h"
#include "cmnframework.h"
#include "cmnreguserfieldset.h"
#include "cmnregvaluekind.h"
#include "cmnsystemsettings.h"
#include "testsettingsscope.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <array>
#include <numeric>

namespace {

// Letters of scripts a breeder may write in, as ranges of code points: words of
// them are in no list of the program's.
struct SFileShapesScript
{
    char32_t m_First;
    char32_t m_Last;
};
constexpr SFileShapesScript kFileShapesScripts[] = {
    {U'a', U'z'},         // Latin
    {0x0430, 0x044F},     // Cyrillic
    {0x03B1, 0x03C9},     // Greek
    {0x0561, 0x0586},     // Armenian
    {0x10D0, 0x10F0},     // Georgian
    {0x05D0, 0x05EA},     // Hebrew
    {0x0915, 0x0939},     // Devanagari
    {0x3042, 0x3093},     // Hiragana
    {0xAC00, 0xD7A3},     // Hangul
    {0x4E00, 0x9FA5},     // Han
};

// A made-up word of four to eight letters of one script, the first a capital
// where the script has them; `taken` keeps the words unique, letter case aside.
// The scripts before it, each letter one column wide on a terminal: Hiragana,
// Hangul and Han take two, which aligned columns pad by.
constexpr int kFileShapesNarrowScripts = 7;

QString FileShapesWord(QRandomGenerator &random, QSet<QString> *taken, bool narrow = false)
{
    for (;;) {
        const SFileShapesScript &script =
            kFileShapesScripts[random.bounded(narrow ? kFileShapesNarrowScripts : int(std::size(kFileShapesScripts)))];
        QString word;
        for (int i = 4 + random.bounded(5); i > 0; --i)
            word += QString::fromUcs4(std::array{char32_t(script.m_First + random.bounded(
                                                     int(script.m_Last - script.m_First + 1)))}.data(), 1);
        if (random.bounded(2))
            word[0] = word.at(0).toUpper();
        if (!taken->contains(word.toCaseFolded())) {
            taken->insert(word.toCaseFolded());
            return word;
        }
    }
}

// The days a date spans, as the register holds them.
QString FileShapesDays(const CCmnDate &date)
{
    return date.IsEmpty() ? QString() : QStringLiteral("%1..%2").arg(date.FirstDay()).arg(date.LastDay());
}

// A herd made at random from a seed, as a breeder's table: ID, name, sex, sire,
// dam, birth and columns of the breeder's own under made-up headings, in any
// order, with what each row's animal must be in the register.
struct SFileShapesHerd
{
    QStringList m_Headings;
    QList<QStringList> m_Rows;
    // One text per animal, "name/sex/sire/dam/birth/heading=value ...", sorted.
    QStringList m_Animals;
    // The headings of the breeder's own columns.
    QStringList m_OwnHeadings;
};

// nameHeading: the name column's heading, "Name" where empty. uniqueOwn: each
// row's own values made up anew, else drawn from three words a column repeats.
// parentsByName: the parents' cells name them, else give their IDs.
// fewest: the fewest rows the herd has; more: the most it has beyond them.
// narrow: words of scripts one column wide a letter alone.
SFileShapesHerd FileShapesHerd(QRandomGenerator &random, QSet<QString> *taken, const QString &nameHeading = QString(),
                               bool uniqueOwn = true, bool parentsByName = false, int fewest = 6, bool narrow = false,
                               int more = 24)
{
    const auto word = [&random, taken, narrow] { return FileShapesWord(random, taken, narrow); };
    SFileShapesHerd herd;
    const int own = 1 + random.bounded(3);
    QStringList headings{QStringLiteral("ID"), nameHeading.isEmpty() ? QStringLiteral("Name") : nameHeading,
                         QStringLiteral("Sex"), QStringLiteral("Sire"), QStringLiteral("Dam"), QStringLiteral("Born")};
    QList<QStringList> ownWords(own);
    for (QStringList &words : ownWords) {
        for (int i = 0; i < 3; ++i)
            words.append(word());
    }
    for (int i = 0; i < own; ++i)
        headings.append(word());
    herd.m_OwnHeadings = headings.mid(6);
    QList<int> order(headings.size());
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), random);
    for (const int column : order)
        herd.m_Headings.append(headings.at(column));
    const int count = fewest + random.bounded(more + 1);
    QStringList names;
    QList<int> sexes;
    for (int n = 0; n < count; ++n) {
        names.append(word());
        sexes.append(n < 2 ? n + 1 : 1 + random.bounded(2));
    }
    const auto parentOf = [&](int n, int sex) {
        QList<int> candidates;
        for (int m = 0; m < n; ++m) {
            if (sexes.at(m) == sex)
                candidates.append(m);
        }
        return n < 2 || candidates.isEmpty() || random.bounded(4) == 0 ? -1
                                                                      : candidates.at(random.bounded(candidates.size()));
    };
    for (int n = 0; n < count; ++n) {
        const int sire = parentOf(n, 1);
        const int dam = parentOf(n, 2);
        // Parents born before their offspring, as the register expects.
        const QDate born = QDate(1990, 1, 1).addDays(n * 400 + random.bounded(200));
        QStringList cells{QString::number(101 + n), names.at(n), sexes.at(n) == 1 ? QStringLiteral("M") : QStringLiteral("F"),
                          sire < 0 ? QString() : parentsByName ? names.at(sire) : QString::number(101 + sire),
                          dam < 0 ? QString() : parentsByName ? names.at(dam) : QString::number(101 + dam),
                          born.toString(Qt::ISODate)};
        CCmnDate day;
        day.SetGregorianYmd(born.day(), born.month(), born.year());
        QString animal = QStringLiteral("%1/%2/%3/%4/%5").arg(names.at(n)).arg(sexes.at(n))
                             .arg(sire < 0 ? QString() : names.at(sire), dam < 0 ? QString() : names.at(dam),
                                  FileShapesDays(day));
        for (int i = 0; i < own; ++i) {
            cells.append(uniqueOwn ? word() : ownWords.at(i).at(random.bounded(3)));
            animal += QStringLiteral("/%1=%2").arg(headings.at(6 + i), cells.last());
        }
        QStringList row;
        for (const int column : order)
            row.append(cells.at(column));
        herd.m_Rows.append(row);
        herd.m_Animals.append(animal);
    }
    herd.m_Animals.sort();
    return herd;
}

// The register as SFileShapesHerd describes its animals, the fields of those
// headings after the rest.
QStringList FileShapesAnimals(const CBioReg &reg, const QStringList &ownHeadings)
{
    const CCmnRegUserFieldSet &set = reg.GetFieldsSettings().GetUserFields();
    const auto name = [&reg](int id) { return id > 0 ? reg.GetBioRecord(id)->m_Name : QString(); };
    QStringList animals;
    for (const int id : reg.GetRecordIds()) {
        const CBioRegRecord *record = reg.GetBioRecord(id);
        QString animal = QStringLiteral("%1/%2/%3/%4/%5").arg(record->m_Name).arg(record->m_Sex)
                             .arg(name(record->m_Sire), name(record->m_Dam),
                                  FileShapesDays(record->DateOfBirth()));
        for (const QString &heading : ownHeadings) {
            const qint32 index = set.FindField(heading, Qt::CaseSensitive);
            // A column of whole numbers keeps them as numbers.
            const auto value = [&]() {
                const CCmnRegUserField &field = set.m_Items.at(index).second;
                return record->GetValue(field.m_Id, field.m_Def.ValueKind()).toString();
            };
            animal += QStringLiteral("/%1=%2").arg(heading, index < 0 ? QStringLiteral("(no field)") : value());
        }
        animals.append(animal);
    }
    animals.sort();
    return animals;
}

// The herd with what leaves its register in doubt, by the doubt given: 0
// nothing, 1 no parent at all (a list of founders links none), 2 a parent
// born after its offspring, as a date typed wrong makes it.
void DoubtFileShapesHerd(SFileShapesHerd *herd, int doubt)
{
    const qsizetype sireColumn = herd->m_Headings.indexOf(QStringLiteral("Sire"));
    const qsizetype damColumn = herd->m_Headings.indexOf(QStringLiteral("Dam"));
    const qsizetype bornColumn = herd->m_Headings.indexOf(QStringLiteral("Born"));
    const qsizetype nameColumn = herd->m_Headings.indexOf(QStringLiteral("Name"));
    const qsizetype idColumn = herd->m_Headings.indexOf(QStringLiteral("ID"));
    // By the animal's name, its parts: name, sex, sire, dam, days of birth, own values.
    QHash<QString, QStringList> animals;
    for (const QString &animal : std::as_const(herd->m_Animals))
        animals.insert(animal.section(u'/', 0, 0), animal.split(u'/'));
    if (doubt == 1) {
        for (QStringList &row : herd->m_Rows) {
            row[sireColumn].clear();
            row[damColumn].clear();
        }
        for (QStringList &parts : animals)
            parts[2] = parts[3] = QString();
    } else if (doubt == 2) {
        for (QStringList &row : herd->m_Rows) {
            const QString &sire = row.at(sireColumn);
            if (sire.isEmpty())
                continue;
            const auto parent = std::find_if(herd->m_Rows.begin(), herd->m_Rows.end(), [&](const QStringList &other) {
                return other.at(idColumn) == sire || other.at(nameColumn) == sire;
            });
            std::swap(row[bornColumn], (*parent)[bornColumn]);
            std::swap(animals[row.at(nameColumn)][4], animals[parent->at(nameColumn)][4]);
            break;
        }
    }
    herd->m_Animals.clear();
    for (const QStringList &parts : std::as_const(animals))
        herd->m_Animals.append(parts.join(u'/'));
    herd->m_Animals.sort();
}

} // namespace

// The shapes of a file's lines the import's automatic steps read: the rows of
// headings, whether the first line heads the table, and the names' column a
// heading no list knows stands over.
class TestBioImportFileShapes : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void readsTheHeadingBelowGroupRows_data();
    void readsTheHeadingBelowGroupRows();
    void readsAHeadingOverCodesBelowSparseTitles_data();
    void readsAHeadingOverCodesBelowSparseTitles();
    void readsAShortTableBelowPaddedTitles_data();
    void readsAShortTableBelowPaddedTitles();
    void tellsAHeadingFromAFirstRow_data();
    void tellsAHeadingFromAFirstRow();
    void readsAFirstRowOfNamesAsAnAnimal_data();
    void readsAFirstRowOfNamesAsAnAnimal();
    void takesANameColumnByItsValuesWhereItIsOne_data();
    void takesANameColumnByItsValuesWhereItIsOne();
    void takesTheNameColumnByItsValues_data();
    void takesTheNameColumnByItsValues();
    void readsADatabaseDumpsEscapes_data();
    void readsADatabaseDumpsEscapes();
    void readsTheSeparatorAndQuoteTheFileProves_data();
    void readsTheSeparatorAndQuoteTheFileProves();
    void tellsRowsEndingWithTheSeparatorFromRowNames_data();
    void tellsRowsEndingWithTheSeparatorFromRowNames();
    void readsRowNamesBeforeALastColumnWrittenEmpty_data();
    void readsRowNamesBeforeALastColumnWrittenEmpty();
    void readsRowNamesThatSmallNumbersNameByChance_data();
    void readsRowNamesThatSmallNumbersNameByChance();
    void readsSpreadsheetFormulasOfText_data();
    void readsSpreadsheetFormulasOfText();
    void readsColumnsAlignedBySingleBlanks_data();
    void readsColumnsAlignedBySingleBlanks();
    void saysAlignedColumnsThatReadAsWell();

private:
    CTestSettingsScope m_Settings;
};

void TestBioImportFileShapes::initTestCase()
{
    CmnInitFramework(CCmnAppDescriptor());
    CmnCreateSystemSettings();
}

void TestBioImportFileShapes::cleanupTestCase()
{
    CmnDestroySystemSettings();
}

void TestBioImportFileShapes::init()
{
    BioInitTermEditableTable();
    BioCreateTerminology();
}

void TestBioImportFileShapes::cleanup()
{
    BioDestroyTerminology();
}

void TestBioImportFileShapes::readsTheHeadingBelowGroupRows_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed = 1; seed <= 60; ++seed)
        QTest::addRow("seed %u", seed) << seed;
}

// Rows of words spanning several columns stand over the heading, as pandas
// writes its MultiIndex (each word again over each of its columns, an index
// column before) and spreadsheets their merged cells (blanks after each word):
// the line right above the rows is the heading, every row an animal, and each
// group row is named as a title with its words.
void TestBioImportFileShapes::readsTheHeadingBelowGroupRows()
{
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    QSet<QString> taken;
    const SFileShapesHerd herd = FileShapesHerd(random, &taken);
    const bool pandas = random.bounded(2);
    const QString separator = QStringList{",", ";", "\t"}.at(random.bounded(3));
    const int levels = 1 + random.bounded(2);
    QStringList lines;
    QStringList groupTexts;
    for (int level = 0; level < levels; ++level) {
        // Runs of one to three columns, one at least of two or more.
        QStringList cells;
        QStringList words;
        const int first = random.bounded(int(herd.m_Headings.size()) - 1);
        for (int column = 0; column < herd.m_Headings.size();) {
            const int span = column == first ? 2 : 1 + random.bounded(3);
            // A word of the table's headings as often as a made-up one: a group
            // row of known words is what a heading's words alone would take.
            const QString word = random.bounded(2) ? FileShapesWord(random, &taken)
                                                   : QStringList{"ID", "Name", "Sex", "Sire", "Dam", "Born"}.at(random.bounded(6));
            words.append(word);
            for (int i = 0; i < span && column < herd.m_Headings.size(); ++i, ++column) {
                cells.append(i == 0 || pandas ? word : QString());
                if (pandas && i > 0)
                    words.append(word);
            }
        }
        lines.append((pandas ? QStringList{QString()} + cells : cells).join(separator));
        groupTexts.append(words.join(u' '));
    }
    lines.append((pandas ? QStringList{QString()} + herd.m_Headings : herd.m_Headings).join(separator));
    for (qsizetype row = 0; row < herd.m_Rows.size(); ++row)
        lines.append((pandas ? QStringList{QString::number(row)} + herd.m_Rows.at(row) : herd.m_Rows.at(row))
                         .join(separator));
    const QByteArray bytes = lines.join(u'\n').toUtf8() + '\n';

    CBioReg reg{BioTestDefaultFieldsSettings()};
    const COrvAutomaticImport run = OrvImportAutomatically(reg, bytes);
    const QString file = QString::fromUtf8(bytes);
    QVERIFY2(run.m_Result.IsDone(), qPrintable(run.m_Result.Message() + u'\n' + file));
    QCOMPARE(run.m_Format.TableLine(), qsizetype(levels + 1));
    QCOMPARE(FileShapesAnimals(reg, herd.m_OwnHeadings), herd.m_Animals);
    for (int level = 0; level < levels; ++level) {
        const QString title = QStringLiteral("Line %1, \"%2\", stands before the headings on line %3: it was left "
                                             "out as a title.")
                                  .arg(level + 1)
                                  .arg(groupTexts.at(level))
                                  .arg(levels + 1);
        QVERIFY2(run.m_Messages.contains(title), qPrintable(run.m_Messages.join(u'\n') + u'\n' + file));
    }
    QVERIFY2(run.m_Messages.filter(QStringLiteral("second reading")).isEmpty(), qPrintable(run.m_Messages.join(u'\n')));
}

void TestBioImportFileShapes::readsAHeadingOverCodesBelowSparseTitles_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed = 1; seed <= 40; ++seed)
        QTest::addRow("seed %u", seed) << seed;
}

// A table of words alone but for a column of registry numbers ("Ab-4711"),
// under headings of two made-up words, perhaps with a separator after every
// line's last cell, and perhaps below a line of a few words over some of its
// columns (over the empty one after the last as well): no figure proves the
// heading, the registry numbers do, as they do for the census's own reading.
// The heading is taken from its line, every row is an animal, the title line
// is left out, and the second reading finds nothing to say.
void TestBioImportFileShapes::readsAHeadingOverCodesBelowSparseTitles()
{
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    QSet<QString> taken;
    const auto twoWords = [&] { return FileShapesWord(random, &taken) + u' ' + FileShapesWord(random, &taken); };
    const QStringList headings{twoWords(), twoWords(), twoWords(), twoWords(), twoWords()};
    const QStringList sexWords{FileShapesWord(random, &taken), FileShapesWord(random, &taken)};
    const bool trailing = random.bounded(2);
    const bool title = random.bounded(2);
    const QString separator = QStringList{",", ";", "\t"}.at(random.bounded(3));
    const QString end = trailing ? separator : QString();
    QStringList lines;
    if (title) {
        QStringList cells(headings.size() + (trailing ? 1 : 0));
        // Fewer words than the heading has, too many for a note, one over
        // its last column.
        cells[random.bounded(2)] = FileShapesWord(random, &taken);
        cells[3] = FileShapesWord(random, &taken);
        cells.last() = FileShapesWord(random, &taken);
        lines.append(cells.join(separator));
    }
    // Name, registry number, sex, sire, dam.
    lines.append(headings.join(separator) + end);
    const int count = 6 + random.bounded(20);
    QStringList names;
    QList<int> sexes;
    QStringList expected;
    for (int n = 0; n < count; ++n) {
        names.append(FileShapesWord(random, &taken));
        sexes.append(n < 2 ? n : int(random.bounded(2)));
        QList<int> sires;
        QList<int> dams;
        for (int m = 0; m < n; ++m)
            (sexes.at(m) == 0 ? sires : dams).append(m);
        const QString sire = n < 2 || sires.isEmpty() ? QString() : names.at(sires.at(random.bounded(sires.size())));
        const QString dam = n < 2 || dams.isEmpty() ? QString() : names.at(dams.at(random.bounded(dams.size())));
        const QString code = FileShapesWord(random, &taken).left(2) + u'-' + QString::number(1000 + random.bounded(9000));
        lines.append(QStringList{names.at(n), code, sexWords.at(sexes.at(n)), sire, dam}.join(separator) + end);
        expected.append(QStringLiteral("%1/%2/%3/%4").arg(names.at(n), sire, dam, code));
    }
    expected.sort();
    const QByteArray bytes = lines.join(u'\n').toUtf8() + '\n';
    const QString file = QString::fromUtf8(bytes);

    CBioReg reg{BioTestDefaultFieldsSettings()};
    const COrvAutomaticImport run = OrvImportAutomatically(reg, bytes);
    QVERIFY2(run.m_Result.IsDone(), qPrintable(run.m_Result.Message() + u'\n' + file));
    QVERIFY2(run.m_Format.HeaderFlag(), qPrintable(file));
    QCOMPARE(run.m_Format.TableLine(), qsizetype(title ? 2 : 1));
    const CCmnRegUserFieldSet &set = reg.GetFieldsSettings().GetUserFields();
    const qint32 codes = set.FindField(headings.at(1), Qt::CaseSensitive);
    QVERIFY2(codes >= 0, qPrintable(run.m_Messages.join(u'\n') + u'\n' + file));
    QStringList animals;
    for (const int id : reg.GetRecordIds()) {
        const CBioRegRecord *record = reg.GetBioRecord(id);
        const auto name = [&reg](int parent) { return parent > 0 ? reg.GetBioRecord(parent)->m_Name : QString(); };
        animals.append(QStringLiteral("%1/%2/%3/%4").arg(record->m_Name, name(record->m_Sire), name(record->m_Dam),
                                                         record->GetValue(set.m_Items.at(codes).second.m_Id,
                                                                          CmnRegValueText).toString()));
    }
    animals.sort();
    QCOMPARE(animals, expected);
    QVERIFY2(run.m_Messages.filter(QStringLiteral("second reading")).isEmpty(),
             qPrintable(run.m_Messages.join(u'\n') + u'\n' + file));
}

void TestBioImportFileShapes::readsAShortTableBelowPaddedTitles_data()
{
    QTest::addColumn<QString>("separator");
    QTest::addColumn<quint32>("seed");
    for (const auto &[name, separator] : {std::pair{"TAB", "\t"}, std::pair{";", ";"}, std::pair{",", ","}}) {
        for (quint32 seed = 1; seed <= 60; ++seed)
            QTest::addRow("%s, seed %u", name, seed) << QString::fromLatin1(separator) << seed;
    }
}

// A short table below more lines of titles than it has rows, each title
// padded with empty cells to the table's width as a spreadsheet writes a
// sheet whose title rows leave cells empty: labels ending with a colon
// beside their values, in one cell or two, values alone that the labels'
// values repeat, and perhaps a long line of prose. Some tables leave their
// own register in doubt (no parent at all, a parent born after its
// offspring), so that other readings of the file are weighed. The colons part
// only the titles, and the values alone give them something to link: neither
// makes them the table. The separator parts the rows, the heading stands on
// its line, every row is an animal and every title is named as one.
void TestBioImportFileShapes::readsAShortTableBelowPaddedTitles()
{
    QFETCH(QString, separator);
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    QSet<QString> taken;
    const bool parentsByName = random.bounded(2);
    SFileShapesHerd herd = FileShapesHerd(random, &taken, QString(), true, parentsByName, 3, false, 5);
    DoubtFileShapesHerd(&herd, random.bounded(3));
    const auto word = [&random, &taken] { return FileShapesWord(random, &taken); };
    QStringList labels;
    QStringList values;
    for (int i = 0; i < 3; ++i) {
        labels.append(word() + u':');
        values.append(random.bounded(2) ? word() : word() + QStringLiteral(", ") + word());
    }
    const int count = 5 + random.bounded(16);
    const int prose = random.bounded(2) ? random.bounded(count) : -1;
    QList<QStringList> titles;
    for (int title = 0; title < count; ++title) {
        const QString &label = labels.at(random.bounded(labels.size()));
        const QString &value = values.at(random.bounded(values.size()));
        QStringList cells;
        if (title == prose) {
            QString text = word();
            for (const int length = 200 + random.bounded(4000); text.size() < length;)
                text += QStringList{" ", " ", " ", ", ", ". "}.at(random.bounded(5)) + word();
            cells.append(text + u'.');
        } else {
            const int form = random.bounded(3);
            cells = form == 0   ? QStringList{label, value}
                    : form == 1 ? QStringList{label + u' ' + value}
                                : QStringList{value};
        }
        // Prose may stand in one cell of its own, as a note pasted in.
        if (title != prose || random.bounded(2)) {
            while (cells.size() < herd.m_Headings.size())
                cells.append(QString());
        }
        titles.append(cells);
    }
    const auto line = [&separator](const QStringList &cells) {
        QStringList written;
        for (const QString &cell : cells)
            written.append(cell.contains(separator) ? u'"' + cell + u'"' : cell);
        return written.join(separator);
    };
    QStringList lines;
    for (const QStringList &cells : std::as_const(titles))
        lines.append(line(cells));
    lines.append(line(herd.m_Headings));
    for (const QStringList &row : herd.m_Rows)
        lines.append(line(row));
    const QString end = random.bounded(2) ? QStringLiteral("\r\n") : QStringLiteral("\n");
    const QByteArray bytes = (lines.join(end) + end).toUtf8();
    const QString file = QString::fromUtf8(bytes);

    CBioReg reg{BioTestDefaultFieldsSettings()};
    const COrvAutomaticImport run = OrvImportAutomatically(reg, bytes);
    const QString story = run.m_Messages.join(u'\n') + u'\n' + file;
    QVERIFY2(run.m_Result.IsDone(), qPrintable(run.m_Result.Message() + u'\n' + file));
    QCOMPARE(run.m_Format.Separator(), separator.at(0));
    QVERIFY2(run.m_Format.HeaderFlag(), qPrintable(story));
    QCOMPARE(run.m_Format.TableLine(), qsizetype(count + 1));
    QCOMPARE(FileShapesAnimals(reg, herd.m_OwnHeadings), herd.m_Animals);
    static const QRegularExpression titleNamed(QStringLiteral(
        "^Line (\\d+), \".*\", stands before the headings on line (\\d+): it was left out as a title\\.$"));
    QList<int> named;
    for (const QString &message : run.m_Messages) {
        const QRegularExpressionMatch match = titleNamed.match(message);
        if (match.hasMatch() && match.captured(2).toInt() == count + 1)
            named.append(match.captured(1).toInt());
    }
    QList<int> expected(count);
    std::iota(expected.begin(), expected.end(), 1);
    QCOMPARE(named, expected);
    QVERIFY2(run.m_Messages.filter(QStringLiteral("second reading")).isEmpty(), qPrintable(story));
    QVERIFY2(run.m_Messages.filter(QStringLiteral("Possible misreading")).isEmpty(), qPrintable(story));
}

const QString kFileShapesUnprovenHeading = QStringLiteral("The file does not prove that the table's first line");

void TestBioImportFileShapes::tellsAHeadingFromAFirstRow_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("heading");
    // The summary's account of the file's lines.
    QTest::addColumn<QString>("lines");
    QTest::addColumn<bool>("unproven");

    QTest::newRow("a first row whose name a parent's cell names")
        << QByteArray("Rex,Thor,Sif\nMax,Rex,Bella\nBella,Loki,Hel\nOdin,Max,Bella\n") << false
        << QStringLiteral("4 lines: 4 animals.") << false;
    QTest::newRow("a first row whose name a dam's cell names, in another script")
        << QByteArray("Ждана,Гром,Вьюга\nБуран,Тайфун,Ждана\nЗвезда,Ураган,Ждана\n") << false
        << QStringLiteral("3 lines: 3 animals.") << false;
    QTest::newRow("words nothing below tells from a row")
        << QByteArray("Rex,black,Smith\nBella,brown,Jones\nMax,white,Brown\n") << true
        << QStringLiteral("3 lines: 2 animals, 1 heading.") << true;
    QTest::newRow("words no list knows over numbers")
        << QByteArray("Kuzo,Bipa,Lorf\nRex,2001,x\nBella,2002,y\n") << true
        << QStringLiteral("3 lines: 2 animals, 1 heading.") << false;
    QTest::newRow("headings the table knows over words")
        << QByteArray("Name,Sire,Dam\nRex,Thor,Sif\nMax,Rex,Bella\n") << true
        << QStringLiteral("3 lines: 2 animals, 1 heading.") << false;
}

// A first line of words heads the table where the rows below prove it or its
// words are headings the table knows; where one of them is a value below, as a
// name a parent's cell names, it is a row; where nothing tells, it is taken for
// the headings and that is said before all else.
void TestBioImportFileShapes::tellsAHeadingFromAFirstRow()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, heading);
    QFETCH(QString, lines);
    QFETCH(bool, unproven);

    CBioReg reg{BioTestDefaultFieldsSettings()};
    const COrvAutomaticImport run = OrvImportAutomatically(reg, bytes);
    QVERIFY2(run.m_Result.IsDone(), qPrintable(run.m_Result.Message()));
    QCOMPARE(run.m_Format.HeaderFlag(), heading);
    QCOMPARE(run.m_Messages.filter(QRegularExpression(QStringLiteral("^\\d+ lines: "))), QStringList{lines});
    QCOMPARE(run.m_Messages.value(0).startsWith(kFileShapesUnprovenHeading), unproven);
    QCOMPARE(run.m_Messages.filter(kFileShapesUnprovenHeading).size(), unproven ? 1 : 0);
}

void TestBioImportFileShapes::readsAFirstRowOfNamesAsAnAnimal_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed = 1; seed <= 40; ++seed)
        QTest::addRow("seed %u", seed) << seed;
}

// A file without headings whose first row holds words alone, names in any
// script and no number: the first animal is a parent of a later one, which
// proves its line a row. Every line is an animal, with its parents.
void TestBioImportFileShapes::readsAFirstRowOfNamesAsAnAnimal()
{
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    QSet<QString> taken;
    const int count = 5 + random.bounded(20);
    QStringList names;
    QList<int> sexes;
    for (int n = 0; n < count; ++n) {
        names.append(FileShapesWord(random, &taken));
        sexes.append(n < 2 ? n + 1 : 1 + random.bounded(2));
    }
    // Parents outside the file for the first two, each its own, so that no
    // cell of the first row is empty and none is a value of its column below.
    QStringList outside;
    QStringList expected;
    for (int i = 0; i < 4; ++i) {
        outside.append(FileShapesWord(random, &taken));
        expected.append(QStringLiteral("%1/%2//").arg(outside.last()).arg(i % 2 + 1));
    }
    const QString separator = QStringList{",", ";", "\t"}.at(random.bounded(3));
    QStringList lines;
    for (int n = 0; n < count; ++n) {
        QList<int> sires;
        QList<int> dams;
        for (int m = 0; m < n; ++m)
            (sexes.at(m) == 1 ? sires : dams).append(m);
        // The first animal is the sire or dam of the third.
        const int sire = n < 2 ? -1 : n == 2 && sexes.at(0) == 1 ? 0 : sires.at(random.bounded(sires.size()));
        const int dam = n < 2 ? -1 : dams.at(random.bounded(dams.size()));
        const QString sireName = sire < 0 ? outside.at(2 * n) : names.at(sire);
        const QString damName = dam < 0 ? outside.at(2 * n + 1) : names.at(dam);
        lines.append(QStringList{names.at(n), sireName, damName}.join(separator));
        expected.append(QStringLiteral("%1/%2/%3/%4").arg(names.at(n)).arg(sexes.at(n)).arg(sireName, damName));
    }
    expected.sort();
    const QByteArray bytes = lines.join(u'\n').toUtf8() + '\n';

    CBioReg reg{BioTestDefaultFieldsSettings()};
    const COrvAutomaticImport run = OrvImportAutomatically(reg, bytes);
    QVERIFY2(run.m_Result.IsDone(), qPrintable(run.m_Result.Message()));
    QVERIFY2(!run.m_Format.HeaderFlag(), qPrintable(QString::fromUtf8(bytes)));
    QStringList animals;
    for (const int id : reg.GetRecordIds()) {
        const CBioRegRecord *record = reg.GetBioRecord(id);
        const auto name = [&reg](int parent) { return parent > 0 ? reg.GetBioRecord(parent)->m_Name : QString(); };
        animals.append(QStringLiteral("%1/%2/%3/%4").arg(record->m_Name).arg(record->m_Sex)
                           .arg(name(record->m_Sire), name(record->m_Dam)));
    }
    animals.sort();
    // Without a sex column, the sexes of animals that are nobody's parent the
    // file leaves open: names and parents are compared.
    for (QString &animal : animals)
        animal = animal.section(u'/', 0, 0) + u'/' + animal.section(u'/', 2);
    for (QString &animal : expected)
        animal = animal.section(u'/', 0, 0) + u'/' + animal.section(u'/', 2);
    QCOMPARE(animals, expected);
}

void TestBioImportFileShapes::takesANameColumnByItsValuesWhereItIsOne_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // "name/sire/dam" by animal, sorted.
    QTest::addColumn<QString>("animals");
    // The column taken as the names by its values; empty for none.
    QTest::addColumn<QString>("names");

    // Five words each different may as well be five colours: the column stays a field.
    QTest::newRow("beside numeric IDs, parents by ID, on too few rows to prove names")
        << QByteArray("ID,Кличка,Отец,Мать\n101,Буран,,\n102,Вьюга,,\n103,Гром,101,102\n104,Ждана,101,102\n"
                      "105,Звезда,103,104\n")
        << QStringLiteral("101// 102// 103/101/102 104/101/102 105/103/104") << QString();
    const QStringList klichki{u"Буран"_qs, u"Вьюга"_qs, u"Гром"_qs,  u"Ждана"_qs, u"Звезда"_qs,
                              u"Искра"_qs, u"Казбек"_qs, u"Лада"_qs, u"Мираж"_qs, u"Нива"_qs,
                              u"Орлик"_qs, u"Пурга"_qs, u"Рада"_qs, u"Сокол"_qs, u"Тайга"_qs};
    QString herd = QStringLiteral("ID,Кличка,Отец,Мать\n");
    QStringList named;
    for (qsizetype i = 0; i < klichki.size(); ++i) {
        herd += QStringLiteral("%1,%2,%3,%4\n")
                    .arg(101 + i)
                    .arg(klichki.at(i), i < 2 ? QString() : QStringLiteral("101"), i < 2 ? QString() : QStringLiteral("102"));
        named.append(i < 2 ? klichki.at(i) + QStringLiteral("//") : klichki.at(i) + QStringLiteral("/Буран/Вьюга"));
    }
    named.sort();
    QTest::newRow("beside numeric IDs, parents by ID") << herd.toUtf8() << named.join(u' ') << QStringLiteral("Кличка");
    // The parents name the names: that column is the key, the numbers kept beside.
    QTest::newRow("beside numeric IDs, parents by name under headings no list knows")
        << QByteArray("ID,Кличка,Отец,Мать\n101,Буран,,\n102,Вьюга,,\n103,Гром,Буран,Вьюга\n"
                      "104,Ждана,Буран,Вьюга\n105,Звезда,Гром,Ждана\n")
        << QStringLiteral("Буран// Вьюга// Гром/Буран/Вьюга Ждана/Буран/Вьюга Звезда/Гром/Ждана") << QString();
    QTest::newRow("two columns of different texts leave it open")
        << QByteArray("ID,Кличка,Хозяин\n1,Буран,Иванов\n2,Вьюга,Петров\n3,Гром,Сидоров\n")
        << QStringLiteral("1// 2// 3//") << QString();
    QTest::newRow("codes with digits are no names")
        << QByteArray("ID,Pen\n1,A1\n2,B7\n3,C3\n") << QStringLiteral("1// 2// 3//") << QString();
    QTest::newRow("texts beside a key of texts")
        << QByteArray("ID,Кличка\nA1,Буран\nB2,Вьюга\nC3,Гром\n") << QStringLiteral("A1// B2// C3//") << QString();
}

// The one column of texts each different beside a key of numbers is the
// names', whatever its heading, where the parents name it or its rows are
// enough to prove it, and the parents' names link to it; where two columns
// could be, or the texts are codes or the key is text, none is taken.
void TestBioImportFileShapes::takesANameColumnByItsValuesWhereItIsOne()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, animals);
    QFETCH(QString, names);

    CBioReg reg{BioTestDefaultFieldsSettings()};
    const COrvAutomaticImport run = OrvImportAutomatically(reg, bytes);
    QVERIFY2(run.m_Result.IsDone(), qPrintable(run.m_Result.Message()));
    QStringList read;
    const auto name = [&reg](int id) { return id > 0 ? reg.GetBioRecord(id)->m_Name : QString(); };
    for (const int id : reg.GetRecordIds()) {
        const CBioRegRecord *record = reg.GetBioRecord(id);
        read.append(QStringLiteral("%1/%2/%3").arg(record->m_Name, name(record->m_Sire), name(record->m_Dam)));
    }
    read.sort();
    QCOMPARE(read.join(u' '), animals);
    const QStringList notes = run.m_Messages.filter(QStringLiteral("column was taken as Name: by its values"));
    QCOMPARE(notes.size(), names.isEmpty() ? 0 : 1);
    if (!names.isEmpty())
        QVERIFY2(notes.first().startsWith(QStringLiteral("The \"%1\" column").arg(names)), qPrintable(notes.first()));
}

void TestBioImportFileShapes::takesTheNameColumnByItsValues_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed = 1; seed <= 40; ++seed)
        QTest::addRow("seed %u", seed) << seed;
}

// Names under a heading no list knows, in any script, beside numeric IDs, the
// parents by their IDs or their names: the column is the names' by its values,
// which the report says, and every animal has its name and its parents.
void TestBioImportFileShapes::takesTheNameColumnByItsValues()
{
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    QSet<QString> taken;
    const QString nameHeading = FileShapesWord(random, &taken);
    const bool parentsByName = random.bounded(2);
    // Without the parents' names, texts each different prove names only on
    // more rows than words that recur would fill without repeating one.
    const SFileShapesHerd herd = FileShapesHerd(random, &taken, nameHeading, false, parentsByName, parentsByName ? 6 : 15);
    const QString separator = QStringList{",", ";", "\t"}.at(random.bounded(3));
    QStringList lines{herd.m_Headings.join(separator)};
    for (const QStringList &row : herd.m_Rows)
        lines.append(row.join(separator));
    const QByteArray bytes = lines.join(u'\n').toUtf8() + '\n';

    CBioReg reg{BioTestDefaultFieldsSettings()};
    const COrvAutomaticImport run = OrvImportAutomatically(reg, bytes);
    QVERIFY2(run.m_Result.IsDone(), qPrintable(run.m_Result.Message()));
    QCOMPARE(FileShapesAnimals(reg, herd.m_OwnHeadings), herd.m_Animals);
    // Parents by name may prove the column the key: then the report says so.
    const QString note = parentsByName ? QStringLiteral("The \"%1\" column was taken as ").arg(nameHeading)
                                       : QStringLiteral("The \"%1\" column was taken as Name: by its values")
                                             .arg(nameHeading);
    QVERIFY2(!run.m_Messages.filter(note).isEmpty(), qPrintable(run.m_Messages.join(u'\n')));
}

void TestBioImportFileShapes::readsADatabaseDumpsEscapes_data()
{
    QTest::addColumn<bool>("heading");
    // The breeder's own value holds a TAB, written "\t", not a backslash.
    QTest::addColumn<bool>("tab");
    QTest::addColumn<quint32>("seed");
    for (quint32 seed = 1; seed <= 8; ++seed) {
        QTest::addRow("heading, seed %u", seed) << true << false << seed;
        QTest::addRow("no heading, seed %u", seed) << false << false << seed;
        QTest::addRow("heading, escaped TAB, seed %u", seed) << true << true << seed;
    }
}

// A herd dumped as a database writes its text: TABs, "\N" for no parent, a
// backslash in the breeder's own values doubled or a TAB in them written "\t",
// with its heading or none. Every founder is a founder, every animal has its
// name, sex, birth, parents and own values, backslashes single, TABs real, and
// the reading is said.
void TestBioImportFileShapes::readsADatabaseDumpsEscapes()
{
    QFETCH(bool, heading);
    QFETCH(bool, tab);
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    QSet<QString> taken;
    SFileShapesHerd herd = FileShapesHerd(random, &taken);
    const QString own = herd.m_OwnHeadings.first();
    const qsizetype ownColumn = herd.m_Headings.indexOf(own);
    QStringList lines;
    QStringList plainLines;
    if (heading)
        lines.append(herd.m_Headings.join(u'\t'));
    for (QStringList &row : herd.m_Rows) {
        // Without a heading, nothing but the values tells the names from the
        // words of the breeder's own columns: those are left out.
        if (!heading) {
            for (qsizetype column = herd.m_Headings.size() - 1; column >= 0; --column) {
                if (herd.m_OwnHeadings.contains(herd.m_Headings.at(column)))
                    row.removeAt(column);
            }
        } else {
            const QString plain = row.at(ownColumn);
            row[ownColumn] = plain + QChar(tab ? u'\t' : u'\\') + plain;
            for (QString &animal : herd.m_Animals) {
                QStringList parts = animal.split(u'/');
                std::replace(parts.begin(), parts.end(), own + u'=' + plain, own + u'=' + row.at(ownColumn));
                animal = parts.join(u'/');
            }
        }
        QStringList written;
        for (const QString &cell : row)
            written.append(
                cell.isEmpty()
                    ? QStringLiteral("\\N")
                    : QString(cell).replace(u'\\', QStringLiteral("\\\\")).replace(u'\t', QStringLiteral("\\t")));
        lines.append(written.join(u'\t'));
        plainLines.append(row.join(u'\t'));
    }
    const QByteArray bytes = lines.join(u'\n').toUtf8() + '\n';

    CBioReg reg{BioTestDefaultFieldsSettings()};
    const COrvAutomaticImport run = OrvImportAutomatically(reg, bytes);
    QVERIFY2(run.m_Result.IsDone(), qPrintable(run.m_Result.Message()));
    if (heading) {
        QCOMPARE(FileShapesAnimals(reg, herd.m_OwnHeadings), herd.m_Animals);
    } else {
        // Without a heading the values alone tell the columns, and some parents
        // may be misread whatever the escapes: the dump reads as the same herd
        // written with empty cells does.
        CBioReg plainReg{BioTestDefaultFieldsSettings()};
        const COrvAutomaticImport plainRun = OrvImportAutomatically(plainReg, plainLines.join(u'\n').toUtf8() + '\n');
        QVERIFY2(plainRun.m_Result.IsDone(), qPrintable(plainRun.m_Result.Message()));
        QCOMPARE(FileShapesAnimals(reg, {}), FileShapesAnimals(plainReg, {}));
    }
    QVERIFY2(!run.m_Messages.filter(QStringLiteral("read with backslash escapes")).isEmpty(),
             qPrintable(run.m_Messages.join(u'\n')));
}

void TestBioImportFileShapes::readsTheSeparatorAndQuoteTheFileProves_data()
{
    // How a writer puts a value of the breeder's own column, made from a plain
    // word, and each cell it writes.
    QTest::addColumn<QString>("writer");
    QTest::addColumn<quint32>("seed");
    for (const char *writer : {"hash", "nul", "apostrophes", "r", "path", "r blanks"}) {
        for (quint32 seed = 1; seed <= 4; ++seed)
            QTest::addRow("%s, seed %u", writer, seed) << QString::fromLatin1(writer) << seed;
    }
}

// Herds as writers put them that a list of usual separators and quotes
// misreads: separated by "#" or by a NUL, values holding ";" enclosed in
// apostrophes, R's quotes escaped by a backslash beside row names, a quoted
// folder path ending in a backslash in a file that doubles its quotes, R's
// single blanks between quoted texts holding blanks, "&" and "<", with row
// names or without, and bare dates whose points part every row alike. Every
// animal arrives with its name, sex, birth, parents and own values.
void TestBioImportFileShapes::readsTheSeparatorAndQuoteTheFileProves()
{
    QFETCH(QString, writer);
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    QSet<QString> taken;
    SFileShapesHerd herd = FileShapesHerd(random, &taken);
    const QString own = herd.m_OwnHeadings.first();
    const bool blanks = writer == u"r blanks";
    const QChar separator = writer == u"hash"          ? QChar(u'#')
                            : writer == u"nul"         ? QChar(u'\0')
                            : writer == u"apostrophes" ? QChar(u';')
                            : blanks                   ? QChar(u' ')
                                                       : QChar(u',');
    // Each third own value of R's blanks ends with a quote it escapes.
    int ownValues = 0;
    const auto ownValue = [&writer, blanks, &ownValues](const QString &plain) {
        if (writer == u"apostrophes")
            return plain + QStringLiteral("; ") + plain;
        if (writer == u"r")
            return plain + QStringLiteral(" \"") + plain + QStringLiteral("\" ") + plain;
        if (writer == u"path")
            return QStringLiteral("C:\\") + plain + QChar(u'\\');
        if (blanks && ++ownValues % 3 == 0)
            return plain + QStringLiteral(" \"") + plain.left(3) + QStringLiteral("\"");
        if (blanks)
            return plain + QStringLiteral(" & ") + plain.left(3) + QStringLiteral(" <") + plain.right(2)
                   + QStringLiteral(">");
        return plain;
    };
    const auto written = [&writer, separator](const QString &cell) {
        if (writer == u"r" || (writer == u"r blanks" && !cell.isEmpty()))
            return QStringLiteral("\"%1\"").arg(QString(cell).replace(u'"', QStringLiteral("\\\"")));
        if (writer == u"r blanks")
            return QStringLiteral("NA");
        if (writer == u"apostrophes" && cell.contains(separator))
            return QStringLiteral("'%1'").arg(cell);
        if (writer == u"path" && cell.contains(u'\\'))
            return QStringLiteral("\"%1\"").arg(cell);
        return cell;
    };
    // R's blanks between quoted texts: a registry's tags, and the dates
    // between points written bare, as it writes a column that is no text,
    // first in the row; a table printer's heading bare too, where no row
    // names stand. The dates' points give every row one count as well.
    const bool rowNames = writer == u"r" || (blanks && seed % 2 == 1);
    qsizetype bornColumn = herd.m_Headings.indexOf(QStringLiteral("Born"));
    if (blanks) {
        herd.m_Headings.move(bornColumn, 0);
        for (QStringList &cells : herd.m_Rows)
            cells.move(bornColumn, 0);
        bornColumn = 0;
    }
    const qsizetype ownColumn = herd.m_Headings.indexOf(own);
    QStringList headings;
    for (const QString &heading : herd.m_Headings)
        headings.append(blanks && !rowNames ? heading : written(heading));
    QStringList lines{headings.join(separator)};
    const QString registry = FileShapesWord(random, &taken, true).left(2).toUpper();
    for (qsizetype row = 0; blanks && row < herd.m_Rows.size(); ++row) {
        for (qsizetype column = 0; column < herd.m_Headings.size(); ++column) {
            QString &cell = herd.m_Rows[row][column];
            const QString &heading = herd.m_Headings.at(column);
            if (!cell.isEmpty() && (heading == u"ID" || heading == u"Sire" || heading == u"Dam"))
                cell = QStringLiteral("%1-%2-L").arg(registry, cell);
            else if (column == bornColumn)
                cell.replace(u'-', u'.');
        }
    }
    for (qsizetype row = 0; row < herd.m_Rows.size(); ++row) {
        QStringList &cells = herd.m_Rows[row];
        const QString plain = cells.at(ownColumn);
        cells[ownColumn] = ownValue(plain);
        for (QString &animal : herd.m_Animals) {
            QStringList parts = animal.split(u'/');
            std::replace(parts.begin(), parts.end(), own + u'=' + plain, own + u'=' + cells.at(ownColumn));
            animal = parts.join(u'/');
        }
        QStringList line;
        // R's row names stand before the rows, under no heading.
        if (rowNames)
            line.append(written(QString::number(row + 1)));
        for (qsizetype column = 0; column < cells.size(); ++column)
            line.append(blanks && column == bornColumn ? cells.at(column) : written(cells.at(column)));
        lines.append(line.join(separator));
    }
    herd.m_Animals.sort();
    const QByteArray bytes = lines.join(u'\n').toUtf8() + '\n';

    CBioReg reg{BioTestDefaultFieldsSettings()};
    const COrvAutomaticImport run = OrvImportAutomatically(reg, bytes);
    QVERIFY2(run.m_Result.IsDone(), qPrintable(run.m_Result.Message()));
    QCOMPARE(run.m_Format.Separator(), separator);
    QCOMPARE(FileShapesAnimals(reg, herd.m_OwnHeadings), herd.m_Animals);
}

void TestBioImportFileShapes::tellsRowsEndingWithTheSeparatorFromRowNames_data()
{
    // trailing: each row ends with the separator, which the heading does not;
    // else R's row names (numbers or words) stand before rows whose last
    // column is empty on every row: the same shape of lines.
    QTest::addColumn<QString>("shape");
    QTest::addColumn<bool>("quoted");
    QTest::addColumn<quint32>("seed");
    for (const char *shape : {"trailing", "row numbers", "row names"}) {
        for (const bool quoted : {false, true}) {
            for (quint32 seed = 1; seed <= 6; ++seed)
                QTest::addRow("%s%s, seed %u", shape, quoted ? ", quoted" : "", seed)
                    << QString::fromLatin1(shape) << quoted << seed;
        }
    }
}

// A heading one field short of every row, the rows' last field empty on every
// one: rows that end with the separator, or R's row names before a column
// written empty. Only the register each reading makes tells them apart; the
// one taken brings every animal in with its name, sex, birth, parents and own
// values, and a trailing separator is said.
void TestBioImportFileShapes::tellsRowsEndingWithTheSeparatorFromRowNames()
{
    QFETCH(QString, shape);
    QFETCH(bool, quoted);
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    QSet<QString> taken;
    SFileShapesHerd herd = FileShapesHerd(random, &taken);
    const bool trailing = shape == u"trailing";
    // R's last column, empty on every row, under a made-up heading.
    if (!trailing) {
        herd.m_Headings.append(FileShapesWord(random, &taken));
        for (QStringList &row : herd.m_Rows)
            row.append(QString());
    }
    const QChar separator = QStringList{",", ";", "\t"}.at(random.bounded(3)).at(0);
    const auto written = [quoted](const QString &cell) { return quoted ? QStringLiteral("\"%1\"").arg(cell) : cell; };
    QStringList headings;
    for (const QString &heading : herd.m_Headings)
        headings.append(written(heading));
    QStringList lines{headings.join(separator)};
    QStringList rowNames;
    for (qsizetype row = 0; row < herd.m_Rows.size(); ++row)
        rowNames.append(shape == u"row names" ? FileShapesWord(random, &taken) : QString::number(row + 1));
    for (qsizetype row = 0; row < herd.m_Rows.size(); ++row) {
        QStringList line;
        if (!trailing)
            line.append(written(rowNames.at(row)));
        for (const QString &cell : herd.m_Rows.at(row))
            line.append(cell.isEmpty() ? QString() : written(cell));
        lines.append(line.join(separator) + (trailing ? QString(separator) : QString()));
    }
    const QByteArray bytes = lines.join(u'\n').toUtf8() + '\n';

    CBioReg reg{BioTestDefaultFieldsSettings()};
    const COrvAutomaticImport run = OrvImportAutomatically(reg, bytes);
    const QString file = QString::fromUtf8(bytes);
    QVERIFY2(run.m_Result.IsDone(), qPrintable(run.m_Result.Message() + u'\n' + file));
    QCOMPARE(run.m_Format.Separator(), separator);
    QCOMPARE(FileShapesAnimals(reg, herd.m_OwnHeadings), herd.m_Animals);
    const QStringList said = run.m_Messages.filter(QStringLiteral("ends with a separator"));
    QVERIFY2(said.isEmpty() != trailing, qPrintable(run.m_Messages.join(u'\n') + u'\n' + file));
    QVERIFY2(run.m_Messages.filter(QStringLiteral("possible misreading"), Qt::CaseInsensitive).isEmpty(),
             qPrintable(run.m_Messages.join(u'\n') + u'\n' + file));
}

void TestBioImportFileShapes::readsRowNamesBeforeALastColumnWrittenEmpty_data()
{
    // marks: a byte-order mark before every line, as where lines were joined;
    // trailing: the last column written as nothing after a separator that
    // ends the heading line too, else "" on every row.
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<bool>("marks");
    QTest::addColumn<bool>("trailing");
    for (const QChar separator : {QChar(u' '), QChar(u'\t'), QChar(u','), QChar(u';')}) {
        for (const bool marks : {false, true}) {
            for (const bool trailing : {false, true})
                QTest::addRow("U+%04x%s%s", separator.unicode(), marks ? ", marks" : "",
                              trailing ? ", every line ending with the separator" : "")
                    << separator << marks << trailing;
        }
    }
}

// R's table filtered to a few rows, every text in quotes: its row names are
// numbers among the animals' own small IDs, under a heading one field short,
// a parent's heading first, and the last column is empty on every row,
// written "" as R writes an empty text, or as nothing after a separator that
// every line ends with, the heading's too. Read from the first field on, that
// heading would stand over the row names, which name more animals than the
// few parents do. But a field written "" ends no row with the separator, and
// a separator that ends the heading too leaves it one field short still: the
// row names are left out, and every animal comes in with its parents.
void TestBioImportFileShapes::readsRowNamesBeforeALastColumnWrittenEmpty()
{
    QFETCH(QChar, separator);
    QFETCH(bool, marks);
    QFETCH(bool, trailing);
    QStringList failed;
    for (quint32 seed = 1; seed <= 30; ++seed) {
        QRandomGenerator random(seed);
        QSet<QString> taken;
        const auto quoted = [](const QString &text) { return u'"' + text + u'"'; };
        const int count = 5 + random.bounded(5);
        QList<int> ids(count);
        std::iota(ids.begin(), ids.end(), 1);
        std::shuffle(ids.begin(), ids.end(), random);
        // Animals known by their IDs alone.
        QStringList names;
        for (const int id : std::as_const(ids))
            names.append(QString::number(id));
        // A parent's heading first, the key's of a word no list knows after
        // the parents', which its values alone prove.
        QStringList headings{QStringLiteral("Sire"), QStringLiteral("Dam")};
        if (random.bounded(2))
            headings.swapItemsAt(0, 1);
        headings.insert(1 + random.bounded(2), FileShapesWord(random, &taken));
        const QString key = FileShapesWord(random, &taken);
        headings << key << (trailing || random.bounded(2) ? QString() : FileShapesWord(random, &taken));
        const QStringList colours{FileShapesWord(random, &taken), FileShapesWord(random, &taken)};
        QStringList written;
        for (const QString &heading : std::as_const(headings))
            written.append(trailing && heading.isEmpty() ? QString() : quoted(heading));
        QStringList lines{written.join(separator)};
        QStringList animals;
        int rowName = 1 + random.bounded(2);
        for (int n = 0; n < count; ++n) {
            // The last two rows alone have parents, of the rows before them.
            const bool parents = n >= count - 2;
            const int sire = parents ? random.bounded(n) : -1;
            const int dam = parents ? (sire + 1 + random.bounded(n - 1)) % n : -1;
            QStringList cells{QString::number(rowName)};
            for (const QString &heading : std::as_const(headings)) {
                if (heading == u"Sire" || heading == u"Dam") {
                    const int parent = heading == u"Sire" ? sire : dam;
                    cells.append(parent < 0 ? quoted(QString()) : quoted(QString::number(ids.at(parent))));
                } else if (heading == key) {
                    cells.append(QString::number(ids.at(n)));
                } else if (heading == headings.last()) {
                    cells.append(trailing ? QString() : quoted(QString()));
                } else {
                    cells.append(quoted(colours.at(random.bounded(2))));
                }
            }
            lines.append(cells.join(separator));
            animals.append(
                QStringLiteral("%1/%2/%3")
                    .arg(names.at(n), sire < 0 ? QString() : names.at(sire), dam < 0 ? QString() : names.at(dam)));
            rowName += 1 + (random.bounded(3) == 0 ? random.bounded(3) : 0);
        }
        animals.sort();
        const QString mark = marks ? QString(QChar(0xfeff)) : QString();
        const QString file = mark + lines.join(u'\n' + mark) + u'\n';

        CBioReg reg{BioTestDefaultFieldsSettings()};
        const COrvAutomaticImport run = OrvImportAutomatically(reg, file.toUtf8());
        QStringList read;
        const auto name = [&reg](int id) { return id > 0 ? reg.GetBioRecord(id)->m_Name : QString(); };
        for (const int id : reg.GetRecordIds()) {
            const CBioRegRecord *record = reg.GetBioRecord(id);
            read.append(QStringLiteral("%1/%2/%3").arg(record->m_Name, name(record->m_Sire), name(record->m_Dam)));
        }
        read.sort();
        if (!run.m_Result.IsDone() || read != animals
            || !run.m_Messages.filter(QStringLiteral("ends with a separator")).isEmpty())
            failed.append(
                QStringLiteral("seed %1: read %2, written %3\n%4\n%5")
                    .arg(QString::number(seed), read.join(u' '), animals.join(u' '), run.m_Messages.join(u'\n'), file));
    }
    QVERIFY2(failed.isEmpty(),
             qPrintable(QStringLiteral("%1 files misread\n").arg(failed.size()) + failed.mid(0, 2).join(u'\n')));
}

void TestBioImportFileShapes::readsRowNamesThatSmallNumbersNameByChance_data()
{
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<quint32>("seed");
    for (const QChar separator : {QChar(u','), QChar(u';'), QChar(u'\t')}) {
        for (quint32 seed = 1; seed <= 4; ++seed)
            QTest::addRow("'%s', seed %u", qPrintable(QString(separator)), seed) << separator << seed;
    }
}

// R's row names 1 to N before the rows, the last column empty: read
// from the first field on instead, the "ID" heading stands over the row names
// and the parents' headings over the breeder's own columns of small numbers
// just left of them, which name those row numbers as a pedigree would (each
// an earlier row of the parent's sex). Those links are what any small numbers
// give; the sexes and births under their own headings decide for the row
// names, even where, read the other way, the values alone would make the sex
// and birth columns of the columns the headings leave.
void TestBioImportFileShapes::readsRowNamesThatSmallNumbersNameByChance()
{
    QFETCH(QChar, separator);
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    QSet<QString> taken;
    SFileShapesHerd herd = FileShapesHerd(random, &taken);
    const QString sireNumbers = FileShapesWord(random, &taken);
    const QString damNumbers = FileShapesWord(random, &taken);
    // The sex column before an own column, the births last: read from the
    // first field on, the values there would be read as sexes and dates.
    QStringList headings{QStringLiteral("ID"), QStringLiteral("Name"), sireNumbers,          QStringLiteral("Sire"),
                         damNumbers,           QStringLiteral("Dam"),  QStringLiteral("Sex")};
    headings += herd.m_OwnHeadings;
    headings.append(QStringLiteral("Born"));
    const qsizetype sexColumn = herd.m_Headings.indexOf(QStringLiteral("Sex"));
    const qsizetype nameColumn = herd.m_Headings.indexOf(QStringLiteral("Name"));
    // The last column, empty on every row, under an empty heading.
    QStringList lines{headings.join(separator) + separator};
    QList<qsizetype> earlier[2];
    for (qsizetype row = 0; row < herd.m_Rows.size(); ++row) {
        const QStringList &cells = herd.m_Rows.at(row);
        QStringList line{QString::number(row + 1)};
        QString ownNumbers;
        for (const QString &heading : headings) {
            if (heading == sireNumbers || heading == damNumbers) {
                const QList<qsizetype> &rows = earlier[heading == sireNumbers ? 0 : 1];
                const QString number = rows.isEmpty() ? QString()
                                                      : QString::number(rows.at(random.bounded(rows.size())) + 1);
                line.append(number);
                ownNumbers += QStringLiteral("/%1=%2").arg(heading, number);
            } else {
                line.append(cells.at(herd.m_Headings.indexOf(heading)));
            }
        }
        earlier[cells.at(sexColumn) == u"M" ? 0 : 1].append(row);
        lines.append(line.join(separator) + separator);
        const QString prefix = cells.at(nameColumn) + u'/';
        for (QString &animal : herd.m_Animals) {
            if (animal.startsWith(prefix))
                animal += ownNumbers;
        }
    }
    herd.m_Animals.sort();
    const QByteArray bytes = lines.join(u'\n').toUtf8() + '\n';

    CBioReg reg{BioTestDefaultFieldsSettings()};
    const COrvAutomaticImport run = OrvImportAutomatically(reg, bytes);
    const QString file = QString::fromUtf8(bytes);
    QVERIFY2(run.m_Result.IsDone(), qPrintable(run.m_Result.Message() + u'\n' + file));
    QCOMPARE(run.m_Format.Separator(), separator);
    QCOMPARE(FileShapesAnimals(reg, herd.m_OwnHeadings + QStringList{sireNumbers, damNumbers}), herd.m_Animals);
    QVERIFY2(run.m_Messages.filter(QStringLiteral("ends with a separator")).isEmpty(),
             qPrintable(run.m_Messages.join(u'\n') + u'\n' + file));
}

void TestBioImportFileShapes::readsSpreadsheetFormulasOfText_data()
{
    // workings: a column of the breeder's own holds other formulas in a few
    // cells, and a formula of a text among them.
    QTest::addColumn<QString>("separator");
    QTest::addColumn<bool>("quoted");
    QTest::addColumn<bool>("workings");
    QTest::addColumn<quint32>("seed");
    for (const char *separator : {",", ";", "\t"}) {
        for (const bool quoted : {false, true}) {
            for (quint32 seed = 1; seed <= 3; ++seed)
                QTest::addRow("'%s'%s, seed %u", separator, quoted ? ", quoted" : "", seed)
                    << QString::fromLatin1(separator) << quoted << (seed == 3) << seed;
        }
    }
}

// Keys with leading zeros, the key's cells or the parents' written as a
// spreadsheet's formula of a text (="0101") beside plain ones, as a sheet
// keeps those zeros, in fields quoted ("=""0101""") or not. Every parent
// links to its animal, the cells so read are counted once, and a column that
// holds other formulas keeps all its cells as written, and is named.
void TestBioImportFileShapes::readsSpreadsheetFormulasOfText()
{
    QFETCH(QString, separator);
    QFETCH(bool, quoted);
    QFETCH(bool, workings);
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    QSet<QString> taken;
    SFileShapesHerd herd = FileShapesHerd(random, &taken);
    const qsizetype idColumn = herd.m_Headings.indexOf(QStringLiteral("ID"));
    const QList<qsizetype> parentColumns{herd.m_Headings.indexOf(QStringLiteral("Sire")),
                                         herd.m_Headings.indexOf(QStringLiteral("Dam"))};
    const QString own = herd.m_OwnHeadings.first();
    const qsizetype ownColumn = herd.m_Headings.indexOf(own);
    const auto formula = [](const QString &text) { return QStringLiteral("=\"%1\"").arg(text); };
    const bool keyFormulas = seed % 2 == 1;
    qsizetype formulas = 0;
    for (qsizetype row = 0; row < herd.m_Rows.size(); ++row) {
        QStringList &cells = herd.m_Rows[row];
        cells[idColumn] = u'0' + cells.at(idColumn);
        if (keyFormulas) {
            cells[idColumn] = formula(cells.at(idColumn));
            ++formulas;
        }
        for (const qsizetype column : parentColumns) {
            if (cells.at(column).isEmpty())
                continue;
            cells[column] = u'0' + cells.at(column);
            if (random.bounded(2) == 0 || !keyFormulas) {
                cells[column] = formula(cells.at(column));
                ++formulas;
            }
        }
        // A sheet's working: a sum, a joined text and a formula of a text
        // that stays as written beside them.
        if (workings && row < 3) {
            const QString plain = cells.at(ownColumn);
            cells[ownColumn] = row == 0   ? QStringLiteral("=SUM(%1)").arg(plain)
                               : row == 1 ? QStringLiteral("=\"%1\"&%1").arg(plain)
                                          : formula(plain);
            for (QString &animal : herd.m_Animals) {
                QStringList parts = animal.split(u'/');
                std::replace(parts.begin(), parts.end(), own + u'=' + plain, own + u'=' + cells.at(ownColumn));
                animal = parts.join(u'/');
            }
        }
    }
    herd.m_Animals.sort();
    const auto written = [quoted](const QString &cell) {
        return quoted ? QStringLiteral("\"%1\"").arg(QString(cell).replace(u'"', QStringLiteral("\"\""))) : cell;
    };
    QStringList lines;
    for (const QStringList &cells : QList<QStringList>{herd.m_Headings} + herd.m_Rows) {
        QStringList line;
        for (const QString &cell : cells)
            line.append(written(cell));
        lines.append(line.join(separator));
    }
    const QByteArray bytes = lines.join(u'\n').toUtf8() + '\n';
    const QString file = QString::fromUtf8(bytes);

    CBioReg reg{BioTestDefaultFieldsSettings()};
    const COrvAutomaticImport run = OrvImportAutomatically(reg, bytes);
    QVERIFY2(run.m_Result.IsDone(), qPrintable(run.m_Result.Message() + u'\n' + file));
    QCOMPARE(run.m_Format.Separator(), separator.at(0));
    QCOMPARE(FileShapesAnimals(reg, herd.m_OwnHeadings), herd.m_Animals);
    const QString messages = run.m_Messages.join(u'\n');
    QCOMPARE(run.m_Messages.filter(QStringLiteral("formula of a text")).size(), 1);
    QVERIFY2(messages.contains(QStringLiteral("%1 cells written as a spreadsheet's formula of a text").arg(formulas)),
             qPrintable(messages + u'\n' + file));
    QCOMPARE(messages.contains(QStringLiteral("\"%1\" holds other formulas too").arg(own)), workings);
    QVERIFY2(run.m_Messages.filter(QStringLiteral("possible misreading"), Qt::CaseInsensitive).isEmpty(),
             qPrintable(messages + u'\n' + file));
}

void TestBioImportFileShapes::readsColumnsAlignedBySingleBlanks_data()
{
    // miller: every column left-aligned, "-" for an empty cell; r: row names
    // under no heading, every other column right-aligned, NA for no value.
    QTest::addColumn<QString>("printer");
    QTest::addColumn<quint32>("seed");
    for (const char *printer : {"miller", "r"}) {
        for (quint32 seed = 1; seed <= 8; ++seed)
            QTest::addRow("%s, seed %u", printer, seed) << QString::fromLatin1(printer) << seed;
    }
}

// A herd printed as a table padded with blanks to each column's width, one
// blank where a value fills its column: names of two words beside an "&",
// values holding ";" and ".", dates their "-". The columns are read by their
// positions, said, and every animal arrives with its name, sex, birth,
// parents and own values.
void TestBioImportFileShapes::readsColumnsAlignedBySingleBlanks()
{
    QFETCH(QString, printer);
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    QSet<QString> taken;
    SFileShapesHerd herd = FileShapesHerd(random, &taken, QString(), true, false, 6, true);
    const bool r = printer == u"r";
    // The breeder's own values with a blank, a ";" or a "." inside.
    for (qsizetype own = 0; own < herd.m_OwnHeadings.size(); ++own) {
        const QString &heading = herd.m_OwnHeadings.at(own);
        const qsizetype column = herd.m_Headings.indexOf(heading);
        for (QStringList &row : herd.m_Rows) {
            const QString plain = row.at(column);
            const QString mark = QStringList{" & ", ";", "."}.at(own % 3);
            row[column] = plain.left(2 + random.bounded(3)) + mark + FileShapesWord(random, &taken, true);
            for (QString &animal : herd.m_Animals) {
                QStringList parts = animal.split(u'/');
                std::replace(parts.begin(), parts.end(), heading + u'=' + plain, heading + u'=' + row.at(column));
                animal = parts.join(u'/');
            }
        }
    }
    herd.m_Animals.sort();
    QList<QStringList> table{herd.m_Headings};
    for (const QStringList &row : herd.m_Rows) {
        QStringList cells;
        for (const QString &cell : row)
            cells.append(cell.isEmpty() ? (r ? QStringLiteral("NA") : QStringLiteral("-")) : cell);
        table.append(cells);
    }
    if (r) {
        for (qsizetype row = 0; row < table.size(); ++row)
            table[row].prepend(row == 0 ? QString() : QString::number(row));
    }
    QList<qsizetype> widths(table.first().size(), 0);
    for (const QStringList &cells : table) {
        for (qsizetype column = 0; column < cells.size(); ++column)
            widths[column] = std::max(widths.at(column), cells.at(column).size());
    }
    QStringList lines;
    for (const QStringList &cells : table) {
        QStringList padded;
        for (qsizetype column = 0; column < cells.size(); ++column) {
            const bool left = !r || column == 0;
            padded.append(left ? cells.at(column).leftJustified(widths.at(column))
                               : cells.at(column).rightJustified(widths.at(column)));
        }
        // No blanks after the last value: printers pad none there.
        QString line = padded.join(u' ');
        while (line.endsWith(u' '))
            line.chop(1);
        lines.append(line);
    }
    const QByteArray bytes = lines.join(u'\n').toUtf8() + '\n';
    const QString file = QString::fromUtf8(bytes);

    CBioReg reg{BioTestDefaultFieldsSettings()};
    const COrvAutomaticImport run = OrvImportAutomatically(reg, bytes);
    const QString messages = run.m_Messages.join(u'\n');
    QVERIFY2(run.m_Result.IsDone(), qPrintable(run.m_Result.Message() + u'\n' + file));
    QVERIFY2(run.m_Format.IsAligned(), qPrintable(run.m_Format.ToText() + u'\n' + messages + u'\n' + file));
    QCOMPARE(FileShapesAnimals(reg, herd.m_OwnHeadings), herd.m_Animals);
    QVERIFY2(messages.contains(QStringLiteral("columns aligned by blanks")), qPrintable(messages + u'\n' + file));
    QVERIFY2(run.m_Messages.filter(QStringLiteral("possible misreading"), Qt::CaseInsensitive).isEmpty(),
             qPrintable(messages + u'\n' + file));
}

// Lines a ";" parts as well as single blanks align them, no parent to tell
// the registers apart: the mark the lines suggest stands, and that the file
// does not prove it is said first.
void TestBioImportFileShapes::saysAlignedColumnsThatReadAsWell()
{
    const QByteArray bytes = QByteArray("id  name          sex;w\n"
                                   "101 Rex           M;4\n"
                                   "102 Smith & Jones F;5\n"
                                   "103 Pup           M;6\n"
                                   "104 Ida           F;7\n");
    CBioReg reg{BioTestDefaultFieldsSettings()};
    const COrvAutomaticImport run = OrvImportAutomatically(reg, bytes);
    const QString messages = run.m_Messages.join(u'\n');
    QVERIFY2(run.m_Result.IsDone(), qPrintable(run.m_Result.Message()));
    QVERIFY2(!run.m_Messages.isEmpty()
                 && run.m_Messages.first().contains(QStringLiteral("or as columns aligned by blanks")),
             qPrintable(messages));
    QCOMPARE(reg.GetRecordCount(), 4);
}

QTEST_GUILESS_MAIN(TestBioImportFileShapes)
#include "tst_bioimportfileshapes.moc"
