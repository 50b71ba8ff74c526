#pragma once

#include "cmnthemedformboxgrab.h"

#include <QHash>
#include <QList>

class CCmnReg;

// A box grab whose text names record fields: it knows which fields those are,
// so that only their values are asked of the register when the box is bound to
// a record. The references are worked out again only after the text changed.
class CCmnRegThemedFormBoxGrab : public CCmnThemedFormBoxGrab
{
public:
    // The base's grab, then modified and pending: the text may name other fields.
    void GrabDataElt(CCmnTheme &theme, const CCmnTheme &defaultTheme, const QString &dataElt,
                     const CCmnThemedFormBoxNames &names, const CCmnThemedFormAutoParams *params) override;

    // Parses the box text for field names and resolves them to field ids; an
    // all-fields list takes every field of the box's context, in context order,
    // each by its id. Names that name no field are dropped.
    void UpdateFieldReferences(const CCmnReg &reg, const QList<int> &contextFieldIds);
    // The record's values for the text: each name under the name as written, from
    // the one field it resolved to; each context field under its own key. A field
    // never lends its value to another whose label matches its own.
    void TakeSubstitutions(const CCmnReg &reg, int recordId, int forms, int mode);

    QList<int> m_ReferencedFieldIds;
    // Each name the text writes (cut before "-"), and its field.
    QHash<QString, int> m_NamedFieldIds;
    QList<int> m_ContextFieldIds;
};

// The field a form text's name stands for, 0 for none: "#" and a built-in label,
// else a label in the user's wording. A label written exactly as the name wins;
// else, ignoring case, identity, special, system, then user fields.
int CmnRegResolveFieldReference(const CCmnReg &reg, const QString &name);

// The key of a context field's values in the substitutions: no name a text
// writes takes this form.
QString CmnRegContextFieldKey(int fieldId);
