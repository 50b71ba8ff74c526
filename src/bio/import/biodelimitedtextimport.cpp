#include "biodelimitedtextimport.h"

#include "bioimportcellwriter.h"
#include "bioimportcols.h"
#include "bioimportcomputedcolumn.h"
#include "bioimportkeys.h"
#include "bioimportlinelist.h"
#include "bioimportparentlinker.h"
#include "bioimportregistercheck.h"
#include "bioimportreport.h"
#include "bioimportroundtrip.h"
#include "bioimportrowsleftoutcheck.h"
#include "bioimportrowsplitcheck.h"
#include "bioimportrowreader.h"
#include "bioimportrowshape.h"
#include "bioimportuserfields.h"
#include "bioreg.h"
#include "bioregcheckoptions.h"
#include "bioregrecord.h"
#include "bioterminology.h"
#include "cmnbackgroundjob.h"
#include "cmnbackgroundrelease.h"
#include "cmncsvformat.h"
#include "cmncsvlinecensus.h"
#include "cmncsvrecordreader.h"
#include "cmncsvtableplace.h"
#include "cmnnumbertext.h"
#include "cmnprogressticker.h"
#include "cmnspreadsheettextmark.h"
#include "cmnreglookuplists.h"
#include "cmnregrecordvaluefinder.h"
#include "cmnregvaluekind.h"
#include "cmntext.h"
#include "cmntextencoding.h"
#include "cmntextreader.h"

#include <QIODevice>
#include <QScopeGuard>
#include <QSet>

#include <algorithm>
#include <array>
#include <climits>
#include <memory>
#include <utility>

namespace {

// Placeholders the summary names one by one; more are counted.
constexpr qsizetype kSummaryPlaceholders = 100;

QString ImportAnimals(qsizetype count)
{
    return GetBioTerm(kBioTermAnimal, (count == 1 ? 0 : BioTermPlural) | BioTermLowerCase);
}

// What the file holds before any row is read: the heading's number of columns (0
// without one) and whether a row follows it.
struct CImportFileStart
{
    qsizetype m_HeadingColumns = 0;
    bool m_HasRows = false;
    // Lines above the line the table is set to start on, taken for titles.
    bool m_Titles = false;
    // Lines below the heading that are no rows of the table (a note, a total).
    CBioImportLineList m_Notes;
};

CImportFileStart ReadImportFileStart(const CCmnCsvFormat &format, CCmnTextReader &reader, qsizetype tableFields,
                                     bool cellLineFeeds)
{
    CImportFileStart start;
    CCmnCsvRecordReader records(format, &reader);
    records.SetTableFields(tableFields);
    CCmnCsvTablePlace place(format);
    CBioImportRowShape shape(tableFields);
    QList<QStringView> cells;
    qsizetype feeds = 0;
    while (!records.AtEnd() && !reader.HasFailed()) {
        const qsizetype line = records.LineIndex() + 1 + feeds;
        records.NextViews(cells, CBioImportRowShape::kBlankRowValues);
        if (cellLineFeeds)
            feeds += records.LastRecordLineFeeds();
        const qsizetype values = records.LastFieldCount();
        CmnDropSpreadsheetTextMarks(cells);
        if (values == 0 || CBioImportRowShape::IsBlank(cells, values))
            continue;
        const CCmnCsvTablePlace::EPlace at = place.Next(records.RecordLine());
        start.m_Titles = start.m_Titles || at == CCmnCsvTablePlace::Title;
        if (at == CCmnCsvTablePlace::Heading) {
            start.m_HeadingColumns = values;
        } else if (at == CCmnCsvTablePlace::Row && shape.Kind(cells, values) == CBioImportRowShape::Row) {
            start.m_HasRows = true;
            break;
        } else if (at == CCmnCsvTablePlace::Row) {
            start.m_Notes.Add(int(std::min<qsizetype>(line, INT_MAX)));
        }
    }
    return start;
}

// The lists each column fills make room at once for the distinct values the
// file's evidence counted in it: a list grown value by value rehashes all it
// queued each time it doubles, which held a large import up for a second at a
// time. (The key's own field is reserved by the row reader, from the census.)
void ReserveLookupLists(CBioReg &reg, const CBioImportCols &cols, const CBioImportUserFields &fields,
                        const QList<qsizetype> &distinctValues)
{
    CCmnRegLookupLists &lists = reg.GetLookupLists();
    const qsizetype columns = std::min(cols.m_Cols.size(), distinctValues.size());
    for (qsizetype column = 0; column < columns; ++column) {
        int ownField = 0;
        switch (cols.m_Cols.at(column).m_Field) {
        case BioImportFieldId:
            ownField = fields.InputIdField();
            break;
        case BioImportFieldUser:
            ownField = fields.ColumnField(column);
            break;
        case BioImportFieldTitle:
            ownField = CBioRegRecord::kTitleField;
            break;
        case BioImportFieldSuffix:
            ownField = CBioRegRecord::kNameSuffixField;
            break;
        default:
            break;
        }
        for (const int fieldId : {ownField, fields.KeptAsWrittenField(column)}) {
            if (fieldId)
                lists.ReserveValues(fieldId, distinctValues.at(column));
        }
    }
}

// Steps of fewer animals than this, or of a file of fewer bytes than that, are
// done sooner here than a thread is made for them.
constexpr qsizetype kImportStepApartAnimals = 20000;
constexpr qint64 kImportStepApartBytes = qint64(1) << 20;

// Told nothing, never cancelled: for a step done here without a progress.
class CImportStepSilentProgress final : public CCmnProgress
{
public:
    void NextPhase(const QString &) override {}
    void SetMaximum(int) override {}
    void SetProgress(int) override {}
    [[nodiscard]] bool WasCanceled() const override { return false; }
};

// The steps of a large file that hold the window's thread for a second or more
// each, with no room to tell the progress inside: on a thread of their own,
// while this one tells the progress what the step reports and passes its
// Cancel on. What the step uses (the file, the register) is its alone meanwhile.
// A small step (`apart` false) is done here.
CCmnOutcome RunImportStepApart(CCmnProgress *progress, bool apart, CCmnBackgroundJob::TWork work)
{
    if (!apart) {
        CImportStepSilentProgress silent;
        return work(progress ? *progress : silent);
    }
    CCmnBackgroundJob job(std::move(work));
    while (!job.Wait(int(CCmnProgressTicker::kIntervalMs))) {
        if (progress)
            job.MirrorTo(*progress);
    }
    return job.Result();
}

// The record check's rules that a file can break, run on the new animals: a
// sire that is female, a dam that is male, a parent born after its offspring.
// Counted on the progress, whose maximum is the number of animals; false when
// cancelled.
bool CheckImportedAnimals(const CBioReg &reg, CBioImportReport &report, CCmnProgress *progress, qsizetype &findings)
{
    QStringList found;
    const bool apart = reg.GetRecordCount() >= kImportStepApartAnimals;
    const CCmnOutcome checked = RunImportStepApart(progress, apart, [&reg, &found](CCmnProgress &told) {
        // Told a hundred times in all, and at least every so many animals,
        // which Cancel waits for: a look at the clock would cost more.
        const QVector<int> ids = reg.GetRecordIds();
        const int animalsPerTell = std::clamp(int(ids.size()) / 100, 1, 4096);
        CBioRegCheckOptions options;
        options.m_CheckLoops = false;
        // The parents of the animals checked next lie anywhere in memory:
        // their records are asked for two animals ahead, their values one ahead.
        constexpr int kAhead = 2;
        std::array<const CBioRegRecord *, 2> asked = {nullptr, nullptr};
        for (int done = 0; done < int(ids.size()); ++done) {
            if (done % animalsPerTell == 0) {
                told.SetProgress(done);
                if (told.WasCanceled())
                    return CCmnOutcome::Cancelled();
            }
            const CBioRegRecord *soon = done + kAhead < int(ids.size()) ? reg.GetBioRecord(ids.at(done + kAhead))
                                                                        : nullptr;
            for (size_t parent = 0; parent < asked.size(); ++parent) {
                CCmnRegRecordValueFinder::Prefetch(nullptr, asked[parent]);
                const int id = !soon ? 0 : parent == 0 ? soon->m_Sire : soon->m_Dam;
                asked[parent] = id > 0 ? reg.GetBioRecord(id) : nullptr;
                CCmnRegRecordValueFinder::Prefetch(asked[parent], nullptr);
            }
            reg.CheckRecords(options, found, ids.at(done), true);
        }
        told.SetProgress(int(ids.size()));
        return CCmnOutcome();
    });
    if (checked.IsCancelled())
        return false;
    for (const QString &line : std::as_const(found))
        report.Notice(CBioImportReport::NoticeCheck, line);
    findings = found.size();
    return true;
}

// A second look at the key, from the animals made: the parents added without a
// line of their own should name no line of the file. Where most of them, IDs all,
// are the values of another column that tells the lines apart, more than the
// parents the key links, the parents name those lines by that column, and the
// key was taken from the wrong one.
void CheckKeyAgainstOtherColumns(const CBioReg &reg, const CBioImportCols &cols, const CBioImportUserFields &fields,
                                 const CBioImportRowReader &rows, const CBioImportParentLinker &linker,
                                 CBioImportReport &report)
{
    constexpr qsizetype kFewestPlaceholders = 2;
    const auto &placeholders = linker.Placeholders();
    const auto isIdLike = [](const QString &value) {
        return std::any_of(value.cbegin(), value.cend(), [](QChar c) { return c.isDigit(); });
    };
    QList<QString> names;
    for (const CBioImportParentLinker::SPlaceholder &placeholder : placeholders) {
        if (isIdLike(placeholder.m_Name))
            names.append(placeholder.m_Name);
    }
    if (names.size() < kFewestPlaceholders || names.size() * 2 <= placeholders.size())
        return;
    // The parents the key links to animals with a line of their own.
    QSet<int> rowAnimals;
    for (size_t row = 0; row < rows.Rows().size(); ++row) {
        if (const int id = linker.RowRecord(row); id > 0)
            rowAnimals.insert(id);
    }
    qsizetype linkedByKey = 0;
    for (const int id : std::as_const(rowAnimals)) {
        if (const CBioRegRecord *animal = reg.GetBioRecord(id))
            linkedByKey += (rowAnimals.contains(animal->m_Sire) ? 1 : 0) + (rowAnimals.contains(animal->m_Dam) ? 1 : 0);
    }
    for (qsizetype c = 0; c < cols.m_Cols.size(); ++c) {
        const int field = fields.ColumnField(c);
        const int type = fields.ColumnFieldType(c);
        if (!field || (type != CmnRegFieldText && type != CmnRegFieldInteger))
            continue;
        const int kind = type == CmnRegFieldText ? CmnRegValueText : CmnRegValueInteger;
        QSet<QString> values;
        bool unique = true;
        for (size_t row = 0; row < rows.Rows().size(); ++row) {
            const CBioRegRecord *animal = reg.GetBioRecord(linker.RowRecord(row));
            if (!animal)
                continue;
            const QVariant value = animal->GetValue(field, kind);
            if (!value.isValid())
                continue;
            const QString text = value.toString();
            if (values.contains(text)) {
                unique = false;
                break;
            }
            values.insert(text);
        }
        if (!unique)
            continue;
        const qsizetype hits = std::count_if(names.cbegin(), names.cend(),
                                             [&values](const QString &name) { return values.contains(name); });
        // Outside parents that are values of another column by chance: the
        // key links more parents than that column would.
        if (hits < kFewestPlaceholders || hits * 2 <= placeholders.size() || hits <= linkedByKey)
            continue;
        report.Change(QStringLiteral("The account of the key is short: %1 of the %2 parents added without a line of "
                                     "their own are values of the \"%3\" column on lines of the file, which the "
                                     "parents may name by it. Choose the key on the \"Columns\" page of the import")
                          .arg(CmnInt64WithThousands(hits), CmnInt64WithThousands(placeholders.size()),
                               BioImportColumnLabel(cols, c)));
        return;
    }
}

// Where the file's IDs were kept in a field: for how many animals of the file
// and of the parents outside it.
void SummariseKeptIds(const CBioImportCols &cols, const CBioImportUserFields &fields, const CBioImportRowReader &rows,
                      const CBioImportParentLinker &linker, CBioImportReport &report)
{
    if (fields.IdsAreRecordNumbers()) {
        report.NamedCells().MarkColumn(cols.IndexOfField(BioImportFieldId));
        const CBioImportCol &idCol = cols.m_Cols.at(cols.IndexOfField(BioImportFieldId));
        report.Summary(QStringLiteral("The values of the \"%1\" column were not kept: beside parents given by name "
                                      "they are record numbers, as the program's own export writes them, and the new "
                                      "file numbers its %2 anew.")
                           .arg(idCol.m_Label.trimmed(), GetBioTerm(kBioTermAnimal, BioTermPlural | BioTermLowerCase)));
        return;
    }
    if (!fields.KeyField())
        return;
    qsizetype kept = 0;
    const std::vector<CBioImportRow> &read = rows.Rows();
    for (size_t i = 0; i < read.size(); ++i)
        kept += read[i].m_Id != CBioImportKeys::kNone && linker.RowRecord(i) ? 1 : 0;
    const qsizetype outside = rows.OutsideIdsKept();
    if (kept + outside == 0)
        return;
    const CBioImportCol &idCol = cols.m_Cols.at(cols.IndexOfField(BioImportFieldId));
    const QString heading =
        idCol.m_Label.trimmed().isEmpty() ? BioImportFieldCaption(BioImportFieldId) : idCol.m_Label.trimmed();
    report.Summary(
        QStringLiteral("The values of the \"%1\" column were kept in the field \"%2\", for %3 %4 of the "
                       "file%5.")
            .arg(heading, fields.KeyFieldName(), CmnInt64WithThousands(kept), ImportAnimals(kept),
                 outside > 0 ? QStringLiteral(" and %1 outside it").arg(CmnInt64WithThousands(outside)) : QString()));
}

void SummariseImport(const CBioImportCols &cols, const CBioImportUserFields &fields, const CBioImportRowReader &rows,
                     const CBioImportParentLinker &linker, qsizetype findings, CBioImportReport &report)
{
    const qsizetype animals = linker.AnimalsFromRows();
    const qsizetype links = linker.ParentsLinked();
    report.Summary(
        QStringLiteral("Read %1 %2 from the file, with %3 to a sire or dam.")
            .arg(CmnInt64WithThousands(animals), ImportAnimals(animals),
                 links == 1 ? QStringLiteral("1 link") : QStringLiteral("%1 links").arg(CmnInt64WithThousands(links))));
    rows.Ledger().Settle(animals, report);
    const auto &placeholders = linker.Placeholders();
    if (!placeholders.isEmpty()) {
        QStringList named;
        for (qsizetype i = 0; i < std::min(placeholders.size(), kSummaryPlaceholders); ++i) {
            const CBioImportParentLinker::SPlaceholder &placeholder = placeholders.at(i);
            named.append(QStringLiteral("%1 (%2, line %3)")
                             .arg(placeholder.m_Name,
                                  GetBioTerm(placeholder.m_Sex == 1 ? kBioTermSire : kBioTermDam, BioTermLowerCase),
                                  QString::number(placeholder.m_Line)));
        }
        if (placeholders.size() > kSummaryPlaceholders)
            named.append(
                QStringLiteral("and %1 more").arg(CmnInt64WithThousands(placeholders.size() - kSummaryPlaceholders)));
        report.Summary(QStringLiteral("Added %1 %2 for parents that have no line of their own, each named as the "
                                      "file writes it: %3.")
                           .arg(CmnInt64WithThousands(placeholders.size()), ImportAnimals(placeholders.size()),
                                named.join(QStringLiteral(", "))));
    }
    SummariseKeptIds(cols, fields, rows, linker, report);
    if (!rows.ValuesNotRead().isEmpty()) {
        QStringList columns;
        for (const auto &[label, count] : rows.ValuesNotRead())
            columns.append(QStringLiteral("%1 in \"%2\"").arg(CmnInt64WithThousands(count), label));
        report.Summary(QStringLiteral("Not read, as named above: %1.").arg(columns.join(QStringLiteral(", "))));
    }
    if (const QString marks = rows.LineMarksLeftOut(); !marks.isEmpty())
        report.Summary(marks);
    if (const CBioImportLineList &unknown = rows.SexesUnknown();
        !unknown.IsEmpty() && cols.IndexOfField(BioImportFieldSex) >= 0)
        report.Summary(
            unknown.WithLines(QStringLiteral("Sex unknown: %1 %2")
                                  .arg(CmnInt64WithThousands(unknown.Count()), ImportAnimals(unknown.Count()))));
    const CBioImportParentLinker::SRoleSexes &roleSexes = linker.RoleSexes();
    if (roleSexes.m_Males + roleSexes.m_Females > 0)
        report.Summary(QStringLiteral("No column gives the sex: %1 %2 named only as sires were read as male, %3 %4 "
                                      "named only as dams as female")
                           .arg(CmnInt64WithThousands(roleSexes.m_Males), ImportAnimals(roleSexes.m_Males),
                                CmnInt64WithThousands(roleSexes.m_Females), ImportAnimals(roleSexes.m_Females)));
    if (!roleSexes.m_Both.IsEmpty())
        report.Summary(roleSexes.m_Both.WithLines(
            QStringLiteral("%1 %2 named as a sire and as a dam stay of unknown sex")
                .arg(CmnInt64WithThousands(roleSexes.m_Both.Count()), ImportAnimals(roleSexes.m_Both.Count()))));
    // Without a column of the sex, a column of a few words that repeat may have
    // been one in words the parents did not prove: the breeder learns why no sex
    // is known. One word alone tells no sex from another.
    for (qsizetype c = 0; c < cols.m_Cols.size(); ++c) {
        const CBioImportFewValues *few = rows.FewValues(c);
        if (!few || few->Size() < 2 || !few->Repeats())
            continue;
        QStringList words;
        for (qsizetype i = 0; i < few->Size(); ++i)
            words.append(QStringLiteral("%1 %2").arg(few->Text(i), CmnInt64WithThousands(few->Count(i))));
        report.Summary(roleSexes.m_Unknown.WithLines(
            QStringLiteral("The \"%1\" column holds %2 (%3), kept as a text field; sexes unknown: %4")
                .arg(BioImportColumnLabel(cols, c), QStringLiteral("%1 words").arg(few->Size()),
                     words.join(QStringLiteral(", ")), CmnInt64WithThousands(roleSexes.m_Unknown.Count()))));
    }
    if (rows.NoParentWords() > 0)
        report.Summary(rows.NoParentLines().WithLines(
            QStringLiteral("Read as no parent: %1 that %2 so (such as \"unknown\", \"?\" or \"0\")")
                .arg(rows.NoParentWords() == 1
                         ? QStringLiteral("1 cell")
                         : QStringLiteral("%1 cells").arg(CmnInt64WithThousands(rows.NoParentWords())),
                     rows.NoParentWords() == 1 ? QStringLiteral("says") : QStringLiteral("say"))));
    for (qsizetype c = 0; c < cols.m_Cols.size(); ++c) {
        const CBioImportCol &col = cols.m_Cols.at(c);
        if (col.m_Field != BioImportFieldIgnore)
            continue;
        report.NamedCells().MarkColumn(c);
        const bool empty = col.m_Label.trimmed().isEmpty() && rows.IgnoredValues(c) == 0;
        report.Summary(QStringLiteral("Not imported: the \"%1\" column, which %2.")
                           .arg(BioImportColumnLabel(cols, c), empty ? QStringLiteral("has neither heading nor value")
                                                                     : QStringLiteral("the columns say to ignore")));
    }
    if (findings > 0)
        report.Summary(QStringLiteral("The record check finds %1 %2 in the new %3, named above (a parent of the "
                                      "other sex, or born after its offspring); Record > Check For Errors lists "
                                      "them again.")
                           .arg(CmnInt64WithThousands(findings),
                                findings == 1 ? QStringLiteral("problem") : QStringLiteral("problems"),
                                GetBioTerm(kBioTermAnimal, BioTermPlural | BioTermLowerCase)));
}

// Which column the deduction took for the key and why, and the values it kept as
// written beside a meaning it read from them.
void SummariseDeduction(const CBioImportDeductionFacts &deduction, const CBioImportUserFields &fields,
                        CBioImportReport &report)
{
    if (!deduction.m_KeyNote.isEmpty())
        report.Summary(deduction.m_KeyNote);
    fields.ReportValuesKeptAsWritten(report);
}

} // namespace

CCmnOutcome BioImportDelimitedText(CBioReg &reg, CCmnProgress *progress, QStringList &messages,
                                   const CCmnRegFieldContextMask &usageMask, const CCmnTextEncoding &encoding,
                                   const CCmnCsvFormat &format, const CBioImportCols &cols, QIODevice *device,
                                   int maxUserFields, const QString &limitNote, const CBioTextImportExtras &extras)
{
    if (QString message = BioValidateImportCols(cols.m_Cols); !message.isEmpty()) {
        // Columns the program deduced that cannot be read may come of a
        // separator misread: the check's own reading of the file tells.
        if (extras.m_Deduction.m_Deduced) {
            const qint64 at = device->pos();
            CCmnProgressTicker ticker(progress, 0);
            QString misreading;
            if (!CBioImportRowSplitCheck::CheckWithoutRegister(*device, ticker, cols.m_Cols.size(), misreading))
                return CCmnOutcome::Cancelled();
            if (!misreading.isEmpty()) {
                messages.append(CmnWithFullStop(misreading));
                message += u'\n' + messages.last();
            }
            if (!device->seek(at))
                return CCmnOutcome::FromError(device->errorString());
        }
        return CCmnOutcome::FromError(message);
    }
    // The second reading of the file's lines, which the import's account must
    // agree with; its count of fields tells the rows from the lines that are none.
    const qint64 startPos = device->pos();
    // The evidence's census, where it read the file as the import does, spares
    // a pass over its lines.
    std::shared_ptr<const CCmnCsvLineCensus> held = extras.m_Census.For(encoding, format, device->size());
    if (!held) {
        // Its resolve of a million lines at the end is one stretch without a
        // look at the progress: the census is taken apart.
        auto own = std::make_shared<CCmnCsvLineCensus>();
        if (const CCmnOutcome taken = RunImportStepApart(
                progress, device->size() >= kImportStepApartBytes,
                [&](CCmnProgress &told) { return own->Take(device, encoding, format, &told); });
            !taken.IsDone())
            return taken;
        if (!device->seek(startPos))
            return CCmnOutcome::FromError(device->errorString());
        held = std::move(own);
    }
    const CCmnCsvLineCensus &census = *held;
    // A file without a row of animals says so before anything changes.
    CCmnTextReader reader;
    if (QString error = reader.Open(encoding, device); !error.isEmpty())
        return CCmnOutcome::FromError(error);
    const qint32 lineEnd = CmnLineEndingCode(encoding.m_LineEndingName);
    const bool cellLineFeeds = lineEnd == CmnLineEndingCR || lineEnd == CmnLineEndingCRLF;
    const CImportFileStart start = ReadImportFileStart(format, reader, census.TableFields(), cellLineFeeds);
    if (reader.HasFailed())
        return CCmnOutcome::FromError(reader.ErrorText());
    const QString animals = GetBioTerm(kBioTermAnimal, BioTermPlural | BioTermLowerCase);
    if (!start.m_HasRows && !start.m_Notes.IsEmpty())
        return CCmnOutcome::FromError(
            QStringLiteral("There are no %1 in this file: besides the heading it holds only lines that are no rows "
                           "of its table of %2 columns (%3), such as a note of one value or a total.")
                .arg(animals, QString::number(census.TableFields()), start.m_Notes.Text()));
    // A table set to start below the file's every line leaves only titles.
    if (!start.m_HasRows && start.m_Titles)
        return CCmnOutcome::FromError(
            QStringLiteral("There are no %1 in this file from line %2 on, where the table is set to start: the "
                           "lines above it are taken for titles. Set the line on the \"Column Formatting\" page "
                           "of the import.")
                .arg(animals, QString::number(format.TableLine())));
    if (!start.m_HasRows)
        return CCmnOutcome::FromError(
            QStringLiteral("There are no %1 in this file: it is empty or holds only a heading.").arg(animals));
    if (!device->seek(startPos))
        return CCmnOutcome::FromError(device->errorString());
    if (QString error = reader.Open(encoding, device); !error.isEmpty())
        return CCmnOutcome::FromError(error);

    reg.BeginBulkImport();
    CBioImportReport report;
    if (!extras.m_EncodingDoubt.isEmpty())
        report.Unproven(extras.m_EncodingDoubt);
    for (const CBioImportUnprovenDecision &decision : extras.m_Deduction.m_Unproven)
        report.Unproven(decision.m_Doubt);
    for (const QString &note : extras.m_ReadingNotes)
        report.Notice(CBioImportReport::NoticeReading, note);
    // The census read the separator and the heading line on its own: where
    // either parts from the format's, the report says so.
    if (const QString disagreement = census.Disagreement(format); !disagreement.isEmpty())
        report.Change(disagreement);
    if (const QString disagreement = census.HeadingDisagreement(format); !disagreement.isEmpty())
        report.Change(disagreement);
    for (const QString &note : extras.m_EncodingNotes)
        report.Notice(CBioImportReport::NoticeEncoding, note);
    CBioImportUserFields fields;
    fields.Create(reg, usageMask, cols, maxUserFields, extras.m_DocumentFields, extras.m_Deduction.m_Guesses);
    // The lookup lists start from the register's fields; the rows fill them as they are read.
    reg.RebuildLookupLists();
    ReserveLookupLists(reg, cols, fields, extras.m_DistinctValues);

    // Columns a heading has beyond the set are known now, and come before the lines.
    if (start.m_HeadingColumns > 0)
        fields.ReportColumnsLeftOut(report, cols.m_Cols.size(), start.m_HeadingColumns, 0, 0, limitNote);

    CBioImportKeys keys(cols.m_CaseSensitiveIds);
    // A million keys' texts take a while to free, whichever way the import ends.
    const auto releaseKeys = qScopeGuard([&keys] {
        const qsizetype count = keys.Count();
        CCmnBackgroundRelease::Release(std::move(keys), count);
    });
    auto rowsHeld = std::make_unique<CBioImportRowReader>(reg, cols, fields, keys, report, start.m_HeadingColumns,
                                                          cellLineFeeds, &census);
    CBioImportRowReader &rows = *rowsHeld;
    std::unique_ptr<CBioImportParentLinker> linkerHeld;
    // The rows of a million lines and their links take a while to free too; the
    // window's thread goes on meanwhile. Nothing reads them after the import.
    const auto releaseRows = qScopeGuard([&rowsHeld, &linkerHeld] {
        const qsizetype count = qsizetype(rowsHeld->Rows().size());
        CCmnBackgroundRelease::Release(std::pair(std::move(linkerHeld), std::move(rowsHeld)), count);
    });
    const bool read = rows.Read(format, reader, device, progress);
    if (read && reader.HasFailed()) {
        reg.RebuildLookupLists();
        return CCmnOutcome::FromError(reader.ErrorText());
    }
    // A Cancel leaves none of the animals built so far.
    const auto dropImport = [&reg] {
        reg.BeginBulkImport();
        reg.RebuildLookupLists();
        return CCmnOutcome::Cancelled();
    };
    linkerHeld = std::make_unique<CBioImportParentLinker>(reg, rows, keys, report, cols);
    CBioImportParentLinker &linker = *linkerHeld;
    if (!read || !linker.Link(progress))
        return dropImport();
    // What follows has no count of its own: the progress is told again at short
    // intervals and asked about Cancel.
    CCmnProgressTicker ticker(progress, 0);
    rows.ReportColumns();
    if (start.m_HeadingColumns == 0)
        fields.ReportColumnsLeftOut(report, cols.m_Cols.size(), 0, rows.WidestValues(), rows.WidestLine(),
                                    limitNote);
    if (linker.DroppedListedRows())
        reg.RebuildLookupLists();
    if (reg.GetRecordCount() == 0) {
        // Every row was left out: the reasons are the changes, of which the first few say enough.
        constexpr qsizetype kReasons = 5;
        // And where the file's own reading finds rows of a table among them, the reading may be wrong.
        int firstRow = INT_MAX;
        int lastRow = 0;
        for (const CBioImportRow &row : rows.Rows()) {
            firstRow = std::min(firstRow, row.m_Line);
            lastRow = std::max(lastRow, row.m_Line);
        }
        QString misreading;
        if (!device->seek(startPos))
            return CCmnOutcome::FromError(device->errorString());
        if (!CBioImportRowsLeftOutCheck::CheckWithoutAnimals(*device, ticker, firstRow, lastRow, report.NamedCells(),
                                                             report, misreading))
            return dropImport();
        messages += report.Lines();
        reg.RebuildLookupLists();
        QStringList reasons = report.Changes().mid(0, kReasons);
        if (!misreading.isEmpty())
            reasons.append(CmnWithFullStop(misreading));
        return CCmnOutcome::FromError(QStringLiteral("No %1 could be read from this file:\n%2")
                                          .arg(GetBioTerm(kBioTermAnimal, BioTermLowerCase), reasons.join(u'\n')));
    }
    // These steps have no count to show: the bar only shows that they go on.
    const auto beginUncountedPhase = [progress](const QString &text) {
        if (!progress)
            return;
        progress->NextPhase(text);
        progress->SetMaximum(0);
    };
    // Filing the animals in the register's lists is one long step of its own;
    // a Cancel drops the register after it.
    beginUncountedPhase(QStringLiteral("Filing the animals"));
    (void)RunImportStepApart(progress, reg.GetRecordCount() >= kImportStepApartAnimals, [&reg](CCmnProgress &) {
        reg.EndBulkImport();
        return CCmnOutcome();
    });
    if (ticker.TickNow())
        return dropImport();
    if (const qsizetype computed = fields.ComputedColumn(); computed >= 0) {
        std::vector<std::pair<int, QString>> values;
        for (const auto &[row, text] : rows.ComputedValues()) {
            if (const int recordId = linker.RowRecord(row))
                values.emplace_back(recordId, text);
        }
        CBioImportComputedColumn(cols.m_Cols.at(computed).m_Label.trimmed(), std::move(values))
            .Settle(reg, usageMask, report);
        // Kept apart or not at all, as the report says either way.
        report.NamedCells().MarkColumn(computed);
    }
    // One phase for the check of the animals and of the file's rows written
    // back from them, counted by both.
    const int checkedAnimals = reg.GetRecordCount();
    const std::vector<CBioImportRow> &readRows = rows.Rows();
    if (progress) {
        progress->NextPhase(QStringLiteral("Checking the animals"));
        progress->SetMaximum(int(std::min<qsizetype>(qsizetype(checkedAnimals) + qsizetype(readRows.size()), INT_MAX)));
    }
    qsizetype findings = 0;
    if (!CheckImportedAnimals(reg, report, progress, findings))
        return dropImport();
    // The rows next, in the order the round trip asks for them.
    ticker.BeginPass(checkedAnimals, qsizetype(readRows.size()));
    CheckKeyAgainstOtherColumns(reg, cols, fields, rows, linker, report);
    SummariseImport(cols, fields, rows, linker, findings, report);
    if (!extras.m_SeparatorNote.isEmpty())
        report.Summary(extras.m_SeparatorNote);
    // Values changed by the reading are said: the file holds other characters.
    if (format.ValueEscapes())
        report.Summary(QStringLiteral(
            "The values were read with backslash escapes, as databases write their text: a field of \"\\N\" alone "
            "as no value (no parent, an empty cell), \"\\t\", \"\\n\" and \"\\\\\" as a TAB, a line break and a "
            "backslash"));
    if (const QString formulas = rows.FormulaTextsRead(format); !formulas.isEmpty())
        report.Summary(formulas);
    SummariseDeduction(extras.m_Deduction, fields, report);
    // Last, once every message has named what it names: the register written
    // back and compared with the file's lines.
    if (!device->seek(startPos))
        return CCmnOutcome::FromError(device->errorString());
    if (QString error = reader.Open(encoding, device); !error.isEmpty())
        return CCmnOutcome::FromError(error);
    if (extras.m_BeforeOwnCheck)
        extras.m_BeforeOwnCheck(reg);
    if (extras.m_BeforeOwnCheckNaming)
        extras.m_BeforeOwnCheckNaming(reg, report.NamedCells());
    CBioImportCellWriter writer(reg, cols, fields);
    CBioImportRoundTrip roundTrip(cols, report.NamedCells());
    const auto rowAt = [&readRows, &linker](size_t i) {
        return CBioImportRoundTrip::SRow{readRows[i].m_Line, linker.RowRecord(i)};
    };
    // The round trip asks for the rows in their order: how far it has come.
    const auto rowAtCounted = [&rowAt, &ticker](size_t i) {
        ticker.Advance(qsizetype(i));
        return rowAt(i);
    };
    if (!roundTrip.Check(format, reader, census.TableFields(), cellLineFeeds, readRows.size(), rowAtCounted, reg,
                         writer, ticker))
        return dropImport();
    ticker.Advance(qsizetype(readRows.size()));
    roundTrip.Report(report);
    std::vector<CBioImportRoundTrip::SRow> rowAnimals(readRows.size());
    for (size_t i = 0; i < readRows.size(); ++i)
        rowAnimals[i] = rowAt(i);
    // The check reads the file's bytes again by its own rules.
    if (!device->seek(startPos))
        return CCmnOutcome::FromError(device->errorString());
    if (!CBioImportRegisterCheck(reg, cols, writer, ticker, extras.m_Deduction)
             .Check(rowAnimals, roundTrip.ColumnValues(), device, report.NamedCells(), report))
        return dropImport();
    messages += report.Lines();
    return CCmnOutcome();
}
