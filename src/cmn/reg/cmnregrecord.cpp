/*
 * Builds a register record with its field defaults and stores, looks up, replaces and removes its
 * values by field id in a compact value store.
 */
#include "cmnregrecord.h"

#include "cmnreg.h"

CCmnRegRecord::CCmnRegRecord(CCmnReg *reg)
    : m_Reg(reg)
{
    // A record made without a register starts with no values.
    if (m_Reg)
        m_Reg->ApplyFieldDefaults(*this);
}

CCmnRegRecord::~CCmnRegRecord() = default;

QVariant CCmnRegRecord::GetValue(int fieldId, int kind) const
{
    const qsizetype at = m_Values.Find(fieldId, kind);
    return at < 0 ? QVariant() : m_Values.ValueAt(at);
}

void CCmnRegRecord::SetValue(int fieldId, int kind, const QVariant &value)
{
    if (!value.isValid()) {
        RemoveValue(fieldId);
        return;
    }
    // The lookup goes by field alone, so a value stored under another kind is replaced in place
    // and keeps its position.
    const qsizetype at = m_Values.IndexOfField(fieldId);
    if (at >= 0)
        m_Values.Replace(at, kind, value);
    else
        m_Values.Append(fieldId, kind, value);
}

bool CCmnRegRecord::RemoveValue(int fieldId)
{
    const qsizetype at = m_Values.IndexOfField(fieldId);
    if (at < 0)
        return false;
    m_Values.RemoveAt(at);
    return true;
}
