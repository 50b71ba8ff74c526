#pragma once

#include <QColor>
#include <QImage>
#include <QMap>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <functional>

// How a picture ends on one side: looking inward from that edge, the pixels of
// background before the first ink, and then how many pixels of ink follow in
// a row, the width of the line drawn outermost.
struct COrvEdge
{
    int m_Background = -1; // -1: no ink on the line at all
    int m_Ink = 0;
};

using TOrvInk = std::function<bool(const QColor &)>;

// The edge along one row (for Qt::LeftEdge, Qt::RightEdge) or column (for the
// top and bottom edges) of the image.
inline COrvEdge OrvEdgeAlong(const QImage &image, Qt::Edge side, int line, const TOrvInk &isInk)
{
    const bool across = side == Qt::LeftEdge || side == Qt::RightEdge;
    const int length = across ? image.width() : image.height();
    const bool fromEnd = side == Qt::RightEdge || side == Qt::BottomEdge;
    const auto inkAt = [&](int step) {
        const int at = fromEnd ? length - 1 - step : step;
        return isInk(across ? image.pixelColor(at, line) : image.pixelColor(line, at));
    };
    COrvEdge edge;
    int step = 0;
    while (step < length && !inkAt(step))
        ++step;
    if (step == length)
        return edge;
    edge.m_Background = step;
    while (step < length && inkAt(step)) {
        ++edge.m_Ink;
        ++step;
    }
    return edge;
}

// The edge of the whole side: the least background on any line, and the width
// of ink most lines that reach that far show (a straight line drawn there,
// not a corner of it). {-1, 0} when nothing is drawn.
inline COrvEdge OrvEdgeOf(const QImage &image, Qt::Edge side, const TOrvInk &isInk)
{
    const bool across = side == Qt::LeftEdge || side == Qt::RightEdge;
    const int lines = across ? image.height() : image.width();
    COrvEdge outermost;
    QMap<int, int> widths;
    for (int line = 0; line < lines; ++line) {
        const COrvEdge edge = OrvEdgeAlong(image, side, line, isInk);
        if (edge.m_Background < 0)
            continue;
        if (outermost.m_Background < 0 || edge.m_Background < outermost.m_Background) {
            outermost.m_Background = edge.m_Background;
            widths.clear();
        }
        if (edge.m_Background == outermost.m_Background)
            ++widths[edge.m_Ink];
    }
    if (!widths.isEmpty())
        outermost.m_Ink = std::max_element(widths.cbegin(), widths.cend()).key();
    return outermost;
}

// The four edges of a picture, "left background/ink, top ..., right ...,
// bottom ...", to compare in a message that shows all four.
inline QString OrvEdgesText(const QImage &image, const TOrvInk &isInk)
{
    QStringList parts;
    for (const auto &[side, name] : {std::pair{Qt::LeftEdge, "left"}, std::pair{Qt::TopEdge, "top"},
                                     std::pair{Qt::RightEdge, "right"}, std::pair{Qt::BottomEdge, "bottom"}}) {
        const COrvEdge edge = OrvEdgeOf(image, side, isInk);
        parts << QStringLiteral("%1 %2/%3").arg(QLatin1String(name)).arg(edge.m_Background).arg(edge.m_Ink);
    }
    return parts.join(QStringLiteral(", "));
}
