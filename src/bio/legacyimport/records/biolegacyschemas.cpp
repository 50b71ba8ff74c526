/*
 * Builds the shared per-kind record schemas from the text tables. A builder picks a table and
 * keeps each parsed row whose flag condition holds; for the groups and the unstored list, the
 * row's version range must also include the table's newest version. It then sets the kind byte and
 * finishes the schema, whether or not a table was found. Conditions and the product choice both
 * read the configuration flags, so those must be set for the file before any builder runs.
 */
#include "biolegacyschemas.h"

#include "biolegacyconfigflags.h"
#include "biolegacydataimport_ent.h"
#include "biolegacyschematables.h"

#include <array>

namespace {

void AddHeldRows(CBioLegacyDataImport_EntSchema &schema, const char *text, const CBioLegacySchemaTable &table,
                 int group)
{
    // Only the boolean group is parsed with the table's false default for missing booleans.
    const bool booleans = group == BioLegacyGroupBooleans;
    for (const CBioLegacyFieldRow &row : LegacyParseFieldRows(text, table, booleans)) {
        // E.g. in the showing table, whose newest version is 10,
        // "190[HAS_SHOWING_BOS&CONFIG_DOG]@4-9" is dropped and "190[HAS_SHOWING_BOS]@10" kept, so
        // 190 is added once.
        if (!row.HeldBy(table.newestVersion) || !BioLegacyConfigConditionHolds(row.condition))
            continue;
        // A negative group stands for the unstored list.
        if (group < 0)
            schema.AddUnstoredField(row.id, row.typeWord);
        else
            schema.AddGroupField(EBioLegacyGroup(group), row.id, row.typeWord);
    }
}

void BuildFromTable(int kind, const CBioLegacySchemaTable *table, quint8 kindByte)
{
    CBioLegacyDataImport_EntSchema &schema = LegacySchemaOfKind(kind);
    // A built schema is reset first, so rebuilding after the flags change starts from empty.
    if (schema.IsBuilt())
        schema.Reset();
    if (table) {
        // Dictionary rows are not checked against any version.
        for (const CBioLegacyFieldRow &row : LegacyParseFieldRows(table->dictionary, *table, false)) {
            if (BioLegacyConfigConditionHolds(row.condition))
                schema.DictionaryFields().Add(row.id);
        }
        schema.SetVersions(table->newestVersion, table->thresholdVersion);
        for (int group = 0; group < BioLegacyGroupCount; ++group)
            AddHeldRows(schema, table->groups[group], *table, group);
        AddHeldRows(schema, table->unstored, *table, -1);
    }
    // The byte comes from the caller, so a schema left without a table still gets it.
    schema.SetRecordKindByte(kindByte);
    schema.Finish();
}

// Contacts and animals exist in both products; a file of neither gets empty schemas.
void BuildProductSchema(int kind, quint8 kindByte)
{
    const CBioLegacySchemaTable *table = nullptr;
    // Halvane is checked first, so it wins if both flags are set.
    if (BioLegacyConfigFlagIsSet("APP_HV"))
        table = LegacySchemaTable(kind, false);
    else if (BioLegacyConfigFlagIsSet("APP_DM"))
        table = LegacySchemaTable(kind, true);
    BuildFromTable(kind, table, kindByte);
}

void BuildHalvaneSchema(int kind)
{
    const CBioLegacySchemaTable *table = LegacySchemaTable(kind, false);
    BuildFromTable(kind, table, table->recordKindByte);
}

} // namespace

CBioLegacyDataImport_EntSchema &LegacySchemaOfKind(int kind)
{
    static std::array<CBioLegacyDataImport_EntSchema, BioLegacyKindCount> schemas;
    // Index 0 is never handed out.
    if (kind < 1 || kind >= BioLegacyKindCount)
        kind = BioLegacyKindContact;
    return schemas[size_t(kind)];
}

void BuildLegacyContactSchema()
{
    BuildProductSchema(BioLegacyKindContact, 130);
}

void BuildLegacyAnimalSchema()
{
    BuildProductSchema(BioLegacyKindAnimal, 129);
}

void BuildLegacyMatingSchema()
{
    BuildHalvaneSchema(BioLegacyKindMating);
}

void BuildLegacyJabRecSchema()
{
    BuildHalvaneSchema(BioLegacyKindJabRec);
}

void BuildLegacyTrialMatingSchema()
{
    BuildHalvaneSchema(BioLegacyKindTrialMating);
}

void BuildLegacyVetRecSchema()
{
    BuildHalvaneSchema(BioLegacyKindVetRec);
}

void BuildLegacyApptSchema()
{
    BuildHalvaneSchema(BioLegacyKindAppt);
}

void BuildLegacyAcctSchema()
{
    BuildHalvaneSchema(BioLegacyKindAcct);
}

void BuildLegacyShowingSchema()
{
    BuildHalvaneSchema(BioLegacyKindShowing);
}
