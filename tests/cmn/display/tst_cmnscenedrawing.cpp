#include "cmnprogress.h"
#include "cmnscenedrawing.h"
#include "testfont.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsPixmapItem>
#include <QImage>
#include <QPainter>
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
QRectF FillPage(QGraphicsScene &scene, const QString &family)
{
    const QRectF page(0, 0, 1100, 850);
    scene.setSceneRect(page);
    scene.addRect(page, Qt::NoPen, QBrush(Qt::white));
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

} // namespace

class TestCmnSceneDrawing : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void bandsDrawWhatTheWholeDrawingDoes_data();
    void bandsDrawWhatTheWholeDrawingDoes();
    void cancelStopsBetweenBands();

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
    // Bands of odd heights end between a name's lines of pixels.
    QTest::newRow("one band") << QSize(1024, 791) << kCmnSceneDrawingBandPixels << 1;
    QTest::newRow("bands of 37 rows") << QSize(1024, 791) << qint64(1024 * 37) << 22;
    QTest::newRow("bands of 1 row") << QSize(1100, 850) << qint64(1) << 850;
    // Taller than the page: the drawing keeps the page's proportions, and the
    // last bands lie below it.
    QTest::newRow("taller than the page") << QSize(1024, 1300) << qint64(1024 * 101) << 13;
    QTest::newRow("a poster's width") << QSize(6000, 4636) << kCmnSceneDrawingBandPixels << 7;
}

void TestCmnSceneDrawing::bandsDrawWhatTheWholeDrawingDoes()
{
    QFETCH(QSize, size);
    QFETCH(qint64, bandPixels);
    QFETCH(int, bands);
    QGraphicsScene scene;
    const QRectF photo = FillPage(scene, m_Family);
    QImage whole = WhiteImage(size);
    QVERIFY(CmnDrawScene(whole, scene, false));
    const double scale = std::min(size.width() / scene.width(), size.height() / scene.height());
    const QRect photoPixels = QTransform::fromScale(scale, scale).mapRect(photo).toAlignedRect();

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

QTEST_MAIN(TestCmnSceneDrawing)
#include "tst_cmnscenedrawing.moc"
