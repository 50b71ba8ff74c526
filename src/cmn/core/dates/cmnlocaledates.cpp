#include "cmnlocaledates.h"

#include "cmncalendars.h"
#include "cmnlocaledatewriter.h"

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <algorithm>

#include <memory>

namespace {

constexpr QStringView kLocaleDatesPrefix = u"locale:";
// A date with its month in words and a mark or two is short; a longer cell is
// a note, and is not cut.
constexpr qsizetype kLocaleDatesLongest = 64;
// The date every form is probed with, in each month: its day and year are
// numbers no month takes, so each number of the text says which part it is.
constexpr int kLocaleDatesProbeDay = 27;
constexpr int kLocaleDatesProbeYear = 2034;
// Cuts mark a number and the start of a word by characters no text holds.
constexpr QChar kLocaleDatesNumber = QChar(1);
constexpr QChar kLocaleDatesWord = QChar(2);

// The character at i, and its length: digits and letters of some scripts lie
// beyond the first 65,536 and take two.
char32_t LocaleDatesCodePoint(QStringView text, qsizetype i, qsizetype *length)
{
    const QChar c = text[i];
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
        *length = 2;
        return QChar::surrogateToUcs4(c, text[i + 1]);
    }
    *length = 1;
    return c.unicode();
}

bool LocaleDatesInWord(char32_t c)
{
    return QChar::isLetter(c) || QChar::isMark(c);
}

} // namespace

const CCmnLocaleDates &CCmnLocaleDates::Table()
{
    // Immutable once built; the first caller pays for it, and only an import
    // whose dates no shape of numbers reads asks for it.
    static const CCmnLocaleDates table;
    return table;
}

CCmnLocaleDates::CCmnLocaleDates()
{
    int32_t count = 0;
    const icu::Locale *locales = icu::Locale::getAvailableLocales(count);
    // Where several locales write a date alike, the first names the form: the
    // languages ICU knows in the most territories first, each before its
    // territories' variants, so that "Mar 21, 1984" reads as English writes it.
    QHash<QByteArray, int> territories;
    for (int32_t i = 0; i < count; ++i)
        ++territories[QByteArray(locales[i].getLanguage())];
    std::vector<const icu::Locale *> ordered;
    ordered.reserve(size_t(count));
    for (int32_t i = 0; i < count; ++i)
        ordered.push_back(&locales[i]);
    std::stable_sort(ordered.begin(), ordered.end(), [&territories](const icu::Locale *a, const icu::Locale *b) {
        const int spreadA = territories.value(QByteArray(a->getLanguage()));
        const int spreadB = territories.value(QByteArray(b->getLanguage()));
        if (spreadA != spreadB)
            return spreadA > spreadB;
        return qstrcmp(a->getName(), b->getName()) < 0;
    });
    for (const icu::Locale *locale : ordered)
        AddLocale(locale->getName());
}

void CCmnLocaleDates::AddLocale(const char *name)
{
    const QString locale = QString::fromLatin1(name);
    QStringList patterns;
    for (const icu::DateFormat::EStyle style :
         {icu::DateFormat::kLong, icu::DateFormat::kMedium, icu::DateFormat::kShort}) {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale gregorian(name);
        gregorian.setKeywordValue("calendar", "gregorian", status);
        const std::unique_ptr<icu::DateFormat> format(icu::DateFormat::createDateInstance(style, gregorian));
        const auto *simple = dynamic_cast<const icu::SimpleDateFormat *>(format.get());
        if (U_FAILURE(status) || !simple)
            continue;
        icu::UnicodeString icuPattern;
        simple->toPattern(icuPattern);
        const QString pattern(reinterpret_cast<const QChar *>(icuPattern.getBuffer()), icuPattern.length());
        if (patterns.contains(pattern))
            continue;
        patterns.append(pattern);
        const QString formatText = MakeFormat(locale, pattern);
        format->setTimeZone(*icu::TimeZone::getGMT());
        const int form = int(m_Forms.size());
        bool any = false;
        char32_t zero = 0;
        for (int month = 1; month <= 12; ++month) {
            icu::UnicodeString text;
            format->format(CmnLocaleDateMoment(kLocaleDatesProbeDay, month, kLocaleDatesProbeYear), text);
            SNumbers numbers;
            const QString cut = Cut(QStringView(reinterpret_cast<const QChar *>(text.getBuffer()), text.length()),
                                    &numbers);
            if (cut.isEmpty())
                continue;
            SEntry entry;
            entry.m_Form = form;
            entry.m_Numbers = quint8(numbers.m_Count);
            bool day = false;
            bool monthNumber = false;
            bool year = false;
            bool known = true;
            for (int n = 0; n < numbers.m_Count && known; ++n) {
                const int value = numbers.m_Values[size_t(n)];
                if (value == kLocaleDatesProbeDay && !day) {
                    entry.m_Roles[size_t(n)] = RoleDay;
                    day = true;
                } else if (value == month && !monthNumber) {
                    entry.m_Roles[size_t(n)] = RoleMonth;
                    monthNumber = true;
                } else if (value == kLocaleDatesProbeYear && numbers.m_Lengths[size_t(n)] == 4 && !year) {
                    entry.m_Roles[size_t(n)] = RoleYear;
                    year = true;
                } else {
                    known = false;
                }
            }
            // A year of two digits, a weekday or an era's number leaves the
            // date to other shapes; a month neither in numbers nor in words
            // cannot be read.
            if (!known || !day || !year || (!monthNumber && !cut.contains(kLocaleDatesWord)))
                continue;
            entry.m_Month = monthNumber ? 0 : quint8(month);
            m_ReadingByFormCut.insert(FormCut(cut, form), AddReading(cut, entry));
            any = true;
            zero = numbers.m_Zero;
        }
        if (any) {
            m_Forms.push_back(SForm{formatText, zero});
            m_FormsByFormat.insert(formatText, form);
        }
    }
}

// Each reading of a cut once, with every form that writes it, in the table's order.
int CCmnLocaleDates::AddReading(const QString &cut, const SEntry &entry)
{
    const int at = int(m_Entries.size());
    const auto first = m_FirstEntryByCut.constFind(cut);
    if (first == m_FirstEntryByCut.cend()) {
        m_FirstEntryByCut.insert(cut, at);
        m_Entries.push_back(entry);
        m_FormsOfReading.push_back({entry.m_Form});
        return at;
    }
    int e = first.value();
    for (;; e = m_Entries[size_t(e)].m_Next) {
        if (SameReading(m_Entries[size_t(e)], entry)) {
            std::vector<int> &forms = m_FormsOfReading[size_t(e)];
            if (forms.back() != entry.m_Form)
                forms.push_back(entry.m_Form);
            return e;
        }
        if (m_Entries[size_t(e)].m_Next < 0)
            break;
    }
    m_Entries[size_t(e)].m_Next = at;
    m_Entries.push_back(entry);
    m_FormsOfReading.push_back({entry.m_Form});
    return at;
}

QString CCmnLocaleDates::FormCut(const QString &cut, int form)
{
    return cut + QChar(char16_t(form >> 16)) + QChar(char16_t(form & 0xffff));
}

bool CCmnLocaleDates::SameReading(const SEntry &a, const SEntry &b)
{
    return a.m_Month == b.m_Month && a.m_Numbers == b.m_Numbers && a.m_Roles == b.m_Roles;
}

QString CCmnLocaleDates::Cut(QStringView value, SNumbers *numbers)
{
    const qsizetype size = value.size();
    if (size > kLocaleDatesLongest)
        return {};
    QString cut;
    cut.reserve(size + 4);
    qsizetype length = 0;
    for (qsizetype i = 0; i < size;) {
        char32_t c = LocaleDatesCodePoint(value, i, &length);
        if (QChar::isDigit(c)) {
            if (numbers->m_Count == 0)
                numbers->m_Zero = c - char32_t(QChar::digitValue(c));
            int number = 0;
            int digits = 0;
            for (; i < size && QChar::isDigit(c = LocaleDatesCodePoint(value, i, &length)); i += length) {
                if (++digits > 4)
                    return {};
                number = number * 10 + QChar::digitValue(c);
            }
            if (numbers->m_Count == 3)
                return {};
            numbers->m_Values[size_t(numbers->m_Count)] = number;
            numbers->m_Lengths[size_t(numbers->m_Count)] = digits;
            ++numbers->m_Count;
            cut += kLocaleDatesNumber;
        } else if (LocaleDatesInWord(c)) {
            // Vowel signs are marks, not letters: they belong to the word.
            const qsizetype start = i;
            while (i < size && LocaleDatesInWord(LocaleDatesCodePoint(value, i, &length)))
                i += length;
            cut += kLocaleDatesWord;
            cut += value.mid(start, i - start).toString().toCaseFolded();
        } else {
            // Blanks of any width, and the marks that only set the direction
            // of right-to-left text, are how a date is laid out, not written.
            if (!QChar::isSpace(c) && QChar::category(c) != QChar::Other_Format)
                cut += value.mid(i, length);
            i += length;
        }
    }
    return cut;
}

bool CCmnLocaleDates::MayBeLocaleDate(QStringView value)
{
    if (value.size() > kLocaleDatesLongest)
        return false;
    int groups = 0;
    bool year = false;
    qsizetype length = 0;
    for (qsizetype i = 0; i < value.size();) {
        if (!QChar::isDigit(LocaleDatesCodePoint(value, i, &length))) {
            i += length;
            continue;
        }
        int digits = 0;
        for (; i < value.size() && QChar::isDigit(LocaleDatesCodePoint(value, i, &length)); i += length)
            ++digits;
        if (digits > 4 || ++groups > 3)
            return false;
        year = year || digits >= 3;
    }
    return groups >= 2 && year;
}

bool CCmnLocaleDates::ReadEntry(const SEntry &entry, int reading, const SNumbers &numbers, SRead *read)
{
    if (numbers.m_Count != entry.m_Numbers)
        return false;
    int day = 0;
    int month = entry.m_Month;
    int year = 0;
    for (int n = 0; n < numbers.m_Count; ++n) {
        const int value = numbers.m_Values[size_t(n)];
        const int length = numbers.m_Lengths[size_t(n)];
        switch (entry.m_Roles[size_t(n)]) {
        case RoleDay:
            if (length > 2)
                return false;
            day = value;
            break;
        case RoleMonth:
            if (length > 2)
                return false;
            month = value;
            break;
        case RoleYear:
            // A year as the locales write it: all its digits, three for the
            // years before 1000.
            if (length < 3)
                return false;
            year = value;
            break;
        }
    }
    if (year <= 0 || month < 1 || month > 12 || day < 1 || day > CmnGregorianMonthLength(month, year))
        return false;
    read->m_Day = day;
    read->m_Month = month;
    read->m_Year = year;
    read->m_Form = entry.m_Form;
    read->m_Reading = reading;
    return true;
}

void CCmnLocaleDates::CountForms(const SRead &read, std::vector<qsizetype> *counts) const
{
    counts->resize(m_Forms.size());
    // A column's numbers come back as written only in their own digits: the
    // forms that write those count, and all the others only where none does.
    for (const bool anyDigits : {false, true}) {
        bool counted = false;
        int place = 0;
        for (int e = read.m_Cut; e >= 0 && place < 32; e = m_Entries[size_t(e)].m_Next, ++place) {
            if (!(read.m_Fitting & (1U << place)))
                continue;
            for (const int form : m_FormsOfReading[size_t(e)]) {
                if (anyDigits || m_Forms[size_t(form)].m_Zero == read.m_Zero) {
                    ++(*counts)[size_t(form)];
                    counted = true;
                }
            }
        }
        if (counted)
            return;
    }
}

// Only cuts with more than one reading walk further than their first: most
// cells cost nothing beyond the hash look-up.
bool CCmnLocaleDates::RivalReadsOtherwise(int first, const SRead &read, const SNumbers &numbers,
                                          const std::vector<int> &rivals) const
{
    for (int e = first; e >= 0; e = m_Entries[size_t(e)].m_Next) {
        SRead other;
        if (e == read.m_Reading || !ReadEntry(m_Entries[size_t(e)], e, numbers, &other)
            || (other.m_Day == read.m_Day && other.m_Month == read.m_Month && other.m_Year == read.m_Year))
            continue;
        const std::vector<int> &forms = m_FormsOfReading[size_t(e)];
        if (std::any_of(forms.cbegin(), forms.cend(),
                        [&rivals](int form) { return std::binary_search(rivals.cbegin(), rivals.cend(), form); }))
            return true;
    }
    return false;
}

CCmnLocaleDates::SRead CCmnLocaleDates::Read(QStringView value, int preferredForm, const std::vector<int> &rivals) const
{
    SRead read;
    if (!MayBeLocaleDate(value))
        return read;
    // Files from other systems may write letters and their accents apart;
    // the forms are written composed.
    const bool ascii = std::all_of(value.cbegin(), value.cend(), [](QChar c) { return c.unicode() < 0x80; });
    const QString composed = ascii ? QString() : value.toString().normalized(QString::NormalizationForm_C);
    SNumbers numbers;
    const QString cut = Cut(ascii ? value : QStringView(composed), &numbers);
    const auto first = m_FirstEntryByCut.constFind(cut);
    if (cut.isEmpty() || first == m_FirstEntryByCut.cend())
        return read;
    if (preferredForm >= 0) {
        const int reading = m_ReadingByFormCut.value(FormCut(cut, preferredForm), -1);
        if (reading >= 0 && ReadEntry(m_Entries[size_t(reading)], reading, numbers, &read)) {
            read.m_Form = preferredForm;
            read.m_Zero = numbers.m_Zero;
            read.m_OtherDigits = m_Forms[size_t(preferredForm)].m_Zero != numbers.m_Zero;
            read.m_Disputed = !rivals.empty() && RivalReadsOtherwise(first.value(), read, numbers, rivals);
            return read;
        }
    }
    // The first reading the numbers fit; disputed where another fits as a
    // different date. Each that fits is marked, for the forms it counts.
    quint32 fitting = 0;
    int place = 0;
    for (int e = first.value(); e >= 0 && place < 32; e = m_Entries[size_t(e)].m_Next, ++place) {
        SRead other;
        if (!ReadEntry(m_Entries[size_t(e)], e, numbers, &other))
            continue;
        fitting |= 1U << place;
        if (read.m_Form < 0)
            read = other;
        else if (other.m_Day != read.m_Day || other.m_Month != read.m_Month || other.m_Year != read.m_Year)
            read.m_Disputed = true;
    }
    read.m_Cut = first.value();
    read.m_Fitting = fitting;
    read.m_Zero = numbers.m_Zero;
    read.m_OtherDigits = read.m_Form >= 0 && m_Forms[size_t(read.m_Form)].m_Zero != numbers.m_Zero;
    return read;
}

bool CCmnLocaleDates::IsLocaleFormat(QStringView format)
{
    return format.startsWith(kLocaleDatesPrefix) && format.indexOf(u':', kLocaleDatesPrefix.size()) > 0;
}

QString CCmnLocaleDates::LocaleOfFormat(QStringView format)
{
    if (!IsLocaleFormat(format))
        return {};
    const qsizetype end = format.indexOf(u':', kLocaleDatesPrefix.size());
    return format.mid(kLocaleDatesPrefix.size(), end - kLocaleDatesPrefix.size()).toString();
}

QString CCmnLocaleDates::PatternOfFormat(QStringView format)
{
    if (!IsLocaleFormat(format))
        return {};
    return format.mid(format.indexOf(u':', kLocaleDatesPrefix.size()) + 1).toString();
}

QString CCmnLocaleDates::MakeFormat(const QString &locale, const QString &pattern)
{
    return kLocaleDatesPrefix.toString() + locale + u':' + pattern;
}
