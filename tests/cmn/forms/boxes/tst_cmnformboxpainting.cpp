/*
 * Checks how form boxes become painted scene items: CCmnFormBoxPaintGeometry's rectangles for
 * border, text and picture; the items LayoutFormBoxes positions and styles; how text is shrunk and
 * elided to fit low boxes; rendered pixels; and how sized pixmap items draw large photos. Most
 * tests build a CPaintFixture, set box properties, call LayoutFormBoxes, and then read item
 * geometry or render the scene to an image with Render. The pixmap tests paint onto
 * CPixmapSpyDevice, whose engine only records the pixmaps it is handed, so a test can see which
 * copy of a photo was drawn and at what size.
 */
#include "cmnform.h"
#include "cmnformbox.h"
#include "cmnformboxpaintgeometry.h"
#include "cmngraphicsrectitemex.h"
#include "cmngraphicssizedpixmapitem.h"
#include "cmngraphicstextitem.h"
#include "cmnhtmltags.h"
#include "cmnprinter.h"
#include "testfont.h"
#include "themedformtesting.h"

#include <QBuffer>
#include <QDir>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPicture>
#include <QTest>
#include <QTextDocument>

namespace {

// Geometry input for a 200 × 100 box at 100 dpi with text, a border of the given width, and the
// same padding on all four sides.
CCmnFormBoxPaintGeometry::CInput BoxInput(double borderWidth, double padding)
{
    CCmnFormBoxPaintGeometry::CInput input;
    input.m_Size = QSizeF(200, 100);
    input.m_Dpi = QSizeF(100, 100);
    input.m_BorderWidth = borderWidth;
    input.m_PadLeft = input.m_PadTop = input.m_PadRight = input.m_PadBottom = padding;
    input.m_HasText = true;
    return input;
}

// Encodes a solid-colour image as PNG bytes, in the form that CCmnPicture::SetImageBytes takes in
// the tests below.
QByteArray PngBytes(const QSize &size, const QColor &color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Renders the scene's top-left area at one scene unit per pixel onto white, so any pixel left
// unpainted reads as white.
QImage Render(QGraphicsScene &scene, const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene.render(&painter, QRectF(QPointF(0, 0), size), QRectF(QPointF(0, 0), size));
    return image;
}

// Whether any pixel of the rectangle is darker than light grey.
bool HasInk(const QImage &image, const QRect &rect)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            // A qGray value below 160 counts as ink; the rectangle's bottom and right edges are
            // included in the scan.
            if (qGray(image.pixel(x, y)) < 160)
                return true;
        }
    }
    return false;
}

// Keeps the pixmaps a painter hands it, on a device of the given resolution.
class CPixmapSpyEngine : public QPaintEngine
{
public:
    // Claims every feature so that QPainter emulates nothing; all drawing other than pixmaps is
    // dropped, and begin and end always succeed.
    CPixmapSpyEngine()
        : QPaintEngine(AllFeatures)
    {
    }
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    // Each pixmap is kept as handed over, so its cache key can be compared with the item's own
    // pixmap.
    void drawPixmap(const QRectF &, const QPixmap &pixmap, const QRectF &) override { m_Pixmaps << pixmap; }
    Type type() const override { return User; }

    QList<QPixmap> m_Pixmaps;
};

class CPixmapSpyDevice : public QPaintDevice
{
public:
    explicit CPixmapSpyDevice(int dotsPerInch)
        : m_Dpi(dotsPerInch)
    {
    }
    // The method is const yet returns the engine; the mutable member lets a single engine collect
    // pixmaps across several painters.
    QPaintEngine *paintEngine() const override { return &m_Engine; }
    QList<QPixmap> Pixmaps() const { return m_Engine.m_Pixmaps; }

protected:
    // Reports the given resolution for both logical and physical dpi and a pixel ratio of 1; every
    // other metric, including width and height, is 20000.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return m_Dpi;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // For a ratio of 1 this reports the scale factor itself.
            return int(devicePixelRatioFScale());
        default:
            return 20000;
        }
    }

private:
    int m_Dpi;
    mutable CPixmapSpyEngine m_Engine;
};

// A camera's photo as a sized item of a scene.
CCmnGraphicsSizedPixmapItem *AddPhoto(QGraphicsScene &scene, const QSize &pixels, const QSizeF &size)
{
    // The pixmap's pixel count and the item's size are set separately, so a photo with many pixels
    // can be shown small.
    auto *item = new CCmnGraphicsSizedPixmapItem;
    QPixmap pixmap(pixels);
    pixmap.fill(Qt::darkGreen);
    item->setPixmap(pixmap);
    item->SetSize(size);
    scene.addItem(item);
    return item;
}

// A form with one root box on a scene, at the resolution given.
class CPaintFixture
{
public:
    // The defaults give a 200 × 100 form at 100 dpi; the scene rect matches the form, so Render
    // covers the whole page.
    explicit CPaintFixture(const QSizeF &size = QSizeF(200, 100), double dpi = 100)
        : m_Form(QPointF(0, 0), size, QSizeF(dpi, dpi))
    {
        m_Scene.setSceneRect(0, 0, size.width(), size.height());
        m_Scene.addItem(m_Page);
        m_Box = m_Form.AddRootBox(1, m_Page, 1, 1, 0);
    }

    QGraphicsScene m_Scene;
    QGraphicsRectItem *m_Page = new QGraphicsRectItem;
    CCmnForm m_Form;
    QSharedPointer<CCmnFormBox> m_Box;
};

} // namespace

class TestCmnFormBoxPainting : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void borderTextAreaAndRadius();
    void noLineMeansNoBorderAndSquareCorners();
    void fitsPictures_data();
    void fitsPictures();
    void paintsTheItemsOfABox();
    void placeholderShowsOnScreenOnly();
    void textIsSizedAndCentred();
    void textTooTallIsMadeSmallerToFit_data();
    void textTooTallIsMadeSmallerToFit();
    void elisionNeverEndsAParagraphEarly();
    void textStaysInsideBoxesTooLowForIt_data();
    void textStaysInsideBoxesTooLowForIt();
    void boxTooLowForALegibleLineLendsItsPadding();
    void boxTooLowEvenWithoutPaddingFillsItWithLetters();
    void rendersFillBorderAndRoundedCorners();
    void sizedPixmapDrawsIntoItsSize();
    void largePixmapIsDrawnFromACopyOfTheShownSize_data();
    void largePixmapIsDrawnFromACopyOfTheShownSize();
    void recordedPageKeepsAPhotoPrintsDetail();
    void rendersASmallForm();
};

// Every test that measures text renders with the test font, whatever the
// machine has installed.
void TestCmnFormBoxPainting::initTestCase()
{
    QVERIFY2(!OrvAddTestFont().isEmpty(), "the test font was refused");
}

void TestCmnFormBoxPainting::borderTextAreaAndRadius()
{
    // A 2-wide border's line runs with its centre 1 inside each edge, which gives the border rect;
    // the text area starts 2 + 10 of padding in, at 12.
    const CCmnFormBoxPaintGeometry geometry(BoxInput(2, 10));
    QCOMPARE(geometry.m_BorderRect, QRectF(1, 1, 198, 98));
    QCOMPARE(geometry.m_TextArea, QRectF(12, 12, 176, 76));
    const CCmnFormBoxBorderStyle border{CCmnMetric(0, 0.02), 2, Qt::SolidLine};
    // The radius depends on the rect's size: 15 on 198 × 98, and 10 once the shorter side is 50.
    QCOMPARE(border.CornerRadius(100, geometry.m_BorderRect.size()), 15.0);
    // On a small box the fraction of the shorter side is the smaller.
    QCOMPARE(border.CornerRadius(100, QSizeF(200, 50)), 10.0);
}

void TestCmnFormBoxPainting::noLineMeansNoBorderAndSquareCorners()
{
    CPaintFixture fixture;
    fixture.m_Box->SetBorderStyle({CCmnMetric(0, 0.02), 2, Qt::NoPen});
    fixture.m_Form.LayoutFormBoxes();
    // With Qt::NoPen the border item covers the whole box from its origin, not inset by half a
    // line; it has roundness 0 and no pen, and the missing line adds nothing to the left inset.
    QCOMPARE(fixture.m_Box->BorderItem()->pos(), QPointF(0, 0));
    QCOMPARE(fixture.m_Box->BorderItem()->rect(), QRectF(0, 0, 200, 100));
    QCOMPARE(fixture.m_Box->BorderItem()->roundness(), 0);
    QCOMPARE(fixture.m_Box->BorderItem()->pen().style(), Qt::NoPen);
    QCOMPARE(fixture.m_Box->GetLeftInset(100), 0.0);
}

void TestCmnFormBoxPainting::fitsPictures_data()
{
    QTest::addColumn<qint32>("mode");
    QTest::addColumn<qint32>("alignment");
    QTest::addColumn<qint32>("scaling");
    QTest::addColumn<QSizeF>("area");
    QTest::addColumn<QRectF>("picture");
    QTest::addColumn<QRectF>("text");
    // The pixmap is 400 × 200, twice as wide as it is high. Normal fits the width at 100 × 50 and
    // centres it; stretch fills the height at 200 × 100 and overflows by 50 on each side; bleed
    // does the same whatever the scaling.
    QTest::newRow("normal, centred") << 1 << 0 << 100 << QSizeF(100, 100) << QRectF(0, 25, 100, 50)
                                     << QRectF(0, 0, 100, 100);
    QTest::newRow("stretch covers and overflows") << 2 << 0 << 100 << QSizeF(100, 100) << QRectF(-50, 0, 200, 100)
                                                  << QRectF(0, 0, 100, 100);
    QTest::newRow("bleed ignores scaling") << 3 << 1 << 50 << QSizeF(100, 100) << QRectF(-50, 0, 200, 100)
                                           << QRectF(0, 0, 100, 100);
    // A scaling of 50 takes half the area's width, 100 × 50. The text takes the rest beside it
    // less the 10 gap (0.1 at 100 dpi), so 110 to 200 or 0 to 90. Top and bottom leave 40 of
    // height after the 50-high picture and the gap.
    QTest::newRow("normal, left, half width, gap") << 1 << 1 << 50 << QSizeF(200, 100)
                                                   << QRectF(0, 25, 100, 50) << QRectF(110, 0, 90, 100);
    QTest::newRow("normal, right") << 1 << 2 << 50 << QSizeF(200, 100) << QRectF(100, 25, 100, 50)
                                   << QRectF(0, 0, 90, 100);
    QTest::newRow("normal, top") << 1 << 3 << 100 << QSizeF(100, 100) << QRectF(0, 0, 100, 50)
                                 << QRectF(0, 60, 100, 40);
    QTest::newRow("normal, bottom") << 1 << 4 << 100 << QSizeF(100, 100) << QRectF(0, 50, 100, 50)
                                    << QRectF(0, 0, 100, 40);
}

void TestCmnFormBoxPainting::fitsPictures()
{
    QFETCH(qint32, mode);
    QFETCH(qint32, alignment);
    QFETCH(qint32, scaling);
    QFETCH(QSizeF, area);
    QFETCH(QRectF, picture);
    QFETCH(QRectF, text);
    CCmnFormBoxPaintGeometry::CInput input;
    input.m_Size = area;
    input.m_Dpi = QSizeF(100, 100);
    // Members in order: the gap, then the row's mode, alignment and scaling.
    input.m_PicturePos = {CCmnMetric(0, 0.1), mode, alignment, scaling};
    input.m_PixmapSize = QSize(400, 200);
    input.m_HasText = true;
    const CCmnFormBoxPaintGeometry geometry(input);
    // The picture area is the whole box here, since there is no border or padding.
    QCOMPARE(geometry.m_PictureArea, QRectF(QPointF(0, 0), area));
    QCOMPARE(geometry.m_PictureRect, picture);
    QCOMPARE(geometry.m_TextArea, text);
}

void TestCmnFormBoxPainting::paintsTheItemsOfABox()
{
    CPaintFixture fixture;
    CCmnFormBox &box = *fixture.m_Box;
    // A solid 0.02 border with 2 in the middle, padding of 0.1 (10 at 100 dpi), and picture mode 3
    // (bleed) with alignment 0.
    box.SetBorderStyle({CCmnMetric(0, 0.02), 2, Qt::SolidLine});
    CCmnFormBoxRectExtents padding;
    padding.m_Left = padding.m_Top = padding.m_Right = padding.m_Bottom = CCmnMetric(0, 0.1);
    box.SetPadding(padding);
    box.SetPicturePos({CCmnMetric(), 3, 0, 100});
    CCmnPicture picture;
    picture.SetImageBytes(PngBytes(QSize(392, 192), Qt::green)); // the shape of the bleed area
    box.SetPicture(picture);
    box.SetText(QStringLiteral("Rex"));
    fixture.m_Form.LayoutFormBoxes();

    // The fill, clip, border and top items all share the border rectangle: 1 inside the edge for
    // the 2-wide line, 198 × 98, with roundness 15.
    for (CCmnGraphicsRectItemEx *item : {box.FillItem(), box.ClipItem(), box.BorderItem(), box.TopItem()}) {
        QVERIFY(item->isVisible());
        QCOMPARE(item->pos(), QPointF(1, 1));
        QCOMPARE(item->rect(), QRectF(0, 0, 198, 98));
        QCOMPARE(item->roundness(), 15);
    }
    QCOMPARE(box.BorderItem()->pen().widthF(), 2.0);
    // The areas sit inside the clip item, whose origin is the border rectangle's corner.
    QCOMPARE(box.TextItem()->mapToScene(QPointF(0, 0)).x(), 12.0);
    QCOMPARE(box.TextItem()->textWidth(), 176.0);
    // The bleed picture is clipped to the inside of the line, from 2 to 198, and is sized to
    // exactly that 196 × 96.
    QCOMPARE(box.PictureClipItem()->mapRectToScene(box.PictureClipItem()->rect()), QRectF(2, 2, 196, 96));
    QCOMPARE(box.PictureItem()->mapToScene(QPointF(0, 0)), QPointF(2, 2));
    QCOMPARE(box.PictureItem()->Size(), QSizeF(196, 96));
    QVERIFY(box.PictureItem()->isVisible());
    QCOMPARE(box.TopItem()->HoverPen().widthF(), 5.0);
    QCOMPARE(box.TopItem()->HoverPen().color(), QColor(0xA7, 0xA9, 0xFF));
    QVERIFY(box.IsPainted());
}

void TestCmnFormBoxPainting::placeholderShowsOnScreenOnly()
{
    CPaintFixture fixture;
    CCmnFormBox &box = *fixture.m_Box;
    // With no text set, the tool tip serves as placeholder text, and its entities are decoded in
    // the document's plain text.
    box.SetToolTip(QStringLiteral("Click to set Smith &amp; Jones &lt;UK&gt;"));
    fixture.m_Form.SetOnScreen(true);
    fixture.m_Form.LayoutFormBoxes();
    // On screen the placeholder shows, in pure blue.
    QVERIFY(box.TextItem()->isVisible());
    QCOMPARE(box.TextItem()->defaultTextColor(), QColor(0, 0, 255));
    QCOMPARE(box.TextItem()->document()->toPlainText(), QStringLiteral("Click to set Smith & Jones <UK>"));

    // Off screen the same box hides its text item.
    fixture.m_Form.SetOnScreen(false);
    fixture.m_Form.LayoutFormBoxes();
    QVERIFY(!box.TextItem()->isVisible());
}

void TestCmnFormBoxPainting::textIsSizedAndCentred()
{
    // At 96 dpi a 12-point face is 12 / 72 × 96 = 16 pixels.
    CPaintFixture fixture(QSizeF(400, 300), 96);
    CCmnFormBox &box = *fixture.m_Box;
    box.SetTextFace(OrvTestFontFace(12));
    box.SetText(QStringLiteral("Rex"));
    fixture.m_Form.LayoutFormBoxes();
    QCOMPARE(box.TextItem()->font().pixelSize(), 16);
    const double height = box.TextItem()->boundingRect().height();
    // The text is centred vertically in the 300-high box by default.
    QCOMPARE(box.TextItem()->pos().y(), (300 - height) / 2);

    // After {2, 1} the item sits flush with the box's bottom, and its HTML carries no centre
    // alignment.
    box.SetTextAlign({2, 1});
    fixture.m_Form.LayoutFormBoxes();
    QCOMPARE(box.TextItem()->pos().y(), 300 - height);
    QVERIFY(!box.TextItem()->toHtml().contains(QStringLiteral("align=\"center\"")));
}

// The cells of a four-generation chart: a 12-point text in a box 240 wide at
// 96 dots per inch, whose smallest legible size is 6 points (a scale of 0.5).
void TestCmnFormBoxPainting::textTooTallIsMadeSmallerToFit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("elided");
    const QString kennel = QStringLiteral("Champion Brackenfield Midnight Rambler of the Long Meadow and Far Hills");
    // A scale of 1 is the text as it always was; 0.5 lies between the
    // smallest legible size and 1; 0 below it.
    QTest::newRow("fits") << QStringLiteral("Smith &amp; Jones &lt;UK&gt;") << 60.0 << 1.0 << false;
    QTest::newRow("two lines that fit") << QStringLiteral("Rex<br/>Born 2019") << 60.0 << 1.0 << false;
    QTest::newRow("80-character name") << kennel + QStringLiteral(" of Kent") << 60.0 << 0.5 << false;
    QTest::newRow("a word wider than the box") << QStringLiteral("Ch. Brackenfieldmidnightramblerofthemeadow")
                                               << 60.0 << 0.5 << false;
    QTest::newRow("too much even at the smallest size")
        << (kennel + QStringLiteral("<br/>")).repeated(4) + QStringLiteral("Sire: ") + kennel << 60.0 << 0.5 << true;
    QTest::newRow("a box lower than a legible line") << QStringLiteral("Smith &amp; Jones &lt;UK&gt;") << 6.0 << 0.0
                                                     << false;
    QTest::newRow("a line alone in a low box") << kennel + QStringLiteral("<br/>") + kennel << 6.0 << 0.0 << true;
}

void TestCmnFormBoxPainting::textTooTallIsMadeSmallerToFit()
{
    QFETCH(QString, text);
    QFETCH(double, height);
    QFETCH(double, scale);
    QFETCH(bool, elided);
    CPaintFixture fixture(QSizeF(240, height), 96);
    CCmnFormBox &box = *fixture.m_Box;
    box.SetTextFace(OrvTestFontFace(12));
    box.SetTextAlign({0, 1});
    box.SetText(text);
    fixture.m_Form.LayoutFormBoxes();

    const CCmnGraphicsTextItem &item = *box.TextItem();
    QVERIFY(item.isVisible());
    // The font keeps its 16 pixels; fitting shrinks the item through scale() instead.
    QCOMPARE(item.font().pixelSize(), 16);
    const QString shownScale = QString::number(item.scale());
    if (scale == 1.0)
        QCOMPARE(item.scale(), 1.0);
    else if (scale > 0)
        QVERIFY2(item.scale() >= 0.5 && item.scale() < 1.0, qPrintable(shownScale));
    else
        QVERIFY2(item.scale() < 0.5, qPrintable(shownScale));
    // Laid out as wide as the box, whatever the scale, and no word broken
    // where the text could be made small enough.
    QCOMPARE(qRound(item.textWidth() * item.scale()), 240);
    if (scale > 0)
        QVERIFY(item.document()->idealWidth() <= item.textWidth());
    // Every letter lies inside the box: none is cut through at the top or
    // bottom. So does every line where the box holds a legible one; a lower
    // box lets the lines' empty room above and below the letters stand out.
    const QRectF letters = OrvTextLettersOnScene(item);
    QVERIFY2(!letters.isEmpty() && letters.top() >= -0.01 && letters.bottom() <= height + 0.01,
             qPrintable(QStringLiteral("letters %1 to %2").arg(letters.top()).arg(letters.bottom())));
    const QRectF shown = OrvTextLinesOnScene(item);
    QVERIFY2(scale == 0 || (shown.top() >= -0.01 && shown.bottom() <= height + 0.01),
             qPrintable(QStringLiteral("lines %1 to %2").arg(shown.top()).arg(shown.bottom())));
    const QString plain = item.document()->toPlainText();
    // Elision marks the cut with three dots.
    QCOMPARE(plain.endsWith(QLatin1String("...")), elided);
    if (elided) {
        // An elided text still keeps more than 20 characters, not just the marker.
        QVERIFY2(plain.size() > 20, qPrintable(plain));
    } else {
        QTextDocument whole;
        // Without elision the shown text equals the input once CmnHtmlCentre wraps it, so the
        // wrapper adds no plain text of its own.
        whole.setHtml(CmnHtmlCentre(text));
        QCOMPARE(plain, whole.toPlainText());
    }
    // Text that fits is laid out as it always was.
    if (scale == 1.0) {
        QCOMPARE(item.textWidth(), 240.0);
        // Fitting text keeps the full 240 width and is centred vertically in the box.
        QCOMPARE(item.pos().y(), (height - item.boundingRect().height()) / 2);
    }
}

// Lines are given up whole from the end; the marker joins the last line kept
// and a paragraph that fits keeps every word.
void TestCmnFormBoxPainting::elisionNeverEndsAParagraphEarly()
{
    // At 72 dpi 12-point text is 12 pixels; the six lines don't fit in 40, so lines are dropped
    // from the end.
    CPaintFixture fixture(QSizeF(300, 40), 72);
    CCmnFormBox &box = *fixture.m_Box;
    box.SetTextFace(OrvTestFontFace(12));
    box.SetTextAlign({0, 1});
    box.SetText(QStringLiteral("Sire<br/>Dam<br/>Grandsire<br/>Granddam<br/>Great-grandsire<br/>Great-granddam"));
    fixture.m_Form.LayoutFormBoxes();
    const CCmnGraphicsTextItem &item = *box.TextItem();
    const QString plain = item.document()->toPlainText();
    QVERIFY2(plain.endsWith(QLatin1String("...")), qPrintable(plain));
    const QStringList lines = plain.split(QLatin1Char('\n'));
    QVERIFY2(lines.size() >= 2, qPrintable(plain));
    const QStringList names{"Sire", "Dam", "Grandsire", "Granddam", "Great-grandsire", "Great-granddam"};
    // Every line before the last must be the next name in order, unchanged.
    QCOMPARE(lines.mid(0, lines.size() - 1), names.mid(0, lines.size() - 1));
    // The last line, less its three dots, is the start of the next name: the marker joins a line
    // that was cut.
    QVERIFY(names.at(lines.size() - 1).startsWith(lines.last().chopped(3)));
    QVERIFY(OrvTextLinesOnScene(item).bottom() <= 40.01);
}

void TestCmnFormBoxPainting::textStaysInsideBoxesTooLowForIt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("width");
    const QString kennel = QStringLiteral("Smith &amp; Jones &lt;UK&gt; Champion Brackenfield Midnight Rambler of the "
                                          "Long Meadow and Far Hills");
    QTest::newRow("short name") << QStringLiteral("38574") << 330.0;
    QTest::newRow("80-character name") << kennel << 330.0;
    QTest::newRow("80-character name, narrow box") << kennel << 60.0;
    QTest::newRow("two paragraphs") << QStringLiteral("Smith &amp; Jones<br/>Born 2019") << 120.0;
    QTest::newRow("a word wider than the box") << QStringLiteral("Brackenfieldmidnightramblerofthemeadow") << 40.0;
}

// The outermost cells of a six-generation chart are lower than a line of the
// smallest legible text. At each height, of the many a page's layout may
// give, the text keeps its start, and its letters lie inside the box.
void TestCmnFormBoxPainting::textStaysInsideBoxesTooLowForIt()
{
    QFETCH(QString, text);
    QFETCH(double, width);
    QTextDocument whole;
    whole.setHtml(text);
    const QString plainText = whole.toPlainText();
    // About 90 heights from 0.5 to just under 16, in steps of 0.173; each one builds a fresh box
    // at 138 dpi.
    for (double height = 0.5; height < 16.0; height += 0.173) {
        const QString where = QStringLiteral("height %1").arg(height);
        CPaintFixture fixture(QSizeF(width, height), 138);
        CCmnFormBox &box = *fixture.m_Box;
        box.SetTextFace(OrvTestFontFace(10));
        box.SetText(text);
        fixture.m_Form.LayoutFormBoxes();
        const CCmnGraphicsTextItem &item = *box.TextItem();
        const QString plain = item.document()->toPlainText();
        // The first letter must survive however low the box is.
        QVERIFY2(!plain.isEmpty() && plain.at(0) == plainText.at(0), qPrintable(where + ": " + plain));
        // The text is either whole, or cut and ended with three dots.
        QVERIFY2(plain == plainText || plain.endsWith(QLatin1String("...")), qPrintable(where + ": " + plain));
        const QRectF shown = OrvTextLettersOnScene(item);
        // Letters must lie within the box's height, allowing 0.001 for rounding.
        QVERIFY2(shown.top() >= -0.001 && shown.bottom() <= height + 0.001,
                 qPrintable(QStringLiteral("%1: letters %2 to %3").arg(where).arg(shown.top()).arg(shown.bottom())));
    }
}

// At 72 dots per inch a pixel is a point: the box is 10 points high inside a
// 1-point border, 4 of them left by the padding, and a legible line (6-point
// text) needs 7.
void TestCmnFormBoxPainting::boxTooLowForALegibleLineLendsItsPadding()
{
    CPaintFixture fixture(QSizeF(240, 10), 72);
    CCmnFormBox &box = *fixture.m_Box;
    box.SetBorderStyle({CCmnMetric(0, 1.0 / 72), 0, Qt::SolidLine});
    CCmnFormBoxRectExtents padding;
    padding.m_Left = padding.m_Top = padding.m_Right = padding.m_Bottom = CCmnMetric(0, 2.0 / 72);
    box.SetPadding(padding);
    box.SetTextFace(OrvTestFontFace(12));
    box.SetText(QStringLiteral("Smith &amp; Jones &lt;UK&gt;"));
    fixture.m_Form.LayoutFormBoxes();
    const QRectF shown = OrvTextLinesOnScene(*box.TextItem());
    // Lines taller than 6 lie within 1 to 9, inside the 1-point border lines, so the text has used
    // the padding's room.
    QVERIFY2(shown.height() > 6.0 && shown.top() >= 0.999 && shown.bottom() <= 9.001,
             qPrintable(QStringLiteral("%1 to %2").arg(shown.top()).arg(shown.bottom())));
    // Nothing is elided: the whole line fits once the padding is lent.
    QCOMPARE(box.TextItem()->document()->toPlainText(), QStringLiteral("Smith & Jones <UK>"));
}

// A box 6 points high is 4 inside its border, lower than a legible line even
// with the padding lent: the letters take that height, a fifth of a point
// clear of the border, and the lines' empty room stands over it.
void TestCmnFormBoxPainting::boxTooLowEvenWithoutPaddingFillsItWithLetters()
{
    CPaintFixture fixture(QSizeF(240, 6), 72);
    CCmnFormBox &box = *fixture.m_Box;
    box.SetBorderStyle({CCmnMetric(0, 1.0 / 72), 0, Qt::SolidLine});
    CCmnFormBoxRectExtents padding;
    padding.m_Left = padding.m_Top = padding.m_Right = padding.m_Bottom = CCmnMetric(0, 1.0 / 72);
    box.SetPadding(padding);
    box.SetTextFace(OrvTestFontFace(12));
    box.SetText(QStringLiteral("Smith &amp; Jones &lt;UK&gt;"));
    fixture.m_Form.LayoutFormBoxes();
    const QRectF letters = OrvTextLettersOnScene(*box.TextItem());
    const QRectF lines = OrvTextLinesOnScene(*box.TextItem());
    const QString where = QStringLiteral("letters %1 to %2, lines %3 to %4")
                              .arg(letters.top())
                              .arg(letters.bottom())
                              .arg(lines.top())
                              .arg(lines.bottom());
    // The letters stay 0.2 clear of the 1-point border at top and bottom and take more than 3.45
    // of the 3.6 between.
    QVERIFY2(letters.top() >= 1.199 && letters.bottom() <= 4.801 && letters.height() > 3.45, qPrintable(where));
    QVERIFY2(lines.height() > 4.0, qPrintable(where));
    QCOMPARE(box.TextItem()->document()->toPlainText(), QStringLiteral("Smith & Jones <UK>"));
}

void TestCmnFormBoxPainting::rendersFillBorderAndRoundedCorners()
{
    CPaintFixture fixture;
    CCmnFormBox &box = *fixture.m_Box;
    // A 0.04 border at 100 dpi is 4 pixels wide, so row 2 lies on its line.
    box.SetBorderStyle({CCmnMetric(0, 0.04), 3, Qt::SolidLine});
    box.SetBorderColor(Qt::black);
    box.SetFillColor(Qt::red);
    box.SetFillStyle({Qt::SolidPattern, 100});
    fixture.m_Form.LayoutFormBoxes();
    const QImage image = Render(fixture.m_Scene, QSize(200, 100));
    QCOMPARE(image.pixelColor(100, 50), QColor(Qt::red));
    QCOMPARE(image.pixelColor(100, 2), QColor(Qt::black));   // on the border line
    QCOMPARE(image.pixelColor(1, 1), QColor(Qt::white));     // outside the rounded corner

    // The fill override replaces the set fill colour with blue when layout runs again.
    box.SetFillOverride(true, Qt::SolidPattern, Qt::blue, 1.0);
    fixture.m_Form.LayoutFormBoxes();
    QCOMPARE(Render(fixture.m_Scene, QSize(200, 100)).pixelColor(100, 50), QColor(Qt::blue));
}

void TestCmnFormBoxPainting::sizedPixmapDrawsIntoItsSize()
{
    QGraphicsScene scene(0, 0, 100, 100);
    auto *item = new CCmnGraphicsSizedPixmapItem;
    QPixmap pixmap(10, 10);
    pixmap.fill(Qt::darkGreen);
    item->setPixmap(pixmap);
    scene.addItem(item);
    // Before SetSize the item draws nothing, even though its dark green pixmap would count as ink.
    QVERIFY(!HasInk(Render(scene, QSize(100, 100)), QRect(0, 0, 100, 100)));
    // Setting a size stretches the 10 × 10 pixmap over 60 × 30: the pixel just inside is green and
    // the one just outside is white.
    item->SetSize(QSizeF(60, 30));
    QCOMPARE(item->boundingRect(), QRectF(0, 0, 60, 30));
    const QImage image = Render(scene, QSize(100, 100));
    QCOMPARE(image.pixelColor(59, 29), QColor(Qt::darkGreen));
    QCOMPARE(image.pixelColor(61, 31), QColor(Qt::white));
}

void TestCmnFormBoxPainting::largePixmapIsDrawnFromACopyOfTheShownSize_data()
{
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QSize>("drawn");
    // The item is shown at 300 × 200. At zoom 1 the 6000 × 4000 photo is drawn from a 300 × 200
    // copy, and at 0.5 from a 150 × 100 one. At 40 the shown size of 12000 × 8000 exceeds the
    // photo, so the photo itself is drawn; a picture smaller than its shown size is never
    // enlarged.
    QTest::newRow("camera photo") << QSize(6000, 4000) << 1.0 << QSize(300, 200);
    QTest::newRow("camera photo zoomed out") << QSize(6000, 4000) << 0.5 << QSize(150, 100);
    QTest::newRow("camera photo zoomed in past its pixels") << QSize(6000, 4000) << 40.0 << QSize(6000, 4000);
    QTest::newRow("small picture is never enlarged") << QSize(120, 80) << 1.0 << QSize(120, 80);
}

// Drawn twice at one size, from one copy; the original only when it has no
// more pixels than are shown.
void TestCmnFormBoxPainting::largePixmapIsDrawnFromACopyOfTheShownSize()
{
    QFETCH(QSize, pixels);
    QFETCH(double, zoom);
    QFETCH(QSize, drawn);
    QGraphicsScene scene(0, 0, 300, 200);
    const CCmnGraphicsSizedPixmapItem *item = AddPhoto(scene, pixels, QSizeF(300, 200));
    CPixmapSpyDevice screen(96);
    // Two renders at the same zoom: the second must reuse the first one's copy.
    for (int pass = 0; pass < 2; ++pass) {
        QPainter painter(&screen);
        painter.scale(zoom, zoom);
        scene.render(&painter, QRectF(0, 0, 300, 200), scene.sceneRect());
    }
    const QList<QPixmap> pixmaps = screen.Pixmaps();
    // One pixmap is recorded per render.
    QCOMPARE(pixmaps.size(), 2);
    QCOMPARE(pixmaps.at(0).size(), drawn);
    QCOMPARE(pixmaps.at(1).cacheKey(), pixmaps.at(0).cacheKey());
    // The drawn pixmap is the item's own only when no smaller copy was needed.
    QCOMPARE(pixmaps.at(0).cacheKey() == item->pixmap().cacheKey(), drawn == pixels);
}

// A page recorded at a printer's resolution keeps the photo at what a photo
// print shows (300 dots per inch), not at its own millions of pixels.
void TestCmnFormBoxPainting::recordedPageKeepsAPhotoPrintsDetail()
{
    // HighResolution gives a printer dpi above 300, so drawing at that resolution would keep more
    // pixels than the expected 300 dpi.
    CCmnPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const int dpi = printer.logicalDpiX();
    QVERIFY(dpi > 300);
    // Two inches by one and a third.
    const QSizeF shown(2.0 * dpi, 4.0 * dpi / 3.0);
    QGraphicsScene scene(QRectF(QPointF(0, 0), shown));
    AddPhoto(scene, QSize(6000, 4000), shown);
    // The recorder captures the pages painted on it for later replay with CmnDrawRecordedPage.
    CCmnPrinter recorder(printer, CCmnPrinter::RecordPreview);
    {
        QPainter painter(&recorder);
        scene.render(&painter, scene.sceneRect(), scene.sceneRect());
    }
    QCOMPARE(recorder.RecordedPages().size(), 1);
    // Replaying onto a spy at the printer's dpi shows which pixmap the recorded page holds.
    CPixmapSpyDevice page(dpi);
    {
        QPainter painter(&page);
        CmnDrawRecordedPage(painter, QPointF(0, 0), *recorder.RecordedPages().constFirst());
    }
    QCOMPARE(page.Pixmaps().size(), 1);
    // 600 × 400 is 2 × 4/3 inches at 300 dpi, far fewer pixels than the photo's 6000 × 4000.
    QCOMPARE(page.Pixmaps().constFirst().size(), QSize(600, 400));
}

void TestCmnFormBoxPainting::rendersASmallForm()
{
    CPaintFixture fixture(QSizeF(400, 200), 96);
    CCmnFormBox &root = *fixture.m_Box;
    CCmnFormBoxSplitSettings split;
    split.m_Horizontal = true;
    split.m_Gap = CCmnMetric(0, 0.1);
    // The root is split horizontally, with a 0.1 gap, between the two children added below.
    root.SetSplitSettings(split);
    CCmnFormBoxRectExtents padding;
    padding.m_Left = padding.m_Top = padding.m_Right = padding.m_Bottom = CCmnMetric(2, 2.0);
    root.SetPadding(padding);
    root.SetBorderStyle({CCmnMetric(2, 0.5), 1, Qt::SolidLine});
    root.SetFillColor(QColor(0xF5, 0xEE, 0xDC));
    root.SetFillStyle({Qt::SolidPattern, 100});
    root.SetTextFace(QStringLiteral("DejaVu Serif;10;"));

    const QSharedPointer<CCmnFormBox> left = fixture.m_Form.AddChildBox(fixture.m_Box, 2, 0, 1);
    // The left child inherits the root's 10-point face.
    left->SetInherited(CmnFormBoxTextFace);
    left->SetBorderStyle({CCmnMetric(0, 0.02), 3, Qt::SolidLine});
    left->SetText(
        QStringLiteral("<b>Smith &amp; Jones &lt;UK&gt;</b><br/>Champion Brackenfield Silver Whisper of the Lowlands"));
    const QSharedPointer<CCmnFormBox> right = fixture.m_Form.AddChildBox(fixture.m_Box, 3, 1, 1);
    right->SetBorderStyle({CCmnMetric(0, 0.02), 0, Qt::DashLine});
    right->SetToolTip(QStringLiteral("Click to set the logo"));
    CCmnPicture picture;
    picture.SetImageBytes(PngBytes(QSize(40, 30), QColor(0x55, 0x77, 0x99)));
    right->SetPicturePos({CCmnMetric(0, 0.05), 1, 3, 60});
    right->SetPicture(picture);
    right->SetText(QStringLiteral("Logo & caption"));
    fixture.m_Form.SetOnScreen(true);
    fixture.m_Form.LayoutFormBoxes();

    const QImage image = Render(fixture.m_Scene, QSize(400, 200));
    // The left text's bounding rect must hold ink, which shows the text was drawn.
    QVERIFY(HasInk(image, left->TextItem()->mapRectToScene(left->TextItem()->boundingRect()).toRect()));
    // The point 5, 5 inside the picture item reads back the PNG's colour, which shows the picture
    // is drawn in its place.
    QCOMPARE(image.pixelColor(right->PictureItem()->mapToScene(QPointF(5, 5)).toPoint()), QColor(0x55, 0x77, 0x99));
    // A picture to look at only where asked for: a test leaves nothing behind.
    const QString folder = qEnvironmentVariable("ORV_SCREENSHOT_DIR");
    // The image is saved only when ORV_SCREENSHOT_DIR is set, and the save must then succeed.
    if (!folder.isEmpty())
        QVERIFY(image.save(QDir(folder).filePath(QStringLiteral("orvanta-small-form.png"))));
}

QTEST_MAIN(TestCmnFormBoxPainting)
#include "tst_cmnformboxpainting.moc"
