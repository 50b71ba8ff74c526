#pragma once

#include "bioimportuserfields.h"
#include "cmnoutcome.h"

#include <QList>
#include <QString>
#include <QStringList>

class CBioReg;
class CCmnProgress;
class CCmnRegFieldContextMask;
class CCmnRegFieldsSettings;
class QIODevice;
class QWidget;

// Opening a delimited text file as a new document: the import wizard with its
// "Columns" page asks how the file is to be read, then its rows fill the new
// document's register. The choices of the wizard (encoding, format, columns) are
// remembered for the file only once the import has completed, so that a wizard or
// an import that was cancelled leaves every memory as it was.
//
// The register is the new document's; the usage mask is the one user-field
// columns start from (the union of the default masks of the title boxes and of the
// trial-mating parent details); the document fields are those a new document can
// hold, which a column under their name fills. On success the settings to install take the
// register's fields settings. Cancelled, with nothing to say, when the wizard was
// not accepted or the user cancelled the reading or the import; messages gets one
// line per row left out.
[[nodiscard]] CCmnOutcome BioImportTextFile(CBioReg &reg, CCmnRegFieldsSettings &settings, CCmnProgress *progress,
                                            QStringList &messages, const QString &path, QIODevice *file,
                                            const CCmnRegFieldContextMask &usageMask,
                                            const QList<CBioImportDocumentField> &documentFields, QWidget *parent);

// The per-file setting that remembers a custom column set.
inline constexpr const char *kBioImportColumnsKey = "columns";
