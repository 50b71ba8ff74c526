/*
 * Shares element look-up and value storing between the single-page and the tabbed themed box
 * dialogs. It keeps only references to the theme, the fallback theme, the box names and the auto
 * params, so these must outlive it. Each look-up goes through GetElt or GetEltForWrite and casts
 * to the expected element kind. A missing element and an element of another kind both give null
 * with the same warning. m_StoreSteps collects one closure per added control, and StoreThemedCtrls
 * replays them in the order they were added.
 */
#include "cmnthemedformboxpropertiesdialogortabmixin.h"

#include "cmntheme.h"
#include "cmnthemedformboxgenericdataelt.h"
#include "cmnthemedformboxgenericlayoutelt.h"

#include <QtDebug>

CCmnThemedFormBoxPropertiesDialogOrTabMixin::CCmnThemedFormBoxPropertiesDialogOrTabMixin(
    CCmnTheme &theme, const CCmnTheme &defaultTheme, const QString &layoutEltName,
    const CCmnThemedFormBoxNames &boxNames, const CCmnThemedFormAutoParams &autoParams)
    : m_Theme(theme)
    , m_DefaultTheme(defaultTheme)
    , m_LayoutEltName(layoutEltName)
    , m_EltNames{layoutEltName}
    , m_BoxNames(boxNames)
    , m_AutoParams(autoParams)
{
}

CCmnThemedFormBoxPropertiesDialogOrTabMixin::~CCmnThemedFormBoxPropertiesDialogOrTabMixin() = default;

CCmnThemedFormBoxGenericLayout *CCmnThemedFormBoxPropertiesDialogOrTabMixin::LayoutForWrite()
{
    // The cast yields null for an element of another kind, which is then reported like a missing
    // one.
    auto *element =
        dynamic_cast<CCmnThemedFormBoxGenericLayoutElt *>(m_Theme.GetEltForWrite(m_LayoutEltName, m_DefaultTheme));
    if (!element) {
        qWarning() << "No layout element" << m_LayoutEltName << "to edit";
        return nullptr;
    }
    return &element->m_Payload;
}

CCmnThemedFormBoxGenericData *CCmnThemedFormBoxPropertiesDialogOrTabMixin::DataForWrite(const QString &name)
{
    auto *element = dynamic_cast<CCmnThemedFormBoxGenericDataElt *>(m_Theme.GetEltForWrite(name, m_DefaultTheme));
    if (!element) {
        qWarning() << "No data element" << name << "to edit";
        return nullptr;
    }
    return &element->m_Payload;
}

const CCmnThemedFormBoxGenericLayout *CCmnThemedFormBoxPropertiesDialogOrTabMixin::LayoutForRead()
{
    // Uses GetElt rather than GetEltForWrite, so reading leaves the theme unchanged.
    const auto *element =
        dynamic_cast<const CCmnThemedFormBoxGenericLayoutElt *>(m_Theme.GetElt(m_LayoutEltName, m_DefaultTheme));
    if (!element) {
        qWarning() << "No layout element" << m_LayoutEltName << "to edit";
        return nullptr;
    }
    return &element->m_Payload;
}

const CCmnThemedFormBoxGenericData *CCmnThemedFormBoxPropertiesDialogOrTabMixin::DataForRead(const QString &name)
{
    const auto *element = dynamic_cast<const CCmnThemedFormBoxGenericDataElt *>(m_Theme.GetElt(name, m_DefaultTheme));
    if (!element) {
        qWarning() << "No data element" << name << "to edit";
        return nullptr;
    }
    return &element->m_Payload;
}

void CCmnThemedFormBoxPropertiesDialogOrTabMixin::WarnNoElement(const QString &name)
{
    qWarning() << "No element" << name << "to edit";
}

void CCmnThemedFormBoxPropertiesDialogOrTabMixin::StoreThemedCtrls()
{
    // std::as_const stops the non-const QList from detaching during the loop. The steps are kept
    // after they run, so a second call stores the same controls' values again.
    for (const std::function<void()> &store : std::as_const(m_StoreSteps))
        store();
}
