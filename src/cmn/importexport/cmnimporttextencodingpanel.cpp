/*
 * Drives the import's encoding page around the wizard's shared sample. Before each load it deduces
 * the encoding from the sample bytes, or from the whole-file scan when one is set. It also appends
 * a note to the explanation when the code page is in doubt. After each save it fills the wizard's
 * decoded text and preview lines using the effective encoding. A decoding prepared earlier is
 * reused when its bytes and encoding still match.
 */
#include "cmnimporttextencodingpanel.h"

#include "cmnappdescriptor.h"
#include "cmnautomaticorcustomtextencoding.h"
#include "cmncodepagedetection.h"
#include "cmncsvsamplelines.h"
#include "cmnhtmlescape.h"
#include "cmnlabel.h"
#include "cmntextencoding.h"
#include "cmnutf8scanner.h"

CCmnImportTextEncodingPanel::CCmnImportTextEncodingPanel(qint32 pageFlags, CCmnAutomaticOrCustomTextEncoding *choice,
                                                         const QByteArray *sampleBytes, QString *decodedSample,
                                                         QStringList *previewLines, QBoxLayout *mainLayout,
                                                         QObject *parent)
    : CCmnImportExportTextEncodingBasePanel(pageFlags, choice, QStringLiteral("CCmnImportTextEncodingPage.html"),
                                            Explanation(), mainLayout, parent)
    , m_SampleBytes(sampleBytes)
    , m_DecodedSample(decodedSample)
    , m_PreviewLines(previewLines)
{
}

QString CCmnImportTextEncodingPanel::Explanation()
{
    return QStringLiteral("<p>%1 has deduced the encoding of your input file as shown. If you need to alter these, "
                          "click <b>Customize</b>.</p><p>NOTE: In most cases you need make no changes, just click "
                          "<b>Next</b> to proceed.</p>")
        .arg(CmnGetAppDescriptor().m_ProductDisplayName);
}

void CCmnImportTextEncodingPanel::DeduceEncoding()
{
    const CCmnTextEncoding deduced = CmnDeduceTextEncoding(*m_SampleBytes, m_WholeFile, m_KnownWord);
    m_Choice->SetDeduced(deduced);
    // A code page chosen without clear proof is shown here, where it is changed.
    CCmnUtf8Scanner sample;
    // Without a whole-file scan, only the sample's bytes are scanned, so the sample alone decides
    // the code page.
    if (!m_WholeFile)
        sample.Feed(m_SampleBytes->constData(), m_SampleBytes->size());
    const CCmnUtf8Scanner &scan = m_WholeFile ? *m_WholeFile : sample;
    const std::optional<CCmnCodePageDetection> detection = CmnCodePageChosen(scan, deduced.m_CodecName, m_KnownWord);
    const QString doubt = detection ? detection->Doubt() : QString();
    // With no explanation label there is nothing to show the doubt on; the deduced encoding has
    // already been stored.
    if (!ExplanationLabel())
        return;
    ExplanationLabel()->setText(
        doubt.isEmpty() ? Explanation()
                        : Explanation()
                              + QStringLiteral("<p><b>The file's code page is in doubt:</b> %1. If its names read "
                                               "wrong, click <b>Customize</b> and choose the other.</p>")
                                    .arg(CmnHtmlEscape(doubt)));
}

void CCmnImportTextEncodingPanel::DecodePreview()
{
    const CCmnTextEncoding &encoding = m_Choice->Effective();
    // The prepared decoding is reused only when both the encoding and the sample bytes are equal
    // to those it was made from; any difference decodes again.
    if (m_DecodedBefore && m_DecodedBefore->m_Encoding == encoding && m_DecodedBefore->m_Bytes == *m_SampleBytes) {
        *m_DecodedSample = m_DecodedBefore->m_Text;
        *m_PreviewLines = m_DecodedBefore->m_Lines;
        return;
    }
    *m_PreviewLines = CmnCsvSampleLines(*m_SampleBytes, encoding, !m_SampleCut, m_DecodedSample);
}
