/*
 * Keeps the account of a file's physical lines and writes it into the report once the animals are
 * known. Add is called for each record as it is read. Settle then checks that the animals, the
 * lines inside quoted cells, the titles, the heading, the blank lines and the lines the report
 * names add up to every line counted.
 */
#include "bioimportledger.h"

#include "bioimportreport.h"
#include "bioterminology.h"
#include "cmnnumbertext.h"

#include <QStringList>

#include <algorithm>
#include <climits>

namespace {

QString LedgerCount(qsizetype count)
{
    return CmnIntWithThousands(qint32(std::min<qsizetype>(count, INT_MAX)));
}

} // namespace

// A record of n lines adds n to the total but only 1 to its kind; the other n − 1 lines fall
// inside quoted cells. For example, a Row spanning 3 lines adds 3 lines, 1 row and 2 lines inside
// quotes. Counts of zero or below are ignored.
void CBioImportLedger::Add(EKind kind, qsizetype lines)
{
    if (lines <= 0)
        return;
    m_Lines += lines;
    m_Kinds[kind] += 1;
    m_InsideQuotes += lines - 1;
}

void CBioImportLedger::Settle(qsizetype animals, CBioImportReport &report) const
{
    // Comments and notes are named as they are read, the rows left out as the linker drops them.
    const qsizetype named = report.LinesLeftOut();
    // The named lines come from the report rather than from m_Kinds[Named], and Row lines are
    // stood for by the animals. So 1,204 lines settle as 1,200 animals, 1 heading, 2 blank and 1
    // named.
    const qsizetype accounted =
        animals + m_InsideQuotes + m_Kinds[Title] + m_Kinds[Heading] + m_Kinds[Blank] + named;
    QStringList parts{QStringLiteral("%1 %2").arg(
        LedgerCount(animals),
        GetBioTerm(kBioTermAnimal, (animals == 1 ? 0 : BioTermPlural) | BioTermLowerCase))};
    if (m_InsideQuotes > 0)
        parts.append(QStringLiteral("%1 inside quoted cells").arg(LedgerCount(m_InsideQuotes)));
    if (m_Kinds[Title] > 0)
        parts.append(m_Kinds[Title] == 1 ? QStringLiteral("1 title")
                                         : QStringLiteral("%1 titles").arg(LedgerCount(m_Kinds[Title])));
    if (m_Kinds[Heading] > 0)
        parts.append(QStringLiteral("1 heading"));
    if (m_Kinds[Blank] > 0)
        parts.append(QStringLiteral("%1 blank").arg(LedgerCount(m_Kinds[Blank])));
    if (named > 0)
        parts.append(QStringLiteral("%1 named").arg(LedgerCount(named)));
    report.Summary(QStringLiteral("%1 %2: %3")
                       .arg(LedgerCount(m_Lines), m_Lines == 1 ? QStringLiteral("line") : QStringLiteral("lines"),
                            parts.join(QStringLiteral(", "))));
    // A row dropped without a word leaves the account short: the import says so
    // rather than let the loss pass.
    if (accounted != m_Lines)
        report.Change(QStringLiteral("The account of the file's lines does not add up (%1 of %2 lines): the import "
                                     "may have left lines out without naming them. Please report this fault "
                                     "with the file")
                          .arg(LedgerCount(accounted), LedgerCount(m_Lines)));
}
