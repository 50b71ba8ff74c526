/*
 * Tests CmnBoxMarkupToHtml, which turns a line of box markup into HTML. The line's [placeholders]
 * take field values from a table of value lines, its {tags} become HTML, and the list of fields
 * serves "*" and "[$]". It also tests CmnParseFieldReferences, which collects the field names a
 * text refers to. Data rows fix the HTML character for character. kBaseSize 20 is the size that
 * percentages scale, so 70 gives 14px and 150 gives 30px. Further tests cover labels that differ
 * only in case, inputs built to be pathological, arguments left unchanged, and names kept as
 * written.
 */
#include "cmnboxmarkup.h"

#include <QTest>

using Table = QMap<QString, QStringList>;

class TestCmnBoxMarkup : public QObject
{
    Q_OBJECT
private slots:
    void markup_data();
    void markup();
    void labelsAlikeInCase_data();
    void labelsAlikeInCase();
    void hostileLinesEnd_data();
    void hostileLinesEnd();
    void argumentsUnchanged();
    void fieldReferences_data();
    void fieldReferences();
    void fieldReferencesAsWritten();
};

namespace {

// The record most rows show: a dog named Rex of the breed Collie, in a 20-pixel box.
const qint32 kBaseSize = 20;

// Keys are upper case; "#NAME" serves the fixed-name placeholder "[#Name]".
Table DogTable()
{
    return {{"NAME", {"Rex"}}, {"BREED", {"Collie"}}, {"#NAME", {"Rex"}}};
}

// The labels that "*" and "[$]" expand to, in order.
QStringList DogFields()
{
    return {"Name", "Breed"};
}

// Labels as a list selects from, each under its upper case as a key.
QList<CCmnBoxListField> ListFields(const QStringList &labels)
{
    QList<CCmnBoxListField> fields;
    for (const QString &label : labels)
        fields.append({label, label.toUpper()});
    return fields;
}

// Cells of the label and value columns that table style "T" writes.
const QString kLabelCell = QStringLiteral("<td style='padding-left: 5; padding-right: 10;'>");
const QString kValueCell = QStringLiteral("<td style='padding-right: 5; padding-left: 10;'>");

} // namespace

void TestCmnBoxMarkup::markup_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<Table>("table");
    QTest::addColumn<QStringList>("defaults");
    QTest::addColumn<QString>("expected");
    const auto dog = [](const char *name, const QString &line, const QString &expected) {
        QTest::newRow(name) << line << DogTable() << DogFields() << expected;
    };

    // The look of every shipped box depends on these, character for character.
    dog("labels bold on lines", "[$b * L]", "<b>Name</b>: Rex<br/><b>Breed</b>: Collie");
    // "@" prints values only, "*" takes every field, "," is the separator (followed by a blank),
    // and 70 is a percentage: 70 × 20 / 100 = 14px.
    dog("values at 70 percent", "[@ * , 70]", "<span style='font-size:14px;'>Rex, Collie</span>");
    dog("numbered lines", "[@ * OL]", "1. Rex<br/>2. Collie");
    // "$" prints label and value; "T" puts them in a one-row table.
    dog("table", "[$ Name T]",
        "<table><tr>" + kLabelCell + "Name</td>" + kValueCell + "Rex</td></tr></table>");
    dog("size tag around fixed name", "{S 150}[#Name]{/S}", "<span style='font-size:30px;'>Rex</span>");

    // Malformed constructs show "!".
    dog("empty placeholder", "[]", "!");
    dog("blank placeholder", "[   ]", "!");
    // An unclosed '[' turns everything after it into one "!".
    dog("unclosed placeholder drops the rest", "abc [def", "abc !");
    dog("unknown simple key", "x [Sire] y", "x ! y");
    dog("unknown tag", "{x}", "!");
    dog("size tag without blank", "{S120}", "!");
    dog("tag with leading blank", "{ B}", "!");
    dog("end tag with trailing blank", "{/S }", "!");
    dog("unclosed tag drops the rest", "a{B}b{I c", "a<b>b!");
    dog("lone closers are text", "a]b}c", "a]b}c");
    // The first ']' closes "[[#Name", an unknown name, so it gives "!"; the last ']' is text.
    dog("brackets do not nest", "[[#Name]]", "!]");
    dog("braces do not nest", "{{B}}", "!}");

    // Tags.
    dog("tags case-insensitive", "{b}{/B}{I}{/i}{u}{/U}{S 50}{/s}",
        "<b></b><i></i><u></u><span style='font-size:10px;'></span>");
    // A trailing blank is accepted in a size tag, unlike in an end tag; 120 × 20 / 100 = 24px, and
    // no closing span is added.
    dog("size tag trailing blank", "{S 120 }", "<span style='font-size:24px;'>");
    dog("size tag not a number", "{S abc}", "<span style='font-size:0px;'>");
    // A percentage that does not fit 32 bits reads 0, as text that is no number does.
    dog("size tag percentage beyond 32 bits", "{S 99999999999}", "<span style='font-size:0px;'>");
    // 2147483647 × 20 = 42949672940 does not fit 32 bits, yet the result is exact: 42949672940 /
    // 100, truncated, gives 429496729.
    dog("size tag huge product held", "{S 2147483647}",
        "<span style='font-size:429496729px;'>");

    // Simple placeholders.
    dog("simple by label", "[ name ] is a [Breed]", "Rex is a Collie");
    // Empty value lines are dropped; the rest are joined with ", ".
    QTest::newRow("empty lines skipped") << "[Colours]" << Table{{"COLOURS", {"a", "", "b"}}}
                                         << QStringList{} << "a, b";
    QTest::newRow("all lines empty") << "<[Colours]>" << Table{{"COLOURS", {"", ""}}}
                                     << QStringList{} << "<>";
    // Values are put in before the tags are read, so "{B}" in a value opens bold, while brackets
    // in a value stay text.
    QTest::newRow("braces in a value are tags") << "[Name] wins" << Table{{"NAME", {"{B}Rex"}}}
                                                << QStringList{} << "<b>Rex wins";
    QTest::newRow("brackets in a value are text") << "[Name]" << Table{{"NAME", {"[Breed]"}}}
                                                  << QStringList{} << "[Breed]";
    // Quotes, as "&quot;" or "'", let a name hold a blank or a comma; the key is the name in upper
    // case.
    QTest::newRow("quoted names in a list")
        << "[$ &quot;Coat colour&quot;,'Name, short' L]" << Table{{"COAT COLOUR", {"Red"}}, {"NAME, SHORT", {"Rex"}}}
        << QStringList{} << "Coat colour: Red<br/>Name, short: Rex";
    // "&amp;" is decoded for the key "SMITH&JONES" and printed escaped once, not as "&amp;amp;".
    QTest::newRow("label escaped once") << "[$ Smith&amp;Jones]" << Table{{"SMITH&JONES", {"x"}}} << QStringList{}
                                        << "Smith&amp;Jones: x";

    // List options and styles.
    dog("upper wins over lower", "[$UL * L]", "NAME: REX<br/>BREED: COLLIE");
    dog("lower case", "[$l Name]", "name: rex");
    // Only known style letters are styles; "l" is read as a separator and gets a blank after it.
    dog("lower-case l is a separator", "[@ * l]", "Rexl Collie");
    // Once "b" is read as the name, the words after it shift one place: "L" falls where the size
    // goes and reads 0px.
    dog("option letters must follow directly", "[$ b * L]",
        "<span style='font-size:0px;'>b: !</span>");
    // Letters right after "$" are read as options while they are option letters: "B" sets bold and
    // the name starts at "reed", which no field has.
    dog("no blank after $ reads an option", "[$Breed]", "<b>reed</b>: !");
    dog("bulleted lines", "[@ * UL]", "&bull;&nbsp;Rex<br/>&bull;&nbsp;Collie");
    dog("name written twice", "[@ Name,Name]", "Rex, Rex");
    dog("missing field shows !", "[$ Name,Sire /]", "Name: Rex/ Sire: !");
    dog("written names keep their case", "[$ bReEd]", "bReEd: Collie");
    // The size is compared as written: only "100" exactly is left unwrapped, while "0100" gives
    // 20px.
    dog("size exactly 100 adds no span", "[@ Name , 100]", "Rex");
    dog("size 0100 adds a span", "[@ Name , 0100]", "<span style='font-size:20px;'>Rex</span>");
    dog("excluded field", "[$ !Name L]", "Breed: Collie");
    // No label is written "NAME" or "breed", so the exclusions match in any case and remove both
    // fields.
    dog("everything excluded", "[$ !NAME,breed L]", "");
    // The quotes stay in the separator, and a blank follows it.
    dog("quoted separator", "[@ * ' and ']", "Rex' and ' Collie");
    // "@" in a table puts "&bull;" in the label cell; 50% of 20 wraps the value in a 10px span.
    dog("bordered table of values", "[@ Name TB 50]",
        "<table border='1'><tr>" + kLabelCell + "&bull;</td>" + kValueCell
            + "<span style='font-size:10px;'>Rex</span></td></tr></table>");
    dog("style letter case matters", "[@ * t]", "Rext Collie");

    // SIRE has only empty lines, so it counts as absent: numbering and separators skip it, and
    // alone it yields no span and no table.
    const Table sparse{{"NAME", {"Rex"}}, {"SIRE", {"", ""}}, {"BREED", {"Collie"}}};
    const QStringList sparseFields{"Name", "Sire", "Breed"};
    QTest::newRow("numbering skips an empty field")
        << "[@ * OL]" << sparse << sparseFields << "1. Rex<br/>2. Collie";
    QTest::newRow("separator skips an empty field")
        << "[@ * -]" << sparse << sparseFields << "Rex- Collie";
    QTest::newRow("all empty gives no span or table")
        << "a[$ Sire T 50]b" << sparse << sparseFields << "ab";

    const Table colours{{"COLOURS", {"red", "", "tan", "white"}}};
    // The empty line is dropped; the label cell spans the three values, and each later value gets
    // a row of its own.
    QTest::newRow("three values in a table")
        << "[$ Colours T]" << colours << QStringList{}
        << "<table><tr><td style='padding-left: 5; padding-right: 10;' rowspan='3'>Colours</td>"
               + kValueCell + "red</td></tr><tr>" + kValueCell + "tan</td></tr><tr>" + kValueCell
               + "white</td></tr></table>";
    QTest::newRow("several values on lines")
        << "[$ Colours]" << colours << QStringList{} << "Colours: red<br/>tan<br/>white";
    QTest::newRow("table spacing from base size")
        << "[$ Colours T]" << Table{{"COLOURS", {"red"}}} << QStringList{}
        << "<table><tr>" + kLabelCell + "Colours</td>" + kValueCell + "red</td></tr></table>";
    // "[$]" with no names lists the default fields; the label is escaped, while the stored value
    // prints as it stands.
    QTest::newRow("labels escaped")
        << "[$]" << Table{{"SIRE & DAM", {"Rex &amp; Bess"}}} << QStringList{"Sire & Dam"}
        << "Sire &amp; Dam: Rex &amp; Bess";
}

void TestCmnBoxMarkup::markup()
{
    QFETCH(QString, line);
    QFETCH(Table, table);
    QFETCH(QStringList, defaults);
    QFETCH(QString, expected);
    QCOMPARE(CmnBoxMarkupToHtml(line, kBaseSize, table, ListFields(defaults)), expected);
}

// A user field "NAME" beside the built-in "Name": each prints its own value, in
// lists by its key and in placeholders by the name as written.
void TestCmnBoxMarkup::labelsAlikeInCase_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expected");
    QTest::newRow("list of all") << "[$ * L]" << "Name: Rex<br/>NAME: Sunny Elsa<br/>name: Zq&amp;x";
    QTest::newRow("exclusion as written") << "[@ !NAME]" << "Rex, Zq&amp;x";
    QTest::newRow("exclusion in another case") << "[@ !nAmE]" << "";
    QTest::newRow("simple as written") << "[Name] / [NAME] / [name]" << "Rex / Sunny Elsa / Zq&amp;x";
    QTest::newRow("qualifier in any case") << "[NAME-short] [Name-SHORT]" << "Sunny Rex";
    QTest::newRow("listed by name") << "[$ NAME,Name]" << "NAME: Sunny Elsa, Name: Rex";
    QTest::newRow("any case falls back to upper case") << "[nAmE]" << "Sunny Elsa";
}

void TestCmnBoxMarkup::labelsAlikeInCase()
{
    QFETCH(QString, line);
    QFETCH(QString, expected);
    // The table holds both the field keys and the names as written, so each row shows which lookup
    // was used. "[NAME-short]" finds "NAME-SHORT", the written name with its qualifier in upper
    // case. "[nAmE]" matches nothing as written and falls back to "NAME".
    const Table table{{"key 1", {"Rex"}},        {"key 2", {"Sunny Elsa"}}, {"key 3", {"Zq&amp;x"}},
                      {"Name", {"Rex"}},          {"NAME", {"Sunny Elsa"}},   {"name", {"Zq&amp;x"}},
                      {"NAME-SHORT", {"Sunny"}},  {"Name-SHORT", {"Rex"}}};
    const QList<CCmnBoxListField> fields{{"Name", "key 1"}, {"NAME", "key 2"}, {"name", "key 3"}};
    QCOMPARE(CmnBoxMarkupToHtml(line, kBaseSize, table, fields), expected);
}

// Lines a damaged document might hold: each must end quickly with a plain result.
void TestCmnBoxMarkup::hostileLinesEnd_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expected");
    // One unclosed placeholder: "!".
    QTest::newRow("deeply opened brackets") << QString(200000, u'[') << "!";
    QTest::newRow("deeply opened braces") << QString(200000, u'{') << "!";
    // The first ']' closes one placeholder, which gives "!"; the remaining 99999 are text.
    QTest::newRow("deep nesting closed")
        << QString(100000, u'[') + QString(100000, u']') << "!" + QString(99999, u']');
    QTest::newRow("many empty placeholders") << QStringLiteral("[]").repeated(100000)
                                             << QString(100000, u'!');
    // No "x" is a field, so nothing is excluded and both dog values print.
    QTest::newRow("many exclusions")
        << "[@ !" + QStringLiteral("x,").repeated(100000) + "]" << "Rex, Collie";
}

void TestCmnBoxMarkup::hostileLinesEnd()
{
    QFETCH(QString, line);
    QFETCH(QString, expected);
    QCOMPARE(CmnBoxMarkupToHtml(line, kBaseSize, DogTable(), ListFields(DogFields())), expected);
}

void TestCmnBoxMarkup::argumentsUnchanged()
{
    // "U" upper-cases the output only; the checks below confirm that the line, table and fields
    // passed in keep their contents.
    const QString line = QStringLiteral("[$U * L]");
    const Table table = DogTable();
    const QList<CCmnBoxListField> fields = ListFields(DogFields());
    const QString html = CmnBoxMarkupToHtml(line, kBaseSize, table, fields);
    QCOMPARE(html, QStringLiteral("NAME: REX<br/>BREED: COLLIE"));
    QCOMPARE(line, QStringLiteral("[$U * L]"));
    QCOMPARE(table, DogTable());
    QCOMPARE(fields, ListFields(DogFields()));
}

// names holds the upper-cased names, cut at the first hyphen and without duplicates. allFields is
// set by "*" or by "[$]" without names, and exclusions add nothing. In "[Dam] [x {B} [Sire]",
// brackets do not nest, so the second placeholder runs to the only ']' left.
void TestCmnBoxMarkup::fieldReferences_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("allFields");
    QTest::newRow("simple, list and star")
        << "[#Name-Short] [$ Breed,Sire L] [@ * ]" << QStringList{"#NAME", "BREED", "SIRE"} << true;
    QTest::newRow("unclosed") << "[x" << QStringList{} << false;
    QTest::newRow("unclosed ends the walk") << "[Dam] [x {B} [Sire]" << QStringList{"DAM", "X {B} [SIRE"}
                                            << false;
    QTest::newRow("empty placeholders") << "[] [  ] text" << QStringList{} << false;
    QTest::newRow("default list") << "[$]" << QStringList{} << true;
    QTest::newRow("options then star") << "[$UL * L]" << QStringList{} << true;
    QTest::newRow("exclusion adds nothing") << "[$ !Name,Breed L]" << QStringList{} << true;
    QTest::newRow("options taken before names") << "[$bl Dam,,Sire-Long]"
                                                << QStringList{"DAM", "SIRE"} << false;
    QTest::newRow("duplicates collapse") << "[Name] [name] [@ NAME-x]" << QStringList{"NAME"}
                                         << false;
    QTest::newRow("cut at the first hyphen") << "[a-b-c]" << QStringList{"A"} << false;
    QTest::newRow("tags ignored") << "{S 50}{B}" << QStringList{} << false;
}

void TestCmnBoxMarkup::fieldReferences()
{
    QFETCH(QString, text);
    QFETCH(QStringList, names);
    QFETCH(bool, allFields);
    const CCmnFieldReferences references = CmnParseFieldReferences(text);
    // The names come from a set in no fixed order, so both sides are sorted.
    QStringList found = references.names.values();
    found.sort();
    names.sort();
    QCOMPARE(found, names);
    QCOMPARE(references.allFields, allFields);
}

// written keeps each name with its entities decoded and its qualifier cut, in its own case, while
// names folds "Name", "NAME" and "name" into one "NAME".
void TestCmnBoxMarkup::fieldReferencesAsWritten()
{
    const CCmnFieldReferences references = CmnParseFieldReferences(
        QStringLiteral("[Name] [NAME-x] [$ name,&quot;Smith &amp; Jones &lt;UK&gt;-y&quot; L]"));
    QStringList written = references.written.values();
    written.sort();
    QCOMPARE(written, (QStringList{"NAME", "Name", "Smith & Jones <UK>", "name"}));
    QStringList names = references.names.values();
    names.sort();
    QCOMPARE(names, (QStringList{"NAME", "SMITH & JONES <UK>"}));
}

QTEST_GUILESS_MAIN(TestCmnBoxMarkup)
#include "tst_cmnboxmarkup.moc"
