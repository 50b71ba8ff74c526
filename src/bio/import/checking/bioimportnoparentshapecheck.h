#pragma once

#include <QHash>
#include <QString>

#include <array>

class CBioImportReport;

// A parent no line of the file gives, written in a shape that no name or key
// of the file's rows has: letters of one case alone without a digit
// ("unbekannt", "NONE") among names and keys that mix the cases or hold
// digits, or zeros alone. An outside animal's name or key is written as the
// file writes the others; a word for no parent that the import did not know is
// not, whatever its language, and it was taken for an outside animal.
class CBioImportNoParentShapeCheck
{
public:
    // lineless: each parent without a line by its key as written, and the
    // animals it is sire and dam of.
    explicit CBioImportNoParentShapeCheck(const QHash<QString, std::array<qsizetype, 2>> &lineless);

    // Whether a parent is of such a shape, so that the rows need weighing.
    bool HasCandidates() const { return !m_Candidates.isEmpty(); }
    // A row's animal's name and key, as the register writes them back.
    void TallyRow(const QString &name, const QString &key);
    void Check(CBioImportReport &report) const;

private:
    enum EShape : quint8 { ShapeOther, ShapeLower, ShapeUpper, ShapeZeros, ShapeCount };
    static EShape Shape(const QString &text);

    // The candidates by key, and the animals each is a parent of.
    QHash<QString, qsizetype> m_Candidates;
    QHash<QString, EShape> m_Shapes;
    std::array<bool, ShapeCount> m_RowShapes{};
    qsizetype m_Rows = 0;
};
