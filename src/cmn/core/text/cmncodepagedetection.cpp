#include "cmncodepagedetection.h"

#include "cmnutf8scanner.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <QTextCodec>

#include <unicode/ucsdet.h>

#include <algorithm>
#include <memory>

namespace {

// The score by which the code page taken must lead a rival that reads the bytes
// otherwise, for the choice to be clear: two or three faults of the rival's
// reading, or more of the detector's confidence than a short file earns.
constexpr double kCodePageClearLead = 4.0;

struct SCodePageCandidate
{
    const char *m_Name;
    // Spreadsheets on Windows write the Windows code pages; the ISO ones and
    // KOI8-R come from older Unix programs, Mac Roman from old Macs. Western
    // names read in Windows-1250 turn into Czech, Slovak and Polish letters one
    // by one ("Kjønn" into "Kjřnn"), each a letter of some language there, so
    // the most common code page leads by more than a few such letters weigh.
    double m_Prior;
};

constexpr SCodePageCandidate kCodePageCandidates[] = {
    {"windows-1252", 3.0}, {"windows-1250", 0.5}, {"windows-1251", 0.5}, {"ISO-8859-15", 0.0},
    {"ISO-8859-2", 0.0},   {"KOI8-R", 0.0},       {"macintosh", -0.5},
};

// The bytes beyond ASCII from which the detector's confidence weighs in full: a
// few names' worth.
constexpr double kCodePageDetectorFullBytes = 16.0;

// What the mixed reading of UTF-8 is called, and how it stands before the code
// pages.
constexpr char kCodePageMixedUtf8[] = "UTF-8";
constexpr double kCodePageMixedUtf8Prior = 4.0;

// Old Mac programs end lines in CR alone.
constexpr double kCodePageMacLineEndPrior = 3.0;

// The families of languages a code page serves. German names are common
// wherever the Central European code pages are written, and those hold its
// letters.
enum ECodePageFamily : quint32 {
    CodePageWestern = 1,
    CodePageCentral = 2,
    CodePageCyrillic = 4,
};

constexpr const char *kCodePageFamilyNames[] = {"Western European", "Central European", "Cyrillic"};

// The letters beyond ASCII of the languages whose names these code pages carry,
// in small letters.
struct SCodePageLanguage
{
    const char *m_Name;
    const char16_t *m_Letters;
    quint32 m_Families;
};

constexpr SCodePageLanguage kCodePageLanguages[] = {
    {"German", u"äöüß", CodePageWestern | CodePageCentral},
    {"French", u"àâæçéèêëîïôœùûüÿ", CodePageWestern},
    {"Spanish", u"áéíñóúü", CodePageWestern},
    {"Portuguese", u"àáâãçéêíóôõú", CodePageWestern},
    {"Italian", u"àèéìíîòóù", CodePageWestern},
    {"Dutch", u"áäéëïóöüèà", CodePageWestern},
    {"Danish or Norwegian", u"åæøéó", CodePageWestern},
    {"Swedish or Finnish", u"åäöéšž", CodePageWestern},
    {"Icelandic", u"áðéíóúýþæö", CodePageWestern},
    {"Estonian", u"äöõüšž", CodePageWestern},
    {"Czech", u"áčďéěíňóřšťúůýž", CodePageCentral},
    {"Slovak", u"áäčďéíĺľňóôŕšťúýž", CodePageCentral},
    {"Polish", u"ąćęłńóśźż", CodePageCentral},
    {"Hungarian", u"áéíóöőúüű", CodePageCentral},
    {"Croatian or Slovenian", u"čćđšž", CodePageCentral},
    {"Romanian", u"ăâîșțşţ", CodePageCentral},
    {"Russian", u"абвгдеёжзийклмнопрстуфхцчшщъыьэюя", CodePageCyrillic},
    {"Ukrainian", u"абвгґдеєжзиіїйклмнопрстуфхцчшщьюя", CodePageCyrillic},
    {"Belarusian", u"абвгдеёжзійклмнопрстуўфхцчшыьэюя", CodePageCyrillic},
    {"Serbian", u"абвгдђежзијклљмнњопрстћуфхцчџш", CodePageCyrillic},
};

// For each letter of the languages, the languages (a bit each, in the order
// above) and the families that have it.
struct SCodePageLetterHomes
{
    QHash<char16_t, quint32> m_Languages;
    QHash<char16_t, quint32> m_Families;
};

SCodePageLetterHomes CodePageLetterHomes()
{
    SCodePageLetterHomes homes;
    for (size_t language = 0; language < std::size(kCodePageLanguages); ++language) {
        for (const char16_t *letter = kCodePageLanguages[language].m_Letters; *letter; ++letter) {
            homes.m_Languages[*letter] |= quint32(1) << language;
            homes.m_Families[*letter] |= kCodePageLanguages[language].m_Families;
        }
    }
    return homes;
}

// Marks that sit between letters in names as written: apostrophes and hyphens.
bool IsCodePageMarkWithinNames(QChar c)
{
    switch (c.unicode()) {
    case 0x2010:
    case 0x2011:
    case 0x2018:
    case 0x2019:
    case 0x02BC:
        return true;
    default:
        return false;
    }
}

// Modifier letters (a spacing circumflex or tilde) are marks to a reader.
bool IsCodePageLetter(QChar c)
{
    return c.isLetter() && c.category() != QChar::Letter_Modifier;
}

bool IsCodePageControl(QChar c)
{
    return (c.unicode() >= 0x80 && c.unicode() < 0xA0) || c == QChar(QChar::ReplacementCharacter);
}

bool IsCodePageWordStop(QChar c)
{
    return c.isSpace() || c.unicode() < 0x20 || c == QLatin1Char(',') || c == QLatin1Char(';') || c == QLatin1Char('"')
           || c == QLatin1Char('|');
}

// What the reading's characters beyond ASCII show beside their neighbours, and
// its letters by the languages that have them: a word whose letters no one
// language has together, and letters outside the family of languages that most
// of them belong to. A file of names mixes languages, but seldom families.
// Which one language most letters belong to is weighed on the distinct words:
// a sire's name repeated in every row of its offspring is one name, and would
// otherwise make its language the file's.
void WeighCodePageReading(CCmnCodePageDetection::SReading *reading, const SCodePageLetterHomes &homes)
{
    const QString &text = reading->m_Text;
    QHash<quint32, qint64> byFamilies;
    QHash<char16_t, qint64> letters;
    qint64 distinctLetters = 0;
    QSet<QString> words;
    QString word;
    quint32 wordLanguages = ~quint32(0);
    bool wordHasLetters = false;
    const auto endWord = [&] {
        if (wordHasLetters && wordLanguages == 0)
            ++reading->m_MixedWords;
        if (wordHasLetters && !words.contains(word)) {
            words.insert(word);
            for (const QChar c : std::as_const(word)) {
                if (c.unicode() >= 0x80) {
                    ++letters[c.unicode()];
                    ++distinctLetters;
                }
            }
        }
        word.clear();
        wordLanguages = ~quint32(0);
        wordHasLetters = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.unicode() < 0x80) {
            if (c.isLetterOrNumber() || c == QLatin1Char('\''))
                word.append(c.toLower());
            else
                endWord();
            continue;
        }
        const QChar before = i > 0 ? text.at(i - 1) : QChar(u' ');
        const QChar after = i + 1 < text.size() ? text.at(i + 1) : QChar(u' ');
        if (IsCodePageControl(c)) {
            ++reading->m_Controls;
        } else if (IsCodePageLetter(c)) {
            ++reading->m_Letters;
            const char16_t lower = c.toLower().unicode();
            ++byFamilies[homes.m_Families.value(lower)];
            word.append(QChar(lower));
            wordLanguages &= homes.m_Languages.value(lower);
            wordHasLetters = true;
            // "MŸller" and "ÉTienne" no more than "JŠger" are names as written.
            if (c.isUpper() && IsCodePageLetter(before)
                && (before.isLower() || (before.isUpper() && IsCodePageLetter(after) && after.isLower())))
                ++reading->m_CaseBreaks;
            const auto mixes = [c](QChar other) {
                return other.unicode() < 0x80 && other.isLetter() && c.script() == QChar::Script_Cyrillic;
            };
            const auto latinBesideCyrillic = [c](QChar other) {
                return c.script() == QChar::Script_Latin && other.script() == QChar::Script_Cyrillic;
            };
            if (mixes(before) || mixes(after) || latinBesideCyrillic(before) || latinBesideCyrillic(after))
                ++reading->m_ScriptMixes;
        } else if (c.isSpace()) {
            endWord();
        } else if (!IsCodePageMarkWithinNames(c)) {
            // A run of such marks stands between the letters around it.
            const auto isMark = [](QChar m) { return m.unicode() >= 0x80 && !IsCodePageLetter(m) && !m.isSpace(); };
            qsizetype first = i;
            while (first > 0 && isMark(text.at(first - 1)))
                --first;
            qsizetype last = i;
            while (last + 1 < text.size() && isMark(text.at(last + 1)))
                ++last;
            const QChar runBefore = first > 0 ? text.at(first - 1) : QChar(u' ');
            const QChar runAfter = last + 1 < text.size() ? text.at(last + 1) : QChar(u' ');
            if (IsCodePageLetter(runBefore) && IsCodePageLetter(runAfter))
                ++reading->m_MarksInWords;
            else if (IsCodePageLetter(runBefore) || IsCodePageLetter(runAfter))
                ++reading->m_MarksBeside;
        }
    }
    endWord();
    qint64 bestCovered = 0;
    for (size_t family = 0; family < std::size(kCodePageFamilyNames); ++family) {
        qint64 covered = 0;
        for (auto it = byFamilies.cbegin(); it != byFamilies.cend(); ++it) {
            if (it.key() & (quint32(1) << family))
                covered += it.value();
        }
        if (covered > bestCovered) {
            bestCovered = covered;
            reading->m_Family = QString::fromLatin1(kCodePageFamilyNames[family]);
        }
    }
    reading->m_Foreign = reading->m_Letters - bestCovered;
    qint64 bestLanguage = 0;
    for (const SCodePageLanguage &language : kCodePageLanguages) {
        qint64 covered = 0;
        for (const char16_t *letter = language.m_Letters; *letter; ++letter)
            covered += letters.value(*letter);
        if (covered > bestLanguage) {
            bestLanguage = covered;
            reading->m_Language = QString::fromLatin1(language.m_Name);
        }
    }
    reading->m_Unfitting = distinctLetters - bestLanguage;
}

// ICU's names of the code pages it detects, and the candidates each speaks for:
// it names the ISO code page where the bytes hold no C1 range, and reading
// tells the Windows one from it.
QStringList CodePagesOfDetected(const QByteArray &detected)
{
    const QByteArray name = detected.toLower();
    if (name == "iso-8859-1" || name == "windows-1252")
        return {QStringLiteral("windows-1252"), QStringLiteral("ISO-8859-15")};
    if (name == "iso-8859-2" || name == "windows-1250")
        return {QStringLiteral("windows-1250"), QStringLiteral("ISO-8859-2")};
    if (name == "windows-1251")
        return {QStringLiteral("windows-1251")};
    if (name == "koi8-r")
        return {QStringLiteral("KOI8-R")};
    return {};
}

// How much of its weight the detector's confidence carries: it weighs the
// letters of the whole lines by the languages it knows, so where few bytes lie
// beyond ASCII it tells what language the headings and plain names are in (most
// often English), not how those few bytes read.
double CodePageDetectorShare(const QByteArray &lines)
{
    const auto beyondAscii = std::count_if(lines.cbegin(), lines.cend(), [](char c) { return uchar(c) >= 0x80; });
    return qMin(1.0, double(beyondAscii) / kCodePageDetectorFullBytes);
}

// ICU's confidence (0 to 100) for each candidate it names.
QHash<QString, int> CodePageDetectorConfidences(const QByteArray &bytes)
{
    QHash<QString, int> confidences;
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UCharsetDetector, decltype(&ucsdet_close)> detector(ucsdet_open(&status), &ucsdet_close);
    if (U_FAILURE(status))
        return confidences;
    ucsdet_setText(detector.get(), bytes.constData(), int32_t(bytes.size()), &status);
    int32_t found = 0;
    const UCharsetMatch **matches = ucsdet_detectAll(detector.get(), &found, &status);
    if (U_FAILURE(status))
        return confidences;
    for (int32_t i = 0; i < found; ++i) {
        UErrorCode matchStatus = U_ZERO_ERROR;
        const char *name = ucsdet_getName(matches[i], &matchStatus);
        const int confidence = ucsdet_getConfidence(matches[i], &matchStatus);
        if (U_FAILURE(matchStatus) || !name)
            continue;
        for (const QString &candidate : CodePagesOfDetected(QByteArray(name)))
            confidences[candidate] = qMax(confidences.value(candidate), confidence);
    }
    return confidences;
}

QString CountedCodePageFaults(qint64 count, const char *one, const char *many)
{
    return QStringLiteral("%1 %2").arg(count).arg(QLatin1String(count == 1 ? one : many));
}

} // namespace

double CCmnCodePageDetection::SReading::Score() const
{
    const double faults = 6.0 * m_Controls + 3.0 * m_MarksInWords + 1.0 * m_MarksBeside + 2.0 * m_CaseBreaks
                          + 3.0 * m_ScriptMixes + 2.0 * m_Foreign + 2.0 * m_MixedWords + 1.0 * m_Unfitting;
    // The detector is sure of ISO-8859-1 wherever the lines are mostly ASCII, as
    // the lines of names are: it weighs less than two faults.
    return m_Prior + m_DetectorConfidence / 25.0 - faults;
}

CCmnCodePageDetection::CCmnCodePageDetection(const QByteArray &highByteLines, bool crLineEnds, bool mixedUtf8,
                                             const TCmnKnownWord &known)
{
    const SCodePageLetterHomes homes = CodePageLetterHomes();
    const double detectorShare = CodePageDetectorShare(highByteLines);
    const QHash<QString, int> confidences = highByteLines.isEmpty() ? QHash<QString, int>()
                                                                    : CodePageDetectorConfidences(highByteLines);
    for (const SCodePageCandidate &candidate : kCodePageCandidates) {
        const QTextCodec *codec = QTextCodec::codecForName(candidate.m_Name);
        if (!codec)
            continue;
        SReading reading;
        reading.m_CodecName = QString::fromLatin1(codec->name());
        reading.m_Text = codec->toUnicode(highByteLines);
        reading.m_Prior = candidate.m_Prior;
        if (crLineEnds && qstrcmp(candidate.m_Name, "macintosh") == 0)
            reading.m_Prior += kCodePageMacLineEndPrior;
        reading.m_DetectorConfidence = qRound(detectorShare * confidences.value(QString::fromLatin1(candidate.m_Name)));
        WeighCodePageReading(&reading, homes);
        m_Readings.append(reading);
    }
    if (m_Readings.isEmpty()) {
        // A registry without the code pages still reads the bytes one way.
        SReading fallback;
        fallback.m_CodecName = QStringLiteral("Windows-1252");
        m_Readings.append(fallback);
    }
    if (mixedUtf8) {
        // Names pasted in UTF-8 into a file of a code page read as written in
        // it, with the other bytes in Windows-1252; ahead of the code pages where
        // it reads as well, but not where the UTF-8 is only two letters of a
        // code page that happen to make a character of another alphabet.
        SReading mixed;
        mixed.m_CodecName = QString::fromLatin1(kCodePageMixedUtf8);
        mixed.m_Text = CmnDecodeUtf8WithFallback(highByteLines.constData(), highByteLines.size());
        mixed.m_Prior = kCodePageMixedUtf8Prior;
        // Its other bytes are read as Windows-1252's, which the detector weighs.
        mixed.m_DetectorConfidence = qRound(detectorShare * confidences.value(QStringLiteral("windows-1252")));
        WeighCodePageReading(&mixed, homes);
        m_Readings.append(mixed);
    }
    for (qsizetype i = 1; i < m_Readings.size(); ++i) {
        if (m_Readings.at(i).Score() > m_Readings.at(m_Taken).Score())
            m_Taken = i;
    }
    for (qsizetype i = 0; i < m_Readings.size(); ++i) {
        const SReading &reading = m_Readings.at(i);
        if (i == m_Taken || reading.m_Text == Taken().m_Text)
            continue;
        if (m_Rival < 0 || reading.Score() > Rival().Score())
            m_Rival = i;
    }
    m_InDoubt = m_Rival >= 0 && Taken().Score() - Rival().Score() < kCodePageClearLead;
    if (!m_InDoubt || !known)
        return;
    // Letters alone leave it open; a word the reader knows is the file's own.
    const QStringList taken = KnownWords(Taken(), known);
    const QStringList rival = KnownWords(Rival(), known);
    if (taken.size() == rival.size())
        return;
    if (rival.size() > taken.size())
        std::swap(m_Taken, m_Rival);
    m_KnownWords = std::max(taken, rival, [](const QStringList &a, const QStringList &b) { return a.size() < b.size(); });
    m_InDoubt = false;
}

CCmnCodePageDetection CCmnCodePageDetection::OfScan(const CCmnUtf8Scanner &scan, const TCmnKnownWord &known)
{
    return CCmnCodePageDetection(scan.HighByteLines(), scan.HighByteLinesEndInCr(), scan.MultibyteCount() > 0, known);
}

QStringList CCmnCodePageDetection::KnownWords(const SReading &reading, const TCmnKnownWord &known)
{
    QStringList words;
    // A parent's name stands in every row of its offspring: each word is asked once.
    QSet<QString> seen;
    const QString &text = reading.m_Text;
    for (qsizetype at = 0; at < text.size();) {
        qsizetype end = at;
        bool beyondAscii = false;
        for (; end < text.size() && !IsCodePageWordStop(text.at(end)); ++end)
            beyondAscii = beyondAscii || text.at(end).unicode() >= 0x80;
        if (beyondAscii) {
            QString word = text.mid(at, end - at);
            if (!seen.contains(word)) {
                seen.insert(word);
                if (known(word))
                    words.append(std::move(word));
            }
        }
        at = end + 1;
    }
    return words;
}

QString CCmnCodePageDetection::KnownWordsNote() const
{
    QStringList quoted;
    for (const QString &word : m_KnownWords)
        quoted.append(QStringLiteral("\"%1\"").arg(word));
    const QString words = quoted.size() == 1 ? quoted.first()
                                             : quoted.mid(0, quoted.size() - 1).join(QStringLiteral(", "))
                                                   + QStringLiteral(" and ") + quoted.last();
    return QStringLiteral("The file is not UTF-8 and was read as %1, which reads %2 as headings the import knows; "
                          "%3 reads its letters nearly as well%4")
        .arg(Taken().m_CodecName, words, Rival().m_CodecName, Example());
}

QString CCmnCodePageDetection::Faults(const SReading &reading) const
{
    QStringList faults;
    if (reading.m_Controls > 0)
        faults << CountedCodePageFaults(reading.m_Controls, "control character", "control characters");
    if (reading.m_MarksInWords > 0)
        faults << CountedCodePageFaults(reading.m_MarksInWords, "mark between letters", "marks between letters");
    if (reading.m_CaseBreaks > 0)
        faults << CountedCodePageFaults(reading.m_CaseBreaks, "capital after a small letter",
                                        "capitals after small letters");
    if (reading.m_ScriptMixes > 0)
        faults << CountedCodePageFaults(reading.m_ScriptMixes, "letter beside one of another alphabet",
                                        "letters beside ones of another alphabet");
    if (reading.m_Foreign > 0)
        faults << CountedCodePageFaults(reading.m_Foreign, "letter foreign to", "letters foreign to") + QLatin1Char(' ')
                      + (reading.m_Family.isEmpty() ? QStringLiteral("the languages of its code page")
                                                    : reading.m_Family + QStringLiteral(" languages"));
    if (reading.m_Unfitting > 0 && !reading.m_Language.isEmpty())
        faults << CountedCodePageFaults(reading.m_Unfitting, "letter foreign to", "letters foreign to")
                      + QLatin1Char(' ') + reading.m_Language;
    if (reading.m_MixedWords > 0)
        faults << CountedCodePageFaults(reading.m_MixedWords, "word whose letters no one language has together",
                                        "words whose letters no one language has together");
    if (reading.m_MarksBeside > 0)
        faults << CountedCodePageFaults(reading.m_MarksBeside, "mark or letter standing oddly",
                                        "marks or letters standing oddly");
    if (faults.isEmpty())
        return QString();
    if (faults.size() == 1)
        return faults.first();
    const QString last = faults.takeLast();
    return faults.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

bool CCmnCodePageDetection::DifferingWord(const SReading &other, QString *taken, QString *theirs) const
{
    const QString &mine = Taken().m_Text;
    // Single-byte code pages read a character a byte; a text of another length
    // cannot be set beside this one.
    if (mine.size() != other.m_Text.size())
        return false;
    // A name shows a misreading best: a word of the rows rather than of the
    // heading line, where the lines hold both.
    const qsizetype firstLineEnd = mine.indexOf(QLatin1Char('\n'));
    const qsizetype rows = firstLineEnd >= 0 && firstLineEnd + 1 < mine.size() ? firstLineEnd + 1 : 0;
    for (const qsizetype from : {rows, qsizetype(0)}) {
        qsizetype at = from;
        while (at < mine.size() && mine.at(at) == other.m_Text.at(at))
            ++at;
        if (at == mine.size())
            continue;
        qsizetype begin = at;
        while (begin > 0 && !IsCodePageWordStop(mine.at(begin - 1)))
            --begin;
        qsizetype end = at + 1;
        while (end < mine.size() && !IsCodePageWordStop(mine.at(end)))
            ++end;
        *taken = mine.mid(begin, end - begin);
        *theirs = other.m_Text.mid(begin, end - begin);
        return true;
    }
    return false;
}

QString CCmnCodePageDetection::Doubt() const
{
    if (!m_InDoubt)
        return QString();
    return QStringLiteral("it was read as %1, but %2 reads it nearly as well%3")
        .arg(Taken().m_CodecName, Rival().m_CodecName, Example());
}

QString CCmnCodePageDetection::Example() const
{
    QString word;
    QString rivalWord;
    if (!DifferingWord(Rival(), &word, &rivalWord))
        return QString();
    // A control character shows nothing: the reader sees where it stands.
    for (QChar &c : rivalWord) {
        if (IsCodePageControl(c))
            c = QChar(QChar::ReplacementCharacter);
    }
    return QStringLiteral(" (\"%1\" would read \"%2\")").arg(word, rivalWord);
}

QString CCmnCodePageDetection::Note(const QString &encodingPage) const
{
    const SReading &taken = Taken();
    if (taken.m_Text.isEmpty())
        return QString();
    if (m_Rival < 0) {
        return QStringLiteral("The file is not UTF-8 and was read as %1, which every other code page of its kind "
                              "reads alike")
            .arg(taken.m_CodecName);
    }
    if (!m_KnownWords.isEmpty())
        return KnownWordsNote();
    if (m_InDoubt) {
        return QStringLiteral("The file is not UTF-8 and its code page is in doubt: %1; choose the file's encoding on "
                              "the \"%2\" page if its names read wrong")
            .arg(Doubt(), encodingPage);
    }
    const SReading &rival = Rival();
    const QString example = Example();
    QString letters;
    if (taken.m_Letters == 0)
        letters = QStringLiteral("its characters beyond ASCII as marks, not letters");
    else if (taken.m_Foreign == 0)
        letters = QStringLiteral("every letter beyond ASCII in it (%1) as a letter of %2 languages")
                      .arg(taken.m_Letters)
                      .arg(taken.m_Family);
    else
        letters = QStringLiteral("%1 of its %2 letters beyond ASCII as letters of %3 languages")
                      .arg(taken.m_Letters - taken.m_Foreign)
                      .arg(taken.m_Letters)
                      .arg(taken.m_Family);
    const QString faults = Faults(rival);
    const QString against =
        faults.isEmpty()
            ? QStringLiteral("where the detector of code pages finds %1, the nearest other, less "
                             "likely%2")
                  .arg(rival.m_CodecName, example)
            : QStringLiteral("where %1, the nearest other, reads %2%3").arg(rival.m_CodecName, faults, example);
    return QStringLiteral("The file is not UTF-8 and was read as %1, which reads %2, %3")
        .arg(taken.m_CodecName, letters, against);
}
