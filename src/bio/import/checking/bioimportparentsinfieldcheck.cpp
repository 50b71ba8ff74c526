/*
 * Finds a column kept as a user field whose cells, once folded to look-alike form, write the keys
 * of parents that have no line of the file. The constructor indexes each such parent by its folded
 * key and gives every user-field column one counter per parent. TallyRow, called for each animal's
 * row, counts which parents each column's cells write and keeps the first match as an example.
 * Check then names at most one column. Calls must run in that order, and cols and lineless are
 * held by reference, so both must outlive the object.
 */
#include "bioimportparentsinfieldcheck.h"

#include "bioimportcheckreading.h"
#include "bioimportcols.h"
#include "bioimportlookalikekey.h"
#include "bioimportreport.h"
#include "cmnnumbertext.h"

namespace {

// Fewer parents match a column's values by chance too often to tell its key.
constexpr qsizetype kParentsInFieldFewest = 3;

} // namespace

CBioImportParentsInFieldCheck::CBioImportParentsInFieldCheck(const CBioImportCols &cols, const QList<QString> &lineless)
    : m_Cols(cols)
    , m_Lineless(lineless)
{
    // With fewer than three parents, no forms or columns are set up, so TallyRow and Check do
    // nothing.
    if (lineless.size() < kParentsInFieldFewest)
        return;
    for (qsizetype p = 0; p < lineless.size(); ++p)
        m_Forms.insert(CBioImportLookAlikeKeyView(lineless.at(p)).View().toString(), p);
    for (qsizetype c = 0; c < cols.m_Cols.size(); ++c) {
        if (cols.m_Cols.at(c).m_Field != BioImportFieldUser)
            continue;
        SColumn column;
        column.m_Column = c;
        column.m_Cells.assign(size_t(lineless.size()), 0);
        m_Columns.push_back(std::move(column));
    }
}

void CBioImportParentsInFieldCheck::TallyRow(int line, const QList<QByteArrayView> &values)
{
    // A row parted into another count of cells than the import's columns may not line up with
    // them, so it is skipped.
    if (m_Columns.empty() || values.size() != m_Cols.m_Cols.size())
        return;
    for (SColumn &column : m_Columns) {
        const QByteArrayView value = values.at(column.m_Column);
        if (value.isEmpty())
            continue;
        const QString cell = QString::fromUtf8(value);
        const auto parent = m_Forms.constFind(CBioImportLookAlikeKeyView(cell).View().toString());
        if (parent == m_Forms.cend())
            continue;
        // Only the first matching cell is kept as the report's example.
        if (column.m_Line == 0) {
            column.m_Cell = cell;
            column.m_Line = line;
            column.m_Parent = m_Lineless.at(parent.value());
        }
        // A parent written on two rows counts 2, which Check treats as a shared value rather than
        // a key.
        ++column.m_Cells[size_t(parent.value())];
    }
}

void CBioImportParentsInFieldCheck::Check(const std::vector<bool> &named, CBioImportReport &report) const
{
    for (const SColumn &column : m_Columns) {
        if (size_t(column.m_Column) < named.size() && named[size_t(column.m_Column)])
            continue;
        // A key stands on one row; a value many rows share (a box, a litter) keys nothing.
        const auto written = qsizetype(std::count(column.m_Cells.cbegin(), column.m_Cells.cend(), qsizetype(1)));
        // For example, with 10 lineless parents, at least 6 must each be written exactly once.
        if (written < kParentsInFieldFewest || written * 2 <= m_Lineless.size())
            continue;
        report.Notice(CBioImportReport::NoticeMisreading,
                      QStringLiteral("Possible misreading: %1 of the %2 parents added without a line of the file "
                                     "are values of the \"%3\" column, kept as a field, but for leading zeros, letter "
                                     "case or blanks (such as \"%4\" for \"%5\" on line %6): the column may be the "
                                     "animals' key, and the parents left unlinked from their rows. Check the key on "
                                     "the \"Columns\" page of the import")
                          .arg(CmnInt64WithThousands(written), CmnInt64WithThousands(m_Lineless.size()),
                               BioImportColumnLabel(m_Cols, column.m_Column), column.m_Parent, column.m_Cell,
                               QString::number(column.m_Line)));
        // One notice is enough; later columns are not weighed.
        return;
    }
}
