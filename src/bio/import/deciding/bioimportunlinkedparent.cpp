#include "bioimportunlinkedparent.h"

#include "bioimportdistinctvalues.h"
#include "bioimportevidence.h"

#include <QChar>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

// A sex column's words: two and a word for no known sex.
constexpr qsizetype kSexWords = 3;

} // namespace

CBioImportUnlinkedParent::CBioImportUnlinkedParent(const CBioImportEvidence &evidence, const QList<QStringList> &rows)
    : m_Evidence(evidence)
    , m_Rows(rows)
{
}

QString CBioImportUnlinkedParent::Shape(QStringView value, bool written)
{
    QString shape;
    bool inLetters = false;
    bool scriptNamed = false;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char32_t code = value.at(i).isHighSurrogate() && i + 1 < value.size()
                                  ? QChar::surrogateToUcs4(value.at(i), value.at(i + 1))
                                  : char32_t(value.at(i).unicode());
        const qsizetype width = code > 0xFFFF ? 2 : 1;
        if (QChar::isLetter(code) || QChar::isMark(code)) {
            if (!inLetters) {
                if (!scriptNamed) {
                    // Japanese writes a name in either kana.
                    const QChar::Script script = QChar::script(code) == QChar::Script_Hiragana ? QChar::Script_Katakana
                                                                                               : QChar::script(code);
                    shape += QString::number(int(script)) + u':';
                    scriptNamed = true;
                }
                shape += QChar::isUpper(code) ? u'A' : u'a';
            }
            inLetters = true;
        } else {
            inLetters = false;
            if (!QChar::isDigit(code)) {
                shape += value.mid(i, width);
            } else {
                // Leading zeros pad a number to a width: "0405" is as "745" is.
                qsizetype end = i;
                while (end < value.size() && value.at(end).isDigit())
                    ++end;
                qsizetype first = i;
                while (!written && first + 1 < end && value.at(first) == u'0')
                    ++first;
                shape += QString(end - first, u'9');
                i = end - 1;
                continue;
            }
        }
        i += width - 1;
    }
    return shape;
}

bool CBioImportUnlinkedParent::HoldsLettersAndDigits(QStringView value)
{
    bool letter = false;
    bool digit = false;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char32_t code = value.at(i).isHighSurrogate() && i + 1 < value.size()
                                  ? QChar::surrogateToUcs4(value.at(i), value.at(i + 1))
                                  : char32_t(value.at(i).unicode());
        letter = letter || QChar::isLetter(code);
        digit = digit || QChar::isDigit(code);
        i += code > 0xFFFF ? 1 : 0;
    }
    return letter && digit;
}

bool CBioImportUnlinkedParent::DigitsAlone(QStringView value)
{
    return !value.isEmpty() && std::all_of(value.cbegin(), value.cend(), [](QChar ch) { return ch.isDigit(); });
}

QStringList CBioImportUnlinkedParent::Values(qsizetype column, qsizetype *gaps) const
{
    QStringList values;
    const CBioImportEvidence::SColumn *facts = m_Evidence.Column(column);
    // A line written again whole is one animal: its values do not recur.
    QSet<QStringList> met;
    for (const QStringList &row : m_Rows) {
        if (met.contains(row))
            continue;
        met.insert(row);
        const QString value = row.value(column).trimmed();
        bool held = !value.isEmpty();
        if (held && facts) {
            const auto found = facts->m_Distinct.constFind(CBioImportDistinctValues::Hash(value));
            held = found == facts->m_Distinct.cend() || !(found->m_NoParent || found->m_Missing);
        }
        if (held)
            values.append(value);
        else if (gaps)
            ++*gaps;
    }
    return values;
}

bool CBioImportUnlinkedParent::SexesKind(qsizetype column, qsizetype count, const QList<qsizetype> &animals,
                                         qsizetype other) const
{
    if (count > kSexWords)
        return false;
    // The animals the other parent's column names are of one sex: where
    // they hold more than one of the column's words, it is no sex column.
    for (const qsizetype key : animals) {
        if (key < 0 || other < 0 || m_Evidence.Links(other, key).m_Hits == 0)
            continue;
        const CBioImportEvidence::TFewCounts held = m_Evidence.NamedRowsValues(other, key, column);
        return std::count_if(held.cbegin(), held.cend() - 1, [](qsizetype rows) { return rows > 0; }) <= 1;
    }
    return true;
}

QList<CBioImportUnlinkedParent::SCandidate> CBioImportUnlinkedParent::Candidates(const QList<qsizetype> &open,
                                                                                 const QList<qsizetype> &animals,
                                                                                 qsizetype other) const
{
    // How the file writes its animals: the keys, and the other parent's
    // values, those without a line among them.
    QSet<QString> shapes;
    QList<const CBioImportEvidence::SColumn *> named;
    for (const qsizetype column : animals + QList<qsizetype>{other}) {
        if (column < 0)
            continue;
        for (const QString &value : Values(column, nullptr)) {
            shapes.insert(Shape(value, true));
            shapes.insert(Shape(value, false));
        }
        if (const CBioImportEvidence::SColumn *facts = m_Evidence.Column(column))
            named.append(facts);
    }
    // Whether the key writes its animals with digits, and with letters: most of its values hold one.
    bool numbered = false;
    bool lettered = false;
    if (const qsizetype key = animals.value(0, -1); key >= 0) {
        const QStringList keys = Values(key, nullptr);
        const auto withDigits = std::count_if(keys.cbegin(), keys.cend(), [](const QString &value) {
            return std::any_of(value.cbegin(), value.cend(), [](QChar ch) { return ch.isDigit(); });
        });
        numbered = withDigits * 2 > keys.size();
        const auto withLetters = std::count_if(keys.cbegin(), keys.cend(), [](const QString &value) {
            return std::any_of(value.cbegin(), value.cend(), [](QChar ch) { return ch.isLetter(); });
        });
        lettered = withLetters * 2 > keys.size();
    }
    QList<SCandidate> candidates;
    for (const qsizetype c : open) {
        const CBioImportEvidence::SColumn *facts = m_Evidence.Column(c);
        if (!facts || facts->m_Capped
            || (facts->m_Kinds & (CBioImportEvidence::KindDate | CBioImportEvidence::KindDecimal)))
            continue;
        if (std::any_of(animals.cbegin(), animals.cend(),
                        [&](qsizetype key) { return key >= 0 && m_Evidence.Links(c, key).m_Hits > 0; }))
            continue;
        qsizetype gaps = 0;
        const QStringList values = Values(c, &gaps);
        QSet<size_t> distinct;
        bool shared = false;
        qsizetype shaped = 0;
        qsizetype tagged = 0;
        qsizetype bare = 0;
        for (const QString &value : values) {
            const size_t hash = CBioImportDistinctValues::Hash(value);
            if (distinct.contains(hash))
                continue;
            distinct.insert(hash);
            // No animal is both a sire and a dam, nor a parent with a line of its own.
            shared = shared || std::any_of(named.cbegin(), named.cend(), [hash](const CBioImportEvidence::SColumn *n) {
                         return n->m_Distinct.constFind(hash) != n->m_Distinct.cend();
                     });
            shaped += shapes.contains(Shape(value, true)) || shapes.contains(Shape(value, false)) ? 1 : 0;
            tagged += HoldsLettersAndDigits(value) ? 1 : 0;
            bare += DigitsAlone(value) ? 1 : 0;
        }
        const qsizetype count = distinct.size();
        if (shared || count == 0)
            continue;
        // Parents from elsewhere may be written otherwise ("Import 82" beside
        // "VDH/1249"), but most as the animals are; or, beside animals
        // written with digits, most with letters beside a number, as no
        // colour, note, owner or box is.
        candidates.append({c, values.size(), count, values.size() + gaps, count * 2 <= values.size() + gaps,
                           shaped * 2 >= count, numbered && tagged * 2 >= count, bare * 2 >= count,
                           lettered && bare * 2 >= count, gaps == 0 && SexesKind(c, count, animals, other)});
    }
    return candidates;
}
