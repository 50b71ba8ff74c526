#include "bioimportheadings.h"

#include "biobuiltinfields.h"
#include "bioimportcols.h"
#include "bioterminology.h"
#include "bioterminologysettings.h"
#include "cmnindexkey.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace {

// A field of the document that several headings can name; the constructor's
// list says what the document calls it.
enum EHeadingConcept {
    HeadingNoConcept,
    HeadingRegistration,
    HeadingStudBook,
    HeadingColour,
    HeadingBreeder,
    HeadingOwner,
    HeadingConceptCount
};

struct SHeadingRow
{
    qint32 m_Field;
    int m_Rank;
    EHeadingConcept m_Concept;
    bool m_Computed;
    // "|"-separated, written as breeders write them; folded when the table is made.
    const char *m_Phrases;
};

// The first row that holds a phrase decides it.
constexpr SHeadingRow kHeadingRows[] = {
    {BioImportFieldId, 0, HeadingNoConcept, false,
     "ID|IDs|Ident|Identifier|Identification|Key|Self ID|ID No|ID Nr|ID Number|Identifiant|Kennung|"
     "Identificatie|Identificación|Tunnus"},
    {BioImportFieldId, 1, HeadingNoConcept, false,
     "Tag|Tags|Ear tag|Ear tags|Eartag|Tag No|Tag Nr|Tag Number|Tag ID|Ear tag No|Ear tag Number|Ohrmarke|"
     "Ohrmarken Nr|Ohrmarkennummer|Oormerk|Oormerknummer|Boucle|Crotal"},
    // "N" is what is left of "N°".
    {BioImportFieldId, 2, HeadingNoConcept, false, "Number|No|Nr|Num|Nummer|Numéro|Número|N"},
    {BioImportFieldId, 3, HeadingRegistration, false,
     "Reg No|Reg Nr|Reg Number|Reg|Regno|Registration|Registration No|Registration Nr|Registration Number|"
     "Registered No|Registered Number|Register No|Register Number|Registernummer|Registriernummer|"
     "Numéro d'enregistrement|Numéro d'inscription|Registratienummer|Inschrijvingsnummer|Número de registro|"
     "Registro|Rekisterinumero|Rekisteri|Rek nro|Reknro|Numero di registro|Matricola"},
    {BioImportFieldId, 3, HeadingStudBook, false,
     "Stud book number|Stud book No|Studbook number|Studbook No|Herd book number|Herd book No|Herdbook number|"
     "Herdbook No|Zuchtbuchnummer|Zuchtbuch Nr|ZB Nr|Stamboeknummer|Stamboek Nr"},
    {BioImportFieldName, 0, HeadingNoConcept, false,
     "Name|Names|Registered name|Reg name|Full name|Nom|Naam|Nombre|Tiername|Nimi|Nome"},
    {BioImportFieldName, 1, HeadingNoConcept, false,
     "Call name|Callname|Rufname|Nickname|Nick name|Pet name|Roepnaam|Surnom|Apodo"},
    {BioImportFieldSex, 0, HeadingNoConcept, false, "Sex|Gender|Geschlecht|Sexe|Geslacht|Sexo|Género|Sukupuoli|Sesso"},
    {BioImportFieldSireId, 0, HeadingNoConcept, false,
     "Sire|Sires|Father|Fathers|S|F|Vater|Vaters|Père|Vader|Padre|Isä|Isän|"
     // As family trees head them, in the breeders' languages.
     "Dad|Daddy|Pa|Pop|Papa|Papà|Vati|Papi|Pai|Babbo|Isi"},
    {BioImportFieldDamId, 0, HeadingNoConcept, false,
     "Dam|Dams|Mother|Mothers|D|M|Mutter|Mère|Moeder|Madre|Emä|Emän|"
     "Mum|Mom|Mummy|Mommy|Ma|Mam|Mama|Mamma|Maman|Mutti|Mami|Mãe|Äiti"},
    {BioImportFieldDateOfBirth, 0, HeadingNoConcept, false,
     "Born|Date of birth|DOB|D.O.B.|Birth date|Birthdate|Birth|Birthday|Date born|Year|Year of birth|Birth year|"
     "YOB|Whelped|Date whelped|Whelping date|Foaled|Hatched|Geburtsdatum|Geburt|Geboren|Geb|Geb. Datum|"
     "Geburtsjahr|Wurfdatum|Né|Née|Né le|Née le|Date de naissance|Naissance|Année de naissance|Geboortedatum|"
     "Geboortejaar|Fecha de nacimiento|Nacimiento|Fecha nac|Fecha de nac|Año de nacimiento|Syntymäaika|Syntynyt|"
     "Syntymävuosi|Data di nascita|Nascita|Anno di nascita|Nato|Nata|"
     // As R and pandas name columns, run together: "byear", "bdate", "b_year".
     "Byear|Bdate|B year|B date|Birth yr"},
    {BioImportFieldDateOfDeath, 0, HeadingNoConcept, false,
     "Died|Date of death|DOD|D.O.D.|Death|Death date|Date died|Deceased|Year of death|Sterbedatum|Todesdatum|"
     "Todestag|Gestorben|Gest|Date de décès|Date du décès|Décès|Décédé|Overleden|Overlijdensdatum|Sterfdatum|"
     "Fecha de muerte|Fecha de defunción|Defunción|Muerte|Fallecido|Fecha de fallecimiento|Kuollut|Kuolinpäivä|"
     "Data di morte|Morte|Death year|Dyear|Ddate|YOD"},
    {BioImportFieldTitle, 0, HeadingNoConcept, false,
     "Title|Titles|Show title|Show titles|Titel|Titre|Titres|Título|Títulos"},
    {BioImportFieldSuffix, 0, HeadingNoConcept, false,
     "Suffix|Name suffix|Suffixe|Namenszusatz|Sufijo|Achtervoegsel"},
    {BioImportFieldIgnore, 0, HeadingNoConcept, false, "Unused|Ignore|Ignored|Void"},
    {BioImportFieldUser, 0, HeadingColour, false,
     "Colour|Color|Colours|Colors|Coat colour|Coat color|Farbe|Fellfarbe|Couleur|Robe|Kleur|Vachtkleur|Pelaje|"
     "Väri|Colore|Mantello"},
    {BioImportFieldUser, 0, HeadingBreeder, false,
     "Breeder|Breeders|Bred by|Züchter|Zuechter|Éleveur|Naisseur|Fokker|Criador|Kasvattaja|Allevatore"},
    {BioImportFieldUser, 0, HeadingOwner, false,
     "Owner|Owners|Owned by|Besitzer|Eigentümer|Eigentuemer|Halter|Propriétaire|Eigenaar|Propietario|Dueño|"
     "Omistaja|Proprietario"},
    {BioImportFieldUser, 0, HeadingNoConcept, true,
     "Inbreeding|Inbreeding coefficient|Inbreeding coeff|Coefficient of inbreeding|COI|IK|Inzucht|"
     "Inzuchtkoeffizient|Inzuchtgrad|Consanguinité|Coefficient de consanguinité|Inteelt|Inteeltcoëfficiënt|"
     "Consanguinidad|Coeficiente de consanguinidad"},
};

// Small words that may stand between a subject and its ID or name word: "Name of
// Sire", "Sire's name", "Nom de la mère", "Naam van de vader", "Name des Vaters".
constexpr const char *kHeadingFillers[] = {"OF",  "THE", "S",   "DU",  "DE",  "DES", "LA",  "LE",  "L",
                                           "DEL", "EL",  "VAN", "HET", "DER", "DIE", "DAS", "VOM", "VON",
                                           "DI",  "DELLA", "DELLO"};

bool IsHeadingFiller(const QString &word)
{
    return std::any_of(std::begin(kHeadingFillers), std::end(kHeadingFillers),
                       [&word](const char *filler) { return word == QLatin1String(filler); });
}

// Words that tell something of a parent other than who it is ("Sire breed", "Dam
// line", "Vater Zwinger"), folded: such a heading is no parent's column, whose
// values would become animals.
constexpr const char *kHeadingDescribingWords[] = {
    "BREED",   "LINE",     "LINES",  "KENNEL",   "COUNTRY", "AGE",     "OFFSPRING", "PROGENY", "SCORE",
    "NOTE",    "NOTES",    "COMMENT", "COMMENTS", "REMARKS", "PHOTO",   "PICTURE",   "LITTER",  "HEIGHT",
    "RASSE",   "LINIE",    "ZWINGER", "LAND",    "ALTER",    "NACHKOMMEN", "BEMERKUNG", "NOTIZ", "WURF",
    "RACE",    "LIGNEE",   "LIGNE",  "ELEVAGE",  "PAYS",    "REMARQUE", "PORTEE",
    "RAS",     "LIJN",     "LEEFTIJD", "OPMERKING", "NEST",
    "RAZA",    "LINEA",    "CRIADERO", "PAIS",    "EDAD",    "NOTAS",   "CAMADA",
};

constexpr const char *kHeadingTitleWords[] = {"TITLE", "TITLES", "TITEL", "TITELS", "TITRE", "TITRES",
                                              "TITULO", "TITULOS"};
// A word that names the animal itself whatever the species: "Animal ID".
constexpr const char *kHeadingOwnSubject = "ANIMAL";

bool HeadingIsOwnIdOrName(const CBioHeadingMeaning &meaning)
{
    return meaning.m_Field == BioImportFieldId || meaning.m_Field == BioImportFieldName;
}

// Where the words hold the subject's words in a row; -1 when they do not.
qsizetype HeadingSubjectAt(const QStringList &words, const QStringList &subject)
{
    for (qsizetype i = 0; i + subject.size() <= words.size(); ++i) {
        if (std::equal(subject.begin(), subject.end(), words.begin() + i))
            return i;
    }
    return -1;
}

// The terminology's word, none when the user left it empty.
QString HeadingTermWord(int term, int flags = 0)
{
    return FindBioTerm(term, flags).value_or(QString());
}

} // namespace

// The table's phrases folded, the concepts they name, and the parents' words
// among them: folding the table's thousand phrases cost more than the rest of
// making the headings, which an import does for each of its steps, and the
// table does not change while the program runs.
struct CBioImportHeadings::STableFolded
{
    QHash<QString, CBioHeadingMeaning> m_Phrases;
    // By folded phrase, the EHeadingConcept it names.
    QHash<QString, int> m_Concepts;
    QList<SSubject> m_Subjects;
};

const CBioImportHeadings::STableFolded &CBioImportHeadings::TableFolded()
{
    static const STableFolded table = [] {
        STableFolded folded;
        for (const SHeadingRow &row : kHeadingRows) {
            CBioHeadingMeaning meaning;
            meaning.m_Field = row.m_Field;
            meaning.m_Rank = row.m_Rank;
            meaning.m_Computed = row.m_Computed;
            const bool parent = row.m_Field == BioImportFieldSireId || row.m_Field == BioImportFieldDamId;
            for (const QString &phrase : QString::fromUtf8(row.m_Phrases).split(u'|')) {
                const QString word = Folded(phrase);
                // The parents' words of the table, not their letters, which
                // would read too much into "S No" or "M Name".
                if (parent && phrase.size() > 1 && !word.isEmpty())
                    folded.m_Subjects.append({word.split(u' '), row.m_Field});
                if (folded.m_Phrases.contains(word))
                    continue;
                folded.m_Phrases.insert(word, meaning);
                if (row.m_Concept != HeadingNoConcept)
                    folded.m_Concepts.insert(word, row.m_Concept);
            }
        }
        return folded;
    }();
    return table;
}

CBioImportHeadings::CBioImportHeadings(const QStringList &documentFields)
{
    const STableFolded &table = TableFolded();
    m_Phrases = table.m_Phrases;
    const QHash<QString, int> &concepts = table.m_Concepts;

    // What the document calls the field of each concept: the first listed field
    // whose name is one of the concept's headings.
    std::array<QString, HeadingConceptCount> conceptFields;
    for (const QString &name : documentFields) {
        const QString folded = Folded(name);
        if (folded.isEmpty() || m_DocumentFields.contains(folded))
            continue;
        m_DocumentFields.insert(folded, name);
        QString &field = conceptFields[concepts.value(folded, HeadingNoConcept)];
        if (field.isEmpty())
            field = name;
    }
    if (conceptFields[HeadingStudBook].isEmpty())
        conceptFields[HeadingStudBook] = conceptFields[HeadingRegistration];
    for (auto it = concepts.cbegin(); it != concepts.cend(); ++it)
        m_Phrases[it.key()].m_DocumentField = conceptFields[it.value()];

    // The species' words, where the table does not already give the phrase.
    const auto addTerm = [this](int term, qint32 field) {
        CBioHeadingMeaning meaning;
        meaning.m_Field = field;
        AddPhrase(HeadingTermWord(term), meaning);
        AddPhrase(HeadingTermWord(term, BioTermPlural), meaning);
    };
    addTerm(BioTermAnimal, BioImportFieldName);
    addTerm(BioTermName, BioImportFieldName);
    addTerm(BioTermSex, BioImportFieldSex);
    addTerm(BioTermDateOfBirth, BioImportFieldDateOfBirth);
    addTerm(BioTermDateOfDeath, BioImportFieldDateOfDeath);
    addTerm(BioTermSire, BioImportFieldSireId);
    addTerm(BioTermDam, BioImportFieldDamId);
    addTerm(BioTermTitle, BioImportFieldTitle);
    addTerm(BioTermSuffix, BioImportFieldSuffix);
    if (const CBioBuiltInField *inbreeding = BioFindBuiltInField(kBioInbreedingFieldId)) {
        CBioHeadingMeaning computed;
        computed.m_Field = BioImportFieldUser;
        computed.m_Computed = true;
        AddPhrase(BioBuiltInFieldLabel(*inbreeding, false), computed);
    }

    // The subjects: the parents' words of the table and of the terminology, and
    // the animal's word.
    m_Subjects = table.m_Subjects;
    const auto subject = [this](const QString &word, qint32 field) {
        const QString folded = Folded(word);
        if (!folded.isEmpty())
            m_Subjects.append({folded.split(u' '), field});
    };
    for (const int flags : {0, int(BioTermPlural)}) {
        subject(HeadingTermWord(BioTermSire, flags), BioImportFieldSireId);
        subject(HeadingTermWord(BioTermDam, flags), BioImportFieldDamId);
        subject(HeadingTermWord(BioTermAnimal, flags), BioImportFieldName);
    }
    subject(QString::fromLatin1(kHeadingOwnSubject), BioImportFieldName);
    std::stable_sort(m_Subjects.begin(), m_Subjects.end(), [](const SSubject &a, const SSubject &b) {
        if (a.m_Words.size() != b.m_Words.size())
            return a.m_Words.size() > b.m_Words.size();
        return a.m_Field != BioImportFieldName && b.m_Field == BioImportFieldName;
    });

    for (const char *word : kHeadingTitleWords)
        m_TitleWords.insert(QString::fromLatin1(word));
    if (const QString title = Folded(HeadingTermWord(BioTermTitle)); !title.isEmpty() && !title.contains(u' '))
        m_TitleWords.insert(title);

    const auto countWords = [](const QString &folded) { return folded.count(u' ') + 1; };
    for (auto it = m_Phrases.cbegin(); it != m_Phrases.cend(); ++it)
        m_LongestPhraseWords = std::max(m_LongestPhraseWords, countWords(it.key()));
    for (auto it = m_DocumentFields.cbegin(); it != m_DocumentFields.cend(); ++it)
        m_LongestPhraseWords = std::max(m_LongestPhraseWords, countWords(it.key()));
}

void CBioImportHeadings::AddPhrase(const QString &phrase, const CBioHeadingMeaning &meaning)
{
    const QString folded = Folded(phrase);
    if (!folded.isEmpty() && !m_Phrases.contains(folded))
        m_Phrases.insert(folded, meaning);
}

bool CBioImportHeadings::IsHeadingLine(const QStringList &fields) const
{
    // Three headings the table knows, words not letters, are headings whatever
    // the fields of a breeder's own beside them ("Opmerkingen", "Box"): no row
    // of animals holds three such words. A label ending in a colon names the
    // value beside it, as a note above the table does ("Breed:", "Bree, Ltd."),
    // not a column.
    constexpr qsizetype kKnownWordsEnough = 3;
    qsizetype texts = 0;
    qsizetype known = 0;
    qsizetype words = 0;
    for (qsizetype index = 0; index < fields.size(); ++index) {
        const QString trimmed = fields.at(index).trimmed();
        if (trimmed.isEmpty())
            continue;
        ++texts;
        if (!trimmed.endsWith(u':') && Meaning(trimmed).IsKnown()) {
            ++known;
            words += trimmed.size() > 1 ? 1 : 0;
            // A row of 100,000 cells is decided as soon as it can be.
            if (words >= kKnownWordsEnough)
                return true;
        }
        // Not even every field after it known could make half the texts known.
        const qsizetype left = fields.size() - index - 1;
        if (known * 2 + left < texts && words + left < kKnownWordsEnough)
            return false;
    }
    return words >= kKnownWordsEnough || (words > 0 && known * 2 >= texts);
}

CBioHeadingMeaning CBioImportHeadings::Meaning(const QString &heading) const
{
    const QString folded = Folded(heading);
    if (folded.isEmpty()) {
        // "#" over a column of numbers has no letter to fold.
        CBioHeadingMeaning number;
        if (heading.trimmed() == QLatin1String("#"))
            number = m_Phrases.value(QStringLiteral("NO"));
        return number;
    }
    const QString documentField = m_DocumentFields.value(folded);
    if (const auto phrase = m_Phrases.constFind(folded); phrase != m_Phrases.cend()) {
        CBioHeadingMeaning meaning = *phrase;
        const bool fillsField = HeadingIsOwnIdOrName(meaning) || meaning.m_Field == BioImportFieldUser;
        if (fillsField && !documentField.isEmpty())
            meaning.m_DocumentField = documentField;
        return meaning;
    }
    if (!documentField.isEmpty()) {
        CBioHeadingMeaning meaning;
        meaning.m_Field = BioImportFieldUser;
        meaning.m_DocumentField = documentField;
        return meaning;
    }
    const QStringList words = SplitWords(folded);
    if (const CBioHeadingMeaning meaning = MeaningOfSubject(words); meaning.IsKnown())
        return meaning;
    // "Show Titles", "Titles won": any heading with the word, but not a parent's
    // titles, which are no titles of the animal.
    const bool title =
        std::any_of(words.begin(), words.end(), [this](const QString &word) { return m_TitleWords.contains(word); });
    CBioHeadingMeaning meaning;
    if (title && !HasParentWord(words))
        meaning.m_Field = BioImportFieldTitle;
    return meaning;
}

bool CBioImportHeadings::NamesWhole(const QString &heading) const
{
    const QString folded = Folded(heading);
    return m_Phrases.contains(folded) || m_DocumentFields.contains(folded);
}

bool CBioImportHeadings::IsRowNumberHeading(const QString &heading)
{
    if (heading.trimmed().isEmpty())
        return true;
    const QString folded = Folded(heading);
    if (folded == QLatin1String("INDEX"))
        return true;
    // pandas heads a column it read without a heading "Unnamed: <its place>".
    const QLatin1String unnamed("UNNAMED ");
    if (!folded.startsWith(unnamed) || folded.size() == unnamed.size())
        return false;
    return std::all_of(folded.cbegin() + unnamed.size(), folded.cend(), [](QChar c) { return c.isDigit(); });
}

// The folded heading's words, with a subject run together with an ID or name
// word taken apart: "VATERNAME", "SIREID" (a heading written in capitals keeps no
// case change to split at).
QStringList CBioImportHeadings::SplitWords(const QString &folded) const
{
    const auto isSubject = [this](const QString &word) {
        return std::any_of(m_Subjects.cbegin(), m_Subjects.cend(), [&word](const SSubject &subject) {
            return subject.m_Words.size() == 1 && subject.m_Words.first() == word;
        });
    };
    QStringList words;
    for (const QString &word : folded.split(u' ')) {
        // A subject of its own ("ISAN", the Finnish sire's) is no shorter one run
        // together with "N".
        bool split = false;
        const bool whole = isSubject(word);
        for (const SSubject &subject : m_Subjects) {
            if (whole || subject.m_Words.size() != 1)
                continue;
            const QString &start = subject.m_Words.first();
            if (start.size() < 3 || word.size() <= start.size() || !word.startsWith(start))
                continue;
            const QString rest = word.mid(start.size());
            if (HeadingIsOwnIdOrName(m_Phrases.value(rest))) {
                words << start << rest;
                split = true;
                break;
            }
        }
        if (!split)
            words << word;
    }
    return words;
}

// A subject with nothing but small words, or with an ID or name word: the
// parent's ID or name, or the animal's own.
CBioHeadingMeaning CBioImportHeadings::MeaningOfSubject(const QStringList &words) const
{
    for (const SSubject &subject : m_Subjects) {
        const qsizetype at = HeadingSubjectAt(words, subject.m_Words);
        if (at < 0)
            continue;
        QStringList rest;
        for (qsizetype i = 0; i < words.size(); ++i) {
            if ((i < at || i >= at + subject.m_Words.size()) && !IsHeadingFiller(words.at(i)))
                rest.append(words.at(i));
        }
        const CBioHeadingMeaning restMeaning = m_Phrases.value(rest.join(u' '));
        CBioHeadingMeaning meaning;
        if (subject.m_Field == BioImportFieldName) {
            if (rest.isEmpty())
                meaning.m_Field = BioImportFieldName;
            else if (HeadingIsOwnIdOrName(restMeaning))
                meaning = restMeaning;
        } else if (rest.isEmpty()) {
            meaning.m_Field = subject.m_Field;
        } else if (HeadingIsOwnIdOrName(restMeaning)) {
            meaning.m_Field = subject.m_Field;
            meaning.m_ParentReading = restMeaning.m_Field == BioImportFieldId ? CBioHeadingMeaning::ParentIds
                                                                               : CBioHeadingMeaning::ParentNames;
        } else if (!NamesOtherMeaning(rest)) {
            // A registry's own word for its key beside the parent's ("Sire UELN",
            // "Stamboeknr vader"): the parent's column, whose values tell IDs from names.
            meaning.m_Field = subject.m_Field;
        }
        if (meaning.IsKnown())
            return meaning;
    }
    return {};
}

// Whether some run of the words is a heading the table knows for anything but
// an ID or a name, a title's word or a describing word: "Sire's date of birth",
// "Dam colour", "Sire titles" and "Sire breed" tell something of the parent, not
// who it is.
bool CBioImportHeadings::NamesOtherMeaning(const QStringList &words) const
{
    for (qsizetype first = 0; first < words.size(); ++first) {
        if (m_TitleWords.contains(words.at(first))
            || std::any_of(std::begin(kHeadingDescribingWords), std::end(kHeadingDescribingWords),
                           [&](const char *word) { return words.at(first) == QLatin1String(word); }))
            return true;
        // No phrase is longer than the longest known one: a whole line read as one
        // heading under a wrong separator holds every column's words.
        const qsizetype end = std::min(words.size(), first + m_LongestPhraseWords);
        QString run;
        for (qsizetype last = first; last < end; ++last) {
            run += (last > first ? QStringLiteral(" ") : QString()) + words.at(last);
            const CBioHeadingMeaning meaning = m_Phrases.value(run);
            if ((meaning.IsKnown() && !HeadingIsOwnIdOrName(meaning)) || m_DocumentFields.contains(run))
                return true;
        }
    }
    return false;
}

bool CBioImportHeadings::HasParentWord(const QStringList &words) const
{
    return std::any_of(m_Subjects.begin(), m_Subjects.end(), [&words](const SSubject &subject) {
        return subject.m_Field != BioImportFieldName && HeadingSubjectAt(words, subject.m_Words) >= 0;
    });
}

QString CBioImportHeadings::Folded(const QString &heading)
{
    // Compatibility forms first: "º" of "Nº" is an "o", a full-width letter a letter.
    const QString composed = heading.normalized(QString::NormalizationForm_KC);
    QString split;
    split.reserve(composed.size() + 8);
    for (qsizetype i = 0; i < composed.size(); ++i) {
        const QChar c = composed.at(i);
        // Only where the capital begins a word of its own: "DoB" is one word.
        if (i > 0 && composed.at(i - 1).isLower() && c.isUpper() && i + 1 < composed.size()
            && composed.at(i + 1).isLetter())
            split += u' ';
        split += c;
    }
    const QString upper = CmnNormaliseIndexText(split, CmnIndexFoldAccents);
    QString folded;
    folded.reserve(upper.size());
    bool gap = false;
    for (const QChar c : upper) {
        if (c.isLetterOrNumber()) {
            if (gap && !folded.isEmpty())
                folded += u' ';
            gap = false;
            folded += c;
        } else if (c.category() != QChar::Mark_NonSpacing) {
            gap = true;
        }
    }
    return folded;
}
