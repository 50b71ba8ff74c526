#pragma once

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#include <array>
#include <vector>

class CCmnDate;

// Dates of a column whose day and month either order reads ("03/11/2015"),
// weighed against the column's dates that one order alone reads
// ("03/25/2015"). A reading that took the order the file refutes holds each
// of the former as another day, and writes it back as the file writes it:
// the round trip and the cells held as written both find it right, and only
// the dates beside it tell.
class CBioImportDateOrderCheck
{
public:
    explicit CBioImportDateOrderCheck(qsizetype columns);

    // A cell of a date column, three runs of digits, and the date the register holds for it.
    void TallyHeld(qsizetype column, int line, QByteArrayView cell, const CCmnDate &held);
    // What the column's cells show, as the rest of a sentence that begins with
    // the column ("holds ..."); empty where nothing is amiss.
    QString Finding(qsizetype column) const;

private:
    struct SExample
    {
        int m_Line = 0;
        QString m_Cell;
        QString m_Held;
    };
    // By the order the register holds them in, day first or month first: the
    // dates only that order reads, and those either reads, with the first of each.
    struct SColumn
    {
        std::array<qsizetype, 2> m_Proven{};
        std::array<qsizetype, 2> m_Either{};
        std::array<SExample, 2> m_FirstProven;
        std::array<SExample, 2> m_FirstEither;
    };

    std::vector<SColumn> m_Columns;
};
