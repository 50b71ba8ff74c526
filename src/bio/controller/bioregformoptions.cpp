/*
 * Connects the side panel's check boxes and its three combo boxes to the settings or remembered
 * state of the form shown. Each change goes through the host's RunDocumentCommand, along with
 * whether the needed form is shown. Inside that command a value is written only when it differs
 * from the stored one, and only then is the change reported. So choosing the current value again
 * reports nothing. Settings changes go to SettingsModified, while the ancestor highlight, which is
 * remembered state, goes to StickyStateModified with its own change id.
 */
#include "bioregformoptions.h"

#include "bioancestorhighlightcombobox.h"
#include "bioregcoversheet.h"
#include "bioregcoversheetsettings.h"
#include "bioregformkinds.h"
#include "bioregformviewhost.h"
#include "bioregpedigree.h"
#include "bioregpedigreesettings.h"
#include "bioregthemedformwithancestrypanels.h"
#include "bioregthemedformwithancestrypanelssettings.h"
#include "bioregthemedformwithancestrypanelsstickystate.h"
#include "bioregtrialmating.h"
#include "bioregtrialmatingsettings.h"
#include "cmncheckbox.h"
#include "cmncombobox.h"

#include <algorithm>

namespace {

// The box a check box switches: the flag in its form's settings.
template <typename TSettings>
void Switch(CBioRegFormViewHost &host, const QSharedPointer<CBioRegThemedForm> &form, bool TSettings::*flag,
            int state)
{
    // Any state other than 0 counts as on, so both checked and partially checked set the flag. If
    // the form's settings are not of TSettings, nothing changes.
    host.RunDocumentCommand(!form.isNull(), [&host, &form, flag, state] {
        const auto settings = form->Settings().template objectCast<TSettings>();
        if (!settings || settings.data()->*flag == (state != 0))
            return;
        settings.data()->*flag = state != 0;
        host.SettingsModified();
    });
}

} // namespace

CBioRegFormOptions::CBioRegFormOptions(CBioRegFormViewHost &host, CBioRegFormSidePanel &panel, QObject *context)
    : m_Host(host), m_Panel(panel)
{
    // Connects every ECheckBox value below CheckBoxCount, each capturing its own box by value.
    for (int which = 0; which < CBioRegFormSidePanel::CheckBoxCount; ++which) {
        const auto box = CBioRegFormSidePanel::ECheckBox(which);
        QObject::connect(panel.CheckBox(box), &QCheckBox::stateChanged, context,
                         [this, box](int state) { SwitchBox(box, state); });
    }
    QObject::connect(panel.CoverSheetStyleCombo(), &QComboBox::currentIndexChanged, context,
                     [this] { SetCoverSheetStyle(); });
    QObject::connect(panel.GenerationsCombo(), &QComboBox::currentIndexChanged, context,
                     [this](int index) { SetGenerations(index); });
    QObject::connect(panel.AncestorHighlightCombo(), &QComboBox::currentIndexChanged, context,
                     [this] { SetAncestorHighlight(); });
}

void CBioRegFormOptions::SetCoverSheetStyle()
{
    const QSharedPointer<CBioRegCoverSheet> &form = m_Host.CoverSheet();
    // The cast guards against settings of another type; if the cast fails, nothing is written or
    // reported.
    m_Host.RunDocumentCommand(!form.isNull(), [this, &form] {
        const auto settings = form->Settings().objectCast<CBioRegCoverSheetSettings>();
        const qint32 foldStyle = BioGetAncestorHighlightMode(m_Panel.CoverSheetStyleCombo());
        if (!settings || settings->m_FoldStyle == foldStyle)
            return;
        settings->m_FoldStyle = foldStyle;
        m_Host.SettingsModified();
    });
}

void CBioRegFormOptions::SetGenerations(int index)
{
    const QSharedPointer<CBioRegThemedFormWithAncestryPanels> &form = m_Host.FormWithAncestryPanels();
    m_Host.RunDocumentCommand(!form.isNull(), [this, &form, index] {
        const auto settings = form->AncestrySettings();
        // The combo item's data is clamped to between 1 and kGenerationCommands. For example, data
        // of 0, or data that is missing and so reads as 0, becomes 1.
        const qint32 generations = std::clamp(m_Panel.GenerationsCombo()->itemData(index).toInt(), 1,
                                              CBioRegFormSidePanel::kGenerationCommands);
        if (settings->m_Generations == generations)
            return;
        settings->m_Generations = generations;
        m_Host.SettingsModified();
    });
}

void CBioRegFormOptions::SetAncestorHighlight()
{
    const QSharedPointer<CBioRegThemedFormWithAncestryPanels> &form = m_Host.FormWithAncestryPanels();
    // The highlight lives in the form's ancestry sticky state rather than in its settings, so the
    // change is reported as state with BioAncestorHighlightChangeId.
    m_Host.RunDocumentCommand(!form.isNull(), [this, &form] {
        const auto state = form->AncestryStickyState();
        const qint32 mode = BioGetAncestorHighlightMode(m_Panel.AncestorHighlightCombo());
        if (state->m_HighlightMode == mode)
            return;
        state->m_HighlightMode = mode;
        m_Host.StickyStateModified(state, BioAncestorHighlightChangeId());
    });
}

void CBioRegFormOptions::SwitchBox(CBioRegFormSidePanel::ECheckBox which, int state)
{
    using P = CBioRegFormSidePanel;
    using T = CBioRegTrialMatingSettings;
    // Each check box maps to one bool flag in one kind's settings. CheckBoxCount names no box and
    // does nothing.
    switch (which) {
    case P::CoverSheetHasPic:
        return Switch(m_Host, m_Host.CoverSheet(), &CBioRegCoverSheetSettings::m_ShowPicture, state);
    case P::PedigreeHasTitle:
        return Switch(m_Host, m_Host.Pedigree(), &CBioRegPedigreeSettings::m_ShowTitleBox, state);
    case P::PedigreeHasDetails:
        return Switch(m_Host, m_Host.Pedigree(), &CBioRegPedigreeSettings::m_ShowDetailsBox, state);
    case P::PedigreeHasPic:
        return Switch(m_Host, m_Host.Pedigree(), &CBioRegPedigreeSettings::m_ShowPictureBox, state);
    case P::TrialMatingHasTitle:
        return Switch(m_Host, m_Host.TrialMating(), &T::m_ShowTitleBox, state);
    case P::TrialMatingHasSirePic:
        return Switch(m_Host, m_Host.TrialMating(), &T::m_ShowSirePictureBox, state);
    case P::TrialMatingHasSireDetails:
        return Switch(m_Host, m_Host.TrialMating(), &T::m_ShowSireDetailsBox, state);
    case P::TrialMatingHasDamPic:
        return Switch(m_Host, m_Host.TrialMating(), &T::m_ShowDamPictureBox, state);
    case P::TrialMatingHasDamDetails:
        return Switch(m_Host, m_Host.TrialMating(), &T::m_ShowDamDetailsBox, state);
    case P::CheckBoxCount:
        break;
    }
}
