#include "cmncodepagedetection.h"
#include "cmntextencoding.h"
#include "cmnutf8scanner.h"
#include "testdata.h"

#include <QRandomGenerator>
#include <QFile>
#include <QTest>
#include <QTextCodec>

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
};

QList<SNames> NamesByLanguage()
{
    return {
        {"German",
         {QStringLiteral("Müller"), QStringLiteral("Jäger"), QStringLiteral("Größe"), QStringLiteral("Björn"),
          QStringLiteral("Über den Wolken"), QStringLiteral("Fräulein"), QStringLiteral("Schöne Grüße"),
          QStringLiteral("Bärbel"), QStringLiteral("Rex")},
         {"windows-1252", "ISO-8859-15", "macintosh"}},
        {"French",
         {QStringLiteral("Hélène"), QStringLiteral("François"), QStringLiteral("Zoë"), QStringLiteral("Jérôme"),
          QStringLiteral("Gaëlle"), QStringLiteral("Cœur de Lion"), QStringLiteral("Noël"), QStringLiteral("Bébé"),
          QStringLiteral("Rêve d'été"), QStringLiteral("Ambre")},
         {"windows-1252", "ISO-8859-15", "macintosh"}},
        {"Spanish",
         {QStringLiteral("Muñoz"), QStringLiteral("José"), QStringLiteral("Pequeña"), QStringLiteral("Ángel"),
          QStringLiteral("Señorita"), QStringLiteral("Árbol"), QStringLiteral("Canción"), QStringLiteral("Luna")},
         {"windows-1252", "ISO-8859-15", "macintosh"}},
        {"Czech",
         {QStringLiteral("Dvořák"), QStringLiteral("Šťastný"), QStringLiteral("Růžička"), QStringLiteral("Čermák"),
          QStringLiteral("Kateřina z Lhoty"), QStringLiteral("Běla ze Žďáru"), QStringLiteral("Ťapka"),
          QStringLiteral("Hvězda"), QStringLiteral("Bora")},
         {"windows-1250", "ISO-8859-2"}},
        {"Polish",
         {QStringLiteral("Łucja z Gródka"), QStringLiteral("Żaneta"), QStringLiteral("Wiśniewska"),
          QStringLiteral("Małgorzata"), QStringLiteral("Dąbrowska"), QStringLiteral("Źrebię"),
          QStringLiteral("Ścibor"), QStringLiteral("Józef Kłos"), QStringLiteral("Gwiazda")},
         {"windows-1250", "ISO-8859-2"}},
        {"Russian",
         {QStringLiteral("Иван Петров"), QStringLiteral("Мария"), QStringLiteral("Звёздочка"),
          QStringLiteral("Буран"), QStringLiteral("Ласточка"), QStringLiteral("Пушок"), QStringLiteral("Жемчужина"),
          QStringLiteral("Соболь")},
         {"windows-1251", "KOI8-R"}},
    };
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

CCmnCodePageDetection Detect(const QByteArray &bytes)
{
    CCmnUtf8Scanner scan;
    scan.Feed(bytes.constData(), bytes.size());
    scan.Finish();
    return CCmnCodePageDetection::OfScan(scan);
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
    void scanCollectsOnlyLinesBeyondUtf8();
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
    // the more common code page keeps the file, in doubt.
    for (const char *name :
         {"western-names-beside-a-czech-one.csv", "norwegian-and-spanish-names-beside-a-czech-one.csv"}) {
        QFile file(OrvTestDataFile(QString::fromLatin1(name)));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
        QTest::newRow(name) << file.readAll() << "windows-1252" << true;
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

QTEST_GUILESS_MAIN(TestCmnCodePageDetection)
#include "tst_cmncodepagedetection.moc"
