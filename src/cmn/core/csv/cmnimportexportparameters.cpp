/*
 * Encoding and format are fixed only when their text parses, then a non-empty "showwizard"
 * overwrites the flag; with it empty, the flag stays as the caller set it.
 */
#include "cmnimportexportparameters.h"

#include "cmnautomaticorcustomcsvformat.h"
#include "cmnautomaticorcustomtextencoding.h"
#include "cmntextfile.h"

void CmnApplyCsvWizardParameters(const QStringList &parameters, CCmnAutomaticOrCustomTextEncoding *encoding,
                                 CCmnAutomaticOrCustomCsvFormat *format, bool *showWizard)
{
    encoding->FixCustomFromText(CmnParameterValue(parameters, QStringLiteral("textencoding")));
    format->FixCustomFromText(CmnParameterValue(parameters, QStringLiteral("csvformat")));
    const QString show = CmnParameterValue(parameters, QStringLiteral("showwizard"));
    if (!show.isEmpty())
        *showWizard = show.toLongLong(nullptr, 10) != 0;
}
