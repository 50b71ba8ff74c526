#include "fitintoreference.h"

#include <QAbstractTextDocumentLayout>
#include <QGlyphRun>
#include <QRawFont>
#include <QGraphicsTextItem>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <cmath>

namespace {

// The same constants and measures as the item's own.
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

STextLines LaidOutTextLines(const QTextDocument &document, double height)
{
    STextLines lines;
    bool first = true;
    bool within = true;
    const QAbstractTextDocumentLayout *layout = document.documentLayout();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout *text = block.layout();
        if (!text)
            continue;
        const double origin = layout->blockBoundingRect(block).top();
        for (int i = 0; i < text->lineCount(); ++i) {
            const QTextLine line = text->lineAt(i);
            if (first) {
                lines.m_Top = origin + line.rect().top();
                lines.m_FirstHeight = line.rect().height();
                lines.m_FirstEnd = block.position() + line.textStart() + line.textLength();
            }
            first = false;
            ++lines.m_Count;
            lines.m_Bottom = origin + line.rect().bottom();
            within = within && lines.Height() <= height;
            if (within) {
                ++lines.m_CountWithin;
                lines.m_EndWithin = block.position() + line.textStart() + line.textLength();
            }
        }
    }
    return lines;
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

} // namespace

QRectF OrvReferenceFitInto(QGraphicsTextItem &item, const QSizeF &area, double minimumScale)
{
    QTextDocument &text = *item.document();
    const auto measure = [&text](double height) { return LaidOutTextLines(text, height); };
    // The document's margin around the lines may overflow the area: it holds
    // no text.
    // A new width lays the whole text out again, even the same one.
    const auto linesAt = [&item, &area, &measure](double scale) {
        item.setScale(scale);
        if (item.textWidth() != area.width() / scale)
            item.setTextWidth(area.width() / scale);
        return measure(area.height() / scale);
    };
    const auto shown = [&item, &area](const STextLines &lines) {
        return QRectF(0, lines.m_Top * item.scale(), area.width(), lines.Height() * item.scale());
    };
    // Words are kept whole where the text can be made to fit so: a name
    // broken inside a word reads as two. A word wider than its line then
    // shows in the document's ideal width.
    const auto wrapWords = [&text](bool whole) {
        // A new option lays the whole text out again, even the same one.
        QTextOption option = text.defaultTextOption();
        const QTextOption::WrapMode mode = whole ? QTextOption::WordWrap : QTextOption::WrapAtWordBoundaryOrAnywhere;
        if (option.wrapMode() != mode) {
            option.setWrapMode(mode);
            text.setDefaultTextOption(option);
        }
    };
    bool wordsWhole = true;
    // How much smaller the text laid out at a scale must be to fit, 1 when it
    // fits: a wrapped text's height shrinks about with the square of its
    // scale, as it wraps into fewer lines, a line's with the scale; a word
    // too wide shrinks with the scale. Each guess is a layout of the text, so
    // the scale is guessed from the last layout rather than halved.
    const auto shrinkAt = [&](double scale) {
        const STextLines lines = linesAt(scale);
        const double height = lines.Height() * scale;
        double factor = 1.0;
        if (height > area.height()) {
            const double ratio = area.height() / height;
            factor = lines.m_Count > 1 ? std::sqrt(ratio) : ratio;
        }
        if (wordsWhole && text.idealWidth() > text.textWidth())
            factor = qMin(factor, text.textWidth() / text.idealWidth());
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
        return shown(linesAt(1.0));
    wrapWords(true);
    // A box lower than one line at the floor gets its first line smaller
    // still: an empty box would hide the animal, and a small line can still
    // be read in a PDF zoomed in.
    const STextLines natural = linesAt(1.0);
    const double floor = SmallestFittingScale(minimumScale, area.height(), natural.m_FirstHeight);
    if (const double scale = fittingScale(floor); scale > 0)
        return shown(linesAt(scale));

    // A word too wide even at the floor breaks where it must.
    wordsWhole = false;
    wrapWords(false);
    if (const double scale = fittingScale(floor); scale > 0)
        return shown(linesAt(scale));

    // Too tall even at the floor: keep the lines that fit and mark the cut.
    // The first line stays even where it does not fit: it is made smaller
    // below.
    const STextLines atFloor = linesAt(floor);
    QTextCursor cursor(&text);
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
        if (measure(limit).m_Count <= linesKept || cursor.position() <= kElision.size()
            || step >= kMostElisionSteps)
            break;
        for (qsizetype i = 0; i <= kElision.size(); ++i)
            cursor.deletePreviousChar();
    }
    // A first line that is taller than the area at the floor, or a marker
    // alone that still stands out, is made as small as the area needs: the
    // lines never leave it.
    const STextLines kept = measure(limit);
    if (kept.Height() * floor <= area.height())
        return shown(kept);
    double scale = floor;
    for (int guess = 0; guess < kFitGuesses; ++guess) {
        const STextLines lines = linesAt(scale);
        if (lines.Height() * scale <= area.height())
            return shown(lines);
        scale = area.height() / lines.Height() * kExactFitMargin;
    }
    // Still too tall at a scale no one can read: nothing shows rather than
    // text across the neighbouring boxes.
    text.clear();
    return {};
}

CCmnGraphicsTextItem::SLetterRoom OrvReferenceRoomAroundLetters(const QGraphicsTextItem &item)
{
    const QTextDocument *document = item.document();
    const QString kTallAndDeepLetters = QStringLiteral("bdfhklgjpqy");
    constexpr double kLetterMeasureSize = 1000.0;
    // Heights above and below the baselines: of the lines, and of the letters.
    double lineAbove = 0;
    double lineBelow = 0;
    double lettersAbove = 0;
    double lettersBelow = 0;
    bool hasLetters = false;
    // Lays out what is not laid out yet.
    document->documentLayout()->documentSize();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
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
                // Small sizes give whole pixels around a letter: it is measured
                // large and scaled down.
                const QRawFont &font = run.rawFont();
                QRawFont large = font;
                large.setPixelSize(kLetterMeasureSize);
                const double down = font.pixelSize() / kLetterMeasureSize;
                const QList<quint32> glyphs = run.glyphIndexes();
                const QList<QPointF> positions = run.positions();
                for (qsizetype k = 0; k < glyphs.size() && k < positions.size(); ++k) {
                    const QRectF letter = large.boundingRect(glyphs.at(k));
                    if (letter.isEmpty())
                        continue;
                    hasLetters = true;
                    lettersAbove = qMax(lettersAbove, baseline - positions.at(k).y() - letter.top() * down);
                    lettersBelow = qMax(lettersBelow, positions.at(k).y() + letter.bottom() * down - baseline);
                }
                // Every name of a font as high as its tallest and deepest
                // letters, not one name without a "g" larger than the next.
                for (const quint32 glyph : large.glyphIndexesForString(kTallAndDeepLetters)) {
                    const QRectF letter = large.boundingRect(glyph);
                    if (letter.isEmpty())
                        continue;
                    lettersAbove = qMax(lettersAbove, -letter.top() * down);
                    lettersBelow = qMax(lettersBelow, letter.bottom() * down);
                }
            }
        }
    }
    CCmnGraphicsTextItem::SLetterRoom room;
    room.m_LineHeight = lineAbove + lineBelow;
    if (hasLetters) {
        room.m_Above = qMax(0.0, lineAbove - lettersAbove);
        room.m_Below = qMax(0.0, lineBelow - lettersBelow);
    }
    return room;
}
