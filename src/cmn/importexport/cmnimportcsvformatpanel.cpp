#include "cmnimportcsvformatpanel.h"

#include "cmnappdescriptor.h"
#include "cmnautomaticorcustomcsvformat.h"
#include "cmncsvformatdeduction.h"
#include "cmncsvparser.h"

CCmnImportCSVFormatPanel::CCmnImportCSVFormatPanel(qint32 pageFlags, CCmnAutomaticOrCustomCsvFormat *choice,
                                                   const QStringList *previewLines,
                                                   QList<QStringList> *previewRows, QStringList *headerNames,
                                                   QBoxLayout *mainLayout, QObject *parent)
    : CCmnImportExportCSVFormatBasePanel(
          pageFlags, choice, QStringLiteral("CCmnImportCSVFormatPage.html"),
          QStringLiteral("<p>%1 has deduced the column formatting of the input data as shown below. To use custom "
                         "settings instead, click <b>Customize</b> &amp; make changes.</p><p>NOTE: In most cases "
                         "you need make no changes, just click <b>Next</b> to proceed.</p>")
              .arg(CmnGetAppDescriptor().m_ProductDisplayName),
          mainLayout, parent)
    , m_PreviewLines(previewLines)
    , m_PreviewRows(previewRows)
    , m_HeaderNames(headerNames)
{
}

void CCmnImportCSVFormatPanel::DeduceFormat()
{
    const QChar comment = m_Choice->m_Deduced.CommentChar();
    if (m_DeducedFormat && comment == m_DeducedComment && *m_PreviewLines == m_DeducedLines) {
        m_Choice->SetDeduced(*m_DeducedFormat);
        return;
    }
    CCmnCsvFormat format;
    CCmnCsvFormatDeduction::Deduce(format, *m_PreviewLines, comment, m_HeadingTest, m_QuoteVotes, nullptr,
                                   m_ProvenSeparator);
    m_Choice->SetDeduced(format);
}

void CCmnImportCSVFormatPanel::ParsePreviewRows()
{
    const CCmnCsvFormat &format = m_Choice->Effective();
    *m_PreviewRows = CCmnCsvParser(format).ParseRows(*m_PreviewLines);
    *m_HeaderNames = CCmnCsvParser(format).ParseHeader(*m_PreviewLines);
}
