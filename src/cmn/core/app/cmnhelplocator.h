#pragma once

#include <QString>

#include <functional>

class QUrl;

// Shows a written help page in the program itself; false when it cannot.
using TCmnHelpPageViewer = std::function<bool(const QUrl &)>;

// Finds the help pages and the user guide ("userguide.pdf"), which the program
// writes from its help texts into the user's cache folder, and opens them with the
// desktop's handler.

QString CmnHelpFolder();                 // the generated pages' folder, with "/"
// Whether the page (a fragment after "#" aside) has help texts of its own, or is
// the index of pages that have.
bool CmnHelpPageExists(const QString &page);
// The local-file URL of the page, written first when needed; the page may carry a
// fragment ("importing_csv.html#columndata"). Empty when the page is empty or
// cannot be written.
QString CmnHelpPageUrl(const QString &page);
// Writes the page with the title (the title of the window the help was asked in)
// and opens it with the desktop; where the desktop does not open it, or gives no
// answer, the viewer shows it. "" on success or for an empty page, else the
// message, which names the written file when neither shows it.
[[nodiscard]] QString CmnShowHelpPage(const QString &title, const QString &page,
                                      const TCmnHelpPageViewer &viewer = {});
// Opens the written page's URL with the desktop, else with the viewer: the road
// of CmnShowHelpPage, for links to written pages.
[[nodiscard]] QString CmnOpenHelpPageUrl(const QUrl &url, const TCmnHelpPageViewer &viewer);
// Whether there is a user guide to show: there are help texts to write it from.
bool CmnUserGuideExists();
// Writes the user guide when needed and opens it. "" on success, else the message,
// which names the written file when no program opens it.
[[nodiscard]] QString CmnShowUserGuide();
