#include "cmngeometrykeeper.h"

#include "cmndatastream.h"
#include "cmntext.h"

#include <QApplication>
#include <QDataStream>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIODevice>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace {

const QLatin1String kGeometrySuffix("/geometry");
const QLatin1String kSizeSuffix("/size");
constexpr qsizetype kSizeBytes = 8;

bool IsSet(const QSize &size)
{
    return size.width() >= 0 && size.height() >= 0;
}

bool IsSet(const QPoint &point)
{
    return point.x() >= 0 && point.y() >= 0;
}

// The frame around a title: the window's icon on one side, minimise, maximise and
// close on the other, and the margins between them, as common desktops draw them.
constexpr int kTitleBarIconAndButtons = 4 * 32;

// The title bars of common desktops are at least this high, whatever the style says.
constexpr int kLeastTitleBarHeight = 32;

// The window's frame as far as it is known (see CmnFrameGeometryOrAssumed).
QRect KnownOrAssumedFrame(const QWidget &window)
{
    return CmnFrameGeometryOrAssumed(window.geometry(), window.frameGeometry(), CmnAssumedFrameMargins(window));
}

// Empty when the application has no screen at all.
QRect AvailableScreenRect()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QByteArray SizeToBytes(const QSize &size)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    CmnPrepareDataStream(out);
    out << qint32(size.width()) << qint32(size.height());
    return bytes;
}

// (-1, -1) for anything but the exact stored form, since the store may have been
// edited or damaged.
QSize SizeFromBytes(const QByteArray &bytes)
{
    if (bytes.size() != kSizeBytes)
        return {-1, -1};
    QDataStream in(bytes);
    CmnPrepareDataStream(in);
    qint32 width = 0;
    qint32 height = 0;
    in >> width >> height;
    if (in.status() != QDataStream::Ok)
        return {-1, -1};
    return {width, height};
}

} // namespace

CCmnGeometryKeeper::CCmnGeometryKeeper() = default;

CCmnGeometryKeeper &CCmnGeometryKeeper::SetAnchor(qint32 mode, const QPoint &point)
{
    m_AnchorMode = mode;
    m_AnchorPoint = point;
    return *this;
}

CCmnGeometryKeeper &CCmnGeometryKeeper::SetKeyRememberSize(const QString &key)
{
    m_SettingsKey = key;
    m_RememberSize = true;
    m_RememberPosition = false;
    return *this;
}

CCmnGeometryKeeper &CCmnGeometryKeeper::SetKeyRememberGeometry(const QString &key)
{
    m_SettingsKey = key;
    m_RememberSize = true;
    m_RememberPosition = true;
    return *this;
}

CCmnGeometryKeeper &CCmnGeometryKeeper::SetScreenFraction(double fraction)
{
    return SetScreenFractions(fraction, fraction);
}

CCmnGeometryKeeper &CCmnGeometryKeeper::SetScreenFractions(double widthFraction,
                                                           double heightFraction)
{
    m_FallbackSize = CmnScreenFractionSize(widthFraction, heightFraction);
    return *this;
}

CCmnGeometryKeeper &CCmnGeometryKeeper::SetFallbackAnchorAtScreenCentre()
{
    const QRect available = AvailableScreenRect();
    m_FallbackAnchorMode = AnchorCentre;
    m_FallbackAnchorPoint = available.isEmpty() ? QPoint(-1, -1) : CmnScreenCentre(available);
    return *this;
}

bool CCmnGeometryKeeper::HasRememberedSize() const
{
    if (m_SettingsKey.isEmpty() || !m_RememberSize)
        return false;
    return QSettings().contains(m_SettingsKey + (m_RememberPosition ? kGeometrySuffix : kSizeSuffix));
}

void CCmnGeometryKeeper::Restore(QWidget *window) const
{
    if (!window)
        return;
    const QRect available = AvailableScreenRect();
    QSize size = m_Size;
    if (RestoreRemembered(window, size, available))
        return;

    qint32 mode = m_AnchorMode;
    QPoint anchor = m_AnchorPoint;
    if (!IsSet(size))
        size = m_FallbackSize;
    if (!IsSet(anchor)) {
        mode = m_FallbackAnchorMode;
        anchor = m_FallbackAnchorPoint;
    }
    // A window not yet shown stands at the screen's corner, so "centred where it
    // is" would put it there: one with a parent opens centred over the parent's
    // window instead, as the window system places a dialog it is left to place.
    const QWidget *over = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    if (!IsSet(anchor) && IsSet(size) && window->isWindow() && over && over->isVisible()) {
        mode = AnchorCentre;
        anchor = over->frameGeometry().center();
        // Over another dialog, cascaded by a title bar: the one below stays in sight.
        if (over->parentWidget()) {
            const int titleBar = CmnAssumedFrameMargins(*window).top();
            anchor += QPoint(titleBar, titleBar);
        }
    }
    // Nothing to say about the window: the window system places it.
    if (!IsSet(size) && !IsSet(anchor))
        return;
    window->setGeometry(CmnPlaceWindowGeometry(window->geometry(), KnownOrAssumedFrame(*window), size,
                                               mode, anchor, available));
}

// True when a remembered geometry was applied whole; otherwise a usable remembered
// size, if any, has been put into `size`.
bool CCmnGeometryKeeper::RestoreRemembered(QWidget *window, QSize &size,
                                           const QRect &available) const
{
    if (m_SettingsKey.isEmpty() || !m_RememberSize)
        return false;
    const QSettings settings;
    if (m_RememberPosition) {
        // An explicit size or anchor wins over the remembered geometry.
        if (IsSet(m_Size) || IsSet(m_AnchorPoint))
            return false;
        const QByteArray geometry = settings.value(m_SettingsKey + kGeometrySuffix).toByteArray();
        return !geometry.isEmpty() && window->restoreGeometry(geometry);
    }
    if (IsSet(size))
        return false;
    const QSize remembered =
        SizeFromBytes(settings.value(m_SettingsKey + kSizeSuffix).toByteArray());
    if (CmnIsRememberedSizeUsable(remembered, available))
        size = remembered;
    return false;
}

void CCmnGeometryKeeper::Save(QWidget *window) const
{
    if (!window || m_SettingsKey.isEmpty() || !m_RememberSize)
        return;
    QSettings settings;
    if (m_RememberPosition)
        settings.setValue(m_SettingsKey + kGeometrySuffix, window->saveGeometry());
    else
        settings.setValue(m_SettingsKey + kSizeSuffix, SizeToBytes(window->size()));
}

QSize CmnScreenFractionSize(double widthFraction, double heightFraction, const QRect &available)
{
    const auto inRange = [](double fraction) { return fraction >= 0.1 && fraction <= 1.0; };
    if (!inRange(widthFraction) || !inRange(heightFraction) || available.isEmpty())
        return {-1, -1};
    return {int(available.width() * widthFraction), int(available.height() * heightFraction)};
}

QSize CmnScreenFractionSize(double widthFraction, double heightFraction)
{
    return CmnScreenFractionSize(widthFraction, heightFraction, AvailableScreenRect());
}

QPoint CmnScreenCentre(const QRect &available)
{
    // The origin counts: the default screen need not start at (0, 0), nor its
    // available part when a panel sits at the top or left.
    return available.topLeft() + QPoint(available.width() / 2, available.height() / 2);
}

bool CmnIsRememberedSizeUsable(const QSize &size, const QRect &available)
{
    return size.width() > 0 && size.width() < available.width() && size.height() > 0
        && size.height() < available.height();
}

QRect CmnAnchoredRect(qint32 mode, const QPoint &anchor, const QSize &outerSize)
{
    using K = CCmnGeometryKeeper;
    QPoint topLeft = anchor;
    switch (mode) {
    case K::AnchorCentre:
    case K::AnchorTopCentre:
    case K::AnchorBottomCentre:
        topLeft.rx() -= outerSize.width() / 2;
        break;
    case K::AnchorRightCentre:
    case K::AnchorTopRight:
    case K::AnchorBottomRight:
        topLeft.rx() -= outerSize.width();
        break;
    default:
        break;
    }
    switch (mode) {
    case K::AnchorCentre:
    case K::AnchorRightCentre:
    case K::AnchorLeftCentre:
        topLeft.ry() -= outerSize.height() / 2;
        break;
    case K::AnchorBottomCentre:
    case K::AnchorBottomRight:
    case K::AnchorBottomLeft:
        topLeft.ry() -= outerSize.height();
        break;
    default:
        break;
    }
    return QRect(topLeft, outerSize);
}

QRect CmnFitWindowRect(const QRect &outer, const QRect &available)
{
    if (available.isEmpty())
        return outer;
    QRect fitted = CmnFitRectInto(outer, available);
    // A window larger than the screen would end flush with its right and bottom
    // edges, with the title bar out of reach above the screen.
    if (fitted.left() < available.left())
        fitted.moveLeft(available.left());
    if (fitted.top() < available.top())
        fitted.moveTop(available.top());
    return fitted;
}

QRect CmnRectBeside(const QSize &outerSize, const QRect &asking, const QRect &available, int leastWidth)
{
    const int roomLeft = asking.left() - available.left();
    const int roomRight = available.right() - asking.right();
    const bool right = roomRight >= roomLeft;
    const int room = right ? roomRight : roomLeft;
    if (available.isEmpty() || room < leastWidth)
        return QRect();
    const int width = std::min(outerSize.width(), room);
    QRect beside(0, asking.top(), width, std::min(outerSize.height(), available.height()));
    beside.moveLeft(right ? asking.right() + 1 : asking.left() - width);
    return CmnFitWindowRect(beside, available);
}

QRect CmnRectClearOfButtons(const QSize &outerSize, const QRect &asking, const QRect &buttons, const QRect &available,
                            int leastWidth)
{
    if (available.isEmpty() || buttons.isEmpty())
        return QRect();
    const int roomLeft = asking.left() - available.left();
    const int roomRight = available.right() - asking.right();
    const bool right = roomRight >= roomLeft;
    const int room = right ? roomRight : roomLeft;
    const int width = std::min({outerSize.width(), available.width(), std::max(room, leastWidth)});
    const int roomAbove = buttons.top() - available.top();
    const int roomBelow = available.bottom() - buttons.bottom();
    const bool above = roomAbove >= roomBelow;
    const int height = std::min(outerSize.height(), above ? roomAbove : roomBelow);
    if (width <= 0 || height <= 0)
        return QRect();
    // Level with the asking window's top where that leaves the buttons clear.
    const int top = above ? std::clamp(asking.top(), available.top(), buttons.top() - height)
                          : std::clamp(asking.top(), buttons.bottom() + 1, available.bottom() + 1 - height);
    const int left = right ? available.right() + 1 - width : available.left();
    return QRect(left, top, width, height);
}

QRect CmnPlaceWindowGeometry(const QRect &geometry, const QRect &frameGeometry,
                             const QSize &clientSize, qint32 mode, const QPoint &anchor,
                             const QRect &available)
{
    const QSize decoration = frameGeometry.size() - geometry.size();
    const QPoint clientOffset = geometry.topLeft() - frameGeometry.topLeft();
    const QSize client = IsSet(clientSize) ? clientSize : geometry.size();

    qint32 anchorMode = mode;
    QPoint anchorPoint = anchor;
    if (!IsSet(anchorPoint)) {
        // Halves as the centre mode subtracts them, so a window that keeps its size
        // stays exactly where it was.
        anchorPoint = frameGeometry.topLeft()
            + QPoint(frameGeometry.width() / 2, frameGeometry.height() / 2);
        anchorMode = CCmnGeometryKeeper::AnchorCentre;
    }
    const QRect outer =
        CmnFitWindowRect(CmnAnchoredRect(anchorMode, anchorPoint, client + decoration), available);
    return QRect(outer.topLeft() + clientOffset, outer.size() - decoration);
}

QRect CmnKeepOnScreenGeometry(const QRect &geometry, const QRect &frameGeometry, const QSize &minimumSize,
                              const QRect &available)
{
    if (available.isEmpty())
        return geometry;
    const QSize decoration = frameGeometry.size() - geometry.size();
    const QSize client = geometry.size().boundedTo(available.size() - decoration).expandedTo(minimumSize);
    if (client == geometry.size() && available.contains(frameGeometry))
        return geometry;
    return CmnPlaceWindowGeometry(geometry, frameGeometry, client, CCmnGeometryKeeper::AnchorCentre, QPoint(-1, -1),
                                  available);
}

QRect CmnFrameGeometryOrAssumed(const QRect &geometry, const QRect &frameGeometry, const QMargins &assumed)
{
    const QMargins known(geometry.left() - frameGeometry.left(), geometry.top() - frameGeometry.top(),
                         frameGeometry.right() - geometry.right(), frameGeometry.bottom() - geometry.bottom());
    // A frame with its title bar is the frame; anything thinner (none yet, or a
    // bare border) gets the assumed one.
    if (known.top() >= assumed.top())
        return frameGeometry;
    return geometry.marginsAdded(QMargins(qMax(known.left(), assumed.left()), assumed.top(),
                                          qMax(known.right(), assumed.right()),
                                          qMax(known.bottom(), assumed.bottom())));
}

QMargins CmnAssumedFrameMargins(const QWidget &window)
{
    const QStyle *style = window.style();
    const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &window);
    const int titleBar = qMax(style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window), kLeastTitleBarHeight);
    return QMargins(border, titleBar + border, border, titleBar + border);
}

void CmnPlaceWindowBeside(QWidget *window, const QWidget *asking, int leastWidth)
{
    if (!window || !asking)
        return;
    const QScreen *screen = asking->screen();
    const QRect frame = KnownOrAssumedFrame(*window);
    const QSize decoration = frame.size() - window->geometry().size();
    const QRect beside = CmnRectBeside(frame.size(), KnownOrAssumedFrame(*asking),
                                       screen ? screen->availableGeometry() : AvailableScreenRect(),
                                       leastWidth + decoration.width());
    QRect placed = beside;
    if (placed.isNull()) {
        // A dialog as wide as the screen leaves no side: the window may cover its
        // controls, never the buttons that answer it.
        QRect buttons;
        for (const QDialogButtonBox *box : asking->findChildren<QDialogButtonBox *>()) {
            if (box->isVisibleTo(asking))
                buttons |= QRect(box->mapToGlobal(QPoint(0, 0)), box->size());
        }
        placed = CmnRectClearOfButtons(frame.size(), KnownOrAssumedFrame(*asking), buttons,
                                       screen ? screen->availableGeometry() : AvailableScreenRect(),
                                       leastWidth + decoration.width());
    }
    if (placed.width() <= decoration.width() || placed.height() <= decoration.height())
        return;
    window->setGeometry(QRect(placed.topLeft() + (window->geometry().topLeft() - frame.topLeft()),
                              placed.size() - decoration));
}

void CmnKeepWindowOnScreen(QWidget *window)
{
    if (!window || !window->isWindow() || (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    const QScreen *screen = window->screen();
    const QRect available = screen ? screen->availableGeometry() : AvailableScreenRect();
    const QRect fitted =
        CmnKeepOnScreenGeometry(window->geometry(), KnownOrAssumedFrame(*window), window->minimumSize(), available);
    if (fitted != window->geometry())
        window->setGeometry(fitted);
}

int CmnWindowTitleWidth(const QWidget &window)
{
    const QString title = window.windowTitle();
    if (title.isEmpty())
        return 0;
    // Desktops draw titles in their own font, often bold and larger than the
    // dialog's; the title-bar font the toolkit knows, made bold, is a fair bound.
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const int width = QFontMetrics(font).horizontalAdvance(title) + kTitleBarIconAndButtons;
    const QScreen *screen = window.screen();
    const QRect available = screen ? screen->availableGeometry() : AvailableScreenRect();
    return available.isEmpty() ? width : qMin(width, available.width());
}

void CmnWidenWindowForTitle(QWidget *window)
{
    if (!window || !window->isWindow())
        return;
    const int width = CmnWindowTitleWidth(*window);
    // The frame's decoration takes its share of the outer width.
    const int client = width - (KnownOrAssumedFrame(*window).width() - window->geometry().width());
    if (client <= window->minimumWidth())
        return;
    // A box of fixed size (a message box) grows with its minimum.
    if (window->maximumWidth() < client)
        window->setMaximumWidth(client);
    window->setMinimumWidth(client);
}
