#include "bioimportlookalikekey.h"

#include <algorithm>

namespace {

// Not a blank, not a capital: ASCII that a look-alike writes as it stands.
constexpr bool IsPlainInKey(char16_t c)
{
    return c < 128 && !(c == u' ' || (c >= u'\t' && c <= u'\r')) && !(c >= u'A' && c <= u'Z');
}

} // namespace

bool BioImportIsPlainKey(const QString &key, bool zeros)
{
    // ASCII's own blanks and capitals, compared without a call per character:
    // every key of the register is asked.
    const QStringView view(key);
    return !view.isEmpty() && (zeros || view.front() != u'0')
           && std::all_of(view.utf16(), view.utf16() + view.size(), IsPlainInKey);
}

QString BioImportLookAlikeKey(const QString &key, bool zeros)
{
    // Most keys are written one way only: kept as they are, uncopied.
    if (BioImportIsPlainKey(key, zeros))
        return key;
    QString folded;
    folded.reserve(key.size());
    for (const QChar c : key) {
        if (!c.isSpace())
            folded.append(c);
    }
    folded = folded.normalized(QString::NormalizationForm_C).toCaseFolded();
    qsizetype lead = 0;
    while (!zeros && lead + 1 < folded.size() && folded.at(lead) == u'0' && folded.at(lead + 1).isDigit())
        ++lead;
    return folded.mid(lead);
}

CBioImportLookAlikeKeyView::CBioImportLookAlikeKeyView(const QString &key)
{
    const QStringView view(key);
    if (BioImportIsPlainKey(key)
        || !std::all_of(view.utf16(), view.utf16() + view.size(), [](char16_t c) { return c < 0x80; })) {
        m_Other = BioImportLookAlikeKey(key);
        m_View = m_Other;
        return;
    }
    for (qsizetype i = 0; i < view.size(); ++i) {
        const char16_t c = view.utf16()[i];
        if (c == u' ' || (c >= u'\t' && c <= u'\r'))
            continue;
        m_Ascii.append(c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c);
    }
    qsizetype lead = 0;
    while (lead + 1 < m_Ascii.size() && m_Ascii[lead] == u'0' && m_Ascii[lead + 1] >= u'0' && m_Ascii[lead + 1] <= u'9')
        ++lead;
    m_View = QStringView(m_Ascii.constData() + lead, m_Ascii.size() - lead);
}
