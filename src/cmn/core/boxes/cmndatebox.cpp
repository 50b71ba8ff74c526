#include "cmndatebox.h"

#include "cmndate.h"
#include "cmndateformats.h"
#include "cmndatetext.h"
#include "cmnexchangeflags.h"
#include "cmnframework.h"
#include "cmnsystemsettings.h"

namespace {

bool IsYearLetter(QChar c)
{
    return c == QLatin1Char('y') || c == QLatin1Char('Y');
}

// The format with each two-letter year field ("yy", not part of a longer run) widened
// to four letters. The box shows dates one at a time, too often to compile a pattern
// for each.
QString WithFourDigitYears(const QString &format)
{
    QString wide;
    wide.reserve(format.size() + 4);
    for (qsizetype i = 0; i < format.size();) {
        qsizetype end = i;
        while (end < format.size() && IsYearLetter(format.at(end)))
            ++end;
        if (end == i) {
            wide += format.at(i++);
        } else {
            wide += end - i == 2 ? QStringView(u"yyyy") : QStringView(format).sliced(i, end - i);
            i = end;
        }
    }
    return wide;
}

// The date as typed under the format; failing that, in the forms of a whole date
// that the import of a text file reads whatever its columns' format: day first
// between dots, as those who write dots do, year first between dashes (ISO) or
// slashes, and the format's own order between dashes. A date pasted from a
// spreadsheet then reads here as it read there.
CCmnDate ParseTypedDate(const QString &typed, const QString &format)
{
    const CCmnDate date = CCmnDate::Parse(typed, format, CmnDateCalendarGregorian);
    if (!date.IsEmpty() || typed.isEmpty())
        return date;
    const QString wholeDate = QString(format).remove(u'[').remove(u']');
    const QString forms[] = {QStringLiteral("dd.mm.yyyy"), QStringLiteral("yyyy-mm-dd"), QStringLiteral("yyyy/mm/dd"),
                             QString(wholeDate).replace(u'/', u'-')};
    for (const QString &form : forms) {
        if (const CCmnDate read = CCmnDate::Parse(typed, form, CmnDateCalendarGregorian); !read.IsEmpty())
            return read;
    }
    return CCmnDate();
}

} // namespace

QString CmnDateBoxFormat(const QString &givenFormat)
{
    if (!givenFormat.isEmpty())
        return givenFormat;
    if (const CCmnSystemSettings *settings = CmnGetSystemSettings())
        return settings->m_DateInputFormat;
    return CmnDefaultDateInputFormat();
}

QString CmnDateBoxText(const CCmnDate &date, const QString &givenFormat)
{
    const QString format = CmnDateBoxFormat(givenFormat);
    const QString text = date.Format(format, CmnDateCalendarGregorian);
    // Two digits name a year of the window around today only: 1750 would read back
    // as 1950. Such a year is shown with all its digits, so that a window opened and
    // confirmed stores the date it showed.
    if (text.isEmpty() || CCmnDate::Parse(text, format, CmnDateCalendarGregorian) == date)
        return text;
    return date.Format(WithFourDigitYears(format), CmnDateCalendarGregorian);
}

CCmnExchangeVerdict CmnReadDateBox(const QString &text, qint32 flags, const QString &givenFormat,
                                   CCmnDate *value)
{
    const QString format = CmnDateBoxFormat(givenFormat);
    const QString typed = text.trimmed();
    const CCmnDate date = ParseTypedDate(typed, format);
    if (!date.IsEmpty()) {
        *value = date;
        return CCmnExchangeVerdict::Accept();
    }
    const bool lenient = flags & CmnExchangeNoValidation;
    if (lenient || (typed.isEmpty() && !(flags & CmnExchangeRequired)))
        return CCmnExchangeVerdict::Accept();

    const QString example = CCmnDate::Today().Format(format, CmnDateCalendarGregorian);
    QString note;
    if (givenFormat.isEmpty())
        note = QStringLiteral("NOTE: To change the date input format use %1. The current date format is %2.")
                   .arg(CmnPreferencesMenuText(), CmnDateFormatInWords(format));
    return CCmnExchangeVerdict::Refuse(
        CmnFillValuePlaceholder(QStringLiteral("Please enter a correctly formatted date, e.g. '%1'."), example),
        CmnFillValuePlaceholder(QStringLiteral("Please enter a correctly formatted date, e.g. '%1', in the '%%1' box."),
                                example),
        note);
}
