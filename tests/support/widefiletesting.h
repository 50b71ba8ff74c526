#pragma once

#include <QByteArray>

// A breeder's file whose heading names far more columns than rows it has: an
// animal's ID, name, sex and parents, then a measurement a column. Every
// column has a heading of its own and a decimal on each row; the later rows
// are the first two animals' offspring. The decimal point recurs on the rows
// and nowhere in the heading: read with it for a separator, the heading is one
// field of every column's words.
inline QByteArray OrvWideHeadingFile(int columns, int rows)
{
    constexpr int kNamedColumns = 5;
    QByteArray bytes("ID,Name,Sex,Sire,Dam");
    bytes.reserve(qsizetype(columns) * 10 * (rows + 1));
    for (int column = kNamedColumns + 1; column <= columns; ++column)
        bytes += ",Measure_" + QByteArray::number(column);
    bytes += '\n';
    for (int row = 1; row <= rows; ++row) {
        const QByteArray id = QByteArray::number(row);
        bytes += id + ",Dog " + id + (row % 2 ? ",M" : ",F");
        bytes += row > 2 ? ",1,2" : ",,";
        for (int column = kNamedColumns + 1; column <= columns; ++column)
            bytes += ',' + QByteArray::number((row * 7 + column) % 90 + 10) + '.' + QByteArray::number(column % 10);
        bytes += '\n';
    }
    return bytes;
}
