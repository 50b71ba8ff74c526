/*
 * Builds the "Photo", "Text" and "Layout" tabs of a themed box's tabbed dialog and keeps pointers
 * to them, so that the dialog code can fill them later. CreateTabs must run before the tab getters
 * or HasPicture return anything other than null or false. Each tab's help page is the stem plus a
 * suffix; for example, the stem "CCmnThemedFormHeaderOrnamentBoxPropertiesDialog" gives
 * "CCmnThemedFormHeaderOrnamentBoxPropertiesDialog_Text.html". The QPointer members read as null
 * once a tab is destroyed.
 */
#include "cmnthemedformboxgenericpropertiestabsmixin.h"

#include "cmnformboxpropertiespanel.h"
#include "cmnformboxpropertiestab.h"
#include "cmntabdialog.h"

CCmnThemedFormBoxGenericPropertiesTabsMixin::CCmnThemedFormBoxGenericPropertiesTabsMixin(const QString &dataEltName)
    : m_DataEltName(dataEltName)
{
}

CCmnThemedFormBoxGenericPropertiesTabsMixin::~CCmnThemedFormBoxGenericPropertiesTabsMixin() = default;

bool CCmnThemedFormBoxGenericPropertiesTabsMixin::HasPicture() const
{
    // False when no Photo tab was created, either because withPhotoTab was false or because
    // CreateTabs has not run yet.
    return m_PhotoTab && m_PhotoTab->Panel()->HasPicture();
}

void CCmnThemedFormBoxGenericPropertiesTabsMixin::CreateTabs(CCmnTabDialog *dialog, const QString &helpPageStem,
                                                             bool withPhotoTab)
{
    // Captures the dialog and the stem, so each call only needs the tab's label and the suffix of
    // its help page.
    const auto newTab = [dialog, &helpPageStem](const QString &label, const QString &pageSuffix) {
        auto *tab = new CCmnFormBoxPropertiesTab;
        tab->SetHelpPage(helpPageStem + pageSuffix);
        dialog->AddTab(tab, label);
        return tab;
    };
    // The Photo tab is added before Text and Layout; its only control is the picture, in cell (0,
    // 0).
    if (withPhotoTab) {
        m_PhotoTab = newTab(QStringLiteral("Photo"), QStringLiteral("_Pic.html"));
        m_PhotoTab->AddPictureCtrl(QStringLiteral("Photo"), CCmnGridCell(0, 0, 1, 1, {}, 1, 1));
    }
    m_TextTab = newTab(QStringLiteral("Text"), QStringLiteral("_Text.html"));
    // The text control spans two columns of its tab's grid.
    m_TextTab->AddTextCtrl(QString(), 5, true, CCmnGridCell(0, 0, 1, 2));
    // The Layout tab gets no controls here; ExecTabsAndApply adds them later from the element's
    // properties.
    m_LayoutTab = newTab(QStringLiteral("Layout"), QStringLiteral("_Layout.html"));
}
