#include "bioimportheadingoffsettrial.h"

void CBioImportHeadingOffsetTrial::Measure(const CBioImportEvidence &evidence, const QString &maleWords,
                                           const QString &femaleWords)
{
    m_Measures.append(CBioImportRegisterMeasure::Of(m_Headings, evidence, maleWords, femaleWords));
}

bool CBioImportHeadingOffsetTrial::Betters(const CBioImportRegisterMeasure &one, const CBioImportRegisterMeasure &other)
{
    // Columns the import refuses make no register: any it takes betters them.
    if (one.m_Refusal.isEmpty() != other.m_Refusal.isEmpty())
        return one.m_Refusal.isEmpty();
    // A contradiction takes back a link: links that chance makes among
    // misread columns contradict as often as they hold.
    const qsizetype sound = one.m_Links - one.m_Unsound;
    const qsizetype otherSound = other.m_Links - other.m_Unsound;
    // Decisions left unproven are not weighed: a reading that finds no parent
    // leaves none, where one that finds them may leave their roles open.
    const bool noWorse = sound >= otherSound && one.m_Fits >= other.m_Fits;
    const bool better = sound > otherSound || one.m_Fits > other.m_Fits;
    return noWorse && better;
}

qsizetype CBioImportHeadingOffsetTrial::Winner() const
{
    for (qsizetype i = 0; i < m_Measures.size(); ++i) {
        bool all = true;
        for (qsizetype j = 0; j < m_Measures.size() && all; ++j)
            all = i == j || Betters(m_Measures.at(i), m_Measures.at(j));
        if (all)
            return i;
    }
    return -1;
}
