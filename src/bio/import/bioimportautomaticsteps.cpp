#include "bioimportautomaticsteps.h"

#include "bioimportcols.h"
#include "bioimportcolumndeduction.h"
#include "bioimportevidence.h"
#include "bioimportheadings.h"
#include "cmntextencodingnotes.h"
#include "cmntextfile.h"

#include <QIODevice>

CBioImportAutomaticSteps::CBioImportAutomaticSteps(QIODevice *file, const CBioImportHeadings &headings)
    : m_File(file), m_Headings(headings), m_Sample(file->read(kSampleBytes))
{
    while (m_Sample.size() < kMostSampleBytes && m_Sample.count('\n') < kSampleLines) {
        const QByteArray more = file->read(kSampleBytes);
        if (more.isEmpty())
            break;
        m_Sample += more;
    }
    file->seek(0);
}

QString CBioImportAutomaticSteps::ScanWholeFile()
{
    return m_WholeFile.ScanDevice(m_File);
}

CBioImportFileReading CBioImportAutomaticSteps::Reading(CBioImportFileReading given, bool automaticEncoding,
                                                       bool automaticFormat, QChar comment) const
{
    if (automaticEncoding)
        given.m_Encoding = CmnDeduceTextEncoding(m_Sample, &m_WholeFile);
    if (automaticFormat)
        given.m_Format = DeduceFormat(SampleLines(given.m_Encoding), comment);
    return given;
}

bool CBioImportAutomaticSteps::ReconsiderQuote(CBioImportFileReading *reading,
                                               const CBioImportEvidence &evidence) const
{
    const CCmnCsvFormat format =
        DeduceFormat(SampleLines(reading->m_Encoding), reading->m_Format.CommentChar(), &evidence.QuoteVotes());
    if (format == reading->m_Format)
        return false;
    reading->m_Format = format;
    return true;
}

QStringList CBioImportAutomaticSteps::SampleLines(const CCmnTextEncoding &encoding) const
{
    QString decoded;
    return CmnDecodeTextLines(m_Sample, encoding, &decoded);
}

CCmnCsvFormat CBioImportAutomaticSteps::DeduceFormat(const QStringList &lines, QChar comment,
                                                     const CCmnCsvQuoteVotes *wholeFile) const
{
    const auto isHeadingLine = [this](const QStringList &fields) { return m_Headings.IsHeadingLine(fields); };
    return CCmnCsvFormat().Deduce(lines, comment, isHeadingLine, wholeFile);
}

void CBioImportAutomaticSteps::DeduceColumns(CBioImportCols *cols, const CBioImportEvidence *evidence,
                                             QStringList *notes, CBioImportDeductionFacts *facts) const
{
    CBioImportColumnDeduction(m_Headings)
        .Deduce(cols, evidence ? evidence->Headers() : QStringList(),
                evidence ? evidence->SpreadRows() : QList<QStringList>(), cols->m_DateFormat, evidence, notes, facts);
}

// Where the encoding chosen cannot read the file, nothing is imported: every
// name after such a byte would be wrong. Lines that read differently in another
// encoding are named in the notes.
QString CBioImportAutomaticSteps::CheckEncoding(const CCmnTextEncoding &encoding, const QString &encodingPage,
                                                QStringList *notes) const
{
    qint64 line = 0;
    if (QString error = CmnFindUndecodableLine(m_File, encoding, &line); !error.isEmpty())
        return error;
    if (line > 0)
        return QStringLiteral("Line %1 holds bytes that the %2 encoding cannot read. Nothing was imported: choose "
                              "the file's encoding on the \"%3\" page of the import.")
            .arg(line)
            .arg(CmnCodecDisplayName(encoding.m_CodecName), encodingPage);
    *notes = CmnTextEncodingNotes(m_WholeFile, encoding, m_File, encodingPage);
    return QString();
}
