/*
 * Builds and asks the question shown when a document's lock is held elsewhere. HolderText composes
 * the first paragraph from the lock's holder, choosing its wording first by the lock state and
 * then by the holder's kind. Ask wraps that paragraph in rich text with either a yes/no question
 * or a three-way choice, and maps the button pressed to an answer.
 */
#include "documentlockquestion.h"

#include "cmnappdescriptor.h"
#include "cmndateprovider.h"
#include "cmnhtmlescape.h"
#include "cmnmessageboxes.h"

#include <QDir>

namespace {

// Every text that comes from the path, the lock file or the holder passes through here before it
// enters the rich-text question.
QString LockQuestionEscaped(const QString &text)
{
    return CmnHtmlEscapeChars(text, true);
}

} // namespace

// Only a reference to the lock is kept, so the lock must outlive this question.
CDocumentLockQuestion::CDocumentLockQuestion(const QString &path, const CCmnDocumentLock &lock,
                                             CCmnDocumentLock::EState state)
    : m_Path(path)
    , m_Lock(lock)
    , m_State(state)
{
}

QString CDocumentLockQuestion::HolderText() const
{
    const CCmnLockHolder &holder = m_Lock.Holder();
    const QString product = CmnGetAppDescriptor().m_ProductDisplayName;
    const QString document = LockQuestionEscaped(QDir::toNativeSeparators(m_Path));
    const QString lockFile = LockQuestionEscaped(QDir::toNativeSeparators(m_Lock.LockPath()));
    const QString who = LockQuestionEscaped(holder.Description());
    const QLocale locale = CmnGetDateProvider().Locale();
    // The holder's time is shown in local time, in the date provider's locale: day, month name and
    // four-digit year, then 24-hour hours and minutes.
    const QDateTime since = holder.Since().toLocalTime();
    const QString when = locale.toString(since.date(), QStringLiteral("d MMMM yyyy")) + QLatin1Char(' ')
        + locale.toString(since.time(), QStringLiteral("HH:mm"));
    if (m_State == CCmnDocumentLock::HeldByAnother) {
        return tr("'%1' has been open in another running %2 (%3) since %4.")
            .arg(document, product, who, when);
    }
    switch (holder.Kind()) {
    case CCmnLockHolder::OtherComputer:
        return tr("'%1' has been open in %2 on another computer (%3) since %4, or was left marked so "
                              "there. This computer cannot check which.")
            .arg(document, product, who, when);
    case CCmnLockHolder::EndedHere:
        return tr("'%1' was opened in %2 by %3 on %4. That process has ended, but its lock file '%5' "
                              "cannot be removed from the folder.")
            .arg(document, product, LockQuestionEscaped(QStringLiteral("process %1").arg(holder.Pid())), when,
                 lockFile);
    // Every other holder kind takes this wording, which names no holder and no process.
    default:
        return tr("'%1' has been marked as open in %2 since %3, but its lock file '%4' does not say "
                              "where, so this computer cannot check whether it still is.")
            .arg(document, product, when, lockFile);
    }
}

CDocumentLockQuestion::EAnswer CDocumentLockQuestion::Ask(QWidget *parent) const
{
    const QString title = CmnGetAppDescriptor().m_ProductDisplayName;
    const QString holder = QStringLiteral("<p>") + HolderText() + QStringLiteral("</p>");
    if (m_State == CCmnDocumentLock::HeldByAnother) {
        const QString text = holder
            + tr("<p>Do you want to open it read-only? Your changes can then be saved only under "
                             "another name.</p>");
        return AskYesNo(QMessageBox::Question, false, parent, title, text) == QMessageBox::Yes ? OpenReadOnly
                                                                                              : DoNotOpen;
    }
    const QString text = holder
        + tr("<p>Open it read-only, and your changes can be saved only under another name; or open it "
                         "anyway if it is not open anywhere else.</p>");
    // Yes stands for the read-only choice and No for opening anyway; any other answer, such as a
    // cancel, means not opening.
    const qint32 answer = AskTwoChoicesOrCancel(QMessageBox::Question, 0, parent, title, text, nullptr,
                                                tr("Open read-only"), tr("Open anyway"));
    if (answer == QMessageBox::Yes)
        return OpenReadOnly;
    return answer == QMessageBox::No ? OpenAnyway : DoNotOpen;
}
