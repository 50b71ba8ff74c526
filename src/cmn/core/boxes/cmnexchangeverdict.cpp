/*
 * Builds the verdicts that boxes return on save through three factories. Only Refuse fills all
 * three texts, and Ask stores its question as the here message. CmnFillValuePlaceholder copies a
 * message character by character, substituting as it goes.
 */
#include "cmnexchangeverdict.h"

CCmnExchangeVerdict::CCmnExchangeVerdict(EKind kind)
    : m_Kind(kind)
{
}

CCmnExchangeVerdict CCmnExchangeVerdict::Accept()
{
    return CCmnExchangeVerdict(Accepted);
}

CCmnExchangeVerdict CCmnExchangeVerdict::Refuse(const QString &hereMessage, const QString &inBoxMessage,
                                                const QString &note)
{
    CCmnExchangeVerdict verdict(Refused);
    verdict.m_HereMessage = hereMessage;
    verdict.m_InBoxMessage = inBoxMessage;
    verdict.m_Note = note;
    return verdict;
}

CCmnExchangeVerdict CCmnExchangeVerdict::Ask(const QString &question)
{
    // A question keeps its text in the here message and leaves the in-box message and note empty.
    CCmnExchangeVerdict verdict(Question);
    verdict.m_HereMessage = question;
    return verdict;
}

QString CmnFillValuePlaceholder(const QString &message, const QString &value)
{
    const QString valueMark = QStringLiteral("%1");
    const QString labelMark = QStringLiteral("%%1");
    QString filled;
    bool valueFilled = false;
    qsizetype i = 0;
    // The label mark is tested first, so "%%1" never reads as "%" followed by a value mark. Only
    // the message is scanned, never the value. With "at least %1 in '%%1'" and the value "5", the
    // result is "at least 5 in '%1'". A second "%1" stays literal, and an empty value removes the
    // first one.
    while (i < message.size()) {
        if (message.mid(i, labelMark.size()) == labelMark) {
            filled += valueMark;
            i += labelMark.size();
        } else if (!valueFilled && message.mid(i, valueMark.size()) == valueMark) {
            filled += value;
            valueFilled = true;
            i += valueMark.size();
        } else {
            filled += message.at(i);
            ++i;
        }
    }
    return filled;
}
