/*
 * Builds the set of optional fields a new document starts with, and remembers which ones were
 * chosen. The constructor fills the entries from the catalogue. ApplyToSettings turns the ticked
 * entries into user fields with placements. Exchange saves the ticks as two comma-joined id lists
 * and loads them back onto the entries whose ids match.
 */
#include "bionewregparams.h"

#include "cmnregfieldssettings.h"
#include "cmnreguserfieldset.h"
#include "cmnsettingsexchange.h"
#include "cmntext.h"

QString BioNewRegParamsGroup()
{
    return QStringLiteral("newbioregparams");
}

CBioNewRegParams::CBioNewRegParams(const QLocale &locale)
{
    BioStdFieldCatalogue(*this, locale);
}

QList<int> CBioNewRegParams::Ids(bool chosen) const
{
    QList<int> ids;
    for (const CBioNewRegStdField &entry : m_Entries)
        if (entry.IsChosen() == chosen)
            ids << entry.m_Id;
    return ids;
}

void CBioNewRegParams::ApplyToSettings(CCmnRegFieldsSettings &settings) const
{
    // Both SetUserFields and PlaceNewFields run on the copy; the caller's settings are assigned
    // only once both have run.
    CCmnRegFieldsSettings copy = settings;
    CCmnRegUserFieldSet fields;
    int nextId = 1;
    QList<CCmnRegNewFieldPlacement> placements;
    for (const CBioNewRegStdField &entry : m_Entries) {
        if (!entry.IsChosen())
            continue;
        // The id is taken before AddField, so a field AddField refuses still uses up its number.
        // For example, if the second of three ticked entries is refused, the fields get ids 1 and
        // 3.
        const int id = nextId++;
        const CCmnRegNewFieldOptions &description = entry.m_Description;
        if (fields.AddField(description.m_Name,
                            CCmnRegUserField(id, description.MakeFieldDef(), description.m_Contexts))
            < 0)
            continue;
        // A main field is placed with JoinFlow. Every other field keeps only its layout group and
        // position.
        placements.append({entry.m_LayoutGroup, entry.m_Position, id,
                           entry.m_Flags & CBioNewRegStdField::MainField
                               ? int(CCmnRegNewFieldPlacement::JoinFlow)
                               : 0});
    }
    // Whatever user fields the settings held make way for the chosen ones.
    copy.SetUserFields(fields);
    copy.PlaceNewFields(placements);
    settings = copy;
}

void CBioNewRegParams::Exchange(const CCmnSettingsExchange &group)
{
    // 6 is the value kept when nothing is stored, the same default the member starts with.
    group.ExchangeInt(QStringLiteral("terminologyonlastsave"), m_TerminologyOnLastSave, 6);
    if (group.IsSave()) {
        QString enabled = CmnJoinInts(Ids(true), QStringLiteral(","));
        QString disabled = CmnJoinInts(Ids(false), QStringLiteral(","));
        group.ExchangeString(QStringLiteral("enabledfields"), enabled, QString());
        group.ExchangeString(QStringLiteral("disabledfields"), disabled, QString());
        return;
    }
    // The unticked ids first, so that an id in both lists ends up ticked.
    for (const bool chosen : {false, true}) {
        const std::optional<QString> stored =
            group.LoadOptionalString(chosen ? QStringLiteral("enabledfields") : QStringLiteral("disabledfields"));
        // A list that was never saved leaves each entry's tick as it was.
        if (!stored)
            continue;
        // Each id is applied to the first entry holding it; an id that matches no entry is
        // ignored.
        for (const int id : CmnSplitToInts(*stored, QStringLiteral(","))) {
            for (CBioNewRegStdField &entry : m_Entries) {
                if (entry.m_Id == id) {
                    entry.SetChosen(chosen);
                    break;
                }
            }
        }
    }
}
