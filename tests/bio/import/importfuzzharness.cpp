#include "importfuzzharness.h"

#include "biodelimitedtextimport.h"
#include "bioimportcols.h"
#include "bioimportcolumndeduction.h"
#include "bioimportheadings.h"
#include "bioimportkeys.h"
#include "bioimportkeyvariants.h"
#include "bioimportrowreader.h"
#include "bioimportrowshape.h"
#include "cmncsvformatdeduction.h"
#include "cmncsvparser.h"
#include "cmncsvtableplace.h"
#include "bionoparentwords.h"
#include "bioreg.h"
#include "bioregrecord.h"
#include "bioterminology.h"
#include "cmnautomaticorcustomcsvformat.h"
#include "cmnautomaticorcustomtextencoding.h"
#include "cmncsvlinecensus.h"
#include "cmncsvrecordreader.h"
#include "cmnimportexportparameters.h"
#include "cmnregfieldcontextmask.h"
#include "cmnregfieldssettings.h"
#include "cmnregvaluekind.h"
#include "cmnspreadsheettextmark.h"
#include "cmnreguserfieldset.h"
#include "cmnsystemsettings.h"
#include "cmntext.h"
#include "cmntextencoding.h"
#include "cmntextfile.h"
#include "cmntextreader.h"
#include "importautomatically.h"

#include <QBuffer>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <climits>
#include <iterator>

namespace {

const QString kDateFormat = QStringLiteral("[[dd/]mm/]yyyy");

// A customised encoding as a user might pick it; index 0 keeps the deduced one.
const char *const kCodecs[] = {nullptr, "Windows-1252", "UTF-8", "UTF-16LE", "UTF-16BE", "UTF-32LE", "ISO-8859-5"};
const char *const kLineEndings[] = {"LOCALE", "LF", "CR", "CRLF"};

// The rows, header and columns the pages make of decoded lines; the column count.
int ParseAndDeduce(const QStringList &lines, const CCmnCsvFormat &format)
{
    const QList<QStringList> rows = CCmnCsvParser(format).ParseRows(lines);
    const QStringList headers = CCmnCsvParser(format).ParseHeader(lines);
    CBioImportCols cols;
    cols.SetDefaults();
    const CBioImportHeadings headings;
    CBioImportColumnDeduction(headings).Deduce(&cols, headers, rows, kDateFormat, nullptr, nullptr);
    CBioImportCols read;
    if (!read.FromString(cols.ToString()) || read.m_Cols.size() != qMin<qsizetype>(cols.m_Cols.size(), 255))
        return -1;
    return int(cols.m_Cols.size());
}


// The import of a whole file with a fixed column set, as a scripted import would
// run it: IDs, parents by ID and the sire's name, sex, dates, user fields, and the
// input ID and line number kept.
COrvAutomaticImport ImportWithFixedColumns(CBioReg &reg, const QByteArray &bytes, quint8 selector, const char *codec)
{
    COrvAutomaticImport run;
    run.m_Encoding = CCmnTextEncoding(QString::fromLatin1(codec), QString::fromLatin1(kLineEndings[selector >> 6]), 1);
    run.m_Format.SetCommaSeparated(true);
    run.m_Format.SetEscapeFlag(false);
    run.m_Format.SetHeaderFlag(selector & 0x20);
    run.m_Cols.SetDefaults();
    const QString type = (selector & 0x10) ? QStringLiteral("3") : QStringLiteral("1");
    (void)run.m_Cols.FromString(QStringLiteral("0;1:1,%1,;2:2,%1,;3:3,%1,;4:6,1,;5:4,1,;6:5,2,;7:7,1,;8:12,3,Litter;"
                                               "9:12,1,Owner;addidfield:1;addlinenumberfield:1;nullid:-1;male:M,;"
                                               "female:F")
                                    .arg(type));
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    run.m_Result = BioImportDelimitedText(reg, nullptr, run.m_Messages, CCmnRegFieldContextMask(), run.m_Encoding,
                                          run.m_Format, run.m_Cols, &buffer, 200, QString());
    return run;
}

// A cell as the import takes it: trimmed, without the mark that the program's
// export puts before a text like a formula, and without the characters no value
// holds: the NULs of a file read in the wrong encoding, control characters (C0
// but TAB, LF and CR; DEL; C1) and bidirectional formatting characters.
QString ImportFuzzCell(const QString &cell)
{
    const auto unheld = [](QChar c) {
        const char16_t u = c.unicode();
        return (u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r') || (u >= 0x7F && u <= 0x9F) || u == 0x200E
               || u == 0x200F || (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
    };
    QString text = cell.trimmed();
    if (const QStringView unmarked = CmnWithoutSpreadsheetTextMark(text); unmarked.size() < text.size())
        text = unmarked.trimmed().toString();
    if (std::any_of(text.cbegin(), text.cend(), unheld)) {
        text.removeIf(unheld);
        text = text.trimmed();
    }
    return text;
}

bool ImportFuzzBlankRow(const QStringList &cells)
{
    return std::all_of(cells.cbegin(), cells.cend(), [](const QString &cell) {
        return std::all_of(cell.cbegin(), cell.cend(), [](QChar c) { return c.isNull() || c.isSpace(); });
    });
}

// A data row of the file as the check splits it, apart from the import: the line
// it begins on and its cells, as many as the columns.
struct SImportFuzzRow
{
    int m_Line = 0;
    QStringList m_Cells;
};

// Checks that the import accounted for every cell its columns took; reads the
// file again for that with the encoding and format the import used.
class CImportFuzzCellAccount
{
public:
    CImportFuzzCellAccount(const CBioReg &reg, const COrvAutomaticImport &run)
        : m_Reg(reg), m_Run(run), m_Cols(run.m_Cols), m_NoParent(run.m_Cols.m_NullId),
          m_Keys(run.m_Cols.m_CaseSensitiveIds)
    {
    }

    QString Fault(const QByteArray &bytes);

private:
    QList<SImportFuzzRow> SplitRows(const QByteArray &bytes) const;
    QSet<int> NamedLines() const;
    int LineField() const;
    QString CheckAnimals() const;
    QString CheckMessages() const;
    QString CheckRow(qsizetype row);
    QString CheckParent(qsizetype row, bool sire);
    bool LinkedWrittenOtherwise(const QString &value, const QString &key) const;
    QString CheckPlaceholders() const;
    QString Cell(qsizetype row, qint32 field) const;

    const CBioReg &m_Reg;
    const COrvAutomaticImport &m_Run;
    const CBioImportCols &m_Cols;
    const CBioNoParentWords m_NoParent;
    CBioImportKeys m_Keys;
    QList<SImportFuzzRow> m_Rows;
    QSet<int> m_NamedLines;
    int m_LineField = 0;
    // The records of the rows' animals by line, and the rows by record.
    QHash<int, QList<int>> m_RecordsByLine;
    QHash<int, qsizetype> m_RowOfRecord;
    // The own IDs of the rows that are animals, as the keys compare them.
    QHash<QString, int> m_RowIds;
    // By placeholder, the parent values it stands for; by value and role, the
    // placeholders that stand for it.
    QHash<int, QSet<QString>> m_PlaceholderValues;
    QHash<QString, QSet<int>> m_ValuePlaceholders;
};

QList<SImportFuzzRow> CImportFuzzCellAccount::SplitRows(const QByteArray &bytes) const
{
    QList<SImportFuzzRow> rows;
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    CCmnTextReader reader;
    if (!reader.Open(m_Run.m_Encoding, &buffer).isEmpty())
        return rows;
    // Lines as an editor counts them: where the file's lines end in CR LF, a line
    // feed inside a cell still begins a line.
    const qint32 lineEnd = CmnLineEndingCode(m_Run.m_Encoding.m_LineEndingName);
    const bool cellLineFeeds = lineEnd == CmnLineEndingCR || lineEnd == CmnLineEndingCRLF;
    qsizetype feedsInCells = 0;
    // The records as the import reads them, told the table's count of fields.
    CCmnCsvLineCensus census;
    {
        QByteArray copy = bytes;
        QBuffer device(&copy);
        device.open(QIODevice::ReadOnly);
        (void)census.Take(&device, m_Run.m_Encoding, m_Run.m_Format);
    }
    CCmnCsvRecordReader records(m_Run.m_Format, &reader);
    records.SetTableFields(census.TableFields());
    // Titles above the table are no rows; notes below it are rows the import must name.
    CCmnCsvTablePlace place(m_Run.m_Format);
    while (!records.AtEnd()) {
        const qsizetype first = records.LineIndex();
        const qsizetype line = first + 1 + feedsInCells;
        QStringList cells = records.Next();
        // A byte-order mark that begins a line is no part of its first cell.
        if (!cells.isEmpty() && cells.front().startsWith(QChar(0xFEFF)))
            cells.front().remove(0, 1);
        if (cellLineFeeds)
            feedsInCells += records.LastRecordLineFeeds();
        // A row too wide to be judged by every value is no blank row for the import.
        if (cells.size() <= CBioImportRowShape::kBlankRowValues && ImportFuzzBlankRow(cells))
            continue;
        if (place.Next(first) != CCmnCsvTablePlace::Row)
            continue;
        SImportFuzzRow row{int(std::min<qsizetype>(line, INT_MAX)), {}};
        for (qsizetype i = 0; i < m_Cols.m_Cols.size(); ++i)
            row.m_Cells.append(i < cells.size() ? ImportFuzzCell(cells.at(i)) : QString());
        rows.append(row);
    }
    return rows;
}

// The lines that a message names as "Line <n>", or in a list ("lines 4, 7 and 9").
QSet<int> CImportFuzzCellAccount::NamedLines() const
{
    const QRegularExpression named(QStringLiteral("\\b[Ll]ines? ((?:\\d+(?:, | and )?)+)"));
    const QRegularExpression number(QStringLiteral("\\d+"));
    QSet<int> lines;
    // A failure's own message is shown to the user as the messages are.
    for (const QString &message : m_Run.m_Messages + QStringList{m_Run.m_Result.Message()}) {
        // A message quoting a lone surrogate of the file is no valid text for the
        // expression, which then matches nothing: such halves become U+FFFD.
        const QString valid = QString::fromUtf8(message.toUtf8());
        for (QRegularExpressionMatchIterator it = named.globalMatch(valid); it.hasNext();) {
            const QString list = it.next().captured(1);
            for (QRegularExpressionMatchIterator n = number.globalMatch(list); n.hasNext();)
                lines.insert(n.next().captured(0).toInt());
        }
    }
    return lines;
}

// The field of the input line numbers; 0 where the import made none, or where a
// column of that name makes it uncertain which field it is.
int CImportFuzzCellAccount::LineField() const
{
    const QString name = QStringLiteral("Input Line Number");
    if (!m_Cols.m_CreateLineNumberField)
        return 0;
    for (const CBioImportCol &col : m_Cols.m_Cols) {
        if (col.m_Label.trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return 0;
    }
    const CCmnRegUserFieldSet &fields = m_Reg.GetFieldsSettings().GetUserFields();
    const qint32 row = fields.FindField(name, Qt::CaseSensitive);
    return row < 0 ? 0 : fields.m_Items.at(row).second.m_Id;
}

QString CImportFuzzCellAccount::Cell(qsizetype row, qint32 field) const
{
    const qint32 column = m_Cols.IndexOfField(field);
    return column < 0 ? QString() : m_Rows.at(row).m_Cells.at(column);
}

// What holds of every animal, whatever it came from.
QString CImportFuzzCellAccount::CheckAnimals() const
{
    for (const int id : m_Reg.GetRecordIds()) {
        const CBioRegRecord *animal = m_Reg.GetBioRecord(id);
        if (animal->m_Name.contains(QChar(0)))
            return QStringLiteral("The animal \"%1\" has a NUL in its name").arg(animal->m_Name);
        if (animal->m_Sire == id || animal->m_Dam == id)
            return QStringLiteral("The animal \"%1\" is its own parent").arg(animal->m_Name);
        if ((animal->m_Sire && !m_Reg.GetBioRecord(animal->m_Sire))
            || (animal->m_Dam && !m_Reg.GetBioRecord(animal->m_Dam)))
            return QStringLiteral("The animal \"%1\" has a parent the register does not hold").arg(animal->m_Name);
    }
    return QString();
}

// Every line the import tells ends as a sentence, whatever the file put at its end,
// and the import's own account of the file's lines finds no fault of its reading.
QString CImportFuzzCellAccount::CheckMessages() const
{
    for (const QString &message : m_Run.m_Messages) {
        if (message.contains(QStringLiteral("Please report this fault")))
            return QStringLiteral("The import's account says: %1").arg(message);
        if (message.isEmpty() || !QStringView(u".!?\u2026").contains(message.back()))
            return QStringLiteral("The message \"%1\" does not end as a sentence").arg(message);
    }
    return QString();
}

QString CImportFuzzCellAccount::Fault(const QByteArray &bytes)
{
    if (QString fault = CheckAnimals(); !fault.isEmpty())
        return fault;
    if (QString fault = CheckMessages(); !fault.isEmpty())
        return fault;
    // A column set the import refuses names no cell: the columns page asks for another.
    if (!BioValidateImportCols(m_Cols.m_Cols).isEmpty())
        return m_Reg.GetRecordCount() == 0 ? QString() : QStringLiteral("A refused column set left animals");
    m_Rows = SplitRows(bytes);
    m_NamedLines = NamedLines();
    if (!m_Run.m_Result.IsDone()) {
        // The import read nothing: every row must be named.
        if (m_Reg.GetRecordCount() > 0)
            return QStringLiteral("The import failed (%1) yet left animals").arg(m_Run.m_Result.Message());
        // A file the encoding cannot read is refused whole, its message naming the line.
        if (m_Run.m_EncodingRefused)
            return QString();
        for (const SImportFuzzRow &row : std::as_const(m_Rows)) {
            if (!m_NamedLines.contains(row.m_Line))
                return QStringLiteral("Line %1 is a row, yet the import answered: %2")
                    .arg(row.m_Line)
                    .arg(m_Run.m_Result.Message());
        }
        return QString();
    }
    // Without the line numbers the rows' animals cannot be told from the parents added for them.
    m_LineField = LineField();
    if (!m_LineField)
        return QString();
    for (const int id : m_Reg.GetRecordIds()) {
        const QVariant line = m_Reg.GetBioRecord(id)->GetValue(m_LineField, CmnRegValueInteger);
        if (line.isValid())
            m_RecordsByLine[line.toInt()].append(id);
    }
    QSet<int> rowLines;
    for (qsizetype row = 0; row < m_Rows.size(); ++row) {
        rowLines.insert(m_Rows.at(row).m_Line);
        if (QString fault = CheckRow(row); !fault.isEmpty())
            return fault;
    }
    for (auto it = m_RecordsByLine.cbegin(); it != m_RecordsByLine.cend(); ++it) {
        if (!rowLines.contains(it.key()))
            return QStringLiteral("The animal \"%1\" is of line %2, which is no data row")
                .arg(m_Reg.GetBioRecord(it.value().first())->m_Name)
                .arg(it.key());
    }
    for (qsizetype row = 0; row < m_Rows.size(); ++row) {
        for (const bool sire : {true, false}) {
            if (QString fault = CheckParent(row, sire); !fault.isEmpty())
                return fault;
        }
    }
    return CheckPlaceholders();
}

// The row is one animal named as the row writes it, or a message names its line.
QString CImportFuzzCellAccount::CheckRow(qsizetype row)
{
    const int line = m_Rows.at(row).m_Line;
    const QList<int> records = m_RecordsByLine.value(line);
    if (records.size() > 1)
        return QStringLiteral("Line %1 became %2 animals").arg(line).arg(records.size());
    const bool named = m_NamedLines.contains(line);
    if (records.isEmpty())
        return named ? QString() : QStringLiteral("Line %1 is no animal, and no message names the line").arg(line);
    const int id = records.first();
    m_RowOfRecord.insert(id, row);
    const QString ownId = Cell(row, BioImportFieldId);
    if (!ownId.isEmpty() && m_Keys.FoldedText(ownId) != m_Keys.FoldedText(m_Cols.m_NullId.trimmed()))
        m_RowIds.insert(m_Keys.FoldedText(ownId), id);
    const QString name = Cell(row, BioImportFieldName);
    const QString written = name.isEmpty() ? ownId : name;
    const QString held = m_Reg.GetBioRecord(id)->m_Name;
    if (held != written && !named)
        return QStringLiteral("Line %1 writes \"%2\", its animal is named \"%3\", and no message names the line")
            .arg(QString::number(line), written, held);
    return QString();
}

// A parent written otherwise than the key of the row it was linked to ("0093" for
// "93", "Rex (SZ 12345)" for "SZ 12345"), where the report says the column's
// parents were linked so: a grouped message names a few of their lines only.
bool CImportFuzzCellAccount::LinkedWrittenOtherwise(const QString &value, const QString &key) const
{
    const bool said = std::any_of(m_Run.m_Messages.cbegin(), m_Run.m_Messages.cend(), [](const QString &message) {
        return message.contains(QStringLiteral("it names written otherwise"));
    });
    return said
           && (CBioImportKeyVariants::Loose(value, false) == CBioImportKeyVariants::Loose(key, false)
               || value.contains(key, Qt::CaseInsensitive));
}

// The parent's cell that decides: its ID where the columns have the role's IDs, else its name.
QString CImportFuzzCellAccount::CheckParent(qsizetype row, bool sire)
{
    const int line = m_Rows.at(row).m_Line;
    const QList<int> records = m_RecordsByLine.value(line);
    if (records.isEmpty())
        return QString();
    const CBioRegRecord *animal = m_Reg.GetBioRecord(records.first());
    const int held = sire ? animal->m_Sire : animal->m_Dam;
    const QString role = sire ? QStringLiteral("sire") : QStringLiteral("dam");
    const qint32 idField = sire ? BioImportFieldSireId : BioImportFieldDamId;
    const qint32 nameField = sire ? BioImportFieldSireName : BioImportFieldDamName;
    const bool byId = m_Cols.IndexOfField(idField) >= 0;
    const QString value = Cell(row, byId ? idField : nameField);
    if (value.isEmpty() || m_NoParent.IsNoParent(value)) {
        // A word for no parent written exactly as a row's key or name is that row's animal.
        const auto parentRow = m_RowOfRecord.constFind(held);
        const bool rowsKey = held && parentRow != m_RowOfRecord.cend()
                             && std::any_of(value.cbegin(), value.cend(), [](QChar c) { return c.isLetter(); })
                             && value == (byId ? Cell(*parentRow, BioImportFieldId) : m_Reg.GetBioRecord(held)->m_Name);
        if (held && !rowsKey)
            return QStringLiteral("Line %1, the %2 \"%3\" says no parent, yet the animal has one")
                .arg(QString::number(line), role, value);
        return QString();
    }
    if (!held)
        return m_NamedLines.contains(line)
                   ? QString()
                   : QStringLiteral("Line %1, the %2 \"%3\" is no parent, and no message names the line")
                         .arg(QString::number(line), role, value);
    const QString folded = m_Keys.FoldedText(value);
    if (const auto parentRow = m_RowOfRecord.constFind(held); parentRow != m_RowOfRecord.cend()) {
        // A row's animal: the value names it as the keys compare them.
        const QString parentKey = byId ? Cell(*parentRow, BioImportFieldId) : m_Reg.GetBioRecord(held)->m_Name;
        if (m_Keys.FoldedText(parentKey) != folded && !m_NamedLines.contains(line)
            && !LinkedWrittenOtherwise(value, parentKey))
            return QStringLiteral("Line %1, the %2 \"%3\" is the animal of line %4, \"%5\"")
                .arg(QString::number(line), role, value, QString::number(m_Rows.at(*parentRow).m_Line), parentKey);
        return QString();
    }
    // Where names are no IDs, an ID is one animal: a row's, if a row has it.
    const bool namesAreIds = m_Cols.IndexOfField(BioImportFieldName) < 0;
    if (byId && !namesAreIds && m_RowIds.contains(folded) && !m_NamedLines.contains(line))
        return QStringLiteral("Line %1, the %2 \"%3\" is the ID of a row, yet an added animal stands for it")
            .arg(QString::number(line), role, value);
    m_PlaceholderValues[held].insert(folded);
    m_ValuePlaceholders[role + QLatin1Char(' ') + folded].insert(held);
    return QString();
}

// Each animal that no row became stands for one parent value, and each value in a
// role has one such animal.
QString CImportFuzzCellAccount::CheckPlaceholders() const
{
    for (auto it = m_PlaceholderValues.cbegin(); it != m_PlaceholderValues.cend(); ++it) {
        if (it.value().size() > 1) {
            QStringList values = it.value().values();
            values.sort();
            return QStringLiteral("The added animal \"%1\" stands for the parents %2")
                .arg(m_Reg.GetBioRecord(it.key())->m_Name, values.join(QStringLiteral(", ")));
        }
    }
    for (auto it = m_ValuePlaceholders.cbegin(); it != m_ValuePlaceholders.cend(); ++it) {
        if (it.value().size() > 1)
            return QStringLiteral("The %1 has %2 added animals").arg(it.key()).arg(it.value().size());
    }
    for (const int id : m_Reg.GetRecordIds()) {
        if (!m_RowOfRecord.contains(id) && !m_PlaceholderValues.contains(id))
            return QStringLiteral("The register holds \"%1\", which is neither a row nor a parent of one")
                .arg(m_Reg.GetBioRecord(id)->m_Name);
    }
    return QString();
}

} // namespace

int ImportFuzzColumnSet(const QByteArray &input)
{
    CBioImportCols cols;
    if (!cols.FromString(QString::fromUtf8(input)))
        return cols == CBioImportCols() ? 0 : -1;
    const QString first = cols.ToString();
    CBioImportCols again;
    if (!again.FromString(first))
        return -1;
    // Blanks at the ends of items go on the first reading; after that the text is stable.
    const QString second = again.ToString();
    CBioImportCols third;
    if (!third.FromString(second) || third.ToString() != second)
        return -1;
    return int(cols.m_Cols.size());
}

int ImportFuzzParameterFile(const QByteArray &input)
{
    QByteArray bytes = input;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const QStringList parameters =
        CmnParameterLines(CmnReadTextDeviceLines(buffer, nullptr, nullptr, kCmnMaxParameterFileBytes));
    CCmnAutomaticOrCustomTextEncoding encoding;
    CCmnAutomaticOrCustomCsvFormat format;
    bool showWizard = true;
    CmnApplyCsvWizardParameters(parameters, &encoding, &format, &showWizard);
    CBioImportCols cols;
    (void)cols.FromString(CmnParameterValue(parameters, QStringLiteral("columns")));

    QString decoded;
    const QStringList lines = CmnDecodeTextLines(input.left(kImportFuzzSampleBytes), encoding.Effective(), &decoded);
    if (ParseAndDeduce(lines, format.Effective()) < 0)
        return -1;
    return int(parameters.size());
}

int ImportFuzzSample(const QByteArray &input)
{
    if (input.isEmpty())
        return 0;
    const quint8 selector = quint8(input.at(0));
    const QByteArray sample = input.mid(1, kImportFuzzSampleBytes);

    CCmnAutomaticOrCustomTextEncoding encoding;
    encoding.SetDeduced(CmnDeduceTextEncoding(sample));
    const char *codec = kCodecs[(selector & 0x0F) % std::size(kCodecs)];
    if (codec)
        encoding.FixCustom(CCmnTextEncoding(QString::fromLatin1(codec),
                                            QString::fromLatin1(kLineEndings[selector >> 6]), selector & 0x10));
    QString decoded;
    const QStringList lines = CmnDecodeTextLines(sample, encoding.Effective(), &decoded);

    CCmnAutomaticOrCustomCsvFormat format;
    CCmnCsvFormat deduced;
    format.SetDeduced(CCmnCsvFormatDeduction::Deduce(deduced, lines, QChar(u'#')));
    return ParseAndDeduce(lines, format.Effective());
}

QString ImportFuzzDelimitedTextFault(const QByteArray &input, int *animals)
{
    if (input.isEmpty())
        return QString();
    if (!GetBioTerminology())
        BioCreateTerminology();
    // The record check that ends an import writes dates in the user's format.
    if (!CmnGetSystemSettings()) {
        CmnCreateSystemSettings();
        CmnGetSystemSettings()->m_DateInputFormat = kDateFormat;
    }
    const quint8 selector = quint8(input.at(0));
    const QByteArray bytes = input.mid(1);
    CBioReg reg{CCmnRegFieldsSettings()};
    const char *codec = kCodecs[(selector & 0x0F) % std::size(kCodecs)];
    const COrvAutomaticImport run = codec ? ImportWithFixedColumns(reg, bytes, selector, codec)
                                          : OrvImportAutomatically(reg, bytes, true);
    if (animals)
        *animals = reg.GetRecordCount();
    return CImportFuzzCellAccount(reg, run).Fault(bytes);
}

int ImportFuzzDelimitedText(const QByteArray &input)
{
    int animals = 0;
    return ImportFuzzDelimitedTextFault(input, &animals).isEmpty() ? animals : -1;
}
