/*
 * Shared base of the box colour controls. CreateColorWidgets makes one colour button from a
 * palette, optionally with a note below it, and places them through CreateControls. The help name
 * given at construction is joined to the caller's prefix in RegisterWhatsThis. DataExchange moves
 * the colour between the button and the exchanged value before the base's own exchange.
 */
#include "cmnformboxpropcolorctrl.h"

#include "cmncolorbutton.h"
#include "cmntabordialogorpanelorpagemixin.h"

CCmnFormBoxPropColorCtrl::CCmnFormBoxPropColorCtrl(QObject *parent, const QString &helpName)
    : TCmnFormBoxPropCtrl<QColor>(parent)
    , m_HelpName(helpName)
{
}

CCmnLayoutItem CCmnFormBoxPropColorCtrl::CreateColorWidgets(const QString &label, qint32 flags, QColor *value,
                                                            const QColor &defaultValue,
                                                            TCmnItemChoices<QColor> *choices, QWidget *note)
{
    SetValue(value, defaultValue);
    // The button is built from the palette passed in, which may be null; it has no parent until it
    // is placed.
    m_ColorButton = new CCmnColorButton(choices, 0, QString());
    QList<CCmnGridItem> below;
    // The note, when given, is the only item below the button, at row 0, column 0.
    if (note)
        below.append(CCmnGridItem::Widget(note, 0, 0));
    return CreateControls(label, flags, {m_ColorButton}, below);
}

void CCmnFormBoxPropColorCtrl::RegisterWhatsThis(CCmnTabOrDialogOrPanelOrPageMixin *mixin, const QString &prefix)
{
    TCmnFormBoxPropCtrl<QColor>::RegisterWhatsThis(mixin, prefix);
    // Example: prefix "Box" with help name "BorderColor" gives "BoxBorderColor".
    SetWidgetHelpName(mixin, m_ColorButton, prefix + m_HelpName);
}

bool CCmnFormBoxPropColorCtrl::DataExchange(CCmnDataExchange *context)
{
    // A failed colour exchange stops here, and the base's exchange does not run.
    if (!context->ExchangeColorButton(ExchangedValue(context), m_ColorButton))
        return false;
    return TCmnFormBoxPropCtrl<QColor>::DataExchange(context);
}
