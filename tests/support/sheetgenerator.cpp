/*
 * Builds a random pedigree spreadsheet for the import's tests and records in m_Sheet what each
 * row, line, cell and convention is. The conventions are drawn first: language, encoding,
 * separators, key columns and writer. Rows then get generations, keys, sexes, parents and births,
 * and the shapes rework rows, columns and lines. Write turns everything into bytes and sets each
 * line's number, which Describe reads, so Describe comes after Write. Take reserves values and
 * Release frees them, and the code draws again wherever Take refuses, which keeps keys, names and
 * words apart. Optional shapes run only where Asked, each with its own ShapeRandom stream.
 */
#include "sheetgenerator.h"

#include <QRegularExpression>

#include <algorithm>
#include <numeric>

namespace {

using enum ETestSpreadsheetColumn;

// The characters Windows-1252 puts at 0x80 to 0x9F; 0 where it has none.
constexpr char16_t kSheetWindows1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// The Windows-1252 byte of a character; -1 for one it cannot hold.
int SheetWindows1252Byte(QChar c)
{
    const char16_t u = c.unicode();
    // Below 0x80, and from 0xA0 to 0xFF, a character's code equals its Windows-1252 byte, so it is
    // returned as it is. Only the 32 bytes from 0x80 to 0x9F need the table.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    const auto *end = std::end(kSheetWindows1252High);
    // The byte is 0x80 plus the character's index in the table, so an entry at index 5 gives 0x85.
    // A character found nowhere in the table gets -1. Zero entries mark bytes without a character.
    const auto *at = std::find(std::begin(kSheetWindows1252High), end, u);
    return u != 0 && at != end ? 0x80 + int(at - std::begin(kSheetWindows1252High)) : -1;
}

// Written here rather than through the program's codecs, which the self-test reads
// the bytes back with.
QByteArray SheetWindows1252(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    // Each character becomes exactly one byte, so the array ends as long as the text, which the
    // reserve above expects.
    for (const QChar c : text)
        bytes.append(char(SheetWindows1252Byte(c)));
    return bytes;
}

// A number as a spreadsheet holds one and writes it without quotes: an integer
// without leading zeros, or a decimal.
bool SheetIsNumber(const QString &text)
{
    // Rejects an empty text, and any text of two or more characters that begins with 0 and then a
    // digit. So "007" counts as text, whose zeros a spreadsheet would drop, while "0" and "0.5"
    // can still be numbers.
    if (text.isEmpty() || (text.size() > 1 && text.startsWith(u'0') && text.at(1).isDigit()))
        return false;
    int separators = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'.' || c == u',') {
            // At most one separator, and never as the first or last character: "1,5" and "2.75"
            // pass, while ",5", "5." and "1.2.3" fail. A point and a comma both count as the
            // decimal mark here.
            if (++separators > 1 || i == 0 || i == text.size() - 1)
                return false;
        } else if (c < u'0' || c > u'9') {
            // Any other character makes the text no number, a sign or a blank included, so "-3"
            // and "1 000" are written as text.
            return false;
        }
    }
    return true;
}

} // namespace

bool CSheetGenerator::Fits(const QString &text) const
{
    // A UTF-8 file can hold any character. A Windows-1252 file holds only those for which
    // SheetWindows1252Byte finds a byte, so a single character outside the code page makes the
    // whole text unfit.
    if (!m_Windows1252)
        return true;
    return std::all_of(text.begin(), text.end(), [](QChar c) { return SheetWindows1252Byte(c) >= 0; });
}

void CSheetGenerator::ChooseConventions()
{
    // One file in five mixes its languages. The language index is still drawn then, but Heading,
    // LanguageText and ExtraValue only use it where m_Mixed is false.
    m_Mixed = Chance(20);
    m_Language = Roll(SheetLanguageCount);
    m_Sheet.m_Language = m_Mixed ? QStringLiteral("mixed") : QString::fromLatin1(kSheetLanguageNames[m_Language]);

    // One roll of ten sets the encoding: 7 to 9 (three in ten) give Windows-1252, 5 and 6 UTF-8
    // with a byte-order mark, and 0 to 4 plain UTF-8. A byte-order mark is therefore only ever
    // drawn together with UTF-8.
    const int encoding = Roll(10);
    m_Windows1252 = encoding >= 7;
    m_Sheet.m_Codec = m_Windows1252 ? QStringLiteral("windows-1252") : QStringLiteral("UTF-8");
    m_Sheet.m_ByteOrderMark = encoding == 5 || encoding == 6;
    // Drawn apart, so that the other files of the seeds stay as they were.
    m_DecomposedNames = !m_Windows1252 && CSheetRandom(m_Sheet.m_Seed ^ 0x4E464400u).Chance(15);
    // Half the files end their rows with CRLF. Only those can also break lines inside a cell with
    // CRLF, which happens in a quarter of all files.
    const bool crlf = Chance(50);
    m_Sheet.m_LineEnding = crlf ? QStringLiteral("CRLF") : QStringLiteral("LF");
    // Spreadsheet programs break lines inside a cell with LF whatever ends their rows.
    m_Sheet.m_CellLineBreak = crlf && Chance(50) ? QStringLiteral("CRLF") : QStringLiteral("LF");
    // One file in ten has no line end after its last line. Write appends the final line end only
    // where this is set, and the line count does not change either way.
    m_FinalLineEnd = Chance(90);
    const QChar separators[] = {u',', u';', u'\t'};
    // Comma, semicolon or TAB, a third each. ChooseWriter may replace it for its writers, and
    // ShapeLines turns it into TAB where the plain writer's cells hold it.
    m_Sheet.m_Separator = Pick(separators);
    // Where set, Write puts quotes around every nonempty cell it does not mark as a number, even
    // where nothing in the cell needs them.
    m_Sheet.m_QuotesAroundText = Chance(40);

    // One roll of 100 sets the keys. 0-24: names only, parents by name. 25-49: IDs only, parents
    // by ID. 50-79: both columns, parents by ID. 80-99: both columns, parents by name. Every file
    // thus has at least one key column.
    const int kind = Roll(100);
    m_Sheet.m_HasIdColumn = kind >= 25;
    m_Sheet.m_HasNameColumn = kind < 25 || kind >= 50;
    m_Sheet.m_ParentsByName = !m_Sheet.m_HasIdColumn || kind >= 80;

    // 85 files in 100 have a birth column. Without one, MakeBirths writes no date, the later date
    // shapes return early, and m_Sheet.m_DateFormat is never set, which Describe reports as no
    // dates.
    m_HasDates = Chance(85);
    if (m_HasDates) {
        // The table repeats the common forms, so each of day-first with slashes, month-first with
        // slashes and year-first with hyphens comes up two times in ten. The other four forms come
        // up once in ten each.
        const int format = Roll(10);
        using F = SSheetDateFormat;
        const F formats[] = {{F::DayFirst, u'/', false, true},  {F::DayFirst, u'/', false, true},
                             {F::MonthFirst, u'/', false, true}, {F::MonthFirst, u'/', false, true},
                             {F::YearFirst, u'-', false, true},  {F::YearFirst, u'-', false, true},
                             {F::DayFirst, u'.', false, true},   {F::DayFirst, u'/', true, true},
                             {F::MonthFirst, u'/', true, true},  {F::DayFirst, u'.', true, true}};
        m_DateFormat = formats[format];
        // Year-first dates are always padded. The other orders are padded seven times in ten,
        // whatever the table's entry held.
        m_DateFormat.m_Padded = m_DateFormat.m_Order == F::YearFirst || Chance(70);
        m_Sheet.m_DateFormat = m_DateFormat.Name();
    }

    // Both words of the pair take the same case: lower case two times in ten, upper case two times
    // in ten, and the table's own case otherwise.
    const SSheetSexWords &sexWords = Pick(kSheetSexWords);
    m_Male = QString::fromUtf16(sexWords.m_Male);
    m_Female = QString::fromUtf16(sexWords.m_Female);
    const int sexCase = Roll(10);
    if (sexCase < 2) {
        m_Male = m_Male.toLower();
        m_Female = m_Female.toLower();
    } else if (sexCase < 4) {
        m_Male = m_Male.toUpper();
        m_Female = m_Female.toUpper();
    }
    m_Sheet.m_SexWords = m_Male + u'/' + m_Female;

    // Seven files in ten write a missing parent as an empty cell. The empty string then stands in
    // the list like any other no-parent word, and ChooseParent picks from the list evenly.
    if (Chance(70))
        m_NoParentWords.append(QString());
    const int wordCase = Roll(10);
    // Draws one or two words. The loop also runs past zero while the list is empty, so a file
    // without the empty cell still gets one word. A word already in the list is skipped, so the
    // list can end shorter than the draw.
    for (int words = 1 + Roll(2); words > 0 || m_NoParentWords.isEmpty(); --words) {
        QString word = QString::fromUtf16(Pick(kSheetNoParentWords));
        // The case is drawn once for all the words: upper case two times in ten, a capital first
        // letter two more times in ten, and the table's case otherwise.
        if (wordCase < 2)
            word = word.toUpper();
        else if (wordCase < 4)
            word[0] = word.at(0).toUpper();
        if (!m_NoParentWords.contains(word))
            m_NoParentWords.append(word);
    }
    // Excel's pivot tables write "(blank)", SAS and Stata "." for an empty cell.
    if (CSheetRandom pivot = ShapeRandom(TestSheetCalcQuoted, 3); Asked(TestSheetCalcQuoted) && pivot.Chance(15))
        m_NoParentWords.append(pivot.Chance(50) ? QStringLiteral("(blank)") : QStringLiteral("."));
    // Puts the no-parent words, case-folded, into m_Taken, the set that Take reserves values in,
    // so later IDs and names are drawn apart from them.
    for (const QString &word : std::as_const(m_NoParentWords))
        m_Taken.insert(word.toCaseFolded());

    // Zero to three draws of an extra kind. A kind drawn twice is added once, so a file has at
    // most three extra columns, each of a different kind.
    for (int extras = Roll(4); extras > 0; --extras) {
        const auto extra = ESheetExtra(Roll(SheetExtraCount));
        if (!m_Extras.contains(extra))
            m_Extras.append(extra);
    }
    // Style 3 lets MakeId draw the style again for every ID. The running number starts somewhere
    // from 1 to 2000, and MakeId raises it before each ID it writes.
    m_IdStyle = Roll(4);
    m_IdNumber = 1 + Roll(2000);
    // ChooseWriter runs after the encoding, line-end and separator draws it may override.
    // MakeMadeUpConventions runs last, since it overrides the encoding and the key columns once
    // more.
    ChooseWriter();
    MakeMadeUpConventions();
}

// The writers' shapes change the conventions before any name is made: the
// encoding decides which names a file can hold. Each is drawn; the first drawn
// writes the file. Numeric IDs beside row numbers need a writer of row numbers.
void CSheetGenerator::ChooseWriter()
{
    // Each writer has its own ShapeRandom stream, so how often one is asked or drawn leaves the
    // other writers' draws where they were.
    CSheetRandom r = ShapeRandom(TestSheetRCsv);
    CSheetRandom pandas = ShapeRandom(TestSheetPandas);
    CSheetRandom numbers = ShapeRandom(TestSheetRowNumbers);
    CSheetRandom calc = ShapeRandom(TestSheetCalcQuoted);
    CSheetRandom plain = ShapeRandom(TestSheetStrayQuotes);
    // Asked tells whether this run requests the shape. A writer that is asked takes the file in 35
    // draws of 100, subject to the priority below.
    const bool byR = Asked(TestSheetRCsv) && r.Chance(35);
    // pandas writes an integer column with a gap as floats, and names its index
    // once a file was read and written again: forms of the files pandas writes,
    // which choose pandas as the writer only where its own shape is not asked for.
    CSheetRandom floats = ShapeRandom(TestSheetPandasFloats);
    CSheetRandom index = ShapeRandom(TestSheetPandasIndex);
    // Floats need an ID column that the parents name, because that is the column of integers with
    // gaps the form writes as floats.
    const bool asFloats = Asked(TestSheetPandasFloats) && m_Sheet.m_HasIdColumn && !m_Sheet.m_ParentsByName
                          && floats.Chance(35);
    const bool indexNamed = Asked(TestSheetPandasIndex) && index.Chance(35);
    // Where the pandas shape itself is asked, only its own draw decides. Otherwise either of its
    // file forms, floats or a named index, brings pandas in as the writer.
    const bool byPandas = Asked(TestSheetPandas) ? pandas.Chance(35) : asFloats || indexNamed;
    // Numeric IDs need an ID column named by the parents, so that a parent's number can be
    // mistaken for a row number.
    m_NumericIds = Asked(TestSheetRowNumbers) && m_Sheet.m_HasIdColumn && !m_Sheet.m_ParentsByName
                   && numbers.Chance(45);
    const bool byCalc = Asked(TestSheetCalcQuoted) && calc.Chance(35);
    const bool byPlain = Asked(TestSheetStrayQuotes) && plain.Chance(35);
    CSheetRandom sqlite = ShapeRandom(TestSheetSqlite);
    const bool bySqlite = Asked(TestSheetSqlite) && sqlite.Chance(35);
    // random ends up pointing at the chosen writer's stream, which the line ending, R's function
    // and sqlite's mode are drawn from.
    CSheetRandom *random = nullptr;
    // Priority is R, pandas, Calc, plain, sqlite. Numeric IDs always get a writer of row numbers:
    // without R or pandas drawn, a coin from the numbers stream picks R, and otherwise pandas
    // takes them.
    if (byR || (m_NumericIds && !byPandas && numbers.Chance(50))) {
        m_Writer = RWriter;
        random = byR ? &r : &numbers;
    } else if (byPandas || m_NumericIds) {
        m_Writer = PandasWriter;
        random = byPandas ? &pandas : &numbers;
    } else if (byCalc) {
        m_Writer = CalcWriter;
        random = &calc;
    } else if (byPlain) {
        m_Writer = PlainWriter;
        random = &plain;
    } else if (bySqlite) {
        m_Writer = SqliteWriter;
        random = &sqlite;
    } else {
        // No writer was drawn, so the file stays a spreadsheet's, with every convention
        // ChooseConventions drew.
        return;
    }
    CTestSpreadsheet &sheet = m_Sheet;
    // A lambda, so that only the writers that set their own line ending consume this draw from the
    // stream.
    const auto lineEnding = [random]() { return random->Chance(50) ? QStringLiteral("CRLF") : QStringLiteral("LF"); };
    // These writers break lines inside a cell as the text holds them.
    sheet.m_CellLineBreak = QStringLiteral("LF");
    // R and pandas write UTF-8 without a byte-order mark and end the last line. This overrides
    // what ChooseConventions drew for all four.
    if (m_Writer == RWriter || m_Writer == PandasWriter) {
        m_Windows1252 = false;
        sheet.m_Codec = QStringLiteral("UTF-8");
        sheet.m_ByteOrderMark = false;
        sheet.m_LineEnding = lineEnding();
        m_FinalLineEnd = true;
    }
    switch (m_Writer) {
    case RWriter:
        // A third each for write.csv, write.csv2 and write.table. write.table separates with a
        // blank or a TAB, and a coin from the same stream decides which.
        m_RFunction = ERFunction(random->Roll(3));
        sheet.m_Separator = m_RFunction == RWriteCsv    ? u','
                            : m_RFunction == RWriteCsv2 ? u';'
                            : random->Chance(50)        ? u' '
                                                        : u'\t';
        // Where a TAB separates, the text needs no quotes and the script writes none.
        sheet.m_QuotesAroundText = sheet.m_Separator != u'\t';
        // write.table's heading has no cell over the row-name column, so Write leaves out the
        // first heading, the one ShapeColumns prepends for the row numbers.
        sheet.m_HeadingSkipsRowNumbers = m_RFunction == RWriteTable;
        sheet.m_Writer = m_RFunction == RWriteCsv    ? QStringLiteral("R write.csv")
                         : m_RFunction == RWriteCsv2 ? QStringLiteral("R write.csv2")
                                                     : QStringLiteral("R write.table");
        break;
    case PandasWriter:
        // The pandas writer always separates with commas and quotes a cell only where the
        // separator, a quote or a line break in it needs quotes.
        sheet.m_Separator = u',';
        sheet.m_QuotesAroundText = false;
        sheet.m_Writer = QStringLiteral("pandas");
        // The float and index forms were drawn before the writer was known. They take effect only
        // here, once pandas is the writer.
        m_PandasFloats = asFloats;
        m_PandasIndexNamed = indexNamed;
        break;
    case CalcWriter:
        // The Calc form is fixed: Windows-1252 with CRLF, semicolons and quotes around text.
        // Decomposed names are turned off, just as ChooseConventions allows them only in UTF-8.
        m_Windows1252 = true;
        m_DecomposedNames = false;
        sheet.m_Codec = QStringLiteral("windows-1252");
        sheet.m_ByteOrderMark = false;
        sheet.m_LineEnding = QStringLiteral("CRLF");
        sheet.m_Separator = u';';
        sheet.m_QuotesAroundText = true;
        sheet.m_Writer = QStringLiteral("Calc");
        break;
    case PlainWriter:
        // The plain writer never quotes anything. ShapeLines moves to a TAB separator where a text
        // holds the drawn one, and MakeStrayQuotes takes quotes and line breaks out of the cells.
        sheet.m_QuotesAroundText = false;
        sheet.m_Writer = QStringLiteral("plain");
        break;
    case SqliteWriter: {
        // sqlite3's shell writes UTF-8, a heading with .headers on, and quotes
        // a cell only where its csv mode needs it.
        m_Windows1252 = false;
        sheet.m_Codec = QStringLiteral("UTF-8");
        sheet.m_ByteOrderMark = false;
        sheet.m_QuotesAroundText = false;
        m_FinalLineEnd = true;
        // Mode 0 is list mode with '|' and LF, mode 1 is csv with commas and CRLF, and mode 2 is
        // tabs with LF, a third each.
        const int mode = random->Roll(3);
        sheet.m_Separator = mode == 0 ? u'|' : mode == 1 ? u',' : u'\t';
        sheet.m_LineEnding = mode == 1 ? QStringLiteral("CRLF") : QStringLiteral("LF");
        sheet.m_Writer = mode == 0   ? QStringLiteral("sqlite3 .mode list")
                         : mode == 1 ? QStringLiteral("sqlite3 .mode csv")
                                     : QStringLiteral("sqlite3 .mode tabs");
        break;
    }
    case SpreadsheetWriter:
        break;
    }
}

void CSheetGenerator::MakeGenerations(int count)
{
    // Files of fewer than ten rows have generations 0 to 2. Larger ones have two to five
    // generations after the founders.
    const int generations = count < 10 ? 2 : 2 + Roll(4);
    // 20% to 39% of the rows, but at least two, are founders in generation 0. With count 20 and a
    // roll of 5, 20 * 25 / 100 gives 5 founders.
    const int founders = std::max(2, count * (20 + Roll(20)) / 100);
    m_Sheet.m_Animals.resize(count);
    // The rows after the founders rise evenly through the generations. With count 20, 5 founders
    // and 3 generations, row 5 gets 1, row 14 gets 1 + 27/15 = 2 and row 19 gets 1 + 42/15 = 3.
    // The max guards files where founders fill every row.
    for (int row = 0; row < count; ++row)
        m_Generations.append(row < founders ? 0 : 1 + (row - founders) * generations / std::max(1, count - founders));
}

QString CSheetGenerator::MakeId()
{
    // Numbers in order with gaps, tags with leading zeros, stud-book prefixes, or
    // any of them in one file.
    const int style = m_IdStyle == 3 ? Roll(3) : m_IdStyle;
    // The number rises by one, or in one draw of five by one to five, which leaves gaps between
    // IDs as a stud book's numbers have.
    m_IdNumber += 1 + (Chance(20) ? Roll(5) : 0);
    switch (style) {
    case 0:
        return QString::number(m_IdNumber);
    case 1:
        // Keeps the last three digits, padded with zeros to three or four places: 42 becomes "042"
        // or "0042", and 1234 becomes "234" or "0234". Two numbers can therefore give one tag,
        // which Take rejects in MakeKeys.
        return QStringLiteral("%1").arg(m_IdNumber % 1000, 3 + Roll(2), 10, QLatin1Char('0'));
    default:
        break;
    }
    // Style 2: a table prefix and a number from 1000 to 9999, independent of the running number.
    // Repeats are possible here and are left to Take in MakeKeys.
    return QString::fromUtf16(Pick(kSheetIdPrefixes)) + QString::number(1000 + Roll(9000));
}

QString CSheetGenerator::MakeName()
{
    // A file of made-up words takes its names only from that generator, looping until Take accepts
    // one.
    while (m_MadeUp) {
        const QString name = Written(m_MadeUp->Name());
        if (Take(name))
            return name;
    }
    // Up to 20 tries of a call name, with a kennel name after it six times in ten. Then a call
    // name numbered from 2 upward, which ends at the first name Take accepts.
    for (int attempt = 0; attempt < 20; ++attempt) {
        QString name = QString::fromUtf16(Pick(kSheetCallNames));
        if (Chance(60))
            name += u' ' + QString::fromUtf16(Pick(kSheetKennels));
        name = Written(name);
        if (Take(name))
            return name;
    }
    for (int suffix = 2;; ++suffix) {
        const QString name = QStringLiteral("%1 %2").arg(QString::fromUtf16(Pick(kSheetCallNames))).arg(suffix);
        if (Take(name))
            return name;
    }
}

void CSheetGenerator::MakeKeys(int count)
{
    auto &animals = m_Sheet.m_Animals;
    if (m_Sheet.m_HasIdColumn) {
        for (CTestSpreadsheetAnimal &animal : animals) {
            QString id = MakeId();
            // All zeros would be "no parent" in a parent's cell.
            while (!Take(id) || id.count(u'0') == id.size())
                id = MakeId();
            animal.m_Id = id;
        }
        // A tag with leading zeros and the same number without them are two animals.
        for (int twins = Chance(50) ? 1 + Roll(3) : 0; twins > 0; --twins) {
            // Picks two rows. Where the first's ID has leading zeros, the second's ID becomes the
            // same number without them, so "0042" and "42" name two animals. Nothing changes where
            // the rows are the same, the ID has no leading zero, or the bare form is already
            // taken.
            const int padded = Roll(count);
            const int other = Roll(count);
            QString bare = animals.at(padded).m_Id;
            while (bare.size() > 1 && bare.startsWith(u'0') && bare.at(1).isDigit())
                bare.remove(0, 1);
            if (bare != animals.at(padded).m_Id && other != padded && Take(bare)) {
                // The replaced ID is freed before the row takes the bare one, so it can be drawn
                // again later.
                Release(animals.at(other).m_Id);
                animals[other].m_Id = bare;
            }
        }
    }
    if (m_Sheet.m_HasNameColumn) {
        for (CTestSpreadsheetAnimal &animal : animals)
            animal.m_Name = MakeName();
        QList<int> rows(count);
        std::iota(rows.begin(), rows.end(), 0);
        // Each special name goes to a row, three times in ten and where Take accepts it. takeAt
        // removes the row from the pool, so no row gets two special names, and the loop stops
        // using names once every row has one.
        for (const char16_t *special : kSheetSpecialNames) {
            const QString name = Written(QString::fromUtf16(special));
            if (rows.isEmpty() || !Chance(30) || !Take(name))
                continue;
            CTestSpreadsheetAnimal &animal = animals[rows.takeAt(Roll(int(rows.size())))];
            Release(animal.m_Name);
            animal.m_Name = name;
        }
    }
}

void CSheetGenerator::MakeSexes(int count)
{
    // Half the files have a sex in every row. The rest leave 3 to 8 percent of them empty.
    const int emptyPercent = Chance(50) ? 0 : 3 + Roll(6);
    for (CTestSpreadsheetAnimal &animal : m_Sheet.m_Animals) {
        // Sex 1 is male, 2 female and 0 unknown. The cell holds the file's word for the sex, or
        // nothing where the sex is unknown.
        animal.m_Sex = Chance(emptyPercent) ? 0 : 1 + Roll(2);
        animal.m_SexCell = animal.m_Sex == 1 ? m_Male : animal.m_Sex == 2 ? m_Female : QString();
    }
    // Three files in ten write one to three unknown-sex words. The row's sex becomes 0, and a row
    // drawn twice simply takes a second word.
    if (Chance(30)) {
        for (int words = 1 + Roll(3); words > 0; --words) {
            CTestSpreadsheetAnimal &animal = m_Sheet.m_Animals[Roll(count)];
            animal.m_Sex = 0;
            animal.m_SexCell = QString::fromUtf16(Pick(kSheetUnknownSexWords));
        }
    }
}

QString CSheetGenerator::NewOutsideValue()
{
    // Loops until Take accepts the value as an outside parent's. After 50 attempts it writes
    // "Import 101", "Import 102" and so on, numbers above the 1 to 99 that the earlier style
    // draws.
    for (int attempt = 0;; ++attempt) {
        QString value;
        const int style = Roll(4);
        // The row whose tag style 1 extends is drawn again on each attempt, along with the style.
        const QString &id = m_Sheet.m_Animals.at(Roll(int(m_Sheet.m_Animals.size()))).m_Id;
        if (attempt > 50) {
            value = QStringLiteral("Import %1").arg(attempt + 50);
        } else if (m_MadeUp && m_Sheet.m_ParentsByName) {
            value = m_MadeUp->Name();
        } else if (style == 0) {
            value = QStringLiteral("Import %1").arg(1 + Roll(99));
        } else if (m_Sheet.m_ParentsByName) {
            value = QString::fromUtf16(Pick(kSheetCallNames)) + u' ' + QString::fromUtf16(Pick(kSheetForeignKennels));
        } else if (style == 1 && id.at(0).isDigit()) {
            // A row's tag with a letter more: another animal. (With a leading
            // zero more it would be the row's tag written otherwise.)
            value = id + u'A';
        } else if (style <= 2) {
            // A tag with a leading zero, from "0100" to "0999". Style 1 also ends here where the
            // drawn row's ID does not begin with a digit.
            value = QStringLiteral("0%1").arg(100 + Roll(900));
        } else {
            value = QString::fromUtf16(Pick(kSheetIdPrefixes)) + QString::number(1000 + Roll(9000));
        }
        // The second argument to Take marks the value as an outside parent's. A refused value
        // sends the loop round for a new draw.
        if (Take(value, true))
            return value;
    }
}

CTestSpreadsheetParent CSheetGenerator::ChooseParent(int row, int sex)
{
    CTestSpreadsheetParent parent;
    const int generation = m_Generations.at(row);
    QList<int> recent;
    QList<int> earlier;
    // Candidates are earlier rows of the wanted sex in a lower generation. Those one generation up
    // are recent, and older ones are earlier. Because rows come in generation order, every parent
    // row precedes its child here.
    for (int other = 0; other < row; ++other) {
        if (m_Sheet.m_Animals.at(other).m_Sex != sex || m_Generations.at(other) >= generation)
            continue;
        (m_Generations.at(other) == generation - 1 ? recent : earlier).append(other);
    }
    // One roll splits the outcomes. With candidates, 0-69 gives a parent from the rows, 70-81 an
    // outside parent and 82-99 none. Without candidates, 0-29 gives an outside parent and the rest
    // none.
    const int roll = Roll(100);
    const bool fromRows = !recent.isEmpty() || !earlier.isEmpty();
    if (fromRows && roll < 70) {
        // Recent candidates are preferred. Earlier ones are used where no recent one exists, or
        // three times in ten where both exist.
        const QList<int> &from = recent.isEmpty() || (!earlier.isEmpty() && Chance(30)) ? earlier : recent;
        parent.m_Kind = CTestSpreadsheetParent::RowParent;
        parent.m_Row = from.at(Roll(int(from.size())));
        const CTestSpreadsheetAnimal &animal = m_Sheet.m_Animals.at(parent.m_Row);
        // The cell names the parent by the column the parents use. ShapeRows writes it again once
        // the shapes have settled the names and IDs.
        parent.m_Cell = m_Sheet.m_ParentsByName ? animal.m_Name : animal.m_Id;
    } else if (roll < (fromRows ? 82 : 30)) {
        // Outside parents are pooled by sex. Half the time, or where the pool is empty, a new
        // value joins the pool, and the pick is made from the whole pool, so outside animals recur
        // across rows.
        QStringList &values = sex == 1 ? m_OutsideSires : m_OutsideDams;
        parent.m_Kind = CTestSpreadsheetParent::OutsideParent;
        if (values.isEmpty() || Chance(50))
            values.append(NewOutsideValue());
        parent.m_Cell = values.at(Roll(int(values.size())));
    } else {
        // A word for no parent, possibly the empty cell. m_Kind keeps the value of a freshly built
        // parent.
        parent.m_Cell = m_NoParentWords.at(Roll(int(m_NoParentWords.size())));
    }
    return parent;
}

// Some names begin as formulas do ("=", "+", "-", "@"), as names copied from
// another program's file may. Drawn from a generator of their own, so that the
// rest of each seed's file stays as it was.
void CSheetGenerator::MakeFormulaNames()
{
    QRandomGenerator random(m_Sheet.m_Seed ^ 0x5EEDF00Du);
    // Only files with a name column are touched, and only four of ten of those.
    if (!m_Sheet.m_HasNameColumn || random.bounded(100) >= 40)
        return;
    // The last lead opens a hyperlink formula around the name, which the step after it closes with
    // a quote and a parenthesis.
    static const char16_t *const kLeads[] = {u"=", u"+", u"-", u"@", u"=HYPERLINK(\"http://example.invalid\",\""};
    QHash<QString, QString> renamed;
    // Renames each name at most once. An empty name and one already renamed are skipped. Where
    // Take refuses the formula, the name stays as it was.
    const auto rename = [&](const QString &name) {
        if (name.isEmpty() || renamed.contains(name))
            return;
        const int lead = int(random.bounded(int(std::size(kLeads))));
        QString formula = QString::fromUtf16(kLeads[lead]) + name;
        if (lead == int(std::size(kLeads)) - 1)
            formula += QStringLiteral("\")");
        // The old name is freed only once its formula is reserved, so a refused formula leaves
        // both values as they were.
        if (Take(formula)) {
            Release(name);
            renamed.insert(name, formula);
        }
    };
    auto &animals = m_Sheet.m_Animals;
    // One to three rows are drawn. A row drawn twice keeps its first formula, because renamed
    // already holds it.
    for (int rows = 1 + int(random.bounded(3)); rows > 0; --rows)
        rename(animals.at(int(random.bounded(int(animals.size())))).m_Name);
    // Outside parents are renamed only where parents are written by name: at most one per sex, and
    // each pool is considered half the time.
    if (m_Sheet.m_ParentsByName) {
        for (const QStringList *values : {&m_OutsideSires, &m_OutsideDams}) {
            if (!values->isEmpty() && random.bounded(2) == 0)
                rename(values->at(int(random.bounded(int(values->size())))));
        }
    }
    // renamed maps an old name to its formula. Each row's name and each parent cell written by
    // name is replaced, so row parents and repeated outside parents keep matching their animals.
    for (CTestSpreadsheetAnimal &animal : animals) {
        animal.m_Name = renamed.value(animal.m_Name, animal.m_Name);
        for (CTestSpreadsheetParent *parent : {&animal.m_Sire, &animal.m_Dam}) {
            if (parent->m_Kind != CTestSpreadsheetParent::NoParent && m_Sheet.m_ParentsByName)
                parent->m_Cell = renamed.value(parent->m_Cell, parent->m_Cell);
        }
    }
    // 0 leaves formula-like names bare. 1 marks them with U+200B in UTF-8 files and with an
    // apostrophe in Windows-1252 ones. 2 and 3 mark them with an apostrophe.
    const int mark = int(random.bounded(4));
    if (mark == 1 && !m_Windows1252)
        m_FormulaMark = QChar(0x200B);
    else if (mark >= 1)
        m_FormulaMark = u'\'';
}

// A name's cell as the file writes it.
QString CSheetGenerator::WrittenName(const QString &name) const
{
    // A name counts as a formula by its first character alone. The mark goes only into the written
    // cell, and m_Name keeps the name without it.
    const bool formula = !name.isEmpty() && QStringView(u"=+-@").contains(name.front());
    return formula && !m_FormulaMark.isNull() ? m_FormulaMark + name : name;
}

void CSheetGenerator::MakeParents(int count)
{
    // Sire and dam are drawn row by row in order, so ChooseParent sees the sexes and generations
    // of all earlier rows. That requires MakeSexes and MakeGenerations to have run first.
    for (int row = 0; row < count; ++row) {
        m_Sheet.m_Animals[row].m_Sire = ChooseParent(row, 1);
        m_Sheet.m_Animals[row].m_Dam = ChooseParent(row, 2);
    }
}

QDate CSheetGenerator::ProvingDate(const QDate &date)
{
    // Moves the day to 13-28, which no month number can be, keeping year and month; every month
    // has a 28th. For example, 2021-05-04 may become 2021-05-19.
    QDate proving(date.year(), date.month(), 13 + Roll(16));
    // Where the moved date passes today, it steps back a month at a time. The day stays valid
    // because every month reaches 28.
    while (proving > m_Sheet.m_Today)
        proving = proving.addMonths(-1);
    return proving;
}

void CSheetGenerator::MakeBirths(int count)
{
    if (!m_HasDates)
        return;
    const QDate &today = m_Sheet.m_Today;
    // The last row has the highest generation, because MakeGenerations numbers the rows in rising
    // order.
    const int generations = m_Generations.isEmpty() ? 0 : m_Generations.last();
    // Leaves three years per generation plus 5 to 19 years before today. With today in 2024, three
    // generations and a roll of 4: 2024 - 9 - 5 - 4 = 2006.
    const int firstYear = today.year() - 3 * generations - 5 - Roll(15);
    // Up to 14 percent of the rows stay without a birth.
    const int emptyPercent = Roll(15);
    auto &animals = m_Sheet.m_Animals;
    for (int row = 0; row < count; ++row) {
        if (Chance(emptyPercent))
            continue;
        // The first year, plus three per generation, plus 0 to 2. The day is drawn within the
        // month's own length, so the date is always valid.
        const int year = firstYear + 3 * m_Generations.at(row) + Roll(3);
        const int month = 1 + Roll(12);
        QDate born(year, month, 1 + Roll(QDate(year, month, 1).daysInMonth()));
        // A date past today becomes one to 300 days before it.
        if (born > today)
            born = today.addDays(-1 - Roll(300));
        animals[row].m_Birth = born;
    }
    // Three files in ten replace one or two births with a text from the table that is no date,
    // filled with a year. The row's QDate is cleared, so the row counts as one without a date.
    if (Chance(30)) {
        for (int values = 1 + Roll(2); values > 0; --values) {
            CTestSpreadsheetAnimal &animal = animals[Roll(count)];
            animal.m_Birth = QDate();
            animal.m_BirthCell = QString::fromUtf16(Pick(kSheetNoDates)).arg(firstYear + Roll(10));
        }
    }
    // Day and month apart from slashes only where some days cannot be months.
    if (m_DateFormat.NeedsProof()) {
        QList<int> dated;
        int proving = 0;
        for (int row = 0; row < count; ++row) {
            if (!animals.at(row).m_Birth.isValid())
                continue;
            if (animals.at(row).m_Birth.day() > 12)
                ++proving;
            else
                dated.append(row);
        }
        // Until three dates have a day over 12, random rows whose day is 12 or less get one
        // through ProvingDate. A file with fewer than three dated rows simply stops when the pool
        // runs out.
        while (proving < 3 && !dated.isEmpty()) {
            QDate &born = animals[dated.takeAt(Roll(int(dated.size())))].m_Birth;
            born = ProvingDate(born);
            ++proving;
        }
    }
    // The cells are written last, after the proving days, in the file's format. A row holding a
    // text from the table has an invalid date and keeps that text.
    for (CTestSpreadsheetAnimal &animal : animals) {
        if (animal.m_Birth.isValid())
            animal.m_BirthCell = m_DateFormat.Write(animal.m_Birth);
    }
}

void CSheetGenerator::SortRows()
{
    // Breeders sort their sheets by name or tag, putting offspring before parents.
    m_Sorted = Chance(25);
    if (!m_Sorted)
        return;
    const qsizetype count = m_Sheet.m_Animals.size();
    QList<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    // stable_sort keeps the written order among names that compare equal regardless of case.
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
        return m_Sheet.RecordName(a).compare(m_Sheet.RecordName(b), Qt::CaseInsensitive) < 0;
    });
    // newRow maps each old row to its sorted place. With order {2, 0, 1}, newRow[2] = 0, newRow[0]
    // = 1 and newRow[1] = 2, so a parent at old row 2 is now row 0.
    QList<int> newRow(count);
    QList<CTestSpreadsheetAnimal> sorted;
    for (qsizetype i = 0; i < count; ++i) {
        newRow[order.at(i)] = int(i);
        sorted.append(m_Sheet.m_Animals.at(order.at(i)));
    }
    // Only row parents hold an index, so only they are remapped. Their cells hold a name or an ID
    // and stay valid.
    for (CTestSpreadsheetAnimal &animal : sorted) {
        for (CTestSpreadsheetParent *parent : {&animal.m_Sire, &animal.m_Dam}) {
            if (parent->m_Kind == CTestSpreadsheetParent::RowParent)
                parent->m_Row = newRow.at(parent->m_Row);
        }
    }
    m_Sheet.m_Animals = sorted;
}

QString CSheetGenerator::Heading(ETestSpreadsheetColumn column, int reading)
{
    QStringList headings;
    QStringList english;
    for (const SSheetHeading &heading : kSheetHeadings) {
        if (heading.m_Column != column)
            continue;
        // SheetNameReading takes only name headings, SheetIdReading takes any heading but a name
        // one, and any other reading takes any heading but an ID one.
        const bool readable = reading == SheetNameReading ? heading.m_Reading == SheetNameReading
                              : reading == SheetIdReading ? heading.m_Reading != SheetNameReading
                                                          : heading.m_Reading != SheetIdReading;
        if (!readable)
            continue;
        const QString text = QString::fromUtf16(heading.m_Text);
        // English and language-neutral headings are gathered separately, to fall back on where the
        // file's language has none.
        if (heading.m_Language == SheetEnglish || heading.m_Language == kSheetAnyLanguage)
            english.append(text);
        if (m_Mixed || heading.m_Language == m_Language || heading.m_Language == kSheetAnyLanguage)
            headings.append(text);
    }
    // "Sire name" is English alone.
    const QStringList &from = headings.isEmpty() ? english : headings;
    return from.at(Roll(int(from.size())));
}

QString CSheetGenerator::ExtraValue(ESheetExtra extra)
{
    static constexpr const char16_t *kColours[] = {u"black", u"red", u"black & tan", u"blue merle", u"brindle",
                                                    u"schwarz", u"rot", u"schwarz-loh", u"wei\u00DF"};
    static constexpr const char16_t *kNotes[] = {u"bought in",           u"hip score A; eyes clear",
                                                  u"called \"Bubbles\"",   u"good mover, kind",
                                                  u"imported from NL\nvaccinated", u"12",
                                                  u"co-owned",             u"sold 2021"};
    static constexpr const char16_t *kOwners[] = {u"Smith & Jones <UK>", u"M\u00FCller", u"J. Garc\u00EDa",
                                                   u"de Vries", u"Dupont, Marie"};
    // Fifteen values in 100 are empty, whatever the kind.
    if (Chance(15))
        return QString();
    switch (extra) {
    case SheetColour:
        return QString::fromUtf16(Pick(kColours));
    case SheetBox:
        return QString::number(1 + Roll(20));
    case SheetPen:
        if (Chance(50))
            return QString::number(1 + Roll(12));
        // A pen is a number from 1 to 12, or a letter from A to D followed by a digit from 1 to 9,
        // such as "C7".
        return QChar(char16_t(u'A' + Roll(4))) + QString::number(1 + Roll(9));
    case SheetLitter:
        return QString::number(1 + Roll(15));
    case SheetNotes:
        return QString::fromUtf16(Pick(kNotes));
    case SheetOwner:
        return QString::fromUtf16(Pick(kOwners));
    case SheetWeight:
        break;
    case SheetExtraCount:
        return QString();
    }
    // A weight from 3 to 62 with one decimal. The mark is a comma in a file of one language other
    // than English, such as "14,5", and a point otherwise.
    const QChar point = !m_Mixed && m_Language != SheetEnglish ? u',' : u'.';
    return QString::number(3 + Roll(60)) + point + QString::number(Roll(10));
}

void CSheetGenerator::ChooseColumns()
{
    QList<ETestSpreadsheetColumn> columns;
    // The order before any shuffle is ID, name, sex, sire, dam, birth, then the extras.
    if (m_Sheet.m_HasIdColumn)
        columns.append(Id);
    if (m_Sheet.m_HasNameColumn)
        columns.append(Name);
    columns += {Sex, Sire, Dam};
    if (m_HasDates)
        columns.append(Birth);
    // One Extra entry per drawn kind. m_Extras gives their kinds in order, matched to the columns
    // by the running index below.
    for (qsizetype i = 0; i < m_Extras.size(); ++i)
        columns.append(Extra);
    // Seven files in ten shuffle the columns with a Fisher-Yates pass. The rest keep the order
    // above.
    if (Chance(70)) {
        for (int i = int(columns.size()) - 1; i > 0; --i)
            std::swap(columns[i], columns[Roll(i + 1)]);
    }
    // Names beside an ID column are parents only where the heading says so ("Sire
    // name"); a file of names alone never says "Sire ID".
    const int reading = !m_Sheet.m_ParentsByName ? SheetIdReading
                        : m_Sheet.m_HasIdColumn  ? SheetNameReading
                                                 : SheetEitherReading;
    int extra = 0;
    for (const ETestSpreadsheetColumn column : std::as_const(columns)) {
        QString heading;
        if (column == Extra) {
            const ESheetExtra kind = m_Extras.at(extra++);
            // Only a German file's colour column takes the German heading. Every other extra takes
            // its table heading in any language.
            const bool german = !m_Mixed && m_Language == SheetGerman;
            heading = kind == SheetColour && german ? QStringLiteral("Farbe")
                                                    : QString::fromUtf16(kSheetExtraHeadings[kind]);
        } else {
            heading = Heading(column, column == Sire || column == Dam ? reading : SheetEitherReading);
            // A heading equal to one already used, in any case, is drawn again until a new one
            // comes up.
            while (m_Sheet.m_Headings.contains(heading, Qt::CaseInsensitive))
                heading = Heading(column, column == Sire || column == Dam ? reading : SheetEitherReading);
        }
        m_Sheet.m_Headings.append(heading);
        m_Sheet.m_Columns.append(column);
    }
    // The extra cells are drawn row by row after the headings. A value the encoding cannot hold is
    // written as an empty cell.
    for (qsizetype row = 0; row < m_Sheet.m_Animals.size(); ++row) {
        QStringList cells;
        for (const ESheetExtra kind : std::as_const(m_Extras)) {
            QString value = ExtraValue(kind);
            cells.append(Fits(value) ? value : QString());
        }
        m_ExtraCells.append(cells);
    }
}

void CSheetGenerator::Write()
{
    // Each separator and line end is fixed for the whole file. The cell break is the one that
    // replaces LF inside quoted cells.
    const QString separator(m_Sheet.m_Separator);
    const QString lineEnd = m_Sheet.m_LineEnding == u"CRLF" ? QStringLiteral("\r\n") : QStringLiteral("\n");
    const QString cellBreak = m_Sheet.m_CellLineBreak == u"CRLF" ? QStringLiteral("\r\n") : QStringLiteral("\n");
    const bool byR = m_Writer == RWriter;
    QString text;
    int line = 0;
    // Begins a line of the file; the first one is begun as the text is.
    const auto beginLine = [&]() {
        // line counts the file's physical lines from 1. Where every line carries a mark, it is
        // written before the line's first cell.
        if (line > 0)
            text += lineEnd;
        ++line;
        if (m_Sheet.m_LineMarks)
            text += QChar(0xFEFF);
    };
    // Returns the line the record began on. R writes an empty text in quotes too.
    const auto writeRecord = [&](const QStringList &cells, const QList<bool> &numbers, bool quoteEmpty = false) {
        // first is the line where the record starts. line then rises by every LF inside the cells,
        // so a record with a two-line note takes two lines and the next record starts one line
        // later.
        const int first = line;
        for (qsizetype i = 0; i < cells.size(); ++i) {
            const QString &cell = cells.at(i);
            if (i > 0)
                text += separator;
            // A separator, a quote or a line break in a cell needs quotes under any convention.
            const bool needed = cell.contains(m_Sheet.m_Separator) || cell.contains(u'"') || cell.contains(u'\n');
            // With quotes around text, every nonempty cell not marked as a number is quoted. R's
            // quoteEmpty also quotes the empty text cells.
            const bool asText = m_Sheet.m_QuotesAroundText && (!cell.isEmpty() || quoteEmpty) && !numbers.at(i);
            // The plain writer writes every cell bare, whatever it holds.
            if (m_Writer != PlainWriter && (needed || asText)) {
                QString quoted = cell;
                // Inner quotes are doubled and each LF becomes the file's cell break: a"b becomes
                // "a""b".
                quoted.replace(u'"', QStringLiteral("\"\""));
                quoted.replace(u'\n', cellBreak);
                text += u'"' + quoted + u'"';
            } else {
                text += cell;
            }
            // Counted from the cell's LF characters, so a CRLF cell break still counts as a single
            // line.
            line += int(cell.count(u'\n'));
        }
        return first;
    };
    const auto writeCells = [&](const QStringList &cells) { writeRecord(cells, QList<bool>(cells.size(), false)); };
    // A line of one text, as wide as the rows where a spreadsheet pads it.
    const qsizetype width = m_Sheet.m_Columns.size();
    // A padded line gets width - 1 empty cells, so a title in a five-column file is written as the
    // title followed by four separators.
    const auto writeLine = [&](const QString &cell, bool padded) {
        QStringList cells{cell};
        if (padded)
            cells += QStringList(width - 1, QString());
        writeCells(cells);
    };

    // Each preamble line is copied, given its line and stored among the titles, so m_Titles holds
    // both preambles and titles in file order.
    for (CTestSpreadsheetLine preamble : std::as_const(m_PreambleLines)) {
        beginLine();
        preamble.m_Line = line;
        writeCells(preamble.m_Cells);
        m_Sheet.m_Titles.append(preamble);
    }
    for (const QString &title : std::as_const(m_TitleTexts)) {
        beginLine();
        // The title is recorded before writeLine, with the line beginLine has just counted.
        m_Sheet.m_Titles.append({line, title, CTestSpreadsheetLine::Title, {}, {}});
        writeLine(title, m_TitlesPadded);
    }
    // A blank line follows the titles, padded as they are, and its number is recorded.
    if (!m_TitleTexts.isEmpty()) {
        beginLine();
        m_Sheet.m_BlankLines.append(line);
        writeLine(QString(), m_TitlesPadded);
    }
    // With two heading lines, the upper line comes first and the line of column headings follows
    // it.
    if (m_HeadingLines == 2) {
        beginLine();
        m_Sheet.m_UpperHeading.m_Line = line;
        writeCells(m_Sheet.m_UpperHeading.m_Cells);
    }
    // A heading line of 0 means the file has none.
    m_Sheet.m_HeadingLine = 0;
    if (m_HeadingLines > 0) {
        beginLine();
        m_Sheet.m_HeadingLine = line;
        const QStringList headings = m_Sheet.m_HeadingSkipsRowNumbers ? m_Sheet.m_Headings.mid(1) : m_Sheet.m_Headings;
        // The R writer quotes the heading cells as text, the empty one over the row numbers too.
        writeRecord(headings, QList<bool>(headings.size(), false), byR);
    }

    // R's row names of a table it filtered: rising, with gaps where rows were
    // dropped.
    QList<int> rowNames;
    // Row names of a filtered table need a write.table file with row names, and the shape asked.
    CSheetRandom filtered = ShapeRandom(TestSheetFilteredRows);
    m_Sheet.m_FilteredRowNames =
        Asked(TestSheetFilteredRows) && m_Sheet.m_HeadingSkipsRowNumbers && filtered.Chance(50);
    // Filtered names start somewhere from 1 to 600 and rise by one, or by up to 40 three times in
    // ten, such as 17, 18, 31. Otherwise names run from 1 for R and from 0 for pandas.
    for (qsizetype row = 0, name = 1 + filtered.Roll(600); row < m_Sheet.m_Animals.size(); ++row) {
        rowNames.append(m_Sheet.m_FilteredRowNames ? int(name) : int(row + (byR ? 1 : 0)));
        name += 1 + (filtered.Chance(30) ? filtered.Roll(40) : 0);
    }
    QList<QStringList> rows;
    QList<QList<bool>> rowNumbers;
    // Cells are built in the order of m_Columns, which is the order the import reads them. numbers
    // records, per cell, whether it is written as a number.
    for (qsizetype row = 0; row < m_Sheet.m_Animals.size(); ++row) {
        const CTestSpreadsheetAnimal &animal = m_Sheet.m_Animals.at(row);
        QStringList cells;
        QList<bool> numbers;
        int extra = 0;
        for (const ETestSpreadsheetColumn column : std::as_const(m_Sheet.m_Columns)) {
            bool number = false;
            switch (column) {
            case Id:
                // A cell shaped with control characters or a stray quote overrides the plain value
                // of the row.
                cells.append(m_WrittenIds.value(int(row), animal.m_Id));
                break;
            case Name:
                // The written name carries the formula mark where the name begins like a formula.
                cells.append(m_WrittenNames.value(int(row), WrittenName(animal.m_Name)));
                break;
            case Sex:
                cells.append(animal.m_SexCell);
                break;
            case Sire:
            case Dam: {
                const CTestSpreadsheetParent &parent = column == Sire ? animal.m_Sire : animal.m_Dam;
                // Parent names get the formula mark just as names do. IDs and no-parent words are
                // written as they stand.
                const bool named = parent.m_Kind != CTestSpreadsheetParent::NoParent && m_Sheet.m_ParentsByName;
                cells.append(named ? WrittenName(parent.m_Cell) : parent.m_Cell);
                break;
            }
            case Birth:
                cells.append(animal.m_BirthCell);
                // A spreadsheet holds a date as a number.
                number = animal.m_Birth.isValid();
                break;
            case Extra:
                cells.append(m_ExtraCells.at(row).at(extra++));
                break;
            case Empty:
                cells.append(QString());
                break;
            case RowNumber:
                cells.append(QString::number(rowNames.at(row)));
                break;
            }
            // A cell is a number where it holds a valid date or SheetIsNumber accepts it. Numbers
            // are never quoted merely for being text.
            numbers.append(number || SheetIsNumber(cells.last()));
        }
        rows.append(cells);
        rowNumbers.append(numbers);
    }
    // The R writer replaces the cell-by-cell flags with its own decision for each column.
    if (byR)
        QuoteAsR(rows, rowNumbers);

    qsizetype notRow = 0;
    // The order the rows are written in, where the heading again gave another.
    QList<int> order;
    // order[c] is the column whose cell goes to place c. While order is empty the cells stay as
    // they are. It is set when the repeated heading is written, so only the rows below that
    // heading change order.
    const auto inOrder = [&order](const auto &cells) {
        auto written = cells;
        for (qsizetype c = 0; c < order.size() && c < cells.size(); ++c)
            written[c] = cells.at(order.at(c));
        return written;
    };
    for (qsizetype row = 0; row < m_Sheet.m_Animals.size(); ++row) {
        // Not-row lines are sorted by the row they precede. Each is written just before that row,
        // and one keyed 0 comes before the first row.
        for (; notRow < m_NotRowLines.size() && m_NotRowLines.at(notRow).first <= row; ++notRow) {
            CTestSpreadsheetLine written = m_NotRowLines.at(notRow).second;
            beginLine();
            written.m_Line = line;
            // Pasted, the heading line is written as the first one is.
            if (written.m_Kind == CTestSpreadsheetLine::RepeatedHeading) {
                // A repeated heading sets the order for every later row and repeated row.
                writeRecord(written.m_Cells, QList<bool>(written.m_Cells.size(), false), byR);
                order = written.m_Order;
            } else if (written.m_Kind == CTestSpreadsheetLine::RepeatedRow) {
                // A repeated row copies its source row's built cells, which are written in the
                // current order. Its text joins the nonempty cells in the first heading's order.
                written.m_Cells = rows.at(written.m_Row);
                writeRecord(inOrder(written.m_Cells), inOrder(rowNumbers.at(written.m_Row)), byR);
                QStringList values = written.m_Cells;
                values.removeAll(QString());
                written.m_Text = values.join(u' ');
            } else
                writeCells(written.m_Cells);
            m_Sheet.m_NotRows.append(written);
        }
        CTestSpreadsheetAnimal &animal = m_Sheet.m_Animals[row];
        beginLine();
        // writeRecord returns the line the record started on, which becomes the animal's line.
        animal.m_Line = writeRecord(inOrder(rows.at(row)), inOrder(rowNumbers.at(row)), byR);
        // The cells as the import reads them: by the first heading's order.
        animal.m_Cells = rows.at(row);
    }
    // The total line comes after every row, padded or not as drawn.
    if (!m_TotalText.isEmpty()) {
        beginLine();
        m_Sheet.m_Total = {line, m_TotalText, CTestSpreadsheetLine::Total, {}, {}};
        writeLine(m_TotalText, m_TotalPadded);
    }
    // m_LineCount counts lines, not line ends, so a missing final line end leaves it unchanged.
    m_Sheet.m_LineCount = line;
    if (m_FinalLineEnd)
        text += lineEnd;
    // A cell typed with a quote before a nickname reads as the name without it.
    for (const SStray &stray : std::as_const(m_Strays)) {
        // Stray quotes are recorded by their row's final line, which only exists once every row is
        // written.
        CTestSpreadsheetAnimal &animal = m_Sheet.m_Animals[stray.m_Row];
        m_Sheet.m_StrayQuotes.append({stray.m_Kind, animal.m_Line, stray.m_Column, stray.m_Written});
        if (stray.m_Kind == CTestSpreadsheetStrayQuote::Leading)
            animal.m_Cells[stray.m_Column] = animal.m_Name;
    }

    // Windows-1252 files never get a byte-order mark.
    if (m_Windows1252) {
        m_Sheet.m_Bytes = SheetWindows1252(text);
    } else {
        // In UTF-8, any per-line marks are already part of the text.
        m_Sheet.m_Bytes = text.toUtf8();
        // With a mark at every line, the first line's is the file's.
        if (m_Sheet.m_ByteOrderMark && !m_Sheet.m_LineMarks)
            m_Sheet.m_Bytes.prepend("\xEF\xBB\xBF");
    }
}

// R quotes a column's every cell or none: the text columns, not those of
// numbers or dates. NA stands bare in any column; in a column of dates or
// numbers it is no value, which the import names once for the column.
void CSheetGenerator::QuoteAsR(const QList<QStringList> &rows, QList<QList<bool>> &numbers)
{
    // The same word R's writer put into the cells through MakeRMissingValues.
    const QString missing = CTestSpreadsheetAnimal::kMissingWord.toString();
    for (int c = 0; c < m_Sheet.m_Columns.size(); ++c) {
        const ETestSpreadsheetColumn column = m_Sheet.m_Columns.at(c);
        // Row-number and empty columns start as text. Any other column stays numeric until a
        // nonempty cell that is not NA shows otherwise.
        bool numeric = column != RowNumber && column != Empty;
        bool missed = false;
        for (qsizetype row = 0; row < rows.size(); ++row) {
            const QString &cell = rows.at(row).at(c);
            // missed notes whether any cell of the column holds NA.
            missed = missed || cell == missing;
            if (cell.isEmpty() || cell == missing)
                continue;
            // A decimal comma makes the column text to the import, which keeps its NA as written.
            numeric = numeric
                      && (column == Birth ? m_Sheet.m_Animals.at(row).m_Birth.isValid()
                                          : SheetIsNumber(cell) && !cell.contains(u','));
        }
        // Every cell of a numeric column is flagged as a number, and NA in any column is too, so
        // none of them is quoted.
        for (qsizetype row = 0; row < rows.size(); ++row)
            numbers[row][c] = numeric || rows.at(row).at(c) == missing;
        // Only a date column, or an extra column of numbers, records NA as a missing value. An NA
        // in a column of text stays a word.
        if (missed && (column == Birth || (column == Extra && numeric)))
            m_Sheet.m_MissingColumns.append(c);
    }
}

QSet<int> CSheetGenerator::RowParents(int sex) const
{
    // The rows some animal has as sire (sex 1) or as dam (any other value).
    QSet<int> rows;
    for (const CTestSpreadsheetAnimal &animal : m_Sheet.m_Animals) {
        const CTestSpreadsheetParent &parent = sex == 1 ? animal.m_Sire : animal.m_Dam;
        if (parent.m_Kind == CTestSpreadsheetParent::RowParent)
            rows.insert(parent.m_Row);
    }
    return rows;
}

void CSheetGenerator::ShapeRows()
{
    // The order matters. MakeUnknownKeys and MakeParentFormKeys read m_ParentForm from
    // ChooseParentForm. MakeClubSexWords returns where MakeForeignSexWords ran. MakeBirthYears
    // returns after MakeEarlyYears. MakeWriterDates and MakeWordyDates replace the cells of
    // earlier date shapes.
    MakeRegistryIds();
    MakeNumericIds();
    ChooseParentForm();
    MakeUnknownKeys();
    MakeParentFormKeys();
    MakeWesternNames();
    MakeApostropheNames();
    MakeNamelessRows();
    MakeForeignSexWords();
    MakeClubSexWords();
    MakeGeldings();
    MakeParentInBothRoles();
    MakeCompactDates();
    MakeWriterDates();
    MakeWordyDates();
    MakeEarlyYears();
    MakeBirthYears();
    MakeMadeUpRows();
    // A parent's cell names its row as the row is now written.
    for (CTestSpreadsheetAnimal &animal : m_Sheet.m_Animals) {
        // The shapes above may have renamed rows or changed IDs, so the cell of each row parent is
        // written again from its row. Outside and no-parent cells stay as they are.
        for (CTestSpreadsheetParent *parent : {&animal.m_Sire, &animal.m_Dam}) {
            if (parent->m_Kind != CTestSpreadsheetParent::RowParent)
                continue;
            const CTestSpreadsheetAnimal &row = m_Sheet.m_Animals.at(parent->m_Row);
            parent->m_Cell = m_Sheet.m_ParentsByName ? row.m_Name : row.m_Id;
        }
    }
}

// Stud-book numbers as breeders copy them from papers: with slashes and blanks.
void CSheetGenerator::MakeRegistryIds()
{
    CSheetRandom random = ShapeRandom(TestSheetRegistryIds);
    if (!Asked(TestSheetRegistryIds) || !m_Sheet.m_HasIdColumn || !random.Chance(35))
        return;
    // Set before any ID changes. MakeParentFormKeys clears it where it renumbers the IDs.
    m_RegistryIds = true;
    // Half the files change every ID, and the rest change each ID half the time.
    const bool all = random.Chance(50);
    const auto digits = [&random](int count) {
        QString text;
        for (int i = 0; i < count; ++i)
            text += QChar(char16_t(u'0' + random.Roll(10)));
        return text;
    };
    for (CTestSpreadsheetAnimal &animal : m_Sheet.m_Animals) {
        if (!all && random.Chance(50))
            continue;
        // Draws a form until Take accepts the ID. The old ID is freed only once the new one is
        // reserved.
        for (;;) {
            QString id;
            switch (random.Roll(4)) {
            case 0:
                // Formats such as "KC-AB1234/56", "NL 123 456", "SE12345/2010" and "VDH-DD
                // 12345/67", with the letters and digits drawn.
                id = QStringLiteral("KC-%1%2%3/%4")
                         .arg(QChar(char16_t(u'A' + random.Roll(26))), QChar(char16_t(u'A' + random.Roll(26))),
                              digits(4), digits(2));
                break;
            case 1:
                id = QStringLiteral("NL %1 %2").arg(digits(3), digits(3));
                break;
            case 2:
                id = QStringLiteral("SE%1/%2").arg(digits(5)).arg(2005 + random.Roll(20));
                break;
            default:
                id = QStringLiteral("VDH-DD %1/%2").arg(digits(5), digits(2));
                break;
            }
            if (Take(id)) {
                Release(animal.m_Id);
                animal.m_Id = id;
                break;
            }
        }
    }
}

void CSheetGenerator::MakeApostropheNames()
{
    CSheetRandom random = ShapeRandom(TestSheetApostropheNames);
    if (!Asked(TestSheetApostropheNames) || !m_Sheet.m_HasNameColumn || !random.Chance(40))
        return;
    auto &animals = m_Sheet.m_Animals;
    bool enclosed = false;
    // One to three rows, possibly the same row twice, and each row gets up to ten tries at a free
    // name.
    for (int names = 1 + random.Roll(3); names > 0; --names) {
        CTestSpreadsheetAnimal &animal = animals[random.Roll(int(animals.size()))];
        for (int attempt = 0; attempt < 10; ++attempt) {
            const QString call = QString::fromUtf16(random.Pick(kSheetCallNames));
            // An enclosed name such as 'Rex' comes at most once per file. After one, the form is
            // drawn from the other two.
            const int form = random.Roll(enclosed ? 2 : 3);
            const QString name = form == 0   ? QString::fromUtf16(random.Pick(kSheetApostropheLeads)) + u' ' + call
                                 : form == 1 ? call + u' ' + QString::fromUtf16(random.Pick(kSheetApostropheTails))
                                             : u'\'' + call + u'\'';
            if (Take(name)) {
                enclosed = enclosed || form == 2;
                Release(animal.m_Name);
                animal.m_Name = name;
                // m_ShapedNames lists the names for Describe.
                m_ShapedNames.append(name);
                break;
            }
        }
    }
}

// Rows named by their IDs in a file of names: the animal keeps the ID as
// written, leading zeros too, so a row of such an ID is taken first.
void CSheetGenerator::MakeNamelessRows()
{
    CSheetRandom random = ShapeRandom(TestSheetNamelessRows);
    if (!Asked(TestSheetNamelessRows) || !m_Sheet.m_HasIdColumn || !m_Sheet.m_HasNameColumn || !random.Chance(35))
        return;
    // A parent's cell cannot name a row without a name.
    const QSet<int> parents =
        m_Sheet.m_ParentsByName ? RowParents(1).unite(RowParents(2)) : QSet<int>();
    // Rows named by no parent are split by whether their ID starts with 0. The zero-led ones are
    // used up before the others.
    QList<int> zeros;
    QList<int> others;
    for (int row = 0; row < m_Sheet.m_Animals.size(); ++row) {
        if (!parents.contains(row))
            (m_Sheet.m_Animals.at(row).m_Id.startsWith(u'0') ? zeros : others).append(row);
    }
    // One to three rows lose their name. The loop stops early once no row is left.
    for (int rows = 1 + random.Roll(3); rows > 0 && !(zeros.isEmpty() && others.isEmpty()); --rows) {
        QList<int> &from = zeros.isEmpty() ? others : zeros;
        CTestSpreadsheetAnimal &animal = m_Sheet.m_Animals[from.takeAt(random.Roll(int(from.size())))];
        // The freed name can be drawn again, and the row keeps its ID as its only key.
        Release(animal.m_Name);
        animal.m_Name.clear();
    }
}

void CSheetGenerator::MakeForeignSexWords()
{
    CSheetRandom random = ShapeRandom(TestSheetForeignSex);
    if (!Asked(TestSheetForeignSex) || !random.Chance(25))
        return;
    // Every cell equal to the male or female word takes the foreign word. Unknown-sex words and
    // empty cells stay.
    m_ForeignSex = random.Roll(int(std::size(kSheetForeignSexes)));
    const SSheetForeignSex &words = kSheetForeignSexes[m_ForeignSex];
    for (CTestSpreadsheetAnimal &animal : m_Sheet.m_Animals) {
        if (animal.m_SexCell == m_Male)
            animal.m_SexCell = QString::fromUtf16(words.m_Male);
        else if (animal.m_SexCell == m_Female)
            animal.m_SexCell = QString::fromUtf16(words.m_Female);
    }
    m_Male = QString::fromUtf16(words.m_Male);
    m_Female = QString::fromUtf16(words.m_Female);
    m_Sheet.m_SexWords = m_Male + u'/' + m_Female;
    // ShapeColumns later puts the foreign heading over the sex column, so the heading no longer
    // counts as known.
    m_Sheet.m_SexHeadingKnown = false;
}

// Geldings sire no foals: their words stand in the cells of males no row has as sire.
void CSheetGenerator::MakeGeldings()
{
    CSheetRandom random = ShapeRandom(TestSheetGeldings);
    if (!Asked(TestSheetGeldings) || !random.Chance(30))
        return;
    // Only males that no row names as sire can be geldings.
    const QSet<int> sires = RowParents(1);
    QList<int> males;
    for (int row = 0; row < m_Sheet.m_Animals.size(); ++row) {
        if (m_Sheet.m_Animals.at(row).m_Sex == 1 && !sires.contains(row))
            males.append(row);
    }
    // One or two words, a repeated word skipped. Each word goes to one to three males taken from
    // the pool, so no male gets two words. m_Sex stays male, and only the cell changes.
    for (int words = 1 + random.Roll(2); words > 0 && !males.isEmpty(); --words) {
        const QString word = QString::fromUtf16(random.Pick(kSheetGeldingWords));
        if (m_Geldings.contains(word, Qt::CaseInsensitive))
            continue;
        m_Geldings.append(word);
        for (int rows = 1 + random.Roll(3); rows > 0 && !males.isEmpty(); --rows)
            m_Sheet.m_Animals[males.takeAt(random.Roll(int(males.size())))].m_SexCell = word;
    }
}

// One animal outside the file written as a sire in one row and a dam in another,
// as a slip of the breeder's or an animal of unknown sex.
void CSheetGenerator::MakeParentInBothRoles()
{
    CSheetRandom random = ShapeRandom(TestSheetBothRoles);
    if (!Asked(TestSheetBothRoles) || !random.Chance(30))
        return;
    // Half the time an outside sire is also written as a dam, and otherwise an outside dam is also
    // written as a sire.
    const bool fromSires = random.Chance(50);
    auto &animals = m_Sheet.m_Animals;
    QStringList values;
    for (const CTestSpreadsheetAnimal &animal : std::as_const(animals)) {
        const CTestSpreadsheetParent &parent = fromSires ? animal.m_Sire : animal.m_Dam;
        // The candidates are the distinct outside values in the chosen role.
        if (parent.m_Kind == CTestSpreadsheetParent::OutsideParent && !values.contains(parent.m_Cell))
            values.append(parent.m_Cell);
    }
    if (values.isEmpty())
        return;
    const QString value = values.at(random.Roll(int(values.size())));
    QList<int> rows;
    for (int row = 0; row < animals.size(); ++row) {
        const CTestSpreadsheetAnimal &animal = animals.at(row);
        const CTestSpreadsheetParent &own = fromSires ? animal.m_Sire : animal.m_Dam;
        const CTestSpreadsheetParent &other = fromSires ? animal.m_Dam : animal.m_Sire;
        // A row qualifies where its own-role cell is not the value and its other parent is no row.
        // That other parent becomes the value, so no row gets the value as both parents.
        if (own.m_Cell != value && other.m_Kind != CTestSpreadsheetParent::RowParent)
            rows.append(row);
    }
    if (rows.isEmpty())
        return;
    CTestSpreadsheetAnimal &animal = animals[rows.at(random.Roll(int(rows.size())))];
    (fromSires ? animal.m_Dam : animal.m_Sire) = {CTestSpreadsheetParent::OutsideParent, -1, value};
    // m_BothRoles lists the value for Describe.
    m_BothRoles.append(value);
}

void CSheetGenerator::MakeCompactDates()
{
    CSheetRandom random = ShapeRandom(TestSheetCompactDates);
    if (!Asked(TestSheetCompactDates) || !m_HasDates || !random.Chance(25))
        return;
    // Year first with a null separator in place of a character, used for every date from here on.
    m_DateFormat = {SSheetDateFormat::YearFirst, QChar(), false, true};
    m_Sheet.m_DateFormat = m_DateFormat.Name();
    // Only rows with a valid date are written again. Texts that are no date stay as they were.
    for (CTestSpreadsheetAnimal &animal : m_Sheet.m_Animals) {
        if (animal.m_Birth.isValid())
            animal.m_BirthCell = m_DateFormat.Write(animal.m_Birth);
    }
}

// Control characters inside a name or an ID, where a trimmed cell keeps them, and
// bidirectional marks anywhere; never in a name like a formula, whose mark must
// stay first. A parent's cell writes the value without them.
void CSheetGenerator::ShapeWrittenCells()
{
    CSheetRandom random = ShapeRandom(TestSheetControlChars);
    if (!Asked(TestSheetControlChars) || !random.Chance(25))
        return;
    const auto &animals = m_Sheet.m_Animals;
    for (int rows = 1 + random.Roll(3); rows > 0; --rows) {
        // One to three rows, possibly the same one twice.
        const int row = random.Roll(int(animals.size()));
        const CTestSpreadsheetAnimal &animal = animals.at(row);
        // A name that begins like a formula is never shaped, so its mark stays its first
        // character.
        const bool formula = !animal.m_Name.isEmpty() && QStringView(u"=+-@").contains(animal.m_Name.front());
        // A file without IDs always shapes a name. Otherwise a name is shaped six times in ten. A
        // row with no usable name in a file without IDs is skipped.
        const bool inName = !animal.m_Name.isEmpty() && !formula && (!m_Sheet.m_HasIdColumn || random.Chance(60));
        if (!inName && !m_Sheet.m_HasIdColumn)
            continue;
        QString written = inName ? animal.m_Name : animal.m_Id;
        // Wide characters appear only in UTF-8 files, and there half the time.
        const bool wide = !m_Windows1252 && random.Chance(50);
        const QChar c = wide ? QChar(random.Pick(kSheetWideControlChars)) : QChar(random.Pick(kSheetControlChars));
        // Characters from U+2000 count as marks, which may stand at either end. Anything else
        // needs a text of two characters or more, since it goes strictly inside.
        const bool mark = c.unicode() >= 0x2000;
        if (!mark && written.size() < 2)
            continue;
        // A mark goes at the start or the end six times in ten, split evenly. Otherwise the
        // character goes at places 1 to size - 1, between two characters.
        const int at = mark && random.Chance(60) ? (random.Chance(50) ? 0 : int(written.size()))
                                                 : 1 + random.Roll(int(written.size()) - 1);
        // Keyed by row, so a row drawn twice keeps only its last shaped cell.
        written.insert(std::min(at, int(written.size())), c);
        (inName ? m_WrittenNames : m_WrittenIds).insert(row, written);
    }
}

void CSheetGenerator::ShapeColumns()
{
    // The column is found by its kind, so this step works on whatever order ChooseColumns left.
    if (m_ForeignSex >= 0) {
        m_Sheet.m_Headings[m_Sheet.m_Columns.indexOf(Sex)] =
            QString::fromUtf16(kSheetForeignSexes[m_ForeignSex].m_Heading);
    }
    // Every insertion below finds its place among the current columns, so each step sees the
    // columns the earlier steps added.
    MakeEmptyColumns();
    MakeLateZeros();
    MakeSeparatorNotes();
    MakeSexColours();
    // Runs after MakeSexColours, which asks for the drop by setting m_NoSexColumn. It comes before
    // the club heading, which it cancels by resetting m_ClubSex.
    DropSexColumn();
    // indexOf(Sex) is only reached where the sex column still exists, because DropSexColumn resets
    // m_ClubSex.
    if (m_ClubSex >= 0) {
        const SSheetClubSex &club = kSheetClubSexes[m_ClubSex];
        auto &headings = m_Sheet.m_Headings;
        headings[m_Sheet.m_Columns.indexOf(Sex)] = QString::fromUtf16(club.m_Heading);
        // Parents under headings no table knows are proven by their values alone.
        if (club.m_Sire && ParentsProvable(true) && ParentsProvable(false)) {
            headings[m_Sheet.m_Columns.indexOf(Sire)] = QString::fromUtf16(club.m_Sire);
            headings[m_Sheet.m_Columns.indexOf(Dam)] = QString::fromUtf16(club.m_Dam);
        }
    }
    // A file of birth years alone takes the table's heading for years over the birth column.
    if (m_Sheet.m_BirthYears)
        m_Sheet.m_Headings[m_Sheet.m_Columns.indexOf(Birth)] = QString::fromUtf16(kSheetBirthYearHeading);
    // The order matters. MakeStrayQuotes renames rows, and WriteParentsOtherwise reads the final
    // names into the parents' cells. MakeMadeUpColumns then replaces every heading, the ones these
    // steps set included.
    ShapeWriterColumns();
    MakeStrayQuotes();
    WriteParentsOtherwise();
    MakeRMissingValues();
    MakeMadeUpColumns();
    // R and pandas write the rows' numbers first.
    if (m_Writer == RWriter || m_Writer == PandasWriter) {
        // Stream 1 of the index shape picks the heading, which is empty unless the index was
        // named.
        CSheetRandom index = ShapeRandom(TestSheetPandasIndex, 1);
        m_Sheet.m_Columns.prepend(RowNumber);
        m_Sheet.m_Headings.prepend(m_PandasIndexNamed ? QString::fromUtf16(index.Pick(kSheetPandasIndexHeadings))
                                                      : QString());
    }
    // The colour column is found by its heading after every insertion and prepend.
    // MakeMadeUpColumns keeps m_SexColourHeading in step where it renames that heading.
    if (!m_SexColourHeading.isEmpty())
        m_Sheet.m_SexColourColumn = int(m_Sheet.m_Headings.indexOf(m_SexColourHeading));
}

void CSheetGenerator::MakeEmptyColumns()
{
    CSheetRandom random = ShapeRandom(TestSheetEmptyColumns);
    if (!Asked(TestSheetEmptyColumns) || !random.Chance(30))
        return;
    // Between the others, under a heading or none; after them, as a spreadsheet
    // writes the cells of a column it once used, without a heading.
    for (int columns = random.Roll(3); columns > 0; --columns) {
        // Zero to two inner columns go at any place, the end included. Half take a heading in the
        // file's language, and a heading already used drops its column.
        const int at = random.Roll(int(m_Sheet.m_Columns.size()) + 1);
        const QString heading = random.Chance(50) ? LanguageText(kSheetEmptyHeadings, random) : QString();
        if (!heading.isEmpty() && m_Sheet.m_Headings.contains(heading, Qt::CaseInsensitive))
            continue;
        m_Sheet.m_Columns.insert(at, Empty);
        m_Sheet.m_Headings.insert(at, heading);
    }
    // Six files in ten then get one or two trailing empty columns without headings.
    for (int columns = random.Chance(60) ? 1 + random.Roll(2) : 0; columns > 0; --columns) {
        m_Sheet.m_Columns.append(Empty);
        m_Sheet.m_Headings.append(QString());
    }
}

QString CSheetGenerator::LanguageText(const char16_t *const (&texts)[SheetLanguageCount], CSheetRandom &random) const
{
    // A mixed file draws the language from the given stream on each call.
    return QString::fromUtf16(texts[m_Mixed ? random.Roll(SheetLanguageCount) : m_Language]);
}

void CSheetGenerator::ShapeLines()
{
    CSheetRandom titles = ShapeRandom(TestSheetTitles);
    // One or two titles in the file's language, or a drawn one where mixed. %1 becomes the year
    // and %2 today as dd.MM.yyyy. A duplicate title is dropped, and half the files pad their
    // titles.
    if (Asked(TestSheetTitles) && titles.Chance(25)) {
        const int language = m_Mixed ? titles.Roll(SheetLanguageCount) : m_Language;
        const QDate &today = m_Sheet.m_Today;
        for (int count = 1 + titles.Roll(2); count > 0; --count) {
            QString title = QString::fromUtf16(titles.Pick(kSheetTitles[language]));
            title.replace(QStringLiteral("%1"), QString::number(today.year()));
            title.replace(QStringLiteral("%2"), today.toString(QStringLiteral("dd.MM.yyyy")));
            if (!m_TitleTexts.contains(title))
                m_TitleTexts.append(title);
        }
        m_TitlesPadded = titles.Chance(50);
    }
    CSheetRandom total = ShapeRandom(TestSheetTotalLine);
    if (Asked(TestSheetTotalLine) && total.Chance(25)) {
        // The total's text takes the number of animals through arg.
        m_TotalText = LanguageText(kSheetTotals, total).arg(m_Sheet.m_Animals.size());
        m_TotalPadded = total.Chance(50);
    }
    CSheetRandom marks = ShapeRandom(TestSheetLineMarks);
    // Marks at every line need UTF-8. They also set the byte-order mark, which Write then leaves
    // off the file's start, since each line has its own.
    if (Asked(TestSheetLineMarks) && !m_Windows1252 && marks.Chance(15)) {
        m_Sheet.m_LineMarks = true;
        m_Sheet.m_ByteOrderMark = true;
    }
    // The three steps each add to m_NotRowLines and sort it again by the row each line precedes.
    MakeNotRows();
    MakeRepeatedHeading();
    MakeMadeUpLines();
    // A writer that encloses nothing needs a separator no text holds: a TAB.
    if (m_Writer == PlainWriter && m_Sheet.m_Separator != u'\t') {
        // Gathers every text Write may put into a cell: headings, titles, the total, the rows'
        // values, extras, not-rows and shaped cells.
        QStringList texts = m_Sheet.m_Headings + m_TitleTexts + QStringList{m_TotalText};
        for (const CTestSpreadsheetAnimal &animal : std::as_const(m_Sheet.m_Animals))
            texts += {animal.m_Id,          animal.m_Name,    animal.m_Sire.m_Cell,
                      animal.m_Dam.m_Cell, animal.m_SexCell, animal.m_BirthCell};
        for (const QStringList &cells : std::as_const(m_ExtraCells))
            texts += cells;
        for (const CTestSpreadsheetLine &line : std::as_const(m_PreambleLines))
            texts += line.m_Cells;
        for (const auto &[row, line] : std::as_const(m_NotRowLines))
            texts += line.m_Cells;
        texts += m_WrittenNames.values() + m_WrittenIds.values();
        // A single text holding the separator moves the whole file to TAB.
        if (std::any_of(texts.begin(), texts.end(),
                        [this](const QString &text) { return text.contains(m_Sheet.m_Separator); }))
            m_Sheet.m_Separator = u'\t';
    }
}

void CSheetGenerator::Describe()
{
    // The final word list reaches the sheet only here, after every shape has changed it.
    m_Sheet.m_NoParentWords = m_NoParentWords;
    const CTestSpreadsheet &sheet = m_Sheet;
    // Builds a comma-joined account, the conventions first and then each shape that applies. It
    // reads the lines that Write gave to animals, titles and not-rows.
    QStringList parts;
    parts.append(QStringLiteral("seed %1: %2 animals").arg(sheet.m_Seed).arg(sheet.m_Animals.size()));
    if (m_Writer != SpreadsheetWriter)
        parts.append(QStringLiteral("written by %1").arg(sheet.m_Writer));
    if (sheet.m_FilteredRowNames)
        parts.append(QStringLiteral("row names of a filtered table"));
    parts.append(sheet.m_Language);
    // TAB and the blank are named in words, and any other separator is shown in apostrophes.
    parts.append(QStringLiteral("separator %1")
                     .arg(sheet.m_Separator == u'\t'   ? QStringLiteral("TAB")
                          : sheet.m_Separator == u' ' ? QStringLiteral("blank")
                                                      : u'\'' + sheet.m_Separator + u'\''));
    parts.append(sheet.m_Codec + (sheet.m_ByteOrderMark ? QStringLiteral(" with byte-order mark") : QString())
                 + (m_DecomposedNames ? QStringLiteral(", names with accents apart (NFD)") : QString()));
    parts.append(QStringLiteral("%1 line ends (%2 in cells)%3")
                     .arg(sheet.m_LineEnding, sheet.m_CellLineBreak,
                          m_FinalLineEnd ? QString() : QStringLiteral(", none after the last row")));
    parts.append(sheet.m_QuotesAroundText ? QStringLiteral("quotes around every text")
                                          : QStringLiteral("quotes where needed"));
    const QString today = sheet.m_Today.toString(Qt::ISODate);
    parts.append(sheet.m_DateFormat.isEmpty() ? QStringLiteral("no dates")
                                              : QStringLiteral("dates %1, today %2").arg(sheet.m_DateFormat, today));
    // A file without a sex column reports that in place of sex words.
    if (m_NoSexColumn)
        parts.append(QStringLiteral("no sex column"));
    else
        parts.append(QStringLiteral("sexes %1").arg(sheet.m_SexWords));
    if (sheet.m_SexColourColumn >= 0)
        parts.append(QStringLiteral("colours %1 for sires, %2 for dams").arg(sheet.m_SireColour, sheet.m_DamColour));
    QStringList noParent;
    for (const QString &word : m_NoParentWords)
        noParent.append(u'\'' + word + u'\'');
    parts.append(QStringLiteral("no parent %1").arg(noParent.join(u'/')));
    parts.append(QStringLiteral("%1, parents by %2")
                     .arg(sheet.m_HasIdColumn && sheet.m_HasNameColumn ? QStringLiteral("IDs and names")
                          : sheet.m_HasIdColumn                        ? QStringLiteral("IDs")
                                                                       : QStringLiteral("names"),
                          sheet.m_ParentsByName ? QStringLiteral("name") : QStringLiteral("ID")));
    if (m_Sorted)
        parts.append(QStringLiteral("rows sorted"));
    if (!m_FormulaMark.isNull())
        parts.append(QStringLiteral("names like formulas marked with U+%1").arg(m_FormulaMark.unicode(), 4, 16,
                                                                                  QLatin1Char('0')));
    if (m_RegistryIds)
        parts.append(QStringLiteral("stud-book numbers as IDs"));
    if (m_NumericIds)
        parts.append(QStringLiteral("numbers as IDs beside row numbers"));
    if (m_UnknownKey >= 0)
        parts.append(QStringLiteral("IDs under an unknown heading"));
    if (m_ParentForm != ParentAsKey)
        parts.append(m_ParentForm == ParentAsFloat        ? QStringLiteral("parents written as floats")
                     : m_ParentForm == ParentWithoutZeros ? QStringLiteral("parents written without leading zeros")
                                                          : QStringLiteral("parents written as name and key"));
    if (m_EarlyYears)
        parts.append(QStringLiteral("years before 1000"));
    if (sheet.m_BirthYears)
        parts.append(QStringLiteral("years of birth alone"));
    if (!sheet.m_OtherSexWords.isEmpty())
        parts.append(QStringLiteral("sexes mixed with %1").arg(sheet.m_OtherSexWords));
    if (!m_DateStyle.isEmpty())
        parts.append(QStringLiteral("dates written %1").arg(m_DateStyle));
    if (!m_LateZeroHeading.isEmpty())
        parts.append(QStringLiteral("leading zeros further down the \"%1\" column").arg(m_LateZeroHeading));
    if (!m_ChipHeading.isEmpty())
        parts.append(QStringLiteral("chips like dates in the \"%1\" column").arg(m_ChipHeading));
    if (!sheet.m_MissingColumns.isEmpty())
        parts.append(QStringLiteral("NA as no value in %1 columns").arg(sheet.m_MissingColumns.size()));
    const auto quoted = [](const QStringList &texts) {
        QStringList shown;
        for (const QString &text : texts)
            shown.append(u'"' + text + u'"');
        return shown.join(QStringLiteral(", "));
    };
    if (!m_ShapedNames.isEmpty())
        parts.append(QStringLiteral("names with apostrophes %1").arg(quoted(m_ShapedNames)));
    // A row without a name is reported only where the file has a name column.
    QStringList nameless;
    for (const CTestSpreadsheetAnimal &animal : sheet.m_Animals) {
        if (sheet.m_HasNameColumn && animal.m_Name.isEmpty())
            nameless.append(QString::number(animal.m_Line));
    }
    if (!nameless.isEmpty())
        parts.append(QStringLiteral("no name on lines %1").arg(nameless.join(QStringLiteral(", "))));
    if (!m_Geldings.isEmpty())
        parts.append(QStringLiteral("geldings %1").arg(quoted(m_Geldings)));
    if (m_ClubSex >= 0)
        parts.append(QStringLiteral("a club's sex words"));
    if (!m_BothRoles.isEmpty())
        parts.append(QStringLiteral("outside parent %1 as sire and dam").arg(quoted(m_BothRoles)));
    // Rows with shaped names or IDs, sorted and shown by their lines. A row shaped in both its
    // name and its ID appears twice.
    QList<int> controlRows = m_WrittenNames.keys() + m_WrittenIds.keys();
    std::sort(controlRows.begin(), controlRows.end());
    QStringList controls;
    for (const int row : std::as_const(controlRows))
        controls.append(QString::number(sheet.m_Animals.at(row).m_Line));
    if (!controls.isEmpty())
        parts.append(QStringLiteral("control characters on lines %1").arg(controls.join(QStringLiteral(", "))));
    if (sheet.m_LineMarks)
        parts.append(QStringLiteral("a byte-order mark at every line"));
    for (const CTestSpreadsheetLine &title : sheet.m_Titles) {
        if (title.m_Kind == CTestSpreadsheetLine::Title)
            parts.append(QStringLiteral("title on line %1").arg(title.m_Line));
    }
    if (!m_PreambleLines.isEmpty())
        parts.append(QStringLiteral("a preamble of %1 lines").arg(m_PreambleLines.size()));
    if (sheet.m_HeadingLine > 1)
        parts.append(QStringLiteral("headings on line %1").arg(sheet.m_HeadingLine));
    if (sheet.m_Total.m_Line > 0)
        parts.append(QStringLiteral("total on line %1").arg(sheet.m_Total.m_Line));
    if (m_MadeUp) {
        parts.append(QStringLiteral("made-up words in %1").arg(sheet.m_Script));
        parts.append(m_HeadingLines == 0   ? QStringLiteral("no heading line")
                     : m_HeadingLines == 2 ? QStringLiteral("two heading lines")
                                           : QStringLiteral("one heading line"));
        if (m_TrailingSeparator)
            parts.append(QStringLiteral("a separator after the last cell"));
        parts.append(QStringLiteral("registry numbers under \"%1\"").arg(m_RegistryHeading));
        if (!sheet.m_MissingWord.isEmpty())
            parts.append(QStringLiteral("'%1' for a missing value").arg(sheet.m_MissingWord));
        if (std::any_of(sheet.m_Animals.begin(), sheet.m_Animals.end(),
                        [](const CTestSpreadsheetAnimal &animal) { return animal.HasUnknownSexWord(); }))
            parts.append(QStringLiteral("'%1' for no known sex").arg(m_MadeUpUnknownSex));
    }
    // Each not-row line reports its kind and line. A repeated row also gives the line of the row
    // it repeats.
    for (const CTestSpreadsheetLine &notRow : sheet.m_NotRows) {
        if (notRow.m_Kind == CTestSpreadsheetLine::RepeatedHeading)
            parts.append(QStringLiteral("the headings again on line %1%2")
                             .arg(notRow.m_Line)
                             .arg(notRow.m_Order.isEmpty() ? QString() : QStringLiteral(" in another order")));
        else if (notRow.m_Kind == CTestSpreadsheetLine::RepeatedRow)
            parts.append(QStringLiteral("line %1 repeats line %2")
                             .arg(notRow.m_Line)
                             .arg(sheet.m_Animals.at(notRow.m_Row).m_Line));
        else
            parts.append(QStringLiteral("no animal on line %1").arg(notRow.m_Line));
    }
    for (const CTestSpreadsheetStrayQuote &stray : sheet.m_StrayQuotes)
        parts.append(QStringLiteral("stray quote on line %1").arg(stray.m_Line));
    // The headings come last, joined by " | ", in the order the import reads them.
    parts.append(QStringLiteral("headings: ") + sheet.m_Headings.join(QStringLiteral(" | ")));
    m_Sheet.m_Description = parts.join(QStringLiteral(", "));
}

// R and pandas write a Date as ISO does.
void CSheetGenerator::MakeWriterDates()
{
    // Overrides any date format drawn earlier: every date becomes year-month-day with hyphens.
    if ((m_Writer != RWriter && m_Writer != PandasWriter) || !m_HasDates)
        return;
    m_DateFormat = {SSheetDateFormat::YearFirst, u'-', false, true};
    m_Sheet.m_DateFormat = m_DateFormat.Name();
    // pandas writes a date read from a database with its time: midnight, or at
    // times a time of day, which the register does not keep.
    CSheetRandom times = ShapeRandom(TestSheetPandas, 3);
    // Only the pandas writer adds times, four times in ten. The T-or-blank draw is made for the R
    // writer too.
    const bool timed = m_Writer == PandasWriter && times.Chance(40);
    // One separator for the whole file, T or a blank.
    const QString mark = times.Chance(50) ? QStringLiteral("T") : QStringLiteral(" ");
    for (CTestSpreadsheetAnimal &animal : m_Sheet.m_Animals) {
        if (!animal.m_Birth.isValid())
            continue;
        animal.m_BirthCell = m_DateFormat.Write(animal.m_Birth);
        // A time of midnight, or one time in ten 12:30 with milliseconds, as in "2019-03-07
        // 00:00:00". m_Birth keeps only the date.
        if (timed)
            animal.m_BirthCell += mark + (times.Chance(10) ? QStringLiteral("12:30:00.000") : QStringLiteral("00:00:00"));
    }
}

// Year first with slashes as Gnumeric writes it, or the month's name, in one
// style for the whole file.
void CSheetGenerator::MakeWordyDates()
{
    CSheetRandom random = ShapeRandom(TestSheetWordyDates);
    // Skipped for R and pandas, whose dates MakeWriterDates has set.
    if (!Asked(TestSheetWordyDates) || !m_HasDates || m_Writer == RWriter || m_Writer == PandasWriter
        || !random.Chance(35))
        return;
    // One style per file: year first with slashes, month name then day and year, or day, month
    // name and year.
    const int style = random.Roll(3);
    const auto month = [](const QDate &date) { return QString::fromUtf16(kSheetMonthNames[date.month() - 1]); };
    const auto write = [&](const QDate &date) {
        switch (style) {
        case 0:
            return date.toString(QStringLiteral("yyyy/MM/dd"));
        case 1:
            // The day padded with a blank, as C's "%b %e %Y" writes it.
            return QStringLiteral("%1 %2 %3").arg(month(date)).arg(date.day(), 2).arg(date.year());
        default:
            break;
        }
        // The day is padded with a zero and the month comes from the table, so 7 March 2019 reads
        // "07-" then the table's month, then "-2019".
        return QStringLiteral("%1-%2-%3").arg(date.day(), 2, 10, QLatin1Char('0')).arg(month(date)).arg(date.year());
    };
    // The style's name replaces the format's name on the sheet and in Describe.
    m_DateStyle = style == 0 ? QStringLiteral("yyyy/mm/dd") : style == 1 ? QStringLiteral("Mon dd yyyy")
                                                                          : QStringLiteral("dd-Mon-yyyy");
    m_Sheet.m_DateFormat = m_DateStyle;
    for (CTestSpreadsheetAnimal &animal : m_Sheet.m_Animals) {
        if (animal.m_Birth.isValid())
            animal.m_BirthCell = write(animal.m_Birth);
    }
}

// Numbers as IDs, a permutation of the row numbers or numbers with gaps, so
// that an ID names another row than the row of that number.
void CSheetGenerator::MakeNumericIds()
{
    if (!m_NumericIds)
        return;
    CSheetRandom random = ShapeRandom(TestSheetRowNumbers, 1);
    auto &animals = m_Sheet.m_Animals;
    const int count = int(animals.size());
    // Every ID is freed first, so the new numbers may reuse any of them.
    for (const CTestSpreadsheetAnimal &animal : std::as_const(animals))
        Release(animal.m_Id);
    QList<int> numbers;
    // Half the files number the rows 1 to count in a shuffled order. So with 5 rows, row 0 may get
    // ID 3, which is the number of another row.
    if (random.Chance(50)) {
        for (int number = 1; number <= count; ++number)
            numbers.append(number);
        for (int i = count - 1; i > 0; --i)
            std::swap(numbers[i], numbers[random.Roll(i + 1)]);
    } else {
        // The rest rise in steps of one to six from a start of 0 to 9, so the first ID is 1 to 15.
        int number = random.Roll(10);
        for (int row = 0; row < count; ++row) {
            number += 1 + (random.Chance(30) ? random.Roll(6) : 0);
            numbers.append(number);
        }
    }
    // A number that Take refuses is replaced by the next free one above the largest drawn. With 7
    // refused and 40 the largest, row 7 gets 41.
    int spare = numbers.isEmpty() ? 1 : *std::max_element(numbers.begin(), numbers.end());
    for (int row = 0; row < count; ++row) {
        QString id = QString::number(numbers.at(row));
        while (!Take(id))
            id = QString::number(++spare);
        animals[row].m_Id = id;
    }
}

// Keys as stud books and chips number animals, under headings no table knows.
void CSheetGenerator::MakeUnknownKeys()
{
    CSheetRandom random = ShapeRandom(TestSheetUnknownKey);
    // Runs only beside a name column with parents by ID, and where neither numeric IDs nor a
    // parent form that rewrites the IDs is in use.
    if (!Asked(TestSheetUnknownKey) || m_NumericIds || m_ParentForm == ParentAsFloat
        || m_ParentForm == ParentWithoutZeros || !m_Sheet.m_HasIdColumn || !m_Sheet.m_HasNameColumn
        || m_Sheet.m_ParentsByName || !random.Chance(35))
        return;
    const int key = random.Roll(int(std::size(kSheetUnknownKeys)));
    m_UnknownKey = key;
    const auto digits = [&random](int count) {
        QString text;
        for (int i = 0; i < count; ++i)
            text += QChar(char16_t(u'0' + random.Roll(10)));
        return text;
    };
    // Every ID is freed, then drawn in the key's form until Take accepts it.
    for (CTestSpreadsheetAnimal &animal : m_Sheet.m_Animals) {
        Release(animal.m_Id);
        for (;;) {
            // Four forms, a fixed prefix followed by random digits. All rows use the key drawn
            // above.
            const QString id = key == 0   ? QStringLiteral("2760%1%2").arg(digits(2), digits(9))
                               : key == 1 ? QStringLiteral("NHSB %1").arg(digits(7))
                               : key == 2 ? QStringLiteral("DE 0%1").arg(digits(9))
                                          : QStringLiteral("276098%1").arg(digits(9));
            if (Take(id)) {
                animal.m_Id = id;
                break;
            }
        }
    }
}

// Calc's files of Windows-1252 hold names with letters beyond ASCII.
void CSheetGenerator::MakeWesternNames()
{
    if (m_Writer != CalcWriter || !m_Sheet.m_HasNameColumn)
        return;
    CSheetRandom random = ShapeRandom(TestSheetCalcQuoted, 1);
    auto &animals = m_Sheet.m_Animals;
    // One to three rows. A nameless row is skipped, and a name Take refuses leaves the row as it
    // was.
    for (int names = 1 + random.Roll(3); names > 0; --names) {
        CTestSpreadsheetAnimal &animal = animals[random.Roll(int(animals.size()))];
        const QString name = QString::fromUtf16(random.Pick(kSheetWesternNames));
        if (!animal.m_Name.isEmpty() && Take(name)) {
            Release(animal.m_Name);
            animal.m_Name = name;
        }
    }
}

QString CSheetGenerator::NewHeading(const QString &heading) const
{
    // Empty means the heading is already used in some case, and the callers then drop their
    // column.
    return m_Sheet.m_Headings.contains(heading, Qt::CaseInsensitive) ? QString() : heading;
}

// The key's and the parents' headings of the shapes that change them.
void CSheetGenerator::ShapeWriterColumns()
{
    auto &headings = m_Sheet.m_Headings;
    const auto rename = [this, &headings](ETestSpreadsheetColumn column, const char16_t *heading) {
        headings[m_Sheet.m_Columns.indexOf(column)] = QString::fromUtf16(heading);
    };
    // Headings no table knows leave the parents to the values: only where most of
    // both parents' cells name rows of the file do the values prove them.
    const auto provable = [this](bool sire) { return ParentsProvable(sire); };
    // Nor can they tell a sire from a dam where no sex column tells the sexes in
    // words the import knows, nor a parent from a column of small numbers (a box,
    // a litter's size) whose values are IDs of rows as often.
    const bool sexesTold = m_Sheet.m_Columns.contains(Sex) && m_ForeignSex < 0 && m_ClubSex < 0;
    // Every row's ID as written, for comparing with the extra cells.
    QSet<QString> ids;
    for (const CTestSpreadsheetAnimal &animal : std::as_const(m_Sheet.m_Animals))
        ids.insert(animal.m_Id);
    // An extra column looks like parents where two or more of its cells are IDs and those make
    // more than half its nonempty cells. Ten boxes of which six match IDs qualify, since 12 > 10.
    const auto likeParents = [&](qsizetype extra) {
        int cells = 0;
        int hits = 0;
        for (const QStringList &row : std::as_const(m_ExtraCells)) {
            const QString cell = row.value(extra);
            cells += cell.isEmpty() ? 0 : 1;
            hits += ids.contains(cell) ? 1 : 0;
        }
        return hits >= 2 && hits * 2 > cells;
    };
    // True only where no extra column looks like parents.
    bool extrasApart = true;
    for (qsizetype extra = 0; extra < m_Extras.size(); ++extra)
        extrasApart = extrasApart && !likeParents(extra);
    // Copied to the sheet whether or not the headings change.
    m_Sheet.m_NumericIds = m_NumericIds;
    if (m_NumericIds) {
        CSheetRandom random = ShapeRandom(TestSheetRowNumbers, 2);
        const int language = m_Mixed ? random.Roll(SheetLanguageCount) : m_Language;
        // Nor the key, where another column's small numbers are IDs as often.
        if (extrasApart)
            rename(Id, kSheetUnknownIdHeadings[language][0]);
        // The parents' headings become unknown only where the sexes stand in words the import
        // knows, no extra column mimics parents, and both parents' cells mostly name rows.
        if (sexesTold && extrasApart && provable(true) && provable(false)) {
            rename(Sire, kSheetUnknownIdHeadings[language][1]);
            rename(Dam, kSheetUnknownIdHeadings[language][2]);
        }
    }
    // An unknown key renames the key and both parent headings regardless of those tests.
    // MakeUnknownKeys only ran with parents by ID.
    if (m_UnknownKey >= 0) {
        const SSheetUnknownKey &key = kSheetUnknownKeys[m_UnknownKey];
        rename(Id, key.m_Heading);
        rename(Sire, key.m_Sire);
        rename(Dam, key.m_Dam);
        m_Sheet.m_KeyHeadingUnknown = true;
    }
}

void CSheetGenerator::InsertExtraColumn(int at, const QString &heading, const QStringList &cells)
{
    // index counts the extra columns before the place, which is the slot in each row's extra cells
    // for the new column. With columns Id, Extra, Name, Extra and a place of 3, index is 1.
    int index = 0;
    for (int c = 0; c < at; ++c)
        index += m_Sheet.m_Columns.at(c) == Extra ? 1 : 0;
    m_Sheet.m_Columns.insert(at, Extra);
    m_Sheet.m_Headings.insert(at, heading);
    // A cell the encoding cannot hold is written empty, as ChooseColumns does for its extras.
    for (qsizetype row = 0; row < m_ExtraCells.size(); ++row)
        m_ExtraCells[row].insert(index, Fits(cells.at(row)) ? cells.at(row) : QString());
}

// A column of numbers a spreadsheet would take for numbers from its first
// values, whose later values keep leading zeros.
void CSheetGenerator::MakeLateZeros()
{
    CSheetRandom random = ShapeRandom(TestSheetLateZeros);
    if (!Asked(TestSheetLateZeros) || !random.Chance(30))
        return;
    QString heading;
    // Tries the three headings from a random start and gives up where all three are used.
    for (int offset = random.Roll(3), i = 0; i < 3 && heading.isEmpty(); ++i)
        heading = NewHeading(QString::fromUtf16(kSheetLateZeroHeadings[(offset + i) % 3]));
    if (heading.isEmpty())
        return;
    const int count = int(m_Sheet.m_Animals.size());
    // The first 3 to 22 rows, fewer in a short file, hold bare numbers.
    const int bare = std::min(count - 1, 3 + random.Roll(20));
    QStringList cells;
    bool zeros = false;
    for (int row = 0; row < count; ++row) {
        const int number = 1 + random.Roll(999);
        // Later rows are padded to four digits half the time. The last row is padded where none
        // was, so at least one value such as "0007" follows the bare ones.
        const bool padded = row >= bare && (random.Chance(50) || (row == count - 1 && !zeros));
        zeros = zeros || padded;
        cells.append(padded ? QStringLiteral("%1").arg(number, 4, 10, QLatin1Char('0')) : QString::number(number));
    }
    m_LateZeroHeading = heading;
    // The column goes at any place, the end included.
    InsertExtraColumn(random.Roll(int(m_Sheet.m_Columns.size()) + 1), heading, cells);
}

// Notes that hold commas and semicolons, which only their quotes keep in one cell.
void CSheetGenerator::MakeSeparatorNotes()
{
    if (m_Writer != CalcWriter)
        return;
    CSheetRandom random = ShapeRandom(TestSheetCalcQuoted, 2);
    const QString heading = NewHeading(QStringLiteral("Comments"));
    if (heading.isEmpty())
        return;
    QStringList cells;
    for (qsizetype row = 0; row < m_Sheet.m_Animals.size(); ++row)
        cells.append(row == 0 || random.Chance(40) ? QString::fromUtf16(random.Pick(kSheetSeparatorNotes)) : QString());
    InsertExtraColumn(random.Roll(int(m_Sheet.m_Columns.size()) + 1), heading, cells);
}

// A file without a sex column, where a colour tells the sires from the dams; and
// chips numbered like dates.
void CSheetGenerator::MakeSexColours()
{
    CSheetRandom random = ShapeRandom(TestSheetColourSex);
    if (!Asked(TestSheetColourSex) || !random.Chance(30))
        return;
    // Rows named as sire and rows named as dam, the rows whose colours prove the sexes.
    const QSet<int> sires = RowParents(1);
    const QSet<int> dams = RowParents(2);
    // Needs at least one row as sire and one as dam.
    if (sires.isEmpty() || dams.isEmpty())
        return;
    const int language = m_Mixed ? random.Roll(SheetLanguageCount) : m_Language;
    const QString heading = NewHeading(QString::fromUtf16(kSheetUnknownColourHeadings[language]));
    if (heading.isEmpty())
        return;
    const auto &pair = random.Pick(kSheetColourPairs);
    m_Sheet.m_SireColour = QString::fromUtf16(pair[0]);
    m_Sheet.m_DamColour = QString::fromUtf16(pair[1]);
    QStringList cells;
    for (int row = 0; row < m_Sheet.m_Animals.size(); ++row) {
        // Values 0 and 1 give the pair's own colours and higher values a colour from the other
        // table, so rows that are no parent may share a parent's colour.
        const int other = random.Roll(int(std::size(kSheetOtherColours)) + 2);
        cells.append(sires.contains(row)  ? m_Sheet.m_SireColour
                     : dams.contains(row) ? m_Sheet.m_DamColour
                     : other < 2          ? QString::fromUtf16(pair[other])
                                          : QString::fromUtf16(kSheetOtherColours[other - 2]));
    }
    m_SexColourHeading = heading;
    // Tells DropSexColumn, later in ShapeColumns, to remove the sex column.
    m_NoSexColumn = true;
    InsertExtraColumn(random.Roll(int(m_Sheet.m_Columns.size()) + 1), heading, cells);
    // Beside a date column, which their heading does not take from it.
    if (!m_HasDates || !random.Chance(50))
        return;
    // A chip heading already used drops the chip column, and the colour column stays.
    m_ChipHeading = NewHeading(QString::fromUtf16(random.Pick(kSheetChipHeadings)));
    if (m_ChipHeading.isEmpty())
        return;
    QSet<QString> chips;
    QStringList numbers;
    // Each chip is a day from 2005 on within 7000 days, written yyyyMMdd, and no two rows share
    // one.
    while (numbers.size() < m_Sheet.m_Animals.size()) {
        const QString chip = QDate(2005, 1, 1).addDays(random.Roll(7000)).toString(QStringLiteral("yyyyMMdd"));
        if (!chips.contains(chip)) {
            chips.insert(chip);
            numbers.append(chip);
        }
    }
    InsertExtraColumn(random.Roll(int(m_Sheet.m_Columns.size()) + 1), m_ChipHeading, numbers);
}

// Without a sex column the parents' roles tell the sexes.
void CSheetGenerator::DropSexColumn()
{
    CSheetRandom random = ShapeRandom(TestSheetNoSex);
    const bool drop = Asked(TestSheetNoSex) && random.Chance(25);
    // Dropped where drawn, or where MakeSexColours asked for it.
    if (!drop && !m_NoSexColumn)
        return;
    m_NoSexColumn = true;
    const qsizetype column = m_Sheet.m_Columns.indexOf(Sex);
    m_Sheet.m_Columns.removeAt(column);
    m_Sheet.m_Headings.removeAt(column);
    // No sex heading remains, so it counts as known.
    m_Sheet.m_SexHeadingKnown = true;
    m_Sheet.m_SexesFromRoles = true;
    // Every sex-word shape is undone, since no sex column remains to show it.
    m_ForeignSex = -1;
    m_ClubSex = -1;
    m_Sheet.m_OtherSexWords.clear();
    m_Geldings.clear();
    for (int row = 0; row < m_Sheet.m_Animals.size(); ++row) {
        CTestSpreadsheetAnimal &animal = m_Sheet.m_Animals[row];
        // Each row's sex comes from the roles it has as a parent, and its cell is emptied.
        animal.m_Sex = m_Sheet.SexFromRoles(row);
        animal.m_SexCell.clear();
    }
}

void CSheetGenerator::RenameRow(int row, const QString &name)
{
    CTestSpreadsheetAnimal &animal = m_Sheet.m_Animals[row];
    // Frees the old name. The caller must already have reserved the new one, as MakeStrayQuotes
    // does before each call.
    Release(animal.m_Name);
    for (CTestSpreadsheetAnimal &child : m_Sheet.m_Animals) {
        for (CTestSpreadsheetParent *parent : {&child.m_Sire, &child.m_Dam}) {
            // Only parents written by name copy the new name. Parents by ID keep their cells.
            if (parent->m_Kind == CTestSpreadsheetParent::RowParent && parent->m_Row == row && m_Sheet.m_ParentsByName)
                parent->m_Cell = name;
        }
    }
    animal.m_Name = name;
}

// A writer that encloses nothing: no cell may hold a line break, nor begin with
// a quote or hold one but where a stray quote is meant. A few cells are typed
// with a stray quote, on rows apart.
void CSheetGenerator::MakeStrayQuotes()
{
    if (m_Writer != PlainWriter)
        return;
    auto &animals = m_Sheet.m_Animals;
    const auto plain = [](QString text) {
        text.replace(u'\n', u' ');
        text.remove(u'"');
        return text;
    };
    // Takes quotes out of the names and turns line breaks into blanks. A name that changes is made
    // free with a number from 2 and loses any shaped written cell.
    for (int row = 0; row < animals.size(); ++row) {
        const QString name = plain(animals.at(row).m_Name);
        if (name != animals.at(row).m_Name) {
            m_WrittenNames.remove(row);
            // "Rex" with quotes, for example, becomes Rex, or Rex 2 where Rex is taken.
            QString free = name;
            for (int suffix = 2; !Take(free); ++suffix)
                free = QStringLiteral("%1 %2").arg(name).arg(suffix);
            RenameRow(row, free);
        }
        for (QString &cell : m_ExtraCells[row])
            cell = plain(cell);
    }
    // Each outside parent whose value holds a quote gets one plain value, shared by every cell
    // that held it.
    QHash<QString, QString> outside;
    for (CTestSpreadsheetAnimal &animal : animals) {
        for (CTestSpreadsheetParent *parent : {&animal.m_Sire, &animal.m_Dam}) {
            if (parent->m_Kind != CTestSpreadsheetParent::OutsideParent || !parent->m_Cell.contains(u'"'))
                continue;
            if (!outside.contains(parent->m_Cell)) {
                QString free = plain(parent->m_Cell);
                for (int suffix = 2; !Take(free); ++suffix)
                    free = QStringLiteral("%1 %2").arg(plain(parent->m_Cell)).arg(suffix);
                outside.insert(parent->m_Cell, free);
            }
            parent->m_Cell = outside.value(parent->m_Cell);
        }
    }

    // A stream of the shape's own, separate from the writer's choice.
    CSheetRandom random = ShapeRandom(TestSheetStrayQuotes, 1);
    const int nameColumn = int(m_Sheet.m_Columns.indexOf(Name));
    int notesColumn = -1;
    int notesIndex = 0;
    // Finds the notes column by its heading and its index among the extras. The last match wins.
    for (int c = 0, extra = 0; c < m_Sheet.m_Columns.size(); ++c) {
        if (m_Sheet.m_Columns.at(c) != Extra)
            continue;
        if (m_Sheet.m_Headings.at(c) == QString::fromUtf16(kSheetExtraHeadings[SheetNotes])) {
            notesColumn = c;
            notesIndex = extra;
        }
        ++extra;
    }
    // A parent's cell would repeat a stray quote of a name.
    const QSet<int> parents = m_Sheet.m_ParentsByName ? RowParents(1).unite(RowParents(2)) : QSet<int>();
    QList<int> taken;
    // One to three tries. A row within one row of a row already used is skipped, so stray quotes
    // never stand on neighbouring rows.
    for (int cells = 1 + random.Roll(3); cells > 0; --cells) {
        const int row = random.Roll(int(animals.size()));
        if (std::any_of(taken.begin(), taken.end(), [row](int other) { return std::abs(other - row) < 2; }))
            continue;
        // Kinds are compared with the stray quote's values. An inside quote needs a notes column.
        const int kind = random.Roll(3);
        CTestSpreadsheetAnimal &animal = animals[row];
        if (kind == CTestSpreadsheetStrayQuote::Inside) {
            if (notesColumn < 0)
                continue;
            const QString note = QString::fromUtf16(random.Pick(kSheetQuotingNotes));
            m_ExtraCells[row][notesIndex] = note;
            m_Strays.append({row, notesColumn, CTestSpreadsheetStrayQuote::Inside, note});
            taken.append(row);
            continue;
        }
        // A stray in a name needs a name column, a named row that no parent cell names, no shaped
        // cell yet and no formula lead.
        if (nameColumn < 0 || animal.m_Name.isEmpty() || parents.contains(row) || m_WrittenNames.contains(row)
            || QStringView(u"=+-@").contains(animal.m_Name.front()))
            continue;
        const QString call = QString::fromUtf16(random.Pick(kSheetCallNames));
        const QString nick = QString::fromUtf16(random.Pick(kSheetNicknames));
        const bool unclosed = kind == CTestSpreadsheetStrayQuote::Unclosed;
        // Unclosed: the name itself begins with a quote that never closes. Leading: the name is
        // nickname and call name, but the cell writes the nickname in quotes, such as "Pip" Rex.
        const QString name = unclosed ? u'"' + nick + u' ' + call : nick + u' ' + call;
        if (!Take(name))
            continue;
        RenameRow(row, name);
        // Only the leading kind differs between the name and the written cell. An unclosed name is
        // written as it stands.
        const QString written = unclosed ? name : u'"' + nick + QStringLiteral("\" ") + call;
        if (!unclosed)
            m_WrittenNames.insert(row, written);
        m_Strays.append({row, nameColumn, CTestSpreadsheetStrayQuote::EKind(kind), written});
        taken.append(row);
    }
}

// R writes NA for what is missing, bare: no parent, no date, an empty value; and
// the decimal point of its function.
void CSheetGenerator::MakeRMissingValues()
{
    if (m_Writer != RWriter)
        return;
    const QString missing = CTestSpreadsheetAnimal::kMissingWord.toString();
    for (int row = 0; row < m_Sheet.m_Animals.size(); ++row) {
        CTestSpreadsheetAnimal &animal = m_Sheet.m_Animals[row];
        for (CTestSpreadsheetParent *parent : {&animal.m_Sire, &animal.m_Dam}) {
            // An empty no-parent cell becomes NA. A word for no parent stays as written.
            if (parent->m_Kind == CTestSpreadsheetParent::NoParent && parent->m_Cell.isEmpty())
                parent->m_Cell = missing;
        }
        // Only files with a birth column write NA for an empty date.
        if (m_HasDates && animal.m_BirthCell.isEmpty())
            animal.m_BirthCell = missing;
        for (QString &cell : m_ExtraCells[row]) {
            if (cell.isEmpty())
                cell = missing;
        }
    }
    // write.csv2 writes a decimal comma, and the other functions a point.
    const QChar point = m_RFunction == RWriteCsv2 ? u',' : u'.';
    const qsizetype extras = m_ExtraCells.isEmpty() ? 0 : m_ExtraCells.first().size();
    for (qsizetype extra = 0; extra < extras; ++extra) {
        // In a column whose every cell is NA or a number, each separator becomes the function's
        // mark, so "14,5" becomes "14.5" for write.csv.
        const bool numbers = std::all_of(m_ExtraCells.begin(), m_ExtraCells.end(), [&](const QStringList &cells) {
            return cells.at(extra) == missing || SheetIsNumber(cells.at(extra));
        });
        for (QStringList &cells : m_ExtraCells) {
            if (numbers && cells.at(extra) != missing)
                cells[extra].replace(QRegularExpression(QStringLiteral("[.,]")), QString(point));
        }
    }
}

// Lines among the rows that are no animal, and a preamble of notes above the
// headings with, in some files, a title of a few kilobytes.
void CSheetGenerator::MakeNotRows()
{
    CSheetRandom random = ShapeRandom(TestSheetNotRows);
    if (!Asked(TestSheetNotRows) || !random.Chance(30))
        return;
    const int rows = int(m_Sheet.m_Animals.size());
    const qsizetype width = m_Sheet.m_Columns.size();
    // Pads a line to the rows' width with empty cells.
    const auto padded = [width](QStringList cells) {
        while (cells.size() < width)
            cells.append(QString());
        return cells;
    };
    const auto text = [](const QStringList &cells) {
        QStringList values;
        for (const QString &cell : cells) {
            if (!cell.isEmpty())
                values.append(cell);
        }
        return values.join(u' ');
    };
    for (int lines = 1 + random.Roll(4); lines > 0; --lines) {
        CTestSpreadsheetLine line;
        // Keyed to precede one of rows 1 to rows - 1, never the first row.
        int before = 1 + random.Roll(rows - 1);
        switch (random.Roll(3)) {
        case 0: {
            QString value = QString::fromUtf16(random.Pick(kSheetOneValueLines));
            value.replace(QStringLiteral("%1"), QString::number(2 + random.Roll(8)));
            value.replace(QStringLiteral("%2"), QChar(char16_t(u'A' + random.Roll(6))));
            line.m_Kind = CTestSpreadsheetLine::OneValue;
            // Half the one-value lines are padded to the width.
            line.m_Cells = random.Chance(50) ? padded({value}) : QStringList{value};
            break;
        }
        case 1: {
            line.m_Kind = CTestSpreadsheetLine::Subtotal;
            line.m_Cells = padded({QString::fromUtf16(random.Pick(kSheetSubtotalLabels))});
            for (int numbers = 1 + random.Roll(2); numbers > 0; --numbers) {
                // One or two numbers in cells from the second on, whole or with one decimal. A
                // cell drawn twice keeps the last.
                line.m_Cells[1 + random.Roll(int(width) - 1)] =
                    random.Chance(50) ? QString::number(1 + random.Roll(60))
                                      : QStringLiteral("%1.%2").arg(10 + random.Roll(90)).arg(1 + random.Roll(9));
            }
            break;
        }
        default:
            line.m_Kind = CTestSpreadsheetLine::SubHeading;
            line.m_Cells = padded({QString::fromUtf16(random.Pick(kSheetSubHeadings))});
            // A sub-heading goes before the first row four times in ten.
            before = random.Chance(40) ? 0 : before;
            break;
        }
        line.m_Text = text(line.m_Cells);
        m_NotRowLines.append({before, line});
    }
    // stable_sort keeps the drawing order among lines before the same row.
    std::stable_sort(m_NotRowLines.begin(), m_NotRowLines.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    // Half the files with such lines also get a preamble of 10 to 20 lines.
    if (!random.Chance(50))
        return;
    const bool paddedNotes = random.Chance(50);
    for (int lines = 10 + random.Roll(11); lines > 0; --lines) {
        CTestSpreadsheetLine line;
        line.m_Kind = CTestSpreadsheetLine::Preamble;
        const QString value = QString::fromUtf16(random.Pick(kSheetPreambleValues));
        line.m_Cells = random.Chance(70) ? QStringList{QString::fromUtf16(random.Pick(kSheetPreambleLabels)), value}
                                         : QStringList{value};
        if (paddedNotes)
            line.m_Cells = padded(line.m_Cells);
        line.m_Text = text(line.m_Cells);
        m_PreambleLines.append(line);
    }
    // Four of ten preambles also hold one long line, inserted at any place.
    if (random.Chance(40)) {
        CTestSpreadsheetLine title;
        title.m_Kind = CTestSpreadsheetLine::Preamble;
        // 3000 to 7999 characters. Sentences are added until the length is reached, so the line
        // may run one sentence past it.
        const int bytes = 3000 + random.Roll(5000);
        while (title.m_Text.size() < bytes)
            title.m_Text += (title.m_Text.isEmpty() ? QString() : QStringLiteral(" "))
                            + QString::fromUtf16(random.Pick(kSheetLongTitleSentences));
        title.m_Cells = {title.m_Text};
        m_PreambleLines.insert(random.Roll(int(m_PreambleLines.size()) + 1), title);
    }
}

bool CSheetGenerator::ParentsProvable(bool sire) const
{
    // Counts filled parent cells, row or outside, and row parents. The parents are provable where
    // at least two row parents make more than half: 5 of 9 pass, 4 of 8 do not.
    int cells = 0;
    int rows = 0;
    for (const CTestSpreadsheetAnimal &animal : std::as_const(m_Sheet.m_Animals)) {
        const CTestSpreadsheetParent &parent = sire ? animal.m_Sire : animal.m_Dam;
        cells += parent.m_Kind != CTestSpreadsheetParent::NoParent ? 1 : 0;
        rows += parent.m_Kind == CTestSpreadsheetParent::RowParent ? 1 : 0;
    }
    // Empty cells for no parent count neither way.
    return rows >= 2 && rows * 2 > cells;
}

// Of the forms that write a parent otherwise than its key, a file has one: the
// first of those asked for that its draw takes. pandas' floats are drawn with the writer.
void CSheetGenerator::ChooseParentForm()
{
    // Only files keyed by IDs that parents name, without numeric IDs, can write parents otherwise.
    if (!m_Sheet.m_HasIdColumn || m_Sheet.m_ParentsByName || m_NumericIds)
        return;
    CSheetRandom zeros = ShapeRandom(TestSheetLostZeros);
    CSheetRandom inCell = ShapeRandom(TestSheetKeyInCell);
    // Priority: pandas floats, then lost zeros, then name and key. Each form after the first
    // applies only where asked, and the last needs a name column.
    if (m_PandasFloats)
        m_ParentForm = ParentAsFloat;
    else if (Asked(TestSheetLostZeros) && zeros.Chance(35))
        m_ParentForm = ParentWithoutZeros;
    else if (Asked(TestSheetKeyInCell) && m_Sheet.m_HasNameColumn && inCell.Chance(35))
        m_ParentForm = ParentNameAndKey;
}

// Integer keys for pandas' floats, four digits with leading zeros for a
// spreadsheet to drop; and no parent outside the file, whose cell's key would
// name no animal: which animal it is would be the import's guess.
void CSheetGenerator::MakeParentFormKeys()
{
    if (m_ParentForm == ParentAsKey)
        return;
    auto &animals = m_Sheet.m_Animals;
    // Name and key keeps the IDs. The other two forms renumber every row.
    if (m_ParentForm != ParentNameAndKey) {
        CSheetRandom random = ShapeRandom(TestSheetLostZeros, 1);
        const bool floats = m_ParentForm == ParentAsFloat;
        for (const CTestSpreadsheetAnimal &animal : std::as_const(animals))
            Release(animal.m_Id);
        // Renumbering replaces stud-book IDs, so Describe no longer reports them.
        m_RegistryIds = false;
        // Float IDs start from 100000 to 899999. IDs that lose zeros start from 0 to 49.
        int number = floats ? 100000 + random.Roll(800000) : random.Roll(50);
        for (CTestSpreadsheetAnimal &animal : animals) {
            QString id;
            // All zeros would be "no parent".
            do {
                // Steps of one, or of up to 40 three times in ten.
                number += 1 + (random.Chance(30) ? random.Roll(40) : 0);
                // A lost-zeros ID is the number modulo 10000 in four digits, so 42 gives "0042". A
                // multiple of 10000 would give "0000" and is skipped.
                id = floats ? QString::number(number) : QStringLiteral("%1").arg(number % 10000, 4, 10, QLatin1Char('0'));
            } while (number % 10000 == 0 || !Take(id));
            animal.m_Id = id;
        }
    }
    for (CTestSpreadsheetAnimal &animal : animals) {
        // Outside parents are cleared in every form. With floats, no-parent cells are cleared too,
        // so an empty cell stands for no parent.
        for (CTestSpreadsheetParent *parent : {&animal.m_Sire, &animal.m_Dam}) {
            // pandas writes a missing value as nothing.
            if (parent->m_Kind == CTestSpreadsheetParent::OutsideParent
                || (m_ParentForm == ParentAsFloat && parent->m_Kind == CTestSpreadsheetParent::NoParent))
                *parent = CTestSpreadsheetParent();
        }
    }
}

// Once the names are final: a parent's cell as the form writes the key it names.
void CSheetGenerator::WriteParentsOtherwise()
{
    if (m_ParentForm == ParentAsKey)
        return;
    auto &animals = m_Sheet.m_Animals;
    for (CTestSpreadsheetAnimal &animal : animals) {
        for (CTestSpreadsheetParent *parent : {&animal.m_Sire, &animal.m_Dam}) {
            if (parent->m_Kind != CTestSpreadsheetParent::RowParent)
                continue;
            const CTestSpreadsheetAnimal &named = animals.at(parent->m_Row);
            // Starts from the named row's ID as it is now written.
            QString cell = named.m_Id;
            switch (m_ParentForm) {
            case ParentAsFloat:
                // Float IDs hold no zeros to lose: "123456" becomes "123456.0".
                cell += QStringLiteral(".0");
                break;
            case ParentWithoutZeros:
                // "0042" becomes "42", and a cell keeps at least one digit.
                while (cell.size() > 1 && cell.startsWith(u'0'))
                    cell.remove(0, 1);
                break;
            case ParentNameAndKey:
                // "Rex (0042)". A nameless row keeps the bare ID.
                if (!named.m_Name.isEmpty())
                    cell = QStringLiteral("%1 (%2)").arg(named.m_Name, named.m_Id);
                break;
            case ParentAsKey:
                break;
            }
            parent->m_Cell = cell;
        }
    }
}

// An old genealogy: dates year first, a generation every 25 years from a year
// before 1000, written as R writes them ("742-04-02").
void CSheetGenerator::MakeEarlyYears()
{
    CSheetRandom random = ShapeRandom(TestSheetEarlyYears);
    if (!Asked(TestSheetEarlyYears) || !m_HasDates || !random.Chance(20))
        return;
    m_EarlyYears = true;
    // Clears any wordy style, and overrides the date format drawn earlier.
    m_DateStyle.clear();
    m_DateFormat = {SSheetDateFormat::YearFirst, u'-', false, true};
    m_Sheet.m_DateFormat = m_DateFormat.Name();
    // The first year is 500 to 979.
    const int first = 500 + random.Roll(480);
    auto &animals = m_Sheet.m_Animals;
    for (int row = 0; row < animals.size(); ++row) {
        CTestSpreadsheetAnimal &animal = animals[row];
        if (!animal.m_Birth.isValid())
            continue;
        // The year is first + 25 per generation + 0 to 19: first 600, generation 2 and a roll of 5
        // give 655. Rows without a date stay without.
        const int year = first + 25 * m_Generations.at(row) + random.Roll(20);
        const int month = 1 + random.Roll(12);
        animal.m_Birth = QDate(year, month, 1 + random.Roll(QDate(year, month, 1).daysInMonth()));
        animal.m_BirthCell = m_DateFormat.Write(animal.m_Birth);
    }
}

// The year of birth alone, as a number.
void CSheetGenerator::MakeBirthYears()
{
    CSheetRandom random = ShapeRandom(TestSheetBirthYears);
    if (!Asked(TestSheetBirthYears) || !m_HasDates || m_EarlyYears || !random.Chance(20))
        return;
    // The column's heading becomes the years heading in ShapeColumns.
    m_Sheet.m_BirthYears = true;
    m_DateStyle.clear();
    // Dates and QDate values stay, and only the cells show years.
    m_Sheet.m_DateFormat = QStringLiteral("yyyy");
    for (CTestSpreadsheetAnimal &animal : m_Sheet.m_Animals) {
        if (animal.m_Birth.isValid())
            animal.m_BirthCell = QString::number(animal.m_Birth.year());
    }
}

// A club's sex words under its own language's heading, where the parents' roles
// prove them too: at least two sires and two dams have rows, and their cells
// always write their sex. The Italian column mixes in M and F.
void CSheetGenerator::MakeClubSexWords()
{
    CSheetRandom random = ShapeRandom(TestSheetClubSex);
    if (!Asked(TestSheetClubSex) || m_ForeignSex >= 0)
        return;
    // The first draw is made before the parent counts are checked.
    const bool first = random.Chance(35);
    // Needs two row sires and two row dams, so the roles prove the sexes.
    if (RowParents(1).size() < 2 || RowParents(2).size() < 2)
        return;
    // The words under a heading no table knows keep their draws; the other
    // languages' come in files of their own.
    CSheetRandom vocabulary = ShapeRandom(TestSheetClubSex, 1);
    // Without the first draw, the vocabulary stream gives a language's club words three times in
    // ten.
    if (!first && !vocabulary.Chance(30))
        return;
    constexpr int kUnknownHeadings = 2;
    // The first two table entries are the ones under unknown headings, and the rest belong to
    // languages.
    const int clubSex = first ? random.Roll(kUnknownHeadings)
                              : kUnknownHeadings + vocabulary.Roll(int(std::size(kSheetClubSexes)) - kUnknownHeadings);
    const SSheetClubSex &club = kSheetClubSexes[clubSex];
    const QString male = QString::fromUtf16(club.m_Male);
    const QString female = QString::fromUtf16(club.m_Female);
    // A word or heading outside the encoding cancels the shape, leaving m_ClubSex unset.
    if (!Fits(male) || !Fits(female) || !Fits(QString::fromUtf16(club.m_Heading)))
        return;
    m_ClubSex = clubSex;
    const bool mixed = club.m_OtherMale != nullptr;
    for (CTestSpreadsheetAnimal &animal : m_Sheet.m_Animals) {
        // Where the club has other words, four cells in ten take them.
        const bool other = mixed && random.Chance(40);
        if (animal.m_SexCell == m_Male)
            animal.m_SexCell = other ? QString::fromUtf16(club.m_OtherMale) : male;
        else if (animal.m_SexCell == m_Female)
            animal.m_SexCell = other ? QString::fromUtf16(club.m_OtherFemale) : female;
    }
    m_Male = male;
    m_Female = female;
    m_Sheet.m_SexWords = male + u'/' + female;
    // Describe reports the mixed words.
    if (mixed)
        m_Sheet.m_OtherSexWords = QString::fromUtf16(club.m_OtherMale) + u'/' + QString::fromUtf16(club.m_OtherFemale);
}

// Two exports pasted into one file: the heading line again among the rows.
void CSheetGenerator::MakeRepeatedHeading()
{
    CSheetRandom random = ShapeRandom(TestSheetRepeatedHeading);
    const int rows = int(m_Sheet.m_Animals.size());
    if (!Asked(TestSheetRepeatedHeading) || rows < 2 || !random.Chance(30))
        return;
    CTestSpreadsheetLine line;
    line.m_Kind = CTestSpreadsheetLine::RepeatedHeading;
    // The copy matches the heading line Write writes, without the row-number cell for write.table.
    line.m_Cells = m_Sheet.m_HeadingSkipsRowNumbers ? m_Sheet.m_Headings.mid(1) : m_Sheet.m_Headings;
    // Precedes one of rows 1 to rows - 1, so a first export with rows always comes before it.
    const int before = 1 + random.Roll(rows - 1);
    // The second export's heading in lower case, or its columns in another
    // order, the rows below it in that order too: the columns of headings,
    // where no two are alike, change places; those without one stay.
    const int variant = random.Roll(3);
    // Lower case one time in three. Reordering is tried one time in three.
    if (variant == 1) {
        for (QString &cell : line.m_Cells)
            cell = cell.toLower();
    }
    QList<int> headed;
    QSet<QString> distinct;
    // headed lists the columns with a heading, and distinct counts those headings case-folded.
    for (int c = 0; c < line.m_Cells.size(); ++c) {
        if (!line.m_Cells.at(c).isEmpty()) {
            headed.append(c);
            distinct.insert(line.m_Cells.at(c).toCaseFolded());
        }
    }
    // Reordering needs a heading cell over every column, at least two headed columns, and no two
    // headings alike in any case.
    if (variant == 2 && !m_Sheet.m_HeadingSkipsRowNumbers && headed.size() >= 2 && distinct.size() == headed.size()) {
        QList<int> order(line.m_Cells.size());
        std::iota(order.begin(), order.end(), 0);
        QList<int> moved = headed;
        // Rotating by one to size - 1 moves every headed column. headed {0, 1, 3} rotated by one
        // gives moved {1, 3, 0} and order {1, 3, 2, 0}: place 0 now shows column 1's heading.
        std::rotate(moved.begin(), moved.begin() + 1 + random.Roll(int(moved.size()) - 1), moved.end());
        for (int i = 0; i < headed.size(); ++i)
            order[headed.at(i)] = moved.at(i);
        QStringList cells;
        for (const int from : std::as_const(order))
            cells.append(line.m_Cells.at(from));
        line.m_Cells = cells;
        // Write uses m_Order for the rows below this line.
        line.m_Order = order;
    }
    QStringList values;
    for (const QString &cell : std::as_const(line.m_Cells)) {
        if (!cell.isEmpty())
            values.append(cell);
    }
    line.m_Text = values.join(u' ');
    // Keyed by the row it precedes, and re-sorted with the other such lines.
    m_NotRowLines.append({before, line});
    std::stable_sort(m_NotRowLines.begin(), m_NotRowLines.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
}

// The script is picked from the copied stream, and later words come from the same stream.
CSheetMadeUpWords::CSheetMadeUpWords(const CSheetRandom &random)
    : m_Random(random)
    , m_Script(&m_Random.Pick(kSheetScripts))
{
}

QString CSheetMadeUpWords::Syllable()
{
    const SSheetScript &script = *m_Script;
    // A script without consonants writes a single character from m_First to m_Last, both included.
    if (!script.m_Consonants)
        return QChar(char16_t(script.m_First + m_Random.Roll(script.m_Last - script.m_First + 1)));
    const QStringView consonants(script.m_Consonants);
    // Draws one letter of the given set.
    const auto letter = [this](QStringView letters) { return letters.at(m_Random.Roll(int(letters.size()))); };
    QString syllable(letter(consonants));
    // Without vowels, a syllable is a single consonant.
    if (!script.m_Vowels)
        return syllable;
    // Latin's vowels carry the marks that keep its words out of any language's
    // lists; an abjad writes a long vowel at times.
    const bool abjad = script.m_Abjad;
    // Other scripts always add a vowel, and a closing consonant in 15 of 100. Abjads add a vowel
    // in 40 of 100 and never a closing consonant.
    if (!abjad || m_Random.Chance(40))
        syllable += letter(QStringView(script.m_Vowels));
    if (!abjad && m_Random.Chance(15))
        syllable += letter(consonants);
    return syllable;
}

QString CSheetMadeUpWords::Word()
{
    QString word;
    // m_Syllables syllables, or one more.
    for (int syllables = m_Script->m_Syllables + m_Random.Roll(2); syllables > 0; --syllables)
        word += Syllable();
    return word;
}

QString CSheetMadeUpWords::Capitalised()
{
    QString word = Word();
    // Capitals only in scripts that have them.
    if (m_Script->m_Capitals)
        word[0] = word.at(0).toUpper();
    return word;
}

QString CSheetMadeUpWords::Name()
{
    // Two capitalised words four times in ten, and otherwise one.
    return m_Random.Chance(40) ? Capitalised() + u' ' + Capitalised() : Capitalised();
}

QString CSheetMadeUpWords::RegistryNumber()
{
    // Six to eight digits, the first never 0.
    QString digits = QString::number(1 + m_Random.Roll(9));
    for (int count = 5 + m_Random.Roll(3); count > 0; --count)
        digits += QChar(char16_t(u'0' + m_Random.Roll(10)));
    // Half the numbers are bare digits.
    if (m_Random.Chance(50))
        return digits;
    // A syllable, upper case where the script has capitals, then a hyphen or a blank, then the
    // digits.
    QString letters = Syllable();
    if (m_Script->m_Capitals)
        letters = letters.toUpper();
    return letters + (m_Random.Chance(50) ? QStringLiteral("-") : QStringLiteral(" ")) + digits;
}

// A file of made-up words: its headings, names, sex words and words for no
// parent are of one script and no language, so that only the file's own
// evidence reads them. One key, IDs or names, that the parents name; names
// beside IDs would be one more column of text to the import.
void CSheetGenerator::MakeMadeUpConventions()
{
    if (!Asked(TestSheetMadeUp))
        return;
    m_MadeUp.emplace(ShapeRandom(TestSheetMadeUp));
    CSheetRandom random = ShapeRandom(TestSheetMadeUp, 1);
    // Only Latin's letters would fit a code page of the West; the others need Unicode.
    m_Windows1252 = false;
    // Overrides whatever encoding ChooseConventions or ChooseWriter set.
    m_Sheet.m_Codec = QStringLiteral("UTF-8");
    m_Sheet.m_Script = m_MadeUp->ScriptName();
    m_Sheet.m_Language = QStringLiteral("made-up");
    // One key column: IDs where parents go by ID, names where they go by name.
    m_Sheet.m_HasIdColumn = !m_Sheet.m_ParentsByName;
    m_Sheet.m_HasNameColumn = m_Sheet.m_ParentsByName;
    // One case for every word drawn here.
    const bool capitals = random.Chance(40);
    // Draws until Take accepts, so the sex words and no-parent words differ from each other and
    // from every reserved value.
    const auto word = [&]() {
        for (;;) {
            const QString made = capitals ? m_MadeUp->Capitalised() : m_MadeUp->Word();
            if (Take(made))
                return made;
        }
    };
    m_Male = word();
    m_Female = word();
    m_MadeUpUnknownSex = word();
    m_Sheet.m_SexWords = m_Male + u'/' + m_Female;
    // Keeps the empty cell where it was drawn and replaces every other word with one or two
    // made-up words.
    const bool empty = m_NoParentWords.contains(QString());
    m_NoParentWords = empty ? QStringList{QString()} : QStringList();
    for (int words = 1 + random.Roll(2); words > 0; --words)
        m_NoParentWords.append(word());
    // Half the files get a made-up word for a missing value.
    if (random.Chance(50))
        m_Sheet.m_MissingWord = word();
}

// The words the rows write: a third word of the sex column for the sexes no
// table knows, and the missing value's word in some empty cells of dates.
void CSheetGenerator::MakeMadeUpRows()
{
    if (!m_MadeUp)
        return;
    CSheetRandom random = ShapeRandom(TestSheetMadeUp, 2);
    for (CTestSpreadsheetAnimal &animal : m_Sheet.m_Animals) {
        // A row with an unknown-sex word gets the file's made-up word for it.
        if (animal.HasUnknownSexWord())
            animal.m_SexCell = m_MadeUpUnknownSex;
        // An empty birth cell takes the missing value's word six times in ten.
        if (m_HasDates && !m_Sheet.m_MissingWord.isEmpty() && animal.m_BirthCell.isEmpty() && random.Chance(60))
            animal.m_BirthCell = m_Sheet.m_MissingWord;
    }
    // Runs after MakeParentInBothRoles and the other row shapes, so the no-parent words are final.
    ProveNoParentWords();
}

// A word for no parent written as both parents of one row cannot be an
// animal, which would be the row's sire and its dam: each word the file uses
// is so written once at least, or its cells are left empty.
void CSheetGenerator::ProveNoParentWords()
{
    CSheetRandom random = ShapeRandom(TestSheetMadeUp, 3);
    auto &animals = m_Sheet.m_Animals;
    QList<int> orphans;
    QStringList used;
    // orphans lists rows with no parent in either role, and used each nonempty no-parent word
    // once, in order.
    for (int row = 0; row < animals.size(); ++row) {
        const CTestSpreadsheetAnimal &animal = animals.at(row);
        if (animal.m_Sire.m_Kind == CTestSpreadsheetParent::NoParent
            && animal.m_Dam.m_Kind == CTestSpreadsheetParent::NoParent)
            orphans.append(row);
        for (const CTestSpreadsheetParent *parent : {&animal.m_Sire, &animal.m_Dam}) {
            if (parent->m_Kind == CTestSpreadsheetParent::NoParent && !parent->m_Cell.isEmpty()
                && !used.contains(parent->m_Cell))
                used.append(parent->m_Cell);
        }
    }
    // The rows that prove a word already are kept for it.
    QStringList unproven;
    for (const QString &word : std::as_const(used)) {
        // A word already written as both parents of some orphan claims that row, which leaves the
        // pool so no other word takes it.
        const auto proving = std::find_if(orphans.begin(), orphans.end(), [&](int row) {
            return animals.at(row).m_Sire.m_Cell == word && animals.at(row).m_Dam.m_Cell == word;
        });
        if (proving == orphans.end())
            unproven.append(word);
        else
            orphans.erase(proving);
    }
    for (const QString &word : std::as_const(unproven)) {
        // An unproven word takes both cells of a free orphan.
        if (!orphans.isEmpty()) {
            CTestSpreadsheetAnimal &animal = animals[orphans.takeAt(random.Roll(int(orphans.size())))];
            animal.m_Sire.m_Cell = word;
            animal.m_Dam.m_Cell = word;
            continue;
        }
        // Where no orphan is left, the word's cells are emptied in every row.
        for (CTestSpreadsheetAnimal &animal : animals) {
            for (CTestSpreadsheetParent *parent : {&animal.m_Sire, &animal.m_Dam}) {
                if (parent->m_Kind == CTestSpreadsheetParent::NoParent && parent->m_Cell == word)
                    parent->m_Cell.clear();
            }
        }
    }
}

// A registry's numbers beside the key, unique like it, but named by no
// parent; every heading made up; the missing value's word in some empty cells.
void CSheetGenerator::MakeMadeUpColumns()
{
    if (!m_MadeUp)
        return;
    CSheetRandom random = ShapeRandom(TestSheetMadeUp, 4);
    auto &headings = m_Sheet.m_Headings;
    // Half the empty extra cells take the missing value's word.
    if (!m_Sheet.m_MissingWord.isEmpty()) {
        for (QStringList &cells : m_ExtraCells) {
            for (QString &cell : cells) {
                if (cell.isEmpty() && random.Chance(50))
                    cell = m_Sheet.m_MissingWord;
            }
        }
    }
    QStringList numbers;
    for (qsizetype row = 0; row < m_Sheet.m_Animals.size(); ++row) {
        QString number;
        // Nine rows in ten get a registry number, reserved through Take, and the rest stay empty.
        if (!random.Chance(10)) {
            do
                number = m_MadeUp->RegistryNumber();
            while (!Take(number));
        }
        numbers.append(number);
    }
    // The key column is the name column or the ID column, by what the parents name.
    const int key = int(m_Sheet.m_Columns.indexOf(m_Sheet.m_ParentsByName ? Name : Id));
    // The registry column goes right before or right after the key column. Inserting at the key's
    // place pushes the key one to the right.
    const int registry = key + (random.Chance(50) ? 1 : 0);
    InsertExtraColumn(registry, QString(), numbers);
    QSet<QString> made;
    for (int c = 0; c < headings.size(); ++c) {
        // Every heading becomes a made-up name, except empty ones other than the registry's and
        // the row-number column's.
        if ((headings.at(c).isEmpty() && c != registry) || m_Sheet.m_Columns.at(c) == RowNumber)
            continue;
        QString heading;
        do
            heading = m_MadeUp->Name();
        while (made.contains(heading.toCaseFolded()));
        // The names are drawn until no two headings are alike in any case.
        made.insert(heading.toCaseFolded());
        // Keeps the colour heading in step, so ShapeColumns still finds its column.
        if (!m_SexColourHeading.isEmpty() && headings.at(c) == m_SexColourHeading)
            m_SexColourHeading = heading;
        if (c == registry)
            m_RegistryHeading = heading;
        headings[c] = heading;
    }
    // A made-up heading over a sex column is unknown, so the heading counts as known only where
    // the file has no sex column.
    m_Sheet.m_SexHeadingKnown = !m_Sheet.m_Columns.contains(Sex);
}

// No heading line, one, or two, the upper naming groups of columns; a
// separator after every line's last cell; and rows written again whole, as
// where two exports overlap.
void CSheetGenerator::MakeMadeUpLines()
{
    if (!m_MadeUp)
        return;
    CSheetRandom random = ShapeRandom(TestSheetMadeUp, 5);
    const int lines = random.Roll(100);
    // Below 20 there is no heading line, below 75 one, and otherwise two.
    m_HeadingLines = lines < 20 ? 0 : lines < 75 ? 1 : 2;
    // Without a heading line, the columns have no names the import could give.
    if (m_HeadingLines == 0) {
        for (QString &heading : m_Sheet.m_Headings)
            heading.clear();
    }
    // A trailing separator is written as an empty column at the end, without a heading.
    m_TrailingSeparator = random.Chance(30);
    if (m_TrailingSeparator) {
        m_Sheet.m_Columns.append(Empty);
        m_Sheet.m_Headings.append(QString());
    }
    // The upper line is as wide as every column, trailing ones included.
    if (m_HeadingLines == 2) {
        const qsizetype width = m_Sheet.m_Columns.size();
        CTestSpreadsheetLine &upper = m_Sheet.m_UpperHeading;
        upper.m_Kind = CTestSpreadsheetLine::UpperHeading;
        upper.m_Cells = QStringList(width, QString());
        QStringList words;
        // Words stand every one to three columns, each place filled half the time. They differ
        // from every heading and from each other.
        for (qsizetype c = 0; c < width; c += 1 + random.Roll(3)) {
            if (!random.Chance(50))
                continue;
            QString word;
            do
                word = m_MadeUp->Name();
            while (m_Sheet.m_Headings.contains(word, Qt::CaseInsensitive) || words.contains(word));
            upper.m_Cells[c] = word;
            words.append(word);
        }
        // Where no word came up, column 0 gets one, so the upper line is never empty.
        if (words.isEmpty()) {
            words.append(m_MadeUp->Name());
            upper.m_Cells[0] = words.first();
        }
        upper.m_Text = words.join(u' ');
    }
    const int rows = int(m_Sheet.m_Animals.size());
    // Needs at least three rows, and then repeats rows four times in ten.
    if (rows < 3 || !random.Chance(40))
        return;
    for (int repeats = 1 + random.Roll(2); repeats > 0; --repeats) {
        // Rows 0 to rows - 3, so at least one later row remains.
        const int row = random.Roll(rows - 2);
        const CTestSpreadsheetAnimal &animal = m_Sheet.m_Animals.at(row);
        // A line break inside a cell would make the repeated lines lines of cells.
        const QStringList cells = m_ExtraCells.at(row)
                                  + QStringList{animal.m_Name, animal.m_Sire.m_Cell, animal.m_Dam.m_Cell};
        // Rows with a line break inside a cell are not repeated.
        const bool oneLine = std::none_of(cells.begin(), cells.end(),
                                          [](const QString &cell) { return cell.contains(u'\n'); });
        if (!oneLine)
            continue;
        CTestSpreadsheetLine line;
        line.m_Kind = CTestSpreadsheetLine::RepeatedRow;
        line.m_Row = row;
        // Keyed before a row from the next one to the last. Row 4 of 10 goes before one of rows 5
        // to 9.
        m_NotRowLines.append({row + 1 + random.Roll(rows - row - 1), line});
    }
    std::stable_sort(m_NotRowLines.begin(), m_NotRowLines.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
}
