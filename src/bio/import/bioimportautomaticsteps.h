#pragma once

#include "bioimportfilereading.h"
#include "bioimportheadings.h"
#include "bioimportreadingregister.h"
#include "bioimportuserfields.h"
#include "cmncodepagedetection.h"
#include "cmncodepagedetections.h"
#include "cmncsvquotevotes.h"
#include "cmncsvseparatorchoice.h"
#include "cmnoutcome.h"
#include "cmnutf8scanner.h"

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class CBioImportCols;
struct CBioImportDeductionFacts;
class CBioImportEvidence;
class CBioReg;
struct CBioTextImportExtras;
class CCmnProgress;
class CCmnRegFieldContextMask;
class CCmnCsvLineCensus;
class QIODevice;

// The choices of a text import that are left to the program, made from the file
// as the import wizard makes them, in its order, and the import they lead to. The
// whole file is read before the columns are chosen: scanned for UTF-8, the
// encoding and the format deduced where left to the program, the evidence of the
// whole file gathered with that reading, and the quote its lines prove taken,
// gathering again where it changed the reading. Then the columns are deduced from
// the evidence; last the encoding is checked against every line and the rows are
// imported. The wizard, with its pages in between, and whatever imports as the
// wizard does with every choice left to it take these steps here and nowhere else.
class CBioImportAutomaticSteps
{
    // Its words and detections refer to its own headings and scan.
    Q_DISABLE_COPY_MOVE(CBioImportAutomaticSteps)

public:
    // The bytes whose lines the wizard's pages preview and the format is deduced
    // from: so many, and more where they hold fewer lines than kSampleLines (a
    // preamble of long notes above the table), up to kMostSampleBytes.
    static constexpr qint64 kSampleBytes = 10000;
    static constexpr qsizetype kSampleLines = 64;
    static constexpr qint64 kMostSampleBytes = 1 << 20;
    // The most bytes a sample reads on to close a quoted value it ends inside.
    static constexpr qint64 kMostQuotedSampleBytes = 1 << 18;

    // Works out the reading of the whole file; it reads every byte first, so it
    // runs where the evidence is gathered.
    using TPrepare = std::function<CBioImportFileReading()>;
    // Gathers the evidence of the whole file with the reading `prepare` works out,
    // on this thread or apart with a progress of the caller's, and keeps it as
    // long as the caller needs it. The evidence, or null with the outcome where
    // it was not gathered.
    using TGather = std::function<const CBioImportEvidence *(const TPrepare &prepare, CCmnOutcome *outcome)>;

    // The file stays the caller's, open for reading and at its start. The
    // headings are read knowing the register's user fields and the fields of a
    // new document's own, which columns of their names fill.
    CBioImportAutomaticSteps(QIODevice *file, const CBioReg &reg, const QList<CBioImportDocumentField> &documentFields);

    const CBioImportHeadings &Headings() const { return m_Headings; }
    // A heading the table knows ("Père"): what settles a code page the letters leave in doubt.
    TCmnKnownWord KnownHeading() const;
    const QByteArray &Sample() const { return m_Sample; }
    // Whether the file goes on past the sample, which ends anywhere then.
    bool SampleIsCut() const;
    // The sample's whole lines as the encoding reads them, those the format is
    // deduced from.
    QStringList SampleLines(const CCmnTextEncoding &encoding) const;

    // The whole file read before the columns are chosen, from the reading given
    // with the encoding and the format deduced where they are left to the
    // program; the comment character is the caller's, as no line tells it. Done,
    // or the scan's read error, or as the gathering ended.
    [[nodiscard]] CCmnOutcome ReadWholeFile(const CBioImportFileReading &given, bool automaticEncoding,
                                            bool automaticFormat, QChar comment, const TGather &gather);
    // A gathering on this thread into the evidence given.
    TGather GatherInto(CBioImportEvidence *evidence) const;
    // What ReadWholeFile found: the reading taken, whether the bytes are UTF-8,
    // and the quote votes of the whole file read with the first bytes' format.
    const CBioImportFileReading &FileReading() const { return m_Reading; }
    const CCmnUtf8Scanner &WholeFile() const { return m_WholeFile; }
    const CCmnCsvQuoteVotes &QuoteVotes() const { return m_QuoteVotes; }
    // The separator ReadWholeFile took over the first lines' choice, by the
    // register each would make; null where the lines' choice stands. The
    // wizard's format page deduces with it.
    QChar ProvenSeparator() const { return m_ProvenSeparator; }

    // The columns the evidence of the whole file shows, the set's options (sex
    // words, null ID, flags) kept; the extras take the notes of each reading
    // taken and the deduction's facts: the key and the columns read from their
    // values. keyChoice: the column the breeder chose for the key where the
    // file did not tell it; -1 leaves it to the file.
    void DeduceColumns(CBioImportCols *cols, const CBioImportEvidence *evidence, CBioTextImportExtras *extras,
                       qsizetype keyChoice = -1) const;

    // The rows imported with the encoding, format and columns the import ended
    // with, once the encoding reads every line (else the message that nothing
    // was imported, which names the encoding page); the extras take the document
    // fields, the notes of lines that read otherwise in another encoding, and
    // the separator the program chose and why, where the import kept it.
    [[nodiscard]] CCmnOutcome Import(CBioReg &reg, CCmnProgress *progress, QStringList &messages,
                                     const CCmnRegFieldContextMask &usageMask, const CCmnTextEncoding &encoding,
                                     const CCmnCsvFormat &format, const CBioImportCols &cols,
                                     const QString &encodingPage, CBioTextImportExtras extras);
    // The last Import refused the file: its encoding cannot read some line.
    bool EncodingRefused() const { return m_EncodingRefused; }

private:
    // A reading of the file and how the whole file's lines vote on its quote.
    struct SReadingTaken
    {
        CBioImportFileReading m_Reading;
        CCmnCsvQuoteVotes m_QuoteVotes;
    };

    // The reading given, with the encoding and the format deduced where they are
    // left to the program.
    CBioImportFileReading Reading(CBioImportFileReading given, bool automaticEncoding, bool automaticFormat,
                                  QChar comment);
    // The format deduced from the sample with the whole file's quote votes, where
    // the evidence, gathered with the sample's format, shows that they differ: true
    // when the reading changed and the evidence must be gathered again.
    bool ReconsiderQuote(CBioImportFileReading *reading, const CBioImportEvidence &evidence) const;
    // The votes of the evidence gathered with the reading taken, and the quote
    // they decide; the evidence of the reading as it ends, null where the
    // gathering did not end.
    const CBioImportEvidence *SettleQuote(SReadingTaken *taken, const CBioImportEvidence &evidence,
                                          const TGather &gather, CCmnOutcome *read) const;
    // The separators the census or the lines' choice leave in doubt read each,
    // and the one whose register is best taken; the outcome of the last
    // gathering.
    [[nodiscard]] CCmnOutcome TryOtherSeparators(const CBioImportEvidence &evidence, const TGather &gather,
                                                 CCmnOutcome read);
    // The register the separator trial measured, where the columns deduced
    // now are deduced from the evidence and column set it was measured with.
    const CBioImportReadingRegister *TrialDeductionFor(const CBioImportCols &cols, const CBioImportEvidence *evidence,
                                                       const CBioTextImportExtras &extras) const;
    // The heading line taken where neither its words nor the rows below prove
    // it, stated among the decisions the file does not prove.
    void NoteUnprovenHeading(const CBioImportEvidence &evidence, CBioImportDeductionFacts *facts) const;
    // The format of the lines; the quote the whole file's votes decide where given.
    CCmnCsvFormat DeduceFormat(const QStringList &lines, QChar comment, const CCmnCsvQuoteVotes *wholeFile = nullptr,
                               CCmnCsvSeparatorChoice *separator = nullptr, QChar proven = QChar()) const;
    // "" where the encoding reads every line, with notes of the lines that read
    // otherwise in another; else the message that nothing was imported.
    [[nodiscard]] QString CheckEncoding(const CCmnTextEncoding &encoding, const QString &encodingPage,
                                        QStringList *notes) const;

    QIODevice *m_File;
    QList<CBioImportDocumentField> m_DocumentFields;
    CBioImportHeadings m_Headings;
    QByteArray m_Sample;
    CCmnUtf8Scanner m_WholeFile;
    // The detections of the code page of the whole file's scan, with the
    // headings for its words: the deduction, the doubt, the check and the notes
    // ask them all, and each weighs every code page's reading of the file.
    CCmnCodePageDetections m_CodePages{m_WholeFile, KnownHeading()};
    CBioImportFileReading m_Reading;
    CCmnCsvQuoteVotes m_QuoteVotes;
    // The separator the program chose, where the format was left to it.
    std::optional<CCmnCsvSeparatorChoice> m_Separator;
    QChar m_ProvenSeparator;
    QString m_SeparatorTrialNote;
    // The lines' separator kept over aligned columns as good: said first.
    QString m_AlignedTieNote;
    // The register the separator trial measured of the reading taken, with the
    // census of the evidence it was measured on: the columns deduced for it
    // are the columns deduced again from that evidence and column set.
    struct STrialDeduction
    {
        std::weak_ptr<const CCmnCsvLineCensus> m_Census;
        const CBioImportEvidence *m_Evidence = nullptr;
        CBioImportReadingRegister m_Register;
    };
    std::optional<STrialDeduction> m_TrialDeduction;
    bool m_EncodingRefused = false;
};
