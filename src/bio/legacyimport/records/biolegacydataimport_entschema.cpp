/*
 * Builds and queries the layout of one record kind. Reset empties it, then SetVersions and the Add
 * calls fill the group lists, the list of stored fields and the type-word table, and Finish builds
 * the id index of every list and marks the schema built. AddGroupField records an id in its group
 * and, unless it is flagged as not stored, in the stored list, whose order gives each field its
 * value slot. CreateFieldValue then makes a typed null value from group membership, and
 * ApplyBooleanDefaults fills empty boolean slots from the default bits of their type words.
 */
#include "biolegacydataimport_entschema.h"

#include "biolegacydataimport_ent.h"

void CBioLegacyDataImport_EntSchema::Reset()
{
    // Every list is cleared and every type word is zeroed, so the schema can be refilled for
    // another file; IsBuilt stays false until Finish runs again.
    m_Dictionary.Clear();
    m_AllStored.Clear();
    for (auto &group : m_Groups)
        group.Clear();
    m_TypeWords.fill(0);
    m_Newest = m_Threshold = 0;
    m_RecordKindByte = 0;
    m_Built = false;
}

void CBioLegacyDataImport_EntSchema::SetVersions(quint8 newest, quint8 threshold)
{
    m_Newest = newest;
    m_Threshold = threshold;
}

void CBioLegacyDataImport_EntSchema::AddField(int id, qint32 typeWord)
{
    // Ids outside 0 to 480 are dropped without notice, since they would index past the type-word
    // table.
    if (id < 0 || id > CBioLegacyDataImport_FieldIdSet::kMaxFieldId)
        return;
    // A repeated id is appended to the stored list again, but IndexOf still reports its first
    // place; the type word of the later call replaces the earlier one.
    if (!(typeWord & kBioLegacyNotStored))
        m_AllStored.Add(id);
    m_TypeWords[size_t(id)] = typeWord;
}

void CBioLegacyDataImport_EntSchema::AddGroupField(EBioLegacyGroup group, int id, qint32 typeWord)
{
    if (id < 0 || id > CBioLegacyDataImport_FieldIdSet::kMaxFieldId)
        return;
    // The group gets the id before AddField runs, so a field flagged as not stored still counts as
    // a member of its group even though it has no value slot.
    m_Groups[size_t(group)].Add(id);
    AddField(id, typeWord);
}

void CBioLegacyDataImport_EntSchema::Finish()
{
    // Fields added after this point still reach the indexes, because FieldIdSet::Add fills the
    // index entry of a new id once an index exists.
    m_Dictionary.BuildIndex();
    m_AllStored.BuildIndex();
    for (auto &group : m_Groups)
        group.BuildIndex();
    m_Built = true;
}

qint32 CBioLegacyDataImport_EntSchema::TypeWord(int id) const
{
    // An id out of range reads as 0, a type word with no bits set.
    return id >= 0 && id <= CBioLegacyDataImport_FieldIdSet::kMaxFieldId ? m_TypeWords[size_t(id)] : 0;
}

std::unique_ptr<CBioLegacyDataImport_FieldVal> CBioLegacyDataImport_EntSchema::CreateFieldValue(int id) const
{
    std::unique_ptr<CBioLegacyDataImport_FieldVal> value;
    // The order of these tests picks the class when an id sits in two groups; an id in no group
    // gives null and no field id is set.
    if (Group(BioLegacyGroupTexts).Contains(id))
        value = std::make_unique<CBioLegacyDataImport_TextFieldVal>();
    else if (Group(BioLegacyGroupBooleans).Contains(id))
        value = std::make_unique<CBioLegacyDataImport_BOOLFieldVal>();
    else if (Group(BioLegacyGroupDates).Contains(id))
        value = std::make_unique<CBioLegacyDataImport_DateFieldVal>();
    else if (Group(BioLegacyGroupReferences).Contains(id))
        value = std::make_unique<CBioLegacyDataImport_RefFieldVal>();
    else if (Group(BioLegacyGroupCurrency).Contains(id))
        value = std::make_unique<CBioLegacyDataImport_CurrencyFieldVal>();
    else if (Group(BioLegacyGroupTimes).Contains(id))
        value = std::make_unique<CBioLegacyDataImport_TimeOfDayFieldVal>();
    else if (Group(BioLegacyGroupIntegers).Contains(id))
        value = std::make_unique<CBioLegacyDataImport_IntFieldVal>();
    if (value)
        value->SetFieldId(id);
    return value;
}

bool CBioLegacyDataImport_EntSchema::ApplyBooleanDefaults(CBioLegacyDataImport_Ent &entity) const
{
    bool changed = false;
    for (const int id : m_AllStored.Ids()) {
        const CBioLegacyDataImport_FieldVal *found = entity.FindValue(id);
        // Fields that already hold a value are skipped, and so are fields that are not booleans; a
        // missing value counts the same as a null one.
        if ((found && !found->IsNull()) || !Group(BioLegacyGroupBooleans).Contains(id))
            continue;
        const qint32 type = TypeWord(id);
        if (!(type & (kBioLegacyDefaultFalse | kBioLegacyDefaultTrue)))
            continue;
        auto *value = static_cast<CBioLegacyDataImport_BOOLFieldVal *>(entity.GetValue(id));
        if (!value || value->Kind() != EBioLegacyValueKind::Bool)
            continue;
        // DefaultFalse wins when both bits are set: a type word of 0x00060000 gives false, and
        // 0x00040000 gives true.
        value->value = (type & kBioLegacyDefaultFalse) == 0;
        value->SetNull(false);
        changed = true;
    }
    return changed;
}
