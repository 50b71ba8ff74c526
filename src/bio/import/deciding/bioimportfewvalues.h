#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <vector>

// The values of a column while it holds only a few distinct ones, as a column of
// sexes does: the text of each as first written, how often it stands there, and
// each row's value as a code of four bits. Values are told apart by the import's
// hash (CBioImportDistinctValues::Hash). One distinct value more than the few
// ends the keeping and lets the texts and codes go, so that a column of names
// costs nothing once its sixteenth name is met. A column of sexes holds its two
// words and, as breeders write them, a few more ("X", "castrated", "?").
class CBioImportFewValues
{
public:
    static constexpr qsizetype kMostValues = 15;

    // A non-empty trimmed value of the row, with its hash.
    void Add(quint32 row, size_t hash, QStringView value);

    // False once more than kMostValues distinct values were met.
    bool IsFew() const { return !m_Many; }
    qsizetype Size() const { return qsizetype(m_Values.size()); }
    const QString &Text(qsizetype index) const { return m_Values[size_t(index)].m_Text; }
    qsizetype Count(qsizetype index) const { return m_Values[size_t(index)].m_Count; }
    // The index of the value of that hash; -1 for none.
    qsizetype IndexOf(size_t hash) const;
    // Whether the values are few and some stand in more than one cell, as the
    // words of a column of sexes do.
    bool Repeats() const;
    // The index of the row's value: -1 for an empty cell, and for every row once
    // the values are many.
    qsizetype IndexAt(quint32 row) const;

private:
    struct SValue
    {
        size_t m_Hash;
        QString m_Text;
        qsizetype m_Count;
    };

    std::vector<SValue> m_Values;
    // Two rows a byte: 0 for an empty cell, else the value's index plus one.
    // Rows after the last value are not stored.
    std::vector<quint8> m_Codes;
    bool m_Many = false;
};
