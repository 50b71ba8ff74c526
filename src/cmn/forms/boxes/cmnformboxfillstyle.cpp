/*
 * Writes and reads a fill style as a value block; the default (no brush, 100 percent) goes out as
 * a marked empty block.
 */
#include "cmnformboxfillstyle.h"

#include "cmnformvalueblock.h"

#include <QDataStream>

void CCmnFormBoxFillStyle::Write(QDataStream &out) const
{
    const bool isDefault = m_Style == 0 && m_Opacity == 100;
    CmnWriteValueBlockStart(out, CmnValueKindFillStyle, isDefault);
    if (!isDefault)
        out << m_Style << quint8(m_Opacity);
}

bool CCmnFormBoxFillStyle::Read(QDataStream &in)
{
    *this = CCmnFormBoxFillStyle();
    const ECmnValueBlockStart start = CmnReadValueBlockStart(in, CmnValueKindFillStyle);
    // A block marked default keeps the reset values and succeeds; any other start that is not
    // present fails.
    if (start != ECmnValueBlockStart::Present)
        return start == ECmnValueBlockStart::Default;
    qint32 style = 0;
    quint8 opacity = 0;
    in >> style >> opacity;
    if (in.status() != QDataStream::Ok)
        return CmnFailBlock(in);
    // Gradient and texture brushes need data a fill style does not carry.
    m_Style = qBound(qint32(Qt::NoBrush), style, qint32(Qt::DiagCrossPattern));
    // Opacity bytes above 100 are capped, so 255 reads as 100.
    m_Opacity = qMin(qint32(opacity), 100);
    return true;
}
