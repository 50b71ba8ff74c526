#pragma once

#include <QString>

// The folder each kind of file was last chosen in, kept with the system settings,
// so that a file dialog opens where the user worked with that kind of file before
// rather than in the program's current folder.

enum class ECmnFileKind {
    Documents,   // the program's own data files, opened and saved
    Imports,     // text and older programs' files read in
    Exports,     // tables written out
    Charts,      // charts exported as PDF, PostScript or pictures
    Pictures,    // photos put on a record
    Messages,    // the messages of a read or a check, saved as text
};

// The folder last used for the kind; empty when none was, or when it is gone.
QString CmnLastFolder(ECmnFileKind kind);

// Where a chooser for the kind starts: the last folder, with the suggested name
// (which may be empty) in it. Without a last folder, the suggested name as given.
QString CmnLastFolderStart(ECmnFileKind kind, const QString &suggestedName = QString());

// Where a chooser for the kind starts: the folder last used for the kind, else
// the folder of the open document (its path may be empty), else the home folder;
// with the proposed name (which may be empty) in it. Never the program's current
// folder, which for a program started from its build is the source tree.
QString CmnFileDialogStart(ECmnFileKind kind, const QString &documentPath,
                           const QString &proposedName = QString());

// Remembers the folder of the file the user chose; nothing for an empty path.
void CmnRememberLastFolder(ECmnFileKind kind, const QString &chosenPath);
