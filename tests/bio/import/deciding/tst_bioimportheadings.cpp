/*
 * Tests how CBioImportHeadings reads a column heading into a meaning (a field, a rank among IDs,
 * how a parent column is read, the document's own field it maps to, or a computed value), how it
 * folds headings into capital words with single blanks, and how it tells a line of headings from a
 * line of data. Each test runs against a terminology that init creates, with some terms made
 * editable, and that cleanup destroys. The species tests put species defaults or one custom word
 * into that terminology before reading. The last test times the heading-line check on a wide line
 * against one four times as wide, to show the time grows linearly.
 */
#include "bioimportcols.h"
#include "bioimportheadings.h"
#include "../reg/bioregtesting.h"
#include "bioterminology.h"
#include "bioterminologysettings.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <limits>

#include <time.h>

namespace {

using EReading = CBioHeadingMeaning::EParentReading;

// Fields a new document keeps by default, as the document names them.
const QStringList kDocumentFields{"Pet Name", "Additional Titles", "Breeder", "Owner", "Notes",
                                  "Microchip", "Reg. No.", "Stud Book No.", "Colour"};
// Rows where the document keeps no fields: then "Registration number" gives Id(3) with no document
// field, and "Colour" gives a user field with an empty name.
const QStringList kNoFields;

// Defaults give rank 0, ParentEither, no document field and not computed, so
// Meaning(BioImportFieldSex) differs from kUnknown only in its field; QCOMPARE checks every member
// through the meaning's ==.
CBioHeadingMeaning Meaning(qint32 field, int rank = 0, EReading reading = CBioHeadingMeaning::ParentEither,
                           const QString &documentField = QString(), bool computed = false)
{
    CBioHeadingMeaning meaning;
    meaning.m_Field = field;
    meaning.m_Rank = rank;
    meaning.m_ParentReading = reading;
    meaning.m_DocumentField = documentField;
    meaning.m_Computed = computed;
    return meaning;
}

// A default meaning, expected for every heading read as no field at all.
const CBioHeadingMeaning kUnknown;
const CBioHeadingMeaning kSex = Meaning(BioImportFieldSex);
const CBioHeadingMeaning kBirth = Meaning(BioImportFieldDateOfBirth);
const CBioHeadingMeaning kDeath = Meaning(BioImportFieldDateOfDeath);
const CBioHeadingMeaning kTitle = Meaning(BioImportFieldTitle);
const CBioHeadingMeaning kSire = Meaning(BioImportFieldSireId);
// The parent reading parts "Sire ID" (ParentIds) and "Sire name" (ParentNames) from a bare "Sire",
// which stays ParentEither so the column's values decide.
const CBioHeadingMeaning kSireIds = Meaning(BioImportFieldSireId, 0, CBioHeadingMeaning::ParentIds);
const CBioHeadingMeaning kSireNames = Meaning(BioImportFieldSireId, 0, CBioHeadingMeaning::ParentNames);
const CBioHeadingMeaning kDam = Meaning(BioImportFieldDamId);
const CBioHeadingMeaning kDamIds = Meaning(BioImportFieldDamId, 0, CBioHeadingMeaning::ParentIds);
const CBioHeadingMeaning kDamNames = Meaning(BioImportFieldDamId, 0, CBioHeadingMeaning::ParentNames);
// Inbreeding headings read as a user field marked computed, with no document field.
const CBioHeadingMeaning kComputed = Meaning(BioImportFieldUser, 0, CBioHeadingMeaning::ParentEither, {}, true);

// In the rows below, rank 0 goes with ID and Key, 1 with ear tags, 2 with numbers and 3 with
// registration and stud book numbers.
CBioHeadingMeaning Id(int rank, const QString &documentField = QString())
{
    return Meaning(BioImportFieldId, rank, CBioHeadingMeaning::ParentEither, documentField);
}

CBioHeadingMeaning Name(int rank, const QString &documentField = QString())
{
    return Meaning(BioImportFieldName, rank, CBioHeadingMeaning::ParentEither, documentField);
}

CBioHeadingMeaning User(const QString &documentField)
{
    return Meaning(BioImportFieldUser, 0, CBioHeadingMeaning::ParentEither, documentField);
}

// Loads the species' default words into settings and installs them as the terminology, so "Dog"
// reads as a name under BioSpeciesDogs.
void InstallSpecies(int species)
{
    CBioTerminologySettings settings;
    settings.ApplySpeciesDefaults(species);
    BioSetTerminology(settings);
}

// A heading written another way: its letter case, blanks and punctuation
// changed word by word, as spreadsheets and breeders change them.
QString RewrittenHeading(const QString &heading, QRandomGenerator &random)
{
    // Blanks and punctuation set between words; the test expects none of them to change a
    // heading's meaning.
    const QStringList separators{" ", "_", "  ", ". ", " - ", "/"};
    QString rewritten = QString(random.bounded(3), QLatin1Char(' '));
    // The samples part their words by single blanks, so each piece is one word.
    const QStringList words = heading.split(u' ');
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (i > 0)
            rewritten += separators.at(random.bounded(separators.size()));
        // Style 0 writes the word in capitals, 1 in small letters, 2 as it stands.
        const int style = random.bounded(3);
        rewritten += style == 0 ? words.at(i).toUpper() : style == 1 ? words.at(i).toLower() : words.at(i);
    }
    return rewritten + QString(random.bounded(3), QLatin1Char(' '));
}

} // namespace

// Lets QTest data columns carry a CBioHeadingMeaning through addColumn and QFETCH.
Q_DECLARE_METATYPE(CBioHeadingMeaning)

char *toString(const CBioHeadingMeaning &meaning)
{
    // QCOMPARE prints both meanings through this overload when they differ; " computed" is added
    // only for a computed meaning.
    return QTest::toString(QStringLiteral("field %1 rank %2 reading %3 field \"%4\"%5")
                               .arg(meaning.m_Field)
                               .arg(meaning.m_Rank)
                               .arg(int(meaning.m_ParentReading))
                               .arg(meaning.m_DocumentField, meaning.m_Computed ? " computed" : ""));
}

class TestBioImportHeadings : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void folds_data();
    void folds();
    void foldedIsWordsAndSingleBlanks();
    void readsHeadings_data();
    void readsHeadings();
    void readsTheSpeciesWords_data();
    void readsTheSpeciesWords();
    void meaningSurvivesRewriting();
    void tellsLinesOfHeadings_data();
    void tellsLinesOfHeadings();
    void tellsWholeHeadingsAndRowNumbers_data();
    void tellsWholeHeadingsAndRowNumbers();
    void headingLineTestGrowsLinearly_data();
    void headingLineTestGrowsLinearly();
};

// Before each test function, and before each data row of a data-driven one: the table of editable
// terms is set up, name, title, suffix and inbreeding are marked editable, and only then is the
// terminology created.
void TestBioImportHeadings::init()
{
    BioInitTermEditableTable();
    for (int term : {BioTermName, BioTermTitle, BioTermSuffix, BioTermInbreeding})
        BioSetTermEditable(term, true, false);
    BioCreateTerminology();
}

// Drops the terminology, so words a species row or custom row installed do not carry into the next
// run.
void TestBioImportHeadings::cleanup()
{
    BioDestroyTerminology();
}

void TestBioImportHeadings::folds_data()
{
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("folded");

    // Underscores break words; camel case breaks before a capital that follows a small letter, but
    // "DoB" stays "DOB" because its capital ends the word.
    QTest::newRow("underscores") << "date_of_birth" << "DATE OF BIRTH";
    QTest::newRow("capitals and a trailing blank") << "DATE OF BIRTH " << "DATE OF BIRTH";
    QTest::newRow("camel case") << "DateOfBirth" << "DATE OF BIRTH";
    QTest::newRow("capital word after a small letter") << "SireID" << "SIRE ID";
    QTest::newRow("capital ending a word") << "DoB" << "DOB";
    // Accents are dropped whether precomposed or written as a combining mark of their own; "ß"
    // becomes "SS".
    QTest::newRow("accent") << QString::fromUtf8("Père") << "PERE";
    QTest::newRow("accent as a mark of its own") << QString::fromUtf8("Pe\u0300re") << "PERE";
    QTest::newRow("sharp s") << QString::fromUtf8("Züchter Straße") << "ZUCHTER STRASSE";
    // Runs of punctuation and blanks become one blank and are trimmed at both ends, so "  Reg.
    // No.:  (2)" becomes "REG NO 2".
    QTest::newRow("punctuation runs") << "  Reg. No.:  (2)" << "REG NO 2";
    // The degree sign is dropped, while "º" folds to the letter O, so "Nº" gives "NO".
    QTest::newRow("degree sign") << QString::fromUtf8("N° du père") << "N DU PERE";
    QTest::newRow("ordinal indicator") << QString::fromUtf8("Nº") << "NO";
    QTest::newRow("apostrophe") << "Sire's name" << "SIRE S NAME";
    QTest::newRow("only punctuation") << " #- " << "";
}

void TestBioImportHeadings::folds()
{
    QFETCH(QString, heading);
    QFETCH(QString, folded);
    QCOMPARE(CBioImportHeadings::Folded(heading), folded);
}

// On random texts: letters and digits in words that single blanks part, nothing
// lower case, and folding again changes nothing.
void TestBioImportHeadings::foldedIsWordsAndSingleBlanks()
{
    // Letters of both cases, digits, blanks and punctuation, accented and combining characters,
    // "ß", the degree sign and the ordinal sign, and the mixed-case words "Id" and "oF" so that
    // camel-case splits arise.
    const QStringList pieces{"a", "B", "z", "7", " ", "_", ".", "-", "\t", QString::fromUtf8("é"),
                             QString::fromUtf8("Ä"), QString::fromUtf8("ß"), QString::fromUtf8("°"),
                             QString::fromUtf8("\u0301"), QString::fromUtf8("º"), "Id", "oF"};
    // A fixed seed makes every run draw the same headings.
    QRandomGenerator random(76);
    for (int n = 0; n < 2000; ++n) {
        QString heading;
        // From 0 to 9 pieces, so the empty heading is drawn too.
        for (int length = random.bounded(10); length > 0; --length)
            heading += pieces.at(random.bounded(pieces.size()));
        const QString folded = CBioImportHeadings::Folded(heading);
        // Folding a folded heading changes nothing; neither end holds a blank and no two blanks
        // stand together.
        QCOMPARE(CBioImportHeadings::Folded(folded), folded);
        QCOMPARE(folded.trimmed(), folded);
        QVERIFY2(!folded.contains(QLatin1String("  ")), qPrintable(heading));
        for (const QChar c : folded)
            QVERIFY2(c == u' ' || (c.isLetterOrNumber() && !c.isLower()), qPrintable(heading));
    }
}

void TestBioImportHeadings::readsHeadings_data()
{
    QTest::addColumn<QStringList>("documentFields");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<CBioHeadingMeaning>("meaning");

    const auto row = [](const QString &name, const QString &heading, const CBioHeadingMeaning &meaning,
                        const QStringList &fields = kDocumentFields) {
        QTest::newRow(qPrintable(name)) << fields << heading << meaning;
    };
    const auto utf8 = [](const char *text) { return QString::fromUtf8(text); };

    row("ID", "ID", Id(0));
    row("self ID", "Self ID", Id(0));
    row("identifier", "Identifier", Id(0));
    row("key", "Key", Id(0));
    row("ear tag", "Ear Tag", Id(1));
    row("Ohrmarke", "Ohrmarke", Id(1));
    row("Oormerk", "Oormerk", Id(1));
    row("Boucle", "Boucle", Id(1));
    row("Crotal", "Crotal", Id(1));
    // When the document keeps a field named "Tag", the ear tag heading maps to it at rank 1.
    row("tag that the document keeps", "Tag", Id(1, "Tag"), {"Tag"});
    row("number", "Number", Id(2));
    row("No.", "No.", Id(2));
    row("Nr", "Nr", Id(2));
    row("Nummer", "Nummer", Id(2));
    row(utf8("Numéro"), utf8("Numéro"), Id(2));
    row(utf8("Número"), utf8("Número"), Id(2));
    row("hash", "#", Id(2));
    row(utf8("N°"), utf8("N°"), Id(2));
    // Registration headings map to the document's registration field by its own name: "Reg. No."
    // by default, "Stud Book No." for a stud book heading when that is kept, "Reg. No." when only
    // that is kept, "Registration" when the document calls it so, and no field when the document
    // keeps none.
    row("Reg. No.", "Reg. No.", Id(3, "Reg. No."));
    row("registration number", "Registration number", Id(3, "Reg. No."));
    row("registration without the field", "Registration number", Id(3), kNoFields);
    row("stud book to its field", "Zuchtbuchnummer", Id(3, "Stud Book No."));
    row("stud book to the registration", "Stud book number", Id(3, "Reg. No."), {"Reg. No."});
    row("registration named otherwise", "Reg No", Id(3, "Registration"), {"Breeder", "Registration"});

    row("name", "Name", Name(0));
    row("registered name", "Registered name", Name(0));
    row("animal's name", "Name of animal", Name(0));
    // "AnimalID" reads as an ID, not a name.
    row("animal ID", "AnimalID", Id(0));
    row("Nom", "Nom", Name(0));
    row("Naam", "Naam", Name(0));
    row("Nombre", "Nombre", Name(0));
    row("Tiername", "Tiername", Name(0));
    row("call name", "Call Name", Name(1));
    row("Rufname", "Rufname", Name(1));
    row("nickname", "Nickname", Name(1));
    row("pet name the document keeps", "Pet Name", Name(1, "Pet Name"));

    row("sex", "Sex", kSex);
    row("gender", "Gender", kSex);
    row("Geschlecht", "Geschlecht", kSex);
    row("Sexe", "Sexe", kSex);
    row("Geslacht", "Geslacht", kSex);
    row("Sexo", "Sexo", kSex);

    row("sire", "Sire", kSire);
    row("father", "Father", kSire);
    // Single letters: "S" and "F" read as the sire, "D" and "M" as the dam.
    row("S", "S", kSire);
    row("F", "f", kSire);
    row("Vater", "Vater", kSire);
    row(utf8("Père"), utf8("Père"), kSire);
    row("Pere", "Pere", kSire);
    row("Vader", "Vader", kSire);
    // As family trees head the parents; two letters are as good a heading as one.
    row("Dad", "Dad", kSire);
    row("Pa", "Pa", kSire);
    row("Pop", "Pop", kSire);
    row("Papa", "Papa", kSire);
    row("Vati", "Vati", kSire);
    row("Mum", "Mum", kDam);
    row("Mom", "Mom", kDam);
    row("Ma", "MA", kDam);
    row("Maman", "Maman", kDam);
    row(utf8("Äiti"), utf8("Äiti"), kDam);
    // A family word with a name or ID word takes that parent reading, as the register's words do.
    row("Dad's name", "Dad's name", kSireNames);
    row("Mum ID", "Mum ID", kDamIds);
    row("Padre", "Padre", kSire);
    row("sire's", "Sire's", kSire);
    row("sire ID", "Sire ID", kSireIds);
    row("SireID", "SireID", kSireIds);
    row("SIREID", "SIREID", kSireIds);
    row("sire_id", "sire_id", kSireIds);
    row("sire no", "Sire No", kSireIds);
    row("sire tag", "Sire Tag", kSireIds);
    row("sire registration", "Sire Reg. No.", kSireIds);
    row("father ID", "Father ID", kSireIds);
    row("Vater Nr.", "Vater Nr.", kSireIds);
    row(utf8("N° du père"), utf8("N° du père"), kSireIds);
    row("sire name", "Sire name", kSireNames);
    row("name of sire", "Name of Sire", kSireNames);
    row("sire's name", "Sire's name", kSireNames);
    row("sire call name", "Sire call name", kSireNames);
    row(utf8("Nom du père"), utf8("Nom du père"), kSireNames);
    row("Vatername", "Vatername", kSireNames);
    row("Name des Vaters", "Name des Vaters", kSireNames);
    row("Naam van de vader", "Naam van de vader", kSireNames);
    row("Nombre del padre", "Nombre del padre", kSireNames);

    row("dam", "Dam", kDam);
    row("mother", "Mother", kDam);
    row("D", "D", kDam);
    row("M", "M", kDam);
    row("Mutter", "Mutter", kDam);
    row(utf8("Mère"), utf8("Mère"), kDam);
    row("Moeder", "Moeder", kDam);
    row("Madre", "Madre", kDam);
    row("dam no", "Dam No", kDamIds);
    row("dam ID", "DamID", kDamIds);
    row("Mutternummer", "Mutternummer", kDamIds);
    row(utf8("Número de la madre"), utf8("Número de la madre"), kDamIds);
    row("mother's name", "Mother's Name", kDamNames);
    row(utf8("Nom de la mère"), utf8("Nom de la mère"), kDamNames);
    // Run-together capitals "DAMNAME" still read as the dam's name.
    row("DAMNAME", "DAMNAME", kDamNames);
    // A parent's word beside a registry's word for its key: the values tell IDs from names.
    row("sire before a key's word", "Sire UELN", kSire);
    row("sire after a key's word", "Stamboeknr vader", kSire);
    row("dam after a key's word", "UELN of dam", kDam);
    row("dam after a key's word, Dutch", "Stamboeknr moeder", kDam);
    row("a parent's registration number", "Father's reg. no.", kSireIds);
    row("a parent's key's word and a number", "Sire UELN No", kSire);
    // A parent's word beside any other of the animal's attributes (a date, colour, titles, breed,
    // line, kennel or a document field) reads as no field, so that column is never taken for the
    // parent.
    row("a parent's date of birth", "Sire's date of birth", kUnknown);
    row("a parent's colour", "Dam colour", kUnknown);
    row("a parent's titles in a phrase", "Sire show titles won", kUnknown);
    row("a parent's field of the document", "Sire Microchip", kUnknown);
    row("a parent's field of the document in three words", "Sire hip dysplasia grade", kUnknown,
        {"Hip dysplasia grade"});
    row("a parent's word inside another word", "Vaterstamboeknr", kUnknown);
    row("a parent's breed", "Sire breed", kUnknown);
    row("a parent's line", "Dam line", kUnknown);
    row("a parent's kennel, German", "Zwinger des Vaters", kUnknown);

    row("born", "Born", kBirth);
    row("date of birth", "Date of birth", kBirth);
    row("underscored", "date_of_birth", kBirth);
    row("capitals", "DATE OF BIRTH ", kBirth);
    row("camel case", "DateOfBirth", kBirth);
    row("DOB", "DOB", kBirth);
    row("DoB", "DoB", kBirth);
    row("D.O.B.", "D.O.B.", kBirth);
    row("birth date", "Birth Date", kBirth);
    row("birthdate", "Birthdate", kBirth);
    row("birthday", "Birthday", kBirth);
    // "Year" alone reads as the date of birth.
    row("year", "Year", kBirth);
    row("year of birth", "Year of birth", kBirth);
    row("Geburtsdatum", "Geburtsdatum", kBirth);
    row("Geburt", "Geburt", kBirth);
    row("Geboren", "Geboren", kBirth);
    row("Geb.", "Geb.", kBirth);
    row(utf8("Né le"), utf8("Né le"), kBirth);
    row(utf8("Née le"), utf8("Née le"), kBirth);
    row("Date de naissance", "Date de naissance", kBirth);
    row("Naissance", "Naissance", kBirth);
    row("Geboortedatum", "Geboortedatum", kBirth);
    row("Fecha de nacimiento", "Fecha de nacimiento", kBirth);
    row("Nacimiento", "Nacimiento", kBirth);
    row("Fecha nac.", "Fecha nac.", kBirth);

    row("died", "Died", kDeath);
    row("date of death", "Date of Death", kDeath);
    row("DOD", "DOD", kDeath);
    row("death", "Death", kDeath);
    row("Sterbedatum", "Sterbedatum", kDeath);
    row("Todesdatum", "Todesdatum", kDeath);
    row("Gestorben", "Gestorben", kDeath);
    row(utf8("Date de décès"), utf8("Date de décès"), kDeath);
    row(utf8("Décès"), utf8("Décès"), kDeath);
    row("Overleden", "Overleden", kDeath);
    row("Sterfdatum", "Sterfdatum", kDeath);
    row("Fecha de muerte", "Fecha de muerte", kDeath);
    row(utf8("Fecha de defunción"), utf8("Fecha de defunción"), kDeath);

    row("title", "Title", kTitle);
    row("titles", "Titles", kTitle);
    row("show title", "Show title", kTitle);
    row("any heading with the word", "Championship Titles won", kTitle);
    row("Titel", "Titel", kTitle);
    row("Titre", "Titre", kTitle);
    row(utf8("Título"), utf8("Título"), kTitle);
    row("a parent's titles", "Sire titles", kUnknown);
    // "Additional Titles" goes to the document's field when it is kept, and otherwise to the
    // title.
    row("titles the document keeps", "Additional Titles", User("Additional Titles"));
    row("titles the document does not keep", "Additional Titles", kTitle, kNoFields);
    row("suffix", "Suffix", Meaning(BioImportFieldSuffix));
    row("name suffix", "Name Suffix", Meaning(BioImportFieldSuffix));
    row("unused", "Unused", Meaning(BioImportFieldIgnore));
    row("ignore", "Ignore", Meaning(BioImportFieldIgnore));
    row("void", "Void", Meaning(BioImportFieldIgnore));

    row("colour", "Colour", User("Colour"));
    // The colour heading maps to whichever spelling the document keeps; when it keeps both, the
    // one the heading spells wins.
    row("color to colour", "Color", User("Colour"));
    row("colour to color", "Colour", User("Color"), {"Color"});
    row("Farbe", "Farbe", User("Color"), {"Breeder", "Color"});
    row("Couleur", "Couleur", User("Colour"));
    row("Kleur", "Kleur", User("Colour"));
    row("colour the document does not keep", "Colour", User(QString()), kNoFields);
    row("the field the heading names", "Color", User("Color"), {"Colour", "Color"});
    row("breeder", "Breeder", User("Breeder"));
    row(utf8("Züchter"), utf8("Züchter"), User("Breeder"));
    row(utf8("Éleveur"), utf8("Éleveur"), User("Breeder"));
    row("Fokker", "Fokker", User("Breeder"));
    row("Criador", "Criador", User("Breeder"));
    row("breeder the document does not keep", "Breeder", User(QString()), kNoFields);
    row("owner", "Owner", User("Owner"));
    row("Besitzer", "Besitzer", User("Owner"));
    row(utf8("Eigentümer"), utf8("Eigentümer"), User("Owner"));
    row("Halter", "Halter", User("Owner"));
    row(utf8("Propriétaire"), utf8("Propriétaire"), User("Owner"));
    row("Eigenaar", "Eigenaar", User("Owner"));
    row("Propietario", "Propietario", User("Owner"));
    row(utf8("Dueño"), utf8("Dueño"), User("Owner"));
    row("a field of the document", "Microchip", User("Microchip"));
    row("notes the document keeps", "Notes", User("Notes"));

    row("inbreeding", "Inbreeding", kComputed);
    row("coefficient of inbreeding", "Coefficient of Inbreeding", kComputed);
    row("COI", "COI %", kComputed);
    row("CoI", "CoI", kComputed);
    row("IK", "IK", kComputed);
    row("Inzuchtkoeffizient", "Inzuchtkoeffizient", kComputed);
    row("Inzuchtgrad", "Inzuchtgrad", kComputed);
    row(utf8("Coefficient de consanguinité"), utf8("Coefficient de consanguinité"), kComputed);
    row(utf8("Inteeltcoëfficiënt"), utf8("Inteeltcoëfficiënt"), kComputed);
    row("Coeficiente de consanguinidad", "Coeficiente de consanguinidad", kComputed);

    row("notes are no number", "Notes", kUnknown, kNoFields);
    row("box", "Box", kUnknown);
    row("pen", "Pen", kUnknown);
    row("litter", "Litter", kUnknown);
    row("place of birth", "Geburtsort", kUnknown);
    row("born where", "Place of birth", kUnknown);
    row("date alone", "Date", kUnknown);
    // "Damage" begins with "Dam" but is unknown: a parent's word counts only as a whole word.
    row("a word starting with a parent", "Damage", kUnknown);
    row("a parent's breeder", "Sire's Breeder", kUnknown);
    // A grandparent's heading reads as neither parent.
    row("a grandparent", "Sire of Dam", kUnknown);
    row("empty", "", kUnknown);
    row("blanks", "   ", kUnknown);

    // Italian and Finnish clubs' headings.
    row("Nome", "Nome", Name(0));
    row("Sesso", "Sesso", kSex);
    row("Nome del padre", "Nome del padre", kSireNames);
    row("Data di nascita", "Data di nascita", kBirth);
    row("Nimi", "Nimi", Name(0));
    row("Sukupuoli", "Sukupuoli", kSex);
    row(utf8("Isä"), utf8("Isä"), kSire);
    row(utf8("Emä"), utf8("Emä"), kDam);
    row(utf8("Isän nimi"), utf8("Isän nimi"), kSireNames);
    row(utf8("Syntymäaika"), utf8("Syntymäaika"), kBirth);
    // Years and dates as R and pandas name them, run together or with underscores.
    row("byear", "byear", kBirth);
    row("bYear", "bYear", kBirth);
    row("bdate", "bdate", kBirth);
    row("birth_year", "birth_year", kBirth);
    row("birthYear", "birthYear", kBirth);
    row("dob", "dob", kBirth);
    row("yob", "yob", kBirth);
    row("date_of_birth", "date_of_birth", kBirth);
    row("dyear", "dyear", kDeath);
    row("death_year", "death_year", kDeath);
    // pandas' row numbers are no field the table knows: the deduction reads them.
    row("index", "index", kUnknown);
    row("Unnamed: 0", "Unnamed: 0", kUnknown);
}

void TestBioImportHeadings::readsHeadings()
{
    QFETCH(QStringList, documentFields);
    QFETCH(QString, heading);
    QFETCH(CBioHeadingMeaning, meaning);
    QCOMPARE(CBioImportHeadings(documentFields).Meaning(heading), meaning);
}

void TestBioImportHeadings::readsTheSpeciesWords_data()
{
    QTest::addColumn<int>("species");
    QTest::addColumn<int>("term");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<CBioHeadingMeaning>("meaning");

    // Custom rows install one word for one term through BioTestUseWords; the others install a
    // species' defaults.
    const int custom = BioSpeciesCustom;
    QTest::newRow("dog") << int(BioSpeciesDogs) << 0 << QString() << "Dog" << Name(0);
    QTest::newRow("dogs") << int(BioSpeciesDogs) << 0 << QString() << "DOGS" << Name(0);
    QTest::newRow("dog name") << int(BioSpeciesDogs) << 0 << QString() << "Dog name" << Name(0);
    QTest::newRow("name of dog") << int(BioSpeciesDogs) << 0 << QString() << "Name of Dog" << Name(0);
    QTest::newRow("dog reg no") << int(BioSpeciesDogs) << 0 << QString() << "Dog Reg No" << Id(3);
    QTest::newRow("hatch date") << int(BioSpeciesBirds) << 0 << QString() << "Hatch Date" << kBirth;
    QTest::newRow("stallion") << custom << int(BioTermSire) << "Stallion" << "Stallion" << kSire;
    QTest::newRow("stallion ID") << custom << int(BioTermSire) << "Stallion" << "StallionID" << kSireIds;
    QTest::newRow("stallion's name") << custom << int(BioTermSire) << "Stallion" << "Stallion's name" << kSireNames;
    QTest::newRow("broodmare") << custom << int(BioTermDam) << "Broodmare" << "Broodmare No" << kDamIds;
    QTest::newRow("sex word") << custom << int(BioTermSex) << "Kind" << "Kind" << kSex;
    QTest::newRow("death word") << custom << int(BioTermDateOfDeath) << "Passed" << "Passed" << kDeath;
    QTest::newRow("title word") << custom << int(BioTermTitle) << "Honours" << "Honours" << kTitle;
    QTest::newRow("suffix word") << custom << int(BioTermSuffix) << "Affix" << "Affix" << Meaning(BioImportFieldSuffix);
    // The custom word "Registered As" matches a heading in another letter case.
    QTest::newRow("name word") << custom << int(BioTermName) << "Registered As" << "Registered as" << Name(0);
    QTest::newRow("inbreeding label") << custom << int(BioTermInbreeding) << "Kinship" << "Kinship" << kComputed;
    // A custom word "Number" for the animal term does not take over the table's own reading of
    // "Number" as Id(2).
    QTest::newRow("the table keeps its words") << custom << int(BioTermAnimal) << "Number" << "Number" << Id(2);
}

void TestBioImportHeadings::readsTheSpeciesWords()
{
    QFETCH(int, species);
    QFETCH(int, term);
    QFETCH(QString, word);
    QFETCH(QString, heading);
    QFETCH(CBioHeadingMeaning, meaning);
    if (species == BioSpeciesCustom)
        BioTestUseWords({{term, word}});
    else
        InstallSpecies(species);
    QCOMPARE(CBioImportHeadings().Meaning(heading), meaning);
}

// Every heading of the table keeps its meaning however its case, blanks and
// punctuation are written.
void TestBioImportHeadings::meaningSurvivesRewriting()
{
    // Every sample must first read as known, so a sample cannot pass by staying unknown under
    // every rewriting.
    const CBioImportHeadings headings(kDocumentFields);
    const QStringList samples{"Sire ID", "Name of Sire", "Date of Birth", "Reg No", "Ear Tag", "Dam No",
                              "Call Name", "Coefficient of Inbreeding", "Nombre del padre", "Show title",
                              "Pet Name", "Owner", "Date de naissance", "Year of Birth"};
    QRandomGenerator random(76);
    for (const QString &sample : samples) {
        const CBioHeadingMeaning meaning = headings.Meaning(sample);
        QVERIFY2(meaning.IsKnown(), qPrintable(sample));
        for (int n = 0; n < 50; ++n) {
            const QString rewritten = RewrittenHeading(sample, random);
            // The rewritten text is part of both pairs, so a failure shows which rewriting lost
            // the meaning.
            QCOMPARE(std::make_pair(rewritten, headings.Meaning(rewritten)), std::make_pair(rewritten, meaning));
        }
    }
}

void TestBioImportHeadings::tellsLinesOfHeadings_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<bool>("headings");
    QTest::newRow("every heading known") << QStringList{"Name", "Sex", "Sire", "Dam"} << true;
    QTest::newRow("half known, one a word") << QStringList{"Date of birth", "Weight"} << true;
    // A breeder's own columns beside them, and empty ones after them.
    QTest::newRow("three known beside many of the breeder's own")
        << QStringList{"ID", "K\u00F6n", "Vader", "Moeder", "Opmerkingen", "Weight", "Litter", "Box", "", ""} << true;
    QTest::newRow("two known beside many") << QStringList{"ID", "Vader", "Weight", "Litter", "Box"} << false;
    // Here only "M" reads as a heading (the dam), and that is not enough.
    QTest::newRow("a row of animals") << QStringList{"Rex", "M", "Max", "Bella"} << false;
    // Single letters each read as a parent heading alone, yet a line of them is no heading line.
    QTest::newRow("letters, no words") << QStringList{"S", "D", "M"} << false;
    QTest::newRow("a field of a new document's own, half known") << QStringList{"Owner", "Opmerkingen"} << true;
    // Notes above a table: a label and its value.
    QTest::newRow("a note naming a field of a new document's own") << QStringList{"Owner:", "J. Smith, Kent"} << false;
    QTest::newRow("a note naming a parent") << QStringList{"Sire:", "Rex"} << false;
}

void TestBioImportHeadings::tellsLinesOfHeadings()
{
    QFETCH(QStringList, fields);
    QFETCH(bool, headings);
    QCOMPARE(CBioImportHeadings(kDocumentFields).IsHeadingLine(fields), headings);
}

void TestBioImportHeadings::tellsWholeHeadingsAndRowNumbers_data()
{
    QTest::addColumn<QString>("heading");
    // Whether the heading names its meaning whole, and whether it is one a
    // writer puts over its row numbers.
    QTest::addColumn<bool>("whole");
    QTest::addColumn<bool>("rowNumbers");
    // A bare parent's word or document field names its meaning whole; "Sire ID" and "N° SIRE" do
    // not, since their reading rests on the other word.
    QTest::newRow("a parent's heading") << "Sire" << true << false;
    QTest::newRow("a parent's heading in another tongue") << QString::fromUtf8("Père") << true << false;
    QTest::newRow("a field of the document") << "Microchip" << true << false;
    QTest::newRow("a parent's word with an ID's") << "Sire ID" << false << false;
    QTest::newRow("a registry named as a parent is") << QString::fromUtf8("N° SIRE") << false << false;
    QTest::newRow("unknown") << "Box" << false << false;
    // An empty heading, "index" and "Unnamed: " with any number are taken for a writer's row
    // numbers; "Unnamed" with no number and "Index value" are not.
    QTest::newRow("R's empty heading") << "" << false << true;
    QTest::newRow("pandas' index") << "index" << false << true;
    QTest::newRow("pandas' unnamed column") << "Unnamed: 0" << false << true;
    QTest::newRow("pandas' unnamed column further right") << "Unnamed: 12" << false << true;
    QTest::newRow("unnamed, no number") << "Unnamed" << false << false;
    QTest::newRow("an index of the breeder's") << "Index value" << false << false;
}

void TestBioImportHeadings::tellsWholeHeadingsAndRowNumbers()
{
    QFETCH(QString, heading);
    QFETCH(bool, whole);
    QFETCH(bool, rowNumbers);
    QCOMPARE(CBioImportHeadings(kDocumentFields).NamesWhole(heading), whole);
    // Row-number headings are told with no document fields, by a static call.
    QCOMPARE(CBioImportHeadings::IsRowNumberHeading(heading), rowNumbers);
}

namespace {

// A breeder's heading of so many columns: an animal's and its parents' words,
// then a measurement a column.
QStringList WideHeading(int columns)
{
    // Five known headings, then "Measure 6", "Measure 7" and so on up to the count asked for,
    // since the loop starts at size + 1; 2500 columns give 2495 measures.
    QStringList fields{"ID", "Name", "Sex", "Sire", "Dam"};
    for (int column = int(fields.size()) + 1; column <= columns; ++column)
        fields.append(QStringLiteral("Measure %1").arg(column));
    return fields;
}

// The thread's own CPU time, in nanoseconds: a wait for a core on a loaded
// machine does not count.
qint64 ThreadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    // Seconds times 10^9 plus the nanoseconds give one count in nanoseconds.
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// One run of the test, in nanoseconds of the thread's CPU, or -1 where the line is misread.
qint64 HeadingTestNs(const CBioImportHeadings &headings, const QStringList &fields, bool expected)
{
    const qint64 start = ThreadCpuNs();
    const bool heading = headings.IsHeadingLine(fields);
    const qint64 spent = ThreadCpuNs() - start;
    // A wrong answer returns -1, so the caller fails rather than timing a misread line.
    return heading == expected ? spent : -1;
}

} // namespace

void TestBioImportHeadings::headingLineTestGrowsLinearly_data()
{
    QTest::addColumn<bool>("wholeLineOneField");
    QTest::addColumn<bool>("heading");
    // Under a separator the line does not hold, its columns' words are one heading.
    QTest::newRow("the whole line as one heading") << true << false;
    QTest::newRow("a heading a column") << false << true;
}

// A heading of thousands of columns is tested in time linear in them: four
// times the columns may not take ten times as long (a square would take
// sixteen; the longer line's misses in the caches alone take some five).
void TestBioImportHeadings::headingLineTestGrowsLinearly()
{
    QFETCH(bool, wholeLineOneField);
    QFETCH(bool, heading);
    constexpr int kColumns = 2500;
    constexpr int kTimes = 4;
    const CBioImportHeadings headings(kDocumentFields);
    const auto fields = [wholeLineOneField](int columns) {
        const QStringList line = WideHeading(columns);
        // Joins with commas, as a separator the check does not split on.
        return wholeLineOneField ? QStringList{line.join(u',')} : line;
    };
    // 2500 columns against 10000.
    const QStringList small = fields(kColumns);
    const QStringList large = fields(kTimes * kColumns);
    // The fastest of runs taken in turn: what the machine's other work added the least.
    qint64 once = std::numeric_limits<qint64>::max();
    qint64 longer = once;
    // The small and large lines alternate within each of five runs, so a burst of other work on
    // the machine tends to slow both.
    for (int run = 0; run < 5; ++run) {
        const qint64 smallNs = HeadingTestNs(headings, small, heading);
        const qint64 largeNs = HeadingTestNs(headings, large, heading);
        // Either run may misread the line; each must give the expected answer before its time
        // counts.
        QVERIFY2(smallNs >= 0 && largeNs >= 0, "the heading line was misread");
        once = std::min(once, smallNs);
        longer = std::min(longer, largeNs);
    }
    // For example, if 2500 columns take 2 ms at best, 10000 must take under 20 ms at best; both
    // times go into the failure message in milliseconds.
    QVERIFY2(longer < 10 * once, qPrintable(QStringLiteral("%1 columns took %2 ms, %3 columns %4 ms")
                                                .arg(kColumns)
                                                .arg(double(once) / 1e6)
                                                .arg(kTimes * kColumns)
                                                .arg(double(longer) / 1e6)));
}

// Builds main() around a QCoreApplication, with no GUI, and runs every private slot in turn.
QTEST_GUILESS_MAIN(TestBioImportHeadings)
#include "tst_bioimportheadings.moc"
