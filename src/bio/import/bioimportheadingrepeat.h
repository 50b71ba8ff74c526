#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// The table's heading line and its repeats among the rows: a line whose every
// filled cell is a word of the heading, two at least, is the heading again (two
// exports pasted one under the other), not an animal whose parents are "Sire"
// and "Dam". Every step that reads the rows judges them alike.
class CBioImportHeadingRepeat
{
public:
    void TakeHeading(const QList<QStringView> &cells);
    bool Repeats(const QList<QStringView> &cells) const;

private:
    QStringList m_Words;
};
