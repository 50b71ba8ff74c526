#include "bioreg.h"
#include "bioregrecord.h"
#include "cmndate.h"
#include "../reg/bioregtesting.h"
#include "cmncodepagedetection.h"
#include "importautomatically.h"
#include "sheetvocabulary.h"

#include <QHash>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>
#include <QTextCodec>

#include <unicode/uchar.h>
#include <unicode/uloc.h>
#include <unicode/ulocdata.h>
#include <unicode/uset.h>

#include <algorithm>
#include <limits>
#include <memory>

namespace {

// Every codec the encoding page offers: each of the registry's codecs once.
QStringList OfferedCodecNames()
{
    QStringList names;
    for (const int mib : QTextCodec::availableMibs()) {
        if (const QTextCodec *codec = QTextCodec::codecForMib(mib); codec && !names.contains(codec->name()))
            names.append(QString::fromLatin1(codec->name()));
    }
    names.sort();
    return names;
}

// Whether the codec writes the character and reads it back as it was.
bool Holds(const QTextCodec &codec, QChar c)
{
    const QString one(c);
    return codec.canEncode(one) && codec.toUnicode(codec.fromUnicode(one)) == one;
}

// The small letters beyond ASCII that ICU's data lists as the locale's own
// language's; empty where it has none.
QString LocaleLetters(const char *locale)
{
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<ULocaleData, decltype(&ulocdata_close)> data(ulocdata_open(locale, &status), &ulocdata_close);
    if (U_FAILURE(status))
        return QString();
    const std::unique_ptr<USet, decltype(&uset_close)> set(
        ulocdata_getExemplarSet(data.get(), nullptr, USET_IGNORE_SPACE, ULOCDATA_ES_STANDARD, &status), &uset_close);
    if (U_FAILURE(status))
        return QString();
    QString letters;
    for (int32_t item = 0; item < uset_getItemCount(set.get()); ++item) {
        UChar32 start = 0;
        UChar32 end = 0;
        UErrorCode itemStatus = U_ZERO_ERROR;
        // Strings (a letter and its mark) are no single letters: left out.
        if (uset_getItem(set.get(), item, &start, &end, nullptr, 0, &itemStatus) != 0)
            continue;
        for (UChar32 u = qMax<UChar32>(start, 0x80); u <= end && u < 0x10000; ++u) {
            const QChar c{char16_t(u)};
            if (c.isLetter() && !c.isUpper() && !c.isSurrogate() && c.category() != QChar::Letter_Modifier)
                letters += c;
        }
    }
    return letters;
}

// The small letters beyond ASCII of each language ICU has data for.
QList<QString> LanguagesLetters()
{
    QList<QString> languages;
    for (int32_t i = 0; i < uloc_countAvailable(); ++i) {
        const QString letters = LocaleLetters(uloc_getAvailable(i));
        if (!letters.isEmpty() && !languages.contains(letters))
            languages.append(letters);
    }
    return languages;
}

// Whether the code page holds (nearly) every letter of the language: a code
// page of ideographs leaves some rare ones out.
bool HoldsLanguage(const QTextCodec &codec, const QString &letters)
{
    qsizetype count = 0;
    for (const QChar c : letters)
        count += Holds(codec, c) ? 1 : 0;
    return count * 10 >= letters.size() * 9;
}

// The letters of the languages a code page is written in: of the languages it
// holds, those the fewest other codecs hold, as the code page's own. Where it
// holds no language, the letters of the script it holds most of.
QStringList OwnLetters(qsizetype codec, const QList<const QTextCodec *> &codecs, const QList<QString> &languages,
                       const QList<QList<bool>> &held)
{
    QList<qsizetype> own;
    qsizetype fewest = std::numeric_limits<qsizetype>::max();
    for (qsizetype i = 0; i < languages.size(); ++i) {
        if (!held.at(codec).at(i))
            continue;
        const qsizetype holders = std::count_if(held.cbegin(), held.cend(),
                                                [i](const QList<bool> &page) { return page.at(i); });
        if (holders < fewest)
            own.clear();
        if (holders <= fewest) {
            own.append(i);
            fewest = holders;
        }
    }
    const QTextCodec &page = *codecs.at(codec);
    QStringList letters;
    for (const qsizetype language : std::as_const(own)) {
        QString its;
        for (const QChar c : languages.at(language)) {
            if (Holds(page, c))
                its += c;
        }
        letters.append(its);
    }
    if (!letters.isEmpty())
        return letters;
    QHash<QChar::Script, QString> byScript;
    for (char32_t u = 0x80; u < 0x10000; ++u) {
        const QChar c{char16_t(u)};
        if (c.isLetter() && !c.isUpper() && c.category() != QChar::Letter_Modifier && Holds(page, c))
            byScript[c.script()] += c;
    }
    QString most;
    for (const QString &script : std::as_const(byScript)) {
        if (script.size() > most.size())
            most = script;
    }
    return most.isEmpty() ? QStringList() : QStringList{most};
}

// Whether the letter is a form for a word's end, as its name says.
bool IsFinalForm(QChar c)
{
    char name[128];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = u_charName(UChar32(c.unicode()), U_UNICODE_CHAR_NAME, name, int32_t(sizeof name), &status);
    return U_SUCCESS(status) && QByteArrayView(name, length).contains("FINAL");
}

// A made-up name of one or two words of the language's letters, beginning in a
// capital where the codec holds one; Latin words mix ASCII with the letters
// beyond it, at least one in each word.
QString MadeUpName(QRandomGenerator &random, const QTextCodec &codec, const QString &letters)
{
    const bool latin = letters.front().script() == QChar::Script_Latin;
    static const QString kAscii = QStringLiteral("abcdefghijklmnoprstuvz");
    QStringList words;
    const int count = 1 + random.bounded(2);
    for (int w = 0; w < count; ++w) {
        QString word;
        const int length = 2 + random.bounded(5);
        const int beyond = random.bounded(length);
        for (int i = 0; i < length; ++i) {
            const bool ascii = latin && i != beyond && random.bounded(3) > 0;
            QChar letter;
            // A form for a word's end (a final sigma) ends the word.
            do
                letter = ascii ? kAscii.at(random.bounded(int(kAscii.size())))
                               : letters.at(random.bounded(int(letters.size())));
            while (i + 1 < length && IsFinalForm(letter));
            word += letter;
        }
        const QString capital = word.first(1).toUpper();
        if (capital.size() == 1 && Holds(codec, capital.front()))
            word.replace(0, 1, capital);
        words.append(word);
    }
    return words.join(QLatin1Char(' '));
}

// The bytes of the text in the codec, without a byte-order mark.
QByteArray Unmarked(const QTextCodec &codec, const QString &text)
{
    QScopedPointer<QTextEncoder> encoder(codec.makeEncoder(QTextCodec::IgnoreHeader));
    return encoder->fromUnicode(text);
}

// The letters of the made-up words of the files generated in a script, where
// the code page holds them all: consonants and vowels, or, where the script's
// characters are syllables of a range, every few of the range.
QString SheetScriptLetters(const QTextCodec &codec, const SSheetScript &script)
{
    QString letters;
    if (script.m_Consonants) {
        letters = QString::fromUtf16(script.m_Consonants) + QString::fromUtf16(script.m_Vowels);
    } else {
        for (char32_t u = script.m_First; u <= script.m_Last; u += 37)
            letters += QChar(char16_t(u));
    }
    return std::all_of(letters.cbegin(), letters.cend(), [&codec](QChar c) { return Holds(codec, c); }) ? letters
                                                                                                        : QString();
}

} // namespace

class TestBioImportCodePages : public QObject
{
    Q_OBJECT
private slots:
    void readsEveryCodePageOrSaysItsDoubt_data();
    void readsEveryCodePageOrSaysItsDoubt();
    void readsAWholeHerdInItsCodePage_data();
    void readsAWholeHerdInItsCodePage();
    void refusesBytesNoCodePageReadsAsText_data();
    void refusesBytesNoCodePageReadsAsText();
    void cleanupTestCase();

private:
    // How the files came in: every name as written, the names wrong with the
    // doubt said first, refused (a fault: each file is text in a code page
    // offered).
    int m_Exact = 0;
    int m_InDoubt = 0;
    int m_Refused = 0;
};

void TestBioImportCodePages::readsEveryCodePageOrSaysItsDoubt_data()
{
    QTest::addColumn<QString>("codec");
    QTest::addColumn<QString>("letters");
    QTest::addColumn<quint32>("seed");

    const QList<QString> languages = LanguagesLetters();
    QVERIFY(languages.size() > 50);
    const QStringList names = OfferedCodecNames();
    QList<const QTextCodec *> codecs;
    QList<QList<bool>> held;
    for (const QString &name : names) {
        codecs.append(QTextCodec::codecForName(name.toLatin1()));
        QList<bool> its;
        for (const QString &language : languages)
            its.append(HoldsLanguage(*codecs.last(), language));
        held.append(its);
    }
    quint32 seed = 20261216;
    constexpr quint32 kScriptSeeds = 1000000;
    for (qsizetype codec = 0; codec < names.size(); ++codec) {
        const QStringList own = OwnLetters(codec, codecs, languages, held);
        if (own.isEmpty())
            continue;
        for (int file = 0; file < 2; ++file) {
            ++seed;
            QTest::addRow("%s, file %d", qPrintable(names.at(codec)), file + 1)
                << names.at(codec) << own.at(seed % own.size()) << seed;
        }
        // The letters the generator makes up words of, in one of the scripts
        // the code page writes, drawn by the seed.
        QStringList scripts;
        QStringList scriptLetters;
        for (const SSheetScript &script : kSheetScripts) {
            if (const QString letters = SheetScriptLetters(*codecs.at(codec), script); !letters.isEmpty()) {
                scripts.append(QString::fromUtf16(script.m_Name));
                scriptLetters.append(letters);
            }
        }
        if (!scripts.isEmpty()) {
            // Seeds of their own, so that the files of the languages stay as they were.
            const quint32 scriptSeed = seed + kScriptSeeds;
            const qsizetype drawn = scriptSeed % scripts.size();
            QTest::addRow("%s, %s words", qPrintable(names.at(codec)), qPrintable(scripts.at(drawn)))
                << names.at(codec) << scriptLetters.at(drawn) << scriptSeed;
        }
    }
}

// A herd of made-up names in the script of the code page it is written in,
// under a heading, imported with every choice left to the import: each name
// comes in as written, or the report's first lines say that the code page is
// in doubt.
void TestBioImportCodePages::readsEveryCodePageOrSaysItsDoubt()
{
    QFETCH(QString, codec);
    QFETCH(QString, letters);
    QFETCH(quint32, seed);

    const QTextCodec *written = QTextCodec::codecForName(codec.toLatin1());
    QVERIFY(written);
    QRandomGenerator random(seed);
    const int rows = 12 + random.bounded(20);
    QStringList names;
    QString text = QStringLiteral("ID;Name;Sire\r\n");
    for (int row = 1; row <= rows; ++row) {
        QString name;
        do
            name = MadeUpName(random, *written, letters);
        while (names.contains(name));
        names.append(name);
        const QString sire = row > 1 && random.bounded(2) ? QString::number(1 + random.bounded(row - 1)) : QString();
        text += QStringLiteral("%1;%2;%3\r\n").arg(row).arg(name, sire);
    }
    const QByteArray bytes = Unmarked(*written, text);
    QVERIFY2(written->toUnicode(bytes) == text, "the codec does not read back what it wrote");

    CBioReg reg{BioTestDefaultFieldsSettings()};
    const COrvAutomaticImport run = OrvImportAutomatically(reg, bytes);
    QStringList read;
    QList<int> ids = reg.GetRecordIds();
    std::sort(ids.begin(), ids.end());
    for (const int id : std::as_const(ids))
        read.append(reg.GetBioRecord(id)->m_Name);
    const QString story = QStringLiteral("%1 of the letters %2 (\"%3\" ...) read as %4: %5\n%6")
                              .arg(codec, letters, names.first(), run.m_Encoding.m_CodecName, run.m_Result.Message(),
                                   run.m_Messages.mid(0, 3).join(QLatin1Char('\n')));
    if (run.m_Result.IsDone() && read == names) {
        ++m_Exact;
        return;
    }
    // Each file is text in a code page the encoding page offers: one of them
    // reads it, so a refusal leaves the breeder nothing.
    if (run.m_EncodingRefused || !run.m_Result.IsDone())
        ++m_Refused;
    QVERIFY2(run.m_Result.IsDone(), qPrintable(story));
    // The doubt is said first, before any other note.
    QVERIFY2(run.m_Messages.mid(0, 2).join(QLatin1Char('\n')).contains(QLatin1String("in doubt")), qPrintable(story));
    ++m_InDoubt;
}

void TestBioImportCodePages::readsAWholeHerdInItsCodePage_data()
{
    QTest::addColumn<QString>("codec");
    // The locale whose language's letters the names are made of.
    QTest::addColumn<QString>("locale");
    // A row of group words over the heading, as pandas writes a MultiIndex.
    QTest::addColumn<bool>("groupRow");
    QTest::addColumn<int>("rows");
    QTest::addColumn<quint32>("seed");
    for (quint32 seed = 1; seed <= 4; ++seed) {
        for (const char *locale : {"cs", "pl", "hu"})
            QTest::addRow("ISO-8859-2, %s, group row, seed %u", locale, seed)
                << "ISO-8859-2" << locale << true << int(8 + seed * 7) << seed;
        QTest::addRow("windows-1254, tr, seed %u", seed) << "windows-1254"
                                                         << "tr" << false << 38 << seed;
    }
}

// A herd of made-up names in a language's letters, written in a code page of
// that language with ID, name, sex, sire, dam and birth: the heading is the
// line right above the rows whatever a reading of the wrong code page would
// make of the lines, and every animal arrives with its name, sex, parents and
// birth as written, or the report's first lines say that the code page is in
// doubt.
void TestBioImportCodePages::readsAWholeHerdInItsCodePage()
{
    QFETCH(QString, codec);
    QFETCH(QString, locale);
    QFETCH(bool, groupRow);
    QFETCH(int, rows);
    QFETCH(quint32, seed);

    const QTextCodec *written = QTextCodec::codecForName(codec.toLatin1());
    QVERIFY(written);
    QString letters;
    for (const QChar c : LocaleLetters(locale.toLatin1().constData())) {
        if (Holds(*written, c))
            letters += c;
    }
    QVERIFY2(letters.size() >= 4, qPrintable(letters));
    QRandomGenerator random(seed);
    QStringList names;
    QList<int> sexes;
    QStringList animals;
    QStringList lines;
    const QStringList heading{QStringLiteral("ID"),   QStringLiteral("Name"), QStringLiteral("Sex"),
                              QStringLiteral("Sire"), QStringLiteral("Dam"),  QStringLiteral("Born")};
    if (groupRow) {
        // pandas repeats each group's word over its columns, an index column first.
        const QString left = MadeUpName(random, *written, letters);
        const QString right = MadeUpName(random, *written, letters);
        lines.append(QStringList{QString(), left, left, left, right, right, right}.join(u';'));
        lines.append((QStringList{QString()} + heading).join(u';'));
    } else {
        lines.append(heading.join(u';'));
    }
    const auto parentOf = [&](int n, int sex) {
        QList<int> candidates;
        for (int m = 0; m < n; ++m) {
            if (sexes.at(m) == sex)
                candidates.append(m);
        }
        return candidates.isEmpty() || random.bounded(4) == 0 ? -1 : candidates.at(random.bounded(candidates.size()));
    };
    for (int n = 0; n < rows; ++n) {
        QString name;
        do
            name = MadeUpName(random, *written, letters);
        while (names.contains(name));
        names.append(name);
        sexes.append(n < 2 ? n + 1 : 1 + random.bounded(2));
        const int sire = parentOf(n, 1);
        const int dam = parentOf(n, 2);
        const QDate born = QDate(1995, 1, 1).addDays(n * 300 + random.bounded(200));
        QStringList cells{QString::number(201 + n),
                          name,
                          sexes.at(n) == 1 ? QStringLiteral("M") : QStringLiteral("F"),
                          sire < 0 ? QString() : QString::number(201 + sire),
                          dam < 0 ? QString() : QString::number(201 + dam),
                          born.toString(Qt::ISODate)};
        if (groupRow)
            cells.prepend(QString::number(n));
        lines.append(cells.join(u';'));
        CCmnDate day;
        day.SetGregorianYmd(born.day(), born.month(), born.year());
        animals.append(QStringLiteral("%1/%2/%3/%4/%5..%6")
                           .arg(name)
                           .arg(sexes.at(n))
                           .arg(sire < 0 ? QString() : names.at(sire), dam < 0 ? QString() : names.at(dam))
                           .arg(day.FirstDay())
                           .arg(day.LastDay()));
    }
    animals.sort();
    const QString text = lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    const QByteArray bytes = Unmarked(*written, text);
    QVERIFY2(written->toUnicode(bytes) == text, "the codec does not read back what it wrote");

    CBioReg reg{BioTestDefaultFieldsSettings()};
    const COrvAutomaticImport run = OrvImportAutomatically(reg, bytes);
    const QString story = QStringLiteral("%1 of the letters %2 read as %3: %4\n%5\n%6")
                              .arg(codec, letters, run.m_Encoding.m_CodecName, run.m_Result.Message(),
                                   run.m_Messages.mid(0, 3).join(u'\n'), text);
    QVERIFY2(run.m_Result.IsDone(), qPrintable(story));
    QCOMPARE(run.m_Format.TableLine(), qsizetype(groupRow ? 2 : 1));
    QCOMPARE(reg.GetRecordCount(), rows);
    const auto name = [&reg](int id) { return id > 0 ? reg.GetBioRecord(id)->m_Name : QString(); };
    QStringList read;
    for (const int id : reg.GetRecordIds()) {
        const CBioRegRecord *record = reg.GetBioRecord(id);
        const CCmnDate born = record->DateOfBirth();
        read.append(QStringLiteral("%1/%2/%3/%4/%5..%6")
                        .arg(record->m_Name)
                        .arg(record->m_Sex)
                        .arg(name(record->m_Sire), name(record->m_Dam))
                        .arg(born.FirstDay())
                        .arg(born.LastDay()));
    }
    read.sort();
    if (read == animals) {
        ++m_Exact;
        return;
    }
    // Names wrong are allowed only with the doubt said before any other note.
    QVERIFY2(run.m_Messages.mid(0, 2).join(u'\n').contains(QLatin1String("in doubt")), qPrintable(story));
    ++m_InDoubt;
}

void TestBioImportCodePages::refusesBytesNoCodePageReadsAsText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QRandomGenerator random(20261217);
    const auto randomBytes = [&random](qsizetype size) {
        QByteArray bytes(size, Qt::Uninitialized);
        for (char &byte : bytes)
            byte = char(random.bounded(256));
        return bytes;
    };
    QTest::newRow("random bytes") << randomBytes(4000);
    QTest::newRow("random bytes past the sample") << randomBytes(40000);
    // A table's first line before the bytes proves no text of them.
    QTest::newRow("a heading line, then random bytes") << QByteArray("ID;Name;Sire\r\n") + randomBytes(3000);
}

// Bytes that no code page offered reads as text are refused whole, with what
// the best reading holds, not read into animals of control characters.
void TestBioImportCodePages::refusesBytesNoCodePageReadsAsText()
{
    QFETCH(QByteArray, bytes);

    CBioReg reg{BioTestDefaultFieldsSettings()};
    const COrvAutomaticImport run = OrvImportAutomatically(reg, bytes);
    QVERIFY2(run.m_EncodingRefused, qPrintable(run.m_Result.Message()));
    QCOMPARE(reg.GetRecordCount(), 0);
    QVERIFY2(run.m_Result.Message().contains(QLatin1String("Nothing was imported")),
             qPrintable(run.m_Result.Message()));
}

void TestBioImportCodePages::cleanupTestCase()
{
    qInfo("%d files read exact, %d with their doubt said first, %d refused", m_Exact, m_InDoubt, m_Refused);
}

QTEST_GUILESS_MAIN(TestBioImportCodePages)
#include "tst_bioimportcodepages.moc"
