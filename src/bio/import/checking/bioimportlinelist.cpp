/*
 * Collects the lines behind one grouped message. Add drops a line equal to the one just before it,
 * keeps the first kNamed lines and counts every line. Text and WithLines then turn them into the
 * list in brackets at the end of a message.
 */
#include "bioimportlinelist.h"

#include "cmnnumbertext.h"

#include <QStringList>

#include <algorithm>

void CBioImportLineList::Add(int line)
{
    // Only a repeat of the very last line is dropped, so a line met again later counts twice.
    if (m_Count > 0 && line == m_Last)
        return;
    m_Last = line;
    if (m_Named.size() < kNamed)
        m_Named.append(line);
    ++m_Count;
}

QString CBioImportLineList::Text() const
{
    if (m_Count == 0)
        return QString();
    if (m_Count == 1)
        return QStringLiteral("line %1").arg(m_Named.front());
    QStringList numbers;
    for (const int line : m_Named)
        numbers.append(QString::number(line));
    const qsizetype more = m_Count - m_Named.size();
    if (more > 0)
        return QStringLiteral("lines %1 and %2 more")
            .arg(numbers.join(QStringLiteral(", ")), CmnInt64WithThousands(more));
    const QString last = numbers.takeLast();
    return QStringLiteral("lines %1 and %2").arg(numbers.join(QStringLiteral(", ")), last);
}

QString CBioImportLineList::WithLines(const QString &message) const
{
    // One pass, so that a message holding "%1" stays as it is.
    return m_Count == 0 ? message : QStringLiteral("%1 (%2)").arg(message, Text());
}
