#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class CBioImportCols;
class CBioImportEvidence;

// The words a file writes for "no parent" that no list knows, proven by the
// file itself: a value that stands as both parents of one row cannot be an
// animal, which would be that row's sire and its dam, and where it names no
// animal with a line of its own either, it is the file's word for no parent,
// whatever its letters or script. A word that stands so in one row alone is
// taken too, but the file proves it less: the import states it first.
class CBioImportFileNoParentWords
{
public:
    struct SWord
    {
        QString m_Word;
        // The parents' cells that hold it, over the whole file.
        qsizetype m_Cells = 0;
        // It stands in more rows than the one it is both parents of.
        bool m_Recurs = false;
    };

    // rows: the rows looked at, in the evidence's columns; cols: the columns
    // as deduced, whose parents' columns are looked at. Words the lists read
    // already are left to them.
    static QList<SWord> Find(const CBioImportEvidence &evidence, const QList<QStringList> &rows,
                             const CBioImportCols &cols);

    // The sentence that tells the words taken and why, without its full stop.
    static QString Note(const QList<SWord> &words);
};
