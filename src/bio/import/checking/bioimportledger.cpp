/*
 * Keeps an account of the records the import read, by kind and by lines. Where a census of the
 * file's lines is given, it also compares each record with the census's record at the same line.
 * Add must be called in order of line, since the cursor into the census only moves forward. Finish
 * then names the census records past the last one read, and Settle weighs the account against the
 * file's line count and hands the totals and the disagreements to the report. Without a census
 * only the counts are kept, and the line total is the lines read.
 */
#include "bioimportledger.h"

#include "bioimportreport.h"
#include "bioimportchecklineshape.h"
#include "bioterminology.h"
#include "cmncsvlinecensus.h"
#include "cmnnumbertext.h"

#include <algorithm>

namespace {

// Disagreements named one by one; more are counted.
constexpr qsizetype kNamedDisagreements = 10;

QString LedgerLines(qint64 line, qint64 lines)
{
    return lines == 1 ? QStringLiteral("line %1").arg(line)
                      : QStringLiteral("lines %1 to %2").arg(line).arg(line + lines - 1);
}

QString LedgerValues(qint64 values)
{
    return values == 1 ? QStringLiteral("1 value") : QStringLiteral("%1 values").arg(CmnInt64WithThousands(values));
}

} // namespace

CBioImportLedger::CBioImportLedger(const CCmnCsvLineCensus *census)
    : m_Census(census)
{
}

// With a census the file's own line count is the total, so lines the import never read leave the
// account short.
qint64 CBioImportLedger::Lines() const
{
    return m_Census ? m_Census->Lines() : m_LinesRead;
}

void CBioImportLedger::Disagree(const QString &message)
{
    if (m_Disagreements.size() < kNamedDisagreements)
        m_Disagreements.append(message);
    else
        ++m_MoreDisagreements;
}

// The census's records that begin before the line, which the import never read.
void CBioImportLedger::PassOver(qint64 upTo)
{
    // Only called with a census. The loop stops at the first record at or past upTo, so the
    // census's records must lie in order of line. The lines of all skipped records are summed and
    // named as one range from the first skipped line.
    const auto &records = m_Census->Records();
    qint64 first = 0;
    qint64 lines = 0;
    while (m_NextRecord < records.size() && records[m_NextRecord].m_Line < upTo) {
        if (lines == 0)
            first = records[m_NextRecord].m_Line;
        lines += records[m_NextRecord].m_Lines;
        ++m_NextRecord;
    }
    if (lines > 0)
        Disagree(QStringLiteral("%1 of the file %2 not read by the import")
                     .arg(lines == 1 ? QStringLiteral("Line %1").arg(first)
                                     : QStringLiteral("Lines %1 to %2").arg(first).arg(first + lines - 1),
                          lines == 1 ? QStringLiteral("was") : QStringLiteral("were")));
}

void CBioImportLedger::Add(EKind kind, qint64 line, qsizetype lines, qsizetype values)
{
    // A record of no lines adds nothing and does not move the cursor.
    if (lines <= 0)
        return;
    m_LinesRead += lines;
    m_Kinds[kind] += 1;
    // Each line of a record after its first lies inside a quoted cell, so a record over three
    // lines adds two.
    m_InsideQuotes += lines - 1;
    if (!m_Census)
        return;
    // Census records before this one were skipped by the import, and they are named before this
    // record is compared.
    PassOver(line);
    const auto &records = m_Census->Records();
    if (m_NextRecord >= records.size() || records[m_NextRecord].m_Line != line) {
        Disagree(QStringLiteral("The import read a record from %1, where the second reading of the file finds "
                                "none begin")
                     .arg(LedgerLines(line, lines)));
    } else {
        const CCmnCsvLineCensus::SRecord &record = records[m_NextRecord];
        // The checks run in turn and the first that fails is the only one named. The line span and
        // field count come first, then whether the line is blank, then a lone value read as an
        // animal where the file's rows hold enough columns.
        if (qint64(record.m_Lines) != lines || qint64(record.m_Fields) != values)
            Disagree(QStringLiteral("The import read %1 of %2 where the second reading of the file finds %3 of %4")
                         .arg(LedgerValues(values), LedgerLines(line, lines), LedgerValues(record.m_Fields),
                              LedgerLines(line, record.m_Lines)));
        else if ((kind == Blank) != record.IsBlank())
            Disagree(QStringLiteral("The import read line %1 as %2 where the second reading of the file finds it "
                                    "%3")
                         .arg(QString::number(line), kind == Blank ? QStringLiteral("blank") : QStringLiteral("filled"),
                              record.IsBlank() ? QStringLiteral("blank") : QStringLiteral("filled")));
        else if (kind == Row && record.m_Fields == 1 && !record.IsBlank()
                 && m_Census->TableFields() >= CBioImportCheckLineShape::kNoteColumns)
            Disagree(QStringLiteral("Line %1 holds one value where the file's rows hold %2, but the import read it "
                                    "as %3")
                         .arg(QString::number(line), QString::number(m_Census->TableFields()),
                              BioImportAnimalWithArticle()));
    }
    // The census's records the import's record covered, as far as it reached.
    while (m_NextRecord < records.size() && records[m_NextRecord].m_Line < line + lines)
        ++m_NextRecord;
}

void CBioImportLedger::Finish()
{
    // Passing Lines() + 1 names every census record not yet reached, since none begins past the
    // file's last line.
    if (m_Census)
        PassOver(m_Census->Lines() + 1);
}

void CBioImportLedger::Settle(qsizetype animals, CBioImportReport &report) const
{
    // Comments and notes are named as they are read, the rows left out as the linker drops them.
    const qint64 lines = Lines();
    const qsizetype named = report.LinesLeftOut();
    // Rows enter through animals, not through the kinds. For example, a file of 10 lines with a
    // heading and 8 rows, one of them over two lines, accounts 8 + 1 inside quotes + 1 heading =
    // 10.
    const qint64 accounted =
        animals + m_InsideQuotes + m_Kinds[Title] + m_Kinds[Heading] + m_Kinds[Blank] + named;
    QStringList parts{
        QStringLiteral("%1 %2").arg(CmnInt64WithThousands(animals),
                                    GetBioTerm(kBioTermAnimal, (animals == 1 ? 0 : BioTermPlural) | BioTermLowerCase))};
    if (m_InsideQuotes > 0)
        parts.append(QStringLiteral("%1 inside quoted cells").arg(CmnInt64WithThousands(m_InsideQuotes)));
    if (m_Kinds[Title] > 0)
        parts.append(m_Kinds[Title] == 1 ? QStringLiteral("1 title")
                                         : QStringLiteral("%1 titles").arg(CmnInt64WithThousands(m_Kinds[Title])));
    // Only one heading is ever named, whatever count the kinds hold.
    if (m_Kinds[Heading] > 0)
        parts.append(QStringLiteral("1 heading"));
    if (m_Kinds[Blank] > 0)
        parts.append(QStringLiteral("%1 blank").arg(CmnInt64WithThousands(m_Kinds[Blank])));
    if (named > 0)
        parts.append(QStringLiteral("%1 named").arg(CmnInt64WithThousands(named)));
    report.Summary(QStringLiteral("%1 %2: %3")
                       .arg(CmnInt64WithThousands(lines), lines == 1 ? QStringLiteral("line") : QStringLiteral("lines"),
                            parts.join(QStringLiteral(", "))));
    // The disagreements follow the summary in the order the records were read, then the count of
    // those not named.
    for (const QString &disagreement : m_Disagreements)
        report.Change(disagreement);
    if (m_MoreDisagreements > 0)
        report.Change(QStringLiteral("and %1 more places where the import and the second reading of the file "
                                     "disagree")
                          .arg(CmnInt64WithThousands(m_MoreDisagreements)));
    // Cells not kept are not summed into the line account; they are reported on their own whenever
    // there are any.
    if (m_CellsNotKept > 0)
        report.Change(QStringLiteral("The account of the file's cells is short by %1: %2 named above could not be "
                                     "kept as written in the fields of %3 columns")
                          .arg(CmnInt64WithThousands(m_CellsNotKept),
                               m_CellsNotKept == 1 ? QStringLiteral("the cell") : QStringLiteral("the cells"),
                               m_CellsNotKept == 1 ? QStringLiteral("its") : QStringLiteral("their")));
    // A row dropped without a word leaves the account short: the import says so
    // rather than let the loss pass.
    if (accounted != lines)
        report.Change(QStringLiteral("The account of the file's lines does not add up (%1 of %2 lines): the import "
                                     "may have left lines out or read them otherwise than they stand without naming "
                                     "them. Please report this fault with the file")
                          .arg(CmnInt64WithThousands(accounted), CmnInt64WithThousands(lines)));
    else if (!m_Disagreements.isEmpty())
        report.Change(QStringLiteral("The account of the file's lines adds up, but the import read the lines named "
                                     "above otherwise than a second reading of the file finds them. Please report this "
                                     "fault with the file"));
}
