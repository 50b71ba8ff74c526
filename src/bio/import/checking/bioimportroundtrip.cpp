#include "bioimportroundtrip.h"

#include "bioimportchecklineshape.h"
#include "bioimportcols.h"
#include "bioimportnamedcells.h"
#include "bioimportreport.h"
#include "bioreg.h"
#include "bioregrecord.h"
#include "bioterminology.h"
#include "cmncsvformat.h"
#include "cmncsvrecordreader.h"
#include "cmncsvtableplace.h"
#include "cmnnumbertext.h"
#include "cmnprogressticker.h"
#include "cmnspreadsheettextmark.h"
#include "cmntext.h"

#include <climits>

namespace {

// A date's parts as the format and the file may both write them: numbers
// without their leading zeros ("3" and "03" are one day), words folded, the
// separators aside. Which part stands where still counts.
bool RoundTripSameDate(QStringView a, QStringView b)
{
    const auto next = [](QStringView text, qsizetype &at) -> QStringView {
        while (at < text.size() && !text.at(at).isLetterOrNumber())
            ++at;
        const qsizetype start = at;
        const bool digits = at < text.size() && text.at(at).isDigit();
        while (at < text.size() && text.at(at).isLetterOrNumber() && text.at(at).isDigit() == digits)
            ++at;
        QStringView part = text.mid(start, at - start);
        while (digits && part.size() > 1 && part.front() == u'0')
            part = part.mid(1);
        return part;
    };
    qsizetype atA = 0;
    qsizetype atB = 0;
    while (true) {
        const QStringView partA = next(a, atA);
        const QStringView partB = next(b, atB);
        if (partA.compare(partB, Qt::CaseInsensitive) != 0)
            return false;
        if (partA.isEmpty())
            return true;
    }
}

// A column's values in the file and in the register, a cell at a time. Apart
// from the class, so that it stays inline in the walk of every cell.
// named: the report names the cell.
void RoundTripTally(CBioImportRoundTrip::SColumnValues &values, int line, QStringView cell, bool held, bool named)
{
    values.m_Held += held ? 1 : 0;
    if (cell.isEmpty())
        return;
    values.m_Suspect += !held && (!named || CmnIsNumberOrDigitDateText(cell)) ? 1 : 0;
    if (values.m_InFile++ == 0) {
        values.m_First = cell.toString();
        values.m_FirstLine = line;
    } else if (!values.m_Varied && !CmnSameShortText(cell, values.m_First)) {
        values.m_Varied = true;
    }
}

} // namespace

CBioImportRoundTrip::CBioImportRoundTrip(const CBioImportCols &cols, const CBioImportNamedCells &named)
    : m_Cols(cols), m_Named(named), m_SexWords(cols.m_MaleWords, cols.m_FemaleWords)
{
}

bool CBioImportRoundTrip::Check(const CCmnCsvFormat &format, CCmnTextReader &reader, qsizetype tableFields,
                                bool cellLineFeeds, size_t rowCount, const std::function<SRow(size_t)> &row,
                                const CBioReg &reg, CBioImportCellWriter &writer, CCmnProgressTicker &ticker)
{
    CCmnCsvRecordReader records(format, &reader);
    records.SetTableFields(tableFields);
    QList<QStringView> cells;
    qsizetype feeds = 0;
    size_t next = 0;
    // The heading again among the rows orders the rows below it, found here
    // by the lines alone and by the check's own rules: a repeat the reading
    // missed or ordered otherwise shows as cells the register does not give back.
    CCmnCsvTablePlace place(format);
    CBioImportCheckLineShape shape;
    m_ColumnValues.assign(size_t(writer.Columns()), SColumnValues());
    while (!records.AtEnd() && next < rowCount) {
        const int line = int(std::min<qsizetype>(records.LineIndex() + 1 + feeds, INT_MAX));
        records.NextViews(cells, writer.Columns());
        if (cellLineFeeds)
            feeds += records.LastRecordLineFeeds();
        SRow at = row(next);
        // A row's line that begins no record here was read otherwise.
        while (at.m_Line < line) {
            if (!m_Named.IsLineNamed(at.m_Line))
                m_Unmet.Add(at.m_Line);
            if (++next == rowCount)
                return true;
            at = row(next);
        }
        const bool filled = records.LastFieldCount() > 0 && !CBioImportCheckLineShape::IsBlank(cells);
        const CCmnCsvTablePlace::EPlace placed = filled ? place.Next(records.RecordLine()) : CCmnCsvTablePlace::Row;
        if (at.m_Line != line) {
            if (placed == CCmnCsvTablePlace::Heading)
                shape.TakeHeading(cells);
            else if (filled && shape.NamesHeadings(cells))
                shape.TakeRepeat(cells);
            continue;
        }
        shape.Arrange(cells);
        ++next;
        // The parents of the rows ahead are asked for while this one is compared.
        const int ahead = next + 1 < rowCount ? row(next + 1).m_RecordId : 0;
        writer.Prefetch(ahead > 0 ? reg.GetBioRecord(ahead) : nullptr);
        const CBioRegRecord *record = at.m_RecordId ? reg.GetBioRecord(at.m_RecordId) : nullptr;
        if (record) {
            CmnDropSpreadsheetTextMarks(cells);
            // Cells that give the register back exactly may still be the
            // heading's words: a repeat the reading missed made an animal, and
            // the rows below are held to its order all the same.
            const bool repeat = shape.RepeatsHeading(cells) && !m_Named.IsLineNamed(line);
            if (repeat)
                m_HeadingRows.Add(line);
            CheckRow(line, *record, cells, writer);
            if (repeat)
                shape.TakeRepeat(cells);
        } else if (!m_Named.IsLineNamed(line)) {
            m_Unmade.Add(line);
        }
        if (ticker.Tick())
            return false;
    }
    for (; next < rowCount; ++next) {
        if (const SRow at = row(next); !m_Named.IsLineNamed(at.m_Line))
            m_Unmet.Add(at.m_Line);
    }
    return true;
}

void CBioImportRoundTrip::CheckRow(int line, const CBioRegRecord &record, const QList<QStringView> &cells,
                                   CBioImportCellWriter &writer)
{
    for (qsizetype c = 0; c < writer.Columns(); ++c) {
        const QStringView cell = c < cells.size() ? CmnTrimmedView(cells.at(c)) : QStringView();
        const QString &written = writer.Write(record, c);
        const CBioImportCellWriter::EKind kind = writer.Kind(c);
        const bool held =
            !written.isEmpty() && (kind != CBioImportCellWriter::KindSex || CBioImportCellWriter::Sex(record) != 0);
        // A value the report says stands for nothing ("NA", a word for no parent) is none.
        const QString *said = !held && !cell.isEmpty() ? m_Named.Expected(line, c) : nullptr;
        RoundTripTally(m_ColumnValues[size_t(c)], line, said && said->isEmpty() ? QStringView() : cell, held,
                       !held && m_Named.IsNamed(line, c));
        // Most cells come back exactly as written, whatever their kind.
        if ((kind != CBioImportCellWriter::KindSex && CmnSameShortText(cell, written))
            || Same(kind, cell, written, record))
            continue;
        // A cell the report names is held to what the report says became of it, where it says so.
        const QString *expected = nullptr;
        if (m_Named.IsNamed(line, c)
            && (!(expected = m_Named.Expected(line, c)) || CmnSameShortText(*expected, written)
                || Same(kind, *expected, written, record)))
            continue;
        if (m_CellFaults++ < kNamedFaults)
            m_Shown.push_back(
                SFault{line, c, cell.toString(), written, expected ? *expected : QString(), expected != nullptr});
        else
            m_MoreLines.Add(line);
    }
}

bool CBioImportRoundTrip::Same(CBioImportCellWriter::EKind kind, QStringView cell, const QString &written,
                               const CBioRegRecord &record)
{
    switch (kind) {
    case CBioImportCellWriter::KindKey:
        return cell.compare(written, m_Cols.m_CaseSensitiveIds ? Qt::CaseSensitive : Qt::CaseInsensitive) == 0;
    case CBioImportCellWriter::KindSex:
        return m_SexMemo.Sex(cell) == CBioImportCellWriter::Sex(record);
    case CBioImportCellWriter::KindDate:
        return RoundTripSameDate(cell, written);
    case CBioImportCellWriter::KindNumber: {
        bool inFile = false;
        bool held = false;
        const double file = cell.toDouble(&inFile);
        const double number = QStringView(written).toDouble(&held);
        return inFile && held ? file == number : cell == written;
    }
    default:
        return cell == written;
    }
}

void CBioImportRoundTrip::Report(CBioImportReport &report) const
{
    if (m_CellFaults > 0) {
        QStringList faults;
        for (const SFault &fault : m_Shown)
            faults.append(QStringLiteral("line %1, \"%2\": \"%3\" in the file, %4\"%5\" in the register")
                              .arg(QString::number(fault.m_Line), BioImportColumnLabel(m_Cols, fault.m_Column),
                                   fault.m_File,
                                   fault.m_Expected
                                       ? QStringLiteral("read as \"%1\" as the messages say, ").arg(fault.m_Read)
                                       : QString(),
                                   fault.m_Register));
        if (m_CellFaults > kNamedFaults)
            faults.append(m_MoreLines.WithLines(
                QStringLiteral("and %1 more").arg(CmnInt64WithThousands(m_CellFaults - kNamedFaults))));
        report.Change(QStringLiteral("The import's own check found %1 that the register does not give back as the "
                                     "file writes them: %2")
                          .arg(m_CellFaults == 1 ? QStringLiteral("1 cell")
                                                 : QStringLiteral("%1 cells").arg(CmnInt64WithThousands(m_CellFaults)),
                               faults.join(QStringLiteral("; "))));
    }
    const auto lines = [](qsizetype count) {
        return count == 1 ? QStringLiteral("1 line read as a row")
                          : QStringLiteral("%1 lines read as rows").arg(CmnInt64WithThousands(count));
    };
    if (!m_Unmade.IsEmpty())
        report.Change(m_Unmade.WithLines(
            QStringLiteral("The import's own check found %1 that made no %2, which no message names")
                .arg(lines(m_Unmade.Count()), GetBioTerm(kBioTermAnimal, BioTermLowerCase))));
    if (!m_HeadingRows.IsEmpty())
        report.Change(m_HeadingRows.WithLines(
            QStringLiteral("The import's own check found %1 that repeat%2 the file's heading but "
                           "became %3")
                .arg(m_HeadingRows.Count() == 1
                         ? QStringLiteral("1 line")
                         : QStringLiteral("%1 lines").arg(CmnInt64WithThousands(m_HeadingRows.Count())),
                     m_HeadingRows.Count() == 1 ? QStringLiteral("s") : QString(),
                     m_HeadingRows.Count() == 1
                         ? BioImportAnimalWithArticle()
                         : GetBioTerm(kBioTermAnimal, BioTermPlural | BioTermLowerCase))));
    if (!m_Unmet.IsEmpty())
        report.Change(m_Unmet.WithLines(
            QStringLiteral("The import's own check found %1 where a second reading of the file begins no record")
                .arg(lines(m_Unmet.Count()))));
}
