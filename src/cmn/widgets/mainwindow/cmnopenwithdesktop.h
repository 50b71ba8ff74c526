#pragma once

#include <QString>

class QLabel;
class QUrl;
class QWidget;

// Opening files and pages with the desktop from a window: when no program opens
// them, the user is told where they are, through the message functions.

// Opens the URL; when nothing opens it, a warning names the file (see
// CmnOpenUrlOrSayWhere for what and program). True when it opened.
bool CmnOpenUrlOrWarn(QWidget *parent, const QUrl &url, const QString &what, const QString &program);

// Opens a link of a message or a label: a page, for a web browser; a written help
// page that no program opens shows in the program's help window.
bool CmnOpenLinkOrWarn(QWidget *parent, const QUrl &url);

// Has the label's links opened by CmnOpenLinkOrWarn rather than by the toolkit,
// which cannot tell whether a program took them.
void CmnOpenLabelLinksWithDesktop(QLabel *label);
