#include "bioimportcellsheldcheck.h"

#include "bioimportreport.h"
#include "cmnnumbertext.h"

namespace {

// Fewer cells are held otherwise by a few odd values.
constexpr qsizetype kCellsHeldFewestCells = 8;

} // namespace

void CBioImportCellsHeldCheck::NoteOther(int line, QByteArrayView cell, const QString &held)
{
    m_OtherLine = line;
    m_OtherCell = QString::fromUtf8(cell);
    m_OtherHeld = held;
}

void CBioImportCellsHeldCheck::Check(qsizetype rows, bool alreadyNamed, CBioImportReport &report) const
{
    // A right reading holds all but a few; a quarter is no misread word or two.
    if (alreadyNamed || m_Rows * 2 <= rows || m_Compared < kCellsHeldFewestCells || m_Same * 4 >= m_Compared)
        return;
    report.Notice(CBioImportReport::NoticeMisreading,
                  QStringLiteral("Possible misreading: the register holds only %1 of the %2 cells of the text and "
                                 "key columns as the file writes them (such as \"%3\" on line %4, held as \"%5\"): "
                                 "the file's separator or quote may be another. Choose them on the \"Column "
                                 "Formatting\" page of the import")
                      .arg(CmnInt64WithThousands(m_Same), CmnInt64WithThousands(m_Compared), m_OtherCell,
                           QString::number(m_OtherLine), m_OtherHeld));
}
