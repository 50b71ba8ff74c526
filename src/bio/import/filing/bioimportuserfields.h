#pragma once

#include "bioimportcols.h"
#include "cmnregnewfieldoptions.h"
#include "cmnreglayoutitems.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

class CBioImportCols;
class CBioImportReport;
class CBioReg;
class CCmnRegFieldContextMask;

// The most user fields a register may hold after an import.
inline constexpr int kBioMaxUserFields = 200;

// A field of a new document's own that an import column may fill, as the document
// would have it: its name, definition and default usage, and its place in the
// record layouts (the placement's field id is not used).
struct CBioImportDocumentField
{
    CCmnRegNewFieldOptions m_Options;
    CCmnRegNewFieldPlacement m_Placement;
};

// The user fields an import fills: for each User Field column the field its values
// go into, the field that keeps the file's IDs where a name column names the
// animals, and the two extra fields of the row's ID and line number. A column
// labelled like a user field the register holds fills that field; one labelled
// like a field of a new document's own ("Colour", "Breeder") makes that field as a
// new document would have it; any other makes a plain field of its label. Columns
// of a value the program computes (the coefficient of inbreeding) keep their
// values in a field named apart from the computed one. All new fields count
// towards the most user fields the register may hold.
class CBioImportUserFields
{
public:
    // Makes the fields in the register's settings; the columns it had no room
    // for, ReportColumnsLeftOut tells.
    // guesses: the columns whose meaning the deduction read from their values;
    // each keeps its values as written in a text field too.
    void Create(CBioReg &reg, const CCmnRegFieldContextMask &usageMask, const CBioImportCols &cols, int maxUserFields,
                const QList<CBioImportDocumentField> &documentFields, const QList<CBioImportValueGuess> &guesses = {});

    // The field a column's values go into (0 for none) and that field's type
    // (ECmnRegFieldType).
    int ColumnField(qsizetype column) const { return m_ColumnFields.value(column); }
    int ColumnFieldType(qsizetype column) const { return m_ColumnTypes.value(column); }
    // The field of the ID column's values as written, where the file has a name
    // column too: the IDs are then data of their own (a registry's numbers, ear
    // tags) rather than the animals' names. The document's field where the
    // heading names one ("Reg. No."), else a text field of the heading's name
    // ("ID" without one); 0 for none.
    int KeyField() const { return m_KeyField; }
    const QString &KeyFieldName() const { return m_KeyFieldName; }
    // The ID column holds the record numbers of the program's own export, which
    // the new register gives anew: no field keeps them.
    bool IdsAreRecordNumbers() const { return m_IdsAreRecordNumbers; }
    int InputIdField() const { return m_InputIdField; }
    int InputIdType() const { return m_InputIdType; }
    int LineNumberField() const { return m_LineNumberField; }
    // The text field that keeps a column's values as written beside the meaning
    // read from them; 0 for none.
    int KeptAsWrittenField(qsizetype column) const { return m_KeptAsWritten.value(column); }
    // Names each such field in the report.
    void ReportValuesKeptAsWritten(CBioImportReport &report) const;
    // The first column of a value the program computes, whose values are kept
    // apart until they can be compared with the computed ones; -1 for none.
    qsizetype ComputedColumn() const { return m_ComputedColumn; }

    // The columns of the file that no field took, known once every row is read:
    // a heading or rows wider than the column set. setColumns: the column set's
    // count; headingColumns: the heading's (0 without one); widest: the most
    // values a row had, and its line.
    void ReportColumnsLeftOut(CBioImportReport &report, qsizetype setColumns, qsizetype headingColumns,
                              qsizetype widestValues, int widestLine, const QString &limitNote) const;

private:
    QList<int> m_ColumnFields;
    QList<int> m_ColumnTypes;
    int m_KeyField = 0;
    QString m_KeyFieldName;
    bool m_IdsAreRecordNumbers = false;
    int m_InputIdField = 0;
    int m_InputIdType = 0;
    int m_LineNumberField = 0;
    QList<int> m_KeptAsWritten;
    // What the report says of each: the column's name, what it was read as,
    // and the field made.
    QList<std::array<QString, 3>> m_KeptNames;
    qsizetype m_ComputedColumn = -1;
    // User columns without a field as the register was full, and the extra
    // fields asked for that were not created for that reason.
    int m_Discarded = 0;
    QStringList m_NotCreated;
    // The columns whose values no field keeps for that reason.
    QList<qsizetype> m_ColumnsNotKept;
};

// The names of the fields an import column may fill: the register's user fields,
// then those of a new document's own.
QStringList BioImportDocumentFieldNames(const CBioReg &reg, const QList<CBioImportDocumentField> &documentFields);
