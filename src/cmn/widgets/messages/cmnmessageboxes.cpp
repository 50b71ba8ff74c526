/*
 * Turns each kind of question into a CQuestion, which holds its buttons, its default and escape
 * buttons, the answer a close gives and the answers it may remember, and hands it to Ask, which
 * shows the box. Ask first looks up a remembered answer under the options' message id and returns
 * it without showing anything. Otherwise it builds a CCmnMessageBoxRequest, runs it through
 * CmnExecMessageBox, maps the clicked button index to that button's standard button, and stores
 * the answer when the user ticked the check box. Without system settings nothing is recalled or
 * stored.
 */
#include "cmnmessageboxes.h"

#include "cmnmessageboxex.h"
#include "cmnmessageboxpresenter.h"
#include "cmnsystemsettings.h"

namespace {

constexpr qint32 kOk = QMessageBox::Ok;
constexpr qint32 kCancel = QMessageBox::Cancel;
constexpr qint32 kYes = QMessageBox::Yes;
constexpr qint32 kNo = QMessageBox::No;

QString DontDisplayAgainText()
{
    return QStringLiteral("Don't display this message again");
}

QString DontAskNextTimeText()
{
    return QStringLiteral("Don't ask next time");
}

// How one of the functions asks, and what it may remember.
struct CQuestion
{
    QList<CCmnMessageBoxButton> m_Buttons;
    // Indices into m_Buttons; -1 means no escape button.
    qsizetype m_DefaultButton = 0;
    qsizetype m_EscapeButton = -1;
    // A click on this button answers as a close without a click does.
    qsizetype m_RejectButton = -1;
    // Returned when no button is clicked (a negative index) or the reject button is; Cancel unless
    // the question sets another.
    qint32 m_ClosedAnswer = kCancel;
    // The answers that are returned at once when remembered, and remembered when
    // the check box is ticked; empty for a question that never remembers.
    QList<qint32> m_RememberedAnswers;
    QString m_DefaultCheckBoxText;
};

CCmnMessageBoxButton StandardButton(qint32 button, QMessageBox::ButtonRole role)
{
    return CCmnMessageBoxButton(QString(), button, role);
}

// The button index of a default choice of the three-way questions: 0 the first,
// 1 the second, anything else the third.
qsizetype ChoiceIndex(qint32 choice)
{
    return choice == 0 || choice == 1 ? choice : 2;
}

qint32 RememberedAnswer(qint32 messageId)
{
    const CCmnSystemSettings *settings = CmnGetSystemSettings();
    // 0 when there are no system settings; no question lists 0 among its remembered answers, so 0
    // never skips the box.
    return settings ? settings->GetDontAskAgainResult(messageId) : 0;
}

void RememberAnswer(qint32 messageId, qint32 answer)
{
    // Without system settings the user's tick is dropped.
    if (CCmnSystemSettings *settings = CmnGetSystemSettings())
        settings->SetDontAskAgainResult(messageId, answer);
}

qint32 Ask(const CQuestion &question, QMessageBox::Icon icon, QWidget *parent,
           const QString &title, const QString &text, const CCmnMessageBoxOptions *options)
{
    CCmnMessageBoxRequest request;
    // A copy, so the default check-box text set below never changes the caller's options.
    request.m_Options = options ? *options : CCmnMessageBoxOptions();
    const qint32 messageId = request.m_Options.m_MessageId;
    // A message id of 0 or less, or a question with no remembered answers, always shows the box
    // and gets no default check-box text.
    const bool remembers = messageId > 0 && !question.m_RememberedAnswers.isEmpty();
    if (remembers) {
        const qint32 remembered = RememberedAnswer(messageId);
        // Only an answer this question could give is returned unseen; a remembered Ok under an id
        // that is reused for AskYesNoCancel is ignored and the box is shown.
        if (question.m_RememberedAnswers.contains(remembered))
            return remembered;
        // A caller's own check-box text wins over the question's default.
        if (request.m_Options.m_CheckBoxText.isEmpty())
            request.m_Options.m_CheckBoxText = question.m_DefaultCheckBoxText;
    }

    request.m_Icon = icon;
    request.m_Parent = parent;
    request.m_Title = CmnMessageBoxTitle(title);
    request.m_Text = text;
    request.m_Buttons = question.m_Buttons;
    request.m_DefaultButton = question.m_DefaultButton;
    request.m_EscapeButton = question.m_EscapeButton;
    const CCmnMessageBoxAnswer answer = CmnExecMessageBox(request);

    // With buttons Yes and No in AskWithButtons, No is the reject button, so a click on it answers
    // Cancel, just as closing the box does.
    const bool answered = answer.m_Button >= 0 && answer.m_Button != question.m_RejectButton;
    const qint32 result =
        answered ? request.m_Buttons.at(answer.m_Button).m_StandardButton : question.m_ClosedAnswer;
    // Only a real click with the box ticked is stored, and only when this question may remember
    // that answer, so a Cancel in the three-way questions is never stored.
    if (remembers && answered && answer.m_DontAskAgain
        && question.m_RememberedAnswers.contains(result))
        RememberAnswer(messageId, result);
    return result;
}

// The two three-way questions differ only in their buttons.
CQuestion ThreeWayQuestion(const QList<CCmnMessageBoxButton> &buttons, qint32 defaultChoice)
{
    CQuestion question;
    question.m_Buttons = buttons;
    question.m_DefaultButton = ChoiceIndex(defaultChoice);
    question.m_EscapeButton = 2;
    // Cancel at index 2 is both the escape button and the one answer never remembered.
    question.m_RememberedAnswers = {kYes, kNo};
    question.m_DefaultCheckBoxText = DontAskNextTimeText();
    return question;
}

} // namespace

void ShowRememberedMessage(QMessageBox::Icon icon, QWidget *parent, const QString &title,
                           const QString &text, const CCmnMessageBoxOptions *options)
{
    CQuestion question;
    // Once Ok is stored with the box ticked, later calls with the same id show nothing.
    question.m_Buttons = {StandardButton(kOk, QMessageBox::AcceptRole)};
    // The escape button would be a Cancel button, which this box does not have.
    question.m_RememberedAnswers = {kOk};
    question.m_DefaultCheckBoxText = DontDisplayAgainText();
    Ask(question, icon, parent, title, text, options);
}

qint32 AskOkCancel(QMessageBox::Icon icon, bool cancelIsDefault, QWidget *parent,
                   const QString &title, const QString &text,
                   const CCmnMessageBoxOptions *options)
{
    CQuestion question;
    question.m_Buttons = {StandardButton(kOk, QMessageBox::AcceptRole),
                          StandardButton(kCancel, QMessageBox::RejectRole)};
    question.m_DefaultButton = cancelIsDefault ? 1 : 0;
    question.m_EscapeButton = 1;
    // Only Ok can be remembered, so a ticked Cancel still asks next time.
    question.m_RememberedAnswers = {kOk};
    question.m_DefaultCheckBoxText = DontAskNextTimeText();
    return Ask(question, icon, parent, title, text, options);
}

qint32 AskYesNoCancel(QMessageBox::Icon icon, qint32 defaultChoice, QWidget *parent,
                      const QString &title, const QString &text,
                      const CCmnMessageBoxOptions *options)
{
    const CQuestion question = ThreeWayQuestion({StandardButton(kYes, QMessageBox::YesRole),
                                                 StandardButton(kNo, QMessageBox::NoRole),
                                                 StandardButton(kCancel, QMessageBox::RejectRole)},
                                                defaultChoice);
    return Ask(question, icon, parent, title, text, options);
}

qint32 AskTwoChoicesOrCancel(QMessageBox::Icon icon, qint32 defaultChoice, QWidget *parent,
                             const QString &title, const QString &text,
                             const CCmnMessageBoxOptions *options, const QString &firstText,
                             const QString &secondText)
{
    // The caller's texts stand on Yes and No buttons: a click on the first returns Yes, on the
    // second No; the Cancel text is fixed.
    const CQuestion question = ThreeWayQuestion(
        {CCmnMessageBoxButton(firstText, kYes, QMessageBox::YesRole),
         CCmnMessageBoxButton(secondText, kNo, QMessageBox::NoRole),
         CCmnMessageBoxButton(QStringLiteral("Cancel"), kCancel, QMessageBox::RejectRole)},
        defaultChoice);
    return Ask(question, icon, parent, title, text, options);
}

qint32 AskWithButtons(QMessageBox::Icon icon, QWidget *parent, const QString &title,
                      const QString &text, const CCmnMessageBoxOptions *options,
                      const CCmnMessageBoxButton *button1, const CCmnMessageBoxButton *button2,
                      const CCmnMessageBoxButton *button3, const CCmnMessageBoxButton *button4,
                      const CCmnMessageBoxButton *button5)
{
    CQuestion question;
    // Null pointers are skipped, so indices count only the buttons given: if only button1 and
    // button3 are given, they become indices 0 and 1.
    for (const CCmnMessageBoxButton *button : {button1, button2, button3, button4, button5}) {
        if (button)
            question.m_Buttons << *button;
    }
    const auto firstIndex = [&question](auto matches) -> qsizetype {
        for (qsizetype i = 0; i < question.m_Buttons.size(); ++i) {
            if (matches(question.m_Buttons.at(i)))
                return i;
        }
        return -1;
    };
    const auto answersWith = [](qint32 standardButton) {
        return [standardButton](const CCmnMessageBoxButton &button) {
            return button.m_StandardButton == standardButton;
        };
    };

    const qsizetype flagged =
        firstIndex([](const CCmnMessageBoxButton &button) { return button.m_Default; });
    // The first button flagged as default wins; with none flagged the first button is the default,
    // and an empty list keeps -1.
    question.m_DefaultButton = flagged >= 0 || question.m_Buttons.isEmpty() ? flagged : 0;
    question.m_EscapeButton = firstIndex(answersWith(kCancel));
    // Failing a Cancel button, the first No button rejects, so clicking it returns the closed
    // answer Cancel rather than No.
    question.m_RejectButton =
        question.m_EscapeButton >= 0 ? question.m_EscapeButton : firstIndex(answersWith(kNo));
    // Any other button's answer can be remembered and returned later, whatever
    // standard button it stands for; a remembered answer that none of the buttons
    // gives is not returned, since the caller does not expect it.
    for (qsizetype i = 0; i < question.m_Buttons.size(); ++i) {
        const qint32 answer = question.m_Buttons.at(i).m_StandardButton;
        // With buttons Yes, No and Cancel, Cancel at index 2 rejects, so only Yes and No can be
        // remembered.
        if (i != question.m_RejectButton && answer != 0)
            question.m_RememberedAnswers << answer;
    }
    question.m_DefaultCheckBoxText = DontAskNextTimeText();
    return Ask(question, icon, parent, title, text, options);
}

qint32 AskYesNo(QMessageBox::Icon icon, bool noIsDefault, QWidget *parent, const QString &title,
                const QString &text, const CCmnMessageBoxOptions *options)
{
    CQuestion question;
    question.m_Buttons = {StandardButton(kYes, QMessageBox::YesRole),
                          StandardButton(kNo, QMessageBox::NoRole)};
    question.m_DefaultButton = noIsDefault ? 1 : 0;
    question.m_EscapeButton = 1;
    // With no remembered answers, a message id never skips this question; closing the box answers
    // No.
    question.m_ClosedAnswer = kNo;
    return Ask(question, icon, parent, title, text, options);
}
