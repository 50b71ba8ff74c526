#pragma once

#include "bioimportdatereading.h"
#include "bioimportdatetally.h"
#include "bioimportfewvalues.h"
#include "bioimportheadingrepeat.h"
#include "bioimportkeys.h"
#include "bioimportledger.h"
#include "bioimportlinelist.h"
#include "bioimportmissingvalues.h"
#include "bioimportparentcells.h"
#include "bioimportrow.h"
#include "bioimportrowshape.h"
#include "bionoparentwords.h"
#include "biosexwordmemo.h"
#include "biosexwords.h"

#include <QHash>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <utility>
#include <vector>

class CBioImportCols;
class CBioImportReport;
class CBioImportUserFields;
class CBioReg;
class CBioRegRecord;
class CCmnCsvFormat;
class CCmnCsvLineCensus;
class CCmnCsvRecordReader;
class CCmnProgress;
class CCmnTextReader;
class QIODevice;

// Reads the data rows of a delimited text file with a column set: each cell goes
// into the row's record as its column says, or the report names it (a date or
// number that does not read, a sex word no table knows or a gelding's, characters
// no value holds, values beyond the file's columns). Parent cells that say "no
// parent" are none, and cells of dates or numbers that say the value is missing
// ("NA") are empty, named by column; IDs are keys as written.
class CBioImportRowReader
{
public:
    // headingColumns: the heading's count of columns, 0 without a heading.
    // cellLineFeeds: line feeds inside cells are line breaks of their own, as an
    // editor shows them, though the file's lines end otherwise (CR LF): they count
    // in the lines the report names. census: the second reading of the file, whose
    // lines the account of lines must agree with, and whose table's count of fields
    // tells the rows from the lines that are none; null for none.
    CBioImportRowReader(CBioReg &reg, const CBioImportCols &cols, const CBioImportUserFields &fields,
                        CBioImportKeys &keys, CBioImportReport &report, qsizetype headingColumns,
                        bool cellLineFeeds, const CCmnCsvLineCensus *census = nullptr);

    // Reads from the reader's position to the end; false when cancelled.
    [[nodiscard]] bool Read(const CCmnCsvFormat &format, CCmnTextReader &reader, QIODevice *device,
                            CCmnProgress *progress);
    // What whole columns showed (sex words no table knows, dates that could be
    // read either way, two-digit years), once every row is read.
    void ReportColumns();
    // Keeps the ID of a parent without a row of its own, as a row's is kept.
    void StoreOutsideId(CBioRegRecord &record, const QString &id);

    std::vector<CBioImportRow> &Rows() { return m_Rows; }
    const std::vector<CBioImportRow> &Rows() const { return m_Rows; }
    // The parents' names that columns of names gave, by row index, in row order.
    std::vector<std::pair<size_t, QString>> &ParentNames(EBioImportRole role) { return m_ParentNames[role]; }
    // Without a name column the IDs name the animals.
    bool NamesAreIds() const { return m_NamesAreIds; }
    // The IDs are the animals' names, not IDs by their heading ("Name", or none
    // the table knows): a name is a key only together with the sex.
    bool KeysAreNames() const { return m_KeysAreNames; }
    // The parents of the role are given by name alone, with no column of their IDs.
    bool ParentsByName(EBioImportRole role) const { return m_ByName[role]; }

    // How each line of the file ended so far; the linker settles the rows'.
    const CBioImportLedger &Ledger() const { return m_Ledger; }
    qsizetype WidestValues() const { return m_WidestValues; }
    int WidestLine() const { return m_WidestLine; }
    // The rows whose sex is unknown.
    const CBioImportLineList &SexesUnknown() const { return m_SexesUnknown; }
    // The values that did not read, by column label.
    const QList<std::pair<QString, qsizetype>> &ValuesNotRead() const { return m_NotReadByColumn; }
    // The cells that said "no parent" in words other than an empty cell, and their lines.
    qsizetype NoParentWords() const { return m_ParentCells.NoParentWords(); }
    const CBioImportLineList &NoParentLines() const { return m_ParentCells.NoParentLines(); }
    // The lines that began with a byte-order mark, left out of their first cell,
    // in a sentence; empty for none.
    QString LineMarksLeftOut() const;
    // The cells read as the text of a spreadsheet's formula of a text, and
    // the columns whose formulas were kept as written, in a sentence; empty
    // where the format reads no cell so.
    QString FormulaTextsRead(const CCmnCsvFormat &format) const;
    // The parents without rows of their own whose IDs the key field keeps.
    qsizetype OutsideIdsKept() const { return m_OutsideIdsKept; }
    // The values of an ignored column, which were not read.
    qsizetype IgnoredValues(qsizetype column) const { return m_IgnoredValues.at(size_t(column)); }
    // Where no column holds the sex, the few values of a text column under a
    // heading no table knows, which may be sexes in words of its own; null for
    // any other column.
    const CBioImportFewValues *FewValues(qsizetype column) const;
    // The columns besides the ID, the name, the sex, the date of birth and the
    // parents whose values two rows keep otherwise, by their labels in the
    // file's order; and how many columns of values the rows have, the ID's aside.
    QStringList OtherValuesDiffering(size_t index, size_t otherIndex) const;
    qsizetype ValueColumns() const;
    // The values of a column the program computes, by row index.
    const std::vector<std::pair<size_t, QString>> &ComputedValues() const { return m_ComputedValues; }

private:
    void TakeRow(int line, qsizetype lines, const QList<QStringView> &cells, const QList<qsizetype> &apostrophes,
                 QIODevice *device, qint64 size);
    void NameHeadingRepeat(int line, const QList<QStringView> &cells);
    void NameNote(int line, const CBioImportRowShape &shape, const QList<QStringView> &cells);
    void NoteQuotesReadAsCharacters(const CCmnCsvRecordReader &records, const CCmnCsvFormat &format, int line,
                                    const QList<QStringView> &cells);
    void ReadRow(int line, const QList<QStringView> &cells);
    void NoteLongQuotedValue(const CCmnCsvFormat &format, int line, qsizetype lines);
    static QString TitleText(const QList<QStringView> &cells);
    void NameTitles(bool aboveHeadings, int tableLine);
    void ReserveRows(qint64 pos, qint64 size);
    void NoteWidth(int line, const QList<QStringView> &cells);
    void ReportValuesBeyondColumns(int line, const QList<QStringView> &cells);
    const QString &Repeated(qsizetype column, QStringView cell);
    void ReadSex(CBioRegRecord &record, qsizetype column, QStringView cell, int line);
    void StoreDate(CBioRegRecord &record, int fieldId, qsizetype column, QStringView cell, int line);
    void StoreUserValue(CBioRegRecord &record, qsizetype column, QStringView cell, int line);
    void CheckZerosKept(qsizetype column, QStringView cell, const QString &stored);
    void StoreInputId(CBioRegRecord &record, QStringView cell, int line);
    bool ReadAsMissing(qsizetype column, QStringView cell, int line);
    bool HeldAsMissing(qsizetype column, QStringView cell, int line);
    void SettleMissingTexts();
    void StoreText(CBioImportRow &row, qsizetype column, const QString &text);
    void NoteNamesFromIds();
    void ReportUnreadValues(const CBioImportRow &row);
    QString ColumnLabel(qsizetype column) const;
    QString ComputedValue(size_t index) const;
    void ReportLongCells();

    struct SUnread
    {
        qsizetype m_Column;
        QString m_Cell;
        QString m_What;     // what the cell is not; for a kept number, the number stored
        bool m_Kept = false; // stored as a number that lost the cell's leading zeros
    };

    CBioReg &m_Reg;
    const CBioImportCols &m_Cols;
    const CBioImportUserFields &m_Fields;
    CBioImportKeys &m_Keys;
    CBioImportReport &m_Report;
    // The heading's columns, or the column set's where it has more: values
    // beyond them are named as left out. Without a heading the widest row is
    // reported instead, once.
    const qsizetype m_FileColumns;
    // A row's values past those the import can use are counted, not kept: one
    // line of millions of values must not take memory by the value.
    const qsizetype m_FieldsKept;
    qsizetype m_RowValues = 0;
    const bool m_CellLineFeeds;
    // Line feeds met inside the cells read so far, where they are no line ends.
    int m_LineFeedsInCells = 0;
    qsizetype m_WidestValues = 0;
    int m_WidestLine = 0;
    const CBioSexWords m_SexWords;
    CBioSexWordMemo m_SexMemo{m_SexWords};
    const CBioNoParentWords m_NoParent;
    // The column set's null ID as keys compare it; empty for none.
    const QString m_NullId;
    // The terminology's word for an unknown sex, as the program's exports write it.
    const QString m_UnknownSexWord;
    CBioImportParentCells m_ParentCells;
    const CBioImportDateReading m_Dates;
    std::vector<QString> m_LastTexts;
    CBioImportDateTally m_DateTally;
    CBioImportMissingValues m_Missing;
    // The rows of a name column whose animals take their IDs as their names.
    CBioImportLineList m_NamedByIds;
    qsizetype m_ValuesPerRow = 0;
    const bool m_NamesAreIds;
    const bool m_KeysAreNames;
    bool m_ByName[BioImportRoles] = {false, false, false};
    // The fields most of the file's records have, 0 where not known.
    const qsizetype m_TableFields;
    // The census's records that may be rows (neither blank nor comments), 0
    // without a census: room for the rows is made once, for that many.
    const qsizetype m_CensusRows;
    CBioImportLedger m_Ledger;
    // The heading line and its words, which a line among the rows repeats
    // where two files were joined.
    int m_HeadingLine = 0;
    CBioImportHeadingRepeat m_HeadingRepeat;
    // Titles above the table, named once the table's first line is known.
    QList<std::pair<int, QString>> m_Titles;
    std::vector<CBioImportRow> m_Rows;
    std::vector<std::pair<size_t, QString>> m_ParentNames[BioImportRoles];
    std::vector<SUnread> m_Unread;
    // Each word's lines, the words in the order first met.
    QHash<QString, CBioImportLineList> m_UnknownSexWords;
    QStringList m_UnknownSexOrder;
    QHash<QString, CBioImportLineList> m_GeldingWords;
    QStringList m_GeldingOrder;
    CBioImportLineList m_SexesUnknown;
    QHash<qsizetype, qsizetype> m_NotRead;
    QList<std::pair<QString, qsizetype>> m_NotReadByColumn;
    // Cells longer than a list, a chart or a message shows, by column: kept
    // whole, and said so.
    struct SLongCells
    {
        CBioImportLineList m_Lines;
        qsizetype m_Longest = 0;
    };
    QMap<qsizetype, SLongCells> m_LongCells;
    std::vector<std::pair<size_t, QString>> m_ComputedValues;
    // The lines that began with a byte-order mark: how many, the first and the last.
    qsizetype m_MarkedLines = 0;
    int m_FirstMarkedLine = 0;
    int m_LastMarkedLine = 0;
    CBioImportLineList m_MarkedLineList;
    qsizetype m_FormulaTexts = 0;
    qsizetype m_OutsideIdsKept = 0;
    std::vector<qsizetype> m_IgnoredValues;
    // By column; only those FewValues names are kept.
    std::vector<CBioImportFewValues> m_FewValues;
    std::vector<bool> m_KeepsFewValues;
};
