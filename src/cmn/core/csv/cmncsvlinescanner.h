#pragma once

#include "cmncsvlinequoting.h"
#include "cmncsvseparatortally.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <vector>

class CCmnCsvFormat;

// Cuts decoded text into the lines the file's line ending gives, and reads each
// alone, every way a record may take it, for the line census to decide from.
class CCmnCsvLineScanner
{
public:
    enum ELineFlag : quint8 {
        LineComment = 0x1,
        LineBlank = 0x2,
        LineStartStaysOpen = 0x4,  // read as a record's first line, a quote is open at its end
        LineCloses = 0x8,          // read as a further line, a quote closes on it
        LineAfterStaysOpen = 0x10, // and after that quote another opens that it does not close
        LineBlankAlone = 0x20,     // blank read alone, a quote that stays open a character
        LineBlankByShape = 0x40,   // blank read as the table's shape asks
        LineContinuesBlank = 0x80, // blank read as a record's further line
    };

    // What a line of the text reads as, alone.
    struct SLine
    {
        quint32 m_Start = 0;      // fields read as a record's first line
        quint32 m_Local = 0;      // the same where a quote that stays open is a character
        quint32 m_After = 0;      // fields after the quote that closes, read as a record's further line
        quint32 m_AfterLocal = 0; // the same where a quote that stays open is a character
        quint32 m_Strict = 0;     // fields where a quote encloses only what it closes on the line
        quint32 m_Breaks = 0;     // line feeds inside the line, each a line of its own
        quint8 m_Flags = 0;       // ELineFlag
    };

    CCmnCsvLineScanner(const CCmnCsvFormat &format, qint32 lineEndingCode);

    // Whether each line's separators are tallied, for a census of a file.
    void SetTallies(bool tallies) { m_Tallies = tallies; }
    CCmnCsvSeparatorTally &Tally() { return m_Tally; }

    // The next piece of the text, which may end inside a line.
    void Add(QStringView text);
    // Room for as many lines as the rest of the text holds at the rate so far,
    // before the lines fill the room they have: a vector that doubles past a
    // million lines copies tens of megabytes in one step. `read` bytes of
    // `size` are read. A step grows the room at most eightfold, so that short
    // first lines cannot ask for far more than the file needs.
    void ReserveForRest(qint64 read, qint64 size);
    std::vector<SLine> Finish();

private:
    // Ends the line held back so far and `rest`, which follows it in the text,
    // at a line end that begins with a CR or not.
    void EndLine(QStringView rest, bool byCr);
    void Read(QStringView line);
    // A line of aligned columns has them all where its values keep within
    // them; one whose value runs over a start counts its values parted by runs
    // of blanks instead, so that a reading cut at the starts disagrees.
    quint32 AlignedFields(QStringView line) const;

    const CCmnCsvLineQuoting m_Quoting;
    const qint32 m_LineEnding;
    QString m_Line;
    quint32 m_Breaks = 0;
    bool m_CrPending = false;
    // The next line begins where the text reader begins one: first in the
    // file, or after a CR (alone or of a CR LF).
    bool m_ReaderLineStart = true;
    // A line read so far, as a record's first line, left a quote open.
    bool m_QuoteLeftOpen = false;
    bool m_Tallies = false;
    CCmnCsvSeparatorTally m_Tally;
    const QList<qsizetype> m_ColumnStarts;
    std::vector<SLine> m_Lines;
};
