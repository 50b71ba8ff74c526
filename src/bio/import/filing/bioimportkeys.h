#pragma once

#include "cmntextnumbering.h"

#include <QString>
#include <QStringView>

#include <vector>

// The IDs of one import, compared as the file writes them: "0012" and "12" are two
// animals. Letter case is folded unless the column set says it counts, and
// letters are compared in Unicode's composed form, whichever form they are
// written in. Each
// distinct ID gets a number as it is first met, and that number is its place in
// every later list, so that the rows hold and compare small integers.
//
// Besides the folded text each ID keeps its letters as written: where the IDs are
// the animals' names, or a parent has no row of its own, those letters become the
// name. An animal's own row gives them before a mention as a parent.
class CBioImportKeys
{
public:
    static constexpr int kNone = -1;

    explicit CBioImportKeys(bool caseSensitive);

    // The key of a trimmed cell; kNone for an empty one. The caller decides what
    // else stands for no ID.
    int Key(QStringView cell);
    // Whether the last key was met for the first time.
    bool LastKeyWasNew() const { return m_LastWasNew; }

    void KeepLetters(int key, QStringView cell, bool own);
    // The key's letters as first written (an own row's first), else its folded text.
    const QString &Letters(int key) const;
    const QString &Folded(int key) const { return m_Numbers.Text(key); }
    bool Less(int a, int b) const { return Folded(a) < Folded(b); }
    QString FoldedText(const QString &text) const { return m_Numbers.Folded(text); }

    // The key of the animal of that key and sex where a name is shared by
    // animals of different sexes; it keeps the name's letters. Its text begins
    // with a blank, which no trimmed cell does.
    int SexVariant(int key, int sex);

    // Room for this many keys and their letters without growing.
    void Reserve(qsizetype keys);
    qsizetype Count() const { return m_Numbers.Count(); }

private:
    struct SLetters
    {
        QString m_Text;
        bool m_Own = false;
    };

    CCmnTextNumbering m_Numbers;
    std::vector<SLetters> m_Letters;
    bool m_LastWasNew = false;
};
