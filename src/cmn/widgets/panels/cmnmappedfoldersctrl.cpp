/*
 * Specializes the sorted named-items list for folder mappings: each item is named by its source
 * folder and carries its destination string. Editing goes through the mapping dialog wrapped in
 * the string-entry adapter, and the delete and edit buttons get their own captions.
 */
#include "cmnmappedfoldersctrl.h"

#include "cmnmappedfolderdialog.h"
#include "cmnstringentrydialog.h"

namespace {

// Only the delete and edit captions change; every other word keeps whatever a default-constructed
// CCmnNamedItemsButtonWords holds.
CCmnNamedItemsButtonWords MappingButtonWords()
{
    CCmnNamedItemsButtonWords words;
    words.m_Delete = QStringLiteral("Discard");
    words.m_Edit = QStringLiteral("Update");
    return words;
}

} // namespace

// Add, delete and edit are all enabled; the captions name one item, the whole list and the column.
CCmnMappedFoldersCtrl::CCmnMappedFoldersCtrl(QObject *parent)
    : TCmnNamedItemsSortedListCtrl<QString>(parent, tr("Folder Mapping"), tr("Folder Mappings"), tr("NAME"),
                                            CmnNamedItemsListAdd | CmnNamedItemsListDelete | CmnNamedItemsListEdit,
                                            -1, MappingButtonWords())
{
}

std::unique_ptr<CCmnStringEntry> CCmnMappedFoldersCtrl::CreateEditDialog(QString &value, QWidget *parent)
{
    // The adapter lets go of the dialog safely should its parent destroy it first.
    return std::make_unique<CCmnStringEntryDialog>(new CCmnMappedFolderDialog(value, parent));
}

void CCmnMappedFoldersCtrl::PrepareEditDialog(CCmnStringEntry &dialog, const QString &name,
                                              const QString &prompt, bool isNew)
{
    Q_UNUSED(prompt);
    // The list's own prompt is ignored in favour of this fixed one.
    dialog.SetPrompt(tr("From:"));
    // An existing item fills the source box with its name; a new item leaves the box as the dialog
    // made it.
    if (!isNew)
        dialog.SetValue(name);
}
