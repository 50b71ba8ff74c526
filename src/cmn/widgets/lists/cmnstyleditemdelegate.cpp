/*
 * Formats and draws item-view cells. displayText turns numbers into percent, mixed-fraction,
 * fixed-decimal or thousands-grouped text according to the delegate's flags, and paint draws the
 * panel, an optional hatch, the text and the focus frame. Extra looks come from a map under
 * AttributesRole, read by key: a text colour, a hatch style and colour, and a pixmap drawn after
 * the text. paint hands the text to DrawCellText, which uses LayOutCellText to fit one line into
 * the text rectangle, eliding it when too wide, and to align a box at least as wide as the width
 * sample when one is set.
 */
#include "cmnstyleditemdelegate.h"

#include "cmnnumbertext.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QtMath>

namespace {

// Wider than any cell: the text is measured as one unbroken line.
constexpr qreal kUnboundedWidth = 1 << 24;

// How closely the fraction shown must match the value.
constexpr double kFractionTolerance = 5e-9;

// The view's own style when the option names a widget, otherwise the application style.
QStyle *StyleOf(const QStyleOptionViewItem &option)
{
    return option.widget ? option.widget->style() : QApplication::style();
}

bool IsSelected(const QStyleOptionViewItem &option)
{
    return option.state & QStyle::State_Selected;
}

bool IsEnabled(const QStyleOptionViewItem &option)
{
    return option.state & QStyle::State_Enabled;
}

// A missing key or a value of another type gives an invalid QColor, which the callers take as not
// set.
QColor ColorAttribute(const QVariantMap &attributes, const char *key)
{
    const QVariant value = attributes.value(QLatin1String(key));
    return value.typeId() == QMetaType::QColor ? value.value<QColor>() : QColor();
}

// The hatch style, or Qt::NoBrush when there is none to draw. The model may hand
// on a value read from a file, so only the plain patterns pass: a gradient or
// texture style needs more than a colour, and a number past the last pattern
// would make the raster engine index its pattern table out of bounds.
Qt::BrushStyle HatchStyleAttribute(const QVariantMap &attributes)
{
    const QVariant value = attributes.value(QLatin1String(CCmnStyledItemDelegate::HatchStyleKey));
    // Both a plain int and a Qt::BrushStyle variant are accepted; a value of any other type stays
    // NoBrush.
    int style = Qt::NoBrush;
    if (value.typeId() == QMetaType::Int)
        style = value.toInt();
    else if (value.metaType() == QMetaType::fromType<Qt::BrushStyle>())
        style = value.value<Qt::BrushStyle>();
    // NoBrush itself and negative numbers fall below the range and also give NoBrush.
    if (style < Qt::SolidPattern || style > Qt::DiagCrossPattern)
        return Qt::NoBrush;
    return static_cast<Qt::BrushStyle>(style);
}

// Lays the text out as one line without a width limit and returns that line,
// narrowed afterwards to its own width: the caller places the line itself, so
// the layout's alignment must not shift it anywhere inside a wider line.
QTextLine LayOutFirstLine(QTextLayout &layout, const QString &text, const QFont &font,
                          const QTextOption &textOption)
{
    // Clearing first lets one QTextLayout be laid out twice, as LayOutCellText does when it
    // elides.
    layout.clearLayout();
    layout.setText(text);
    layout.setFont(font);
    layout.setTextOption(textOption);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) {
        // The first width lets the whole text fit on one line, then the line is shrunk to the
        // width the text actually took.
        line.setLineWidth(kUnboundedWidth);
        line.setLineWidth(line.naturalTextWidth());
    }
    layout.endLayout();
    return line;
}

} // namespace

CCmnStyledItemDelegate::CCmnStyledItemDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

QString CCmnStyledItemDelegate::displayText(const QVariant &value, const QLocale &locale) const
{
    // A value that is no number (a text in a number column) keeps its own text
    // rather than being shown as 0.
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    // Percent wins over fraction when both flags are set.
    if ((m_Flags & ShowPercent) && isNumber)
        return CmnPercentToString(number, m_PercentDecimals);
    if ((m_Flags & ShowFraction) && isNumber)
        return CmnMixedFractionText(number, true, true, kFractionTolerance);
    const int type = value.typeId();
    // A double or float without the percent or fraction flags gets m_Decimals decimals, whether
    // ShowThousands is set or not.
    if (type == QMetaType::Double || type == QMetaType::Float)
        return CmnDoubleToString(value.toDouble(), m_Decimals);
    if (m_Flags & ShowThousands) {
        bool isInteger = false;
        // toLongLong also accepts an integer held in a string, so "1200" is grouped as well, while
        // "1.5" fails and falls through to the base text.
        const qint64 integer = value.toLongLong(&isInteger);
        if (isInteger)
            return CmnInt64WithThousands(integer);
    }
    return QStyledItemDelegate::displayText(value, locale);
}

QString CCmnStyledItemDelegate::DisplayTextForIndex(const QStyleOptionViewItem &option,
                                                    const QModelIndex &index) const
{
    // The copy is filled by initStyleOption, so the text is the one paint would draw, displayText
    // included, and the caller's option stays untouched.
    QStyleOptionViewItem copy(option);
    initStyleOption(&copy, index);
    return copy.text;
}

void CCmnStyledItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const QVariantMap attributes = index.data(AttributesRole).toMap();
    QStyle *style = StyleOf(opt);

    painter->save();
    // Intersecting keeps everything drawn, hatch and text included, inside both the cell and any
    // clip the painter already had; restore at the end undoes it.
    painter->setClipRect(opt.rect, Qt::IntersectClip);
    // The panel goes first so the selection or hover background lies under the hatch and the text.
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, opt.widget);

    QPixmap decoration;
    const QVariant decorationValue = attributes.value(QLatin1String(DecorationKey));
    // Only a QPixmap value counts; a value of any other type under the key draws nothing.
    if (decorationValue.typeId() == QMetaType::QPixmap)
        decoration = decorationValue.value<QPixmap>();

    const Qt::BrushStyle hatchStyle = HatchStyleAttribute(attributes);
    if (hatchStyle != Qt::NoBrush) {
        QColor hatchColor = ColorAttribute(attributes, HatchColorKey);
        // Without a hatch colour the painter's current pen colour is used, the one in place before
        // this cell's text pen is set below.
        if (!hatchColor.isValid())
            hatchColor = painter->pen().color();
        painter->fillRect(opt.rect, QBrush(hatchColor, hatchStyle));
    }

    if (!opt.text.isEmpty()) {
        const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget);
        // Disabled outranks everything; an enabled cell in an inactive window uses the Inactive
        // group.
        const QPalette::ColorGroup group = !IsEnabled(opt)                    ? QPalette::Disabled
                                           : (opt.state & QStyle::State_Active) ? QPalette::Normal
                                                                                : QPalette::Inactive;
        QColor textColor = opt.palette.color(group, IsSelected(opt) ? QPalette::HighlightedText
                                                                    : QPalette::Text);
        const QColor attributeColor = ColorAttribute(attributes, TextColorKey);
        // An attribute colour overrides the palette, even on a selected row.
        if (attributeColor.isValid())
            textColor = attributeColor;
        painter->setPen(textColor);
        // The decoration is drawn only along with text, so an empty text skips it too.
        DrawCellText(painter, opt, textRect, decoration);
    }

    if (opt.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        // Only the base QStyleOption part is copied, giving the focus frame the cell's state,
        // palette and direction; its rect is replaced next.
        focus.QStyleOption::operator=(opt);
        focus.rect = style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &opt, opt.widget);
        // The KeyboardFocusChange bit is set on every focused cell, as if focus had moved by
        // keyboard.
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        const QPalette::ColorGroup group = IsEnabled(opt) ? QPalette::Normal : QPalette::Disabled;
        focus.backgroundColor = opt.palette.color(group, IsSelected(opt) ? QPalette::Highlight
                                                                         : QPalette::Window);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, opt.widget);
    }
    painter->restore();
}

CCmnStyledItemDelegate::SCellText
CCmnStyledItemDelegate::LayOutCellText(const QStyleOptionViewItem &option, const QRect &textRect,
                                       QTextLayout &layout) const
{
    const QStyle *style = StyleOf(option);
    // The text is inset by the focus-frame horizontal margin on each side; a margin of 3 turns a
    // 100-pixel rectangle into 94.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, &option, option.widget);
    const QRect rect = textRect.adjusted(margin, 0, -margin, 0);

    QTextOption textOption;
    textOption.setWrapMode((option.features & QStyleOptionViewItem::WrapText)
                               ? QTextOption::WordWrap
                               : QTextOption::ManualWrap);
    textOption.setTextDirection(option.direction);
    textOption.setAlignment(QStyle::visualAlignment(option.direction, option.displayAlignment));

    int minimumWidth = 0;
    // The sample is laid out at the inset width to get a minimum box width, so texts narrower than
    // the sample all end on the same edge of an equally wide box.
    if (m_Flags & UseWidthSample) {
        QTextLayout sample(m_WidthSample, option.font);
        sample.setTextOption(textOption);
        sample.beginLayout();
        QTextLine line = sample.createLine();
        if (line.isValid()) {
            line.setLineWidth(rect.width());
            minimumWidth = static_cast<int>(line.naturalTextWidth());
        }
        sample.endLayout();
    }

    QTextLine line = LayOutFirstLine(layout, option.text, option.font, textOption);
    const qreal naturalWidth = line.isValid() ? line.naturalTextWidth() : 0.0;
    // Example: in an 80-pixel rectangle a 120-pixel text is elided to fit 80; when only the sample
    // is wider than 80, elidedText leaves the text unchanged and the second layout gives the same
    // line.
    if (qMax(naturalWidth, qreal(minimumWidth)) > rect.width()) {
        const QFontMetrics metrics(option.font);
        // Each piece between line separators is elided on its own, so the first piece, the only
        // one drawn, fits the width.
        QStringList pieces = option.text.split(QChar::LineSeparator);
        for (QString &piece : pieces)
            piece = metrics.elidedText(piece, option.textElideMode, rect.width());
        line = LayOutFirstLine(layout, pieces.join(QChar::LineSeparator), option.font, textOption);
    }

    SCellText cell;
    // An empty text lays out no valid line, and the default-built SCellText is returned.
    if (!line.isValid())
        return cell;
    cell.m_TextWidth = static_cast<int>(line.naturalTextWidth());
    // Example: a 30-pixel text with a 50-pixel sample gets a 50-pixel box aligned in the
    // rectangle, and the text starts 20 pixels into it, so it ends on the box's right edge.
    const int boxWidth = qMax(cell.m_TextWidth, minimumWidth);
    cell.m_Box = QStyle::alignedRect(option.direction, option.displayAlignment,
                                     QSize(boxWidth, qCeil(line.height())), rect);
    cell.m_TextLeft = cell.m_Box.left() + boxWidth - cell.m_TextWidth;
    return cell;
}

void CCmnStyledItemDelegate::DrawCellText(QPainter *painter, const QStyleOptionViewItem &option,
                                          const QRect &textRect, const QPixmap &decoration) const
{
    QTextLayout layout;
    const SCellText cell = LayOutCellText(option, textRect, layout);
    // A layout without lines draws nothing, the decoration included.
    if (layout.lineCount() == 0)
        return;
    // Only the first line: a cell is one line high, whatever follows a line
    // separator stays hidden.
    layout.lineAt(0).draw(painter, QPointF(cell.m_TextLeft, cell.m_Box.top()));
    // The decoration sits 2 pixels past the end of the possibly elided text, at the box's top, so
    // it follows the text rather than the cell's edge.
    if (decoration.width() > 0)
        painter->drawPixmap(QPoint(cell.m_TextLeft + cell.m_TextWidth + 2, cell.m_Box.top()), decoration);
}
