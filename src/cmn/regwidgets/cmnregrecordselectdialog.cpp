/*
 * Builds a dialog that lists the records of a register and lets the user pick one. The list can
 * sit in a splitter next to a read-only key-fields panel and a second widget, and the splitter
 * state is kept under the geometry settings key. The owner hands over the model, and may also give
 * records that cannot be used along with a reason, one record to leave out, and more-info text.
 * The left-out record's row is hidden again whenever the model resets or gains rows. On load, the
 * chosen record, or else the first visible row, becomes current, and each change of the current
 * row fills the key fields. On save or on a double-click, the current row becomes m_ChosenId, and
 * saving refuses any record on the unusable list.
 */
#include "cmnregrecordselectdialog.h"

#include "cmndataexchange.h"
#include "cmndialogbuttonbox.h"
#include "cmngeometrykeeper.h"
#include "cmngridlayoutex.h"
#include "cmngroupbox.h"
#include "cmnlistview.h"
#include "cmnpushbutton.h"
#include "cmnreg.h"
#include "cmnregfieldgrid.h"
#include "cmnregindexlist.h"
#include "cmnregindexlistmodel.h"
#include "cmnregmoreinfobutton.h"
#include "cmnregrecord.h"
#include "cmnscreen.h"
#include "cmnsplitter.h"
#include "cmnsplitterstate.h"
#include "cmnwidget.h"

#include <QItemSelectionModel>
#include <QLayout>
#include <QVBoxLayout>

#include <algorithm>

CCmnRegRecordSelectDialog::CCmnRegRecordSelectDialog(const CCmnGeometryKeeper &geometry, CCmnReg *reg,
                                                     QWidget *parent)
    : CCmnDialogEx(parent)
    , m_SelectReg(reg)
    , m_ListView(new CCmnListView)
    , m_ListLayout(new QVBoxLayout)
{
    SetGeometryKeeper(geometry);
    m_ListView->SetTypeAhead(true);
    // One line per record: measuring the first row serves them all, so a large
    // register does not have every row's text shaped on each layout.
    m_ListView->setUniformItemSizes(true);
    // The list layout is only assembled here; CreateSplitterLayout decides later whether it goes
    // inside a splitter or straight into the dialog.
    m_ListLayout->addWidget(m_ListView);
}

CCmnRegRecordSelectDialog::~CCmnRegRecordSelectDialog()
{
    const QString key = SplitterKey();
    // The state is saved only when a splitter was actually built and the dialog has a settings
    // key.
    if (m_Splitter && !key.isEmpty())
        CmnSaveSplitterState(m_Splitter, key);
    // The view is detached before the model is deleted, because the dialog deletes the model it
    // was given in SetModel.
    m_ListView->setModel(nullptr);
    delete m_Model;
}

QString CCmnRegRecordSelectDialog::SplitterKey() const
{
    const QString &key = GeometryKeeper().SettingsKey();
    // Example: a key of "X" gives "X/splitterstate". An empty key gives an empty string, and then
    // nothing is saved or restored.
    return key.isEmpty() ? QString() : key + QStringLiteral("/splitterstate");
}

void CCmnRegRecordSelectDialog::SetModel(CCmnRegIndexListModel *model)
{
    m_Model = model;
    m_ListView->setModel(model);
    connect(m_ListView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &CCmnRegRecordSelectDialog::Slot_currentRowChanged_ListView);
    connect(m_ListView, &QAbstractItemView::doubleClicked, this,
            &CCmnRegRecordSelectDialog::Slot_doubleClicked_ListView);
    // The sex filter swaps the whole list; a new record comes as a row.
    connect(model, &QAbstractItemModel::modelReset, this, &CCmnRegRecordSelectDialog::HideLeftOutRecord);
    connect(model, &QAbstractItemModel::rowsInserted, this, &CCmnRegRecordSelectDialog::HideLeftOutRecord);
    // The current contents are hidden straight away, before any reset or insert has happened.
    HideLeftOutRecord();
}

QGroupBox *CCmnRegRecordSelectDialog::CreateKeyFieldsPanel()
{
    auto *box = new CCmnGroupBox;
    box->setTitle(QStringLiteral("Key Fields"));
    if (m_SelectReg) {
        CCmnRegFieldsSettings settings = m_SelectReg->GetFieldsSettings();
        QList<int> fieldIds;
        QHash<int, int> columnStarts;
        for (const CCmnRegSelectRecordLayoutItem &item : settings.GetSelectRecordLayout()) {
            fieldIds.append(item.m_FieldId);
            if (item.m_NewColumn)
                columnStarts.insert(item.m_FieldId, 1);
        }
        // Both m_Editable being false and flags being 0 leave every field read-only and without a
        // help name.
        m_Editable = false;
        CreateFieldEditors(0, m_SelectReg, fieldIds, columnStarts, box);
        // The grid has no full-width rows; every field sits in the column rows.
        CCmnGridLayoutEx *grid = CmnNewColumnsGridLayout(nullptr, {}, m_ColumnRows);
        // A value column first takes the width its values ask for; only the room
        // left over is shared out, so that one long name is not cut for a short one.
        CmnSetColumnStretches(grid, 0, grid->columnCount(), 0);
        box->setLayout(grid);
    }
    m_KeyFieldsWidget = box;
    return box;
}

void CCmnRegRecordSelectDialog::CreateSplitterLayout()
{
    // With no side panels there is no splitter, so no splitter state is kept either.
    if (!m_KeyFieldsWidget && !m_SecondWidget) {
        MainLayout()->addLayout(m_ListLayout);
        return;
    }
    m_Splitter = new CCmnSplitter;
    auto *left = new CCmnWidget;
    left->setLayout(m_ListLayout);
    m_Splitter->addWidget(left);
    // When both panels exist they are stacked in a single right-hand widget, so the splitter never
    // holds more than two panes.
    if (m_KeyFieldsWidget && m_SecondWidget) {
        auto *right = new CCmnWidget;
        auto *stack = new QVBoxLayout(right);
        stack->setContentsMargins(0, 0, 0, 0);
        stack->addWidget(m_KeyFieldsWidget);
        stack->addWidget(m_SecondWidget);
        m_Splitter->addWidget(right);
    } else {
        m_Splitter->addWidget(m_KeyFieldsWidget ? m_KeyFieldsWidget : m_SecondWidget);
    }
    MainLayout()->addWidget(m_Splitter);
    const QString key = SplitterKey();
    if (!key.isEmpty())
        CmnRestoreSplitterState(m_Splitter, key);
}

void CCmnRegRecordSelectDialog::showEvent(QShowEvent *event)
{
    // The fit runs only at the first show; later shows go straight to the base class.
    if (!m_SizeFitted) {
        m_SizeFitted = true;
        // The screen fraction the window starts at can leave the values beside the
        // list no room.
        if (!GeometryKeeper().HasRememberedSize()) {
            // The values came after the layouts first measured the rows.
            for (QLayout *layout : findChildren<QLayout *>())
                layout->invalidate();
            const QRect available = CmnAvailableScreenRect();
            const QRect frame = CmnFrameGeometryOrAssumed(geometry(), frameGeometry(), CmnAssumedFrameMargins(*this));
            // The window grows to at least its size hint, but is held within the screen minus the
            // frame's extra size. Example: a 1920x1040 screen with a frame 16 wider and 38 taller
            // than the window caps it at 1904x1002.
            QSize wanted = size().expandedTo(sizeHint());
            if (!available.isEmpty())
                wanted = wanted.boundedTo(available.size() - (frame.size() - size()));
            if (wanted != size())
                setGeometry(CmnPlaceWindowGeometry(geometry(), frame, wanted, CCmnGeometryKeeper::AnchorCentre,
                                                   QPoint(-1, -1), available));
            // The splitter shared out the narrower window: the key fields now take
            // what they ask for, as far as it goes, and the list the rest.
            if (m_Splitter && m_Splitter->count() == 2) {
                if (layout())
                    layout()->activate();
                // Example: a splitter 800 wide with a 6-pixel handle gives room 794. With a list
                // minimum of 200 the right pane may take up to 594, and a right size hint of 400
                // leaves it at 400 and the list at 394. If the list's minimum is wider than the
                // room, the right pane gets 0.
                const int room = m_Splitter->width() - m_Splitter->handleWidth();
                const QWidget *list = m_Splitter->widget(0);
                const int right = std::clamp(room - list->minimumSizeHint().width(), 0,
                                             m_Splitter->widget(1)->sizeHint().width());
                m_Splitter->setSizes({room - right, right});
            }
        }
    }
    CCmnDialogEx::showEvent(event);
}

void CCmnRegRecordSelectDialog::SetUnusableRecords(const QList<int> &recordIds, const QString &reason)
{
    m_UnusableIds = recordIds;
    m_UnusableReason = reason;
}

void CCmnRegRecordSelectDialog::SetLeftOutRecord(int recordId)
{
    m_LeftOutId = recordId;
    HideLeftOutRecord();
}

void CCmnRegRecordSelectDialog::HideLeftOutRecord()
{
    // Nothing is done until there is both a model and a positive record id to leave out.
    if (!m_Model || m_LeftOutId < 1)
        return;
    const int row = m_Model->RowOfRecord(m_SelectReg, m_LeftOutId);
    // A record that is not in the list gives -1 and hides nothing.
    if (row >= 0)
        m_ListView->setRowHidden(row, true);
}

QString CCmnRegRecordSelectDialog::RefusalText(const QString &reason)
{
    return QStringLiteral("Sorry, this record cannot be used because %1.").arg(reason);
}

void CCmnRegRecordSelectDialog::SetMoreInformation(const QString &buttonText, const QString &helpText)
{
    m_MoreInfoButtonText = buttonText;
    m_MoreInfoText = helpText;
}

void CCmnRegRecordSelectDialog::SetCurrentRecord(int recordId)
{
    // FindRowOfRecord falls back to the first visible row, so an unknown id still selects
    // something; -1 means the list has no visible row.
    const int row = FindRowOfRecord(recordId);
    if (row < 0 || !m_Model)
        return;
    m_ListView->selectionModel()->setCurrentIndex(m_Model->index(row, 0), QItemSelectionModel::ClearAndSelect);
    m_ListView->scrollTo(m_Model->index(row, 0));
}

int CCmnRegRecordSelectDialog::FindRowOfRecord(int recordId) const
{
    if (!m_Model)
        return -1;
    const CCmnRegIndexList *list = m_Model->GetIndexList();
    const int rows = m_Model->rowCount();
    // The left-out record is never looked up directly, and neither is an id below 1; both fall
    // through to the first visible row.
    if (recordId >= 1 && recordId != m_LeftOutId && list && m_SelectReg) {
        if (const CCmnRegRecord *record = m_SelectReg->GetRecord(recordId)) {
            const int row = list->FindRow(list->MakeEntry(record->GetName(), recordId));
            // The row taken from the index list is checked against the model's row count before it
            // is used.
            if (row >= 0 && row < rows)
                return row;
        }
    }
    for (int row = 0; row < rows; ++row) {
        if (!m_ListView->isRowHidden(row))
            return row;
    }
    return -1;
}

int CCmnRegRecordSelectDialog::GetRecordIdAt(int row) const
{
    // A negative row gives 0, meaning no record.
    return row < 0 || !m_Model ? 0 : m_Model->RecordIdAtRow(row);
}

void CCmnRegRecordSelectDialog::SelectRow(int row)
{
    // m_ChosenId ends up 0 when the row has no record.
    m_ChosenId = GetRecordIdAt(row);
}

void CCmnRegRecordSelectDialog::ShowRecordDetails(int recordId)
{
    ShowRecordValues(recordId);
}

void CCmnRegRecordSelectDialog::Slot_currentRowChanged_ListView(const QModelIndex &current, const QModelIndex &)
{
    if (!current.isValid())
        return;
    // The key fields follow the current row as the user moves through the list.
    ShowRecordDetails(GetRecordIdAt(current.row()));
}

void CCmnRegRecordSelectDialog::Slot_doubleClicked_ListView(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    SelectRow(index.row());
    // The double-clicked row is stored as the choice before the dialog is accepted.
    accept();
}

bool CCmnRegRecordSelectDialog::DataExchange(CCmnDataExchange *context)
{
    if (!context->m_Save) {
        // On load, the previous choice is made current, or the first visible row when there is no
        // previous choice.
        SetCurrentRecord(m_ChosenId);
        return CCmnDialogEx::DataExchange(context);
    }
    const QModelIndex current = m_ListView->currentIndex();
    // With no current index the row is -1, so the choice becomes 0.
    SelectRow(current.isValid() ? current.row() : -1);
    // The unusable check applies only to a real record; choosing nothing is never refused here.
    if (m_ChosenId > 0 && m_UnusableIds.contains(m_ChosenId)) {
        return context->ShowInvalidWidget(RefusalText(m_UnusableReason), QString(), QString(), QString(),
                                          m_ListView);
    }
    return CCmnDialogEx::DataExchange(context);
}

void CCmnRegRecordSelectDialog::AddControls(QBoxLayout *layout)
{
    SetWidgetHelpName(this, m_ListView, QStringLiteral("List"));
    CCmnDialogEx::AddControls(layout);
}

void CCmnRegRecordSelectDialog::AddControlsAfterButtonBox(QBoxLayout *layout)
{
    CCmnDialogEx::AddControlsAfterButtonBox(layout);
    // The buttons are added once the base class has built the button box, and only if one exists.
    if (ButtonBox())
        AddButtons(ButtonBox());
}

void CCmnRegRecordSelectDialog::AddButtons(CCmnDialogButtonBox *buttonBox)
{
    // Without help text there is no more-info button.
    if (m_MoreInfoText.isEmpty())
        return;
    CCmnPushButton *button = CmnRegAddMoreInfoButton(buttonBox, m_MoreInfoButtonText);
    connect(button, &QAbstractButton::clicked, this, &CCmnRegRecordSelectDialog::Slot_clicked_ForMoreInfo);
}

void CCmnRegRecordSelectDialog::Slot_clicked_ForMoreInfo()
{
    if (SlotsBlocked())
        return;
    CmnRegShowMoreInfo(this, windowTitle(), m_MoreInfoText);
}
