/*
 * Picks a separator among the readings of one file by the registers they would make. Measure is
 * called once per reading and appends that reading's separator, whether it was aligned, the cells
 * its census parts and a register built from the shared headings. The first call must be the
 * lines' own choice, because every later reading is held against it. BestRegister scans that list,
 * and Best, Note and AlignedTie all start from its answer, so they agree on the reading taken.
 */
#include "bioimportseparatortrial.h"

#include "bioimportevidence.h"
#include "bioimportfilereading.h"
#include "cmncsvformat.h"
#include "cmnnumbertext.h"

#include <algorithm>

void CBioImportSeparatorTrial::Measure(const CBioImportEvidence &evidence, const CBioImportFileReading &reading)
{
    m_Registers.append(
        SRegister{reading.m_Format.Separator(), reading.m_Format.IsAligned(), evidence.Census().PartedCells(),
                  CBioImportReadingRegister(m_Headings, evidence, reading.m_MaleWords, reading.m_FemaleWords)});
}

// A reading outweighs another only where its register betters the other's. Where both are taken
// and link as many parents, it must also part at least as many cells: with 12 links each, a
// reading parting 800 cells against 1,000 loses even with fewer contradictions. Where either is
// refused, Betters alone decides.
bool CBioImportSeparatorTrial::Outweighs(const SRegister &reading, const SRegister &other)
{
    if (!reading.m_Register.Betters(other.m_Register))
        return false;
    const bool bothTaken = reading.m_Register.Refusal().isEmpty() && other.m_Register.Refusal().isEmpty();
    return !bothTaken || reading.m_Register.Links() != other.m_Register.Links()
           || reading.m_PartedCells >= other.m_PartedCells;
}

const CBioImportSeparatorTrial::SRegister *CBioImportSeparatorTrial::BestRegister() const
{
    if (m_Registers.isEmpty())
        return nullptr;
    // The search starts from the first, so where nothing outweighs it the lines' choice stands.
    const SRegister *best = &m_Registers.first();
    for (const SRegister &other : m_Registers) {
        // Each other is held to the lines' choice, and to the best so far.
        if (Outweighs(other, m_Registers.first()) && Outweighs(other, *best))
            best = &other;
    }
    return best;
}

QChar CBioImportSeparatorTrial::Best() const
{
    const SRegister *best = BestRegister();
    return best ? best->m_Separator : QChar();
}

QString CBioImportSeparatorTrial::Note() const
{
    const SRegister *best = BestRegister();
    // Empty where nothing was measured or the lines' choice stands, so only a reading taken over
    // it is explained.
    if (!best || best == &m_Registers.first())
        return QString();
    const SRegister &first = m_Registers.first();
    const QString aligned = QStringLiteral("columns aligned by blanks");
    const QString taken = best->m_Aligned ? aligned
                                          : QStringLiteral("separated by %1")
                                                .arg(CCmnCsvFormat::SeparatorWords(best->m_Separator));
    const QString words = CCmnCsvFormat::SeparatorWords(first.m_Separator);
    const QString suggested = first.m_Aligned ? QStringLiteral("as ") + aligned : words;
    const QString readSo = first.m_Aligned ? QStringLiteral("read as ") + aligned : QStringLiteral("with ") + words;
    // Where the lines' choice was refused, its refusal is named in parentheses with its full stop
    // dropped, and only the taken reading's links and contradictions are given.
    if (!first.m_Register.Refusal().isEmpty()) {
        QString refusal = first.m_Register.Refusal();
        if (refusal.endsWith(u'.'))
            refusal.chop(1);
        return QStringLiteral("The lines were read as %1 rather than %2, which their first lines "
                              "suggest: %3, the columns could not be imported (%4); read so, the register "
                              "links %5 of the parents to animals of the file and holds %6 contradictions")
            .arg(taken, suggested, first.m_Aligned ? readSo : QStringLiteral("read ") + readSo, refusal,
                 CmnInt64WithThousands(best->m_Register.Links()), CmnInt64WithThousands(best->m_Register.Unsound()));
    }
    return QStringLiteral("The lines were read as %1 rather than %2, which their first lines suggest: "
                          "read so, the register links %3 of the parents to animals of the file and holds %4 "
                          "contradictions (animals their own parent or ancestor, parents of the other sex or "
                          "younger than their offspring, two animals under one key), where %5 it links %6 and "
                          "holds %7")
        .arg(taken, suggested, CmnInt64WithThousands(best->m_Register.Links()),
             CmnInt64WithThousands(best->m_Register.Unsound()), readSo, CmnInt64WithThousands(first.m_Register.Links()),
             CmnInt64WithThousands(first.m_Register.Unsound()));
}

QString CBioImportSeparatorTrial::AlignedTie() const
{
    const SRegister *best = BestRegister();
    // Said only where the lines' choice stands and is a separator, not the aligned reading.
    if (!best || best != &m_Registers.first() || best->m_Aligned)
        return QString();
    const auto aligned = std::find_if(m_Registers.cbegin(), m_Registers.cend(),
                                      [](const SRegister &each) { return each.m_Aligned; });
    // The first aligned reading measured is the rival. Where none was measured, or the separator's
    // register betters it, there is no tie to report.
    if (aligned == m_Registers.cend() || best->m_Register.Betters(aligned->m_Register))
        return QString();
    // %1 stands twice, and both take the separator's words.
    return QStringLiteral("The file does not prove how its columns are parted: read as separated by %1, as its first "
                          "lines suggest, or as columns aligned by blanks, the register links %2 of the parents to "
                          "animals of the file against %3 and holds %4 contradictions against %5. It was read as "
                          "separated by %1; choose the separator on the \"Column Formatting\" page of the import if "
                          "the columns are aligned")
        .arg(CCmnCsvFormat::SeparatorWords(best->m_Separator), CmnInt64WithThousands(best->m_Register.Links()),
             CmnInt64WithThousands(aligned->m_Register.Links()), CmnInt64WithThousands(best->m_Register.Unsound()),
             CmnInt64WithThousands(aligned->m_Register.Unsound()));
}
