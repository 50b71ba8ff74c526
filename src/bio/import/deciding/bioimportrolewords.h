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

    // How often parents would part so by chance, were each one's word drawn
    // from the column's words as its rows hold them: the sires (dams) that hold
    // the male (female) words, and the share of the column's rows holding them.
    // The roles of a few parents part a box's or a litter's numbers as often as
    // the sexes.
    static double SplitChance(qsizetype sires, double maleShare, qsizetype dams, double femaleShare);
    // A split that chance makes once in this many files or more often is no proof.
    static constexpr double kMostChance = 1e-4;

private:
    QList<qsizetype> m_Male;
    QList<qsizetype> m_Female;
};
