#pragma once

#include "cmndate.h"
#include "cmnexportcellformat.h"
#include "cmnlocaledatewriter.h"
#include "cmnregexportcelltexts.h"
#include "cmnregfielddef.h"

#include <QString>
#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

class CBioImportCols;
class CBioImportUserFields;
class CBioReg;
class CBioRegRecord;

// Writes an imported animal back as the cells of the file's columns, from the
// register alone, through the export's own cell texts: dates in the column set's
// format (a locale's through ICU, as that locale writes dates), numbers as
// held, each parent by the key the file names it by (its kept
// ID, or its name where the IDs are the names), user fields as kept. It knows
// which field each column filled, nothing of how the cells were read, so that a
// fault in the reading does not hide in the writing too.
class CBioImportCellWriter
{
public:
    // How a column's cell compares with the file's.
    enum EKind {
        KindText,    // as written
        KindKey,     // an ID or a parent's name: letter case as the column set compares IDs
        KindSex,     // a word for the sex
        KindDate,    // a date in the column set's format
        KindNumber,  // a number, by its value
        KindNotKept, // the register keeps nothing of the column
    };

    CBioImportCellWriter(const CBioReg &reg, const CBioImportCols &cols, const CBioImportUserFields &fields);

    qsizetype Columns() const { return qsizetype(m_Columns.size()); }
    EKind Kind(qsizetype column) const { return m_Columns[size_t(column)].m_Kind; }
    // The record's cell of the column, valid until the column's next cell is
    // written; empty for none.
    const QString &Write(const CBioRegRecord &record, qsizetype column);
    // The date the record holds in a date column, as a date rather than a text:
    // which number of a cell is its day the text alone does not tell. Empty for none.
    CCmnDate Date(const CBioRegRecord &record, qsizetype column) const;
    // The animal's sex as the register holds it (0 unknown, 1 male, 2 female).
    static int Sex(const CBioRegRecord &record);
    // Asks the processor early for what the parents' columns of records
    // written soon read: a parent's record lies anywhere in memory, and each
    // such cell otherwise waits for it. Called once a row with the record two
    // rows ahead (null for none): its parents' records are asked for now, and
    // their values or names at the next call, once the records have come.
    void Prefetch(const CBioRegRecord *afterNext);

private:
    enum ESource { SourceNone, SourceField, SourceName, SourceSex };
    enum EWhose { Own, Sire, Dam };
    struct SColumn
    {
        EKind m_Kind = KindNotKept;
        ESource m_Source = SourceNone;
        EWhose m_Whose = Own;
        int m_FieldId = 0;
        int m_ValueKind = 0;
        const CCmnRegFieldDef *m_Def = nullptr;
        CCmnRegFieldDef::TExportTextsMaker m_Make = nullptr;
        CCmnExportCellFormat m_Format;
        // The definition of a built-in field that the register's settings lack.
        CCmnRegFieldDef m_BuiltIn;
        // A date in a locale's format, which the export's texts do not write.
        bool m_InLocale = false;
        // A text field whose stored text is the cell as it stands.
        bool m_PlainText = false;
    };
    // builtInType: the type of a built-in field, for a register whose settings
    // lack it; its values are kept all the same.
    void SetField(SColumn &column, int fieldId, const QString &dateFormat, int builtInType = -1) const;
    // How the animal's key is written: its kept ID, else its name where the
    // names are the IDs.
    void SetKey(SColumn &column, const CBioImportCols &cols, const CBioImportUserFields &fields) const;
    // A stored field's cell of the animal the column names.
    const QString &WriteField(const CBioRegRecord &animal, qsizetype column);

    const CBioReg &m_Reg;
    std::vector<SColumn> m_Columns;
    std::vector<CCmnRegExportCellTexts> m_Texts;
    // Each column's value, held until its next cell: a stored text's cell is
    // the text itself, handed over uncopied.
    std::vector<QVariant> m_Values;
    // Each text column's stored text, held the same way.
    std::vector<QString> m_HeldTexts;
    // The sexes' texts, made once: a sex column writes one of three.
    QString m_SexTexts[3];
    // The dates of a locale's format: one writer for every date column, and
    // each column's last date written.
    std::unique_ptr<CCmnLocaleDateWriter> m_LocaleDates;
    std::vector<QString> m_LocaleDateTexts;
    // The date each column's texts were last made from: a herd's rows come in
    // runs of one birth date, whose texts stand for each of its cells.
    std::vector<std::optional<CCmnDate>> m_DatesMade;
    // Whether each column's texts were last made from no value: an empty
    // column's cells are all alike.
    std::vector<bool> m_NothingMade;
    // The parents' columns, and the parent of each whose record Prefetch
    // asked for last.
    struct SParentColumn
    {
        EWhose m_Whose;
        ESource m_Source;
        const CBioRegRecord *m_Asked = nullptr;
    };
    std::vector<SParentColumn> m_ParentColumns;
};
