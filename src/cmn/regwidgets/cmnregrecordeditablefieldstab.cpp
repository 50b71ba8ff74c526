/*
 * A record tab that shows editors for a given list of register fields in columns. Values move
 * between those editors and the record through the shared mixin. The record id is read through a
 * pointer each time an exchange runs.
 */
#include "cmnregrecordeditablefieldstab.h"

#include "cmngridlayoutex.h"
#include "cmnregfieldgrid.h"

#include <QBoxLayout>

CCmnRegRecordEditableFieldsTab::CCmnRegRecordEditableFieldsTab(CCmnReg *reg, const QList<int> &fieldIds,
                                                               const QHash<int, int> &columnStarts,
                                                               const int *recordId, CCmnRegRecord *record,
                                                               QWidget *parent)
    : CCmnTab(parent)
    , m_TabReg(reg)
    , m_TabFieldIds(fieldIds)
    , m_TabColumnStarts(columnStarts)
    , m_RecordId(recordId)
    , m_Record(record)
{
    SetHelpPage(QStringLiteral("CCmnRegRecordEditableFieldsTab.html"));
}

void CCmnRegRecordEditableFieldsTab::CreateControls()
{
    // HelpNames gives help names to every kind of field, built-in ones included.
    CreateFieldEditors(HelpNames, m_TabReg, m_TabFieldIds, m_TabColumnStarts, this);
    TopLayout()->addLayout(CmnNewColumnsGridLayout(this, m_FullWidthRows, m_ColumnRows));
    FinishLayout();
    // Tab order is set only after the grid exists, and it follows the same full-width and column
    // rows that the grid was built from.
    CmnSetFieldsTabOrder(m_FullWidthRows, m_ColumnRows);
}

bool CCmnRegRecordEditableFieldsTab::DataExchange(CCmnDataExchange *context)
{
    // A null id pointer exchanges as record 0, while a null record makes the mixin skip the
    // exchange and report success.
    if (!ExchangeValues(*context, m_RecordId ? *m_RecordId : 0, m_Record))
        return false;
    return CCmnTab::DataExchange(context);
}
