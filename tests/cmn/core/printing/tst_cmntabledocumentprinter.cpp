#include "cmnpagefiles.h"
#include "cmnprinter.h"
#include "cmntabledocumentprinter.h"
#include "rendertesting.h"
#include "testfont.h"
#include "testpdftools.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPageLayout>
#include <QPageRanges>
#include <QPainter>
#include <QPicture>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>

namespace {

// A record table as the export builds it: a bold header row, then rows whose
// texts wrap to one to four lines, so that page breaks cut through rows. The
// first column holds the record's mark ("R17"); empty tables have no texts.
std::unique_ptr<QTextDocument> RecordTable(int records, int columns, bool empty = false)
{
    auto document = std::make_unique<QTextDocument>();
    QTextTableFormat format;
    format.setCellPadding(2);
    format.setCellSpacing(0);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    QTextTable *table = QTextCursor(document.get()).insertTable(records + 1, columns, format);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    for (int column = 0; column < columns && !empty; ++column)
        table->cellAt(0, column).firstCursorPosition().insertText(QStringLiteral("Field %1").arg(column), bold);
    for (int row = 1; row <= records && !empty; ++row) {
        table->cellAt(row, 0).firstCursorPosition().insertText(QStringLiteral("R%1").arg(row));
        for (int column = 1; column < columns; ++column)
            table->cellAt(row, column).firstCursorPosition().insertText(
                QStringLiteral("value ").repeated((row * 7 + column * 3) % 9));
    }
    return document;
}

// The record table with some rows far taller than the rest, their second
// column's text repeated the times given: from half a page to more than one.
std::unique_ptr<QTextDocument> RecordTableWithTallRows(int records, const QHash<int, int> &tallRows)
{
    std::unique_ptr<QTextDocument> document = RecordTable(records, 9);
    QTextTable *table = qobject_cast<QTextTable *>(document->rootFrame()->childFrames().constFirst());
    for (auto it = tallRows.begin(); it != tallRows.end(); ++it)
        table->cellAt(it.key(), 1).lastCursorPosition().insertText(QStringLiteral(" tall").repeated(it.value()));
    return document;
}

// A table too wide for the paper in two columns, the last of which has its
// longest text in one row and its widest letter ("m", where a text may break
// anywhere) in another, short row: those rows alone set that column's width.
std::unique_ptr<QTextDocument> TableSizedByTwoRows(int records)
{
    std::unique_ptr<QTextDocument> document = RecordTable(records, 3, true);
    QTextTable *table = qobject_cast<QTextTable *>(document->rootFrame()->childFrames().constFirst());
    for (int row = 1; row <= records; ++row) {
        table->cellAt(row, 0).firstCursorPosition().insertText(QStringLiteral("R%1").arg(row));
        table->cellAt(row, 1).firstCursorPosition().insertText(QStringLiteral("notes ").repeated(20));
        const QString last = row == records - 7 ? QStringLiteral("a far longer text ").repeated(6)
            : row == records - 20              ? QStringLiteral("m")
                                               : QStringLiteral("sire and dog of the litter");
        table->cellAt(row, 2).firstCursorPosition().insertText(last);
    }
    return document;
}

std::unique_ptr<QTextDocument> Paragraphs(int count)
{
    auto document = std::make_unique<QTextDocument>();
    QTextCursor cursor(document.get());
    for (int paragraph = 0; paragraph < count; ++paragraph)
        cursor.insertText(QStringLiteral("Paragraph %1 of a pedigree's notes.\n").arg(paragraph));
    return document;
}

QTextTable *OnlyTable(const QTextDocument &document)
{
    return qobject_cast<QTextTable *>(document.rootFrame()->childFrames().value(0));
}

// A register's table: a bold header, names of several words, dates and
// numbers that must never break, and at the end an empty column, when asked
// for, under a heading of three words.
const QString kEmptyHeading = QStringLiteral("Date of Death");

std::unique_ptr<QTextDocument> RegisterTable(const QStringList &names, int dateColumns,
                                             const QString &numberHeading = QStringLiteral("Litters"),
                                             bool emptyColumn = false)
{
    auto document = std::make_unique<QTextDocument>();
    QTextTableFormat format;
    format.setCellPadding(2);
    format.setCellSpacing(0);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    const int columns = 2 + dateColumns + (emptyColumn ? 1 : 0);
    QTextTable *table = QTextCursor(document.get()).insertTable(int(names.size()) + 1, columns, format);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    table->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("Name"), bold);
    table->cellAt(0, 1).firstCursorPosition().insertText(numberHeading, bold);
    for (int column = 2; column < 2 + dateColumns; ++column)
        table->cellAt(0, column).firstCursorPosition().insertText(QStringLiteral("Date of Birth"), bold);
    if (emptyColumn)
        table->cellAt(0, columns - 1).firstCursorPosition().insertText(kEmptyHeading, bold);
    QTextBlockFormat whole;
    whole.setNonBreakableLines(true);
    for (int row = 1; row <= names.size(); ++row) {
        table->cellAt(row, 0).firstCursorPosition().insertText(names.at(row - 1));
        for (int column = 1; column < 2 + dateColumns; ++column) {
            QTextCursor cursor = table->cellAt(row, column).firstCursorPosition();
            cursor.mergeBlockFormat(whole);
            cursor.insertText(column == 1 ? QString::number(row * 37)
                                          : QStringLiteral("%1/09/20%2").arg(row % 28 + 1, 2, 10, QLatin1Char('0'))
                                                .arg(row % 100, 2, 10, QLatin1Char('0')));
        }
    }
    return document;
}

// The unbroken width of a text in the document's default font.
qreal TextWidth(const QTextDocument &document, const QString &text, bool bold = false)
{
    QFont font = document.defaultFont();
    font.setBold(bold);
    return QFontMetricsF(font).horizontalAdvance(text);
}

QImage Render(const QPicture &page, const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    CmnDrawRecordedPage(painter, QPointF(0, 0), page);
    return image;
}


// A table as the register's export builds it, in the test's own font: bold
// headings, then the rows; the columns named whole keep their texts on one
// line (dates, numbers).
struct STableCase
{
    QStringList m_Headings;
    QList<QStringList> m_Rows;
    QList<int> m_WholeColumns;
};

std::unique_ptr<QTextDocument> CaseTable(const STableCase &tableCase, const QFont &font)
{
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(font);
    QTextTableFormat format;
    format.setCellPadding(2);
    format.setCellSpacing(0);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    const int columns = int(tableCase.m_Headings.size());
    QTextTable *table = QTextCursor(document.get()).insertTable(int(tableCase.m_Rows.size()) + 1, columns, format);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    for (int column = 0; column < columns; ++column)
        table->cellAt(0, column).firstCursorPosition().insertText(tableCase.m_Headings.at(column), bold);
    QTextBlockFormat whole;
    whole.setNonBreakableLines(true);
    for (int row = 1; row <= tableCase.m_Rows.size(); ++row) {
        for (int column = 0; column < columns; ++column) {
            QTextCursor cursor = table->cellAt(row, column).firstCursorPosition();
            if (tableCase.m_WholeColumns.contains(column))
                cursor.mergeBlockFormat(whole);
            cursor.insertText(tableCase.m_Rows.at(row - 1).value(column));
        }
    }
    return document;
}

// The widest word of the column's texts, or its widest whole text, in the font.
qreal WidestWord(const STableCase &tableCase, int column, const QFont &font)
{
    QFont bold = font;
    bold.setBold(true);
    qreal widest = 0;
    for (const QString &word : tableCase.m_Headings.at(column).split(u' ', Qt::SkipEmptyParts))
        widest = qMax(widest, QFontMetricsF(bold).horizontalAdvance(word));
    const bool whole = tableCase.m_WholeColumns.contains(column);
    for (const QStringList &row : tableCase.m_Rows) {
        const QString text = row.value(column);
        for (const QString &word : whole ? QStringList{text} : text.split(u' ', Qt::SkipEmptyParts))
            widest = qMax(widest, QFontMetricsF(font).horizontalAdvance(word));
    }
    return widest;
}

// The words of the columns whose widest word is wider than the column leaves
// its text (its width less the padding on both sides and a border, in whole
// units as the layout gives it), named.
QStringList SplitColumns(const STableCase &tableCase, const CCmnTableDocumentPrinter::STableFit &fit)
{
    QStringList split;
    for (int column = 0; column < tableCase.m_Headings.size(); ++column) {
        const qreal room = std::floor(fit.m_Widths.at(column).rawValue() - 5);
        const qreal word = WidestWord(tableCase, column, fit.m_Font);
        if (word > room)
            split << QStringLiteral("%1 (%2 > %3)").arg(tableCase.m_Headings.at(column)).arg(word).arg(room);
    }
    return split;
}

qreal TotalWidth(const QList<QTextLength> &widths)
{
    qreal total = 0;
    for (const QTextLength &width : widths)
        total += width.rawValue();
    return total;
}

// A breeder's register of a dozen columns, three of them empty, with the
// names breeders give: Polish and German kennel names, an 80-character one.
const QStringList kBreederHeadings{"Name",  "Title", "Suffix", "Sex",     "Colour",  "Date of Birth",
                                   "Date of Death", "Sire", "Dam", "Reg. No.", "Breeder", "Inbreeding Coefficient"};

STableCase BreederTable(int rows, const QString &firstName)
{
    STableCase table{kBreederHeadings, {}, {5, 6, 11}};
    for (int row = 0; row < rows; ++row) {
        table.m_Rows << QStringList{row == 0 ? firstName : u"Z\u0142ota Gwiazda z Wi\u015Bniowego Sadu %1"_qs.arg(row),
                                    QString(), QString(), row % 2 ? "Female" : "Male", "Black and Tan",
                                    "12/03/2019", QString(), u"Bursztyn z Wi\u015Bniowego Sadu"_qs,
                                    "Smith & Jones <UK>", QStringLiteral("PKR.III-%1").arg(row * 131),
                                    "Anna Kowalska", "3.13%"};
    }
    return table;
}

const QString kKennelName80 =
    u"Bella vom Hause der Langen Wiesen und der Alten M\u00FChle am Schwarzwaldrand, Zuchts"_qs;

// The columns the register's export prints by default: numbers and dates
// whole, the Title and Suffix empty, Date of Death nearly so, the breeders'
// and owners' names of one long word and one short, a few long names.
const QStringList kExportHeadings{"ID",      "Name",    "Title",      "Suffix",       "Sex",         "Date of Birth",
                                  "Date of Death", "Breeder", "Owner", "Inbreeding", "Deep Founder"};

STableCase ExportTable(int rows, const QString &longName)
{
    STableCase table{kExportHeadings, {}, {0, 5, 6, 9}};
    for (int row = 0; row < rows; ++row) {
        table.m_Rows << QStringList{QString::number(row + 1),
                                    row % 9 == 0 ? longName : row % 3 ? QStringLiteral("Rex %1").arg(row)
                                                                      : QStringLiteral("Smith & Jones <UK>"),
                                    QString(), QString(), row % 2 ? "Female" : "Male",
                                    QStringLiteral("%1/03/2019").arg(row % 28 + 1, 2, 10, QLatin1Char('0')),
                                    QString(), row % 2 ? "Anna Lewandowska" : "Jan Lewandowski",
                                    row % 3 ? "Ewa Lewandowska" : "Kowalska", QStringLiteral("%1.25%").arg(row % 13),
                                    row % 5 ? "No" : "Yes"};
    }
    return table;
}

} // namespace

Q_DECLARE_METATYPE(std::shared_ptr<QTextDocument>)
Q_DECLARE_METATYPE(STableCase)

class TestCmnTableDocumentPrinter : public QObject
{
    Q_OBJECT
private slots:
    void printsThePagesTheToolkitPrints_data();
    void printsThePagesTheToolkitPrints();
    void printsEveryRecordOnceInOrder();
    void progressFollowsTheRowsAndStops();
    void slicesFollowTheirTime();
    void columnsAreSizedFromTheirTexts_data();
    void columnsAreSizedFromTheirTexts();
    void printedColumnsNeverSplitADateOrAWord();
    void wordsStayWholeWhereThePageHasRoom_data();
    void wordsStayWholeWhereThePageHasRoom();
    void generatedTablesFitAndKeepTheirWords();
    void printedRegisterKeepsEveryWordWhole();
    void headingsKeepOneLineWhereThePageHasRoom_data();
    void headingsKeepOneLineWhereThePageHasRoom();
    void printedExportKeepsNamesAndHeadingsWhole();
};

void TestCmnTableDocumentPrinter::printsThePagesTheToolkitPrints_data()
{
    QTest::addColumn<std::shared_ptr<QTextDocument>>("document");
    QTest::addColumn<int>("sliceRows");
    QTest::addColumn<QString>("ranges");
    // A slice time of none gives the smallest slices after the first: a
    // slice joins the next at every page.
    QTest::addColumn<int>("sliceMs");
    using TDocument = std::shared_ptr<QTextDocument>;
    QTest::newRow("many slices") << TDocument(RecordTable(240, 9)) << 20 << "" << 0;
    QTest::newRow("slices sized by their time") << TDocument(RecordTable(600, 9)) << 20 << "" << 25;
    QTest::newRow("slices grown to fill pages") << TDocument(RecordTable(90, 9)) << 3 << "" << 0;
    QTest::newRow("tall rows at the joins")
        << TDocument(RecordTableWithTallRows(200, {{19, 60}, {20, 60}, {57, 250}, {58, 60}, {130, 250}})) << 20
        << "" << 0;
    QTest::newRow("columns sized by two rows") << TDocument(TableSizedByTwoRows(150)) << 20 << "" << 0;
    QTest::newRow("one slice") << TDocument(RecordTable(60, 9)) << 400 << "" << 0;
    QTest::newRow("header alone") << TDocument(RecordTable(0, 9)) << 20 << "" << 0;
    QTest::newRow("empty column") << TDocument(RecordTable(120, 1, true)) << 20 << "" << 0;
    QTest::newRow("page ranges") << TDocument(RecordTable(240, 9)) << 20 << "2-3,6-8" << 0;
    QTest::newRow("range past the end") << TDocument(RecordTable(60, 9)) << 20 << "9-12" << 0;
    QTest::newRow("not a table") << TDocument(Paragraphs(150)) << 20 << "" << 0;
}

void TestCmnTableDocumentPrinter::printsThePagesTheToolkitPrints()
{
    QFETCH(std::shared_ptr<QTextDocument>, document);
    QFETCH(int, sliceRows);
    QFETCH(QString, ranges);
    QFETCH(int, sliceMs);
    CCmnPrinter target;
    CCmnPrinter toolkit(target, CCmnPrinter::RecordOutput);
    CCmnPrinter ours(target, CCmnPrinter::RecordOutput);
    for (const QString &range : ranges.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList ends = range.split(QLatin1Char('-'));
        QPageRanges pages = toolkit.pageRanges();
        pages.addRange(ends.first().toInt(), ends.last().toInt());
        toolkit.setPageRanges(pages);
        ours.setPageRanges(pages);
    }
    // The toolkit prints the widths the table is given, and so do we: the
    // pages must break alike.
    if (QTextTable *table = OnlyTable(*document)) {
        QTextTableFormat format = table->format();
        format.setColumnWidthConstraints(
            CCmnTableDocumentPrinter::ColumnWidths(CCmnPrintTable::FromTextTable(*table), 600, &toolkit));
        table->setFormat(format);
    }
    document->print(&toolkit);
    CCmnTableDocumentPrinter printer(*document);
    printer.SetSliceRows(sliceRows);
    printer.SetSliceTime(sliceMs);
    QVERIFY(printer.Print(ours));

    const QList<const QPicture *> expected = toolkit.RecordedPages();
    const QList<const QPicture *> actual = ours.RecordedPages();
    QCOMPARE(actual.size(), expected.size());
    const QSize size = target.pageLayout().fullRectPixels(target.resolution()).size();
    QList<int> differing;
    for (qsizetype page = 0; page < expected.size(); ++page) {
        if (Render(*actual.at(page), size) != Render(*expected.at(page), size))
            differing << int(page + 1);
    }
    QCOMPARE(differing, QList<int>());
}

void TestCmnTableDocumentPrinter::printsEveryRecordOnceInOrder()
{
    if (!OrvPdfToolsInstalled())
        QSKIP("poppler's tools are not installed");
    constexpr int kRecords = 300;
    const std::unique_ptr<QTextDocument> document = RecordTable(kRecords, 9);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("records.pdf"));
    CCmnPrinter layout;
    const TCmnPagePainter paint = [&document](QPagedPaintDevice &device) {
        CCmnTableDocumentPrinter printer(*document);
        printer.SetSliceRows(25);
        printer.SetSliceTime(0);
        return printer.Print(device);
    };
    QCOMPARE(CmnWritePdfFile(path, layout.pageLayout(), layout.resolution(), QString(), paint), QString());

    QList<int> marks;
    const QRegularExpression mark(QStringLiteral("\\bR(\\d+)\\b"));
    for (const QRegularExpressionMatch &match : mark.globalMatch(OrvPdfText(path)))
        marks << match.captured(1).toInt();
    QList<int> records(kRecords);
    std::iota(records.begin(), records.end(), 1);
    QCOMPARE(marks, records);
}

// The progress hears of the rows printed, slice by slice up to all of them; a
// stop ends the printing at once.
void TestCmnTableDocumentPrinter::progressFollowsTheRowsAndStops()
{
    const std::unique_ptr<QTextDocument> document = RecordTable(240, 9);
    CCmnPrinter target;
    const auto print = [&](int stopAt, QList<int> &reported) {
        CCmnPrinter printer(target, CCmnPrinter::RecordOutput);
        CCmnTableDocumentPrinter tablePrinter(*document);
        tablePrinter.SetSliceRows(20);
        tablePrinter.SetProgress([&reported, stopAt](int printed, int rows) {
            reported << printed;
            return rows != 241 || reported.size() == stopAt;
        });
        const bool printed = tablePrinter.Print(printer);
        return std::pair(printed, printer.RecordedPages().size());
    };
    QList<int> reported;
    const auto [whole, pages] = print(-1, reported);
    QVERIFY(whole);
    QCOMPARE(reported.constFirst(), 0);
    QCOMPARE(reported.constLast(), 241);
    QVERIFY2(reported.size() > 3, qPrintable(QString::number(reported.size())));
    QVERIFY(std::is_sorted(reported.begin(), reported.end()));

    QList<int> stopped;
    const auto [finished, stoppedPages] = print(2, stopped);
    QVERIFY(!finished);
    QCOMPARE(stopped, reported.first(2));
    QVERIFY2(stoppedPages < pages, qPrintable(QStringLiteral("%1 of %2").arg(stoppedPages).arg(pages)));
}

// A slice is laid out in one step, between two calls of the progress: with no
// time for it, each prints about a page; given time, they grow to take it.
void TestCmnTableDocumentPrinter::slicesFollowTheirTime()
{
    constexpr int kRecords = 600;
    const std::unique_ptr<QTextDocument> document = RecordTable(kRecords, 9);
    CCmnPrinter target;
    // The rows each slice began with; the pages printed.
    const auto print = [&](int sliceMs, QList<int> &firstRows) {
        CCmnPrinter printer(target, CCmnPrinter::RecordOutput);
        CCmnTableDocumentPrinter tablePrinter(*document);
        tablePrinter.SetSliceRows(20);
        tablePrinter.SetSliceTime(sliceMs);
        tablePrinter.SetProgress([&firstRows](int printed, int rows) {
            if (printed < rows && (firstRows.isEmpty() || firstRows.constLast() != printed))
                firstRows << printed;
            return false;
        });
        return tablePrinter.Print(printer) ? int(printer.RecordedPages().size()) : -1;
    };
    const auto described = [](const QList<int> &firstRows) {
        QStringList texts;
        for (const int row : firstRows)
            texts << QString::number(row);
        return QStringLiteral("slices begin at rows ") + texts.join(u' ');
    };

    QList<int> smallest;
    const int pages = print(0, smallest);
    QVERIFY(pages > 10);
    // The rows of a page and the few of the next that a slice ends with.
    const int mostRows = 2 * (kRecords + 1) / pages;
    for (qsizetype slice = 2; slice < smallest.size(); ++slice)
        QVERIFY2(smallest.at(slice) - smallest.at(slice - 1) <= mostRows,
                 qPrintable(described(smallest)));

    QList<int> timed;
    QCOMPARE(print(60000, timed), pages);
    QVERIFY2(timed.size() * 3 < smallest.size(), qPrintable(described(timed)));
}

void TestCmnTableDocumentPrinter::columnsAreSizedFromTheirTexts_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("dateColumns");
    QTest::addColumn<bool>("emptyColumn");
    QTest::addColumn<qreal>("available");
    QTest::addColumn<QString>("numberHeading");
    // How the widths come out: each text on one line, names wrapped at words,
    // names broken inside words while every heading's word stays whole, or a
    // page too narrow for the headings' words, where they give way too.
    QTest::addColumn<QString>("fit");
    const QStringList shortNames{"Rex", "Smith & Jones <UK>", "Bo"};
    QStringList longNames;
    for (int i = 0; i < 40; ++i)
        longNames << QStringLiteral("Champion Brackenfield Midnight Rambler %1 of the Long Meadow").arg(i);
    const QString litters = QStringLiteral("Litters");
    const QString longHeading = QStringLiteral("Littersweanedandregistered");
    QTest::newRow("room for every text") << shortNames << 2 << false << 600.0 << litters << "unbroken";
    QTest::newRow("long names wrap at words") << longNames << 3 << false << 600.0 << litters << "words";
    // Past the rows measured in full, a name longer than any of them.
    QStringList manyNames;
    for (int i = 0; i < 2400; ++i)
        manyNames << QStringLiteral("Rex %1").arg(i);
    manyNames[2] = u"Bella vom Hause der Langen Wiesen und der Alten M\u00FChle am Schwarzwaldrand, Zuchts"_qs;
    QTest::newRow("one long name in thousands") << manyNames << 3 << false << 600.0 << litters << "words";
    // Past the rows measured in full, a name of wide letters after longer
    // ones of narrow letters.
    QStringList narrowNames;
    for (int i = 0; i < 2400; ++i)
        narrowNames << QStringLiteral("Rex illiilliilliilli %1").arg(i);
    narrowNames[2002] = QStringLiteral("WMWMWMWMWMW");
    QTest::newRow("one wide name in thousands") << narrowNames << 3 << false << 600.0 << litters << "unbroken";
    QTest::newRow("an empty column keeps to its heading's line")
        << longNames << 3 << true << 640.0 << litters << "words";
    QTest::newRow("a heading's word stays whole") << longNames << 3 << false << 480.0 << longHeading << "names";
    QTest::newRow("too narrow for every word") << longNames << 6 << false << 575.0 << litters << "names";
    QTest::newRow("too narrow for every heading")
        << longNames << 3 << false << 300.0 << longHeading.repeated(2) << "headings";
    QTest::newRow("no rows") << QStringList() << 1 << false << 600.0 << litters << "unbroken";
}

void TestCmnTableDocumentPrinter::columnsAreSizedFromTheirTexts()
{
    QFETCH(QStringList, names);
    QFETCH(int, dateColumns);
    QFETCH(bool, emptyColumn);
    QFETCH(qreal, available);
    QFETCH(QString, numberHeading);
    QFETCH(QString, fit);
    const std::unique_ptr<QTextDocument> document = RegisterTable(names, dateColumns, numberHeading, emptyColumn);
    const QTextTable &table = *OnlyTable(*document);
    const QList<QTextLength> widths = CCmnTableDocumentPrinter::ColumnWidths(CCmnPrintTable::FromTextTable(table),
                                                                             available, nullptr);
    QCOMPARE(widths.size(), table.columns());
    // What a column's cell leaves its text: the padding on both sides.
    QList<qreal> text;
    qreal total = 0;
    for (const QTextLength &width : widths) {
        QCOMPARE(width.type(), QTextLength::FixedLength);
        text << width.rawValue() - 4;
        total += width.rawValue();
    }
    qreal longestName = TextWidth(*document, QStringLiteral("Name"), true);
    qreal longestWord = longestName;
    for (const QString &name : names) {
        longestName = qMax(longestName, TextWidth(*document, name));
        for (const QString &word : name.split(QLatin1Char(' ')))
            longestWord = qMax(longestWord, TextWidth(*document, word));
    }
    // The dates are never split, whatever the page.
    const qreal date = TextWidth(*document, QStringLiteral("28/09/2099"));
    for (int column = 2; column < 2 + dateColumns; ++column)
        QVERIFY2(text.at(column) >= date, qPrintable(QString::number(text.at(column))));
    QVERIFY(text.at(1) >= TextWidth(*document, QString::number(names.size() * 37)));
    // Nor is a heading's word, but on a page too narrow for them all: split a
    // letter a line, "Date of Death" reads as nothing.
    const QString emptyWord = kEmptyHeading.split(QLatin1Char(' ')).constLast();
    const qreal numberWord = TextWidth(*document, numberHeading, true);
    if (fit != QLatin1String("headings")) {
        QVERIFY2(text.at(1) >= numberWord, qPrintable(QString::number(text.at(1))));
        if (emptyColumn)
            QVERIFY(text.constLast() >= TextWidth(*document, emptyWord, true));
    }

    // The borders take a unit on each side of each column.
    const qreal overhead = 2 * (table.columns() + 1);
    if (fit == QLatin1String("unbroken")) {
        QVERIFY(text.at(0) >= longestName);
        QVERIFY(total + overhead <= available);
        return;
    }
    QVERIFY2(qAbs(total + overhead - available) < 1, qPrintable(QString::number(total + overhead)));
    if (fit == QLatin1String("words")) {
        QVERIFY(text.at(0) >= longestWord);
        QVERIFY(text.at(0) < longestName);
        // The names take the room the dates and the empty column leave: each
        // of those columns as wide as its heading on one line, where the page
        // has room for it, and no wider, in the whole units the layout gives
        // a text.
        const qreal dateHeading = TextWidth(*document, QStringLiteral("Date of Birth"), true);
        QVERIFY2(text.at(2) >= dateHeading && text.at(2) <= dateHeading + 2.01,
                 qPrintable(QString::number(text.at(2))));
        if (emptyColumn) {
            const qreal emptyLine = TextWidth(*document, kEmptyHeading, true);
            QVERIFY2(text.constLast() >= emptyLine && text.constLast() <= emptyLine + 2.01,
                     qPrintable(QString::number(text.constLast())));
        }
    } else if (fit == QLatin1String("names")) {
        QVERIFY(text.at(0) < longestWord);
    } else {
        QVERIFY(text.at(1) < numberWord);
    }
}

// Printed to a PDF, every date and every name's words stand whole on a line,
// and the register takes few pages.
void TestCmnTableDocumentPrinter::printedColumnsNeverSplitADateOrAWord()
{
    if (!OrvPdfToolsInstalled())
        QSKIP("poppler's tools are not installed");
    QStringList names;
    for (int i = 0; i < 120; ++i)
        names << QStringLiteral("Champion Brackenfield Midnight Rambler of the Long Meadow %1").arg(i);
    const std::unique_ptr<QTextDocument> document = RegisterTable(names, 4);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("register.pdf"));
    CCmnPrinter layout;
    const TCmnPagePainter paint = [&document](QPagedPaintDevice &device) {
        return CCmnTableDocumentPrinter(*document).Print(device);
    };
    QCOMPARE(CmnWritePdfFile(path, layout.pageLayout(), layout.resolution(), QString(), paint), QString());

    const QString text = OrvPdfText(path);
    const QRegularExpression date(QStringLiteral("\\b\\d\\d/09/20\\d\\d\\b"));
    QCOMPARE(text.count(date), 120 * 4);
    for (const char *word : {"Champion", "Midnight", "Rambler", "Long", "Meadow"})
        QCOMPARE(text.count(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QLatin1String(word)))), 120);
    // Its four "Date of Birth" headings on one line each take a page more
    // of the names' lines than when they wrapped.
    QVERIFY2(OrvPdfInfoField(path, QStringLiteral("Pages")).toInt() <= 7, qPrintable(OrvPdfInfo(path)));
    QVERIFY(!OrvRenderPdfPage(path, 60, OrvReviewFilePath(QStringLiteral("register-columns.png"))).isNull());
}

void TestCmnTableDocumentPrinter::wordsStayWholeWhereThePageHasRoom_data()
{
    QTest::addColumn<STableCase>("table");
    QTest::addColumn<qreal>("available");
    // Whether the table must be printed smaller for its words to stay whole.
    QTest::addColumn<bool>("smaller");
    // Columns that hold nothing: no wider than their heading needs.
    QTest::addColumn<QList<int>>("empty");
    // A4 upright between the printout's margins, at the screen's resolution.
    constexpr qreal kA4 = 642;
    QTest::newRow("a breeder's dozen columns")
        << BreederTable(40, u"Wi\u015Bniowego Sadu"_qs) << kA4 << true << QList<int>{1, 2, 6};
    QTest::newRow("an 80-character kennel name") << BreederTable(40, kKennelName80) << kA4 << true
                                                 << QList<int>{1, 2, 6};
    QTest::newRow("the dozen across the page")
        << BreederTable(40, kKennelName80) << 1000.0 << false << QList<int>{1, 2, 6};
    const STableCase few{{"Name", "Colour", "Title"},
                         {{"Smith & Jones <UK>", "Black", ""}, {kKennelName80, "Wheaten", ""}},
                         {}};
    QTest::newRow("few columns, a narrow page") << few << 260.0 << false << QList<int>{2};
    QTest::newRow("few columns, room for all") << few << kA4 << false << QList<int>{2};
    const STableCase heading{{"Colour", "Name"}, {{"Red", "Rex"}}, {}};
    QTest::newRow("a heading wider than its data") << heading << 80.0 << true << QList<int>();
}

// No word breaks where the page has room for it, the table printed smaller
// only where it must be; empty columns give their room to the long ones.
void TestCmnTableDocumentPrinter::wordsStayWholeWhereThePageHasRoom()
{
    QFETCH(STableCase, table);
    QFETCH(qreal, available);
    QFETCH(bool, smaller);
    QFETCH(QList<int>, empty);
    const QFont font(OrvAddTestFont(), 9);
    QVERIFY(!font.family().isEmpty());
    const std::unique_ptr<QTextDocument> document = CaseTable(table, font);
    const CCmnTableDocumentPrinter::STableFit fit = CCmnTableDocumentPrinter::FitTable(
        CCmnPrintTable::FromTextTable(*OnlyTable(*document)), available, nullptr, 0.7);
    QCOMPARE(fit.m_Widths.size(), table.m_Headings.size());
    QCOMPARE(fit.m_Font.pointSizeF() < font.pointSizeF(), smaller);
    QVERIFY(fit.m_Font.pointSizeF() >= 0.7 * font.pointSizeF());
    QCOMPARE(SplitColumns(table, fit).join(u','), QString());
    // The borders take a unit on each side of each column.
    const qreal overhead = 2 * (table.m_Headings.size() + 1);
    QVERIFY2(TotalWidth(fit.m_Widths) + overhead <= available + 0.01,
             qPrintable(QString::number(TotalWidth(fit.m_Widths))));
    QFont bold = fit.m_Font;
    bold.setBold(true);
    for (const int column : empty) {
        // Its heading on one line where the page has room, its longest word
        // where it is short of room.
        const qreal heading = smaller ? WidestWord(table, column, fit.m_Font)
                                      : QFontMetricsF(bold).horizontalAdvance(table.m_Headings.at(column));
        const qreal narrow = std::ceil(heading) + 5.01;
        QVERIFY2(
            fit.m_Widths.at(column).rawValue() <= narrow,
            qPrintable(
                QStringLiteral("%1: %2").arg(table.m_Headings.at(column)).arg(fit.m_Widths.at(column).rawValue())));
    }
}

// On tables made at random, the widths fit the page, and where the page has
// room for every word at the smallest size allowed, no word is split; where
// it has room at the document's own size, the size stays.
void TestCmnTableDocumentPrinter::generatedTablesFitAndKeepTheirWords()
{
    const QFont font(OrvAddTestFont(), 9);
    QVERIFY(!font.family().isEmpty());
    const QStringList syllables{"wi", "\u015Bnio", "we", "go", "sa", "du", "Smith", "&", "<UK>", "ka", "ro", "vom",
                                "m\u00FCh", "le", "brin", "dle"};
    QRandomGenerator random(77);
    const auto word = [&] {
        QString text;
        for (int part = random.bounded(1, 4); part > 0; --part)
            text += syllables.at(random.bounded(int(syllables.size())));
        return text;
    };
    const auto text = [&](int words) {
        QStringList parts;
        for (int i = 0; i < words; ++i)
            parts << word();
        return parts.join(u' ');
    };
    for (int round = 0; round < 60; ++round) {
        STableCase table;
        const int columns = random.bounded(1, 15);
        const int rows = random.bounded(0, 25);
        QList<int> wordsPerCell;
        for (int column = 0; column < columns; ++column) {
            table.m_Headings << text(random.bounded(1, 4));
            // Some columns empty, some short, some long.
            wordsPerCell << (random.bounded(4) == 0 ? 0 : random.bounded(1, 9));
        }
        for (int row = 0; row < rows; ++row) {
            QStringList cells;
            for (int column = 0; column < columns; ++column)
                cells << text(wordsPerCell.at(column) == 0 ? 0 : random.bounded(1, wordsPerCell.at(column) + 1));
            table.m_Rows << cells;
        }
        const qreal available = random.bounded(300, 1200);
        const std::unique_ptr<QTextDocument> document = CaseTable(table, font);
        const CCmnTableDocumentPrinter::STableFit fit = CCmnTableDocumentPrinter::FitTable(
            CCmnPrintTable::FromTextTable(*OnlyTable(*document)), available, nullptr, 0.7);
        const QString name = QStringLiteral("round %1: %2 columns, %3 rows, %4 wide")
                                 .arg(round).arg(columns).arg(rows).arg(available);
        const qreal overhead = 2 * (columns + 1);
        QVERIFY2(TotalWidth(fit.m_Widths) + overhead <= available + 0.01, qPrintable(name));
        const auto wordsFit = [&](const QFont &at) {
            qreal needed = overhead;
            for (int column = 0; column < columns; ++column)
                needed += std::ceil(WidestWord(table, column, at)) + 5;
            return needed <= available;
        };
        QFont smallest = font;
        smallest.setPointSizeF(font.pointSizeF() * 0.7);
        if (wordsFit(smallest))
            QVERIFY2(SplitColumns(table, fit).isEmpty(), qPrintable(name + u' ' + SplitColumns(table, fit).join(u',')));
        // A pixel of rounding apart.
        if (wordsFit(font) && TotalWidth(fit.m_Widths) + overhead + columns <= available)
            QVERIFY2(fit.m_Font == font, qPrintable(name));
    }
}

// The breeder's register printed to PDF through the printer: every name's
// and heading's words stand whole, and the empty columns are narrow.
void TestCmnTableDocumentPrinter::printedRegisterKeepsEveryWordWhole()
{
    if (!OrvPdfToolsInstalled())
        QSKIP("poppler's tools are not installed");
    const QFont font(OrvAddTestFont(), 9);
    QVERIFY(!font.family().isEmpty());
    STableCase table = BreederTable(60, kKennelName80);
    table.m_Rows[1][0] = QStringLiteral("Smith & Jones <UK>");
    const std::unique_ptr<QTextDocument> document = CaseTable(table, font);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("register.pdf"));
    CCmnPrinter layout;
    const TCmnPagePainter paint = [&document](QPagedPaintDevice &device) {
        return CCmnTableDocumentPrinter(*document).Print(device);
    };
    QCOMPARE(CmnWritePdfFile(path, layout.pageLayout(), layout.resolution(), QString(), paint), QString());
    QVERIFY(!OrvRenderPdfPage(path, 100, OrvReviewFilePath(QStringLiteral("breeder-register.png"))).isNull());

    QStringList words;
    for (const SOrvPdfWord &word : OrvPdfWords(path))
        words << word.m_Text;
    for (const QString &whole : {u"Wi\u015Bniowego"_qs, u"Z\u0142ota"_qs, QStringLiteral("Gwiazda"),
                                 QStringLiteral("Colour"), QStringLiteral("Coefficient"), QStringLiteral("Suffix"),
                                 QStringLiteral("Death"), QStringLiteral("Schwarzwaldrand,"), QStringLiteral("<UK>"),
                                 QStringLiteral("Kowalska"), QStringLiteral("Female")})
        QVERIFY2(words.contains(whole), qPrintable(whole + QStringLiteral(" in ") + words.mid(0, 40).join(u' ')));
}

void TestCmnTableDocumentPrinter::headingsKeepOneLineWhereThePageHasRoom_data()
{
    QTest::addColumn<STableCase>("table");
    QTest::addColumn<qreal>("available");
    // Whether the page has room for every heading on one line beside every
    // word of the data.
    QTest::addColumn<bool>("room");
    // A4 upright and across between the printout's margins, at the screen's
    // resolution, and a page with room for the headings and little more.
    constexpr qreal kA4 = 642;
    constexpr qreal kA4Across = 971;
    const QString shortWords = QStringLiteral("Champion Brackenfield Midnight Rambler of the Long Meadow by the Mill");
    QTest::newRow("the export, short of room") << ExportTable(60, shortWords) << kA4 << false;
    QTest::newRow("the export, room for the headings") << ExportTable(60, shortWords) << 820.0 << true;
    QTest::newRow("the export across the page") << ExportTable(60, shortWords) << kA4Across << true;
    QTest::newRow("an 80-character kennel name across") << ExportTable(60, kKennelName80) << kA4Across << true;
    QTest::newRow("a breeder's dozen columns") << BreederTable(40, kKennelName80) << kA4 << false;
}

// Where the page has room, every heading stands on one line before a long
// name is given more; where it has not, the headings wrap at their words
// and an empty column keeps to its longest word. No name breaks inside a
// word, and no empty column is wider than its heading needs.
void TestCmnTableDocumentPrinter::headingsKeepOneLineWhereThePageHasRoom()
{
    QFETCH(STableCase, table);
    QFETCH(qreal, available);
    QFETCH(bool, room);
    const QFont font(OrvAddTestFont(), 9);
    QVERIFY(!font.family().isEmpty());
    const std::unique_ptr<QTextDocument> document = CaseTable(table, font);
    const CCmnTableDocumentPrinter::STableFit fit = CCmnTableDocumentPrinter::FitTable(
        CCmnPrintTable::FromTextTable(*OnlyTable(*document)), available, nullptr, 0.7);
    QCOMPARE(SplitColumns(table, fit).join(u','), QString());
    QFont bold = fit.m_Font;
    bold.setBold(true);
    // What each column's text needs with its heading on one line: the room
    // the page must have for all of them.
    qreal needed = 2 * (table.m_Headings.size() + 1);
    QStringList wrapped;
    for (int column = 0; column < table.m_Headings.size(); ++column) {
        const QString &heading = table.m_Headings.at(column);
        const qreal line = std::ceil(QFontMetricsF(bold).horizontalAdvance(heading));
        const qreal word = std::ceil(WidestWord(table, column, fit.m_Font));
        needed += qMax(line, word) + 5;
        const qreal text = fit.m_Widths.at(column).rawValue() - 5;
        if (text < line)
            wrapped << heading;
        bool empty = true;
        for (const QStringList &row : table.m_Rows)
            empty = empty && row.value(column).isEmpty();
        if (empty)
            QVERIFY2(text <= (room ? line : word) + 0.01, qPrintable(QStringLiteral("%1: %2").arg(heading).arg(text)));
    }
    QVERIFY2((needed <= available) == room, qPrintable(QStringLiteral("%1 needed of %2").arg(needed).arg(available)));
    if (room)
        QCOMPARE(wrapped.join(u','), QString());
}

// The register's export printed to PDF on A4 across: no name broken inside a
// word, and its headings on one line, the page having room for them.
void TestCmnTableDocumentPrinter::printedExportKeepsNamesAndHeadingsWhole()
{
    if (!OrvPdfToolsInstalled())
        QSKIP("poppler's tools are not installed");
    const QFont font(OrvAddTestFont(), 9);
    QVERIFY(!font.family().isEmpty());
    const STableCase table =
        ExportTable(60, QStringLiteral("Champion Brackenfield Midnight Rambler of the Long Meadow by the Mill"));
    const std::unique_ptr<QTextDocument> document = CaseTable(table, font);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("export.pdf"));
    CCmnPrinter layout;
    QPageLayout across = layout.pageLayout();
    across.setOrientation(QPageLayout::Landscape);
    const TCmnPagePainter paint = [&document](QPagedPaintDevice &device) {
        return CCmnTableDocumentPrinter(*document).Print(device);
    };
    QCOMPARE(CmnWritePdfFile(path, across, layout.resolution(), QString(), paint), QString());
    QVERIFY(!OrvRenderPdfPage(path, 100, OrvReviewFilePath(QStringLiteral("export-columns.png"))).isNull());
    const QList<SOrvPdfWord> words = OrvPdfWords(path);
    // The top of each word's first place on the page, the headings' above all.
    QHash<QString, qreal> tops;
    for (const SOrvPdfWord &word : words) {
        if (!tops.contains(word.m_Text))
            tops.insert(word.m_Text, word.m_Box.top());
    }
    for (const QString &name : {QStringLiteral("Lewandowska"), QStringLiteral("Lewandowski"),
                                QStringLiteral("Kowalska"), QStringLiteral("Brackenfield"), QStringLiteral("<UK>")})
        QVERIFY2(tops.contains(name), qPrintable(name));
    const qreal headingTop = tops.value(QStringLiteral("ID"));
    for (const QString &heading : {QStringLiteral("Date"), QStringLiteral("Birth"), QStringLiteral("Death"),
                                   QStringLiteral("Deep"), QStringLiteral("Founder")})
        QCOMPARE(tops.value(heading, -1), headingTop);
}

QTEST_MAIN(TestCmnTableDocumentPrinter)
#include "tst_cmntabledocumentprinter.moc"
