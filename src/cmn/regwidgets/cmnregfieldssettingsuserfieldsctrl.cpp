/*
 * A sorted list of user-defined fields offering add, delete, rename and edit. Edit opens the field
 * configuration dialog on the item's own definition and mask. Each added field receives an id that
 * is one above the highest id present when the data was last set, so ids climb for the rest of the
 * session.
 */
#include "cmnregfieldssettingsuserfieldsctrl.h"

#include "cmnregfieldconfdialog.h"
#include "cmnstringentrydialog.h"

#include <algorithm>

CCmnRegFieldsSettingsUserFieldsCtrl::CCmnRegFieldsSettingsUserFieldsCtrl(QObject *parent,
                                                                         const CCmnRegFieldContexts *catalogue,
                                                                         const QString &recordWord, qint32 maxFields)
    : TCmnNamedItemsSortedListCtrl<CCmnRegUserField>(parent, tr("Field"), tr("Fields"), tr("Name"),
                                                     quint32(CmnNamedItemsNameLabelPrompt) | CmnNamedItemsListAdd
                                                         | CmnNamedItemsListDelete | CmnNamedItemsListRename
                                                         | CmnNamedItemsListEdit,
                                                     maxFields)
    , m_Catalogue(catalogue)
    , m_RecordWord(recordWord)
{
    m_DeleteWarning = tr("Deleting this field will permanently delete ALL data stored in this field, in every record.");
}

std::unique_ptr<CCmnStringEntry> CCmnRegFieldsSettingsUserFieldsCtrl::CreateEditDialog(CCmnRegUserField &value,
                                                                                         QWidget *parent)
{
    // The dialog receives pointers into value itself, so anything it changes lands directly in the
    // list item being edited.
    auto *dialog = new CCmnRegFieldConfDialog(0, &value.m_Def, &value.m_Mask, m_Catalogue, m_RecordWord, parent);
    return std::make_unique<CCmnStringEntryDialog>(dialog);
}

void CCmnRegFieldsSettingsUserFieldsCtrl::OnSetData()
{
    // Example: with ids 3 and 7 the next id is 8; with an empty list the loop leaves 0 and the
    // next id is 1.
    int highest = 0;
    for (const auto &item : Data().m_Items)
        highest = std::max(highest, item.second.m_Id);
    m_NextFieldId = highest + 1;
}

void CCmnRegFieldsSettingsUserFieldsCtrl::OnItemAdded(qint32 row)
{
    // The counter only ever rises until OnSetData runs again, so deleting the highest field does
    // not free its id for the next field added. A row outside the list is ignored, which leaves
    // the counter unchanged.
    if (Data().IsRow(row))
        Data().m_Items[row].second.m_Id = m_NextFieldId++;
}
