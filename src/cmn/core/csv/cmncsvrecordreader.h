#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <limits>
#include <vector>

class CCmnCsvFormat;
class CCmnTextReader;

// Reads the records of delimited text one at a time, from a list of lines or
// straight from a text reader, so that a file of any size needs only the lines of
// the record being read and a few before it. A record whose enclosed field holds a line break spans
// several lines, joined with LF; each record knows the line it begins on.
//
// All work is a single pass: every character is looked at a bounded number of
// times, however the quoting is broken.
class CCmnCsvRecordReader
{
public:
    CCmnCsvRecordReader(const CCmnCsvFormat &format, const QStringList &lines);
    // The reader stays the caller's and must outlive this one.
    CCmnCsvRecordReader(const CCmnCsvFormat &format, CCmnTextReader *reader);

    // The fields of one line at hand; the empty list for a comment line. An
    // enclosed field that is never closed falls back to plain splitting, its
    // quote kept as text.
    static QStringList FieldsOfLine(const CCmnCsvFormat &format, const QString &line);

    // Asks the text reader for more when the lines held are used up.
    bool AtEnd();
    // The index (from 0) of the line the next record begins on: every line counts,
    // comment lines and blank lines too.
    qsizetype LineIndex() const { return m_Line; }

    // The fields of the record that begins at the current line; the empty list
    // for a comment line. Never empty otherwise: an empty line is one empty field.
    // Fields past the most asked for are passed over, not kept.
    QStringList Next(qsizetype maxFields = std::numeric_limits<qsizetype>::max());
    // The same into a list of the caller's, emptied first: a reader of many
    // records reuses one list instead of making one a record.
    void Next(QStringList &fields, qsizetype maxFields = std::numeric_limits<qsizetype>::max());
    // The same as views, valid until the next record is read: a field that is
    // the line's own text is not copied, which a reader that keeps no field
    // saves on every cell.
    void NextViews(QList<QStringView> &fields, qsizetype maxFields = std::numeric_limits<qsizetype>::max());
    // The fields the last record had, kept or not (0 for a comment line).
    qsizetype LastFieldCount() const { return m_LastFieldCount; }
    // Whether the last record's line began with a byte-order mark (U+FEFF), which
    // is no part of its first field: files joined by a tool, or written a line at
    // a time with a mark each, begin every line with one.
    bool LastRecordHadLineMark() const { return m_LastLineMark; }
    // The index of the line the last record began on: with LineIndex(), the
    // lines it spans.
    qsizetype RecordLine() const { return m_RecordLine; }
    // One of the lines the last record spans, as the file has it; valid until the
    // next record is read.
    QStringView RecordLineText(qsizetype index) const { return Line(index); }
    // The line feeds inside the last record's lines: where the file's lines end
    // in CR or CR LF, each still shows as a line of its own in an editor.
    qsizetype LastRecordLineFeeds() const;

    // The fields most rows of the table have, 0 where it is not known. Where a
    // record read with its quotes takes other lines or another count of fields,
    // and its line read with those quotes as characters has this count (as the
    // last of the lines it would take has, and each between of this count or of
    // one value), the line is read so: a quote a name or note happens to begin
    // with is no quote, and takes no rows with it.
    void SetTableFields(qsizetype fields) { m_TableFields = fields; }
    // Whether the last record was read so, and over how many lines its quotes
    // would have taken it.
    bool LastRecordReadByShape() const { return m_QuotedLines > 0; }
    // Whether a quote of the last record opened a value that nothing in the
    // rest of the file closes, and was read as a character.
    bool LastRecordHadUnclosedQuote() const { return m_UnclosedInRecord; }
    qsizetype LastRecordQuotedLines() const { return m_QuotedLines; }
    // The kept fields of the last record that hold text after their closing
    // quote ("Tiny" Tim), which is kept with its blanks.
    const QList<qsizetype> &LastTextAfterQuote() const { return m_TextAfterQuote; }
    // The fields of the last record read as the text of a spreadsheet's
    // formula of a text, where the format reads them so.
    qsizetype LastFormulaTexts() const { return m_LastFormulaTexts; }

private:
    void Init(const CCmnCsvFormat &format);
    // True when the line with that index is held, reading it when needed.
    bool HasLine(qsizetype index);
    // The line is a view of text the holder keeps. mayHoldBreak false: the
    // text reader found no CR nor LF in the line.
    void AppendLine(QString holder, QStringView line, bool last, bool mayHoldBreak = true);
    QStringView Line(qsizetype index) const { return m_Lines[size_t(index - m_Base)].m_Text; }
    // Where the field starting at pos opens with the quote character, or -1.
    qsizetype OpeningQuote(QStringView line, qsizetype pos) const;
    bool ReadEnclosed(qsizetype &lineIndex, qsizetype &pos, QString *value);
    QString Unescape(QStringView raw) const;
    // Hands each kept field of the record at the current line to `plain` as a
    // view of the line where the field is the line's own text, else to `made`;
    // `reserve` first gets the fields expected.
    template <typename TReserve, typename TPlain, typename TMade>
    void ReadRecord(qsizetype maxFields, TReserve &&reserve, TPlain &&plain, TMade &&made);
    // The fields of a line that holds no quote character, from pos on: each is
    // the line's own text.
    template <typename TPlain>
    void ReadPlainLine(QStringView line, qsizetype pos, qsizetype maxFields, TPlain &&plain);
    // The fields of a line of aligned columns, cut at the column starts from
    // pos on: an empty cell is one, a row short of the last columns too.
    template <typename TPlain>
    void ReadAlignedLine(QStringView line, qsizetype pos, qsizetype maxFields, TPlain &&plain);
    // Hands an unenclosed field to `plain` or, where it holds an escape, to `made`.
    template <typename TPlain, typename TMade>
    void TakePlainField(QStringView rest, TPlain &&plain, TMade &&made);
    void AppendTextAfterQuote(QString &value, QStringView rest, qsizetype field);
    // Each field that is a formula of a text alone, outside the columns whose
    // formulas stay, as its text; `made` keeps a text the field does not hold.
    template <typename TField, typename TMade>
    void ReadFormulaTexts(QList<TField> &fields, TMade &&made);
    // Whether the record just read goes against the table's shape where its line
    // read with quotes as characters would not.
    bool ReadsByShape() const;
    // The last record's line again, a quote enclosing a field only where it
    // closes on the line right before a separator or the line's end.
    template <typename TPlain, typename TMade>
    void ReadRecordByShape(qsizetype maxFields, TPlain &&plain, TMade &&made);
    // Just after the quote that closes a value read from pos, on this line; -1
    // for none.
    qsizetype CloseOnLine(QStringView line, qsizetype pos) const;
    bool EndsField(QStringView line, qsizetype pos) const;
    // 0 for a line that begins with the comment mark.
    qsizetype FieldsByShape(QStringView line) const;
    // The same, the comment mark read as a character.
    qsizetype FieldsOnLine(QStringView line) const;

    struct SLine
    {
        // Keeps the text the view lies in: most lines share the text reader's
        // decoded piece instead of a copy of their own.
        QString m_Holder;
        QStringView m_Text;
        // The line end that parted it from the next inside a quoted value.
        QChar m_Break;
    };
    // The lines from index m_Base on; a text reader's lines before the current
    // record are let go, a batch at a time.
    std::vector<SLine> m_Lines;
    qsizetype m_Base = 0;
    CCmnTextReader *m_Reader = nullptr;
    QChar m_Quote;
    QChar m_Separator;
    QChar m_Comment;
    QList<qsizetype> m_ColumnStarts;
    bool m_EscapeFlag = false;
    bool m_Backslash = false;
    bool m_ValueEscapes = false;
    bool m_FormulaTexts = false;
    QList<qsizetype> m_FormulaColumns;
    qsizetype m_LastFormulaTexts = 0;
    bool m_Trim = false;
    qsizetype m_Line = 0;
    qsizetype m_RecordLine = 0;
    qsizetype m_LastFieldCount = 0;   // rows are mostly alike: a good first guess
    bool m_LastLineMark = false;
    bool m_Unclosed = false;
    // The fields of the last record that NextViews had to make.
    QStringList m_MadeFields;
    qsizetype m_TableFields = 0;
    // A record that is no comment was read: the rows have begun.
    bool m_AmongRows = false;
    qsizetype m_QuotedLines = 0;
    bool m_UnclosedInRecord = false;
    QList<qsizetype> m_TextAfterQuote;
};
