#pragma once

#include <QList>
#include <QScrollArea>
#include <QStringList>

#include <functional>

struct CBioImportCol;
struct CBioImportDeductionFacts;
class CBioImportEvidence;
class CCmnLabel;

// What the "Columns" page states and asks above its options: that the table
// shows the first columns of a wider file, which columns several alike may be
// the key or a parent and which decisions the file does not prove, and which
// date columns the chosen format leaves unread. Each statement is made from
// the deduction and the page's columns, worded here; the page says when. They
// wrap, and scroll where many would take the table's room.
class CBioImportColumnQuestions : public QScrollArea
{
    Q_OBJECT
public:
    explicit CBioImportColumnQuestions(QWidget *parent = nullptr);

    // The widget beside whose room the statements take theirs: its minimum
    // height, given here, holds the statements' fewest lines while none are
    // shown and gives them up while some are. The window's first size, made
    // before the file is read, then has room for them.
    void TakeRoomFrom(QWidget *yielding, int minimumHeight);

    // The set has more columns than the table shows: all of them, and shown.
    void ShowUnshownColumns(qsizetype all, qsizetype shown, bool custom);
    // The columns the file reads alike for the key or a parent, and the other
    // decisions it does not prove, while the column shown for the field is the
    // one the deduction took. name: a column as the statements name it;
    // shownColumn: the column shown for a field.
    void ShowTies(const CBioImportDeductionFacts &facts, const std::function<QString(qsizetype column)> &name,
                  const std::function<qsizetype(qint32 field)> &shownColumn);
    // The date columns of the page whose values the format leaves unread, by
    // the evidence of the whole file; none without it.
    void ShowUnreadDates(const CBioImportEvidence *evidence, const QList<CBioImportCol> &cols, const QString &format,
                         bool custom, const std::function<QString(qsizetype column)> &name);

    // Hidden while every date reads, or while the file's evidence cannot tell.
    CCmnLabel *DateWarningLabel() const { return m_DateWarningLabel; }
    // The questions of the key and the parents, shown where several columns may be one alike.
    CCmnLabel *TieQuestionLabel() const { return m_TieQuestionLabel; }
    // Shown where the set has more columns than the table shows.
    CCmnLabel *UnshownColumnsLabel() const { return m_UnshownColumnsLabel; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void Show(CCmnLabel *label, const QStringList &lines);
    void Yield();
    // The statements' height at the area's width.
    int ContentHeight() const;

    CCmnLabel *m_UnshownColumnsLabel;
    CCmnLabel *m_TieQuestionLabel;
    CCmnLabel *m_DateWarningLabel;
    QWidget *m_Yielding = nullptr;
    int m_YieldingHeight = 0;
};
