#include "bioimportautomaticsteps.h"

#include "biodelimitedtextimport.h"
#include "bioimportcols.h"
#include "bioimportcolumndeduction.h"
#include "bioimportevidence.h"
#include "bioimportseparatortrial.h"
#include "cmnappdescriptor.h"
#include "cmncsvformatdeduction.h"
#include "cmncsvheadingline.h"
#include "cmncsvsamplelines.h"
#include "cmntextencoding.h"
#include "cmntextencodingnotes.h"
#include "cmntextfile.h"

#include <QIODevice>

#include <algorithm>
#include <optional>

CBioImportAutomaticSteps::CBioImportAutomaticSteps(QIODevice *file, const CBioReg &reg,
                                                   const QList<CBioImportDocumentField> &documentFields)
    : m_File(file)
    , m_DocumentFields(documentFields)
    , m_Headings(BioImportDocumentFieldNames(reg, documentFields))
    , m_Sample(file->read(kSampleBytes))
{
    // The lines and quotes are counted in each piece as it comes: a wide
    // heading's line takes a megabyte, counted again at every piece otherwise.
    // Its room is taken at once too, as an append grows the bytes by no more
    // than the piece, copying them all again each time.
    qsizetype lines = m_Sample.count('\n');
    if (lines < kSampleLines && m_Sample.size() == kSampleBytes)
        m_Sample.reserve(qsizetype(std::min(kMostSampleBytes + kSampleBytes, file->size())));
    while (m_Sample.size() < kMostSampleBytes && lines < kSampleLines) {
        const QByteArray more = file->read(kSampleBytes);
        if (more.isEmpty())
            break;
        lines += more.count('\n');
        m_Sample += more;
    }
    // A sample that ends inside a quoted value (a note of many lines) reads on
    // until the value closes: its lines would pass for rows of their own. A
    // stray quote near the start closes nowhere: the reading stops at a bound.
    qsizetype quotes = m_Sample.count('"');
    while (m_Sample.size() < kMostQuotedSampleBytes && quotes % 2 != 0) {
        const QByteArray more = file->read(kSampleBytes);
        if (more.isEmpty())
            break;
        quotes += more.count('"');
        m_Sample += more;
    }
    file->seek(0);
}

CCmnOutcome CBioImportAutomaticSteps::ReadWholeFile(const CBioImportFileReading &given, bool automaticEncoding,
                                                    bool automaticFormat, QChar comment, const TGather &gather)
{
    m_Reading = given;
    m_QuoteVotes = CCmnCsvQuoteVotes();
    m_Separator.reset();
    m_ProvenSeparator = QChar();
    m_SeparatorTrialNote.clear();
    m_AlignedTieNote.clear();
    QString scanError;
    CCmnOutcome read;
    const CBioImportEvidence *evidence = gather(
        [&] {
            scanError = m_WholeFile.ScanDevice(m_File);
            m_CodePages = CCmnCodePageDetections(m_WholeFile, KnownHeading());
            if (scanError.isEmpty())
                m_Reading = Reading(given, automaticEncoding, automaticFormat, comment);
            return m_Reading;
        },
        &read);
    if (!scanError.isEmpty())
        return CCmnOutcome::FromError(scanError);
    if (!evidence)
        return read;
    m_QuoteVotes = evidence->QuoteVotes();
    if (!automaticFormat)
        return read;
    SReadingTaken taken{m_Reading, m_QuoteVotes};
    evidence = SettleQuote(&taken, *evidence, gather, &read);
    m_Reading = taken.m_Reading;
    if (!evidence)
        return read;
    return TryOtherSeparators(*evidence, gather, read);
}

const CBioImportEvidence *CBioImportAutomaticSteps::SettleQuote(SReadingTaken *taken,
                                                                const CBioImportEvidence &evidence,
                                                                const TGather &gather, CCmnOutcome *read) const
{
    // The whole file decides the quote that its first bytes only suggested.
    taken->m_QuoteVotes = evidence.QuoteVotes();
    if (!ReconsiderQuote(&taken->m_Reading, evidence))
        return &evidence;
    return gather([taken] { return taken->m_Reading; }, read);
}

// Where the census of the whole file finds another separator than the first
// lines chose, or another gives their table one count too and the register of
// the lines' choice links no parent or holds contradictions, each is read and
// the register it would make decides; the lines' choice stands unless another
// is plainly better. A rival of a sound register is not read: a decimal comma in
// every row of a semicolon file would read the whole file again for nothing.
CCmnOutcome CBioImportAutomaticSteps::TryOtherSeparators(const CBioImportEvidence &evidence, const TGather &gather,
                                                         CCmnOutcome read)
{
    const QChar chosen = m_Reading.m_Format.Separator();
    const QChar census = evidence.Census().OwnSeparator();
    const QChar rival = m_Separator ? m_Separator->Rival() : QChar();
    QList<QChar> others;
    if (!census.isNull() && census != chosen)
        others.append(census);
    const bool rivalInDoubt = !rival.isNull() && rival != chosen && rival != census;
    // Columns parted by single blanks are a reading of blanks.
    const bool alignedInDoubt = m_Separator && !m_Separator->AlignedRival().isEmpty() && chosen != QChar(u' ')
                                && census != QChar(u' ') && rival != QChar(u' ');
    if (others.isEmpty() && !rivalInDoubt && !alignedInDoubt)
        return read;
    CBioImportSeparatorTrial trial(m_Headings);
    trial.Measure(evidence, m_Reading);
    if (rivalInDoubt && trial.FirstInDoubt())
        others.append(rival);
    if (alignedInDoubt && trial.FirstInDoubt())
        others.append(QChar(u' '));
    if (others.isEmpty()) {
        // The evidence measured is the one the columns are deduced from next.
        m_TrialDeduction = STrialDeduction{
            evidence.Census().For(m_Reading.m_Encoding, m_Reading.m_Format, m_File->size()), &evidence, *trial.First()};
        return read;
    }
    QList<SReadingTaken> readings{SReadingTaken{m_Reading, m_QuoteVotes}};
    const QStringList lines = SampleLines(m_Reading.m_Encoding);
    for (const QChar other : others) {
        SReadingTaken alternative{m_Reading, CCmnCsvQuoteVotes()};
        alternative.m_Reading.m_Format = DeduceFormat(lines, m_Reading.m_Format.CommentChar(), nullptr, nullptr, other);
        const CBioImportEvidence *gathered = gather([&alternative] { return alternative.m_Reading; }, &read);
        if (gathered)
            gathered = SettleQuote(&alternative, *gathered, gather, &read);
        if (!gathered)
            return read;
        trial.Measure(*gathered, alternative.m_Reading);
        readings.append(alternative);
    }
    const QChar best = trial.Best();
    const auto taken = std::find_if(readings.cbegin(), readings.cend(), [best](const SReadingTaken &reading) {
        return reading.m_Reading.m_Format.Separator() == best;
    });
    // The evidence the wizard's pages go on with is the one of the reading taken.
    if (!(taken->m_Reading == readings.last().m_Reading) && !gather([&taken] { return taken->m_Reading; }, &read))
        return read;
    m_Reading = taken->m_Reading;
    m_QuoteVotes = taken->m_QuoteVotes;
    if (best != chosen) {
        m_ProvenSeparator = best;
        m_SeparatorTrialNote = trial.Note();
    }
    m_AlignedTieNote = trial.AlignedTie();
    return read;
}

CBioImportAutomaticSteps::TGather CBioImportAutomaticSteps::GatherInto(CBioImportEvidence *evidence) const
{
    return [evidence, file = m_File](const TPrepare &prepare, CCmnOutcome *outcome) -> const CBioImportEvidence * {
        *outcome = evidence->Gather(file, prepare());
        return outcome->IsDone() ? evidence : nullptr;
    };
}

CBioImportFileReading CBioImportAutomaticSteps::Reading(CBioImportFileReading given, bool automaticEncoding,
                                                        bool automaticFormat, QChar comment)
{
    if (automaticEncoding)
        given.m_Encoding = CmnDeduceTextEncoding(m_Sample, m_CodePages);
    if (automaticFormat)
        given.m_Format = DeduceFormat(SampleLines(given.m_Encoding), comment, nullptr, &m_Separator.emplace());
    return given;
}

bool CBioImportAutomaticSteps::ReconsiderQuote(CBioImportFileReading *reading, const CBioImportEvidence &evidence) const
{
    const CCmnCsvFormat format = DeduceFormat(SampleLines(reading->m_Encoding), reading->m_Format.CommentChar(),
                                              &evidence.QuoteVotes(), nullptr, reading->m_Format.Separator());
    if (format == reading->m_Format)
        return false;
    reading->m_Format = format;
    return true;
}

TCmnKnownWord CBioImportAutomaticSteps::KnownHeading() const
{
    return [this](const QString &word) { return m_Headings.Meaning(word).IsKnown(); };
}

bool CBioImportAutomaticSteps::SampleIsCut() const
{
    return m_Sample.size() < m_File->size();
}

QStringList CBioImportAutomaticSteps::SampleLines(const CCmnTextEncoding &encoding) const
{
    QString decoded;
    return CmnCsvSampleLines(m_Sample, encoding, !SampleIsCut(), &decoded);
}

CCmnCsvFormat CBioImportAutomaticSteps::DeduceFormat(const QStringList &lines, QChar comment,
                                                     const CCmnCsvQuoteVotes *wholeFile,
                                                     CCmnCsvSeparatorChoice *separator, QChar proven) const
{
    const auto isHeadingLine = [this](const QStringList &fields) { return m_Headings.IsHeadingLine(fields); };
    CCmnCsvFormat format;
    return CCmnCsvFormatDeduction::Deduce(format, lines, comment, isHeadingLine, wholeFile, separator, proven);
}

void CBioImportAutomaticSteps::DeduceColumns(CBioImportCols *cols, const CBioImportEvidence *evidence,
                                             CBioTextImportExtras *extras, qsizetype keyChoice) const
{
    const CBioImportReadingRegister *measured = keyChoice < 0 ? TrialDeductionFor(*cols, evidence, *extras) : nullptr;
    if (measured) {
        // The separator trial deduced these columns from the same evidence and column set.
        *cols = measured->Deduced();
        extras->m_ReadingNotes = measured->Notes();
        extras->m_Deduction = measured->Facts();
    } else {
        CBioImportColumnDeduction deduction(m_Headings);
        deduction.ChooseKey(keyChoice);
        deduction.Deduce(cols, evidence ? evidence->Headers() : QStringList(),
                         evidence ? evidence->SpreadRows() : QList<QStringList>(), cols->m_DateFormat, evidence,
                         &extras->m_ReadingNotes, &extras->m_Deduction);
    }
    if (evidence)
        NoteUnprovenHeading(*evidence, &extras->m_Deduction);
    if (!m_AlignedTieNote.isEmpty()) {
        CBioImportUnprovenDecision decision;
        decision.m_Doubt = m_AlignedTieNote;
        extras->m_Deduction.m_Unproven.prepend(decision);
    }
}

const CBioImportReadingRegister *CBioImportAutomaticSteps::TrialDeductionFor(const CBioImportCols &cols,
                                                                             const CBioImportEvidence *evidence,
                                                                             const CBioTextImportExtras &extras) const
{
    if (!m_TrialDeduction || !evidence || evidence != m_TrialDeduction->m_Evidence)
        return nullptr;
    // The same evidence object gathered anew holds a census of its own.
    const std::shared_ptr<const CCmnCsvLineCensus> census = evidence->Census().For(m_Reading.m_Encoding,
                                                                                   m_Reading.m_Format, m_File->size());
    if (!census || census != m_TrialDeduction->m_Census.lock())
        return nullptr;
    const CBioImportReadingRegister &measured = m_TrialDeduction->m_Register;
    const CBioImportDeductionFacts &facts = extras.m_Deduction;
    const bool fresh = extras.m_ReadingNotes.isEmpty() && facts.m_KeyNote.isEmpty() && facts.m_Ties.isEmpty()
                       && facts.m_Guesses.isEmpty() && facts.m_Unproven.isEmpty() && !facts.m_Deduced;
    return fresh && cols == measured.Given() ? &measured : nullptr;
}

// A line of words the table does not know, over columns of words alone, may be
// a row as well as the headings: taken for the headings, that is said first.
void CBioImportAutomaticSteps::NoteUnprovenHeading(const CBioImportEvidence &evidence,
                                                   CBioImportDeductionFacts *facts) const
{
    const QStringList &headings = evidence.Headers();
    if (headings.isEmpty() || std::any_of(headings.cbegin(), headings.cend(), [this](const QString &heading) {
            return m_Headings.Meaning(heading).IsKnown();
        }))
        return;
    // As many rows as the census weighs a heading with.
    constexpr qsizetype kRowsBelow = 50;
    const QList<QStringList> &rows = evidence.SpreadRows();
    const CCmnCsvHeadingLine::SFinding finding = CCmnCsvHeadingLine(CCmnCsvFormat(), headings.size())
                                                     .Judge(1, headings, rows.first(std::min(rows.size(), kRowsBelow)));
    if (finding.m_HeadingLine != 0 || finding.m_RowLine != 0)
        return;
    constexpr qsizetype kShownHeadings = 3;
    QStringList shown;
    for (const QString &heading : headings.first(std::min(headings.size(), kShownHeadings)))
        shown.append(QStringLiteral("\"%1\"").arg(heading));
    if (headings.size() > kShownHeadings)
        shown.append(QStringLiteral("..."));
    CBioImportUnprovenDecision decision;
    decision.m_Doubt = QStringLiteral("The file does not prove that the table's first line (%1) holds its headings: "
                                      "none of its words is a heading the program knows, and no column below holds "
                                      "numbers or dates that a heading's word would stand over. It was taken for the "
                                      "headings; clear \"Has header line\" on the \"Column Formatting\" page of the "
                                      "import if it is a row of the table")
                           .arg(shown.join(QStringLiteral(", ")));
    facts->m_Unproven.prepend(decision);
}

CCmnOutcome CBioImportAutomaticSteps::Import(CBioReg &reg, CCmnProgress *progress, QStringList &messages,
                                             const CCmnRegFieldContextMask &usageMask, const CCmnTextEncoding &encoding,
                                             const CCmnCsvFormat &format, const CBioImportCols &cols,
                                             const QString &encodingPage, CBioTextImportExtras extras)
{
    extras.m_DocumentFields = m_DocumentFields;
    const QString error = CheckEncoding(encoding, encodingPage, &extras.m_EncodingNotes);
    m_EncodingRefused = !error.isEmpty();
    if (m_EncodingRefused)
        return CCmnOutcome::FromError(error);
    extras.m_EncodingDoubt = CmnTextEncodingDoubt(m_CodePages, encoding, encodingPage);
    // A separator the program chose is said, with its reason, unless the
    // format page changed it.
    if (!m_ProvenSeparator.isNull() && m_ProvenSeparator == format.Separator())
        extras.m_SeparatorNote = m_SeparatorTrialNote;
    else if (m_Separator && m_Separator->Separator() == format.Separator()
             && m_Separator->ColumnStarts() == format.ColumnStarts())
        extras.m_SeparatorNote = m_Separator->Note(!SampleIsCut());
    const QString limitNote = QStringLiteral("%1 has a maximum of %2 user fields.")
                                  .arg(CmnGetAppDescriptor().m_ProductName)
                                  .arg(kBioMaxUserFields);
    return BioImportDelimitedText(reg, progress, messages, usageMask, encoding, format, cols, m_File, kBioMaxUserFields,
                                  limitNote, extras);
}

// Where the encoding chosen cannot read the file, nothing is imported: every
// name after such a byte would be wrong. Lines that read differently in another
// encoding are named in the notes.
QString CBioImportAutomaticSteps::CheckEncoding(const CCmnTextEncoding &encoding, const QString &encodingPage,
                                                QStringList *notes) const
{
    qint64 line = 0;
    if (QString error = CmnFindUndecodableLine(m_File, encoding, &line); !error.isEmpty())
        return error;
    if (line > 0)
        return QStringLiteral("Line %1 holds bytes that the %2 encoding cannot read. Nothing was imported: choose "
                              "the file's encoding on the \"%3\" page of the import.")
            .arg(line)
            .arg(CmnCodecDisplayName(encoding.m_CodecName), encodingPage);
    // Bytes that no code page offered reads as text are no table of names: read
    // in the best of them they would fill the register with control characters.
    if (const std::optional<CCmnCodePageDetection> detection = CmnCodePageChosen(m_CodePages, encoding.m_CodecName);
        detection && !detection->ReadsAsText())
        return QStringLiteral("The file does not read as text in any encoding the import offers: %1. Nothing was "
                              "imported: if it is a text file, choose its encoding on the \"%2\" page of the import.")
            .arg(detection->NotText(), encodingPage);
    *notes = CmnTextEncodingNotes(m_CodePages, encoding, m_File, encodingPage);
    return QString();
}
