#include "bioregrecord.h"

#include "bionamedisplaysettings.h"
#include "bioterminology.h"
#include "cmndate.h"
#include "cmndatebox.h"
#include "cmnhtmlescape.h"
#include "cmnregvaluekind.h"

namespace {

// Joins two texts with one blank, leaving the blank out beside an empty one.
QString JoinedWithBlank(const QString &first, const QString &second)
{
    if (first.isEmpty())
        return second;
    if (second.isEmpty())
        return first;
    return first + QLatin1Char(' ') + second;
}

int KnownSex(int sex)
{
    return sex == 1 || sex == 2 ? sex : 0;
}

// A date left unset, the commonest in many a herd, is told without a variant
// made and converted: the register's checks ask every animal for its dates.
CCmnDate StoredDate(const CCmnRegRecordValues &values, int fieldId)
{
    const qsizetype at = values.Find(fieldId, CmnRegValueDate);
    return at < 0 ? CCmnDate() : values.ValueAt(at).value<CCmnDate>();
}

} // namespace

CBioRegRecord::CBioRegRecord(CCmnReg *reg)
    : CCmnRegRecord(reg)
{
}

CBioRegRecord::CBioRegRecord(const QString &name, CCmnReg *reg)
    : CCmnRegRecord(reg)
    , m_Name(name)
{
}

QString CBioRegRecord::Title() const
{
    return GetValue(kTitleField, CmnRegValueText).toString();
}

QString CBioRegRecord::NameSuffix() const
{
    return GetValue(kNameSuffixField, CmnRegValueText).toString();
}

CCmnDate CBioRegRecord::DateOfBirth() const
{
    return StoredDate(StoredValues(), kDateOfBirthField);
}

CCmnDate CBioRegRecord::DateOfDeath() const
{
    return StoredDate(StoredValues(), kDateOfDeathField);
}

QString CBioRegRecord::DateOfBirthText() const
{
    return DateText(DateOfBirth());
}

QString CBioRegRecord::DateText(const CCmnDate &date)
{
    // The format the date boxes show, or their default where the register is
    // checked with no system settings set up (an import run headless).
    return date.Format(CmnDateBoxFormat(QString()), CmnDateCalendarGregorian);
}

QString CBioRegRecord::NameWithSuffix(const CBioNameDisplaySettings &settings) const
{
    return settings.m_IncludeSuffix ? JoinedWithBlank(m_Name, NameSuffix()) : m_Name;
}

QString CBioRegRecord::DisplayName(const CBioNameDisplaySettings &settings) const
{
    return JoinedWithBlank(Title(), NameWithSuffix(settings));
}

QString CBioRegRecord::DisplayNameHtml(const CBioNameDisplaySettings &settings) const
{
    if (Title().isEmpty())
        return CmnHtmlEscape(DisplayName(settings));
    return settings.HighlightTitle(DisplayName(settings));
}

QString CBioRegRecord::SexText(int flags) const
{
    return GetBioSexText(KnownSex(m_Sex), flags);
}

QPair<QString, QString> CBioRegRecord::SexTexts() const
{
    const QString text = GetBioSexText(KnownSex(m_Sex), BioTermOneLetter);
    return {text, text};
}
