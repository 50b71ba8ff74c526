#pragma once

#include <QString>
#include <QStringList>

// The help pages and the user guide, built from the What's This texts: the keys
// "Page.html:Name" name the page and the control, and a record keyed by the page
// name alone holds the title of its window (plain text). Each page is plain HTML
// titled after its window, with one section per control in the help file's order;
// a page without texts says so in one line. The index page "index.html" links every
// page by its title. Pages, the index and the guide are written on first use in a
// run into the user's cache folder, so that they always match the program.
//
// A page's name is the help file's key, which the windows name in code; its file
// is named after its window's title (CmnHelpPageFileName), which a breeder who
// finds the folder can read.

// The user's cache folder and "/help/".
QString CmnGeneratedHelpFolder();

// The name of the index page.
QString CmnHelpIndexPageName();

// The page names that have texts, in the order the help file first gives them.
QStringList CmnHelpPageNames();

// The pages the index and the guide show: one for each window title, the first
// the help file gives (two pages may serve one window).
QStringList CmnHelpIndexPages();

// The title of the page's window as the help file gives it, else one made from
// the page name: "CCmnSystemSettingsTab.html" gives "System Settings Tab".
QString CmnHelpPageTitle(const QString &page);

// The name of the page's file in the help folder: the words of its window's title
// (CmnHelpPageTitle), in small letters joined by "-", with ".html":
// "Animal Details: General" gives "animal-details-general.html". A page whose
// title gives a name taken by a page before it in the help file, or by the index,
// gets "-2", "-3" ... The index keeps its name.
QString CmnHelpPageFileName(const QString &page);

// The HTML of the index: a link to each of CmnHelpIndexPages under its title.
QString CmnHelpIndexHtml();

// The HTML of the page, under the title (plain text, escaped here).
QString CmnHelpPageHtml(const QString &page, const QString &title);

// Writes the page under the title (when empty, CmnHelpPageTitle), unless it was
// written earlier in this run, and gives its path (named by CmnHelpPageFileName). The index is written with every
// page it links. "" on success, else the message. A name holding a folder
// or ".." is refused.
[[nodiscard]] QString CmnWriteHelpPage(const QString &page, const QString &title, QString *path);

// Writes "userguide.pdf" of every page, unless it was written earlier in this run,
// and gives its path. "" on success, else the message.
[[nodiscard]] QString CmnWriteUserGuide(QString *path);
