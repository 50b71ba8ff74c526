#include "cmngraphicstextitem.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

namespace {

// Halvings of the scale range: the last one is finer than a hundredth of the
// text's size, each a layout of the text.
constexpr int kFitSteps = 7;
// Past this a text is no more than a smudge.
constexpr double kSmallestScale = 0.01;

const QString kElision = QStringLiteral("...");

// The lines of a laid-out document, in its coordinates: the top of the first
// and the bottom of the last, and where the last whose bottom lies within the
// height below the first line's top ends (-1 when not even the first does).
struct SLines
{
    double m_Top = 0;
    double m_Bottom = 0;
    double m_FirstHeight = 0;
    int m_EndWithin = -1;
};

SLines Lines(const QTextDocument &document, double height)
{
    SLines lines;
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
            }
            first = false;
            lines.m_Bottom = origin + line.rect().bottom();
            within = within && lines.m_Bottom - lines.m_Top <= height;
            if (within)
                lines.m_EndWithin = block.position() + line.textStart() + line.textLength();
        }
    }
    return lines;
}

} // namespace

CCmnGraphicsTextItem::CCmnGraphicsTextItem(QGraphicsItem *parent)
    : QGraphicsTextItem(parent)
{
}

QRectF CCmnGraphicsTextItem::FitInto(const QSizeF &area, double minimumScale)
{
    QTextDocument &text = *document();
    // The document's margin around the lines may overflow the area: it holds
    // no text.
    const auto linesAt = [this, &area](double scale) {
        setScale(scale);
        setTextWidth(area.width() / scale);
        return Lines(*document(), area.height() / scale);
    };
    const auto shown = [this, &area](const SLines &lines) {
        return QRectF(0, lines.m_Top * scale(), area.width(), (lines.m_Bottom - lines.m_Top) * scale());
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
    const auto fitsAt = [&](double scale) {
        const SLines lines = linesAt(scale);
        return (lines.m_Bottom - lines.m_Top) * scale <= area.height()
            && (!wordsWhole || text.idealWidth() <= text.textWidth());
    };
    // The text's height and widest word at a scale grow with the scale, as a
    // smaller text wraps into fewer lines: the largest scale that fits is
    // found by halving.
    const auto largestFitting = [&](double floor) {
        double fits = floor;
        double tooLarge = 1.0;
        for (int step = 0; step < kFitSteps; ++step) {
            const double middle = (fits + tooLarge) / 2;
            (fitsAt(middle) ? fits : tooLarge) = middle;
        }
        return shown(linesAt(fits));
    };
    wrapWords(true);
    if (fitsAt(1.0) || area.width() <= 0 || area.height() <= 0)
        return shown(linesAt(1.0));
    double floor = qBound(kSmallestScale, minimumScale, 1.0);
    if (fitsAt(floor))
        return largestFitting(floor);

    // A word too wide even at the floor breaks where it must.
    wordsWhole = false;
    wrapWords(false);
    if (fitsAt(1.0))
        return shown(linesAt(1.0));
    // A box lower than one line at the floor gets its first line smaller
    // still: an empty box would hide the animal, and a small line can still
    // be read in a PDF zoomed in.
    const SLines tooLow = linesAt(floor);
    if (tooLow.m_EndWithin < 0 && tooLow.m_FirstHeight > 0)
        floor = qMax(kSmallestScale, area.height() / tooLow.m_FirstHeight);
    if (fitsAt(floor))
        return largestFitting(floor);

    // Too tall even at the floor: keep the lines that fit and mark the cut.
    const SLines atFloor = linesAt(floor);
    if (atFloor.m_EndWithin < 0) {
        text.clear();
        return {};
    }
    QTextCursor cursor(&text);
    cursor.setPosition(atFloor.m_EndWithin);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    // The marker may push the last line over: letters give way to it until
    // the text fits again, and past the start of the paragraph the marker ends
    // the one before.
    const double limit = area.height() / floor;
    for (;;) {
        while (!cursor.atBlockStart() && text.characterAt(cursor.position() - 1).isSpace())
            cursor.deletePreviousChar();
        cursor.insertText(kElision);
        const SLines lines = Lines(text, limit);
        if (lines.m_Bottom - lines.m_Top <= limit || cursor.position() <= kElision.size())
            break;
        for (qsizetype i = 0; i <= kElision.size(); ++i)
            cursor.deletePreviousChar();
    }
    return shown(Lines(text, limit));
}
