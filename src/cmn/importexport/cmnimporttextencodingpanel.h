#pragma once

#include "cmncodepagedetection.h"
#include "cmnimportexporttextencodingbasepanel.h"
#include "cmntextencoding.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

class CCmnUtf8Scanner;

// The import's encoding panel: it deduces the encoding from the first bytes of the
// input file each time it is loaded, and on leaving decodes those bytes into the
// lines the format page works on.
class CCmnImportTextEncodingPanel : public CCmnImportExportTextEncodingBasePanel
{
    Q_OBJECT
public:
    // The sample, the decoded text and the lines are the wizard's and outlive the panel.
    CCmnImportTextEncodingPanel(qint32 pageFlags, CCmnAutomaticOrCustomTextEncoding *choice,
                                const QByteArray *sampleBytes, QString *decodedSample, QStringList *previewLines,
                                QBoxLayout *mainLayout, QObject *parent = nullptr);


    // The scan of the whole file that decides whether it is UTF-8; the caller's,
    // and it outlives the panel. Without one the sample decides. known: the
    // reader's words, which settle a code page the letters leave in doubt.
    void SetWholeFile(const CCmnUtf8Scanner *wholeFile, TCmnKnownWord known = {})
    {
        m_WholeFile = wholeFile;
        m_KnownWord = std::move(known);
    }
    // Whether the file goes on past the sample: its last line, cut short then,
    // is no line to preview or deduce from.
    void SetSampleCut(bool cut) { m_SampleCut = cut; }
    // The encoding the sample's byte-order mark and line ends show (and the whole
    // file's bytes) becomes the deduced one, and the custom one too while it follows.
    // A code page in doubt is said under the explanation, with the other.
    void DeduceEncoding();
    // The sample decoded with the encoding in force, and cut into its whole
    // lines; nothing when its codec is unknown.
    void DecodePreview();

    // The sample decoded in an encoding, worked out off the GUI thread before
    // the wizard: the page takes it while the sample and the encoding are these,
    // as the first bytes of a heading of 100,000 columns take long to decode.
    struct SDecodedSample
    {
        QByteArray m_Bytes;
        CCmnTextEncoding m_Encoding;
        QString m_Text;
        QStringList m_Lines;
    };
    void SetDecodedFor(SDecodedSample decoded) { m_DecodedBefore = std::move(decoded); }

protected:
    // Deduces before a load and decodes after a save.
    void OnLoading() override { DeduceEncoding(); }
    void OnSaved() override { DecodePreview(); }

private:
    static QString Explanation();

    const QByteArray *m_SampleBytes;
    QString *m_DecodedSample;
    QStringList *m_PreviewLines;
    const CCmnUtf8Scanner *m_WholeFile = nullptr;
    TCmnKnownWord m_KnownWord;
    std::optional<SDecodedSample> m_DecodedBefore;
    bool m_SampleCut = false;
};
