#include "cmnregindexlistpanel.h"

#include "cmnlabel.h"
#include "cmnlineedit.h"
#include "cmnlistview.h"
#include "cmnnumbertext.h"
#include "cmnreg.h"
#include "cmnregindexlistmodel.h"
#include "cmnwidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// Some milliseconds of layout each: a list of fewer rows is laid out at once,
// as before.
constexpr int kLayoutBatchRows = 50000;

} // namespace

CCmnRegIndexListPanel::CCmnRegIndexListPanel()
    : m_Model(new CCmnRegIndexListModel)
    , m_FindBox(new CCmnLineEdit)
    , m_CountLabel(new CCmnLabel)
{
    auto *view = new CCmnListView;
    view->SetEnterOpens(true);
    m_View = view;
    m_View->setModel(m_Model);
    m_View->setSelectionMode(QAbstractItemView::SingleSelection);
    m_View->setAlternatingRowColors(true);
    // Every row is one line of the same font. Without this the view measures and
    // shapes the text of every row whenever it lays out (a scroll to the selected
    // row, a reset), which on a register of a million animals takes many seconds.
    m_View->setUniformItemSizes(true);
    // Even so, laying out a million rows takes a tenth of a second and more in
    // one stretch at the first paint after a register is installed: the rows
    // beyond the first batch are laid out a batch an event.
    m_View->setLayoutMode(QListView::Batched);
    m_View->setBatchSize(kLayoutBatchRows);
    // Words come from the terminology, which the user may type.
    m_CountLabel->setTextFormat(Qt::PlainText);
}

CCmnRegIndexListPanel::~CCmnRegIndexListPanel()
{
    for (QWidget *widget : {static_cast<QWidget *>(m_View), static_cast<QWidget *>(m_FindBox),
                            static_cast<QWidget *>(m_CountLabel)}) {
        if (widget && !widget->parent())
            delete widget;
    }
    // The view held the model; it is gone now, whoever owned it.
    delete m_Model;
}

CCmnWidget *CCmnRegIndexListPanel::CreateWidget()
{
    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    if (!m_Title.isEmpty()) {
        m_TitleLabel = new CCmnLabel;
        m_TitleLabel->setTextFormat(Qt::PlainText);
        m_TitleLabel->setText(m_Title);
        m_TitleLabel->setStyleSheet(QStringLiteral("QLabel { font-size: 20pt; }"));
        layout->addWidget(m_TitleLabel);
    }
    auto *findRow = new QHBoxLayout;
    findRow->addWidget(new QLabel(QStringLiteral("Find: ")));
    findRow->addWidget(m_FindBox, 1);
    layout->addLayout(findRow);
    layout->addWidget(m_View, 1);
    layout->addWidget(m_CountLabel);
    return new CCmnWidget(layout);
}

void CCmnRegIndexListPanel::SetIndexList(CCmnRegIndexList *list)
{
    // The text found a name in the list before (another file's): it means
    // nothing in the new one. Its owner hears of no change.
    if (list != m_Model->GetIndexList() && m_FindBox) {
        const QSignalBlocker blocker(m_FindBox);
        m_FindBox->clear();
    }
    m_Model->SetIndexList(list);
}

void CCmnRegIndexListPanel::SetCountWords(const QString &singular, const QString &plural)
{
    m_Singular = singular;
    m_Plural = plural;
    UpdateCountLabel();
}

void CCmnRegIndexListPanel::UpdateCountLabel()
{
    if (m_CountLabel)
        m_CountLabel->setText(CmnCountText(m_Model->rowCount(), m_Singular, m_Plural));
}

int CCmnRegIndexListPanel::GetCurrentRecordId() const
{
    if (!m_View || !m_View->selectionModel())
        return 0;
    const QModelIndexList selected = m_View->selectionModel()->selectedIndexes();
    return selected.size() == 1 ? m_Model->RecordIdAtRow(selected.first().row()) : 0;
}

int CCmnRegIndexListPanel::GetCurrentRecordIdFor(const QString &, int) const
{
    return GetCurrentRecordId();
}

void CCmnRegIndexListPanel::SelectRow(int row, bool ensureVisible)
{
    if (row < 0 || !m_View || !m_View->selectionModel())
        return;
    const QModelIndex first = m_Model->index(row, 0);
    const QModelIndex last = m_Model->index(row, m_Model->columnCount() - 1);
    m_View->selectionModel()->select(QItemSelection(first, last), QItemSelectionModel::Select);
    m_View->setCurrentIndex(first);
    if (!ensureVisible)
        return;
    // The first row shows at the top without a layout: a scroll to it would lay
    // out every row at once, a second's stretch for a newly installed register
    // of a million animals, which the view's first paint lays out anyway.
    if (row == 0) {
        m_View->horizontalScrollBar()->setValue(m_View->horizontalScrollBar()->minimum());
        m_View->verticalScrollBar()->setValue(m_View->verticalScrollBar()->minimum());
    } else {
        m_View->scrollTo(first, QAbstractItemView::EnsureVisible);
    }
}

void CCmnRegIndexListPanel::SelectRecord(const CCmnReg *reg, int recordId, bool ensureVisible)
{
    if (reg)
        SelectRow(m_Model->RowOfRecord(reg, recordId), ensureVisible);
}

int CCmnRegIndexListPanel::EnsureSelection(const CCmnReg *reg, int wantedId, bool ensureVisible)
{
    if (!m_View || !reg)
        return -1;
    const int current = GetCurrentRecordId();
    if (wantedId > 0 && reg->HasRecNo(wantedId)) {
        if (wantedId != current)
            SelectRecord(reg, wantedId, ensureVisible);
        return -1;
    }
    if (current > 0)
        return current;
    const int first = m_Model->RecordIdAtRow(0);
    if (first > 0)
        SelectRow(0, ensureVisible);
    return first;
}

int CCmnRegIndexListPanel::Find(const QString &text)
{
    if (!m_View)
        return 0;
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return 0;
    SelectRow(m_Model->RowForText(trimmed), true);
    return GetCurrentRecordId();
}
