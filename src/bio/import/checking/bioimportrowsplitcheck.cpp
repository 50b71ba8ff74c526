#include "bioimportrowsplitcheck.h"

#include "bioimportcheckreading.h"
#include "bioimportreport.h"
#include "bioterminology.h"
#include "cmnnumbertext.h"

#include <algorithm>

namespace {

// Fewer rows part otherwise by a ragged line or two.
constexpr qsizetype kRowSplitFewestRows = 4;
// Counts of fields beyond this are tallied as this.
constexpr qsizetype kRowSplitWidestTally = 256;

QString RowSplitSeparatorName(char separator)
{
    switch (separator) {
    case '\t':
        return QStringLiteral("tabs");
    case ' ':
        return QStringLiteral("blanks");
    case CBioImportCheckReading::kBlankRuns:
        return QStringLiteral("runs of blanks");
    default:
        return QStringLiteral("\"%1\"").arg(QLatin1Char(separator));
    }
}

} // namespace

CBioImportRowSplitCheck::CBioImportRowSplitCheck(qsizetype columns)
    : m_Columns(columns)
{
}

void CBioImportRowSplitCheck::TallyRow(int line, const QList<QByteArrayView> &cells, bool animal)
{
    ++m_Rows;
    m_Animals += animal ? 1 : 0;
    const auto width = size_t(std::min(cells.size(), kRowSplitWidestTally));
    if (m_FullRowsByWidth.size() <= width) {
        m_FullRowsByWidth.resize(width + 1, 0);
        m_RowsByWidth.resize(width + 1, 0);
    }
    ++m_RowsByWidth[width];
    // A field of no byte at all is what a run of blanks leaves between two
    // single blanks; a quoted empty field keeps its quotes.
    if (std::none_of(cells.cbegin(), cells.cend(), [](QByteArrayView cell) { return cell.isEmpty(); }))
        ++m_FullRowsByWidth[width];
    bool alike = cells.size() == m_Columns;
    // A row that ends with empty fields beyond the table is parted alike.
    if (cells.size() > m_Columns) {
        alike = true;
        for (qsizetype c = m_Columns; c < cells.size() && alike; ++c)
            alike = CBioImportCheckReading::Trimmed(cells.at(c)).isEmpty();
    }
    if (animal && alike) {
        ++m_RowsAlike;
    } else if (!alike && m_OtherLine == 0) {
        m_OtherLine = line;
        m_OtherFields = cells.size();
    }
}

bool CBioImportRowSplitCheck::Check(const CBioImportCheckReading &reading, bool alreadyNamed,
                                    CBioImportReport &report) const
{
    if (alreadyNamed || reading.Separator() == 0 || reading.Width() <= m_Columns || m_Rows < kRowSplitFewestRows
        || m_RowsAlike * 2 >= m_Rows || m_OtherLine == 0)
        return false;
    // Single blanks part the lines of any text: a long note's lines, read as
    // rows, are no proof of the file's fields, nor are blanks that pad
    // columns. Nearly every row of one count of fields, none empty, is: a
    // quarter may be notes, totals or ragged. The lines of a note the import
    // read whole inside quotes became no animals: rows only where most did.
    if (reading.Separator() == ' '
        && (RowsOfWidth(m_FullRowsByWidth, reading.Width()) * 4 < m_Rows * 3 || m_Animals * 2 < m_Rows))
        return false;
    report.Notice(CBioImportReport::NoticeMisreading,
                  QStringLiteral("Possible misreading: the file's rows hold %1 fields parted by %2 (such as line %3, "
                                 "with %4), but the import read %5 columns, and only %6 of its %7 rows became %8 "
                                 "with cells of those columns: the file's separator or quote may be another. Choose "
                                 "them on the \"Column Formatting\" page of the import")
                      .arg(QString::number(reading.Width()), RowSplitSeparatorName(reading.Separator()),
                           QString::number(m_OtherLine), QString::number(m_OtherFields), QString::number(m_Columns),
                           CmnInt64WithThousands(m_RowsAlike), CmnInt64WithThousands(m_Rows),
                           GetBioTerm(kBioTermAnimal, BioTermPlural | BioTermLowerCase)));
    return true;
}

qsizetype CBioImportRowSplitCheck::RowsOfWidth(const std::vector<qsizetype> &byWidth, qsizetype width)
{
    return width >= 0 && size_t(width) < byWidth.size() ? byWidth[size_t(width)] : 0;
}

bool CBioImportRowSplitCheck::CheckWithoutRegister(QIODevice &file, CCmnProgressTicker &ticker, qsizetype columns,
                                                   QString &finding)
{
    CBioImportRowSplitCheck check(columns);
    CBioImportCheckReading reading;
    if (!reading.Read(file, ticker, [&check](int line, const QList<QByteArrayView> &cells) {
            check.TallyRow(line, cells, false);
            return true;
        }))
        return false;
    // With no animal to tell rows from notes, nearly every row of one count of
    // fields is the proof; of single blanks, which part a note's words too,
    // none of them empty.
    const qsizetype full = RowsOfWidth(reading.Separator() == ' ' ? check.m_FullRowsByWidth : check.m_RowsByWidth,
                                       reading.Width());
    if (reading.Separator() == 0 || reading.Width() <= columns || check.m_Rows < kRowSplitFewestRows
        || full * 4 < check.m_Rows * 3)
        return true;
    finding = QStringLiteral("Possible misreading: %1 of the file's %2 rows hold %3 fields parted by %4, but the "
                             "import read %5 columns: the file's separator or quote may be another. Choose them on "
                             "the \"Column Formatting\" page of the import")
                  .arg(CmnInt64WithThousands(full), CmnInt64WithThousands(check.m_Rows),
                       QString::number(reading.Width()), RowSplitSeparatorName(reading.Separator()),
                       QString::number(columns));
    return true;
}
