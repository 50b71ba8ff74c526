#pragma once

#include "cmnautomaticorcustomtextencoding.h"
#include "cmnexporttablecontroller_html.h"
#include "cmnreg.h"
#include "cmnregexportcolumns.h"

namespace OrvBench {

// The register's rows written as an HTML table in UTF-8, as the export's own
// controller writes them, with no progress: "" or the controller's error.
inline QString WriteHtmlTable(const CCmnReg &reg, const CCmnRegExportColumns &columns, const QString &path)
{
    CCmnAutomaticOrCustomTextEncoding encoding;
    encoding.FixCustom(CCmnTextEncoding(QStringLiteral("UTF-8"), QStringLiteral("LOCALE"), 1));
    CCmnExportTableController_HTML controller(QStringLiteral("Export"), nullptr);
    if (controller.Open(path, encoding))
        reg.WriteDataRows(controller, columns);
    controller.Close();
    return controller.ErrorText();
}

} // namespace OrvBench
