/*
 * Weighs the rows between the import's first and last row against the lines the report leaves out
 * whole, and raises a misreading notice where those lines outnumber the animals. The constructor
 * first asks the named cells whether at least four lines in that span are left out; if not,
 * TallyRow records nothing. Rows are tallied in line order, then Finding or Check reads the
 * totals. CheckWithoutAnimals runs that sequence over its own reading, counting no row as an
 * animal.
 */
#include "bioimportrowsleftoutcheck.h"

#include "bioimportcheckreading.h"
#include "bioimportnamedcells.h"
#include "bioimportreport.h"
#include "bioterminology.h"
#include "cmnnumbertext.h"

namespace {

// Fewer lines left out are a few notes or totals in a small file.
constexpr qsizetype kRowsLeftOutFewest = 4;

} // namespace

CBioImportRowsLeftOutCheck::CBioImportRowsLeftOutCheck(int firstRow, int lastRow, const CBioImportNamedCells &named)
    : m_FirstRow(firstRow)
    , m_LastRow(lastRow)
    , m_MayFind(named.LinesNamedWithin(firstRow, lastRow) >= kRowsLeftOutFewest)
{
}

void CBioImportRowsLeftOutCheck::TallyRow(int line, const QList<QByteArrayView> &values, bool animal, bool leftOut)
{
    // Lines outside the span are titles above or notes below the table, so they touch no tally.
    if (!m_MayFind || line < m_FirstRow || line > m_LastRow)
        return;
    size_t hash = 0;
    for (const QByteArrayView value : values)
        hash = qHashMulti(hash, value);
    // A row whose cells hash like an earlier one in the span is a repeat: it still counts as an
    // animal if it made one, but never as left out.
    const bool repeat = m_Rows.contains(hash);
    m_Rows.insert(hash);
    m_Animals += animal ? 1 : 0;
    // The post-increment sets m_FirstLeftOut only for the first row counted.
    if (!animal && leftOut && !repeat && m_LeftOut++ == 0)
        m_FirstLeftOut = line;
}

QString CBioImportRowsLeftOutCheck::Finding() const
{
    // Example: 6 lines left out against 3 animals gives a notice; 4 against 4 does not, nor 3
    // against 0.
    if (m_LeftOut < kRowsLeftOutFewest || m_LeftOut <= m_Animals)
        return QString();
    return QStringLiteral("Possible misreading: of the file's rows from line %1 to line %2, %3 became %4 and "
                          "the report leaves out %5 (such as line %6): the file's separator, quote, heading or "
                          "key may be another. Check them on the \"Column Formatting\" and \"Columns\" pages "
                          "of the import")
        .arg(QString::number(m_FirstRow), QString::number(m_LastRow), CmnInt64WithThousands(m_Animals),
             GetBioTerm(kBioTermAnimal, (m_Animals == 1 ? 0 : BioTermPlural) | BioTermLowerCase),
             CmnInt64WithThousands(m_LeftOut), QString::number(m_FirstLeftOut));
}

bool CBioImportRowsLeftOutCheck::Check(CBioImportReport &report) const
{
    const QString finding = Finding();
    if (finding.isEmpty())
        return false;
    report.Notice(CBioImportReport::NoticeMisreading, finding);
    return true;
}

bool CBioImportRowsLeftOutCheck::CheckWithoutAnimals(QIODevice &file, CCmnProgressTicker &ticker, int firstRow,
                                                     int lastRow, const CBioImportNamedCells &named,
                                                     CBioImportReport &report, QString &finding)
{
    CBioImportRowsLeftOutCheck check(firstRow, lastRow, named);
    CBioImportCheckReading reading;
    const bool read = reading.Read(file, ticker, [&check, &named, &reading](int line, const QList<QByteArrayView> &) {
        check.TallyRow(line, reading.Values(), false, named.IsLineNamed(line));
        return true;
    });
    // A failed read means the ticker told of a Cancel; finding is then left untouched.
    if (!read)
        return false;
    finding = check.Finding();
    if (!finding.isEmpty())
        report.Notice(CBioImportReport::NoticeMisreading, finding);
    return true;
}
