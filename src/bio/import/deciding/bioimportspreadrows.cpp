/*
 * Keeps an evenly thinned sample of the rows offered. Each kept field is appended to one shared
 * text, with its end offset and nullness, and each kept row records where its fields end. Once
 * twice the asked number of rows are held, Halve keeps every second row and doubles the stride.
 * TakeRows rebuilds the rows as string lists and leaves an empty sampler with the same target.
 */
#include "bioimportspreadrows.h"

CBioImportSpreadRows::CBioImportSpreadRows(qsizetype rows)
    : m_Rows(rows)
{
}

void CBioImportSpreadRows::Offer(qsizetype row, const QList<QStringView> &fields)
{
    // A row off the stride is dropped before anything is copied: with stride 4, only rows 0, 4, 8,
    // … are kept.
    if (row % m_Stride != 0)
        return;
    for (const QStringView field : fields) {
        m_Text.append(field);
        m_Fields.push_back(SField{m_Text.size(), field.isNull()});
    }
    m_RowEnds.push_back(m_Fields.size());
    // With rows 100, the 200th kept row triggers Halve, which leaves 100.
    if (qsizetype(m_RowEnds.size()) >= 2 * m_Rows)
        Halve();
}

void CBioImportSpreadRows::Halve()
{
    QString text;
    std::vector<SField> fields;
    std::vector<size_t> rowEnds;
    text.reserve(m_Text.size() / 2 + 1);
    fields.reserve(m_Fields.size() / 2 + 1);
    rowEnds.reserve(m_RowEnds.size() / 2 + 1);
    for (size_t r = 0; r < m_RowEnds.size(); r += 2) {
        // A row's fields start where the previous row's last field ended; row 0 starts at 0.
        const size_t first = r == 0 ? 0 : m_RowEnds[r - 1];
        qsizetype start = first == 0 ? 0 : m_Fields[first - 1].m_End;
        for (size_t f = first; f < m_RowEnds[r]; ++f) {
            text.append(QStringView(m_Text).mid(start, m_Fields[f].m_End - start));
            fields.push_back(SField{text.size(), m_Fields[f].m_Null});
            start = m_Fields[f].m_End;
        }
        rowEnds.push_back(fields.size());
    }
    m_Text = std::move(text);
    m_Fields = std::move(fields);
    m_RowEnds = std::move(rowEnds);
    // Doubling the stride keeps later rows on the same grid as the survivors: after rows 0, 2, 4
    // under stride 2, only 0, 4, 8 remain.
    m_Stride *= 2;
}

QList<QStringList> CBioImportSpreadRows::TakeRows()
{
    QList<QStringList> rows;
    rows.reserve(qsizetype(m_RowEnds.size()));
    size_t f = 0;
    qsizetype start = 0;
    for (const size_t end : m_RowEnds) {
        QStringList row;
        row.reserve(qsizetype(end - f));
        for (; f < end; ++f) {
            const SField &field = m_Fields[f];
            const qsizetype size = field.m_End - start;
            // An empty field that was no null view stays an empty text, as the view gave it.
            row.append(field.m_Null ? QString()
                       : size == 0  ? QStringLiteral("")
                                    : QString(m_Text.constData() + start, size));
            start = field.m_End;
        }
        rows.append(std::move(row));
    }
    *this = CBioImportSpreadRows(m_Rows);
    return rows;
}
