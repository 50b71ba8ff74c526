#pragma once

#include <QString>
#include <QUrl>

#include <functional>

// Opens web pages, help pages and files with the desktop's handler. Everything
// the program hands to the desktop goes through here, so that tests can put a
// recorder in its place and never launch a real viewer.
using TCmnUrlOpener = std::function<bool(const QUrl &)>;

// False when the desktop could not open the URL: no launcher, or a launcher that
// found no program for it.
bool CmnOpenUrl(const QUrl &url);

// Opens the URL; "" when it opened, else the message that tells the user where
// the file is: "No program was found to open " what ". It was written to " the
// path (for a web page "Its address is " the address), and ": open it with "
// program when a program is named.
[[nodiscard]] QString CmnOpenUrlOrSayWhere(const QUrl &url, const QString &what, const QString &program);

// Replaces the opener and returns the one it replaces; an empty opener restores
// the desktop's own.
TCmnUrlOpener CmnSetUrlOpener(TCmnUrlOpener opener);

// The desktop's own opener: the launcher program (xdg-open) when there is one on
// the search path, else the toolkit's. The launcher's exit status tells whether a
// program took the URL; one that is still running after waitMs (a viewer started
// in the foreground) counts as opened.
bool CmnOpenUrlWithDesktop(const QUrl &url, int waitMs);

// The local-file URL (absolute) of a file the program has just written, for the
// offer to view it; empty when the path is empty or names no file.
QUrl CmnCreatedFileUrl(const QString &path);
