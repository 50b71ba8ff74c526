/*
 * Qt Test cases that drive the CSV format wizard pages as a user would, mainly the import page and
 * briefly the export page. The CImportPage helper gives the page a format choice plus the lists it
 * reads from and writes into. Each case loads the page with Exchange(false), then changes panel
 * widgets by clicking and typing. It then saves with Exchange(true) and checks the stored choice,
 * header names and preview rows. initTestCase must run first: it initializes the framework with a
 * product name that the explanation label later shows.
 */
#include "cmnappdescriptor.h"
#include "cmnautomaticorcustomcsvformat.h"
#include "cmncheckbox.h"
#include "cmndataexchange.h"
#include "cmnexportcsvformatpage.h"
#include "cmnframework.h"
#include "cmnimportcsvformatpage.h"
#include "cmnlabel.h"
#include "cmnlineedit.h"
#include "cmnradiobutton.h"
#include "cmnspinbox.h"
#include "cmnwhatsthistexts.h"
#include "testmessageboxscope.h"
#include "usertexts.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

// A club's export, separated by semicolons, one name holding a quoted semicolon.
const QStringList kSemicolonLines{"Name;Sire;Dam;Owner", "\"Rex; Jr\";Max;Bella;Smith & Jones <UK>",
                                  u"M\u00FCller;;;Brandt"_qs};

// An import page over a choice and lines of its own, as the wizard drives it.
struct CImportPage
{
    // The initializers run in declaration order, so m_PreviewLines holds the lines before m_Page
    // is built with the addresses of the other members. The default flags match the "import of a
    // file" row below, which expects both the comment box and the strip-spaces box.
    explicit CImportPage(const QStringList &lines, qint32 flags = 0x1C)
        : m_PreviewLines(lines)
        , m_Page(flags, &m_Choice, &m_PreviewLines, &m_PreviewRows, &m_HeaderNames)
    {
    }

    // Every test reaches the page's widgets through this panel.
    CCmnImportCSVFormatPanel *Panel() const { return m_Page.ChoicePanel(); }
    // false loads the choice into the widgets, and true stores them back. A save returns false
    // when the typed input is refused, as storesWhatIsTyped shows. Each call gets a fresh exchange
    // context.
    bool Exchange(bool save)
    {
        CCmnDataExchange context(save);
        return m_Page.DataExchange(&context);
    }
    // Clicking toggles the customize box, so it is clicked only when unticked; a second click
    // would switch back to the deduced format. The boxes are not checked here: only a save or an
    // untick validates them.
    void Customize(const QString &separator, const QString &quote, const QString &comment)
    {
        if (!Panel()->CheckBox()->isChecked())
            Panel()->CheckBox()->click();
        Panel()->SeparatorEdit()->setText(separator);
        Panel()->QuoteEdit()->setText(quote);
        Panel()->CommentEdit()->setText(comment);
    }

    // Holds both the deduced and the custom format, plus whether the automatic one is in use.
    CCmnAutomaticOrCustomCsvFormat m_Choice;
    QStringList m_PreviewLines;
    // Written by the page on save: the parsed rows below the header line.
    QList<QStringList> m_PreviewRows;
    QStringList m_HeaderNames;
    // Declared last, so it is built after every member whose address it is given; the page keeps
    // these addresses, so the helper is used in place.
    CCmnImportCSVFormatPage m_Page;
};

} // namespace

class TestCmnImportCSVFormatPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void showsTheDeducedFormat();
    void storesWhatIsTyped_data();
    void storesWhatIsTyped();
    void semicolonSplitsThePreview();
    void tableStartsBelowTitles();
    void keepsTheCommentCharacterWhenDeducing();
    void editsSurviveCustomizeToggle();
    void refusedEditKeepsCustomize();
    void choicesSurviveLeavingThePageAndToggling_data();
    void choicesSurviveLeavingThePageAndToggling();
    void flagsChooseTheRows_data();
    void flagsChooseTheRows();
    void previewKeepsTheShownFields_data();
    void previewKeepsTheShownFields();
    void keptFieldsAreTheWholeRowsFirst();
    void takesTheRowsParsedBeforeOnlyForTheirLines_data();
    void takesTheRowsParsedBeforeOnlyForTheirLines();
    void exportPageShowsThePresetFormat();
    void controlsHaveHelp();
};

// Runs once before every other slot; the product name set here appears in the explanation text
// checked at the end of controlsHaveHelp.
void TestCmnImportCSVFormatPage::initTestCase()
{
    CCmnAppDescriptor descriptor;
    descriptor.SetProductName(QStringLiteral("Orvanta"));
    CmnInitFramework(descriptor);
}

void TestCmnImportCSVFormatPage::showsTheDeducedFormat()
{
    // Tab-separated lines with no quotes or comments, so every shown value comes from deduction
    // and defaults.
    CImportPage page({"ID\tName\tSire", "1\tRex\t2", "2\tMax\t0"});
    QVERIFY(page.Exchange(false));
    CCmnImportCSVFormatPanel *panel = page.Panel();
    // The separator box shows the two-character escape, not a literal tab.
    QCOMPARE(panel->SeparatorEdit()->text(), QStringLiteral("\\t"));
    QCOMPARE(panel->QuoteEdit()->text(), QStringLiteral("\""));
    QCOMPARE(panel->CommentEdit()->text(), QStringLiteral("#"));
    QVERIFY(panel->DoubledRadio()->isChecked());
    QVERIFY(panel->HeaderCheckBox()->isChecked());
    QVERIFY(panel->StripSpacesCheckBox()->isChecked());
    // With customize unticked the deduced format is only shown, and the edit boxes are disabled.
    QVERIFY(!panel->CheckBox()->isChecked());
    QVERIFY(!panel->SeparatorEdit()->isEnabled());

    // The save uses the first line as header names because the header box is ticked; the two
    // remaining lines become rows.
    QVERIFY(page.Exchange(true));
    QCOMPARE(page.m_HeaderNames, (QStringList{"ID", "Name", "Sire"}));
    QCOMPARE(page.m_PreviewRows, (QList<QStringList>{{"1", "Rex", "2"}, {"2", "Max", "0"}}));
}

// Each row sets the three typed boxes and expects either the custom format's text form or the
// refusal text. In the text form the quote comes first, the separator third as a word (tab, comma)
// or the character itself, and the comment fourth; an empty box is stored as none.
void TestCmnImportCSVFormatPage::storesWhatIsTyped_data()
{
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("quote");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("format");   // the custom format's text form after the save
    QTest::addColumn<QString>("message");  // the refusal, empty when the save succeeds

    QTest::newRow("tab written as \\t") << "\\t" << "" << "#" << "none,0,tab,#,1,1" << "";
    QTest::newRow("semicolon and double quote") << ";" << "\"" << "" << "\",0,;,none,1,1" << "";
    // The leading blank of " %" is dropped, so % is stored; a lone blank separator in the next row
    // is kept as a space.
    QTest::newRow("blank before the comment") << "," << "'" << " %" << "',0,comma,%,1,1" << "";
    QTest::newRow("blank separator kept") << " " << "" << "" << "none,0, ,none,1,1" << "";
    QTest::newRow("quote box holds one character") << "," << "''" << "" << "',0,comma,none,1,1" << "";
    QTest::newRow("two separators") << ";," << "" << ""
                                     << "" << "A single character is required in the 'Separator' box.";
    QTest::newRow("no separator") << "" << "" << "" << "" << "A single character is required in the 'Separator' box.";
    // Only some escapes are accepted; \n is refused like any two-character text.
    QTest::newRow("newline is no separator escape")
        << "\\n" << "" << "" << "" << "A single character is required in the 'Separator' box.";
    QTest::newRow("two comment characters")
        << "," << "" << "##" << "" << "At most a single character is required in the 'Comment' box.";
}

void TestCmnImportCSVFormatPage::storesWhatIsTyped()
{
    QFETCH(QString, separator);
    QFETCH(QString, quote);
    QFETCH(QString, comment);
    QFETCH(QString, format);
    QFETCH(QString, message);
    // Collects the message box requests made during the case, so the refusals can be counted and
    // read below.
    CTestMessageBoxScope boxes;
    CImportPage page({"a,b,c"});
    QVERIFY(page.Exchange(false));
    page.Customize(separator, quote, comment);
    page.Panel()->DoubledRadio()->click();
    // Snapshot taken before the save, so a refusal can be shown to leave the stored custom format
    // untouched.
    const CCmnCsvFormat before = page.m_Choice.m_Custom;

    QCOMPARE(page.Exchange(true), message.isEmpty());
    if (message.isEmpty()) {
        QCOMPARE(page.m_Choice.m_Custom.ToText(), format);
        QVERIFY(boxes.Requests().isEmpty());
    } else {
        QCOMPARE(boxes.Requests().size(), 1);
        QCOMPARE(OrvShownRichText(boxes.Requests().first().m_Text), message);
        QCOMPARE(page.m_Choice.m_Custom, before);
        // After a refusal the stored choice stays automatic, even though the customize box is
        // ticked on screen.
        QVERIFY(page.m_Choice.m_Automatic);
    }
}

// The quoted "Rex; Jr" stays one field with its quotes removed. The empty fields of
// "Müller;;;Brandt" become empty strings, and the non-ASCII name passes through.
void TestCmnImportCSVFormatPage::semicolonSplitsThePreview()
{
    CImportPage page(kSemicolonLines);
    QVERIFY(page.Exchange(false));
    QCOMPARE(page.Panel()->SeparatorEdit()->text(), QStringLiteral(";"));
    QCOMPARE(page.Panel()->QuoteEdit()->text(), QStringLiteral("\""));
    QVERIFY(page.Exchange(true));
    QVERIFY(page.m_Choice.m_Automatic);
    QCOMPARE(page.m_HeaderNames, (QStringList{"Name", "Sire", "Dam", "Owner"}));
    QCOMPARE(page.m_PreviewRows, (QList<QStringList>{{"Rex; Jr", "Max", "Bella", "Smith & Jones <UK>"},
                                                     {u"M\u00FCller"_qs, "", "", "Brandt"}}));
}

// A spreadsheet's title above its headings: the page shows where the table
// starts, previews from there, and the user may move it.
void TestCmnImportCSVFormatPage::tableStartsBelowTitles()
{
    CImportPage page({"Herd book of Smith & Jones <UK>", "", "Name;Sire;Dam", "Rex;Max;Bella", "Ida;;"});
    QVERIFY(page.Exchange(false));
    QCOMPARE(page.Panel()->TableLineSpinBox()->value(), 3);
    QVERIFY(page.Exchange(true));
    QCOMPARE(page.m_HeaderNames, (QStringList{"Name", "Sire", "Dam"}));
    QCOMPARE(page.m_PreviewRows, (QList<QStringList>{{"Rex", "Max", "Bella"}, {"Ida", "", ""}}));

    page.Panel()->CheckBox()->click();
    page.Panel()->TableLineSpinBox()->setValue(4);
    QVERIFY(page.Exchange(true));
    QCOMPARE(page.m_Choice.m_Custom.ToText(), QStringLiteral("\",0,;,#,1,1,4"));
    QCOMPARE(page.m_HeaderNames, (QStringList{"Rex", "Max", "Bella"}));

    // A remembered line past the box's reach comes back as it was.
    CCmnCsvFormat remembered = page.m_Choice.m_Custom;
    // Loading and saving without touching the spin box must return 20000, not a value clamped to
    // the box's range.
    remembered.SetTableLine(20000);
    page.m_Choice.FixCustom(remembered);
    QVERIFY(page.Exchange(false));
    QVERIFY(page.Exchange(true));
    QCOMPARE(page.m_Choice.m_Custom.TableLine(), qsizetype(20000));
}

void TestCmnImportCSVFormatPage::keepsTheCommentCharacterWhenDeducing()
{
    // The comment character % is preset on the deduced format before loading. Deduction must keep
    // it, so the first line is skipped and the headers come from the second line.
    CImportPage page({"% a note, with commas, in it", "ID,Name,Sire", "1,Rex,0"});
    page.m_Choice.m_Deduced.SetCommentChar(u'%');
    QVERIFY(page.Exchange(false));
    QCOMPARE(page.m_Choice.m_Deduced.CommentChar(), QChar(u'%'));
    QCOMPARE(page.Panel()->CommentEdit()->text(), QStringLiteral("%"));
    QVERIFY(page.Exchange(true));
    QCOMPARE(page.m_HeaderNames, (QStringList{"ID", "Name", "Sire"}));
}

// The panel holds the custom edits apart from the deduced values. Unticking shows ";" and a ticked
// header box; ticking again restores "|", "'" and the unticked header box.
void TestCmnImportCSVFormatPage::editsSurviveCustomizeToggle()
{
    CImportPage page(kSemicolonLines);
    QVERIFY(page.Exchange(false));
    page.Customize("|", "'", "");
    page.Panel()->HeaderCheckBox()->click();

    page.Panel()->CheckBox()->click();
    QCOMPARE(page.Panel()->SeparatorEdit()->text(), QStringLiteral(";"));
    QVERIFY(page.Panel()->HeaderCheckBox()->isChecked());

    page.Panel()->CheckBox()->click();
    QCOMPARE(page.Panel()->SeparatorEdit()->text(), QStringLiteral("|"));
    QCOMPARE(page.Panel()->QuoteEdit()->text(), QStringLiteral("'"));
    QVERIFY(!page.Panel()->HeaderCheckBox()->isChecked());
}

void TestCmnImportCSVFormatPage::choicesSurviveLeavingThePageAndToggling_data()
{
    // Each of the four rows combines the two columns.
    QTest::addColumn<bool>("remembered"); // the choice comes from the file's memory, else typed
    QTest::addColumn<bool>("leave");      // the user goes on to the next page and back first

    QTest::newRow("typed, toggled") << false << false;
    QTest::newRow("typed, back from the next page, toggled") << false << true;
    QTest::newRow("remembered, toggled") << true << false;
    QTest::newRow("remembered, back from the next page, toggled") << true << true;
}

// Unticking shows the guesses; ticking again brings back what the user chose
// or what was remembered, never the guesses made meanwhile.
void TestCmnImportCSVFormatPage::choicesSurviveLeavingThePageAndToggling()
{
    QFETCH(bool, remembered);
    QFETCH(bool, leave);

    CImportPage page(kSemicolonLines);
    // Here the custom format arrives through its text form before loading, so the page opens
    // already ticked with "|".
    if (remembered) {
        CCmnCsvFormat stored;
        stored.SetSeparator(u'|');
        QVERIFY(page.m_Choice.FixCustomFromText(stored.ToText()));
    }
    QVERIFY(page.Exchange(false));
    if (!remembered)
        page.Customize("|", "", "");
    // A save followed by a load, as when the user goes to the next page and comes back; the typed
    // "|" must still show.
    if (leave) {
        QVERIFY(page.Exchange(true));
        QVERIFY(page.Exchange(false));
        QCOMPARE(page.Panel()->SeparatorEdit()->text(), QStringLiteral("|"));
    }
    QVERIFY(page.Panel()->CheckBox()->isChecked());
    page.Panel()->CheckBox()->click();
    QCOMPARE(page.Panel()->SeparatorEdit()->text(), QStringLiteral(";"));
    page.Panel()->CheckBox()->click();
    QCOMPARE(page.Panel()->SeparatorEdit()->text(), QStringLiteral("|"));
    QVERIFY(page.Exchange(true));
    // With customize ticked, the effective format is the custom one.
    QCOMPARE(page.m_Choice.Effective().Separator(), QChar(u'|'));
}

// An empty separator is refused at the untick itself. One box is shown and the box stays ticked
// with the edit enabled, so the user can correct the text. Once ";" is typed, unticking succeeds
// and stores ";" as the custom separator, while the save keeps the choice automatic.
void TestCmnImportCSVFormatPage::refusedEditKeepsCustomize()
{
    CTestMessageBoxScope boxes;
    CImportPage page(kSemicolonLines);
    QVERIFY(page.Exchange(false));
    page.Customize("", "", "");
    page.Panel()->CheckBox()->click();
    QCOMPARE(boxes.Requests().size(), 1);
    QVERIFY(page.Panel()->CheckBox()->isChecked());
    QVERIFY(page.Panel()->SeparatorEdit()->isEnabled());
    QCOMPARE(page.Panel()->SeparatorEdit()->text(), QString());

    page.Panel()->SeparatorEdit()->setText(";");
    page.Panel()->CheckBox()->click();
    QVERIFY(!page.Panel()->CheckBox()->isChecked());
    QCOMPARE(page.m_Choice.m_Custom.Separator(), QChar(u';'));
    QVERIFY(page.Exchange(true));
    QVERIFY(page.m_Choice.m_Automatic);
}

// Rows give the page flags and whether the comment and strip-spaces boxes should exist.
void TestCmnImportCSVFormatPage::flagsChooseTheRows_data()
{
    QTest::addColumn<qint32>("flags");
    QTest::addColumn<bool>("comment");
    QTest::addColumn<bool>("stripSpaces");
    QTest::newRow("import of a file") << qint32(0x1C) << true << true;
    QTest::newRow("bare") << qint32(0) << false << false;
    QTest::newRow("comment only") << qint32(0x08) << true << false;
}

void TestCmnImportCSVFormatPage::flagsChooseTheRows()
{
    QFETCH(qint32, flags);
    QFETCH(bool, comment);
    QFETCH(bool, stripSpaces);
    CImportPage page({"a\tb\tc", "1\t2\t3"}, flags);
    // A box the flags leave out is a null pointer, not a hidden widget.
    QCOMPARE(page.Panel()->CommentEdit() != nullptr, comment);
    QCOMPARE(page.Panel()->StripSpacesCheckBox() != nullptr, stripSpaces);
    // The header box text is the same under every flag, and the tab split works in all three rows.
    QCOMPARE(page.Panel()->HeaderCheckBox()->text(), QStringLiteral("Has header line (column labels)"));
    QVERIFY(page.Exchange(false));
    QVERIFY(page.Exchange(true));
    QCOMPARE(page.m_PreviewRows, (QList<QStringList>{{"1", "2", "3"}}));
}

// Each row gives the lines, a field bound, the kept rows, the whole rows and the header names. A
// bound cuts only the rows, never the names.
void TestCmnImportCSVFormatPage::previewKeepsTheShownFields_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("fields"); // the most a row keeps; 0 for no bound
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<QList<QStringList>>("whole");
    QTest::addColumn<QStringList>("names");

    const QStringList wide{"ID,Name,Sire,Dam", "1,Rex,2,3", "2,Max,,"};
    QTest::newRow("no bound") << wide << 0 << QList<QStringList>{{"1", "Rex", "2", "3"}, {"2", "Max", "", ""}}
                              << QList<QStringList>{{"1", "Rex", "2", "3"}, {"2", "Max", "", ""}}
                              << QStringList{"ID", "Name", "Sire", "Dam"};
    QTest::newRow("bound cuts the rows, not the names")
        << wide << 2 << QList<QStringList>{{"1", "Rex"}, {"2", "Max"}}
        << QList<QStringList>{{"1", "Rex", "2", "3"}, {"2", "Max", "", ""}} << QStringList{"ID", "Name", "Sire", "Dam"};
    QTest::newRow("bound past the widest row")
        << wide << 9 << QList<QStringList>{{"1", "Rex", "2", "3"}, {"2", "Max", "", ""}}
        << QList<QStringList>{{"1", "Rex", "2", "3"}, {"2", "Max", "", ""}} << QStringList{"ID", "Name", "Sire", "Dam"};
    // Blank is by every field: the row's value lies past the bound.
    QTest::newRow("row blank in its kept fields")
        << QStringList{"ID,Name,Sire", "1,Rex,2", ",,7"} << 2 << QList<QStringList>{{"1", "Rex"}, {"", ""}}
        << QList<QStringList>{{"1", "Rex", "2"}, {"", "", "7"}} << QStringList{"ID", "Name", "Sire"};
    // Doubled quotes inside a quoted field become single ones and a quoted comma stays inside the
    // field, both in the kept field and in the cut one.
    QTest::newRow("quoted fields unescaped, the cut one too")
        << QStringList{"Name,Note", "\"Rex \"\"Jr\"\"\",\"a,b\"", "Max,c"} << 1
        << QList<QStringList>{{"Rex \"Jr\""}, {"Max"}} << QList<QStringList>{{"Rex \"Jr\"", "a,b"}, {"Max", "c"}}
        << QStringList{"Name", "Note"};
}

// The Columns page shows a bounded number of columns: the rows keep no more,
// but stay the rows the import reads, and are had whole when asked.
void TestCmnImportCSVFormatPage::previewKeepsTheShownFields()
{
    QFETCH(QStringList, lines);
    QFETCH(int, fields);
    QFETCH(QList<QStringList>, rows);
    QFETCH(QList<QStringList>, whole);
    QFETCH(QStringList, names);
    CImportPage page(lines);
    // 0 leaves the panel's own bound in place.
    if (fields > 0)
        page.Panel()->SetPreviewFields(fields);
    QVERIFY(page.Exchange(false));
    QVERIFY(page.Exchange(true));
    QCOMPARE(page.m_PreviewRows, rows);
    QCOMPARE(page.m_HeaderNames, names);
    QCOMPARE(page.Panel()->WholePreviewRows(), whole);
    // A format changed on the page reads the whole rows anew.
    page.Customize(";", "\"", "#");
    QVERIFY(page.Exchange(true));
    QCOMPARE(page.Panel()->WholePreviewRows(), QList<QStringList>(page.m_PreviewRows));
    QCOMPARE(page.m_PreviewRows.value(0).size(), 1);
}

// Generated lines of separators, quotes, blanks and comment lines: under any
// bound the rows are the whole rows' first fields, row for row.
void TestCmnImportCSVFormatPage::keptFieldsAreTheWholeRowsFirst()
{
    // A fixed seed makes every run generate the same 200 cases, so a failure repeats.
    QRandomGenerator random(20261215);
    // The cells include an empty one, a blank, a quoted comma, doubled quotes and an unclosed
    // quote.
    const QStringList cells{"", " ", "Rex", "\"a,b\"", "\"say \"\"hi\"\"\"", "7", "\"x"};
    for (int round = 0; round < 200; ++round) {
        QStringList lines{"ID,Name,Sire,Dam,Note"};
        const int count = random.bounded(1, 8);
        for (int line = 0; line < count; ++line) {
            // About one line in eight is a comment or an empty line, and both parses must skip it
            // alike.
            if (random.bounded(8) == 0) {
                lines.append(random.bounded(2) ? QStringLiteral("# note") : QString());
                continue;
            }
            QStringList fields;
            for (int field = random.bounded(1, 8); field > 0; --field)
                fields.append(cells.at(random.bounded(int(cells.size()))));
            lines.append(fields.join(u','));
        }
        // The bound runs from 1 to 5 against a five-field header and rows of up to 7 fields.
        const int bound = random.bounded(1, 6);
        CImportPage page(lines);
        page.Panel()->SetPreviewFields(bound);
        QVERIFY(page.Exchange(false));
        QVERIFY(page.Exchange(true));
        const QList<QStringList> &whole = page.Panel()->WholePreviewRows();
        // The lines joined with | are printed when a comparison fails, to show the case.
        const QString shown = lines.join(u'|');
        QCOMPARE(page.m_PreviewRows.size(), whole.size());
        for (qsizetype row = 0; row < whole.size(); ++row)
            QVERIFY2(page.m_PreviewRows.at(row) == whole.at(row).mid(0, bound), qPrintable(shown));
    }
}

// "differs" names which input of the earlier parse is changed; "taken" says whether the page
// should still use that parse.
void TestCmnImportCSVFormatPage::takesTheRowsParsedBeforeOnlyForTheirLines_data()
{
    QTest::addColumn<QString>("differs"); // what the rows parsed before were for
    QTest::addColumn<bool>("taken");

    QTest::newRow("the same lines, format and fields") << "" << true;
    QTest::newRow("other lines") << "lines" << false;
    QTest::newRow("another format") << "format" << false;
    QTest::newRow("other fields") << "fields" << false;
}

// The rows parsed off the GUI thread before the wizard stand for the page's own
// parse only where they were read from what the page would read.
void TestCmnImportCSVFormatPage::takesTheRowsParsedBeforeOnlyForTheirLines()
{
    QFETCH(QString, differs);
    QFETCH(bool, taken);
    const QStringList lines{"ID,Name,Sire", "1,Rex,2"};
    CImportPage page(lines);
    page.Panel()->SetPreviewFields(2);
    QVERIFY(page.Exchange(false));
    // The effective format after loading is the one the page itself would use; only the "format"
    // case alters it.
    CCmnCsvFormat format = page.m_Choice.Effective();
    if (differs == QLatin1String("format"))
        format.SetHeaderFlag(false);
    CCmnImportCSVFormatPanel::SParsedPreview before = CCmnImportCSVFormatPanel::ParsePreview(
        differs == QLatin1String("lines") ? QStringList{"ID,Name,Sire", "2,Max,0"} : lines, format,
        differs == QLatin1String("fields") ? 3 : 2);
    // Marked, to tell them from the page's own parse.
    before.m_Rows.append(QStringList{"parsed before"});
    // Hands the page an earlier parse, which it may use in place of its own on save.
    page.Panel()->SetParsedFor(before);
    QVERIFY(page.Exchange(true));
    // A parse the page takes has 2 rows (the real row plus the marker); the page's own parse has
    // only 1.
    QCOMPARE(page.m_PreviewRows.size() == 2, taken);
    // The first row is the same either way, so only the row count tells the two parses apart.
    QCOMPARE(page.m_PreviewRows.value(0), (QStringList{"1", "Rex"}));
    QCOMPARE(page.m_HeaderNames, (QStringList{"ID", "Name", "Sire"}));
}

// A deduced comma-separated format shows "," with a double quote and the escaped radio. Under
// flags 0x14 the export panel has a strip-spaces box but no comment box, and its header text says
// Write rather than Has.
void TestCmnImportCSVFormatPage::exportPageShowsThePresetFormat()
{
    CCmnAutomaticOrCustomCsvFormat choice;
    choice.m_Deduced.SetCommaSeparated(true);
    CCmnExportCSVFormatPage page(0x14, &choice);
    CCmnDataExchange load(false);
    QVERIFY(page.DataExchange(&load));
    CCmnExportCSVFormatPanel *panel = page.ChoicePanel();
    QCOMPARE(panel->SeparatorEdit()->text(), QStringLiteral(","));
    QCOMPARE(panel->QuoteEdit()->text(), QStringLiteral("\""));
    QVERIFY(panel->EscapedRadio()->isChecked());
    QCOMPARE(panel->CommentEdit(), nullptr);
    QCOMPARE(panel->HeaderCheckBox()->text(), QStringLiteral("Write header line (column labels)"));
    QVERIFY(panel->StripSpacesCheckBox());
    QCOMPARE(page.title(), QStringLiteral("Column Formatting"));
}

void TestCmnImportCSVFormatPage::controlsHaveHelp()
{
    // An empty table is swapped in and the texts are loaded into it. Both pages are built while
    // they are loaded, and the previous table is then restored so other cases see it unchanged.
    // The help checked below is therefore whatever the widgets received when they were built.
    const TCmnWhatsThisTable previous = CmnSetWhatsThisTexts({});
    CmnLoadWhatsThisTexts();
    CImportPage page(kSemicolonLines);
    CCmnAutomaticOrCustomCsvFormat choice;
    const CCmnExportCSVFormatPage exportPage(0x14, &choice);
    CmnSetWhatsThisTexts(previous);

    for (const CCmnImportExportCSVFormatBasePanel *panel :
         {static_cast<CCmnImportExportCSVFormatBasePanel *>(page.Panel()),
          static_cast<CCmnImportExportCSVFormatBasePanel *>(exportPage.ChoicePanel())}) {
        for (const QWidget *widget :
             QList<const QWidget *>{panel->CheckBox(), panel->SeparatorEdit(), panel->QuoteEdit(),
                                    panel->DoubledRadio(), panel->EscapedRadio(), panel->CommentEdit(),
                                    panel->HeaderCheckBox(), panel->TableLineSpinBox(),
                                    panel->StripSpacesCheckBox()}) {
            // Widgets the flags leave out are null and are skipped; the panel's help page name is
            // printed on failure.
            if (widget)
                QVERIFY2(!widget->whatsThis().isEmpty(), qPrintable(panel->HelpPage()));
        }
    }
    // The explanation begins with the product name set in initTestCase.
    QVERIFY(page.Panel()->ExplanationLabel()->text().startsWith("<p>Orvanta has deduced the column formatting"));
}

// Creates the application and runs each private slot; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestCmnImportCSVFormatPage)
#include "tst_cmnimportcsvformatpage.moc"
