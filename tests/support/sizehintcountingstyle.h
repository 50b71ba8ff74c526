#pragma once

#include <QProxyStyle>

// A style that counts how often item views measure an item: a view that
// measures every row of a long list on each layout shows up here as a count near
// the number of rows. Set it on one view, or on the application (by the name of
// the style it wraps, so that the old style can be set back).
class CTestSizeHintCountingStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override
    {
        if (type == CT_ItemViewItem)
            ++m_ItemMeasures;
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    }

    mutable int m_ItemMeasures = 0;
};
