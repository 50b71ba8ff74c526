/*
 * Answers each property of an ancestor cell by gathering the chart's layout levels with Levels,
 * then asking FirstOwn for the first level that sets the property itself. Generation accessors try
 * the generation level and otherwise call the matching size accessor with automatic off. The size
 * accessor tries the size level and then a default-level accessor on the element. Padding, gap,
 * picture position and text scale have no default-level step: they end in a value scaled by the
 * chart size or in a built-in constant. No state is kept between calls, so levels are looked up
 * again on each call that needs them.
 */
#include "bioancestorcellaccessors.h"

#include "biothemedformwithancestrypanelscelllayout.h"
#include "cmntheme.h"
#include "cmnthemeaccessors.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

namespace {

using CLayout = CCmnThemedFormBoxGenericLayout;
// A pointer to one TCmnThemeProperty member of the layout, so that a single FirstOwn serves every
// property: level->*member reads that member on whichever level is being tried.
template <typename T>
using TMember = TCmnThemeProperty<T> CLayout::*;

const CCmnFormBoxPicturePos kNoPicture{CCmnMetric(), 0, 0, 100};
const CCmnMetric kBuiltInGap(0, 0.15);

// The three levels of a chart's cell layout element; each null when absent.
struct CLevels
{
    const CLayout *m_Generation = nullptr;
    const CLayout *m_Size = nullptr;
    const CLayout *m_Default = nullptr;
};

// Looks the element up by name in the theme, passing the default theme along, and takes its
// generic layout as the default level. The size and generation levels exist only when the element
// is a cell layout element. For any other element, or none, they stay null and the accessors fall
// through to their later steps.
CLevels Levels(CCmnTheme &theme, const CCmnTheme &defaultTheme, const QString &name, qint32 n, qint32 g)
{
    CLevels levels;
    if (const CCmnThemeElt *element = theme.GetElt(name, defaultTheme)) {
        levels.m_Default = element->GenericLayout();
        if (const auto *cells = dynamic_cast<const CBioThemedFormWithAncestryPanelsCellLayoutElt *>(element)) {
            levels.m_Size = cells->m_Payload.SizeLayout(n);
            levels.m_Generation = cells->m_Payload.GenLayout(n, g);
        }
    }
    return levels;
}

// Tries the levels in list order and returns the value of the first one that is non-null and does
// not inherit. A null level is skipped, so a missing element or an automatic skip just moves on.
// An empty result means no level set the property, and the caller supplies its own fallback.
template <typename T>
std::optional<T> FirstOwn(std::initializer_list<const CLayout *> levels, TMember<T> member)
{
    for (const CLayout *level : levels) {
        if (level && !(level->*member).m_Inherit)
            return (level->*member).m_Value;
    }
    return std::nullopt;
}

// Turns a level into null when skip is set; this is how `automatic` drops that level from
// FirstOwn's list.
const CLayout *Unless(bool skip, const CLayout *level)
{
    return skip ? nullptr : level;
}

// The padding and gap of the smaller charts shrink with each generation added.
double PaddingFactor(qint32 n)
{
    // n = 1 gives 0.6, n = 4 gives 0.3 and n = 6 gives 0.1; callers clamp n to
    // 1..kBioCellChartSizes first.
    return (7 - n) * 0.6 / 6;
}
double GapFactor(qint32 n)
{
    // n = 1 gives 0.4, n = 4 gives 0.2 and n = 6 gives about 0.067.
    return (7 - n) * 0.4 / 6;
}

} // namespace

#define BIO_CELL_SIZE_ARGS                                                                                   \
    CCmnTheme &theme, const CCmnTheme &defaultTheme, const QString &name, const CCmnThemedFormBoxNames &names, \
        const CCmnThemedFormAutoParams *params, qint32 n, bool automatic
#define BIO_CELL_ARGS                                                                                        \
    CCmnTheme &theme, const CCmnTheme &defaultTheme, const QString &name, const CCmnThemedFormBoxNames &names, \
        const CCmnThemedFormAutoParams *params, qint32 n, qint32 g, bool automatic
// Size accessors pass 0 for g because they read only the size level.
#define BIO_LEVELS(g) const CLevels levels = Levels(theme, defaultTheme, name, n, g)
// Asks the form-wide default element, with automatic off, rather than the chart's own element.
#define BIO_FORM_DEFAULT(accessor) accessor(theme, defaultTheme, kCmnFormDefault, names, params, false)

// The size level, else the element's default level through the look-up the
// cell defaults dialog shows, which falls back on "CMN-DEFAULT" where it says so.
#define BIO_SIZE_OR_DEFAULT_LEVEL(member, defaultLevel)                                                      \
    BIO_LEVELS(0);                                                                                           \
    return FirstOwn({Unless(automatic, levels.m_Size)}, &CLayout::member)                                   \
        .value_or(defaultLevel(theme, defaultTheme, name, names, params, false))

// Each size accessor below tries the size level unless automatic, else the element's default-level
// accessor. That fallback is evaluated even when the size level answers, since value_or takes its
// argument as a value.
QString BioCellSizeLayoutGetTextFace(BIO_CELL_SIZE_ARGS)
{
    BIO_SIZE_OR_DEFAULT_LEVEL(m_TextFace, CmnThemeGetTextFaceOrFormDefault);
}

QString BioCellSizeLayoutGetTextSize(BIO_CELL_SIZE_ARGS)
{
    BIO_SIZE_OR_DEFAULT_LEVEL(m_TextSize, CmnThemeGetTextSizeOrFormDefault);
}

CCmnFormBoxBorderStyle BioCellSizeLayoutGetBorderStyle(BIO_CELL_SIZE_ARGS)
{
    BIO_SIZE_OR_DEFAULT_LEVEL(m_BorderStyle, CmnThemeGetBorderStyle);
}

CCmnFormBoxTextAlign BioCellSizeLayoutGetTextAlign(BIO_CELL_SIZE_ARGS)
{
    BIO_SIZE_OR_DEFAULT_LEVEL(m_TextAlign, CmnThemeGetTextAlign);
}

QColor BioCellSizeLayoutGetBorderColor(BIO_CELL_SIZE_ARGS)
{
    BIO_SIZE_OR_DEFAULT_LEVEL(m_BorderColor, CmnThemeGetBorderColorOrFormDefault);
}

QColor BioCellSizeLayoutGetFillColor(BIO_CELL_SIZE_ARGS)
{
    BIO_SIZE_OR_DEFAULT_LEVEL(m_FillColor, CmnThemeGetFillColorOrFormDefault);
}

CCmnFormBoxFillStyle BioCellSizeLayoutGetFillStyle(BIO_CELL_SIZE_ARGS)
{
    BIO_SIZE_OR_DEFAULT_LEVEL(m_FillStyle, CmnThemeGetFillStyleOrFormDefault);
}

QColor BioCellSizeLayoutGetTextColor(BIO_CELL_SIZE_ARGS)
{
    BIO_SIZE_OR_DEFAULT_LEVEL(m_TextColor, CmnThemeGetTextColorOrFormDefault);
}

// There is no default level here: without a size-level position, the built-in kNoPicture is
// returned.
CCmnFormBoxPicturePos BioCellSizeLayoutGetPicturePos(BIO_CELL_SIZE_ARGS)
{
    Q_UNUSED(names);
    Q_UNUSED(params);
    BIO_LEVELS(0);
    return FirstOwn({Unless(automatic, levels.m_Size)}, &CLayout::m_PicturePos).value_or(kNoPicture);
}

CCmnMetric BioCellSizeLayoutGetBoxGap(BIO_CELL_SIZE_ARGS)
{
    // With automatic, the size level is skipped and so is the form default, unlike in the other
    // accessors.
    if (!automatic) {
        BIO_LEVELS(0);
        if (const auto own = FirstOwn({levels.m_Size}, &CLayout::m_SingleExtent))
            return *own;
    }
    const CCmnMetric gap = automatic ? kBuiltInGap : BIO_FORM_DEFAULT(CmnThemeGetSingleExtent);
    // Both sources are scaled by the chart size; for example, the built-in 0.15 with n = 4 becomes
    // 0.15 × 0.2 = 0.03.
    return gap.Scaled(GapFactor(std::clamp(n, 1, kBioCellChartSizes)));
}

// Only the generation level can set padding; the size and element-default levels are not
// consulted.
CCmnFormBoxRectExtents BioCellLayoutGetPadding(BIO_CELL_ARGS)
{
    BIO_LEVELS(g);
    if (const auto own = FirstOwn({Unless(automatic, levels.m_Generation)}, &CLayout::m_Padding))
        return *own;
    // With n = 4, each side is 0.3 of the form-default padding; with n = 6 it is 0.1.
    const double factor = PaddingFactor(std::clamp(n, 1, kBioCellChartSizes));
    const CCmnFormBoxRectExtents padding = BIO_FORM_DEFAULT(CmnThemeGetPadding);
    return {padding.m_Left.Scaled(factor), padding.m_Top.Scaled(factor), padding.m_Right.Scaled(factor),
            padding.m_Bottom.Scaled(factor)};
}

// Passing false to the size accessor means `automatic` here skips only the generation level, and
// the size level still counts.
QColor BioCellLayoutGetBorderColor(BIO_CELL_ARGS)
{
    BIO_LEVELS(g);
    if (const auto own = FirstOwn({Unless(automatic, levels.m_Generation)}, &CLayout::m_BorderColor))
        return *own;
    return BioCellSizeLayoutGetBorderColor(theme, defaultTheme, name, names, params, n, false);
}

CCmnFormBoxBorderStyle BioCellLayoutGetBorderStyle(BIO_CELL_ARGS)
{
    BIO_LEVELS(g);
    if (const auto own = FirstOwn({Unless(automatic, levels.m_Generation)}, &CLayout::m_BorderStyle))
        return *own;
    return BioCellSizeLayoutGetBorderStyle(theme, defaultTheme, name, names, params, n, false);
}

QColor BioCellLayoutGetFillColor(BIO_CELL_ARGS)
{
    BIO_LEVELS(g);
    if (const auto own = FirstOwn({Unless(automatic, levels.m_Generation)}, &CLayout::m_FillColor))
        return *own;
    return BioCellSizeLayoutGetFillColor(theme, defaultTheme, name, names, params, n, false);
}

CCmnFormBoxFillStyle BioCellLayoutGetFillStyle(BIO_CELL_ARGS)
{
    BIO_LEVELS(g);
    if (const auto own = FirstOwn({Unless(automatic, levels.m_Generation)}, &CLayout::m_FillStyle))
        return *own;
    return BioCellSizeLayoutGetFillStyle(theme, defaultTheme, name, names, params, n, false);
}

QColor BioCellLayoutGetTextColor(BIO_CELL_ARGS)
{
    BIO_LEVELS(g);
    if (const auto own = FirstOwn({Unless(automatic, levels.m_Generation)}, &CLayout::m_TextColor))
        return *own;
    return BioCellSizeLayoutGetTextColor(theme, defaultTheme, name, names, params, n, false);
}

CCmnFormBoxTextAlign BioCellLayoutGetTextAlign(BIO_CELL_ARGS)
{
    BIO_LEVELS(g);
    if (const auto own = FirstOwn({Unless(automatic, levels.m_Generation)}, &CLayout::m_TextAlign))
        return *own;
    return BioCellSizeLayoutGetTextAlign(theme, defaultTheme, name, names, params, n, false);
}

CCmnFormBoxPicturePos BioCellLayoutGetPicturePos(BIO_CELL_ARGS)
{
    BIO_LEVELS(g);
    if (const auto own = FirstOwn({Unless(automatic, levels.m_Generation)}, &CLayout::m_PicturePos))
        return *own;
    return BioCellSizeLayoutGetPicturePos(theme, defaultTheme, name, names, params, n, false);
}

// Text scale has no size or default level, and its automatic value depends on both n and g.
double BioCellLayoutGetTextScale(BIO_CELL_ARGS)
{
    Q_UNUSED(names);
    Q_UNUSED(params);
    BIO_LEVELS(g);
    return FirstOwn({Unless(automatic, levels.m_Generation)}, &CLayout::m_TextScale)
        .value_or(BioAncestorCellAutoTextScale(n, g));
}

// A straight run from `first` at g = 0 to `last` at g = n - 1. For n = 4, first = 0.44 and last =
// 0.5 / 2 - 0.5 = -0.25, so g = 0 gives 0.44, g = 3 gives -0.25, and g = 1 and 2 fall between.
double BioAncestorCellAutoTextScale(qint32 n, qint32 g)
{
    // A one-generation chart has nothing to spread, and n - 1 would be zero in the division below.
    if (n <= 1)
        return 0.0;
    // `first` drops to 0 from n = 6 on; `last` is 0 for n = 2 and 3, since its divisor is held at
    // 1 or more.
    const double first = 0.22 * std::max(6 - n, 0);
    const double last = 0.5 / std::max(n - 2, 1) - 0.5;
    return last + (n - 1 - g) * (first - last) / (n - 1);
}
