#pragma once

#include <QString>
#include <QStringView>

#include <vector>

class CBioSexWords;

// The sex words of a column known to hold the sex, each of its words looked up
// once: such a column writes a handful of words on every row, and looking one
// up folds it and searches every language's words. Past a few distinct words
// each is looked up as it comes, as a column of many values would be.
class CBioSexWordMemo
{
public:
    // The words stay the caller's and must outlive the memo.
    explicit CBioSexWordMemo(const CBioSexWords &words) : m_Words(words) {}

    // As the words read a sex column's cell: 1 male, 2 female, 0 none.
    int Sex(QStringView cell, bool *gelding = nullptr);

private:
    struct SEntry
    {
        QString m_Cell;
        int m_Sex = 0;
        bool m_Gelding = false;
    };
    const CBioSexWords &m_Words;
    std::vector<SEntry> m_Entries;
};
