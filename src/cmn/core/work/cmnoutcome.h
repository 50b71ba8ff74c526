#pragma once

#include <QString>

// How a piece of work that the user may cancel ended: done, cancelled, or failed
// with the message to show. Callers ask the status, never the message's text, so
// that no message is ever taken for a cancel.
class CCmnOutcome
{
public:
    enum class EStatus { Done, Cancelled, Failed };

    // Done.
    CCmnOutcome() = default;
    static CCmnOutcome Cancelled() { return CCmnOutcome(EStatus::Cancelled, QString()); }
    // An empty message is done: the error strings of the readers and writers
    // below are "" on success.
    static CCmnOutcome FromError(const QString &message)
    {
        return message.isEmpty() ? CCmnOutcome() : CCmnOutcome(EStatus::Failed, message);
    }

    EStatus Status() const { return m_Status; }
    bool IsDone() const { return m_Status == EStatus::Done; }
    bool IsCancelled() const { return m_Status == EStatus::Cancelled; }
    bool IsFailed() const { return m_Status == EStatus::Failed; }
    // The message of a failure; empty otherwise.
    const QString &Message() const { return m_Message; }
    // What a window tells the user whose export or import was cancelled.
    static QString CancelledText() { return QStringLiteral("Cancelled"); }

    friend bool operator==(const CCmnOutcome &, const CCmnOutcome &) = default;

private:
    CCmnOutcome(EStatus status, const QString &message) : m_Status(status), m_Message(message) {}

    EStatus m_Status = EStatus::Done;
    QString m_Message;
};
