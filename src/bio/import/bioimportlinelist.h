#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// The lines of the file a grouped message stands for ("12 dogs have the sex
// '5'"), so that the breeder can find each of them: the first few are kept and
// named, the rest only counted, however many the file holds.
class CBioImportLineList
{
public:
    static constexpr qsizetype kNamed = 10;

    void Add(int line);
    qsizetype Count() const { return m_Count; }
    bool IsEmpty() const { return m_Count == 0; }

    // "line 4", "lines 4, 7 and 9", "lines 4, 7, ... 31 and 12 more".
    QString Text() const;

private:
    QList<int> m_Named;
    qsizetype m_Count = 0;
};
