#include "cmngraphicstextitem.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QRawFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>

#include <cmath>

namespace {

// Guesses at the scale that fits before the floor is tried, and how far
// below a guess from the last layout the next one lies, so that it fits.
constexpr int kFitGuesses = 6;
constexpr double kFitMargin = 0.98;
// Past this a text is no more than a smudge.
constexpr double kSmallestScale = 0.01;
// A scale worked out to fit a height exactly may miss it by a rounding step:
// it is taken this little smaller.
constexpr double kExactFitMargin = 0.999999;

const QString kElision = QStringLiteral("...");
// How many letters the marker may take back, one layout each, before the
// lines kept are made smaller instead.
constexpr int kMostElisionSteps = 16;

// The counting of what an area shows: its lines and letters are counted this
// many times over, so that a narrower letter or a smaller font inside the text
// never loses what would have shown.
constexpr qsizetype kShownCharactersMargin = 2;
// The fewest kept, whatever the area: a box's text of a few lines.
constexpr qsizetype kFewestShownCharacters = 256;
// The most markup a rich text is taken to spend per character it shows
// ("&quot;"), so that a text far too long is cut before it is even read.
constexpr qsizetype kMarkupPerCharacter = 8;
constexpr qsizetype kMarkupAllowance = 4096;
// The letters that take least room across in a Latin font.
const QString kNarrowLetters = QStringLiteral(" .,:;'!|iIjl1");

// The letters that reach highest and lowest in a Latin font.
const QString kTallAndDeepLetters = QStringLiteral("bdfhklgjpqy");
// The pixel size letters are measured at.
constexpr double kLetterMeasureSize = 1000.0;

// The lines of a laid-out document, in its coordinates: the top of the first
// and the bottom of the last, where the first ends, and how many lines have
// their bottom within the height below the first line's top and where the
// last of them ends (-1 when not even the first does).
struct STextLines
{
    double Height() const { return m_Bottom - m_Top; }

    double m_Top = 0;
    double m_Bottom = 0;
    double m_FirstHeight = 0;
    int m_Count = 0;
    int m_FirstEnd = -1;
    int m_CountWithin = 0;
    int m_EndWithin = -1;
};

// A document laid out at a width, wrapped one way: where each line lies and
// ends, its widest line, and whether every line ended where the text does
// (a paragraph's end or a line break) rather than for want of room.
struct STextLayoutSeen
{
    struct SLine
    {
        double m_Top = 0;
        double m_Bottom = 0;
        int m_End = 0;
    };

    bool m_WordsWhole = true;
    double m_Width = 0;
    double m_IdealWidth = 0;
    double m_FirstHeight = 0;
    bool m_BrokenByTextOnly = true;
    QList<SLine> m_Lines;
};

STextLayoutSeen SeenTextLayout(const QTextDocument &document)
{
    STextLayoutSeen seen;
    seen.m_WordsWhole = document.defaultTextOption().wrapMode() == QTextOption::WordWrap;
    seen.m_Width = document.textWidth();
    seen.m_IdealWidth = document.idealWidth();
    const QAbstractTextDocumentLayout *layout = document.documentLayout();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout *text = block.layout();
        if (!text)
            continue;
        const double origin = layout->blockBoundingRect(block).top();
        const QString letters = block.text();
        for (int i = 0; i < text->lineCount(); ++i) {
            const QTextLine line = text->lineAt(i);
            if (seen.m_Lines.isEmpty())
                seen.m_FirstHeight = line.rect().height();
            const int end = line.textStart() + line.textLength();
            seen.m_Lines.append({origin + line.rect().top(), origin + line.rect().bottom(), block.position() + end});
            if (end < letters.size() && (end <= 0 || letters.at(end - 1) != QChar::LineSeparator))
                seen.m_BrokenByTextOnly = false;
        }
    }
    return seen;
}

STextLines LinesWithin(const STextLayoutSeen &seen, double height)
{
    STextLines lines;
    bool within = true;
    for (const STextLayoutSeen::SLine &line : seen.m_Lines) {
        if (lines.m_Count == 0) {
            lines.m_Top = line.m_Top;
            lines.m_FirstHeight = seen.m_FirstHeight;
            lines.m_FirstEnd = line.m_End;
        }
        ++lines.m_Count;
        lines.m_Bottom = line.m_Bottom;
        within = within && lines.Height() <= height;
        if (within) {
            ++lines.m_CountWithin;
            lines.m_EndWithin = line.m_End;
        }
    }
    return lines;
}

// Whether a layout seen tells the lines of the same text at the width, wrapped
// the way asked, without laying it out. Lines that all ended where the text
// does stay the same at any width as wide or wider: only wrapping depends on
// the width, and no line needed it. Words broken where they must come out as
// words kept whole where no line was too narrow for its words.
bool TellsLinesAt(const STextLayoutSeen &seen, bool wordsWhole, double width)
{
    if (seen.m_Width != width && !(seen.m_BrokenByTextOnly && seen.m_Width <= width))
        return false;
    return seen.m_WordsWhole == wordsWhole || (!wordsWhole && seen.m_IdealWidth <= seen.m_Width);
}

// Whether a document's layout is its lines and nothing else: no table, whose
// columns share the width, and no picture or other object, which may take a
// share of it.
bool LaidOutByLinesAlone(const QTextDocument &document)
{
    if (!document.rootFrame()->childFrames().isEmpty())
        return false;
    for (const QTextFormat &format : document.allFormats()) {
        if (format.objectType() != QTextFormat::NoObject || format.isImageFormat() || format.isTableFormat())
            return false;
    }
    return true;
}

// Keeps the document from laying its text out until it is given a width:
// without a page it lays nothing out.
void HoldTextLayout(QTextDocument &document)
{
    document.setPageSize(QSizeF(0, 0));
}

// The smallest scale FitInto takes: the minimum, or smaller where a line at
// the minimum is taller than the area.
double SmallestFittingScale(double minimumScale, double areaHeight, double firstLineHeight)
{
    double floor = qBound(kSmallestScale, minimumScale, 1.0);
    if (firstLineHeight * floor > areaHeight && firstLineHeight > 0)
        floor = qMax(kSmallestScale, areaHeight / firstLineHeight * kExactFitMargin);
    return floor;
}

// Whether painting the document draws letters and nothing else: no line under,
// over or through them, no fill behind them, no rule, list mark, table or
// picture. Formats no longer in use count too, which only errs on the safe
// side.
bool DrawsLettersOnly(const QTextDocument &document)
{
    const QTextFrameFormat root = document.rootFrame()->frameFormat();
    for (const QTextFormat &format : document.allFormats()) {
        if (format.background().style() != Qt::NoBrush || format.objectType() != QTextFormat::NoObject)
            return false;
        if (format.isCharFormat()) {
            const QTextCharFormat letters = format.toCharFormat();
            if (letters.underlineStyle() != QTextCharFormat::NoUnderline || letters.fontUnderline()
                || letters.fontOverline() || letters.fontStrikeOut() || letters.isAnchor()
                || letters.textOutline().style() != Qt::NoPen)
                return false;
        } else if (format.isBlockFormat()) {
            if (format.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth))
                return false;
        } else if (format.isFrameFormat()) {
            if (format != root || root.border() > 0)
                return false;
        } else {
            return false;
        }
    }
    return true;
}

} // namespace

CCmnGraphicsTextItem::CCmnGraphicsTextItem(QGraphicsItem *parent)
    : QGraphicsTextItem(parent)
{
    // Words kept whole from the start, so that a text that fits is laid out
    // once.
    QTextOption option = document()->defaultTextOption();
    option.setWrapMode(QTextOption::WordWrap);
    document()->setDefaultTextOption(option);
}

qsizetype CCmnGraphicsTextItem::ShownCharactersAtMost(const QFont &font, const QSizeF &area, double minimumScale)
{
    const QFontMetricsF metrics(font);
    const double lineHeight = qMax(1.0, metrics.height());
    double narrowest = metrics.averageCharWidth();
    for (const QChar letter : kNarrowLetters)
        narrowest = qMin(narrowest, metrics.horizontalAdvance(letter));
    narrowest = qMax(narrowest, 0.5);
    if (!(area.width() > 0) || !(area.height() > 0))
        return kFewestShownCharacters;
    const double floor = SmallestFittingScale(minimumScale, area.height(), lineHeight);
    // Lines end in a character of their own.
    const double lines = qMax(1.0, std::floor(area.height() / (floor * lineHeight)));
    const double perLine = std::ceil(area.width() / (floor * narrowest)) + 1;
    const double shown = lines * perLine * kShownCharactersMargin;
    // Past any text a computer holds: an area too large to count.
    constexpr double kBeyondAnyText = 1e15;
    return qMax(kFewestShownCharacters, qsizetype(qMin(shown, kBeyondAnyText)));
}

void CCmnGraphicsTextItem::SetHtmlWithin(const QString &html, const QSizeF &area, double minimumScale)
{
    // No markup makes a text longer than it reads.
    const qsizetype most = ShownCharactersAtMost(font(), area, minimumScale);
    if (html.size() <= most) {
        SetDocumentHtml(html);
        return;
    }
    // The text is read, and cut, in a document of its own, which lays nothing
    // out; this item's own would lay all of it out at once.
    QTextDocument whole;
    whole.setDefaultFont(font());
    const qsizetype readAtMost = most * kMarkupPerCharacter + kMarkupAllowance;
    const bool tooLongToRead = html.size() > readAtMost;
    whole.setHtml(tooLongToRead ? html.left(readAtMost) : html);
    const int end = whole.characterCount() - 1;
    if (!tooLongToRead && end <= most) {
        SetDocumentHtml(html);
        return;
    }
    QTextCursor cursor(&whole);
    // Inside an edit block the cursor does not ask where its letter lies,
    // which would lay the text out.
    cursor.beginEditBlock();
    cursor.setPosition(int(qMin<qsizetype>(most, end)));
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    cursor.insertText(kElision);
    cursor.endEditBlock();
    SetDocumentHtml(whole.toHtml());
}

void CCmnGraphicsTextItem::SetDocumentHtml(const QString &html)
{
    // Straight into the document: the item's own setHtml then asks where its
    // cursor lies, to scroll it into view, which a box's text never has.
    document()->setHtml(html);
}

QRectF CCmnGraphicsTextItem::FitInto(const QSizeF &area, double minimumScale)
{
    QTextDocument &text = *document();
    m_FitWork = {};
    // Words are kept whole where the text can be made to fit so: a name
    // broken inside a word reads as two. A word wider than its line then
    // shows in the document's ideal width. An area of nothing takes the text
    // as it is wrapped.
    bool wordsWhole = text.defaultTextOption().wrapMode() == QTextOption::WordWrap;
    // Every layout costs the whole text, each guess at a scale one: the lines
    // seen so far answer for the widths that they tell (TellsLinesAt), and
    // the document is laid out only for a width they do not tell, or the one
    // that it keeps.
    QList<STextLayoutSeen> seen;
    const bool linesAlone = LaidOutByLinesAlone(text);
    // Lays the document out at the width, wrapped as asked, where it is not
    // already. A new width or option lays the whole text out again, even the
    // same one; a document without a page lays nothing out, so that both
    // change with one layout.
    const auto settle = [this, &text, &wordsWhole](double width) {
        QTextOption option = text.defaultTextOption();
        const QTextOption::WrapMode mode = wordsWhole ? QTextOption::WordWrap
                                                      : QTextOption::WrapAtWordBoundaryOrAnywhere;
        const bool newWrapping = option.wrapMode() != mode;
        const bool newWidth = textWidth() != width;
        if (newWrapping && newWidth)
            HoldTextLayout(text);
        if (newWrapping) {
            option.setWrapMode(mode);
            text.setDefaultTextOption(option);
        }
        if (newWidth)
            setTextWidth(width);
    };
    // Every look at the document's lines is counted as a layout of the whole
    // text, which it is where the text, its width or its wrapping changed.
    const auto look = [this, &text, &seen]() -> const STextLayoutSeen & {
        ++m_FitWork.m_Layouts;
        m_FitWork.m_Characters += text.characterCount();
        seen.append(SeenTextLayout(text));
        return seen.last();
    };
    const auto measure = [&look](double height) { return LinesWithin(look(), height); };
    const auto laidOutAt = [&](double width) -> STextLayoutSeen {
        if (linesAlone) {
            for (const STextLayoutSeen &known : seen) {
                if (TellsLinesAt(known, wordsWhole, width))
                    return known;
            }
        }
        settle(width);
        return look();
    };
    // The document's margin around the lines may overflow the area: it holds
    // no text.
    const auto linesAt = [this, &area, &laidOutAt](double scale) {
        setScale(scale);
        return LinesWithin(laidOutAt(area.width() / scale), area.height() / scale);
    };
    // The lines at the scale, with the document laid out there: what it
    // keeps and shows.
    const auto keptAt = [this, &area, &settle, &linesAt](double scale) {
        const STextLines lines = linesAt(scale);
        settle(area.width() / scale);
        return lines;
    };
    const auto shown = [this, &area](const STextLines &lines) {
        return QRectF(0, lines.m_Top * scale(), area.width(), lines.Height() * scale());
    };
    // How much smaller the text laid out at a scale must be to fit, 1 when it
    // fits: a wrapped text's height shrinks about with the square of its
    // scale, as it wraps into fewer lines, a line's with the scale; a word
    // too wide shrinks with the scale. Each guess is a layout of the text, so
    // the scale is guessed from the last layout rather than halved.
    const auto shrinkAt = [&](double scale) {
        setScale(scale);
        const double width = area.width() / scale;
        const STextLayoutSeen layout = laidOutAt(width);
        const STextLines lines = LinesWithin(layout, area.height() / scale);
        const double height = lines.Height() * scale;
        double factor = 1.0;
        if (height > area.height()) {
            const double ratio = area.height() / height;
            factor = lines.m_Count > 1 ? std::sqrt(ratio) : ratio;
        }
        if (wordsWhole && layout.m_IdealWidth > width)
            factor = qMin(factor, width / layout.m_IdealWidth);
        return factor;
    };
    // The scale found, from 1 down to the floor; 0 when not even the floor fits.
    const auto fittingScale = [&](double floor) {
        double scale = 1.0;
        for (int guess = 0; guess < kFitGuesses; ++guess) {
            const double factor = shrinkAt(scale);
            if (factor >= 1.0)
                return scale;
            if (scale <= floor)
                return 0.0;
            scale = qMax(floor, scale * factor * kFitMargin);
        }
        return shrinkAt(floor) >= 1.0 ? floor : 0.0;
    };
    if (area.width() <= 0 || area.height() <= 0)
        return shown(keptAt(1.0));
    wordsWhole = true;
    // A box lower than one line at the floor gets its first line smaller
    // still: an empty box would hide the animal, and a small line can still
    // be read in a PDF zoomed in.
    const STextLines natural = linesAt(1.0);
    const double floor = SmallestFittingScale(minimumScale, area.height(), natural.m_FirstHeight);
    if (const double scale = fittingScale(floor); scale > 0)
        return shown(keptAt(scale));

    // A word too wide even at the floor breaks where it must.
    wordsWhole = false;
    if (const double scale = fittingScale(floor); scale > 0)
        return shown(keptAt(scale));

    // Too tall even at the floor: keep the lines that fit and mark the cut.
    // The first line stays even where it does not fit: it is made smaller
    // below.
    const STextLines atFloor = linesAt(floor);
    // The text changes: no layout seen before tells its lines. Each cut is
    // made in one edit, laid out once at its end; a cursor outside an edit
    // asks where its letter lies, which lays the text out. The first cut,
    // the wrapping and the width at the floor take one layout.
    seen.clear();
    HoldTextLayout(text);
    QTextCursor cursor(&text);
    cursor.beginEditBlock();
    cursor.setPosition(atFloor.m_EndWithin >= 0 ? atFloor.m_EndWithin : qMax(0, atFloor.m_FirstEnd));
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    // The marker may push the last line over: letters give way to it until
    // the text keeps to the lines kept, and past the start of the paragraph
    // the marker ends the one before.
    const double limit = area.height() / floor;
    const int linesKept = qMax(1, atFloor.m_CountWithin);
    // Past a few steps the marker still wants room: the lines are made
    // smaller below instead.
    for (int step = 0;; ++step) {
        while (!cursor.atBlockStart() && text.characterAt(cursor.position() - 1).isSpace())
            cursor.deletePreviousChar();
        cursor.insertText(kElision);
        cursor.endEditBlock();
        settle(area.width() / floor);
        if (measure(limit).m_Count <= linesKept || cursor.position() <= kElision.size()
            || step >= kMostElisionSteps)
            break;
        seen.clear();
        cursor.beginEditBlock();
        for (qsizetype i = 0; i <= kElision.size(); ++i)
            cursor.deletePreviousChar();
    }
    // A first line that is taller than the area at the floor, or a marker
    // alone that still stands out, is made as small as the area needs: the
    // lines never leave it.
    const STextLines kept = LinesWithin(seen.last(), limit);
    if (kept.Height() * floor <= area.height())
        return shown(kept);
    double scale = floor;
    for (int guess = 0; guess < kFitGuesses; ++guess) {
        const STextLines lines = linesAt(scale);
        if (lines.Height() * scale <= area.height()) {
            settle(area.width() / scale);
            return shown(lines);
        }
        scale = area.height() / lines.Height() * kExactFitMargin;
    }
    // Still too tall at a scale no one can read: nothing shows rather than
    // text across the neighbouring boxes.
    settle(area.width() / QGraphicsItem::scale());
    text.clear();
    return {};
}

CCmnGraphicsTextItem::SLetterRoom CCmnGraphicsTextItem::RoomAroundLetters() const
{
    // Heights above and below the baselines: of the lines, and of the letters.
    double lineAbove = 0;
    double lineBelow = 0;
    double lettersAbove = 0;
    double lettersBelow = 0;
    bool hasLetters = false;
    // Small sizes give whole pixels around a letter: it is measured large and
    // scaled down. The font keeps no measures at that size, so each font's
    // letters are measured once here, and its tallest and deepest with them.
    struct SMeasuredFont
    {
        QRawFont m_Font;
        QRawFont m_Large;
        double m_Down = 0;
        bool m_HasTallAndDeep = false;
        double m_TallAbove = 0;
        double m_DeepBelow = 0;
        QHash<quint32, QRectF> m_Letters;
    };
    QList<SMeasuredFont> fonts;
    const auto measured = [&fonts](const QRawFont &font) -> SMeasuredFont & {
        for (SMeasuredFont &known : fonts) {
            if (known.m_Font == font)
                return known;
        }
        SMeasuredFont &added = fonts.emplace_back();
        added.m_Font = font;
        added.m_Large = font;
        added.m_Large.setPixelSize(kLetterMeasureSize);
        added.m_Down = font.pixelSize() / kLetterMeasureSize;
        // Every name of a font as high as its tallest and deepest letters,
        // not one name without a "g" larger than the next.
        for (const quint32 glyph : added.m_Large.glyphIndexesForString(kTallAndDeepLetters)) {
            const QRectF letter = added.m_Large.boundingRect(glyph);
            if (letter.isEmpty())
                continue;
            const double above = -letter.top() * added.m_Down;
            const double below = letter.bottom() * added.m_Down;
            added.m_TallAbove = added.m_HasTallAndDeep ? qMax(added.m_TallAbove, above) : above;
            added.m_DeepBelow = added.m_HasTallAndDeep ? qMax(added.m_DeepBelow, below) : below;
            added.m_HasTallAndDeep = true;
        }
        return added;
    };
    // Lays out what is not laid out yet.
    document()->documentLayout()->documentSize();
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout *text = block.layout();
        if (!text)
            continue;
        for (int i = 0; i < text->lineCount(); ++i) {
            const QTextLine line = text->lineAt(i);
            lineAbove = qMax(lineAbove, line.ascent());
            // The height the fitting measures: height() is rounded up.
            lineBelow = qMax(lineBelow, line.rect().height() - line.ascent());
            const double baseline = line.y() + line.ascent();
            for (const QGlyphRun &run : line.glyphRuns()) {
                SMeasuredFont &font = measured(run.rawFont());
                const QList<quint32> glyphs = run.glyphIndexes();
                const QList<QPointF> positions = run.positions();
                for (qsizetype k = 0; k < glyphs.size() && k < positions.size(); ++k) {
                    auto known = font.m_Letters.constFind(glyphs.at(k));
                    if (known == font.m_Letters.cend())
                        known = font.m_Letters.insert(glyphs.at(k), font.m_Large.boundingRect(glyphs.at(k)));
                    const QRectF &letter = *known;
                    if (letter.isEmpty())
                        continue;
                    hasLetters = true;
                    lettersAbove = qMax(lettersAbove, baseline - positions.at(k).y() - letter.top() * font.m_Down);
                    lettersBelow = qMax(lettersBelow, positions.at(k).y() + letter.bottom() * font.m_Down - baseline);
                }
                if (font.m_HasTallAndDeep) {
                    lettersAbove = qMax(lettersAbove, font.m_TallAbove);
                    lettersBelow = qMax(lettersBelow, font.m_DeepBelow);
                }
            }
        }
    }
    SLetterRoom room;
    room.m_LineHeight = lineAbove + lineBelow;
    if (hasLetters) {
        room.m_Above = qMax(0.0, lineAbove - lettersAbove);
        room.m_Below = qMax(0.0, lineBelow - lettersBelow);
    }
    return room;
}

void CCmnGraphicsTextItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    // Letters drawn scaled are drawn antialiased: the painter turns
    // antialiasing on and back off around every run of them, and each turn
    // draws the box's clip (a rounded outline) anew, which costs more than the
    // letters. Turned on once for the whole item, letters come out the same;
    // lines, fills and pictures would not, so a text with any draws as it is.
    const bool scaled = painter->combinedTransform().type() == QTransform::TxScale;
    if (!scaled || painter->testRenderHint(QPainter::Antialiasing) || !DrawsLettersOnly(*document())) {
        QGraphicsTextItem::paint(painter, option, widget);
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QGraphicsTextItem::paint(painter, option, widget);
    painter->restore();
}
