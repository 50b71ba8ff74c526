#include "cmnprogress.h"
#include "cmnscenedrawing.h"
#include "testfont.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsPixmapItem>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTest>

#include <cstring>

namespace {

// Counts the bands drawn and cancels after `cancelAfter` of them (never at 0).
class CBandCounter : public CCmnProgress
{
public:
    explicit CBandCounter(int cancelAfter = 0) : m_CancelAfter(cancelAfter) {}

    void NextPhase(const QString &) override {}
    void SetMaximum(int maximum) override { m_Maximum = maximum; }
    void SetProgress(int value) override { m_Values << value; }
    bool WasCanceled() const override { return m_CancelAfter != 0 && m_Values.size() >= m_CancelAfter; }

    int m_Maximum = -1;
    QList<int> m_Values;

private:
    const int m_CancelAfter;
};

// A landscape page as a chart draws it: frames and names across the bands'
// edges, connecting lines, a round shape and a scaled photo. (A slanted line
// drawn without smoothing, which no chart has, can move a pixel of its edge
// in a band.)
QRectF FillPage(QGraphicsScene &scene, const QString &family, bool framed = false)
{
    const QRectF page(0, 0, 1100, 850);
    scene.setSceneRect(page);
    scene.addRect(page, Qt::NoPen, QBrush(Qt::white));
    // A frame on the page's edge, as a chart's outer box draws it.
    if (framed)
        scene.addRect(page, QPen(Qt::darkGreen, 9));
    QFont font(family);
    font.setPixelSize(23);
    for (int row = 0; row < 12; ++row) {
        const QRectF box(40 + 60 * (row % 3), 30 + 66 * row, 520, 52);
        scene.addRect(box, QPen(Qt::darkBlue, 1.5));
        QGraphicsSimpleTextItem *name =
            scene.addSimpleText(QStringLiteral("Smith & Jones <UK> Bella %1").arg(row), font);
        name->setPos(box.left() + 8, box.top() + 11);
    }
    scene.addLine(QLineF(580, 20, 580, 830), QPen(Qt::darkRed, 3));
    scene.addLine(QLineF(600, 425, 1080, 425), QPen(Qt::darkRed, 3));
    QImage photo(160, 120, QImage::Format_RGB32);
    QPainter painter(&photo);
    painter.fillRect(photo.rect(), QLinearGradient(0, 0, 160, 120));
    painter.setPen(QColor(0x5C, 0x40, 0x33));
    for (int x = 0; x < 160; x += 7)
        painter.drawLine(x, 0, 160 - x, 120);
    painter.end();
    scene.addEllipse(QRectF(700, 100, 300, 240), QPen(Qt::black, 2), QBrush(QColor(0x8F, 0xB8, 0xDE)));
    QGraphicsPixmapItem *photoItem = scene.addPixmap(QPixmap::fromImage(photo));
    photoItem->setTransform(QTransform::fromScale(2.3, 2.3).translate(280, 180));
    return photoItem->sceneBoundingRect();
}

QImage WhiteImage(const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

// The rows in which the images differ.
int DifferingRows(const QImage &drawn, const QImage &expected)
{
    int rows = 0;
    for (int y = 0; y < drawn.height(); ++y)
        rows += std::memcmp(drawn.constScanLine(y), expected.constScanLine(y), size_t(drawn.bytesPerLine())) != 0;
    return rows;
}

// Every pixel as expected, but for the scaled photo within `photo`, where a
// pixel may be the one above or below it: a band may take a boundary between
// the photo's rows a pixel lower or higher, which the eye cannot tell.
bool SameUpToAPhotoRow(const QImage &drawn, const QImage &expected, const QRect &photo)
{
    if (drawn.size() != expected.size())
        return false;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb pixel = drawn.pixel(x, y);
            if (pixel == expected.pixel(x, y))
                continue;
            if (!photo.contains(x, y)
                || ((y == 0 || pixel != expected.pixel(x, y - 1))
                    && (y + 1 == drawn.height() || pixel != expected.pixel(x, y + 1))))
                return false;
        }
    }
    return true;
}

// Whether the outermost pixels of the image are clear on every side.
bool EdgesAreClear(const QImage &image)
{
    for (int x = 0; x < image.width(); ++x) {
        if (qAlpha(image.pixel(x, 0)) != 0 || qAlpha(image.pixel(x, image.height() - 1)) != 0)
            return false;
    }
    for (int y = 0; y < image.height(); ++y) {
        if (qAlpha(image.pixel(0, y)) != 0 || qAlpha(image.pixel(image.width() - 1, y)) != 0)
            return false;
    }
    return true;
}

enum ESceneReachCase
{
    NothingBeyond,
    FrameOnTheEdge,
    LineOnTheRightEdge,
    HiddenFarOff,
    TextCutToItsBox,
    FarOff,
};

} // namespace

class TestCmnSceneDrawing : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void bandsDrawWhatTheWholeDrawingDoes_data();
    void bandsDrawWhatTheWholeDrawingDoes();
    void cancelStopsBetweenBands();
    void reachBeyondThePage_data();
    void reachBeyondThePage();
    void nothingDrawnIsCutAtTheImageEdges();

private:
    QString m_Family;
};

void TestCmnSceneDrawing::initTestCase()
{
    m_Family = OrvAddTestFont();
    QVERIFY(!m_Family.isEmpty());
}

void TestCmnSceneDrawing::bandsDrawWhatTheWholeDrawingDoes_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qint64>("bandPixels");
    QTest::addColumn<int>("bands");
    QTest::addColumn<bool>("framed");
    // Bands of odd heights end between a name's lines of pixels.
    QTest::newRow("one band") << QSize(1024, 791) << kCmnSceneDrawingBandPixels << 1 << false;
    QTest::newRow("bands of 37 rows") << QSize(1024, 791) << qint64(1024 * 37) << 22 << false;
    QTest::newRow("bands of 1 row") << QSize(1100, 850) << qint64(1) << 850 << false;
    // Taller than the page: the drawing keeps the page's proportions, and the
    // last bands lie below it.
    QTest::newRow("taller than the page") << QSize(1024, 1300) << qint64(1024 * 101) << 13 << false;
    QTest::newRow("a poster's width") << QSize(6000, 4636) << kCmnSceneDrawingBandPixels << 7 << false;
    // The frame's outer half and a margin are drawn beyond the page.
    QTest::newRow("framed, bands of 37 rows") << QSize(1024, 791) << qint64(1024 * 37) << 22 << true;
    QTest::newRow("framed, a poster's width") << QSize(6000, 4636) << kCmnSceneDrawingBandPixels << 7 << true;
}

void TestCmnSceneDrawing::bandsDrawWhatTheWholeDrawingDoes()
{
    QFETCH(QSize, size);
    QFETCH(qint64, bandPixels);
    QFETCH(int, bands);
    QFETCH(bool, framed);
    QGraphicsScene scene;
    const QRectF photo = FillPage(scene, m_Family, framed);
    QImage whole = WhiteImage(size);
    QVERIFY(CmnDrawScene(whole, scene, false));
    const QRectF source = CmnSceneImageSource(scene, size);
    const double scale = size.width() / source.width();
    const QRect photoPixels =
        QTransform::fromScale(scale, scale).translate(-source.left(), -source.top()).mapRect(photo).toAlignedRect();

    QImage banded = WhiteImage(size);
    CBandCounter counter;
    QCOMPARE(CmnSceneDrawingBands(size, bandPixels), bands);
    QCOMPARE(CmnDrawSceneInBands(banded, scene, counter, bandPixels), ECmnSceneDrawing::Drawn);
    QCOMPARE(counter.m_Maximum, bands);
    QCOMPARE(counter.m_Values.size(), bands);
    QCOMPARE(counter.m_Values.constLast(), bands);
    QVERIFY2(SameUpToAPhotoRow(banded, whole, photoPixels),
             qPrintable(QStringLiteral("%1 rows differ").arg(DifferingRows(banded, whole))));
}

void TestCmnSceneDrawing::cancelStopsBetweenBands()
{
    QGraphicsScene scene;
    FillPage(scene, m_Family);
    const QSize size(1024, 791);
    QImage image = WhiteImage(size);
    CBandCounter counter(2);
    QCOMPARE(CmnDrawSceneInBands(image, scene, counter, qint64(1024) * 100), ECmnSceneDrawing::Cancelled);
    QCOMPARE(counter.m_Values, (QList<int>{1, 2}));
    // The rows of the bands not drawn stay as they were.
    QImage whole = WhiteImage(size);
    QVERIFY(CmnDrawScene(whole, scene, false));
    QCOMPARE(image.copy(0, 0, 1024, 200), whole.copy(0, 0, 1024, 200));
    QCOMPARE(image.copy(0, 200, 1024, 591), WhiteImage(QSize(1024, 591)));
}

void TestCmnSceneDrawing::reachBeyondThePage_data()
{
    QTest::addColumn<int>("items");
    QTest::addColumn<double>("reach");
    QTest::newRow("nothing beyond the page") << int(NothingBeyond) << 0.0;
    QTest::newRow("a frame on the page's edge") << int(FrameOnTheEdge) << 5.0;
    QTest::newRow("a line on the right edge") << int(LineOnTheRightEdge) << 3.0;
    QTest::newRow("a hidden item far off") << int(HiddenFarOff) << 0.0;
    QTest::newRow("a text cut to its box") << int(TextCutToItsBox) << 0.0;
    // A twentieth of the page's height.
    QTest::newRow("an item far off the page") << int(FarOff) << 42.5;
}

// What reaches beyond the page is drawn with it, but only what can be seen,
// and only so far that the page stays large in the picture.
void TestCmnSceneDrawing::reachBeyondThePage()
{
    QFETCH(int, items);
    QFETCH(double, reach);
    QGraphicsScene scene;
    const QRectF page(0, 0, 1100, 850);
    scene.setSceneRect(page);
    scene.addRect(page, Qt::NoPen, QBrush(Qt::white));
    scene.addRect(page.adjusted(50, 50, -50, -50), QPen(Qt::darkBlue, 4));
    switch (ESceneReachCase(items)) {
    case NothingBeyond:
        break;
    case FrameOnTheEdge:
        scene.addRect(page, QPen(Qt::darkGreen, 10));
        break;
    case LineOnTheRightEdge:
        scene.addLine(QLineF(1100, 100, 1100, 700), QPen(Qt::darkGreen, 6));
        break;
    case HiddenFarOff:
        scene.addRect(QRectF(3000, 3000, 100, 100), QPen(Qt::red, 4))->setVisible(false);
        break;
    case TextCutToItsBox: {
        QGraphicsRectItem *box = scene.addRect(QRectF(900, 700, 150, 100), QPen(Qt::darkBlue, 4));
        box->setFlag(QGraphicsItem::ItemClipsChildrenToShape);
        auto *name = new QGraphicsSimpleTextItem(QStringLiteral("Smith & Jones <UK> ").repeated(20), box);
        name->setPos(910, 740);
        break;
    }
    case FarOff:
        scene.addRect(QRectF(5000, 400, 10, 10), QPen(Qt::red, 4));
        break;
    }
    QCOMPARE(CmnSceneReachBeyondPage(scene), reach);
}

// On scenes of boxes laid across the page's edges, drawn into images of any
// proportions, smoothed or not: the image's outermost pixels stay clear, so
// nothing drawn was cut at its edges.
void TestCmnSceneDrawing::nothingDrawnIsCutAtTheImageEdges()
{
    QRandomGenerator random(20240611);
    for (int round = 0; round < 40; ++round) {
        QGraphicsScene scene;
        const QRectF page(0, 0, random.bounded(400, 1400), random.bounded(400, 1400));
        scene.setSceneRect(page);
        // Within a fortieth of the page's shorter side beyond it.
        const double slack = std::min(page.width(), page.height()) / 40;
        const auto randomPen = [&random, slack] {
            return QPen(QColor::fromRgb(random.generate() | 0xFF000000), random.bounded(1, int(slack)));
        };
        // A frame around the page, its pen beyond the page's edge.
        const QPen framePen = randomPen();
        const double grown = random.bounded(slack / 2) + 0.5 - framePen.widthF() / 2;
        scene.addRect(page.adjusted(-grown, -grown, grown, grown), framePen);
        for (int box = random.bounded(0, 6); box > 0; --box) {
            const QPen pen = randomPen();
            const double inset = slack - pen.widthF() / 2;
            const double left = random.bounded(page.width()) - inset;
            const double top = random.bounded(page.height()) - inset;
            const double right = left + random.bounded(page.right() + inset - left);
            const double bottom = top + random.bounded(page.bottom() + inset - top);
            scene.addRect(QRectF(QPointF(left, top), QPointF(right, bottom)), pen);
        }
        QImage image(random.bounded(400, 1600), random.bounded(400, 1600), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QVERIFY(CmnDrawScene(image, scene, random.bounded(2) == 1));
        QVERIFY2(EdgesAreClear(image), qPrintable(QStringLiteral("round %1").arg(round)));
    }
}

QTEST_MAIN(TestCmnSceneDrawing)
#include "tst_cmnscenedrawing.moc"
