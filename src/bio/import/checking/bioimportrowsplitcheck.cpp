#include "bioimportrowsplitcheck.h"

#include "bioimportcheckreading.h"
#include "bioimportreport.h"
#include "bioterminology.h"
#include "cmnnumbertext.h"

namespace {

// Fewer rows part otherwise by a ragged line or two.
constexpr qsizetype kRowSplitFewestRows = 4;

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

void CBioImportRowSplitCheck::Check(const CBioImportCheckReading &reading, bool alreadyNamed,
                                    CBioImportReport &report) const
{
    // Single blanks part the lines of any text: a long note's lines, read as
    // rows, are no proof of the file's fields.
    if (alreadyNamed || reading.Separator() == 0 || reading.Separator() == ' ' || reading.Width() <= m_Columns
        || m_Rows < kRowSplitFewestRows || m_RowsAlike * 2 >= m_Rows || m_OtherLine == 0)
        return;
    report.Notice(CBioImportReport::NoticeMisreading,
                  QStringLiteral("Possible misreading: the file's rows hold %1 fields parted by %2 (such as line %3, "
                                 "with %4), but the import read %5 columns, and only %6 of its %7 rows became %8 "
                                 "with cells of those columns: the file's separator or quote may be another. Choose "
                                 "them on the \"Column Formatting\" page of the import")
                      .arg(QString::number(reading.Width()), RowSplitSeparatorName(reading.Separator()),
                           QString::number(m_OtherLine), QString::number(m_OtherFields), QString::number(m_Columns),
                           CmnInt64WithThousands(m_RowsAlike), CmnInt64WithThousands(m_Rows),
                           GetBioTerm(kBioTermAnimal, BioTermPlural | BioTermLowerCase)));
}
