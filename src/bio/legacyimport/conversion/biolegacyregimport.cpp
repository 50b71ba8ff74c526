/*
 * Converts the animals of a loaded older-program file into the records of a register. AddNewFields
 * first adds one user field per selected candidate to a copy of the fields settings. The scan then
 * reads every animal through CRecordReader into a new record, collecting its legacy sire and dam
 * ids and the dates that name no day. Only after the whole scan, which can be cancelled, are the
 * register's records, lists and fields settings replaced. The records are then added, parent links
 * are mapped from legacy ids to new record ids, messages are written and the indexes rebuilt.
 */
#include "biolegacyregimport.h"

#include "biolegacydataimport_ent.h"
#include "biolegacydataimport_hvdoc.h"
#include "biolegacyimportparams.h"
#include "biolegacytext.h"
#include "bioreg.h"
#include "bioregrecord.h"
#include "bioterminology.h"
#include "cmnregfieldssettings.h"

#include "cmnmessagelist.h"

#include <algorithm>
#include <vector>

namespace {

// After this many scanned ids, both the animal and contact caches are trimmed and a cancel is
// checked for.
constexpr int kConversionTrimEvery = 1000;

// Value kinds of the record store.
constexpr int kTextValue = 0;
constexpr int kBoolValue = 1;
constexpr int kIntValue = 4;
constexpr int kDateValue = 8;

// Built-in fields of the animal register.
constexpr int kDateOfBirthField = -103;
constexpr int kDateOfDeathField = -104;
constexpr int kTitleField = -107;
constexpr int kNameSuffixField = -108;

// Pairs a selected candidate with the user field made for it. m_Candidate points into the params'
// lists, so those lists must outlive the conversion and stay unchanged during it.
struct SNewField
{
    int m_Kind = 0;
    const CBioLegacyImportField *m_Candidate = nullptr;
    int m_FieldId = -1;
    int m_ValueKind = kTextValue;
};

// A date of the file that names no day, kept until the messages can name its field.
struct SDateProblem
{
    qint32 m_LegacyId = 0;
    QString m_Name;
    int m_FieldId = 0;
    QString m_Date;
};

// One converted animal: the record made for m_LegacyId, the id AddRecord gives it, and its
// parents' legacy ids, or kBioLegacyNoRecord when a parent is absent. Parents are resolved only
// once every record has been added.
struct SLink
{
    qint32 m_LegacyId = 0;
    CCmnReg::CRecordPtr m_Record;
    int m_NewId = 0;
    qint32 m_Sire = kBioLegacyNoRecord;
    qint32 m_Dam = kBioLegacyNoRecord;
};

// The reading of one legacy animal into a record.
class CRecordReader
{
public:
    // m_Contacts is null when the file has no contact register. Reference candidates then give no
    // names.
    CRecordReader(CBioLegacyDataImport_HvDoc &document, const CBioLegacyImportParams &params)
        : m_Params(params)
        , m_Contacts(document.RegisterOfKind(BioLegacyKindContact))
        , m_Strip(params.m_StripEscapes != 0)
    {
    }

    // The two-argument overload applies the import's escape option. The picture path calls this
    // form with strip false.
    QString Text(const CBioLegacyDataImport_Ent &entity, int id, bool strip) const
    {
        const auto *value = entity.PresentValue(id, EBioLegacyValueKind::Text);
        return value ? LegacyTextToString(static_cast<const CBioLegacyDataImport_TextFieldVal *>(value)->text, strip)
                     : QString();
    }
    QString Text(const CBioLegacyDataImport_Ent &entity, int id) const { return Text(entity, id, m_Strip); }

    const CBioLegacyDate *Date(const CBioLegacyDataImport_Ent &entity, int id) const
    {
        const auto *value = entity.PresentValue(id, EBioLegacyValueKind::Date);
        return value ? &static_cast<const CBioLegacyDataImport_DateFieldVal *>(value)->date : nullptr;
    }

    // An id of 0 means the program has no such field, and it gives kBioLegacyNoRecord just as a
    // missing value does.
    qint32 Reference(const CBioLegacyDataImport_Ent &entity, int id) const
    {
        const auto *value = id ? entity.PresentValue(id, EBioLegacyValueKind::Ref) : nullptr;
        return value ? static_cast<const CBioLegacyDataImport_RefFieldVal *>(value)->value : kBioLegacyNoRecord;
    }

    // The animal's values, and the dates among them that name no day.
    void Read(const CBioLegacyDataImport_Ent &entity, qint32 legacyId, CBioRegRecord &record,
              const std::vector<SNewField> &newFields, std::vector<SDateProblem> &problems) const
    {
        // The name is set first because noteDate copies record.m_Name into each problem it
        // records.
        record.m_Name = Text(entity, m_Params.m_NameId);
        const auto noteDate = [&](const CBioLegacyDate &date, int fieldId) {
            if (date.NamesNoDay())
                problems.push_back({legacyId, record.m_Name, fieldId, date.Text()});
        };
        // A true value stores sex 1 and a false one stores 2. With no value, m_Sex keeps what
        // CreateRecord gave it.
        if (const auto *sex = entity.PresentValue(m_Params.m_SexId, EBioLegacyValueKind::Bool))
            record.m_Sex = static_cast<const CBioLegacyDataImport_BOOLFieldVal *>(sex)->value ? 1 : 2;
        // A built-in date is stored as converted and is still noted when it names no day.
        if (const CBioLegacyDate *date = Date(entity, m_Params.m_DateOfBirthId)) {
            record.SetValue(kDateOfBirthField, kDateValue, QVariant::fromValue(date->ToCmnDate()));
            noteDate(*date, kDateOfBirthField);
        }
        if (m_Params.m_DateOfDeathId) {
            if (const CBioLegacyDate *date = Date(entity, m_Params.m_DateOfDeathId)) {
                record.SetValue(kDateOfDeathField, kDateValue, QVariant::fromValue(date->ToCmnDate()));
                noteDate(*date, kDateOfDeathField);
            }
        }
        // The long title is read only when the option is on and the program has that field. With
        // m_UseLongTitles 1 but m_LongTitleId 0, the short title id is used.
        const int titleId = m_Params.m_UseLongTitles && m_Params.m_LongTitleId ? m_Params.m_LongTitleId
                                                                              : m_Params.m_TitleId;
        if (titleId) {
            const QString title = Text(entity, titleId);
            if (!title.isEmpty())
                record.SetValue(kTitleField, kTextValue, title);
        }
        if (m_Params.m_NameSuffixId) {
            const QString suffix = Text(entity, m_Params.m_NameSuffixId);
            if (!suffix.isEmpty())
                record.SetValue(kNameSuffixField, kTextValue, suffix);
        }
        // The picture path is read with strip false, whatever the import option says.
        if (m_Params.m_PictureId) {
            // The older programs ran on Windows: their paths use backslashes.
            const QString path = Text(entity, m_Params.m_PictureId, false).replace(QLatin1Char('\\'), QLatin1Char('/'));
            if (!path.isEmpty())
                record.m_Photo.SetFilePath(path);
        }
        for (const SNewField &field : newFields) {
            const CBioLegacyDate *date = ReadChosenField(entity, record, field);
            if (date)
                noteDate(*date, field.m_FieldId);
        }
    }

    void TrimContacts() const
    {
        if (m_Contacts)
            m_Contacts->TrimCache();
    }

private:
    // Stores the field's value; a date field's date, when it has one, is returned.
    const CBioLegacyDate *ReadChosenField(const CBioLegacyDataImport_Ent &entity, CBioRegRecord &record,
                                          const SNewField &field) const
    {
        // value stays invalid when nothing is present or a text is empty. SetValue is then
        // skipped, so the field is left unset rather than set to an empty value.
        const int id = field.m_Candidate->m_Id;
        const CBioLegacyDate *date = nullptr;
        QVariant value;
        switch (field.m_Kind) {
        case BioLegacyImportText: {
            const QString text = Text(entity, id);
            if (!text.isEmpty())
                value = text;
            break;
        }
        case BioLegacyImportBoolean:
            if (const auto *flag = entity.PresentValue(id, EBioLegacyValueKind::Bool))
                value = static_cast<const CBioLegacyDataImport_BOOLFieldVal *>(flag)->value;
            break;
        case BioLegacyImportInteger:
            if (const auto *number = entity.PresentValue(id, EBioLegacyValueKind::Int))
                value = static_cast<const CBioLegacyDataImport_IntFieldVal *>(number)->value;
            break;
        case BioLegacyImportCurrency:
            if (const auto *currency = entity.PresentValue(id, EBioLegacyValueKind::Currency)) {
                // The low 24 bits are the whole part and the next 7 bits the fraction, padded to
                // two digits. For example, 0x05000064 gives 100 and 5, written as "100.05".
                const quint32 amount = quint32(
                    static_cast<const CBioLegacyDataImport_CurrencyFieldVal *>(currency)->amount);
                value = QStringLiteral("%1.%2")
                            .arg(amount & 0xFFFFFFu)
                            .arg((amount >> 24) & 0x7Fu, 2, 10, QLatin1Char('0'));
            }
            break;
        // The date is returned even when ToCmnDate gives an empty day and nothing is stored, so
        // the caller still notes the problem.
        case BioLegacyImportDate:
            date = Date(entity, id);
            if (date) {
                const CCmnDate day = date->ToCmnDate();
                if (!day.IsEmpty())
                    value = QVariant::fromValue(day);
            }
            break;
        case BioLegacyImportReference: {
            const QString names = ContactNames(entity, id);
            if (!names.isEmpty())
                value = names;
            break;
        }
        }
        if (value.isValid())
            record.SetValue(field.m_FieldId, field.m_ValueKind, value);
        return date;
    }

    // The names of the contacts a reference candidate names, joined with ", ". The
    // usual vet's references have no name rule and give nothing. The breeder's and the
    // owner's additional fields only add to the animal's own field: where that names
    // nobody, an additional contact is no breeder or owner of record, and nothing is
    // stored, as for any other field the animal lacks.
    QString ContactNames(const CBioLegacyDataImport_Ent &entity, int candidateId) const
    {
        // references lists the reference fields to read, with the candidate's own field first.
        // nameFields lists the contact text fields joined into one name. Any candidate id outside
        // the cases gives an empty string.
        QList<int> references;
        QList<int> nameFields = {94, 95, 96};
        switch (candidateId) {
        case 25:
            references = {25, 458, 459};
            break;
        case 24:
            references = {24, 460, 461};
            break;
        case 51:
        case 53:
        case 460:
        case 461:
            references = {candidateId};
            break;
        case 43:
        case 44:
            references = {candidateId};
            nameFields = {63, 64, 65};
            break;
        default:
            return QString();
        }
        QStringList names;
        for (int referenceField : std::as_const(references)) {
            // For candidate 25, fields 458 and 459 are not read unless field 25 produced a
            // non-empty name.
            if (referenceField != candidateId && names.isEmpty())
                break;
            const qint32 contactId = Reference(entity, referenceField);
            // The register hands out no entity for an id it does not hold.
            const CBioLegacyDataImport_Ent *contact =
                m_Contacts && contactId != kBioLegacyNoRecord ? m_Contacts->GetEntity(contactId) : nullptr;
            if (!contact)
                continue;
            // Empty parts are dropped before joining with spaces. A contact with no name text adds
            // nothing to names.
            QStringList parts;
            for (int nameField : std::as_const(nameFields)) {
                const QString part = Text(*contact, nameField);
                if (!part.isEmpty())
                    parts.append(part);
            }
            const QString name = parts.join(QLatin1Char(' '));
            if (!name.isEmpty())
                names.append(name);
        }
        return names.join(QStringLiteral(", "));
    }

    const CBioLegacyImportParams &m_Params;
    CBioLegacyDataImport_Reg *m_Contacts;
    bool m_Strip;
};

// Adds a user field per chosen candidate to the settings; the candidates that got one.
std::vector<SNewField> AddNewFields(CCmnRegFieldsSettings &settings, const CBioLegacyImportParams &params)
{
    // New ids run consecutively above the highest existing user field id. The User%1 numbering
    // counts only unnamed candidates, so the second unnamed one is named User2 before uniqueness
    // is applied. A candidate whose unique name comes back empty gets no field, and its values are
    // never read.
    CCmnRegUserFieldSet userFields = settings.GetUserFields();
    int nextId = settings.GetMaxUserFieldId() + 1;
    int counter = 1;
    std::vector<SNewField> newFields;
    QList<CCmnRegNewFieldPlacement> placements;
    for (int kind = 0; kind < BioLegacyImportKindCount; ++kind) {
        for (const CBioLegacyImportField &candidate : params.Fields(kind)) {
            if (!candidate.IsSelected())
                continue;
            QString name = candidate.m_Descriptor.m_Name;
            if (name.isEmpty())
                name = QStringLiteral("User%1").arg(counter++);
            name = settings.MakeUniqueUserFieldName(name);
            if (name.isEmpty())
                continue;
            CCmnRegNewFieldOptions descriptor = candidate.m_Descriptor;
            // Only the boolean, integer and date kinds add a flag. Text, currency and reference
            // candidates keep the descriptor as given, and their values are passed as strings.
            if (kind == BioLegacyImportBoolean)
                descriptor.m_Flags |= CCmnRegNewFieldOptions::Boolean;
            else if (kind == BioLegacyImportInteger)
                descriptor.m_Flags |= CCmnRegNewFieldOptions::Integer;
            else if (kind == BioLegacyImportDate)
                descriptor.m_Flags |= CCmnRegNewFieldOptions::Date;
            const CCmnRegFieldDef def = descriptor.MakeFieldDef();
            const int id = nextId++;
            userFields.AddField(name, CCmnRegUserField(id, def, descriptor.m_Contexts));
            // Later names are made unique against this one too.
            settings.SetUserFields(userFields);
            // The value kind recorded here is what ReadChosenField later passes to SetValue for
            // this field.
            newFields.push_back({kind, &candidate, id, def.ValueKind()});
            // Main fields join the register's own fields; the others keep to their groups.
            placements.append({candidate.m_Group, candidate.m_Order, id,
                               candidate.m_Flags & CBioLegacyImportField::MainField
                                   ? int(CCmnRegNewFieldPlacement::JoinFlow)
                                   : 0});
        }
    }
    // Placement runs once for all the new fields, after every one of them exists in the settings.
    settings.PlaceNewFields(placements);
    return newFields;
}

// An animal as the messages name it: by its name and its number in the older file,
// the one its owner knows it by there.
QString LegacyAnimalText(const QString &name, qint32 legacyId)
{
    // An empty name shows as "?", so an unnamed animal with legacy id 17 reads "? (record 17 of
    // the file)".
    return QObject::tr("%1 (record %2 of the file)").arg(name.isEmpty() ? QStringLiteral("?") : name).arg(legacyId);
}

// GetFieldLabel must be able to see the new user fields, so this runs only after
// SetFieldsSettings.
QString DateProblemMessage(const CBioReg &reg, const SDateProblem &problem)
{
    return QObject::tr("%1: its %2 %3 names no real day, so it was left out.")
        .arg(LegacyAnimalText(problem.m_Name, problem.m_LegacyId), reg.GetFieldLabel(problem.m_FieldId, false),
             problem.m_Date);
}

// A parent that is no animal of the file: a contact the older program kept, or no
// record at all.
QString DroppedLinkMessage(const CBioLegacyDataImport_HvDoc &document, const QString &name, qint32 legacyId,
                           qint32 parent, int which)
{
    // The reason depends on whether the parent id is in the contact register's map. A which of 1
    // names the sire; any other value names the dam.
    const CBioLegacyDataImport_Reg *contacts = document.RegisterOfKind(BioLegacyKindContact);
    const QString reason = contacts && contacts->Map().Contains(parent)
        ? QObject::tr("that record is a contact, not one of the file's %1")
              .arg(GetBioTerm(kBioTermAnimal, BioTermPlural | BioTermLowerCase))
        : QObject::tr("the file holds no such record");
    return QObject::tr("%1 named record %2 of the file as its %3, but %4: the link was removed.")
        .arg(LegacyAnimalText(name, legacyId))
        .arg(parent)
        .arg(GetBioTerm(which == 1 ? kBioTermSire : kBioTermDam, BioTermLowerCase), reason);
}

} // namespace

CCmnOutcome BioRegImportLegacyData(CBioReg &reg, CBioLegacyImportProgress *progress, QStringList *messages,
                                   CBioLegacyDataImport_HvDoc &document, const CBioLegacyImportParams &params)
{
    // A file without an animal register still replaces the register's content: the records are
    // removed and the new fields added, with no records imported.
    CBioLegacyDataImport_Reg *animals = document.RegisterOfKind(BioLegacyKindAnimal);
    CCmnRegFieldsSettings settings = reg.GetFieldsSettings();
    const std::vector<SNewField> newFields = AddNewFields(settings, params);

    // The phase is sized by the animal ids in use, or by 0 when there are none.
    if (progress)
        progress->NextPhase(QObject::tr("Scanning file..."), animals ? int(animals->Map().IdsInUse()) : 0);

    // The records are made before the register is touched, so that a cancel leaves
    // the window's document as it was.
    const CRecordReader reader(document, params);
    std::vector<SLink> links;
    std::vector<SDateProblem> dateProblems;
    if (animals) {
        const CBioLegacyDataImport_RegMap &map = animals->Map();
        int sinceTrim = 0;
        // Each NextId call asks for ids past the previous one. This keeps links in the rising
        // legacy-id order that findLink's lower_bound relies on.
        for (qint32 id = map.NextId(0); id < kBioLegacyNoRecord; id = map.NextId(id + 1)) {
            if (const CBioLegacyDataImport_Ent *entity = animals->GetEntity(id)) {
                SLink link;
                link.m_LegacyId = id;
                link.m_Record = reg.CreateRecord();
                reader.Read(*entity, id, static_cast<CBioRegRecord &>(*link.m_Record), newFields, dateProblems);
                link.m_Sire = reader.Reference(*entity, params.m_SireId);
                link.m_Dam = reader.Reference(*entity, params.m_DamId);
                links.push_back(std::move(link));
            }
            if (++sinceTrim == kConversionTrimEvery) {
                animals->TrimCache();
                reader.TrimContacts();
                sinceTrim = 0;
                // A cancel is seen only at trim points, so up to 999 more ids may be read after it
                // is requested. Returning here happens before RemoveAllRecords runs.
                if (progress && progress->WasCanceled())
                    return CCmnOutcome::Cancelled();
            }
        }
    }

    // From here on no cancel is checked. The old records and lists are dropped, and the settings
    // with the new fields are applied before the records are added.
    reg.RemoveAllRecords();
    reg.ClearIndexLists();
    reg.ClearLookupLists();
    reg.SetFieldsSettings(settings, false);
    // The id that AddRecord returns is kept so parent links can point at the new records.
    for (SLink &link : links)
        link.m_NewId = reg.AddRecord(link.m_Record, false);
    // A damaged file can give a message for every animal: only the first ones are kept.
    std::optional<CCmnMessageList> list;
    if (messages)
        list.emplace(*messages);
    // Date messages come in scan order and precede every link message.
    if (list) {
        for (const SDateProblem &problem : dateProblems)
            list->Append(DateProblemMessage(reg, problem));
    }

    // This is a binary search by legacy id. A parent id that no scanned animal had gives null.
    const auto findLink = [&links](qint32 legacyId) -> const SLink * {
        const auto found = std::lower_bound(links.begin(), links.end(), legacyId,
                                            [](const SLink &link, qint32 id) { return link.m_LegacyId < id; });
        return found != links.end() && found->m_LegacyId == legacyId ? &*found : nullptr;
    };
    for (const SLink &link : links) {
        auto &record = static_cast<CBioRegRecord &>(*link.m_Record);
        // A which of 1 is the sire and 2 the dam. An unresolved parent leaves that link as the
        // record had it and adds a message only when messages were requested.
        for (int which : {1, 2}) {
            const qint32 parent = which == 1 ? link.m_Sire : link.m_Dam;
            if (parent == kBioLegacyNoRecord)
                continue;
            if (const SLink *found = findLink(parent)) {
                (which == 1 ? record.m_Sire : record.m_Dam) = found->m_NewId;
            } else if (list) {
                list->Append(DroppedLinkMessage(document, record.m_Name, link.m_LegacyId, parent, which));
            }
        }
    }

    // Finish runs once, after the last message, and only when a list was made.
    if (list)
        list->Finish();
    if (progress)
        progress->SetProgress(1);
    // The indexes are rebuilt last because they depend on the added records and their resolved
    // sire and dam ids.
    reg.RebuildIndexLists();
    reg.RebuildLookupLists();
    reg.RebuildParentIndex();
    return CCmnOutcome();
}
