#include "biosexwords.h"

#include "bioterminology.h"
#include "bioterminologysettings.h"

#include <QList>

namespace {

// Where a sex word comes from, first decides: the column set's words are the
// user's own.
// A stud book's letters come last: they read otherwise than the table's ("M").
enum ESexWordSource { SexWordListed, SexWordTable, SexWordTerminology, SexWordLetters };

// Marks a word of digits alone, which is a sex only in the sex column: elsewhere
// 1 and 2 are numbers.
constexpr int kSexWordDigits = 0x4;
// Marks a gelding's word: male, though not a word for a male that can sire.
constexpr int kSexWordGelding = 0x8;
constexpr int kSexWordSexMask = 0x3;

// Male word, female word: English, German, Dutch, French, Spanish, Italian,
// Finnish, Czech, Slovak, Polish, Russian, Ukrainian and Portuguese. One table, so
// that a word two languages read differently shows up here, not in a file.
constexpr const char *kSexWordPairs[][2] = {
    {"M", "F"},         {"Male", "Female"},     {"m", "w"},           {"männlich", "weiblich"},
    {"Dog", "Bitch"},   {"Sire", "Dam"},        {"Stallion", "Mare"}, {"Bull", "Cow"},
    {"Ram", "Ewe"},     {"Buck", "Doe"},        {"Boar", "Sow"},      {"Tom", "Queen"},
    {"Cock", "Hen"},    {"Rüde", "Hündin"},     {"Reu", "Teef"},      {"Hengst", "Stute"},
    {"Kater", "Kätzin"}, {"hengst", "merrie"},  {"mâle", "femelle"},  {"mannelijk", "vrouwelijk"},
    {"étalon", "jument"}, {"chien", "chienne"}, {"macho", "hembra"},  {"perro", "perra"},
    {"semental", "yegua"}, {"maschio", "femmina"}, {"stallone", "giumenta"}, {"toro", "vacca"},
    {"montone", "pecora"}, {"uros", "narttu"},  {"koiras", "naaras"}, {"ori", "tamma"},
    {"sonni", "lehmä"}, {"pässi", "uuhi"},
    // Czech and Slovak.
    {"pes", "fena"},    {"pes", "suka"},        {"samec", "samice"},  {"samec", "samica"},
    {"hřebec", "klisna"}, {"žrebec", "kobyla"}, {"býk", "kráva"},     {"kocour", "kočka"},
    // Polish.
    {"pies", "suka"},   {"samiec", "samica"},   {"ogier", "klacz"},   {"byk", "krowa"},
    {"kocur", "kotka"},
    // Russian and Ukrainian.
    {"кобель", "сука"}, {"пес", "сука"},        {"самец", "самка"},   {"самець", "самка"},
    {"жеребец", "кобыла"}, {"жеребець", "кобила"}, {"бык", "корова"}, {"бик", "корова"},
    {"кот", "кошка"},   {"кіт", "кішка"},       {"М", "Ж"},           {"муж", "жен"},
    {"мужской", "женский"}, {"чоловіча", "жіноча"},
    // Portuguese, Brazilian too.
    {"macho", "fêmea"}, {"cão", "cadela"},      {"garanhão", "égua"}, {"touro", "vaca"},
    {"carneiro", "ovelha"},
    {"1", "2"},
};

// German, English, French, Spanish and Portuguese, Italian, Finnish, Czech and
// Slovak, Polish, Russian and Ukrainian. "castrated" is left out: it says what was
// done, not which sex, and is read as unknown like any word no table knows.
// A stud book's letters for a stallion, a mare and a gelding. "M" is a male in
// the table above: where the two part, the parents' roles decide.
constexpr const char *kStudBookLetters[][3] = {{"S", "M", "G"}};

constexpr const char *kGeldingWords[] = {"Wallach", "gelding", "hongre", "castrado", "castrone", "ruuna",
                                         "valach",  "wałach",  "мерин",  "capão"};

bool SexWordIsDigits(QStringView word)
{
    for (const QChar c : word) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return !word.isEmpty();
}

} // namespace

CBioSexWords::CBioSexWords(const QString &maleWords, const QString &femaleWords)
{
    const auto add = [this](QStringView word, int sex, int source) {
        word = word.trimmed();
        if (!word.isEmpty())
            m_Words.Add(word, sex | (SexWordIsDigits(word) ? kSexWordDigits : 0), source);
    };
    for (const QStringView word : QStringView(maleWords).split(u','))
        add(word, 1, SexWordListed);
    for (const QStringView word : QStringView(femaleWords).split(u','))
        add(word, 2, SexWordListed);
    for (const auto &[male, female] : kSexWordPairs) {
        add(QString::fromUtf8(male), 1, SexWordTable);
        add(QString::fromUtf8(female), 2, SexWordTable);
    }
    for (const char *gelding : kGeldingWords)
        add(QString::fromUtf8(gelding), 1 | kSexWordGelding, SexWordTable);
    if (const std::optional<QString> male = FindBioTerm(BioTermMale))
        add(*male, 1, SexWordTerminology);
    if (const std::optional<QString> female = FindBioTerm(BioTermFemale))
        add(*female, 2, SexWordTerminology);
    for (const auto &[male, female, gelding] : kStudBookLetters) {
        add(QString::fromUtf8(male), 1, SexWordLetters);
        add(QString::fromUtf8(female), 2, SexWordLetters);
        add(QString::fromUtf8(gelding), 1 | kSexWordGelding, SexWordLetters);
    }
    m_Words.Finish();
}

int CBioSexWords::Sex(QStringView value, bool sexColumn, bool *gelding) const
{
    int found = m_Words.Find(value);
    if ((found & kSexWordDigits) && !sexColumn)
        found = 0;
    if (gelding)
        *gelding = (found & kSexWordGelding) != 0;
    return found & kSexWordSexMask;
}

int CBioSexWords::Readings(QStringView value, bool sexColumn) const
{
    int sexes = 0;
    for (const int found : m_Words.FindAll(value)) {
        if (!(found & kSexWordDigits) || sexColumn)
            sexes |= 1 << ((found & kSexWordSexMask) - 1);
    }
    return sexes;
}
