/*
 * Opens the settings dialog of one box of a breeding form. Each public command picks a dialog
 * type, the two theme element names and a title, then goes through EditBox or straight to Exec.
 * Exec builds the dialog on a copy of the current theme, lets a `prepare` lambda set it up, and
 * hands the run to the host. After an accepted run it calls the `accepted` lambda. The hint passed
 * with each run says how much of an ancestry chart the edit concerns. The view's themes, and
 * making an edited copy current, are reached only through IBioRegBoxSettingsHost.
 */
#include "bioregboxsettingscommands.h"

#include "bioregboxsettingshost.h"
#include "bioregformcommandhost.h"
#include "bioregpedigree.h"
#include "bioregthemedformboxpropertiesdialog.h"
#include "bioregthemedformwithancestrypanels.h"
#include "bioregthemedformwithancestrypanelsboxpropertiesdialog.h"
#include "bioregthemedformwithancestrypanelscelldefaultboxpropertiesdialog.h"
#include "bioregthemedformwithancestrypanelscellspecificgenofgensboxpropertiesdialog.h"
#include "bioregthemedformwithancestrypanelscellspecificgensboxpropertiesdialog.h"
#include "bioregthemedformwithancestrypanelssettings.h"
#include "bioregtrialmating.h"
#include "bioterminology.h"

namespace {

// How much of an ancestry chart an edited element concerns: every generation
// (also what the boxes outside the chart pass), the cells of the chart size
// shown (which may change the gap fixed when the chart was built: rebuilt), or,
// from 0 up, one generation.
constexpr qint32 kBoxSettingsAllGenerations = -2;
// Both values are negative, so they cannot clash with a generation index, which counts up from 0.
// AncestorCellGenOfGens passes its generation in the same hint slot.
constexpr qint32 kBoxSettingsChartSize = -1;

} // namespace

CBioRegBoxSettingsCommands::CBioRegBoxSettingsCommands(IBioRegFormCommandHost &view, IBioRegBoxSettingsHost &dialogs)
    : m_View(view)
    , m_Dialogs(dialogs)
{
}

template <typename TDialog, typename TPrepare, typename TAccepted>
bool CBioRegBoxSettingsCommands::Exec(const QPoint &position, const QSharedPointer<CBioRegThemedForm> &form,
                                      const QString &layoutElt, const QString &dataElt, const QString &title,
                                      qint32 hint, TPrepare prepare, TAccepted accepted)
{
    // With no form or no theme set there is nothing to edit, so no dialog is built and the answer
    // is false.
    if (!form || !m_Dialogs.Themes())
        return false;
    // Held: an accepted dialog may build the form again, which drops the view's pointer.
    const QSharedPointer<CBioRegThemedForm> keep = form;
    // `edited` is a value copy of the current theme, and the dialog edits it. The host makes it
    // current only on OK, so a cancelled dialog leaves the current theme as it was.
    CCmnTheme edited = m_Dialogs.GetCurrentTheme();
    TDialog dialog(edited, m_Dialogs.GetFallbackTheme(), layoutElt, dataElt, keep->BoxNames(), m_Dialogs.AutoParams(),
                   m_View.GetWidget());
    // `prepare` runs before the dialog is shown, so a value it sets, such as the chart's
    // generation count, is in place when the dialog opens.
    prepare(dialog);
    // The dialog is passed twice: once as the dialog to run, and once as the element list the host
    // applies on OK. The run lambda calls ExecAndApply. The hint tells the form how much of the
    // chart the applied edit concerns.
    if (!m_Dialogs.RunBoxSettingsDialog(dialog, dialog, edited, title, position,
                                [&dialog] { return dialog.ExecAndApply(); }, hint))
        return false;
    // Runs only after acceptance, once the host has applied the edits. AncestorsBox uses it to
    // warn about picture cropping.
    accepted(dialog);
    return true;
}

template <typename TDialog>
bool CBioRegBoxSettingsCommands::EditBox(const QPoint &position, const QSharedPointer<CBioRegThemedForm> &form,
                                         const QString &stem, const QString &title)
{
    // A missing form answers false. Otherwise the answer is true whether or not the dialog was
    // accepted, as with every command here.
    if (!form)
        return false;
    (void)Exec<TDialog>(position, form, stem + QStringLiteral("-LAYOUT"), stem + QStringLiteral("-DATA"), title,
                        kBoxSettingsAllGenerations, [](TDialog &) {});
    return true;
}

bool CBioRegBoxSettingsCommands::CoverSheetTitle(const QPoint &position)
{
    // The stem expands to the elements COVERSHEET-TITLE-LAYOUT and COVERSHEET-TITLE-DATA.
    return EditBox<CBioRegCoverSheetTitleBoxPropertiesDialog>(position, m_View.BioForm(),
                                                              QStringLiteral("COVERSHEET-TITLE"),
                                                              QStringLiteral("Title Settings"));
}

bool CBioRegBoxSettingsCommands::CoverSheetReverse(const QPoint &position)
{
    return EditBox<CBioRegCoverSheetReverseBoxPropertiesDialog>(position, m_View.BioForm(),
                                                                QStringLiteral("COVERSHEET-REVERSE"),
                                                                QStringLiteral("Reverse (Back Page) Settings"));
}

bool CBioRegBoxSettingsCommands::CoverSheetFlap(const QPoint &position)
{
    return EditBox<CBioRegCoverSheetFlapBoxPropertiesDialog>(position, m_View.BioForm(),
                                                             QStringLiteral("COVERSHEET-FLAP"),
                                                             QStringLiteral("Inside Flap Settings"));
}

bool CBioRegBoxSettingsCommands::CoverSheetPic(const QPoint &position)
{
    // The photo dialog type is shared with PedigreePic and TrialMatingParentPic; only the form and
    // the element names differ. The title comes out as "Photo Settings".
    return EditBox<CBioRegThemedFormIndividualPicBoxPropertiesDialog>(
        position, m_View.BioForm(), QStringLiteral("COVERSHEET-PIC"),
        QStringLiteral("%1 Settings").arg(QStringLiteral("Photo")));
}

bool CBioRegBoxSettingsCommands::PedigreeTitle(const QPoint &position)
{
    // The form comes from m_View.Pedigree(), so EditBox answers false while no pedigree is shown.
    return EditBox<CBioRegPedigreeTitleBoxPropertiesDialog>(position, m_View.Pedigree(),
                                                            QStringLiteral("PEDIGREE-TITLE"),
                                                            QStringLiteral("Title Settings"));
}

bool CBioRegBoxSettingsCommands::PedigreeDetails(const QPoint &position)
{
    return EditBox<CBioRegPedigreeDetailsBoxPropertiesDialog>(position, m_View.Pedigree(),
                                                              QStringLiteral("PEDIGREE-DETAILS"),
                                                              QStringLiteral("Details Settings"));
}

bool CBioRegBoxSettingsCommands::PedigreePic(const QPoint &position)
{
    return EditBox<CBioRegThemedFormIndividualPicBoxPropertiesDialog>(
        position, m_View.Pedigree(), QStringLiteral("PEDIGREE-PIC"),
        QStringLiteral("%1 Settings").arg(QStringLiteral("Photo")));
}

bool CBioRegBoxSettingsCommands::TrialMatingTitle(const QPoint &position)
{
    return EditBox<CBioRegTrialMatingTitleBoxPropertiesDialog>(position, m_View.TrialMating(),
                                                               QStringLiteral("TRIALMATING-TITLE"),
                                                               QStringLiteral("Title Settings"));
}

bool CBioRegBoxSettingsCommands::TrialMatingSireDetails(const QPoint &position)
{
    // The term picks both the word in the title and, in TrialMatingParentDetails, the dialog type.
    // The element names are passed whole rather than built from a stem.
    return TrialMatingParentDetails(position, kBioTermSire, QStringLiteral("TRIALMATING-SIREDETAILS-LAYOUT"),
                                    QStringLiteral("TRIALMATING-SIREDETAILS-DATA"));
}

bool CBioRegBoxSettingsCommands::TrialMatingDamDetails(const QPoint &position)
{
    return TrialMatingParentDetails(position, kBioTermDam, QStringLiteral("TRIALMATING-DAMDETAILS-LAYOUT"),
                                    QStringLiteral("TRIALMATING-DAMDETAILS-DATA"));
}

bool CBioRegBoxSettingsCommands::TrialMatingSirePic(const QPoint &position)
{
    return TrialMatingParentPic(position, kBioTermSire, QStringLiteral("TRIALMATING-SIREPIC-LAYOUT"),
                                QStringLiteral("TRIALMATING-SIREPIC-DATA"));
}

bool CBioRegBoxSettingsCommands::TrialMatingDamPic(const QPoint &position)
{
    return TrialMatingParentPic(position, kBioTermDam, QStringLiteral("TRIALMATING-DAMPIC-LAYOUT"),
                                QStringLiteral("TRIALMATING-DAMPIC-DATA"));
}

bool CBioRegBoxSettingsCommands::TrialMatingParentDetails(const QPoint &position, qint32 term,
                                                          const QString &layoutElt, const QString &dataElt)
{
    if (!m_View.TrialMating())
        return false;
    // The parent's word comes from GetBioTerm and is followed by " Details Settings".
    const QString title = QStringLiteral("%1 Details Settings").arg(GetBioTerm(term));
    // A single generic no-op lambda serves both branches, since each branch instantiates Exec with
    // its own dialog type.
    const auto none = [](auto &) {};
    // Any term other than the sire's gets the dam's dialog.
    if (term == kBioTermSire)
        (void)Exec<CBioRegTrialMatingSireDetailsBoxPropertiesDialog>(position, m_View.TrialMating(), layoutElt,
                                                                     dataElt, title, kBoxSettingsAllGenerations,
                                                                     none);
    else
        (void)Exec<CBioRegTrialMatingDamDetailsBoxPropertiesDialog>(position, m_View.TrialMating(), layoutElt,
                                                                    dataElt, title, kBoxSettingsAllGenerations,
                                                                    none);
    return true;
}

bool CBioRegBoxSettingsCommands::TrialMatingParentPic(const QPoint &position, qint32 term, const QString &layoutElt,
                                                      const QString &dataElt)
{
    if (!m_View.TrialMating())
        return false;
    (void)Exec<CBioRegThemedFormIndividualPicBoxPropertiesDialog>(
        position, m_View.TrialMating(), layoutElt, dataElt,
        QStringLiteral("%1 %2 Settings").arg(GetBioTerm(term), QStringLiteral("Photo")), kBoxSettingsAllGenerations,
        [](auto &) {});
    return true;
}

bool CBioRegBoxSettingsCommands::AncestorsBox(const QPoint &position)
{
    // The element names come from whichever shown form carries the ancestry chart, not from fixed
    // strings.
    const QSharedPointer<CBioRegThemedFormWithAncestryPanels> form = m_View.FormWithAncestryPanels();
    if (!form)
        return false;
    (void)Exec<CBioRegThemedFormWithAncestryPanelsBoxPropertiesDialog>(
        position, form, form->LayoutEltName(), form->DataEltName(), QStringLiteral("Ancestors Box Settings"),
        kBoxSettingsAllGenerations, [](auto &) {},
        [this, position](CBioRegThemedFormWithAncestryPanelsBoxPropertiesDialog &dialog) {
            // The warning follows only an accepted run whose dialog reports a picture. `position`
            // is captured so that the warning appears where the dialog did.
            if (dialog.HasPicture())
                m_Dialogs.WarnBoxPictureCropping(position,
                                           QStringLiteral("a %1 for the ancestor").arg(QStringLiteral("photo")),
                                           QStringLiteral("the box in which it is displayed"));
        });
    return true;
}

bool CBioRegBoxSettingsCommands::AncestorCellDefault(const QPoint &position)
{
    const QSharedPointer<CBioRegThemedFormWithAncestryPanels> form = m_View.FormWithAncestryPanels();
    if (!form)
        return false;
    (void)Exec<CBioRegThemedFormWithAncestryPanelsCellDefaultBoxPropertiesDialog>(
        position, form, form->CellLayoutEltName(), form->CellDataEltName(), QString(), kBoxSettingsAllGenerations,
        [](auto &) {});
    return true;
}

bool CBioRegBoxSettingsCommands::AncestorCellGens(const QPoint &position)
{
    const QSharedPointer<CBioRegThemedFormWithAncestryPanels> form = m_View.FormWithAncestryPanels();
    if (!form)
        return false;
    // The chart's generation count is read before the dialog opens and reaches the dialog through
    // `prepare`. The chart-size hint tells the host that the edit covers the cells of the chart
    // size shown.
    const qint32 generations = form->AncestrySettings()->m_Generations;
    (void)Exec<CBioRegThemedFormWithAncestryPanelsCellSpecificGensBoxPropertiesDialog>(
        position, form, form->CellLayoutEltName(), form->CellDataEltName(), QString(), kBoxSettingsChartSize,
        [generations](auto &dialog) { dialog.SetGens(generations); });
    return true;
}

bool CBioRegBoxSettingsCommands::AncestorCellGenOfGens(const QPoint &position, qint32 generation)
{
    const QSharedPointer<CBioRegThemedFormWithAncestryPanels> form = m_View.FormWithAncestryPanels();
    if (!form)
        return false;
    // Here the hint is the generation itself (0 for the root's parents), so only that column's
    // cells are concerned. The dialog gets both numbers, for example generation 2 of a
    // 4-generation chart.
    const qint32 generations = form->AncestrySettings()->m_Generations;
    (void)Exec<CBioRegThemedFormWithAncestryPanelsCellSpecificGenOfGensBoxPropertiesDialog>(
        position, form, form->CellLayoutEltName(), form->CellDataEltName(), QString(), generation,
        [generations, generation](auto &dialog) { dialog.SetGenOfGens(generations, generation); });
    return true;
}
