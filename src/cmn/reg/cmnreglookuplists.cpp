/*
 * Keeps the register's drop-down lists: one lookup entry per field, each with an optional private
 * list, plus shared lists named by key that several fields can feed. Rebuild either clears
 * everything and fills every list from all records, or compares the new field definitions with the
 * stored ones and refills only the lists that change. FillLookupLists does the filling and spreads
 * lists over threads for large registers. Update feeds an added or replaced record into the lists
 * of the fields that NoteFeedingFields recorded, so that list must be renewed after any change to
 * the fields, which Rebuild does as its last step.
 */
#include "cmnreglookuplists.h"

#include "cmnbackgroundrelease.h"
#include "cmnparallelfor.h"
#include "cmnreg.h"
#include "cmnregfieldssettings.h"
#include "cmnregrecord.h"

#include <QSet>

#include <algorithm>
#include <vector>

namespace {

// The system fields, then the user fields, with their definitions.
QList<QPair<int, CCmnRegFieldDef>> ListedFields(const CCmnRegFieldsSettings &settings)
{
    // System fields come first and user fields after, and Rebuild walks them in that order.
    QList<QPair<int, CCmnRegFieldDef>> fields;
    for (const CCmnRegField &field : settings.GetSystemFields())
        fields.append({field.m_Id, field.m_Def});
    for (const auto &item : settings.GetUserFields().m_Items)
        fields.append({item.second.m_Id, item.second.m_Def});
    return fields;
}

// Records of a register at the least whose lists are filled on several
// threads, one list a thread.
constexpr qsizetype kLookupRecordsForThreads = 20000;

// One list to fill and the fields that feed it.
struct SLookupFill
{
    CCmnRegLookupList *m_List = nullptr;
    QList<int> m_FieldIds;
};

// Fills each list from every record. The lists are apart and the records only
// read, so a large register fills them side by side.
void FillLookupLists(const CCmnReg &reg, const std::vector<SLookupFill> &fills)
{
    if (fills.empty())
        return;
    const QVector<int> ids = reg.GetRecordIds();
    // With 20000 records or more, each chunk handed to CmnParallelFor holds one list, so lists can
    // fill side by side. Below that, one chunk holds every list. For example, 5 lists over 1000
    // records give a chunk size of 5, which is all of them at once.
    const qsizetype perThread = ids.size() >= kLookupRecordsForThreads ? 1 : qsizetype(fills.size());
    CmnParallelFor(qsizetype(fills.size()), perThread, [&](qsizetype begin, qsizetype end) {
        for (qsizetype at = begin; at < end; ++at) {
            const SLookupFill &fill = fills[size_t(at)];
            for (const int id : ids) {
                // An id that no longer resolves to a record is skipped.
                if (const CCmnRegRecord *record = reg.GetRecord(id)) {
                    // A shared list fed by several fields takes each of those fields' values from
                    // the same record.
                    for (const int fieldId : fill.m_FieldIds)
                        fill.m_List->AddRecordValue(*record, fieldId);
                }
            }
        }
    });
}

} // namespace

void CCmnRegLookupLists::Clear()
{
    // A large register's lists hold a few texts for each of a million values:
    // another thread lets go of them.
    qsizetype values = 0;
    // Counts stored and pending values, as the size hint the background release is given.
    const auto count = [&values](const CCmnRegLookupList &list) {
        values += list.m_List.Items().size() + list.m_List.PendingCount();
    };
    for (const CCmnRegFieldLookup &field : std::as_const(m_Fields))
        count(field.m_Own);
    for (const CCmnRegLookupList &list : std::as_const(m_Shared))
        count(list);
    // Both tables go to the other thread in one pair; the clears below put the moved-from members
    // back into a known empty state.
    CCmnBackgroundRelease::Release(std::pair(std::move(m_Fields), std::move(m_Shared)), values);
    m_Fields.clear();
    m_Shared.clear();
    // The feeding fields named entries that are now gone.
    m_FeedingFields.clear();
}

void CCmnRegLookupLists::NoteFeedingFields()
{
    m_FeedingFields.clear();
    for (auto it = m_Fields.cbegin(); it != m_Fields.cend(); ++it) {
        // Only fields with a private list or some shared key feed anything; Update never visits
        // the others.
        if (it->HasPrivateList() || !it->m_SharedKeys.isEmpty())
            m_FeedingFields.append(it.key());
    }
}

CCmnRegLookupList *CCmnRegLookupLists::FindSharedList(const QString &name)
{
    // The name is turned into the key form the shared table is indexed by.
    const auto it = m_Shared.find(CmnRegLookupListKey(name));
    return it == m_Shared.end() ? nullptr : &it.value();
}

CCmnRegFieldLookup *CCmnRegLookupLists::FindField(int fieldId)
{
    const auto it = m_Fields.find(fieldId);
    return it == m_Fields.end() ? nullptr : &it.value();
}

void CCmnRegLookupLists::AddToLists(CCmnRegFieldLookup &entry, int fieldId, const CCmnRegRecord &record)
{
    if (CCmnRegLookupList *own = entry.PrivateList())
        own->AddRecordValue(record, fieldId);
    for (const QString &key : std::as_const(entry.m_SharedKeys)) {
        // A key whose shared list does not exist is skipped.
        const auto shared = m_Shared.find(key);
        if (shared != m_Shared.end())
            shared->AddRecordValue(record, fieldId);
    }
}

void CCmnRegLookupLists::Update(const CCmnRegRecord *record, const CCmnRegRecord *newRecord, int mode)
{
    // Only an added record (mode 0) or a replaced record's new version (mode 1) brings values; a
    // deletion or any other mode changes nothing, since lists only grow.
    const CCmnRegRecord *source = mode == RecordAdded ? record : mode == RecordReplaced ? newRecord : nullptr;
    if (!source)
        return;
    for (const int fieldId : std::as_const(m_FeedingFields)) {
        // A field dropped from the table since the feeding fields were noted is skipped.
        if (const auto it = m_Fields.find(fieldId); it != m_Fields.end())
            AddToLists(it.value(), fieldId, *source);
    }
}

void CCmnRegLookupLists::ReserveValues(int fieldId, qsizetype values)
{
    const auto it = m_Fields.find(fieldId);
    if (it == m_Fields.end())
        return;
    if (CCmnRegLookupList *own = it->PrivateList())
        own->Reserve(values);
    for (const QString &key : std::as_const(it->m_SharedKeys)) {
        if (const auto shared = m_Shared.find(key); shared != m_Shared.end())
            shared->Reserve(values);
    }
}

QHash<QString, QList<int>> CCmnRegLookupLists::FeedersByKey() const
{
    QHash<QString, QList<int>> feeders;
    for (auto it = m_Fields.cbegin(); it != m_Fields.cend(); ++it) {
        // Each key maps to the ids of the fields that feed it. The ids are sorted so that two maps
        // can be compared regardless of hash order.
        for (const QString &key : it->m_SharedKeys)
            feeders[key].append(it.key());
    }
    for (QList<int> &ids : feeders)
        std::sort(ids.begin(), ids.end());
    return feeders;
}

void CCmnRegLookupLists::Rebuild(const CCmnRegFieldsSettings &settings, const CCmnReg &reg, bool fullRescan)
{
    const QList<QPair<int, CCmnRegFieldDef>> fields = ListedFields(settings);
    // The full path refills everything and then still runs the pass below, which compares against
    // the definitions it has just set.
    if (fullRescan) {
        Clear();
        for (const auto &field : fields) {
            CCmnRegFieldLookup &entry = m_Fields[field.first];
            entry.SetDefinition(field.second);
            for (const QString &key : std::as_const(entry.m_SharedKeys))
                m_Shared[key];
        }
        std::vector<SLookupFill> fills;
        for (auto it = m_Fields.begin(); it != m_Fields.end(); ++it) {
            if (CCmnRegLookupList *own = it->PrivateList())
                fills.push_back({own, {it.key()}});
        }
        // Fields are grouped by key so that each shared list is filled once, from all of its
        // feeders together.
        const QHash<QString, QList<int>> feeders = FeedersByKey();
        for (auto it = feeders.cbegin(); it != feeders.cend(); ++it)
            fills.push_back({&m_Shared[it.key()], it.value()});
        FillLookupLists(reg, fills);
    }

    // Feeders as they stood before any definition is changed, to detect keys whose set of feeders
    // changes.
    const QHash<QString, QList<int>> before = FeedersByKey();
    QSet<int> refillOwn;
    QSet<QString> refillShared;
    for (const auto &field : fields) {
        const auto existing = m_Fields.find(field.first);
        // A new field is marked for an own refill, and the refill loop skips it when it has no
        // private list. Its shared keys are caught below, either as new lists or as keys whose
        // feeders changed.
        if (existing == m_Fields.end()) {
            m_Fields[field.first].SetDefinition(field.second);
            refillOwn.insert(field.first);
            continue;
        }
        // An unchanged definition refills nothing.
        if (existing->m_Def == field.second)
            continue;
        // A private list goes only with a text field that carries the private-list flag.
        const bool nowPrivate = field.second.m_Type == CmnRegFieldText
                                && (field.second.m_Flags & CmnRegFieldPrivateList);
        // A field that newly gets a private list has that list emptied and then filled from every
        // record.
        if (nowPrivate && !existing->HasPrivateList()) {
            existing->m_Own.m_List.Clear();
            refillOwn.insert(field.first);
        }
        // Called before SetDefinition, while the entry still holds the old definition to compare
        // against.
        for (const QString &key : existing->NewSharedListKeys(field.second))
            refillShared.insert(key);
        existing->SetDefinition(field.second);
    }
    const QHash<QString, QList<int>> after = FeedersByKey();
    // Shared lists that no field feeds any more are dropped.
    m_Shared.removeIf([&after](const auto &shared) { return !after.contains(shared.key()); });
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        // A key that is newly needed gets an empty list and a fill.
        if (!m_Shared.contains(it.key())) {
            m_Shared[it.key()];
            refillShared.insert(it.key());
        } else if (before.contains(it.key()) && before.value(it.key()) != it.value()) {
            refillShared.insert(it.key());
        }
    }
    // Emptied so that the fill starts from no values.
    for (const QString &key : std::as_const(refillShared))
        m_Shared[key].m_List.Clear();
    std::vector<SLookupFill> fills;
    for (const int fieldId : std::as_const(refillOwn)) {
        // Fields marked for a refill that ended up with no private list are skipped.
        if (CCmnRegLookupList *own = m_Fields[fieldId].PrivateList())
            fills.push_back({own, {fieldId}});
    }
    for (const QString &key : std::as_const(refillShared))
        fills.push_back({&m_Shared[key], after.value(key)});
    FillLookupLists(reg, fills);
    // Definitions have changed, so the fields Update visits are noted afresh.
    NoteFeedingFields();
}
