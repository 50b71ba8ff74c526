/*
 * Builds the built-in theme once: Fill adds the shared header and footer ornaments, then the cover
 * sheet, pedigree and trial mating boxes, each as a layout element and usually a matching data
 * element made by the exported makers. BioGetDefaultTheme keeps the result in a function-local
 * static, so the filling lambda runs on the first call and every later call returns the same
 * object. The title, footer and details makers build their texts with QString::arg and the
 * terminology's built-in words, and the same makers are used outside this file.
 */
#include "biodefaulttheme.h"

#include "bioterminology.h"
#include "biothemedformwithancestrypanelscelllayout.h"
#include "cmntheme.h"
#include "cmnthemedformboxgenericdataelt.h"
#include "cmnthemedformboxgenericlayoutelt.h"

namespace {

// The species' own words never enter the built-in texts.
QString BuiltInWord(int term)
{
    return GetBioTerm(term, BioTermBuiltIn);
}

void AddLayout(CCmnTheme &theme, const char *name)
{
    theme.AddElt(BioNewLayoutElt(QLatin1String(name)));
}

// text defaults to an empty QString, which the root, picture and ornament data elements keep, so
// only boxes given a built-in text start with content.
void AddData(CCmnTheme &theme, const char *name, const QString &text = QString())
{
    theme.AddElt(BioNewDataElt(QLatin1String(name), text));
}

void AddCells(CCmnTheme &theme, const char *panel)
{
    // Each ancestry panel gets one cell layout and one cell data element named from the panel:
    // "PEDIGREE-ANCESTORSPANEL0" yields "PEDIGREE-ANCESTORSPANEL0-CELLLAYOUT" and
    // "PEDIGREE-ANCESTORSPANEL0-CELLDATA".
    theme.AddElt(BioNewCellLayoutElt(QLatin1String(panel) + QStringLiteral("-CELLLAYOUT")));
    theme.AddElt(BioNewCellDataElt(QLatin1String(panel) + QStringLiteral("-CELLDATA")));
}

void Fill(CCmnTheme &theme)
{
    AddLayout(theme, "CMN-DEFAULT");
    AddLayout(theme, "CMN-HEADER");
    AddLayout(theme, "CMN-FOOTER");
    AddLayout(theme, "CMN-RIGHTHEADERORNAMENT-LAYOUT");
    AddData(theme, "CMN-RIGHTHEADERORNAMENT-DATA");
    // The left ornament is the only element here made by the logo maker, so it alone starts with
    // the ";24;" text size; its data element stays empty like the right ornament's.
    theme.AddElt(BioNewLogoLayoutElt(QStringLiteral("CMN-LEFTHEADERORNAMENT-LAYOUT")));
    AddData(theme, "CMN-LEFTHEADERORNAMENT-DATA");

    AddLayout(theme, "COVERSHEET-TITLE-LAYOUT");
    AddData(theme, "COVERSHEET-TITLE-DATA", BioDefaultCoverSheetTitleText());
    AddLayout(theme, "COVERSHEET-REVERSE-LAYOUT");
    AddData(theme, "COVERSHEET-REVERSE-DATA", QStringLiteral("Click to edit reverse (back page) text"));
    AddLayout(theme, "COVERSHEET-FLAP-LAYOUT");
    AddData(theme, "COVERSHEET-FLAP-DATA", QStringLiteral("Click to edit inside flap text"));
    AddLayout(theme, "COVERSHEET-PIC-LAYOUT");
    AddData(theme, "COVERSHEET-PIC-DATA");

    AddLayout(theme, "PEDIGREE-ROOT-LAYOUT");
    AddData(theme, "PEDIGREE-ROOT-DATA");
    AddLayout(theme, "PEDIGREE-TITLE-LAYOUT");
    AddData(theme, "PEDIGREE-TITLE-DATA", BioDefaultPedigreeTitleText());
    AddLayout(theme, "PEDIGREE-DETAILS-LAYOUT");
    AddData(theme, "PEDIGREE-DETAILS-DATA", QStringLiteral("[$b * T]"));
    AddLayout(theme, "PEDIGREE-ANCESTORSPANEL0-LAYOUT");
    AddData(theme, "PEDIGREE-ANCESTORSPANEL0-DATA");
    AddCells(theme, "PEDIGREE-ANCESTORSPANEL0");
    AddLayout(theme, "PEDIGREE-PIC-LAYOUT");
    AddData(theme, "PEDIGREE-PIC-DATA");
    AddLayout(theme, "PEDIGREE-LEFTFOOTERORNAMENT-LAYOUT");
    AddData(theme, "PEDIGREE-LEFTFOOTERORNAMENT-DATA", BioDefaultPedigreeFooterText());

    AddLayout(theme, "TRIALMATING-ROOT-LAYOUT");
    AddData(theme, "TRIALMATING-ROOT-DATA");
    AddLayout(theme, "TRIALMATING-TITLE-LAYOUT");
    AddData(theme, "TRIALMATING-TITLE-DATA", BioDefaultTrialMatingTitleText());
    AddLayout(theme, "TRIALMATING-ANCESTORSPANEL0-LAYOUT");
    AddData(theme, "TRIALMATING-ANCESTORSPANEL0-DATA");
    AddCells(theme, "TRIALMATING-ANCESTORSPANEL0");
    AddLayout(theme, "TRIALMATING-SIREPIC-LAYOUT");
    AddData(theme, "TRIALMATING-SIREPIC-DATA");
    AddLayout(theme, "TRIALMATING-SIREDETAILS-LAYOUT");
    // The sire and dam details boxes get identical text from the same maker.
    AddData(theme, "TRIALMATING-SIREDETAILS-DATA", BioDefaultTrialMatingDetailsText());
    AddLayout(theme, "TRIALMATING-DAMPIC-LAYOUT");
    AddData(theme, "TRIALMATING-DAMPIC-DATA");
    AddLayout(theme, "TRIALMATING-DAMDETAILS-LAYOUT");
    AddData(theme, "TRIALMATING-DAMDETAILS-DATA", BioDefaultTrialMatingDetailsText());
}

} // namespace

const CCmnTheme &BioGetDefaultTheme()
{
    // A function-local static is initialised once, even when first called from several threads at
    // the same time, and being const it cannot be changed through the returned reference.
    static const CCmnTheme theme = [] {
        CCmnTheme filled;
        Fill(filled);
        return filled;
    }();
    return theme;
}

CCmnThemeElt *BioNewLayoutElt(const QString &name)
{
    return new CCmnThemedFormBoxGenericLayoutElt(name);
}

CCmnThemeElt *BioNewLogoLayoutElt(const QString &name)
{
    auto *logo = new CCmnThemedFormBoxGenericLayoutElt(name);
    // Only m_TextSize differs from a plain layout made by BioNewLayoutElt; every other property
    // keeps the value the constructor gives it.
    logo->m_Payload.m_TextSize = {false, QStringLiteral(";24;")};
    return logo;
}

CCmnThemeElt *BioNewDataElt(const QString &name, const QString &text)
{
    auto *element = new CCmnThemedFormBoxGenericDataElt(name);
    element->m_Payload.SetText(text, false);
    return element;
}

CCmnThemeElt *BioNewCellLayoutElt(const QString &name)
{
    return new CBioThemedFormWithAncestryPanelsCellLayoutElt(name);
}

CCmnThemeElt *BioNewCellDataElt(const QString &name)
{
    return new CBioThemedFormWithAncestryPanelsCellDataElt(name);
}

QString BioDefaultCoverSheetTitleText()
{
    // %1 becomes the built-in word for the name term, so the second line reads "[#" + word + "]";
    // the other bracketed fields are left as written.
    return QStringLiteral("{S 120}Pedigree Of{/S}\n{S 150}[#%1]{/S}\n{S 50}[$b * L]{/S}")
        .arg(BuiltInWord(kBioTermName));
}

QString BioDefaultPedigreeTitleText()
{
    return QStringLiteral("Pedigree Of\n{S 120}[#%1]{/S}\n{S 40}[$b * L]{/S}").arg(BuiltInWord(kBioTermName));
}

QString BioDefaultTrialMatingTitleText()
{
    // arg fills %1 with the sire word and %2 with the dam word in the order they are passed,
    // giving one field above the "x" line and one below it.
    return QStringLiteral("{S 120}Trial Mating Of{/S}\n{S 150}[#%1]{/S}\nx\n{S 150}[#%2]{/S}\n{S 50}[$b * L]{/S}")
        .arg(BuiltInWord(kBioTermSire), BuiltInWord(kBioTermDam));
}

QString BioDefaultPedigreeFooterText()
{
    return QStringLiteral("I certify this pedigree to be true.  Signed: ......................");
}

QString BioDefaultTrialMatingDetailsText()
{
    // Unlike the title texts, the field name here is the literal "Name" and does not go through
    // the terminology.
    return QStringLiteral("[#Name]:\n[$b * T]");
}
