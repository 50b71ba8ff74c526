#pragma once

#include <QSet>
#include <QString>

// Lets equal short texts share one copy. A register's values repeat (breeders,
// colours, kennels) and every separate copy is an allocation of its own, held
// for as long as the document is open. The pool keeps a bounded number of
// distinct texts, so a file whose texts are all different costs only a small
// table and a look-up each.
class CCmnTextPool
{
public:
    static constexpr qsizetype kMaxTexts = 4096;
    static constexpr qsizetype kMaxLength = 64;

    // Makes text share the pool's equal copy; a text not seen before joins the
    // pool while there is room. Longer texts are left alone.
    void Share(QString &text);

private:
    QSet<QString> m_Texts;
};
