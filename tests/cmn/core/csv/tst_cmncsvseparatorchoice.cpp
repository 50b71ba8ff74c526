#include "cmncsvformat.h"
#include "cmncsvseparatorchoice.h"
#include "sheetgenerator.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

const QStringList kHeadings{"ID", "Name", "Sire", "Born", "Weaned", "Weight", "Height", "Time", "Note"};

bool IsHeadingLine(const QStringList &fields)
{
    return std::all_of(fields.cbegin(), fields.cend(),
                       [](const QString &field) { return kHeadings.contains(field.trimmed(), Qt::CaseInsensitive); });
}

// A small table of typed cells written as a spreadsheet or a program would:
// dates of one shape a column, decimals, IDs and names, a heading line of words
// or none, a value holding the separator enclosed in quotes, or columns aligned
// by runs of blanks; as pandas writes, a first column of row numbers under an
// empty heading; a date given roughly on some rows ("ca. 2005"), stud-book
// numbers of which most hold a "-" and a "/" ("KC-AB1234/19"), and a line of
// the total below.
class CTypedTable
{
public:
    explicit CTypedTable(quint32 seed)
        : m_Random(seed)
    {
        static const QList<QChar> kSeparators{u'\t', u';', u',', u'|', u' '};
        m_Separator = kSeparators.at(m_Random.bounded(int(kSeparators.size())));
        const int columns = m_Random.bounded(2, 7);
        for (int column = 0; column < columns; ++column)
            m_Kinds.append(m_Random.bounded(kKinds));
        const int rows = m_Random.bounded(3, 26);
        if (m_Random.bounded(3) > 0) {
            QStringList heading;
            if (m_RowNumbers)
                heading.append(QString());
            for (int column = 0; column < columns; ++column)
                heading.append(kHeadings.at(m_Random.bounded(int(kHeadings.size()))));
            m_Table.append(heading);
        }
        for (int row = 0; row < rows; ++row) {
            QStringList cells;
            if (m_RowNumbers)
                cells.append(QString::number(row));
            for (int column = 0; column < columns; ++column)
                cells.append(Cell(m_Kinds.at(column), row));
            m_Table.append(cells);
        }
        // A table printed in columns is left without a total: its one value
        // bridges the columns, which the alignment does not prove past.
        if (m_Separator != u' ' && m_Random.bounded(3) == 0)
            m_Total = QStringLiteral("Total: %1").arg(rows);
    }

    QChar Separator() const { return m_Separator; }

    QStringList Lines() const
    {
        QStringList lines = m_Separator == u' ' ? AlignedLines() : SeparatedLines();
        if (!m_Total.isEmpty())
            lines.append(m_Total);
        return lines;
    }

private:
    enum EKind { KindId, KindName, KindDecimal, KindDate, KindDateTime, KindStudBook, kKinds };

    QStringList SeparatedLines() const
    {
        QStringList lines;
        for (const QStringList &cells : m_Table) {
            QStringList written;
            for (const QString &cell : cells)
                written.append(cell.contains(m_Separator) ? u'"' + cell + u'"' : cell);
            lines.append(written.join(m_Separator));
        }
        return lines;
    }

    QString Cell(int kind, int row)
    {
        // A few cells of every column are empty or hold R's NA.
        if (row > 0 && m_Random.bounded(12) == 0)
            return m_Random.bounded(2) ? QString() : QStringLiteral("NA");
        const int day = m_Random.bounded(1, 29);
        const int month = m_Random.bounded(1, 13);
        const int year = m_Random.bounded(1980, 2025);
        const auto two = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QChar(u'0')); };
        static const QStringList kWords{"Rex", "Bella", "vom", "Berg", "Max", "of", "Kent", "Ida", "Tiny"};
        static const QStringList kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
        switch (kind) {
        case KindId:
            return QString::number(100 + row);
        case KindName: {
            QStringList words;
            for (int word = m_Random.bounded(1, 4); word > 0; --word)
                words.append(kWords.at(m_Random.bounded(int(kWords.size()))));
            return words.join(u' ');
        }
        case KindStudBook:
            // Read by "/", the number after it and a column of numbers next
            // make a decimal that the file's own separator splits.
            if (m_Random.bounded(4) == 0)
                return QStringLiteral("NL %1 %2").arg(m_Random.bounded(100, 1000)).arg(m_Random.bounded(100, 1000));
            return QStringLiteral("KC-%1%2/%3")
                .arg(QChar(u'A' + m_Random.bounded(26)))
                .arg(m_Random.bounded(1000, 10000))
                .arg(two(m_Random.bounded(100)));
        case KindDecimal:
            // The decimal mark of a column is one: a point, or a comma where
            // the file is not separated by commas (a comma's file encloses it).
            return QStringLiteral("%1%2%3")
                .arg(m_Random.bounded(1, 90))
                .arg(QChar(m_DecimalComma ? u',' : u'.'))
                .arg(m_Random.bounded(1, 10));
        case KindDate:
        case KindDateTime:
            // A date known only roughly, as a breeder writes it in a file
            // separated by a mark.
            if (m_Separator != u' ' && m_Random.bounded(6) == 0)
                return QStringLiteral("%1 %2").arg(m_Random.bounded(2) ? QStringLiteral("ca.") : QStringLiteral("spring")).arg(year);
            if (kind == KindDateTime)
                return QStringLiteral("%1-%2-%3 %4:%5:00")
                    .arg(year)
                    .arg(two(month), two(day), two(m_Random.bounded(24)), two(m_Random.bounded(60)));
            switch (m_DateShape) {
            case 0:
                return QStringLiteral("%1-%2-%3").arg(year).arg(two(month), two(day));
            case 1:
                return QStringLiteral("%1.%2.%3").arg(two(day), two(month)).arg(year);
            case 2:
                return QStringLiteral("%1/%2/%3").arg(two(month), two(day)).arg(year);
            case 3:
                return QStringLiteral("%1-%2-%3").arg(two(day), kMonths.at(month - 1)).arg(year);
            default:
                return QStringLiteral("%1/%2/%3").arg(year).arg(two(month), two(day));
            }
        default:
            Q_UNREACHABLE();
        }
    }

    // Two blanks or more after each column's widest value.
    QStringList AlignedLines() const
    {
        QList<qsizetype> widths(m_Table.constFirst().size(), 0);
        for (const QStringList &cells : m_Table)
            for (qsizetype column = 0; column < cells.size(); ++column)
                widths[column] = std::max(widths[column], cells.at(column).size() + 2);
        QStringList lines;
        for (const QStringList &cells : m_Table) {
            QString line;
            for (qsizetype column = 0; column < cells.size(); ++column)
                line += cells.at(column).leftJustified(widths[column]);
            while (line.endsWith(u' '))
                line.chop(1);
            lines.append(line);
        }
        return lines;
    }

    QRandomGenerator m_Random;
    QChar m_Separator;
    QList<int> m_Kinds;
    bool m_DecimalComma = m_Random.bounded(2) == 0;
    int m_DateShape = m_Random.bounded(5);
    bool m_RowNumbers = m_Random.bounded(3) == 0;
    QList<QStringList> m_Table;
    QString m_Total;
};

} // namespace

class TestCmnCsvSeparatorChoice : public QObject
{
    Q_OBJECT

private slots:
    void keepsTypedValuesWhole_data();
    void keepsTypedValuesWhole();
    void generatedTablesTakeTheSeparatorWritten();
    void takesAnyMarkThatSplitsEveryLineAlike();
    void offersNoRivalThatSplitsTheDates();
    void offersNoRivalThatPartsOnlyTheTitles_data();
    void offersNoRivalThatPartsOnlyTheTitles();
    void keepsANarrowTableAboveNotesOfAnotherMark_data();
    void keepsANarrowTableAboveNotesOfAnotherMark();
};

void TestCmnCsvSeparatorChoice::keepsTypedValuesWhole_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("note");

    // As R's write.table writes: row names under no heading, NA, a season for
    // a date; the line of a total gives the TABs' rows a third length, which
    // the dates' "-" would not.
    QTest::newRow("TABs of R, dates with dashes")
        << QStringList{"Name\tSire\tBorn",
                       "1\tRex\tNA\t2011-03-04",
                       "2\tBella\tNA\t2011-04-05",
                       "3\tPup\tRex\t2012-05-06",
                       "4\tIda\tRex\tspring 2013",
                       "5\tMax\tBella\t2013-07-08",
                       "Total: 5"}
        << QChar(u'\t')
        << "The lines were read as separated by TABs: 6 of the 7 lines have 4 fields with them; with \"-\", 4 of the "
           "5 rows would split their dates or numbers, such as \"2011-03-04\" in the \"Born\" column on line 2";
    QTest::newRow("semicolons, dates with slashes")
        << QStringList{"Name;Born;Sex", "Rex;01/02/2003;M", "Bella;11/12/2004;F", "Max;21/03/2005;M"} << QChar(u';')
        << "The lines were read as separated by semicolons: every line has 3 fields with them; with \"/\", 3 of the 3 "
           "rows would split their dates or numbers, such as \"01/02/2003\" in the \"Born\" column on line 2";
    QTest::newRow("commas, decimal points and dotted dates")
        << QStringList{"Rex,12.5,04.03.2011", "Bella,9.75,05.04.2012", "Max,10.25,06.05.2013", "Ida,8.5,07.06.2014"}
        << QChar(u',')
        << "The lines were read as separated by commas: every line has 3 fields with them; with \".\", 3 of the 3 "
           "rows would split their dates or numbers, such as \"9.75\" in column 2 on line 2";
    QTest::newRow("semicolons, decimal commas")
        << QStringList{"Name;Weight;Height", "Rex;12,5;40", "Bella;9,75;38", "Max;10,25;41"} << QChar(u';')
        << "The lines were read as separated by semicolons: every line has 3 fields with them; with commas, 3 of the 3 "
           "rows would split their dates or numbers, such as \"12,5\" in the \"Weight\" column on line 2";
    QTest::newRow("vertical bars, times and dates")
        << QStringList{"Name|Time|Born", "Rex|12:30|2011-03-04", "Bella|08:15|2012-04-05", "Max|17:45|2013-05-06"}
        << QChar(u'|')
        << "The lines were read as separated by vertical bars: every line has 3 fields with them; with \"-\", 3 of the "
           "3 rows would split their dates or numbers, such as \"2011-03-04\" in the \"Born\" column on line 2";
    // The dates of the one and the decimals of the other stand in the pieces:
    // "-" keeps the dates with dots whole, which "." would split.
    QTest::newRow("\"-\" really the separator, dates with dots")
        << QStringList{"Rex-04.03.2011-M", "Bella-05.04.2012-F", "Max-06.05.2013-M", "Ida-07.06.2014-F"} << QChar(u'-')
        << "The lines were read as separated by \"-\": every line has 3 fields with them; with \".\", 3 of the 3 rows "
           "would split their dates or numbers, such as \"05.04.2012\" in column 2 on line 2";
    QTest::newRow("\"-\" really the separator, decimals")
        << QStringList{"Rex-M-12.5-2001", "Bella-F-9.75-2002", "Max-M-10.25-2003", "Ida-F-8.5-2004"} << QChar(u'-')
        << "The lines were read as separated by \"-\": every line has 4 fields with them; with \".\", 3 of the 3 rows "
           "would split their dates or numbers, such as \"9.75\" in column 3 on line 2";
    // A table printed in columns: the decimal commas would part every row in
    // two alike, but the columns the blanks align keep them whole.
    QTest::newRow("columns aligned by blanks, decimal commas")
        << QStringList{"Name          Weight  Born", "Rex vom Berg  12,5    2011-03-04",
                       "Bella         9,75    2012-04-05", "Max of Kent   10,25   2013-05-06"}
        << QChar(u' ')
        << "The lines were read as columns aligned by blanks: every one of the 4 lines has its 3 columns starting at "
           "characters 1, 15, 23, with two blanks or more between them; choose a separator on the \"Column "
           "Formatting\" page of the import if the file has other columns";
    // As pandas writes: a row-number column under an empty heading, dates on
    // five rows of eight ("ca. 2005", a season, none on the others) and a
    // total below. "-" reads "1,2002" as a number that commas split, but the
    // commas keep the column's dates whole.
    QTest::newRow("commas of pandas, some dates with dashes, row numbers, a total")
        << QStringList{",Fecha de nacimiento,Padre,Nombre,Madre",
                       "0,ca. 2005,Import 43,Ch Anastasia vom Hause der Langen Wiesen,",
                       "1,2002-03-01,n/a,Bella z \xc5\x81\xc4\x85ki,",
                       "2,2005-11-28,Bella z \xc5\x81\xc4\x85ki,Tessa,Ch Anastasia vom Hause der Langen Wiesen",
                       "3,printemps 2005,Bella z \xc5\x81\xc4\x85ki,Wanda,Ch Anastasia vom Hause der Langen Wiesen",
                       "4,2004-06-08,0,Max; Junior,Ch Anastasia vom Hause der Langen Wiesen",
                       "5,2009-07-26,0,+In\xc3\xa8s von der H\xc3\xb6he,Tessa",
                       "6,2007-10-22,Max; Junior,Duque,Ch Anastasia vom Hause der Langen Wiesen",
                       "7,,Max; Junior,@Viggo van de Molenwaard,Tessa",
                       "Total: 8"}
        << QChar(u',')
        << "The lines were read as separated by commas: 9 of the 10 lines have 5 fields with them; with \"-\", 5 of "
           "the 8 rows would split their dates or numbers, such as \"2002-03-01\" in the \"Fecha de nacimiento\" "
           "column on line 3";
    // Read by "/", a stud-book number's last digits and the box number after
    // it make a decimal ("57,18") that the commas split; but "/" leaves the
    // commas in its cells and lines without a "/" as one value each.
    QTest::newRow("commas, stud-book numbers with \"/\" before a number")
        << QStringList{"Zuchtbuch,,,",
                       "Name,Weight,Nummer,Box",
                       "Rex,\"16,7\",KC-NS9630/57,18",
                       "Bella,\"32,6\",NL 223 603,5",
                       "Max,\"28,2\",KC-IC7649/40,10",
                       "Ida,\"40,8\",VDH-DD 87197/90,9",
                       "Odin,,SE99277/2006,3"}
        << QChar(u',')
        << "The lines were read as separated by commas: every line has 4 fields with them; with \"/\", the rows "
           "would be less alike in length or hold more cells of no plain kind (a consistency of 0.07 against 0.75)";
    // Two marks besides the common ones give the rows one count: the "-" of
    // the stud-book numbers leaves the bars inside its cells.
    QTest::newRow("vertical bars, stud-book numbers with \"-\" and \"/\"")
        << QStringList{"0|KC-G4203/10|KC-F4190/27", "1|NL 115 479|KC-H9033/53", "2|KC-W9870/92|KC-P8230/85",
                       "3|KC-L1719/85|KC-D4247/31", "4|KC-M9866/42|KC-X7729/24"}
        << QChar(u'|')
        << "The lines were read as separated by vertical bars: every line has 3 fields with them; with \"-\", the "
           "rows would be less alike in length or hold more cells of no plain kind (a consistency of 0.11 against "
           "0.67)";
    // Printed in columns: the "-" and "/" of most stud-book numbers would
    // give the lines a count too, of cells the blanks align better.
    QTest::newRow("columns aligned by blanks, stud-book numbers")
        << QStringList{"100  KC-C8176/49", "101  KC-W6163/43", "102  KC-D2680/73", "103  NL 380 951",
                       "104  KC-Y6612/01"}
        << QChar(u' ')
        << "The lines were read as columns aligned by blanks: every one of the 5 lines has its 2 columns starting at "
           "characters 1, 6, with two blanks or more between them; choose a separator on the \"Column Formatting\" "
           "page of the import if the file has other columns";
    // Single blanks between quoted texts that hold blanks, the dates bare:
    // their points give every row three fields too, below a heading of one,
    // as quoted values that open no field.
    QTest::newRow("blanks of quoted texts, dates with dots")
        << QStringList{"ID Note Name Born", "1 \"DE-100-L\" \"Smith & Jones <UK>\" 2013.11.24",
                       "2 \"DE-101-L\" \"\u0410\u0431\u0435\u043b \u041a\u043e\u0432\" 2014.02.03",
                       "3 \"DE-102-L\" \"\u03a9\u03bc\u03ad\u03b3\u03b1 & \u0394\u03ad\u03bb\" 2016.05.06",
                       "4 \"DE-103-L\" \"Zorbu Kelt <XQ>\" 2016.05.07"}
        << QChar(u' ')
        << "The lines were read as separated by blanks: every line has 4 fields with them; with \".\", 4 of the 4 "
           "rows would split their dates or numbers, such as \"2013.11.24\" in the \"Born\" column on line 2";
    // Each reads whole the dates or numbers the other splits, into rows alike:
    // nothing proves either.
    QTest::newRow("\"-\" or \".\": a tie said")
        << QStringList{"2011-03-04.7.8", "2012-05-06.9.1", "2013-07-08.2.3", "2014-09-10.4.5"} << QChar(u'-')
        << "The lines were read as separated by \"-\", though \".\" read them as well: each splits dates or numbers "
           "that the other reads whole (\"-\" split \"2012-05-06\" in column 1 on line 2; \".\" would split "
           "\"06.9.1\" in column 3 on line 2), and the rows are as consistent with either (a consistency of 0.67 "
           "against 0.67): choose the separator on the \"Column Formatting\" page of the import if \"-\" are wrong";
}

// A mark that splits the dates and numbers another separator reads whole is
// no separator beside it, and the reason is said; where each splits the
// other's, the tie is said.
void TestCmnCsvSeparatorChoice::keepsTypedValuesWhole()
{
    QFETCH(QStringList, lines);
    QFETCH(QChar, separator);
    QFETCH(QString, note);

    CCmnCsvSeparatorChoice choice;
    choice.Choose(lines, u'#', IsHeadingLine);
    QCOMPARE(choice.Separator(), separator);
    QCOMPARE(choice.Note(true), note);
}

// Whatever the separator and the shapes of the dates and numbers, the choice
// is the separator written, or a tie it says with that one among the two.
void TestCmnCsvSeparatorChoice::generatedTablesTakeTheSeparatorWritten()
{
    // The first few that fail are told in full, the rest counted.
    QStringList failed;
    qsizetype failures = 0;
    for (quint32 seed = 1; seed <= 2000; ++seed) {
        const CTypedTable table(seed);
        const QStringList lines = table.Lines();
        CCmnCsvSeparatorChoice choice;
        choice.Choose(lines, u'#', IsHeadingLine);
        const QString note = choice.Note(true);
        const bool saidTie = note.contains(QStringLiteral(", though "))
                             && (choice.Separator() == table.Separator() || choice.Rival() == table.Separator());
        if (choice.Separator() == table.Separator() || saidTie)
            continue;
        if (++failures <= 5)
            failed.append(QStringLiteral("seed %1, written with %2: %3\n%4")
                              .arg(seed)
                              .arg(CCmnCsvFormat::SeparatorWords(table.Separator()), note, lines.join(u'\n')));
    }
    QVERIFY2(failures == 0, qPrintable(QStringLiteral("%1 tables misread\n").arg(failures) + failed.join(u'\n')));
}

// A table of made-up words in any script separated by any one character that
// is no letter or digit of its values ("#", a NUL, "¦", a control character):
// the character is taken, as it splits every line into one count of fields.
void TestCmnCsvSeparatorChoice::takesAnyMarkThatSplitsEveryLineAlike()
{
    QStringList failed;
    qsizetype failures = 0;
    for (quint32 seed = 1; seed <= 300; ++seed) {
        CSheetRandom random(seed);
        CSheetMadeUpWords words(random);
        QChar mark;
        while (mark.isNull() && seed % 4 != 0) {
            const QChar c(char16_t(1 + random.Roll(0x3000)));
            const bool control = c.unicode() < 0x20 && c != u'\n' && c != u'\r' && c != u'\t';
            if (control || ((c.isPunct() || c.isSymbol()) && c != u',' && c != u';' && c != u'"' && c != u'\''
                            && c != u'\\'))
                mark = c;
        }
        // One table in four by the two marks a list of usual ones passes over.
        if (seed % 4 == 0)
            mark = seed % 8 == 0 ? QChar(u'#') : QChar(u'\0');
        const int columns = 2 + random.Roll(5);
        QStringList lines;
        for (int row = 0, rows = 4 + random.Roll(20); row < rows; ++row) {
            QStringList cells;
            for (int column = 0; column < columns; ++column)
                cells.append(column % 2 == 0 ? words.Name() : QString::number(random.Roll(100000)));
            lines.append(cells.join(mark));
        }
        CCmnCsvSeparatorChoice choice;
        choice.Choose(lines, u'#', IsHeadingLine);
        if (choice.Separator() == mark)
            continue;
        if (++failures <= 5)
            failed.append(QStringLiteral("seed %1, U+%2 in %3, taken U+%4: %5\n%6")
                              .arg(QString::number(seed), QString::number(mark.unicode(), 16), words.ScriptName(),
                                   QString::number(choice.Separator().unicode(), 16), choice.Note(true),
                                   lines.join(u'\n')));
    }
    QVERIFY2(failures == 0, qPrintable(QStringLiteral("%1 tables misread\n").arg(failures) + failed.join(u'\n')));
}

// A table of made-up words by TABs with a column of dates on every row: the
// dates' mark gives every row one count too, but a reading by it would split
// the dates the TABs read whole, so it is offered as no rival for the whole
// file's register to weigh: links its pieces made would prove nothing.
void TestCmnCsvSeparatorChoice::offersNoRivalThatSplitsTheDates()
{
    QStringList failed;
    for (quint32 seed = 1; seed <= 100; ++seed) {
        CSheetRandom random(seed);
        CSheetMadeUpWords words(random);
        const QChar mark = QStringLiteral("./-").at(random.Roll(3));
        const int columns = 3 + random.Roll(4);
        QStringList heading;
        for (int column = 0; column < columns; ++column)
            heading.append(words.Name());
        QStringList lines{heading.join(u'\t')};
        for (int row = 0, rows = 5 + random.Roll(40); row < rows; ++row) {
            QStringList cells{QStringLiteral("%1%2%3%4%5")
                                  .arg(1 + random.Roll(28), 2, 10, QChar(u'0'))
                                  .arg(mark)
                                  .arg(1 + random.Roll(12), 2, 10, QChar(u'0'))
                                  .arg(mark)
                                  .arg(random.Chance(50) ? 1990 + random.Roll(30) : random.Roll(100), 2, 10, QChar(u'0'))};
            for (int column = 1; column < columns; ++column)
                cells.append(column == 1 ? words.RegistryNumber() : words.Name());
            lines.append(cells.join(u'\t'));
        }
        CCmnCsvSeparatorChoice choice;
        choice.Choose(lines, u'#', IsHeadingLine);
        if (choice.Separator() != u'\t' || choice.Rival() == mark)
            failed.append(QStringLiteral("seed %1, taken U+%2, rival U+%3:\n%4")
                              .arg(QString::number(seed), QString::number(choice.Separator().unicode(), 16),
                                   QString::number(choice.Rival().unicode(), 16), lines.join(u'\n')));
    }
    QVERIFY2(failed.isEmpty(), qPrintable(QStringLiteral("%1 tables\n").arg(failed.size()) + failed.mid(0, 3).join(u'\n')));
}

void TestCmnCsvSeparatorChoice::offersNoRivalThatPartsOnlyTheTitles_data()
{
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QChar>("mark");
    QTest::addColumn<quint32>("seed");
    for (const auto &[name, separator] : {std::pair{"TAB", u'\t'}, std::pair{";", u';'}, std::pair{",", u','}}) {
        for (const QChar mark : {QChar(u':'), QChar(u'=')}) {
            for (quint32 seed = 1; seed <= 6; ++seed)
                QTest::addRow("%s, '%c', seed %u", name, mark.toLatin1(), seed) << QChar(separator) << mark << seed;
        }
    }
}

// A short table of made-up words below more titles than it has rows, each
// padded with the separator to the table's width as a spreadsheet writes
// them, most a label ending with a mark beside its value: the mark parts
// those lines alike and leaves every line of the table whole. It is no
// separator, nor a rival for the whole file's register to weigh: the titles'
// values that it parts link as a table's parents would.
void TestCmnCsvSeparatorChoice::offersNoRivalThatPartsOnlyTheTitles()
{
    QFETCH(QChar, separator);
    QFETCH(QChar, mark);
    QFETCH(quint32, seed);
    CSheetRandom random(seed);
    CSheetMadeUpWords words(random);
    const int columns = 4 + random.Roll(5);
    const QStringList values{words.Name(), words.Name(), words.Name()};
    QStringList lines;
    for (int title = 5 + random.Roll(16); title > 0; --title) {
        QStringList cells{values.at(random.Roll(3))};
        if (random.Chance(75))
            cells.prepend(words.Capitalised() + mark);
        while (cells.size() < columns)
            cells.append(QString());
        lines.append(cells.join(separator));
    }
    QStringList heading;
    for (int column = 0; column < columns; ++column)
        heading.append(words.Name());
    lines.append(heading.join(separator));
    for (int row = 0, rows = 3 + random.Roll(6); row < rows; ++row) {
        QStringList cells{words.RegistryNumber(), words.Name()};
        for (int column = 2; column < columns; ++column)
            cells.append(column % 2 == 0 ? QString::number(random.Roll(1000)) : words.Name());
        lines.append(cells.join(separator));
    }
    CCmnCsvSeparatorChoice choice;
    choice.Choose(lines, u'#', IsHeadingLine);
    QCOMPARE(choice.Separator(), separator);
    QVERIFY2(choice.Rival().isNull(), qPrintable(choice.Note(true) + u'\n' + lines.join(u'\n')));
}

void TestCmnCsvSeparatorChoice::keepsANarrowTableAboveNotesOfAnotherMark_data()
{
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<quint32>("seed");
    for (const auto &[name, separator] : {std::pair{"TAB", u'\t'}, std::pair{";", u';'}, std::pair{"|", u'|'}}) {
        for (quint32 seed = 1; seed <= 6; ++seed)
            QTest::addRow("%s, seed %u", name, seed) << QChar(separator) << seed;
    }
}

// A table of two or three columns of made-up words and numbers, and below it
// notes whose commas part them into more fields than its rows have. The
// commas part none of the table's rows: the notes are no table whose titles
// the separator parts, and the separator stands.
void TestCmnCsvSeparatorChoice::keepsANarrowTableAboveNotesOfAnotherMark()
{
    QFETCH(QChar, separator);
    QFETCH(quint32, seed);
    CSheetRandom random(seed);
    CSheetMadeUpWords words(random);
    const int columns = 2 + random.Roll(2);
    QStringList lines;
    for (int row = 0, rows = 4 + random.Roll(8); row < rows; ++row) {
        QStringList cells{words.Name()};
        for (int column = 1; column < columns; ++column)
            cells.append(QString::number(random.Roll(1000)));
        lines.append(cells.join(separator));
    }
    for (int note = 2 + random.Roll(2); note > 0; --note) {
        QStringList parts;
        for (int part = columns + 1; part > 0; --part)
            parts.append(words.Name());
        lines.append(parts.join(QStringLiteral(", ")));
    }
    CCmnCsvSeparatorChoice choice;
    choice.Choose(lines, u'#', IsHeadingLine);
    QCOMPARE(choice.Separator(), separator);
}

QTEST_GUILESS_MAIN(TestCmnCsvSeparatorChoice)
#include "tst_cmncsvseparatorchoice.moc"
