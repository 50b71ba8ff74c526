#pragma once

#include "cmnoutcome.h"

#include <QString>
#include <QStringList>

class CCmnProgressDialog;
class CDocument;
class CDocumentSettings;
class QIODevice;
class QWidget;

// Fills a new document from a file of another kind, for the window that opens it:
// an older program's data file by its extension, any other file as delimited text
// through the import wizard. The dialogs and the wizard it shows belong to the
// window, so the document itself only ever holds what was read.
class CDocumentImport
{
public:
    // The progress may be null; the parent owns the dialogs shown.
    CDocumentImport(CCmnProgressDialog *progress, QWidget *parent);

    // Fills the document's empty register from the open file. On success the
    // settings to install take the register's fields settings; otherwise they are
    // untouched. Cancelled when the user cancelled and nothing is to be said, else
    // done or failed with the message to show; messages gets the import's lines.
    [[nodiscard]] CCmnOutcome Import(CDocument &document, const QString &path, QIODevice *file,
                                     CDocumentSettings &settings, QStringList &messages) const;

private:
    CCmnProgressDialog *m_Progress;
    QWidget *m_Parent;
};
