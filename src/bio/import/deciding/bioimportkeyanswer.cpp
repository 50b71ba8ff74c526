#include "bioimportkeyanswer.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<qint32, 4> kParentFields{BioImportFieldSireId, BioImportFieldDamId, BioImportFieldSireName,
                                              BioImportFieldDamName};

bool KeyAnswerIsParent(qint32 field)
{
    return std::find(kParentFields.cbegin(), kParentFields.cend(), field) != kParentFields.cend();
}

} // namespace

CBioImportKeyAnswer::CBioImportKeyAnswer(const CBioImportCols &deduced, const CBioImportCols &again)
    : m_Deduced(deduced)
    , m_Again(again)
{
}

bool CBioImportKeyAnswer::ParentsAsDeduced(const QList<CBioImportCol> &cols) const
{
    CBioImportCols given;
    given.m_Cols = cols;
    return std::all_of(kParentFields.cbegin(), kParentFields.cend(),
                       [&](qint32 field) { return given.IndexOfField(field) == m_Deduced.IndexOfField(field); });
}

QList<qsizetype> CBioImportKeyAnswer::TakeInto(CBioImportCols *set) const
{
    QList<qsizetype> changed;
    QList<CBioImportCol> *cols = &set->m_Cols;
    const qsizetype key = m_Again.IndexOfField(BioImportFieldId);
    if (key < 0 || key >= cols->size())
        return changed;
    const bool parents = ParentsAsDeduced(*cols);
    if (parents)
        set->m_NoParentWords = m_Again.m_NoParentWords;
    for (qsizetype c = 0; c < cols->size() && c < m_Again.m_Cols.size(); ++c) {
        // A column read as a parent against either key is read again: read
        // against the key taken before, it may hold the other parent.
        const bool readAgain = c == key
                               || (parents
                                   && (KeyAnswerIsParent(m_Deduced.m_Cols.value(c).m_Field)
                                       || KeyAnswerIsParent(m_Again.m_Cols.at(c).m_Field)));
        if (!readAgain)
            continue;
        // The answer decides what the column feeds, not what the breeder
        // called it: a label is kept behind a built-in field, for the column
        // made a user field again.
        CBioImportCol taken = m_Again.m_Cols.at(c);
        if (!cols->at(c).m_Label.isEmpty())
            taken.m_Label = cols->at(c).m_Label;
        if (!(cols->at(c) == taken)) {
            (*cols)[c] = taken;
            changed.append(c);
        }
    }
    return changed;
}
