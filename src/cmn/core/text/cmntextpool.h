#pragma once

#include <QString>
#include <QStringView>

#include <vector>

class CCmnByteCursor;

// Lets equal short texts share one copy. A register's values repeat (breeders,
// colours, kennels) and every separate copy is an allocation of its own, held
// for as long as the document is open. The pool keeps a bounded number of
// distinct texts, so a file whose texts are all different costs only a small
// table and a look-up each.
class CCmnTextPool
{
public:
    CCmnTextPool();

    static constexpr qsizetype kMaxTexts = 4096;
    static constexpr qsizetype kMaxLength = 64;

    // Makes text share the pool's equal copy; a text not seen before joins the
    // pool while there is room. Longer texts are left alone.
    void Share(QString &text);
    // A string read off the cursor as CCmnByteCursor::String reads it, and
    // shared as Share shares it; a text the pool holds costs no copy of its own.
    QString Read(CCmnByteCursor &cursor);

private:
    struct CEntry
    {
        QString m_Text; // null for a free slot
        size_t m_Hash = 0;
    };

    // The entry holding the text, or the free one where it would go.
    CEntry &Place(QStringView text, size_t hash);
    void Join(CEntry &place, const QString &text, size_t hash);
    void Grow();

    // Open addressing with linear probing, at most half full, so that a look-up
    // (one for every text a register reads) costs a cheap hash and a probe or
    // two; the toolkit's own hash of short strings took a fifth of a large read.
    std::vector<CEntry> m_Entries;
    qsizetype m_Count = 0;
    // The process's seed, so that a file cannot be made of texts that all land
    // on one probe chain.
    size_t m_Seed;
};
