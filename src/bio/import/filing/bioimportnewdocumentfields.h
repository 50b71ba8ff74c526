#pragma once

#include "bioimportuserfields.h"

#include <QList>

// The standard fields a new document can hold, as the catalogue of a new file
// offers them, which a text column under their name fills as the document would
// have them ("Colour", "Breeder", "Reg. No."): the window's import passes them,
// and so does whatever imports as the window does.
QList<CBioImportDocumentField> BioImportNewDocumentFields();
