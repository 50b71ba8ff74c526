#include "bioimportseparatortrial.h"

#include "bioimportfilereading.h"
#include "cmncsvformat.h"
#include "cmnnumbertext.h"

void CBioImportSeparatorTrial::Measure(const CBioImportEvidence &evidence, const CBioImportFileReading &reading)
{
    m_Registers.append(SRegister{reading.m_Format.Separator(),
                                 CBioImportReadingRegister(m_Headings, evidence, reading.m_MaleWords,
                                                           reading.m_FemaleWords)});
}

const CBioImportSeparatorTrial::SRegister *CBioImportSeparatorTrial::BestRegister() const
{
    if (m_Registers.isEmpty())
        return nullptr;
    const SRegister *best = &m_Registers.first();
    for (const SRegister &other : m_Registers) {
        // Each other is held to the lines' choice, and to the best so far.
        if (other.m_Register.Betters(m_Registers.first().m_Register) && other.m_Register.Betters(best->m_Register))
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
    if (!best || best == &m_Registers.first())
        return QString();
    const SRegister &first = m_Registers.first();
    if (!first.m_Register.Refusal().isEmpty()) {
        QString refusal = first.m_Register.Refusal();
        if (refusal.endsWith(u'.'))
            refusal.chop(1);
        return QStringLiteral("The lines were read as separated by %1 rather than %2, which their first lines "
                              "suggest: read with %2, the columns could not be imported (%3); read so, the register "
                              "links %4 of the parents to animals of the file and holds %5 contradictions")
            .arg(CCmnCsvFormat::SeparatorWords(best->m_Separator), CCmnCsvFormat::SeparatorWords(first.m_Separator),
                 refusal, CmnInt64WithThousands(best->m_Register.Links()), CmnInt64WithThousands(best->m_Register.Unsound()));
    }
    return QStringLiteral("The lines were read as separated by %1 rather than %2, which their first lines suggest: "
                          "read so, the register links %3 of the parents to animals of the file and holds %4 "
                          "contradictions (animals their own parent or ancestor, parents of the other sex or "
                          "younger than their offspring), where with %2 it links %5 and holds %6")
        .arg(CCmnCsvFormat::SeparatorWords(best->m_Separator), CCmnCsvFormat::SeparatorWords(first.m_Separator),
             CmnInt64WithThousands(best->m_Register.Links()), CmnInt64WithThousands(best->m_Register.Unsound()),
             CmnInt64WithThousands(first.m_Register.Links()), CmnInt64WithThousands(first.m_Register.Unsound()));
}
