#include "cmncsvformat.h"
#include "cmncsvformatdeduction.h"
#include "cmncsvparser.h"
#include "cmncsvquotevotes.h"
#include "cmncsvrecordreader.h"
#include "cmncsvseparatorchoice.h"
#include "cmncsvtableplace.h"
#include "namedrowstable.h"
#include "sheetgenerator.h"

#include <QRandomGenerator>
#include <QTest>

using TRowsOfText = QList<QStringList>;

using TRows = QList<QStringList>;

class TestCmnCsvFormat : public QObject
{
    Q_OBJECT
private slots:
    void textFormRoundTrip_data();
    void textFormRoundTrip();
    void fromText_data();
    void fromText();
    void commaAndTabSeparated_data();
    void commaAndTabSeparated();
    void splitLine_data();
    void splitLine();
    void parseRowsAndHeader_data();
    void parseRowsAndHeader();
    void joinFields_data();
    void joinFields();
    void joinedFieldsReadBack_data();
    void joinedFieldsReadBack();
    void hostileInputStaysLinear_data();
    void hostileInputStaysLinear();
    void deduce_data();
    void deduce();
    void indexedHeadingBelowTitlesHeadsItsRows_data();
    void indexedHeadingBelowTitlesHeadsItsRows();
    void headingOverGroupLinesHeadsItsRows_data();
    void headingOverGroupLinesHeadsItsRows();
    void wholeFileVotesDecideTheQuote();
    void quoteIsTheOneThatEnclosesSeparators();
    void namesWithApostrophesBesideRowNamesProveNoQuote();
    void apostrophesOpeningNamesOnEveryRowProveNoQuote_data();
    void apostrophesOpeningNamesOnEveryRowProveNoQuote();
    void apostrophesProveTheQuoteOfTablesOfAnyWidth_data();
    void apostrophesProveTheQuoteOfTablesOfAnyWidth();
    void databaseDumpsReadTheirEscapes();
    void unquotedLinesCountByTheirFields_data();
    void unquotedLinesCountByTheirFields();
    void separatorReadsTheTableAndSaysWhy_data();
    void separatorReadsTheTableAndSaysWhy();
    void ownExportsReadBackUnchanged_data();
    void ownExportsReadBackUnchanged();
    void recordViewsAreTheRecords_data();
    void recordViewsAreTheRecords();
    void formulasOfATextReadAsTheirText_data();
    void formulasOfATextReadAsTheirText();
};

namespace {

// Tests name formats by their text form; the form itself is tested first.
CCmnCsvFormat FormatFrom(const QString &text)
{
    CCmnCsvFormat format;
    if (!format.FromText(text))
        qFatal("bad format text in test: %s", qPrintable(text));
    return format;
}

// Tables of the shape drawn from `seeds` seeds from `first` on, whose format
// the deduction misreads: the first few with their lines, or empty where it
// reads every one.
QString MisreadNamedRowsTables(const STestNamedRowsShape &shape, quint32 first = 1, quint32 seeds = 60)
{
    QStringList failed;
    qsizetype failures = 0;
    for (quint32 seed = first; seed < first + seeds; ++seed) {
        const STestNamedRowsTable table = MakeTestNamedRowsTable(seed, shape);
        CCmnCsvFormat format;
        CCmnCsvFormatDeduction::Deduce(format, table.m_Lines, u'#');
        if (format.Separator() != shape.m_Separator || format.TableLine() != table.m_TableLine
            || !format.HeaderFlag()) {
            if (++failures <= 3)
                failed.append(QStringLiteral("seed %1 (%2): the table on line %3%4, by U+%5\n%6")
                                  .arg(QString::number(seed), table.m_Script, QString::number(format.TableLine()),
                                       format.HeaderFlag() ? QString() : QStringLiteral(" without heading"),
                                       QString::number(format.Separator().unicode(), 16), table.m_Lines.join(u'\n')));
        }
    }
    return failures == 0 ? QString() : QStringLiteral("%1 files misread\n").arg(failures) + failed.join(u'\n');
}

} // namespace

void TestCmnCsvFormat::textFormRoundTrip_data()
{
    QTest::addColumn<QChar>("quote");
    QTest::addColumn<bool>("escape");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QChar>("comment");
    QTest::addColumn<bool>("header");
    QTest::addColumn<bool>("trim");
    QTest::addColumn<QString>("text");
    QTest::newRow("defaults") << QChar() << true << QChar(u'\t') << QChar(u'#') << true << true
                              << "none,1,tab,#,1,1";
    QTest::newRow("comma") << QChar(u'"') << true << QChar(u',') << QChar(u'#') << true << true
                           << "\",1,comma,#,1,1";
    QTest::newRow("semicolon, apostrophe, all off")
        << QChar(u'\'') << false << QChar(u';') << QChar() << false << false << "',0,;,none,0,0";
    QTest::newRow("pipe, bang comment") << QChar(u'"') << false << QChar(u'|') << QChar(u'!') << false << true
                                        << "\",0,|,!,0,1";
}

void TestCmnCsvFormat::textFormRoundTrip()
{
    QFETCH(QChar, quote);
    QFETCH(bool, escape);
    QFETCH(QChar, separator);
    QFETCH(QChar, comment);
    QFETCH(bool, header);
    QFETCH(bool, trim);
    QFETCH(QString, text);

    CCmnCsvFormat format;
    format.SetQuoteChar(quote);
    format.SetEscapeFlag(escape);
    format.SetSeparator(separator);
    format.SetCommentChar(comment);
    format.SetHeaderFlag(header);
    format.SetTrimFlag(trim);
    QCOMPARE(format.ToText(), text);

    CCmnCsvFormat read;
    read.SetSeparator(u'x');
    QVERIFY(read.FromText(text));
    QCOMPARE(read.ToText(), text);
    QCOMPARE(read, format);
}

void TestCmnCsvFormat::fromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("expected");   // text form afterwards

    // A non-default start shows that a failed read changes nothing.
    QTest::newRow("five items fail") << "none,1,tab,#,1" << false << "',0,;,!,0,0";
    QTest::newRow("empty fails") << "" << false << "',0,;,!,0,0";
    QTest::newRow("no commas fails") << "none" << false << "',0,;,!,0,0";
    QTest::newRow("five commas alone") << ",,,,," << true << "none,0,comma,none,0,0";
    QTest::newRow("extra items ignored") << "none,1,tab,#,1,1,junk,,x" << true << "none,1,tab,#,1,1";
    QTest::newRow("first character only") << "\"\",1,;;;,##,1,1" << true << "\",1,;,#,1,1";
    QTest::newRow("flags: not a number, negative, large")
        << "none,yes,tab,#,-3,12345678901" << true << "none,0,tab,#,1,1";
    QTest::newRow("none is case-sensitive") << "None,1,tab,NONE,1,1" << true << "N,1,tab,N,1,1";
    QTest::newRow("tab and comma words") << "none,0,comma,none,0,1" << true << "none,0,comma,none,0,1";
    QTest::newRow("long text") << QString(100000, u',') << true << "none,0,comma,none,0,0";
    QTest::newRow("table line") << "none,1,tab,#,1,1,3" << true << "none,1,tab,#,1,1,3";
    QTest::newRow("table line 1 or none written as six items") << "none,1,tab,#,1,1,1" << true << "none,1,tab,#,1,1";
    QTest::newRow("table line not a line") << "none,1,tab,#,1,1,-4" << true << "none,1,tab,#,1,1";
    QTest::newRow("aligned columns, their table line written too")
        << "none,1, ,#,1,1,1,@0/6/24" << true << "none,1, ,#,1,1,1,@0/6/24";
    QTest::newRow("aligned columns drop the quote") << "\",1,comma,#,1,1,2,@0/6" << true << "none,1, ,#,1,1,2,@0/6";
    QTest::newRow("column starts not rising from 0 ignored")
        << "none,1, ,#,1,1,1,@0/6/6" << true << "none,1, ,#,1,1";
    QTest::newRow("column starts not numbers ignored") << "none,1, ,#,1,1,1,@0/x" << true << "none,1, ,#,1,1";
    QTest::newRow("an eighth item of no columns ignored") << "none,1,tab,#,1,1,1,junk" << true << "none,1,tab,#,1,1";
    QTest::newRow("formulas of a text, columns of other formulas")
        << "\",1,comma,#,1,1,1,,=3/7" << true << "\",1,comma,#,1,1,1,,=3/7";
    QTest::newRow("formulas of a text beside aligned columns")
        << "none,1, ,#,1,1,2,@0/6,=" << true << "none,1, ,#,1,1,2,@0/6,=";
    QTest::newRow("a ninth item of no formulas ignored") << "none,1,tab,#,1,1,1,,x" << true << "none,1,tab,#,1,1";
}

void TestCmnCsvFormat::fromText()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(QString, expected);

    CCmnCsvFormat format = FormatFrom("',0,;,!,0,0");
    QCOMPARE(format.FromText(text), ok);
    QCOMPARE(format.ToText(), expected);
}

void TestCmnCsvFormat::commaAndTabSeparated_data()
{
    QTest::addColumn<bool>("useComma");
    QTest::addColumn<bool>("flag");
    QTest::addColumn<QString>("expected");
    // Escape flag, comment and the two flags are left as they were.
    QTest::newRow("comma true") << true << true << "\",0,comma,!,0,1";
    QTest::newRow("comma false") << true << false << "none,0,tab,!,0,1";
    QTest::newRow("tab true") << false << true << "none,0,tab,!,0,1";
    QTest::newRow("tab false") << false << false << "\",0,comma,!,0,1";
}

void TestCmnCsvFormat::commaAndTabSeparated()
{
    QFETCH(bool, useComma);
    QFETCH(bool, flag);
    QFETCH(QString, expected);

    CCmnCsvFormat format = FormatFrom("',0,;,!,0,1");
    if (useComma)
        format.SetCommaSeparated(flag);
    else
        format.SetTabSeparated(flag);
    QCOMPARE(format.ToText(), expected);

    QCOMPARE(CCmnCsvFormat().ToText(), QStringLiteral("none,1,tab,#,1,1"));
}

void TestCmnCsvFormat::splitLine_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("fields");

    const QString plainTab = "none,1,tab,#,0,0";
    const QString csv0 = "\",0,comma,#,0,1";   // doubled quotes
    const QString csv1 = "\",1,comma,#,0,1";   // backslash-escaped quotes

    QTest::newRow("plain: n separators, n + 1 fields") << plainTab << "a\tb\t\t" << QStringList{"a", "b", "", ""};
    QTest::newRow("plain: empty line") << plainTab << "" << QStringList{""};
    QTest::newRow("plain: comment line") << plainTab << "#a\tb" << QStringList{};
    QTest::newRow("plain: blanks kept") << plainTab << " a \t b" << QStringList{" a ", " b"};
    QTest::newRow("plain: blanks trimmed, tabs still split")
        << "none,1,tab,#,0,1" << " a \t\t b\f" << QStringList{"a", "", "b"};
    QTest::newRow("plain: quotes are text without a quote character")
        << "none,1,comma,none,0,1" << "1,\"Smith, John\",3" << QStringList{"1", "\"Smith", "John\"", "3"};

    QTest::newRow("separator inside quotes") << csv0 << "1,\"Smith, John\",3" << QStringList{"1", "Smith, John", "3"};
    QTest::newRow("blanks before and after the quotes")
        << csv0 << "1 , \"Smith, John\" ,3" << QStringList{"1", "Smith, John", "3"};
    QTest::newRow("no trimming: quote must open the field")
        << "\",0,comma,#,0,0" << "1, \"a,b\"" << QStringList{"1", " \"a", "b\""};
    QTest::newRow("doubled quotes") << csv0 << "\"say \"\"hi\"\"\",x" << QStringList{"say \"hi\"", "x"};
    QTest::newRow("doubled quotes inside separators")
        << csv0 << "\"a\"\",\"\"b\"" << QStringList{"a\",\"b"};
    QTest::newRow("escaped quotes") << csv1 << "\"say \\\"hi\\\"\",x" << QStringList{"say \"hi\"", "x"};
    QTest::newRow("escaped quote and separator") << csv1 << "\"a\\\",b\",c" << QStringList{"a\",b", "c"};
    QTest::newRow("backslashes not before a quote stay")
        << csv1 << "\"C:\\dir\\file\",\\\\nas" << QStringList{"C:\\dir\\file", "\\\\nas"};
    QTest::newRow("doubled backslash before the closing quote")
        << csv1 << "\"C:\\dir\\\\\",x" << QStringList{"C:\\dir\\", "x"};
    QTest::newRow("line break inside quotes") << csv0 << "\"two\nlines\",x" << QStringList{"two\nlines", "x"};
    // A value closed on its line is read apart from the quotes the fields
    // after it may still hold.
    QTest::newRow("enclosed, then escape sequences outside quotes")
        << csv0 << "\"x\",a\"\"b,\"y\"" << QStringList{"x", "a\"b", "y"};
    QTest::newRow("enclosed at the line's end") << csv0 << "1,\"Smith, John\"" << QStringList{"1", "Smith, John"};
    QTest::newRow("enclosed over lines, then an escape sequence")
        << csv0 << "Rexandra,\"a\nb\",c\"\"d" << QStringList{"Rexandra", "a\nb", "c\"d"};
    QTest::newRow("two quotes: empty field") << csv0 << "\"\",\"\"" << QStringList{"", ""};
    QTest::newRow("one quote: unchanged") << csv0 << "a,\"" << QStringList{"a", "\""};
    QTest::newRow("unterminated quote falls back to plain")
        << csv0 << "1,\"Rex,2" << QStringList{"1", "\"Rex", "2"};
    QTest::newRow("escape sequences outside quotes")
        << csv0 << "ab\"\"c,5\" tall" << QStringList{"ab\"c", "5\" tall"};
    QTest::newRow("text after the closing quote kept") << csv0 << "\"a\"b,c" << QStringList{"ab", "c"};
    QTest::newRow("text after the closing quote keeps its blanks")
        << csv0 << "\"Tiny\" Tim , M" << QStringList{"Tiny Tim", "M"};
    QTest::newRow("apostrophe quote, semicolon")
        << "',0,;,#,0,1" << "'O''Neil; Pat';'x'" << QStringList{"O'Neil; Pat", "x"};
    QTest::newRow("quote character equal to separator splits plainly")
        << ";,1,;,#,0,1" << "a;;b" << QStringList{"a", "", "b"};
    QTest::newRow("comment only at the line start") << csv0 << "a,#b" << QStringList{"a", "#b"};
}

void TestCmnCsvFormat::splitLine()
{
    QFETCH(QString, format);
    QFETCH(QString, line);
    QFETCH(QStringList, fields);
    QCOMPARE(CCmnCsvParser(FormatFrom(format)).SplitLine(line), fields);
}

void TestCmnCsvFormat::parseRowsAndHeader_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("header");
    QTest::addColumn<TRows>("rows");

    const QString csv = "\",0,comma,#,1,1";
    QTest::newRow("comment, header, row")
        << "none,1,comma,#,1,1" << QStringList{"# exported", "Name,Sire", "Rex,Max"} << QStringList{"Name", "Sire"}
        << TRows{{"Rex", "Max"}};
    QTest::newRow("blank lines are no rows")
        << "none,1,comma,#,1,1" << QStringList{"", "Name", "Rex", "", " , ", "Max"} << QStringList{"Name"}
        << TRows{{"Rex"}, {"Max"}};
    QTest::newRow("titles above the table")
        << "none,1,comma,#,1,1,4" << QStringList{"Herd book", "", "by Smith, 2024", "Name,Sire", "Rex,Max"}
        << QStringList{"Name", "Sire"} << TRows{{"Rex", "Max"}};
    QTest::newRow("titles above a table without headings")
        << "none,1,comma,#,0,1,2" << QStringList{"Herd book", "Rex,Max", "Bella,"} << QStringList{}
        << TRows{{"Rex", "Max"}, {"Bella", ""}};
    QTest::newRow("no header flag: every line is data")
        << "none,1,comma,#,0,1" << QStringList{"Name,Sire", "#x", "Rex,Max"} << QStringList{}
        << TRows{{"Name", "Sire"}, {"Rex", "Max"}};
    QTest::newRow("header trimmed whatever the trim flag")
        << "none,1,comma,#,1,0" << QStringList{" Name , Sire", " Rex , Max"} << QStringList{"Name", "Sire"}
        << TRows{{" Rex ", " Max"}};
    QTest::newRow("only comments") << csv << QStringList{"#a", "#b"} << QStringList{} << TRows{};
    QTest::newRow("record spans lines")
        << csv << QStringList{"Name,Note", "Rex,\"first line", "#second line\",1", "Max,x"}
        << QStringList{"Name", "Note"} << TRows{{"Rex", "first line\n#second line", "1"}, {"Max", "x"}};
    QTest::newRow("header spans lines")
        << csv << QStringList{"\"Name", "of dog\",Sire", "Rex,Max"} << QStringList{"Name\nof dog", "Sire"}
        << TRows{{"Rex", "Max"}};
    QTest::newRow("blank line inside quotes")
        << "\",1,comma,#,0,0" << QStringList{"\"a", "", "b\"", "c"} << QStringList{} << TRows{{"a\n\nb"}, {"c"}};
    QTest::newRow("a stray quote takes no rows with it")
        << csv << QStringList{"Name,Sex,Sire,Dam", "\"Tiny Tim,M,,", "Rex,M,,", "Bella \"B\",F,,"}
        << QStringList{"Name", "Sex", "Sire", "Dam"}
        << TRows{{"\"Tiny Tim", "M", "", ""}, {"Rex", "M", "", ""}, {"Bella \"B\"", "F", "", ""}};
    // The stray quote's line is read by the table's count; a nickname's quotes
    // on the rows it would have taken still enclose, as on any other line.
    QTest::newRow("a stray quote beside a quoted nickname")
        << csv << QStringList{"Name,Sex,Call,Sire", "\"Tiny Tim,M,\"Bubbles\" Ares,\"Rex, Jr\"", "Rex,M,,"}
        << QStringList{"Name", "Sex", "Call", "Sire"}
        << TRows{{"\"Tiny Tim", "M", "Bubbles Ares", "Rex, Jr"}, {"Rex", "M", "", ""}};
    QTest::newRow("an apostrophe that begins a name under apostrophe quotes")
        << "',0,comma,#,1,1" << QStringList{"'Name','Call','Sex'", "'t Zandje Max,'Max','M'", "'Rex','Rexy','M'"}
        << QStringList{"Name", "Call", "Sex"} << TRows{{"'t Zandje Max", "Max", "M"}, {"Rex", "Rexy", "M"}};
    QTest::newRow("unterminated quote spoils one field only")
        << csv << QStringList{"Name,Note", "Rex,\"open,1", "Max,\"\",\"\"\"\""} << QStringList{"Name", "Note"}
        << TRows{{"Rex", "\"open", "1"}, {"Max", "", "\""}};
}

void TestCmnCsvFormat::parseRowsAndHeader()
{
    QFETCH(QString, format);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, header);
    QFETCH(TRows, rows);

    const CCmnCsvFormat csv = FormatFrom(format);
    QCOMPARE(CCmnCsvParser(csv).ParseHeader(lines), header);
    QCOMPARE(CCmnCsvParser(csv).ParseRows(lines), rows);
}

void TestCmnCsvFormat::joinFields_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("line");

    QTest::newRow("no quote: line feed encloses in double quotes")
        << "none,1,comma,#,1,1" << QStringList{"a", "x\n\"y"} << "a,\"x\n\\\"y\"";
    QTest::newRow("no quote: separator encloses")
        << "none,0,tab,#,1,1" << QStringList{"a\tb", "say \"hi\""} << "\"a\tb\"\t\"say \"\"hi\"\"\"";
    QTest::newRow("no quote: comment character first encloses")
        << "none,0,tab,#,1,1" << QStringList{"#1", "#2"} << "\"#1\"\t#2";
    QTest::newRow("no quote: blanks enclosed when trimming")
        << "none,0,tab,#,1,1" << QStringList{" a", "b ", "c"} << "\" a\"\t\"b \"\tc";
    QTest::newRow("no quote: carriage return encloses")
        << "none,0,tab,#,1,0" << QStringList{"a\rb"} << "\"a\rb\"";
    QTest::newRow("quote: every field enclosed, empty too")
        << "\",0,comma,#,1,1" << QStringList{"Rex", "", "say \"hi\""} << "\"Rex\",\"\",\"say \"\"hi\"\"\"";
    QTest::newRow("blanks kept inside quotes") << "\",1,comma,#,1,1" << QStringList{" a ", "b\t"} << "\" a \",\"b\t\"";
    QTest::newRow("backslash escape doubles backslashes before a quote")
        << "\",1,comma,#,1,1" << QStringList{"C:\\dir\\", "a\\\"b", "\\x"} << "\"C:\\dir\\\\\",\"a\\\\\\\"b\",\"\\x\"";
    QTest::newRow("no fields") << "\",1,comma,#,1,1" << QStringList{} << "";
}

void TestCmnCsvFormat::joinFields()
{
    QFETCH(QString, format);
    QFETCH(QStringList, fields);
    QFETCH(QString, line);
    QCOMPARE(FormatFrom(format).JoinFields(fields), line);
}

void TestCmnCsvFormat::joinedFieldsReadBack_data()
{
    QTest::addColumn<QString>("format");
    QTest::newRow("comma, doubled") << "\",0,comma,#,0,0";
    QTest::newRow("comma, backslash") << "\",1,comma,#,0,0";
    QTest::newRow("semicolon, apostrophe") << "',1,;,#,0,0";
    QTest::newRow("tab, double quote, trimmed") << "\",1,tab,none,0,1";
    QTest::newRow("backslash as quote") << "\\,1,comma,#,0,0";
    QTest::newRow("backslash as separator") << "\",1,\\,#,0,0";
}

void TestCmnCsvFormat::joinedFieldsReadBack()
{
    QFETCH(QString, format);
    const CCmnCsvFormat csv = FormatFrom(format);
    const QStringList values{
        "#first", "plain", "a,b", "a;b", "a\tb", "say \"hi\"", "it's", "'quoted'", "\"", "\"\"", "two\nlines",
        "\n", "cr\ronly", "", "  padded  ", " ", "C:\\dir\\", "\\", "\\\"", "\\\\\"\\", "a|b\\c", "",
    };
    // Every field is enclosed, so trimming drops no blank of the data.
    const QStringList expected = values;

    const QString line = csv.JoinFields(values);
    QCOMPARE(CCmnCsvParser(csv).SplitLine(line), expected);
    // As read from a file: the line breaks inside fields split the text into lines.
    QCOMPARE(CCmnCsvParser(csv).ParseRows(line.split(u'\n')), TRows{expected});
}

void TestCmnCsvFormat::hostileInputStaysLinear_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<QStringList>("firstRow");
    QTest::addColumn<QStringList>("lastRow");

    // A quote-blind retry of every following line would take hours on these.
    const int count = 200000;
    QStringList open{"1,\"Rex,a"};
    for (int i = 2; i <= count; ++i)
        open.append(QString::number(i) + ",Max,b");
    QTest::newRow("unterminated quote before many lines")
        << "\",0,comma,#,0,1" << open << count << QStringList{"1", "\"Rex", "a"}
        << QStringList{QString::number(count), "Max", "b"};

    const QString huge = "\"" + QString("\\\",").repeated(count);
    QTest::newRow("huge line of escaped quotes")
        << "\",1,comma,#,0,0" << QStringList{huge} << 1 << (QStringList{"\"\""} << QStringList(count - 1, "\"") << "")
        << (QStringList{"\"\""} << QStringList(count - 1, "\"") << "");

    QTest::newRow("huge line of quotes") << "\",0,comma,#,0,0" << QStringList{QString(2 * count, u'"')} << 1
                                         << QStringList{QString(count - 1, u'"')}
                                         << QStringList{QString(count - 1, u'"')};
}

void TestCmnCsvFormat::hostileInputStaysLinear()
{
    QFETCH(QString, format);
    QFETCH(QStringList, lines);
    QFETCH(int, rowCount);
    QFETCH(QStringList, firstRow);
    QFETCH(QStringList, lastRow);

    const TRows rows = CCmnCsvParser(FormatFrom(format)).ParseRows(lines);
    QCOMPARE(rows.size(), rowCount);
    QCOMPARE(rows.first(), firstRow);
    QCOMPARE(rows.last(), lastRow);
}

void TestCmnCsvFormat::deduce_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QChar>("comment");
    QTest::addColumn<QString>("deduced");

    const QString fresh = CCmnCsvFormat().ToText();
    // The header flag shows through where deduction leaves it (no line gives fields).
    const QString flagsOff = "none,0,tab,#,0,0";

    QTest::newRow("comma, no quotes, name-like header")
        << flagsOff << QStringList{"ID,Name,Date of birth", "1,Rex,2001"} << QChar(u'#') << "\",0,comma,#,1,1";
    QTest::newRow("comma, double quotes, doubled")
        << fresh << QStringList{"Name,Note,Born", "\"Rex\",\"says \"\"hi\"\"\",\"2001\""} << QChar(u'#')
        << "\",0,comma,#,1,1";
    QTest::newRow("comma, double quotes, backslash")
        << flagsOff << QStringList{"\"Name\",\"Note\",\"Born\"", "\"Rex\",\"says \\\"hi\\\"\",\"2001\""} << QChar()
        << "\",1,comma,none,1,1";
    QTest::newRow("comma, quoted separators")
        << fresh << QStringList{"\"ID\",\"Name\",\"Owner\"", "1,\"Rex\",\"Smith, John\""} << QChar(u'#')
        << "\",0,comma,#,1,1";
    QTest::newRow("tab, no quotes")
        << fresh << QStringList{"Name\tSire\tDam", "Rex\tMax\tBella"} << QChar(u'#') << "\",0,tab,#,1,1";
    QTest::newRow("tab, double quotes")
        << fresh << QStringList{"\"Name\"\t\"Sire\"\t\"Dam\"", "\"Rex\"\t\"Max, Jr\"\t\"Bella\""} << QChar(u'#')
        << "\",0,tab,#,1,1";
    QTest::newRow("tab, apostrophes")
        << fresh << QStringList{"'Name'\t'Sire'\t'Dam'", "'1'\t'2'\t'3'"} << QChar(u'#') << "',0,tab,#,1,1";
    QTest::newRow("semicolon, no quotes")
        << flagsOff << QStringList{"Name;Sire;Dam", "Rex;Max;Bella"} << QChar(u'#') << "\",0,;,#,1,1";
    QTest::newRow("semicolon, double quotes")
        << flagsOff << QStringList{"\"Name\";\"Sire\";\"Dam\"", "\"Rex\";\"Max\";\"Bella\""} << QChar(u'#')
        << "\",0,;,#,1,1";
    QTest::newRow("semicolon, decimal commas")
        << fresh << QStringList{"ID;Weight;Height", "1;12,5;40,2", "2;9,75;38"} << QChar(u'#') << "\",0,;,#,1,1";
    QTest::newRow("comma, semicolons in text")
        << fresh << QStringList{"ID,Name,Note", "1,Rex,shy; eats late; barks"} << QChar(u'#')
        << "\",0,comma,#,1,1";
    QTest::newRow("tab and semicolon tie: comma")
        << fresh << QStringList{"a\tb\tc", "1;2;3"} << QChar(u'#') << "\",0,comma,#,1,1";
    QTest::newRow("numbers: no header") << fresh << QStringList{"1,2,3", "4,5,6"} << QChar(u'#') << "\",0,comma,#,0,1";
    QTest::newRow("one field: header") << flagsOff << QStringList{"42"} << QChar(u'#') << "\",0,comma,#,1,1";
    QTest::newRow("empty field: no header")
        << fresh << QStringList{"Name,,Dam", "Rex,Max,Bella"} << QChar(u'#') << "\",0,comma,#,0,1";
    QTest::newRow("comment lines pass unseen")
        << fresh << QStringList{";a\tb\tc\td", ";1\t2\t3", "Name,Sire,Dam"} << QChar(u';') << "\",0,comma,;,1,1";
    QTest::newRow("no comment character: every line counts")
        << fresh << QStringList{"#1\t2\t3", "4\t5\t6"} << QChar() << "\",0,tab,none,0,1";
    QTest::newRow("two tabs and two commas: no vote")
        << fresh << QStringList{"a\tb\tc,d,e", "1\t2\t3,4,5"} << QChar(u'#') << "\",0,comma,#,1,1";
    QTest::newRow("fewer than three fields: no vote")
        << fresh << QStringList{"'a','b'", "'c','d'"} << QChar(u'#') << "\",0,comma,#,0,1";
    QTest::newRow("no lines") << flagsOff << QStringList{} << QChar(u'#') << "\",0,comma,#,0,1";
    // A spreadsheet's sign for text before a name like a formula opens nothing.
    QTest::newRow("tab, apostrophes before formulas")
        << fresh << QStringList{"Name\tSire\tDam", "'=Rex\t'-Max\tBella", "'@Zoe\tMax\t'+Ida"} << QChar(u'#')
        << "\",0,tab,#,1,1";
    // Only fields enclosed at both ends in several lines make the apostrophe the quote.
    QTest::newRow("tab, one line of apostrophes: the double quote stays")
        << fresh << QStringList{"Name\tSire\tDam", "'=Rex'\t'-Max'\t'Bella'", "Rex\tMax\tBella"} << QChar(u'#')
        << "\",0,tab,#,1,1";
    QTest::newRow("comma, apostrophes in most lines")
        << fresh << QStringList{"ID,Name,Owner", "1,'Rex','Smith, John'", "2,'Max',x", "3,'Bella',y", "4,Ida,z"}
        << QChar(u'#') << "',0,comma,#,1,1";
    QTest::newRow("comma, one name in apostrophes on its line and its pups'")
        << fresh
        << QStringList{"Name,Sex,Sire,Dam", "'Kira',F,,", "Rex,M,,", "Pup,M,Rex,'Kira'", "Pup 2,F,Rex,'Kira'",
                       "Ida,F,,", "Max,M,,", "Pup 3,F,Max,Ida"}
        << QChar(u'#') << "\",0,comma,#,1,1";
    QTest::newRow("comma, one name in apostrophes in most lines of a small file")
        << fresh << QStringList{"Name,Sex,Sire,Dam", "'Sam',M,,", "Pup,M,'Sam',", "Pip,F,'Sam',"} << QChar(u'#')
        << "\",0,comma,#,1,1";
    QTest::newRow("comma, names beginning and ending with apostrophes")
        << fresh
        << QStringList{"ID,Name,Sex", "1,'t Zandje Bella,F", "2,Ann of the Smiths',F", "3,O'Brien,M", "4,'Lucky',M",
                       "5,Rex 'Red',M", "6,'s Hertogenbosch Max,M"}
        << QChar(u'#') << "\",0,comma,#,1,1";
    // A title a spreadsheet puts above its table, and blank lines, are no headings.
    QTest::newRow("title and blank line above the headings")
        << fresh << QStringList{"Herd book of Smith & Jones <UK>", "", "Name,Sex,Sire,Dam", "Rex,M,,", "Bella,F,,"}
        << QChar(u'#') << "\",0,comma,#,1,1,3";
    QTest::newRow("titles spread over cells above the headings")
        << fresh << QStringList{";;Herd book;;", "Exported 2024;;;;", "Name;Sex;Sire;Dam;Born", "Rex;M;;;2001"}
        << QChar(u'#') << "\",0,;,#,1,1,3";
    // A line a field short heads rows, not a heading of words below it.
    QTest::newRow("a label and its value a field short of the headings below")
        << fresh << QStringList{"Kennel:,Bree", "Name,Sex,Born", "Rex,M,2001", "Bella,F,2002", "Max,M,2003"}
        << QChar(u'#') << "\",0,comma,#,1,1,2";
    QTest::newRow("a group row of two words over a heading of three")
        << fresh << QStringList{"Animal,Parents", "Name,Sire,Dam", "Rex,,", "Bella,,", "Max,Rex,Bella"} << QChar(u'#')
        << "\",0,comma,#,1,1,2";
    QTest::newRow("semicolon, notes holding more commas than the rows have semicolons")
        << fresh << QStringList{"Name;Sex;Note", "Rex;M;big, brown, loud, shy", "Bella;F;small, white, quiet"}
        << QChar(u'#') << "\",0,;,#,1,1";
    QTest::newRow("semicolon, every text quoted, commas inside the quotes")
        << fresh
        << QStringList{"\"Name\";\"Sex\";\"Note\"", "\"Rex\";\"M\";\"big, brown, loud\"", "\"Bella\";\"F\";\"a, b, c, d\""}
        << QChar(u'#') << "\",0,;,#,1,1";
    QTest::newRow("blanks between quoted fields, the heading one field short")
        << fresh
        << QStringList{"\"id\" \"sire\" \"name\"", "\"1\" \"A1\" NA \"Rex Tiny\"", "\"2\" \"A2\" \"1\" \"Bella Big\"",
                       "\"3\" \"A3\" NA \"Max\""}
        << QChar(u'#') << "\",0, ,#,1,1";
    QTest::newRow("a first row of names is no heading where a cell is a value below")
        << fresh << QStringList{"Rex,M,Max,Bella", "Pup,F,Rex,Bella", "Max,M,Odin,Frigg"} << QChar(u'#')
        << "\",0,comma,#,0,1";
    QTest::newRow("headings with blanks over a column of years")
        << fresh << QStringList{"Dog name,Year of whelping,Coat", "Rex,2019,black", "Bella,2020,brown"} << QChar(u'#')
        << "\",0,comma,#,1,1";
    QTest::newRow("twelve note lines above the headings")
        << fresh
        << (QStringList(12, "A note of the breeder, 2024") + QStringList{"Name,Sex,Sire,Dam"}
            + QStringList(20, "Rex,M,Max,Bella"))
        << QChar(u'#') << "\",0,comma,#,1,1,13";
    // Titles of two values may outnumber a short table's rows and cells: they
    // stand above it all the same.
    QTest::newRow("seventeen titles of two values above a short table")
        << fresh
        << (QStringList(17, "Kennel:\tvom Lindenhof") + QStringList{"Name\tSex\tSire\tDam\tBorn"}
            + QStringList(5, "Rex\tM\tMax\tBella\t2001"))
        << QChar(u'#') << "\",0,tab,#,1,1,18";
    QTest::newRow("a total of three values below a table of two columns")
        << fresh << (QStringList{"Name,Sire"} + QStringList(10, "Rex,Max") + QStringList(2, "Total,10,dogs"))
        << QChar(u'#') << "\",0,comma,#,1,1";
    // Group rows over the heading, words spanning several of its columns, are titles.
    QTest::newRow("a group row of merged cells over the headings")
        << fresh << QStringList{"Animal,,,Parents,,Birth", "ID,Name,Sex,Sire,Dam,Year", "1,Rex,M,,,2010",
                                "2,Bella,F,,,2011", "3,Max,M,1,2,2014"}
        << QChar(u'#') << "\",0,comma,#,1,1,2";
    QTest::newRow("two group rows written again over each column, an index before")
        << fresh << QStringList{",herd,herd,herd,herd,herd", ",animal,animal,parents,parents,birth",
                                ",id,name,sire,dam,year", "0,1,Rex,,,2010", "1,2,Bella,,,2011", "2,3,Max,1,2,2014"}
        << QChar(u'#') << "\",0,comma,#,1,1,3";
    QTest::newRow("a heading of a word written again over a row stays the heading")
        << fresh << QStringList{"Name,Name,Sex", "Rex,Rexi,M", "Bella,Belle,F", "Max,Maxi,M"} << QChar(u'#')
        << "\",0,comma,#,1,1";
    QTest::newRow("founders of one value above the rows are no titles")
        << fresh << QStringList{"1,,,", "2,,,", "3,1,2,Rex"} << QChar(u'#') << "\",0,comma,#,0,1";
}

void TestCmnCsvFormat::deduce()
{
    QFETCH(QString, start);
    QFETCH(QStringList, lines);
    QFETCH(QChar, comment);
    QFETCH(QString, deduced);

    CCmnCsvFormat format = FormatFrom(start);
    QCOMPARE(CCmnCsvFormatDeduction::Deduce(format, lines, comment).ToText(), deduced);
}

void TestCmnCsvFormat::indexedHeadingBelowTitlesHeadsItsRows_data()
{
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<int>("titles");
    QTest::addColumn<bool>("blank");
    QTest::addColumn<bool>("groups");
    QTest::addColumn<bool>("trailing");
    for (const QChar separator : {QChar(u','), QChar(u';'), QChar(u'\t')}) {
        for (int titles = 0; titles <= 3; ++titles) {
            for (const bool blank : {false, true}) {
                for (const bool groups : {false, true}) {
                    for (const bool trailing : {false, true})
                        QTest::addRow("U+%04x, %d titles%s%s%s", separator.unicode(), titles,
                                      blank ? ", a blank line" : "", groups ? ", group lines" : "",
                                      trailing ? ", a separator ending each line" : "")
                            << separator << titles << blank << groups << trailing;
                }
            }
        }
    }
}

// A data frame written with its index, as pandas writes it: the heading's
// first cell empty over the row numbers or names, below titles of a cell each
// and a blank line, perhaps with group lines and a total among the rows, each
// padded to the table's width. The heading's words and the rows' values are
// made-up words of any script; the first animal is a founder whose parents
// the file's word for none names, over columns of registry numbers, and so
// fills every cell of its row where the heading leaves the index's empty. The
// heading line begins the table, whatever its words and however many lines
// stand above it.
void TestCmnCsvFormat::indexedHeadingBelowTitlesHeadsItsRows()
{
    QFETCH(QChar, separator);
    QFETCH(int, titles);
    QFETCH(bool, blank);
    QFETCH(bool, groups);
    QFETCH(bool, trailing);
    STestNamedRowsShape shape;
    shape.m_Separator = separator;
    shape.m_Titles = titles;
    shape.m_Blank = blank;
    shape.m_Groups = groups;
    shape.m_Trailing = trailing;
    const QString misread = MisreadNamedRowsTables(shape);
    QVERIFY2(misread.isEmpty(), qPrintable(misread));
}

void TestCmnCsvFormat::headingOverGroupLinesHeadsItsRows_data()
{
    QTest::addColumn<bool>("r");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<int>("groupsOver");
    for (const bool r : {false, true}) {
        // A blank between the columns is R's write.table's way, no pandas writer's.
        for (const QChar separator : {QChar(u','), QChar(u';'), QChar(u'\t'), QChar(u' ')}) {
            if (!r && separator == u' ')
                continue;
            for (const int groupsOver : {1, 2, 3})
                QTest::addRow("%s, U+%04x, %d group lines", r ? "R" : "pandas", separator.unicode(), groupsOver)
                    << r << separator << groupsOver;
        }
    }
}

// One group line or more, padded to the table's width or not, between the
// heading over the rows' names and the first row: pandas' heading with its
// first cell empty, or R's a field short over rows that begin with their
// numbers, every text in quotes. Whatever the titles above it and the lines
// among the rows, the heading begins the table and no group line is taken
// for it, nor the first row: R's heading, a field short, holds a word fewer
// than that row, and its last word stands over the row's last column alone.
void TestCmnCsvFormat::headingOverGroupLinesHeadsItsRows()
{
    QFETCH(bool, r);
    QFETCH(QChar, separator);
    QFETCH(int, groupsOver);
    for (quint32 draw = 1; draw <= 4; ++draw) {
        CSheetRandom random(draw);
        const STestNamedRowsShape shape = DrawTestNamedRowsShape(
            random, r ? ETestNamedRowsWriter::R : ETestNamedRowsWriter::Pandas, separator, groupsOver);
        const QString misread = MisreadNamedRowsTables(shape, 1 + (draw - 1) * 15, 15);
        QVERIFY2(misread.isEmpty(), qPrintable(misread));
    }
}

// The sample's first lines may enclose names in apostrophes that the rest of the
// file shows to be names: the whole file's votes decide.
void TestCmnCsvFormat::wholeFileVotesDecideTheQuote()
{
    const QStringList sample{"ID,Name,Sex", "1,'Rex',M", "2,'Max',M", "3,'Ida',F"};
    CCmnCsvQuoteVotes wholeFile;
    for (const QString &line : sample + QStringList(5, "9,\"Smith, John\",M"))
        wholeFile.AddLine(line, u',');
    CCmnCsvFormat format;
    QCOMPARE(CCmnCsvFormatDeduction::Deduce(format, sample, u'#').QuoteChar(), QChar(u'\''));
    QCOMPARE(CCmnCsvFormatDeduction::Deduce(format, sample, u'#', {}, &wholeFile).QuoteChar(), QChar(u'"'));
}

// Files of made-up words in any script where only the values holding the
// separator are enclosed, in apostrophes (as csvkit may write) or in double
// quotes beside names that begin or end with an apostrophe: the quote the file
// proves is taken, and every value reads back whole.
void TestCmnCsvFormat::quoteIsTheOneThatEnclosesSeparators()
{
    QStringList failed;
    qsizetype failures = 0;
    for (quint32 seed = 1; seed <= 300; ++seed) {
        CSheetRandom random(seed);
        CSheetMadeUpWords words(random);
        const QChar separator = random.Chance(50) ? QChar(u';') : QChar(u',');
        const QChar quote = random.Chance(50) ? QChar(u'\'') : QChar(u'"');
        const int columns = 3 + random.Roll(3);
        QList<QStringList> table;
        QStringList lines;
        // A file without such values proves no quote: the double quote stays.
        bool enclosed = false;
        for (int row = 0, rows = 6 + random.Roll(40); row < rows; ++row) {
            QStringList cells;
            QStringList written;
            for (int column = 0; column < columns; ++column) {
                QString cell = words.Name();
                if (random.Chance(6))
                    cell = words.Capitalised() + separator + QChar(u' ') + words.Capitalised();
                else if (quote == u'"' && random.Chance(6))
                    cell = random.Chance(50) ? QChar(u'\'') + words.Word() + QChar(u' ') + words.Capitalised()
                                             : words.Capitalised() + QChar(u'\'');
                cells.append(cell);
                enclosed = enclosed || cell.contains(separator);
                written.append(cell.contains(separator) ? quote + cell + quote : cell);
            }
            table.append(cells);
            lines.append(written.join(separator));
        }
        CCmnCsvQuoteVotes votes;
        for (const QString &line : lines)
            votes.AddLine(line, separator);
        CCmnCsvFormat format;
        format.SetHeaderFlag(false);
        CCmnCsvFormatDeduction::Deduce(format, lines, u'#', {}, &votes);
        CCmnCsvRecordReader reader(format, lines);
        QString wrong;
        if (format.QuoteChar() != (enclosed ? quote : QChar(u'"')))
            wrong = QStringLiteral("quote %1 taken").arg(format.QuoteChar());
        for (qsizetype row = 0; row < table.size() && wrong.isEmpty(); ++row) {
            const QStringList fields = reader.Next();
            if (fields != table.at(row))
                wrong = QStringLiteral("row %1 read as [%2]").arg(QString::number(row + 1), fields.join(u'|'));
        }
        if (!wrong.isEmpty() && ++failures <= 3)
            failed.append(QStringLiteral("seed %1 (%2, quote %3): %4\n%5")
                              .arg(QString::number(seed), words.ScriptName(), QString(quote), wrong, lines.join(u'\n')));
    }
    QVERIFY2(failures == 0, qPrintable(QStringLiteral("%1 files misread\n").arg(failures) + failed.join(u'\n')));
}

// R's table of a few rows, its heading one field short for the row names, where
// names begin or end with an apostrophe on most lines: read with apostrophes
// enclosing, a line joins two names into the heading's count by chance. The
// lines the apostrophes leave with yet another count say they are no quote.
void TestCmnCsvFormat::namesWithApostrophesBesideRowNamesProveNoQuote()
{
    const QStringList lines{
        "Sexo\tColour\tPadre\tMadre\tBox\tNombre",
        "65\thembra\tschwarz-loh\tdesconocido\t?\t241\tNero of the Millers'",
        "66\tmacho\tschwarz-loh\t?\tdesconocido\t908\t't Hofje Milo",
        "67\tmacho\tschwarz-loh\t't Hofje Milo\tNero of the Millers'\t962\tMa\u00eblle z \u0141\u0105ki",
        "80\tcastrated\twei\u00df\t't Hofje Milo\t?\t175\tNi\u00f1a of the Millers'",
        "109\thembra\tblack\tdesconocido\tNero of the Millers'\t0276\t\u0141atka de l'\u00c9tang"};
    CCmnCsvQuoteVotes votes;
    for (const QString &line : lines)
        votes.AddLine(line, u'\t');
    QCOMPARE(votes.Decide(), QChar(u'"'));
}

void TestCmnCsvFormat::apostrophesOpeningNamesOnEveryRowProveNoQuote_data()
{
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QChar>("dateMark");
    QTest::addColumn<bool>("framed");
    for (const QChar separator : {QChar(u'\t'), QChar(u';'), QChar(u',')}) {
        for (const QChar mark : {QChar(u'-'), QChar(u'/'), QChar(u'.')}) {
            for (const bool framed : {false, true})
                QTest::addRow("U+%04x, dates by '%c'%s", separator.unicode(), char(mark.unicode()),
                              framed ? ", a title and a total" : "")
                    << separator << mark << framed;
        }
    }
}

// R's table of a few rows, its heading one field short for the row names,
// where a name on every row begins with an apostrophe (a formula's mark kept,
// "'t Hofje") or ends with one: no line is left without one to give the
// table's count but the heading. Read with apostrophes enclosing, most lines
// run open to their end, and a line may join two names into the heading's
// count by chance; those lines say the apostrophe is no quote. The separator
// written is taken, with the double quote, and every row reads back whole,
// whatever mark the dates hold.
void TestCmnCsvFormat::apostrophesOpeningNamesOnEveryRowProveNoQuote()
{
    QFETCH(QChar, separator);
    QFETCH(QChar, dateMark);
    QFETCH(bool, framed);
    QStringList failed;
    qsizetype failures = 0;
    for (quint32 seed = 1; seed <= 150; ++seed) {
        CSheetRandom random(seed);
        CSheetMadeUpWords words(random);
        const int columns = 3 + random.Roll(4);
        const int dateColumn = random.Roll(columns);
        QList<QStringList> records;
        if (framed)
            records.append({words.Capitalised() + u' ' + QString::number(1 + random.Roll(28)) + u'.'
                            + QString::number(1 + random.Roll(12)) + u'.' + QString::number(1990 + random.Roll(40))});
        QStringList heading;
        for (int column = 0; column < columns; ++column)
            heading.append(words.Capitalised());
        records.append(heading);
        int rowName = random.Roll(3);
        const int rows = 3 + random.Roll(6);
        const int joinRow = random.Roll(rows * 2);
        for (int row = 0; row < rows; ++row) {
            rowName += 1 + (random.Chance(30) ? random.Roll(40) : 0);
            QStringList cells{QString::number(rowName)};
            for (int column = 0; column < columns; ++column) {
                if (column == dateColumn) {
                    const auto two = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QChar(u'0')); };
                    const QString year = QString::number(random.Chance(50) ? 600 + random.Roll(400)
                                                                           : 1990 + random.Roll(30));
                    const QString month = two(1 + random.Roll(12));
                    const QString day = two(1 + random.Roll(28));
                    cells.append(random.Chance(50) ? year + dateMark + month + dateMark + day
                                                   : day + dateMark + month + dateMark + year);
                } else {
                    cells.append(words.Name());
                }
            }
            // A name on every row begins with an apostrophe, a formula's mark
            // or a word's ("'t"); one ending with one stands before it, or on
            // one row at most after it, where the two join by chance.
            QList<int> names;
            for (int column = 1; column <= columns; ++column) {
                if (column != dateColumn + 1)
                    names.append(column);
            }
            const int opening = names.at(random.Roll(int(names.size())));
            cells[opening] = random.Chance(50)
                                 ? u'\'' + QString(QStringView(u"+-=@").at(random.Roll(4))) + words.Capitalised()
                                 : u'\'' + words.Word() + u' ' + words.Capitalised();
            const bool join = row == joinRow;
            QList<int> closing;
            for (const int column : std::as_const(names)) {
                if (join ? column > opening : column < opening)
                    closing.append(column);
            }
            if (!closing.isEmpty() && (join || random.Chance(50)))
                cells[closing.at(random.Roll(int(closing.size())))] = words.Capitalised() + u' ' + words.Word() + u'\'';
            records.append(cells);
        }
        if (framed)
            records.append({words.Capitalised() + QStringLiteral(": ") + QString::number(records.size() - 2)});
        QStringList lines;
        for (const QStringList &record : std::as_const(records))
            lines.append(record.join(separator));
        CCmnCsvQuoteVotes votes;
        for (const QString &line : std::as_const(lines))
            votes.AddLine(line, separator);
        CCmnCsvFormat format;
        CCmnCsvFormatDeduction::Deduce(format, lines, u'#', {}, &votes);
        QString wrong;
        if (format.Separator() != separator || format.QuoteChar() != QChar(u'"'))
            wrong = QStringLiteral("read by U+%1 with the quote %2")
                        .arg(QString::number(format.Separator().unicode(), 16), format.QuoteChar());
        CCmnCsvRecordReader reader(format, lines);
        for (qsizetype record = 0; record < records.size() && wrong.isEmpty(); ++record) {
            const QStringList fields = reader.Next();
            if (fields != records.at(record))
                wrong = QStringLiteral("line %1 read as [%2]").arg(QString::number(record + 1), fields.join(u'|'));
        }
        if (!wrong.isEmpty() && ++failures <= 3)
            failed.append(QStringLiteral("seed %1 (%2): %3\n%4")
                              .arg(QString::number(seed), words.ScriptName(), wrong, lines.join(u'\n')));
    }
    QVERIFY2(failures == 0, qPrintable(QStringLiteral("%1 files misread\n").arg(failures) + failed.join(u'\n')));
}

// A few lines whose value in apostrophes holds the separator, beside lines
// without quotes: the apostrophes give those lines the table's count of fields
// and so are the quote, however many fields the table has.
void TestCmnCsvFormat::apostrophesProveTheQuoteOfTablesOfAnyWidth_data()
{
    QTest::addColumn<int>("width");
    for (const int width : {3, 4, 31, 32, 33, 200})
        QTest::addRow("%d fields", width) << width;
}

void TestCmnCsvFormat::apostrophesProveTheQuoteOfTablesOfAnyWidth()
{
    QFETCH(int, width);
    CSheetRandom random{quint32(width)};
    CSheetMadeUpWords words(random);
    CCmnCsvQuoteVotes votes;
    for (int row = 0; row < 8; ++row) {
        QStringList cells;
        for (int column = 0; column < width; ++column)
            cells.append(words.Name());
        if (row % 4 == 3)
            cells[width / 2] = QStringLiteral("'%1, %2'").arg(words.Capitalised(), words.Capitalised());
        votes.AddLine(cells.join(u','), u',');
    }
    QCOMPARE(votes.Decide(), QChar(u'\''));
}

// Tables of made-up words in any script dumped as a database writes its text
// (TABs, no quotes, "\N" for no value, a TAB, a line break or a backslash in a
// value escaped), with a heading or none: the escapes are proven and read, "\N"
// as an empty value, and the format stores the reading. The same tables beside
// a folder path ("C:\Photos"), or with a single "\N", keep every backslash.
void TestCmnCsvFormat::databaseDumpsReadTheirEscapes()
{
    QStringList failed;
    qsizetype failures = 0;
    for (quint32 seed = 1; seed <= 300; ++seed) {
        CSheetRandom random(seed);
        CSheetMadeUpWords words(random);
        const bool path = seed % 3 == 0;
        const int columns = 5 + random.Roll(3);
        QList<QStringList> table;
        QStringList lines;
        if (random.Chance(50)) {
            QStringList heading;
            for (int column = 0; column < columns; ++column)
                heading.append(words.Capitalised());
            table.append(heading);
            lines.append(heading.join(u'\t'));
        }
        // The last two columns are the parents, none for the first rows.
        for (int row = 0, rows = 4 + random.Roll(30); row < rows; ++row) {
            QStringList cells;
            QStringList written;
            for (int column = 0; column < columns; ++column) {
                QString cell = words.Name();
                if (column + 2 >= columns && row < 2)
                    cell.clear();
                else if (path && row == 1 && column == 0)
                    cell = QStringLiteral("C:\\") + words.Capitalised();
                else if (!path && random.Chance(8))
                    cell = words.Word() + (random.Chance(50) ? QChar(u'\t') : QChar(u'\n')) + words.Word();
                else if (!path && random.Chance(5))
                    cell = words.Word() + QChar(kCmnCsvBackslash) + words.Word();
                QString escaped = cell;
                if (!path) {
                    escaped.replace(QChar(kCmnCsvBackslash), QStringLiteral("\\\\"));
                    escaped.replace(u'\t', QStringLiteral("\\t"));
                    escaped.replace(u'\n', QStringLiteral("\\n"));
                }
                written.append(cell.isEmpty() ? QStringLiteral("\\N") : escaped);
                // Where the backslashes are text, so is "\N".
                cells.append(cell.isEmpty() && path ? QStringLiteral("\\N") : cell);
            }
            table.append(cells);
            lines.append(written.join(u'\t'));
        }
        CCmnCsvFormat format;
        CCmnCsvFormatDeduction::Deduce(format, lines, u'#');
        CCmnCsvFormat stored;
        QString wrong;
        if (format.ValueEscapes() == path)
            wrong = format.ValueEscapes() ? QStringLiteral("escapes read") : QStringLiteral("escapes kept");
        else if (!stored.FromText(format.ToText()) || stored != format)
            wrong = QStringLiteral("stored as %1").arg(format.ToText());
        CCmnCsvRecordReader reader(format, lines);
        for (qsizetype row = 0; row < table.size() && wrong.isEmpty(); ++row) {
            const QStringList fields = reader.Next();
            if (fields != table.at(row))
                wrong = QStringLiteral("row %1 read as [%2]").arg(QString::number(row + 1), fields.join(u'|'));
        }
        if (!wrong.isEmpty() && ++failures <= 3)
            failed.append(QStringLiteral("seed %1 (%2): %3\n%4")
                              .arg(QString::number(seed), words.ScriptName(), wrong, lines.join(u'\n')));
    }
    QVERIFY2(failures == 0, qPrintable(QStringLiteral("%1 files misread\n").arg(failures) + failed.join(u'\n')));
}

// Two lines of apostrophes carry the vote until the lines of three fields or
// more outnumber them twice over: each unquoted line counts by its fields alone.
void TestCmnCsvFormat::unquotedLinesCountByTheirFields_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QChar>("quote");

    QTest::newRow("three fields") << "1,2,3" << QChar(u',') << QChar(u'"');
    QTest::newRow("two fields") << "1,2" << QChar(u',') << QChar(u'\'');
    QTest::newRow("empty fields") << ",," << QChar(u',') << QChar(u'"');
    QTest::newRow("one field") << "Rex" << QChar(u',') << QChar(u'\'');
    QTest::newRow("marked two fields") << QString(QChar(kCmnCsvLineMark)) + "1,2" << QChar(u',') << QChar(u'\'');
    QTest::newRow("other separator") << "1,2,3" << QChar(u';') << QChar(u'\'');
    QTest::newRow("tabs") << "1\t\t3" << QChar(u'\t') << QChar(u'"');
}

void TestCmnCsvFormat::unquotedLinesCountByTheirFields()
{
    QFETCH(QString, line);
    QFETCH(QChar, separator);
    QFETCH(QChar, quote);

    CCmnCsvQuoteVotes votes;
    const QString apostrophes = QStringList{"'Rex'", "'Max'", "'Ida'"}.join(separator);
    votes.AddLine(apostrophes, separator);
    votes.AddLine(apostrophes, separator);
    for (int i = 0; i < 3; ++i)
        votes.AddLine(line, separator);
    QCOMPARE(votes.Decide(), quote);
}

void TestCmnCsvFormat::separatorReadsTheTableAndSaysWhy_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("note");

    // Every name of seven words: the blank gives every row one count too, and more cells.
    QStringList sevenWords{"ID,Name,Sex,Born"};
    for (int i = 1; i <= 30; ++i)
        sevenWords << QStringLiteral("%1,Champion Dog of the Hill No %1,M,2001").arg(i);
    QTest::newRow("commas, names of seven words")
        << sevenWords << QChar(u',')
        << "The lines were read as separated by commas: every line has 4 fields with them";
    QTest::newRow("TABs, quoted names with blanks")
        << QStringList{"ID\tName\tSex\tSire\tDam", "1\t\"Rex vom Berg\"\tM\t\"Odin aus Au\"\t\"Frigg of Kent\"",
                       "2\t\"Bella aus Au\"\tF\t\"Odin aus Au\"\t\"Frigg of Kent\"",
                       "3\t\"Pup of Kent\"\tM\t\"Rex vom Berg\"\t\"Bella aus Au\""}
        << QChar(u'\t') << "The lines were read as separated by TABs: every line has 5 fields with them";
    QTest::newRow("TABs with a blank each side")
        << QStringList{"Name \t Sex \t Sire \t Dam", "Rex \t M \t  \t ", "Bella \t F \t  \t ",
                       "Pup \t M \t Rex \t Bella"}
        << QChar(u'\t') << "The lines were read as separated by TABs: every line has 4 fields with them";
    // The notes' commas give the rows one count too, but then the heading heads nothing.
    QTest::newRow("semicolons, notes of more commas than the rows have fields")
        << QStringList{"Name;Sex;Notes", "Rex;M;big, brown, loud, shy", "Bella;F;small, white, calm, old",
                       "Max;M;tall, black, fast, young", "Ida;F;short, grey, slow, wise",
                       "Odin;M;long, red, bold, keen"}
        << QChar(u';')
        << "The lines were read as separated by semicolons: every line has 3 fields with them; with commas, the "
           "first line would not head the columns";
    QTest::newRow("semicolons, commas inside quoted notes")
        << QStringList{"Name;Sex;Notes", "Rex;M;\"big, brown, loud\"", "Bella;F;\"small, white, calm\"",
                       "Max;M;\"tall, black, fast\""}
        << QChar(u';')
        << "The lines were read as separated by semicolons: every line has 3 fields with them; with commas, quoted "
           "values would break apart";
    // A preamble of labels and values, its values holding commas, above the table:
    // with commas its lines would outnumber the table's.
    QStringList preamble;
    for (int i = 1; i <= 11; ++i)
        preamble << QStringLiteral("\"Printed:\";\"Bree, Ltd. %1\"").arg(i);
    preamble << "\"Name\";\"Sex\";\"Born\";\"Notes\"";
    for (int i = 1; i <= 11; ++i)
        preamble << QStringLiteral("\"Dog %1\";\"M\";1/2/02;\"big, brown\"").arg(i);
    QTest::newRow("semicolons below a long preamble of two values")
        << preamble << QChar(u';')
        << "The lines were read as separated by semicolons: every line has 4 fields with them; with commas, quoted "
           "values would break apart";
    // Semicolons in the notes would put a figure among the words of a column;
    // no heading tells.
    QStringList kinds;
    for (int i = 1; i <= 8; ++i)
        kinds << QStringLiteral("Dog %1,2001-0%1-01,%2").arg(i).arg(i == 3 ? "a;3;c;d" : i == 6 ? "a;b;6;d" : "a;b;c;d");
    QTest::newRow("commas, semicolons in notes that contradict a column's kind")
        << kinds << QChar(u',')
        << "The lines were read as separated by commas: every line has 3 fields with them; with semicolons, 2 of 7 "
           "rows would put values in columns of another kind";
    // Quotes inside a value that no quote opens, or before a value's plain
    // text, are its own characters: neither speaks against the separator.
    QTest::newRow("commas, a note quoting a word and a name after a nickname")
        << QStringList{"Padre,N\u00famero,Pen,Notes,Box,Madre,Capa", ",DE-3151,,said \"good\" twice,,DE-8568,red",
                       ",DE-8568,9,12,5,LOF 1413,red", "0,NL 1688,2,bought in,16,0527,black",
                       "NL 1688,NL 6565,,12,1,0527,black", "0,VDH/5270,D3,12,10,DE-3151,sable"}
        << QChar(u',') << "The lines were read as separated by commas: every line has 7 fields with them";
    QTest::newRow("semicolons, a nickname in quotes before a name")
        << QStringList{"ID;Naam;Geslacht;Vader;Moeder", "0056;Paloma;Dog;-;-", "0076;\"Big\" Am\u00e9lie;Bitch;;",
                       "0103;Bonnie, of Kent;Dog;0056;0076", "0127;Uschi;Dog;-;-"}
        << QChar(u';') << "The lines were read as separated by semicolons: every line has 5 fields with them";
    // Two stray quotes, one opening a row's last value, the other a later
    // row's first, below a title of one value: each row holds its own.
    QTest::newRow("TABs, stray quotes below a title")
        << QStringList{"Stand: 10.03.2025", "", "Name\tSex\tBorn\tNote", "Rex\tM\t2001\t\"Lucky",
                       "Bella\tF\t2002\tsmall, white", "Max\tM\t2003\t", "\"Pip (1821)\tF\t2004\t\"Big Emil",
                       "Gesamt: 4"}
        << QChar(u'\t') << "The lines were read as separated by TABs: 5 of the 6 lines have 4 fields with them";
    // sqlite3's three list modes: .mode list ("|", nothing quoted), .mode csv
    // and .mode tabs.
    QTest::newRow("vertical bars of sqlite3's list mode")
        << QStringList{"id|name|sire|dam", "1|Rex||", "2|Bella||", "3|Pup|1|2"} << QChar(u'|')
        << "The lines were read as separated by vertical bars: every line has 4 fields with them";
    QTest::newRow("commas of sqlite3's csv mode")
        << QStringList{"id,name,sire,dam", "1,Rex,,", "2,\"Bella, of Kent\",,", "3,Pup,1,2"} << QChar(u',')
        << "The lines were read as separated by commas: every line has 4 fields with them";
    QTest::newRow("TABs of sqlite3's tabs mode")
        << QStringList{"id\tname\tsire\tdam", "1\tRex\t\t", "2\tBella|Kent\t\t", "3\tPup\t1\t2"} << QChar(u'\t')
        << "The lines were read as separated by TABs: every line has 4 fields with them";
    // Each row's note holds a comma; the bars give the rows the heading's count
    // and plain cells.
    QTest::newRow("vertical bars beside a comma in every row")
        << QStringList{"Name|Sex|Note", "Rex|M|big, brown", "Bella|F|small, white", "Max|M|tall, black",
                       "Ida|F|short, grey"}
        << QChar(u'|')
        << "The lines were read as separated by vertical bars: every line has 3 fields with them; with commas, the "
           "rows would be less alike in length or hold more cells of no plain kind (a consistency of 0.10 against "
           "0.44)";
    // The "-" and "/" of dates stand on every row, as many on each: the commas
    // keep the dates whole.
    QStringList dated{"Dog,Born,Weaned"};
    for (int i = 1; i <= 9; ++i)
        dated << QStringLiteral("Dog %1,2001-0%1-01,01/0%1/2001").arg(i);
    QTest::newRow("commas, not the marks of dates")
        << dated << QChar(u',')
        << "The lines were read as separated by commas: every line has 3 fields with them; with \"-\", 9 of the 9 "
           "rows would split their dates or numbers, such as \"2001-01-01\" in the \"Born\" column on line 2";
    // R escapes a quote inside a quoted value with a backslash: read so, the
    // comma after it stays inside the value.
    QTest::newRow("commas, quotes escaped with a backslash")
        << QStringList{"\"name\",\"sex\",\"note\"", "\"Rex\",\"M\",\"called \\\"Big\\\", a note\"",
                       "\"Bella\",\"F\",\"called \\\"Tiny\\\", a note\"", "\"Max\",\"M\",\"calm\""}
        << QChar(u',') << "The lines were read as separated by commas: every line has 3 fields with them";
    // Nothing proves the separator taken: said, with where to choose another.
    QTest::newRow("commas and semicolons as many: a tie")
        << QStringList{"a;b,c", "d;e,f", "g;h,i"} << QChar(u',')
        << "The lines were read as separated by commas, though nothing in them tells commas from semicolons, which "
           "give them as many fields alike: choose the separator on the \"Column Formatting\" page of the import if "
           "commas are wrong";
    // Fixed-width text: runs of blanks between columns, single blanks inside names.
    QTest::newRow("fixed-width columns: aligned by blanks")
        << QStringList{"Name          Sex  Sire", "Odin          M", "Uschi Big     F", "Lucky         M    Odin"}
        << QChar(u' ')
        << "The lines were read as columns aligned by blanks: every one of the 4 lines has its 3 columns starting at "
           "characters 1, 15, 20, with two blanks or more between them; choose a separator on the \"Column "
           "Formatting\" page of the import if the file has other columns";
    QTest::newRow("one column of names with blanks: one value a line")
        << QStringList{"Name", "Odin of the Hill", "Uschi  Big", "Lucky"} << QChar(u',')
        << "No separator gives the lines two fields alike, neither TABs, semicolons, commas, blanks nor another "
           "mark: each line was read as one value; choose the separator on the \"Column Formatting\" page of the "
           "import if the file has columns";
    QTest::newRow("blanks where nothing else gives one count")
        << QStringList{"\"id\" \"sire\" \"name\"", "\"1\" \"A1\" NA \"Rex Tiny\"", "\"2\" \"A2\" \"1\" \"Bella Big\"",
                       "\"3\" \"A3\" NA \"Max\""}
        << QChar(u' ')
        << "The lines were read as separated by blanks: every line has 4 fields with them, or one fewer";
}

// The separator that gives the table one count, keeps its quoted values whole,
// heads it and puts every cell in a column of its kind, whatever gives more
// cells; the reason is said.
void TestCmnCsvFormat::separatorReadsTheTableAndSaysWhy()
{
    QFETCH(QStringList, lines);
    QFETCH(QChar, separator);
    QFETCH(QString, note);

    const QStringList headings{"id", "name", "sex", "sire", "dam", "notes", "born", "note"};
    const auto isHeadingLine = [&headings](const QStringList &fields) {
        return std::all_of(fields.cbegin(), fields.cend(),
                           [&headings](const QString &field) { return headings.contains(field.trimmed().toLower()); });
    };
    CCmnCsvSeparatorChoice choice;
    CCmnCsvFormat format;
    QCOMPARE(CCmnCsvFormatDeduction::Deduce(format, lines, u'#', isHeadingLine, nullptr, &choice).Separator(),
             separator);
    QCOMPARE(choice.Note(true), note);
}

void TestCmnCsvFormat::ownExportsReadBackUnchanged_data()
{
    QTest::addColumn<bool>("tab");
    QTest::newRow("TAB") << true;
    QTest::newRow("CSV") << false;
}

void TestCmnCsvFormat::ownExportsReadBackUnchanged()
{
    QFETCH(bool, tab);
    CCmnCsvFormat written;
    written.SetTabSeparated(tab);
    // Quotes doubled, as the program's own exports write them.
    written.SetEscapeFlag(false);
    // Pieces a breeder's fields may hold, the awkward ones included.
    const QStringList pieces{"Bella", "of", "Smith & Jones", "\t", ",", "\"", "\"\"", "'", "\r", "\n", "\r\n", "#",
                             " ", "  ", "\\", u"Gl\u00e9nmoor"_qs, u"\u00d8ster"_qs, "\"Nick\"", "2001", ""};
    QRandomGenerator random(20250101);
    const QStringList header{"Name", "Sire", "Dam", "Born", "Notes", "Owner"};
    for (int trial = 0; trial < 200; ++trial) {
        QList<QStringList> rows;
        const int rowCount = 1 + random.bounded(6);
        for (int r = 0; r < rowCount; ++r) {
            QStringList row;
            for (qsizetype c = 0; c < header.size(); ++c) {
                QString field;
                const int count = random.bounded(4);
                for (int p = 0; p < count; ++p)
                    field += pieces.at(random.bounded(int(pieces.size())));
                row.append(field);
            }
            rows.append(row);
        }
        // The lines as a file holds them: the records joined, then cut at LF.
        QStringList records{written.JoinFields(header)};
        for (const QStringList &row : rows)
            records.append(written.JoinFields(row));
        const QStringList lines = records.join(QLatin1Char('\n')).split(QLatin1Char('\n'));

        CCmnCsvFormat read;
        CCmnCsvFormatDeduction::Deduce(read, lines, QLatin1Char('#'));
        const QString context = QStringLiteral("trial %1, format %2").arg(trial).arg(read.ToText());
        QVERIFY2(read.HeaderFlag(), qPrintable(context));
        QCOMPARE(CCmnCsvParser(read).ParseHeader(lines), header);
        // A row of blanks alone is no row, for every reader of the file alike.
        rows.removeIf([](const QStringList &row) { return CCmnCsvTablePlace::IsBlank(row); });
        const QList<QList<QString>> parsed = CCmnCsvParser(read).ParseRows(lines);
        if (parsed != rows) {
            qDebug().noquote() << context << lines;
            QCOMPARE(parsed, rows);
        }
    }
}

void TestCmnCsvFormat::recordViewsAreTheRecords_data()
{
    QTest::addColumn<QString>("format");
    QTest::newRow("doubled quotes, trimmed") << "\",0,comma,#,0,1";
    QTest::newRow("doubled quotes, kept blanks") << "\",0,comma,#,0,0";
    QTest::newRow("backslash escapes") << "\",1,comma,#,0,1";
    QTest::newRow("apostrophes, semicolons") << "',0,;,#,0,1";
    QTest::newRow("no quote, TAB") << "none,1,tab,#,0,0";
}

// Generated lines of every awkward piece: the views of each record are the
// fields the strings give, and the reader says the same lines and counts.
void TestCmnCsvFormat::recordViewsAreTheRecords()
{
    QFETCH(QString, format);
    const CCmnCsvFormat csv = FormatFrom(format);
    const QStringList pieces{"Rex", " ", ",", ";", "\t", "\"", "\"\"", "'", "''", "\\", "\\\"", "#", "\n", "", "12"};
    QRandomGenerator random(20261212);
    for (int trial = 0; trial < 300; ++trial) {
        QString text;
        const int length = random.bounded(40);
        for (int p = 0; p < length; ++p)
            text += pieces.at(random.bounded(int(pieces.size())));
        const QStringList lines = text.split(QLatin1Char('\n'));
        const qsizetype maxFields = random.bounded(2) ? 1 + random.bounded(4) : std::numeric_limits<qsizetype>::max();
        CCmnCsvRecordReader strings(csv, lines);
        CCmnCsvRecordReader views(csv, lines);
        QStringList fields;
        QList<QStringView> fieldViews;
        while (!strings.AtEnd()) {
            const QString context = QStringLiteral("trial %1, line %2").arg(trial).arg(strings.LineIndex());
            QVERIFY2(!views.AtEnd(), qPrintable(context));
            strings.Next(fields, maxFields);
            views.NextViews(fieldViews, maxFields);
            QStringList viewed;
            for (const QStringView view : std::as_const(fieldViews))
                viewed.append(view.toString());
            QCOMPARE(viewed, fields);
            QCOMPARE(views.LineIndex(), strings.LineIndex());
            QCOMPARE(views.LastFieldCount(), strings.LastFieldCount());
        }
        QVERIFY(views.AtEnd());
    }
}

void TestCmnCsvFormat::formulasOfATextReadAsTheirText_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<TRowsOfText>("rows");
    QTest::addColumn<QString>("said");

    QTest::newRow("tabs, keys and parents")
        << QStringList{"ID\tSire", "=\"0101\"\t", "=\"0102\"\t0101", "0103\t=\"0101\""}
        << TRowsOfText{{"ID", "Sire"}, {"0101", ""}, {"0102", "0101"}, {"0103", "0101"}} << "=";
    QTest::newRow("quoted, a quote inside doubled")
        << QStringList{"ID,Note", "\"=\"\"0101\"\"\",\"=\"\"a \"\"\"\"b\"\"\"\"\"\"\"", "\"=\"\"0102\"\"\",x"}
        << TRowsOfText{{"ID", "Note"}, {"0101", "a \"b\""}, {"0102", "x"}} << "=";
    QTest::newRow("a column of other formulas kept whole")
        << QStringList{"ID;Sum;Name", "=\"0101\";=\"7\";Rex", "=\"0102\";=B2+1;Max", "0103;;Ann"}
        << TRowsOfText{{"ID", "Sum", "Name"}, {"0101", "=\"7\"", "Rex"}, {"0102", "=B2+1", "Max"}, {"0103", "", "Ann"}}
        << "=1";
    QTest::newRow("one line proves nothing")
        << QStringList{"ID;Note", "0101;=\"hi\"", "0102;x"}
        << TRowsOfText{{"ID", "Note"}, {"0101", "=\"hi\""}, {"0102", "x"}} << "";
    QTest::newRow("a text and more is no text alone")
        << QStringList{"ID;Note", "0101;=\"a\"&\"b\"", "0102;=\"a\" \"b\""}
        << TRowsOfText{{"ID", "Note"}, {"0101", "=\"a\"&\"b\""}, {"0102", "=\"a\" \"b\""}} << "";
}

// The lines prove the reading: formulas of a text on two lines at least read
// as their text, and a column that holds other formulas keeps them all.
void TestCmnCsvFormat::formulasOfATextReadAsTheirText()
{
    QFETCH(QStringList, lines);
    QFETCH(TRowsOfText, rows);
    QFETCH(QString, said);

    CCmnCsvFormat format;
    CCmnCsvFormatDeduction::Deduce(format, lines, u'#', {});
    QCOMPARE(format.ToText().section(u',', 8), said);
    TRowsOfText read;
    CCmnCsvRecordReader reader(format, lines);
    while (!reader.AtEnd())
        read.append(reader.Next());
    QCOMPARE(read, rows);
}

QTEST_GUILESS_MAIN(TestCmnCsvFormat)
#include "tst_cmncsvformat.moc"
