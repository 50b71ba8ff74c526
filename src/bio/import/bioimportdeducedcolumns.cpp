/*
 * Runs the column deduction once and keeps its result together with the inputs it came from. IsFor
 * lets a later caller reuse that result only for the same evidence object, read the same way, and
 * an equal given set of columns.
 */
#include "bioimportdeducedcolumns.h"

#include "bioimportcolumndeduction.h"
#include "bioimportevidence.h"

#include <QThread>

void CBioImportDeducedColumns::Deduce(const CBioImportHeadings &headings, const CBioImportCols &given,
                                      const CBioImportEvidence &evidence, const CBioImportFileReading &reading)
{
    // Only the address of the evidence is kept, so IsFor compares it by identity.
    m_Evidence = &evidence;
    m_Reading = reading;
    m_Given = given;
    m_Deduced = given;
    m_Notes.clear();
    m_Facts = CBioImportDeductionFacts();
    // The deduction starts from a copy of the given columns, so their options survive into the
    // result.
    CBioImportColumnDeduction(headings).Deduce(&m_Deduced, evidence.Headers(), evidence.SpreadRows(),
                                               m_Deduced.m_DateFormat, &evidence, &m_Notes, &m_Facts);
    m_DeducedOn = QThread::currentThread();
}

bool CBioImportDeducedColumns::IsFor(const CBioImportCols &given, const CBioImportEvidence *evidence) const
{
    return evidence && evidence == m_Evidence
           && evidence->IsFor(m_Reading.m_Encoding, m_Reading.m_Format, m_Reading.m_MaleWords,
                              m_Reading.m_FemaleWords)
           && given == m_Given;
}
