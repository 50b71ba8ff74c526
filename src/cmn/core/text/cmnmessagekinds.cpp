#include "cmnmessagekinds.h"

namespace {

// A word's letter or digit: a quote mark right beside one is an apostrophe
// ("the file's", "the sires' column"), not the start or end of a quoted value.
bool IsWordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c.isMark();
}

// The mark that closes a value quoted by the character, or none.
QChar ClosingQuote(QChar open)
{
    switch (open.unicode()) {
    case u'"':
        return u'"';
    case u'\'':
        return u'\'';
    case u'\u201C': // “ ”
        return u'\u201D';
    case u'\u2018': // ‘ ’
        return u'\u2019';
    case u'\u00AB': // « »
        return u'\u00BB';
    default:
        return QChar();
    }
}

// Where the value quoted at `open` ends (the index of its closing mark), or -1
// where it opens no value: an apostrophe after a word ("the file's", "the
// sires' column"), or a mark never closed, which is then kept as wording. The
// first closing mark ends the value, so that no wording after it is ever taken
// for the value.
qsizetype QuotedValueEnd(QStringView text, qsizetype open)
{
    const QChar close = ClosingQuote(text.at(open));
    if (close.isNull() || (open > 0 && IsWordCharacter(text.at(open - 1))))
        return -1;
    for (qsizetype i = open + 1; i < text.size(); ++i) {
        if (text.at(i) != close)
            continue;
        // A doubled mark is the mark itself within the value.
        if (i + 1 < text.size() && text.at(i + 1) == close && close == text.at(open)) {
            ++i;
            continue;
        }
        return i;
    }
    return -1;
}

// Where the number that starts at `first` ends: digits, with the marks that
// group or part them between digits ("12,345", "1.5", "12 345").
qsizetype NumberEnd(QStringView text, qsizetype first)
{
    qsizetype i = first;
    while (i < text.size()) {
        if (text.at(i).isDigit()) {
            ++i;
            continue;
        }
        const QChar mark = text.at(i);
        const bool grouping = mark == u',' || mark == u'.' || mark == u'\u00A0' || mark == u'\u202F' || mark == u'\'';
        if (grouping && i + 1 < text.size() && text.at(i + 1).isDigit()) {
            ++i;
            continue;
        }
        break;
    }
    return i;
}

} // namespace

CCmnMessageKinds::CCmnMessageKinds(qsizetype shownPerKind)
    : m_ShownPerKind(shownPerKind)
{
}

CCmnMessageKinds::STaken CCmnMessageKinds::Take(QStringView message)
{
    const QString kind = KindOf(message);
    auto it = m_Kinds.find(kind);
    if (it == m_Kinds.end())
        it = m_Kinds.insert(kind, SKind{m_Kinds.size(), 0});
    const qsizetype seen = ++it->m_Seen;
    STaken taken;
    taken.m_Kind = it->m_Index;
    taken.m_Shown = seen <= m_ShownPerKind;
    taken.m_Held = std::max<qsizetype>(0, seen - m_ShownPerKind);
    return taken;
}

void CCmnMessageKinds::Clear()
{
    m_Kinds.clear();
}

QString CCmnMessageKinds::KindOf(QStringView message)
{
    QString kind;
    kind.reserve(std::min<qsizetype>(message.size(), 256));
    qsizetype i = 0;
    while (i < message.size()) {
        const QChar c = message.at(i);
        if (c.isDigit()) {
            i = NumberEnd(message, i);
            kind += u'#';
            continue;
        }
        if (const qsizetype end = QuotedValueEnd(message, i); end > i) {
            kind += c;
            kind += message.at(end);
            i = end + 1;
            continue;
        }
        kind += c;
        ++i;
    }
    return kind;
}
