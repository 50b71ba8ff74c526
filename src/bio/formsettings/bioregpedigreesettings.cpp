/*
 * Adds the pedigree's three header box switches to the ancestry-panel settings, in comparison, in
 * copying and in the byte block. ToByteArray writes the inherited Write output and then this
 * class's tag, version and switches. Read undoes them in the same order and falls back to defaults
 * for switches that older versions lack. FromByteArray reads into a fresh object and assigns it
 * only when Read succeeds.
 */
#include "bioregpedigreesettings.h"

#include "cmndatastream.h"

#include <QDataStream>
#include <QStringList>

namespace {
constexpr quint8 kPedigreeSettingsTag = 102;
constexpr quint8 kPedigreeSettingsVersion = 1;
constexpr quint8 kPedigreeSettingsPresent = 1;
} // namespace

CBioRegPedigreeSettings::CBioRegPedigreeSettings(QObject *parent)
    : CBioRegThemedFormWithAncestryPanelsSettings(true, 0.38, 0.07, parent)
{
    m_Orientation = 1;
    m_ShowLeftHeaderOrnament = true;
}

bool CBioRegPedigreeSettings::operator==(const CBioRegPedigreeSettings &other) const
{
    // IsEqual covers the inherited levels; the three switches are compared here because IsEqual
    // does not know about them.
    return IsEqual(other) && m_ShowTitleBox == other.m_ShowTitleBox && m_ShowDetailsBox == other.m_ShowDetailsBox
        && m_ShowPictureBox == other.m_ShowPictureBox;
}

CBioRegPedigreeSettings &CBioRegPedigreeSettings::operator=(const CBioRegPedigreeSettings &other)
{
    if (this != &other) {
        CopyFrom(other);
        m_ShowTitleBox = other.m_ShowTitleBox;
        m_ShowDetailsBox = other.m_ShowDetailsBox;
        m_ShowPictureBox = other.m_ShowPictureBox;
    }
    return *this;
}

QString CBioRegPedigreeSettings::GetHeaderLayout(const CCmnThemedFormBoxNames &names) const
{
    QStringList parts;
    const QString ornaments = CBioRegThemedFormWithAncestryPanelsSettings::GetHeaderLayout(names);
    if (!ornaments.isEmpty())
        parts.append(ornaments);
    // Example: ornaments "L", title and picture on, details off give
    // "L;CBioRegRecordAnipedFormconf-Title;CBioRegRecordAnipedFormconf-Subjectpic"; empty
    // ornaments are skipped, so the string never starts with ';'.
    if (m_ShowTitleBox)
        parts.append(QStringLiteral("CBioRegRecordAnipedFormconf-Title"));
    if (m_ShowDetailsBox)
        parts.append(QStringLiteral("CBioRegRecordAnipedFormconf-Details"));
    if (m_ShowPictureBox)
        parts.append(QStringLiteral("CBioRegRecordAnipedFormconf-Subjectpic"));
    return parts.join(QLatin1Char(';'));
}

QByteArray CBioRegPedigreeSettings::ToByteArray() const
{
    return CmnStreamBytes([this](QDataStream &out) {
        Write(out);
        // Each presence byte written here is 1; Read still accepts 0, which means the switch byte
        // that would follow is absent.
        out << kPedigreeSettingsTag << kPedigreeSettingsVersion << quint8(m_ShowTitleBox) << kPedigreeSettingsPresent
            << quint8(m_ShowPictureBox) << kPedigreeSettingsPresent << quint8(m_ShowDetailsBox);
    });
}

bool CBioRegPedigreeSettings::FromByteArray(const QByteArray &bytes)
{
    QDataStream in(bytes);
    CmnPrepareDataStream(in);
    CBioRegPedigreeSettings read;
    if (!read.Read(in))
        return false;
    *this = read;
    return true;
}

bool CBioRegPedigreeSettings::Read(QDataStream &in)
{
    if (!CBioRegThemedFormWithAncestryPanelsSettings::Read(in))
        return false;
    quint8 version = 0;
    // The stored version is passed back through version so that the details switch is read only
    // from blocks of version 1 or later.
    if (!CmnReadBlockHeader(in, kPedigreeSettingsTag, kPedigreeSettingsVersion, &version))
        return false;
    quint8 title = 0;
    in >> title;
    m_ShowTitleBox = title != 0;
    // Older blocks may leave out the picture switch (shown) and the details
    // switch (hidden).
    quint8 present = 0;
    in >> present;
    m_ShowPictureBox = true;
    if (present != 0) {
        quint8 picture = 0;
        in >> picture;
        m_ShowPictureBox = picture != 0;
    }
    m_ShowDetailsBox = false;
    // A version 0 block ends after the picture switch, so reading further would consume bytes that
    // belong to whatever follows.
    if (version >= 1) {
        in >> present;
        if (present != 0) {
            quint8 details = 0;
            in >> details;
            m_ShowDetailsBox = details != 0;
        }
    }
    // A block that is cut short sets the stream status when a byte is missing, so this one check
    // catches an early end at any point above.
    return in.status() == QDataStream::Ok;
}
