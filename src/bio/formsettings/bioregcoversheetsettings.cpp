/*
 * Keeps the cover sheet's fold style, photo switch and three pane splits, and streams them after
 * the shared breeding-form block. Write and Read must stay in step: the base block, then tag 96
 * and version, the fold style, a presence marker, the photo flag, and the one-fold, two-fold and
 * front splits in that order. FromByteArray reads into a fresh object and copies it over only on
 * success, because Read changes members as it goes and leaves them partly set when it fails.
 */
#include "bioregcoversheetsettings.h"

#include "cmndatastream.h"
#include "cmnformvalueblock.h"

#include <QDataStream>

#include <algorithm>

namespace {

constexpr quint8 kTag = 96;
constexpr quint8 kVersion = 0;
constexpr quint8 kPictureFlagFollows = 1;

// The page is landscape with a header above the content; the cover sheet shows
// neither header nor footer, so their fractions only seed the stored defaults.
constexpr bool kStacked = true;
constexpr double kHeaderFraction = 0.27;
constexpr double kFooterFraction = 0.07;

// Panes side by side (or stacked) at the given proportions, with movable
// dividers in the cover sheet's own colour.
CCmnFormBoxSplitSettings PanesSplit(bool horizontal, const QList<double> &proportions)
{
    // Proportions are set slot by slot from index 0 and then normalised over exactly that many
    // panes; equal splitting is turned off so the given proportions are the ones used.
    CCmnFormBoxSplitSettings split;
    split.m_Horizontal = horizontal;
    for (qint32 i = 0; i < proportions.size(); ++i)
        split.SetProportion(i, proportions.at(i));
    split.m_Dividers = true;
    split.m_EqualSplit = false;
    split.m_DividerColor = QColor(QStringLiteral("#B7B9FF"));
    split.NormaliseSplitProportions(qint32(proportions.size()));
    return split;
}

} // namespace

CBioRegCoverSheetSettings::CBioRegCoverSheetSettings(QObject *parent)
    : CBioRegThemedFormSettings(kStacked, kHeaderFraction, kFooterFraction, parent)
    // A third would not survive the stored proportions unchanged: the panes
    // share 0.3333 each.
    , m_OneFoldSplit(PanesSplit(true, {0.5, 0.5}))
    , m_TwoFoldSplit(PanesSplit(true, {0.3333, 0.3333, 0.3333}))
    , m_FrontSplit(PanesSplit(false, {0.6, 0.4}))
{
    // Assigned after the base constructor has run, so this value replaces whatever orientation the
    // base set.
    m_Orientation = 1;
}

bool CBioRegCoverSheetSettings::IsEqual(const CBioRegCoverSheetSettings &other) const
{
    return CBioRegThemedFormSettings::IsEqual(other) && m_FoldStyle == other.m_FoldStyle
        && m_ShowPicture == other.m_ShowPicture && m_OneFoldSplit == other.m_OneFoldSplit
        && m_TwoFoldSplit == other.m_TwoFoldSplit && m_FrontSplit == other.m_FrontSplit;
}

void CBioRegCoverSheetSettings::CopyFrom(const CBioRegCoverSheetSettings &other)
{
    CBioRegThemedFormSettings::CopyFrom(other);
    m_FoldStyle = other.m_FoldStyle;
    m_ShowPicture = other.m_ShowPicture;
    m_OneFoldSplit = other.m_OneFoldSplit;
    m_TwoFoldSplit = other.m_TwoFoldSplit;
    m_FrontSplit = other.m_FrontSplit;
}

void CBioRegCoverSheetSettings::Write(QDataStream &out) const
{
    CBioRegThemedFormSettings::Write(out);
    // The fold style is clamped before it is narrowed to a byte, so 5 is written as 2 and -1 as 0;
    // the marker is always 1, so every written block carries the photo flag.
    out << kTag << kVersion << quint8(std::clamp(m_FoldStyle, 0, kMaxFoldStyle)) << kPictureFlagFollows
        << quint8(m_ShowPicture ? 1 : 0);
    m_OneFoldSplit.Write(out);
    m_TwoFoldSplit.Write(out);
    m_FrontSplit.Write(out);
}

bool CBioRegCoverSheetSettings::Read(QDataStream &in)
{
    if (!CBioRegThemedFormSettings::Read(in) || !CmnReadTagAndVersion(in, kTag, kVersion))
        return false;
    quint8 foldStyle = 0;
    quint8 marker = 0;
    in >> foldStyle >> marker;
    m_FoldStyle = std::clamp(qint32(foldStyle), 0, kMaxFoldStyle);
    m_ShowPicture = true;
    // With marker 0 no flag byte is read, so the next byte in the stream is the start of the first
    // split.
    if (marker != 0) {
        quint8 showPicture = 0;
        in >> showPicture;
        m_ShowPicture = showPicture != 0;
    }
    // Checked before the splits so that a block that ends early in its header returns false
    // without CmnFailBlock marking the stream.
    if (in.status() != QDataStream::Ok)
        return false;
    // The splits are read in the order Write wrote them, and the first one that fails ends the
    // read.
    for (CCmnFormBoxSplitSettings *split : {&m_OneFoldSplit, &m_TwoFoldSplit, &m_FrontSplit}) {
        if (!split->Read(in))
            return CmnFailBlock(in);
    }
    return in.status() == QDataStream::Ok;
}

QByteArray CBioRegCoverSheetSettings::ToByteArray() const
{
    return CmnStreamBytes([this](QDataStream &stream) { Write(stream); });
}

bool CBioRegCoverSheetSettings::FromByteArray(const QByteArray &bytes)
{
    CBioRegCoverSheetSettings read;
    if (!CmnReadStreamBytes(bytes, [&read](QDataStream &stream) { return read.Read(stream); }))
        return false;
    CopyFrom(read);
    return true;
}
