#pragma once

#include "cmncsvheadingline.h"
#include "cmncsvlinescanner.h"
#include "cmnoutcome.h"

#include <QChar>
#include <QString>
#include <QStringView>

#include <vector>

class CCmnCsvFormat;
class CCmnProgress;
class CCmnTextEncoding;
class QIODevice;

// A second reading of a delimited text file, independent of the record reader,
// that an import's account of the file's lines must agree with. It takes the
// decoded text itself, ends its lines where the file's line ending does, counts
// the line feeds that stand inside a line as lines of their own (as an editor
// shows them), and counts on each line the separators outside and inside quotes.
// From those counts alone it decides where each record begins, how many lines and
// fields it takes, and the table's field count: the one most lines have.
//
// Two readings of the quotes follow from the shape of the table. A quoted value
// running over lines that each have the table's count (or, between its first and
// last, one value: a note among the rows) is no value but a stray quote (a name
// typed as "Tiny Tim): each of those lines is a record of its own.
// A line whose quotes give it another count than the table's, where its quotes
// read as characters give it the table's, is read so ('t Zandje Max under
// apostrophes that enclose a call name). A quote read as enclosing only closes
// where a separator or the line's end follows it.
class CCmnCsvLineCensus
{
public:
    struct SRecord
    {
        qint64 m_Line = 0;      // the first line, from 1
        quint32 m_Lines = 1;    // the lines it takes
        quint32 m_Fields = 0;   // 0 for a comment line
        quint8 m_Flags = 0;

        bool IsBlank() const { return (m_Flags & Blank) != 0; }
        bool IsComment() const { return (m_Flags & Comment) != 0; }
        // Its quotes were read as characters, as the table's count asks.
        bool IsReadByShape() const { return (m_Flags & ReadByShape) != 0; }
    };
    enum EFlag : quint8 { Blank = 0x1, Comment = 0x2, ReadByShape = 0x4 };

    // Reads the open device from its start to its end and leaves it at its start.
    // Cancelled when the progress was, else done or failed with the read error.
    [[nodiscard]] CCmnOutcome Take(QIODevice *device, const CCmnTextEncoding &encoding, const CCmnCsvFormat &format,
                                   CCmnProgress *progress = nullptr);
    // The same over text at hand, its lines ended as the ECmnLineEnding code says.
    void TakeText(QStringView text, qint32 lineEndingCode, const CCmnCsvFormat &format);

    // The file's physical lines.
    qint64 Lines() const { return m_Lines; }
    // The field count most records of the table have, below the first and below
    // the titles above the table's line, read with their quotes as they stand;
    // 1 for a file of one value a line.
    qsizetype TableFields() const { return m_TableFields; }
    const std::vector<SRecord> &Records() const { return m_Records; }
    // The field count whose records hold the most cells: a preamble of notes of
    // two values may outnumber a short table's rows, never its cells. 0 where no
    // record has two fields.
    qsizetype FieldsOfMostCells() const;
    // The cells of the records that the separator parts, of two fields or more:
    // how much of the file a reading makes into a table. Lines the separator
    // does not part are titles, notes or a table mangled.
    qint64 PartedCells() const;
    // The records that are neither blank nor comments: the most rows a reading
    // of the file can find, with the heading, titles and notes.
    qsizetype FilledRecords() const;
    // The record that begins on the line, or null.
    const SRecord *RecordAt(qint64 line) const;

    // The census's own separator, from its own count of TAB, ";", "," and "|" on
    // each line outside quotes: the one whose lines of one count of two fields
    // or more (a quarter of them at least) hold the most cells; null where none
    // does. Taken by Take alone: a census of text at hand is the format's own
    // deduction's.
    QChar OwnSeparator() const { return m_OwnSeparator; }
    // Where the census's separator is another than the format's, a sentence
    // that says so, without its full stop; else empty.
    QString Disagreement(const CCmnCsvFormat &format) const;
    // The census's own heading line, from 1, by the words of the table's first
    // line against the rows below it; 0 where it finds none. Taken by Take alone.
    qint64 OwnHeadingLine() const { return m_OwnFirstLine.m_HeadingLine; }
    // The line the census reads as the table's first row, its values over the
    // columns of numbers or dates below numbers or dates too; 0 where it finds
    // a heading, or cannot tell (no column of numbers or dates). Taken by Take
    // alone.
    qint64 OwnFirstRowLine() const { return m_OwnFirstLine.m_RowLine; }
    // Where the census finds the headings on another line than the format takes
    // them from, or a row on the line the format takes them from, a sentence
    // that says so, without its full stop; else empty. Nothing where the census
    // cannot tell, or its separator is another.
    QString HeadingDisagreement(const CCmnCsvFormat &format) const;

private:
    using SLine = CCmnCsvLineScanner::SLine;

    void Resolve(const std::vector<SLine> &lines, qsizetype tableLine);
    void DecideSeparator(const CCmnCsvSeparatorTally::TLinesByFields &counts);
    void DecideHeadingLine(const QString &head, const CCmnCsvFormat &format);
    void AddRecords(const std::vector<SLine> &lines);
    void AddRecord(qint64 line, qsizetype first, qsizetype last, quint32 fields, quint8 flags,
                   const std::vector<SLine> &lines);

    qint64 m_Lines = 0;
    qsizetype m_TableFields = 1;
    std::vector<SRecord> m_Records;
    QChar m_OwnSeparator;
    qsizetype m_OwnFields = 0;
    qsizetype m_OwnLines = 0;
    qsizetype m_FilledLines = 0;
    CCmnCsvHeadingLine::SFinding m_OwnFirstLine;
};
