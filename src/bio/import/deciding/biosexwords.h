#pragma once

#include "biofoldedwords.h"

#include <QString>
#include <QStringView>

// The one reading of sex words in the program: the words a column set lists (as
// the Columns page shows and edits them) come first, then one table of the words
// breeders write in English, German, French, Dutch, Spanish, Italian and Finnish
// (M/F, Male/Female, m/w, Dog/Bitch, Stallion/Mare, Rüde/Hündin, mâle/femelle,
// maschio/femmina, uros/narttu ...), Czech, Slovak, Polish, Russian, Ukrainian and
// Portuguese (pes/fena, pies/suka, кобель/сука, macho/fêmea ...), the words for a
// gelding, which are male (Wallach, gelding, hongre, castrado, ruuna, мерин), the
// species' terminology words, and last a stud book's letters (S, M, G for
// stallion, mare and gelding), which only the parents' roles can tell from the
// table's "M". One column may mix the words of several languages. A table word that the listed words give the other sex is
// left to the listed words. Compared with letter case and accents folded.
class CBioSexWords
{
public:
    // Comma-separated lists; empty items are no words. A word listed for both
    // sexes is no sex word at all, whatever the table says of it.
    CBioSexWords(const QString &maleWords, const QString &femaleWords);

    // 1 male, 2 female, 0 for a value that is no sex word. The digits 1 and 2 are
    // sexes only in a column known to hold the sex; so is any word of digits alone
    // that the column set lists. gelding, where given, tells whether the table
    // read the value as a gelding's word: the register keeps only the sex, so
    // the import names such words.
    int Sex(QStringView value, bool sexColumn = false, bool *gelding = nullptr) const;
    // Every sex any of the vocabularies gives the value, whichever comes first:
    // bit 0 male, bit 1 female. Both bits for a word such as "M", which is a male
    // in the table and a mare in a stud book.
    int Readings(QStringView value, bool sexColumn = false) const;

private:
    CBioFoldedWords m_Words;
};
