/*
 * Builds the CSV import wizard from an encoding page and a format page that share buffers owned
 * here. The encoding page decodes the sample bytes into text and preview lines. The format page
 * turns those lines into rows and header names, which the caller's later page reads. The setters
 * forward the caller's inputs to the panel of the page that uses them. ReadingNote names the
 * effective separator and encoding for an error message.
 */
#include "cmnimportcsvwizard.h"

#include "cmnimportcsvformatpage.h"
#include "cmnimportcsvformatpanel.h"
#include "cmnimporttextencodingpage.h"
#include "cmntextencoding.h"

CCmnImportCSVWizard::CCmnImportCSVWizard(const QString &filePath, qint32 encodingPageFlags, qint32 formatPageFlags,
                                         QWidget *parent, Qt::WindowFlags flags)
    : CCmnImportExportCSVWizardBase(filePath, parent, flags)
{
    // Both pages get pointers into this wizard's members. The encoding page fills m_DecodedSample
    // and m_PreviewLines, and the format page reads the same m_PreviewLines and writes
    // m_PreviewRows and m_HeaderNames.
    m_EncodingPage = new CCmnImportTextEncodingPage(encodingPageFlags, &TextEncoding(), &m_SampleBytes,
                                                    &m_DecodedSample, &m_PreviewLines);
    m_FormatPage = new CCmnImportCSVFormatPage(formatPageFlags, &CsvFormat(), &m_PreviewLines, &m_PreviewRows,
                                               &m_HeaderNames);
    // The encoding page is added first, because the format page works on the lines the encoding
    // page decodes.
    AddOwnPage(m_EncodingPage);
    AddOwnPage(m_FormatPage);
    setWindowTitle(QStringLiteral("Import CSV"));
}

void CCmnImportCSVWizard::SetHeadingTest(std::function<bool(const QStringList &fields)> test)
{
    m_FormatPage->ChoicePanel()->SetHeadingTest(std::move(test));
}

void CCmnImportCSVWizard::SetSampleBytes(const QByteArray &bytes, bool cut)
{
    // The bytes go into the buffer the encoding page already points at, so only the cut flag needs
    // passing to its panel.
    m_SampleBytes = bytes;
    m_EncodingPage->ChoicePanel()->SetSampleCut(cut);
}

void CCmnImportCSVWizard::SetWholeFile(const CCmnUtf8Scanner *wholeFile, TCmnKnownWord known)
{
    m_EncodingPage->ChoicePanel()->SetWholeFile(wholeFile, std::move(known));
}

void CCmnImportCSVWizard::SetWholeFileReading(const CCmnCsvQuoteVotes *votes, QChar provenSeparator)
{
    m_FormatPage->ChoicePanel()->SetWholeFileReading(votes, provenSeparator);
}

void CCmnImportCSVWizard::SetPreviewFields(qsizetype fields)
{
    m_FormatPage->ChoicePanel()->SetPreviewFields(fields);
}

const QList<QStringList> &CCmnImportCSVWizard::WholePreviewRows()
{
    return m_FormatPage->ChoicePanel()->WholePreviewRows();
}

QString CCmnImportCSVWizard::ReadingNote() const
{
    // Separators with a familiar name are spelled out; any other character is shown in quotes,
    // e.g. a pipe gives "|".
    const QChar separator = CsvFormat().Effective().Separator();
    QString separatorName;
    if (separator == QLatin1Char('\t'))
        separatorName = QStringLiteral("TAB");
    else if (separator == QLatin1Char(','))
        separatorName = QStringLiteral("the comma (,)");
    else if (separator == QLatin1Char(';'))
        separatorName = QStringLiteral("the semicolon (;)");
    else
        separatorName = QStringLiteral("\"%1\"").arg(separator);
    // The page titles are read from the pages, so the note names them as the user sees them.
    return QStringLiteral("The file was read as columns separated by %1, in the %2 encoding. Go Back to the "
                          "\"%3\" page to change the separator, or to the \"%4\" page to change the encoding.")
        .arg(separatorName, CmnCodecDisplayName(TextEncoding().Effective().m_CodecName), m_FormatPage->title(),
             m_EncodingPage->title());
}
