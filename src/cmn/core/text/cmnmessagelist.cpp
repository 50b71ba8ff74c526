/*
 * Lists messages as sentences up to the limit and counts the rest; the destructor calls Finish, so
 * the count line is added even when the caller never calls it.
 */
#include "cmnmessagelist.h"

#include "cmnnumbertext.h"
#include "cmntext.h"

CCmnMessageList::CCmnMessageList(QStringList &messages, qsizetype most)
    : m_Messages(messages), m_Most(most)
{
}

CCmnMessageList::~CCmnMessageList()
{
    Finish();
}

void CCmnMessageList::Append(const QString &message)
{
    if (m_Messages.size() < m_Most) {
        m_Messages.append(CmnWithFullStop(message));
        return;
    }
    // Only the first message past the limit is kept, to be listed whole when it is the only extra
    // one.
    if (m_More++ == 0)
        m_Held = CmnWithFullStop(message);
}

void CCmnMessageList::Finish()
{
    if (m_More == 1)
        m_Messages.append(m_Held);
    else if (m_More > 1)
        m_Messages.append(CmnWithFullStop(QStringLiteral("and %1 more messages").arg(CmnInt64WithThousands(m_More))));
    m_More = 0;
    m_Held.clear();
}
