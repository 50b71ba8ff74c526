#pragma once

#include "bioimportcols.h"
#include "cmnimportexportchoicepanel.h"
#include "cmnstyleditemdelegate.h"

#include <QItemSelection>
#include <QList>
#include <QStringList>

#include <array>
#include <functional>
#include <limits>

class CBioImportDeducedColumns;
class QThread;
class CBioImportEvidence;
class CBioImportHeadings;
class CBioImportKeyAnswerWork;

class CBioAutomaticOrCustomImportCols;
class CBioAutomaticOrCustomImportColsPanel;
class CBioImportColumnQuestions;
class CCmnCheckBox;
class CCmnComboBox;
class CCmnInlineProgress;
class CCmnKeyEventEater;
class CCmnLabel;
class CCmnLineEdit;
class CCmnPushButton;
class CCmnTableWidget;
class QTableWidgetItem;
class QTimer;

// The editors of the column table: a box of the fields, a box of the types the
// column's field allows, and a line for its label.
class CBioAutomaticOrCustomImportColsPanelItemDelegate : public CCmnStyledItemDelegate
{
    Q_OBJECT
public:
    explicit CBioAutomaticOrCustomImportColsPanelItemDelegate(CBioAutomaticOrCustomImportColsPanel *panel);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

private Q_SLOTS:
    void SlotEmitCommitData();
    void SlotEmitCommitDataAndCloseEditor();

private:
    CBioAutomaticOrCustomImportColsPanel *m_Panel;
};

// The "Columns" page's panel: the deduced column set, read-only, or with
// "Customize" ticked the custom set in a table with one table column per input
// column (field, value type, label, then a preview of the file in blue), with
// buttons to add, delete and move columns and the options of the whole import.
// Above the options, the page's statements and questions (CBioImportColumnQuestions)
// say what the file does not prove; the panel tells them when the columns change.
class CBioAutomaticOrCustomImportColsPanel : public CCmnImportExportChoicePanel
{
    Q_OBJECT
public:
    enum ERow { FieldRow = 0, TypeRow = 1, LabelRow = 2, PreviewRow = 3 };
    enum EColumnButton { AddColumn, DeleteColumn, MoveColumnLeft, MoveColumnRight, ColumnButtons };
    static constexpr int kPreviewRows = 10;
    // The rows of the preview (the header line's among them) that the table shows
    // at its smallest.
    static constexpr int kShownPreviewRows = 5;
    // The most columns the table shows, each with a box for its field and its
    // type: a heading of 100,000 columns would take minutes to build and more
    // memory than the file. The columns after them keep what the set says.
    static constexpr int kMostShownColumns = 300;
    // The columns whose boxes open at once, the first the table shows; the
    // others open as many at a time while the events go on, as 300 columns of
    // boxes hold the window longer than a user waits for a page.
    static constexpr int kColumnsOfBoxesAtOnce = 20;

    // The choice and the wizard's header texts and sample rows outlive the panel.
    CBioAutomaticOrCustomImportColsPanel(qint32 flags, CBioAutomaticOrCustomImportCols *choice,
                                         const QStringList *headers, const QList<QStringList> *rows,
                                         QBoxLayout *mainLayout, QObject *parent = nullptr);

    void EnableCustomWidgets(bool on) override;
    // Clearing "Customize" stores the table into the custom set (showing why it
    // cannot be imported, if so) and shows the deduced set either way.
    void OnCustomChanged(bool custom) override;

    // The deduction made afresh from the wizard's current texts; the custom set
    // follows it while it follows.
    void DeduceColumns();
    // What the file was read with, added to the message when a set lacks an ID
    // column (plain text; empty for none).
    void SetReadingNote(std::function<QString()> note) { m_ReadingNote = std::move(note); }
    // The evidence of the whole file read as the wizard's pages now say, with those
    // sex words, gathered when asked; null when it cannot be had. Without a
    // source the first rows decide.
    using TEvidenceSource =
        std::function<const CBioImportEvidence *(const QString &maleWords, const QString &femaleWords)>;
    void SetEvidenceSource(TEvidenceSource source) { m_Evidence = std::move(source); }
    // The columns deduced where the whole file was read, taken where they are
    // what the page would deduce; null for none. They must outlive the page.
    void SetDeducedBeforehand(const CBioImportDeducedColumns *deduced) { m_DeducedBeforehand = deduced; }
    // The thread that made the deduction the page shows: the window's only
    // where the page deduced anew.
    const QThread *DeducedOn() const { return m_DeducedOn; }
    // Where the sample rows keep only their first fields: how many, and where to
    // have them whole, for the deduction without the whole file's evidence and
    // a table the user widened past them.
    using TWholeRows = std::function<const QList<QStringList> &()>;
    void SetWholeRows(qsizetype keptFields, TWholeRows wholeRows)
    {
        m_KeptFields = keptFields;
        m_WholeRows = std::move(wholeRows);
    }
    // The table of headings the deduction reads, with the document's own fields;
    // the caller's, and it outlives the panel. Without one, the terminology's alone.
    void SetHeadings(const CBioImportHeadings *headings) { m_Headings = headings; }
    // Where the whole file is being read after an earlier page changed how, or
    // the parents against the key the breeder chose: its progress, on the page.
    // The page waits for the reading before it lets the user finish, and
    // finishes after the answer.
    CCmnInlineProgress *InlineProgress() const { return m_InlineProgress; }
    bool IsReadingFile() const;
    // The parents read against a key chosen; its Drop stops the reading,
    // which reads the file's evidence, before the evidence goes.
    CBioImportKeyAnswerWork *KeyAnswer() const { return m_KeyAnswer; }
    // The reading of the whole file has ended: the columns are deduced again, and
    // shown while the deduced set is.
    void RefreshAfterReading();
    // The readings the last deduction took where the file allowed another.
    const QStringList &DeductionNotes() const { return m_DeductionNotes; }
    // What else the last deduction tells the import: the key and the columns
    // read from their values.
    const CBioImportDeductionFacts &DeductionFacts() const { return m_DeductionFacts; }

    void UpdateButtons();
    const QStringList &FileHeaders() const;
    void SetColumn(int column, const CBioImportCol &col);
    void SetTypeAndLabel(int column, const CBioImportCol &col);
    CBioImportCol ReadColumn(int column) const;
    // The table's columns and those it does not show.
    QList<CBioImportCol> TableColumns() const;
    // The name of each column in the page's statements, by the given set.
    std::function<QString(qsizetype column)> ColumnNames(const CBioImportCols &cols) const;
    qint32 FieldAt(int column) const;
    // The first column but the one excepted that feeds the field; -1 for none.
    int FirstColumnOf(qint32 field, int except) const;
    qint32 TypeAt(int column) const;
    QString LabelAt(int column) const;
    // The column of the first selected cell; -1 for none.
    int CurrentColumn() const;

    CCmnTableWidget *Table() const { return m_Table; }
    CCmnPushButton *ColumnButton(EColumnButton button) const { return m_ColumnButtons.at(button); }
    CCmnCheckBox *CaseSensitiveCheckBox() const { return m_CaseSensitiveCheckBox; }
    CCmnCheckBox *IdFieldCheckBox() const { return m_IdFieldCheckBox; }
    CCmnCheckBox *LineNumberCheckBox() const { return m_LineNumberCheckBox; }
    CCmnLineEdit *NullIdEdit() const { return m_NullIdEdit; }
    CCmnLineEdit *MaleWordsEdit() const { return m_MaleWordsEdit; }
    CCmnLineEdit *FemaleWordsEdit() const { return m_FemaleWordsEdit; }
    CCmnComboBox *DateFormatComboBox() const { return m_DateFormatComboBox; }
    CBioImportColumnQuestions *Questions() const { return m_Questions; }
    // On while a label is edited; the page filters its key presses through it.
    CCmnKeyEventEater *ReturnEater() const { return m_ReturnEater; }

Q_SIGNALS:
    // The file, or the parents against a key chosen, began or ended being read.
    void SignalReadingChanged();

protected:
    bool ExchangeChoice(CCmnDataExchange *context, bool showCustom) override;
    void OnLoading() override;

private Q_SLOTS:
    void Slot_itemChanged(QTableWidgetItem *item);
    void Slot_clicked_AddColumn();
    void Slot_clicked_DeleteColumn();
    void Slot_editingFinished_SexWords();

private:
    void InsertColumn(int column, const CBioImportCol &col);
    // The selected column moved by one place to the left (-1) or the right (1).
    void MoveCurrentColumn(int by);
    // Opens the box of the column's field and, where it has a choice, of its type.
    void OpenEditors(int column);
    // Opens the boxes of the next columns that have none yet, and again later
    // while some are left.
    void OpenNextEditors();
    void SelectColumn(int column);
    void AfterColumnsChanged();
    // The table's headers, each column's place and each row's part, and the
    // file's first rows under them.
    void UpdateHeaders();
    // The questions made again from the columns as the page now shows them.
    void UpdateDateWarning();
    void UpdateTieQuestions();
    // The column the breeder made the key, where it answers the page's
    // question of the key: the parents are read again against it, off the
    // window's thread, unless the breeder set them by hand.
    void ReadParentsByTheKeyChosen(qsizetype column);
    // The parents read against the key chosen, taken where that column is
    // still the key of the set the breeder edits.
    void TakeKeyAnswer(qsizetype column, const CBioImportCols &deduced, const CBioImportCols &again);
    // The sample rows with at least their first fields as the file has them.
    const QList<QStringList> &RowsOfFields(qsizetype fields) const;
    // False, having told the user why, when the set cannot be imported.
    bool CheckCols(CCmnDataExchange *context, const CBioImportCols &cols) const;

    CBioAutomaticOrCustomImportCols *m_Choice;
    const QStringList *m_Headers;
    const QList<QStringList> *m_Rows;
    qsizetype m_KeptFields = std::numeric_limits<qsizetype>::max();
    TWholeRows m_WholeRows;
    CCmnTableWidget *m_Table;
    std::array<CCmnPushButton *, ColumnButtons> m_ColumnButtons;
    CCmnCheckBox *m_CaseSensitiveCheckBox;
    CCmnLineEdit *m_NullIdEdit;
    CCmnCheckBox *m_IdFieldCheckBox;
    CCmnLineEdit *m_MaleWordsEdit;
    CCmnLineEdit *m_FemaleWordsEdit;
    CCmnComboBox *m_DateFormatComboBox;
    CBioImportColumnQuestions *m_Questions;
    CCmnCheckBox *m_LineNumberCheckBox;
    CCmnKeyEventEater *m_ReturnEater;
    CCmnInlineProgress *m_InlineProgress;
    std::function<QString()> m_ReadingNote;
    TEvidenceSource m_Evidence;
    const CBioImportDeducedColumns *m_DeducedBeforehand = nullptr;
    const QThread *m_DeducedOn = nullptr;
    const CBioImportHeadings *m_Headings = nullptr;
    // The evidence the last deduction read, by which the date columns are judged;
    // the evidence source's, and null without one.
    const CBioImportEvidence *m_DeducedFrom = nullptr;
    QStringList m_DeductionNotes;
    CBioImportDeductionFacts m_DeductionFacts;
    // The set's columns after those the table shows, as the set last shown had them.
    QList<CBioImportCol> m_UnshownCols;
    // While the table is filled, its columns' boxes are left to OpenNextEditors.
    bool m_DeferEditors = false;
    CBioImportKeyAnswerWork *m_KeyAnswer = nullptr;
    QTimer *m_EditorSlicer;
};
