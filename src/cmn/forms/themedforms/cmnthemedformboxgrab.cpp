/*
 * Holds what theme elements give one box and copies it into the box when asked. The Grab methods
 * only fill the grab and set m_Pending. ApplyToBox, when something is pending and the box exists,
 * clears the flag and pushes the picture, the HTML text, the note and the fill override into the
 * box. GrabLayoutWith sets layout properties on the box at once through an accessor table, then
 * records the box's text pixel size, which BuildHtml puts on each paragraph.
 */
#include "cmnthemedformboxgrab.h"

#include "cmnboxmarkup.h"
#include "cmnform.h"
#include "cmnformboxtext.h"
#include "cmnhtmltags.h"
#include "cmntheme.h"
#include "cmnthemedformboxgenericdataelt.h"

void CCmnThemedFormBoxGrab::GrabDataElt(CCmnTheme &theme, const CCmnTheme &defaultTheme, const QString &dataElt,
                                        const CCmnThemedFormBoxNames &, const CCmnThemedFormAutoParams *)
{
    // A missing element, or one of another kind, gives the empty default payload, so the grab is
    // cleared rather than keeping its old content.
    const auto *element =
        dynamic_cast<const CCmnThemedFormBoxGenericDataElt *>(theme.GetElt(dataElt, defaultTheme));
    const CCmnThemedFormBoxGenericData data = element ? element->m_Payload : CCmnThemedFormBoxGenericData();
    m_Picture = data.m_Picture;
    m_Text = data.m_Text.m_Text;
    m_Html = data.m_Text.m_Html;
    m_Pending = true;
}

bool CCmnThemedFormBoxGrab::ApplyToBox(CCmnForm &form, qint32 boxId)
{
    // Ids below 1 belong to unbuilt boxes; with nothing pending, nothing is rewritten.
    if (boxId < 1 || !m_Pending)
        return false;
    const QSharedPointer<CCmnFormBox> box = form.GetBox(boxId);
    if (!box)
        return false;
    // Cleared only once the box is found, so a grab for a box that does not exist yet stays
    // pending.
    m_Pending = false;
    box->SetPicture(m_Picture);
    box->SetText(BuildHtml());
    box->SetHoverNote(m_HoverNote);
    box->SetFillOverride(m_FillOverride, m_FillOverrideStyle, m_FillOverrideColor, m_FillOverrideOpacity);
    box->SetDirty(true);
    return true;
}

void CCmnThemedFormBoxGrab::GrabLayoutElt(CCmnTheme &, const CCmnTheme &, const QString &, CCmnForm &form,
                                          qint32 boxId, const CCmnThemedFormBoxNames &,
                                          const CCmnThemedFormAutoParams *)
{
    if (const QSharedPointer<CCmnFormBox> box = form.GetBox(boxId))
        m_TextPixelSize = box->GetTextPixelSize();
    m_Pending = true;
}

void CCmnThemedFormBoxGrab::GrabLayoutWith(const CCmnThemedFormBoxLayoutAccessors &accessors, CCmnTheme &theme,
                                           const CCmnTheme &defaultTheme, const QString &layoutElt,
                                           CCmnForm &form, qint32 boxId, const CCmnThemedFormBoxNames &names,
                                           const CCmnThemedFormAutoParams *params)
{
    if (const QSharedPointer<CCmnFormBox> box = form.GetBox(boxId)) {
        // Each accessor resolves one property of this element from the theme, the default theme,
        // the names and the params.
        const auto get = [&](auto accessor) { return accessor(theme, defaultTheme, layoutElt, names, params, false); };
        box->SetPadding(get(accessors.m_Padding));
        box->SetBorderColor(get(accessors.m_BorderColor));
        box->SetBorderStyle(get(accessors.m_BorderStyle));
        box->SetFillColor(get(accessors.m_FillColor));
        box->SetFillStyle(get(accessors.m_FillStyle));
        box->SetTextFace(get(accessors.m_TextFace));
        box->SetTextSize(get(accessors.m_TextSize));
        box->SetTextColor(get(accessors.m_TextColor));
        box->SetTextAlign(get(accessors.m_TextAlign));
        // Picture position is optional in the table; without it, the box keeps its own.
        if (accessors.m_PicturePos)
            box->SetPicturePos(get(accessors.m_PicturePos));
    }
    // Called after the setters, so the pixel size it reads is taken with the new text face and
    // size already on the box.
    CCmnThemedFormBoxGrab::GrabLayoutElt(theme, defaultTheme, layoutElt, form, boxId, names, params);
}

QString CCmnThemedFormBoxGrab::BuildHtml() const
{
    QString result;
    // An unfilled grab gives empty text.
    if (!m_Filled)
        return result;
    const QString html = CCmnFormBoxText{m_Text, m_Html}.ToHtml();
    const CCmnHtmlAttributes style{{QStringLiteral("style"), QStringLiteral("font-size:%1px;").arg(m_TextPixelSize)}};
    // Each non-empty line becomes its own paragraph carrying the pixel size. For example, "A\n\nB"
    // gives two paragraphs, and a line whose markup converts to nothing gives none.
    const QStringList lines = html.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        const QString converted = CmnBoxMarkupToHtml(line, m_TextPixelSize, m_SubstitutionLines, m_ContextFields);
        if (!converted.isEmpty())
            result += CmnHtmlParagraphWithAttributes(style, converted);
    }
    return result;
}

bool CCmnThemedFormBoxGrab::TakeModified()
{
    // Returns and clears the modified flag. It also marks the grab pending and drops the old
    // substitution lines, so the next apply builds the text again from new values.
    const bool modified = m_Modified;
    m_Modified = false;
    m_Pending = true;
    m_SubstitutionLines.clear();
    return modified;
}
