/*
 * Records each page drawn on a printer as a separate QPicture, while every setting and metric is
 * read from the target printer. begin drops earlier pages and opens a picture with its own
 * painter. Every draw call and state change is passed to that picture's engine. newPage closes the
 * picture, opens the next one and replays the painter's state into it. end or the destructor
 * closes the last picture. newPage works only after begin and before end or abort, because only
 * begin sets the Active state; abort discards every page.
 */
#include "cmnpagerecordingengine.h"

#include <QPainter>

namespace {

// Reaches the flags that say which parts of a painter's state a paint engine
// is to take; a pointer to a protected member may be formed in a derived class.
struct CStateFlags : QPaintEngineState
{
    // newPage uses this pointer to read, replace and restore the flags on the painter's own state
    // object.
    static QPaintEngine::DirtyFlags QPaintEngineState::*Member() { return &CStateFlags::dirtyFlags; }
};

} // namespace

// Claiming every feature stops QPainter from rewriting unsupported operations before they reach
// the engine, so the picture records the calls as they were made.
CCmnPageRecordingEngine::CCmnPageRecordingEngine(QPrinter &target)
    : QPaintEngine(AllFeatures)
    , m_Target(target)
{
}

CCmnPageRecordingEngine::~CCmnPageRecordingEngine()
{
    // Closes a page still being recorded when end was never called; after end this does nothing.
    FinishPage();
}

QList<const QPicture *> CCmnPageRecordingEngine::Pages() const
{
    // The pointers do not own anything: m_Pages keeps ownership, so they are no longer valid after
    // the next begin, after abort, or once the engine is destroyed.
    QList<const QPicture *> pages;
    pages.reserve(qsizetype(m_Pages.size()));
    for (const std::unique_ptr<QPicture> &page : m_Pages)
        pages.append(page.get());
    return pages;
}

QPrintEngine *CCmnPageRecordingEngine::Target() const
{
    // Every setProperty, property and metric call goes through here, so nothing is cached in this
    // engine.
    return m_Target.printEngine();
}

void CCmnPageRecordingEngine::StartPage()
{
    // Each picture lives on the heap behind a unique_ptr, so the pointers Pages hands out stay
    // valid when the vector reallocates as pages are added.
    m_Pages.push_back(std::make_unique<QPicture>());
    m_PagePainter = std::make_unique<QPainter>(m_Pages.back().get());
    // Non-null only while a page is open; every forwarding draw method relies on this.
    m_PageEngine = m_PagePainter->paintEngine();
}

void CCmnPageRecordingEngine::FinishPage()
{
    // No painter means no page is open (before begin, after end or abort), so repeated calls are
    // harmless.
    if (!m_PagePainter)
        return;
    // Ending the painter completes the picture's recording; the picture itself stays in m_Pages.
    m_PagePainter->end();
    m_PagePainter.reset();
    m_PageEngine = nullptr;
}

bool CCmnPageRecordingEngine::begin(QPaintDevice *device)
{
    Q_UNUSED(device)
    FinishPage();
    // Pages from an earlier run are discarded, so Pages lists only this run's pages.
    m_Pages.clear();
    StartPage();
    // Active is the only state that lets newPage proceed.
    m_State = QPrinter::Active;
    return true;
}

bool CCmnPageRecordingEngine::end()
{
    FinishPage();
    m_State = QPrinter::Idle;
    return true;
}

// The picture's own engine records exactly what a painter hands it, state
// changes included, so each call is passed on unchanged.

void CCmnPageRecordingEngine::updateState(const QPaintEngineState &state)
{
    // Only the changed parts of the state arrive here; newPage sends the complete state at the
    // start of each later page.
    m_PageEngine->updateState(state);
}

void CCmnPageRecordingEngine::drawRects(const QRect *rects, int count)
{
    m_PageEngine->drawRects(rects, count);
}

void CCmnPageRecordingEngine::drawRects(const QRectF *rects, int count)
{
    m_PageEngine->drawRects(rects, count);
}

void CCmnPageRecordingEngine::drawLines(const QLine *lines, int count)
{
    m_PageEngine->drawLines(lines, count);
}

void CCmnPageRecordingEngine::drawLines(const QLineF *lines, int count)
{
    m_PageEngine->drawLines(lines, count);
}

void CCmnPageRecordingEngine::drawEllipse(const QRectF &rect)
{
    m_PageEngine->drawEllipse(rect);
}

void CCmnPageRecordingEngine::drawEllipse(const QRect &rect)
{
    m_PageEngine->drawEllipse(rect);
}

void CCmnPageRecordingEngine::drawPath(const QPainterPath &path)
{
    m_PageEngine->drawPath(path);
}

void CCmnPageRecordingEngine::drawPoints(const QPointF *points, int count)
{
    m_PageEngine->drawPoints(points, count);
}

void CCmnPageRecordingEngine::drawPoints(const QPoint *points, int count)
{
    m_PageEngine->drawPoints(points, count);
}

void CCmnPageRecordingEngine::drawPolygon(const QPointF *points, int count, PolygonDrawMode mode)
{
    m_PageEngine->drawPolygon(points, count, mode);
}

void CCmnPageRecordingEngine::drawPolygon(const QPoint *points, int count, PolygonDrawMode mode)
{
    m_PageEngine->drawPolygon(points, count, mode);
}

void CCmnPageRecordingEngine::drawPixmap(const QRectF &rect, const QPixmap &pixmap, const QRectF &source)
{
    m_PageEngine->drawPixmap(rect, pixmap, source);
}

void CCmnPageRecordingEngine::drawTextItem(const QPointF &point, const QTextItem &textItem)
{
    m_PageEngine->drawTextItem(point, textItem);
}

void CCmnPageRecordingEngine::drawTiledPixmap(const QRectF &rect, const QPixmap &pixmap, const QPointF &offset)
{
    m_PageEngine->drawTiledPixmap(rect, pixmap, offset);
}

void CCmnPageRecordingEngine::drawImage(const QRectF &rect, const QImage &image, const QRectF &source,
                                        Qt::ImageConversionFlags flags)
{
    m_PageEngine->drawImage(rect, image, source, flags);
}

QPaintEngine::Type CCmnPageRecordingEngine::type() const
{
    return Picture;
}

void CCmnPageRecordingEngine::setProperty(PrintEnginePropertyKey key, const QVariant &value)
{
    // Settings are stored in the target's print engine, not here, so the target ends up configured
    // as the painting asked.
    Target()->setProperty(key, value);
}

QVariant CCmnPageRecordingEngine::property(PrintEnginePropertyKey key) const
{
    return Target()->property(key);
}

bool CCmnPageRecordingEngine::newPage()
{
    // Outside a begin/end run no page is started and the painter is told the call failed.
    if (m_State != QPrinter::Active)
        return false;
    FinishPage();
    StartPage();
    // A painter hands its engine only what changed, and each page is a picture
    // of its own: the new page starts from the painter's whole state. The clip
    // is left out; painters end a page's clipping before the next page.
    if (state) {
        // Every state part except the three clip flags is marked as changed, so pen, brush, font,
        // transform and the rest are resent.
        const QPaintEngine::DirtyFlags all = QPaintEngine::AllDirty
            & ~(QPaintEngine::DirtyClipPath | QPaintEngine::DirtyClipRegion | QPaintEngine::DirtyClipEnabled);
        // The painter's pending flags are saved and restored after the replay, so the painter's
        // record of what it still has to send is left unchanged.
        const QPaintEngine::DirtyFlags pending = (*state).*CStateFlags::Member();
        (*state).*CStateFlags::Member() = all;
        // The fresh picture receives the complete state before its first drawing call.
        m_PageEngine->updateState(*state);
        (*state).*CStateFlags::Member() = pending;
    }
    return true;
}

bool CCmnPageRecordingEngine::abort()
{
    FinishPage();
    // After abort, Pages returns an empty list.
    m_Pages.clear();
    m_State = QPrinter::Aborted;
    return true;
}

int CCmnPageRecordingEngine::metric(QPaintDevice::PaintDeviceMetric metric) const
{
    // Page size, resolution and device metrics all come from the target, so layout matches what
    // the target would print.
    return Target()->metric(metric);
}

QPrinter::PrinterState CCmnPageRecordingEngine::printerState() const
{
    return m_State;
}
