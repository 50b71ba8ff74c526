#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// The characters of a delimited file that are no part of any cell's value. Every
// step of the import that reads cells (the evidence of the whole file with its
// heading, the start of the file, the rows) leaves them out alike, so that an ID
// reads the same wherever it stands and a parent's reference still finds it.

// Drops the byte-order mark (U+FEFF) that begins the record's first cell, then
// the spreadsheets' marks for text of every cell, giving the cells that lost an
// apostrophe (see CmnDropSpreadsheetTextMarks). Files joined by a tool, or written
// a line at a time with a mark each, begin every line with one; the file's own
// first mark is the encoding's, which the decoder drops. lineMark, where given,
// tells whether the record began with a mark.
QList<qsizetype> BioDropImportCellMarks(QList<QStringView> &cells, bool *lineMark = nullptr);
