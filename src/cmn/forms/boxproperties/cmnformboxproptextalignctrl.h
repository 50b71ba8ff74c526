/*
 * Declares the text-alignment control, which holds one combo box per direction and edits a
 * CCmnFormBoxTextAlign reached by address.
 */
#pragma once

#include "cmnformboxtextalign.h"
#include "tcmnformboxpropctrl.h"

class CCmnComboBox;

// Edits where a box's text sits: across (centred or left) and down (middle, top
// or bottom).
class CCmnFormBoxPropTextalignCtrl : public TCmnFormBoxPropCtrl<CCmnFormBoxTextAlign>
{
    Q_OBJECT
public:
    explicit CCmnFormBoxPropTextalignCtrl(QObject *parent = nullptr);

    // The value is edited in place for as long as the control lives; the default is the copy shown
    // while the property is automatic.
    CCmnLayoutItem CreateWidgets(const QString &label, qint32 flags, CCmnFormBoxTextAlign *value,
                                 const CCmnFormBoxTextAlign &defaultValue);

    void RegisterWhatsThis(CCmnTabOrDialogOrPanelOrPageMixin *mixin, const QString &prefix) override;
    bool DataExchange(CCmnDataExchange *context) override;

    // Both getters return null until CreateWidgets has run.
    CCmnComboBox *HorizontalComboBox() const { return m_Horizontal; }
    CCmnComboBox *VerticalComboBox() const { return m_Vertical; }

private:
    CCmnComboBox *m_Horizontal = nullptr;
    CCmnComboBox *m_Vertical = nullptr;
};
