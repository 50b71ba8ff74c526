#include "bioautomaticorcustomimportcolspanel.h"

#include "bioautomaticorcustomimportcols.h"
#include "bioimportcolumndeduction.h"
#include "bioimportdeducedcolumns.h"
#include "bioimportdatereading.h"
#include "bioimportevidence.h"
#include "bioimportheadings.h"
#include "bioimportcolumnquestions.h"
#include "bioimportkeyanswer.h"
#include "bioimportkeyanswerwork.h"
#include "bioimportcomboboxes.h"
#include "bioterminology.h"
#include "cmnappdescriptor.h"
#include "cmnboxlayout.h"
#include "cmncheckbox.h"
#include "cmncombobox.h"
#include "cmndataexchange.h"
#include "cmndate.h"
#include "cmndateformats.h"
#include "cmndatetext.h"
#include "cmndatewidgets.h"
#include "cmnexchangeflags.h"
#include "cmngroupbox.h"
#include "cmninlineprogress.h"
#include "cmnkeyeventeater.h"
#include "cmnlabel.h"
#include "cmnlineedit.h"
#include "cmnnumbertext.h"
#include "cmnpushbutton.h"
#include "cmnslotblocker.h"
#include "cmntablewidget.h"
#include "cmntext.h"

#include <QCompleter>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QThread>
#include <QHeaderView>
#include <QScrollBar>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

const QString kHelpPage = QStringLiteral("CBioAutomaticOrCustomImportColsPage.html");
constexpr int kWordEditChars = 12;
constexpr int kWordEditMostChars = 36;

QString DeducedExplanation()
{
    return QStringLiteral("<p>%1 has deduced the input columns as shown below. If you need to make changes, click "
                          "<b>Customize</b>. Note the input columns must match the structure of your import "
                          "file.</p>")
        .arg(CmnGetAppDescriptor().m_ProductDisplayName.toHtmlEscaped());
}

// Shown while the columns are those remembered for a file of this name, or given
// by its parameter file, rather than deduced from it.
QString RememberedExplanation()
{
    return QStringLiteral("<p>These are the input columns chosen when a file of this name was last imported. To "
                          "see the columns %1 deduces from this file, clear <b>Customize</b>. Note the input "
                          "columns must match the structure of your import file.</p>")
        .arg(CmnGetAppDescriptor().m_ProductDisplayName.toHtmlEscaped());
}

QTableWidgetItem *ReadOnlyItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

// A cell of the file's preview, in blue and read-only. A cell narrower than a
// breeder's names cuts them short: its tip shows the text whole, as written,
// markup and all. Both are given when asked, not stored: a table of 300
// columns holds thousands of these cells, made while the page opens.
class CPreviewItem : public QTableWidgetItem
{
public:
    explicit CPreviewItem(const QString &text) : QTableWidgetItem(text)
    {
        setFlags(flags() & ~Qt::ItemIsEditable);
    }

    QVariant data(int role) const override
    {
        if (role == Qt::ForegroundRole)
            return QBrush(Qt::blue);
        if (role == Qt::ToolTipRole) {
            const QString whole = text();
            return whole.isEmpty() ? QVariant() : QVariant(Qt::convertFromPlainText(whole, Qt::WhiteSpaceNoWrap));
        }
        return QTableWidgetItem::data(role);
    }
    QTableWidgetItem *clone() const override { return new CPreviewItem(*this); }
};

// The species' sex words ("M,MALE,DOG,D") read whole rather than scrolled, up
// to a width the page can spare.
void FitSexWords(CCmnLineEdit *edit)
{
    const QFontMetrics metrics = edit->fontMetrics();
    edit->setMinimumWidth(std::clamp(metrics.horizontalAdvance(edit->text()) + CmnWidthForChars(metrics, 0),
                                     CmnWidthForChars(metrics, kWordEditChars),
                                     CmnWidthForChars(metrics, kWordEditMostChars)));
}

CCmnLabel *BuddyLabel(const QString &text, QWidget *buddy)
{
    auto *label = new CCmnLabel(text);
    label->setBuddy(buddy);
    return label;
}

// A long list found by typing any part of an item, in any letter case: a breeder
// knows how the file's dates look, not where their format stands in the list. A
// text that names no item gives way to the chosen item's when the typing ends.
void SearchByTyping(QComboBox *combo)
{
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    QCompleter *completer = combo->completer();
    completer->setCompletionMode(QCompleter::PopupCompletion);
    completer->setFilterMode(Qt::MatchContains);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    QObject::connect(combo->lineEdit(), &QLineEdit::editingFinished, combo, [combo] {
        const int current = combo->currentIndex();
        if (current >= 0 && combo->currentText() != combo->itemText(current))
            combo->setEditText(combo->itemText(current));
    });
}

} // namespace

CBioAutomaticOrCustomImportColsPanelItemDelegate::CBioAutomaticOrCustomImportColsPanelItemDelegate(
    CBioAutomaticOrCustomImportColsPanel *panel)
    : CCmnStyledItemDelegate(panel)
    , m_Panel(panel)
{
}

QWidget *CBioAutomaticOrCustomImportColsPanelItemDelegate::createEditor(QWidget *parent,
                                                                        const QStyleOptionViewItem &,
                                                                        const QModelIndex &index) const
{
    using Panel = CBioAutomaticOrCustomImportColsPanel;
    if (index.row() == Panel::FieldRow || index.row() == Panel::TypeRow) {
        const QList<qint32> allowed = BioImportAllowedTypes(m_Panel->FieldAt(index.column()));
        CCmnComboBox *combo = index.row() == Panel::FieldRow ? BioCreateImportFieldComboBox(nullptr, parent)
                                                             : BioCreateImportTypeComboBox(&allowed, parent);
        connect(combo, &QComboBox::activated, this,
                &CBioAutomaticOrCustomImportColsPanelItemDelegate::SlotEmitCommitData);
        return combo;
    }
    auto *edit = new CCmnLineEdit(parent);
    connect(edit, &QLineEdit::editingFinished, this,
            &CBioAutomaticOrCustomImportColsPanelItemDelegate::SlotEmitCommitDataAndCloseEditor);
    CCmnKeyEventEater *eater = m_Panel->ReturnEater();
    eater->SetEnabled(true);
    connect(edit, &QObject::destroyed, eater, [eater] { eater->SetEnabled(false); });
    return edit;
}

void CBioAutomaticOrCustomImportColsPanelItemDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        combo->setCurrentIndex(combo->findData(index.data(Qt::UserRole)));
        return;
    }
    if (auto *edit = qobject_cast<QLineEdit *>(editor))
        edit->setText(index.data(Qt::EditRole).toString());
}

void CBioAutomaticOrCustomImportColsPanelItemDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                                                    const QModelIndex &index) const
{
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        if (combo->currentIndex() < 0)
            return;
        const qint32 value = combo->currentData().toInt();
        // Together, so that the table tells one change: a key chosen is read once.
        const bool field = index.row() == CBioAutomaticOrCustomImportColsPanel::FieldRow;
        model->setItemData(index, {{Qt::UserRole, value},
                                   {Qt::EditRole, field ? BioImportFieldCaption(value) : BioImportTypeName(value)}});
        return;
    }
    if (auto *edit = qobject_cast<QLineEdit *>(editor))
        model->setData(index, edit->text(), Qt::EditRole);
}

void CBioAutomaticOrCustomImportColsPanelItemDelegate::SlotEmitCommitData()
{
    if (auto *editor = qobject_cast<QWidget *>(sender()))
        emit commitData(editor);
}

void CBioAutomaticOrCustomImportColsPanelItemDelegate::SlotEmitCommitDataAndCloseEditor()
{
    // A Return the view handled itself has closed (hidden) the editor already;
    // the editing it ends then reaches here too late to commit.
    if (auto *editor = qobject_cast<QWidget *>(sender()); editor && !editor->isHidden()) {
        emit commitData(editor);
        emit closeEditor(editor);
    }
}

CBioAutomaticOrCustomImportColsPanel::CBioAutomaticOrCustomImportColsPanel(qint32 flags,
                                                                           CBioAutomaticOrCustomImportCols *choice,
                                                                           const QStringList *headers,
                                                                           const QList<QStringList> *rows,
                                                                           QBoxLayout *mainLayout, QObject *parent)
    : CCmnImportExportChoicePanel(flags, &choice->m_Automatic, mainLayout, parent)
    , m_Choice(choice)
    , m_Headers(headers)
    , m_Rows(rows)
{
    SetHelpPage(kHelpPage);
    SetExplanation(DeducedExplanation());

    m_Table = new CCmnTableWidget;
    m_EditorSlicer = new QTimer(this);
    m_EditorSlicer->setSingleShot(true);
    m_EditorSlicer->setInterval(0);
    connect(m_EditorSlicer, &QTimer::timeout, this, &CBioAutomaticOrCustomImportColsPanel::OpenNextEditors);
    m_Table->setItemDelegate(new CBioAutomaticOrCustomImportColsPanelItemDelegate(this));
    m_Table->setSelectionBehavior(QAbstractItemView::SelectColumns);
    m_Table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_Table->setRowCount(PreviewRow);
    m_Table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_Table->verticalHeader()->setSectionsMovable(false);
    m_Table->horizontalHeader()->setSectionsMovable(false);
    // Columns wide enough for the name of any field in its box, beside the grid line.
    {
        const std::unique_ptr<CCmnComboBox> widest(BioCreateImportFieldComboBox(nullptr, nullptr));
        const int grid = m_Table->showGrid() ? 1 : 0;
        m_Table->horizontalHeader()->setDefaultSectionSize(
            std::max(m_Table->horizontalHeader()->defaultSectionSize(), widest->sizeHint().width() + grid));
    }
    // Tall enough for the rows of the mapping and the first rows of the file
    // under them, which show what each column holds.
    const int tableHeight = m_Table->horizontalHeader()->sizeHint().height()
                            + m_Table->verticalHeader()->defaultSectionSize() * (PreviewRow + kShownPreviewRows)
                            + m_Table->horizontalScrollBar()->sizeHint().height() + 2 * m_Table->frameWidth();
    SetWidgetHelpName(this, m_Table, QStringLiteral("TableWidget"));

    const std::array<std::pair<QString, QString>, ColumnButtons> buttonTexts{
        {{QStringLiteral("Add Column"), QStringLiteral("AddCol")},
         {QStringLiteral("Delete Column"), QStringLiteral("DeleteCol")},
         {QStringLiteral("Move Column Left"), QStringLiteral("LeftCol")},
         {QStringLiteral("Move Column Right"), QStringLiteral("RightCol")}}};
    for (int button = 0; button < ColumnButtons; ++button) {
        m_ColumnButtons[button] = new CCmnPushButton(buttonTexts[button].first);
        SetWidgetHelpName(this, m_ColumnButtons[button], buttonTexts[button].second);
    }
    m_CaseSensitiveCheckBox = new CCmnCheckBox(QStringLiteral("Case Sensitive IDs"));
    m_NullIdEdit = new CCmnLineEdit;
    m_IdFieldCheckBox = new CCmnCheckBox(QStringLiteral("Create ID field"));
    m_MaleWordsEdit = new CCmnLineEdit;
    m_MaleWordsEdit->SetMinimumWidthInChars(kWordEditChars);
    m_FemaleWordsEdit = new CCmnLineEdit;
    m_FemaleWordsEdit->SetMinimumWidthInChars(kWordEditChars);
    m_DateFormatComboBox =
        CmnCreateDateFormatComboBox(CBioImportDateReading::Formats(), true, false, CCmnDate::Today(), nullptr);
    SearchByTyping(m_DateFormatComboBox);
    m_Questions = new CBioImportColumnQuestions;
    // Statements that come after the wizard took its size (a file read again
    // while the page shows) find their fewest lines kept in the table's room.
    m_Questions->TakeRoomFrom(m_Table, tableHeight);
    m_LineNumberCheckBox = new CCmnCheckBox(QStringLiteral("Create line number field"));
    SetWidgetHelpName(this, m_CaseSensitiveCheckBox, QStringLiteral("CaseSensitiveIDs"));
    SetWidgetHelpName(this, m_NullIdEdit, QStringLiteral("NullID"));
    SetWidgetHelpName(this, m_IdFieldCheckBox, QStringLiteral("AddIDField"));
    SetWidgetHelpName(this, m_MaleWordsEdit, QStringLiteral("MaleWords"));
    SetWidgetHelpName(this, m_FemaleWordsEdit, QStringLiteral("FemaleWords"));
    SetWidgetHelpName(this, m_DateFormatComboBox, QStringLiteral("DateFormat"));
    SetWidgetHelpName(this, m_LineNumberCheckBox, QStringLiteral("AddLineNumberField"));

    auto *grid = new QGridLayout;
    grid->addWidget(m_Table, 0, 0, 1, 2);
    grid->setRowStretch(0, 1);
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    for (CCmnPushButton *button : m_ColumnButtons)
        buttons->addWidget(button);
    buttons->addStretch(1);
    buttons->addWidget(m_CaseSensitiveCheckBox);
    buttons->addWidget(BuddyLabel(QStringLiteral("Null ID:"), m_NullIdEdit));
    buttons->addWidget(m_NullIdEdit);
    buttons->addWidget(m_IdFieldCheckBox);
    grid->addLayout(buttons, 1, 0, 1, 2);
    auto *options = new QHBoxLayout;
    options->setContentsMargins(0, 0, 0, 0);
    options->addWidget(BuddyLabel(QStringLiteral("Male sex:"), m_MaleWordsEdit));
    options->addWidget(m_MaleWordsEdit);
    options->addWidget(BuddyLabel(QStringLiteral("Female sex:"), m_FemaleWordsEdit));
    options->addWidget(m_FemaleWordsEdit);
    options->addWidget(BuddyLabel(QStringLiteral("Date format:"), m_DateFormatComboBox));
    options->addWidget(m_DateFormatComboBox);
    options->addWidget(m_LineNumberCheckBox);
    options->addStretch(1);
    grid->addWidget(m_Questions, 2, 0, 1, 2);
    grid->addLayout(options, 3, 0, 1, 2);

    CreateControls(grid);
    // Outside the controls that "Customize" enables: its Cancel is always at hand.
    m_InlineProgress = new CCmnInlineProgress;
    m_InlineProgress->RegisterWhatsThis(this, QStringLiteral("Progress"));
    mainLayout->addWidget(m_InlineProgress);
    m_KeyAnswer = new CBioImportKeyAnswerWork(
        m_InlineProgress,
        [this](qsizetype column, const CBioImportCols &deduced, const CBioImportCols &again) {
            TakeKeyAnswer(column, deduced, again);
        },
        this);
    connect(m_KeyAnswer, &CBioImportKeyAnswerWork::SignalWorkingChanged, this, [this] {
        if (IsCustom())
            UpdateButtons();
        emit SignalReadingChanged();
    });

    // The page installs it: the Return that ends a label edit goes no further
    // than the page, so the wizard does not take it for Finish.
    m_ReturnEater = new CCmnKeyEventEater(Qt::Key_Return, this);

    connect(m_Table, &QTableWidget::itemChanged, this, &CBioAutomaticOrCustomImportColsPanel::Slot_itemChanged);
    connect(m_Table->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { UpdateButtons(); });
    connect(m_ColumnButtons[AddColumn], &QPushButton::clicked, this,
            &CBioAutomaticOrCustomImportColsPanel::Slot_clicked_AddColumn);
    connect(m_ColumnButtons[DeleteColumn], &QPushButton::clicked, this,
            &CBioAutomaticOrCustomImportColsPanel::Slot_clicked_DeleteColumn);
    connect(m_ColumnButtons[MoveColumnLeft], &QPushButton::clicked, this, [this] { MoveCurrentColumn(-1); });
    connect(m_ColumnButtons[MoveColumnRight], &QPushButton::clicked, this, [this] { MoveCurrentColumn(1); });
    for (CCmnLineEdit *words : {m_MaleWordsEdit, m_FemaleWordsEdit})
        connect(words, &QLineEdit::editingFinished, this,
                &CBioAutomaticOrCustomImportColsPanel::Slot_editingFinished_SexWords);
    connect(m_DateFormatComboBox, &QComboBox::currentIndexChanged, this,
            &CBioAutomaticOrCustomImportColsPanel::UpdateDateWarning);
}

void CBioAutomaticOrCustomImportColsPanel::EnableCustomWidgets(bool on)
{
    CCmnImportExportChoicePanel::EnableCustomWidgets(on);
    // The statements stay legible over the deduced set, where they say to tick
    // Customize; the box is ticked or cleared by now, so they say it rightly.
    m_Questions->setEnabled(true);
    UpdateDateWarning();
    UpdateTieQuestions();
    if (on)
        UpdateButtons();
}

void CBioAutomaticOrCustomImportColsPanel::OnCustomChanged(bool custom)
{
    if (!custom) {
        CCmnDataExchange save(true);
        save.m_OwnerWidget = m_Table;
        (void)ExchangeChoice(&save, true);
    }
    CCmnDataExchange load(false);
    (void)ExchangeChoice(&load, custom);
}

bool CBioAutomaticOrCustomImportColsPanel::IsReadingFile() const
{
    return m_InlineProgress->IsWatching() && !m_KeyAnswer->IsWorking();
}

void CBioAutomaticOrCustomImportColsPanel::RefreshAfterReading()
{
    DeduceColumns();
    // A table the user is editing stays as it is.
    if (m_Choice->m_Automatic) {
        CCmnDataExchange load(false);
        (void)ExchangeChoice(&load, false);
    }
    emit SignalReadingChanged();
}

void CBioAutomaticOrCustomImportColsPanel::OnLoading()
{
    DeduceColumns();
    emit SignalReadingChanged();
    if (CCmnLabel *explanation = ExplanationLabel()) {
        explanation->setText(!m_Choice->m_Automatic && !m_Choice->m_Follow ? RememberedExplanation()
                                                                             : DeducedExplanation());
        // The wizard takes its height from the pages' least, which counts a
        // wrapped text as one line: the lines it wraps to at the page's least
        // width are its own, not the table's.
        explanation->setMinimumHeight(explanation->heightForWidth(GroupBox()->minimumSizeHint().width()));
    }
}

void CBioAutomaticOrCustomImportColsPanel::DeduceColumns()
{
    // An answer of the key under way reads the evidence that may be replaced
    // here, against the deduction made before: it is read again after.
    m_KeyAnswer->Postpone();
    // The deduction keeps the set's options: the sex words it reads the file with among them.
    CBioImportCols deduced = m_Choice->m_Deduced;
    // A set that differs from the last deduction is the user's own: the page
    // shown again deduces afresh, but must not put its guesses in its place.
    const bool ownSet = !(m_Choice->m_Custom == m_Choice->m_Deduced);
    const CBioImportCols custom = m_Choice->m_Custom;
    m_DeductionNotes.clear();
    const CBioImportHeadings terminologyOnly;
    const CBioImportHeadings &headings = m_Headings ? *m_Headings : terminologyOnly;
    // The whole file's heading where it was read: the sample may end inside a long one.
    const CBioImportEvidence *evidence =
        m_Evidence ? m_Evidence(deduced.m_MaleWords, deduced.m_FemaleWords) : nullptr;
    if (m_DeducedBeforehand && m_DeducedBeforehand->IsFor(deduced, evidence)) {
        deduced = m_DeducedBeforehand->Deduced();
        m_DeductionNotes = m_DeducedBeforehand->Notes();
        m_DeductionFacts = m_DeducedBeforehand->Facts();
        m_DeducedOn = m_DeducedBeforehand->DeducedOn();
    } else {
        const QList<QStringList> &rows =
            evidence ? *m_Rows : RowsOfFields(std::numeric_limits<qsizetype>::max());
        CBioImportColumnDeduction(headings).Deduce(&deduced, evidence ? evidence->Headers() : *m_Headers, rows,
                                                   deduced.m_DateFormat, evidence, &m_DeductionNotes,
                                                   &m_DeductionFacts);
        m_DeducedOn = QThread::currentThread();
    }
    m_Choice->SetDeduced(deduced);
    if (ownSet)
        m_Choice->m_Custom = custom;
    // Also where the table the user edits stays: the file may have been read anew.
    m_DeducedFrom = evidence;
    UpdateDateWarning();
    UpdateTieQuestions();
    if (m_DeducedFrom) {
        const qsizetype key = m_KeyAnswer->TakeWaiting();
        if (key >= 0 && IsCustom() && FieldAt(int(key)) == BioImportFieldId)
            ReadParentsByTheKeyChosen(key);
    }
}

void CBioAutomaticOrCustomImportColsPanel::UpdateTieQuestions()
{
    CBioImportCols cols;
    cols.m_Cols = TableColumns();
    m_Questions->ShowTies(m_DeductionFacts, ColumnNames(cols), [this](qint32 field) -> qsizetype {
        return IsCustom() ? FirstColumnOf(field, -1) : m_Choice->m_Deduced.IndexOfField(field);
    });
}

// The sex words decide which column holds the sexes and which rows are male or
// female, by which the parents' columns are told apart: new words read the file
// again. The table the user is editing stays as it is.
void CBioAutomaticOrCustomImportColsPanel::Slot_editingFinished_SexWords()
{
    if (SlotsBlocked())
        return;
    const QString male = m_MaleWordsEdit->text().trimmed();
    const QString female = m_FemaleWordsEdit->text().trimmed();
    if (male == m_Choice->m_Deduced.m_MaleWords && female == m_Choice->m_Deduced.m_FemaleWords)
        return;
    m_Choice->m_Deduced.m_MaleWords = male;
    m_Choice->m_Deduced.m_FemaleWords = female;
    const CBioImportCols custom = m_Choice->m_Custom;
    DeduceColumns();
    m_Choice->m_Custom = custom;
    m_Choice->m_Custom.m_MaleWords = male;
    m_Choice->m_Custom.m_FemaleWords = female;
}

bool CBioAutomaticOrCustomImportColsPanel::ExchangeChoice(CCmnDataExchange *context, bool custom)
{
    // The deduced set stores no control (they are disabled), but is checked as
    // the custom one: here, the earlier pages can still change how the file is read.
    if (context->m_Save && !custom)
        return CheckCols(context, m_Choice->m_Deduced);
    CBioImportCols &cols = custom ? m_Choice->m_Custom : m_Choice->m_Deduced;
    if (context->m_Save) {
        cols.m_Cols = TableColumns();
        if (!CheckCols(context, cols))
            return false;
    } else {
        {
            const CCmnSlotBlocker blocker(this);
            const int shown = int(std::min<qsizetype>(cols.m_Cols.size(), kMostShownColumns));
            m_UnshownCols = cols.m_Cols.mid(shown);
            m_Table->setColumnCount(0);
            m_Table->setColumnCount(shown);
            m_DeferEditors = true;
            for (int column = 0; column < shown; ++column)
                SetColumn(column, cols.m_Cols.at(column));
            m_DeferEditors = false;
            OpenNextEditors();
            m_Questions->ShowUnshownColumns(shown + m_UnshownCols.size(), shown, IsCustom());
            UpdateHeaders();
        }
        if (m_Table->columnCount() > 0)
            SelectColumn(0);
        // A format no item offers stays as it was (a parameter file may name any).
        if (!cols.m_DateFormat.isEmpty() && m_DateFormatComboBox->findData(cols.m_DateFormat) < 0)
            m_DateFormatComboBox->addItem(CmnDateFormatInWords(cols.m_DateFormat, CCmnDate::Today()),
                                          cols.m_DateFormat);
    }
    bool caseSensitive = cols.m_CaseSensitiveIds;
    bool idField = cols.m_CreateIdField;
    bool lineNumberField = cols.m_CreateLineNumberField;
    QString nullId = cols.m_NullId;
    QString maleWords = cols.m_MaleWords;
    QString femaleWords = cols.m_FemaleWords;
    QString dateFormat = cols.m_DateFormat;
    if (!context->ExchangeCheckBox(&caseSensitive, m_CaseSensitiveCheckBox)
        || !context->ExchangeCheckBox(&idField, m_IdFieldCheckBox)
        || !context->ExchangeCheckBox(&lineNumberField, m_LineNumberCheckBox)
        || !context->ExchangePathLineEdit(&nullId, m_NullIdEdit, CmnExchangeTrim, QStringLiteral("Null ID"))
        || !context->ExchangePathLineEdit(&maleWords, m_MaleWordsEdit, CmnExchangeTrim, QStringLiteral("Male sex"))
        || !context->ExchangePathLineEdit(&femaleWords, m_FemaleWordsEdit, CmnExchangeTrim,
                                          QStringLiteral("Female sex"))
        || !context->ExchangeComboText(&dateFormat, m_DateFormatComboBox, CmnExchangeByItemData,
                                       QStringLiteral("Date format")))
        return false;
    if (context->m_Save) {
        cols.m_CaseSensitiveIds = caseSensitive;
        cols.m_CreateIdField = idField;
        cols.m_CreateLineNumberField = lineNumberField;
        cols.m_NullId = nullId;
        cols.m_MaleWords = maleWords;
        cols.m_FemaleWords = femaleWords;
        cols.m_DateFormat = dateFormat;
    } else {
        FitSexWords(m_MaleWordsEdit);
        FitSexWords(m_FemaleWordsEdit);
        UpdateDateWarning();
        UpdateTieQuestions();
    }
    return true;
}

bool CBioAutomaticOrCustomImportColsPanel::CheckCols(CCmnDataExchange *context, const CBioImportCols &cols) const
{
    // A file read as one column whose texts hold a separator was read with the
    // wrong one: its lines would become the animals' names. The import's
    // deduction tries every mark that recurs on the lines but those beyond
    // ASCII, such as the broken bar.
    bool oneColumn = m_Headers->size() <= 1;
    bool separators = false;
    const auto holdsSeparator = [](const QString &text) {
        return std::any_of(text.cbegin(), text.cend(), [](QChar c) {
            return c == u'|' || c == u';' || c == u',' || c == u'\t' || c == u':' || c == u'\u00A6';
        });
    };
    for (const QString &header : *m_Headers)
        separators = separators || holdsSeparator(header);
    for (const QStringList &row : RowsOfFields(2)) {
        oneColumn = oneColumn && row.size() <= 1;
        separators = separators || (!row.isEmpty() && holdsSeparator(row.front()));
    }
    QString message = BioValidateImportCols(cols.m_Cols);
    if (message.isEmpty() && oneColumn && separators)
        message = QStringLiteral("The file was read as one column, whose texts hold what may be its separator.");
    if (message.isEmpty())
        return true;
    const bool missingId = cols.IndexOfField(BioImportFieldId) < 0;
    QString note;
    if (oneColumn && m_ReadingNote)
        note = m_ReadingNote();
    else if (missingId)
        note = QStringLiteral("The file was read as %1 columns. Click \"Customize\" on this \"%2\" page and choose "
                              "\"%3\" in the Field row of the column that holds it.")
                   .arg(cols.m_Cols.size())
                   .arg(QStringLiteral("Columns"), BioImportFieldCaption(BioImportFieldId));
    return context->ShowInvalidWidget(message, QString(), QString(), note.toHtmlEscaped(), m_Table);
}

void CBioAutomaticOrCustomImportColsPanel::UpdateDateWarning()
{
    CBioImportCols cols;
    if (m_DeducedFrom)
        cols.m_Cols = TableColumns();
    m_Questions->ShowUnreadDates(m_DeducedFrom, cols.m_Cols, m_DateFormatComboBox->currentData().toString(), IsCustom(),
                                 ColumnNames(cols));
}

QList<CBioImportCol> CBioAutomaticOrCustomImportColsPanel::TableColumns() const
{
    QList<CBioImportCol> cols;
    for (int column = 0; column < m_Table->columnCount(); ++column)
        cols.append(ReadColumn(column));
    cols.append(m_UnshownCols);
    return cols;
}

// The page names a column as the import's messages do: by the file's heading,
// else as the columns make it, a field's name or its place.
std::function<QString(qsizetype)> CBioAutomaticOrCustomImportColsPanel::ColumnNames(const CBioImportCols &cols) const
{
    return [this, cols](qsizetype column) { return BioImportColumnName(FileHeaders().value(column), cols, column); };
}

void CBioAutomaticOrCustomImportColsPanel::UpdateButtons()
{
    const int n = m_Table->columnCount();
    const int c = CurrentColumn();
    // Columns added, deleted or moved while the parents are read against a key
    // chosen would move the columns the answer is for.
    const bool still = !m_KeyAnswer->IsWorking();
    m_ColumnButtons[AddColumn]->setEnabled(still);
    m_ColumnButtons[DeleteColumn]->setEnabled(still && n > 0 && c >= 0);
    m_ColumnButtons[MoveColumnLeft]->setEnabled(still && n > 0 && c > 0);
    m_ColumnButtons[MoveColumnRight]->setEnabled(still && n > 0 && c >= 0 && c < n - 1);
}

void CBioAutomaticOrCustomImportColsPanel::UpdateHeaders()
{
    const CCmnSlotBlocker blocker(this);
    QStringList places;
    for (int column = 0; column < m_Table->columnCount(); ++column)
        places.append(BioImportColumnPlace(column));
    m_Table->setHorizontalHeaderLabels(places);
    const QList<QStringList> &rows = RowsOfFields(m_Table->columnCount());
    const qsizetype shown = std::min<qsizetype>(rows.size(), kPreviewRows);
    const bool more = rows.size() > kPreviewRows;
    const QStringList &headers = FileHeaders();
    const bool header = !headers.isEmpty();
    QStringList labels{QStringLiteral("Field"), QStringLiteral("Type"), QStringLiteral("Label")};
    if (header)
        labels.append(QStringLiteral("Input Header"));
    for (qsizetype row = 0; row < shown + (more ? 1 : 0); ++row)
        labels.append(QStringLiteral("Input Data"));
    m_Table->setRowCount(int(labels.size()));
    m_Table->setVerticalHeaderLabels(labels);

    const auto preview = [&](int row, int column, const QString &text) {
        m_Table->setItem(row, column, new CPreviewItem(text));
    };
    for (int column = 0; column < m_Table->columnCount(); ++column) {
        int row = PreviewRow;
        if (header)
            preview(row++, column, headers.value(column));
        for (qsizetype sample = 0; sample < shown; ++sample)
            preview(row++, column, rows.at(sample).value(column));
        if (more)
            preview(row, column, QStringLiteral("..."));
    }
}

const QList<QStringList> &CBioAutomaticOrCustomImportColsPanel::RowsOfFields(qsizetype fields) const
{
    return fields > m_KeptFields && m_WholeRows ? m_WholeRows() : *m_Rows;
}

// The headings as the columns were deduced from them: the whole file's where it
// was read, which give a heading line one field short of its rows (R's
// write.table) an empty first heading, as the import reads it.
const QStringList &CBioAutomaticOrCustomImportColsPanel::FileHeaders() const
{
    return m_DeducedFrom && !m_DeducedFrom->Headers().isEmpty() ? m_DeducedFrom->Headers() : *m_Headers;
}

void CBioAutomaticOrCustomImportColsPanel::SetColumn(int column, const CBioImportCol &col)
{
    const CCmnSlotBlocker blocker(this);
    auto *item = new QTableWidgetItem(BioImportFieldCaption(col.m_Field));
    item->setData(Qt::UserRole, col.m_Field);
    m_Table->setItem(FieldRow, column, item);
    SetTypeAndLabel(column, col);
}

void CBioAutomaticOrCustomImportColsPanel::SetTypeAndLabel(int column, const CBioImportCol &col)
{
    const CCmnSlotBlocker blocker(this);
    const QList<qint32> allowed = BioImportAllowedTypes(col.m_Field);
    auto *typeItem = new QTableWidgetItem(BioImportTypeName(col.m_Type));
    typeItem->setData(Qt::UserRole, col.m_Type);
    // A column keeps its label while it feeds a built-in field, which needs none:
    // made a user field again, it takes that label, else its heading.
    QString label = col.m_Label;
    if (label.isEmpty())
        label = FileHeaders().value(column).trimmed();
    QTableWidgetItem *labelItem =
        col.m_Field == BioImportFieldUser ? new QTableWidgetItem(label) : ReadOnlyItem(QStringLiteral("N/A"));
    labelItem->setData(Qt::UserRole, col.m_Label);
    if (QTableWidgetItem *old = m_Table->item(TypeRow, column))
        m_Table->closePersistentEditor(old);
    if (allowed.size() < 2)
        typeItem->setFlags(typeItem->flags() & ~Qt::ItemIsEditable);
    m_Table->setItem(TypeRow, column, typeItem);
    m_Table->setItem(LabelRow, column, labelItem);
    if (!m_DeferEditors)
        OpenEditors(column);
}

void CBioAutomaticOrCustomImportColsPanel::OpenEditors(int column)
{
    if (QTableWidgetItem *field = m_Table->item(FieldRow, column))
        m_Table->openPersistentEditor(field);
    // A type without a choice shows as text.
    if (QTableWidgetItem *type = m_Table->item(TypeRow, column); type && (type->flags() & Qt::ItemIsEditable))
        m_Table->openPersistentEditor(type);
}

void CBioAutomaticOrCustomImportColsPanel::OpenNextEditors()
{
    // Looked for from the first column each time: a column the user added,
    // moved or deleted meanwhile shifts the others.
    int opened = 0;
    for (int column = 0; column < m_Table->columnCount() && opened < kColumnsOfBoxesAtOnce; ++column) {
        QTableWidgetItem *field = m_Table->item(FieldRow, column);
        if (field && !m_Table->isPersistentEditorOpen(field)) {
            OpenEditors(column);
            ++opened;
        }
    }
    if (opened == kColumnsOfBoxesAtOnce)
        m_EditorSlicer->start();
}

CBioImportCol CBioAutomaticOrCustomImportColsPanel::ReadColumn(int column) const
{
    return CBioImportCol{FieldAt(column), TypeAt(column), LabelAt(column)};
}

qint32 CBioAutomaticOrCustomImportColsPanel::FieldAt(int column) const
{
    const QTableWidgetItem *item = m_Table->item(FieldRow, column);
    return item ? item->data(Qt::UserRole).toInt() : BioImportFieldIgnore;
}

qint32 CBioAutomaticOrCustomImportColsPanel::TypeAt(int column) const
{
    const QTableWidgetItem *item = m_Table->item(TypeRow, column);
    return item ? item->data(Qt::UserRole).toInt() : BioImportTypeText;
}

QString CBioAutomaticOrCustomImportColsPanel::LabelAt(int column) const
{
    const QTableWidgetItem *item = m_Table->item(LabelRow, column);
    if (!item)
        return QString();
    // A label the table shows read-only ("N/A") is kept behind it.
    return (item->flags() & Qt::ItemIsEditable) ? item->text() : item->data(Qt::UserRole).toString();
}

int CBioAutomaticOrCustomImportColsPanel::CurrentColumn() const
{
    const QModelIndexList selected = m_Table->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().column();
}

void CBioAutomaticOrCustomImportColsPanel::Slot_itemChanged(QTableWidgetItem *item)
{
    if (SlotsBlocked() || (item->row() != FieldRow && item->row() != TypeRow))
        return;
    // A column made a date column, or no longer one, changes what the warning counts.
    if (item->row() == TypeRow) {
        UpdateDateWarning();
        return;
    }
    const CCmnSlotBlocker blocker(this);
    const int column = item->column();
    CBioImportCol col = ReadColumn(column);
    const QList<qint32> allowed = BioImportAllowedTypes(col.m_Field);
    if (!allowed.contains(col.m_Type) && !allowed.isEmpty())
        col.m_Type = allowed.first();
    // The ID columns are read alike: a column made one of them takes the type
    // of the others, the ID column's first.
    const auto isIdField = [](qint32 field) {
        return field == BioImportFieldId || field == BioImportFieldSireId || field == BioImportFieldDamId;
    };
    if (isIdField(col.m_Field)) {
        for (const qint32 field : {BioImportFieldId, BioImportFieldSireId, BioImportFieldDamId}) {
            const int other = FirstColumnOf(field, column);
            if (other >= 0 && allowed.contains(TypeAt(other))) {
                col.m_Type = TypeAt(other);
                break;
            }
        }
    }
    SetTypeAndLabel(column, col);
    // A field only one column may feed moves to the column chosen, at once,
    // rather than both being refused on Finish: the column that had it keeps
    // its values as written, in a field of its heading, not dropped.
    for (int other = 0; BioImportFieldTakesOneColumn(col.m_Field) && other < m_Table->columnCount(); ++other) {
        if (other != column && FieldAt(other) == col.m_Field)
            SetColumn(other, CBioImportCol{BioImportFieldUser, BioImportTypeText, LabelAt(other)});
    }
    if (col.m_Field == BioImportFieldId)
        ReadParentsByTheKeyChosen(column);
    UpdateDateWarning();
    UpdateTieQuestions();
}

void CBioAutomaticOrCustomImportColsPanel::ReadParentsByTheKeyChosen(qsizetype column)
{
    m_KeyAnswer->Answer(column, m_DeductionFacts, m_Choice->m_Deduced, m_Headings ? *m_Headings : CBioImportHeadings(),
                        m_DeducedFrom, *m_Rows);
}

void CBioAutomaticOrCustomImportColsPanel::TakeKeyAnswer(qsizetype column, const CBioImportCols &deduced,
                                                         const CBioImportCols &again)
{
    // The set the breeder edits: the table's while Customize is ticked.
    const bool inTable = IsCustom();
    CBioImportCols edited = m_Choice->m_Custom;
    if (inTable)
        edited.m_Cols = TableColumns();
    // Another key chosen since, or the column given another field, outdates the answer.
    if (edited.IndexOfField(BioImportFieldId) != column)
        return;
    const QList<qsizetype> changed = CBioImportKeyAnswer(deduced, again).TakeInto(&edited);
    if (inTable) {
        for (const qsizetype c : changed) {
            if (c < m_Table->columnCount())
                SetColumn(int(c), edited.m_Cols.at(c));
            else
                m_UnshownCols[c - m_Table->columnCount()] = edited.m_Cols.at(c);
        }
    } else {
        m_Choice->m_Custom.m_Cols = edited.m_Cols;
    }
    m_Choice->m_Custom.m_NoParentWords = edited.m_NoParentWords;
    UpdateDateWarning();
    UpdateTieQuestions();
}

int CBioAutomaticOrCustomImportColsPanel::FirstColumnOf(qint32 field, int except) const
{
    for (int column = 0; column < m_Table->columnCount(); ++column) {
        if (column != except && FieldAt(column) == field)
            return column;
    }
    return -1;
}

void CBioAutomaticOrCustomImportColsPanel::InsertColumn(int column, const CBioImportCol &col)
{
    const CCmnSlotBlocker blocker(this);
    m_Table->insertColumn(column);
    SetColumn(column, col);
}

void CBioAutomaticOrCustomImportColsPanel::SelectColumn(int column)
{
    m_Table->clearSelection();
    if (column >= 0)
        m_Table->selectColumn(column);
    UpdateButtons();
}

void CBioAutomaticOrCustomImportColsPanel::AfterColumnsChanged()
{
    UpdateButtons();
    UpdateHeaders();
    UpdateDateWarning();
}

void CBioAutomaticOrCustomImportColsPanel::Slot_clicked_AddColumn()
{
    const int c = CurrentColumn();
    const int at = c >= 0 ? c + 1 : m_Table->columnCount();
    InsertColumn(at, CBioImportCol{BioImportFieldUser, BioImportTypeText, QStringLiteral("New Column")});
    AfterColumnsChanged();
    SelectColumn(at);
}

void CBioAutomaticOrCustomImportColsPanel::Slot_clicked_DeleteColumn()
{
    const int c = CurrentColumn();
    if (c < 0)
        return;
    {
        const CCmnSlotBlocker blocker(this);
        m_Table->removeColumn(c);
    }
    AfterColumnsChanged();
    SelectColumn(std::min(c, m_Table->columnCount() - 1));
}

void CBioAutomaticOrCustomImportColsPanel::MoveCurrentColumn(int by)
{
    const int c = CurrentColumn();
    const int to = c + by;
    if (c < 0 || to < 0 || to >= m_Table->columnCount())
        return;
    const CBioImportCol col = ReadColumn(c);
    {
        const CCmnSlotBlocker blocker(this);
        m_Table->removeColumn(c);
    }
    InsertColumn(to, col);
    AfterColumnsChanged();
    SelectColumn(to);
}
