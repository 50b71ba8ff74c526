#pragma once

#include "bioimportevidence.h"

#include <QList>

// The words of a column of few values that the parents' roles prove to be the
// sexes: a word that the file's sires hold and its dams nearly never is male, and
// the reverse female, where such words are nearly all that each role holds and
// most of its parents share theirs with another. A column may mix vocabularies
// ("M" and "hane" for the males): each word is proven on its own. One sire in
// ten of another word is a slip, not a doubt.
class CBioImportRoleWords
{
public:
    using TCounts = CBioImportEvidence::TFewCounts;

    // By the index of a few value, the sires (dams) with rows of their own that
    // hold it there; the last count is of those whose cell is empty.
    CBioImportRoleWords(const TCounts &sires, const TCounts &dams);

    // Whether the roles prove some word of each sex; the lists are empty if not.
    bool IsProven() const { return !m_Male.isEmpty(); }
    // Indexes of the few values, each list in the order of the values.
    const QList<qsizetype> &MaleWords() const { return m_Male; }
    const QList<qsizetype> &FemaleWords() const { return m_Female; }

private:
    QList<qsizetype> m_Male;
    QList<qsizetype> m_Female;
};
