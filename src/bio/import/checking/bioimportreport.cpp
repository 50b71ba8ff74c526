/*
 * Gathers an import's report as it runs and gives it back as one list of lines. Unproven, Change
 * and Summary each append a line, adding the full stop once here. Notice keeps the first
 * kNoticesPerKind lines of each kind and only counts the rest, along with their file lines.
 * LineLeftOut records the line in a set and marks it in the named cells before it reports. Lines
 * joins unproven decisions, changes, each kind's notices in the order the kinds first came, and
 * then the summary.
 */
#include "bioimportreport.h"

#include "bioterminology.h"
#include "cmnnumbertext.h"
#include "cmntext.h"

namespace {

// What a folded line counts, by kind.
QString ImportNoticeNoun(CBioImportReport::ENoticeKind kind)
{
    // NoticeReading has no case of its own, so its folded line counts "notes".
    switch (kind) {
    case CBioImportReport::NoticeEncoding:
        return QStringLiteral("lines");
    case CBioImportReport::NoticeDate:
        return QStringLiteral("dates");
    case CBioImportReport::NoticeName:
        return QStringLiteral("names");
    case CBioImportReport::NoticeParent:
        return QStringLiteral("parents");
    case CBioImportReport::NoticeNoId:
        return GetBioTerm(kBioTermAnimal, BioTermLowerCase | BioTermPlural) + QStringLiteral(" without an ID");
    case CBioImportReport::NoticeCheck:
        return QStringLiteral("findings");
    case CBioImportReport::NoticeMisreading:
        return QStringLiteral("possible misreadings");
    default:
        return QStringLiteral("notes");
    }
}

} // namespace

void CBioImportReport::Unproven(const QString &line)
{
    m_Unproven.append(CmnWithFullStop(line));
}

void CBioImportReport::Change(const QString &line)
{
    m_Changes.append(CmnWithFullStop(line));
}

void CBioImportReport::Notice(ENoticeKind kind, const QString &line)
{
    Notice(kind, 0, line);
}

void CBioImportReport::Notice(ENoticeKind kind, int line, const QString &message)
{
    SKind &notices = m_Notices[size_t(kind)];
    // Lines fill before m_More grows, so both being empty means this is the kind's first notice,
    // and the kind joins the order just once.
    if (notices.m_Lines.isEmpty() && notices.m_More == 0)
        m_KindOrder.append(kind);
    if (notices.m_Lines.size() < kNoticesPerKind) {
        notices.m_Lines.append(CmnWithFullStop(message));
        return;
    }
    ++notices.m_More;
    // A line of 0 means the notice gave none; one such notice drops the line list from the folded
    // sentence.
    if (line > 0)
        notices.m_MoreLines.Add(line);
    else
        notices.m_MoreWithoutLine = true;
}

void CBioImportReport::LineLeftOut(int line, const QString &message)
{
    // The set counts a line once, even when two messages leave it out.
    m_LinesLeftOut.insert(line);
    m_NamedCells.MarkLine(line);
    Change(message);
}

void CBioImportReport::LineLeftOut(ENoticeKind kind, int line, const QString &message)
{
    m_LinesLeftOut.insert(line);
    m_NamedCells.MarkLine(line);
    Notice(kind, line, message);
}

void CBioImportReport::Summary(const QString &line)
{
    m_Summary.append(CmnWithFullStop(line));
}

QStringList CBioImportReport::Lines() const
{
    QStringList lines = m_Unproven + m_Changes;
    for (const int kind : m_KindOrder) {
        const SKind &notices = m_Notices[size_t(kind)];
        lines += notices.m_Lines;
        if (notices.m_More == 0)
            continue;
        // For example, 53 date notices keep 50 lines and fold the other 3 into "and 3 more dates
        // like these".
        const QString more = QStringLiteral("and %1 more %2 like these")
                                 .arg(CmnInt64WithThousands(notices.m_More), ImportNoticeNoun(ENoticeKind(kind)));
        lines.append(CmnWithFullStop(notices.m_MoreWithoutLine ? more : notices.m_MoreLines.WithLines(more)));
    }
    return lines + m_Summary;
}

QString BioImportAnimalWithArticle()
{
    const QString animal = GetBioTerm(kBioTermAnimal, BioTermLowerCase);
    // Only the first letter is weighed, lowercased: "animal" gives "an animal", "dog" gives "a
    // dog".
    const bool vowel = !animal.isEmpty() && QStringView(u"aeiou").contains(animal.front());
    return (vowel ? QStringLiteral("an ") : QStringLiteral("a ")) + animal;
}
