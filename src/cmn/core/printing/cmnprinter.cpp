/*
 * Builds the framework's printers, either plain or recording for a target. A recording printer
 * installs one page-recording engine, made on the target, as both its print and paint engine and
 * owns it through m_Recorder, so the recorded pictures last as long as the printer. The free
 * functions tell such a preview printer from any other and replay a recorded page at the painter's
 * scale.
 */
#include "cmnprinter.h"

#include "cmnappdescriptor.h"
#include "cmnpagerecordingengine.h"

#include <QPainter>
#include <QPicture>

CCmnPrinter::CCmnPrinter(QPrinter::PrinterMode mode)
    : QPrinter(mode)
{
}

CCmnPrinter::CCmnPrinter(QPrinter &target, ERecording purpose)
    : QPrinter(QPrinter::ScreenResolution)
    , m_Recorder(std::make_unique<CCmnPageRecordingEngine>(target))
    , m_Purpose(purpose)
{
    // The toolkit deletes the engines it made for this printer here; the
    // recorder's are ours and outlive every use the toolkit makes of them.
    setEngines(m_Recorder.get(), m_Recorder.get());
}

CCmnPrinter::~CCmnPrinter() = default;

bool CCmnPrinter::IsPreviewMode() const
{
    // A plain printer has no recorder, so it is never in preview mode, whatever its purpose.
    return m_Recorder && m_Purpose == RecordPreview;
}

QList<const QPicture *> CCmnPrinter::RecordedPages() const
{
    return m_Recorder ? m_Recorder->Pages() : QList<const QPicture *>();
}

bool CmnIsPreviewPrinter(const QPrinter *printer)
{
    // The toolkit's own printers fail the cast and so count as no preview.
    const auto *ours = dynamic_cast<const CCmnPrinter *>(printer);
    return ours && ours->IsPreviewMode();
}

void CmnDrawRecordedPage(QPainter &painter, const QPointF &origin, const QPicture &page)
{
    const QPaintDevice *device = painter.device();
    painter.save();
    painter.translate(origin);
    // This cancels the scaling a picture applies when played on another resolution, so one
    // recorded dot is one unit here. For example, a 600 dpi page on a 96 dpi view is played
    // smaller by 96/600, and this factor of 6.25 brings it back.
    painter.scale(double(page.logicalDpiX()) / device->logicalDpiX(),
                  double(page.logicalDpiY()) / device->logicalDpiY());
    painter.drawPicture(0, 0, page);
    painter.restore();
}

void CmnSetPrinterCreator(QPrinter &printer)
{
    printer.setCreator(CmnGetAppDescriptor().m_ProductDisplayName);
}
