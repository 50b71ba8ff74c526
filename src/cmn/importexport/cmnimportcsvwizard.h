#pragma once

#include "cmnimportexportcsvwizardbase.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <functional>

class CCmnCsvQuoteVotes;
class CCmnImportCSVFormatPage;
class CCmnImportTextEncodingPage;
class CCmnUtf8Scanner;

// The wizard through which a delimited text file comes in: its "Character
// Encoding" and "Column Formatting" pages work out, and let the user correct, how
// the first bytes of the file are to be read; the caller adds the page that maps
// the columns, which reads the rows and column names made here.
//
// The caller puts the file's first bytes in with SetSampleBytes before the run.
class CCmnImportCSVWizard : public CCmnImportExportCSVWizardBase
{
    Q_OBJECT
public:
    // The page flags are ECmnCsvFormatPageFlag bits for the format page (the import
    // of a file passes the comment row and the strip-spaces box) and nothing yet
    // for the encoding page; the import flag is added to both.
    CCmnImportCSVWizard(const QString &filePath, qint32 encodingPageFlags, qint32 formatPageFlags,
                        QWidget *parent = nullptr, Qt::WindowFlags flags = {});

    // cut: the file goes on past them.
    void SetSampleBytes(const QByteArray &bytes, bool cut = false);
    // The test of a first line's words that the format page adds to its own rule.
    void SetHeadingTest(std::function<bool(const QStringList &fields)> test);
    // A scan of the whole file, which decides on the encoding page whether the
    // file is UTF-8; the caller's, and it outlives the wizard. known: the
    // caller's words, which settle a code page the letters leave in doubt.
    void SetWholeFile(const CCmnUtf8Scanner *wholeFile, TCmnKnownWord known = {});
    // How the whole file's lines vote on the quote, and the separator a reading
    // of the whole file proved (null where none did), which the format page then
    // takes over the sample's; the votes are the caller's, and outlive the wizard.
    void SetWholeFileReading(const CCmnCsvQuoteVotes *votes, QChar provenSeparator);
    const QStringList &PreviewLines() const { return m_PreviewLines; }
    // The lines read with the format, as the format page left them.
    const QList<QStringList> &PreviewRows() const { return m_PreviewRows; }
    // The most fields of a row PreviewRows keeps, for the page that shows them;
    // WholePreviewRows gives them all, read when asked.
    void SetPreviewFields(qsizetype fields);
    const QList<QStringList> &WholePreviewRows();
    const QStringList &HeaderNames() const { return m_HeaderNames; }

    // What the file was read with and where to change it, for a message about
    // columns that could not be found: a wrong separator or encoding is the
    // usual cause.
    QString ReadingNote() const;

    CCmnImportTextEncodingPage *EncodingPage() const { return m_EncodingPage; }
    CCmnImportCSVFormatPage *FormatPage() const { return m_FormatPage; }

private:
    QByteArray m_SampleBytes;
    QString m_DecodedSample;
    QStringList m_PreviewLines;
    QList<QStringList> m_PreviewRows;
    QStringList m_HeaderNames;
    CCmnImportTextEncodingPage *m_EncodingPage;
    CCmnImportCSVFormatPage *m_FormatPage;
};
