#pragma once

#include "testspreadsheet.h"

// The words a generated breeder's spreadsheet is made of: the headings of its
// columns by language and by what a parent's heading says of its cells, the sex
// and no-parent words, the names, kennels and stud-book prefixes of its animals,
// and the values that are no date. The spreadsheet generator draws from them.

enum ESheetLanguage { SheetEnglish, SheetGerman, SheetFrench, SheetDutch, SheetSpanish, SheetLanguageCount };
// A heading every language writes alike ("ID", "Box").
inline constexpr int kSheetAnyLanguage = -1;
inline constexpr const char *kSheetLanguageNames[SheetLanguageCount] = {"English", "German", "French", "Dutch",
                                                                        "Spanish"};

// What a parent's heading says of its cells.
enum ESheetParentReading { SheetEitherReading, SheetIdReading, SheetNameReading };

struct SSheetHeading
{
    ETestSpreadsheetColumn m_Column;
    int m_Language;
    int m_Reading;
    const char16_t *m_Text;
};

inline constexpr SSheetHeading kSheetHeadings[] = {
    {ETestSpreadsheetColumn::Id, kSheetAnyLanguage, SheetEitherReading, u"ID"},
    {ETestSpreadsheetColumn::Id, SheetEnglish, SheetEitherReading, u"Tag"},
    {ETestSpreadsheetColumn::Id, SheetEnglish, SheetEitherReading, u"Ear tag"},
    {ETestSpreadsheetColumn::Id, SheetEnglish, SheetEitherReading, u"Reg No"},
    {ETestSpreadsheetColumn::Id, SheetEnglish, SheetEitherReading, u"Number"},
    {ETestSpreadsheetColumn::Id, SheetGerman, SheetEitherReading, u"Ohrmarke"},
    {ETestSpreadsheetColumn::Id, SheetGerman, SheetEitherReading, u"Nummer"},
    {ETestSpreadsheetColumn::Id, SheetFrench, SheetEitherReading, u"Num\u00E9ro"},
    {ETestSpreadsheetColumn::Id, SheetDutch, SheetEitherReading, u"Nummer"},
    {ETestSpreadsheetColumn::Id, SheetSpanish, SheetEitherReading, u"N\u00FAmero"},
    {ETestSpreadsheetColumn::Name, SheetEnglish, SheetEitherReading, u"Name"},
    {ETestSpreadsheetColumn::Name, SheetEnglish, SheetEitherReading, u"Animal"},
    {ETestSpreadsheetColumn::Name, SheetEnglish, SheetEitherReading, u"Call name"},
    {ETestSpreadsheetColumn::Name, SheetGerman, SheetEitherReading, u"Name"},
    {ETestSpreadsheetColumn::Name, SheetFrench, SheetEitherReading, u"Nom"},
    {ETestSpreadsheetColumn::Name, SheetDutch, SheetEitherReading, u"Naam"},
    {ETestSpreadsheetColumn::Name, SheetSpanish, SheetEitherReading, u"Nombre"},
    {ETestSpreadsheetColumn::Sex, SheetEnglish, SheetEitherReading, u"Sex"},
    {ETestSpreadsheetColumn::Sex, SheetEnglish, SheetEitherReading, u"Gender"},
    {ETestSpreadsheetColumn::Sex, SheetGerman, SheetEitherReading, u"Geschlecht"},
    {ETestSpreadsheetColumn::Sex, SheetFrench, SheetEitherReading, u"Sexe"},
    {ETestSpreadsheetColumn::Sex, SheetDutch, SheetEitherReading, u"Geslacht"},
    {ETestSpreadsheetColumn::Sex, SheetSpanish, SheetEitherReading, u"Sexo"},
    {ETestSpreadsheetColumn::Sire, SheetEnglish, SheetEitherReading, u"Sire"},
    {ETestSpreadsheetColumn::Sire, SheetEnglish, SheetEitherReading, u"Father"},
    {ETestSpreadsheetColumn::Sire, SheetEnglish, SheetIdReading, u"Sire ID"},
    {ETestSpreadsheetColumn::Sire, SheetEnglish, SheetNameReading, u"Sire name"},
    {ETestSpreadsheetColumn::Sire, SheetGerman, SheetEitherReading, u"Vater"},
    {ETestSpreadsheetColumn::Sire, SheetFrench, SheetEitherReading, u"P\u00E8re"},
    {ETestSpreadsheetColumn::Sire, SheetDutch, SheetEitherReading, u"Vader"},
    {ETestSpreadsheetColumn::Sire, SheetSpanish, SheetEitherReading, u"Padre"},
    {ETestSpreadsheetColumn::Dam, SheetEnglish, SheetEitherReading, u"Dam"},
    {ETestSpreadsheetColumn::Dam, SheetEnglish, SheetEitherReading, u"Mother"},
    {ETestSpreadsheetColumn::Dam, SheetEnglish, SheetIdReading, u"Dam ID"},
    {ETestSpreadsheetColumn::Dam, SheetEnglish, SheetNameReading, u"Dam name"},
    {ETestSpreadsheetColumn::Dam, SheetGerman, SheetEitherReading, u"Mutter"},
    {ETestSpreadsheetColumn::Dam, SheetFrench, SheetEitherReading, u"M\u00E8re"},
    {ETestSpreadsheetColumn::Dam, SheetDutch, SheetEitherReading, u"Moeder"},
    {ETestSpreadsheetColumn::Dam, SheetSpanish, SheetEitherReading, u"Madre"},
    {ETestSpreadsheetColumn::Birth, SheetEnglish, SheetEitherReading, u"Born"},
    {ETestSpreadsheetColumn::Birth, SheetEnglish, SheetEitherReading, u"Date of birth"},
    {ETestSpreadsheetColumn::Birth, SheetEnglish, SheetEitherReading, u"DOB"},
    {ETestSpreadsheetColumn::Birth, SheetEnglish, SheetEitherReading, u"Birth date"},
    {ETestSpreadsheetColumn::Birth, SheetGerman, SheetEitherReading, u"Geburtsdatum"},
    {ETestSpreadsheetColumn::Birth, SheetFrench, SheetEitherReading, u"N\u00E9 le"},
    {ETestSpreadsheetColumn::Birth, SheetFrench, SheetEitherReading, u"Date de naissance"},
    {ETestSpreadsheetColumn::Birth, SheetDutch, SheetEitherReading, u"Geboortedatum"},
    {ETestSpreadsheetColumn::Birth, SheetSpanish, SheetEitherReading, u"Fecha de nacimiento"},
};

// The columns an import must leave to fields of their own, and what they hold.
enum ESheetExtra { SheetColour, SheetBox, SheetPen, SheetLitter, SheetNotes, SheetOwner, SheetWeight, SheetExtraCount };
inline constexpr const char16_t *kSheetExtraHeadings[SheetExtraCount] = {u"Colour", u"Box",   u"Pen",   u"Litter",
                                                                         u"Notes",  u"Owner", u"Weight"};

struct SSheetSexWords
{
    const char16_t *m_Male;
    const char16_t *m_Female;
};

inline constexpr SSheetSexWords kSheetSexWords[] = {
    {u"M", u"F"},          {u"Male", u"Female"},         {u"m", u"w"},
    {u"1", u"2"},          {u"Dog", u"Bitch"},           {u"Stallion", u"Mare"},
    {u"R\u00FCde", u"H\u00FCndin"}, {u"m\u00E2le", u"femelle"}, {u"macho", u"hembra"},
};
inline constexpr const char16_t *kSheetUnknownSexWords[] = {u"X", u"castrated"};

inline constexpr const char16_t *kSheetNoParentWords[] = {
    u"0", u"-", u"?", u"unknown", u"n/a", u"none", u"unbekannt", u"inconnu", u"onbekend", u"desconocido"};

inline constexpr const char16_t *kSheetCallNames[] = {
    u"Rex",    u"Bella",  u"Max",    u"Luna",   u"Kira",   u"Ares",   u"Bonnie", u"C\u00E4sar", u"Zo\u00EB",
    u"Zoe",    u"Bj\u00F6rn", u"\u00C9mile", u"S\u00F8ren", u"Am\u00E9lie", u"J\u00FCrgen", u"Anouk", u"Fleur",
    u"Duque",  u"Paloma", u"\u0160\u00E1rka", u"C\u0153ur", u"\u00D1and\u00FA", u"\u0141atka", u"Dvo\u0159\u00E1k",
    u"Alba",   u"Nala",   u"Odin",   u"Freya",  u"Hektor", u"Ida",    u"Jazz",   u"Kaja",   u"Lotte",
    u"Milo",   u"Nero",   u"Olga",   u"Pia",    u"Quincy", u"Rosa",   u"Sam",    u"Tessa",  u"Uschi",
    u"Viggo",  u"Wanda",  u"Xena",   u"Yuki",   u"Zorro",  u"Br\u00FCnhilde", u"Ni\u00F1a", u"Jos\u00E9",
    u"Fran\u00E7ois", u"Ma\u00EBlle", u"In\u00E8s", u"O'Brien", u"Ch\u00E9rie", u"Gr\u00E5nne",
};
inline constexpr const char16_t *kSheetKennels[] = {
    u"vom Lindenhof",     u"von der H\u00F6he",   u"du Clos Fleuri",   u"van de Molenwaard",
    u"del Valle Verde",   u"of Glenmore",         u"z \u0141\u0105ki", u"de l'\u00C9tang",
    u"aus dem Gr\u00FCnen Tal", u"van 't Zand",    u"of the Old Mill",  u"de la Sierra",
};
// Kennels of animals no row has.
inline constexpr const char16_t *kSheetForeignKennels[] = {u"of Elsewhere", u"aus \u00DCbersee", u"d'Outre-Mer",
                                                           u"van Overzee", u"de Ultramar"};
// Names that a file writes only in quotes, or that markup and mnemonics take for
// their own; the kennel name is 80 characters long.
inline constexpr const char16_t *kSheetSpecialNames[] = {
    u"Smith & Jones <UK>",
    u"Ch Anastasia Evangelina vom Hause der Langen Wiesen und der Alten M\u00FChle am Rhein",
    u"Bella, the Second",
    u"Max; Junior",
    u"Rosie \"Red\" Rose",
    u"\"Lucky\" of Smith, \"Jones\"",
    u"Duke of\nEly",
};
// ID prefixes of stud books; the last one has a letter Windows-1252 cannot hold.
inline constexpr const char16_t *kSheetIdPrefixes[] = {u"DE-", u"NL ", u"\u00D6HZB ", u"LOF ", u"S\u00C9L-",
                                                       u"VDH/", u"KC-", u"\u010CMKU/"};

inline constexpr const char16_t *kSheetNoDates[] = {u"spring %1", u"ca. %1", u"Fr\u00FChjahr %1", u"printemps %1",
                                                    u"voorjaar %1", u"primavera %1"};

// Lines a spreadsheet holds besides its rows, by language: titles above the
// headings ("%1" a year, "%2" a day), the heading of a column left empty, and a
// total under the rows ("%1" the count).
inline constexpr const char16_t *kSheetTitles[SheetLanguageCount][3] = {
    {u"Breeding register", u"Kennel list %1", u"Stock as of %2"},
    {u"Zuchtbuch", u"Bestandsliste %1", u"Stand: %2"},
    {u"Registre d'\u00E9levage", u"Liste du cheptel %1", u"\u00C9tat au %2"},
    {u"Fokregister", u"Dierenlijst %1", u"Stand per %2"},
    {u"Registro de cr\u00EDa", u"Inventario %1", u"Estado al %2"},
};
inline constexpr const char16_t *kSheetEmptyHeadings[SheetLanguageCount] = {u"Remarks", u"Bemerkungen", u"Remarques",
                                                                            u"Opmerkingen", u"Observaciones"};
inline constexpr const char16_t *kSheetTotals[SheetLanguageCount] = {u"Total: %1", u"Gesamt: %1", u"Total : %1",
                                                                     u"Totaal: %1", u"Total: %1"};

// A sex column under a heading in a language the import's table lacks.
struct SSheetForeignSex
{
    const char16_t *m_Heading;
    const char16_t *m_Male;
    const char16_t *m_Female;
};
inline constexpr SSheetForeignSex kSheetForeignSexes[] = {{u"K\u00F6n", u"hane", u"hona"},
                                                          {u"Kj\u00F8nn", u"hann", u"hunn"}};

// A castrated male's word, which is a male's sex.
inline constexpr const char16_t *kSheetGeldingWords[] = {u"Wallach", u"gelding", u"Gelding", u"hongre", u"castrado"};

// Names with an apostrophe at one end, as Dutch and English write them; at most
// one name of a file is enclosed in apostrophes.
inline constexpr const char16_t *kSheetApostropheLeads[] = {u"'t Zandje", u"'t Hofje", u"'t Veldje", u"'s Heeren"};
inline constexpr const char16_t *kSheetApostropheTails[] = {u"of the Smiths'", u"of the Joneses'", u"of the Millers'",
                                                            u"of the Browns'"};

// Characters a name copied from another program may carry unseen: C0 controls but
// TAB, LF and CR, DEL, C1 controls, and the bidirectional formatting marks, which
// Windows-1252 cannot hold.
inline constexpr char16_t kSheetControlChars[] = {0x01, 0x02, 0x07, 0x08, 0x0B, 0x0C, 0x1B, 0x1F, 0x7F};
inline constexpr char16_t kSheetWideControlChars[] = {0x80,   0x8D,   0x9B,   0x200E, 0x200F, 0x202A, 0x202B,
                                                      0x202C, 0x202D, 0x202E, 0x2066, 0x2067, 0x2068, 0x2069};

// Whether an import leaves the character out of a cell, and names it: the
// characters above and the rest of their ranges.
inline bool SheetIsControlChar(QChar c)
{
    const char16_t u = c.unicode();
    return (u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r') || (u >= 0x7F && u <= 0x9F) || u == 0x200E
           || u == 0x200F || (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
}

// Headings of the animal, its father and its mother by language, over numeric
// IDs beside the row numbers of R or pandas: the animal's under a word the
// import's table lacks, the parents' under family trees' words it knows ("Dad",
// "Papa") or words it lacks ("Vatertier").
inline constexpr const char16_t *kSheetUnknownIdHeadings[SheetLanguageCount][3] = {
    {u"Ind", u"Dad", u"Mum"},
    {u"Tier", u"Vatertier", u"Muttertier"},
    {u"Individu", u"Papa", u"Maman"},
    {u"Dier", u"Vaderdier", u"Moederdier"},
    {u"Individuo", u"Progenitor", u"Progenitora"},
};

// A key column under a heading the import's table lacks, and its parents' headings.
struct SSheetUnknownKey
{
    const char16_t *m_Heading;
    const char16_t *m_Sire;
    const char16_t *m_Dam;
};
inline constexpr SSheetUnknownKey kSheetUnknownKeys[] = {
    {u"UELN", u"Sire UELN", u"Dam UELN"},
    {u"Stamboeknr", u"Stamboeknr vader", u"Stamboeknr moeder"},
    {u"Lebensnummer", u"Lebensnummer Vater", u"Lebensnummer Mutter"},
    {u"Chip ID", u"Sire Chip ID", u"Dam Chip ID"},
};

// Lines among the rows that are no animal: one value ("%1" a count, "%2" a
// letter), a label before numbers, and a sub-heading of plural sex or animal words.
inline constexpr const char16_t *kSheetOneValueLines[] = {u"%1 pups", u"Litter %2", u"%1 Welpen", u"Wurf %2",
                                                          u"%1 chiots", u"Nest %2"};
inline constexpr const char16_t *kSheetSubtotalLabels[] = {u"Total", u"Subtotal", u"Summe", u"Totaal",
                                                           u"Litter A", u"Wurf B"};
inline constexpr const char16_t *kSheetSubHeadings[] = {u"Males", u"Females", u"R\u00FCden", u"H\u00FCndinnen",
                                                        u"Dogs",  u"Bitches", u"Hengste",     u"Stuten"};
// The notes of a preamble above the headings: a label and a value, or the value
// alone; some values hold a comma.
inline constexpr const char16_t *kSheetPreambleLabels[] = {u"Kennel:", u"Address:", u"Phone:", u"Printed:",
                                                           u"Breed:",  u"Contact:", u"Source:", u"Season:"};
inline constexpr const char16_t *kSheetPreambleValues[] = {
    u"vom Lindenhof",      u"Hauptstr. 5, 53111 Bonn", u"+49 228 123456", u"Labrador Retriever",
    u"J. Smith, Kent",     u"export of 3 March",       u"see page 2",     u"Bree, Ltd.",
    u"Holsteiner Verband", u"draft"};
// The sentences of a title line a few kilobytes long.
inline constexpr const char16_t *kSheetLongTitleSentences[] = {
    u"This list holds every animal of the kennel with its parents and dates.",
    u"Animals sold or deceased stay on it, marked in the notes, for the pedigrees.",
    u"Please check the dates of birth against the papers before you register a litter.",
    u"Parents outside the kennel are named as their papers name them, or left empty.",
    u"The list was printed from the breeding program and edited by hand afterwards.",
};

// Names as a file of Windows-1252 writes them, with letters beyond ASCII.
inline constexpr const char16_t *kSheetWesternNames[] = {
    u"J\u00FCrgen vom Wei\u00DFen Haus", u"\u00C9lise du Pr\u00E9 Fleuri", u"R\u00FCdiger von der Stra\u00DFe",
    u"Gr\u00E4fin Wei\u00DFn\u00E4schen", u"Fran\u00E7oise de Cr\u00E9cy",    u"M\u00FC\u00DFiggang"};
// Notes that hold the separators of other files inside their quotes.
inline constexpr const char16_t *kSheetSeparatorNotes[] = {u"hip A; eyes clear, HD free", u"sold; co-owned, see contract",
                                                           u"shown twice, placed 2nd; BOB", u"a, b; c"};

// Dates as Gnumeric, R and spreadsheets write month names.
inline constexpr const char16_t *kSheetMonthNames[12] = {u"Jan", u"Feb", u"Mar", u"Apr", u"May", u"Jun",
                                                         u"Jul", u"Aug", u"Sep", u"Oct", u"Nov", u"Dec"};

// Cells typed with a double quote, in a file that encloses nothing.
inline constexpr const char16_t *kSheetNicknames[] = {u"Tiny", u"Big", u"Red", u"Lucky", u"Bubbles"};
inline constexpr const char16_t *kSheetQuotingNotes[] = {u"said \"good\" twice", u"the \"big\" one of the litter",
                                                         u"sold as \"pet\" only"};

// A user column of numbers that gains leading zeros further down.
inline constexpr const char16_t *kSheetLateZeroHeadings[] = {u"Chip", u"Tattoo", u"Box"};

// A colour column under a heading the import's table lacks, by language, whose
// words tell the sires from the dams; and the heading of chip numbers that are
// eight digits like a date.
inline constexpr const char16_t *kSheetUnknownColourHeadings[SheetLanguageCount] = {u"Coat", u"Haarfarbe", u"Pelage",
                                                                                    u"Vacht", u"Capa"};
inline constexpr const char16_t *kSheetColourPairs[][2] = {
    {u"black", u"red"}, {u"bay", u"grey"}, {u"schwarz", u"braun"}, {u"noir", u"fauve"}, {u"zwart", u"blond"}};
inline constexpr const char16_t *kSheetOtherColours[] = {u"brindle", u"sable", u"white", u"chestnut", u"blue"};
inline constexpr const char16_t *kSheetChipHeadings[] = {u"Transponder", u"Microchip"};

// A club's sex column, most under a heading the import's table lacks, with its words,
// the parents' headings where the club writes its own, and the pair it mixes in.
struct SSheetClubSex
{
    const char16_t *m_Heading;
    const char16_t *m_Male;
    const char16_t *m_Female;
    const char16_t *m_Sire;   // nullptr: the file's own
    const char16_t *m_Dam;
    const char16_t *m_OtherMale;   // nullptr: none mixed in
    const char16_t *m_OtherFemale;
};
inline constexpr SSheetClubSex kSheetClubSexes[] = {
    {u"Sukupuoli", u"uros", u"narttu", u"Is\u00E4", u"Em\u00E4", nullptr, nullptr},
    {u"Sesso", u"maschio", u"femmina", nullptr, nullptr, u"M", u"F"},
    // Czech, Polish, Russian and Brazilian words under the sex's own heading; a
    // stud book's letters, whose "M" the table reads as a male and only the
    // parents' roles as a mare.
    {u"Sex", u"pes", u"fena", nullptr, nullptr, nullptr, nullptr},
    {u"Sex", u"pies", u"suka", nullptr, nullptr, nullptr, nullptr},
    {u"Sex", u"\u043A\u043E\u0431\u0435\u043B\u044C", u"\u0441\u0443\u043A\u0430", nullptr, nullptr, nullptr, nullptr},
    {u"Sexo", u"macho", u"f\u00EAmea", nullptr, nullptr, nullptr, nullptr},
    {u"Sex", u"S", u"M", nullptr, nullptr, nullptr, nullptr},
};

// The headings pandas writes over its index once a file was read and written again.
inline constexpr const char16_t *kSheetPandasIndexHeadings[] = {u"Unnamed: 0", u"index"};
// A column of years of birth alone.
inline constexpr const char16_t kSheetBirthYearHeading[] = u"byear";

// The letters of made-up words, by script. Where the script writes consonants
// and vowels, a syllable is a consonant and a vowel, at times a consonant more;
// where it writes no vowels (Hebrew, Arabic), a letter and at times a letter of
// a long vowel; where its characters are syllables, one of them, listed or from
// a range. Latin's vowels all carry a mark, so no word is a word of English.
struct SSheetScript
{
    const char16_t *m_Name;
    const char16_t *m_Consonants; // nullptr where the syllables are a range
    const char16_t *m_Vowels;     // nullptr where a consonant is a syllable
    char16_t m_First;             // the range of syllables, where not listed
    char16_t m_Last;
    int m_Syllables; // the fewest a word has; it may have one more
    bool m_Capitals; // names and headings begin with a capital
    bool m_Abjad;    // its vowels are letters of long vowels, written at times
};
inline constexpr SSheetScript kSheetScripts[] = {
    {u"Latin", u"bcdfghjklmnprstvz\u00E7\u00F1\u0161\u017E\u010D\u0159\u0142\u0111",
     u"\u00E1\u00E0\u00E2\u00E4\u00E3\u00E5\u00E9\u00E8\u00EA\u00EB\u00ED\u00EC\u00EE\u00EF\u00F3\u00F2\u00F4\u00F6"
     u"\u00F5\u00F8\u00FA\u00F9\u00FB\u00FC\u00FD\u0151\u0171\u0103\u0119\u0105",
     0, 0, 3, true, false},
    {u"Cyrillic",
     u"\u0431\u0432\u0433\u0434\u0436\u0437\u043A\u043B\u043C\u043D\u043F\u0440\u0441\u0442\u0444\u0445"
     u"\u0446\u0447\u0448\u0449\u0452\u045B\u0458",
     u"\u0430\u0435\u0438\u043E\u0443\u044B\u044D\u044E\u044F\u0451\u0456\u0457", 0, 0, 3, true, false},
    {u"Greek",
     u"\u03B2\u03B3\u03B4\u03B6\u03B8\u03BA\u03BB\u03BC\u03BD\u03BE\u03C0\u03C1\u03C3\u03C4\u03C6"
     u"\u03C7\u03C8",
     u"\u03B1\u03B5\u03B7\u03B9\u03BF\u03C5\u03C9\u03AC\u03AD\u03AE\u03AF\u03CC\u03CD\u03CE", 0, 0, 3, true, false},
    {u"Armenian",
     u"\u0562\u0563\u0564\u0566\u0569\u056A\u056C\u056D\u056E\u056F\u0570\u0571\u0572\u0573\u0574\u0575"
     u"\u0576\u0577\u0579\u057A\u057B\u057C\u057D\u057E\u057F\u0580\u0581\u0583\u0584\u0586",
     u"\u0561\u0565\u0567\u0568\u056B\u0578\u0585", 0, 0, 3, true, false},
    {u"Georgian",
     u"\u10D1\u10D2\u10D3\u10D5\u10D6\u10D7\u10D9\u10DA\u10DB\u10DC\u10DE\u10DF\u10E0\u10E1\u10E2\u10E4"
     u"\u10E5\u10E6\u10E7\u10E8\u10E9\u10EA\u10EB\u10EC\u10ED\u10EE\u10EF\u10F0",
     u"\u10D0\u10D4\u10D8\u10DD\u10E3", 0, 0, 3, false, false},
    {u"Hebrew",
     u"\u05D1\u05D2\u05D3\u05D4\u05D6\u05D7\u05D8\u05DB\u05DC\u05DE\u05E0\u05E1\u05E2\u05E4\u05E6\u05E7"
     u"\u05E8\u05E9\u05EA",
     u"\u05D5\u05D9\u05D0", 0, 0, 3, false, true},
    {u"Arabic",
     u"\u0628\u062A\u062B\u062C\u062D\u062E\u062F\u0630\u0631\u0632\u0633\u0634\u0635\u0636\u0637\u0638"
     u"\u0639\u063A\u0641\u0642\u0643\u0644\u0645\u0646\u0647",
     u"\u0627\u0648\u064A", 0, 0, 3, false, true},
    {u"Devanagari",
     u"\u0915\u0916\u0917\u0918\u091A\u091B\u091C\u091D\u091F\u0920\u0921\u0922\u0923\u0924\u0925\u0926"
     u"\u0927\u0928\u092A\u092B\u092C\u092D\u092E\u092F\u0930\u0932\u0935\u0936\u0937\u0938\u0939",
     u"\u093E\u093F\u0940\u0941\u0942\u0947\u0948\u094B\u094C", 0, 0, 3, false, false},
    {u"kana",
     u"\u3042\u3044\u3046\u3048\u304A\u304B\u304D\u304F\u3051\u3053\u3055\u3057\u3059\u305B\u305D\u305F\u3061"
     u"\u3064\u3066\u3068\u306A\u306B\u306C\u306D\u306E\u306F\u3072\u3075\u3078\u307B\u307E\u307F\u3080\u3081"
     u"\u3082\u3084\u3086\u3088\u3089\u308A\u308B\u308C\u308D\u308F\u3093\u30AB\u30AD\u30AF\u30B1\u30B3\u30BF"
     u"\u30C1\u30C4\u30C6\u30C8\u30DE\u30DF\u30E0\u30E1\u30E2\u30E9\u30EA\u30EB\u30EC\u30ED",
     nullptr, 0, 0, 3, false, false},
    {u"hangul", nullptr, nullptr, 0xAC00, 0xD7A3, 2, false, false},
    {u"CJK", nullptr, nullptr, 0x4E00, 0x9FA5, 2, false, false},
};
