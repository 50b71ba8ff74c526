#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <functional>
#include <vector>

// Finds the key that a parent's value names where the file writes it otherwise
// than the key column: a number's value ("100049.0", "1.00049e5" for 100049, "918"
// for "0918", "１２３" in full-width digits for 123), letter case and blanks
// ("sz  2140334" for "SZ 2140334"), or a key
// inside the cell, in brackets or as whole words at its end ("Jörg vom Lindenhof
// (SZ 2140334)"). Where the keys are names, only letter case and blanks count,
// and a number's value where the whole name is a number: words inside a name
// name no one else.
//
// The keys' forms are hashed once; a look-up hashes the value's few forms, so a
// million parents cost a million look-ups, never a scan of the keys.
class CBioImportKeyVariants
{
public:
    // What a value's forms found among the keys.
    struct SFound
    {
        QList<int> m_Keys;     // one key names the value; several leave it to none
        bool m_Inside = false; // found inside the cell, not as the whole cell written otherwise
        // The cell has the shape of a name with a key inside: brackets, or words before one with a digit.
        bool m_InsideShape = false;
    };

    // textOf gives a key's text back, where two forms share a hash.
    CBioImportKeyVariants(bool keysAreNames, std::function<QString(int)> textOf);

    void Reserve(qsizetype keys);
    void Add(int key, QStringView text);
    bool IsEmpty() const { return m_Count == 0; }

    SFound Find(QStringView value) const;

    // The form under which a whole value is compared with the keys: letters in
    // upper case without blanks, every decimal digit as its ASCII digit, and a
    // whole number as its digits without leading zeros, however written. Names keep one blank between words.
    static QString Loose(QStringView value, bool keysAreNames);
    static void LooseInto(QStringView value, bool keysAreNames, QString &loose);

private:
    struct SSlot
    {
        size_t m_Hash = 0;
        int m_Key = -1; // -1 while the slot is free
    };

    size_t HashOf(const QString &loose) const;
    // Whether the text is its loose form as it stands.
    static bool IsOwnLooseForm(QStringView text);
    void Grow();
    void Insert(size_t hash, int key);
    // The keys whose form is that one, added to `keys` without repeats.
    void Collect(const QString &loose, QList<int> &keys) const;
    // Of keys alike but for their zeros, case or blanks, the one the text writes
    // exactly, where one does: "(0149)" names 0149, not 149.
    void KeepExact(QStringView text, QList<int> &keys) const;

    const bool m_KeysAreNames;
    std::function<QString(int)> m_TextOf;
    std::vector<SSlot> m_Slots;
    size_t m_Mask = 0;
    qsizetype m_Count = 0;
    QString m_Buffer;
    // Seeded as the toolkit's hashes are, so that a hostile file cannot aim its keys at one run of slots.
    size_t m_Seed;
};
