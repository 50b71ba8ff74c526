#include "cmndateformats.h"

#include "cmndate.h"
#include "cmnlocaledates.h"
#include "cmnlocaledatewriter.h"

namespace {

QStringList BuildInputFormats()
{
    // Month first, then day first. In the day-first patterns with a month name, the
    // one-digit day comes before the two-digit day.
    static const char *const kPatterns[] = {
        "[mm/[dd/]]yyyy",   "[m/[d/]]yyyy",   "[mmm/[dd/]]yyyy", "[mmm/[d/]]yyyy",
        "[mmmm/[dd/]]yyyy", "[mmmm/[d/]]yyyy", "[mm/[dd/]]yy",   "[m/[d/]]yy",
        "[mmm/[dd/]]yy",    "[mmm/[d/]]yy",   "[mmmm/[dd/]]yy",  "[mmmm/[d/]]yy",
        "[[dd/]mm/]yyyy",   "[[d/]m/]yyyy",   "[[d/]mmm/]yyyy",  "[[dd/]mmm/]yyyy",
        "[[d/]mmmm/]yyyy",  "[[dd/]mmmm/]yyyy", "[[dd/]mm/]yy",  "[[d/]m/]yy",
        "[[d/]mmm/]yy",     "[[dd/]mmm/]yy",  "[[d/]mmmm/]yy",   "[[dd/]mmmm/]yy",
    };
    QStringList formats;
    for (const char *pattern : kPatterns) {
        const QString format = QLatin1String(pattern);
        formats << format;
        for (const QChar separator : {u':', u'-', u' '})
            formats << QString(format).replace(QLatin1Char('/'), separator);
    }
    return formats;
}

QStringList BuildOutputFormats()
{
    QStringList formats;
    for (const QString &format : CmnGetDateInputFormats()) {
        formats << format;
        if (format.contains(QLatin1String("mmmm")))
            formats << QString(format).replace(QLatin1String("mmmm"), QLatin1String("MMMM"));
        else if (format.contains(QLatin1String("mmm")))
            formats << QString(format).replace(QLatin1String("mmm"), QLatin1String("MMM"));
    }
    return formats;
}

} // namespace

const QStringList &CmnGetDateInputFormats()
{
    static const QStringList formats = BuildInputFormats();
    return formats;
}

const QStringList &CmnGetDateOutputFormats()
{
    static const QStringList formats = BuildOutputFormats();
    return formats;
}

QString CmnDateFormatInWords(const QString &format)
{
    CCmnDate sample;
    (void)sample.SetGregorianYmd(1, 2, 2014);
    return CmnDateFormatInWords(format, sample);
}

QString CmnDateFormatInWords(const QString &format, const CCmnDate &sample)
{
    if (CCmnLocaleDates::IsLocaleFormat(format)) {
        if (const CCmnLocaleDateWriter writer(format); writer.IsValid())
            return writer.InWords(sample);
    }
    // Each run of one pattern letter is a part; brackets only mark what may be
    // left out, and everything else separates the parts.
    QString words;
    QChar previous;
    bool dated = false;
    for (const QChar c : format) {
        const QChar letter = c.toLower();
        dated = dated || QStringView(u"dmyDMY").contains(c);
        if (letter == u'd' || letter == u'm' || letter == u'y') {
            if (letter != previous)
                words += letter == u'd' ? QStringLiteral("day")
                                        : letter == u'm' ? QStringLiteral("month") : QStringLiteral("year");
            previous = letter;
            continue;
        }
        previous = QChar();
        if (c != u'[' && c != u']')
            words += c;
    }
    // A format of no day, month or year (a damaged or empty stored choice) has
    // nothing to show by example.
    if (!dated)
        return format.isEmpty() ? QStringLiteral("no date format") : QStringLiteral("\"%1\"").arg(format);
    return QStringLiteral("%1, e.g. %2 = %3")
        .arg(words, sample.Format(format, CmnDateCalendarGregorian),
             sample.Format(QStringLiteral("d mmmm yyyy"), CmnDateCalendarGregorian));
}
