#include "bioimportrowendtrial.h"

#include "bioimportevidence.h"
#include "bioimportheadings.h"
#include "cmnnumbertext.h"

CBioImportRowEndTrial::SOutcome CBioImportRowEndTrial::Decide(CBioImportEvidence &evidence)
{
    SOutcome outcome;
    if (!evidence.RowsMayEndWithSeparator())
        return outcome;
    outcome.m_Tried = true;
    // R writes a row name for every row, each its own.
    const CBioImportEvidence::SColumn *first = evidence.Column(0);
    const qsizetype rows = evidence.RowCount();
    outcome.m_NoRowNames = first
                           && (first->m_Values < rows
                               || (!first->m_Capped && first->m_Distinct.size() < first->m_Values));
    const CBioImportHeadings headings;
    const QString maleWords = evidence.MaleWords();
    const QString femaleWords = evidence.FemaleWords();
    evidence.HeadRowsEndingWithSeparator(false);
    outcome.m_RowNames = CBioImportReadingRegister(headings, evidence, maleWords, femaleWords);
    evidence.HeadRowsEndingWithSeparator(true);
    outcome.m_Ending = CBioImportReadingRegister(headings, evidence, maleWords, femaleWords);
    const CBioImportReadingRegister &names = outcome.m_RowNames;
    const CBioImportReadingRegister &ending = outcome.m_Ending;
    // Where the links tie, the headings' own words weigh before contradictions:
    // a heading over the wrong column leaves its sex words and dates under other
    // headings, and the contradictions of the parents' sexes follow from which
    // columns the headings give the parents. Links no more than chance gives
    // tie too: read from the first field on, R's row names (1 to N, or a
    // filtered table's 541, 542 ...) become a column of small numbers that
    // any other column of small numbers (a litter's size, a pen) names.
    const CBioImportReadingRegister &moreLinks = ending.Links() > names.Links() ? ending : names;
    const bool linksDecide = ending.Links() != names.Links() && moreLinks.LinksBeyondChance()
                             && (ending.Betters(names) || names.Betters(ending));
    if (outcome.m_NoRowNames)
        outcome.m_RowsEnd = true;
    else if (linksDecide)
        outcome.m_RowsEnd = ending.Betters(names);
    else if (ending.Fitting() != names.Fitting())
        outcome.m_RowsEnd = ending.Fitting() > names.Fitting();
    else if (ending.Betters(names) || names.Betters(ending))
        outcome.m_RowsEnd = ending.Betters(names);
    else
        outcome.m_Proven = false;
    evidence.HeadRowsEndingWithSeparator(outcome.m_RowsEnd);
    return outcome;
}

QString CBioImportRowEndTrial::Note(const SOutcome &outcome)
{
    if (!outcome.m_Tried || !outcome.m_RowsEnd)
        return QString();
    const QString why = outcome.m_NoRowNames
                            ? QStringLiteral(
                                "its first column holds an empty or repeated value, which R's row names never are")
                            : QStringLiteral(
                                  "read so, the register links %1 of the parents to animals of the file, puts %2 sex "
                                  "words and dates under the headings that name them and holds %3 contradictions, "
                                  "where read with the headings from the second field on it links %4, puts %5 and "
                                  "holds %6")
                                  .arg(CmnInt64WithThousands(outcome.m_Ending.Links()),
                                       CmnInt64WithThousands(outcome.m_Ending.Fitting()),
                                       CmnInt64WithThousands(outcome.m_Ending.Unsound()),
                                       CmnInt64WithThousands(outcome.m_RowNames.Links()),
                                       CmnInt64WithThousands(outcome.m_RowNames.Fitting()),
                                       CmnInt64WithThousands(outcome.m_RowNames.Unsound()));
    return QStringLiteral("Every row ends with a separator that the heading line does not end with: the headings "
                          "were taken for the columns from the first on, and the empty field after each row's last "
                          "separator was left out as no column. The heading line one field short may also stand "
                          "over row names, as R writes them, but %1")
        .arg(why);
}

QString CBioImportRowEndTrial::Doubt(const SOutcome &outcome)
{
    if (!outcome.m_Tried || outcome.m_Proven)
        return QString();
    return QStringLiteral("The file does not prove whether its heading line, one field short of every row, stands "
                          "over row names, as R writes them, or every row ends with a separator: both readings link "
                          "%1 of the parents and hold %2 contradictions. The first column was read as row names and "
                          "left out; where each row ends with a separator instead, set the columns' meanings on the "
                          "\"Columns\" page of the import")
        .arg(CmnInt64WithThousands(outcome.m_RowNames.Links()), CmnInt64WithThousands(outcome.m_RowNames.Unsound()));
}
