#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// The characters of a delimited file that are no part of any cell's value. Every
// step of the import that reads cells (the evidence of the whole file with its
// heading, the rows) leaves them out alike, so that an ID reads the same wherever
// it stands and a parent's reference still finds it. (A byte-order mark that
// begins a line is left out by the record reader itself.) The register's reader
// leaves them out of the names a document file holds by the same rule.

// What BioCleanImportCell left out of a cell.
enum EBioImportCellDropped { BioImportCellDroppedNul = 0x1, BioImportCellDroppedControl = 0x2 };

// Leaves out of the cell the NUL characters (a file read in the wrong encoding)
// and the characters that show nothing or turn the text around on screen though
// the text holds them: control characters (C0 but TAB, LF and CR; DEL; C1) and
// bidirectional formatting characters (U+200E, U+200F, U+202A to U+202E, U+2066
// to U+2069). The zero-width space stays: it is the spreadsheet mark of the
// program's own exports. Where the cell held any, it is made anew in `made` and
// the cell views that; the flags of what was left out, 0 for nothing. The cell
// is not trimmed.
int BioCleanImportCell(QStringView &cell, QString &made);
