#pragma once

#include "cmnprinttable.h"

#include <QFont>
#include <QList>
#include <QTextFormat>

#include <functional>
#include <memory>

class QPageLayout;
class QPaintDevice;
class QPagedPaintDevice;
class QTextDocument;
class QTextTable;

// Prints a table of texts page for page as the toolkit's own printing prints
// it as a document: the same margins, page breaks and page numbers. The table
// is laid out a slice of rows at a time instead of whole: the toolkit
// draws a table's border for every page the table spans on every page, so
// printing a whole table costs the square of its pages, and its fixed-point
// positions overflow past some thousands of pages. Each slice is printed but
// for its last page, whose rows begin the next slice, so the pages break
// where the whole table's would. A document that holds one table is printed
// so too; another is printed whole, as the toolkit prints it. Its columns
// keep the widths the table was given, or are sized from their texts, the
// table printed smaller where its page is too narrow for its words.
class CCmnTableDocumentPrinter
{
public:
    explicit CCmnTableDocumentPrinter(const QTextDocument &document);
    explicit CCmnTableDocumentPrinter(const CCmnPrintTable &table);
    ~CCmnTableDocumentPrinter();

    // Told, before the first page, now and then while the columns are sized
    // (none printed) and after each slice of a table, how many
    // of its rows are printed and how many there are; true stops the
    // printing, and Print then returns false. A document that is not one
    // table is printed whole without it.
    using TProgress = std::function<bool(int printed, int rows)>;

    // Rows laid out in the first slice, which grows when it fills less than
    // two pages. The window waits while a slice is laid out: later slices are
    // sized from the time the ones before took, to be laid out in about the
    // time given each (none: the fewest rows that print a page).
    void SetSliceRows(int rows) { m_SliceRows = rows; }
    void SetSliceTime(int milliseconds) { m_SliceMs = milliseconds; }
    void SetProgress(TProgress progress) { m_Progress = std::move(progress); }

    // Widths for the table's columns from their texts, in the document's
    // units, that fit the width available to the table's cells where they
    // can. Each column's wish is its widest text on one line (the heading's
    // too), its floor its widest word (a text that must not break, a date or
    // a number, counts whole). Where the wishes do not fit, every heading
    // keeps one line while the page has room for that, and the room above
    // goes first to the columns that need least to show their data on one
    // line, the rest evenly to those that reach further: a long name wraps at
    // its words. On a page short of room for the headings' lines, the data's
    // come first and an empty column keeps no more than its heading's longest
    // word. Only a page too narrow for every word breaks words,
    // the data's widest first, then the headings'; a word alone wider than
    // half the page gives way before the others. A text that must not break
    // is never broken, even where the table then overflows the page. The
    // texts are measured on the device (the screen's resolution when null),
    // in a sample of the rows and those past it whose estimate from their
    // characters' widths may be wider; a row across columns is not measured.
    static QList<QTextLength> ColumnWidths(const CCmnPrintTable &table, qreal available,
                                           const QPaintDevice *device);

    // The widths above with the font they were measured in: where the page is
    // too narrow for every word whole in the document's font, a smaller one,
    // down to the scale of its size given, that keeps them whole.
    struct STableFit
    {
        QList<QTextLength> m_Widths;
        QFont m_Font;
    };
    static STableFit FitTable(const CCmnPrintTable &table, qreal available, const QPaintDevice *device,
                              qreal smallestFontScale);

    // The widths above in points, for a word processor's file of the table on
    // paper of the layout, between the margins a printout has.
    // Sizing a large table takes seconds: the stop is asked every few hundred
    // rows, and true from it leaves the widths empty.
    static QList<QTextLength> ColumnWidthsInPoints(const CCmnPrintTable &table, const QPageLayout &layout,
                                                   const std::function<bool()> &stop = {});

    // Paints the pages (or the device's page range of them) on the device;
    // false when painting could not start or the progress stopped it.
    bool Print(QPagedPaintDevice &device);

private:
    // The document printed whole, or the source of the table printed.
    const QTextDocument *m_Document = nullptr;
    std::unique_ptr<CCmnPrintTable> m_OwnTable;
    const CCmnPrintTable *m_Table = nullptr;
    int m_SliceRows = 50;
    // The progress dialog lets events through at most every 50 ms: a slice
    // laid out in half that keeps them coming at least every 100 ms.
    int m_SliceMs = 25;
    TProgress m_Progress;
};
