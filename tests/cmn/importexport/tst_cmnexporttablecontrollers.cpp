/*
 * Tests the table export controllers: delimited text, HTML, the XML spreadsheet, and the rich-text
 * document used for printing. Registers are written through CBioReg::WriteDataRows, or the
 * controller's table, row and cell calls are driven directly. Each export opens a controller on a
 * path in a temporary folder, writes, and closes. The test then checks ErrorText and the file
 * against pinned golden bytes, by parsing it back with the CSV parser or an XML reader, or by
 * comparing printed pages. Progress objects stand in for the dialogs that cancel an export, and
 * the last tests check that a cancelled or failed export leaves no new file and keeps an older
 * one.
 */
#include "exporttesting.h"

#include "cmncsvformatdeduction.h"
#include "cmncsvparser.h"
#include "cmnexportprogress.h"
#include "cmnexporttablecontroller_csv.h"
#include "cmnexporttablecontroller_html.h"
#include "cmnexporttablecontroller_textdocument.h"
#include "cmnexporttablecontroller_xlsxml.h"
#include "cmnpagefiles.h"
#include "cmnprinter.h"
#include "cmntext.h"
#include "cmntextfile.h"
#include "cmntabledocumentprinter.h"
#include "testeventgaprecorder.h"
#include "testpdftools.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCodec>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>
#include <QXmlStreamReader>

using namespace OrvExport;

namespace {

using CRows = QList<QStringList>;

// Asks to stop at the first row.
class CStopAtOnce : public CCmnExportProgress
{
public:
    void Begin(const QString &, int) override {}
    // Returning true from Step is how a progress object asks to stop, so the export stops at its
    // first row.
    bool Step(int) override { return true; }
    void End() override {}
};

// Stands for the progress dialog of a table's pages: lets the events through
// at every call, as the dialog does, and stops once Cancel has been pressed.
class CCancelledByTimer : public CCmnExportProgress
{
public:
    void Begin(const QString &, int) override { QCoreApplication::processEvents(); }
    bool Step(int row) override
    {
        // Presses at most once, the first time the row reaches m_PressAtRow. A negative
        // m_PressAtRow leaves the pressing to the test's timer.
        if (m_PressAtRow >= 0 && row >= m_PressAtRow && m_PressedMs < 0)
            Press();
        // Events are let through before the answer, so a Press made by the timer counts in this
        // same step.
        QCoreApplication::processEvents();
        return m_PressedMs >= 0;
    }
    void End() override {}

    void Press() { m_PressedMs = m_Clock.elapsed(); }
    // The page printer's callback marks that printing has begun, which the test's timer waits for.
    // It then answers as Step does for row 0, which is below any row threshold the test sets, so
    // only the timer can press here.
    CCmnTableDocumentPrinter::TProgress Pages()
    {
        return [this](int, int) {
            m_Printing = true;
            return Step(0);
        };
    }

    QElapsedTimer m_Clock;
    // The milliseconds on m_Clock when Cancel was pressed, or -1 until then.
    qint64 m_PressedMs = -1;
    int m_PressAtRow = -1;
    bool m_Printing = false;
};

// With custom set, the format is fixed as the user's choice; otherwise it is set as the deduced
// one.
CCmnAutomaticOrCustomCsvFormat FormatChoice(const CCmnCsvFormat &format, bool custom)
{
    CCmnAutomaticOrCustomCsvFormat choice;
    if (custom)
        choice.FixCustom(format);
    else
        choice.SetDeduced(format);
    return choice;
}

CCmnCsvFormat CommaFormat(bool doubled)
{
    CCmnCsvFormat format;
    format.SetCommaSeparated(true);
    // With the escape flag on, quotes are escaped with backslashes; with it off, they are doubled.
    // This is how the test rows name the two.
    format.SetEscapeFlag(!doubled);
    return format;
}

// What the spreadsheet file says: each style with its number format, each
// column element, and each data cell's type and text.
struct CSpreadsheet
{
    // Style ids, each followed by its number format when it has one, as in "s62 0.00%".
    QStringList m_Styles;
    // Each Column element as "index style", as in "2 s62".
    QStringList m_Columns;
    // One list per Row. Each cell is "style type:text", or "type:text" when the cell names no
    // style, as in "s63 Number:3" or "String:W".
    QList<QStringList> m_Rows;
    // Empty unless the file could not be opened or the XML did not parse.
    QString m_Error;
};

CSpreadsheet ReadSpreadsheet(const QString &path)
{
    QFile file(path);
    CSpreadsheet sheet;
    if (!file.open(QIODevice::ReadOnly)) {
        sheet.m_Error = file.errorString();
        return sheet;
    }
    QXmlStreamReader xml(&file);
    QString style;
    // A cell's own style, before its data, when it names one.
    QString cellStyle;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        const QStringView name = xml.name();
        if (name == u"Style") {
            style = attributes.value(QStringLiteral("ss:ID")).toString();
            sheet.m_Styles << style;
        } else if (name == u"NumberFormat" && attributes.hasAttribute(QStringLiteral("ss:Format"))) {
            // A NumberFormat lies inside its Style, so it is added to the last style read. One
            // without ss:Format leaves the style as it is.
            sheet.m_Styles.last() += QLatin1Char(' ') + attributes.value(QStringLiteral("ss:Format")).toString();
        } else if (name == u"Column") {
            sheet.m_Columns << attributes.value(QStringLiteral("ss:Index")).toString() + QLatin1Char(' ')
                    + attributes.value(QStringLiteral("ss:StyleID")).toString();
        } else if (name == u"Row") {
            sheet.m_Rows.append(QStringList());
        } else if (name == u"Cell") {
            // Reset at every Cell, so a cell without a style of its own does not take the one
            // before it. The trailing space is there only when a style was named.
            cellStyle = attributes.value(QStringLiteral("ss:StyleID")).toString();
            if (!cellStyle.isEmpty())
                cellStyle += QLatin1Char(' ');
        } else if (name == u"Data") {
            const QString type = attributes.value(QStringLiteral("ss:Type")).toString();
            // The Data element's text is read here, and it is joined to the style of the Cell just
            // before it.
            sheet.m_Rows.last() << cellStyle + type + QLatin1Char(':') + xml.readElementText();
        }
    }
    if (xml.hasError())
        sheet.m_Error = xml.errorString();
    return sheet;
}

// A register whose cells hold everything a writer must quote, escape, convert
// or leave out, in every field type, with values missing and of odd kinds.
constexpr int kPercent = 5;
constexpr int kChampion = 6;
constexpr int kMated = 7;
constexpr int kColour = 8;
constexpr int kKind = 9;

// Extends FieldsSettings with five more user fields and gives Weight a kg suffix. Across the five
// records, the values include a negative number, a huge number and a tiny one, a 64-bit integer,
// dates known only to the month or the year, control characters, a noncharacter and lone
// surrogates.
QSharedPointer<CBioReg> AwkwardRegister()
{
    CCmnRegFieldsSettings settings = FieldsSettings();
    CCmnRegUserFieldSet user = settings.GetUserFields();
    CCmnRegFieldContextMask shown;
    shown.SetContext(1, true);
    CCmnRegFieldDef upper(CmnRegFieldText, 0);
    upper.m_TextLetterCase = CmnLetterCaseUpper;
    CCmnRegFieldDef percent(CmnRegFieldPercentage, 0);
    percent.m_PercentDecimals = 1;
    CCmnRegFieldDef weight(CmnRegFieldNumber, 0);
    weight.m_NumberSuffix = QStringLiteral("kg");
    user.AddField(QStringLiteral("Weight"), CCmnRegUserField(kWeight, weight, shown));
    user.AddField(QStringLiteral("Percent"), CCmnRegUserField(kPercent, percent, shown));
    user.AddField(QStringLiteral("Champion"),
                  CCmnRegUserField(kChampion, CCmnRegFieldDef(CmnRegFieldBoolean, 0), shown));
    user.AddField(QStringLiteral("Mated"), CCmnRegUserField(kMated, CCmnRegFieldDef(CmnRegFieldDate, 0), shown));
    user.AddField(QStringLiteral("Colour <&>"), CCmnRegUserField(kColour, upper, shown));
    user.AddField(QStringLiteral("Kind"), CCmnRegUserField(kKind, CCmnRegFieldDef(CmnRegFieldChoice, 0), shown));
    settings.SetUserFields(user);
    auto reg = QSharedPointer<CBioReg>::create(settings);
    // The day and month parts are optional, so "03/2020" and "2019" give partial dates.
    const auto date = [](const char *text) {
        return QVariant::fromValue(CCmnDate::Parse(QLatin1String(text), QStringLiteral("[[dd/]mm/]yyyy"),
                                                   CmnDateCalendarGregorian));
    };
    const int first = AddExportAnimal(*reg, QStringLiteral("Smith, \"Bo\""), QStringLiteral("First line\nsecond line"),
                                      3, QStringLiteral("15/03/2020"));
    ReplaceWith(*reg, first, [&](CBioRegRecord &record) {
        record.SetValue(kWeight, CmnRegValueNumber, -2.5);
        record.SetValue(kPercent, CmnRegValueFraction, 0.125f);
        record.SetValue(kChampion, CmnRegValueBoolean, true);
        record.SetValue(kMated, CmnRegValueDate, date("03/2020"));
        record.SetValue(kColour, CmnRegValueText, QStringLiteral("red; white\tand \\\"black\\\""));
        record.SetValue(kKind, CmnRegValueText, QStringLiteral("a,b"));
    });
    AddExportAnimal(*reg, QStringLiteral("#1"));
    const int third = AddExportAnimal(*reg, QStringLiteral("Smith & Jones <UK>"), QStringLiteral("  padded  \r\nnext"));
    ReplaceWith(*reg, third, [&](CBioRegRecord &record) {
        // This is 2^53 + 1, which a double cannot hold exactly, so it must not be carried through
        // a double on the way out.
        record.SetValue(kLitters, CmnRegValueInteger64, Q_INT64_C(9007199254740993));
        record.SetValue(kWeight, CmnRegValueNumber, 1e21);
        record.SetValue(kPercent, CmnRegValueFraction, 1.0f);
        record.SetValue(kChampion, CmnRegValueBoolean, false);
        record.SetValue(kMated, CmnRegValueDate, date("2019"));
        record.SetValue(kColour, CmnRegValueText, QStringLiteral("bell\u0007 and \u0001 and \uFFFF and \"x\""));
        // A text value in Shows, an integer field.
        record.SetValue(kShows, CmnRegValueText, QStringLiteral("stored as text"));
    });
    const int fourth = AddExportAnimal(*reg, QStringLiteral("\u00C9lan \u00DCnal \u65E5\u672C \U0001F600"), QString(),
                                       0, QStringLiteral("29/02/2000"));
    ReplaceWith(*reg, fourth, [&](CBioRegRecord &record) {
        record.SetValue(kLitters, CmnRegValueInteger, -7);
        record.SetValue(kWeight, CmnRegValueNumber, 0.0005);
        record.SetValue(kPercent, CmnRegValueFraction, 0.33333f);
        record.SetValue(kMated, CmnRegValueDate, date("29/02/2000"));
        // An empty text set on purpose, unlike the second animal, whose fields are never set.
        record.SetValue(kColour, CmnRegValueText, QString());
    });
    // Halves of characters beyond the basic plane, as a damaged import leaves them.
    AddExportAnimal(*reg, QStringLiteral("lone \xD83D"), QStringLiteral("\xDE00 alone"), 1,
                    QStringLiteral("01/01/1900"));
    return reg;
}

// Full sibs mated: their offspring's coefficient is a quarter. A dam that is
// her own sire's dam has no coefficient: her offspring's is a word.
QSharedPointer<CBioReg> CoefficientsRegister()
{
    auto reg = QSharedPointer<CBioReg>::create(FieldsSettings());
    const int sire = AddAnimal(*reg, QStringLiteral("Sire"), 1);
    const int dam = AddAnimal(*reg, QStringLiteral("Dam"), 2);
    const int brother = AddAnimal(*reg, QStringLiteral("Brother"), 1, sire, dam);
    const int sister = AddAnimal(*reg, QStringLiteral("Sister"), 2, sire, dam);
    const int foal = AddAnimal(*reg, QStringLiteral("Smith & Jones <UK>"), 2, brother, sister);
    ReplaceWith(*reg, foal, [](CBioRegRecord &record) {
        record.SetValue(kBorn, CmnRegValueDate, QVariant::fromValue(Date(QStringLiteral("27/09/2000"))));
        record.SetValue(kWeight, CmnRegValueNumber, 12.5);
    });
    const int looped = AddAnimal(*reg, QStringLiteral("Looped"), 1);
    const int mother = AddAnimal(*reg, QStringLiteral("Mother"), 2, looped);
    // Set afterwards because Mother needs Looped's id first. It closes the loop: Looped's dam is
    // his own daughter.
    ReplaceWith(*reg, looped, [mother](CBioRegRecord &record) { record.m_Dam = mother; });
    AddAnimal(*reg, QStringLiteral("Puzzle"), 1, looped, mother);
    return reg;
}

// Only the root frame's direct children are searched; if none is a table, the result is null.
QTextTable *FirstTable(QTextDocument *document)
{
    for (QTextFrame *frame : document->rootFrame()->childFrames()) {
        if (auto *table = qobject_cast<QTextTable *>(frame))
            return table;
    }
    return nullptr;
}

} // namespace

class TestCmnExportTableControllers : public QObject
{
    Q_OBJECT
private slots:
    void exportsWriteTheirBytes_data();
    void exportsWriteTheirBytes();
    void delimitedTextReimportsUnchanged_data();
    void delimitedTextReimportsUnchanged();
    void noHeaderLineWithoutTheHeaderFlag();
    void numbersAreWrittenAsHeldForProgramsAndRoundedForPages_data();
    void numbersAreWrittenAsHeldForProgramsAndRoundedForPages();
    void htmlWritesThePreambleAndEscapedCells();
    void textCellsThatSpreadsheetsWouldRunAreMarked_data();
    void textCellsThatSpreadsheetsWouldRunAreMarked();
    void spreadsheetOfTextColumnsHasOnlyTheDefaultStyle();
    void spreadsheetSharesNumberStylesAndWritesIsoDates();
    void spreadsheetLeavesOutCharactersXmlCannotHold();
    void spreadsheetCellsNameTheirStyle();
    void spreadsheetShowsDatesAndCoefficientsInCalc();
    void textDocumentHoldsTheHeaderAndEveryRecord();
    void textDocumentShowsCellsAsTheWindowsDo();
    void textDocumentPrintsAsWithTheToolkitsLayout_data();
    void textDocumentPrintsAsWithTheToolkitsLayout();
    void cancelledPagesStopAtOnceAndLeaveNoFile_data();
    void cancelledPagesStopAtOnceAndLeaveNoFile();
    void failedExportKeepsTheOlderFile_data();
    void failedExportKeepsTheOlderFile();
};

// Each row names a golden file under ORV_TEST_DATA_DIR. Its extension picks the controller, and
// the encoding and format are used only by the controllers that take them.
void TestCmnExportTableControllers::exportsWriteTheirBytes_data()
{
    QTest::addColumn<QString>("golden");
    QTest::addColumn<CCmnTextEncoding>("encoding");
    QTest::addColumn<CCmnCsvFormat>("format");
    QTest::addColumn<bool>("custom");
    CCmnCsvFormat tab;
    tab.SetTabSeparated(true);
    CCmnCsvFormat semicolon = CommaFormat(true);
    semicolon.SetSeparator(QLatin1Char(';'));
    const CCmnCsvFormat none;
    const auto encoding = [](const char *codec, const char *lineEnding, quint8 mark) {
        return CCmnTextEncoding(QLatin1String(codec), QLatin1String(lineEnding), mark);
    };
    // A default-constructed encoding and a format that is not fixed as custom.
    QTest::newRow("csv, doubled quotes") << "awkward-doubled.csv" << CCmnTextEncoding() << CommaFormat(true) << false;
    QTest::newRow("csv, backslash, UTF-8 CRLF")
        << "awkward-backslash.csv" << encoding("UTF-8", "CRLF", 1) << CommaFormat(false) << true;
    QTest::newRow("csv, semicolon, Latin-1")
        << "awkward-semicolon.csv" << encoding("ISO-8859-1", "LF", 0) << semicolon << true;
    QTest::newRow("txt, tab, UTF-16LE CRLF") << "awkward-tab.txt" << encoding("UTF-16LE", "CRLF", 1) << tab << false;
    QTest::newRow("html, UTF-8") << "awkward-utf8.html" << encoding("UTF-8", "LOCALE", 1) << none << false;
    QTest::newRow("html, Windows-1252 CR") << "awkward-1252.html" << encoding("windows-1252", "CR", 0) << none << false;
    QTest::newRow("spreadsheet") << "awkward.xml" << CCmnTextEncoding() << none << false;
}

// Every writer's bytes for the awkward register, pinned: a faster writer must
// not change a single one.
void TestCmnExportTableControllers::exportsWriteTheirBytes()
{
    QFETCH(QString, golden);
    QFETCH(CCmnTextEncoding, encoding);
    QFETCH(CCmnCsvFormat, format);
    QFETCH(bool, custom);
    const QSharedPointer<CBioReg> reg = AwkwardRegister();
    // No field has the id 999.
    CCmnRegExportColumns columns = Columns({kName, kNotes, kLitters, kWeight, kPercent, kChampion, kBorn, kMated,
                                            kColour, 999, kShows, kKind, kCoefficient});
    // The same optional-part format that the partial dates were parsed with.
    columns.m_DateFormat = QStringLiteral("[[dd/]mm/]yyyy");
    QTemporaryDir folder;
    const QString path = folder.filePath(golden);
    CCmnAutomaticOrCustomTextEncoding encodingChoice;
    encodingChoice.FixCustom(encoding);
    QString error;
    // A failed Open is reported as "not opened" rather than as the controller's text, so the
    // comparison fails and names the cause. Close runs either way.
    const auto write = [&](auto &controller, bool opened) {
        if (opened)
            reg->WriteDataRows(controller, columns);
        controller.Close();
        error = opened ? controller.ErrorText() : QStringLiteral("not opened");
    };
    if (golden.endsWith(QLatin1String(".xml"))) {
        CCmnExportTableController_XLSXML controller(QStringLiteral("Export"), nullptr);
        write(controller, controller.Open(path));
    } else if (golden.endsWith(QLatin1String(".html"))) {
        CCmnExportTableController_HTML controller(QStringLiteral("Export"), nullptr);
        write(controller, controller.Open(path, encodingChoice));
    } else {
        CCmnExportTableController_CSV controller(QStringLiteral("Export"), nullptr);
        write(controller, controller.Open(path, encodingChoice, FormatChoice(format, custom)));
    }
    QCOMPARE(error, QString());
    // If the variable is unset or the file is missing, the bytes are empty, and the next check
    // rejects them.
    const QByteArray expected = FileBytes(QDir(qEnvironmentVariable("ORV_TEST_DATA_DIR")).filePath(golden));
    QVERIFY(!expected.isEmpty());
    QCOMPARE(FileBytes(path), expected);
}

void TestCmnExportTableControllers::delimitedTextReimportsUnchanged_data()
{
    QTest::addColumn<CCmnCsvFormat>("format");
    QTest::addColumn<bool>("custom");
    // Whether the import works the format out by itself (a semicolon file with a
    // line break inside a field it does not), or needs it given.
    QTest::addColumn<bool>("deducible");
    // The program's own text export doubles quotes, as its CSV export does.
    CCmnCsvFormat tab;
    tab.SetTabSeparated(true);
    tab.SetEscapeFlag(false);
    CCmnCsvFormat semicolon = CommaFormat(true);
    semicolon.SetSeparator(QLatin1Char(';'));
    QTest::newRow("csv, doubled quotes") << CommaFormat(true) << false << true;
    QTest::newRow("csv, backslash chosen by the user") << CommaFormat(false) << true << true;
    QTest::newRow("semicolon") << semicolon << true << false;
    QTest::newRow("txt, tab") << tab << false << true;
}

void TestCmnExportTableControllers::delimitedTextReimportsUnchanged()
{
    QFETCH(CCmnCsvFormat, format);
    QFETCH(bool, custom);
    QFETCH(bool, deducible);
    const QSharedPointer<CBioReg> reg = NewRegister();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("out.csv"));

    {
        CCmnExportTableController_CSV controller(QStringLiteral("Export"), nullptr);
        // A default encoding choice, fixed neither way.
        QVERIFY(controller.Open(path, CCmnAutomaticOrCustomTextEncoding(), FormatChoice(format, custom)));
        reg->WriteDataRows(controller, Columns({kName, kNotes, kLitters}));
        controller.Close();
        QCOMPARE(controller.ErrorText(), QString());
    }

    bool read = false;
    const QStringList lines = CmnReadTextFileLines(path, &read);
    QVERIFY(read);
    const CRows expected{{QStringLiteral("Smith, \"Bo\""), QStringLiteral("First line\nsecond line"), "3"},
                         {QStringLiteral("#1"), QString(), QString()},
                         {QStringLiteral("Smith & Jones <UK>"), QStringLiteral("  padded  "), "0"}};
    // Without a quote character a field with a line break is read back only by a
    // format that the file itself shows to be quoted.
    if (!format.QuoteChar().isNull())
        QCOMPARE(CCmnCsvParser(format).ParseRows(lines), expected);
    // The header line holds the register's label for the name field, then the user fields' names
    // as FieldsSettings gave them.
    QCOMPARE(CCmnCsvParser(format).ParseHeader(lines),
             (QStringList{reg->GetFieldLabel(kName, false), QStringLiteral("Notes"), QStringLiteral("Litters")}));
    // The import works the format out from the file itself.
    if (!deducible)
        return;
    // The "#" passed as the comment character must not swallow the record whose name is "#1".
    CCmnCsvFormat deduced;
    CCmnCsvFormatDeduction::Deduce(deduced, lines, QLatin1Char('#'));
    QCOMPARE(CCmnCsvParser(deduced).ParseRows(lines), expected);
}

void TestCmnExportTableControllers::noHeaderLineWithoutTheHeaderFlag()
{
    const QSharedPointer<CBioReg> reg = NewRegister();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("out.csv"));
    CCmnCsvFormat format = CommaFormat(true);
    format.SetHeaderFlag(false);
    {
        // The controller is destroyed without Close, and the file is read only after the block
        // ends.
        CCmnExportTableController_CSV controller(QStringLiteral("Export"), nullptr);
        QVERIFY(controller.Open(path, CCmnAutomaticOrCustomTextEncoding(), FormatChoice(format, true)));
        reg->WriteDataRows(controller, Columns({kName, kLitters}));
    }
    const QStringList lines = CmnReadTextFileLines(path);
    // Three records and no header line.
    QCOMPARE(lines.size(), 3);
    // The first line is the first record, and the quotes in its name are doubled inside the quoted
    // field.
    QVERIFY2(lines.constFirst().startsWith(QLatin1String("\"Smith, \"\"Bo\"\"\"")), qPrintable(lines.constFirst()));
    QCOMPARE(CCmnCsvParser(format).ParseRows(lines).size(), 3);
}

void TestCmnExportTableControllers::numbersAreWrittenAsHeldForProgramsAndRoundedForPages_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("data");   // in the text, CSV and spreadsheet files
    QTest::addColumn<QString>("page");   // in the HTML, with the field's 3 decimals
    // All significant digits are kept in the data, but the page rounds to the field's three
    // decimals.
    QTest::newRow("many decimals") << 78.0588637919233 << "78.0588637919233" << "78.059";
    QTest::newRow("a tenth") << 0.1 << "0.1" << "0.100";
    QTest::newRow("tiny, no exponent") << 1e-7 << "0.0000001" << "0.000";
    QTest::newRow("large with eighths") << 123456789.125 << "123456789.125" << "123456789.125";
    QTest::newRow("whole, no point") << 3.0 << "3" << "3.000";
    QTest::newRow("negative half") << -0.5 << "-0.5" << "-0.500";
}

// A register exported for programs comes back as it was; the field's decimals
// are for pages, which a person reads.
void TestCmnExportTableControllers::numbersAreWrittenAsHeldForProgramsAndRoundedForPages()
{
    QFETCH(double, value);
    QFETCH(QString, data);
    QFETCH(QString, page);
    auto reg = QSharedPointer<CBioReg>::create(FieldsSettings());
    const int id = AddAnimal(*reg, QStringLiteral("Bella"), 2);
    ReplaceWith(*reg, id, [value](CBioRegRecord &record) { record.SetValue(kWeight, CmnRegValueNumber, value); });
    const CCmnRegExportColumns columns = Columns({kName, kWeight});
    QTemporaryDir folder;
    // True only when Open worked and Close left no error; Close runs in both cases.
    const auto written = [&](auto &controller, bool opened) {
        if (opened)
            reg->WriteDataRows(controller, columns);
        controller.Close();
        return opened && controller.ErrorText().isEmpty();
    };

    // CSV as the export's dialog proposes it, and TAB text.
    CCmnCsvFormat tab;
    tab.SetTabSeparated(true);
    tab.SetEscapeFlag(false);
    // Both passes use the same path, so the second file overwrites the first.
    for (const CCmnCsvFormat &format : {CommaFormat(true), tab}) {
        const QString path = folder.filePath(QStringLiteral("out.csv"));
        CCmnExportTableController_CSV controller(QStringLiteral("Export"), nullptr);
        QVERIFY(written(controller, controller.Open(path, CCmnAutomaticOrCustomTextEncoding(),
                                                     FormatChoice(format, false))));
        const CRows rows = CCmnCsvParser(format).ParseRows(CmnReadTextFileLines(path));
        QCOMPARE(rows.size(), 1);
        // Column 1 is the weight. Its text must match the expected digits and also parse back to
        // exactly the same double.
        QCOMPARE(rows.first().at(1), data);
        bool ok = false;
        QCOMPARE(rows.first().at(1).toDouble(&ok), value);
        QVERIFY(ok);
    }

    // The spreadsheet's number cell carries the value; its style shows decimals.
    const QString sheetPath = folder.filePath(QStringLiteral("out.xml"));
    CCmnExportTableController_XLSXML sheetController(QStringLiteral("Export"), nullptr);
    QVERIFY(written(sheetController, sheetController.Open(sheetPath)));
    const CSpreadsheet sheet = ReadSpreadsheet(sheetPath);
    QCOMPARE(sheet.m_Error, QString());
    // Row 0 is the header. section(' ', 1) drops the style id, so only the type and the text are
    // compared.
    QCOMPARE(sheet.m_Rows.at(1).at(1).section(QLatin1Char(' '), 1), QStringLiteral("Number:") + data);

    const QString htmlPath = folder.filePath(QStringLiteral("out.html"));
    CCmnExportTableController_HTML htmlController(QStringLiteral("Export"), nullptr);
    QVERIFY(written(htmlController, htmlController.Open(htmlPath, CCmnAutomaticOrCustomTextEncoding())));
    const QByteArray html = FileBytes(htmlPath);
    // On the page, a tenth shows as 0.100 and 1e-7 as 0.000.
    QVERIFY2(html.contains("<tr><td>Bella</td><td>" + page.toUtf8() + "</td></tr>"), html.constData());
}

void TestCmnExportTableControllers::htmlWritesThePreambleAndEscapedCells()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("out.html"));
    CCmnAutomaticOrCustomTextEncoding encoding;
    encoding.FixCustom(CCmnTextEncoding(QStringLiteral("UTF-8"), QStringLiteral("LOCALE"), 1));
    // Every cell gets the same text format, so the output depends only on the texts.
    const CCmnExportCellFormat text{0, 0, -1, QString()};
    {
        CCmnExportTableController_HTML controller(QStringLiteral("Export"), nullptr);
        QVERIFY(controller.Open(path, encoding));
        controller.BeginTable(false, 1, 2);
        controller.BeginHeaderRow();
        // An empty header cell stays empty in the output, while an empty data cell below becomes
        // &nbsp;.
        controller.AddHeaderCell(text, QString());
        controller.AddHeaderCell(text, QStringLiteral("A & B"));
        controller.EndHeaderRow();
        controller.BeginDataRow();
        controller.AddDataCell(text, QStringLiteral("value"), QString());
        controller.AddDataCell(text, QStringLiteral("value"), QStringLiteral("Smith & Jones <UK>"));
        controller.EndDataRow();
        // Plain cells beside escaped ones: a quote before the "&" still
        // becomes an entity.
        controller.BeginDataRow();
        controller.AddDataCell(text, QString(), QStringLiteral("plain"));
        // The quotes in this name come out as &quot; in the expected bytes.
        controller.AddDataCell(text, QString(), QStringLiteral("a \"long\" name & more"));
        controller.AddDataCell(text, QString(), QStringLiteral("x"));
        controller.AddDataCell(text, QString(), QString());
        controller.EndDataRow();
        controller.EndTable();
    }
    // The bytes are compared whole, so any change in the preamble, spacing or line breaks fails
    // the test.
    const QByteArray expected = "\xEF\xBB\xBF"
                                "<!DOCTYPE HTML PUBLIC\n"
                                "  \"-//W3C//DTD HTML 4.01//EN\"\n"
                                "  \"http://www.w3.org/TR/html4/strict.dtd\">\n"
                                "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html;charset=utf-8\" />"
                                "</head><body><table border='1'>\n"
                                "<tr><th></th><th>A &amp; B</th></tr>\n"
                                "<tr><td>&nbsp;</td><td>Smith &amp; Jones &lt;UK&gt;</td></tr>\n"
                                "<tr><td>plain</td><td>a &quot;long&quot; name &amp; more</td><td>x</td>"
                                "<td>&nbsp;</td></tr>\n"
                                "</table></body></html>\n";
    QCOMPARE(FileBytes(path), expected);
}

void TestCmnExportTableControllers::textCellsThatSpreadsheetsWouldRunAreMarked_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("codec");
    QTest::addColumn<CCmnCsvFormat>("format");
    QTest::addColumn<QStringList>("expected");   // the lines after the preamble, as read back
    CCmnCsvFormat tab;
    tab.SetTabSeparated(true);
    // Latin-1 cannot hold this mark, so the Latin-1 rows expect an apostrophe instead, and the
    // HTML writes the mark as the entity &#8203;.
    const QString zw(QChar(0x200B));
    // The heading, a formula, a name with a minus and a number column's negative
    // number, a plain number and a TAB in text.
    QTest::newRow("csv, UTF-8") << "out.csv" << "UTF-8" << CommaFormat(true)
                                << QStringList{"\"Name\",\"" + zw + "=Rank\",\"Litters\"",
                                               "\"" + zw + "=1+1\",\"" + zw + "-Rex\",\"-5\"",
                                               "\"-5\",\"" + zw + "\t@x\",\"\""};
    // The name "-5" is text but a plain number, so it is not marked, while "-Rex" and "=1+1" are.
    // The -5 in Litters is a number and stays bare.
    QTest::newRow("csv, Latin-1") << "out.csv" << "ISO-8859-1" << CommaFormat(true)
                                  << QStringList{"\"Name\",\"'=Rank\",\"Litters\"",
                                                 "\"'=1+1\",\"'-Rex\",\"-5\"", "\"-5\",\"'\t@x\",\"\""};
    // TAB text quotes only the field that holds a TAB, and the empty last field leaves a trailing
    // TAB.
    QTest::newRow("txt, tab") << "out.txt" << "UTF-8" << tab
                              << QStringList{"Name\t" + zw + "=Rank\tLitters", zw + "=1+1\t" + zw + "-Rex\t-5",
                                             "-5\t\"" + zw + "\t@x\"\t"};
    // The empty Litters cell of the second record becomes &nbsp;.
    QTest::newRow("html, Latin-1") << "out.html" << "ISO-8859-1" << CCmnCsvFormat()
                                   << QStringList{"<tr><th>Name</th><th>&#8203;=Rank</th><th>Litters</th></tr>",
                                                  "<tr><td>&#8203;=1+1</td><td>&#8203;-Rex</td><td>-5</td></tr>",
                                                  "<tr><td>-5</td><td>&#8203;\t@x</td><td>&nbsp;</td></tr>"};
}

// Text cells that a spreadsheet would run as a formula get a mark that it shows
// as nothing, or where the encoding cannot hold that, an apostrophe; numbers
// and plain numbers in text stay as they are.
void TestCmnExportTableControllers::textCellsThatSpreadsheetsWouldRunAreMarked()
{
    QFETCH(QString, file);
    QFETCH(QString, codec);
    QFETCH(CCmnCsvFormat, format);
    QFETCH(QStringList, expected);
    // A user field named like a formula heads the name column's neighbour.
    CCmnRegFieldsSettings settings = FieldsSettings();
    CCmnRegUserFieldSet user = settings.GetUserFields();
    CCmnRegFieldContextMask shown;
    shown.SetContext(1, true);
    // The field reuses the id kColour and is named "=Rank", so the header cell itself must be
    // marked.
    user.AddField(QStringLiteral("=Rank"), CCmnRegUserField(kColour, CCmnRegFieldDef(CmnRegFieldText, 0), shown));
    settings.SetUserFields(user);
    const auto reg = QSharedPointer<CBioReg>::create(settings);
    const int formula = AddExportAnimal(*reg, QStringLiteral("=1+1"));
    ReplaceWith(*reg, formula, [](CBioRegRecord &record) {
        record.SetValue(kLitters, CmnRegValueInteger, -5);
        record.SetValue(kColour, CmnRegValueText, QStringLiteral("-Rex"));
    });
    const int number = AddExportAnimal(*reg, QStringLiteral("-5"));
    ReplaceWith(*reg, number, [](CBioRegRecord &record) {
        record.SetValue(kColour, CmnRegValueText, QStringLiteral("\t@x"));
    });
    QTemporaryDir folder;
    const QString path = folder.filePath(file);
    CCmnAutomaticOrCustomTextEncoding encoding;
    // LF line endings, so the read-back can split on line feeds alone.
    encoding.FixCustom(CCmnTextEncoding(codec, QStringLiteral("LF"), 0));
    const CCmnRegExportColumns columns = Columns({kName, kColour, kLitters});
    if (file.endsWith(QLatin1String(".html"))) {
        CCmnExportTableController_HTML controller(QStringLiteral("Export"), nullptr);
        QVERIFY(controller.Open(path, encoding));
        reg->WriteDataRows(controller, columns);
        controller.Close();
        QCOMPARE(controller.ErrorText(), QString());
    } else {
        CCmnExportTableController_CSV controller(QStringLiteral("Export"), nullptr);
        QVERIFY(controller.Open(path, encoding, FormatChoice(format, true)));
        reg->WriteDataRows(controller, columns);
        controller.Close();
        QCOMPARE(controller.ErrorText(), QString());
    }
    QTextCodec *textCodec = QTextCodec::codecForName(codec.toLatin1());
    QVERIFY(textCodec);
    // SkipEmptyParts drops the empty piece after the last line feed.
    QStringList lines = textCodec->toUnicode(FileBytes(path)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (file.endsWith(QLatin1String(".html")))
        lines = lines.mid(4, 3);
    QCOMPARE(lines, expected);
}

void TestCmnExportTableControllers::spreadsheetOfTextColumnsHasOnlyTheDefaultStyle()
{
    const QSharedPointer<CBioReg> reg = NewRegister();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("out.xml"));
    {
        CCmnExportTableController_XLSXML controller(QStringLiteral("Export"), nullptr);
        QVERIFY(controller.Open(path));
        reg->WriteDataRows(controller, Columns({kName, kNotes}));
    }
    const CSpreadsheet sheet = ReadSpreadsheet(path);
    QCOMPARE(sheet.m_Error, QString());
    // Text columns need no number style, so only Default is written and no Column element appears.
    QCOMPARE(sheet.m_Styles, QStringList{QStringLiteral("Default")});
    QCOMPARE(sheet.m_Columns, QStringList());
    // The header row plus the three animals.
    QCOMPARE(sheet.m_Rows.size(), 4);
    QCOMPARE(sheet.m_Rows.at(3), (QStringList{"String:Smith & Jones <UK>", "String:  padded  "}));
}

void TestCmnExportTableControllers::spreadsheetSharesNumberStylesAndWritesIsoDates()
{
    const QSharedPointer<CBioReg> reg = NewRegister();
    // A date known only to the year has no ISO date of a day.
    const int yearOnly = AddAnimal(*reg, QStringLiteral("Dawn"), 0);
    ReplaceWith(*reg, yearOnly, [](CBioRegRecord &record) {
        record.SetValue(kBorn, CmnRegValueDate,
                        QVariant::fromValue(CCmnDate::Parse("2019", "[[dd/]mm/]yyyy", CmnDateCalendarGregorian)));
    });
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("out.xml"));
    CCmnRegExportColumns columns = Columns({kName, kCoefficient, kLitters, kShows, kBorn});
    columns.m_DateFormat = QStringLiteral("dd mmm yyyy");
    {
        CCmnExportTableController_XLSXML controller(QStringLiteral("Export"), nullptr);
        QVERIFY(controller.Open(path));
        reg->WriteDataRows(controller, columns);
        controller.Close();
        QCOMPARE(controller.ErrorText(), QString());
    }
    const CSpreadsheet sheet = ReadSpreadsheet(path);
    QCOMPARE(sheet.m_Error, QString());
    // Litters and Shows are both integers and share one style. The coefficient and the date each
    // get their own style.
    QCOMPARE(sheet.m_Styles, (QStringList{"Default", "s62 0.00%", "s63 0", "s64 Short Date"}));
    // Columns are named by index counted from 1. The name column is text, so it has no Column
    // element.
    QCOMPARE(sheet.m_Columns, (QStringList{"2 s62", "3 s63", "4 s63", "5 s64"}));
    // The date comes out as an ISO date-time, whatever m_DateFormat says.
    QCOMPARE(sheet.m_Rows.at(1).constLast(), QStringLiteral("s64 DateTime:2020-03-15T00:00:00.000"));
    // Litters 3 is written with no decimals and carries its column's integer style.
    QCOMPARE(sheet.m_Rows.at(1).at(2), QStringLiteral("s63 Number:3"));
    // No value: an empty number or date would be refused by a spreadsheet.
    QCOMPARE(sheet.m_Rows.at(2).mid(2), (QStringList{"s63 String:", "s63 String:", "s64 String:"}));
    // Row 4 is Dawn, who was added after the three; her year-only date stays a string.
    QCOMPARE(sheet.m_Rows.at(4).constLast(), QStringLiteral("s64 String:2019"));
}

// An imported text may hold control characters; the spreadsheet must still be
// written, without them, and read back.
void TestCmnExportTableControllers::spreadsheetLeavesOutCharactersXmlCannotHold()
{
    const QSharedPointer<CBioReg> reg = NewRegister();
    AddExportAnimal(*reg, QStringLiteral("Bad\u0001Name"), QStringLiteral("one\vtwo\tthree\nfour\uFFFF"));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("out.xml"));
    {
        CCmnExportTableController_XLSXML controller(QStringLiteral("Export"), nullptr);
        QVERIFY(controller.Open(path));
        reg->WriteDataRows(controller, Columns({kName, kNotes}));
        controller.Close();
        QCOMPARE(controller.ErrorText(), QString());
    }
    const CSpreadsheet sheet = ReadSpreadsheet(path);
    QCOMPARE(sheet.m_Error, QString());
    // The header, the three animals and the one added here.
    QCOMPARE(sheet.m_Rows.size(), 5);
    // The control character, the vertical tab and U+FFFF are left out, while TAB and line feed
    // stay.
    QCOMPARE(sheet.m_Rows.at(4), (QStringList{"String:BadName", "String:onetwo\tthree\nfour"}));
}

// Every number cell names its format's style, also in its column's format: a
// spreadsheet need not give a cell its column's style.
void TestCmnExportTableControllers::spreadsheetCellsNameTheirStyle()
{
    const CCmnExportCellFormat whole{2, 0, -1, QString()};
    const CCmnExportCellFormat text{0, 0, -1, QString()};
    const CCmnExportCellFormat decimal{6, 0, 2, QString()};
    // Past the styles of two digits.
    const CCmnExportCellFormat hundredth{7, 0, 100, QString()};
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("out.xml"));
    {
        CCmnExportTableController_XLSXML controller(QStringLiteral("Export"), nullptr);
        QVERIFY(controller.Open(path));
        controller.AddColumnFormat(whole);
        controller.AddColumnFormat(text);
        // Asking for the index of a format not yet known adds it. After whole at 0 and text at 1,
        // decimal gets 2.
        QCOMPARE(controller.ColumnFormatIndex(decimal), 2);
        // 37 more formats take indices 3 to 39, so hundredth lands at 40.
        for (int decimals = 3; decimals < 40; ++decimals)
            controller.ColumnFormatIndex(CCmnExportCellFormat{7, 0, decimals, QString()});
        QCOMPARE(controller.ColumnFormatIndex(hundredth), 40);
        controller.BeginTable(false, 4, 2);
        controller.BeginHeaderRow();
        controller.AddHeaderCell(whole, QStringLiteral("W"));
        controller.AddHeaderCell(text, QStringLiteral("T"));
        controller.EndHeaderRow();
        // Each row: the cells' formats and texts; a third cell lies past the columns.
        const QList<QList<std::pair<CCmnExportCellFormat, QString>>> rows = {
            {{whole, "1"}, {text, "a"}},
            {{decimal, "2.5"}, {whole, "3"}, {decimal, "4.25"}},
            {{whole, "5"}, {text, "b & c"}, {decimal, "6"}},
            {{hundredth, "7.5"}, {text, "d"}},
        };
        for (const auto &row : rows) {
            controller.BeginDataRow();
            for (const auto &[format, value] : row)
                controller.AddDataCell(format, value, value);
            controller.EndDataRow();
        }
        controller.EndTable();
        controller.Close();
        QCOMPARE(controller.ErrorText(), QString());
    }
    const CSpreadsheet sheet = ReadSpreadsheet(path);
    QCOMPARE(sheet.m_Error, QString());
    // Only column 1 gets a Column element with a style; the text column gets none.
    QCOMPARE(sheet.m_Columns, QStringList{QStringLiteral("1 s62")});
    // The third cells of rows 2 and 3 lie past the two columns and still name their style. The
    // expected ids fit s62 plus the number of non-text formats registered before a cell's format:
    // whole has none before it (s62), decimal has one (s63), and hundredth has 39 (s101).
    const CRows expected = {
        {"String:W", "String:T"},
        {"s62 Number:1", "String:a"},
        {"s63 Number:2.5", "s62 Number:3", "s63 Number:4.25"},
        {"s62 Number:5", "String:b & c", "s63 Number:6"},
        {"s101 Number:7.5", "String:d"},
    };
    QCOMPARE(sheet.m_Rows, expected);
}

// What a breeder sees: the file opened in LibreOffice Calc, its cells as Calc
// shows them. Calc gives a cell its column's style no more than it reads a
// number that is a word (it showed "NaN").
void TestCmnExportTableControllers::spreadsheetShowsDatesAndCoefficientsInCalc()
{
    const QSharedPointer<CBioReg> reg = CoefficientsRegister();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("herd.xml"));
    {
        CCmnExportTableController_XLSXML controller(QStringLiteral("Export"), nullptr);
        QVERIFY(controller.Open(path));
        reg->WriteDataRows(controller, Columns({kName, kBorn, kCoefficient, kWeight}));
        controller.Close();
        QCOMPARE(controller.ErrorText(), QString());
    }
    const CSpreadsheet sheet = ReadSpreadsheet(path);
    QCOMPARE(sheet.m_Error, QString());
    // Puzzle has no coefficient, so its coefficient cell keeps its style but holds the word ERROR.
    QCOMPARE(sheet.m_Rows.constLast().at(2), QStringLiteral("s63 String:ERROR"));

    const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (office.isEmpty())
        QSKIP("LibreOffice is not installed (soffice not found): the spreadsheet is not checked in Calc");

    // Cells as shown, UTF-8, in a profile of the test's own.
    QProcess calc;
    // A fresh profile inside the temporary folder, given as a file URL, so the conversion leaves
    // the user's own settings alone and is removed with the folder.
    const QString profile = QUrl::fromLocalFile(folder.filePath(QStringLiteral("profile"))).toString();
    calc.start(office, {QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--headless"),
                        QStringLiteral("--convert-to"),
                        QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,true"),
                        QStringLiteral("--outdir"), folder.path(), path});
    // Waits at most 100 seconds. The output takes the input's base name with a .csv extension in
    // the same folder.
    QVERIFY2(calc.waitForFinished(100000), qPrintable(calc.errorString()));
    const QByteArray csv = FileBytes(folder.filePath(QStringLiteral("herd.csv")));
    QVERIFY2(!csv.isEmpty(), calc.readAllStandardError().constData());
    const QList<QByteArray> lines = csv.trimmed().split('\n');
    // The header plus the eight animals in the order they were added.
    QCOMPARE(lines.size(), 9);
    QCOMPARE(lines.first(), QByteArray("Name,Date of Birth,Inbreeding,Weight"));
    QCOMPARE(lines.last(), QByteArray("Puzzle,,ERROR,"));
    const QList<QByteArray> cells = lines.at(5).split(',');
    QCOMPARE(cells.size(), 4);
    QCOMPARE(cells.at(0), QByteArray("Smith & Jones <UK>"));
    // The date in the locale's short form, whatever that is: never a day number.
    const QRegularExpression shortDate(QStringLiteral("^(0?9|27)\\D(0?9|27)\\D(20)?00$"));
    QVERIFY2(shortDate.match(QString::fromUtf8(cells.at(1))).hasMatch(), cells.at(1).constData());
    // Full sibs give a coefficient of a quarter, shown as a percentage.
    QCOMPARE(cells.at(2), QByteArray("25.00%"));
    QCOMPARE(cells.at(3), QByteArray("12.500000"));
    // No coefficient for the founders: a percentage of nought, not text.
    QCOMPARE(lines.at(1).split(',').at(2), QByteArray("0.00%"));
}

void TestCmnExportTableControllers::textDocumentHoldsTheHeaderAndEveryRecord()
{
    const QSharedPointer<CBioReg> reg = NewRegister();
    CCmnExportTableController_TextDocument controller(QStringLiteral("Print Data"), nullptr);
    // The column 999 names no field and is dropped, so three requested columns give a two-column
    // table.
    reg->WriteDataRows(controller, Columns({kName, 999, kLitters}));

    const std::unique_ptr<QTextDocument> document = controller.MakeDocument();
    QTextTable *table = FirstTable(document.get());
    QVERIFY(table);
    // The header row plus the three animals.
    QCOMPARE(table->rows(), 4);
    QCOMPARE(table->columns(), 2);
    // Column 1 is Litters because the unknown column was dropped, and header text is bold.
    const QTextCursor header = table->cellAt(0, 1).firstCursorPosition();
    QCOMPARE(header.block().text(), QStringLiteral("Litters"));
    QCOMPARE(header.charFormat().fontWeight(), int(QFont::Bold));
    const QTextCursor cell = table->cellAt(3, 0).firstCursorPosition();
    QCOMPARE(cell.block().text(), QStringLiteral("Smith & Jones <UK>"));
}

// A printed table is read by people: the coefficient as a percentage, as the
// windows show it, never the fraction a spreadsheet gets.
void TestCmnExportTableControllers::textDocumentShowsCellsAsTheWindowsDo()
{
    const QSharedPointer<CBioReg> reg = CoefficientsRegister();
    CCmnExportTableController_TextDocument controller(QStringLiteral("Print Data"), nullptr);
    reg->WriteDataRows(controller, Columns({kName, kCoefficient, kWeight}));

    const std::unique_ptr<QTextDocument> document = controller.MakeDocument();
    QTextTable *table = FirstTable(document.get());
    QVERIFY(table);
    const auto cell = [table](int row, int column) {
        return table->cellAt(row, column).firstCursorPosition().block().text();
    };
    // Row 5 is the foal, row 1 Sire and row 8 Puzzle.
    QCOMPARE(cell(5, 0), QStringLiteral("Smith & Jones <UK>"));
    QCOMPARE(cell(5, 1), QStringLiteral("25.00%"));
    // The weight keeps the field's three decimals here.
    QCOMPARE(cell(5, 2), QStringLiteral("12.500"));
    QCOMPARE(cell(1, 1), QStringLiteral("0.00%"));
    QCOMPARE(cell(8, 1), QStringLiteral("ERROR"));
    // A percentage is one value: it never breaks over two lines.
    QVERIFY(table->cellAt(5, 1).firstCursorPosition().blockFormat().nonBreakableLines());
}

// The controller's document has no layout of its own; printed, it must give the
// pages that a copy with the toolkit's own layout gives.
void TestCmnExportTableControllers::textDocumentPrintsAsWithTheToolkitsLayout_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("notesLines");
    QTest::newRow("no records") << QStringList() << 0;
    // An empty name, one with markup characters, and one with a character beyond the basic plane.
    const QStringList odd{QString(), QStringLiteral("Smith & Jones <UK>"),
                          QStringLiteral("\U0001D50A\u00E9lan \u05D0")};
    QTest::newRow("empty, escaped and non-BMP texts") << odd << 1;
    QStringList many;
    // Eighty long names with three-line notes wrap in their columns and fill several pages.
    for (int i = 1; i <= 80; ++i)
        many << QStringLiteral("Smith & Jones <UK> %1 of a kennel with a name far too long for its column").arg(i);
    QTest::newRow("rows over several pages") << many << 3;
}

void TestCmnExportTableControllers::textDocumentPrintsAsWithTheToolkitsLayout()
{
    QFETCH(QStringList, names);
    QFETCH(int, notesLines);
    if (!OrvPdfToolsInstalled())
        QSKIP("poppler's tools are not installed");
    auto reg = QSharedPointer<CBioReg>::create(FieldsSettings());
    const QString notes = QStringLiteral("note line\n").repeated(notesLines);
    for (int i = 0; i < names.size(); ++i)
        AddExportAnimal(*reg, names.at(i), notes, i, QStringLiteral("15/03/2020"));
    CCmnExportTableController_TextDocument controller(QStringLiteral("Print Data"), nullptr);
    reg->WriteDataRows(controller, Columns({kName, kNotes, kLitters, kBorn}));
    const std::unique_ptr<QTextDocument> made = controller.MakeDocument();
    // The copy is laid out by Qt's own document layout. Both documents are printed with the same
    // page layout and resolution.
    const std::unique_ptr<QTextDocument> copy(made->clone());

    QTemporaryDir folder;
    CCmnPrinter printer(QPrinter::HighResolution);
    QStringList pages;
    QList<QImage> firstPages;
    // Each file is named by the number of documents printed so far, so the two files are 0.pdf and
    // 1.pdf.
    for (QTextDocument *document : {made.get(), copy.get()}) {
        const QString path = folder.filePath(QStringLiteral("%1.pdf").arg(pages.size()));
        const QString error = CmnWritePdfFile(path, printer.pageLayout(), printer.resolution(), QString(),
                                              [document](QPagedPaintDevice &device) {
                                                  document->print(&device);
                                                  return true;
                                              });
        QCOMPARE(error, QString());
        pages << OrvPdfInfoField(path, QStringLiteral("Pages"));
        // The first page as an image, compared pixel for pixel below.
        firstPages << OrvRenderPdfPage(path, 50);
    }
    QCOMPARE(pages.constFirst(), pages.constLast());
    QVERIFY(!firstPages.constFirst().isNull());
    QCOMPARE(firstPages.constFirst(), firstPages.constLast());
}

void TestCmnExportTableControllers::cancelledPagesStopAtOnceAndLeaveNoFile_data()
{
    QTest::addColumn<bool>("printing");
    QTest::addColumn<QString>("name");
    QTest::newRow("while the rows are made") << false << "herd.pdf";
    QTest::newRow("while the pages are printed") << true << "herd.pdf";
    QTest::newRow("PostScript, while the pages are printed") << true << "herd.ps";
}

void TestCmnExportTableControllers::cancelledPagesStopAtOnceAndLeaveNoFile()
{
    QFETCH(bool, printing);
    QFETCH(QString, name);
    auto reg = QSharedPointer<CBioReg>::create(FieldsSettings());
    // Enough animals that both making the rows and printing the pages take long enough to press
    // Cancel midway.
    constexpr int kAnimals = 100000;
    for (int i = 1; i <= kAnimals; ++i)
        AddExportAnimal(*reg, QStringLiteral("Lewandowska & Smith <UK> %1").arg(i), QStringLiteral("Kennel %1").arg(i),
                        i % 7, QStringLiteral("%1/03/2020").arg(i % 28 + 1));
    const QTemporaryDir folder;
    const QString path = folder.filePath(name);
    CCancelledByTimer progress;
    // Pressed a while into the phase, as a user does: for the rows, once half
    // the table stands.
    if (!printing)
        progress.m_PressAtRow = kAnimals / 2;
    QTimer press;
    // The timer fires every 300 ms but presses only once, and only after the page callback has
    // marked printing.
    QObject::connect(&press, &QTimer::timeout, [&] {
        if (progress.m_PressedMs < 0 && progress.m_Printing)
            progress.Press();
    });
    press.start(300);
    // Made after the register is filled, just before the timed export.
    CTestEventGapRecorder gaps;
    progress.m_Clock.start();
    {
        CCmnExportTableController_TextDocument controller(QStringLiteral("Export"), nullptr);
        reg->WriteDataRows(controller, Columns({kName, kNotes, kLitters, kBorn}), &progress);
        // A Cancel during the rows ends the export with an error text, and then nothing is
        // printed.
        if (controller.ErrorText().isEmpty()) {
            CCmnPrinter printer(QPrinter::ScreenResolution);
            const QString error = CmnWritePdfOrPostScriptFile(
                path, printer.pageLayout(), printer.resolution(), QString(), [&](QPagedPaintDevice &device) {
                    // Prints from the controller's table, not from MakeDocument, with the progress
                    // callback asked between pages.
                    CCmnTableDocumentPrinter pages(controller.Table());
                    pages.SetProgress(progress.Pages());
                    return pages.Print(device);
                });
            // A cancelled print must come back as an error.
            QVERIFY(!error.isEmpty());
        }
    }
    QVERIFY(progress.m_PressedMs >= 0);
    // Against the work's own length, which a slower build stretches as much:
    // the work left at the Cancel (half the rows, or most of the pages) takes
    // at least as long as the work before it, and a herd's whole table made as
    // one rich-text table held the events for most of the work.
    const qint64 ended = progress.m_Clock.elapsed();
    const qint64 stopping = ended - progress.m_PressedMs;
    // Read once: the recorder counts the wait still going on at each reading.
    const qint64 largestGap = gaps.LargestGapMs();
    const QString times = QStringLiteral("Cancel at %1 ms, %2 ms from Cancel to the end, events held for %3 ms")
                              .arg(progress.m_PressedMs)
                              .arg(stopping)
                              .arg(largestGap);
    // The work left after Cancel must take less than half the time spent before it.
    QVERIFY2(stopping < progress.m_PressedMs / 2, qPrintable(times));
    // No single wait for the events may exceed a quarter of the whole run.
    QVERIFY2(largestGap < ended / 4, qPrintable(times));
    // No output file of either kind, and no partial file, is left in the folder.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList());
}

void TestCmnExportTableControllers::failedExportKeepsTheOlderFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("codec");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QString>("errorStart");
    // In the first two rows the export targets the older file itself. In the third it targets a
    // path under that file, which cannot be a folder. In the last it targets a file in a folder
    // made read-only.
    QTest::newRow("unknown codec") << "old.csv" << "no-such-codec" << false << "unknown/invalid codec";
    QTest::newRow("cancelled") << "old.csv" << "UTF-8" << true << "Cancelled";
    QTest::newRow("folder is a file") << "old.csv/new.csv" << "UTF-8" << false << "Cannot open file '";
    QTest::newRow("unwritable folder") << "locked/old.csv" << "UTF-8" << false << "Cannot open file '";
}

void TestCmnExportTableControllers::failedExportKeepsTheOlderFile()
{
    QFETCH(QString, name);
    QFETCH(QString, codec);
    QFETCH(bool, cancel);
    QFETCH(QString, errorStart);
    const QSharedPointer<CBioReg> reg = NewRegister();
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("locked")));
    // Only the locked case puts the older file inside locked; every other case writes old.csv at
    // the top of the folder.
    const QString older = folder.filePath(name.contains(QLatin1String("locked")) ? name : QStringLiteral("old.csv"));
    // Written before the folder is locked, so the older file exists in every case.
    QVERIFY(WriteFile(older, "older export\n"));
    const QString locked = folder.filePath(QStringLiteral("locked"));
    // Owner read and execute without write: files in the folder can be read, but none can be
    // created or replaced.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Write permission comes back on every way out of the test, so the temporary folder can be
    // removed.
    const auto unlock = qScopeGuard([&] {
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });
    // Permissions that do not bind the running user, as for root, would let the write succeed.
    if (name.startsWith(QLatin1String("locked")) && QFileInfo(locked).isWritable())
        QSKIP("the folder stays writable for this user");

    const QString path = folder.filePath(name);
    CCmnAutomaticOrCustomTextEncoding encoding;
    encoding.FixCustom(CCmnTextEncoding(codec, QStringLiteral("LF"), 0));
    QString error;
    {
        CCmnExportTableController_CSV controller(QStringLiteral("Export"), nullptr);
        // If Open fails, its error stays with the controller for Close and ErrorText.
        if (controller.Open(path, encoding, FormatChoice(CommaFormat(true), false))) {
            CStopAtOnce stop;
            // With cancel set, CStopAtOnce stops at the first row.
            reg->WriteDataRows(controller, Columns({kName}), cancel ? &stop : nullptr);
        }
        controller.Close();
        error = controller.ErrorText();
    }
    QVERIFY2(error.startsWith(errorStart), qPrintable(error));
    // A file error names the full path that could not be opened.
    if (errorStart.startsWith(QLatin1String("Cannot")))
        QVERIFY2(error.contains(path), qPrintable(error));
    QCOMPARE(FileBytes(older), QByteArray("older export\n"));
    // Only old.csv is in its folder, so no new or temporary file was left beside it.
    QCOMPARE(QFileInfo(older).dir().entryList(QDir::Files), QStringList{QStringLiteral("old.csv")});
}

QTEST_MAIN(TestCmnExportTableControllers)
#include "tst_cmnexporttablecontrollers.moc"
