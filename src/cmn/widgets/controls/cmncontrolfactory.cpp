/*
 * Builds the combo boxes, spin boxes and tool buttons that dialogs share. Named-code combos all go
 * through CmnNewNamedCodeComboBox, which takes a list of codes or the range 0 to last plus a
 * naming function; the letter-case and length-unit factories only supply the upper end and the
 * names. The encoding combo lists the names from CCmnCodePageDetection in three groups and gives
 * the system's codec the data "LOCALE". Tool-button icons are assembled from whichever 24- and
 * 32-pixel images exist under a base name.
 */
#include "cmncontrolfactory.h"

#include "cmncodepagedetection.h"
#include "cmncombobox.h"
#include "cmndoublespinbox.h"
#include "cmnspinbox.h"
#include "cmnstylenames.h"
#include "cmntext.h"
#include "cmntextencoding.h"
#include "cmntoolbutton.h"

#include <QAction>
#include <QFile>

#include <algorithm>

namespace {

// Caps the popup height of named-code combos; a list of 5 shows 5 rows, a list of 30 shows 20 and
// scrolls.
constexpr int kMaxVisibleItems = 20;
// Serves as both the delay before repeating and the interval between repeats.
constexpr int kToolButtonRepeatMs = 200;

// A given list is returned as it is, order and duplicates kept; without one, last 2 gives {0, 1,
// 2} and a negative last gives an empty list.
QList<qint32> CodesOrRange(const QList<qint32> *codes, qint32 last)
{
    if (codes)
        return *codes;
    QList<qint32> range;
    for (qint32 code = 0; code <= last; ++code)
        range.append(code);
    return range;
}

// The registry's codec names, each once, as the code page trial weighs them:
// asking the toolkit for every MIB number's codec compares every alias of
// every converter, and the trial keeps the answer for the process's life.
QStringList OrderedCodecNames()
{
    QStringList utf;
    QStringList iso;
    QStringList rest;
    // The prefix test ignores case: "utf-16le" joins the UTF group, "ISO-8859-1" the ISO group,
    // "windows-1252" the rest.
    for (const QString &name : CCmnCodePageDetection::OfferedNames()) {
        const QString upper = name.toUpper();
        if (upper.startsWith(QLatin1String("UTF-8")) || upper.startsWith(QLatin1String("UTF-16")))
            utf.append(name);
        else if (upper.startsWith(QLatin1String("ISO-")))
            iso.append(name);
        else
            rest.append(name);
    }
    // QString ordering compares UTF-16 code units, so it is case-sensitive.
    std::sort(utf.begin(), utf.end());
    std::sort(iso.begin(), iso.end());
    std::sort(rest.begin(), rest.end());
    return utf + iso + rest;
}

} // namespace

CCmnComboBox *CmnNewNamedCodeComboBox(const QList<qint32> *codes, qint32 last,
                                      const std::function<QString(qint32)> &name, const QString &prefix,
                                      QWidget *parent)
{
    auto *combo = new CCmnComboBox(parent);
    // The name function is called once per code, and the items keep the codes' order.
    for (const qint32 code : CodesOrRange(codes, last)) {
        const QString text = name(code);
        if (!text.isEmpty())
            combo->addItem(prefix + text, code);
    }
    combo->setMaxVisibleItems(qMin(combo->count(), kMaxVisibleItems));
    return combo;
}

CCmnComboBox *CmnNewLetterCaseComboBox(const QList<qint32> *modes, const QString &prefix, QWidget *parent)
{
    // Without a list the modes run from 0 up to CmnLetterCaseSentence inclusive.
    return CmnNewNamedCodeComboBox(modes, CmnLetterCaseSentence, CmnLetterCaseName, prefix, parent);
}

CCmnComboBox *CmnNewLengthUnitComboBox(const QList<qint32> *units, qint32 nameStyle, const QString &prefix,
                                       QWidget *parent)
{
    // The lambda binds nameStyle so that the two-argument CmnLengthUnitName fits the one-argument
    // naming function.
    return CmnNewNamedCodeComboBox(
        units, CmnLengthUnitMillimeters, [nameStyle](qint32 unit) { return CmnLengthUnitName(unit, nameStyle); },
        prefix, parent);
}

CCmnComboBox *CmnNewTextEncodingComboBox(QWidget *parent)
{
    // The locale codec's display name is matched against each registry name to find the entry that
    // becomes the System item.
    const QString localeName = CmnCodecDisplayName(QStringLiteral("LOCALE"));
    const QString utf8 = QStringLiteral("UTF-8");
    auto *combo = new CCmnComboBox(parent);
    for (const QString &name : OrderedCodecNames()) {
        if (name != localeName) {
            combo->addItem(name, name);
            continue;
        }
        // Named apart from the codec itself, which follows as an entry of its own.
        combo->addItem(QStringLiteral("System (%1)").arg(name), QStringLiteral("LOCALE"));
        // E.g. a UTF-8 locale gives "System (UTF-8)" with data "LOCALE" followed by "UTF-8" with
        // data "UTF-8"; any other locale codec appears only as the System item.
        if (name == utf8)
            combo->addItem(name, name);
    }
    return combo;
}

CCmnComboBox *CmnNewLineEndingComboBox(QWidget *parent)
{
    auto *combo = new CCmnComboBox(parent);
    combo->addItem(QStringLiteral("Linefeed (LF)"), QStringLiteral("LF"));
    combo->addItem(QStringLiteral("Carriage Return (CR)"), QStringLiteral("CR"));
    combo->addItem(QStringLiteral("Carriage Return, Linefeed (CR+LF)"), QStringLiteral("CRLF"));
    combo->addItem(QStringLiteral("Default"), QStringLiteral("LOCALE"));
    return combo;
}

CCmnComboBox *CmnNewBrushStyleComboBox(QWidget *parent)
{
    auto *combo = new CCmnComboBox(parent);
    // Qt numbers these styles contiguously from NoBrush to DiagCrossPattern; the gradient and
    // texture styles above them are left out.
    for (qint32 style = Qt::NoBrush; style <= Qt::DiagCrossPattern; ++style)
        combo->addItem(CmnBrushStyleName(style), style);
    // Every style stays visible without scrolling.
    combo->setMaxVisibleItems(combo->count());
    return combo;
}

CCmnComboBox *CmnNewPenStyleComboBox(QWidget *parent)
{
    auto *combo = new CCmnComboBox(parent);
    // CustomDashLine, which follows DashDotDotLine, is left out.
    for (qint32 style = Qt::NoPen; style <= Qt::DashDotDotLine; ++style)
        combo->addItem(CmnPenStyleName(style), style);
    combo->setMaxVisibleItems(combo->count());
    return combo;
}

CCmnSpinBox *CmnNewSpinBox(qint32 minimum, qint32 maximum)
{
    auto *spinBox = new CCmnSpinBox;
    spinBox->setRange(minimum, maximum);
    spinBox->setSingleStep(1);
    return spinBox;
}

CCmnDoubleSpinBox *CmnNewPercentSpinBox(double step, int decimals, double minimum, double maximum,
                                        QWidget *parent)
{
    auto *spinBox = new CCmnDoubleSpinBox(parent);
    // The spin box keeps the range as given and rounds it again whenever the
    // decimals change, so setting them last loses nothing.
    spinBox->setMinimum(minimum * 100);
    spinBox->setMaximum(maximum * 100);
    spinBox->setSingleStep(step * 100);
    spinBox->setSuffix(QStringLiteral("%"));
    spinBox->setDecimals(decimals);
    return spinBox;
}

CCmnToolButton *CmnNewToolButton(const QString &iconBaseName, const QSize &iconSize, const QString &toolTip,
                                 bool checkable, bool autoRepeat, QWidget *parent)
{
    auto *button = new CCmnToolButton(parent);
    button->setToolTip(toolTip);
    button->setCheckable(checkable);
    button->setIcon(CmnToolButtonIcon(iconBaseName));
    button->setIconSize(iconSize);
    if (autoRepeat) {
        button->setAutoRepeat(true);
        button->setAutoRepeatDelay(kToolButtonRepeatMs);
        button->setAutoRepeatInterval(kToolButtonRepeatMs);
    }
    return button;
}

QIcon CmnToolButtonIcon(const QString &iconBaseName)
{
    QIcon icon;
    // Only the files that exist are added, 24 pixels first, and the icon picks between them by the
    // size asked for.
    for (const int size : {24, 32}) {
        const QString file = iconBaseName + QStringLiteral("-%1.png").arg(size);
        // QFile::exists also finds ":/" resource paths, so resource and disk base names both work.
        if (QFile::exists(file))
            icon.addFile(file, QSize(size, size), QIcon::Normal, QIcon::Off);
    }
    return icon;
}

void CmnSetToolButtonIcon(QAction *action, const QString &name)
{
    action->setIcon(CmnToolButtonIcon(QStringLiteral(":/cmn/toolbuttons/") + name));
}
