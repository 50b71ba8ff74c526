/*
 * Adapts the generic item button to colours. Toggling the button opens or closes the popup, a
 * colour chosen in the popup comes back through SetColor, and the popup's hiding ends the popup
 * state. Validity and the swatch icon are colour-specific overrides of the base's hooks.
 */
#include "cmncolorbutton.h"

#include "cmncolorpopup.h"

#include <QPainter>
#include <QPixmap>

CCmnColorButton::CCmnColorButton(TCmnItemChoices<QColor> *choices, int flags,
                                 const QString &defaultText, QWidget *parent)
    : TCmnItemButton<QColor>(choices, flags,
                             DefaultTextFor(flags, defaultText, QStringLiteral("Default")), parent)
{
    // The popup takes DefaultText() from the base, so it shows the same default caption that
    // DefaultTextFor settled for the button.
    auto *popup = new CCmnColorPopup(choices, DefaultText(), this);
    SetPopup(popup);
    connect(popup, &CCmnColorPopup::selected, this, &CCmnColorButton::SetColor);
    connect(popup, &CCmnColorPopup::hid, this, &CCmnColorButton::PopupClosed);
    connect(this, &QAbstractButton::toggled, this, &CCmnColorButton::ButtonPressed);
}

CCmnColorPopup *CCmnColorButton::ColorPopup() const
{
    // The cast relies on the constructor having installed a CCmnColorPopup.
    return static_cast<CCmnColorPopup *>(Popup());
}

void CCmnColorButton::ButtonPressed(bool on)
{
    if (SlotsBlocked())
        return;
    OpenPopup(on);
}

void CCmnColorButton::PopupClosed()
{
    if (SlotsBlocked())
        return;
    ClosePopup();
}

void CCmnColorButton::SetColor(const QColor &value)
{
    SetValue(value);
}

void CCmnColorButton::EmitValueChanged(const QColor &value)
{
    Q_EMIT valueChanged(value);
}

bool CCmnColorButton::IsValidItem(const QColor &value) const
{
    return value.isValid();
}

QIcon CCmnColorButton::MakeIcon(const QColor &value)
{
    const int side = CmnItemCellSide(style());
    QPixmap pixmap(side, side);
    pixmap.fill(palette().color(QPalette::Button));
    QPainter painter(&pixmap);
    painter.setPen(Qt::gray);
    // An invalid colour draws only the gray outline on the button-coloured background.
    if (value.isValid())
        painter.setBrush(value);
    else
        painter.setBrush(Qt::NoBrush);
    // Swatch example: with a cell side of 16 the rectangle starts at (2,2) and is 11 wide and
    // high, leaving a margin inside the pixmap.
    painter.drawRect(QRect(2, 2, side - 5, side - 5));
    painter.end();
    return QIcon(pixmap);
}
