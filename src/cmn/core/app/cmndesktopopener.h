#pragma once

#include <QString>
#include <QUrl>

#include <functional>

// Opens web pages, help pages and files with the desktop's handler. Everything
// the program hands to the desktop goes through here, so that tests can put a
// recorder in its place and never launch a real viewer.

// What the desktop answered when handed a URL. No answer is a launcher still
// running after the wait: it may have hung, or it may run the viewer in the
// foreground, and the program cannot tell which.
enum class ECmnUrlOpenAnswer { NotOpened, Opened, NoAnswer };

using TCmnUrlOpener = std::function<ECmnUrlOpenAnswer(const QUrl &)>;
// An opener that only says yes or no.
using TCmnUrlYesNoOpener = std::function<bool(const QUrl &)>;

// How long the desktop's opener is given to answer.
inline constexpr int kCmnUrlOpenerWaitMs = 3000;

ECmnUrlOpenAnswer CmnOpenUrl(const QUrl &url);

// Opens the URL; "" when it opened, else the message that tells the user where
// the file is: "No program was found to open " what ". It was written to " the
// path (for a web page "Its address is " the address), and ": open it with "
// program when a program is named. Without an answer: "The desktop did not say
// within 3 seconds whether a program opened " what ". It was written to " the path
// (or "Its address is ") and ": if it does not show, open it with " program.
[[nodiscard]] QString CmnOpenUrlOrSayWhere(const QUrl &url, const QString &what, const QString &program);

// The message of CmnOpenUrlOrSayWhere for the answer; "" when it opened.
QString CmnWhereItIs(const QUrl &url, ECmnUrlOpenAnswer answer, const QString &what, const QString &program);

// Replaces the opener and returns the one it replaces; an empty opener restores
// the desktop's own.
TCmnUrlOpener CmnSetUrlOpener(TCmnUrlOpener opener);
TCmnUrlOpener CmnSetUrlOpener(const TCmnUrlYesNoOpener &opener);

// The desktop's own opener: the launcher program (xdg-open) when there is one on
// the search path, else the toolkit's. The launcher's exit status tells whether a
// program took the URL; one that is still running after waitMs gives no answer.
ECmnUrlOpenAnswer CmnOpenUrlWithDesktop(const QUrl &url, int waitMs);

// The local-file URL (absolute) of a file the program has just written, for the
// offer to view it; empty when the path is empty or names no file.
QUrl CmnCreatedFileUrl(const QString &path);
