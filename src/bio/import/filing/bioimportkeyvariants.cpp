#include "bioimportkeyvariants.h"

#include "cmntexthash.h"

#include <QHash>

#include <algorithm>

namespace {

constexpr size_t kKeyVariantsFewestSlots = 16;
// Words at a cell's end looked at for a key: a registry number is rarely more.
constexpr qsizetype kKeyVariantsTailWords = 3;
// A power of ten past this is no ID's, only a way to ask for a long run of zeros.
constexpr int kKeyVariantsLargestExponent = 30;

bool KeyVariantsIsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The digits of the whole number an upper-case text without blanks writes
// ("0918", "100049.0", "1.00049E5", "1.00049E+05"), without leading zeros;
// null where it writes none.
QString KeyVariantsWholeNumber(const QString &text)
{
    qsizetype at = 0;
    const auto digits = [&] {
        const qsizetype from = at;
        while (at < text.size() && KeyVariantsIsDigit(text.at(at)))
            ++at;
        return text.mid(from, at - from);
    };
    const QString whole = digits();
    if (whole.isEmpty())
        return QString();
    QString fraction;
    if (at < text.size() && text.at(at) == u'.') {
        ++at;
        fraction = digits();
    }
    int exponent = 0;
    if (at < text.size() && text.at(at) == u'E') {
        ++at;
        const bool negative = at < text.size() && text.at(at) == u'-';
        if (at < text.size() && (text.at(at) == u'+' || text.at(at) == u'-'))
            ++at;
        const QString power = digits();
        bool ok = false;
        exponent = power.toInt(&ok);
        if (!ok || exponent > kKeyVariantsLargestExponent)
            return QString();
        exponent = negative ? -exponent : exponent;
    }
    if (at != text.size())
        return QString();
    QString number = whole + fraction;
    const qsizetype point = whole.size() + exponent;
    if (point < number.size()) {
        // Digits after the point must all be zeros.
        const qsizetype end = std::max<qsizetype>(point, 0);
        if (std::any_of(number.cbegin() + end, number.cend(), [](QChar c) { return c != u'0'; }))
            return QString();
        number.truncate(end);
    } else {
        number += QString(point - number.size(), u'0');
    }
    const qsizetype zeros = std::find_if(number.cbegin(), number.cend(), [](QChar c) { return c != u'0'; })
                            - number.cbegin();
    number.remove(0, zeros);
    return number.isEmpty() ? QStringLiteral("0") : number;
}

// A text inside a cell: in brackets, or one of its last words.
struct SKeyVariantsInside
{
    QStringView m_Text;
    bool m_Bracketed = false;
};

// Whether a form found inside a cell is worth a key: it holds a digit and, among
// a cell's last words, either a letter or five characters. A name's small number
// ("Bella 2") or a year is no key of another animal; a number set apart in
// brackets ("Hektor (0174)") is written as a key, and the file's other parents
// still have to prove the shape.
bool KeyVariantsLooksLikeKey(const QString &form, bool bracketed)
{
    const bool digit = std::any_of(form.cbegin(), form.cend(), KeyVariantsIsDigit);
    const bool letter = std::any_of(form.cbegin(), form.cend(), [](QChar c) { return c.isLetter(); });
    return digit && (bracketed || letter || form.size() >= 5);
}

// The texts a cell holds inside brackets, and its last words (one, two or three
// of them), each short of the whole cell.
QList<SKeyVariantsInside> KeyVariantsInsideTexts(QStringView value)
{
    QList<SKeyVariantsInside> texts;
    for (qsizetype open = 0; open < value.size(); ++open) {
        const QChar c = value.at(open);
        if (c != u'(' && c != u'[')
            continue;
        const qsizetype close = value.indexOf(c == u'(' ? u')' : u']', open + 1);
        if (close < 0)
            break;
        if (const QStringView inside = value.mid(open + 1, close - open - 1).trimmed(); !inside.isEmpty())
            texts.append({inside, true});
        open = close;
    }
    // The starts of the words, from the last.
    QList<qsizetype> starts;
    for (qsizetype i = value.size() - 1; i > 0 && starts.size() < kKeyVariantsTailWords; --i) {
        if (!value.at(i).isSpace() && value.at(i - 1).isSpace())
            starts.append(i);
    }
    for (const qsizetype start : std::as_const(starts))
        texts.append({value.mid(start), false});
    return texts;
}

} // namespace

CBioImportKeyVariants::CBioImportKeyVariants(bool keysAreNames, std::function<QString(int)> textOf)
    : m_KeysAreNames(keysAreNames)
    , m_TextOf(std::move(textOf))
    , m_Seed(QHashSeed::globalSeed())
{
}

QString CBioImportKeyVariants::Loose(QStringView value, bool keysAreNames)
{
    QString loose;
    LooseInto(value, keysAreNames, loose);
    return loose;
}

// Into a buffer the caller keeps: a million keys' forms take no allocation each.
void CBioImportKeyVariants::LooseInto(QStringView value, bool keysAreNames, QString &loose)
{
    loose.resize(0);
    bool blank = false;
    for (const QChar c : value) {
        if (c.isSpace()) {
            blank = true;
            continue;
        }
        if (keysAreNames && blank && !loose.isEmpty())
            loose += u' ';
        blank = false;
        // Most keys are ASCII: upper-cased without a look at the Unicode tables.
        // A digit of another script ("１２３" typed in a Japanese input mode)
        // is the ASCII digit of its value.
        const char16_t u = c.unicode();
        loose += u < 0x80      ? QChar(u >= u'a' && u <= u'z' ? u - 32 : u)
                 : c.isDigit() ? QChar(u'0' + c.digitValue())
                               : c.toUpper();
    }
    if (loose.isEmpty() || !KeyVariantsIsDigit(loose.front()))
        return;
    // Digits alone, the most common key, lose their leading zeros in place.
    if (std::all_of(loose.cbegin(), loose.cend(), KeyVariantsIsDigit)) {
        const qsizetype zeros = std::min(
            loose.size() - 1,
            qsizetype(std::find_if(loose.cbegin(), loose.cend(), [](QChar c) { return c != u'0'; }) - loose.cbegin()));
        loose.remove(0, zeros);
        return;
    }
    if (const QString number = KeyVariantsWholeNumber(loose); !number.isNull())
        loose = number;
}

size_t CBioImportKeyVariants::HashOf(const QString &loose) const
{
    return CmnTextHash(QStringView(loose), m_Seed);
}

void CBioImportKeyVariants::Reserve(qsizetype keys)
{
    size_t size = kKeyVariantsFewestSlots;
    while (size < size_t(std::max<qsizetype>(keys, 0)) * 2)
        size *= 2;
    if (size <= m_Slots.size())
        return;
    std::vector<SSlot> old = std::move(m_Slots);
    m_Slots.assign(size, SSlot());
    m_Mask = size - 1;
    for (const SSlot &slot : old) {
        if (slot.m_Key >= 0)
            Insert(slot.m_Hash, slot.m_Key);
    }
}

void CBioImportKeyVariants::Grow()
{
    if (size_t(m_Count + 1) * 2 > m_Slots.size())
        Reserve(std::max<qsizetype>(m_Count + 1, qsizetype(m_Slots.size())));
}

void CBioImportKeyVariants::Insert(size_t hash, int key)
{
    size_t at = qHash(hash, m_Seed) & m_Mask;
    while (m_Slots[at].m_Key >= 0)
        at = (at + 1) & m_Mask;
    m_Slots[at] = SSlot{hash, key};
}

void CBioImportKeyVariants::Add(int key, QStringView text)
{
    Grow();
    // Most keys are their own loose form (a number without leading zeros, a tag
    // in capitals without blanks): hashed as they stand, without a copy.
    if (IsOwnLooseForm(text)) {
        Insert(CmnTextHash(text, m_Seed), key);
    } else {
        LooseInto(text, m_KeysAreNames, m_Buffer);
        Insert(HashOf(m_Buffer), key);
    }
    ++m_Count;
}

bool CBioImportKeyVariants::IsOwnLooseForm(QStringView text)
{
    if (text.isEmpty())
        return true;
    const bool number = KeyVariantsIsDigit(text.front());
    if (number && text.front() == u'0' && text.size() > 1)
        return false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x80 ? c.isSpace() || c.isDigit() || c.toUpper() != c : u <= u' ' || (u >= u'a' && u <= u'z'))
            return false;
        if (number && !KeyVariantsIsDigit(c))
            return false;
    }
    return true;
}

void CBioImportKeyVariants::Collect(const QString &loose, QList<int> &keys) const
{
    if (m_Slots.empty() || loose.isEmpty())
        return;
    const size_t hash = HashOf(loose);
    for (size_t at = qHash(hash, m_Seed) & m_Mask; m_Slots[at].m_Key >= 0; at = (at + 1) & m_Mask) {
        const SSlot &slot = m_Slots[at];
        if (slot.m_Hash == hash && !keys.contains(slot.m_Key) && Loose(m_TextOf(slot.m_Key), m_KeysAreNames) == loose)
            keys.append(slot.m_Key);
    }
}

void CBioImportKeyVariants::KeepExact(QStringView text, QList<int> &keys) const
{
    if (keys.size() < 2)
        return;
    QList<int> exact;
    for (const int key : std::as_const(keys)) {
        if (QStringView(m_TextOf(key)).compare(text, Qt::CaseInsensitive) == 0)
            exact.append(key);
    }
    if (exact.size() == 1)
        keys = exact;
}

CBioImportKeyVariants::SFound CBioImportKeyVariants::Find(QStringView value) const
{
    SFound found;
    Collect(Loose(value, m_KeysAreNames), found.m_Keys);
    KeepExact(value.trimmed(), found.m_Keys);
    if (!found.m_Keys.isEmpty() || m_KeysAreNames)
        return found;
    for (const SKeyVariantsInside &inside : KeyVariantsInsideTexts(value)) {
        const QString loose = Loose(inside.m_Text, false);
        if (!KeyVariantsLooksLikeKey(loose, inside.m_Bracketed))
            continue;
        found.m_InsideShape = true;
        QList<int> keys;
        Collect(loose, keys);
        KeepExact(inside.m_Text.trimmed(), keys);
        for (const int key : std::as_const(keys)) {
            if (!found.m_Keys.contains(key))
                found.m_Keys.append(key);
        }
    }
    found.m_Inside = !found.m_Keys.isEmpty();
    return found;
}
