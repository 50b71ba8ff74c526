/*
 * Maps each file column to how the register fills it: a source (a stored field, the name, the sex
 * or nothing), a comparison kind, and whose record it reads (the animal's own, its sire's or its
 * dam's). Write finds the parent's record where the column is a parent's, answers names and sexes
 * itself and hands stored fields to WriteField, which finds the value and runs the field
 * definition's text maker. Each column keeps its own texts, value, held text and last date between
 * calls, so a returned cell stands only until that column is written again. Runs of one date, or
 * of no value, reuse the texts already made. Prefetch keeps one asked record for each parent
 * column from one call to the next.
 */
#include "bioimportcellwriter.h"

#include "bioimportcols.h"
#include "bioimportuserfields.h"
#include "bioreg.h"
#include "bioregrecord.h"
#include "bioterminology.h"
#include "cmnexporttablecontroller.h"
#include "cmnlocaledates.h"
#include "cmnregfieldssettings.h"
#include "cmnregrecordvaluefinder.h"

#include <algorithm>

CBioImportCellWriter::CBioImportCellWriter(const CBioReg &reg, const CBioImportCols &cols,
                                           const CBioImportUserFields &fields)
    : m_Reg(reg)
    , m_Columns(size_t(cols.m_Cols.size()))
    , m_Texts(size_t(cols.m_Cols.size()), CCmnRegExportCellTexts(true))
    , m_Values(size_t(cols.m_Cols.size()))
    , m_HeldTexts(size_t(cols.m_Cols.size()))
    , m_DatesMade(size_t(cols.m_Cols.size()))
    , m_NothingMade(size_t(cols.m_Cols.size()), false)
{
    // One writer serves every date column in a locale format; its per-column texts exist only
    // then, and SetField sets m_InLocale only where the writer is valid, so WriteField reads those
    // texts only in that case.
    if (CCmnLocaleDates::IsLocaleFormat(cols.m_DateFormat)) {
        m_LocaleDates = std::make_unique<CCmnLocaleDateWriter>(cols.m_DateFormat);
        m_LocaleDateTexts.resize(size_t(cols.m_Cols.size()));
    }
    for (qsizetype c = 0; c < cols.m_Cols.size(); ++c) {
        SColumn &column = m_Columns[size_t(c)];
        switch (cols.m_Cols.at(c).m_Field) {
        case BioImportFieldId:
            // The ID column stays KindNotKept unless SetKey finds a source: a key field, or the
            // names where the file has no name column.
            SetKey(column, cols, fields);
            break;
        case BioImportFieldSireId:
        case BioImportFieldDamId:
            SetKey(column, cols, fields);
            column.m_Whose = cols.m_Cols.at(c).m_Field == BioImportFieldSireId ? Sire : Dam;
            break;
        case BioImportFieldName:
            column.m_Kind = KindText;
            column.m_Source = SourceName;
            break;
        case BioImportFieldSireName:
        case BioImportFieldDamName:
            // Parents found by name compare their names as IDs do.
            column.m_Kind = KindKey;
            column.m_Source = SourceName;
            column.m_Whose = cols.m_Cols.at(c).m_Field == BioImportFieldSireName ? Sire : Dam;
            break;
        case BioImportFieldSex:
            column.m_Kind = KindSex;
            column.m_Source = SourceSex;
            break;
        case BioImportFieldDateOfBirth:
            // Built-in fields pass their type, so that a register whose settings lack the field
            // still gets a default definition for it.
            SetField(column, CBioRegRecord::kDateOfBirthField, cols.m_DateFormat, CmnRegFieldDate);
            break;
        case BioImportFieldDateOfDeath:
            SetField(column, CBioRegRecord::kDateOfDeathField, cols.m_DateFormat, CmnRegFieldDate);
            break;
        case BioImportFieldTitle:
            SetField(column, CBioRegRecord::kTitleField, cols.m_DateFormat, CmnRegFieldText);
            break;
        case BioImportFieldSuffix:
            SetField(column, CBioRegRecord::kNameSuffixField, cols.m_DateFormat, CmnRegFieldText);
            break;
        case BioImportFieldUser:
            // User fields pass no built-in type: one the settings do not define leaves the column
            // not kept.
            SetField(column, fields.ColumnField(c), cols.m_DateFormat);
            break;
        default:
            break;
        }
        // Only parent columns that write something are prefetched, in the order of the columns.
        if (column.m_Whose != Own && column.m_Source != SourceNone)
            m_ParentColumns.push_back(SParentColumn{column.m_Whose, column.m_Source});
    }
}

void CBioImportCellWriter::SetField(SColumn &column, int fieldId, const QString &dateFormat, int builtInType) const
{
    // A field ID of zero looks up nothing, so only a built-in type can give it a definition.
    const CCmnRegFieldDef *def = fieldId ? m_Reg.GetFieldsSettings().FindFieldDef(fieldId) : nullptr;
    if (!def && builtInType >= 0) {
        column.m_BuiltIn = CCmnRegFieldDef(builtInType, CCmnRegFieldDef::kDefaultFlags);
        def = &column.m_BuiltIn;
    }
    if (!def)
        return;
    column.m_Source = SourceField;
    column.m_FieldId = fieldId;
    column.m_Def = def;
    column.m_ValueKind = def->ValueKind();
    column.m_Make = def->ExportTextsMaker(CmnExportCellValueText);
    // A text field without letter case conversion: its stored text is the cell itself.
    column.m_PlainText = def->m_Type == CmnRegFieldText && def->m_TextLetterCase == CmnLetterCaseNone;
    column.m_Format = def->GetColumnType();
    switch (def->m_Type) {
    case CmnRegFieldDate:
        column.m_Kind = KindDate;
        column.m_Format.m_Text = dateFormat;
        column.m_InLocale = m_LocaleDates && m_LocaleDates->IsValid();
        break;
    case CmnRegFieldInteger:
    case CmnRegFieldNumber:
    case CmnRegFieldPercentage:
        column.m_Kind = KindNumber;
        break;
    default:
        column.m_Kind = KindText;
        break;
    }
}

void CBioImportCellWriter::SetKey(SColumn &column, const CBioImportCols &cols, const CBioImportUserFields &fields) const
{
    if (fields.KeyField()) {
        SetField(column, fields.KeyField(), cols.m_DateFormat);
    } else if (cols.IndexOfField(BioImportFieldName) < 0) {
        column.m_Source = SourceName;
    }
    if (column.m_Source != SourceNone)
        column.m_Kind = KindKey;
}

const QString &CBioImportCellWriter::Write(const CBioRegRecord &record, qsizetype c)
{
    // Keys, names and sexes, most of the cells written, are answered here:
    // the stored fields' texts need a frame several times this one's cost.
    const SColumn &column = m_Columns[size_t(c)];
    const CBioRegRecord *animal = &record;
    if (column.m_Whose != Own) {
        const int parent = column.m_Whose == Sire ? record.m_Sire : record.m_Dam;
        // A parent index of zero or below means no parent, and a missing record is treated alike:
        // both write an empty cell.
        animal = parent > 0 ? m_Reg.GetBioRecord(parent) : nullptr;
    }
    CCmnRegExportCellTexts &texts = m_Texts[size_t(c)];
    if (!animal) {
        texts.SetEmpty();
        // The texts now hold the empty cell, so any texts kept from an earlier empty value no
        // longer stand.
        m_NothingMade[size_t(c)] = false;
        return texts.Value();
    }
    switch (column.m_Source) {
    case SourceField:
        return WriteField(*animal, c);
    case SourceName:
        // As the export writes the name columns: the name where it lies.
        texts.SetShared(animal->m_Name, animal->m_Name);
        break;
    case SourceSex: {
        // Any sex outside 0 to 2 is clamped into that range; each of the three texts is made on
        // first use and kept.
        QString &text = m_SexTexts[std::clamp(animal->m_Sex, 0, 2)];
        if (text.isEmpty())
            text = animal->SexText(BioTermOneLetter);
        texts.SetShared(text, text);
        break;
    }
    case SourceNone:
        texts.SetEmpty();
        break;
    }
    return texts.Value();
}

const QString &CBioImportCellWriter::WriteField(const CBioRegRecord &animal, qsizetype c)
{
    const SColumn &column = m_Columns[size_t(c)];
    CCmnRegExportCellTexts &texts = m_Texts[size_t(c)];
    // The record's own search, its value set in place: a new variant for
    // every cell cost more than the cell's text.
    const CCmnRegRecordValues &values = animal.StoredValues();
    const qsizetype at = values.Find(column.m_FieldId, column.m_ValueKind);
    // A column the rows leave empty writes the same texts of no value on each
    // of them: those made last stand, as long as nothing else was written since.
    const bool nothing = at < 0 && !column.m_InLocale;
    // Example: a user field empty on 1,000 rows runs the maker once; the other 999 return the same
    // texts.
    if (nothing && m_NothingMade[size_t(c)])
        return texts.Value();
    m_NothingMade[size_t(c)] = false;
    // A stored text is its own cell, as the export's maker hands it over:
    // shared without a variant.
    if (column.m_PlainText && at >= 0 && values.TextAt(at, m_HeldTexts[size_t(c)])) {
        texts.SetShared(m_HeldTexts[size_t(c)], m_HeldTexts[size_t(c)]);
        return texts.Value();
    }
    QVariant &value = m_Values[size_t(c)];
    // A row without a value clears the value left from the row before, so that it is not written
    // again.
    if (at >= 0)
        values.AssignTo(at, value);
    else if (value.isValid())
        value = QVariant();
    if (column.m_InLocale) {
        QString &text = m_LocaleDateTexts[size_t(c)];
        // Without a stored value, value<CCmnDate>() gives an empty date, which the locale writer
        // writes as such.
        text = m_LocaleDates->Write(value.value<CCmnDate>());
        texts.SetShared(text, text);
        return texts.Value();
    }
    if (column.m_Kind == KindDate && value.metaType() == QMetaType::fromType<CCmnDate>()) {
        const CCmnDate date = value.value<CCmnDate>();
        std::optional<CCmnDate> &made = m_DatesMade[size_t(c)];
        // Rows sharing a birth date run the maker once: the first row makes the texts, and each
        // next row with an equal date returns them. An empty date is made again each time.
        if (!date.IsEmpty() && made && *made == date)
            return texts.Value();
        column.m_Make(*column.m_Def, value, column.m_Format, texts);
        made = date;
        return texts.Value();
    }
    // The texts are about to come from something other than a date, so the kept date no longer
    // describes them.
    m_DatesMade[size_t(c)].reset();
    column.m_Make(*column.m_Def, value, column.m_Format, texts);
    // Set only after the maker ran, so the next empty cell knows these texts are of no value.
    m_NothingMade[size_t(c)] = nothing;
    return texts.Value();
}

CCmnDate CBioImportCellWriter::Date(const CBioRegRecord &record, qsizetype c) const
{
    const SColumn &column = m_Columns[size_t(c)];
    // Only the animal's own stored date fields give a date; parents' columns and names give an
    // empty one.
    if (column.m_Kind != KindDate || column.m_Source != SourceField || column.m_Whose != Own)
        return CCmnDate();
    const CCmnRegRecordValues &values = record.StoredValues();
    const qsizetype at = values.Find(column.m_FieldId, column.m_ValueKind);
    if (at < 0)
        return CCmnDate();
    QVariant value;
    values.AssignTo(at, value);
    return value.metaType() == QMetaType::fromType<CCmnDate>() ? value.value<CCmnDate>() : CCmnDate();
}

int CBioImportCellWriter::Sex(const CBioRegRecord &record)
{
    return record.m_Sex;
}

void CBioImportCellWriter::Prefetch(const CBioRegRecord *afterNext)
{
    for (SParentColumn &column : m_ParentColumns) {
        // The parent asked for a row before: its record has come, and shows
        // where its values or its name's letters lie.
        if (const CBioRegRecord *next = column.m_Asked; next && column.m_Source == SourceField) {
            CCmnRegRecordValueFinder::Prefetch(nullptr, next);
        } else if (next && column.m_Source == SourceName) {
#if defined(__GNUC__)
            __builtin_prefetch(next->m_Name.constData());
#endif
        }
        // A null afterNext clears every asked record, so the next call touches nothing.
        const int parent = !afterNext ? 0 : column.m_Whose == Sire ? afterNext->m_Sire : afterNext->m_Dam;
        column.m_Asked = parent > 0 ? m_Reg.GetBioRecord(parent) : nullptr;
        if (!column.m_Asked)
            continue;
        if (column.m_Source == SourceField) {
            CCmnRegRecordValueFinder::Prefetch(column.m_Asked, nullptr);
        } else {
#if defined(__GNUC__)
            // Only the record's name member is fetched here; the letters it points to are fetched
            // on the next call.
            __builtin_prefetch(&column.m_Asked->m_Name);
#endif
        }
    }
}
