#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

// Rows spread evenly over a file, for the deduction by values: every row at
// first, then every second, every fourth ... as the file proves longer, so that
// between the number asked for and twice as many stay. While the file is read
// they are kept as one text and the ends of their fields: most rows kept are
// given up again as the stride doubles, and a list of texts of its own would
// cost each of them an allocation a field.
class CBioImportSpreadRows
{
public:
    explicit CBioImportSpreadRows(qsizetype rows);

    // The row, counted from 0 over the rows offered, is kept where it falls on
    // the stride.
    void Offer(qsizetype row, const QList<QStringView> &fields);
    // The rows kept, each as the texts of its fields (a null field stays null),
    // handed over: none is kept after.
    QList<QStringList> TakeRows();

private:
    struct SField
    {
        qsizetype m_End = 0;
        bool m_Null = false;
    };

    // Every second row kept is given up, the first kept.
    void Halve();

    qsizetype m_Rows;
    qsizetype m_Stride = 1;
    // The fields of the rows kept, one after the other.
    QString m_Text;
    std::vector<SField> m_Fields;
    // By row kept, the end of its fields in m_Fields.
    std::vector<size_t> m_RowEnds;
};
