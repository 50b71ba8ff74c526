#include "cmnelidedlabel.h"

#include "cmntext.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>
#include <QTextLayout>

#include <algorithm>

namespace {

// What a squeezed label keeps room for, in average characters.
constexpr int kElidedLabelMinimumChars = 12;

} // namespace

CCmnElidedLabel::CCmnElidedLabel(QWidget *parent)
    : QFrame(parent, Qt::WindowFlags())
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void CCmnElidedLabel::SetText(const QString &text)
{
    m_Text = text;
    updateGeometry();
    update();
}

QSize CCmnElidedLabel::sizeHint() const
{
    // Measured unrounded: a width rounded down would cut the line's last letter.
    const QFontMetricsF metrics(font());
    qreal width = 0;
    // A line of a damaged file's megabyte is wider than any screen long before
    // its end: only its start is measured.
    for (const QString &line : m_Text.split(QLatin1Char('\n')))
        width = std::max(width, metrics.horizontalAdvance(CmnShownText(line)));
    const int frame = 2 * frameWidth();
    return QSize(qCeil(width) + frame, fontMetrics().lineSpacing() + frame).expandedTo(minimumSizeHint());
}

QSize CCmnElidedLabel::minimumSizeHint() const
{
    const int frame = 2 * frameWidth();
    return QSize(fontMetrics().averageCharWidth() * kElidedLabelMinimumChars + frame,
                 fontMetrics().lineSpacing() + frame);
}

void CCmnElidedLabel::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);

    QPainter painter(this);
    const QFontMetrics metrics = painter.fontMetrics();
    const int lineSpacing = metrics.lineSpacing();
    // A text layout runs on over "\n"; break there as a plain label does.
    // Laid out no further than a letter a pixel fills the label: the layout
    // takes in the whole text before its first line.
    const qsizetype most = qsizetype(height() / qMax(1, lineSpacing) + 1) * (qMax(0, width()) + 1);
    QString text = CmnShownText(m_Text, most);
    const bool cut = text.size() != m_Text.size();
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(text, painter.font());
    layout.beginLayout();
    bool elided = false;
    int y = 0;
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width());
        if (height() < y + 2 * lineSpacing) {
            // The last line that fits takes all the rest, cut to the width.
            const QString rest = text.mid(line.textStart());
            const QString shown = metrics.elidedText(rest, Qt::ElideRight, width());
            painter.drawText(QPoint(0, y + metrics.ascent()), shown);
            elided = layout.createLine().isValid();
            break;
        }
        line.setPosition(QPointF(0, y));
        line.draw(&painter, QPointF(0, 0));
        y += lineSpacing;
    }
    layout.endLayout();
    elided = elided || cut;

    if (elided != m_Elided) {
        m_Elided = elided;
        Q_EMIT elisionChanged(elided);
    }
}
