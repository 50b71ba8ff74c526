/*
 * Builds the record window's first page by adding a name editor and a sex combo in front of the
 * layout's field editors. It also moves the name and sex between those editors and the record. The
 * base class creates the field editors. The name and sex rows are then put first in the full-width
 * and column rows before the grid is built. During exchange the name and sex are handled first,
 * and a save without a sex asks for confirmation. The base exchange runs last.
 */
#include "bioregrecordgeneraltab.h"

#include "bioreg.h"
#include "bioregrecord.h"
#include "biotermcomboboxes.h"
#include "bioterminology.h"
#include "cmncombobox.h"
#include "cmndataexchange.h"
#include "cmngridlayoutex.h"
#include "cmnlineedit.h"
#include "cmnregfieldgrid.h"
#include "cmnregfieldwidgets.h"

#include <QBoxLayout>

namespace {

// Flags passed to ExchangePathLineEdit for the name.
constexpr qint32 kRequiredAndTrim = 5;
// Added to the name flags only on the first load.
constexpr qint32 kSelectAll = 0x200;

} // namespace

CBioRegRecordGeneralTab::CBioRegRecordGeneralTab(CBioReg *reg, const QList<int> &fieldIds,
                                                 const QHash<int, int> &columnStarts, const int *recordId,
                                                 CBioRegRecord *record, QWidget *parent)
    : CCmnRegRecordEditableFieldsTab(reg, fieldIds, columnStarts, recordId, record, parent)
    , m_BioRecord(record)
{
    SetHelpPage(QStringLiteral("CBioRegRecordGeneralTab.html"));
}

void CBioRegRecordGeneralTab::CreateControls()
{
    // The base editors are made first, so the name and sex rows can be put in front of them.
    CreateFieldEditors(HelpNames, m_TabReg, m_TabFieldIds, m_TabColumnStarts, this);

    m_NameEdit = new CCmnLineEdit(this);
    CCmnRegFieldWidgets nameRow(GetBioTerm(kBioTermName), GetBioTerm(kBioTermName, BioTermBuiltIn));
    nameRow.m_LineEdit = m_NameEdit;
    // The name is put first, across the full width.
    m_FullWidthRows.prepend(nameRow);
    SetInitialFocusWidget(m_NameEdit);

    // The sex combo starts with no value; DataExchange fills it.
    m_SexCombo = BioNewSexComboBox(std::nullopt, 0, QString(), this);
    CCmnRegFieldWidgets sexRow(GetBioTerm(kBioTermSex), GetBioTerm(kBioTermSex, BioTermBuiltIn));
    sexRow.m_ComboBox = m_SexCombo;
    m_ColumnRows.prepend(sexRow);

    // The grid can only be built once both row lists are complete.
    TopLayout()->addLayout(CmnNewColumnsGridLayout(this, m_FullWidthRows, m_ColumnRows));
    FinishLayout();
    // Tab order follows the same row order as the grid.
    CmnSetFieldsTabOrder(m_FullWidthRows, m_ColumnRows);
}

bool CBioRegRecordGeneralTab::DataExchange(CCmnDataExchange *context)
{
    // Without an animal record only the base fields are exchanged.
    if (!m_BioRecord)
        return CCmnRegRecordEditableFieldsTab::DataExchange(context);
    const qint32 nameFlags = kRequiredAndTrim | (IsFirstLoad(context) ? kSelectAll : 0);
    // An exchange that fails stops the whole exchange with false, before the sex is read.
    if (!context->ExchangePathLineEdit(&m_BioRecord->m_Name, m_NameEdit, nameFlags, GetBioTerm(kBioTermName)))
        return false;
    if (!CmnExchangeComboByData(context, &m_BioRecord->m_Sex, m_SexCombo))
        return false;
    // An unknown sex on save needs the user's confirmation. If the user does not confirm, the save
    // fails and the sex combo is the widget given to ConfirmWidget.
    if (context->m_Save && m_BioRecord->m_Sex == 0) {
        const QString message =
            QStringLiteral("You have not set the sex of this %1. It is strongly recommended that you should set the "
                           "sex if you know it, e.g. so that this %1 will appear correctly in %2/%3 selection lists.")
                .arg(GetBioTerm(kBioTermAnimal, BioTermLowerCase), GetBioTerm(kBioTermSire, BioTermLowerCase),
                     GetBioTerm(kBioTermDam, BioTermLowerCase));
        if (!context->ConfirmWidget(message, QString(), QString(), QString(), m_SexCombo))
            return false;
    }
    // The enabled state is reapplied on every load, after the value is shown.
    if (!context->m_Save)
        m_SexCombo->setEnabled(m_SexEditable);
    // The base class exchanges the layout fields after the name and sex.
    return CCmnRegRecordEditableFieldsTab::DataExchange(context);
}
