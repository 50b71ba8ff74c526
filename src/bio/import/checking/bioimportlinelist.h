#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// The lines of the file a grouped message stands for ("12 dogs have the sex
// '5'"), so that the breeder can find each of them: the first few are kept and
// named, the rest only counted, however many the file holds. A line met again
// right after itself (two cells of one row) is one line.
class CBioImportLineList
{
public:
    static constexpr qsizetype kNamed = 10;

    void Add(int line);
    qsizetype Count() const { return m_Count; }
    bool IsEmpty() const { return m_Count == 0; }

    // "line 4", "lines 4, 7 and 9", "lines 4, 7, ... 31 and 12 more".
    QString Text() const;
    // The message with the lines in brackets at its end; as it is for none.
    QString WithLines(const QString &message) const;

private:
    QList<int> m_Named;
    qsizetype m_Count = 0;
    int m_Last = 0;
};
