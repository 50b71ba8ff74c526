/*
 * Moves the program's preferences between their stores and the dialog's copies. The constructor
 * gives each of the four tabs the address of a copy, LoadCurrentPreferences fills the copies from
 * the stores, StoreEditedPreferences writes them back, and ResetAll puts the defaults into them.
 * The tabs touch only the copies, so nothing outside the dialog changes until
 * StoreEditedPreferences runs.
 */
#include "preferencesdialog.h"

#include "bioterminology.h"
#include "biopreferenceinbreedingsettingstab.h"
#include "bioterminologysettingstab.h"
#include "cmnaccessiblefolders.h"
#include "cmnmappedfoldersettingstab.h"
#include "ignoreaccentssetting.h"
#include "systemsettingstab.h"

// The copies are declared before the tab pointers, so they already exist when each tab is handed
// their address.
CPreferencesDialog::CPreferencesDialog(QWidget *parent)
    : CCmnOptionsDialog(parent)
    , m_InbreedingTab(new CBioPreferenceInbreedingSettingsTab(&m_InbreedingSettings))
    , m_TerminologyTab(new CBioTerminologySettingsTab(&m_Terminology))
    , m_SystemTab(new CSystemSettingsTab(&m_IgnoreAccents, &m_SystemSettings))
    , m_MappedFoldersTab(new CCmnMappedFolderSettingsTab(&m_MappedFolders))
{
    AddTab(m_InbreedingTab, CBioInbreedingSettings::PreferenceTabTitle());
    AddTab(m_TerminologyTab, tr("Terminology"));
    AddTab(m_SystemTab, tr("System"));
    AddTab(m_MappedFoldersTab, tr("Mapped Folders"));
}

void CPreferencesDialog::LoadCurrentPreferences()
{
    m_SystemSettings = *CmnGetSystemSettings();
    m_IgnoreAccents = GetIgnoreAccentsSetting();
    m_InbreedingSettings = *BioGetInbreedingSettings();
    m_Terminology = *GetBioTerminology();
    m_MappedFolders = *CmnGetMappedFoldersStore();
    // The accessible folders travel with the rest, so storing writes back exactly what was loaded,
    // since no tab changes them.
    m_AccessibleFolders = *CmnGetAccessibleFolders();
}

void CPreferencesDialog::StoreEditedPreferences() const
{
    CmnAssignSystemSettings(m_SystemSettings);
    SetIgnoreAccentsSetting(m_IgnoreAccents);
    BioSetInbreedingSettings(m_InbreedingSettings);
    BioSetTerminology(m_Terminology);
    CmnAssignMappedFolders(m_MappedFolders);
    CmnSetAccessibleFolders(m_AccessibleFolders);
}

void CPreferencesDialog::ResetAll()
{
    m_InbreedingSettings = m_DefaultInbreedingSettings;
    m_Terminology = m_DefaultTerminology;
    m_SystemSettings = m_DefaultSystemSettings;
    m_IgnoreAccents = m_DefaultIgnoreAccents;
    m_MappedFolders = m_DefaultMappedFolders;
    m_AccessibleFolders = m_DefaultAccessibleFolders;
}
