#pragma once

#include "biofoldedwords.h"

#include <QString>
#include <QStringView>

// What breeders write in a parent's cell for "no parent": nothing, 0, -, ?, .,
// unknown, n/a, none, (blank), and their words in German, French, Dutch and Spanish
// (unbekannt, inconnu, onbekend, desconocido ...). Such a cell is no parent:
// never an animal, never a placeholder. Only the words themselves count: "00" is
// a tag and "Unknown Soldier" a name.
class CBioNoParentWords
{
public:
    // A column set's null ID, when not empty, means no parent too.
    explicit CBioNoParentWords(const QString &nullId = QString());

    // The value trimmed; letter case and accents aside. A run of dashes, of
    // question marks or of dots of any length counts as well.
    bool IsNoParent(QStringView value) const
    {
        // Inline: most cells start with a printable character that starts no
        // such word nor run, and need not be trimmed to say so.
        if (!value.isEmpty()) {
            const char16_t first = value.front().unicode();
            if (first > 0x20 && first < 0x80 && first != u'-' && first != u'?' && first != u'.'
                && !m_Words.MayStartWith(first))
                return false;
        }
        return ReadsAsNoParent(value);
    }

private:
    // The whole test: the value trimmed, then its run of marks or its fold.
    bool ReadsAsNoParent(QStringView value) const;

    CBioFoldedWords m_Words;
};
