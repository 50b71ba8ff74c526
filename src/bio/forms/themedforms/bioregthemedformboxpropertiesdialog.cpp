/*
 * Defines the shared base of the breeding-form box property dialogs and, through one macro, each
 * concrete dialog. Each dialog hands its own class name to the base as the help page stem and runs
 * the base with one of the grab's static layout accessor sets. The base constructor adds the data
 * element to the edited names and builds the tabs; ExecAndApplyWith runs them through the mixin.
 */
#include "bioregthemedformboxpropertiesdialog.h"

#include "bioregthemedformboxgrab.h"

CBioRegThemedFormBoxPropertiesDialog::CBioRegThemedFormBoxPropertiesDialog(
    const QString &helpPageStem, CCmnTheme &theme, const CCmnTheme &defaultTheme, const QString &layoutEltName,
    const QString &dataEltName, const CCmnThemedFormBoxNames &boxNames, const CCmnThemedFormAutoParams &autoParams,
    QWidget *parent)
    : CCmnThemedFormBoxPropertiesTabDialog(theme, defaultTheme, layoutEltName, boxNames, autoParams, parent)
    , CCmnThemedFormBoxGenericPropertiesTabsMixin(dataEltName)
{
    // The data element joins the layout element among the names the dialog edits, so an accepted
    // dialog writes into both.
    m_EltNames.append(dataEltName);
    // The tabs are built only once the element list holds the data element.
    CreateTabs(this, helpPageStem, false);
}

int CBioRegThemedFormBoxPropertiesDialog::ExecAndApplyWith(const CCmnThemedFormBoxLayoutAccessors &accessors)
{
    // The dialog's result is passed through unchanged, 1 meaning accepted.
    return ExecTabsAndApply(*this, accessors);
}

// Each expansion defines the constructor and ExecAndApply of Class: #Class turns the class name
// into the help page stem, so the pedigree title dialog's pages are looked up under
// "CBioRegPedigreeTitleBoxPropertiesDialog", and Accessors names a static layout function of
// CBioRegThemedFormBoxGrab.
#define BIO_BOX_PROPERTIES_DIALOG(Class, Accessors)                                                          \
    Class::Class(CCmnTheme &theme, const CCmnTheme &defaultTheme, const QString &layoutEltName,             \
                 const QString &dataEltName, const CCmnThemedFormBoxNames &boxNames,                        \
                 const CCmnThemedFormAutoParams &autoParams, QWidget *parent)                               \
        : CBioRegThemedFormBoxPropertiesDialog(QStringLiteral(#Class), theme, defaultTheme, layoutEltName,  \
                                               dataEltName, boxNames, autoParams, parent)                   \
    {                                                                                                         \
    }                                                                                                         \
    int Class::ExecAndApply() { return ExecAndApplyWith(CBioRegThemedFormBoxGrab::Accessors()); }

// Each dialog takes the accessors of the grab of the same box, so the reverse and flap share
// CoverTextLayout, and both trial-mating parents share DetailsLayout.
BIO_BOX_PROPERTIES_DIALOG(CBioRegCoverSheetReverseBoxPropertiesDialog, CoverTextLayout)
BIO_BOX_PROPERTIES_DIALOG(CBioRegCoverSheetFlapBoxPropertiesDialog, CoverTextLayout)
BIO_BOX_PROPERTIES_DIALOG(CBioRegCoverSheetTitleBoxPropertiesDialog, CoverTitleLayout)
BIO_BOX_PROPERTIES_DIALOG(CBioRegPedigreeTitleBoxPropertiesDialog, TitleLayout)
BIO_BOX_PROPERTIES_DIALOG(CBioRegTrialMatingTitleBoxPropertiesDialog, TitleLayout)
BIO_BOX_PROPERTIES_DIALOG(CBioRegPedigreeDetailsBoxPropertiesDialog, DetailsLayout)
BIO_BOX_PROPERTIES_DIALOG(CBioRegTrialMatingSireDetailsBoxPropertiesDialog, DetailsLayout)
BIO_BOX_PROPERTIES_DIALOG(CBioRegTrialMatingDamDetailsBoxPropertiesDialog, DetailsLayout)
BIO_BOX_PROPERTIES_DIALOG(CBioRegThemedFormIndividualPicBoxPropertiesDialog, PictureLayout)
