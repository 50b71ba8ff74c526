/*
 * Holds the code shared by a record tab and a record dialog that show register fields.
 * CreateFieldEditors builds one editor per field it can find a definition for. ShowRecordValues
 * fills those editors with display text, and ExchangeValues loads values from a record or saves
 * them to it. On load, each item remembers the stored entry and the editor's state. On save, an
 * editor whose state has not changed gets the loaded entry put back instead of the editor's value,
 * so an untouched field keeps its exact kind and value. Identity and special fields are only ever
 * displayed and are never written.
 */
#include "cmnregrecordfieldstabordialogmixin.h"

#include "cmndataexchange.h"
#include "cmnreg.h"
#include "cmnregfieldeditor.h"
#include "cmnregrecord.h"
#include "cmnregvaluekind.h"

#include <optional>

namespace {

// Returns the first stored entry for the field, or nullopt when the record holds no entry for it.
std::optional<CCmnRegFieldValue> StoredValue(const CCmnRegRecord &record, int fieldId)
{
    for (const CCmnRegStoredValue &stored : record.GetValues()) {
        if (stored.m_FieldId == fieldId)
            return stored.m_Value;
    }
    return std::nullopt;
}

// Puts the entry the load found back, in its place and kind, when an earlier
// save that failed further on had changed it.
void RestoreStoredValue(CCmnRegRecord &record, const CCmnRegFieldEditItem &item)
{
    const std::optional<CCmnRegFieldValue> now = StoredValue(record, item.m_FieldId);
    // If the field had no entry at load time, any entry now present can only have come from an
    // earlier save, so it is removed.
    if (!item.m_HadStoredValue) {
        if (now)
            record.RemoveValue(item.m_FieldId);
        return;
    }
    const CCmnRegFieldValue &loaded = item.m_LoadedStoredValue;
    // The entry is rewritten only when its kind or value differs from what the load found.
    if (!now || now->m_Kind != loaded.m_Kind || now->m_Value != loaded.m_Value)
        record.SetValue(item.m_FieldId, loaded.m_Kind, loaded.m_Value);
}

// A number past 32 bits goes under the 64-bit kind, which every integer read finds.
int KindToStore(int kind, const QVariant &value)
{
    // Only the integer kind is promoted, and only when the value arrives as a LongLong; every
    // other kind passes through unchanged.
    return kind == CmnRegValueInteger && value.typeId() == QMetaType::LongLong ? int(CmnRegValueInteger64) : kind;
}

} // namespace

void CCmnRegRecordFieldsTabOrDialogMixin::CreateFieldEditors(int flags, CCmnReg *reg, const QList<int> &fieldIds,
                                                             const QHash<int, int> &columnStarts, QWidget *parent)
{
    m_Reg = reg;
    m_FieldIds = fieldIds;
    m_ColumnStarts = columnStarts;
    if (!reg)
        return;
    // Identity and special fields get help names only with HelpNames. System and user fields also
    // get them with HelpNamesIfEditable, but only when the mixin is editable.
    const bool builtInHelp = flags & HelpNames;
    const bool fieldHelp = m_Editable ? (flags & (HelpNamesIfEditable | HelpNames)) : (flags & HelpNames);
    const CCmnRegFieldsSettings &settings = reg->GetFieldsSettings();
    for (int fieldId : fieldIds) {
        const CCmnRegFieldDef *def = nullptr;
        QString label;
        bool editable = false;
        bool help = fieldHelp;
        // Identity and special fields always stay read-only, whereas system and user fields follow
        // m_Editable.
        if (reg->IsIdentityField(fieldId)) {
            def = reg->FindIdentityFieldDef(fieldId);
            label = reg->GetIdentityFieldLabel(fieldId, false);
            help = builtInHelp;
        } else if (reg->IsSpecialField(fieldId)) {
            def = settings.FindFieldDef(fieldId);
            label = reg->GetSpecialFieldLabel(fieldId, false);
            help = builtInHelp;
        } else if (reg->IsSystemField(fieldId)) {
            def = settings.FindFieldDef(fieldId);
            label = reg->GetSystemFieldLabel(fieldId, false);
            editable = m_Editable;
        } else if (settings.IndexOfUserField(fieldId) >= 0) {
            def = settings.FindFieldDef(fieldId);
            label = reg->GetUserFieldLabel(fieldId);
            editable = m_Editable;
        }
        // An id that matches no category, or that has no definition, gets no editor, so m_Items
        // can hold fewer entries than m_FieldIds.
        if (!def)
            continue;
        CCmnRegFieldEditItem item;
        item.m_FieldId = fieldId;
        item.m_Def = *def;
        const QString helpName = help ? reg->GetFieldInternalName(fieldId) : QString();
        // A lookup list is attached only to editable editors.
        CCmnRegFieldLookup *lookup = editable ? reg->GetLookupLists().FindField(fieldId) : nullptr;
        CmnRegCreateFieldEditor(*def, item.m_Widgets, editable, label, helpName, &reg->GetLookupLists(), lookup,
                                parent);
        // Only whether the id is present in columnStarts counts; the number stored against it is
        // never read.
        item.m_Widgets.m_ColumnStart = columnStarts.contains(fieldId);
        m_ColumnRows.append(item.m_Widgets);
        m_Items.append(item);
    }
}

bool CCmnRegRecordFieldsTabOrDialogMixin::IsDisplayOnly(int fieldId) const
{
    return m_Reg->IsIdentityField(fieldId) || m_Reg->IsSpecialField(fieldId);
}

void CCmnRegRecordFieldsTabOrDialogMixin::ShowValue(const CCmnRegFieldEditItem &item, int recordId, int mode) const
{
    // The text and the HTML are each passed on only when the substitution provides that form; a
    // missing form arrives as nullopt.
    const CCmnRegSubstitution value = m_Reg->GetFieldSubstitution(recordId, item.m_FieldId, 3, mode);
    item.m_Widgets.ShowSubstitution(
        (value.m_Forms & CCmnRegSubstitution::FormText) ? std::optional(value.m_Text) : std::nullopt,
        (value.m_Forms & CCmnRegSubstitution::FormHtml) ? std::optional(value.m_Html) : std::nullopt);
}

void CCmnRegRecordFieldsTabOrDialogMixin::ShowRecordValues(int recordId)
{
    if (!m_Reg)
        return;
    // Mode 2: the one-line form, as a panel row has room for.
    for (const CCmnRegFieldEditItem &item : std::as_const(m_Items))
        ShowValue(item, recordId, 2);
}

bool CCmnRegRecordFieldsTabOrDialogMixin::ExchangeValues(CCmnDataExchange &exchange, int recordId,
                                                         CCmnRegRecord *record)
{
    // With nothing to exchange the method reports success, so the caller goes on as normal.
    if (!m_Reg || !record)
        return true;
    for (CCmnRegFieldEditItem &item : m_Items) {
        if (IsDisplayOnly(item.m_FieldId)) {
            if (!exchange.m_Save)
                ShowValue(item, recordId, 3);
            continue;
        }
        const int kind = item.m_Def.ValueKind();
        QVariant value = record->GetValue(item.m_FieldId, kind);
        // A failure stops the loop right there. On save, the items before it may already have been
        // written; a later save restores any of them left untouched.
        if (!CmnRegExchangeFieldEditor(item.m_Def, exchange, value, item.m_Widgets))
            return false;
        if (!exchange.m_Save) {
            const std::optional<CCmnRegFieldValue> stored = StoredValue(*record, item.m_FieldId);
            item.m_HadStoredValue = stored.has_value();
            item.m_LoadedStoredValue = stored.value_or(CCmnRegFieldValue());
            item.m_LoadedState = CmnRegFieldEditorState(item.m_Widgets);
        } else if (CmnRegFieldEditorState(item.m_Widgets) == item.m_LoadedState) {
            RestoreStoredValue(*record, item);
        } else {
            // The kind is derived from the value the editor produced, so a large integer is stored
            // under the 64-bit kind.
            record->SetValue(item.m_FieldId, KindToStore(kind, value), value);
        }
    }
    return true;
}
