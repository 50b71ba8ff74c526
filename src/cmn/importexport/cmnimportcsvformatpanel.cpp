/*
 * Backs the import's format panel with two cached steps. On load it deduces the CSV format from
 * the decoded preview lines. On save it parses those lines with the effective format into the
 * wizard's rows and header names. Each step first checks whether a result worked out earlier,
 * through SetDeducedFor or SetParsedFor, still matches the current inputs, and reuses it if so.
 * WholePreviewRows parses again without a field bound only when some row may have been cut, and
 * keeps that result until the next parse.
 */
#include "cmnimportcsvformatpanel.h"

#include "cmnappdescriptor.h"
#include "cmnautomaticorcustomcsvformat.h"
#include "cmncsvformatdeduction.h"
#include "cmncsvparser.h"

#include <algorithm>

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
    // The comment character is an input to the deduction, taken from the current deduced format,
    // so a precomputed format is only valid for the same one.
    const QChar comment = m_Choice->m_Deduced.CommentChar();
    // Lines and comment must both equal what SetDeducedFor was given; otherwise the deduction runs
    // here again.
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
    // The format is kept so that WholePreviewRows later reads with the same one. The cached whole
    // rows belonged to the previous parse, so they are dropped.
    m_ParsedFormat = m_Choice->Effective();
    m_WholeRows.reset();
    // The precomputed parse counts only if its format, field bound and lines all equal the current
    // ones; any difference parses afresh.
    const bool parsedBefore = m_ParsedBefore && m_ParsedBefore->m_Format == m_ParsedFormat
                              && m_ParsedBefore->m_Fields == m_PreviewFields
                              && m_ParsedBefore->m_Lines == *m_PreviewLines;
    const SParsedPreview parsed =
        parsedBefore ? *m_ParsedBefore : ParsePreview(*m_PreviewLines, m_ParsedFormat, m_PreviewFields);
    *m_PreviewRows = parsed.m_Rows;
    *m_HeaderNames = parsed.m_Names;
}

CCmnImportCSVFormatPanel::SParsedPreview
CCmnImportCSVFormatPanel::ParsePreview(const QStringList &lines, const CCmnCsvFormat &format, qsizetype fields)
{
    const CCmnCsvParser parser(format);
    return SParsedPreview{lines, format, fields, parser.ParseRows(lines, fields), parser.ParseHeader(lines)};
}

const QList<QStringList> &CCmnImportCSVFormatPanel::WholePreviewRows()
{
    // Rows shorter than the bound kept every field.
    const bool cut = std::any_of(m_PreviewRows->cbegin(), m_PreviewRows->cend(),
                                 [this](const QStringList &row) { return row.size() >= m_PreviewFields; });
    // With the default bound, the largest qsizetype, no row can reach it, so the bounded rows are
    // returned as they are. A row exactly at the bound is treated as cut, since it cannot be told
    // from a longer row trimmed to it.
    if (!cut)
        return *m_PreviewRows;
    // The rows are parsed once with no field bound and cached until ParsePreviewRows runs again.
    if (!m_WholeRows)
        m_WholeRows = CCmnCsvParser(m_ParsedFormat).ParseRows(*m_PreviewLines);
    return *m_WholeRows;
}
