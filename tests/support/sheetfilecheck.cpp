/*
 * Checks an import's messages and the register it produced against a generated spreadsheet whose
 * contents are known. It appends a readable line to the caller's violations list for each thing
 * the import failed to say or keep. The constructor settles the key column and whether names may
 * stand in for keys, partly from the messages themselves. Reading then decides which register
 * field each column should have filled, and FindFieldsByValues fills the gaps by matching cell
 * values against records. The Check methods each test one kind of evidence, mostly by searching
 * messages for exact wording, so a change to an import message's text must be mirrored here.
 */
#include "sheetfilecheck.h"

#include "bioreg.h"
#include "bioregrecord.h"
#include "bioterminology.h"
#include "cmnnumbertext.h"
#include "cmnreguserfieldset.h"
#include "sheetvocabulary.h"

#include <QMap>
#include <QRegularExpression>

#include <algorithm>

namespace {

// A split of the parents by the sex column's words that chance makes once in
// this many files or more often proves no words of a sex.
constexpr double kSexSplitByChance = 1e-4;

// A count as the import's messages write it ("1,204"); -1 for none.
qsizetype SheetCountValue(const QString &text)
{
    // Strips thousands separators before parsing: "1,204" gives 1204, "1,,2" gives 12, and empty
    // or non-digit text gives -1.
    QString digits = text;
    digits.remove(u',');
    bool ok = false;
    const qsizetype value = digits.toLongLong(&ok);
    return ok ? value : -1;
}

QStringList SheetUserFieldNames(const CBioReg &reg)
{
    QStringList names;
    // Names in the register's order; the field ids are not taken.
    for (const auto &item : reg.GetFieldsSettings().GetUserFields().m_Items)
        names.append(item.first);
    return names;
}

QString SheetLines(const QList<int> &lines)
{
    QStringList texts;
    for (const int line : lines)
        texts.append(QString::number(line));
    return texts.join(QStringLiteral(", "));
}

bool SheetContainsAll(const QString &message, const QStringList &texts)
{
    // Matches without case; an empty list of texts counts as contained.
    return std::all_of(texts.begin(), texts.end(),
                       [&message](const QString &text) { return message.contains(text, Qt::CaseInsensitive); });
}

// How a violation names a line among the rows that is no animal.
QString SheetLineKind(CTestSpreadsheetLine::EKind kind)
{
    // Kinds without a wording of their own fall through to "no row".
    switch (kind) {
    case CTestSpreadsheetLine::OneValue:
        return QStringLiteral("one value");
    case CTestSpreadsheetLine::Subtotal:
        return QStringLiteral("subtotal");
    case CTestSpreadsheetLine::SubHeading:
        return QStringLiteral("sub-heading");
    case CTestSpreadsheetLine::RepeatedHeading:
        return QStringLiteral("the headings again");
    case CTestSpreadsheetLine::RepeatedRow:
        return QStringLiteral("a row again");
    default:
        break;
    }
    return QStringLiteral("no row");
}

// Whether the message holds the count as a number of its own, as the import's
// messages write counts ("1,204").
// Whether every sex the sheet writes is a gelding's word: a vocabulary the
// import knows, which nothing in the file gainsays, whatever the roles prove.
bool SheetWritesGeldingsAlone(const CTestSpreadsheet &sheet)
{
    // Stays false when every sex cell is empty, so a sheet that writes no sexes never counts as
    // geldings alone.
    bool any = false;
    for (const CTestSpreadsheetAnimal &animal : sheet.m_Animals) {
        if (animal.m_SexCell.isEmpty())
            continue;
        any = true;
        if (std::none_of(std::begin(kSheetGeldingWords), std::end(kSheetGeldingWords),
                         [&animal](const char16_t *word) { return animal.m_SexCell == QStringView(word); }))
            return false;
    }
    return any;
}

bool SheetHoldsCount(const QString &message, qsizetype count)
{
    // Every run starting with a digit, commas included, is compared whole, so "1,204" holds 1204,
    // while the text "120" does not hold 12.
    static const QRegularExpression numbers(QStringLiteral("\\d[\\d,]*"));
    for (auto it = numbers.globalMatch(message); it.hasNext();) {
        if (SheetCountValue(it.next().captured()) == count)
            return true;
    }
    return false;
}

} // namespace

// A key column exists only when the sheet has both an ID and a name column, and its key is either
// a drawn key field or has an unknown heading. Otherwise m_KeyColumn is -1 and the key checks
// skip.
CSheetFileCheck::CSheetFileCheck(const CTestSpreadsheet &sheet, const CBioReg &reg, const QStringList &messages,
                                 QStringList &violations)
    : m_Sheet(sheet)
    , m_Reg(reg)
    , m_Messages(messages)
    , m_Violations(violations)
    , m_KeyColumn(((sheet.m_Shapes & TestSheetKeyField) || sheet.m_KeyHeadingUnknown) && sheet.m_HasIdColumn
                          && sheet.m_HasNameColumn
                      ? int(sheet.m_Columns.indexOf(ETestSpreadsheetColumn::Id))
                      : -1)
{
    // A heading counts as unknown when the sheet says so outright, or when it equals the first
    // spelling of any entry of kSheetUnknownIdHeadings.
    const auto unknownHeading = [&sheet](int column) {
        return sheet.m_KeyHeadingUnknown
               || std::any_of(std::cbegin(kSheetUnknownIdHeadings), std::cend(kSheetUnknownIdHeadings),
                              [&](const auto &headings) { return sheet.m_Headings.at(column) == headings[0]; });
    };
    // Names may stand for keys only when no row names another row as a parent and the import said
    // that no column holds IDs. The message search comes last, so it runs only when the sheet's
    // own conditions hold.
    m_NamesMayBeKeys =
        m_KeyColumn >= 0 && unknownHeading(m_KeyColumn)
        && std::none_of(sheet.m_Animals.cbegin(), sheet.m_Animals.cend(),
                        [](const CTestSpreadsheetAnimal &animal) {
                            return animal.m_Sire.m_Kind == CTestSpreadsheetParent::RowParent
                                   || animal.m_Dam.m_Kind == CTestSpreadsheetParent::RowParent;
                        })
        && !Message(QStringLiteral("No column holds IDs: the \"")).isEmpty();
    // "ID" beside parents given by name is how the program's own export writes
    // its record numbers, which a new file gives anew: they need not be kept, so
    // long as a message says so.
    if (m_KeyColumn < 0 || !sheet.m_ParentsByName)
        return;
    // An ID column beside parents named by name stops being the key only if a message says its
    // values were not kept. Otherwise the key's summary is still checked.
    const QString &heading = sheet.m_Headings.at(m_KeyColumn);
    if (heading.compare(QStringLiteral("ID"), Qt::CaseInsensitive) == 0
        && !Message(QStringLiteral("The values of the \"%1\" column were not kept").arg(heading)).isEmpty())
        m_KeyColumn = -1;
}

QString CSheetFileCheck::Message(const QString &text) const
{
    // The first message containing the text, matched with case, or an empty string; callers treat
    // empty as absent.
    const auto found = std::find_if(m_Messages.begin(), m_Messages.end(),
                                    [&text](const QString &message) { return message.contains(text); });
    return found == m_Messages.end() ? QString() : *found;
}

// Looks the heading up as a user field's name first. If that fails, it looks up the field the
// vocabulary table maps the heading to. Returns 0 when neither finds a field, which is what every
// caller tests.
int CSheetFileCheck::ColumnField(const QString &heading) const
{
    const CCmnRegUserFieldSet &fields = m_Reg.GetFieldsSettings().GetUserFields();
    const QString trimmed = heading.trimmed();
    qint32 row = fields.FindField(trimmed, Qt::CaseInsensitive);
    if (row < 0) {
        // Made only when needed: the table takes longer to make than a file to check.
        if (!m_Headings)
            m_Headings.emplace(SheetUserFieldNames(m_Reg));
        // Only a heading that the table maps to a document field continues; any other meaning
        // leaves row at -1.
        const QString own = m_Headings->Meaning(trimmed).m_DocumentField;
        row = own.isEmpty() ? -1 : fields.FindField(own, Qt::CaseInsensitive);
    }
    // row indexes m_Items; the field's id is returned, not the index.
    return row >= 0 ? fields.m_Items.at(row).second.m_Id : 0;
}

// A linear scan; an id that no field carries gives an empty name.
QString CSheetFileCheck::FieldName(int fieldId) const
{
    for (const auto &[name, field] : m_Reg.GetFieldsSettings().GetUserFields().m_Items) {
        if (field.m_Id == fieldId)
            return name;
    }
    return QString();
}

// The heading is escaped so brackets or dots in it stay literal. Capture 1 is the field, 2 the
// count in the file, 3 the optional count outside it: "...kept in the field "Reg", for 1,204
// animals of the file and 3 outside it." gives Reg, 1,204 and 3. Needs m_KeyColumn of 0 or more.
QRegularExpressionMatch CSheetFileCheck::KeyMessage() const
{
    const QRegularExpression kept(
        QStringLiteral("The values of the \"%1\" column were kept in the field \"(.*)\", for ([\\d,]+) .+ of the "
                       "file(?: and ([\\d,]+) outside it)?\\.")
            .arg(QRegularExpression::escape(m_Sheet.m_Headings.at(m_KeyColumn))));
    for (const QString &message : m_Messages) {
        if (QRegularExpressionMatch match = kept.match(message); match.hasMatch())
            return match;
    }
    // An empty match: hasMatch() is false and every capture is empty.
    return QRegularExpressionMatch();
}

CSheetReading CSheetFileCheck::Reading() const
{
    CSheetReading reading;
    const QList<int> sexColumns = m_Sheet.ColumnsOf(ETestSpreadsheetColumn::Sex);
    // A known sex heading skips all of this, and m_SexesFromColumn keeps the value CSheetReading
    // starts with.
    if (!m_Sheet.m_SexHeadingKnown) {
        switch (m_Sheet.SexProof()) {
        case ETestSpreadsheetSexProof::Proven:
            // So few parents that chance may part their words so: the column
            // may stay a field, where the report says so among its doubts.
            if (m_Sheet.SexSplitChance() > kSexSplitByChance)
                reading.m_SexesFromColumn = !Message(QStringLiteral("The file does not prove the Sex column: "))
                                                 .contains(QStringLiteral("it was kept as a field of its own"));
            break;
        case ETestSpreadsheetSexProof::Unproven:
            reading.m_SexesFromColumn = false;
            break;
        case ETestSpreadsheetSexProof::Either:
            // Either reading holds, so long as the import says which it took.
            reading.m_SexesFromColumn =
                Message(QStringLiteral("The \"%1\" column holds ").arg(m_Sheet.m_Headings.at(sexColumns.first())))
                    .isEmpty();
            break;
        }
        // Geldings' words alone read as geldings, or stay a field: either, so long as it is said.
        if (SheetWritesGeldingsAlone(m_Sheet))
            reading.m_SexesFromColumn =
                Message(QStringLiteral("The \"%1\" column holds ").arg(m_Sheet.m_Headings.at(sexColumns.first())))
                    .isEmpty();
    }
    // Sexes from the parents' roles are needed only when the column was not read as sexes;
    // CheckSexWords counts their zeros as unknown.
    if (!reading.m_SexesFromColumn)
        reading.m_RoleSexes = SheetRoleSexes(m_Sheet);
    for (int c = 0; c < m_Sheet.m_Columns.size(); ++c) {
        const ETestSpreadsheetColumn column = m_Sheet.m_Columns.at(c);
        const QString &heading = m_Sheet.m_Headings.at(c);
        // Extra columns, and a Sex column not read as sexes, map through their heading. 0 marks a
        // column with no field, which is left to FindFieldsByValues.
        if (column == ETestSpreadsheetColumn::Extra
            || (column == ETestSpreadsheetColumn::Sex && !reading.m_SexesFromColumn)) {
            reading.m_Fields.insert(c, ColumnField(heading));
        } else if (c == m_KeyColumn) {
            // The key column's field comes from the name the import reported, or from its heading
            // when no message matched.
            const QRegularExpressionMatch kept = KeyMessage();
            const QString named = kept.captured(1);
            reading.m_Fields.insert(c, named.isEmpty() ? ColumnField(heading) : ColumnField(named));
        }
    }
    return reading;
}

// For each column still mapped to 0, tries every user field not yet taken and keeps the field
// whose record values match the most non-empty cells. The match must cover more than half: 5 cells
// with 3 hits take the field, 2 hits leave 0. rowRecords runs parallel to the sheet's animals,
// with 0 or less for a row that made no record.
void CSheetFileCheck::FindFieldsByValues(CSheetReading &reading, const QList<int> &rowRecords) const
{
    const auto &items = m_Reg.GetFieldsSettings().GetUserFields().m_Items;
    // Fields already mapped are excluded, so two columns never claim the same field.
    QSet<int> taken;
    for (const int field : std::as_const(reading.m_Fields))
        taken.insert(field);
    for (auto it = reading.m_Fields.begin(); it != reading.m_Fields.end(); ++it) {
        if (it.value() != 0)
            continue;
        int best = 0;
        int bestHits = 0;
        int cells = 0;
        for (const auto &[name, field] : items) {
            if (taken.contains(field.m_Id))
                continue;
            int hits = 0;
            // Reset for each field; the total is the same for every field, since it depends only
            // on the column's cells.
            cells = 0;
            for (int row = 0; row < rowRecords.size(); ++row) {
                const QString &cell = m_Sheet.m_Animals.at(row).m_Cells.at(it.key());
                if (cell.isEmpty())
                    continue;
                ++cells;
                const int record = rowRecords.at(row);
                // Rows without a record still add to cells, so they count against the majority.
                if (record > 0 && SheetHeldValue(*m_Reg.GetBioRecord(record), field.m_Id).Is(cell))
                    ++hits;
            }
            // Strictly greater, so on a tie the field that comes first in the register wins.
            if (hits > bestHits) {
                best = field.m_Id;
                bestHits = hits;
            }
        }
        if (bestHits * 2 > cells) {
            it.value() = best;
            // Marked taken at once, so a later column cannot pick the same field.
            taken.insert(best);
        }
    }
}

// Checks that the messages account for every line that is no animal: ledger, titles, total, lines
// among the rows and stray quotes.
void CSheetFileCheck::CheckLines()
{
    if (m_Sheet.m_Shapes & TestSheetLedger) {
        const QString expected = m_Sheet.LedgerText();
        // A ledger message begins with a count, such as "1,204 lines: "; the first one found is
        // compared in full.
        static const QRegularExpression ledger(QStringLiteral("^[\\d,]+ lines: "));
        const auto found = std::find_if(m_Messages.begin(), m_Messages.end(),
                                        [](const QString &message) { return message.contains(ledger); });
        // The found ledger may equal the sheet's text or the variant that counts repeated headings
        // as headings; any other wording is reported with both texts.
        if (found == m_Messages.end())
            m_Violations.append(QStringLiteral("No message accounts for the file's lines, which hold: \"%1\"")
                                    .arg(expected));
        else if (*found != expected && *found != RepeatedHeadingLedger())
            m_Violations.append(
                QStringLiteral("The summary says \"%1\", the file holds \"%2\"").arg(*found, expected));
        // The import's own account of its lines and cells names every fault it finds.
        if (const QString fault = Message(QStringLiteral("Please report this fault")); !fault.isEmpty())
            m_Violations.append(QStringLiteral("A message says the import's account is short: %1").arg(fault));
        // Each of these phrases is the import admitting its own count fell short, which is a
        // violation whenever it appears.
        for (const QString &account :
             {QStringLiteral("The account of the file's cells is short"), QStringLiteral("The account of the key is short")}) {
            if (const QString said = Message(account); !said.isEmpty())
                m_Violations.append(QStringLiteral("A message says the import's account is short: %1").arg(said));
        }
    }
    const QString heading = QString::number(m_Sheet.m_HeadingLine);
    // Each title needs a message of its own; NamesTitle accepts a shortened form for long titles.
    for (const CTestSpreadsheetLine &title : m_Sheet.m_Titles) {
        const QString line = QString::number(title.m_Line);
        if (!NamesTitle(title))
            m_Violations.append(QStringLiteral("Line %1, title: the file says %2 before the headings on line %3, "
                                               "and no message leaves it out as a title")
                                    .arg(line, SheetQuoted(title.m_Text.left(kSheetShownTitle)), heading));
    }
    // m_Line of 0 means the sheet has no total line.
    if (m_Sheet.m_Total.m_Line > 0) {
        const QString line = QString::number(m_Sheet.m_Total.m_Line);
        const QString named = QStringLiteral("Line %1 holds one value, \"%2\", where the file's rows hold ")
                                  .arg(line, m_Sheet.m_Total.m_Text);
        // One message must both name the line with its value and say it was not read as an animal.
        const bool said = std::any_of(m_Messages.begin(), m_Messages.end(), [&named](const QString &message) {
            return message.contains(named) && message.contains(QStringLiteral(": it was not read as a"));
        });
        if (!said)
            m_Violations.append(QStringLiteral("Line %1, total: the file says %2 after the rows, and no message says "
                                               "it was not read as an animal")
                                    .arg(line, SheetQuoted(m_Sheet.m_Total.m_Text)));
    }
    static const QRegularExpression headingWord(QStringLiteral("heading"), QRegularExpression::CaseInsensitiveOption);
    for (const CTestSpreadsheetLine &notRow : m_Sheet.m_NotRows) {
        // The heading line again is named as such, however the words go.
        // A row again is named with the line it repeats.
        const int first = notRow.m_Row >= 0 ? m_Sheet.m_Animals.at(notRow.m_Row).m_Line : 0;
        // A repeated heading needs one message naming its line and the word heading. A repeated
        // row needs one message naming both its line and the row's own line. Other kinds need any
        // message naming the line with "not read as a".
        const bool said = notRow.m_Kind == CTestSpreadsheetLine::RepeatedHeading
                              ? std::any_of(m_Messages.begin(), m_Messages.end(),
                                            [&](const QString &message) {
                                                return SheetNamesLine({message}, notRow.m_Line, QString())
                                                       && message.contains(headingWord);
                                            })
                          : notRow.m_Kind == CTestSpreadsheetLine::RepeatedRow
                              ? std::any_of(m_Messages.begin(), m_Messages.end(),
                                            [&](const QString &message) {
                                                return SheetNamesLine({message}, notRow.m_Line, QString())
                                                       && SheetNamesLine({message}, first, QString());
                                            })
                              : SheetNamesLine(m_Messages, notRow.m_Line, QStringLiteral("not read as a"));
        if (!said)
            m_Violations.append(QStringLiteral("Line %1, %2: the file says %3 among the rows, and no message says it "
                                               "was not read as an animal")
                                    .arg(QString::number(notRow.m_Line), SheetLineKind(notRow.m_Kind),
                                         SheetQuoted(notRow.m_Text)));
    }
    // A quote that encloses nothing is read as the writer meant it, and its line named.
    for (const CTestSpreadsheetStrayQuote &stray : m_Sheet.m_StrayQuotes) {
        // Quotes inside a cell need no message; every other stray quote needs its line named.
        if (stray.m_Kind != CTestSpreadsheetStrayQuote::Inside && !SheetNamesLine(m_Messages, stray.m_Line, QString()))
            m_Violations.append(QStringLiteral("Line %1, the \"%2\" column: the file says %3 with a stray quote, "
                                               "and no message names the line")
                                    .arg(QString::number(stray.m_Line), m_Sheet.m_Headings.at(stray.m_Column),
                                         SheetQuoted(stray.m_Written)));
    }
}

// The other ledger wording, with repeated headings moved from the named lines into the headings.
// Two repeated headings among 5 named lines turn " 1 heading" into " 3 headings" and ", 5 named."
// into ", 3 named."; if all named lines repeat the heading, the tail becomes ".". Returns empty
// when nothing repeats or the ledger ends otherwise, and empty never equals a found ledger.
QString CSheetFileCheck::RepeatedHeadingLedger() const
{
    // The heading line again may be counted with the headings rather than the lines named.
    const auto repeated = std::count_if(m_Sheet.m_NotRows.begin(), m_Sheet.m_NotRows.end(), [](const auto &line) {
        return line.m_Kind == CTestSpreadsheetLine::RepeatedHeading;
    });
    if (repeated == 0)
        return QString();
    // Named lines are the lines among the rows plus the total, if any.
    const qsizetype named = m_Sheet.m_NotRows.size() + (m_Sheet.m_Total.m_Line > 0 ? 1 : 0);
    QString ledger = m_Sheet.LedgerText();
    ledger.replace(QStringLiteral(" 1 heading"), QStringLiteral(" %1 headings").arg(1 + repeated));
    const QString before = QStringLiteral(", %1 named.").arg(CmnInt64WithThousands(named));
    const QString after = named == repeated ? QStringLiteral(".")
                                            : QStringLiteral(", %1 named.").arg(CmnInt64WithThousands(named - repeated));
    return ledger.endsWith(before) ? ledger.left(ledger.size() - before.size()) + after : QString();
}

bool CSheetFileCheck::NamesTitle(const CTestSpreadsheetLine &title) const
{
    // The title is taken from between the fixed opening and the fixed closing wording, so quotes
    // inside the title do not cut it short.
    const QString before = QStringLiteral("Line %1, \"").arg(title.m_Line);
    const QString after = QStringLiteral("\", stands before the headings on line %1: it was left out as a title")
                              .arg(m_Sheet.m_HeadingLine);
    return std::any_of(m_Messages.begin(), m_Messages.end(), [&](const QString &message) {
        const qsizetype start = message.indexOf(before);
        const qsizetype end = start < 0 ? -1 : message.indexOf(after, start + before.size());
        if (end < 0)
            return false;
        const QString named = message.mid(start + before.size(), end - start - before.size());
        if (named == title.m_Text)
            return true;
        // A title of a few kilobytes may be named by its beginning.
        QString shortened = named;
        // A shortened form is accepted only for a title longer than kSheetShownTitle that ends in
        // an ellipsis, either the single character or three dots.
        if (title.m_Text.size() <= kSheetShownTitle
            || !(shortened.endsWith(QChar(0x2026)) || shortened.endsWith(QStringLiteral("..."))))
            return false;
        // Strips every trailing ellipsis character and dot, so a title ending in dots is compared
        // by a slightly shorter prefix.
        while (shortened.endsWith(QChar(0x2026)) || shortened.endsWith(u'.'))
            shortened.chop(1);
        // An empty remainder would be a prefix of anything, so it is refused.
        return !shortened.isEmpty() && title.m_Text.startsWith(shortened);
    });
}

// First the unmapped columns: the key column must have a field, and any other column needs each
// non-empty value named for its line. Then every register user field must trace back to a column,
// an asked field or a message. Last, the key summary and the parents written otherwise are
// checked.
void CSheetFileCheck::CheckColumns(const CSheetReading &reading)
{
    for (auto it = reading.m_Fields.cbegin(); it != reading.m_Fields.cend(); ++it) {
        if (it.value() != 0)
            continue;
        const QString &heading = m_Sheet.m_Headings.at(it.key());
        if (it.key() == m_KeyColumn) {
            m_Violations.append(QStringLiteral("The values of the \"%1\" column, beside the names, are kept in no "
                                               "field")
                                    .arg(heading));
            continue;
        }
        // Values named one by one need no field.
        for (const CTestSpreadsheetAnimal &animal : m_Sheet.m_Animals) {
            const QString &cell = animal.m_Cells.at(it.key());
            if (!cell.isEmpty() && !SheetNamesLine(m_Messages, animal.m_Line, cell)) {
                m_Violations.append(QStringLiteral("Line %1, the \"%2\" column: the file says %3, and the register "
                                                   "has no field of the column, nor does a message name the value")
                                        .arg(QString::number(animal.m_Line), heading, SheetQuoted(cell)));
                // One violation per column is enough.
                break;
            }
        }
    }

    // Only these headings can have made a field, so only they explain a field of the same name
    // below.
    QStringList headings;
    for (int c = 0; c < m_Sheet.m_Columns.size(); ++c) {
        const QString &heading = m_Sheet.m_Headings.at(c);
        const ETestSpreadsheetColumn column = m_Sheet.m_Columns.at(c);
        // The columns that may make a field; no other makes one.
        if (column == ETestSpreadsheetColumn::Extra || column == ETestSpreadsheetColumn::Empty
            || column == ETestSpreadsheetColumn::Id
            || (column == ETestSpreadsheetColumn::Sex && !m_Sheet.m_SexHeadingKnown)) {
            if (!heading.isEmpty())
                headings.append(heading);
        }
        // An empty column without a heading must be reported as "Col n", counting from 1.
        if (column == ETestSpreadsheetColumn::Empty && heading.isEmpty()
            && Message(QStringLiteral("Not imported: the \"Col %1\" column, which has neither heading nor value")
                           .arg(c + 1))
                   .isEmpty())
            m_Violations.append(QStringLiteral("Column %1 has neither heading nor value, and no message says it was "
                                               "not imported")
                                    .arg(c + 1));        if (column == ETestSpreadsheetColumn::RowNumber)
            CheckRowNumbers(c);
    }
    // The fields the import makes when asked, which the wizard offers.
    const QStringList asked{QStringLiteral("Input ID"), QStringLiteral("Input Line Number")};
    // A column whose role the file does not prove may stay a field of its
    // heading, where the report names it so before all else.
    QString doubts;
    // Doubts are read only from the leading run of messages; the first message of another kind
    // ends the run.
    for (const QString &message : m_Messages) {
        if (!message.startsWith(QStringLiteral("The file does not prove ")))
            break;
        doubts += message;
    }
    // Each user field needs a reason to exist; the conditions below are those reasons, and the
    // first that holds spares the field.
    for (const auto &[name, field] : m_Reg.GetFieldsSettings().GetUserFields().m_Items) {
        const int id = field.m_Id;
        // A field not named as a heading may be the document's own that a heading stands for.
        // A column read from its values keeps them in a field the summary names.
        if (asked.contains(name) || headings.contains(name, Qt::CaseInsensitive)
            || id == reading.m_Fields.value(m_KeyColumn)
            || (id != 0 && std::find(reading.m_Fields.cbegin(), reading.m_Fields.cend(), id) != reading.m_Fields.cend())
            || !Message(QStringLiteral("its values were kept as written in the field \"%1\" too").arg(name)).isEmpty()
            || doubts.contains(QStringLiteral("\"%1\"").arg(name))
            || std::any_of(headings.begin(), headings.end(),
                           [this, id](const QString &heading) { return ColumnField(heading) == id; }))
            continue;
        m_Violations.append(
            QStringLiteral("The register holds the field \"%1\", which no column of the file makes").arg(name));
    }
    CheckKeySummary(reading);
    CheckParentsWrittenOtherwise();
}

// Parents written otherwise than the key they name: said once for the column,
// with the count and the heading, however the words go, and with each form
// the cells write where they are few, so that every cell is named as written.
void CSheetFileCheck::CheckParentsWrittenOtherwise()
{
    // Up to this many distinct forms must each appear in the message; beyond it, the heading and
    // the count suffice.
    constexpr qsizetype kFormsNamed = 5;
    for (int c = 0; c < m_Sheet.m_Columns.size(); ++c) {
        QStringList forms = m_Sheet.ParentCellsWrittenOtherwise(c);
        // The count is of cells, taken before duplicates are removed: cells "a", "a", "b" give a
        // count of 3 and the forms a and b.
        const int count = int(forms.size());
        if (count == 0)
            continue;
        forms.removeDuplicates();
        const QString &heading = m_Sheet.m_Headings.at(c);
        const auto said = std::count_if(m_Messages.begin(), m_Messages.end(), [&](const QString &message) {
            // The column as such: other messages may quote its heading as a word, and
            // the separator's note one of its cells as an example, with a count of its
            // own; a note of the column's sexes may hold the same count by chance.
            return message.contains(QStringLiteral("\"%1\" column").arg(heading))
                   && message.contains(QStringLiteral("written otherwise"))
                   && !message.startsWith(QStringLiteral("The lines were read as separated by"))
                   && SheetHoldsCount(message, count)
                   && (forms.size() > kFormsNamed
                       || std::all_of(forms.begin(), forms.end(), [&message](const QString &form) {
                              return message.contains(form);
                          }));
        });
        // Exactly one message must match; none or a repeat are both violations.
        if (said != 1)
            m_Violations.append(QStringLiteral("The \"%1\" column writes %2 parents otherwise than their keys, and "
                                               "%3 messages name the column with that count and each form (%4), not "
                                               "one")
                                    .arg(heading)
                                    .arg(count)
                                    .arg(said)
                                    .arg(forms.join(QStringLiteral(", "))));
    }
}

// Checks that a column of row numbers was reported as its shape calls for: R's filtered row names,
// pandas' index under a heading, or unheaded numbers from 0 or 1.
void CSheetFileCheck::CheckRowNumbers(int column)
{
    const qsizetype rows = m_Sheet.m_Animals.size();
    // Row names of a filtered table are known by the heading line's shape alone,
    // unless the filter kept the rows 1 to N: those are plain row numbers.
    qsizetype row = 0;
    // True when the cells read 1, 2, 3 and on in row order. row advances inside the predicate, and
    // all_of stops at the first mismatch; an empty sheet counts as kept.
    const bool keptAll = std::all_of(m_Sheet.m_Animals.cbegin(), m_Sheet.m_Animals.cend(),
                                     [column, &row](const CTestSpreadsheetAnimal &animal) {
                                         return animal.m_Cells.at(column) == QString::number(++row);
                                     });
    if (m_Sheet.m_FilteredRowNames && !keptAll) {
        const QString named = QStringLiteral(
                                  "The \"Col %1\" column holds a label in front of every row, as R writes row names")
                                  .arg(column + 1);
        if (Message(named).isEmpty())
            m_Violations.append(QStringLiteral("Column %1 holds the rows' numbers of a table R filtered, and no "
                                               "message says it was left out as R's row names")
                                    .arg(column + 1));
        return;
    }
    // A first cell of "0" marks numbering from zero, which lowers the last number by one.
    const bool fromZero = !m_Sheet.m_Animals.isEmpty() && m_Sheet.m_Animals.first().m_Cells.at(column) == u"0";
    const QString &heading = m_Sheet.m_Headings.at(column);
    if (!heading.isEmpty()) {
        // pandas' index under a heading of its own: named with the heading and the
        // rows' count or last number, however the words go.
        const QString quoted = u'"' + heading + u'"';
        // With 12 rows from zero the last is 11; a message holding either 12 or 11 will do.
        const qsizetype last = fromZero ? rows - 1 : rows;
        if (std::none_of(m_Messages.begin(), m_Messages.end(), [&](const QString &message) {
                return message.contains(quoted) && (SheetHoldsCount(message, rows) || SheetHoldsCount(message, last));
            }))
            m_Violations.append(QStringLiteral("Column %1, %2, holds the rows' numbers, and no message names it with "
                                               "their count")
                                    .arg(QString::number(column + 1), quoted));
        return;
    }
    // 12 rows give "1 to 12", or "0 to 11" from zero; the whole sentence must appear as written.
    const QString numbers = fromZero ? QStringLiteral("0 to %1").arg(rows - 1) : QStringLiteral("1 to %1").arg(rows);
    const QString named = QStringLiteral(
                              "The \"Col %1\" column, without a heading, holds the numbers %2 in the order of "
                              "the rows, as R and pandas write row numbers: it was left out")
                              .arg(QString::number(column + 1), numbers);
    if (Message(named).isEmpty())
        m_Violations.append(QStringLiteral("Column %1 holds the rows' numbers %2, and no message says it was left out "
                                           "as such")
                                .arg(QString::number(column + 1), numbers));
}

// Needs the key's summary message unless names may stand for keys, then compares its field and
// counts with the sheet.
void CSheetFileCheck::CheckKeySummary(const CSheetReading &reading)
{
    if (m_KeyColumn < 0)
        return;
    const QString &heading = m_Sheet.m_Headings.at(m_KeyColumn);
    const QRegularExpressionMatch kept = KeyMessage();
    // When names may be keys, a missing summary is allowed.
    if (!kept.hasMatch() && m_NamesMayBeKeys)
        return;
    if (!kept.hasMatch()) {
        m_Violations.append(
            QStringLiteral("No message says where the values of the \"%1\" column were kept").arg(heading));
        return;
    }
    const int field = reading.m_Fields.value(m_KeyColumn);
    // The field from Reading must be the heading's own field; if it is not, the name the message
    // gave is reported.
    if (field != ColumnField(heading))
        m_Violations.append(QStringLiteral("The values of the \"%1\" column were kept in the field \"%2\", which is "
                                           "not the field of the heading")
                                .arg(heading, kept.captured(1)));
    // Each distinct outside cell counts once, so one ID written for several animals counts 1;
    // parents given by name add none.
    QSet<QString> outside;
    for (const CTestSpreadsheetAnimal &animal : m_Sheet.m_Animals) {
        for (const CTestSpreadsheetParent *parent : {&animal.m_Sire, &animal.m_Dam}) {
            if (parent->m_Kind == CTestSpreadsheetParent::OutsideParent && !m_Sheet.m_ParentsByName)
                outside.insert(parent->m_Cell);
        }
    }
    const qsizetype rows = m_Sheet.m_Animals.size();
    // No parent outside the file leaves that part out.
    const qsizetype keptOutside = kept.captured(3).isEmpty() ? 0 : SheetCountValue(kept.captured(3));
    // A count text that fails to parse gives -1, which never equals a row count.
    if (SheetCountValue(kept.captured(2)) != rows || keptOutside != outside.size())
        m_Violations.append(QStringLiteral("The values of the \"%1\" column were kept for %2 animals of the file and "
                                           "%3 outside it, the file has %4 and %5")
                                .arg(heading, kept.captured(2), QString::number(keptOutside), QString::number(rows),
                                     QString::number(outside.size())));
}

void CSheetFileCheck::CheckWords(const CSheetReading &reading)
{
    // The sex word check comes before the gelding check, which runs only when the column was read
    // as sexes.
    CheckSexWords(reading);
    CheckSexesFromRoles();
    CheckMissingWords();
    CheckTimesOfDay();
    if (reading.m_SexesFromColumn)
        CheckGeldings();
    if (m_Sheet.m_LineMarks) {
        // The dot matches a space or a hyphen, so both "byte order mark" and "byte-order mark"
        // count.
        static const QRegularExpression mark(QStringLiteral("byte.order mark|U\\+FEFF"),
                                             QRegularExpression::CaseInsensitiveOption);
        const auto count = std::count_if(m_Messages.begin(), m_Messages.end(),
                                         [](const QString &message) { return message.contains(mark); });
        if (count != 1)
            m_Violations.append(QStringLiteral("Every line begins with a byte-order mark, and %1 messages name it, "
                                               "not one")
                                    .arg(count));
    }
    CheckControlCharacters();
}

void CSheetFileCheck::CheckSexWords(const CSheetReading &reading)
{
    if (m_Sheet.m_SexHeadingKnown)
        return;
    // Relies on an unknown sex heading meaning a sex column exists; first() needs a non-empty
    // list.
    const int column = m_Sheet.ColumnsOf(ETestSpreadsheetColumn::Sex).first();
    const QString &heading = m_Sheet.m_Headings.at(column);
    // The sire's and dam's words are joined by a slash; value() gives an empty word where one is
    // missing.
    const QStringList words = m_Sheet.m_SexWords.split(u'/');
    // Geldings' words alone name no sire's or dam's word: the geldings' messages say how they were read.
    if (reading.m_SexesFromColumn && SheetWritesGeldingsAlone(m_Sheet))
        return;
    if (reading.m_SexesFromColumn) {
        // A column without a heading is named as the import names it.
        QStringList named{words.value(0), words.value(1)};
        if (!heading.isEmpty())
            named.append(u'"' + heading + u'"');
        if (std::none_of(m_Messages.begin(), m_Messages.end(),
                         [&named](const QString &message) { return SheetContainsAll(message, named); }))
            m_Violations.append(QStringLiteral("The parents' roles prove the words of the \"%1\" column (%2 for "
                                               "sires, %3 for dams), and no message names them")
                                    .arg(heading, words.value(0), words.value(1)));
        return;
    }
    // Counts each distinct written word; QMap orders them by word, so expected follows that order.
    QMap<QString, int> counts;
    for (const CTestSpreadsheetAnimal &animal : m_Sheet.m_Animals) {
        if (!animal.m_SexCell.isEmpty())
            ++counts[animal.m_SexCell];
    }
    QStringList expected;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        expected.append(QStringLiteral("%1 %2").arg(it.key()).arg(it.value()));
    // Rows whose sex from the roles is 0 are those the summary calls unknown.
    const qsizetype unknown = reading.m_RoleSexes.count(0);
    const QString rows = QString::number(unknown);
    // Without a heading, the column's name in the message is matched loosely, as any text free of
    // brackets.
    const QRegularExpression summary(
        QStringLiteral("The %1 column holds ([\\d,]+) words? \\((.*)\\), kept as a text field; sexes unknown: "
                       "([\\d,]+)")
            .arg(heading.isEmpty() ? QStringLiteral("[^()]*?") : u'"' + QRegularExpression::escape(heading) + u'"'));
    for (const QString &message : m_Messages) {
        const QRegularExpressionMatch match = summary.match(message);
        if (!match.hasMatch())
            continue;
        // The message's list is sorted so that it can be compared with expected.
        QStringList found = match.captured(2).split(QStringLiteral(", "));
        found.sort();
        if (SheetCountValue(match.captured(1)) != counts.size() || found != expected
            || SheetCountValue(match.captured(3)) != unknown)
            m_Violations.append(QStringLiteral("The summary says the \"%1\" column holds %2 words (%3), sexes unknown "
                                               "%4; the file has %5 (%6), sexes unknown %7")
                                    .arg(heading, match.captured(1), match.captured(2), match.captured(3),
                                         QString::number(counts.size()), expected.join(QStringLiteral(", ")), rows));
        // Only the first matching summary is checked.
        return;
    }
    // One word alone tells no sex from another, nor do words each of one animal
    // from names: the column is only text, kept as such.
    if (counts.size() < 2 || std::none_of(counts.cbegin(), counts.cend(), [](int count) { return count > 1; }))
        return;
    m_Violations.append(QStringLiteral("The parents' roles do not prove the words of the \"%1\" column (%2), and no "
                                       "summary names them kept as a text field")
                            .arg(heading, expected.join(QStringLiteral(", "))));
}

// Without a sex column a message says the parents' roles gave the sexes, or,
// where a column's words told them, which column, wherever rows are parents.
void CSheetFileCheck::CheckSexesFromRoles()
{
    // Where no row's animal is a parent of another row, the roles tell no sex.
    const bool rowsAreParents = std::any_of(m_Sheet.m_Animals.begin(), m_Sheet.m_Animals.end(), [](const auto &animal) {
        return animal.m_Sire.m_Kind == CTestSpreadsheetParent::RowParent
               || animal.m_Dam.m_Kind == CTestSpreadsheetParent::RowParent;
    });
    if (!m_Sheet.m_SexesFromRoles || !rowsAreParents)
        return;
    // Either a message holds "sex" and both role words, or, where a column's words gave the sexes,
    // the column's quoted heading with "sex".
    const QStringList roles{QStringLiteral("sex"), GetBioTerm(kBioTermSire, BioTermLowerCase),
                            GetBioTerm(kBioTermDam, BioTermLowerCase)};
    // A negative index means no column's words told the sexes.
    const QString column = m_Sheet.m_SexColourColumn < 0
                               ? QString()
                               : u'"' + m_Sheet.m_Headings.at(m_Sheet.m_SexColourColumn) + u'"';
    const bool said = std::any_of(m_Messages.begin(), m_Messages.end(), [&](const QString &message) {
        return SheetContainsAll(message, roles)
               || (!column.isEmpty() && SheetContainsAll(message, {column, QStringLiteral("sex")}));
    });
    if (!said)
        m_Violations.append(QStringLiteral("The file has no sex column, and no message says how the sexes were "
                                           "taken from the parents' roles"));
}

// R's NA in a column of dates or numbers is no value, named once for the column;
// a column that fills a new document's own field of text keeps it as written,
// which the rows' check sees.
void CSheetFileCheck::CheckMissingWords()
{
    // The word boundaries keep NA inside a word, such as NAME, from counting.
    static const QRegularExpression missing(QStringLiteral("\\bNA\\b"));
    for (const int column : m_Sheet.m_MissingColumns) {
        const QString &heading = m_Sheet.m_Headings.at(column);
        if (SheetIsOwnTextField(m_Reg, ColumnField(heading)))
            continue;
        const auto count = std::count_if(m_Messages.begin(), m_Messages.end(), [&](const QString &message) {
            return message.contains(heading) && message.contains(missing);
        });
        // Exactly one message per column, not one per cell.
        if (count != 1)
            m_Violations.append(QStringLiteral("The \"%1\" column holds NA for no value, and %2 messages name it with "
                                               "NA, not one")
                                    .arg(heading)
                                    .arg(count));
    }
}

// A time of day after a date is a value the register does not keep: one
// message names the column with the count of such dates.
void CSheetFileCheck::CheckTimesOfDay()
{
    const QList<int> columns = m_Sheet.ColumnsOf(ETestSpreadsheetColumn::Birth);
    // Counts birth cells with a valid date that hold a colon and do not end in 00:00:00, across
    // the whole sheet; only the first Birth column's heading is looked for. "2020-01-02 14:30"
    // counts, "2020-01-02 00:00:00" does not.
    const auto count = std::count_if(m_Sheet.m_Animals.begin(), m_Sheet.m_Animals.end(), [](const auto &animal) {
        return animal.m_Birth.isValid() && animal.m_BirthCell.contains(u':')
               && !animal.m_BirthCell.endsWith(QStringLiteral("00:00:00"));
    });
    // With no Birth column or no such cells there is nothing to say.
    if (columns.isEmpty() || count == 0)
        return;
    const QString &heading = m_Sheet.m_Headings.at(columns.first());
    const QString said = QStringLiteral("%1 of them other than midnight").arg(count);
    const auto messages = std::count_if(m_Messages.begin(), m_Messages.end(), [&](const QString &message) {
        return message.contains(heading) && message.contains(said);
    });
    if (messages != 1)
        m_Violations.append(QStringLiteral("The \"%1\" column writes %2 dates with a time of day, and %3 messages "
                                           "say \"%4\", not one")
                                .arg(heading)
                                .arg(count)
                                .arg(messages)
                                .arg(said));
}

void CSheetFileCheck::CheckGeldings()
{
    // Counts the rows of each gelding word; each word needs its own message with a matching count.
    QMap<QString, int> counts;
    for (const CTestSpreadsheetAnimal &animal : m_Sheet.m_Animals) {
        if (std::any_of(std::begin(kSheetGeldingWords), std::end(kSheetGeldingWords),
                        [&animal](const char16_t *word) { return animal.m_SexCell == QStringView(word); }))
            ++counts[animal.m_SexCell];
    }
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        // For the word W, "3 rows have the sex "W", a gelding: read as male" captures 3, which is
        // compared with the word's count.
        const QRegularExpression read(
            QStringLiteral("^([\\d,]+) .+ ha(?:s|ve) the sex \"%1\", a gelding: read as male")
                .arg(QRegularExpression::escape(it.key())));
        const auto found = std::find_if(m_Messages.begin(), m_Messages.end(),
                                        [&read](const QString &message) { return message.contains(read); });
        // Singular or plural only for the violation's own wording.
        const QString rows =
            it.value() == 1 ? QStringLiteral("1 row has") : QStringLiteral("%1 rows have").arg(it.value());
        if (found == m_Messages.end())
            m_Violations.append(QStringLiteral("%1 the sex \"%2\", a gelding, and no message says it was read as male")
                                    .arg(rows, it.key()));
        else if (SheetCountValue(read.match(*found).captured(1)) != it.value())
            m_Violations.append(QStringLiteral("%1 the sex \"%2\", a gelding, and a message says: %3")
                                    .arg(rows, it.key(), *found));
    }
}

// Every cell holding control characters needs a message naming its line and column; the character
// codes appear only in the violation.
void CSheetFileCheck::CheckControlCharacters()
{
    for (const CTestSpreadsheetAnimal &animal : m_Sheet.m_Animals) {
        for (int c = 0; c < animal.m_Cells.size(); ++c) {
            const QString &cell = animal.m_Cells.at(c);
            QStringList codes;
            for (const QChar ch : cell) {
                if (SheetIsControlChar(ch))
                    codes.append(QStringLiteral("U+%1").arg(ch.unicode(), 4, 16, QLatin1Char('0')).toUpper());
            }
            if (codes.isEmpty())
                continue;
            const QString line = QString::number(animal.m_Line);
            const QString &heading = m_Sheet.m_Headings.at(c);
            const QString named = QStringLiteral("Line %1 holds control characters in the \"%2\" column: they were "
                                                 "left out")
                                      .arg(line, heading);
            if (Message(named).isEmpty())
                m_Violations.append(QStringLiteral("Line %1, the \"%2\" column: the cell holds %3, and no message "
                                                   "says they were left out")
                                        .arg(line, heading, codes.join(QStringLiteral(", "))));
        }
    }
}

// First, each outside parent written both as a sire and as a dam needs a message naming it with
// both roles. Then, where the key was kept in a field and parents are given by key, each record
// made for an outside parent must hold its value as written in that field.
void CSheetFileCheck::CheckOutsideParents(const CSheetRowCheck &rows, const CSheetReading &reading)
{
    const QStringList roles{GetBioTerm(kBioTermSire, BioTermLowerCase), GetBioTerm(kBioTermDam, BioTermLowerCase)};
    QStringList both = m_Sheet.OutsideInBothRoles().values();
    // Sorted so that violations come out in a fixed order.
    both.sort();
    for (const QString &value : std::as_const(both)) {
        const QStringList named = QStringList{u'"' + value + u'"'} + roles;
        if (std::none_of(m_Messages.begin(), m_Messages.end(),
                         [&named](const QString &message) { return SheetContainsAll(message, named); }))
            m_Violations.append(QStringLiteral("Lines %1: the outside parent %2 is written as a sire and as a dam, "
                                               "and no message names it")
                                    .arg(SheetLines(rows.m_OutsideLines.value(value)), SheetQuoted(value)));
    }
    const int field = reading.m_Fields.value(m_KeyColumn);
    // A key column of -1, parents given by name, or a key kept in no field leave nothing to
    // compare.
    if (m_KeyColumn < 0 || m_Sheet.m_ParentsByName || field == 0)
        return;
    QStringList values = rows.m_OutsideRecords.keys();
    values.sort();
    for (const QString &value : std::as_const(values)) {
        // One written value may have several records; each is checked.
        for (const int id : rows.m_OutsideRecords.value(value)) {
            const SSheetHeld held = SheetHeldValue(*m_Reg.GetBioRecord(id), field);
            if (!held.Is(value))
                m_Violations.append(QStringLiteral("Lines %1: the outside parent %2 holds %3 in the field \"%4\", "
                                                   "not its ID as written")
                                        .arg(SheetLines(rows.m_OutsideLines.value(value)), SheetQuoted(value),
                                             held.Shown(), FieldName(field)));
        }
    }
}
