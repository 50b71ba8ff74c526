/*
 * Keeps a themed form's divider proportions per arrangement and writes them to and reads them from
 * a data stream. The layout getters turn the box names and ornament switches into a ";"-joined
 * list of parts, and that list with the page orientation is the key into a split group. The get
 * and set pairs go through that key, and getting creates a missing entry with defaults. The
 * constructor seeds the root group for every root layout in both orientations. Write and Read must
 * stay in step: tag, version, orientation, the root, header and footer groups, then four switch
 * bytes.
 */
#include "cmnthemedformsettings.h"

#include "cmndatastream.h"
#include "cmnthemedformboxnames.h"

#include <QDataStream>
#include <QIODevice>
#include <QStringList>

#include <algorithm>

namespace {

// Read and ReadSplitGroup accept only these tags and this version; any other value makes them
// return false.
constexpr quint8 kThemedFormSettingsTag = 37;
constexpr quint8 kGroupTag = 38;
constexpr quint8 kThemedFormSettingsVersion = 0;
const QChar kSeparator(u';');
// The least an entry of a group takes in the stream: an empty key and split
// settings without proportions.
constexpr qint64 kMinEntryBytes = 4 + 40;

// Joins the parts that are switched on with ";", in the order given; with none on the result is
// empty. For example {true,"H"}, {true,"M"}, {false,"F"} gives "H;M".
QString Parts(std::initializer_list<std::pair<bool, const char *>> parts)
{
    QStringList shown;
    for (const auto &[on, part] : parts) {
        if (on)
            shown << QLatin1String(part);
    }
    return shown.join(kSeparator);
}

} // namespace

// Any orientation other than 0 gives "L-", so CmnThemedFormSplitKey("H;M", 1) is "L-H;M".
QString CmnThemedFormSplitKey(const QString &layout, quint32 orientation)
{
    return (orientation == 0 ? QStringLiteral("P-") : QStringLiteral("L-")) + layout;
}

CCmnThemedFormSettings::CCmnThemedFormSettings(bool stacked, double headerFraction, double footerFraction,
                                               QObject *parent)
    : CCmnComponentSettings(parent)
{
    // The root runs the other way from the header and footer, which both follow `stacked`; entries
    // the groups create later take the group's direction.
    m_RootGroup.m_Horizontal = !stacked;
    m_HeaderGroup.m_Horizontal = stacked;
    m_FooterGroup.m_Horizontal = stacked;
    // Seeds every root arrangement in both orientations, so the first layout shown starts from the
    // given header and footer fractions.
    for (const QString &layout : {QStringLiteral("M;F"), QStringLiteral("H;M"), QStringLiteral("H;M;F")}) {
        const QStringList parts = layout.split(kSeparator);
        for (quint32 orientation : {0u, 1u}) {
            CCmnFormBoxSplitSettings split = GetSplitSettingsFor(m_RootGroup, layout, orientation);
            split.m_Horizontal = !stacked;
            split.m_Dividers = true;
            split.m_EqualSplit = false;
            // The content part gets what the header and footer leave: with fractions 0.1 and 0.15,
            // "H;M;F" gets 0.1, 0.75 and 0.15.
            double main = 1.0;
            for (qint32 i = 0; i < parts.size(); ++i) {
                if (parts.at(i) == QLatin1String("H")) {
                    split.SetProportion(i, headerFraction);
                    main -= headerFraction;
                } else if (parts.at(i) == QLatin1String("F")) {
                    split.SetProportion(i, footerFraction);
                    main -= footerFraction;
                }
            }
            // Each of the three layouts contains "M", so indexOf finds it.
            split.SetProportion(parts.indexOf(QStringLiteral("M")), main);
            split.NormaliseSplitProportions(qint32(parts.size()));
            // The entry was edited as a copy, so it is written back under the same key, replacing
            // the default entry that GetSplitSettingsFor created.
            m_RootGroup.m_Settings.insert(CmnThemedFormSplitKey(layout, orientation), split);
        }
    }
}

QString CCmnThemedFormSettings::GetHeaderLayout(const CCmnThemedFormBoxNames &names) const
{
    // A part appears only when its ornament box exists in the form and its switch is on, left
    // before right.
    return Parts({{names.m_LeftHeaderOrnament.Exists() && m_ShowLeftHeaderOrnament,
                   "CCmnThemedForm-Leftheaderornament"},
                  {names.m_RightHeaderOrnament.Exists() && m_ShowRightHeaderOrnament,
                   "CCmnThemedForm-Rightheaderornament"}});
}

QString CCmnThemedFormSettings::GetFooterLayout(const CCmnThemedFormBoxNames &names) const
{
    return Parts({{names.m_LeftFooterOrnament.Exists() && m_ShowLeftFooterOrnament,
                   "CCmnThemedForm-Leftfooterornament"},
                  {names.m_RightFooterOrnament.Exists() && m_ShowRightFooterOrnament,
                   "CCmnThemedForm-Rightfooterornament"}});
}

QString CCmnThemedFormSettings::GetRootLayout(const CCmnThemedFormBoxNames &names) const
{
    // "M" is always present, and "H" and "F" come in only when their boxes have a part; a left
    // header ornament alone gives "H;M".
    return Parts({{!GetHeaderLayout(names).isEmpty(), "H"}, {true, "M"}, {!GetFooterLayout(names).isEmpty(), "F"}});
}

CCmnFormBoxSplitSettings &CCmnThemedFormSettings::GetSplitSettingsFor(CCmnThemedFormSplitGroup &group,
                                                                      const QString &layout, quint32 orientation)
{
    const QString key = CmnThemedFormSplitKey(layout, orientation);
    auto found = group.m_Settings.find(key);
    // A missing arrangement gets the group's direction, dividers on and proportions normalised
    // over the part count, which is one more than the separators: "H;M;F" has three parts.
    if (found == group.m_Settings.end()) {
        CCmnFormBoxSplitSettings split;
        split.m_Horizontal = group.m_Horizontal;
        split.m_DividerColor = QColor(0xB7, 0xB9, 0xFF);
        split.m_Dividers = true;
        split.m_EqualSplit = false;
        split.NormaliseSplitProportions(qint32(layout.count(kSeparator)) + 1);
        found = group.m_Settings.insert(key, split);
    }
    // A reference into the hash, which a later insert into the same group can invalidate.
    return found.value();
}

CCmnFormBoxSplitSettings CCmnThemedFormSettings::GetFor(CCmnThemedFormSplitGroup &group, const QString &layout)
{
    // A one-part box has no dividers, so no entry is looked up or created and default settings
    // come back. Getting a multi-part arrangement creates its entry, and Write then writes that
    // entry.
    if (!layout.contains(kSeparator))
        return CCmnFormBoxSplitSettings();
    return GetSplitSettingsFor(group, layout, m_Orientation);
}

void CCmnThemedFormSettings::SetFor(CCmnThemedFormSplitGroup &group, const QString &layout,
                                    const CCmnFormBoxSplitSettings &split)
{
    // Stored under the orientation the settings are for, which is the page's.
    if (layout.contains(kSeparator))
        group.m_Settings.insert(CmnThemedFormSplitKey(layout, m_Orientation), split);
}

CCmnFormBoxSplitSettings CCmnThemedFormSettings::GetRootSplitSettings(const CCmnThemedFormBoxNames &names)
{
    // The layout is worked out from the names on each call, so the entry follows whichever
    // ornaments are currently shown.
    return GetFor(m_RootGroup, GetRootLayout(names));
}

CCmnFormBoxSplitSettings CCmnThemedFormSettings::GetHeaderSplitSettings(const CCmnThemedFormBoxNames &names)
{
    return GetFor(m_HeaderGroup, GetHeaderLayout(names));
}

CCmnFormBoxSplitSettings CCmnThemedFormSettings::GetFooterSplitSettings(const CCmnThemedFormBoxNames &names)
{
    return GetFor(m_FooterGroup, GetFooterLayout(names));
}

void CCmnThemedFormSettings::SetRootSplitSettings(const CCmnThemedFormBoxNames &names,
                                                  const CCmnFormBoxSplitSettings &split)
{
    SetFor(m_RootGroup, GetRootLayout(names), split);
}

void CCmnThemedFormSettings::SetHeaderSplitSettings(const CCmnThemedFormBoxNames &names,
                                                    const CCmnFormBoxSplitSettings &split)
{
    SetFor(m_HeaderGroup, GetHeaderLayout(names), split);
}

void CCmnThemedFormSettings::SetFooterSplitSettings(const CCmnThemedFormBoxNames &names,
                                                    const CCmnFormBoxSplitSettings &split)
{
    SetFor(m_FooterGroup, GetFooterLayout(names), split);
}

bool CCmnThemedFormSettings::IsEqual(const CCmnThemedFormSettings &other) const
{
    // Only members declared in this class are compared; each group compares its direction and
    // every entry by key.
    return m_Orientation == other.m_Orientation && m_RootGroup == other.m_RootGroup
        && m_HeaderGroup == other.m_HeaderGroup && m_FooterGroup == other.m_FooterGroup
        && m_ShowLeftHeaderOrnament == other.m_ShowLeftHeaderOrnament
        && m_ShowRightHeaderOrnament == other.m_ShowRightHeaderOrnament
        && m_ShowLeftFooterOrnament == other.m_ShowLeftFooterOrnament
        && m_ShowRightFooterOrnament == other.m_ShowRightFooterOrnament;
}

void CCmnThemedFormSettings::CopyFrom(const CCmnThemedFormSettings &other)
{
    // Copies the same members IsEqual compares and nothing of the base class.
    m_Orientation = other.m_Orientation;
    m_RootGroup = other.m_RootGroup;
    m_HeaderGroup = other.m_HeaderGroup;
    m_FooterGroup = other.m_FooterGroup;
    m_ShowLeftHeaderOrnament = other.m_ShowLeftHeaderOrnament;
    m_ShowRightHeaderOrnament = other.m_ShowRightHeaderOrnament;
    m_ShowLeftFooterOrnament = other.m_ShowLeftFooterOrnament;
    m_ShowRightFooterOrnament = other.m_ShowRightFooterOrnament;
}

void CCmnThemedFormSettings::WriteSplitGroup(QDataStream &out, const CCmnThemedFormSplitGroup &group)
{
    // Group block: tag, version, direction byte, entry count, then each key followed by its
    // settings.
    out << kGroupTag << kThemedFormSettingsVersion << quint8(group.m_Horizontal ? 1 : 0)
        << quint32(group.m_Settings.size());
    // In key order, so that the same settings always give the same bytes.
    QStringList keys = group.m_Settings.keys();
    keys.sort();
    for (const QString &key : std::as_const(keys)) {
        out << key;
        group.m_Settings.value(key).Write(out);
    }
}

void CCmnThemedFormSettings::Write(QDataStream &out) const
{
    // The orientation goes out as a quint32, the type Read reads it into.
    out << kThemedFormSettingsTag << kThemedFormSettingsVersion << m_Orientation;
    WriteSplitGroup(out, m_RootGroup);
    WriteSplitGroup(out, m_HeaderGroup);
    WriteSplitGroup(out, m_FooterGroup);
    out << quint8(m_ShowLeftHeaderOrnament ? 1 : 0) << quint8(m_ShowRightHeaderOrnament ? 1 : 0)
        << quint8(m_ShowLeftFooterOrnament ? 1 : 0) << quint8(m_ShowRightFooterOrnament ? 1 : 0);
}

bool CCmnThemedFormSettings::ReadSplitGroup(QDataStream &in, CCmnThemedFormSplitGroup &group)
{
    quint8 tag = 0;
    quint8 version = 0;
    in >> tag >> version;
    // A wrong tag or version returns false without marking the stream and leaves the group
    // untouched.
    if (in.status() != QDataStream::Ok || tag != kGroupTag || version != kThemedFormSettingsVersion)
        return false;
    quint8 horizontal = 0;
    quint32 count = 0;
    in >> horizontal >> count;
    group.m_Horizontal = horizontal != 0;
    group.m_Settings.clear();
    const QIODevice *device = in.device();
    // On a random-access device, a count larger than the remaining bytes could hold is rejected
    // before the loop. With 440 bytes left at most 10 entries fit, so a count of 11 marks the data
    // corrupt. Sequential devices skip this check.
    if (in.status() == QDataStream::Ok && device && !device->isSequential()
        && qint64(count) > device->bytesAvailable() / kMinEntryBytes)
        in.setStatus(QDataStream::ReadCorruptData);
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        QString key;
        CCmnFormBoxSplitSettings split;
        CmnReadString(in, key);
        if (in.status() != QDataStream::Ok)
            break;
        // A split that fails to read without touching the status still fails the group.
        if (!split.Read(in) && in.status() == QDataStream::Ok)
            in.setStatus(QDataStream::ReadCorruptData);
        group.m_Settings.insert(key, split);
    }
    // Any failure empties the entries, so a group is never left half read; its direction stays as
    // it was read.
    if (in.status() != QDataStream::Ok) {
        group.m_Settings.clear();
        return false;
    }
    return true;
}

bool CCmnThemedFormSettings::Read(QDataStream &in)
{
    quint8 tag = 0;
    quint8 version = 0;
    in >> tag >> version;
    if (in.status() != QDataStream::Ok || tag != kThemedFormSettingsTag || version != kThemedFormSettingsVersion)
        return false;
    quint32 orientation = 0;
    in >> orientation;
    // Any non-zero orientation is taken as landscape.
    m_Orientation = orientation == 0 ? 0 : 1;
    // Groups are read in the order Write wrote them. A failing group stops the read: the groups
    // before it are already replaced, and the switches keep their old values.
    for (CCmnThemedFormSplitGroup *group : {&m_RootGroup, &m_HeaderGroup, &m_FooterGroup}) {
        if (!ReadSplitGroup(in, *group))
            return false;
    }
    quint8 switches[4] = {};
    for (quint8 &value : switches)
        in >> value;
    m_ShowLeftHeaderOrnament = switches[0] != 0;
    m_ShowRightHeaderOrnament = switches[1] != 0;
    m_ShowLeftFooterOrnament = switches[2] != 0;
    m_ShowRightFooterOrnament = switches[3] != 0;
    // The switch bytes carry no tag, so only the stream status shows whether all four were there.
    return in.status() == QDataStream::Ok;
}
