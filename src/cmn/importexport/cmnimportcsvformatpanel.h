#pragma once

#include "cmnimportexportcsvformatbasepanel.h"

#include "cmncsvformat.h"
#include "cmncsvformatdeduction.h"

#include <QList>
#include <QStringList>

#include <limits>
#include <optional>

class CCmnCsvQuoteVotes;

// The import's format panel: it deduces the format from the lines the encoding page
// decoded each time it is loaded, and on leaving parses those lines into the rows
// and column names the columns page shows.
class CCmnImportCSVFormatPanel : public CCmnImportExportCSVFormatBasePanel
{
    Q_OBJECT
public:
    // The lines, rows and names are the wizard's and outlive the panel.
    CCmnImportCSVFormatPanel(qint32 pageFlags, CCmnAutomaticOrCustomCsvFormat *choice, const QStringList *previewLines,
                             QList<QStringList> *previewRows, QStringList *headerNames, QBoxLayout *mainLayout,
                             QObject *parent = nullptr);

    // The format the lines show becomes the deduced one (its comment character
    // kept, as it cannot be told from the lines), and the custom one too while it
    // follows.
    void DeduceFormat();
    // The rows and the column names of the lines, read with the format in force.
    void ParsePreviewRows();
    // The most fields of a row the rows keep: a page that shows a few hundred
    // columns need not hold each cell of a heading of 100,000 as a string. The
    // names stay whole.
    void SetPreviewFields(qsizetype fields) { m_PreviewFields = fields; }
    // The rows of the last parse with every field, read when first asked, for a
    // deduction that weighs every column.
    const QList<QStringList> &WholePreviewRows();
    // Whether the fields of a first line are headings by their words, where the
    // deduction by letters and blanks takes them for data: the words are the
    // caller's to know.
    void SetHeadingTest(CCmnCsvFormatDeduction::THeadingTest test) { m_HeadingTest = std::move(test); }
    // The whole file's votes on the quote, and the separator a reading of the
    // whole file proved where one did, which decide over the sample's lines.
    void SetWholeFileReading(const CCmnCsvQuoteVotes *votes, QChar provenSeparator)
    {
        m_QuoteVotes = votes;
        m_ProvenSeparator = provenSeparator;
    }

    // The format the deduction gave for these lines and comment character, worked
    // out off the GUI thread before the wizard: the page takes it while its lines
    // are these, as the lines of a heading of 100,000 columns take long to weigh.
    void SetDeducedFor(const QStringList &lines, QChar comment, const CCmnCsvFormat &format)
    {
        m_DeducedLines = lines;
        m_DeducedComment = comment;
        m_DeducedFormat = format;
    }

    // The rows (keeping at most the fields) and names of lines read in a format.
    struct SParsedPreview
    {
        QStringList m_Lines;
        CCmnCsvFormat m_Format;
        qsizetype m_Fields = 0;
        QList<QStringList> m_Rows;
        QStringList m_Names;
    };
    static SParsedPreview ParsePreview(const QStringList &lines, const CCmnCsvFormat &format, qsizetype fields);
    // The rows and names worked out off the GUI thread before the wizard: the
    // page takes them while its lines, format and fields are these, as the cells
    // of a heading of 100,000 columns take long to read.
    void SetParsedFor(SParsedPreview parsed) { m_ParsedBefore = std::move(parsed); }

protected:
    // Deduces before a load and parses after a save.
    void OnLoading() override { DeduceFormat(); }
    void OnSaved() override { ParsePreviewRows(); }

private:
    const QStringList *m_PreviewLines;
    QList<QStringList> *m_PreviewRows;
    QStringList *m_HeaderNames;
    qsizetype m_PreviewFields = std::numeric_limits<qsizetype>::max();
    CCmnCsvFormat m_ParsedFormat;
    std::optional<QList<QStringList>> m_WholeRows;
    std::optional<SParsedPreview> m_ParsedBefore;
    CCmnCsvFormatDeduction::THeadingTest m_HeadingTest;
    const CCmnCsvQuoteVotes *m_QuoteVotes = nullptr;
    QChar m_ProvenSeparator;
    QStringList m_DeducedLines;
    QChar m_DeducedComment;
    std::optional<CCmnCsvFormat> m_DeducedFormat;
};
