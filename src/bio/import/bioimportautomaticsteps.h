#pragma once

#include "bioimportfilereading.h"
#include "cmnutf8scanner.h"

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>

class CBioImportCols;
struct CBioImportDeductionFacts;
class CBioImportEvidence;
class CBioImportHeadings;
class QIODevice;

// The choices of a text import that are left to the program, made from the file
// as the import wizard makes them, in its order: the encoding from the whole
// file's bytes, the format from the first bytes with the quote the whole file's
// lines prove, the columns from the evidence of the whole file, and last the
// check that the encoding reads every line. The wizard and anything that imports
// as the wizard does with every choice left to it take these same steps.
class CBioImportAutomaticSteps
{
public:
    // The bytes whose lines the wizard's pages preview and the format is deduced
    // from: so many, and more where they hold fewer lines than kSampleLines (a
    // preamble of long notes above the table), up to kMostSampleBytes.
    static constexpr qint64 kSampleBytes = 10000;
    static constexpr qsizetype kSampleLines = 64;
    static constexpr qint64 kMostSampleBytes = 1 << 20;

    // The file stays the caller's, open for reading and at its start.
    CBioImportAutomaticSteps(QIODevice *file, const CBioImportHeadings &headings);

    const QByteArray &Sample() const { return m_Sample; }
    // Reads every byte once: whether the file is UTF-8. "" or the read error.
    [[nodiscard]] QString ScanWholeFile();
    const CCmnUtf8Scanner &WholeFile() const { return m_WholeFile; }

    // The reading given, with the encoding and the format deduced where they are
    // left to the program; the comment character is the caller's, as no line
    // tells it.
    CBioImportFileReading Reading(CBioImportFileReading given, bool automaticEncoding, bool automaticFormat,
                                  QChar comment) const;
    // The format deduced from the sample with the whole file's quote votes, where
    // the evidence, gathered with the sample's format, shows that they differ: true
    // when the reading changed and the evidence must be gathered again.
    bool ReconsiderQuote(CBioImportFileReading *reading, const CBioImportEvidence &evidence) const;
    // The sample's lines as the encoding reads them.
    QStringList SampleLines(const CCmnTextEncoding &encoding) const;
    // The format of the lines; the quote the whole file's votes decide where given.
    CCmnCsvFormat DeduceFormat(const QStringList &lines, QChar comment,
                               const CCmnCsvQuoteVotes *wholeFile = nullptr) const;

    // The columns the evidence of the whole file shows, the set's options (sex
    // words, null ID, flags) kept; notes name each reading taken, facts the key
    // and the columns read from their values.
    void DeduceColumns(CBioImportCols *cols, const CBioImportEvidence *evidence, QStringList *notes,
                       CBioImportDeductionFacts *facts = nullptr) const;

    // "" where the encoding reads every line, with notes of the lines that read
    // otherwise in another; else the message that nothing was imported, which
    // names the encoding page.
    [[nodiscard]] QString CheckEncoding(const CCmnTextEncoding &encoding, const QString &encodingPage,
                                        QStringList *notes) const;

private:
    QIODevice *m_File;
    const CBioImportHeadings &m_Headings;
    QByteArray m_Sample;
    CCmnUtf8Scanner m_WholeFile;
};
