/*
 * Tests the window-geometry helpers as pure rectangle arithmetic, then CCmnGeometryKeeper on real
 * widgets. The arithmetic rows use fixed screens such as kScreen. The window tests use the primary
 * screen's available area, which initTestCase records in m_Available after checking it is large
 * enough. Tests that touch settings hold a CTestSettingsScope, configure a keeper through its
 * chained setters, call Save or Restore, and compare the window geometry or the stored keys.
 * Remembered sizes are written as raw bytes built by SizeBytes.
 */
#include "cmngeometrykeeper.h"

#include "testsettingsscope.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QWidget>

class TestCmnGeometryKeeper : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    // Arithmetic on rectangles.
    void frameOrAssumed_data();
    void frameOrAssumed();
    void anchoredRect_data();
    void anchoredRect();
    void fitsIntoAvailableScreen_data();
    void fitsIntoAvailableScreen();
    void placesBesideTheAskingWindow_data();
    void placesBesideTheAskingWindow();
    void placesClearOfTheButtons_data();
    void placesClearOfTheButtons();
    void placesWindowGeometry_data();
    void placesWindowGeometry();
    void keepsWindowOnScreen_data();
    void keepsWindowOnScreen();
    void screenFractionSize_data();
    void screenFractionSize();
    void screenCentre_data();
    void screenCentre();
    void rememberedSizeUsable_data();
    void rememberedSizeUsable();

    // Through a window and a temporary settings store.
    void savesAndRestoresUnderExactKeys_data();
    void savesAndRestoresUnderExactKeys();
    void usesRememberedSizeOnlyWhenUsable_data();
    void usesRememberedSizeOnlyWhenUsable();
    void refusedGeometryFallsBackToFallbackSize();
    void anchorCentresWindowOnPoint();
    void leavesWindowAloneWithoutSizeOrAnchor();

private:
    // Holds the available geometry of the primary screen, filled in initTestCase. The window tests
    // and one data function place rectangles relative to it.
    QRect m_Available;
};

namespace {

// A 1280 x 1024 screen at the origin, used by the arithmetic rows.
const QRect kScreen(0, 0, 1280, 1024);

// Builds eight bytes: width then height as big-endian 32-bit values, each printed as eight hex
// digits and decoded back. For example, 500 x 400 gives 000001f4 00000190. A negative value is
// cast to quint32 first, so -400 gives fffffe70.
QByteArray SizeBytes(qint32 width, qint32 height)
{
    return QByteArray::fromHex(QByteArray::number(quint32(width), 16).rightJustified(8, '0')
                               + QByteArray::number(quint32(height), 16).rightJustified(8, '0'));
}

} // namespace

void TestCmnGeometryKeeper::initTestCase()
{
    QVERIFY(QGuiApplication::primaryScreen());
    // The area is read once and shared by all later tests, including
    // usesRememberedSizeOnlyWhenUsable_data.
    m_Available = QGuiApplication::primaryScreen()->availableGeometry();
    // The window tests below need room for a 500 x 400 window.
    QVERIFY2(m_Available.width() > 600 && m_Available.height() > 450,
             qPrintable(QStringLiteral("available screen %1 x %2")
                            .arg(m_Available.width())
                            .arg(m_Available.height())));
}

void TestCmnGeometryKeeper::frameOrAssumed_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("expected");
    // Without a title bar, each side grows to the assumed margin. From a bare border of 2: left
    // 100 - 4 = 96, top 100 - 34 = 66, height 200 + 34 + 34 = 268. A thick border keeps its 8 at
    // the sides (92, width 316). Once the top margin is 34, the real frame is returned unchanged.
    const QRect client(100, 100, 300, 200);
    // Assumed: borders of 4, a title bar of 30 above and below.
    QTest::newRow("not framed yet") << client << QRect(96, 66, 308, 268);
    QTest::newRow("bare border") << client.adjusted(-2, -2, 2, 2) << QRect(96, 66, 308, 268);
    QTest::newRow("thick border") << client.adjusted(-8, -8, 8, 8) << QRect(92, 66, 316, 268);
    QTest::newRow("with title bar") << client.adjusted(-1, -34, 1, 1) << client.adjusted(-1, -34, 1, 1);
}

void TestCmnGeometryKeeper::frameOrAssumed()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, expected);
    QCOMPARE(CmnFrameGeometryOrAssumed(QRect(100, 100, 300, 200), frame, QMargins(4, 34, 4, 34)), expected);
}

void TestCmnGeometryKeeper::anchoredRect_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QSize>("outerSize");
    QTest::addColumn<QPoint>("topLeft");

    const QSize outer(300, 200);
    // The anchor is (100, 100) and the outer size 300 x 200. Centre mode puts the top-left at (100
    // - 150, 100 - 100) = (-50, 0). Right modes subtract the full width to give -200, left and top
    // modes keep 100, and bottom modes subtract the full height 200.
    QTest::newRow("0 centre") << 0 << outer << QPoint(-50, 0);
    QTest::newRow("1 top centre") << 1 << outer << QPoint(-50, 100);
    QTest::newRow("2 bottom centre") << 2 << outer << QPoint(-50, -100);
    QTest::newRow("3 right centre") << 3 << outer << QPoint(-200, 0);
    QTest::newRow("4 left centre") << 4 << outer << QPoint(100, 0);
    QTest::newRow("5 top right") << 5 << outer << QPoint(-200, 100);
    QTest::newRow("6 top left") << 6 << outer << QPoint(100, 100);
    QTest::newRow("7 bottom right") << 7 << outer << QPoint(-200, -100);
    QTest::newRow("8 bottom left") << 8 << outer << QPoint(100, -100);
    // 301 / 2 and 201 / 2 give 150 and 100, so the result matches the even size.
    QTest::newRow("odd size halves round down") << 0 << QSize(301, 201) << QPoint(-50, 0);
    QTest::newRow("unknown mode is top left") << 9 << outer << QPoint(100, 100);
}

void TestCmnGeometryKeeper::anchoredRect()
{
    QFETCH(int, mode);
    QFETCH(QSize, outerSize);
    QFETCH(QPoint, topLeft);

    QCOMPARE(CmnAnchoredRect(mode, QPoint(100, 100), outerSize), QRect(topLeft, outerSize));
}

void TestCmnGeometryKeeper::fitsIntoAvailableScreen_data()
{
    QTest::addColumn<QRect>("outer");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("topLeft");

    // Only the top-left moves, and the size is kept. Example: x 1100 + width 300 = 1400 passes
    // 1280, so x becomes 1280 - 300 = 980.
    QTest::newRow("inside stays") << QRect(100, 100, 300, 200) << kScreen << QPoint(100, 100);
    QTest::newRow("anchored at 100,100 moves right")
        << QRect(-50, 0, 300, 200) << kScreen << QPoint(0, 0);
    QTest::newRow("past the right moves left")
        << QRect(1100, 100, 300, 200) << kScreen << QPoint(980, 100);
    QTest::newRow("past the bottom moves up")
        << QRect(100, 900, 300, 200) << kScreen << QPoint(100, 824);
    QTest::newRow("above a top panel moves down")
        << QRect(100, 10, 300, 200) << QRect(0, 30, 1280, 994) << QPoint(100, 30);
    QTest::newRow("screen left of the origin")
        << QRect(-100, 100, 300, 200) << QRect(-1280, 0, 1280, 1024) << QPoint(-300, 100);
    // When the window is too tall, y is set to the available top 0, even though the bottom still
    // hangs past 1024.
    QTest::newRow("taller than the screen keeps its title bar")
        << QRect(100, 500, 300, 1100) << kScreen << QPoint(100, 0);
    QTest::newRow("wider than the screen keeps its left edge")
        << QRect(-200, 100, 1400, 200) << QRect(50, 0, 1230, 1024) << QPoint(50, 100);
    // A null available rectangle stands for no known screen.
    QTest::newRow("no screen leaves it") << QRect(-50, 0, 300, 200) << QRect() << QPoint(-50, 0);
}

void TestCmnGeometryKeeper::fitsIntoAvailableScreen()
{
    QFETCH(QRect, outer);
    QFETCH(QRect, available);
    QFETCH(QPoint, topLeft);

    QCOMPARE(CmnFitWindowRect(outer, available), QRect(topLeft, outer.size()));
}

void TestCmnGeometryKeeper::placesBesideTheAskingWindow_data()
{
    QTest::addColumn<QRect>("asking");
    QTest::addColumn<QRect>("beside");

    // The window is 720 x 600 with a least width of 360. In the first row there are 1366 - 550 =
    // 816 pixels to the right, enough for 720. In the second row there are 66 on the right and 800
    // on the left, so x = 800 - 720 = 80.
    const QRect screen(0, 0, 1366, 768);
    QTest::newRow("room on the right") << QRect(50, 100, 500, 400) << QRect(550, 100, 720, 600);
    QTest::newRow("more room on the left") << QRect(800, 100, 500, 400) << QRect(80, 100, 720, 600);
    // A dialog in the middle of a laptop's screen leaves a narrow strip each side.
    QTest::newRow("narrowed to the room") << QRect(383, 100, 600, 400) << QRect(983, 100, 383, 600);
    // Here y 500 + 600 passes 768, so y moves up to 768 - 600 = 168. In the row above, each side
    // has 383 pixels, and the right strip is used, narrowed to 383, which is still above 360.
    QTest::newRow("low down, moved up onto the screen") << QRect(50, 500, 500, 200) << QRect(550, 168, 720, 600);
    QTest::newRow("no room beside a window as wide as the screen") << screen << QRect();
    // The right strip is 1366 - 1100 = 266 pixels, below 360, so a null QRect comes back.
    QTest::newRow("a strip narrower than the least width") << QRect(0, 0, 1100, 768) << QRect();
}

void TestCmnGeometryKeeper::placesBesideTheAskingWindow()
{
    QFETCH(QRect, asking);
    QFETCH(QRect, beside);

    const QRect placed = CmnRectBeside(QSize(720, 600), asking, QRect(0, 0, 1366, 768), 360);
    QCOMPARE(placed, beside);
    // A rectangle that is found must not overlap the window that asked.
    if (!placed.isNull())
        QVERIFY(!placed.intersects(asking));
}

void TestCmnGeometryKeeper::placesClearOfTheButtons_data()
{
    QTest::addColumn<QRect>("asking");
    QTest::addColumn<QRect>("buttons");
    QTest::addColumn<QRect>("placed");

    // A 720 x 600 window on a laptop's 1366 x 768 screen, 360 wide at least.
    QTest::newRow("wide dialog, buttons at its foot")
        << QRect(100, 40, 1000, 700) << QRect(110, 690, 980, 40) << QRect(1006, 40, 360, 600);
    // In the row above, only 266 pixels remain right of the dialog, so the window is cut to the
    // least width at 1366 - 360 = 1006. It may cover the dialog but not its buttons, running from
    // the dialog top 40 to 640, above the buttons at 690. In this row the left side has 300
    // pixels, more than the right, so x = 0.
    QTest::newRow("more room on the left")
        << QRect(300, 40, 1000, 700) << QRect(310, 690, 980, 40) << QRect(0, 40, 360, 600);
    // The buttons start at y 500, so the height shrinks from 600 to 500.
    QTest::newRow("shortened above the buttons")
        << QRect(100, 0, 1000, 560) << QRect(110, 500, 980, 40) << QRect(1006, 0, 360, 500);
    // The buttons end at 30 + 40 = 70, so the window starts there, and 70 + 600 = 670 still fits
    // within 768.
    QTest::newRow("buttons at the top: below them")
        << QRect(100, 0, 1000, 700) << QRect(110, 30, 980, 40) << QRect(1006, 70, 360, 600);
    QTest::newRow("a dialog filling the screen")
        << QRect(0, 0, 1366, 768) << QRect(10, 718, 1346, 40) << QRect(1006, 0, 360, 600);
    // A null buttons rectangle gives a null result, and so do buttons that cover the whole screen.
    QTest::newRow("no buttons to keep clear") << QRect(0, 0, 1366, 768) << QRect() << QRect();
    QTest::newRow("buttons over the whole screen") << QRect(0, 0, 1366, 768) << QRect(0, 0, 1366, 768) << QRect();
}

void TestCmnGeometryKeeper::placesClearOfTheButtons()
{
    QFETCH(QRect, asking);
    QFETCH(QRect, buttons);
    QFETCH(QRect, placed);

    const QRect screen(0, 0, 1366, 768);
    const QRect found = CmnRectClearOfButtons(QSize(720, 600), asking, buttons, screen, 360);
    QCOMPARE(found, placed);
    // Any rectangle found must stay off the buttons and inside the screen.
    if (!found.isNull()) {
        QVERIFY(!found.intersects(buttons));
        QVERIFY(screen.contains(found));
    }
}

void TestCmnGeometryKeeper::placesWindowGeometry_data()
{
    QTest::addColumn<QSize>("clientSize");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QPoint>("anchor");
    QTest::addColumn<QRect>("placed");

    // The window below has a frame 5 pixels wide at the sides and bottom and a
    // 25-pixel title bar: decoration 10 x 30, client offset (5, 25).
    const QSize unset(-1, -1);
    const QPoint none(-1, -1);
    // A client of 400 x 300 gives an outer size of 410 x 330, which centred on (500, 400) starts
    // at (295, 235). Adding the client offset (5, 25) gives (300, 260).
    QTest::newRow("centred on a point")
        << QSize(400, 300) << 0 << QPoint(500, 400) << QRect(300, 260, 400, 300);
    // The outer 300 x 200 centred on (100, 100) starts at (-50, 0) and is fitted to (0, 0), so the
    // client lands at the offset (5, 25).
    QTest::newRow("outer 300 x 200 at 100,100 fitted to the edge")
        << QSize(290, 170) << 0 << QPoint(100, 100) << QRect(5, 25, 290, 170);
    // Mode 6 puts the outer 310 x 230 top-left at the anchor. Fitting moves it to (1280 - 310,
    // 1024 - 230) = (970, 794), so the client is at (975, 819).
    QTest::newRow("top left anchor near the corner fitted back")
        << QSize(300, 200) << 6 << QPoint(1270, 1000) << QRect(975, 819, 300, 200);
    QTest::newRow("nothing given keeps the window exactly")
        << unset << 0 << none << QRect(110, 130, 300, 200);
    // The old outer centre (260, 220) is kept: the new outer 210 x 130 starts at (155, 155), and
    // the client at (160, 180).
    QTest::newRow("new size stays centred where it was")
        << QSize(200, 100) << 0 << none << QRect(160, 180, 200, 100);
    // Mode 8 hangs the 310 x 230 outer above the anchor at (200, 700 - 230), and adding the offset
    // gives (205, 495).
    QTest::newRow("anchor without size keeps the size")
        << unset << 8 << QPoint(200, 700) << QRect(205, 495, 300, 200);
    // One negative coordinate is enough to drop the anchor, so nothing changes.
    QTest::newRow("negative anchor coordinate means none")
        << unset << 6 << QPoint(-1, 500) << QRect(110, 130, 300, 200);
}

void TestCmnGeometryKeeper::placesWindowGeometry()
{
    QFETCH(QSize, clientSize);
    QFETCH(int, mode);
    QFETCH(QPoint, anchor);
    QFETCH(QRect, placed);

    const QRect geometry(110, 130, 300, 200);
    const QRect frame(105, 105, 310, 230);
    QCOMPARE(CmnPlaceWindowGeometry(geometry, frame, clientSize, mode, anchor, kScreen), placed);
}

void TestCmnGeometryKeeper::keepsWindowOnScreen_data()
{
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QSize>("minimumSize");
    QTest::addColumn<QRect>("kept");

    // A 1366 x 768 laptop with a 30-pixel panel at the bottom; the windows have a
    // 25-pixel title bar and 5-pixel sides: decoration 10 x 30.
    const QSize none(0, 0);
    QTest::newRow("inside stays") << QRect(105, 125, 400, 300) << none << QRect(105, 125, 400, 300);
    // The import wizard's columns page, grown to the right of where it opened.
    QTest::newRow("grown past the right edge moves left")
        << QRect(424, 100, 955, 500) << none << QRect(406, 100, 955, 500);
    // The frame bottom is 300 + 440 + 5 = 745, which is 7 past 738, so y drops to 293. In the row
    // above, the frame right 424 + 955 + 5 = 1384 is 18 past 1366, giving x = 406.
    QTest::newRow("grown past the panel moves up")
        << QRect(400, 300, 500, 440) << none << QRect(400, 293, 500, 440);
    // The frame is fitted to 1366 x 738, which leaves a client of 1356 x 708 at the offset (5,
    // 25).
    QTest::newRow("larger than the screen shrinks to it")
        << QRect(5, 25, 1400, 800) << none << QRect(5, 25, 1356, 708);
    // Then the title bar at least stays in reach.
    QTest::newRow("minimum size larger than the screen")
        << QRect(200, 200, 1400, 800) << QSize(1400, 800) << QRect(5, 25, 1400, 800);
    // The frame top at -75 is moved to 0, so the client top becomes 25.
    QTest::newRow("above the screen comes down") << QRect(300, -50, 400, 300) << none << QRect(300, 25, 400, 300);
}

void TestCmnGeometryKeeper::keepsWindowOnScreen()
{
    QFETCH(QRect, geometry);
    QFETCH(QSize, minimumSize);
    QFETCH(QRect, kept);

    const QRect available(0, 0, 1366, 738);
    const QRect frame = geometry.adjusted(-5, -25, 5, 5);
    QCOMPARE(CmnKeepOnScreenGeometry(geometry, frame, minimumSize, available), kept);
    // With no known screen, the geometry comes back unchanged.
    QCOMPARE(CmnKeepOnScreenGeometry(geometry, frame, minimumSize, QRect()), geometry);
}

void TestCmnGeometryKeeper::screenFractionSize_data()
{
    QTest::addColumn<double>("widthFraction");
    QTest::addColumn<double>("heightFraction");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QSize>("size");

    const QRect laptop(0, 0, 1366, 738);
    // Sizes are truncated: 1366 * 0.75 = 1024.5 gives 1024, and 0.6 * 1366 = 819.6 gives 819, not
    // 820.
    QTest::newRow("print preview 0.75") << 0.75 << 0.75 << laptop << QSize(1024, 553);
    QTest::newRow("messages 0.6 x 0.4") << 0.6 << 0.4 << laptop << QSize(819, 295);
    QTest::newRow("bounds included") << 0.1 << 1.0 << kScreen << QSize(128, 1024);
    QTest::newRow("origin does not matter")
        << 0.5 << 0.5 << QRect(1920, 40, 1000, 800) << QSize(500, 400);
    // Fractions of 0.1 and 1.0 are accepted, while 0.05 or a value above 1 yields an unset (-1,
    // -1) size.
    QTest::newRow("0.05 leaves it unset") << 0.05 << 0.5 << laptop << QSize(-1, -1);
    QTest::newRow("above 1 leaves it unset") << 0.5 << 1.01 << laptop << QSize(-1, -1);
    QTest::newRow("no screen leaves it unset") << 0.5 << 0.5 << QRect() << QSize(-1, -1);
}

void TestCmnGeometryKeeper::screenFractionSize()
{
    QFETCH(double, widthFraction);
    QFETCH(double, heightFraction);
    QFETCH(QRect, available);
    QFETCH(QSize, size);

    QCOMPARE(CmnScreenFractionSize(widthFraction, heightFraction, available), size);
}

void TestCmnGeometryKeeper::screenCentre_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("centre");

    QTest::newRow("at the origin") << kScreen << QPoint(640, 512);
    // Halves round down: 1365 / 2 = 682 and 767 / 2 = 383. The origin is added, as in 30 + 738 / 2
    // = 399.
    QTest::newRow("odd size") << QRect(0, 0, 1365, 767) << QPoint(682, 383);
    QTest::newRow("below a top panel") << QRect(0, 30, 1366, 738) << QPoint(683, 399);
    QTest::newRow("right of another screen") << QRect(1920, 0, 1280, 1000) << QPoint(2560, 500);
}

void TestCmnGeometryKeeper::screenCentre()
{
    QFETCH(QRect, available);
    QFETCH(QPoint, centre);

    QCOMPARE(CmnScreenCentre(available), centre);
}

void TestCmnGeometryKeeper::rememberedSizeUsable_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("usable");

    // A usable size has both sides positive and strictly below the available 1280 x 1024. The
    // available origin at x 200 plays no part.
    QTest::newRow("fits") << QSize(500, 400) << true;
    QTest::newRow("just smaller") << QSize(1279, 1023) << true;
    QTest::newRow("as wide as the screen") << QSize(1280, 400) << false;
    QTest::newRow("as tall as the screen") << QSize(500, 1024) << false;
    QTest::newRow("off-screen width") << QSize(5000, 400) << false;
    QTest::newRow("zero width") << QSize(0, 400) << false;
    QTest::newRow("zero height") << QSize(500, 0) << false;
    QTest::newRow("negative") << QSize(-500, 400) << false;
}

void TestCmnGeometryKeeper::rememberedSizeUsable()
{
    QFETCH(QSize, size);
    QFETCH(bool, usable);

    QCOMPARE(CmnIsRememberedSizeUsable(size, QRect(200, 0, 1280, 1024)), usable);
}

void TestCmnGeometryKeeper::savesAndRestoresUnderExactKeys_data()
{
    QTest::addColumn<int>("remember"); // 0 nothing, 1 size, 2 geometry
    QTest::addColumn<QStringList>("keys");

    QTest::newRow("size") << 1 << QStringList{"printpreviewdialog/size"};
    QTest::newRow("geometry") << 2 << QStringList{"printpreviewdialog/geometry"};
    QTest::newRow("no key") << 0 << QStringList();
}

void TestCmnGeometryKeeper::savesAndRestoresUnderExactKeys()
{
    QFETCH(int, remember);
    QFETCH(QStringList, keys);

    const CTestSettingsScope scope;
    CCmnGeometryKeeper keeper;
    if (remember == 1)
        keeper.SetKeyRememberSize(QStringLiteral("printpreviewdialog"));
    else if (remember == 2)
        keeper.SetKeyRememberGeometry(QStringLiteral("printpreviewdialog"));

    const QRect saved(m_Available.topLeft() + QPoint(40, 50), QSize(500, 400));
    {
        // The saved window is destroyed at the end of this block, so Restore below works on a
        // fresh widget.
        QWidget window;
        window.setGeometry(saved);
        keeper.Save(&window);
    }
    const QSettings settings;
    // With no key set, Save writes nothing and the store stays empty.
    QCOMPARE(settings.allKeys(), keys);
    if (remember == 1) // two big-endian 32-bit integers
        QCOMPARE(settings.value(keys.first()).toByteArray(), SizeBytes(500, 400));

    QWidget window;
    const QRect initial(m_Available.topLeft() + QPoint(200, 200), QSize(200, 100));
    window.setGeometry(initial);
    keeper.Restore(&window);
    switch (remember) {
    case 1: // the size comes back, centred where the window was
        // The old centre lies (100, 50) from the top-left. A 500 x 400 window centred there starts
        // 250 - 100 = 150 further left and 200 - 50 = 150 further up.
        QCOMPARE(window.geometry(), QRect(initial.topLeft() - QPoint(150, 150), saved.size()));
        break;
    case 2:
        QCOMPARE(window.geometry(), saved);
        break;
    default:
        QCOMPARE(window.geometry(), initial);
    }
}

void TestCmnGeometryKeeper::usesRememberedSizeOnlyWhenUsable_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("used");

    // The rows refuse values that are too wide, too tall, zero or negative, as well as six-byte
    // and twelve-byte values.
    QTest::newRow("fits") << SizeBytes(500, 400) << true;
    QTest::newRow("wider than the screen") << SizeBytes(5000, 400) << false;
    QTest::newRow("as tall as the screen") << SizeBytes(500, m_Available.height()) << false;
    QTest::newRow("zero width") << SizeBytes(0, 400) << false;
    QTest::newRow("negative height") << SizeBytes(500, -400) << false;
    QTest::newRow("cut short") << SizeBytes(500, 400).left(6) << false;
    QTest::newRow("too long") << SizeBytes(500, 400) + QByteArray(4, '\0') << false;
}

void TestCmnGeometryKeeper::usesRememberedSizeOnlyWhenUsable()
{
    QFETCH(QByteArray, stored);
    QFETCH(bool, used);

    const CTestSettingsScope scope;
    QSettings().setValue(QStringLiteral("cmnregrecordselectdialog/size"), stored);

    QWidget window;
    window.resize(200, 100);
    CCmnGeometryKeeper()
        .SetKeyRememberSize(QStringLiteral("cmnregrecordselectdialog"))
        .SetScreenFraction(0.5)
        .Restore(&window);
    // A refused size falls back to half the available screen; for example, 1280 x 1024 gives 640 x
    // 512.
    const QSize fallback(m_Available.width() / 2, m_Available.height() / 2);
    QCOMPARE(window.size(), used ? QSize(500, 400) : fallback);
}

void TestCmnGeometryKeeper::refusedGeometryFallsBackToFallbackSize()
{
    const CTestSettingsScope scope;
    QSettings().setValue(QStringLiteral("printpreviewdialog/geometry"), QByteArray("damaged"));

    QWidget window;
    window.resize(200, 100);
    CCmnGeometryKeeper()
        .SetKeyRememberGeometry(QStringLiteral("printpreviewdialog"))
        .SetScreenFractions(0.75, 0.75)
        .SetFallbackAnchorAtScreenCentre()
        .Restore(&window);
    // The damaged geometry bytes are refused, so the window takes 0.75 of the available size,
    // truncated, centred on the screen centre.
    const QSize size(int(m_Available.width() * 0.75), int(m_Available.height() * 0.75));
    QCOMPARE(window.geometry(), CmnAnchoredRect(0, CmnScreenCentre(m_Available), size));
}

void TestCmnGeometryKeeper::anchorCentresWindowOnPoint()
{
    const QPoint point = m_Available.topLeft() + QPoint(300, 250);
    QWidget window;
    window.resize(200, 100);
    CCmnGeometryKeeper().SetAnchor(0, point).Restore(&window);
    // Mode 0 centres the 200 x 100 window on the point, putting the top-left 100 to the left and
    // 50 up.
    QCOMPARE(window.geometry(), QRect(point - QPoint(100, 50), QSize(200, 100)));

    // Too close to the corner for the whole window: it is moved onto the screen,
    // with room for the title bar that the window system has not drawn yet.
    CCmnGeometryKeeper().SetAnchor(0, m_Available.topLeft() + QPoint(10, 10)).Restore(&window);
    // The client top-left is expected at the available corner plus the assumed frame margins of
    // this window.
    const QMargins frame = CmnAssumedFrameMargins(window);
    QCOMPARE(window.geometry(), QRect(m_Available.topLeft() + QPoint(frame.left(), frame.top()), QSize(200, 100)));
}

void TestCmnGeometryKeeper::leavesWindowAloneWithoutSizeOrAnchor()
{
    const CTestSettingsScope scope;
    const QRect initial(m_Available.topLeft() + QPoint(30, 40), QSize(200, 100));
    QWidget window;
    window.setGeometry(initial);
    // 0.05 is outside the accepted fractions and no anchor is set, so the geometry is left as it
    // was.
    CCmnGeometryKeeper().SetScreenFractions(0.05, 0.5).Restore(&window);
    QCOMPARE(window.geometry(), initial);
    // Restore and Save accept a null window, and Save writes no key for it.
    CCmnGeometryKeeper().Restore(nullptr);
    CCmnGeometryKeeper().SetKeyRememberSize(QStringLiteral("x")).Save(nullptr);
    QVERIFY(QSettings().allKeys().isEmpty());
}

QTEST_MAIN(TestCmnGeometryKeeper)
#include "tst_cmngeometrykeeper.moc"
