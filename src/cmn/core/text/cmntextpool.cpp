#include "cmntextpool.h"

void CCmnTextPool::Share(QString &text)
{
    if (text.isEmpty() || text.size() > kMaxLength)
        return;
    const auto found = m_Texts.constFind(text);
    if (found != m_Texts.cend())
        text = *found;
    else if (m_Texts.size() < kMaxTexts)
        m_Texts.insert(text);
}
