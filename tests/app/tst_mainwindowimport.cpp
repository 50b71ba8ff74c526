#include "bioautomaticorcustomimportcolspage.h"
#include "bioimportcolumnquestions.h"
#include "bioautomaticorcustomimportcolspanel.h"
#include "bioimportautomaticsteps.h"
#include "bioimportcols.h"
#include "bioimportkeyanswerwork.h"
#include "bioreg.h"
#include "bioregrecord.h"
#include "bioterminology.h"
#include "cmnappdescriptor.h"
#include "cmncheckbox.h"
#include "cmncombobox.h"
#include "cmnlabel.h"
#include "cmndate.h"
#include "cmndateprovider.h"
#include "cmnimportcsvformatpage.h"
#include "cmnimportcsvformatpanel.h"
#include "cmnimportcsvwizard.h"
#include "cmnimporttextencodingpage.h"
#include "cmnimporttextencodingpanel.h"
#include "cmnspinbox.h"
#include "cmnframework.h"
#include "cmnreguserfieldset.h"
#include "cmnregvaluekind.h"
#include "cmnsystemlocale.h"
#include "cmntablewidget.h"
#include "document.h"
#include "importsampletesting.h"
#include "mainwindow.h"
#include "mainwindowtesting.h"
#include "nameditemstesting.h"
#include "programstartup.h"
#include "rendertesting.h"
#include "sheetgenerator.h"
#include "testscreen.h"
#include "widefiletesting.h"
#include "testsettingsscope.h"
#include "testspreadsheet.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCodec>
#include <QThread>

#include <functional>
#include <memory>
#include <optional>

// A breeder's files as the main window imports them: opened, the import wizard
// run with every automatic choice, Finish; what the register holds and what the
// messages name.
class TestMainWindowImport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void breedersFiles_data();
    void breedersFiles();
    void herdsNoListReadsArriveThroughTheWizard_data();
    void herdsNoListReadsArriveThroughTheWizard();
    void everyLineAndColumnIsAccountedFor_data();
    void everyLineAndColumnIsAccountedFor();
    void changesComeBeforeFoldedNotices();
    void renamedAnimalOfAnExportComesBack();
    void userFieldChosenOnTheColumnsPageTakesItsHeading();
    void columnWithoutHeadingIsNamedAsThePageAndItsFieldAre();
    void columnsAreDeducedWhereTheFileIsRead();
    void tieAnsweredOnTheColumnsPageIsImported_data();
    void tieAnsweredOnTheColumnsPageIsImported();
    void keyAnswerReadApartReachesTheRegister_data();
    void keyAnswerReadApartReachesTheRegister();
    void keyAnswerKeepsTheLabelsTheBreederGave();
    void wizardPagesShowABreedersNamesWhole_data();
    void wizardPagesShowABreedersNamesWhole();
    void columnsPageHeadsRowNamesAsTheImportReadsThem();
    void secondReadingNamesTheHeadingLineTheBreederMissed();
    void generatedSpreadsheetsArriveThroughTheWizard_data();
    void generatedSpreadsheetsArriveThroughTheWizard();
    void hugeParentCellIsNamedAndPaintedCheaply();
    void codePageInDoubtIsChosenOnTheEncodingPage();
    void madeUpHerdsOfEveryShapeArriveThroughTheWizard_data();
    void madeUpHerdsOfEveryShapeArriveThroughTheWizard();
    void datesAsLocalesWriteThemArriveThroughTheWizard_data();
    void datesAsLocalesWriteThemArriveThroughTheWizard();
    void codePagesArriveThroughTheWizard_data();
    void codePagesArriveThroughTheWizard();

private:
    // What an import through the window must leave: the animals as OrvPedigrees
    // gives them, values of user fields ("name: field=value") and, where given,
    // the user fields themselves; texts one message holds, and texts none does.
    struct CImportExpected
    {
        QStringList m_Animals;
        QStringList m_Fields;
        std::optional<QStringList> m_FieldNames;
        QStringList m_Named;
        QStringList m_Unnamed;
    };
    // Imports the bytes through the window with the wizard's own choices.
    void ImportAndCheck(const QByteArray &bytes, const CImportExpected &expected);
    // Imports the bytes of a made-up herd through the window with the wizard's
    // own choices: the register holds the pedigrees and the notes ("name:
    // note", in any field), or the report's first lines state a decision the
    // file does not prove; no message holds a text of `unnamed`.
    void ImportMadeUpHerd(const QByteArray &bytes, const QStringList &pedigrees, const QStringList &notes,
                          const QStringList &unnamed = {});

    std::unique_ptr<CTestSettingsScope> m_Settings;
    std::unique_ptr<QTemporaryDir> m_Folder;
};

namespace {

// The day the files are read: two-digit years fall on or before it.
const QDate kImportToday(2025, 3, 10);

// "name: field=value" of every value of a user field, sorted.
QStringList UserFieldValues(const CBioReg &reg)
{
    const CCmnRegUserFieldSet &fields = reg.GetFieldsSettings().GetUserFields();
    QStringList values;
    for (const int id : reg.GetRecordIds()) {
        const CBioRegRecord *animal = reg.GetBioRecord(id);
        for (const auto &[label, field] : fields.m_Items) {
            for (const int kind : {CmnRegValueText, CmnRegValueInteger, CmnRegValueNumber}) {
                if (const QVariant &value = animal->GetValue(field.m_Id, kind); value.isValid())
                    values << QStringLiteral("%1: %2=%3").arg(animal->m_Name, label, value.toString());
            }
        }
    }
    values.sort();
    return values;
}

// The wizard taken page by page to its last, the Columns page; null where it ends elsewhere.
CBioAutomaticOrCustomImportColsPage *ColumnsPageAtTheEnd(QWizard &wizard)
{
    while (wizard.nextId() != -1)
        wizard.next();
    return dynamic_cast<CBioAutomaticOrCustomImportColsPage *>(wizard.currentPage());
}

// The Columns page's panel, the wizard taken to it and Customize ticked; null
// where the wizard ends elsewhere.
CBioAutomaticOrCustomImportColsPanel *CustomizedColumnsPanel(QWizard &wizard)
{
    auto *page = ColumnsPageAtTheEnd(wizard);
    if (!page)
        return nullptr;
    CBioAutomaticOrCustomImportColsPanel *panel = page->ChoicePanel();
    panel->CheckBox()->click();
    return panel;
}

// The field chosen in the column's box on the Columns page, as the breeder
// chooses it there; false where the table shows no box for it.
bool ChooseField(const CBioAutomaticOrCustomImportColsPanel *panel, int column, qint32 field)
{
    auto *combo = qobject_cast<QComboBox *>(
        panel->Table()->cellWidget(CBioAutomaticOrCustomImportColsPanel::FieldRow, column));
    if (!combo)
        return false;
    const int chosen = combo->findData(field);
    combo->setCurrentIndex(chosen);
    emit combo->activated(chosen);
    return true;
}

// Finish, and the wizard's result once it has ended: where the parents are
// still read against a key chosen, the page finishes after them.
int FinishOnceAnswered(QWizard &wizard, const CBioAutomaticOrCustomImportColsPanel *panel)
{
    wizard.button(QWizard::FinishButton)->click();
    (void)QTest::qWaitFor([panel] { return !panel->KeyAnswer()->IsWorking(); });
    return wizard.result();
}

QByteArray Utf16WithoutMark(const QString &text)
{
    QStringEncoder encoder(QStringConverter::Utf16LE);
    return encoder.encode(text);
}

// An animal of a made-up herd; its parents by their place in the herd, -1 for none.
struct SMadeUpAnimal
{
    QString m_Id;
    QString m_Name;
    int m_Sex = 0;
    int m_Sire = -1;
    int m_Dam = -1;
    QDate m_Born;
    QString m_Note;
};

// A herd of `count` animals named by the words, bred from the animals before
// them (the first a sire and a dam), each born after its parents; some parents
// unknown, each with a note of its own.
QList<SMadeUpAnimal> MadeUpHerd(const std::function<QString()> &name, CSheetRandom &random, int count)
{
    QList<SMadeUpAnimal> herd;
    QSet<QString> taken;
    const auto parentOf = [&](int sex) {
        QList<int> candidates;
        for (int m = 0; m < herd.size(); ++m) {
            if (herd.at(m).m_Sex == sex)
                candidates.append(m);
        }
        return candidates.isEmpty() || random.Chance(25) ? -1 : candidates.at(random.Roll(int(candidates.size())));
    };
    for (int n = 0; n < count; ++n) {
        SMadeUpAnimal animal;
        animal.m_Id = QString::number(101 + n);
        do
            animal.m_Name = name();
        while (taken.contains(animal.m_Name.toCaseFolded()));
        taken.insert(animal.m_Name.toCaseFolded());
        animal.m_Sex = n < 2 ? n + 1 : 1 + random.Roll(2);
        animal.m_Sire = parentOf(1);
        animal.m_Dam = parentOf(2);
        animal.m_Born = QDate(1995, 1, 1).addDays(n * 300 + random.Roll(200));
        do
            animal.m_Note = name();
        while (taken.contains(animal.m_Note.toCaseFolded()));
        taken.insert(animal.m_Note.toCaseFolded());
        herd.append(animal);
    }
    return herd;
}

// The herd as OrvPedigrees gives a register of it; with `yearsAlone` each
// born in the whole year.
QStringList MadeUpPedigrees(const QList<SMadeUpAnimal> &herd, bool yearsAlone = false)
{
    QStringList pedigrees;
    for (const SMadeUpAnimal &animal : herd) {
        CCmnDate born;
        if (yearsAlone)
            born.SetGregorianYmd(0, 0, animal.m_Born.year());
        else
            born.SetGregorianYmd(animal.m_Born.day(), animal.m_Born.month(), animal.m_Born.year());
        pedigrees << QStringLiteral("%1: %2, %3, %4, %5")
                         .arg(animal.m_Name)
                         .arg(animal.m_Sex)
                         .arg(CBioRegRecord::DateText(born),
                              animal.m_Sire < 0 ? QString() : herd.at(animal.m_Sire).m_Name,
                              animal.m_Dam < 0 ? QString() : herd.at(animal.m_Dam).m_Name);
    }
    pedigrees.sort();
    return pedigrees;
}

// How a program writes a table, each as a breeder's file of it comes.
enum class EMadeUpShape {
    Tabs,                     // TABs, nothing quoted
    TrailingSeparator,        // every row ends in a comma, the heading does not
    RWriteTable,              // R's write.table: blanks, texts quoted with \" inside, row names before each row
    DatabaseDump,             // PostgreSQL's COPY in text format: TABs, \N for no value, backslash escapes
    DatabaseDumpHeadless,     // the same without a heading
    GroupRow,                 // pandas: a row of groups over the heading, an index before each row
    AlignedColumns,           // Miller's print: columns padded by blanks, "-" for no value
    FolderPaths,              // quoted notes of folder paths that end in a backslash
    HashSeparator,            // "#" between the values
    NulSeparator,             // a NUL between the values
    Apostrophes,              // ";", and apostrophes around the notes that hold one
    TextFormulas,             // keys and parents as Excel's ="0101"
    NoHeading,                // the first row an animal
    NamesUnderUnknownHeading, // the names under a made-up heading, no notes
};

// A made-up herd written in the shape, dates as `date` writes them; `notes`
// gets "name: note" for each note the register must hold.
QString WriteMadeUpHerd(const QList<SMadeUpAnimal> &herd, EMadeUpShape shape, CSheetMadeUpWords &words,
                        const std::function<QString(const QDate &)> &date, QStringList *notes)
{
    QStringList heading{"ID", "Name", "Sex", "Sire", "Dam", "Born", "Note"};
    QList<QStringList> rows;
    notes->clear();
    for (qsizetype n = 0; n < herd.size(); ++n) {
        const SMadeUpAnimal &animal = herd.at(n);
        const auto parent = [&herd](int index) { return index < 0 ? QString() : herd.at(index).m_Id; };
        // The note as the shape writes it, and as the register must hold it.
        QString note = animal.m_Note;
        QString held = note;
        if (n % 3 == 1) {
            const QString word = words.Word();
            switch (shape) {
            case EMadeUpShape::RWriteTable:
                held = QStringLiteral("%1 \"%2\"").arg(animal.m_Note, word);
                note = QStringLiteral("%1 \\\"%2\\\"").arg(animal.m_Note, word);
                break;
            case EMadeUpShape::DatabaseDump:
            case EMadeUpShape::DatabaseDumpHeadless:
                // A backslash of the value doubled, and a TAB of it escaped.
                held = QStringLiteral("%1\\%2\t%2").arg(animal.m_Note, word);
                note = QStringLiteral("%1\\\\%2\\t%2").arg(animal.m_Note, word);
                break;
            case EMadeUpShape::FolderPaths:
                held = note = QStringLiteral("C:\\%1\\%2\\").arg(animal.m_Note, word);
                break;
            case EMadeUpShape::Apostrophes:
                held = note = QStringLiteral("%1; %2").arg(animal.m_Note, word);
                break;
            default:
                break;
            }
        }
        notes->append(QStringLiteral("%1: %2").arg(animal.m_Name, held));
        rows.append({animal.m_Id, animal.m_Name, animal.m_Sex == 1 ? QStringLiteral("M") : QStringLiteral("F"),
                     parent(animal.m_Sire), parent(animal.m_Dam), date(animal.m_Born), note});
    }
    const auto join = [&](QChar separator, const std::function<QString(const QString &)> &cell) {
        QString text;
        for (const QStringList &row : std::as_const(rows)) {
            QStringList cells;
            for (const QString &value : row)
                cells.append(cell(value));
            text += cells.join(separator) + QLatin1Char('\n');
        }
        return text;
    };
    const auto plain = [](const QString &value) { return value; };
    const auto quotedWhere = [](QChar mark, const QString &needs) {
        return [mark, needs](const QString &value) {
            const bool quote = std::any_of(needs.cbegin(), needs.cend(),
                                           [&value](QChar c) { return value.contains(c); });
            return quote ? mark + value + mark : value;
        };
    };
    switch (shape) {
    case EMadeUpShape::Tabs:
        return heading.join(u'\t') + u'\n' + join(u'\t', plain);
    case EMadeUpShape::TrailingSeparator:
        return heading.join(u',') + u'\n' + join(u',', plain).replace(u'\n', QStringLiteral(",\n"));
    case EMadeUpShape::RWriteTable: {
        QString text;
        for (const QString &title : std::as_const(heading))
            text += QStringLiteral("\"%1\" ").arg(title);
        text.chop(1);
        text += u'\n';
        for (qsizetype n = 0; n < rows.size(); ++n) {
            QStringList cells{QStringLiteral("\"%1\"").arg(n + 1)};
            for (qsizetype column = 0; column < rows.at(n).size(); ++column) {
                const QString &value = rows.at(n).at(column);
                const bool number = column == 0 || column == 3 || column == 4;
                cells.append(value.isEmpty() ? QStringLiteral("NA") : number ? value : u'"' + value + u'"');
            }
            text += cells.join(u' ') + u'\n';
        }
        return text;
    }
    case EMadeUpShape::DatabaseDump:
    case EMadeUpShape::DatabaseDumpHeadless: {
        const QString body = join(u'\t',
                                  [](const QString &value) { return value.isEmpty() ? QStringLiteral("\\N") : value; });
        return shape == EMadeUpShape::DatabaseDump ? heading.join(u'\t') + u'\n' + body : body;
    }
    case EMadeUpShape::GroupRow: {
        const QString left = words.Capitalised();
        const QString right = words.Capitalised();
        QString text = QStringList{QString(), left, left, left, left, right, right, right}.join(u',') + u'\n';
        text += u',' + heading.join(u',') + u'\n';
        for (qsizetype n = 0; n < rows.size(); ++n)
            text += QString::number(n) + u',' + rows.at(n).join(u',') + u'\n';
        return text;
    }
    case EMadeUpShape::AlignedColumns: {
        rows.prepend(heading);
        QList<qsizetype> widths(heading.size(), 0);
        for (QStringList &row : rows) {
            for (qsizetype column = 0; column < row.size(); ++column) {
                if (row.at(column).isEmpty())
                    row[column] = QStringLiteral("-");
                widths[column] = qMax(widths.at(column), row.at(column).size());
            }
        }
        QString text;
        for (const QStringList &row : std::as_const(rows)) {
            for (qsizetype column = 0; column + 1 < row.size(); ++column)
                text += row.at(column).leftJustified(widths.at(column)) + u' ';
            text += row.last() + u'\n';
        }
        return text;
    }
    case EMadeUpShape::FolderPaths:
        return heading.join(u',') + u'\n' + join(u',', quotedWhere(u'"', QStringLiteral("\\,")));
    case EMadeUpShape::HashSeparator:
        return heading.join(u'#') + u'\n' + join(u'#', plain);
    case EMadeUpShape::NulSeparator:
        return heading.join(QChar(0)) + u'\n' + join(QChar(0), plain);
    case EMadeUpShape::Apostrophes:
        return heading.join(u';') + u'\n' + join(u';', quotedWhere(u'\'', QStringLiteral(";")));
    case EMadeUpShape::TextFormulas:
        for (QStringList &row : rows) {
            for (const int column : {0, 3, 4}) {
                if (!row.at(column).isEmpty())
                    row[column] = QStringLiteral("=\"0%1\"").arg(row.at(column));
            }
        }
        return heading.join(u',') + u'\n' + join(u',', plain);
    case EMadeUpShape::NoHeading:
        return join(u',', plain);
    case EMadeUpShape::NamesUnderUnknownHeading:
        heading[1] = words.Capitalised();
        heading.removeLast();
        for (QStringList &row : rows)
            row.removeLast();
        notes->clear();
        return heading.join(u',') + u'\n' + join(u',', plain);
    }
    return QString();
}

// Whether the codec writes the character and reads it back as it was.
bool CodePageHolds(const QTextCodec &codec, QChar c)
{
    const QString one(c);
    return codec.canEncode(one) && codec.toUnicode(codec.fromUnicode(one)) == one;
}

// A made-up name of one or two words of the letters; Latin words mix ASCII in,
// keeping a letter beyond it in each word. A capital where the codec holds one.
QString CodePageName(CSheetRandom &random, const QTextCodec &codec, const QString &letters)
{
    static const QString kAscii = QStringLiteral("abcdefghijklmnoprstuvz");
    const bool latin = letters.front().script() == QChar::Script_Latin;
    QStringList words;
    for (int count = 1 + random.Roll(2); count > 0; --count) {
        QString word;
        const int length = 2 + random.Roll(4);
        const int beyond = random.Roll(length);
        for (int i = 0; i < length; ++i) {
            const bool ascii = latin && i != beyond && random.Chance(60);
            word += ascii ? kAscii.at(random.Roll(int(kAscii.size()))) : letters.at(random.Roll(int(letters.size())));
        }
        const QString capital = word.first(1).toUpper();
        if (capital.size() == 1 && CodePageHolds(codec, capital.front()))
            word.replace(0, 1, capital);
        words.append(word);
    }
    return words.join(u' ');
}

// What a generated herd writes beside its animals' keys and parents, every
// heading and word a made-up one unless the row says otherwise.
struct CMadeUpHerdShape
{
    enum ESex { NoSex, MadeUpSex, ListedSex, CodesTheOtherWay };
    enum EKey { RegistryNumbers, SmallNumbers, CowNumbers };
    EKey m_Key = RegistryNumbers;
    ESex m_Sex = MadeUpSex;
    // Names beside the key, which the parents are named by.
    bool m_ParentsByName = false;
    bool m_DamFirst = false;
    // The parents under the document's own words for sire and dam.
    bool m_ParentHeadings = false;
    // A group's small numbers before the parents.
    bool m_Group = false;
    // The most lines an animal is written on, a measure differing on each,
    // the lines in no order; its parents the same on each.
    int m_Lines = 1;
    // Some keys hold a character that shows nothing, wherever they are written.
    bool m_Invisible = false;
    // One animal's name a word a list reads as a sex.
    bool m_ListedName = false;
};

// A generated herd's bytes, and its animals as OrvPedigrees gives them by
// key: as written, and with every sire and dam swapped, sexes too.
struct CMadeUpHerd
{
    QByteArray m_Bytes;
    QStringList m_Animals;
    QStringList m_Mirrored;
    // By name, the key of the animal: the register may name an animal by either.
    QHash<QString, QString> m_Keys;
};

// Characters a key may hold that show nothing: a C1 control, a direction's
// embedding and mark.
constexpr char16_t kShowNothing[] = {u'\u0080', u'\u202A', u'\u200E'};

// Founders first, each later animal the offspring of an earlier male and
// female; a founder's parents may be named without a line.
CMadeUpHerd MakeMadeUpHerd(const CMadeUpHerdShape &shape, quint32 seed)
{
    CSheetRandom random(seed);
    CSheetMadeUpWords words(random);
    QSet<QString> used;
    const auto fresh = [&](const std::function<QString()> &make) {
        QString word;
        do
            word = make();
        while (used.contains(word.toCaseFolded()));
        used.insert(word.toCaseFolded());
        return word;
    };
    const int count = 30 + random.Roll(40);
    QStringList keys;
    QStringList names;
    QList<int> sexes;
    for (int i = 0; i < count; ++i) {
        keys.append(shape.m_Key == CMadeUpHerdShape::SmallNumbers ? QString::number(i + 1)
                    : shape.m_Key == CMadeUpHerdShape::CowNumbers ? QString::number(20000 + i * 7 + random.Roll(7))
                                                                  : fresh([&] { return words.RegistryNumber(); }));
        names.append(fresh([&] { return words.Capitalised(); }));
        sexes.append(i < 2 ? i + 1 : 1 + random.Roll(2));
    }
    CBioImportCols listed;
    listed.SetDefaults();
    const QStringList listedMales = listed.m_MaleWords.split(u',');
    const QStringList listedFemales = listed.m_FemaleWords.split(u',');
    if (shape.m_ListedName) {
        QStringList sexWords = listedMales + listedFemales;
        sexWords.removeIf([](const QString &word) { return word.size() < 2; });
        names[random.Roll(count)] = sexWords.at(random.Roll(int(sexWords.size())));
    }
    QStringList written = keys;
    for (QString &key : written) {
        if (shape.m_Invisible && random.Chance(30))
            key.insert(random.Roll(int(key.size()) + 1), QChar(random.Pick(kShowNothing)));
    }
    QString male = fresh([&] { return words.Word(); });
    QString female = fresh([&] { return words.Word(); });
    if (shape.m_Sex == CMadeUpHerdShape::ListedSex) {
        const int pair = random.Roll(int(listedMales.size()));
        male = listedMales.at(pair);
        female = listedFemales.at(pair);
    } else if (shape.m_Sex == CMadeUpHerdShape::CodesTheOtherWay) {
        male = QStringLiteral("2");
        female = QStringLiteral("1");
    }
    QStringList sires(count);
    QStringList dams(count);
    QStringList sireCells(count);
    QStringList damCells(count);
    QHash<QString, int> outside;
    for (int i = 0; i < count; ++i) {
        if (shape.m_Key == CMadeUpHerdShape::CowNumbers) {
            // Every cow's sire a bull of a small number without a line; her
            // dam a cow of the file or one without a line.
            sexes[i] = 2;
            sires[i] = sireCells[i] = QString::number(1 + random.Roll(300));
            outside.insert(sires.at(i), 1);
            if (i > 0 && random.Chance(40)) {
                const int dam = random.Roll(i);
                dams[i] = keys.at(dam);
                damCells[i] = written.at(dam);
            } else {
                dams[i] = damCells[i] = QString::number(10000 + i * 9 + random.Roll(9));
                outside.insert(dams.at(i), 2);
            }
            continue;
        }
        if (i < count / 3) {
            if (random.Chance(50)) {
                sires[i] = sireCells[i] = fresh([&] { return words.RegistryNumber(); });
                dams[i] = damCells[i] = fresh([&] { return words.RegistryNumber(); });
                outside.insert(sires.at(i), 1);
                outside.insert(dams.at(i), 2);
            }
            continue;
        }
        QList<int> males;
        QList<int> females;
        for (int j = 0; j < i; ++j)
            (sexes.at(j) == 1 ? males : females).append(j);
        const int sire = males.at(random.Roll(int(males.size())));
        const int dam = females.at(random.Roll(int(females.size())));
        sires[i] = keys.at(sire);
        dams[i] = keys.at(dam);
        sireCells[i] = shape.m_ParentsByName ? names.at(sire) : written.at(sire);
        damCells[i] = shape.m_ParentsByName ? names.at(dam) : written.at(dam);
    }
    QStringList headings{fresh([&] { return words.Name(); })};
    if (shape.m_ParentsByName)
        headings.append(fresh([&] { return words.Name(); }));
    if (shape.m_Group)
        headings.append(fresh([&] { return words.Name(); }));
    QStringList parentHeadings{fresh([&] { return words.Name(); }), fresh([&] { return words.Name(); })};
    if (shape.m_ParentHeadings)
        parentHeadings = QStringList{GetBioTerm(kBioTermSire, BioTermUpperCase),
                                     GetBioTerm(kBioTermDam, BioTermUpperCase)};
    if (shape.m_DamFirst)
        parentHeadings.swapItemsAt(0, 1);
    headings += parentHeadings;
    if (shape.m_Sex != CMadeUpHerdShape::NoSex)
        headings.append(fresh([&] { return words.Name(); }));
    if (shape.m_Lines > 1)
        headings.append(fresh([&] { return words.Name(); }));

    CMadeUpHerd herd;
    QList<QStringList> lines;
    const QSet<QString> sireKeys(sires.cbegin(), sires.cend());
    const QSet<QString> damKeys(dams.cbegin(), dams.cend());
    for (int i = 0; i < count; ++i) {
        for (int line = 0, n = 1 + random.Roll(shape.m_Lines); line < n; ++line) {
            QStringList cells{written.at(i)};
            if (shape.m_ParentsByName)
                cells.append(names.at(i));
            if (shape.m_Group)
                cells.append(QString::number(1 + random.Roll(6)));
            cells += shape.m_DamFirst ? QStringList{damCells.at(i), sireCells.at(i)}
                                      : QStringList{sireCells.at(i), damCells.at(i)};
            if (shape.m_Sex != CMadeUpHerdShape::NoSex)
                cells.append(sexes.at(i) == 1 ? male : female);
            if (shape.m_Lines > 1)
                cells.append(QString::number(5 + random.Roll(300)));
            lines.append(cells);
        }
        herd.m_Keys.insert(names.at(i), keys.at(i));
        const int sex = shape.m_Sex != CMadeUpHerdShape::NoSex ? sexes.at(i)
                        : sireKeys.contains(keys.at(i))        ? 1
                        : damKeys.contains(keys.at(i))         ? 2
                                                               : 0;
        const QString animal = QStringLiteral("%1: %2, , %3, %4");
        herd.m_Animals.append(animal.arg(keys.at(i)).arg(sex).arg(sires.at(i), dams.at(i)));
        herd.m_Mirrored.append(animal.arg(keys.at(i)).arg(sex == 0 ? 0 : 3 - sex).arg(dams.at(i), sires.at(i)));
    }
    for (auto parent = outside.cbegin(); parent != outside.cend(); ++parent) {
        herd.m_Animals.append(QStringLiteral("%1: %2, , , ").arg(parent.key()).arg(parent.value()));
        herd.m_Mirrored.append(QStringLiteral("%1: %2, , , ").arg(parent.key()).arg(3 - parent.value()));
    }
    herd.m_Animals.sort();
    herd.m_Mirrored.sort();
    if (shape.m_Lines > 1) {
        for (int i = int(lines.size()) - 1; i > 0; --i)
            lines.swapItemsAt(i, random.Roll(i + 1));
    }
    QString text = headings.join(u';') + u'\n';
    for (const QStringList &cells : std::as_const(lines))
        text += cells.join(u';') + u'\n';
    herd.m_Bytes = text.toUtf8();
    return herd;
}

// The animals as OrvPedigrees gives them, each named by its key where the
// register names it otherwise, without characters that show nothing.
QStringList PedigreesByKey(const CBioReg &reg, const QHash<QString, QString> &keys)
{
    const auto key = [&keys](QString name) {
        for (const char16_t nothing : kShowNothing)
            name.remove(QChar(nothing));
        return keys.value(name, name);
    };
    const QString nameEnd = QStringLiteral(": ");
    const QString between = QStringLiteral(", ");
    QStringList animals;
    for (const QString &animal : OrvPedigrees(reg)) {
        QStringList fields = animal.section(nameEnd, 1).split(between);
        fields[2] = key(fields.at(2));
        fields[3] = key(fields.at(3));
        animals.append(key(animal.section(nameEnd, 0, 0)) + nameEnd + fields.join(between));
    }
    animals.sort();
    return animals;
}

} // namespace

void TestMainWindowImport::initTestCase()
{
    CCmnAppDescriptor descriptor;
    FillAppDescriptor(descriptor);
    CmnInitFramework(descriptor);
}

void TestMainWindowImport::init()
{
    m_Settings = std::make_unique<CTestSettingsScope>();
    CreateProgramSettings();
    m_Folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_Folder->isValid());
}

void TestMainWindowImport::cleanup()
{
    m_Folder.reset();
    DestroyProgramSettings();
    m_Settings.reset();
}

void TestMainWindowImport::breedersFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Every animal of the register, as OrvPedigrees gives them.
    QTest::addColumn<QStringList>("animals");
    // Values of user fields the register must hold ("name: field=value").
    QTest::addColumn<QStringList>("fields");
    // Texts that one message must hold, and texts that none may.
    QTest::addColumn<QStringList>("named");
    QTest::addColumn<QStringList>("unnamed");

    const QString colour = CmnColourWord();

    // The headings decide, though none says ID or Name; a column no heading
    // claims is never a parent.
    QTest::newRow("Tag, Dam before Sire")
        << QByteArray("Tag,Dam,Sire,Sex,Born\n101,,,F,14/02/2015\n102,,,M,23/04/2014\n"
                      "103,101,102,M,25/06/2018\n104,101,102,F,25/06/2018\n")
        << QStringList{"101: 2, 14/02/2015, , ", "102: 1, 23/04/2014, , ", "103: 1, 25/06/2018, 102, 101",
                       "104: 2, 25/06/2018, 102, 101"}
        << QStringList() << QStringList() << QStringList();
    QTest::newRow("Tag, Colour before the parents")
        << QByteArray("Tag,Colour,Sire,Dam,Sex\n1,Black,,,M\n2,Brown,,,F\n3,Black,1,2,M\n4,Brown,1,2,F\n")
        << QStringList{"1: 1, , , ", "2: 2, , , ", "3: 1, , 1, 2", "4: 2, , 1, 2"}
        << QStringList{"1: " + colour + "=Black", "4: " + colour + "=Brown"} << QStringList() << QStringList();
    QTest::newRow("pens in a Box column before the parents")
        << QByteArray("Tag,Box,Sire,Dam,Sex\n1,3,,,M\n2,4,,,F\n3,1,1,2,M\n4,2,1,2,F\n")
        << QStringList{"1: 1, , , ", "2: 2, , , ", "3: 1, , 1, 2", "4: 2, , 1, 2"}
        << QStringList{"1: Box=3", "3: Box=1"} << QStringList() << QStringList();
    // A litter column and the sires' own, neither under a heading the table
    // knows, both naming males: the register each makes decides, and where it
    // does not, the report says it is a tie.
    QTest::newRow("litters that name a parent without a line, before the sires")
        << QByteArray("Nr,Litter,P1,P2,Art\n1,,,,M\n2,,,,F\n3,,,,M\n4,,,,F\n5,1,1,2,M\n6,3,3,4,F\n7,3,1,4,M\n"
                      "8,12,3,2,F\n")
        << QStringList{"1: 1, , , ", "2: 2, , , ", "3: 1, , , ", "4: 2, , , ", "5: 1, , 1, 2", "6: 2, , 3, 4",
                       "7: 1, , 1, 4", "8: 2, , 3, 2"}
        << QStringList{"8: Litter=12"} << QStringList{"The \"P1\" column was taken as the sire rather than"}
        << QStringList();
    QTest::newRow("litters that name the sires alike")
        << QByteArray("Nr,Litter,P1,P2,Art\n1,,,,M\n2,,,,F\n3,,,,M\n4,,,,F\n5,1,1,2,M\n6,3,3,4,F\n7,3,1,4,M\n"
                      "8,1,3,2,F\n")
        << QStringList{"1: 1, , , ", "2: 2, , , ", "3: 1, , , ", "4: 2, , , ", "5: 1, , 1, 2", "6: 2, , 3, 4",
                       "7: 1, , 3, 4", "8: 2, , 1, 2"}
        << QStringList{"8: P1=3"} << QStringList{"a tie the file does not break"} << QStringList();

    // Numbers with a few words in the sires' column stay the sires.
    QTest::newRow("sire numbers with words")
        << QByteArray("ID,Name,Sex,Sire,Dam\n1,Rex,M,,\n2,Bella,F,,\n3,Pup A,M,1,2\n4,Pup B,F,unknown,2\n"
                      "5,Pup C,M,?,2\n6,Pup D,F,DE-4711,2\n7,Pup E,M,1,2\n")
        << QStringList{"Bella: 2, , , ", "DE-4711: 1, , , ", "Pup A: 1, , Rex, Bella", "Pup B: 2, , , Bella",
                       "Pup C: 1, , , Bella", "Pup D: 2, , DE-4711, Bella", "Pup E: 1, , Rex, Bella",
                       "Rex: 1, , , "}
        << QStringList() << QStringList{"DE-4711 (sire, line 7)"} << QStringList();
    QTest::newRow("sire numbers with words, no heading says ID")
        << QByteArray("Lfd,Name,Sex,Sire,Dam\n1,Rex,M,,\n2,Bella,F,,\n3,Pup A,M,1,2\n4,Pup B,F,unknown,2\n"
                      "5,Pup C,M,?,2\n6,Pup D,F,DE-4711,2\n7,Pup E,M,1,2\n")
        << QStringList{"Bella: 2, , , ", "DE-4711: 1, , , ", "Pup A: 1, , Rex, Bella", "Pup B: 2, , , Bella",
                       "Pup C: 1, , , Bella", "Pup D: 2, , DE-4711, Bella", "Pup E: 1, , Rex, Bella",
                       "Rex: 1, , , "}
        << QStringList() << QStringList{"DE-4711 (sire, line 7)", "The \"Lfd\" column was taken as Animal ID"}
        << QStringList();
    QTest::newRow("outside sires under Sire ID")
        << QByteArray("ID,Name,Sex,Sire ID,Dam ID\n1,Rex,M,,\n2,Bella,F,,\n3,Pup A,M,X-1,2\n4,Pup B,F,X-2,2\n"
                      "5,Pup C,M,unknown,2\n6,Pup D,F,unknown,2\n7,Pup E,M,X-1,2\n")
        << QStringList{"Bella: 2, , , ", "Pup A: 1, , X-1, Bella", "Pup B: 2, , X-2, Bella", "Pup C: 1, , , Bella",
                       "Pup D: 2, , , Bella", "Pup E: 1, , X-1, Bella", "Rex: 1, , , ", "X-1: 1, , , ",
                       "X-2: 1, , , "}
        << QStringList() << QStringList{"X-1 (sire, line 4)", "X-2 (sire, line 5)"} << QStringList();

    // The sexes in the words breeders use.
    const QStringList rexAndBella{"Bella: 2, , , ", "Pup: 1, , Rex, Bella", "Rex: 1, , , "};
    for (const auto &[tag, male, female] : {std::tuple{"1 and 2", "1", "2"}, std::tuple{"Dog, Bitch", "Dog", "Bitch"},
                                            std::tuple{"Stallion, Mare", "Stallion", "Mare"},
                                            std::tuple{"m, w", "m", "w"},
                                            std::tuple{"R\xC3\xBC" "de, H\xC3\xBC" "ndin", "R\xC3\xBC" "de",
                                                       "H\xC3\xBC" "ndin"}}) {
        QTest::newRow(tag) << "Name,Sex,Sire,Dam\nRex," + QByteArray(male) + ",,\nBella," + female + ",,\nPup," + male
                                  + ",Rex,Bella\n"
                           << rexAndBella << QStringList() << QStringList() << QStringList();
    }
    QTest::newRow("Geschlecht")
        << QByteArray("Name;Geschlecht;Vater;Mutter\nRex;m;;\nBella;w;;\nPup;m;Rex;Bella\n") << rexAndBella
        << QStringList() << QStringList() << QStringList();
    QTest::newRow("a sex word no table knows")
        << QByteArray("Name,Sex,Sire,Dam\nRex,M,,\nBella,F,,\nPup,X,Rex,Bella\nPup 2,X,Rex,Bella\n")
        << QStringList{"Bella: 2, , , ", "Pup 2: 0, , Rex, Bella", "Pup: 0, , Rex, Bella", "Rex: 1, , , "}
        << QStringList() << QStringList{"2 animals have the sex 'X', read as unknown"} << QStringList();
    QTest::newRow("a sex written as a number no table knows")
        << QByteArray("Name,Sex,Sire,Dam\nRex,M,,\nBella,F,,\nPup,M,Rex,Bella\nPup 2,5,Rex,Bella\n")
        << QStringList{"Bella: 2, , , ", "Pup 2: 0, , Rex, Bella", "Pup: 1, , Rex, Bella", "Rex: 1, , , "}
        << QStringList() << QStringList{"1 animal has the sex '5', read as unknown (line 5)."} << QStringList();

    // A registration number that two dogs carry: the second is left out, and
    // what it would have brought with it is named.
    QTest::newRow("a registration number carried by two animals")
        << QByteArray("Reg. No.,Name,Sex,Sire,Dam\nKC-1,Rex,M,,\nKC-2,Bella,F,,\nKC-1,Max,M,KC-9,KC-2\n"
                      "KC-2,Bella,F,,\n")
        << QStringList{"Bella: 2, , , ", "Rex: 1, , , "} << QStringList{"Rex: Reg. No.=KC-1"}
        << QStringList{"Line 4, Max has the ID KC-1 of Rex on line 2, a different animal: it was left out, with its "
                       "sire KC-9 and dam KC-2.",
                       "Line 5 repeats line 3 (KC-2): it was left out."}
        << QStringList{"for parents that have no line of their own"};

    // No column gives the sex: the parents' roles do, where every use agrees.
    QTest::newRow("no sex column")
        << QByteArray("Name,Sire,Dam\nRex,,\nBella,,\nPup,Rex,Bella\nNora,,\nPip,Pup,Nora\nOdd,Nora,Pup\n")
        << QStringList{"Bella: 2, , , ",      "Nora: 0, , , ",        "Odd: 0, , Nora, Pup",
                       "Pip: 0, , Pup, Nora", "Pup: 0, , Rex, Bella", "Rex: 1, , , "}
        << QStringList()
        << QStringList{"No column gives the sex: 1 animal named only as sires were read as male, 1 animal named only "
                       "as dams as female.",
                       "2 animals named as a sire and as a dam stay of unknown sex (lines 4 and 5)."}
        << QStringList();

    // Dates.
    QTest::newRow("year first between slashes, as Gnumeric writes dates")
        << QByteArray("Name,Sex,Sire,Dam,Born\nRex,M,,,1984/03/21\nBella,F,,,1986/1/5\nPup,M,Rex,Bella,1990/12/01\n")
        << QStringList{"Bella: 2, 05/01/1986, , ", "Pup: 1, 01/12/1990, Rex, Bella", "Rex: 1, 21/03/1984, , "}
        << QStringList() << QStringList() << QStringList{"not a date"};
    // A registry's export pads the day with a blank; no heading says what the column holds.
    QTest::newRow("month names, as a registry writes them")
        << QByteArray("Name,Sex,Sire,Dam,Day\nRex,M,,,Mar 21 1984\nBella,F,,,Jan  5 1986\n"
                      "Pup,M,Rex,Bella,DEC  1 1990\n")
        << QStringList{"Bella: 2, 05/01/1986, , ", "Pup: 1, 01/12/1990, Rex, Bella", "Rex: 1, 21/03/1984, , "}
        << QStringList() << QStringList{"The \"Day\" column was taken as Date of Birth: it holds dates"}
        << QStringList{"not a date"};
    QTest::newRow("month first with one date day first")
        << QByteArray("Name,Sex,Born\nA,M,03/25/2019\nB,F,12/31/2018\nC,M,03/05/2019\nD,F,25/03/2019\n")
        << QStringList{"A: 1, 25/03/2019, , ", "B: 2, 31/12/2018, , ", "C: 1, 05/03/2019, , ",
                       "D: 2, 25/03/2019, , "}
        << QStringList()
        << QStringList{"Line 5, \"25/03/2019\" in the \"Born\" column can only be read day first",
                       "The dates of the \"Born\" column were read month first"}
        << QStringList();
    QTest::newRow("two-digit years")
        << QByteArray("Name,Sex,Born\nA,M,14/03/24\nB,F,15/06/26\nC,F,01/03/25\n")
        << QStringList{"A: 1, 14/03/2024, , ", "B: 2, 15/06/1926, , ", "C: 2, 01/03/2025, , "} << QStringList()
        << QStringList{"3 dates have a year of two digits"} << QStringList();

    // As R's write.csv writes a data frame: its row names under an empty heading,
    // NA for a missing value, whatever the column holds.
    QTest::newRow("R's NA")
        << QByteArray("\"\",\"id\",\"sire\",\"dam\",\"sex\",\"born\",\"litter\",\"kennel\"\n"
                      "\"1\",\"Rex\",NA,NA,\"M\",1984-03-21,3,\"Vom Berg\"\n\"2\",\"Bella\",NA,NA,\"F\",NA,NA,NA\n"
                      "\"3\",\"Pup\",\"Rex\",\"Bella\",NA,1990-05-01,5,\"Am See\"\n")
        << QStringList{"Bella: 2, , , ", "Pup: 0, 01/05/1990, Rex, Bella", "Rex: 1, 21/03/1984, , "}
        << QStringList{"Rex: litter=3", "Pup: litter=5", "Rex: kennel=Vom Berg"}
        << QStringList{"The \"born\" column holds \"NA\" for a missing value in 1 cell (line 3): read as empty",
                       "The \"litter\" column holds \"NA\" for a missing value in 1 cell (line 3): read as empty",
                       "The \"kennel\" column holds \"NA\" for a missing value in 1 cell (line 3): read as empty",
                       "The \"sex\" column holds \"NA\" for a missing value in 1 cell (line 4): read as empty"}
        << QStringList{"\"NA\" in the", "'NA'", "NA: "};

    // Tags as written.
    QTest::newRow("leading zeros")
        << QByteArray("Tag,Sex,Sire,Dam\n007,M,,\n0012,M,,\n12,F,,\n13,M,0012,12\n")
        << QStringList{"0012: 1, , , ", "007: 1, , , ", "12: 2, , , ", "13: 1, , 0012, 12"} << QStringList()
        << QStringList() << QStringList{"ignored"};

    // Parents written otherwise than the key: pandas writes a column of whole
    // numbers with gaps as decimals, a club's export writes the name before the
    // registry number. Each parent is the animal its key names.
    QTest::newRow("pandas' decimals for whole numbers")
        << QByteArray(",id,name,sex,sire,dam\n0,100049,Rex,M,,\n1,100050,Bella,F,,\n2,100051,Pup,M,100049.0,100050.0\n"
                      "3,100052,Pup 2,F,100049.0,100050.0\n4,100053,Pup 3,M,100051.0,\n")
        << QStringList{"Bella: 2, , , ", "Pup 2: 2, , Rex, Bella", "Pup 3: 1, , Pup, ", "Pup: 1, , Rex, Bella",
                       "Rex: 1, , , "}
        << QStringList()
        << QStringList{"3 parents written in 2 forms were linked, each to the one key of the file it names written "
                       "otherwise: 100049.0 to 100049, 100051.0 to 100051",
                       "2 parents written as 100050.0 were linked to 100050"}
        << QStringList{"no line of their own"};
    // No heading says which column is the key: the parents name the herd book's
    // numbers written otherwise, not the chips'.
    QTest::newRow("pandas' decimals for the numbers of a column no heading names")
        << QByteArray(",chip,herdbook,sex,sire,dam\n0,276098100000001,100049,M,,\n1,276098100000002,100050,F,,\n"
                      "2,276098100000003,100051,M,100049.0,100050.0\n3,276098100000004,100052,F,100049.0,100050.0\n")
        << QStringList{"100049: 1, , , ", "100050: 2, , , ", "100051: 1, , 100049, 100050",
                       "100052: 2, , 100049, 100050"}
        << QStringList{"100049: chip=276098100000001"}
        << QStringList{"2 parents written as 100049.0 were linked to 100049",
                       "The \"herdbook\" column was taken as Animal ID: the sires and dams name 2 of its values "
                       "(4 of the 4 parent cells that name an animal of the file, 4 of them written otherwise than "
                       "the key)"}
        << QStringList{"no line of their own"};
    // A spreadsheet typed the parents as numbers and dropped their leading
    // zeros; one dam's pen number happens to stand in the pen column too.
    QTest::newRow("lost leading zeros beside a pen one parent names")
        << QByteArray("ID;Pen;Sire;Dam;Sex\n0918;3;;;M\n0919;7;;;F\n0920;9;918;919;M\n0921;12;918;919;F\n"
                      "0922;15;920;7;M\n")
        << QStringList{"0918: 1, , , ", "0919: 2, , , ", "0920: 1, , 0918, 0919", "0921: 2, , 0918, 0919",
                       "0922: 1, , 0920, 7", "7: 2, , , "}
        << QStringList{"0922: Pen=15"}
        << QStringList{"The \"ID\" column is the key, as its heading says; the sires and dams name 5 of the 6 parent "
                       "cells that name an animal of the file, 5 of them written otherwise than the key"}
        << QStringList{"The \"Pen\" column was taken as Animal ID"};
    QTest::newRow("a club's registry numbers inside the parents' cells, Windows-1252")
        << QByteArray("Zuchtbuchnummer;Name;Geschlecht;Vater;Mutter\nSZ 2140334;J\xF6rg vom Lindenhof;R\xFC" "de;;\n"
                      "SZ 2140335;Asta vom Lindenhof;H\xFCndin;;\n"
                      "SZ 2140336;Arko vom Lindenhof;R\xFC" "de;J\xF6rg vom Lindenhof (SZ 2140334);"
                      "Asta vom Lindenhof (SZ 2140335)\n"
                      "SZ 2140337;Cora vom Lindenhof;H\xFCndin;Arko vom Lindenhof (SZ 2140336);"
                      "Hexe vom Tal (SZ 1999001)\n")
        << QStringList{"Arko vom Lindenhof: 1, , J\u00F6rg vom Lindenhof, Asta vom Lindenhof",
                       "Asta vom Lindenhof: 2, , , ", "Cora vom Lindenhof: 2, , Arko vom Lindenhof, Hexe vom Tal (SZ "
                       "1999001)",
                       "Hexe vom Tal (SZ 1999001): 2, , , ", "J\u00F6rg vom Lindenhof: 1, , , "}
        << QStringList()
        << QStringList{"2 parents written in 2 forms were linked, each to the one key of the file it names written "
                       "otherwise: J\u00F6rg vom Lindenhof (SZ 2140334) to SZ 2140334, Arko vom Lindenhof "
                       "(SZ 2140336) to SZ 2140336",
                       "1 parent written as Asta vom Lindenhof (SZ 2140335) was linked to SZ 2140335",
                       "Added 1 animal for parents that have no line of their own, each named as the file writes it: "
                       "Hexe vom Tal (SZ 1999001) (dam, line 5)."}
        << QStringList();

    // No parents: a list of animals.
    QTest::newRow("no parent columns")
        << QByteArray("Tag,Weight\n1,31\n2,27\n") << QStringList{"1: 0, , , ", "2: 0, , , "}
        << QStringList{"1: Weight=31"} << QStringList{"Read 2 animals from the file, with 0 links"}
        << QStringList();

    QTest::newRow("no parent columns, no heading known")
        << QByteArray("Tier,Fell,Zwinger\nRex,black,Vom Berg\nBella,brown,Am See\nMax,black,Vom Berg\n")
        << QStringList{"Bella: 0, , , ", "Max: 0, , , ", "Rex: 0, , , "}
        << QStringList{"Rex: Fell=black", "Bella: Zwinger=Am See"} << QStringList() << QStringList();

    // A registry's coefficients are its own, not the computed ones.
    QTest::newRow("a registry's inbreeding")
        << QByteArray("Name,Sex,Sire,Dam,Inbreeding\nRex,M,,,0.05\nBella,F,,,0\nPup,M,Rex,Bella,0.125\n")
        << rexAndBella << QStringList{"Pup: Inbreeding (from the file)=0.125"}
        << QStringList{"The \"Inbreeding\" column was kept as the user field \"Inbreeding (from the file)\""}
        << QStringList();

    // Encodings.
    QTest::newRow("Windows-1252 with one UTF-8 name")
        << QByteArray("Name,Sex,Sire,Dam\nRen\xE9" "e,F,,\nJos\xE9,M,,\nM\xC3\xBCller,M,Jos\xE9,Ren\xE9" "e\n"
                      "Fran\xE7ois,M,,\n")
        << QStringList{u"Fran\u00E7ois: 1, , , "_qs, u"Jos\u00E9: 1, , , "_qs,
                       u"M\u00FCller: 1, , Jos\u00E9, Ren\u00E9e"_qs, u"Ren\u00E9e: 2, , , "_qs}
        << QStringList()
        << QStringList{"Line 2 holds the first of 5 bytes that are not UTF-8: they were read as Windows-1252 "
                       "characters"}
        << QStringList();
    QTest::newRow("UTF-16 without a mark")
        << Utf16WithoutMark(
               u"Name\tSex\tSire\tDam\r\nJ\u00F6rg\tM\t\t\r\nBella\tF\t\t\r\nPup\tM\tJ\u00F6rg\tBella\r\n"_qs)
        << QStringList{"Bella: 2, , , ", u"J\u00F6rg: 1, , , "_qs, u"Pup: 1, , J\u00F6rg, Bella"_qs} << QStringList()
        << QStringList() << QStringList();
    QTest::newRow("NUL characters")
        << "Name,Sex,Sire,Dam\nRe" + QByteArray(1, '\0') + "x,M,,\nBella,F,,\nPup,M,Rex,Bella\n" << rexAndBella
        << QStringList() << QStringList{"Line 2 holds NUL characters in the \"Name\" column"} << QStringList();

    // The standard fields of a new file.
    QTest::newRow("Colour and Geburt")
        << QByteArray("Name;Colour;Geburt;Sire;Dam\nRex;Black;13.03.2019;;\nBella;Brown;14.04.2018;;\n")
        << QStringList{"Bella: 0, 14/04/2018, , ", "Rex: 0, 13/03/2019, , "}
        << QStringList{"Rex: " + colour + "=Black"} << QStringList() << QStringList();

    // Parents of the other sex: the record check's findings are named.
    QTest::newRow("swapped parents")
        << QByteArray("ID,Sex,Sire,Dam\n4501,F,,\n4502,M,,\n4503,M,4501,4502\n4504,F,4501,4502\n")
        << QStringList{"4501: 2, , , ", "4502: 1, , , ", "4503: 1, , 4501, 4502", "4504: 2, , 4501, 4502"}
        << QStringList()
        << QStringList{"4503: sire '4501' is female", "4504: dam '4502' is male", "Record > Check For Errors"}
        << QStringList();

    // R's write.csv: NA in every column, names among them, and the years before
    // 1000 without leading zeros, beside years of four digits between slashes.
    QTest::newRow("R's NA in names, years before 1000")
        << QByteArray("\"\",\"id\",\"name\",\"sex\",\"sire\",\"dam\",\"born\",\"kg\",\"kennel\"\n"
                      "\"1\",\"A1\",\"Rex\",\"M\",NA,NA,1819/05/24,31.5,\"Vom Berg\"\n"
                      "\"2\",\"A2\",NA,\"F\",NA,NA,742-04-02,NA,NA\n"
                      "\"3\",\"A3\",\"Pup\",NA,\"A1\",\"A2\",1292-06-15,12,\"Am See\"\n"
                      "\"4\",\"A4\",\"Max\",\"M\",\"A1\",NA,1820/01/02,NA,\"Am See\"\n")
        << QStringList{"A2: 2, 02/04/0742, , ", "Max: 1, 02/01/1820, Rex, ", "Pup: 0, 15/06/1292, Rex, A2",
                       "Rex: 1, 24/05/1819, , "}
        << QStringList{"Rex: kennel=Vom Berg", "Pup: kg=12"}
        << QStringList{"The \"name\" column holds \"NA\" for a missing value in 1 cell (line 3): read as empty",
                       "The \"kennel\" column holds \"NA\" for a missing value in 1 cell (line 3): read as empty",
                       "1 animal without a name was named by its ID (line 3)",
                       "with a year of fewer than four digits"}
        << QStringList{"not a date", "=NA", "NA: "};
    // A test-day file: a cow on a line per test, with that day's values.
    QTest::newRow("a cow on five lines of a test-day file")
        << QByteArray("ID,Sex,Born,Test date,Milk,Fat,Protein,Cells,Tester\n"
                      "DE0348,F,12.03.2019,05.01.2024,31.2,4.1,3.4,120,Berg\n"
                      "DE0348,F,12.03.2019,04.02.2024,29.8,4.0,3.5,140,Berg\n"
                      "DE0348,F,12.03.2019,06.03.2024,28.1,4.2,3.6,98,Lund\n"
                      "DE0777,F,01.05.2020,05.01.2024,22.5,3.9,3.3,80,Berg\n"
                      "DE0348,F,12.03.2019,05.04.2024,27.5,4.1,3.4,120,Berg\n"
                      "DE0348,F,12.03.2019,05.01.2024,31.2,4.1,3.4,120,Berg\n")
        << QStringList{"DE0348: 2, 12/03/2019, , ", "DE0777: 2, 01/05/2020, , "}
        << QStringList{"DE0348: Milk=31.2", "DE0348: Cells=120", "DE0777: Milk=22.5"}
        << QStringList{"Line 3 gives the animal of line 2 (DE0348) with other values in 5 of its 8 columns (\"Test "
                       "date\", \"Milk\", \"Fat\", \"Protein\", \"Cells\"): it was left out, and line 2's values were "
                       "kept",
                       "Line 4 gives the animal of line 2 (DE0348) with other values in 6 of its 8 columns (\"Test "
                       "date\", \"Milk\", \"Fat\", \"Protein\", \"Cells\", \"Tester\"): it was left out",
                       "Line 6 gives the animal of line 2 (DE0348) with other values in 2 of its 8 columns (\"Test "
                       "date\", \"Milk\"): it was left out",
                       "Line 7 repeats line 2 (DE0348): it was left out"}
        << QStringList{"repeats line 2 (DE0348): it was left out, with"};
    // A French registry's export: its own number under "N° SIRE" (SIRE the
    // registry) is no sire; "Père" is.
    QTest::newRow("a registry's number under N\u00B0 SIRE beside P\u00E8re")
        << QByteArray("Nom;N\xC2\xB0 SIRE;Sexe;P\xC3\xA8re;M\xC3\xA8re\nGaloubet;72001234A;M;;\n"
                      "Nadia;81004321B;F;;\nQuidam;84005678C;M;Galoubet;Nadia\n"
                      "Rosalie;85006789D;F;Galoubet;Nadia\nSultan;90001111E;M;Quidam;Rosalie\n")
        << QStringList{"Galoubet: 1, , , ", "Nadia: 2, , , ", "Quidam: 1, , Galoubet, Nadia",
                       "Rosalie: 2, , Galoubet, Nadia", "Sultan: 1, , Quidam, Rosalie"}
        << QStringList{u"Sultan: N\u00B0 SIRE=90001111E"_qs}
        << QStringList{u"The \"P\u00E8re\" column was taken as the sire rather than the \"N\u00B0 SIRE\" column"_qs}
        << QStringList{"for parents that have no line of their own"};
    // A Finnish club's sheet: its headings and words.
    QTest::newRow("Finnish headings and sexes")
        << QByteArray("Nimi;Sukupuoli;Is\xC3\xA4;Em\xC3\xA4;Syntym\xC3\xA4" "aika\nKarhu;uros;;;12.03.2015\n"
                      "Lumi;narttu;;;03.05.2016\nRouta;uros;Karhu;Lumi;01.06.2019\n"
                      "Tuisku;narttu;Karhu;Lumi;01.06.2019\n")
        << QStringList{"Karhu: 1, 12/03/2015, , ", "Lumi: 2, 03/05/2016, , ", "Routa: 1, 01/06/2019, Karhu, Lumi",
                       "Tuisku: 2, 01/06/2019, Karhu, Lumi"}
        << QStringList() << QStringList() << QStringList{"read as unknown"};
    // The same words under a heading the program does not know, beside a gender
    // column nobody filled in: every sire is "uros" and every dam "narttu".
    // Two sires' and two dams' words may part so by chance: they do not
    // outrank the heading's column, and the report says so first.
    QTest::newRow("Finnish sexes of two pairs beside an empty gender column")
        << QByteArray("Nimi;Gender;Is\xC3\xA4;Em\xC3\xA4;Sukup.\nKarhu;?;;;uros\nHalla;?;;;uros\nLumi;?;;;narttu\n"
                      "Sade;?;;;narttu\nRouta;?;Karhu;Lumi;uros\nTuisku;?;Halla;Sade;narttu\n")
        << QStringList{"Halla: 0, , , ", "Karhu: 0, , , ", "Lumi: 0, , , ", "Routa: 0, , Karhu, Lumi",
                       "Sade: 0, , , ", "Tuisku: 0, , Halla, Sade"}
        << QStringList{"Routa: Sukup.=uros"}
        << QStringList{"The file does not prove the Sex column: the \"Gender\" column was taken as the sex, as its "
                       "heading says; the \"Sukup.\" column holds \"uros\" for 2 sires"}
        << QStringList{"read as unknown"};
    // Sexes in two vocabularies in one column.
    QTest::newRow("M and F beside maschio and femmina")
        << QByteArray("Nome,Sesso,Padre,Madre\nRex,M,,\nBella,femmina,,\nPup,maschio,Rex,Bella\nPia,F,Rex,Bella\n")
        << QStringList{"Bella: 2, , , ", "Pia: 2, , Rex, Bella", "Pup: 1, , Rex, Bella", "Rex: 1, , , "}
        << QStringList() << QStringList() << QStringList{"read as unknown"};
    // pandas' to_csv of a frame read back: its row numbers under "Unnamed: 0",
    // the year of birth under "byear".
    QTest::newRow("pandas' Unnamed: 0 and byear")
        << QByteArray("Unnamed: 0,id,sire,dam,sex,byear\n0,Rex,,,M,2015\n1,Bella,,,F,2016\n"
                      "2,Pup,Rex,Bella,M,2019\n")
        << QStringList{"Bella: 2, 2016, , ", "Pup: 1, 2019, Rex, Bella", "Rex: 1, 2015, , "}
        << QStringList()
        << QStringList{"The \"Unnamed: 0\" column holds the numbers 0 to 2 in the order of the rows, as R and pandas "
                       "write row numbers: it was left out"}
        << QStringList{"Unnamed: 0="};
    // Two columns the parents name alike: the import takes one, and says it was a
    // tie and which other column could be the key, without claiming a proof.
    QTest::newRow("two columns the parents name alike")
        << QByteArray("Lfd,Stall,Sire,Dam\n1,2,,\n2,1,,\n3,4,1,2\n4,3,1,2\n5,5,1,2\n")
        << QStringList{"1: 1, , , ", "2: 2, , , ", "3: 0, , 1, 2", "4: 0, , 1, 2", "5: 0, , 1, 2"}
        << QStringList{"3: Stall=4"}
        << QStringList{"The \"Lfd\" column and the \"Stall\" column hold as much of what the sires and dams name",
                       "a tie the file does not break"}
        << QStringList{"the sires and dams name 2 of its values"};
    // The separator: the one that reads the table, not the one that gives most
    // cells; the blank only where nothing else gives one count.
    QByteArray sevenWords("ID,Name,Sex,Born\n");
    QStringList sevenWordAnimals;
    for (int i = 1; i <= 30; ++i) {
        sevenWords += QByteArray::number(i) + ",Champion Dog of the Hill No " + QByteArray::number(i) + ",M,2001-02-01\n";
        sevenWordAnimals << QStringLiteral("Champion Dog of the Hill No %1: 1, 01/02/2001, , ").arg(i);
    }
    sevenWordAnimals.sort();
    QTest::newRow("commas, every name of seven words")
        << sevenWords << sevenWordAnimals << QStringList()
        << QStringList{"The lines were read as separated by commas: every line has 4 fields with them"}
        << QStringList();
    QTest::newRow("TABs, quoted names with blanks")
        << QByteArray("Name\tSex\tSire\tDam\n"
                      "\"Odin aus Au\"\tM\t\"Thor vom Berg\"\t\"Sif of Kent\"\n"
                      "\"Frigg of Kent\"\tF\t\"Thor vom Berg\"\t\"Sif of Kent\"\n"
                      "\"Rex vom Berg\"\tM\t\"Odin aus Au\"\t\"Frigg of Kent\"\n"
                      "\"Bella aus Au\"\tF\t\"Odin aus Au\"\t\"Frigg of Kent\"\n"
                      "\"Pup of Kent\"\tM\t\"Rex vom Berg\"\t\"Bella aus Au\"\n"
                      "\"Pip vom Berg\"\tF\t\"Rex vom Berg\"\t\"Bella aus Au\"\n")
        << QStringList{"Bella aus Au: 2, , Odin aus Au, Frigg of Kent", "Frigg of Kent: 2, , Thor vom Berg, Sif of Kent",
                       "Odin aus Au: 1, , Thor vom Berg, Sif of Kent", "Pip vom Berg: 2, , Rex vom Berg, Bella aus Au",
                       "Pup of Kent: 1, , Rex vom Berg, Bella aus Au", "Rex vom Berg: 1, , Odin aus Au, Frigg of Kent",
                       "Sif of Kent: 2, , , ", "Thor vom Berg: 1, , , "}
        << QStringList() << QStringList{"The lines were read as separated by TABs: every line has 4 fields with them"}
        << QStringList();
    QTest::newRow("semicolons, notes of more commas than the rows have fields")
        << QByteArray("Name;Sex;Notes\nRex;M;big, brown, loud, shy\nBella;F;small, white, calm, old\n"
                      "Max;M;tall, black, fast, young\nIda;F;short, grey, slow, wise\nOdin;M;long, red, bold, keen\n")
        << QStringList{"Bella: 2, , , ", "Ida: 2, , , ", "Max: 1, , , ", "Odin: 1, , , ", "Rex: 1, , , "}
        << QStringList{"Rex: Notes=big, brown, loud, shy", "Odin: Notes=long, red, bold, keen"}
        << QStringList{"The lines were read as separated by semicolons: every line has 3 fields with them; with "
                       "commas, the first line would not head the columns"}
        << QStringList();
    // A decimal comma in every row and quotes left open before names: the
    // first lines read as two fields a comma apart, the whole file as TABs; the
    // register each reading makes decides.
    QTest::newRow("TABs, a decimal comma in every row and stray quotes")
        << QByteArray("Name\tSire\tDam\tID\tWeight\n"
                      "Odin\t\t\tDE 04\t40,1\n"
                      "Uschi\t\t\tDE 05\t49,8\n"
                      "\"Lucky Hektor\tOdin (DE 04)\tUschi (DE 05)\tDE 08\t55,0\n"
                      "\"Tiny Sur\tOdin (DE 04)\t\"Lucky Hektor (DE 08)\tDE 02\t38,2\n")
        << QStringList{"\"Lucky Hektor: 2, , Odin, Uschi", "\"Tiny Sur: 0, , Odin, \"Lucky Hektor", "Odin: 1, , , ",
                       "Uschi: 2, , , "}
        << QStringList()
        << QStringList{"The lines were read as separated by TABs rather than commas, which their first lines "
                       "suggest: read so, the register links 4 of the parents to animals of the file and holds 0 "
                       "contradictions"}
        << QStringList{"The second reading of the file finds"};
    // Five words each different, without a heading, are five colours as well
    // as five names: kept as written in a field, and the doubt said first.
    QTest::newRow("semicolons without a heading, notes of more commas than the rows have fields")
        << QByteArray("1;Rex;;;big, brown, loud, shy, old\n2;Bella;;;small, white, calm, old, wise\n"
                      "3;Max;1;2;tall, black, fast, young, keen\n4;Ida;1;2;short, grey, slow, wise, kind\n"
                      "5;Odin;3;4;long, red, bold, keen, shy\n")
        << QStringList{"1: 1, , , ", "2: 2, , , ", "3: 1, , 1, 2", "4: 2, , 1, 2", "5: 0, , 3, 4"}
        << QStringList{"5: User1=Odin", "5: User2=long, red, bold, keen, shy"}
        << QStringList{"The file does not prove the Name column: the \"User1\" column holds texts each different, "
                       "as names do, but 5 rows are too few to tell them from words that recur",
                       "The lines were read as separated by semicolons rather than commas, which their first lines "
                       "suggest: read so, the register links 6 of the parents to animals of the file"}
        << QStringList{"The second reading of the file finds"};
    QTest::newRow("TABs with a blank each side")
        << QByteArray("Name \t Sex \t Sire \t Dam\nRex \t M \t  \t \nBella \t F \t  \t \nPup \t M \t Rex \t Bella\n")
        << rexAndBella << QStringList()
        << QStringList{"The lines were read as separated by TABs: every line has 4 fields with them"}
        << QStringList();
    // R's single blanks between quoted texts, names of several scripts holding
    // blanks, "&" and "<", one a quote it escapes; the dates bare and first, a
    // table printer's heading bare too: the dates' points give every row three
    // fields as well, under a heading of one.
    QTest::newRow("blanks between quoted texts, dates with points")
        << u"Born Tag Name Sex Sire Dam\n"
           u"2013.11.24 \"DE-100-L\" \"Smith & Jones <UK>\" \"M\" NA NA\n"
           u"2014.02.03 \"DE-101-L\" \"\u00C1bel Kov\u00E1cs\" \"F\" NA NA\n"
           u"2016.05.06 \"DE-102-L\" \"\u041B\u0438\u0441\u0430 \u041F\u0430\u0442\" \"M\" \"DE-100-L\" \"DE-101-L\"\n"
           u"2016.05.07 \"DE-103-L\" \"\u03A9\u03BC\u03AD\u03B3\u03B1 \\\"Big\\\"\" \"F\" \"DE-100-L\" \"DE-101-L\"\n"
           u"2018.07.08 \"DE-104-L\" \"\u10DC\u10D8\u10DC\u10DD\" \"M\" \"DE-102-L\" \"DE-103-L\"\n"_qs.toUtf8()
        << QStringList{u"Smith & Jones <UK>: 1, 24/11/2013, , "_qs, u"\u00C1bel Kov\u00E1cs: 2, 03/02/2014, , "_qs,
                       u"\u03A9\u03BC\u03AD\u03B3\u03B1 \"Big\": 2, 07/05/2016, Smith & Jones <UK>, \u00C1bel Kov\u00E1cs"_qs,
                       u"\u041B\u0438\u0441\u0430 \u041F\u0430\u0442: 1, 06/05/2016, Smith & Jones <UK>, \u00C1bel Kov\u00E1cs"_qs,
                       u"\u10DC\u10D8\u10DC\u10DD: 1, 08/07/2018, \u041B\u0438\u0441\u0430 \u041F\u0430\u0442, "
                       u"\u03A9\u03BC\u03AD\u03B3\u03B1 \"Big\""_qs}
        << QStringList{"Smith & Jones <UK>: Tag=DE-100-L"}
        << QStringList{"The lines were read as separated by blanks: every line has 6 fields with them; with \".\", "
                       "5 of the 5 rows would split their dates or numbers"}
        << QStringList{"Possible misreading", "import's own fault"};
    // Code pages other than Windows-1252, and names in either Unicode form.
    const auto inCodePage = [](const char *codePage, const QString &text) {
        return QTextCodec::codecForName(codePage)->fromUnicode(text);
    };
    QTest::newRow("Czech names in Windows-1250")
        << inCodePage("windows-1250", u"Name;Sex;Sire;Dam\r\nDvo\u0159\u00E1k;M;;\r\nR\u016F\u017Eena;F;;\r\n"
                                      u"\u0160\u0165astn\u00FD;M;Dvo\u0159\u00E1k;R\u016F\u017Eena\r\n"
                                      u"Kate\u0159ina;F;Dvo\u0159\u00E1k;R\u016F\u017Eena\r\n"_qs)
        << QStringList{u"Dvo\u0159\u00E1k: 1, , , "_qs, u"Kate\u0159ina: 2, , Dvo\u0159\u00E1k, R\u016F\u017Eena"_qs,
                       u"R\u016F\u017Eena: 2, , , "_qs,
                       u"\u0160\u0165astn\u00FD: 1, , Dvo\u0159\u00E1k, R\u016F\u017Eena"_qs}
        << QStringList() << QStringList{"The file is not UTF-8 and was read as windows-1250"}
        << QStringList{"control characters", "Windows-1252"};
    QTest::newRow("Russian names in Windows-1251")
        << inCodePage("windows-1251", u"Name;Sex;Sire;Dam\r\n\u0411\u0443\u0440\u0430\u043D;M;;\r\n"
                                      u"\u041B\u0430\u0441\u0442\u043E\u0447\u043A\u0430;F;;\r\n"
                                      u"\u0417\u0432\u0451\u0437\u0434\u043E\u0447\u043A\u0430;F;\u0411\u0443\u0440\u0430\u043D;"
                                      u"\u041B\u0430\u0441\u0442\u043E\u0447\u043A\u0430\r\n"_qs)
        << QStringList{u"\u0411\u0443\u0440\u0430\u043D: 1, , , "_qs,
                       u"\u0417\u0432\u0451\u0437\u0434\u043E\u0447\u043A\u0430: 2, , \u0411\u0443\u0440\u0430\u043D, "
                       u"\u041B\u0430\u0441\u0442\u043E\u0447\u043A\u0430"_qs,
                       u"\u041B\u0430\u0441\u0442\u043E\u0447\u043A\u0430: 2, , , "_qs}
        << QStringList() << QStringList{"The file is not UTF-8 and was read as windows-1251"}
        << QStringList{"control characters"};
    QTest::newRow("Mac Roman with CR line ends")
        << inCodePage("macintosh", u"Name,Sex,Sire,Dam\rH\u00E9l\u00E8ne,F,,\rFran\u00E7ois,M,,\r"
                                   u"Zo\u00EB,F,Fran\u00E7ois,H\u00E9l\u00E8ne\rNo\u00EBl,M,Fran\u00E7ois,H\u00E9l\u00E8ne\r"_qs)
        << QStringList{u"Fran\u00E7ois: 1, , , "_qs, u"H\u00E9l\u00E8ne: 2, , , "_qs,
                       u"No\u00EBl: 1, , Fran\u00E7ois, H\u00E9l\u00E8ne"_qs,
                       u"Zo\u00EB: 2, , Fran\u00E7ois, H\u00E9l\u00E8ne"_qs}
        << QStringList() << QStringList{"The file is not UTF-8 and was read as macintosh"}
        << QStringList{"control characters"};
    // The names keep the form their own rows write them in.
    QTest::newRow("names written decomposed beside parents written composed")
        << QStringLiteral("Name,Sex,Sire,Dam\nZoe\u0308,F,,\nRe\u0301my,M,,\nPup,M,R\u00E9my,Zo\u00EB\n"
                          "Lou,F,R\u00E9my,Zo\u00EB\n")
               .toUtf8()
        << QStringList{u"Lou: 2, , Re\u0301my, Zoe\u0308"_qs, u"Pup: 1, , Re\u0301my, Zoe\u0308"_qs,
                       u"Re\u0301my: 1, , , "_qs, u"Zoe\u0308: 2, , , "_qs}
        << QStringList()
        << QStringList{"2 parents in the \"Sire\" column are written with accents apart from the letters where the "
                       "animal's own name has them whole, or the other way round",
                       "2 parents in the \"Dam\" column are written"}
        << QStringList{"The import's own check"};

    // The file's shape: separators, quotes, row labels, repeated headings.
    QTest::newRow("R's write.table of a filtered table, row names before every row")
        << QByteArray("\"Name\" \"Sex\" \"Sire\" \"Dam\"\n\"541\" \"Odin\" \"M\" NA NA\n\"542\" \"Uschi\" \"F\" NA NA\n"
                      "\"600\" \"Lucky\" \"M\" \"Odin\" \"Uschi\"\n\"613\" \"Tiny\" \"F\" \"Odin\" \"Uschi\"\n")
        << QStringList{"Lucky: 1, , Odin, Uschi", "Odin: 1, , , ", "Tiny: 2, , Odin, Uschi", "Uschi: 2, , , "}
        << QStringList()
        << QStringList{"The \"Col 1\" column holds a label in front of every row, as R writes row names: the heading "
                       "line has "
                       "one field fewer than every row, so its headings were taken for the columns after it, and "
                       "the labels were left out",
                       "The lines were read as separated by blanks: every line has 5 fields with them, or one fewer"}
        << QStringList{"541", "613"};
    // Group lines between R's heading and its first row, whose word for none
    // stands over the registry numbers below as a heading's would: the
    // heading stays the heading, and the first row an animal.
    QTest::newRow("R's write.table under notes, group lines over its first row")
        << QByteArray("\"Kennel:\" \"vom Lindenhof\"    \r\n\"Printed 3 March\"     \r\n"
                      "\"Name\" \"Sex\" \"Sire\" \"Dam\" \"Lebensnummer\"\r\n\"Males\"     \r\n"
                      "\"528\" \"Rex\" \"M\" NA NA \"DE 0101\"\r\n\"Females\"     \r\n"
                      "\"534\" \"Uschi\" \"F\" \"\" \"\" \"DE 0102\"\r\n\"Litter B\"\r\n\"2 pups\"\r\n"
                      "\"535\" \"Bella\" \"F\" \"DE 0101\" \"DE 0102\" \"DE 0103\"\r\n"
                      "\"563\" \"Ida\" \"F\" \"DE 0101\" \"DE 0103\" \"DE 0104\"\r\n"
                      "\"564\" \"Pup\" \"F\" \"DE 0101\" \"DE 0104\" \"DE 0105\"\r\n\"Total: 5\"     \r\n")
        << QStringList{"Bella: 2, , Rex, Uschi", "Ida: 2, , Rex, Bella", "Pup: 2, , Rex, Ida", "Rex: 1, , , ",
                       "Uschi: 2, , , "}
        << QStringList{"Pup: Lebensnummer=DE 0105"}
        << QStringList{"Line 4 holds one value, \"Males\", where the file's rows hold 6: it was not read as an "
                       "animal.",
                       "13 lines: 5 animals, 2 titles, 1 heading, 5 named."}
        << QStringList{"second reading"};
    QTest::newRow("R's row names that are words, before every row")
        << QByteArray("Name\tSex\tSire\tDam\nfirst\tOdin\tM\t\t\nsecond\tUschi\tF\t\t\nthird\tLucky\tM\tOdin\tUschi\n")
        << QStringList{"Lucky: 1, , Odin, Uschi", "Odin: 1, , , ", "Uschi: 2, , , "} << QStringList()
        << QStringList{"The \"Col 1\" column holds a label in front of every row"} << QStringList{"first", "third"};
    QTest::newRow("sqlite3's list mode: vertical bars, nothing quoted")
        << QByteArray("id|name|sex|sire|dam\n1|Odin|M||\n2|Uschi|F||\n3|Lucky \"Big\" Boy|M|1|2\n")
        << QStringList{"Lucky \"Big\" Boy: 1, , Odin, Uschi", "Odin: 1, , , ", "Uschi: 2, , , "} << QStringList()
        << QStringList{"The lines were read as separated by vertical bars: every line has 5 fields with them"}
        << QStringList();
    QTest::newRow("sqlite3's csv mode")
        << QByteArray("id,name,sex,sire,dam\r\n1,Odin,M,,\r\n2,\"Uschi, of Kent\",F,,\r\n3,Lucky,M,1,2\r\n")
        << QStringList{"Lucky: 1, , Odin, Uschi, of Kent", "Odin: 1, , , ", "Uschi, of Kent: 2, , , "}
        << QStringList()
        << QStringList{"The lines were read as separated by commas: every line has 5 fields with them"}
        << QStringList();
    QTest::newRow("sqlite3's tabs mode")
        << QByteArray("id\tname\tsex\tsire\tdam\n1\tOdin|Kent\tM\t\t\n2\tUschi\tF\t\t\n3\tLucky\tM\t1\t2\n")
        << QStringList{"Lucky: 1, , Odin|Kent, Uschi", "Odin|Kent: 1, , , ", "Uschi: 2, , , "} << QStringList()
        << QStringList{"The lines were read as separated by TABs: every line has 5 fields with them"}
        << QStringList();
    QTest::newRow("R's backslash before a quote inside a quoted value")
        << QByteArray(
               "\"name\",\"sex\",\"sire\",\"dam\",\"note\"\n\"Odin\",\"M\",NA,NA,\"called \\\"Big\\\", a note\"\n"
               "\"Uschi\",\"F\",NA,NA,\"calm\"\n\"Lucky\",\"M\",\"Odin\",\"Uschi\",\"said \\\"hi\\\", twice\"\n")
        << QStringList{"Lucky: 1, , Odin, Uschi", "Odin: 1, , , ", "Uschi: 2, , , "}
        << QStringList{"Odin: note=called \"Big\", a note", "Lucky: note=said \"hi\", twice"}
        << QStringList{"The lines were read as separated by commas: every line has 5 fields with them"}
        << QStringList();
    // The first bytes end inside the note: its lines are no rows of the table.
    QByteArray longNote("Name,Sex,Sire,Dam,Note\nOdin,M,,,\nUschi,F,,,short\nLucky,M,Odin,Uschi,\"");
    for (int i = 1; i <= 1000; ++i)
        longNote += "line " + QByteArray::number(i) + " of a note with many words and blanks, and a comma\n";
    longNote += "the end\"\nTiny,F,Odin,Uschi,\n";
    QTest::newRow("a quoted note of 1,000 lines")
        << longNote
        << QStringList{"Lucky: 1, , Odin, Uschi", "Odin: 1, , , ", "Tiny: 2, , Odin, Uschi", "Uschi: 2, , , "}
        << QStringList{"Uschi: Note=short"}
        << QStringList{"The lines were read as separated by commas: every line has 5 fields with them",
                       "1,005 lines: 4 animals, 1,000 inside quoted cells, 1 heading."}
        << QStringList{"blanks"};
    QTest::newRow("the heading again in lower case and another order")
        << QByteArray("Name,Sex,Sire,Dam\nOdin,M,,\nUschi,F,,\nname,sire,dam,sex\nLucky,Odin,Uschi,M\n"
                      "Tiny,Odin,Uschi,F\nNAME,SEX,SIRE,DAM\nPip,M,Lucky,Tiny\n")
        << QStringList{"Lucky: 1, , Odin, Uschi", "Odin: 1, , , ", "Pip: 1, , Lucky, Tiny", "Tiny: 2, , Odin, Uschi",
                       "Uschi: 2, , , "}
        << QStringList()
        << QStringList{"Line 4, \"name, sire, dam, sex\", repeats the heading of line 1, as where two files were "
                       "joined: it was read as a heading, not as an animal, and the rows below it by its order of "
                       "the columns",
                       "Line 7, \"NAME, SEX, SIRE, DAM\", repeats the heading of line 1, as where two files were "
                       "joined: it was read as a heading, not as an animal."}
        << QStringList{"sire: ", "import's own fault"};
    QTest::newRow("the heading again with a column the first lacks")
        << QByteArray("Name,Sex,Sire,Dam\nOdin,M,,\nUschi,F,,\nname,sex,sire,dam,colour\nLucky,M,Odin,Uschi,red\n")
        << QStringList{"Lucky: 1, , Odin, Uschi", "Odin: 1, , , ", "Uschi: 2, , , "} << QStringList()
        << QStringList{"Line 4, \"name, sex, sire, dam, colour\", repeats the heading of line 1, as where two files "
                       "were joined: it was read as a heading, not as an animal; it names columns the heading of "
                       "line 1 lacks (colour)"}
        << QStringList{"colour: "};
    // Fixed-width text: the columns its lines prove by their blanks, said so.
    QTest::newRow("fixed-width columns, read by their alignment")
        << QByteArray("Name          Sex  Sire\nOdin          M\nUschi Big     F\nLucky         M    Odin\n")
        << QStringList{"Lucky: 1, , Odin, ", "Odin: 1, , , ", "Uschi Big: 2, , , "}
        << QStringList()
        << QStringList{"The lines were read as columns aligned by blanks: every one of the 4 lines has its 3 columns "
                       "starting at characters 1, 15, 20, with two blanks or more between them; choose a separator "
                       "on the \"Column Formatting\" page of the import if the file has other columns"}
        << QStringList{"read as one value"};

    // Each column decision proven by the file, or stated first as unproven.
    const QByteArray twoTrees("1,0,0\n2,0,0\n3,2,1\n4,2,1\n5,4,3\n6,0,0\n7,0,0\n8,7,6\n9,7,6\n");
    const QStringList twoTreesAnimals{"1: 1, , , ", "2: 2, , , ", "3: 1, , 1, 2", "4: 2, , 1, 2", "5: 0, , 3, 4",
                                      "6: 1, , , ", "7: 2, , , ", "8: 0, , 6, 7", "9: 0, , 6, 7"};
    QTest::newRow("a tree pedigree under Mum and Dad, listing its trees twice")
        << "Ind,Mum,Dad\n" + twoTrees + twoTrees << twoTreesAnimals << QStringList()
        << QStringList{"Line 11 repeats line 2 (1): it was left out", "Line 19 repeats line 10 (9): it was left out",
                       "The \"Ind\" column was taken as Animal ID: the sires and dams name 6 of its values"}
        << QStringList{"The file does not prove"};
    QByteArray byWriteTable("\"Ind\" \"Mum\" \"Dad\"\n");
    for (const QByteArray &line : (twoTrees + twoTrees).split('\n')) {
        if (!line.isEmpty())
            byWriteTable += "\"" + QByteArray::number(byWriteTable.count('\n')) + "\" "
                            + QByteArray(line).replace(',', ' ') + "\n";
    }
    QTest::newRow("the same tree pedigree by R's write.table")
        << byWriteTable << twoTreesAnimals << QStringList()
        << QStringList{"Line 11 repeats line 2 (1): it was left out",
                       "The \"Ind\" column was taken as Animal ID: the sires and dams name 6 of its values"}
        << QStringList{"The file does not prove"};
    QTest::newRow("a sire headed Pa beside a Dam")
        << QByteArray("Name,Sex,Pa,Dam\nRex,M,,\nBella,F,,\nPup,M,Rex,Bella\n") << rexAndBella << QStringList()
        << QStringList() << QStringList{"The file does not prove"};
    QTest::newRow("a dam headed Ma beside a Sire")
        << QByteArray("Name,Sex,Sire,Ma\nRex,M,,\nBella,F,,\nPup,M,Rex,Bella\n") << rexAndBella << QStringList()
        << QStringList() << QStringList{"The file does not prove", "a tie the file does not break"};
    QTest::newRow("Dad and Mom in a file of names")
        << QByteArray("Name,Sex,Dad,Mom\nRex,M,,\nBella,F,,\nPup,M,Rex,Bella\n") << rexAndBella << QStringList()
        << QStringList() << QStringList{"The file does not prove"};
    // Two sire headings: the column the register backs, else the question.
    QTest::newRow("two sire headings, one naming no animal of the file")
        << QByteArray("ID,Sex,Vater,Father,Mother\n1,M,,,\n2,F,,,\n3,M,,,\n4,F,DE 9,1,2\n5,M,DE 8,3,2\n")
        << QStringList{"1: 1, , , ", "2: 2, , , ", "3: 1, , , ", "4: 2, , 1, 2", "5: 1, , 3, 2"}
        << QStringList{"4: Vater=DE 9"}
        << QStringList{"The \"Father\" column was taken as the sire rather than the \"Vater\" column, whose heading "
                       "names the sire as well"}
        << QStringList{"The file does not prove"};
    QTest::newRow("two sire headings the file reads alike")
        << QByteArray("ID,Sex,Vater,Father,Mother\n1,M,,,\n2,F,,,\n3,M,,,\n4,F,1,3,2\n5,M,3,1,2\n")
        << QStringList{"1: 1, , , ", "2: 2, , , ", "3: 1, , , ", "4: 2, , 1, 2", "5: 1, , 3, 2"}
        << QStringList{"4: Father=3"}
        << QStringList{"The file does not prove the sire's column: the \"Vater\" column was taken as the sire, but the "
                       "file tells it no better from the \"Father\" column. Where it is another, choose it on the "
                       "\"Columns\" page of the import."}
        << QStringList();
    // A registry's own numbers under "N° SIRE", the parents by those numbers.
    QTest::newRow("a registry's numbers under N° SIRE that the parents name")
        << QByteArray("Nom,N\xC2\xB0 SIRE,Sexe,P\xC3\xA8re,M\xC3\xA8re\nGaloubet,72001234A,M,,\n"
                      "Nadia,81004321B,F,,\nQuidam,84005678C,M,72001234A,81004321B\n"
                      "Rosalie,85006789D,F,72001234A,81004321B\nSultan,90001111E,M,84005678C,85006789D\n"
                      "Vaillant,91002222F,M,84005678C,70000001Z\n")
        << QStringList{"70000001Z: 2, , , ", "Galoubet: 1, , , ", "Nadia: 2, , , ", "Quidam: 1, , Galoubet, Nadia",
                       "Rosalie: 2, , Galoubet, Nadia", "Sultan: 1, , Quidam, Rosalie",
                       "Vaillant: 1, , Quidam, 70000001Z"}
        << QStringList()
        << QStringList{u"The \"N\u00B0 SIRE\" column was taken as Animal ID: the sires and dams name 4 of its "
                       "values"_qs}
        << QStringList{"The file does not prove"};
    // The check of the finished register.
    QTest::newRow("IDs that differ only in a blank")
        << QByteArray("ID,Name,Sex\nNL 123,Rex,M\nNL123,Max,M\nNL 124,Bella,F\n")
        << QStringList{"Bella: 2, , , ", "Max: 1, , , ", "Rex: 1, , , "} << QStringList()
        << QStringList{"Possible misreading: 1 pair of",
                       "keys that differ only in letter case, blanks, the composition of accents or leading zeros "
                       "(\"NL 123\" on line 2 and \"NL123\" on line 3)"}
        << QStringList();
    // Vocabularies: sex words of more languages, a stud book's letters, missing values, dates with a time.
    const std::pair<const char *, const char *> languages[] = {
        {"pes", "fena"}, {"pies", "suka"}, {"\u043A\u043E\u0431\u0435\u043B\u044C", "\u0441\u0443\u043A\u0430"},
        {"macho", "f\u00EAmea"}};
    for (const auto &[male, female] : languages) {
        const QString file = QStringLiteral("ID,Name,Sex,Sire,Dam\n1,Rex,%1,,\n2,Bella,%2,,\n3,Pup,%1,1,2\n4,Pip,%2,1,2\n"
                                            "5,Max,%1,,\n")
                                 .arg(QString::fromUtf8(male), QString::fromUtf8(female));
        QTest::addRow("sexes %s/%s", male, female)
            << file.toUtf8()
            << QStringList{"Bella: 2, , , ", "Max: 1, , , ", "Pip: 2, , Rex, Bella", "Pup: 1, , Rex, Bella",
                           "Rex: 1, , , "}
            << QStringList() << QStringList() << QStringList{"read as unknown"};
    }
    const QByteArray studBook("ID,Name,Sex,Sire,Dam\n1,Thor,S,,\n2,Mia,M,,\n3,Odin,S,,\n4,Lis,M,,\n5,Ben,G,1,2\n"
                              "6,Ada,M,3,4\n7,Kai,S,1,4\n8,Eva,M,3,2\n");
    const QStringList studBookAnimals{"Ada: 2, , Odin, Lis", "Ben: 1, , Thor, Mia", "Eva: 2, , Odin, Mia",
                                      "Kai: 1, , Thor, Lis", "Lis: 2, , , ",         "Mia: 2, , , ",
                                      "Odin: 1, , , ",       "Thor: 1, , , "};
    QTest::newRow("a stud book's S, M and G")
        << studBook << studBookAnimals << QStringList()
        << QStringList{"\"S\" is the word of the sires of the file, \"M\" of the dams; the roles outrank the list of "
                       "sex words, which reads \"M\" as male (4 animals, female by the roles)",
                       "1 animal has the sex \"G\", a gelding: read as male"}
        << QStringList{"read as unknown"};
    QTest::newRow("a stud book's S, M and G without parents")
        << QByteArray("ID,Name,Sex\n1,Thor,S\n2,Mia,M\n3,Ben,G\n")
        << QStringList{"Ben: 1, , , ", "Mia: 1, , , ", "Thor: 1, , , "} << QStringList()
        << QStringList{"The \"Sex\" column holds \"M\", which one list of sex words reads as male and another as "
                       "female, and no sires or dams of the file prove which: read as male. Change the words of "
                       "\"Male sex\" and \"Female sex\" on the \"Columns\" page where they say otherwise"}
        << QStringList{"read as unknown"};
    QTest::newRow("(blank) and . for no parent and no date")
        << QByteArray("ID,Name,Sex,Sire,Dam,Born\n1,Rex,M,(blank),.,2009-03-19\n2,Bella,F,.,(blank),.\n"
                      "3,Pup,M,1,2,(blank)\n4,Pip,F,1,.,2015-06-30\n")
        << QStringList{"Bella: 2, , , ", "Pip: 2, 30/06/2015, Rex, ", "Pup: 1, , Rex, Bella", "Rex: 1, 19/03/2009, , "}
        << QStringList()
        << QStringList{"The \"Born\" column holds \".\" for a missing value in 2 cells (lines 3 and 4): read as empty"}
        << QStringList{"(blank) (", ". (", "not a date"};
    QTest::newRow("a dog named Na beside kennel codes NA")
        << QByteArray("ID,Name,Sex,Kennel\n1,Na,F,NA\n2,Rex,M,UK\n3,Bella,F,NA\n4,Max,M,DE\n5,Luna,F,NA\n"
                      "6,Kira,F,UK\n7,Ares,M,DE\n8,Bonnie,F,FR\n")
        << QStringList{"Ares: 1, , , ", "Bella: 2, , , ", "Bonnie: 2, , , ", "Kira: 2, , , ", "Luna: 2, , , ",
                       "Max: 1, , , ",  "Na: 2, , , ",    "Rex: 1, , , "}
        << QStringList{"Na: Kennel=NA", "Bella: Kennel=NA", "Luna: Kennel=NA"} << QStringList()
        << QStringList{"for a missing value", "named by its ID"};
    QTest::newRow("a dam named Nan with a line of her own")
        << QByteArray("Name,Sex,Sire,Dam\nRex,M,,\nNan,F,,\nPup,M,Rex,Nan\nPip,F,Rex,Nan\nMax,M,Rex,NaN\n")
        << QStringList{"Max: 1, , Rex, ", "Nan: 2, , , ", "Pip: 2, , Rex, Nan", "Pup: 1, , Rex, Nan", "Rex: 1, , , "}
        << QStringList() << QStringList() << QStringList{"Nan (dam"};
    // Written otherwise than her line ("none"), the word is no parent.
    QTest::newRow("a dam keyed None with a line of her own")
        << QByteArray("ID,Sex,Sire,Dam\nRex,M,,\nNone,F,,\nPup,M,Rex,None\nPip,F,Rex,none\nMax,M,Rex,unknown\n")
        << QStringList{"Max: 1, , Rex, ", "None: 2, , , ", "Pip: 2, , Rex, ", "Pup: 1, , Rex, None",
                       "Rex: 1, , , "}
        << QStringList() << QStringList{"Read as no parent: 2 cells that say so"} << QStringList{"None (dam"};
    QTest::newRow("dates with a time, midnight each")
        << QByteArray("ID,Name,Sex,Born\n1,Rex,M,2009-03-19 00:00:00\n2,Bella,F,2010-11-02 00:00:00\n"
                      "3,Pup,M,2015-06-30 00:00:00\n")
        << QStringList{"Bella: 2, 02/11/2010, , ", "Pup: 1, 30/06/2015, , ", "Rex: 1, 19/03/2009, , "}
        << QStringList()
        << QStringList{"The \"Born\" column writes 3 dates with a time, midnight each (the first \"2009-03-19 "
                       "00:00:00\" on line 2): read as dates, the times left out (lines 2, 3 and 4)"}
        << QStringList{"not a date"};
    QTest::newRow("dates with a time, one of day")
        << QByteArray("ID,Name,Sex,Born\n1,Rex,M,2009-03-19T00:00:00\n2,Bella,F,2010-11-02T12:30:00.000\n"
                      "3,Pup,M,2015-06-30T00:00:00\n")
        << QStringList{"Bella: 2, 02/11/2010, , ", "Pup: 1, 30/06/2015, , ", "Rex: 1, 19/03/2009, , "}
        << QStringList()
        << QStringList{"The \"Born\" column writes 3 dates with a time, 1 of them other than midnight (the first "
                       "\"2010-11-02T12:30:00.000\" on line 3): read as dates, the times left out, as the register "
                       "keeps the date alone (line 3)"}
        << QStringList{"not a date"};
    QTest::newRow("parents written otherwise in two forms")
        << QByteArray("ID,Name,Sex,Sire,Dam\n00310319,Rex,M,,\n00344048,Bella,F,,\n00344049,Max,M,,\n"
                      "1,Pup,M,310319,344048\n2,Pip,F,344049,344048\n3,Ida,F,310319,00344048\n")
        << QStringList{"Bella: 2, , , ", "Ida: 2, , Rex, Bella", "Max: 1, , , ", "Pip: 2, , Max, Bella",
                       "Pup: 1, , Rex, Bella", "Rex: 1, , , "}
        << QStringList()
        << QStringList{"In the \"Sire\" column, 3 parents written in 2 forms were linked, each to the one key of the "
                       "file it names written otherwise: 310319 to 00310319, 344049 to 00344049 (lines 5, 6 and 7)",
                       "In the \"Dam\" column, 2 parents written as 344048 were linked to 00344048"}
        << QStringList();

    // The second reading finds no row where the import takes the headings.
    QTest::newRow("headings over words alone, which the second reading cannot tell from a row")
        << QByteArray("Name,Sex,Sire,Dam\nRex,M,,\nBella,F,,\nPup,M,Rex,Bella\n")
        << QStringList{"Bella: 2, , , ", "Pup: 1, , Rex, Bella", "Rex: 1, , , "} << QStringList() << QStringList()
        << QStringList{"reads it as a row", "finds the headings"};
    QTest::newRow("headings over IDs and dates")
        << QByteArray("ID,Name,Sex,Born,Sire,Dam\n1,Rex,M,2009-03-19,,\n2,Bella,F,2010-11-02,,\n"
                      "3,Pup,M,2015-06-30,1,2\n")
        << QStringList{"Bella: 2, 02/11/2010, , ", "Pup: 1, 30/06/2015, Rex, Bella", "Rex: 1, 19/03/2009, , "}
        << QStringList() << QStringList() << QStringList{"reads it as a row", "finds the headings"};
    // Fixed-width text
    QTest::newRow("fixed-width columns with IDs, names of several words and empty cells")
        << QByteArray("ID    Name              Sex  Sire  Dam\n1     Rex of Lindenhof  M\n2     Bella vom Hof     F\n"
                      "3     Pup               M    1     2\n")
        << QStringList{"Bella vom Hof: 2, , , ", "Pup: 1, , Rex of Lindenhof, Bella vom Hof", "Rex of Lindenhof: 1, , , "}
        << QStringList()
        << QStringList{"The lines were read as columns aligned by blanks: every one of the 4 lines has its 5 columns "
                       "starting at characters 1, 7, 25, 30, 36"}
        << QStringList{"read as one value", "runs of blanks"};
    // A parent's column by its values against a box's numbers that name a few of its animals.
    QTest::newRow("boxes that leave fewer parents without a line but link fewer")
        << QByteArray("Nr,Art,Moederdier,Box\n1,F,,\n2,F,,\n3,M,,\n4,F,1,2\n5,F,2,\n6,M,KR/77,1\n7,F,SB-12,\n"
                      "8,M,4,\n")
        << QStringList{"1: 2, , , ", "2: 2, , , ", "3: 1, , , ", "4: 2, , , 1", "5: 2, , , 2", "6: 1, , , KR/77",
                       "7: 2, , , SB-12", "8: 1, , , 4", "KR/77: 2, , , ", "SB-12: 2, , , "}
        << QStringList{"4: Box=2", "6: Box=1"}
        << QStringList{"The file does not prove the dam's column: the \"Moederdier\" column was taken as the dam, but "
                       "the file tells it no better from the \"Box\" column.",
                       "links 3 parent cells to animals of the file and leaves 2 parent cells naming no animal with a "
                       "line of its own; the \"Box\" column links 2 and leaves no contradiction: a tie the file does "
                       "not break"}
        << QStringList{"rather than the \"Moederdier\" column"};
    // Lone CRs, a huge parent cell, full-width digits.
    QTest::newRow("a blank line ended by LF before lone CRs, the last line without its end")
        << QByteArray("a\n\n\r\r\rb") << QStringList{"b: 0, , , "} << QStringList() << QStringList()
        << QStringList{"Please report this fault"};
    QTest::newRow("parents in full-width digits beside ASCII IDs")
        << QByteArray("ID,Name,Sex,Sire,Dam\n123,Rex,M,,\n124,Bella,F,,\n"
                      "125,Pup,M,\xEF\xBC\x91\xEF\xBC\x92\xEF\xBC\x93,\xEF\xBC\x91\xEF\xBC\x92\xEF\xBC\x94\n"
                      "126,Pip,F,\xEF\xBC\x91\xEF\xBC\x92\xEF\xBC\x93,124\n")
        << QStringList{"Bella: 2, , , ", "Pip: 2, , Rex, Bella", "Pup: 1, , Rex, Bella", "Rex: 1, , , "}
        << QStringList{"Pup: ID=125"}
        << QStringList{"In the \"Sire\" column, 2 parents written as １２３ were linked to 123, each to the one key of "
                       "the file it names written otherwise (lines 4 and 5).",
                       "In the \"Dam\" column, 1 parent written as １２４ was linked to 124"}
        << QStringList{"Please report this fault", "no line of their own"};
    // Short Windows-1252 files of Western names, which Windows-1250 reads as Czech letters.
    QTest::newRow("a short Windows-1252 file of Western names, a sire repeated")
        << QByteArray("Name;Sex;Sire;Dam\nS\xF8ren;M;;\nIn\xE8s;F;;\nNi\xF1" "a;F;S\xF8ren;In\xE8s\n"
                      "Ch\xE9rie;F;S\xF8ren;In\xE8s\nRex;M;S\xF8ren;Ni\xF1" "a\n")
        << QStringList{u"Ch\u00E9rie: 2, , S\u00F8ren, In\u00E8s"_qs, u"In\u00E8s: 2, , , "_qs,
                       u"Ni\u00F1a: 2, , S\u00F8ren, In\u00E8s"_qs, u"Rex: 1, , S\u00F8ren, Ni\u00F1a"_qs,
                       u"S\u00F8ren: 1, , , "_qs}
        << QStringList() << QStringList{"read as windows-1252"} << QStringList{"read as windows-1250"};
    // The register check: marks inside names' larger tokens are no separator missed.
    QTest::newRow("names written as spreadsheet formulas with web addresses")
        << QByteArray("Name,Sex\n\"=HYPERLINK(\"\"http://a/b\"\",\"\"Rex\"\")\",M\n"
                      "\"=HYPERLINK(\"\"http://a/b\"\",\"\"Bella\"\")\",F\n")
        << QStringList{"=HYPERLINK(\"http://a/b\",\"Bella\"): 2, , , ", "=HYPERLINK(\"http://a/b\",\"Rex\"): 1, , , "}
        << QStringList() << QStringList() << QStringList{"Possible misreading"};
    // A spreadsheet's text formulas keep the IDs' leading zeros; the parents written plainly find them.
    QTest::newRow("IDs written as text formulas, parents as plain text")
        << QByteArray("ID;Name;Sex;Sire;Dam\r\n=\"0101\";Smith & Jones <UK> Rex;M;;\r\n=\"0102\";Bella;F;;\r\n"
                      "=\"0103\";Pup;M;0101;0102\r\n=\"0104\";Ida;F;=\"0101\";=\"0102\"\r\n")
        << QStringList{"Bella: 2, , , ", "Ida: 2, , Smith & Jones <UK> Rex, Bella",
                       "Pup: 1, , Smith & Jones <UK> Rex, Bella", "Smith & Jones <UK> Rex: 1, , , "}
        << QStringList{"Pup: ID=0103", "Smith & Jones <UK> Rex: ID=0101"}
        << QStringList{"6 cells written as a spreadsheet's formula of a text (=\"0101\")"}
        << QStringList{"Possible misreading"};
    // A table printer's columns, one blank where a value fills its column and "-" for none.
    QTest::newRow("columns aligned by single blanks, values holding the marks of separators")
        << QByteArray(
               "id name             sex sire dam\n1  Rex.of.Lindenhof M   -    -\n2  Bella;vom;Hof    F   -    -\n"
               "3  Pup-Junior       M   1    2\n4  Ida              F   1    2\n")
        << QStringList{"Bella;vom;Hof: 2, , , ", "Ida: 2, , Rex.of.Lindenhof, Bella;vom;Hof",
                       "Pup-Junior: 1, , Rex.of.Lindenhof, Bella;vom;Hof", "Rex.of.Lindenhof: 1, , , "}
        << QStringList() << QStringList{"aligned by"} << QStringList{"Possible misreading"};
    // The separator against the marks inside typed values
    QTest::newRow("R's TABs with dates in dashes, row names and a total")
        << QByteArray("Name\tSex\tBorn\tSire\tDam\r\n1\tRex\tM\t2011-03-04\tNA\tNA\r\n"
                      "2\tBella\tF\t2011-04-05\tNA\tNA\r\n3\tPup\tM\t2013-05-06\tRex\tBella\r\n"
                      "4\tIda\tF\tspring 2013\tRex\tBella\r\n5\tMax\tM\t2014-07-08\tRex\tIda\r\nTotal: 5\r\n")
        << QStringList{"Bella: 2, 05/04/2011, , ", "Ida: 2, 2013, Rex, Bella", "Max: 1, 08/07/2014, Rex, Ida",
                       "Pup: 1, 06/05/2013, Rex, Bella", "Rex: 1, 04/03/2011, , "}
        << QStringList()
        << QStringList{"The lines were read as separated by TABs: 6 of the 7 lines have 6 fields with them; with "
                       "\"-\", 4 of the 5 rows would split their dates or numbers, such as \"2011-03-04\" in the "
                       "\"Born\" column on line 2"}
        << QStringList{"separated by \"-\""};

    // Wide headings: more columns than the register keeps, decimals whose point reads as a separator.
    QTest::newRow("a heading of more measurements than the register's user fields")
        << OrvWideHeadingFile(305, 3) << QStringList{"Dog 1: 1, , , ", "Dog 2: 2, , , ", "Dog 3: 1, , Dog 1, Dog 2"}
        << QStringList{"Dog 1: Measure_6=23.6", "Dog 3: Measure_7=38.7"}
        << QStringList{"input columns were discarded", "has a maximum of 200 user fields"} << QStringList();

    // Commas against the "-" of dates given on some rows only, with row numbers and a total
    QTest::newRow("pandas' commas, dates on some rows, row numbers and a total")
        << QByteArray(",Fecha de nacimiento,Padre,Nombre,Madre\r\n0,ca. 2005,,Rex,\r\n1,2002-03-01,,Bella,\r\n"
                      "2,2005-11-28,Rex,Tessa,Bella\r\n3,printemps 2005,Rex,Wanda,Bella\r\n"
                      "4,2004-06-08,,Max,Bella\r\n5,2009-07-26,Max,Ida,Tessa\r\n6,2007-10-22,Max,Duque,Wanda\r\n"
                      "7,,Max,Viggo,Tessa\r\nTotal: 8\r\n")
        << QStringList{"Bella: 2, 01/03/2002, , ", "Duque: 0, 22/10/2007, Max, Wanda", "Ida: 0, 26/07/2009, Max, Tessa",
                       "Max: 1, 08/06/2004, , Bella", "Rex: 1, 2005, , ", "Tessa: 2, 28/11/2005, Rex, Bella",
                       "Viggo: 0, , Max, Tessa", "Wanda: 2, 2005, Rex, Bella"}
        << QStringList()
        << QStringList{"The lines were read as separated by commas: 9 of the 10 lines have 5 fields with them; with "
                       "\"-\", 5 of the 8 rows would split their dates or numbers, such as \"2002-03-01\" in the "
                       "\"Fecha de nacimiento\" column on line 3"}
        << QStringList{"separated by \"-\""};

    // The heading's repeats where a first character alone cannot turn a line away
    QTest::newRow("the heading again, most of its headings accented, in another letter case")
        << u"Name,Sire,Dam,\u00C9levage,\u00C2ge,\u0152il,\u00C9clat\nOdin,,,Nord,3,bleu,vif\n"
           u"Uschi,,,Nord,2,brun,doux\nname,sire,dam,\u00E9levage,\u00E2ge,\u0153il,\u00E9clat\n"
           u"Lucky,Odin,Uschi,Sud,1,brun,vif\n"_qs.toUtf8()
        << QStringList{"Lucky: 0, , Odin, Uschi", "Odin: 1, , , ", "Uschi: 2, , , "}
        << QStringList{u"Lucky: \u00C9levage=Sud"_qs}
        << QStringList{u"Line 4, \"name, sire, dam, \u00E9levage, \u00E2ge, \u0153il, \u00E9clat\", repeats the "
                       u"heading of line 1"_qs}
        << QStringList{"sire: ", "import's own fault"};
    QTest::newRow("the heading again, written as the names of animals")
        << QByteArray("Name,Sex,Sire,Dam\nSire,M,,\nDam,F,,\nNAME,SEX,SIRE,DAM\nPup,M,Sire,Dam\n")
        << QStringList{"Dam: 2, , , ", "Pup: 1, , Sire, Dam", "Sire: 1, , , "} << QStringList()
        << QStringList{"Line 4, \"NAME, SEX, SIRE, DAM\", repeats the heading of line 1"}
        << QStringList{"import's own fault"};
    // Stud-book numbers and seasons: what a reading splits, and what it names
    QTest::newRow("sqlite3's commas, stud-book numbers with \"/\" before a box number")
        << QByteArray("Zuchtbuch,,,,\r\nStand: 10.03.2025,,,,\r\n,,,,\r\nName,Weight,Sire,Nummer,Box\r\n"
                      "Rex,\"16,7\",,KC-NS9630/57,18\r\nBella,\"32,6\",,NL 223 603,5\r\n"
                      "Max,\"28,2\",Rex,KC-IC7649/40,10\r\nIda,\"40,8\",Rex,VDH-DD 87197/90,9\r\n"
                      "Odin,,Max,SE99277/2006,3\r\nPia,\"36,6\",Max,KC-OK9591/38,5\r\n"
                      "Nala,\"25,0\",Odin,VDH-DD 83538/08,14\r\n")
        << QStringList{"Bella: 0, , , ", "Ida: 0, , Rex, ", "Max: 1, , Rex, ", "Nala: 0, , Odin, ",
                       "Odin: 1, , Max, ", "Pia: 0, , Max, ", "Rex: 1, , , "}
        << QStringList{"Ida: Box=9", "Odin: Nummer=SE99277/2006"}
        << QStringList{"The lines were read as separated by commas: every line has 5 fields with them; with \"/\""}
        << QStringList{"separated by \"/\"", "Possible misreading"};
    QTest::newRow("a birth-date column of seasons beside years")
        << QByteArray("ID,Name,Sire,Born\n1,Rex,,voorjaar 2011\n2,Bella,,\n3,Max,1,printemps 2016\n4,Ida,1,\n")
        << QStringList{"Bella: 0, , , ", "Ida: 0, , Rex, ", "Max: 0, 2016, Rex, ", "Rex: 1, 2011, , "} << QStringList()
        << QStringList{"\"voorjaar 2011\" in the \"Born\" column is no date but a year among words: the date holds "
                       "the year 2011 alone, without the words",
                       "\"printemps 2016\" in the \"Born\" column is no date but a year among words"}
        << QStringList{"Possible misreading"};
    // A code page the letters leave in doubt, and a key named only written otherwise
    QTest::newRow("French headings settle a Windows-1252 file whose names read as Czech")
        << QByteArray("Nom;P\xE8re;M\xE8re;Owner\r\n\xC9mile;;;J. Garc\xED" "a\r\nJos\xE9;\xC9mile;;\r\n"
                      "S\xF8ren;\xC9mile;\x8A\xE1rka;\r\n\x8A\xE1rka;;;\r\n")
        << QStringList{u"José: 0, , Émile, "_qs, u"Søren: 0, , Émile, Šárka"_qs, u"Émile: 1, , , "_qs,
                       u"Šárka: 2, , , "_qs}
        << QStringList{u"Émile: Owner=J. García"_qs} << QStringList{"which reads \"Père\" and \"Mère\" as headings"}
        << QStringList{"in doubt"};
    QTest::newRow("chips a parent names only with a zero beside animal numbers it names as written")
        << QByteArray("Chip,Dier,Vader,Moeder\n861,5,0329,\n67,4,0329,0855\n329,6,,\n739,1,0901,\n690,2,,0855\n"
                      "0460,3,VDH/2172,6\n")
        << QStringList{"0329: 1, , , ", "0855: 2, , , ", "0901: 1, , , ", "1: 0, , 0901, ", "2: 0, , , 0855",
                       "3: 0, , VDH/2172, 6", "4: 0, , 0329, 0855", "5: 0, , 0329, ", "6: 2, , , ", "VDH/2172: 1, , , "}
        << QStringList{"3: Chip=0460", "6: Chip=329"}
        << QStringList{"the sires and dams name as many values of the \"Chip\" column, but only written otherwise"}
        << QStringList{"linked to 329"};
    QTest::newRow("two key columns told apart only by a gelding against a sex no list knows")
        << QByteArray("Name,Lfd,Stall,Kj\xc3\xb8nn,Sire,Dam\nRex,1,2,hann,,\nOdin,2,1,Wallach,,\nIda,3,4,hunn,1,?\n"
                      "Pia,4,3,hunn,1,?\nMax,5,5,hann,1,?\n")
        << QStringList{"Ida: 0, , Rex, ", "Max: 0, , Rex, ", "Odin: 0, , , ", "Pia: 0, , Rex, ", "Rex: 1, , , "}
        << QStringList{"Odin: Stall=1"}
        << QStringList{"The \"Lfd\" column and the \"Stall\" column hold as much of what the sires and dams name"}
        << QStringList{"import's own fault"};

    // The line the sample's end cuts short
    QByteArray cutTail("Hauptstr. 5, 53111 Bonn\nPrinted:\tdraft\nKennel:\tHolsteiner Verband@\n"
                       "ID\tName\tSex\tSire\tDam\tBorn\tWeight\n");
    for (int i = 1; i <= 119; ++i)
        cutTail += QByteArray::number(i) + "\tRex\tM\t\t\t2015-04-02\t20.5\n";
    QStringList cutTailDogs(119, QStringLiteral("Rex: 1, 02/04/2015, , "));
    cutTailDogs << QStringLiteral("Ida: 2, 01/01/2016, , ") << QStringLiteral("Max: 1, 02/04/2015, , ");
    cutTailDogs.sort();
    QTest::newRow("a TAB row cut by the sample's end in a tail of commas")
        << OrvCutAtSampleEnd(cutTail, "120\tMax\tM\t\t\t2015-04-02\t20.5\t,,,,,,,,,,,,,,,,,,,,,\n", 40,
                             "121\tIda\tF\t\t\t2016-01-01\t3.5\n", CBioImportAutomaticSteps::kSampleBytes)
        << cutTailDogs << QStringList()
        << QStringList{"The lines were read as separated by TABs: each of the first 120 lines has 7 fields with them"}
        << QStringList{"separated by \"-\"", "separated by \",\"", "import's own fault"};
}

void TestMainWindowImport::breedersFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, animals);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, named);
    QFETCH(QStringList, unnamed);
    ImportAndCheck(bytes, CImportExpected{animals, fields, std::nullopt, named, unnamed});
}

Q_DECLARE_METATYPE(CMadeUpHerdShape)

void TestMainWindowImport::herdsNoListReadsArriveThroughTheWizard_data()
{
    QTest::addColumn<CMadeUpHerdShape>("shape");
    // Whether the file tells the sires' column from the dams'; where not, the
    // register may hold every sire as a dam and the other way round, and the
    // report says first that the file does not prove it.
    QTest::addColumn<bool>("told");
    using Shape = CMadeUpHerdShape;
    QTest::newRow("registry numbers, the parents by them, the list's sex words")
        << Shape{Shape::RegistryNumbers, Shape::ListedSex} << true;
    QTest::newRow("registry numbers, the dams' column first, the list's sex words")
        << Shape{Shape::RegistryNumbers, Shape::ListedSex, false, true} << true;
    QTest::newRow("names beside registry numbers, the parents by name")
        << Shape{Shape::RegistryNumbers, Shape::MadeUpSex, true} << false;
    QTest::newRow("names beside registry numbers, the parents by name, the dams' column first")
        << Shape{Shape::RegistryNumbers, Shape::MadeUpSex, true, true} << false;
    QTest::newRow("small numbers beside a group's, the list's sex words")
        << Shape{Shape::SmallNumbers, Shape::ListedSex, false, false, false, true} << true;
    QTest::newRow("no sex written, the dams' column first")
        << Shape{Shape::RegistryNumbers, Shape::NoSex, false, true} << false;
    QTest::newRow("sex words the parents' roles prove")
        << Shape{Shape::RegistryNumbers, Shape::MadeUpSex, false, true, true} << true;
    QTest::newRow("sex codes a list reads the other way")
        << Shape{Shape::RegistryNumbers, Shape::CodesTheOtherWay, false, false, true} << true;
    QTest::newRow("cows on up to five lines of a test day each")
        << Shape{Shape::CowNumbers, Shape::NoSex, false, false, true, false, 5} << true;
    QTest::newRow("animals on up to four lines in no order, the parents by name")
        << Shape{Shape::RegistryNumbers, Shape::ListedSex, true, true, false, false, 4} << true;
    QTest::newRow("names beside registry numbers, the parents by name, one a list reads as a sex")
        << Shape{Shape::RegistryNumbers, Shape::ListedSex, true, true, false, false, 1, false, true} << true;
    QTest::newRow("keys holding characters that show nothing")
        << Shape{Shape::SmallNumbers, Shape::ListedSex, false, false, false, false, 1, true} << true;
}

// Herds whose headings, names and sex words are made-up words of any script,
// as a breeder imports them through the window with the wizard's own choices:
// the values name the key, the parents and the sexes. Every animal comes in
// with its sex and parents, or the report says first what the file does not
// prove, and only the sires' and the dams' columns are swapped.
void TestMainWindowImport::herdsNoListReadsArriveThroughTheWizard()
{
    QFETCH(CMadeUpHerdShape, shape);
    QFETCH(bool, told);
    for (quint32 seed = 1; seed <= 4; ++seed) {
        const CMadeUpHerd herd = MakeMadeUpHerd(shape, seed);
        const QString path = OrvWriteImportFile(*m_Folder, QStringLiteral("herd.csv"), herd.m_Bytes);
        QVERIFY(!path.isEmpty());
        CMainWindow window;
        QCOMPARE(OrvImportShowingBoxes(window, path), QStringList());
        QVERIFY(window.HasDocument());
        const QStringList animals = PedigreesByKey(*window.Document()->GetRegister(), herd.m_Keys);
        const QStringList notes = OrvImportNotes(window.Messages());
        const QString story = QStringLiteral("seed %1:\n%2\n%3").arg(seed).arg(notes.join(u'\n'), herd.m_Bytes);
        // Characters that show nothing are left out of the keys with a word.
        QVERIFY2(!shape.m_Invisible || !notes.filter(QStringLiteral(" control characters in the ")).isEmpty(),
                 qPrintable(story));
        if (animals == herd.m_Animals)
            continue;
        QVERIFY2(!told && notes.value(0).startsWith(QStringLiteral("The file does not prove")), qPrintable(story));
        QCOMPARE(animals, herd.m_Mirrored);
    }
}

void TestMainWindowImport::ImportAndCheck(const QByteArray &bytes, const CImportExpected &expected)
{
    const CCmnDateProviderScope today(
        CCmnDateProvider(kImportToday, QLocale(QLocale::English, QLocale::UnitedKingdom)));
    const QString path = OrvWriteImportFile(*m_Folder, QStringLiteral("herd.csv"), bytes);
    QVERIFY(!path.isEmpty());

    CMainWindow window;
    QCOMPARE(OrvImportShowingBoxes(window, path), QStringList());
    QVERIFY(window.HasDocument());
    const CBioReg &reg = *window.Document()->GetRegister();
    const QStringList messages = window.Messages();
    const QString story = messages.join(QLatin1Char('\n'));
    if (OrvPedigrees(reg) != expected.m_Animals)
        qWarning().noquote() << story;
    QCOMPARE(OrvPedigrees(reg), expected.m_Animals);
    const QStringList values = UserFieldValues(reg);
    for (const QString &value : expected.m_Fields)
        QVERIFY2(values.contains(value), qPrintable(value + QStringLiteral(" not among:\n") + values.join(u'\n')));
    if (expected.m_FieldNames)
        QCOMPARE(OrvNamedListNames(reg.GetFieldsSettings().GetUserFields()), *expected.m_FieldNames);
    // Named once: a reading repeated line by line would bury the rest.
    for (const QString &text : expected.m_Named)
        QVERIFY2(messages.filter(text).size() == 1, qPrintable(text + QStringLiteral(" not once in:\n") + story));
    for (const QString &text : expected.m_Unnamed)
        QVERIFY2(!story.contains(text), qPrintable(text + QStringLiteral(" in:\n") + story));
}

// A file in a code page the detector of code pages cannot name: the window's
// import reads it in one it can, says first that the other reads it nearly as
// well, and the breeder who chooses that one on the Character Encoding page
// gets the names as written, linked.
void TestMainWindowImport::codePageInDoubtIsChosenOnTheEncodingPage()
{
    const QString kana = QStringLiteral("あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわん"
                                        "カキクケコタチツテトマミムメモラリルレロ");
    QRandomGenerator random(20261216);
    const auto madeUpName = [&] {
        QString name;
        for (int letter = 3 + int(random.bounded(4)); letter > 0; --letter)
            name += kana.at(random.bounded(int(kana.size())));
        return name;
    };
    const QString sire = madeUpName();
    const QString dam = madeUpName();
    QString text = QStringLiteral("Name;Sex;Sire;Dam\r\n%1;M;;\r\n%2;F;;\r\n").arg(sire, dam);
    QStringList expected{sire + QStringLiteral(": 1, , , "), dam + QStringLiteral(": 2, , , ")};
    for (int pup = 0; pup < 12; ++pup) {
        const QString name = madeUpName() + QString::number(pup);
        text += QStringLiteral("%1;%2;%3;%4\r\n").arg(name, pup % 2 ? "F" : "M", sire, dam);
        expected << QStringLiteral("%1: %2, , %3, %4").arg(name).arg(pup % 2 ? 2 : 1).arg(sire, dam);
    }
    expected.sort();
    const QString path = OrvWriteImportFile(*m_Folder, QStringLiteral("herd.csv"),
                                            QTextCodec::codecForName("Big5-HKSCS")->fromUnicode(text));
    QVERIFY(!path.isEmpty());

    {
        CMainWindow window;
        QCOMPARE(OrvImportShowingBoxes(window, path), QStringList());
        QVERIFY(window.HasDocument());
        const QStringList notes = OrvImportNotes(window.Messages());
        QVERIFY(!notes.isEmpty());
        QVERIFY2(notes.first().startsWith(QStringLiteral("The file is not UTF-8 and its code page is in doubt"))
                     && notes.first().contains(QStringLiteral("Big5-HKSCS reads it nearly as well")),
                 qPrintable(window.Messages().join(u'\n')));
    }

    CMainWindow window;
    CTestMessageBoxScope boxes;
    const CTestDialogRunnerScope runner([](QDialog &dialog) {
        auto *wizard = qobject_cast<CCmnImportCSVWizard *>(&dialog);
        if (!wizard)
            return OrvFinishWizard(dialog);
        CCmnImportTextEncodingPanel *panel = wizard->EncodingPage()->ChoicePanel();
        panel->CheckBox()->click();
        CCmnComboBox *codecs = panel->CodecComboBox();
        codecs->setCurrentIndex(codecs->findData(QStringLiteral("Big5-HKSCS")));
        if (codecs->currentIndex() < 0)
            return int(QDialog::Rejected);
        return OrvFinishWizard(dialog);
    });
    QVERIFY(window.OpenDocument(path, CCmnMainWindowEx::OpenWithoutAsking));
    QCOMPARE(boxes.Texts(), QStringList());
    QCOMPARE(OrvPedigrees(*window.Document()->GetRegister()), expected);
    QVERIFY2(!window.Messages().join(u'\n').contains(QStringLiteral("in doubt")),
             qPrintable(window.Messages().join(u'\n')));
}

// A damaged file's parent cell of two million digits: the import keeps it
// whole and says so, and the window's first paint after it costs about what it
// costs after a parent of a plain ID. Unbounded, the messages panel measured the
// message that quotes it for five seconds.
void TestMainWindowImport::hugeParentCellIsNamedAndPaintedCheaply()
{
    const CCmnDateProviderScope today(
        CCmnDateProvider(kImportToday, QLocale(QLocale::English, QLocale::UnitedKingdom)));
    struct SRun
    {
        qint64 m_FirstPaint = 0;
        QStringList m_Pedigrees;
        QStringList m_Messages;
    };
    const auto importAndPaint = [this](const QByteArray &sire) {
        const QByteArray bytes = "ID,Name,Sex,Sire,Dam\n1,Rex,M,,\n2,Bella,F,,\n3,Pup,M," + sire + ",2\n";
        CMainWindow window;
        window.resize(1400, 900);
        OrvImportShowingBoxes(window, OrvWriteImportFile(*m_Folder, QStringLiteral("herd.csv"), bytes));
        SRun run;
        QElapsedTimer timer;
        timer.start();
        window.show();
        const QImage picture = window.grab().toImage();
        run.m_FirstPaint = timer.nsecsElapsed();
        run.m_Messages = window.Messages();
        if (window.HasDocument())
            run.m_Pedigrees = OrvPedigrees(*window.Document()->GetRegister());
        return run;
    };
    importAndPaint("1");
    const SRun plain = importAndPaint("1234567890");
    const QString digits(2'000'000, u'7');
    const SRun huge = importAndPaint(digits.toLatin1());
    QCOMPARE(huge.m_Pedigrees,
             (QStringList{digits + ": 1, , , ", "Bella: 2, , , ", "Pup: 1, , " + digits + ", Bella", "Rex: 1, , , "}));
    QCOMPARE(huge.m_Messages.filter(QStringLiteral("characters a list")),
             QStringList{"In the \"Sire\" column, 1 value is longer than the 1,000 characters a list, chart or "
                         "message shows (the longest 2,000,000 characters): kept whole, and shown cut to the first "
                         "1,000 (line 4)."});
    // Copy and Save give the messages whole.
    QVERIFY(huge.m_Messages.join(u'\n').contains(digits));
    QVERIFY2(
        huge.m_FirstPaint < 10 * plain.m_FirstPaint + 1'000'000'000LL,
        qPrintable(
            QStringLiteral("%1 ms against %2 ms").arg(huge.m_FirstPaint / 1000000).arg(plain.m_FirstPaint / 1000000)));
}

void TestMainWindowImport::everyLineAndColumnIsAccountedFor_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("animals");
    // Every value of a user field the register holds ("name: field=value"), and
    // the user fields themselves.
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("fieldNames");
    // Texts that one message must hold.
    QTest::addColumn<QStringList>("named");

    // The shape of the file: its quote, its heading line, the lines that are no animals.
    QTest::newRow("names beginning and ending with apostrophes")
        << QByteArray("Name,Sex,Sire,Dam\n't Zandje Bella,F,,\nRex,M,,\nAnn of the Smiths',F,,\n"
                      "O'Brien,M,Rex,'t Zandje Bella\n'Lucky',F,O'Brien,Ann of the Smiths'\n")
        << QStringList{"'Lucky': 2, , O'Brien, Ann of the Smiths'", "'t Zandje Bella: 2, , , ",
                       "Ann of the Smiths': 2, , , ", "O'Brien: 1, , Rex, 't Zandje Bella", "Rex: 1, , , "}
        << QStringList() << QStringList() << QStringList{"6 lines: 5 animals, 1 heading."};
    // The first bytes, which the format's deduction sees, hold no quote; most of
    // the rest of the file encloses every text in apostrophes.
    QByteArray quotedLater("Name,Sex,Owner\n");
    QStringList quotedLaterAnimals;
    for (int i = 0; quotedLater.size() < 12000; ++i) {
        quotedLater += "Early " + QByteArray::number(i) + ",M,Brandt\n";
        quotedLaterAnimals << QStringLiteral("Early %1: 1, , , ").arg(i);
    }
    for (int i = 0; i < 1500; ++i) {
        quotedLater += "'Late " + QByteArray::number(i) + "','F','Smith, John'\n";
        quotedLaterAnimals << QStringLiteral("Late %1: 2, , , ").arg(i);
    }
    quotedLaterAnimals.sort();
    QTest::newRow("apostrophes that enclose every text after the first bytes")
        << quotedLater << quotedLaterAnimals
        << QStringList{"Late 0: Owner=Smith, John", "Late 1499: Owner=Smith, John"}
        << QStringList{"Owner"} << QStringList();
    QTest::newRow("a title and a blank line above the headings")
        << QByteArray("Herd book of Smith & Jones <UK>\n\nName,Sex,Sire,Dam\nDaisy,F,,\nBull,M,,\nCalf,F,Bull,Daisy\n")
        << QStringList{"Bull: 1, , , ", "Calf: 2, , Bull, Daisy", "Daisy: 2, , , "} << QStringList()
        << QStringList()
        << QStringList{"Line 1, \"Herd book of Smith & Jones <UK>\", stands before the headings on line 3: it was "
                       "left out as a title.",
                       "6 lines: 3 animals, 1 title, 1 heading, 1 blank."};
    QTest::newRow("a total under the rows, columns with neither heading nor value")
        << QByteArray("Name,Sex,,,\nRex,M,,,\nBella,F,,,\nTotal: 2\n") << QStringList{"Bella: 2, , , ", "Rex: 1, , , "}
        << QStringList() << QStringList()
        << QStringList{"Line 4 holds one value, \"Total: 2\", where the file's rows hold 5: it was not read as an "
                       "animal.",
                       "Not imported: the \"Col 3\" column, which has neither heading nor value.",
                       "4 lines: 2 animals, 1 heading, 1 named."};

    // The columns: a registry's numbers are kept, a sex under a heading the table lacks is proven.
    QTest::newRow("a registry's numbers, of the file's animals and outside parents")
        << QByteArray("Reg. No.,Name,Sex,Sire,Dam\nKC-AB1234/19,Rex,M,KC-ZZ0001/15,KC-ZZ0002/16\n"
                      "KC-AB1235/19,Bella,F,KC-ZZ0001/15,KC-ZZ0003/16\nKC-AB2000/21,Pup,M,KC-AB1234/19,KC-AB1235/19\n")
        << QStringList{"Bella: 2, , KC-ZZ0001/15, KC-ZZ0003/16", "KC-ZZ0001/15: 1, , , ", "KC-ZZ0002/16: 2, , , ",
                       "KC-ZZ0003/16: 2, , , ", "Pup: 1, , Rex, Bella", "Rex: 1, , KC-ZZ0001/15, KC-ZZ0002/16"}
        << QStringList{"Rex: Reg. No.=KC-AB1234/19", "Pup: Reg. No.=KC-AB2000/21",
                       "KC-ZZ0002/16: Reg. No.=KC-ZZ0002/16"}
        << QStringList{"Reg. No."}
        << QStringList{"The values of the \"Reg. No.\" column were kept in the field \"Reg. No.\", for 3 animals of "
                       "the file and 3 outside it."};
    // Two sires' and two dams' words may part so by chance: the column stays a
    // field, the report says so first, and the parents' roles give their sexes.
    QTest::newRow("a sex under a heading the table lacks, of too few parents to prove it")
        << QByteArray("Name,K\xC3\xB6n,Sire,Dam\nOdin,hane,,\nTor,hane,,\nFrigg,hona,,\nSif,hona,,\n"
                      "Balder,hane,Odin,Frigg\nHel,hona,Tor,Sif\nVali,hane,Odin,Sif\n")
        << QStringList{"Balder: 0, , Odin, Frigg", "Frigg: 2, , , ", "Hel: 0, , Tor, Sif", "Odin: 1, , , ",
                       "Sif: 2, , , ", "Tor: 1, , , ", "Vali: 0, , Odin, Sif"}
        << QStringList{u"Odin: K\u00F6n=hane"_qs, u"Hel: K\u00F6n=hona"_qs} << QStringList{u"K\u00F6n"_qs}
        << QStringList{u"The file does not prove the Sex column: the \"K\u00F6n\" column holds \"hane\" for 2 sires"_qs};

    // The key is the column the parents point at: not R's row numbers, but a
    // registry's numbers under a heading the table lacks.
    QTest::newRow("a genealogy R wrote with its row numbers")
        << QByteArray("\"\",\"Ind\",\"Father\",\"Mother\",\"Sex\"\n\"1\",3,NA,NA,\"M\"\n\"2\",4,NA,NA,\"F\"\n"
                      "\"3\",1,3,4,\"M\"\n\"4\",2,3,4,\"F\"\n\"5\",5,1,2,\"M\"\n")
        << QStringList{"1: 1, , 3, 4", "2: 2, , 3, 4", "3: 1, , , ", "4: 2, , , ", "5: 1, , 1, 2"} << QStringList()
        << QStringList()
        << QStringList{
               "The \"Col 1\" column, without a heading, holds the numbers 1 to 5 in the order of the rows, as R and "
               "pandas write row numbers: it was left out.",
               "Not imported: the \"Col 1\" column, which the columns say to ignore.",
               "The \"Ind\" column was taken as Animal ID: the sires and dams name 4 of its values (6 of the 6 "
               "parent cells that name an animal of the file)."};
    QTest::newRow("a studbook keyed by UELN")
        << QByteArray("UELN,Name,Sex,Sire UELN,Dam UELN\n528003199900001,Rex,M,,\n528003199900002,Bella,F,,\n"
                      "528003201500003,Pup,M,528003199900001,528003199900002\n"
                      "528003201700005,Odin,M,528003201500003,528003200000099\n")
        << QStringList{"528003200000099: 2, , , ", "Bella: 2, , , ", "Odin: 1, , Pup, 528003200000099",
                       "Pup: 1, , Rex, Bella", "Rex: 1, , , "}
        << QStringList{"Rex: UELN=528003199900001", "528003200000099: UELN=528003200000099"} << QStringList{"UELN"}
        << QStringList{"Read 4 animals from the file, with 4 links to a sire or dam.",
                       "The \"UELN\" column was taken as Animal ID: the sires and dams name 3 of its values (3 of the "
                       "3 parent cells that name an animal of the file)."};
    // Two sires and two dams part a colour so as often by chance: it stays a field.
    QTest::newRow("a colour that splits two sires from two dams")
        << QByteArray("ID,Vacht,Sire,Dam\nS1,zwart,,\nS2,zwart,,\nD1,bruin,,\nD2,bruin,,\nP1,bruin,S1,D1\n"
                      "P2,zwart,S2,D2\n")
        << QStringList{"D1: 2, , , ", "D2: 2, , , ", "P1: 0, , S1, D1", "P2: 0, , S2, D2", "S1: 1, , , ", "S2: 1, , , "}
        << QStringList{"S1: Vacht=zwart", "D2: Vacht=bruin", "P1: Vacht=bruin"} << QStringList{"Vacht"}
        << QStringList{"The file does not prove the Sex column: the \"Vacht\" column holds \"zwart\" for 2 sires"};
    QTest::newRow("chip numbers that are all dates of eight digits")
        << QByteArray("Name,Sex,Chip\nRex,M,20120921\nBella,F,20130105\n")
        << QStringList{"Bella: 2, 05/01/2013, , ", "Rex: 1, 21/09/2012, , "}
        << QStringList{"Rex: Chip=20120921", "Bella: Chip=20130105"} << QStringList{"Chip"}
        << QStringList{"The \"Chip\" column was read as Date of Birth from its values; its values were kept as "
                       "written in the field \"Chip\" too."};

    QTest::newRow("pandas' index beside numbers as IDs")
        << QByteArray(",Ind,Dad,Mum,Sex\n0,2,,,M\n1,3,,,F\n2,1,2,3,F\n3,5,2,1,M\n")
        << QStringList{"1: 2, , 2, 3", "2: 1, , , ", "3: 2, , , ", "5: 1, , 2, 1"} << QStringList() << QStringList()
        << QStringList{
               "The \"Col 1\" column, without a heading, holds the numbers 0 to 3 in the order of the rows, as R and "
               "pandas write row numbers: it was left out."};
    QTest::newRow("a studbook's parents under its number's heading and a parent's word")
        << QByteArray("Stamboeknr;Naam;Geslacht;Stamboeknr vader;Stamboeknr moeder\nNL-101;Rex;M;;\nNL-102;Bella;F;;\n"
                      "NL-201;Pup;M;NL-101;NL-102\nNL-202;Pip;F;NL-101;NL-999\n")
        << QStringList{"Bella: 2, , , ", "NL-999: 2, , , ", "Pip: 2, , Rex, NL-999", "Pup: 1, , Rex, Bella",
                       "Rex: 1, , , "}
        << QStringList{"Pup: Stamboeknr=NL-201"} << QStringList{"Stamboeknr"} << QStringList();

    // Lines that are no rows of the table are named, wherever they stand.
    QTest::newRow("a sub-heading, a count, a litter's and a total's lines among the rows")
        << QByteArray("Name,Sex,Sire,Dam,Weight,Notes\nMales,,,,,\nRex,M,,,30.5,\n5 pups\nLitter A,5,,,31.5,\n"
                      "Bella,F,,,27,calm\nTotal,2,,,,\n")
        << QStringList{"Bella: 2, , , ", "Rex: 1, , , "} << QStringList{"Rex: Weight=30.5"}
        << QStringList{"Notes", "Weight"}
        << QStringList{"Line 2 holds one value, \"Males\", where the file's rows hold 6: it was not read as an "
                       "animal.",
                       "Line 4 holds one value, \"5 pups\", where the file's rows hold 6: it was not read as an "
                       "animal.",
                       "Line 5, \"Litter A, 5, 31.5\", looks like a total, not a row of the table: it was not read as "
                       "an animal.",
                       "Line 7, \"Total, 2\", looks like a total, not a row of the table: it was not read as an "
                       "animal.",
                       "7 lines: 2 animals, 1 heading, 4 named."};
    QByteArray preamble;
    for (int note = 1; note <= 12; ++note)
        preamble += "Kennel note " + QByteArray::number(note) + ",,,\n";
    preamble += "\"" + QByteArray("Every animal of the kennel, with its parents. ").repeated(100) + "\",,,\n";
    QTest::newRow("twelve notes and a title of a few KB above the headings")
        << preamble + "Name,Sex,Sire,Dam\nRex,M,,\nBella,F,,\nPup,M,Rex,Bella\n"
        << QStringList{"Bella: 2, , , ", "Pup: 1, , Rex, Bella", "Rex: 1, , , "} << QStringList() << QStringList()
        << QStringList{"Line 1, \"Kennel note 1\", stands before the headings on line 14: it was left out as a title.",
                       "Line 13, \"" + QString("Every animal of the kennel, with its parents. ").repeated(100).trimmed()
                           + "\", stands before the headings on line 14: it was left out as a title.",
                       "17 lines: 3 animals, 13 titles, 1 heading."};
    QTest::newRow("a file without headings whose first row is of names")
        << QByteArray("Rex,M,Max,Bella\nPup,F,Rex,Bella\nMax,M,,\nBella,F,,\n")
        << QStringList{"Bella: 2, , , ", "Max: 1, , , ", "Pup: 2, , Rex, Bella", "Rex: 1, , Max, Bella"}
        << QStringList{"Rex: Column 2=M"} << QStringList{"Column 2"} << QStringList{"4 lines: 4 animals."};
    QTest::newRow("headings of several words that no table knows")
        << QByteArray("Dog's call name,Year of whelping,Coat of the dog\nRex,2019,black\nBella,2020,brown\n")
        << QStringList{"Bella: 0, , , ", "Rex: 0, , , "}
        << QStringList{"Rex: Year of whelping=2019", "Bella: Coat of the dog=brown"}
        << QStringList{"Coat of the dog", "Year of whelping"} << QStringList{"3 lines: 2 animals, 1 heading."};

    // Quotes: a quote a name begins with takes no rows with it.
    QTest::newRow("a name typed with an opening quote that a later quote closes")
        << QByteArray("Name,Sex,Sire,Dam\n\"Tiny Tim,M,,\nRex,M,,\nBella \"Belle\",F,,\nMax,M,Rex,Bella \"Belle\"\n"
                      "Pip,F,Rex,\n")
        << QStringList{"\"Tiny Tim: 1, , , ", "Bella \"Belle\": 2, , , ", "Max: 1, , Rex, Bella \"Belle\"",
                       "Pip: 2, , Rex, ", "Rex: 1, , , "}
        << QStringList() << QStringList()
        << QStringList{"Line 2: a double quote opens a value that would run to line 4, but each of those lines is a "
                       "row of the table: the double quote was read as a character of the value (\"\"Tiny Tim, M\").",
                       "6 lines: 5 animals, 1 heading."};
    QTest::newRow("a nickname in quotes before a name")
        << QByteArray("Name,Sex\n\"Tiny\" Tim,M\nRex,M\n") << QStringList{"Rex: 1, , , ", "Tiny Tim: 1, , , "}
        << QStringList() << QStringList()
        << QStringList{"Line 2: text follows the closing double quote in the \"Name\" column: it was kept, with its "
                       "blanks (\"Tiny Tim\")."};
    QTest::newRow("semicolons, and notes that hold more commas")
        << QByteArray("Name;Sex;Notes\nRex;M;big, brown, loud, shy\nBella;F;small, white, quiet\n")
        << QStringList{"Bella: 2, , , ", "Rex: 1, , , "}
        << QStringList{"Rex: Notes=big, brown, loud, shy", "Bella: Notes=small, white, quiet"}
        << QStringList{"Notes"} << QStringList{"3 lines: 2 animals, 1 heading."};
    QTest::newRow("call names in apostrophes and a name that begins with one")
        << QByteArray("'Name','Call name','Sex'\n't Zandje Max,'Max','M'\n'Odin','Odi','M'\n'Bella','Bel','F'\n")
        << QStringList{"'t Zandje Max: 1, , , ", "Bella: 2, , , ", "Odin: 1, , , "}
        << QStringList{"'t Zandje Max: Call name=Max", "Bella: Call name=Bel"} << QStringList{"Call name"}
        << QStringList{"4 lines: 3 animals, 1 heading."};

    // Dates and words.
    QTest::newRow("dates of eight digits")
        << QByteArray("Name,Sex,Born\nRex,M,20120921\nBella,F,20130105\n")
        << QStringList{"Bella: 2, 05/01/2013, , ", "Rex: 1, 21/09/2012, , "} << QStringList() << QStringList()
        << QStringList{"3 lines: 2 animals, 1 heading."};
    QTest::newRow("a gelding") << QByteArray("Name;Geschlecht;Vater;Mutter\nHengst A;Hengst;;\nStute B;Stute;;\n"
                                             "Fohlen;Wallach;Hengst A;Stute B\n")
                               << QStringList{"Fohlen: 1, , Hengst A, Stute B", "Hengst A: 1, , , ", "Stute B: 2, , , "}
                               << QStringList() << QStringList()
                               << QStringList{"1 animal has the sex \"Wallach\", a gelding: read as male (line 4)."};
    QTest::newRow("a byte-order mark at every line's start")
        << QByteArray("\xEF\xBB\xBFID,Name,Sex,Sire,Dam\n\xEF\xBB\xBF" "1,Rex,M,,\n\xEF\xBB\xBF" "2,Bella,F,,\n"
                      "\xEF\xBB\xBF\"3\",Pup,M,1,2\n")
        << QStringList{"Bella: 2, , , ", "Pup: 1, , Rex, Bella", "Rex: 1, , , "}
        << QStringList{"Rex: ID=1", "Pup: ID=3"} << QStringList{"ID"}
        << QStringList{"Lines 2 to 4 begin with a byte-order mark: it was left out of each."};
    QTest::newRow("control characters and a right-to-left override in names")
        << QByteArray("Name,Sex,Sire,Dam\nRe\x07x,M,,\nBel\xE2\x80\xAEla,F,,\nPup,M,Rex,Bella\n")
        << QStringList{"Bella: 2, , , ", "Pup: 1, , Rex, Bella", "Rex: 1, , , "} << QStringList() << QStringList()
        << QStringList{"Line 2 holds control characters in the \"Name\" column: they were left out.",
                       "Line 3 holds control characters in the \"Name\" column: they were left out."};
    QTest::newRow("one parent outside the file named as sire and as dam, by name")
        << QByteArray("Name,Sex,Sire,Dam\nA,M,Odin,Frigg\nB,F,Frigg,Odin\n")
        << QStringList{"A: 1, , Odin, Frigg", "B: 2, , Frigg, Odin", "Frigg: 2, , , ", "Odin: 1, , , "}
        << QStringList() << QStringList() << QStringList{"\"Frigg\" is named as a sire and as a dam"};

    // Lines: a heading is no animal wherever it stands, a line end outside
    // quotes ends a line, a quote takes no whole rows with it.
    QTest::newRow("two exports pasted one under the other")
        << QByteArray("Name,Sex,Sire,Dam\nRex,M,,\nBella,F,,\nName,Sex,Sire,Dam\nPup,M,Rex,Bella\n")
        << QStringList{"Bella: 2, , , ", "Pup: 1, , Rex, Bella", "Rex: 1, , , "} << QStringList() << QStringList()
        << QStringList{"Line 4, \"Name, Sex, Sire, Dam\", repeats the heading of line 1, as where two files were "
                       "joined: it was read as a heading, not as an animal.",
                       "5 lines: 3 animals, 1 heading, 1 named."};
    QTest::newRow("a line of a row's shape above the heading")
        << QByteArray("Kennel,Vom Berg,Germany,2024\nName,Sex,Sire,Dam\nRex,M,,\nBella,F,,\nPup,M,Rex,Bella\n")
        << QStringList{"Bella: 2, , , ", "Pup: 1, , Rex, Bella", "Rex: 1, , , "} << QStringList() << QStringList()
        << QStringList{"Line 1, \"Kennel Vom Berg Germany 2024\", stands before the headings on line 2: it was left "
                       "out as a title.",
                       "5 lines: 3 animals, 1 title, 1 heading."};
    QTest::newRow("a lone LF in a file of CR LF lines")
        << QByteArray("Name,Sex,Sire,Dam\r\nRex,M,,\nBella,F,,\r\nPup,M,Rex,Bella\r\nMax,M,Rex,Bella\r\n")
        << QStringList{"Bella: 2, , , ", "Max: 1, , Rex, Bella", "Pup: 1, , Rex, Bella", "Rex: 1, , , "}
        << QStringList() << QStringList() << QStringList{"5 lines: 4 animals, 1 heading."};
    QTest::newRow("IDs that begin with the comment mark")
        << QByteArray("# exported today\nID,Sex,Sire,Dam\n#1,M,,\n#2,F,,\n#3,M,#1,#2\n")
        << QStringList{"#1: 1, , , ", "#2: 2, , , ", "#3: 1, , #1, #2"} << QStringList() << QStringList()
        << QStringList{"Line 1 begins with the comment mark \"#\": it was left out as a comment",
                       "5 lines: 3 animals, 1 heading, 1 named."};
    QTest::newRow("a quote opened on a row cut short, over whole rows")
        << QByteArray("Name,Sex,Notes,Sire,Dam\nRex,M,\"calm\nBella,F,,,\nMax,M,ok\",Rex,Bella\nPip,F,,Rex,Bella\n")
        << QStringList{"Bella: 2, , , ", "Max: 1, , Rex, Bella", "Pip: 2, , Rex, Bella", "Rex: 1, , , "}
        << QStringList{"Rex: Notes=\"calm"} << QStringList{"Notes"}
        << QStringList{"Line 2: a double quote opens a value that would run to line 4, but each of those lines is a "
                       "row of the table: the double quote was read as a character of the value (\"Rex, M, "
                       "\"calm\"), and line 2 as a row cut short after 3 of the table's 5 values.",
                       "5 lines: 4 animals, 1 heading."};
}

// Each kind of file a breeder met, through the main window with the wizard's
// automatic choices: every line and column arrives, or a message names it.
void TestMainWindowImport::everyLineAndColumnIsAccountedFor()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, animals);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, fieldNames);
    QFETCH(QStringList, named);
    ImportAndCheck(bytes, CImportExpected{animals, fields, fieldNames, named, {}});
}

void TestMainWindowImport::changesComeBeforeFoldedNotices()
{
    // Hundreds of dates written day first in a column that proves month first,
    // between an animal named as its own sire, a value that is no date and a
    // duplicate on the last line.
    QByteArray file = "Name,Sex,Sire,Born\nMax,M,Max,01/25/2019\n";
    for (int i = 0; i < 300; ++i)
        file += "Dog " + QByteArray::number(i) + ",M,,01/" + QByteArray::number(13 + i % 15) + "/2019\n";
    for (int i = 0; i < 200; ++i)
        file += "Bitch " + QByteArray::number(i) + ",F,,25/01/2019\n";
    file += "Late,F,,spring\nDog 7,M,,01/14/2019\n";
    const QString path = OrvWriteImportFile(*m_Folder, QStringLiteral("dates.csv"), file);
    CMainWindow window;
    QCOMPARE(OrvImportShowingBoxes(window, path), QStringList());
    QVERIFY(window.HasDocument());

    const QStringList notes = OrvImportNotes(window.Messages());
    QStringList changes = notes.mid(0, 3);
    changes.sort();
    QCOMPARE(changes.value(0), QStringLiteral("Line 2, Max is named as its own sire: the sire was left empty."));
    QVERIFY2(
        changes.value(1).startsWith(QStringLiteral("Line 503, Late: \"spring\" in the \"Born\" column is not a date")),
        qPrintable(changes.value(1)));
    QCOMPARE(changes.value(2),
             QStringLiteral("Line 504, Dog 7 has the ID Dog 7 of Dog 7 on line 10, a different animal: it was "
                            "left out."));
    const QStringList dayFirst = notes.filter(QStringLiteral("can only be read day first"));
    QCOMPARE(dayFirst.size(), 50);
    QCOMPARE(dayFirst.first().left(8), QStringLiteral("Line 303"));
    QVERIFY2(notes.contains(QStringLiteral("and 150 more dates like these (lines 353, 354, 355, 356, 357, 358, 359, "
                                           "360, 361, 362 and 140 more).")),
             qPrintable(notes.join(u'\n')));
}

void TestMainWindowImport::renamedAnimalOfAnExportComesBack()
{
    CMainWindow window;
    QVERIFY(OrvNewDocument(window));
    CBioReg &reg = *window.Document()->GetRegister();
    const int max = OrvStoreAnimal(reg, QStringLiteral("Max"), 1);
    const int bella = OrvStoreAnimal(reg, QStringLiteral("Bella"), 2);
    OrvStoreAnimal(reg, QStringLiteral("Pup"), 1, max, bella);
    OrvStoreAnimal(reg, QStringLiteral("Pup 2"), 2, max, bella);
    const QString path = m_Folder->filePath(QStringLiteral("herd.txt"));
    QCOMPARE(OrvExportTable(window, path), QStringList{"Would you like to view the file you just created?"});

    // Max is renamed in his own row; his pups still name him by the old name.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = file.readAll().split('\n');
    file.close();
    qsizetype renamed = 0;
    for (QByteArray &line : lines) {
        if (line.startsWith("Max\t") || line.startsWith("\"Max\"\t")) {
            line.replace(line.indexOf("Max"), 3, "Maximus");
            ++renamed;
        }
    }
    QCOMPARE(renamed, qsizetype(1));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(lines.join('\n'));
    file.close();

    QCOMPARE(OrvImportShowingBoxes(window, path), QStringList());
    QCOMPARE(OrvPedigrees(*window.Document()->GetRegister()),
             (QStringList{"Bella: 2, , , ", "Max: 1, , , ", "Maximus: 1, , , ", "Pup 2: 2, , Max, Bella",
                          "Pup: 1, , Max, Bella"}));
    // The pups' sire is an animal of the old name, which the summary lists; the
    // export's coefficients are not kept twice.
    const QStringList summary = OrvImportSummary(window.Messages());
    QVERIFY2(summary.filter(QStringLiteral("for parents that have no line of their own")).join(u'|').contains(
                 QStringLiteral(": Max (sire, line 4).")),
             qPrintable(summary.join(u'\n')));
    QVERIFY(OrvImportNotes(window.Messages())
                .contains(QStringLiteral("The \"Inbreeding\" column agrees with the coefficients of inbreeding Orvanta "
                                         "computes from the parents: it was not kept a second time.")));
}

void TestMainWindowImport::userFieldChosenOnTheColumnsPageTakesItsHeading()
{
    const QString path = OrvWriteImportFile(*m_Folder, QStringLiteral("herd.csv"),
                                            "Name,Sex,Sire,Dam\nRex,M,,\nBella,F,,\nPup,M,Rex,Bella\n");
    CTestMessageBoxScope boxes;
    const CTestDialogRunnerScope runner([](QDialog &dialog) {
        auto &wizard = static_cast<QWizard &>(dialog);
        auto *page = ColumnsPageAtTheEnd(wizard);
        if (!page)
            return int(QDialog::Rejected);
        CBioAutomaticOrCustomImportColsPanel *panel = page->ChoicePanel();
        panel->CheckBox()->click();
        // The Sex column made a field of its own, as the user picks it in its Field row.
        auto *field = qobject_cast<QComboBox *>(panel->Table()->indexWidget(panel->Table()->model()->index(0, 1)));
        if (!field)
            return int(QDialog::Rejected);
        const int user = field->findData(int(BioImportFieldUser));
        field->setCurrentIndex(user);
        emit field->activated(user);
        wizard.button(QWizard::FinishButton)->click();
        return wizard.result();
    });
    CMainWindow window;
    QVERIFY(window.OpenDocument(path, CCmnMainWindowEx::OpenWithoutAsking));
    QCOMPARE(boxes.Texts(), QStringList());
    const CBioReg &reg = *window.Document()->GetRegister();
    QCOMPARE(OrvNamedListNames(reg.GetFieldsSettings().GetUserFields()), QStringList{"Sex"});
    QCOMPARE(UserFieldValues(reg), (QStringList{"Bella: Sex=F", "Pup: Sex=M", "Rex: Sex=M"}));
}

// A column without a heading is named in the report as the Columns page shows
// it, and, kept as a field of its own, as that field is: the breeder finds it
// in both. The page heads each column by its place and shows a field's name in
// its Label row.
void TestMainWindowImport::columnWithoutHeadingIsNamedAsThePageAndItsFieldAre()
{
    // Five texts each different are too few to prove them the names, so the
    // second column stays a field, and the doubt names it; the last column is empty.
    const QString path = OrvWriteImportFile(*m_Folder, QStringLiteral("herd.csv"),
                                            "1,Rex,,,\n2,Bella,,,\n3,Max,1,2,\n4,Ida,1,2,\n5,Odin,3,4,\n");
    QStringList headers;
    QStringList labels;
    QString question;
    const CTestDialogRunnerScope runner([&](QDialog &dialog) {
        auto &wizard = static_cast<QWizard &>(dialog);
        auto *page = ColumnsPageAtTheEnd(wizard);
        if (!page)
            return int(QDialog::Rejected);
        CBioAutomaticOrCustomImportColsPanel *panel = page->ChoicePanel();
        const CCmnTableWidget *table = panel->Table();
        for (int column = 0; column < table->columnCount(); ++column) {
            headers.append(table->horizontalHeaderItem(column)->text());
            const QTableWidgetItem *label = table->item(CBioAutomaticOrCustomImportColsPanel::LabelRow, column);
            labels.append(label ? label->text() : QString());
        }
        question = panel->Questions()->TieQuestionLabel()->text();
        wizard.button(QWizard::FinishButton)->click();
        return wizard.result();
    });
    CMainWindow window;
    CTestMessageBoxScope boxes;
    QVERIFY(window.OpenDocument(path, CCmnMainWindowEx::OpenWithoutAsking));
    QCOMPARE(boxes.Texts(), QStringList());
    QCOMPARE(headers.size(), 5);
    const QStringList messages = window.Messages();
    const QString story = messages.join(u'\n');
    const auto named = [&story](const QString &pattern) {
        const QRegularExpressionMatch match = QRegularExpression(pattern).match(story);
        return match.hasMatch() ? match.captured(1) : QString();
    };
    const QString kept = named(QStringLiteral("the \"([^\"]+)\" column holds texts each different"));
    QVERIFY2(!kept.isEmpty(), qPrintable(story));
    QCOMPARE(kept, labels.at(1));
    QCOMPARE(OrvNamedListNames(window.Document()->GetRegister()->GetFieldsSettings().GetUserFields()),
             QStringList{kept});
    QVERIFY2(question.contains(u'"' + kept + u'"'), qPrintable(question));
    QCOMPARE(named(QStringLiteral("Not imported: the \"([^\"]+)\" column, which has neither heading nor value")),
             headers.at(4));
}

void TestMainWindowImport::tieAnsweredOnTheColumnsPageIsImported_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("column");
    QTest::addColumn<qint32>("field");
    QTest::addColumn<QStringList>("animals");
    QTest::addColumn<QStringList>("kept");
    // "Vater" is taken; the breeder means "Father".
    QTest::newRow("the sire")
        << QByteArray("ID,Sex,Vater,Father,Mother\n1,M,,,\n2,F,,,\n3,M,,,\n4,F,1,3,2\n5,M,3,1,2\n") << 3
        << qint32(BioImportFieldSireId)
        << QStringList{"1: 1, , , ", "2: 2, , , ", "3: 1, , , ", "4: 2, , 3, 2", "5: 1, , 1, 2"}
        << QStringList{"4: Vater=1", "5: Vater=3"};
    // "Lfd" is taken; the breeder means "Stall", by which Bo sired the pups.
    QTest::newRow("the key")
        << QByteArray("Lfd,Stall,Name,Sire,Dam\n1,2,Ann,,\n2,1,Bo,,\n3,4,Cy,1,2\n4,3,Di,1,2\n5,5,Ed,1,2\n") << 1
        << qint32(BioImportFieldId)
        << QStringList{"Ann: 2, , , ", "Bo: 1, , , ", "Cy: 0, , Bo, Ann", "Di: 0, , Bo, Ann", "Ed: 0, , Bo, Ann"}
        << QStringList{"Ann: Lfd=1", "Ann: Stall=2", "Bo: Lfd=2", "Bo: Stall=1", "Cy: Lfd=3",
                       "Cy: Stall=4", "Di: Lfd=4", "Di: Stall=3", "Ed: Lfd=5", "Ed: Stall=5"};
    // "Pesk" is taken, which "Tosh" names as "Vira" names "Lond", as often and
    // as soundly; the breeder means "Lond", and the sires are read again by it.
    QTest::newRow("the key, and the sires by it")
        << QByteArray("Pesk,Lond,Vira,Tosh\n21,403,,\n22,404,,\n23,405,,\n24,406,,\n25,407,403,21\n26,408,403,21\n"
                      "27,409,404,22\n28,410,502,76\n")
        << 1 << qint32(BioImportFieldId)
        << QStringList{"403: 1, , , ",    "404: 1, , , ",    "405: 0, , , ",    "406: 0, , , ", "407: 0, , 403, ",
                       "408: 0, , 403, ", "409: 0, , 404, ", "410: 0, , 502, ", "502: 1, , , "}
        << QStringList{"403: Pesk=21", "404: Pesk=22", "405: Pesk=23", "406: Pesk=24", "407: Pesk=25", "407: Tosh=21",
                       "408: Pesk=26", "408: Tosh=21", "409: Pesk=27", "409: Tosh=22", "410: Pesk=28", "410: Tosh=76"};
}

void TestMainWindowImport::columnsAreDeducedWhereTheFileIsRead()
{
    // The Columns page shows the deduction the thread that read the whole file
    // made: the window's thread only takes it.
    QByteArray bytes = "Tag,Name,Sex,Sire,Dam\n1,Rex,M,,\n2,Bella,F,,\n";
    for (int n = 3; n <= 60; ++n)
        bytes += QByteArray::number(n) + ",Pup" + QByteArray::number(n) + "," + (n % 2 ? "M" : "F") + ",1,2\n";
    const QString path = OrvWriteImportFile(*m_Folder, QStringLiteral("deduced.csv"), bytes);
    const QThread *deducedOn = nullptr;
    const CTestDialogRunnerScope runner([&](QDialog &dialog) {
        auto &wizard = static_cast<QWizard &>(dialog);
        auto *page = ColumnsPageAtTheEnd(wizard);
        if (!page)
            return int(QDialog::Rejected);
        deducedOn = page->ChoicePanel()->DeducedOn();
        wizard.button(QWizard::FinishButton)->click();
        return wizard.result();
    });
    CTestMessageBoxScope boxes;
    CMainWindow window;
    QVERIFY(window.OpenDocument(path, CCmnMainWindowEx::OpenWithoutAsking));
    QCOMPARE(boxes.Texts(), QStringList());
    QCOMPARE(window.Document()->GetRegister()->GetRecordCount(), 60);
    QVERIFY(deducedOn != nullptr);
    QVERIFY(deducedOn != QThread::currentThread());
}

// The Columns page asks which of two columns the file means and says to choose
// it in the Field row of the other: done so, Finish takes it, not refusing two
// columns marked alike, and the column that had the field keeps its values in a
// field of its heading.
void TestMainWindowImport::tieAnsweredOnTheColumnsPageIsImported()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, column);
    QFETCH(qint32, field);
    QFETCH(QStringList, animals);
    QFETCH(QStringList, kept);
    const QString path = OrvWriteImportFile(*m_Folder, QStringLiteral("tie.csv"), bytes);
    QString asked;
    const CTestDialogRunnerScope runner([&](QDialog &dialog) {
        auto &wizard = static_cast<QWizard &>(dialog);
        auto *page = ColumnsPageAtTheEnd(wizard);
        if (!page)
            return int(QDialog::Rejected);
        CBioAutomaticOrCustomImportColsPanel *panel = page->ChoicePanel();
        const CCmnLabel *question = panel->Questions()->TieQuestionLabel();
        asked = question->isHidden() ? QString() : question->text();
        panel->CheckBox()->click();
        if (!ChooseField(panel, column, field))
            return int(QDialog::Rejected);
        return FinishOnceAnswered(wizard, panel);
    });
    CTestMessageBoxScope boxes;
    CMainWindow window;
    const bool opened = window.OpenDocument(path, CCmnMainWindowEx::OpenWithoutAsking);
    QCOMPARE(boxes.Texts(), QStringList());
    QVERIFY(opened);
    QVERIFY2(asked.contains(QStringLiteral("choose \"%1\" in the Field row").arg(BioImportFieldCaption(field))),
             qPrintable(asked));
    QVERIFY(window.HasDocument());
    QCOMPARE(OrvPedigrees(*window.Document()->GetRegister()), animals);
    QCOMPARE(UserFieldValues(*window.Document()->GetRegister()), kept);
    QVERIFY(window.Messages().filter(QStringLiteral("Not imported")).isEmpty());
}

// "Pesk" is taken for the key; the breeder answers "Lond", by which "Vira"
// holds the sires, read apart from the window.
const QByteArray kKeyInDoubt("Pesk,Lond,Vira,Tosh\n21,403,,\n22,404,,\n23,405,,\n24,406,,\n25,407,403,21\n"
                             "26,408,403,21\n27,409,404,22\n28,410,502,76\n");
constexpr int kPesk = 0;
constexpr int kLond = 1;

void TestMainWindowImport::keyAnswerReadApartReachesTheRegister_data()
{
    QTest::addColumn<QString>("then");
    QTest::addColumn<QStringList>("animals");
    QTest::addColumn<QString>("refused");
    const QStringList answered{"403: 1, , , ",    "404: 1, , , ",    "405: 0, , , ",
                               "406: 0, , , ",    "407: 0, , 403, ", "408: 0, , 403, ",
                               "409: 0, , 404, ", "410: 0, , 502, ", "502: 1, , , "};
    // Finish comes before the parents are read: the page finishes after them.
    QTest::newRow("Finish at once") << "finish" << answered << QString();
    QTest::newRow("Finish after the answer") << "wait" << answered << QString();
    // Customize cleared while they are read, and ticked again after: the
    // custom set took the answer meanwhile.
    QTest::newRow("Customize cleared at once") << "clear" << answered << QString();
    // "Pesk" the key, and the sires "Tosh" names by it.
    const QStringList unanswered{"21: 1, , , ",   "22: 1, , , ",   "23: 0, , , ",   "24: 0, , , ", "25: 0, , 21, ",
                                 "26: 0, , 21, ", "27: 0, , 22, ", "28: 0, , 76, ", "76: 1, , , "};
    // The breeder takes the answer back before it is read.
    QTest::newRow("the key chosen back at once") << "back" << unanswered << QString();
    // The breeder makes the column a field of its own before they are read:
    // the answer, late, does not make it the key again, and Finish says so.
    QTest::newRow("the key's column made a field at once")
        << "field" << QStringList()
        << QStringLiteral("No column is marked \"%1\"").arg(BioImportFieldCaption(BioImportFieldId));
    // Back and Next while they are read: the page shows its set afresh, as
    // it does after Back, and the answer, made on the table left, is not
    // taken into that set.
    QTest::newRow("Back and Next at once") << "leave" << unanswered << QString();
    // Cancel while they are read: nothing comes in, nothing is said.
    QTest::newRow("Cancel at once") << "cancel" << QStringList() << QString();
}

// The key the breeder chooses on the Columns page is read off the window's
// thread: whenever the breeder finishes, the register is read by it.
void TestMainWindowImport::keyAnswerReadApartReachesTheRegister()
{
    QFETCH(QString, then);
    QFETCH(QStringList, animals);
    QFETCH(QString, refused);
    const QString path = OrvWriteImportFile(*m_Folder, QStringLiteral("tie.csv"), kKeyInDoubt);
    bool answering = false;
    int readingsStarted = -1;
    const CTestDialogRunnerScope runner([&](QDialog &dialog) {
        auto &wizard = static_cast<QWizard &>(dialog);
        CBioAutomaticOrCustomImportColsPanel *panel = CustomizedColumnsPanel(wizard);
        if (!panel)
            return int(QDialog::Rejected);
        const QSignalSpy readings(panel, &CBioAutomaticOrCustomImportColsPanel::SignalReadingChanged);
        if (!ChooseField(panel, kLond, BioImportFieldId))
            return int(QDialog::Rejected);
        // No event has passed: the parents are still being read.
        answering = panel->KeyAnswer()->IsWorking();
        readingsStarted = int(readings.size());
        if (then == QLatin1String("cancel")) {
            wizard.reject();
            return wizard.result();
        }
        if (then == QLatin1String("back") && !ChooseField(panel, kPesk, BioImportFieldId))
            return int(QDialog::Rejected);
        if (then == QLatin1String("field")) {
            if (!ChooseField(panel, kLond, BioImportFieldUser))
                return int(QDialog::Rejected);
            // Finish is refused, and the breeder leaves.
            if (FinishOnceAnswered(wizard, panel) == QDialog::Accepted)
                return int(QDialog::Accepted);
            wizard.reject();
            return wizard.result();
        }
        if (then == QLatin1String("leave")) {
            wizard.back();
            wizard.next();
        }
        if (then == QLatin1String("clear")) {
            panel->CheckBox()->click();
            (void)QTest::qWaitFor([panel] { return !panel->KeyAnswer()->IsWorking(); });
            panel->CheckBox()->click();
        }
        if (then == QLatin1String("wait"))
            (void)QTest::qWaitFor([panel] { return !panel->KeyAnswer()->IsWorking(); });
        return FinishOnceAnswered(wizard, panel);
    });
    CTestMessageBoxScope boxes;
    CMainWindow window;
    const bool opened = window.OpenDocument(path, CCmnMainWindowEx::OpenWithoutAsking);
    const QStringList said = boxes.Texts();
    QCOMPARE(said.size(), refused.isEmpty() ? 0 : 1);
    QVERIFY2(said.isEmpty() || said.first().contains(refused.toHtmlEscaped()), qPrintable(said.join(u'\n')));
    QVERIFY(answering);
    // One choice, one reading: the box's change is told to the page once.
    QCOMPARE(readingsStarted, 1);
    QCOMPARE(opened, !animals.isEmpty());
    QCOMPARE(window.HasDocument(), opened);
    if (opened)
        QCOMPARE(OrvPedigrees(*window.Document()->GetRegister()), animals);
}

// The answer reads what each column feeds, not what the breeder called it: a
// column renamed, made the key and then a field of its own again shows and
// imports under the breeder's name, as one made the key by hand does.
void TestMainWindowImport::keyAnswerKeepsTheLabelsTheBreederGave()
{
    const QString path = OrvWriteImportFile(*m_Folder, QStringLiteral("tie.csv"), kKeyInDoubt);
    const QString label = u"Stall \u0432\u0435\u0441\u043D\u0430 of Smith & Jones <UK>"_qs;
    QString shown;
    const CTestDialogRunnerScope runner([&](QDialog &dialog) {
        auto &wizard = static_cast<QWizard &>(dialog);
        CBioAutomaticOrCustomImportColsPanel *panel = CustomizedColumnsPanel(wizard);
        if (!panel)
            return int(QDialog::Rejected);
        QTableWidgetItem *labelItem = panel->Table()->item(CBioAutomaticOrCustomImportColsPanel::LabelRow, kLond);
        if (!labelItem || !(labelItem->flags() & Qt::ItemIsEditable))
            return int(QDialog::Rejected);
        labelItem->setText(label);
        if (!ChooseField(panel, kLond, BioImportFieldId))
            return int(QDialog::Rejected);
        (void)QTest::qWaitFor([panel] { return !panel->KeyAnswer()->IsWorking(); });
        if (!ChooseField(panel, kPesk, BioImportFieldId))
            return int(QDialog::Rejected);
        shown = panel->Table()->item(CBioAutomaticOrCustomImportColsPanel::LabelRow, kLond)->text();
        return FinishOnceAnswered(wizard, panel);
    });
    CTestMessageBoxScope boxes;
    CMainWindow window;
    QVERIFY(window.OpenDocument(path, CCmnMainWindowEx::OpenWithoutAsking));
    QCOMPARE(boxes.Texts(), QStringList());
    QCOMPARE(shown, label);
    QVERIFY(OrvNamedListNames(window.Document()->GetRegister()->GetFieldsSettings().GetUserFields()).contains(label));
}

void TestMainWindowImport::wizardPagesShowABreedersNamesWhole_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("fileName");
    const QString kennel =
        QStringLiteral("Ch Anastasia Evangelina of the Smith & Jones <UK> Kennels at Lindenhof Farm");
    // Too short for the code page to be sure of.
    QTest::newRow("a short Windows-1250 file")
        << QTextCodec::codecForName("windows-1250")
               ->fromUnicode(u"Jm\u00E9no;Pohlav\u00ED\r\n\u017D\u016F\u017Ea ze Smith & Jones <UK>;fena\r\n"_qs)
        << QStringLiteral("Smith & Jones <UK> psi.csv");
    const QString boris = u"\u0411\u043E\u0440\u0438\u0441 \u0438\u0437 \u041C\u043E\u0441\u043A\u0432\u044B"_qs;
    QTest::newRow("two sire columns the file reads alike")
        << u"ID,Name,Sex,Vater,Father,Mother\n1,Smith & Jones <UK> Rex,M,,,\n2,\"%1\",F,,,\n3,%2,M,,,\n"
           u"4,\u0160\u0165astn\u00FD,F,1,3,2\n5,Pup,M,3,1,2\n"_qs.arg(kennel, boris)
               .toUtf8()
        << QStringLiteral("herd.csv");
    // No heading, and parents only from outside: the key is asked.
    QTest::newRow("a headingless file whose parents come from outside")
        << u"AT 1101,Smith & Jones <UK> Rex,44018,OUT 7,OUT 9\nAT 1102,\"%1\",44019,OUT 7,OUT 8\n"
           u"AT 1103,%2,44020,OUT 6,OUT 9\nAT 1104,Pup,44021,OUT 6,OUT 8\nAT 1105,Ida,44022,OUT 7,OUT 9\n"_qs
               .arg(kennel, boris)
               .toUtf8()
        << QStringLiteral("herd.csv");
    // Aligned by characters, whatever bytes they take.
    const auto aligned = [](const QStringList &cells) {
        QString line;
        for (qsizetype i = 0; i < cells.size(); ++i)
            line += i + 1 < cells.size() ? cells.at(i).leftJustified(i == 1 ? 34 : 6) : cells.at(i);
        return line + u'\n';
    };
    QTest::newRow("a fixed-width file")
        << (aligned({"ID", "Name", "Sex", "Sire", "Dam"}) + aligned({"1", "Smith & Jones <UK> Rex", "M"})
            + aligned({"2", boris, "F"})
            + aligned({"3", u"\u0160\u0165astn\u00FD \u017D\u016F\u017Ea"_qs, "M", "1", "2"}))
               .toUtf8()
        << QStringLiteral("herd.txt");
}

// Each page of the wizard a file takes, with a breeder's names in it: the
// texts show whole (a wrapped label as tall as its lines, any other as wide as
// its text) and a name never enters rich text as markup. Kept as pictures for
// a look where ORV_RENDER_DIR names a folder.
void TestMainWindowImport::wizardPagesShowABreedersNamesWhole()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, fileName);
    const QString path = OrvWriteImportFile(*m_Folder, fileName, bytes);
    QStringList faults;
    QStringList pages;
    int columns = 0;
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-');
    const auto look = [&](QWizard &wizard) {
        const QString title = wizard.currentPage()->title();
        pages.append(title);
        if (auto *page = dynamic_cast<CBioAutomaticOrCustomImportColsPage *>(wizard.currentPage()))
            columns = page->ChoicePanel()->Table()->columnCount();
        wizard.resize(wizard.sizeHint().expandedTo(QSize(900, 600)));
        wizard.show();
        (void)OrvKeepForReview(wizard.grab().toImage(),
                               QStringLiteral("wizard-%1-%2.png").arg(tag, QString(title).replace(u' ', u'-')));
        for (const QLabel *label : wizard.currentPage()->findChildren<QLabel *>()) {
            if (!label->isVisibleTo(&wizard) || label->text().isEmpty())
                continue;
            const QString where = title + QStringLiteral(": ") + label->text().left(60);
            const bool rich = label->textFormat() == Qt::RichText
                              || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
            if (rich && label->text().contains(QStringLiteral("<UK>")))
                faults.append(where + QStringLiteral(" (markup from a name)"));
            if (label->wordWrap() ? label->heightForWidth(label->width()) > label->height()
                                  : label->sizeHint().width() > label->width())
                faults.append(where + QStringLiteral(" (cut)"));
        }
    };
    const CTestDialogRunnerScope runner([&](QDialog &dialog) {
        auto &wizard = static_cast<QWizard &>(dialog);
        look(wizard);
        while (wizard.nextId() != -1) {
            wizard.next();
            look(wizard);
        }
        wizard.button(QWizard::FinishButton)->click();
        return wizard.result();
    });
    CTestMessageBoxScope boxes;
    CMainWindow window;
    QVERIFY(window.OpenDocument(path, CCmnMainWindowEx::OpenWithoutAsking));
    QCOMPARE(boxes.Texts(), QStringList());
    // Read as the table it is, not as one column of whole lines.
    QVERIFY2(columns > 1, qPrintable(pages.join(u',')));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

// R's write.table writes no heading over its row names: the page shows the
// headings over the columns they belong to, as the import reads them.
void TestMainWindowImport::columnsPageHeadsRowNamesAsTheImportReadsThem()
{
    const QString path = OrvWriteImportFile(*m_Folder, QStringLiteral("ped.csv"),
                                            "\"Ind\",\"Father\",\"Mother\"\n\"1\",3,NA,NA\n\"2\",4,NA,NA\n"
                                            "\"3\",1,3,4\n\"4\",2,3,4\n");
    QStringList shown;
    const CTestDialogRunnerScope runner([&shown](QDialog &dialog) {
        auto &wizard = static_cast<QWizard &>(dialog);
        auto *page = ColumnsPageAtTheEnd(wizard);
        if (!page)
            return int(QDialog::Rejected);
        const CCmnTableWidget *table = page->ChoicePanel()->Table();
        for (int column = 0; column < table->columnCount(); ++column) {
            const QTableWidgetItem *heading = table->item(CBioAutomaticOrCustomImportColsPanel::PreviewRow, column);
            const QTableWidgetItem *value = table->item(CBioAutomaticOrCustomImportColsPanel::PreviewRow + 1, column);
            shown.append((heading ? heading->text() : QString()) + u'=' + (value ? value->text() : QString()));
        }
        wizard.button(QWizard::FinishButton)->click();
        return wizard.result();
    });
    CMainWindow window;
    CTestMessageBoxScope boxes;
    QVERIFY(window.OpenDocument(path, CCmnMainWindowEx::OpenWithoutAsking));
    QCOMPARE(boxes.Texts(), QStringList());
    QCOMPARE(shown, (QStringList{"=1", "Ind=3", "Father=NA", "Mother=NA"}));
    QCOMPARE(OrvPedigrees(*window.Document()->GetRegister()),
             (QStringList{"1: 0, , 3, 4", "2: 0, , 3, 4", "3: 1, , , ", "4: 2, , , "}));
}

// A breeder who sets the table to start on the title's line, without a
// heading, is told where the file's second reading finds the headings.
void TestMainWindowImport::secondReadingNamesTheHeadingLineTheBreederMissed()
{
    const QString path = OrvWriteImportFile(*m_Folder, QStringLiteral("herd.csv"),
                                            "Herd list 2025\n\nName,Sex,Born\nSmith & Jones <UK> Rex,M,2001\n"
                                            "Ch Anastasia Evangelina vom Hause der Langen Wiesen und der Alten "
                                            "M\xc3\xbchle,F,2002\n");
    const CTestDialogRunnerScope runner([](QDialog &dialog) {
        auto &wizard = static_cast<QWizard &>(dialog);
        for (;;) {
            if (auto *page = dynamic_cast<CCmnImportCSVFormatPage *>(wizard.currentPage())) {
                CCmnImportCSVFormatPanel *panel = page->ChoicePanel();
                if (!panel->CheckBox()->isChecked())
                    panel->CheckBox()->click();
                panel->TableLineSpinBox()->setValue(1);
                if (panel->HeaderCheckBox()->isChecked())
                    panel->HeaderCheckBox()->click();
            }
            if (wizard.nextId() == -1)
                break;
            wizard.next();
        }
        wizard.button(QWizard::FinishButton)->click();
        return wizard.result();
    });
    CMainWindow window;
    CTestMessageBoxScope boxes;
    QVERIFY(window.OpenDocument(path, CCmnMainWindowEx::OpenWithoutAsking));
    QVERIFY(window.HasDocument());
    const QStringList told = window.Messages().filter(QStringLiteral("The second reading of the file finds the headings"));
    QCOMPARE(told, (QStringList{"The second reading of the file finds the headings on line 3, where the import read "
                                "the table as without headings: set \"Table starts on line\" and \"Has header "
                                "line\" on the \"Column Formatting\" page of the import if the import's are "
                                "wrong."}));
    (void)OrvRenderForReview(window, QSize(1366, 768), QStringLiteral("import-heading-missed.png"));
}

void TestMainWindowImport::generatedSpreadsheetsArriveThroughTheWizard_data()
{
    QTest::addColumn<quint32>("seed");
    // Files that differ in what the wizard has to find out: languages, ",", ";"
    // and TAB, Windows-1252, UTF-8 with and without a mark, two-digit years,
    // parents by name and by ID, a few hundred animals; and, of the generator's
    // shapes, titles over the headings (1, 4, 5, 13), a total under the rows (7),
    // empty columns (1, 5, 13, 18, 21), sex headings no table knows (4, 13, 18),
    // dates of eight digits (1, 4, 20), marks at every line (18), control
    // characters (5), an outside parent written as sire and dam (13, 18), a
    // litter column whose numbers name males before the sires' own (14021583),
    // and parents written as a name with the key in brackets, one key the
    // other's with a leading zero, under a sex heading no table knows (14010824),
    // a small herd by R whose sires all differ (15024185), a note quoting a
    // word in a comma file (15074335), and a heading of three columns below
    // nineteen lines of labels and values (16028015).
    for (const quint32 seed :
         {1u, 4u, 5u, 7u, 13u, 18u, 20u, 21u, 14021583u, 14010824u, 15024185u, 15074335u, 16028015u})
        QTest::addRow("seed %u", seed) << seed;
}

void TestMainWindowImport::generatedSpreadsheetsArriveThroughTheWizard()
{
    QFETCH(quint32, seed);
    const CTestSpreadsheet sheet = OrvGenerateSpreadsheet(seed);
    const CCmnDateProviderScope today(
        CCmnDateProvider(sheet.m_Today, QLocale(QLocale::English, QLocale::UnitedKingdom)));
    const QString name = QStringLiteral("sheet-%1.%2").arg(seed).arg(sheet.m_Separator == u'\t' ? "txt" : "csv");
    const QString path = OrvWriteImportFile(*m_Folder, name, sheet.m_Bytes);
    QVERIFY(!path.isEmpty());

    CMainWindow window;
    const QStringList boxes = OrvImportShowingBoxes(window, path);
    if (!boxes.isEmpty())
        qWarning().noquote() << boxes.join(u'\n') << "\n" << sheet.Report();
    QCOMPARE(boxes, QStringList());
    QVERIFY(window.HasDocument());
    const QStringList faults =
        OrvCheckImportedSpreadsheet(sheet, *window.Document()->GetRegister(), window.Messages());
    // The test's own message is cut short: the whole story goes to the log.
    if (!faults.isEmpty())
        qWarning().noquote() << faults.join(u'\n') << "\n\nmessages:\n" << window.Messages().join(u'\n') << "\n"
                             << sheet.Report();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.value(0)));
}

void TestMainWindowImport::ImportMadeUpHerd(const QByteArray &bytes, const QStringList &pedigrees,
                                            const QStringList &notes, const QStringList &unnamed)
{
    const CCmnDateProviderScope today(
        CCmnDateProvider(kImportToday, QLocale(QLocale::English, QLocale::UnitedKingdom)));
    const QString path = OrvWriteImportFile(*m_Folder, QStringLiteral("herd.csv"), bytes);
    QVERIFY(!path.isEmpty());

    CMainWindow window;
    const QStringList boxes = OrvImportShowingBoxes(window, path);
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join(u'\n')));
    QVERIFY(window.HasDocument());
    const CBioReg &reg = *window.Document()->GetRegister();
    const QStringList messages = window.Messages();
    for (const QString &text : unnamed)
        QVERIFY2(messages.filter(text).isEmpty(), qPrintable(messages.join(u'\n')));
    // "name: value" of every value, whatever field holds it: a file without a
    // heading names no field.
    QStringList held;
    for (const QString &value : UserFieldValues(reg))
        held.append(value.section(QStringLiteral(": "), 0, 0) + QStringLiteral(": ") + value.section(u'=', 1));
    QStringList lost;
    for (const QString &note : notes) {
        if (!held.contains(note))
            lost.append(note);
    }
    if (OrvPedigrees(reg) == pedigrees && lost.isEmpty())
        return;
    if (!OrvStatedDecisions(OrvImportNotes(messages)).isEmpty())
        return;
    qWarning().noquote() << messages.join(u'\n') << "\n\nnotes not held:\n" << lost.join(u'\n');
    QCOMPARE(OrvPedigrees(reg), pedigrees);
    QCOMPARE(lost, QStringList());
}

void TestMainWindowImport::madeUpHerdsOfEveryShapeArriveThroughTheWizard_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<quint32>("seed");
    const std::pair<EMadeUpShape, const char *> shapes[] = {
        {EMadeUpShape::TrailingSeparator, "rows ending in the separator"},
        {EMadeUpShape::RWriteTable, "R's write.table"},
        {EMadeUpShape::DatabaseDump, "a database's dump with a heading"},
        {EMadeUpShape::DatabaseDumpHeadless, "a database's dump without a heading"},
        {EMadeUpShape::GroupRow, "a row of groups over the heading"},
        {EMadeUpShape::AlignedColumns, "columns aligned by single blanks"},
        {EMadeUpShape::FolderPaths, "folder paths ending in a backslash"},
        {EMadeUpShape::HashSeparator, "hashes between the values"},
        {EMadeUpShape::NulSeparator, "NULs between the values"},
        {EMadeUpShape::Apostrophes, "apostrophes around notes with semicolons"},
        {EMadeUpShape::TextFormulas, "keys and parents as text formulas"},
        {EMadeUpShape::NoHeading, "no heading"},
        {EMadeUpShape::NamesUnderUnknownHeading, "names under a made-up heading"},
    };
    for (const auto &[shape, label] : shapes) {
        for (quint32 seed = 1; seed <= 4; ++seed)
            QTest::addRow("%s, seed %u", label, seed) << int(shape) << seed;
    }
}

// A herd of made-up words of any script, written as the programs breeders
// use write tables, imported with the wizard's own choices: every animal comes
// in with its sex, birth and parents, and every note as written, or the
// report says first what the file does not prove.
void TestMainWindowImport::madeUpHerdsOfEveryShapeArriveThroughTheWizard()
{
    QFETCH(int, shape);
    QFETCH(quint32, seed);
    CSheetRandom random(seed);
    CSheetMadeUpWords words{CSheetRandom(seed + 1000)};
    const QList<SMadeUpAnimal> herd = MadeUpHerd([&words] { return words.Name(); }, random, 12 + random.Roll(30));
    QStringList notes;
    const QString text = WriteMadeUpHerd(
        herd, EMadeUpShape(shape), words, [](const QDate &day) { return day.toString(Qt::ISODate); }, &notes);
    ImportMadeUpHerd(text.toUtf8(), MadeUpPedigrees(herd), notes);
}

void TestMainWindowImport::datesAsLocalesWriteThemArriveThroughTheWizard_data()
{
    QTest::addColumn<QString>("locale");
    // The pattern of QLocale::toString; empty for years alone.
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<quint32>("seed");
    // A locale's long pattern without the day of the week, which no breeder writes.
    const auto longPattern = [](const QLocale &locale) {
        static const QRegularExpression weekday(QStringLiteral("^dddd[,\\s]*|[,\\s]*dddd$"));
        return locale.dateFormat(QLocale::LongFormat).remove(weekday);
    };
    for (const char *name : {"hu", "ja", "zh", "en_US", "de", "ro", "el", "tr"})
        QTest::addRow("%s, long", name) << name << longPattern(QLocale(QString::fromLatin1(name))) << 1u;
    // Hungarians write their short dates without the blanks too: 2014.05.10.
    QTest::addRow("hu, short without blanks")
        << "hu" << QLocale(QStringLiteral("hu")).dateFormat(QLocale::ShortFormat).remove(u' ') << 2u;
    QTest::addRow("years alone") << "en_GB" << QString() << 3u;
    const QList<QLocale> locales = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript,
                                                            QLocale::AnyTerritory);
    for (quint32 seed = 4; seed <= 9; ++seed) {
        const QLocale &locale = locales.at(QRandomGenerator(seed).bounded(int(locales.size())));
        QTest::addRow("%s, long, seed %u", qPrintable(locale.name()), seed)
            << locale.name() << longPattern(locale) << seed;
    }
}

// A herd of made-up names whose dates of birth are written as a locale writes
// them, imported with the wizard's own choices: every date comes in exact, or
// the report says first what the file does not prove.
void TestMainWindowImport::datesAsLocalesWriteThemArriveThroughTheWizard()
{
    QFETCH(QString, locale);
    QFETCH(QString, pattern);
    QFETCH(quint32, seed);
    CSheetRandom random(seed);
    CSheetMadeUpWords words{CSheetRandom(seed + 1000)};
    const QList<SMadeUpAnimal> herd = MadeUpHerd([&words] { return words.Name(); }, random, 12 + random.Roll(30));
    const QLocale writer(locale);
    QStringList notes;
    const QString text = WriteMadeUpHerd(
        herd, EMadeUpShape::Tabs, words,
        [&](const QDate &day) {
            return pattern.isEmpty() ? QString::number(day.year()) : writer.toString(day, pattern);
        },
        &notes);
    ImportMadeUpHerd(text.toUtf8(), MadeUpPedigrees(herd, pattern.isEmpty()), notes);
}

void TestMainWindowImport::codePagesArriveThroughTheWizard_data()
{
    QTest::addColumn<QByteArray>("codec");
    // The range of the letters the names are made of: those the codec holds.
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<quint32>("seed");
    const std::tuple<const char *, int, int> pages[] = {
        {"Shift_JIS", 0x3041, 0x30F6},    {"ISO-2022-JP", 0x3041, 0x30F6},  {"GBK", 0x4E00, 0x9FA5},
        {"windows-949", 0xAC00, 0xD7A3},  {"windows-1253", 0x03AC, 0x03CE}, {"ISO-8859-7", 0x03AC, 0x03CE},
        {"windows-1254", 0x00DF, 0x017F}, {"windows-1255", 0x05D0, 0x05EA}, {"ISO-8859-8", 0x05D0, 0x05EA},
        {"windows-1256", 0x0621, 0x064A}, {"ISO-8859-5", 0x0430, 0x045F},   {"KOI8-U", 0x0430, 0x045F},
        {"ISO-8859-2", 0x00DF, 0x017F},   {"UTF-32LE", 0x0430, 0x045F},     {"UTF-32BE", 0x3041, 0x30F6},
    };
    for (const auto &[codec, first, last] : pages) {
        for (quint32 seed = 1; seed <= 2; ++seed)
            QTest::addRow("%s, seed %u", codec, seed) << QByteArray(codec) << first << last << seed;
    }
}

// A herd of made-up names of a script, written in a code page of that script
// without a mark, imported with the wizard's own choices: every animal comes
// in as written, or the report says first that the code page is in doubt; no
// message advises UTF-8, which no byte of the file is written in.
void TestMainWindowImport::codePagesArriveThroughTheWizard()
{
    QFETCH(QByteArray, codec);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(quint32, seed);
    const QTextCodec *written = QTextCodec::codecForName(codec);
    QVERIFY(written);
    QString letters;
    for (int u = first; u <= last; ++u) {
        const QChar c{char16_t(u)};
        if (c.isLetter() && !c.isUpper() && c.category() != QChar::Letter_Modifier && CodePageHolds(*written, c))
            letters += c;
    }
    QVERIFY2(letters.size() >= 8, qPrintable(letters));
    CSheetRandom random(seed);
    const QList<SMadeUpAnimal> herd = MadeUpHerd([&] { return CodePageName(random, *written, letters); }, random,
                                                 12 + random.Roll(30));
    CSheetMadeUpWords words{CSheetRandom(seed)};
    QStringList notes;
    const QString text = WriteMadeUpHerd(
        herd, EMadeUpShape::Tabs, words, [](const QDate &day) { return day.toString(Qt::ISODate); }, &notes);
    QScopedPointer<QTextEncoder> encoder(written->makeEncoder(QTextCodec::IgnoreHeader));
    const QByteArray bytes = encoder->fromUnicode(text);
    QVERIFY2(written->toUnicode(bytes) == text, "the codec does not read back what it wrote");
    ImportMadeUpHerd(bytes, MadeUpPedigrees(herd), notes, {QStringLiteral("choose UTF-8")});
}

// The window tests run on a common laptop's screen.
int main(int argc, char *argv[])
{
    return OrvExecOnScreen<TestMainWindowImport>(QSize(1366, 768), argc, argv);
}
#include "tst_mainwindowimport.moc"
