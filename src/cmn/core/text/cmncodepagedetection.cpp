#include "cmncodepagedetection.h"

#include "cmntextencoding.h"
#include "cmnutf8scanner.h"

#include <QHash>
#include <QRandomGenerator>
#include <QSet>
#include <QStringList>
#include <QTextCodec>

#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/ucsdet.h>

#include <algorithm>
#include <array>
#include <iterator>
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

// ICU names a Windows code page where the bytes hold its C1 range, else its ISO
// twin: without that range it cannot tell them apart, so each is a candidate
// where the other is, and the detector's confidence in one speaks for both.
// Latin-9 is Latin-1 with the euro.
constexpr const char *kCodePageTwins[][3] = {
    {"ISO-8859-1", "windows-1252", "ISO-8859-15"}, {"ISO-8859-2", "windows-1250", nullptr},
    {"ISO-8859-7", "windows-1253", nullptr},       {"ISO-8859-8", "windows-1255", nullptr},
    {"ISO-8859-9", "windows-1254", nullptr},
};

// A code page of characters of two bytes and more must show more than one of a
// byte a character: a short list of names in one reads as a few ideographs in
// another as cleanly as in its own letters, and bears out the detector's
// confidence where it is the file's.
constexpr double kCodePageMultibytePrior = -1.0;

// Text of two or four bytes a character, a candidate only where the bytes hold
// the NULs it gives Latin text: elsewhere it would read pairs of letters as
// ideographs.
bool IsWideCodePage(const QString &name)
{
    return name.startsWith(QLatin1String("UTF-16")) || name.startsWith(QLatin1String("UTF-32"));
}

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

constexpr const char *kCodePageFamilyNames[] = {"Western European languages", "Central European languages",
                                                "Cyrillic languages"};

// Letters of the scripts the languages above do not write are weighed by their
// script alone, each script a family of its own; Japanese writes Han and kana
// in one name. The keys lie above the bits of the families.
constexpr quint32 kCodePageScriptFamily = 0x100;

quint32 CodePageScriptFamily(UScriptCode script)
{
    if (script == USCRIPT_HIRAGANA || script == USCRIPT_KATAKANA)
        script = USCRIPT_HAN;
    return kCodePageScriptFamily + quint32(script);
}

QString CodePageScriptFamilyName(quint32 family)
{
    const auto script = UScriptCode(family - kCodePageScriptFamily);
    if (script == USCRIPT_HAN)
        return QStringLiteral("the Han and kana scripts");
    return QStringLiteral("the %1 script").arg(QLatin1String(uscript_getName(script)));
}

UScriptCode CodePageScriptOf(QChar c)
{
    UErrorCode status = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(UChar32(c.unicode()), &status);
    return U_SUCCESS(status) ? script : USCRIPT_COMMON;
}

// Whether a combining mark of the script (Inherited for most) or scripts
// (Arabic's vowel signs serve two) may sit on a letter of the other script.
bool CodePageMarkFits(QChar mark, UScriptCode letter)
{
    UErrorCode status = U_ZERO_ERROR;
    UScriptCode scripts[8];
    const int32_t count = uscript_getScriptExtensions(UChar32(mark.unicode()), scripts, 8, &status);
    if (U_FAILURE(status) || count <= 0)
        return true;
    for (int32_t i = 0; i < count; ++i) {
        if (scripts[i] == USCRIPT_COMMON || scripts[i] == USCRIPT_INHERITED || scripts[i] == letter
            || (CodePageScriptFamily(scripts[i]) == CodePageScriptFamily(letter)))
            return true;
    }
    return false;
}

// Whether the letter is a form for a word's end (Greek's final sigma, Hebrew's
// final letters), as its name in the character database says.
bool IsCodePageFinalForm(QChar c)
{
    char name[128];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = u_charName(UChar32(c.unicode()), U_UNICODE_CHAR_NAME, name, int32_t(sizeof name), &status);
    return U_SUCCESS(status) && QByteArrayView(name, length).contains("FINAL");
}

// Whether two letters may stand side by side in one word: of one script, or of
// Japanese's Han and kana.
bool CodePageScriptsMix(UScriptCode a, UScriptCode b)
{
    if (a == USCRIPT_COMMON || a == USCRIPT_INHERITED || b == USCRIPT_COMMON || b == USCRIPT_INHERITED)
        return false;
    return CodePageScriptFamily(a) != CodePageScriptFamily(b);
}

// Whether two letters side by side in one word are of two scripts, the first
// of the script given. A letter that several scripts share (the Arabic
// tatweel, the kana's long vowel mark) is of those its extensions name: a
// reading that puts it between Latin letters ("RـDE") mixes scripts as one
// of their letters would. One that every script shares mixes with none. Most
// letters are of one script of their own, which tells it at once.
bool CodePageLettersMix(QChar a, UScriptCode scriptA, QChar b)
{
    const UScriptCode scriptB = CodePageScriptOf(b);
    const auto shared = [](UScriptCode script) { return script == USCRIPT_COMMON || script == USCRIPT_INHERITED; };
    if (!shared(scriptA) && !shared(scriptB))
        return CodePageScriptsMix(scriptA, scriptB);
    UScriptCode ofA[32];
    UScriptCode ofB[32];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t countA = uscript_getScriptExtensions(UChar32(a.unicode()), ofA, 32, &status);
    const int32_t countB = uscript_getScriptExtensions(UChar32(b.unicode()), ofB, 32, &status);
    if (U_FAILURE(status) || countA <= 0 || countB <= 0)
        return false;
    for (int32_t i = 0; i < countA; ++i) {
        for (int32_t k = 0; k < countB; ++k) {
            if (!CodePageScriptsMix(ofA[i], ofB[k]))
                return false;
        }
    }
    return true;
}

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
    {"Turkish", u"âçğıîöşûü", CodePageWestern},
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

// Spacing modifier letters (a circumflex or tilde) are marks to a reader; the
// modifier letters of other scripts (the kana's long vowel) are parts of words.
bool IsCodePageLetter(QChar c)
{
    return c.isLetter() && (c.category() != QChar::Letter_Modifier || c.unicode() < 0x02B0 || c.unicode() > 0x02FF);
}

// A combining mark, which belongs on the letter before it.
bool IsCodePageCombiningMark(QChar c)
{
    const QChar::Category category = c.category();
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
           || category == QChar::Mark_Enclosing;
}

// What no name holds: C1 controls and what a code page leaves undefined or
// private.
bool IsCodePageControl(QChar c)
{
    if ((c.unicode() >= 0x80 && c.unicode() < 0xA0) || c == QChar(QChar::ReplacementCharacter))
        return true;
    if (c.unicode() < 0x80)
        return false;
    const QChar::Category category = c.category();
    return category == QChar::Other_PrivateUse || category == QChar::Other_NotAssigned;
}

bool IsCodePageWordStop(QChar c)
{
    return c.isSpace() || c.unicode() < 0x20 || c == QLatin1Char(',') || c == QLatin1Char(';') || c == QLatin1Char('"')
           || c == QLatin1Char('|');
}

// A character in small letters: ASCII's at once, as the weighing meets them in
// every reading of every code page.
inline char16_t CodePageLower(char16_t c)
{
    if (c < 0x80)
        return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
    return QChar(c).toLower().unicode();
}

// The plain letters the file's words put side by side. A letter beyond ASCII
// drawn from a plain one (a mark on it, a stroke through it) stands where its
// plain letter does, in any language: one that a reading puts between two
// letters its plain letter is never beside in the file stands as no letter of
// the file's words does ("Kjřnn", "Sřren" where "r" never follows "j" or "s",
// nor comes before "n" or "r"). Where the pages read the bytes as letters of
// one script, that tells their readings apart without a word of any language.
struct SCodePageLetterPairs
{
    std::array<bool, 26 * 26> m_Seen{};
    qint64 m_Count = 0;
    // The plain letters that stand in any pair.
    std::array<bool, 26> m_Held{};
    // The plain letters of the letters beyond ASCII met so far.
    mutable QHash<char16_t, char16_t> m_Plains;

    // The ASCII letter, in small, that the letter is drawn from: its canonical
    // decomposition's first, or, for a Latin letter without one, the letter its
    // name in the character database gives ("LATIN SMALL LETTER O WITH STROKE",
    // "... DOTLESS I", "... AE"); 0 for any other ("þ", "ŋ").
    char16_t Plain(QChar c) const
    {
        if (c.unicode() < 0x80) {
            const char16_t lower = CodePageLower(c.unicode());
            return lower >= u'a' && lower <= u'z' ? lower : 0;
        }
        if (!c.isLetter())
            return 0;
        const auto known = m_Plains.constFind(c.unicode());
        if (known != m_Plains.cend())
            return *known;
        char16_t plain = 0;
        if (c.decompositionTag() == QChar::Canonical) {
            plain = Plain(c.decomposition().front());
        } else if (c.script() == QChar::Script_Latin) {
            char name[128];
            UErrorCode status = U_ZERO_ERROR;
            const int32_t length = u_charName(UChar32(c.unicode()), U_UNICODE_CHAR_NAME, name, int32_t(sizeof name),
                                              &status);
            const QByteArrayView view(name, U_SUCCESS(status) ? length : 0);
            const qsizetype at = view.indexOf("LETTER ");
            const QList<QByteArray> words = at < 0 ? QList<QByteArray>() : view.sliced(at + 7).toByteArray().split(' ');
            // The letter stands alone before what is done to it ("O WITH
            // STROKE"), or after ("DOTLESS I"); a ligature is drawn from its first.
            if (!words.isEmpty() && words.first().size() == 1)
                plain = Plain(QLatin1Char(words.first().front()));
            else if (words.size() == 2 && words.last().size() == 1)
                plain = Plain(QLatin1Char(words.last().front()));
            else if (words.size() == 1 && words.first().size() == 2)
                plain = Plain(QLatin1Char(words.first().front()));
        }
        m_Plains.insert(c.unicode(), plain);
        return plain;
    }

    bool Seen(char16_t a, char16_t b) const { return m_Seen.at((a - u'a') * 26 + (b - u'a')); }

    // Takes the pair of small plain letters in.
    void See(char16_t a, char16_t b)
    {
        bool &seen = m_Seen[(a - u'a') * 26 + (b - u'a')];
        m_Count += seen ? 0 : 1;
        seen = true;
        m_Held[a - u'a'] = true;
        m_Held[b - u'a'] = true;
    }

    // The ASCII letter the letter is drawn from, where the file's words hold
    // it: one they never hold has no neighbours to place a letter drawn from
    // it, which then stands as one drawn from none ("Ś" in a file without an
    // "s" is placed no better or worse than "Œ").
    char16_t HeldPlain(QChar c) const
    {
        const char16_t plain = Plain(c);
        return plain && m_Held.at(plain - u'a') ? plain : 0;
    }

    // Whether the letter beyond ASCII stands between two letters that its
    // plain letter, held elsewhere in the file, is beside nowhere there.
    bool Misplaced(QChar before, QChar c, QChar after) const
    {
        const char16_t plain = c.unicode() >= 0x80 ? HeldPlain(c) : 0;
        if (!plain)
            return false;
        const char16_t left = Plain(before);
        const char16_t right = Plain(after);
        return left && right && !Seen(left, plain) && !Seen(plain, right);
    }
};

// The pairs of plain letters a file must hold before a pair it lacks tells
// anything: a few names leave out most that words hold.
constexpr qint64 kCodePageLetterPairsKnown = 60;

// The pairs the text puts side by side, beside those of the file's plain lines.
SCodePageLetterPairs CodePageLetterPairs(const QString &text, const SCodePageLetterPairs &plainLines = {})
{
    SCodePageLetterPairs pairs;
    pairs.m_Seen = plainLines.m_Seen;
    pairs.m_Count = plainLines.m_Count;
    pairs.m_Held = plainLines.m_Held;
    const auto *chars = reinterpret_cast<const char16_t *>(text.constData());
    char16_t a = text.isEmpty() ? 0 : CodePageLower(chars[0]);
    for (qsizetype i = 1; i < text.size(); ++i) {
        const char16_t b = CodePageLower(chars[i]);
        if (a >= u'a' && a <= u'z' && b >= u'a' && b <= u'z')
            pairs.See(a, b);
        a = b;
    }
    return pairs;
}

// The pairs of the lines of the file's head that hold no byte beyond ASCII:
// every code page that keeps ASCII reads them alike, and they are most of the
// file's words where few names hold a marked letter. Without them, a letter
// pair those names lack says nothing, and a reading that puts a marked letter
// where the file's plain words never put its plain letter goes unweighed.
SCodePageLetterPairs CodePagePlainLinesPairs(const QByteArray &head)
{
    SCodePageLetterPairs pairs;
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c; };
    const auto isLineEnd = [](char c) { return c == '\n' || c == '\r'; };
    for (qsizetype begin = 0; begin < head.size();) {
        qsizetype end = begin;
        bool plain = true;
        for (; end < head.size() && !isLineEnd(head.at(end)); ++end)
            plain = plain && uchar(head.at(end)) < 0x80;
        for (qsizetype i = begin + 1; plain && i < end; ++i) {
            const char a = lower(head.at(i - 1));
            const char b = lower(head.at(i));
            if (a >= 'a' && a <= 'z' && b >= 'a' && b <= 'z')
                pairs.See(char16_t(a), char16_t(b));
        }
        begin = end + 1;
    }
    return pairs;
}

// What the reading's characters beyond ASCII show beside their neighbours, and
// its letters by the languages that have them: a word whose letters no one
// language has together, and letters outside the family of languages that most
// of them belong to. A file of names mixes languages, but seldom families.
// Which one language most letters belong to is weighed on the distinct words:
// a sire's name repeated in every row of its offspring is one name, and would
// otherwise make its language the file's. Letters no language of the table has
// (of another script, or a Latin one of an African language) have their script
// for their family and no language.
//
// In wide text, a NUL is a control character too: a reading of a byte a
// character makes one of every wide character's zero byte. A stray NUL in a
// file of one byte a character reads alike in each, and is named apart.
void WeighCodePageReading(CCmnCodePageDetection::SReading *reading, const SCodePageLetterHomes &homes, bool wide,
                          const SCodePageLetterPairs &plainLines = {})
{
    const QString &text = reading->m_Text;
    // Read through a pointer: the text's every character is met once in each
    // reading of every code page.
    const QChar *chars = text.constData();
    const qsizetype size = text.size();
    QHash<quint32, qint64> byFamilies;
    QHash<char16_t, qint64> letters;
    qint64 distinctLetters = 0;
    // Letters every script shares (the kana's long vowel mark) belong to none.
    qint64 sharedLetters = 0;
    QSet<QString> words;
    QString word;
    quint32 wordLanguages = ~quint32(0);
    bool wordHasLetters = false;
    const SCodePageLetterPairs pairs = CodePageLetterPairs(text, plainLines);
    const bool pairsKnown = pairs.m_Count >= kCodePageLetterPairsKnown;
    // Counted once a distinct word, as the letters of the languages are.
    QSet<QString> misplacedWords;
    qint64 wordMisplaced = 0;
    qint64 wordOwnLetters = 0;
    const auto endWord = [&] {
        if (wordHasLetters && wordLanguages == 0)
            ++reading->m_MixedWords;
        if ((wordMisplaced > 0 || wordOwnLetters > 0) && !misplacedWords.contains(word)) {
            misplacedWords.insert(word);
            reading->m_Misplaced += wordMisplaced;
            reading->m_OwnLetters += wordOwnLetters;
        }
        wordMisplaced = 0;
        wordOwnLetters = 0;
        if (wordHasLetters && !words.contains(word)) {
            words.insert(word);
            for (const QChar c : std::as_const(word)) {
                if (c.unicode() >= 0x80 && homes.m_Families.contains(c.unicode())) {
                    ++letters[c.unicode()];
                    ++distinctLetters;
                }
            }
        }
        word.clear();
        wordLanguages = ~quint32(0);
        wordHasLetters = false;
    };
    const auto isLetterAt = [chars, size](qsizetype at) { return at >= 0 && at < size && IsCodePageLetter(chars[at]); };
    // A combining mark sits on the letter before it, or on the marks on it:
    // that letter, or a space where it sits on none.
    const auto baseOf = [chars](qsizetype at) {
        while (at > 0 && IsCodePageCombiningMark(chars[at - 1]))
            --at;
        return at > 0 && IsCodePageLetter(chars[at - 1]) ? chars[at - 1] : QChar(u' ');
    };
    QHash<char16_t, bool> finalForms;
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = chars[i];
        // The switches of the 7-bit codes of East Asia are no part of a name.
        if ((c.unicode() == 0x1B || c.unicode() == u'~') && i + 1 < size && CmnOpensSevenBitSwitch(c, chars[i + 1])) {
            ++reading->m_Controls;
            endWord();
            continue;
        }
        if (c.unicode() < 0x80 && (!wide || c.unicode() != 0)) {
            if (!wide && c.unicode() != 0 && c.unicode() < 0x20 && c != QLatin1Char('\t') && c != QLatin1Char('\n')
                && c != QLatin1Char('\r'))
                ++reading->m_AsciiControls;
            const char16_t lower = CodePageLower(c.unicode());
            if ((lower >= u'a' && lower <= u'z') || (lower >= u'0' && lower <= u'9') || lower == u'\'')
                word.append(QChar(lower));
            else
                endWord();
            continue;
        }
        const QChar before = i > 0 ? chars[i - 1] : QChar(u' ');
        const QChar after = i + 1 < size ? chars[i + 1] : QChar(u' ');
        if (IsCodePageControl(c) || (wide && c.unicode() == 0)) {
            ++reading->m_Controls;
            endWord();
        } else if (IsCodePageLetter(c)) {
            ++reading->m_Letters;
            const char16_t lower = c.toLower().unicode();
            const UScriptCode script = CodePageScriptOf(c);
            // A letter of the table's scripts that none of its languages has
            // (a Latin letter of an African language) is weighed by its script.
            const bool ofTable = homes.m_Families.contains(lower);
            if (ofTable)
                ++byFamilies[homes.m_Families.value(lower)];
            else if (script != USCRIPT_COMMON && script != USCRIPT_INHERITED)
                ++byFamilies[CodePageScriptFamily(script)];
            else
                ++sharedLetters;
            word.append(QChar(lower));
            if (ofTable) {
                wordLanguages &= homes.m_Languages.value(lower);
                wordHasLetters = true;
            }
            // A letter drawn from no plain one is weighed as the misplaced are:
            // where the file's pairs would place a letter drawn from one.
            if (pairsKnown && pairs.Misplaced(before, c, after))
                ++wordMisplaced;
            else if (pairsKnown && script == USCRIPT_LATIN && !pairs.HeldPlain(c))
                ++wordOwnLetters;
            // "MŸller" and "ÉTienne" no more than "JŠger" are names as written.
            if (c.isUpper() && IsCodePageLetter(before)
                && (before.isLower() || (before.isUpper() && IsCodePageLetter(after) && after.isLower())))
                ++reading->m_CaseBreaks;
            const auto mixes = [c, script](QChar other) {
                return IsCodePageLetter(other) && CodePageLettersMix(c, script, other);
            };
            if ((isLetterAt(i - 1) && mixes(before)) || (isLetterAt(i + 1) && mixes(after)))
                ++reading->m_ScriptMixes;
            if (isLetterAt(i + 1)) {
                const auto known = finalForms.constFind(c.unicode());
                const bool isFinal = known != finalForms.cend()
                                         ? *known
                                         : *finalForms.insert(c.unicode(), IsCodePageFinalForm(c));
                if (isFinal)
                    ++reading->m_FinalsInWords;
            }
        } else if (IsCodePageCombiningMark(c)) {
            const QChar base = baseOf(i);
            if (!IsCodePageLetter(base))
                ++reading->m_MarksBeside;
            else if (!CodePageMarkFits(c, CodePageScriptOf(base)))
                ++reading->m_ScriptMixes;
        } else if (c.isSpace()) {
            endWord();
        } else if (IsCodePageMarkWithinNames(c)) {
            // A modifier letter apostrophe belongs between letters, not before one.
            if (c.unicode() == 0x02BC && IsCodePageLetter(before) != IsCodePageLetter(after))
                ++reading->m_MarksBeside;
        } else {
            // A run of such marks stands between the letters around it.
            const auto isMark = [](QChar m) { return m.unicode() >= 0x80 && !IsCodePageLetter(m) && !m.isSpace(); };
            qsizetype first = i;
            while (first > 0 && isMark(chars[first - 1]))
                --first;
            qsizetype last = i;
            while (last + 1 < size && isMark(chars[last + 1]))
                ++last;
            const QChar runBefore = first > 0 ? chars[first - 1] : QChar(u' ');
            const QChar runAfter = last + 1 < size ? chars[last + 1] : QChar(u' ');
            if (IsCodePageLetter(runBefore) && IsCodePageLetter(runAfter))
                ++reading->m_MarksInWords;
            else if (IsCodePageLetter(runBefore) || IsCodePageLetter(runAfter) || (i == last && last > first))
                ++reading->m_MarksBeside; // or a run of marks for a word of its own
        }
    }
    endWord();
    qint64 bestCovered = 0;
    for (size_t family = 0; family < std::size(kCodePageFamilyNames); ++family) {
        qint64 covered = 0;
        for (auto it = byFamilies.cbegin(); it != byFamilies.cend(); ++it) {
            if (it.key() < kCodePageScriptFamily && (it.key() & (quint32(1) << family)))
                covered += it.value();
        }
        if (covered > bestCovered) {
            bestCovered = covered;
            reading->m_Family = QString::fromLatin1(kCodePageFamilyNames[family]);
        }
    }
    for (auto it = byFamilies.cbegin(); it != byFamilies.cend(); ++it) {
        if (it.key() >= kCodePageScriptFamily && it.value() > bestCovered) {
            bestCovered = it.value();
            reading->m_Family = CodePageScriptFamilyName(it.key());
        }
    }
    reading->m_Foreign = reading->m_Letters - sharedLetters - bestCovered;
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

// The registry's name of a code page ICU names ("EUC-KR" is the toolkit's
// "windows-949"), or "" where the toolkit cannot decode it.
QString CodePageRegistryName(const char *name)
{
    const QTextCodec *codec = QTextCodec::codecForName(name);
    return codec ? QString::fromLatin1(codec->name()) : QString();
}

// The code pages ICU's detection stands for when it names one: itself and its
// twins.
QStringList CodePagesOfDetected(const char *detected)
{
    for (const auto &twins : kCodePageTwins) {
        for (const char *name : twins) {
            if (name && qstricmp(name, detected) == 0) {
                QStringList names;
                for (const char *twin : twins) {
                    if (twin)
                        names.append(CodePageRegistryName(twin));
                }
                return names;
            }
        }
    }
    // ICU's two ways of ordering Hebrew are one code page to the toolkit.
    return {CodePageRegistryName(detected)};
}

// Every code page ICU's detector can name, with the twins it cannot tell them
// from, in the registry's names; UTF-8 is not among them, since the bytes are
// no UTF-8.
QStringList CodePagesDetectable()
{
    QStringList names;
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UCharsetDetector, decltype(&ucsdet_close)> detector(ucsdet_open(&status), &ucsdet_close);
    if (U_FAILURE(status))
        return names;
    const std::unique_ptr<UEnumeration, decltype(&uenum_close)> all(
        ucsdet_getAllDetectableCharsets(detector.get(), &status), &uenum_close);
    if (U_FAILURE(status))
        return names;
    while (const char *name = uenum_next(all.get(), nullptr, &status)) {
        if (U_FAILURE(status))
            break;
        if (qstricmp(name, "UTF-8") == 0)
            continue;
        for (const QString &candidate : CodePagesOfDetected(name)) {
            if (!candidate.isEmpty() && !names.contains(candidate))
                names.append(candidate);
        }
    }
    return names;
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
        for (const QString &candidate : CodePagesOfDetected(name))
            confidences[candidate] = qMax(confidences.value(candidate), confidence);
    }
    return confidences;
}

// The script most of the letters beyond ASCII are of.
UScriptCode CodePageMainScript(const QString &text)
{
    QHash<int, qsizetype> letters;
    for (const QChar c : text) {
        if (c.unicode() >= 0x80 && c.isLetter())
            ++letters[CodePageScriptOf(c)];
    }
    const auto most = std::max_element(letters.cbegin(), letters.cend());
    return most == letters.cend() ? USCRIPT_COMMON : UScriptCode(most.key());
}

// Each code page the detection weighs, looked up once for the process: asking
// the toolkit by name compares every alias of every converter.
struct SCodePageCodec
{
    const QTextCodec *m_Codec = nullptr;
    bool m_OneByte = false;
};

SCodePageCodec CodePageCodec(const QString &name)
{
    static const QHash<QString, SCodePageCodec> codecs = [] {
        QHash<QString, SCodePageCodec> all;
        for (const QString &each : CCmnCodePageDetection::CandidateNames() + CCmnCodePageDetection::OfferedNames()) {
            if (const QTextCodec *codec = QTextCodec::codecForName(each.toLatin1()))
                all.insert(each, SCodePageCodec{codec, CmnIsOneByteCodec(*codec)});
        }
        return all;
    }();
    if (const auto it = codecs.constFind(name); it != codecs.cend())
        return *it;
    const QTextCodec *codec = QTextCodec::codecForName(name.toLatin1());
    return codec ? SCodePageCodec{codec, CmnIsOneByteCodec(*codec)} : SCodePageCodec{};
}

// Whether the code page reads the file's own bytes beyond ASCII, drawn at
// random into words, as clean letters, as one whose script's letters join in any
// order does: its clean reading of the file then proves nothing of the file.
bool CodePageReadsNoiseClean(const QTextCodec &codec, const QByteArray &highBytes,
                             const SCodePageLetterHomes &homes)
{
    if (highBytes.isEmpty())
        return false;
    QRandomGenerator random(20261216);
    QByteArray noise;
    for (int line = 1; line <= 40; ++line) {
        noise += QByteArray::number(line) + ';';
        for (int word = 0; word < 2; ++word) {
            if (word > 0)
                noise += ' ';
            for (int letter = 4 + int(random.bounded(6)); letter > 0; --letter)
                noise += highBytes.at(random.bounded(highBytes.size()));
        }
        noise += ";\r\n";
    }
    CCmnCodePageDetection::SReading reading;
    reading.m_Text = codec.toUnicode(noise);
    WeighCodePageReading(&reading, homes, false);
    return !reading.HoldsGarble() && !reading.HoldsStrangers();
}

// Whether the reading puts the file's letters where the file's own words put
// their plain letters better than the one taken does: fewer letters between two
// that their plain one is never beside, or drawn from no plain letter at all,
// and no more of the faults no name holds as written. The languages' letters
// are left out: made-up names are of no language, and a list's silence never
// stands against the file.
bool CodePagePlacesLettersBetter(const CCmnCodePageDetection::SReading &reading,
                                 const CCmnCodePageDetection::SReading &taken)
{
    return reading.m_Misplaced + reading.m_OwnLetters < taken.m_Misplaced + taken.m_OwnLetters
           && reading.m_Controls <= taken.m_Controls && reading.m_MarksInWords <= taken.m_MarksInWords
           && reading.m_ScriptMixes <= taken.m_ScriptMixes && reading.m_MarksBeside <= taken.m_MarksBeside
           && reading.m_CaseBreaks <= taken.m_CaseBreaks && reading.m_FinalsInWords <= taken.m_FinalsInWords
           && reading.m_MixedWords <= taken.m_MixedWords && reading.m_Letters > 0;
}

// Whether the file's own text weighs the reading no worse than the one taken,
// where the two read Latin letters alike but for which: no more faults of any
// kind, so that only the commonest page's lead and the detector, which weighs
// a few letters by chance, set them apart. Neither tells a name, and a short
// file of words of no language, or one whose marked letter's plain letter no
// word holds, leaves nothing else to weigh.
bool CodePageReadsAlikeByTheFile(const CCmnCodePageDetection::SReading &reading,
                                 const CCmnCodePageDetection::SReading &taken)
{
    if (reading.m_Text.size() != taken.m_Text.size() || reading.m_Letters == 0 || reading.Faults() > taken.Faults())
        return false;
    for (qsizetype at = 0; at < taken.m_Text.size(); ++at) {
        const QChar theirs = reading.m_Text.at(at);
        const QChar ours = taken.m_Text.at(at);
        if (theirs != ours
            && (!IsCodePageLetter(theirs) || !IsCodePageLetter(ours) || CodePageScriptOf(theirs) != USCRIPT_LATIN
                || CodePageScriptOf(ours) != USCRIPT_LATIN))
            return false;
    }
    return true;
}

// Whether the letter is one that no code page of a byte a character that the
// detector names holds (the Baltic "ņ", "ī"): only a code page it cannot name
// reads it.
bool IsCodePageLetterOfUnnamedOnly(QChar c)
{
    // The code pages and their letters stay as they are for the process's life.
    static const QSet<char16_t> named = [] {
        QSet<char16_t> letters;
        for (const QString &name : CCmnCodePageDetection::CandidateNames()) {
            const SCodePageCodec found = CodePageCodec(name);
            if (!found.m_Codec || !found.m_OneByte)
                continue;
            for (int byte = 0x80; byte < 0x100; ++byte) {
                for (const QChar read : found.m_Codec->toUnicode(QByteArray(1, char(byte))))
                    letters.insert(read.unicode());
            }
        }
        return letters;
    }();
    return c.unicode() >= 0x80 && IsCodePageLetter(c) && !named.contains(c.unicode());
}

// The code pages the detector cannot name stay among the readings only where
// they read the bytes nearly as well as the one taken, or place its letters
// better, and each of them then casts doubt on it. In another script, the
// file's own bytes shuffled must read as no clean text. In the taken one's
// script, the reading must hold a letter that no code page the detector names
// holds (the Baltic "ņ", "ī"), and the file's letter pairs, known, must show it
// placing the file's letters no worse than the one taken: one that holds none
// of them is the detector's to name, as one of its own code pages reads it as
// well, and without the pairs nothing tells its letters from the taken one's.
void KeepUnnamedThatCastDoubt(QList<CCmnCodePageDetection::SReading> *readings, qsizetype *taken,
                              const QByteArray &highByteLines, const SCodePageLetterHomes &homes,
                              const SCodePageLetterPairs &plainLines)
{
    QByteArray highBytes;
    std::copy_if(highByteLines.cbegin(), highByteLines.cend(), std::back_inserter(highBytes),
                 [](char c) { return uchar(c) >= 0x80; });
    const CCmnCodePageDetection::SReading takenReading = readings->at(*taken);
    const QString takenName = takenReading.m_CodecName;
    const double takenScore = takenReading.Score();
    const UScriptCode takenScript = CodePageMainScript(takenReading.m_Text);
    const bool pairsKnown = CodePageLetterPairs(takenReading.m_Text, plainLines).m_Count >= kCodePageLetterPairsKnown;
    const auto castsDoubtInTheScript = [pairsKnown, &takenReading](const CCmnCodePageDetection::SReading &reading) {
        return pairsKnown
               && reading.m_Misplaced + reading.m_OwnLetters <= takenReading.m_Misplaced + takenReading.m_OwnLetters
               && std::any_of(reading.m_Text.cbegin(), reading.m_Text.cend(), IsCodePageLetterOfUnnamedOnly);
    };
    QList<CCmnCodePageDetection::SReading> kept;
    for (CCmnCodePageDetection::SReading &reading : *readings) {
        if (reading.m_Unnamed
            && ((takenScore - reading.Score() >= kCodePageClearLead
                 && !CodePagePlacesLettersBetter(reading, takenReading))
                || (CodePageMainScript(reading.m_Text) == takenScript
                        ? !castsDoubtInTheScript(reading)
                        : CodePageReadsNoiseClean(*CodePageCodec(reading.m_CodecName).m_Codec, highBytes, homes))))
            continue;
        if (reading.m_CodecName == takenName)
            *taken = kept.size();
        kept.append(std::move(reading));
    }
    *readings = std::move(kept);
}

// The shape of a reading's lines: two lines and more, one separator that
// splits every line alike, and a first line that holds the reader's headings.
// A code page that keeps ASCII gives every reading of it one shape; one that
// does not (EBCDIC, BOCU-1) gives its lines their shape only where it is the
// file's.
constexpr double kCodePageShapeLines = 1.0;
constexpr double kCodePageShapeSeparator = 4.0;
constexpr double kCodePageShapeHeading = 2.0;

double CodePageShape(const QString &text, const TCmnKnownWord &known)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.size() < 2)
        lines = text.split(QLatin1Char('\r'));
    for (QString &line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    lines.removeIf([](const QString &line) { return line.isEmpty(); });
    if (lines.size() < 2)
        return 0.0;
    double shape = kCodePageShapeLines;
    for (const QChar separator : {QLatin1Char(';'), QLatin1Char(','), QLatin1Char('\t'), QLatin1Char('|')}) {
        const qsizetype count = lines.first().count(separator);
        if (count == 0 || std::any_of(lines.cbegin(), lines.cend(), [separator, count](const QString &line) {
                return line.count(separator) != count;
            }))
            continue;
        shape += kCodePageShapeSeparator;
        const QStringList headings = lines.first().split(separator);
        if (known && std::any_of(headings.cbegin(), headings.cend(), [&known](const QString &heading) {
                return known(heading.trimmed());
            }))
            shape += kCodePageShapeHeading;
        break;
    }
    return shape;
}

// Whether the reading holds control characters throughout, as bytes that are
// no text do in every code page: more than one character in so many.
constexpr qint64 kCodePageTextControlShare = 16;

bool CodePageReadsAsText(const CCmnCodePageDetection::SReading &reading)
{
    return (reading.m_Controls + reading.m_AsciiControls) * kCodePageTextControlShare <= reading.m_Text.size();
}

// The bytes of the file's head the trial of every code page offered weighs:
// enough lines to show their shape, few enough that a hundred code pages read
// them at once.
constexpr qsizetype kCodePageTrialBytes = 8 * 1024;

// A code page that neither the table nor ICU's detector names stands behind
// those that they do, where both read the bytes alike.
constexpr double kCodePageUnnamedPrior = -1.0;

// The bytes as the codec reads them, with the count of those it reports it
// cannot read: some put nothing in their place.
QString CodePageDecoded(const QTextCodec &codec, const QByteArray &bytes, qint64 *unreadable)
{
    QTextCodec::ConverterState state;
    QString text = codec.toUnicode(bytes.constData(), int(bytes.size()), &state);
    *unreadable = state.invalidChars;
    return text;
}

// Whether the reading is to be taken before the other: one that reads every
// byte before one the import would refuse the file in, then by score.
bool CodePageReadsBetter(const CCmnCodePageDetection::SReading &reading, const CCmnCodePageDetection::SReading &other)
{
    if ((reading.m_Unreadable == 0) != (other.m_Unreadable == 0))
        return reading.m_Unreadable == 0;
    return reading.Score() > other.Score();
}

QString CountedCodePageFaults(qint64 count, const char *one, const char *many)
{
    return QStringLiteral("%1 %2").arg(count).arg(QLatin1String(count == 1 ? one : many));
}

} // namespace

double CCmnCodePageDetection::SReading::Faults() const
{
    return 6.0 * m_Controls + 3.0 * m_MarksInWords + 3.0 * m_FinalsInWords + 1.0 * m_MarksBeside + 2.0 * m_CaseBreaks
           + 3.0 * m_ScriptMixes + 2.0 * m_Foreign + 2.0 * m_MixedWords + 1.0 * m_Unfitting + 2.0 * m_Misplaced
           + 1.0 * m_AsciiControls + 8.0 * m_BytesReadAway;
}

double CCmnCodePageDetection::SReading::Score() const
{
    // The detector is sure of ISO-8859-1 wherever the lines are mostly ASCII, as
    // the lines of names are: it weighs less than two faults.
    // A control of ASCII is pasted into a cell now and then: it weighs as a mark
    // standing oddly, and a code page that reads it away as a switch gains no
    // more than its letters show. A line end or separator read away splits
    // the lines otherwise than the file.
    return m_Prior + m_DetectorConfidence / 25.0 + m_Shape - Faults();
}

CCmnCodePageDetection::CCmnCodePageDetection(const QByteArray &highByteLines, bool crLineEnds, bool mixedUtf8,
                                             const TCmnKnownWord &known, bool wide, const QByteArray &head,
                                             bool headIsCut)
{
    const SCodePageLetterHomes homes = CodePageLetterHomes();
    // Every code page that keeps ASCII reads the plain lines alike; wide text
    // holds no line that a byte a character reads.
    const SCodePageLetterPairs plainLines = wide ? SCodePageLetterPairs() : CodePagePlainLinesPairs(head);
    // The NULs of wide text are evidence enough for the detector to weigh.
    const double detectorShare = wide ? 1.0 : CodePageDetectorShare(highByteLines);
    const QHash<QString, int> confidences = highByteLines.isEmpty() ? QHash<QString, int>()
                                                                    : CodePageDetectorConfidences(highByteLines);
    QStringList candidates = CandidateNames();
    const QSet<QString> named(candidates.cbegin(), candidates.cend());
    // The code pages offered that the detector cannot name stand behind those
    // it can: one of them may read the bytes cleanly in a script that no named
    // one reads them in (kana in Big5-HKSCS, Hebrew in SCSU).
    for (const QString &name : OfferedNames()) {
        if (!named.contains(name))
            candidates.append(name);
    }
    if (!wide)
        candidates.removeIf(IsWideCodePage);
    QSet<QString> weighed;
    for (const QString &name : std::as_const(candidates)) {
        const SCodePageCodec found = CodePageCodec(name);
        const QTextCodec *codec = found.m_Codec;
        if (!codec || codec->mibEnum() == 106)
            continue;
        const auto own = std::find_if(std::cbegin(kCodePageCandidates), std::cend(kCodePageCandidates),
                                      [&name](const SCodePageCandidate &c) { return name == QLatin1String(c.m_Name); });
        const double prior = own != std::cend(kCodePageCandidates) ? own->m_Prior
                             : found.m_OneByte                     ? 0.0
                                                                   : kCodePageMultibytePrior;
        SReading reading;
        reading.m_CodecName = QString::fromLatin1(codec->name());
        if (weighed.contains(reading.m_CodecName))
            continue;
        weighed.insert(reading.m_CodecName);
        reading.m_Text = CodePageDecoded(*codec, highByteLines, &reading.m_Unreadable);
        reading.m_Prior = prior;
        reading.m_Unnamed = !named.contains(name);
        // One that reads a character no name holds casts no doubt: not weighed.
        if (reading.m_Unnamed && std::any_of(reading.m_Text.cbegin(), reading.m_Text.cend(), IsCodePageControl))
            continue;
        if (crLineEnds && reading.m_CodecName == QLatin1String("macintosh"))
            reading.m_Prior += kCodePageMacLineEndPrior;
        reading.m_DetectorConfidence = qRound(detectorShare * confidences.value(reading.m_CodecName));
        WeighCodePageReading(&reading, homes, wide, plainLines);
        if (reading.m_Unnamed && (reading.HoldsGarble() || reading.HoldsStrangers()))
            continue;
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
        // A UTF-8 character that stands oddly among its neighbours is two
        // letters of a code page by chance.
        mixed.m_Prior = kCodePageMixedUtf8Prior;
        // Its other bytes are read as Windows-1252's, which the detector weighs.
        mixed.m_DetectorConfidence = qRound(detectorShare * confidences.value(QStringLiteral("windows-1252")));
        WeighCodePageReading(&mixed, homes, wide, plainLines);
        if (mixed.HoldsGarble() || mixed.m_MarksBeside > 0)
            mixed.m_Prior = 0.0;
        m_Readings.append(mixed);
    }
    for (qsizetype i = 1; i < m_Readings.size(); ++i) {
        if (!m_Readings.at(i).m_Unnamed && CodePageReadsBetter(m_Readings.at(i), m_Readings.at(m_Taken)))
            m_Taken = i;
    }
    KeepUnnamedThatCastDoubt(&m_Readings, &m_Taken, highByteLines, homes, plainLines);
    if (!wide && (Taken().HoldsGarble() || Taken().HoldsStrangers()))
        TryEveryCodePage(highByteLines, head, headIsCut, crLineEnds, mixedUtf8, known);
    if (m_TrialsBest) {
        // No code page reads the bytes as text but by trial: none is proven.
        Weigh({});
        m_InDoubt = true;
        return;
    }
    Weigh(known);
}

void CCmnCodePageDetection::TryEveryCodePage(const QByteArray &highByteLines, const QByteArray &head, bool headIsCut,
                                             bool crLineEnds, bool mixedUtf8, const TCmnKnownWord &known)
{
    // A code page that keeps no ASCII (EBCDIC) shows in the head as it stands;
    // one that does shows in its lines beyond ASCII wherever they lie.
    const bool headBeyondAscii = std::any_of(head.cbegin(), head.cend(), [](char c) { return uchar(c) >= 0x80; });
    QByteArray sample = headBeyondAscii ? head : highByteLines;
    bool cut = headBeyondAscii && headIsCut;
    if (sample.size() > kCodePageTrialBytes) {
        sample.truncate(kCodePageTrialBytes);
        cut = true;
    }
    if (sample.isEmpty())
        return;
    const SCodePageLetterHomes homes = CodePageLetterHomes();
    const double detectorShare = CodePageDetectorShare(sample);
    const QHash<QString, int> confidences = CodePageDetectorConfidences(sample);
    const QStringList named = CandidateNames();
    QList<SReading> trial;
    const auto isStructure = [](auto c) { return c == '\n' || c == '\r' || c == '\t' || c == ';' || c == ','; };
    const auto structure = std::count_if(sample.cbegin(), sample.cend(), isStructure);
    const auto weigh = [&](SReading reading) {
        const auto read = std::count_if(reading.m_Text.cbegin(), reading.m_Text.cend(), [&isStructure](QChar c) {
            return c.unicode() < 0x80 && isStructure(char(c.unicode()));
        });
        reading.m_BytesReadAway = qMax<qint64>(0, structure - read);
        // A reading of control characters throughout is weighed by them alone:
        // bytes that are no text would otherwise be weighed a hundred times over.
        for (const QChar c : std::as_const(reading.m_Text)) {
            if (IsCodePageControl(c))
                ++reading.m_Controls;
            else if (c.unicode() != 0 && c.unicode() < 0x20 && c != QLatin1Char('\t') && c != QLatin1Char('\n')
                     && c != QLatin1Char('\r'))
                ++reading.m_AsciiControls;
        }
        if (!CodePageReadsAsText(reading)) {
            trial.append(std::move(reading));
            return;
        }
        reading.m_Controls = 0;
        reading.m_AsciiControls = 0;
        // A line cut short by the sample's end is no shape of the file's.
        if (cut) {
            const qsizetype end = reading.m_Text.lastIndexOf(QLatin1Char('\n'));
            if (end >= 0)
                reading.m_Text.truncate(end + 1);
        }
        WeighCodePageReading(&reading, homes, false);
        reading.m_Shape = CodePageShape(reading.m_Text, known);
        trial.append(std::move(reading));
    };
    for (const QString &name : OfferedNames()) {
        const SCodePageCodec found = CodePageCodec(name);
        const QTextCodec *codec = found.m_Codec;
        // UTF-8 stands in the mixed reading where the bytes hold it; wide text
        // would read pairs of letters as ideographs.
        if (!codec || codec->mibEnum() == 106 || IsWideCodePage(name))
            continue;
        const auto own = std::find_if(std::cbegin(kCodePageCandidates), std::cend(kCodePageCandidates),
                                      [&name](const SCodePageCandidate &c) { return name == QLatin1String(c.m_Name); });
        SReading reading;
        reading.m_CodecName = name;
        reading.m_Text = CodePageDecoded(*codec, sample, &reading.m_Unreadable);
        // A character cut by the sample's end is no byte the codec cannot read.
        if (cut)
            (void)CodePageDecoded(*codec, sample.first(sample.lastIndexOf('\n') + 1), &reading.m_Unreadable);
        reading.m_Prior = own != std::cend(kCodePageCandidates) ? own->m_Prior
                          : found.m_OneByte                     ? 0.0
                                                                : kCodePageMultibytePrior;
        if (!named.contains(name))
            reading.m_Prior += kCodePageUnnamedPrior;
        if (crLineEnds && name == QLatin1String("macintosh"))
            reading.m_Prior += kCodePageMacLineEndPrior;
        reading.m_DetectorConfidence = qRound(detectorShare * confidences.value(name));
        weigh(std::move(reading));
    }
    if (mixedUtf8) {
        SReading mixed;
        mixed.m_CodecName = QString::fromLatin1(kCodePageMixedUtf8);
        mixed.m_Text = CmnDecodeUtf8WithFallback(sample.constData(), sample.size());
        mixed.m_Prior = kCodePageMixedUtf8Prior;
        mixed.m_DetectorConfidence = qRound(detectorShare * confidences.value(QStringLiteral("windows-1252")));
        weigh(std::move(mixed));
        if (trial.last().HoldsGarble() || trial.last().m_MarksBeside > 0)
            trial.last().m_Prior = 0.0;
    }
    if (trial.isEmpty())
        return;
    qsizetype best = 0;
    for (qsizetype i = 1; i < trial.size(); ++i) {
        if (CodePageReadsBetter(trial.at(i), trial.at(best)))
            best = i;
    }
    // Where the trial finds the one taken best, it stands as it was weighed.
    if (trial.at(best).m_CodecName == Taken().m_CodecName)
        return;
    m_ReadsAsText = std::any_of(trial.cbegin(), trial.cend(), CodePageReadsAsText);
    m_Readings = trial;
    m_Taken = best;
    m_TrialsBest = true;
}

void CCmnCodePageDetection::Weigh(const TCmnKnownWord &known)
{
    m_Near.clear();
    m_Rival = -1;
    for (qsizetype i = 0; i < m_Readings.size(); ++i) {
        const SReading &reading = m_Readings.at(i);
        if (i == m_Taken || reading.m_Text == Taken().m_Text)
            continue;
        if (m_Rival < 0 || reading.Score() > Rival().Score())
            m_Rival = i;
        // One that places the file's letters better casts doubt however far
        // behind the languages' letters and the detector leave it; so does
        // one the file weighs alike (see CodePageReadsAlikeByTheFile).
        if (Taken().Score() - reading.Score() < kCodePageClearLead || CodePagePlacesLettersBetter(reading, Taken())
            || CodePageReadsAlikeByTheFile(reading, Taken()))
            m_Near.append(i);
    }
    std::sort(m_Near.begin(), m_Near.end(),
              [this](qsizetype a, qsizetype b) { return m_Readings.at(a).Score() > m_Readings.at(b).Score(); });
    // Two readings of one text are one: the first of them speaks for both.
    QList<qsizetype> distinct;
    for (const qsizetype i : std::as_const(m_Near)) {
        if (std::none_of(distinct.cbegin(), distinct.cend(),
                         [&](qsizetype other) { return m_Readings.at(other).m_Text == m_Readings.at(i).m_Text; }))
            distinct.append(i);
    }
    m_Near = distinct;
    // A letter standing where its plain one never does leaves the reading
    // unproven, however far it leads: another code page may read it better.
    m_InDoubt = !m_Near.isEmpty() || Taken().HoldsGarble() || Taken().HoldsStrangers() || Taken().m_Misplaced > 0;
    if (m_Near.isEmpty() || !known)
        return;
    // Letters alone leave it open; a word the reader knows is the file's own.
    const QStringList taken = KnownWords(Taken(), known);
    const QStringList rival = KnownWords(Rival(), known);
    if (taken.size() == rival.size())
        return;
    if (rival.size() > taken.size()) {
        m_Taken = m_Rival;
        // The one it gave way to is the rival now, and the others near are
        // weighed against the one taken as before.
        Weigh({});
    }
    m_KnownWords = std::max(taken, rival,
                            [](const QStringList &a, const QStringList &b) { return a.size() < b.size(); });
    m_InDoubt = Taken().HoldsGarble() || Taken().HoldsStrangers() || Taken().m_Misplaced > 0;
    m_Near.clear();
}

CCmnCodePageDetection CCmnCodePageDetection::OfScan(const CCmnUtf8Scanner &scan, const TCmnKnownWord &known)
{
    if (scan.HoldsWideText())
        return CCmnCodePageDetection(scan.Head(), false, scan.MultibyteCount() > 0, known, true);
    // Text of seven bits whose escapes switch to the letters is weighed as it
    // stands too: no byte of it is beyond ASCII.
    if (scan.IsValid() && scan.MultibyteCount() == 0 && scan.HoldsEscapes())
        return CCmnCodePageDetection(scan.Head(), false, false, known);
    return CCmnCodePageDetection(scan.HighByteLines() + scan.Utf8Lines(), scan.HighByteLinesEndInCr(),
                                 scan.MultibyteCount() > 0, known, false, scan.Head(),
                                 scan.Size() > scan.Head().size());
}

QStringList CCmnCodePageDetection::OfferedNames()
{
    // The toolkit's code pages stay as they are for the process's life, and
    // asking for them compares every alias of every converter.
    static const QStringList offered = [] {
        QStringList names;
        for (const int mib : QTextCodec::availableMibs()) {
            if (const QTextCodec *codec = QTextCodec::codecForMib(mib)) {
                const QString name = QString::fromLatin1(codec->name());
                if (!names.contains(name))
                    names.append(name);
            }
        }
        return names;
    }();
    return offered;
}

QString CCmnCodePageDetection::NotText() const
{
    if (m_ReadsAsText)
        return QString();
    return QStringLiteral("%1, the code page that reads it best, reads %2 control characters among its first %3 "
                          "characters")
        .arg(Taken().m_CodecName)
        .arg(Taken().m_Controls + Taken().m_AsciiControls)
        .arg(Taken().m_Text.size());
}

QStringList CCmnCodePageDetection::CandidateNames()
{
    // The table and ICU's detector are the same for the process's life.
    static const QStringList candidates = [] {
        QStringList names;
        for (const SCodePageCandidate &candidate : kCodePageCandidates)
            names.append(QString::fromLatin1(candidate.m_Name));
        for (const QString &name : CodePagesDetectable()) {
            if (!names.contains(name))
                names.append(name);
        }
        return names;
    }();
    return candidates;
}

QStringList CCmnCodePageDetection::NearNames() const
{
    QStringList names;
    for (const qsizetype i : m_Near)
        names.append(m_Readings.at(i).m_CodecName);
    return names;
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
        // A word of letters: a sign among them is no word a reader knows,
        // however a lenient match takes it.
        bool letters = true;
        for (; end < text.size() && !IsCodePageWordStop(text.at(end)); ++end) {
            const QChar c = text.at(end);
            beyondAscii = beyondAscii || c.unicode() >= 0x80;
            letters = letters
                      && (c.unicode() < 0x80 || IsCodePageLetter(c) || IsCodePageCombiningMark(c)
                          || IsCodePageMarkWithinNames(c));
        }
        if (beyondAscii && letters) {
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
    if (reading.m_FinalsInWords > 0)
        faults << CountedCodePageFaults(reading.m_FinalsInWords, "letter of a word's end inside a word",
                                        "letters of a word's end inside words");
    if (reading.m_CaseBreaks > 0)
        faults << CountedCodePageFaults(reading.m_CaseBreaks, "capital after a small letter",
                                        "capitals after small letters");
    if (reading.m_ScriptMixes > 0)
        faults << CountedCodePageFaults(reading.m_ScriptMixes, "letter beside one of another alphabet",
                                        "letters beside ones of another alphabet");
    if (reading.m_Foreign > 0)
        faults << CountedCodePageFaults(reading.m_Foreign, "letter foreign to", "letters foreign to") + QLatin1Char(' ')
                      + (reading.m_Family.isEmpty() ? QStringLiteral("the languages of its code page")
                                                    : reading.m_Family);
    if (reading.m_Unfitting > 0 && !reading.m_Language.isEmpty())
        faults << CountedCodePageFaults(reading.m_Unfitting, "letter foreign to", "letters foreign to")
                      + QLatin1Char(' ') + reading.m_Language;
    if (reading.m_Misplaced > 0)
        faults << CountedCodePageFaults(reading.m_Misplaced,
                                        "letter between two that its plain letter is beside nowhere else",
                                        "letters between two that their plain letters are beside nowhere else");
    if (reading.m_OwnLetters > 0)
        faults << CountedCodePageFaults(reading.m_OwnLetters, "letter drawn from no plain letter",
                                        "letters drawn from no plain letter");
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
    // Each reading's lines, set beside the other's line by line: a code page of
    // two bytes a character reads a line to another length.
    const QStringList mine = Taken().m_Text.split(QLatin1Char('\n'));
    const QStringList others = other.m_Text.split(QLatin1Char('\n'));
    const auto wordsOf = [](const QString &line) {
        QStringList words;
        QString word;
        for (const QChar c : line) {
            if (!IsCodePageWordStop(c)) {
                word.append(c);
            } else if (!word.isEmpty()) {
                words.append(word);
                word.clear();
            }
        }
        if (!word.isEmpty())
            words.append(word);
        return words;
    };
    // A name shows a misreading best: a word of the rows rather than of the
    // heading line, where the lines hold both.
    const qsizetype lines = qMin(mine.size(), others.size());
    const qsizetype rows = lines > 1 ? 1 : 0;
    for (const qsizetype from : {rows, qsizetype(0)}) {
        for (qsizetype line = from; line < lines; ++line) {
            if (mine.at(line) == others.at(line))
                continue;
            const QStringList myWords = wordsOf(mine.at(line));
            const QStringList theirWords = wordsOf(others.at(line));
            for (qsizetype word = 0; word < qMax(myWords.size(), theirWords.size()); ++word) {
                if (myWords.value(word) == theirWords.value(word))
                    continue;
                *taken = myWords.value(word);
                *theirs = theirWords.value(word);
                return !taken->isEmpty() && !theirs->isEmpty();
            }
        }
    }
    return false;
}

QString CCmnCodePageDetection::Doubt() const
{
    if (!m_InDoubt)
        return QString();
    if (m_TrialsBest) {
        QString doubt = QStringLiteral("it was read as %1, the code page of all those offered that reads it best, "
                                       "since none that the detector of code pages names reads it as text")
                            .arg(Taken().m_CodecName);
        if (const QString faults = Faults(Taken()); !faults.isEmpty())
            doubt += QStringLiteral(", though it reads %1").arg(faults);
        if (m_Rival >= 0)
            doubt += QStringLiteral("; %1 reads it next best%2").arg(Rival().m_CodecName, Example());
        return doubt;
    }
    if (m_Near.isEmpty()) {
        const QString faults = Faults(Taken());
        return QStringLiteral("it was read as %1, which no other code page reads better, but it reads %2")
            .arg(Taken().m_CodecName,
                 faults.isEmpty() ? QStringLiteral("its characters beyond ASCII as marks, not letters") : faults);
    }
    const QStringList near = NearNames();
    const QString names = near.size() == 1 ? near.first()
                                           : near.mid(0, near.size() - 1).join(QStringLiteral(", "))
                                                 + QStringLiteral(" and ") + near.last();
    return QStringLiteral("it was read as %1, but %2 %3 it nearly as well%4")
        .arg(Taken().m_CodecName, names, QLatin1String(near.size() == 1 ? "reads" : "read"), Example());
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
    if (!m_KnownWords.isEmpty())
        return KnownWordsNote();
    if (m_InDoubt) {
        return QStringLiteral("The file is not UTF-8 and its code page is in doubt: %1; choose the file's encoding on "
                              "the \"%2\" page if its names read wrong")
            .arg(Doubt(), encodingPage);
    }
    if (m_Rival < 0) {
        return QStringLiteral("The file is not UTF-8 and was read as %1, which every other code page of its kind "
                              "reads alike")
            .arg(taken.m_CodecName);
    }
    const SReading &rival = Rival();
    const QString example = Example();
    QString letters;
    if (taken.m_Letters == 0)
        letters = QStringLiteral("its characters beyond ASCII as marks, not letters");
    else if (taken.m_Foreign == 0)
        letters = QStringLiteral("every letter beyond ASCII in it (%1) as a letter of %2")
                      .arg(taken.m_Letters)
                      .arg(taken.m_Family);
    else
        letters = QStringLiteral("%1 of its %2 letters beyond ASCII as letters of %3")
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
