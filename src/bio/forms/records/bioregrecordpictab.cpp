/*
 * Builds the record window's photo page. Its picture control is exchanged with the record's photo,
 * and the page reports whether a photo was added during this window.
 */
#include "bioregrecordpictab.h"

#include "bioregrecord.h"
#include "cmnpicctrl.h"
#include "cmnpushbutton.h"

#include <QBoxLayout>

CBioRegRecordPicTab::CBioRegRecordPicTab(CBioReg *reg, const int *recordId, CBioRegRecord *record, QWidget *parent)
    : CCmnTab(parent)
    , m_Reg(reg)
    , m_RecordId(recordId)
    , m_Record(record)
{
    SetHelpPage(QStringLiteral("CBioRegRecordPicTab.html"));
}

void CBioRegRecordPicTab::CreateControls()
{
    m_PicCtrl = new CCmnPicCtrl(this, QSize(45, 15));
    m_PicCtrl->RegisterWhatsThis(this, QStringLiteral("PicCtrl"));
    // The texts are set on the control first and then copied to its two buttons.
    m_PicCtrl->SetSelectText(QStringLiteral("Add"));
    m_PicCtrl->SetRemoveText(QStringLiteral("Remove"));
    m_PicCtrl->UpdateTexts();
    m_PicCtrl->SelectButton()->setText(m_PicCtrl->SelectText());
    m_PicCtrl->RemoveButton()->setText(m_PicCtrl->RemoveText());
    TopLayout()->addLayout(m_PicCtrl->Layout());
    FinishLayout();
}

bool CBioRegRecordPicTab::DataExchange(CCmnDataExchange *context)
{
    // Before the controls are made, or with no record, only the base exchange runs.
    if (m_PicCtrl && m_Record)
        m_PicCtrl->ExchangePicture(context, &m_Record->m_Photo);
    return CCmnTab::DataExchange(context);
}

bool CBioRegRecordPicTab::PhotoAdded() const
{
    // This is false before the controls exist. It is true only for a photo that was empty at load
    // and present at save, not for a replaced photo.
    return m_PicCtrl && m_PicCtrl->EmptyAtLoad() && m_PicCtrl->PictureAtSave();
}
