#include "importautomatically.h"

#include "biodelimitedtextimport.h"
#include "bioimportcolumndeduction.h"
#include "bioimportevidence.h"
#include "bioimportheadings.h"
#include "cmnregfieldcontextmask.h"
#include "cmntextencodingnotes.h"
#include "cmntextfile.h"
#include "cmnutf8scanner.h"

#include <QBuffer>

COrvAutomaticImport OrvImportAutomatically(CBioReg &reg, const QByteArray &bytes, bool lineNumbers)
{
    // The wizard's sample: the first bytes only decide the format.
    constexpr qsizetype kSampleBytes = 10000;
    COrvAutomaticImport run;
    QByteArray data = bytes;
    QBuffer file(&data);
    file.open(QIODevice::ReadOnly);
    CCmnUtf8Scanner wholeFile;
    if (QString error = wholeFile.ScanDevice(&file); !error.isEmpty()) {
        run.m_Result = error;
        return run;
    }
    run.m_Encoding = CmnDeduceTextEncoding(bytes.left(kSampleBytes), &wholeFile);
    QString decoded;
    const QStringList lines = CmnDecodeTextLines(bytes.left(kSampleBytes), run.m_Encoding, &decoded);
    const CBioImportHeadings headings;
    run.m_Format.Deduce(lines, run.m_Format.CommentChar(),
                        [&headings](const QStringList &fields) { return headings.IsHeadingLine(fields); });

    run.m_Cols.SetDefaults();
    CBioImportEvidence evidence;
    if (QString error = evidence.Gather(&file, run.m_Encoding, run.m_Format, run.m_Cols.m_MaleWords,
                                        run.m_Cols.m_FemaleWords);
        !error.isEmpty()) {
        run.m_Result = error;
        return run;
    }
    CBioTextImportExtras extras;
    CBioImportColumnDeduction(headings).Deduce(&run.m_Cols, evidence.Headers(), evidence.SpreadRows(),
                                               run.m_Cols.m_DateFormat, &evidence, &extras.m_ReadingNotes);
    run.m_Cols.m_CreateLineNumberField = lineNumbers;
    extras.m_EncodingNotes =
        CmnTextEncodingNotes(wholeFile, run.m_Encoding, &file, QStringLiteral("Character Encoding"));
    QString warning;
    run.m_Result = BioImportDelimitedText(reg, nullptr, warning, run.m_Messages, CCmnRegFieldContextMask(),
                                          run.m_Encoding, run.m_Format, run.m_Cols, &file, 200, QString(), extras);
    return run;
}
