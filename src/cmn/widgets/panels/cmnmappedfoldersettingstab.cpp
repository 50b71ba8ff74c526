/*
 * Bridges the mapping store and the mapping list control. A load copies every pair from the store
 * into a sorted list for the control, and a save replaces the store's contents with the control's
 * items. The control exists only after CreateControls, so DataExchange must come after it.
 */
#include "cmnmappedfoldersettingstab.h"

#include "cmndataexchange.h"
#include "cmnmappedfoldersctrl.h"
#include "cmnmappedfoldersstore.h"

#include <QBoxLayout>

CCmnMappedFolderSettingsTab::CCmnMappedFolderSettingsTab(CCmnMappedFoldersStore *store, QWidget *parent)
    : CCmnTab(parent, Qt::Vertical)
    , m_Store(store)
{
    // The help page also prefixes the What's This keys of the tab's widgets.
    SetHelpPage(QStringLiteral("CCmnMappedFolderSettingsTab.html"));
}

void CCmnMappedFolderSettingsTab::CreateControls()
{
    m_MappedFoldersCtrl = new CCmnMappedFoldersCtrl(this);
    m_MappedFoldersCtrl->RegisterWhatsThis(this, QStringLiteral("MappedFolders"));
    TopLayout()->addLayout(m_MappedFoldersCtrl->Layout());
    FinishLayout();
}

bool CCmnMappedFolderSettingsTab::DataExchange(CCmnDataExchange *context)
{
    // A load builds the list afresh, and InsertSorted orders the pairs by source, so the store's
    // own order does not matter.
    if (!context->m_Save) {
        TCmnNamedItemsSortedList<QString> list;
        for (qsizetype i = 0; i < m_Store->PairCount(); ++i) {
            const QPair<QString, QString> pair = m_Store->PairAt(i);
            list.InsertSorted(pair.first, pair.second);
        }
        m_MappedFoldersCtrl->SetData(list);
    } else {
        const TCmnNamedItemsSortedList<QString> list = m_MappedFoldersCtrl->GetData();
        // The store is cleared before refilling, so a mapping removed from the list leaves the
        // store too; pairs go back in the list's sorted order.
        m_Store->Clear();
        for (const auto &item : list.m_Items)
            m_Store->AddMapping(item.first, item.second);
    }
    // Ending in the base marks the tab as loaded after a load.
    return CCmnTab::DataExchange(context);
}
