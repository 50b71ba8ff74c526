/*
 * Builds, styles, lays out and paints one box of a form. Each box makes its graphics items once,
 * hidden, under its graphics parent, and stacks them just above the box's own z. Every style
 * property is a slot with a mode that is either the box's own value or is looked up through the
 * parent chain. Setters only record the change and mark the box dirty. LayoutAndPaintBox turns the
 * resolved style, text and picture into a paint geometry, positions the items from it, and shrinks
 * text that does not fit, down to a legible floor.
 */
#include "cmnformbox.h"

#include "cmnfontdescriptor.h"
#include "cmnform.h"
#include "cmnformboxpaintgeometry.h"
#include "cmngraphicsrectitemex.h"
#include "cmngraphicssizedpixmapitem.h"
#include "cmngraphicstextitem.h"
#include "cmnhtmltags.h"

#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QStringList>
#include <QTextDocument>

namespace {

// The defaults are function-local statics because Resolve returns a reference to its fallback,
// which must outlive the call.
const QColor &DefaultBlack()
{
    static const QColor color(Qt::black);
    return color;
}

const QColor &DefaultTransparent()
{
    static const QColor color(Qt::transparent);
    return color;
}

// A value-initialised default for any property type: 0.0 for double, an empty QString.
template <typename T>
const T &DefaultOf()
{
    static const T value{};
    return value;
}

// Text pixel size for a point size at a resolution: the scale is an offset (0
// is 100 percent); at least one pixel, as no font has a smaller size.
qint32 PixelSize(double pointSize, double scale, double verticalDpi)
{
    // The result is truncated. For example, 10 points at scale 0 and 96 dpi gives 10 / 72 × 1 × 96
    // = 13.3, so 13 pixels; at scale 0.5 it gives 20.
    return qMax(1, qint32(pointSize / 72.0 * (scale + 1.0) * verticalDpi));
}

// The smallest a box's text is made to fit its box, in points: smaller print
// is hard to read on a chart handed over.
constexpr double kLegibleTextPoints = 6.0;
// How far letters keep from a frame they would otherwise touch, in points.
constexpr double kLetterClearancePoints = 0.2;

// Face and size are separate properties, each resolved through the parents, and are merged into
// one descriptor before the font is built.
QFont BoxFont(const QString &face, const QString &size)
{
    return CmnFontFromDescriptor(CmnMergeFontDescriptors(face, size));
}

} // namespace

// A root has no parent to inherit from. A negative z becomes 0.
CCmnFormBox::CCmnFormBox(CCmnForm *form, QGraphicsItem *graphicsParent, double widthFraction,
                         double heightFraction, double z)
    : m_Form(form)
    , m_GraphicsParent(graphicsParent)
    , m_Z(z < 0 ? 0.0 : z)
    , m_WidthFraction(widthFraction)
    , m_HeightFraction(heightFraction)
{
    CreateItems();
}

// A child paints into its parent's graphics parent. The default z of -1 puts it a whole step above
// its parent (parent 2, child 3), so all its items, which reach at most z + 0.4, stay over the
// parent's items.
CCmnFormBox::CCmnFormBox(CCmnForm *form, CCmnFormBox *parent, double z)
    : m_Form(form)
    , m_Parent(parent)
    , m_GraphicsParent(parent->m_GraphicsParent)
    , m_Z(z < -0.5 ? parent->m_Z + 1.0 : z)
{
    CreateItems();
}

// The graphics items belong to the graphics parent and its scene, which may go
// before or after the form; the box never touches them on its way out.
CCmnFormBox::~CCmnFormBox() = default;

// The items stack as fill (z), clip (z + 0.1), border (z + 0.3) and top (z + 0.4), with picture
// and text inside the clip item. The top item is uppermost, so it meets the pointer first and
// carries the hover outline.
void CCmnFormBox::CreateItems()
{
    m_FillItem = new CCmnGraphicsRectItemEx(m_GraphicsParent);
    m_FillItem->setZValue(m_Z);
    m_FillItem->setPen(Qt::NoPen);

    m_ClipItem = new CCmnGraphicsRectItemEx(m_GraphicsParent);
    m_ClipItem->setZValue(m_Z + 0.1);
    m_ClipItem->setPen(Qt::NoPen);
    // Text and picture are children of the clip item and are cut at its shape, which is the border
    // rectangle, rounded when the border is.
    m_ClipItem->setFlag(QGraphicsItem::ItemClipsChildrenToShape);

    // The picture has a clip of its own, so it cannot spill outside the picture area even inside
    // the border. Its rectangle is in the clip item's coordinates.
    m_PictureClipItem = new CCmnGraphicsRectItemEx(m_ClipItem);
    m_PictureClipItem->setZValue(m_Z + 0.1);
    m_PictureClipItem->setPen(Qt::NoPen);
    m_PictureClipItem->setBrush(Qt::NoBrush);
    m_PictureClipItem->setFlag(QGraphicsItem::ItemClipsChildrenToShape);

    m_PictureItem = new CCmnGraphicsSizedPixmapItem(m_PictureClipItem);
    m_PictureItem->setZValue(m_Z + 0.1);

    m_TextItem = new CCmnGraphicsTextItem(m_ClipItem);
    m_TextItem->setZValue(m_Z + 0.2);

    m_BorderItem = new CCmnGraphicsRectItemEx(m_GraphicsParent);
    m_BorderItem->setZValue(m_Z + 0.3);
    m_BorderItem->setBrush(Qt::NoBrush);

    m_TopItem = new CCmnGraphicsRectItemEx(m_GraphicsParent);
    m_TopItem->setZValue(m_Z + 0.4);

    // Nothing shows until the first LayoutAndPaintBox sets visibility from the geometry.
    for (QGraphicsItem *item : {static_cast<QGraphicsItem *>(m_FillItem), static_cast<QGraphicsItem *>(m_ClipItem),
                                static_cast<QGraphicsItem *>(m_PictureClipItem),
                                static_cast<QGraphicsItem *>(m_PictureItem), static_cast<QGraphicsItem *>(m_TextItem),
                                static_cast<QGraphicsItem *>(m_BorderItem), static_cast<QGraphicsItem *>(m_TopItem)})
        item->setVisible(false);
}

// The walk returns the first own value it finds. Any mode other than inherit, or an own slot
// without a value, stops the walk and yields the fallback. For example, child inherits and parent
// owns red gives red. The reference points into the box that holds the value, or at the static
// fallback.
template <typename T>
const T &CCmnFormBox::Resolve(TCmnFormBoxProperty<T> CCmnFormBox::*slot, const T &fallback) const
{
    // A root that inherits has no parent to ask and answers with the default.
    for (const CCmnFormBox *box = this; box; box = box->m_Parent) {
        const TCmnFormBoxProperty<T> &property = box->*slot;
        if (property.m_Mode == CmnFormBoxPropertyOwn && property.m_Value)
            return *property.m_Value;
        if (property.m_Mode != CmnFormBoxPropertyInherit)
            break;
    }
    return fallback;
}

// This marks the box dirty even when the value is unchanged, unlike SetText and the other plain
// setters below.
template <typename T>
void CCmnFormBox::SetOwn(TCmnFormBoxProperty<T> &slot, const T &value)
{
    slot.Set(value);
    m_Dirty = true;
}

void CCmnFormBox::SetBorderColor(const QColor &color) { SetOwn(m_BorderColor, color); }
void CCmnFormBox::SetBorderStyle(const CCmnFormBoxBorderStyle &style) { SetOwn(m_BorderStyle, style); }
void CCmnFormBox::SetFillColor(const QColor &color) { SetOwn(m_FillColor, color); }
void CCmnFormBox::SetFillStyle(const CCmnFormBoxFillStyle &style) { SetOwn(m_FillStyle, style); }
void CCmnFormBox::SetPadding(const CCmnFormBoxRectExtents &padding) { SetOwn(m_Padding, padding); }
void CCmnFormBox::SetTextFace(const QString &descriptor) { SetOwn(m_TextFace, descriptor); }
void CCmnFormBox::SetTextSize(const QString &descriptor) { SetOwn(m_TextSize, descriptor); }
void CCmnFormBox::SetTextScale(double scale) { SetOwn(m_TextScale, scale); }
void CCmnFormBox::SetTextColor(const QColor &color) { SetOwn(m_TextColor, color); }
void CCmnFormBox::SetTextAlign(const CCmnFormBoxTextAlign &align) { SetOwn(m_TextAlign, align); }
void CCmnFormBox::SetPicturePos(const CCmnFormBoxPicturePos &pos) { SetOwn(m_PicturePos, pos); }
void CCmnFormBox::SetSplitSettings(const CCmnFormBoxSplitSettings &settings) { SetOwn(m_SplitSettings, settings); }

// Split settings, and any value outside the listed cases, map to the split-settings slot.
qint32 &CCmnFormBox::ModeOf(ECmnFormBoxProperty property)
{
    switch (property) {
    case CmnFormBoxBorderColor: return m_BorderColor.m_Mode;
    case CmnFormBoxBorderStyle: return m_BorderStyle.m_Mode;
    case CmnFormBoxFillColor: return m_FillColor.m_Mode;
    case CmnFormBoxFillStyle: return m_FillStyle.m_Mode;
    case CmnFormBoxPadding: return m_Padding.m_Mode;
    case CmnFormBoxTextFace: return m_TextFace.m_Mode;
    case CmnFormBoxTextSize: return m_TextSize.m_Mode;
    case CmnFormBoxTextScale: return m_TextScale.m_Mode;
    case CmnFormBoxTextColor: return m_TextColor.m_Mode;
    case CmnFormBoxTextAlign: return m_TextAlign.m_Mode;
    case CmnFormBoxPicturePos: return m_PicturePos.m_Mode;
    case CmnFormBoxSplitSettings: break;
    }
    return m_SplitSettings.m_Mode;
}

void CCmnFormBox::SetInherited(ECmnFormBoxProperty property)
{
    ModeOf(property) = CmnFormBoxPropertyInherit;
    m_Dirty = true;
}

// The const_cast only serves to reuse ModeOf; the mode is just read.
qint32 CCmnFormBox::PropertyMode(ECmnFormBoxProperty property) const
{
    return const_cast<CCmnFormBox *>(this)->ModeOf(property);
}

const QColor &CCmnFormBox::GetBorderColor() const { return Resolve(&CCmnFormBox::m_BorderColor, DefaultBlack()); }
const CCmnFormBoxBorderStyle &CCmnFormBox::GetBorderStyle() const
{
    return Resolve(&CCmnFormBox::m_BorderStyle, DefaultOf<CCmnFormBoxBorderStyle>());
}
const QColor &CCmnFormBox::GetFillColor() const { return Resolve(&CCmnFormBox::m_FillColor, DefaultTransparent()); }
const CCmnFormBoxFillStyle &CCmnFormBox::GetFillStyle() const
{
    return Resolve(&CCmnFormBox::m_FillStyle, DefaultOf<CCmnFormBoxFillStyle>());
}
const CCmnFormBoxRectExtents &CCmnFormBox::GetPadding() const
{
    return Resolve(&CCmnFormBox::m_Padding, DefaultOf<CCmnFormBoxRectExtents>());
}
const QString &CCmnFormBox::GetTextFace() const { return Resolve(&CCmnFormBox::m_TextFace, DefaultOf<QString>()); }
const QString &CCmnFormBox::GetTextSize() const { return Resolve(&CCmnFormBox::m_TextSize, DefaultOf<QString>()); }
const double &CCmnFormBox::GetTextScale() const { return Resolve(&CCmnFormBox::m_TextScale, DefaultOf<double>()); }
const QColor &CCmnFormBox::GetTextColor() const { return Resolve(&CCmnFormBox::m_TextColor, DefaultBlack()); }
const CCmnFormBoxTextAlign &CCmnFormBox::GetTextAlign() const
{
    return Resolve(&CCmnFormBox::m_TextAlign, DefaultOf<CCmnFormBoxTextAlign>());
}
const CCmnFormBoxPicturePos &CCmnFormBox::GetPicturePos() const
{
    return Resolve(&CCmnFormBox::m_PicturePos, DefaultOf<CCmnFormBoxPicturePos>());
}
const CCmnFormBoxSplitSettings &CCmnFormBox::GetSplitSettings() const
{
    return Resolve(&CCmnFormBox::m_SplitSettings, CmnDefaultFormBoxSplitSettings());
}

// The address comparison works because Resolve returns the fallback object itself. Null therefore
// means no box in the chain owns split settings. Otherwise the pointer is writable and aims at the
// settings stored in this box or in an ancestor.
CCmnFormBoxSplitSettings *CCmnFormBox::FindSplitSettings() const
{
    const CCmnFormBoxSplitSettings &resolved = GetSplitSettings();
    if (&resolved == &CmnDefaultFormBoxSplitSettings())
        return nullptr;
    return const_cast<CCmnFormBoxSplitSettings *>(&resolved);
}

// Setting equal text leaves the box clean, so it is not laid out again.
void CCmnFormBox::SetText(const QString &html)
{
    if (html == m_Text)
        return;
    m_Text = html;
    m_Dirty = true;
}

void CCmnFormBox::SetPicture(const CCmnPicture &picture)
{
    if (picture == m_Picture)
        return;
    m_Picture = picture;
    m_Dirty = true;
}

void CCmnFormBox::SetToolTip(const QString &text)
{
    if (text == m_ToolTip)
        return;
    m_ToolTip = text;
    m_Dirty = true;
}

// The note goes straight onto the items and does not mark the box dirty.
void CCmnFormBox::SetHoverNote(const QString &html)
{
    // On the items a pointer meets first: the top one where the box is
    // outlined, the text where it is not.
    m_TopItem->setToolTip(html);
    m_TextItem->setToolTip(html);
}

QString CCmnFormBox::HoverNote() const
{
    return m_TopItem->toolTip();
}

void CCmnFormBox::SetShowPlaceholder(bool show)
{
    if (show == m_ShowPlaceholder)
        return;
    m_ShowPlaceholder = show;
    m_Dirty = true;
}

// While on, these replace the resolved fill colour and style when painting. This opacity is used
// as given, whereas the fill style's opacity is a percentage divided by 100.
void CCmnFormBox::SetFillOverride(bool on, qint32 brushStyle, const QColor &color, double opacity)
{
    m_FillOverride = on;
    m_FillOverrideStyle = brushStyle;
    m_FillOverrideColor = color;
    m_FillOverrideOpacity = opacity;
    m_Dirty = true;
}

void CCmnFormBox::SetClickable(bool on)
{
    m_Clickable = on;
    m_Dirty = true;
}

void CCmnFormBox::SetContextMenu(bool on)
{
    m_ContextMenu = on;
    m_Dirty = true;
}

void CCmnFormBox::SetActiveMode(qint32 mode)
{
    m_ActiveMode = mode;
    m_Dirty = true;
}

// Never-filled and always-filled modes decide alone. Otherwise text, a picture that actually
// loads, or a shown placeholder with non-empty text counts as filled. This may load the picture,
// hence non-const.
bool CCmnFormBox::IsFilled()
{
    if (m_ActiveMode == CmnFormBoxNeverFilled)
        return false;
    if (m_ActiveMode == CmnFormBoxAlwaysFilled)
        return true;
    if (!m_Text.isEmpty())
        return true;
    if (!m_Picture.IsEmpty()) {
        m_Picture.EnsureLoaded();
        if (m_Picture.HasPixmap())
            return true;
    }
    return m_ShowPlaceholder && !m_ToolTip.isEmpty();
}

// A border drawn with no pen takes up no room, whatever its thickness.
double CCmnFormBox::BorderLineWidth(double dotsPerInch) const
{
    const CCmnFormBoxBorderStyle &border = GetBorderStyle();
    return border.m_LineStyle != Qt::NoPen ? border.m_Thickness.ToDevice(dotsPerInch) : 0.0;
}

// Each inset is padding plus border line, converted with the dpi of its own axis.
double CCmnFormBox::GetLeftInset(double horizontalDpi) const
{
    return GetPadding().m_Left.ToDevice(horizontalDpi) + BorderLineWidth(horizontalDpi);
}

double CCmnFormBox::GetRightInset(double horizontalDpi) const
{
    return GetPadding().m_Right.ToDevice(horizontalDpi) + BorderLineWidth(horizontalDpi);
}

double CCmnFormBox::GetTopInset(double verticalDpi) const
{
    return GetPadding().m_Top.ToDevice(verticalDpi) + BorderLineWidth(verticalDpi);
}

double CCmnFormBox::GetBottomInset(double verticalDpi) const
{
    return GetPadding().m_Bottom.ToDevice(verticalDpi) + BorderLineWidth(verticalDpi);
}

// For example, left padding 2, right padding 3 and border 1 give a width of 2 + 1 + 3 + 1 = 7.
QSizeF CCmnFormBox::GetInsetSize(const QSizeF &dpi) const
{
    return {GetLeftInset(dpi.width()) + GetRightInset(dpi.width()),
            GetTopInset(dpi.height()) + GetBottomInset(dpi.height())};
}

qint32 CCmnFormBox::GetTextPixelSize() const
{
    const QFont font = BoxFont(GetTextFace(), GetTextSize());
    // Measured at the form's vertical resolution, not at the dpi of any particular paint.
    return PixelSize(font.pointSizeF(), GetTextScale(), m_Form->Resolution().height());
}

QRectF CCmnFormBox::LetterArea(const QRectF &area, double legibleScale, double verticalDpi) const
{
    // Even without its padding the box is lower than a legible line (64 cells
    // share the height of a six-generation chart): the line's empty room above
    // and below its letters may stand over the frame, so that the letters,
    // which alone must stay inside, take the whole height.
    const CCmnGraphicsTextItem::SLetterRoom room = m_TextItem->RoomAroundLetters();
    // Letters are the line height minus the empty room above and below them. The clearance is 0.2
    // points, so about 0.83 pixels at 300 dpi.
    const double letters = room.m_LineHeight - room.m_Above - room.m_Below;
    const double clearance = kLetterClearancePoints / 72.0 * verticalDpi;
    const double height = area.height() - 2 * clearance;
    if (letters <= 0 || height <= 0)
        return area;
    const double scale = qMin(legibleScale, height / letters);
    // Only where the letters then come out larger than the whole line would.
    if (scale * room.m_LineHeight <= area.height())
        return area;
    return QRectF(area.left(), area.top() + clearance - room.m_Above * scale, area.width(),
                  height + (room.m_Above + room.m_Below) * scale);
}

// This stores the box's position and size, then paints. The placeholder shows only on screen, when
// the box has no text and its picture yields no pixmap. It then draws the tooltip text in the
// placeholder colour.
void CCmnFormBox::LayoutAndPaintBox(const QPointF &position, const QSizeF &size, const QSizeF &dpi, bool onScreen)
{
    m_Position = position;
    m_Size = size;

    const QColor &borderColor = GetBorderColor();
    const CCmnFormBoxBorderStyle &border = GetBorderStyle();
    const CCmnFormBoxFillStyle &fillStyle = GetFillStyle();
    const CCmnFormBoxRectExtents &padding = GetPadding();
    const CCmnFormBoxTextAlign &align = GetTextAlign();

    QString text = m_Text;
    QColor textColor = GetTextColor();
    if (onScreen && m_ShowPlaceholder && m_Text.isEmpty()) {
        m_Picture.EnsureLoaded();
        if (!m_Picture.HasPixmap()) {
            text = m_ToolTip; // HTML: the caller escaped what it put in
            textColor = m_PlaceholderColor;
        }
    }

    CCmnFormBoxPaintGeometry::CInput input;
    input.m_Size = size;
    input.m_Dpi = dpi;
    // One border width, taken at horizontal dpi, serves all four sides.
    input.m_BorderWidth = BorderLineWidth(dpi.width());
    input.m_PadLeft = padding.m_Left.ToDevice(dpi.width());
    input.m_PadTop = padding.m_Top.ToDevice(dpi.height());
    input.m_PadRight = padding.m_Right.ToDevice(dpi.width());
    input.m_PadBottom = padding.m_Bottom.ToDevice(dpi.height());
    input.m_PicturePos = GetPicturePos();
    // Picture mode 0 keeps the picture out of the geometry, so it is neither measured nor shown.
    if (input.m_PicturePos.m_Mode != 0 && !m_Picture.IsEmpty()) {
        m_Picture.EnsureLoaded();
        if (m_Picture.HasPixmap())
            input.m_PixmapSize = m_Picture.Pixmap().size();
    }
    input.m_HasText = !text.isEmpty();
    const CCmnFormBoxPaintGeometry geometry(input);

    // The clip item's origin is the border rectangle's corner; the areas are
    // measured from the box's corner.
    const QPointF clipOrigin = geometry.m_BorderRect.topLeft();
    // An empty border rectangle hides the fill, clip, border and top items. In Qt, hiding the clip
    // item also hides the picture and text inside it.
    const bool outlined = !geometry.m_BorderRect.isEmpty();
    for (CCmnGraphicsRectItemEx *item : {m_FillItem, m_ClipItem, m_BorderItem, m_TopItem})
        item->setVisible(outlined);
    if (outlined) {
        // The corner radius is truncated to whole units.
        const qint32 radius = qint32(border.CornerRadius(dpi.width(), geometry.m_BorderRect.size()));
        const QRectF local(QPointF(0, 0), geometry.m_BorderRect.size());
        for (CCmnGraphicsRectItemEx *item : {m_FillItem, m_ClipItem, m_BorderItem, m_TopItem}) {
            item->setRoundness(radius);
            item->setRect(local);
            // The four items share one rectangle and position, so fill, clip, outline and hover
            // area coincide.
            item->setPos(position + clipOrigin);
        }
        if (m_FillOverride) {
            m_FillItem->setBrush(QBrush(m_FillOverrideColor, Qt::BrushStyle(m_FillOverrideStyle)));
            m_FillItem->setOpacity(m_FillOverrideOpacity);
        } else {
            m_FillItem->setBrush(QBrush(GetFillColor(), Qt::BrushStyle(fillStyle.m_Style)));
            m_FillItem->setOpacity(fillStyle.m_Opacity / 100.0);
        }
        m_ClipItem->setBrush(Qt::NoBrush);
        QPen borderPen(borderColor, input.m_BorderWidth, Qt::PenStyle(border.m_LineStyle));
        borderPen.setJoinStyle(Qt::MiterJoin);
        m_BorderItem->setPen(border.m_LineStyle != Qt::NoPen ? borderPen : QPen(Qt::NoPen));
        // These are set only on the first paint. The hover pen is 0.05 inch wide, for example 15
        // at 300 horizontal dpi.
        if (!m_Painted) {
            m_TopItem->SetHoverPen(QPen(QBrush(m_HoverColor), dpi.width() * 0.05, Qt::SolidLine));
            m_TopItem->setPen(Qt::NoPen);
            m_TopItem->setBrush(Qt::NoBrush);
        }
    }

    const bool hasPicture = !geometry.m_PictureRect.isNull();
    if (hasPicture) {
        // The geometry measures from the box's corner; subtracting the clip origin moves it into
        // clip-item coordinates.
        m_PictureClipItem->setRect(geometry.m_PictureArea.translated(-clipOrigin));
        m_PictureItem->setPos(geometry.m_PictureRect.topLeft() - clipOrigin);
        m_PictureItem->SetSize(geometry.m_PictureRect.size());
        m_PictureItem->setPixmap(m_Picture.Pixmap());
    }
    m_PictureClipItem->setVisible(hasPicture);
    m_PictureItem->setVisible(hasPicture);

    const bool hasText = !geometry.m_TextArea.isNull();
    if (hasText) {
        QRectF area = geometry.m_TextArea;
        QFont font = BoxFont(GetTextFace(), GetTextSize());
        const qint32 pixelSize = PixelSize(font.pointSizeF(), GetTextScale(), dpi.height());
        font.setPixelSize(pixelSize);
        // The resolution is the paper's: the scene is drawn on the page one to one.
        const double legible = kLegibleTextPoints / 72.0 * dpi.height();
        // This is how far text may shrink to stay at least 6 points. At 300 dpi the legible size
        // is 25 pixels, so a 50-pixel font may go to 0.5. A 20-pixel font is already below it, is
        // capped at 1, and is not shrunk.
        const double legibleScale = qMin(1.0, legible / pixelSize);
        // A box too low for one line of legible text lends it the padding above
        // and below (the outermost cells of a six-generation chart): a name
        // printed larger reads better than an even margin.
        const double legibleLine = QFontMetricsF(font).height() * legibleScale;
        bool tooLow = false;
        // This applies only without a picture. The text area grows to the full inner height
        // between the border lines, with left and width kept. If even that is too low, LetterArea
        // lets the line's empty room stand over the frame.
        if (!hasPicture && area.height() < legibleLine) {
            const QRectF inside(area.left(), input.m_BorderWidth, area.width(),
                                size.height() - 2 * input.m_BorderWidth);
            if (inside.height() > area.height())
                area = inside;
            tooLow = area.height() < legibleLine;
        }
        // The width before the text, so that a text that fits is laid out once.
        m_TextItem->setScale(1.0);
        m_TextItem->setTextWidth(area.width());
        m_TextItem->setFont(font);
        m_TextItem->setDefaultTextColor(textColor);
        // Horizontal alignment 0 centres the text by wrapping it in centring HTML.
        m_TextItem->SetHtmlWithin(align.m_Horizontal == 0 ? CmnHtmlCentre(text) : text, area.size(), legibleScale);
        if (tooLow)
            area = LetterArea(area, legibleScale, dpi.height());
        // Text too long for its box is made smaller, not cut off: a name must
        // stay whole on a chart.
        const QRectF lines = m_TextItem->FitInto(area.size(), legibleScale);
        // Slack is the area height left under the scaled text. Vertical alignment 2 puts all of it
        // above the text (bottom), 0 puts half above (centre), and anything else puts none (top).
        const double slack = area.height() - m_TextItem->boundingRect().height() * m_TextItem->scale();
        double down = 0.0;
        if (align.m_Vertical == 2)
            down = slack;
        else if (align.m_Vertical == 0)
            down = slack / 2;
        // Only the empty margin around the lines may stand out of the area;
        // should the lines ever be taller than the area, their top stays in.
        down = qMax(-lines.top(), qMin(down, area.height() - lines.bottom()));
        // The text is placed in clip-item coordinates, shifted down by the alignment offset.
        m_TextItem->setPos(area.topLeft() - clipOrigin + QPointF(0, down));
    }
    m_TextItem->setVisible(hasText);
    // This is set even when the box is not outlined, so the hover pen is set up only if the first
    // paint draws an outline.
    m_Painted = true;
}

QString CmnScaleFontSize(const QString &descriptor, qint32 percent)
{
    // The second ';' field is the point size. A descriptor with fewer fields, or with no positive
    // size, comes back unchanged.
    QStringList parts = descriptor.split(QLatin1Char(';'));
    if (parts.size() < 2)
        return descriptor;
    const qint32 size = CmnParseFontPointSize(parts.at(1));
    if (size <= 0)
        return descriptor;
    // The size is rounded to nearest and bounded to 1 … CmnMaxFontPointSize. For example, size 10
    // at 125 percent gives 12.5 + 0.5 = 13. Other fields are kept as they were.
    const qint32 scaled = qBound(1, qint32(size * percent / 100.0 + 0.5), CmnMaxFontPointSize);
    parts[1] = QString::number(scaled);
    return parts.join(QLatin1Char(';'));
}
