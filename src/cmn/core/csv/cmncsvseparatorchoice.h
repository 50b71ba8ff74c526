#pragma once

#include "cmncsvalignedcolumns.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <vector>

// The separator of a delimited text file, chosen among TAB, ";", "," and the
// blank and the other characters that split the sample lines alike, no letter
// or digit ("|" of database dumps, ":", "#", a NUL), those that split most
// lines into one count first, and the reason in a sentence. Each is tried with
// the quote the lines split by it prove (the double quote, or apostrophes
// enclosing values that hold it), escaped inside a value by a backslash where
// the lines prove it (R's \"), else doubled; what decides, in this order: a separator that gives the table's
// lines one count of fields; one that keeps quoted values whole (a quote opens
// and closes a field, never stands inside one); one that keeps whole the dates
// and numbers of a column that another reads whole (the "-" of "2011-03-04"
// beside TABs), a tie where each splits the other's and their data are as
// consistent, numbers alone giving way to data plainly more consistent; the
// consistency of the data each reads (rows of one length times cells of a
// plain kind), where another mark than the common four is weighed, a common
// one keeping a tie; one whose first line of the table heads it by its words;
// one whose rows do not often put a cell in a column of another kind (a date
// among names, a name split over the columns after it); between two common
// ones, the plainly more consistent data; last the most cells. A mark that
// parts only the titles padded above a table that another parts, none of its
// rows ("Printed:" beside its value over a table of TABs), is none, however
// alike the titles it parts. The blank is the weakest: names and notes hold blanks,
// so it is taken only where no other gives one count, but for one that
// would split the dates or numbers it reads whole. Where none does, the
// lines may still be columns aligned by runs of blanks, where they prove it.
class CCmnCsvSeparatorChoice
{
public:
    using THeadingTest = std::function<bool(const QStringList &fields)>;

    // Chooses for the lines; comment lines pass unseen.
    void Choose(const QStringList &lines, QChar comment, const THeadingTest &isHeadingLine);

    // The comma where nothing decides, the first of two that tie on the dates
    // or numbers each splits; the blank for aligned columns.
    QChar Separator() const { return ColumnStarts().isEmpty() ? m_Taken.m_Separator : QChar(u' '); }
    // The best other separator that gives the lines one count too, which lost
    // on a later ground, or one as good where nothing decided; null where none
    // does, and where it would split the dates or times the one taken reads
    // whole: links it makes by the pieces prove nothing against those.
    QChar Rival() const
    {
        return m_Rival.m_Separator.isNull() || m_Taken.SplitBy(m_Rival.m_Separator, true) ? QChar()
                                                                                          : m_Rival.m_Separator;
    }
    // Where no separator gives the lines one count, the starts of the columns
    // aligned by blanks that the lines prove; empty otherwise.
    const QList<qsizetype> &ColumnStarts() const { return m_Aligned.Starts(); }
    // Columns parted by single blanks that the lines prove, where another
    // separator read the lines as well by their own measures: a reading for
    // the registers they make to weigh. Empty otherwise.
    const QList<qsizetype> &AlignedRival() const { return m_AlignedRival; }
    // The separator taken and why, as one sentence without its full stop; where
    // nothing proves it (a tie, no separator giving the lines two fields), that
    // and where to choose another; empty for fewer than two lines. wholeFile: the
    // lines were all the file's, not its first ones alone.
    QString Note(bool wholeFile) const;

    // How a separator splits the lines: internal, public for the comparison.
    struct SFit
    {
        QChar m_Separator = u',';
        qsizetype m_Fields = 0;   // the table's count of fields
        qsizetype m_Agreeing = 0; // lines of that count, a heading one fewer among them
        bool m_ShortHeading = false;
        qsizetype m_Records = 0; // lines neither blank nor comments
        // Lines of another count: of two fields or more in the table, of three or
        // more above it (a title of a value or two stands apart); a line of one
        // value is a note whatever separates.
        qsizetype m_AgainstTable = 0;
        // Quotes standing inside a field, or closing where no separator follows.
        qsizetype m_QuoteMisfits = 0;
        // A line of the table's count among its first heads it by its words.
        bool m_Heads = false;
        // Rows with a cell of another kind than its column's, of the rows read.
        qsizetype m_Contradicting = 0;
        qsizetype m_Rows = 0;
        // How consistent the data read so is, from 0 to 1: the share of the
        // records in rows of one length (by each length, its records times one
        // less than its length over its length, averaged over the lengths),
        // times the share of cells of a plain kind (blank, a figure, words).
        double m_Consistency = 0;
        // The marks that stand inside the typed values (dates, times, numbers)
        // of columns of such values, with the rows read that hold them and the
        // first such value: a separator any of them is would split those.
        struct STypedMark
        {
            QChar m_Mark;
            qsizetype m_Rows = 0;
            qsizetype m_DateRows = 0; // in a date or a time
            QString m_Value;
            qsizetype m_Line = 0; // from 1
            QString m_Column;     // its heading, or its number
        };
        QList<STypedMark> m_TypedMarks = {};
        // Each record neither blank nor a comment: the line it begins on,
        // from 1, and its fields.
        struct SRecordFields
        {
            qint64 m_Line = 0;
            quint32 m_Fields = 0;
        };
        std::vector<SRecordFields> m_RecordFields = {};
        // It parts only titles above the table another reads (see
        // PartsOnlyTitlesAbove): no reading of the table.
        bool m_TitlesOnly = false;

        qint64 Cells() const { return qint64(m_Agreeing) * m_Fields; }
        bool Consistent() const;
        bool Contradicted() const;
        // The rows whose typed values the mark would split, or whose dates and
        // times, where enough do for a reading to break on; null where too
        // few do.
        const STypedMark *SplitBy(QChar mark, bool dates = false) const;
        // Whether the lines this parts are titles above the table `table`
        // reads, padded to its width, and none of its rows: `table` parts
        // most of the lines this does into more fields, and reads with its
        // count most of the records below the last of them, a heading and a
        // row at least, which this leaves whole ("Printed:<TAB>3 March<TAB>
        // <TAB>" parted by its colon above a table of TABs).
        bool PartsOnlyTitlesAbove(const SFit &table) const;
    };

private:
    // text: the lines joined by LF, as the census reads them.
    SFit Fit(const QStringList &lines, QStringView text, QChar separator, QChar comment, QChar quote, bool backslash,
             const THeadingTest &isHeadingLine) const;
    bool Eligible(const SFit &fit) const;
    // Whether the lines prove columns aligned by blanks that read them better
    // than the fit: columns whose dates or numbers the separator of the fit
    // would split, where its own hold no blank (the decimal commas or the
    // dates' "-" of a table printed in columns), or whose data is plainly more
    // consistent than another mark's; the columns are kept where they do.
    bool AlignedColumnsReadBetter(const QStringList &lines, QChar comment, const THeadingTest &isHeadingLine,
                                       const SFit &best);
    // What the taken one did better than the rival, as a clause; empty where
    // only the count of cells decided.
    QString RivalClause() const;
    // TAB, ";", "," and the blank, then the other marks that stand on most of
    // the lines.
    static QList<QChar> Candidates(const QStringList &lines, QChar comment);

    SFit m_Taken;
    // The best other separator that also gives one count, which lost on a
    // later ground; its separator is null where none did.
    SFit m_Rival{QChar()};
    bool m_AnyConsistentBesidesBlank = false;
    // Separators tied on every ground: the comma stands, unproven. Tied on the
    // typed values each splits: the first stands, unproven.
    bool m_Tie = false;
    bool m_TieOnTypedValues = false;
    // The lines neither blank nor comments.
    qsizetype m_Records = 0;
    CCmnCsvAlignedColumns m_Aligned;
    QList<qsizetype> m_AlignedRival;
};
