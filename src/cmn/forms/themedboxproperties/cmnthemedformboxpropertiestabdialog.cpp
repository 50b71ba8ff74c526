/*
 * Runs a tabbed box dialog against copies of the layout and data payloads. The stored elements are
 * read without copying them into the theme, and the controls are bound to local copies. The store
 * steps write only into those copies. On OK the copies replace the theme's own elements. A
 * caller's tabs mixin must have run CreateTabs, because the Text and Layout tabs are dereferenced
 * without a check.
 */
#include "cmnthemedformboxpropertiestabdialog.h"

#include "cmnformboxpropertiestab.h"
#include "cmnthemedformboxgenericdata.h"
#include "cmnthemedformboxgenericpropertiestabsmixin.h"

CCmnThemedFormBoxPropertiesTabDialog::CCmnThemedFormBoxPropertiesTabDialog(
    CCmnTheme &theme, const CCmnTheme &defaultTheme, const QString &layoutEltName,
    const CCmnThemedFormBoxNames &boxNames, const CCmnThemedFormAutoParams &autoParams, QWidget *parent)
    : CCmnTabDialog(parent)
    , CCmnThemedFormBoxPropertiesDialogOrTabMixin(theme, defaultTheme, layoutEltName, boxNames, autoParams)
{
}

CCmnThemedFormBoxPropertiesTabDialog::~CCmnThemedFormBoxPropertiesTabDialog() = default;

int CCmnThemedFormBoxPropertiesTabDialog::ExecTabsAndApply(CCmnThemedFormBoxGenericPropertiesTabsMixin &tabs,
                                                           const CCmnThemedFormBoxLayoutAccessors &accessors)
{
    // The controls edit copies: the theme gets its own elements only on OK, so
    // Cancel leaves it exactly as it was, stored bytes that do not read included.
    const CCmnThemedFormBoxGenericLayout *storedLayout = LayoutForRead();
    // The data element's name comes from the tabs mixin, not from this dialog.
    const CCmnThemedFormBoxGenericData *storedData = DataForRead(tabs.DataEltName());
    // When either element is missing, the dialog is never shown.
    if (!storedLayout || !storedData)
        return QDialog::Rejected;
    CCmnThemedFormBoxGenericLayout edited = *storedLayout;
    CCmnThemedFormBoxGenericData editedData = *storedData;
    CCmnThemedFormBoxGenericLayout *layout = &edited;
    CCmnThemedFormBoxGenericData *data = &editedData;

    // Null when the tabs were created without a Photo tab; later steps use this to choose where
    // the picture position and padding go.
    CCmnFormBoxPropertiesPanel *photo = tabs.PhotoTab() ? tabs.PhotoTab()->Panel().data() : nullptr;
    CCmnFormBoxPropertiesPanel &text = *tabs.TextTab()->Panel();
    CCmnFormBoxPropertiesPanel &boxLayout = *tabs.LayoutTab()->Panel();
    // Text and HTML are plain values with no inherit flag, so they bypass AddThemedCtrl and are
    // copied back by hand after acceptance.
    text.m_Text = data->m_Text.m_Text;
    text.m_Html = data->m_Text.m_Html;

    if (photo) {
        photo->m_Picture = data->m_Picture;
        AddThemedCtrl(*photo, *layout, kCmnThemedPicturePos, accessors.m_PicturePos, CCmnGridCell(0, 1));
    }
    // The Text tab's controls form a two-by-two grid: size and colour in row 1, face and alignment
    // in row 2.
    AddThemedCtrl(text, *layout, kCmnThemedTextSize, accessors.m_TextSize, CCmnGridCell(1, 0));
    AddThemedCtrl(text, *layout, kCmnThemedTextColor, accessors.m_TextColor, CCmnGridCell(1, 1));
    AddThemedCtrl(text, *layout, kCmnThemedTextFace, accessors.m_TextFace, CCmnGridCell(2, 0));
    AddThemedCtrl(text, *layout, kCmnThemedTextAlign, accessors.m_TextAlign, CCmnGridCell(2, 1));
    // Row 0 of the Layout tab holds border and fill style; padding joins it as column 2 only when
    // a Photo tab exists.
    AddThemedCtrl(boxLayout, *layout, kCmnThemedBorderStyle, accessors.m_BorderStyle, CCmnGridCell(0, 0));
    AddThemedCtrl(boxLayout, *layout, kCmnThemedFillStyle, accessors.m_FillStyle, CCmnGridCell(0, 1));
    if (photo)
        AddThemedCtrl(boxLayout, *layout, kCmnThemedPadding, accessors.m_Padding, CCmnGridCell(0, 2));
    // Row 1 holds the border and fill colours.
    AddThemedCtrl(boxLayout, *layout, kCmnThemedBorderColor, accessors.m_BorderColor, CCmnGridCell(1, 0));
    AddThemedCtrl(boxLayout, *layout, kCmnThemedFillColor, accessors.m_FillColor, CCmnGridCell(1, 1));
    if (!photo) {
        // Without a photo tab the picture's position joins the layout, under the box's own look.
        AddThemedCtrl(boxLayout, *layout, kCmnThemedPadding, accessors.m_Padding, CCmnGridCell(2, 0));
        // The picture position is added only when the grab supplies an accessor for it.
        if (accessors.m_PicturePos)
            AddThemedCtrl(boxLayout, *layout, kCmnThemedPicturePos, accessors.m_PicturePos, CCmnGridCell(2, 1));
    }

    // Every store step refers to the local copies, so they are run here, before those copies go
    // out of scope.
    const int result = Exec();
    if (result == QDialog::Accepted) {
        // Writes the automatic flags and the edited values into the local copy of the layout, not
        // into the theme.
        StoreThemedCtrls();
        // What was shown goes back even when untouched: the element then holds
        // its own copy, as every other edit leaves it.
        if (photo)
            data->m_Picture = photo->m_Picture;
        // SetText receives the text and HTML together, as shown in the Text tab.
        data->SetText(text.m_Text, text.m_Html);
        // The theme gets its own copies of the elements only now, after acceptance.
        CCmnThemedFormBoxGenericLayout *layoutElt = LayoutForWrite();
        CCmnThemedFormBoxGenericData *dataElt = DataForWrite(tabs.DataEltName());
        // If either element cannot be obtained, neither is replaced, so the layout and data always
        // change together.
        if (layoutElt && dataElt) {
            *layoutElt = edited;
            *dataElt = editedData;
        }
    }
    return result;
}
