#pragma once

#include <QString>

#include <memory>

class CCmnDate;

// Writes dates in a locale's date format ("locale:de:d. MMMM y") through ICU's
// own formatter, as that locale writes them: the month names, marks and digits
// of its data. A date of a month or a year alone is written as the locale
// writes a month of a year, or the year. Creating one reads the locale's data:
// make one for many dates.
class CCmnLocaleDateWriter
{
public:
    explicit CCmnLocaleDateWriter(const QString &format);
    ~CCmnLocaleDateWriter();
    CCmnLocaleDateWriter(CCmnLocaleDateWriter &&other) noexcept;
    CCmnLocaleDateWriter &operator=(CCmnLocaleDateWriter &&other) noexcept;

    // Whether ICU knows the format's locale and pattern.
    bool IsValid() const { return m_Icu != nullptr; }
    // The date in the Gregorian calendar; empty for the empty date.
    QString Write(const CCmnDate &date) const;
    // The format as the user reads it: the locale's name, and the sample
    // written in it and spelled out.
    QString InWords(const CCmnDate &sample) const;

private:
    struct SIcu;
    std::unique_ptr<SIcu> m_Icu;
};

// The moment ICU formats for a day of the proleptic Gregorian calendar: noon,
// universal time, so that no time zone moves it to another day.
double CmnLocaleDateMoment(int day, int month, int year);
