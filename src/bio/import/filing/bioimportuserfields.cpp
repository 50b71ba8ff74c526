#include "bioimportuserfields.h"

#include "biobuiltinfields.h"
#include "bioimportcols.h"
#include "bioimportheadings.h"
#include "bioimportreport.h"
#include "bioreg.h"
#include "cmnappdescriptor.h"
#include "cmnregfieldcontextmask.h"
#include "cmnregfieldssettings.h"
#include "cmnreguserfieldset.h"

namespace {

int ImportColumnFieldType(qint32 importType)
{
    switch (importType) {
    case BioImportTypeDate:
        return CmnRegFieldDate;
    case BioImportTypeInteger:
        return CmnRegFieldInteger;
    case BioImportTypeNumber:
        return CmnRegFieldNumber;
    default:
        return CmnRegFieldText;
    }
}

// The types that keep a text as it is written.
bool ImportKeepsText(int fieldType)
{
    return fieldType == CmnRegFieldText || fieldType == CmnRegFieldChoice;
}

// The types whose values an import can write as the field keeps them.
bool ImportCanFill(int fieldType)
{
    return fieldType == CmnRegFieldText || fieldType == CmnRegFieldChoice || fieldType == CmnRegFieldInteger
           || fieldType == CmnRegFieldNumber || fieldType == CmnRegFieldDate;
}

// The user fields while they are made: each name is made unique against those before.
class CImportFieldMaker
{
public:
    explicit CImportFieldMaker(CBioReg &reg)
        : m_Settings(reg.GetFieldsSettings()),
          m_Set(m_Settings.GetUserFields()),
          m_NextId(m_Settings.GetMaxUserFieldId() + 1),
          m_FirstNewId(m_NextId)
    {
    }

    qsizetype Count() const { return m_Set.m_Items.size(); }

    // The row of a user field the register held before the import under that name
    // (letter case aside) whose values the import can write; -1 for none. Fields
    // made for earlier columns are not filled again: two columns of one heading
    // keep their values apart.
    int Existing(const QString &name) const
    {
        const qint32 row = m_Set.FindField(name, Qt::CaseInsensitive);
        if (row < 0 || m_Set.m_Items.at(row).second.m_Id >= m_FirstNewId
            || !ImportCanFill(m_Set.m_Items.at(row).second.m_Def.m_Type))
            return -1;
        return row;
    }
    const CCmnRegUserField &Field(int row) const { return m_Set.m_Items.at(row).second; }
    const QString &Name(int row) const { return m_Set.m_Items.at(row).first; }

    // The id of the new field, 0 when no unique name was left.
    int Add(const QString &wanted, const CCmnRegFieldDef &def, const CCmnRegFieldContextMask &mask,
            const CCmnRegNewFieldPlacement &placement, QString *made = nullptr)
    {
        const QString name = m_Settings.MakeUniqueUserFieldName(wanted);
        if (name.isEmpty() || m_Set.AddField(name, CCmnRegUserField(m_NextId, def, mask)) < 0)
            return 0;
        // Later names must be unique against this one too.
        m_Settings.SetUserFields(m_Set);
        CCmnRegNewFieldPlacement placed = placement;
        placed.m_FieldId = m_NextId;
        m_Placements.append(placed);
        if (made)
            *made = name;
        return m_NextId++;
    }

    void Apply(CBioReg &reg)
    {
        m_Settings.SetUserFields(m_Set);
        m_Settings.PlaceNewFields(m_Placements);
        reg.SetFieldsSettings(m_Settings, false);
    }

private:
    CCmnRegFieldsSettings m_Settings;
    CCmnRegUserFieldSet m_Set;
    int m_NextId;
    const int m_FirstNewId;
    QList<CCmnRegNewFieldPlacement> m_Placements;
};

// Whether the ID column holds the record numbers of the program's own export: the
// register's own heading for them ("ID"), beside parents given by name. The new
// register numbers its records anew, and a field of the old numbers would grow
// by one with every export and import.
bool ImportIdsAreRecordNumbers(const CBioReg &reg, const CBioImportCols &cols, const QString &heading)
{
    const int identity = reg.FindIdentityField(heading, false);
    const bool parentsByName =
        cols.IndexOfField(BioImportFieldSireId) < 0 && cols.IndexOfField(BioImportFieldDamId) < 0
        && (cols.IndexOfField(BioImportFieldSireName) >= 0 || cols.IndexOfField(BioImportFieldDamName) >= 0);
    return identity != 0 && !BioFindBuiltInField(identity) && parentsByName;
}

const CBioImportDocumentField *ImportDocumentField(const QList<CBioImportDocumentField> &fields, const QString &name)
{
    for (const CBioImportDocumentField &field : fields) {
        if (field.m_Options.m_Name.compare(name, Qt::CaseInsensitive) == 0)
            return &field;
    }
    return nullptr;
}

} // namespace

void CBioImportUserFields::Create(CBioReg &reg, const CCmnRegFieldContextMask &usageMask, const CBioImportCols &cols,
                                  int maxUserFields, const QList<CBioImportDocumentField> &documentFields,
                                  const QList<CBioImportValueGuess> &guesses)
{
    CImportFieldMaker maker(reg);
    const qint32 idColumn = cols.IndexOfField(BioImportFieldId);
    const QString idHeading = idColumn >= 0 ? cols.m_Cols.at(idColumn).m_Label.trimmed() : QString();
    // Where the names are the IDs, they are kept as the animals' names already.
    m_IdsAreRecordNumbers = idColumn >= 0 && ImportIdsAreRecordNumbers(reg, cols, idHeading);
    const bool keepIds = idColumn >= 0 && cols.IndexOfField(BioImportFieldName) >= 0 && !m_IdsAreRecordNumbers;
    const int extra = (keepIds ? 1 : 0) + (cols.m_CreateIdField ? 1 : 0) + (cols.m_CreateLineNumberField ? 1 : 0);
    CCmnRegFieldContextMask columnMask = usageMask;
    columnMask.SetWord(0, columnMask.Word(0) | 6);
    CCmnRegFieldContextMask extraMask;
    extraMask.SetWord(0, 2);

    const CBioImportHeadings headings(BioImportDocumentFieldNames(reg, documentFields));
    const QStringList computed{reg.GetFieldLabel(kBioInbreedingFieldId, false),
                               reg.GetFieldLabel(kBioInbreedingFieldId, true)};
    for (const CBioImportCol &col : cols.m_Cols) {
        int fieldId = 0;
        int fieldType = ImportColumnFieldType(col.m_Type);
        const QString label = col.m_Label.trimmed();
        const bool isComputed =
            computed.contains(label, Qt::CaseInsensitive) || (!label.isEmpty() && headings.Meaning(label).m_Computed);
        if (col.m_Field != BioImportFieldUser) {
            // No field.
        } else if (isComputed) {
            // Kept apart, or not at all, once the parents can be compared with it.
            if (m_ComputedColumn < 0)
                m_ComputedColumn = m_ColumnFields.size();
        } else if (const int row = maker.Existing(label); row >= 0) {
            fieldId = maker.Field(row).m_Id;
            fieldType = maker.Field(row).m_Def.m_Type;
        } else if (maker.Count() >= maxUserFields - extra) {
            ++m_Discarded;
            m_ColumnsNotKept.append(m_ColumnFields.size());
        } else if (const CBioImportDocumentField *own = ImportDocumentField(documentFields, label)) {
            const CCmnRegFieldDef def = own->m_Options.MakeFieldDef();
            fieldId = maker.Add(own->m_Options.m_Name, def, own->m_Options.m_Contexts, own->m_Placement);
            fieldType = def.m_Type;
        } else {
            // Named as the import's messages name the column: its label, else "User1", "User2", ...
            const QString wanted = BioImportColumnLabel(cols, m_ColumnFields.size());
            fieldId = maker.Add(wanted, CCmnRegFieldDef(fieldType, CCmnRegFieldDef::kDefaultFlags), columnMask,
                                CCmnRegNewFieldPlacement{});
        }
        m_ColumnFields.append(fieldId);
        m_ColumnTypes.append(fieldType);
    }
    const auto addExtra = [&](bool asked, const QString &name, int type) {
        if (!asked)
            return 0;
        if (maker.Count() >= maxUserFields) {
            m_NotCreated.append(name);
            return 0;
        }
        return maker.Add(name, CCmnRegFieldDef(type, CCmnRegFieldDef::kDefaultFlags), extraMask,
                         CCmnRegNewFieldPlacement{});
    };
    if (keepIds) {
        // Written as the file writes them, leading zeros, slashes and blanks too: a field of text.
        const QString documentName = idHeading.isEmpty() ? QString() : headings.Meaning(idHeading).m_DocumentField;
        const QString wanted =
            !documentName.isEmpty() ? documentName : !idHeading.isEmpty() ? idHeading : QStringLiteral("ID");
        const CBioImportDocumentField *own = ImportDocumentField(documentFields, wanted);
        const CCmnRegFieldDef ownDef = own ? own->m_Options.MakeFieldDef() : CCmnRegFieldDef();
        if (const int row = maker.Existing(wanted); row >= 0 && ImportKeepsText(maker.Field(row).m_Def.m_Type)) {
            m_KeyField = maker.Field(row).m_Id;
            m_KeyFieldName = maker.Name(row);
        } else if (maker.Count() >= maxUserFields) {
            m_NotCreated.append(wanted);
            m_ColumnsNotKept.append(idColumn);
        } else if (own && ImportKeepsText(ownDef.m_Type)) {
            m_KeyField = maker.Add(own->m_Options.m_Name, ownDef, own->m_Options.m_Contexts, own->m_Placement,
                                   &m_KeyFieldName);
        } else {
            m_KeyField = maker.Add(wanted, CCmnRegFieldDef(CmnRegFieldText, CCmnRegFieldDef::kDefaultFlags),
                                   columnMask, CCmnRegNewFieldPlacement{}, &m_KeyFieldName);
        }
    }
    // A sex, a date or a parent read from a column's values may be a colour that
    // splits the sires from the dams, a chip number that happens to be a date or
    // a box number that happens to name animals: the values as written stay in a
    // text field of the heading's name, like the columns' own fields. A field of
    // that name the register holds as text is filled.
    const int mostKept = maxUserFields - (cols.m_CreateIdField ? 1 : 0) - (cols.m_CreateLineNumberField ? 1 : 0);
    m_KeptAsWritten.fill(0, cols.m_Cols.size());
    for (const CBioImportValueGuess &guess : guesses) {
        const qsizetype c = guess.m_Column;
        if (c < 0 || c >= cols.m_Cols.size() || m_KeptAsWritten.at(c) || guess.m_FieldName.trimmed().isEmpty())
            continue;
        const qint32 field = cols.m_Cols.at(c).m_Field;
        if (!BioImportKeepsGuessedValues(field))
            continue;
        QString made;
        if (const int row = maker.Existing(guess.m_FieldName);
            row >= 0 && ImportKeepsText(maker.Field(row).m_Def.m_Type)) {
            m_KeptAsWritten[c] = maker.Field(row).m_Id;
            made = maker.Name(row);
        } else if (maker.Count() >= mostKept) {
            m_NotCreated.append(guess.m_FieldName);
            continue;
        } else {
            m_KeptAsWritten[c] = maker.Add(guess.m_FieldName,
                                           CCmnRegFieldDef(CmnRegFieldText, CCmnRegFieldDef::kDefaultFlags), columnMask,
                                           CCmnRegNewFieldPlacement{}, &made);
        }
        if (m_KeptAsWritten.at(c))
            m_KeptNames.append({guess.m_Name, BioImportFieldCaption(field), made});
    }
    m_InputIdType = idColumn >= 0 && cols.m_Cols.at(idColumn).m_Type == BioImportTypeInteger ? CmnRegFieldInteger
                                                                                             : CmnRegFieldText;
    m_InputIdField = addExtra(cols.m_CreateIdField, QStringLiteral("Input ID"), m_InputIdType);
    m_LineNumberField = addExtra(cols.m_CreateLineNumberField, QStringLiteral("Input Line Number"),
                                 CmnRegFieldInteger);
    maker.Apply(reg);
}

void CBioImportUserFields::ReportValuesKeptAsWritten(CBioImportReport &report) const
{
    for (const auto &[column, meaning, field] : m_KeptNames)
        report.Summary(QStringLiteral("The \"%1\" column was read as %2 from its values; its values were kept as "
                                      "written in the field \"%3\" too")
                           .arg(column, meaning, field));
}

void CBioImportUserFields::ReportColumnsLeftOut(CBioImportReport &report, qsizetype setColumns,
                                                qsizetype headingColumns, qsizetype widestValues, int widestLine,
                                                const QString &limitNote) const
{
    // With a heading, rows wider than it are named line by line as they are read.
    const qsizetype fileColumns = headingColumns > 0 ? headingColumns : widestValues;
    const qsizetype uncovered = std::max<qsizetype>(0, fileColumns - setColumns);
    const QString limitText =
        QStringLiteral("The number of user defined fields exceeded the maximum allowed with %1;  %2.")
            .arg(CmnGetAppDescriptor().m_ProductDisplayName);
    const auto reportLimit = [&](const QString &what) {
        QString message = limitText.arg(what);
        if (!limitNote.isEmpty())
            message += QLatin1Char(' ') + limitNote;
        report.Change(message);
    };
    if (m_Discarded > 0) {
        const qsizetype all = m_Discarded + uncovered;
        reportLimit(all == 1 ? QStringLiteral("1 input column was discarded")
                             : QStringLiteral("%1 input columns were discarded").arg(all));
    } else if (uncovered > 0) {
        const QString where = headingColumns > 0 ? QStringLiteral("The heading has %1 columns").arg(fileColumns)
                                                 : QStringLiteral("The file has %1 columns (line %2)")
                                                       .arg(fileColumns)
                                                       .arg(widestLine);
        report.Change(QStringLiteral("%1, %2 more than the import was set up with: they were left out")
                          .arg(where)
                          .arg(uncovered));
    }
    for (const QString &name : m_NotCreated)
        reportLimit(QStringLiteral("the \"%1\" field was not created").arg(name));
    for (const qsizetype column : m_ColumnsNotKept)
        report.NamedCells().MarkColumn(column);
}

QStringList BioImportDocumentFieldNames(const CBioReg &reg, const QList<CBioImportDocumentField> &documentFields)
{
    QStringList names;
    for (const auto &item : reg.GetFieldsSettings().GetUserFields().m_Items)
        names.append(item.first);
    for (const CBioImportDocumentField &field : documentFields)
        names.append(field.m_Options.m_Name);
    return names;
}
