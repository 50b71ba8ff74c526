#pragma once

#include <QHash>
#include <QString>
#include <QStringView>

#include <array>
#include <vector>

// The dates every locale ICU knows writes with its month names or its marks
// ("21. Dezember 2012", "2015年1月1日", "1 января 2015 г.", "2014. 05. 10."),
// read from ICU's own data rather than listed again: each locale's long,
// medium and short date patterns, written by ICU's formatter for every month,
// give the forms a value may take. A value is cut into numbers, words and marks
// and looked up by that cut in one hash, whatever the locale; which number is
// the day and which the year comes from the form. Built once, on first use, and
// never changed after.
class CCmnLocaleDates
{
public:
    // The table, built from ICU's data the first time it is asked for.
    static const CCmnLocaleDates &Table();

    // What a value reads as; m_Form is -1 where it is none of the forms.
    struct SRead
    {
        int m_Day = 0;
        int m_Month = 0;
        int m_Year = 0;
        int m_Form = -1;
        int m_Reading = -1;    // of the table's readings
        int m_Cut = -1;        // the first of the readings of the value's cut, for CountForms
        quint32 m_Fitting = 0; // of the cut's readings in their order, a bit each that the numbers fit
        char32_t m_Zero = 0;   // of the value's digits, which a form writes in one script
        bool m_OtherDigits = false; // the form writes its numbers in digits of another script
        // Another locale's form reads the same cut as another date (a month
        // word two languages give to two months): read by the preferred form
        // where it has the cut, else by the first locale that writes it.
        bool m_Disputed = false;
    };
    // Whether a value may be one of the forms, without the table: two or three
    // groups of at most four digits, one of them a year of three or four.
    // Cheap, for the cells of whole files.
    static bool MayBeLocaleDate(QStringView value);
    // A trimmed value; preferredForm, where it writes the value so, reads it,
    // which settles a disputed cut, unless one of the rivals (forms in the
    // table's order that a column's values vote for as much) writes the same
    // cut as another date: then the file does not tell them apart, and the
    // reading is disputed.
    SRead Read(QStringView value, int preferredForm = -1, const std::vector<int> &rivals = {}) const;

    int FormCount() const { return int(m_Forms.size()); }
    // Counts, by form, every form that writes a value as read, however it
    // reads it where the numbers fit more than one way, and in the value's
    // digits where any writes them: the form a whole column's values share is
    // one each of them counts.
    void CountForms(const SRead &read, std::vector<qsizetype> *counts) const;
    // A form as a date format: "locale:" with ICU's locale name and pattern,
    // "locale:de:d. MMMM y".
    const QString &Format(int form) const { return m_Forms[size_t(form)].m_Format; }
    // The form a date format names; -1 for any other format.
    int FormOf(const QString &format) const { return m_FormsByFormat.value(format, -1); }

    // Whether a date format is one of a locale, and its parts: these need no table.
    static bool IsLocaleFormat(QStringView format);
    static QString LocaleOfFormat(QStringView format);
    static QString PatternOfFormat(QStringView format);
    static QString MakeFormat(const QString &locale, const QString &pattern);

private:
    CCmnLocaleDates();

    // The roles of a cut's numbers, in their order.
    enum ERole : quint8 { RoleDay, RoleMonth, RoleYear };
    struct SForm
    {
        QString m_Format;
        char32_t m_Zero = 0; // the zero of the digits it writes
    };
    // A cut's reading: the month where the cut names it in words (0 where a
    // number gives it), the roles of its numbers, the first form that reads it
    // so, and the cut's next reading.
    struct SEntry
    {
        int m_Form = -1;
        int m_Next = -1;
        quint8 m_Month = 0;
        quint8 m_Numbers = 0;
        std::array<ERole, 3> m_Roles{};
    };
    struct SNumbers
    {
        std::array<int, 3> m_Values{};
        std::array<int, 3> m_Lengths{};
        int m_Count = 0;
        char32_t m_Zero = 0; // the zero of the first number's digits: their script
    };
    // The cut of a value: numbers stand as a mark of their own, words case
    // folded, other marks as written, blanks and bidirectional marks left out.
    // Empty where the value is too long or holds more than three numbers.
    static QString Cut(QStringView value, SNumbers *numbers);
    void AddLocale(const char *locale);
    int AddReading(const QString &cut, const SEntry &entry);
    // The key of a cut as one form writes it.
    static QString FormCut(const QString &cut, int form);
    static bool SameReading(const SEntry &a, const SEntry &b);
    static bool ReadEntry(const SEntry &entry, int reading, const SNumbers &numbers, SRead *read);
    bool RivalReadsOtherwise(int first, const SRead &read, const SNumbers &numbers,
                             const std::vector<int> &rivals) const;

    std::vector<SForm> m_Forms;
    QHash<QString, int> m_FormsByFormat;
    std::vector<SEntry> m_Entries;
    std::vector<std::vector<int>> m_FormsOfReading; // beside m_Entries
    QHash<QString, int> m_FirstEntryByCut;
    // The reading of each cut by each form that writes it.
    QHash<QString, int> m_ReadingByFormCut;
};
