#include "cmncodepagedetection.h"
#include "cmncodepagedetections.h"
#include "cmntextencoding.h"
#include "cmnutf8scanner.h"
#include "testdata.h"

#include <QRandomGenerator>
#include <QSet>
#include <QFile>
#include <QTest>
#include <QTextCodec>

#include <unicode/uchar.h>

namespace {

QByteArray Encoded(const char *codec, const QString &text)
{
    const QTextCodec *found = QTextCodec::codecForName(codec);
    return found ? found->fromUnicode(text) : QByteArray();
}

// Names as breeders of each language write them, with the letters beyond ASCII
// their code page holds.
struct SNames
{
    const char *m_Language;
    QStringList m_Names;
    QList<const char *> m_CodePages;
    // Breeders' files mix the names of the languages of one family: a Dutch
    // kennel's dogs are called Søren, Inès and Niña.
    const char *m_Family;
};

QList<SNames> NamesByLanguage()
{
    const QList<const char *> western = {"windows-1252", "ISO-8859-15", "macintosh"};
    const QList<const char *> central = {"windows-1250", "ISO-8859-2"};
    return {
        {"German",
         {QStringLiteral("Müller"), QStringLiteral("Jäger"), QStringLiteral("Größe"), QStringLiteral("Björn"),
          QStringLiteral("Über den Wolken"), QStringLiteral("Fräulein"), QStringLiteral("Schöne Grüße"),
          QStringLiteral("Bärbel"), QStringLiteral("Rex")},
         western,
         "Western"},
        {"French",
         {QStringLiteral("Hélène"), QStringLiteral("François"), QStringLiteral("Zoë"), QStringLiteral("Jérôme"),
          QStringLiteral("Gaëlle"), QStringLiteral("Cœur de Lion"), QStringLiteral("Noël"), QStringLiteral("Bébé"),
          QStringLiteral("Rêve d'été"), QStringLiteral("Ambre")},
         western,
         "Western"},
        {"Spanish",
         {QStringLiteral("Muñoz"), QStringLiteral("José"), QStringLiteral("Pequeña"), QStringLiteral("Ángel"),
          QStringLiteral("Señorita"), QStringLiteral("Árbol"), QStringLiteral("Canción"), QStringLiteral("Luna")},
         western,
         "Western"},
        {"Czech",
         {QStringLiteral("Dvořák"), QStringLiteral("Šťastný"), QStringLiteral("Růžička"), QStringLiteral("Čermák"),
          QStringLiteral("Kateřina z Lhoty"), QStringLiteral("Běla ze Žďáru"), QStringLiteral("Ťapka"),
          QStringLiteral("Hvězda"), QStringLiteral("Bora")},
         central,
         "Czech"},
        {"Polish",
         {QStringLiteral("Łucja z Gródka"), QStringLiteral("Żaneta"), QStringLiteral("Wiśniewska"),
          QStringLiteral("Małgorzata"), QStringLiteral("Dąbrowska"), QStringLiteral("Źrebię"), QStringLiteral("Ścibor"),
          QStringLiteral("Józef Kłos"), QStringLiteral("Gwiazda")},
         central,
         "Polish"},
        {"Russian",
         {QStringLiteral("Иван Петров"), QStringLiteral("Мария"), QStringLiteral("Звёздочка"), QStringLiteral("Буран"),
          QStringLiteral("Ласточка"), QStringLiteral("Пушок"), QStringLiteral("Жемчужина"), QStringLiteral("Соболь")},
         {"windows-1251", "KOI8-R"},
         "Russian"},
    };
}

// More languages, each in the code page its breeders' spreadsheets write, and
// the Western names whose letters Windows-1250 holds as Czech or Polish ones.
QList<SNames> ManyLanguages()
{
    QList<SNames> languages = NamesByLanguage();
    languages += {
        {"French",
         {QStringLiteral("Inès"), QStringLiteral("Chérie"), QStringLiteral("Amélie"), QStringLiteral("Émile")},
         {"windows-1252"},
         "Western"},
        {"Spanish",
         {QStringLiteral("Niña"), QStringLiteral("Ñandú"), QStringLiteral("Begoña"), QStringLiteral("Ibáñez")},
         {"windows-1252"},
         "Western"},
        {"Danish or Norwegian",
         {QStringLiteral("Søren"), QStringLiteral("Bjørn"), QStringLiteral("Grønne"), QStringLiteral("Åse"),
          QStringLiteral("Frøya"), QStringLiteral("Mølle"), QStringLiteral("Kjærlighet"), QStringLiteral("Ærø"),
          QStringLiteral("Tinka")},
         {"windows-1252"},
         "Western"},
        {"Swedish",
         {QStringLiteral("Åsa"), QStringLiteral("Göran"), QStringLiteral("Sjöberg"), QStringLiteral("Älva"),
          QStringLiteral("Tösen"), QStringLiteral("Björk"), QStringLiteral("Saga")},
         {"windows-1252"},
         "Western"},
        {"Portuguese",
         {QStringLiteral("João"), QStringLiteral("Conceição"), QStringLiteral("Sebastião"), QStringLiteral("Lúcia"),
          QStringLiteral("Gonçalves"), QStringLiteral("Estrela")},
         {"windows-1252"},
         "Western"},
        {"Italian",
         {QStringLiteral("Niccolò"), QStringLiteral("Felicità"), QStringLiteral("Fedeltà"), QStringLiteral("Caffè"),
          QStringLiteral("Perché"), QStringLiteral("Bella")},
         {"windows-1252"},
         "Western"},
        {"Icelandic",
         {QStringLiteral("Þór"), QStringLiteral("Guðrún"), QStringLiteral("Sigurður"), QStringLiteral("Ásdís"),
          QStringLiteral("Hrafn")},
         {"windows-1252"},
         "Western"},
        {"Czech",
         {QStringLiteral("Jiří"), QStringLiteral("Přemysl"), QStringLiteral("Šárka"), QStringLiteral("Vlčice")},
         {"windows-1250"},
         "Czech"},
        {"Slovak",
         {QStringLiteral("Ľubica"), QStringLiteral("Kráľovná"), QStringLiteral("Pôvab"), QStringLiteral("Ďumbier"),
          QStringLiteral("Mäsiar"), QStringLiteral("Ľudovít"), QStringLiteral("Žofia"), QStringLiteral("Hviezda")},
         {"windows-1250"},
         "Slovak"},
        {"Hungarian",
         {QStringLiteral("Győző"), QStringLiteral("Ödön"), QStringLiteral("Fűzfa"), QStringLiteral("Erdős"),
          QStringLiteral("Szőke"), QStringLiteral("Bíró"), QStringLiteral("Csillag")},
         {"windows-1250"},
         "Hungarian"},
        {"Ukrainian",
         {QStringLiteral("Зірка"), QStringLiteral("Ластівка"), QStringLiteral("Гнідий"), QStringLiteral("Євген"),
          QStringLiteral("Ґава"), QStringLiteral("Сірко"), QStringLiteral("Їжачок")},
         {"windows-1251"},
         "Ukrainian"},
        {"Serbian",
         {QStringLiteral("Ђорђе"), QStringLiteral("Љиљана"), QStringLiteral("Његош"), QStringLiteral("Ћира"),
          QStringLiteral("Звезда"), QStringLiteral("Џин")},
         {"windows-1251"},
         "Serbian"},
    };
    return languages;
}

QString LinesText(const QStringList &names, const char *lineEnd)
{
    QString text = QStringLiteral("ID;Name;Sex") + QLatin1String(lineEnd);
    for (qsizetype i = 0; i < names.size(); ++i)
        text += QString::number(i + 1) + QLatin1Char(';') + names.at(i) + QStringLiteral(";F") + QLatin1String(lineEnd);
    return text;
}

QByteArray Lines(const char *codec, const QStringList &names, const char *lineEnd = "\n")
{
    return Encoded(codec, LinesText(names, lineEnd));
}

// The letters a code page of a byte a character holds beyond ASCII, each of
// its own byte.
QString LettersBeyondAscii(const QTextCodec &codec)
{
    QString letters;
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        const QString read = codec.toUnicode(QByteArray(1, char(byte)));
        if (read.size() == 1 && read.front().isLetter() && codec.fromUnicode(read) == QByteArray(1, char(byte)))
            letters += read;
    }
    return letters;
}

CCmnCodePageDetection Detect(const QByteArray &bytes, const TCmnKnownWord &known = {})
{
    CCmnUtf8Scanner scan;
    scan.Feed(bytes.constData(), bytes.size());
    scan.Finish();
    return CCmnCodePageDetection::OfScan(scan, known);
}

// The bytes as a candidate the detection names reads them.
QString ReadAs(const QString &codecName, const QByteArray &bytes)
{
    if (codecName == QLatin1String("UTF-8"))
        return CmnDecodeUtf8WithFallback(bytes.constData(), bytes.size());
    const QTextCodec *codec = QTextCodec::codecForName(codecName.toLatin1());
    return codec ? codec->toUnicode(bytes) : QString();
}

// A litter's list, a few lines of one family's names, each with its sire drawn
// from the names before it, as a breeder's short file repeats them; a control
// character in a cell now and then, as pasted from elsewhere.
QString ShortFileText(QRandomGenerator &random, const QList<SNames> &languages, const SNames &home,
                      const char *codePage, const char *lineEnd)
{
    // Mac Roman has no Icelandic letters.
    const QTextCodec *codec = QTextCodec::codecForName(codePage);
    QStringList family;
    for (const SNames &language : languages) {
        if (qstrcmp(language.m_Family, home.m_Family) != 0)
            continue;
        for (const QString &name : language.m_Names) {
            if (codec->canEncode(name))
                family.append(name);
        }
    }
    static constexpr char16_t kControls[] = {u'\x01', u'\x08', u'\x1B', u'\x1F'};
    QStringList names;
    QString text = QStringLiteral("ID;Name;Sire") + QLatin1String(lineEnd);
    const int count = 1 + random.bounded(5);
    for (int i = 0; i < count; ++i) {
        QString name = family.at(random.bounded(int(family.size())));
        if (random.bounded(6) == 0)
            name.insert(random.bounded(int(name.size()) + 1),
                        QChar(kControls[random.bounded(int(std::size(kControls)))]));
        const QString sire = names.isEmpty() || random.bounded(2) ? QString()
                                                                  : names.at(random.bounded(int(names.size())));
        names.append(name);
        text += QString::number(i + 1) + QLatin1Char(';') + name + QLatin1Char(';') + sire + QLatin1String(lineEnd);
    }
    return text;
}

// The plain letter a Latin letter beyond ASCII is drawn from, by its name in
// the character database ("LATIN SMALL LETTER O WITH STROKE", "... AE"), for
// the made-up words to put it where that letter stands; 0 where none is.
char16_t PlainLetterOfName(QChar c)
{
    char name[128];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = u_charName(UChar32(c.unicode()), U_UNICODE_CHAR_NAME, name, int32_t(sizeof name), &status);
    const QByteArrayView view(name, U_SUCCESS(status) ? length : 0);
    const qsizetype at = view.indexOf("SMALL LETTER ");
    if (!view.startsWith("LATIN ") || at < 0)
        return 0;
    const QByteArrayView rest = view.sliced(at + 13);
    if (rest.size() == 1 || (rest.size() > 2 && rest.at(1) == ' ') || rest == "AE" || rest == "OE")
        return char16_t(QChar::fromLatin1(rest.at(0)).toLower().unicode());
    return rest == "SHARP S" ? u's' : 0;
}

// The small Latin letters beyond ASCII the code page holds that a plain letter
// draws, each beside its plain letter.
QList<QPair<QChar, char16_t>> MarkedLatinLetters(const QTextCodec &codec)
{
    QList<QPair<QChar, char16_t>> letters;
    for (int byte = 0x80; byte < 0x100; ++byte) {
        const QString read = codec.toUnicode(QByteArray(1, char(byte)));
        if (read.size() != 1 || !read.front().isLower() || read.front().unicode() < 0x80)
            continue;
        if (const char16_t plain = PlainLetterOfName(read.front()))
            letters.append({read.front(), plain});
    }
    return letters;
}

// A made-up word of plain syllables, a consonant and a vowel, in small letters;
// of the syllables given, where they are, as a language keeps to some.
QString MadeUpWord(QRandomGenerator &random, const QStringList &syllables = {})
{
    static const QString kConsonants = QStringLiteral("bdfgklmnprstvz");
    static const QString kVowels = QStringLiteral("aeiou");
    QString word;
    for (int syllable = 2 + int(random.bounded(2)); syllable > 0; --syllable) {
        if (!syllables.isEmpty()) {
            word += syllables.at(random.bounded(int(syllables.size())));
            continue;
        }
        word += kConsonants.at(random.bounded(int(kConsonants.size())));
        word += kVowels.at(random.bounded(int(kVowels.size())));
    }
    if (random.bounded(2))
        word += syllables.isEmpty() ? kConsonants.at(random.bounded(int(kConsonants.size())))
                                    : syllables.at(random.bounded(int(syllables.size()))).front();
    return word;
}

// Syllables of a made-up language: a few of those a consonant and a vowel
// make, without the plain letter given, whose marked letter is a letter of the
// language's own.
QStringList MadeUpSyllables(QRandomGenerator &random, int count, QChar without)
{
    QStringList syllables;
    while (syllables.size() < count) {
        const QString syllable = MadeUpWord(random).first(2);
        if (!syllables.contains(syllable) && !syllable.contains(without))
            syllables.append(syllable);
    }
    return syllables;
}

// The marked letter in place of a letter of the word of the kind of its plain
// one (an "o" with a stroke for a vowel, an "r" with a háček for a consonant),
// never first in the word: consonants stand at even places, vowels at odd ones.
void PutMarkedLetter(QRandomGenerator &random, QString *word, QChar letter, char16_t plain)
{
    const bool vowel = QStringLiteral("aeiouy").contains(QChar(plain));
    const qsizetype at = 1 + random.bounded(int(word->size() - 1));
    (*word)[at % 2 == (vowel ? 1 : 0) ? at : at - 1 > 0 ? at - 1 : at + 1] = letter;
}

// Names of made-up words, where one in three names has one of the marked
// letters in a word.
QStringList MadeUpMarkedNames(QRandomGenerator &random, const QList<QPair<QChar, char16_t>> &marked, int count,
                              const QStringList &syllables = {})
{
    QStringList names;
    while (names.size() < count) {
        QStringList words;
        for (int w = 1 + int(random.bounded(2)); w > 0; --w)
            words.append(MadeUpWord(random, syllables));
        if (!marked.isEmpty() && random.bounded(3) == 0) {
            const auto &[letter, plain] = marked.at(random.bounded(int(marked.size())));
            PutMarkedLetter(random, &words[random.bounded(int(words.size()))], letter, plain);
        }
        for (QString &word : words)
            word[0] = word.at(0).toUpper();
        names.append(words.join(QLatin1Char(' ')));
    }
    return names;
}

// The capitals of the code page's marked small letters that it holds too,
// each beside its plain letter.
QList<QPair<QChar, char16_t>> MarkedLatinCapitals(const QTextCodec &codec)
{
    QList<QPair<QChar, char16_t>> capitals;
    for (const auto &[letter, plain] : MarkedLatinLetters(codec)) {
        const QString capital = QString(letter).toUpper();
        if (capital.size() == 1 && capital.front() != letter && codec.canEncode(capital))
            capitals.append({capital.front(), plain});
    }
    return capitals;
}

// A short file as a kennel's program exports it: ten lines of a label and its
// value above a table of TABs, whose sex column holds two words in capitals
// with the marked capital in each ("RÜDE"); every other word plain, all of the
// syllables of one made-up language, whose marked letter is a letter of its
// own: its plain letter stands in none of them.
QString LabelledShortFileText(QRandomGenerator &random, const QPair<QChar, char16_t> &capital)
{
    const QStringList syllables = MadeUpSyllables(random, 28, QChar(capital.second));
    const auto word = [&random, &syllables](bool capitalized) {
        QString made = MadeUpWord(random, syllables);
        if (capitalized)
            made[0] = made.at(0).toUpper();
        return made;
    };
    QString text;
    for (int line = 0; line < 10; ++line)
        text += word(true) + QStringLiteral(":\t") + word(true) + QLatin1Char(' ') + word(false)
                + QStringLiteral("\r\n");
    text += QStringList{word(true), word(true), word(true)}.join(QLatin1Char('\t')) + QStringLiteral("\r\n");
    QStringList sexes;
    for (int sex = 0; sex < 2; ++sex) {
        QString made = word(false);
        PutMarkedLetter(random, &made, capital.first, capital.second);
        sexes.append(made.toUpper());
    }
    const QStringList names = MadeUpMarkedNames(random, {}, 6 + int(random.bounded(6)), syllables);
    for (const QString &name : names)
        text += name + QLatin1Char('\t') + sexes.at(random.bounded(2)) + QLatin1Char('\t')
                + QString::number(2010 + random.bounded(15)) + QStringLiteral("\r\n");
    return text;
}

} // namespace

class TestCmnCodePageDetection : public QObject
{
    Q_OBJECT
private slots:
    void readsTheCodePageTheNamesWereWrittenIn_data();
    void readsTheCodePageTheNamesWereWrittenIn();
    void notesSayWhichAndWhy_data();
    void notesSayWhichAndWhy();
    void generatedFilesReadAsWritten();
    void shortFilesOfNames_data();
    void shortFilesOfNames();
    void shortFilesReadAsWrittenOrInDoubt();
    void knownWordsSettleADoubt_data();
    void knownWordsSettleADoubt();
    void keptDetectionsAnswerAsNewOnes();
    void scanCollectsOnlyLinesBeyondUtf8();
    void codePagesTheDetectorCannotName_data();
    void codePagesTheDetectorCannotName();
    void madeUpWordsOfLatinPagesReadAsWrittenOrInDoubt_data();
    void madeUpWordsOfLatinPagesReadAsWrittenOrInDoubt();
    void takesNoCodePageThatCannotReadTheBytes_data();
    void takesNoCodePageThatCannotReadTheBytes();
};

void TestCmnCodePageDetection::readsTheCodePageTheNamesWereWrittenIn_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("codec");
    QTest::addColumn<bool>("inDoubt");

    const auto names = [](const char *language) {
        for (const SNames &names : NamesByLanguage())
            if (qstrcmp(names.m_Language, language) == 0)
                return names.m_Names;
        return QStringList();
    };
    QTest::newRow("Czech in windows-1250") << Lines("windows-1250", names("Czech")) << "windows-1250" << false;
    QTest::newRow("Polish in windows-1250") << Lines("windows-1250", names("Polish")) << "windows-1250" << false;
    QTest::newRow("Czech in ISO-8859-2") << Lines("ISO-8859-2", names("Czech")) << "ISO-8859-2" << false;
    QTest::newRow("Russian in windows-1251") << Lines("windows-1251", names("Russian")) << "windows-1251" << false;
    QTest::newRow("Russian in KOI8-R") << Lines("KOI8-R", names("Russian")) << "KOI8-R" << false;
    QTest::newRow("French in Mac Roman") << Lines("macintosh", names("French")) << "macintosh" << false;
    QTest::newRow("German in Mac Roman, CR") << Lines("macintosh", names("German"), "\r") << "macintosh" << false;
    QTest::newRow("German in windows-1252") << Lines("windows-1252", names("German")) << "windows-1252" << false;
    QTest::newRow("French in windows-1252") << Lines("windows-1252", names("French")) << "windows-1252" << false;
    QTest::newRow("Spanish in windows-1252") << Lines("windows-1252", names("Spanish")) << "windows-1252" << false;
    // Typographic apostrophes and dashes sit between letters in Windows-1252 names.
    QTest::newRow("apostrophes and dashes in windows-1252")
        << Lines("windows-1252", {QStringLiteral("Bella’s Pride – Jäger"), QStringLiteral("O’Neill")})
        << "windows-1252" << false;
    // Western names that Windows-1250 reads as Czech letters one by one ("Kjřnn",
    // "Přre", "Grĺnne"), beside a Czech name that both code pages hold ("Šárka"):
    // each of those letters stands between two that its plain one is beside
    // nowhere else in the file ("jr", "rn"), so the file is Windows-1252's. In
    // the second, the "ä" of "Cäsar" stands between "c" and "s", beside which no
    // "a" of the file stands: in doubt still.
    for (const auto &[name, inDoubt] : {std::pair("western-names-beside-a-czech-one.csv", false),
                                        std::pair("norwegian-and-spanish-names-beside-a-czech-one.csv", true)}) {
        QFile file(OrvTestDataFile(QString::fromLatin1(name)));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
        QTest::newRow(name) << file.readAll() << "windows-1252" << inDoubt;
    }
    // One accent that Windows-1250 reads as a Czech letter: nothing tells them apart.
    QTest::newRow("one French name, in doubt") << Lines("windows-1252", {QStringLiteral("Hélène")}) << "windows-1252"
                                               << true;
    QTest::newRow("one German name in Mac Roman, in doubt")
        << Lines("macintosh", {QStringLiteral("Müller")}) << "windows-1252" << true;
}

void TestCmnCodePageDetection::readsTheCodePageTheNamesWereWrittenIn()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, codec);
    QFETCH(bool, inDoubt);

    const CCmnCodePageDetection detection = Detect(bytes);
    const QString note = detection.Note(QStringLiteral("Character Encoding"));
    QVERIFY2(detection.CodecName() == codec, qPrintable(note));
    QVERIFY2(detection.IsInDoubt() == inDoubt, qPrintable(note));
    // The whole deduction takes the code page from the scan of the whole file.
    CCmnUtf8Scanner scan;
    scan.Feed(bytes.constData(), bytes.size());
    scan.Finish();
    QCOMPARE(CmnDeduceTextEncoding(bytes.first(qMin<qsizetype>(bytes.size(), 12)), &scan).m_CodecName, codec);
}

void TestCmnCodePageDetection::notesSayWhichAndWhy_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("note");

    QTest::newRow("clear")
        << Lines("windows-1250", {QStringLiteral("Dvořák"), QStringLiteral("Šťastný")})
        << "The file is not UTF-8 and was read as windows-1250, which reads every letter beyond ASCII in it (5) as a "
           "letter of Central European languages, where windows-1252, the nearest other, reads 1 control character, "
           "1 letter foreign to Czech and 1 word whose letters no one language has together (\"Šťastný\" would "
           "read \"Š\uFFFDastný\")";
    QTest::newRow("in doubt")
        << Lines("windows-1252", {QStringLiteral("Hélène")})
        << "The file is not UTF-8 and its code page is in doubt: it was read as windows-1252, but windows-1250 reads "
           "it nearly as well (\"Hélène\" would read \"Hélčne\"); choose the file's encoding on the \"Character "
           "Encoding\" page if its names read wrong";
    QTest::newRow("nothing to weigh") << QByteArray("ID;Name\n1;Rex\n") << "";
}

void TestCmnCodePageDetection::notesSayWhichAndWhy()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, note);

    QCOMPARE(Detect(bytes).Note(QStringLiteral("Character Encoding")), note);
}

// Files of a few dozen names, drawn at random from one language and written in
// one of its code pages, read back as written.
void TestCmnCodePageDetection::generatedFilesReadAsWritten()
{
    const QList<SNames> languages = NamesByLanguage();
    QStringList failures;
    for (quint32 seed = 1; seed <= 300; ++seed) {
        QRandomGenerator random(seed);
        const SNames &language = languages.at(random.bounded(int(languages.size())));
        const char *codePage = language.m_CodePages.at(random.bounded(int(language.m_CodePages.size())));
        QStringList names;
        const int count = 12 + random.bounded(40);
        for (int i = 0; i < count; ++i) {
            QString name = language.m_Names.at(random.bounded(int(language.m_Names.size())));
            if (random.bounded(3) == 0)
                name += QLatin1Char(' ') + language.m_Names.at(random.bounded(int(language.m_Names.size())));
            names.append(name);
        }
        const bool mac = qstrcmp(codePage, "macintosh") == 0;
        const char *lineEnd = mac && random.bounded(2) ? "\r" : "\r\n";
        const QByteArray bytes = Lines(codePage, names, lineEnd);
        const CCmnCodePageDetection detection = Detect(bytes);
        if (QTextCodec::codecForName(detection.CodecName().toLatin1())->toUnicode(bytes) != LinesText(names, lineEnd))
            failures << QStringLiteral("seed %1: %2 names in %3 read as %4: %5")
                            .arg(seed)
                            .arg(QLatin1String(language.m_Language), QLatin1String(codePage), detection.CodecName(),
                                 detection.Note(QStringLiteral("Character Encoding")));
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
}

void TestCmnCodePageDetection::shortFilesOfNames_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("codec");
    // The other that reads the names nearly as well, or "" where the choice is clear.
    QTest::addColumn<QString>("rival");

    const QString windows1250 = QStringLiteral("windows-1250");
    const QString windows1252 = QStringLiteral("windows-1252");
    const QStringList western = {QStringLiteral("Søren del Valle Verde"), QStringLiteral("Inès"),
                                 QStringLiteral("Niña van 't Zand"), QStringLiteral("Chérie")};
    // Windows-1250 reads them "Sřren", "Inčs" and "Nińa": a letter each of
    // Czech or Polish, where no other letter of the word is.
    QTest::newRow("Western names in windows-1252") << Lines("windows-1252", western) << windows1252 << windows1250;
    QTest::newRow("Western names, their sires repeated")
        << Lines("windows-1252", western + QStringList{western.at(0), western.at(0), western.at(1), western.at(0)})
        << windows1252 << windows1250;
    // A control character reads alike in every code page.
    QTest::newRow("Western names, a control character in one")
        << Lines("windows-1252", western + QStringList{QStringLiteral("Yuki vom Linden\bhof")}) << windows1252
        << windows1250;
    QTest::newRow("one Danish name") << Lines("windows-1252", {QStringLiteral("Søren")}) << windows1252 << windows1250;
    {
        QFile file(OrvTestDataFile(QStringLiteral("western-names-repeated-as-parents.tsv")));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
        QTest::newRow("western-names-repeated-as-parents.tsv") << file.readAll() << windows1252 << QString();
    }
    const QStringList czech = {QStringLiteral("Jiří"), QStringLiteral("Dvořák"), QStringLiteral("Hvězda"),
                               QStringLiteral("Šárka")};
    QTest::newRow("Czech names in windows-1250") << Lines("windows-1250", czech) << windows1250 << QString();
    QTest::newRow("Czech names, their sires repeated")
        << Lines("windows-1250", czech + QStringList{czech.at(0), czech.at(0), czech.at(2)}) << windows1250
        << QString();
    // "Hvìzda" is as Italian as "Hvězda" is Czech.
    QTest::newRow("one Czech name of one háček")
        << Lines("windows-1250", {QStringLiteral("Hvězda")}) << windows1252 << windows1250;
    QTest::newRow("one Slovak name") << Lines("windows-1250", {QStringLiteral("Ľubica")}) << windows1252 << windows1250;
    // Two names hold too little for the detector to weigh: "Ma³gorzata" and
    // "Wiœniewska" are a mark and a French letter in Windows-1252.
    QTest::newRow("two Polish names") << Lines("windows-1250",
                                               {QStringLiteral("Wiśniewska"), QStringLiteral("Małgorzata")})
                                      << windows1250 << windows1252;
    // One name is too little to be sure of, even one that another code page
    // garbles ("Ìàðèÿ"): its bytes in KOI8-R are clean Arabic letters in
    // windows-1256 ("ىءسشدقثء"), but the right one is taken.
    QTest::newRow("one Russian name in windows-1251")
        << Lines("windows-1251", {QStringLiteral("Мария")}) << QStringLiteral("windows-1251") << windows1252;
    QTest::newRow("one Russian name in KOI8-R")
        << Lines("KOI8-R", {QStringLiteral("Ласточка")}) << QStringLiteral("KOI8-R") << QStringLiteral("windows-1256");
    QTest::newRow("Russian names in windows-1251")
        << Lines("windows-1251", {QStringLiteral("Мария"), QStringLiteral("Иван Петров"), QStringLiteral("Буран")})
        << QStringLiteral("windows-1251") << QString();
}

void TestCmnCodePageDetection::shortFilesOfNames()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, codec);
    QFETCH(QString, rival);

    const CCmnCodePageDetection detection = Detect(bytes);
    const QString note = detection.Note(QStringLiteral("Character Encoding"));
    QVERIFY2(detection.CodecName() == codec, qPrintable(note));
    QVERIFY2(detection.IsInDoubt() == !rival.isEmpty(), qPrintable(note));
    if (!rival.isEmpty())
        QCOMPARE(detection.RivalName(), rival);
}

// A file of a few names may hold too little to tell its code page: the
// detection takes the one they were written in, or says it is in doubt with
// that one as the other, never another one plainly.
void TestCmnCodePageDetection::shortFilesReadAsWrittenOrInDoubt()
{
    const QList<SNames> languages = ManyLanguages();
    QStringList failures;
    int inDoubt = 0;
    const quint32 seeds = 4000;
    for (quint32 seed = 1; seed <= seeds; ++seed) {
        QRandomGenerator random(seed);
        const SNames &home = languages.at(random.bounded(int(languages.size())));
        // Short lists come from spreadsheets on Windows, and Russian ones in KOI8-R too.
        QList<const char *> codePages = home.m_CodePages;
        codePages.removeIf(
            [](const char *name) { return qstrncmp(name, "windows", 7) != 0 && qstrcmp(name, "KOI8-R") != 0; });
        const char *codePage = codePages.at(random.bounded(int(codePages.size())));
        const char *lineEnd = random.bounded(2) ? "\r\n" : "\n";
        const QString text = ShortFileText(random, languages, home, codePage, lineEnd);
        const QByteArray bytes = Encoded(codePage, text);
        const CCmnCodePageDetection detection = Detect(bytes);
        if (ReadAs(detection.CodecName(), bytes) == text)
            continue;
        if (detection.IsInDoubt() && ReadAs(detection.RivalName(), bytes) == text) {
            ++inDoubt;
            continue;
        }
        failures << QStringLiteral("seed %1: %2 names in %3 read as %4: %5")
                        .arg(seed)
                        .arg(QLatin1String(home.m_Family), QLatin1String(codePage), detection.CodecName(),
                             detection.Note(QStringLiteral("Character Encoding")));
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    // Doubt is no way out: most lists of a few names still show their code page.
    QVERIFY2(inDoubt < int(seeds / 5), qPrintable(QStringLiteral("%1 of %2 in doubt").arg(inDoubt).arg(seeds)));
}

void TestCmnCodePageDetection::scanCollectsOnlyLinesBeyondUtf8()
{
    const QByteArray bytes("ID;Name\r\n1;Rex\r\n2;Dvo\xF8\xE1k\r\n3;M\xC3\xBCller\r\n4;\x8A\x9D" "astn\xFD\r\n");
    for (const qsizetype piece : {qsizetype(1), qsizetype(3), bytes.size()}) {
        CCmnUtf8Scanner scan;
        for (qsizetype at = 0; at < bytes.size(); at += piece)
            scan.Feed(bytes.constData() + at, qMin(piece, bytes.size() - at));
        scan.Finish();
        if (piece == bytes.size())
            QCOMPARE(scan.HighByteLines(), QByteArray("2;Dvo\xF8\xE1k\n4;\x8A\x9D" "astn\xFD\n"));
        QVERIFY(!scan.HighByteLinesEndInCr());
    }
    const QByteArray large = QByteArray("\xE9\xE9\xE9\r").repeated(30000);
    CCmnUtf8Scanner scan;
    scan.Feed(large.constData(), large.size());
    QCOMPARE(scan.HighByteLines().size(), CCmnUtf8Scanner::kHighByteLinesCap);
    QVERIFY(scan.HighByteLinesEndInCr());
}

void TestCmnCodePageDetection::knownWordsSettleADoubt_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("codec");
    // The other that reads the names nearly as well, or "" where none is in doubt.
    QTest::addColumn<QString>("doubt");
    QTest::addColumn<QString>("note");

    const QString windows1250 = QStringLiteral("windows-1250");
    const QString windows1252 = QStringLiteral("windows-1252");
    // Every letter of it is Czech in Windows-1250 ("Pčre", "Sřren", "Šárka"),
    // but French headings read as headings only in Windows-1252.
    const QStringList french = {QStringLiteral("Nom;Père;Mère;Owner"), QStringLiteral("Émile;;;J. García"),
                                QStringLiteral("José;;;"), QStringLiteral("Søren;;;"), QStringLiteral("Šárka;;;")};
    QTest::newRow("headings read in one code page only")
        << Lines("windows-1252", french) << windows1252 << QString()
        << "The file is not UTF-8 and was read as windows-1252, which reads \"Père\" and \"Mère\" as headings the "
           "import knows; windows-1250 reads its letters nearly as well (\"Søren\" would read \"Sřren\")";
    // The same bytes under headings of plain letters: the doubt stays, and is said.
    QStringList plain = french;
    plain.first() = QStringLiteral("Name;Sire;Dam");
    QTest::newRow("headings of plain letters") << Lines("windows-1252", plain) << windows1252 << windows1250 << "";
    // A clear reading stands, whatever one word reads as in another.
    QTest::newRow("a clear reading stands")
        << Lines("windows-1250", {QStringLiteral("Jméno;Pčre"), QStringLiteral("Dvořák;Šťastný"),
                                  QStringLiteral("Jiří;Dvořák")})
        << windows1250 << QString() << "";
}

void TestCmnCodePageDetection::knownWordsSettleADoubt()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, codec);
    QFETCH(QString, doubt);
    QFETCH(QString, note);

    const QSet<QString> headings{QStringLiteral("Père"), QStringLiteral("Mère"), QStringLiteral("Nom")};
    const CCmnCodePageDetection detection =
        Detect(bytes, [&headings](const QString &word) { return headings.contains(word); });
    const QString said = detection.Note(QStringLiteral("Character Encoding"));
    QVERIFY2(detection.CodecName() == codec, qPrintable(said));
    QVERIFY2(detection.IsInDoubt() == !doubt.isEmpty(), qPrintable(said));
    if (!doubt.isEmpty())
        QCOMPARE(detection.RivalName(), doubt);
    if (!note.isEmpty())
        QCOMPARE(said, note);
}

// The detections kept for a scan answer each question as a detection made for
// it alone, the reader's words asked only by the one that weighs them, and
// once.
void TestCmnCodePageDetection::keptDetectionsAnswerAsNewOnes()
{
    // Its headings settle a doubt that its letters leave (see above).
    const QByteArray bytes = Lines("windows-1252", {QStringLiteral("Nom;Père;Mère"), QStringLiteral("Émile;;"),
                                                    QStringLiteral("Søren;;"), QStringLiteral("Šárka;;")});
    const QSet<QString> headings{QStringLiteral("Père"), QStringLiteral("Mère"), QStringLiteral("Nom")};
    int asked = 0;
    const TCmnKnownWord known = [&headings, &asked](const QString &word) {
        ++asked;
        return headings.contains(word);
    };
    CCmnUtf8Scanner scan;
    scan.Feed(bytes.constData(), bytes.size());
    scan.Finish();
    const CCmnCodePageDetections detections(scan, known);
    const auto said = [](const CCmnCodePageDetection &detection) {
        return QStringList{detection.CodecName(), detection.RivalName(), QString::number(detection.IsInDoubt()),
                           detection.Note(QStringLiteral("Character Encoding"))};
    };

    QCOMPARE(said(detections.Plain()), said(Detect(bytes)));
    QCOMPARE(asked, 0);
    const QStringList withWords = said(detections.WithKnown());
    QVERIFY(asked > 0);
    QCOMPARE(withWords, said(Detect(bytes, known)));
    // The words make another answer of it: kept apart from the one without.
    QVERIFY(withWords != said(detections.Plain()));
    asked = 0;
    QCOMPARE(said(detections.WithKnown()), withWords);
    QCOMPARE(said(detections.Plain()), said(Detect(bytes)));
    QCOMPARE(asked, 0);
}

void TestCmnCodePageDetection::codePagesTheDetectorCannotName_data()
{
    QTest::addColumn<QString>("codec");
    QTest::addColumn<QString>("letters");
    // The code page the file was written in, where the detector cannot name it;
    // "" where the one taken is right and none other should cast doubt on it.
    QTest::addColumn<QString>("unnamed");

    const QString kana = QStringLiteral("あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわん"
                                        "カキクケコタチツテトマミムメモラリルレロ");
    const QString hebrew = QStringLiteral("בגדהזחטכלמנסעפצקרשתויא");
    const QString arabic = QStringLiteral("ابتثجحخدذرزسشصضطظعغفقكلمنهوي");
    for (quint32 seed = 1; seed <= 3; ++seed) {
        // Kana reads as clean ideographs in GB18030, Hebrew in SCSU as Cyrillic
        // in ISO-8859-5: a reading the detector names, of another script.
        QTest::addRow("kana in Big5-HKSCS, %u", seed) << "Big5-HKSCS" << kana << "Big5-HKSCS";
        QTest::addRow("Hebrew in SCSU, %u", seed) << "SCSU" << hebrew << "SCSU";
        // A code page whose letters join in any order (TSCII) reads these as
        // cleanly as it reads any bytes: no doubt of that.
        QTest::addRow("Arabic in windows-1256, %u", seed) << "windows-1256" << arabic << QString();
        QTest::addRow("Arabic in ISO-8859-6, %u", seed) << "ISO-8859-6" << arabic << QString();
    }
}

// Names made up of a script's letters, in a code page that the detector of code
// pages names or not: where a code page it cannot name reads them as written,
// the one taken is in doubt with it as the other; where the file's own bytes
// shuffled read as cleanly, that code page's reading proves nothing.
void TestCmnCodePageDetection::codePagesTheDetectorCannotName()
{
    QFETCH(QString, codec);
    QFETCH(QString, letters);
    QFETCH(QString, unnamed);

    QRandomGenerator random(qHash(QString::fromLatin1(QTest::currentDataTag())));
    QStringList names;
    for (int name = 0; name < 16 + int(random.bounded(16)); ++name) {
        QString word;
        for (int letter = 3 + int(random.bounded(6)); letter > 0; --letter)
            word += letters.at(random.bounded(int(letters.size())));
        names.append(random.bounded(3) == 0 ? word + QLatin1Char(' ') + word.left(3) : word);
    }
    const QByteArray bytes = Lines(codec.toLatin1().constData(), names, "\r\n");
    QCOMPARE(ReadAs(codec, bytes), LinesText(names, "\r\n"));
    const CCmnCodePageDetection detection = Detect(bytes);
    const QString note = detection.Note(QStringLiteral("Character Encoding"));
    if (unnamed.isEmpty()) {
        QVERIFY2(ReadAs(detection.CodecName(), bytes) == LinesText(names, "\r\n"), qPrintable(note));
        QVERIFY2(!detection.IsInDoubt(), qPrintable(note));
    } else {
        QVERIFY2(detection.IsInDoubt(), qPrintable(note));
        QVERIFY2(detection.NearNames().contains(unnamed), qPrintable(note));
    }
}

void TestCmnCodePageDetection::madeUpWordsOfLatinPagesReadAsWrittenOrInDoubt_data()
{
    QTest::addColumn<QString>("codec");
    QTest::addColumn<quint32>("seed");
    // The marked capital of a short labelled file, or -1 for names.
    QTest::addColumn<int>("capital");

    // The Latin code pages the detection weighs as its own, and the Baltic and
    // Nordic ones that it cannot name, which may only cast doubt.
    const QStringList baltic = {QStringLiteral("windows-1257"), QStringLiteral("ISO-8859-4"),
                                QStringLiteral("ISO-8859-10"), QStringLiteral("ISO-8859-13")};
    for (const QString &name : CCmnCodePageDetection::CandidateNames() + baltic) {
        const QTextCodec *codec = QTextCodec::codecForName(name.toLatin1());
        if (!codec || !CmnIsOneByteCodec(*codec) || MarkedLatinLetters(*codec).isEmpty())
            continue;
        for (quint32 seed = 1; seed <= 12; ++seed)
            QTest::addRow("%s, %u", qPrintable(name), seed) << name << seed << -1;
        // A short file of one marked capital in each page the detection
        // takes, one row for each capital.
        if (baltic.contains(name))
            continue;
        const QList<QPair<QChar, char16_t>> capitals = MarkedLatinCapitals(*codec);
        for (int capital = 0; capital < int(capitals.size()); ++capital) {
            const QString letter(capitals.at(capital).first);
            QTest::addRow("%s, labelled, %s", qPrintable(name), qPrintable(letter))
                << name << quint32(capital) << capital;
            // Other syllables around the same capital.
            for (quint32 other = 1; other <= 3; ++other)
                QTest::addRow("%s, labelled, %s, %u", qPrintable(name), qPrintable(letter), other)
                    << name << quint32(100 * other + capital) << capital;
        }
    }
}

// Made-up names of plain syllables with a few of a Latin code page's marked
// letters, each where its plain letter stands, as names of any language hold
// them: read as written, or the doubt said. A short file of plain words but
// for a marked capital, whose plain letter the words never hold, may leave
// the letter to the lead of the commonest page (a Latin "Œ" for "Ś"); whatever
// it is read as, it is no letter of another script among Latin ones: "RÜDE"
// never reads "RـDE".
void TestCmnCodePageDetection::madeUpWordsOfLatinPagesReadAsWrittenOrInDoubt()
{
    QFETCH(QString, codec);
    QFETCH(quint32, seed);
    QFETCH(int, capital);
    const bool labelled = capital >= 0;

    QRandomGenerator random(seed * 7919 + qHash(codec));
    const QTextCodec &written = *QTextCodec::codecForName(codec.toLatin1());
    QString text;
    if (labelled) {
        text = LabelledShortFileText(random, MarkedLatinCapitals(written).at(capital));
    } else {
        QList<QPair<QChar, char16_t>> letters = MarkedLatinLetters(written);
        QList<QPair<QChar, char16_t>> marked;
        for (int count = 1 + int(random.bounded(3)); count > 0 && !letters.isEmpty(); --count)
            marked.append(letters.takeAt(random.bounded(int(letters.size()))));
        text = LinesText(MadeUpMarkedNames(random, marked, 12 + int(random.bounded(20))), "\r\n");
    }
    const QByteArray bytes = written.fromUnicode(text);
    QCOMPARE(ReadAs(codec, bytes), text);

    const CCmnCodePageDetection detection = Detect(bytes);
    const QString note = detection.Note(QStringLiteral("Character Encoding"));
    const QString read = ReadAs(detection.CodecName(), bytes);
    if (read == text)
        return;
    // A code page of a byte a character keeps each character where it stands.
    if (labelled) {
        QVERIFY2(read.size() == text.size(), qPrintable(note));
        for (qsizetype at = 0; at < text.size(); ++at) {
            if (text.at(at).unicode() >= 0x80)
                QVERIFY2(!read.at(at).isLetter() || read.at(at).script() == QChar::Script_Latin, qPrintable(note));
        }
        // Too few pairs to place the capital, and its plain letter in no
        // word: nothing but the commonest page's lead took it, which proves no
        // name.
        QVERIFY2(detection.IsInDoubt(), qPrintable(note));
        return;
    }
    // "é" and "ń" read as "é" and "ñ": Windows-1252 reads Spanish there, and no
    // pair of letters tells "ñ" from "ń", both drawn from "n" and put where the
    // file puts an "n". Only the languages' letters and the lead of the
    // commonest page weigh, and they take Windows-1252.
    QEXPECT_FAIL("ISO-8859-13, 1", "nothing in the file tells its \"ń\" from Windows-1252's \"ñ\"", Abort);
    QVERIFY2(detection.IsInDoubt(), qPrintable(note));
}

void TestCmnCodePageDetection::takesNoCodePageThatCannotReadTheBytes_data()
{
    QTest::addColumn<QString>("codec");
    QTest::addColumn<quint32>("seed");
    for (const QString &name : CCmnCodePageDetection::OfferedNames()) {
        const QTextCodec *codec = QTextCodec::codecForName(name.toLatin1());
        // Too few letters make no names.
        if (!codec || !CmnIsOneByteCodec(*codec) || LettersBeyondAscii(*codec).size() < 8)
            continue;
        for (quint32 seed = 1; seed <= 3; ++seed)
            QTest::addRow("%s, %u", qPrintable(name), seed) << name << seed;
    }
}

// Made-up words of any letters a code page of a byte a character holds beyond
// ASCII, mixed as no language mixes them: read as written or in doubt, and in
// a code page that reads every byte of them, as the one they were written in
// does. A code page that cannot read one would have the import refuse the file.
void TestCmnCodePageDetection::takesNoCodePageThatCannotReadTheBytes()
{
    QFETCH(QString, codec);
    QFETCH(quint32, seed);
    const QTextCodec &written = *QTextCodec::codecForName(codec.toLatin1());
    const QString letters = LettersBeyondAscii(written);
    QRandomGenerator random(seed * 7919 + qHash(codec));
    QStringList names;
    for (int name = 12 + int(random.bounded(20)); name > 0; --name) {
        QString word;
        for (int letter = 3 + int(random.bounded(5)); letter > 0; --letter)
            word += random.bounded(3) == 0 ? QChar(u'a' + random.bounded(26))
                                           : letters.at(random.bounded(int(letters.size())));
        names.append(word);
    }
    const QString text = LinesText(names, "\r\n");
    const QByteArray bytes = written.fromUnicode(text);

    const CCmnCodePageDetection detection = Detect(bytes);
    const QString note = detection.Note(QStringLiteral("Character Encoding"));
    QVERIFY2(ReadAs(detection.CodecName(), bytes) == text || detection.IsInDoubt(), qPrintable(note));
    if (detection.CodecName() == QLatin1String("UTF-8"))
        return;
    QTextCodec::ConverterState state;
    QTextCodec::codecForName(detection.CodecName().toLatin1())->toUnicode(bytes.constData(), int(bytes.size()), &state);
    QVERIFY2(state.invalidChars == 0, qPrintable(note));
}

QTEST_GUILESS_MAIN(TestCmnCodePageDetection)
#include "tst_cmncodepagedetection.moc"
