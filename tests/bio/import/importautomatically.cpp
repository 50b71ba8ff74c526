#include "importautomatically.h"

#include "bioimportautomaticsteps.h"
#include "biodelimitedtextimport.h"
#include "bioimportevidence.h"
#include "bioimportheadings.h"
#include "cmnregfieldcontextmask.h"

#include <QBuffer>

COrvAutomaticImport OrvImportAutomatically(CBioReg &reg, const QByteArray &bytes, bool lineNumbers)
{
    COrvAutomaticImport run;
    QByteArray data = bytes;
    QBuffer file(&data);
    file.open(QIODevice::ReadOnly);
    const CBioImportHeadings headings;
    CBioImportAutomaticSteps steps(&file, headings);
    if (QString error = steps.ScanWholeFile(); !error.isEmpty()) {
        run.m_Result = CCmnOutcome::FromError(error);
        return run;
    }
    run.m_Cols.SetDefaults();
    const CCmnCsvFormat defaults;
    CBioImportFileReading reading =
        steps.Reading({CCmnTextEncoding(), defaults, run.m_Cols.m_MaleWords, run.m_Cols.m_FemaleWords}, true, true,
                      defaults.CommentChar());
    CBioImportEvidence evidence;
    run.m_Result = evidence.Gather(&file, reading);
    if (run.m_Result.IsDone() && steps.ReconsiderQuote(&reading, evidence))
        run.m_Result = evidence.Gather(&file, reading);
    if (!run.m_Result.IsDone())
        return run;
    run.m_Encoding = reading.m_Encoding;
    run.m_Format = reading.m_Format;
    CBioTextImportExtras extras;
    steps.DeduceColumns(&run.m_Cols, &evidence, &extras.m_ReadingNotes, &extras.m_Deduction);
    run.m_Cols.m_CreateLineNumberField = lineNumbers;
    run.m_Result = CCmnOutcome::FromError(
        steps.CheckEncoding(run.m_Encoding, QStringLiteral("Character Encoding"), &extras.m_EncodingNotes));
    run.m_EncodingRefused = !run.m_Result.IsDone();
    if (run.m_EncodingRefused)
        return run;
    run.m_Result = BioImportDelimitedText(reg, nullptr, run.m_Messages, CCmnRegFieldContextMask(), run.m_Encoding,
                                          run.m_Format, run.m_Cols, &file, 200, QString(), extras);
    return run;
}
