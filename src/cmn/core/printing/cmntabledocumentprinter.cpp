#include "cmntabledocumentprinter.h"

#include <QAbstractTextDocumentLayout>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QHash>
#include <QPageLayout>
#include <QPageRanges>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <functional>
#include <memory>
#include <numeric>
#include <optional>
#include <vector>

// The resolution the toolkit lays a document out for when it has no device of
// its own: its printing sizes the page margins in it, and so must we.
Q_GUI_EXPORT int qt_defaultDpiX();
Q_GUI_EXPORT int qt_defaultDpiY();

namespace {

// A line width no text reaches, to measure texts unbroken.
constexpr qreal kUnbounded = 1e7;

// The document's only content when it is a table whose rows can be cut
// anywhere; null otherwise, and for a document laid out in pages of its own.
const QTextTable *OnlyTable(const QTextDocument &document)
{
    if (document.pageSize().isValid() && document.pageSize().height() != INT_MAX)
        return nullptr;
    const QList<QTextFrame *> frames = document.rootFrame()->childFrames();
    const auto *table = frames.size() == 1 ? qobject_cast<const QTextTable *>(frames.first()) : nullptr;
    if (!table || table->format().headerRowCount() > 0)
        return nullptr;
    for (QTextFrame::iterator it = document.rootFrame()->begin(); !it.atEnd(); ++it) {
        if (it.currentBlock().isValid() && it.currentBlock().length() > 1)
            return nullptr;
    }
    return table;
}

QTextTable *FirstTable(const QTextDocument &document)
{
    return qobject_cast<QTextTable *>(document.rootFrame()->childFrames().constFirst());
}

// The top of the first text of the table's row, in its document.
qreal RowTop(const QTextDocument &document, const QTextTable &table, int row)
{
    return document.documentLayout()->blockBoundingRect(table.cellAt(row, 0).firstCursorPosition().block()).top();
}

// Rows looked at in full to size the columns: a table's texts vary little
// past them, and measuring every row of a large register would cost seconds;
// past them only texts estimated as wide as any measured are.
constexpr int kSampledRows = 1000;

// Rows looked at between two calls of the progress while the columns are
// sized, and cells measured again at another size of the font: some
// milliseconds' work.
constexpr int kRowsPerTick = 256;
constexpr int kCellsPerTick = 512;

// Halvings of the widest column's width that find the common width columns
// even out to: finer than a device unit.
constexpr int kLevelSteps = 30;

// The step by which the font of a table too wide for its page is made smaller
// until its words fit: small enough that the table is not made smaller than
// it needs by much.
constexpr qreal kShrinkStep = 0.97;

// The document's font at a scale of its size.
QFont TableScaledFont(const QFont &font, qreal scale)
{
    QFont scaled = font;
    if (scale == 1)
        return scaled;
    if (font.pointSizeF() > 0)
        scaled.setPointSizeF(font.pointSizeF() * scale);
    else if (font.pixelSize() > 0)
        scaled.setPixelSize(qMax(1, qRound(font.pixelSize() * scale)));
    return scaled;
}

// A text's widest piece that must stay on one line (a word, or the whole of
// a text that must not break) and its whole width, unbroken.
std::pair<qreal, qreal> TextWidths(QStringView text, quint8 flags, const QFont &font, const QPaintDevice *device)
{
    const bool whole = flags & CCmnPrintTable::Whole;
    QTextOption option;
    option.setWrapMode(whole ? QTextOption::NoWrap : QTextOption::WordWrap);
    QTextLayout layout(text.toString(), font, const_cast<QPaintDevice *>(device));
    layout.setTextOption(option);
    if (flags & (CCmnPrintTable::Bold | CCmnPrintTable::Italic)) {
        QTextLayout::FormatRange range;
        range.start = 0;
        range.length = int(text.size());
        range.format.setFontWeight(flags & CCmnPrintTable::Bold ? QFont::Bold : QFont::Normal);
        range.format.setFontItalic(flags & CCmnPrintTable::Italic);
        layout.setFormats({range});
    }
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(kUnbounded);
    layout.endLayout();
    return {whole ? layout.maximumWidth() : layout.minimumWidth(), layout.maximumWidth()};
}

// The widths of a font's characters, to estimate a text's width without
// laying it out: a fiftieth of the time, and near enough to tell which texts
// need measuring.
class CCharWidths
{
public:
    CCharWidths(const QFont &font, const QPaintDevice *device)
        : m_Metrics(font, const_cast<QPaintDevice *>(device))
    {
        m_Latin.fill(-1);
    }

    // The text's width and its widest word's, as the sums of their characters'.
    std::pair<qreal, qreal> Estimate(QStringView text)
    {
        qreal all = 0;
        qreal word = 0;
        qreal widest = 0;
        for (const QChar c : text) {
            const qreal width = Width(c);
            all += width;
            word = c.isSpace() ? 0 : word + width;
            widest = qMax(widest, word);
        }
        return {all, widest};
    }

private:
    qreal Width(QChar c)
    {
        const char16_t code = c.unicode();
        if (code < m_Latin.size()) {
            qreal &width = m_Latin[code];
            if (width < 0)
                width = m_Metrics.horizontalAdvance(c);
            return width;
        }
        auto it = m_Others.find(code);
        if (it == m_Others.end())
            it = m_Others.insert(code, m_Metrics.horizontalAdvance(c));
        return *it;
    }

    QFontMetricsF m_Metrics;
    // Latin letters with their accents, which most names are written in.
    std::array<qreal, 0x250> m_Latin;
    QHash<char16_t, qreal> m_Others;
};

// Below the widest text measured by this share, a text's estimate is taken
// as narrower: kerning and shaping differ from the sums by less.
constexpr qreal kEstimateSlack = 0.9;

// What a column's texts need, the heading's apart from the data's: the widest
// piece that must stay on one line, the widest text unbroken, and the widest
// of the data's texts that must stay whole (a date, a number).
struct SColumnNeeds
{
    qreal m_Word = 0;
    qreal m_Text = 0;
    qreal m_HeadingWord = 0;
    qreal m_HeadingText = 0;
    qreal m_Unbreakable = 0;

    // Whether a cell past the sample may be wider than those measured, by
    // the estimate of its width: a long kennel name in one row of thousands
    // counts, and so does a name of wide letters ("Lewandowska") after a
    // longer one of narrow letters.
    bool MayWiden(QStringView text, quint8 flags, CCharWidths &widths) const
    {
        if (text.isEmpty())
            return false;
        const auto [all, word] = widths.Estimate(text);
        if (flags & CCmnPrintTable::Whole)
            return all > m_Unbreakable * kEstimateSlack;
        return all > m_Text * kEstimateSlack || word > m_Word * kEstimateSlack;
    }

    void Add(QStringView cell, quint8 flags, const QFont &font, const QPaintDevice *device, bool heading)
    {
        // Each line of a text stands for itself.
        for (const QStringView text : cell.tokenize(u'\n')) {
            auto [word, whole] = TextWidths(text, flags, font, device);
            // A heading of one word needs no more than its word: the line's
            // width can come out a unit wider, which would widen an empty
            // column for nothing.
            if (heading && !text.contains(u' '))
                whole = word;
            qreal &widestWord = heading ? m_HeadingWord : m_Word;
            qreal &widestText = heading ? m_HeadingText : m_Text;
            widestWord = qMax(widestWord, word);
            widestText = qMax(widestText, whole);
            if (!heading && (flags & CCmnPrintTable::Whole))
                m_Unbreakable = qMax(m_Unbreakable, whole);
        }
    }
};

// The widths a level gives the columns: the highest level whose widths add
// up to no more than the total, found by halving.
QList<qreal> Levelled(int columns, qreal total, qreal highest, const std::function<qreal(int, qreal)> &width)
{
    QList<qreal> widths(columns);
    const auto at = [&](qreal level) {
        for (int column = 0; column < columns; ++column)
            widths[column] = width(column, level);
        return std::accumulate(widths.begin(), widths.end(), 0.0);
    };
    qreal below = 0;
    qreal above = highest;
    for (int step = 0; step < kLevelSteps; ++step) {
        const qreal level = (below + above) / 2;
        (at(level) <= total ? below : above) = level;
    }
    at(below);
    return widths;
}

qreal TableSum(const QList<qreal> &values)
{
    return std::accumulate(values.begin(), values.end(), 0.0);
}

// The cells a table's columns are sized from: the header rows, a sample of
// the rest, and past the sample each cell estimated as wide as those before
// it. Picked once, they are measured again at any size of the font without
// walking a large table again. The progress is told of the work now and then;
// true from it stops the measuring.
class CTableMeasure
{
public:
    using TStop = std::function<bool()>;

    CTableMeasure(const CCmnPrintTable &table, const QPaintDevice *device, TStop stop)
        : m_Table(table)
        , m_Device(device)
        , m_Columns(table.Columns())
        , m_Stop(std::move(stop))
    {
        const QFont font = table.Font();
        CCharWidths estimate(font, device);
        std::vector<SColumnNeeds> needs(static_cast<size_t>(m_Columns));
        const int rows = table.Rows();
        const int step = qMax(1, rows / kSampledRows);
        for (int row = 0; row < rows; ++row) {
            if (row % kRowsPerTick == kRowsPerTick - 1 && Stopped())
                return;
            // A note across the columns (under the headings) wraps in their
            // room and widens none of them.
            if (table.IsSpanning(row))
                continue;
            const bool heading = row < table.HeadingRows();
            const bool sampled = heading || row % step == 0;
            for (int column = 0; column < m_Columns; ++column) {
                SColumnNeeds &need = needs[size_t(column)];
                const QStringView text = table.Text(row, column);
                const quint8 flags = table.Flags(row, column);
                if (!sampled && !need.MayWiden(text, flags, estimate))
                    continue;
                need.Add(text, flags, font, device, heading);
                m_Picked.emplace_back(row, column);
            }
        }
        m_Needs = std::move(needs);
        m_Scale = 1;
    }

    int Columns() const { return m_Columns; }
    bool Stopped()
    {
        m_Stopped = m_Stopped || (m_Stop && m_Stop());
        return m_Stopped;
    }

    // What the columns need with the font at the scale of its size.
    const std::vector<SColumnNeeds> &Needs(qreal scale)
    {
        if (scale == m_Scale || m_Stopped)
            return m_Needs;
        const QFont font = TableScaledFont(m_Table.Font(), scale);
        std::vector<SColumnNeeds> needs(static_cast<size_t>(m_Columns));
        size_t done = 0;
        for (const auto &[row, column] : m_Picked) {
            if (++done % kCellsPerTick == 0 && Stopped())
                return m_Needs;
            needs[size_t(column)].Add(m_Table.Text(row, column), m_Table.Flags(row, column), font, m_Device,
                                      row < m_Table.HeadingRows());
        }
        m_Needs = std::move(needs);
        m_Scale = scale;
        return m_Needs;
    }

private:
    const CCmnPrintTable &m_Table;
    const QPaintDevice *m_Device;
    int m_Columns;
    TStop m_Stop;
    bool m_Stopped = false;
    std::vector<std::pair<int, int>> m_Picked;
    std::vector<SColumnNeeds> m_Needs = std::vector<SColumnNeeds>(size_t(m_Columns));
    qreal m_Scale = 1;
};

// The widths of the columns, each in tiers of what it needs: what never
// breaks (a date, a number), every word whole, the data on one line (or the
// headings on one line), and every text on one line, the heading's too.
struct SColumnTiers
{
    QList<qreal> m_Unbreakable;
    QList<qreal> m_HeadingWords;
    QList<qreal> m_Words;
    QList<qreal> m_Data;
    QList<qreal> m_Headings;
    QList<qreal> m_Most;

    SColumnTiers(const std::vector<SColumnNeeds> &needs, qreal scale, qreal extra)
    {
        // The layout gives a cell's text a whole number of units: a text
        // needs the next one up.
        const auto width = [scale, extra](qreal measured) { return std::ceil(measured / scale) + extra; };
        for (const SColumnNeeds &column : needs) {
            m_Unbreakable << width(column.m_Unbreakable);
            m_HeadingWords << width(qMax(column.m_HeadingWord, column.m_Unbreakable));
            m_Words << qMax(m_HeadingWords.constLast(), width(column.m_Word));
            m_Data << qMax(m_Words.constLast(), width(column.m_Text));
            m_Headings << qMax(m_Words.constLast(), width(column.m_HeadingText));
            m_Most << qMax(m_Data.constLast(), m_Headings.constLast());
        }
    }

    // Whether every word has room, but for the widest when it alone is wider
    // than half the page and leaves the others less than their own words: it
    // breaks, rather than the whole table be made smaller for it.
    bool WordsFit(qreal available) const
    {
        if (m_Words.isEmpty())
            return true;
        const qreal words = TableSum(m_Words);
        const qreal widest = *std::max_element(m_Words.begin(), m_Words.end());
        return words - widest + qMin(widest, qMax(available / 2, available - (words - widest))) <= available;
    }

    QList<qreal> Widths(qreal available) const
    {
        const int columns = int(m_Words.size());
        if (columns == 0 || TableSum(m_Most) <= available)
            return m_Most;
        // From one tier to the next, the room goes first to the columns that
        // need least of it, the rest evenly to those that reach further: a
        // short text takes a line, an empty column its heading's line, and the
        // long names what is left.
        const auto between = [columns, available](const QList<qreal> &lower, const QList<qreal> &upper) {
            return Levelled(columns, available, *std::max_element(upper.begin(), upper.end()),
                            [&](int column, qreal level) { return qBound(lower.at(column), level, upper.at(column)); });
        };
        // A heading of a few words read on one line is worth more than a
        // long name a little wider: the headings whose line costs least above
        // their words take it first, as many as the page has room for; one
        // left out wraps at its words, an empty column's no wider than its
        // longest word. The data's lines come after.
        if (TableSum(m_Words) <= available) {
            QList<qreal> lines = m_Words;
            QList<int> order(columns);
            std::iota(order.begin(), order.end(), 0);
            const auto cost = [this](int column) { return m_Headings.at(column) - m_Words.at(column); };
            std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return cost(a) < cost(b); });
            qreal spare = available - TableSum(m_Words);
            for (const int column : order) {
                if (cost(column) > spare)
                    break;
                lines[column] = m_Headings.at(column);
                spare -= cost(column);
            }
            QList<qreal> data = lines;
            for (int column = 0; column < columns; ++column)
                data[column] = qMax(lines.at(column), m_Data.at(column));
            return TableSum(data) <= available ? between(data, m_Most) : between(lines, data);
        }
        // The widest words of the data give way first, all to the same width,
        // then the headings' words: split a letter a line, a heading reads as
        // nothing. A date or a number never does, even where the table then
        // overflows the page.
        if (TableSum(m_HeadingWords) <= available)
            return between(m_HeadingWords, m_Words);
        return between(m_Unbreakable, m_HeadingWords);
    }
};

} // namespace

namespace {

// The widths of FitTable below; none when the stop asked for it.
std::optional<CCmnTableDocumentPrinter::STableFit> FitTableOrStop(const CCmnPrintTable &table, qreal available,
                                                                   const QPaintDevice *device,
                                                                   qreal smallestFontScale,
                                                                   CTableMeasure::TStop stop)
{
    CTableMeasure measure(table, device, std::move(stop));
    const int columns = measure.Columns();
    // Measures are in the device's units, widths in the document's.
    const qreal unitScale = device ? qreal(device->logicalDpiX()) / qt_defaultDpiX() : 1.0;
    const QTextTableFormat format = CCmnPrintTable::TableFormat();
    // A cell's text is as wide as its column but for the padding on both
    // sides and a border.
    const qreal extra = 2 * format.cellPadding() + format.border();
    available -= (columns + 1) * (2 * format.border() + format.cellSpacing()) + 2 * format.padding();

    // A table too wide for its page with every word whole is printed smaller,
    // as far as allowed, rather than break its words.
    qreal scale = 1;
    SColumnTiers tiers(measure.Needs(scale), unitScale, extra);
    smallestFontScale = qBound(0.1, smallestFontScale, 1.0);
    if (!tiers.WordsFit(available) && smallestFontScale < 1) {
        // The texts' share of the widths shrinks with the font, nearly; the
        // measures at the estimate decide, a step smaller while they do not fit.
        const qreal fixed = columns * extra;
        const qreal texts = TableSum(tiers.m_Words) - fixed;
        scale = texts > 0 ? qBound(smallestFontScale, (available - fixed) / texts, 1.0) : 1.0;
        for (;;) {
            tiers = SColumnTiers(measure.Needs(scale), unitScale, extra);
            if (measure.Stopped() || tiers.WordsFit(available) || scale <= smallestFontScale)
                break;
            scale = qMax(smallestFontScale, scale * kShrinkStep);
        }
    }
    if (measure.Stopped())
        return std::nullopt;
    CCmnTableDocumentPrinter::STableFit fit;
    fit.m_Font = TableScaledFont(table.Font(), scale);
    for (const qreal width : tiers.Widths(available))
        fit.m_Widths << QTextLength(QTextLength::FixedLength, width);
    return fit;
}

} // namespace

CCmnTableDocumentPrinter::STableFit CCmnTableDocumentPrinter::FitTable(const CCmnPrintTable &table, qreal available,
                                                                       const QPaintDevice *device,
                                                                       qreal smallestFontScale)
{
    return *FitTableOrStop(table, available, device, smallestFontScale, {});
}

QList<QTextLength> CCmnTableDocumentPrinter::ColumnWidths(const CCmnPrintTable &table, qreal available,
                                                          const QPaintDevice *device)
{
    return FitTable(table, available, device, 1.0).m_Widths;
}

QList<QTextLength> CCmnTableDocumentPrinter::ColumnWidthsInPoints(const CCmnPrintTable &table,
                                                                  const QPageLayout &layout,
                                                                  const std::function<bool()> &stop)
{
    const qreal unitsPerPoint = qt_defaultDpiX() / 72.0;
    const qreal available = (layout.paintRect(QPageLayout::Point).width() - 2 * kCmnPrintTableMarginPoints)
                            * unitsPerPoint;
    const std::optional<STableFit> fit = FitTableOrStop(table, available, nullptr, 1.0, stop);
    if (!fit)
        return {};
    QList<QTextLength> widths = fit->m_Widths;
    for (QTextLength &width : widths)
        width = QTextLength(QTextLength::FixedLength, width.rawValue() / unitsPerPoint);
    return widths;
}

namespace {

// Lays documents out as the toolkit's printing lays out its copy of the
// source, and prints their pages numbered on from one document to the next.
class CPagePrinter
{
public:
    CPagePrinter(const QTextDocument &source, QPagedPaintDevice &device, QPainter &painter)
        : m_Source(source)
        , m_Device(device)
        , m_Painter(painter)
        , m_Body(0, 0, device.width(), device.height())
    {
        const qreal sourceDpiX = qt_defaultDpiX();
        const qreal sourceDpiY = qt_defaultDpiY();
        const qreal dpiY = painter.device()->logicalDpiY();
        // Two centimetres in the source's resolution, which the layout scales.
        m_HorizontalMargin = int((2 / 2.54) * sourceDpiX);
        m_VerticalMargin = int((2 / 2.54) * sourceDpiY);
        m_PageNumberPos = QPointF(m_Body.width() - m_HorizontalMargin * dpiY / sourceDpiY,
                                  m_Body.height() - m_VerticalMargin * dpiY / sourceDpiY
                                      + QFontMetrics(source.defaultFont(), painter.device()).ascent()
                                      + 5 * dpiY / 72.0);
        m_Ranges = device.pageRanges();
        m_FromPage = qMax(1, m_Ranges.firstPage());
        if (m_Ranges.lastPage() > 0)
            m_ToPage = m_Ranges.lastPage();
    }

    // An empty document with the source's settings, laid out on the device in
    // pages of the paper's size.
    std::unique_ptr<QTextDocument> NewDocument() const
    {
        auto document = std::make_unique<QTextDocument>();
        document->setDefaultFont(m_Source.defaultFont());
        document->setDefaultTextOption(m_Source.defaultTextOption());
        document->setDocumentMargin(m_Source.documentMargin());
        document->setUseDesignMetrics(m_Source.useDesignMetrics());
        document->setIndentWidth(m_Source.indentWidth());
        document->documentLayout()->setPaintDevice(m_Painter.device());
        QTextFrameFormat format = m_Source.rootFrame()->frameFormat();
        format.setLeftMargin(m_HorizontalMargin);
        format.setRightMargin(m_HorizontalMargin);
        format.setTopMargin(m_VerticalMargin);
        format.setBottomMargin(m_VerticalMargin);
        document->rootFrame()->setFrameFormat(format);
        document->setPageSize(m_Body.size());
        return document;
    }

    qreal PageHeight() const { return m_Body.height(); }
    // The width between the page's margins, in the source's units.
    qreal ColumnSpace() const
    {
        return m_Body.width() * qt_defaultDpiX() / m_Painter.device()->logicalDpiX() - 2 * m_HorizontalMargin;
    }
    QPaintDevice *Device() const { return m_Painter.device(); }

    // Whether every page asked for has been printed.
    bool Done() const { return m_Printed >= m_ToPage; }

    // Prints the document's pages after the first ones skipped up to the last
    // one, asking the stop after each: a slice's pages take most of a second
    // to draw. False when the device refused a new page or the stop asked for it.
    bool PrintPages(const QTextDocument &document, int skipped, int last, const std::function<bool()> &stop)
    {
        for (int index = skipped + 1; index <= last && !Done(); ++index) {
            const int page = ++m_Printed;
            if (page < m_FromPage)
                continue;
            if (page > m_FromPage && !m_Device.newPage())
                return false;
            if (m_Ranges.isEmpty() || m_Ranges.contains(page))
                PrintPage(document, index, page);
            if (stop())
                return false;
        }
        return true;
    }

private:
    void PrintPage(const QTextDocument &document, int index, int number)
    {
        m_Painter.save();
        m_Painter.translate(m_Body.left(), m_Body.top() - (index - 1) * m_Body.height());
        const QRectF view(0, (index - 1) * m_Body.height(), m_Body.width(), m_Body.height());
        m_Painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view;
        // Black text whatever the desktop's palette: the paper is white.
        context.palette.setColor(QPalette::Text, Qt::black);
        document.documentLayout()->draw(&m_Painter, context);
        m_Painter.setClipping(false);
        // The source's font: a table made smaller to fit keeps the page numbers' size.
        m_Painter.setFont(QFont(m_Source.defaultFont()));
        const QString text = QString::number(number);
        m_Painter.drawText(qRound(m_PageNumberPos.x() - m_Painter.fontMetrics().horizontalAdvance(text)),
                           qRound(m_PageNumberPos.y() + view.top()), text);
        m_Painter.restore();
    }

    const QTextDocument &m_Source;
    QPagedPaintDevice &m_Device;
    QPainter &m_Painter;
    QRectF m_Body;
    int m_HorizontalMargin = 0;
    int m_VerticalMargin = 0;
    QPointF m_PageNumberPos;
    QPageRanges m_Ranges;
    int m_FromPage = 1;
    int m_ToPage = INT_MAX;
    int m_Printed = 0;
};

// How much smaller than the document's own a table's font may be printed to
// keep the words of its texts whole on a page too narrow for them: some six
// points for the usual nine, still read without a glass.
constexpr qreal kSmallestFontScale = 0.7;

// Lays out slices of the source table's rows, each with its columns as wide
// as the whole table's and its texts in the font they were sized for.
class CTableSlicer
{
public:
    CTableSlicer(const CPagePrinter &printer, const CCmnPrintTable &table)
        : m_Printer(printer)
        , m_Table(table)
        , m_Widths(table.ColumnWidths())
        , m_Font(table.Font())
    {
    }

    // Sizes the columns from their texts, unless they were given widths;
    // false when the stop asked for it.
    bool FitColumns(CTableMeasure::TStop stop)
    {
        if (m_Widths.size() == m_Table.Columns())
            return true;
        std::optional<CCmnTableDocumentPrinter::STableFit> fit = FitTableOrStop(
            m_Table, m_Printer.ColumnSpace(), m_Printer.Device(), kSmallestFontScale, std::move(stop));
        if (!fit)
            return false;
        m_Widths = std::move(fit->m_Widths);
        m_Font = fit->m_Font;
        return true;
    }

    // The rows laid out in pages, the first one's text lowered to the top
    // given on the first page (none: where a table's first row begins).
    std::unique_ptr<QTextDocument> Slice(int first, int count, qreal top)
    {
        // The rows are made in a document without a layout, which would lay
        // them out at each cell's text, and are laid out once when copied.
        QTextDocument scratch;
        m_Table.InsertRows(scratch, first, count, m_Font != m_Table.Font() ? &m_Font : nullptr);
        QTextTable *part = FirstTable(scratch);
        QTextTableFormat format = part->format();
        format.setColumnWidthConstraints(m_Widths);
        part->setFormat(format);

        std::unique_ptr<QTextDocument> slice = m_Printer.NewDocument();
        QTextCursor cursor(slice.get());
        // An empty line as high as the gap above the table.
        if (m_FirstRowTop >= 0 && top > m_FirstRowTop) {
            QTextBlockFormat gap;
            gap.setLineHeight(top - m_FirstRowTop, QTextBlockFormat::FixedHeight);
            cursor.setBlockFormat(gap);
            cursor.insertBlock(QTextBlockFormat());
        }
        cursor.insertFragment(QTextDocumentFragment(&scratch));
        if (m_FirstRowTop < 0)
            m_FirstRowTop = RowTop(*slice, *FirstTable(*slice), 0);
        return slice;
    }

private:
    const CPagePrinter &m_Printer;
    const CCmnPrintTable &m_Table;
    QList<QTextLength> m_Widths;
    QFont m_Font;
    qreal m_FirstRowTop = -1;
};

// Sizes the slices from what the ones before cost, so that each is laid out
// in about the time given: the window's events wait while one is. A slice's
// last page is laid out again with the next slice, so a slice is sized to end
// a few rows into its last page, from the rows the pages printed so far held.
class CSliceSizer
{
public:
    CSliceSizer(int firstRows, int milliseconds)
        : m_Rows(qMax(1, firstRows))
        , m_TimeNs(qint64(qMax(0, milliseconds)) * 1000000)
    {
    }

    // Rows of the next slice.
    int Rows() const { return m_Rows; }

    // A slice of the rows was laid out in the time, and those before the one
    // it carries to the next filled the pages it printed.
    void Laid(int rows, qint64 elapsedNs, int finishedRows, int printedPages)
    {
        m_LaidRows += rows;
        m_LaidNs += elapsedNs;
        m_FinishedRows += finishedRows;
        m_PrintedPages += printedPages;
        // The dearer of this slice's rows and all rows': a slice that ran
        // while the machine was idle for once must not ask for many more
        // rows, nor one slowed by a burst of load for many fewer.
        const qreal rowNs = qMax(qreal(elapsedNs) / rows, qreal(m_LaidNs) / m_LaidRows);
        const qreal rowsPerPage = qreal(m_FinishedRows) / m_PrintedPages;
        const qreal pages = qMax<qreal>(1, std::floor(m_TimeNs / qMax<qreal>(1, rowNs * rowsPerPage)));
        // The row carried over, then the pages, then a few rows of the last.
        const qreal wanted = 1 + std::ceil(pages * rowsPerPage) + std::ceil(rowsPerPage / kLastPageShare);
        m_Rows = int(qBound<qreal>(1, wanted, kMostGrowth * rows));
    }

private:
    // The share of a page's rows a slice sets on its last page.
    static constexpr qreal kLastPageShare = 8;
    // How much larger than the one before a slice may be.
    static constexpr qreal kMostGrowth = 2;

    int m_Rows;
    const qint64 m_TimeNs;
    qint64 m_LaidRows = 0;
    qint64 m_LaidNs = 0;
    qint64 m_FinishedRows = 0;
    qint64 m_PrintedPages = 0;
};

} // namespace

CCmnTableDocumentPrinter::CCmnTableDocumentPrinter(const QTextDocument &document)
    : m_Document(&document)
{
    if (const QTextTable *table = OnlyTable(document)) {
        m_OwnTable = std::make_unique<CCmnPrintTable>(CCmnPrintTable::FromTextTable(*table));
        m_Table = m_OwnTable.get();
    }
}

CCmnTableDocumentPrinter::CCmnTableDocumentPrinter(const CCmnPrintTable &table)
    : m_Table(&table)
{
}

CCmnTableDocumentPrinter::~CCmnTableDocumentPrinter() = default;

bool CCmnTableDocumentPrinter::Print(QPagedPaintDevice &device)
{
    if (!m_Table) {
        m_Document->print(&device);
        return true;
    }
    // As the toolkit does: paper without margins gets a little.
    const QMarginsF margins = device.pageLayout().margins(QPageLayout::Millimeter);
    if (margins.left() == 0 && margins.right() == 0 && margins.top() == 0 && margins.bottom() == 0)
        device.setPageMargins(QMarginsF(2, 2, 2, 2), QPageLayout::Millimeter);
    QPainter painter(&device);
    if (!painter.isActive())
        return false;
    const int rows = m_Table->Rows();
    const auto stopped = [this, rows, &device](int printed) {
        if (!m_Progress || !m_Progress(printed, rows))
            return false;
        // A printer's job is withdrawn, not sent with the pages drawn so far.
        if (auto *printer = dynamic_cast<QPrinter *>(&device))
            printer->abort();
        return true;
    };
    if (stopped(0))
        return false;
    // The settings of the pages' documents: the source's, or a new one's
    // with the table's font.
    QTextDocument settings;
    settings.setDefaultFont(m_Table->Font());
    CPagePrinter printer(m_Document ? *m_Document : settings, device, painter);
    CTableSlicer slicer(printer, *m_Table);
    if (!slicer.FitColumns([&stopped] { return stopped(0); }))
        return false;
    // The next slice's first row, where its text begins on its first page, and
    // how many of its pages the slice before printed already.
    int first = 0;
    qreal top = -1;
    int skipped = 0;
    CSliceSizer sizer(m_SliceRows, m_SliceMs);
    while (first < rows && !printer.Done()) {
        for (int count = qMin(sizer.Rows(), rows - first);; count = qMin(2 * count, rows - first)) {
            QElapsedTimer layoutClock;
            layoutClock.start();
            const std::unique_ptr<QTextDocument> slice = slicer.Slice(first, count, top);
            const int pages = slice->pageCount();
            const qint64 layoutNs = layoutClock.nsecsElapsed();
            // The rows before the slice are told again between its pages.
            const auto stop = [&stopped, first] { return stopped(first); };
            if (first + count == rows)
                return printer.PrintPages(*slice, skipped, pages, stop) && !stopped(rows);
            // The last row to begin above the last page begins the next slice,
            // at the same height on its page: the page breaks then fall
            // through the same rows, even one that a break cuts through.
            const QTextTable *laid = FirstTable(*slice);
            const qreal lastPageTop = (pages - 1) * printer.PageHeight();
            int carried = count - 1;
            while (carried > 0 && RowTop(*slice, *laid, carried) >= lastPageTop)
                --carried;
            // Too few rows to print a page: more of them, laid out as a step
            // of its own.
            if (carried == 0 || pages - 1 <= skipped) {
                if (stopped(first))
                    return false;
                continue;
            }
            sizer.Laid(count, layoutNs, carried, pages - 1 - skipped);
            if (!printer.PrintPages(*slice, skipped, pages - 1, stop))
                return false;
            const qreal carriedTop = RowTop(*slice, *laid, carried);
            const int carriedPage = int(carriedTop / printer.PageHeight());
            top = carriedTop - carriedPage * printer.PageHeight();
            skipped = pages - 1 - carriedPage;
            first += carried;
            if (stopped(first))
                return false;
            break;
        }
    }
    return true;
}
