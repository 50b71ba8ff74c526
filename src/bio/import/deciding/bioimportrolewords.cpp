#include "bioimportrolewords.h"

#include <cmath>
#include <numeric>

namespace {

// Fewer parents than this prove nothing: one sire is as likely a chance.
constexpr qsizetype kRoleWordsFewestParents = 2;

// A's share of A and B is at least nine in ten.
bool RoleWordsNearlyAll(qsizetype a, qsizetype b)
{
    return a > 0 && a * 10 >= (a + b) * 9;
}

// The words held nearly only by the role, where they are nearly all it holds
// and most of its parents hold a word another parent of the role holds too: a
// value each parent holds alone is the animal's own, as a box's number is, and
// parts the roles by chance.
QList<qsizetype> RoleWordsOf(const CBioImportRoleWords::TCounts &role, const CBioImportRoleWords::TCounts &other)
{
    QList<qsizetype> words;
    qsizetype held = 0;
    qsizetype shared = 0;
    for (qsizetype i = 0; i < CBioImportFewValues::kMostValues; ++i) {
        if (RoleWordsNearlyAll(role[size_t(i)], other[size_t(i)])) {
            words.append(i);
            held += role[size_t(i)];
            shared += role[size_t(i)] > 1 ? role[size_t(i)] : 0;
        }
    }
    const qsizetype named = std::accumulate(role.cbegin(), role.cend(), qsizetype(0));
    if (named < kRoleWordsFewestParents || !RoleWordsNearlyAll(held, named - held) || shared * 2 <= held)
        return {};
    return words;
}

} // namespace

CBioImportRoleWords::CBioImportRoleWords(const TCounts &sires, const TCounts &dams)
    : m_Male(RoleWordsOf(sires, dams))
    , m_Female(RoleWordsOf(dams, sires))
{
    if (m_Male.isEmpty() || m_Female.isEmpty()) {
        m_Male.clear();
        m_Female.clear();
    }
}

double CBioImportRoleWords::SplitChance(qsizetype sires, double maleShare, qsizetype dams, double femaleShare)
{
    return std::pow(maleShare, double(sires)) * std::pow(femaleShare, double(dams));
}
