/*
 * Writes export lines through a QSaveFile in the chosen encoding, so the named file is replaced
 * only when the writing is committed on Close. Subclasses append to the shared line writer from
 * BeginLine and finish each line with EndLine, or write whole lines with WriteLine. Each end of
 * line checks the writer and records its first error. After an error, WriteLine writes nothing and
 * Close cancels the file.
 */
#include "cmnexporttablecontroller_textfile.h"

#include "cmnfilenames.h"
#include "cmnpagefiles.h"

#include <QDir>

#include <QSaveFile>

CCmnExportTableController_TextFile::CCmnExportTableController_TextFile(const QString &title, QWidget *parent)
    : CCmnExportTableController(title, parent)
{
}

CCmnExportTableController_TextFile::~CCmnExportTableController_TextFile()
{
    // Close may already have run; the flag keeps it from running twice.
    if (!m_Closed)
        Close();
}

bool CCmnExportTableController_TextFile::Open(const QString &fileName,
                                              const CCmnAutomaticOrCustomTextEncoding &encoding)
{
    m_FileName = fileName;
    m_Encoding = encoding;
    m_File = std::make_unique<QSaveFile>(fileName);
    if (!m_File->open(QIODevice::WriteOnly)) {
        SetErrorText(QStringLiteral("Cannot open file '%1' for writing: %2.")
                         .arg(QDir::toNativeSeparators(fileName), CmnOpenForWritingFailureText(fileName, *m_File)));
        // No file stays open after a failed open, so Close then returns at once.
        m_File.reset();
        return false;
    }
    m_Created = true;
    const QString error = m_Lines.Open(m_Encoding.Effective(), m_File.get());
    if (!error.isEmpty())
        SetErrorText(error);
    // True only while no error is recorded, including one from starting the line writer in the
    // encoding.
    return ErrorText().isEmpty();
}

void CCmnExportTableController_TextFile::Close()
{
    m_Closed = true;
    if (!m_File)
        return;
    if (ErrorText().isEmpty()) {
        m_Lines.Flush();
        // Flushing can fail, so it is checked before choosing between committing and cancelling.
        CheckLines();
    }
    if (ErrorText().isEmpty()) {
        const QString error = m_Lines.Close();
        if (!error.isEmpty())
            SetWriteError(error);
    } else if (m_Created) {
        // Not committed: an older file of that name stays as it was.
        m_File->cancelWriting();
    }
    m_File.reset();
}

void CCmnExportTableController_TextFile::WriteLine(const QString &text)
{
    if (!ErrorText().isEmpty())
        return;
    m_Lines.append(text);
    EndLine();
}

CCmnExportLineWriter &CCmnExportTableController_TextFile::BeginLine()
{
    return m_Lines;
}

void CCmnExportTableController_TextFile::EndLine()
{
    m_Lines.EndLine();
    CheckLines();
}

void CCmnExportTableController_TextFile::CheckLines()
{
    // Only the first error is kept: a later one never overwrites it.
    if (!m_Lines.ErrorText().isEmpty() && ErrorText().isEmpty())
        SetWriteError(m_Lines.ErrorText());
}

QIODevice *CCmnExportTableController_TextFile::Device() const
{
    return m_File.get();
}

void CCmnExportTableController_TextFile::SetWriteError(const QString &reason)
{
    SetErrorText(CmnExportFailedMessage(m_FileName, reason));
}
