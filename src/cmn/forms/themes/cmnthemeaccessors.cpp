/*
 * Resolves each box property a themed form needs by walking a chain of theme layout elements that
 * ends at a fixed built-in value. Every public accessor is a thin wrapper: it bundles the two
 * themes and the form's part names into a CLookup, then calls Plain, OrFormDefault or OrPart with
 * a member pointer into CCmnThemedFormBoxGenericLayout and a built-in constant. OwnOr is the only
 * step that reads an element. The other templates chain OwnOr calls through their fallback
 * lambdas, so the first element in the chain holding its own, non-inherited value wins. Lookups go
 * through CCmnTheme::GetElt, which may turn stored bytes into elements, so the theme is passed
 * non-const.
 */
#include "cmnthemeaccessors.h"

#include "cmnformbox.h"
#include "cmntheme.h"
#include "cmnthemedformboxgenericlayoutelt.h"
#include "cmnthemedformboxnames.h"

namespace {

using CLayout = CCmnThemedFormBoxGenericLayout;
// A pointer to one TCmnThemeProperty member of the layout, so one template serves every property;
// layout->*member picks that property out of whichever element is being looked at.
template <typename T>
using TMember = TCmnThemeProperty<T> CLayout::*;

// Percent factors handed to CmnScaleFontSize for title, details and picture-box text sizes; they
// scale only fallback sizes, never an element's own size.
constexpr qint32 kTitlePercent = 160;
constexpr qint32 kDetailsPercent = 80;
constexpr qint32 kPictureBoxPercent = 140;

// What every lookup carries along.
struct CLookup
{
    // Held by reference, so a CLookup lives only for one accessor call and must not be kept past
    // it. The theme is non-const because GetElt may materialise stored elements.
    CCmnTheme &m_Theme;
    const CCmnTheme &m_Default;
    const CCmnThemedFormBoxNames &m_Names;
};

// The element's own value, unless it inherits or automatic passes over it;
// else what the fallback gives.
template <typename T, typename TFallback>
T OwnOr(const CLookup &lookup, const QString &name, TMember<T> member, bool automatic, TFallback fallback)
{
    // With automatic set, the named element is not fetched at all, so it is neither materialised
    // nor consulted.
    if (!automatic) {
        const CCmnThemeElt *element = lookup.m_Theme.GetElt(name, lookup.m_Default);
        // An element that exists but carries no layout, or one missing from both themes, falls
        // through to the fallback just as an inheriting one does.
        const CLayout *layout = element ? element->GenericLayout() : nullptr;
        // The inherit flag wins over any m_Value the element holds: the stored value is ignored
        // while m_Inherit is set.
        if (layout && !(layout->*member).m_Inherit)
            return (layout->*member).m_Value;
    }
    // The fallback runs only when it is needed, so deeper elements are fetched, and possibly
    // materialised, only then.
    return fallback();
}

// The shortest chain: the named element, then the built-in value. Example: element "X" inheriting
// m_FillColor gives kTransparent, whatever "CMN-DEFAULT" holds.
template <typename T>
T Plain(const CLookup &lookup, const QString &name, TMember<T> member, bool automatic, const T &builtIn)
{
    return OwnOr(lookup, name, member, automatic, [&] { return builtIn; });
}

template <typename T>
T OrFormDefault(const CLookup &lookup, const QString &name, TMember<T> member, bool automatic, const T &builtIn)
{
    // The inner step passes false for automatic, because automatic skips only the named element
    // and "CMN-DEFAULT" must still be read. Example: "X" inherits its text colour and
    // "CMN-DEFAULT" holds red, so the result is red; if "CMN-DEFAULT" also inherits, the result is
    // kBlack.
    return OwnOr(lookup, name, member, automatic,
                 [&] { return Plain(lookup, kCmnFormDefault, member, false, builtIn); });
}

// The part's element (when the form has that part) then the form defaults.
template <typename T>
T OrPart(const CLookup &lookup, bool hasPart, const QString &part, const QString &name, TMember<T> member,
         bool automatic, const T &builtIn)
{
    // For a form with a header the chain is "X", then "CMN-HEADER", then "CMN-DEFAULT", then the
    // built-in value. For a form without one, the inner call starts at "CMN-DEFAULT".
    return OwnOr(lookup, name, member, automatic,
                 [&] { return OrFormDefault(lookup, hasPart ? part : kCmnFormDefault, member, false, builtIn); });
}

// Built-in values are returned by copy, so callers can change what they get without touching these
// constants.
const QColor kBlack(Qt::black);
const QColor kTransparent(Qt::transparent);
const CCmnFormBoxFillStyle kNoFill;
const CCmnFormBoxTextAlign kCentred;
const CCmnFormBoxRectExtents kNoPadding;
const CCmnFormBoxBorderStyle kNoBorder;
// The built-in border for the plain and the part border-style lookups;
// CmnThemeGetBorderStyleOrNone ends at kNoBorder instead.
const CCmnFormBoxBorderStyle kThinRoundedBorder{CCmnMetric(0, 0.01), 2, Qt::SolidLine};
const CCmnFormBoxPicturePos kBleedPicture{CCmnMetric(), 3, 0, 100};
const CCmnMetric kFormGap(0, 0.15);

} // namespace

// A function-local static is built on its first call, so it is ready even for callers in other
// files that run during static initialisation.
const CCmnFormBoxRectExtents &CmnDefaultPadding()
{
    static const CCmnFormBoxRectExtents padding{CCmnMetric(0, 0.1), CCmnMetric(0, 0.1), CCmnMetric(0, 0.1),
                                                CCmnMetric(0, 0.1)};
    return padding;
}

// Built anew on each call. It is also the base that the scaled text-size fallbacks pass to
// CmnScaleFontSize when no element holds a size.
QString CmnDefaultTextSize()
{
    return QStringLiteral(";11;");
}

// The parameter list of every accessor, which must match TCmnThemeAccessorFn. The automatic
// parameters are left unnamed because no lookup here reads them.
#define CMN_THEME_ACCESSOR_ARGS                                                                             \
    CCmnTheme &theme, const CCmnTheme &defaultTheme, const QString &name, const CCmnThemedFormBoxNames &names, \
        const CCmnThemedFormAutoParams *, bool automatic
// Bundles the accessor's own parameters, so it only works inside a body declared with
// CMN_THEME_ACCESSOR_ARGS.
#define CMN_LOOKUP CLookup{theme, defaultTheme, names}

// Plain accessors read the named element and then the built-in constant; no other element is
// consulted.
QColor CmnThemeGetBorderColor(CMN_THEME_ACCESSOR_ARGS)
{
    return Plain(CMN_LOOKUP, name, &CLayout::m_BorderColor, automatic, kBlack);
}
QColor CmnThemeGetFillColor(CMN_THEME_ACCESSOR_ARGS)
{
    return Plain(CMN_LOOKUP, name, &CLayout::m_FillColor, automatic, kTransparent);
}
CCmnFormBoxFillStyle CmnThemeGetFillStyle(CMN_THEME_ACCESSOR_ARGS)
{
    return Plain(CMN_LOOKUP, name, &CLayout::m_FillStyle, automatic, kNoFill);
}
CCmnFormBoxRectExtents CmnThemeGetPadding(CMN_THEME_ACCESSOR_ARGS)
{
    return Plain(CMN_LOOKUP, name, &CLayout::m_Padding, automatic, CmnDefaultPadding());
}
CCmnFormBoxRectExtents CmnThemeGetPaddingOrNone(CMN_THEME_ACCESSOR_ARGS)
{
    return Plain(CMN_LOOKUP, name, &CLayout::m_Padding, automatic, kNoPadding);
}
CCmnFormBoxBorderStyle CmnThemeGetBorderStyle(CMN_THEME_ACCESSOR_ARGS)
{
    return Plain(CMN_LOOKUP, name, &CLayout::m_BorderStyle, automatic, kThinRoundedBorder);
}
CCmnFormBoxBorderStyle CmnThemeGetBorderStyleOrNone(CMN_THEME_ACCESSOR_ARGS)
{
    return Plain(CMN_LOOKUP, name, &CLayout::m_BorderStyle, automatic, kNoBorder);
}
CCmnFormBoxTextAlign CmnThemeGetTextAlign(CMN_THEME_ACCESSOR_ARGS)
{
    return Plain(CMN_LOOKUP, name, &CLayout::m_TextAlign, automatic, kCentred);
}
QColor CmnThemeGetTextColor(CMN_THEME_ACCESSOR_ARGS)
{
    return Plain(CMN_LOOKUP, name, &CLayout::m_TextColor, automatic, kBlack);
}
QString CmnThemeGetTextFace(CMN_THEME_ACCESSOR_ARGS)
{
    return Plain(CMN_LOOKUP, name, &CLayout::m_TextFace, automatic, QString());
}
QString CmnThemeGetTextSize(CMN_THEME_ACCESSOR_ARGS)
{
    return Plain(CMN_LOOKUP, name, &CLayout::m_TextSize, automatic, CmnDefaultTextSize());
}
CCmnMetric CmnThemeGetSingleExtent(CMN_THEME_ACCESSOR_ARGS)
{
    return Plain(CMN_LOOKUP, name, &CLayout::m_SingleExtent, automatic, kFormGap);
}
CCmnFormBoxPicturePos CmnThemeGetPicturePos(CMN_THEME_ACCESSOR_ARGS)
{
    return Plain(CMN_LOOKUP, name, &CLayout::m_PicturePos, automatic, kBleedPicture);
}

// These share their built-in values with the plain accessors, so a theme pair with no
// "CMN-DEFAULT" element gives the same results as the plain accessors.
QColor CmnThemeGetBorderColorOrFormDefault(CMN_THEME_ACCESSOR_ARGS)
{
    return OrFormDefault(CMN_LOOKUP, name, &CLayout::m_BorderColor, automatic, kBlack);
}
QColor CmnThemeGetFillColorOrFormDefault(CMN_THEME_ACCESSOR_ARGS)
{
    return OrFormDefault(CMN_LOOKUP, name, &CLayout::m_FillColor, automatic, kTransparent);
}
CCmnFormBoxFillStyle CmnThemeGetFillStyleOrFormDefault(CMN_THEME_ACCESSOR_ARGS)
{
    return OrFormDefault(CMN_LOOKUP, name, &CLayout::m_FillStyle, automatic, kNoFill);
}
CCmnFormBoxRectExtents CmnThemeGetPaddingOrFormDefault(CMN_THEME_ACCESSOR_ARGS)
{
    return OrFormDefault(CMN_LOOKUP, name, &CLayout::m_Padding, automatic, CmnDefaultPadding());
}
CCmnFormBoxTextAlign CmnThemeGetTextAlignOrFormDefault(CMN_THEME_ACCESSOR_ARGS)
{
    return OrFormDefault(CMN_LOOKUP, name, &CLayout::m_TextAlign, automatic, kCentred);
}
QColor CmnThemeGetTextColorOrFormDefault(CMN_THEME_ACCESSOR_ARGS)
{
    return OrFormDefault(CMN_LOOKUP, name, &CLayout::m_TextColor, automatic, kBlack);
}
QString CmnThemeGetTextFaceOrFormDefault(CMN_THEME_ACCESSOR_ARGS)
{
    return OrFormDefault(CMN_LOOKUP, name, &CLayout::m_TextFace, automatic, QString());
}
QString CmnThemeGetTextSizeOrFormDefault(CMN_THEME_ACCESSOR_ARGS)
{
    return OrFormDefault(CMN_LOOKUP, name, &CLayout::m_TextSize, automatic, CmnDefaultTextSize());
}
QString CmnThemeGetTextSizeOrScaledFormDefault(CMN_THEME_ACCESSOR_ARGS)
{
    const CLookup lookup = CMN_LOOKUP;
    // Only the fallback is scaled. Example: "X" inherits its size and "CMN-DEFAULT" holds S, so
    // the result is CmnScaleFontSize(S, 160); with neither holding a size, the built-in size is
    // scaled the same way.
    return OwnOr(lookup, name, &CLayout::m_TextSize, automatic, [&] {
        return CmnScaleFontSize(Plain(lookup, kCmnFormDefault, &CLayout::m_TextSize, false, CmnDefaultTextSize()),
                                kTitlePercent);
    });
}

// For one part, this expands to seven OrPart accessors, a border-style accessor that skips
// "CMN-DEFAULT", and a file-local helper, Part##ScaledTextSize. The helper scales whatever the
// part chain yields by a given percent.
#define CMN_PART_ACCESSORS(Part, HasPart, PartName)                                                         \
    QColor CmnThemeGetBorderColorOr##Part(CMN_THEME_ACCESSOR_ARGS)                                          \
    {                                                                                                       \
        return OrPart(CMN_LOOKUP, names.HasPart, PartName, name, &CLayout::m_BorderColor, automatic, kBlack); \
    }                                                                                                       \
    QColor CmnThemeGetFillColorOr##Part(CMN_THEME_ACCESSOR_ARGS)                                            \
    {                                                                                                       \
        return OrPart(CMN_LOOKUP, names.HasPart, PartName, name, &CLayout::m_FillColor, automatic, kTransparent); \
    }                                                                                                       \
    CCmnFormBoxFillStyle CmnThemeGetFillStyleOr##Part(CMN_THEME_ACCESSOR_ARGS)                              \
    {                                                                                                       \
        return OrPart(CMN_LOOKUP, names.HasPart, PartName, name, &CLayout::m_FillStyle, automatic, kNoFill); \
    }                                                                                                       \
    CCmnFormBoxRectExtents CmnThemeGetPaddingOr##Part(CMN_THEME_ACCESSOR_ARGS)                              \
    {                                                                                                       \
        return OrPart(CMN_LOOKUP, names.HasPart, PartName, name, &CLayout::m_Padding, automatic,           \
                      CmnDefaultPadding());                                                                 \
    }                                                                                                       \
    CCmnFormBoxTextAlign CmnThemeGetTextAlignOr##Part(CMN_THEME_ACCESSOR_ARGS)                              \
    {                                                                                                       \
        return OrPart(CMN_LOOKUP, names.HasPart, PartName, name, &CLayout::m_TextAlign, automatic, kCentred); \
    }                                                                                                       \
    QColor CmnThemeGetTextColorOr##Part(CMN_THEME_ACCESSOR_ARGS)                                            \
    {                                                                                                       \
        return OrPart(CMN_LOOKUP, names.HasPart, PartName, name, &CLayout::m_TextColor, automatic, kBlack); \
    }                                                                                                       \
    QString CmnThemeGetTextFaceOr##Part(CMN_THEME_ACCESSOR_ARGS)                                            \
    {                                                                                                       \
        return OrPart(CMN_LOOKUP, names.HasPart, PartName, name, &CLayout::m_TextFace, automatic, QString()); \
    }                                                                                                       \
    CCmnFormBoxBorderStyle CmnThemeGetBorderStyleOr##Part(CMN_THEME_ACCESSOR_ARGS)                          \
    {                                                                                                       \
        const CLookup lookup = CMN_LOOKUP;                                                                  \
        return OwnOr(lookup, name, &CLayout::m_BorderStyle, automatic, [&] {                                \
            return names.HasPart ? Plain(lookup, PartName, &CLayout::m_BorderStyle, false, kThinRoundedBorder) \
                                 : kThinRoundedBorder;                                                      \
        });                                                                                                 \
    }                                                                                                       \
    static QString Part##ScaledTextSize(CMN_THEME_ACCESSOR_ARGS, qint32 percent)                          \
    {                                                                                                       \
        const CLookup lookup = CMN_LOOKUP;                                                                  \
        return OwnOr(lookup, name, &CLayout::m_TextSize, automatic, [&] {                                   \
            return CmnScaleFontSize(OrFormDefault(lookup, names.HasPart ? PartName : kCmnFormDefault,          \
                                                  &CLayout::m_TextSize, false, CmnDefaultTextSize()),       \
                                    percent);                                                               \
        });                                                                                                 \
    }

// Header and Footer each get the full set. Whether a form has the part comes from its
// CCmnThemedFormBoxNames at call time, not from the theme.
CMN_PART_ACCESSORS(Header, m_HasHeader, kCmnHeader)
CMN_PART_ACCESSORS(Footer, m_HasFooter, kCmnFooter)

QString CmnThemeGetPicBoxTextSizeOrHeader(CMN_THEME_ACCESSOR_ARGS)
{
    // Example: "X" inherits its size, the form has a header and "CMN-HEADER" holds size S, so the
    // result is CmnScaleFontSize(S, 140). With automatic set, the same fallback is used without
    // reading "X".
    return HeaderScaledTextSize(theme, defaultTheme, name, names, nullptr, automatic, kPictureBoxPercent);
}

QString CmnThemeGetTitleTextSizeOrHeader(CMN_THEME_ACCESSOR_ARGS)
{
    return HeaderScaledTextSize(theme, defaultTheme, name, names, nullptr, automatic, kTitlePercent);
}

QString CmnThemeGetDetailsTextSizeOrHeader(CMN_THEME_ACCESSOR_ARGS)
{
    return HeaderScaledTextSize(theme, defaultTheme, name, names, nullptr, automatic, kDetailsPercent);
}

// The footer text size is scaled by kPictureBoxPercent; an own size on the named element is
// returned unscaled.
QString CmnThemeGetTextSizeOrFooter(CMN_THEME_ACCESSOR_ARGS)
{
    return FooterScaledTextSize(theme, defaultTheme, name, names, nullptr, automatic, kPictureBoxPercent);
}
