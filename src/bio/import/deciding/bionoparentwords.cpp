#include "bionoparentwords.h"

#include "cmntext.h"

namespace {

// Compared with their punctuation, so that each spelling breeders use is listed:
// a tag that merely looks alike ("N-A", "KA") stays a tag.
constexpr const char *kNoParentWords[] = {
    "",          "0",           "unknown",     "unk",      "unk.",     "n/a",      "na",
    "n.a.",      "n.a",         "none",        "nil",      "null",     "N.N.",     "N.N",
    "NN",        "unbekannt",   "unbek",       "unbek.",   "k.A.",     "k.A",      "keine",
    "keiner",    "inconnu",     "inconnue",    "aucun",    "aucune",   "onbekend", "geen",
    "desconocido", "desconocida", "ninguno",   "ninguna",  "(blank)",
};

// "-", "--", "???", "." and longer runs: a cell of nothing but one mark says the
// breeder had nothing to write; SAS and Stata write "." for a missing value.
bool NoParentIsRunOfMark(QStringView value)
{
    if (value.isEmpty() || (value.front() != u'-' && value.front() != u'?' && value.front() != u'.'))
        return false;
    const QChar mark = value.front();
    for (const QChar c : value) {
        if (c != mark)
            return false;
    }
    return true;
}

} // namespace

CBioNoParentWords::CBioNoParentWords(const QString &nullId)
{
    for (const char *word : kNoParentWords)
        m_Words.Add(QString::fromUtf8(word), 1, 0);
    if (!nullId.trimmed().isEmpty())
        m_Words.Add(nullId, 1, 0);
    m_Words.Finish();
}

bool CBioNoParentWords::ReadsAsNoParent(QStringView value) const
{
    value = CmnTrimmedView(value);
    return NoParentIsRunOfMark(value) || (m_Words.MayHold(value) && m_Words.Find(value) != 0);
}
