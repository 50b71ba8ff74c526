#pragma once

#include <QStringList>

// The messages of a long run, such as the import of a damaged file: the list
// keeps the first ones, and the rest are only counted, so that millions of them
// cannot fill the memory or the window. The count is added when the run ends.
// Each message is kept as a sentence, with a full stop at its end.
class CCmnMessageList
{
public:
    static constexpr qsizetype kMost = 1000;

    // Adds to the messages, which count towards the limit.
    explicit CCmnMessageList(QStringList &messages, qsizetype most = kMost);
    ~CCmnMessageList();
    CCmnMessageList(const CCmnMessageList &) = delete;
    CCmnMessageList &operator=(const CCmnMessageList &) = delete;

    void Append(const QString &message);
    // Adds how many more there were; later messages are counted again.
    void Finish();

private:
    QStringList &m_Messages;
    qsizetype m_Most;
    // One message over the limit is listed, as a line counting it would take its room.
    QString m_Held;
    qsizetype m_More = 0;
};
