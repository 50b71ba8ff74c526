/*
 * Writes a CCmnDate in a "locale:" format through ICU's formatter for that locale and pattern. The
 * constructor splits the format and builds the full-date formatter. Write picks it, or a year-only
 * or month-of-year formatter made on first need, by which parts of the date are known, and passes
 * it the moment CmnLocaleDateMoment gives. A writer whose format is not a locale one, or whose ICU
 * setup fails, writes empty text.
 */
#include "cmnlocaledatewriter.h"

#include "cmncalendars.h"
#include "cmndate.h"
#include "cmndatetext.h"
#include "cmnlocaledates.h"

#include <unicode/dtptngen.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

namespace {

// The day 1 January 1970 falls on, as the calendars count days.
constexpr double kLocaleDateWriterEpochDay = 2440588.0;
constexpr double kLocaleDateWriterDayMs = 86400000.0;
// Earlier than any date a register holds: from it on, the calendar is Gregorian
// throughout, as the register's dates are, never Julian before 1582.
constexpr double kLocaleDateWriterAlwaysGregorian = -8.64e15;

icu::UnicodeString LocaleDateWriterIcuText(const QString &text)
{
    // QString's UTF-16 units go over with their count, so no terminating null is needed.
    return icu::UnicodeString(reinterpret_cast<const char16_t *>(text.utf16()), int32_t(text.size()));
}

QString LocaleDateWriterText(const icu::UnicodeString &text)
{
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

} // namespace

struct CCmnLocaleDateWriter::SIcu
{
    icu::Locale m_Locale;
    QString m_Pattern;
    std::unique_ptr<icu::SimpleDateFormat> m_Day;
    // Made on first use: most columns hold whole dates only.
    mutable std::unique_ptr<icu::SimpleDateFormat> m_Month;
    mutable std::unique_ptr<icu::SimpleDateFormat> m_Year;

    std::unique_ptr<icu::SimpleDateFormat> Make(const icu::UnicodeString &pattern) const
    {
        UErrorCode status = U_ZERO_ERROR;
        auto format = std::make_unique<icu::SimpleDateFormat>(pattern, m_Locale, status);
        auto *calendar = new icu::GregorianCalendar(*icu::TimeZone::getGMT(), m_Locale, status);
        // Without this ICU's default change date applies to the formatter's calendar.
        calendar->setGregorianChange(kLocaleDateWriterAlwaysGregorian, status);
        format->adoptCalendar(calendar);
        format->setTimeZone(*icu::TimeZone::getGMT());
        // The status gathers the failures of the format, the calendar and the change; any of them
        // gives a null, which Write takes as no text.
        return U_SUCCESS(status) ? std::move(format) : nullptr;
    }

    // A month of a year as the locale writes one, with the month as the
    // pattern writes it: in words, abbreviated or whole, or as a number.
    std::unique_ptr<icu::SimpleDateFormat> MakeMonth() const
    {
        // MMMM is looked for before MMM, which it contains: "d. MMMM y" gives the skeleton yMMMM,
        // "dd.MM.y" gives yMM.
        const char *skeleton = m_Pattern.contains(QLatin1String("MMMM"))  ? "yMMMM"
                               : m_Pattern.contains(QLatin1String("MMM")) ? "yMMM"
                                                                          : "yMM";
        UErrorCode status = U_ZERO_ERROR;
        const std::unique_ptr<icu::DateTimePatternGenerator> generator(
            icu::DateTimePatternGenerator::createInstance(m_Locale, status));
        if (U_FAILURE(status))
            return nullptr;
        const icu::UnicodeString pattern = generator->getBestPattern(icu::UnicodeString(skeleton), status);
        return U_SUCCESS(status) ? Make(pattern) : nullptr;
    }
};

CCmnLocaleDateWriter::CCmnLocaleDateWriter(const QString &format)
{
    if (!CCmnLocaleDates::IsLocaleFormat(format))
        return;
    auto icu = std::make_unique<SIcu>();
    UErrorCode status = U_ZERO_ERROR;
    // The locale name is ASCII as ICU writes it, so Latin-1 keeps it whole.
    icu->m_Locale = icu::Locale(CCmnLocaleDates::LocaleOfFormat(format).toLatin1().constData());
    icu->m_Locale.setKeywordValue("calendar", "gregorian", status);
    icu->m_Pattern = CCmnLocaleDates::PatternOfFormat(format);
    // An unknown name leaves a bogus locale: no formatter is made and m_Icu stays null.
    if (U_FAILURE(status) || icu->m_Locale.isBogus())
        return;
    icu->m_Day = icu->Make(LocaleDateWriterIcuText(icu->m_Pattern));
    if (icu->m_Day)
        m_Icu = std::move(icu);
}

CCmnLocaleDateWriter::~CCmnLocaleDateWriter() = default;
CCmnLocaleDateWriter::CCmnLocaleDateWriter(CCmnLocaleDateWriter &&other) noexcept = default;
CCmnLocaleDateWriter &CCmnLocaleDateWriter::operator=(CCmnLocaleDateWriter &&other) noexcept = default;

QString CCmnLocaleDateWriter::Write(const CCmnDate &date) const
{
    if (!m_Icu || date.IsEmpty())
        return {};
    const CCmnDateFields fields = date.Fields(CmnDateCalendarGregorian);
    const icu::SimpleDateFormat *format = m_Icu->m_Day.get();
    // A year-only date writes through "y", a month without a day through the month formatter, and
    // a whole date through the format's own pattern.
    if (!fields.m_MonthKnown) {
        if (!m_Icu->m_Year)
            m_Icu->m_Year = m_Icu->Make(icu::UnicodeString(u"y"));
        format = m_Icu->m_Year.get();
    } else if (!fields.m_DayKnown) {
        if (!m_Icu->m_Month)
            m_Icu->m_Month = m_Icu->MakeMonth();
        format = m_Icu->m_Month.get();
    }
    if (!format)
        return {};
    icu::UnicodeString text;
    // An unknown day or month stands as 1 only to make a valid moment; the chosen pattern does not
    // print it.
    format->format(CmnLocaleDateMoment(fields.m_DayKnown ? fields.m_Day : 1, fields.m_MonthKnown ? fields.m_Month : 1,
                                       fields.m_Year),
                   text);
    return LocaleDateWriterText(text);
}

QString CCmnLocaleDateWriter::InWords(const CCmnDate &sample) const
{
    if (!m_Icu)
        return {};
    icu::UnicodeString name;
    // The base name drops the calendar keyword, so the English name is just language and
    // territory.
    icu::Locale(m_Icu->m_Locale.getBaseName()).getDisplayName(icu::Locale::getEnglish(), name);
    // The example tells the locale's patterns apart, without ICU's codes.
    return QStringLiteral("as %1 writes dates, e.g. %2 = %3")
        .arg(LocaleDateWriterText(name), Write(sample),
             sample.Format(QStringLiteral("d mmmm yyyy"), CmnDateCalendarGregorian));
}

double CmnLocaleDateMoment(int day, int month, int year)
{
    const double days = double(CmnGregorianToJdn(day, month, year)) - kLocaleDateWriterEpochDay;
    // Noon of the day, in GMT as every formatter here is set: 2 January 1970 is day 2440589, one
    // past the epoch, so 86,400,000 + 43,200,000 ms.
    return days * kLocaleDateWriterDayMs + kLocaleDateWriterDayMs / 2;
}
