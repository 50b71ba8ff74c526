#pragma once

#include "bioimportlinelist.h"
#include "bioimportrow.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <utility>
#include <vector>

class CBioImportCols;
class CBioImportKeys;
class CBioImportReport;
class CBioNoParentWords;

// The parents' cells of the rows, read into keys. A word for no parent ("NA",
// "Nan") is held until every row is read, which shows whether it is the key or
// the name of an animal of the file after all; a parent written in another
// Unicode form than the animal it names is linked all the same, and named once
// a column.
class CBioImportParentCells
{
public:
    // nullId: the column set's null ID as the keys compare it; empty for none.
    // The words and the null ID must outlive this object.
    CBioImportParentCells(const CBioImportCols &cols, CBioImportKeys &keys, CBioImportReport &report,
                          const CBioNoParentWords &noParent, const QString &nullId);

    // The key of a parent's ID cell of the row with that index: none for a word
    // that means no parent. A parent met for the first time keeps its letters,
    // which name it when it has no row.
    int Key(size_t row, qsizetype column, QStringView cell, int line);
    bool SaysNoParent(QStringView cell) const;
    // Holds a word for no parent in a parent's cell of the row with that index
    // until every row is read.
    void HoldWord(size_t row, qsizetype column, QStringView cell, int line, EBioImportRole role, bool byName);
    // Links the rows' parents, and adds the parents' names by row index, that
    // the words held turn out to name; the others are no parent.
    void SettleWords(std::vector<CBioImportRow> &rows,
                     std::vector<std::pair<size_t, QString>> (&parentNames)[BioImportRoles]);
    // Names the parents written in another Unicode form than the animal they
    // were linked to, once a column.
    void ReportParentsInAnotherForm();

    // The cells that said "no parent" in words other than an empty cell, and their lines.
    qsizetype NoParentWords() const { return m_NoParentCells; }
    const CBioImportLineList &NoParentLines() const { return m_NoParentLines; }

private:
    void NoteNoParent(int line, qsizetype column);

    const CBioImportCols &m_Cols;
    CBioImportKeys &m_Keys;
    CBioImportReport &m_Report;
    const CBioNoParentWords &m_NoParent;
    const QString &m_NullId;
    qsizetype m_NoParentCells = 0;
    CBioImportLineList m_NoParentLines;
    // The parents' cells beyond ASCII, in case an animal's letters are written
    // with accents apart in one place and whole in another: one key, two forms.
    struct SParentForm
    {
        int m_Line;
        int m_Key;
        qsizetype m_Column;
        bool m_Decomposed;
    };
    std::vector<SParentForm> m_ParentForms;
    // Parents' cells that say "no parent" in a word ("Nan", "None"), which may
    // yet be the key or name of an animal of the file: settled once every row
    // is read. The words, each once, and the cells that hold them.
    struct SParentWordCell
    {
        size_t m_Row;
        int m_Line;
        qsizetype m_Column;
        int m_Word;
        EBioImportRole m_Role;
        bool m_ByName;
    };
    QStringList m_ParentWords;
    std::vector<SParentWordCell> m_ParentWordCells;
};
