/*
 * Works out which register fields a box's text names, and fetches the values of only those fields
 * for a record. UpdateFieldReferences parses the text and fills the name-to-id map, the context
 * ids and the full id list. TakeSubstitutions then reads that map to build the substitution lines
 * that the box text is expanded with. Names resolve through CmnRegResolveFieldReference, and
 * context fields get keys that no written name can match.
 */
#include "cmnregthemedformboxgrab.h"

#include "cmnboxmarkup.h"
#include "cmnformboxtext.h"
#include "cmnreg.h"
#include "cmnregsubstitution.h"

#include <QSet>

void CCmnRegThemedFormBoxGrab::GrabDataElt(CCmnTheme &theme, const CCmnTheme &defaultTheme, const QString &dataElt,
                                           const CCmnThemedFormBoxNames &names,
                                           const CCmnThemedFormAutoParams *params)
{
    CCmnThemedFormBoxGrab::GrabDataElt(theme, defaultTheme, dataElt, names, params);
    // m_Modified is the flag TakeModified reports, so the references can be worked out again for
    // the new text.
    m_Modified = true;
    m_Pending = true;
}

void CCmnRegThemedFormBoxGrab::UpdateFieldReferences(const CCmnReg &reg, const QList<int> &contextFieldIds)
{
    // The text is parsed in its HTML form, so plain and HTML boxes are scanned the same way.
    const CCmnFieldReferences references = CmnParseFieldReferences(CCmnFormBoxText{m_Text, m_Html}.ToHtml());
    // Gathers every field the text depends on, whether named or from the context, without
    // duplicates.
    QSet<int> ids;
    m_ContextFields.clear();
    m_ContextFieldIds.clear();
    if (references.allFields) {
        // By id, not by label: a user field may carry a built-in field's label.
        m_ContextFieldIds = contextFieldIds;
        for (int fieldId : contextFieldIds) {
            m_ContextFields.append({reg.GetFieldLabel(fieldId, false), CmnRegContextFieldKey(fieldId)});
            ids.insert(fieldId);
        }
    }
    m_NamedFieldIds.clear();
    for (const QString &name : std::as_const(references.written)) {
        const int fieldId = CmnRegResolveFieldReference(reg, name);
        // A name that resolves to 0 names no field and reaches neither the map nor the id list.
        if (fieldId == 0)
            continue;
        m_NamedFieldIds.insert(name, fieldId);
        ids.insert(fieldId);
    }
    // A set has no defined order, so neither does the referenced id list.
    m_ReferencedFieldIds = QList<int>(ids.cbegin(), ids.cend());
}

void CCmnRegThemedFormBoxGrab::TakeSubstitutions(const CCmnReg &reg, int recordId, int forms, int mode)
{
    m_SubstitutionLines.clear();
    // Each field's entries apart: in one table, fields whose labels match would
    // replace each other's.
    QHash<int, CCmnRegSubstitutionLinesTable> byField;
    for (auto named = m_NamedFieldIds.cbegin(); named != m_NamedFieldIds.cend(); ++named) {
        const int fieldId = named.value();
        // Several names may resolve to one field, and that field's lines are asked of the register
        // only once.
        auto lines = byField.constFind(fieldId);
        if (lines == byField.cend())
            lines = byField.insert(fieldId,
                                   CmnRegSubstitutionLines(reg.GetSubstitutions(recordId, {fieldId}, forms, mode)));
        // Example: the name "Date" and lines keyed "DATE" and "DATE-YEAR". Both match "DATE"
        // before the dash and are stored as "Date" and "Date-YEAR", keeping the name as written.
        const QString upper = named.key().toUpper();
        for (auto line = lines->cbegin(); line != lines->cend(); ++line) {
            const qsizetype dash = line.key().indexOf(u'-');
            if ((dash < 0 ? line.key() : line.key().left(dash)) == upper)
                m_SubstitutionLines.insert(named.key() + (dash < 0 ? QString() : line.key().mid(dash)), line.value());
        }
    }
    // Each context field is stored under its control-character key. A value without line forms is
    // stored as an empty list, so the key is present either way.
    for (int fieldId : std::as_const(m_ContextFieldIds)) {
        const CCmnRegSubstitution value = reg.GetFieldSubstitution(recordId, fieldId, forms, mode);
        m_SubstitutionLines.insert(CmnRegContextFieldKey(fieldId), (value.m_Forms & CCmnRegSubstitution::FormLines)
                                                                       ? value.m_Lines
                                                                       : QStringList());
    }
}

int CmnRegResolveFieldReference(const CCmnReg &reg, const QString &name)
{
    // "#Name" asks for the built-in label "Name"; a lone "#" or an empty name leaves no label and
    // resolves to 0.
    const bool builtIn = name.startsWith(QLatin1Char('#'));
    const QString label = builtIn ? name.mid(1) : name;
    if (label.isEmpty())
        return 0;
    QList<int> candidates;
    // Built-in lookups come first, in a fixed order, then every user field whose label matches
    // ignoring case. This list order is the fallback priority.
    for (const int id : {reg.FindIdentityField(label, builtIn), reg.FindSpecialField(label, builtIn),
                         reg.FindSystemField(label, builtIn)}) {
        if (id != 0)
            candidates.append(id);
    }
    for (const auto &item : reg.GetFieldsSettings().GetUserFields().m_Items) {
        if (item.first.compare(label, Qt::CaseInsensitive) == 0)
            candidates.append(item.second.m_Id);
    }
    // A user field named "NAME" beside the built-in "Name": each is the one
    // written exactly so.
    for (const int id : std::as_const(candidates)) {
        // The label is compared with exact case, taken as shown for the built-in or user wording
        // that was asked for.
        if (reg.GetFieldLabel(id, builtIn) == label)
            return id;
    }
    // With no exact match, the first candidate wins, or 0 when there is none.
    return candidates.value(0, 0);
}

// Example: field 12 gets the key U+001F followed by "12".
QString CmnRegContextFieldKey(int fieldId)
{
    // A control character no box text holds, so that no written name meets it.
    return QChar(u'\x1f') + QString::number(fieldId);
}
