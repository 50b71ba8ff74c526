/*
 * Writes a box's picture and text as a tagged, versioned block and reads it back all or nothing.
 */
#include "cmnthemedformboxgenericdata.h"

#include "cmnformvalueblock.h"

#include <QDataStream>

namespace {

constexpr quint8 kGenericDataTag = 35;
constexpr quint8 kGenericDataVersion = 0;

} // namespace

void CCmnThemedFormBoxGenericData::Write(QDataStream &out) const
{
    out << kGenericDataTag << kGenericDataVersion;
    CmnWriteFormBoxPicture(out, m_Picture);
    CmnWriteFormBoxText(out, m_Text);
}

bool CCmnThemedFormBoxGenericData::Read(QDataStream &in)
{
    *this = CCmnThemedFormBoxGenericData();
    quint8 tag = 0;
    quint8 version = 0;
    in >> tag >> version;
    if (in.status() != QDataStream::Ok || tag != kGenericDataTag || version != kGenericDataVersion)
        return false;
    // The block is read into a temporary, so a failure partway leaves the default in place rather
    // than half a payload.
    CCmnThemedFormBoxGenericData read;
    if (!CmnReadFormBoxPicture(in, read.m_Picture) || !CmnReadFormBoxText(in, read.m_Text))
        return false;
    *this = read;
    return true;
}

void CmnReadThemedFormBoxGenericData(QDataStream &in, CCmnThemedFormBoxGenericData &data)
{
    // Any false result, including a wrong tag or version, marks the stream failed for the caller.
    if (!data.Read(in))
        CmnFailBlock(in);
}
