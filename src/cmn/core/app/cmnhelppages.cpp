/*
 * Builds the help as HTML pages and a PDF user guide from the What's This texts, whose keys are
 * "page:control" and whose values go into the pages as they are. OrderedKeys fixes the order
 * everything else follows. Page names come from the key prefixes, titles come from a recorded
 * entry or the page's class name, and file names come from the titles, with clashes settled by
 * that order. The writers put files into the cache folder through QSaveFile and remember each path
 * for the run.
 */
#include "cmnhelppages.h"

#include "cmnappdescriptor.h"
#include "cmnfilenames.h"
#include "cmnhtmlescape.h"
#include "cmnwhatsthistexts.h"

#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>
#include <QTextDocument>

#include <algorithm>

namespace {

const QString kUserGuideName = QStringLiteral("userguide.pdf");
const QString kHelpIndexPage = QStringLiteral("index.html");

// Pages and the guide already written in this run, by path.
QSet<QString> &WrittenThisRun()
{
    // A path stays here for the rest of the run. The writers also check that the file still
    // exists, so a file deleted from the cache is written again.
    static QSet<QString> written;
    return written;
}

// The keys in the help file's order; a table given without one (by a test) in the
// keys' own order.
QStringList OrderedKeys()
{
    // Keys in the order list come first, as listed. Keys found only in the texts follow, sorted,
    // so the result does not depend on the hash's iteration order.
    QStringList keys = CmnWhatsThisKeyOrder();
    const QSet<QString> ordered(keys.cbegin(), keys.cend());
    QStringList rest;
    for (auto it = CmnWhatsThisTexts().cbegin(); it != CmnWhatsThisTexts().cend(); ++it) {
        if (!ordered.contains(it.key()))
            rest << it.key();
    }
    std::sort(rest.begin(), rest.end());
    return keys + rest;
}

// "PicCtrlSelect" gives "Pic Ctrl Select": a blank before each capital that
// follows a small letter or a digit.
QString SplitWords(const QString &name)
{
    QString words;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        // An underscore becomes a blank. The final simplified() folds runs of blanks and trims the
        // ends, so "Save__As" gives "Save As".
        if (c == QLatin1Char('_')) {
            words += QLatin1Char(' ');
            continue;
        }
        // "DateofBirth" gets a blank at i=4 from the "of" test and one at i=6 from this test,
        // giving "Date of Birth". The three-character length test keeps at(i + 2) inside the name.
        if (i > 0 && c.isUpper() && (name.at(i - 1).isLower() || name.at(i - 1).isDigit()))
            words += QLatin1Char(' ');
        // The controls' names keep "of" in lower case ("DateofBirth"), so no
        // capital marks where it begins.
        if (i > 0 && name.at(i - 1).isLower() && QStringView(name).mid(i, 3).size() == 3
            && QStringView(name).mid(i, 2) == u"of" && name.at(i + 2).isUpper())
            words += QLatin1Char(' ');
        words += c;
    }
    return words.simplified();
}

// The sections of one page: a heading per control, then its text.
QString PageSections(const QString &page, int headingLevel)
{
    const QString prefix = page + QLatin1Char(':');
    const QString heading = QStringLiteral("h%1").arg(headingLevel);
    QString sections;
    for (const QString &key : OrderedKeys()) {
        // A key matches only together with the colon, so a page whose name is a prefix of another
        // page's name does not take that page's sections. The title entry, which has no colon,
        // never becomes a section.
        if (!key.startsWith(prefix))
            continue;
        sections +=
            QStringLiteral("<%1>%2</%1>\n").arg(heading, CmnHtmlEscapeChars(SplitWords(key.mid(prefix.size())), false));
        // The text is not escaped, so its own markup renders; only the heading is escaped.
        sections += CmnWhatsThisTexts().value(key) + QLatin1Char('\n');
    }
    if (sections.isEmpty())
        sections = QStringLiteral("<p>There is no help for this window yet.</p>\n");
    return sections;
}

// "Animal Details: General" gives "animal-details-general": ASCII letters and
// digits only, so that the name is safe on every file system and in a URL as it is.
QString FileNameWords(const QString &title)
{
    QString words;
    bool gap = false;
    for (const QChar c : title) {
        const char16_t u = c.unicode();
        const bool kept = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9');
        if (!kept) {
            // A dash is owed only once letters have been kept, so leading separators add none.
            // Trailing separators add none either, since the dash is written only before the next
            // kept character. A run of separators gives one dash, and non-ASCII letters count as
            // separators.
            gap = !words.isEmpty();
            continue;
        }
        if (gap)
            words += QLatin1Char('-');
        gap = false;
        words += c.toLower();
    }
    return words.isEmpty() ? QStringLiteral("page") : words;
}

// The words with the first free "-N" when they are taken, and ".html".
QString FreeFileName(const QString &words, const QSet<QString> &taken)
{
    QString name = words + QStringLiteral(".html");
    // If "page.html" is taken this gives "page-2.html", then "page-3.html", and so on.
    for (int n = 2; taken.contains(name); ++n)
        name = QStringLiteral("%1-%2.html").arg(words).arg(n);
    return name;
}

QString CannotWriteMessage(const QString &path, const QString &reason)
{
    return QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), reason);
}

// The window's title the help file gives the page, if any.
QString RecordedHelpPageTitle(const QString &page)
{
    // The entry keyed by the page name alone, with no control part, holds the title.
    return CmnWhatsThisTexts().value(page).simplified();
}

QString HelpHtmlDocument(const QString &title, const QString &body)
{
    return QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>%1</title></head>\n"
                          "<body>\n<h1>%1</h1>\n%2</body></html>\n")
        .arg(CmnHtmlEscapeChars(title, false), body);
}

QString WriteFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return CannotWriteMessage(path, file.errorString());
    // The file is committed only when all bytes were written. Otherwise the QSaveFile is destroyed
    // uncommitted, which leaves any earlier file in place.
    const QString reason = CmnWriteAll(file, bytes) ? CmnCommitSaveFile(file) : CmnDeviceWriteErrorText(file);
    return reason.isEmpty() ? QString() : CannotWriteMessage(path, reason);
}

QString MakeFolder()
{
    const QString folder = CmnGeneratedHelpFolder();
    if (!QDir().mkpath(folder))
        return QStringLiteral("Cannot create the folder %1.").arg(QDir::toNativeSeparators(folder));
    return QString();
}

} // namespace

QString CmnGeneratedHelpFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/help/");
}

QString CmnHelpIndexPageName()
{
    return kHelpIndexPage;
}

QStringList CmnHelpPageNames()
{
    QStringList pages;
    for (const QString &key : OrderedKeys()) {
        // A key without a colon counts whole, so a page with only a title entry is still listed.
        // Pages are listed in order of first appearance.
        const QString page = key.section(QLatin1Char(':'), 0, 0);
        if (!page.isEmpty() && !pages.contains(page))
            pages << page;
    }
    return pages;
}

QStringList CmnHelpIndexPages()
{
    QStringList pages;
    QSet<QString> titles;
    for (const QString &page : CmnHelpPageNames()) {
        const QString title = CmnHelpPageTitle(page);
        // Of the pages that share a title, only the first in help-file order is kept, so the index
        // and the guide list each title once.
        if (!titles.contains(title)) {
            titles.insert(title);
            pages << page;
        }
    }
    return pages;
}

QString CmnHelpPageTitle(const QString &page)
{
    if (const QString recorded = RecordedHelpPageTitle(page); !recorded.isEmpty())
        return recorded;
    // "CXyzAnimalDetails.html" loses its extension and then four letters, giving "AnimalDetails"
    // and finally "Animal Details". "CAnimal" loses only the C.
    QString name = QFileInfo(page).completeBaseName();
    // Class names: "C", then the library's three letters, then the window.
    if (name.size() > 4 && name.at(0) == QLatin1Char('C') && name.at(1).isUpper() && name.at(2).isLower()
        && name.at(3).isLower() && name.at(4).isUpper())
        name = name.mid(4);
    else if (name.size() > 1 && name.at(0) == QLatin1Char('C') && name.at(1).isUpper())
        name = name.mid(1);
    return SplitWords(name);
}

QString CmnHelpPageFileName(const QString &page)
{
    if (page == kHelpIndexPage)
        return page;
    // The help file's order decides who keeps a name that two titles give, so that
    // a page's file keeps its name from run to run.
    QSet<QString> taken{kHelpIndexPage};
    // Every page listed before this one claims its name first. Two pages titled "Animal Details"
    // get "animal-details.html" and "animal-details-2.html". A page not in the list gets a name
    // only after all listed pages have theirs.
    for (const QString &listed : CmnHelpPageNames()) {
        const QString name = FreeFileName(FileNameWords(CmnHelpPageTitle(listed)), taken);
        if (listed == page)
            return name;
        taken.insert(name);
    }
    return FreeFileName(FileNameWords(CmnHelpPageTitle(page)), taken);
}

QString CmnHelpIndexHtml()
{
    QString links;
    for (const QString &page : CmnHelpIndexPages()) {
        links += QStringLiteral("<li><a href=\"%1\">%2</a></li>\n")
                     .arg(CmnHtmlEscapeChars(CmnHelpPageFileName(page), false),
                          CmnHtmlEscapeChars(CmnHelpPageTitle(page), false));
    }
    const QString body =
        QStringLiteral("<p>The help of each window, by the window's title. A window's Help button opens its page; "
                       "What's This? in the Help menu (Shift+F1), then a click on a control, tells what that "
                       "control does.</p>\n<ul>\n%1</ul>\n")
            .arg(links);
    return HelpHtmlDocument(CmnGetAppDescriptor().m_ProductDisplayName.trimmed() + QStringLiteral(" Help"), body);
}

QString CmnHelpPageHtml(const QString &page, const QString &title)
{
    return HelpHtmlDocument(title, PageSections(page, 2));
}

QString CmnWriteHelpPage(const QString &page, const QString &title, QString *path)
{
    // Only a bare file name is accepted, so the page name cannot carry a folder part.
    if (page.isEmpty() || QFileInfo(page).fileName() != page || page == QLatin1String("..")
        || page == QLatin1String("."))
        return QStringLiteral("'%1' is not the name of a help page").arg(page);
    *path = CmnGeneratedHelpFolder() + CmnHelpPageFileName(page);
    // A page already written this run is reused as it is, so a different title given later does
    // not change it while the file exists.
    if (WrittenThisRun().contains(*path) && QFileInfo::exists(*path))
        return QString();
    if (const QString error = MakeFolder(); !error.isEmpty())
        return error;
    QString html;
    if (page == kHelpIndexPage) {
        // The index's links must lead somewhere.
        for (const QString &linked : CmnHelpIndexPages()) {
            QString linkedPath;
            if (const QString error = CmnWriteHelpPage(linked, QString(), &linkedPath); !error.isEmpty())
                return error;
        }
        html = CmnHelpIndexHtml();
    } else {
        html = CmnHelpPageHtml(page, title.isEmpty() ? CmnHelpPageTitle(page) : title);
    }
    if (const QString error = WriteFile(*path, html.toUtf8()); !error.isEmpty())
        return error;
    // The path is recorded only after a successful write, so a failed page is tried again on the
    // next call.
    WrittenThisRun().insert(*path);
    return QString();
}

QString CmnWriteUserGuide(QString *path)
{
    *path = CmnGeneratedHelpFolder() + kUserGuideName;
    if (WrittenThisRun().contains(*path) && QFileInfo::exists(*path))
        return QString();
    if (const QString error = MakeFolder(); !error.isEmpty())
        return error;

    const QString guideTitle = CmnGetAppDescriptor().m_ProductDisplayName + QStringLiteral(" User Guide");
    QString html = QStringLiteral("<html><body><h1>%1</h1>\n").arg(CmnHtmlEscapeChars(guideTitle.trimmed(), false));
    for (const QString &page : CmnHelpIndexPages()) {
        html += QStringLiteral("<h1 style=\"page-break-before: always\">%1</h1>\n")
                    .arg(CmnHtmlEscapeChars(CmnHelpPageTitle(page), false));
        html += PageSections(page, 2);
    }
    html += QStringLiteral("</body></html>");

    QSaveFile file(*path);
    if (!file.open(QIODevice::WriteOnly))
        return CannotWriteMessage(*path, file.errorString());
    {
        // The writer and the document live only in this block, so printing is over before the file
        // is committed.
        QPdfWriter writer(&file);
        writer.setTitle(guideTitle);
        QTextDocument document;
        document.setHtml(html);
        document.print(&writer);
    }
    const QString reason = CmnCommitSaveFile(file);
    if (!reason.isEmpty())
        return CannotWriteMessage(*path, reason);
    WrittenThisRun().insert(*path);
    return QString();
}
