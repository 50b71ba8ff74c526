#include "bioreg.h"

#include "bioimportcelltext.h"

#include "cmnexportprogress.h"

#include "biobuiltinfields.h"
#include "bioinbreedingcalculator.h"
#include "bioinbreedingpass.h"
#include "bioregrecord.h"
#include "biosteprelay.h"
#include "bioterminology.h"
#include "bioterminologysettings.h"
#include "cmnbackgroundrelease.h"
#include "cmnbytecursor.h"
#include "cmndatastream.h"
#include "cmnexportprogress.h"
#include "cmnhtmlescape.h"
#include "cmnmappedpath.h"
#include "cmnnumbertext.h"
#include "cmnregexportcelltexts.h"
#include "cmnregindexlistmodel.h"

#include <QDataStream>
#include <QFileInfo>

#include <algorithm>
#include <numeric>
#include <utility>

namespace {

constexpr int kNameField = -101;
constexpr quint8 kRegisterTag = 99;
constexpr quint8 kRegisterVersion = 0;
constexpr quint8 kRecordTag = 98;
constexpr quint8 kRecordVersion = 0;

const CBioRegRecord &Animal(const CCmnRegRecord &record)
{
    return static_cast<const CBioRegRecord &>(record);
}

CCmnRegFieldDef NameFieldDef()
{
    CCmnRegFieldDef def;
    def.m_Flags &= ~quint32(CmnRegFieldPrivateList);
    return def;
}

} // namespace

CBioReg::CBioReg(const CCmnRegFieldsSettings &initialFieldsSettings)
    : m_InitialFieldsSettings(initialFieldsSettings)
{
    ApplyInitialFieldsSettings();
}

CBioReg::~CBioReg() = default;

void CBioReg::ApplyInitialFieldsSettings()
{
    SetFieldsSettings(m_InitialFieldsSettings, false);
    AddIdentityField(kNameField, NameFieldDef());
    AddIdField();
}

void CBioReg::Reset()
{
    Clear();
    ClearIndexLists();
    m_ParentIndex.Clear();
    m_InbreedingSettings = CBioInbreedingSettings();
    m_NameDisplaySettings.Reset();
    // A large register's offspring lists, one for each parent, go with its records.
    const qsizetype parents = m_Offspring.size();
    CCmnBackgroundRelease::Release(std::exchange(m_Offspring, {}), parents);
    m_OffspringValid = false;
    RestartInbreedingPass();
    m_ReadRepairs.clear();
    ApplyInitialFieldsSettings();
}

CCmnReg::CRecordPtr CBioReg::CreateRecord()
{
    // One allocation for the record and its count: a register is read a record at a time.
    return QSharedPointer<CBioRegRecord>::create(this);
}

void CBioReg::BeginBulkImport()
{
    RemoveAllRecords();
    ClearIndexLists();
    ClearLookupLists();
    m_ParentIndex.Clear();
    InvalidateOffspring();
}

void CBioReg::EndBulkImport()
{
    InvalidateOffspring();
    RebuildIndexLists();
    RebuildParentIndex();
}

void CBioReg::InvalidateOffspring()
{
    m_OffspringValid = false;
    RestartInbreedingPass();
}

void CBioReg::RestartInbreedingPass() const
{
    if (m_RecordPasses > 0)
        m_InbreedingPass = std::make_unique<CBioInbreedingPass>(m_ParentIndex, InbreedingCalculator(),
                                                                m_InbreedingSettings.m_Generations);
}

void CBioReg::BeginRecordPass() const
{
    if (m_RecordPasses++ == 0)
        RestartInbreedingPass();
}

void CBioReg::EndRecordPass() const
{
    if (--m_RecordPasses == 0)
        m_InbreedingPass.reset();
}

bool CBioReg::PrepareRecordPass(const QList<int> &fieldIds, CCmnExportProgress *progress) const
{
    if (!m_InbreedingPass || !fieldIds.contains(kBioInbreedingFieldId))
        return true;
    // The coefficients of a large herd take seconds: all of them now, with
    // the progress shown, rather than at the first row, with none. The
    // animals whose whole ancestry counts, then the deeper ones, each fill
    // the bar.
    // A pass begins where the count changes or goes back; a value told again
    // while the work waits only keeps the progress answering.
    qsizetype maximum = -1;
    qsizetype last = -1;
    TBioInbreedingStep tell;
    if (progress) {
        tell = [progress, &maximum, &last](qsizetype done, qsizetype total) {
            if (total != maximum || done < last)
                progress->Begin(QStringLiteral("Computing Coefficients of Inbreeding"), int(total));
            maximum = total;
            last = done;
            return progress->Step(int(done));
        };
    }
    // Parts of the pass (ordering the animals, the shallow coefficients) go a
    // good part of a second between two reports at a million animals: the pass
    // runs on a thread of its own, and this one tells the progress each of its
    // reports. Questions about coefficients asked here meanwhile (a paint) go
    // to the calculator, never to the pass at work.
    std::unique_ptr<CBioInbreedingPass> pass = std::move(m_InbreedingPass);
    const bool computed = CBioStepRelay::RunRelayed(
        [&pass](const TBioInbreedingStep &step) { return pass->ComputeAnimalsCoefficients(step); }, tell);
    // A change of the register or its settings meanwhile made a pass of its
    // own; the end of the last record pass wants none kept.
    if (m_InbreedingPass || m_RecordPasses == 0)
        return computed;
    m_InbreedingPass = std::move(pass);
    // The depths the coefficients' heading note asks of every animal, which
    // would take another sweep of the pedigree here.
    if (const std::vector<int> *depths = m_InbreedingPass->Depths()) {
        m_AncestryDepths = *depths;
        m_AncestryDepthsChanges = m_ParentIndex.Changes();
        m_AncestryDepthsValid = true;
    }
    return computed;
}

void CBioReg::SetInbreedingSettings(const CBioInbreedingSettings &settings)
{
    m_InbreedingSettings = settings;
    RestartInbreedingPass();
}

void CBioReg::SetParentIndexEntry(int id, const CBioRegRecord &record)
{
    m_ParentIndex.Grow(id, 0);
    m_ParentIndex.SetParents(id, record.m_Sire, record.m_Dam);
}

int CBioReg::AddRecord(const CRecordPtr &record, bool update)
{
    const int id = CCmnReg::AddRecord(record, update);
    if (update)
        m_ParentIndex.ResetIndividual(id);
    // Also without `update`: the offspring index answers which links a deletion
    // clears, so it must never miss a child added by a bulk filler.
    InvalidateOffspring();
    return id;
}

int CBioReg::AddNamedRecord(const QString &name, bool update)
{
    return AddRecord(CRecordPtr(new CBioRegRecord(name, this)), update);
}

void CBioReg::ReplaceRecord(int id, const CRecordPtr &record, bool update)
{
    CCmnReg::ReplaceRecord(id, record, update);
    if (update && HasRecNo(id))
        SetParentIndexEntry(id, Animal(*record));
    InvalidateOffspring();
}

bool CBioReg::SetParent(int recordId, int which, int parentId)
{
    const CBioRegRecord *record = GetBioRecord(recordId);
    if (!record)
        return false;
    if ((which == 1 && record->m_Sire == parentId) || (which == 2 && record->m_Dam == parentId))
        return false;
    auto copy = QSharedPointer<CBioRegRecord>::create(*record);
    if (which == 1)
        copy->m_Sire = parentId;
    else
        copy->m_Dam = parentId;
    ReplaceRecord(recordId, copy, true);
    emit RegRecordNotification(this, recordId, which == 1 ? SireSet : DamSet);
    emit RegModified(this);
    return true;
}

bool CBioReg::ClearReferencesToRecord(int recordId, int removedId)
{
    CBioRegRecord *record = GetBioRecord(recordId);
    if (!record)
        return false;
    bool cleared = false;
    if (record->m_Sire == removedId) {
        record->m_Sire = 0;
        cleared = true;
    }
    if (record->m_Dam == removedId) {
        record->m_Dam = 0;
        cleared = true;
    }
    if (cleared)
        SetParentIndexEntry(recordId, *record);
    return cleared;
}

bool CBioReg::DeleteRecord(int id, bool update)
{
    const CBioRegRecord *record = GetBioRecord(id);
    if (!record)
        return false;
    const int sire = record->m_Sire;
    const int dam = record->m_Dam;
    // The base asks GetRecordsReferringTo, which makes the offspring index valid.
    if (!CCmnReg::DeleteRecord(id, update))
        return false;
    // Ids are reused: the freed id must not keep the old animal's parents.
    if (id <= m_ParentIndex.Highest())
        m_ParentIndex.ClearParents(id);
    RestartInbreedingPass();
    if (m_OffspringValid) {
        m_Offspring.remove(id);
        for (int parent : {sire, dam}) {
            auto found = m_Offspring.find(parent);
            if (found != m_Offspring.end())
                found->removeAll(id);
        }
    }
    return true;
}

int CBioReg::StoreNewRecord(const CBioRegRecord &record)
{
    const int id = AddNamedRecord(record.m_Name, true);
    ReplaceRecord(id, QSharedPointer<CBioRegRecord>::create(record), true);
    emit RegRecordNotification(this, id, RecordAdded);
    emit RegModified(this);
    return id;
}

void CBioReg::StoreChangedRecord(int id, const CBioRegRecord &record)
{
    ReplaceRecord(id, QSharedPointer<CBioRegRecord>::create(record), true);
    emit RegRecordNotification(this, id, RecordChanged);
    emit RegModified(this);
}

bool CBioReg::DeleteRecordAndNotify(int id)
{
    if (!DeleteRecord(id, true))
        return false;
    emit RegRecordNotification(this, id, RecordDeleted);
    emit RegModified(this);
    return true;
}

QVector<int> CBioReg::FindNameMatches(const QString &name, int ownId)
{
    QVector<int> matches = FindMatchingRecords(AllSexes, name);
    if (ownId > 0)
        matches.removeOne(ownId);
    return matches;
}

QString CBioReg::MatchingRecordsHtml(const QVector<int> &matches) const
{
    constexpr int kListed = 4;
    QStringList lines;
    for (const int id : matches.mid(0, kListed)) {
        const CBioRegRecord *record = GetBioRecord(id);
        if (!record)
            continue;
        QString line = QStringLiteral("-") + RecordDisplayName(id);
        if (record->m_Sex == MaleSex || record->m_Sex == FemaleSex)
            line += QStringLiteral(", ") + GetBioTerm(record->m_Sex == MaleSex ? kBioTermMale : kBioTermFemale);
        if (!record->DateOfBirth().IsEmpty())
            line += QStringLiteral(", %1 %2").arg(GetBioTerm(kBioTermDateOfBirth), record->DateOfBirthText());
        lines.append(CmnHtmlEscape(line));
    }
    QString html = lines.join(QStringLiteral("<br/>"));
    if (matches.size() > kListed)
        html += QStringLiteral("<br/>+%1 more").arg(matches.size() - kListed);
    return html;
}

void CBioReg::SetLayoutPreview(const void *owner, LayoutPreview preview)
{
    m_LayoutPreview = std::move(preview);
    m_LayoutPreviewOwner = m_LayoutPreview ? owner : nullptr;
}

void CBioReg::RemoveLayoutPreview(const void *owner)
{
    if (owner && owner == m_LayoutPreviewOwner)
        SetLayoutPreview(nullptr, {});
}

void CBioReg::TestRecordDetailsLayout(const CCmnRegFieldsSettings &settings, QWidget *parent)
{
    TestLayout(settings, parent, true);
}

void CBioReg::TestSelectRecordLayout(const CCmnRegFieldsSettings &settings, QWidget *parent)
{
    TestLayout(settings, parent, false);
}

void CBioReg::TestLayout(const CCmnRegFieldsSettings &settings, QWidget *parent, bool details)
{
    const CCmnRegFieldsSettings savedSettings = GetFieldsSettings();
    const CCmnRegLookupLists savedLookupLists = GetLookupLists();
    SetFieldsSettings(settings, false);
    if (m_LayoutPreview)
        m_LayoutPreview(details, parent);
    SetFieldsSettings(savedSettings, false);
    GetLookupLists() = savedLookupLists;
}

QVector<int> CBioReg::GetRecordsReferringTo(int deletedId) const
{
    if (!m_OffspringValid)
        BuildOffspringHash();
    return m_Offspring.value(deletedId);
}

void CBioReg::RebuildParentIndex()
{
    m_ParentIndex.Clear();
    InvalidateOffspring();
    // In id order rather than the name order of the index: the records are then
    // read in the order they are stored, which in a large register is far faster.
    const QVector<int> ids = GetRecordIds();
    // Room for every id at once: grown id by id, the table is copied whole every
    // few thousand records, which at a million records costs more than the rest.
    if (!ids.isEmpty())
        m_ParentIndex.Grow(ids.back(), 0);
    for (const int id : ids) {
        if (const CBioRegRecord *record = GetBioRecord(id))
            m_ParentIndex.SetParents(id, record->m_Sire, record->m_Dam);
    }
}

void CBioReg::BuildOffspringHash() const
{
    m_Offspring.clear();
    for (int id : GetRecordIds()) {
        const CBioRegRecord *record = GetBioRecord(id);
        if (record->m_Sire >= 1)
            m_Offspring[record->m_Sire].append(id);
        if (record->m_Dam >= 1)
            m_Offspring[record->m_Dam].append(id);
    }
    m_OffspringValid = true;
}

QVector<int> CBioReg::GetOffspring(int parentId) const
{
    if (!m_OffspringValid)
        BuildOffspringHash();
    return m_Offspring.value(parentId);
}

QString CBioReg::RecordDisplayName(int id) const
{
    return GetBioRecord(id)->DisplayName(m_NameDisplaySettings);
}

QString CBioReg::RecordDisplayNameHtml(int id) const
{
    return GetBioRecord(id)->DisplayNameHtml(m_NameDisplaySettings);
}

QString CBioReg::RecordNameWithSuffix(int id) const
{
    return GetBioRecord(id)->NameWithSuffix(m_NameDisplaySettings);
}

CCmnRegIndexList &CBioReg::IndexListForSex(int filter)
{
    switch (filter) {
    case MaleSex:
        return m_MaleRecords;
    case FemaleSex:
        return m_FemaleRecords;
    case UnknownSex:
        return m_UnknownSexRecords;
    default:
        return m_AllRecords;
    }
}

int CBioReg::FirstRecordOfSex(int sex)
{
    const CCmnRegIndexList &list = IndexListForSex(sex == MaleSex || sex == FemaleSex ? sex : AllSexes);
    return list.IsEmpty() ? 0 : list.At(0).m_Id;
}

QVector<int> CBioReg::FindMatchingRecords(int filter, const QString &name)
{
    return CmnRegIndexListFindByName(IndexListForSex(filter), name);
}

bool CBioReg::IndexKeyChanged(const CCmnRegRecord &oldRecord, const CCmnRegRecord &newRecord) const
{
    const CBioRegRecord &before = Animal(oldRecord);
    const CBioRegRecord &after = Animal(newRecord);
    return before.m_Sex != after.m_Sex || before.m_Name != after.m_Name;
}

QList<CCmnRegIndexList *> CBioReg::GetIndexLists()
{
    return {&m_AllRecords, &m_MaleRecords, &m_FemaleRecords, &m_UnknownSexRecords};
}

QList<CCmnRegIndexList *> CBioReg::GetIndexListsForRecord(const CCmnRegRecord &record)
{
    return IndexListsInMask(GetIndexListMaskForRecord(record));
}

quint32 CBioReg::GetIndexListMaskForRecord(const CCmnRegRecord &record)
{
    // Bits of the lists' places in GetIndexLists: all, male, female, unknown sex.
    switch (Animal(record).m_Sex) {
    case 0:
        return 0b1001;
    case 1:
        return 0b0011;
    case 2:
        return 0b0101;
    default:
        return 0b0001;
    }
}

CCmnRegIndexList *CBioReg::GetIndexListForModel(const CCmnRegIndexListModel *model)
{
    return &IndexListForSex(model ? model->property("sexFilter").toInt() : AllSexes);
}

void CBioReg::WriteRecord(int recordId, QDataStream &stream) const
{
    CCmnReg::WriteRecord(recordId, stream);
    const CBioRegRecord *record = GetBioRecord(recordId);
    stream << kRecordTag << kRecordVersion << qint32(record->m_Sire) << qint32(record->m_Dam)
           << qint8(record->m_Sex) << quint8(1) << record->m_Photo << record->m_Name;
}

// The animal's part of a record is read here and, for most records of a file, by
// ReadRecordFromMemory: a change to its layout changes both.
bool CBioReg::ReadRecord(int recordId, QDataStream &stream)
{
    if (!CCmnReg::ReadRecord(recordId, stream))
        return false;
    CBioRegRecord *record = GetBioRecord(recordId);
    quint8 tag = 0;
    quint8 version = 0;
    stream >> tag >> version;
    if (!record || stream.status() != QDataStream::Ok || tag != kRecordTag || version != kRecordVersion)
        return false;
    qint32 sire = 0;
    qint32 dam = 0;
    qint8 sex = 0;
    quint8 hasPicture = 0;
    stream >> sire >> dam >> sex >> hasPicture;
    record->m_Sire = sire;
    record->m_Dam = dam;
    record->m_Sex = sex;
    record->m_Photo = CCmnPicture();
    if (stream.status() == QDataStream::Ok && hasPicture != 0) {
        CCmnPicture photo;
        stream >> photo;
        record->m_Photo = photo;
    }
    CmnReadString(stream, record->m_Name);
    return stream.status() == QDataStream::Ok;
}

// The same layout as ReadRecord and WriteRecord, decoded from memory.
bool CBioReg::ReadRecordFromMemory(CCmnRegRecord &record, CCmnByteCursor &cursor)
{
    if (!ReadValuesFromMemory(record, cursor))
        return false;
    const quint8 tag = cursor.U8();
    const quint8 version = cursor.U8();
    const qint32 sire = cursor.I32();
    const qint32 dam = cursor.I32();
    const qint8 sex = cursor.I8();
    const quint8 hasPicture = cursor.U8();
    if (!cursor.Ok() || tag != kRecordTag || version != kRecordVersion)
        return false;
    CBioRegRecord &animal = static_cast<CBioRegRecord &>(record);
    animal.m_Photo = CCmnPicture();
    if (hasPicture != 0 && !animal.m_Photo.Read(cursor))
        return false;
    QString name = cursor.String();
    if (!cursor.Ok())
        return false;
    animal.m_Sire = sire;
    animal.m_Dam = dam;
    animal.m_Sex = sex;
    animal.m_Name = std::move(name);
    return true;
}

bool CBioReg::Read(QDataStream &stream)
{
    quint8 tag = 0;
    quint8 version = 0;
    stream >> tag >> version;
    if (stream.status() != QDataStream::Ok || tag != kRegisterTag || version != kRegisterVersion)
        return false;
    m_ParentIndex.Clear();
    m_Offspring.clear();
    InvalidateOffspring();
    m_ReadRepairs.clear();
    m_ReadRepairIds.clear();
    const bool read = CCmnReg::Read(stream);
    if (!read) {
        m_ParentIndex.Clear();
        m_ReadRepairs.clear();
    } else if (!std::is_sorted(m_ReadRepairIds.cbegin(), m_ReadRepairIds.cend())) {
        // Records filed out of id order: the repairs are told in id order all the same.
        std::vector<qsizetype> order(size_t(m_ReadRepairs.size()));
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(),
                         [this](qsizetype a, qsizetype b) { return m_ReadRepairIds[a] < m_ReadRepairIds[b]; });
        QStringList sorted;
        for (qsizetype at : order)
            sorted.append(m_ReadRepairs.at(at));
        m_ReadRepairs = sorted;
    }
    m_ReadRepairIds.clear();
    return read && stream.status() == QDataStream::Ok;
}

void CBioReg::RecordRead(int recordId, CCmnRegRecord &record)
{
    // The links and the parent index are settled as each record is read, while
    // the record is in cache: a walk afterwards would fetch every record again.
    CBioRegRecord &animal = static_cast<CBioRegRecord &>(record);
    CleanReadName(recordId, animal);
    ClearDanglingParents(recordId, animal);
    NoteMissingPhoto(recordId, animal);
    // When the table is full it makes room for about twice the id, so that ids
    // met in order grow it a few times only; the room beyond the id is capped by
    // the allocator's count, so one far id in a damaged file gets no spare room.
    const int extra = recordId < m_ParentIndex.Entries().capacity() ? 0 : std::min(recordId, GetRecordCount());
    m_ParentIndex.Grow(recordId, extra);
    m_ParentIndex.SetParents(recordId, animal.m_Sire, animal.m_Dam);
}

QString CBioReg::DroppedParentLinkMessage(const QString &name, int recordId, int parentId, int which)
{
    return tr("%1 (record %2) named record %3 as its %4, but the file holds no such record: the link was removed.")
        .arg(name.isEmpty() ? QStringLiteral("?") : name)
        .arg(recordId)
        .arg(parentId)
        .arg(GetBioTerm(which == 1 ? BioTermSire : BioTermDam, BioTermLowerCase));
}

void CBioReg::CleanReadName(int id, CBioRegRecord &record)
{
    // A name that came in through an older release, or a file damaged by a
    // copy in the wrong encoding, may hold NULs that the screen shows as
    // nothing and that break a search; the file itself changes only when saved.
    QStringView name = record.m_Name;
    QString made;
    const int dropped = BioCleanImportCell(name, made);
    if (dropped == 0)
        return;
    record.m_Name = made;
    const QString animal = tr("The name of the %1 '%2' (record %3)")
                               .arg(GetBioTerm(kBioTermAnimal, BioTermLowerCase),
                                    made.isEmpty() ? QStringLiteral("?") : made)
                               .arg(id);
    if (dropped & BioImportCellDroppedNul) {
        m_ReadRepairs.append(tr("%1 held NUL characters: they were left out.").arg(animal));
        m_ReadRepairIds.push_back(id);
    }
    if (dropped & BioImportCellDroppedControl) {
        m_ReadRepairs.append(tr("%1 held control characters: they were left out.").arg(animal));
        m_ReadRepairIds.push_back(id);
    }
}

void CBioReg::NoteMissingPhoto(int id, const CBioRegRecord &record)
{
    // The form would only show its "Click to set" placeholder; the user is told
    // which file went, so that it can be put back or relinked.
    const CCmnPicture &photo = record.m_Photo;
    if (!photo.ImageBytes().isEmpty() || !CmnIsPictureFilePath(photo.FilePath()))
        return;
    const CCmnMappedPath mapped(photo.FilePath());
    if (QFileInfo::exists(mapped.m_MappedPath))
        return;
    m_ReadRepairs.append(mapped.MessageText(tr("The photo of %1 (record %2) could not be found")
                                                .arg(record.m_Name.isEmpty() ? QStringLiteral("?") : record.m_Name)
                                                .arg(id)));
    m_ReadRepairIds.push_back(id);
}

void CBioReg::ClearDanglingParents(int id, CBioRegRecord &record)
{
    // A link to an animal the file does not hold would let a later walk or a
    // reused id make a stranger the parent: it is dropped and the user told.
    // A negative id already means "none" and simply becomes 0.
    for (int which : {1, 2}) {
        int &parent = which == 1 ? record.m_Sire : record.m_Dam;
        if (parent >= 1 && !HasRecNo(parent)) {
            m_ReadRepairs.append(DroppedParentLinkMessage(record.m_Name, id, parent, which));
            m_ReadRepairIds.push_back(id);
        }
        if (parent < 1 || !HasRecNo(parent))
            parent = 0;
    }
}

void CBioReg::WriteBlock(QDataStream &stream, CCmnProgress *progress) const
{
    stream << kRegisterTag << kRegisterVersion;
    Write(stream, progress);
}

QDataStream &operator<<(QDataStream &stream, const CBioReg &reg)
{
    reg.WriteBlock(stream, nullptr);
    return stream;
}

QDataStream &operator>>(QDataStream &stream, CBioReg &reg)
{
    if (!reg.Read(stream) && stream.status() == QDataStream::Ok)
        stream.setStatus(QDataStream::ReadCorruptData);
    return stream;
}

CBioInbreedingCalculator &CBioReg::InbreedingCalculator() const
{
    if (!m_InbreedingCalculator)
        m_InbreedingCalculator = std::make_unique<CBioInbreedingCalculator>(m_ParentIndex);
    return *m_InbreedingCalculator;
}

bool CBioReg::OffspringInbreeding(int sireId, int damId, double &coefficient) const
{
    return OffspringInbreeding(sireId, damId, 0, coefficient);
}

bool CBioReg::OffspringInbreeding(int sireId, int damId, int offspringId, double &coefficient) const
{
    if (m_InbreedingPass)
        return m_InbreedingPass->OffspringInbreeding(sireId, damId, offspringId, coefficient);
    return InbreedingCalculator().OffspringInbreeding(sireId, damId, m_InbreedingSettings.m_Generations,
                                                      coefficient);
}

const std::vector<int> *CBioReg::AncestryDepths() const
{
    if (!m_AncestryDepthsValid || m_AncestryDepthsChanges != m_ParentIndex.Changes()) {
        m_AncestryDepthsValid = m_ParentIndex.LongestLines(m_AncestryDepths, nullptr);
        m_AncestryDepthsChanges = m_ParentIndex.Changes();
    }
    return m_AncestryDepthsValid ? &m_AncestryDepths : nullptr;
}

QString CBioReg::InbreedingLimitNote(int sireId, int damId) const
{
    const int generations = m_InbreedingSettings.m_Generations;
    if (generations < 0 || sireId < 1 || damId < 1 || sireId > m_ParentIndex.Highest()
        || damId > m_ParentIndex.Highest())
        return QString();
    const std::vector<int> *depths = AncestryDepths();
    if (!depths)
        return QString();
    const int sireDepth = (*depths)[size_t(sireId)];
    const int damDepth = (*depths)[size_t(damId)];
    // The offspring's longest line is one more than its parents' longest.
    if (sireDepth < 0 || damDepth < 0 || std::max(sireDepth, damDepth) + 1 <= generations)
        return QString();
    return m_InbreedingSettings.LimitNote();
}

QString CBioReg::InbreedingLimitNoteForAll() const
{
    const int generations = m_InbreedingSettings.m_Generations;
    const std::vector<int> *depths = generations < 0 ? nullptr : AncestryDepths();
    if (!depths)
        return QString();
    for (int id = 1; id <= m_ParentIndex.Highest(); ++id) {
        const CBioParents parents = m_ParentIndex.ParentsOf(id);
        if ((*depths)[size_t(id)] > generations && parents.sire > 0 && parents.dam > 0 && HasRecNo(id))
            return m_InbreedingSettings.LimitNote();
    }
    return QString();
}

bool CBioReg::IsInbuiltField(int fieldId) const
{
    return fieldId >= -109 && fieldId <= -101;
}

QString CBioReg::GetIdentityFieldLabel(int fieldId, bool builtInWording) const
{
    if (const CBioBuiltInField *field = BioFindBuiltInField(fieldId, CBioBuiltInField::Identity))
        return BioBuiltInFieldLabel(*field, builtInWording);
    return CCmnReg::GetIdentityFieldLabel(fieldId, builtInWording);
}

QString CBioReg::GetIdentityFieldInternalName(int fieldId) const
{
    if (const CBioBuiltInField *field = BioFindBuiltInField(fieldId, CBioBuiltInField::Identity))
        return BioBuiltInFieldInternalName(*field);
    return CCmnReg::GetIdentityFieldInternalName(fieldId);
}

int CBioReg::FindIdentityField(const QString &label, bool builtInWording) const
{
    if (const int id = BioFindBuiltInFieldByLabel(CBioBuiltInField::Identity, label, builtInWording))
        return id;
    return CCmnReg::FindIdentityField(label, builtInWording);
}

bool CBioReg::GetIdentityFieldColumnType(int fieldId, CCmnExportCellFormat &format) const
{
    if (!BioFindBuiltInField(fieldId, CBioBuiltInField::Identity))
        return CCmnReg::GetIdentityFieldColumnType(fieldId, format);
    format = CCmnExportCellFormat{0, 0, -1, QString()};
    return true;
}

bool CBioReg::GetIdentityFieldValueText(int recordId, int fieldId, const CCmnExportCellFormat &format,
                                        QString &valueText, QString &displayText) const
{
    if (!BioFindBuiltInField(fieldId, CBioBuiltInField::Identity))
        return CCmnReg::GetIdentityFieldValueText(recordId, fieldId, format, valueText, displayText);
    const CBioRegRecord *record = GetBioRecord(recordId);
    valueText = displayText = record ? record->GetName() : QString();
    return true;
}

void CBioReg::MakeIdentityExportTexts(int recordId, int fieldId, const CCmnExportCellFormat &format,
                                      CCmnRegExportCellTexts &texts) const
{
    if (!BioFindBuiltInField(fieldId, CBioBuiltInField::Identity)) {
        CCmnReg::MakeIdentityExportTexts(recordId, fieldId, format, texts);
        return;
    }
    if (const CBioRegRecord *record = GetBioRecord(recordId))
        texts.SetShared(record->m_Name, record->m_Name);
    else
        texts.SetEmpty();
}

void CBioReg::MakeSpecialExportTexts(int recordId, int fieldId, const CCmnExportCellFormat &format,
                                     CCmnRegExportCellTexts &texts) const
{
    const CBioRegRecord *record = GetBioRecord(recordId);
    switch (record ? fieldId : 0) {
    case -102: {
        // Replaced whole: emptying a buffer that shares the term's text would copy it.
        QString &value = texts.ValueBuffer();
        value = record->SexText(BioTermOneLetter);
        texts.DisplayValue();
        break;
    }
    case -105:
    case -106: {
        // A parent's name read where it lies: a copy would write to its memory,
        // which lies anywhere in a large register.
        const int parentId = fieldId == -105 ? record->m_Sire : record->m_Dam;
        if (const CBioRegRecord *parent = parentId >= 1 ? GetBioRecord(parentId) : nullptr)
            texts.SetShared(parent->m_Name, parent->m_Name);
        else
            texts.SetEmpty();
        break;
    }
    default:
        CCmnReg::MakeSpecialExportTexts(recordId, fieldId, format, texts);
        break;
    }
}

QString CBioReg::GetSpecialFieldLabel(int fieldId, bool builtInWording) const
{
    if (const CBioBuiltInField *field = BioFindBuiltInField(fieldId, CBioBuiltInField::Special))
        return BioBuiltInFieldLabel(*field, builtInWording);
    return CCmnReg::GetSpecialFieldLabel(fieldId, builtInWording);
}

QString CBioReg::GetSpecialFieldInternalName(int fieldId) const
{
    if (const CBioBuiltInField *field = BioFindBuiltInField(fieldId, CBioBuiltInField::Special))
        return BioBuiltInFieldInternalName(*field);
    return CCmnReg::GetSpecialFieldInternalName(fieldId);
}

int CBioReg::FindSpecialField(const QString &label, bool builtInWording) const
{
    return BioFindBuiltInFieldByLabel(CBioBuiltInField::Special, label, builtInWording);
}

bool CBioReg::GetSpecialFieldColumnType(int fieldId, CCmnExportCellFormat &format) const
{
    if (!BioFindBuiltInField(fieldId, CBioBuiltInField::Special))
        return CCmnReg::GetSpecialFieldColumnType(fieldId, format);
    format = fieldId == -109 ? CCmnExportCellFormat{6, 1, -1, QString()} : CCmnExportCellFormat{0, 0, -1, QString()};
    return true;
}

bool CBioReg::GetSpecialFieldValueText(int recordId, int fieldId, const CCmnExportCellFormat &format,
                                       QString &valueText, QString &displayText) const
{
    if (!BioFindBuiltInField(fieldId, CBioBuiltInField::Special))
        return CCmnReg::GetSpecialFieldValueText(recordId, fieldId, format, valueText, displayText);
    valueText.clear();
    displayText.clear();
    const CBioRegRecord *record = GetBioRecord(recordId);
    if (!record)
        return true;
    switch (fieldId) {
    case -102:
        std::tie(valueText, displayText) = record->SexTexts();
        break;
    case -105:
    case -106: {
        const int parentId = fieldId == -105 ? record->m_Sire : record->m_Dam;
        if (const CBioRegRecord *parent = parentId >= 1 ? GetBioRecord(parentId) : nullptr)
            valueText = displayText = parent->GetName();
        break;
    }
    default: {
        // The value a fraction, for spreadsheets and a new import; the display
        // as the windows show it, for the printed and web tables.
        double coefficient = 0.0;
        if (OffspringInbreeding(record->m_Sire, record->m_Dam, recordId, coefficient)) {
            valueText = CmnDoubleToString(coefficient, m_InbreedingSettings.m_Decimals + 2);
            displayText = m_InbreedingSettings.PercentText(coefficient);
        } else {
            valueText = displayText = QStringLiteral("ERROR");
        }
        break;
    }
    }
    return true;
}

QString CBioReg::GetFieldHeadingNote(int fieldId) const
{
    return fieldId == kBioInbreedingFieldId ? InbreedingLimitNoteForAll() : CCmnReg::GetFieldHeadingNote(fieldId);
}

QString CBioReg::GetSystemFieldLabel(int fieldId, bool builtInWording) const
{
    const CBioBuiltInField *field = BioFindBuiltInField(fieldId, CBioBuiltInField::System);
    return field ? BioBuiltInFieldLabel(*field, builtInWording) : QString();
}

QString CBioReg::GetSystemFieldInternalName(int fieldId) const
{
    if (const CBioBuiltInField *field = BioFindBuiltInField(fieldId, CBioBuiltInField::System))
        return BioBuiltInFieldInternalName(*field);
    return CCmnReg::GetSystemFieldInternalName(fieldId);
}

int CBioReg::FindSystemField(const QString &label, bool builtInWording) const
{
    return BioFindBuiltInFieldByLabel(CBioBuiltInField::System, label, builtInWording);
}

bool CBioReg::AddIdentityFieldSubstitutions(int recordId, int fieldId, int forms, int mode,
                                            CCmnRegSubstitutionTable &table) const
{
    if (!BioFindBuiltInField(fieldId, CBioBuiltInField::Identity))
        return CCmnReg::AddIdentityFieldSubstitutions(recordId, fieldId, forms, mode, table);
    AddRecordSubstitutions(recordId, BioTermName, forms, mode, table);
    return true;
}

bool CBioReg::AddSpecialFieldSubstitutions(int recordId, int fieldId, int forms, int mode,
                                           CCmnRegSubstitutionTable &table) const
{
    const CBioBuiltInField *field = BioFindBuiltInField(fieldId, CBioBuiltInField::Special);
    if (!field)
        return CCmnReg::AddSpecialFieldSubstitutions(recordId, fieldId, forms, mode, table);
    const CBioRegRecord *record = GetBioRecord(recordId);
    const int sireId = record ? record->m_Sire : 0;
    const int damId = record ? record->m_Dam : 0;
    const CCmnRegSubstitutionNames names = CmnRegMakeSubstitutionNames(
        GetBioTerm(field->m_Term, BioTermUpperCase), GetBioTerm(field->m_Term, BioTermBuiltIn | BioTermUpperCase));
    switch (fieldId) {
    case -105:
        AddRecordSubstitutions(sireId, BioTermSire, forms, mode, table);
        break;
    case -106:
        AddRecordSubstitutions(damId, BioTermDam, forms, mode, table);
        break;
    case -102: {
        CCmnRegSubstitution sex;
        sex.Set(forms, record ? record->SexText(0) : QString());
        CmnRegAddSubstitution(names, table, sex);
        break;
    }
    default: {
        double coefficient = 0.0;
        const QString text = OffspringInbreeding(sireId, damId, record ? recordId : 0, coefficient)
                                 ? m_InbreedingSettings.PercentText(coefficient)
                                 : QStringLiteral("ERROR");
        CmnRegAddSubstitution(names, table, CCmnRegSubstitution(forms, text));
        break;
    }
    }
    return true;
}

void CBioReg::AddRecordSubstitutions(int recordId, int term, int, int, CCmnRegSubstitutionTable &table) const
{
    // A link to a record that is gone reads as no link, never as a crash.
    const bool known = recordId >= 1 && GetBioRecord(recordId);
    const QString text =
        known ? RecordDisplayName(recordId) : QStringLiteral("(%1 not set)").arg(GetBioTerm(term, 0));
    CCmnRegSubstitution named;
    named.m_Text = text;
    named.SetHtml(known ? RecordDisplayNameHtml(recordId) : CmnHtmlEscape(text));
    named.m_Forms = CCmnRegSubstitution::FormAll;
    const QString label = GetBioTerm(term, BioTermUpperCase);
    const QString builtIn = GetBioTerm(term, BioTermBuiltIn | BioTermUpperCase);
    CmnRegAddSubstitution(CmnRegMakeSubstitutionNames(label, builtIn), table, named);

    CCmnRegSubstitution untitled;
    untitled.SetText(known ? RecordNameWithSuffix(recordId) : QString());
    CmnRegAddSubstitution(CmnRegMakeSubstitutionNames(label, builtIn, QStringLiteral("UNTITLED")), table, untitled);
}
