/*
 * Decides when to fetch the update information, checks its address, and turns the fetched text
 * into a notice. CmnUpdateCheckDue reads and moves a reminder date kept in the settings strings.
 * CmnUpdateNoticeHtml checks the format line, then walks BEGIN ... END blocks, collecting items
 * and messages only inside blocks that AcceptsBlock passes for the running version. Versions are
 * compared part by part as digit strings, so no part is ever converted to a number.
 */
#include "cmnupdateinfo.h"

#include "cmncompactdate.h"
#include "cmnhtmlescape.h"
#include "cmnsystemsettings.h"

#include <QHostAddress>
#include <QList>
#include <QStringList>
#include <QUrl>

namespace {

const QString kFormatLine = QStringLiteral("MORVELUPDATEFORMAT 1");
const QString kBuildId = QStringLiteral("BUILDMOR");
const QString kPlatform = QStringLiteral("LINUX");
const QString kFileName = QStringLiteral("updateinfo.txt");
constexpr qint64 kDaysBetweenChecks = 14;

// A version part as its digits without leading zeros ("007" is "7", "0" is ""),
// so that numbers of any length compare without overflow; false unless the part
// is one or more ASCII digits.
bool NumberDigits(const QString &part, QString *digits)
{
    if (part.isEmpty())
        return false;
    for (const QChar c : part) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    // Leading zeros are skipped so that "007" and "7" compare equal by length and characters; a
    // part of only zeros gives "", which still counts as a valid part.
    qsizetype first = 0;
    while (first < part.size() && part.at(first) == QLatin1Char('0'))
        ++first;
    *digits = part.mid(first);
    return true;
}

// Exactly three decimal integers joined by ".".
bool SplitVersion(const QString &version, QStringList *parts)
{
    const QStringList pieces = version.split(QLatin1Char('.'));
    if (pieces.size() != 3)
        return false;
    parts->clear();
    for (const QString &piece : pieces) {
        QString digits;
        if (!NumberDigits(piece, &digits))
            return false;
        *parts << digits;
    }
    return true;
}

// Compares two numbers given as digits without leading zeros.
int CompareNumbers(const QString &a, const QString &b)
{
    // A longer digit string is the larger number: "10" against "9" gives 1 without converting
    // either.
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

bool IsNewer(const QStringList &offered, const QStringList &running)
{
    // Parts are compared from the left and the first difference decides: 1.10.0 against 1.9.5 is
    // newer, and an equal version is not.
    for (qsizetype i = 0; i < 3; ++i) {
        const int order = CompareNumbers(offered.at(i), running.at(i));
        if (order != 0)
            return order > 0;
    }
    return false;
}

// A "BEGIN" line of five words that names this build and platform, a newer
// version and a real date.
bool AcceptsBlock(const QStringList &words, const QStringList &running)
{
    // The words are BEGIN, the build, the platforms joined by "+", the offered version and its
    // date; the caller has already matched the first word.
    if (words.size() != 5 || words.at(1).compare(kBuildId, Qt::CaseInsensitive) != 0)
        return false;
    bool forThisPlatform = false;
    for (const QString &platform : words.at(2).split(QLatin1Char('+')))
        forThisPlatform = forThisPlatform || platform.compare(kPlatform, Qt::CaseInsensitive) == 0;
    QStringList offered;
    return forThisPlatform && SplitVersion(words.at(3), &offered) && IsNewer(offered, running)
           && CmnParseCompactDate(words.at(4)).isValid();
}

struct CItem
{
    bool m_Feature;
    QString m_Text;
};

QString ItemsHtml(const QList<CItem> &items)
{
    if (items.isEmpty())
        return QString();
    qsizetype features = 0;
    for (const CItem &item : items)
        features += item.m_Feature ? 1 : 0;
    // The heading is singular only when exactly one item is a feature; headings are not counted.
    QString html = features == 1
                       ? QStringLiteral("<p>The update includes the following change / new feature:</p>\n")
                       : QStringLiteral("<p>The update includes the following changes / new features:</p>\n");
    bool listOpen = false;
    // Consecutive features share one list. A heading closes any open list and stands as its own
    // bold paragraph.
    for (const CItem &item : items) {
        if (item.m_Feature) {
            if (!listOpen)
                html += QStringLiteral("<ul>\n");
            listOpen = true;
            html += QStringLiteral("<li>%1</li>\n").arg(item.m_Text);
        } else {
            if (listOpen)
                html += QStringLiteral("</ul>\n");
            listOpen = false;
            html += QStringLiteral("<p><b>%1</b></p>\n").arg(item.m_Text);
        }
    }
    if (listOpen)
        html += QStringLiteral("</ul>\n");
    return html;
}

QString CompactDate(const QDate &date)
{
    return QString::asprintf("%04d%02d%02d", date.year(), date.month(), date.day());
}

} // namespace

bool CmnUpdateCheckDue(CCmnSystemSettings &settings, const QDate &today)
{
    // A non-zero remembered answer to the notice turns the check off for good.
    if (settings.GetDontAskAgainResult(CmnUpdateNoticeMessageId) != 0)
        return false;
    const QString key = QLatin1String(CmnUpdateReminderKey);
    const QDate next = CmnParseCompactDate(settings.StringValue(key));
    // A missing or unreadable date only records today. Because the test below is strict, the next
    // start is due, even on the same day.
    if (!next.isValid()) {
        settings.m_Strings.insert(key, CompactDate(today));
        return false;
    }
    if (next > today)
        return false;
    settings.m_Strings.insert(key, CompactDate(today.addDays(kDaysBetweenChecks)));
    return true;
}

QUrl CmnUpdateInfoUrl(const QString &baseAddress, const QString &compactProductName)
{
    // The parts are joined with "/" and parsed strictly; a result without a host is refused.
    QUrl url(baseAddress + QLatin1Char('/') + compactProductName + QLatin1Char('/') + kFileName, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return QUrl();
    const QString scheme = url.scheme().toLower();
    // "localhost" or a loopback address such as 127.0.0.1. Any other host name is not an address
    // to QHostAddress, so it is not loopback.
    const bool thisMachine = url.host() == QLatin1String("localhost") || QHostAddress(url.host()).isLoopback();
    if (scheme == QLatin1String("https") || (scheme == QLatin1String("http") && thisMachine))
        return url;
    return QUrl();
}

bool CmnIsAllowedUpdateRedirect(const QUrl &target)
{
    return target.isValid() && target.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
}

QString CmnUpdateNoticeHtml(const QString &updateText, const QString &runningVersion, const QString &productName,
                            const QString &webSite)
{
    QStringList running;
    if (!SplitVersion(runningVersion, &running))
        return QString();
    QStringList lines = updateText.split(QLatin1Char('\n'));
    // Empty lines are dropped before the format line is looked for, so blank lines may come before
    // it.
    lines.removeAll(QString());
    // Compared as it stands: a carriage return left by another line ending fails.
    if (lines.isEmpty() || lines.first() != kFormatLine)
        return QString();

    bool inBlock = false;
    bool accepted = false;
    QList<CItem> items;
    QStringList firstMessage;
    QStringList secondMessage;
    QString link;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        // Split at single blanks: two in a row give an empty word, so a "BEGIN"
        // line with a doubled blank has too many words and is not accepted.
        const QStringList words = line.split(QLatin1Char(' '));
        const QString key = words.first().toUpper();
        // The value is the line after its first word, trimmed, so it keeps any inner blanks.
        const QString value = line.mid(words.first().size()).trimmed();
        // Outside a block only an accepted BEGIN line matters; the lines of a rejected block, its
        // END included, are skipped.
        if (!inBlock) {
            if (key == QLatin1String("BEGIN") && AcceptsBlock(words, running)) {
                inBlock = true;
                accepted = true;
                // Each accepted block restarts the messages, but items gathered in an earlier
                // accepted block stay, as does the last LINK. The last block's messages therefore
                // go with the items of all accepted blocks.
                firstMessage.clear();
                secondMessage.clear();
            }
            continue;
        }
        // Inside a block a BEGIN line and unknown keys are ignored; END closes the block.
        if (key == QLatin1String("FEATURE"))
            items << CItem{true, value};
        else if (key == QLatin1String("HEADING"))
            items << CItem{false, value};
        else if (key == QLatin1String("MSG1"))
            firstMessage << value;
        else if (key == QLatin1String("MSG2"))
            secondMessage << value;
        else if (key == QLatin1String("LINK"))
            link = value;
        else if (key == QLatin1String("END"))
            inBlock = false;
    }
    if (!accepted)
        return QString();

    // Each %1 takes the escaped product name, and %2 the escaped download address.
    QString html = QStringLiteral("<p>There is a new version of %1 available. To obtain the new version, please "
                                  "visit the %1 download area on our web site - <a href='%2'>click here</a>.</p>\n")
                       .arg(CmnHtmlEscape(productName), CmnHtmlEscape(webSite + QStringLiteral("/download.html")));
    // The MSG1 and MSG2 lines are each joined with single blanks and placed around the items.
    html += firstMessage.join(QLatin1Char(' '));
    html += ItemsHtml(items);
    html += secondMessage.join(QLatin1Char(' '));
    if (!link.isEmpty())
        html += QStringLiteral("<p><b>For further information about this new release please <a href='%1'>click "
                               "here</a>.</b></p>\n")
                    .arg(link);
    return html;
}
