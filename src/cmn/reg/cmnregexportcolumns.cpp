#include "cmnregexportcolumns.h"

#include "cmnreg.h"
#include "cmnregfieldssettings.h"
#include "cmnreguserfieldset.h"
#include "cmnrememberedvalues.h"

namespace {

QString FieldsKey(const QString &key)
{
    return key + QStringLiteral("_fields");
}

QString UnchosenKey(const QString &key)
{
    return key + QStringLiteral("_unchosen");
}

QString DateFormatKey(const QString &key)
{
    return key + QStringLiteral("_dateformat");
}

// A user field is remembered by its name after this mark, as its id is only a
// number within one register: another register, or the same one imported
// again from its export, numbers its fields differently. Built-in fields keep
// their ids, the same in every register.
constexpr QChar kUserFieldMark = u'=';
constexpr QChar kEntrySeparator = u'\n';

bool IsUserField(const CCmnReg &reg, int id)
{
    return !reg.IsIdentityField(id) && !reg.IsSpecialField(id) && !reg.IsSystemField(id);
}

QString EntryOf(const CCmnReg &reg, int id)
{
    return IsUserField(reg, id) ? kUserFieldMark + reg.GetUserFieldLabel(id) : QString::number(id);
}

// The id of a remembered entry in this register; 0 when it names none.
int IdOfEntry(const CCmnReg &reg, const QString &entry)
{
    if (entry.startsWith(kUserFieldMark)) {
        const CCmnRegUserFieldSet &fields = reg.GetFieldsSettings().GetUserFields();
        const qint32 index = fields.FindField(entry.mid(1), Qt::CaseSensitive);
        return index < 0 ? 0 : fields.m_Items.at(index).second.m_Id;
    }
    bool ok = false;
    const int id = entry.trimmed().toInt(&ok);
    return ok ? id : 0;
}

// Whether some form shows the field: the columns chosen when nothing says otherwise.
bool IsShown(const CCmnReg &reg, int id)
{
    const auto mask = reg.GetFieldContextMask(id);
    return mask.first != 0 || mask.second != 0;
}

} // namespace

void CCmnRegExportColumns::Load(const QString &key, const CCmnReg &reg)
{
    const QList<int> available = reg.GetExportColumnIds();
    m_FieldIds.clear();
    CCmnRememberedValues *remembered = CmnGetRememberedValues();
    if (!key.isEmpty() && remembered) {
        m_DateFormat = remembered->Value(DateFormatKey(key)).toString();
        // Earlier releases kept every field by its id, in one text with commas,
        // and no list of the fields left out. The lists are texts of a line
        // per field, as the settings file gives a list of one back as a text.
        const QVariant unchosenValue = remembered->Value(UnchosenKey(key));
        const bool byName = unchosenValue.isValid();
        const QStringList entries = remembered->Value(FieldsKey(key))
                                        .toString()
                                        .split(byName ? kEntrySeparator : QChar(u','), Qt::SkipEmptyParts);
        for (const QString &entry : entries) {
            const int id = IdOfEntry(reg, entry);
            if (id != 0 && available.contains(id) && !m_FieldIds.contains(id))
                m_FieldIds.append(id);
        }
        // A field the user was never offered, as another register has it, is
        // chosen as it would be without a memory; one they left out stays out.
        if (!m_FieldIds.isEmpty() && byName) {
            QList<int> unchosen;
            for (const QString &entry : unchosenValue.toString().split(kEntrySeparator, Qt::SkipEmptyParts))
                unchosen.append(IdOfEntry(reg, entry));
            for (const int id : available) {
                if (!m_FieldIds.contains(id) && !unchosen.contains(id) && IsShown(reg, id))
                    m_FieldIds.append(id);
            }
        }
    }
    if (!m_FieldIds.isEmpty())
        return;
    for (const int id : available) {
        if (IsShown(reg, id))
            m_FieldIds.append(id);
    }
}

void CCmnRegExportColumns::Save(const QString &key, const CCmnReg &reg) const
{
    CCmnRememberedValues *remembered = CmnGetRememberedValues();
    if (!remembered)
        return;
    QStringList entries;
    for (const int id : m_FieldIds)
        entries << EntryOf(reg, id);
    QStringList unchosen;
    for (const int id : reg.GetExportColumnIds()) {
        if (!m_FieldIds.contains(id))
            unchosen << EntryOf(reg, id);
    }
    remembered->SetValue(DateFormatKey(key), m_DateFormat);
    remembered->SetValue(FieldsKey(key), entries.join(kEntrySeparator));
    remembered->SetValue(UnchosenKey(key), unchosen.join(kEntrySeparator));
}

bool CCmnRegExportColumns::IsRemembered(const QString &key)
{
    const CCmnRememberedValues *remembered = CmnGetRememberedValues();
    return remembered && remembered->Value(FieldsKey(key)).isValid();
}
